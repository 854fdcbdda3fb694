/*
 * Picks the printer list the program works with: the one installed through SeteazaImprimante when
 * set, otherwise a static instance whose methods ask QPrinterInfo about the system's printers.
 */
#include "UImprimante.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
TImprimante *g_imprimante = nullptr;

const TImprimante &Sistem()
{
    static const TImprimante sistem;
    return sistem;
}
} // namespace

QStringList TImprimante::Nume() const { return QPrinterInfo::availablePrinterNames(); }

QString TImprimante::Implicita() const { return QPrinterInfo::defaultPrinterName(); }

void TImprimante::Alege(QPrinter &imprimanta, const QString &nume) const
{
    // The file name is cleared and the format set back to native first, so a printer object last
    // used for a file goes to the named printer.
    imprimanta.setOutputFileName(QString());
    imprimanta.setOutputFormat(QPrinter::NativeFormat);
    imprimanta.setPrinterName(nume);
}

TImprimante *SeteazaImprimante(TImprimante *imprimante)
{
    TImprimante *vechi = g_imprimante;
    g_imprimante = imprimante;
    return vechi;
}

const TImprimante &Imprimante() { return g_imprimante ? *g_imprimante : Sistem(); }

bool ExistaImprimante() { return !Imprimante().Nume().isEmpty(); }

QPrinter &ImprimantaCurenta()
{
    static QPrinter *imprimanta = nullptr;
    if (!imprimanta) {
        imprimanta = new QPrinter(QPrinter::HighResolution);
        // The object is deleted when the application shuts down, and the pointer reset so a later
        // call builds a new one.
        qAddPostRoutine([] {
            delete imprimanta;
            imprimanta = nullptr;
        });
    }
    return *imprimanta;
}
