/*
 * Edits a field with a one-line edit. It shows the field's stored text and remembers what it
 * showed, so an unchanged field is not written. A changed field is saved trimmed and cut to 64
 * characters.
 */
#include "UEditorCampEdit.h"
#include "ULipireUnRand.h"

#include <QLineEdit>

TEditorCampEdit::TEditorCampEdit(QWidget *Owner) : TEditorGeneric(Owner)
{
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    LipirePeUnRand(RzEdit1);
    PuneControl(RzEdit1);
}

void TEditorCampEdit::IncarcaCamp(const QString &CodFormular, const QString &CodPagina, const QString &CodCamp,
                                  const QString &AsociatCu, int IdElev, int IdInregistrare)
{
    TEditorGeneric::IncarcaCamp(CodFormular, CodPagina, CodCamp, AsociatCu, IdElev, IdInregistrare);
    const QString v = CitesteTextul(AsociatCu, IdElev, IdInregistrare);
    // A field with no row (a null text) leaves the edit as it was.
    if (!v.isNull())
        TextIncarcat(RzEdit1, v);
    // Taken after the text is shown, because SalveazaTextul compares against this snapshot.
    MemoreazaIncarcarea();
}

QString TEditorCampEdit::ValoareAfisata() const { return RzEdit1->text(); }

void TEditorCampEdit::SalveazaCamp(int IdElev, int IdInregistrare, const QString &AsociatCu)
{
    SalveazaTextul(IdElev, IdInregistrare, AsociatCu, RzEdit1->text(), LungimeMaxima);
}

void TEditorCampEdit::Goleste() { RzEdit1->clear(); }
