/*
 * Builds one field page of the import wizard and checks it before the user leaves it. The combo
 * box picks the kind of source, and RzComboBox1Change shows the sub-page holding its inputs: a
 * column edit, a constant text, or the texts for girls and boys. Sursa reads the page into a
 * TSursaCamp and Propune fills the page from one. Valoare hands that snapshot, with the wizard's
 * columns, to TPlanPreluare::Valoare. PaginaOkClick runs through the TPaginaOk and throws EEroare
 * while a needed column is missing.
 */
#include "UKelExcelImportFrame.h"

#include "UColoaneExcel.h"
#include "UDm.h"
#include "UEditCuButon.h"
#include "UEroare.h"
#include "UExcelSelectieColoana.h"
#include "UImportExcelExpert.h"
#include "UPaginaOk.h"
#include "UPreluareElevi.h"
#include "UPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Title labels are bold and maroon; other labels keep the default look.
QLabel *Eticheta(const char *nume, const QString &text, QWidget *parinte, bool titlu = false)
{
    auto *l = new QLabel(text, parinte);
    l->setObjectName(QString::fromLatin1(nume));
    if (titlu) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: maroon"));
    }
    return l;
}

QLineEdit *Edit(const char *nume, QWidget *parinte)
{
    auto *e = new QLineEdit(parinte);
    e->setObjectName(QString::fromLatin1(nume));
    return e;
}
} // namespace

TKelExcelImportFrame::TKelExcelImportFrame(TImportExcelExpert *expert, QWidget *parinte)
    : QFrame(parinte), m_expert(expert)
{
    setObjectName(QStringLiteral("KelExcelImportFrame"));
    Label8 = Eticheta("Label8", QStringLiteral("Va rugam specificati coloana de pe care se va prelua:"), this, true);
    Label3 = Eticheta("Label3", {}, this, true);
    Label6 = Eticheta("Label6", {}, this, true);
    Label1 = Eticheta("Label1", QStringLiteral("Cum generez date pentru aceasta coloana:"), this);
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    // Sursa stores the item index as Fel and Propune sets it back from Fel, so this order must
    // follow the TSursaCamp values and the table in RzComboBox1Change.
    RzComboBox1->addItems({QStringLiteral("Preiau direct dintr-o coloana Excel"),
                           QStringLiteral("Valoare constanta pentru toate diplomele"),
                           QStringLiteral("Valoare derivata din CNP-ul elevului"),
                           QStringLiteral("Preiau prima parte a numelui din coloana Excel"),
                           QStringLiteral("Preiau a doua parte a numelui din coloana Excel")});
    RzCheckBox1 = new QCheckBox(QStringLiteral("NU import date pentru aceasta coloana"), this);
    RzCheckBox1->setObjectName(QStringLiteral("RzCheckBox1"));
    RzCheckBoxRestul = new QCheckBox(QStringLiteral("Nu import restul campurilor acestui formular"), this);
    RzCheckBoxRestul->setObjectName(QStringLiteral("RzCheckBoxRestul"));

    RzPageControl1 = new QStackedWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    // Sub-pages are numbered in the order they are added: 0 column, 1 constant, 2 CNP, 3 the page
    // with no inputs.
    auto pagina = [this](const char *nume) {
        auto *p = new QWidget(RzPageControl1);
        p->setObjectName(QString::fromLatin1(nume));
        RzPageControl1->addWidget(p);
        return p;
    };
    QWidget *p0 = pagina("TabSheet1");
    Label9 = Eticheta("Label9", QStringLiteral("Coloana pentru preluarea acestui camp de date:"), p0);
    RzButtonEdit1 = new TEditCuButon(QStringLiteral("RzButtonEdit1"), p0);
    LabelAntet = Eticheta("LabelAntet", {}, p0);
    LabelMapare = Eticheta("LabelMapare", {}, p0);
    LabelMapare->setWordWrap(true);
    LabelMapare->setStyleSheet(QStringLiteral("color: maroon"));
    // Hidden until filled. RzButtonEdit1ButtonClick hides it again once a column is picked.
    LabelMapare->hide();
    auto *l0 = new QVBoxLayout(p0);
    l0->addWidget(Label9);
    l0->addWidget(RzButtonEdit1);
    l0->addWidget(LabelAntet);
    l0->addWidget(LabelMapare);
    l0->addStretch();
    QWidget *p1 = pagina("TabSheet2");
    Label2 = Eticheta("Label2", QStringLiteral("Ce scriu in aceasta coloana:"), p1);
    RzEdit1 = Edit("RzEdit1", p1);
    auto *l1 = new QVBoxLayout(p1);
    l1->addWidget(Label2);
    l1->addWidget(RzEdit1);
    l1->addStretch();
    QWidget *p2 = pagina("TabSheet3");
    Label4 = Eticheta("Label4", QStringLiteral("Ce scriu pentru fete (prima cifra din CNP=2)"), p2);
    RzEdit2 = Edit("RzEdit2", p2);
    Label5 = Eticheta("Label5", QStringLiteral("Ce scriu pentru baieti (prima cifra din CNP=1)"), p2);
    RzEdit3 = Edit("RzEdit3", p2);
    auto *l2 = new QVBoxLayout(p2);
    l2->addWidget(Label4);
    l2->addWidget(RzEdit2);
    l2->addWidget(Label5);
    l2->addWidget(RzEdit3);
    l2->addStretch();
    pagina("TabSheet4");

    PaginaOk = new TPaginaOk(this);
    PaginaOk->OnClick = [this] { PaginaOkClick(); };

    auto *l = new QVBoxLayout(this);
    l->addWidget(Label8);
    l->addWidget(Label3);
    l->addWidget(Label6);
    l->addSpacing(8);
    l->addWidget(Label1);
    l->addWidget(RzComboBox1);
    l->addWidget(RzCheckBox1);
    l->addWidget(RzPageControl1, 1);
    l->addWidget(RzCheckBoxRestul);

    connect(RzComboBox1, &QComboBox::currentIndexChanged, this, &TKelExcelImportFrame::RzComboBox1Change);
    connect(RzCheckBox1, &QCheckBox::clicked, this, &TKelExcelImportFrame::RzCheckBox1Click);
    // This field goes with the rest: the box says so where the user can see it.
    connect(RzCheckBoxRestul, &QCheckBox::clicked, this, [this](bool bifat) {
        // Unticking also unticks this page's "NU import", even when that box was ticked before.
        SeteazaNuImport(bifat);
        Q_EMIT RestulSchimbat();
    });
    connect(RzButtonEdit1, &TEditCuButon::ButtonClick, this, &TKelExcelImportFrame::RzButtonEdit1ButtonClick);
}

void TKelExcelImportFrame::Initializeaza(const QString &codComplet, const QString &eticheta)
{
    CodComplet = codComplet;
    QString pagina, camp;
    // Only the document code is kept; the page and field parts are dropped.
    TDM::DescompuneCod(CodComplet, CodFormular, pagina, camp);
    Label3->setText(TDM::SeparaCuvinte(CodComplet));
    Label6->setText(eticheta);
    // A fresh combo is already at 0, and setCurrentIndex emits no change then, so the sub-page is
    // reset directly too.
    RzComboBox1->setCurrentIndex(0);
    RzPageControl1->setCurrentIndex(0);
}

void TKelExcelImportFrame::RzComboBox1Change()
{
    // Items 0, 3 and 4 all read a column, so they share sub-page 0. Item 1 shows the constant and
    // item 2 shows the girls/boys texts.
    static const int pagini[] = {0, 1, 2, 0, 0};
    const int i = RzComboBox1->currentIndex();
    // With no item selected (-1), the sub-page stays as it is.
    if (i >= 0 && i < 5)
        RzPageControl1->setCurrentIndex(pagini[i]);
}

void TKelExcelImportFrame::RzCheckBox1Click()
{
    // SeteazaNuImport passes through here as well, so a caller that marks the box as ticked by the
    // wizard must set BifatDeExpert after that call.
    BifatDeExpert = false;
    const bool bifat = RzCheckBox1->isChecked();
    // Ticking hides the inputs and locks the source choice. Their values are kept and show again
    // on unticking.
    RzPageControl1->setVisible(!bifat);
    RzComboBox1->setEnabled(!bifat);
}

bool TKelExcelImportFrame::NuImport() const { return RzCheckBox1->isChecked(); }

void TKelExcelImportFrame::SeteazaNuImport(bool bifat)
{
    RzCheckBox1->setChecked(bifat);
    RzCheckBox1Click();
}

void TKelExcelImportFrame::RzButtonEdit1ButtonClick()
{
    if (m_expert && m_expert->AlegeColoana(RzButtonEdit1)) {
        LabelMapare->hide();
        ActualizeazaAntet();
    }
}

void TKelExcelImportFrame::ActualizeazaAntet()
{
    LabelAntet->setText(m_expert ? m_expert->DescriereColoana(RzButtonEdit1->text()) : QString());
}

void TKelExcelImportFrame::PaginaOkClick()
{
    const int i = RzComboBox1->currentIndex();
    // Only the three column-based sources need a column. A constant, a CNP-derived value or a
    // field not imported lets the page go without checks.
    if (NuImport() || (i != TSursaCamp::Coloana && i != TSursaCamp::PrimaParte && i != TSursaCamp::ADouaParte))
        return;
    if (RzButtonEdit1->text().isEmpty())
        throw EEroare(QStringLiteral("Va rog selectati coloana din care voi prelua datele"));
    // A column remembered from another workbook may not be in this one.
    if (m_expert)
        m_expert->VerificaColoana(RzButtonEdit1->text());
}

void TKelExcelImportFrame::Propune(const TSursaCamp &sursa, bool restul)
{
    // An out-of-range Fel is clamped, so 7 becomes 4. When the index changes, the sub-page
    // switches through RzComboBox1Change.
    RzComboBox1->setCurrentIndex(std::clamp(sursa.Fel, 0, RzComboBox1->count() - 1));
    RzButtonEdit1->setText(sursa.Litere);
    RzEdit1->setText(sursa.TextConstant);
    RzEdit2->setText(sursa.Fete);
    RzEdit3->setText(sursa.Baieti);
    RzCheckBoxRestul->setChecked(restul);
    // Ticking "rest" forces "NU import" on this page as a click would, which also clears
    // BifatDeExpert.
    SeteazaNuImport(sursa.NuImport || restul);
}

TSursaCamp TKelExcelImportFrame::Sursa() const
{
    TSursaCamp s;
    s.CodComplet = CodComplet;
    s.Eticheta = Label6->text();
    s.Fel = RzComboBox1->currentIndex();
    s.Litere = RzButtonEdit1->text();
    s.TextConstant = RzEdit1->text();
    s.Fete = RzEdit2->text();
    s.Baieti = RzEdit3->text();
    s.NuImport = NuImport();
    return s;
}

QString TKelExcelImportFrame::Valoare(int Linie, const QString &CNP) const
{
    // Each call takes a new snapshot of the page, so the value reflects every edit made so far.
    // Without a wizard, the result is empty.
    return m_expert ? TPlanPreluare::Valoare(Sursa(), m_expert->ColoaneExcel, Linie, CNP) : QString();
}
