/*
 * Builds the dry run of a student import from a mapped sheet. For each data row it derives the
 * field texts and link ids, records every problem with its sheet row, and marks which rows will be
 * written and which of those create new students. The constructor reads the field data types and
 * the stored CNPs once, then walks the rows in order. Repeated CNPs can only be flagged once all
 * rows are known, so that pass runs last, followed by the sort of the problems and the counting.
 * Coduri and each row's Texte are parallel lists, as are m_legaturi, m_dinFoaie, and each row's
 * Legaturi and ValoriLegaturi. CnpuriStocate is also called by the writer at the start of each
 * transaction.
 */
#include "UPlanPreluare.h"
#include "UNota.h"

#include "UCnp.h"
#include "UDm.h"
#include "UEditorCampEdit.h"
#include "UEditorCampNota.h"
#include "UEditorCampText.h"
#include "UEroare.h"
#include "UInregistrareDinFoaie.h"
#include "UInregistrariLegate.h"
#include "URutineComune.h"

#include <QMap>
#include <QSet>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace {
// Same "FORMULAR.PAGINA.CAMP" form as the keys TipuriCampuri builds, so a field code finds its
// data type.
QString Cheie(const TCodCamp &c) { return c.Formular + QLatin1Char('.') + c.Pagina + QLatin1Char('.') + c.Camp; }

// The student fields' data types by field code.
QHash<QString, QString> TipuriCampuri()
{
    QHash<QString, QString> tipuri;
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q2;
    TInchide inchide(q);
    // Each key part is trimmed before joining; the type is stored as read and later compared
    // exactly.
    q.SQL(QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP, TIP_DE_DATE FROM PROFIL_DIPLOMA WHERE ASOCIAT_CU = "
                         "'ELEVI'"));
    for (q.Open(); !q.Eof(); q.Next())
        tipuri.insert(q.Text(QStringLiteral("COD_FORMULAR")).trimmed() + QLatin1Char('.')
                          + q.Text(QStringLiteral("COD_PAGINA")).trimmed() + QLatin1Char('.')
                          + q.Text(QStringLiteral("COD_CAMP")).trimmed(),
                      q.Text(QStringLiteral("TIP_DE_DATE")));
    return tipuri;
}

bool AreCifre(const QString &text)
{
    // Only ASCII digits count. It tells a grade from a word in a "NOTA sau CALIFICATIV" field.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString NumeCamp(const TSursaCamp &s)
{
    // Label "Nume" with code "F.P.C" gives "\"Nume\" (F.P.C)"; a blank label gives the code alone.
    return s.Eticheta.trimmed().isEmpty() ? s.CodComplet
                                          : QStringLiteral("\"%1\" (%2)").arg(s.Eticheta.trimmed(), s.CodComplet);
}
} // namespace

TPlanPreluare::TPlanPreluare(const TListaColoaneExcel &coloane, const QString &litereCnp,
                             const QList<TSursaCamp> &surse, const QList<TSursaLegatura> &legaturi)
    : m_litereCnp(litereCnp), m_legaturi(legaturi)
{
    TCitire citire(DM->Tr);
    m_campCnp = TCampCnp::DinProfil();
    const TColoanaExcel *coloanaCnp = coloane.DupaLitere(litereCnp);
    // The CNP column is the only one whose absence stops the plan; any other missing column just
    // gives empty texts.
    if (!coloanaCnp)
        throw EEroare(QStringLiteral("UPS: nu pot identifica CNP-ul"));
    // Types and stored CNPs are read once, before the rows.
    const QHash<QString, QString> tipuri = TipuriCampuri();
    const QHash<QString, int> stocate = CnpuriStocate(m_campCnp);
    QList<std::shared_ptr<TInregistrariLegate>> inregistrari;
    // Both lists get one entry per link source, null where the kind does not need it, so index k
    // always matches m_legaturi[k]. A record matcher is made only for Coloana, a sheet-record
    // helper only for DinCampuri.
    for (const TSursaLegatura &l : m_legaturi) {
        inregistrari << (l.Fel == TSursaLegatura::Coloana ? std::make_shared<TInregistrariLegate>(l.Tabel) : nullptr);
        m_dinFoaie << (l.Fel == TSursaLegatura::DinCampuri ? std::make_shared<TInregistrareDinFoaie>(l.Tabel, l.Campuri)
                                                        : nullptr);
    }
    // Names already counted as new, so a school repeated on many rows enters InregistrariNoi once.
    QSet<QString> noi;

    // The sources written, their field codes once for all rows.
    QList<TSursaCamp> scrise;
    // Passed-over sources are dropped here, so Coduri and every row's Texte cover only the written
    // fields, and Coduri[k] is the code of scrise[k].
    for (const TSursaCamp &s : surse) {
        if (s.NuImport)
            continue;
        TCodCamp cod;
        TDM::DescompuneCod(s.CodComplet, cod.Formular, cod.Pagina, cod.Camp);
        scrise << s;
        Coduri << cod;
    }
    Randuri.reserve(coloane.NrRanduri());
    for (int i = 0; i < coloane.NrRanduri(); ++i) {
        TRand r;
        r.Index = i;
        r.RandFoaie = coloane.RandFoaie(i);
        r.Cnp = coloanaCnp->at(i);
        // A hidden row is reported but not passed over (last argument false).
        if (coloane.RandAscuns(i)) {
            ++RanduriAscunse;
            Problema(r, TProblemaPreluare::RandAscuns,
                     QStringLiteral("este ascuns in foaia de calcul (%1); va fi preluat ca celelalte").arg(coloane.Rezumat(i)),
                     false);
        }
        // A row without a CNP-like value still goes into Randuri, with Scris false and no texts or
        // links, so Randuri[i] stays data row i.
        if (!ArataCaUnCnp(r.Cnp)) {
            const QString rezumat = coloane.Rezumat(i);
            Problema(r, TProblemaPreluare::FaraCnp,
                     r.Cnp.isEmpty()
                         ? QStringLiteral("nu are CNP in coloana %1 (%2); nu va fi preluat").arg(litereCnp, rezumat)
                         : QStringLiteral("CNP-ul \"%1\" din coloana %2 nu are exact 13 cifre: %3 (%4); nu va fi preluat")
                               .arg(r.Cnp, litereCnp, VerificaCnp(r.Cnp).Text, rezumat),
                     true);
            Randuri << r;
            continue;
        }
        r.Scris = true;
        // A CNP of the right shape that fails the check is still written, only reported.
        if (const TVerificareCnp v = VerificaCnp(r.Cnp); !v.Valid())
            Problema(r, TProblemaPreluare::CnpInvalid,
                     QStringLiteral("CNP-ul %1 nu este valid: %2; elevul va fi preluat cu acest CNP").arg(r.Cnp, v.Text),
                     false);
        r.Texte.reserve(Coduri.size());
        for (int k = 0; k < scrise.size(); ++k) {
            const TSursaCamp &s = scrise[k];
            const TCodCamp &cod = Coduri[k];
            QString text = Valoare(s, coloane, i, r.Cnp);
            const QString tip = tipuri.value(Cheie(cod));
            // Truncation comes before the length and validity checks, so "8,3399" is checked and
            // stored as "8,33".
            if (tip == QLatin1String("NOTA") || tip == QLatin1String("NOTA sau CALIFICATIV")) {
                const QString trunchiata = NotaTrunchiata(text);
                if (trunchiata != text) {
                    Problema(r, TProblemaPreluare::NotaTrunchiata,
                             QStringLiteral("\"%1\" pentru %2 are mai mult de doua zecimale; se preia trunchiata la %3")
                                 .arg(text, NumeCamp(s), trunchiata),
                             false);
                    text = trunchiata;
                }
            }
            const int lungime = LungimeCamp(tip);
            // Too long a text marks the row unwritten, but the loop goes on so the row's other
            // problems are reported too.
            if (text.size() > lungime) {
                Problema(r, TProblemaPreluare::TextPreaLung,
                         QStringLiteral("textul pentru %1 are %2 caractere, campul pastreaza cel mult %3; randul nu "
                                        "va fi preluat")
                             .arg(NumeCamp(s))
                             .arg(text.size())
                             .arg(lungime),
                         true);
                r.Scris = false;
            } else if ((tip == QLatin1String("NOTA") && !text.trimmed().isEmpty()
                        && !EsteNotaValida(text))
                       || (tip == QLatin1String("NOTA sau CALIFICATIV") && AreCifre(text)
                           && !EsteNotaValida(text))) {
                // A "NOTA" field fails on any non-blank invalid text. A "NOTA sau CALIFICATIV"
                // field fails only when the text has a digit, so a word passes. In both cases the
                // text is kept as given.
                Problema(r, TProblemaPreluare::NotaInvalida,
                         QStringLiteral("\"%1\" pentru %2 nu este o nota valida (de la 5 la 10, cel mult doua "
                                        "zecimale); va fi preluat asa")
                             .arg(text, NumeCamp(s)),
                         false);
            }
            r.Texte.append(text);
        }
        for (int k = 0; k < m_legaturi.size(); ++k) {
            const TSursaLegatura &l = m_legaturi[k];
            int id = -1;
            // Every link source gets an entry in ValoriLegaturi, empty except for DinCampuri, so
            // its index k lines up with Legaturi and m_dinFoaie.
            if (l.Fel != TSursaLegatura::DinCampuri)
                r.ValoriLegaturi << QStringList();
            // Inregistrare takes the chosen id for every row; FaraSelectie leaves -1, keeping the
            // student's own link.
            if (l.Fel == TSursaLegatura::Inregistrare) {
                id = l.IdInregistrare;
            } else if (l.Fel == TSursaLegatura::DinCampuri) {
                // DinCampuri leaves -1 in Legaturi; the record is found or created only when the
                // row is written.
                const QStringList valori = m_dinFoaie[k]->Valori(coloane, i);
                r.ValoriLegaturi << valori;
                const QString denumire = m_dinFoaie[k]->Denumire(valori);
                if (denumire.isEmpty())
                    Problema(r, TProblemaPreluare::FaraPotrivire,
                             QStringLiteral("nu are nici codul SIRUES, nici denumirea pentru %1; legatura elevului "
                                            "ramane cum este")
                                 .arg(l.Tabel),
                             false);
                else if (!noi.contains(denumire) && m_dinFoaie[k]->Gaseste(valori) == -1) {
                    // The set is tested first, so Gaseste runs once per new name; a name already
                    // stored never enters InregistrariNoi.
                    noi.insert(denumire);
                    InregistrariNoi << denumire;
                }
            } else if (l.Fel == TSursaLegatura::Coloana) {
                const TColoanaExcel *c = coloane.DupaLitere(l.Litere);
                // A column missing from the sheet reads as empty and is reported as an empty
                // column.
                const QString text = c ? c->value(i) : QString();
                id = inregistrari[k]->Potriveste(text);
                // -1 here means no single record matched the text, and the student's link is left
                // as it is.
                if (id == -1)
                    Problema(r, TProblemaPreluare::FaraPotrivire,
                             (text.isEmpty()
                                  ? QStringLiteral("coloana %1 este goala").arg(l.Litere)
                                  : QStringLiteral("\"%1\" din coloana %2 nu numeste exact o inregistrare").arg(text, l.Litere))
                                 + QStringLiteral(" din %1; legatura elevului ramane cum este").arg(l.Tabel),
                             false);
            }
            r.Legaturi << id;
        }
        Randuri << r;
    }

    // A CNP met again further down: the last row is the one written.
    QHash<QString, int> ultimul;
    // insert overwrites, so each CNP ends mapped to its last data row. Example: the same CNP on
    // data rows 2 and 5 maps to 5; row 2 is then passed over, and its message names the sheet row
    // of index 5.
    for (const TRand &r : std::as_const(Randuri))
        if (ArataCaUnCnp(r.Cnp))
            ultimul.insert(r.Cnp, r.Index);
    for (TRand &r : Randuri) {
        // Rows without a CNP-like value were passed over already and take no part in the
        // comparison.
        if (!ArataCaUnCnp(r.Cnp) || ultimul.value(r.Cnp) == r.Index)
            continue;
        const int rand = coloane.RandFoaie(ultimul.value(r.Cnp));
        Problema(r, TProblemaPreluare::CnpRepetat,
                 QStringLiteral("CNP-ul %1 apare din nou la randul %2; se preia numai randul %2").arg(r.Cnp).arg(rand),
                 true);
        r.Scris = false;
    }
    // Problems were appended row by row, except the repeated-CNP ones added afterwards; the stable
    // sort moves those into their row while each row keeps its own order.
    std::stable_sort(Probleme.begin(), Probleme.end(),
                     [](const TProblemaPreluare &a, const TProblemaPreluare &b) { return a.Rand < b.Rand; });
    for (TRand &r : Randuri) {
        if (!r.Scris) {
            ++RanduriSarite;
            continue;
        }
        // Decided by the CNPs stored when the plan was built; the writer reads them again inside
        // its transaction.
        r.Nou = !stocate.contains(r.Cnp);
        ++(r.Nou ? ElevNoi : ElevActualizati);
    }
}

void TPlanPreluare::Problema(const TRand &r, TProblemaPreluare::TFel fel, const QString &text, bool sarit)
{
    Probleme << TProblemaPreluare{r.RandFoaie, fel, QStringLiteral("Randul %1: ").arg(r.RandFoaie) + text, sarit};
}

QHash<QString, int> TPlanPreluare::CnpuriStocate(const TCampCnp &camp)
{
    QHash<QString, int> cnpuri;
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q2;
    TInchide inchide(q);
    // Rows come with the highest id first and insert overwrites, so the lowest id wins for a
    // shared CNP: ids 12 then 7 leave 7.
    q.SQL(QStringLiteral("SELECT VALOARE_TEXT, ID_ELEVI FROM \"DATE\" WHERE (COD_FORMULAR=:COD_FORMULAR) AND "
                         "(COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP) AND (ID_ELEVI IS NOT NULL) ORDER BY "
                         "ID_ELEVI DESC"));
    q.ParamCod(camp.Formular, camp.Pagina, camp.Camp);
    for (q.Open(); !q.Eof(); q.Next())
        cnpuri.insert(q.Text(QStringLiteral("VALOARE_TEXT")), q.Intreg(QStringLiteral("ID_ELEVI")));
    return cnpuri;
}

QString TPlanPreluare::NotaTrunchiata(const QString &text)
{
    // Matches only with three or more decimals after a point or comma; two or fewer come back
    // unchanged. Digits are cut, not rounded ("9,999" gives "9,99"), a point becomes a comma, and
    // surrounding blanks are dropped.
    static const QRegularExpression nota(QStringLiteral("^\\s*([0-9]+)[.,]([0-9]{2})[0-9]+\\s*$"));
    const QRegularExpressionMatch m = nota.match(text);
    return m.hasMatch() ? m.captured(1) + QLatin1Char(',') + m.captured(2) : text;
}

int TPlanPreluare::LungimeCamp(const QString &tipDeDate)
{
    // A missing type counts as text; "NOTA sau CALIFICATIV" and every other type get the plain
    // edit's length.
    if (tipDeDate == QLatin1String("TEXT") || tipDeDate.isEmpty())
        return TEditorCampText::LungimeMaxima;
    if (tipDeDate == QLatin1String("NOTA"))
        return TEditorCampNota::LungimeMaxima;
    return TEditorCampEdit::LungimeMaxima;
}

bool TPlanPreluare::EsteBaiat(const QString &cnp)
{
    // Boys born since 2000 start with 5 (3 and 7 for other centuries and residents), not 1.
    return !cnp.isEmpty() && QStringLiteral("1357").contains(cnp[0]);
}

QString TPlanPreluare::ParteNume(const QString &text, bool primaParte)
{
    const QString t = text.trimmed();
    // Only a space splits, not a tab: "Pop Ana Maria" gives "Pop" and "Ana Maria", and "Pop" alone
    // gives "Pop" and an empty second part.
    const qsizetype blanc = t.indexOf(QLatin1Char(' '));
    if (blanc < 0)
        return primaParte ? t : QString();
    return (primaParte ? t.left(blanc) : t.mid(blanc + 1)).trimmed();
}

QString TPlanPreluare::Valoare(const TSursaCamp &sursa, const TListaColoaneExcel &coloane, int rand,
                               const QString &cnp)
{
    switch (sursa.Fel) {
    case TSursaCamp::Coloana:
    case TSursaCamp::PrimaParte:
    case TSursaCamp::ADouaParte: {
        const TColoanaExcel *c = coloane.DupaLitere(sursa.Litere);
        // A column not in the sheet gives an empty text rather than an error.
        const QString text = c ? c->value(rand) : QString();
        return sursa.Fel == TSursaCamp::Coloana ? text : ParteNume(text, sursa.Fel == TSursaCamp::PrimaParte);
    }
    case TSursaCamp::Constanta:
        return sursa.TextConstant;
    case TSursaCamp::Sex:
        return EsteBaiat(cnp) ? sursa.Baieti : sursa.Fete;
    // Any other kind gives an empty text.
    default:
        return {};
    }
}
