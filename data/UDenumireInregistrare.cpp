#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "ULegaturaElev.h"
#include "UProfilDiploma.h"

QString DenumireInregistrare(const QString &tabel, int id)
{
    const TClasaProfil *profil = ProfilInregistrat();
    if (!profil)
        return {};
    TCitire citire(DM->Tr);
    return DenumireDinExpresie(profil->CampuriTabel(tabel), id);
}

QString DenumireDinExpresie(const QString &expresie, int id)
{
    TCitire citire(DM->Tr);
    QStringList valori;
    for (const TDM::TParteExpresie &p : TDM::ImparteExpresia(expresie)) {
        if (!p.Cod)
            continue;
        QString f, pg, c;
        TDM::DescompuneCod(p.Text, f, pg, c);
        valori << DM->CitesteValoare(f, pg, c, -1, id);
    }
    return UnesteDenumirea(valori);
}

QString UnesteDenumirea(const QStringList &valori, const QString &separator)
{
    QStringList alese;
    for (const QString &v : valori) {
        const QString t = v.trimmed();
        if (!t.isEmpty() && !alese.contains(t))
            alese << t;
    }
    return alese.join(separator);
}

QHash<int, QString> DenumiriLegaturilor(const QString &tabel)
{
    const TClasaProfil *profil = ProfilInregistrat();
    if (!profil)
        return {};
    TCitire citire(DM->Tr);
    const QString expresie = profil->CampuriTabel(tabel);
    QHash<int, QString> numite, r;
    const QHash<int, int> legaturi = CitesteLegaturile(DM->Q5, tabel);
    // The profile read once for all the records named.
    TCitireInBloc bloc(*DM, TCitireInBloc::UnElev);
    for (auto it = legaturi.begin(); it != legaturi.end(); ++it) {
        auto n = numite.find(it.value());
        if (n == numite.end())
            n = numite.insert(it.value(), DenumireDinExpresie(expresie, it.value()));
        r.insert(it.key(), *n);
    }
    return r;
}

QString NumeElev(int idElev)
{
    const TClasaProfil *profil = ProfilInregistrat();
    if (!profil)
        return {};
    TCitire citire(DM->Tr);
    return DM->ParseExp(profil->ListaCampuriElev(), idElev, -1);
}
