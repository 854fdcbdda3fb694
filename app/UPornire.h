#pragma once
#include <QString>
#include <functional>

class TDM;

// The start-up of the data: registers this build's profile, creates the data module and
// opens the database; stare hears what is being done. Returns nullptr after showing the error
// when the database cannot be used.
TDM *PornesteDatele(const std::function<void(const QString &)> &stare = {});
