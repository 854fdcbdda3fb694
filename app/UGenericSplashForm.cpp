/*
 * Gives a frameless splash window the shape of its picture and lets the user drag it. FormCreate
 * runs after the design (Proiecteaza) and any subclass adjustments. It sets the version text and
 * decides whether the platform composes translucent windows. If it does, the picture's alpha shows
 * the desktop through; if not, a one-time screen snapshot is painted under the picture. Panels
 * named "HidePanel..." get the composed picture's slice as background. RegiuneDinAlfa turns the
 * alpha channel into the window mask, and ShowModal spins the event loop until a result is set.
 */
#include "UGenericSplashForm.h"

#include "CEVersionInfo.h"
#include "UErImage.h"
#include "UEroare.h"
#include "UCentreazaForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScopeGuard>
#include <QScreen>

namespace {

// An alpha of 5 or more out of 255 counts as opaque, both for the mask and for trimming columns.
constexpr int PragOpac = 5;

// An empty optional means the answer comes from the platform name. A set value, from
// SeteazaFerestreCompuse, overrides it.
std::optional<bool> g_ferestreCompuse;

// Taken by the first window of the run and reused: later windows would otherwise
// capture the earlier ones.
struct TInstantaneu
{
    QImage Imagine;
    QPoint Origine;
    bool Luat = false;
};
TInstantaneu &Instantaneu()
{
    // One snapshot per process, taken lazily by the first caller. Luat is set even when there is
    // no primary screen, so a missing grab is never retried.
    static TInstantaneu s;
    if (!s.Luat) {
        s.Luat = true;
        if (QScreen *ecran = QGuiApplication::primaryScreen()) {
            // grabWindow(0) captures the whole screen. Origine records the virtual desktop's
            // top-left corner so window positions can be turned into snapshot coordinates.
            s.Imagine = ecran->grabWindow(0).toImage();
            s.Origine = ecran->virtualGeometry().topLeft();
        }
    }
    return s;
}

bool Opac(const QRgb *rand, int x) { return qAlpha(rand[x]) >= PragOpac; }

// Trims the transparent ends of column x within rows [sus, jos); true when what is
// left is one non-empty opaque stretch, which then replaces [sus, jos).
bool ColoanaContigua(const QImage &img, int x, int &sus, int &jos)
{
    int s = sus, j = jos;
    // Example: alphas 0,0,255,255,0 over rows [0,5) trim to s=2, j=4; the middle is opaque, so
    // [2,4) is returned. With 0,0,255,0,255, rows trim to [2,5), row 3 fails, and false is
    // returned with sus and jos unchanged.
    while (s < j && qAlpha(reinterpret_cast<const QRgb *>(img.constScanLine(s))[x]) < PragOpac)
        ++s;
    while (j > s && qAlpha(reinterpret_cast<const QRgb *>(img.constScanLine(j - 1))[x]) < PragOpac)
        --j;
    if (s >= j)
        return false;
    for (int y = s; y < j; ++y)
        if (qAlpha(reinterpret_cast<const QRgb *>(img.constScanLine(y))[x]) < PragOpac)
            return false;
    sus = s;
    jos = j;
    return true;
}

} // namespace

QList<QRect> RegiuneDinAlfa(const QImage &png)
{
    // One pixel wider and taller than the picture. It is also returned when there is no alpha
    // channel or no opaque pixel.
    const QRect intreg(0, 0, png.width() + 1, png.height() + 1);
    if (png.isNull() || !png.hasAlphaChannel())
        return {intreg};
    // The conversion makes every scanline readable as QRgb values.
    const QImage img = png.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();

    // Central rectangle: the first longest run of the first row with an opaque pixel,
    // grown downward while every row is opaque over the whole run.
    int y0 = -1, x0 = 0, x1 = 0;
    // The scan stops after the first row holding any opaque run. Within that row the longest run
    // wins, and the strict > keeps the earlier of two equal runs. For example, runs [2,5) and
    // [7,10) give x0=2, x1=5.
    for (int y = 0; y < h && y0 < 0; ++y) {
        const auto *r = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w;) {
            if (!Opac(r, x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < w && Opac(r, x))
                ++x;
            if (x - start > x1 - x0) {
                x0 = start;
                x1 = x;
                y0 = y;
            }
        }
    }
    if (y0 < 0)
        return {intreg};
    // y1 ends one past the last consecutive row that is opaque across all of x0..x1-1.
    int y1 = y0 + 1;
    for (; y1 < h; ++y1) {
        const auto *r = reinterpret_cast<const QRgb *>(img.constScanLine(y1));
        bool plin = true;
        for (int x = x0; x < x1 && plin; ++x)
            plin = Opac(r, x);
        if (!plin)
            break;
    }
    const QRect central(x0, y0, x1 - x0, y1 - y0);

    // Side rectangles, column by column; a column may narrow the height.
    auto creste = [&](int start, int pas) {
        int sus = y0, jos = y1, x = start, ultim = start - pas;
        for (; x >= 0 && x < w; x += pas) {
            int s = sus, j = jos;
            if (!ColoanaContigua(img, x, s, j))
                break;
            sus = s;
            jos = j;
            ultim = x;
        }
        // No column was accepted, so a null rectangle marks that side as empty.
        if (ultim == start - pas)
            return QRect();
        const int stanga = std::min(start, ultim), dreapta = std::max(start, ultim);
        // Example: start=9, pas=+1, columns 9 to 11 accepted gives ultim=11 and a rectangle at
        // x=9, width 3.
        return QRect(stanga, sus, dreapta - stanga + 1, jos - sus);
    };
    const QRect stanga = creste(x0 - 1, -1);
    const QRect dreapta = creste(x1, +1);

    QList<QRect> rez{central};
    if (!stanga.isNull())
        rez << stanga;
    if (!dreapta.isNull())
        rez << dreapta;
    // A copy taken before the runs are appended, so acoperit tests only the one to three large
    // rectangles, not the growing list.
    const QList<QRect> mari = rez;
    auto acoperit = [&](int x, int y) {
        for (const QRect &r : mari)
            if (r.contains(x, y))
                return true;
        return false;
    };
    // Every opaque pixel outside the large rectangles joins a one-row run, so the union of the
    // list is exactly the opaque pixels.
    for (int y = 0; y < h; ++y) {
        const auto *r = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w;) {
            if (!Opac(r, x) || acoperit(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < w && Opac(r, x) && !acoperit(x, y))
                ++x;
            rez << QRect(start, y, x - start, 1);
        }
    }
    return rez;
}

bool TGenericSplashForm::FerestreCompuse()
{
    if (g_ferestreCompuse)
        return *g_ferestreCompuse;
    // Platforms that always compose top-level windows with their alpha.
    const QString p = QGuiApplication::platformName();
    // "windows", "cocoa" and any "wayland..." platform count as composing; every other platform
    // name does not.
    return p == QLatin1String("windows") || p == QLatin1String("cocoa") || p.startsWith(QLatin1String("wayland"));
}

void TGenericSplashForm::SeteazaFerestreCompuse(std::optional<bool> v) { g_ferestreCompuse = v; }

// The public constructor does the design and then FormCreate. The TDoarProiect constructor stops
// after the design, so subclasses can adjust it first.
TGenericSplashForm::TGenericSplashForm(QWidget *parent) : TGenericSplashForm(parent, TDoarProiect{})
{
    FormCreate();
}

TGenericSplashForm::TGenericSplashForm(QWidget *parent, TDoarProiect) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    Proiecteaza();
}

void TGenericSplashForm::Proiecteaza()
{
    setObjectName(QStringLiteral("GenericSplashForm"));
    Image1 = new TERImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(0, 0);
    Image1->SetAutoSize(true);

    HidePanel_VerBox = new QFrame(this);
    HidePanel_VerBox->setObjectName(QStringLiteral("HidePanel_VerBox"));
    HidePanel_VerBox->setGeometry(16, 280, 289, 25);
    HidePanel_VerBox->setFrameShape(QFrame::Panel);
    HidePanel_VerBox->setAutoFillBackground(true);
    QPalette pal = HidePanel_VerBox->palette();
    pal.setColor(QPalette::Window, QColor(128, 64, 64));
    HidePanel_VerBox->setPalette(pal);

    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    // Recessed look: the highlight shows below-right of the light text.
    RzLabel1 = EtichetaPePoza(HidePanel_VerBox, QStringLiteral("RzLabel1"), f, QColor(236, 236, 236), {1, 1},
                              QColor(252, 174, 160));
    RzLabel1->move(5, 4);

    Image1->SetIndicativER(QStringLiteral("GenericSplashForm.re:login"));
}

QLabel *TGenericSplashForm::EtichetaPePoza(QWidget *parinte, const QString &nume, const QFont &font,
                                           const QColor &culoare, QPoint umbra, const QColor &culoareUmbra)
{
    auto *e = new QLabel(parinte);
    e->setObjectName(nume);
    e->setFont(font);
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, culoare);
    e->setPalette(p);
    auto *u = new QGraphicsDropShadowEffect(e);
    // A zero blur radius gives a hard-edged shadow.
    u->setBlurRadius(0);
    u->setOffset(umbra);
    u->setColor(culoareUmbra);
    e->setGraphicsEffect(u);
    return e;
}

QImage TGenericSplashForm::CompuneImagine(const QImage &png) const
{
    // The transparent fill keeps the picture's own alpha when nothing is drawn under it, which is
    // the composed case.
    QImage rez(png.size(), QImage::Format_ARGB32_Premultiplied);
    rez.fill(Qt::transparent);
    QPainter p(&rez);
    if (!m_stratificat) {
        // No composition: the desktop as it was shows through the transparent parts.
        p.fillRect(rez.rect(), palette().color(QPalette::Window));
        const TInstantaneu &s = Instantaneu();
        if (!s.Imagine.isNull())
            p.drawImage(QPoint(0, 0), s.Imagine, QRect(pos() - s.Origine, rez.size()));
    }
    p.drawImage(0, 0, png);
    return rez;
}

void TGenericSplashForm::FormCreate()
{
    try {
        // If TextVersiune throws, the label is left empty instead of aborting the window.
        RzLabel1->setText(QStringLiteral("Ver ") + TextVersiune());
    } catch (const std::exception &) {
        RzLabel1->clear();
    }
    RzLabel1->adjustSize();

    // The filter goes on the picture and on every label, frame and TERImage child, so a press on
    // any of them can start a drag.
    Image1->installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        if (qobject_cast<QLabel *>(w) || qobject_cast<QFrame *>(w) || qobject_cast<TERImage *>(w))
            w->installEventFilter(this);

    // Must be decided before CompuneImagine, which reads m_stratificat.
    m_stratificat = FerestreCompuse();

    const QImage png = Image1->Picture().convertToFormat(QImage::Format_ARGB32);
    if (!png.isNull()) {
        resize(png.size());
        CentreazaForm(this);
    }
    const QImage compus = png.isNull() ? QImage() : CompuneImagine(png);
    if (!compus.isNull())
        Image1->SetPicture(compus);

    for (QFrame *panou : findChildren<QFrame *>()) {
        // Only visible frames whose name starts with "hidepanel", in any letter case, become
        // panels.
        if (panou->isHidden() ||
            panou->objectName().left(9).compare(QLatin1String("hidepanel"), Qt::CaseInsensitive) != 0)
            continue;
        // The position is in window coordinates, which is also the picture's coordinate system,
        // since the picture sits at (0, 0).
        const QPoint poz = panou->mapTo(this, QPoint(0, 0));
        m_suporturi << panou;
        m_pozitii << poz;
        panou->setFrameShape(QFrame::NoFrame);
        if (compus.isNull())
            continue;
        panou->setAutoFillBackground(false);
        auto *fundal = new QLabel(panou);
        fundal->setObjectName(QStringLiteral("ImagineSuport"));
        fundal->setGeometry(panou->rect());
        // Shows the slice of the composed picture under the panel. It is lowered beneath the
        // panel's other children so the panel looks see-through.
        fundal->setPixmap(QPixmap::fromImage(compus.copy(QRect(poz, panou->size()))));
        fundal->lower();
    }

    QRegion regiune;
    for (const QRect &r : RegiuneDinAlfa(png))
        regiune += r;
    if (m_stratificat) {
        // The panels stay inside the composed window, so they must stay in its shape.
        for (qsizetype i = 0; i < m_suporturi.size(); ++i)
            regiune += QRect(m_pozitii[i], m_suporturi[i]->size());
        setAttribute(Qt::WA_TranslucentBackground);
    }
    // The mask is applied only with a picture; an empty region would otherwise hide the whole
    // window.
    if (!png.isNull())
        setMask(regiune);

    Image1->move(0, 0);
    // The window is sized to the picture as Image1 now holds it, then centred again.
    resize(Image1->size());
    CentreazaForm(this);
}

int TGenericSplashForm::ShowModal()
{
    show();
    m_modalResult = 0;
    // The guard hides the window on every exit from ShowModal, including an exception thrown while
    // processing events.
    const auto ascunde = qScopeGuard([this] { hide(); });
    // WaitForMoreEvents sleeps until events arrive. The loop ends once SetModalResult or a close
    // sets a non-zero result.
    while (m_modalResult == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return m_modalResult;
}

void TGenericSplashForm::closeEvent(QCloseEvent *e)
{
    // Closing the window always yields result 3, which ends ShowModal.
    m_modalResult = 3;
    QWidget::closeEvent(e);
}

void TGenericSplashForm::MutaCuSuporturi(QPoint deplasare) { move(pos() + deplasare); }

bool TGenericSplashForm::eventFilter(QObject *o, QEvent *e)
{
    // Dragging works only when the platform composes windows; otherwise events pass straight on.
    if (!m_stratificat)
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton) {
            // Moves follow the change in global cursor position, so the window's own movement does
            // not feed back into the offset.
            m_ultimulMouse = m->globalPosition().toPoint();
            m_trage = true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m_trage && (m->buttons() & Qt::LeftButton)) {
            const QPoint acum = m->globalPosition().toPoint();
            const QPoint deplasare = acum - m_ultimulMouse;
            m_ultimulMouse = acum;
            MutaCuSuporturi(deplasare);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_trage = false;
        break;
    default:
        break;
    }
    // Events are never consumed, so the children still receive their clicks.
    return QWidget::eventFilter(o, e);
}
