/*
 * Shows a print preview dialog for one form document, with one tab per page surface loaded from
 * the document's layout file. Umple fills every area for one student, checks each page, marks the
 * findings on the surfaces and lists them below the tabs. Printing, saving a PDF, the white-paper
 * proof and the field information dialog go through static hooks that stay empty until they are
 * installed; an empty hook only shows a notice. The zoom is manual, whole page or page width: the
 * fitted modes are recomputed when the dialog is shown and on every viewport resize, and
 * Ctrl+wheel switches to manual. The free functions at the end register one preview handler per
 * catalogued document.
 */
#include "TemplateForm.h"
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "UAfisareErori.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"
#include "UDm.h"
#include "UEditorCampNota.h"
#include "UEditorTextFormular.h"
#include "UEroare.h"
#include "UMarcajVerificare.h"
#include "UNoteInLitere.h"
#include "UCatalogDocumente.h"
#include "UCitireInBloc.h"
#include "UUmplereFormular.h"
#include "UPrompter.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QWheelEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

// Empty std::function objects until some other code assigns them; Comanda checks each one before
// it runs.
std::function<void(const TPaginaUmpluta &)> TTemplate::Tiparire;
std::function<void(TTemplate *)> TTemplate::SalvarePdf;
std::function<void(const TPaginaUmpluta &)> TTemplate::ProbaAlba;
std::function<void(TFormularTextArea *)> TTemplate::InformatiiCamp;

TTemplate::TTemplate(std::shared_ptr<const TDocumentFormular> document, QWidget *owner)
    : QDialog(owner), m_document(std::move(document))
{
    // m_document is dereferenced here without a check, so it must not be null.
    Cod = m_document->Cod;
    setWindowTitle(QStringLiteral("Vizualizare inaintea imprimarii"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    setFont(f);
    resize(640, 429);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    Tipareste = ButonComanda(QStringLiteral("Tipareste"), QStringLiteral("Tipareste"), this);
    SalveazaPdf = ButonComanda(QStringLiteral("SalveazaPdf"), QStringLiteral("Salveaza PDF"), this);
    ProbaHartieAlba = ButonComanda(QStringLiteral("ProbaHartieAlba"), QStringLiteral("Proba pe hartie alba"), this);
    ProbaHartieAlba->setToolTip(QStringLiteral("Tipareste pagina pe o coala alba, cu calibrarea ei, peste conturul slab al "
                                               "casutelor formularului si al fiecarei zone: tinuta peste o diploma goala, "
                                               "in fata unei lumini, arata daca fiecare valoare sta in casuta ei."));
    Mareste = ButonComanda(QStringLiteral("Mareste"), QStringLiteral("Mareste"), this);
    Micsoreaza = ButonComanda(QStringLiteral("Micsoreaza"), QStringLiteral("Micsoreaza"), this);
    PaginaIntreaga = ButonComanda(QStringLiteral("PaginaIntreaga"), QStringLiteral("Pagina intreaga"), this);
    LatimeaPaginii = ButonComanda(QStringLiteral("LatimeaPaginii"), QStringLiteral("Latimea paginii"), this);
    Iesire = ButonComanda(QStringLiteral("Iesire"), QStringLiteral("Iesire"), this);
    // Enter (in the list of findings, say) never prints: no button of the preview is a default one.
    for (QPushButton *b : {Tipareste, SalveazaPdf, ProbaHartieAlba, Mareste, Micsoreaza, PaginaIntreaga, LatimeaPaginii, Iesire})
        b->setAutoDefault(false);
    PC = new QTabWidget(this);
    PC->setObjectName(QStringLiteral("PC"));
    ListaConstatari = new QTreeWidget(this);
    ListaConstatari->setObjectName(QStringLiteral("ListaConstatari"));
    // The columns are page, severity, field, problem and stored text. ConstatareAleasa reads back
    // the UserRole data that Umple stores on columns 0 and 1.
    ListaConstatari->setHeaderLabels({QStringLiteral("Pagina"), QStringLiteral("Gravitate"), QStringLiteral("Camp"),
                                      QStringLiteral("Problema"), QStringLiteral("Text stocat")});
    ListaConstatari->setRootIsDecorated(false);
    ListaConstatari->setMaximumHeight(130);
    ListaConstatari->header()->setStretchLastSection(false);
    ListaConstatari->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListaConstatari->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    ListaConstatari->header()->setSectionResizeMode(4, QHeaderView::Interactive);
    ListaConstatari->header()->resizeSection(4, 220);
    // The list stays hidden until a fill produces findings.
    ListaConstatari->hide();

    auto *sus = new QHBoxLayout;
    sus->addWidget(Tipareste);
    sus->addWidget(SalveazaPdf);
    sus->addWidget(ProbaHartieAlba);
    sus->addWidget(Mareste);
    sus->addWidget(Micsoreaza);
    sus->addWidget(PaginaIntreaga);
    sus->addWidget(LatimeaPaginii);
    sus->addStretch();
    auto *jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(Iesire);
    auto *l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(PC, 1);
    l->addWidget(ListaConstatari);
    l->addLayout(jos);

    // The scans are the model's: found beside the layout, of any picture format.
    Macheta = IncarcaMacheta(m_document->Fisier, this, false);
    // Backgrounds are paired by index, up to the shorter of the layout's and the document's page
    // counts.
    for (int i = 0; i < Macheta.Pagini.size() && i < m_document->Pagini.size(); ++i)
        Macheta.Pagini[i].Suprafata->ArataFundal(m_document->Pagini[i].Fundal());
    for (const TPaginaMacheta &p : Macheta.Pagini) {
        auto *scroll = new QScrollArea;
        // The scroll area is not widget-resizable, so each surface keeps the size its own zoom
        // gives it. The viewport's event filter passes resizes and wheel events to eventFilter.
        scroll->setWidget(p.Suprafata);
        scroll->setWidgetResizable(false);
        scroll->setAlignment(Qt::AlignCenter);
        scroll->viewport()->installEventFilter(this);
        PC->addTab(scroll, p.Titlu);
        for (TFormularTextArea *a : p.Suprafata->TextAreas())
            connect(a, &TFormularTextArea::Apasat, this, [](TFormularTextArea *arie) {
                if (InformatiiCamp)
                    IncearcaSiArata([arie] { InformatiiCamp(arie); });
            });
    }
    connect(Tipareste, &QPushButton::clicked, this, &TTemplate::TiparesteClick);
    connect(SalveazaPdf, &QPushButton::clicked, this, &TTemplate::SalveazaPdfClick);
    connect(ProbaHartieAlba, &QPushButton::clicked, this, &TTemplate::ProbaHartieAlbaClick);
    connect(Mareste, &QPushButton::clicked, this, &TTemplate::MaresteClick);
    connect(Micsoreaza, &QPushButton::clicked, this, &TTemplate::MicsoreazaClick);
    connect(PaginaIntreaga, &QPushButton::clicked, this, &TTemplate::PaginaIntreagaClick);
    connect(LatimeaPaginii, &QPushButton::clicked, this, &TTemplate::LatimeaPaginiiClick);
    connect(ListaConstatari, &QTreeWidget::itemActivated, this, &TTemplate::ConstatareAleasa);
    connect(Iesire, &QPushButton::clicked, this, [this] { done(UI::RezultatRenunt); });

    // The preview opens maximised, centred on the work area when restored.
    CentreazaForm(this);
    setWindowState(Qt::WindowMaximized);
}

QList<TFormularDePrintat *> TTemplate::Suprafete() const
{
    QList<TFormularDePrintat *> s;
    for (const TPaginaMacheta &p : Macheta.Pagini)
        s << p.Suprafata;
    return s;
}

// With no tabs, currentIndex is -1, which is clamped to 0.
int TTemplate::PaginaActiva() const { return std::max(0, PC->currentIndex()); }

// QList::value returns a default-constructed page when the index is out of range; callers test the
// surface for null.
TFormularDePrintat *TTemplate::SuprafataActiva() const { return Macheta.Pagini.value(PaginaActiva()).Suprafata; }

QString TTemplate::TitluPagina(const TFormularDePrintat *suprafata) const
{
    for (const TPaginaMacheta &p : Macheta.Pagini)
        if (p.Suprafata == suprafata)
            return p.Titlu;
    return {};
}

// Replaces any earlier fill. The areas hold pointers into m_umplute, and every one is reset in the
// same call, before control returns to the event loop that would repaint them.
void TTemplate::Umple(int idElev)
{
    ListaConstatari->clear();
    ListaConstatari->hide();
    m_umplute.clear();
    m_verificari.clear();
    for (const TPaginaMacheta &p : Macheta.Pagini)
        for (TFormularTextArea *a : p.Suprafata->TextAreas())
            a->SetUmpluta(nullptr, -1);
    // Stores the student's id in the window's form variables, creating the variables if they are
    // missing.
    TVariabileFormular::Din(this, true)->IdElev = idElev;
    {
        // The profile is read once for the window and each value once, however many boxes show it.
        TCitireInBloc bloc(*DM, TCitireInBloc::UnElev);
        m_umplute = TUmplereFormular(m_document).UmpleToate(idElev);
    }
    // Filled pages pair with surfaces by index. Each page is shown, checked and marked on its
    // surface, and its findings are added as rows. UserRole holds the page index on column 0 and
    // the first listed area's name on column 1 (empty when there is none).
    for (int i = 0; i < Macheta.Pagini.size() && i < m_umplute.size(); ++i) {
        TFormularDePrintat *s = Macheta.Pagini[i].Suprafata;
        AratUmplerea(s, m_umplute[i]);
        const TVerificarePagina v = VerificaPagina(m_umplute[i]);
        m_verificari << v;
        TMarcajVerificare::Din(s, true)->Arata(v);
        for (const TConstatare &c : v.Constatari) {
            auto *rand = new QTreeWidgetItem(ListaConstatari, {v.Pagina, c.NumeGravitate(),
                                                               c.Eticheta.isEmpty() ? c.Camp : c.Eticheta, c.Mesaj,
                                                               c.TextBrut});
            rand->setForeground(1, TMarcajVerificare::Culoare(c.Gravitate));
            rand->setToolTip(3, c.Mesaj);
            rand->setToolTip(4, c.TextBrut);
            rand->setData(0, Qt::UserRole, i);
            rand->setData(1, Qt::UserRole, c.Arii.value(0));
        }
    }
    // The list is shown only when at least one finding was added.
    ListaConstatari->setVisible(ListaConstatari->topLevelItemCount() > 0);
}

// Old check marks are cleared only if the surface already has a marker; none is created here.
void TTemplate::AratUmplerea(TFormularDePrintat *s, const TPaginaUmpluta &p)
{
    if (TMarcajVerificare *m = TMarcajVerificare::Din(s, false))
        m->Goleste();
    // Each area of the window shows what the same area of the filled page will print.
    for (int j = 0; j < p.Arii.size(); ++j) {
        // Areas are matched to the filled page by the model's area name, among the surface's
        // direct children only. A name the window lacks is skipped.
        TFormularTextArea *a = s->findChild<TFormularTextArea *>(p.Model().Arii[j].Nume, Qt::FindDirectChildrenOnly);
        if (!a)
            continue;
        const TArieUmpluta &u = p.Arii[j];
        // The position is saved before Set_Top moves the area. Only the top changes here, and
        // ZoomChanged re-derives the pixel bounds from it.
        a->SalveazaGeometriaInitiala();
        a->SetValoareUmpluta(u.Valoare);
        a->Set_Top(u.Top);
        a->ZoomChanged();
        a->setHidden(u.Ascunsa);
        // Points into m_umplute, which stays unchanged until the next Umple resets these pointers.
        a->SetUmpluta(&p, j);
        a->SetText(u.Text);
    }
}

const TPaginaUmpluta *TTemplate::UmplutaActiva() const
{
    const int i = PaginaActiva();
    // Null before any fill, or when the active tab has no filled page; the print and proof
    // commands then do nothing.
    return i < m_umplute.size() ? &m_umplute[i] : nullptr;
}

void TTemplate::ConstatareAleasa()
{
    const QTreeWidgetItem *rand = ListaConstatari->currentItem();
    if (!rand)
        return;
    const int pagina = rand->data(0, Qt::UserRole).toInt();
    PC->setCurrentIndex(pagina);
    auto *scroll = qobject_cast<QScrollArea *>(PC->widget(pagina));
    const TFormularDePrintat *s = Macheta.Pagini.value(pagina).Suprafata;
    // The area is searched among all descendants and scrolled into view with an 80-pixel margin on
    // each side.
    if (auto *a = s ? s->findChild<TFormularTextArea *>(rand->data(1, Qt::UserRole).toString()) : nullptr; a && scroll)
        scroll->ensureWidgetVisible(a, 80, 80);
}

// Runs the action only when its hook is installed, and otherwise shows the notice; errors go
// through IncearcaSiArata.
void TTemplate::Comanda(bool instalata, const std::function<void()> &actiune)
{
    if (!instalata) {
        UI::Mesaj(QStringLiteral("Functionalitate in lucru"));
        return;
    }
    IncearcaSiArata(actiune);
}

void TTemplate::TiparesteClick()
{
    Comanda(bool(Tiparire), [this] {
        if (const TPaginaUmpluta *p = UmplutaActiva())
            Tiparire(*p);
    });
}

void TTemplate::SalveazaPdfClick()
{
    Comanda(bool(SalvarePdf), [this] { SalvarePdf(this); });
}

void TTemplate::ProbaHartieAlbaClick()
{
    Comanda(bool(ProbaAlba), [this] {
        if (const TPaginaUmpluta *p = UmplutaActiva())
            ProbaAlba(*p);
    });
}

void TTemplate::MaresteClick()
{
    // Manual mode stops later resizes from refitting. Only the active surface changes, and 1.1
    // followed by 1/1.1 returns to the start, up to rounding.
    m_modZoom = TModZoom::Manual;
    if (TFormularDePrintat *s = SuprafataActiva())
        s->SetZoom(s->Zoom() * 1.1);
}

void TTemplate::MicsoreazaClick()
{
    m_modZoom = TModZoom::Manual;
    if (TFormularDePrintat *s = SuprafataActiva())
        s->SetZoom(s->Zoom() * 0.9090909090909090909);
}

void TTemplate::SeteazaZoom(double zoom)
{
    // Limits the zoom to 10 through 800 and applies it to every surface, so all tabs share it.
    zoom = std::clamp(zoom, 10.0, 800.0);
    for (TFormularDePrintat *s : Suprafete())
        s->SetZoom(zoom);
}

// The zoom that fits the active page in the view: 100 times the view's pixels over the page's
// pixels at zoom 100. For example, at 4 px/mm a 200 mm wide page in an 800-pixel view gives 100.
double TTemplate::ZoomCareIncape(bool doarLatimea) const
{
    const TFormularDePrintat *s = SuprafataActiva();
    const auto *scroll = qobject_cast<const QScrollArea *>(PC->currentWidget());
    if (!s || !scroll)
        return 100;
    // Pixels per mm at zoom 100; the view less a margin for its frame and, for the width, a scroll bar.
    const double laSuta = TFormularDePrintat::ScreenDpi(100) / 25.4;
    // The page-width mode also subtracts a vertical scroll bar's width, since the page then
    // scrolls vertically.
    const QSize v = scroll->maximumViewportSize() - QSize(doarLatimea ? scroll->verticalScrollBar()->sizeHint().width() + 4 : 4, 4);
    const double latime = 100.0 * v.width() / (s->Latime() * laSuta);
    // The whole-page mode takes the smaller of the width and height ratios.
    return doarLatimea ? latime : std::min(latime, 100.0 * v.height() / (s->Inaltime() * laSuta));
}

void TTemplate::PaginaIntreagaClick()
{
    m_modZoom = TModZoom::PaginaIntreaga;
    Potriveste();
}

void TTemplate::LatimeaPaginiiClick()
{
    m_modZoom = TModZoom::LatimeaPaginii;
    Potriveste();
}

void TTemplate::Potriveste()
{
    // Does nothing in manual mode.
    if (m_modZoom != TModZoom::Manual)
        SeteazaZoom(ZoomCareIncape(m_modZoom == TModZoom::LatimeaPaginii));
}

void TTemplate::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Every opening shows the whole page; the view's resizes that follow keep it whole.
    m_modZoom = TModZoom::PaginaIntreaga;
    Potriveste();
}

bool TTemplate::eventFilter(QObject *o, QEvent *e)
{
    // Queued so the fit runs after the layout has settled the viewport's new size.
    if (e->type() == QEvent::Resize && m_modZoom != TModZoom::Manual)
        QMetaObject::invokeMethod(this, &TTemplate::Potriveste, Qt::QueuedConnection);
    if (e->type() == QEvent::Wheel) {
        auto *w = static_cast<QWheelEvent *>(e);
        // Ctrl+wheel is consumed even when the vertical delta is 0, so the scroll area does not
        // scroll. Without Ctrl the event passes through.
        if (w->modifiers() & Qt::ControlModifier) {
            if (w->angleDelta().y() > 0)
                MaresteClick();
            else if (w->angleDelta().y() < 0)
                MicsoreazaClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FillPreview(TTemplate *fereastra, int idElev) { fereastra->Umple(idElev); }

// The handler's page count is the document's page count.
THandlerDocument::THandlerDocument(std::shared_ptr<const TDocumentFormular> document)
    : THandlerFormularDePrintat(document->Titlu, document->Cod, int(document->Pagini.size())), m_document(std::move(document))
{
}

QDialog *THandlerDocument::CreatePreview(QWidget *owner) { return new TTemplate(m_document, owner); }

// The qobject_cast result is dereferenced unchecked, so fereastra must be a dialog that
// CreatePreview made.
void THandlerDocument::FillPreview(QDialog *fereastra, int idElev) { qobject_cast<TTemplate *>(fereastra)->Umple(idElev); }

std::unique_ptr<TTemplate> Previzualizare(const QString &cod, QWidget *owner)
{
    return std::make_unique<TTemplate>(TCatalogDocumente::Instanta().DupaCod(cod), owner);
}

// Installs the field information hook first. Because the handler list is emptied before
// registering, calling this again rebuilds the list rather than adding to it.
void InregistreazaDocumentele()
{
    InstaleazaInformatiiCamp();
    TCatalogDocumente::Uita();
    TListaHandlerFormularDePrintat &lista = TListaHandlerFormularDePrintat::Instanta();
    lista.Goleste();
    for (const std::shared_ptr<const TDocumentFormular> &d : TCatalogDocumente::Instanta().Documente())
        lista.RegisterHandler(std::make_unique<THandlerDocument>(d));
    // A broken form is left out and said once; the others work.
    if (!TCatalogDocumente::Instanta().Erori().isEmpty())
        UI::Eroare(TCatalogDocumente::Instanta().Erori().join(QStringLiteral("\n\n")));
}
