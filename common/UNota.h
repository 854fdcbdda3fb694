#pragma once
#include <QString>
#include <QStringList>

// What a grade is, for every part that reads one: the editors, the import, the fill and the check
// of a page. A grade is stored as its text with a comma (9,50).

// What a stored grade text holds. A number is one or two digits, optionally a "," or "." and at
// most two more digits; blanks may stand at both ends and next to the separator. Anything else
// (letters, signs, a second separator, more digits) is a text, not a grade.
struct TNotaCitita
{
    enum TFel { Gol, Numar, Text };
    TFel Fel = Gol;
    qint64 ZeciMii = 0;     // ten-thousandths, for a number
};
TNotaCitita CitesteNota(const QString &text);
// The number a grade text holds, in ten-thousandths ("9,5" is 95000); 0 for anything else.
qint64 TextInNota(const QString &text);
// A number from 5 to 10: exactly the texts whose TextInNota lies in 50000..100000.
bool EsteNotaValida(const QString &text);

// The word grades a certificate may print.
const QStringList &Calificative();
// One of them, whatever the case and the blanks around and between its words.
bool EsteCalificativCunoscut(const QString &text);
