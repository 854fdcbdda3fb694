/*
 * Turns outside stop requests into one Qt signal delivered from the event loop. On Unix, Handler
 * records the first signal in g_semnal and writes a byte to a non-blocking socket pair whose read
 * end a QSocketNotifier watches; Citeste then drains the pair and emits Oprire. On Windows, the
 * console handler and the session manager's commitDataRequest record the signal and call Citeste,
 * the console handler through a queued call. Oprire fires at most once per process.
 */
#include "USemnaleOprire.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <csignal>

#ifdef Q_OS_WIN
#include <QGuiApplication>
#include <QSessionManager>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

// Each writer stores only while this is 0, so the first stop request wins: a SIGINT after a
// SIGTERM leaves SIGTERM.
volatile std::sig_atomic_t g_semnal = 0;
TSemnaleOprire *g_instanta = nullptr;

#ifdef Q_OS_WIN
std::atomic<bool> g_terminat{false};

// The system runs this handler on a thread of its own, hence the queued call to Citeste; returning
// FALSE passes other events on to the next handler.
BOOL WINAPI Consola(DWORD eveniment)
{
    switch (eveniment) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        if (!g_semnal)
            g_semnal = SIGINT;
        break;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        if (!g_semnal)
            g_semnal = SIGTERM;
        break;
    default:
        return FALSE;
    }
    QMetaObject::invokeMethod(g_instanta, "Citeste", Qt::QueuedConnection);
    // The system ends the process when this returns from a close, logoff or shutdown event:
    // give the program time to close its database first.
    if (eveniment != CTRL_C_EVENT && eveniment != CTRL_BREAK_EVENT)
        for (int i = 0; i < 80 && !g_terminat; ++i)
            Sleep(50);
    return TRUE;
}
#else
int g_pipe[2] = {-1, -1};

void Handler(int semnal)
{
    // write may change errno under the interrupted code, so the old value is put back.
    const int salvat = errno;
    if (!g_semnal)
        g_semnal = semnal;
    const char c = char(semnal);
    // Only async-signal-safe calls here; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &c, 1);
    errno = salvat;
}

const int Semnale[] = {SIGTERM, SIGINT, SIGHUP};
#endif

} // namespace

TSemnaleOprire *TSemnaleOprire::Instanta()
{
    if (!g_instanta)
        g_instanta = new TSemnaleOprire;
    return g_instanta;
}

TSemnaleOprire::TSemnaleOprire()
{
#ifndef Q_OS_WIN
    // Non-blocking ends keep the handler from hanging on a full buffer and let Citeste's read loop
    // stop when the pair is empty; if socketpair fails, Instaleaza installs nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) == 0) {
        for (int fd : g_pipe) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        m_notificare = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
        connect(m_notificare, &QSocketNotifier::activated, this, &TSemnaleOprire::Citeste);
    }
#endif
}

void TSemnaleOprire::Instaleaza()
{
    m_instalat = true;
#ifdef Q_OS_WIN
    // The static initialiser runs once per process, so a call through Reia does not add a second
    // console handler or connection.
    static bool odata = [this] {
        SetConsoleCtrlHandler(Consola, TRUE);
        qAddPostRoutine([] { g_terminat = true; });
        // Logoff or shutdown of a windowed program: the session manager asks before it ends us.
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) {
                if (!g_semnal)
                    g_semnal = SIGTERM;
                Citeste();
            });
        return true;
    }();
    Q_UNUSED(odata);
#else
    if (g_pipe[1] < 0)
        return;
    struct sigaction sa = {};
    sa.sa_handler = Handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : Semnale)
        ::sigaction(s, &sa, nullptr);
#endif
}

void TSemnaleOprire::Reia()
{
    if (g_instanta && g_instanta->m_instalat)
        g_instanta->Instaleaza();
}

int TSemnaleOprire::Semnal() { return int(g_semnal); }

QString TSemnaleOprire::NumeSemnal(int semnal)
{
    switch (semnal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
#ifndef Q_OS_WIN
    case SIGHUP:
        return QStringLiteral("SIGHUP");
#endif
    default:
        return QStringLiteral("semnalul %1").arg(semnal);
    }
}

void TSemnaleOprire::Citeste()
{
#ifndef Q_OS_WIN
    char tampon[64];
    // Empties the pair; the bytes only wake the loop.
    while (::read(g_pipe[0], tampon, sizeof tampon) > 0) {
    }
#endif
    static bool anuntat = false;
    if (anuntat || !g_semnal)
        return;
    anuntat = true;
    Q_EMIT Oprire(int(g_semnal));
}
