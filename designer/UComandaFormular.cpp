/*
 * Undo and redo each hand a whole stored designer state to the apply callback; nothing is computed
 * from differences between states.
 */
#include "UComandaFormular.h"

TComandaFormular::TComandaFormular(TAplica aplica, TStareDesigner inainte, TStareDesigner dupa, const QString &text)
    : QUndoCommand(text), m_aplica(std::move(aplica)), m_inainte(std::move(inainte)), m_dupa(std::move(dupa))
{
}

void TComandaFormular::undo() { m_aplica(m_inainte); }
void TComandaFormular::redo() { m_aplica(m_dupa); }
