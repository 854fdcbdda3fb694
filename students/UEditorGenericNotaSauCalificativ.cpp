/*
 * Lets one edit field take a numeric grade or a word grade. The checks run in order and stop at
 * the first that passes, so TEditorCampCalificativ::ConfirmaNecunoscut runs only for non-blank
 * text that is neither a valid grade nor a known word grade.
 */
#include "UEditorGenericNotaSauCalificativ.h"
#include "UNota.h"
#include "UEditorCampCalificativ.h"
#include "UEditorCampNota.h"

#include <QLineEdit>

TEditorGenericNotaSauCalificativ::TEditorGenericNotaSauCalificativ(QWidget *Owner) : TEditorCampEdit(Owner) {}

bool TEditorGenericNotaSauCalificativ::PotSalva()
{
    const QString t = RzEdit1->text();
    return t.trimmed().isEmpty() || EsteNotaValida(t) || EsteCalificativCunoscut(t)
           || TEditorCampCalificativ::ConfirmaNecunoscut(t, true);
}
