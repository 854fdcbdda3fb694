#pragma once
#include "UEditorGeneric.h"

class TKelNumEdit;

// A grade between 5 and 10 with at most two decimals, stored as its text with a comma (9,50).
class TEditorCampNota : public TEditorGeneric
{
    Q_OBJECT
public:
    explicit TEditorCampNota(QWidget *Owner = nullptr);

    void IncarcaCamp(const QString &CodFormular, const QString &CodPagina, const QString &CodCamp,
                     const QString &AsociatCu, int IdElev, int IdInregistrare) override;
    bool PotSalva() override;
    void SalveazaCamp(int IdElev, int IdInregistrare, const QString &AsociatCu) override;
    void Goleste() override;

    // What a stored grade text holds. A number is one or two digits, optionally a "," or "."
    // and at most two more digits; blanks may stand at both ends and next to the separator.
    // Anything else (letters, signs, a second separator, more digits) is a text, not a grade.
    struct TNotaCitita
    {
        enum TFel { Gol, Numar, Text };
        TFel Fel = Gol;
        qint64 ZeciMii = 0;     // ten-thousandths, for a number
    };
    static TNotaCitita CitesteNota(const QString &Text);
    // The number a grade text holds, in ten-thousandths ("9,5" is 95000); 0 for anything else.
    static qint64 TextInNota(const QString &Text);
    // A number from 5 to 10: exactly the texts whose TextInNota lies in 50000..100000.
    static bool EsteNotaValida(const QString &Text);

    static const int LungimeMaxima = 64;
    TKelNumEdit *KelNumEdit1 = nullptr;

protected:
    QString ValoareAfisata() const override;
};
