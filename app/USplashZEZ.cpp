/*
 * Lays out the start-up splash over its picture and shows the status text. It also decides when
 * the splash may go: each tick of Timer1, or a short click, sets ModalResult to 1, and
 * TPornireCuSplash::Termina waits for that.
 */
#include "USplashZEZ.h"
#include "UErImage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

TSplashZEZ::TSplashZEZ(QWidget *parent) : TGenericSplashForm(parent, TDoarProiect{})
{
    setObjectName(QStringLiteral("SplashZEZ"));
    Image1->resize(702, 413);
    Image1->SetIndicativER(QStringLiteral("zez.re:Splash"));
    HidePanel_VerBox->setGeometry(306, 352, 107, 25);

    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(16);
    // Like the picture's own texts: a dark shadow below right.
    LabelStare = EtichetaPePoza(this, QStringLiteral("LabelStare"), f, QColor(190, 205, 225), {2, 2},
                                QColor(0, 0, 0, 120));
    LabelStare->setGeometry(64, 300, 580, 30);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TimpMinimMs);
    connect(Timer1, &QTimer::timeout, this, &TSplashZEZ::Timer1Timer);
    Timer1->start();

    FormCreate();
}

void TSplashZEZ::Stare(const QString &text)
{
    LabelStare->setText(text);
    if (isVisible())
        LabelStare->repaint();
}

void TSplashZEZ::Timer1Timer()
{
    // Tag starts at 5, so the timer stops after five intervals (5 × 1500 ms). The first tick
    // already sets the result; later ticks only set it again.
    if (--Tag <= 0)
        Timer1->stop();
    SetModalResult(1);
}

bool TSplashZEZ::eventFilter(QObject *o, QEvent *e)
{
    // A click lets the splash go before its time; a drag only moves it.
    if (e->type() == QEvent::MouseButtonPress) {
        m_apasat = static_cast<QMouseEvent *>(e)->globalPosition().toPoint();
        m_apasare = true;
    } else if (e->type() == QEvent::MouseButtonRelease && m_apasare) {
        m_apasare = false;
        // A press and release less than 4 pixels apart (Manhattan distance) count as a click. For
        // example, 2 px right and 1 px down gives 3 and dismisses the splash, while a 5 px move
        // does not.
        if ((static_cast<QMouseEvent *>(e)->globalPosition().toPoint() - m_apasat).manhattanLength() < 4)
            SetModalResult(1);
    }
    // Every event is passed on to the base filter, whatever was decided here.
    return TGenericSplashForm::eventFilter(o, e);
}
