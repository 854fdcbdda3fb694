/*
 * Builds a QSettings under the program's key: a registry path on Windows, and elsewhere an
 * organisation and application name whose subkey has its backslashes turned into slashes.
 */
#include "USetariUtilizator.h"

#include <QSettings>

std::unique_ptr<QSettings> SetariUtilizator(const QString &subcheie)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Tavrin SOFT\\Velunda\\2009\\") + subcheie, QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavrin SOFT"),
                                       QStringLiteral("Velunda/2009/") + QString(subcheie).replace(QLatin1Char('\\'), QLatin1Char('/')));
#endif
}
