/*
 * Turns Firebird errors into Romanian messages for the user. Cauza sorts the engine status codes,
 * system error numbers and SQLCODE held in a TCoduriMotor into one ECauza; MotivSiSfat turns a
 * cause into a reason with advice, and MotivFisier gives a shorter reason for file operations,
 * empty for causes it does not cover. Operatie, Deschidere and Pregatire add the opening sentence
 * for a failed operation, a failed open and a failed start-up step. Operatie and Pregatire fall
 * back to the SQLCODE when the first engine code is empty, while the QSqlError overload of
 * MotivSiSfat, which Deschidere uses, falls back to the driver's native code.
 */
#include "UMesajBaza.h"
#include "UCoduriMotor.h"
#include "UEroareBaza.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <cerrno>
#include <ibase.h>

namespace MesajBaza {

ECauza Cauza(const TCoduriMotor &c)
{
    // True when any of the listed engine codes is among those c holds.
    const auto are = [&](std::initializer_list<qint64> coduri) {
        return std::any_of(coduri.begin(), coduri.end(), [&](qint64 x) { return c.Are(x); });
    };
    // Order matters: an I/O error names the operation first and the system's cause after it.
    if (are({isc_already_opened}))
        return ECauza::Folosita;
    // Lock-folder faults are tested before the system error checks below, so an EACCES that comes
    // with them is reported as a lock-folder problem rather than a missing right.
    if (are({isc_lock_dir_access, isc_lockmanerr}))
        return ECauza::Blocari;
    // A full disk is tested before the read-only and permission causes, so it wins when an error
    // carries several system codes.
    if (c.AreSistem(ENOSPC) || c.AreSistem(EDQUOT))
        return ECauza::DiscPlin;
    if (c.AreSistem(EROFS) || are({isc_read_only_database}))
        return ECauza::DoarCitire;
    // At the opening, the engine's word for a file it may only read.
    if (are({isc_no_priv}))
        return ECauza::DoarCitire;
    if (are({isc_wrong_ods}))
        return ECauza::AltaVersiune;
    // Tested before EACCES, so a folder in place of the file is named as such even when access is
    // also refused.
    if (c.AreSistem(EISDIR))
        return ECauza::Dosar;
    if (c.AreSistem(EACCES) || c.AreSistem(EPERM))
        return ECauza::FaraDrept;
    if (c.AreSistem(ENOENT) || c.AreSistem(ENOTDIR))
        return ECauza::Lipseste;
    if (are({isc_shutdown, isc_att_shutdown, isc_shutinprog}))
        return ECauza::Oprita;
    // Lock, update and duplicate-key conflicts are all reported as data another user is working
    // on, with advice to try again.
    if (are({isc_lock_conflict, isc_deadlock, isc_update_conflict, isc_no_dup, isc_unique_key_violation}))
        return ECauza::Ocupata;
    if (are({isc_foreign_key}))
        return ECauza::Stearsa;
    // Format, page, checksum and read errors are reported as a damaged file.
    if (are({isc_bad_db_format, isc_db_corrupt, isc_badpage, isc_bad_checksum, isc_io_read_err}))
        return ECauza::Deteriorata;
    // An I/O error the system did not cause: the file is shorter than its pages say.
    if (are({isc_io_error}) && c.Sistem.isEmpty() && !are({isc_io_write_err, isc_io_create_err, isc_io_open_err}))
        return ECauza::Deteriorata;
    if (are({isc_login}))
        return ECauza::Parola;
    if (are({isc_network_error, isc_net_connect_err, isc_conn_lost, isc_unavailable}))
        return ECauza::Server;
    // What the driver keeps of a code that its text no longer shows.
    switch (c.Sql) {
    // Reached only when no code above matched; the SQLCODE alone maps to the same causes as the
    // status codes checked above.
    case -551:
        return ECauza::DoarCitire;
    case -530:
        return ECauza::Stearsa;
    case -913:
    case -803:
        return ECauza::Ocupata;
    case -817:
        return ECauza::DoarCitire;
    // Any other SQLCODE leads to the generic message of MotivSiSfat.
    default:
        return ECauza::Alta;
    }
}

ECauza Cauza(const QSqlError &eroare) { return Cauza(TCoduriMotor::DinEroare(eroare)); }

QString MotivSiSfat(const QSqlError &eroare, const QString &fisier)
{
    const TCoduriMotor c = TCoduriMotor::DinEroare(eroare);
    // When no engine code was read, the driver's native error code is shown instead.
    return MotivSiSfat(Cauza(c), c.Primul().isEmpty() ? eroare.nativeErrorCode() : c.Primul(), fisier);
}

namespace {
QString DoarCitire(const QString &fisier)
{
    const QFileInfo f(fisier);
    // Three checks, from most to least specific: the owner's write bit is cleared, then the file
    // is not writable for this user (blamed on the disk or folder), then a generic text when the
    // file is unknown or missing.
    if (!fisier.isEmpty() && f.exists() && !(f.permissions() & QFile::WriteOwner))
        return QStringLiteral("fisierul poate fi doar citit: drepturile lui nu lasa pe nimeni sa scrie in el. Nu este "
                              "deteriorat; nu il inlocuiti. Dati-va drept de scriere asupra lui (in proprietatile "
                              "fisierului, sau \"chmod u+w\" pe fisier) si porniti din nou.");
    if (!fisier.isEmpty() && f.exists() && !f.isWritable())
        return QStringLiteral("discul sau dosarul \"%1\" poate fi doar citit (un disc protejat la scriere, un CD, un "
                              "dosar fara drept de scriere). Fisierul nu este deteriorat; nu il inlocuiti. Copiati "
                              "dosarul pe un disc care poate fi scris sau cereti drept de scriere, si porniti din nou.")
            .arg(QDir::toNativeSeparators(f.absolutePath()));
    return QStringLiteral("fisierul sau discul lui poate fi doar citit. Nu este deteriorat; nu il inlocuiti. Dati "
                          "drept de scriere asupra fisierului (sau copiati-l pe un disc care poate fi scris) si "
                          "porniti din nou.");
}
} // namespace

QString MotivSiSfat(ECauza cauza, const QString &cod, const QString &fisier)
{
    switch (cauza) {
    case ECauza::Folosita:
        return QStringLiteral("fisierul este deschis de un alt program care nu il imparte (o versiune mai veche a "
                              "programului sau un utilitar Firebird). Inchideti acel program si porniti din nou.");
    case ECauza::Deteriorata:
        return QStringLiteral("fisierul nu este o baza de date valida: este deteriorat sau nu a fost facut de acest "
                              "program. Restaurati o copie de siguranta (\"Configurare\" -> \"Copii de siguranta...\"); "
                              "fisierul deteriorat nu se sterge.");
    case ECauza::Dosar:
        return QStringLiteral("in locul fisierului este un dosar. Mutati sau redenumiti dosarul si porniti din nou.");
    case ECauza::FaraDrept:
        return QStringLiteral("nu aveti drept de citire si scriere asupra fisierului sau a dosarului lui. Cereti "
                              "administratorului calculatorului aceste drepturi.");
    case ECauza::AltaVersiune:
        return QStringLiteral("fisierul a fost facut de o alta versiune a motorului Firebird decat cea instalata. "
                              "Folositi programul cu care a fost facut.");
    case ECauza::Lipseste:
        return QStringLiteral("fisierul nu exista. Verificati calea lui.");
    case ECauza::Blocari:
        // The folder shown is FIREBIRD_LOCK when that variable is set, otherwise /tmp/firebird.
        return QStringLiteral("motorul bazei de date nu poate folosi dosarul lui de blocari \"%1\". Verificati ca "
                              "dosarul exista si ca aveti drept de scriere in el.")
            .arg(QDir::toNativeSeparators(qEnvironmentVariable("FIREBIRD_LOCK", QStringLiteral("/tmp/firebird"))));
    case ECauza::DiscPlin:
        return QStringLiteral("nu mai este loc pe disc. Eliberati spatiu si incercati din nou; nimic nu s-a pierdut "
                              "din ce era salvat.");
    case ECauza::DoarCitire:
        return DoarCitire(fisier);
    case ECauza::Server:
        return QStringLiteral("serverul nu raspunde. Verificati ca serverul Firebird este pornit, ca adresa din "
                              "fisierul de setari este corecta si ca reteaua functioneaza.");
    case ECauza::Parola:
        return QStringLiteral("serverul nu a acceptat utilizatorul si parola din fisierul de setari. Corectati-le.");
    case ECauza::Oprita:
        return QStringLiteral("baza de date a fost oprita de administratorul ei. Incercati din nou dupa ce o "
                              "reporneste.");
    case ECauza::Ocupata:
        return QStringLiteral("alta fereastra sau alt calculator lucreaza chiar acum cu aceleasi date. Incercati din "
                              "nou peste cateva clipe.");
    case ECauza::Stearsa:
        return QStringLiteral("inregistrarea a fost stearsa intre timp in alta fereastra sau pe alt calculator.");
    case ECauza::Alta:
        break;
    }
    // Reached for Alta; an empty or "0" code is shown as "necunoscuta".
    return QStringLiteral("motorul bazei de date a refuzat operatia (eroarea Firebird %1). Fisierul nu a fost "
                          "schimbat; nu il inlocuiti, ci cereti ajutorul administratorului calculatorului.")
        .arg(cod.isEmpty() || cod == QLatin1String("0") ? QStringLiteral("necunoscuta") : cod);
}

QString MotivFisier(const TCoduriMotor &c)
{
    // Only causes that fit writing a file get a text here; any other cause gives an empty string.
    switch (Cauza(c)) {
    case ECauza::DiscPlin:
        return QStringLiteral("nu mai este loc pe disc; eliberati spatiu si incercati din nou.");
    case ECauza::FaraDrept:
        return QStringLiteral("nu aveti drept de scriere in dosarul copiilor sau asupra fisierului.");
    case ECauza::DoarCitire:
        return QStringLiteral("dosarul copiilor sau discul lui poate fi doar citit.");
    case ECauza::Lipseste:
        return QStringLiteral("fisierul sau dosarul lui nu exista.");
    case ECauza::Dosar:
        return QStringLiteral("in locul fisierului este un dosar.");
    case ECauza::Folosita:
        return QStringLiteral("baza de date este deschisa de un alt program care nu o imparte.");
    case ECauza::Oprita:
        return QStringLiteral("baza de date a fost oprita de administratorul ei.");
    default:
        return {};
    }
}

QString Operatie(const TCoduriMotor &c)
{
    // An engine message held in MesajExceptie is shown as it is, in place of a cause and advice.
    if (!c.MesajExceptie.isEmpty())
        return QStringLiteral("Operatia nu s-a facut: %1").arg(c.MesajExceptie);
    // With no first engine code but a nonzero SQLCODE, the SQLCODE is the number shown; with
    // neither, the empty text becomes "necunoscuta". No file is passed, so a read-only cause gets
    // the generic text.
    return QStringLiteral("Operatia nu s-a facut: %1").arg(MotivSiSfat(Cauza(c), c.Primul().isEmpty() && c.Sql
                                                                                         ? QString::number(c.Sql)
                                                                                         : c.Primul()));
}

QString Deschidere(const QString &fisier, const QSqlError &eroare)
{
    return QStringLiteral("Nu pot deschide baza de date \"%1\": %2")
        .arg(QDir::toNativeSeparators(fisier), MotivSiSfat(eroare, fisier));
}

QString Pregatire(const QString &fisier, const EEroareBaza &eroare)
{
    const TCoduriMotor &c = eroare.Coduri();
    // The same SQLCODE fallback as Operatie, but the file is passed, so a read-only cause can
    // check the file and name its folder.
    return QStringLiteral("Baza de date \"%1\" nu a putut fi pregatita la pornire: %2")
        .arg(QDir::toNativeSeparators(fisier),
             MotivSiSfat(Cauza(c), c.Primul().isEmpty() && c.Sql ? QString::number(c.Sql) : c.Primul(), fisier));
}

} // namespace MesajBaza
