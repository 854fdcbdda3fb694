#pragma once
#include <QString>
#include <memory>

class TDM;
class TSplashZEZ;

// The start-up of the windowed program behind its splash. The splash appears at once and says
// what is being done while the database opens and the main window loads; it goes when both its
// minimum time (or a click on it) and that work are over. Any message of the start-up hides it
// first, so no box sits behind it.
class TPornireCuSplash
{
public:
    // Shows the splash; a splash whose picture is missing is not shown, and the user is told
    // which file is missing.
    TPornireCuSplash();
    ~TPornireCuSplash();
    TPornireCuSplash(const TPornireCuSplash &) = delete;
    TPornireCuSplash &operator=(const TPornireCuSplash &) = delete;

    void Stare(const QString &text);
    // Opens the database; nullptr after its error was shown, or when a stop request came.
    TDM *DeschideBaza();
    // Waits for the splash's minimum time or a click, then hides it; false when a stop request
    // came meanwhile.
    bool Termina();

    TSplashZEZ *Splash() const { return m_splash.get(); }

private:
    class TPrompterPesteSplash;
    void Ascunde();

    std::unique_ptr<TSplashZEZ> m_splash;
    std::unique_ptr<TPrompterPesteSplash> m_prompter;
};
