#include "UMapareMemorata.h"

#include "UKelQuickRegStuff.h"

#include <QSettings>

#include <memory>

QString TMapareMemorata::Cheie() { return QStringLiteral("Software\\Tavrin SOFT\\Velunda\\2009\\ImportExcel"); }

QString TMapareMemorata::Loc() { return LocCheie(Cheie()); }

TMapareMemorata TMapareMemorata::Citeste()
{
    TMapareMemorata m;
    const std::unique_ptr<QSettings> s = DeschideCheie(Cheie());
    if (s->status() != QSettings::NoError || !s->contains(QStringLiteral("ColoanaCnp")))
        return m;
    m.Gol = false;
    m.ColoanaCnp = s->value(QStringLiteral("ColoanaCnp")).toString();
    m.Formulare = s->value(QStringLiteral("Formulare")).toStringList();
    s->beginGroup(QStringLiteral("Campuri"));
    for (const QString &cod : s->childGroups()) {
        s->beginGroup(cod);
        TCamp c;
        c.Sursa.CodComplet = cod;
        c.Sursa.Fel = std::clamp(s->value(QStringLiteral("Fel")).toInt(), int(TSursaCamp::Coloana),
                                 int(TSursaCamp::ADouaParte));
        c.Sursa.Litere = s->value(QStringLiteral("Litere")).toString();
        c.Sursa.TextConstant = s->value(QStringLiteral("Constanta")).toString();
        c.Sursa.Fete = s->value(QStringLiteral("Fete")).toString();
        c.Sursa.Baieti = s->value(QStringLiteral("Baieti")).toString();
        c.Sursa.NuImport = s->value(QStringLiteral("NuImport")).toBool();
        c.Restul = s->value(QStringLiteral("Restul")).toBool();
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
        l.IdInregistrare = s->value(QStringLiteral("Id"), -1).toInt();
        l.Litere = s->value(QStringLiteral("Litere")).toString();
        m.Legaturi.insert(tabel, l);
        s->endGroup();
    }
    s->endGroup();
    return m;
}

bool TMapareMemorata::Scrie() const
{
    const std::unique_ptr<QSettings> s = DeschideCheie(Cheie());
    s->clear();
    s->setValue(QStringLiteral("ColoanaCnp"), ColoanaCnp);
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
        s->endGroup();
    }
    s->endGroup();
    s->beginGroup(QStringLiteral("Legaturi"));
    for (auto it = Legaturi.cbegin(); it != Legaturi.cend(); ++it) {
        s->beginGroup(it.key());
        s->setValue(QStringLiteral("Fel"), it->Fel);
        s->setValue(QStringLiteral("Id"), it->IdInregistrare);
        s->setValue(QStringLiteral("Litere"), it->Litere);
        s->endGroup();
    }
    s->endGroup();
    s->sync();
    return s->status() == QSettings::NoError;
}
