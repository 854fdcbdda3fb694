/*
 * Checks the personal numeric code validator against a fixed check date. Each data row gives a
 * code, the reason expected for it (or Valid) and a fragment of the expected message, and motive()
 * runs VerificaCnp on it and compares all three. The rows follow the code's fields by position:
 * sex digit and century, birth date, county, control digit, then length and non-digit characters.
 * A separate slot calls CifraDeControlCnp on twelve leading digits alone and gets the same control
 * digits that the valid rows end with.
 */
#include "UCnp.h"

#include <QtTest>

// Registers the reason enum with Qt's meta-type system, so that addColumn and QFETCH can store it
// in a data row.
Q_DECLARE_METATYPE(TMotivCnp)

// Every rule of the personal numeric code with the reason it gives, the county codes at their
// edges (the diplomatic missions' 80-83, Bucharest's former sectors 47 and 48), leap days, and
// birth dates before 1900 or after the day of the check (fixed here at 13/12/2026).
class TestCnp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row's text column holds only a fragment. motive() requires the message to contain it,
    // or to be empty when the fragment is empty, so the wording around the fragment can change
    // without breaking a row.
    void motive_data()
    {
        QTest::addColumn<QString>("cnp");
        QTest::addColumn<TMotivCnp>("motiv");
        QTest::addColumn<QString>("text");
    // Baseline: sex digit 1, born 31/12/1999, county 12, serial 345, control digit 1. The girl row
    // differs only in the first digit, and so it needs control digit 3.
    QTest::newRow("boy 1999") << QStringLiteral("1991231123451") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("girl 1999") << QStringLiteral("2991231123453") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("sex 0") << QStringLiteral("0991231123451") << TMotivCnp::Sex << QStringLiteral("nu poate fi 0");
    // Sex digits 3 and 4 put the birth year in the 1800s. These rows expect the code to be
    // rejected on the date, not on the sex digit.
    QTest::newRow("sex 3 (1899)") << QStringLiteral("3991231123455") << TMotivCnp::Data << QStringLiteral("anul nasterii ar fi 1899");
    QTest::newRow("sex 4 (1800)") << QStringLiteral("4000101123455") << TMotivCnp::Data << QStringLiteral("anul nasterii ar fi 1800");
    QTest::newRow("sex 5 (2099, future)") << QStringLiteral("5991231123459") << TMotivCnp::Data << QStringLiteral("data nasterii 31/12/2099 este in viitor");
    // Sex digit 6 with 261213 is 13/12/2026, the same day motive() passes as the check date. A
    // birth on that day still passes, and the next row, one day later, is the first one in the
    // future.
    QTest::newRow("sex 6 today") << QStringLiteral("6261213123456") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("sex 6 tomorrow") << QStringLiteral("6261214123459") << TMotivCnp::Data << QStringLiteral("data nasterii 14/12/2026 este in viitor");
    QTest::newRow("sex 7 resident (1999)") << QStringLiteral("7991231123452") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("sex 8 resident (2005)") << QStringLiteral("8050314123454") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("sex 9 foreigner") << QStringLiteral("9991231123456") << TMotivCnp::Valid << QStringLiteral("");
    // 1900 is divisible by 100 but not by 400, so it has no 29 February. 2000 is divisible by 400,
    // so it keeps that day.
    QTest::newRow("29 Feb 1900 (sex 1)") << QStringLiteral("1000229123456") << TMotivCnp::Data << QStringLiteral("ziua 29 februarie 1900 nu exista (1900 nu este an bisect)");
    QTest::newRow("29 Feb 2000 (sex 5)") << QStringLiteral("5000229123453") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("29 Feb 1996 (sex 1)") << QStringLiteral("1960229123452") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("29 Feb 2005 (sex 5)") << QStringLiteral("5050229123454") << TMotivCnp::Data << QStringLiteral("ziua 29 februarie 2005 nu exista (2005 nu este an bisect)");
    // Sex digits 7 and 8 leave the century open. Year 04 is a leap year either way and 03 is a
    // leap year in neither, so the 2003 row matches only the start of the message, which holds
    // whichever century the message names.
    QTest::newRow("29 Feb 2004 or 1904 (sex 7)") << QStringLiteral("7040229123451") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("29 Feb 2003 or 1903 (sex 7)") << QStringLiteral("7030229123451") << TMotivCnp::Data << QStringLiteral("ziua 29 februarie");
    // The day and month are checked in these rows: a day past 31, day 00, a day past the month's
    // length, then month 13 and month 00.
    QTest::newRow("day 45") << QStringLiteral("2981245123451") << TMotivCnp::Data << QStringLiteral("ziua 45 nu exista");
    QTest::newRow("day 32") << QStringLiteral("2981232123458") << TMotivCnp::Data << QStringLiteral("ziua 32 nu exista");
    QTest::newRow("day 00") << QStringLiteral("2981200123456") << TMotivCnp::Data << QStringLiteral("ziua 00 nu exista");
    QTest::newRow("31 April") << QStringLiteral("2980431123451") << TMotivCnp::Data << QStringLiteral("ziua 31 nu exista in luna aprilie");
    QTest::newRow("month 13") << QStringLiteral("2981301123452") << TMotivCnp::Data << QStringLiteral("luna 13 nu exista");
    QTest::newRow("month 00") << QStringLiteral("2980001123450") << TMotivCnp::Data << QStringLiteral("luna 00 nu exista");
    // County edges as the rows expect them: 01 to 46, 51, 52, 70 and 80 to 83 pass. Codes 00, 49,
    // 50, 53, 69, 71, 79, 84 and 99 are rejected, and each message names the number.
    QTest::newRow("county 00") << QStringLiteral("1980510003450") << TMotivCnp::Judet << QStringLiteral("judetul 00 nu exista");
    QTest::newRow("county 01") << QStringLiteral("1980510013458") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 40") << QStringLiteral("1980510403459") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 46") << QStringLiteral("1980510463452") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 49") << QStringLiteral("1980510493454") << TMotivCnp::Judet << QStringLiteral("judetul 49 nu exista");
    QTest::newRow("county 50") << QStringLiteral("1980510503453") << TMotivCnp::Judet << QStringLiteral("judetul 50 nu exista");
    QTest::newRow("county 51") << QStringLiteral("1980510513450") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 52") << QStringLiteral("1980510523458") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 53") << QStringLiteral("1980510533455") << TMotivCnp::Judet << QStringLiteral("judetul 53 nu exista");
    QTest::newRow("county 69") << QStringLiteral("1980510693453") << TMotivCnp::Judet << QStringLiteral("judetul 69 nu exista");
    QTest::newRow("county 70") << QStringLiteral("1980510703452") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 71") << QStringLiteral("1980510713451") << TMotivCnp::Judet << QStringLiteral("judetul 71 nu exista");
    QTest::newRow("county 79") << QStringLiteral("1980510793458") << TMotivCnp::Judet << QStringLiteral("judetul 79 nu exista");
    QTest::newRow("county 80") << QStringLiteral("1980510803457") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 81") << QStringLiteral("1980510813454") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 82") << QStringLiteral("1980510823451") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 83") << QStringLiteral("1980510833459") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 84") << QStringLiteral("1980510843456") << TMotivCnp::Judet << QStringLiteral("judetul 84 nu exista");
    QTest::newRow("county 99") << QStringLiteral("1980510993457") << TMotivCnp::Judet << QStringLiteral("judetul 99 nu exista");
    // County 47 depends on the birth date. It is accepted through 18 Dec 1979 and rejected from 19
    // Dec 1979, with a message naming former sector 7. County 48 is rejected for a 1998 birth.
    QTest::newRow("county 47, born 1978") << QStringLiteral("1780510473457") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 47, born 18 Dec 1979") << QStringLiteral("1791218473457") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("county 47, born 19 Dec 1979") << QStringLiteral("1791219473451") << TMotivCnp::Judet << QStringLiteral("fostul sector 7");
    QTest::newRow("county 48, born 1998") << QStringLiteral("1980510483457") << TMotivCnp::Judet << QStringLiteral("judetul 48 (fostul sector 8 al Bucurestiului)");
    // For this code the remainder comes out as 10, which is written as control digit 1. The next
    // row ends in 0 instead, and it must be rejected with a message asking for 1.
    QTest::newRow("control digit 10 gives 1") << QStringLiteral("1980510123451") << TMotivCnp::Valid << QStringLiteral("");
    QTest::newRow("control 10 taken as 0") << QStringLiteral("1980510123450") << TMotivCnp::CifraControl << QStringLiteral("cifra de control ar trebui sa fie 1");
    QTest::newRow("wrong control digit") << QStringLiteral("2991231123454") << TMotivCnp::CifraControl << QStringLiteral("cifra de control ar trebui sa fie 3");
    // Length rows count the characters as given, so the 12-digit and 14-digit codes each report
    // their own count.
    QTest::newRow("12 digits") << QStringLiteral("299123112345") << TMotivCnp::Lungime << QStringLiteral("are 12 cifre in loc de 13");
    QTest::newRow("14 digits") << QStringLiteral("29912311234530") << TMotivCnp::Lungime << QStringLiteral("are 14 cifre in loc de 13");
    // This string also has 14 characters, yet the expected reason is Caracter. A non-digit is
    // reported before the length, with its position counted from 1.
    QTest::newRow("blank in front") << QStringLiteral(" 2991231123453") << TMotivCnp::Caracter << QStringLiteral("caracterul \" \" de pe pozitia 1 nu este o cifra");
    QTest::newRow("letter") << QStringLiteral("29912311234a3") << TMotivCnp::Caracter << QStringLiteral("caracterul \"a\" de pe pozitia 12 nu este o cifra");
    // An empty string is a length fault with its own message, not a count of zero digits.
    QTest::newRow("empty") << QStringLiteral("") << TMotivCnp::Lungime << QStringLiteral("nu este completat");
    }
    void motive()
    {
        QFETCH(QString, cnp);
        QFETCH(TMotivCnp, motiv);
        QFETCH(QString, text);
        // The check date is fixed so that the future-date rows keep their meaning whatever day the
        // tests run.
        const TVerificareCnp v = VerificaCnp(cnp, QDate(2026, 12, 13));
        QCOMPARE(v.Motiv, motiv);
        // Valid() has to agree with the reason: it is true only for TMotivCnp::Valid.
        QCOMPARE(v.Valid(), motiv == TMotivCnp::Valid);
        // qPrintable passes the actual message, so a failing row prints what was really written.
        if (text.isEmpty())
            QVERIFY2(v.Text.isEmpty(), qPrintable(v.Text));
        else
            QVERIFY2(v.Text.contains(text), qPrintable(v.Text));
    }

    // The check digit the ten-to-one remainder gives, 10 written as 1.
    void cifraDeControl()
    {
        // These twelve digits are row 67's code without its last digit; the remainder 10 comes
        // back as 1 here too.
        QCOMPARE(CifraDeControlCnp(QStringLiteral("198051012345")), 1);
        // These two calls differ only in the first digit. Changing it from 1 to 2 moves the result
        // from 1 to 3, as in the boy and girl rows of the table.
        QCOMPARE(CifraDeControlCnp(QStringLiteral("199123112345")), 1);
        QCOMPARE(CifraDeControlCnp(QStringLiteral("299123112345")), 3);
    }
};

// Creates the application object and runs each private slot, feeding it its _data rows first. The
// moc include below is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestCnp)
#include "tst_cnp.moc"
