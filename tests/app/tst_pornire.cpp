/*
 * Tests the program's start-up as two steps taken in order. PornesteDatele opens the database and
 * returns a data module, or null or an EOprireProces exception on failure.
 * CreeazaFereastraPrincipala builds the main window and sets CertavoMain. Each test sets up a
 * TBazaTest working directory and a TPrompterScriptat, whose Erori and Avertizari lists collect
 * the messages the program would show. The data-driven test damages one start-up file at a time
 * and checks for a single Romanian message that names the file, and for a database file left as it
 * was.
 */
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "UCertavoMain.h"
#include "UEroare.h"
#include "UPornire.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

void ScrieFisier(const QString &cale, const QByteArray &continut)
{
    QFile::remove(cale);
    QFile f(cale);
    // A failing QVERIFY in this helper only returns from the helper: the failure is recorded, but
    // the calling test goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(continut);
}

// Runs statements straight on a database file, outside the program.
void Direct(const QString &fdb, const QStringList &sql)
{
    {
        // A connection named "direct" keeps these statements off the program's default connection.
        // The inner block destroys db before removeDatabase, which needs no QSqlDatabase object of
        // that name to remain.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("direct"));
        db.setDatabaseName(fdb);
        QVERIFY(db.open(QStringLiteral("sysdba"), QStringLiteral("x")));
        for (const QString &s : sql)
            QVERIFY2(QSqlQuery(db).exec(s), qPrintable(s));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("direct"));
}

} // namespace

class TstPornire : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A database that cannot be opened is reported in Romanian and the start-up stops cleanly.
    void startupErrorIsShown()
    {
        TBazaTest b;
        QVERIFY(QDir(b.Director().Cale()).mkpath(QStringLiteral("DB")));
        // Puts a file with non-database content where the database is looked for, inside the DB
        // folder.
        QFile f(b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database");
        f.close();
        TPrompterScriptat p;
        QVERIFY(!PornesteDatele());
        QCOMPARE(p.Erori.size(), 1);
        QVERIFY2(p.Erori.first().startsWith(QStringLiteral("Nu pot deschide baza de date")), qPrintable(p.Erori.first()));
    }

    // An error once the database is open (here the student list meets a profile line owned by
    // a table that does not exist) is shown in Romanian, nothing stays open, and the start-up
    // reports the failure (the program then ends with exit code 1) instead of aborting.
    void mainWindowErrorIsShown()
    {
        TBazaTest b;
        b.Porneste();
        // Gives one student a name row, then moves the name field's profile line to CLASE. The
        // student list then needs an IDF_CLASE column that its result does not have.
        b.Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                   QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                  "ID_ELEVI) values ('Certavo', 'FATA', 'C_NUME', 'Ion Pop', 0, 1)"),
                   QStringLiteral("update PROFIL_DIPLOMA set ASOCIAT_CU = 'CLASE' where COD_FORMULAR = 'Certavo' and "
                                  "COD_PAGINA = 'FATA' and COD_CAMP = 'C_NUME'")});
        TPrompterScriptat p;
        // The window step reports failure by returning false, not by throwing.
        QVERIFY(!CreeazaFereastraPrincipala());
        QCOMPARE(p.Erori, QStringList{QStringLiteral("Campul IDF_CLASE nu exista in rezultat.")});
        QVERIFY(!CertavoMain);
        // Widgets may remain as top-level widgets, but none of them may be visible.
        QVERIFY(QApplication::topLevelWidgets().isEmpty()
                || std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                                [](QWidget *w) { return w->isVisible(); }));
    }

    void mainWindowOpens()
    {
        TBazaTest b;
        b.Porneste();
        TPrompterScriptat p;
        QVERIFY(CreeazaFereastraPrincipala());
        QVERIFY(p.Erori.isEmpty());
        QVERIFY(CertavoMain && !CertavoMain->isVisible()); // shown once the splash goes
        // Closing, then delivering pending deferred deletes, disposes of the window now, while the
        // test's database still exists. The global is cleared afterwards so no later code sees a
        // dangling pointer.
        CertavoMain->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CertavoMain = nullptr;
    }

    void startupOpensTheDatabase()
    {
        // No Porneste here: PornesteDatele itself must create the database file in the fresh
        // directory.
        TBazaTest b;
        TPrompterScriptat p;
        QStringList stari;
        // The callback collects each status text as it is sent. The unique_ptr owns the returned
        // data module and deletes it at the end of the test.
        std::unique_ptr<TDM> dm(PornesteDatele([&](const QString &s) { stari << s; }));
        QVERIFY(dm);
        QVERIFY(p.Erori.isEmpty());
        QVERIFY(QFile::exists(b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB"))));
        // What the splash shows, in order.
        QCOMPARE(stari, (QStringList{QStringLiteral("Se deschide baza de date DOZ2009.FDB..."),
                                     QStringLiteral("Se verifica structura bazei de date...")}));
    }

    // Every start-up file that is missing or damaged: one Romanian message that names the file,
    // says what is wrong and what to do, and no English text of the system or the engine.
    void mesajeDePornire_data()
    {
        QTest::addColumn<QString>("stricare");
        // Each placeholder stands for a path filled in by the test. The message is checked as a
        // prefix and the advice as a piece contained in it.
        QTest::addColumn<QString>("mesaj");   // %P profile, %D database, %B blank database, %S settings, %F DB folder
        QTest::addColumn<QString>("sfat");
        const QString reinstalati = QStringLiteral("Reinstalati programul");
        QTest::newRow("profil lipsa") << "profil lipsa"
                                      << "Nu pot deschide fisierul de profil: fisierul \"%P\" nu exista." << reinstalati;
        QTest::newRow("profil dosar") << "profil dosar"
                                      << "Nu pot deschide fisierul de profil: \"%P\" este un dosar, nu un fisier." << reinstalati;
        // Only the start is fixed, because the rest of the message depends on where the truncated
        // data stops.
        QTest::newRow("profil trunchiat") << "profil trunchiat" << "Fisierul de profil \"%P\" este deteriorat: " << reinstalati;
        QTest::newRow("profil alt format") << "profil alt format"
                                           << "Fisierul de profil \"%P\" este deteriorat: structura lui nu este cea asteptata."
                                           << reinstalati;
        QTest::newRow("baza de date stricata")
            << "baza stricata" << "Nu pot deschide baza de date \"%D\": fisierul nu este o baza de date valida"
            << "copie de siguranta";
        QTest::newRow("baza de date goala") << "baza goala"
                                            << "Nu pot deschide baza de date \"%D\": fisierul nu este o baza de date valida"
                                            << "copie de siguranta";
        QTest::newRow("baza de date dosar") << "baza dosar"
                                            << "Nu pot deschide baza de date \"%D\": in locul fisierului este un dosar."
                                            << "Mutati sau redenumiti dosarul";
        QTest::newRow("baza altui program")
            << "baza straina"
            << "Fisierul \"%D\" este o baza de date Firebird, dar nu a acestui program (nu are tabela CONFID_DB)."
            << "mutati-l in alt dosar";
        QTest::newRow("fara BLANK") << "fara blank"
                                    << "Nu exista baza de date curenta si nu gasesc baza de date \"BLANK\" pentru "
                                       "initializare.\nDB Curent:%D\r\nDB Blank:%B"
                                    << reinstalati;
        QTest::newRow("BLANK stricat") << "blank stricat" << "Baza de date goala \"%B\", din care se face baza de date"
                                       << reinstalati;
        QTest::newRow("dosarul DB este fisier") << "DB fisier"
                                                << "Nu pot crea baza de date \"%D\" din \"%B\": \"%F\" este un fisier, nu "
                                                   "un dosar."
                                                << "Mutati-l sau redenumiti-l";
        // A settings file that names a server but gives no path.
        QTest::newRow("setari fara cale") << "setari fara cale"
                                          << "In fisierul de setari \"%S\" este ales serverul 192.0.2.1, dar lipseste calea"
                                          << "Adaugati in sectiunea [BazaDeDate]";
        QTest::newRow("setari dosar") << "setari dosar" << "Fisierul de setari \"%S\" nu poate fi citit" << "Corectati-l";
    }
    void mesajeDePornire()
    {
        QFETCH(QString, stricare);
        QFETCH(QString, mesaj);
        QFETCH(QString, sfat);
        TBazaTest b;
        TDirectorTest &d = b.Director();
        const QString profil = d.Cale(QStringLiteral("DOZ2009.binprof"));
        const QString fdb = d.Cale(QStringLiteral("DB/DOZ2009.FDB"));
        const QString blank = d.Cale(QStringLiteral("BLANK.FDB"));
        const QString ini = d.Cale(QStringLiteral("certavo.ini"));
        QVERIFY(QDir(d.Cale()).mkpath(QStringLiteral("DB")));
        // Damages exactly one file or folder, chosen by the row. Any name not listed leaves the
        // directory untouched.
        if (stricare == QLatin1String("profil lipsa")) {
            QFile::remove(profil);
        } else if (stricare == QLatin1String("profil dosar")) {
            QFile::remove(profil);
            QVERIFY(QDir().mkpath(profil));
        } else if (stricare == QLatin1String("profil trunchiat")) {
            QFile f(profil);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bun = f.readAll();
            f.close();
            // Keeps the first half of the real profile's bytes.
            ScrieFisier(profil, bun.left(bun.size() / 2));
        } else if (stricare == QLatin1String("profil alt format")) {
            // A short byte string that is not the structure a profile file has.
            ScrieFisier(profil, QByteArray("\x06\x05titlu\x02\x07", 9));
        } else if (stricare == QLatin1String("baza stricata")) {
            ScrieFisier(fdb, QByteArray(20000, 'x'));
        } else if (stricare == QLatin1String("baza goala")) {
            ScrieFisier(fdb, QByteArray());
        } else if (stricare == QLatin1String("baza dosar")) {
            QVERIFY(QDir().mkpath(fdb));
        } else if (stricare == QLatin1String("baza straina")) {
            // A valid Firebird file made from the blank database. It is made writable before its
            // CONFID_DB table is dropped, so the program does not take it for its own.
            QVERIFY(QFile::copy(blank, fdb));
            QFile::setPermissions(fdb, QFile::ReadOwner | QFile::WriteOwner);
            Direct(fdb, {QStringLiteral("drop table CONFID_DB")});
        } else if (stricare == QLatin1String("fara blank")) {
            QFile::remove(blank);
        } else if (stricare == QLatin1String("blank stricat")) {
            ScrieFisier(blank, QByteArray(20000, 'x'));
        } else if (stricare == QLatin1String("DB fisier")) {
            // Replaces the DB folder with an ordinary file of the same name.
            QVERIFY(QDir(d.Cale()).rmdir(QStringLiteral("DB")));
            ScrieFisier(d.Cale(QStringLiteral("DB")), "x");
        } else if (stricare == QLatin1String("setari fara cale")) {
            ScrieFisier(ini, "[BazaDeDate]\nServer=192.0.2.1\n");
        } else if (stricare == QLatin1String("setari dosar")) {
            QVERIFY(QDir().mkpath(ini));
        }
        // The engine writes in the header of a file it opens: only a file it refuses stays byte for byte.
        QByteArray inainte;
        // Snapshots the database bytes. The foreign database is left out because the program
        // really opens it, and the engine then writes its header. An empty file also gives an
        // empty snapshot, which skips the later check.
        if (QFileInfo(fdb).isFile() && stricare != QLatin1String("baza straina")) {
            QFile f(fdb);
            QVERIFY(f.open(QIODevice::ReadOnly));
            inainte = f.readAll();
        }

        TPrompterScriptat p;
        try {
            // Start-up may either return null or end by throwing EOprireProces. When it throws,
            // only the exit code is checked, and it must be 1.
            QVERIFY(!PornesteDatele());
        } catch (const EOprireProces &e) {
            QCOMPARE(e.Cod, 1);
        }
        // Errors and warnings are counted together: exactly one message in all.
        const QStringList mesaje = p.Erori + p.Avertizari;
        QCOMPARE(mesaje.size(), 1);
        const QString m = mesaje.first();
        // replace works in place, so a copy of the row's text is filled in with the real paths.
        const QString asteptat = QString(mesaj)
                                     .replace(QStringLiteral("%P"), profil)
                                     .replace(QStringLiteral("%D"), fdb)
                                     .replace(QStringLiteral("%B"), blank)
                                     .replace(QStringLiteral("%S"), ini)
                                     .replace(QStringLiteral("%F"), d.Cale(QStringLiteral("DB")));
        QVERIFY2(m.startsWith(asteptat), qPrintable(m));
        QVERIFY2(m.contains(sfat), qPrintable(m));
        // None of these English fragments from the system or the engine may reach the user.
        for (const char *englez : {"No such", "Permission", "directory", "Database", "database file", "Invalid",
                                   "Table unknown", "engine", "I/O", "error", "operation", "expected"})
            QVERIFY2(!m.contains(QLatin1String(englez)), qPrintable(m));
        // A database that was there is left as it was; a copy of a damaged blank one is not left.
        if (!inainte.isEmpty()) {
            QFile f(fdb);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll() == inainte);
        }
        // After a damaged blank database, no half-made copy is left at the database path.
        if (stricare == QLatin1String("blank stricat"))
            QVERIFY(!QFile::exists(fdb));
    }
};

// Creates the application and runs each private slot as a test.
QTEST_MAIN(TstPornire)
#include "tst_pornire.moc"
