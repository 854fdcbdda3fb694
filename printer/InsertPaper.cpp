/*
 * Before each printed page, one modal prompt asks for the printer, the left and top margins in
 * millimetres, whether the page turns by 180 degrees and, when asked, the series and number of the
 * first blank sheet. Its picture of how to insert the certificate is built from the stored
 * calibration's feed mode and side. AskForPaper fills the prompt from its arguments, runs it, and
 * writes back margins, printer and sheet numbers only on Ok; the turn choice is stored either way.
 * OkClick checks margins, sheet numbers and printer preparation in that order before it closes.
 * PregatesteTiparirea chains the preparation check, the choice of an installed printer, the prompt
 * and the saving of the new margins. PrintPage and TiparesteProbaAlba run it and then hand the
 * page to a TLucrareTiparire.
 */
#include "InsertPaper.h"
#include "FormularDePrintat.h"
#include "PrintWizUnit.h"
#include "QFormularTextArea.h"
#include "UAllStuffReg.h"
#include "UButonComanda.h"
#include "UCapabilitatiImprimanta.h"
#include "UCentreazaForm.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UModelFormular.h"
#include "UPaginaUmpluta.h"
#include "UEroare.h"
#include "UImaginiImprimanta.h"
#include "UImprimante.h"
#include "UPrompter.h"
#include "UVerificareTiparire.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The label is fixed to the pixmap's size, so the layout never stretches or squeezes the picture.
QLabel *Imagine(const QPixmap &px, const QString &nume, QWidget *parinte)
{
    auto *l = new QLabel(parinte);
    l->setObjectName(nume);
    l->setPixmap(px);
    l->setFixedSize(px.size());
    return l;
}

// The one prompt behind Instanta: null until the first call, and null again once the post routine
// has deleted it.
TInsertPaperForm *g_form = nullptr;
} // namespace

const QString TInsertPaperForm::NumeMargineStanga = QStringLiteral("Margine stanga");
const QString TInsertPaperForm::NumeMargineSus = QStringLiteral("Margine sus");

// On the left, a grid holds the certificate picture at cell (0,0) and both printer pictures in
// cell (0,1), with the caption under them across both columns. On the right, a column holds the
// request, the bold advice, the printer list, the margins, the turn box, the sheet numbers and the
// Ok/Cancel row.
TInsertPaperForm::TInsertPaperForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InsertPaperForm"));
    auto *stanga = new QGridLayout;
    ImagineHartie = Imagine(ImaginiImprimanta::Certificat(1, true, false), QStringLiteral("ImagineHartie"), this);
    stanga->addWidget(ImagineHartie, 0, 0);
    ImagineRasturnata = Imagine(ImaginiImprimanta::Foaie(true), QStringLiteral("ImagineRasturnata"), this);
    ImagineNormala = Imagine(ImaginiImprimanta::Foaie(false), QStringLiteral("ImagineNormala"), this);
    // Both printer pictures share one cell. Pregateste shows only one of them, chosen by the feed
    // mode.
    stanga->addWidget(ImagineRasturnata, 0, 1);
    stanga->addWidget(ImagineNormala, 0, 1);
    TextImagine = new QLabel(this);
    TextImagine->setObjectName(QStringLiteral("TextImagine"));
    TextImagine->setWordWrap(true);
    // The width is twice that of the certificate label as sized here. Later pixmaps set by
    // CheckBoxOglindaClick do not change that label's fixed size.
    TextImagine->setFixedWidth(2 * ImagineHartie->width());
    stanga->addWidget(TextImagine, 1, 0, 1, 2);
    stanga->setRowStretch(2, 1);

    auto *dreapta = new QVBoxLayout;
    auto *text = new QLabel(QStringLiteral("Va rog sa introduceti diploma in imprimanta, asa cum apare in imaginea "
                                           "din stanga."), this);
    text->setWordWrap(true);
    dreapta->addWidget(text);
    TextIndicatie = new QLabel(this);
    TextIndicatie->setObjectName(QStringLiteral("TextIndicatie"));
    TextIndicatie->setWordWrap(true);
    QFont ingrosat = TextIndicatie->font();
    ingrosat.setBold(true);
    TextIndicatie->setFont(ingrosat);
    // The advice stays hidden until AskForPaper is given a non-empty indicatie.
    TextIndicatie->hide();
    dreapta->addWidget(TextIndicatie);
    EtichetaImprimanta = new QLabel(QStringLiteral("Imprimanta:"), this);
    dreapta->addWidget(EtichetaImprimanta);
    ComboImprimanta = new QComboBox(this);
    ComboImprimanta->setObjectName(QStringLiteral("ComboImprimanta"));
    dreapta->addWidget(ComboImprimanta);
    auto *eticheta = new QLabel(QStringLiteral("Margine stanga, in milimetri."), this);
    dreapta->addWidget(eticheta);
    EditMargineStanga = new QLineEdit(this);
    EditMargineStanga->setObjectName(QStringLiteral("EditMargineStanga"));
    eticheta->setBuddy(EditMargineStanga);
    dreapta->addWidget(EditMargineStanga);
    eticheta = new QLabel(QStringLiteral("Margine sus, in milimetri."), this);
    dreapta->addWidget(eticheta);
    EditMargineSus = new QLineEdit(this);
    EditMargineSus->setObjectName(QStringLiteral("EditMargineSus"));
    eticheta->setBuddy(EditMargineSus);
    dreapta->addWidget(EditMargineSus);
    CheckBoxOglinda = new QCheckBox(QStringLiteral("Tiparesc imaginea in oglinda"), this);
    CheckBoxOglinda->setObjectName(QStringLiteral("CheckBoxOglinda"));
    dreapta->addWidget(CheckBoxOglinda);
    // The box turns the page, it does not mirror it: said where it is ticked.
    TextOglinda = new QLabel(QString::fromUtf8("Intoarce pagina cu 180°, ca diploma sa intre invers."), this);
    TextOglinda->setObjectName(QStringLiteral("TextOglinda"));
    TextOglinda->setWordWrap(true);
    dreapta->addWidget(TextOglinda);
    // The numbered blank sheets: every sheet is accounted for in the register.
    EtichetaSerie = new QLabel(QStringLiteral("Seria formularelor:"), this);
    EditSerie = new QLineEdit(this);
    EditSerie->setObjectName(QStringLiteral("EditSerie"));
    EditSerie->setMaxLength(32);
    EtichetaSerie->setBuddy(EditSerie);
    EtichetaNumar = new QLabel(QStringLiteral("Numarul primei foi din imprimanta:"), this);
    EditNumar = new QLineEdit(this);
    EditNumar->setObjectName(QStringLiteral("EditNumar"));
    // At most 18 characters, the same limit MotivNumere names in its message.
    EditNumar->setMaxLength(18);
    EtichetaNumar->setBuddy(EditNumar);
    TextFoi = new QLabel(this);
    TextFoi->setObjectName(QStringLiteral("TextFoi"));
    TextFoi->setWordWrap(true);
    auto *foi = new QGridLayout;
    foi->addWidget(EtichetaSerie, 0, 0);
    foi->addWidget(EditSerie, 0, 1);
    foi->addWidget(EtichetaNumar, 1, 0);
    foi->addWidget(EditNumar, 1, 1);
    dreapta->addLayout(foi);
    dreapta->addWidget(TextFoi);
    // Any edit of either box recomputes the range of sheets shown in TextFoi.
    connect(EditSerie, &QLineEdit::textChanged, this, &TInsertPaperForm::ArataFoile);
    connect(EditNumar, &QLineEdit::textChanged, this, &TInsertPaperForm::ArataFoile);
    dreapta->addStretch();
    // RandOkRenunt builds the Ok/Cancel row and hands back its Ok button in ok, which is connected
    // to OkClick below.
    QPushButton *ok = nullptr;
    dreapta->addLayout(RandOkRenunt(this, ok));

    auto *tot = new QHBoxLayout(this);
    tot->addLayout(stanga);
    tot->addLayout(dreapta, 1);
    setMinimumSize(680, 280);

    connect(CheckBoxOglinda, &QCheckBox::clicked, this, &TInsertPaperForm::CheckBoxOglindaClick);
    // activated is emitted only when the user picks an item. The setCurrentIndex call in
    // AlegeInLista therefore does not re-enter this slot when a choice is reverted.
    connect(ComboImprimanta, &QComboBox::activated, this, &TInsertPaperForm::ComboImprimantaChange);
    connect(ok, &QPushButton::clicked, this, &TInsertPaperForm::OkClick);
    CentreazaForm(this);
}

// The prompt is created without a parent. After the post routine has run, a later call would build
// a new prompt.
TInsertPaperForm &TInsertPaperForm::Instanta()
{
    if (!g_form) {
        g_form = new TInsertPaperForm;
        // Freed before the application's windows go.
        qAddPostRoutine([] {
            delete g_form;
            g_form = nullptr;
        });
    }
    return *g_form;
}

// With no current calibration, the feed mode is 0 and the front is not taken as printed on the
// opposite side. Page 1 gives the title "Verso"; any other page gives "Fata".
void TInsertPaperForm::Pregateste()
{
    const TAllStuffReg *reg = TAllStuffReg::Curent();
    const bool opusa = reg && reg->FataPeParteaOpusa;
    const int mod = reg ? reg->ModAlimentare : 0;
    setWindowTitle(QStringLiteral("Introduceti diploma in imprimanta - %1").arg(m_pagina == 1 ? QStringLiteral("Verso")
                                                                                               : QStringLiteral("Fata")));
    // The side to print lies where the wizard's arrow lay when the printer prints on that side,
    // else the other side does.
    m_imagine.ModAlimentare = mod;
    // Example: page 0 with the opposite-side setting off gives true, so the front is drawn where
    // the arrow was. Page 0 with it on gives false, so the back is drawn there. Page 1 with it on
    // gives true.
    m_imagine.Fata = (m_pagina == 0) != opusa;

    // Feed modes 1 and 3 show the upturned sheet. Every other value, including 0 when there is no
    // calibration, shows the normal one.
    const bool rasturnata = mod == 1 || mod == 3;
    ImagineRasturnata->setVisible(rasturnata);
    ImagineNormala->setVisible(!rasturnata);

    // Without a calibration, "*" is passed to Rotit as the stored setting. setChecked does not
    // emit clicked, so the picture and caption are refreshed by the explicit call that follows.
    CheckBoxOglinda->setChecked(
        TAllStuffReg::Rotit(reg ? reg->MirrorSetting(m_pagina) : QStringLiteral("*"), m_pagina, mod));
    CheckBoxOglindaClick();
}

bool TInsertPaperForm::ImagineNormalaVizibila() const { return !ImagineNormala->isHidden(); }

// The certificate picture is redrawn from all four fields of m_imagine, so Teanc and the feed mode
// must be set before this runs.
void TInsertPaperForm::CheckBoxOglindaClick()
{
    m_imagine.Intoarsa = CheckBoxOglinda->isChecked();
    ImagineHartie->setPixmap(
        ImaginiImprimanta::Certificat(m_imagine.ModAlimentare, m_imagine.Fata, m_imagine.Intoarsa, m_imagine.Teanc));
    static const char *const Alimentari[] = {"Alimentare prin partea de sus", "Alimentare frontala",
                                             "Caseta interna, hartie rasturnata",
                                             "Caseta interna, hartie in pozitia normala"};
    const int mod = m_imagine.ModAlimentare;
    // Mode 2, for example, reads "Alimentare frontala". A mode outside 1..4 reads "Imprimanta
    // nepregatita".
    TextImagine->setText(
        QString::fromUtf8("%1: partea %2 a diplomei acolo unde era sageata la pregatirea imprimantei%3.")
            .arg(mod >= 1 && mod <= 4 ? QLatin1String(Alimentari[mod - 1]) : QLatin1String("Imprimanta nepregatita"),
                 m_imagine.Fata ? QStringLiteral("FATA") : QStringLiteral("VERSO"),
                 m_imagine.Intoarsa ? QString::fromUtf8(", intoarsa cu 180°") : QString()));
}

// True only when the stored calibration is complete and was made for exactly this printer name.
// Any other printer counts as unprepared.
bool TInsertPaperForm::Pregatita(const QString &imprimanta) const
{
    const TAllStuffReg *reg = TAllStuffReg::Curent();
    return reg && reg->Pregatita() && reg->NumeImprimanta == imprimanta;
}

// findText returns -1 for a name not in the list, which clears the selection. The remembered
// printer then becomes the empty text.
void TInsertPaperForm::AlegeInLista(const QString &imprimanta)
{
    ComboImprimanta->setCurrentIndex(ComboImprimanta->findText(imprimanta));
    m_imprimantaAnterioara = ComboImprimanta->currentText();
}

// Returns false when the user declines or leaves the wizard unfinished, and leaves the calibration
// untouched. On success, it selects the printer the wizard stored and rebuilds the picture.
bool TInsertPaperForm::CerePregatirea(const QString &imprimanta)
{
    if (!UI::Confirma(QStringLiteral("Imprimanta \"%1\" nu a fost pregatita pentru tiparirea diplomelor. Porniti "
                                     "acum pregatirea ei (\"Configurare imprimanta\")?").arg(imprimanta)))
        return false;
    if (!ArataPrintWiz(this, imprimanta))
        return false;
    // The run goes on with the wizard's answers; its margins and turns were kept.
    if (TAllStuffReg *reg = TAllStuffReg::Curent())
        reg->Load();
    if (const TAllStuffReg *reg = TAllStuffReg::Curent())
        AlegeInLista(reg->NumeImprimanta);
    Pregateste();
    return true;
}

// The current text is read again after CerePregatirea, because that call may have selected the
// printer the wizard stored in place of aleasa.
void TInsertPaperForm::ComboImprimantaChange()
{
    const QString aleasa = ComboImprimanta->currentText();
    if (Pregatita(aleasa) || CerePregatirea(aleasa)) {
        m_imprimantaAnterioara = ComboImprimanta->currentText();
        return;
    }
    // Printing on a printer nobody prepared would waste the certificate.
    AlegeInLista(m_imprimantaAnterioara);
}

// Does nothing when no numbering was asked. An invalid number clears the text. Example: with 3
// sheets, the last number shown is Urmatoarea(2), two sheets after the first.
void TInsertPaperForm::ArataFoile()
{
    if (m_foi <= 0)
        return;
    const TFoaie prima{EditSerie->text().trimmed(), EditNumar->text().trimmed()};
    TextFoi->setText(!NumarFoaieValid(prima.Numar) ? QString()
                     : m_foi == 1                  ? QStringLiteral("Se foloseste foaia %1.").arg(prima.Text())
                                                   : QStringLiteral("Se folosesc %1 foi: de la %2 pana la nr. %3.")
                                                         .arg(m_foi)
                                                         .arg(prima.Text(), prima.Urmatoarea(m_foi - 1).Numar));
}

// Checks run in order: missing number, then not digits or too long, then sheets already in the
// register. An empty result means the numbers can be used. chopped(1) drops the trailing colon of
// the label.
QString TInsertPaperForm::MotivNumere() const
{
    const TFoaie prima{EditSerie->text().trimmed(), EditNumar->text().trimmed()};
    if (prima.Numar.isEmpty())
        return QStringLiteral("Scrieti numarul primei foi de formular puse in imprimanta (campul \"%1\").")
            .arg(EtichetaNumar->text().chopped(1));
    if (!NumarFoaieValid(prima.Numar))
        return QStringLiteral("Numarul primei foi, \"%1\", trebuie sa aiba doar cifre (cel mult 18).").arg(prima.Numar);
    const QString folosita = FoaieFolosita(prima, m_foi);
    return folosita.isEmpty() ? QString() : folosita + QStringLiteral(" Verificati numarul primei foi.");
}

// Everything shown depends on the arguments of this call, because the same dialog object serves
// every page.
int TInsertPaperForm::AskForPaper(int pagina, bool &rotit, double &margineStanga, double &margineSus,
                                  QString *imprimanta, const QString &indicatie, bool teanc, TNumerotare *numerotare)
{
    // The one prompt is reused: no result of an earlier showing may linger.
    setResult(0);
    m_pagina = pagina;
    m_imagine.Teanc = teanc;
    TextIndicatie->setText(indicatie);
    TextIndicatie->setVisible(!indicatie.isEmpty());
    // The advice takes room only when it is there: the size is the layout's again at the showing
    // (CentreazaForm), its wrapped texts whole.
    layout()->invalidate();
    setAttribute(Qt::WA_Resized, false);
    // The list is cleared first, so a call without a printer shows no list left from an earlier
    // showing.
    ComboImprimanta->clear();
    if (imprimanta) {
        ComboImprimanta->addItems(Imprimante().Nume());
        AlegeInLista(*imprimanta);
    }
    EtichetaImprimanta->setVisible(imprimanta != nullptr);
    ComboImprimanta->setVisible(imprimanta != nullptr);
    // Numbering asks for at least one sheet even when Foi is 0 or negative; m_foi 0 means no
    // numbers are asked.
    m_foi = numerotare ? std::max(1, numerotare->Foi) : 0;
    for (QWidget *w : std::initializer_list<QWidget *>{EtichetaSerie, EditSerie, EtichetaNumar, EditNumar, TextFoi})
        w->setVisible(numerotare != nullptr);
    if (numerotare) {
        EditSerie->setText(numerotare->Prima.Serie);
        EditNumar->setText(numerotare->Prima.Numar);
        // setText emits textChanged only when the text differs, so the range is refreshed here for
        // numbers equal to those of the previous showing and for a changed sheet count.
        ArataFoile();
    }
    // Runs after m_pagina and m_imagine.Teanc are set, because the title and the picture read
    // them.
    Pregateste();
    EditMargineStanga->setText(RealInText(margineStanga));
    EditMargineSus->setText(RealInText(margineSus));

    // Nothing to propose (no sheet in the register yet): the number is what she types first.
    if (numerotare && numerotare->Prima.Numar.isEmpty())
        EditNumar->setFocus();
    const int rezultat = UI::Modal(this);
    if (numerotare && rezultat == UI::RezultatOk)
        numerotare->Prima = {EditSerie->text().trimmed(), EditNumar->text().trimmed()};

    TAllStuffReg *reg = TAllStuffReg::Curent();
    const bool bifat = CheckBoxOglinda->isChecked();
    // The turn choice is stored as "D" or "N" and given back in rotit, whether the prompt ended
    // with Ok or not.
    if (reg)
        reg->SetMirrorSetting(pagina, bifat ? QStringLiteral("D") : QStringLiteral("N"));
    rotit = bifat;
    // A cancelled prompt keeps the margins and printer it was given: its boxes are not read.
    if (rezultat == UI::RezultatOk) {
        // These texts were already parsed by OkClick before it closed the dialog with Ok.
        margineStanga = MargineDinText(EditMargineStanga->text(), NumeMargineStanga);
        margineSus = MargineDinText(EditMargineSus->text(), NumeMargineSus);
        if (imprimanta)
            *imprimanta = ComboImprimanta->currentText();
    }
    return rezultat;
}

// Any failed check shows its message and leaves the dialog open. The parsed margins are discarded
// here and read again by AskForPaper.
void TInsertPaperForm::OkClick()
{
    try {
        MargineDinText(EditMargineStanga->text(), NumeMargineStanga);
        MargineDinText(EditMargineSus->text(), NumeMargineSus);
    } catch (const EEroare &e) {
        UI::Eroare(e.Mesaj());
        return;
    }
    if (m_foi > 0) {
        if (const QString motiv = MotivNumere(); !motiv.isEmpty()) {
            UI::Eroare(motiv);
            EditNumar->setFocus();
            return;
        }
    }
    // After a preparation the picture may have changed: the user looks at it again first.
    if (!ComboImprimanta->isHidden() && !Pregatita(ComboImprimanta->currentText())) {
        CerePregatirea(ComboImprimanta->currentText());
        return;
    }
    done(UI::RezultatOk);
}

// ---------------------------------------------------------------- print run

void PrintPage(const TPaginaUmpluta &pagina) { PrintPage(pagina, ImprimantaCurenta()); }

namespace {
// Shared by the preparation check and by PregatesteTiparirea when the stored printer name is
// empty.
const QString MesajNepregatita = QStringLiteral("Configureaza imprimanta: imprimanta nu a fost pregatita pentru "
                                                "tiparirea diplomelor. Folositi meniul \"Configurare\" -> "
                                                "\"Configurare imprimanta\", apoi tipariti din nou.");

bool Pregatita(const TAllStuffReg &citita)
{
    if (citita.Pregatita())
        return true;
    UI::Mesaj(MesajNepregatita);
    return false;
}
} // namespace

// Reads the calibration without writing it, only to decide and, when it is not prepared, to say
// so.
bool ImprimantaPregatita() { return Pregatita(TAllStuffReg(TAllStuffReg::DoarCitire)); }

std::optional<TCalibrarePagina> PregatesteTiparirea(int pagina, QPrinter &imprimanta, const QString &indicatie,
                                                    bool teanc, TNumerotare *numerotare)
{
    // A PDF file named by the caller is the destination as it is; else a printer must be there.
    const bool fisier = !imprimanta.outputFileName().isEmpty();
    // Stays empty for a file destination, and the prompt is then given no printer.
    QString aleasa;
    {
        // This read-only copy serves only the checks. It is gone before the writable TAllStuffReg
        // below is opened.
        const TAllStuffReg citita(TAllStuffReg::DoarCitire);
        if (!Pregatita(citita))
            return std::nullopt;
        if (!fisier) {
            const QStringList instalate = Imprimante().Nume();
            if (instalate.isEmpty()) {
                UI::Mesaj(MesajFaraImprimanta);
                return std::nullopt;
            }
            // Settings of a program that did not keep the printer's name: prepare it again.
            if (citita.NumeImprimanta.isEmpty()) {
                UI::Mesaj(MesajNepregatita);
                return std::nullopt;
            }
            aleasa = citita.NumeImprimanta;
            // The fallback is the system default when it is installed, else the first installed
            // printer. Its name differs from the stored one, so OkClick asks to prepare it before
            // the prompt can close.
            if (!instalate.contains(aleasa)) {
                UI::Avertizare(QStringLiteral("Imprimanta \"%1\", pregatita pentru tiparirea diplomelor, nu mai este "
                                              "instalata. Alegeti imprimanta in fereastra urmatoare; o imprimanta "
                                              "nepregatita se pregateste inainte de tiparire.").arg(aleasa));
                const QString implicita = Imprimante().Implicita();
                aleasa = instalate.contains(implicita) ? implicita : instalate.first();
            }
        }
    }
    // Only this writable copy is saved. Calibrare gives the stored margins and turn of the page,
    // which AskForPaper then updates in place.
    TAllStuffReg reg;
    TCalibrarePagina c = reg.Calibrare(pagina);
    if (TInsertPaperForm::Instanta().AskForPaper(pagina, c.Rotit, c.Stanga, c.Sus, fisier ? nullptr : &aleasa, indicatie, teanc,
                                                 numerotare)
        != UI::RezultatOk)
        return std::nullopt;
    (pagina == 1 ? reg.MargineStangaVerso : reg.MargineStangaFata) = c.Stanga;
    (pagina == 1 ? reg.MargineSusVerso : reg.MargineSusFata) = c.Sus;
    // Written before the sheet moves: margins that could not be kept would be lost for the next
    // sheet, and the user would not know why it lands elsewhere.
    try {
        reg.Save();
    } catch (const EEroare &e) {
        UI::Eroare(QStringLiteral("Marginile si intoarcerea paginii nu au fost salvate, asa ca nu s-a tiparit nimic.\n%1")
                       .arg(e.Mesaj()));
        return std::nullopt;
    }
    // Reached only after the save, so a failed save leaves the printer object as the caller set
    // it.
    if (!fisier)
        Imprimante().Alege(imprimanta, aleasa);
    return c;
}

// Page 1 gives the back's title; any other value gives the front's.
QString TitluLucrare(int pagina)
{
    return pagina == 1 ? QStringLiteral("Diploma de examen national - verso")
                       : QStringLiteral("Diploma de examen national - fata");
}

// Button 0 is "Tiparesc din nou" and button 1, "Nu", is the default. True only for the first
// button.
bool IntreabaRetiparirea(const QString &text)
{
    return UI::Alege(text, {QStringLiteral("Tiparesc din nou"), QStringLiteral("Nu")}, 1) == 0;
}

// When AcceptaPaginaDeTiparit refuses the page, nothing prints.
void PrintPage(const TPaginaUmpluta &pagina, QPrinter &imprimanta, const std::optional<QMarginsF> &neimprimabilMm)
{
    if (!AcceptaPaginaDeTiparit(pagina))
        return;
    // Empty when the page has no document, which keeps it out of the register.
    const QString document = pagina.Document ? pagina.Document->Cod : QString();
    // A student's page goes into the register (TLucrareTiparire::Inregistreaza), on a numbered sheet.
    const bool inRegistru = DM && pagina.IdElev >= 0 && !document.isEmpty();
    // A certificate page already out is printed again only when asked for: it uses a new blank sheet.
    if (inRegistru) {
        // Lookup goes student id, then document code, then page number. A key missing at any level
        // yields an invalid QDateTime, so no question is asked.
        const QDateTime cand = UltimeleTiparite().value(pagina.IdElev).value(document).value(pagina.Pagina);
        if (cand.isValid()
            && !IntreabaRetiparirea(QStringLiteral("Pagina %1 a elevului %2 a fost deja tiparita la imprimanta, pe %3. "
                                                   "Tiparirea din nou foloseste inca o foaie de formular. Tipariti "
                                                   "pagina din nou?")
                                        .arg(NumePagina(pagina.Pagina), NumeElev(pagina.IdElev),
                                             cand.toString(QStringLiteral("dd/MM/yyyy hh:mm")))))
            return;
    }
    // A front goes on a new numbered sheet; a back on its front's.
    const bool numerotata = inRegistru && pagina.Pagina == 0;
    // A front proposes the document's next sheet, one sheet long. Any other page gets an empty
    // TFoaie, and the prompt asks for no numbers.
    TNumerotare numerotare{numerotata ? UrmatoareaFoaie(document) : TFoaie(), 1};
    const std::optional<TCalibrarePagina> c =
        PregatesteTiparirea(pagina.Pagina, imprimanta, {}, false, numerotata ? &numerotare : nullptr);
    if (!c)
        return;
    TLucrareTiparire lucrare(imprimanta, false, TitluLucrare(pagina.Pagina), neimprimabilMm);
    // AskForPaper wrote the sheet number as typed back into numerotare.Prima, so the register gets
    // that number, not the one proposed.
    if (numerotata)
        lucrare.Numeroteaza(numerotare.Prima);
    lucrare.Tipareste(pagina, *c);
    lucrare.Termina();
    // Pages the register could not record are reported after the job has ended.
    if (const QString esuate = MesajPaginiEsuate(lucrare.InchideRegistrul()); !esuate.isEmpty())
        UI::Avertizare(esuate);
}

// Prints on the printer object ImprimantaCurenta returns.
void TiparesteProbaAlba(const TPaginaUmpluta &pagina) { TiparesteProbaAlba(pagina, ImprimantaCurenta()); }

// A plain-paper test: no reprint question and no sheet numbers. The prompt carries
// IndicatieHartieAlba, and the job title gets its own suffix.
void TiparesteProbaAlba(const TPaginaUmpluta &pagina, QPrinter &imprimanta, const std::optional<QMarginsF> &neimprimabilMm)
{
    if (!AcceptaPaginaDeTiparit(pagina))
        return;
    const std::optional<TCalibrarePagina> c = PregatesteTiparirea(pagina.Pagina, imprimanta, IndicatieHartieAlba);
    if (!c)
        return;
    TLucrareTiparire lucrare(imprimanta, false, TitluLucrare(pagina.Pagina) + QStringLiteral(" - proba pe hartie alba"),
                             neimprimabilMm);
    lucrare.TiparesteProbaAlba(pagina, *c);
}
