/*
 * Converts the field profile to and from a UTF-8 text list with one field per row, in ten columns
 * separated by "|". Citeste and CitesteDate parse and validate the rows, Date and Scrie produce
 * them, and Egale compares two lines over those columns. Formula and Vizibil have no column:
 * reading sets Vizibil to "DA" and leaves Formula empty, and Egale ignores both.
 */
#include "UProfilText.h"
#include "UEroare.h"
#include "UMotivFisier.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

const QStringList &TProfilText::Tipuri()
{
    // The accepted TipDeDate values. Matching is exact and case-sensitive, including "NOTA sau
    // CALIFICATIV".
    static const QStringList t{QStringLiteral("TEXT"),   QStringLiteral("CNP"),  QStringLiteral("SIRUES"),
                               QStringLiteral("CF"),     QStringLiteral("NOTA"), QStringLiteral("CALIFICATIV"),
                               QStringLiteral("NOTA sau CALIFICATIV")};
    return t;
}

namespace {
const QStringList &MosteniriCunoscute()
{
    // The accepted OnorezSimilar values, also matched exactly.
    static const QStringList m{QStringLiteral("DA"), QStringLiteral("SELECTIV"), QStringLiteral("OPTIONAL"),
                               QStringLiteral("NU")};
    return m;
}
} // namespace

QString TProfilText::Cod(const TLinieProfilDiploma &l)
{
    // The "DOCUMENT.PAGINA.CAMP" key used in messages and in Egale.
    return l.CodFormular + QLatin1Char('.') + l.CodPagina + QLatin1Char('.') + l.CodCamp;
}

std::vector<TLinieProfilDiploma> TProfilText::Citeste(const QString &cale)
{
    QFile f(cale);
    if (!f.open(QIODevice::ReadOnly))
        throw EEroare(QStringLiteral("Nu pot citi lista de campuri \"%1\": %2")
                          .arg(QDir::toNativeSeparators(cale), MotivFisierNecitit(cale)));
    return CitesteDate(f.readAll(), cale);
}

std::vector<TLinieProfilDiploma> TProfilText::CitesteDate(const QByteArray &date, const QString &cale)
{
    std::vector<TLinieProfilDiploma> linii;
    QSet<QString> coduri;
    // Rows are split on "\n" only; trimming then drops a trailing "\r", so files with CRLF line
    // endings read the same.
    const QStringList randuri = QString::fromUtf8(date).split(QLatin1Char('\n'));
    for (int i = 0; i < randuri.size(); ++i) {
        const QString linie = randuri[i].trimmed();
        // Blank rows and rows starting with "#" are skipped, but they still count in the row
        // number i + 1 shown in messages.
        if (linie.isEmpty() || linie.startsWith(QLatin1Char('#')))
            continue;
        const auto gresit = [&](const QString &ce) {
            return EEroare(QStringLiteral("Lista de campuri \"%1\", linia %2: %3")
                               .arg(QDir::toNativeSeparators(cale))
                               .arg(i + 1)
                               .arg(ce));
        };
        const QStringList c = linie.split(QLatin1Char('|'));
        // For example, a row with a trailing "|" has 11 columns and is refused.
        if (c.size() != 10)
            throw gresit(QStringLiteral("are %1 coloane despartite prin \"|\"; trebuie sa aiba 10.").arg(c.size()));
        const auto col = [&](int k) { return c[k].trimmed(); };
        const QStringList cod = col(0).split(QLatin1Char('.'));
        // "DIP.1" (two parts) and "DIP..C" (an empty middle part) are both refused.
        if (cod.size() != 3 || std::any_of(cod.begin(), cod.end(), [](const QString &s) { return s.trimmed().isEmpty(); }))
            throw gresit(QStringLiteral("codul \"%1\" nu are forma DOCUMENT.PAGINA.CAMP.").arg(col(0)));
        // Duplicates are detected on the whole trimmed code text of column 0.
        if (coduri.contains(col(0)))
            throw gresit(QStringLiteral("campul \"%1\" apare a doua oara.").arg(col(0)));
        coduri.insert(col(0));
        TLinieProfilDiploma l;
        l.CodFormular = cod[0];
        l.CodPagina = cod[1];
        l.CodCamp = cod[2];
        l.TipDeDate = col(1);
        l.AsociatCu = col(2);
        l.OnorezSimilar = col(3);
        l.SimilarCu = col(4);
        l.EtichetaEditor = col(5);
        l.Grup = col(6);
        bool ok1 = false, ok2 = false;
        // A failed toInt gives 0, but the ok flags are checked below. The checks run in order
        // (type, inheritance, numbers, label), and only the first failure is reported.
        l.Ordine = col(7).toInt(&ok1);
        l.LatimeSugerata = col(8).toInt(&ok2);
        l.CodLinie = col(9);
        // Every line read from text is visible.
        l.Vizibil = QStringLiteral("DA");
        if (!Tipuri().contains(l.TipDeDate))
            throw gresit(QStringLiteral("tipul \"%1\" nu este unul dintre %2.")
                             .arg(l.TipDeDate, Tipuri().join(QStringLiteral(", "))));
        if (!MosteniriCunoscute().contains(l.OnorezSimilar))
            throw gresit(QStringLiteral("mostenirea \"%1\" nu este una dintre %2.")
                             .arg(l.OnorezSimilar, MosteniriCunoscute().join(QStringLiteral(", "))));
        if (!ok1 || !ok2)
            throw gresit(QStringLiteral("ordinea si latimea sugerata trebuie sa fie numere."));
        if (l.EtichetaEditor.isEmpty())
            throw gresit(QStringLiteral("campul \"%1\" nu are eticheta.").arg(col(0)));
        linii.push_back(std::move(l));
    }
    return linii;
}

bool TProfilText::Egale(const TLinieProfilDiploma &a, const TLinieProfilDiploma &b)
{
    // Vizibil and Formula are not compared, so a line read from text can equal a binary line that
    // differs only in those two.
    return Cod(a) == Cod(b) && a.TipDeDate == b.TipDeDate && a.AsociatCu == b.AsociatCu
           && a.OnorezSimilar == b.OnorezSimilar && a.SimilarCu == b.SimilarCu && a.EtichetaEditor == b.EtichetaEditor
           && a.Grup == b.Grup && a.Ordine == b.Ordine && a.LatimeSugerata == b.LatimeSugerata
           && a.CodLinie == b.CodLinie;
}

QByteArray TProfilText::Date(const std::vector<TLinieProfilDiploma> &linii)
{
    // The header starts with "#", so CitesteDate skips it when the file is read back.
    QString s = QStringLiteral("# code | type | owner table | inheritance | inherits from | editor label | group | order | "
                               "suggested width | line code\n");
    for (const TLinieProfilDiploma &l : linii) {
        // A "|" or a line break inside a text would move every later column.
        for (const QString *t : {&l.CodFormular, &l.CodPagina, &l.CodCamp, &l.TipDeDate, &l.AsociatCu,
                                 &l.OnorezSimilar, &l.SimilarCu, &l.EtichetaEditor, &l.Grup, &l.CodLinie})
            if (t->contains(QLatin1Char('|')) || t->contains(QLatin1Char('\n')) || t->contains(QLatin1Char('\r')))
                throw EEroare(QStringLiteral("Campul \"%1\": textul \"%2\" nu poate contine \"|\" sau un rand nou.")
                                  .arg(Cod(l), *t));
        // The spaces around "|" are trimmed again on reading.
        s += QStringList{Cod(l), l.TipDeDate, l.AsociatCu, l.OnorezSimilar, l.SimilarCu, l.EtichetaEditor, l.Grup,
                         QString::number(l.Ordine), QString::number(l.LatimeSugerata), l.CodLinie}
                 .join(QStringLiteral(" | "))
             + QLatin1Char('\n');
    }
    return s.toUtf8();
}

void TProfilText::Scrie(const QString &cale, const std::vector<TLinieProfilDiploma> &linii)
{
    const QByteArray date = Date(linii);
    QSaveFile f(cale);
    // Date has already run, so text it refuses leaves the file untouched. QSaveFile replaces the
    // file only on commit, so a failed write keeps the old contents. Date does not check the
    // reading rules, so an empty label or an unknown type is written but refused when the file is
    // read back.
    if (!f.open(QIODevice::WriteOnly) || f.write(date) != date.size() || !f.commit())
        throw EEroare(QStringLiteral("Nu pot scrie lista de campuri \"%1\": %2")
                          .arg(QDir::toNativeSeparators(cale), f.errorString()));
}
