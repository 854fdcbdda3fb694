/*
 * Reads an OpenDocument spreadsheet (.ods) from its zip archive. The constructor checks the
 * mimetype and manifest entries and collects the sheet names from content.xml. Each CitesteFoaie
 * parses content.xml again from the start, skipping earlier tables, until it reaches the requested
 * one. CitesteTabel walks that table's rows and cells with depth counters, turning each run of
 * non-empty cells into a segment and each span into a merge, then writes them for every repetition
 * of the row. Cell values come from the office value-type attributes, with the paragraph text as
 * the shown form or as the text value.
 */
#include "UCititorOds.h"

#include "UFisierRegistru.h"

#include "UCititorXml.h"
#include "UEroare.h"

#include <QList>

const QString TCititorOds::TipMime = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");

namespace {

const QString ParteContinut = QStringLiteral("content.xml");
// Namespace URIs matched against each element and attribute, so whatever prefixes the file uses
// make no difference.
const QString NsTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString NsOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString NsText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString NsCalcExt = QStringLiteral("urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0");

// True when the reader's current element has this namespace URI and this local name.
bool Este(const TCititorXml &x, const QString &ns, QStringView nume)
{
    return x.namespaceUri() == ns && x.name() == nume;
}

// A repeat or span count, at least 1 and never past the largest address.
qint64 Numar(const QXmlStreamAttributes &a, const QString &ns, QLatin1String nume)
{
    // A missing or unreadable attribute gives 0 and a negative one stays below 1, so both become
    // 1.
    const qint64 n = a.value(ns, nume).toLongLong();
    return std::clamp<qint64>(n, 1, LimitaAdresa);
}

// "PT13H30M05.5S"; hours may pass 24 in a duration.
QDateTime Durata(QStringView text)
{
    // Durations are counted from 1899-12-30 so that time past 24 hours becomes extra days: PT30H
    // is 108000 s, one day and 06:00, giving 1899-12-31 06:00.
    static const QDate ZiuaZero(1899, 12, 30);
    const qsizetype t = text.indexOf(u'T');
    // Only the part after T is read; text without a leading P or a T gives an invalid QDateTime.
    if (!text.startsWith(u"P") || t < 0)
        return {};
    double secunde = 0;
    QString numar;
    for (QChar c : text.mid(t + 1)) {
        if (c.isDigit() || c == u'.') {
            numar += c;
            continue;
        }
        bool ok = false;
        const double v = numar.toDouble(&ok);
        if (!ok)
            return {};
        if (c == u'H')
            secunde += v * 3600;
        else if (c == u'M')
            secunde += v * 60;
        else if (c == u'S')
            secunde += v;
        else
            return {};
        numar.clear();
    }
    // Totals above 3,000,000 days are refused, which keeps the millisecond count far inside
    // qint64.
    if (secunde > 86400.0 * 3000000)
        return {};
    // Rounded to the nearest millisecond: PT13H30M05.5S is 48605.5 s, 48605500 ms, day 0 at
    // 13:30:05.500.
    const qint64 ms = qint64(secunde * 1000 + 0.5);
    return QDateTime(ZiuaZero.addDays(ms / 86400000), QTime::fromMSecsSinceStartOfDay(int(ms % 86400000)));
}

// The text of a cell: its paragraphs joined by line breaks, without annotations.
QString TextParagrafe(TCititorXml &x)
{
    QString text;
    int paragrafe = 0;
    // Called with the reader on a cell's start element; depth 1 is inside the cell, and the loop
    // ends on the cell's own end element, leaving the reader just past the cell.
    int adancime = 1;
    while (adancime > 0) {
        switch (x.Urmatorul()) {
        case QXmlStreamReader::StartElement:
            if (Este(x, NsOffice, u"annotation")) {
                // The whole annotation subtree is skipped without changing the depth count.
                x.SaltaElement();
                continue;
            }
            // Only top-level paragraphs are separated, and only from the second on:
            // <p>a</p><p>b</p> gives "a\nb".
            if (adancime == 1 && Este(x, NsText, u"p") && paragrafe++ > 0)
                text += QLatin1Char('\n');
            else if (Este(x, NsText, u"s"))
                text += QString(qsizetype(std::min<qint64>(Numar(x.attributes(), NsText, QLatin1String("c")), 1000)), u' ');
            else if (Este(x, NsText, u"tab"))
                text += QLatin1Char('\t');
            else if (Este(x, NsText, u"line-break"))
                text += QLatin1Char('\n');
            // Every other start element also raises the depth, so nested spans and links keep
            // their text.
            ++adancime;
            break;
        case QXmlStreamReader::EndElement:
            --adancime;
            break;
        case QXmlStreamReader::Characters:
            text += x.text();
            break;
        default:
            break;
        }
    }
    return text;
}

TCelula ValoareCelula(TCititorXml &x)
{
    const QXmlStreamAttributes a = x.attributes();
    const QStringView tip = a.value(NsOffice, QLatin1String("value-type"));
    const bool eroare = a.value(NsCalcExt, QLatin1String("value-type")) == u"error";
    // The text is read before any type test so that every cell's children are consumed, even when
    // the value comes from an attribute.
    const QString text = TextParagrafe(x);
    // A calcext error mark wins over the office value type.
    if (eroare)
        return TCelula::DeEroare();
    if (tip == u"float" || tip == u"percentage" || tip == u"currency") {
        bool ok = false;
        const double v = a.value(NsOffice, QLatin1String("value")).toDouble(&ok);
        // The paragraph holds the value as the sheet shows it, with its format's decimals.
        return ok ? TCelula::DinNumar(v, tip == u"float" ? ZecimaleAfisate(text, v) : -1) : TCelula::DeEroare();
    }
    if (tip == u"date")
        return TCelula::DinData(DataIso(a.value(NsOffice, QLatin1String("date-value"))));
    if (tip == u"time")
        return TCelula::DinData(Durata(a.value(NsOffice, QLatin1String("time-value"))));
    if (tip == u"boolean")
        return TCelula::DinBoolean(a.value(NsOffice, QLatin1String("boolean-value")) == u"true");
    // A string-value attribute takes the place of the paragraph text; an empty one gives an empty
    // cell.
    if (a.hasAttribute(NsOffice, QLatin1String("string-value"))) {
        const QString v = a.value(NsOffice, QLatin1String("string-value")).toString();
        return v.isEmpty() ? TCelula() : TCelula::DinText(v);
    }
    // A cell with no value type keeps its paragraph text, or is empty when it has none.
    return text.isEmpty() ? TCelula() : TCelula::DinText(text);
}

// Cells of one row that hold something: `Repetari` equal cells from column `Coloana`.
struct TSegment
{
    qint64 Coloana;
    qint64 Repetari;
    TCelula Valoare;
};

// A merged area starting at column Coloana on the row it is found in, Coloane columns wide and
// Randuri rows tall.
struct TUnire
{
    qint64 Coloana, Coloane, Randuri;
};

// Brings a 64-bit position down to at most LimitaAdresa so it fits an int.
int Limitat(qint64 n)
{
    return int(std::min<qint64>(n, LimitaAdresa));
}

} // namespace

TCititorOds::TCititorOds(const QString &cale) : m_arhiva(cale)
{
    // Only a mimetype entry that is present is checked, so an archive without one still opens.
    if (m_arhiva.Contine(QStringLiteral("mimetype"))
        && m_arhiva.Citeste(QStringLiteral("mimetype")).trimmed() != TipMime.toLatin1())
        throw EEroare(QStringLiteral("Fisierul este un document OpenDocument, dar nu o foaie de calcul"));
    // An encrypted document keeps its parts encrypted and says so in its manifest.
    const QString manifest = QStringLiteral("META-INF/manifest.xml");
    if (m_arhiva.Contine(manifest) && m_arhiva.Citeste(manifest).contains("encryption-data"))
        throw EFisierCuParola();
    TCititorXml x(m_arhiva.Citeste(ParteContinut), ParteContinut);
    // Each table's name is taken and its content skipped, so the scan stops only on table starts.
    while (x.Urmatorul() != QXmlStreamReader::EndDocument) {
        if (x.isStartElement() && Este(x, NsTable, u"table")) {
            m_numeFoi.append(x.attributes().value(NsTable, QLatin1String("name")).toString());
            x.SaltaElement();
        }
    }
}

TFoaieDeCalcul TCititorOds::CitesteFoaie(int index)
{
    TFoaieDeCalcul foaie(m_numeFoi.at(index));
    // content.xml is parsed again for each sheet; tables before index are skipped whole and the
    // loop stops right after the wanted one.
    TCititorXml x(m_arhiva.Citeste(ParteContinut), ParteContinut);
    int gasite = 0;
    while (x.Urmatorul() != QXmlStreamReader::EndDocument) {
        if (!x.isStartElement() || !Este(x, NsTable, u"table"))
            continue;
        if (gasite++ == index) {
            CitesteTabel(x, foaie);
            break;
        }
        x.SaltaElement();
    }
    return foaie;
}

void TCititorOds::CitesteTabel(TCititorXml &x, TFoaieDeCalcul &foaie)
{
    qint64 rand = 0; // rows already passed
    // Counts the open table and row-holding containers; the loop ends on the table's own end
    // element.
    int adancime = 1;
    while (adancime > 0) {
        const auto t = x.Urmatorul();
        if (t == QXmlStreamReader::EndElement) {
            --adancime;
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        if (!Este(x, NsTable, u"table-row")) {
            // Row groups and header rows hold rows; column definitions and the rest do not matter.
            if (Este(x, NsTable, u"table-header-rows") || Este(x, NsTable, u"table-row-group")
                || Este(x, NsTable, u"table-rows"))
                ++adancime;
            else
                x.SaltaElement();
            continue;
        }
        // One row element can stand for many equal rows.
        const qint64 repetariRand = Numar(x.attributes(), NsTable, QLatin1String("number-rows-repeated"));
        // "collapse" (hidden by hand) and "filter" (left out by a filter) rows are hidden.
        const bool ascuns = !x.attributes().value(NsTable, QLatin1String("visibility")).isEmpty()
                            && x.attributes().value(NsTable, QLatin1String("visibility")) != u"visible";
        QList<TSegment> segmente;
        QList<TUnire> uniri;
        // Columns passed so far in this row, 0 before the first cell; each cell or covered cell
        // moves it on by its repeat count.
        qint64 coloana = 0;
        int adancimeRand = 1;
        while (adancimeRand > 0) {
            const auto tc = x.Urmatorul();
            if (tc == QXmlStreamReader::EndElement) {
                --adancimeRand;
                continue;
            }
            if (tc != QXmlStreamReader::StartElement)
                continue;
            const bool acoperita = Este(x, NsTable, u"covered-table-cell");
            if (!acoperita && !Este(x, NsTable, u"table-cell")) {
                x.SaltaElement();
                continue;
            }
            const QXmlStreamAttributes a = x.attributes();
            const qint64 repetari = Numar(a, NsTable, QLatin1String("number-columns-repeated"));
            // A covered cell lies under a merge: it takes up its columns but gives no value.
            if (acoperita) {
                x.SaltaElement();
            } else {
                const TCelula v = ValoareCelula(x);
                // Only cells with a value become segments, so long runs of empty repeated cells
                // cost nothing.
                if (v.Tip != TCelula::tcGol)
                    segmente.append({coloana + 1, repetari, v});
                const qint64 coloane = Numar(a, NsTable, QLatin1String("number-columns-spanned"));
                const qint64 randuri = Numar(a, NsTable, QLatin1String("number-rows-spanned"));
                if (coloane > 1 || randuri > 1)
                    uniri.append({coloana + 1, coloane, randuri});
            }
            // Capped so that a huge repeat count cannot push the column past LimitaAdresa.
            coloana = std::min<qint64>(coloana + repetari, LimitaAdresa);
        }
        // Every row gets its cells one by one; columns past "ZZ" only widen the used range.
        const qint64 primul = rand + 1;
        const qint64 ultimul = std::min<qint64>(rand + repetariRand, LimitaAdresa);
        for (const TSegment &s : segmente) {
            const qint64 ultimaColoana = std::min<qint64>(s.Coloana + s.Repetari - 1, LimitaAdresa);
            const qint64 coloaneTinute =
                std::max<qint64>(0, std::min<qint64>(ultimaColoana, TFoaieDeCalcul::LimitaColoane) - s.Coloana + 1);
            // VerificaLoc gets the number of cells this segment will write over all repeated rows:
            // 3 rows by 4 kept columns is 12.
            foaie.VerificaLoc((ultimul - primul + 1) * coloaneTinute);
            if (ascuns)
                for (qint64 r = primul; r <= ultimul; ++r)
                    foaie.AscundeRandul(int(r));
            for (qint64 r = primul; r <= ultimul; ++r)
                for (qint64 c = s.Coloana; c <= std::min<qint64>(ultimaColoana, TFoaieDeCalcul::LimitaColoane); ++c)
                    foaie.Pune(int(r), int(c), s.Valoare);
            foaie.ExtindeZona(Limitat(primul), Limitat(s.Coloana));
            foaie.ExtindeZona(Limitat(ultimul), Limitat(ultimaColoana));
        }
        // A merge widens the range from its top-left cell on the first of these rows to its
        // bottom-right corner counted from the last of them.
        for (const TUnire &u : uniri)
            foaie.ExtindeZona({{Limitat(primul), Limitat(u.Coloana)},
                               {Limitat(ultimul + u.Randuri - 1), Limitat(u.Coloana + u.Coloane - 1)}});
        // The next row element starts after every row this one repeated.
        rand = ultimul;
    }
}
