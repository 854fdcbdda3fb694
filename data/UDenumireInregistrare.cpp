/*
 * Builds the texts that name records and students from the profile's naming expressions.
 * TDM::ImparteExpresia splits an expression into literal text and {form.page.field} codes, and
 * each code is read through DM->CitesteValoare, with idElev -1 for a record or idInregistrare -1
 * for a student. Record names keep only the values, joined by UnesteDenumirea, while student names
 * keep the expression's text between parts, as NumeDinExpresie builds them. Each entry point holds
 * a TCitire on DM->Tr while it reads.
 */
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "ULegaturaElev.h"
#include "UProfilDiploma.h"
#include "URutineComune.h"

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
        // With idElev -1, CitesteValoare takes id as the record itself instead of looking for a
        // record linked to a student.
        valori << DM->CitesteValoare(f, pg, c, -1, id);
    }
    return UnesteDenumirea(valori);
}

QString UnesteDenumirea(const QStringList &valori, const QString &separator)
{
    QStringList alese;
    for (const QString &v : valori) {
        const QString t = v.trimmed();
        // Values are trimmed before the duplicate check, which is case-sensitive: {" Arad",
        // "Arad", ""} gives "Arad".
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
        // Each record is named once however many links point to it: three students linked to
        // record 7 cost one DenumireDinExpresie for 7.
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
    return NumeDinExpresie(profil->ListaCampuriElev(), idElev);
}

QString NumeDinExpresie(const QString &expresie, int idElev)
{
    TCitire citire(DM->Tr);
    return NumeDinExpresie(expresie, [idElev](const QString &cod) {
        QString f, pg, c;
        TDM::DescompuneCod(cod, f, pg, c);
        return DM->CitesteValoare(f, pg, c, idElev, -1);
    });
}

namespace {
bool DoarBlancuri(const QString &s) { return s.trimmed().isEmpty(); }
bool Inchide(QChar c) { return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'); }
bool Deschide(QChar c) { return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'); }

// One shown part of a student's name: consecutive fields with only blanks between them.
struct TParteNume
{
    QString Inainte;        // the text before it (the separator, an opening bracket)
    QStringList Valori;     // its fields' values
    QString Dupa;           // a closing bracket after it
};
} // namespace

QString NumeDinExpresie(const QString &expresie, const std::function<QString(const QString &cod)> &valoare)
{
    QList<TParteNume> parti;
    QString text;    // the literal text since the last field
    bool primul = true;
    for (const TDM::TParteExpresie &p : TDM::ImparteExpresia(expresie)) {
        if (!p.Cod) {
            text += p.Text;
            continue;
        }
        const QString v = valoare(p.Text).simplified();
        // Only blanks since the previous field: this value joins that part, and the blanks become
        // the single space of the join below.
        if (!primul && DoarBlancuri(text)) {
            parti.last().Valori << v;
        } else {
            // Closing brackets at the start of the text end the part before; the rest opens this one.
            qsizetype i = 0;
            while (i < text.size() && Inchide(text[i]))
                ++i;
            if (!parti.isEmpty())
                parti.last().Dupa = text.left(i);
            parti.append({text.mid(i), {v}, {}});
        }
        text.clear();
        primul = false;
    }
    // The text after the last field closes the last part, such as the ")" of "({D})".
    if (!parti.isEmpty())
        parti.last().Dupa = text;

    QString rez;
    QStringList avute;
    for (const TParteNume &p : parti) {
        QStringList pline = p.Valori;
        // Empty values drop out, so a part whose fields are all empty is skipped below.
        pline.removeAll(QString());
        const QString valori = pline.join(QLatin1Char(' '));
        const QString cheie = FaraDiacritice(valori);
        // A skipped part takes its separator and its closing bracket with it. With "{A} / {B} {C}
        // ({D})", parts "Popa Maria", "Popa Maria" and "X", the second is skipped and the result
        // is "Popa Maria (X)".
        if (valori.isEmpty() || avute.contains(cheie))
            continue;
        avute << cheie;
        QString inainte = p.Inainte;
        // The first part shown needs no separator before it, only its bracket.
        if (rez.isEmpty()) {
            QString paranteze;
            for (const QChar c : inainte)
                if (Deschide(c))
                    paranteze += c;
            inainte = paranteze;
        }
        rez += inainte + valori + p.Dupa;
    }
    return rez.trimmed();
}
