/*
 * Shows the print register in a dialog. Date and document filters reload the rows through
 * CitesteRegistrul; the rows are kept in m_randuri and shown as tree rows whose hidden index
 * points back into that list. Sorting follows header clicks and is kept across reloads. A selected
 * row can have its sheet cancelled through TAnulareFoaie and the register writer. The rows on
 * screen can be exported in their shown order with each student's current CNP. The dialog must be
 * loaded once before it is shown, as ArataRegistrulTiparirilor does.
 */
#include "UFormRegistruTipariri.h"
#include "UFisierSalvat.h"
#include "UAfisareErori.h"
#include "UButonComanda.h"
#include "UCampCnp.h"
#include "UCentreazaForm.h"
#include "UDm.h"
#include "UEroare.h"
#include "UHandlerFormular.h"
#include "UPrompter.h"
#include "URutineComune.h"
#include "UScriereTabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Day only, used for the cancellation date in the status column.
QString Zi(const QDateTime &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// A code with no handler is shown as the code itself.
QString NumeDocument(const QString &cod)
{
    const THandlerFormularDePrintat *h = TListaHandlerFormularDePrintat::Instanta().DupaCod(cod);
    return h ? h->Caption : cod;
}

// A row sorts by its time in the date column, by Romanian alphabetical order elsewhere.
class TRandTiparire : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Sorts by the header's indicator column, which the click handler sets before sorting; without
    // a tree it falls back to column 0. The date column compares the stored QDateTime, because the
    // dd/MM/yyyy text would order by day first.
    bool operator<(const QTreeWidgetItem &alt) const override
    {
        const int c = treeWidget() ? treeWidget()->header()->sortIndicatorSection() : 0;
        if (c == TFormRegistruTipariri::ColData)
            return data(c, Qt::UserRole).toDateTime() < alt.data(c, Qt::UserRole).toDateTime();
        return ComparaRomaneste(text(c), alt.text(c)) < 0;
    }
};
} // namespace

TFormRegistruTipariri::TFormRegistruTipariri(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormRegistruTipariri"));
    setWindowTitle(QStringLiteral("Registru tipariri"));
    resize(1040, 520);

    CheckDe = new QCheckBox(QStringLiteral("&De la:"), this);
    CheckDe->setObjectName(QStringLiteral("CheckDe"));
    // The range starts a month back and ends today. Each end applies only once its checkbox is
    // ticked, so the date boxes start disabled.
    DataDe = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    DataDe->setObjectName(QStringLiteral("DataDe"));
    CheckPana = new QCheckBox(QStringLiteral("&Pana la:"), this);
    CheckPana->setObjectName(QStringLiteral("CheckPana"));
    DataPana = new QDateEdit(QDate::currentDate(), this);
    DataPana->setObjectName(QStringLiteral("DataPana"));
    for (QDateEdit *d : {DataDe, DataPana}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setEnabled(false);
    }
    ComboDocument = new QComboBox(this);
    ComboDocument->setObjectName(QStringLiteral("ComboDocument"));
    // This first item carries no code, so Filtru leaves the document filter empty for it.
    ComboDocument->addItem(QStringLiteral("Toate documentele"));
    const TListaHandlerFormularDePrintat &documente = TListaHandlerFormularDePrintat::Instanta();
    for (int i = 0; i < documente.Count(); ++i)
        ComboDocument->addItem(documente.HandlerAt(i)->Caption, documente.HandlerAt(i)->Cod);
    auto *eticheta = new QLabel(QStringLiteral("D&ocumentul:"), this);
    eticheta->setBuddy(ComboDocument);

    ListaTipariri = new QTreeWidget(this);
    ListaTipariri->setObjectName(QStringLiteral("ListaTipariri"));
    ListaTipariri->setRootIsDecorated(false);
    ListaTipariri->setHeaderLabels({QStringLiteral("Data si ora"), QStringLiteral("Elev"), QStringLiteral("Document"),
                                    QStringLiteral("Pagina"), QStringLiteral("Imprimanta sau fisier"),
                                    QStringLiteral("Mod"), QStringLiteral("Foaia"), QStringLiteral("Stare")});
    // The whole date and time, seconds included, whatever the font.
    ListaTipariri->header()->resizeSection(
        ColData, ListaTipariri->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 24);
    ListaTipariri->header()->resizeSection(ColElev, 190);
    ListaTipariri->header()->resizeSection(ColDocument, 170);
    ListaTipariri->header()->resizeSection(ColPagina, 55);
    ListaTipariri->header()->resizeSection(ColImprimanta, 110);
    ListaTipariri->header()->resizeSection(ColMod, 80);
    ListaTipariri->header()->resizeSection(ColFoaie, 140);
    // A click on a header sorts by that column, first ascending; a second click turns it round.
    ListaTipariri->header()->setSectionsClickable(true);
    ListaTipariri->header()->setSortIndicatorShown(true);
    // Newest first until the user clicks a header.
    ListaTipariri->header()->setSortIndicator(ColData, Qt::DescendingOrder);
    connect(ListaTipariri->header(), &QHeaderView::sectionClicked, this, [this](int c) {
        // Example: clicking Elev sorts it ascending, clicking it again sorts descending, and a
        // third click sorts ascending again. Clicking another column always starts ascending.
        m_ordine = c == m_coloana && m_ordine == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        m_coloana = c;
        ListaTipariri->header()->setSortIndicator(c, m_ordine);
        ListaTipariri->sortItems(c, m_ordine);
    });
    LabelTotal = new QLabel(this);
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    ButonExporta = ButonComanda(QStringLiteral("ButonExporta"), QStringLiteral("&Exporta..."), this);
    ButonExporta->setToolTip(QStringLiteral("Scrie randurile afisate intr-un registru Excel (.xlsx) sau un fisier .csv."));
    ButonAnuleaza = ButonComanda(QStringLiteral("ButonAnuleaza"), QStringLiteral("&Anuleaza foaia..."), this);
    ButonAnuleaza->setToolTip(QStringLiteral("Trece foaia paginii selectate ca anulata, cu motivul: pagina devine "
                                             "netiparita, numarul foii ramane in registru."));
    ButonInchide = ButonComanda(QStringLiteral("ButonInchide"), QStringLiteral("&Inchide"), this);

    auto *filtre = new QHBoxLayout;
    filtre->addWidget(CheckDe);
    filtre->addWidget(DataDe);
    filtre->addSpacing(12);
    filtre->addWidget(CheckPana);
    filtre->addWidget(DataPana);
    filtre->addSpacing(12);
    filtre->addWidget(eticheta);
    filtre->addWidget(ComboDocument, 1);
    auto *jos = new QHBoxLayout;
    jos->addWidget(LabelTotal, 1);
    jos->addWidget(ButonAnuleaza);
    jos->addWidget(ButonExporta);
    jos->addWidget(ButonInchide);
    auto *l = new QVBoxLayout(this);
    l->addLayout(filtre);
    l->addWidget(ListaTipariri, 1);
    l->addLayout(jos);

    // Every filter change reloads at once, and errors are shown by IncearcaSiArata instead of
    // leaving the slot.
    const auto reincarca = [this] { IncearcaSiArata([this] { Reincarca(); }); };
    connect(CheckDe, &QCheckBox::toggled, DataDe, &QWidget::setEnabled);
    connect(CheckPana, &QCheckBox::toggled, DataPana, &QWidget::setEnabled);
    for (QCheckBox *c : {CheckDe, CheckPana})
        connect(c, &QCheckBox::toggled, this, reincarca);
    for (QDateEdit *d : {DataDe, DataPana})
        connect(d, &QDateEdit::dateChanged, this, reincarca);
    connect(ComboDocument, &QComboBox::currentIndexChanged, this, reincarca);
    connect(ButonExporta, &QPushButton::clicked, this, &TFormRegistruTipariri::ButonExportaClick);
    connect(ButonAnuleaza, &QPushButton::clicked, this, &TFormRegistruTipariri::ButonAnuleazaClick);
    connect(ButonInchide, &QPushButton::clicked, this, [this] { done(UI::RezultatOk); });
    CentreazaForm(this);
}

TFiltruRegistru TFormRegistruTipariri::Filtru() const
{
    TFiltruRegistru f;
    // An unticked box leaves that end of the range unset, whatever date it shows.
    if (CheckDe->isChecked())
        f.De = DataDe->date();
    if (CheckPana->isChecked())
        f.Pana = DataPana->date();
    f.Document = ComboDocument->currentData().toString();
    return f;
}

void TFormRegistruTipariri::Reincarca()
{
    // The rows are replaced wholesale, so a pointer Selectata returned into the old list is no
    // longer valid after this.
    m_randuri = CitesteRegistrul(Filtru());
    ListaTipariri->clear();
    QList<QTreeWidgetItem *> randuri;
    for (int i = 0; i < m_randuri.size(); ++i) {
        const TTiparire &t = m_randuri[i];
        auto *r = new TRandTiparire(QStringList{t.DataOra.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), t.NumeElev,
                                                NumeDocument(t.Document), NumePagina(t.Pagina),
                                                QDir::toNativeSeparators(t.Imprimanta), TextModTiparire(t.Mod),
                                                t.Foaie.Goala() ? QString() : t.Foaie.Text(), TextStare(t)});
        r->setData(ColData, Qt::UserRole, t.DataOra);
        // The row's index in m_randuri rides on the student column, so Selectata and TabelExport
        // find the record whatever order the rows are sorted in.
        r->setData(ColElev, Qt::UserRole, i);
        randuri << r;
    }
    ListaTipariri->addTopLevelItems(randuri);
    // Re-applies the user's last sort, since the new rows arrive in the register's order.
    ListaTipariri->sortItems(m_coloana, m_ordine);
    int hartie = 0;
    for (const TTiparire &t : m_randuri)
        hartie += t.Valabila();
    LabelTotal->setText(QStringLiteral("%1 pagini, din care %2 tiparite la imprimanta").arg(m_randuri.size()).arg(hartie));
}

// Header and cells exactly as the tree shows them, in the current sort order.
QList<QStringList> TFormRegistruTipariri::Tabel() const
{
    QList<QStringList> r;
    QStringList antet;
    for (int c = 0; c < ListaTipariri->columnCount(); ++c)
        antet << ListaTipariri->headerItem()->text(c);
    r << antet;
    for (int i = 0; i < ListaTipariri->topLevelItemCount(); ++i) {
        QStringList rand;
        for (int c = 0; c < ListaTipariri->columnCount(); ++c)
            rand << ListaTipariri->topLevelItem(i)->text(c);
        r << rand;
    }
    return r;
}

QString TextStare(const TTiparire &t)
{
    // PDF and proof rows show only their mode. A cancelled printer row shows its reason and the
    // day it was cancelled; any other printer row shows its state name.
    if (t.Mod != TModTiparire::Imprimanta)
        return t.Mod == TModTiparire::Pdf ? QStringLiteral("PDF") : QStringLiteral("Proba");
    if (t.Stare == TStareTiparire::Anulata)
        return QStringLiteral("Anulat: %1 (%2)").arg(t.MotivAnulare, Zi(t.DataAnulare));
    return NumeStareTiparire(t.Stare);
}

const QStringList TFormRegistruTipariri::AntetExport{
    QStringLiteral("Nr. crt."), QStringLiteral("Seria"),  QStringLiteral("Numarul"),    QStringLiteral("Elev"),
    QStringLiteral("CNP"),      QStringLiteral("Document"), QStringLiteral("Pagina"), QStringLiteral("Data"),
    QStringLiteral("Imprimanta"), QStringLiteral("Stare")};

const TTiparire *TFormRegistruTipariri::Selectata() const
{
    const QTreeWidgetItem *r = ListaTipariri->currentItem();
    // A current item that is not selected counts as no selection, and the stored index is checked
    // against m_randuri as well.
    if (!r || !r->isSelected())
        return nullptr;
    const int i = r->data(ColElev, Qt::UserRole).toInt();
    return i >= 0 && i < m_randuri.size() ? &m_randuri[i] : nullptr;
}

QList<QVariantList> TFormRegistruTipariri::TabelExport() const
{
    // The CNP as the student has it now; a deleted student keeps the name printed, without one.
    std::optional<TCampCnp> cnp;
    // When DinProfil raises EEroare, the CNP column stays empty for every row.
    try {
        cnp = TCampCnp::DinProfil();
    } catch (const EEroare &) {
    }
    QList<QVariantList> r;
    for (int i = 0; i < ListaTipariri->topLevelItemCount(); ++i) {
        const TTiparire &t = m_randuri.at(ListaTipariri->topLevelItem(i)->data(ColElev, Qt::UserRole).toInt());
        // A row with a negative IdElev gets no CNP lookup.
        const QString c = cnp && t.IdElev >= 0 ? DM->CitesteValoare(cnp->Formular, cnp->Pagina, cnp->Camp, t.IdElev, -1)
                                               : QString();
        // Nr. crt. numbers the rows as displayed, starting at 1, not by register id.
        r << QVariantList{i + 1,
                          t.Foaie.Serie,
                          t.Foaie.Numar,
                          t.NumeElev,
                          c,
                          NumeDocument(t.Document),
                          NumePagina(t.Pagina),
                          t.DataOra,
                          QDir::toNativeSeparators(t.Imprimanta),
                          TextStare(t)};
    }
    return r;
}

void TFormRegistruTipariri::ButonAnuleazaClick()
{
    const TTiparire *t = Selectata();
    if (!t) {
        UI::Mesaj(QStringLiteral("Va rog selectati o linie!"));
        return;
    }
    // Only a printer row that is still valid can be cancelled. The message names the case: not
    // printed at a printer, already cancelled, or failed.
    if (!t->Valabila()) {
        UI::Mesaj(t->Mod != TModTiparire::Imprimanta
                      ? QStringLiteral("Doar o foaie tiparita la imprimanta se poate anula.")
                      : QStringLiteral("Foaia acestei pagini este deja %1.")
                            .arg(t->Stare == TStareTiparire::Anulata ? QStringLiteral("anulata")
                                                                      : QStringLiteral("trecuta ca netiparita (esuata)")));
        return;
    }
    TAnulareFoaie dlg(*t, this);
    if (UI::Modal(&dlg) != UI::RezultatOk)
        return;
    // Id and reason are copied out first, because Reincarca replaces m_randuri, which t points
    // into, and the lambda captures by reference.
    const int id = t->Id;
    const QString motiv = dlg.EditMotiv->text().trimmed();
    IncearcaSiArata([&] {
        // The list reloads only after the writer succeeds; if the writer raises, IncearcaSiArata
        // shows the error and the list stays as it was.
        TScriitorRegistru().Anuleaza(id, motiv);
        Reincarca();
    });
}

TAnulareFoaie::TAnulareFoaie(const TTiparire &t, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AnulareFoaie"));
    setWindowTitle(QStringLiteral("Anuleaza foaia"));
    const QString foaie = t.Foaie.Goala() ? QStringLiteral("foaia fara numar") : QStringLiteral("foaia ") + t.Foaie.Text();
    auto *text = new QLabel(QStringLiteral("Se anuleaza %1 a elevului %2 (%3, %4, tiparita la %5): paginile de pe ea devin "
                                           "netiparite, iar numarul foii ramane in registru ca anulat.")
                                .arg(foaie, t.NumeElev, NumeDocument(t.Document), NumePagina(t.Pagina),
                                     t.DataOra.toString(QStringLiteral("dd/MM/yyyy hh:mm"))),
                            this);
    text->setWordWrap(true);
    EditMotiv = new QLineEdit(this);
    EditMotiv->setObjectName(QStringLiteral("EditMotiv"));
    EditMotiv->setMaxLength(256);
    auto *eticheta = new QLabel(QStringLiteral("&Motivul anularii:"), this);
    eticheta->setBuddy(EditMotiv);
    QPushButton *ok = nullptr;
    auto *l = new QVBoxLayout(this);
    l->addWidget(text);
    l->addWidget(eticheta);
    l->addWidget(EditMotiv);
    l->addLayout(RandOkRenunt(this, ok));
    connect(ok, &QPushButton::clicked, this, [this] {
        // A blank reason keeps the dialog open with focus on the box; only a reason with text
        // returns RezultatOk.
        if (EditMotiv->text().trimmed().isEmpty()) {
            UI::Mesaj(QStringLiteral("Scrieti motivul anularii foii (de exemplu \"gresit la tiparire\")."));
            EditMotiv->setFocus();
            return;
        }
        done(UI::RezultatOk);
    });
    setMinimumWidth(480);
    CentreazaForm(this);
}

void TFormRegistruTipariri::ButonExportaClick()
{
    const QString fisier = UI::FisierDeSalvat(
        QStringLiteral("Exporta registrul tiparirilor"), FiltruTabel,
        NumeFisierPropus({QStringLiteral("Registrul tiparirilor"), QDate::currentDate().toString(Qt::ISODate)},
                         QStringLiteral("xlsx")));
    // An empty name means the save dialog was cancelled.
    if (fisier.isEmpty())
        return;
    // The saved-file notice appears only when IncearcaSiArata returns true.
    if (IncearcaSiArata([&] { ScrieTabel(fisier, QStringLiteral("Registru tipariri"), AntetExport, TabelExport()); }))
        AnuntaFisierSalvat(QStringLiteral("Registrul tiparirilor"), fisier);
}

void ArataRegistrulTiparirilor(QWidget *parinte)
{
    TFormRegistruTipariri dlg(parinte);
    // The constructor loads no rows. Errors of this first load are not caught here and reach the
    // caller.
    dlg.Reincarca();
    UI::Modal(&dlg);
}
