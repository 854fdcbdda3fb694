#include "UFormRegistruTipariri.h"
#include "UFisierSalvat.h"
#include "UAfisareErori.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"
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
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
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
    resize(900, 520);

    CheckDe = new QCheckBox(QStringLiteral("&De la:"), this);
    CheckDe->setObjectName(QStringLiteral("CheckDe"));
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
                                    QStringLiteral("Mod")});
    // The whole date and time, seconds included, whatever the font.
    ListaTipariri->header()->resizeSection(
        ColData, ListaTipariri->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 24);
    ListaTipariri->header()->resizeSection(ColElev, 240);
    ListaTipariri->header()->resizeSection(ColDocument, 220);
    ListaTipariri->header()->resizeSection(ColPagina, 60);
    ListaTipariri->header()->resizeSection(ColImprimanta, 160);
    // A click on a header sorts by that column, first ascending; a second click turns it round.
    ListaTipariri->header()->setSectionsClickable(true);
    ListaTipariri->header()->setSortIndicatorShown(true);
    ListaTipariri->header()->setSortIndicator(ColData, Qt::DescendingOrder);
    connect(ListaTipariri->header(), &QHeaderView::sectionClicked, this, [this](int c) {
        m_ordine = c == m_coloana && m_ordine == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        m_coloana = c;
        ListaTipariri->header()->setSortIndicator(c, m_ordine);
        ListaTipariri->sortItems(c, m_ordine);
    });
    LabelTotal = new QLabel(this);
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    ButonExporta = ButonComanda(QStringLiteral("ButonExporta"), QStringLiteral("&Exporta..."), this);
    ButonExporta->setToolTip(QStringLiteral("Scrie randurile afisate intr-un registru Excel (.xlsx) sau un fisier .csv."));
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
    jos->addWidget(ButonExporta);
    jos->addWidget(ButonInchide);
    auto *l = new QVBoxLayout(this);
    l->addLayout(filtre);
    l->addWidget(ListaTipariri, 1);
    l->addLayout(jos);

    const auto reincarca = [this] { IncearcaSiArata([this] { Reincarca(); }); };
    connect(CheckDe, &QCheckBox::toggled, DataDe, &QWidget::setEnabled);
    connect(CheckPana, &QCheckBox::toggled, DataPana, &QWidget::setEnabled);
    for (QCheckBox *c : {CheckDe, CheckPana})
        connect(c, &QCheckBox::toggled, this, reincarca);
    for (QDateEdit *d : {DataDe, DataPana})
        connect(d, &QDateEdit::dateChanged, this, reincarca);
    connect(ComboDocument, &QComboBox::currentIndexChanged, this, reincarca);
    connect(ButonExporta, &QPushButton::clicked, this, &TFormRegistruTipariri::ButonExportaClick);
    connect(ButonInchide, &QPushButton::clicked, this, [this] { done(UI::RezultatOk); });
    CentreazaForm(this);
}

TFiltruRegistru TFormRegistruTipariri::Filtru() const
{
    TFiltruRegistru f;
    if (CheckDe->isChecked())
        f.De = DataDe->date();
    if (CheckPana->isChecked())
        f.Pana = DataPana->date();
    f.Document = ComboDocument->currentData().toString();
    return f;
}

void TFormRegistruTipariri::Reincarca()
{
    m_randuri = CitesteRegistrul(Filtru());
    ListaTipariri->clear();
    QList<QTreeWidgetItem *> randuri;
    for (const TTiparire &t : m_randuri) {
        auto *r = new TRandTiparire(QStringList{t.DataOra.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), t.NumeElev,
                                                NumeDocument(t.Document), NumePagina(t.Pagina),
                                                QDir::toNativeSeparators(t.Imprimanta), TextModTiparire(t.Mod)});
        r->setData(ColData, Qt::UserRole, t.DataOra);
        randuri << r;
    }
    ListaTipariri->addTopLevelItems(randuri);
    ListaTipariri->sortItems(m_coloana, m_ordine);
    int hartie = 0;
    for (const TTiparire &t : m_randuri)
        hartie += t.Mod == TModTiparire::Imprimanta;
    LabelTotal->setText(QStringLiteral("%1 pagini, din care %2 tiparite la imprimanta").arg(m_randuri.size()).arg(hartie));
}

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

void TFormRegistruTipariri::ButonExportaClick()
{
    const QString fisier = UI::FisierDeSalvat(
        QStringLiteral("Exporta registrul tiparirilor"), FiltruTabel,
        NumeFisierPropus({QStringLiteral("Registrul tiparirilor"), QDate::currentDate().toString(Qt::ISODate)},
                         QStringLiteral("xlsx")));
    if (fisier.isEmpty())
        return;
    QList<QStringList> t = Tabel();
    const QStringList antet = t.takeFirst();
    if (IncearcaSiArata([&] { ScrieTabel(fisier, QStringLiteral("Registru tipariri"), antet, t); }))
        AnuntaFisierSalvat(QStringLiteral("Registrul tiparirilor"), fisier);
}

void ArataRegistrulTiparirilor(QWidget *parinte)
{
    TFormRegistruTipariri dlg(parinte);
    dlg.Reincarca();
    UI::Modal(&dlg);
}
