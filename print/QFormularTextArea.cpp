/*
 * Places the fields of a printed page on a page surface and draws them. Each area keeps its
 * rectangle in millimetres and derives its pixel bounds from the surface's dpi. Moves and resizes
 * made by the user are written back as millimetres, unless the area's zoom lock names another
 * zoom. The text, font, style and alignment pass through the per-window customization lookup
 * before drawing. Painting either hands a filled page to the page renderer or fits the area's own
 * text to its width, using a cached font search. A subclass draws a line figure instead of text,
 * and the layout reader must bracket its property assignments with IncepeIncarcarea and
 * TerminaIncarcarea.
 */
#include "QFormularTextArea.h"
#include "UPrompter.h"
#include "FormularDePrintat.h"

#include "UCapabilitatiImprimanta.h"
#include "UDirectorProgram.h"
#include "UEroare.h"
#include "UFluxEtichetat.h"
#include "UPaginaUmpluta.h"
#include "URandarePagina.h"

#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>
#include <memory>

// ---------------------------------------------------------------- text area

TFormularTextArea::TFormularTextArea(QWidget *parent, QObject *owner) : QWidget(parent), m_owner(owner)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

// Unregisters from the font's user list, pairing with AddUser in SetFont, so the font never calls
// back into a destroyed area.
TFormularTextArea::~TFormularTextArea()
{
    if (m_font)
        m_font->RemoveUser(this);
}

// Null when the parent is not a TFormularDePrintat; zoom and dpi then fall back to 100 and 96, and
// FondAlb reports an opaque background.
TFormularDePrintat *TFormularTextArea::Surface() const { return qobject_cast<TFormularDePrintat *>(parentWidget()); }

// m_owner is a QPointer, so once the owner is destroyed it reads null and the top-level window is
// used instead.
QObject *TFormularTextArea::Owner() const { return m_owner ? m_owner.data() : static_cast<QObject *>(window()); }

// The customization list is keyed by this owner name together with the area's own objectName.
QString TFormularTextArea::NumeFereastra() const
{
    const QObject *o = Owner();
    return o ? o->objectName() : QString();
}

double TFormularTextArea::p_zoom() const
{
    const TFormularDePrintat *s = Surface();
    return s ? s->Zoom() : 100.0;
}

// Writes through to the surface; with no surface the value is ignored.
void TFormularTextArea::Set_p_zoom(double v)
{
    if (TFormularDePrintat *s = Surface())
        s->SetZoom(v);
}

double TFormularTextArea::p_dpi() const
{
    const TFormularDePrintat *s = Surface();
    return s ? s->ScreenDpi() : 96.0;
}

void TFormularTextArea::SeteazaMm(double &camp, double v)
{
    // While the millimetres are being captured from the pixels, nothing else writes them.
    if (!m_fisSizing)
        camp = v;
}

void TFormularTextArea::SetText(const QString &v)
{
    m_text = v;
    update();
}

// The old font is unregistered before the new one registers, so an area is a user of at most one
// font; null is allowed and leaves it a user of none.
void TFormularTextArea::SetFont(TFontFormular *v)
{
    if (m_font)
        m_font->RemoveUser(this);
    m_font = v;
    if (m_font)
        m_font->AddUser(this);
    update();
}

void TFormularTextArea::FontChanged() { update(); }

// Called by the font as it goes away; clearing the pointer stops the destructor and SetFont from
// calling into it, and painting then has no font unless a customization supplies one.
void TFormularTextArea::FontDestroyed()
{
    m_font = nullptr;
    update();
}

void TFormularTextArea::ZoomChanged()
{
    UpdatePixelBounds();
    update();
}

// Turns the four millimetre values into pixels at the surface dpi and applies them as geometry.
// The guard struct resets m_fisZooming on every exit, so the move and resize events raised by
// setGeometry are not read back as user edits.
void TFormularTextArea::UpdatePixelBounds()
{
    struct TStergeLaIesire
    {
        bool &f;
        ~TStergeLaIesire() { f = false; }
    } sterge{m_fisZooming};
    m_fisZooming = true;
    const double dpi = p_dpi();
    m_limiteCalculate = QRect(TFormularDePrintat::MmToPixels(dpi, m_left), TFormularDePrintat::MmToPixels(dpi, m_top),
                              TFormularDePrintat::MmToPixels(dpi, m_width), TFormularDePrintat::MmToPixels(dpi, m_height));
    // m_limiteCalculate records these bounds, so events that arrive late with the same geometry
    // are also ignored by LimiteSchimbate.
    setGeometry(m_limiteCalculate);
}

// The pixel bounds are derived once, from the millimetre values as the loader left them.
void TFormularTextArea::TerminaIncarcarea()
{
    m_seIncarca = false;
    UpdatePixelBounds();
}

void TFormularTextArea::moveEvent(QMoveEvent *e)
{
    QWidget::moveEvent(e);
    LimiteSchimbate();
}

void TFormularTextArea::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    LimiteSchimbate();
}

// Reads a pixel move or resize as an edit of the millimetres, or reverts it when the area is
// locked to another zoom.
void TFormularTextArea::LimiteSchimbate()
{
    // Events of a hidden widget arrive late; bounds we set ourselves are no edit.
    if (m_fisZooming || m_seIncarca || geometry() == m_limiteCalculate)
        return;
    const double zoom = p_zoom();
    if (m_zoomLock != 0 && zoom != m_zoomLock) {
        // Pixel edits at another zoom never alter the millimetres.
        UpdatePixelBounds();
    } else {
        // Keeps SeteazaMm from letting any other write land while the four values are captured.
        m_fisSizing = true;
        const double dpi = p_dpi();
        m_top = TFormularDePrintat::PixelsToMm(y(), dpi);
        m_left = TFormularDePrintat::PixelsToMm(x(), dpi);
        m_width = TFormularDePrintat::PixelsToMm(width(), dpi);
        m_height = TFormularDePrintat::PixelsToMm(height(), dpi);
        m_fisSizing = false;
        // The first capture locks the area to the current zoom. For example, an edit at 150 sets
        // the lock to 150; a later drag at zoom 100 is then undone by UpdatePixelBounds.
        m_zoomLock = zoom;
        m_limiteCalculate = geometry();
    }
    update();
}

// Only the first call records anything, so repeated fills keep the position from before the first
// fill moved the area; the height is not saved.
void TFormularTextArea::SalveazaGeometriaInitiala()
{
    if (m_geometrieSalvata)
        return;
    m_topInitial = m_top;
    m_leftInitial = m_left;
    m_widthInitial = m_width;
    m_geometrieSalvata = true;
}

QString TFormularTextArea::EffectiveText() const
{
    // create is false, so looking up an area without a customization adds no entry.
    const TParticularizareTextArea *p = TListaParticularizareTextArea::Instanta().FindCustomization(this, false);
    // Single-character areas (the boxes of a CNP) keep their own text.
    if (p && !p->TextRedefinit.isEmpty() && (m_text.isEmpty() || m_text.size() > 1))
        return p->TextRedefinit;
    return m_text;
}

// Builds the drawing parameters in layers: first the area's own alignment and font, then the
// font's bold, italic and face, then the customization's overrides.
TFormularTextArea::TParametriDesen TFormularTextArea::ParametriDesen() const
{
    const TParticularizareTextArea *p = TListaParticularizareTextArea::Instanta().FindCustomization(this, false);
    TParametriDesen r;
    r.Text = EffectiveText();
    r.Font = (p && p->FontRezolvat) ? p->FontRezolvat.data() : m_font;
    r.Aliniere = m_alignment;
    if (p) {
        // Alignment codes 1 to 3 choose left, centre and right; any other value keeps the area's
        // own alignment.
        switch (p->Aliniere) {
        case 1: r.Aliniere = taLeftJustify; break;
        case 2: r.Aliniere = taCenter; break;
        case 3: r.Aliniere = taRightJustify; break;
        default: break;
        }
    }
    if (r.Font) {
        r.Bold = r.Font->Bold();
        r.Italic = r.Font->Italic();
        r.FaceName = r.Font->FontName();
    }
    if (p) {
        // A style code of 1 forces the style on and 2 forces it off; any other value keeps the
        // font's style. With no font, bold and italic stay false and the face stays empty unless
        // the customization sets them.
        if (p->StilBold == 1 || p->StilBold == 2)
            r.Bold = p->StilBold == 1;
        if (p->StilItalic == 1 || p->StilItalic == 2)
            r.Italic = p->StilItalic == 1;
        if (!p->FontSpecificat.isEmpty())
            r.FaceName = p->FontSpecificat;
    }
    return r;
}

// Returns a font whose full line height fits inaltime pixels. The static cache is keyed by face,
// style bits (bold*2+italic), height and the device's dpi in x and y (0 and 0 with no device); it
// is never emptied.
QFont TFormularTextArea::FontCelula(const TParametriDesen &p, int inaltime, QPaintDevice *device)
{
    QFont f(p.FaceName);
    f.setWeight(p.Bold ? QFont::Bold : QFont::Normal);
    f.setItalic(p.Italic);
    inaltime = std::max(1, inaltime);
    // The search asks the font system for several sizes; a page of boxes asks the same few
    // questions again and again, so each answer is kept, bound to the device's resolution so
    // that the font it holds stays loaded.
    static QHash<QString, QFont> fonturi;
    const QString cheie = QStringLiteral("%1|%2|%3|%4|%5")
                              .arg(p.FaceName)
                              .arg(int(p.Bold) * 2 + int(p.Italic))
                              .arg(inaltime)
                              .arg(device ? device->logicalDpiX() : 0)
                              .arg(device ? device->logicalDpiY() : 0);
    if (const auto it = fonturi.constFind(cheie); it != fonturi.constEnd())
        return *it;
    f.setPixelSize(inaltime);
    // Qt sizes the em square; the definition gives the whole cell (ascent + descent).
    const int celula = QFontMetrics(f, device).height();
    if (celula > inaltime) {
        // Scales the pixel size by the overshoot, then steps down one pixel at a time until the
        // line fits or the size reaches 1. For example, inaltime 20 with a measured height of 23
        // gives 20*20/23 = 17. The qint64 keeps the product from overflowing.
        int px = std::max(1, int(qint64(inaltime) * inaltime / celula));
        f.setPixelSize(px);
        while (px > 1 && QFontMetrics(f, device).height() > inaltime)
            f.setPixelSize(--px);
    }
    const QFont legat = device ? QFont(f, device) : f;
    fonturi.insert(cheie, legat);
    return legat;
}

// inaltime is updated in place, so the caller learns the cell height that was used. The loop never
// shrinks below 2: from h = 3 it goes to 2, then stops because h-1 is 1. A start height of 1 stays
// 1.
QFont TFormularTextArea::FontCareIncape(const TParametriDesen &p, int &inaltime, int latime, QPaintDevice *device)
{
    int &h = inaltime;
    h = std::max(1, h);
    QFont f = FontCelula(p, h, device);
    while (QFontMetrics(f, device).horizontalAdvance(p.Text) > latime) {
        if (h - 1 < 2)
            break;
        f = FontCelula(p, --h, device);
    }
    return f;
}

int TFormularTextArea::CelulaDePornire(double size, double inaltime, const std::function<int(double)> &inPixeli)
{
    // The font's size in pixels, at least 1, capped by the area's height in pixels. For example,
    // 30 against a height of 20 gives 20. When the height maps to 0 pixels the result is 0, and
    // FontCareIncape raises it to 1.
    return std::min(std::max(1, inPixeli(size)), inPixeli(inaltime));
}

QFont TFormularTextArea::FontEcran(int *celula)
{
    const TParametriDesen d = ParametriDesen();
    const double dpi = p_dpi();
    // The font's Size() is passed through the millimetre-to-pixel lambda. With no font the search
    // starts at a cell of 1 pixel.
    int h = d.Font ? CelulaDePornire(d.Font->Size(), m_height,
                                     [dpi](double mm) { return TFormularDePrintat::MmToPixels(dpi, mm); })
                   : 1;
    // The widget is the device, so the cache key carries the screen's dpi and the fit is made
    // against the area's current pixel width.
    const QFont f = FontCareIncape(d, h, width(), this);
    if (celula)
        *celula = h;
    return f;
}

bool TFormularTextArea::FondAlb() const
{
    const TFormularDePrintat *s = Surface();
    return !s || !s->TextAreaTransparent();
}

// Only a raw pointer is stored, so the page must outlive it; TTemplate resets every area with
// (nullptr, -1) when it refills.
void TFormularTextArea::SetUmpluta(const TPaginaUmpluta *pagina, int index)
{
    m_pagina = pagina;
    m_indexUmplut = index;
    update();
}

// Paints in order: the background, the hover highlight, the text (either the filled page's
// rendering or the area's own fitted text), then the border and the baselines.
void TFormularTextArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const TFormularDePrintat *s = Surface();
    if (FondAlb())
        p.fillRect(rect(), Qt::white);
    if (m_hover)
        p.fillRect(rect(), palette().color(QPalette::Highlight));
    const TParametriDesen d = ParametriDesen();
    // fm is replaced only in the branch that draws the area's own text. In the filled-page branch,
    // the baselines below are placed using the descent of the widget's font.
    QFontMetrics fm = fontMetrics();
    if (m_pagina && m_indexUmplut >= 0 && m_indexUmplut < m_pagina->Arii.size()) {
        // What the page prints, as it prints it: the same fit, scaled to the screen.
        p.save();
        // Shifting by the area's position makes the page, drawn in its own coordinates, land with
        // this area at the widget origin. The scale is p_dpi/25.4 pixels per millimetre.
        p.translate(-pos());
        RandarePagina::DeseneazaArie(p, *m_pagina, m_pagina->Arii[m_indexUmplut], p_dpi() / 25.4,
                                     {0, 0, false, false});
        p.restore();
    } else if (d.Font) {
        const QFont f = FontEcran();
        p.setFont(f);
        fm = QFontMetrics(f, this);
        p.setPen(m_hover ? palette().color(QPalette::HighlightedText) : QColor(Qt::black));
        const int latimeText = fm.horizontalAdvance(d.Text);
        int x = 0;
        // For example, a width of 100 with text 60 wide gives 40 when right-aligned and 20 when
        // centred. Wider text gives a negative x, and the clip keeps the drawing inside the area.
        if (d.Aliniere == taRightJustify)
            x = width() - latimeText;
        else if (d.Aliniere == taCenter)
            x = (width() - latimeText) / 2;
        // The bottom of the text cell sits on the area's bottom edge, and the text's baseline lies
        // ascent pixels below top.
        const int top = height() - fm.height();
        p.save();
        p.setClipRect(rect());
        p.drawText(x, top + fm.ascent(), d.Text);
        p.restore();
    }
    p.setPen(Qt::black);
    if (s && s->TextAreaWithBorder())
        p.drawPolyline(QPolygon({{0, 0}, {width() - 1, 0}, {width() - 1, height() - 1}, {0, height() - 1}, {0, 0}}));
    if (s) {
        // Baseline 1 lies on the text's baseline; baseline 2 is offset from it by the surface's
        // delta, converted from millimetres.
        const int y0 = height() - fm.descent();
        if (s->TextAreaBaseLine1()) {
            p.setPen(s->TextAreaBaseLine1_color());
            p.drawLine(0, y0, width() - 1, y0);
        }
        if (s->TextAreaBaseLine2()) {
            const int y = y0 + TFormularDePrintat::MmToPixels(s->ScreenDpi(), s->TextAreaBaseLine2_delta());
            p.setPen(s->TextAreaBaseLine2_color());
            p.drawLine(0, y, width() - 1, y);
        }
    }
}

void TFormularTextArea::enterEvent(QEnterEvent *e)
{
    QWidget::enterEvent(e);
    m_hover = true;
    update();
}

void TFormularTextArea::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    m_hover = false;
    update();
}

void TFormularTextArea::mouseReleaseEvent(QMouseEvent *e)
{
    QWidget::mouseReleaseEvent(e);
    // A release outside the area (a drag off it) emits nothing.
    if (rect().contains(e->position().toPoint()))
        Q_EMIT Apasat(this);
}

// ---------------------------------------------------------------- graphic mark

TFormularGraphic::TFormularGraphic(QWidget *parent, QObject *owner) : TFormularTextArea(parent, owner) {}

void TFormularGraphic::SetShape(EFormularGraphic v)
{
    m_shape = v;
    update();
}

QList<QPoint> TFormularGraphic::Traseu(EFormularGraphic shape, int w, int h)
{
    // r and b are the last pixel column and row. The Zoro sign runs across the top, down the
    // diagonal and across the bottom. fgNimic yields an empty path.
    const int r = w - 1, b = h - 1;
    switch (shape) {
    case fgCutie: return {{0, 0}, {r, 0}, {r, b}, {0, b}, {0, 0}};
    case fgLinieSus: return {{0, 0}, {r, 0}};
    case fgLinieStanga: return {{0, 0}, {0, b}};
    case fgStangaSusDreaptaJos: return {{0, 0}, {r, b}};
    case fgStangaJosDreaptaSus: return {{r, 0}, {0, b}};
    case fgZoroSign: return {{0, 0}, {r, 0}, {0, b}, {r, b}};
    case fgNimic: break;
    }
    return {};
}

void TFormularGraphic::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (FondAlb())
        p.fillRect(rect(), Qt::white);
    QPen pen(LineColor());
    // The Zoro sign is drawn two pixels wide and every other figure one pixel wide.
    pen.setWidth(m_shape == fgZoroSign ? 2 : 1);
    p.setPen(pen);
    const QList<QPoint> t = Traseu(m_shape, width(), height());
    // Fewer than two points (fgNimic) draw nothing, over the background.
    if (t.size() > 1)
        p.drawPolyline(QPolygon(t));
}

// Kept with the widget: the lookup by an area of a preview window.
TParticularizareTextArea *TListaParticularizareTextArea::FindCustomization(const TFormularTextArea *area, bool create)
{
    if (!area)
        return nullptr;
    // The key is the owner's object name together with the area's own name; create is passed
    // through unchanged.
    TParticularizareTextArea *gasit = Cauta(area->NumeFereastra(), area->objectName(), create);
    if (gasit) {
        // A definition no longer on the window counts as none.
        const QObject *owner = area->Owner();
        // FontRezolvat is recomputed on every lookup, searching only the owner's direct children
        // for the named font.
        gasit->FontRezolvat = (!gasit->NumeFontFormular.isEmpty() && owner)
                                  ? owner->findChild<TFontFormular *>(gasit->NumeFontFormular, Qt::FindDirectChildrenOnly)
                                  : nullptr;
    }
    return gasit;
}
