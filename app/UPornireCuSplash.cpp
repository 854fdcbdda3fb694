#include "UPornireCuSplash.h"
#include "UDirectorProgram.h"
#include "UDm.h"
#include "UErImage.h"
#include "UEroare.h"
#include "UPornire.h"
#include "UPrompter.h"
#include "USemnaleOprire.h"
#include "UUrmaLucru.h"
#include "USplashZEZ.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QWindow>

class TPornireCuSplash::TPrompterPesteSplash final : public UI::TPrompter
{
public:
    explicit TPrompterPesteSplash(TPornireCuSplash &p) : m_p(p), m_vechi(UI::SeteazaPrompter(this)) {}
    ~TPrompterPesteSplash() override { UI::SeteazaPrompter(m_vechi); }

    // The splash goes first, then the prompter that was there before answers.
    template <class F> auto Prin(F f)
    {
        m_p.Ascunde();
        UI::SeteazaPrompter(m_vechi);
        const auto inapoi = qScopeGuard([this] { UI::SeteazaPrompter(this); });
        return f();
    }

    void Mesaj(const QString &t) override { Prin([&] { UI::Mesaj(t); }); }
    void Avertizare(const QString &t) override { Prin([&] { UI::Avertizare(t); }); }
    void Eroare(const QString &t) override { Prin([&] { UI::Eroare(t); }); }
    bool Confirma(const QString &t) override { return Prin([&] { return UI::Confirma(t); }); }
    // Without it a question whose default is "Nu" would get the default "Da" of Confirma.
    bool ConfirmaImplicitNu(const QString &t) override { return Prin([&] { return UI::ConfirmaImplicitNu(t); }); }
    int MesajCuButoane(const QString &t, const QStringList &b) override
    {
        return Prin([&] { return UI::MesajCuButoane(t, b); });
    }
    // Without it a choice asked at start-up (the rescue of a database) would get its default unseen.
    int Alege(const QString &t, const QStringList &b, int implicit) override
    {
        return Prin([&] { return UI::Alege(t, b, implicit); });
    }
    QString FisierDeDeschis(const QString &titlu, const QString &filtru) override
    {
        return Prin([&] { return UI::FisierDeDeschis(titlu, filtru); });
    }
    QString FisierDeSalvat(const QString &titlu, const QString &filtru, const QString &sugestie) override
    {
        return Prin([&] { return UI::FisierDeSalvat(titlu, filtru, sugestie); });
    }
    int Modal(QDialog *d) override { return Prin([&] { return UI::Modal(d); }); }

private:
    TPornireCuSplash &m_p;
    UI::TPrompter *m_vechi;
};

TPornireCuSplash::TPornireCuSplash()
{
    try {
        m_splash = std::make_unique<TSplashZEZ>();
    } catch (const EEroare &e) {
        UI::Eroare(e.Mesaj());
    }
    if (m_splash && m_splash->Image1->Picture().isNull()) {
        m_splash.reset();
        UI::Avertizare(QStringLiteral("Lipseste fisierul de imagini \"%1\" cu imaginea de pornire. Programul merge si "
                                      "fara el; reinstalati programul ca sa il aveti din nou.")
                           .arg(QDir::toNativeSeparators(FisierProgram(QStringLiteral("zez.re")))));
    }
    m_prompter = std::make_unique<TPrompterPesteSplash>(*this);
    if (!m_splash)
        return;
    m_splash->Stare(QStringLiteral("Se porneste programul..."));
    m_splash->show();
    // Drawn before the start-up keeps the event loop busy.
    QElapsedTimer ceas;
    ceas.start();
    while (ceas.elapsed() < 300 && !(m_splash->windowHandle() && m_splash->windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

TPornireCuSplash::~TPornireCuSplash()
{
    m_prompter.reset();
    Ascunde();
}

void TPornireCuSplash::Ascunde()
{
    if (m_splash)
        m_splash->hide();
}

void TPornireCuSplash::Stare(const QString &text)
{
    if (m_splash && m_splash->isVisible())
        m_splash->Stare(text);
    // A click, a tick of the splash's timer or a stop request is taken between two steps.
    QCoreApplication::processEvents();
}

TDM *TPornireCuSplash::DeschideBaza()
{
    TDM *dm = PornesteDatele([this](const QString &text) { Stare(text); });
    if (dm && TSemnaleOprire::Semnal()) {
        delete dm;
        return nullptr;
    }
    // An import or a student's window that the last run left unfinished: what was kept, what was not.
    if (dm)
        TUrmaLucru::Raporteaza();
    return dm;
}

bool TPornireCuSplash::Termina()
{
    while (m_splash && m_splash->isVisible() && m_splash->ModalResult() == 0 && !TSemnaleOprire::Semnal())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Ascunde();
    return !TSemnaleOprire::Semnal();
}
