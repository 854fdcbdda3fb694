/*
 * Checks the spreadsheet cell helpers: how a number's shown decimals are taken from a format code
 * or from the displayed text, how numbers, booleans, dates and errors become cell text with comma
 * decimals, how serial day numbers and ISO strings become dates, how column letters and A1
 * addresses are parsed, and how a sheet bounds what it stores and serves. Each slot pairs a _data
 * table of inputs and expected results with a body that compares one call per row.
 */
#include "UAdresaA1.h"
#include "UCelulaFoaie.h"
#include "UEroare.h"
#include "UFoaieDeCalcul.h"

#include <QtTest>

// Lets TCelula be a column type of a QTest data table, as in textCelula_data.
Q_DECLARE_METATYPE(TCelula)

class TestCelulaFoaie : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A number is read as its format shows it: the format's decimals, halves away from zero.
    void zecimaleFormat_data()
    {
        QTest::addColumn<QString>("cod");
        QTest::addColumn<int>("zecimale");
        // -1 means the format fixes no count of decimals, so the number is written in full.
        QTest::newRow("General") << "General" << -1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("0.00") << "0.00" << 2;
        QTest::newRow("#,##0.000") << "#,##0.000" << 3;
        // Quoted literal text is skipped; only the digits after the point count, here one.
        QTest::newRow("0.0 with text") << "0.0\" puncte\"" << 1;
        // Only the first section is read: 0.00 gives 2 although the negative section shows one
        // decimal.
        QTest::newRow("colour and sections") << "[Red]0.00;[Blue]-0.0" << 2;
        // Percent, scientific, text and date formats all give -1, since their shown digits do not
        // map to plain decimals.
        QTest::newRow("percent") << "0.00%" << -1;
        QTest::newRow("scientific") << "0.00E+00" << -1;
        QTest::newRow("text") << "@" << -1;
        QTest::newRow("date") << "dd/mm/yyyy" << -1;
    }
    void zecimaleFormat()
    {
        QFETCH(QString, cod);
        QFETCH(int, zecimale);
        QCOMPARE(ZecimaleFormat(cod), zecimale);
    }
    void numarCuZecimale_data()
    {
        QTest::addColumn<double>("numar");
        QTest::addColumn<int>("zecimale");
        QTest::addColumn<QString>("text");
        // With no fixed decimals the number keeps 15 significant digits: 8 and fourteen 3s, with a
        // comma for the point.
        QTest::newRow("general") << 8.3333333333333339 << -1 << "8,33333333333333";
        QTest::newRow("8.333 as 0.00") << 8.3333333333333339 << 2 << "8,33";
        // Rounds to 8,34 although 8.335 has no exact binary form and is stored a little below it.
        QTest::newRow("8.335 as 0.00") << 8.335 << 2 << "8,34";
        QTest::newRow("9 as 0.00") << 9.0 << 2 << "9,00";
        // A half rounds away from zero: 9.5 with no decimals gives 10.
        QTest::newRow("9.5 as 0") << 9.5 << 0 << "10";
        // A value that rounds to zero is written without a minus sign.
        QTest::newRow("-0.001 as 0.00") << -0.001 << 2 << "0,00";
        // A 13-digit whole number stays in full, with no exponent or thousands separator.
        QTest::newRow("CNP as 0") << 1980512123457.0 << 0 << "1980512123457";
    }
    void numarCuZecimale()
    {
        QFETCH(double, numar);
        QFETCH(int, zecimale);
        QFETCH(QString, text);
        QCOMPARE(TextCelula(TCelula::DinNumar(numar, zecimale)), text);
    }
    void zecimaleAfisate_data()
    {
        QTest::addColumn<QString>("afisat");
        QTest::addColumn<double>("valoare");
        QTest::addColumn<int>("zecimale");
        QTest::newRow("8,33") << "8,33" << 8.3333333 << 2;
        // A dot is taken as the decimal point as well as a comma.
        QTest::newRow("8.33") << "8.33" << 8.3333333 << 2;
        // Here the dot groups thousands and the comma marks the one decimal: 1234.5 shown with 1
        // decimal matches.
        QTest::newRow("1.234,5") << "1.234,5" << 1234.5 << 1;
        // 9.6 rounded to 0 decimals is 10, which matches the shown text, so 0.
        QTest::newRow("10") << "10" << 9.6 << 0;
        // No count of decimals turns 8 into 7,00, so -1.
        QTest::newRow("another value") << "7,00" << 8.0 << -1;
        QTest::newRow("scientific") << "1,98E+12" << 1980512123457.0 << -1;
        QTest::newRow("text") << "opt" << 8.0 << -1;
    }
    void zecimaleAfisate()
    {
        QFETCH(QString, afisat);
        QFETCH(double, valoare);
        QFETCH(int, zecimale);
        QCOMPARE(ZecimaleAfisate(afisat, valoare), zecimale);
    }

    void numarInText_data()
    {
        QTest::addColumn<double>("numar");
        QTest::addColumn<QString>("text");
        QTest::newRow("zecimale") << 9.5 << "9,5";
        QTest::newRow("intreg") << 10.0 << "10";
        QTest::newRow("negativ") << -0.25 << "-0,25";
        // Negative zero is written as plain 0.
        QTest::newRow("zero negativ") << -0.0 << "0";
        QTest::newRow("cnp ca numar") << 2990101123456.0 << "2990101123456";
        // 0.1 + 0.2 is 0.30000000000000004 in binary; at 15 significant digits it reads 0,3.
        QTest::newRow("15 cifre") << 0.1 + 0.2 << "0,3";
        QTest::newRow("fara separator de mii") << 1234567.891 << "1234567,891";
        // Large exponents use a capital E with no plus sign or padding.
        QTest::newRow("exponent mare") << 1e20 << "1E20";
        QTest::newRow("exponent mic") << 1.5e-7 << "1,5E-7";
    }

    void numarInText()
    {
        QFETCH(double, numar);
        QFETCH(QString, text);
        QCOMPARE(NumarInText(numar), text);
        // A number cell made without decimals must read the same as NumarInText.
        QCOMPARE(TextCelula(TCelula::DinNumar(numar)), text);
    }

    void dataDinSerial_data()
    {
        QTest::addColumn<double>("serial");
        QTest::addColumn<bool>("sistem1904");
        QTest::addColumn<QDateTime>("data");
        QTest::newRow("2005") << 38425.0 << false << QDateTime(QDate(2005, 3, 14), QTime(0, 0));
        // The 1904 system counts 1462 days fewer: 38425 - 1462 = 36963 is the same 14 March 2005.
        QTest::newRow("1904") << 36963.0 << true << QDateTime(QDate(2005, 3, 14), QTime(0, 0));
        QTest::newRow("1904 zero") << 0.0 << true << QDateTime(QDate(1904, 1, 1), QTime(0, 0));
        QTest::newRow("prima zi") << 1.0 << false << QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        QTest::newRow("inainte de 29 feb") << 59.0 << false << QDateTime(QDate(1900, 2, 28), QTime(0, 0));
        // Serial 60 is the non-existent 29 February 1900 and is read as the 28th, so serial 61
        // falls on 1 March.
        QTest::newRow("29 feb 1900 fictiv") << 60.0 << false << QDateTime(QDate(1900, 2, 28), QTime(0, 0));
        QTest::newRow("dupa 29 feb") << 61.0 << false << QDateTime(QDate(1900, 3, 1), QTime(0, 0));
        // The fraction is the time of day: 0.5625 * 24 = 13.5, that is 13:30.
        QTest::newRow("ora") << 38425.5625 << false << QDateTime(QDate(2005, 3, 14), QTime(13, 30));
        // A serial below 1 is a time only and is placed on 30 December 1899.
        QTest::newRow("numai ora") << 0.5 << false << QDateTime(QDate(1899, 12, 30), QTime(12, 0));
        // Negative serials and those past year 9999 give an invalid QDateTime.
        QTest::newRow("negativ") << -1.0 << false << QDateTime();
        QTest::newRow("dupa anul 9999") << 1e9 << false << QDateTime();
    }

    void dataDinSerial()
    {
        QFETCH(double, serial);
        QFETCH(bool, sistem1904);
        QFETCH(QDateTime, data);
        QCOMPARE(DataDinSerial(serial, sistem1904), data);
    }

    void dataIso_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("data");
        QTest::newRow("zi") << "2005-03-14" << QDateTime(QDate(2005, 3, 14), QTime(0, 0));
        QTest::newRow("cu ora") << "2005-03-14T13:30:05" << QDateTime(QDate(2005, 3, 14), QTime(13, 30, 5));
        QTest::newRow("UTC, ms") << "2005-03-14T00:00:00.000Z" << QDateTime(QDate(2005, 3, 14), QTime(0, 0));
        // The offset is ignored, not converted: 23:00+02:00 stays 23:00.
        QTest::newRow("alt fus ramane cum e scris") << "2005-03-14T23:00:00+02:00"
                                                    << QDateTime(QDate(2005, 3, 14), QTime(23, 0));
        // Only ISO text is read; any other layout or an empty string gives an invalid QDateTime.
        QTest::newRow("invalida") << "14/03/2005" << QDateTime();
        QTest::newRow("goala") << "" << QDateTime();
    }

    void dataIso()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, data);
        QCOMPARE(DataIso(text), data);
    }

    void textCelula_data()
    {
        QTest::addColumn<TCelula>("celula");
        QTest::addColumn<QString>("text");
        QTest::newRow("goala") << TCelula() << "";
        QTest::newRow("eroare") << TCelula::DeEroare() << "#Eroare";
        // Text is kept as written, leading and trailing spaces and diacritics included.
        QTest::newRow("text") << TCelula::DinText(" Ăla ") << " Ăla ";
        QTest::newRow("adevarat") << TCelula::DinBoolean(true) << "True";
        QTest::newRow("fals") << TCelula::DinBoolean(false) << "False";
        // Dates read dd/mm/yyyy; a time is added only when not midnight, and a value on 30
        // December 1899 shows the time alone.
        QTest::newRow("data") << TCelula::DinData(QDateTime(QDate(2005, 3, 4), QTime(0, 0))) << "04/03/2005";
        QTest::newRow("data si ora") << TCelula::DinData(QDateTime(QDate(2005, 3, 4), QTime(13, 30, 5)))
                                     << "04/03/2005 13:30:05";
        QTest::newRow("numai ora") << TCelula::DinData(QDateTime(QDate(1899, 12, 30), QTime(8, 5)))
                                   << "08:05:00";
        // An infinite number and an invalid date both read as the error text.
        QTest::newRow("numar infinit") << TCelula::DinNumar(qInf()) << "#Eroare";
        QTest::newRow("data invalida") << TCelula::DinData(QDateTime()) << "#Eroare";
    }

    void textCelula()
    {
        QFETCH(TCelula, celula);
        QFETCH(QString, text);
        QCOMPARE(TextCelula(celula), text);
    }

    void litere_data()
    {
        QTest::addColumn<int>("coloana");
        QTest::addColumn<QString>("litere");
        QTest::newRow("A") << 1 << "A";
        QTest::newRow("Z") << 26 << "Z";
        QTest::newRow("AA") << 27 << "AA";
        // Letters are base 26 with no zero digit: 52 = 2 * 26 gives AZ, 702 = 26 * 26 + 26 gives
        // ZZ, and 703 starts AAA.
        QTest::newRow("AZ") << 52 << "AZ";
        QTest::newRow("BA") << 53 << "BA";
        QTest::newRow("ZZ") << 702 << "ZZ";
        QTest::newRow("AAA") << 703 << "AAA";
    }

    void litere()
    {
        QFETCH(int, coloana);
        QFETCH(QString, litere);
        QCOMPARE(LitereColoana(coloana), litere);
        QCOMPARE(ColoanaDinLitere(litere), coloana);
        // Lower-case letters give the same column.
        QCOMPARE(ColoanaDinLitere(litere.toLower()), coloana);
    }

    void adrese_data()
    {
        QTest::addColumn<QString>("adresa");
        QTest::addColumn<int>("rand1");
        QTest::addColumn<int>("col1");
        QTest::addColumn<int>("rand2");
        QTest::addColumn<int>("col2");
        QTest::newRow("celula") << "A17" << 17 << 1 << 17 << 1;
        QTest::newRow("bloc") << "C1:C57" << 1 << 3 << 57 << 3;
        QTest::newRow("ultima") << "ZZ999" << 999 << 702 << 999 << 702;
        // Dollar signs are ignored, and corners given in reverse come back with the top-left
        // first.
        QTest::newRow("absolut") << "$B$2:$D$9" << 2 << 2 << 9 << 4;
        QTest::newRow("colturi inversate") << "D9:B2" << 2 << 2 << 9 << 4;
    }

    void adrese()
    {
        QFETCH(QString, adresa);
        QFETCH(int, rand1);
        QFETCH(int, col1);
        QFETCH(int, rand2);
        QFETCH(int, col2);
        QCOMPARE(CitesteBlocCelule(adresa), (TBlocCelule{{rand1, col1}, {rand2, col2}}));
    }

    void adreseGresite_data()
    {
        QTest::addColumn<QString>("adresa");
        // Covers an empty address, wrong order, row 0, missing parts, too many letters, signs, a
        // non-ASCII letter and a row number past range; the empty one is named gol.
        for (const char *a : {"", "1A", "A0", "A", "AAAAA1", "A-1", "A+1", "Ă1", "A1:", "A1:B", "A99999999999"})
            QTest::newRow(a[0] ? a : "gol") << QString::fromUtf8(a);
    }

    void adreseGresite()
    {
        QFETCH(QString, adresa);
        try {
            CitesteBlocCelule(adresa);
            QFAIL("adresa a fost primita");
        } catch (const EEroare &e) {
            // Every refusal carries the same phrase, whatever part of the address is wrong.
            QVERIFY(e.Mesaj().contains(QStringLiteral("nu este valida")));
        }
    }

    // Every row is kept; cells past "ZZ" only widen the used range, and asking for them is refused.
    void foaieLimitata()
    {
        TFoaieDeCalcul foaie(QStringLiteral("F"));
        // A new sheet has an empty used range, so no cell lies inside it.
        QVERIFY(foaie.ZonaFolosita().Goala());
        QVERIFY(!foaie.InZonaFolosita(1, 1));
        // Pune takes row then column: (3, 2) is B3, as the block read below confirms.
        foaie.Pune(3, 2, TCelula::DinText(QStringLiteral("b3")));
        QCOMPARE(foaie.ZonaFolosita(), (TZonaFolosita{{3, 2}, {3, 2}}));
        // The used range starts at B3, so A1 lies outside it.
        QVERIFY(!foaie.InZonaFolosita(u"A1"));
        // Column 800 is past ZZ (702): the range widens to (5000, 800), but the cell is not kept
        // and reads back empty.
        foaie.Pune(5000, 800, TCelula::DinText(QStringLiteral("departe")));
        QCOMPARE(foaie.ZonaFolosita(), (TZonaFolosita{{3, 2}, {5000, 800}}));
        QVERIFY(foaie.InZonaFolosita(u"ZZ999"));
        QCOMPARE(foaie.Celula(5000, 800).Tip, TCelula::tcGol);
        // The block gives one cell per row asked for, inside the used range or not; index 2 is B3.
        const QList<TCelula> bloc = foaie.CitesteBloc(u"B1:B1000");
        QCOMPARE(bloc.size(), 1000);
        QCOMPARE(TextCelula(bloc.at(2)), QStringLiteral("b3"));
        foaie.Pune(20000, 2, TCelula::DinText(QStringLiteral("jos")));
        QCOMPARE(foaie.UltimulRandCuDate(), 20000);
        // Row 20000 is kept, while the last column with data stays 2 because the column 800 cell
        // was never stored.
        QCOMPARE(foaie.UltimaColoanaCuDate(), 2);
        QCOMPARE(TextCelula(foaie.CitesteBloc(u"B1:B20000").last()), QStringLiteral("jos"));
        // A column past ZZ is refused, and so is a block two columns wide.
        QVERIFY_THROWS_EXCEPTION(EEroare, foaie.CitesteBloc(u"AAA1:AAA2"));
        QVERIFY_THROWS_EXCEPTION(EEroare, foaie.CitesteBloc(u"A1:B2"));
    }
};

QTEST_MAIN(TestCelulaFoaie)
#include "tst_celulafoaie.moc"
