#pragma once
#include "UAdresaA1.h"
#include "UCelulaFoaie.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

// The rectangle of the sheet that holds anything; empty when the sheet holds nothing.
struct TZonaFolosita
{
    TAdresaCelula De;
    TAdresaCelula Pana;
    bool Goala() const { return De.Rand == 0; }
    bool Contine(int rand, int coloana) const
    {
        return !Goala() && rand >= De.Rand && rand <= Pana.Rand && coloana >= De.Coloana
               && coloana <= Pana.Coloana;
    }
    bool operator==(const TZonaFolosita &) const = default;
};

// One worksheet read into memory. The used range covers the whole sheet; every row is kept, and
// the columns the import can ask for (up to "ZZ"). Only cells that hold something take memory, and
// their count is bounded, so a crafted file (a row repeated millions of times) cannot fill it.
class TFoaieDeCalcul
{
public:
    static constexpr int LimitaColoane = 702; // "ZZ"
    static constexpr qsizetype LimitaCelule = 5'000'000;

    explicit TFoaieDeCalcul(QString nume = {}) : m_nume(std::move(nume)) {}

    const QString &Nume() const { return m_nume; }
    const TZonaFolosita &ZonaFolosita() const { return m_zona; }

    bool InZonaFolosita(int rand, int coloana) const { return m_zona.Contine(rand, coloana); }
    bool InZonaFolosita(QStringView adresaCelula) const;

    // The last row and column that hold a kept cell (0 when none): blank formatted cells may widen
    // the used range far below the data.
    int UltimulRandCuDate() const { return m_ultimulRand; }
    int UltimaColoanaCuDate() const { return m_ultimaColoana; }
    qsizetype NrCelule() const { return m_celule.size(); }

    // Rows the sheet hides (filtered or hidden by hand): they are read like the others.
    bool RandAscuns(int rand) const { return m_ascunse.contains(rand); }
    void AscundeRandul(int rand) { m_ascunse.insert(rand); }

    TCelula Celula(int rand, int coloana) const;
    // One column block, rows in order; EEroare past the kept columns.
    QList<TCelula> CitesteColoana(int coloana, int primulRand, int ultimulRand) const;
    // The same by address, such as "C1:C57".
    QList<TCelula> CitesteBloc(QStringView adresa) const;

    // Filling, by the readers: a cell extends the used range even where it is not kept.
    void Pune(int rand, int coloana, const TCelula &celula);
    void ExtindeZona(int rand, int coloana);
    // EEroare when `celule` more cells would pass LimitaCelule: a reader checks a repeated block
    // before it puts its cells one by one.
    void VerificaLoc(qint64 celule) const;
    void ExtindeZona(const TBlocCelule &bloc);

private:
    static quint64 Cheie(int rand, int coloana) { return (quint64(rand) << 32) | quint32(coloana); }

    QString m_nume;
    TZonaFolosita m_zona;
    QHash<quint64, TCelula> m_celule;
    QSet<int> m_ascunse;
    int m_ultimulRand = 0, m_ultimaColoana = 0;
};

// An opened workbook: its sheet names in order and each sheet on demand.
class TRegistru
{
public:
    virtual ~TRegistru() = default;

    const QStringList &NumeFoi() const { return m_numeFoi; }
    // Read on first use; the last sheet read stays in memory.
    std::shared_ptr<const TFoaieDeCalcul> Foaie(int index);

protected:
    virtual TFoaieDeCalcul CitesteFoaie(int index) = 0;
    QStringList m_numeFoi;

private:
    int m_indexCitit = -1;
    std::shared_ptr<const TFoaieDeCalcul> m_citita;
};
