#include "UDenumireInregistrare.h"
#include "UDm.h"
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

QString UnesteDenumirea(const QStringList &valori)
{
    QStringList alese;
    for (const QString &v : valori) {
        const QString t = v.trimmed();
        if (!t.isEmpty() && !alese.contains(t))
            alese << t;
    }
    return alese.join(QStringLiteral("; "));
}

QString NumeElev(int idElev)
{
    const TClasaProfil *profil = ProfilInregistrat();
    if (!profil)
        return {};
    TCitire citire(DM->Tr);
    return DM->ParseExp(profil->ListaCampuriElev(), idElev, -1);
}
