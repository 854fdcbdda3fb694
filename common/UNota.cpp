/*
 * Reads a grade text into a kind (empty, number or text) and a value in ten-thousandths, and
 * answers the checks built on that reading. CitesteNota walks the trimmed text once with an index
 * that Cifre and SaraBlancuri move forward. TextInNota and EsteNotaValida only look at its result,
 * and word grades are matched loosely against a fixed list.
 */
#include "UNota.h"

namespace {
bool EsteCifra(QChar C) { return C >= QLatin1Char('0') && C <= QLatin1Char('9'); }
bool EsteSeparator(QChar C) { return C == QLatin1Char(',') || C == QLatin1Char('.'); }

// The digits from i on, at most `maxim` of them; false when there are more.
bool Cifre(const QString &t, qsizetype &i, int maxim, QString &cifre)
{
    // Reads every digit, even past the limit, so "123" fails as a whole instead of stopping inside
    // the number; only ASCII 0-9 count.
    while (i < t.size() && EsteCifra(t[i]))
        cifre += t[i++];
    return cifre.size() <= maxim;
}
void SaraBlancuri(const QString &t, qsizetype &i)
{
    while (i < t.size() && t[i].isSpace())
        ++i;
}
} // namespace

TNotaCitita CitesteNota(const QString &Text)
{
    const QString t = Text.trimmed();
    if (t.isEmpty())
        return {};
    const TNotaCitita text{TNotaCitita::Text, 0};
    QString intregi, zecimale;
    qsizetype i = 0;
    if (!Cifre(t, i, 2, intregi) || intregi.isEmpty())
        return text;
    SaraBlancuri(t, i);
    if (i < t.size() && EsteSeparator(t[i])) {
        ++i;
        SaraBlancuri(t, i);
        if (!Cifre(t, i, 2, zecimale))
            return text;
    }
    // Anything left after the decimals, such as a second separator, makes a text. Example: " 9 , 5
    // " gives "9" and "5", padded to "50": 9*10000 + 50*100 = 95000; "9," pads an empty part to
    // "00" and gives 90000.
    if (i != t.size())
        return text;
    // At most four digits: no overflow whatever the text.
    return {TNotaCitita::Numar, intregi.toLongLong() * 10000 + zecimale.leftJustified(2, QLatin1Char('0')).toLongLong() * 100};
}

qint64 TextInNota(const QString &Text)
{
    const TNotaCitita n = CitesteNota(Text);
    return n.Fel == TNotaCitita::Numar ? n.ZeciMii : 0;
}

bool EsteNotaValida(const QString &Text)
{
    const TNotaCitita n = CitesteNota(Text);
    // Both ends are included: "10" (100000) and "5,00" pass, while "10,01" (100100) and "4,99" do
    // not.
    return n.Fel == TNotaCitita::Numar && n.ZeciMii >= 50000 && n.ZeciMii <= 100000;
}

const QStringList &Calificative()
{
    static const QStringList lista{QStringLiteral("Foarte bine"), QStringLiteral("Bine"),
                                   QStringLiteral("Suficient"),   QStringLiteral("Insuficient"),
                                   QStringLiteral("Admis"),       QStringLiteral("Respins"),
                                   QStringLiteral("Promovat"),    QStringLiteral("Nepromovat")};
    return lista;
}

bool EsteCalificativCunoscut(const QString &Text)
{
    // simplified() trims and turns each inner run of blanks into one, so "foarte   bine" matches
    // "Foarte bine".
    const QString t = Text.simplified();
    for (const QString &c : Calificative())
        if (t.compare(c, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

