/*
 * Draws one page of the form being designed and turns mouse, key and wheel input into edits of the
 * shared designer state. Positions are kept in millimetres and mapped to pixels through the zoom
 * and the ruler offset by Punct, Mm and DreptunghiPixeli. A press copies the whole state into
 * m_inainte and picks a drag kind. Each move rewrites the selected areas from that copy plus the
 * mouse offset, and the release hands the copy to Schimbat so the change can be recorded.
 * Background scans are read once per file name and kept in m_fundaluri.
 */
#include "UPlansaFormular.h"
#include "UImagineScanata.h"
#include "UEroare.h"
#include "URandarePagina.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {
// SeteazaZoom clamps the zoom to this range, so a Ctrl+wheel turn can never shrink the page below
// half a pixel per mm.
constexpr double ZoomMinim = 0.5, ZoomMaxim = 40;   // pixels per mm
// The distance in pixels, on each axis, from an area's bottom-right corner within which a press
// starts a resize instead of a move.
constexpr int ColtPixeli = 7;                        // the resize handle
// The smallest width and height a resize or a Ctrl+arrow keeps, and the size a drawn rectangle
// must reach on both sides to become an area.
constexpr double ZonaMinimaMm = 1.0;
} // namespace

// Actualizeaza runs here so the widget has the page's fixed size before the first paint. Mouse
// tracking lets the cursor change over a corner without a button held.
TPlansaFormular::TPlansaFormular(TStareDesigner *stare, QWidget *owner) : QWidget(owner), m_stare(stare)
{
    setObjectName(QStringLiteral("Plansa"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    Actualizeaza();
}

void TPlansaFormular::SeteazaMod(TMod mod)
{
    m_mod = mod;
    // Any mode change drops a half-placed scale point, so a first point from an earlier Scara
    // session never pairs with a later click.
    m_primulPunct.reset();
    setCursor(mod == TMod::Selectare ? Qt::ArrowCursor : Qt::CrossCursor);
}

void TPlansaFormular::SeteazaZoom(double pixeliPeMm)
{
    const double z = std::clamp(pixeliPeMm, ZoomMinim, ZoomMaxim);
    // Returning on an equal zoom means ZoomSchimbat is emitted only on a real change, for example
    // not for a wheel step that is already held at 40.
    if (z == m_zoom)
        return;
    m_zoom = z;
    Actualizeaza();
    Q_EMIT ZoomSchimbat();
}

QPoint TPlansaFormular::Punct(const QPointF &mm) const
{
    // Example: at zoom 3, a point 10 mm from the paper's edge lands at 24 + 30 = 54 pixels.
    return QPoint(qRound(Rigla + mm.x() * m_zoom), qRound(Rigla + mm.y() * m_zoom));
}

QPointF TPlansaFormular::Mm(const QPointF &punct) const
{
    // The exact inverse of Punct, without rounding: pixel 54 at zoom 3 gives back 10 mm.
    return {(punct.x() - Rigla) / m_zoom, (punct.y() - Rigla) / m_zoom};
}

void TPlansaFormular::SeteazaUmplere(std::optional<TPaginaUmpluta> pagina)
{
    m_umplere = std::move(pagina);
    update();
}

void TPlansaFormular::Actualizeaza()
{
    const QSizeF h = m_stare->PaginaCurenta().Hartie;
    // The widget is sized to the paper, the rulers and a 12-pixel margin: a 210 by 297 mm page at
    // zoom 3 gives 666 by 927 pixels.
    setFixedSize(int(Rigla + h.width() * m_zoom) + 12, int(Rigla + h.height() * m_zoom) + 12);
    update();
}

QRectF TPlansaFormular::DreptunghiPixeli(const QRectF &mm) const
{
    return {Rigla + mm.left() * m_zoom, Rigla + mm.top() * m_zoom, mm.width() * m_zoom, mm.height() * m_zoom};
}

const QImage &TPlansaFormular::Fundal()
{
    const QString f = m_stare->PaginaCurenta().FisierFundal;
    auto it = m_fundaluri.find(f);
    // A file that cannot be read is stored as a null image, like an empty file name, so it is not
    // read again on every paint.
    if (it == m_fundaluri.end()) {
        QImage img;
        if (!f.isEmpty()) {
            try {
                img = ImagineScanata::Citeste(f);
            } catch (const EEroare &) {
                // Checked when it was opened; a file gone since shows plain paper.
            }
        }
        it = m_fundaluri.insert(f, img);
    }
    return *it;
}

int TPlansaFormular::ArieLa(const QPointF &mm) const
{
    const QList<TArieFormular> &arii = m_stare->PaginaCurenta().Arii;
    // At zoom 3 the margin is 0.67 mm. Areas are scanned from the last one down, so among
    // overlapping areas the one painted on top is hit.
    const double marja = 2.0 / m_zoom;   // a thin area is still hit
    for (int i = arii.size() - 1; i >= 0; --i)
        if (arii[i].Cuprins().adjusted(-marja, -marja, marja, marja).contains(mm))
            return i;
    return -1;
}

bool TPlansaFormular::PeColt(int arie, const QPointF &punct) const
{
    // The test is in pixels, so the handle keeps the same screen size at any zoom.
    const QRectF r = DreptunghiPixeli(m_stare->PaginaCurenta().Arii[arie].Cuprins());
    return std::abs(punct.x() - r.right()) <= ColtPixeli && std::abs(punct.y() - r.bottom()) <= ColtPixeli;
}

// Normalized so a frame dragged up or to the left still has a positive width and height.
QRectF TPlansaFormular::DreptunghiTras() const { return QRectF(m_start, m_acum).normalized(); }

void TPlansaFormular::DeseneazaRigle(QPainter &p) const
{
    const QSizeF h = m_stare->PaginaCurenta().Hartie;
    p.fillRect(QRect(0, 0, width(), Rigla), QColor(240, 240, 240));
    p.fillRect(QRect(0, 0, Rigla, height()), QColor(240, 240, 240));
    p.setPen(QColor(90, 90, 90));
    QFont f = font();
    f.setPixelSize(9);
    p.setFont(f);
    // A tick every mm when they stand apart, else every 5 or 10.
    const int pas = m_zoom >= 3 ? 1 : m_zoom >= 1 ? 5 : 10;
    for (int mm = 0; mm <= int(h.width()); mm += pas) {
        const double x = Rigla + mm * m_zoom;
        // Ticks are 10 pixels long on multiples of 10 mm, 6 on multiples of 5 and 3 otherwise;
        // labels come every 10 mm from zoom 2 and every 50 mm below it.
        const int lung = mm % 10 == 0 ? 10 : mm % 5 == 0 ? 6 : 3;
        p.drawLine(QPointF(x, Rigla - lung), QPointF(x, Rigla));
        if (mm % (m_zoom >= 2 ? 10 : 50) == 0)
            p.drawText(QPointF(x + 2, 10), QString::number(mm));
    }
    for (int mm = 0; mm <= int(h.height()); mm += pas) {
        const double y = Rigla + mm * m_zoom;
        const int lung = mm % 10 == 0 ? 10 : mm % 5 == 0 ? 6 : 3;
        p.drawLine(QPointF(Rigla - lung, y), QPointF(Rigla, y));
        if (mm % (m_zoom >= 2 ? 10 : 50) == 0)
            p.drawText(QPointF(1, y + 10), QString::number(mm));
    }
}

void TPlansaFormular::paintEvent(QPaintEvent *)
{
    // Painting goes from back to front: gray backdrop, white paper, scan, the filled page if any,
    // the areas, the drag frame, the scale cross and last the rulers, which stay over everything.
    QPainter p(this);
    p.fillRect(rect(), QColor(160, 160, 160));
    const TPaginaFormular &pagina = m_stare->PaginaCurenta();
    const QRectF hartie = DreptunghiPixeli(QRectF(QPointF(0, 0), pagina.Hartie));
    p.fillRect(hartie, Qt::white);
    const QImage &fundal = Fundal();
    if (!fundal.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(DreptunghiPixeli(QRectF(0, 0, pagina.Latime, pagina.Inaltime)), fundal);
    }
    if (m_umplere) {
        p.save();
        // The renderer gets the paper's origin and the zoom as pixels per mm, so its output lines
        // up with the areas drawn through DreptunghiPixeli.
        p.translate(Rigla, Rigla);
        TOptiuniRandare o;
        o.Asezare.PeHartie = false;
        RandarePagina::Deseneaza(p, *m_umplere, m_zoom, o);
        p.restore();
    }
    QFont f = font();
    f.setPixelSize(10);
    p.setFont(f);
    for (int i = 0; i < pagina.Arii.size(); ++i) {
        const TArieFormular &a = pagina.Arii[i];
        const bool ales = m_stare->Selectie.contains(i);
        // Areas without a Denumire1 are orange and labelled with their Nume; the others are blue
        // and labelled with the last dot-separated part of Denumire1.
        const QColor culoare = a.Denumire1.isEmpty() ? QColor(200, 100, 0) : QColor(0, 90, 200);
        QColor umplere = culoare;
        // Selected areas get the strongest fill; unselected ones get none while a filled page is
        // shown, so the filled text is not tinted.
        umplere.setAlpha(ales ? 70 : m_umplere ? 0 : 25);
        p.setPen(QPen(culoare, ales ? 2 : 1));
        // A row of boxes is drawn as copies of the area's rectangle shifted right by PasCasute mm
        // each; a Casute of zero or less still draws one box.
        const int casute = std::max(1, a.Casute);
        for (int c = 0; c < casute; ++c) {
            const QRectF r = DreptunghiPixeli(a.Dreptunghi().translated(c * a.PasCasute, 0));
            p.fillRect(r, umplere);
            p.drawRect(r);
        }
        if (!m_umplere) {
            const QRectF r = DreptunghiPixeli(a.Cuprins());
            const QString eticheta = a.Denumire1.isEmpty() ? a.Nume : a.Denumire1.section(QLatin1Char('.'), -1);
            p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, eticheta);
        }
        if (ales) {
            const QRectF r = DreptunghiPixeli(a.Cuprins());
            // This square marks the corner that PeColt tests for a resize.
            p.fillRect(QRectF(r.right() - 3, r.bottom() - 3, 6, 6), culoare);
        }
    }
    if (m_trage == TTrage::Cadru || m_trage == TTrage::Deseneaza) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(DreptunghiPixeli(DreptunghiTras()));
    }
    if (m_primulPunct) {
        p.setPen(QPen(Qt::red, 2));
        const QPoint c = Punct(*m_primulPunct);
        p.drawLine(c - QPoint(8, 0), c + QPoint(8, 0));
        p.drawLine(c - QPoint(0, 8), c + QPoint(0, 8));
    }
    DeseneazaRigle(p);
}

void TPlansaFormular::mousePressEvent(QMouseEvent *e)
{
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton)
        return;
    const QPointF mm = Mm(e->position());
    m_start = m_acum = mm;
    // The snapshot is what later moves start from and what the release passes to Schimbat as the
    // state before the change.
    m_inainte = *m_stare;
    m_apasata = -1;
    if (m_mod == TMod::Scara) {
        if (!m_primulPunct) {
            m_primulPunct = mm;
            update();
        } else {
            const QPointF a = *m_primulPunct;
            m_primulPunct.reset();
            // The mode goes back to selection before PuncteScara is emitted, so a receiver sees
            // the normal mode.
            SeteazaMod(TMod::Selectare);
            update();
            Q_EMIT PuncteScara(a, mm);
        }
        return;
    }
    if (m_mod == TMod::ZonaNoua) {
        m_trage = TTrage::Deseneaza;
        return;
    }
    const int arie = ArieLa(mm);
    QList<int> &sel = m_stare->Selectie;
    const QList<int> selInainte = sel;
    // Empty paper starts a frame, keeping the selection under Ctrl. Ctrl on an area toggles it and
    // drags nothing. A plain press on an unselected area selects only it, while on a selected one
    // the group stays, so all of it moves. A resize starts only with a single selected area
    // pressed on its corner.
    if (arie < 0) {
        if (!(e->modifiers() & Qt::ControlModifier))
            sel.clear();
        m_trage = TTrage::Cadru;
    } else if (e->modifiers() & Qt::ControlModifier) {
        if (sel.contains(arie))
            sel.removeAll(arie);
        else
            sel << arie;
        m_trage = TTrage::Nimic;
    } else {
        m_apasata = arie;
        if (!sel.contains(arie))
            sel = {arie};
        m_trage = sel.size() == 1 && PeColt(arie, e->position()) ? TTrage::Redimensioneaza : TTrage::Muta;
    }
    if (sel != selInainte)
        Q_EMIT SelectieSchimbata();
    update();
}

void TPlansaFormular::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF mm = Mm(e->position());
    // Without a drag under the left button, a move only sets the cursor, and only in selection
    // mode.
    if (m_trage == TTrage::Nimic || !(e->buttons() & Qt::LeftButton)) {
        if (m_mod == TMod::Selectare) {
            const int arie = ArieLa(mm);
            setCursor(arie >= 0 && m_stare->Selectie.contains(arie) && PeColt(arie, e->position()) ? Qt::SizeFDiagCursor
                                                                                                   : Qt::ArrowCursor);
        }
        return;
    }
    m_acum = mm;
    // The offset from the press point is added to the saved positions, not to the current ones, so
    // dragging 5 mm away and back puts the areas exactly where they were.
    const QPointF d = m_acum - m_start;
    QList<TArieFormular> &arii = m_stare->PaginaCurenta().Arii;
    const QList<TArieFormular> &vechi = m_inainte.PaginaCurenta().Arii;
    if (m_trage == TTrage::Muta) {
        for (int i : m_stare->Selectie) {
            arii[i].Left = vechi[i].Left + d.x();
            arii[i].Top = vechi[i].Top + d.y();
        }
    } else if (m_trage == TTrage::Redimensioneaza) {
        const int i = m_stare->Selectie.first();
        // A row of boxes keeps its pitch: the last box follows the mouse by its width.
        arii[i].Width = std::max(ZonaMinimaMm, vechi[i].Width + d.x());
        arii[i].Height = std::max(ZonaMinimaMm, vechi[i].Height + d.y());
    }
    update();
}

void TPlansaFormular::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || m_trage == TTrage::Nimic)
        return;
    const TTrage trage = m_trage;
    m_trage = TTrage::Nimic;
    m_acum = Mm(e->position());
    const QRectF r = DreptunghiTras();
    if (trage == TTrage::Deseneaza) {
        SeteazaMod(TMod::Selectare);
        // A rectangle under 1 mm on either side is dropped, as is any when ArieNoua is unset; a
        // new area is appended last and becomes the only selection.
        if (r.width() >= ZonaMinimaMm && r.height() >= ZonaMinimaMm && ArieNoua) {
            m_stare->PaginaCurenta().Arii << ArieNoua(r);
            m_stare->Selectie = {int(m_stare->PaginaCurenta().Arii.size()) - 1};
            if (Schimbat)
                Schimbat(m_inainte, QStringLiteral("Zona noua"));
            Q_EMIT SelectieSchimbata();
        }
    } else if (trage == TTrage::Cadru) {
        const QList<TArieFormular> &arii = m_stare->PaginaCurenta().Arii;
        // A frame adds every area it touches, keeping the areas already chosen.
        for (int i = 0; i < arii.size(); ++i)
            if (r.intersects(arii[i].Cuprins()) && !m_stare->Selectie.contains(i))
                m_stare->Selectie << i;
        Q_EMIT SelectieSchimbata();
    } else if (trage == TTrage::Muta && m_acum == m_start && m_stare->Selectie.size() > 1 && m_apasata >= 0) {
        // A click without a drag on one of several chosen areas chooses it alone.
        m_stare->Selectie = {m_apasata};
        Q_EMIT SelectieSchimbata();
    } else if (m_acum != m_start && Schimbat) {
        Schimbat(m_inainte, trage == TTrage::Muta ? QStringLiteral("Mutare") : QStringLiteral("Redimensionare"));
        Q_EMIT SelectieSchimbata();
    }
    update();
}

void TPlansaFormular::keyPressEvent(QKeyEvent *e)
{
    // Arrows move the selection by 0.1 mm, or 1 mm with Shift; with Ctrl they change the width and
    // height instead. Escape ends a drag or a placing mode, and otherwise passes to the parent
    // like any other key.
    QPointF d;
    switch (e->key()) {
    case Qt::Key_Left: d = {-1, 0}; break;
    case Qt::Key_Right: d = {1, 0}; break;
    case Qt::Key_Up: d = {0, -1}; break;
    case Qt::Key_Down: d = {0, 1}; break;
    case Qt::Key_Escape:
        if (m_mod != TMod::Selectare || m_trage != TTrage::Nimic) {
            m_trage = TTrage::Nimic;
            SeteazaMod(TMod::Selectare);
            update();
            return;
        }
        QWidget::keyPressEvent(e);
        return;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    if (m_stare->Selectie.isEmpty())
        return;
    d *= (e->modifiers() & Qt::ShiftModifier) ? 1.0 : 0.1;
    // Each key press is recorded as its own change, with this copy as the state before it.
    const TStareDesigner inainte = *m_stare;
    QList<TArieFormular> &arii = m_stare->PaginaCurenta().Arii;
    const bool marime = e->modifiers() & Qt::ControlModifier;
    for (int i : m_stare->Selectie) {
        // Exactly the step, not snapped: a layout's 72.139 moves to 72.239.
        const auto zecimi = [](double v) { return std::round(v * 1e6) / 1e6; };
        if (marime) {
            arii[i].Width = std::max(ZonaMinimaMm, zecimi(arii[i].Width + d.x()));
            arii[i].Height = std::max(ZonaMinimaMm, zecimi(arii[i].Height + d.y()));
        } else {
            arii[i].Left = zecimi(arii[i].Left + d.x());
            arii[i].Top = zecimi(arii[i].Top + d.y());
        }
    }
    if (Schimbat)
        Schimbat(inainte, marime ? QStringLiteral("Redimensionare") : QStringLiteral("Mutare"));
    Q_EMIT SelectieSchimbata();
    update();
}

void TPlansaFormular::wheelEvent(QWheelEvent *e)
{
    if (!(e->modifiers() & Qt::ControlModifier)) {
        e->ignore();
        return;
    }
    // A common wheel notch is 120 in angleDelta, so each notch multiplies the zoom by 1.15: 3
    // becomes 3.45. Without Ctrl the event is ignored and goes on to the parent widget.
    const double pasi = e->angleDelta().y() / 120.0;
    SeteazaZoom(m_zoom * std::pow(1.15, pasi));
    e->accept();
}
