/*
 * Routes every message, question and file choice through one replaceable prompter. The free
 * functions ask Curent(), which is the object set by SeteazaPrompter or, if none is set, the
 * interactive one built on first use. The interactive prompter shows Qt boxes and file dialogs
 * over the active window, and its Yes/No boxes come from CutieIntrebare, whose event filter keeps
 * Enter on the default answer. The free FisierDeSalvat wraps the prompter's choice with the
 * per-type folder memory and puts an extension on the name, whichever prompter answered.
 */
#include "UPrompter.h"
#include "UFisierSalvat.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace UI {
namespace {

QWidget *Parinte() { return QApplication::activeWindow(); }

class TPrompterInteractiv final : public TPrompter
{
public:
    void Mesaj(const QString &text) override
    {
        QMessageBox::information(Parinte(), QApplication::applicationName(), text);
    }
    void Avertizare(const QString &text) override
    {
        QMessageBox::warning(Parinte(), QApplication::applicationName(), text);
    }
    void Eroare(const QString &text) override
    {
        QMessageBox::critical(Parinte(), QApplication::applicationName(), text);
    }
    // The box returned by CutieIntrebare is a temporary and is destroyed right after exec()
    // returns.
    bool Confirma(const QString &text) override { return CutieIntrebare(text, false)->exec() == QMessageBox::Yes; }
    int Alege(const QString &text, const QStringList &butoane, int implicit) override
    {
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton, Parinte());
        QList<QAbstractButton *> b;
        for (const QString &t : butoane)
            b << box.addButton(t, QMessageBox::ActionRole);
        if (implicit >= 0 && implicit < b.size())
            box.setDefaultButton(qobject_cast<QPushButton *>(b[implicit]));
        box.exec();
        // indexOf gives -1 for any button not in the list, a null one included.
        return int(b.indexOf(box.clickedButton()));
    }
    bool ConfirmaImplicitNu(const QString &text) override
    {
        return CutieIntrebare(text, true)->exec() == QMessageBox::Yes;
    }
    QString FisierDeDeschis(const QString &titlu, const QString &filtru) override
    {
        return QFileDialog::getOpenFileName(Parinte(), titlu, {}, filtru);
    }
    QString FisierDeSalvat(const QString &titlu, const QString &filtru, const QString &sugestie) override
    {
        QString tipAles;
        const QString fisier = QFileDialog::getSaveFileName(Parinte(), titlu, sugestie, filtru, &tipAles);
        // Example: "raport" typed while the type "Registru Excel (*.xlsx)" is selected comes back
        // as "raport.xlsx"; a cancel stays empty.
        return fisier.isEmpty() ? fisier : CuExtensiaTipului(fisier, tipAles);
    }
    int Modal(QDialog *dialog) override { return dialog->exec(); }
    int MesajCuButoane(const QString &text, const QStringList &butoane) override
    {
        QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text, QMessageBox::NoButton, Parinte());
        QList<QAbstractButton *> b;
        for (const QString &t : butoane)
            b << box.addButton(t, QMessageBox::AcceptRole);
        if (!b.isEmpty()) {
            // The last button is both the escape and the default one, so Escape and Enter press
            // it.
            box.setEscapeButton(b.last());
            box.setDefaultButton(static_cast<QPushButton *>(b.last()));
        }
        box.exec();
        return int(b.indexOf(box.clickedButton()));
    }
};

} // namespace

QString CuExtensiaTipului(const QString &fisier, const QString &tipAles)
{
    if (!QFileInfo(fisier).suffix().isEmpty())
        return fisier;
    // Matches only a filter that ends in a single "(*.ext)" pattern: "(*.csv)" gives csv, and
    // "(*.jpg *.png)" gives nothing.
    static const QRegularExpression unSingurTip(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch m = unSingurTip.match(tipAles.trimmed());
    return m.hasMatch() ? fisier + QLatin1Char('.') + m.captured(1) : fisier;
}

namespace {

TPrompter *Implicit()
{
    static TPrompterInteractiv p;
    return &p;
}

// Not owned: whoever sets it keeps it alive and restores the previous prompter that
// SeteazaPrompter returned.
TPrompter *g_prompter = nullptr;

TPrompter *Curent() { return g_prompter ? g_prompter : Implicit(); }

} // namespace

namespace {
// Enter on "Da" (where "Nu" is the default) answers "Nu"; the box, once active, has its focus
// on the default button, whichever one the window manager focused.
class TEnterPeImplicit : public QObject
{
public:
    TEnterPeImplicit(QObject *parinte, QPushButton *implicit) : QObject(parinte), m_implicit(implicit) {}

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        // The filter watches the box, which is its parent, for this. Only the first activation
        // moves the focus, so a focus change the user makes later is not undone.
        if (ev->type() == QEvent::WindowActivate && obj == parent() && !m_focusat) {
            m_focusat = true;
            m_implicit->setFocus(Qt::ActiveWindowFocusReason);
        } else if (ev->type() == QEvent::KeyPress && obj != parent()) {
            auto *k = static_cast<QKeyEvent *>(ev);
            // Plain Return, or keypad Enter (which carries KeypadModifier), only; with Shift, Ctrl
            // or Alt held, the key goes on to the button.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier)) {
                m_implicit->click();
                return true;
            }
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    QPushButton *m_implicit;
    bool m_focusat = false;
};
} // namespace

std::unique_ptr<QMessageBox> CutieIntrebare(const QString &text, bool implicitNu)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QApplication::applicationName(), text,
                                             QMessageBox::Yes | QMessageBox::No, Parinte());
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Da"));
    box->button(QMessageBox::No)->setText(QStringLiteral("Nu"));
    box->setDefaultButton(implicitNu ? QMessageBox::No : QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    // Enter presses the button that has the focus: the default one gets it when the box shows
    // (a window manager may give it to the first button), and where "Nu" is the default an
    // Enter never answers "Da" (Space on "Da" still does).
    // Some desktops press a focused button on Enter whatever the default is: the filter answers
    // with the default there.
    auto *implicit = static_cast<QPushButton *>(box->button(implicitNu ? QMessageBox::No : QMessageBox::Yes));
    auto *filtru = new TEnterPeImplicit(box.get(), implicit);
    box->installEventFilter(filtru);
    if (implicitNu) {
        auto *da = static_cast<QPushButton *>(box->button(QMessageBox::Yes));
        // An auto-default button becomes the default while it has the focus; turning that off
        // keeps Nu the default even when Da is focused.
        da->setAutoDefault(false);
        da->installEventFilter(filtru);
    }
    // Runs once the box's event loop starts, after the window manager has placed the focus;
    // because the button is the context, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, implicit, [implicit] { implicit->setFocus(Qt::OtherFocusReason); });
    return box;
}

TPrompter *SeteazaPrompter(TPrompter *p)
{
    TPrompter *vechi = g_prompter;
    g_prompter = p;
    return vechi;
}

void Mesaj(const QString &text) { Curent()->Mesaj(text); }
void Avertizare(const QString &text) { Curent()->Avertizare(text); }
void Eroare(const QString &text) { Curent()->Eroare(text); }
bool Confirma(const QString &text) { return Curent()->Confirma(text); }
bool ConfirmaImplicitNu(const QString &text) { return Curent()->ConfirmaImplicitNu(text); }
int Alege(const QString &text, const QStringList &butoane, int implicit)
{
    return Curent()->Alege(text, butoane, implicit);
}
QString FisierDeDeschis(const QString &titlu, const QString &filtru) { return Curent()->FisierDeDeschis(titlu, filtru); }
int Modal(QDialog *dialog) { return Curent()->Modal(dialog); }
int MesajCuButoane(const QString &text, const QStringList &butoane) { return Curent()->MesajCuButoane(text, butoane); }

QString TipFiltru(const QString &filtru)
{
    // Takes the first "*.ext" anywhere and lowercases it: "Text (*.CSV)" gives "csv"; a filter
    // without one gives an empty type.
    static const QRegularExpression model(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch m = model.match(filtru);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

QString FisierDeSalvat(const QString &titlu, const QString &filtru, const QString &sugestie)
{
    const QString tip = TipFiltru(filtru);
    QString propus = sugestie;
    // A bare name, or an empty one, is put into the folder remembered for this type (for example
    // "note.xlsx" with tip "xlsx"); a name that already has a folder is kept as given.
    if (QFileInfo(sugestie).fileName() == sugestie)
        propus = QDir(DosarPentruSalvare(tip)).filePath(sugestie);
    // A name without extension: the chosen type's (the save dialog gave it), else the first type's.
    QString fisier = Curent()->FisierDeSalvat(titlu, filtru, propus);
    if (fisier.isEmpty())
        return fisier;
    // Only a name the prompter returned without a suffix changes here: a test prompter that
    // answers "raport" to "Registru Excel (*.xlsx);;..." gets "raport.xlsx".
    fisier = CuExtensiaTipului(fisier, filtru.section(QStringLiteral(";;"), 0, 0));
    MemoreazaDosarul(fisier, tip);
    return fisier;
}

} // namespace UI
