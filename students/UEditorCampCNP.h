#pragma once
#include "UEditorCampEdit.h"

// A personal numeric code; a code that fails the check, or that another student already
// has, is kept only when the user confirms.
class TEditorCampCNP : public TEditorCampEdit
{
    Q_OBJECT
public:
    explicit TEditorCampCNP(QWidget *Owner = nullptr);
    // A code has 13 digits; a longer one stored earlier still shows whole, to be corrected.
    static const int LungimeCnp = 13;
    void IncarcaCamp(const QString &CodFormular, const QString &CodPagina, const QString &CodCamp,
                     const QString &AsociatCu, int IdElev, int IdInregistrare) override;
    bool PotSalva() override;
    bool PoateIntreba() const override { return true; }

private:
    // The student whose code this is (-1 for a new one); the check for a repeated code
    // only applies to a student's own field.
    int m_elev = -1;
    bool m_alElevului = false;
};
