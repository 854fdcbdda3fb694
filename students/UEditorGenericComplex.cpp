/*
 * Builds a tabbed form of field editors for one record from its PROFIL_DIPLOMA profile rows, and
 * moves keyboard focus through them in the order they are laid out. Configureaza reads the profile
 * inside a transaction that it rolls back. For each row it creates an editor with CreeazaEditor,
 * places it through ContainerPentru (page, then group, then line) and loads it; for a student it
 * also adds one drop-down per other linked table, then records a snapshot of the stored rows in
 * m_stare. m_grupuri and m_linii point at Configureaza's locals, so the container helpers work
 * only during that call. PotSalvaToate is meant to run before SalveazaToate, and Diferente
 * compares the snapshot with a fresh CitesteStarea.
 */
#include "UEditorGenericComplex.h"
#include "UDm.h"
#include "UEditorCampCF.h"
#include "UEditorCampCNP.h"
#include "UEditorCampCalificativ.h"
#include "UEditorCampLista.h"
#include "UEditorCampNota.h"
#include "UEditorCampSirues.h"
#include "UEditorCampText.h"
#include "UEditorGenericNotaSauCalificativ.h"
#include "UEroare.h"
#include "UFrmGrup.h"
#include "ULinieGrupare.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A widget whose controls stack from the top, each below those already there.
QWidget *CoadaVerticala(QWidget *Parinte)
{
    auto *w = new QWidget(Parinte);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ColoarePanou());
    w->setPalette(pal);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // The stretch stays the last item: AdaugaSus inserts each control just before it, so controls
    // pile up from the top and spare height stays below them.
    l->addStretch(1);
    return w;
}

// Hidden on purpose, not merely not shown yet (a page that was never shown).
bool AscunsExplicit(const QWidget *W) { return W->isHidden() && W->testAttribute(Qt::WA_WState_ExplicitShowHide); }

// Used only when looking for the dialog's own controls past the first or last field; a widget that
// accepts Tab but is disabled does not count.
bool PrimesteTab(const QWidget *W) { return (W->focusPolicy() & Qt::TabFocus) && W->isEnabled(); }

// AdaugaInOrdine and AdaugaDinLayout call each other while walking nested widgets and layouts.
void AdaugaInOrdine(QWidget *W, QWidgetList &Campuri);

void AdaugaDinLayout(QLayout *L, QWidgetList &Campuri)
{
    // Items are taken in index order, which in a vertical layout is top to bottom; spacers such as
    // the trailing stretch have neither a widget nor a layout and are skipped.
    for (int i = 0; i < L->count(); ++i) {
        QLayoutItem *element = L->itemAt(i);
        if (QWidget *w = element->widget())
            AdaugaInOrdine(w, Campuri);
        else if (QLayout *sub = element->layout())
            AdaugaDinLayout(sub, Campuri);
    }
}

// The fields under W as they are laid out: layouts top to bottom, a line left to right.
void AdaugaInOrdine(QWidget *W, QWidgetList &Campuri)
{
    // An explicitly hidden widget is dropped together with everything under it. A page that was
    // never shown is hidden without that attribute, so its fields still count and Tab can reach
    // other tabs.
    if (AscunsExplicit(W))
        return;
    // A scroll area's content is not an item of its layout, so the walk goes straight to its
    // widget.
    if (auto *s = qobject_cast<QScrollArea *>(W)) {
        if (s->widget())
            AdaugaInOrdine(s->widget(), Campuri);
    } else if (auto *linie = qobject_cast<TLinieGrupare *>(W)) {
        // The fields of a line follow its Editoare order, which is the order they were added.
        for (TEditorGeneric *e : linie->Editoare)
            AdaugaInOrdine(e, Campuri);
    } else if (W->focusPolicy() & Qt::TabFocus) {
        if (W->isEnabled())
            Campuri << W;
    } else if (W->layout()) {
        AdaugaDinLayout(W->layout(), Campuri);
    } else {
        // Without a layout, direct children are taken in creation order.
        for (QWidget *c : W->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            AdaugaInOrdine(c, Campuri);
    }
}
} // namespace

TEditorGenericComplex::TEditorGenericComplex(QWidget *owner) : QFrame(owner)
{
    resize(695, 557);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    PC = new QTabWidget(this);
    PC->setObjectName(QStringLiteral("PC"));
    // Tab walks the fields and turns the pages itself; the tab headers are no stop of their own.
    PC->tabBar()->setFocusPolicy(Qt::NoFocus);
    QPalette pal = PC->palette();
    pal.setColor(QPalette::Window, ColoarePanou());
    PC->setPalette(pal);
    l->addWidget(PC);
}

// Example: "Nume [Date] {x} rest" gives Eticheta "Nume ", Grup "Date", Nota "x"; everything after
// the closing brace is dropped. Text before and after a bracketed group both go to the label: "A
// [G] B" gives "A  B". An unclosed "[" sends the rest of the text to Grup.
void TEditorGenericComplex::DescompuneEticheta(const QString &Text, QString &Eticheta, QString &Grup, QString &Nota)
{
    Eticheta.clear();
    Grup.clear();
    Nota.clear();
    enum { Text_, Grup_, Nota_, Dupa_ } stare = Text_;
    for (const QChar c : Text) {
        switch (stare) {
        case Text_:
            if (c == QLatin1Char('['))
                stare = Grup_;
            else if (c == QLatin1Char('{'))
                stare = Nota_;
            else
                Eticheta += c;
            break;
        case Grup_:
            if (c == QLatin1Char(']'))
                stare = Text_;
            else
                Grup += c;
            break;
        case Nota_:
            if (c == QLatin1Char('}'))
                stare = Dupa_;
            else
                Nota += c;
            break;
        case Dupa_:
            break;
        }
    }
}

QString TEditorGenericComplex::ImparteTitlul(const QString &Text)
{
    QString rez;
    int emise = 0;
    for (const QChar c : Text) {
        // The counter is never reset, so after ten characters every blank becomes a line break in
        // place of the blank. Example: "Foaie matricola clasa" keeps the first blank (count 5),
        // reaches 15 after "matricola", and gives "Foaie matricola\r\nclasa".
        if (c == QLatin1Char(' ') && emise > 10) {
            rez += QStringLiteral("\r\n");
        } else {
            rez += c;
            ++emise;
        }
    }
    return rez;
}

QString TEditorGenericComplex::NormalizeazaTitlu(const QString &Text)
{
    QString rez;
    // Only ASCII letters are kept, so a caption split by ImparteTitlul still matches its unsplit
    // title: both give "foaiematricolaclasa". Titles that differ only in digits, punctuation or
    // accented letters map to the same page.
    for (const QChar c : Text)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            rez += c.toLower();
    return rez;
}

TEditorGeneric *TEditorGenericComplex::CreeazaEditor(const QString &Tip, QWidget *Owner)
{
    // Matching is exact and case-sensitive. Owner becomes the parent of the new editor.
    if (Tip == QLatin1String("TEXT"))
        return new TEditorCampText(Owner);
    if (Tip == QLatin1String("CNP"))
        return new TEditorCampCNP(Owner);
    if (Tip == QLatin1String("NOTA"))
        return new TEditorCampNota(Owner);
    if (Tip == QLatin1String("CALIFICATIV"))
        return new TEditorCampCalificativ(Owner);
    if (Tip == QLatin1String("CF"))
        return new TEditorCampCF(Owner);
    if (Tip == QLatin1String("SIRUES"))
        return new TEditorCampSirues(Owner);
    if (Tip == QLatin1String("NOTA sau CALIFICATIV"))
        return new TEditorGenericNotaSauCalificativ(Owner);
    throw EEroare(QStringLiteral("Nu stiu afisa tipul de date %1").arg(Tip));
}

void TEditorGenericComplex::AdaugaSus(QWidget *Container, QWidget *Control)
{
    // Container's layout must be a QVBoxLayout whose last item is the stretch, as CoadaVerticala
    // builds it; the control goes just above that stretch.
    auto *l = qobject_cast<QVBoxLayout *>(Container->layout());
    l->insertWidget(l->count() - 1, Control);
}

QWidget *TEditorGenericComplex::PaginaPentru(const QString &Formular)
{
    const QString titlu = TDM::SeparaCuvinte(Formular);
    const QString cheie = NormalizeazaTitlu(titlu);
    QWidget *pagina = nullptr;
    // The loop does not stop at a match, so if several tabs normalize alike the last one is used.
    for (int i = 0; i < PC->count(); ++i)
        if (NormalizeazaTitlu(PC->tabText(i)) == cheie)
            pagina = PC->widget(i);
    if (!pagina) {
        pagina = new QWidget(this);
        auto *l = new QVBoxLayout(pagina);
        l->setContentsMargins(0, 0, 0, 0);
        auto *scroll = new QScrollArea(this);
        // The scroll area is no Tab stop itself; AdaugaInOrdine still descends into its content.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // With resizable content and no horizontal bar, the content takes the page's width.
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(CoadaVerticala(scroll));
        l->addWidget(scroll);
        // Qt breaks tab captions at "\n" alone.
        PC->addTab(pagina, ImparteTitlul(titlu).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // The tab bar sizes its tabs for one line of text; make room for the longest caption.
        int linii = 1;
        // One style sheet sets one minimum height for every tab, so it is recomputed over all
        // captions whenever a page is added. Example: a caption with two breaks needs 3 lines, so
        // 3 * lineSpacing + 6 px.
        for (int i = 0; i < PC->count(); ++i)
            linii = qMax(linii, int(PC->tabText(i).count(QLatin1Char('\n'))) + 1);
        PC->tabBar()->setStyleSheet(
            QStringLiteral("QTabBar::tab { min-height: %1px; padding: 2px 8px; }").arg(linii * PC->fontMetrics().lineSpacing() + 6));
    }
    // Callers get the scroll area's content widget, whose layout ends in the stretch that
    // AdaugaSus expects.
    return pagina->findChild<QScrollArea *>()->widget();
}

TLinieGrupare *TEditorGenericComplex::LiniePentru(const QString &Cheie, QWidget *Parinte)
{
    // Keys are compared in lower case, so "Date.L1" and "date.l1" share one line. An existing line
    // is returned wherever it sits, whatever Parinte is.
    const QString k = Cheie.toLower();
    if (TLinieGrupare *l = m_linii->value(k))
        return l;
    auto *linie = new TLinieGrupare(this);
    AdaugaSus(Parinte, linie);
    m_linii->insert(k, linie);
    return linie;
}

QWidget *TEditorGenericComplex::ContainerPentru(const QString &Formular, const QString &Grup, const QString &CodLinie)
{
    // The page is created first, even for a line, so tabs appear in the order of the profile rows.
    QWidget *scroll = PaginaPentru(Formular);
    if (!CodLinie.isEmpty())
        return LiniePentru(Grup + QLatin1Char('.') + CodLinie, ContainerPentru(Formular, Grup, QString()));
    if (Grup.isEmpty())
        return scroll;
    // Groups match by exact name across all pages, so one group name used on two documents returns
    // the first page's panel.
    for (TFrmGrup *g : *m_grupuri)
        if (g->NumeGrup == Grup)
            return g->PanelSuport;
    auto *g = new TFrmGrup(this);
    g->NumeGrup = Grup;
    g->EtichetaGrup->setText(Grup);
    AdaugaSus(scroll, g);
    m_grupuri->append(g);
    return g->PanelSuport;
}

void TEditorGenericComplex::AdaugaEditorul(TEditorGeneric *Editor, const QString &Formular, const QString &Grup,
                                           const QString &Eticheta, const QString &CodLinie, int Latime)
{
    QWidget *c = ContainerPentru(Formular, Grup, CodLinie);
    auto *linie = qobject_cast<TLinieGrupare *>(c);
    // Only editors outside a line go into the vertical stack; Latime matters only on a line, where
    // it is set before the line takes the editor.
    if (!linie)
        AdaugaSus(c, Editor);
    Editor->RzLabel1->setText(Eticheta);
    Editor->setToolTip(Eticheta);
    if (linie) {
        Editor->SetLatimeSugerata(Latime);
        linie->Adauga(Editor);
    }
}

void TEditorGenericComplex::Configureaza(int IdElev, int IdInregistrare, const QString &AsociatCu)
{
    TListaFrmGrup grupuri;
    QMap<QString, TLinieGrupare *> linii;
    m_grupuri = &grupuri;
    m_linii = &linii;
    // The pointers are cleared on every exit, including an EEroare thrown by CreeazaEditor for an
    // unknown type.
    auto uita = qScopeGuard([this] {
        m_grupuri = nullptr;
        m_linii = nullptr;
    });
    // The build only reads: whatever happens, this transaction is rolled back.
    TScriere tranzactie(DM->Tr);
    TQuery &q6 = DM->Q6;
    TInchide inchide6(q6);
    // In the profile's editing order: rows without an order would come in whatever order the
    // database stores them, which changes as rows are rewritten at every start.
    q6.SQL(QStringLiteral("select    COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, ONOREZ_SIMILAR,    ETICHETA_EDITOR, "
                          "FORMULA, VIZIBIL, TIP_DE_DATE, ASOCIAT_CU, GRUP, LATIME_SUGERATA, COD_LINIE from    "
                          "PROFIL_DIPLOMA where    ASOCIAT_CU = :ASOCIAT_CU order by ORDINE"));
    q6.Param(QStringLiteral("ASOCIAT_CU"), AsociatCu);
    for (q6.Open(); !q6.Eof(); q6.Next()) {
        const QString tip = q6.Text(QStringLiteral("TIP_DE_DATE"));
        QString eticheta, grup, nota;
        DescompuneEticheta(q6.Text(QStringLiteral("ETICHETA_EDITOR")), eticheta, grup, nota);
        const int latime = q6.Intreg(QStringLiteral("LATIME_SUGERATA"));
        const QString codLinie = q6.Text(QStringLiteral("COD_LINIE"));
        // The row's values are read before the check, but a row without its own editor creates
        // nothing.
        if (!AreEditor(q6.Text(QStringLiteral("SIMILAR_CU")), q6.Text(QStringLiteral("ONOREZ_SIMILAR"))))
            continue;
        const QString formular = q6.Text(QStringLiteral("COD_FORMULAR"));
        TEditorGeneric *e = CreeazaEditor(tip, this);
        AdaugaEditorul(e, formular, grup, eticheta, codLinie, latime);
        // The editor is loaded after it is parented and placed, with the record's ids and table.
        e->IncarcaCamp(formular, q6.Text(QStringLiteral("COD_PAGINA")), q6.Text(QStringLiteral("COD_CAMP")), AsociatCu,
                       IdElev, IdInregistrare);
        Editoare.append(e);
    }
    q6.Close();

    const QString a = AsociatCu.toUpper();
    if (a == QLatin1String("ELEV") || a == QLatin1String("ELEVI")) {
        TQuery &q5 = DM->Q5;
        TInchide inchide5(q5);
        // Each other table that has profile rows gets one drop-down here.
        q5.SQL(QStringLiteral("select DISTINCT(ASOCIAT_CU) from PROFIL_DIPLOMA where (ASOCIAT_CU <> :ASOCIAT_CU)"));
        q5.Param(QStringLiteral("ASOCIAT_CU"), AsociatCu);
        for (q5.Open(); !q5.Eof(); q5.Next()) {
            const QString x = q5.Camp(0).toString();
            // q6 is reused for each linked table while q5 is still being walked, and it is closed
            // after every use.
            q6.SQL(QStringLiteral("select    EXP_DENUMIRE from    TABELE where    NUME_TABEL = :NUME_TABEL"));
            q6.Param(QStringLiteral("NUME_TABEL"), x);
            q6.Open();
            // Without a TABELE row the caption reads "X - " with nothing after it.
            const QString denumire = q6.Eof() ? QString() : q6.Text(QStringLiteral("EXP_DENUMIRE"));
            q6.Close();

            // One document and one group for all the table's fields: the link goes there.
            QString f = QStringLiteral("-"), g = QStringLiteral("-");
            q6.SQL(QStringLiteral("SELECT DISTINCT COD_FORMULAR, GRUP FROM PROFIL_DIPLOMA WHERE (ASOCIAT_CU = "
                                  ":ASOCIAT_CU)"));
            q6.Param(QStringLiteral("ASOCIAT_CU"), x);
            for (q6.Open(); !q6.Eof(); q6.Next()) {
                const QString rf = q6.Text(QStringLiteral("COD_FORMULAR"));
                const QString rg = q6.Text(QStringLiteral("GRUP"));
                // "-" means no row seen yet and "--" means more than one distinct value. Example:
                // rows (F1,G1) and (F1,G2) give f "F1" and g "--", which becomes "Legaturi" below.
                f = f == QLatin1String("-") ? rf : (f != rf ? QStringLiteral("--") : f);
                g = g == QLatin1String("-") ? rg : (g != rg ? QStringLiteral("--") : g);
            }
            q6.Close();
            if (f == QLatin1String("-") || f == QLatin1String("--"))
                f = QStringLiteral("Alte elemente de configurare");
            if (g == QLatin1String("-") || g == QLatin1String("--"))
                g = QStringLiteral("Legaturi");

            auto *e = new TEditorCampLista(this);
            AdaugaEditorul(e, f, g, x + QStringLiteral(" - ") + denumire, QString(), 0);
            // The drop-down is bound to the linked table x with no field codes and record -1; only
            // the student id is passed.
            e->IncarcaCamp(QString(), QString(), QString(), x, IdElev, -1);
            Editoare.append(e);
        }
    }
    // What was loaded, from the same snapshot the editors read.
    m_stare = TEditorGeneric::IdEfectiv(AsociatCu, IdElev, IdInregistrare) == -1
                  ? TStare()
                  : CitesteStarea(IdElev, IdInregistrare, AsociatCu);
    // Nothing above writes, so the rollback discards only the read transaction opened by TScriere.
    DM->Tr.Rollback();

    for (TFrmGrup *grup : grupuri)
        grup->AjusteazaInaltimea();
    if (PC->count() == 1)
        PC->tabBar()->hide();
    if (PC->count() > 0)
        PC->setCurrentIndex(0);
    // Entering the editor from the dialog's buttons follows the same order.
    const QWidgetList campuri = OrdineaCampurilor();
    for (qsizetype i = 1; i < campuri.size(); ++i)
        QWidget::setTabOrder(campuri[i - 1], campuri[i]);
    // What the editors show now is what was loaded: closing without a change asks nothing.
    for (TEditorGeneric *e : Editoare)
        e->MemoreazaIncarcarea();
}

QWidgetList TEditorGenericComplex::OrdineaCampurilor() const
{
    QWidgetList campuri;
    for (int i = 0; i < PC->count(); ++i)
        if (QLayout *l = PC->widget(i)->layout())
            AdaugaDinLayout(l, campuri);
    return campuri;
}

void TEditorGenericComplex::MergiLa(QWidget *Camp, Qt::FocusReason Motiv)
{
    for (int p = 0; p < PC->count(); ++p)
        if (PC->widget(p)->isAncestorOf(Camp) && PC->currentIndex() != p) {
            PC->setCurrentIndex(p);
            // The page's layout is due before the field can be scrolled into view.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    Camp->setFocus(Motiv);
    // Only the nearest enclosing scroll area below this frame is scrolled.
    for (QWidget *p = Camp->parentWidget(); p && p != this; p = p->parentWidget())
        if (auto *s = qobject_cast<QScrollArea *>(p)) {
            s->ensureWidgetVisible(Camp);
            break;
        }
}

void TEditorGenericComplex::Focuseaza(TEditorGeneric *Editor)
{
    // The focus goes to the editor's first control in Tab order; an editor with no listed control
    // (all hidden or disabled) is left as it is.
    for (QWidget *c : OrdineaCampurilor())
        if (Editor->isAncestorOf(c)) {
            MergiLa(c, Qt::OtherFocusReason);
            return;
        }
}

bool TEditorGenericComplex::Modificat() const
{
    // True as soon as any one editor reports a change.
    return std::any_of(Editoare.cbegin(), Editoare.cend(), [](const TEditorGeneric *e) { return e->Modificat(); });
}

bool TEditorGenericComplex::focusNextPrevChild(bool next)
{
    QWidget *focus = QApplication::focusWidget();
    const QWidgetList campuri = OrdineaCampurilor();
    qsizetype i = -1;
    // A field matches if it holds the focus itself or contains the focused widget, as with an
    // inner edit box.
    for (qsizetype k = 0; focus && k < campuri.size() && i < 0; ++k)
        if (campuri[k] == focus || campuri[k]->isAncestorOf(focus))
            i = k;
    if (i < 0)
        return QFrame::focusNextPrevChild(next);
    // Called while the field's page is being hidden (another tab chosen): the page control
    // moves the focus to the new page itself.
    if (!focus->isVisible())
        return false;
    const Qt::FocusReason motiv = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const qsizetype j = next ? i + 1 : i - 1;
    if (j < 0 || j >= campuri.size()) {
        // Past the first or the last field: on to the dialog's own controls (its buttons).
        for (QWidget *w = focus;;) {
            w = next ? w->nextInFocusChain() : w->previousInFocusChain();
            // The walk stops after a full turn of the chain or at its end; if it finds nothing,
            // the focus wraps around inside the editor.
            if (w == focus || !w)
                break;
            if (!isAncestorOf(w) && w != this && PrimesteTab(w) && w->isVisible() && !w->focusProxy()) {
                w->setFocus(motiv);
                return true;
            }
        }
    }
    // The index wraps: with 5 fields, j = -1 gives 4 and j = 5 gives 0.
    MergiLa(campuri[(j + campuri.size()) % campuri.size()], motiv);
    return true;
}

bool TEditorGenericComplex::PotSalvaToate()
{
    // Refusals before questions: a question answered "Da" for a record refused a moment later
    // would only be asked again. The field at fault is shown, with the cursor in it.
    for (const bool intrebari : {false, true})
        for (TEditorGeneric *e : std::as_const(Editoare))
            if (e->PoateIntreba() == intrebari && !e->PotSalva()) {
                Focuseaza(e);
                return false;
            }
    return true;
}

TEditorGenericComplex::TStare TEditorGenericComplex::CitesteStarea(int IdElev, int IdInregistrare,
                                                                   const QString &AsociatCu)
{
    TStare stare;
    TQuery &q = DM->Q1;
    TInchide inchide(q);
    // The id column is named after the table, ID_<AsociatCu>, and the id is the one IdEfectiv
    // picks.
    q.SQL(QStringLiteral("SELECT * FROM \"DATE\" WHERE ID_%1 = :ID").arg(AsociatCu));
    q.Param(QStringLiteral("ID"), TEditorGeneric::IdEfectiv(AsociatCu, IdElev, IdInregistrare));
    for (q.Open(); !q.Eof(); q.Next()) {
        // Keys are FORMULAR.PAGINA.CAMP with each code trimmed.
        const QString cod = q.Text(QStringLiteral("COD_FORMULAR")).trimmed() + QLatin1Char('.') +
                            q.Text(QStringLiteral("COD_PAGINA")).trimmed() + QLatin1Char('.') +
                            q.Text(QStringLiteral("COD_CAMP")).trimmed();
        QStringList tot;
        for (int i = 0; i < q.Coloane().size(); ++i)
            tot << (q.Camp(i).isNull() ? QStringLiteral("<null>") : q.Camp(i).toString());
        stare.insert(cod, {q.Text(QStringLiteral("VALOARE_TEXT")), tot.join(QChar(0x1f))});
    }
    return stare;
}

QStringList TEditorGenericComplex::Diferente(const TStare &acum) const
{
    QStringList rez;
    // The union of both states' codes is sorted, so the lines come in code order.
    QStringList coduri = m_stare.keys() + acum.keys();
    coduri.removeDuplicates();
    coduri.sort();
    for (const QString &cod : std::as_const(coduri)) {
        // A code missing on one side reads as an empty TRand, so the contains check tells a
        // missing row apart from a row that matches it.
        if (m_stare.value(cod) == acum.value(cod) && m_stare.contains(cod) == acum.contains(cod))
            continue;
        QString nume = cod;
        for (TEditorGeneric *e : Editoare)
            if (e->CodFormular() + QLatin1Char('.') + e->CodPagina() + QLatin1Char('.') + e->CodCamp() == cod)
                nume = e->NumeCamp();
        const QString inainte = m_stare.value(cod).Text, dupa = acum.value(cod).Text;
        // The same text with other columns changed is reported as a changed link; a deleted row
        // shows its old text going to "".
        rez << (inainte == dupa ? QStringLiteral("%1 (legatura schimbata)").arg(nume)
                                : QStringLiteral("%1: \"%2\" -> \"%3\"").arg(nume, inainte, dupa));
    }
    return rez;
}

void TEditorGenericComplex::SalveazaToate(int IdElev, int IdInregistrare, const QString &AsociatCu)
{
    if (!DM->Tr.Active())
        throw EEroare(QStringLiteral("Tranzactia trebuie sa fie DESCHISA in momentul in care salvez"));
    // Editors write in list order; nothing is committed here, that is left to the caller.
    for (TEditorGeneric *e : Editoare)
        e->SalveazaCamp(IdElev, IdInregistrare, AsociatCu);
}

bool TEditorGenericComplex::AreEditor(const QString &similarCu, const QString &onorezSimilar)
{
    // "DA" must match exactly: SIMILAR_CU "X" with ONOREZ_SIMILAR "DA" gives no editor, while "da"
    // keeps one.
    return similarCu.isEmpty() || onorezSimilar != QLatin1String("DA");
}
