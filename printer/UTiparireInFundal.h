#pragma once
#include "UExportPdf.h"

#include <functional>
#include <memory>

class TLucrareTiparire;

// A print run for many students while the window stays responsive. The database is read here, on
// the window's thread, in short steps between its events (one field of the whole class, or a few
// students, at a time); a thread of its own draws the filled pages on the job and ends it. A page
// that goes to a printer is written into the register on the window's thread before it is drawn
// (a register that cannot be written stops the run before the sheet moves).
// progres(gata) is asked on the window's thread after every student drawn or refused (on a printer
// the drawing waits for the answer); false stops the run after the page being drawn; whatever progres raises abandons the job (a PDF is not
// written) and is raised again. A refused student is listed and skipped, or, with
// OpresteLaRefuz (the backs of a stack of printed fronts), ends the run after the students before it.
class TTiparireInFundal
{
public:
    struct TOptiuni
    {
        bool Proba = false;
        bool Strict = false;
        bool OpresteLaRefuz = false;
    };

    TTiparireInFundal(std::shared_ptr<const TDocumentFormular> document, QList<TPaginaDeTiparit> pagini,
                      QList<int> elevi, TOptiuni optiuni);
    ~TTiparireInFundal();

    // The job is made by the caller on this thread. incheie(desenate) runs on the drawing thread
    // when the drawing is over (desenate: pages were drawn and the run was not abandoned): it ends
    // the job there, where its fonts were made.
    TRezultatTiparire Ruleaza(TLucrareTiparire &lucrare, const std::function<void(bool desenate)> &incheie,
                              const std::function<bool(int gata)> &progres = {});

    // A class's PDF: the file is written only when a page was drawn, and its pages registered.
    // Raises EEroare when the file cannot be written.
    static TRezultatTiparire Pdf(std::shared_ptr<const TDocumentFormular> document, const QList<int> &pagini,
                                 const QList<int> &elevi, bool proba, const QString &fisier,
                                 const std::function<bool(int)> &progres = {}, bool strict = false);

private:
    struct TStare;
    std::unique_ptr<TStare> m_s;
};
