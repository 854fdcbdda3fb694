/*
 * Builds and runs a modal printer-preparation wizard whose numbered pages sit in a QTabWidget with
 * hidden tabs, inside a scroll area. Pagina creates each page under a fixed number kept in
 * m_pagini. InainteClick picks the next page from the current number and the checked choices, and
 * MergiLa records in m_venitDin the page each one was reached from, so InapoiClick can step back.
 * Three steps print test drawings through TiparesteTest, placed by DreptunghiDesen. The last page
 * stores the answers through TAllStuffReg and closes with Ok.
 */
#include "PrintWizUnit.h"
#include "UAllStuffReg.h"
#include "UButonComanda.h"
#include "UCapabilitatiImprimanta.h"
#include "UCentreazaForm.h"
#include "UEroare.h"
#include "UImaginiImprimanta.h"
#include "UImprimante.h"
#include "ULucrareTiparire.h"
#include "UPrompter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Word wrap lets long instructions break at the page's width instead of widening the whole wizard.
QLabel *Text(const QString &t, QWidget *parinte)
{
    auto *l = new QLabel(t, parinte);
    l->setWordWrap(true);
    return l;
}

// The pictures are drawn large; on the wizard's pages they stay small enough for four choices
// to fit a laptop's screen.
const int InaltimeImagine = 110;
// Only shrinks, keeping the aspect ratio: a 220x330 pixmap becomes 73x110, while one 110 pixels
// tall or shorter is returned unchanged.
QPixmap Mica(const QPixmap &px)
{
    return px.height() > InaltimeImagine ? px.scaledToHeight(InaltimeImagine, Qt::SmoothTransformation) : px;
}

// An empty pixmap gives an empty label whose picture is set later, as the feed pictures of the
// reinsertion pages are once the feed mode is known.
QLabel *Imagine(const QPixmap &px, QWidget *parinte, const QString &nume = {})
{
    auto *l = new QLabel(parinte);
    l->setObjectName(nume);
    l->setPixmap(Mica(px));
    return l;
}

// Shows its page whole when the screen has room, and scrolls it when not.
class TDerulare : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    // Asks for the inner page's own size plus the frame on both sides, so the dialog opens large
    // enough to show the page unscrolled; without an inner widget it keeps the scroll area's
    // default hint.
    QSize sizeHint() const override
    {
        const int f = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(f, f) : QScrollArea::sizeHint();
    }
};

// A choice with its explanation and picture beside it.
QRadioButton *Alegere(QVBoxLayout *lista, const QString &nume, const QString &text, const QString &explicatie,
                      const QPixmap &px)
{
    // The list layout must already be installed on a widget, as Pagina does, because the row's
    // widgets are parented to that page. Radio buttons are exclusive per parent, so each page's
    // buttons form their own group.
    QWidget *pagina = lista->parentWidget();
    auto *rand = new QHBoxLayout;
    auto *stanga = new QVBoxLayout;
    auto *b = new QRadioButton(text, pagina);
    b->setObjectName(nume);
    stanga->addWidget(b);
    if (!explicatie.isEmpty())
        stanga->addWidget(Text(explicatie, pagina));
    stanga->addStretch();
    // Stretch factor 1 gives the spare width to the text column, so the picture keeps its size at
    // the right edge.
    rand->addLayout(stanga, 1);
    rand->addWidget(Imagine(px, pagina));
    lista->addLayout(rand);
    return b;
}

// Shared by the pages that ask the user to put the sheet in and take the test prints.
const QString TitluManevrare = QStringLiteral("Stabilirea modului de manevrare a hartiei.");
} // namespace

// With no printer given, the tests go to the program's current printer, and m_imprimantaData stays
// false so that TiparesteTest later points that printer at the one chosen in the list. A printer
// that is given is used as it is.
TPrintWiz::TPrintWiz(QWidget *parent, const QStringList &imprimante, QPrinter *imprimanta)
    : QDialog(parent), m_imprimante(imprimante), m_imprimanta(imprimanta ? imprimanta : &ImprimantaCurenta()),
      m_imprimantaData(imprimanta != nullptr)
{
    setObjectName(QStringLiteral("PrintWiz"));
    setWindowTitle(QStringLiteral("Formular pentru pregatirea imprimantei"));
    auto *tot = new QVBoxLayout(this);
    auto *antet = new QLabel(QStringLiteral("Formular pentru configurarea imprimantei"), this);
    antet->setObjectName(QStringLiteral("Antet"));
    QFont f = antet->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    antet->setFont(f);
    tot->addWidget(antet);
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tab bar is hidden, so pages change only through the buttons, which keeps m_venitDin in
    // step with what is shown.
    PageControl1->tabBar()->hide();
    auto *derulare = new TDerulare(this);
    derulare->setObjectName(QStringLiteral("Derulare"));
    // A resizable inner widget fills the viewport's width, so word-wrapped labels wrap at that
    // width.
    derulare->setWidgetResizable(true);
    derulare->setFrameShape(QFrame::NoFrame);
    derulare->setWidget(PageControl1);
    tot->addWidget(derulare, 1);

    // Page numbers are the keys that InainteClick's switch uses. No pages 10 to 12 exist, and the
    // switch goes from 9 straight to 13.
    QWidget *p = Pagina(0, QStringLiteral("Selectati imprimanta"));
    ListaImprimante = new QTreeWidget(p);
    ListaImprimante->setObjectName(QStringLiteral("ListaImprimante"));
    ListaImprimante->setHeaderLabels({QStringLiteral("Denumire")});
    ListaImprimante->setRootIsDecorated(false);
    p->layout()->addWidget(ListaImprimante);

    p = Pagina(1, QStringLiteral("Selectati modul de alimentare cu hartie:"));
    // Pagina always installs a QVBoxLayout, which Alegere needs for its rows.
    auto *l = static_cast<QVBoxLayout *>(p->layout());
    // The numbers given to Alimentare are values that ModAlimentare takes later: 1 for top feed, 2
    // for front feed, 4 for the cassette with the paper in normal position.
    AlimentareSus = Alegere(l, QStringLiteral("AlimentareSus"), QStringLiteral("Alimentarea prin partea de sus"),
                            QStringLiteral("Coala se aseaza in tava din partea de sus a imprimantei si iese prin "
                                           "fata."), ImaginiImprimanta::Alimentare(1));
    AlimentareFrontala = Alegere(l, QStringLiteral("AlimentareFrontala"), QStringLiteral("Alimentare frontala"),
                                 QStringLiteral("Coala se introduce prin fata imprimantei."),
                                 ImaginiImprimanta::Alimentare(2));
    AlimentareCaseta = Alegere(l, QStringLiteral("AlimentareCaseta"),
                               QStringLiteral("Alimentare cu caseta interna sau alte modalitati"),
                               QStringLiteral("Coala se pune in caseta imprimantei sau se introduce altfel."),
                               ImaginiImprimanta::Alimentare(4));
    // Each group starts with one choice checked, so the isChecked chains in InainteClick always
    // land on a defined value.
    AlimentareSus->setChecked(true);

    // Reached only from front feed. The cassette page below leads to the paper-position page.
    p = Pagina(2, QStringLiteral("Ati selectat alimentare cu caseta frontala."));
    p->layout()->addWidget(Text(QStringLiteral("Deschideti clapeta din spatele imprimantei, astfel incat coala sa "
                                               "treaca drept prin imprimanta, fara sa fie intoarsa."), p));

    p = Pagina(3, QStringLiteral("Ati selectat alimentare cu caseta interna."));
    p->layout()->addWidget(Text(QStringLiteral("Daca imprimanta permite, folositi alimentarea manuala, coala cu "
                                               "coala, pentru diplome."), p));

    p = Pagina(4, QStringLiteral("Reprezentarea vizuala a modului de alimentare cu hartie"));
    l = static_cast<QVBoxLayout *>(p->layout());
    HartieNormala = Alegere(l, QStringLiteral("HartieNormala"), QStringLiteral("Hartie in pozitia normala."), {},
                            ImaginiImprimanta::Foaie(false));
    HartieRasturnata = Alegere(l, QStringLiteral("HartieRasturnata"), QStringLiteral("Hartie rasturnata."), {},
                               ImaginiImprimanta::Foaie(true));
    HartieNormala->setChecked(true);

    p = Pagina(5, TitluManevrare);
    p->layout()->addWidget(Text(QStringLiteral("Introduceti in imprimanta o coala de hartie alba, nescrisa. Apasati "
                                               "\"Inainte\" cand imprimanta este pregatita."), p));

    p = Pagina(6, TitluManevrare);
    p->layout()->addWidget(Text(QStringLiteral("Reintroduceti coala de hartie in imprimanta, cu sageata pe partea "
                                               "vizibila a paginii, asa cum se vede in imaginea alaturata."), p));
    // Filled when leaving page 5, once ModAlimentare is known.
    ImagineAlimentare6 = Imagine({}, p, QStringLiteral("ImagineAlimentare6"));
    p->layout()->addWidget(ImagineAlimentare6);

    p = Pagina(7, QStringLiteral("Sageata hasurata a fost tiparita pe aceeasi parte cu prima sageata, sau a fost "
                                 "tiparita pe partea opusa?"));
    PeAceeasiParte = new QRadioButton(QStringLiteral("Pe aceeasi parte"), p);
    PeAceeasiParte->setObjectName(QStringLiteral("PeAceeasiParte"));
    PeParteaOpusa = new QRadioButton(QStringLiteral("Pe partea opusa"), p);
    PeParteaOpusa->setObjectName(QStringLiteral("PeParteaOpusa"));
    p->layout()->addWidget(PeAceeasiParte);
    p->layout()->addWidget(PeParteaOpusa);
    PeAceeasiParte->setChecked(true);

    p = Pagina(8, TitluManevrare);
    // The text and picture depend on the answer given on page 7 and are set when leaving it.
    TextReintroducere8 = Text({}, p);
    TextReintroducere8->setObjectName(QStringLiteral("TextReintroducere8"));
    ImagineAlimentare8 = Imagine({}, p, QStringLiteral("ImagineAlimentare8"));
    p->layout()->addWidget(TextReintroducere8);
    p->layout()->addWidget(ImagineAlimentare8);

    p = Pagina(9, QStringLiteral("Cum arata imaginea obtinuta?"));
    l = static_cast<QVBoxLayout *>(p->layout());
    // Each picture's pair is (bottom horizontal, right vertical), the same two flags that case 9
    // of InainteClick derives from the checked choice.
    LiniiSusStanga = Alegere(l, QStringLiteral("LiniiSusStanga"),
                             QStringLiteral("Linie orizontala sus si linie verticala la stanga"), {},
                             ImaginiImprimanta::Linii(false, false));
    LiniiSusDreapta = Alegere(l, QStringLiteral("LiniiSusDreapta"),
                              QStringLiteral("Linie orizontala sus si linie verticala la dreapta"), {},
                              ImaginiImprimanta::Linii(false, true));
    LiniiJosDreapta = Alegere(l, QStringLiteral("LiniiJosDreapta"),
                              QStringLiteral("Linie orizontala jos si linie verticala la dreapta"), {},
                              ImaginiImprimanta::Linii(true, true));
    LiniiJosStanga = Alegere(l, QStringLiteral("LiniiJosStanga"),
                             QStringLiteral("Linie orizontala jos si linie verticala la stanga"), {},
                             ImaginiImprimanta::Linii(true, false));
    LiniiSusStanga->setChecked(true);

    p = Pagina(13, QStringLiteral("Am finalizat"));
    p->layout()->addWidget(Text(QStringLiteral("Toate informatiile necesare au fost obtinute. Ramane la aprecierea "
                                               "dumneavoastra daca precizia imprimantei este suficienta pentru a "
                                               "tipari diplome."), p));

    // A page's texts stay at its top, however tall the tallest page makes the wizard.
    for (QWidget *pagina : std::as_const(m_pagini))
        static_cast<QVBoxLayout *>(pagina->layout())->addStretch(1);

    auto *butoane = new QHBoxLayout;
    ButonInapoi = ButonComanda(QStringLiteral("ButonInapoi"), QStringLiteral("Inapoi"), this);
    ButonInainte = ButonComanda(QStringLiteral("ButonInainte"), QStringLiteral("Inainte"), this);
    ButonRenunt = ButonComanda(QStringLiteral("ButonRenunt"), QStringLiteral("Renunt"), this);
    butoane->addStretch();
    butoane->addWidget(ButonInapoi);
    butoane->addWidget(ButonInainte);
    butoane->addWidget(ButonRenunt);
    tot->addLayout(butoane);
    // As in every wizard, Enter goes on to the next page: the wizard is done with the keyboard alone.
    ButonInainte->setDefault(true);
    connect(ButonInainte, &QPushButton::clicked, this, &TPrintWiz::InainteClick);
    connect(ButonInapoi, &QPushButton::clicked, this, &TPrintWiz::InapoiClick);
    // Cancelling ends the dialog without saving, so m_terminat stays false and ArataPrintWiz
    // returns false.
    connect(ButonRenunt, &QPushButton::clicked, this, [this] { done(UI::RezultatRenunt); });

    for (const QString &n : m_imprimante)
        new QTreeWidgetItem(ListaImprimante, {n});
    // The printer is chosen in this order: the name stored by the last preparation, then the
    // system default, then the first in the list. The settings are opened read-only, so this
    // temporary object does not write them back when destroyed. An empty list leaves nothing
    // selected, and page 0 then refuses to go on.
    AlegeImprimanta(TAllStuffReg(TAllStuffReg::DoarCitire).NumeImprimanta);
    if (!ListaImprimante->currentItem())
        AlegeImprimanta(Imprimante().Implicita());
    if (!ListaImprimante->currentItem() && ListaImprimante->topLevelItemCount() > 0)
        ListaImprimante->setCurrentItem(ListaImprimante->topLevelItem(0));
    PlaseazaFereastra(this);
    // Page 0 has no predecessor, so Back starts disabled.
    ArataPagina(0);
}

// Used as the constructor's default printer list.
QStringList TPrintWiz::NumeImprimante() { return Imprimante().Nume(); }

// An empty name is ignored. The match is exact, only the first of duplicate names is selected, and
// an unknown name leaves the current selection as it was.
void TPrintWiz::AlegeImprimanta(const QString &nume)
{
    if (nume.isEmpty())
        return;
    const QList<QTreeWidgetItem *> gasite = ListaImprimante->findItems(nume, Qt::MatchExactly);
    if (!gasite.isEmpty())
        ListaImprimante->setCurrentItem(gasite.first());
}

// Adds the page as a tab and keys it by numar in m_pagini. Each number must be used once: reusing
// one would replace the map entry while the earlier tab stays in the widget.
QWidget *TPrintWiz::Pagina(int numar, const QString &titlu)
{
    auto *p = new QWidget(PageControl1);
    p->setObjectName(QStringLiteral("TabSheet%1").arg(numar));
    auto *l = new QVBoxLayout(p);
    auto *t = new QLabel(titlu, p);
    t->setObjectName(QStringLiteral("Titlu%1").arg(numar));
    t->setWordWrap(true);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    l->addWidget(t);
    PageControl1->addTab(p, QString::number(numar));
    m_pagini.insert(numar, p);
    return p;
}

// Reverse lookup from the shown widget to its number; -1 when the shown widget is not a known
// page, which falls to the switch's default case in InainteClick.
int TPrintWiz::PaginaCurenta() const { return m_pagini.key(PageControl1->currentWidget(), -1); }

// Back is enabled only on a page with a recorded predecessor.
void TPrintWiz::ArataPagina(int numar)
{
    PageControl1->setCurrentWidget(m_pagini.value(numar));
    ButonInapoi->setEnabled(m_venitDin.contains(numar));
}

// The predecessor is keyed by the destination, so reaching a page again by another route
// overwrites it. For example, going 1 to 2 to 5 stores 5→2; going back to 1 and choosing top feed
// then stores 5→1, and Back from 5 returns to 1.
void TPrintWiz::MergiLa(int numar)
{
    m_venitDin.insert(numar, PaginaCurenta());
    ArataPagina(numar);
}

// Clearing the history and m_terminat lets the same dialog be shown again from page 0.
int TPrintWiz::ShowModal()
{
    m_terminat = false;
    m_venitDin.clear();
    ArataPagina(0);
    return UI::Modal(this);
}

void TPrintWiz::SalveazaRaspunsurile()
{
    // Margins and turns stay as they were; a write that fails raises and the wizard stays open.
    TAllStuffReg reg;
    // The constructor loaded the stored settings first, so fields not assigned here, such as
    // margins and mirror settings, are written back unchanged. With no printer selected, index 0
    // and an empty name are stored.
    reg.Configurat = true;
    reg.FataPeParteaOpusa = FataPeParteaOpusa;
    reg.LinieVerticalaDreapta = LinieVerticalaDreapta;
    reg.LinieOrizontalaJos = LinieOrizontalaJos;
    reg.ModAlimentare = ModAlimentare;
    QTreeWidgetItem *it = ListaImprimante->currentItem();
    reg.IndexImprimanta = it ? ListaImprimante->indexOfTopLevelItem(it) : 0;
    reg.NumeImprimanta = it ? it->text(0) : QString();
    reg.Save();
}

// Centres a d-sized drawing on the reference page and maps it onto pw x ph pixels. The centring
// offset is halved in integer arithmetic before scaling. For example, with a 2100x2970 reference,
// d of 1000x1000 and 4800x6800 pixels: x = 4800*550/2100 ≈ 1257, y = 6800*985/2970 ≈ 2255, w ≈
// 2285.7, h ≈ 2289.6, giving corners (1257,2255) and (3542,4544).
QRect TPrintWiz::DreptunghiDesen(QSize d, int pw, int ph)
{
    const QSize t = ImaginiImprimanta::PaginaReferinta;
    const double x = double(pw) * ((t.width() - d.width()) / 2) / t.width();
    const double y = double(ph) * ((t.height() - d.height()) / 2) / t.height();
    const double w = double(pw) * d.width() / t.width();
    const double h = double(ph) * d.height() / t.height();
    return QRect(QPoint(int(x), int(y)), QPoint(int(x + w), int(y + h)));
}

void TPrintWiz::TiparesteTest(const QString &titlu, void (*desen)(QPainter &), QSize marime)
{
    const QTreeWidgetItem *it = ListaImprimante->currentItem();
    // A printer given by the caller is left pointed where it is; otherwise the program's printer
    // is switched to the printer selected on page 0 before each test.
    if (it && !m_imprimantaData)
        Imprimante().Alege(*m_imprimanta, it->text(0));
    TiparesteLucrare(*m_imprimanta, true, titlu, [&](TContextImprimanta &dc) {
        // The rectangle is computed in the device's printable pixels, then the painter is moved to
        // its corner and stretched so the drawing's own units fill it.
        const QRect r = DreptunghiDesen(marime, dc.Cap.HORZRES, dc.Cap.VERTRES);
        TZonaImprimabila zona(dc);
        dc.Painter.translate(r.topLeft());
        // The QRect's right edge is the drawing's, so the stretch uses the corner points.
        dc.Painter.scale(double(r.right() - r.left()) / marime.width(), double(r.bottom() - r.top()) / marime.height());
        desen(dc.Painter);
    }, MarginiNeimprimabile);
}

// Each test print happens before MergiLa, so an EEroare from printing or saving is caught below
// and the wizard stays on the same page.
void TPrintWiz::InainteClick()
{
    try {
        switch (PaginaCurenta()) {
        case 0:
            // An empty printer list leaves nothing to select, so the wizard cannot get past the
            // first page.
            if (!ListaImprimante->currentItem()) {
                UI::Mesaj(MesajFaraImprimanta);
                return;
            }
            MergiLa(1);
            break;
        // Top feed skips straight to the blank-sheet page, front feed goes through its hint page,
        // and the cassette goes through its hint page and then the paper-position page.
        case 1: MergiLa(AlimentareSus->isChecked() ? 5 : AlimentareFrontala->isChecked() ? 2 : 3); break;
        case 2: MergiLa(5); break;
        case 3: MergiLa(4); break;
        case 4: MergiLa(5); break;
        case 5:
            // Cassette feed becomes 4 with the paper normal and 3 with it flipped. The
            // paper-position choice counts only for the cassette, because top and front feed are
            // settled first.
            ModAlimentare = AlimentareSus->isChecked()        ? 1
                            : AlimentareFrontala->isChecked() ? 2
                            : HartieNormala->isChecked()      ? 4
                                                              : 3;
            ImagineAlimentare6->setPixmap(Mica(ImaginiImprimanta::Alimentare(ModAlimentare)));
            TiparesteTest(QStringLiteral("Prima sageata"), ImaginiImprimanta::DesenPrimaSageata,
                          ImaginiImprimanta::MarimePrimaSageata);
            MergiLa(6);
            break;
        case 6:
            TiparesteTest(QStringLiteral("A doua sageata"), ImaginiImprimanta::DesenSageataHasurata,
                          ImaginiImprimanta::MarimeSageataHasurata);
            MergiLa(7);
            break;
        case 7:
            ImagineAlimentare8->setPixmap(Mica(ImaginiImprimanta::Alimentare(ModAlimentare)));
            TextReintroducere8->setText(
                PeAceeasiParte->isChecked()
                    ? QStringLiteral("Reintroduceti coala de hartie in imprimanta, cu sagetile pe partea vizibila a "
                                     "paginii, asa cum se vede in imaginea alaturata.")
                    : QStringLiteral("Reintroduceti coala de hartie in imprimanta, cu sageata HASURATA pe partea "
                                     "vizibila a paginii, asa cum se vede in imaginea alaturata."));
            // Read from the checked button, so the default "same side" gives false.
            FataPeParteaOpusa = PeParteaOpusa->isChecked();
            MergiLa(8);
            break;
        case 8:
            TiparesteTest(QStringLiteral("Liniile orizonala si verticala"), ImaginiImprimanta::DesenLinii,
                          ImaginiImprimanta::MarimeLinii);
            MergiLa(9);
            break;
        case 9:
            // Top-right gives vertical right and horizontal top; bottom-left gives vertical left
            // and horizontal bottom; top-left leaves both false.
            LinieVerticalaDreapta = LiniiSusDreapta->isChecked() || LiniiJosDreapta->isChecked();
            LinieOrizontalaJos = LiniiJosDreapta->isChecked() || LiniiJosStanga->isChecked();
            MergiLa(13);
            break;
        case 13:
            // m_terminat is set only after Save returns, so a write that throws leaves it false
            // and the dialog open.
            SalveazaRaspunsurile();
            m_terminat = true;
            done(UI::RezultatOk);
            break;
        default: break;
        }
    } catch (const EEroare &e) {
        // A failed test print leaves the wizard where it was.
        UI::Eroare(e.Mesaj());
    }
}

void TPrintWiz::InapoiClick()
{
    // Going back shows the recorded page without recording a new step, and the answers already
    // taken are kept.
    const int p = PaginaCurenta();
    if (m_venitDin.contains(p))
        ArataPagina(m_venitDin.value(p));
}

bool ArataPrintWiz(QWidget *owner, const QString &imprimanta)
{
    // Without any printer the wizard is not built at all and false is returned.
    if (!ExistaImprimante()) {
        UI::Mesaj(MesajFaraImprimanta);
        return false;
    }
    TPrintWiz wiz(owner);
    // A named printer overrides the choice the constructor made from the stored settings; an empty
    // or unknown name keeps it.
    wiz.AlegeImprimanta(imprimanta);
    // True only when the last page stored the answers; cancelling or closing the window gives
    // false.
    return wiz.ShowModal() == UI::RezultatOk && wiz.Terminat();
}
