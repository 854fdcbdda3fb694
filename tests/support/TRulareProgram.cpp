/*
 * Starts a program the way a script would, with no display and no platform chosen, its settings
 * pointed into the test's folder and any extra variables added. It waits up to two minutes and
 * returns the exit code (-1 on a crash or time-out), the output and the errors.
 */
#include "TRulareProgram.h"

#include <QProcess>
#include <QProcessEnvironment>

TRulareProgram RuleazaProgram(const QString &program, const QStringList &argumente, const QString &dosarSetari,
                              const QMap<QString, QString> &mediu)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display and no platform chosen: the program must manage on its own.
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dosarSetari);
    // Applied after the removals, so mediu can set QT_QPA_PLATFORM again.
    for (auto i = mediu.begin(); i != mediu.end(); ++i)
        env.insert(i.key(), i.value());
    p.setProcessEnvironment(env);
    p.start(program, argumente);
    if (!p.waitForFinished(120000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}
