#pragma once
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TFoaieDeCalcul;

// One sheet column: its letters and one text per data row.
class TColoanaExcel : public QStringList
{
public:
    explicit TColoanaExcel(QString litere = {}) : Litere(std::move(litere)) {}
    QString Litere;
    // The column's text in the header row (PastreazaRandurileDeDate), empty when none.
    QString Antet;
    // "C" or "C - CNP": how the column is named to the user.
    QString Denumire() const { return Antet.isEmpty() ? Litere : Litere + QStringLiteral(" - ") + Antet; }
};

// The columns of the read sheet, from "A"; all hold the same number of texts.
class TListaColoaneExcel
{
public:
    int Count() const { return int(m_coloane.size()); }
    TColoanaExcel &Item(int i) const { return *m_coloane.at(size_t(i)); }
    TColoanaExcel &Adauga(const QString &litere);
    void Clear() { m_coloane.clear(); }
    // nullptr when no column has these letters.
    const TColoanaExcel *DupaLitere(const QString &litere) const;
    int NrRanduri() const { return m_coloane.empty() ? 0 : int(m_coloane.front()->size()); }
    void StergeRandul(int rand);
    // The sheet row (from 1) a data row was read from.
    int RandFoaie(int rand) const { return rand < m_randuriFoaie.size() ? m_randuriFoaie.at(rand) : rand + 1; }
    void SeteazaRanduriFoaie(QList<int> randuri) { m_randuriFoaie = std::move(randuri); }
    // The row's first non-empty texts, joined, to show which row it is.
    QString Rezumat(int rand, int texte = 3) const;

private:
    std::vector<std::unique_ptr<TColoanaExcel>> m_coloane;
    QList<int> m_randuriFoaie;
};

// The wizard reads at most this many rows and columns ("ZZ").
inline constexpr int UltimulRandCitit = 999;
inline constexpr int UltimaColoanaCitita = 702;

// "A" -> "B", "Z" -> "AA", "AZ" -> "BA", "ZZ" -> "AAA".
QString ColoanaUrmatoare(const QString &litere);

// Reads rows 1.. and columns A.. of the used range into the list (replacing it), each cell
// through TextCelula, trimmed. True when the sheet has rows beyond the 999th, which are left out.
bool CitesteColoaneExcel(const TFoaieDeCalcul &foaie, TListaColoaneExcel &coloane);

// A text of exactly 13 digits.
bool ArataCaUnCnp(const QString &text);
// A text typed as a CNP, though perhaps mistyped: ten digits or more once blanks, dashes and dots
// are left out, and nothing else.
bool ParcaUnCnp(const QString &text);
// Keeps the data rows and names the columns by their headers. The first data row is the first one
// holding a CNP, well typed or not; the header is the nearest non-empty row above it that holds no
// number (a row above the first CNP that holds numbers is a student whose CNP is missing). The
// non-empty rows below the header are the data rows, each with its sheet row number; the header
// row, the rows above it (titles) and blank rows go.
void PastreazaRandurileDeDate(TListaColoaneExcel &coloane);
