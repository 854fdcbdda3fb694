#pragma once
#include <QString>

class EEroareBaza;
class QSqlError;
struct TCoduriMotor;

// What the database engine's refusal means for the user, in Romanian. The cause is told by the
// engine's error codes (TCoduriMotor), in this one place for the start-up, the backups and every
// statement; the engine's own text is English and never reaches the user, nor does any SQL.
namespace MesajBaza {

enum class ECauza {
    Folosita,       // opened by a process that does not share it (an engine in another mode)
    Deteriorata,    // not a database, or damaged
    Dosar,          // a folder where the file should be
    FaraDrept,      // no right to read or write it
    AltaVersiune,   // made by another version of the engine
    Lipseste,       // no such file
    Blocari,        // the engine's lock folder cannot be used
    DiscPlin,       // no space left on the disk
    DoarCitire,     // a read-only file or disk
    Server,         // the server cannot be reached
    Parola,         // user name or password refused by the server
    Oprita,         // the database was shut down by its administrator
    Ocupata,        // another window or workstation holds the same rows now
    Stearsa,        // the row it refers to was deleted meanwhile (a foreign key)
    Alta,
};

ECauza Cauza(const TCoduriMotor &coduri);
ECauza Cauza(const QSqlError &eroare);

// "Nu pot deschide baza de date "FISIER": why. What to do."
QString Deschidere(const QString &fisier, const QSqlError &eroare);
// The same for an error met while the start-up prepares the open database.
QString Pregatire(const QString &fisier, const EEroareBaza &eroare);
// Why, and what to do, for the database file (no leading file name); the engine's error code
// is named when the cause is none of the known ones. With the file, a read-only one is told apart
// from a read-only folder or disk.
QString MotivSiSfat(ECauza cauza, const QString &codMotor, const QString &fisier = {});
QString MotivSiSfat(const QSqlError &eroare, const QString &fisier = {});
// Why the engine could not write or read a file of its own (a backup, a restored copy), in a
// few Romanian words; empty when the codes name no cause the user can act on.
QString MotivFisier(const TCoduriMotor &coduri);
// A statement refused while the program works: what happened and what to do, one sentence.
QString Operatie(const TCoduriMotor &coduri);

} // namespace MesajBaza
