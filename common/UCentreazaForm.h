#pragma once
#include <QObject>
#include <QPointer>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window goes, as a pure function of the monitor it opens on.
struct TPlasareFereastra
{
    QRect Geometrie;        // position and (restored) size
    bool Maximizata = false;
};

// Centred on the work area; a window larger than it is pinned to its top-left corner.
QPoint PozitieCentrata(const QRect &zonaLucru, const QSize &fereastra);
// On a large landscape monitor the window keeps its size and is centred; otherwise it takes
// the work area less 15 pixels a side and opens maximised.
TPlasareFereastra PlasareRedimensionata(const QRect &zonaLucru, const QSize &monitor, const QSize &fereastra);

// The size a window takes on a work area: what its layout asks for (or the size it was given,
// when larger), wrapped texts at their height for that width, at most the work area less the
// window's frame (rama).
QSize MarimePotrivita(QWidget *form, const QRect &zonaLucru, const QMargins &rama);
// The frame a window manager puts around a window (title bar and borders), before the window has
// one of its own to measure.
QMargins RamaFereastra(const QWidget *form);
// Whether a window's frame (geometrie grown by rama) lies wholly inside one of the work areas.
bool InZonaDeLucru(const QRect &geometrie, const QMargins &rama, const QList<QRect> &zone);

// Both act on the monitor under the mouse cursor (the primary one when none is).
// CentreazaForm centres now and again each time the window is shown, sized then by
// MarimePotrivita (its layout knows its real size only then).
void CentreazaForm(QWidget *form);
void CentreazaSiRedimensioneazaForm(QWidget *form);
// As CentreazaForm, and the window opens again where and as large as it was when last closed, as
// long as that still lies on a monitor's work area. cheie: its name among the remembered windows
// (the window's objectName when empty).
void PlaseazaFereastra(QWidget *form, const QString &cheie = {});

// Maximises its window the first time it is shown, then goes away (after 30 s at the latest).
// It watches on the user-interface thread, since only that thread may touch a window.
class TCentreazaSiRedimensioneazaFormThread : public QObject
{
    Q_OBJECT
public:
    explicit TCentreazaSiRedimensioneazaFormThread(QWidget *fereastra);
    QPointer<QWidget> Fereastra;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
};
