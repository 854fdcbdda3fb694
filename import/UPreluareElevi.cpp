/*
 * Writes a checked import plan to the database in lots. Each lot is one transaction, committed
 * after a number of rows, a span of time or a stop request. Each written row runs under a
 * savepoint, so a failed row is undone alone and reported. Importa drives the loop: Porneste opens
 * a lot and reloads the stored CNPs inside it, ScrieRand creates or updates the student and its
 * links, and Salveaza commits. It then adds the lot's counts to the result and rewrites the note
 * kept for an interrupted run. A write conflict commits the lot and writes that row again in a
 * transaction of its own.
 */
#include "UPreluareElevi.h"

#include "UDm.h"
#include "UEroare.h"
#include "UEroareBaza.h"
#include "UInregistrareDinFoaie.h"
#include "ULegaturaElev.h"
#include "UScrieValoare.h"
#include "UUrmaLucru.h"

#include <QDir>

namespace {
void Executa(const QString &sql)
{
    // The query is closed after each statement, so the next call starts from fresh SQL.
    TQuery &q = DM->Q6;
    q.SQL(sql);
    q.ExecSQL();
    q.Close();
}

TProblemaPreluare NescrisCu(const TPlanPreluare::TRand &r, const EEroare &e)
{
    // Marked as passed over, with the error's own message kept after the row and CNP.
    return {r.RandFoaie, TProblemaPreluare::EroareScriere,
            QStringLiteral("Randul %1 (CNP %2) nu a putut fi scris: %3").arg(r.RandFoaie).arg(r.Cnp, e.Mesaj()), true};
}

QString Linie(const QString &text, int maxim)
{
    // With maxim 200, a 250-character line shows its first 200 characters followed by "...".
    return text.size() > maxim ? text.left(maxim) + QStringLiteral("...") : text;
}
} // namespace

bool TRezultatPreluare::AreErori() const
{
    // Only write errors count; rows the plan's checks passed over do not make the import end with
    // errors.
    return std::any_of(Sarite.begin(), Sarite.end(),
                       [](const TProblemaPreluare &p) { return p.Fel == TProblemaPreluare::EroareScriere; });
}

QString TRezultatPreluare::Mesaj() const
{
    QString m;
    if (Oprit())
        m = QStringLiteral("Preluarea a fost oprita dupa %1 din %2 randuri.").arg(Gata).arg(Total);
    else if (AreErori())
        m = QStringLiteral("Am finalizat preluarea din Excel, dar unele randuri nu au putut fi scrise.");
    else
        m = QStringLiteral("Am finalizat preluarea din Excel cu succes.");
    m += QStringLiteral("\n\nRanduri citite: %1\nElevi noi: %2\nElevi actualizati: %3\nRanduri sarite: %4")
             .arg(Total)
             .arg(Noi)
             .arg(Actualizati)
             .arg(Sarite.size());
    if (Oprit())
        m += QStringLiteral("\nRanduri neatinse (dupa oprire): %1").arg(Total - Gata);
    // At most RanduriInMesaj lines are listed; the rest are only counted.
    const int arata = RanduriInMesaj;
    for (int i = 0; i < Sarite.size() && i < arata; ++i)
        m += QStringLiteral("\n- ") + Linie(Sarite[i].Text, 200);
    if (Sarite.size() > arata)
        m += QStringLiteral("\n- si inca %1 randuri").arg(Sarite.size() - arata);
    return m;
}

TPreluareElevi::TPreluareElevi(const TListaColoaneExcel &coloane, const QString &litereCnp, QList<TSursaCamp> surse,
                               QList<TSursaLegatura> legaturi)
    : m_plan(coloane, litereCnp, surse, legaturi)
{
}

void TPreluareElevi::Porneste()
{
    // Called before every lot, since each commit ends the transaction.
    DM->Tr.StartTransaction();
    // Read in the transaction's own snapshot: what it sees is what its writes meet.
    m_cnpuri = TPlanPreluare::CnpuriStocate(m_plan.CampCnp());
    // The row count and the timer measure this lot alone, for the commit thresholds in Importa.
    m_randuriLot = 0;
    m_ceas.start();
}

void TPreluareElevi::UitaInregistrarile()
{
    // Entries are null for links of other kinds. Called after every rollback, because records
    // created by the undone work no longer exist.
    for (const auto &d : m_plan.InregistrariDinFoaie())
        if (d)
            d->Uita();
}

void TPreluareElevi::Salveaza()
{
    // Counts move to the result only after the commit, so the result holds committed rows only.
    DM->Tr.Commit();
    m_rezultat.Noi += m_lot.Noi;
    m_rezultat.Actualizati += m_lot.Actualizati;
    m_rezultat.Sarite += m_lot.Sarite;
    m_rezultat.Gata += m_lot.Gata;
    m_lot = {};
    Salvat();
}

void TPreluareElevi::Salvat()
{
    // Written after the commit: a stop between the two leaves a note that says one lot less
    // than the database holds, and the import run again completes it all the same.
    if (m_urma)
        m_urma->Scrie(TextUrma());
    // Reports how many rows are committed so far.
    if (LaSalvare)
        LaSalvare(m_rezultat.Gata);
}

QString TPreluareElevi::TextUrma() const
{
    // Every part in one arg(): a "%1" in the file's name stays as it is.
    const auto n = [](qsizetype v) { return QString::number(v); };
    const QString import = Fisier.isEmpty() ? QStringLiteral("Importul din Excel")
                                             : QStringLiteral("Importul din fisierul \"%1\", foaia \"%2\",")
                                                   .arg(QDir::toNativeSeparators(Fisier), Foaie);
    const QString dinNou = QStringLiteral("Importati din nou fisierul: elevii salvati deja sunt gasiti dupa CNP si "
                                          "actualizati, nu adaugati a doua oara.");
    const TRezultatPreluare &r = m_rezultat;
    // There are three notes: all rows saved but no result shown, none saved, or the first Gata
    // rows saved. The last names the sheet row of Randuri[Gata-1]: with Gata 40 of 100, the sheet
    // row of data row 39, and 60 rows not imported.
    if (r.Gata == r.Total)
        return QStringLiteral("%1 a salvat toate cele %2 randuri ale foii (%3 elevi noi, %4 elevi actualizati, %5 "
                              "randuri sarite), dar nu a apucat sa arate rezultatul.")
            .arg(import, n(r.Total), n(r.Noi), n(r.Actualizati), n(r.Sarite.size()));
    if (r.Gata == 0)
        return QStringLiteral("%1 nu s-a terminat si nu a apucat sa salveze nici un rand: cele %2 randuri ale foii nu "
                              "au fost importate. %3")
            .arg(import, n(r.Total), dinNou);
    return QStringLiteral("%1 nu s-a terminat. Au fost salvate primele %2 din cele %3 randuri ale foii (pana la randul "
                          "%4 al foii): %5 elevi noi, %6 elevi actualizati, %7 randuri sarite. Celelalte %8 randuri nu "
                          "au fost importate. %9")
        .arg(import, n(r.Gata), n(r.Total), n(m_plan.Randuri.value(r.Gata - 1).RandFoaie), n(r.Noi), n(r.Actualizati),
             n(r.Sarite.size()), n(r.Total - r.Gata), dinNou);
}

TRezultatPreluare TPreluareElevi::Importa()
{
    // Both are reset so an object imported twice does not add up its runs.
    m_rezultat = {};
    m_lot = {};
    m_rezultat.Total = NrRanduri();
    // Told at the next start when the import stops before its end (a signal, a crash).
    TUrmaLucru urma(TextUrma());
    m_urma = &urma;
    // Clears m_urma on every way out, a throw included, so Salvat never writes through a pointer
    // to the ended local note.
    struct TFaraUrma
    {
        TUrmaLucru *&u;
        ~TFaraUrma() { u = nullptr; }
    } faraUrma{m_urma};
    QHash<int, QList<TProblemaPreluare>> sarite;
    // Only the problems that pass a row over; a row may have several, and all are moved into the
    // result together.
    for (const TProblemaPreluare &p : m_plan.Probleme)
        if (p.Sarit)
            sarite[p.Rand] << p;
    // Declared outside the try so the error message can name the row reached.
    int rand = 0;
    try {
        for (; rand < NrRanduri(); ++rand) {
            const TPlanPreluare::TRand &r = m_plan.Randuri[rand];
            // True at the first row and after each commit.
            if (!DM->Tr.Active())
                Porneste();
            if (!r.Scris) {
                m_lot.Sarite += sarite.value(r.RandFoaie);
            } else {
                // Lets a failing row be undone without losing the lot's earlier rows.
                Executa(QStringLiteral("SAVEPOINT RAND_PRELUAT"));
                try {
                    const int id = ScrieRand(r);
                    // Decided by m_cnpuri before this CNP is added, so a CNP counts as new only
                    // the first time the run writes it.
                    ++(m_cnpuri.contains(r.Cnp) ? m_lot.Actualizati : m_lot.Noi);
                    m_cnpuri.insert(r.Cnp, id);
                } catch (const EEroare &e) {
                    Executa(QStringLiteral("ROLLBACK TO SAVEPOINT RAND_PRELUAT"));
                    // Records the undone row created are gone, so the helpers forget what they
                    // found or made.
                    UitaInregistrarile();
                    const auto *baza = dynamic_cast<const EEroareBaza *>(&e);
                    if (!baza || !baza->Conflict()) {
                        m_lot.Sarite << NescrisCu(r, e);
                    } else {
                        // Another workstation holds or has just written the same rows: what came
                        // before is committed, and the row is written again, alone, on what is
                        // committed now.
                        Salveaza();
                        bool nou = false;
                        int id = -1;
                        try {
                            // The CNP is looked up again in what is committed now, so the row
                            // counts as new or updated by what another workstation may just have
                            // written. The counts go straight into m_rezultat, since Salveaza
                            // already emptied the lot.
                            ScrieInTranzactie(DM->Tr, [&] {
                                UitaInregistrarile();
                                m_cnpuri.remove(r.Cnp);
                                const int gasit = m_plan.CampCnp().Elev(r.Cnp);
                                if (gasit != -1)
                                    m_cnpuri.insert(r.Cnp, gasit);
                                nou = gasit == -1;
                                id = ScrieRand(r);
                            });
                            ++(nou ? m_rezultat.Noi : m_rezultat.Actualizati);
                        } catch (const EEroare &e2) {
                            // A failed retry is reported as not written, and the run goes on.
                            m_rezultat.Sarite << NescrisCu(r, e2);
                        }
                        // Counted as done whether or not the retry wrote it, then recorded in the
                        // note.
                        ++m_rezultat.Gata;
                        Salvat();
                        if (LaRand)
                            LaRand(rand + 1, NrRanduri());
                        if (Opreste && Opreste()) {
                            ++rand;
                            break;
                        }
                        // Skips the lot counters below, because this row is already in m_rezultat.
                        continue;
                    }
                }
            }
            ++m_lot.Gata;
            ++m_randuriLot;
            if (LaRand)
                LaRand(rand + 1, NrRanduri());
            const bool opreste = Opreste && Opreste();
            // A lot ends on a stop request, after RanduriPeTranzactie rows, or once MsPeTranzactie
            // milliseconds have passed since Porneste.
            if (opreste || m_randuriLot >= RanduriPeTranzactie || m_ceas.elapsed() >= MsPeTranzactie)
                Salveaza();
            if (opreste) {
                // Advanced before leaving so rand stays one past the last row handled, as at a
                // normal loop end.
                ++rand;
                break;
            }
        }
        // Commits the last, partial lot.
        if (DM->Tr.Active())
            Salveaza();
    } catch (const EEroare &e) {
        // Only the open lot is undone; earlier lots stay committed and counted in m_rezultat,
        // which the message reports.
        DM->Tr.Rollback();
        UitaInregistrarile();
        throw EEroare(QStringLiteral("Preluarea s-a oprit la randul %1 al foii; randurile de la ultima salvare nu "
                                     "au fost scrise. Pana atunci: %2 elevi noi, %3 elevi actualizati.\n%4")
                          .arg(m_plan.Randuri.value(rand).RandFoaie)
                          .arg(m_rezultat.Noi)
                          .arg(m_rezultat.Actualizati)
                          .arg(e.Mesaj()));
    }
    return m_rezultat;
}

int TPreluareElevi::ScrieRand(const TPlanPreluare::TRand &r)
{
    // m_cnpuri decides, not the plan's Nou: it holds the CNPs read in this run's transactions plus
    // those written since.
    const int gasit = m_cnpuri.value(r.Cnp, -1);
    const int id = gasit == -1 ? CreeazaElev(r) : gasit;
    if (gasit != -1)
        ActualizeazaElev(id, r);
    for (int k = 0; k < r.Legaturi.size(); ++k) {
        int legatura = r.Legaturi[k];
        // Found again in the transaction: an earlier row of the import may have created it.
        if (const auto &dinFoaie = m_plan.InregistrariDinFoaie().value(k))
            legatura = dinFoaie->GasesteSauCreeaza(r.ValoriLegaturi.value(k));
        if (legatura != -1)
            ScrieLegatura(DM->Q8, id, m_plan.Legaturi()[k].Tabel, legatura);
    }
    return id;
}

int TPreluareElevi::CreeazaElev(const TPlanPreluare::TRand &r)
{
    // A new student gets a row for the CNP and for each field the sources give (the last source of
    // a field wins), inserted with its final text. The profile's other fields get no row: every
    // reader takes a missing row for an empty value, and every writer inserts it when it is
    // missing, while inserting them all would more than double the import's time.
    QList<std::pair<TCodCamp, QString>> texte;
    QHash<QString, int> unde;
    const auto pune = [&](const TCodCamp &c, const QString &text) {
        const QString cheie = c.Formular + QLatin1Char('.') + c.Pagina + QLatin1Char('.') + c.Camp;
        if (unde.contains(cheie)) {
            texte[unde[cheie]].second = text;
            return;
        }
        unde.insert(cheie, int(texte.size()));
        texte.append({c, text});
    };
    const TCampCnp &cnp = m_plan.CampCnp();
    // The CNP goes in first, so a source mapped to the CNP field itself overwrites it.
    pune(TCodCamp{cnp.Formular, cnp.Pagina, cnp.Camp}, r.Cnp);
    for (int k = 0; k < r.Texte.size(); ++k)
        pune(m_plan.Coduri[k], r.Texte[k]);
    const int id = DM->InregistrareNoua(QStringLiteral("ELEVI"));
    TQuery &q = DM->Q3;
    TInchide inchide(q);
    for (const auto &[cod, text] : std::as_const(texte)) {
        // Every row is inserted with VALOARE_NUM 0 and the statement set again for each.
        q.SQL(QStringLiteral("INSERT INTO \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                             "ID_ELEVI) VALUES (:COD_FORMULAR, :COD_PAGINA, :COD_CAMP, :VALOARE_TEXT, 0, :ID_ELEVI)"));
        q.ParamCod(cod.Formular, cod.Pagina, cod.Camp);
        q.Param(QStringLiteral("VALOARE_TEXT"), text);
        q.Param(QStringLiteral("ID_ELEVI"), id);
        q.ExecSQL();
    }
    return id;
}

void TPreluareElevi::ActualizeazaElev(int id, const TPlanPreluare::TRand &r)
{
    for (int k = 0; k < r.Texte.size(); ++k) {
        const TCodCamp &cod = m_plan.Coduri[k];
        const QString &text = r.Texte[k];
        // With PastreazaValori an empty cell leaves the stored value; otherwise the empty text is
        // written over it.
        if (PastreazaValori && text.isEmpty())
            continue;
        // Values are written as text only: a new row gets 0 as its number, an existing one keeps its own.
        ScrieValoare(DM->Q1, QStringLiteral("ELEVI"), id, cod.Formular, cod.Pagina, cod.Camp,
                     {{QStringLiteral("VALOARE_TEXT"), text}}, {{QStringLiteral("VALOARE_NUM"), 0}});
    }
}
