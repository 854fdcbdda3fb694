#pragma once
#include <QString>
#include <memory>

class QSettings;

// The user's settings under the program's key ("Software\Tavrin SOFT\Velunda\2009\<subcheie>"):
// the registry on Windows, an INI file under the user's configuration folder elsewhere.
std::unique_ptr<QSettings> SetariUtilizator(const QString &subcheie);
