/*
 * Sizes and positions top-level windows on the work area of a monitor, and can restore their last
 * geometry from the user settings group "Ferestre". PlaseazaLaAfisare attaches one
 * TPlasareLaAfisare per window as a child and event filter. On every program-made Show it runs
 * Plaseaza, which takes the size from MarimePotrivita, lets wrapped labels grow, then either
 * applies a remembered rectangle that still fits a work area or centres the window. On Hide, after
 * a placement, it writes the geometry back. CentreazaSiRedimensioneazaForm sets the geometry at
 * once and, on smaller monitors, leaves a short-lived helper that maximises the window when it
 * appears.
 */
#include "UCentreazaForm.h"
#include "USetariUtilizator.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSettings>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
// Tries the screen under the cursor, then the primary screen, then the first listed one; it can
// still return null when no screen exists, and callers then skip placement.
QScreen *MonitorulCursorului()
{
    QScreen *s = QGuiApplication::screenAt(QCursor::pos());
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s && !QGuiApplication::screens().isEmpty())
        s = QGuiApplication::screens().first();
    return s;
}

// A visible window stays on the monitor it is already on, so a re-show does not jump to the
// cursor's monitor.
QScreen *MonitorulFerestrei(QWidget *form)
{
    if (form->isVisible() && form->screen())
        return form->screen();
    return MonitorulCursorului();
}

// Sizes and places a window when it is first shown; remembers its place when it closes.
class TPlasareLaAfisare : public QObject
{
public:
    // Parenting to the window makes Qt delete the helper with it, and lets A find it again among
    // the window's children.
    TPlasareLaAfisare(QWidget *fereastra, const QString &cheie, bool memoreaza)
        : QObject(fereastra), m_fereastra(fereastra), m_cheie(cheie), m_memoreaza(memoreaza)
    {
        fereastra->installEventFilter(this);
    }

    // Looks only at direct children and returns the first helper, so repeated registrations reuse
    // a single helper per window.
    static TPlasareLaAfisare *A(QWidget *fereastra)
    {
        for (QObject *o : fereastra->children())
            if (auto *p = dynamic_cast<TPlasareLaAfisare *>(o))
                return p;
        return nullptr;
    }

    // When set, Plaseaza reads the remembered geometry and Memoreaza writes it; once turned on by
    // any registration it stays on.
    bool m_memoreaza;
    // Settings group name; when empty, Cheie falls back to the objectName and then to the class
    // name.
    QString m_cheie;

    void Plaseaza()
    {
        QWidget *f = m_fereastra;
        QScreen *s = MonitorulFerestrei(f);
        if (!s)
            return;
        const QRect zona = s->availableGeometry();
        const QMargins rama = RamaFereastra(f);
        QSize marime = MarimePotrivita(f, zona, rama);
        // An invalid stored size (nothing saved yet) skips straight to centring at the fitted
        // size.
        if (m_memoreaza) {
            const std::unique_ptr<QSettings> set = SetariUtilizator(QStringLiteral("Ferestre"));
            set->beginGroup(Cheie());
            const QPoint loc = set->value(QStringLiteral("Pozitie")).toPoint();
            const QSize avuta = set->value(QStringLiteral("Marime")).toSize();
            set->endGroup();
            // Example: a stored 2000x1500 on a 1920x1040 work area with the default frame
            // (4,30,4,4) is clamped to 1912x1006.
            if (avuta.isValid()) {
                // Never smaller than the layout's minimum, never larger than the work area.
                const QSize m = avuta.expandedTo(f->minimumSizeHint()).expandedTo(f->minimumSize())
                                    .boundedTo(zona.size().shrunkBy(rama));
                // Every monitor is checked, so a window closed on a second monitor reopens there.
                QList<QRect> zone;
                for (QScreen *e : QGuiApplication::screens())
                    zone << e->availableGeometry();
                const QRect r(loc, m);
                if (InZonaDeLucru(r, rama, zone)) {
                    f->setGeometry(r);
                    IntregesteEtichetele(f, zona.size().shrunkBy(rama));
                    return;
                }
                // A remembered rectangle that no longer fits any work area keeps its clamped size
                // but is centred below.
                marime = m;
            }
        }
        // Resize first so the labels are measured at the final width; centring then uses the grown
        // size plus the frame.
        f->resize(marime);
        marime = IntregesteEtichetele(f, zona.size().shrunkBy(rama));
        f->move(PozitieCentrata(zona, marime.grownBy(rama)));
    }

    // A wrapped text whose layout gave it less height than it needs at its width gets that
    // height, and the window grows with it (within the work area).
    static QSize IntregesteEtichetele(QWidget *f, const QSize &loc)
    {
        // Marks labels whose minimum height this code raised; resetting them first lets a re-shown
        // window with shorter texts shrink back.
        const char *const crescuta = "certavoInaltimeText";
        const QList<QLabel *> etichete = f->findChildren<QLabel *>();
        for (QLabel *l : etichete)
            if (l->property(crescuta).toBool()) {
                l->setMinimumHeight(0);
                l->setProperty(crescuta, false);
            }
        // Each growth can change other labels' widths through the layout, so it re-measures, but
        // stops after four passes or when nothing grew.
        for (int pas = 0; pas < 4; ++pas) {
            if (QLayout *l = f->layout())
                l->activate();
            bool crescut = false;
            for (QLabel *l : etichete) {
                if (!l->wordWrap() || l->text().isEmpty() || !l->isVisibleTo(f))
                    continue;
                const int h = l->heightForWidth(l->width());
                if (h > l->height()) {
                    l->setMinimumHeight(h);
                    l->setProperty(crescuta, true);
                    crescut = true;
                }
            }
            if (!crescut)
                break;
            if (QLayout *l = f->layout())
                l->invalidate();
            // Grows to the layout's new minimum but never past the work area less the frame.
            f->resize(f->size().expandedTo(f->minimumSizeHint()).boundedTo(loc));
        }
        return f->size();
    }

    void Memoreaza()
    {
        QWidget *f = m_fereastra;
        // The window may already be gone (the pointer is guarded); a maximised, minimised or
        // full-screen geometry is not worth restoring.
        if (!m_memoreaza || !f || f->isMaximized() || f->isMinimized() || f->isFullScreen())
            return;
        const std::unique_ptr<QSettings> set = SetariUtilizator(QStringLiteral("Ferestre"));
        set->beginGroup(Cheie());
        // The window's own corner, without its frame: setGeometry puts it back exactly there,
        // whatever frame the window manager draws.
        set->setValue(QStringLiteral("Pozitie"), f->geometry().topLeft());
        set->setValue(QStringLiteral("Marime"), f->size());
        set->endGroup();
    }

protected:
    // Spontaneous shows come from the window system (e.g. restoring a minimised window) and are
    // ignored; m_plasata keeps a Hide before any placement from saving an unplaced geometry.
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (obj == m_fereastra) {
            // Every showing: a window shown again may have other texts (a reused prompt).
            if (ev->type() == QEvent::Show && !ev->spontaneous()) {
                m_plasata = true;
                Plaseaza();
            } else if (ev->type() == QEvent::Hide && m_plasata) {
                Memoreaza();
            }
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    QString Cheie() const
    {
        const QString c = m_cheie.isEmpty() ? m_fereastra->objectName() : m_cheie;
        return c.isEmpty() ? QString::fromLatin1(m_fereastra->metaObject()->className()) : c;
    }

    QPointer<QWidget> m_fereastra;
    bool m_plasata = false;
};

// A second call merges into the existing helper; a window already visible has passed its Show
// event, so it is placed at once.
void PlaseazaLaAfisare(QWidget *form, const QString &cheie, bool memoreaza)
{
    if (TPlasareLaAfisare *p = TPlasareLaAfisare::A(form)) {
        p->m_memoreaza = p->m_memoreaza || memoreaza;
        if (!cheie.isEmpty())
            p->m_cheie = cheie;
        return;
    }
    auto *p = new TPlasareLaAfisare(form, cheie, memoreaza);
    if (form->isVisible())
        p->Plaseaza();
}
} // namespace

// Measures the frame as the gap between frameGeometry and geometry; before the window is shown the
// two coincide, the margins are null and the estimate below is used.
QMargins RamaFereastra(const QWidget *form)
{
    const QMargins masurata(form->geometry().left() - form->frameGeometry().left(),
                            form->geometry().top() - form->frameGeometry().top(),
                            form->frameGeometry().right() - form->geometry().right(),
                            form->frameGeometry().bottom() - form->geometry().bottom());
    if (form->isVisible() && !masurata.isNull())
        return masurata;
    // A title bar and thin borders, as the usual window managers draw them.
    return QMargins(4, 30, 4, 4);
}

QSize MarimePotrivita(QWidget *form, const QRect &zona, const QMargins &rama)
{
    const QSize loc = zona.size().shrunkBy(rama);
    if (QLayout *l = form->layout())
        l->activate();
    // A size given by the window itself counts as long as its layout fits in it.
    QSize m = form->testAttribute(Qt::WA_Resized) ? form->size() : form->sizeHint();
    m = m.expandedTo(form->minimumSizeHint()).expandedTo(form->minimumSize()).boundedTo(form->maximumSize());
    // A window without a layout keeps the size it has.
    if (m.isEmpty())
        m = form->size();
    m.setWidth(std::min(m.width(), loc.width()));
    // A wrapped text grows taller as the window gets narrower.
    if (form->layout() && form->layout()->hasHeightForWidth())
        m.setHeight(std::max(m.height(), form->layout()->totalHeightForWidth(m.width())));
    m.setHeight(std::min(m.height(), loc.height()));
    return m;
}

bool InZonaDeLucru(const QRect &geometrie, const QMargins &rama, const QList<QRect> &zone)
{
    // The frame is added so that a title bar pushed off the top of every work area counts as
    // outside.
    const QRect cuRama = geometrie.marginsAdded(rama);
    for (const QRect &z : zone)
        if (z.contains(cuRama))
            return true;
    return false;
}

QPoint PozitieCentrata(const QRect &zona, const QSize &f)
{
    // Example: a work area at (0,0) sized 1920x1040 and a window of 800x600 give (560,220); a
    // 2000-wide window would give -40, which is raised to 0.
    int left = zona.left() + (zona.width() - f.width()) / 2;
    int top = zona.top() + (zona.height() - f.height()) / 2;
    return {std::max(left, zona.left()), std::max(top, zona.top())};
}

TPlasareFereastra PlasareRedimensionata(const QRect &zona, const QSize &monitor, const QSize &f)
{
    // A monitor at least 1200 high and not portrait keeps the window's size; e.g. 1920x1080 or a
    // portrait 1200x1920 take the inset rectangle and the maximised flag.
    if (monitor.height() >= 1200 && monitor.width() >= monitor.height())
        return {QRect(PozitieCentrata(zona, f), f), false};
    return {QRect(zona.left() + 15, zona.top() + 15, zona.width() - 30, zona.height() - 30), true};
}

void CentreazaForm(QWidget *form)
{
    if (QScreen *s = MonitorulCursorului())
        form->move(PozitieCentrata(s->availableGeometry(), form->frameSize()));
    PlaseazaLaAfisare(form, {}, false);
}

void PlaseazaFereastra(QWidget *form, const QString &cheie)
{
    PlaseazaLaAfisare(form, cheie, true);
}

void CentreazaSiRedimensioneazaForm(QWidget *form)
{
    QScreen *s = MonitorulCursorului();
    if (!s)
        return;
    const TPlasareFereastra p = PlasareRedimensionata(s->availableGeometry(), s->geometry().size(), form->size());
    form->setGeometry(p.Geometrie);
    // Only the inset case maximises; the inset rectangle stays as the size the window restores to.
    if (p.Maximizata)
        new TCentreazaSiRedimensioneazaFormThread(form);
}

// A window already visible is maximised now and the helper deletes itself; otherwise it waits for
// the Show, and the 30-second timer removes it if that never comes.
TCentreazaSiRedimensioneazaFormThread::TCentreazaSiRedimensioneazaFormThread(QWidget *fereastra)
    : QObject(fereastra), Fereastra(fereastra)
{
    if (fereastra->isVisible()) {
        fereastra->showMaximized();
        deleteLater();
        return;
    }
    fereastra->installEventFilter(this);
    QTimer::singleShot(30000, this, &QObject::deleteLater);
}

bool TCentreazaSiRedimensioneazaFormThread::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Fereastra && ev->type() == QEvent::Show) {
        // Removing the filter first stops later shows from maximising again; the maximise is
        // posted with a zero timer so it runs after the current show completes, and the guarded
        // pointer skips it if the window was destroyed meanwhile.
        Fereastra->removeEventFilter(this);
        QPointer<QWidget> f = Fereastra;
        QTimer::singleShot(0, f, [f] {
            if (f)
                f->showMaximized();
        });
        deleteLater();
    }
    return QObject::eventFilter(obj, ev);
}
