/*
 * Turns a printer or any paint device into the device values the print code places things with. It
 * takes the paper rectangle and a printable rectangle shrunk by the unprintable margins in
 * millimetres, all in device pixels, plus the paper's corner in painter coordinates.
 * TZonaImprimabila moves the painter to the printable corner for as long as it lives and puts it
 * back when destroyed. Nearest rounds halves to the even integer.
 */
#include "UCapabilitatiImprimanta.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cmath>

// E.g. 2.5 gives 2, 3.5 gives 4, 2.7 gives 3, and -0.5 (floor -1, odd) gives 0.
int Nearest(double x)
{
    // Explicit, so the result never depends on the floating-point rounding mode.
    const double f = std::floor(x);
    const double d = x - f;
    if (d > 0.5)
        return int(f) + 1;
    if (d < 0.5)
        return int(f);
    return std::fmod(f, 2.0) == 0 ? int(f) : int(f) + 1;
}

TCapabilitatiImprimanta TCapabilitatiImprimanta::DinDreptunghiuri(const QRect &hartie, const QRect &imprimabil,
                                                                  double dpiX, double dpiY)
{
    TCapabilitatiImprimanta c;
    c.PHYSICALWIDTH = hartie.width();
    c.PHYSICALHEIGHT = hartie.height();
    c.PHYSICALOFFSETX = imprimabil.left() - hartie.left();
    c.PHYSICALOFFSETY = imprimabil.top() - hartie.top();
    c.HORZRES = imprimabil.width();
    c.VERTRES = imprimabil.height();
    // Pixels to millimetres, e.g. 4800 px at 600 dpi is 203.2 mm.
    c.HORZSIZE = c.HORZRES * 25.4 / dpiX;
    c.VERTSIZE = c.VERTRES * 25.4 / dpiY;
    c.OrigineHartie = hartie.topLeft();
    return c;
}

namespace {
QRect Imprimabil(const QRect &hartie, const QMarginsF &mm, double dpiX, double dpiY)
{
    // Millimetres to pixels, rounded, e.g. 5 mm at 600 dpi is 118.1, so 118 px.
    const auto px = [](double v, double dpi) { return int(std::lround(v * dpi / 25.4)); };
    // Each side moves inward by its own margin, so the right and bottom offsets are negated.
    return hartie.adjusted(px(mm.left(), dpiX), px(mm.top(), dpiY), -px(mm.right(), dpiX), -px(mm.bottom(), dpiY));
}
} // namespace

TCapabilitatiImprimanta TCapabilitatiImprimanta::DinImprimanta(const QPrinter &imprimanta,
                                                              const std::optional<QMarginsF> &neimprimabilMm)
{
    const double dpi = imprimanta.resolution();
    // The painter's origin is the page rectangle's corner: the paper's in full-page mode.
    const QRect pagina = imprimanta.pageRect(QPrinter::DevicePixel).toRect();
    // Shifting by the page rectangle's corner makes that corner (0, 0), e.g. a page rect at (50,
    // 60) puts the paper corner at (-50, -60).
    const QRect hartie = imprimanta.paperRect(QPrinter::DevicePixel).toRect().translated(-pagina.topLeft());
    QPageLayout l = imprimanta.pageLayout();
    l.setUnits(QPageLayout::Millimeter);
    // Margins that are given replace the driver's minimum margins; both are in millimetres after
    // setUnits.
    const QMarginsF margini = neimprimabilMm ? *neimprimabilMm : l.minimumMargins();
    return DinDreptunghiuri(hartie, Imprimabil(hartie, margini, dpi, dpi), dpi, dpi);
}

TCapabilitatiImprimanta TCapabilitatiImprimanta::DinDispozitiv(const QPaintDevice &dispozitiv,
                                                               const QMarginsF &neimprimabilMm)
{
    // The device's full size is the paper, with its corner at (0, 0).
    const QRect hartie(0, 0, dispozitiv.width(), dispozitiv.height());
    const double dx = dispozitiv.logicalDpiX(), dy = dispozitiv.logicalDpiY();
    return DinDreptunghiuri(hartie, Imprimabil(hartie, neimprimabilMm, dx, dy), dx, dy);
}

TZonaImprimabila::TZonaImprimabila(TContextImprimanta &dc) : m_painter(dc.Painter)
{
    // Paired with restore in the destructor, so any painter state changed while the zone lives is
    // undone too.
    m_painter.save();
    // The paper's corner plus the physical offset lands on the printable corner.
    m_painter.translate(dc.Cap.OrigineHartie + QPoint(dc.Cap.PHYSICALOFFSETX, dc.Cap.PHYSICALOFFSETY));
}

TZonaImprimabila::~TZonaImprimabila() { m_painter.restore(); }
