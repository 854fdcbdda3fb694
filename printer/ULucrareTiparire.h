#pragma once
#include "UAllStuffReg.h"
#include "UCapabilitatiImprimanta.h"
#include "URegistruTipariri.h"

#include <QMarginsF>
#include <QPainter>
#include <QSizeF>
#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
struct TOptiuniRandare;
struct TPaginaUmpluta;

// The next job on this printer: full page without margins, orientation before the A4 size,
// monochrome. The print run prints landscape, the wizard's tests portrait.
void SetupPrinterPage(QPrinter &imprimanta, bool portrait);

// One print job, on a printer or into a PDF: the pages are set up as the print run sets them,
// every page is placed from the paper's corner, and the job ends when the object goes (also
// when drawing failed). A printer job left without a page is cancelled: no blank sheet comes out.
// Every page of a student's document goes into the register of printed pages: on a printer just
// before it is drawn (a register that cannot be written stops the job before the sheet moves),
// into a PDF when the file is saved (InregistreazaPaginile).
class TLucrareTiparire
{
public:
    // neimprimabilMm stands for the device's unprintable margins (a PDF printer has none).
    TLucrareTiparire(QPrinter &imprimanta, bool portrait, const QString &titlu,
                     const std::optional<QMarginsF> &neimprimabilMm = {});
    // Sheets of that size (A4 landscape, like the print run's printer, unless a form says
    // otherwise), without margins. fisier: the name the register gives the PDF.
    TLucrareTiparire(QPdfWriter &pdf, const QString &titlu, const QString &fisier = {},
                     const QSizeF &hartieMm = QSizeF(297, 210));
    ~TLucrareTiparire();
    TLucrareTiparire(const TLucrareTiparire &) = delete;
    TLucrareTiparire &operator=(const TLucrareTiparire &) = delete;

    // The device context of the next page (the first one is already open).
    TContextImprimanta &PaginaNoua();
    // One filled page of a document: its texts at their calibrated places; a proof draws the
    // scan of the blank form under them, moved by the same margins, and is never turned.
    void Tipareste(const TPaginaUmpluta &pagina, const TCalibrarePagina &calibrare, bool proba = false);
    // The two halves of Tipareste, for a run that draws on another thread than the register's:
    // the register row of a student's page (on a printer: written now) and the drawing.
    TModTiparire Mod(bool proba) const
    {
        return proba ? TModTiparire::Proba : m_imprimanta ? TModTiparire::Imprimanta : TModTiparire::Pdf;
    }
    void Inregistreaza(const TPaginaUmpluta &pagina, TModTiparire mod);
    void Deseneaza(const TPaginaUmpluta &pagina, const TCalibrarePagina &calibrare, bool proba);
    // "Proba pe hartie alba": the page with its calibration (margins and turn), over the faint
    // outline of the form's boxes and of every area.
    void TiparesteProbaAlba(const TPaginaUmpluta &pagina, const TCalibrarePagina &calibrare);
    int Pagini() const { return m_pagini; }
    // Ends the job now (a PDF's file is then complete). False when a printer did not take it.
    bool Termina();
    // The blank sheets of the job's certificate pages are numbered from this one on, one per
    // page; without it a back goes on its front's sheet (TScriitorRegistru).
    void Numeroteaza(const TFoaie &prima) { m_foaie = prima; }
    // After Termina, on the register's thread: the pages registered that did not reach the
    // printer (a job the printer refused: all of them; a page not drawn) are marked failed in the
    // register and returned. Called again it returns nothing.
    QList<TTiparire> InchideRegistrul();
    // The PDF's pages not yet registered, taken away (to be registered by the window's thread).
    QList<TTiparire> IaPaginile() { return std::exchange(m_amanate, {}); }
    // Pages of a PDF, named and registered.
    static void InregistreazaPaginile(QList<TTiparire> pagini);

private:
    void Incepe(QPagedPaintDevice &dispozitiv, const QString &nume);
    void Deseneaza(const TPaginaUmpluta &pagina, const TOptiuniRandare &o);

    QPagedPaintDevice *m_dispozitiv = nullptr;
    QPrinter *m_imprimanta = nullptr;
    QPainter m_painter;
    std::optional<TContextImprimanta> m_dc;
    int m_pagini = 0;
    QString m_destinatie;                  // the printer or the file, as the register names it
    QList<TTiparire> m_amanate;            // a PDF's pages until the file is saved
    std::unique_ptr<TScriitorRegistru> m_registru;
    std::optional<TFoaie> m_foaie;         // the next sheet's number
    QList<TTiparire> m_trimise;            // a printer's pages registered, in order, with their ids
    int m_desenate = 0;                    // of them, drawn
    bool m_refuzata = false;               // the printer did not take the job
};

// The printer's end of a job: QPainter::end, replaced in tests by a printer that refuses the job.
using TSfarsitLucrare = bool (*)(QPainter &);
TSfarsitLucrare SeteazaSfarsitLucrare(TSfarsitLucrare sfarsit);

// What to tell the user of pages the printer did not take (InchideRegistrul): which sheets to
// look for in the printer's tray. Empty when there are none.
QString MesajPaginiEsuate(const QList<TTiparire> &esuate);

// One print job of one page.
void TiparesteLucrare(QPrinter &imprimanta, bool portrait, const QString &titlu,
                      const std::function<void(TContextImprimanta &)> &deseneaza,
                      const std::optional<QMarginsF> &neimprimabilMm = {});
