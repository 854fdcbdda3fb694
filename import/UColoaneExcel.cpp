/*
 * Turns a read sheet into lists of import text, one per sheet column, and trims them to the data
 * rows. CitesteColoaneExcel fills a TListaColoaneExcel with each column's cell texts by row, along
 * with each row's sheet row number and the hidden rows. PastreazaRandurileDeDate then finds the
 * header by looking for CNP-like values and drops the header, everything above it and every empty
 * row through PastreazaRandurile, which filters all columns and the row numbers with one mask.
 * Columns can then be looked up by letters or header.
 */
#include "UColoaneExcel.h"

#include "UAdresaA1.h"
#include "UCelulaFoaie.h"
#include "UFoaieDeCalcul.h"

#include <QRegularExpression>

#include <algorithm>

// Columns are heap-owned, so the returned reference stays valid while more columns are added,
// until Clear.
TColoanaExcel &TListaColoaneExcel::Adauga(const QString &litere)
{
    m_coloane.push_back(std::make_unique<TColoanaExcel>(litere));
    return *m_coloane.back();
}

const TColoanaExcel *TListaColoaneExcel::DupaLitere(const QString &litere) const
{
    for (const auto &c : m_coloane)
        if (c->Litere == litere)
            return c.get();
    return nullptr;
}

void TListaColoaneExcel::Clear()
{
    m_coloane.clear();
    m_randuriFoaie.clear();
    m_ascunse.clear();
}

const TColoanaExcel *TListaColoaneExcel::DupaAntet(const QString &antet) const
{
    // Matches ignore case and runs of whitespace; the first match wins, and an empty header
    // matches nothing.
    const QString cautat = antet.simplified();
    if (cautat.isEmpty())
        return nullptr;
    for (const auto &c : m_coloane)
        if (c->Antet.simplified().compare(cautat, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

void TListaColoaneExcel::PastreazaRandurile(const QList<bool> &pastreaza)
{
    const auto filtreaza = [&](auto &lista) {
        qsizetype scris = 0;
        for (qsizetype i = 0; i < lista.size(); ++i)
            if (pastreaza.value(i, true)) {
                if (scris != i)
                    lista[scris] = std::move(lista[i]);
                ++scris;
            }
        lista.resize(scris);
        lista.squeeze();
    };
    // The sheet row numbers are filled in for every row first, so they line up with the columns
    // before the same mask filters both.
    if (m_randuriFoaie.size() < NrRanduri()) {
        QList<int> randuri;
        randuri.reserve(NrRanduri());
        for (int r = 0; r < NrRanduri(); ++r)
            randuri << RandFoaie(r);
        m_randuriFoaie = std::move(randuri);
    }
    for (const auto &c : m_coloane)
        filtreaza(*c);
    filtreaza(m_randuriFoaie);
}

QString TListaColoaneExcel::Rezumat(int rand, int texte) const
{
    QStringList parti;
    for (const auto &c : m_coloane) {
        const QString t = c->value(rand);
        // At most texte values are taken, in column order, each cut to 40 characters plus "...",
        // then joined with " | ".
        if (!t.isEmpty() && parti.size() < texte)
            parti << (t.size() > 40 ? t.left(40) + QStringLiteral("...") : t);
    }
    return parti.join(QStringLiteral(" | "));
}

QString ColoanaUrmatoare(const QString &litere)
{
    // Works on one- or two-letter names: Z gives AA, AZ gives BA, AB gives AC, ZZ gives AAA.
    if (litere == QLatin1String("Z"))
        return QStringLiteral("AA");
    if (litere == QLatin1String("ZZ"))
        return QStringLiteral("AAA");
    if (litere.size() == 1)
        return QString(QChar(litere[0].unicode() + 1));
    if (litere[1] == QLatin1Char('Z'))
        return QString(QChar(litere[0].unicode() + 1)) + QLatin1Char('A');
    return QString(litere[0]) + QChar(litere[1].unicode() + 1);
}

QString TextDeImport(const TCelula &celula)
{
    QString t = TextCelula(celula).trimmed();
    // A leading apostrophe on text, as in "'0123", is dropped and the rest trimmed again, giving
    // "0123".
    if (celula.Tip == TCelula::tcText && t.startsWith(QLatin1Char('\'')))
        t = t.mid(1).trimmed();
    return t;
}

void CitesteColoaneExcel(const TFoaieDeCalcul &foaie, TListaColoaneExcel &coloane)
{
    coloane.Clear();
    const TZonaFolosita &zona = foaie.ZonaFolosita();
    if (zona.Goala())
        return;
    // Cells before the used range read as empty, so a sheet whose first row or column is
    // blank still gives its data. Rows and columns past the last cell that holds anything are
    // blank (formatting only) and are not read.
    const int ultimaColoana = std::min({zona.Pana.Coloana, foaie.UltimaColoanaCuDate(), UltimaColoanaCitita});
    const int ultimulRand = std::min(zona.Pana.Rand, foaie.UltimulRandCuDate());
    if (ultimaColoana < 1 || ultimulRand < 1)
        return; // nothing but blank cells
    for (int col = 1; col <= ultimaColoana; ++col) {
        TColoanaExcel &coloana = coloane.Adauga(LitereColoana(col));
        // Every column holds one text per sheet row, row r at position r - 1, so all columns have
        // the same length.
        coloana.reserve(ultimulRand);
        for (int r = 1; r <= ultimulRand; ++r)
            coloana.append(TextDeImport(foaie.Celula(r, col)));
    }
    QList<int> randuri;
    randuri.reserve(ultimulRand);
    QSet<int> ascunse;
    for (int r = 1; r <= ultimulRand; ++r) {
        randuri << r;
        if (foaie.RandAscuns(r))
            ascunse.insert(r);
    }
    coloane.SeteazaRanduriFoaie(randuri);
    coloane.SeteazaRanduriAscunse(ascunse);
}

bool ArataCaUnCnp(const QString &text)
{
    // Exactly 13 ASCII digits and nothing else.
    return text.size() == 13
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool ParcaUnCnp(const QString &text)
{
    // Digits with spaces, dashes or dots among them, at least ten digits: "123-456 78.90" passes,
    // empty text does not.
    int cifre = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            ++cifre;
        else if (c != u' ' && c != u'-' && c != u'.')
            return false;
    }
    return cifre >= 10;
}

namespace {
bool EsteNumar(const QString &text)
{
    // A whole-cell integer or decimal with a point or comma: "-3,5" matches, "1e3" and "12 kg" do
    // not.
    static const QRegularExpression numar(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    return numar.match(text).hasMatch();
}
} // namespace

void PastreazaRandurileDeDate(TListaColoaneExcel &coloane)
{
    const int n = coloane.NrRanduri();
    // Relies on every column holding n texts, which CitesteColoaneExcel ensures.
    const auto oricare = [&](int rand, auto conditie) {
        for (int c = 0; c < coloane.Count(); ++c)
            if (conditie(coloane.Item(c).at(rand)))
                return true;
        return false;
    };
    const auto gol = [&](int rand) { return !oricare(rand, [](const QString &t) { return !t.isEmpty(); }); };
    int primul = 0;
    // primul is the first row with a CNP-like cell, or n when no row has one.
    while (primul < n && !oricare(primul, ParcaUnCnp))
        ++primul;
    int antet = -1;
    if (primul < n) {
        // The header is the nearest non-empty row above the first CNP row with no number in it:
        // with a title in row 0, headers in row 1 and data from row 2, it is row 1.
        for (int r = primul - 1; r >= 0 && antet < 0; --r)
            if (!gol(r) && !oricare(r, EsteNumar))
                antet = r;
    } else {
        // No CNP anywhere: every row is shown, under a header if the first row looks like one.
        int r = 0;
        while (r < n && gol(r))
            ++r;
        if (r < n && !oricare(r, EsteNumar))
            antet = r;
    }
    for (int c = 0; c < coloane.Count(); ++c)
        coloane.Item(c).Antet = antet >= 0 ? coloane.Item(c).at(antet) : QString();
    QList<bool> pastreaza(n, true);
    for (int r = 0; r < n; ++r)
        pastreaza[r] = r > antet && !gol(r);
    coloane.PastreazaRandurile(pastreaza);
}
