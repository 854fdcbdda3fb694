#pragma once
#include "UEditorCampEdit.h"

// A grade or a word grade in one text; a text that is neither needs a confirmation.
class TEditorGenericNotaSauCalificativ : public TEditorCampEdit
{
    Q_OBJECT
public:
    explicit TEditorGenericNotaSauCalificativ(QWidget *Owner = nullptr);
    bool PotSalva() override;
    bool PoateIntreba() const override { return true; }
};
