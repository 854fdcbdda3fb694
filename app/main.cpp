#include "UAfisareErori.h"
#include "UAplicatie.h"
#include "UCertavoMain.h"
#include "UEroare.h"
#include "ULinieComanda.h"
#include "UPornire.h"
#include "USplashZEZ.h"

int main(int argc, char **argv)
{
    using LinieComanda::TCerere;
    const TCerere cerere = LinieComanda::Cerere(argc, argv);
    // The help, the version and a wrong command line need no display.
    if (cerere != TCerere::Ferestre && cerere != TCerere::ExportPdf)
        return LinieComanda::RaspundeFaraFerestre(cerere, argc, argv);
    const bool exportPdf = cerere == TCerere::ExportPdf;
    // A scripted export shows no window, so it needs no display.
    if (exportPdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplicatie app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Certavo"));
    QApplication::setApplicationVersion(QStringLiteral(CERTAVO_VERSION));
    try {
        if (exportPdf)
            return LinieComanda::ExportaPdf(QApplication::arguments());
        ArataSplashPornire();
        // Without its database or its main window the program has nothing to show: the error
        // was shown, stop here.
        if (!PornesteDatele() || !DeschideFereastraPrincipala())
            return 1;
        return app.exec();
    } catch (const EOprireProces &e) {
        return e.Cod;
    } catch (...) {
        ArataEroarea(std::current_exception());
        return 1;
    }
}
