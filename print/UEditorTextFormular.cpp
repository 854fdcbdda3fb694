/*
 * Runs the "Informatii camp" dialog for a clicked text area of a preview. ArataInformatiiCamp
 * fills the dialog from the area's customization record, runs the BeforeFieldInfo hook, shows it
 * modally and, on "Ok", writes the record back and runs the AfterFieldInfo hook; the record list
 * is saved however it ends. InstaleazaInformatiiCamp fills the two hooks with ExplicaCampul and
 * SalveazaCampul. ExplicaCampul follows the field's honoured links in PROFIL_DIPLOMA and may place
 * a value editor in the dialog. SalveazaCampul writes that editor's value and a changed
 * inheritance choice in one transaction, then refills the preview. The two hooks share state only
 * through the dialog's public fields.
 */
#include "UEditorTextFormular.h"
#include "ULipireUnRand.h"
#include "UTastaEnter.h"
#include "FontFormular.h"
#include "QFormularTextArea.h"
#include "TemplateForm.h"
#include "UAfisareErori.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UEditorGenericComplex.h"
#include "UHandlerFormular.h"
#include "ULegaturaElev.h"
#include "UPrompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

// Both slots stay empty until InstaleazaInformatiiCamp runs; ArataInformatiiCamp tests each one
// before calling it, so without them the dialog handles only the look of the area.
THookInformatiiCamp BeforeFieldInfo, AfterFieldInfo;

namespace {

// Property name under which each radio button of Optiuni keeps its value; AlegeOptiunea and
// OptiuneaAleasa read it back by this same name.
const char *const kValoare = "valoare";

// Labels wrap so the long warning texts fit the dialog's width; titlu only makes the text bold.
QLabel *Eticheta(const QString &text, QWidget *parinte, bool titlu = false)
{
    auto *l = new QLabel(text, parinte);
    l->setWordWrap(true);
    if (titlu) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A frame of exclusive options; each option carries the value it stands for.
QButtonGroup *Optiuni(const QString &titlu, const QList<std::pair<int, QString>> &optiuni, QWidget *parinte,
                      QVBoxLayout *unde, const QString &nume)
{
    // The group box gives the frame and the layout, while the QButtonGroup makes the options
    // exclusive and is what callers keep.
    auto *g = new QGroupBox(titlu, parinte);
    auto *l = new QVBoxLayout(g);
    auto *grup = new QButtonGroup(parinte);
    grup->setObjectName(nume);
    for (const auto &[valoare, text] : optiuni) {
        auto *r = new QRadioButton(text, g);
        r->setProperty(kValoare, valoare);
        grup->addButton(r);
        l->addWidget(r);
    }
    unde->addWidget(g);
    return grup;
}

// Read-only because these memos only explain; ExplicaCampul replaces their text.
QPlainTextEdit *Memo(const QString &nume, QWidget *parinte)
{
    auto *m = new QPlainTextEdit(parinte);
    m->setObjectName(nume);
    m->setReadOnly(true);
    return m;
}

// The order of the options is the stored value: StilItalic and StilBold are saved as this index,
// so 0 is "Implicit", 1 the style and 2 its negation.
QComboBox *Alegere(const QString &nume, const QStringList &optiuni, QWidget *parinte)
{
    auto *c = new QComboBox(parinte);
    c->setObjectName(nume);
    c->addItems(optiuni);
    return c;
}

} // namespace

void TEditorTextFormular::AlegeOptiunea(QButtonGroup *grup, int valoare)
{
    // Values are distinct within each group, so at most one button matches; with none matching
    // nothing is checked and OptiuneaAleasa later returns the stored value unchanged. Example: a
    // stored Verticala of 2 checks nothing, and 2 is written back.
    for (QAbstractButton *b : grup->buttons())
        if (b->property(kValoare).toInt() == valoare)
            b->setChecked(true);
}

int TEditorTextFormular::OptiuneaAleasa(const QButtonGroup *grup, int implicit)
{
    // No checked button means no option stood for the stored value.
    const QAbstractButton *b = grup->checkedButton();
    return b ? b->property(kValoare).toInt() : implicit;
}

bool TEditorTextFormular::AsociereaSchimbata() const
{
    // The box stays hidden unless ExplicaCampul found an association, so a field without one never
    // reports a change. RespectInitial is the state the box was given, so toggling it twice counts
    // as unchanged.
    return !RespectAsocierea->isHidden() && RespectAsocierea->isChecked() != RespectInitial;
}

// Builds four tabs: source and font, manual text, inheritance, and placement; their values are
// loaded and read back by ArataInformatiiCamp.
TEditorTextFormular::TEditorTextFormular(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("EditorTextFormular"));
    setWindowTitle(QStringLiteral("Informatii camp"));
    resize(560, 470);
    PC = new QTabWidget(this);

    auto *info = new QWidget;
    auto *li = new QVBoxLayout(info);
    li->addWidget(Eticheta(QStringLiteral("De unde preia acest camp datele:"), info, true));
    MemoSursa = Memo(QStringLiteral("MemoSursa"), info);
    li->addWidget(MemoSursa, 1);
    EtichetaInregistrare = Eticheta(QString(), info, true);
    EtichetaInregistrare->setObjectName(QStringLiteral("EtichetaInregistrare"));
    EtichetaInregistrare->setStyleSheet(QStringLiteral("color: #a00000;"));
    // Hidden until ArataAvertizareaInregistrarii gives it a text, which happens only when the
    // value belongs to a record other than the student.
    EtichetaInregistrare->hide();
    li->addWidget(EtichetaInregistrare);
    li->addWidget(Eticheta(QStringLiteral("Fontul utilizat pentru acest formular"), info, true));
    // Rows are added by ArataInformatiiCamp in step with the Fonturi list, so a row number is also
    // an index into Fonturi.
    ListaFonturi = new QListWidget(info);
    ListaFonturi->setObjectName(QStringLiteral("ListaFonturi"));
    ListaFonturi->setMaximumHeight(90);
    li->addWidget(ListaFonturi);
    auto *stil = new QHBoxLayout;
    stil->addWidget(Eticheta(QStringLiteral("Italic"), info));
    Italic = Alegere(QStringLiteral("Italic"), {QStringLiteral("Implicit"), QStringLiteral("Italic"), QStringLiteral("non-Italic")}, info);
    stil->addWidget(Italic);
    stil->addWidget(Eticheta(QStringLiteral("Bold"), info));
    Bold = Alegere(QStringLiteral("Bold"), {QStringLiteral("Implicit"), QStringLiteral("Bold"), QStringLiteral("non-Bold")}, info);
    stil->addWidget(Bold);
    li->addLayout(stil);
    // The two radio buttons share a parent and no other radio button sits directly in it, so Qt's
    // auto-exclusivity keeps just one of them checked.
    FontImplicit = new QRadioButton(QStringLiteral("Folosesc fontul implicit"), info);
    FontImplicit->setObjectName(QStringLiteral("FontImplicit"));
    FontAles = new QRadioButton(QStringLiteral("Folosesc fontul specificat mai jos"), info);
    FontAles->setObjectName(QStringLiteral("FontAles"));
    ListaFete = new QFontComboBox(info);
    ListaFete->setObjectName(QStringLiteral("ListaFete"));
    auto *mostra = Eticheta(QStringLiteral("Text informativ pentru aspectul fontului"), info);
    // The sample takes the chosen face but keeps its own point size, so only the family and style
    // change as the user browses.
    connect(ListaFete, &QFontComboBox::currentFontChanged, mostra, [mostra](const QFont &f) {
        QFont m = f;
        m.setPointSize(mostra->font().pointSize());
        mostra->setFont(m);
    });
    li->addWidget(FontImplicit);
    li->addWidget(FontAles);
    li->addWidget(ListaFete);
    li->addWidget(mostra);
    PC->addTab(info, QStringLiteral("Informatii despre acest camp"));

    auto *redefinire = new QWidget;
    auto *lr = new QVBoxLayout(redefinire);
    lr->addWidget(Eticheta(QStringLiteral("Redefinire text"), redefinire, true));
    lr->addWidget(Eticheta(QStringLiteral("Daca nu sunteti multumiti cu textul care apare in acest camp puteti stabili aici, "
                                          "MANUAL, un alt text:"),
                           redefinire));
    TextRedefinit = new QLineEdit(redefinire);
    TextRedefinit->setObjectName(QStringLiteral("TextRedefinit"));
    LipirePeUnRand(TextRedefinit);
    lr->addWidget(TextRedefinit);
    lr->addWidget(Eticheta(QStringLiteral("Atentie"), redefinire, true));
    lr->addWidget(Eticheta(QStringLiteral("Textul definit aici manual o sa apara pe absolut toate diplomele, indiferent de "
                                          "levul selectat, scoala selectata, etc."),
                           redefinire));
    lr->addWidget(Eticheta(QStringLiteral("Va rugam utilizati aceasta metoda de modificare a textului cu foarte mare atentie!"),
                           redefinire));
    lr->addStretch();
    PC->addTab(redefinire, QStringLiteral("Redefinire text"));

    auto *asociere = new QWidget;
    auto *la = new QVBoxLayout(asociere);
    la->addWidget(Eticheta(QStringLiteral("Asociere text"), asociere, true));
    // Shown only by ExplicaCampul, for a field with a SIMILAR_CU link; while hidden its state is
    // ignored.
    RespectAsocierea = new QCheckBox(QStringLiteral("Respect asocierea textului"), asociere);
    RespectAsocierea->setObjectName(QStringLiteral("RespectAsocierea"));
    RespectAsocierea->hide();
    la->addWidget(RespectAsocierea);
    MemoAsociere = Memo(QStringLiteral("MemoAsociere"), asociere);
    // Default text for a field without a link; ExplicaCampul replaces it when the first profile
    // row names one.
    MemoAsociere->setPlainText(QStringLiteral("Acest camp nu este asociat cu nici un alt camp."));
    la->addWidget(MemoAsociere, 1);
    PC->addTab(asociere, QStringLiteral("Asociere"));

    auto *asezare = new QWidget;
    auto *lp = new QVBoxLayout(asezare);
    lp->addWidget(Eticheta(QStringLiteral("Indicatii privind alinierea orizontala / verticala"), asezare, true));
    // Value 0 is "Implicit" in all three groups; the other values are what the record keeps, e.g.
    // 3 for right alignment.
    Aliniere = Optiuni(QStringLiteral("Aliniere orizontala:"),
                       {{0, QStringLiteral("Implicit")}, {1, QStringLiteral("Aliniere la stanga")}, {2, QStringLiteral("Centru")},
                        {3, QStringLiteral("Dreapta")}},
                       asezare, lp, QStringLiteral("Aliniere"));
    lp->addWidget(Eticheta(QStringLiteral("Indicatii privind pozitionarea verticala si orizontala"), asezare, true));
    auto *poz = new QHBoxLayout;
    auto *stanga = new QVBoxLayout, *dreapta = new QVBoxLayout;
    // For both placement groups -1 moves up or left and +1 down or right, each by the 0,5 mm the
    // labels name.
    Verticala = Optiuni(QStringLiteral("Pozitionarea verticala"),
                        {{0, QStringLiteral("Implicit")}, {-1, QStringLiteral("Mai sus cu 0,5 mm")}, {1, QStringLiteral("Mai jos cu 0,5 mm")}},
                        asezare, stanga, QStringLiteral("Verticala"));
    Orizontala = Optiuni(QStringLiteral("Pozitionarea orizontala"),
                         {{0, QStringLiteral("Implicit")}, {-1, QStringLiteral("Mai la stanga cu 0,5 mm")},
                          {1, QStringLiteral("Mai la dreapta cu 0,5 mm")}},
                         asezare, dreapta, QStringLiteral("Orizontala"));
    poz->addLayout(stanga);
    poz->addLayout(dreapta);
    lp->addLayout(poz);
    lp->addStretch();
    PC->addTab(asezare, QStringLiteral("Asezare in pagina"));

    Ok = ButonComanda(QStringLiteral("Ok"), QStringLiteral("Ok"), this);
    Renunt = ButonComanda(QStringLiteral("Renunt"), QStringLiteral("Renunt"), this);
    connect(Ok, &QPushButton::clicked, this, &TEditorTextFormular::OkClick);
    // Cancel ends with RezultatRenunt, so ArataInformatiiCamp returns before touching the record.
    connect(Renunt, &QPushButton::clicked, this, [this] { done(UI::RezultatRenunt); });
    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(Ok);
    butoane->addWidget(Renunt);
    auto *l = new QVBoxLayout(this);
    l->addWidget(PC, 1);
    l->addLayout(butoane);
    FaraButonImplicit(this);
    CentreazaForm(this);
}

void TEditorTextFormular::keyPressEvent(QKeyEvent *e)
{
    // The same Enter as in the record editor: it moves on, Ctrl+Enter is "Ok".
    if (!TastaEnter(this, e, Ok))
        QDialog::keyPressEvent(e);
}

void TEditorTextFormular::PuneEditorul(TEditorGeneric *editor, const QString &eticheta)
{
    // Kept so that showEvent, OkClick and SalveazaCampul can reach the editor; it is inserted
    // right below MemoSursa in the first tab's layout.
    Editor = editor;
    editor->RzLabel1->setText(eticheta);
    auto *l = qobject_cast<QVBoxLayout *>(MemoSursa->parentWidget()->layout());
    l->insertWidget(l->indexOf(MemoSursa) + 1, editor);
}

void TEditorTextFormular::ArataAvertizareaInregistrarii(const QString &text)
{
    // The label is taken out and put back just below the editor, or below MemoSursa when there is
    // none, so it ends up there whichever order the calls come in.
    EtichetaInregistrare->setText(text);
    auto *l = qobject_cast<QVBoxLayout *>(MemoSursa->parentWidget()->layout());
    l->removeWidget(EtichetaInregistrare);
    l->insertWidget(l->indexOf(Editor ? static_cast<QWidget *>(Editor) : MemoSursa) + 1, EtichetaInregistrare);
    EtichetaInregistrare->show();
}

void TEditorTextFormular::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Deferred to the event loop so the editor's DupaAfisare and the focus come after the window
    // is actually visible.
    QTimer::singleShot(0, this, [this] {
        if (Editor) {
            Editor->DupaAfisare();
            Editor->GetControl()->setFocus();
        }
    });
}

void TEditorTextFormular::OkClick()
{
    // An editor that refuses to save keeps the dialog open with nothing written.
    if (Editor && !Editor->PotSalva())
        return;
    // The inheritance is the field's, not the student's: asked before it is taken.
    if (AsociereaSchimbata()
        && !UI::ConfirmaImplicitNu(
            RespectAsocierea->isChecked()
                ? QStringLiteral("Acest camp va prelua din nou valoarea campului asociat, pe certificatele TUTUROR "
                                 "elevilor si scolilor, nu doar pe cel afisat. Valorile scrise direct in acest camp nu "
                                 "se vor mai tipari. Sigur doriti sa continuati?")
                : QStringLiteral("Fara bifa \"Respect asocierea textului\", acest camp nu mai preia valoarea campului "
                                 "asociat pe certificatele TUTUROR elevilor si scolilor, nu doar pe cel afisat: acolo unde "
                                 "nu i s-a scris o valoare proprie, va ramane gol. Sigur doriti sa continuati?")))
        return;
    // Reached only after the editor agreed and any change of inheritance was confirmed; the
    // confirmation's default answer is no.
    done(UI::RezultatOk);
}

// The record is written only on "Ok"; on cancel it is left as it was, though the list is still
// saved.
void ArataInformatiiCamp(TFormularTextArea *arie)
{
    TListaParticularizareTextArea &lista = TListaParticularizareTextArea::Instanta();
    // Whatever happens, the customizations go back to their file.
    const auto scrie = qScopeGuard([&lista] { lista.Salveaza(); });
    TParticularizareTextArea *rec = lista.FindCustomization(arie, true);

    TEditorTextFormular dlg(arie);
    dlg.Italic->setCurrentIndex(rec->StilItalic);
    dlg.Bold->setCurrentIndex(rec->StilBold);
    if (rec->FontSpecificat.isEmpty()) {
        dlg.FontImplicit->setChecked(true);
    } else {
        dlg.FontAles->setChecked(true);
        dlg.ListaFete->setCurrentFont(QFont(rec->FontSpecificat));
    }
    // The area's own source lines; ExplicaCampul may replace them with the database's explanation.
    dlg.MemoSursa->setPlainText(arie->SursaText().join(QLatin1Char('\n')));
    TextIncarcat(dlg.TextRedefinit, rec->TextRedefinit);
    TEditorTextFormular::AlegeOptiunea(dlg.Aliniere, rec->Aliniere);
    TEditorTextFormular::AlegeOptiunea(dlg.Orizontala, rec->PozitieOrizontala);
    TEditorTextFormular::AlegeOptiunea(dlg.Verticala, rec->PozitieVerticala);
    // The row of the area's current font or of the record's resolved font; if neither is found it
    // stays -1 and setCurrentRow(-1) leaves no row selected. Example: fonts A, B, C with the area
    // on B give row 1.
    int ales = -1;
    for (TFontFormular *f : arie->window()->findChildren<TFontFormular *>()) {
        dlg.ListaFonturi->addItem(f->NumeAfisat());
        if (f == arie->Font() || f == rec->FontRezolvat)
            ales = int(dlg.Fonturi.size());
        dlg.Fonturi << f;
    }
    dlg.ListaFonturi->setCurrentRow(ales);
    arie->update();

    // Run after the dialog holds the record's values, so the hook may override or extend them.
    if (BeforeFieldInfo)
        BeforeFieldInfo(dlg, *arie);
    if (UI::Modal(&dlg) != UI::RezultatOk)
        return;

    // The record may have moved: the list is a deque, so the pointer stays valid.
    // An option left unchosen (a stored value none of them stands for) keeps what was stored.
    rec->Aliniere = TEditorTextFormular::OptiuneaAleasa(dlg.Aliniere, rec->Aliniere);
    rec->PozitieOrizontala = TEditorTextFormular::OptiuneaAleasa(dlg.Orizontala, rec->PozitieOrizontala);
    rec->PozitieVerticala = TEditorTextFormular::OptiuneaAleasa(dlg.Verticala, rec->PozitieVerticala);
    // QList::value gives nullptr for row -1, so no selection stores an empty font name.
    TFontFormular *font = dlg.Fonturi.value(dlg.ListaFonturi->currentRow());
    rec->FontRezolvat = font;
    rec->NumeFontFormular = font ? font->objectName() : QString();
    rec->TextRedefinit = dlg.TextRedefinit->text();
    rec->StilItalic = dlg.Italic->currentIndex();
    rec->StilBold = dlg.Bold->currentIndex();
    // An empty family means the default font; the loading code above reads it back the same way.
    rec->FontSpecificat = dlg.FontImplicit->isChecked() ? QString() : dlg.ListaFete->currentFont().family();
    // Run after the record is updated, so the hook acts on a record that already holds the user's
    // choices.
    if (AfterFieldInfo)
        AfterFieldInfo(dlg, *arie);
    arie->update();
}

namespace {

// A value of a school is printed on the certificates of every student linked to the school.
QString AvertizareInregistrare(const QString &tabel, int id)
{
    // The text names the school or the record, and the number of distinct students whose DATE rows
    // point at it through the IDF_ column of that table.
    const QString denumire = DenumireInregistrare(tabel, id);
    int elevi = 0;
    {
        TCitire citire(DM->Tr);
        TQuery &q = DM->Q1;
        TInchide inchide(q);
        // The table name is spliced into the column name, so tabel must match an IDF_ column of
        // DATE.
        q.SQL(QStringLiteral("SELECT COUNT(DISTINCT ID_ELEVI) AS \"N\" FROM \"DATE\" WHERE IDF_%1 = :ID").arg(tabel));
        q.Param(QStringLiteral("ID"), id);
        q.Open();
        elevi = q.Intreg(QStringLiteral("N"));
    }
    // Example: a school linked to 1 student reads "tuturor elevilor acestei scoli (1 elev)"; every
    // other count, 0 included, uses "elevi".
    const QString cui = tabel == QLatin1String("SCOALA") ? QStringLiteral("scolii \"%1\"").arg(denumire)
                                                         : QStringLiteral("inregistrarii \"%1\" din %2").arg(denumire, tabel);
    return QStringLiteral("Atentie: aceasta valoare apartine %1, nu elevului. Modificarea ei schimba certificatele "
                          "tuturor elevilor %2 (%3).")
        .arg(cui, tabel == QLatin1String("SCOALA") ? QStringLiteral("acestei scoli") : QStringLiteral("legati de ea"),
             elevi == 1 ? QStringLiteral("1 elev") : QStringLiteral("%1 elevi").arg(elevi));
}

// Explains where the field's value comes from and offers the editor of that value.
void ExplicaCampul(TEditorTextFormular &dlg, TFormularTextArea &arie)
{
    // The clicked field's three codes are kept on the dialog; SalveazaCampul writes the
    // inheritance choice under them.
    TDM::DescompuneCod(arie.Denumire1(), dlg.CodFormular, dlg.CodPagina, dlg.CodCamp);
    // These copies follow the chain of links, while the dialog's codes stay those of the clicked
    // field.
    QString f = dlg.CodFormular, p = dlg.CodPagina, c = dlg.CodCamp;
    QString tabel, tip, etichetaEditor;
    {
        TCitire citire(DM->Tr);
        TQuery &q = DM->Q1;
        // A chain of honoured links longer than this is a cycle: the dialog stays as it is.
        for (int pas = 0;; ++pas) {
            // Steps 0 to 32 allow 33 lookups; the 34th step gives up with the dialog left as it
            // is.
            if (pas > 32)
                return;
            q.SQL(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA WHERE (COD_FORMULAR=:COD_FORMULAR) AND "
                                 "(COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP)"));
            q.ParamCod(f, p, c);
            q.Open();
            // A field without a profile row keeps the dialog's defaults.
            if (q.Eof()) {
                q.Close();
                return;
            }
            const QString sim = q.Text(QStringLiteral("SIMILAR_CU"));
            const QString os = q.Text(QStringLiteral("ONOREZ_SIMILAR"));
            // The inheritance box is about the clicked field alone, so only the first row sets it,
            // whatever the later links are.
            if (pas == 0 && !sim.isEmpty()) {
                dlg.MemoAsociere->setPlainText(QStringLiteral(
                    "Acest camp este programat sa-si preia valoarea dintr-un alt camp de date, pentru a simplifica "
                    "editarea diplomelor. Daca doriti ca acest camp sa permita introducerea directa a datelor, va rugam "
                    "eliminati bifa de la \"Respect asocierea textului\" - veti putea apoi stabili textul pentru acest camp "
                    "in mod distinct."));
                dlg.RespectInitial = os == QLatin1String("DA");
                dlg.RespectAsocierea->setChecked(dlg.RespectInitial);
                dlg.RespectAsocierea->show();
            }
            // Only a link marked DA is followed. Example: A similar to B with DA and B similar to
            // C with NU stops at B and uses B's table and type.
            if (!sim.isEmpty() && os == QLatin1String("DA")) {
                q.Close();
                TDM::DescompuneCod(sim, f, p, c);
                continue;
            }
            tabel = q.Text(QStringLiteral("ASOCIAT_CU"));
            tip = q.Text(QStringLiteral("TIP_DE_DATE"));
            etichetaEditor = q.Text(QStringLiteral("ETICHETA_EDITOR"));
            q.Close();
            break;
        }
    }
    // A field that belongs to no table has nowhere to keep a value.
    if (tabel.isEmpty())
        return;
    QString eticheta, grup, nota;
    // The editor's label carries the field's name and its group; the note part is not used here.
    TEditorGenericComplex::DescompuneEticheta(etichetaEditor, eticheta, grup, nota);
    dlg.MemoSursa->setPlainText(QStringLiteral("Datele pentru acest camp sunt preluate din formularul pentru editat %1, campul "
                                               "cu numele \"%2\" (grupul de campuri \"%3\")")
                                    .arg(tabel.toUpper(), eticheta, grup));
    // Leaves Editor null, so that SalveazaCampul writes no value unless an editor is created
    // below.
    delete dlg.Editor;
    dlg.Editor = nullptr;
    const TVariabileFormular *v = TVariabileFormular::Din(arie.window(), false);
    // A window without form variables has no current student, so no editor is offered.
    const int idElev = v ? v->IdElev : -1;
    const bool elevi = tabel == QLatin1String("ELEVI");
    // A value of ELEVI belongs to the student directly; any other table needs the record linked to
    // the student, and -1 means there is none.
    const int idInregistrare = elevi ? -1 : CitesteLegatura(DM->Q1, idElev, tabel);
    // Only these data types get a value editor; other types keep just the explanation.
    static const QStringList editabile{"TEXT", "CNP", "NOTA", "CALIFICATIV", "NOTA sau CALIFICATIV", "CF", "SIRUES"};
    // Without a student, without a linked record or with a type not in the list, the dialog
    // explains the field but offers no editor.
    if (idElev == -1 || (!elevi && idInregistrare == -1) || !editabile.contains(tip))
        return;
    TEditorGeneric *e = TEditorGenericComplex::CreeazaEditor(tip, &dlg);
    dlg.PuneEditorul(e, eticheta);
    e->SetIdInregistrare(idInregistrare);
    e->SetIdElev(idElev);
    e->SetAsociatCu(tabel);
    // A student's value is loaded by the student id, another table's by its record id; the unused
    // id is passed as -1.
    if (idInregistrare == -1)
        e->IncarcaCamp(f, p, c, tabel, idElev, -1);
    else
        e->IncarcaCamp(f, p, c, tabel, -1, idInregistrare);
    // Kept for SalveazaCampul, which saves a student's value under this id.
    dlg.IdElev = idElev;
    if (!elevi)
        dlg.ArataAvertizareaInregistrarii(AvertizareInregistrare(tabel, idInregistrare));
}

// Saves the corrected value and a changed inheritance choice, then refills the preview.
void SalveazaCampul(TEditorTextFormular &dlg, TFormularTextArea &arie)
{
    // The inheritance is written only when the user changed the box, so "Ok" for any other
    // reason keeps what was stored ("SELECTIV" and "OPTIONAL" included).
    const bool asociere = dlg.AsociereaSchimbata();
    // Without an editor and without a changed box there is nothing to write.
    if (!dlg.Editor && !asociere)
        return;
    IncearcaSiArata([&dlg, asociere] {
        // The value and the inheritance choice are written in the same transaction.
        ScrieInTranzactie(DM->Tr, [&dlg, asociere] {
            if (TEditorGeneric *e = dlg.Editor) {
                // Record id -1 marks a value of the student itself, saved in ELEVI.
                if (e->GetIdInregistrare() == -1)
                    e->SalveazaCamp(dlg.IdElev, -1, QStringLiteral("ELEVI"));
                else
                    e->SalveazaCamp(e->GetIdElev(), e->GetIdInregistrare(), e->GetAsociatCu());
            }
            if (asociere) {
                TQuery &q = DM->Q1;
                q.SQL(QStringLiteral("UPDATE PROFIL_DIPLOMA SET ONOREZ_SIMILAR=:OS WHERE (COD_FORMULAR=:COD_FORMULAR) AND "
                                     "(COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP)"));
                // DA and NU are the values ExplicaCampul reads to decide whether the link is
                // honoured.
                q.Param(QStringLiteral("OS"), dlg.RespectAsocierea->isChecked() ? QStringLiteral("DA") : QStringLiteral("NU"));
                // The clicked field's codes, not those at the end of the chain, so only this
                // field's inheritance changes.
                q.ParamCod(dlg.CodFormular, dlg.CodPagina, dlg.CodCamp);
                q.ExecSQL();
            }
        });
    });
    const TVariabileFormular *v = TVariabileFormular::Din(arie.window(), false);
    // The window's current student is preferred; the dialog's id is used only when the window has
    // no form variables.
    const int idElev = v ? v->IdElev : dlg.IdElev;
    // Only a TTemplate window can be refilled; in others the preview is left as drawn.
    if (auto *w = qobject_cast<TTemplate *>(arie.window()))
        IncearcaSiArata([w, idElev] { w->Umple(idElev); });
}

} // namespace

void InstaleazaInformatiiCamp()
{
    // Must run before the first click on an area for the database explanation and the value editor
    // to appear.
    BeforeFieldInfo = ExplicaCampul;
    AfterFieldInfo = SalveazaCampul;
    TTemplate::InformatiiCamp = ArataInformatiiCamp;
}
