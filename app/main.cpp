#include "UAfisareErori.h"
#include "UAjutorF1.h"
#include "UAplicatie.h"
#include "UCertavoMain.h"
#include "UEroare.h"
#include "ULinieComanda.h"
#include "UTraducereQt.h"
#include "UMotorFirebird.h"
#include "UOprireProgram.h"
#include "UPornireCuSplash.h"
#include "USemnaleOprire.h"

#include <optional>

int main(int argc, char **argv)
{
    using LinieComanda::TCerere;
    const TCerere cerere = LinieComanda::Cerere(argc, argv);
    // The help, the version and a wrong command line need no display.
    if (cerere != TCerere::Ferestre && cerere != TCerere::ExportPdf)
        return LinieComanda::RaspundeFaraFerestre(cerere, argc, argv);
    const bool exportPdf = cerere == TCerere::ExportPdf;
    // A scripted export shows no window, so it needs no display, whatever platform was asked for.
    if (exportPdf)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<LinieComanda::TPazaPlatformei> paza(std::in_place);
    TAplicatie app(argc, argv);
    paza.reset();
    InstaleazaTraducereaQt();
    InstaleazaAjutorulF1();
    QApplication::setApplicationName(QStringLiteral("Certavo"));
    QApplication::setApplicationVersion(QStringLiteral(CERTAVO_VERSION));
    // Before the first connection: a second copy and the export share the database with this one.
    MotorFirebird::PartajeazaBazele();
    OprireProgram::Instaleaza();
    try {
        if (exportPdf)
            return LinieComanda::ExportaPdf(QApplication::arguments());
        TPornireCuSplash pornire;
        // Without its database the program has nothing to show: the error was shown, stop here.
        // A stop request meanwhile ends it as closing the window would.
        if (!pornire.DeschideBaza())
            return TSemnaleOprire::Semnal() ? 0 : 1;
        pornire.Stare(QStringLiteral("Se incarca lista elevilor..."));
        // Without its main window either: the error was shown.
        if (!CreeazaFereastraPrincipala())
            return 1;
        if (pornire.Termina())
            CertavoMain->show();
        return OprireProgram::Ruleaza(app);
    } catch (const EOprireProces &e) {
        return e.Cod;
    } catch (...) {
        ArataEroarea(std::current_exception());
        return 1;
    }
}
