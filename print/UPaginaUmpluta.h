#pragma once
#include "UModelFormular.h"

#include <QList>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <memory>

// The grid a filled page is measured and laid out on, whatever device draws it later: a sheet at
// 1200 dots per inch, the resolution of the PDF export. Every size the fit decides is a whole
// number of these dots, so screen, printer and PDF draw the same letters at the same places.
struct TGrilaReferinta
{
    static constexpr double Dpi = 1200;
    static constexpr double PixeliPeMm = Dpi / 25.4;
    QSize Hartie;            // the sheet in dots (as a PDF writer of that paper has it)
    double InaltimeMm = 210; // the sheet's nominal height, which font sizes are measured against

    // The grid of a sheet of that size in mm (kept per size: a PDF writer is asked once).
    static TGrilaReferinta Pentru(const QSizeF &hartieMm);
    // A sheet of that size without margins, landscape when wider than high: how every job sets
    // up its pages.
    static QPageLayout Layout(const QSizeF &hartieMm);
    // A font size in mm as the starting cell on this grid.
    int Celula(double mm) const { return int(mm * Hartie.height() / InaltimeMm); }
};

// What the database holds for an area's field, as the fill read it.
struct TValoareCitita
{
    bool Umpluta = false;  // false for an area that shows no field
    QString Tip;           // "NOTA", "CNP", ...
    QString Valoare;       // the stored text, as it is
    QString Eticheta;      // the field's label in the editors
};

// One area of a page filled for a student, with everything a device needs to draw it.
struct TArieUmpluta
{
    int Index = 0;                 // the area in the page's model
    TValoareCitita Valoare;
    QString Text;                  // what prints (after the area's customization)
    bool Ascunsa = false;          // the lower area of a grade pair holding one text
    double Top = 0;                // mm; a pair's single text moves between its two lines
    // The area's customization: how it is drawn.
    QString FaceName;
    bool Bold = false, Italic = false;
    TAliniere Aliniere = TAliniere::Stanga;
    double DeplasareX = 0, DeplasareY = 0;     // mm, on paper only (half-millimetre steps)
    bool AreFont = false;          // without a font definition nothing is drawn
    double MarimeMm = 0;           // the font's size (cell height), mm
    // The fit, on the reference grid: the cell it started from and the one it ended with, the
    // font's pixel size, and the metrics the placement needs.
    int CelulaInitiala = 0, Celula = 0, PixeliFont = 0;
    int InaltimeText = 0, Ascendent = 0, LatimeText = 0;
    // A row of boxes: each character's advance, one a box.
    QList<int> LatimiCasute;

    double CelulaInitialaMm() const { return CelulaInitiala / TGrilaReferinta::PixeliPeMm; }
    double CelulaMm() const { return Celula / TGrilaReferinta::PixeliPeMm; }
};

// A page of a document filled for one student: each area's final text and fit. Widget-free and
// copied freely; the renderer draws it on any device, the check reads it.
struct TPaginaUmpluta
{
    std::shared_ptr<const TDocumentFormular> Document;
    int Pagina = 0;
    int IdElev = -1;
    TGrilaReferinta Grila;
    QList<TArieUmpluta> Arii;      // in the model's order

    const TPaginaFormular &Model() const { return Document->Pagini.at(Pagina); }
    const TArieFormular &Model(const TArieUmpluta &a) const { return Model().Arii.at(a.Index); }
    QString Titlu() const { return Model().Titlu; }
};
