/*
 * Runs a wizard that imports students from a spreadsheet into the database. The pages go 0
 * (intro), 4 (forms to fill), 1 (file and sheet), 2 (CNP column), then one page per editable field
 * of the ticked forms from index 5, then the linked-table pages, and finally 3, the check and
 * import. Reading a sheet fills ColoaneExcel, which the column picker, the field pages and
 * TPreluareElevi all use. The choices are remembered through TMapareMemorata and proposed next
 * time. A recognised export jumps straight to the check, and an import can be stopped between
 * rows, with an offer to restore the backup made before it.
 */
#include "UImportExcelExpert.h"

#include "UAfisareErori.h"
#include "UInregistrariLegate.h"
#include "UMapareMemorata.h"
#include "UPaginaLegatura.h"
#include "UButonComanda.h"
#include "UCopiiDeSiguranta.h"
#include "UCentreazaForm.h"
#include "UDeschideRegistru.h"
#include "UDm.h"
#include "UEditorGenericComplex.h"
#include "URecunoastereExport.h"
#include "UEditCuButon.h"
#include "UEroare.h"
#include "UExcelSelectieColoana.h"
#include "UKelExcelImportFrame.h"
#include "UPaginaOk.h"
#include "UPreluareElevi.h"
#include "UPrompter.h"
#include "UScriereTabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QString TitluExpert = QStringLiteral("Formular pentru preluarea datelor dintr-o foaie de calcul Excel");

QLabel *Titlu(const QString &text, QWidget *parinte)
{
    auto *l = new QLabel(text, parinte);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: maroon"));
    l->setWordWrap(true);
    return l;
}

QLabel *Text(const QString &text, QWidget *parinte)
{
    auto *l = new QLabel(text, parinte);
    l->setWordWrap(true);
    return l;
}

// The reader's message says what is wrong, this one which file it is about.
[[noreturn]] void EroareFisier(const QString &cale, const EEroare &e)
{
    // When the reader's message already names the file, it is thrown unchanged so the path is not
    // given twice.
    if (e.Mesaj().contains(cale) || e.Mesaj().contains(QFileInfo(cale).fileName()))
        throw e;
    throw EEroare(QStringLiteral("Nu pot prelua date din fisierul \"%1\":\n%2").arg(cale, e.Mesaj()));
}

// "2 min 30 s", "45 s": how long the rest of an import should take.
QString Durata(qint64 ms)
{
    // Rounds up to whole seconds: 1 ms shows as 1 s, and 150,001 ms becomes 151 s, that is "2 min
    // 31 s".
    const qint64 s = (ms + 999) / 1000;
    return s >= 60 ? QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60) : QStringLiteral("%1 s").arg(s);
}

// The check page's lines as table rows: the sheet row, whether it is written, what was found.
QList<QStringList> RanduriLista(const QList<TProblemaPreluare> &probleme, bool doarErori)
{
    QList<QStringList> randuri;
    for (const TProblemaPreluare &p : probleme)
        if (!doarErori || p.Sarit)
            randuri << QStringList{QString::number(p.Rand), p.Sarit ? QStringLiteral("nu") : QStringLiteral("da"), p.Text};
    return randuri;
}

const QStringList AntetLista{QStringLiteral("Randul"), QStringLiteral("Preluat"), QStringLiteral("Ce am gasit")};

// Restores the cursor also when the reading fails.
struct TCursorAsteptare
{
    TCursorAsteptare() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorAsteptare() { QApplication::restoreOverrideCursor(); }
};
} // namespace

TImportExcelExpert::TImportExcelExpert(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ImportExcelExpert"));
    setWindowTitle(QStringLiteral("Import de date din Excel"));
    // Without the close-button hint the title bar has no close button; Escape still reaches
    // reject.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(665, 453);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    setFont(f);

    auto *antet = new QWidget(this);
    antet->setObjectName(QStringLiteral("Panel1"));
    antet->setAutoFillBackground(true);
    QPalette pa = antet->palette();
    pa.setColor(QPalette::Window, Qt::white);
    antet->setPalette(pa);
    auto *icon = new QLabel(antet);
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    auto *titluAntet = new QLabel(TitluExpert, antet);
    titluAntet->setObjectName(QStringLiteral("Label1"));
    QFont fa = titluAntet->font();
    fa.setBold(true);
    titluAntet->setFont(fa);
    titluAntet->setStyleSheet(QStringLiteral("color: navy"));
    auto *la = new QHBoxLayout(antet);
    la->addWidget(icon);
    la->addWidget(titluAntet, 1);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Pages are added in order, so indices 0 to 4 are the fixed pages that Inainte and
    // RzBitBtn1Click switch on.
    auto pagina = [this](const char *nume) {
        auto *p = new QWidget(PageControl1);
        p->setObjectName(QString::fromLatin1(nume));
        PageControl1->addWidget(p);
        return p;
    };

    TabSheet1 = pagina("TabSheet1");
    auto *l1 = new QVBoxLayout(TabSheet1);
    l1->addWidget(Titlu(TitluExpert, TabSheet1));
    l1->addWidget(Text(QStringLiteral(
        "Acesta este un formular (sau expert) pentru preluarea datelor dintr-o foaie de calcul Excel. Preluarea "
        "datelor este un proces care necesita un minim de cunostinte de specialitate si se poate face cu "
        "inlocuirea datelor existente sau in completare."), TabSheet1));
    l1->addWidget(Text(QStringLiteral(
        "Pentru inceput va rugam apasati butonul \"Inainte\" pentru a trece la pagina pentru selectia fisierului "
        "XLS din care se face importul si pentru selectia foii de calcul din respectivul fisier."), TabSheet1));
    l1->addStretch();

    TabSheet2 = pagina("TabSheet2");
    RzEdit1 = new QLineEdit(TabSheet2);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    RzEdit1->setReadOnly(true);
    RzBitBtn4 = ButonComanda(QStringLiteral("RzBitBtn4"), QStringLiteral("Cauta ..."), TabSheet2);
    RzComboBox1 = new QComboBox(TabSheet2);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->setEnabled(false);
    auto *l2 = new QVBoxLayout(TabSheet2);
    l2->addWidget(Titlu(QStringLiteral("Va rugam specificati numele fisierului din care se va face preluarea:"),
                        TabSheet2));
    l2->addWidget(Text(QStringLiteral("Numele fisierului:"), TabSheet2));
    auto *rand = new QHBoxLayout;
    rand->addWidget(RzEdit1, 1);
    rand->addWidget(RzBitBtn4);
    l2->addLayout(rand);
    l2->addWidget(Text(QStringLiteral("Numele foii de calcul de pe care se va face preluarea:"), TabSheet2));
    l2->addWidget(RzComboBox1);
    l2->addStretch();

    TabSheet3 = pagina("TabSheet3");
    RzButtonEdit1 = new TEditCuButon(QStringLiteral("RzButtonEdit1"), TabSheet3);
    LabelAntetCnp = Text({}, TabSheet3);
    LabelAntetCnp->setObjectName(QStringLiteral("LabelAntetCnp"));
    PaginaOk = new TPaginaOk(TabSheet3);
    PaginaOk->OnClick = [this] { PaginaOkClick(); };
    auto *l3 = new QVBoxLayout(TabSheet3);
    l3->addWidget(Titlu(QStringLiteral("Va rugam specificati coloana de pe care se va prelua CNP-ul"), TabSheet3));
    l3->addWidget(Text(QStringLiteral("Coloana pentru selectia CNP:"), TabSheet3));
    l3->addWidget(RzButtonEdit1);
    l3->addWidget(LabelAntetCnp);
    l3->addStretch();

    // The check: what will be written, what will not and why, before anything is.
    TabSheet4 = pagina("TabSheet4");
    LabelRezumat = Text({}, TabSheet4);
    LabelRezumat->setObjectName(QStringLiteral("LabelRezumat"));
    ListaProbleme = new QListWidget(TabSheet4);
    ListaProbleme->setObjectName(QStringLiteral("ListaProbleme"));
    ListaProbleme->setWordWrap(true);
    CheckDoarErori = new QCheckBox(QStringLiteral("Arata numai randurile care nu vor fi preluate"), TabSheet4);
    CheckDoarErori->setObjectName(QStringLiteral("CheckDoarErori"));
    ButonSalveazaLista = ButonComanda(QStringLiteral("ButonSalveazaLista"), QStringLiteral("Salveaza lista ..."), TabSheet4);
    ButonCopiazaLista = ButonComanda(QStringLiteral("ButonCopiazaLista"), QStringLiteral("Copiaza lista"), TabSheet4);
    RzCheckBoxCompletare = new QCheckBox(QStringLiteral("Nu sterg valorile existente cu celule goale"), TabSheet4);
    RzCheckBoxCompletare->setObjectName(QStringLiteral("RzCheckBoxCompletare"));
    // Ticked by default: empty cells leave existing values alone unless the user clears this box.
    RzCheckBoxCompletare->setChecked(true);
    ProgressBar1 = new QProgressBar(TabSheet4);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFormat(QStringLiteral("%v din %m"));
    ProgressBar1->hide();
    LabelProgres = Text({}, TabSheet4);
    LabelProgres->setObjectName(QStringLiteral("LabelProgres"));
    auto *l4 = new QVBoxLayout(TabSheet4);
    l4->addWidget(Titlu(QStringLiteral("Toate datele necesare au fost identificate"), TabSheet4));
    l4->addWidget(LabelRezumat);
    l4->addWidget(ListaProbleme, 1);
    auto *randLista = new QHBoxLayout;
    randLista->addWidget(CheckDoarErori, 1);
    randLista->addWidget(ButonSalveazaLista);
    randLista->addWidget(ButonCopiazaLista);
    l4->addLayout(randLista);
    l4->addWidget(RzCheckBoxCompletare);
    l4->addWidget(LabelProgres);
    l4->addWidget(ProgressBar1);

    TabSheet5 = pagina("TabSheet5");
    RzCheckList1 = new QListWidget(TabSheet5);
    RzCheckList1->setObjectName(QStringLiteral("RzCheckList1"));
    auto *l5 = new QVBoxLayout(TabSheet5);
    l5->addWidget(Titlu(QStringLiteral("Bifati formularele (diplomele) pentru care preluati date"), TabSheet5));
    l5->addWidget(Text(QStringLiteral(
        "Acest program este capabil sa tipareasca mai multe formate de diplome. Va rugam bifati in lista de mai jos "
        "numai diplomele pentru care doriti sa preluati efectiv date!"), TabSheet5));
    l5->addWidget(RzCheckList1, 1);

    auto *jos = new QWidget(this);
    jos->setObjectName(QStringLiteral("Panel2"));
    RzBitBtn1 = ButonComanda(QStringLiteral("RzBitBtn1"), QStringLiteral("Inapoi"), jos);
    RzBitBtn1->setEnabled(false);
    RzBitBtn2 = ButonComanda(QStringLiteral("RzBitBtn2"), QStringLiteral("Inainte"), jos);
    RzBitBtn3 = ButonComanda(QStringLiteral("RzBitBtn3"), QStringLiteral("Renunt"), jos);
    auto *lj = new QHBoxLayout(jos);
    lj->addStretch();
    lj->addWidget(RzBitBtn1);
    lj->addWidget(RzBitBtn2);
    lj->addSpacing(12);
    lj->addWidget(RzBitBtn3);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(antet);
    l->addWidget(PageControl1, 1);
    l->addWidget(jos);

    connect(RzBitBtn1, &QPushButton::clicked, this, &TImportExcelExpert::RzBitBtn1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TImportExcelExpert::RzBitBtn2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TImportExcelExpert::RzBitBtn3Click);
    connect(RzBitBtn4, &QPushButton::clicked, this, &TImportExcelExpert::RzBitBtn4Click);
    connect(RzButtonEdit1, &TEditCuButon::ButtonClick, this, &TImportExcelExpert::RzButtonEdit1ButtonClick);
    connect(CheckDoarErori, &QCheckBox::toggled, this, &TImportExcelExpert::ArataProbleme);
    connect(ButonSalveazaLista, &QPushButton::clicked, this, &TImportExcelExpert::SalveazaLista);
    connect(ButonCopiazaLista, &QPushButton::clicked, this, &TImportExcelExpert::CopiazaLista);
    // The summary's last sentence depends on this box, so it is rebuilt whenever a plan exists.
    connect(RzCheckBoxCompletare, &QCheckBox::toggled, this, [this] {
        if (Preluare)
            LabelRezumat->setText(Rezumat());
    });

    FormCreate();
}

TImportExcelExpert::~TImportExcelExpert() = default;

QString TImportExcelExpert::Rezumat() const
{
    // Called only while Preluare is set; every number comes from the plan computed before anything
    // is written.
    const TPlanPreluare &p = Preluare->Plan();
    QString t = QStringLiteral("Randuri de date citite din foaie (sub capul de tabel): %1. Vor fi creati %2 elevi noi si "
                               "actualizati %3 elevi existenti; %4 randuri nu vor fi preluate.")
                    .arg(p.Randuri.size())
                    .arg(p.ElevNoi)
                    .arg(p.ElevActualizati)
                    .arg(p.RanduriSarite);
    if (m_exportRecunoscut)
        t += QStringLiteral(" Fisierul este o lista exportata de acest program: fiecare coloana a fost potrivita cu "
                            "campul ei (le puteti vedea si schimba cu \"Inapoi\").");
    if (!p.InregistrariNoi.isEmpty())
        t += QStringLiteral(" Vor fi create: %1.").arg(p.InregistrariNoi.join(QStringLiteral(", ")));
    if (p.RanduriAscunse > 0)
        t += QStringLiteral(" %1 randuri sunt ascunse in foaia de calcul; ele vor fi preluate ca celelalte.")
                 .arg(p.RanduriAscunse);
    t += p.Probleme.isEmpty() ? QStringLiteral(" Nu am gasit nimic de semnalat.")
                              : QStringLiteral(" Verificati lista de mai jos; puteti reveni cu \"Inapoi\" pentru a "
                                               "schimba alegerile, sau continua cu \"Inainte\".");
    t += RzCheckBoxCompletare->isChecked()
             ? QStringLiteral(" Celulele goale nu sterg valorile deja scrise ale elevilor existenti.")
             : QStringLiteral(" Atentie: celulele goale vor sterge valorile deja scrise ale elevilor existenti.");
    return t;
}

void TImportExcelExpert::ArataProbleme()
{
    ListaProbleme->clear();
    if (!Preluare)
        return;
    const bool doarErori = CheckDoarErori->isChecked();
    for (const TProblemaPreluare &p : Preluare->Plan().Probleme) {
        // With the box ticked only skipped rows are listed; skipped rows are shown in dark red
        // either way.
        if (doarErori && !p.Sarit)
            continue;
        auto *linie = new QListWidgetItem(p.Text, ListaProbleme);
        if (p.Sarit)
            linie->setForeground(QColor(Qt::darkRed));
    }
}

void TImportExcelExpert::SalveazaLista()
{
    if (!Preluare)
        return;
    // The suggested name is the spreadsheet's base name plus a suffix, for example "elevi.xlsx"
    // gives "elevi - verificare.csv".
    const QString fisier = UI::FisierDeSalvat(QStringLiteral("Salveaza lista"), FiltruTabel,
                                              QFileInfo(RzEdit1->text()).completeBaseName()
                                                  + QStringLiteral(" - verificare.csv"));
    if (fisier.isEmpty())
        return;
    IncearcaSiArata([&] {
        ScrieTabel(fisier, QStringLiteral("Verificare"), AntetLista,
                   RanduriLista(Preluare->Plan().Probleme, CheckDoarErori->isChecked()));
    });
}

void TImportExcelExpert::CopiazaLista()
{
    if (!Preluare)
        return;
    // Tab-separated lines, header first, so the list pastes into a spreadsheet as columns.
    QString text = AntetLista.join(QLatin1Char('\t'));
    for (const QStringList &r : RanduriLista(Preluare->Plan().Probleme, CheckDoarErori->isChecked()))
        text += QLatin1Char('\n') + r.join(QLatin1Char('\t'));
    QGuiApplication::clipboard()->setText(text);
}

QString TImportExcelExpert::EtichetaFaraParanteze(const QString &eticheta)
{
    QString rez;
    // Depth starts at 1 and each opening bracket raises it, so only characters outside any [] or
    // {} are kept. For example, "Nume [scurt]" gives "Nume ", and the brackets themselves are
    // dropped.
    int adancime = 1;
    for (const QChar c : eticheta) {
        if (c == u'[' || c == u'{')
            ++adancime;
        else if (c == u']' || c == u'}')
            --adancime;
        else if (adancime == 1)
            rez += c;
    }
    return rez;
}

void TImportExcelExpert::FormCreate()
{
    CentreazaForm(this);
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q1;
    // Only profile fields tied to students, in their display order, so the field pages follow that
    // order.
    q.SQL(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA WHERE (ASOCIAT_CU = 'ELEVI') ORDER BY ORDINE"));
    for (q.Open(); !q.Eof(); q.Next()) {
        // The CNP has its own page at index 2, so its field gets no field page.
        if (q.Text(QStringLiteral("TIP_DE_DATE")) == QLatin1String("CNP"))
            continue;
        // The fields the user types, as the student window has them: a twin that always
        // inherits has nothing of its own to take.
        if (!TEditorGenericComplex::AreEditor(q.Text(QStringLiteral("SIMILAR_CU")),
                                              q.Text(QStringLiteral("ONOREZ_SIMILAR"))))
            continue;
        const QString eticheta = EtichetaFaraParanteze(q.Text(QStringLiteral("ETICHETA_EDITOR")));
        const QString formular = q.Text(QStringLiteral("COD_FORMULAR")).trimmed();
        // The code given to the frame joins the form, page and field codes with dots: form F, page
        // P and field C give "F.P.C".
        const QString cod = formular + QLatin1Char('.') + q.Text(QStringLiteral("COD_PAGINA")).trimmed()
                            + QLatin1Char('.') + q.Text(QStringLiteral("COD_CAMP")).trimmed();
        auto *tab = new QWidget(PageControl1);
        tab->setObjectName(QStringLiteral("TabSheetCamp%1").arg(PaginiCampuri.size() + 1));
        tab->setWindowTitle(eticheta);
        auto *frame = new TKelExcelImportFrame(this, tab);
        auto *lt = new QVBoxLayout(tab);
        lt->setContentsMargins(0, 0, 0, 0);
        lt->addWidget(frame);
        frame->Initializeaza(cod, eticheta);
        PageControl1->addWidget(tab);
        PaginiCampuri << frame;
        // A field page changing its choice re-enables Back only when the current page is past
        // index 2.
        connect(frame, &TKelExcelImportFrame::RestulSchimbat, this, [this] {
            RzBitBtn1->setEnabled(PageControl1->currentIndex() > 2);
        });
        // Each form code appears once, in the order first met, so checklist row i matches
        // CoduriFormulare[i], which Inainte, Propune and AplicaExport rely on.
        if (!CoduriFormulare.contains(formular)) {
            CoduriFormulare << formular;
            auto *linie = new QListWidgetItem(TDM::SeparaCuvinte(formular), RzCheckList1);
            linie->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            linie->setCheckState(Qt::Unchecked);
        }
    }
    q.Close();
    // Link pages come after all field pages, so a page's index minus 5 minus the number of field
    // pages picks its TPaginaLegatura.
    for (const QString &tabel : TInregistrariLegate::Tabele()) {
        auto *tab = new QWidget(PageControl1);
        tab->setObjectName(QStringLiteral("TabSheetLegatura") + tabel);
        auto *pagina = new TPaginaLegatura(this, TInregistrariLegate(tabel), tab);
        auto *lt = new QVBoxLayout(tab);
        lt->setContentsMargins(0, 0, 0, 0);
        lt->addWidget(pagina);
        PageControl1->addWidget(tab);
        PaginiLegaturi << pagina;
    }
    // The remembered mapping is kept whole because VerificaAntete later checks it against the
    // headers of the sheet that is read.
    m_mapare = std::make_unique<TMapareMemorata>(TMapareMemorata::Citeste());
    Propune(*m_mapare);
    PageControl1->setCurrentIndex(0);
}

void TImportExcelExpert::Propune(const TMapareMemorata &m)
{
    // A memory never written proposes nothing and leaves every page at its defaults.
    if (m.Gol)
        return;
    // The CNP letters are only proposed; once a sheet is read, VerificaAntete clears them if the
    // remembered header no longer matches.
    RzButtonEdit1->setText(m.ColoanaCnp);
    for (int i = 0; i < RzCheckList1->count(); ++i)
        RzCheckList1->item(i)->setCheckState(m.Formulare.contains(CoduriFormulare.value(i)) ? Qt::Checked
                                                                                           : Qt::Unchecked);
    for (TKelExcelImportFrame *f : std::as_const(PaginiCampuri))
        if (m.Campuri.contains(f->CodComplet))
            f->Propune(m.Campuri.value(f->CodComplet).Sursa, m.Campuri.value(f->CodComplet).Restul);
    for (TPaginaLegatura *p : std::as_const(PaginiLegaturi))
        if (m.Legaturi.contains(p->Inregistrari().Tabel()))
            p->Propune(m.Legaturi.value(p->Inregistrari().Tabel()));
}

TMapareMemorata TImportExcelExpert::Mapare() const
{
    TMapareMemorata m;
    m.Gol = false;
    m.ColoanaCnp = RzButtonEdit1->text();
    // Each chosen column is stored with its header so a later sheet can be checked against it;
    // with no sheet read, or no such column, the header is empty.
    const auto antet = [this](const QString &litere) {
        const TColoanaExcel *c = litere.isEmpty() ? nullptr : ColoaneExcel.DupaLitere(litere);
        return c ? c->Antet : QString();
    };
    m.AntetCnp = antet(m.ColoanaCnp);
    // The forms saved are those confirmed on the forms page, not the current ticks.
    m.Formulare = FormulareSelectate;
    for (const TKelExcelImportFrame *f : PaginiCampuri) {
        TMapareMemorata::TCamp c{f->Sursa(), f->RzCheckBoxRestul->isChecked(), antet(f->Sursa().Litere)};
        // A tick the wizard put on a page it passed over is not the user's choice.
        if (f->BifatDeExpert)
            c.Sursa.NuImport = false;
        m.Campuri.insert(f->CodComplet, c);
    }
    for (const TPaginaLegatura *p : PaginiLegaturi) {
        TSursaLegatura l = p->Sursa();
        // The school's own columns exist in an exported list only: the next sheet gets its name column.
        if (l.Fel == TSursaLegatura::DinCampuri) {
            l.Fel = l.Litere.isEmpty() ? TSursaLegatura::FaraSelectie : TSursaLegatura::Coloana;
            l.Campuri.clear();
        }
        m.Legaturi.insert(l.Tabel, l);
        if (l.Fel == TSursaLegatura::Coloana)
            m.AnteteLegaturi.insert(l.Tabel, antet(l.Litere));
    }
    return m;
}

bool TImportExcelExpert::AlegeColoana(TEditCuButon *edit)
{
    // The picker exists only once a sheet was read; before that, and on Renunt, the edit keeps its
    // text.
    if (!SelectieColoana || UI::Modal(SelectieColoana) != UI::RezultatOk)
        return false;
    edit->setText(SelectieColoana->ColoanaSelectata);
    return true;
}

QString TImportExcelExpert::DescriereColoana(const QString &litere) const
{
    if (litere.isEmpty() || ColoaneExcel.Count() == 0)
        return {};
    const TColoanaExcel *c = ColoaneExcel.DupaLitere(litere);
    // Letters the read sheet lacks are described here, not thrown, unlike in VerificaColoana.
    if (!c)
        return QStringLiteral("Foaia citita nu are coloana %1.").arg(litere);
    return c->Antet.isEmpty() ? QStringLiteral("Coloana %1 nu are cap de tabel.").arg(litere)
                              : QStringLiteral("Capul de tabel al coloanei %1: %2").arg(litere, c->Antet);
}

void TImportExcelExpert::VerificaColoana(const QString &litere) const
{
    // Before any sheet is read there is nothing to check against, so any letters pass.
    if (ColoaneExcel.Count() > 0 && !ColoaneExcel.DupaLitere(litere))
        throw EEroare(QStringLiteral("Foaia de calcul citita nu are coloana %1 (are coloanele A pana la %2). Va rugam "
                                     "alegeti alta coloana.")
                          .arg(litere, ColoaneExcel.Item(ColoaneExcel.Count() - 1).Litere));
}

TKelExcelImportFrame *TImportExcelExpert::PaginaCamp(int index) const
{
    // Field pages start at index 5; lower indices, and indices past the field pages, give nullptr.
    return index >= 5 ? PaginiCampuri.value(index - 5) : nullptr;
}

bool TImportExcelExpert::PaginaAfisata(int index) const
{
    // Pages after the field pages belong to linked tables and are always shown.
    if (index >= 5 + PaginiCampuri.size())
        return index < PageControl1->count(); // a linked table's page
    const TKelExcelImportFrame *f = PaginaCamp(index);
    if (!f || !FormulareSelectate.contains(f->CodFormular))
        return false;
    // A field page is passed over when an earlier page of the same form has RzCheckBoxRestul
    // ticked. For example, if it is ticked on page 6 of form F, the later pages of F are not
    // shown.
    for (int i = 5; i < index; ++i)
        if (PaginaCamp(i)->CodFormular == f->CodFormular && PaginaCamp(i)->RzCheckBoxRestul->isChecked())
            return false;
    return true;
}

void TImportExcelExpert::RzBitBtn2Click()
{
    // Importa runs event processing between rows, so a click can arrive mid-import; here it is
    // ignored.
    if (m_importInCurs)
        return;
    if (!VerificaPagina(PageControl1->currentWidget()))
        return;
    Inainte();
    // Back is enabled only on pages with an index above 2: the forms page, the check, and the
    // field and link pages.
    RzBitBtn1->setEnabled(PageControl1->currentIndex() > 2);
}

void TImportExcelExpert::Inainte()
{
    const int index = PageControl1->currentIndex();
    switch (index) {
    case 0:
        // The intro leads to the forms checklist at index 4, not to page 1.
        PageControl1->setCurrentIndex(4);
        break;
    case 4: {
        QStringList bifate;
        for (int i = 0; i < RzCheckList1->count(); ++i)
            if (RzCheckList1->item(i)->checkState() == Qt::Checked)
                bifate << CoduriFormulare.value(i);
        if (bifate.isEmpty()) {
            UI::Mesaj(QStringLiteral("Va rugam bifati cel putin un formular"));
            return;
        }
        // Sorted, as AplicaExport also sorts its list, so FormulareSelectate keeps one order
        // whichever way it was filled.
        bifate.sort();
        FormulareSelectate = bifate;
        PageControl1->setCurrentIndex(1);
        break;
    }
    case 1:
        // With no open workbook, or no sheet chosen (index -1 when the workbook has several
        // sheets), the page cannot be left.
        if (!Workbook || RzComboBox1->currentIndex() < 0) {
            UI::Mesaj(QStringLiteral("Va rugam deschideti un fisier XLS si alegeti foaia de calcul de pe care se va "
                                     "face importul"));
            return;
        }
        // When the sheet cannot be read, the wizard stays on the file page.
        if (!IncearcaSiArata([this] { CitesteFoaia(); }))
            return;
        // A list this program exported needs no choice: straight to the check, the pages
        // filled in for a look or a change with "Inapoi".
        if (const TExportRecunoscut e = RecunoasteExport(ColoaneExcel); e.Gasit) {
            AplicaExport(e);
            // The field pages are not visited; Back from the check still returns to the last of
            // them that is shown.
            MergiLaVerificare();
            return;
        }
        // Cleared so the summary stops speaking of a recognised export after another file is read.
        m_exportRecunoscut = false;
        PageControl1->setCurrentIndex(2);
        break;
    case 2:
        // Exactly five pages means there is no field or link page, so the CNP page leads straight
        // to the check.
        if (PageControl1->count() > 5)
            IntraInPagina(5);
        else
            MergiLaVerificare();
        break;
    case 3:
        // The import starts only from the check page; an error thrown during it is reported by
        // IncearcaSiArata.
        IncearcaSiArata([this] { Importa(); });
        break;
    default:
        // On the last page Next goes to the check; otherwise IntraInPagina moves on and may pass
        // over pages that are not shown.
        if (index == PageControl1->count() - 1)
            MergiLaVerificare();
        else
            IntraInPagina(index + 1);
        break;
    }
}

void TImportExcelExpert::AplicaExport(const TExportRecunoscut &e)
{
    m_exportRecunoscut = true;
    RzButtonEdit1->setText(e.LitereCnp);
    LabelAntetCnp->setText(DescriereColoana(e.LitereCnp));
    QStringList formulare;
    for (int i = 0; i < RzCheckList1->count(); ++i) {
        const bool bifat = e.Formulare.contains(CoduriFormulare.value(i));
        RzCheckList1->item(i)->setCheckState(bifat ? Qt::Checked : Qt::Unchecked);
        if (bifat)
            formulare << CoduriFormulare.value(i);
    }
    formulare.sort();
    FormulareSelectate = formulare;
    for (TKelExcelImportFrame *f : std::as_const(PaginiCampuri)) {
        TSursaCamp s = f->Sursa();
        s.Fel = TSursaCamp::Coloana;
        s.Litere = e.Campuri.value(f->CodComplet);
        // A field the list has no column for is left as it is.
        s.NuImport = s.Litere.isEmpty();
        f->Propune(s, false);
        // Reset so that Mapare keeps NuImport as set here, rather than clearing it as a tick the
        // wizard made.
        f->BifatDeExpert = false;
        f->LabelMapare->hide();
    }
    for (TPaginaLegatura *p : std::as_const(PaginiLegaturi)) {
        for (const TExportRecunoscut::TTabel &t : e.Tabele) {
            if (t.Tabel != p->Inregistrari().Tabel())
                continue;
            TSursaLegatura l;
            l.Tabel = t.Tabel;
            l.Litere = t.LitereDenumire;
            l.Campuri = t.Campuri;
            // A table with its own columns in the export is linked through them; otherwise by its
            // name column; otherwise it is not linked.
            l.Fel = !t.Campuri.isEmpty() ? TSursaLegatura::DinCampuri
                    : !t.LitereDenumire.isEmpty() ? TSursaLegatura::Coloana
                                                  : TSursaLegatura::FaraSelectie;
            p->Propune(l);
        }
    }
}

void TImportExcelExpert::MergiLaVerificare()
{
    IncearcaSiArata([this] {
        TCursorAsteptare cursor;
        QList<TSursaCamp> surse;
        for (const TKelExcelImportFrame *f : std::as_const(PaginiCampuri))
            surse << f->Sursa();
        QList<TSursaLegatura> legaturi;
        for (const TPaginaLegatura *p : std::as_const(PaginiLegaturi))
            legaturi << p->Sursa();
        // The plan is rebuilt from the current choices each time the check page is reached, so a
        // change made after Back gives a fresh plan.
        Preluare = std::make_unique<TPreluareElevi>(ColoaneExcel, RzButtonEdit1->text(), surse, legaturi);
        // The choices are kept as soon as they are whole, also when the user stops here.
        if (!Mapare().Scrie())
            UI::Avertizare(QStringLiteral("Nu pot pastra alegerile facute pentru importul urmator (%1).")
                               .arg(TMapareMemorata::Loc()));
        ArataProbleme();
        LabelRezumat->setText(Rezumat());
        LabelProgres->clear();
        ProgressBar1->hide();
        PageControl1->setCurrentIndex(3);
    });
}

void TImportExcelExpert::IntraInPagina(int index)
{
    PageControl1->setCurrentIndex(index);
    // Link pages are always shown, so entering one only refreshes its header text.
    if (index >= 5 + PaginiCampuri.size()) {
        // The link page's position is its index minus the five fixed pages and the field pages.
        PaginiLegaturi.value(index - 5 - PaginiCampuri.size())->ActualizeazaAntet();
        return;
    }
    TKelExcelImportFrame *f = PaginaCamp(index);
    if (!f)
        return;
    f->ActualizeazaAntet();
    if (PaginaAfisata(index)) {
        // Chosen again after the wizard passed over it: the field is imported after all.
        if (f->BifatDeExpert) {
            // Only a tick the wizard made is undone; a "not imported" that the user chose stays.
            f->SeteazaNuImport(false);
        }
        return;
    }
    // A hidden page is marked not imported, and BifatDeExpert records that the wizard did it, so a
    // later visit undoes it and Mapare does not remember it.
    if (!f->NuImport()) {
        f->SeteazaNuImport(true);
        f->BifatDeExpert = true;
    }
    // Inainte from this index moves to the next page, so a run of hidden pages is passed over by
    // recursion until a shown page or the check is reached.
    Inainte();
}

void TImportExcelExpert::RzBitBtn1Click()
{
    if (m_importInCurs)
        return;
    const int index = PageControl1->currentIndex();
    // Back retraces the pages Next showed, passing over the field pages it passed over.
    const auto ultimaAfisataInainte = [this](int pana) {
        for (int i = pana; i >= 5; --i)
            if (PaginaAfisata(i))
                return i;
        // When no field page was shown before, Back leads to the CNP page.
        return 2;
    };
    switch (index) {
    case 0:
        return;
    case 1:
        PageControl1->setCurrentIndex(4);
        break;
    case 2:
        PageControl1->setCurrentIndex(1);
        break;
    case 3:
        // From the check, Back goes to the last shown field or link page; link pages always count
        // as shown.
        PageControl1->setCurrentIndex(ultimaAfisataInainte(PageControl1->count() - 1));
        break;
    case 4:
        PageControl1->setCurrentIndex(0);
        break;
    default:
        // From a field or link page, Back goes to the nearest earlier page that Next would have
        // shown, or to the CNP page.
        PageControl1->setCurrentIndex(ultimaAfisataInainte(index - 1));
        break;
    }
}

void TImportExcelExpert::RzBitBtn3Click()
{
    if (m_importInCurs) {
        // During an import Renunt only asks Importa to stop; Preluare->Opreste reads m_opreste
        // between rows.
        m_opreste = true;
        return;
    }
    // Once a file was read the user has made choices worth a question.
    if (Workbook && !UI::Confirma(QStringLiteral("Renuntati la preluarea datelor din Excel? Nu se va scrie nimic in "
                                                 "baza de date.")))
        return;
    done(UI::RezultatRenunt);
}

// Escape goes through the same question as Renunt.
void TImportExcelExpert::reject() { RzBitBtn3Click(); }

void TImportExcelExpert::RzBitBtn4Click()
{
    const QString cale = UI::FisierDeDeschis(QStringLiteral("Deschide"), FiltruFoiDeCalcul);
    if (cale.isEmpty())
        return;
    // The old workbook and sheet are dropped first, so a failed open leaves nothing loaded and
    // Next asks for a file.
    Workbook.reset();
    Worksheet.reset();
    RzEdit1->clear();
    RzComboBox1->clear();
    RzComboBox1->setEnabled(false);
    IncearcaSiArata([&] {
        try {
            Workbook = DeschideRegistru(cale);
        } catch (const EEroare &e) {
            EroareFisier(cale, e);
        }
        RzEdit1->setText(cale);
        // Sheet names are listed in workbook order, because the combo's index is passed to Foaie.
        RzComboBox1->addItems(Workbook->NumeFoi());
        // A workbook of one sheet (a .csv always) has nothing to choose.
        RzComboBox1->setCurrentIndex(Workbook->NumeFoi().size() == 1 ? 0 : -1);
        RzComboBox1->setEnabled(true);
    });
}

void TImportExcelExpert::CitesteFoaia()
{
    TCursorAsteptare cursor;
    try {
        // Foaie reads the sheet only when it differs from the last one read.
        Worksheet = Workbook->Foaie(RzComboBox1->currentIndex());
    } catch (const EEroare &e) {
        EroareFisier(RzEdit1->text(), e);
    }
    CitesteColoaneExcel(*Worksheet, ColoaneExcel);
    PastreazaRandurileDeDate(ColoaneExcel);
    // Said here, before the pages of columns: an empty sheet leaves nothing to choose from.
    if (ColoaneExcel.NrRanduri() == 0) {
        // No columns at all means an empty sheet; columns without data rows mean only a header was
        // found.
        const bool goala = ColoaneExcel.Count() == 0;
        ColoaneExcel.Clear();
        // The picker of the sheet read before shows columns that are gone.
        delete SelectieColoana;
        SelectieColoana = nullptr;
        throw EEroare(QStringLiteral("Foaia de calcul \"%1\" din fisierul \"%2\" %3. Alegeti foaia pe care sunt elevii "
                                     "sau alt fisier.")
                          .arg(RzComboBox1->currentText(), QFileInfo(RzEdit1->text()).fileName(),
                               goala ? QStringLiteral("nu contine nimic")
                                     : QStringLiteral("nu are randuri de date (are doar capul de tabel)")));
    }
    // A plan made for the sheet read before no longer fits the new columns.
    Preluare.reset();
    // The picker points to ColoaneExcel and holds a line for each row, so it is rebuilt for every
    // sheet read.
    delete SelectieColoana;
    SelectieColoana = new TExcelSelectieColoana(this);
    SelectieColoana->Incarca(&ColoaneExcel);
    // The CNP letters already typed or proposed are described against the new sheet's headers.
    LabelAntetCnp->setText(DescriereColoana(RzButtonEdit1->text()));
    VerificaAntete();
}

void TImportExcelExpert::VerificaAntete()
{
    if (!m_mapare || m_mapare->Gol)
        return;
    // Only columns still as the memory proposed them: a column the user chose stays his.
    if (RzButtonEdit1->text() == m_mapare->ColoanaCnp) {
        // MotivAntet gives a reason when the remembered header does not match the new sheet's
        // column; the proposal is then cleared and the reason shown.
        const QString motiv = TMapareMemorata::MotivAntet(m_mapare->ColoanaCnp, m_mapare->AntetCnp, ColoaneExcel);
        if (!motiv.isEmpty()) {
            RzButtonEdit1->clear();
            LabelAntetCnp->setText(motiv);
        }
    }
    for (TKelExcelImportFrame *f : std::as_const(PaginiCampuri)) {
        const auto it = m_mapare->Campuri.constFind(f->CodComplet);
        // A page whose letters differ from the memory was changed since it was proposed and is
        // left alone.
        if (it == m_mapare->Campuri.cend() || f->RzButtonEdit1->text() != it->Sursa.Litere)
            continue;
        const QString motiv = TMapareMemorata::MotivAntet(it->Sursa.Litere, it->Antet, ColoaneExcel);
        if (motiv.isEmpty())
            continue;
        f->RzButtonEdit1->clear();
        f->LabelMapare->setText(motiv);
        f->LabelMapare->show();
    }
    for (TPaginaLegatura *p : std::as_const(PaginiLegaturi)) {
        const QString tabel = p->Inregistrari().Tabel();
        const TSursaLegatura l = m_mapare->Legaturi.value(tabel);
        if (l.Fel != TSursaLegatura::Coloana || p->EditColoana->text() != l.Litere
            || !m_mapare->AnteteLegaturi.contains(tabel))
            continue;
        const QString motiv = TMapareMemorata::MotivAntet(l.Litere, m_mapare->AnteteLegaturi.value(tabel), ColoaneExcel,
                                                          QStringLiteral("legatura cu %1 a fost luata").arg(tabel));
        if (motiv.isEmpty())
            continue;
        p->EditColoana->clear();
        p->LabelMapare->setText(motiv);
        p->LabelMapare->show();
    }
}

void TImportExcelExpert::RzButtonEdit1ButtonClick()
{
    if (AlegeColoana(RzButtonEdit1))
        LabelAntetCnp->setText(DescriereColoana(RzButtonEdit1->text()));
}

void TImportExcelExpert::PaginaOkClick()
{
    if (RzButtonEdit1->text().isEmpty())
        throw EEroare(QStringLiteral("Va rugam selectati coloana de pe care se vor prelua date pentru CNP"));
    VerificaColoana(RzButtonEdit1->text());
}

void TImportExcelExpert::Importa()
{
    if (!Preluare)
        return;
    // One second earlier than now, so a backup stamped in the same second as the start still
    // counts as made for this import.
    const QDateTime inainte = QDateTime::currentDateTime().addSecs(-1);
    if (!TCopiiDeSiguranta::InainteDeImport())
        return;

    // The progress bar counts plan rows from 0 up to this total.
    const int total = Preluare->NrRanduri();
    m_importInCurs = true;
    m_opreste = false;
    RzBitBtn1->setEnabled(false);
    RzBitBtn2->setEnabled(false);
    RzCheckBoxCompletare->setEnabled(false);
    // A file dialog would hold the import inside it.
    ButonSalveazaLista->setEnabled(false);
    ProgressBar1->setRange(0, total);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // Its destructor clears m_importInCurs and re-enables the controls on every way out, including
    // when Importa throws.
    struct TSfarsit
    {
        TImportExcelExpert *w;
        ~TSfarsit()
        {
            w->m_importInCurs = false;
            w->RzBitBtn1->setEnabled(true);
            w->RzBitBtn2->setEnabled(true);
            w->RzCheckBoxCompletare->setEnabled(true);
            w->ButonSalveazaLista->setEnabled(true);
        }
    } sfarsit{this};

    QElapsedTimer ceas;
    ceas.start();
    // Starts a full interval back, so the first row already updates the label.
    qint64 ultimaAfisare = -1000;
    // Settings are read at the moment of import, so toggling the box after the check still counts.
    Preluare->PastreazaValori = RzCheckBoxCompletare->isChecked();
    Preluare->Fisier = RzEdit1->text();
    Preluare->Foaie = RzComboBox1->currentText();
    Preluare->LaRand = [&](int gata, int din) {
        ProgressBar1->setValue(gata);
        // The label changes a few times a second, not at every row.
        if (ceas.elapsed() - ultimaAfisare >= 250 || gata == din) {
            ultimaAfisare = ceas.elapsed();
            QString t = QStringLiteral("Se preiau datele: randul %1 din %2").arg(gata).arg(din);
            // The estimate appears after one second and scales the elapsed time by rows left per
            // row done: 10 s for 200 of 1000 rows gives 10 × 800 / 200 = 40 s.
            if (gata > 0 && gata < din && ceas.elapsed() >= 1000)
                t += QStringLiteral(", mai sunt aproximativ %1").arg(Durata(ceas.elapsed() * (din - gata) / gata));
            t += m_opreste ? QStringLiteral(" (se opreste ...)") : QStringLiteral(". \"Renunt\" opreste preluarea.");
            LabelProgres->setText(t);
        }
        // RandImportat is emitted for every row, not throttled like the label.
        Q_EMIT RandImportat(gata, din);
        // Lets "Renunt" through between rows.
        QCoreApplication::processEvents();
    };
    Preluare->Opreste = [this] { return m_opreste; };
    // Runs to the end in this call; only the event processing in LaRand lets the window respond.
    const TRezultatPreluare r = Preluare->Importa();
    LabelProgres->setText(QStringLiteral("Randuri citite: %1, elevi noi: %2, elevi actualizati: %3, randuri sarite: %4")
                              .arg(r.Total)
                              .arg(r.Noi)
                              .arg(r.Actualizati)
                              .arg(r.Sarite.size()));
    if (r.Oprit()) {
        // Only the first listed backup is offered, and only if it was made before import and no
        // earlier than a second before this import began.
        m_copieImport = {};
        const QList<TCopieDeSiguranta> copii = TCopiiDeSiguranta::Disponibile() ? TCopiiDeSiguranta::Lista()
                                                                                 : QList<TCopieDeSiguranta>{};
        if (!copii.isEmpty() && copii.first().Motiv == TMotivCopie::InainteDeImport && copii.first().Data >= inainte)
            m_copieImport = copii.first();
        DupaOprire(r);
        // A stopped import closes the wizard as cancelled, even though the rows before the stop
        // were written.
        done(UI::RezultatRenunt);
        return;
    }
    // A warning when some rows had errors, a plain message otherwise; either way the wizard then
    // closes with Ok.
    if (r.AreErori())
        UI::Avertizare(r.Mesaj());
    else
        UI::Mesaj(r.Mesaj());
    // When there are more skipped rows than the message can show, the user is offered the full
    // list in a file.
    if (r.Sarite.size() > TRezultatPreluare::RanduriInMesaj
        && UI::Confirma(QStringLiteral("Salvati lista celor %1 randuri nepreluate intr-un fisier?").arg(r.Sarite.size())))
        SalveazaSarite(r);
    done(UI::RezultatOk);
}

void TImportExcelExpert::SalveazaSarite(const TRezultatPreluare &r)
{
    const QString fisier = UI::FisierDeSalvat(QStringLiteral("Salveaza lista"), FiltruTabel,
                                              QFileInfo(RzEdit1->text()).completeBaseName()
                                                  + QStringLiteral(" - randuri nepreluate.csv"));
    if (!fisier.isEmpty())
        IncearcaSiArata([&] { ScrieTabel(fisier, QStringLiteral("Nepreluate"), AntetLista, RanduriLista(r.Sarite, true)); });
}

void TImportExcelExpert::DupaOprire(const TRezultatPreluare &r)
{
    QString text = r.Mesaj()
                   + QStringLiteral("\n\nRandurile scrise pana la oprire raman in baza de date (%1 elevi noi, %2 elevi "
                                    "actualizati).")
                         .arg(r.Noi)
                         .arg(r.Actualizati);
    // A restore is offered only when Importa found a backup made for this import.
    if (!m_copieImport.Fisier.isEmpty()) {
        text += QStringLiteral("\n\nDoriti sa reveniti la copia de siguranta facuta inainte de import (%1, ora %2)? "
                               "Baza de date va fi exact ca inainte de import.")
                    .arg(m_copieImport.TextData(), m_copieImport.TextOra());
        // The restore question defaults to no, since it undoes everything written.
        if (UI::ConfirmaImplicitNu(text)) {
            if (IncearcaSiArata([&] { TCopiiDeSiguranta::Restaureaza(m_copieImport); }))
                UI::Mesaj(QStringLiteral("Baza de date a fost readusa la starea dinainte de import."));
        }
        return;
    }
    // Without a matching backup the user is only told what stayed written.
    UI::Mesaj(text);
}
