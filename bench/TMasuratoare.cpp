/*
 * Times benchmark steps: each figure runs a step m_rulari times, takes the median wall-clock and
 * process-CPU milliseconds, and prints them on one line. Compara and ComparaRaport measure a step
 * and then its floor through Scrie, which judges the pair with a target function; Referinta
 * measures a step alone. Mediana leaves its CPU median in m_cpu, so callers copy it before the
 * next Mediana call. A figure whose name fails the filter is not run and returns 0.
 */
#include "TMasuratoare.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
// CPU time of every thread of the process (the embedded engine works in threads of its own):
// on a loaded machine it shows the step's own cost when wall time does not.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds and nanoseconds are combined into milliseconds: 2 s and 500000 ns give 2000.5.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // Sorting a copy leaves the caller's vector unchanged. An even count averages the two middle
    // values ({4,1,3,2} gives 2.5), and an empty vector, when m_rulari is 0 or less, gives 0.
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
} // namespace

double TMasuratoare::Mediana(const std::function<void()> &pas, const std::function<void()> &pregatire) const
{
    std::vector<double> ms, cpu;
    for (int i = 0; i < m_rulari; ++i) {
        // The preparation runs before both clocks start, so its cost is in neither median.
        if (pregatire)
            pregatire();
        const double c0 = CpuMs();
        QElapsedTimer t;
        t.start();
        pas();
        ms.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back(CpuMs() - c0);
    }
    m_cpu = Median(cpu);
    return Median(ms);
}

double TMasuratoare::Compara(const QString &nume, const std::function<void()> &pas,
                             const std::function<void()> &podea, double tintaMs,
                             const std::function<void()> &pregatire,
                             const std::function<void()> &pregatirePodea) const
{
    // Returns 0 without running anything when the name is filtered out.
    return Masoara(nume) ? Scrie(nume, pas, podea, pregatire, pregatirePodea, [tintaMs](double m, double) {
        return std::pair(QStringLiteral("target < %1 ms").arg(tintaMs, 0, 'f', 0), m < tintaMs);
    }) : 0;
}

double TMasuratoare::ComparaRaport(const QString &nume, const std::function<void()> &pas,
                                   const std::function<void()> &podea, double tintaRaport) const
{
    return Masoara(nume) ? Scrie(nume, pas, podea, {}, {}, [tintaRaport](double m, double p) {
        // A zero floor never meets a ratio target.
        return std::pair(QStringLiteral("target ratio < %1").arg(tintaRaport, 0, 'f', 1), p > 0 && m / p < tintaRaport);
    }) : 0;
}

double TMasuratoare::Scrie(const QString &nume, const std::function<void()> &pas, const std::function<void()> &podea,
                           const std::function<void()> &pregatire, const std::function<void()> &pregatirePodea,
                           const std::function<std::pair<QString, bool>(double, double)> &tinta) const
{
    // The step's medians come before the floor's; m_cpu is copied right after each Mediana because
    // the next call overwrites it.
    const double m = Mediana(pas, pregatire);
    const double cm = m_cpu;
    const double p = Mediana(podea, pregatirePodea);
    const double cp = m_cpu;
    const auto [ce, atinsa] = tinta(m, p);
    // The name is left-aligned in 36 columns; the ratio prints as 0 when the floor is 0.
    QTextStream(stdout) << QStringLiteral("%1  median %2 ms  floor %3 ms  ratio %4  (cpu %5 / %6 ms)  %7  %8\n")
                               .arg(nume, -36)
                               .arg(m, 9, 'f', 2)
                               .arg(p, 9, 'f', 2)
                               .arg(p > 0 ? m / p : 0.0, 6, 'f', 2)
                               .arg(cm, 0, 'f', 1)
                               .arg(cp, 0, 'f', 1)
                               .arg(ce, atinsa ? QStringLiteral("ok") : QStringLiteral("OVER"));
    // Flushed at once, so each line appears as soon as it is measured, even when output goes to a
    // pipe.
    std::fflush(stdout);
    return m;
}

double TMasuratoare::Referinta(const QString &nume, const std::function<void()> &pas,
                               const std::function<void()> &pregatire) const
{
    if (!Masoara(nume))
        return 0;
    const double m = Mediana(pas, pregatire);
    QTextStream(stdout) << QStringLiteral("%1  median %2 ms  (cpu %3 ms)  reference\n")
                               .arg(nume, -36)
                               .arg(m, 9, 'f', 2)
                               .arg(m_cpu, 0, 'f', 1);
    std::fflush(stdout);
    return m;
}
