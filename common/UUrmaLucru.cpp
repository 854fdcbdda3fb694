/*
 * Keeps disk notes of work in progress and reports the ones left behind. Each TUrmaLucru makes a
 * uniquely named .urma file in Dosar() and holds a QLockFile beside it while it lives. It stores a
 * compact JSON object (text, UTC time, optional signal name) through QSaveFile; Scrie rewrites it,
 * and the destructor removes it, or rewrites it naming the signal when TSemnaleOprire has one. At
 * start-up Ramase takes every note whose lock it can get, deletes it and turns it into a dated
 * sentence, and Raporteaza shows them all in one warning.
 */
#include "UUrmaLucru.h"
#include "UDirectorProgram.h"
#include "UEroare.h"
#include "UPrompter.h"
#include "USemnaleOprire.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>

namespace {
const QString CheieText = QStringLiteral("text");
const QString CheieCand = QStringLiteral("cand");
const QString CheieSemnal = QStringLiteral("semnal");

QString Blocare(const QString &fisier) { return fisier + QStringLiteral(".lock"); }

// Shown in local time; the note itself stores UTC.
QString Cand(const QDateTime &t) { return t.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }
} // namespace

QString TUrmaLucru::Dosar() { return FisierDate(QStringLiteral("Urme/")); }

TUrmaLucru::TUrmaLucru(const QString &text) : m_text(text)
{
    // A note that cannot be written must not stop the work it is about: the user then only
    // misses the word at the next start.
    try {
        const QString dosar = Dosar();
        if (!QDir().mkpath(dosar))
            return;
        // Only the owner may list or enter the folder.
        QFile::setPermissions(dosar, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        static int numar = 0;
        // Process id, milliseconds and a per-process counter keep the names apart: two notes
        // started by process 4120 in the same millisecond end in -1 and -2.
        m_fisier = dosar + QStringLiteral("%1-%2-%3.urma")
                               .arg(QCoreApplication::applicationPid())
                               .arg(QDateTime::currentMSecsSinceEpoch())
                               .arg(++numar);
        m_blocare = std::make_unique<QLockFile>(Blocare(m_fisier));
        m_blocare->setStaleLockTime(0);
        // A lock that cannot be had leaves the object with no file, so Scrie and the destructor
        // write nothing; a non-empty m_fisier therefore always comes with a held m_blocare.
        if (!m_blocare->tryLock(0)) {
            m_blocare.reset();
            m_fisier.clear();
            return;
        }
        Salveaza({});
    } catch (const EEroare &) {
        m_fisier.clear();
    }
}

TUrmaLucru::~TUrmaLucru()
{
    if (m_fisier.isEmpty())
        return;
    if (const int semnal = TSemnaleOprire::Semnal())
        Salveaza(TSemnaleOprire::NumeSemnal(semnal));
    else
        QFile::remove(m_fisier);
    m_blocare->unlock();
}

void TUrmaLucru::Scrie(const QString &text)
{
    m_text = text;
    if (!m_fisier.isEmpty())
        Salveaza({});
}

void TUrmaLucru::Salveaza(const QString &semnal)
{
    QJsonObject o{{CheieText, m_text}, {CheieCand, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    if (!semnal.isEmpty())
        o.insert(CheieSemnal, semnal);
    // Whole or not at all: a crash while writing leaves the note as it was before.
    QSaveFile f(m_fisier);
    // An open that fails drops this write, and the last committed note stays.
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    f.commit();
}

QStringList TUrmaLucru::Ramase()
{
    QString dosar;
    try {
        dosar = Dosar();
    } catch (const EEroare &) {
        return {};
    }
    struct TRamasa
    {
        QDateTime Cand;
        QString Text;
    };
    QList<TRamasa> ramase;
    for (const QFileInfo &f : QDir(dosar).entryInfoList({QStringLiteral("*.urma")}, QDir::Files)) {
        const QString fisier = f.absoluteFilePath();
        // Held by a process that still runs (another copy of the program): its work goes on.
        QLockFile blocare(Blocare(fisier));
        blocare.setStaleLockTime(0);
        if (!blocare.tryLock(0))
            continue;
        QFile citit(fisier);
        const QJsonObject o = citit.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(citit.readAll()).object()
                                                               : QJsonObject();
        citit.close();
        // The note is removed even when unreadable; an empty or missing text then drops it
        // unreported.
        QFile::remove(fisier);
        blocare.unlock();
        const QString text = o.value(CheieText).toString();
        if (text.isEmpty())
            continue;
        QDateTime cand = QDateTime::fromString(o.value(CheieCand).toString(), Qt::ISODateWithMs);
        // A time that does not parse falls back to the file's modification time.
        if (!cand.isValid())
            cand = f.lastModified();
        const QString semnal = o.value(CheieSemnal).toString();
        const QString cum = semnal.isEmpty()
                                ? QStringLiteral("Programul s-a oprit pe neasteptate (o cadere, o pana de curent sau o "
                                                 "oprire fortata) dupa %1.").arg(Cand(cand))
                                : QStringLiteral("Programul a fost inchis din afara lui (%1) la %2.").arg(semnal, Cand(cand));
        ramase << TRamasa{cand, cum + QLatin1Char(' ') + text};
    }
    // Sorts oldest first; the sort is stable, so notes with equal times keep the directory's
    // order.
    std::stable_sort(ramase.begin(), ramase.end(), [](const TRamasa &a, const TRamasa &b) { return a.Cand < b.Cand; });
    QStringList r;
    for (const TRamasa &u : std::as_const(ramase))
        r << u.Text;
    return r;
}

void TUrmaLucru::Raporteaza()
{
    const QStringList ramase = Ramase();
    if (ramase.isEmpty())
        return;
    UI::Avertizare(QStringLiteral("Ultima data, programul s-a oprit inainte de a termina ce facea:\n\n")
                   + ramase.join(QStringLiteral("\n\n")));
}
