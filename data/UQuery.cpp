/*
 * Wraps QSqlQuery so that SQL with named parameters (":NAME") runs as positional statements. The
 * order of use is SQL to set the text (which also drops old values), Param for each value, then
 * Open or ExecSQL. Inside an active transaction, prepared statements are cached by SQL text, and
 * each keeps its parameter names and a column map. Open, Next and Eof walk the rows, and Camp,
 * Text and Intreg read the current row by upper-cased column name.
 */
#include "UQuery.h"
#include "UEroareBaza.h"

#include <QSqlError>
#include <QSqlRecord>

// Rewrites each ":name" outside quotes as "?" and collects the names upper-cased, in order and
// with repeats. For example ":id AND x = ':a'" becomes "? AND x = ':a'" with nume ["ID"]. A
// doubled quote inside a string closes and reopens the quote, so the text is still followed
// correctly.
QString TQuery::Pozitional(const QString &sql, QVector<QString> &nume)
{
    nume.clear();
    QString rez;
    rez.reserve(sql.size());
    QChar ghilimea;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!ghilimea.isNull()) {
            if (c == ghilimea)
                ghilimea = QChar();
            rez += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            ghilimea = c;
            rez += c;
        } else if (c == QLatin1Char(':') && i + 1 < sql.size()
                   && (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))) {
            // A name starts with a letter or "_", and may go on with letters, digits, "_" and "$".
            qsizetype j = i + 1;
            while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_') || sql[j] == QLatin1Char('$')))
                ++j;
            nume << sql.mid(i + 1, j - i - 1).toUpper();
            rez += QLatin1Char('?');
            // The loop's ++i then resumes right after the name.
            i = j - 1;
        } else {
            rez += c;
        }
    }
    return rez;
}

void TQuery::SQL(const QString &text)
{
    Close();
    m_text = text;
    m_valori.clear();
}

void TQuery::Param(const QString &nume, const QVariant &valoare) { m_valori.insert(nume.toUpper(), valoare); }

void TQuery::ParamCod(const QString &formular, const QString &pagina, const QString &camp)
{
    Param(QStringLiteral("COD_FORMULAR"), formular);
    Param(QStringLiteral("COD_PAGINA"), pagina);
    Param(QStringLiteral("COD_CAMP"), camp);
}

void TQuery::Eroare(const QSqlQuery &q) const
{
    // Eroare always throws, so the callers in Executa never go on past a failed prepare or exec.
    const EEroareBaza e(q.lastError(), QString());
    // The statement and the engine's text are for the one who reads the terminal, never the user;
    // a conflict is tried again and is no news.
    if (!e.Conflict())
        qWarning("certavo: the database refused a statement: %s\n%s", qPrintable(q.lastError().text()), qPrintable(m_text));
    throw e;
}

void TQuery::Executa()
{
    Close();
    const bool inTranzactie = m_tr && m_tr->Active();
    // Outside a transaction nothing is cached and each run prepares again. Inside one, the cache
    // lives only for the transaction's generation and is emptied once it holds more than 64
    // statements.
    if (!inTranzactie || m_generatie != m_tr->Generatie() || m_pregatite.size() > 64) {
        m_pregatite.clear();
        m_generatie = inTranzactie ? m_tr->Generatie() : 0;
    }
    std::shared_ptr<TPregatit> p = m_pregatite.value(m_text);
    if (!p) {
        p = std::make_shared<TPregatit>();
        p->q = QSqlQuery(m_db);
        p->q.setForwardOnly(true);
        if (!p->q.prepare(Pozitional(m_text, p->nume)))
            Eroare(p->q);
        if (inTranzactie)
            m_pregatite.insert(m_text, p);
    }
    // Values are bound by position, following the names found in the text, so a value set under a
    // name the text lacks is simply not used.
    for (int i = 0; i < p->nume.size(); ++i) {
        QVariant v = m_valori.value(p->nume[i]);
        // An unset or null text parameter is bound as an empty text.
        if (!v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isNull()))
            v = QStringLiteral("");
        p->q.bindValue(i, v);
    }
    if (!p->q.exec())
        Eroare(p->q);
    // The column map is built once per prepared statement, from its first run that returns rows;
    // names are upper-cased, and for a repeated name the later column wins.
    if (p->coloane.isEmpty() && p->q.isSelect()) {
        const QSqlRecord r = p->q.record();
        for (int i = 0; i < r.count(); ++i) {
            p->numeColoane << r.fieldName(i).toUpper();
            p->coloane.insert(p->numeColoane.last(), i);
        }
    }
    m_curent = p;
    m_activ = true;
}

void TQuery::Open()
{
    Executa();
    // After Open the first row is current; if there is no row, Eof is true at once.
    m_eof = !m_curent->q.next();
}

void TQuery::ExecSQL()
{
    Executa();
    // A statement that returns no rows leaves Eof true, so Camp returns an empty QVariant.
    m_eof = true;
}

void TQuery::Next()
{
    if (!m_eof)
        m_eof = !m_curent->q.next();
}

void TQuery::Close()
{
    // finish releases the statement's results but keeps it prepared for the cache.
    if (m_activ && m_curent)
        m_curent->q.finish();
    m_activ = false;
    m_eof = true;
}

int TQuery::RanduriAfectate() const { return m_curent ? m_curent->q.numRowsAffected() : 0; }

QVariant TQuery::Camp(const QString &nume) const
{
    // At Eof (after ExecSQL, Close or the last row), reading a field gives an invalid QVariant
    // rather than an error.
    if (m_eof)
        return {};
    const int i = m_curent->coloane.value(nume.toUpper(), -1);
    if (i < 0)
        throw EEroare(QStringLiteral("Campul %1 nu exista in rezultat.").arg(nume));
    return m_curent->q.value(i);
}

QVariant TQuery::Camp(int coloana) const { return m_eof ? QVariant() : m_curent->q.value(coloana); }

QString TQuery::Text(const QString &nume) const
{
    const QVariant v = Camp(nume);
    return v.isNull() ? QString() : v.toString();
}

int TQuery::Intreg(const QString &nume, int implicit) const
{
    const QVariant v = Camp(nume);
    // A NULL column, or any read at Eof, gives implicit. For example, Intreg("ID_ELEVI", -1) on a
    // NULL value returns -1.
    return v.isNull() ? implicit : v.toInt();
}
