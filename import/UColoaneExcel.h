#pragma once
#include <QString>
#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

class TFoaieDeCalcul;
struct TCelula;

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
    void Clear();
    // nullptr when no column has these letters.
    const TColoanaExcel *DupaLitere(const QString &litere) const;
    // The column whose header is this text (compared trimmed, without regard to case), or nullptr.
    const TColoanaExcel *DupaAntet(const QString &antet) const;
    int NrRanduri() const { return m_coloane.empty() ? 0 : int(m_coloane.front()->size()); }
    // Keeps only the rows `pastreaza` says, in one pass over each column.
    void PastreazaRandurile(const QList<bool> &pastreaza);
    // The sheet row (from 1) a data row was read from.
    int RandFoaie(int rand) const { return rand < m_randuriFoaie.size() ? m_randuriFoaie.at(rand) : rand + 1; }
    void SeteazaRanduriFoaie(QList<int> randuri) { m_randuriFoaie = std::move(randuri); }
    // Whether the sheet hides the data row (it is read all the same).
    bool RandAscuns(int rand) const { return m_ascunse.contains(RandFoaie(rand)); }
    void SeteazaRanduriAscunse(QSet<int> randuriFoaie) { m_ascunse = std::move(randuriFoaie); }
    // The row's first non-empty texts, joined, to show which row it is.
    QString Rezumat(int rand, int texte = 3) const;

private:
    std::vector<std::unique_ptr<TColoanaExcel>> m_coloane;
    QList<int> m_randuriFoaie;
    QSet<int> m_ascunse; // sheet rows
};

// The wizard reads columns up to "ZZ"; every row that holds anything is read.
inline constexpr int UltimaColoanaCitita = 702;

// "A" -> "B", "Z" -> "AA", "AZ" -> "BA", "ZZ" -> "AAA".
QString ColoanaUrmatoare(const QString &litere);

// The text the import takes from a cell: TextCelula, trimmed, without the apostrophe with which a
// spreadsheet keeps a number as text ("'1980512123457").
QString TextDeImport(const TCelula &celula);

// Reads every row (up to the last one holding anything) and columns A.. of the used range into the
// list (replacing it), each cell through TextDeImport, and notes the rows the sheet hides.
void CitesteColoaneExcel(const TFoaieDeCalcul &foaie, TListaColoaneExcel &coloane);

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
