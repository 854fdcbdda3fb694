/*
 * Shared text and colour helpers. They print fixed-point numbers and dates in Romanian form,
 * change Romanian case, fold diacritics for search, flatten pasted text to one line, collate
 * Romanian text, tidy paths and shade colours through HSV. The character-mapping helpers all go
 * through Inlocuieste, which swaps characters between two strings of equal length by index. Lookup
 * strings and the collator are function statics built on first use; the temp folder is read once
 * while the program loads.
 */
#include "URutineComune.h"

#include <QRegularExpression>

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <QStringList>
#include <cmath>

QString FormatNumber(int Decimals, qint64 Value)
{
    // Unsigned magnitude: the most negative value has no positive counterpart.
    const quint64 abs = Value < 0 ? 0 - quint64(Value) : quint64(Value);
    // Example: -1234567890 gives the integer part 123456, printed "123.456", and the remainder
    // 7890; with Decimals 2 the result is "-123.456,78". More than four decimals still print only
    // four.
    const QString digits = QString::number(abs / 10000);
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        text += digits[i];
        const qsizetype right = digits.size() - 1 - i;
        // A dot goes after a digit that has a multiple of three digits to its right: none in
        // "999", one in "1.000".
        if (right > 0 && right % 3 == 0)
            text += QLatin1Char('.');
    }
    if (Decimals > 0)
        text += QLatin1Char(',') + QString::number(abs % 10000).rightJustified(4, QLatin1Char('0')).left(Decimals);
    return Value < 0 ? QLatin1Char('-') + text : text;
}

QString DateLong(const QDate &Date)
{
    static const char *const luni[] = {"ianuarie", "februarie", "martie", "aprilie", "mai", "iunie",
                                       "iulie", "august", "septembrie", "octombrie", "noiembrie", "decembrie"};
    if (!Date.isValid())
        return {};
    return QStringLiteral("%1 %2 %3").arg(Date.day()).arg(QLatin1String(luni[Date.month() - 1])).arg(Date.year());
}

QString DateDayMonth(const QDate &Date)
{
    if (!Date.isValid())
        return {};
    return QStringLiteral("%1/%2").arg(Date.day(), 2, 10, QLatin1Char('0')).arg(Date.month(), 2, 10, QLatin1Char('0'));
}

QString DateShort(const QDate &Date)
{
    if (!Date.isValid())
        return {};
    return DateDayMonth(Date) + QLatin1Char('/')
        + PadRight(QString::number(Date.year()), 4, QLatin1Char('?')).mid(2, 2);
}

QString DecodeDiacritics(const QString &S)
{
    static const QString coduri = QStringLiteral("@ahistAHIST");
    static const QString litere = QStringLiteral("@ăâîşţĂÂÎŞŢ");
    QString rezultat;
    rezultat.reserve(S.size());
    bool escape = false;
    for (QChar c : S) {
        // '@' starts an escape; the next character picks a letter by its index in coduri (s gives
        // ş, T gives Ţ, @ gives @). An unknown code and a trailing '@' produce nothing.
        if (escape) {
            const qsizetype k = coduri.indexOf(c);
            if (k >= 0)
                rezultat += litere[k];
            escape = false;
        } else if (c == QLatin1Char('@')) {
            escape = true;
        } else {
            rezultat += c;
        }
    }
    return rezultat;
}

namespace {
// Maps the characters of S found in `din` to those in `in`, at the same index.
QString Inlocuieste(QString S, const QString &din, const QString &in)
{
    for (QChar &c : S) {
        const qsizetype k = din.indexOf(c);
        if (k >= 0)
            c = in[k];
    }
    return S;
}
// Both lists hold the cedilla and the comma-below ş and ţ at matching places, so each keeps its
// own form when its case changes.
const QString &Mari() { static const QString s = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZŞŢĂȘȚ"); return s; }
const QString &Mici() { static const QString s = QStringLiteral("abcdefghijklmnopqrstuvwxyzşţășț"); return s; }
} // namespace

QString LowerRomanian(const QString &S) { return Inlocuieste(S, Mari(), Mici()); }
QString UpperRomanian(const QString &S) { return Inlocuieste(S, Mici(), Mari()); }

QString FaraDiacritice(const QString &S)
{
    // Decomposed, a letter with marks is its base letter followed by the marks, which go.
    // A few letters carry a stroke that does not decompose.
    static const QString din = QStringLiteral("łŁøØđĐħĦıŀĿ");
    static const QString in = QStringLiteral("lLoOdDhHilL");
    // The stroke letters are mapped first. NFKD then splits the rest into a base letter and its
    // marks, and also unfolds compatibility forms such as the ligature "ﬁ" into "fi".
    const QString descompus = Inlocuieste(S, din, in).normalized(QString::NormalizationForm_KD);
    QString rez;
    rez.reserve(descompus.size());
    for (const QChar c : descompus) {
        const QChar::Category k = c.category();
        if (k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing)
            continue;
        if (c == QChar(0x00DF) || c == QChar(0x1E9E))
            rez += QStringLiteral("ss");
        else if (c == QChar(0x00E6) || c == QChar(0x00C6))
            rez += QStringLiteral("ae");
        else if (c == QChar(0x0153) || c == QChar(0x0152))
            rez += QStringLiteral("oe");
        else
            rez += c;
    }
    // Folding comes last, so it also lowers the letters produced above: "ẞ" becomes "ss" and
    // "Ștefania" becomes "stefania".
    return rez.toCaseFolded();
}

QString TextPeUnRand(const QString &S)
{
    static const QRegularExpression rupturi(
        QStringLiteral("[ \\x{00A0}]*[\t\n\r\v\f\\x{0085}\\x{2028}\\x{2029}]+[ \\x{00A0}\t\n\r\v\f\\x{0085}\\x{2028}\\x{2029}]*"));
    static const QRegularExpression margini(
        QStringLiteral("^[\t\n\r\v\f\\x{0085}\\x{2028}\\x{2029}]+|[\t\n\r\v\f\\x{0085}\\x{2028}\\x{2029}]+$"));
    QString t = S;
    // The ends go first, so a break there disappears instead of leaving a blank. Then each inner
    // run of breaks, together with the blanks and no-break spaces around it, becomes one blank: "a
    // \t\n b" gives "a b".
    t.remove(margini);
    t.replace(rupturi, QStringLiteral(" "));
    QString rez;
    rez.reserve(t.size());
    for (const QChar c : t)
        if (c.unicode() >= 32 && c.unicode() != 127 && c.category() != QChar::Other_Control)
            rez += c;
    return rez;
}

bool ContineFaraDiacritice(const QString &Text, const QString &Cautat)
{
    return FaraDiacritice(Text).contains(FaraDiacritice(Cautat));
}

int ComparaRomaneste(const QString &A, const QString &B)
{
    // ICU's Romanian rules; both spellings of ş and ţ are made the comma-below ones first.
    static const QCollator colator = [] {
        QCollator c(QLocale(QLocale::Romanian, QLocale::Romania));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    static const QString cedila = QStringLiteral("şţŞŢ");
    static const QString virgula = QStringLiteral("șțȘȚ");
    const int r = colator.compare(Inlocuieste(A, cedila, virgula), Inlocuieste(B, cedila, virgula));
    // The binary tie-break makes only identical texts equal, so "Ana" and "ana", or the ş and ș
    // spellings of a name, still get a fixed order.
    return r != 0 ? r : QString::compare(A, B);
}

QString DigitsOnly(const QString &S)
{
    QString rezultat;
    for (QChar c : S)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            rezultat += c;
    return rezultat;
}

QString PadRight(const QString &S, int N, QChar Ch) { return S.leftJustified(N, Ch); }

bool NearlyEqual(double A, double B) { return std::fabs(A - B) < 0.001; }

QString NormalizePath(const QString &P)
{
    const QString unc = QStringLiteral("\\\\");
    // A leading double backslash (a network path) is kept; elsewhere slashes become backslashes
    // and repeats collapse, so \\srv\a//b gives \\srv\a\b.
    const bool eraUnc = P.startsWith(unc);
    QString cale = eraUnc ? P.mid(2) : P;
    cale.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (cale.contains(unc))
        cale.replace(unc, QStringLiteral("\\"));
    return eraUnc ? unc + cale : cale;
}

namespace {
// Read while the program loads, as the rest of the program expects it fixed.
const QString g_tempFolder = [] {
    QString d = QDir::toNativeSeparators(QDir::tempPath());
    if (!d.endsWith(QDir::separator()))
        d += QDir::separator();
    return d.left(2048);
}();
} // namespace

QString TempFolder() { return g_tempFolder; }

QColor ShadeColor(int DR, int DG, int DB, const QColor &Color)
{
    // The colour is converted to RGB first so that one given in another spec shifts by channel.
    // Each channel is clamped (250 + 20 gives 255), and the alpha is not carried over.
    const QColor c = Color.toRgb();
    return QColor(qBound(0, c.red() + DR, 255), qBound(0, c.green() + DG, 255), qBound(0, c.blue() + DB, 255));
}

QColor ShadeLiteBlue(const QColor &Color) { return ShadeColor(-20, -20, 0, Color); }
QColor ShadeLiteLiteRed(const QColor &Color) { return ShadeColor(0, -10, -10, Color); }
QColor ShadeLite(const QColor &Color) { return ShadeColor(20, 20, 20, Color); }
QColor ShadeLiteLite(const QColor &Color) { return ShadeColor(10, 10, 10, Color); }
QColor ShadeLiteLiteGreen(const QColor &Color) { return ShadeColor(-10, 0, -10, Color); }
QColor ShadeLiteLiteBlue(const QColor &Color) { return ShadeColor(-10, -10, 0, Color); }
QColor ShadeLiteRed(const QColor &Color) { return ShadeColor(0, -20, -20, Color); }
QColor ShadeLiteGreen(const QColor &Color) { return ShadeColor(-20, 0, -20, Color); }

THsv RgbToHsv(const QColor &Color)
{
    const QColor c = Color.toRgb();
    const double r = c.red() / 255.0, g = c.green() / 255.0, b = c.blue() / 255.0;
    const double maxim = std::max({r, g, b}), minim = std::min({r, g, b});
    const double delta = maxim - minim;
    THsv hsv;
    hsv.V = maxim;
    // Greys (and black) have no hue and no saturation; avoids dividing by zero.
    if (maxim <= 0 || delta <= 0)
        return hsv;
    hsv.S = delta / maxim;
    double h;
    // The channels of a QColor differ by at least 1/255, so the 0.001 tolerance picks only a
    // channel equal to the maximum. Pure red gives H 0; (255, 0, 128) gives h = -0.502, which /6
    // is -0.084 and wraps to 0.916.
    if (NearlyEqual(r, maxim))
        h = (g - b) / delta;
    else if (NearlyEqual(g, maxim))
        h = 2 + (b - r) / delta;
    else
        h = 4 + (r - g) / delta;
    h /= 6;
    h -= std::floor(h);
    hsv.H = h;
    return hsv;
}

QColor HsvToRgb(const THsv &Hsv)
{
    const double v = Hsv.V, s = Hsv.S;
    double r = v, g = v, b = v;
    if (s > 0) {
        double h = (Hsv.H - std::floor(Hsv.H)) * 6;
        const int sector = int(h) % 6;
        const double f = h - std::floor(h);
        const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (sector) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
        }
    }
    // Truncates instead of rounding, so 0.5 gives 127 and a round trip may lose one step per
    // channel.
    auto canal = [](double x) { return qBound(0, int(x * 255), 255); };
    return QColor(canal(r), canal(g), canal(b));
}

QList<QColor> ColorGradient(const QColor &C1, const QColor &C2, int N)
{
    QList<QColor> culori;
    // N = 0 gives C1 alone; a negative N gives an empty list.
    if (N < 0)
        return culori;
    const THsv a = RgbToHsv(C1), b = RgbToHsv(C2);
    // The weights are N + 1 - i and i, over N + 1: for N = 1 the colours are C1 and the halfway
    // mix. Hue is mixed as a plain number, not around the colour circle.
    auto mix = [N](double x, double y, int i) { return ((N + 1 - i) * x + i * y) / (N + 1); };
    for (int i = 0; i <= N; ++i)
        culori << HsvToRgb({mix(a.H, b.H, i), mix(a.S, b.S, i), mix(a.V, b.V, i)});
    return culori;
}

