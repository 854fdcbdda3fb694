/*
 * Dialog for adding or changing one ELEVI record on top of TDialogInregistrare. PregatesteAdaugare
 * or PregatesteModificare sets it up before it is shown. On the first show, a 200 ms single-shot
 * timer runs each editor's DupaAfisare. A TUrmaLucru note is also created, describing what a stop
 * now would lose. During a save the note's text switches to the saving version and switches back
 * if the save fails. The note is released when the dialog closes. The Ghiceste box turns guessing
 * on or off in every editor, and Ok refuses a student whose identity fields are all empty.
 */
#include "UAdaugaElev.h"
#include "UCentreazaForm.h"
#include "UEditorGenericComplex.h"
#include "UProfilDiploma.h"
#include "UPrompter.h"
#include "UUrmaLucru.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

namespace {
const QString kGhiceste = QStringLiteral(
    "Aceasta optiune va ajuta sa scrieti foarte rapid textul atunci cand textul se repeta (ex: cand trebuie ales intre "
    "Istorie, Matematica si Geografie).\n\nDezactivati aceasta optiune atunci cand, din cauza selectiei automate, nu "
    "puteti corecta un text scris gresit.");
}

// 81 is the minimum width of the button column; the margins frame the buttons inside it.
TAdaugaElev::TAdaugaElev(QWidget *owner) : TDialogInregistrare(owner, 81, QMargins(5, 4, 5, 4))
{
    setObjectName(QStringLiteral("AdaugaElev"));
    setWindowTitle(QStringLiteral("Adauga elev"));
    resize(640, 480);

    RzCheckBox1 = new QCheckBox(QStringLiteral("&Ghiceste"), this);
    RzCheckBox1->setObjectName(QStringLiteral("RzCheckBox1"));
    RzCheckBox1->setChecked(true);
    RzCheckBox1->setToolTip(kGhiceste);
    Label1 = new QLabel(QStringLiteral("text"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setToolTip(kGhiceste);
    // 6 pixels of space separate the check box from Ok and Renunt above it.
    AdaugaInColoana(RzCheckBox1, 6);
    AdaugaInColoana(Label1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    Timer1->setSingleShot(true);

    connect(RzCheckBox1, &QCheckBox::clicked, this, &TAdaugaElev::RzCheckBox1Click);
    connect(Timer1, &QTimer::timeout, this, &TAdaugaElev::Timer1Timer);

    // FormCreate
    CentreazaSiRedimensioneazaForm(this);
}

TAdaugaElev::~TAdaugaElev() = default;

// Ids of -1 configure the editor for a new record; IdElev stays -1 until the save.
void TAdaugaElev::PregatesteAdaugare() { Configureaza(-1, -1, QStringLiteral("ELEVI")); }

void TAdaugaElev::PregatesteModificare(int idElev)
{
    IdElev = idElev;
    setWindowTitle(QStringLiteral("Modifica elev"));
    Configureaza(idElev, -1, QStringLiteral("ELEVI"));
}

void TAdaugaElev::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The timer starts only on the first show, so showing the dialog again does not rerun
    // DupaAfisare.
    if (!m_aratat)
        Timer1->start();
    m_aratat = true;
    // The name is taken once, from the values as loaded, so typing afterwards does not change whom
    // the note names; a new student has no name here.
    if (!m_urma) {
        // The student as loaded: what the list names it by.
        QStringList cine;
        if (IdElev != -1)
            for (TEditorGeneric *ed : EditoareIdentitate())
                if (!ed->ValoareAfisata().trimmed().isEmpty())
                    cine << ed->ValoareAfisata().trimmed();
        m_cine = cine.join(QStringLiteral(", "));
        m_urma = std::make_unique<TUrmaLucru>(TextUrma(false));
    }
}

void TAdaugaElev::done(int rezultat)
{
    TDialogInregistrare::done(rezultat);
    // Closed by "Ok" or "Renunt" the edit is over; closed by a stop request the note stays.
    m_urma.reset();
}

QString TAdaugaElev::TextUrma(bool laSalvare) const
{
    // With identity values "Pop Ion" and "123" this gives "\"Pop Ion, 123\""; with none, "fara
    // nume".
    const QString elev = m_cine.isEmpty() ? QStringLiteral("fara nume") : QLatin1Char('"') + m_cine + QLatin1Char('"');
    if (IdElev == -1)
        return laSalvare ? QStringLiteral("Un elev nou era in curs de salvare; el a fost salvat intreg sau deloc. "
                                          "Cautati-l in lista elevilor si, daca lipseste, adaugati-l din nou.")
                         : QStringLiteral("Fereastra \"Adauga elev\" era deschisa: elevul nou nu a fost salvat, iar ce "
                                          "ati scris in ea s-a pierdut.");
    return laSalvare ? QStringLiteral("Elevul %1 era in curs de salvare; valorile scrise au fost salvate toate sau "
                                      "deloc. Deschideti-l si verificati-le.").arg(elev)
                     : QStringLiteral("Fereastra elevului %1 era deschisa: ce ati scris in ea s-a pierdut; elevul a "
                                      "ramas cu valorile salvate inainte.").arg(elev);
}

void TAdaugaElev::Timer1Timer()
{
    Timer1->stop();
    for (TEditorGeneric *ed : Editor->Editoare)
        ed->DupaAfisare();
}

void TAdaugaElev::RzCheckBox1Click()
{
    for (TEditorGeneric *ed : Editor->Editoare)
        ed->SetGhiceste(RzCheckBox1->isChecked());
}

QList<TEditorGeneric *> TAdaugaElev::EditoareIdentitate() const
{
    const TClasaProfil *profil = ProfilInregistrat();
    if (!profil)
        return {};
    // The list shows a student through an expression of {FORMULAR.PAGINA.CAMP} codes.
    QStringList coduri;
    // For "{F.P.NUME} {F.P.CNP}" the codes are "F.P.NUME" and "F.P.CNP"; the expression is static,
    // so it is compiled only once.
    static const QRegularExpression cod(QStringLiteral("\\{([^}]*)\\}"));
    for (const QRegularExpressionMatch &m : cod.globalMatch(profil->ListaCampuriElev()))
        coduri << m.captured(1);
    QList<TEditorGeneric *> rez;
    for (TEditorGeneric *e : Editor->Editoare)
        if (coduri.contains(e->CodFormular() + QLatin1Char('.') + e->CodPagina() + QLatin1Char('.') + e->CodCamp()))
            rez << e;
    return rez;
}

bool TAdaugaElev::AreIdentitate()
{
    const QList<TEditorGeneric *> editoare = EditoareIdentitate();
    QStringList campuri;
    for (TEditorGeneric *e : editoare) {
        // One field with text to save is enough; the field labels are collected only while all the
        // fields before it are empty.
        if (!TEditorGeneric::TextDeSalvat(e->ValoareAfisata(), e->ValoareAfisata().size()).isEmpty())
            return true;
        campuri << QLatin1Char('"') + e->RzLabel1->text().trimmed() + QLatin1Char('"');
    }
    // Without a profile or identity codes there is nothing to require, so the save goes on.
    if (editoare.isEmpty())
        return true;
    UI::Avertizare(QStringLiteral("Elevul nu poate fi salvat fara nume si fara cod numeric personal: in lista nu ar "
                                  "putea fi deosebit de ceilalti.\nVa rog completati cel putin unul din campurile %1.")
                       .arg(campuri.join(QStringLiteral(", "))));
    Editor->Focuseaza(editoare.first());
    return false;
}

void TAdaugaElev::RzBitBtn1Click()
{
    if (!AreIdentitate())
        return;
    // While the transaction runs, the note tells the user to check the saved values; if the save
    // does not happen, the editing text is restored.
    if (m_urma)
        m_urma->Scrie(TextUrma(true));
    const int id = ValideazaSiSalveaza(IdElev, QStringLiteral("ELEVI"));
    if (id == -1) {
        if (m_urma)
            m_urma->Scrie(TextUrma(false));
        return;
    }
    // A new student keeps the id it got, so the caller can read it after done.
    IdElev = id;
    done(UI::RezultatOk);
}
