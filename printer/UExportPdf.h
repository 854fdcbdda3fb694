#pragma once
#include "UAllStuffReg.h"
#include "UModelFormular.h"
#include "UPaginaUmpluta.h"
#include "URegistruTipariri.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QPdfWriter;
class QSaveFile;
class TLucrareTiparire;
class TUmplereFormular;

// A page of a document (its index: 0 "Fata", 1 "Verso") with the calibration it prints with.
struct TPaginaDeTiparit
{
    int Index = 0;
    TCalibrarePagina Calibrare;
};

struct TEsecElev
{
    int IdElev;
    QString Mesaj;
};

struct TRezultatTiparire
{
    int Pagini = 0;              // pages printed
    int Elevi = 0;               // students gone through, printed or failed
    QList<TEsecElev> Esecuri;    // students whose fill failed or whose pages the check refused: nothing printed
    QList<TEsecElev> Avertismente;   // warnings of the pages printed, one per finding
    bool Oprit = false;          // stopped before the last student
};

// Filled pages on the job's next pages, each with the calibration of its page.
void TiparestePaginile(const QList<TPaginaUmpluta> &umplute, const QList<TPaginaDeTiparit> &pagini,
                       TLucrareTiparire &lucrare, bool proba);

// A PDF file while it is written: the pages go to a temporary file beside it, which Salveaza
// renames over the target; a file never saved leaves nothing behind.
class TFisierPdf
{
public:
    // Raises EEroare when the file cannot be written there.
    TFisierPdf(const QString &fisier, const QString &titlu, const QSizeF &hartieMm = QSizeF(297, 210));
    ~TFisierPdf();
    TFisierPdf(const TFisierPdf &) = delete;
    TFisierPdf &operator=(const TFisierPdf &) = delete;

    TLucrareTiparire &Lucrare() { return *m_lucrare; }
    // Ends the job, writes the file and registers its pages.
    void Salveaza();
    // The same without the register (off the window's thread): the pages to register are returned.
    QList<TTiparire> Scrie();
    // Ends the job and leaves no file (on the thread that drew it).
    void Renunta();

private:
    QString m_nume;
    std::unique_ptr<QSaveFile> m_fisier;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<TLucrareTiparire> m_lucrare;
};

// The pages with the stored calibration (margins and turn of each page).
QList<TPaginaDeTiparit> PaginiCalibrate(const QList<int> &pagini);
// The title of a PDF or a job holding these pages.
// The title of a PDF of these pages of the document, for whom (a student's name, "30 elevi").
QString TitluPdf(const TDocumentFormular &document, const QList<int> &pagini, const QString &cine);

// The PDF of the document's pages, exactly as the print run places them with the stored
// calibration, for every student in turn (one file for the run; see TTiparireInFundal): students
// whose pages have errors (strict: warnings too) are listed in Esecuri and get no page; proba
// draws the blank form's scan under the text. The file is written only when a page was printed.
// continua(students done) false stops the run. Raises EEroare when the file cannot be written.
TRezultatTiparire ExportaPdf(const std::shared_ptr<const TDocumentFormular> &document, const QList<int> &pagini,
                             const QList<int> &elevi, bool proba, const QString &fisier,
                             const std::function<bool(int)> &continua = {}, bool strict = false);
// The same for pages already filled (a preview's).
void ExportaPdf(const QList<TPaginaUmpluta> &umplute, bool proba, const QString &fisier);

// The documents by their short names ("zez", "calificare"...), as the command line knows them.
QStringList CoduriDocumente();
// The document of that code; EEroare naming the documents when it is none of them, or the broken
// layout files when there are any.
std::shared_ptr<const TDocumentFormular> DocumentDupaCod(const QString &cod);
// "fata", "verso" (or a page's own title) or "toate" (every page of the document); EEroare for a
// page it has not.
QList<int> PaginiDupaCod(const TDocumentFormular &document, const QString &cod);
