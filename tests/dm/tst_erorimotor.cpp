/*
 * Checks that each database-engine failure a user may meet is reported in Romanian, by cause, with
 * no English engine words and no wrong advice. realFailures makes each fault for real on a test
 * directory, using file permissions, small or read-only tmpfs mounts, a gfix shutdown, an
 * overwritten file or a folder in its place, and checks the message caught by MesajEroare. codes
 * builds Firebird status vectors by hand for causes that cannot be made at will. It checks that
 * MesajBaza::Cauza gives the same cause from the vector and from the engine's text of it, the only
 * form the Qt driver passes on.
 */
#include "TBazaTest.h"
#include "TFisierTest.h"
#include "TMesajEroare.h"
#include "UCoduriMotor.h"
#include "UEroareBaza.h"
#include "UMesajBaza.h"
#include "UScrieValoare.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUuid>
#include <QtTest>
#include <cerrno>
#include <ibase.h>
#include <unistd.h>

namespace {

// Words of the engine's English text, and of SQL, that a message to the user never holds.
const char *const kStraine[] = {"error", "database", "file", "I/O", "operation", "failed", "lock", "SQL", "violation",
                                "shutdown", "permission", "INSERT", "UPDATE", "constraint", "access"};

// Returns the comma-joined words of kStraine found in the message, case-insensitively and as
// substrings, or an empty string when none appear.
QString Straine(const QString &mesaj)
{
    QStringList gasite;
    for (const char *w : kStraine)
        if (mesaj.contains(QLatin1String(w), Qt::CaseInsensitive))
            gasite << QLatin1String(w);
    return gasite.join(QLatin1Char(','));
}

// A small disk of its own (root only), taken away again when the test ends.
class TDiscMic
{
public:
    // Creates the folder and mounts a tmpfs of kb KiB on it; a failed mount throws nothing and
    // only leaves Montat false, so callers must check it.
    TDiscMic(const QString &dosar, int kb) : m_dosar(dosar)
    {
        QDir().mkpath(dosar);
        m_montat = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                              QStringLiteral("-o"), QStringLiteral("size=%1k").arg(kb),
                                                              QStringLiteral("tmpfs"), dosar}) == 0;
    }
    // A lazy unmount, so files the engine still holds open do not block it; only done if the mount
    // succeeded.
    ~TDiscMic()
    {
        if (m_montat)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dosar});
    }
    bool Montat() const { return m_montat; }
    // Remounts the same folder read-only, keeping the files already on it.
    bool DoarCitire()
    {
        return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_dosar}) == 0;
    }

private:
    // Mount point, kept for the remount and the unmount.
    QString m_dosar;
    bool m_montat = false;
};

} // namespace

// Each failure of the engine the user may meet, made for real where this machine allows it, with
// its Romanian message: the cause told by the engine's codes, never its text or a statement.
class TstEroriMotor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realFailures_data()
    {
        // Each row: the fault key realFailures acts on, a phrase the message must contain, and one
        // it must not contain.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("asteptat");
        QTest::addColumn<QString>("interzis");   // a wrong advice the message must not give
        QTest::newRow("read-only file") << "fisier" << "poate fi doar citit: drepturile lui" << "copie de siguranta";
        QTest::newRow("read-only disk") << "disc" << "poate fi doar citit (un disc protejat" << "copie de siguranta";
        QTest::newRow("read-only folder, no database yet") << "dosar" << "nu aveti drept de scriere in dosarul" << "copie";
        QTest::newRow("full disk") << "plin" << "nu mai este loc pe disc" << "copie de siguranta";
        QTest::newRow("shut down") << "oprita" << "oprita de administratorul ei" << "copie de siguranta";
        QTest::newRow("student deleted meanwhile") << "sters" << "stearsa intre timp" << "Firebird";
        QTest::newRow("damaged") << "deteriorata" << "este deteriorat" << "drept";
        QTest::newRow("a folder in its place") << "dosarinloc" << "in locul fisierului este un dosar" << "copie de siguranta";
    }
    void realFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, asteptat);
        QFETCH(QString, interzis);
        TBazaTest b;
        const QString db = b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB"));
        std::unique_ptr<TDiscMic> disc;
        // Mounting needs root, so the three disk faults are skipped otherwise.
        const bool root = geteuid() == 0;
        if ((fault == QLatin1String("disc") || fault == QLatin1String("dosar") || fault == QLatin1String("plin")) && !root)
            QSKIP("a small disk of its own needs root (CI runs as root)");
        if (fault == QLatin1String("disc") || fault == QLatin1String("dosar") || fault == QLatin1String("plin")) {
            // Sizes in KiB; the full-disk case gets the smaller disk, so fewer inserts fill it.
            disc = std::make_unique<TDiscMic>(b.Director().Cale(QStringLiteral("DB")), fault == QLatin1String("plin") ? 4096 : 8192);
            QVERIFY(disc->Montat());
        }
        QString mesaj;
        // Both faults need an open database with student 1 in it.
        if (fault == QLatin1String("sters") || fault == QLatin1String("plin")) {
            b.Porneste();
            b.Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)")});
            if (fault == QLatin1String("sters")) {
                b.Executa({QStringLiteral("delete from ELEVI where ID_ELEVI = 1")});
                mesaj = MesajEroare([&] {
                    // Writes a value for student 1 after his row is deleted, inside a transaction
                    // on Q2, so the foreign key rejects it.
                    ScrieInTranzactie(b.Dm().Tr, [&] {
                        ScrieValoare(b.Dm().Q2, QStringLiteral("ELEVI"), 1, QStringLiteral("Certavo"), QStringLiteral("FATA"),
                                     QStringLiteral("C_NUME"), {{QStringLiteral("VALOARE_TEXT"), QStringLiteral("Pop")}});
                    });
                });
            } else {
                // Rows the engine cannot pack small, until the small disk is full.
                for (int lot = 0; lot < 400 && mesaj.isEmpty(); ++lot) {
                    QStringList sql;
                    for (int i = 0; i < 200; ++i) {
                        QString text;
                        // Each UUID adds 32 hex digits, so eight are needed to pass 240 (256
                        // characters), then cut to 250; the field code grows with each row, e.g.
                        // batch 2, row 5 gives C405.
                        while (text.size() < 240)
                            text += QUuid::createUuid().toString(QUuid::Id128);
                        sql << QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, "
                                              "VALOARE_TEXT) values ('P', 'P', 'C%1', 1, '%2')")
                                   .arg(lot * 200 + i)
                                   .arg(text.left(250));
                    }
                    mesaj = MesajEroare([&] { b.Executa(sql); });
                }
            }
            // Stopped so the mounted folder can be released.
            b.Opreste();
        } else {
            // For a read-only folder no database may exist yet, so the start below must try to
            // create it there.
            if (fault != QLatin1String("dosar")) {
                b.Porneste();
                // Starting and stopping first makes a real database file for the fault to act on.
                b.Opreste();
            }
            if (fault == QLatin1String("fisier")) {
                // Owner and group keep only read rights on the database file.
                QVERIFY(QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadGroup));
            } else if (fault == QLatin1String("disc") || fault == QLatin1String("dosar")) {
                QVERIFY(disc->DoarCitire());
            } else if (fault == QLatin1String("oprita")) {
                QProcess gfix;
                // Forces a full shutdown at once; waits up to 60 s and shows gfix's error output
                // if it fails.
                gfix.start(QStringLiteral("gfix"), {QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"),
                                                    QStringLiteral("0"), QStringLiteral("-user"), QStringLiteral("sysdba"), db});
                QVERIFY(gfix.waitForFinished(60000));
                QVERIFY2(gfix.exitCode() == 0, gfix.readAllStandardError().constData());
            } else if (fault == QLatin1String("deteriorata")) {
                // Overwrites the database with 64 KiB of 'x'.
                ScrieFisier(db, QByteArray(64 * 1024, 'x'));
            } else if (fault == QLatin1String("dosarinloc")) {
                QVERIFY(QFile::remove(db));
                // A folder takes the database file's exact path.
                QVERIFY(QDir().mkpath(db));
            }
            // Each of these faults shows up when the data module starts.
            mesaj = MesajEroare([&] { b.Porneste(); });
        }
        QVERIFY2(mesaj.contains(asteptat), qPrintable(mesaj));
        QVERIFY2(!mesaj.contains(interzis), qPrintable(mesaj));
        QVERIFY2(Straine(mesaj).isEmpty(), qPrintable(Straine(mesaj) + QStringLiteral(": ") + mesaj));
    }

    // The causes no test machine can make at will (another workstation's lock, a full disk
    // without root): the engine's own status vector, and the text it makes of it (all that the
    // Qt driver hands on), lead to the same cause and a message without the engine's words.
    void codes_data()
    {
        // Each entry is an argument type followed by its value; isc_arg_string values are indexes
        // into the texts in codes.
        QTest::addColumn<QList<qint64>>("vector");
        QTest::addColumn<int>("cauza");
        const auto v = [](std::initializer_list<qint64> x) { return QList<qint64>(x); };
        using C = MesajBaza::ECauza;
        QTest::newRow("lock conflict") << v({isc_arg_gds, isc_lock_conflict, isc_arg_gds, isc_concurrent_transaction,
                                             isc_arg_number, 42}) << int(C::Ocupata);
        QTest::newRow("update conflict") << v({isc_arg_gds, isc_update_conflict, isc_arg_gds, isc_concurrent_transaction,
                                               isc_arg_number, 42}) << int(C::Ocupata);
        QTest::newRow("deadlock") << v({isc_arg_gds, isc_deadlock}) << int(C::Ocupata);
        // The full-disk, read-only-disk and no-right rows differ only in the I/O code and the
        // errno, which alone pick the cause.
        QTest::newRow("full disk") << v({isc_arg_gds, isc_io_error, isc_arg_string, 0, isc_arg_string, 1, isc_arg_gds,
                                         isc_io_write_err, isc_arg_unix, ENOSPC}) << int(C::DiscPlin);
        QTest::newRow("read-only disk") << v({isc_arg_gds, isc_io_error, isc_arg_string, 0, isc_arg_string, 1, isc_arg_gds,
                                              isc_io_open_err, isc_arg_unix, EROFS}) << int(C::DoarCitire);
        QTest::newRow("no right") << v({isc_arg_gds, isc_io_error, isc_arg_string, 0, isc_arg_string, 1, isc_arg_gds,
                                        isc_io_open_err, isc_arg_unix, EACCES}) << int(C::FaraDrept);
        // No privilege, with the texts "read-write", "database" and the path, counts as a
        // read-only file.
        QTest::newRow("read-only file") << v({isc_arg_gds, isc_no_priv, isc_arg_string, 2, isc_arg_string, 3,
                                              isc_arg_string, 1}) << int(C::DoarCitire);
        QTest::newRow("foreign key") << v({isc_arg_gds, isc_foreign_key, isc_arg_string, 4, isc_arg_string, 5})
                                     << int(C::Stearsa);
        QTest::newRow("shut down") << v({isc_arg_gds, isc_shutdown, isc_arg_string, 1}) << int(C::Oprita);
        QTest::newRow("engine in another mode") << v({isc_arg_gds, isc_already_opened}) << int(C::Folosita);
        QTest::newRow("not a database") << v({isc_arg_gds, isc_bad_db_format, isc_arg_string, 1}) << int(C::Deteriorata);
        QTest::newRow("newer engine") << v({isc_arg_gds, isc_wrong_ods, isc_arg_string, 1, isc_arg_number, 13,
                                            isc_arg_number, 12}) << int(C::AltaVersiune);
    }
    void codes()
    {
        QFETCH(QList<qint64>, vector);
        QFETCH(int, cauza);
        // String arguments are given as indexes into these, as the engine would fill them.
        static const char *const texte[] = {"open", "/home/u/certavo/DB/DOZ2009.FDB", "read-write", "database",
                                            "FK_ELEVI_1", "DATE"};
        // Builds the status vector in the engine's pointer-sized format: string indexes become
        // pointers to the static texts, and other values are copied after their type.
        QList<intptr_t> v;
        for (int i = 0; i < vector.size(); ++i) {
            v << intptr_t(vector[i]);
            if (vector[i] == isc_arg_string && i + 1 < vector.size())
                v << intptr_t(texte[vector[++i]]);
            else if ((vector[i] == isc_arg_gds || vector[i] == isc_arg_number || vector[i] == isc_arg_unix) &&
                     i + 1 < vector.size())
                v << intptr_t(vector[++i]);
        }
        // The engine's vectors end with isc_arg_end; the readers below rely on it.
        v << isc_arg_end;
        // The cause is read once from the vector and once from the text made of it, and both must
        // match the row.
        const TCoduriMotor dinVector = TCoduriMotor::DinVector(v.constData());
        QCOMPARE(int(MesajBaza::Cauza(dinVector)), cauza);
        const QString text = TCoduriMotor::TextMotor(v.constData());
        QVERIFY(!text.isEmpty());
        const TCoduriMotor dinText = TCoduriMotor::DinText(text);
        QVERIFY2(int(MesajBaza::Cauza(dinText)) == cauza, qPrintable(text));
        // The message built from the text must name a cause, without the generic Firebird-error
        // wording.
        const QString mesaj = MesajBaza::Operatie(dinText);
        QVERIFY2(!mesaj.contains(QStringLiteral("eroarea Firebird")), qPrintable(mesaj));
        QVERIFY2(Straine(mesaj).isEmpty(), qPrintable(Straine(mesaj) + QStringLiteral(": ") + mesaj));
    }
};

// Runs the tests on a full application object, unlike the GUI-less runner of the other test.
QTEST_MAIN(TstEroriMotor)
#include "tst_erorimotor.moc"
