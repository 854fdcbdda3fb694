/*
 * Provides the floors for the benchmarks: each function does the reading or drawing a measured
 * step needs in the plainest form, one query per table, and keeps nothing. Citeste walks every row
 * of a prepared query, and Literal quotes text for the SQL that PodeaLista assembles. PodeaPornire
 * opens its own connection to the database file. PodeaLista, PodeaElev and PodeaExport read
 * through the TDM's queries, and PodeaRandare draws pages into a PDF with no data.
 */
#include "TPodele.h"

#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include "UDm.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// Reads every row and column, as a step that used the data would.
int Citeste(TQuery &q)
{
    int n = 0;
    for (q.Open(); !q.Eof(); q.Next())
        n += q.Camp(0).isNull() ? 0 : 1;
    q.Close();
    return n;
}

// Doubles each single quote and wraps the text in quotes: O'Neil becomes 'O''Neil'.
QString Literal(const QString &s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }
} // namespace

void PodeaPornire(const QString &fisier)
{
    // A named connection keeps the floor off the program's default one.
    const QString nume = QStringLiteral("podea");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nume);
        db.setDatabaseName(fisier);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open())
            qFatal("cannot open %s", qPrintable(fisier));
        // Only reads happen, so the transaction is rolled back.
        db.transaction();
        for (const char *t : {"RDB$RELATIONS", "RDB$RELATION_FIELDS", "RDB$GENERATORS", "RDB$INDICES",
                              "RDB$RELATION_CONSTRAINTS", "PROFIL_DIPLOMA", "TABELE", "TIPURI_DE_DATE"}) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT * FROM ") + QLatin1String(t));
            while (q.next())
                q.value(0);
        }
        db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(nume);
}

void PodeaLista(TDM &dm, const QString &expresie)
{
    TCitire citire(dm.Tr);
    // The expression's fields and the fields they inherit from, from the profile read once.
    QHash<QString, QString> similar;
    // Keys join the form, page and field codes with dots, and each maps to the field's SIMILAR_CU.
    dm.Q1.SQL(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA"));
    for (dm.Q1.Open(); !dm.Q1.Eof(); dm.Q1.Next())
        similar.insert(dm.Q1.Text(QStringLiteral("COD_FORMULAR")) + QLatin1Char('.') + dm.Q1.Text(QStringLiteral("COD_PAGINA"))
                           + QLatin1Char('.') + dm.Q1.Text(QStringLiteral("COD_CAMP")),
                       dm.Q1.Text(QStringLiteral("SIMILAR_CU")));
    dm.Q1.Close();
    QSet<QString> campuri;
    const QRegularExpression acolade(QStringLiteral("\\{([^}]*)\\}"));
    // Each {...} capture starts a chain through SIMILAR_CU: with {A.1.X} and A.1.X similar to
    // B.1.Y, both codes are taken. The chain stops at an empty value or at a code already taken,
    // so a loop of references ends.
    for (auto it = acolade.globalMatch(expresie); it.hasNext();)
        for (QString c = it.next().captured(1); !c.isEmpty() && !campuri.contains(c); c = similar.value(c).trimmed())
            campuri.insert(c);
    QStringList conditii;
    for (const QString &c : std::as_const(campuri)) {
        QString f, p, k;
        TDM::DescompuneCod(c, f, p, k);
        // One condition per distinct field, ORed below into a single query on DATE.
        conditii << QStringLiteral("(COD_FORMULAR=%1 AND COD_PAGINA=%2 AND COD_CAMP=%3)").arg(Literal(f), Literal(p), Literal(k));
    }
    dm.Q5.SQL(QStringLiteral("SELECT ID_ELEVI FROM ELEVI ORDER BY ID_ELEVI"));
    Citeste(dm.Q5);
    dm.Q2.SQL(QStringLiteral("SELECT * FROM \"DATE\" WHERE ") + conditii.join(QStringLiteral(" OR ")));
    Citeste(dm.Q2);
    // The school column and the printed columns: each student's link (one a student, grouped on
    // the server) and the register. (The names of the few schools are left out: a handful of
    // lookups.)
    dm.Q2.SQL(QStringLiteral("SELECT ID_ELEVI, MAX(IDF_SCOALA) FROM \"DATE\" WHERE (ID_ELEVI IS NOT NULL) AND "
                             "(IDF_SCOALA >= -2147483648) GROUP BY ID_ELEVI"));
    Citeste(dm.Q2);
    dm.Q2.SQL(QStringLiteral("SELECT * FROM TIPARIRI"));
    Citeste(dm.Q2);
}

void PodeaElev(TDM &dm, int idElev)
{
    TCitire citire(dm.Tr);
    dm.Q1.SQL(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA"));
    Citeste(dm.Q1);
    dm.Q2.SQL(QStringLiteral("SELECT * FROM \"DATE\" WHERE ID_ELEVI=:ID"));
    dm.Q2.Param(QStringLiteral("ID"), idElev);
    Citeste(dm.Q2);
    // Takes the first school id among the student's rows; with none, scoala stays null and the
    // next query is bound to it as is.
    dm.Q3.SQL(QStringLiteral("SELECT FIRST 1 IDF_SCOALA FROM \"DATE\" WHERE ID_ELEVI=:ID AND IDF_SCOALA IS NOT NULL"));
    dm.Q3.Param(QStringLiteral("ID"), idElev);
    dm.Q3.Open();
    const QVariant scoala = dm.Q3.Camp(0);
    dm.Q3.Close();
    dm.Q3.SQL(QStringLiteral("SELECT * FROM \"DATE\" WHERE ID_SCOALA=:ID"));
    dm.Q3.Param(QStringLiteral("ID"), scoala);
    Citeste(dm.Q3);
}

void PodeaExport(TDM &dm)
{
    TCitire citire(dm.Tr);
    dm.Q1.SQL(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA"));
    Citeste(dm.Q1);
    dm.Q2.SQL(QStringLiteral("SELECT * FROM \"DATE\""));
    Citeste(dm.Q2);
}

void PodeaRandare(const QString &fisier, int pagini, int texte)
{
    QPdfWriter pdf(fisier);
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    QPainter p(&pdf);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(180);
    p.setFont(f);
    // At 1200 dpi, k = 1200 / 25.4 ≈ 47.24 device units per millimetre, so the positions below are
    // written in millimetres.
    const double k = 1200 / 25.4;
    for (int pg = 0; pg < pagini; ++pg) {
        // Every page after the first needs newPage; the painter opens the first.
        if (pg > 0)
            pdf.newPage();
        for (int t = 0; t < texte; ++t) {
            // A clip and a move for each text, as a certificate's areas have.
            p.save();
            // Five texts to a row, 55 mm apart from 15 mm, with rows 12 mm apart from 20 mm: text
            // 7 sits at 125 mm, 32 mm and is clipped to 50 by 5 mm.
            const QPoint o(int((15 + (t % 5) * 55) * k), int((20 + (t / 5) * 12) * k));
            p.setClipRect(QRect(o, QSize(int(50 * k), int(5 * k))));
            p.translate(o);
            p.drawText(0, 150, QStringLiteral("Popescu Maria %1").arg(t));
            // Restoring drops the clip and the move, so each text's origin is counted from the
            // page corner again.
            p.restore();
        }
    }
}
