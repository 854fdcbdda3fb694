#pragma once
#include <QByteArray>
#include <QString>

#include "UEroare.h"

// Largest file the import opens.
inline constexpr qint64 LimitaFisierRegistru = 64 * 1024 * 1024;

QString MesajNuPotDeschide(const QString &cale);

// A workbook encrypted with a password: no reader can open it. Raised by the readers, which do not
// know the file's name; DeschideRegistru names it (MesajFisierCuParola).
class EFisierCuParola : public EEroare
{
public:
    EFisierCuParola() : EEroare(QStringLiteral("Fisierul este protejat cu parola; salvati-l fara parola si incercati din nou.")) {}
};
QString MesajFisierCuParola(const QString &cale);

// Up to `cati` bytes from the start of the file (all when negative); EEroare when the file cannot
// be opened or is larger than the bound.
QByteArray CitesteFisierRegistru(const QString &cale, qint64 cati = -1);
