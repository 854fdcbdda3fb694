/*
 * Keeps one sheet as a hash of non-empty cells keyed by row and column, together with the used
 * range and the last row and column holding data. Readers fill it through Pune and ExtindeZona,
 * and the import reads it back by column blocks. TRegistru caches the last sheet read, so asking
 * again for the same index returns the same shared object without reading it again.
 */
#include "UFoaieDeCalcul.h"

#include "UEroare.h"

bool TFoaieDeCalcul::InZonaFolosita(QStringView adresaCelula) const
{
    const TAdresaCelula a = CitesteAdresaCelula(adresaCelula);
    return InZonaFolosita(a.Rand, a.Coloana);
}

TCelula TFoaieDeCalcul::Celula(int rand, int coloana) const
{
    // QHash::value gives a default-constructed TCelula for a position never stored, or stored
    // empty.
    return m_celule.value(Cheie(rand, coloana));
}

QList<TCelula> TFoaieDeCalcul::CitesteColoana(int coloana, int primulRand, int ultimulRand) const
{
    // Rows and columns count from 1; a reversed block or one outside the kept bounds is refused
    // before any memory is reserved.
    if (coloana < 1 || coloana > LimitaColoane || primulRand < 1 || ultimulRand > LimitaAdresa
        || primulRand > ultimulRand)
        throw EEroare(QStringLiteral("Se pot citi numai coloanele A pana la ZZ si liniile 1 pana la %1")
                          .arg(LimitaAdresa));
    QList<TCelula> celule;
    celule.reserve(ultimulRand - primulRand + 1);
    for (int r = primulRand; r <= ultimulRand; ++r)
        celule.append(Celula(r, coloana));
    return celule;
}

QList<TCelula> TFoaieDeCalcul::CitesteBloc(QStringView adresa) const
{
    const TBlocCelule b = CitesteBlocCelule(adresa);
    if (b.De.Coloana != b.Pana.Coloana)
        throw EEroare(QStringLiteral("Blocul \"%1\" trebuie sa cuprinda o singura coloana").arg(adresa));
    return CitesteColoana(b.De.Coloana, b.De.Rand, b.Pana.Rand);
}

void TFoaieDeCalcul::Pune(int rand, int coloana, const TCelula &celula)
{
    // The range grows first, so a blank cell, or one past the kept columns, still widens the used
    // range without being stored.
    ExtindeZona(rand, coloana);
    if (rand < 1 || rand > LimitaAdresa || coloana < 1 || coloana > LimitaColoane)
        return;
    // Storing an empty cell removes any earlier value, so the hash holds only cells with content.
    if (celula.Tip == TCelula::tcGol) {
        m_celule.remove(Cheie(rand, coloana));
        return;
    }
    if (!m_celule.contains(Cheie(rand, coloana)))
        VerificaLoc(1);
    m_celule.insert(Cheie(rand, coloana), celula);
    m_ultimulRand = std::max(m_ultimulRand, rand);
    m_ultimaColoana = std::max(m_ultimaColoana, coloana);
}

void TFoaieDeCalcul::VerificaLoc(qint64 celule) const
{
    // Written as a subtraction so the check cannot overflow. With 4,999,999 cells kept, 1 more
    // passes and 2 are refused.
    if (celule > LimitaCelule - m_celule.size())
        throw EEroare(QStringLiteral("Foaia de calcul \"%1\" are mai mult de %2 de celule completate; impartiti-o in "
                                     "mai multe foi si importati-le pe rand.")
                          .arg(m_nume)
                          .arg(LimitaCelule));
}

void TFoaieDeCalcul::ExtindeZona(int rand, int coloana)
{
    if (rand < 1 || coloana < 1)
        return;
    if (m_zona.Goala()) {
        m_zona.De = m_zona.Pana = {rand, coloana};
        return;
    }
    m_zona.De = {std::min(m_zona.De.Rand, rand), std::min(m_zona.De.Coloana, coloana)};
    m_zona.Pana = {std::max(m_zona.Pana.Rand, rand), std::max(m_zona.Pana.Coloana, coloana)};
}

void TFoaieDeCalcul::ExtindeZona(const TBlocCelule &bloc)
{
    ExtindeZona(bloc.De.Rand, bloc.De.Coloana);
    ExtindeZona(bloc.Pana.Rand, bloc.Pana.Coloana);
}

std::shared_ptr<const TFoaieDeCalcul> TRegistru::Foaie(int index)
{
    if (index < 0 || index >= m_numeFoi.size())
        throw EEroare(QStringLiteral("Foaia de calcul numarul %1 nu exista in fisier").arg(index + 1));
    if (index != m_indexCitit) {
        m_citita.reset(); // free the previous sheet before reading the next
        // Nothing is marked as read until CitesteFoaie returns, so if it throws, the next call
        // reads again instead of returning a stale sheet.
        m_indexCitit = -1;
        m_citita = std::make_shared<const TFoaieDeCalcul>(CitesteFoaie(index));
        m_indexCitit = index;
    }
    return m_citita;
}
