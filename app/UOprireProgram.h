#pragma once

class QApplication;

// The windowed program's answer to a stop request (SIGTERM, SIGINT, SIGHUP; on Windows the end of
// the session): it ends as closing the main window does, with exit code 0. Every open dialog is
// cancelled, later questions get "Nu" and later dialogs are cancelled without a box, the event
// loops end, and then the main window and the data module are freed, which ends the transaction
// and closes the connection.
namespace OprireProgram {

// Takes the signals; before the database opens (which takes them again after its engine).
void Instaleaza();
// The answer itself; once.
void Opreste(int semnal);
// Runs the event loop (unless a stop request came already), then frees the main window and the
// data module.
int Ruleaza(QApplication &app);

} // namespace OprireProgram
