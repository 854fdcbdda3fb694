#include "ULegaturaElev.h"
#include "UDm.h"
#include "UQuery.h"
#include "UScrieValoare.h"
#include "UTranzactie.h"

int CitesteLegatura(TQuery &q, int idElev, const QString &tabel)
{
    if (idElev == -1)
        return -1;
    TCitire citire(DM->Tr);
    TInchide inchide(q);
    // The record version is the transaction that last wrote the row: the latest link first.
    q.SQL(QStringLiteral("SELECT FIRST 1 IDF_%1 AS \"ID\" FROM \"DATE\" WHERE (ID_ELEVI = :ID) AND (IDF_%1 IS NOT NULL) "
                         "ORDER BY RDB$RECORD_VERSION DESC")
              .arg(tabel));
    q.Param(QStringLiteral("ID"), idElev);
    q.Open();
    return q.Eof() ? -1 : q.Intreg(QStringLiteral("ID"));
}

QHash<int, int> CitesteLegaturile(TQuery &q, const QString &tabel)
{
    QHash<int, int> r;
    QList<int> nepotrivite;
    TCitire citire(DM->Tr);
    {
        TInchide inchide(q);
        // A student's rows normally agree on the link (ScrieLegatura writes them all): the smallest
        // and largest link of each student, grouped on the server, settle those at once. The whole
        // range of the column is the same as IS NOT NULL, but it walks the link's index instead of
        // every value row.
        q.SQL(QStringLiteral("SELECT ID_ELEVI, MIN(IDF_%1) AS A, MAX(IDF_%1) AS B FROM \"DATE\" WHERE (ID_ELEVI IS NOT "
                             "NULL) AND (IDF_%1 >= -2147483648) GROUP BY ID_ELEVI")
                  .arg(tabel));
        for (q.Open(); !q.Eof(); q.Next()) {
            const int id = q.Intreg(QStringLiteral("ID_ELEVI")), a = q.Intreg(QStringLiteral("A"));
            if (a == q.Intreg(QStringLiteral("B")))
                r.insert(id, a);
            else
                nepotrivite << id;
        }
    }
    // Rows that disagree (an older version of the program wrote them): the latest one wins, as
    // for a single student.
    for (int id : std::as_const(nepotrivite))
        r.insert(id, CitesteLegatura(q, id, tabel));
    return r;
}

bool LegaturaScrisa(TQuery &q, int idElev, const QString &tabel, int idInregistrare)
{
    TInchide inchide(q);
    q.SQL(QStringLiteral("SELECT COUNT(*) FROM \"DATE\" d WHERE (d.ID_ELEVI = :ID) AND ((d.IDF_%1 IS NOT NULL) OR EXISTS "
                         "(SELECT 1 FROM PROFIL_DIPLOMA p WHERE (p.ASOCIAT_CU = :TABEL) AND (p.COD_FORMULAR = d.COD_FORMULAR) "
                         "AND (p.COD_PAGINA = d.COD_PAGINA) AND (p.COD_CAMP = d.COD_CAMP))) AND (d.IDF_%1 IS DISTINCT FROM "
                         "CAST(:NOU AS INTEGER))")
              .arg(tabel));
    q.Param(QStringLiteral("NOU"), idInregistrare == -1 ? IdNul() : QVariant(idInregistrare));
    q.Param(QStringLiteral("ID"), idElev);
    q.Param(QStringLiteral("TABEL"), tabel);
    q.Open();
    const bool alteLegaturi = q.Camp(0).toInt() > 0;
    q.Close();
    if (alteLegaturi)
        return false;
    // Without a record, a missing row means the same as an empty one.
    if (idInregistrare == -1)
        return true;
    q.SQL(QStringLiteral("SELECT COUNT(*) FROM PROFIL_DIPLOMA p WHERE (p.ASOCIAT_CU = :TABEL) AND NOT EXISTS (SELECT 1 "
                         "FROM \"DATE\" d WHERE (d.ID_ELEVI = :ID) AND (d.COD_FORMULAR = p.COD_FORMULAR) AND "
                         "(d.COD_PAGINA = p.COD_PAGINA) AND (d.COD_CAMP = p.COD_CAMP))"));
    q.Param(QStringLiteral("ID"), idElev);
    q.Param(QStringLiteral("TABEL"), tabel);
    q.Open();
    return q.Camp(0).toInt() == 0;
}

void ScrieLegatura(TQuery &q, int idElev, const QString &tabel, int idInregistrare)
{
    const QVariant nou = idInregistrare == -1 ? IdNul() : QVariant(idInregistrare);
    TInchide inchide(q);
    // First every row that holds a link or belongs to a field of the table, then the rows missing.
    const QString instructiuni[] = {
        QStringLiteral("UPDATE \"DATE\" d SET IDF_%1 = :NOU WHERE (d.ID_ELEVI = :ID) AND ((d.IDF_%1 IS NOT NULL) OR EXISTS "
                       "(SELECT 1 FROM PROFIL_DIPLOMA p WHERE (p.ASOCIAT_CU = :TABEL) AND (p.COD_FORMULAR = d.COD_FORMULAR) "
                       "AND (p.COD_PAGINA = d.COD_PAGINA) AND (p.COD_CAMP = d.COD_CAMP)))"),
        QStringLiteral("INSERT INTO \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, ID_ELEVI, IDF_%1) "
                       "SELECT DISTINCT p.COD_FORMULAR, p.COD_PAGINA, p.COD_CAMP, '', 0, CAST(:ID AS INTEGER), CAST(:NOU AS "
                       "INTEGER) FROM PROFIL_DIPLOMA p WHERE (p.ASOCIAT_CU = :TABEL) AND NOT EXISTS (SELECT 1 FROM \"DATE\" d "
                       "WHERE (d.ID_ELEVI = :ID) AND (d.COD_FORMULAR = p.COD_FORMULAR) AND (d.COD_PAGINA = p.COD_PAGINA) AND "
                       "(d.COD_CAMP = p.COD_CAMP))"),
    };
    for (const QString &sql : instructiuni) {
        q.SQL(sql.arg(tabel));
        q.Param(QStringLiteral("NOU"), nou);
        q.Param(QStringLiteral("ID"), idElev);
        q.Param(QStringLiteral("TABEL"), tabel);
        q.ExecSQL();
        q.Close();
    }
}
