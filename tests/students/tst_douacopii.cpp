/*
 * Runs a second copy of the program, the copie_elev process, on the same Firebird databases as
 * this one. init builds a fresh database holding student 1 with the name "Pop" and a CNP. Copie
 * starts the child and waits until its dialog is open. Termina sends it one command, closes its
 * input and returns its output lines. The tests cover a save conflict with each answer, a delete
 * in one copy against a save in the other in both directions, and the student list noticing the
 * other copy's save.
 */
#include "TBazaTest.h"
#include "TDialogElev.h"
#include "TPrompterScriptat.h"
#include "UAdaugaElev.h"
#include "UEditorGeneric.h"
#include "UEditorGenericComplex.h"
#include "UListaElevi.h"
#include "UMotorFirebird.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kCamp = QStringLiteral("C_NUME");

} // namespace

// Two copies of the program on one database (this process and a second one, as two windows or
// two workstations): a save never overwrites the other's in silence.
class TstDouaCopii : public QObject
{
    Q_OBJECT
    QTemporaryDir m_motor;
    std::unique_ptr<TBazaTest> m_b;

    // Reads the stored name of the student straight from the database, whichever copy wrote it.
    QString Valoare(int elev) { return DM->CitesteValoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), kCamp, elev, -1); }

    // The second copy, with the dialog open on the student.
    std::unique_ptr<QProcess> Copie(int elev, const QString &valoare, int alegere = -1)
    {
        auto p = std::make_unique<QProcess>();
        QStringList a{m_b->Director().Cale(), QString::number(elev), kCamp, valoare};
        // The choice is passed only when it is 0 or more; the child queues it as the answer to its
        // prompter's question.
        if (alegere >= 0)
            a << QString::number(alegere);
        p->start(QStringLiteral(CERTAVO_BIN_DIR "/../tests/copie_elev"), a);
        // The checks are wrapped in a lambda returning void because QVERIFY and QCOMPARE return
        // from their function on failure, and Copie itself returns a pointer. The child gets up to
        // 60 s to open its dialog and print "deschis".
        [&] {
            QVERIFY(p->waitForStarted());
            QVERIFY(p->waitForReadyRead(60000));
            QCOMPARE(p->readLine().trimmed(), QByteArray("deschis"));
        }();
        return p;
    }
    static QStringList Termina(QProcess &p, const QByteArray &comanda)
    {
        p.write(comanda + '\n');
        // Closing the child's input ends its getline read even without a newline. Its output is
        // then read whole and split into lines, with empty ones skipped.
        p.closeWriteChannel();
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    // Every test needs both processes to open the same databases, so sharing must succeed first.
    void initTestCase() { QVERIFY(MotorFirebird::PartajeazaBazele(m_motor.path())); }
    void init()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
        // After this the generator's next value is 2, so a student added later does not collide
        // with ID 1.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                      QStringLiteral("SET GENERATOR G_ID_ELEVI TO 1"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT) "
                                     "values ('Certavo', 'FATA', 'C_NUME', 1, 'Pop')"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT) "
                                     "values ('Certavo', 'FATA', 'C_CNP', 1, '1900101123457')")});
    }
    void cleanup() { m_b.reset(); }

    // Both open the student, both save: the second is told what the first changed and chooses.
    // "Reincarca" shows the first's value and writes nothing; "Suprascrie" writes its own.
    void secondSaveAsks_data()
    {
        QTest::addColumn<int>("alegere");
        QTest::addColumn<QString>("ramas");
        QTest::newRow("Reincarca") << 0 << "Ionescu";
        QTest::newRow("Suprascrie") << 1 << "Popescu";
    }
    void secondSaveAsks()
    {
        QFETCH(int, alegere);
        QFETCH(QString, ramas);
        TPrompterScriptat p;
        TAdaugaElev d;
        d.PregatesteModificare(1);
        d.show();
        // This dialog loaded "Pop" before the child saved "Ionescu", so the click below meets a
        // change it did not see.
        auto copie = Copie(1, QStringLiteral("Ionescu"));
        const QStringList iesire = Termina(*copie, "salveaza");
        QVERIFY2(iesire.contains(QStringLiteral("rezultat 1")), qPrintable(iesire.join(QLatin1Char('\n'))));
        QCOMPARE(Valoare(1), QStringLiteral("Ionescu"));

        Scrie(d, kCamp, QStringLiteral("Popescu"));
        // The answer is queued before the click. The question must name the other copy's change as
        // "Pop" -> "Ionescu" and offer three buttons.
        p.Alegeri.enqueue(alegere);
        QTest::mouseClick(d.RzBitBtn1, Qt::LeftButton);
        QCOMPARE(p.Intrebari.size(), 1);
        QVERIFY2(p.Intrebari.first().startsWith(QStringLiteral("Elevul a fost modificat in alta fereastra")),
                 qPrintable(p.Intrebari.first()));
        QVERIFY2(p.Intrebari.first().contains(QStringLiteral("\"Pop\" -> \"Ionescu\"")), qPrintable(p.Intrebari.first()));
        QCOMPARE(p.Butoane.first(), (QStringList{"Reincarca", "Suprascrie", "Renunt"}));
        QCOMPARE(Valoare(1), ramas);
        if (alegere == 0) {
            // Still open, showing what the other copy saved; a save now asks nothing.
            QCOMPARE(d.result(), 0);
            QCOMPARE(EditorPentru(&d, kCamp)->ValoareAfisata(), QStringLiteral("Ionescu"));
            QVERIFY(!d.Editor->Modificat());
            Scrie(d, kCamp, QStringLiteral("Ionescu-Pop"));
            QTest::mouseClick(d.RzBitBtn1, Qt::LeftButton);
            // Still one question: after the reload the dialog's base value is the other copy's, so
            // this save finds no conflict.
            QCOMPARE(p.Intrebari.size(), 1);
            QCOMPARE(d.result(), 1);
            QCOMPARE(Valoare(1), QStringLiteral("Ionescu-Pop"));
        } else {
            QCOMPARE(d.result(), 1);
        }
    }

    // A student the other copy deleted: the save says so in Romanian and writes nothing.
    void deletedByTheOther()
    {
        TPrompterScriptat p;
        TAdaugaElev d;
        d.PregatesteModificare(1);
        d.show();
        // This child is only used to delete student 1, so it gets no value to type.
        auto copie = Copie(1, QString());
        Termina(*copie, "sterge");
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 0);
        Scrie(d, kCamp, QStringLiteral("Popescu"));
        QTest::mouseClick(d.RzBitBtn1, Qt::LeftButton);
        QCOMPARE(d.result(), 0);
        QCOMPARE(p.Erori, QStringList{QStringLiteral("Elevul a fost sters in alta fereastra sau pe alt calculator dupa "
                                                     "ce l-ati deschis aici; valorile scrise aici nu au fost salvate.")});
        // The refused save left no DATE rows behind for the deleted student.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = 1")).toInt(), 0);
    }

    // The other way round: deleted here, saved there.
    void savedThereAfterDeletedHere()
    {
        // The child opens the student first, then this process deletes it, and the child's save
        // returns 0 with the deletion error.
        auto copie = Copie(1, QStringLiteral("Ionescu"));
        m_b->Dm().StergeInregistrarile(QStringLiteral("ELEVI"), {1});
        const QStringList iesire = Termina(*copie, "salveaza");
        QVERIFY2(iesire.contains(QStringLiteral("rezultat 0")), qPrintable(iesire.join(QLatin1Char('\n'))));
        QVERIFY2(iesire.contains(QStringLiteral("eroare Elevul a fost sters in alta fereastra sau pe alt calculator dupa "
                                                "ce l-ati deschis aici; valorile scrise aici nu au fost salvate.")),
                 qPrintable(iesire.join(QLatin1Char('\n'))));
    }

    // The list of this copy notices the other's save when it is activated again, and only then.
    void listNoticesAtActivation()
    {
        TListaElevi lista;
        lista.Reincarca();
        QCOMPARE(lista.Linii.size(), size_t(1));
        QVERIFY(lista.Linii.front().Nume.contains(QStringLiteral("Pop")));
        auto copie = Copie(1, QStringLiteral("Ionescu"));
        Termina(*copie, "salveaza");
        // The other copy's save does not reach this list by itself. Only VerificaModificari on the
        // shown list reloads the name.
        QVERIFY(!lista.Linii.front().Nume.contains(QStringLiteral("Ionescu")));
        lista.show();
        lista.VerificaModificari();
        QVERIFY2(lista.Linii.front().Nume.contains(QStringLiteral("Ionescu")), qPrintable(lista.Linii.front().Nume));
    }
};

QTEST_MAIN(TstDouaCopii)
#include "tst_douacopii.moc"
