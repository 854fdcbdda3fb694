#include "TDirectorTest.h"
#include "TPrompterScriptat.h"
#include "USemnaleOprire.h"
#include "UUrmaLucru.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QStringList Note() { return QDir(TUrmaLucru::Dosar()).entryList({QStringLiteral("*.urma")}, QDir::Files); }

// The rights of the owner, the group and the others.
QFileDevice::Permissions Drepturi(const QString &cale) { return QFile::permissions(cale) & QFileDevice::Permissions(0x7077); }

QByteArray Continut(const QString &nota)
{
    QFile f(TUrmaLucru::Dosar() + nota);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Runs fa in a child process that then ends at once, as a crash would: no destructor runs.
void InCopilOprit(const std::function<void()> &fa)
{
    const pid_t copil = ::fork();
    if (copil == 0) {
        fa();
        ::_exit(0);
    }
    QVERIFY(copil > 0);
    int stare = 0;
    QCOMPARE(::waitpid(copil, &stare, 0), copil);
}
} // namespace

// The note of work in progress: kept while the work runs, never reported while its process
// runs, readable by the user only, gone when the work ends; kept on a stop signal.
// (Notes left by a killed process: tst_preluareintrerupta and tst_oprire.)
class TstUrmaLucru : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The work of this process (or of a second copy of the program) is not reported while it runs.
    void lucruInCurs()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        {
            TUrmaLucru urma(QStringLiteral("Primul pas."));
            QCOMPARE(Note().size(), 1);
            QVERIFY(Continut(Note().first()).contains("Primul pas."));
            urma.Scrie(QStringLiteral("Al doilea pas."));
            QVERIFY(Continut(Note().first()).contains("Al doilea pas."));
            QVERIFY(!Continut(Note().first()).contains("Primul pas."));
            TUrmaLucru::Raporteaza();
            QVERIFY(p.Avertizari.isEmpty());
            QCOMPARE(Note().size(), 1);
            // The user's eyes only: the notes name students and files.
            QCOMPARE(Drepturi(TUrmaLucru::Dosar()), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QCOMPARE(Drepturi(TUrmaLucru::Dosar() + Note().first()), QFile::ReadOwner | QFile::WriteOwner);
        }
        QCOMPARE(QDir(TUrmaLucru::Dosar()).entryList(QDir::Files | QDir::Hidden), QStringList());
        TUrmaLucru::Raporteaza();
        QVERIFY(p.Avertizari.isEmpty());
    }

    // A process that ended in the middle of its work leaves its note, reported once at the next
    // start.
    void notaUnuiProcesOprit()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        InCopilOprit([] { new TUrmaLucru(QStringLiteral("Ce s-a pierdut.")); });
        QCOMPARE(Note().size(), 1);
        TUrmaLucru::Raporteaza();
        QCOMPARE(p.Avertizari.size(), 1);
        const QRegularExpression asteptat(QStringLiteral(
            "^Ultima data, programul s-a oprit inainte de a termina ce facea:\\n\\nProgramul s-a oprit pe neasteptate "
            "\\(o cadere, o pana de curent sau o oprire fortata\\) dupa \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\. "
            "Ce s-a pierdut\\.$"));
        QVERIFY2(asteptat.match(p.Avertizari.first()).hasMatch(), qPrintable(p.Avertizari.first()));
        QCOMPARE(QDir(TUrmaLucru::Dosar()).entryList(QDir::Files | QDir::Hidden), QStringList());
        TUrmaLucru::Raporteaza();
        QCOMPARE(p.Avertizari.size(), 1);
    }

    // A folder that cannot be written does not stop the work: there is only no note.
    void dosarBlocat()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        TDirectorTest::BlocheazaDosarul(TUrmaLucru::Dosar() + QStringLiteral("x"));
        {
            TUrmaLucru urma(QStringLiteral("Un pas."));
            urma.Scrie(QStringLiteral("Alt pas."));
        }
        TUrmaLucru::Raporteaza();
        QVERIFY(p.Avertizari.isEmpty());
        QVERIFY(p.Erori.isEmpty());
    }

    // Last: a stop signal keeps the note, which names it; the next start reports it once.
    void semnalPastreazaNota()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        TSemnaleOprire::Instanta()->Instaleaza();
        {
            TUrmaLucru urma(QStringLiteral("Ce s-a pierdut."));
            std::raise(SIGTERM);
            QCOMPARE(TSemnaleOprire::Semnal(), int(SIGTERM));
        }
        QCOMPARE(Note().size(), 1);
        TUrmaLucru::Raporteaza();
        QCOMPARE(p.Avertizari.size(), 1);
        const QRegularExpression asteptat(QStringLiteral(
            "^Ultima data, programul s-a oprit inainte de a termina ce facea:\\n\\nProgramul a fost inchis din afara lui "
            "\\(SIGTERM\\) la \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\. Ce s-a pierdut\\.$"));
        QVERIFY2(asteptat.match(p.Avertizari.first()).hasMatch(), qPrintable(p.Avertizari.first()));
        QCOMPARE(QDir(TUrmaLucru::Dosar()).entryList(QDir::Files | QDir::Hidden), QStringList());
        TUrmaLucru::Raporteaza();
        QCOMPARE(p.Avertizari.size(), 1);
    }
};

QTEST_MAIN(TstUrmaLucru)
#include "tst_urmalucru.moc"
