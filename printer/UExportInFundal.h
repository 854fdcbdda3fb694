#pragma once
#include "UExportPdf.h"

#include <QObject>
#include <functional>
#include <memory>

// A class's PDF written while the window stays responsive. The database is read here, on the
// window's thread, in short steps between its events (one field of the whole class, or a few
// students, at a time); a thread of its own draws the filled pages into the file. progres(gata)
// is asked on the window's thread after every student drawn; false stops the run after the page
// being drawn, and the file then holds the pages done, registered like any others; whatever
// progres raises abandons the file and is raised again. Raises EEroare when the file cannot be
// written; a run that printed nothing writes nothing.
class TExportInFundal : public QObject
{
    Q_OBJECT
public:
    TExportInFundal(std::shared_ptr<const TDocumentFormular> document, QList<int> pagini, QList<int> elevi, bool proba,
                    QString fisier, bool strict = false);
    ~TExportInFundal() override;

    TRezultatTiparire Ruleaza(const std::function<bool(int gata)> &progres = {});

private:
    struct TStare;
    std::unique_ptr<TStare> m_s;
};
