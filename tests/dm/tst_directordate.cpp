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

    // A folder the user really cannot write to (not as root, who may write anywhere): the user's
    // data folder of the platform.
    void notWritableForTheUser()
    {
        if (geteuid() == 0)
            QSKIP("root may write to any folder");
        TBazaTest b;
        QTemporaryDir acasa;
        const QByteArray vechi = qgetenv("HOME");
        qputenv("HOME", acasa.path().toUtf8());
        QFile::setPermissions(b.Director().Cale(), QFile::ReadOwner | QFile::ExeOwner);
        SeteazaDirectorProgram(b.Director().Cale());
        const QString date = DirectorDate();
        const QString asteptat = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
        QFile::setPermissions(b.Director().Cale(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", vechi);
        QCOMPARE(date, asteptat);
        QVERIFY(date.startsWith(acasa.path()));
    }
};

QTEST_MAIN(TstDirectorDate)
#include "tst_directordate.moc"
