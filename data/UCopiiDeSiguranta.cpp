/*
 * Keeps backups of the local database as .fbk files in a "Copii" folder beside it, each named by
 * the database's base name, the second it was made, a reason code and the first 16 hex digits of
 * its SHA-256, with a ".numar" file of its counts beside it. Fa backs up through the services
 * manager into a locked temporary file, restores that into another one, checks the counts there
 * against the live database and then gives the backup its final name and prunes old ones with
 * DeSters. Restaureaza and SalveazaLaPornire check a backup's checksum, restore it to
 * "<database>.restaurata", compare counts and swap the files while holding
 * "<database>.restaurare.lock". RepuneDupaIntrerupere and CurataResturi deal with what an
 * interrupted operation left behind.
 */
#include "UCopiiDeSiguranta.h"
#include "UDm.h"
#include "UMotivFisier.h"
#include "UEroare.h"
#include "UPrompter.h"
#include "URutineComune.h"
#include "UServiciiFirebird.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QSaveFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>

namespace {

// Used in backup names and in the suffix of a kept damaged database; precise to the second.
const QString kFormatData = QStringLiteral("yyyy-MM-dd_hh-mm-ss");
// How many of the 64 hex digits of the SHA-256 go into a name and into Suma.
const int kLungimeSuma = 16;

struct TMotiv
{
    TMotivCopie motiv;
    const char *cod;    // in the file name
    const char *text;   // shown
};
// Each code must fit DinNume's [a-z-]+ group; a file whose code is not in this table is not
// listed.
const TMotiv kMotive[] = {
    {TMotivCopie::LaCerere, "la-cerere", "la cerere"},
    {TMotivCopie::Zilnica, "zilnica", "zilnica, la prima pornire din zi"},
    {TMotivCopie::InainteDeImport, "inainte-de-import", "inainte de import"},
    {TMotivCopie::InainteDeActualizare, "inainte-de-actualizare", "inainte de actualizarea bazei de date"},
    {TMotivCopie::InainteDeRestaurare, "inainte-de-restaurare", "inainte de restaurare"},
};

const TMotiv &MotivDe(TMotivCopie m)
{
    // Each TMotivCopie passed here needs a row in kMotive.
    return *std::find_if(std::begin(kMotive), std::end(kMotive), [m](const TMotiv &x) { return x.motiv == m; });
}

QString Nativ(const QString &cale) { return QDir::toNativeSeparators(cale); }

// completeBaseName drops only the last extension, giving the prefix of every backup name of this
// database.
QString BazaNumelui() { return QFileInfo(DM->FisierBazaDeDate()).completeBaseName(); }

void TrebuieDisponibile()
{
    if (!TCopiiDeSiguranta::Disponibile())
        throw EEroare(QStringLiteral("Baza de date este pe un server: copiile de siguranta ale ei se fac pe server, "
                                     "de catre administratorul lui."));
}

void PastreazaUltimele()
{
    // DeSters decides from the current list and time; each backup chosen goes together with its
    // count file.
    for (const TCopieDeSiguranta &c : TCopiiDeSiguranta::DeSters(TCopiiDeSiguranta::Lista(), QDateTime::currentDateTime())) {
        QFile::remove(c.Fisier);
        QFile::remove(TCopiiDeSiguranta::FisierNumar(c.Fisier));
    }
}

const QFileDevice::Permissions kDoarProprietarul = QFile::ReadOwner | QFile::WriteOwner;
const QFileDevice::Permissions kDosarProprietar = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// A temporary file of an operation: while the operation runs its lock is held, so a start of
// another copy of the program does not take it for a leftover.
class TFisierDeLucru
{
public:
    explicit TFisierDeLucru(QString cale) : m_cale(std::move(cale)), m_blocare(m_cale + QStringLiteral(".lock"))
    {
        m_blocare.setStaleLockTime(0);
        // tryLock(0) does not wait: the lock is taken only if nobody holds it.
        m_blocare.tryLock(0);
    }
    ~TFisierDeLucru()
    {
        // The file goes before the lock is released, so another program's StergeRest never sees it
        // unlocked while it still exists.
        QFile::remove(m_cale);
        m_blocare.unlock();
    }
    const QString &Cale() const { return m_cale; }

private:
    QString m_cale;
    QLockFile m_blocare;
};

// Removes a leftover temporary file when no running operation holds it.
void StergeRest(const QString &cale)
{
    // The same lock name as TFisierDeLucru's: a lock that cannot be taken means a running
    // operation owns the file.
    QLockFile blocare(cale + QStringLiteral(".lock"));
    blocare.setStaleLockTime(0);
    if (!blocare.tryLock(0))
        return;
    QFile::remove(cale);
    blocare.unlock();
}

// One number: user tables, their columns, constraints of non-system tables, active user indexes
// and generators added together; a restore that lost keys or indexes gives a smaller sum.
const QString kSqlObiecte = QStringLiteral(
    "SELECT (SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) "
    "+ (SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) "
    "+ (SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME NOT STARTING WITH 'RDB$' "
    "AND RDB$RELATION_NAME NOT STARTING WITH 'MON$' AND RDB$RELATION_NAME NOT STARTING WITH 'SEC$') "
    "+ (SELECT COUNT(*) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND COALESCE(RDB$INDEX_INACTIVE, 0) = 0) "
    "+ (SELECT COUNT(*) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) FROM RDB$DATABASE");

TNumarBaza NumarViu()
{
    TCitire citire(DM->Tr);
    TInchide inchide(DM->Q1);
    // RDB$DATABASE has exactly one row, so one query returns both counts.
    DM->Q1.SQL(QStringLiteral("SELECT (SELECT COUNT(*) FROM ELEVI) AS ELEVI, (SELECT COUNT(*) FROM \"DATE\") AS VALORI "
                              "FROM RDB$DATABASE"));
    DM->Q1.Open();
    TNumarBaza n{DM->Q1.Intreg(QStringLiteral("ELEVI")), DM->Q1.Camp(QStringLiteral("VALORI")).toLongLong()};
    DM->Q1.Close();
    DM->Q1.SQL(kSqlObiecte);
    DM->Q1.Open();
    // The object sum comes from the query's only column, read through the same TInchide as the
    // counts.
    n.Obiecte = DM->Q1.Camp(0).toLongLong();
    return n;
}

void ScrieNumar(const QString &copie, const TNumarBaza &n)
{
    // QSaveFile writes elsewhere and replaces the file only on commit, so a half-written count
    // file never takes its name.
    QSaveFile f(TCopiiDeSiguranta::FisierNumar(copie));
    if (!f.open(QIODevice::WriteOnly))
        throw EEroare(QStringLiteral("Fisierul \"%1\" nu poate fi scris.").arg(Nativ(f.fileName())));
    f.setPermissions(kDoarProprietarul);
    // One "key=value" line per count, the form CitesteNumar reads back.
    f.write(QStringLiteral("elevi=%1\nvalori=%2\nobiecte=%3\n").arg(n.Elevi).arg(n.Valori).arg(n.Obiecte).toLatin1());
    if (!f.commit())
        throw EEroare(QStringLiteral("Fisierul \"%1\" nu poate fi scris.").arg(Nativ(f.fileName())));
}

void CitesteNumar(TCopieDeSiguranta &c)
{
    QFile f(TCopiiDeSiguranta::FisierNumar(c.Fisier));
    // Without a count file the counts stay as they were, and the checks elsewhere skip counts
    // below zero.
    if (!f.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &linie : f.readAll().split('\n')) {
        // A line is used only as key=value with a non-negative whole number: "elevi=42" sets Elevi
        // to 42, "elevi=-1" and "elevi" are skipped; unknown keys are ignored.
        const QList<QByteArray> p = linie.trimmed().split('=');
        bool bun = false;
        const qint64 v = p.value(1).toLongLong(&bun);
        if (p.size() != 2 || !bun || v < 0)
            continue;
        if (p[0] == "elevi")
            c.Elevi = int(v);
        else if (p[0] == "valori")
            c.Valori = v;
        else if (p[0] == "obiecte")
            c.Obiecte = v;
    }
}

// The open database is the program's only one: another program holding it would go on writing
// to a file that is no longer the database.
void NimeniAltcineva()
{
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q1;
    // Attachments of the engine itself have MON$SYSTEM_FLAG set and are not counted.
    q.SQL(QStringLiteral("SELECT COUNT(*) AS NUMAR FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                         "AND MON$SYSTEM_FLAG = 0"));
    q.Open();
    const int altii = q.Intreg(QStringLiteral("NUMAR"));
    q.Close();
    if (altii > 0)
        throw EEroare(QStringLiteral("Baza de date \"%1\" este deschisa si de alt program (o alta fereastra Certavo "
                                     "sau un export). Inchideti-l si incercati din nou; nu s-a schimbat nimic.")
                          .arg(Nativ(DM->FisierBazaDeDate())));
}

// The engine finds an open database by its file name: had it kept one open under the old name,
// the reopened connection would read that one.
void VerificaFisierulDeschis(const QString &fisier)
{
    TCitire citire(DM->Tr);
    TInchide inchide(DM->Q1);
    DM->Q1.SQL(QStringLiteral("SELECT MON$DATABASE_NAME AS NUME FROM MON$DATABASE"));
    DM->Q1.Open();
    const QString deschis = DM->Q1.Text(QStringLiteral("NUME")).trimmed();
    // Canonical paths let two spellings of one file compare equal; a file that does not exist
    // gives an empty path.
    if (QFileInfo(deschis).canonicalFilePath() != QFileInfo(fisier).canonicalFilePath())
        throw EEroare(QStringLiteral("Dupa restaurare s-a deschis \"%1\" in loc de \"%2\". Inchideti programul si "
                                     "porniti-l din nou.")
                          .arg(Nativ(deschis), Nativ(fisier)));
}

void Redenumeste(const QString &din, const QString &in)
{
    // QFile::rename does not replace an existing target, so the target must be free first.
    if (!QFile::rename(din, in))
        throw EEroare(QStringLiteral("Fisierul \"%1\" nu poate fi redenumit in \"%2\".").arg(Nativ(din), Nativ(in)));
}

} // namespace

QString TCopieDeSiguranta::TextMotiv() const { return QString::fromLatin1(MotivDe(Motiv).text); }
QString TCopieDeSiguranta::TextData() const { return Data.toString(QStringLiteral("dd/MM/yyyy")); }
QString TCopieDeSiguranta::TextOra() const { return Data.toString(QStringLiteral("hh:mm:ss")); }
// A negative count stands for one that is not known and is shown empty.
QString TCopieDeSiguranta::TextElevi() const { return Elevi < 0 ? QString() : QString::number(Elevi); }
QString TCopieDeSiguranta::TextMarime() const
{
    // The size is rounded up to whole kilobytes: 1 and 1024 bytes give 1, 1025 gives 2.
    return FormatNumber(0, ((Marime + 1023) / 1024) * 10000) + QStringLiteral(" KB");
}

// Backups are made here only with the data module present, its connection open and the database
// local.
bool TCopiiDeSiguranta::Disponibile() { return DM && DM->Db.isOpen() && !DM->Conexiune().PeServer(); }

QString TCopiiDeSiguranta::Folder() { return QFileInfo(DM->FisierBazaDeDate()).absolutePath() + QStringLiteral("/Copii"); }

QString TCopiiDeSiguranta::FisierNumar(const QString &copie) { return copie + QStringLiteral(".numar"); }

// Opens the file on a connection of its own, so the data module's connection is untouched; any
// query that fails, including the version table's, counts as refused.
TNumarBaza TCopiiDeSiguranta::Numara(const QString &fisier, const QString &descriere)
{
    const QString nume = QStringLiteral("certavo-verificare-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool refuzata = false, neintreaga = false;
    TNumarBaza n;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nume);
        db.setDatabaseName(fisier);
        db.setUserName(DM->Conexiune().Utilizator);
        db.setPassword(DM->Conexiune().Parola);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open()) {
            refuzata = true;
        } else {
            {
                // Gone before the connection closes: a statement left open keeps its transaction,
                // and the engine then keeps the database attached under this file name.
                QSqlQuery q(db);
                refuzata = !q.exec(QStringLiteral("SELECT VERSIUNE FROM CONFID_DB"));
                if (!refuzata && q.exec(QStringLiteral("SELECT COUNT(*) FROM ELEVI")) && q.next())
                    n.Elevi = q.value(0).toInt();
                else
                    refuzata = true;
                if (!refuzata && q.exec(QStringLiteral("SELECT COUNT(*) FROM \"DATE\"")) && q.next())
                    n.Valori = q.value(0).toLongLong();
                else
                    refuzata = true;
                // The engine restores keys and indexes after the rows: a restore of a cut backup
                // has every row and lacks them.
                if (!refuzata && q.exec(kSqlObiecte) && q.next())
                    n.Obiecte = q.value(0).toLongLong();
                else
                    refuzata = true;
                // Incomplete when a table listed in TABELE has no PK_<name> constraint (ELEVI
                // needs PK_ELEVI) or a user index is inactive.
                if (!refuzata && q.exec(QStringLiteral(
                                     "SELECT (SELECT COUNT(*) FROM TABELE t WHERE NOT EXISTS (SELECT 1 FROM "
                                     "RDB$RELATION_CONSTRAINTS c WHERE c.RDB$CONSTRAINT_NAME = 'PK_' || TRIM(t.NUME_TABEL))) "
                                     "+ (SELECT COUNT(*) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
                                     "RDB$INDEX_INACTIVE = 1) FROM RDB$DATABASE")) &&
                    q.next())
                    neintreaga = q.value(0).toLongLong() != 0;
                else
                    refuzata = true;
            }
            db.close();
        }
    }
    // Called after the block, so no QSqlDatabase copy of this connection is alive.
    QSqlDatabase::removeDatabase(nume);
    if (refuzata)
        throw EEroare(QStringLiteral("%1 nu contine o baza de date a programului si nu a fost folosita.").arg(descriere));
    if (neintreaga)
        throw EEroare(QStringLiteral("%1 este incompleta: din ea nu se reface toata baza de date (lipsesc chei sau "
                                     "indecsi). Nu a fost folosita; alegeti alta copie.")
                          .arg(descriere));
    return n;
}

// A name must be base, "_", the date and time in kFormatData, "_", a known reason code, "_",
// exactly 16 lowercase hex digits and ".fbk"; the later groups are anchored, so a base containing
// underscores still matches.
bool TCopiiDeSiguranta::DinNume(const QString &fisier, TCopieDeSiguranta &copie)
{
    static const QRegularExpression re(QStringLiteral("^(.+)_(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)_([a-z-]+)_"
                                                      "([0-9a-f]{%1})\\.fbk$")
                                           .arg(kLungimeSuma));
    const QFileInfo info(fisier);
    const QRegularExpressionMatch m = re.match(info.fileName());
    if (!m.hasMatch())
        return false;
    // A name that fits the pattern but holds an impossible date, such as month 13, is rejected.
    const QDateTime data = QDateTime::fromString(m.captured(2), kFormatData);
    const auto motiv = std::find_if(std::begin(kMotive), std::end(kMotive),
                                    [&](const TMotiv &x) { return m.captured(3) == QLatin1String(x.cod); });
    if (!data.isValid() || motiv == std::end(kMotive))
        return false;
    copie.Fisier = info.absoluteFilePath();
    copie.Data = data;
    copie.Motiv = motiv->motiv;
    // Size and counts are read when the list is made, not when the backup was written.
    copie.Marime = info.size();
    copie.Suma = m.captured(4);
    CitesteNumar(copie);
    return true;
}

// Empty when the file cannot be opened or read; a valid name always holds 16 digits, so an empty
// sum never equals a Suma.
QString TCopiiDeSiguranta::SumaFisier(const QString &fisier)
{
    QFile f(fisier);
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f))
        return {};
    return QString::fromLatin1(h.result().toHex().left(kLungimeSuma));
}

QList<TCopieDeSiguranta> TCopiiDeSiguranta::Lista()
{
    if (!Disponibile())
        return {};
    return ListaPentru(DM->FisierBazaDeDate());
}

QList<TCopieDeSiguranta> TCopiiDeSiguranta::ListaPentru(const QString &fisierBaza)
{
    // The name holds the second; within one second the file written last is the newest.
    QList<std::pair<TCopieDeSiguranta, QDateTime>> gasite;
    const QFileInfo info(fisierBaza);
    // Only files starting with the database's base name and "_" are considered.
    const QString baza = info.completeBaseName() + QLatin1Char('_');
    const QFileInfoList fisiere =
        QDir(info.absolutePath() + QStringLiteral("/Copii")).entryInfoList({QStringLiteral("*.fbk")}, QDir::Files);
    for (const QFileInfo &f : fisiere) {
        TCopieDeSiguranta c;
        if (f.fileName().startsWith(baza) && DinNume(f.absoluteFilePath(), c))
            gasite.append({c, f.lastModified()});
    }
    // Newest first: by the second in the name, then by modification time, then by path, so the
    // order is total.
    std::sort(gasite.begin(), gasite.end(), [](const auto &a, const auto &b) {
        if (a.first.Data != b.first.Data)
            return a.first.Data > b.first.Data;
        if (a.second != b.second)
            return a.second > b.second;
        return a.first.Fisier > b.first.Fisier;
    });
    QList<TCopieDeSiguranta> rez;
    for (const auto &g : std::as_const(gasite))
        rez << g.first;
    return rez;
}

TCopiiDeSiguranta::ESalvare TCopiiDeSiguranta::SalveazaLaPornire(const QString &baza, const QString &situatie)
{
    const QList<TCopieDeSiguranta> toate = ListaPentru(baza);
    // With no backup, or none whose checksum still matches, the caller gets FaraCopii and nothing
    // is asked.
    if (toate.isEmpty())
        return ESalvare::FaraCopii;
    const auto buna = std::find_if(toate.begin(), toate.end(),
                                   [](const TCopieDeSiguranta &c) { return SumaFisier(c.Fisier) == c.Suma; });
    if (buna == toate.end())
        return ESalvare::FaraCopii;
    const TCopieDeSiguranta c = *buna;
    const QString elevi = c.Elevi >= 0 ? QStringLiteral(", %1 elevi").arg(c.Elevi) : QString();
    if (!UI::Confirma(QStringLiteral("%1\n\nCea mai noua copie de siguranta buna este din %2, ora %3 (%4%5), in "
                                     "\"%6\".\n\nRestaurati baza de date din aceasta copie?")
                          .arg(situatie, c.TextData(), c.TextOra(), c.TextMotiv(), elevi, Nativ(c.Fisier))))
        return ESalvare::Refuzata;
    // The same lock as Restaureaza and the cleanups, so two windows never restore at once.
    QLockFile blocare(baza + QStringLiteral(".restaurare.lock"));
    blocare.setStaleLockTime(0);
    if (!blocare.tryLock(0))
        throw EEroare(QStringLiteral("O alta fereastra Certavo restaureaza chiar acum baza de date \"%1\".").arg(Nativ(baza)));
    const QString noua = baza + QStringLiteral(".restaurata");
    const QString descriere = QStringLiteral("Copia de siguranta din %1, ora %2 (\"%3\")")
                                  .arg(c.TextData(), c.TextOra(), Nativ(c.Fisier));
    // A restored file left by an earlier attempt would otherwise block the restore.
    QFile::remove(noua);
    try {
        ServiciiFirebird::Restaureaza(c.Fisier, noua, DM->Conexiune().Utilizator, DM->Conexiune().Parola);
        QFile::setPermissions(noua, kDoarProprietarul);
        const TNumarBaza n = Numara(noua, descriere);
        // Only counts that were recorded (zero or more) are compared.
        if ((c.Elevi >= 0 && n.Elevi != c.Elevi) || (c.Valori >= 0 && n.Valori != c.Valori) ||
            (c.Obiecte >= 0 && n.Obiecte != c.Obiecte))
            throw EEroare(QStringLiteral("%1 este incompleta: refacuta, are %2 elevi, iar cand a fost facuta avea %3.")
                              .arg(descriere)
                              .arg(n.Elevi)
                              .arg(c.Elevi));
        // A damaged database is kept beside, never deleted.
        if (QFileInfo::exists(baza))
            Redenumeste(baza, baza + QStringLiteral(".deteriorata-") +
                                  QDateTime::currentDateTime().toString(kFormatData));
        Redenumeste(noua, baza);
    } catch (...) {
        QFile::remove(noua);
        throw;
    }
    return ESalvare::Restaurata;
}

TCopieDeSiguranta TCopiiDeSiguranta::Fa(TMotivCopie motiv)
{
    // Throws with the user's message for a database on a server.
    TrebuieDisponibile();
    const QString folder = Folder();
    if (!QDir().mkpath(folder))
        throw EEroare(QStringLiteral("Dosarul copiilor de siguranta \"%1\" nu poate fi creat.").arg(Nativ(folder)));
    // Every CNP is inside: for the owner's eyes only.
    QFile::setPermissions(folder, kDosarProprietar);
    const QDateTime acum = QDateTime::currentDateTime();
    // Final name without its sum: "<folder>/<base>_<time>_<reason>_"; the checksum and ".fbk" are
    // added once known.
    const QString inceput = folder + QLatin1Char('/') + BazaNumelui() + QLatin1Char('_') + acum.toString(kFormatData) +
                            QLatin1Char('_') + QString::fromLatin1(MotivDe(motiv).cod) + QLatin1Char('_');
    // Written under a name that the list does not take, and renamed when whole and checked.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A ".tmp" name with a UUID, so neither the listing's "*.fbk" nor another program's cleanup
    // touches it; it is removed when Fa returns or throws.
    const TFisierDeLucru temp(inceput + id + QStringLiteral(".tmp"));
    // Counts taken on both sides of the backup bound what the backup can hold.
    const TNumarBaza inainte = NumarViu();
    ServiciiFirebird::Salveaza(DM->FisierBazaDeDate(), temp.Cale(), DM->Conexiune().Utilizator, DM->Conexiune().Parola);
    QFile::setPermissions(temp.Cale(), kDoarProprietarul);
    const TNumarBaza dupa = NumarViu();

    // The check: the backup restored into a file of its own and counted there. Another copy of the
    // program may write meanwhile, so the counts must lie between those before and after.
    const QString descriere = QStringLiteral("Copia de siguranta abia facuta (\"%1\")").arg(Nativ(temp.Cale()));
    TNumarBaza restaurata;
    {
        // Also a locked work file, removed when the block ends, on success or on an exception.
        const TFisierDeLucru verificare(folder + QLatin1Char('/') + BazaNumelui() + QStringLiteral("_verificare_") + id +
                                        QStringLiteral(".tmp"));
        ServiciiFirebird::Restaureaza(temp.Cale(), verificare.Cale(), DM->Conexiune().Utilizator, DM->Conexiune().Parola);
        restaurata = Numara(verificare.Cale(), descriere);
    }
    // The bounds may come in either order: with 100 students before and 98 after, 99 passes and
    // 101 fails.
    const auto intre = [](qint64 x, qint64 a, qint64 b) { return x >= qMin(a, b) && x <= qMax(a, b); };
    if (!intre(restaurata.Elevi, inainte.Elevi, dupa.Elevi) || !intre(restaurata.Valori, inainte.Valori, dupa.Valori) ||
        !intre(restaurata.Obiecte, inainte.Obiecte, dupa.Obiecte))
        throw EEroare(QStringLiteral("Copia de siguranta nu a putut fi verificata: refacuta, ea are %1 elevi si %2 "
                                     "valori, iar baza de date avea %3 elevi si %4 valori. Copia nu a fost pastrata.")
                          .arg(restaurata.Elevi)
                          .arg(restaurata.Valori)
                          .arg(dupa.Elevi)
                          .arg(dupa.Valori));

    // The checksum of the checked temporary file, which becomes the final name's suffix.
    const QString suma = SumaFisier(temp.Cale());
    const QString final = inceput + suma + QStringLiteral(".fbk");
    // The same content of the same second and reason is already there.
    if (!QFileInfo::exists(final) && (suma.isEmpty() || !QFile::rename(temp.Cale(), final)))
        throw EEroare(QStringLiteral("Copia de siguranta \"%1\" nu a putut fi scrisa.").arg(Nativ(final)));
    QFile::setPermissions(final, kDoarProprietarul);
    try {
        // The backup is removed rather than kept without its counts.
        ScrieNumar(final, restaurata);
    } catch (...) {
        QFile::remove(final);
        throw;
    }
    // Pruning runs after the new backup is in place, so it counts among the newest.
    PastreazaUltimele();
    TCopieDeSiguranta c;
    // Read back from its final name to fill Data, Motiv, Marime, Suma and the counts.
    DinNume(final, c);
    return c;
}

void TCopiiDeSiguranta::Restaureaza(const TCopieDeSiguranta &copie)
{
    TrebuieDisponibile();
    const QString descriere = QStringLiteral("Copia de siguranta din %1, ora %2 (\"%3\")")
                                  .arg(copie.TextData(), copie.TextOra(), Nativ(copie.Fisier));
    if (!QFileInfo::exists(copie.Fisier))
        throw EEroare(QStringLiteral("%1 nu mai exista.").arg(descriere));
    // A changed checksum stops the restore before any file is touched.
    if (SumaFisier(copie.Fisier) != copie.Suma)
        throw EEroare(QStringLiteral("%1 este deteriorata: continutul ei nu mai este cel scris la salvare. Alegeti "
                                     "alta copie; baza de date curenta nu a fost schimbata.")
                          .arg(descriere));
    const QString baza = DM->FisierBazaDeDate();
    // Held until the end: a start of another copy leaves the files of this restore alone.
    QLockFile blocare(baza + QStringLiteral(".restaurare.lock"));
    blocare.setStaleLockTime(0);
    if (!blocare.tryLock(0))
        throw EEroare(QStringLiteral("O alta fereastra Certavo restaureaza chiar acum baza de date \"%1\"; nu s-a "
                                     "schimbat nimic.").arg(Nativ(baza)));
    const QString noua = baza + QStringLiteral(".restaurata");
    // A name of its own: a file of that name left by an interrupted restore is kept.
    const QString veche = baza + QStringLiteral(".inainte-de-restaurare-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QFile::remove(noua);
    try {
        ServiciiFirebird::Restaureaza(copie.Fisier, noua, DM->Conexiune().Utilizator, DM->Conexiune().Parola);
        QFile::setPermissions(noua, kDoarProprietarul);
        const TNumarBaza n = Numara(noua, descriere);
        if ((copie.Elevi >= 0 && n.Elevi != copie.Elevi) || (copie.Valori >= 0 && n.Valori != copie.Valori) ||
            (copie.Obiecte >= 0 && n.Obiecte != copie.Obiecte))
            throw EEroare(QStringLiteral("%1 este incompleta: refacuta, are %2 elevi si %3 valori, iar cand a fost "
                                         "facuta avea %4 elevi si %5 valori. Alegeti alta copie; baza de date curenta "
                                         "nu a fost schimbata.")
                              .arg(descriere)
                              .arg(n.Elevi)
                              .arg(n.Valori)
                              .arg(copie.Elevi)
                              .arg(copie.Valori));
        // Checked while the current database is still in place, before any backup or file swap.
        NimeniAltcineva();
        try {
            // The current state is backed up before it is replaced; if that fails the restore does
            // not go on.
            Fa(TMotivCopie::InainteDeRestaurare);
        } catch (const EEroare &e) {
            throw EEroare(QStringLiteral("Baza de date de acum nu a putut fi salvata intai, asa ca restaurarea nu s-a "
                                         "facut.\n") +
                          e.Mesaj());
        }
    } catch (...) {
        QFile::remove(noua);
        throw;
    }
    // The connection is closed before the files are renamed, since the engine holds the database
    // file open.
    DM->Deconecteaza();
    bool mutata = false;
    try {
        // mutata records whether the database's name is free, so the rollback knows to move the
        // old file back.
        Redenumeste(baza, veche);
        mutata = true;
        Redenumeste(noua, baza);
        DM->DataModuleCreate();
        VerificaFisierulDeschis(baza);
    } catch (...) {
        // Back to the database that was open.
        DM->Deconecteaza();
        if (mutata) {
            // Whatever took the name is removed before the old database is renamed back.
            QFile::remove(baza);
            if (!QFile::rename(veche, baza))
                throw EEroare(QStringLiteral("Restaurarea nu a reusit, iar baza de date de dinainte a ramas in \"%1\". "
                                             "Inchideti programul si redenumiti fisierul in \"%2\".")
                                  .arg(Nativ(veche), Nativ(baza)));
        }
        QFile::remove(noua);
        // Reconnects to the database that was open before, then passes the error on.
        DM->DataModuleCreate();
        throw;
    }
    // After a successful swap the old database is deleted: Fa saved it before the swap.
    QFile::remove(veche);
}

// Keeps the newest backup, up to InainteDeSchimbari made before an import or restore, each one
// younger than Zile days, the newest of each ISO week within Saptamani weeks and of each month
// within Luni months; returns the rest, newest first.
QList<TCopieDeSiguranta> TCopiiDeSiguranta::DeSters(const QList<TCopieDeSiguranta> &toate, const QDateTime &acum)
{
    QList<TCopieDeSiguranta> ordonate = toate;
    std::stable_sort(ordonate.begin(), ordonate.end(),
                     [](const TCopieDeSiguranta &a, const TCopieDeSiguranta &b) { return a.Data > b.Data; });
    QSet<QString> pastrate, saptamani, luni;
    int schimbari = 0;
    const QDate azi = acum.date();
    for (const TCopieDeSiguranta &c : std::as_const(ordonate)) {
        const QDate d = c.Data.date();
        const qint64 vechime = d.daysTo(azi);
        int an = 0;
        // The ISO week comes with its own year, so the last days of December in week 1 group with
        // the next year's week 1.
        const int saptamana = d.weekNumber(&an);
        const QString sapt = QStringLiteral("%1-%2").arg(an).arg(saptamana),
                      luna = d.toString(QStringLiteral("yyyy-MM"));
        // The set is empty only at the first, newest backup.
        bool pastreaza = pastrate.isEmpty();   // the newest one
        if ((c.Motiv == TMotivCopie::InainteDeImport || c.Motiv == TMotivCopie::InainteDeRestaurare) &&
            schimbari < InainteDeSchimbari) {
            ++schimbari;
            pastreaza = true;
        }
        // Every one of the last days (a manual one beside the daily one, the one before a restore);
        // then the newest of its week or month within the span of each.
        if (vechime < Zile)
            pastreaza = true;
        if (vechime < Saptamani * 7 && !saptamani.contains(sapt))
            pastreaza = true;
        if (d > azi.addMonths(-Luni) && !luni.contains(luna))
            pastreaza = true;
        // Every backup marks its week and month as seen, kept or not, so only the newest of each
        // can win those spans.
        saptamani.insert(sapt);
        luni.insert(luna);
        if (pastreaza)
            pastrate.insert(c.Fisier);
    }
    QList<TCopieDeSiguranta> rez;
    // The backups to delete come out in the same newest-first order.
    for (const TCopieDeSiguranta &c : std::as_const(ordonate))
        if (!pastrate.contains(c.Fisier))
            rez << c;
    return rez;
}

// Copies a backup whose checksum still matches to a temporary file beside the target, reads it
// back and checks it, then puts it under the target name; the count file follows when there is
// one.
void TCopiiDeSiguranta::CopiazaIn(const TCopieDeSiguranta &copie, const QString &fisier)
{
    const QString eroare = QStringLiteral("Copia de siguranta nu a putut fi scrisa in \"%1\"").arg(Nativ(fisier));
    if (SumaFisier(copie.Fisier) != copie.Suma)
        throw EEroare(QStringLiteral("Copia de siguranta \"%1\" este deteriorata, asa ca nu a fost copiata.")
                          .arg(Nativ(copie.Fisier)));
    const QString temp = fisier + QStringLiteral(".certavo-tmp");
    QFile::remove(temp);
    if (!QFile::copy(copie.Fisier, temp)) {
        QFile::remove(temp);
        throw EEroare(eroare + QStringLiteral(": ") + MotivDosarNescris(QFileInfo(fisier).absolutePath()));
    }
    QFile::setPermissions(temp, kDoarProprietarul);
    // Read back from where it went: a stick that lies about what it wrote is found out here.
    if (SumaFisier(temp) != copie.Suma) {
        QFile::remove(temp);
        throw EEroare(eroare + QStringLiteral(": copia citita inapoi difera de original. Incercati alt stick sau alt "
                                              "dosar."));
    }
    // QFile::rename does not overwrite, so the old target goes first.
    QFile::remove(fisier);
    if (!QFile::rename(temp, fisier)) {
        QFile::remove(temp);
        throw EEroare(eroare + QLatin1Char('.'));
    }
    const QString numar = FisierNumar(copie.Fisier);
    if (QFileInfo::exists(numar)) {
        QFile::remove(FisierNumar(fisier));
        // Copying the count file is best effort: its failure does not fail the copy.
        QFile::copy(numar, FisierNumar(fisier));
    }
}

void TCopiiDeSiguranta::RepuneDupaIntrerupere(const QString &baza)
{
    QLockFile blocare(baza + QStringLiteral(".restaurare.lock"));
    blocare.setStaleLockTime(0);
    // A restore in progress in another window holds the lock; its files are then left alone.
    if (!blocare.tryLock(0))
        return;
    const QFileInfo info(baza);
    // QDir::Time sorts newest first.
    const QFileInfoList vechi = QDir(info.absolutePath())
                                    .entryInfoList({info.fileName() + QStringLiteral(".inainte-de-restaurare-*")},
                                                   QDir::Files, QDir::Time);
    // The newest is the database that was taken away last.
    if (!info.exists() && !vechi.isEmpty())
        QFile::rename(vechi.first().absoluteFilePath(), baza);
    // A half-restored file from an interrupted restore is never used.
    QFile::remove(baza + QStringLiteral(".restaurata"));
    blocare.unlock();
}

void TCopiiDeSiguranta::CurataResturi()
{
    // Nothing is cleaned for a database on a server or before the connection is open.
    if (!Disponibile())
        return;
    const QString baza = DM->FisierBazaDeDate();
    {
        QLockFile blocare(baza + QStringLiteral(".restaurare.lock"));
        blocare.setStaleLockTime(0);
        if (blocare.tryLock(0)) {
            // The database of before a restore that ended: it was backed up before the restore began.
            const QFileInfo info(baza);
            for (const QFileInfo &f : QDir(info.absolutePath())
                                          .entryInfoList({info.fileName() + QStringLiteral(".inainte-de-restaurare-*")},
                                                         QDir::Files))
                QFile::remove(f.absoluteFilePath());
            QFile::remove(baza + QStringLiteral(".restaurata"));
            blocare.unlock();
        }
    }
    // StergeRest skips temporary files whose lock a running operation holds.
    for (const QFileInfo &f : QDir(Folder()).entryInfoList({QStringLiteral("*.tmp")}, QDir::Files))
        StergeRest(f.absoluteFilePath());
    // A checked backup whose counts are gone with it.
    for (const QFileInfo &f : QDir(Folder()).entryInfoList({QStringLiteral("*.fbk.numar")}, QDir::Files))
        if (!QFileInfo::exists(f.absoluteFilePath().chopped(6)))
            QFile::remove(f.absoluteFilePath());
}

void TCopiiDeSiguranta::CopieZilnica()
{
    if (!Disponibile())
        return;
    const QDate azi = QDate::currentDate();
    const QList<TCopieDeSiguranta> toate = Lista();
    // At most one daily backup per calendar day; one made earlier today is enough.
    if (std::any_of(toate.begin(), toate.end(), [&](const TCopieDeSiguranta &c) {
            return c.Motiv == TMotivCopie::Zilnica && c.Data.date() == azi;
        }))
        return;
    try {
        Fa(TMotivCopie::Zilnica);
    } catch (const EEroare &e) {
        // A failed daily backup only warns: the start goes on.
        UI::Avertizare(QStringLiteral("Copia de siguranta zilnica nu a putut fi facuta; programul merge mai departe.\n") +
                       e.Mesaj());
    }
}

// True means the import may go on: with a server, after a good backup, or when the user accepts
// going on without one.
bool TCopiiDeSiguranta::InainteDeImport()
{
    if (!Disponibile())
        return true;
    try {
        Fa(TMotivCopie::InainteDeImport);
        return true;
    } catch (const EEroare &e) {
        return UI::Confirma(e.Mesaj() + QStringLiteral("\n\nContinuati importul fara copie de siguranta?"));
    }
}
