#pragma once
#include <QString>
#include <QStringList>

// Where one page prints: the calibration margins (mm) and the 180 degree turn.
struct TCalibrarePagina
{
    double Stanga = 0;
    double Sus = 0;
    bool Rotit = false;
};

// What the program knows about the user's printer and paper handling. Loaded when
// created; an instance that may write writes back when destroyed. Only the print run and the
// preparation wizard write: a reader (a PDF export, a check) is created DoarCitire.
class TAllStuffReg
{
public:
    enum TMod { CitireSiScriere, DoarCitire };

    static const QString Cheie;      // registry key under the current user

    // A stored item that cannot be used keeps its default and is reported once, naming
    // where the settings live; the dialog that owns it then shows the default to be corrected.
    explicit TAllStuffReg(TMod mod = CitireSiScriere);
    ~TAllStuffReg();
    TAllStuffReg(const TAllStuffReg &) = delete;
    TAllStuffReg &operator=(const TAllStuffReg &) = delete;

    // The first instance that may write, created while none is current; the paper prompt works on it.
    static TAllStuffReg *Curent();

    // The wizard was completed with a feed type the paper prompt knows.
    bool Pregatita() const;

    QString MirrorSetting(int pagina) const;                  // "D", "N" or "*"
    void SetMirrorSetting(int pagina, const QString &valoare);
    // Whether the page prints turned: the stored choice, or, never chosen ("*"), what the paper
    // prompt proposes for the feed type (the back page turned unless the sheet goes in upside down).
    static bool Rotit(const QString &setare, int pagina, int modAlimentare);
    // The page's stored margins and turn (0 "Fata", 1 "Verso").
    TCalibrarePagina Calibrare(int pagina) const;

    void Load();
    // Writes the three values now; raises EEroare naming where they live when it cannot.
    // The instance writes nothing more when it goes.
    void Save();
    // The "all" value: the twelve items of the comma list.
    QString TextAll() const;
    void CitesteTextAll(const QString &text);

    bool Configurat = false;
    bool FataPeParteaOpusa = false;
    bool LinieVerticalaDreapta = false;
    bool LinieOrizontalaJos = false;
    int ModAlimentare = 0;           // 1 top, 2 front, 3 cassette upside down, 4 cassette normal
    double MargineStangaFata = 0;
    double MargineSusFata = 0;
    double MargineStangaVerso = 0;
    double MargineSusVerso = 0;
    QString NumeImprimanta;
    int IndexImprimanta = 0;
    QString OglindescFata = QStringLiteral("*");
    QString OglindescVerso = QStringLiteral("*");

private:
    TMod m_mod;
    bool m_scris = false;
};

// Comma lists: an item holding a comma, a blank, a control character or a double quote is
// quoted (inner quotes doubled); on reading, unquoted blanks separate items too.
QString TextDinLista(const QStringList &lista);
QStringList ListaDinText(const QString &text);

// Numbers as the whole program writes them: "," for decimals, up to 15 significant digits.
QString RealInText(double v);
// Raise EEroare naming the text when it is no number.
double TextInReal(const QString &text);
int TextInIntreg(const QString &text);

// The furthest a calibration margin may move a page, in mm either way.
inline constexpr double MargineMaxima = 30;
bool MargineValida(double mm);
// A margin as the user types it, "2,5" or "2.5"; EEroare in Romanian naming the box (numeCamp)
// when it is no number or lies beyond MargineMaxima.
double MargineDinText(const QString &text, const QString &numeCamp);
