#pragma once
#include "UGenericSplashForm.h"

class QLabel;
class QTimer;

// Start-up splash: says what the start-up is doing (LabelStare) and may go at the first tick of
// Timer1 (its minimum time) or at a click on it, whichever comes first.
class TSplashZEZ : public TGenericSplashForm
{
    Q_OBJECT

public:
    explicit TSplashZEZ(QWidget *parent = nullptr);

    // Shows the text at once, also while the start-up keeps the event loop busy.
    void Stare(const QString &text);

    QTimer *Timer1 = nullptr;
    int Tag = 5;   // Timer1's tag: ticks left before the timer stops
    QLabel *LabelStare = nullptr;

    static const int TimpMinimMs = 1500;

public Q_SLOTS:
    void Timer1Timer();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QPoint m_apasat;
    bool m_apasare = false;
};
