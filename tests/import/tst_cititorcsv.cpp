/*
 * Checks TCititorCsv, which turns CSV bytes into a one-sheet workbook, and also the on-disk path
 * through DeschideRegistru. Data-driven rows pair raw bytes with the grid expected from cell A1,
 * covering separators, quoting, line endings and text encodings. Other slots test separator
 * detection on its own, a large input whose widest row passes column ZZ, and a file written to a
 * temporary directory.
 */
#include "UCititorCsv.h"
#include "UDeschideRegistru.h"
#include "UEroare.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every cell of the used range, from A1, as text.
QList<QStringList> Tabel(const TFoaieDeCalcul &foaie)
{
    // Rows and columns both start at 1 rather than at the range's own start, so cells before the
    // used range come out as empty strings and the grid lines up with the expected literal.
    QList<QStringList> randuri;
    const TZonaFolosita z = foaie.ZonaFolosita();
    // An empty used range yields an empty list, which is what the "gol" row expects for zero input
    // bytes.
    if (z.Goala())
        return randuri;
    for (int r = 1; r <= z.Pana.Rand; ++r) {
        QStringList rand;
        for (int c = 1; c <= z.Pana.Coloana; ++c)
            rand.append(TextCelula(foaie.Celula(r, c)));
        randuri.append(rand);
    }
    return randuri;
}

} // namespace

class TestCititorCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void citeste_data()
    {
        QTest::addColumn<QByteArray>("octeti");
        QTest::addColumn<QList<QStringList>>("tabel");
        QTest::newRow("virgula") << QByteArray("a,b,c\n1,2,3\n") << QList<QStringList>{{"a", "b", "c"}, {"1", "2", "3"}};
        // With ';' as separator, the comma in "9,50" stays inside the cell as a decimal comma.
        QTest::newRow("punct si virgula, zecimale cu virgula")
            << QByteArray("Nume;Nota\nIon;9,50\n") << QList<QStringList>{{"Nume", "Nota"}, {"Ion", "9,50"}};
        QTest::newRow("ghilimele cu separator")
            << QByteArray("\"Pop, Ion\",x\n") << QList<QStringList>{{"Pop, Ion", "x"}};
        QTest::newRow("ghilimele dublate")
            << QByteArray("a;\"zis \"\"Nelu\"\"\"\n") << QList<QStringList>{{"a", "zis \"Nelu\""}};
        // The CRLF inside quotes is kept verbatim in the cell, while the CRLFs after "b" and "d"
        // only end rows.
        QTest::newRow("rand nou in ghilimele, CRLF")
            << QByteArray("\"linia 1\r\nlinia 2\";b\r\nc;d\r\n")
            << QList<QStringList>{{"linia 1\r\nlinia 2", "b"}, {"c", "d"}};
        QTest::newRow("campuri goale") << QByteArray("a;;c\n;e;\n") << QList<QStringList>{{"a", "", "c"}, {"", "e", ""}};
        // The blank line becomes a row with one empty cell, and the final "b" needs no trailing
        // newline.
        QTest::newRow("rand gol la mijloc") << QByteArray("a\n\nb") << QList<QStringList>{{"a"}, {""}, {"b"}};
        QTest::newRow("numai CR") << QByteArray("a,b\rc,d") << QList<QStringList>{{"a", "b"}, {"c", "d"}};
        QTest::newRow("utf8 cu BOM") << QByteArray("\xEF\xBB\xBFȘȚ;ăâî\n")
                                     << QList<QStringList>{{"ȘȚ", "ăâî"}};
        QTest::newRow("utf8 fara BOM") << QByteArray("Ștefan,Țuțu\n") << QList<QStringList>{{"Ștefan", "Țuțu"}};
        // Bytes that are not valid UTF-8 are expected to be read as Windows-1250, as the row name
        // says.
        QTest::newRow("windows-1250") << QByteArray("\xAA\xDE;\xBA\xFE;\xC3\xE3\xC2\xE2\xCE\xEE\n")
                                      << QList<QStringList>{{"ŞŢ", "şţ", "ĂăÂâÎî"}};
        // An unclosed quote takes everything up to the end of input into one cell, newline
        // included.
        QTest::newRow("ghilimea neinchisa") << QByteArray("a;\"b;c\nd") << QList<QStringList>{{"a", "b;c\nd"}};
        QTest::newRow("gol") << QByteArray() << QList<QStringList>{};
    }

    void citeste()
    {
        QFETCH(QByteArray, octeti);
        QFETCH(QList<QStringList>, tabel);
        TCititorCsv csv(octeti, QStringLiteral("Foaie"));
        // The sheet takes the name given to the constructor.
        QCOMPARE(csv.NumeFoi(), QStringList{"Foaie"});
        QCOMPARE(Tabel(*csv.Foaie(0)), tabel);
    }

    void separator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("virgula") << "a,b,c" << QChar(u',');
        QTest::newRow("punct si virgula") << "a;b;c" << QChar(u';');
        // The header "a;b" has one ';' and no ',', while the data line has more commas than
        // semicolons; ';' is still expected, so the first line decides.
        QTest::newRow("zecimale dupa antet") << "a;b\n1,5;2,5,3,4" << QChar(u';');
        // Commas inside quotes are not counted.
        QTest::newRow("virgula in ghilimele") << "\"x,y,z\";b" << QChar(u';');
        // With no separator found, ',' is the default.
        QTest::newRow("niciunul") << "a" << QChar(u',');
    }

    void separator()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QCOMPARE(TCititorCsv::Separator(text), separator);
    }

    // A long file keeps every row; the cell past "ZZ" only widens the used range.
    void marginit()
    {
        QByteArray octeti;
        for (int i = 1; i <= 5000; ++i)
            octeti += "rand" + QByteArray::number(i) + ";x\n";
        // 800 semicolons give 801 fields, so "ultima" lands in column 801, past ZZ (702). It is
        // not stored and reads empty, yet the used range still reaches column 801 and row 5001.
        octeti += QByteArray(800, ';') + "ultima\n";
        TCititorCsv csv(octeti, QStringLiteral("Mare"));
        auto foaie = csv.Foaie(0);
        QCOMPARE(foaie->ZonaFolosita(), (TZonaFolosita{{1, 1}, {5001, 801}}));
        QCOMPARE(TextCelula(foaie->Celula(1000, 1)), QStringLiteral("rand1000"));
        QCOMPARE(TextCelula(foaie->Celula(5000, 1)), QStringLiteral("rand5000"));
        QCOMPARE(TextCelula(foaie->Celula(5000, 2)), QStringLiteral("x"));
        QCOMPARE(foaie->Celula(5001, 801).Tip, TCelula::tcGol);
        // Row 5001 holds nothing within the kept columns, so the last row with data is 5000.
        QCOMPARE(foaie->UltimulRandCuDate(), 5000);
        QCOMPARE(foaie->CitesteBloc(u"A1:A5001").size(), 5001);
    }

    void dinFisier()
    {
        QTemporaryDir dir;
        const QString cale = dir.filePath(QStringLiteral("elevi.csv"));
        QFile f(cale);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("CNP;Nume\n2990101123456;\xBAtefan\n");
        f.close();
        auto registru = DeschideRegistru(cale);
        // The sheet is named after the file's base name, without its extension.
        QCOMPARE(registru->NumeFoi(), QStringList{"elevi"});
        QCOMPARE(TextCelula(registru->Foaie(0)->Celula(2, 2)), QStringLiteral("ştefan"));
    }
};

QTEST_MAIN(TestCititorCsv)
#include "tst_cititorcsv.moc"
