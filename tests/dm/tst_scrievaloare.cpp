#include "TBazaTest.h"
#include "UEroareBaza.h"
#include "TMesajEroare.h"
#include "UScrieValoare.h"

#include <QtTest>

// Field values written by the one insert-or-update routine, the unique index on the field
// and owner that start-up makes, and writers that meet another connection's save of the
// same rows (a second attachment to the same database plays the other workstation).
class TstScrieValoare : public QObject
{
    Q_OBJECT
    TBazaTest *m_b = nullptr;

    static QString Insert(const QString &camp, const QString &text, const QString &coloane, const QString &valori)
    {
        return QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, %3) values ('T', "
                              "'P', '%1', '%2', %4)")
            .arg(camp, text, coloane, valori);
    }
    int Randuri(const QString &camp, const QString &coloana, int id)
    {
        return m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where COD_CAMP = '%1' and %2 = %3")
                                .arg(camp, coloana)
                                .arg(id))
            .toInt();
    }
    static void Scrie(TDM &dm, const QString &camp, int elev, const QString &text)
    {
        ScrieValoare(dm.Q2, QStringLiteral("ELEVI"), elev, QStringLiteral("T"), QStringLiteral("P"), camp,
                     {{QStringLiteral("VALOARE_TEXT"), text}}, {{QStringLiteral("VALOARE_NUM"), 0}});
    }
    // Start-up drops profile rows its profile file lacks: the test fields are put back after each start.
    void CampuriDeTest()
    {
        const QString sql = QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, ASOCIAT_CU, "
                                           "ONOREZ_SIMILAR) values ('T', 'P', '%1', '%2', 'NU')");
        m_b->Executa({sql.arg(QStringLiteral("A"), QStringLiteral("ELEVI")), sql.arg(QStringLiteral("B"), QStringLiteral("ELEVI")),
                      sql.arg(QStringLiteral("S"), QStringLiteral("SCOALA"))});
    }
    QString Text(const QString &camp, int elev)
    {
        return m_b->Dm().CitesteValoare(QStringLiteral("T"), QStringLiteral("P"), camp, elev, -1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_b = new TBazaTest;
        m_b->Porneste();
    }
    void cleanupTestCase() { delete m_b; }
    void init()
    {
        m_b->Executa({QStringLiteral("delete from \"DATE\""), QStringLiteral("delete from ELEVI"),
                      QStringLiteral("delete from PROFIL_DIPLOMA where COD_FORMULAR = 'T'"),
                      QStringLiteral("delete from SCOALA"), QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                      QStringLiteral("insert into ELEVI (ID_ELEVI) values (2)"),
                      QStringLiteral("insert into SCOALA (ID_SCOALA) values (7)"),
                      QStringLiteral("insert into SCOALA (ID_SCOALA) values (8)")});
        CampuriDeTest();
    }

    // The index holds the field code and every owner column, the students' first.
    void uniqueIndex()
    {
        QCOMPARE(m_b->Coloana(QStringLiteral("select trim(s.RDB$FIELD_NAME) from RDB$INDEX_SEGMENTS s join RDB$INDICES i "
                                             "on i.RDB$INDEX_NAME = s.RDB$INDEX_NAME where i.RDB$RELATION_NAME = 'DATE' "
                                             "and i.RDB$UNIQUE_FLAG = 1 order by s.RDB$FIELD_POSITION")),
                 QVariantList({"COD_FORMULAR", "COD_PAGINA", "COD_CAMP", "ID_ELEVI", "ID_SCOALA"}));
        // One field of two schools, and a student's link row beside the school's own row, are allowed.
        m_b->Executa({Insert(QStringLiteral("S"), QStringLiteral("Cluj"), QStringLiteral("ID_SCOALA"), QStringLiteral("7")),
                      Insert(QStringLiteral("S"), QStringLiteral("Iasi"), QStringLiteral("ID_SCOALA"), QStringLiteral("8")),
                      Insert(QStringLiteral("S"), {}, QStringLiteral("ID_ELEVI, IDF_SCOALA"), QStringLiteral("1, 7")),
                      Insert(QStringLiteral("S"), {}, QStringLiteral("ID_ELEVI, IDF_SCOALA"), QStringLiteral("2, 7")),
                      Insert(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("ID_ELEVI"), QStringLiteral("1"))});
        // The engine's text (kept inside the error, never shown) names the index that refused it.
        const auto dublura = [this](const QString &sql) {
            try {
                m_b->Executa({sql});
            } catch (const EEroareBaza &e) {
                return e.TextBaza();
            }
            return QString();
        };
        QVERIFY(dublura(Insert(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("ID_ELEVI"), QStringLiteral("1")))
                    .contains(QStringLiteral("UQ_DATE_CAMP_PROPRIETAR")));
        QVERIFY(dublura(Insert(QStringLiteral("S"), QStringLiteral("y"), QStringLiteral("ID_SCOALA"), QStringLiteral("7")))
                    .contains(QStringLiteral("UQ_DATE_CAMP_PROPRIETAR")));
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\"")).toInt(), 5);
    }

    // A database from before the index may hold several rows for one field and owner: the
    // start-up keeps the one the readers read and makes the index; the next start does nothing.
    void duplicatesRemoved()
    {
        TDM &dm = m_b->Dm();
        m_b->Executa({QStringLiteral("drop index UQ_DATE_CAMP_PROPRIETAR")});
        m_b->Executa({Insert(QStringLiteral("A"), QStringLiteral("intai"), QStringLiteral("ID_ELEVI"), QStringLiteral("1")),
                      Insert(QStringLiteral("A"), QStringLiteral("apoi"), QStringLiteral("ID_ELEVI"), QStringLiteral("1")),
                      Insert(QStringLiteral("A"), QStringLiteral("altul"), QStringLiteral("ID_ELEVI"), QStringLiteral("2")),
                      Insert(QStringLiteral("B"), QStringLiteral("b1"), QStringLiteral("ID_ELEVI"), QStringLiteral("2")),
                      Insert(QStringLiteral("A"), QStringLiteral("iar"), QStringLiteral("ID_ELEVI"), QStringLiteral("1")),
                      Insert(QStringLiteral("B"), QStringLiteral("b2"), QStringLiteral("ID_ELEVI"), QStringLiteral("2")),
                      Insert(QStringLiteral("S"), QStringLiteral("Cluj"), QStringLiteral("ID_SCOALA"), QStringLiteral("7")),
                      Insert(QStringLiteral("S"), QStringLiteral("Turda"), QStringLiteral("ID_SCOALA"), QStringLiteral("7")),
                      Insert(QStringLiteral("S"), {}, QStringLiteral("ID_ELEVI, IDF_SCOALA"), QStringLiteral("1, 8")),
                      Insert(QStringLiteral("S"), {}, QStringLiteral("ID_ELEVI, IDF_SCOALA"), QStringLiteral("1, 7"))});
        const QString a1 = Text(QStringLiteral("A"), 1), b2 = Text(QStringLiteral("B"), 2);
        const QString scoala = dm.CitesteValoare(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("S"), -1, 7);
        const QString scoalaElevului = Text(QStringLiteral("S"), 1);
        QVERIFY(QStringList({"intai", "apoi", "iar"}).contains(a1));

        TDM &dm2 = m_b->Porneste();
        QVERIFY(dm2.NumarComenziDDL() > 0);
        CampuriDeTest();
        QCOMPARE(Randuri(QStringLiteral("A"), QStringLiteral("ID_ELEVI"), 1), 1);
        QCOMPARE(Randuri(QStringLiteral("A"), QStringLiteral("ID_ELEVI"), 2), 1);
        QCOMPARE(Randuri(QStringLiteral("B"), QStringLiteral("ID_ELEVI"), 2), 1);
        QCOMPARE(Randuri(QStringLiteral("S"), QStringLiteral("ID_SCOALA"), 7), 1);
        QCOMPARE(Randuri(QStringLiteral("S"), QStringLiteral("ID_ELEVI"), 1), 1);
        QCOMPARE(Text(QStringLiteral("A"), 1), a1);
        QCOMPARE(Text(QStringLiteral("A"), 2), QStringLiteral("altul"));
        QCOMPARE(Text(QStringLiteral("B"), 2), b2);
        QCOMPARE(dm2.CitesteValoare(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("S"), -1, 7), scoala);
        QCOMPARE(Text(QStringLiteral("S"), 1), scoalaElevului);
        QCOMPARE(m_b->Porneste().NumarComenziDDL(), 0);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from RDB$INDICES where RDB$INDEX_NAME = "
                                             "'UQ_DATE_CAMP_PROPRIETAR'"))
                     .toInt(),
                 1);
    }

    // The routine inserts the missing row, then updates it; the values only for an insert stay.
    void insertThenUpdate()
    {
        TDM &dm = m_b->Dm();
        for (const QString &text : {QStringLiteral("unu"), QStringLiteral("doi")})
            ScrieInTranzactie(dm.Tr, [&] {
                ScrieValoare(dm.Q2, QStringLiteral("SCOALA"), 7, QStringLiteral("T"), QStringLiteral("P"),
                             QStringLiteral("S"), {{QStringLiteral("VALOARE_TEXT"), text}},
                             {{QStringLiteral("VALOARE_NUM"), 3}});
            });
        QCOMPARE(Randuri(QStringLiteral("S"), QStringLiteral("ID_SCOALA"), 7), 1);
        QCOMPARE(dm.CitesteValoare(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("S"), -1, 7),
                 QStringLiteral("doi"));
        QCOMPARE(m_b->Valoare(QStringLiteral("select VALOARE_NUM from \"DATE\" where ID_SCOALA = 7")).toInt(), 3);
    }

    // Another workstation saves the same row after this writer's transaction began: the
    // writer runs once more, on what is now committed, and its value is the one kept.
    void otherWorkstationWins_data()
    {
        QTest::addColumn<bool>("randExistent");
        QTest::newRow("both insert the row") << false;
        QTest::newRow("both update the row") << true;
    }
    void otherWorkstationWins()
    {
        QFETCH(bool, randExistent);
        TDM &dm = m_b->Dm();
        if (randExistent)
            m_b->Executa({Insert(QStringLiteral("A"), QStringLiteral("vechi"), QStringLiteral("ID_ELEVI"), QStringLiteral("1"))});
        TDM celalalt;
        celalalt.DataModuleCreate();
        CampuriDeTest();
        const int inainte = ReincercariScriere();
        int rulari = 0;
        ScrieInTranzactie(dm.Tr, [&] {
            if (rulari++ == 0)
                ScrieInTranzactie(celalalt.Tr, [&] { Scrie(celalalt, QStringLiteral("A"), 1, QStringLiteral("al celuilalt")); });
            Scrie(dm, QStringLiteral("A"), 1, QStringLiteral("al meu"));
        });
        QCOMPARE(rulari, 2);
        QCOMPARE(ReincercariScriere(), inainte + 1);
        QCOMPARE(Randuri(QStringLiteral("A"), QStringLiteral("ID_ELEVI"), 1), 1);
        QCOMPARE(Text(QStringLiteral("A"), 1), QStringLiteral("al meu"));
    }

    // A row that is taken again at every try: after a few tries a Romanian error, and
    // nothing of the writer is committed, not even the rows it wrote before the conflict.
    void conflictReported()
    {
        TDM &dm = m_b->Dm();
        m_b->Executa({Insert(QStringLiteral("A"), QStringLiteral("vechi"), QStringLiteral("ID_ELEVI"), QStringLiteral("1"))});
        TDM celalalt;
        celalalt.DataModuleCreate();
        CampuriDeTest();
        int rulari = 0;
        const QString mesaj = MesajEroare([&] {
            ScrieInTranzactie(dm.Tr, [&] {
                ++rulari;
                Scrie(dm, QStringLiteral("B"), 2, QStringLiteral("pe jumatate"));
                ScrieInTranzactie(celalalt.Tr,
                                  [&] { Scrie(celalalt, QStringLiteral("A"), 1, QStringLiteral("tura %1").arg(rulari)); });
                Scrie(dm, QStringLiteral("A"), 1, QStringLiteral("al meu"));
            });
        });
        QVERIFY2(mesaj.startsWith(QStringLiteral("Datele nu au fost salvate: un alt post de lucru modifica aceleasi date")),
                 qPrintable(mesaj));
        QVERIFY(rulari > 1);
        QVERIFY(!dm.Tr.Active());
        QCOMPARE(Text(QStringLiteral("A"), 1), QStringLiteral("tura %1").arg(rulari));
        QCOMPARE(Randuri(QStringLiteral("B"), QStringLiteral("ID_ELEVI"), 2), 0);
    }

    // Any other database error is not tried again and keeps its own message.
    void otherErrorsPassThrough()
    {
        TDM &dm = m_b->Dm();
        int rulari = 0;
        const QString mesaj = MesajEroare([&] {
            ScrieInTranzactie(dm.Tr, [&] {
                ++rulari;
                Scrie(dm, QStringLiteral("A"), 99, QStringLiteral("fara elev"));
            });
        });
        QCOMPARE(rulari, 1);
        // A value of a student that is not there: said in Romanian, without the engine's text or the SQL.
        QVERIFY2(mesaj.startsWith(QStringLiteral("Operatia nu s-a facut: inregistrarea a fost stearsa")), qPrintable(mesaj));
        for (const char *strain : {"FOREIGN", "violation", "insert", "DATE", "constraint"})
            QVERIFY2(!mesaj.contains(QLatin1String(strain), Qt::CaseInsensitive), qPrintable(mesaj));
        QCOMPARE(Randuri(QStringLiteral("A"), QStringLiteral("ID_ELEVI"), 99), 0);
    }

    // A commit that fails (here an index the rows do not allow, built at commit) is reported
    // and not tried again: the client has forgotten that transaction while the server keeps
    // it, so a second try would wait for it for ever. Last, since that transaction stays.
    void failedCommitNotRetried()
    {
        TDM &dm = m_b->Dm();
        m_b->Executa({Insert(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("ID_ELEVI"), QStringLiteral("1")),
                      Insert(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("ID_ELEVI"), QStringLiteral("2"))});
        int rulari = 0;
        const QString mesaj = MesajEroare([&] {
            ScrieInTranzactie(dm.Tr, [&] {
                ++rulari;
                dm.Q1.SQL(QStringLiteral("create unique index UQ_TEST on \"DATE\" (COD_CAMP)"));
                dm.Q1.ExecSQL();
            });
        });
        QVERIFY2(mesaj.startsWith(QStringLiteral("Nu pot salva tranzactia")), qPrintable(mesaj));
        QCOMPARE(rulari, 1);
        QVERIFY(!dm.Tr.Active());
    }
};

QTEST_GUILESS_MAIN(TstScrieValoare)
#include "tst_scrievaloare.moc"
