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
#include <QPushButton>
#include <QScrollArea>
#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

std::function<void(const TPaginaUmpluta &)> TTemplate::Tiparire;
std::function<void(TTemplate *)> TTemplate::SalvarePdf;
std::function<void(const TPaginaUmpluta &)> TTemplate::ProbaAlba;
std::function<void(TFormularTextArea *)> TTemplate::InformatiiCamp;

TTemplate::TTemplate(std::shared_ptr<const TDocumentFormular> document, QWidget *owner)
    : QDialog(owner), m_document(std::move(document))
{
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
    Iesire = ButonComanda(QStringLiteral("Iesire"), QStringLiteral("Iesire"), this);
    // Enter (in the list of findings, say) never prints: no button of the preview is a default one.
    for (QPushButton *b : {Tipareste, SalveazaPdf, ProbaHartieAlba, Mareste, Micsoreaza, Iesire})
        b->setAutoDefault(false);
    PC = new QTabWidget(this);
    PC->setObjectName(QStringLiteral("PC"));
    ListaConstatari = new QTreeWidget(this);
    ListaConstatari->setObjectName(QStringLiteral("ListaConstatari"));
    ListaConstatari->setHeaderLabels({QStringLiteral("Pagina"), QStringLiteral("Gravitate"), QStringLiteral("Camp"),
                                      QStringLiteral("Problema"), QStringLiteral("Text stocat")});
    ListaConstatari->setRootIsDecorated(false);
    ListaConstatari->setMaximumHeight(130);
    ListaConstatari->header()->setStretchLastSection(false);
    ListaConstatari->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListaConstatari->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    ListaConstatari->header()->setSectionResizeMode(4, QHeaderView::Interactive);
    ListaConstatari->header()->resizeSection(4, 220);
    ListaConstatari->hide();

    auto *sus = new QHBoxLayout;
    sus->addWidget(Tipareste);
    sus->addWidget(SalveazaPdf);
    sus->addWidget(ProbaHartieAlba);
    sus->addWidget(Mareste);
    sus->addWidget(Micsoreaza);
    sus->addStretch();
    auto *jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(Iesire);
    auto *l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(PC, 1);
    l->addWidget(ListaConstatari);
    l->addLayout(jos);

    Macheta = IncarcaMacheta(m_document->Fisier, this);
    for (const TPaginaMacheta &p : Macheta.Pagini) {
        auto *scroll = new QScrollArea;
        scroll->setWidget(p.Suprafata);
        scroll->setWidgetResizable(false);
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

int TTemplate::PaginaActiva() const { return std::max(0, PC->currentIndex()); }

TFormularDePrintat *TTemplate::SuprafataActiva() const { return Macheta.Pagini.value(PaginaActiva()).Suprafata; }

QString TTemplate::TitluPagina(const TFormularDePrintat *suprafata) const
{
    for (const TPaginaMacheta &p : Macheta.Pagini)
        if (p.Suprafata == suprafata)
            return p.Titlu;
    return {};
}

void TTemplate::Umple(int idElev)
{
    ListaConstatari->clear();
    ListaConstatari->hide();
    m_umplute.clear();
    m_verificari.clear();
    TCitireInBloc bloc(*DM, TCitireInBloc::UnElev);
    FillPreview(this, idElev);
    m_umplute = TUmplereFormular(m_document).UmpleToate(idElev);
    for (int i = 0; i < Macheta.Pagini.size() && i < m_umplute.size(); ++i) {
        TFormularDePrintat *s = Macheta.Pagini[i].Suprafata;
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
    ListaConstatari->setVisible(ListaConstatari->topLevelItemCount() > 0);
}

const TPaginaUmpluta *TTemplate::UmplutaActiva() const
{
    const int i = PaginaActiva();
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
    if (auto *a = s ? s->findChild<TFormularTextArea *>(rand->data(1, Qt::UserRole).toString()) : nullptr; a && scroll)
        scroll->ensureWidgetVisible(a, 80, 80);
}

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
    if (TFormularDePrintat *s = SuprafataActiva())
        s->SetZoom(s->Zoom() * 1.1);
}

void TTemplate::MicsoreazaClick()
{
    if (TFormularDePrintat *s = SuprafataActiva())
        s->SetZoom(s->Zoom() * 0.9090909090909090909);
}

namespace {

QString NumeArie(const TFormularTextArea *a)
{
    return a->objectName() + QLatin1Char('.') + QString::fromLatin1(a->metaObject()->className());
}

// Signed decimal, as the layout writes box positions and lengths.
std::optional<int> Intreg(const QString &s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The two areas of a grade field: the upper one gets the figures, the next lower one the words.
std::pair<TFormularTextArea *, TFormularTextArea *> Pereche(TFormularDePrintat *s, const TFormularTextArea *a)
{
    QList<TFormularTextArea *> pereche;
    for (TFormularTextArea *b : s->TextAreas())
        if (b->Denumire1().toUpper() == a->Denumire1().toUpper() && b->Denumire3().toUpper() == a->Denumire3().toUpper())
            pereche << b;
    std::stable_sort(pereche.begin(), pereche.end(),
                     [](const TFormularTextArea *x, const TFormularTextArea *y) { return x->y() < y->y(); });
    return {pereche.value(0), pereche.value(1)};
}

// A text in place of a grade pair: the lower area hides and the upper one moves between the
// two lines of the form.
void PuneInLocDeNota(TFormularDePrintat *s, TFormularTextArea *a, const QString &text)
{
    const auto [sus, jos] = Pereche(s, a);
    if (!sus)
        return;
    sus->SalveazaGeometriaInitiala();
    if (jos) {
        jos->SalveazaGeometriaInitiala();
        jos->hide();
        sus->Set_Top((sus->TopInitial() + jos->TopInitial()) / 2);
        sus->ZoomChanged();
    }
    sus->SetText(text);
}

void UmpleArie(TFormularDePrintat *s, TFormularTextArea *a, int idElev)
{
    a->SetSursaText({});
    a->SetText(QString());
    a->SetValoareUmpluta({});
    QString f, p, c;
    TDM::DescompuneCod(a->Denumire1(), f, p, c);
    const QString valoare = DM->CitesteValoare(f, p, c, idElev, -1);
    QString tip = QStringLiteral("X");
    if (!f.isEmpty() || !p.isEmpty() || !c.isEmpty()) {
        const TLinieProfilCitita linie = DM->LinieProfil(f, p, c);
        tip = linie.TipDeDate;
        if (!linie.Exista)
            throw EEroare(QStringLiteral("%1 face referire la campul inexistent %2.%3.%4").arg(NumeArie(a), f, p, c));
        a->SetValoareUmpluta({true, tip, valoare, linie.EtichetaEditor});
    }
    const bool nota = tip == QLatin1String("NOTA");
    const bool notaSauCalificativ = tip == QLatin1String("NOTA sau CALIFICATIV");
    const TEditorCampNota::TNotaCitita citita = TEditorCampNota::CitesteNota(valoare);
    const bool notaValida = TEditorCampNota::EsteNotaValida(valoare);
    if (nota || (notaSauCalificativ && notaValida)) {
        static const QStringList roluri{"NOTA_DIPLOMA", "NOTA_COTOR", "MEDIE_DIPLOMA", "MEDIE_COTOR"};
        const int rol = roluri.indexOf(a->Denumire3().trimmed().toUpper());
        if (rol < 0)
            throw EEroare(QStringLiteral("%1 specifica un camp \"NOTA\" cu Denumire3 = \"%2\"; Denumire3 ar trebui sa fie "
                                         "NOTA_DIPLOMA, NOTA_COTOR, MEDIE_DIPLOMA sau MEDIE_COTOR!")
                              .arg(NumeArie(a), a->Denumire3()));
        const auto [cifre, litere] = Pereche(s, a);
        if (notaValida)
            PlaceGrade(cifre, litere, int(TEditorCampNota::TextInNota(valoare) / 100), rol);
        else if (citita.Fel == TEditorCampNota::TNotaCitita::Gol)
            PlaceGrade(cifre, litere, std::nullopt, rol);
        else
            // Not a grade: the page check refuses it, and the preview shows the stored text as it is.
            PuneInLocDeNota(s, a, valoare);
        return;
    }
    if (notaSauCalificativ) {
        PuneInLocDeNota(s, a, valoare);
        return;
    }
    const QString d2 = a->Denumire2(), d3 = a->Denumire3();
    const std::optional<int> poz = Intreg(d2), lung = Intreg(d3);
    if (!d2.isEmpty() && !poz)
        throw EEroare(QStringLiteral("%1 are denumire2=\"%2\" (adica nu un numar)").arg(NumeArie(a), d2));
    if (!d3.isEmpty() && !lung)
        throw EEroare(QStringLiteral("%1 are Denumire3=\"%2\" (adica nu un numar) (%3)").arg(NumeArie(a), d3, a->Denumire1()));
    if (d2.isEmpty())
        a->SetText(valoare);
    else if (*poz < 1)
        a->SetText(QString());
    else
        a->SetText(valoare.mid(*poz - 1, d3.isEmpty() ? 1 : std::max(0, *lung)));
}

} // namespace

void UmplePagina(TFormularDePrintat *s, int idElev)
{
    // The profile is read once for the page and each value once, however many boxes show it.
    TCitireInBloc bloc(*DM, TCitireInBloc::UnElev);
    if (TMarcajVerificare *m = TMarcajVerificare::Din(s, false))
        m->Goleste();
    for (int n = 1; n <= s->HighestTextAreaNumber(); ++n)
        if (TFormularTextArea *a = s->FindTextArea(n))
            a->SetText(QStringLiteral("<%1>").arg(n));
    s->SetTextAreaTransparent(true);
    s->SetZoom(100);
    for (TFormularTextArea *a : s->TextAreas())
        UmpleArie(s, a, idElev);
}

void FillPreview(TTemplate *fereastra, int idElev)
{
    TCitireInBloc bloc(*DM, TCitireInBloc::UnElev);
    for (TFormularDePrintat *s : fereastra->Suprafete())
        UmplePagina(s, idElev);
}

THandlerDocument::THandlerDocument(std::shared_ptr<const TDocumentFormular> document)
    : THandlerFormularDePrintat(document->Titlu, document->Cod, int(document->Pagini.size())), m_document(std::move(document))
{
}

QDialog *THandlerDocument::CreatePreview(QWidget *owner) { return new TTemplate(m_document, owner); }

void THandlerDocument::FillPreview(QDialog *fereastra, int idElev) { qobject_cast<TTemplate *>(fereastra)->Umple(idElev); }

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
