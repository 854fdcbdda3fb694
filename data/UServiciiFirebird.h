#pragma once
#include <QString>

// Backup and restore by the database engine's services manager, in this process (the embedded
// engine): a consistent copy of a database that is open and being written, and a new database
// made from such a copy. Both raise EEroare, naming the files, in Romanian; any error or warning
// line of the engine (a backup cut short restores "successfully" with one) is a refusal.
namespace ServiciiFirebird {

void Salveaza(const QString &bazaDeDate, const QString &copie, const QString &utilizator, const QString &parola);
// The new database must not exist yet.
void Restaureaza(const QString &copie, const QString &bazaNoua, const QString &utilizator, const QString &parola);

} // namespace ServiciiFirebird
