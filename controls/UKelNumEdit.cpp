/*
 * Converts between comma-decimal number text and fixed-point qint64 values. CanAcceptText filters
 * every candidate text and turns '.' into ',', so the getters split on a single separator, scale
 * the digits and parse them through Numar, which raises EEroare when they do not fit. The setters
 * format a value and pass it to SetText. PaintText draws thousands ticks and a comma mark over the
 * base text.
 */
#include "UKelNumEdit.h"

#include "UEroare.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtNumeric>

namespace {
[[noreturn]] void PreaMare(const QString &Text)
{
    throw EEroare(QStringLiteral("Numarul \"%1\" este prea mare!").arg(Text));
}

qint64 Numar(const QString &Cifre, const QString &Text)
{
    bool ok = false;
    const qint64 v = Cifre.toLongLong(&ok);
    if (!ok)
        PreaMare(Text);
    return v;
}

// Unsigned magnitude, so that the most negative value is written correctly too.
quint64 Modul(qint64 V) { return V < 0 ? 0 - quint64(V) : quint64(V); }

qsizetype Separator(const QString &T)
{
    const qsizetype v = T.indexOf(QLatin1Char(',')), p = T.indexOf(QLatin1Char('.'));
    return v < 0 ? p : (p < 0 ? v : qMin(v, p));
}
} // namespace

TKelNumEdit::TKelNumEdit(QWidget *Parent) : TKelTextEdit(Parent)
{
    SetRightAlignNonEdit(true);
}

void TKelNumEdit::SetNoDots(bool Value)
{
    m_noDots = Value;
    update();
}

// Text is the whole candidate text. A minus may only be the first character, at most one separator
// is allowed, and every other character must be a digit. With NrCifreDupaVirgula 2, "-12,345" is
// refused because the separator is at 3 and 7 - 3 - 1 = 3 decimals.
bool TKelNumEdit::CanAcceptText(QString &Text)
{
    int minus = 0, separatori = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c == QLatin1Char('-')) {
            if (i > 0 || ++minus > 1)
                return false;
        } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (++separatori > 1)
                return false;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    const qsizetype sep = Separator(Text);
    if (sep >= 0 && Text.size() - sep - 1 > m_nrCifreDupaVirgula)
        return false;
    if (Text.size() - separatori >= 18)
        return false;
    // After this the stored text only has ',' as separator, which AsCurrency and PaintText rely
    // on.
    Text.replace(QLatin1Char('.'), QLatin1Char(','));
    return TKelTextEdit::CanAcceptText(Text);
}

// Only blanks and line breaks at the ends are cut, so "  12,5\r\n" gives "12,5". A tab anywhere,
// as in "12\t5", still reaches CanAcceptText, which refuses it.
QString TKelNumEdit::TextDeLipit(const QString &Clipboard) const
{
    auto margine = [](QChar c) { return c != QLatin1Char('\t') && c.isSpace(); };
    qsizetype i = 0, j = Clipboard.size();
    while (i < j && margine(Clipboard[i]))
        ++i;
    while (j > i && margine(Clipboard[j - 1]))
        --j;
    return Clipboard.mid(i, j - i);
}

qint64 TKelNumEdit::AsCurrency() const
{
    QString t = Text();
    // The filter keeps a minus only at index 0, so removing the first character drops it. Decimals
    // are padded or cut to four, so "-12,5" gives 12 × 10000 + 5000, returned as -125000.
    const bool negativ = t.contains(QLatin1Char('-'));
    if (negativ)
        t.remove(0, 1);
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    QString intreg = virgula < 0 ? t : t.left(virgula);
    QString zecimale = virgula < 0 ? QString() : t.mid(virgula + 1).remove(QLatin1Char(','));
    if (intreg.isEmpty())
        intreg = QStringLiteral("0");
    zecimale = zecimale.leftJustified(4, QLatin1Char('0'), true);
    qint64 v;
    // The scaling and the sum are both checked, so a huge integer part raises EEroare instead of
    // wrapping.
    if (qMulOverflow(Numar(intreg, Text()), qint64(10000), &v) || qAddOverflow(v, Numar(zecimale, Text()), &v))
        PreaMare(Text());
    return negativ ? -v : v;
}

// Decimals are cut to two, not rounded: 125678 gives "12,56".
void TKelNumEdit::SetAsCurrency(qint64 Value)
{
    const quint64 a = Modul(Value);
    SetText((Value < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 10000) + QLatin1Char(',')
            + QString::number(a % 10000).rightJustified(4, QLatin1Char('0')).left(2));
}

// Integer and decimal digits are joined and parsed as one number, so the sign covers the decimals
// too. With two decimals, "-3,5" reads -350, and "1,239" reads 123.
qint64 TKelNumEdit::CuZecimale(int Zecimale) const
{
    const QString &t = Text();
    const qsizetype sep = Separator(t);
    const QString intreg = sep < 0 ? t : t.left(sep);
    QString zecimale = sep < 0 ? QString() : t.mid(sep + 1);
    zecimale.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
    return Numar(intreg + zecimale.leftJustified(Zecimale, QLatin1Char('0'), true), t);
}

// A zero fraction writes no comma: with two decimals, 1200 gives "12" and 1250 gives "12,50".
void TKelNumEdit::SeteazaCuZecimale(qint64 Value, int Zecimale)
{
    const quint64 unitate = Zecimale == 2 ? 100 : 10000;
    const quint64 a = Modul(Value), i = a / unitate, f = a % unitate;
    QString t = QString::number(i);
    if (f != 0)
        t += QLatin1Char(',') + QString::number(f).rightJustified(Zecimale, QLatin1Char('0'));
    SetText(Value < 0 ? QLatin1Char('-') + t : t);
}

qint64 TKelNumEdit::CuDouaZecimale() const { return CuZecimale(2); }
void TKelNumEdit::SetCuDouaZecimale(qint64 Value) { SeteazaCuZecimale(Value, 2); }
qint64 TKelNumEdit::CuPatruZecimale() const { return CuZecimale(4); }
void TKelNumEdit::SetCuPatruZecimale(qint64 Value) { SeteazaCuZecimale(Value, 4); }

qint64 TKelNumEdit::CuDoiPatruZecimale() const
{
    qint64 v;
    if (qMulOverflow(CuDouaZecimale(), qint64(100), &v))
        PreaMare(Text());
    return v;
}

// Division truncates toward zero, so 123456 sets "12,34".
void TKelNumEdit::SetCuDoiPatruZecimale(qint64 Value) { SetCuDouaZecimale(Value / 100); }

// Unlike the other getters this never raises. An integer part that does not parse, such as "" or
// "-", or one that is too large, reads as 0.
qint64 TKelNumEdit::FaraZecimale() const
{
    const qsizetype sep = Separator(Text());
    bool ok = false;
    const qint64 v = (sep < 0 ? Text() : Text().left(sep)).toLongLong(&ok);
    return ok ? v : 0;
}

void TKelNumEdit::SetFaraZecimale(qint64 Value) { SetText(QString::number(Value)); }

void TKelNumEdit::PrepareFont(QPainter &Canvas, int, bool Normal)
{
    if (Normal && Text().contains(QLatin1Char('-')))
        Canvas.setPen(QColor(Qt::red));
}

void TKelNumEdit::PaintText(QPainter &Canvas, int State)
{
    TKelTextEdit::PaintText(Canvas, State);
    if (m_noDots || Text().isEmpty())
        return;
    ApplyStateFont(Canvas, State);
    const QFontMetrics fm(Canvas.font());
    const int x0 = TextLeft(State), sus = TextTop(State);
    const qsizetype virgula = Text().indexOf(QLatin1Char(','));
    const QString intreg = virgula < 0 ? Text() : Text().left(virgula);
    Canvas.setPen(QColor(Qt::blue));
    // A tick goes where the digits to its right are a multiple of three, so "1234567" gets one
    // after "1" and one after "1234". A boundary right after a leading minus, as in "-123", is
    // skipped.
    for (qsizetype j = 1; j < intreg.size(); ++j) {
        if ((intreg.size() - j) % 3 != 0 || intreg.left(j) == QLatin1String("-"))
            continue;
        const int x = x0 + fm.horizontalAdvance(intreg.left(j)) - 1, y = sus + fm.height() - 1;
        const QPoint bifa[] = {{x - 1, y}, {x, y}, {x, y - 2}, {x - 1, y}};
        Canvas.drawPolyline(bifa, 4);
    }
    if (virgula >= 0) {
        // The red mark sits just after the comma, from mid-height down to four pixels above the
        // bottom.
        const int x = x0 + fm.horizontalAdvance(intreg + QLatin1Char(',')) - 2;
        Canvas.setPen(QColor(Qt::red));
        Canvas.drawLine(x, height() / 2, x, height() - 4);
    }
}
