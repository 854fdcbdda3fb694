/*
 * Keeps the register of printed pages in table TIPARIRI. Free functions convert the enums to the
 * words stored in the table and back, and step sheet numbers. TScriitorRegistru writes pages,
 * failures and cancellations through a connection and transaction of its own. CitesteRegistrul,
 * UltimeleTiparite, UrmatoareaFoaie and FoaieFolosita read through the program's transaction
 * DM->Tr and its shared query Q5. Sheets are compared by series and by the number's numeric value,
 * so "012" and "12" are the same sheet.
 */
#include "URegistruTipariri.h"
#include "UDm.h"
#include "UEroare.h"
#include "UMesajBaza.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QUuid>

namespace {
// Indexed by the enum's value, so the order must follow TModTiparire.
const char *const TexteMod[] = {"imprimanta", "PDF", "proba"};
// Index 0 is Tiparita's empty word; Inregistreaza stores that state as NULL.
const char *const TexteStare[] = {"", "esuat", "anulat"};

// The rows of pages that came out (or were cancelled after): a failed page left its sheet blank.
const QLatin1String NeEsuata("(STARE IS NULL OR STARE <> 'esuat')");
// Rows that neither failed nor were cancelled: the pages that count as printed.
const QLatin1String Tiparita("(STARE IS NULL OR STARE = '')");

TStareTiparire StareDinText(const QString &text)
{
    // Starting at 1 skips the empty word, so NULL, empty or any unknown text reads as Tiparita;
    // surrounding spaces are ignored.
    for (int i = 1; i < 3; ++i)
        if (text.trimmed() == QLatin1String(TexteStare[i]))
            return TStareTiparire(i);
    return TStareTiparire::Tiparita;
}

QString Zi(const QDateTime &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// "la elevul X (calificare, Fata, 02/06/2025, anulata)" of a row read by q.
QString CineAreFoaia(const TQuery &q)
{
    QStringList detalii{q.Text(QStringLiteral("COD_FORMULAR")).trimmed(), NumePagina(q.Intreg(QStringLiteral("PAGINA"))),
                        Zi(q.Camp(QStringLiteral("DATA_ORA")).toDateTime())};
    if (StareDinText(q.Text(QStringLiteral("STARE"))) == TStareTiparire::Anulata)
        detalii << QStringLiteral("anulata");
    // The sheet named is the row's own, which in FoaieFolosita may be a later one in the range
    // than the sheet asked about.
    return QStringLiteral("Foaia %1 este deja in registru, la elevul %2 (%3).")
        .arg(TFoaie{q.Text(QStringLiteral("SERIE_FOAIE")), q.Text(QStringLiteral("NUMAR_FOAIE"))}.Text(),
             q.Text(QStringLiteral("NUME_ELEV")), detalii.join(QStringLiteral(", ")));
}
} // namespace

QString TextStareTiparire(TStareTiparire stare) { return QString::fromLatin1(TexteStare[int(stare)]); }

QString NumeStareTiparire(TStareTiparire stare)
{
    switch (stare) {
    case TStareTiparire::Esuata:
        return QStringLiteral("Esuat");
    case TStareTiparire::Anulata:
        return QStringLiteral("Anulat");
    // Tiparita, and any other value, shows as "Tiparit".
    default:
        return QStringLiteral("Tiparit");
    }
}

bool NumarFoaieValid(const QString &numar)
{
    // At most 18 digits keeps toLongLong and the small additions made to it within the range of
    // qint64, whose largest value has 19 digits.
    static const QRegularExpression cifre(QStringLiteral("^[0-9]{1,18}$"));
    return cifre.match(numar).hasMatch();
}

TFoaie TFoaie::Urmatoarea(qint64 n) const
{
    // A number that is not digits is returned as it is, not stepped.
    if (!NumarFoaieValid(Numar))
        return *this;
    // The width is kept with leading zeros but never cut: "0012" plus 1 gives "0013", and "999"
    // plus 1 gives "1000".
    return {Serie, QString::number(Numar.toLongLong() + n).rightJustified(Numar.size(), QLatin1Char('0'))};
}

QString TFoaie::Text() const
{
    return Serie.isEmpty() ? QStringLiteral("nr. %1").arg(Numar) : QStringLiteral("seria %1 nr. %2").arg(Serie, Numar);
}

QString TextModTiparire(TModTiparire mod) { return QString::fromLatin1(TexteMod[int(mod)]); }

// Any page other than 1 is named "Fata".
QString NumePagina(int pagina) { return pagina == 1 ? QStringLiteral("Verso") : QStringLiteral("Fata"); }

TModTiparire ModTiparireDinText(const QString &text)
{
    // The comparison is case-sensitive, so "pdf" is not "PDF"; unknown text reads as Imprimanta.
    for (int i = 0; i < 3; ++i)
        if (text.trimmed() == QLatin1String(TexteMod[i]))
            return TModTiparire(i);
    return TModTiparire::Imprimanta;
}

TScriitorRegistru::TScriitorRegistru()
{
    if (!DM)
        throw EEroare(QStringLiteral("Baza de date nu este deschisa: paginile tiparite nu pot fi inregistrate."));
    // A UUID makes the connection name unique, so several writers can live beside DM's connection
    // at the same time.
    m_numeConexiune = QStringLiteral("certavo-registru-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_db = QSqlDatabase::cloneDatabase(DM->Db, m_numeConexiune);
    if (!m_db.open())
        throw EEroare(QStringLiteral("Nu pot deschide baza de date pentru registrul tiparirilor: %1")
                          .arg(MesajBaza::MotivSiSfat(m_db.lastError())));
    m_tr.Conecteaza(m_db);
    m_q = TQuery(m_db, &m_tr);
    // The callback handed to the transaction closes m_q.
    m_tr.LaSfarsit([this] { m_q.Close(); });
}

TScriitorRegistru::~TScriitorRegistru()
{
    // The query and the transaction let go of the connection before it is closed and removed,
    // because Qt's removeDatabase warns about a connection still in use.
    m_tr.Rollback();
    m_q = TQuery();
    m_tr.Conecteaza(QSqlDatabase());
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_numeConexiune);
}

QList<TTiparire> TScriitorRegistru::Inregistreaza(const QList<TTiparire> &pagini)
{
    QList<TTiparire> scrise;
    if (pagini.isEmpty())
        return scrise;
    // One time for every page of the call that brings none of its own.
    const QDateTime acum = QDateTime::currentDateTime();
    // scrise is emptied at the start of the body, so that if the body runs again it does not list
    // pages twice.
    ScrieInTranzactie(m_tr, [&] {
        scrise.clear();
        // Each page is taken by value, so its id, sheet and time can be filled in before it is
        // returned.
        for (TTiparire t : pagini) {
            if (!t.Foaie.Goala()) {
                // The number is checked before the query casts it to BIGINT.
                if (!NumarFoaieValid(t.Foaie.Numar))
                    throw EEroare(QStringLiteral("Numarul foii \"%1\" nu este un numar.").arg(t.Foaie.Numar));
                // A sheet holds one student's pages, each once.
                m_q.SQL(QStringLiteral("SELECT FIRST 1 NUME_ELEV, COD_FORMULAR, PAGINA, DATA_ORA, STARE, SERIE_FOAIE, NUMAR_FOAIE "
                                       "FROM TIPARIRI WHERE SERIE_FOAIE = :SERIE AND CAST(NUMAR_FOAIE AS BIGINT) = :NUMAR AND "
                                       "%1 AND (ID_ELEVI IS DISTINCT FROM :ID_ELEVI OR COD_FORMULAR <> :COD_FORMULAR OR "
                                       "PAGINA = :PAGINA)").arg(NeEsuata));
                m_q.Param(QStringLiteral("SERIE"), t.Foaie.Serie);
                m_q.Param(QStringLiteral("NUMAR"), t.Foaie.Numar.toLongLong());
                m_q.Param(QStringLiteral("ID_ELEVI"), t.IdElev);
                m_q.Param(QStringLiteral("COD_FORMULAR"), t.Document);
                m_q.Param(QStringLiteral("PAGINA"), t.Pagina);
                // A row is found when the sheet already holds a page that did not fail for another
                // student (IS DISTINCT FROM also matches a NULL student) or for another document,
                // or holds the same page again. The same student's front and back on one sheet
                // pass this check.
                m_q.Open();
                // The throw leaves the body, so nothing from this call is committed.
                if (!m_q.Eof())
                    throw EEroare(CineAreFoaia(m_q) + QStringLiteral(" Nu s-a tiparit nimic pe foaia %1.").arg(t.Foaie.Text()));
                m_q.Close();
            } else if (t.Mod == TModTiparire::Imprimanta && t.Pagina > 0) {
                // A back goes on the sheet its front came out on.
                m_q.SQL(QStringLiteral("SELECT FIRST 1 SERIE_FOAIE, NUMAR_FOAIE FROM TIPARIRI WHERE ID_ELEVI = :ID_ELEVI AND "
                                       "COD_FORMULAR = :COD_FORMULAR AND PAGINA = 0 AND MOD_TIPARIRE = :MOD AND %1 AND "
                                       "NUMAR_FOAIE IS NOT NULL ORDER BY ID_TIPARIRE DESC").arg(Tiparita));
                m_q.Param(QStringLiteral("ID_ELEVI"), t.IdElev);
                m_q.Param(QStringLiteral("COD_FORMULAR"), t.Document);
                m_q.Param(QStringLiteral("MOD"), TextModTiparire(TModTiparire::Imprimanta));
                m_q.Open();
                // The newest printed front with a sheet, for the same student and document, gives
                // its sheet. With none, the back is written without a sheet.
                if (!m_q.Eof())
                    t.Foaie = {m_q.Text(QStringLiteral("SERIE_FOAIE")), m_q.Text(QStringLiteral("NUMAR_FOAIE"))};
                m_q.Close();
            }
            m_q.SQL(QStringLiteral("SELECT GEN_ID(G_ID_TIPARIRI, 1) AS ID FROM RDB$DATABASE"));
            m_q.Open();
            // The id is drawn from generator G_ID_TIPARIRI; RDB$DATABASE is the one-row table such
            // a select reads from.
            t.Id = m_q.Intreg(QStringLiteral("ID"));
            m_q.Close();
            // No sheet and a page printed are NULL (a parameter would bind an empty text); a sheet
            // without a series has an empty one, so that its number is still found by series.
            m_q.SQL(QStringLiteral("INSERT INTO TIPARIRI (ID_TIPARIRE, ID_ELEVI, NUME_ELEV, COD_FORMULAR, PAGINA, IMPRIMANTA, "
                                   "DATA_ORA, MOD_TIPARIRE, SERIE_FOAIE, NUMAR_FOAIE, STARE) VALUES (:ID, :ID_ELEVI, "
                                   ":NUME_ELEV, :COD_FORMULAR, :PAGINA, :IMPRIMANTA, :DATA_ORA, :MOD_TIPARIRE, %1, %2)")
                        .arg(t.Foaie.Goala() ? QStringLiteral("NULL, NULL") : QStringLiteral(":SERIE, :NUMAR"),
                             t.Stare == TStareTiparire::Tiparita ? QStringLiteral("NULL") : QStringLiteral(":STARE")));
            // SERIE, NUMAR and STARE are bound only when their placeholders were put in the text
            // above.
            m_q.Param(QStringLiteral("ID"), t.Id);
            if (!t.Foaie.Goala()) {
                m_q.Param(QStringLiteral("SERIE"), t.Foaie.Serie.left(32));
                m_q.Param(QStringLiteral("NUMAR"), t.Foaie.Numar);
            }
            if (t.Stare != TStareTiparire::Tiparita)
                m_q.Param(QStringLiteral("STARE"), TextStareTiparire(t.Stare));
            m_q.Param(QStringLiteral("ID_ELEVI"), t.IdElev);
            m_q.Param(QStringLiteral("NUME_ELEV"), t.NumeElev.left(256));
            m_q.Param(QStringLiteral("COD_FORMULAR"), t.Document);
            m_q.Param(QStringLiteral("PAGINA"), t.Pagina);
            m_q.Param(QStringLiteral("IMPRIMANTA"), t.Imprimanta.left(256));
            // A page keeps its own time if it has one; the returned copy gets the same call time
            // that was written.
            m_q.Param(QStringLiteral("DATA_ORA"), t.DataOra.isValid() ? t.DataOra : acum);
            m_q.Param(QStringLiteral("MOD_TIPARIRE"), TextModTiparire(t.Mod));
            m_q.ExecSQL();
            m_q.Close();
            if (!t.DataOra.isValid())
                t.DataOra = acum;
            scrise << t;
        }
    });
    return scrise;
}

// All ids are updated in one transaction. An id that is not in the table changes no row and is not
// reported.
void TScriitorRegistru::MarcheazaEsuate(const QList<int> &id)
{
    if (id.isEmpty())
        return;
    ScrieInTranzactie(m_tr, [&] {
        for (int i : id) {
            m_q.SQL(QStringLiteral("UPDATE TIPARIRI SET STARE = :STARE WHERE ID_TIPARIRE = :ID"));
            m_q.Param(QStringLiteral("STARE"), TextStareTiparire(TStareTiparire::Esuata));
            m_q.Param(QStringLiteral("ID"), i);
            m_q.ExecSQL();
            m_q.Close();
        }
    });
}

void TScriitorRegistru::Anuleaza(int id, const QString &motiv)
{
    // The reason is trimmed and cut to 256 characters before it is stored.
    if (motiv.trimmed().isEmpty())
        throw EEroare(QStringLiteral("Scrieti motivul anularii foii."));
    ScrieInTranzactie(m_tr, [&] {
        m_q.SQL(QStringLiteral("SELECT MOD_TIPARIRE, STARE, SERIE_FOAIE, NUMAR_FOAIE FROM TIPARIRI WHERE ID_TIPARIRE = :ID"));
        m_q.Param(QStringLiteral("ID"), id);
        m_q.Open();
        if (m_q.Eof())
            throw EEroare(QStringLiteral("Randul nu mai este in registru."));
        const TFoaie foaie{m_q.Text(QStringLiteral("SERIE_FOAIE")), m_q.Text(QStringLiteral("NUMAR_FOAIE"))};
        const TStareTiparire stare = StareDinText(m_q.Text(QStringLiteral("STARE")));
        const TModTiparire mod = ModTiparireDinText(m_q.Text(QStringLiteral("MOD_TIPARIRE")));
        m_q.Close();
        // Only printer pages can be cancelled: PDFs and proofs used no sheet.
        if (mod != TModTiparire::Imprimanta)
            throw EEroare(QStringLiteral("Doar o foaie tiparita la imprimanta se poate anula."));
        // A failed job's sheet that came out anyway is cancelled too, so its number is spent.
        if (stare == TStareTiparire::Anulata)
            throw EEroare(QStringLiteral("Pagina este deja anulata."));
        // Every page on the sheet goes with it; a page without a sheet number alone.
        m_q.SQL(foaie.Goala()
                    ? QStringLiteral("UPDATE TIPARIRI SET STARE = :STARE, MOTIV_ANULARE = :MOTIV, DATA_ANULARE = :DATA WHERE "
                                     "ID_TIPARIRE = :ID")
                    : QStringLiteral("UPDATE TIPARIRI SET STARE = :STARE, MOTIV_ANULARE = :MOTIV, DATA_ANULARE = :DATA WHERE "
                                     "SERIE_FOAIE = :SERIE AND CAST(NUMAR_FOAIE AS BIGINT) = :NUMAR AND MOD_TIPARIRE = :MOD "
                                     "AND (%1 OR STARE = 'esuat')").arg(Tiparita));
        m_q.Param(QStringLiteral("STARE"), TextStareTiparire(TStareTiparire::Anulata));
        m_q.Param(QStringLiteral("MOTIV"), motiv.trimmed().left(256));
        m_q.Param(QStringLiteral("DATA"), QDateTime::currentDateTime());
        if (foaie.Goala()) {
            m_q.Param(QStringLiteral("ID"), id);
        } else {
            m_q.Param(QStringLiteral("SERIE"), foaie.Serie);
            m_q.Param(QStringLiteral("NUMAR"), foaie.Numar.toLongLong());
            m_q.Param(QStringLiteral("MOD"), TextModTiparire(TModTiparire::Imprimanta));
        }
        // For a sheet, every printer row with the same series and numeric number that is printed
        // or failed becomes cancelled; rows cancelled before keep their own reason and date.
        m_q.ExecSQL();
        m_q.Close();
    });
}

QList<TTiparire> CitesteRegistrul(const TFiltruRegistru &filtru)
{
    QStringList conditii;
    // Each condition and its parameter are added under the same test, so every placeholder in the
    // text gets a value.
    if (filtru.De.isValid())
        conditii << QStringLiteral("DATA_ORA >= :DE");
    if (filtru.Pana.isValid())
        conditii << QStringLiteral("DATA_ORA < :PANA");
    if (!filtru.Document.isEmpty())
        conditii << QStringLiteral("COD_FORMULAR = :DOC");
    QList<TTiparire> r;
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q5;
    TInchide inchide(q);
    q.SQL(QStringLiteral("SELECT ID_TIPARIRE, ID_ELEVI, NUME_ELEV, COD_FORMULAR, PAGINA, IMPRIMANTA, DATA_ORA, MOD_TIPARIRE, "
                         "SERIE_FOAIE, NUMAR_FOAIE, STARE, MOTIV_ANULARE, DATA_ANULARE FROM TIPARIRI%1 ORDER BY DATA_ORA DESC, ID_TIPARIRE DESC")
              .arg(conditii.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditii.join(QStringLiteral(" AND "))));
    if (filtru.De.isValid())
        q.Param(QStringLiteral("DE"), filtru.De.startOfDay());
    if (filtru.Pana.isValid())
        q.Param(QStringLiteral("PANA"), filtru.Pana.addDays(1).startOfDay());
    if (!filtru.Document.isEmpty())
        q.Param(QStringLiteral("DOC"), filtru.Document);
    for (q.Open(); !q.Eof(); q.Next()) {
        TTiparire t;
        t.Id = q.Intreg(QStringLiteral("ID_TIPARIRE"));
        // A NULL student reads as -1, as in TTiparire's default; a NULL id would read as 0.
        t.IdElev = q.Intreg(QStringLiteral("ID_ELEVI"), -1);
        t.NumeElev = q.Text(QStringLiteral("NUME_ELEV"));
        // Document codes are trimmed here and in UltimeleTiparite, so they compare equal to codes
        // that have no padding.
        t.Document = q.Text(QStringLiteral("COD_FORMULAR")).trimmed();
        t.Pagina = q.Intreg(QStringLiteral("PAGINA"));
        t.Imprimanta = q.Text(QStringLiteral("IMPRIMANTA"));
        t.DataOra = q.Camp(QStringLiteral("DATA_ORA")).toDateTime();
        t.Mod = ModTiparireDinText(q.Text(QStringLiteral("MOD_TIPARIRE")));
        t.Foaie = {q.Text(QStringLiteral("SERIE_FOAIE")), q.Text(QStringLiteral("NUMAR_FOAIE"))};
        t.Stare = StareDinText(q.Text(QStringLiteral("STARE")));
        t.MotivAnulare = q.Text(QStringLiteral("MOTIV_ANULARE"));
        t.DataAnulare = q.Camp(QStringLiteral("DATA_ANULARE")).toDateTime();
        r << t;
    }
    return r;
}

TUltimeleTiparite UltimeleTiparite()
{
    TUltimeleTiparite r;
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q5;
    TInchide inchide(q);
    // The STARE test is the same as Tiparita's: only pages that came out. Failed and cancelled
    // rows are ignored even if they are newer.
    q.SQL(QStringLiteral("SELECT ID_ELEVI, COD_FORMULAR, PAGINA, MAX(DATA_ORA) AS ULTIMA FROM TIPARIRI WHERE MOD_TIPARIRE = "
                         ":MOD AND ID_ELEVI IS NOT NULL AND (STARE IS NULL OR STARE = '') GROUP BY ID_ELEVI, COD_FORMULAR, PAGINA"));
    q.Param(QStringLiteral("MOD"), TextModTiparire(TModTiparire::Imprimanta));
    // operator[] creates the student's and the document's entries as it goes, so a student with no
    // printed page is not in the result at all.
    for (q.Open(); !q.Eof(); q.Next())
        r[q.Intreg(QStringLiteral("ID_ELEVI"))][q.Text(QStringLiteral("COD_FORMULAR")).trimmed()]
            .insert(q.Intreg(QStringLiteral("PAGINA")), q.Camp(QStringLiteral("ULTIMA")).toDateTime());
    return r;
}

TFoaie UrmatoareaFoaie(const QString &document)
{
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q5;
    TInchide inchide(q);
    // The newest front's sheet: a back carries an older front's number, and a sheet a failed job may
    // have pulled in is not proposed again (typed, it is still accepted).
    q.SQL(QStringLiteral("SELECT FIRST 1 SERIE_FOAIE, NUMAR_FOAIE FROM TIPARIRI WHERE COD_FORMULAR = :DOC AND NUMAR_FOAIE IS NOT "
                         "NULL AND PAGINA = 0 ORDER BY ID_TIPARIRE DESC"));
    q.Param(QStringLiteral("DOC"), document);
    q.Open();
    if (q.Eof())
        return {};
    // The newest front is chosen by id, not by the largest number. For example, if the last
    // front's sheet was "0041", "0042" is proposed.
    return TFoaie{q.Text(QStringLiteral("SERIE_FOAIE")), q.Text(QStringLiteral("NUMAR_FOAIE"))}.Urmatoarea();
}

QString FoaieFolosita(const TFoaie &prima, int n)
{
    // An empty sheet, a number that is not digits, or n of zero or less gives no message and no
    // query.
    if (prima.Goala() || !NumarFoaieValid(prima.Numar) || n <= 0)
        return {};
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q5;
    TInchide inchide(q);
    q.SQL(QStringLiteral("SELECT FIRST 1 NUME_ELEV, COD_FORMULAR, PAGINA, DATA_ORA, STARE, SERIE_FOAIE, NUMAR_FOAIE FROM TIPARIRI "
                         "WHERE SERIE_FOAIE = :SERIE AND CAST(NUMAR_FOAIE AS BIGINT) BETWEEN :DE AND :PANA AND %1 "
                         "ORDER BY CAST(NUMAR_FOAIE AS BIGINT), ID_TIPARIRE").arg(NeEsuata));
    q.Param(QStringLiteral("SERIE"), prima.Serie);
    q.Param(QStringLiteral("DE"), prima.Numar.toLongLong());
    // The range includes both ends: first "0010" with n 3 checks numbers 10 to 12, and reports the
    // lowest taken one first.
    q.Param(QStringLiteral("PANA"), prima.Numar.toLongLong() + n - 1);
    q.Open();
    return q.Eof() ? QString() : CineAreFoaia(q);
}
