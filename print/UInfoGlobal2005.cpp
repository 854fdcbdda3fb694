/*
 * Reads and checks the settings that decide how grades are written on the certificates, turns each
 * stored mode text into its index in Moduri for the printing, and supplies the texts the base
 * class puts into its one-time reports about values it cannot use. The constructor loads first and
 * then checks, so a rejected value is already emptied before any caller reads it.
 */
#include "UInfoGlobal2005.h"
#include "UNoteInLitere.h"

const QStringList TInfoGlobal2005::Moduri{QStringLiteral("NOTA"), QStringLiteral("NOTA(PROCENT)"),
                                          QStringLiteral("NOTA/PROCENT"), QStringLiteral("NOTA/LITERE")};

QString TInfoGlobal2005::CheieGlobal()
{
    return QStringLiteral("Software\\Tavrin SOFT\\Velunda\\") + QStringLiteral("2009") + QStringLiteral("\\Global");
}

TInfoGlobal2005::TInfoGlobal2005(TMod mod) : TKelRegistryClass(CheieGlobal(), mod)
{
    Incarca();
    // An empty value is accepted as it is; any other value not in the list is cleared before
    // Deteriorata runs, so the report's used value is worked out from the emptied property.
    const auto verifica = [this](const char *nume, QString &valoare, const QStringList &permise) {
        if (valoare.isEmpty() || permise.contains(valoare))
            return;
        const QString stocata = valoare;
        valoare.clear();
        Deteriorata(QLatin1String(nume), stocata);
    };
    verifica("NotaDiploma", m_notaDiploma, Moduri);
    verifica("MedieDiploma", m_medieDiploma, Moduri);
    verifica("NotaCotor", m_notaCotor, Moduri);
    verifica("MedieCotor", m_medieCotor, Moduri);
    // Letter case is stored as "0" or "1"; LitereMari is true only for "1", so an empty value
    // means small letters.
    verifica("ScriuCuLitereMari", m_litereMari, {QStringLiteral("0"), QStringLiteral("1")});
}

TInfoGlobal2005::~TInfoGlobal2005() { SalveazaLaSfarsit(); }

int TInfoGlobal2005::Mod(int rol) const
{
    namespace N = NoteInLitere;
    switch (rol) {
    case N::NotaDiploma: return N::ModDinText(m_notaDiploma);
    case N::NotaCotor: return N::ModDinText(m_notaCotor);
    case N::MedieDiploma: return N::ModDinText(m_medieDiploma);
    case N::MedieCotor: return N::ModDinText(m_medieCotor);
    // A role outside the four named ones is treated as N::Nota.
    default: return N::Nota;
    }
}

QString TInfoGlobal2005::ValoareFolosita(const QString &nume) const
{
    if (nume == QLatin1String("ScriuCuLitereMari"))
        return LitereMari() ? QStringLiteral("scrierea cu LITERE MARI") : QStringLiteral("scrierea cu litere mici");
    // Grade and average settings are reported by the name of their mode; an index that ModDinText
    // returns outside Moduri gives an empty name, since QStringList::value yields an empty string
    // out of range.
    if (nume.startsWith(QLatin1String("Nota")) || nume.startsWith(QLatin1String("Medie")))
        return QStringLiteral("modul ") + Moduri.value(
                   NoteInLitere::ModDinText(property(nume.toLatin1().constData()).toString()));
    return TKelRegistryClass::ValoareFolosita(nume);
}

QString TInfoGlobal2005::Unde() const
{
    return QStringLiteral("Alegeti valoarea dorita in \"Configurare nota\" si apasati \"Ok\".");
}

