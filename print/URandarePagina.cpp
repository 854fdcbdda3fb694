#include "URandarePagina.h"
#include "UCapabilitatiImprimanta.h"
#include "UPotrivireText.h"

#include <QPainter>

namespace {

// A rectangle of the reference grid: Right and Bottom are Left + width and Top + height.
struct TDreptunghi
{
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

TDreptunghi InPuncte(double leftMm, double topMm, double widthMm, double heightMm)
{
    const double k = TGrilaReferinta::PixeliPeMm;
    TDreptunghi r;
    r.Left = Nearest(leftMm * k);
    r.Top = Nearest(topMm * k);
    r.Right = r.Left + Nearest(widthMm * k);
    r.Bottom = r.Top + Nearest(heightMm * k);
    return r;
}

// Turned through the sheet's centre.
QPoint Oglindit(const QSize &hartie, QPoint p) { return {hartie.width() - p.x(), hartie.height() - p.y()}; }
TDreptunghi Oglindit(const QSize &hartie, const TDreptunghi &r)
{
    const QPoint a = Oglindit(hartie, QPoint(r.Right, r.Bottom)), b = Oglindit(hartie, QPoint(r.Left, r.Top));
    return {a.x(), a.y(), b.x(), b.y()};
}

// Where the area's text (or that box's character) is placed: its rectangle moved by the page's
// margins and deltas and, on paper, by its own shift.
TDreptunghi Loc(const TPaginaUmpluta &p, const TArieUmpluta &a, const TAsezarePagina &s, int casuta = 0)
{
    const TPaginaFormular &pg = p.Model();
    const TArieFormular &m = p.Model(a);
    const double sx = s.PeHartie ? a.DeplasareX : 0, sy = s.PeHartie ? a.DeplasareY : 0;
    return InPuncte(m.Left + casuta * m.PasCasute + s.Stanga + pg.DeltaStanga + sx, a.Top + s.Sus + pg.DeltaSus + sy,
                    m.Width, m.Height);
}

void Fundal(QPainter &pt, const TPaginaUmpluta &p, const TAsezarePagina &s, double opacitate)
{
    const QImage img = p.Model().Fundal();
    if (img.isNull())
        return;
    TDreptunghi r = InPuncte(s.Stanga, s.Sus, p.Model().Latime, p.Model().Inaltime);
    if (s.Rotit)
        r = Oglindit(p.Grila.Hartie, r);
    pt.save();
    pt.setRenderHint(QPainter::SmoothPixmapTransform);
    pt.setOpacity(opacitate);
    if (s.Rotit) {
        // Turned about the rectangle's centre: x becomes Left + Right - x.
        pt.translate(r.Left + r.Right, r.Top + r.Bottom);
        pt.rotate(180);
    }
    pt.drawImage(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), img);
    pt.restore();
}

void Text(QPainter &pt, const TPaginaUmpluta &p, const TArieUmpluta &a, const TAsezarePagina &s, int casuta = -1);

// A row of boxes: each character centred in its box, as a box of its own would place it.
void Casute(QPainter &pt, const TPaginaUmpluta &p, const TArieUmpluta &a, const TAsezarePagina &s)
{
    for (int i = 0; i < a.Text.size() && i < a.LatimiCasute.size(); ++i)
        Text(pt, p, a, s, i);
}

void Text(QPainter &pt, const TPaginaUmpluta &p, const TArieUmpluta &a, const TAsezarePagina &s, int casuta)
{
    if (!a.AreFont || a.Ascunsa || a.Text.trimmed().isEmpty())
        return;
    if (casuta < 0 && p.Model(a).Casute > 0) {
        Casute(pt, p, a, s);
        return;
    }
    const QString text = casuta < 0 ? a.Text : QString(a.Text.at(casuta));
    const int latimeText = casuta < 0 ? a.LatimeText : a.LatimiCasute.at(casuta);
    const TAliniere aliniere = casuta < 0 ? a.Aliniere : TAliniere::Centru;
    TDreptunghi r = Loc(p, a, s, std::max(0, casuta));
    const int w = r.Right - r.Left + 1;
    const int v = r.Bottom - r.Top + 1;
    QPoint o(r.Left, r.Top + v - a.InaltimeText);
    if (aliniere == TAliniere::Dreapta)
        o.setX(r.Left + w - latimeText);
    else if (aliniere == TAliniere::Centru)
        o.setX(r.Left + (w - latimeText) / 2);
    if (s.Rotit) {
        o = Oglindit(p.Grila.Hartie, o);
        r = Oglindit(p.Grila.Hartie, r);
    }
    pt.save();
    pt.setClipRect(QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)), Qt::IntersectClip);
    pt.setFont(PotrivireText::FontPixeli({a.FaceName, a.Bold, a.Italic}, a.PixeliFont));
    pt.setPen(Qt::black);
    pt.setBrush(Qt::NoBrush);
    pt.translate(o);
    // The turned text runs leftwards and upwards from the reflected origin.
    if (s.Rotit)
        pt.rotate(180);
    pt.drawText(0, a.Ascendent, text);
    pt.restore();
}

} // namespace

void RandarePagina::DeseneazaArie(QPainter &pt, const TPaginaUmpluta &p, const TArieUmpluta &a, double pixeliPeMm,
                                  const TAsezarePagina &s)
{
    pt.save();
    const double scara = pixeliPeMm / TGrilaReferinta::PixeliPeMm;
    pt.scale(scara, scara);
    Text(pt, p, a, s);
    pt.restore();
}

QRectF RandarePagina::DreptunghiMm(const TPaginaUmpluta &p, const TArieUmpluta &a, const TAsezarePagina &s)
{
    TDreptunghi r = Loc(p, a, s);
    if (s.Rotit)
        r = Oglindit(p.Grila.Hartie, r);
    const double k = TGrilaReferinta::PixeliPeMm;
    return QRectF(QPointF(r.Left / k, r.Top / k), QPointF(r.Right / k, r.Bottom / k));
}

void RandarePagina::Deseneaza(QPainter &pt, const TPaginaUmpluta &p, double pixeliPeMm, const TOptiuniRandare &o)
{
    pt.save();
    const double scara = pixeliPeMm / TGrilaReferinta::PixeliPeMm;
    // A device on the grid itself (the PDF export) draws with whole dots, untouched.
    if (std::abs(scara - 1) > 1e-9)
        pt.scale(scara, scara);
    if (o.Fundal)
        Fundal(pt, p, o.Asezare, o.OpacitateFundal);
    if (o.Contur) {
        pt.save();
        // A hairline a little under a quarter of a millimetre wide, whatever the resolution.
        QPen pen(QColor(GriContur, GriContur, GriContur), std::max(1.0 / scara, TGrilaReferinta::PixeliPeMm * 0.2));
        pen.setJoinStyle(Qt::MiterJoin);
        pt.setPen(pen);
        pt.setBrush(Qt::NoBrush);
        for (const TArieUmpluta &a : p.Arii)
            for (int i = 0; i < std::max(1, p.Model(a).Casute); ++i) {
                TDreptunghi r = Loc(p, a, o.Asezare, i);
                if (o.Asezare.Rotit)
                    r = Oglindit(p.Grila.Hartie, r);
                pt.drawRect(QRectF(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom)));
            }
        pt.restore();
    }
    if (o.Text)
        for (const TArieUmpluta &a : p.Arii)
            Text(pt, p, a, o.Asezare);
    pt.restore();
}
