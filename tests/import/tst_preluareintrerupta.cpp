#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "TZipTest.h"
#include "UUrmaLucru.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString CodCnp = QStringLiteral("Certavo.FATA.C_CNP");

// Every student of the database by CNP: each of its field codes with its text.
using TElevi = QMap<QString, QMap<QString, QString>>;

QString Cnp(int rand) { return QString::number(rand % 2 ? 1 : 2) + QString::number(990101000000LL + rand); }
QString Nume(int rand) { return QStringLiteral("Elev%1 Prenume%2").arg(rand).arg(rand % 7); }

// The k-th imported field takes its value from the name column, the CNP, the name's second part
// or a constant, in turn; and what that gives for a row.
QString Sursa(int k)
{
    switch (k % 4) {
    case 0: return QStringLiteral("coloana:B");
    case 1: return QStringLiteral("sex:fata%1/baiat%1").arg(k);
    case 2: return QStringLiteral("adoua:B");
    default: return QStringLiteral("constanta:valoarea %1").arg(k);
    }
}
QString Asteptat(int k, int rand)
{
    switch (k % 4) {
    case 0: return Nume(rand);
    case 1: return (rand % 2 ? QStringLiteral("baiat%1") : QStringLiteral("fata%1")).arg(k);
    case 2: return QStringLiteral("Prenume%1").arg(rand % 7);
    default: return QStringLiteral("valoarea %1").arg(k);
    }
}

} // namespace

// The import killed at random moments: every student stays whole (all its rows or none), and a
// run to the end then gives what an uninterrupted import gives.
class TestPreluareIntrerupta : public QObject
{
    Q_OBJECT
    TPrompterScriptat m_prompter; // no box may wait in a test
    QTemporaryDir m_dir;
    QString m_registru;
    int m_randuri = 120;
    int m_opriri = 8;
    // Rows a commit: several commits in a run, so that kills land between and inside them.
    int m_lot = 10;

    QStringList m_campuri; // the imported fields: every text field of the student's own

    QStringList Argumente(TBazaTest &b) const
    {
        QStringList arg = {b.Director().Cale(), m_registru, QStringLiteral("A"), QString::number(m_lot)};
        for (int k = 0; k < m_campuri.size(); ++k)
            arg << m_campuri[k] + QLatin1Char('=') + Sursa(k);
        return arg;
    }

    // Runs the import; when `opresteLa` >= 0 it is killed once that many rows are committed,
    // after a random few milliseconds more (inside the next transaction); when `moareDupa` > 0 it
    // kills itself as soon as that many rows are committed. True when it was killed before its end.
    bool Ruleaza(TBazaTest &b, int opresteLa, int moareDupa = 0)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (moareDupa > 0) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("CERTAVO_OPRIRE_DUPA"), QString::number(moareDupa));
            p.setProcessEnvironment(env);
        }
        p.start(QStringLiteral(CERTAVO_PRELUARE_COPIL), Argumente(b));
        if (!p.waitForStarted(30000))
            qFatal("child did not start");
        int gata = -1;
        QByteArray rest;
        while (opresteLa >= 0 && gata < opresteLa && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            rest += p.readAllStandardOutput();
            qsizetype nl;
            while ((nl = rest.indexOf('\n')) >= 0) {
                const QByteArray linie = rest.left(nl);
                rest.remove(0, nl + 1);
                if (linie.startsWith("pornit"))
                    gata = 0;
                else if (linie.startsWith("rand "))
                    gata = linie.mid(5).toInt();
            }
        }
        bool oprit = false;
        if (opresteLa >= 0 && p.state() == QProcess::Running) {
            // A transaction of rows takes some tens of milliseconds: the kill lands anywhere inside
            // the next one or two.
            QThread::usleep(QRandomGenerator::global()->bounded(150000));
            p.kill(); // SIGKILL: no handler, no clean-up, as a power cut
            oprit = true;
        }
        if (!p.waitForFinished(300000))
            qFatal("child did not end");
        if (moareDupa > 0)
            return p.exitStatus() == QProcess::CrashExit;
        if (!oprit) {
            rest += p.readAllStandardOutput();
            if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !rest.contains("sfarsit"))
                qFatal("import failed: %s", rest.constData());
        }
        return oprit && p.exitStatus() == QProcess::CrashExit;
    }

    static TElevi Elevi(TBazaTest &b)
    {
        TDM &dm = b.Porneste();
        QMap<int, QMap<QString, QString>> dupaId;
        {
            TCitire citire(dm.Tr);
            TQuery &q = dm.Q1;
            q.SQL(QStringLiteral("select e.ID_ELEVI, d.COD_FORMULAR, d.COD_PAGINA, d.COD_CAMP, d.VALOARE_TEXT "
                                 "from ELEVI e left join \"DATE\" d on d.ID_ELEVI = e.ID_ELEVI"));
            for (q.Open(); !q.Eof(); q.Next()) {
                auto &elev = dupaId[q.Intreg(QStringLiteral("ID_ELEVI"))];
                if (!q.Text(QStringLiteral("COD_CAMP")).isEmpty())
                    elev.insert(q.Text(QStringLiteral("COD_FORMULAR")) + QLatin1Char('.') + q.Text(QStringLiteral("COD_PAGINA"))
                                    + QLatin1Char('.') + q.Text(QStringLiteral("COD_CAMP")),
                                q.Text(QStringLiteral("VALOARE_TEXT")));
            }
            q.Close();
        }
        b.Opreste(); // the child needs the database to itself
        TElevi elevi;
        for (auto it = dupaId.cbegin(); it != dupaId.cend(); ++it) {
            // A student without its CNP, or two with one CNP, is a half-written import.
            const QString cheie = it->value(CodCnp, QStringLiteral("fara CNP, id %1").arg(it.key()));
            if (elevi.contains(cheie))
                qFatal("two students with CNP %s", qPrintable(cheie));
            elevi.insert(cheie, *it);
        }
        return elevi;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TBazaTest::InregistreazaZEZ();
        // Small enough by default to stay within a minute or two; the full 999 rows on request.
        m_randuri = qEnvironmentVariableIntValue("CERTAVO_RANDURI_INTRERUPERE") ?: m_randuri;
        m_opriri = qEnvironmentVariableIntValue("CERTAVO_OPRIRI_INTRERUPERE") ?: m_opriri;
        QByteArray foaie = "<sheetData>";
        for (int r = 0; r < m_randuri; ++r)
            foaie += QStringLiteral("<row r=\"%1\"><c r=\"A%1\" t=\"inlineStr\"><is><t>%2</t></is></c>"
                                    "<c r=\"B%1\" t=\"inlineStr\"><is><t>%3</t></is></c></row>")
                         .arg(r + 1)
                         .arg(Cnp(r), Nume(r))
                         .toUtf8();
        foaie += "</sheetData>";
        m_registru = m_dir.filePath(QStringLiteral("elevi.xlsx"));
        ScrieZip(m_registru, Xlsx(foaie));
        TBazaTest b;
        b.Porneste();
        for (const QVariant &c : b.Coloana(QStringLiteral(
                 "select COD_FORMULAR || '.' || COD_PAGINA || '.' || COD_CAMP from PROFIL_DIPLOMA where ASOCIAT_CU = "
                 "'ELEVI' and TIP_DE_DATE = 'TEXT' and coalesce(SIMILAR_CU, '') = '' order by ORDINE")))
            m_campuri << c.toString().trimmed();
        QVERIFY(m_campuri.size() > 10);
    }

    void everyStudentWholeAfterEachKill()
    {
        TElevi asteptat;
        {
            TBazaTest b;
            Ruleaza(b, -1);
            asteptat = Elevi(b);
        }
        // The uninterrupted import itself: one whole student per row, with the row's values.
        QCOMPARE(asteptat.size(), m_randuri);
        const int campuri = asteptat.first().size();
        for (int r = 0; r < m_randuri; ++r) {
            const auto &elev = asteptat.value(Cnp(r));
            QCOMPARE(elev.size(), campuri);
            for (int k = 0; k < m_campuri.size(); ++k)
                QCOMPARE(elev.value(m_campuri[k]), Asteptat(k, r));
        }

        TBazaTest b;
        int oprite = 0, cuNota = 0;
        for (int i = 0; i < m_opriri; ++i) {
            const int la = int(QRandomGenerator::global()->bounded(m_randuri));
            const bool oprit = Ruleaza(b, la);
            // A kill leaves one note for the next start (none when it landed after the import's
            // end, as the process was closing); a run that ended leaves none.
            const int note = int(TUrmaLucru::Ramase().size());
            QVERIFY2(note <= int(oprit), qPrintable(QStringLiteral("%1 notes after a run killed after %2 rows: %3")
                                                        .arg(note).arg(la).arg(oprit)));
            cuNota += note;
            if (oprit)
                ++oprite;
            const TElevi elevi = Elevi(b);
            QVERIFY2(elevi.size() >= std::min(la, m_randuri), qPrintable(QStringLiteral("killed after %1 rows, %2 students")
                                                                             .arg(la).arg(elevi.size())));
            for (auto it = elevi.cbegin(); it != elevi.cend(); ++it)
                QVERIFY2(asteptat.value(it.key()) == *it,
                         qPrintable(QStringLiteral("student %1 half-written after a kill after %2 rows").arg(it.key()).arg(la)));
        }
        QVERIFY2(oprite > 0, "the import was never killed");
        QVERIFY(cuNota > 0);
        Ruleaza(b, -1);
        QCOMPARE(Elevi(b), asteptat);
        QCOMPARE(TUrmaLucru::Ramase(), QStringList());
    }

    // An import killed after its third commit: the next start names the file and the sheet, the
    // rows kept (exactly what the database holds) and the rows not imported, once. An import run
    // to its end leaves nothing to say.
    void nextStartSaysWhatWasKept()
    {
        TBazaTest b;
        QVERIFY(Ruleaza(b, -1, 3 * m_lot));
        QCOMPARE(Elevi(b).size(), 3 * m_lot);
        QCOMPARE(QDir(TUrmaLucru::Dosar()).entryList({QStringLiteral("*.urma")}, QDir::Files).size(), 1);
        TPrompterScriptat p;
        TUrmaLucru::Raporteaza();
        QCOMPARE(p.Avertizari.size(), 1);
        const QRegularExpression asteptat(
            QStringLiteral("^Ultima data, programul s-a oprit inainte de a termina ce facea:\n\n"
                           "Programul s-a oprit pe neasteptate \\(o cadere, o pana de curent sau o oprire fortata\\) "
                           "dupa \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\. "
                           "Importul din fisierul \"%1\", foaia \"[^\"]+\", nu s-a terminat\\. "
                           "Au fost salvate primele %2 din cele %3 randuri ale foii \\(pana la randul %2 al foii\\): "
                           "%2 elevi noi, 0 elevi actualizati, 0 randuri sarite\\. Celelalte %4 randuri nu au fost "
                           "importate\\. Importati din nou fisierul: elevii salvati deja sunt gasiti dupa CNP si "
                           "actualizati, nu adaugati a doua oara\\.$")
                .arg(QRegularExpression::escape(m_registru))
                .arg(3 * m_lot)
                .arg(m_randuri)
                .arg(m_randuri - 3 * m_lot));
        QVERIFY2(asteptat.match(p.Avertizari.first()).hasMatch(), qPrintable(p.Avertizari.first()));
        // Said once.
        TUrmaLucru::Raporteaza();
        QCOMPARE(p.Avertizari.size(), 1);
        QCOMPARE(QDir(TUrmaLucru::Dosar()).entryList(QDir::Files), QStringList());

        // Run again to its end: every row in, and nothing to say at the next start.
        QVERIFY(!Ruleaza(b, -1));
        QCOMPARE(Elevi(b).size(), m_randuri);
        TUrmaLucru::Raporteaza();
        QCOMPARE(p.Avertizari.size(), 1);
        QCOMPARE(QDir(TUrmaLucru::Dosar()).entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPreluareIntrerupta)
#include "tst_preluareintrerupta.moc"
