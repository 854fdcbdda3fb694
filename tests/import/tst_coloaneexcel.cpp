#include "UAdresaA1.h"
#include "UCelulaFoaie.h"
#include "UColoaneExcel.h"
#include "UDeschideRegistru.h"
#include "UCnp.h"
#include "URutineComune.h"

#include <QtTest>

namespace {
QString Fixtura(const QString &nume) { return QStringLiteral(CERTAVO_TEST_DATA "/") + nume; }

TFoaieDeCalcul FoaieCu(const QList<std::tuple<int, int, QString>> &celule)
{
    TFoaieDeCalcul f(QStringLiteral("F"));
    for (const auto &[r, c, t] : celule)
        f.Pune(r, c, TCelula::DinText(t));
    return f;
}
const QString Cnp = QStringLiteral("5050314400116");
} // namespace

class TestColoaneExcel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The apostrophe a spreadsheet keeps a number as text with is not part of the value.
    void textDeImport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rezultat");
        QTest::newRow("CNP") << "'1980512123457" << "1980512123457";
        QTest::newRow("blanks") << "  ' 0721 " << "0721";
        QTest::newRow("inside") << "O'Brien" << "O'Brien";
        QTest::newRow("only") << "'" << "";
    }
    void textDeImport()
    {
        QFETCH(QString, text);
        QFETCH(QString, rezultat);
        QCOMPARE(TextDeImport(TCelula::DinText(text)), rezultat);
    }

    void coloanaUrmatoare_data()
    {
        QTest::addColumn<QString>("litere");
        QTest::addColumn<QString>("urmatoarea");
        QTest::newRow("A") << "A" << "B";
        QTest::newRow("Y") << "Y" << "Z";
        QTest::newRow("Z") << "Z" << "AA";
        QTest::newRow("AA") << "AA" << "AB";
        QTest::newRow("AZ") << "AZ" << "BA";
        QTest::newRow("ZY") << "ZY" << "ZZ";
        QTest::newRow("ZZ") << "ZZ" << "AAA";
    }
    void coloanaUrmatoare()
    {
        QFETCH(QString, litere);
        QFETCH(QString, urmatoarea);
        QCOMPARE(ColoanaUrmatoare(litere), urmatoarea);
    }

    // Every name from "A" to "ZZ" follows its predecessor, 702 in all.
    void toateColoanele()
    {
        QString l = QStringLiteral("A");
        int n = 1;
        for (; l.size() <= 2; l = ColoanaUrmatoare(l), ++n)
            QCOMPARE(ColoanaDinLitere(l), n);
        QCOMPARE(n - 1, UltimaColoanaCitita);
    }

    // Every row is read, whatever the count; columns stop at "ZZ". A blank formatted cell far
    // below the data widens the used range but adds no rows.
    void limite_data()
    {
        QTest::addColumn<int>("randuri");
        QTest::addColumn<int>("coloana");
        QTest::addColumn<int>("randuriCitite");
        QTest::addColumn<int>("coloaneCitite");
        QTest::newRow("un rand") << 1 << 2 << 1 << 2;
        QTest::newRow("999") << 999 << 3 << 999 << 3;
        QTest::newRow("1000") << 1000 << 3 << 1000 << 3;
        QTest::newRow("5000") << 5000 << 3 << 5000 << 3;
        QTest::newRow("20000") << 20000 << 40 << 20000 << 40;
        QTest::newRow("Z") << 2 << 26 << 2 << 26;
        QTest::newRow("ZZ") << 2 << 702 << 2 << 702;
        // Columns past "ZZ" are not kept: the sheet read ends at its last column that holds anything.
        QTest::newRow("dincolo de ZZ") << 2 << 900 << 1 << 1;
    }
    void limite()
    {
        QFETCH(int, randuri);
        QFETCH(int, coloana);
        QFETCH(int, randuriCitite);
        QFETCH(int, coloaneCitite);
        TFoaieDeCalcul f = FoaieCu({{1, 1, QStringLiteral("antet")}, {randuri, coloana, QStringLiteral("ultima")}});
        f.Pune(randuri + 50000, 1, TCelula()); // formatting only
        QCOMPARE(f.ZonaFolosita().Pana.Rand, randuri + 50000);
        TListaColoaneExcel c;
        CitesteColoaneExcel(f, c);
        QCOMPARE(c.Count(), coloaneCitite);
        QCOMPARE(c.NrRanduri(), randuriCitite);
        for (int i = 0; i < c.Count(); ++i) {
            QCOMPARE(c.Item(i).Litere, LitereColoana(i + 1));
            QCOMPARE(c.Item(i).size(), randuriCitite);
        }
        QCOMPARE(c.Item(0).at(0), QStringLiteral("antet"));
        if (coloana <= 702)
            QCOMPARE(c.Item(coloana - 1).at(randuri - 1), QStringLiteral("ultima"));
        QCOMPARE(c.RandFoaie(randuriCitite - 1), randuriCitite);
    }

    // A sheet whose first row and column are blank still gives its data (cells before the used
    // range read as empty), and a one-row sheet is read as values, not as errors.
    void zonaFaraA1()
    {
        TFoaieDeCalcul f = FoaieCu({{3, 2, QStringLiteral(" Pop Ion ")}, {3, 3, Cnp}});
        TListaColoaneExcel c;
        CitesteColoaneExcel(f, c);
        QCOMPARE(c.Count(), 3);
        QCOMPARE(c.NrRanduri(), 3);
        PastreazaRandurileDeDate(c);
        QCOMPARE(c.NrRanduri(), 1);
        QCOMPARE(c.RandFoaie(0), 3);
        QCOMPARE(c.Item(0).at(0), QString());
        QCOMPARE(c.Item(1).at(0), QStringLiteral("Pop Ion"));
        QCOMPARE(c.Item(2).at(0), Cnp);

        TListaColoaneExcel unRand;
        CitesteColoaneExcel(FoaieCu({{1, 1, Cnp}}), unRand);
        PastreazaRandurileDeDate(unRand);
        QCOMPARE(unRand.Item(0), QStringList{Cnp});
        QCOMPARE(unRand.Item(0).Antet, QString());
    }

    void foaieGoala()
    {
        TListaColoaneExcel c;
        c.Adauga(QStringLiteral("X")) << QStringLiteral("vechi");
        CitesteColoaneExcel(TFoaieDeCalcul(), c);
        QCOMPARE(c.Count(), 0);
        QCOMPARE(c.NrRanduri(), 0);
    }

    void arataCaUnCnp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cnp");
        QTest::newRow("13 cifre") << "1234567890123" << true;
        QTest::newRow("12 cifre") << "123456789012" << false;
        QTest::newRow("14 cifre") << "12345678901234" << false;
        QTest::newRow("litera") << "123456789012a" << false;
        QTest::newRow("cu blanc") << "123456789012 " << false;
        QTest::newRow("zecimal") << "123456789012,5" << false;
        QTest::newRow("cifre arabe-indiene") << QString::fromUtf8("١٢٣٤٥٦٧٨٩٠١٢٣") << false;
        QTest::newRow("gol") << "" << false;
    }
    void arataCaUnCnp()
    {
        QFETCH(QString, text);
        QFETCH(bool, cnp);
        QCOMPARE(ArataCaUnCnp(text), cnp);
    }

    void parcaUnCnp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cnp");
        QTest::newRow("13 cifre") << "1234567890123" << true;
        QTest::newRow("12 cifre") << "123456789012" << true;
        QTest::newRow("cu liniuta") << "2990101-123456" << true;
        QTest::newRow("cu blancuri") << "2 990101 123456" << true;
        QTest::newRow("numar de ordine") << "12" << false;
        QTest::newRow("nota") << "9,50" << false;
        QTest::newRow("text cu cifre") << "clasa 1234567890" << false;
        QTest::newRow("gol") << "" << false;
    }
    void parcaUnCnp()
    {
        QFETCH(QString, text);
        QFETCH(bool, cnp);
        QCOMPARE(ParcaUnCnp(text), cnp);
    }

    // The data rows are the non-empty rows under the header, the nearest row without numbers
    // above the first CNP (well typed or not); titles, the header and blank rows go, and each kept
    // row keeps its sheet row number.
    void pastreazaRandurileDeDate_data()
    {
        QTest::addColumn<QList<QStringList>>("randuri"); // one list a sheet row, columns A, B, C
        QTest::addColumn<QStringList>("antete");
        QTest::addColumn<QList<int>>("pastrate");
        const QStringList gol{"", "", ""};
        QTest::newRow("titlu, antet, total") << QList<QStringList>{{"Tabel nominal", "", ""}, gol,
                                                                   {"Nume", "CNP", "Tel"}, {"Pop", Cnp, ""}, gol,
                                                                   {"Ion", "2980101014411", "0721000000123"},
                                                                   {"Total: 2", "", ""}}
                                             << QStringList{"Nume", "CNP", "Tel"} << QList<int>{4, 6, 7};
        // The first student's CNP is missing: his row has numbers, so it is a data row, not the header.
        QTest::newRow("primul fara CNP") << QList<QStringList>{{"Nr.", "Nume", "CNP"}, {"1", "Pop", ""},
                                                               {"2", "Ion", Cnp}}
                                         << QStringList{"Nr.", "Nume", "CNP"} << QList<int>{2, 3};
        QTest::newRow("CNP gresit primul") << QList<QStringList>{{"Nume", "CNP", ""}, {"Pop", "2990101-12345", ""},
                                                                 {"Ion", Cnp, ""}}
                                           << QStringList{"Nume", "CNP", ""} << QList<int>{2, 3};
        QTest::newRow("fara antet") << QList<QStringList>{{"Pop", Cnp, "9,50"}, {"Ion", "2980101014411", "10"}}
                                    << QStringList{"", "", ""} << QList<int>{1, 2};
        // With no CNP anywhere every row is shown: the user must be able to pick a column and see why.
        QTest::newRow("niciun CNP") << QList<QStringList>{gol, {"Nume", "CNP", ""}, {"Pop", "123", ""}, {"Ion", "", ""}}
                                    << QStringList{"Nume", "CNP", ""} << QList<int>{3, 4};
        QTest::newRow("niciun CNP, fara antet") << QList<QStringList>{{"1", "Pop", ""}, {"2", "Ion", ""}}
                                                << QStringList{"", "", ""} << QList<int>{1, 2};
    }
    void pastreazaRandurileDeDate()
    {
        QFETCH(QList<QStringList>, randuri);
        QFETCH(QStringList, antete);
        QFETCH(QList<int>, pastrate);
        TListaColoaneExcel c;
        for (const char *litere : {"A", "B", "C"}) {
            TColoanaExcel &col = c.Adauga(QString::fromLatin1(litere));
            for (const QStringList &r : randuri)
                col << r.at(c.Count() - 1);
        }
        QList<int> numere;
        for (int r = 1; r <= randuri.size(); ++r)
            numere << r;
        c.SeteazaRanduriFoaie(numere);
        PastreazaRandurileDeDate(c);
        QCOMPARE(c.NrRanduri(), pastrate.size());
        for (int i = 0; i < c.Count(); ++i) {
            QCOMPARE(c.Item(i).Antet, antete[i]);
            QCOMPARE(c.Item(i).size(), pastrate.size());
        }
        for (int r = 0; r < pastrate.size(); ++r) {
            QCOMPARE(c.RandFoaie(r), pastrate[r]);
            for (int i = 0; i < c.Count(); ++i)
                QCOMPARE(c.Item(i).at(r), randuri[pastrate[r] - 1].at(i));
        }
        QVERIFY(c.DupaLitere(QStringLiteral("B")) == &c.Item(1));
        QVERIFY(!c.DupaLitere(QStringLiteral("D")));
    }

    // The fixture written by SheetJS, in every format: title, header and blank rows go (the totals
    // row is a data row without a CNP), typed cells become the import's texts, the 30th column is read.
    void registruElevi_data()
    {
        QTest::addColumn<QString>("fisier");
        QTest::newRow("xls") << "elevi.xls";
        QTest::newRow("xlsx") << "elevi.xlsx";
        QTest::newRow("ods") << "elevi.ods";
    }
    void registruElevi()
    {
        QFETCH(QString, fisier);
        auto registru = DeschideRegistru(Fixtura(fisier));
        QCOMPARE(registru->NumeFoi(), (QStringList{"Elevi", "Lung", "Fara CNP"}));
        TListaColoaneExcel c;
        CitesteColoaneExcel(*registru->Foaie(0), c);
        QCOMPARE(c.Count(), 30);
        QCOMPARE(c.Item(29).Litere, QStringLiteral("AD"));
        QCOMPARE(c.NrRanduri(), 11);
        PastreazaRandurileDeDate(c);
        QCOMPARE(c.NrRanduri(), 6);
        for (int r = 0; r < 6; ++r)
            QCOMPARE(c.RandFoaie(r), (QList<int>{4, 5, 7, 8, 9, 11}).at(r));
        QCOMPARE(c.Item(1).Antet, QStringLiteral("Nume si prenume"));
        QCOMPARE(c.Item(2).Denumire(), QStringLiteral("C - CNP"));
        QCOMPARE(c.Item(29).Antet, QStringLiteral("Calificarea"));
        const TColoanaExcel &cnp = *c.DupaLitere(QStringLiteral("C"));
        for (int r = 0; r < 5; ++r)
            QVERIFY2(CnpValid(cnp.at(r)), qPrintable(cnp.at(r)));
        QCOMPARE(cnp.at(2), QStringLiteral("1991231050330")); // stored as a number
        QCOMPARE(*c.DupaLitere(QStringLiteral("A")), (QStringList{"1", "2", "3", "4", "5", "Total elevi: 5"}));
        QCOMPARE(*c.DupaLitere(QStringLiteral("B")),
                 (QStringList{"Popescu Ion Marius", "Ionescu   Maria", "Georgescu Andrei", "Dumitru Elena-Ioana",
                              "Stan", ""}));
        QCOMPARE(*c.DupaLitere(QStringLiteral("D")), (QStringList{"9,75", "10", "8,5", "9,25", "", ""}));
        QCOMPARE(*c.DupaLitere(QStringLiteral("E")),
                 (QStringList{"14/03/2005", "29/02/2004", "31/12/1999", "01/01/1998", "", ""}));
        QCOMPARE(*c.DupaLitere(QStringLiteral("K")), (QStringList{"k1", "", "k3", "", "k5", ""}));
        QCOMPARE(*c.DupaLitere(QStringLiteral("AD")),
                 (QStringList{"Mecanic auto", "Coafor", "Sudor", "", "Ospatar", ""}));
    }
};

QTEST_MAIN(TestColoaneExcel)
#include "tst_coloaneexcel.moc"
