/*
 * Reads the connection settings from the ini file in the data folder: no file gives the defaults,
 * meaning the embedded database, while an unreadable file or a server named without a path stops
 * the start with a message for the user.
 */
#include "UConexiune.h"
#include "UDirectorProgram.h"
#include "UEroare.h"
#include "UMotivFisier.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString TConexiune::FisierSetari() { return FisierDate(QStringLiteral("certavo.ini")); }

TConexiune TConexiune::Citeste()
{
    TConexiune c;
    // An absent file yields the struct's defaults, whose Server is empty, so PeServer is false.
    if (!QFileInfo::exists(FisierSetari()))
        return c;
    QSettings s(FisierSetari(), QSettings::IniFormat);
    // An access error gets its reason from MotivFisierNecitit; any other status is reported as
    // wrong content.
    if (s.status() != QSettings::NoError)
        throw EEroare(QStringLiteral("Fisierul de setari \"%1\" nu poate fi citit: %2. Corectati-l (sectiunea "
                                     "[BazaDeDate]) sau mutati-l in alt dosar, ca programul sa foloseasca baza de date "
                                     "de langa el.")
                          .arg(QDir::toNativeSeparators(FisierSetari()),
                               s.status() == QSettings::AccessError ? MotivFisierNecitit(FisierSetari())
                                                                     : QStringLiteral("continutul lui este gresit")));
    s.beginGroup(QStringLiteral("BazaDeDate"));
    c.Server = s.value(QStringLiteral("Server")).toString();
    c.Cale = s.value(QStringLiteral("Cale")).toString();
    // Utilizator and Parola fall back to the struct's defaults when the keys are missing; Server
    // and Cale fall back to empty.
    c.Utilizator = s.value(QStringLiteral("Utilizator"), c.Utilizator).toString();
    c.Parola = s.value(QStringLiteral("Parola"), c.Parola).toString();
    // A blank path would hand the client "host:" with nothing after the colon.
    if (c.PeServer() && c.Cale.trimmed().isEmpty())
        throw EEroare(QStringLiteral("In fisierul de setari \"%1\" este ales serverul %2, dar lipseste calea bazei de "
                                     "date (Cale). Adaugati in sectiunea [BazaDeDate] linia Cale= cu calea bazei de date "
                                     "de pe server.")
                          .arg(QDir::toNativeSeparators(FisierSetari()), c.Server));
    return c;
}
