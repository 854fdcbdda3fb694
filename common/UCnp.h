#pragma once
#include <QDate>
#include <QString>

// The Romanian personal numeric code (CNP): SAALLZZJJNNNC. S is the sex and the century of birth,
// AALLZZ the birth date, JJ the county where the birth was registered, NNN a serial number, C the
// check digit. A student's code must name a birth date from 1900 up to today.
enum class TMotivCnp { Valid, Lungime, Caracter, Sex, Data, Judet, CifraControl };

struct TVerificareCnp
{
    TMotivCnp Motiv = TMotivCnp::Valid;
    // Why it is wrong, to follow "CNP-ul ... nu este valid: " ("judetul 00 nu exista"); empty when valid.
    QString Text;
    QDate DataNasterii; // when the date part is sound
    bool Valid() const { return Motiv == TMotivCnp::Valid; }
};

// The first rule the code breaks, in the order of its parts; `azi` is the day birth dates may not pass.
TVerificareCnp VerificaCnp(const QString &cnp, const QDate &azi = QDate::currentDate());
// The check digit the first twelve digits call for.
int CifraDeControlCnp(const QString &primele12);
bool CnpValid(const QString &S);
