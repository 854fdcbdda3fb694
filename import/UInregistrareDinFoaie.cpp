/*
 * Matches each sheet row to a record of a linked table, by its SIRUES code or else by its name,
 * and creates the record when none is stored. The constructor picks which field is the code and
 * which is the name. Cheie turns a row's texts into a lookup key, and Gaseste searches the table's
 * DATE rows with that key. Each record found or created is cached in m_create by its key, so later
 * rows naming it skip the query until Uita clears the cache.
 */
#include "UInregistrareDinFoaie.h"

#include "UDm.h"
#include "UInregistrariLegate.h"
#include "UScrieValoare.h"

TInregistrareDinFoaie::TInregistrareDinFoaie(QString tabel, QList<std::pair<QString, QString>> campuri)
    : m_tabel(std::move(tabel)), m_campuri(std::move(campuri))
{
    // Only the first SIRUES field and the first TEXT or untyped field take part in matching; later
    // fields of either type are only written.
    for (int i = 0; i < m_campuri.size(); ++i) {
        QString f, p, c;
        TDM::DescompuneCod(m_campuri[i].first, f, p, c);
        const QString tip = DM->LinieProfil(f, p, c).TipDeDate;
        if (tip == QLatin1String("SIRUES") && m_sirues == -1)
            m_sirues = i;
        else if ((tip == QLatin1String("TEXT") || tip.isEmpty()) && m_nume == -1)
            m_nume = i;
    }
}

QStringList TInregistrareDinFoaie::Valori(const TListaColoaneExcel &coloane, int rand) const
{
    QStringList v;
    for (const auto &[cod, litere] : m_campuri) {
        const TColoanaExcel *c = coloane.DupaLitere(litere);
        // A column missing from the sheet gives an empty text, so the list stays aligned with
        // m_campuri by index.
        v << (c ? c->value(rand) : QString());
    }
    return v;
}

QString TInregistrareDinFoaie::Cheie(const QStringList &valori) const
{
    // The code wins over the name. For example, SIRUES " 123 " with any name gives "S|123". The
    // prefixes keep a code and a name with the same text apart.
    if (m_sirues != -1 && !valori.value(m_sirues).trimmed().isEmpty())
        return QStringLiteral("S|") + valori.value(m_sirues).trimmed();
    if (m_nume != -1 && !TInregistrariLegate::Cheie(valori.value(m_nume)).isEmpty())
        return QStringLiteral("N|") + TInregistrariLegate::Cheie(valori.value(m_nume));
    return {};
}

QString TInregistrareDinFoaie::Denumire(const QStringList &valori) const
{
    const QString cheie = Cheie(valori);
    if (cheie.isEmpty())
        return {};
    if (m_nume != -1 && !valori.value(m_nume).trimmed().isEmpty())
        return valori.value(m_nume).trimmed();
    return QStringLiteral("SIRUES ") + valori.value(m_sirues).trimmed();
}

int TInregistrareDinFoaie::Gaseste(const QStringList &valori) const
{
    const QString cheie = Cheie(valori);
    if (cheie.isEmpty())
        return -1;
    // A key already resolved in this import returns its id without a query, even when the record
    // was created in this transaction.
    if (const auto it = m_create.constFind(cheie); it != m_create.cend())
        return *it;
    const bool sirues = cheie.startsWith(QLatin1String("S|"));
    QString f, p, c;
    TDM::DescompuneCod(m_campuri[sirues ? m_sirues : m_nume].first, f, p, c);
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q7;
    TInchide inchide(q);
    q.SQL(QStringLiteral("SELECT ID_%1 AS \"ID\", VALOARE_TEXT FROM \"DATE\" WHERE (COD_FORMULAR = :COD_FORMULAR) AND "
                         "(COD_PAGINA = :COD_PAGINA) AND (COD_CAMP = :COD_CAMP) AND (ID_%1 IS NOT NULL) ORDER BY ID_%1")
              .arg(m_tabel));
    q.ParamCod(f, p, c);
    // The first record by id whose text is the same, letter case, diacritics and blanks aside.
    const QString cauta = cheie.mid(2);
    for (q.Open(); !q.Eof(); q.Next()) {
        const QString text = q.Text(QStringLiteral("VALOARE_TEXT"));
        // A code must match exactly after trimming, while a name is compared in its normalised
        // form.
        if (sirues ? text.trimmed() == cauta : TInregistrariLegate::Cheie(text) == cauta)
            return q.Intreg(QStringLiteral("ID"));
    }
    return -1;
}

int TInregistrareDinFoaie::GasesteSauCreeaza(const QStringList &valori)
{
    const QString cheie = Cheie(valori);
    if (cheie.isEmpty())
        return -1;
    if (const int id = Gaseste(valori); id != -1) {
        m_create.insert(cheie, id);
        return id;
    }
    // The new record gets only the non-empty texts, and each is stored with VALOARE_NUM 0.
    const int id = DM->InregistrareNoua(m_tabel);
    for (int i = 0; i < m_campuri.size(); ++i) {
        if (valori.value(i).isEmpty())
            continue;
        QString f, p, c;
        TDM::DescompuneCod(m_campuri[i].first, f, p, c);
        ScrieValoare(DM->Q7, m_tabel, id, f, p, c, {{QStringLiteral("VALOARE_TEXT"), valori.value(i)}},
                     {{QStringLiteral("VALOARE_NUM"), 0}});
    }
    m_create.insert(cheie, id);
    return id;
}
