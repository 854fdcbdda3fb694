/*
 * Exercises TEditorCampLista on a test database started by TBazaTest. Helpers insert school rows,
 * their naming values in "DATE" and student link rows. Each test then loads the editor for a
 * student and checks the combo box items, ListaId, the current index and what SalveazaCamp writes
 * back. initTestCase gives SCOALA two naming fields, NUME and ORAS, whose values build each item's
 * text. init empties "DATE" and SCOALA before every test, so each test starts with no schools and
 * no links. In every expectation here item 0 is the no-selection entry, so item i+1 stands for
 * ListaId[i].
 */
#include "TBazaTest.h"
#include "UDenumireInregistrare.h"
#include "UEditorCampLista.h"
#include "UEroare.h"
#include "UProfilDiploma.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QtTest>

// The link drop-down: the rows of the linked table by their display text, the current
// link selected, the only row preselected for a new student, and the link written into
// every field of the linked table.
class TstEditorCampLista : public QObject
{
    Q_OBJECT
    TBazaTest *m_b = nullptr;

    // Inserts one SCOALA row per id, a NUME value 'Liceul <id>' and an ORAS value 'Oras <id>', all
    // sent in a single Executa call; the item texts then read like "Liceul 1; Oras 1".
    void Scoli(const QList<int> &ids)
    {
        QStringList sql;
        for (int id : ids) {
            sql << QStringLiteral("insert into SCOALA (ID_SCOALA) values (%1)").arg(id)
                << QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_SCOALA, VALOARE_TEXT) "
                                  "values ('S', 'P', 'NUME', %1, 'Liceul %1')")
                       .arg(id);
            // School 2 gets no ORAS value, so its item text has one part, "Liceul 2", and no
            // separator.
            if (id != 2)
                sql << QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_SCOALA, VALOARE_TEXT) "
                                      "values ('S', 'P', 'ORAS', %1, 'Oras %1')")
                           .arg(id);
        }
        m_b->Executa(sql);
    }
    // Writes one "DATE" row of student elev for field camp of form S, page P, pointing at school
    // scoala through IDF_SCOALA; the 'pastrat' text and the 0 number let tests check whether a
    // later save keeps or resets them.
    void Legatura(int elev, const QString &camp, int scoala)
    {
        m_b->Executa({QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, IDF_SCOALA, "
                                     "VALOARE_TEXT, VALOARE_NUM) values ('S', 'P', '%1', %2, %3, 'pastrat', 0)")
                          .arg(camp)
                          .arg(elev)
                          .arg(scoala)});
    }
    // Returns every item text of the combo box in order, the no-selection entry included.
    static QStringList Elemente(const TEditorCampLista &e)
    {
        QStringList r;
        for (int i = 0; i < e.RzComboBox1->count(); ++i)
            r << e.RzComboBox1->itemText(i);
        return r;
    }
    // Loads with empty form, page and field codes, SCOALA as the linked table and record id -1;
    // only the student id varies between tests.
    static void Incarca(TEditorCampLista &e, int idElev)
    {
        e.IncarcaCamp(QString(), QString(), QString(), QStringLiteral("SCOALA"), idElev, -1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_b = new TBazaTest;
        m_b->Porneste();
        // Replaces any SCOALA profile rows so the linked table has exactly the two TEXT naming
        // fields NUME and ORAS; students 1 and 2 stay for the whole run because init never deletes
        // ELEVI.
        m_b->Executa({QStringLiteral("delete from PROFIL_DIPLOMA where ASOCIAT_CU = 'SCOALA'"),
                      QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, ASOCIAT_CU, "
                                     "ONOREZ_SIMILAR, SIMILAR_CU, TIP_DE_DATE) values ('S', 'P', 'NUME', 'SCOALA', 'DA', '', "
                                     "'TEXT')"),
                      QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, ASOCIAT_CU, "
                                     "ONOREZ_SIMILAR, SIMILAR_CU, TIP_DE_DATE) values ('S', 'P', 'ORAS', 'SCOALA', 'DA', '', "
                                     "'TEXT')"),
                      QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                      QStringLiteral("insert into ELEVI (ID_ELEVI) values (2)")});
        // The item texts below put NUME before ORAS, matching the order CampuriTabel reports here.
        QCOMPARE(ProfilInregistrat()->CampuriTabel(QStringLiteral("SCOALA")), QStringLiteral("{S.P.NUME}; {S.P.ORAS}"));
    }
    void cleanupTestCase() { delete m_b; }
    // Only "DATE" and SCOALA are cleared per test; PROFIL_DIPLOMA and ELEVI keep what initTestCase
    // set, so a test that adds a profile row must remove it itself.
    void init() { m_b->Executa({QStringLiteral("delete from \"DATE\""), QStringLiteral("delete from SCOALA")}); }

    void StudentLegatSelectat()
    {
        Scoli({1, 2, 3});
        Legatura(1, QStringLiteral("NUME"), 3);
        TEditorCampLista e;
        Incarca(e, 1);
        QCOMPARE(Elemente(e), (QStringList{QStringLiteral("-= fara selectie =-"), QStringLiteral("Liceul 1; Oras 1"),
                                           QStringLiteral("Liceul 2"), QStringLiteral("Liceul 3; Oras 3")}));
        QCOMPARE(e.ListaId, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        // School 3 is linked and ListaId[2] is "3"; with item 0 in front that is index 3.
        QCOMPARE(e.RzComboBox1->currentIndex(), 3);
        QCOMPARE(e.TabelLegat, QStringLiteral("SCOALA"));
        QVERIFY(!DM->Tr.Active());   // its own reading transaction is gone
        QVERIFY(!DM->Q7.Activ());
    }

    void Preselectie_data()
    {
        QTest::addColumn<QList<int>>("scoli");
        QTest::addColumn<int>("elev");
        QTest::addColumn<int>("selectat");
        // Only a new student (id -1) facing exactly one school gets that school preselected at
        // index 1; two schools, a saved student without a link, or no schools at all leave item 0.
        QTest::newRow("new student, one school") << QList<int>{5} << -1 << 1;
        QTest::newRow("new student, two schools") << QList<int>{5, 6} << -1 << 0;
        QTest::newRow("saved student without a link, one school") << QList<int>{5} << 2 << 0;
        QTest::newRow("no schools") << QList<int>{} << -1 << 0;
    }
    void Preselectie()
    {
        QFETCH(QList<int>, scoli);
        QFETCH(int, elev);
        QFETCH(int, selectat);
        Scoli(scoli);
        TEditorCampLista e;
        Incarca(e, elev);
        // One more item than schools because of the no-selection entry; with no schools the count
        // is 1.
        QCOMPARE(e.RzComboBox1->count(), scoli.size() + 1);
        QCOMPARE(e.RzComboBox1->itemText(0), QStringLiteral("-= fara selectie =-"));
        QCOMPARE(e.RzComboBox1->currentIndex(), selectat);
    }

    void InTranzactiaApelantului()
    {
        Scoli({1});
        // The TCitire is opened before loading; the load reads inside it and leaves
        // DM->Tr.Active() true, unlike StudentLegatSelectat where nothing was open beforehand.
        TCitire c(DM->Tr);
        TEditorCampLista e;
        Incarca(e, 1);
        QVERIFY(DM->Tr.Active());
        QCOMPARE(e.RzComboBox1->count(), 2);
    }

    void SalvareFaraSelectie()
    {
        Scoli({1, 3});
        Legatura(1, QStringLiteral("NUME"), 3);
        TEditorCampLista e;
        Incarca(e, 1);
        // With schools 1 and 3, ListaId is ["1", "3"], so the link to 3 shows at index 2.
        QCOMPARE(e.RzComboBox1->currentIndex(), 2);
        // Index 0 is the no-selection entry, and PotSalva still accepts it.
        e.RzComboBox1->setCurrentIndex(0);
        QVERIFY(e.PotSalva());
        {
            TScriere s(DM->Tr);
            // The record id 99 and the third argument do not steer this save: the rows are found
            // below by ID_ELEVI = 1.
            e.SalveazaCamp(1, 99, QStringLiteral("ignorat"));
            s.Commit();
        }
        // Both naming fields of SCOALA now have a row for student 1 and neither keeps a link: the
        // NUME row existed and lost its IDF_SCOALA, the ORAS row was inserted without one.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = 1")).toInt(), 2);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = 1 and IDF_SCOALA is null")).toInt(), 2);
        // The existing row keeps its text; the inserted one is empty with 0.
        QCOMPARE(m_b->Valoare(QStringLiteral("select VALOARE_TEXT from \"DATE\" where ID_ELEVI = 1 and COD_CAMP = 'NUME'")).toString(),
                 QStringLiteral("pastrat"));
        QCOMPARE(m_b->Valoare(QStringLiteral("select VALOARE_TEXT from \"DATE\" where ID_ELEVI = 1 and COD_CAMP = 'ORAS'")).toString(),
                 QStringLiteral(""));
        QCOMPARE(m_b->Valoare(QStringLiteral("select VALOARE_NUM from \"DATE\" where ID_ELEVI = 1 and COD_CAMP = 'ORAS'")).toDouble(), 0.0);
    }

    // The link as it was loaded is not written again: no row changes, none is added.
    void NeschimbatNuScrie()
    {
        Scoli({1, 3});
        Legatura(1, QStringLiteral("NUME"), 3);
        Legatura(1, QStringLiteral("ORAS"), 3);
        // Snapshots each row as field/link/text/record version; coalesce turns a null link into
        // -1, because concatenating a null in SQL makes the whole string null.
        const QVariantList inainte = m_b->Coloana(QStringLiteral("select COD_CAMP || '/' || coalesce(IDF_SCOALA, -1) || '/' "
                                                                 "|| VALOARE_TEXT || '/' || RDB$RECORD_VERSION from \"DATE\" where ID_ELEVI = 1 order by 1"));
        TEditorCampLista e;
        Incarca(e, 1);
        QVERIFY(e.PotSalva());
        {
            TScriere s(DM->Tr);
            e.SalveazaCamp(1, -1, QStringLiteral("ELEVI"));
            s.Commit();
        }
        // The record versions too: a row written again with the same values is a new version.
        QCOMPARE(m_b->Coloana(QStringLiteral("select COD_CAMP || '/' || coalesce(IDF_SCOALA, -1) || '/' || VALOARE_TEXT "
                                             "|| '/' || RDB$RECORD_VERSION from \"DATE\" where ID_ELEVI = 1 order by 1")),
                 inainte);
        // The snapshot held both link rows, so the equality above covers both of them.
        QCOMPARE(inainte.size(), 2);
    }

    void SalvareScoalaAleasa()
    {
        Scoli({1, 2, 3});
        TEditorCampLista e;
        Incarca(e, 2);
        QCOMPARE(e.RzComboBox1->currentIndex(), 0);
        // Student 2 has no link, so index 0 was current; index 2 is ListaId[1], school 2.
        e.RzComboBox1->setCurrentIndex(2);
        {
            TScriere s(DM->Tr);
            e.SalveazaCamp(2, -1, QStringLiteral("ELEVI"));
            s.Commit();
        }
        // Both naming fields get a row for student 2 pointing at school 2.
        QCOMPARE(m_b->Coloana(QStringLiteral("select IDF_SCOALA from \"DATE\" where ID_ELEVI = 2")),
                 (QVariantList{2, 2}));
        // The value lookup now follows the link.
        QCOMPARE(DM->CitesteValoare(QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("NUME"), 2, -1),
                 QStringLiteral("Liceul 2"));
        // A fresh editor reads the saved link back and shows the same index.
        TEditorCampLista din;
        Incarca(din, 2);
        QCOMPARE(din.RzComboBox1->currentIndex(), 2);
    }

    void SalvareFaraTranzactie()
    {
        Scoli({1});
        TEditorCampLista e;
        Incarca(e, 1);
        try {
            // No TScriere is open, so SalveazaCamp throws EEroare with the message checked below
            // instead of writing; QFAIL catches a save that returned normally.
            e.SalveazaCamp(1, -1, QStringLiteral("ELEVI"));
            QFAIL("no error");
        } catch (const EEroare &err) {
            QCOMPARE(err.Mesaj(), QStringLiteral("Nu am tranzactia deschisa!"));
        }
        // Nothing reached "DATE" for student 1.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = 1")).toInt(), 0);
    }

    void Goleste()
    {
        Scoli({1, 2});
        TEditorCampLista e;
        Incarca(e, 1);
        // Goleste drops the school items and ListaId but keeps the no-selection entry.
        e.Goleste();
        QCOMPARE(Elemente(e), QStringList{QStringLiteral("-= fara selectie =-")});
        QVERIFY(e.ListaId.isEmpty());
    }

    // A field that moved from the students to the schools has a row of the student without a
    // link, written before the link rows: the link is still found, and saving the list as it
    // was shown keeps it in every row.
    void OwnerChangeKeepsTheLink()
    {
        Scoli({1, 3});
        // The MUTAT row belongs to student 1, has no IDF_SCOALA and is inserted before the two
        // link rows.
        m_b->Executa({QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT, "
                                     "VALOARE_NUM) values ('S', 'P', 'MUTAT', 1, 'al elevului', 0)"),
                      QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, ASOCIAT_CU, "
                                     "ONOREZ_SIMILAR, SIMILAR_CU, TIP_DE_DATE) values ('S', 'P', 'MUTAT', 'SCOALA', 'NU', '', "
                                     "'TEXT')")});
        Legatura(1, QStringLiteral("NUME"), 3);
        Legatura(1, QStringLiteral("ORAS"), 3);
        // A failing QCOMPARE returns from the test, so the scope guard removes the MUTAT profile
        // row on every exit; init does not reset PROFIL_DIPLOMA, so the row would otherwise stay
        // for the tests after this one.
        const auto inapoi = qScopeGuard([this] {
            m_b->Executa({QStringLiteral("delete from PROFIL_DIPLOMA where COD_CAMP = 'MUTAT'")});
        });
        TEditorCampLista e;
        Incarca(e, 1);
        // The link is read from the NUME and ORAS rows although the unlinked MUTAT row came first.
        QCOMPARE(e.RzComboBox1->currentText(), QStringLiteral("Liceul 3; Oras 3"));
        {
            TScriere s(DM->Tr);
            e.SalveazaCamp(1, -1, QStringLiteral("ELEVI"));
            s.Commit();
        }
        // All three rows of student 1, MUTAT included, now carry school 3, while MUTAT keeps its
        // own text.
        QCOMPARE(m_b->Coloana(QStringLiteral("select IDF_SCOALA from \"DATE\" where ID_ELEVI = 1")), (QVariantList{3, 3, 3}));
        QCOMPARE(m_b->Valoare(QStringLiteral("select VALOARE_TEXT from \"DATE\" where COD_CAMP = 'MUTAT'")).toString(),
                 QStringLiteral("al elevului"));
    }

    // A record's display text: its naming values, without the empty and the repeated ones.
    void UnesteDenumirea_data()
    {
        QTest::addColumn<QStringList>("valori");
        QTest::addColumn<QString>("denumire");
        // Values are trimmed, empty ones dropped, repeats dropped after trimming with case counted
        // as a difference, and the rest joined with "; ": {" Liceul X ", "Liceul X", "  "} gives
        // "Liceul X", while {"Arad", "ARAD"} keeps both.
        QTest::newRow("empty values between") << QStringList{"Liceul X", "", "Arad", "", ""} << "Liceul X; Arad";
        QTest::newRow("repeated values") << QStringList{"Liceul X", "Arad", "Arad", "Liceul X", "Arad"} << "Liceul X; Arad";
        QTest::newRow("first empty") << QStringList{"", "A"} << "A";
        QTest::newRow("blanks around") << QStringList{" Liceul X ", "Liceul X", "  "} << "Liceul X";
        QTest::newRow("case differs") << QStringList{"Arad", "ARAD"} << "Arad; ARAD";
        QTest::newRow("all empty") << QStringList{"", " "} << "";
        QTest::newRow("none") << QStringList{} << "";
    }
    void UnesteDenumirea()
    {
        QFETCH(QStringList, valori);
        QFETCH(QString, denumire);
        // The leading :: calls the free function UnesteDenumirea, not this slot of the same name.
        QCOMPARE(::UnesteDenumirea(valori), denumire);
    }

    // In the list, a school whose two naming fields hold the same text shows it once.
    void DenumireFaraRepetari()
    {
        // School 7 holds 'Arad' in both NUME and ORAS; student 1 has no link, so only the list
        // content matters.
        m_b->Executa({QStringLiteral("insert into SCOALA (ID_SCOALA) values (7)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_SCOALA, VALOARE_TEXT) "
                                     "values ('S', 'P', 'NUME', 7, 'Arad')"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_SCOALA, VALOARE_TEXT) "
                                     "values ('S', 'P', 'ORAS', 7, 'Arad')")});
        TEditorCampLista e;
        Incarca(e, 1);
        QCOMPARE(Elemente(e), (QStringList{QStringLiteral("-= fara selectie =-"), QStringLiteral("Arad")}));
        // DenumireInregistrare gives the same deduplicated text for that record.
        QCOMPARE(DenumireInregistrare(QStringLiteral("SCOALA"), 7), QStringLiteral("Arad"));
    }
};

// QTEST_MAIN provides main and runs the private slots in declaration order, each *_data slot
// feeding its test; the .moc include is needed because the Q_OBJECT class is declared in this
// .cpp.
QTEST_MAIN(TstEditorCampLista)
#include "tst_editorcamplista.moc"
