#pragma once
#include <QString>

class EEroareBaza;
class QSqlError;

// What the database engine's refusal of a file means for the user, in Romanian: the engine's own
// text is English and never reaches the user.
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
    Alta,
};

ECauza Cauza(const QSqlError &eroare);
ECauza Cauza(const QString &textMotor);

// "Nu pot deschide baza de date "FISIER": why. What to do."
QString Deschidere(const QString &fisier, const QSqlError &eroare);
// The same for an error met while the start-up prepares the open database.
QString Pregatire(const QString &fisier, const EEroareBaza &eroare);
// Why, and what to do, for the database file (no leading file name); the engine's error code
// is named when the cause is none of the known ones.
QString MotivSiSfat(ECauza cauza, const QString &codMotor);
QString MotivSiSfat(const QSqlError &eroare);
// Why the engine could not write or read a file of its own (a backup, a restored copy), in a
// few Romanian words; empty when the engine's text names no cause the user can act on.
QString MotivFisier(const QString &textMotor);

} // namespace MesajBaza
