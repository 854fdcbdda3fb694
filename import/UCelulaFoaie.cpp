/*
 * Builds typed cell values and turns them into the text the import uses. The builders turn
 * impossible input, a non-finite number or an invalid date, into an error cell. Numbers are
 * written with a comma, either to a fixed count of decimals or to 15 significant digits; dates
 * come from serial numbers or ISO text. The decimals to show come from a number format code
 * through ZecimaleFormat or from the displayed text through ZecimaleAfisate.
 */
#include "UCelulaFoaie.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

TCelula TCelula::DinText(QString text)
{
    TCelula c;
    c.Tip = tcText;
    c.Text = std::move(text);
    return c;
}

TCelula TCelula::DinNumar(double numar, int zecimale)
{
    // A non-finite number cannot come from a sound file: show it as a cell error.
    if (!std::isfinite(numar))
        return DeEroare();
    TCelula c;
    c.Tip = tcNumar;
    c.Numar = numar;
    // Decimals are held in -1..15: -1 stays the general format, and 20 is stored as 15.
    c.Zecimale = std::clamp(zecimale, -1, 15);
    return c;
}

TCelula TCelula::DinData(QDateTime data)
{
    if (!data.isValid())
        return DeEroare();
    TCelula c;
    c.Tip = tcData;
    c.Data = std::move(data);
    return c;
}

TCelula TCelula::DinBoolean(bool valoare)
{
    TCelula c;
    c.Tip = tcBoolean;
    c.Numar = valoare ? 1 : 0;
    return c;
}

TCelula TCelula::DeEroare()
{
    TCelula c;
    c.Tip = tcEroare;
    return c;
}

QString NumarInText(double numar, int zecimale)
{
    // Without set decimals, or from 1e15 up, the number takes the 15-digit general form below.
    if (zecimale >= 0 && std::abs(numar) < 1e15) {
        // Halves away from zero on the decimal value, as a spreadsheet shows it (8,335 -> 8,34).
        const double p = std::pow(10.0, zecimale);
        // The factor of a few epsilons lifts a product held just under a half, such as
        // 833.4999..., over it before std::round.
        double rotunjit = std::round(numar * p * (1 + 4 * std::numeric_limits<double>::epsilon())) / p;
        if (rotunjit == 0)
            rotunjit = 0; // no "-0,00"
        QString t = QString::number(rotunjit, 'f', zecimale);
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        return t;
    }
    if (numar == 0)
        return QStringLiteral("0"); // also -0
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as "0,3".
    QString t = QString::number(numar, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    const qsizetype e = t.indexOf(QLatin1Char('e'));
    if (e < 0)
        return t;
    // Exponent written as the program's conversion does: "1,5E-7", "1E20".
    QString mantisa = t.left(e);
    // toInt drops the plus sign and leading zeros, so "1,5e-07" becomes "1,5E-7" and "1e+20"
    // becomes "1E20".
    int exponent = t.mid(e + 1).toInt();
    return mantisa + QLatin1Char('E') + QString::number(exponent);
}

QDateTime DataDinSerial(double serial, bool sistem1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466) // up to 31/12/9999
        return {};
    // Rounding to the millisecond first keeps 45000.5 at exactly 12:00:00 and lets a fraction
    // close to 1 roll into the next day.
    const qint64 ms = std::llround(serial * 86400000.0);
    qint64 zile = ms / 86400000;
    const qint64 msZi = ms % 86400000;
    QDate baza;
    if (sistem1904) {
        baza = QDate(1904, 1, 1);
    } else if (zile < 60) {
        // Serial 1 is 1 January 1900; 60 is the fictitious 29 February, read as the 28th.
        baza = QDate(1899, 12, 31);
        if (zile == 0)
            zile = -1; // serial 0 is the automation's day zero, 30/12/1899
    } else if (zile == 60) {
        baza = QDate(1900, 2, 28);
        zile = 0;
    } else {
        // Counting from 30/12/1899 skips the fictitious day: serial 61 is 1 March 1900.
        baza = QDate(1899, 12, 30);
    }
    return QDateTime(baza.addDays(zile), QTime::fromMSecsSinceStartOfDay(int(msZi)));
}

QDateTime DataIso(QStringView text)
{
    const QString t = text.trimmed().toString();
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid())
        d = QDateTime(QDate::fromString(t.left(10), Qt::ISODate), QTime(0, 0));
    // Rebuilding from the date and time alone drops any zone, so "…T13:30:00.000Z" stays 13:30.
    return d.isValid() ? QDateTime(d.date(), d.time()) : QDateTime();
}

namespace {

// Day zero of the automation's dates: a value on it is a time of day only.
const QDate ZiuaZero(1899, 12, 30);

QString DataInText(const QDateTime &d)
{
    const QTime ora = d.time();
    const QString textOra = ora.toString(QStringLiteral("hh:mm:ss"));
    // A value on day zero shows only its time, and a time under one second shows only the date.
    if (d.date() == ZiuaZero)
        return textOra;
    const QString textData = d.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (ora.msecsSinceStartOfDay() < 1000)
        return textData;
    return textData + QLatin1Char(' ') + textOra;
}

} // namespace

QString TextCelula(const TCelula &celula)
{
    switch (celula.Tip) {
    case TCelula::tcGol:
        return {};
    case TCelula::tcEroare:
        return QStringLiteral("#Eroare");
    case TCelula::tcText:
        return celula.Text;
    case TCelula::tcNumar:
        return NumarInText(celula.Numar, celula.Zecimale);
    case TCelula::tcData:
        return DataInText(celula.Data);
    case TCelula::tcBoolean:
        return celula.Numar != 0 ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

int ZecimaleFormat(const QString &cod)
{
    if (cod.isEmpty() || cod.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return -1;
    // Only the first section (positive numbers) decides; quoted text, escapes and [..] are passed over.
    int zecimale = -1;
    bool cifre = false, dupaPunct = false;
    // Example: "#,##0.00" gives 2, the point setting 0 and each later placeholder adding one. A
    // quote skips to its closing quote, and a backslash, underscore or star skips the next
    // character.
    for (qsizetype i = 0; i < cod.size(); ++i) {
        const QChar c = cod.at(i);
        if (c == u'"') {
            const qsizetype sf = cod.indexOf(u'"', i + 1);
            if (sf < 0)
                break;
            i = sf;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype sf = cod.indexOf(u']', i);
            if (sf < 0)
                break;
            i = sf;
        } else if (c == u';') {
            break;
        } else if (c == u'%' || c == u'@' || c == u'E' || c == u'e' || QStringLiteral("dmyhsDMYHS/").contains(c)) {
            return -1;
        } else if (c == u'.') {
            dupaPunct = true;
            zecimale = 0;
        } else if (c == u'0' || c == u'#' || c == u'?') {
            cifre = true;
            if (dupaPunct)
                ++zecimale;
        }
    }
    if (!cifre)
        return -1;
    // A digit format without a point, like "#,##0", gives 0.
    return zecimale < 0 ? 0 : zecimale;
}

int ZecimaleAfisate(const QString &afisat, double valoare)
{
    static const QRegularExpression numar(QStringLiteral("^[-+]?[0-9 .,\\x{00A0}]*[0-9]$"));
    QString t = afisat.trimmed();
    // Only signed runs of digits, spaces, no-break spaces, points and commas ending in a digit
    // pass; "12%" or "8,33 lei" give -1.
    if (!numar.match(t).hasMatch())
        return -1;
    t.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
    // The last point or comma is taken as decimal: "1.234,5" reads as 1234.5 with 1 decimal, and
    // "1,234" as 1.234, which the check below rejects for the value 1234.
    const qsizetype sep = std::max(t.lastIndexOf(u','), t.lastIndexOf(u'.'));
    const int zecimale = sep < 0 ? 0 : int(t.size() - sep - 1);
    // Grouping separators: only the decimal one, the last, stays.
    QString simplu = t;
    if (sep >= 0) {
        simplu = t.left(sep);
        simplu.remove(u',').remove(u'.');
        simplu += QLatin1Char('.') + t.mid(sep + 1);
    }
    bool ok = false;
    const double v = simplu.toDouble(&ok);
    // The text must lie within half its last digit of the value, plus a small relative slack:
    // "8,33" for 8.3333 is 0.0033 off, under 0.005, so 2 is returned.
    if (!ok || zecimale > 15 || std::abs(v - valoare) > 0.5 * std::pow(10.0, -zecimale) + 1e-9 * std::abs(valoare))
        return -1;
    return zecimale;
}
