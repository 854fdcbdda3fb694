/*
 * Builds a Romanian reason why a file cannot be read or a folder written, testing the path with
 * QFileInfo from the most specific case to a general fallback.
 */
#include "UMotivFisier.h"

#include <QDir>
#include <QFileInfo>

QString MotivFisierNecitit(const QString &cale)
{
    const QFileInfo f(cale);
    const QString nume = QDir::toNativeSeparators(cale);
    if (!f.exists())
        return QStringLiteral("fisierul \"%1\" nu exista").arg(nume);
    if (f.isDir())
        return QStringLiteral("\"%1\" este un dosar, nu un fisier").arg(nume);
    if (!f.isReadable())
        return QStringLiteral("nu aveti drept de citire asupra fisierului \"%1\"").arg(nume);
    // Reached when the path exists, is a file and is readable, so the failure lies elsewhere.
    return QStringLiteral("fisierul \"%1\" nu poate fi deschis").arg(nume);
}

QString MotivDosarNescris(const QString &dosar)
{
    const QFileInfo d(dosar);
    const QString nume = QDir::toNativeSeparators(dosar);
    // An existing path that is a file blocks the folder; it is tested before existence and rights.
    if (d.exists() && !d.isDir())
        return QStringLiteral("\"%1\" este un fisier, nu un dosar. Mutati-l sau redenumiti-l.").arg(nume);
    if (!d.exists())
        return QStringLiteral("dosarul \"%1\" nu exista si nu poate fi creat. Verificati drepturile asupra dosarului "
                              "parinte.").arg(nume);
    if (!d.isWritable())
        return QStringLiteral("nu aveti drept de scriere in dosarul \"%1\". Cereti administratorului calculatorului "
                              "acest drept.").arg(nume);
    // The path exists, is a folder and is writable, so the message points to a full disk.
    return QStringLiteral("nu se poate scrie in dosarul \"%1\"; discul poate fi plin. Eliberati spatiu si porniti "
                          "din nou.").arg(nume);
}
