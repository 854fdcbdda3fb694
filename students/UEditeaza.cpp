/*
 * Adds or edits one record of the table in Tabel: set Tabel, call PregatesteAdaugare or
 * PregatesteModificare to build the editor, and then "Ok" saves through the base dialog and closes
 * it.
 */
#include "UEditeaza.h"
#include "UCentreazaForm.h"
#include "UEditorGenericComplex.h"
#include "UPrompter.h"

TEditeaza::TEditeaza(QWidget *owner) : TDialogInregistrare(owner, 79, QMargins(2, 8, 2, 4))
{
    setObjectName(QStringLiteral("Editeaza"));
    setWindowTitle(QStringLiteral("Editeaza"));
    resize(640, 480);
    CentreazaForm(this);
}

void TEditeaza::PregatesteAdaugare() { Configureaza(-1, -1, Tabel); }

void TEditeaza::PregatesteModificare(int id)
{
    IdInregistrare = id;
    Configureaza(-1, id, Tabel);
}

void TEditeaza::RzBitBtn1Click()
{
    const int id = ValideazaSiSalveaza(IdInregistrare, Tabel);
    if (id == -1)
        return;
    // The id the record was written under replaces -1 for a new record.
    IdInregistrare = id;
    done(UI::RezultatOk);
}
