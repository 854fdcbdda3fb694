/*
 * Keeps the wizard's last choices in the application settings, and explains why a remembered
 * column is not proposed again. Scrie writes the CNP column and the documents, then one group per
 * field under "Campuri" and one per linked table under "Legaturi". Citeste reads that same layout
 * back, so a key renamed in one must be renamed in the other. MotivAntet compares a remembered
 * header with the header the current sheet has in that column.
 */
#include "UMapareMemorata.h"

#include "UKelQuickRegStuff.h"

#include <QSettings>

#include <memory>

QString TMapareMemorata::Cheie() { return QStringLiteral("Software\\Tavrin SOFT\\Velunda\\2009\\ImportExcel"); }

// LocCheie reports where this same settings path is kept.
QString TMapareMemorata::Loc() { return LocCheie(Cheie()); }

TMapareMemorata TMapareMemorata::Citeste()
{
    TMapareMemorata m;
    const std::unique_ptr<QSettings> s = DeschideCheie(Cheie());
    // A store without ColoanaCnp counts as nothing remembered: the default TMapareMemorata comes
    // back and Gol is not cleared.
    if (s->status() != QSettings::NoError || !s->contains(QStringLiteral("ColoanaCnp")))
        return m;
    m.Gol = false;
    m.ColoanaCnp = s->value(QStringLiteral("ColoanaCnp")).toString();
    // An absent header stays null, and MotivAntet takes null as nothing to check. A header stored
    // empty stays empty and is still checked.
    if (s->contains(QStringLiteral("AntetCnp")))
        m.AntetCnp = s->value(QStringLiteral("AntetCnp")).toString();
    m.Formulare = s->value(QStringLiteral("Formulare")).toStringList();
    s->beginGroup(QStringLiteral("Campuri"));
    for (const QString &cod : s->childGroups()) {
        s->beginGroup(cod);
        TCamp c;
        c.Sursa.CodComplet = cod;
        // Fel is clamped into the known kinds, so a stored 9 reads as ADouaParte and a negative
        // value reads as Coloana.
        c.Sursa.Fel = std::clamp(s->value(QStringLiteral("Fel")).toInt(), int(TSursaCamp::Coloana),
                                 int(TSursaCamp::ADouaParte));
        c.Sursa.Litere = s->value(QStringLiteral("Litere")).toString();
        c.Sursa.TextConstant = s->value(QStringLiteral("Constanta")).toString();
        c.Sursa.Fete = s->value(QStringLiteral("Fete")).toString();
        c.Sursa.Baieti = s->value(QStringLiteral("Baieti")).toString();
        c.Sursa.NuImport = s->value(QStringLiteral("NuImport")).toBool();
        c.Restul = s->value(QStringLiteral("Restul")).toBool();
        if (s->contains(QStringLiteral("Antet")))
            c.Antet = s->value(QStringLiteral("Antet")).toString();
        m.Campuri.insert(cod, c);
        s->endGroup();
    }
    s->endGroup();
    s->beginGroup(QStringLiteral("Legaturi"));
    for (const QString &tabel : s->childGroups()) {
        s->beginGroup(tabel);
        TSursaLegatura l;
        l.Tabel = tabel;
        l.Fel = std::clamp(s->value(QStringLiteral("Fel")).toInt(), int(TSursaLegatura::FaraSelectie),
                           int(TSursaLegatura::Coloana));
        // A table with no stored id reads as -1, meaning no record.
        l.IdInregistrare = s->value(QStringLiteral("Id"), -1).toInt();
        l.Litere = s->value(QStringLiteral("Litere")).toString();
        if (s->contains(QStringLiteral("Antet")))
            m.AnteteLegaturi.insert(tabel, s->value(QStringLiteral("Antet")).toString());
        m.Legaturi.insert(tabel, l);
        s->endGroup();
    }
    s->endGroup();
    return m;
}

bool TMapareMemorata::Scrie() const
{
    const std::unique_ptr<QSettings> s = DeschideCheie(Cheie());
    // Everything is cleared first, so fields and tables missing from this mapping do not survive
    // from an earlier one.
    s->clear();
    s->setValue(QStringLiteral("ColoanaCnp"), ColoanaCnp);
    // A null header is not written, so Citeste gives it back as null rather than empty.
    if (!AntetCnp.isNull())
        s->setValue(QStringLiteral("AntetCnp"), AntetCnp);
    s->setValue(QStringLiteral("Formulare"), Formulare);
    s->beginGroup(QStringLiteral("Campuri"));
    for (auto it = Campuri.cbegin(); it != Campuri.cend(); ++it) {
        s->beginGroup(it.key());
        const TSursaCamp &c = it->Sursa;
        s->setValue(QStringLiteral("Fel"), c.Fel);
        s->setValue(QStringLiteral("Litere"), c.Litere);
        s->setValue(QStringLiteral("Constanta"), c.TextConstant);
        s->setValue(QStringLiteral("Fete"), c.Fete);
        s->setValue(QStringLiteral("Baieti"), c.Baieti);
        s->setValue(QStringLiteral("NuImport"), c.NuImport);
        s->setValue(QStringLiteral("Restul"), it->Restul);
        if (!it->Antet.isNull())
            s->setValue(QStringLiteral("Antet"), it->Antet);
        s->endGroup();
    }
    s->endGroup();
    s->beginGroup(QStringLiteral("Legaturi"));
    for (auto it = Legaturi.cbegin(); it != Legaturi.cend(); ++it) {
        s->beginGroup(it.key());
        s->setValue(QStringLiteral("Fel"), it->Fel);
        s->setValue(QStringLiteral("Id"), it->IdInregistrare);
        s->setValue(QStringLiteral("Litere"), it->Litere);
        if (AnteteLegaturi.contains(it.key()))
            s->setValue(QStringLiteral("Antet"), AnteteLegaturi.value(it.key()));
        s->endGroup();
    }
    s->endGroup();
    // sync flushes the writes, so the status shows whether they reached storage. A false result
    // means the mapping may not be kept.
    s->sync();
    return s->status() == QSettings::NoError;
}

QString TMapareMemorata::MotivAntet(const QString &litere, const QString &antetMemorat, const TListaColoaneExcel &coloane,
                                    const QString &ce)
{
    // Nothing needs explaining when no column is chosen, no header is remembered, or the sheet has
    // no columns.
    if (litere.isEmpty() || antetMemorat.isNull() || coloane.Count() == 0)
        return {};
    const TColoanaExcel *c = coloane.DupaLitere(litere);
    const QString acum = c ? c->Antet : QString();
    // Case and repeated blanks are ignored. A remembered "Nume  elev" and a current "NUME ELEV"
    // count as equal, so no reason is given.
    if (acum.simplified().compare(antetMemorat.simplified(), Qt::CaseInsensitive) == 0)
        return {};
    QString motiv = QStringLiteral("La importul trecut %1 din coloana %2, cu capul de tabel \"%3\"; ")
                        .arg(ce, litere, antetMemorat);
    motiv += acum.isEmpty() ? QStringLiteral("in acest fisier coloana %1 nu are cap de tabel").arg(litere)
                            : QStringLiteral("in acest fisier coloana %1 are capul \"%2\"").arg(litere, acum);
    motiv += QStringLiteral(", asa ca nu am ales-o.");
    // When DupaAntet finds the remembered header in another column, the message names that column
    // too.
    if (const TColoanaExcel *alta = coloane.DupaAntet(antetMemorat))
        motiv += QStringLiteral(" Capul \"%1\" este acum in coloana %2.").arg(antetMemorat, alta->Litere);
    motiv += QStringLiteral(" Va rugam alegeti coloana.");
    return motiv;
}
