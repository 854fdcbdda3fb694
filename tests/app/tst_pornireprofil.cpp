/*
 * Checks that a profile file the program refuses stops start-up before the database's profile
 * table changes. Before each test, init starts a fresh TBazaTest, stores one user choice in a
 * profile row, stops the program and snapshots every profile row. The test then writes a changed
 * copy of the shipped profile through ScrieProfilul and starts again, either in-process through
 * PornesteDatele or by running the built program as a child process. Both paths end by comparing
 * the rows with the snapshot, and cleanup drops the TBazaTest after each test.
 */
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "UFluxEtichetat.h"
#include "UPornire.h"
#include "UProfilZEZ.h"

#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// Registers the change function's type so it can be a QTest data column.
Q_DECLARE_METATYPE(std::function<void(TListaLiniiProfilDiploma &)>)

namespace {
using TSchimbare = std::function<void(TListaLiniiProfilDiploma &)>;

// Every column of every row of the profile table, read straight from the file without a start-up.
QStringList RanduriProfil(const QString &fdb)
{
    QStringList randuri;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("direct"));
        db.setDatabaseName(fdb);
        if (db.open(QStringLiteral("sysdba"), QStringLiteral("x"))) {
            QSqlQuery q(db);
            // Rows are sorted by their key so the comparison does not depend on storage order.
            q.exec(QStringLiteral("select * from PROFIL_DIPLOMA order by COD_FORMULAR, COD_PAGINA, COD_CAMP"));
            while (q.next()) {
                QStringList r;
                for (int i = 0; i < q.record().count(); ++i)
                    r << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
                randuri << r.join(QLatin1Char('|'));
            }
        }
        // If the open fails, no rows are read and an empty list is returned. In init, the
        // row-count check catches that case.
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("direct"));
    return randuri;
}
} // namespace

// A profile file the program cannot work with stops the start-up with a Romanian message
// naming the file and the line, exit code 1, and the profile table as it was.
class TstPornireProfil : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;
    // Every profile row as init left it, one '|'-joined string per row.
    QStringList m_inainte;

    QString Cale(const QString &nume) const { return m_b->Director().Cale(nume); }
    // The field code of a line of the shipped profile.
    static QString Cod(int linie)
    {
        TListaLiniiProfilDiploma p;
        p.IncarcaDinFisier(TDirectorTest::DinBuild(QStringLiteral("DOZ2009.binprof")));
        // Indexes are zero-based while messages count lines from one, so index 4 is "linia 5".
        // at() checks the index.
        const TLinieProfilDiploma &l = p.Linii.at(size_t(linie));
        return l.CodFormular + QLatin1Char('.') + l.CodPagina + QLatin1Char('.') + l.CodCamp;
    }

    void ScrieProfilul(const TSchimbare &schimba)
    {
        TListaLiniiProfilDiploma p;
        // Always starts from the shipped profile in the build, not from the working copy, so each
        // change is made to a known file.
        p.IncarcaDinFisier(TDirectorTest::DinBuild(QStringLiteral("DOZ2009.binprof")));
        schimba(p);
        TScriitorFlux w;
        p.ScrieProfil(w, QStringLiteral("profil"));
        QFile f(Cale(QStringLiteral("DOZ2009.binprof")));
        // Truncate makes a shorter profile fully replace the old bytes.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(w.Date());
    }

private Q_SLOTS:
    void init()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
        // A choice of the user that a bad start-up must not lose.
        m_b->Executa({QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'NU' where COD_CAMP = 'A_NUME'")});
        m_b->Opreste();
        m_inainte = RanduriProfil(Cale(QStringLiteral("DB/DOZ2009.FDB")));
        // More than 100 rows also proves the direct read of the file worked.
        QVERIFY(m_inainte.size() > 100);
    }
    void cleanup() { m_b.reset(); }

    void refused_data()
    {
        QTest::addColumn<TSchimbare>("schimba");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("no line") << TSchimbare([](TListaLiniiProfilDiploma &p) { p.Linii.clear(); })
                                 << QStringLiteral("nu contine nici o linie");
        QTest::newRow("no CNP") << TSchimbare([](TListaLiniiProfilDiploma &p) {
            std::erase_if(p.Linii, [](const TLinieProfilDiploma &l) { return l.TipDeDate == QLatin1String("CNP"); });
        }) << QStringLiteral("nu are nici un camp de tip CNP al elevilor");
        QTest::newRow("CNP of the schools only") << TSchimbare([](TListaLiniiProfilDiploma &p) {
            for (TLinieProfilDiploma &l : p.Linii)
                if (l.TipDeDate == QLatin1String("CNP"))
                    l.AsociatCu = QStringLiteral("SCOALA");
        }) << QStringLiteral("nu are nici un camp de tip CNP al elevilor");
        QTest::newRow("unknown table") << TSchimbare([](TListaLiniiProfilDiploma &p) {
            // Line index 4 appears in the message as "linia 5", followed by that line's field
            // code.
            p.Linii[4].AsociatCu = QStringLiteral("PROFESORI");
        }) << QStringLiteral("linia 5 (%1): campul apartine tabelului \"PROFESORI\", care nu este un tabel de "
                             "inregistrari")
                  .arg(Cod(4));
        // An empty owning table is quoted as "" in the message.
        QTest::newRow("no table") << TSchimbare([](TListaLiniiProfilDiploma &p) { p.Linii[0].AsociatCu.clear(); })
                                  << QStringLiteral("linia 1 (%1): campul apartine tabelului \"\"").arg(Cod(0));
    }

    // In the program: the message through the error display, no data module, rows unchanged.
    void refused()
    {
        QFETCH(TSchimbare, schimba);
        QFETCH(QString, mesaj);
        ScrieProfilul(schimba);
        TPrompterScriptat p;
        QVERIFY(!PornesteDatele());
        QCOMPARE(p.Erori.size(), 1);
        const QString &e = p.Erori.first();
        // The message names the profile with the platform's native separators.
        QVERIFY2(e.startsWith(QStringLiteral("Fisierul de profil \"%1\"")
                                  .arg(QDir::toNativeSeparators(Cale(QStringLiteral("DOZ2009.binprof"))))),
                 qPrintable(e));
        QVERIFY2(e.contains(mesaj), qPrintable(e));
        QCOMPARE(RanduriProfil(Cale(QStringLiteral("DB/DOZ2009.FDB"))), m_inainte);
    }

    // The program itself, started from a script: the message on standard error and exit code 1.
    void exitCode()
    {
        ScrieProfilul([](TListaLiniiProfilDiploma &p) { p.Linii.clear(); });
        // Copies the documents and the built program into the test directory and makes the program
        // executable for its owner.
        m_b->CopiazaDocumentele();
        m_b->Director().Copiaza(QStringLiteral("certavo"));
        QFile::setPermissions(Cale(QStringLiteral("certavo")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess pr;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Settings are looked for in the test directory, and the offscreen platform lets the
        // program run without a display.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Cale(QStringLiteral("settings")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        pr.setProcessEnvironment(env);
        pr.start(Cale(QStringLiteral("certavo")),
                 {QStringLiteral("--export-pdf"), Cale(QStringLiteral("x.pdf")), QStringLiteral("--document"),
                  QStringLiteral("zez")});
        // Allows the child up to 120000 ms, two minutes, to end.
        QVERIFY(pr.waitForFinished(120000));
        // A crash would also give a nonzero exit code, so a normal exit is required before the
        // code is compared.
        QCOMPARE(pr.exitStatus(), QProcess::NormalExit);
        const QString erori = QString::fromLocal8Bit(pr.readAllStandardError());
        QCOMPARE(pr.exitCode(), 1);
        QVERIFY2(erori.contains(QStringLiteral("nu contine nici o linie")), qPrintable(erori));
        // The refused profile must stop the export before any PDF is written.
        QVERIFY(!QFile::exists(Cale(QStringLiteral("x.pdf"))));
        QCOMPARE(RanduriProfil(Cale(QStringLiteral("DB/DOZ2009.FDB"))), m_inainte);
    }
};

QTEST_MAIN(TstPornireProfil)
#include "tst_pornireprofil.moc"
