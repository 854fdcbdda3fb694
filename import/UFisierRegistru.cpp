/*
 * Builds the import's file error messages, and reads a workbook file's head or its whole content
 * within a size bound.
 */
#include "UFisierRegistru.h"

#include "UEroare.h"

#include <QFile>
#include <QFileInfo>

QString MesajNuPotDeschide(const QString &cale)
{
    return QStringLiteral("Fisierul \"%1\" nu poate fi deschis").arg(cale);
}

QString MesajFisierCuParola(const QString &cale)
{
    return QStringLiteral("Fisierul \"%1\" este protejat cu parola; salvati-l fara parola si incercati din nou.")
        .arg(QFileInfo(cale).fileName());
}

QByteArray CitesteFisierRegistru(const QString &cale, qint64 cati)
{
    QFile f(cale);
    if (!f.open(QIODevice::ReadOnly))
        throw EEroare(MesajNuPotDeschide(cale));
    // The size is checked before reading, so a file over LimitaFisierRegistru (64 MiB) fails even
    // when only its first bytes are asked for.
    if (f.size() > LimitaFisierRegistru)
        throw EEroare(QStringLiteral("Fisierul \"%1\" este prea mare pentru import (peste %2 MiB)")
                          .arg(cale)
                          .arg(LimitaFisierRegistru / (1024 * 1024)));
    return f.read(cati < 0 ? LimitaFisierRegistru : cati);
}
