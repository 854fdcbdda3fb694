#pragma once
#include <QObject>

class QSocketNotifier;

// The requests to stop that come from outside: SIGTERM (logout, shutdown, kill), SIGINT (Ctrl+C)
// and SIGHUP (the terminal closed); on Windows the console's close, logoff and shutdown events.
// The handler only notes the signal and wakes the event loop through a pipe; the program answers
// in its own time (Oprire), and code running without an event loop polls Semnal().
class TSemnaleOprire : public QObject
{
    Q_OBJECT
public:
    // The one catcher of the process, made by the first call.
    static TSemnaleOprire *Instanta();

    // Takes the signals (again). The Firebird client puts handlers of its own on SIGINT and
    // SIGTERM when its engine loads, which shut the engine down under the running program:
    // whoever opens a connection calls Reia afterwards.
    void Instaleaza();
    // Takes the signals again if the catcher was installed; nothing otherwise.
    static void Reia();

    // The signal received, 0 while none came.
    static int Semnal();
    // The signal's name as a user sees it ("SIGTERM").
    static QString NumeSemnal(int semnal);

Q_SIGNALS:
    // Emitted once, from the event loop, when the first stop request arrives.
    void Oprire(int semnal);

private:
    TSemnaleOprire();
    Q_INVOKABLE void Citeste();

    QSocketNotifier *m_notificare = nullptr;
    bool m_instalat = false;
};
