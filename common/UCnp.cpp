/*
 * Validates a personal numeric code in a fixed order (characters, length, sex digit, month, day,
 * full date, century, future date, county, check digit) and returns the first rule broken with a
 * Romanian reason text. The birth year comes from the first digit, or for residents and foreigners
 * from whichever century puts the date no later than azi. The county check also depends on the
 * birth date, and the check digit uses the weighted sum in CifraDeControlCnp.
 */
#include "UCnp.h"

namespace {

// Bucharest's former sectors 7 and 8 were merged into the others on 19 December 1979.
const QDate DesfiintareSectoare(1979, 12, 19);

// Zero-pads to two digits: 7 gives "07".
QString Doua(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Codes of the counties (01-40), Bucharest's sectors (41-46), Calarasi and Giurgiu (51, 52),
// residents registered without a county (70) and births registered at Romania's diplomatic
// missions (80-83); 47 and 48 were Bucharest's sectors 7 and 8.
QString MotivJudet(int jj, const QDate &nastere)
{
    // Returns an empty text when the county code is acceptable for that birth date, otherwise the
    // reason; 47 and 48 are accepted only for births before DesfiintareSectoare.
    if ((jj >= 1 && jj <= 46) || jj == 51 || jj == 52 || jj == 70 || (jj >= 80 && jj <= 83))
        return {};
    if ((jj == 47 || jj == 48) && nastere < DesfiintareSectoare)
        return {};
    if (jj == 47 || jj == 48)
        return QStringLiteral("judetul %1 (fostul sector %2 al Bucurestiului) se folosea doar pentru nasterile de "
                              "dinainte de 19/12/1979, iar data nasterii este %3")
            .arg(Doua(jj))
            .arg(jj - 40)
            .arg(nastere.toString(QStringLiteral("dd/MM/yyyy")));
    return QStringLiteral("judetul %1 nu exista").arg(Doua(jj));
}

QString NumeLuna(int luna)
{
    static const char *const nume[] = {"ianuarie", "februarie", "martie",     "aprilie", "mai",      "iunie",
                                       "iulie",    "august",    "septembrie", "octombrie", "noiembrie", "decembrie"};
    // luna must be 1 to 12; VerificaCnp has already rejected other months before it calls this.
    return QString::fromLatin1(nume[luna - 1]);
}

} // namespace

int CifraDeControlCnp(const QString &primele12)
{
    // Example: twelve "1" digits sum to the weights' total 63, and 63 mod 11 gives 8; a remainder
    // of 10 becomes 1. A shorter input contributes only the digits it has.
    static const int ponderi[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int suma = 0;
    for (int i = 0; i < 12 && i < primele12.size(); ++i)
        suma += (primele12[i].unicode() - '0') * ponderi[i];
    const int rest = suma % 11;
    return rest == 10 ? 1 : rest;
}

TVerificareCnp VerificaCnp(const QString &cnp, const QDate &azi)
{
    TVerificareCnp v;
    const auto refuza = [&v](TMotivCnp motiv, const QString &text) {
        v.Motiv = motiv;
        v.Text = text;
        return v;
    };
    // Characters are checked before length, so "12a" reports the letter; isDigit also accepts
    // digits of other scripts, which the upper bound against '9' rejects.
    for (qsizetype i = 0; i < cnp.size(); ++i)
        if (!cnp[i].isDigit() || cnp[i].unicode() > '9')
            return refuza(TMotivCnp::Caracter, QStringLiteral("caracterul \"%1\" de pe pozitia %2 nu este o cifra")
                                                   .arg(cnp[i])
                                                   .arg(i + 1));
    if (cnp.isEmpty())
        return refuza(TMotivCnp::Lungime, QStringLiteral("nu este completat"));
    if (cnp.size() != 13)
        return refuza(TMotivCnp::Lungime, QStringLiteral("are %1 cifre in loc de 13").arg(cnp.size()));
    // Reads the two-digit number at positions i and i+1.
    const auto numar = [&cnp](int i) { return (cnp[i].unicode() - '0') * 10 + (cnp[i + 1].unicode() - '0'); };
    const int s = cnp[0].unicode() - '0';
    const int aa = numar(1), ll = numar(3), zz = numar(5), jj = numar(7);
    if (s == 0)
        return refuza(TMotivCnp::Sex, QStringLiteral("prima cifra (sexul si secolul nasterii) nu poate fi 0"));
    if (ll < 1 || ll > 12)
        return refuza(TMotivCnp::Data, QStringLiteral("luna %1 nu exista").arg(Doua(ll)));
    if (zz < 1 || zz > 31)
        return refuza(TMotivCnp::Data, QStringLiteral("ziua %1 nu exista").arg(Doua(zz)));
    // 1/2 the 1900s, 3/4 the 1800s, 5/6 the 2000s; residents (7, 8) and foreigners (9) carry no
    // century: the later one that is not in the future.
    int an = 0;
    if (s == 1 || s == 2)
        an = 1900 + aa;
    else if (s == 3 || s == 4)
        an = 1800 + aa;
    else if (s == 5 || s == 6)
        an = 2000 + aa;
    else
        an = QDate(2000 + aa, ll, std::min(zz, 28)) <= azi ? 2000 + aa : 1900 + aa;
    const QDate nastere(an, ll, zz);
    // An impossible day for the month (31 April, 29 February outside a leap year) makes the QDate
    // invalid.
    if (!nastere.isValid())
        return refuza(TMotivCnp::Data,
                      ll == 2 && zz == 29
                          ? QStringLiteral("ziua 29 februarie %1 nu exista (%1 nu este an bisect)").arg(an)
                          : QStringLiteral("ziua %1 nu exista in luna %2").arg(Doua(zz), NumeLuna(ll)));
    if (an < 1900)
        return refuza(TMotivCnp::Data, QStringLiteral("anul nasterii ar fi %1 (prima cifra %2 inseamna anii 1800), "
                                                      "ceea ce nu se potriveste unui elev")
                                           .arg(an)
                                           .arg(s));
    if (nastere > azi)
        return refuza(TMotivCnp::Data, QStringLiteral("data nasterii %1 este in viitor")
                                           .arg(nastere.toString(QStringLiteral("dd/MM/yyyy"))));
    // The birth date is recorded before the county and check-digit tests, so a code failing those
    // still carries it.
    v.DataNasterii = nastere;
    const QString judet = MotivJudet(jj, nastere);
    if (!judet.isEmpty())
        return refuza(TMotivCnp::Judet, judet);
    const int control = CifraDeControlCnp(cnp.left(12));
    if (control != cnp[12].unicode() - '0')
        return refuza(TMotivCnp::CifraControl, QStringLiteral("cifra de control ar trebui sa fie %1").arg(control));
    return v;
}

// Checked against the current date.
bool CnpValid(const QString &S) { return VerificaCnp(S).Valid(); }
