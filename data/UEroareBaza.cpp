#include "UEroareBaza.h"
#include "UMesajBaza.h"
#include "UScrieValoare.h"

#include <ibase.h>

namespace {
QString MesajCu(const QString &inceput, const TCoduriMotor &c)
{
    const QString operatie = MesajBaza::Operatie(c);
    return inceput.isEmpty() ? operatie : inceput + QLatin1Char(' ') + operatie;
}
} // namespace

EEroareBaza::EEroareBaza(const QSqlError &eroare, const QString &inceput)
    : EEroareBaza(eroare, inceput, TCoduriMotor::DinEroare(eroare))
{
}

EEroareBaza::EEroareBaza(const QSqlError &eroare, const QString &inceput, TCoduriMotor coduri)
    : EEroare(MesajCu(inceput, coduri)), m_coduri(std::move(coduri)), m_textBaza(eroare.databaseText())
{
}

bool EEroareBaza::Conflict() const
{
    if (m_coduri.Are(isc_deadlock) || m_coduri.Are(isc_update_conflict) || m_coduri.Are(isc_lock_conflict)
        || m_coduri.Sql == -913)
        return true;
    // A duplicate key only the values' index can meet from another workstation (ids come from
    // generators); the index is the program's own, named in the engine's text.
    if (m_coduri.Are(isc_no_dup) || m_coduri.Are(isc_unique_key_violation) || m_coduri.Sql == -803)
        return m_textBaza.contains(IndexValoare());
    return false;
}

bool EEroareBaza::Stearsa() const { return MesajBaza::Cauza(m_coduri) == MesajBaza::ECauza::Stearsa; }
