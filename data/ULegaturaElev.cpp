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
    TCitire citire(DM->Tr);
    TInchide inchide(q);
    // Only each student's latest link leaves the server. The whole range of the column is the
    // same as IS NOT NULL, but it walks the link's index instead of every value row.
    q.SQL(QStringLiteral("SELECT ID_ELEVI, \"ID\" FROM (SELECT ID_ELEVI, IDF_%1 AS \"ID\", ROW_NUMBER() OVER (PARTITION BY "
                         "ID_ELEVI ORDER BY RDB$RECORD_VERSION DESC) AS N FROM \"DATE\" WHERE (ID_ELEVI IS NOT NULL) AND "
                         "(IDF_%1 >= -2147483648)) WHERE N = 1")
              .arg(tabel));
    for (q.Open(); !q.Eof(); q.Next())
        r.insert(q.Intreg(QStringLiteral("ID_ELEVI")), q.Intreg(QStringLiteral("ID")));
    return r;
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
