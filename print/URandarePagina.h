#pragma once
#include "UPaginaUmpluta.h"

#include <QColor>
#include <QRectF>

class QPainter;

// Where a page lies on the sheet: the calibration margins (mm) and the 180 degree turn. On paper
// the areas' own half-millimetre shifts count too; the screen shows the layout's places.
struct TAsezarePagina
{
    double Stanga = 0, Sus = 0;
    bool Rotit = false;
    bool PeHartie = true;
};

// What to draw besides the text.
struct TOptiuniRandare
{
    TAsezarePagina Asezare;
    bool Text = true;
    // The scan of the blank form under the text, moved and turned with it, at this opacity.
    bool Fundal = false;
    double OpacitateFundal = 1.0;
    // A thin outline round every area (the plain-paper test).
    bool Contur = false;
};

// The one renderer of a filled page: the preview, the printer, the PDF as printed, the proof and the
// plain-paper test all draw through it. The painter's coordinates have the sheet's corner at (0, 0)
// and pixeliPeMm device pixels in a millimetre; everything is placed on the reference grid the fit
// was made on and scaled from there, so every device shows the same letters at the same places.
// Safe to call from any thread: it reads only the filled page.
namespace RandarePagina {
void Deseneaza(QPainter &p, const TPaginaUmpluta &pagina, double pixeliPeMm, const TOptiuniRandare &o = {});
// One area's text alone (a preview's area draws itself so).
void DeseneazaArie(QPainter &p, const TPaginaUmpluta &pagina, const TArieUmpluta &a, double pixeliPeMm,
                   const TAsezarePagina &asezare);
// The area's rectangle on the sheet (mm) as the text is placed in it, turned with the sheet.
QRectF DreptunghiMm(const TPaginaUmpluta &pagina, const TArieUmpluta &a, const TAsezarePagina &asezare);
// The grey of the outlines and the scan's opacity on the plain-paper test.
constexpr int GriContur = 96;
constexpr double OpacitateFundalContur = 0.2;
} // namespace RandarePagina
