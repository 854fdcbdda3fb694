#pragma once

// Qt's own texts (file and print dialogs, standard buttons, context menus) in Romanian:
// Qt ships no Romanian translation of its own, so the program carries one.
// Installs it on the application once; false when the translation cannot be loaded.
bool InstaleazaTraducereaQt();
