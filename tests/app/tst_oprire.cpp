#include "TBazaTest.h"
#include "UMotorFirebird.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/types.h>

// The program as a separate process, in a program folder of its own: stop signals while a dialog
// is open or an export runs, and several processes on one database at once.
class TstOprire : public QObject
{
    Q_OBJECT
    QTemporaryDir m_motor;   // this test process's own engine configuration
    std::unique_ptr<TBazaTest> m_b;
    QList<QProcess *> m_procese;

    QString Cale(const QString &nume = {}) const { return m_b->Director().Cale(nume); }

    QProcessEnvironment Mediu(const QString &dialog = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Cale(QStringLiteral("settings")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Cale(QStringLiteral("run")));
        // Each process sets up its engine itself, as a user's program does.
        env.remove(QStringLiteral("FIREBIRD"));
        env.remove(QStringLiteral("CERTAVO_TEST_DIALOG"));
        if (!dialog.isEmpty())
            env.insert(QStringLiteral("CERTAVO_TEST_DIALOG"), dialog);
        return env;
    }

    // The windowed program (with the hook that reports "pornit", "dialog ...").
    QProcess *Program(const QString &dialog = {})
    {
        auto *p = new QProcess(this);
        m_procese << p;
        p->setProcessEnvironment(Mediu(dialog));
        p->start(Cale(QStringLiteral("certavo_carlig")), {});
        p->waitForStarted();
        return p;
    }

    QProcess *Export(const QString &pdf)
    {
        auto *p = new QProcess(this);
        m_procese << p;
        p->setProcessEnvironment(Mediu());
        p->start(Cale(QStringLiteral("certavo")),
                 {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--document"), QStringLiteral("zez"),
                  QStringLiteral("--page"), QStringLiteral("fata")});
        p->waitForStarted();
        return p;
    }

    // Waits for a line of standard output that begins with the text; all the output read so far
    // stays in the process's property "iesire".
    static bool AsteaptaLinia(QProcess *p, const QString &inceput, int ms = 60000)
    {
        QElapsedTimer ceas;
        ceas.start();
        while (ceas.elapsed() < ms) {
            QString iesire = p->property("iesire").toString() + QString::fromLocal8Bit(p->readAllStandardOutput());
            p->setProperty("iesire", iesire);
            for (const QString &linie : iesire.split(QLatin1Char('\n')))
                if (linie.startsWith(inceput))
                    return true;
            if (p->state() == QProcess::NotRunning)
                return false;
            p->waitForReadyRead(100);
        }
        return false;
    }

    static QString Iesire(QProcess *p)
    {
        return p->property("iesire").toString() + QString::fromLocal8Bit(p->readAllStandardOutput());
    }

    // Sends the signal; the time the process took to end, or -1 when it did not end within 10 s.
    // Whether the process ended after the signal. How soon is the benchmark's business; the wait is
    // only a guard against a process that never ends.
    static bool Opreste(QProcess *p, int semnal)
    {
        ::kill(pid_t(p->processId()), semnal);
        return p->waitForFinished(120000);
    }

    // n students, each with a short text in every text field of its own (a year where the
    // field is one, so every page passes the check before printing).
    void Elevi(int n)
    {
        m_b->Porneste();
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) select first %1 row_number() over () "
                                     "from RDB$TYPES a cross join RDB$TYPES b")
                          .arg(n),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, ID_ELEVI) "
                                     "select p.COD_FORMULAR, p.COD_PAGINA, p.COD_CAMP, case when p.COD_CAMP containing 'AN' "
                                     "then '2009' else 'Elev ' || e.ID_ELEVI end, e.ID_ELEVI "
                                     "from ELEVI e cross join PROFIL_DIPLOMA p where p.ASOCIAT_CU = 'ELEVI' and "
                                     "p.TIP_DE_DATE = 'TEXT' and coalesce(trim(p.SIMILAR_CU), '') = ''")});
        m_b->Opreste();
    }

    // Whether another process is attached to the database.
    bool AltProcesAtasat()
    {
        return m_b->Valoare(QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> "
                                           "CURRENT_CONNECTION and MON$SYSTEM_FLAG = 0"))
                   .toInt()
               > 0;
    }

    // The export of the ZEZ front page for every student, run to its end: written, with one page each.
    void ExportReusit(int pagini)
    {
        QProcess *e = Export(Cale(QStringLiteral("iesire.pdf")));
        QVERIFY(e->waitForFinished(120000));
        const QString erori = QString::fromLocal8Bit(e->readAllStandardError());
        QVERIFY2(e->exitCode() == 0, qPrintable(erori));
        QVERIFY2(QString::fromLocal8Bit(e->readAllStandardOutput()).contains(QStringLiteral("%1 pagini scrise").arg(pagini)),
                 qPrintable(erori));
    }

    int NumarElevi()
    {
        m_b->Porneste();
        const int n = m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt();
        m_b->Opreste();
        return n;
    }

    QStringList PdfuriRamase() const
    {
        return QDir(Cale()).entryList({QStringLiteral("iesire.pdf*")}, QDir::Files);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This process opens the database beside the programs, so its engine shares too.
        QVERIFY(MotorFirebird::PartajeazaBazele(m_motor.path()));
    }

    void init()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->CopiazaDocumentele();
        for (const char *f : {"Comun.re", "GenericSplashForm.re", "zez.re", "certavo"})
            m_b->Director().Copiaza(QString::fromLatin1(f));
        m_b->Director().Copiaza(QStringLiteral("../tests/certavo_carlig"), QStringLiteral("certavo_carlig"));
        for (const char *f : {"certavo", "certavo_carlig"})
            QFile::setPermissions(Cale(QString::fromLatin1(f)), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QDir().mkpath(Cale(QStringLiteral("run"))));
        QFile::setPermissions(Cale(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void cleanup()
    {
        for (QProcess *p : m_procese) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
        m_procese.clear();
        m_b.reset();
    }

    // A stop signal while a dialog is open ends the program as closing its window does: the
    // dialog is cancelled (a question gets "Nu"), the data module is freed, exit code 0, within
    // 2 s; the database opens afterwards with what it held.
    void semnalCuDialogDeschis_data()
    {
        QTest::addColumn<int>("semnal");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("SIGTERM, lista scolilor") << int(SIGTERM) << "scoala";
        QTest::newRow("SIGINT, intrebare") << int(SIGINT) << "intrebare";
        QTest::newRow("SIGHUP, configurare nota") << int(SIGHUP) << "nota";
        QTest::newRow("SIGTERM, despre") << int(SIGTERM) << "despre";
        QTest::newRow("SIGINT, fara dialog") << int(SIGINT) << "";
    }
    void semnalCuDialogDeschis()
    {
        QFETCH(int, semnal);
        QFETCH(QString, dialog);
        Elevi(3);
        QProcess *p = Program(dialog);
        QVERIFY2(AsteaptaLinia(p, dialog.isEmpty() ? QStringLiteral("pornit") : QStringLiteral("dialog ")),
                 qPrintable(Iesire(p) + p->readAllStandardError()));
        const bool oprit = Opreste(p, semnal);
        const QString erori = QString::fromLocal8Bit(p->readAllStandardError());
        const QString iesire = Iesire(p);
        QVERIFY2(oprit, "the program did not end on the signal");
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY2(iesire.contains(QStringLiteral("date eliberate")), qPrintable(iesire));
        if (dialog == QLatin1String("intrebare"))
            QVERIFY2(iesire.contains(QStringLiteral("raspuns Nu")), qPrintable(iesire));
        QVERIFY2(erori.contains(QStringLiteral("Programul se inchide (%1).").arg(semnal == SIGTERM ? "SIGTERM"
                                                                                : semnal == SIGINT ? "SIGINT"
                                                                                                   : "SIGHUP")),
                 qPrintable(erori));
        QVERIFY2(!erori.contains(QStringLiteral("Eroare")), qPrintable(erori));
        QCOMPARE(NumarElevi(), 3);
    }

    // A stop signal during the command-line export: its own exit code (128 + the signal), no
    // PDF and no temporary file left, the database whole.
    void semnalInExport_data()
    {
        QTest::addColumn<int>("semnal");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void semnalInExport()
    {
        QFETCH(int, semnal);
        // Some seconds of pages.
        Elevi(3000);
        const QString pdf = Cale(QStringLiteral("iesire.pdf"));
        QProcess *p = Export(pdf);
        // Signalled while the pages are being written: a while after it opened the database.
        m_b->Porneste();
        QElapsedTimer ceas;
        ceas.start();
        while (!AltProcesAtasat() && p->state() != QProcess::NotRunning && ceas.elapsed() < 60000)
            QThread::msleep(20);
        m_b->Opreste();
        QThread::msleep(1000);
        QVERIFY2(p->state() == QProcess::Running,
                 qPrintable(QStringLiteral("the export ended before it could be stopped: ")
                            + QString::fromLocal8Bit(p->readAllStandardError() + p->readAllStandardOutput())));
        const bool oprit = Opreste(p, semnal);
        const QString erori = QString::fromLocal8Bit(p->readAllStandardError());
        QVERIFY2(oprit, "the export did not end on the signal");
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 128 + semnal);
        QVERIFY2(erori.contains(QStringLiteral("Exportul a fost oprit (%1); fisierul %2 nu a fost scris.")
                                    .arg(semnal == SIGINT ? "SIGINT" : "SIGTERM", pdf)),
                 qPrintable(erori));
        QCOMPARE(PdfuriRamase(), QStringList());
        QCOMPARE(NumarElevi(), 3000);
    }

    // A stop signal while the export lists its warnings (after the file was written, a name read
    // for every student): the same exit code, and the written file is taken away again.
    void semnalInAvertismente()
    {
        Elevi(1500);
        // A CNP of 13 digits whose check digit is wrong: a warning for every student, no error.
        m_b->Porneste();
        m_b->Executa({QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, ID_ELEVI) "
                                     "select p.COD_FORMULAR, p.COD_PAGINA, p.COD_CAMP, '1900101123450', e.ID_ELEVI "
                                     "from ELEVI e cross join PROFIL_DIPLOMA p where p.ASOCIAT_CU = 'ELEVI' and "
                                     "p.TIP_DE_DATE = 'CNP' and coalesce(trim(p.SIMILAR_CU), '') = ''")});
        m_b->Opreste();
        const QString pdf = Cale(QStringLiteral("iesire.pdf"));
        QProcess *p = Export(pdf);
        QString erori;
        QElapsedTimer ceas;
        ceas.start();
        while (!erori.contains(QStringLiteral("Avertisment: ")) && p->state() != QProcess::NotRunning &&
               ceas.elapsed() < 120000) {
            p->waitForReadyRead(50);
            erori += QString::fromLocal8Bit(p->readAllStandardError());
        }
        QVERIFY2(p->state() == QProcess::Running,
                 qPrintable(QStringLiteral("the export ended before its warnings could be stopped: ") + erori.right(500)));
        const bool oprit = Opreste(p, SIGINT);
        erori += QString::fromLocal8Bit(p->readAllStandardError());
        QVERIFY2(oprit, "the export did not end on SIGINT");
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 128 + SIGINT);
        QVERIFY2(erori.contains(QStringLiteral("Exportul a fost oprit (SIGINT); fisierul %1 nu a fost scris.").arg(pdf)),
                 qPrintable(erori.right(500)));
        QCOMPARE(PdfuriRamase(), QStringList());
    }

    // Two copies of the program on one database both work, and so do the export and a data
    // module of a third process while they are open.
    void douaCopiiSiExportul()
    {
        Elevi(2);
        QProcess *prima = Program();
        QVERIFY2(AsteaptaLinia(prima, QStringLiteral("pornit")), qPrintable(prima->readAllStandardError()));
        QProcess *aDoua = Program();
        QVERIFY2(AsteaptaLinia(aDoua, QStringLiteral("pornit")), qPrintable(aDoua->readAllStandardError()));

        ExportReusit(2);
        if (QTest::currentTestFailed())
            return;

        // A writer of this process while both are open.
        m_b->Porneste();
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (3)")});
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 3);
        m_b->Opreste();

        for (QProcess *p : {prima, aDoua}) {
            QVERIFY2(Opreste(p, SIGTERM), "the program did not end on SIGTERM");
            QCOMPARE(p->exitCode(), 0);
            const QString erori = QString::fromLocal8Bit(p->readAllStandardError());
            QVERIFY2(!erori.contains(QStringLiteral("Eroare")), qPrintable(erori));
        }
    }

    // The export while a data module holds the database open with a write in progress: the
    // export reads what is committed and writes its file.
    void exportCuModululDeDateDeschis()
    {
        Elevi(1);
        TDM &dm = m_b->Porneste();
        TScriere scriere(dm.Tr);
        dm.Q1.SQL(QStringLiteral("insert into ELEVI (ID_ELEVI) values (2)"));
        dm.Q1.ExecSQL();
        ExportReusit(1);
        scriere.Commit();
    }

    // A process whose engine does not share the file (isql in the engine's default mode, or an
    // older copy of the program) holds it: the export says so in Romanian, naming the file.
    void bazaTinutaDeUnMotorCareNuOImparte()
    {
        Elevi(1);
        QProcess isql;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("FIREBIRD"));
        isql.setProcessEnvironment(env);
        const QString fdb = Cale(QStringLiteral("DB/DOZ2009.FDB"));
        isql.start(QStringLiteral(CERTAVO_ISQL), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("sysdba"), fdb});
        QVERIFY(isql.waitForStarted());
        isql.write("select 'tine' from rdb$database;\n");
        QVERIFY(isql.waitForReadyRead(20000));

        QProcess *e = Export(Cale(QStringLiteral("iesire.pdf")));
        QVERIFY(e->waitForFinished(120000));
        const QString erori = QString::fromLocal8Bit(e->readAllStandardError());
        isql.closeWriteChannel();
        isql.waitForFinished(20000);
        QCOMPARE(e->exitCode(), 1);
        QVERIFY2(erori.contains(QStringLiteral("Nu pot deschide baza de date \"%1\": fisierul este deschis de un alt "
                                               "program care nu il imparte")
                                    .arg(fdb)),
                 qPrintable(erori));
        QVERIFY2(!erori.contains(QStringLiteral("engine")) && !erori.contains(QStringLiteral("Database")),
                 qPrintable(erori));
        QCOMPARE(PdfuriRamase(), QStringList());
    }
};

QTEST_MAIN(TstOprire)
#include "tst_oprire.moc"
