/*
 * Builds the data module for both start-up paths: it registers the ZEZ classes when no profile is
 * registered, opens the database, then clears leftovers and takes the daily backup. Any failure
 * other than a stop request is shown here, and the half-built module is freed.
 */
#include "UPornire.h"
#include "UAfisareErori.h"

#include <QApplication>
#include "UCopiiDeSiguranta.h"
#include "UDm.h"
#include "UEroareBaza.h"
#include "UMesajBaza.h"
#include "UPrompter.h"
#include "UEroare.h"
#include "UProfilDiploma.h"
#include "UProfilZEZ.h"

TDM *PornesteDatele(const std::function<void(const QString &)> &stare)
{
    if (!ProfilInregistrat())
        InregistreazaClaseleZEZ();
    auto *dm = new TDM(qApp);
    dm->Stare = stare;
    try {
        dm->DataModuleCreate();
        TCopiiDeSiguranta::CurataResturi();
        TCopiiDeSiguranta::CopieZilnica();
        return dm;
    } catch (const EOprireProces &) {
        // A stop request passes through untouched, so main turns it into the process's exit code.
        throw;
    } catch (const EEroareBaza &e) {
        // The engine's own text is English: the user reads which file and what to do.
        UI::Eroare(MesajBaza::Pregatire(dm->FisierBazaDeDate(), e));
    } catch (...) {
        ArataEroarea(std::current_exception());
    }
    delete dm;
    return nullptr;
}
