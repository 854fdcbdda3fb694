/*
 * Drives the data module's start-up (TDM, reached through TBazaTest::Porneste) on a test directory
 * holding the blank Firebird database and the DOZ2009.binprof profile file, and checks what each
 * start leaves behind. A first start must build the schema, write the current version and fill
 * PROFIL_DIPLOMA with one row per profile line. Calling Porneste again on the same TBazaTest acts
 * as a restart: it must run no DDL, keep the user's profile choices and values, and drop only rows
 * the file no longer has. Broken inputs must raise a Romanian EEroare or EOprireProces and leave
 * existing files as they were. Other tests cover the naming-expression helper, the
 * one-registration rule for profile and table lists, and cascading deletes.
 */
#include "TBazaTest.h"
#include "UDenumireInregistrare.h"
#include "TPrompterScriptat.h"
#include "UEroare.h"
#include "UFluxEtichetat.h"
#include "UProfilDiploma.h"
#include "UProfilZEZ.h"
#include "UTabele.h"

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

namespace {
// Counts every profile row; after each start it is compared with LiniiInFisier to show the table
// holds exactly the file's lines.
const QString kNumarRanduri = QStringLiteral("select count(*) from PROFIL_DIPLOMA");

// Loads the profile file from the build directory and returns its line count; it is re-read on
// each call, so every comparison uses the file as built.
int LiniiInFisier()
{
    TListaLiniiProfilDiploma p;
    p.IncarcaDinFisier(TDirectorTest::DinBuild(QStringLiteral("DOZ2009.binprof")));
    return int(p.Linii.size());
}
} // namespace

// Each slot is one Qt Test case; slots with a matching _data slot run once per row added there.
class TstDm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // First start with only the blank database: folder, copy, upgrade, record tables, profile.
    // One display name: the parts of the naming expression, empty and repeated ones left out.
    void displayName_data()
    {
        // Each row gives a naming expression, the values handed back for its placeholders in
        // order, and the display name expected.
        QTest::addColumn<QString>("expresie");
        QTest::addColumn<QStringList>("valori");   // in the order of the expression's fields
        QTest::addColumn<QString>("nume");
        // Four placeholders with literal text between them; the rows show that the separator and
        // the parentheses appear only when the values next to them survive.
        const QString zez = QStringLiteral("{F.P.N} / {F.P.L1} {F.P.L2} ({F.P.CNP})");
        QTest::newRow("name twice") << zez << QStringList{"Popa Maria", "Popa", "Maria", "1850101123451"}
                                    << "Popa Maria (1850101123451)";
        // The first value equals the second and third joined, apart from case and diacritics, so
        // only the first form is kept; the empty code makes the parentheses vanish.
        QTest::newRow("twice, other case and marks") << zez << QStringList{"Ţurcanu Ana", "TURCANU", "ANA", ""}
                                                     << "Ţurcanu Ana";
        QTest::newRow("only the certificate's name") << zez << QStringList{"", "Popa", "Maria", "1850101123451"}
                                                     << "Popa Maria (1850101123451)";
        // Two names that really differ are both kept, joined by the literal separator of the
        // expression.
        QTest::newRow("two different names") << zez << QStringList{"Popa Maria", "Popa", "Ioana", ""}
                                             << "Popa Maria / Popa Ioana";
        // With only the last value set, its parentheses stay, because the value inside them is not
        // empty.
        QTest::newRow("only the code") << zez << QStringList{"", "", "", "1850101123451"} << "(1850101123451)";
        // The second value is a single blank and yields an empty name, so a value of blanks only
        // counts as empty.
        QTest::newRow("nothing") << zez << QStringList{"", " ", "", ""} << "";
        // Blanks inside a value collapse to one and the ends are trimmed.
        QTest::newRow("blanks inside") << zez << QStringList{"  Popa   Maria ", "", "", ""} << "Popa Maria";
        // The empty middle value takes its parentheses with it, and the two spaces around them
        // collapse to one.
        QTest::newRow("brackets in the middle") << QStringLiteral("{F.P.A} ({F.P.B}) {F.P.C}")
                                                << QStringList{"Ion", "", "Pop"} << "Ion Pop";
    }
    void displayName()
    {
        QFETCH(QString, expresie);
        QFETCH(QStringList, valori);
        QFETCH(QString, nume);
        // The lambda ignores the field name and returns the values by call order, so this assumes
        // NumeDinExpresie asks for each placeholder once, left to right; QStringList::value
        // returns an empty string past the end.
        int i = 0;
        QCOMPARE(NumeDinExpresie(expresie, [&](const QString &) { return valori.value(i++); }), nume);
    }

    void firstStart()
    {
        TBazaTest b;
        // Porneste returns the live data module; the database file is expected under DB inside the
        // test directory.
        TDM &dm = b.Porneste();
        QCOMPARE(dm.FisierBazaDeDate(), b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB")));
        QVERIFY(QFile::exists(dm.FisierBazaDeDate()));
        // The version table must hold the current version, and the next line checks it holds
        // exactly one row.
        QCOMPARE(b.Valoare(QStringLiteral("select VERSIUNE from CONFID_DB")).toInt(), TDM::VersiuneCurenta);
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from CONFID_DB")).toInt(), 1);
        // The three columns of the upgrade exist and carry the profile's values.
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from PROFIL_DIPLOMA where ORDINE is not null and "
                                          "LATIME_SUGERATA is not null"))
                     .toInt(),
                 LiniiInFisier());
        QCOMPARE(b.Valoare(kNumarRanduri).toInt(), LiniiInFisier());
        // On a fresh database every profile row starts out with the twin flag set to 'DA'.
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from PROFIL_DIPLOMA where ONOREZ_SIMILAR = 'DA'")).toInt(),
                 LiniiInFisier());
        // Firebird pads system names in fixed-width columns, hence the trim; the exact lists prove
        // the start created all these keys and no others with those prefixes.
        QCOMPARE(b.Coloana(QStringLiteral("select trim(RDB$CONSTRAINT_NAME) from RDB$RELATION_CONSTRAINTS where "
                                          "RDB$CONSTRAINT_NAME starting with 'FK_' order by 1")),
                 QVariantList({"FK_ELEVI_1", "FK_ELEVI_2", "FK_SCOALA_1", "FK_SCOALA_2"}));
        QCOMPARE(b.Coloana(QStringLiteral("select trim(RDB$CONSTRAINT_NAME) from RDB$RELATION_CONSTRAINTS where "
                                          "RDB$CONSTRAINT_NAME starting with 'PK_' order by 1")),
                 QVariantList({"PK_ELEVI", "PK_SCOALA", "PK_TIPARIRI"}));
        QCOMPARE(b.Coloana(QStringLiteral("select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where RDB$GENERATOR_NAME "
                                          "starting with 'G_ID_' order by 1")),
                 QVariantList({"G_ID_ELEVI", "G_ID_SCOALA", "G_ID_TIPARIRI"}));
        // The values table carries both an ID_ and an IDF_ column for each record table.
        QCOMPARE(b.Coloana(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = "
                                          "'DATE' and RDB$FIELD_NAME starting with 'ID' order by 1")),
                 QVariantList({"IDF_ELEVI", "IDF_SCOALA", "ID_ELEVI", "ID_SCOALA"}));
        // TABELE lists exactly the two record tables.
        QCOMPARE(b.Coloana(QStringLiteral("select NUME_TABEL from TABELE order by NUME_TABEL")),
                 QVariantList({"ELEVI", "SCOALA"}));
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from TIPURI_DE_DATE")).toInt(), 7);
        // GEN_ID steps the generator and returns the new value, so 1 means nothing took an ID
        // during creation.
        QCOMPARE(b.Valoare(QStringLiteral("select GEN_ID(G_ID_SCOALA, 1) from RDB$DATABASE")).toInt(), 1);
        // A positive DDL count shows this start built the schema; secondStart expects zero.
        QVERIFY(dm.NumarComenziDDL() > 0);
    }

    // A second start runs no DDL, keeps the user's choices and removes only rows the profile dropped.
    void secondStart()
    {
        TBazaTest b;
        b.Porneste();
        // State a user could leave between starts: a changed choice, a row of a form the file
        // lacks, a near-copy of a real row whose field code differs only in case, and a school
        // with one value.
        b.Executa({QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'NU' where COD_CAMP = 'A_NUME'"),
                   QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, ONOREZ_SIMILAR) "
                                  "values ('Vechi', 'FATA', 'X', 'DA')"),
                   // Same document and page as a real field, other field code: only an exact match stays.
                   QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, ONOREZ_SIMILAR) "
                                  "values ('Certavo', 'FATA', 'c_nume', 'DA')"),
                   QStringLiteral("insert into SCOALA (ID_SCOALA) values (1)"),
                   QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, ID_SCOALA) "
                                  "values ('Certavo', 'FATA', 'C_JUDETUL', 'Ilfov', 1)")});
        // A second Porneste on the same TBazaTest reopens the database made by the first.
        TDM &dm = b.Porneste();
        QCOMPARE(dm.NumarComenziDDL(), 0);
        QCOMPARE(b.Valoare(QStringLiteral("select ONOREZ_SIMILAR from PROFIL_DIPLOMA where COD_CAMP = 'A_NUME'")).toString(),
                 QStringLiteral("NU"));
        // The count equals the file again, so both inserted rows were removed.
        QCOMPARE(b.Valoare(kNumarRanduri).toInt(), LiniiInFisier());
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from PROFIL_DIPLOMA where COD_FORMULAR = 'Vechi'")).toInt(), 0);
        // The school's typed value survives the restart.
        QCOMPARE(b.Valoare(QStringLiteral("select VALOARE_TEXT from \"DATE\" where ID_SCOALA = 1")).toString(),
                 QStringLiteral("Ilfov"));
        QCOMPARE(b.Valoare(QStringLiteral("select VERSIUNE from CONFID_DB")).toInt(), TDM::VersiuneCurenta);
    }

    // A database from before a field got its twin link: the start-up links it, but the values
    // typed into it keep printing ("OPTIONAL"); the empty ones inherit; a user's "NU" stays.
    void newTwinLinkKeepsTypedValues()
    {
        TBazaTest b;
        b.Porneste();
        // The form whose fields are made to lose their twin link below.
        const QString z = QStringLiteral("CertificatAbsolvireZez");
        // Builds an insert of one text value on the FATA page; the first arg call fills %1 and %2,
        // and the following ones fill %3 and %4.
        const auto valoare = [](const QString &f, const QString &c, int elev, const QString &v) {
            return QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT) values "
                                  "('%1', 'FATA', '%2', %3, '%4')")
                .arg(f, c)
                .arg(elev)
                .arg(v);
        };
        // Clears the twin link of two fields to look like an older database, and records a user's
        // 'NU' on one of them; student 1 gets a value in both the source field and the linked
        // field, student 2 only in the source.
        b.Executa({QStringLiteral("update PROFIL_DIPLOMA set SIMILAR_CU = '' where COD_FORMULAR = '%1' and COD_CAMP in "
                                  "('A_DOMENIU', 'C_DOMENIU_L2')")
                       .arg(z),
                   QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'NU' where COD_FORMULAR = '%1' and COD_CAMP = "
                                  "'C_DOMENIU_L2'")
                       .arg(z),
                   QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"), QStringLiteral("insert into ELEVI (ID_ELEVI) values (2)"),
                   valoare(QStringLiteral("Certavo"), QStringLiteral("A_DOMENIU_L1"), 1, QStringLiteral("Electric")),
                   valoare(z, QStringLiteral("A_DOMENIU"), 1, QStringLiteral("Mecanica")),
                   valoare(QStringLiteral("Certavo"), QStringLiteral("A_DOMENIU_L1"), 2, QStringLiteral("Turism"))});
        // Reads the twin flag of one field of form z.
        const auto onorez = [&](const QString &camp) {
            return b.Valoare(QStringLiteral("select ONOREZ_SIMILAR from PROFIL_DIPLOMA where COD_FORMULAR = '%1' and COD_CAMP "
                                            "= '%2'")
                                 .arg(z, camp))
                .toString();
        };
        // Two starts, so the second, which already finds the link in place, must not change the
        // result of the first.
        for (int start = 0; start < 2; ++start) {
            TDM &dm = b.Porneste();
            // A_DOMENIU already had a typed value, so relinking sets it to OPTIONAL, not DA.
            QCOMPARE(onorez(QStringLiteral("A_DOMENIU")), QStringLiteral("OPTIONAL"));
            QCOMPARE(onorez(QStringLiteral("C_DOMENIU_L2")), QStringLiteral("NU"));
            QCOMPARE(b.Valoare(QStringLiteral("select SIMILAR_CU from PROFIL_DIPLOMA where COD_FORMULAR = '%1' and COD_CAMP = "
                                              "'A_DOMENIU'")
                                   .arg(z))
                         .toString(),
                     QStringLiteral("Certavo.FATA.A_DOMENIU_L1"));
            // Student 1 reads his own typed value; student 2 typed nothing there and reads the one
            // inherited from the linked field.
            QCOMPARE(dm.CitesteValoare(z, QStringLiteral("FATA"), QStringLiteral("A_DOMENIU"), 1, -1), QStringLiteral("Mecanica"));
            QCOMPARE(dm.CitesteValoare(z, QStringLiteral("FATA"), QStringLiteral("A_DOMENIU"), 2, -1), QStringLiteral("Turism"));
            // A field linked from the start inherits at once.
            QCOMPARE(onorez(QStringLiteral("C_NUME")), QStringLiteral("DA"));
        }
    }

    // A version table without its row, or with a null version, counts as the base schema, and
    // after the upgrade it holds the current version, so the next start does not upgrade again.
    void missingVersion_data()
    {
        QTest::addColumn<QString>("sql");
        // Both rows break the version table in a different way before any start.
        QTest::newRow("no row") << QStringLiteral("delete from CONFID_DB");
        QTest::newRow("null version") << QStringLiteral("update CONFID_DB set VERSIUNE = null");
    }
    void missingVersion()
    {
        QFETCH(QString, sql);
        TBazaTest b;
        // The folder and the copy of the blank database are made by hand, so the version table can
        // be altered before the data module first opens it.
        const QString fdb = b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB"));
        QVERIFY(QDir(b.Director().Cale()).mkpath(QStringLiteral("DB")));
        QVERIFY(QFile::copy(b.Director().Cale(QStringLiteral("BLANK.FDB")), fdb));
        {
            // A separate named QIBASE connection, outside the data module, changes the version
            // table.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("direct"));
            db.setDatabaseName(fdb);
            QVERIFY(db.open(QStringLiteral("sysdba"), QStringLiteral("x")));
            QVERIFY(QSqlQuery(db).exec(sql));
            // The QSqlDatabase handle is closed and goes out of scope before removeDatabase, which
            // Qt expects when a connection is still referenced.
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("direct"));
        b.Porneste();
        // Exactly one row holding the current version: a missing row was added, not added twice.
        QCOMPARE(b.Coloana(QStringLiteral("select VERSIUNE from CONFID_DB")), QVariantList({TDM::VersiuneCurenta}));
        // A further start runs no DDL, so the repaired version is what it reads.
        TDM &dm = b.Porneste();
        QCOMPARE(dm.NumarComenziDDL(), 0);
    }

    // A profile file that cannot be read stops the start-up and leaves the profile table alone.
    void badProfile_data()
    {
        QTest::addColumn<QByteArray>("continut");
        QTest::addColumn<QString>("mesaj");
        // The good profile file from the build directory is the base for the damaged variants.
        QFile f(TDirectorTest::DinBuild(QStringLiteral("DOZ2009.binprof")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bun = f.readAll();
        // Half of the good bytes, cut in the middle of the stream.
        QTest::newRow("truncated") << bun.left(bun.size() / 2) << QStringLiteral("Fisierul de profil \"%1\" este deteriorat:");
        // A stream written with the same writer, holding only a text and the integer 2; its
        // expected message prefix is longer than the other damaged rows.
        TScriitorFlux v2;
        v2.ScrieText(QStringLiteral("titlu"));
        v2.ScrieInt(2);
        QTest::newRow("version 2") << v2.Date()
                                   << QStringLiteral("Fisierul de profil \"%1\" este deteriorat: structura lui nu este");
        QByteArray tagGresit = bun;
        // Only the first byte changes; the rest of the file stays good.
        tagGresit[0] = char(9);
        QTest::newRow("wrong tag") << tagGresit << QStringLiteral("Fisierul de profil \"%1\" este deteriorat:");
        // Empty content makes badProfile delete the file and write nothing, giving the
        // missing-file message.
        QTest::newRow("missing") << QByteArray()
                                 << QStringLiteral("Nu pot deschide fisierul de profil: fisierul \"%1\" nu exista.");
    }
    void badProfile()
    {
        QFETCH(QByteArray, continut);
        QFETCH(QString, mesaj);
        TBazaTest b;
        b.Porneste();
        // A user choice made before the file is damaged, checked after recovery to prove the table
        // was not touched.
        b.Executa({QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'SELECTIV' where COD_CAMP = 'A_CNP'")});
        // Stopped, so the profile file in the test directory can be replaced before the next
        // start.
        b.Opreste();
        const QString cale = b.Director().Cale(QStringLiteral("DOZ2009.binprof"));
        QFile::remove(cale);
        if (!continut.isEmpty()) {
            QFile f(cale);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(continut);
        }
        // The start must throw EEroare; QFAIL is reached only if it returns.
        try {
            b.Porneste();
            QFAIL("start-up accepted a bad profile");
        } catch (const EEroare &e) {
            // The message starts with the row's text, with %1 filled by the profile path, and ends
            // with the advice to reinstall.
            QVERIFY2(e.Mesaj().startsWith(mesaj.arg(cale)), qPrintable(e.Mesaj()));
            QVERIFY2(e.Mesaj().endsWith(QStringLiteral("Reinstalati programul: fisierul vine cu el.")), qPrintable(e.Mesaj()));
        }
        // With the good file back, a start succeeds and finds the same row count and the
        // 'SELECTIV' choice kept.
        b.Director().Copiaza(QStringLiteral("DOZ2009.binprof"));
        b.Porneste();
        QCOMPARE(b.Valoare(kNumarRanduri).toInt(), LiniiInFisier());
        QCOMPARE(b.Valoare(QStringLiteral("select ONOREZ_SIMILAR from PROFIL_DIPLOMA where COD_CAMP = 'A_CNP'")).toString(),
                 QStringLiteral("SELECTIV"));
    }

    void missingBlank()
    {
        TBazaTest b;
        QFile::remove(b.Director().Cale(QStringLiteral("BLANK.FDB")));
        // The scripted prompter collects the warnings the start-up shows, in Avertizari.
        TPrompterScriptat p;
        try {
            b.Porneste();
            // A missing blank stops the process with EOprireProces code 1, not an EEroare.
            QFAIL("no stop");
        } catch (const EOprireProces &e) {
            QCOMPARE(e.Cod, 1);
        }
        QCOMPARE(p.Avertizari.size(), 1);
        // The expected text uses native separators, and mixes \n and \r\n line breaks exactly as
        // the start-up writes them.
        const QString db = QDir::toNativeSeparators(b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB")));
        const QString blank = QDir::toNativeSeparators(b.Director().Cale(QStringLiteral("BLANK.FDB")));
        QCOMPARE(p.Avertizari.first(),
                 QStringLiteral("Nu exista baza de date curenta si nu gasesc baza de date \"BLANK\" pentru initializare.\n"
                                "DB Curent:")
                     + db + QStringLiteral("\r\nDB Blank:") + blank
                     + QStringLiteral("\r\nReinstalati programul: fisierul BLANK.FDB vine cu el."));
        // No database file is created when the blank is missing.
        QVERIFY(!QFile::exists(b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB"))));
    }

    // A database file that is not a database: a Romanian error naming it, nothing else touched.
    void corruptDatabase()
    {
        TBazaTest b;
        QVERIFY(QDir(b.Director().Cale()).mkpath(QStringLiteral("DB")));
        QFile f(b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 20000 bytes that are not a database, at the path the start-up opens.
        f.write(QByteArray(20000, 'x'));
        f.close();
        try {
            b.Porneste();
            QFAIL("opened a corrupt database");
        } catch (const EEroare &e) {
            QVERIFY2(e.Mesaj().startsWith(QStringLiteral("Nu pot deschide baza de date")), qPrintable(e.Mesaj()));
        }
        // The size is unchanged, so the start did not overwrite or replace the file.
        QCOMPARE(QFileInfo(f.fileName()).size(), 20000);
    }

    // A shared database named in certavo.ini that cannot be reached: a Romanian error naming the
    // server and the path, and no local database is made in its place.
    void unreachableServer_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("mesaj");
        // The server value carries a port after the slash; the expected message names both the
        // path and the server.
        QTest::newRow("refused") << "[BazaDeDate]\nServer=127.0.0.1/1\nCale=/srv/scoala/DOZ2009.FDB\n"
                                 << "Nu pot deschide baza de date \"/srv/scoala/DOZ2009.FDB\" de pe serverul 127.0.0.1/1:";
        // A server without a path fails before any connection, and its message names the settings
        // file through %1.
        QTest::newRow("no path") << "[BazaDeDate]\nServer=127.0.0.1\n"
                                 << "In fisierul de setari \"%1\" este ales serverul 127.0.0.1, dar lipseste calea bazei de "
                                    "date (Cale).";
    }
    void unreachableServer()
    {
        QFETCH(QString, ini);
        QFETCH(QString, mesaj);
        TBazaTest b;
        // The settings file is written into the test directory before the start reads it.
        QFile f(b.Director().Cale(QStringLiteral("certavo.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini.toUtf8());
        f.close();
        try {
            b.Porneste();
            QFAIL("started without its database");
        } catch (const EEroare &e) {
            QVERIFY2(e.Mesaj().startsWith(mesaj.arg(f.fileName())), qPrintable(e.Mesaj()));
        }
        // No local database is made when the shared one cannot be used.
        QVERIFY(!QFile::exists(b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB"))));
    }

    void registration()
    {
        // Registers the ZEZ profile and table list, which the error messages below name as already
        // registered.
        TBazaTest::InregistreazaZEZ();
        try {
            // A second profile registration throws, naming the class already registered.
            InregistreazaProfil(ClasaProfil<TListaLiniiProfilDiploma>(QStringLiteral("TAltProfil")));
            QFAIL("second profile registered");
        } catch (const EEroare &e) {
            QCOMPARE(e.Mesaj(), QStringLiteral("Am inregistrat deja un profil de diploma: TListaLiniiProfilZEZ"));
        }
        try {
            // A second table list throws in the same way, naming the registered table list.
            InregistreazaTabele(ClasaTabele<TListaLiniiTabel>(QStringLiteral("TAlteTabele")));
            QFAIL("second table list registered");
        } catch (const EEroare &e) {
            QCOMPARE(e.Mesaj(), QStringLiteral("Am inregistrat deja un profil de diploma: TListaLiniiTabelZEZ"));
        }
        try {
            // The base profile class has no student field list; the message names the class by the
            // string passed to ClasaProfil.
            ClasaProfil<TListaLiniiProfilDiploma>(QStringLiteral("TBaza")).ListaCampuriElev();
            QFAIL("base class named the students");
        } catch (const EEroare &e) {
            QCOMPARE(e.Mesaj(), QStringLiteral("Nu ai definit TBaza.ListaCampuriElev; Lista trebuie sa fie de tipul "
                                               "\"{FORMULAR.PAG.CAMP} {FORMULAR.PAG.CAMP}\""));
        }
    }

    void unregistered()
    {
        // A test directory with only the blank database, used without TBazaTest.
        TDirectorTest d({QStringLiteral("BLANK.FDB")});
        // With both registrations cleared, the profile error comes first, so the profile is
        // checked before the tables.
        AnuleazaInregistrareaProfilului();
        AnuleazaInregistrareaTabelelor();
        try {
            TDM dm;
            dm.DataModuleCreate();
            QFAIL("started without a profile");
        } catch (const EEroare &e) {
            QCOMPARE(e.Mesaj(), QStringLiteral("NU ai definit profilul diplomei"));
        }
        // With the profile registered, the start goes on to the table check.
        InregistreazaProfil(ClasaProfil<TListaLiniiProfilZEZ>(QStringLiteral("TListaLiniiProfilZEZ")));
        try {
            TDM dm;
            dm.DataModuleCreate();
            QFAIL("started without record tables");
        } catch (const EEroare &e) {
            QCOMPARE(e.Mesaj(), QStringLiteral("Nu ai inclus nici o \"lista tabel\""));
        }
        // The profile is unregistered first, because InregistreazaZEZ registers it again and a
        // second registration throws; this restores the state the other tests expect.
        AnuleazaInregistrareaProfilului();
        TBazaTest::InregistreazaZEZ();
    }

    // Deleting a school takes its values and the students' links to it.
    void cascades()
    {
        TBazaTest b;
        b.Porneste();
        // School 7 has its own value and a student linked to it through IDF_SCOALA; the student
        // also has a value of his own.
        b.Executa({QStringLiteral("insert into SCOALA (ID_SCOALA) values (7)"),
                   QStringLiteral("insert into ELEVI (ID_ELEVI) values (3)"),
                   QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, ID_SCOALA) "
                                  "values ('Certavo', 'FATA', 'C_JUDETUL', 'Cluj', 7)"),
                   QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, IDF_SCOALA) "
                                  "values ('Certavo', 'FATA', 'C_JUDETUL', 3, 7)"),
                   QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, ID_ELEVI) "
                                  "values ('Certavo', 'FATA', 'C_NUME', 'Pop Ion', 3)"),
                   QStringLiteral("delete from SCOALA where ID_SCOALA = 7")});
        // Deleting the school removed its value and the student's link row, and kept only the
        // student's own value.
        QCOMPARE(b.Coloana(QStringLiteral("select VALOARE_TEXT from \"DATE\"")), QVariantList({"Pop Ion"}));
        b.Executa({QStringLiteral("delete from ELEVI where ID_ELEVI = 3")});
        // Deleting the student removes his last value.
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from \"DATE\"")).toInt(), 0);
    }
};

// Runs the tests on a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstDm)
#include "tst_dm.moc"
