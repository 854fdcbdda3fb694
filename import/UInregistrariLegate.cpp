/*
 * Loads every record of one linked table with the display text built from the profile's naming
 * expression, and matches sheet texts against that loaded list. Exista and Potriveste look only at
 * what the constructor read and never query again. The label combines the table name with its
 * naming expression from TABELE.
 */
#include "UInregistrariLegate.h"
#include "URutineComune.h"

#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UProfilDiploma.h"

TInregistrariLegate::TInregistrariLegate(QString tabel) : m_tabel(std::move(tabel))
{
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q7;
    TInchide inchide(q);
    q.SQL(QStringLiteral("select EXP_DENUMIRE from TABELE where NUME_TABEL = :NUME_TABEL"));
    q.Param(QStringLiteral("NUME_TABEL"), m_tabel);
    q.Open();
    // A table missing from TABELE, or one with a blank expression, is labelled by its name alone.
    const QString denumire = q.Eof() ? QString() : q.Text(QStringLiteral("EXP_DENUMIRE")).trimmed();
    m_eticheta = denumire.isEmpty() ? m_tabel : m_tabel + QStringLiteral(" - ") + denumire;
    q.Close();
    const TClasaProfil *profil = ProfilInregistrat();
    const QString expresie = profil ? profil->CampuriTabel(m_tabel) : QString();
    q.SQL(QStringLiteral("select id_%1 as \"ID\" from %1 order by id_%1").arg(m_tabel));
    QList<int> ids;
    for (q.Open(); !q.Eof(); q.Next())
        ids << q.Intreg(QStringLiteral("ID"));
    q.Close();
    // The display texts are built only after the id query is closed. With no profile registered,
    // each text comes from an empty expression.
    for (const int id : std::as_const(ids))
        m_lista << TInregistrare{id, DenumireDinExpresie(expresie, id)};
}

QStringList TInregistrariLegate::Tabele()
{
    QStringList tabele;
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q7;
    TInchide inchide(q);
    // DISTINCT lists each table once, however many profile rows point to it.
    q.SQL(QStringLiteral("select DISTINCT(ASOCIAT_CU) from PROFIL_DIPLOMA where (ASOCIAT_CU <> 'ELEVI')"));
    for (q.Open(); !q.Eof(); q.Next())
        tabele << q.Text(QStringLiteral("ASOCIAT_CU")).trimmed();
    return tabele;
}

bool TInregistrariLegate::Exista(int id) const
{
    for (const TInregistrare &i : m_lista)
        if (i.Id == id)
            return true;
    return false;
}

QString TInregistrariLegate::Cheie(const QString &text)
{
    // Compared as the list's search compares: no case, no diacritics of any language.
    return FaraDiacritice(text).simplified();
}

int TInregistrariLegate::Potriveste(const QString &text) const
{
    const QString cheie = Cheie(text);
    if (cheie.isEmpty())
        return -1;
    // unic returns the id of the only record whose key passes the test. It returns -1 when none
    // passes, and -2 as soon as a second one does.
    const auto unic = [&](auto potrivit) {
        int gasit = -1;
        for (const TInregistrare &i : m_lista) {
            if (!potrivit(Cheie(i.Denumire)))
                continue;
            if (gasit != -1)
                return -2;
            gasit = i.Id;
        }
        return gasit;
    };
    const int intreg = unic([&](const QString &d) { return d == cheie; });
    // An exact match is used even when prefix matches also exist. Two exact matches give -2, which
    // max turns into -1 without trying the prefix test.
    if (intreg != -1)
        return std::max(intreg, -1);
    // The ';' must follow the text directly: "Liceul X" matches "Liceul X; Arad" but not "Liceul
    // Xenia".
    return std::max(unic([&](const QString &d) { return d.startsWith(cheie + QLatin1Char(';')); }), -1);
}
