/*
 * Reads and writes a container file of named resources. Its layout is a 4-byte little-endian
 * count, then one fixed-size directory entry per resource, then every resource's bytes back to
 * back. Each entry holds a name-length byte, the name in CP1250, the size, the position from the
 * file's start and a type byte. ConstruiesteContainer writes this layout from a list of entries.
 * OpenExternalResource splits a "file:resource" reference and finds the file, and Citeste looks
 * the name up and checks counts and offsets against the file's size before reading. Every fault
 * throws EEroare.
 */
#include "UAccesResursaExterna.h"

#include "UDirectorProgram.h"
#include "UEroare.h"
#include "UFluxEtichetat.h"
#include "UMotivFisier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

// Offsets inside one directory entry.
constexpr int OfsMarime = 129;
// The position counts from the start of the whole file, not from the end of the directory.
constexpr int OfsPozitie = 133;
constexpr int OfsTip = 137;

// Little-endian whatever the host's byte order, as ConstruiesteContainer writes it.
qint32 Int32La(const char *p) { return qFromLittleEndian<qint32>(p); }

// References written on Windows use "\" between folders.
QString NumeFisier(const QString &cale)
{
    // Whichever separator comes last wins, e.g. "a/b\\c.er" gives "c.er". With neither, both are
    // -1 and mid(0) keeps the whole text.
    const qsizetype i = std::max(cale.lastIndexOf(QLatin1Char('/')), cale.lastIndexOf(QLatin1Char('\\')));
    return cale.mid(i + 1);
}

[[noreturn]] void Deteriorat(const QString &fisier, const QString &ce)
{
    throw EEroare(QStringLiteral("Fisierul de resurse externe \"%1\" este deteriorat: %2. Reinstalati programul: "
                                 "fisierul vine cu el.")
                      .arg(QDir::toNativeSeparators(fisier), ce));
}

} // namespace

QByteArray ResursaExterna::ConstruiesteContainer(const QList<TIntrare> &intrari)
{
    // The directory's size fixes where the data starts, e.g. with 2 entries the first resource
    // begins at 4 + 2 * MarimeIntrare.
    const qsizetype antet = 4 + intrari.size() * MarimeIntrare;
    QByteArray directorul(antet, '\0');
    qToLittleEndian<qint32>(qint32(intrari.size()), directorul.data());
    QByteArray date;
    for (qsizetype i = 0; i < intrari.size(); ++i) {
        const TIntrare &r = intrari[i];
        char *e = directorul.data() + 4 + i * MarimeIntrare;
        QByteArray nume;
        // A name with no CP1250 form falls back to Latin-1. Truncating keeps it from running into
        // the size field.
        if (!Flux::InCp1250(r.Nume, nume))
            nume = r.Nume.toLatin1();
        nume.truncate(LungimeMaximaNume);
        e[0] = char(nume.size());
        memcpy(e + 1, nume.constData(), size_t(nume.size()));
        qToLittleEndian<qint32>(qint32(r.Date.size()), e + OfsMarime);
        // Taken before this entry's data is appended, so the second entry's position is antet plus
        // the first entry's size.
        qToLittleEndian<qint32>(qint32(antet + date.size()), e + OfsPozitie);
        e[OfsTip] = char(r.Tip);
        date += r.Date;
    }
    return directorul + date;
}

// The path as given wins if it exists. Otherwise only its bare file name is looked for beside the
// program, then in its "ER" folder. An empty result means not found, also for a path that ends in
// a separator.
QString GasesteContainer(const QString &fisier)
{
    if (QFileInfo::exists(fisier))
        return fisier;
    const QString nume = NumeFisier(fisier);
    if (nume.isEmpty())
        return {};
    for (const QString &cale : {FisierProgram(nume), FisierProgram(QStringLiteral("ER/") + nume)})
        if (QFileInfo(cale).isFile())
            return cale;
    return {};
}

TResursaExterna OpenExternalResource(const QString &indicativ)
{
    // The last colon splits, so a drive letter survives: "C:\\r.er:logo" gives "C:\\r.er" and
    // "logo". With no colon sep is -1, and a colon at index 0 or 1 leaves too short a file part,
    // so both are refused.
    const qsizetype sep = indicativ.lastIndexOf(QLatin1Char(':'));
    if (sep < 2)
        throw EEroare(QStringLiteral(
            "Indicativul pentru resursa externa trebuie sa fie format din numele fisierului + \":\" + numele resursei!"));
    const QString fisier = indicativ.left(sep).trimmed();

    const QString cale = GasesteContainer(fisier);
    if (cale.isEmpty())
        throw EEroare(QStringLiteral("NU gasesc resursa externa ") + fisier);

    QFile f(cale);
    if (!f.open(QIODevice::ReadOnly))
        throw EEroare(QStringLiteral("Nu pot deschide fisierul de resurse externe: %1.").arg(MotivFisierNecitit(cale)));
    return ResursaExterna::Citeste(f, indicativ.mid(sep + 1).trimmed(), cale);
}

TResursaExterna ResursaExterna::Citeste(QIODevice &f, const QString &numeResursa, const QString &cale)
{
    // Entry names are trimmed and lowercased too, so the lookup ignores case.
    const QString nume = numeResursa.toLower();
    const qint64 marimeFisier = f.size();

    const QByteArray numar = f.read(4);
    if (numar.size() != 4)
        Deteriorat(cale, QStringLiteral("lipseste numarul de resurse"));
    const qint32 n = Int32La(numar.constData());
    // Checked before the directory is allocated.
    if (n < 0 || qint64(n) * MarimeIntrare > marimeFisier - 4)
        Deteriorat(cale, QStringLiteral("numarul de resurse (%1) nu se potriveste cu marimea fisierului").arg(n));
    const QByteArray director = f.read(qint64(n) * MarimeIntrare);
    if (director.size() != qsizetype(n) * MarimeIntrare)
        Deteriorat(cale, QStringLiteral("directorul nu poate fi citit"));

    for (qint32 i = 0; i < n; ++i) {
        const char *e = director.constData() + qsizetype(i) * MarimeIntrare;
        // The byte is unsigned (0..255), and anything over the limit would read past the name into
        // the size field.
        const int lungime = quint8(e[0]);
        if (lungime > LungimeMaximaNume)
            Deteriorat(cale, QStringLiteral("numele intrarii %1 este prea lung").arg(i + 1));
        // Entries that do not match are skipped without their sizes being checked, and the first
        // match wins.
        if (Flux::DinCp1250(QByteArray(e + 1, lungime)).trimmed().toLower() != nume)
            continue;
        const qint32 marime = Int32La(e + OfsMarime);
        const qint32 pozitie = Int32La(e + OfsPozitie);
        // The sum is done in qint64, so a position near the 32-bit limit cannot wrap and pass the
        // check.
        if (marime < 0 || pozitie < 0 || qint64(pozitie) + marime > marimeFisier)
            Deteriorat(cale, QStringLiteral("resursa \"%1\" (pozitia %2, %3 octeti) iese din fisier")
                                 .arg(numeResursa).arg(pozitie).arg(marime));
        TResursaExterna r;
        r.Tip = quint8(e[OfsTip]);
        if (!f.seek(pozitie))
            Deteriorat(cale, QStringLiteral("pozitia %1 nu poate fi atinsa").arg(pozitie));
        r.Date = f.read(marime);
        if (r.Date.size() != marime)
            Deteriorat(cale, QStringLiteral("resursa nu poate fi citita in intregime"));
        return r;
    }
    // Reached when no entry's name matched, including an empty directory.
    throw EEroare(QStringLiteral("Nu am gasit resursa \"%1\" in fisierul").arg(numeResursa) +
                  QLatin1Char('\n') + cale);
}
