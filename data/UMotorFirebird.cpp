#include "UMotorFirebird.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace MotorFirebird {
namespace {

// The Firebird installation the engine would use on its own.
QString RadacinaSistem()
{
    QStringList candidati;
#ifdef CERTAVO_FIREBIRD_ROOT
    candidati << QStringLiteral(CERTAVO_FIREBIRD_ROOT);
#endif
    candidati << QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0") << QStringLiteral("/usr/lib/firebird/3.0")
              << QStringLiteral("/opt/firebird");
    for (const QString &c : candidati)
        if (QFileInfo(c + QStringLiteral("/plugins")).isDir())
            return QFileInfo(c).canonicalFilePath();
    return {};
}

bool Leaga(const QFileInfo &sursa, const QString &legatura)
{
    const QFileInfo acum(legatura);
    if (acum.isSymLink() && acum.symLinkTarget() == sursa.absoluteFilePath())
        return true;
    QFile::remove(legatura);
    // Another copy starting at the same moment may have made it meanwhile.
    return QFile::link(sursa.absoluteFilePath(), legatura) || QFileInfo(legatura).isSymLink();
}

bool Scrie(const QString &fisier, const QByteArray &continut)
{
    QFile vechi(fisier);
    if (vechi.open(QIODevice::ReadOnly) && vechi.readAll() == continut)
        return true;
    vechi.close();
    QSaveFile f(fisier);
    return f.open(QIODevice::WriteOnly) && f.write(continut) == continut.size() && f.commit();
}

} // namespace

QString FolderImplicit()
{
    QString baza = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#ifndef Q_OS_WIN
    if (baza.isEmpty())
        baza = QDir::tempPath() + QStringLiteral("/certavo-%1").arg(::getuid());
#endif
    return baza + QStringLiteral("/certavo-firebird");
}

bool PartajeazaBazele(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return false;
#else
    if (qEnvironmentVariableIsSet("FIREBIRD"))
        return false;
    const QString sistem = RadacinaSistem();
    if (sistem.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString conf = QStringLiteral("firebird.conf");
    for (const QFileInfo &f : QDir(sistem).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        if (f.fileName() != conf && !Leaga(f, folder + QLatin1Char('/') + f.fileName()))
            return false;
    // The first value of a setting wins, so the mode comes before the system's configuration.
    QByteArray text = "# Written by Certavo at every start: the embedded engine shares database files\n"
                      "# with other processes through its lock folder.\n"
                      "ServerMode = SuperClassic\n";
    const QFileInfo confSistem(sistem + QLatin1Char('/') + conf);
    if (confSistem.exists())
        text += "include " + QFile::encodeName(confSistem.canonicalFilePath()) + '\n';
    if (!Scrie(folder + QLatin1Char('/') + conf, text))
        return false;
    qputenv("FIREBIRD", QFile::encodeName(QDir(folder).absolutePath()));
    // The engine's default lock folder, /tmp/firebird, belongs to whoever made it first (the
    // Firebird server's account, once a server is installed) and is closed to everybody else:
    // another user could open no database at all. The user's own folder is used instead; the
    // program's processes of one user (a second copy, the export) meet there.
    if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK")) {
        const QString blocari = QDir(folder).absoluteFilePath(QStringLiteral("blocari"));
        if (!QDir().mkpath(blocari))
            return false;
        qputenv("FIREBIRD_LOCK", QFile::encodeName(blocari));
    }
    return true;
#endif
}

} // namespace MotorFirebird
