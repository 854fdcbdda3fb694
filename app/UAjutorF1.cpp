/*
 * Opens the user guide at the section about the active window when F1 is pressed with no modifier
 * keys, anywhere in the application. An application-wide event filter catches the key and picks
 * the active window, or the receiver's window when no window is active. SectiuneaFerestrei walks
 * that window's parent chain and, at each widget, its class chain, matching class names against
 * the Sectiuni table. The first match wins, and with no match the table of contents is used.
 */
#include "UAjutorF1.h"
#include "UGhidUtilizator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QWidget>

namespace {

// Which section of the guide explains which window (by class; a subclass finds its base).
const TSectiuneFereastra Sectiuni[] = {
    {"TCertavoMain", "elevi"},
    {"TAdaugaElev", "elevi"},
    {"TListaGenerica", "scoala"},
    {"TEditeaza", "scoala"},
    {"TImportExcelExpert", "import"},
    {"TExcelSelectieColoana", "import"},
    {"TTemplate", "previzualizare"},
    {"TEditorTextFormular", "corecturi"},
    {"TSalveazaPdf", "pdf"},
    {"TPrintWiz", "imprimanta"},
    {"TInsertPaperForm", "hartia"},
    {"TListaConstatari", "verificare"},
    {"TAlegereLot", "clasa"},
    {"TFormRegistruTipariri", "registru"},
    {"TFormCopiiDeSiguranta", "copii"},
    {"TEditorConfigGlobal", "nota"},
    {"TConfigurareDiploma", "diploma"},
    {"TModificaLinieProfil", "diploma"},
    {"TDesignerFormular", "formular"},
};

const char *SectiuneaClasei(const QMetaObject *m)
{
    // The outer loop climbs the class chain, so an unlisted class that derives from a listed one
    // gets its base's section. The derived class is tried first, so a listed subclass overrides
    // its base.
    for (; m; m = m->superClass())
        for (const TSectiuneFereastra &s : Sectiuni)
            if (qstrcmp(m->className(), s.Clasa) == 0)
                return s.Sectiune;
    return nullptr;
}

class TFiltruF1 : public QObject
{
public:
    using QObject::QObject;
    // Returning true consumes the F1, so nothing else reacts to it. Every other event passes on
    // untouched.
    bool eventFilter(QObject *obiect, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(e)->key() != Qt::Key_F1
            || static_cast<QKeyEvent *>(e)->modifiers() != Qt::NoModifier)
            return false;
        // The active window, not the receiver's: F1 in an open menu or list belongs to the window
        // under it.
        QWidget *fereastra = QApplication::activeWindow();
        if (auto *w = qobject_cast<QWidget *>(obiect); !fereastra && w)
            fereastra = w->window();
        // F1 pressed in the guide itself is left to normal delivery, so it does not open a guide
        // over the guide.
        if (!fereastra || qobject_cast<TGhidUtilizator *>(fereastra))
            return false;
        DeschideGhidul(fereastra, SectiuneaFerestrei(fereastra));
        return true;
    }
};

} // namespace

QString SectiuneaFerestrei(const QWidget *fereastra)
{
    // The parent walk gives an unlisted dialog the section of the window that owns it. For
    // example, an unlisted dialog whose parent is TCertavoMain opens "elevi".
    for (const QWidget *w = fereastra; w; w = w->parentWidget())
        if (const char *s = SectiuneaClasei(w->metaObject()))
            return QString::fromLatin1(s);
    return QStringLiteral("cuprins");
}

QList<TSectiuneFereastra> SectiunileFerestrelor() { return {std::begin(Sectiuni), std::end(Sectiuni)}; }

void InstaleazaAjutorulF1()
{
    // The static pointer turns repeated calls into a no-op, so only one filter ever runs.
    // Parenting the filter to qApp keeps it alive as long as the application.
    static TFiltruF1 *filtru = nullptr;
    if (filtru)
        return;
    filtru = new TFiltruF1(qApp);
    qApp->installEventFilter(filtru);
}
