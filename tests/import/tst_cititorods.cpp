/*
 * Checks the OpenDocument spreadsheet reader by writing small .ods archives with ScrieZip and
 * opening them through DeschideRegistru. Deschide builds and opens the archive, and Tabel wraps
 * row XML in a named table; each test then reads cells back as text through TextCelula. Coverage
 * runs from the mapping of each value type to text, through repeated and spanned cells and
 * sheet-size limits, to hidden rows and the messages of refused files. An over-large sheet is
 * refused only at the Foaie call, not when the file is opened.
 */
#include "TZipTest.h"
#include "UDeschideRegistru.h"
#include "UEroare.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

std::unique_ptr<TRegistru> Deschide(const QTemporaryDir &dir, const TIntrariZip &parti)
{
    // Every call writes the same name r.ods, so a test that opens two workbooks uses a second
    // temporary directory.
    const QString cale = dir.filePath(QStringLiteral("r.ods"));
    ScrieZip(cale, parti);
    return DeschideRegistru(cale);
}

QByteArray Tabel(const QByteArray &nume, const QByteArray &randuri)
{
    return "<table:table table:name=\"" + nume + "\">" + randuri + "</table:table>";
}

} // namespace

class TestCititorOds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tipuri_data()
    {
        QTest::addColumn<QByteArray>("celula");
        QTest::addColumn<QString>("text");
        // A string cell yields the text of its paragraph.
        QTest::newRow("text") << QByteArray("<table:table-cell office:value-type=\"string\"><text:p>Ştefan</text:p></table:table-cell>") << "Ştefan";
        // text:s with c="3" expands to three spaces, text:tab to a tab and text:line-break to a
        // newline, and separate paragraphs are joined with a newline, giving "a   b\nc\td\ne".
        QTest::newRow("paragrafe si spatii")
            << QByteArray("<table:table-cell office:value-type=\"string\"><text:p>a<text:s text:c=\"3\"/>b</text:p>"
                          "<text:p>c<text:tab/>d<text:line-break/>e</text:p></table:table-cell>")
            << "a   b\nc\td\ne";
        // The annotation's own paragraph is skipped; only the cell's paragraph counts.
        QTest::newRow("fara comentariu")
            << QByteArray("<table:table-cell office:value-type=\"string\"><office:annotation><text:p>nota</text:p>"
                          "</office:annotation><text:p>valoare</text:p></table:table-cell>")
            << "valoare";
        // The expected "9,50" keeps the two decimals of the displayed "9.50" rather than the
        // stored 9.5, written with a decimal comma.
        QTest::newRow("numar") << QByteArray("<table:table-cell office:value-type=\"float\" office:value=\"9.5\"><text:p>9.50</text:p></table:table-cell>") << "9,50";
        // With no paragraph, the value attribute is used: 0.25 stays a fraction and is not shown
        // as 25%.
        QTest::newRow("procent") << QByteArray("<table:table-cell office:value-type=\"percentage\" office:value=\"0.25\"/>") << "0,25";
        QTest::newRow("moneda") << QByteArray("<table:table-cell office:value-type=\"currency\" office:value=\"12.5\"/>") << "12,5";
        // Dates come out as dd/mm/yyyy, with the time appended when the value has one; the
        // duration PT08H05M00S becomes 08:05:00.
        QTest::newRow("data") << QByteArray("<table:table-cell office:value-type=\"date\" office:date-value=\"2005-03-14\"/>") << "14/03/2005";
        QTest::newRow("data cu ora") << QByteArray("<table:table-cell office:value-type=\"date\" office:date-value=\"2005-03-14T13:30:00\"/>") << "14/03/2005 13:30:00";
        QTest::newRow("ora") << QByteArray("<table:table-cell office:value-type=\"time\" office:time-value=\"PT08H05M00S\"/>") << "08:05:00";
        // Booleans read as "True" and "False".
        QTest::newRow("adevarat") << QByteArray("<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"/>") << "True";
        QTest::newRow("fals") << QByteArray("<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"false\"/>") << "False";
        // For a formula cell, the cached value 0.25 gives the text.
        QTest::newRow("formula cu valoare")
            << QByteArray("<table:table-cell table:formula=\"of:=1/4\" office:value-type=\"float\" office:value=\"0.25\"/>") << "0,25";
        // calcext:value-type="error" takes precedence over the string type, and the error text is
        // replaced by "#Eroare".
        QTest::newRow("eroare")
            << QByteArray("<table:table-cell table:formula=\"of:=1/0\" office:value-type=\"string\" calcext:value-type=\"error\">"
                          "<text:p>#DIV/0!</text:p></table:table-cell>")
            << "#Eroare";
        // An empty cell reads as the empty string.
        QTest::newRow("goala") << QByteArray("<table:table-cell/>") << "";
    }

    void tipuri()
    {
        QFETCH(QByteArray, celula);
        QFETCH(QString, text);
        QTemporaryDir dir;
        auto r = Deschide(dir, Ods(Tabel("S", "<table:table-row>" + celula + "</table:table-row>")));
        QCOMPARE(TextCelula(r->Foaie(0)->Celula(1, 1)), text);
    }

    void foiRepetariUniri()
    {
        QTemporaryDir dir;
        // The first sheet's only cell is empty, so its used range is empty.
        auto r = Deschide(dir, Ods(Tabel("Prima", "<table:table-row><table:table-cell/></table:table-row>")
                                   + Tabel("A doua",
                                           "<table:table-column table:number-columns-repeated=\"3\"/>"
                                           "<table:table-header-rows><table:table-row>"
                                           "<table:table-cell office:value-type=\"string\" table:number-columns-spanned=\"2\" table:number-rows-spanned=\"2\"><text:p>unit</text:p></table:table-cell>"
                                           "<table:covered-table-cell/>"
                                           "<table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"float\" office:value=\"7\"/>"
                                           "</table:table-row></table:table-header-rows>"
                                           "<table:table-row table:number-rows-repeated=\"2\"><table:covered-table-cell table:number-columns-repeated=\"2\"/>"
                                           "<table:table-cell office:value-type=\"string\"><text:p>r</text:p></table:table-cell></table:table-row>"
                                           // Trailing empty rows, as office programs write them, use nothing.
                                           "<table:table-row table:number-rows-repeated=\"1048573\"><table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>")));
        QCOMPARE(r->NumeFoi(), (QStringList{"Prima", "A doua"}));
        QVERIFY(r->Foaie(0)->ZonaFolosita().Goala());
        auto f = r->Foaie(1);
        // 1 + 2 + 1048573 rows reach 1048576, but the last block is all empty, so the used range
        // stops at row 3 and column 4 (D1).
        QCOMPARE(f->ZonaFolosita(), (TZonaFolosita{{1, 1}, {3, 4}}));
        QCOMPARE(TextCelula(f->Celula(1, 1)), QStringLiteral("unit"));
        // B1 is covered by the span, so it holds no copy of "unit".
        QCOMPARE(f->Celula(1, 2).Tip, TCelula::tcGol);
        QCOMPARE(TextCelula(f->Celula(1, 3)), QStringLiteral("7"));
        QCOMPARE(TextCelula(f->Celula(1, 4)), QStringLiteral("7"));
        QCOMPARE(TextCelula(f->Celula(2, 3)), QStringLiteral("r"));
        QCOMPARE(TextCelula(f->Celula(3, 3)), QStringLiteral("r"));
    }

    // A repeated block is read whole, row by row; one repeated over a million rows and a thousand
    // columns would need more cells than a sheet may hold, and is refused before any is made.
    void repetareUriasa()
    {
        QTemporaryDir dir;
        // 3000 repeated rows of 3 repeated cells expand into 9000 stored cells.
        auto mare = Deschide(dir, Ods(Tabel("S", "<table:table-row table:number-rows-repeated=\"3000\">"
                                                 "<table:table-cell table:number-columns-repeated=\"3\" office:value-type=\"string\">"
                                                 "<text:p>x</text:p></table:table-cell></table:table-row>")));
        auto m = mare->Foaie(0);
        QCOMPARE(m->UltimulRandCuDate(), 3000);
        QCOMPARE(m->NrCelule(), qsizetype(9000));
        QCOMPARE(TextCelula(m->Celula(3000, 3)), QStringLiteral("x"));

        QTemporaryDir dir2;
        // The first block alone asks for 1048576 × 16384 cells, and the next row count,
        // 999999999999, does not fit in 32 bits.
        auto r = Deschide(dir2, Ods(Tabel("S", "<table:table-row table:number-rows-repeated=\"1048576\">"
                                               "<table:table-cell table:number-columns-repeated=\"16384\" office:value-type=\"string\">"
                                               "<text:p>x</text:p></table:table-cell></table:table-row>"
                                               "<table:table-row table:number-rows-repeated=\"999999999999\">"
                                               "<table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row>")));
        // Opening succeeded; the refusal is expected when the sheet is read.
        try {
            r->Foaie(0);
            QFAIL("foaie primita");
        } catch (const EEroare &e) {
            // The message asks the user to split the data over several sheets.
            QVERIFY2(e.Mesaj().contains(QStringLiteral("impartiti-o in mai multe foi")), qPrintable(e.Mesaj()));
        }
    }

    // Rows hidden by hand or by a filter are read, and known as hidden.
    void randuriAscunse()
    {
        QTemporaryDir dir;
        const QByteArray x = "<table:table-cell office:value-type=\"string\"><text:p>x</text:p></table:table-cell>";
        // Rows 2 and 3 are hidden by "collapse" and "filter"; row 4 is marked visible explicitly,
        // and row 1 has no visibility attribute.
        auto r = Deschide(dir, Ods(Tabel("S", "<table:table-row>" + x + "</table:table-row>"
                                              "<table:table-row table:visibility=\"collapse\">" + x + "</table:table-row>"
                                              "<table:table-row table:visibility=\"filter\">" + x + "</table:table-row>"
                                              "<table:table-row table:visibility=\"visible\">" + x + "</table:table-row>")));
        auto f = r->Foaie(0);
        // Hidden rows still hold their cells.
        QCOMPARE(TextCelula(f->Celula(2, 1)), QStringLiteral("x"));
        QVERIFY(!f->RandAscuns(1));
        QVERIFY(f->RandAscuns(2));
        QVERIFY(f->RandAscuns(3));
        QVERIFY(!f->RandAscuns(4));
    }

    void refuzuri_data()
    {
        QTest::addColumn<QByteArray>("mimetype");
        QTest::addColumn<QByteArray>("continut");
        QTest::addColumn<QString>("inMesaj");
        // This entry is refused by its mimetype; its content is only a bare element.
        QTest::newRow("document text") << QByteArray("application/vnd.oasis.opendocument.text")
                                       << QByteArray("<r/>") << "nu este o foaie de calcul";
        // A DOCTYPE in content.xml is expected to be refused with a message naming DOCTYPE,
        // whatever entities it declares.
        QTest::newRow("doctype") << QByteArray("application/vnd.oasis.opendocument.spreadsheet")
                                 << QByteArray("<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>") << "DOCTYPE";
        // An unclosed element gives the invalid-XML message.
        QTest::newRow("xml stricat") << QByteArray("application/vnd.oasis.opendocument.spreadsheet")
                                     << QByteArray("<r><table:table>") << "nu este un XML valid";
    }

    void refuzuri()
    {
        QFETCH(QByteArray, mimetype);
        QFETCH(QByteArray, continut);
        QFETCH(QString, inMesaj);
        QTemporaryDir dir;
        const QString cale = dir.filePath(QStringLiteral("r.ods"));
        // Only the mimetype and content.xml entries are written; each expected message arises from
        // these two.
        ScrieZip(cale, {{"mimetype", mimetype}, {"content.xml", continut}});
        try {
            // These refusals happen at opening, before any sheet is requested.
            DeschideRegistru(cale);
            QFAIL("fisier primit");
        } catch (const EEroare &e) {
            QVERIFY2(e.Mesaj().contains(inMesaj), qPrintable(e.Mesaj()));
        }
    }
};

QTEST_MAIN(TestCititorOds)
#include "tst_cititorods.moc"
