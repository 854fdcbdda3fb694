/*
 * Matches each sheet header, ignoring case and spacing, against this program's own export columns
 * (ColoaneLista) to build the column mapping. The mapping holds the student fields with their
 * documents and CNP column, plus the linked tables with their fields and text column. Any unknown
 * or repeated header, a headerless column holding values, or a missing CNP gives an empty result.
 */
#include "URecunoastereExport.h"

#include "UExportLista.h"

#include <QSet>

namespace {
// Inner spaces collapse and letters lowercase, so "Nume  Elev" and "nume elev" match.
QString Cheie(const QString &antet) { return antet.simplified().toLower(); }
} // namespace


TExportRecunoscut RecunoasteExport(const TListaColoaneExcel &coloane)
{
    const QList<TColoanaLista> proprii = ColoaneLista();
    QHash<QString, int> dupaAntet;
    for (int i = 0; i < proprii.size(); ++i)
        dupaAntet.insert(Cheie(proprii[i].Antet), i);
    TExportRecunoscut r;
    QSet<int> vazute;
    QHash<QString, int> tabele;
    for (int k = 0; k < coloane.Count(); ++k) {
        const TColoanaExcel &c = coloane.Item(k);
        if (c.Antet.trimmed().isEmpty()) {
            // A column without header is only passed over when it is empty too (past the last one).
            if (std::any_of(c.begin(), c.end(), [](const QString &t) { return !t.isEmpty(); }))
                return {};
            continue;
        }
        const auto it = dupaAntet.constFind(Cheie(c.Antet));
        // An index already in vazute means a repeated header, which refuses the sheet.
        if (it == dupaAntet.cend() || vazute.contains(*it))
            return {};
        vazute.insert(*it);
        const TColoanaLista &p = proprii[*it];
        if (p.Tabel == QLatin1String("ELEVI")) {
            r.Campuri.insert(p.Cod, c.Litere);
            // Only the first CNP-typed column becomes LitereCnp; later ones stay plain fields.
            if (p.TipDeDate == QLatin1String("CNP") && r.LitereCnp.isEmpty())
                r.LitereCnp = c.Litere;
            // The document is the code's part before the first dot, "A.b" giving "A".
            const QString formular = p.Cod.section(QLatin1Char('.'), 0, 0);
            if (!r.Formulare.contains(formular))
                r.Formulare << formular;
            continue;
        }
        if (!tabele.contains(p.Tabel)) {
            // tabele keeps each table's place in r.Tabele, so its columns gather in one entry,
            // ordered by first appearance.
            tabele.insert(p.Tabel, int(r.Tabele.size()));
            r.Tabele << TExportRecunoscut::TTabel{p.Tabel, {}, {}};
        }
        TExportRecunoscut::TTabel &t = r.Tabele[tabele.value(p.Tabel)];
        // An empty code marks the column of the record's text.
        if (p.Cod.isEmpty())
            t.LitereDenumire = c.Litere;
        else
            t.Campuri << std::pair{p.Cod, c.Litere};
    }
    if (r.LitereCnp.isEmpty())
        return {};
    r.Gasit = true;
    return r;
}
