#pragma once
#include "UCoduriMotor.h"
#include "UEroare.h"

#include <QSqlError>

// An error the database reported, with the engine's codes, so that a writer can tell a
// conflict with another workstation (which is worth trying again) from a real fault. The
// message is Romanian; the engine's text stays inside, for telling the causes apart only.
class EEroareBaza : public EEroare
{
public:
    // The message: the given beginning followed by the cause and what to do.
    EEroareBaza(const QSqlError &eroare, const QString &inceput);

    // The SQLCODE the Firebird client gave; 0 when it gave none.
    int CodSql() const { return m_coduri.Sql; }
    const TCoduriMotor &Coduri() const { return m_coduri; }
    const QString &TextBaza() const { return m_textBaza; }
    // Another transaction holds or has just changed the same rows: a lock or update
    // conflict, a deadlock, or a field's row that another transaction has just inserted.
    bool Conflict() const;
    // The row a value refers to is gone (a student deleted in another window).
    bool Stearsa() const;

private:
    EEroareBaza(const QSqlError &eroare, const QString &inceput, TCoduriMotor coduri);
    TCoduriMotor m_coduri;
    QString m_textBaza;
};
