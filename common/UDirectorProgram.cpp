/*
 * Resolves the program folder and the user's data folder, caching both in file-level strings. The
 * program folder is the executable's folder unless set by SeteazaDirectorProgram. The data folder
 * is chosen on the first DirectorDate call: the program folder when a file can be created in it
 * and no test override is set, otherwise the override or the platform's per-user data folder, into
 * which the program folder's licence, settings and DB files are copied. Both setters clear the
 * cached choice so the next call decides again.
 */
#include "UDirectorProgram.h"
#include "UEroare.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
// Non-empty only when a caller overrides the executable's folder.
QString g_director;
QString g_dateUtilizator;   // set by tests
QString g_date;             // chosen on first use

QString CuBara(QString d)
{
    if (!d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    return d;
}

// What access rights say is not enough (root may write anywhere the disk allows): a file is made.
bool SePoateScrie(const QString &dir)
{
    // The probe is removed again when it goes out of scope, so the test leaves nothing behind.
    QTemporaryFile proba(CuBara(dir) + QStringLiteral(".certavo-XXXXXX"));
    return proba.open();
}

void CopiazaFisier(const QString &sursa, const QString &dest)
{
    QDir().mkpath(QFileInfo(dest).absolutePath());
    // Under another name first: a copy cut short never stands where the program reads.
    const QString temp = dest + QStringLiteral(".tmp");
    // A leftover temporary copy from an earlier failed run is removed first, since QFile::copy
    // does not overwrite.
    QFile::remove(temp);
    if (!QFile::copy(sursa, temp) || !QFile::rename(temp, dest)) {
        QFile::remove(temp);
        throw EEroare(QStringLiteral("Nu pot copia fisierul \"%1\" in \"%2\". Verificati ca este loc pe disc si ca "
                                     "dosarul poate fi scris, apoi porniti din nou programul.")
                          .arg(QDir::toNativeSeparators(sursa), QDir::toNativeSeparators(dest)));
    }
    // Files copied from a read-only install keep its read-only rights otherwise; owner read and
    // write lets the user's data be saved.
    QFile::setPermissions(dest, QFile::ReadOwner | QFile::WriteOwner);
}

// The data files a read-only program folder brings are copied once; what the user has is kept.
void CopiazaDateleProgramului(const QString &program, const QString &date)
{
    for (const QString &nume : {QStringLiteral("licenta.lic"), QStringLiteral("certavo.ini")}) {
        if (QFileInfo::exists(program + nume) && !QFileInfo::exists(date + nume))
            CopiazaFisier(program + nume, date + nume);
    }
    const QString db = program + QStringLiteral("DB");
    // The DB folder is copied only whole, when the data folder has none yet; an existing DB is
    // never topped up.
    if (!QFileInfo(db).isDir() || QFileInfo::exists(date + QStringLiteral("DB")))
        return;
    QDirIterator it(db, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        CopiazaFisier(f, date + QStringLiteral("DB/") + QDir(db).relativeFilePath(f));
    }
}
} // namespace

QString DirectorProgram()
{
    return CuBara(g_director.isEmpty() ? QCoreApplication::applicationDirPath() : g_director);
}

void SeteazaDirectorProgram(const QString &dir)
{
    // An empty path returns to the executable's folder; both caches are cleared so the next
    // DirectorDate chooses afresh.
    g_director = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
    g_dateUtilizator.clear();
    g_date.clear();
}

QString FisierProgram(const QString &nume) { return DirectorProgram() + nume; }

void SeteazaDirectorDateUtilizator(const QString &dir)
{
    g_dateUtilizator = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
    g_date.clear();
}

QString DirectorDate()
{
    if (!g_date.isEmpty())
        return g_date;
    const QString program = DirectorProgram();
    // A test override bypasses the program folder even when it can be written.
    if (g_dateUtilizator.isEmpty() && SePoateScrie(program)) {
        g_date = program;
        return g_date;
    }
    const QString date = CuBara(g_dateUtilizator.isEmpty()
                                    ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                    : g_dateUtilizator);
    if (!QDir().mkpath(date))
        throw EEroare(QStringLiteral("Dosarul programului \"%1\" nu poate fi scris, iar dosarul de date \"%2\" nu "
                                     "poate fi creat. Verificati drepturile asupra dosarului \"%2\".")
                          .arg(QDir::toNativeSeparators(program), QDir::toNativeSeparators(date)));
    CopiazaDateleProgramului(program, date);
    // Cached only after the copy succeeds; a throw leaves it empty, so the next call tries again.
    g_date = date;
    return g_date;
}

QString FisierDate(const QString &nume) { return DirectorDate() + nume; }
