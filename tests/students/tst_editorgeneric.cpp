/*
 * Tests the shared load and save of field editors on a database where students 3 and 7 and school
 * 3 exist. TEditorCampCF serves as the concrete editor and TEditorGeneric as the base. Every test
 * uses form F, page P, field C. Incarca wraps IncarcaCamp in a TCitire, Salveaza wraps
 * SalveazaCamp in a TScriere followed by Commit, and Rand reads back the first "DATE" row of form
 * F. init empties "DATE" before each test. The cases cover which owner column and id a save uses,
 * how typed text is cleaned and cut, which stored row a load shows, and errors from an unknown
 * owner.
 */
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "UEditorCampCF.h"
#include "UEroare.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// The generic load and save of a field editor on a real database: which owner column
// addresses the row, trimming and cutting, updates that clear the other owners.
class TstEditorGeneric : public QObject
{
    Q_OBJECT
    TBazaTest *m_b = nullptr;

    // Returns the listed columns of the first "DATE" row with COD_FORMULAR 'F', or an empty list
    // when there is none; the column count is the number of commas plus one, so each expression
    // passed must be free of commas: "ID_ELEVI, VALOARE_TEXT" gives two values.
    QVariantList Rand(const QString &coloane)
    {
        TCitire citire(DM->Tr);
        QVariantList rez;
        DM->Q1.SQL(QStringLiteral("select %1 from \"DATE\" where COD_FORMULAR='F'").arg(coloane));
        DM->Q1.Open();
        if (!DM->Q1.Eof())
            for (int i = 0; i < coloane.count(QLatin1Char(',')) + 1; ++i)
                rez << DM->Q1.Camp(i);
        DM->Q1.Close();
        return rez;
    }
    // Opens the write, saves and commits in one step; an exception from SalveazaCamp skips Commit.
    static void Salveaza(TEditorGeneric &e, int idElev, int idInreg, const QString &asociat)
    {
        TScriere s(DM->Tr);
        e.SalveazaCamp(idElev, idInreg, asociat);
        s.Commit();
    }
    // Loads field F.P.C under its own TCitire.
    static void Incarca(TEditorGeneric &e, const QString &asociat, int idElev, int idInreg)
    {
        TCitire c(DM->Tr);
        e.IncarcaCamp(QStringLiteral("F"), QStringLiteral("P"), QStringLiteral("C"), asociat, idElev, idInreg);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_b = new TBazaTest;
        m_b->Porneste();
        // These ids are the ones the saves and loads below refer to; init keeps them because it
        // clears only "DATE".
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (3)"),
                      QStringLiteral("insert into ELEVI (ID_ELEVI) values (7)"),
                      QStringLiteral("insert into SCOALA (ID_SCOALA) values (3)")});
    }
    void cleanupTestCase() { delete m_b; }
    void init() { m_b->Executa({QStringLiteral("delete from \"DATE\"")}); }

    void IdEfectiv_data()
    {
        QTest::addColumn<QString>("asociat");
        QTest::addColumn<int>("asteptat");
        // IdEfectiv(asociat, 7, 3) picks the first id, 7, only for the exact text "ELEVI"; lower
        // case or a trailing blank fall to the record id 3, as SCOALA does.
        QTest::newRow("ELEVI") << "ELEVI" << 7;
        QTest::newRow("SCOALA") << "SCOALA" << 3;
        QTest::newRow("elevi lower case") << "elevi" << 3;
        QTest::newRow("ELEVI with blank") << "ELEVI " << 3;
    }
    void IdEfectiv()
    {
        QFETCH(QString, asociat);
        QFETCH(int, asteptat);
        QCOMPARE(TEditorGeneric::IdEfectiv(asociat, 7, 3), asteptat);
    }

    void SalvareInsereaza_data()
    {
        QTest::addColumn<QString>("asociat");
        QTest::addColumn<QVariant>("idElevi");
        QTest::addColumn<QVariant>("idScoala");
        // The editor is loaded empty, then saved with student 7 and record 3; with "elevi" the row
        // ends up with 3 in ID_ELEVI and ID_SCOALA null.
        QTest::newRow("student field") << "ELEVI" << QVariant(7) << QVariant();
        QTest::newRow("school field") << "SCOALA" << QVariant() << QVariant(3);
        QTest::newRow("lower-case elevi uses the record id") << "elevi" << QVariant(3) << QVariant();
    }
    void SalvareInsereaza()
    {
        QFETCH(QString, asociat);
        QFETCH(QVariant, idElevi);
        QFETCH(QVariant, idScoala);
        TEditorCampCF e;
        Incarca(e, QStringLiteral("ELEVI"), -1, -1);
        QVERIFY(e.RzEdit1->text().isEmpty());
        e.RzEdit1->setText(QStringLiteral("RO123"));
        Salveaza(e, 7, 3, asociat);
        const QVariantList r = Rand(QStringLiteral("ID_ELEVI, ID_SCOALA, VALOARE_TEXT, VALOARE_NUM, COD_PAGINA, COD_CAMP"));
        // Six columns asked and six values back, so the row exists.
        QCOMPARE(r.size(), 6);
        QCOMPARE(r[0].isNull(), idElevi.isNull());
        QCOMPARE(r[1].isNull(), idScoala.isNull());
        if (!idElevi.isNull())
            QCOMPARE(r[0].toInt(), idElevi.toInt());
        if (!idScoala.isNull())
            QCOMPARE(r[1].toInt(), idScoala.toInt());
        QCOMPARE(r[2].toString(), QStringLiteral("RO123"));
        // A text save stores 0 in VALOARE_NUM.
        QCOMPARE(r[3].toDouble(), 0.0);
        QCOMPARE(r[4].toString(), QStringLiteral("P"));
        QCOMPARE(r[5].toString(), QStringLiteral("C"));
    }

    void TextSalvat_data()
    {
        QTest::addColumn<QString>("tastat");
        QTest::addColumn<QString>("stocat");
        // 70 'x' with the last six replaced by ABCDEF; expecting 64 'x' shows that the cut keeps
        // the first 64 characters.
        const QString s70 = QString(70, QLatin1Char('x')).replace(64, 6, QStringLiteral("ABCDEF"));
        QTest::newRow("70 cut to 64") << s70 << QString(64, QLatin1Char('x'));
        // Three leading blanks, 64 'y' and a 'z': blanks go first, so the 64 kept are all 'y' and
        // only the 'z' is cut.
        QTest::newRow("blanks removed before cutting") << QStringLiteral("   ") + QString(64, QLatin1Char('y')) + QStringLiteral("z")
                                                       << QString(64, QLatin1Char('y'));
        // A tab, \x01, CR and LF at the ends are removed too, leaving "abc d".
        QTest::newRow("control characters") << QStringLiteral("\t\x01 abc d \r\n") << QStringLiteral("abc d");
        QTest::newRow("inner blanks kept") << QStringLiteral("a  b") << QStringLiteral("a  b");
        // An empty typed text writes no row, while blanks alone write an empty string.
        QTest::newRow("empty") << QString() << QStringLiteral("");
        QTest::newRow("only blanks") << QStringLiteral("   ") << QStringLiteral("");
    }
    void TextSalvat()
    {
        QFETCH(QString, tastat);
        QFETCH(QString, stocat);
        TEditorCampCF e;
        Incarca(e, QStringLiteral("ELEVI"), 7, -1);
        e.RzEdit1->setText(tastat);
        Salveaza(e, 7, -1, QStringLiteral("ELEVI"));
        const QVariantList r = Rand(QStringLiteral("VALOARE_TEXT"));
        // A typed value gets its row even when it is saved empty; an empty editor nobody typed in
        // has nothing to write.
        if (tastat.isEmpty()) {
            QCOMPARE(r.size(), 0);
            return;
        }
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].toString(), stocat);
    }

    void Incarcare_data()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QString>("asociat");
        QTest::addColumn<QString>("afisat");
        // Each row seeds "DATE", then the editor loads for student 7 and record 3: student 3's
        // value and a row of field X leave the editor empty, and a SCOALA load finds school 3's
        // row through the record id.
        QTest::newRow("missing row") << QStringList() << "ELEVI" << "";
        QTest::newRow("null value") << QStringList{QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, "
                                                                 "ID_ELEVI) values ('F', 'P', 'C', 7)")}
                                    << "ELEVI" << "";
        QTest::newRow("own value") << QStringList{QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, "
                                                                "ID_ELEVI, VALOARE_TEXT) values ('F', 'P', 'C', 7, 'Pop')")}
                                   << "ELEVI" << "Pop";
        QTest::newRow("other student's value") << QStringList{QStringLiteral(
                                                       "insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, "
                                                       "VALOARE_TEXT) values ('F', 'P', 'C', 3, 'Ion')")}
                                               << "ELEVI" << "";
        QTest::newRow("school value by record id") << QStringList{QStringLiteral(
                                                          "insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_SCOALA, "
                                                          "VALOARE_TEXT) values ('F', 'P', 'C', 3, 'Liceul')")}
                                                   << "SCOALA" << "Liceul";
        QTest::newRow("other field") << QStringList{QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, "
                                                                  "ID_ELEVI, VALOARE_TEXT) values ('F', 'P', 'X', 7, 'Pop')")}
                                     << "ELEVI" << "";
    }
    void Incarcare()
    {
        QFETCH(QStringList, sql);
        QFETCH(QString, asociat);
        QFETCH(QString, afisat);
        if (!sql.isEmpty())
            m_b->Executa(sql);
        TEditorCampCF e;
        Incarca(e, asociat, 7, 3);
        QCOMPARE(e.RzEdit1->text(), afisat);
        // The codes passed to IncarcaCamp are kept and read back through CodFormular, CodPagina
        // and CodCamp.
        QCOMPARE(e.CodFormular() + e.CodPagina() + e.CodCamp(), QStringLiteral("FPC"));
        QVERIFY(!DM->Q1.Activ());
    }

    void ActualizareGolesteAlteProprietare()
    {
        // One row filled in every owner column, plus a link and a number.
        m_b->Executa({QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, ID_SCOALA, IDF_SCOALA, "
                                     "VALOARE_TEXT, VALOARE_NUM) values ('F', 'P', 'C', 7, 3, 3, 'vechi', 5)")});
        TEditorCampCF e;
        Incarca(e, QStringLiteral("ELEVI"), 7, -1);
        QCOMPARE(e.RzEdit1->text(), QStringLiteral("vechi"));
        e.RzEdit1->setText(QStringLiteral("nou"));
        Salveaza(e, 7, -1, QStringLiteral("ELEVI"));
        // Still one row: the save updated it instead of inserting a new one.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\"")).toInt(), 1);
        const QVariantList r = Rand(QStringLiteral("ID_ELEVI, ID_SCOALA, IDF_SCOALA, VALOARE_TEXT, VALOARE_NUM"));
        QCOMPARE(r[0].toInt(), 7);
        QVERIFY(r[1].isNull());          // the other owner column is cleared
        QCOMPARE(r[2].toInt(), 3);       // links are left alone
        QCOMPARE(r[3].toString(), QStringLiteral("nou"));
        // The old number 5 is replaced by 0 on a text save.
        QCOMPARE(r[4].toDouble(), 0.0);
    }

    void SalvareFolosesteArgumenteleApelului()
    {
        // Bound for student 3, saved for student 7: the save's arguments decide.
        TEditorCampCF e;
        Incarca(e, QStringLiteral("ELEVI"), 3, -1);
        e.RzEdit1->setText(QStringLiteral("x"));
        Salveaza(e, 7, -1, QStringLiteral("ELEVI"));
        QCOMPARE(Rand(QStringLiteral("ID_ELEVI")).value(0).toInt(), 7);
    }

    void ColoanaInexistentaPropagaEroarea()
    {
        TEditorCampCF e;
        Incarca(e, QStringLiteral("ELEVI"), 7, -1);
        e.RzEdit1->setText(QStringLiteral("x"));
        {
            TScriere s(DM->Tr);
            // NUEXISTA matches no owner column, so the save throws EEroare; the TScriere leaves
            // its block without Commit, and the final count shows nothing was stored.
            QVERIFY_THROWS_EXCEPTION(EEroare, e.SalveazaCamp(7, -1, QStringLiteral("NUEXISTA")));
            QVERIFY(!DM->Q1.Activ());
            QVERIFY(!DM->Q2.Activ());
            QVERIFY(DM->Tr.Active());   // the caller's transaction decides
        }
        // Loading with the same owner fails too, inside the TCitire of Incarca.
        QVERIFY_THROWS_EXCEPTION(EEroare, Incarca(e, QStringLiteral("NUEXISTA"), 7, -1));
        QVERIFY(!DM->Q1.Activ());
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\"")).toInt(), 0);
    }

    void PotSalvaDeBazaAvertizeaza()
    {
        // TPrompterScriptat records the warnings shown, so the one from the base PotSalva can be
        // compared.
        TPrompterScriptat p;
        TEditorGeneric e;
        // The base editor refuses to save and gives exactly one warning.
        QVERIFY(!e.PotSalva());
        QCOMPARE(p.Avertizari, QStringList{QStringLiteral("Functioa \"PotSalva\" nu este implementata pentru TEditorGeneric")});
        // The base saves nothing.
        {
            TScriere s(DM->Tr);
            e.SalveazaCamp(7, -1, QStringLiteral("ELEVI"));
            s.Commit();
        }
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\"")).toInt(), 0);
    }

    void Interfata()
    {
        TEditorCampCF e;
        IEditorGeneric *i = &e;
        // GetControl returns the editor widget itself.
        QCOMPARE(i->GetControl(), static_cast<QWidget *>(&e));
        i->SetIdElev(12);
        i->SetIdInregistrare(4);
        i->SetAsociatCu(QStringLiteral("SCOALA"));
        // The interface setters show up as the Qt properties IdElev, IdInregistrare and AsociatCu.
        QCOMPARE(e.property("IdElev").toInt(), 12);
        QCOMPARE(e.property("IdInregistrare").toInt(), 4);
        QCOMPARE(e.property("AsociatCu").toString(), QStringLiteral("SCOALA"));
        QVERIFY(i->PotSalva());
        // A field editor is 36 pixels high, owns a label child named RzLabel1 and has no object
        // name of its own.
        QCOMPARE(e.height(), 36);
        QVERIFY(e.findChild<QLabel *>(QStringLiteral("RzLabel1")));
        QVERIFY(e.objectName().isEmpty());
    }
};

// QTEST_MAIN provides main; the .moc include is required for a Q_OBJECT class declared in a .cpp.
QTEST_MAIN(TstEditorGeneric)
#include "tst_editorgeneric.moc"
