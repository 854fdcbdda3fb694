#include "UTiparireLot.h"
#include "InsertPaper.h"
#include "UAfisareErori.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"
#include "UCitireInBloc.h"
#include "UDm.h"
#include "USetariUtilizator.h"
#include "UTiparireInFundal.h"
#include "UExportPdf.h"
#include "UFisierSalvat.h"
#include "UHandlerFormular.h"
#include "ULucrareTiparire.h"
#include "UUmplereFormular.h"
#include "UImprimante.h"
#include "UListaConstatari.h"
#include "UListaElevi.h"
#include "UPrompter.h"
#include "UVerificareTiparire.h"
#include "URegistruTipariri.h"
#include <QCheckBox>

#include <QComboBox>
#include <QDate>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

const QString TAlegereLot::FataSiVerso = QStringLiteral("Fata si verso");

namespace {
// Where the last choice of document and pages is kept.
const QString CheieAlegere = QStringLiteral("TiparireLot");
} // namespace

TAlegereLot::TAlegereLot(TListaElevi *lista, int elevi, bool pdf, const QList<int> &id)
    : QDialog(lista), m_lista(lista), m_id(id)
{
    setObjectName(QStringLiteral("AlegereLot"));
    setWindowTitle(pdf ? QStringLiteral("Salveaza PDF pentru elevii selectati")
                       : QStringLiteral("Tipareste pentru elevii selectati"));
    LabelElevi = new QLabel(QStringLiteral("Elevi selectati: %1").arg(elevi), this);
    LabelElevi->setObjectName(QStringLiteral("LabelElevi"));
    ComboDocument = new QComboBox(this);
    ComboDocument->setObjectName(QStringLiteral("ComboDocument"));
    ComboPagina = new QComboBox(this);
    ComboPagina->setObjectName(QStringLiteral("ComboPagina"));
    for (const TButonFormular *b : lista->Butoane)
        ComboDocument->addItem(b->Handler->Caption);

    auto *campuri = new QFormLayout;
    campuri->addRow(QStringLiteral("&Documentul:"), ComboDocument);
    campuri->addRow(QStringLiteral("&Pagina:"), ComboPagina);
    QPushButton *ok = nullptr;
    auto *l = new QVBoxLayout(this);
    l->addWidget(LabelElevi);
    l->addLayout(campuri);
    if (pdf) {
        auto *fel = new QGroupBox(QStringLiteral("Continut"), this);
        auto *lf = new QVBoxLayout(fel);
        RadioTiparire = new QRadioButton(QStringLiteral("Exact ca la tiparire (fara imaginea formularului)"), fel);
        RadioTiparire->setObjectName(QStringLiteral("RadioTiparire"));
        RadioProba = new QRadioButton(QStringLiteral("Proba, cu imaginea formularului sub text"), fel);
        RadioProba->setObjectName(QStringLiteral("RadioProba"));
        RadioTiparire->setChecked(true);
        lf->addWidget(RadioTiparire);
        lf->addWidget(RadioProba);
        l->addWidget(fel);
    } else {
        CheckDoarNetiparite = new QCheckBox(QStringLiteral("Doar paginile &netiparite"), this);
        CheckDoarNetiparite->setObjectName(QStringLiteral("CheckDoarNetiparite"));
        CheckDoarNetiparite->setToolTip(QStringLiteral("Tipareste doar paginile pe care registrul tiparirilor nu le are "
                                                       "inca; versoul, doar elevilor cu fata tiparita."));
        l->addWidget(CheckDoarNetiparite);
        connect(ComboPagina, &QComboBox::currentIndexChanged, this, &TAlegereLot::PaginaAleasa);
    }
    l->addLayout(RandOkRenunt(this, ok));

    connect(ComboDocument, &QComboBox::currentIndexChanged, this, &TAlegereLot::DocumentAles);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (ComboPagina->currentIndex() < 0) {
            UI::Mesaj(QStringLiteral("Va rog alegeti documentul si pagina!"));
            return;
        }
        // Offered again next time: a class is printed in several sittings.
        const std::unique_ptr<QSettings> s = SetariUtilizator(CheieAlegere);
        s->setValue(QStringLiteral("Document"), m_lista->Butoane.at(ComboDocument->currentIndex())->Handler->Cod);
        s->setValue(QStringLiteral("Pagina"), ComboPagina->currentText());
        done(UI::RezultatOk);
    });
    // The document the list shows the unprinted students of is the one to print; else the last one chosen.
    const std::unique_ptr<QSettings> s = SetariUtilizator(CheieAlegere);
    int document = lista->DocumentNetiparite();
    if (document <= 0)
        for (int i = 0; i < lista->Butoane.size(); ++i)
            if (lista->Butoane[i]->Handler->Cod == s->value(QStringLiteral("Document")).toString())
                document = i;
    if (document > 0 && document < ComboDocument->count())
        ComboDocument->setCurrentIndex(document);
    else
        DocumentAles();
    const int pagina = ComboPagina->findText(s->value(QStringLiteral("Pagina")).toString());
    if (pagina >= 0)
        ComboPagina->setCurrentIndex(pagina);
    PaginaAleasa();
    CentreazaForm(this);
}

void TAlegereLot::PaginaAleasa()
{
    if (!CheckDoarNetiparite || !DM)
        return;
    bool tiparite = false;
    IncearcaSiArata([&] {
        const std::shared_ptr<const TDocumentFormular> d = Document();
        if (!d)
            return;
        const TUltimeleTiparite ultimele = UltimeleTiparite();
        for (int id : m_id)
            for (int p : Pagini())
                tiparite = tiparite || ultimele.value(id).value(d->Cod).contains(p);
    });
    CheckDoarNetiparite->setChecked(tiparite);
    CheckDoarNetiparite->setEnabled(tiparite);
}

bool TAlegereLot::DoarNetiparite() const { return CheckDoarNetiparite && CheckDoarNetiparite->isChecked(); }

std::shared_ptr<const TDocumentFormular> TAlegereLot::Document() const
{
    const int i = ComboDocument->currentIndex();
    return i < 0 ? nullptr : DocumentDupaCod(m_lista->Butoane.at(i)->Handler->Cod);
}

QList<int> TAlegereLot::Pagini() const
{
    const int i = std::max(0, ComboPagina->currentIndex());
    if (ComboPagina->itemText(i) == FataSiVerso)
        return {0, 1};
    return {i};
}

bool TAlegereLot::Proba() const { return RadioProba && RadioProba->isChecked(); }

void TAlegereLot::DocumentAles()
{
    ComboPagina->clear();
    IncearcaSiArata([this] {
        if (const std::shared_ptr<const TDocumentFormular> d = Document()) {
            for (const TPaginaFormular &p : d->Pagini)
                ComboPagina->addItem(p.Titlu);
            if (d->Pagini.size() == 2)
                ComboPagina->addItem(FataSiVerso);
        }
    });
}

QString TextTeanc(int foi, const QString &primul, const QString &ultimul)
{
    QString t = QStringLiteral("Acum versoul: puneti inapoi in imprimanta %1, asa cum au iesit, intoarse ca in imaginea "
                               "din stanga, cu partea VERSO acolo unde era sageata la pregatirea imprimantei.")
                    .arg(foi == 1 ? QStringLiteral("foaia tiparita pe fata") : QStringLiteral("cele %1 foi tiparite pe fata").arg(foi));
    t += foi == 1 ? QStringLiteral(" Foaia este a elevului %1.").arg(primul)
                  : QStringLiteral(" Ordinea foilor ramane aceeasi: foaia elevului %1 intra prima in imprimanta, a elevului "
                                   "%2 ultima.").arg(primul, ultimul);
    return t;
}

QString TextTeancAles(const QStringList &nume)
{
    return QStringLiteral("Acum versoul. Printre aceste foi sunt si foi tiparite pe fata mai demult, care nu sunt in "
                          "teancul abia iesit: asezati in imprimanta, intoarse ca in imaginea din stanga, cu partea VERSO "
                          "acolo unde era sageata la pregatirea imprimantei, foile acestor %1 elevi, in aceasta ordine "
                          "(prima intra prima in imprimanta): %2.")
        .arg(nume.size())
        .arg(nume.join(QStringLiteral(", ")));
}

namespace {
// Fills and checks the pages of every student, with a progress dialog; nothing when stopped.
std::optional<QList<TVerificareElev>> VerificaCuProgres(const std::shared_ptr<const TDocumentFormular> &document,
                                                        const QList<int> &pagini, const QList<int> &id,
                                                        QWidget *parinte)
{
    QProgressDialog progres(QStringLiteral("Se verifica paginile..."), QStringLiteral("Renunt"), 0, int(id.size()),
                            parinte);
    progres.setObjectName(QStringLiteral("ProgresVerificare"));
    progres.setWindowTitle(QStringLiteral("Verificarea paginilor"));
    progres.setWindowModality(Qt::WindowModal);
    progres.setMinimumDuration(500);
    QList<TVerificareElev> r;
    TCitireInBloc bloc(*DM, id.size() >= 10 ? TCitireInBloc::TotiElevii : TCitireInBloc::UnElev);
    TUmplereFormular umplere(document);
    for (int e : id) {
        r << VerificaElevul(umplere, pagini, e);
        // Only the findings are kept: the pages are filled again when they print.
        r.last().Umplute.clear();
        progres.setValue(int(r.size()));
        QCoreApplication::processEvents();
        if (progres.wasCanceled())
            return std::nullopt;
    }
    return r;
}

// The students of the run whose pages pass the check, in list order, after the findings were
// shown (in the words of a PDF when pdf) and accepted; nothing when the run must not go on.
std::optional<QList<int>> EleviDeTiparit(TListaElevi *lista, const std::shared_ptr<const TDocumentFormular> &document,
                                         const QList<int> &pagini,
                                         const TListaLiniiElevi &elevi, bool pdf)
{
    QList<int> id;
    QHash<int, QString> nume;
    for (const TLinieElev &e : elevi) {
        id << e.IdElev;
        nume.insert(e.IdElev, e.Nume);
    }
    const std::optional<QList<TVerificareElev>> verificari = VerificaCuProgres(document, pagini, id, lista);
    if (!verificari)
        return std::nullopt;
    QList<int> deTiparit;
    bool constatari = false;
    for (const TVerificareElev &v : *verificari) {
        if (!v.Refuzat())
            deTiparit << v.IdElev;
        constatari = constatari || v.Refuzat() || v.AreAvertismente();
    }
    if (constatari) {
        TListaConstatari dlg(*verificari, nume, lista, pdf);
        if (UI::Modal(&dlg) != UI::RezultatOk)
            return std::nullopt;
        // Students with warnings the user left out.
        for (int id : dlg.Lasati())
            deTiparit.removeAll(id);
        if (deTiparit.isEmpty())
            return std::nullopt;
    }
    return deTiparit;
}

// What the printing and the PDF of a class both start with: the selected students, the document
// and pages chosen for them, and the students whose pages passed the check.
struct TLotAles
{
    TListaLiniiElevi Elevi;
    std::shared_ptr<const TDocumentFormular> Document;
    QList<int> Pagini;
    QList<int> DeTiparit;
    bool Proba = false;
    bool DoarNetiparite = false;
};

std::optional<TLotAles> AlegeLotul(TListaElevi *lista, bool pdf)
{
    TLotAles lot;
    lot.Elevi = lista->EleviSelectati();
    if (lot.Elevi.empty()) {
        UI::Mesaj(QStringLiteral("Va rog selectati un elev!"));
        return std::nullopt;
    }
    // Said before the choices and the check, not after them.
    if (!pdf && !ImprimantaPregatita())
        return std::nullopt;
    QList<int> id;
    for (const TLinieElev &e : lot.Elevi)
        id << e.IdElev;
    TAlegereLot alegere(lista, int(lot.Elevi.size()), pdf, id);
    if (UI::Modal(&alegere) != UI::RezultatOk)
        return std::nullopt;
    lot.DoarNetiparite = alegere.DoarNetiparite();
    lot.Document = alegere.Document();
    lot.Pagini = alegere.Pagini();
    lot.Proba = alegere.Proba();
    if (!lot.Document)
        return std::nullopt;
    // Every page is checked before the paper goes in: students with errors stay out of the run.
    std::optional<QList<int>> deTiparit = EleviDeTiparit(lista, lot.Document, lot.Pagini, lot.Elevi, pdf);
    if (!deTiparit)
        return std::nullopt;
    lot.DeTiparit = std::move(*deTiparit);
    return lot;
}

QString NumeDin(const TListaLiniiElevi &elevi, int id)
{
    const auto e = std::find_if(elevi.begin(), elevi.end(), [id](const TLinieElev &l) { return l.IdElev == id; });
    return e == elevi.end() ? QString::number(id) : e->Nume;
}

// The students a pass went through without failing, in order.
QList<int> Tiparite(const QList<int> &elevi, const TRezultatTiparire &r)
{
    QList<int> t;
    for (int i = 0; i < r.Elevi && i < elevi.size(); ++i)
        if (std::none_of(r.Esecuri.begin(), r.Esecuri.end(), [&](const TEsecElev &e) { return e.IdElev == elevi[i]; }))
            t << elevi[i];
    return t;
}

void ArataEsecurile(const TListaLiniiElevi &elevi, const QList<TEsecElev> &esecuri, int total)
{
    if (esecuri.isEmpty())
        return;
    QStringList linii;
    for (const TEsecElev &e : esecuri)
        linii << NumeDin(elevi, e.IdElev) + QStringLiteral(": ") + e.Mesaj;
    UI::Avertizare(QStringLiteral("Nu s-a tiparit nimic pentru %1 din %2 elevi:\n").arg(esecuri.size()).arg(total)
                   + linii.join(QLatin1Char('\n')));
}

// One page of every student on one job, with the progress dialog whose "Renunt" stops after
// the current page. peTeanc: the sheets are a stack of printed fronts, so a refused student
// stops the job (see TiparesteElevii).
TRezultatTiparire TiparesteOPagina(TListaElevi *lista, const std::shared_ptr<const TDocumentFormular> &document,
                                   int pagina, const TCalibrarePagina &c,
                                   const QList<int> &elevi, QPrinter &imprimanta,
                                   const std::optional<QMarginsF> &neimprimabilMm, bool peTeanc,
                                   const std::optional<TFoaie> &prima, QList<TTiparire> &esuate)
{
    const int total = int(elevi.size());
    const QString ce = document->Pagini.at(pagina).Titlu;
    QProgressDialog progres(QStringLiteral("Se tipareste..."), QStringLiteral("Renunt"), 0, total, lista);
    progres.setObjectName(QStringLiteral("ProgresTiparire"));
    progres.setWindowTitle(QStringLiteral("Tipareste pentru elevii selectati"));
    progres.setWindowModality(Qt::WindowModal);
    progres.setMinimumDuration(0);
    progres.setAutoClose(false);
    progres.setAutoReset(false);
    const auto arata = [&](int gata) {
        progres.setValue(gata);
        progres.setLabelText(QStringLiteral("%1 - tiparite: %2 din %3 elevi").arg(ce).arg(gata).arg(total));
        return !progres.wasCanceled();
    };
    arata(0);
    TRezultatTiparire r;
    {
        // Drawn off the window's thread, which keeps answering and reads the next students meanwhile.
        TLucrareTiparire lucrare(imprimanta, false, TitluLucrare(*document, pagina), neimprimabilMm);
        if (prima)
            lucrare.Numeroteaza(*prima);
        r = TTiparireInFundal(document, {{pagina, c}}, elevi, {false, false, peTeanc})
                .Ruleaza(lucrare, [&](bool) { lucrare.Termina(); }, arata);
        esuate = lucrare.InchideRegistrul();
    }
    progres.close();
    return r;
}
} // namespace

void TiparesteSelectati(TListaElevi *lista) { TiparesteSelectati(lista, ImprimantaCurenta()); }

namespace {
// The students of lista (in its order) that have page `pagina` of the document printed, or not.
QList<int> CuPagina(const QList<int> &elevi, const QString &document, int pagina, bool tiparita)
{
    const TUltimeleTiparite t = UltimeleTiparite();
    QList<int> r;
    for (int id : elevi)
        if (t.value(id).value(document).contains(pagina) == tiparita)
            r << id;
    return r;
}

// With "Doar paginile netiparite" unticked: pages already out are printed again only when the
// user says so, told how many sheets that takes. False when nothing must print.
bool RetiparireAcceptata(const QList<int> &elevi, const TDocumentFormular &document, const QList<int> &pagini)
{
    const TUltimeleTiparite t = UltimeleTiparite();
    int tiparite = 0;
    for (int id : elevi)
        tiparite += std::any_of(pagini.begin(), pagini.end(),
                                [&](int p) { return t.value(id).value(document.Cod).contains(p); });
    if (tiparite == 0)
        return true;
    QStringList nume;
    for (int p : pagini)
        nume << document.Pagini.value(p).Titlu;
    return IntreabaRetiparirea(
        QStringLiteral("%1 din cei %2 elevi au deja tiparit(e) %3 la imprimanta. Tiparirea lor din nou foloseste inca "
                       "%4 de formular, in afara celor pentru paginile netiparite. Tipariti din nou si paginile "
                       "tiparite?\n\n\"Nu\" nu tipareste nimic; ca sa tipariti doar paginile care lipsesc, bifati "
                       "\"Doar paginile netiparite\".")
            .arg(tiparite)
            .arg(elevi.size())
            .arg(nume.join(QStringLiteral(" si ")),
                 tiparite == 1 ? QStringLiteral("o foaie") : QStringLiteral("%1 foi").arg(tiparite)));
}
} // namespace

void TiparesteSelectati(TListaElevi *lista, QPrinter &imprimanta, const std::optional<QMarginsF> &neimprimabilMm)
{
    const std::optional<TLotAles> lot = AlegeLotul(lista, false);
    if (!lot)
        return;
    const TListaLiniiElevi &elevi = lot->Elevi;
    const std::shared_ptr<const TDocumentFormular> &document = lot->Document;
    const QList<int> &pagini = lot->Pagini;
    const bool doarNetiparite = lot->DoarNetiparite;
    if (!doarNetiparite && !RetiparireAcceptata(lot->DeTiparit, *document, pagini))
        return;
    // The students each page prints for: every one, or those the register lacks the page of; the
    // backs only on sheets whose front is out.
    const auto deTiparit = [&](int k, const QList<int> &tiparitePrecedent) {
        if (k == 0)
            return doarNetiparite ? CuPagina(lot->DeTiparit, document->Cod, pagini[0], false) : lot->DeTiparit;
        if (!doarNetiparite)
            return tiparitePrecedent;
        return CuPagina(CuPagina(lot->DeTiparit, document->Cod, pagini[k - 1], true), document->Cod, pagini[k], false);
    };
    QList<int> elevii = deTiparit(0, {});
    if (doarNetiparite && elevii.isEmpty() && (pagini.size() == 1 || deTiparit(1, {}).isEmpty())) {
        UI::Mesaj(QStringLiteral("Paginile alese sunt deja tiparite pentru toti elevii selectati; nu s-a tiparit nimic. "
                                 "Ca sa le tipariti din nou, debifati \"Doar paginile netiparite\"."));
        return;
    }
    int tiparitePagini = 0;
    QStringList refuzati;
    for (int k = 0; k < pagini.size(); ++k) {
        const int pagina = pagini[k];
        // The sheets the previous page put out in this run: a stack that holds others too is named
        // sheet by sheet, since "as they came out" would put a back on another student's sheet.
        const QList<int> tocmaiIesite = elevii;
        if (k > 0)
            elevii = deTiparit(k, elevii);
        if (elevii.isEmpty())
            continue;
        const int total = int(elevii.size());
        // The backs go on the sheets whose fronts came out, in the same order.
        QString teanc;
        if (k > 0 && !tocmaiIesite.isEmpty() && tocmaiIesite != elevii) {
            QStringList nume;
            for (int id : elevii)
                nume << NumeDin(elevi, id);
            teanc = TextTeancAles(nume);
        } else if (k > 0) {
            teanc = TextTeanc(total, NumeDin(elevi, elevii.first()), NumeDin(elevi, elevii.last()));
        }
        // A new sheet for every student: its number is asked; a back goes on its front's sheet.
        std::optional<TNumerotare> numerotare;
        if (k == 0 && pagina == 0)
            numerotare = TNumerotare{UrmatoareaFoaie(document->Cod), total};
        const std::optional<TCalibrarePagina> calibrare =
            PregatesteTiparirea(pagina, imprimanta, teanc, k > 0, numerotare ? &*numerotare : nullptr);
        if (!calibrare) {
            if (k > 0)
                UI::Mesaj(QStringLiteral("Versoul nu a fost tiparit. Fetele tiparite sunt trecute in registrul "
                                         "tiparirilor; \"Doar paginile netiparite\" tipareste data viitoare doar "
                                         "versourile care lipsesc."));
            return;
        }
        QList<TTiparire> esuate;
        const TRezultatTiparire r =
            TiparesteOPagina(lista, document, pagina, *calibrare, elevii, imprimanta, neimprimabilMm, k > 0,
                             numerotare ? std::optional<TFoaie>(numerotare->Prima) : std::nullopt, esuate);
        ArataEsecurile(elevi, r.Esecuri, total);
        if (!esuate.isEmpty()) {
            // What did not reach the printer has no sheet to print a back on: the run ends here.
            UI::Avertizare(MesajPaginiEsuate(esuate));
            return;
        }
        tiparitePagini += r.Pagini;
        for (const TEsecElev &e : r.Esecuri)
            refuzati << NumeDin(elevi, e.IdElev);
        if (k > 0 && !r.Esecuri.isEmpty()) {
            // Its front is now the top sheet of what is left of the stack.
            UI::Mesaj(QStringLiteral("Versoul lui %1 nu s-a tiparit, iar tiparirea versourilor s-a oprit aici, ca "
                                     "versourile urmatoare sa nu ajunga pe foile altor elevi. Foaia de deasupra a "
                                     "teancului ramas este a lui %1; filtrul \"Netiparite\" arata elevii carora le "
                                     "lipseste versoul.")
                          .arg(NumeDin(elevi, r.Esecuri.first().IdElev)));
            return;
        }
        const QList<int> tiparite = Tiparite(elevii, r);
        const QString ce = document->Pagini.at(pagina).Titlu;
        if (r.Oprit) {
            const QString oprit = QStringLiteral("Tiparirea a fost oprita dupa %1 din %2 elevi (%3).")
                                      .arg(r.Elevi).arg(total).arg(ce);
            const int urmatori = k + 1 < pagini.size() ? int(deTiparit(k + 1, tiparite).size()) : 0;
            if (urmatori == 0) {
                UI::Mesaj(oprit);
                return;
            }
            // The fronts already out still want their backs.
            if (!UI::Confirma(oprit + QStringLiteral("\nTipariti versoul pentru cei %1 elevi ale caror fete s-au "
                                                     "tiparit?").arg(urmatori)))
                return;
        }
        elevii = tiparite;
        if (elevii.isEmpty() && !doarNetiparite)
            return;
    }
    UI::Mesaj(QStringLiteral("Tiparirea s-a incheiat. ") + RezumatLot(tiparitePagini, refuzati, {}, true));
}

void SalveazaPdfSelectati(TListaElevi *lista)
{
    const std::optional<TLotAles> lot = AlegeLotul(lista, true);
    if (!lot)
        return;
    const TListaLiniiElevi &elevi = lot->Elevi;
    const QList<int> &deSalvat = lot->DeTiparit;
    const QString fisier = UI::FisierDeSalvat(
        QStringLiteral("Salveaza PDF pentru elevii selectati"), QStringLiteral("Fisiere PDF (*.pdf)"),
        NumeFisierPropus({lot->Document->Titlu, lot->Proba ? QStringLiteral("proba") : QString(),
                          QStringLiteral("%1 elevi").arg(deSalvat.size()), QDate::currentDate().toString(Qt::ISODate)},
                         QStringLiteral("pdf")));
    if (fisier.isEmpty())
        return;
    const int total = int(deSalvat.size());
    QProgressDialog progres(QStringLiteral("Se scrie PDF-ul..."), QStringLiteral("Renunt"), 0, total, lista);
    progres.setObjectName(QStringLiteral("ProgresPdf"));
    progres.setWindowTitle(QStringLiteral("Salveaza PDF pentru elevii selectati"));
    progres.setWindowModality(Qt::WindowModal);
    progres.setMinimumDuration(500);
    // Written off the window's thread: the window answers while the pages are drawn.
    const TRezultatTiparire r = TTiparireInFundal::Pdf(lot->Document, lot->Pagini, deSalvat, lot->Proba, fisier, [&](int gata) {
        progres.setValue(gata);
        return !progres.wasCanceled();
    });
    progres.close();
    // One summary: what was written, who was not, where the file is.
    QStringList refuzati;
    for (const TEsecElev &e : r.Esecuri)
        refuzati << NumeDin(elevi, e.IdElev) + QStringLiteral(": ") + e.Mesaj.section(QLatin1Char('\n'), 0, 0);
    QString rezumat = RezumatLot(r.Pagini, refuzati);
    if (r.Oprit)
        rezumat = QStringLiteral("Salvarea a fost oprita dupa %1 din %2 elevi; PDF-ul are paginile lor.\n").arg(r.Elevi).arg(total)
                  + rezumat;
    if (r.Pagini > 0)
        AnuntaFisierSalvat(QStringLiteral("PDF-ul"), fisier, rezumat);
    else
        UI::Mesaj(rezumat + QStringLiteral("\nFisierul nu a fost scris."));
}
