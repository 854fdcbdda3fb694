#pragma once
#include <QString>
#include <QStringList>

class QPrinter;

// The printers installed on the system, as the program sees them. Tests put their own in place.
class TImprimante
{
public:
    virtual ~TImprimante() = default;
    // The names, in the system's order.
    virtual QStringList Nume() const;
    // The system's default printer; empty when there is none.
    virtual QString Implicita() const;
    // Points the printer object at the named printer for the next job.
    virtual void Alege(QPrinter &imprimanta, const QString &nume) const;
};

// The printers now in use; nullptr puts the system's back. Returns the previous ones.
TImprimante *SeteazaImprimante(TImprimante *imprimante);
const TImprimante &Imprimante();
bool ExistaImprimante();

// The printer object the program prints with; the run points it at the prepared printer.
QPrinter &ImprimantaCurenta();

inline const QString MesajFaraImprimanta =
    QStringLiteral("Nu este instalata nicio imprimanta. Instalati o imprimanta si incercati din nou.");
