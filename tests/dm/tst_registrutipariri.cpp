#include "TBazaTest.h"
#include "UCitireInBloc.h"
#include "UCopiiDeSiguranta.h"
#include "UEroare.h"
#include "URegistruTipariri.h"

#include <QtTest>

// The register of printed pages: the schema step that adds it, its writer and its readers.
class TstRegistruTipariri : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    static TTiparire Pagina(int elev, const QString &doc, int pagina, const QDateTime &cand,
                            TModTiparire mod = TModTiparire::Imprimanta)
    {
        TTiparire t;
        t.IdElev = elev;
        t.NumeElev = QStringLiteral("Elev %1").arg(elev);
        t.Document = doc;
        t.Pagina = pagina;
        t.Imprimanta = QStringLiteral("Imprimanta A");
        t.DataOra = cand;
        t.Mod = mod;
        return t;
    }

private Q_SLOTS:
    void init()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
    }
    void cleanup() { m_b.reset(); }

    // A database of the previous version, with its students, gets the register at the next
    // start, after a backup of it as it was; nothing else changes, and a second start does nothing.
    void upgradeFromVersion3()
    {
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI) values ('Certavo', 'FATA', 'C_NUME', 'Ștefănescu Ion', 0, 1)"),
                      QStringLiteral("SET GENERATOR G_ID_ELEVI TO 1")});
        // The previous version's database: the same, without the register.
        m_b->Executa({QStringLiteral("DROP TABLE TIPARIRI"), QStringLiteral("DROP GENERATOR G_ID_TIPARIRI")});
        m_b->Executa({QStringLiteral("UPDATE CONFID_DB SET VERSIUNE = 3")});
        const QVariantList date = m_b->Coloana(QStringLiteral("select COD_CAMP || '=' || VALOARE_TEXT from \"DATE\" order by 1"));
        const int inainte = int(TCopiiDeSiguranta::Lista().size());

        TDM &dm = m_b->Porneste();
        QVERIFY(dm.NumarComenziDDL() >= 3);
        QCOMPARE(m_b->Valoare(QStringLiteral("select VERSIUNE from CONFID_DB")).toInt(), TDM::VersiuneCurenta);
        QCOMPARE(m_b->Coloana(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = "
                                             "'TIPARIRI' order by RDB$FIELD_POSITION")),
                 (QVariantList{"ID_TIPARIRE", "ID_ELEVI", "NUME_ELEV", "COD_FORMULAR", "PAGINA", "IMPRIMANTA", "DATA_ORA",
                               "MOD_TIPARIRE", "SERIE_FOAIE", "NUMAR_FOAIE", "STARE", "MOTIV_ANULARE", "DATA_ANULARE"}));
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = 'G_ID_TIPARIRI'"))
                     .toInt(),
                 1);
        QCOMPARE(m_b->Coloana(QStringLiteral("select COD_CAMP || '=' || VALOARE_TEXT from \"DATE\" order by 1")), date);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 1);
        if (TCopiiDeSiguranta::Disponibile()) {
            const QList<TCopieDeSiguranta> copii = TCopiiDeSiguranta::Lista();
            QCOMPARE(copii.size(), inainte + 1);
            QCOMPARE(copii.first().Motiv, TMotivCopie::InainteDeActualizare);
        }
        // The register works on the upgraded database.
        TScriitorRegistru().Inregistreaza({Pagina(1, QStringLiteral("zez"), 0, QDateTime(QDate(2025, 6, 20), QTime(9, 0)))});
        QCOMPARE(CitesteRegistrul().size(), 1);

        TDM &din2 = m_b->Porneste();
        QCOMPARE(din2.NumarComenziDDL(), 0);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from TIPARIRI")).toInt(), 1);
        QCOMPARE(TCopiiDeSiguranta::Lista().size(), inainte + (TCopiiDeSiguranta::Disponibile() ? 1 : 0));
    }

    // A register of the version before the sheets' numbers keeps its rows, which stay printed
    // pages without a sheet; the next start adds nothing more.
    void upgradeFromVersion4()
    {
        TScriitorRegistru().Inregistreaza({Pagina(1, QStringLiteral("zez"), 0, QDateTime(QDate(2025, 6, 20), QTime(9, 0)))});
        m_b->Executa({QStringLiteral("DROP INDEX IX_TIPARIRI_FOAIE")});
        m_b->Executa({QStringLiteral("ALTER TABLE TIPARIRI DROP SERIE_FOAIE, DROP NUMAR_FOAIE, DROP STARE, DROP MOTIV_ANULARE, "
                                     "DROP DATA_ANULARE"),
                      QStringLiteral("UPDATE CONFID_DB SET VERSIUNE = 4")});
        TDM &dm = m_b->Porneste();
        QVERIFY(dm.NumarComenziDDL() >= 2);
        QCOMPARE(m_b->Valoare(QStringLiteral("select VERSIUNE from CONFID_DB")).toInt(), 5);
        const QList<TTiparire> r = CitesteRegistrul();
        QCOMPARE(r.size(), 1);
        QVERIFY(r.first().Valabila());
        QVERIFY(r.first().Foaie.Goala());
        QVERIFY(UltimeleTiparite().value(1).value(QStringLiteral("zez")).contains(0));
        QCOMPARE(m_b->Porneste().NumarComenziDDL(), 0);
    }

    // Numbered sheets: a back goes on its front's sheet, the next sheet proposed follows the last
    // one used for the document (its zeros kept), and a sheet already used is refused naming the
    // student who has it, with nothing written.
    void sheets()
    {
        const QDateTime t(QDate(2025, 6, 20), QTime(9, 0));
        const QString doc = QStringLiteral("calificare");
        QCOMPARE(UrmatoareaFoaie(doc), TFoaie());
        TScriitorRegistru scriitor;
        QList<TTiparire> fete;
        for (int e = 1; e <= 3; ++e) {
            TTiparire p = Pagina(e, doc, 0, t);
            p.Foaie = TFoaie{QStringLiteral("B"), QStringLiteral("0098")}.Urmatoarea(e - 1);
            fete << p;
        }
        scriitor.Inregistreaza(fete);
        const QList<TTiparire> versouri = scriitor.Inregistreaza({Pagina(3, doc, 1, t), Pagina(1, doc, 1, t)});
        QCOMPARE(versouri.size(), 2);
        QCOMPARE(versouri[0].Foaie, (TFoaie{QStringLiteral("B"), QStringLiteral("0100")}));
        QCOMPARE(versouri[1].Foaie, (TFoaie{QStringLiteral("B"), QStringLiteral("0098")}));
        QCOMPARE(m_b->Coloana(QStringLiteral("select ID_ELEVI || '/' || PAGINA || '/' || SERIE_FOAIE || NUMAR_FOAIE from "
                                             "TIPARIRI order by ID_TIPARIRE")),
                 (QVariantList{"1/0/B0098", "2/0/B0099", "3/0/B0100", "3/1/B0100", "1/1/B0098"}));
        // The newest row is a back on an older sheet: the proposal follows the newest front.
        QCOMPARE(UrmatoareaFoaie(doc), (TFoaie{QStringLiteral("B"), QStringLiteral("0101")}));
        // A page without a sheet, and a page printed, hold no value there.
        scriitor.Inregistreaza({Pagina(6, QStringLiteral("zez"), 0, t)});
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from TIPARIRI where STARE is null")).toInt(), 6);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from TIPARIRI where NUMAR_FOAIE is null and SERIE_FOAIE is null"))
                     .toInt(),
                 1);
        QCOMPARE(UrmatoareaFoaie(QStringLiteral("zez")), TFoaie());

        // Taken: by number whatever its zeros, within the range asked; another series is free.
        QCOMPARE(FoaieFolosita({QStringLiteral("B"), QStringLiteral("101")}, 5), QString());
        QCOMPARE(FoaieFolosita({QStringLiteral("C"), QStringLiteral("99")}, 1), QString());
        const QString folosita = FoaieFolosita({QStringLiteral("B"), QStringLiteral("97")}, 3);
        QVERIFY2(folosita.contains(QStringLiteral("seria B nr. 0098")) && folosita.contains(QStringLiteral("Elev 1")),
                 qPrintable(folosita));
        TTiparire dubla = Pagina(4, doc, 0, t);
        dubla.Foaie = {QStringLiteral("B"), QStringLiteral("99")};
        try {
            scriitor.Inregistreaza({Pagina(5, doc, 0, t), dubla});
            QFAIL("a sheet used twice was written");
        } catch (const EEroare &e) {
            QVERIFY2(e.Mesaj().contains(QStringLiteral("Elev 2")) && e.Mesaj().contains(QStringLiteral("0099")),
                     qPrintable(e.Mesaj()));
        }
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from TIPARIRI")).toInt(), 6);
    }

    // Failed pages and cancelled sheets are not printed; a failed page leaves its number free to be
    // typed again but not proposed (the sheet may have come out), a cancelled sheet keeps it (refused
    // again), with the reason and the date, for every page on it.
    void failedAndCancelled_data()
    {
        QTest::addColumn<bool>("anulata");
        QTest::newRow("esuata") << false;
        QTest::newRow("anulata") << true;
    }
    void failedAndCancelled()
    {
        QFETCH(bool, anulata);
        const QString doc = QStringLiteral("calificare");
        const QDateTime t(QDate(2025, 6, 20), QTime(9, 0));
        TScriitorRegistru scriitor;
        TTiparire fata = Pagina(1, doc, 0, t);
        fata.Foaie = {QStringLiteral("A"), QStringLiteral("7")};
        const QList<TTiparire> scrise = scriitor.Inregistreaza({fata, Pagina(1, doc, 1, t)});
        QCOMPARE(UltimeleTiparite().value(1).value(doc).size(), 2);
        if (anulata) {
            QVERIFY_THROWS_EXCEPTION(EEroare, scriitor.Anuleaza(scrise[1].Id, QStringLiteral("  ")));
            scriitor.Anuleaza(scrise[1].Id, QStringLiteral("patata"));
        } else {
            scriitor.MarcheazaEsuate({scrise[0].Id, scrise[1].Id});
        }
        QVERIFY(!UltimeleTiparite().contains(1));
        const QList<TTiparire> r = CitesteRegistrul();
        QCOMPARE(r.size(), 2);
        for (const TTiparire &p : r) {
            QCOMPARE(p.Stare, anulata ? TStareTiparire::Anulata : TStareTiparire::Esuata);
            QCOMPARE(p.Foaie, (TFoaie{QStringLiteral("A"), QStringLiteral("7")}));
            QCOMPARE(p.MotivAnulare, anulata ? QStringLiteral("patata") : QString());
            QCOMPARE(p.DataAnulare.date(), anulata ? QDate::currentDate() : QDate());
        }
        QCOMPARE(FoaieFolosita({QStringLiteral("A"), QStringLiteral("7")}, 1).isEmpty(), !anulata);
        QCOMPARE(UrmatoareaFoaie(doc), (TFoaie{QStringLiteral("A"), QStringLiteral("8")}));
        if (anulata) {
            QVERIFY_THROWS_EXCEPTION(EEroare, scriitor.Anuleaza(scrise[0].Id, QStringLiteral("din nou")));
        } else {
            // A failed job's sheet that came out anyway: cancelled, its number spent.
            scriitor.Anuleaza(scrise[0].Id, QStringLiteral("iesita patata"));
            for (const TTiparire &p : CitesteRegistrul())
                QCOMPARE(p.Stare, TStareTiparire::Anulata);
            QVERIFY(!FoaieFolosita({QStringLiteral("A"), QStringLiteral("7")}, 1).isEmpty());
        }
    }

    // Pages are written and committed while a read pass holds the program's transaction, and the
    // pass goes on; the readers filter by period and document and give the last printing per page.
    void writeDuringAReadPass()
    {
        const QDateTime iunie(QDate(2025, 6, 20), QTime(10, 30));
        const QDateTime iulie(QDate(2025, 7, 1), QTime(8, 0));
        {
            TCitireInBloc bloc(m_b->Dm(), TCitireInBloc::TotiElevii);
            QVERIFY(m_b->Dm().Tr.Active());
            TScriitorRegistru scriitor;
            scriitor.Inregistreaza({Pagina(1, QStringLiteral("calificare"), 0, iunie)});
            scriitor.Inregistreaza({Pagina(1, QStringLiteral("calificare"), 1, iulie),
                                    Pagina(2, QStringLiteral("calificare"), 0, iulie, TModTiparire::Pdf),
                                    Pagina(2, QStringLiteral("zez"), 0, iunie, TModTiparire::Proba)});
            QVERIFY(m_b->Dm().Tr.Active());
        }
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from TIPARIRI")).toInt(), 4);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(distinct ID_TIPARIRE) from TIPARIRI")).toInt(), 4);

        const QList<TTiparire> toate = CitesteRegistrul();
        QCOMPARE(toate.size(), 4);
        QCOMPARE(toate.first().DataOra, iulie);   // newest first
        QCOMPARE(toate.last().DataOra, iunie);
        QCOMPARE(CitesteRegistrul({QDate(2025, 7, 1), {}, {}}).size(), 2);
        QCOMPARE(CitesteRegistrul({{}, QDate(2025, 6, 20), {}}).size(), 2);   // the whole last day counts
        QCOMPARE(CitesteRegistrul({{}, {}, QStringLiteral("zez")}).size(), 1);
        const TTiparire proba = CitesteRegistrul({{}, {}, QStringLiteral("zez")}).first();
        QCOMPARE(proba.Mod, TModTiparire::Proba);
        QCOMPARE(proba.NumeElev, QStringLiteral("Elev 2"));
        QCOMPARE(proba.Imprimanta, QStringLiteral("Imprimanta A"));

        // Only pages that came out of a printer count as printed.
        const TUltimeleTiparite u = UltimeleTiparite();
        QCOMPARE(u.value(1).value(QStringLiteral("calificare")).value(0), iunie);
        QCOMPARE(u.value(1).value(QStringLiteral("calificare")).value(1), iulie);
        QVERIFY(!u.contains(2));
    }

    // A student deleted after printing stays in the register by the name the page printed with.
    void deletedStudentStays()
    {
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (7)")});
        TScriitorRegistru().Inregistreaza({Pagina(7, QStringLiteral("zez"), 0, QDateTime::currentDateTime())});
        m_b->Dm().StergeInregistrarile(QStringLiteral("ELEVI"), {7});
        const QList<TTiparire> r = CitesteRegistrul();
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.first().NumeElev, QStringLiteral("Elev 7"));
    }
};

QTEST_MAIN(TstRegistruTipariri)
#include "tst_registrutipariri.moc"
