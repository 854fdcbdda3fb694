/*
 * Reads an .xlsx workbook from its zip archive. The constructor reads xl/workbook.xml and its
 * relationships to learn each sheet's name and part, the date system, and where the shared strings
 * and styles live, then loads both: shared strings into a list by index and, for each cell style,
 * whether its number format shows a date and how many decimals it shows. CitesteFoaie parses one
 * sheet part, follows explicit or implied row and cell positions, and lets Valoare turn each
 * cell's value text into a TCelula by its type attribute and style. Merged areas only widen the
 * used range.
 */
#include "UCititorXlsx.h"

#include "UCititorXml.h"
#include "UEroare.h"

#include <QHash>
#include <QSet>

namespace {

const QString ParteRegistru = QStringLiteral("xl/workbook.xml");

// Relationship targets are relative to the folder of the part that names them.
QString CaleParte(const QString &tinta)
{
    // "/xl/styles.xml" gives "xl/styles.xml", "worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml" and "./x.xml" gives "xl/x.xml".
    if (tinta.startsWith(QLatin1Char('/')))
        return tinta.mid(1);
    QString cale = QStringLiteral("xl/") + tinta;
    cale.replace(QStringLiteral("/./"), QStringLiteral("/"));
    return cale;
}

bool Adevarat(QStringView v)
{
    // Anything other than "1" or "true", an absent attribute included, is false.
    return v == u"1" || v == u"true";
}

// Built-in number formats that show a date or a time.
bool FormatIncorporatDeData(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47)
           || (id >= 50 && id <= 58);
}

// A format code shows a date when, outside quoted text, escapes and [colour] sections, it uses
// a day, month, year, hour or second code.
bool CodDeData(const QString &cod)
{
    bool inGhilimele = false;
    for (qsizetype i = 0; i < cod.size(); ++i) {
        const QChar c = cod.at(i);
        if (inGhilimele) {
            // Inside quotes every character is literal up to the closing quote.
            inGhilimele = c != QLatin1Char('"');
            continue;
        }
        if (c == QLatin1Char('"')) {
            inGhilimele = true;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            // An escape, padding or fill mark makes the next character literal.
            ++i;
        } else if (c == QLatin1Char('[')) {
            const qsizetype sf = cod.indexOf(QLatin1Char(']'), i);
            // An unclosed bracket takes the rest of the code as its content.
            const QString interior = cod.mid(i + 1, sf < 0 ? -1 : sf - i - 1).toLower();
            // [h], [mm], [ss] are elapsed times; other sections are colours or conditions.
            if (!interior.isEmpty() && QStringLiteral("hms").contains(interior.at(0))
                && interior.count(interior.at(0)) == interior.size())
                return true;
            if (sf < 0)
                return false;
            i = sf;
        } else if (QStringLiteral("dmyhsDMYHS").contains(c)) {
            return true;
        } else if (c == QLatin1Char(';')) {
            return false; // only the first section decides
        }
    }
    return false;
}

} // namespace

TCititorXlsx::TCititorXlsx(const QString &cale) : m_arhiva(cale)
{
    CitesteRegistrul();
}

void TCititorXlsx::CitesteRegistrul()
{
    // Relationship ids to parts.
    QHash<QString, QString> tinte;
    // Defaults, used when the relationships name no shared strings or styles part.
    QString parteTexte = QStringLiteral("xl/sharedStrings.xml");
    QString parteStiluri = QStringLiteral("xl/styles.xml");
    const QString rels = QStringLiteral("xl/_rels/workbook.xml.rels");
    if (m_arhiva.Contine(rels)) {
        TCititorXml x(m_arhiva.Citeste(rels), rels);
        while (x.Urmatorul() != QXmlStreamReader::EndDocument) {
            if (!x.isStartElement() || x.name() != u"Relationship")
                continue;
            const auto a = x.attributes();
            const QString tinta = CaleParte(a.value(QLatin1String("Target")).toString());
            const QStringView tip = a.value(QLatin1String("Type"));
            // Every relationship is kept, whatever its type; only the ids named by sheet elements
            // are looked up later.
            tinte.insert(a.value(QLatin1String("Id")).toString(), tinta);
            if (tip.endsWith(u"/sharedStrings"))
                parteTexte = tinta;
            else if (tip.endsWith(u"/styles"))
                parteStiluri = tinta;
        }
    }

    TCititorXml x(m_arhiva.Citeste(ParteRegistru), ParteRegistru);
    while (x.Urmatorul() != QXmlStreamReader::EndDocument) {
        if (!x.isStartElement())
            continue;
        const auto a = x.attributes();
        if (x.name() == u"workbookPr") {
            // Picks the date system that Valoare hands to DataDinSerial for date-styled numbers.
            m_sistem1904 = Adevarat(a.value(QLatin1String("date1904")));
        } else if (x.name() == u"sheet") {
            QString id;
            for (const QXmlStreamAttribute &at : a)
                if (at.name() == u"id") // r:id, whatever the prefix
                    id = at.value().toString();
            QString parte = tinte.value(id);
            if (parte.isEmpty()) // without relationships, Excel's own naming
                parte = QStringLiteral("xl/worksheets/sheet%1.xml").arg(m_numeFoi.size() + 1);
            m_numeFoi.append(a.value(QLatin1String("name")).toString());
            m_partiFoi.append(parte);
        }
    }
    // Read after the sheet list; a workbook without these parts still opens, with no shared
    // strings and every number plain.
    if (m_arhiva.Contine(parteTexte))
        CitesteTexteComune(parteTexte);
    if (m_arhiva.Contine(parteStiluri))
        CitesteStiluri(parteStiluri);
}

void TCititorXlsx::CitesteTexteComune(const QString &parte)
{
    TCititorXml x(m_arhiva.Citeste(parte), parte);
    QString curent;
    bool inSi = false;
    while (x.Urmatorul() != QXmlStreamReader::EndDocument) {
        if (x.isStartElement()) {
            if (x.name() == u"si") {
                // Each si is one entry; its position in m_texteComune is the number that cells of
                // type s give.
                inSi = true;
                curent.clear();
            } else if (x.name() == u"t" && inSi) {
                // Rich text splits an entry into several t runs, which are joined in order.
                curent += x.TextElement();
            } else if (x.name() == u"rPh") {
                x.SaltaElement(); // phonetic guide, not part of the text
            }
        } else if (x.isEndElement() && x.name() == u"si") {
            // Appended at the end of si, so an entry with no t is an empty string and the indexes
            // stay in step.
            m_texteComune.append(curent);
            inSi = false;
        }
    }
}

void TCititorXlsx::CitesteStiluri(const QString &parte)
{
    TCititorXml x(m_arhiva.Citeste(parte), parte);
    QSet<int> formateData;
    // Built-in formats that show a fixed number of decimals: "0", "0.00", "#,##0", "#,##0.00" and
    // the accounting ones.
    QHash<int, int> zecimale{{1, 0}, {2, 2}, {3, 0}, {4, 2}, {37, 0}, {38, 0}, {39, 2}, {40, 2}};
    // Only xf elements inside cellXfs count; their order gives the style index that a cell's s
    // attribute names.
    bool inCellXfs = false;
    while (x.Urmatorul() != QXmlStreamReader::EndDocument) {
        if (x.isStartElement()) {
            const auto a = x.attributes();
            if (x.name() == u"numFmt") {
                const QString cod = a.value(QLatin1String("formatCode")).toString();
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                if (CodDeData(cod))
                    formateData.insert(id);
                // A custom format replaces the built-in decimals for its id.
                zecimale.insert(id, ZecimaleFormat(cod));
            } else if (x.name() == u"cellXfs") {
                inCellXfs = true;
            } else if (x.name() == u"xf" && inCellXfs) {
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                m_stilEsteData.append(formateData.contains(id) || FormatIncorporatDeData(id));
                // A format with no known decimals gives -1.
                m_zecimaleStil.append(zecimale.value(id, -1));
            }
        } else if (x.isEndElement() && x.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
}

TCelula TCititorXlsx::Valoare(const QString &tip, const QString &text, int stil, const QString &adresa) const
{
    // Text types keep their text as it is, even when it looks like a number.
    if (tip == u"inlineStr" || tip == u"str")
        return text.isEmpty() ? TCelula() : TCelula::DinText(text);
    // For every other type, a cell with no value text, such as a formula with no cached result, is
    // empty.
    if (text.isEmpty())
        return {};
    if (tip == u"e")
        return TCelula::DeEroare();
    if (tip == u"b")
        return TCelula::DinBoolean(Adevarat(text.trimmed()));
    if (tip == u"s") {
        bool ok = false;
        const int i = text.trimmed().toInt(&ok);
        // A bad or out-of-range shared string index stops the whole read, naming the cell.
        if (!ok || i < 0 || i >= m_texteComune.size())
            throw EEroare(QStringLiteral("Celula %1 trimite la textul comun %2, care nu exista in fisier")
                              .arg(adresa, text.trimmed()));
        const QString &t = m_texteComune.at(i);
        return t.isEmpty() ? TCelula() : TCelula::DinText(t);
    }
    if (tip == u"d")
        return TCelula::DinData(DataIso(text));
    bool ok = false;
    const double numar = text.trimmed().toDouble(&ok);
    if (!ok)
        throw EEroare(QStringLiteral("Celula %1 are valoarea numerica \"%2\", care nu este valida")
                          .arg(adresa, text.left(40)));
    // A number is a date only when its style index is in the list and marked; an unknown style
    // gives a plain number.
    if (stil >= 0 && stil < m_stilEsteData.size() && m_stilEsteData.at(stil))
        return TCelula::DinData(DataDinSerial(numar, m_sistem1904));
    return TCelula::DinNumar(numar, m_zecimaleStil.value(stil, -1));
}

TFoaieDeCalcul TCititorXlsx::CitesteFoaie(int index)
{
    TFoaieDeCalcul foaie(m_numeFoi.at(index));
    const QString &parte = m_partiFoi.at(index);
    TCititorXml x(m_arhiva.Citeste(parte), parte);
    int rand = 0;
    int coloana = 0;
    while (x.Urmatorul() != QXmlStreamReader::EndDocument) {
        if (!x.isStartElement())
            continue;
        const auto a = x.attributes();
        if (x.name() == u"row") {
            // Without r, a row follows the previous one.
            const QStringView r = a.value(QLatin1String("r"));
            rand = r.isEmpty() ? rand + 1 : r.toInt();
            if (rand < 1 || rand > LimitaAdresa)
                x.Refuza(QStringLiteral("are un numar de linie invalid"));
            if (Adevarat(a.value(QLatin1String("hidden"))))
                foaie.AscundeRandul(rand);
            coloana = 0;
        } else if (x.name() == u"c") {
            const QStringView r = a.value(QLatin1String("r"));
            if (r.isEmpty()) {
                // A cell without r is the one right of the previous cell; a new row starts it at
                // column 1.
                ++coloana;
            } else {
                const TAdresaCelula ad = CitesteAdresaCelula(r);
                // An explicit address sets the row as well, so later cells without r follow that
                // row.
                rand = ad.Rand;
                coloana = ad.Coloana;
            }
            if (rand < 1 || coloana < 1 || coloana > LimitaAdresa)
                x.Refuza(QStringLiteral("are o celula fara adresa valida"));
            const QString tip = a.value(QLatin1String("t")).toString();
            // A cell with no s attribute has style 0.
            const int stil = a.hasAttribute(QLatin1String("s")) ? a.value(QLatin1String("s")).toInt() : 0;
            QString text;
            // Children: <v> value (the cached result of a formula), <f> formula, <is> inline string.
            int adancime = 1;
            // Reads up to the cell's own end element; the last v or inline string found is the
            // value.
            while (adancime > 0) {
                const auto t = x.Urmatorul();
                if (t == QXmlStreamReader::StartElement) {
                    if (x.name() == u"v" || (x.name() == u"is" && tip == u"inlineStr")) {
                        text = x.TextElement();
                    } else {
                        x.SaltaElement(); // the formula itself, extensions
                    }
                } else if (t == QXmlStreamReader::EndElement) {
                    --adancime;
                }
            }
            // The A1-style address is used only in Valoare's error messages.
            const QString adresa = LitereColoana(coloana) + QString::number(rand);
            foaie.Pune(rand, coloana, Valoare(tip, text, stil, adresa));
        } else if (x.name() == u"mergeCell") {
            // A merged area is used as a whole; its value sits in the top-left cell.
            foaie.ExtindeZona(CitesteBlocCelule(a.value(QLatin1String("ref"))));
        }
    }
    return foaie;
}
