/*
 * Shows the student list window: a search and filter row, a tree with one "Tiparit" column per
 * registered document, and buttons to add, edit, delete, print, save PDFs, export and view the
 * print register. Reincarca reads every student from the database into the Linii cache and refills
 * the class and year combos. Filtreaza rebuilds the tree from Linii in sort order, hiding rows
 * that fail the filters and restoring the selection by student id. Column widths and the sort
 * order are saved in the user settings under "ListaElevi", and a change made elsewhere is noticed
 * through DM->NumarModificari when the application becomes active again.
 */
#include "UListaElevi.h"
#include "UProfilZEZ.h"
#include "UFisierSalvat.h"
#include "USetariUtilizator.h"
#include "UAdaugaElev.h"
#include "UAfisareErori.h"
#include "UButonComanda.h"
#include "UCampCnp.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UExportLista.h"
#include "UHandlerFormular.h"
#include "UProfilDiploma.h"
#include "UPrompter.h"
#include "URegistruTipariri.h"
#include "URutineComune.h"
#include "UScriereTabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSettings>
#include <QSignalBlocker>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QDir>
#include <array>
#include <numeric>

namespace {
// Where the list keeps its column widths and sort order.
const QString CheieSetari = QStringLiteral("ListaElevi");
QFrame *Panou(const char *nume, QWidget *parinte)
{
    auto *p = new QFrame(parinte);
    p->setObjectName(QString::fromLatin1(nume));
    return p;
}
} // namespace

// These hooks are empty until assigned. While a hook is empty, ComandaSelectati only shows
// "Functionalitate in lucru".
std::function<void(TListaElevi *)> TListaElevi::TiparireSelectati;
std::function<void(TListaElevi *)> TListaElevi::SalvarePdfSelectati;
std::function<void(TListaElevi *)> TListaElevi::RegistruTipariri;

QList<int> EleviInOrdine()
{
    QList<int> id;
    // Kept alive until return, so the query runs while it exists.
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q5;
    // In creation order: without an order the database may return the rows in any order.
    q.SQL(QStringLiteral("select    ID_ELEVI  from    ELEVI order by ID_ELEVI"));
    for (q.Open(); !q.Eof(); q.Next())
        id << q.Intreg(QStringLiteral("ID_ELEVI"));
    q.Close();
    return id;
}

// Only top-level items are walked, in display order, so first() is the topmost selected row, not
// the one the user clicked first.
QList<QTreeWidgetItem *> RanduriSelectate(const QTreeWidget *arbore)
{
    QList<QTreeWidgetItem *> r;
    for (int i = 0, n = arbore->topLevelItemCount(); i < n; ++i)
        if (QTreeWidgetItem *t = arbore->topLevelItem(i); t->isSelected())
            r << t;
    return r;
}

TListaElevi::TListaElevi(QWidget *owner) : QFrame(owner)
{
    resize(581, 305);
    // Back from another program (another copy on the same database, say): what it saved shows.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState stare) {
        // Skipped while a modal dialog is open, so the list is not rebuilt underneath it; hidden
        // windows wait for the next activation.
        if (stare == Qt::ApplicationActive && isVisible() && !QApplication::activeModalWidget())
            VerificaModificari();
    });
    RzPanel2 = Panou("RzPanel2", this);
    RzPanel2->setFixedHeight(49);
    Panel2 = Panou("Panel2", RzPanel2);
    Panel2->setFixedWidth(89);
    Panel1 = Panou("Panel1", RzPanel2);
    RzLabel1 = new QLabel(QStringLiteral("&Cauta:"), Panel1);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzEdit1 = new QLineEdit(Panel1);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    // Narrow windows shrink the search box and the document list rather than overlap them.
    RzEdit1->setMinimumWidth(120);
    RzEdit1->setMaximumWidth(257);
    RzEdit1->setToolTip(QStringLiteral("Cauta in nume, CNP si scoala, fara sa conteze literele mari sau diacriticele "
                                       "(\"stefan\" gaseste si \"Ștefan\")."));
    RzLabel1->setBuddy(RzEdit1);
    CheckNetiparite = new QCheckBox(QStringLiteral("&Netiparite:"), Panel1);
    CheckNetiparite->setObjectName(QStringLiteral("CheckNetiparite"));
    CheckNetiparite->setToolTip(QStringLiteral("Arata doar elevii carora nu li s-a tiparit inca o pagina a documentului "
                                               "ales (la imprimanta; PDF-urile si probele nu conteaza)."));
    ComboNetiparite = new QComboBox(Panel1);
    ComboNetiparite->setObjectName(QStringLiteral("ComboNetiparite"));
    ComboNetiparite->setAccessibleName(QStringLiteral("Documentul netiparit"));
    ComboNetiparite->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboNetiparite->setMinimumContentsLength(24);
    // Each filter is a label and a combo; the label's buddy makes its & shortcut move focus to the
    // combo. Adding them to the bottom row's layout later reparents both into RzPanel1.
    const auto filtru = [this](const char *nume, const QString &eticheta, const QString &accesibil) {
        auto *c = new QComboBox(Panel1);
        c->setObjectName(QString::fromLatin1(nume));
        c->setAccessibleName(accesibil);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        auto *l = new QLabel(eticheta, Panel1);
        l->setBuddy(c);
        return std::pair{l, c};
    };
    const auto [etichetaClasa, comboClasa] = filtru("ComboClasa", QStringLiteral("C&lasa:"), QStringLiteral("Clasa"));
    const auto [etichetaAn, comboAn] = filtru("ComboAn", QStringLiteral("An&ul:"), QStringLiteral("Anul sesiunii de examen"));
    ComboClasa = comboClasa;
    ComboAn = comboAn;
    // Index 0 is the "all" entry; the filters and ButonClasa treat only an index above 0 as a
    // chosen value.
    ComboClasa->addItem(QStringLiteral("Toate clasele"));
    ComboAn->addItem(QStringLiteral("Toti anii"));
    ButonClasa = new QPushButton(QStringLiteral("Selecteaza clasa"), Panel1);
    ButonClasa->setObjectName(QStringLiteral("ButonClasa"));
    ButonClasa->setToolTip(QStringLiteral("Selecteaza toti elevii aratati ai clasei alese, pentru tiparire sau PDF."));
    // Stays disabled until a class is chosen, as the combos' handler below decides.
    ButonClasa->setEnabled(false);
    auto *randCautare = new QHBoxLayout;
    randCautare->setSpacing(6);
    randCautare->addWidget(RzEdit1, 1);
    randCautare->addSpacing(10);
    randCautare->addWidget(CheckNetiparite);
    randCautare->addWidget(ComboNetiparite);
    randCautare->addStretch();
    auto *cautare = new QVBoxLayout(Panel1);
    cautare->setContentsMargins(3, 1, 3, 1);
    cautare->setSpacing(0);
    cautare->addWidget(RzLabel1);
    cautare->addLayout(randCautare);
    cautare->addStretch();
    auto *sus = new QHBoxLayout(RzPanel2);
    sus->setContentsMargins(0, 0, 0, 0);
    sus->addWidget(Panel2);
    sus->addWidget(Panel1, 1);

    VT = new QTreeWidget(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several students are printed at once; a plain click still selects one.
    VT->setSelectionMode(QAbstractItemView::ExtendedSelection);
    VT->header()->setSectionsClickable(true);
    VT->header()->setSortIndicatorShown(false);

    RzPanel1 = Panou("RzPanel1", this);
    RzPanel1->setFixedHeight(60);
    RzBitBtn1 = ButonComanda(QStringLiteral("RzBitBtn1"), QStringLiteral("&Adauga"), RzPanel1);
    RzBitBtn2 = ButonComanda(QStringLiteral("RzBitBtn2"), QStringLiteral("&Modifica"), RzPanel1);
    RzBitBtn3 = ButonComanda(QStringLiteral("RzBitBtn3"), QStringLiteral("&Sterge"), RzPanel1);
    RzBitBtn4 = ButonComanda(QStringLiteral("RzBitBtn4"), QStringLiteral("&Tipareste pentru elevii selectati"), RzPanel1);
    RzBitBtn5 = ButonComanda(QStringLiteral("RzBitBtn5"), QStringLiteral("Salveaza &PDF pentru elevii selectati"), RzPanel1);
    RzBitBtn6 = ButonComanda(QStringLiteral("RzBitBtn6"), QStringLiteral("&Exporta lista..."), RzPanel1);
    RzBitBtn7 = ButonComanda(QStringLiteral("RzBitBtn7"), QStringLiteral("&Registru tipariri..."), RzPanel1);
    RzBitBtn6->setToolTip(QStringLiteral("Scrie toti elevii, cu toate campurile lor, intr-un registru Excel (.xlsx) sau "
                                         "intr-un fisier .csv."));
    RzBitBtn7->setToolTip(QStringLiteral("Ce s-a tiparit, cand, pe ce imprimanta si pentru cine."));
    auto *rand1 = new QHBoxLayout;
    for (QPushButton *b : {RzBitBtn1, RzBitBtn2, RzBitBtn3}) {
        b->setFixedWidth(76);
        rand1->addWidget(b);
    }
    rand1->addStretch();
    rand1->addWidget(RzBitBtn6);
    rand1->addWidget(RzBitBtn7);
    // A class is chosen beside the buttons that print it; the top row keeps room for the documents.
    auto *rand2 = new QHBoxLayout;
    rand2->addWidget(RzBitBtn4);
    rand2->addWidget(RzBitBtn5);
    rand2->addSpacing(10);
    rand2->addWidget(etichetaClasa);
    rand2->addWidget(ComboClasa);
    rand2->addWidget(etichetaAn);
    rand2->addWidget(ComboAn);
    rand2->addWidget(ButonClasa);
    rand2->addStretch();
    auto *jos = new QVBoxLayout(RzPanel1);
    jos->setContentsMargins(4, 2, 4, 2);
    jos->setSpacing(2);
    jos->addLayout(rand1);
    jos->addLayout(rand2);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(RzPanel2);
    l->addWidget(VT, 1);
    l->addWidget(RzPanel1);

    connect(RzEdit1, &QLineEdit::textChanged, this, &TListaElevi::RzEdit1Change);
    connect(CheckNetiparite, &QCheckBox::toggled, this, &TListaElevi::Filtreaza);
    // A new document only changes the list when the checkbox is on; otherwise DocumentNetiparite
    // returns -1 and the choice has no effect.
    connect(ComboNetiparite, &QComboBox::currentIndexChanged, this, [this] {
        if (CheckNetiparite->isChecked())
            Filtreaza();
    });
    for (QComboBox *c : {ComboClasa, ComboAn})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            ButonClasa->setEnabled(ComboClasa->currentIndex() > 0);
            Filtreaza();
        });
    // Selects every row currently shown, which after filtering is exactly the students of the
    // chosen class (and year, search and unprinted filter).
    connect(ButonClasa, &QPushButton::clicked, this, [this] {
        VT->selectAll();
        VT->setFocus();
    });
    connect(VT->header(), &QHeaderView::sectionClicked, this, &TListaElevi::AntetClick);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TListaElevi::RzBitBtn1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TListaElevi::RzBitBtn2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TListaElevi::RzBitBtn3Click);
    connect(RzBitBtn4, &QPushButton::clicked, this, &TListaElevi::RzBitBtn4Click);
    connect(RzBitBtn5, &QPushButton::clicked, this, &TListaElevi::RzBitBtn5Click);
    connect(RzBitBtn6, &QPushButton::clicked, this, &TListaElevi::RzBitBtn6Click);
    connect(RzBitBtn7, &QPushButton::clicked, this, &TListaElevi::RzBitBtn7Click);
    // A double-click on a row does the same as "Modifica".
    connect(VT, &QTreeWidget::itemDoubleClicked, this, &TListaElevi::RzBitBtn2Click);
    // Must run before the header is built. Button k of Butoane gives header column
    // PrimaColoanaDocument+k, item k of ComboNetiparite, and entry k of each line's Tiparit and
    // Netiparit, so all four index the same document.
    FaButoane();

    QStringList antet{QStringLiteral("Nume si prenume"), QStringLiteral("CNP"), QStringLiteral("Scoala")};
    for (const TButonFormular *b : Butoane) {
        antet << QStringLiteral("Tiparit: ") + b->Handler->Caption;
        ComboNetiparite->addItem(b->Handler->Caption);
    }
    VT->setHeaderLabels(antet);
    VT->header()->resizeSection(ColNume, 260);
    VT->header()->resizeSection(ColCnp, 110);
    VT->header()->resizeSection(ColScoala, 200);
    for (int i = PrimaColoanaDocument; i < antet.size(); ++i)
        VT->header()->resizeSection(i, 150);
    VT->headerItem()->setToolTip(ColNume, QStringLiteral("Clic pe capul unei coloane sorteaza lista dupa ea; inca un clic "
                                                         "inverseaza ordinea."));
    // The widths and the order the user chose last time, when the columns are still the same.
    {
        const std::unique_ptr<QSettings> s = SetariUtilizator(CheieSetari);
        const QStringList latimi = s->value(QStringLiteral("Latimi")).toStringList();
        // Saved widths are used only when the column count still matches; after a document is
        // added or removed, the defaults stay. An entry that is not a positive number (toInt gives
        // 0) keeps its default, and a width above 2000 is capped.
        if (latimi.size() == antet.size())
            for (int i = 0; i < latimi.size(); ++i)
                if (const int l = latimi[i].toInt(); l > 0)
                    VT->header()->resizeSection(i, std::min(l, 2000));
        // The default is -1, meaning no saved sort; an out-of-range column is also ignored.
        const int coloana = s->value(QStringLiteral("Sortare"), -1).toInt();
        if (coloana >= 0 && coloana < antet.size()) {
            m_sortare = coloana;
            m_ordine = s->value(QStringLiteral("Descrescator")).toBool() ? Qt::DescendingOrder : Qt::AscendingOrder;
            VT->header()->setSortIndicatorShown(true);
            VT->header()->setSortIndicator(m_sortare, m_ordine);
        }
    }
    // Connected only after the restore above, so the restored widths are not written straight
    // back. Each resize then saves all widths.
    connect(VT->header(), &QHeaderView::sectionResized, this, [this] {
        QStringList latimi;
        for (int i = 0; i < VT->header()->count(); ++i)
            latimi << QString::number(VT->header()->sectionSize(i));
        SetariUtilizator(CheieSetari)->setValue(QStringLiteral("Latimi"), latimi);
    });
}

void TListaElevi::FaButoane()
{
    // Six buttons leave the search row its room on a 1366-pixel screen; more documents (forms a
    // school added) go into the menu of the last place.
    constexpr int Locuri = 6;
    const TListaHandlerFormularDePrintat &lista = TListaHandlerFormularDePrintat::Instanta();
    // Example with 8 documents: 5 get buttons at x = 4, 136, 268, 400, 532. "Alte documente" takes
    // x = 664, x ends at 796, and Panel2 gets width 800. With 6 or fewer documents all of them get
    // buttons and no menu is made.
    const int aratate = lista.Count() > Locuri ? Locuri - 1 : lista.Count();
    int x = 4;
    QMenu *alte = nullptr;
    for (int i = 0; i < lista.Count(); ++i) {
        // Every document gets a button, even the hidden ones, so Butoane, the printed columns and
        // the combo cover every document.
        auto *b = new TButonFormular(lista.HandlerAt(i), VT, Panel2);
        // After a preview closes, the list reloads so the printed columns and the unprinted filter
        // reflect any new printing.
        connect(b, &TButonFormular::PrevizualizareInchisa, this, &TListaElevi::Reincarca);
        Butoane << b;
        if (i < aratate) {
            b->setGeometry(x, 4, 128, 40);
            x += 128 + 4;
            continue;
        }
        b->hide();
        if (!alte) {
            auto *meniu = new QToolButton(Panel2);
            meniu->setObjectName(QStringLiteral("AlteDocumente"));
            meniu->setText(QStringLiteral("Alte documente"));
            meniu->setPopupMode(QToolButton::InstantPopup);
            meniu->setToolButtonStyle(Qt::ToolButtonTextOnly);
            meniu->setGeometry(x, 4, 128, 40);
            x += 128 + 4;
            alte = new QMenu(meniu);
            meniu->setMenu(alte);
        }
        // A menu entry clicks the hidden button, so it runs the same ButonClick as a visible one.
        alte->addAction(b->Handler->Caption, b, &QPushButton::click);
    }
    Panel2->setFixedWidth(x + 4);
}

TButonFormular::TButonFormular(THandlerFormularDePrintat *handler, QTreeWidget *arbore, QWidget *owner)
    : QPushButton(owner), Handler(handler), Arbore(arbore)
{
    StilButonComanda(this);
    // The captions are long: they wrap inside the button.
    auto *text = new QLabel(handler->Caption, this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // Mouse clicks pass through the label to the button underneath.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = text->font();
    f.setPixelSize(11);
    text->setFont(f);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(2, 0, 2, 0);
    l->addWidget(text);
    setToolTip(handler->Caption);
    setAccessibleName(handler->Caption);
    connect(this, &QPushButton::clicked, this, &TButonFormular::ButonClick);
}

// The preview is created on the first use and kept in Formular, so later clicks reuse the same
// window.
QDialog *TButonFormular::Fereastra()
{
    if (!Formular)
        Formular = Handler->CreatePreview(this);
    return Formular;
}

void TButonFormular::ButonClick()
{
    const QList<QTreeWidgetItem *> alese = RanduriSelectate(Arbore);
    if (alese.isEmpty()) {
        UI::Mesaj(QStringLiteral("Va rog selectati un elev!"));
        return;
    }
    // Only the topmost selected student is previewed, even when several are selected.
    const int id = alese.first()->data(0, Qt::UserRole).toInt();
    // The window is shown only when IncearcaSiArata reports that the fill succeeded.
    const bool umplut = IncearcaSiArata([this, id] {
        // Fereastra() is called first so that Formular is set before FillPreview receives it.
        TVariabileFormular::Din(Fereastra(), true)->IdElev = id;
        Handler->FillPreview(Formular, id);
    });
    if (umplut) {
        UI::Modal(Formular);
        Q_EMIT PrevizualizareInchisa();
    }
}

namespace {
// "dd/mm/yyyy hh:mm", as the program writes dates.
QString TextData(const QDateTime &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString(); }
} // namespace

// NumarModificari returning -1 is ignored. The list reloads only when the count differs from the
// one recorded at the last Reincarca.
void TListaElevi::VerificaModificari()
{
    // Nothing is checked without a data module or an open database.
    if (!DM || !DM->Db.isOpen())
        return;
    const qint64 n = DM->NumarModificari();
    if (n != -1 && n != m_modificari)
        IncearcaSiArata([this] { Reincarca(); });
}

void TListaElevi::Reincarca()
{
    // The count is recorded first, so changes made during the reload trigger another reload on the
    // next activation.
    m_modificari = DM->NumarModificari();
    Linii.clear();
    const QString expresie = ProfilInregistrat()->ListaCampuriElev();
    // The few schools are named one by one, before the pass that reads every field's rows for
    // all owners (the school fields' rows include every student's link).
    const QHash<int, QString> scoli = DenumiriLegaturilor(QStringLiteral("SCOALA"));
    {
        const QList<int> elevi = EleviInOrdine();
        // Each field of the expression is read once for every student.
        TCitireInBloc bloc(*DM, TCitireInBloc::TotiElevii);
        // The name column: the expression's fields without the CNP (it has a column of its own).
        QList<std::array<QString, 3>> campuriNume;
        for (const TDM::TParteExpresie &p : TDM::ImparteExpresia(expresie)) {
            // Parts of the expression that are not field codes (plain text between fields) are
            // skipped.
            if (!p.Cod)
                continue;
            std::array<QString, 3> c;
            TDM::DescompuneCod(p.Text, c[0], c[1], c[2]);
            if (DM->LinieProfil(c[0], c[1], c[2]).TipDeDate.trimmed() != QLatin1String("CNP"))
                campuriNume << c;
        }
        const TCampCnp cnp = TCampCnp::DinProfil();
        QString clasa[3], an[3];
        TDM::DescompuneCod(CodCampClasa(), clasa[0], clasa[1], clasa[2]);
        TDM::DescompuneCod(CodCampAnSesiune(), an[0], an[1], an[2]);
        // A profile without them (an older one) filters by nothing.
        const bool cuClasa = DM->LinieProfil(clasa[0], clasa[1], clasa[2]).Exista;
        const bool cuAn = DM->LinieProfil(an[0], an[1], an[2]).Exista;
        // For each student id, this holds a map of document code to a map of page index to the
        // time that page was printed.
        const TUltimeleTiparite tiparite = UltimeleTiparite();
        Linii.reserve(elevi.size());
        for (int id : elevi) {
            // Nume keeps the whole expression, including the CNP, which the delete question shows.
            TLinieElev l{id, NumeDinExpresie(expresie, id), {}, {}, {}, {}, {}};
            if (cuClasa)
                l.Clasa = DM->CitesteValoare(clasa[0], clasa[1], clasa[2], id, -1).trimmed();
            if (cuAn)
                l.An = DM->CitesteValoare(an[0], an[1], an[2], id, -1).trimmed();
            QStringList nume;
            for (const auto &c : campuriNume)
                nume << DM->CitesteValoare(c[0], c[1], c[2], id, -1);
            // Coloane is filled in header order: name, CNP, school, then one text per document.
            l.Coloane << UnesteDenumirea(nume, QStringLiteral(" "))
                      << DM->CitesteValoare(cnp.Formular, cnp.Pagina, cnp.Camp, id, -1) << scoli.value(id);
            const auto aleElevului = tiparite.find(id);
            for (const TButonFormular *b : Butoane) {
                QMap<int, QDateTime> pagini;
                if (aleElevului != tiparite.end())
                    pagini = aleElevului->value(b->Handler->Cod);
                QDateTime ultima;
                // An invalid QDateTime compares below any valid one, so ultima stays invalid when
                // no page was printed and TextData then gives an empty cell.
                for (const QDateTime &d : pagini)
                    ultima = std::max(ultima, d);
                // Example: a 2-page document with only page 0 printed has 1 entry, which is below
                // 2. It is marked unprinted, and its text becomes the date followed by " (lipseste
                // <name of page 1>)". A document with no pages printed is also unprinted, since
                // Pagini is at least 1.
                const bool toate = pagini.size() >= b->Handler->Pagini;
                QString text = TextData(ultima);
                // A document only partly printed says which page is still missing.
                if (!pagini.isEmpty() && !toate)
                    text += QStringLiteral(" (lipseste %1)").arg(NumePagina(pagini.contains(0) ? 1 : 0));
                l.Coloane << text;
                l.Tiparit << ultima;
                l.Netiparit << !toate;
            }
            Linii.push_back(std::move(l));
        }
    }
    QStringList clase, ani;
    for (const TLinieElev &l : Linii) {
        clase << l.Clasa;
        ani << l.An;
    }
    {
        // Without the blockers, clear() and addItems() would emit currentIndexChanged and run
        // Filtreaza over half-filled combos. Instead, ButonClasa is set and a single Filtreaza
        // runs after the blocks.
        const QSignalBlocker b1(ComboClasa), b2(ComboAn);
        UmpleFiltrul(ComboClasa, QStringLiteral("Toate clasele"), clase);
        UmpleFiltrul(ComboAn, QStringLiteral("Toti anii"), ani);
    }
    ButonClasa->setEnabled(ComboClasa->currentIndex() > 0);
    Filtreaza();
}

void TListaElevi::UmpleFiltrul(QComboBox *combo, const QString &toate, QStringList valori)
{
    // The chosen text is remembered before clearing; an "all" choice is remembered as empty.
    const QString ales = combo->currentIndex() > 0 ? combo->currentText() : QString();
    // Students with no value add no entry. Example: "9A", "", "10B", "9A" become "9A" and "10B",
    // sorted with ComparaRomaneste.
    valori.removeAll(QString());
    valori.removeDuplicates();
    std::sort(valori.begin(), valori.end(), [](const QString &a, const QString &b) { return ComparaRomaneste(a, b) < 0; });
    combo->clear();
    combo->addItem(toate);
    combo->addItems(valori);
    // A class no student has any more shows everyone again.
    combo->setCurrentIndex(std::max(0, combo->findText(ales)));
}

// Returns -1 when the checkbox is off; otherwise it returns the index into Butoane and each line's
// Netiparit.
int TListaElevi::DocumentNetiparite() const
{
    return CheckNetiparite->isChecked() ? ComboNetiparite->currentIndex() : -1;
}

bool TListaElevi::Vizibila(const TLinieElev &l, const QString &cautat) const
{
    const int document = DocumentNetiparite();
    // An index outside Netiparit turns the unprinted filter off for that line rather than hiding
    // it.
    if (document >= 0 && document < l.Netiparit.size() && !l.Netiparit[document])
        return false;
    if (ComboClasa->currentIndex() > 0 && l.Clasa != ComboClasa->currentText())
        return false;
    if (ComboAn->currentIndex() > 0 && l.An != ComboAn->currentText())
        return false;
    if (cautat.trimmed().isEmpty())
        return true;
    // Case and diacritics do not count: "stefan" finds "Ştefan" and "Ștefania".
    return ContineFaraDiacritice(l.Coloane.mid(0, PrimaColoanaDocument).join(QLatin1Char('\t')), cautat);
}

// Returns indices into Linii. With no sort column (-1), this is Linii's own order, which is the
// students' id order.
QList<int> TListaElevi::OrdineaSortarii() const
{
    QList<int> ordine(qsizetype(Linii.size()));
    std::iota(ordine.begin(), ordine.end(), 0);
    if (m_sortare < 0)
        return ordine;
    const int doc = m_sortare - PrimaColoanaDocument;
    const auto inainte = [&](int a, int b) {
        const TLinieElev &x = Linii[size_t(a)], &y = Linii[size_t(b)];
        int c = 0;
        // Document columns compare the raw print times, so in ascending order students never
        // printed come first. Text columns compare with ComparaRomaneste.
        if (doc >= 0)
            c = x.Tiparit.value(doc) < y.Tiparit.value(doc) ? -1 : y.Tiparit.value(doc) < x.Tiparit.value(doc) ? 1 : 0;
        else
            c = ComparaRomaneste(x.Coloane.value(m_sortare), y.Coloane.value(m_sortare));
        return m_ordine == Qt::AscendingOrder ? c < 0 : c > 0;
    };
    // A stable sort keeps ties in id order, in both directions, because descending is decided by c
    // > 0 and not by reversing the list.
    std::stable_sort(ordine.begin(), ordine.end(), inainte);
    return ordine;
}

// The column and the direction are saved right away, then the tree is rebuilt in the new order.
void TListaElevi::Sorteaza(int coloana, Qt::SortOrder ordine)
{
    m_sortare = coloana;
    m_ordine = ordine;
    VT->header()->setSortIndicatorShown(coloana >= 0);
    if (coloana >= 0)
        VT->header()->setSortIndicator(coloana, ordine);
    const std::unique_ptr<QSettings> s = SetariUtilizator(CheieSetari);
    s->setValue(QStringLiteral("Sortare"), coloana);
    s->setValue(QStringLiteral("Descrescator"), ordine == Qt::DescendingOrder);
    Filtreaza();
}

// Example: clicking column 1 while it is sorted ascending makes it descending. The next click
// makes it ascending again. Clicking any other column starts ascending.
void TListaElevi::AntetClick(int coloana)
{
    // A second click on the same column turns the order round.
    Sorteaza(coloana, coloana == m_sortare && m_ordine == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TListaElevi::Filtreaza()
{
    // The selection and the current row are saved as student ids, because VT->clear() deletes the
    // items that carry them.
    QSet<int> alesi;
    for (const QTreeWidgetItem *t : RanduriSelectate(VT))
        alesi.insert(t->data(0, Qt::UserRole).toInt());
    const int curent = VT->currentItem() ? VT->currentItem()->data(0, Qt::UserRole).toInt() : -1;
    VT->clear();
    const QString cauta = RzEdit1->text();
    QList<QTreeWidgetItem *> randuri;
    for (int i : OrdineaSortarii()) {
        const TLinieElev &l = Linii[size_t(i)];
        if (!Vizibila(l, cauta))
            continue;
        auto *r = new QTreeWidgetItem(l.Coloane);
        r->setData(0, Qt::UserRole, l.IdElev);
        randuri << r;
    }
    // All rows are added in one call rather than one by one.
    VT->addTopLevelItems(randuri);
    for (QTreeWidgetItem *r : randuri) {
        const int id = r->data(0, Qt::UserRole).toInt();
        // NoUpdate makes the current row leave the selection alone; the selection is then set row
        // by row. Students hidden by the filter drop out of it and come back unselected.
        if (id == curent)
            VT->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
        r->setSelected(alesi.contains(id));
    }
}

// Used after adding or editing a student, so the edited row is shown and selected.
void TListaElevi::SelecteazaElevul(int idElev)
{
    auto gaseste = [this, idElev]() -> QTreeWidgetItem * {
        for (int i = 0, n = VT->topLevelItemCount(); i < n; ++i)
            if (VT->topLevelItem(i)->data(0, Qt::UserRole).toInt() == idElev)
                return VT->topLevelItem(i);
        return nullptr;
    };
    QTreeWidgetItem *r = gaseste();
    // If the search hides the student, clearing it refilters at once through textChanged, then the
    // search is retried. A student still hidden by the other filters is left unselected.
    if (!r && !RzEdit1->text().isEmpty()) {
        RzEdit1->clear();
        r = gaseste();
    }
    if (!r)
        return;
    VT->setCurrentItem(r, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    VT->scrollToItem(r);
}

// Returns the topmost selected student, or -1 when none is selected.
int TListaElevi::ElevSelectat() const
{
    const QList<QTreeWidgetItem *> alese = RanduriSelectate(VT);
    return alese.isEmpty() ? -1 : alese.first()->data(0, Qt::UserRole).toInt();
}

// Copies the selected lines in display order; a row whose id is not in Linii is skipped.
TListaLiniiElevi TListaElevi::EleviSelectati() const
{
    QHash<int, const TLinieElev *> dupaId;
    for (const TLinieElev &l : Linii)
        dupaId.insert(l.IdElev, &l);
    TListaLiniiElevi r;
    for (const QTreeWidgetItem *t : RanduriSelectate(VT))
        if (const TLinieElev *l = dupaId.value(t->data(0, Qt::UserRole).toInt()))
            r.push_back(*l);
    return r;
}

void TListaElevi::RzEdit1Change() { Filtreaza(); }

// Passing -1 opens the dialog for a new student. The result is the student's id when the dialog
// ends with OK, otherwise -1.
int TListaElevi::EditeazaElev(int idElev)
{
    TAdaugaElev dlg(this);
    if (idElev == -1)
        dlg.PregatesteAdaugare();
    else
        dlg.PregatesteModificare(idElev);
    return UI::Modal(&dlg) == UI::RezultatOk ? dlg.IdElev : -1;
}

void TListaElevi::RzBitBtn1Click()
{
    const int id = EditeazaElev(-1);
    if (id == -1)
        return;
    // The reload has to come first, because Filtreaza rebuilds the tree and only then is the new
    // row there to select.
    Reincarca();
    SelecteazaElevul(id);
}

void TListaElevi::RzBitBtn2Click()
{
    const int id = ElevSelectat();
    if (id == -1) {
        UI::Mesaj(QStringLiteral("Va rog selectati un elev!"));
        return;
    }
    if (EditeazaElev(id) == -1)
        return;
    Reincarca();
    SelecteazaElevul(id);
}

// Example: 5 students give the question, then 3 names, then "... si inca 2".
QString TListaElevi::IntrebareStergere(const TListaLiniiElevi &elevi)
{
    // A student with nothing typed yet still shows as a line of the question.
    const auto nume = [](const TLinieElev &e) {
        return e.Nume.isEmpty() ? QStringLiteral("un elev fara nume si CNP") : e.Nume;
    };
    if (elevi.size() == 1)
        return QStringLiteral("Doriti sa stergeti elevul: ") + nume(elevi.front());
    const size_t numiti = 3;
    QString t = QStringLiteral("Doriti sa stergeti cei %1 elevi selectati?").arg(elevi.size());
    for (size_t i = 0; i < elevi.size() && i < numiti; ++i)
        t += QLatin1Char('\n') + nume(elevi[i]);
    if (elevi.size() > numiti)
        t += QStringLiteral("\n... si inca %1").arg(elevi.size() - numiti);
    return t;
}

void TListaElevi::RzBitBtn3Click()
{
    const TListaLiniiElevi alesi = EleviSelectati();
    if (alesi.empty()) {
        UI::Mesaj(QStringLiteral("Va rog selectati un elev!"));
        return;
    }
    // The question names the students, so the secretary sees whom she deletes; a slipped
    // Enter answers "Nu".
    if (!UI::ConfirmaImplicitNu(IntrebareStergere(alesi)))
        return;
    QList<int> id;
    for (const TLinieElev &e : alesi)
        id << e.IdElev;
    // The reload runs even when the delete fails, so the list shows what the database actually
    // holds.
    IncearcaSiArata([&id] { DM->StergeInregistrarile(QStringLiteral("ELEVI"), id); });
    Reincarca();
}

// A true tiparire means the command acts on the selection: it then needs a selected row, and the
// list reloads afterwards. The print register command passes false and runs with no selection.
void TListaElevi::ComandaSelectati(const std::function<void(TListaElevi *)> &comanda, bool tiparire)
{
    if (tiparire && RanduriSelectate(VT).isEmpty()) {
        UI::Mesaj(QStringLiteral("Va rog selectati un elev!"));
        return;
    }
    if (!comanda) {
        UI::Mesaj(QStringLiteral("Functionalitate in lucru"));
        return;
    }
    // comanda is captured by reference, which holds because IncearcaSiArata runs the lambda before
    // returning here.
    IncearcaSiArata([this, &comanda] { comanda(this); });
    // The register changed: the printed columns and the "Netiparite" filter show it.
    if (tiparire)
        IncearcaSiArata([this] { Reincarca(); });
}

void TListaElevi::RzBitBtn4Click() { ComandaSelectati(TiparireSelectati, true); }
void TListaElevi::RzBitBtn5Click() { ComandaSelectati(SalvarePdfSelectati, true); }
void TListaElevi::RzBitBtn7Click() { ComandaSelectati(RegistruTipariri, false); }

void TListaElevi::RzBitBtn6Click()
{
    // The proposed name joins "Lista elevilor" with today's ISO date and an xlsx extension. An
    // empty result means the user cancelled.
    const QString fisier = UI::FisierDeSalvat(
        QStringLiteral("Exporta lista"), FiltruTabel,
        NumeFisierPropus({QStringLiteral("Lista elevilor"), QDate::currentDate().toString(Qt::ISODate)}, QStringLiteral("xlsx")));
    if (fisier.isEmpty())
        return;
    // The saved file is announced only when the export succeeded.
    if (IncearcaSiArata([&fisier] { ExportaLista(fisier); }))
        AnuntaFisierSalvat(QStringLiteral("Lista elevilor"), fisier);
}
