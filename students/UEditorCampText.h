#pragma once
#include "UEditorGeneric.h"

class QComboBox;
class QCompleter;

// Free text with the values already typed for the field (for any record) as suggestions,
// typing completion and the "@" shorthand for Romanian letters.
// Completion only proposes: the matches are listed under the field and one becomes the text
// only when it is chosen (clicked, or highlighted with the arrows and taken with Enter);
// Tab, Shift+Tab, Escape or a click elsewhere keep exactly what was typed.
class TEditorCampText : public TEditorGeneric
{
    Q_OBJECT
public:
    explicit TEditorCampText(QWidget *Owner = nullptr);

    void IncarcaCamp(const QString &CodFormular, const QString &CodPagina, const QString &CodCamp,
                     const QString &AsociatCu, int IdElev, int IdInregistrare) override;
    bool PotSalva() override;
    void SalveazaCamp(int IdElev, int IdInregistrare, const QString &AsociatCu) override;
    void DupaAfisare() override;
    void SetGhiceste(bool Activ) override;
    void Goleste() override;

    // Fields that hold a number, a date or a code (register numbers, days, months, years):
    // another record's value is never a sensible guess for them, so they offer no completion.
    static bool CampFaraCompletare(const QString &CodCamp);

    static const int LungimeMaxima = 256;
    QComboBox *RzComboBox1 = nullptr;

protected:
    bool eventFilter(QObject *Obiect, QEvent *Eveniment) override;
    QString ValoareAfisata() const override;

private:
    bool SugestiiDeschise() const;

    QCompleter *m_completare = nullptr;
    bool m_ghiceste = true;
    // What the user typed or chose; a suggestion only highlighted in the list is not.
    QString m_tastat;
};
