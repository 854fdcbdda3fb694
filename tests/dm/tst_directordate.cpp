#include "TBazaTest.h"
#include "TFisierTest.h"
#include "UConexiune.h"
#include "UDirectorProgram.h"
#include "QFormularTextArea.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Where the user's data live: beside a program the user may write to, else in the user's data folder.
class TstDirectorDate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // An installed folder of the user's own (or a copy of the build) holds its data.
    void writableProgramFolder()
    {
        TBazaTest b;
        TDM &dm = b.Porneste();
        QCOMPARE(DirectorDate(), DirectorProgram());
        QCOMPARE(dm.FisierBazaDeDate(), b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB")));
        QCOMPARE(TListaParticularizareTextArea::NumeFisier(), b.Director().Cale(QStringLiteral("licenta.lic")));
        QCOMPARE(TConexiune::FisierSetari(), b.Director().Cale(QStringLiteral("certavo.ini")));
    }

    // A system-wide install: the data files it brings are copied to the user's data folder on the
    // first start, the database is made there, and nothing is written beside the program. Later
    // starts keep what the user changed.
    void readOnlyProgramFolder()
    {
        TBazaTest b;
        QTemporaryDir utilizator;
        ScrieFisier(b.Director().Cale(QStringLiteral("licenta.lic")), "particularizari");
        ScrieFisier(b.Director().Cale(QStringLiteral("certavo.ini")), "[BazaDeDate]\n");
        SeteazaDirectorDateUtilizator(utilizator.path());
        const QStringList programInainte = QDir(b.Director().Cale()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        TDM &dm = b.Porneste();
        QCOMPARE(DirectorDate(), utilizator.path() + QLatin1Char('/'));
        QCOMPARE(dm.FisierBazaDeDate(), utilizator.filePath(QStringLiteral("DB/DOZ2009.FDB")));
        QVERIFY(QFile::exists(dm.FisierBazaDeDate()));
        QCOMPARE(CitesteFisier(utilizator.filePath(QStringLiteral("licenta.lic"))), QByteArray("particularizari"));
        QCOMPARE(TListaParticularizareTextArea::NumeFisier(), utilizator.filePath(QStringLiteral("licenta.lic")));
        QCOMPARE(TConexiune::FisierSetari(), utilizator.filePath(QStringLiteral("certavo.ini")));
        QCOMPARE(QDir(b.Director().Cale()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), programInainte);

        b.Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (5)")});
        b.Opreste();
        ScrieFisier(utilizator.filePath(QStringLiteral("licenta.lic")), "ale utilizatorului");
        SeteazaDirectorDateUtilizator(utilizator.path());
        b.Porneste();
        QCOMPARE(CitesteFisier(utilizator.filePath(QStringLiteral("licenta.lic"))), QByteArray("ale utilizatorului"));
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 1);
    }

    // A database the install brings beside the program is the user's first database.
    void databaseOfTheInstallCopied()
    {
        TBazaTest b;
        b.Porneste();
        b.Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (9)")});
        b.Opreste();
        QTemporaryDir utilizator;
        SeteazaDirectorDateUtilizator(utilizator.path());
        b.Porneste();
        QCOMPARE(b.Valoare(QStringLiteral("select ID_ELEVI from ELEVI")).toInt(), 9);
        QVERIFY(QFile::exists(utilizator.filePath(QStringLiteral("DB/DOZ2009.FDB"))));
    }

    // A folder the user really cannot write to: the user's data folder of the platform. Root may
    // write anywhere, so under root (as in CI) the check runs in a child that is the user nobody.
    void notWritableForTheUser()
    {
        TBazaTest b;
        QTemporaryDir acasa;
        const QString program = b.Director().Cale();
        const auto verifica = [&]() -> QString {
            qputenv("HOME", acasa.path().toUtf8());
            SeteazaDirectorProgram(program);
            const QString date = DirectorDate();
            const QString asteptat = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
            if (date != asteptat)
                return QStringLiteral("data folder %1, expected %2").arg(date, asteptat);
            if (!date.startsWith(acasa.path()))
                return QStringLiteral("data folder %1 outside HOME %2").arg(date, acasa.path());
            return {};
        };
        const QByteArray vechi = qgetenv("HOME");
        QString eroare;
        if (geteuid() != 0) {
            QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
            eroare = verifica();
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            const uid_t nobody = 65534;
            QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther);
            QFile::setPermissions(acasa.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ExeOther);
            QVERIFY(::chown(acasa.path().toLocal8Bit().constData(), nobody, nobody) == 0);
            // The folders above must be passable for nobody (a QTemporaryDir is 0700).
            for (const QString &d : {QFileInfo(program).absolutePath(), QFileInfo(acasa.path()).absolutePath()})
                QVERIFY(QFileInfo(d).permission(QFile::ExeOther));
            int teava[2];
            QVERIFY(::pipe(teava) == 0);
            const pid_t copil = ::fork();
            QVERIFY(copil >= 0);
            if (copil == 0) {
                ::close(teava[0]);
                QByteArray rez = "cannot become nobody";
                if (::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0)
                    rez = verifica().toUtf8();
                if (!rez.isEmpty() && ::write(teava[1], rez.constData(), size_t(rez.size())) < 0)
                    ::_exit(3);
                ::_exit(rez.isEmpty() ? 0 : 1);
            }
            ::close(teava[1]);
            QByteArray rez;
            char buf[512];
            for (ssize_t n; (n = ::read(teava[0], buf, sizeof buf)) > 0;)
                rez.append(buf, n);
            ::close(teava[0]);
            int stare = 0;
            QCOMPARE(::waitpid(copil, &stare, 0), copil);
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QVERIFY2(WIFEXITED(stare) && WEXITSTATUS(stare) == 0, rez.constData());
            eroare = QString::fromUtf8(rez);
        }
        qputenv("HOME", vechi);
        QVERIFY2(eroare.isEmpty(), qPrintable(eroare));
    }
};

QTEST_MAIN(TstDirectorDate)
#include "tst_directordate.moc"
