#include "TBazaTest.h"
#include "TFisierTest.h"
#include "TMesajEroare.h"
#include "TPrompterScriptat.h"
#include "UCopiiDeSiguranta.h"
#include "UFormCopiiDeSiguranta.h"
#include "UServiciiFirebird.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUuid>
#include <QtTest>

namespace {
const QString kCnp = QStringLiteral("1991231050330");

QString NumeCu(const TCopieDeSiguranta &c, const QString &data)
{
    QString nume = QFileInfo(c.Fisier).fileName();
    nume.replace(c.Data.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")), data);
    return QFileInfo(c.Fisier).absolutePath() + QLatin1Char('/') + nume;
}

// A file named as a backup of the given content: its checksum in the name is right.
QString CuSumaCorecta(const QString &folder, const QString &fisier)
{
    const QString dest = folder + QStringLiteral("/DOZ2009_2020-02-02_10-00-00_la-cerere_") +
                         TCopiiDeSiguranta::SumaFisier(fisier) + QStringLiteral(".fbk");
    QFile::remove(dest);
    QFile::rename(fisier, dest);
    return dest;
}

// The schema version of a database file, read on a connection of its own.
int VersiuneaFisierului(const QString &fisier)
{
    int v = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("versiune"));
        db.setDatabaseName(fisier);
        db.setUserName(QStringLiteral("sysdba"));
        if (db.open()) {
            {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT VERSIUNE FROM CONFID_DB")) && q.next())
                    v = q.value(0).toInt();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("versiune"));
    return v;
}
} // namespace

class TstCopiiDeSiguranta : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    void AdaugaElev(int id, const QString &cnp)
    {
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (%1)").arg(id),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI) values ('Certavo', 'FATA', 'C_CNP', '%1', 0, %2)")
                          .arg(cnp)
                          .arg(id)});
    }
    QVariantList Cnpuri()
    {
        return m_b->Coloana(QStringLiteral("select e.ID_ELEVI || ':' || d.VALOARE_TEXT from ELEVI e join \"DATE\" d on "
                                           "d.ID_ELEVI = e.ID_ELEVI and d.COD_CAMP = 'C_CNP' order by 1"));
    }
    int CopiiCuMotivul(TMotivCopie motiv)
    {
        const QList<TCopieDeSiguranta> toate = TCopiiDeSiguranta::Lista();
        return int(std::count_if(toate.begin(), toate.end(), [&](const TCopieDeSiguranta &c) { return c.Motiv == motiv; }));
    }

private Q_SLOTS:
    void init()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
    }
    void cleanup() { m_b.reset(); }

    // A backup taken, a student deleted, the backup restored: the student and its value are back,
    // the data module goes on on the restored database, and the state before the restore was kept.
    void backupDeleteRestore()
    {
        AdaugaElev(1, kCnp);
        AdaugaElev(2, QStringLiteral("6040229120225"));
        const QVariantList inainte = Cnpuri();
        QCOMPARE(inainte.size(), 2);
        const QDateTime acum = QDateTime::currentDateTime();
        const TCopieDeSiguranta c = TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        QVERIFY(QFile::exists(c.Fisier));
        QCOMPARE(QFileInfo(c.Fisier).absolutePath(), m_b->Director().Cale(QStringLiteral("DB/Copii")));
        QVERIFY(qAbs(c.Data.secsTo(acum)) <= 2);
        QCOMPARE(c.Motiv, TMotivCopie::LaCerere);
        QCOMPARE(c.TextMotiv(), QStringLiteral("la cerere"));
        QVERIFY(c.Marime > 0);
        QCOMPARE(c.Marime, QFileInfo(c.Fisier).size());
        QCOMPARE(TCopiiDeSiguranta::Lista().size(), 1);

        m_b->Dm().StergeInregistrarile(QStringLiteral("ELEVI"), {1});
        QCOMPARE(Cnpuri().size(), 1);
        TCopiiDeSiguranta::Restaureaza(c);
        QCOMPARE(Cnpuri(), inainte);
        // The generator came back too: a new student does not take an id in use.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = 1")).toInt(),
                 m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = 2")).toInt());
        // No file of the swap is left beside the database.
        QCOMPARE(QDir(m_b->Director().Cale(QStringLiteral("DB"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Copii"), QStringLiteral("DOZ2009.FDB")}));

        // The database as it was before the restore is a backup of its own, and goes back too.
        const QList<TCopieDeSiguranta> toate = TCopiiDeSiguranta::Lista();
        QCOMPARE(toate.size(), 2);
        QCOMPARE(toate.first().Motiv, TMotivCopie::InainteDeRestaurare);
        TCopiiDeSiguranta::Restaureaza(toate.first());
        QCOMPARE(Cnpuri(), QVariantList{inainte.last()});
        // A writer works on the reopened connection.
        AdaugaElev(3, QStringLiteral("5050314400110"));
        QCOMPARE(Cnpuri().size(), 2);
    }

    // A backup is checked right after it is made: restored into a file of its own and counted;
    // the counts lie beside it, the list shows them, nothing temporary is left, and only the
    // owner may read the backup, its counts and the folders that hold them.
    void backupCheckedAfterMade()
    {
        AdaugaElev(1, kCnp);
        AdaugaElev(2, QStringLiteral("6040229120225"));
        const int valori = m_b->Valoare(QStringLiteral("select count(*) from \"DATE\"")).toInt();
        const TCopieDeSiguranta c = TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        QCOMPARE(c.Elevi, 2);
        QCOMPARE(c.Valori, qint64(valori));
        QCOMPARE(c.TextElevi(), QStringLiteral("2"));
        QVERIFY(QFile::exists(TCopiiDeSiguranta::FisierNumar(c.Fisier)));
        QCOMPARE(TCopiiDeSiguranta::Lista().first().Elevi, 2);
        QCOMPARE(QDir(TCopiiDeSiguranta::Folder()).entryList(QDir::Files),
                 (QStringList{QFileInfo(c.Fisier).fileName(), QFileInfo(c.Fisier).fileName() + QStringLiteral(".numar")}));
        const auto proprietar = QFile::ReadOwner | QFile::WriteOwner;
        const auto grupAltii = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                               QFile::WriteOther | QFile::ExeOther;
        for (const QString &f : {c.Fisier, TCopiiDeSiguranta::FisierNumar(c.Fisier), m_b->Dm().FisierBazaDeDate(),
                                 TCopiiDeSiguranta::Folder(), m_b->Director().Cale(QStringLiteral("DB"))}) {
            const QFile::Permissions p = QFileInfo(f).permissions();
            QVERIFY2((p & proprietar) == proprietar, qPrintable(f));
            QVERIFY2(!(p & grupAltii), qPrintable(QStringLiteral("%1: %2").arg(f).arg(int(p), 0, 16)));
        }
        // The dialog shows how many students each holds.
        TFormCopiiDeSiguranta w;
        QCOMPARE(w.VT->topLevelItem(0)->text(4), QStringLiteral("2"));
    }

    // A backup cut to 98 % whose name carries the right checksum restores "successfully" in the
    // engine, which only says so in a line: it is refused before anything is swapped, with or
    // without its counts beside it.
    void truncatedBackupRefused_data()
    {
        QTest::addColumn<bool>("cuNumar");
        QTest::newRow("counts beside it") << true;
        QTest::newRow("no counts (an older backup)") << false;
    }
    void truncatedBackupRefused()
    {
        QFETCH(bool, cuNumar);
        for (int i = 1; i <= 300; ++i)
            AdaugaElev(i, QStringLiteral("1991231%1").arg(i, 6, 10, QLatin1Char('0')));
        const TCopieDeSiguranta buna = TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        m_b->Dm().StergeInregistrarile(QStringLiteral("ELEVI"), {1, 2, 3});
        const QVariantList inainte = Cnpuri();
        const QString folder = TCopiiDeSiguranta::Folder();
        const QString taiata = folder + QStringLiteral("/taiata");
        {
            QFile sursa(buna.Fisier), f(taiata);
            QVERIFY(sursa.open(QIODevice::ReadOnly) && f.open(QIODevice::WriteOnly));
            f.write(sursa.read(sursa.size() * 98 / 100));
        }
        const QString fisier = CuSumaCorecta(folder, taiata);
        if (cuNumar)
            QVERIFY(QFile::copy(TCopiiDeSiguranta::FisierNumar(buna.Fisier), TCopiiDeSiguranta::FisierNumar(fisier)));
        TCopieDeSiguranta aleasa;
        QVERIFY(TCopiiDeSiguranta::DinNume(fisier, aleasa));
        QCOMPARE(aleasa.Suma, TCopiiDeSiguranta::SumaFisier(fisier));
        const QString eroare = MesajEroare([&] { TCopiiDeSiguranta::Restaureaza(aleasa); });
        QVERIFY2(eroare.contains(QStringLiteral("incompleta")), qPrintable(eroare));
        QVERIFY2(eroare.contains(QDir::toNativeSeparators(fisier)), qPrintable(eroare));
        for (const char *englez : {"error", "backup", "volume", "gbak"})
            QVERIFY2(!eroare.contains(QLatin1String(englez), Qt::CaseInsensitive), qPrintable(eroare));
        QCOMPARE(Cnpuri(), inainte);
        QCOMPARE(CopiiCuMotivul(TMotivCopie::InainteDeRestaurare), 0);
        QCOMPARE(QDir(m_b->Director().Cale(QStringLiteral("DB"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Copii"), QStringLiteral("DOZ2009.FDB")}));
    }

    // What an interrupted backup or restore left is removed at the next start; a file an
    // operation of another copy is working on (its lock held) stays.
    void leftoversRemovedAtStart()
    {
        TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        const QString folder = TCopiiDeSiguranta::Folder();
        const QString baza = m_b->Dm().FisierBazaDeDate();
        const QStringList resturi = {folder + QStringLiteral("/DOZ2009_2020-01-01_10-00-00_la-cerere_x.tmp"),
                                     folder + QStringLiteral("/DOZ2009_verificare_y.tmp"),
                                     folder + QStringLiteral("/DOZ2009_2020-01-01_10-00-00_la-cerere_0123456789abcdef.fbk.numar"),
                                     baza + QStringLiteral(".restaurata"),
                                     baza + QStringLiteral(".inainte-de-restaurare-z")};
        for (const QString &r : resturi)
            ScrieFisier(r, "rest");
        const QString ocupat = folder + QStringLiteral("/DOZ2009_2020-01-01_10-00-00_la-cerere_ocupat.tmp");
        ScrieFisier(ocupat, "in lucru");
        QLockFile blocare(ocupat + QStringLiteral(".lock"));
        QVERIFY(blocare.tryLock(0));
        TCopiiDeSiguranta::CurataResturi();
        for (const QString &r : resturi)
            QVERIFY2(!QFile::exists(r), qPrintable(r));
        QVERIFY(QFile::exists(ocupat));
        QCOMPARE(TCopiiDeSiguranta::Lista().size(), 1);
        blocare.unlock();
        TCopiiDeSiguranta::CurataResturi();
        QVERIFY(!QFile::exists(ocupat));
    }

    // A restore stopped between taking the database away and putting the restored one in its
    // place: the next start puts the database back, asking nothing.
    void interruptedSwapRepaired()
    {
        AdaugaElev(1, kCnp);
        const QString baza = m_b->Dm().FisierBazaDeDate();
        m_b->Opreste();
        QVERIFY(QFile::rename(baza, baza + QStringLiteral(".inainte-de-restaurare-abc")));
        TPrompterScriptat p;
        m_b->Porneste();
        QCOMPARE(p.Intrebari, QStringList());
        QCOMPARE(Cnpuri(), QVariantList{QStringLiteral("1:") + kCnp});
        QVERIFY(!QFile::exists(baza + QStringLiteral(".inainte-de-restaurare-abc")));
    }

    // A missing or damaged database with backups beside it: a question names the newest good
    // backup and its date, and "Da" restores it; never a silent empty database.
    void startupRescue_data()
    {
        QTest::addColumn<QString>("stare");
        QTest::newRow("missing") << "lipsa";
        QTest::newRow("damaged") << "deteriorata";
    }
    void startupRescue()
    {
        QFETCH(QString, stare);
        AdaugaElev(1, kCnp);
        const TCopieDeSiguranta veche = TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        AdaugaElev(2, QStringLiteral("6040229120225"));
        QTest::qWait(1100);
        const TCopieDeSiguranta noua = TCopiiDeSiguranta::Fa(TMotivCopie::Zilnica);
        // The newest one is damaged: the one before it is offered.
        QVERIFY(QFile::resize(noua.Fisier, QFileInfo(noua.Fisier).size() - 10));
        const QString baza = m_b->Dm().FisierBazaDeDate();
        m_b->Opreste();
        if (stare == QLatin1String("lipsa")) {
            QVERIFY(QFile::remove(baza));
        } else {
            QFile f(baza);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(64 * 1024, 'x'));
        }
        TPrompterScriptat p;
        p.Raspunsuri.enqueue(true);
        m_b->Porneste();
        QCOMPARE(p.Intrebari.size(), 1);
        QVERIFY2(p.Intrebari.first().contains(veche.TextData() + QStringLiteral(", ora ") + veche.TextOra()),
                 qPrintable(p.Intrebari.first()));
        QVERIFY2(p.Intrebari.first().contains(QStringLiteral("1 elevi")), qPrintable(p.Intrebari.first()));
        QCOMPARE(Cnpuri(), QVariantList{QStringLiteral("1:") + kCnp});
        const QStringList pastrate = QDir(m_b->Director().Cale(QStringLiteral("DB")))
                                         .entryList({QStringLiteral("DOZ2009.FDB.deteriorata-*")}, QDir::Files);
        QCOMPARE(pastrate.size(), stare == QLatin1String("lipsa") ? 0 : 1);
    }

    // "Nu" to the restore: a second question, "Nu" first, about an empty database; "Nu" again
    // leaves no database at all, and the backups untouched.
    void startupRescueDeclined()
    {
        AdaugaElev(1, kCnp);
        TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        const QString baza = m_b->Dm().FisierBazaDeDate();
        m_b->Opreste();
        QVERIFY(QFile::remove(baza));
        TPrompterScriptat p;
        p.Raspunsuri << false << false;
        const QString eroare = MesajEroare([&] { m_b->Porneste(); });
        QVERIFY2(eroare.contains(QStringLiteral("nu a fost nici restaurata, nici creata")), qPrintable(eroare));
        QCOMPARE(p.Intrebari.size(), 2);
        QCOMPARE(p.IntrebariImplicitNu, QStringList{p.Intrebari.last()});
        QVERIFY(!QFile::exists(baza));
        QCOMPARE(TCopiiDeSiguranta::ListaPentru(baza).size(), 1);
        // "Da" to the empty database makes one.
        p.Raspunsuri << false << true;
        m_b->Porneste();
        QVERIFY(Cnpuri().isEmpty());
    }

    // A database made by a newer version of the program is opened to be read, and never changed.
    void newerVersionReadOnly()
    {
        AdaugaElev(1, kCnp);
        m_b->Executa({QStringLiteral("UPDATE CONFID_DB SET VERSIUNE = %1").arg(TDM::VersiuneCurenta + 1)});
        TPrompterScriptat p;
        m_b->Porneste();
        QCOMPARE(p.Avertizari.size(), 1);
        QVERIFY2(p.Avertizari.first().contains(QStringLiteral("versiune mai noua")), qPrintable(p.Avertizari.first()));
        QCOMPARE(Cnpuri(), QVariantList{QStringLiteral("1:") + kCnp});
        const QString eroare = MesajEroare([&] { AdaugaElev(2, QStringLiteral("6040229120225")); });
        QVERIFY2(eroare.contains(QStringLiteral("poate fi doar citita")), qPrintable(eroare));
        const QString stergere = MesajEroare([&] { m_b->Dm().StergeInregistrarile(QStringLiteral("ELEVI"), {1}); });
        QVERIFY2(stergere.contains(QStringLiteral("poate fi doar citita")), qPrintable(stergere));
        QCOMPARE(Cnpuri(), QVariantList{QStringLiteral("1:") + kCnp});
        QCOMPARE(m_b->Dm().NumarComenziDDL(), 0);
        m_b->Opreste();
        QCOMPARE(VersiuneaFisierului(m_b->Director().Cale(QStringLiteral("DB/DOZ2009.FDB"))), TDM::VersiuneCurenta + 1);
    }

    // A damaged or foreign backup is refused with a message naming it; the open database is not touched.
    void damagedBackupRefused_data()
    {
        QTest::addColumn<QString>("stricare");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("bytes changed") << "octeti" << "este deteriorata";
        QTest::newRow("cut short") << "trunchiat" << "este deteriorata";
        QTest::newRow("emptied") << "gol" << "este deteriorata";
        QTest::newRow("not a backup") << "aleator" << "nu a putut fi citita";
        QTest::newRow("another program's database") << "straina" << "nu contine o baza de date a programului";
    }
    void damagedBackupRefused()
    {
        QFETCH(QString, stricare);
        QFETCH(QString, mesaj);
        AdaugaElev(1, kCnp);
        const TCopieDeSiguranta buna = TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        AdaugaElev(2, QStringLiteral("6040229120225"));
        const QVariantList inainte = Cnpuri();
        const QString folder = TCopiiDeSiguranta::Folder();
        QString fisier = buna.Fisier;
        if (stricare == QLatin1String("octeti") || stricare == QLatin1String("trunchiat") ||
            stricare == QLatin1String("gol")) {
            QFile f(fisier);
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (stricare == QLatin1String("octeti")) {
                f.seek(f.size() / 2);
                f.write("\xff\x00\xff\x00", 4);
            } else {
                f.resize(stricare == QLatin1String("gol") ? 0 : f.size() / 2);
            }
        } else if (stricare == QLatin1String("aleator")) {
            QFile f(folder + QStringLiteral("/aleator"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int i = 0; i < 500; ++i)
                f.write(QUuid::createUuid().toRfc4122());
            f.close();
            fisier = CuSumaCorecta(folder, f.fileName());
        } else {
            // A good backup of a database without the program's tables.
            const QString straina = m_b->Director().Cale(QStringLiteral("straina.fdb"));
            QProcess isql;
            isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q")});
            isql.write(QStringLiteral("CREATE DATABASE '%1'; CREATE TABLE X (A INTEGER); COMMIT; QUIT;\n")
                           .arg(straina)
                           .toUtf8());
            isql.closeWriteChannel();
            QVERIFY(isql.waitForFinished(30000));
            QVERIFY2(QFile::exists(straina), isql.readAllStandardError().constData());
            const QString temp = folder + QStringLiteral("/straina.tmp");
            ServiciiFirebird::Salveaza(straina, temp, QStringLiteral("sysdba"), QString());
            fisier = CuSumaCorecta(folder, temp);
        }
        TCopieDeSiguranta aleasa;
        QVERIFY(TCopiiDeSiguranta::DinNume(fisier, aleasa));
        const QString eroare = MesajEroare([&] { TCopiiDeSiguranta::Restaureaza(aleasa); });
        QVERIFY2(eroare.contains(mesaj), qPrintable(eroare));
        QVERIFY2(eroare.contains(QDir::toNativeSeparators(fisier)), qPrintable(eroare));
        // Romanian only: the engine's own English text never reaches the user.
        for (const char *englez : {"error", "database", "backup", "file", "gbak", "unavailable"})
            QVERIFY2(!eroare.contains(QLatin1String(englez), Qt::CaseInsensitive), qPrintable(eroare));
        // Nothing changed: the same students on the same open connection, no backup of the refusal.
        QCOMPARE(Cnpuri(), inainte);
        QCOMPARE(CopiiCuMotivul(TMotivCopie::InainteDeRestaurare), 0);
        QCOMPARE(QDir(m_b->Director().Cale(QStringLiteral("DB"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Copii"), QStringLiteral("DOZ2009.FDB")}));
        AdaugaElev(3, QStringLiteral("5050314400110"));
        QCOMPARE(Cnpuri().size(), 3);
    }

    // While another connection holds the database a restore is refused: that program would go on
    // writing to a file that is no longer the database.
    void otherConnectionRefused()
    {
        AdaugaElev(1, kCnp);
        const TCopieDeSiguranta c = TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        m_b->Dm().StergeInregistrarile(QStringLiteral("ELEVI"), {1});
        QString eroare;
        {
            QSqlDatabase alta = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("alta"));
            alta.setDatabaseName(m_b->Dm().FisierBazaDeDate());
            alta.setUserName(QStringLiteral("sysdba"));
            QVERIFY(alta.open());
            eroare = MesajEroare([&] { TCopiiDeSiguranta::Restaureaza(c); });
            alta.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("alta"));
        QVERIFY2(eroare.contains(QStringLiteral("este deschisa si de alt program")), qPrintable(eroare));
        QVERIFY(Cnpuri().isEmpty());
        QCOMPARE(TCopiiDeSiguranta::Lista().size(), 1);
        // Alone again, the restore goes through.
        TCopiiDeSiguranta::Restaureaza(c);
        QCOMPARE(Cnpuri().size(), 1);
    }

    // What is kept, over a table of dated backups at a fixed "now" (Sunday 15/06/2025 12:00):
    // every one of the last 7 days, the newest of each of the last 4 weeks and of each of the last
    // 12 months, the last 5 made before imports and restores, and always the newest.
    void retention_data()
    {
        QTest::addColumn<QStringList>("copii");     // "yyyy-MM-dd hh motiv"
        QTest::addColumn<QStringList>("sterse");
        QTest::newRow("two a day, this week: all kept") << QStringList{"2025-06-15 10 z", "2025-06-15 08 c",
                                                                       "2025-06-14 09 z", "2025-06-09 07 c"}
                                                        << QStringList{};
        QTest::newRow("older than 7 days: one a week") << QStringList{"2025-06-15 10 z", "2025-06-05 10 z", "2025-06-04 10 z",
                                                                      "2025-06-03 10 z", "2025-05-28 10 z", "2025-05-27 10 z"}
                                                       << QStringList{"2025-06-04 10 z", "2025-06-03 10 z", "2025-05-27 10 z"};
        QTest::newRow("older than 4 weeks: one a month") << QStringList{"2025-06-15 10 z", "2025-04-20 10 z", "2025-04-10 10 z",
                                                                        "2025-03-31 10 z", "2025-03-01 10 z"}
                                                         << QStringList{"2025-04-10 10 z", "2025-03-01 10 z"};
        QTest::newRow("older than 12 months: gone") << QStringList{"2025-06-15 10 z", "2024-07-01 10 z", "2024-06-01 10 z",
                                                                   "2023-01-01 10 z"}
                                                     << QStringList{"2024-06-01 10 z", "2023-01-01 10 z"};
        QTest::newRow("the last 5 before imports and restores") << QStringList{"2025-06-15 11 z", "2025-05-30 10 i",
                                                                               "2025-05-30 09 r", "2025-05-30 08 i",
                                                                               "2025-05-30 07 i", "2025-05-30 06 r",
                                                                               "2025-05-30 05 i", "2025-05-30 04 c"}
                                                                << QStringList{"2025-05-30 05 i", "2025-05-30 04 c"};
        QTest::newRow("the newest always, however old") << QStringList{"2020-01-01 10 c", "2019-01-01 10 c"}
                                                        << QStringList{"2019-01-01 10 c"};
    }
    void retention()
    {
        QFETCH(QStringList, copii);
        QFETCH(QStringList, sterse);
        const QMap<QChar, TMotivCopie> motive{{'z', TMotivCopie::Zilnica}, {'c', TMotivCopie::LaCerere},
                                              {'i', TMotivCopie::InainteDeImport}, {'r', TMotivCopie::InainteDeRestaurare}};
        QList<TCopieDeSiguranta> toate;
        for (const QString &d : copii) {
            TCopieDeSiguranta c;
            c.Fisier = d;
            c.Data = QDateTime::fromString(d.left(13), QStringLiteral("yyyy-MM-dd hh"));
            c.Motiv = motive.value(d.back());
            toate << c;
        }
        QStringList rez;
        for (const TCopieDeSiguranta &c :
             TCopiiDeSiguranta::DeSters(toate, QDateTime(QDate(2025, 6, 15), QTime(12, 0))))
            rez << c.Fisier;
        QCOMPARE(rez, sterse);
    }

    // Making a backup applies the rule to the folder: files of other names are left alone.
    void retentionAppliedWhenMade()
    {
        const TCopieDeSiguranta c = TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        const QString veche = NumeCu(c, QStringLiteral("2001-01-01_08-00-00"));
        QVERIFY(QFile::copy(c.Fisier, veche));
        QFile strain(TCopiiDeSiguranta::Folder() + QStringLiteral("/nota.fbk"));
        QVERIFY(strain.open(QIODevice::WriteOnly));
        strain.close();
        QCOMPARE(TCopiiDeSiguranta::Lista().size(), 2);
        TCopiiDeSiguranta::Fa(TMotivCopie::InainteDeImport);
        QVERIFY(!QFile::exists(veche));
        QVERIFY(QFile::exists(c.Fisier));
        QVERIFY(strain.exists());
    }

    // "Copiaza in alt loc...": the chosen backup and its counts go to the file picked, checked
    // there; a place that cannot be written is named, and nothing half-written stays.
    void copyElsewhere()
    {
        AdaugaElev(1, kCnp);
        TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        QTemporaryDir stick;
        TPrompterScriptat p;
        TFormCopiiDeSiguranta w;
        QCOMPARE(w.ButonCopiaza->text(), QStringLiteral("Copiaza in alt loc..."));
        const QString tinta = stick.filePath(QStringLiteral("copie.fbk"));
        p.Fisiere.enqueue(tinta);
        QTest::mouseClick(w.ButonCopiaza, Qt::LeftButton);
        QCOMPARE(p.Erori, QStringList());
        QVERIFY2(p.Mesaje.last().contains(QStringLiteral("si verificata")), qPrintable(p.Mesaje.last()));
        QCOMPARE(TCopiiDeSiguranta::SumaFisier(tinta), w.Copii.first().Suma);
        QVERIFY(QFile::exists(TCopiiDeSiguranta::FisierNumar(tinta)));
        QCOMPARE(QFileInfo(tinta).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        // A folder that is a file: refused, named, nothing left.
        const QString blocat = TDirectorTest::BlocheazaDosarul(stick.filePath(QStringLiteral("dosar/copie.fbk")));
        p.Fisiere.enqueue(stick.filePath(QStringLiteral("dosar/copie.fbk")));
        QTest::mouseClick(w.ButonCopiaza, Qt::LeftButton);
        QCOMPARE(p.Erori.size(), 1);
        QVERIFY2(p.Erori.first().contains(QDir::toNativeSeparators(stick.filePath(QStringLiteral("dosar/copie.fbk")))),
                 qPrintable(p.Erori.first()));
        QVERIFY(QFileInfo(blocat).isFile());
    }

    // The first start of a day makes one backup; the next starts of that day none.
    void daily()
    {
        TCopiiDeSiguranta::CopieZilnica();
        QCOMPARE(CopiiCuMotivul(TMotivCopie::Zilnica), 1);
        TCopiiDeSiguranta::CopieZilnica();
        m_b->Porneste();
        TCopiiDeSiguranta::CopieZilnica();
        QCOMPARE(CopiiCuMotivul(TMotivCopie::Zilnica), 1);
        // Yesterday's does not count for today; another reason's does not count as the daily one.
        const TCopieDeSiguranta ieri = TCopiiDeSiguranta::Lista().first();
        const QDateTime data = ieri.Data.addDays(-1);
        QVERIFY(QFile::rename(ieri.Fisier, NumeCu(ieri, data.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")))));
        TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        TCopiiDeSiguranta::CopieZilnica();
        QCOMPARE(CopiiCuMotivul(TMotivCopie::Zilnica), 2);
        QCOMPARE(TCopiiDeSiguranta::Lista().first().Data.date(), QDate::currentDate());
    }

    // A daily backup that cannot be made is reported, and the start goes on.
    void dailyFailureReported()
    {
        TPrompterScriptat p;
        QFile piedica(TCopiiDeSiguranta::Folder());
        QVERIFY(piedica.open(QIODevice::WriteOnly));
        piedica.close();
        TCopiiDeSiguranta::CopieZilnica();
        QCOMPARE(p.Avertizari.size(), 1);
        QVERIFY2(p.Avertizari.first().contains(QDir::toNativeSeparators(TCopiiDeSiguranta::Folder())),
                 qPrintable(p.Avertizari.first()));
    }

    // A database of an older schema is backed up before its upgrade, as it was; a database made
    // now from the blank one has nothing to lose and gets none.
    void beforeUpgrade()
    {
        QVERIFY(TCopiiDeSiguranta::Lista().isEmpty());
        m_b->Opreste();
        const QString db = m_b->Director().Cale(QStringLiteral("DB/DOZ2009.FDB"));
        QVERIFY(QFile::remove(db));
        QVERIFY(QFile::copy(m_b->Director().Cale(QStringLiteral("BLANK.FDB")), db));
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(VersiuneaFisierului(db), 1);
        m_b->Porneste();
        const QList<TCopieDeSiguranta> toate = TCopiiDeSiguranta::Lista();
        QCOMPARE(toate.size(), 1);
        QCOMPARE(toate.first().Motiv, TMotivCopie::InainteDeActualizare);
        const QString restaurata = m_b->Director().Cale(QStringLiteral("verificare.fdb"));
        ServiciiFirebird::Restaureaza(toate.first().Fisier, restaurata, QStringLiteral("sysdba"), QString());
        QCOMPARE(VersiuneaFisierului(restaurata), 1);
        QCOMPARE(VersiuneaFisierului(db), TDM::VersiuneCurenta);
        // Up to date now: the next start backs nothing up.
        m_b->Porneste();
        QCOMPARE(TCopiiDeSiguranta::Lista().size(), 1);
    }

    // The dialog lists the backups, makes one now and restores the chosen one after a confirmation
    // naming its date; a refusal, or no choice, changes nothing.
    void dialog()
    {
        AdaugaElev(1, kCnp);
        const TCopieDeSiguranta c = TCopiiDeSiguranta::Fa(TMotivCopie::InainteDeImport);
        TPrompterScriptat p;
        TFormCopiiDeSiguranta w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Copii de siguranta"));
        QVERIFY(w.LabelFolder->text().contains(QDir::toNativeSeparators(TCopiiDeSiguranta::Folder())));
        QCOMPARE(w.VT->topLevelItemCount(), 1);
        const QTreeWidgetItem *r = w.VT->topLevelItem(0);
        QCOMPARE(r->text(0), c.Data.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(r->text(1), c.Data.toString(QStringLiteral("hh:mm:ss")));
        QCOMPARE(r->text(2), QStringLiteral("inainte de import"));
        QVERIFY(r->text(3).endsWith(QStringLiteral(" KB")));

        QTest::mouseClick(w.ButonCopieAcum, Qt::LeftButton);
        QCOMPARE(w.VT->topLevelItemCount(), 2);
        QCOMPARE(w.VT->topLevelItem(0)->text(2), QStringLiteral("la cerere"));
        QCOMPARE(p.Mesaje.size(), 1);
        QVERIFY(p.Mesaje.first().contains(QStringLiteral("Copia de siguranta a fost facuta")));

        m_b->Dm().StergeInregistrarile(QStringLiteral("ELEVI"), {1});
        w.VT->setCurrentItem(nullptr);
        QTest::mouseClick(w.ButonRestaureaza, Qt::LeftButton);
        QCOMPARE(p.Mesaje.last(), QStringLiteral("Va rog selectati o copie de siguranta!"));
        // The import's backup chosen; "Nu" first.
        w.VT->setCurrentItem(w.VT->topLevelItem(1));
        p.Raspunsuri.enqueue(false);
        QTest::mouseClick(w.ButonRestaureaza, Qt::LeftButton);
        QCOMPARE(p.Intrebari.size(), 1);
        QVERIFY2(p.Intrebari.first().contains(c.TextData() + QStringLiteral(", ora ") + c.TextOra()),
                 qPrintable(p.Intrebari.first()));
        // A hurried Enter keeps the database: "Nu" is the default.
        QCOMPARE(p.IntrebariImplicitNu, p.Intrebari);
        QVERIFY(Cnpuri().isEmpty());
        QVERIFY(!w.Restaurata);
        QCOMPARE(w.VT->topLevelItemCount(), 2);

        p.Raspunsuri.enqueue(true);
        QTest::mouseClick(w.ButonRestaureaza, Qt::LeftButton);
        QCOMPARE(p.Erori, QStringList());
        QVERIFY(w.Restaurata);
        QCOMPARE(Cnpuri(), QVariantList{QStringLiteral("1:") + kCnp});
        QVERIFY(p.Mesaje.last().contains(QStringLiteral("a fost restaurata")));
        // The backup of the database before the restore is listed.
        QCOMPARE(w.VT->topLevelItemCount(), 3);
        QCOMPARE(w.VT->topLevelItem(0)->text(2), QStringLiteral("inainte de restaurare"));
    }

    // A damaged backup chosen in the dialog: the error names it, nothing is reloaded.
    void dialogDamagedBackup()
    {
        AdaugaElev(1, kCnp);
        const TCopieDeSiguranta c = TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        QFile f(c.Fisier);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.resize(f.size() - 100);
        f.close();
        TPrompterScriptat p;
        TFormCopiiDeSiguranta w;
        p.Raspunsuri.enqueue(true);
        QTest::mouseClick(w.ButonRestaureaza, Qt::LeftButton);
        QCOMPARE(p.Erori.size(), 1);
        QVERIFY2(p.Erori.first().contains(QDir::toNativeSeparators(c.Fisier)), qPrintable(p.Erori.first()));
        QVERIFY(!w.Restaurata);
        QCOMPARE(Cnpuri().size(), 1);
        QCOMPARE(w.VT->topLevelItemCount(), 1);
    }
};

QTEST_MAIN(TstCopiiDeSiguranta)
#include "tst_copiidesiguranta.moc"
