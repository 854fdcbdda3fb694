/*
 * A dialog that designs a printable form over a scanned image, keeping everything it edits in one
 * TStareDesigner, m_stare. Each edit copies the state, changes the copy, stores it and pushes the
 * before and after states as a TComandaFormular; the push and every undo or redo run Aplica, which
 * takes the state and refreshes the combos, canvas, property panel, preview and toolbar. The
 * canvas holds a pointer to m_stare and reports its changes through Schimbat, and the panel
 * through Modifica. Preview fills the page with a chosen student's data. Saving marks the undo
 * stack clean, and closing with changes since then asks first.
 */
#include "UDesignerFormular.h"
#include "UCentreazaForm.h"
#include "UAlegeDinLista.h"
#include "UCerereText.h"
#include "UCitireInBloc.h"
#include "UDm.h"
#include "UEroare.h"
#include "UFormulareUtilizator.h"
#include "UImagineScanata.h"
#include "UPanouProprietati.h"
#include "UPlansaFormular.h"
#include "UProfilDiploma.h"
#include "UPrompter.h"
#include "UTranzactie.h"
#include "UUmplereFormular.h"
#include "UVerificarePagina.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A standard paper size offered in the paper box, in millimetres, width before height.
struct THartie
{
    const char *Nume;
    double Latime, Inaltime;
};
// The combo's items follow this order; Aplica matches the page's paper against these sizes and
// otherwise falls back to the extra last item.
constexpr THartie Hartii[] = {{"A4 orizontal", 297, 210}, {"A4 vertical", 210, 297}, {"A5 orizontal", 210, 148},
                              {"A5 vertical", 148, 210}};

// A copy of the page with a cache of its own (the scan may change).
TPaginaFormular CopiePagina(const TPaginaFormular &p)
{
    // Members not copied below keep their defaults in r.
    TPaginaFormular r;
    r.Nume = p.Nume;
    r.Titlu = p.Titlu;
    r.Hartie = p.Hartie;
    r.Latime = p.Latime;
    r.Inaltime = p.Inaltime;
    r.DeltaStanga = p.DeltaStanga;
    r.DeltaSus = p.DeltaSus;
    r.FisierFundal = p.FisierFundal;
    r.Arii = p.Arii;
    return r;
}

QString Nativ(const QString &f) { return QDir::toNativeSeparators(f); }

} // namespace

// A blank form whose code, title and window all take the given name, with one front page of 297 x
// 210 mm paper; the scan area equals the paper until an image is opened.
TDocumentFormular TDesignerFormular::FormularGol(const QString &nume)
{
    TDocumentFormular d;
    d.Cod = nume;
    d.Titlu = nume;
    d.Fereastra = nume;
    d.Ordine = 100;
    TPaginaFormular p;
    p.Nume = QStringLiteral("FormularDePrintat1");
    p.Titlu = QStringLiteral("Fata");
    p.Hartie = QSizeF(297, 210);
    p.Latime = 297;
    p.Inaltime = 210;
    d.Pagini << p;
    return d;
}

TDesignerFormular::TDesignerFormular(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DesignerFormular"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The stack exists before any action, so the undo and redo wiring below finds it; parenting it
    // to the dialog frees it with the dialog.
    Stiva = new QUndoStack(this);
    m_stare.Document = FormularGol(QStringLiteral("Formular nou"));

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    Bara = new QToolBar(this);
    Bara->setObjectName(QStringLiteral("Bara"));
    Bara->setToolButtonStyle(Qt::ToolButtonTextOnly);
    l->addWidget(Bara);
    // Each action goes both on the dialog, so its shortcut works anywhere in the window, and on
    // the toolbar; a shortcut is also shown in the tooltip in the platform's notation.
    const auto actiune = [this](const char *nume, const QString &text, const QKeySequence &tasta = {}) {
        QAction *a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(nume));
        if (!tasta.isEmpty()) {
            a->setShortcut(tasta);
            a->setShortcutContext(Qt::WindowShortcut);
            a->setToolTip(QStringLiteral("%1 (%2)").arg(text, tasta.toString(QKeySequence::NativeText)));
        }
        addAction(a);
        Bara->addAction(a);
        return a;
    };
    DeschideImagine = actiune("DeschideImagine", QStringLiteral("Imaginea..."), QKeySequence::Open);
    Scara = actiune("Scara", QStringLiteral("Scara"));
    PaginaNoua = actiune("PaginaNoua", QStringLiteral("Pagina noua"));
    Bara->addSeparator();
    ZonaNoua = actiune("ZonaNoua", QStringLiteral("Zona noua"), QKeySequence(Qt::Key_Insert));
    // ActualizeazaBara keeps this check in line with the canvas mode.
    ZonaNoua->setCheckable(true);
    StergeZona = actiune("StergeZona", QStringLiteral("Sterge"), QKeySequence::Delete);
    Copiaza = actiune("Copiaza", QStringLiteral("Copiaza"), QKeySequence::Copy);
    Lipeste = actiune("Lipeste", QStringLiteral("Lipeste"), QKeySequence::Paste);
    Anuleaza = actiune("Anuleaza", QStringLiteral("Anuleaza"), QKeySequence::Undo);
    Reface = actiune("Reface", QStringLiteral("Reface"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    Bara->addSeparator();
    AliniazaStanga = actiune("AliniazaStanga", QStringLiteral("|<"));
    AliniazaStanga->setToolTip(QStringLiteral("Aliniaza la stanga primei zone alese"));
    AliniazaDreapta = actiune("AliniazaDreapta", QStringLiteral(">|"));
    AliniazaDreapta->setToolTip(QStringLiteral("Aliniaza la dreapta primei zone alese"));
    AliniazaSus = actiune("AliniazaSus", QStringLiteral("Sus"));
    AliniazaSus->setToolTip(QStringLiteral("Aliniaza sus, cu prima zona aleasa"));
    AliniazaJos = actiune("AliniazaJos", QStringLiteral("Jos"));
    AliniazaJos->setToolTip(QStringLiteral("Aliniaza jos, cu prima zona aleasa"));
    DistribuieOrizontal = actiune("DistribuieOrizontal", QStringLiteral("<->"));
    DistribuieOrizontal->setToolTip(QStringLiteral("Spatiaza egal pe orizontala"));
    DistribuieVertical = actiune("DistribuieVertical", QStringLiteral("Spatiaza vertical"));
    DistribuieVertical->setToolTip(QStringLiteral("Spatiaza egal pe verticala"));
    Bara->addSeparator();
    PaginaIntreaga = actiune("PaginaIntreaga", QStringLiteral("Pagina intreaga"));
    Previzualizare = actiune("Previzualizare", QStringLiteral("Previzualizare"));
    Previzualizare->setCheckable(true);
    Salveaza = actiune("Salveaza", QStringLiteral("Salveaza"), QKeySequence::Save);

    auto *rand = new QHBoxLayout;
    rand->addWidget(new QLabel(QStringLiteral("Pagina:"), this));
    ComboPagina = new QComboBox(this);
    ComboPagina->setObjectName(QStringLiteral("ComboPagina"));
    rand->addWidget(ComboPagina);
    rand->addSpacing(12);
    rand->addWidget(new QLabel(QStringLiteral("Hartia:"), this));
    ComboHartie = new QComboBox(this);
    ComboHartie->setObjectName(QStringLiteral("ComboHartie"));
    for (const THartie &h : Hartii)
        ComboHartie->addItem(QString::fromLatin1(h.Nume));
    ComboHartie->addItem(QStringLiteral("Alta marime"));
    rand->addWidget(ComboHartie);
    // Keyboard tracking off: valueChanged fires once a number is finished, so typing 210 records
    // one paper change, not one each for 2, 21 and 210.
    const auto mm = [this](const char *nume) {
        auto *s = new QDoubleSpinBox(this);
        s->setObjectName(QString::fromLatin1(nume));
        s->setRange(20, 1000);
        s->setDecimals(1);
        s->setSuffix(QStringLiteral(" mm"));
        s->setKeyboardTracking(false);
        return s;
    };
    LatimeHartie = mm("LatimeHartie");
    InaltimeHartie = mm("InaltimeHartie");
    rand->addWidget(LatimeHartie);
    rand->addWidget(new QLabel(QStringLiteral("x"), this));
    rand->addWidget(InaltimeHartie);
    rand->addSpacing(12);
    Scala = new QLabel(this);
    Scala->setObjectName(QStringLiteral("Scala"));
    rand->addWidget(Scala, 1);
    l->addLayout(rand);

    auto *imparte = new QSplitter(this);
    Derulare = new QScrollArea(imparte);
    Derulare->setObjectName(QStringLiteral("Derulare"));
    Derulare->setBackgroundRole(QPalette::Dark);
    // The canvas reads and changes the state in place through the address of m_stare.
    Plansa = new TPlansaFormular(&m_stare, Derulare);
    Derulare->setWidget(Plansa);
    auto *derularePanou = new QScrollArea(imparte);
    // The panel stretches with its scroll area, while the canvas keeps its own size, so a zoom can
    // make it larger than the view and it scrolls.
    derularePanou->setWidgetResizable(true);
    Panou = new TPanouProprietati(derularePanou);
    derularePanou->setWidget(Panou);
    derularePanou->setMinimumWidth(330);
    imparte->addWidget(Derulare);
    imparte->addWidget(derularePanou);
    imparte->setStretchFactor(0, 1);
    l->addWidget(imparte, 1);

    // Inregistreaza takes m_stare as the state after, so the canvas reports only once its change
    // is already in m_stare.
    Plansa->Schimbat = [this](const TStareDesigner &inainte, const QString &text) { Inregistreaza(inainte, text); };
    // A drawn area gets a fresh name from the document, the drawn rectangle as its place and a
    // font from the document.
    Plansa->ArieNoua = [this](const QRectF &r) {
        TArieFormular a;
        a.Nume = NumeArieNoua(m_stare.Document);
        a.Left = r.left();
        a.Top = r.top();
        a.Width = r.width();
        a.Height = r.height();
        a.Font = FontPentru(m_stare.Document, QStringLiteral("Arial"), 4.0, false, false);
        return a;
    };
    Panou->Modifica = [this](const TPanouProprietati::TSchimbare &f, const QString &text) { Modifica(f, text); };
    Panou->CodPagina = [this] { return CodPagina(); };
    // When DM is null the panel gets no profile fields; a failure to read them is shown and the
    // designer still opens.
    if (DM) {
        try {
            Panou->SeteazaCampuri(FormulareUtilizator::CampuriProfil());
        } catch (const EEroare &e) {
            UI::Eroare(e.Mesaj());
        }
    }

    connect(Plansa, &TPlansaFormular::SelectieSchimbata, this, [this] {
        Panou->Arata(m_stare);
        ActualizeazaBara();
    });
    connect(Plansa, &TPlansaFormular::PuncteScara, this, &TDesignerFormular::CereDistanta);
    connect(Plansa, &TPlansaFormular::ZoomSchimbat, this, [this] { ActualizeazaBara(); });
    connect(DeschideImagine, &QAction::triggered, this, &TDesignerFormular::DeschideImagineClick);
    // The scale needs a scan to measure on; the canvas then collects two points and hands them
    // through PuncteScara to CereDistanta.
    connect(Scara, &QAction::triggered, this, [this] {
        if (m_stare.PaginaCurenta().FisierFundal.isEmpty()) {
            UI::Mesaj(QStringLiteral("Deschideti intai imaginea formularului goal (butonul \"Imaginea...\")."));
            return;
        }
        Plansa->SeteazaMod(TPlansaFormular::TMod::Scara);
        Plansa->setFocus();
    });
    // The checked state picks the canvas mode: on draws new areas, off returns to selecting.
    connect(ZonaNoua, &QAction::triggered, this, [this](bool pornit) {
        Plansa->SeteazaMod(pornit ? TPlansaFormular::TMod::ZonaNoua : TPlansaFormular::TMod::Selectare);
        Plansa->setFocus();
    });
    connect(StergeZona, &QAction::triggered, this, &TDesignerFormular::StergeClick);
    connect(Copiaza, &QAction::triggered, this, &TDesignerFormular::CopiazaClick);
    connect(Lipeste, &QAction::triggered, this, &TDesignerFormular::LipesteClick);
    connect(Anuleaza, &QAction::triggered, Stiva, &QUndoStack::undo);
    connect(Reface, &QAction::triggered, Stiva, &QUndoStack::redo);
    // Every push, undo and redo moves the stack's index, so the toolbar follows the stack.
    connect(Stiva, &QUndoStack::indexChanged, this, [this] { ActualizeazaBara(); });
    connect(AliniazaStanga, &QAction::triggered, this, [this] { Aliniaza(0); });
    connect(AliniazaDreapta, &QAction::triggered, this, [this] { Aliniaza(1); });
    connect(AliniazaSus, &QAction::triggered, this, [this] { Aliniaza(2); });
    connect(AliniazaJos, &QAction::triggered, this, [this] { Aliniaza(3); });
    connect(DistribuieOrizontal, &QAction::triggered, this, [this] { Distribuie(true); });
    connect(DistribuieVertical, &QAction::triggered, this, [this] { Distribuie(false); });
    connect(PaginaIntreaga, &QAction::triggered, this, &TDesignerFormular::PaginaIntreagaClick);
    connect(PaginaNoua, &QAction::triggered, this, &TDesignerFormular::PaginaNouaClick);
    connect(Previzualizare, &QAction::toggled, this, &TDesignerFormular::PrevizualizareClick);
    connect(Salveaza, &QAction::triggered, this, &TDesignerFormular::SalveazaClick);
    // Changing page is not recorded for undo; it goes straight to Aplica with the selection
    // cleared, since selection indices belong to one page. activated fires only on a user's
    // choice, so the setCurrentIndex in Aplica does not come back here.
    connect(ComboPagina, &QComboBox::activated, this, [this](int i) {
        TStareDesigner s = m_stare;
        s.Pagina = i;
        s.Selectie.clear();
        Aplica(s);
    });
    connect(ComboHartie, &QComboBox::activated, this, [this] { HartieAleasa(); });
    // Shared by both boxes; records a paper change only when the pair differs from the current
    // page's paper.
    const auto marime = [this] {
        const QSizeF h(LatimeHartie->value(), InaltimeHartie->value());
        if (h == m_stare.PaginaCurenta().Hartie)
            return;
        Modifica([h](TStareDesigner &s) { s.PaginaCurenta().Hartie = h; }, QStringLiteral("Hartia"));
    };
    connect(LatimeHartie, &QDoubleSpinBox::valueChanged, this, marime);
    connect(InaltimeHartie, &QDoubleSpinBox::valueChanged, this, marime);

    // As large as the screen allows (a laptop's 1366x768 included), centred when restored.
    resize(1300, 740);
    CentreazaForm(this);
    setWindowState(Qt::WindowMaximized);
    // Run last, once every widget exists, to fill them from the blank form.
    Aplica(m_stare);
}

TDesignerFormular::~TDesignerFormular()
{
    // The stack, freed after this window's members, must not report to them.
    disconnect(Stiva, nullptr, this, nullptr);
}

// The loaded form's code and window are replaced by the name it is saved under; clearing the stack
// leaves the load itself out of undo and marks the stack clean, so closing right after asks
// nothing.
void TDesignerFormular::Incarca(const TDocumentFormular &d, const std::vector<TLinieProfilDiploma> &linii,
                                const QString &nume, bool nou)
{
    m_nume = nume;
    m_nou = nou;
    TStareDesigner s;
    s.Document = d;
    s.Document.Cod = nume;
    s.Document.Fereastra = nume;
    s.Linii = linii;
    Stiva->clear();
    Aplica(s);
}

// Page 0 is FATA, page 1 SPATE, and from the third on PAGINA is followed by the one-based number,
// e.g. index 2 gives PAGINA3.
QString TDesignerFormular::CodPagina() const
{
    switch (m_stare.Pagina) {
    case 0: return QStringLiteral("FATA");
    case 1: return QStringLiteral("SPATE");
    default: return QStringLiteral("PAGINA%1").arg(m_stare.Pagina + 1);
    }
}

// Takes a state as the current one and brings every widget in line with it.
void TDesignerFormular::Aplica(const TStareDesigner &s)
{
    m_stare = s;
    // Pulls the page index back into the document's pages, e.g. index 5 with 3 pages becomes 2.
    m_stare.Pagina = std::clamp(m_stare.Pagina, 0, int(m_stare.Document.Pagini.size()) - 1);
    const int arii = int(m_stare.PaginaCurenta().Arii.size());
    // Drops selected indices that do not exist on the page now shown, e.g. selection {1, 4} on a
    // page with 3 areas keeps only 1.
    m_stare.Selectie.erase(std::remove_if(m_stare.Selectie.begin(), m_stare.Selectie.end(),
                                          [arii](int i) { return i < 0 || i >= arii; }),
                           m_stare.Selectie.end());
    setWindowTitle(QStringLiteral("Formular: %1").arg(m_stare.Document.Titlu));
    ComboPagina->clear();
    for (const TPaginaFormular &p : m_stare.Document.Pagini)
        ComboPagina->addItem(p.Titlu);
    ComboPagina->setCurrentIndex(m_stare.Pagina);
    const QSizeF h = m_stare.PaginaCurenta().Hartie;
    // Starts on the last item, "Alta marime", and moves to a standard size only when width and
    // height both match, in order; so 210 x 297 picks A4 vertical and 297 x 210 A4 orizontal.
    int hartie = ComboHartie->count() - 1;
    for (int i = 0; i < int(std::size(Hartii)); ++i)
        if (QSizeF(Hartii[i].Latime, Hartii[i].Inaltime) == h)
            hartie = i;
    ComboHartie->setCurrentIndex(hartie);
    {
        // Blocked so that putting the page's values in the boxes does not come back as a paper
        // change and a new undo step.
        const QSignalBlocker b1(LatimeHartie), b2(InaltimeHartie);
        LatimeHartie->setValue(h.width());
        InaltimeHartie->setValue(h.height());
    }
    Plansa->Actualizeaza();
    Panou->Arata(m_stare);
    // With a preview student chosen, the filled page is rebuilt for the new state.
    if (m_elev)
        Umple();
    ActualizeazaBara();
}

void TDesignerFormular::ActualizeazaBara()
{
    // Delete and copy need one selected area, the alignments two and the spacings three, matching
    // the checks in Aliniaza and Distribuie.
    const int n = int(m_stare.Selectie.size());
    StergeZona->setEnabled(n > 0);
    Copiaza->setEnabled(n > 0);
    Lipeste->setEnabled(!m_copiate.isEmpty());
    for (QAction *a : {AliniazaStanga, AliniazaDreapta, AliniazaSus, AliniazaJos})
        a->setEnabled(n >= 2);
    DistribuieOrizontal->setEnabled(n >= 3);
    DistribuieVertical->setEnabled(n >= 3);
    Anuleaza->setEnabled(Stiva->canUndo());
    Reface->setEnabled(Stiva->canRedo());
    ZonaNoua->setChecked(Plansa->Mod() == TPlansaFormular::TMod::ZonaNoua);
    const TPaginaFormular &p = m_stare.PaginaCurenta();
    // The zoom is in screen pixels per millimetre, as PaginaIntreagaClick computes it; times 25.4
    // / 96 it becomes the share of real size on a 96 dpi screen, e.g. a zoom of 3.78 shows as
    // 100%.
    Scala->setText(QStringLiteral("Zoom %1%   Imaginea acopera %2 x %3 mm")
                       .arg(qRound(Plansa->Zoom() * 25.4 / 96 * 100))
                       .arg(p.Latime, 0, 'f', 1)
                       .arg(p.Inaltime, 0, 'f', 1));
}

void TDesignerFormular::Inregistreaza(const TStareDesigner &inainte, const QString &text)
{
    // QUndoStack::push runs redo at once, so the new command applies the state after through
    // Aplica and refreshes every widget; the state before is kept for undo.
    Stiva->push(new TComandaFormular([this](const TStareDesigner &s) { Aplica(s); }, inainte, m_stare, text));
}

void TDesignerFormular::Modifica(const std::function<void(TStareDesigner &)> &f, const QString &text)
{
    // f works on a copy; m_stare takes the result before recording because Inregistreaza reads the
    // state after from m_stare.
    const TStareDesigner inainte = m_stare;
    TStareDesigner dupa = m_stare;
    f(dupa);
    m_stare = dupa;
    Inregistreaza(inainte, text);
}

bool TDesignerFormular::DeschideImaginea(const QString &fisier, int pagina)
{
    // A negative page means ask: a PDF of several pages offers a list of them, and one of a single
    // page takes it directly; cancelling the list changes nothing.
    try {
        QString sursa = fisier;
        QImage img;
        if (ImagineScanata::EstePdf(fisier)) {
            if (pagina < 0) {
                const int n = ImagineScanata::PaginiPdf(fisier);
                pagina = 0;
                if (n > 1) {
                    QStringList pagini;
                    for (int i = 1; i <= n; ++i)
                        pagini << QStringLiteral("Pagina %1").arg(i);
                    pagina = TAlegeDinLista::Alege(this, QStringLiteral("Pagina din PDF"), pagini);
                    if (pagina < 0)
                        return false;
                }
            }
            img = ImagineScanata::Citeste(fisier, pagina);
            // Each rendered PDF page gets a new numbered PNG in m_paginiPdf's directory, so states
            // kept for undo keep pointing at their own file.
            sursa = QDir(m_paginiPdf.path()).filePath(QStringLiteral("pagina%1.png").arg(++m_numarImagini));
            if (!img.save(sursa, "PNG"))
                throw EEroare(QStringLiteral("Nu pot pastra pagina din fisierul PDF %1 in %2.").arg(Nativ(fisier), Nativ(sursa)));
        } else {
            img = ImagineScanata::Citeste(fisier);
        }
        // Without a resolution in the image it is fitted inside the paper: a 3000 x 2000 pixel
        // scan on 297 x 210 mm gives ratios 0.099 and 0.105, the smaller wins, and the scan covers
        // 297 x 198 mm.
        double mmPePixel = ImagineScanata::MmPePixel(img);
        const QSizeF hartie = m_stare.PaginaCurenta().Hartie;
        if (mmPePixel <= 0)
            mmPePixel = std::min(hartie.width() / img.width(), hartie.height() / img.height());
        Modifica(
            [&](TStareDesigner &s) {
                // Latime and Inaltime become the millimetres the scan covers, which can differ
                // from the paper size.
                TPaginaFormular p = CopiePagina(s.PaginaCurenta());
                p.FisierFundal = sursa;
                p.Latime = img.width() * mmPePixel;
                p.Inaltime = img.height() * mmPePixel;
                s.PaginaCurenta() = p;
            },
            QStringLiteral("Imaginea formularului"));
        return true;
    } catch (const EEroare &e) {
        UI::Eroare(e.Mesaj());
        return false;
    }
}

void TDesignerFormular::DeschideImagineClick()
{
    const QString f = UI::FisierDeDeschis(QStringLiteral("Imaginea formularului goal"),
                                          QStringLiteral("Imagini si PDF (*.png *.jpg *.jpeg *.tif *.tiff *.pdf)"));
    if (!f.isEmpty())
        DeschideImaginea(f);
}

void TDesignerFormular::CereDistanta(QPointF a, QPointF b)
{
    const std::optional<QString> t = TCerereText::Cere(
        this, QStringLiteral("Scara imaginii"), QStringLiteral("Cati milimetri sunt, pe formular, intre cele doua puncte?"));
    if (!t)
        return;
    bool ok = false;
    // A decimal comma is accepted, so "12,5" reads as 12.5; zero, negatives and NaN all fail the
    // test !(mm > 0).
    const double mm = QString(*t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !(mm > 0)) {
        UI::Eroare(QStringLiteral("Distanta \"%1\" nu este un numar de milimetri mai mare ca 0.").arg(*t));
        return;
    }
    SeteazaScara(a, b, mm);
}

bool TDesignerFormular::SeteazaScara(const QPointF &a, const QPointF &b, double distantaMm)
{
    // The points come in the page's millimetres as the scan is shown now; dividing by the page's
    // size and multiplying by the scan's pixels turns them into pixels. E.g. a 3000-pixel-wide
    // scan shown as 300 mm: points 100 mm apart are 1000 pixels, and a distance of 50 mm gives
    // 0.05 mm per pixel and a page 150 mm wide.
    const TPaginaFormular &p = m_stare.PaginaCurenta();
    QImage img;
    try {
        img = ImagineScanata::Citeste(p.FisierFundal);
    } catch (const EEroare &e) {
        UI::Eroare(e.Mesaj());
        return false;
    }
    // The two points in the scan's pixels, as it is shown now.
    const double dx = (b.x() - a.x()) * img.width() / p.Latime;
    const double dy = (b.y() - a.y()) * img.height() / p.Inaltime;
    const double pixeli = std::hypot(dx, dy);
    // Points fewer than 5 scan pixels apart are refused before the division.
    if (pixeli < 5) {
        UI::Eroare(QStringLiteral("Cele doua puncte sunt prea apropiate; alegeti doua puncte departate ale formularului."));
        return false;
    }
    const double mmPePixel = distantaMm / pixeli;
    Modifica(
        [&](TStareDesigner &s) {
            s.PaginaCurenta().Latime = img.width() * mmPePixel;
            s.PaginaCurenta().Inaltime = img.height() * mmPePixel;
        },
        QStringLiteral("Scara"));
    return true;
}

void TDesignerFormular::PaginaIntreagaClick()
{
    const QSizeF h = m_stare.PaginaCurenta().Hartie;
    const QSize v = Derulare->viewport()->size();
    // Fits the whole paper in the view, less the ruler and a further 14 pixels, on each axis; the
    // smaller of the two zooms wins.
    Plansa->SeteazaZoom(std::min((v.width() - TPlansaFormular::Rigla - 14) / h.width(),
                                 (v.height() - TPlansaFormular::Rigla - 14) / h.height()));
}

void TDesignerFormular::Aliniaza(int cum)
{
    if (m_stare.Selectie.size() < 2)
        return;
    Modifica(
        [cum](TStareDesigner &s) {
            QList<TArieFormular> &arii = s.PaginaCurenta().Arii;
            // The first area selected is the reference; cum 0 aligns left edges, 1 right edges by
            // the width of Cuprins, 2 tops, anything else bottoms by Height.
            const QRectF ref = arii[s.Selectie.first()].Cuprins();
            for (int i : s.Selectie) {
                TArieFormular &a = arii[i];
                switch (cum) {
                case 0: a.Left = ref.left(); break;
                case 1: a.Left = ref.right() - a.Cuprins().width(); break;
                case 2: a.Top = ref.top(); break;
                default: a.Top = ref.bottom() - a.Height; break;
                }
            }
        },
        QStringLiteral("Aliniere"));
}

void TDesignerFormular::Distribuie(bool orizontal)
{
    if (m_stare.Selectie.size() < 3)
        return;
    // Areas are sorted by where they start and the free room between the first start and the last
    // end is split equally. E.g. starts 0, 30 and 100 with sizes 10, 10 and 20: span 120, free 80,
    // gap 40, so the starts become 0, 50 and 100; the gap is negative when the areas take more
    // than the span.
    Modifica(
        [orizontal](TStareDesigner &s) {
            QList<TArieFormular> &arii = s.PaginaCurenta().Arii;
            QList<int> ordine = s.Selectie;
            const auto inceput = [&](int i) { return orizontal ? arii[i].Left : arii[i].Top; };
            const auto marime = [&](int i) { return orizontal ? arii[i].Cuprins().width() : arii[i].Height; };
            std::sort(ordine.begin(), ordine.end(), [&](int x, int y) { return inceput(x) < inceput(y); });
            double total = inceput(ordine.last()) + marime(ordine.last()) - inceput(ordine.first());
            for (int i : ordine)
                total -= marime(i);
            const double spatiu = total / (ordine.size() - 1);
            double pozitie = inceput(ordine.first());
            for (int i : ordine) {
                (orizontal ? arii[i].Left : arii[i].Top) = pozitie;
                pozitie += marime(i) + spatiu;
            }
        },
        QStringLiteral("Spatiere"));
}

void TDesignerFormular::CopiazaClick()
{
    // Copies in selection order into the dialog's own list, which a page change does not clear, so
    // areas can be pasted on another page.
    m_copiate.clear();
    for (int i : m_stare.Selectie)
        m_copiate << m_stare.PaginaCurenta().Arii[i];
    ActualizeazaBara();
}

void TDesignerFormular::LipesteClick()
{
    if (m_copiate.isEmpty())
        return;
    const QList<TArieFormular> copiate = m_copiate;
    // Each pasted area gets a new name, is moved 2 units right and down, and the pasted areas
    // become the selection.
    Modifica(
        [copiate](TStareDesigner &s) {
            s.Selectie.clear();
            for (TArieFormular a : copiate) {
                a.Nume = NumeArieNoua(s.Document);
                // Beside the original, so that it is seen as a copy.
                a.Left += 2;
                a.Top += 2;
                s.PaginaCurenta().Arii << a;
                s.Selectie << int(s.PaginaCurenta().Arii.size()) - 1;
            }
        },
        QStringLiteral("Lipire"));
}

void TDesignerFormular::StergeClick()
{
    if (m_stare.Selectie.isEmpty())
        return;
    Modifica(
        [](TStareDesigner &s) {
            QList<int> sel = s.Selectie;
            // Removing from the highest index down keeps the lower indices valid: with {1, 3},
            // removing 1 first would shift area 3 to index 2.
            std::sort(sel.begin(), sel.end(), std::greater<int>());
            for (int i : sel)
                s.PaginaCurenta().Arii.removeAt(i);
            s.Selectie.clear();
        },
        QStringLiteral("Stergere"));
}

void TDesignerFormular::PaginaNouaClick()
{
    // The new page takes the current paper as both paper and scan area, is titled Verso when it is
    // the second and Pagina n after that, and becomes the page shown.
    Modifica(
        [](TStareDesigner &s) {
            TPaginaFormular p;
            const int n = int(s.Document.Pagini.size());
            p.Nume = QStringLiteral("FormularDePrintat%1").arg(n + 1);
            p.Titlu = n == 1 ? QStringLiteral("Verso") : QStringLiteral("Pagina %1").arg(n + 1);
            p.Hartie = s.PaginaCurenta().Hartie;
            p.Latime = p.Hartie.width();
            p.Inaltime = p.Hartie.height();
            s.Document.Pagini << p;
            s.Pagina = n;
            s.Selectie.clear();
        },
        QStringLiteral("Pagina noua"));
}

void TDesignerFormular::HartieAleasa()
{
    const int i = ComboHartie->currentIndex();
    if (i < 0 || i >= int(std::size(Hartii)))
        return;   // "Alta marime": the two boxes beside it
    const QSizeF h(Hartii[i].Latime, Hartii[i].Inaltime);
    // A different standard size is recorded as a change; the boxes then get it through the push
    // and Aplica.
    if (h != m_stare.PaginaCurenta().Hartie)
        Modifica([h](TStareDesigner &s) { s.PaginaCurenta().Hartie = h; }, QStringLiteral("Hartia"));
}

void TDesignerFormular::PrevizualizareClick(bool pornit)
{
    // Off drops the student and the fill. On lists every student id in ELEVI, named by the
    // profile's expression when there is one and otherwise by number; with no student or a
    // cancelled choice the button is unchecked with its signal blocked, so this does not run
    // again.
    if (!pornit) {
        m_elev.reset();
        Plansa->SeteazaUmplere(std::nullopt);
        return;
    }
    QList<int> id;
    QStringList nume;
    if (DM) {
        try {
            TCitire citire(DM->Tr);
            TInchide inchide(DM->Q5);
            DM->Q5.SQL(QStringLiteral("SELECT ID_ELEVI FROM ELEVI ORDER BY ID_ELEVI"));
            DM->Q5.Open();
            QList<int> toti;
            for (; !DM->Q5.Eof(); DM->Q5.Next())
                toti << DM->Q5.Text(QStringLiteral("ID_ELEVI")).toInt();
            const QString expresie = ProfilInregistrat() ? ProfilInregistrat()->ListaCampuriElev() : QString();
            for (int e : toti) {
                id << e;
                nume << (expresie.isEmpty() ? QString::number(e) : DM->ParseExp(expresie, e, -1));
            }
        } catch (const EEroare &e) {
            UI::Eroare(e.Mesaj());
        }
    }
    if (id.isEmpty()) {
        UI::Mesaj(QStringLiteral("Nu exista niciun elev cu care sa previzualizez formularul."));
        const QSignalBlocker b(Previzualizare);
        Previzualizare->setChecked(false);
        return;
    }
    const int ales = TAlegeDinLista::Alege(this, QStringLiteral("Previzualizare cu elevul"), nume);
    if (ales < 0) {
        const QSignalBlocker b(Previzualizare);
        Previzualizare->setChecked(false);
        return;
    }
    m_elev = id[ales];
    Umple();
    // What the check before printing would say of this page.
    if (!m_elev)
        return;
    try {
        // The check fills the page once more on a const copy of the document and shows findings
        // only when there are any, each as its severity name and text.
        auto doc = std::make_shared<const TDocumentFormular>(m_stare.Document);
        const TVerificarePagina v = VerificaPagina(TUmplereFormular(doc).Umple(m_stare.Pagina, *m_elev));
        if (!v.Constatari.isEmpty()) {
            QStringList t;
            for (const TConstatare &c : v.Constatari)
                t << c.NumeGravitate() + QStringLiteral(": ") + c.Text();
            UI::Mesaj(QStringLiteral("Verificarea paginii \"%1\" pentru acest elev:\n%2").arg(v.Pagina, t.join(QLatin1Char('\n'))));
        }
    } catch (const EEroare &) {
        // Fields not in the profile yet: the page shows their labels, the check runs once it is saved.
    }
}

void TDesignerFormular::Umple()
{
    if (!m_elev)
        return;
    // A normal fill comes first; when it throws, each area is filled by a function instead.
    auto doc = std::make_shared<const TDocumentFormular>(m_stare.Document);
    try {
        Plansa->SeteazaUmplere(TUmplereFormular(doc).Umple(m_stare.Pagina, *m_elev));
        return;
    } catch (const EEroare &) {
    }
    // A field of the form that the profile does not have yet shows its label.
    const std::vector<TLinieProfilDiploma> linii = m_stare.Linii;
    const int elev = *m_elev;
    try {
        // A line of this form whose code, joined as CodFormular.CodPagina.CodCamp, equals the
        // area's Denumire1 gives its editor label; otherwise the value is read for the student by
        // the split code, and an empty code or a null DM gives an empty text.
        Plansa->SeteazaUmplere(TUmplereFormular::CuTexte(doc, m_stare.Pagina, [&](const TArieFormular &a) {
            for (const TLinieProfilDiploma &l : linii)
                if (l.CodFormular + QLatin1Char('.') + l.CodPagina + QLatin1Char('.') + l.CodCamp == a.Denumire1)
                    return l.EtichetaEditor;
            if (!DM || a.Denumire1.isEmpty())
                return QString();
            QString f, p, c;
            TDM::DescompuneCod(a.Denumire1, f, p, c);
            return DM->CitesteValoare(f, p, c, elev, -1);
        }));
    } catch (const EEroare &e) {
        UI::Eroare(e.Mesaj());
    }
}

bool TDesignerFormular::SalveazaClick()
{
    // On failure nothing changes and false is returned.
    try {
        FormulareUtilizator::Salveaza(m_stare.Document, m_stare.Linii, m_nume, m_nou);
    } catch (const EEroare &e) {
        UI::Eroare(e.Mesaj());
        return false;
    }
    // After saving, the form is no longer new, the document points at its file, and the stack is
    // marked clean, so closing asks nothing.
    m_nou = false;
    m_salvat = true;
    m_stare.Document.Fisier = FormulareUtilizator::FisierFormular(m_nume);
    Stiva->setClean();
    UI::Mesaj(QStringLiteral("Formularul \"%1\" a fost salvat in %2; il gasiti printre documentele listei de elevi.")
                  .arg(m_nume, Nativ(FormulareUtilizator::FisierFormular(m_nume))));
    return true;
}

void TDesignerFormular::reject()
{
    // Reached also by Escape and the window's close button; with changes not saved it closes only
    // when confirmed, and the default answer is no.
    if (!Stiva->isClean()
        && !UI::ConfirmaImplicitNu(QStringLiteral("Formularul \"%1\" are modificari nesalvate. Inchideti fara sa le salvati?")
                                       .arg(m_nume)))
        return;
    QDialog::reject();
}
