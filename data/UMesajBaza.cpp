#include "UMesajBaza.h"
#include "UEroareBaza.h"

#include <QDir>
#include <QSqlError>

namespace MesajBaza {

ECauza Cauza(const QString &textMotor)
{
    const QString t = textMotor.toLower();
    const auto are = [&](const char *s) { return t.contains(QLatin1String(s)); };
    // Order matters: an I/O error names the operation first and the cause after it.
    if (are("incompatible with current") || are("already opened"))
        return ECauza::Folosita;
    if (are("lock files directory") || are("lock manager") || are("/tmp/firebird"))
        return ECauza::Blocari;
    if (are("unsupported on-disk structure"))
        return ECauza::AltaVersiune;
    if (are("is a directory"))
        return ECauza::Dosar;
    if (are("permission denied") || are("access denied") || are("operation not permitted"))
        return ECauza::FaraDrept;
    if (are("no space left") || are("disk full"))
        return ECauza::DiscPlin;
    if (are("read-only"))
        return ECauza::DoarCitire;
    if (are("no such file"))
        return ECauza::Lipseste;
    if (are("not a valid database") || are("less than expected") || are("database file appears corrupt")
        || are("wrong page type") || are("checksum error") || are("database corrupted") || are("bad checksum"))
        return ECauza::Deteriorata;
    if (are("user name and password") || are("login"))
        return ECauza::Parola;
    if (are("network request") || are("connection refused") || are("connection lost") || are("failed to establish"))
        return ECauza::Server;
    return ECauza::Alta;
}

ECauza Cauza(const QSqlError &eroare) { return Cauza(eroare.databaseText() + QLatin1Char('\n') + eroare.driverText()); }

QString MotivSiSfat(const QSqlError &eroare) { return MotivSiSfat(Cauza(eroare), eroare.nativeErrorCode()); }

QString MotivSiSfat(ECauza cauza, const QString &cod)
{
    switch (cauza) {
    case ECauza::Folosita:
        return QStringLiteral("fisierul este deschis de un alt program care nu il imparte (o versiune mai veche a "
                              "programului sau un utilitar Firebird). Inchideti acel program si porniti din nou.");
    case ECauza::Deteriorata:
        return QStringLiteral("fisierul nu este o baza de date valida: este deteriorat sau nu a fost facut de acest "
                              "program. Puneti in locul lui o copie de siguranta; daca nu aveti una, mutati-l in alt "
                              "dosar si programul va crea la pornire o baza de date noua, goala.");
    case ECauza::Dosar:
        return QStringLiteral("in locul fisierului este un dosar. Mutati sau redenumiti dosarul si porniti din nou.");
    case ECauza::FaraDrept:
        return QStringLiteral("nu aveti drept de citire si scriere asupra fisierului sau a dosarului lui. Cereti "
                              "administratorului calculatorului aceste drepturi.");
    case ECauza::AltaVersiune:
        return QStringLiteral("fisierul a fost facut de o alta versiune a motorului Firebird decat cea instalata. "
                              "Folositi programul cu care a fost facut sau puneti in locul lui o copie de siguranta.");
    case ECauza::Lipseste:
        return QStringLiteral("fisierul nu exista. Verificati calea lui.");
    case ECauza::Blocari:
        return QStringLiteral("motorul bazei de date nu poate folosi dosarul lui de blocari \"%1\". Verificati ca "
                              "dosarul exista si ca aveti drept de scriere in el.")
            .arg(QDir::toNativeSeparators(qEnvironmentVariable("FIREBIRD_LOCK", QStringLiteral("/tmp/firebird"))));
    case ECauza::DiscPlin:
        return QStringLiteral("nu mai este loc pe disc. Eliberati spatiu si porniti din nou.");
    case ECauza::DoarCitire:
        return QStringLiteral("fisierul sau discul lui poate fi doar citit. Dati drept de scriere asupra "
                              "fisierului (sau copiati-l pe un disc care poate fi scris) si porniti din nou.");
    case ECauza::Server:
        return QStringLiteral("serverul nu raspunde. Verificati ca serverul Firebird este pornit, ca adresa din "
                              "fisierul de setari este corecta si ca reteaua functioneaza.");
    case ECauza::Parola:
        return QStringLiteral("serverul nu a acceptat utilizatorul si parola din fisierul de setari. Corectati-le.");
    case ECauza::Alta:
        break;
    }
    return QStringLiteral("motorul bazei de date a refuzat fisierul (eroarea Firebird %1). Puneti in locul lui o "
                          "copie de siguranta sau cereti ajutorul administratorului calculatorului.")
        .arg(cod.isEmpty() ? QStringLiteral("necunoscuta") : cod);
}

QString MotivFisier(const QString &textMotor)
{
    switch (Cauza(textMotor)) {
    case ECauza::DiscPlin:
        return QStringLiteral("nu mai este loc pe disc; eliberati spatiu si incercati din nou.");
    case ECauza::FaraDrept:
        return QStringLiteral("nu aveti drept de scriere in dosarul copiilor sau asupra fisierului.");
    case ECauza::DoarCitire:
        return QStringLiteral("dosarul copiilor sau discul lui poate fi doar citit.");
    case ECauza::Lipseste:
        return QStringLiteral("fisierul sau dosarul lui nu exista.");
    case ECauza::Dosar:
        return QStringLiteral("in locul fisierului este un dosar.");
    case ECauza::Folosita:
        return QStringLiteral("baza de date este deschisa de un alt program care nu o imparte.");
    default:
        return {};
    }
}

QString Deschidere(const QString &fisier, const QSqlError &eroare)
{
    return QStringLiteral("Nu pot deschide baza de date \"%1\": %2")
        .arg(QDir::toNativeSeparators(fisier), MotivSiSfat(eroare));
}

QString Pregatire(const QString &fisier, const EEroareBaza &eroare)
{
    return QStringLiteral("Baza de date \"%1\" nu a putut fi pregatita la pornire: %2")
        .arg(QDir::toNativeSeparators(fisier),
             MotivSiSfat(Cauza(eroare.TextBaza()), eroare.CodSql() ? QString::number(eroare.CodSql()) : QString()));
}

} // namespace MesajBaza
