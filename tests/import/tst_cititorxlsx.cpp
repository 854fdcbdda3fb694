/*
 * Checks the Office Open XML (.xlsx) reader. Each test builds a workbook with the Xlsx helper from
 * sheet XML, shared strings, styles and workbook properties, writes it with ScrieZip and opens it
 * with DeschideRegistru. Deschide returns the workbook, and Mesaj returns the error text from
 * opening it and reading its first sheet. Tests cover how each cell type and number format becomes
 * text, the 1900 and 1904 date systems, cell addressing and merged areas, a cell at the sheet's
 * far corner, and the messages for invalid data, DOCTYPEs and missing parts.
 */
#include "TZipTest.h"
#include "UDeschideRegistru.h"
#include "UEroare.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

std::unique_ptr<TRegistru> Deschide(const QTemporaryDir &dir, const TIntrariZip &parti)
{
    // As in the ODS tests, every call writes r.xlsx in the given directory.
    const QString cale = dir.filePath(QStringLiteral("r.xlsx"));
    ScrieZip(cale, parti);
    return DeschideRegistru(cale);
}

QString Mesaj(const QTemporaryDir &dir, const TIntrariZip &parti)
{
    // Opening and reading the first sheet both sit inside the try, since some refusals come only
    // when the sheet is read.
    try {
        Deschide(dir, parti)->Foaie(0);
    } catch (const EEroare &e) {
        return e.Mesaj();
    }
    // An empty string means nothing was thrown; a test expecting a message then fails, because an
    // empty string contains no non-empty text.
    return {};
}

// Cell style 1 shows dates (built-in format 14), style 2 a custom date, style 3 a number.
const QByteArray Stiluri =
    "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\\ hh:mm\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"[Red]0.00;&quot;minus&quot;0\"/></numFmts>"
    "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/></cellXfs>";

} // namespace

class TestCititorXlsx : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tipuri_data()
    {
        QTest::addColumn<QByteArray>("celula");
        QTest::addColumn<QString>("text");
        // Values of type "s" index the shared strings from 0; index 0 is "nefolosit", so 1 gives
        // "Ştefan".
        QTest::newRow("text comun") << QByteArray("<c r=\"A1\" t=\"s\"><v>1</v></c>") << "Ştefan";
        // Index 2 is a rich text whose runs join to "Ana Maria": the preserved leading space is
        // kept and the phonetic rPh text is left out.
        QTest::newRow("text comun cu formatare") << QByteArray("<c r=\"A1\" t=\"s\"><v>2</v></c>") << "Ana Maria";
        QTest::newRow("text in celula") << QByteArray("<c r=\"A1\" t=\"inlineStr\"><is><t>Țăran</t></is></c>") << "Țăran";
        QTest::newRow("numar") << QByteArray("<c r=\"A1\"><v>9.5</v></c>") << "9,5";
        // Style 3 uses custom format 165, which has no date codes, so 9.25 stays a number, written
        // with a decimal comma.
        QTest::newRow("numar cu format fara data") << QByteArray("<c r=\"A1\" s=\"3\"><v>9.25</v></c>") << "9,25";
        QTest::newRow("adevarat") << QByteArray("<c r=\"A1\" t=\"b\"><v>1</v></c>") << "True";
        QTest::newRow("fals") << QByteArray("<c r=\"A1\" t=\"b\"><v>0</v></c>") << "False";
        // The error value is replaced by "#Eroare".
        QTest::newRow("eroare") << QByteArray("<c r=\"A1\" t=\"e\"><v>#DIV/0!</v></c>") << "#Eroare";
        QTest::newRow("formula numar") << QByteArray("<c r=\"A1\"><f>1/4</f><v>0.25</v></c>") << "0,25";
        QTest::newRow("formula text") << QByteArray("<c r=\"A1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>") << "ab";
        // A formula with no cached value reads as empty; the reference to B1 is not followed.
        QTest::newRow("formula fara valoare") << QByteArray("<c r=\"A1\"><f>B1</f></c>") << "";
        // Serial 38425 in the 1900 date system is 14 March 2005.
        QTest::newRow("data incorporata") << QByteArray("<c r=\"A1\" s=\"1\"><v>38425</v></c>") << "14/03/2005";
        // The fraction .5625 of a day is 13.5 hours, hence 13:30:00; custom format 164 makes style
        // 2 a date style.
        QTest::newRow("data cu ora") << QByteArray("<c r=\"A1\" s=\"2\"><v>38425.5625</v></c>") << "14/03/2005 13:30:00";
        // t="d" holds an ISO date text rather than a serial number.
        QTest::newRow("data ISO") << QByteArray("<c r=\"A1\" t=\"d\"><v>2005-03-14T08:00:00</v></c>") << "14/03/2005 08:00:00";
        // A styled cell with no value reads as empty.
        QTest::newRow("goala") << QByteArray("<c r=\"A1\" s=\"1\"/>") << "";
    }

    void tipuri()
    {
        QFETCH(QByteArray, celula);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QByteArray texte = "<si><t>nefolosit</t></si><si><t>Ştefan</t></si>"
                                 "<si><r><t>Ana</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\"> Maria</t></r>"
                                 "<rPh><t>fonetic</t></rPh></si>";
        auto r = Deschide(dir, Xlsx("<sheetData><row r=\"1\">" + celula + "</row></sheetData>", texte, Stiluri));
        QCOMPARE(TextCelula(r->Foaie(0)->Celula(1, 1)), text);
        // Every row, the empty styled cell of "goala" included, leaves a used range of A1 alone.
        QCOMPARE(r->Foaie(0)->ZonaFolosita(), (TZonaFolosita{{1, 1}, {1, 1}}));
    }

    void sistemDeDate_data()
    {
        QTest::addColumn<QByteArray>("workbookPr");
        QTest::addColumn<QString>("text");
        // Without workbookPr, or with date1904 set to 0, serials count in the 1900 system.
        QTest::newRow("1900") << QByteArray() << "14/03/2005";
        QTest::newRow("1900 explicit") << QByteArray("<workbookPr date1904=\"0\"/>") << "14/03/2005";
        // In the 1904 system the same serial 38425 falls 1462 days later, on 15/03/2009; both "1"
        // and "true" select this system.
        QTest::newRow("1904") << QByteArray("<workbookPr date1904=\"1\"/>") << "15/03/2009";
        QTest::newRow("1904 true") << QByteArray("<workbookPr date1904=\"true\"/>") << "15/03/2009";
    }

    void sistemDeDate()
    {
        QFETCH(QByteArray, workbookPr);
        QFETCH(QString, text);
        QTemporaryDir dir;
        // No shared strings are given; style 1 is the built-in date format 14.
        auto r = Deschide(dir, Xlsx("<sheetData><row r=\"1\"><c r=\"A1\" s=\"1\"><v>38425</v></c></row></sheetData>",
                                    {}, Stiluri, workbookPr));
        QCOMPARE(TextCelula(r->Foaie(0)->Celula(1, 1)), text);
    }

    // Cells and rows without an address follow the previous one; a merged area is used as a whole.
    void adreseSiUniri()
    {
        QTemporaryDir dir;
        // B2 is addressed; the next cell has no r attribute and becomes C2; the next row has no r
        // attribute and becomes row 3, with its first cell at A3.
        auto r = Deschide(dir, Xlsx("<sheetData><row r=\"2\"><c r=\"B2\"><v>1</v></c><c><v>2</v></c></row>"
                                    "<row><c><v>3</v></c></row></sheetData>"
                                    "<mergeCells count=\"1\"><mergeCell ref=\"C3:E6\"/></mergeCells>"));
        auto f = r->Foaie(0);
        QCOMPARE(TextCelula(f->Celula(2, 2)), QStringLiteral("1"));
        QCOMPARE(TextCelula(f->Celula(2, 3)), QStringLiteral("2"));
        QCOMPARE(TextCelula(f->Celula(3, 1)), QStringLiteral("3"));
        // The range starts at row 2 (the first row) and column 1 (A3), and the merge C3:E6 extends
        // it to row 6, column 5.
        QCOMPARE(f->ZonaFolosita(), (TZonaFolosita{{2, 1}, {6, 5}}));
        QVERIFY(!f->InZonaFolosita(u"A1"));
        // D4 lies inside the merge but holds nothing.
        QCOMPARE(f->Celula(4, 4).Tip, TCelula::tcGol);
    }

    // A cell at the far corner of the sheet widens the used range without costing memory.
    void foaieUriasa()
    {
        QTemporaryDir dir;
        auto r = Deschide(dir, Xlsx("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                    "<row r=\"1048576\"><c r=\"XFD1048576\"><v>2</v></c></row></sheetData>"));
        auto f = r->Foaie(0);
        // XFD1048576 is the last cell of a sheet, which has 16384 columns and 1048576 rows.
        QCOMPARE(f->ZonaFolosita(), (TZonaFolosita{{1, 1}, {1048576, 16384}}));
        QVERIFY(f->InZonaFolosita(u"ZZ999"));
        // A block inside the range returns one entry per cell, even where no cell is stored.
        QCOMPARE(f->CitesteBloc(u"ZZ1:ZZ1000").size(), 1000);
        QCOMPARE(f->UltimulRandCuDate(), 1); // the far cell is past "ZZ"
        QCOMPARE(f->UltimaColoanaCuDate(), 1);
        // Only A1 is stored, since the far cell lies past column ZZ.
        QCOMPARE(f->NrCelule(), qsizetype(1));
    }

    void refuzuri_data()
    {
        QTest::addColumn<QByteArray>("foaie");
        QTest::addColumn<QString>("inMesaj");
        // Only one shared string is supplied (index 0), so 7 is out of range, and the message
        // names the index.
        QTest::newRow("text comun inexistent")
            << QByteArray("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row></sheetData>") << "textul comun 7";
        QTest::newRow("text comun negativ")
            << QByteArray("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row></sheetData>") << "textul comun -1";
        // A non-numeric text in a number cell is refused.
        QTest::newRow("numar invalid")
            << QByteArray("<sheetData><row r=\"1\"><c r=\"A1\"><v>nouă</v></c></row></sheetData>") << "nu este valida";
        // "1A" puts the digits before the letters.
        QTest::newRow("adresa invalida")
            << QByteArray("<sheetData><row r=\"1\"><c r=\"1A\"><v>1</v></c></row></sheetData>") << "nu este valida";
        // Row numbers start at 1, so 0 is refused.
        QTest::newRow("rand invalid")
            << QByteArray("<sheetData><row r=\"0\"><c><v>1</v></c></row></sheetData>") << "linie invalid";
        QTest::newRow("xml trunchiat") << QByteArray("<sheetData><row r=\"1\"><c r=\"A1\"><v>1") << "nu este un XML valid";
        // An entity used without any declaration makes the XML invalid.
        QTest::newRow("entitate nedeclarata")
            << QByteArray("<sheetData><row r=\"1\"><c r=\"A1\" t=\"str\"><v>&xxe;</v></c></row></sheetData>")
            << "nu este un XML valid";
        // A DOCTYPE is refused by name, whether it declares an external entity or entities nested
        // ten to a level.
        QTest::newRow("doctype cu entitate externa")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>"
                          "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"str\"><v>&xxe;</v></c></row></sheetData></worksheet>")
            << "DOCTYPE";
        QTest::newRow("doctype cu entitati in lant")
            << QByteArray("<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><w><sheetData><row><c t=\"str\"><v>&c;</v></c></row></sheetData></w>")
            << "DOCTYPE";
    }

    void refuzuri()
    {
        QFETCH(QByteArray, foaie);
        QFETCH(QString, inMesaj);
        QTemporaryDir dir;
        // The shared-string table always holds a single item, "unu", so the indexes 7 and -1 both
        // fall outside it.
        const QString mesaj = Mesaj(dir, Xlsx(foaie, "<si><t>unu</t></si>"));
        QVERIFY2(mesaj.contains(inMesaj), qPrintable(mesaj));
    }

    void doctypeInTexteComune()
    {
        QTemporaryDir dir;
        TIntrariZip parti = Xlsx("<sheetData/>");
        parti.append(TIntrariZip::value_type{"xl/sharedStrings.xml",
                      "<!DOCTYPE sst SYSTEM \"http://exemplu.invalid/x.dtd\"><sst><si><t>x</t></si></sst>"});
        const QString cale = dir.filePath(QStringLiteral("r.xlsx"));
        ScrieZip(cale, parti);
        try {
            // Shared strings are read at opening, so the refusal comes from DeschideRegistru and
            // names the part.
            DeschideRegistru(cale);
            QFAIL("DOCTYPE primit");
        } catch (const EEroare &e) {
            QVERIFY(e.Mesaj().contains(QStringLiteral("xl/sharedStrings.xml")));
            QVERIFY(e.Mesaj().contains(QStringLiteral("DOCTYPE")));
        }
    }

    // The stream reader alone never reads what an external entity names.
    void entitateaExternaNuSeCiteste()
    {
        QTemporaryDir dir;
        const QString secret = dir.filePath(QStringLiteral("secret.txt"));
        QFile f(secret);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("SECRET");
        f.close();
        const QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file://"
                               + QFile::encodeName(secret) + "\">]><r>&e;</r>";
        // Uses QXmlStreamReader directly, collecting the text of every token until the end or the
        // first error.
        QXmlStreamReader x(xml);
        QString tot;
        while (!x.atEnd() && !x.hasError()) {
            x.readNext();
            tot += x.text();
        }
        QVERIFY(!tot.contains(QStringLiteral("SECRET")));
    }

    void faraFoi()
    {
        QTemporaryDir dir;
        TIntrariZip parti = Xlsx("<sheetData/>");
        // The entry at index 0 is replaced by a workbook that lists no sheets; the message is
        // compared whole.
        parti[0].second = "<workbook><sheets/></workbook>";
        QCOMPARE(Mesaj(dir, parti), QStringLiteral("Fisierul nu contine nicio foaie de calcul"));
    }

    void foaiaLipsa()
    {
        QTemporaryDir dir;
        TIntrariZip parti = Xlsx("<sheetData/>");
        // With the sheet part removed, the workbook points at a missing entry, whose path the
        // message must contain.
        parti.removeIf([](const auto &p) { return p.first == QStringLiteral("xl/worksheets/foaie.xml"); });
        QVERIFY(Mesaj(dir, parti).contains(QStringLiteral("xl/worksheets/foaie.xml")));
    }
};

QTEST_MAIN(TestCititorXlsx)
#include "tst_cititorxlsx.moc"
