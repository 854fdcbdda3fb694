#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

// Every message box, confirmation and file dialog of the program goes through here,
// so tests can answer them without a modal box.
namespace UI {

class TPrompter
{
public:
    virtual ~TPrompter() = default;
    virtual void Mesaj(const QString &text) = 0;
    virtual void Avertizare(const QString &text) = 0;
    virtual void Eroare(const QString &text) = 0;
    // Yes/No question; true for Yes.
    virtual bool Confirma(const QString &text) = 0;
    // The same question with No as the answer Enter gives: for keeping something doubtful.
    virtual bool ConfirmaImplicitNu(const QString &text) { return Confirma(text); }
    // A question answered by one of the named buttons: the index of the one chosen (Enter gives
    // `implicit`), -1 when the box is closed without a choice. Where nobody can answer: `implicit`.
    virtual int Alege(const QString &text, const QStringList &butoane, int implicit)
    {
        Q_UNUSED(text);
        Q_UNUSED(butoane);
        return implicit;
    }
    // Empty result when the user cancels.
    virtual QString FisierDeDeschis(const QString &titlu, const QString &filtru) = 0;
    virtual QString FisierDeSalvat(const QString &titlu, const QString &filtru, const QString &sugestie) = 0;
    // Shows a dialog of the program modally and returns its result (1 Ok, 2 Renunt).
    virtual int Modal(QDialog *dialog) = 0;
    // A message with buttons of its own (the last one closes it); the index of the one pressed,
    // -1 when closed. Where no buttons can be shown (the command line) it is a message.
    virtual int MesajCuButoane(const QString &text, const QStringList &butoane)
    {
        Q_UNUSED(butoane);
        Mesaj(text);
        return -1;
    }
};

// Replaces the prompter (nullptr restores the interactive one); returns the previous one.
TPrompter *SeteazaPrompter(TPrompter *p);

void Mesaj(const QString &text);
void Avertizare(const QString &text);
void Eroare(const QString &text);
bool Confirma(const QString &text);
bool ConfirmaImplicitNu(const QString &text);
int Alege(const QString &text, const QStringList &butoane, int implicit);
QString FisierDeDeschis(const QString &titlu, const QString &filtru);
// Empty when cancelled; a name typed without extension gets the one of its type (CuExtensiaTipului).
// A proposed name without a folder opens in the folder of the last file of that type
// (DosarPentruSalvare); the folder of the file chosen is remembered for the next time.
QString FisierDeSalvat(const QString &titlu, const QString &filtru, const QString &sugestie = {});
int Modal(QDialog *dialog);
int MesajCuButoane(const QString &text, const QStringList &butoane);
// The type a save filter stands for: the extension of its first pattern ("pdf").
QString TipFiltru(const QString &filtru);

// A file name typed without an extension gets the one of the type chosen in the save dialog
// ("... (*.csv)"); a name with one, or a type of several patterns, is left as it is.
QString CuExtensiaTipului(const QString &fisier, const QString &tipAles);

// The Yes/No box the interactive prompter shows ("Da", "Nu"); Enter answers No when implicitNu.
std::unique_ptr<QMessageBox> CutieIntrebare(const QString &text, bool implicitNu);

// Dialog results.
enum { RezultatOk = 1, RezultatRenunt = 2 };

} // namespace UI
