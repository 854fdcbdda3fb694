#pragma once
#include "UEditorCampEdit.h"
#include "UNota.h"

#include <QStringList>

// A word grade, stored as typed; one the certificates do not know needs a confirmation.
class TEditorCampCalificativ : public TEditorCampEdit
{
    Q_OBJECT
public:
    explicit TEditorCampCalificativ(QWidget *Owner = nullptr) : TEditorCampEdit(Owner) {}
    bool PotSalva() override;
    bool PoateIntreba() const override { return true; }

    // The question before keeping a text that no certificate will print.
    static bool ConfirmaNecunoscut(const QString &Text, bool siNota);
};
