#include "UCopiiDeSiguranta.h"
#include "UDm.h"
#include "UEroare.h"
#include "UPrompter.h"
#include "URutineComune.h"
#include "UServiciiFirebird.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>

namespace {

const QString kFormatData = QStringLiteral("yyyy-MM-dd_hh-mm-ss");
const int kLungimeSuma = 16;

struct TMotiv
{
    TMotivCopie motiv;
    const char *cod;    // in the file name
    const char *text;   // shown
};
const TMotiv kMotive[] = {
    {TMotivCopie::LaCerere, "la-cerere", "la cerere"},
    {TMotivCopie::Zilnica, "zilnica", "zilnica, la prima pornire din zi"},
    {TMotivCopie::InainteDeImport, "inainte-de-import", "inainte de import"},
    {TMotivCopie::InainteDeActualizare, "inainte-de-actualizare", "inainte de actualizarea bazei de date"},
    {TMotivCopie::InainteDeRestaurare, "inainte-de-restaurare", "inainte de restaurare"},
};

const TMotiv &MotivDe(TMotivCopie m)
{
    return *std::find_if(std::begin(kMotive), std::end(kMotive), [m](const TMotiv &x) { return x.motiv == m; });
}

QString Nativ(const QString &cale) { return QDir::toNativeSeparators(cale); }

QString BazaNumelui() { return QFileInfo(DM->FisierBazaDeDate()).completeBaseName(); }

void TrebuieDisponibile()
{
    if (!TCopiiDeSiguranta::Disponibile())
        throw EEroare(QStringLiteral("Baza de date este pe un server: copiile de siguranta ale ei se fac pe server, "
                                     "de catre administratorul lui."));
}

void PastreazaUltimele()
{
    const QList<TCopieDeSiguranta> toate = TCopiiDeSiguranta::Lista();
    for (int i = TCopiiDeSiguranta::Pastrate; i < toate.size(); ++i)
        QFile::remove(toate[i].Fisier);
}

// A database file that the program can work with: it opens and has the program's tables.
void VerificaBaza(const QString &fisier, const QString &descriere)
{
    const QString nume = QStringLiteral("certavo-verificare-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool refuzata = false;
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
                for (const char *sql : {"SELECT VERSIUNE FROM CONFID_DB", "SELECT COUNT(*) FROM ELEVI",
                                        "SELECT COUNT(*) FROM \"DATE\""}) {
                    if (!q.exec(QString::fromLatin1(sql))) {
                        refuzata = true;
                        break;
                    }
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nume);
    if (refuzata)
        throw EEroare(QStringLiteral("%1 nu contine o baza de date a programului si nu a fost folosita.").arg(descriere));
}

// The open database is the program's only one: another program holding it would go on writing
// to a file that is no longer the database.
void NimeniAltcineva()
{
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q1;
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
    if (QFileInfo(deschis).canonicalFilePath() != QFileInfo(fisier).canonicalFilePath())
        throw EEroare(QStringLiteral("Dupa restaurare s-a deschis \"%1\" in loc de \"%2\". Inchideti programul si "
                                     "porniti-l din nou.")
                          .arg(Nativ(deschis), Nativ(fisier)));
}

void Redenumeste(const QString &din, const QString &in)
{
    if (!QFile::rename(din, in))
        throw EEroare(QStringLiteral("Fisierul \"%1\" nu poate fi redenumit in \"%2\".").arg(Nativ(din), Nativ(in)));
}

} // namespace

QString TCopieDeSiguranta::TextMotiv() const { return QString::fromLatin1(MotivDe(Motiv).text); }
QString TCopieDeSiguranta::TextData() const { return Data.toString(QStringLiteral("dd/MM/yyyy")); }
QString TCopieDeSiguranta::TextOra() const { return Data.toString(QStringLiteral("hh:mm:ss")); }
QString TCopieDeSiguranta::TextMarime() const
{
    return FormatNumber(0, ((Marime + 1023) / 1024) * 10000) + QStringLiteral(" KB");
}

bool TCopiiDeSiguranta::Disponibile() { return DM && DM->Db.isOpen() && !DM->Conexiune().PeServer(); }

QString TCopiiDeSiguranta::Folder() { return QFileInfo(DM->FisierBazaDeDate()).absolutePath() + QStringLiteral("/Copii"); }

bool TCopiiDeSiguranta::DinNume(const QString &fisier, TCopieDeSiguranta &copie)
{
    static const QRegularExpression re(QStringLiteral("^(.+)_(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)_([a-z-]+)_"
                                                      "([0-9a-f]{%1})\\.fbk$")
                                           .arg(kLungimeSuma));
    const QFileInfo info(fisier);
    const QRegularExpressionMatch m = re.match(info.fileName());
    if (!m.hasMatch())
        return false;
    const QDateTime data = QDateTime::fromString(m.captured(2), kFormatData);
    const auto motiv = std::find_if(std::begin(kMotive), std::end(kMotive),
                                    [&](const TMotiv &x) { return m.captured(3) == QLatin1String(x.cod); });
    if (!data.isValid() || motiv == std::end(kMotive))
        return false;
    copie.Fisier = info.absoluteFilePath();
    copie.Data = data;
    copie.Motiv = motiv->motiv;
    copie.Marime = info.size();
    copie.Suma = m.captured(4);
    return true;
}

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
    // The name holds the second; within one second the file written last is the newest.
    QList<std::pair<TCopieDeSiguranta, QDateTime>> gasite;
    const QString baza = BazaNumelui() + QLatin1Char('_');
    const QFileInfoList fisiere = QDir(Folder()).entryInfoList({QStringLiteral("*.fbk")}, QDir::Files);
    for (const QFileInfo &f : fisiere) {
        TCopieDeSiguranta c;
        if (f.fileName().startsWith(baza) && DinNume(f.absoluteFilePath(), c))
            gasite.append({c, f.lastModified()});
    }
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

TCopieDeSiguranta TCopiiDeSiguranta::Fa(TMotivCopie motiv)
{
    TrebuieDisponibile();
    const QString folder = Folder();
    if (!QDir().mkpath(folder))
        throw EEroare(QStringLiteral("Dosarul copiilor de siguranta \"%1\" nu poate fi creat.").arg(Nativ(folder)));
    const QDateTime acum = QDateTime::currentDateTime();
    const QString inceput = folder + QLatin1Char('/') + BazaNumelui() + QLatin1Char('_') + acum.toString(kFormatData) +
                            QLatin1Char('_') + QString::fromLatin1(MotivDe(motiv).cod) + QLatin1Char('_');
    // Written under a name that the list does not take, and renamed when whole.
    const QString temp = inceput + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tmp");
    try {
        ServiciiFirebird::Salveaza(DM->FisierBazaDeDate(), temp, DM->Conexiune().Utilizator, DM->Conexiune().Parola);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    const QString suma = SumaFisier(temp);
    const QString final = inceput + suma + QStringLiteral(".fbk");
    // The same content of the same second and reason is already there.
    if (QFileInfo::exists(final))
        QFile::remove(temp);
    else if (suma.isEmpty() || !QFile::rename(temp, final)) {
        QFile::remove(temp);
        throw EEroare(QStringLiteral("Copia de siguranta \"%1\" nu a putut fi scrisa.").arg(Nativ(final)));
    }
    PastreazaUltimele();
    TCopieDeSiguranta c;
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
    if (SumaFisier(copie.Fisier) != copie.Suma)
        throw EEroare(QStringLiteral("%1 este deteriorata: continutul ei nu mai este cel scris la salvare. Alegeti "
                                     "alta copie; baza de date curenta nu a fost schimbata.")
                          .arg(descriere));
    const QString baza = DM->FisierBazaDeDate();
    const QString noua = baza + QStringLiteral(".restaurata");
    // A name of its own: a file of that name left by an interrupted restore is kept.
    const QString veche = baza + QStringLiteral(".inainte-de-restaurare-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QFile::remove(noua);
    try {
        ServiciiFirebird::Restaureaza(copie.Fisier, noua, DM->Conexiune().Utilizator, DM->Conexiune().Parola);
        VerificaBaza(noua, descriere);
        NimeniAltcineva();
        try {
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
    QFile::setPermissions(noua, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    DM->Deconecteaza();
    bool mutata = false;
    try {
        Redenumeste(baza, veche);
        mutata = true;
        Redenumeste(noua, baza);
        DM->DataModuleCreate();
        VerificaFisierulDeschis(baza);
    } catch (...) {
        // Back to the database that was open.
        DM->Deconecteaza();
        if (mutata) {
            QFile::remove(baza);
            if (!QFile::rename(veche, baza))
                throw EEroare(QStringLiteral("Restaurarea nu a reusit, iar baza de date de dinainte a ramas in \"%1\". "
                                             "Inchideti programul si redenumiti fisierul in \"%2\".")
                                  .arg(Nativ(veche), Nativ(baza)));
        }
        QFile::remove(noua);
        DM->DataModuleCreate();
        throw;
    }
    QFile::remove(veche);
}

void TCopiiDeSiguranta::CopieZilnica()
{
    if (!Disponibile())
        return;
    const QDate azi = QDate::currentDate();
    const QList<TCopieDeSiguranta> toate = Lista();
    if (std::any_of(toate.begin(), toate.end(), [&](const TCopieDeSiguranta &c) {
            return c.Motiv == TMotivCopie::Zilnica && c.Data.date() == azi;
        }))
        return;
    try {
        Fa(TMotivCopie::Zilnica);
    } catch (const EEroare &e) {
        UI::Avertizare(QStringLiteral("Copia de siguranta zilnica nu a putut fi facuta; programul merge mai departe.\n") +
                       e.Mesaj());
    }
}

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
