#pragma once
#include <QString>

// The embedded Firebird engine. In its default (Super) mode it opens a database for one process
// only, so a second copy of the program or the command-line export would be refused while the
// program is open. In SuperClassic mode embedded processes share the file through the engine's
// lock folder, as two workstations share a server database (the writers are safe for that).
namespace MotorFirebird {

// The folder of the configuration: in the user's runtime folder.
QString FolderImplicit();

// Runs the engine of this process in SuperClassic mode: a configuration folder of ours (made in
// folder) holds a firebird.conf that sets the mode and includes the system's own configuration;
// everything else of the installation is linked, and the lock folder is one of the user's own
// (FIREBIRD_LOCK, unless set). Call before the first connection. Leaves the
// engine alone when the user set FIREBIRD (a configuration of their own) and on Windows (the
// firebird.conf beside the engine carries the mode). False when it could not be done.
bool PartajeazaBazele(const QString &folder = FolderImplicit());

} // namespace MotorFirebird
