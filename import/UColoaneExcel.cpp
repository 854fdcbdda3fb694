#include "UColoaneExcel.h"

#include "UAdresaA1.h"
#include "UFoaieDeCalcul.h"

#include <QRegularExpression>

#include <algorithm>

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

void TListaColoaneExcel::StergeRandul(int rand)
{
    for (const auto &c : m_coloane)
        c->removeAt(rand);
    if (rand < m_randuriFoaie.size())
        m_randuriFoaie.removeAt(rand);
}

QString TListaColoaneExcel::Rezumat(int rand, int texte) const
{
    QStringList parti;
    for (const auto &c : m_coloane) {
        const QString t = c->value(rand);
        if (!t.isEmpty() && parti.size() < texte)
            parti << (t.size() > 40 ? t.left(40) + QStringLiteral("...") : t);
    }
    return parti.join(QStringLiteral(" | "));
}

QString ColoanaUrmatoare(const QString &litere)
{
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

bool CitesteColoaneExcel(const TFoaieDeCalcul &foaie, TListaColoaneExcel &coloane)
{
    coloane.Clear();
    const TZonaFolosita &zona = foaie.ZonaFolosita();
    if (zona.Goala())
        return false;
    // Cells before the used range read as empty, so a sheet whose first row or column is
    // blank still gives its data.
    const int ultimaColoana = std::min(zona.Pana.Coloana, UltimaColoanaCitita);
    const int ultimulRand = std::min(zona.Pana.Rand, UltimulRandCitit);
    for (QString litere = QStringLiteral("A"); litere.size() <= 2 && ColoanaDinLitere(litere) <= ultimaColoana;
         litere = ColoanaUrmatoare(litere)) {
        TColoanaExcel &coloana = coloane.Adauga(litere);
        const QList<TCelula> celule = foaie.CitesteBloc(litere + QStringLiteral("1:") + litere
                                                        + QString::number(ultimulRand));
        for (const TCelula &c : celule)
            coloana.append(TextCelula(c).trimmed());
    }
    QList<int> randuri;
    for (int r = 1; r <= coloane.NrRanduri(); ++r)
        randuri << r;
    coloane.SeteazaRanduriFoaie(randuri);
    return zona.Pana.Rand > UltimulRandCitit;
}

bool ArataCaUnCnp(const QString &text)
{
    return text.size() == 13
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool ParcaUnCnp(const QString &text)
{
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
    static const QRegularExpression numar(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    return numar.match(text).hasMatch();
}
} // namespace

void PastreazaRandurileDeDate(TListaColoaneExcel &coloane)
{
    const int n = coloane.NrRanduri();
    const auto oricare = [&](int rand, auto conditie) {
        for (int c = 0; c < coloane.Count(); ++c)
            if (conditie(coloane.Item(c).at(rand)))
                return true;
        return false;
    };
    const auto gol = [&](int rand) { return !oricare(rand, [](const QString &t) { return !t.isEmpty(); }); };
    int primul = 0;
    while (primul < n && !oricare(primul, ParcaUnCnp))
        ++primul;
    int antet = -1;
    if (primul < n) {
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
    for (int r = n - 1; r >= 0; --r)
        if (r <= antet || gol(r))
            coloane.StergeRandul(r);
}
