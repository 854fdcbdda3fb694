#include "URegistruTipariri.h"
#include "UDm.h"
#include "UEroare.h"
#include "UMesajBaza.h"

#include <QSqlError>
#include <QUuid>

namespace {
const char *const TexteMod[] = {"imprimanta", "PDF", "proba"};
}

QString TextModTiparire(TModTiparire mod) { return QString::fromLatin1(TexteMod[int(mod)]); }

QString NumePagina(int pagina) { return pagina == 1 ? QStringLiteral("Verso") : QStringLiteral("Fata"); }

TModTiparire ModTiparireDinText(const QString &text)
{
    for (int i = 0; i < 3; ++i)
        if (text.trimmed() == QLatin1String(TexteMod[i]))
            return TModTiparire(i);
    return TModTiparire::Imprimanta;
}

TScriitorRegistru::TScriitorRegistru()
{
    if (!DM)
        throw EEroare(QStringLiteral("Baza de date nu este deschisa: paginile tiparite nu pot fi inregistrate."));
    m_numeConexiune = QStringLiteral("certavo-registru-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_db = QSqlDatabase::cloneDatabase(DM->Db, m_numeConexiune);
    if (!m_db.open())
        throw EEroare(QStringLiteral("Nu pot deschide baza de date pentru registrul tiparirilor: %1")
                          .arg(MesajBaza::MotivSiSfat(m_db.lastError())));
    m_tr.Conecteaza(m_db);
    m_q = TQuery(m_db, &m_tr);
    m_tr.LaSfarsit([this] { m_q.Close(); });
}

TScriitorRegistru::~TScriitorRegistru()
{
    m_tr.Rollback();
    m_q = TQuery();
    m_tr.Conecteaza(QSqlDatabase());
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_numeConexiune);
}

void TScriitorRegistru::Inregistreaza(const QList<TTiparire> &pagini)
{
    if (pagini.isEmpty())
        return;
    const QDateTime acum = QDateTime::currentDateTime();
    ScrieInTranzactie(m_tr, [&] {
        for (const TTiparire &t : pagini) {
            m_q.SQL(QStringLiteral("INSERT INTO TIPARIRI (ID_TIPARIRE, ID_ELEVI, NUME_ELEV, COD_FORMULAR, PAGINA, IMPRIMANTA, "
                                   "DATA_ORA, MOD_TIPARIRE) VALUES (GEN_ID(G_ID_TIPARIRI, 1), :ID_ELEVI, :NUME_ELEV, "
                                   ":COD_FORMULAR, :PAGINA, :IMPRIMANTA, :DATA_ORA, :MOD_TIPARIRE)"));
            m_q.Param(QStringLiteral("ID_ELEVI"), t.IdElev);
            m_q.Param(QStringLiteral("NUME_ELEV"), t.NumeElev.left(256));
            m_q.Param(QStringLiteral("COD_FORMULAR"), t.Document);
            m_q.Param(QStringLiteral("PAGINA"), t.Pagina);
            m_q.Param(QStringLiteral("IMPRIMANTA"), t.Imprimanta.left(256));
            m_q.Param(QStringLiteral("DATA_ORA"), t.DataOra.isValid() ? t.DataOra : acum);
            m_q.Param(QStringLiteral("MOD_TIPARIRE"), TextModTiparire(t.Mod));
            m_q.ExecSQL();
            m_q.Close();
        }
    });
}

QList<TTiparire> CitesteRegistrul(const TFiltruRegistru &filtru)
{
    QStringList conditii;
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
    q.SQL(QStringLiteral("SELECT ID_TIPARIRE, ID_ELEVI, NUME_ELEV, COD_FORMULAR, PAGINA, IMPRIMANTA, DATA_ORA, MOD_TIPARIRE "
                         "FROM TIPARIRI%1 ORDER BY DATA_ORA DESC, ID_TIPARIRE DESC")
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
        t.IdElev = q.Intreg(QStringLiteral("ID_ELEVI"), -1);
        t.NumeElev = q.Text(QStringLiteral("NUME_ELEV"));
        t.Document = q.Text(QStringLiteral("COD_FORMULAR")).trimmed();
        t.Pagina = q.Intreg(QStringLiteral("PAGINA"));
        t.Imprimanta = q.Text(QStringLiteral("IMPRIMANTA"));
        t.DataOra = q.Camp(QStringLiteral("DATA_ORA")).toDateTime();
        t.Mod = ModTiparireDinText(q.Text(QStringLiteral("MOD_TIPARIRE")));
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
    q.SQL(QStringLiteral("SELECT ID_ELEVI, COD_FORMULAR, PAGINA, MAX(DATA_ORA) AS ULTIMA FROM TIPARIRI WHERE MOD_TIPARIRE = "
                         ":MOD AND ID_ELEVI IS NOT NULL GROUP BY ID_ELEVI, COD_FORMULAR, PAGINA"));
    q.Param(QStringLiteral("MOD"), TextModTiparire(TModTiparire::Imprimanta));
    for (q.Open(); !q.Eof(); q.Next())
        r[q.Intreg(QStringLiteral("ID_ELEVI"))][q.Text(QStringLiteral("COD_FORMULAR")).trimmed()]
            .insert(q.Intreg(QStringLiteral("PAGINA")), q.Camp(QStringLiteral("ULTIMA")).toDateTime());
    return r;
}
