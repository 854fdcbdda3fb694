#include "TBazaTest.h"
#include "ULegaturaElev.h"

#include <QtTest>

namespace {
// A student's row of a field, with its link to a school (0 for none).
struct TRand
{
    QString Camp;
    int Scoala;
};
} // namespace
Q_DECLARE_METATYPE(QList<TRand>)

// A student's link to a school: read from the rows that hold one, the latest winning, and
// written into every row of the school's fields and every row that held a link.
class TstLegaturaElev : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    // Each row in its own transaction, so the later rows are the more recent.
    void Randuri(int elev, const QList<TRand> &randuri)
    {
        for (const TRand &r : randuri)
            m_b->Executa({QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, IDF_SCOALA, "
                                         "VALOARE_TEXT, VALOARE_NUM) values ('S', 'P', '%1', %2, %3, 'text %1', 7)")
                              .arg(r.Camp)
                              .arg(elev)
                              .arg(r.Scoala ? QString::number(r.Scoala) : QStringLiteral("null"))});
    }
    QVariantList Legaturi(int elev)
    {
        return m_b->Coloana(QStringLiteral("select coalesce(cast(IDF_SCOALA as varchar(9)), '-') from \"DATE\" where "
                                           "ID_ELEVI = %1 order by COD_CAMP")
                                .arg(elev));
    }
    void Scrie(int elev, int scoala)
    {
        TScriere s(DM->Tr);
        ScrieLegatura(DM->Q8, elev, QStringLiteral("SCOALA"), scoala);
        s.Commit();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
        // Two school fields; VECHI belonged to the schools once and now to the students.
        m_b->Executa({QStringLiteral("delete from PROFIL_DIPLOMA where ASOCIAT_CU = 'SCOALA'"),
                      QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, ASOCIAT_CU, "
                                     "ONOREZ_SIMILAR, TIP_DE_DATE) values ('S', 'P', 'NUME', 'SCOALA', 'DA', 'TEXT')"),
                      QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, ASOCIAT_CU, "
                                     "ONOREZ_SIMILAR, TIP_DE_DATE) values ('S', 'P', 'ORAS', 'SCOALA', 'DA', 'TEXT')"),
                      QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, ASOCIAT_CU, "
                                     "ONOREZ_SIMILAR, TIP_DE_DATE) values ('S', 'P', 'VECHI', 'ELEVI', 'DA', 'TEXT')"),
                      QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                      QStringLiteral("insert into ELEVI (ID_ELEVI) values (2)")});
        for (int s : {1, 2, 3})
            m_b->Executa({QStringLiteral("insert into SCOALA (ID_SCOALA) values (%1)").arg(s)});
    }
    void cleanupTestCase() { m_b.reset(); }
    void init() { m_b->Executa({QStringLiteral("delete from \"DATE\"")}); }

    void citeste_data()
    {
        QTest::addColumn<QList<TRand>>("randuri");
        QTest::addColumn<int>("elev");
        QTest::addColumn<int>("legatura");
        QTest::newRow("no rows") << QList<TRand>{} << 1 << -1;
        QTest::newRow("rows without a link") << QList<TRand>{{"NUME", 0}, {"VECHI", 0}} << 1 << -1;
        // The student's first row is one without a link (a field that changed owner).
        QTest::newRow("unlinked row first") << QList<TRand>{{"VECHI", 0}, {"NUME", 3}, {"ORAS", 3}} << 1 << 3;
        QTest::newRow("disagreeing rows: the latest") << QList<TRand>{{"NUME", 1}, {"ORAS", 2}} << 1 << 2;
        QTest::newRow("disagreeing rows: the latest, other order") << QList<TRand>{{"ORAS", 2}, {"NUME", 1}} << 1 << 1;
        QTest::newRow("another student's link") << QList<TRand>{{"NUME", 2}} << 2 << -1;
        QTest::newRow("a student not yet saved") << QList<TRand>{{"NUME", 2}} << -1 << -1;
    }
    void citeste()
    {
        QFETCH(QList<TRand>, randuri);
        QFETCH(int, elev);
        QFETCH(int, legatura);
        Randuri(1, randuri);
        QCOMPARE(CitesteLegatura(DM->Q7, elev, QStringLiteral("SCOALA")), legatura);
        QVERIFY(!DM->Tr.Active());
        QVERIFY(!DM->Q7.Activ());
        // Read for every student at once, the same rule gives the same link.
        const QHash<int, int> toate = CitesteLegaturile(DM->Q7, QStringLiteral("SCOALA"));
        QCOMPARE(toate.value(elev, -1), legatura);
        QCOMPARE(toate.size(), CitesteLegatura(DM->Q7, 1, QStringLiteral("SCOALA")) != -1 ? 1 : 0);   // the rows are student 1's
        QVERIFY(!DM->Q7.Activ());
    }

    // Every row of the school's fields and every row that held a link get the new one; a
    // missing row is inserted empty; texts, numbers and other students stay as they were.
    void scrie()
    {
        Randuri(1, {{"VECHI", 1}, {"NUME", 1}});
        m_b->Executa({QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT) "
                                     "values ('S', 'P', 'ALTUL', 1, 'fara legatura')")});
        Randuri(2, {{"NUME", 1}});
        Scrie(1, 2);
        QCOMPARE(Legaturi(1), (QVariantList{"-", "2", "2", "2"}));   // ALTUL, NUME, ORAS, VECHI
        QCOMPARE(m_b->Coloana(QStringLiteral("select coalesce(VALOARE_TEXT || '/' || VALOARE_NUM, '-') from \"DATE\" where "
                                             "ID_ELEVI = 1 order by COD_CAMP")),
                 (QVariantList{"-", "text NUME/7.0000", "/0.0000", "text VECHI/7.0000"}));
        QCOMPARE(Legaturi(2), QVariantList{"1"});
        QCOMPARE(CitesteLegatura(DM->Q7, 1, QStringLiteral("SCOALA")), 2);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI is null")).toInt(), 0);

        // No link: none of the rows keeps one, so none comes back on the next read.
        Scrie(1, -1);
        QCOMPARE(Legaturi(1), (QVariantList{"-", "-", "-", "-"}));
        QCOMPARE(CitesteLegatura(DM->Q7, 1, QStringLiteral("SCOALA")), -1);
        QCOMPARE(Legaturi(2), QVariantList{"1"});
    }

    // A student without rows gets one for each field of the table, all linked.
    void scrieElevNou()
    {
        Scrie(2, 3);
        QCOMPARE(m_b->Coloana(QStringLiteral("select COD_CAMP || '=' || IDF_SCOALA from \"DATE\" where ID_ELEVI = 2 order by 1")),
                 (QVariantList{QStringLiteral("NUME=3"), QStringLiteral("ORAS=3")}));
        // Again: nothing is added twice.
        Scrie(2, 3);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = 2")).toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TstLegaturaElev)
#include "tst_legaturaelev.moc"
