#pragma once
#include <QList>
#include <QString>
#include <cstdint>

class QSqlError;

// The engine's error codes of one failure: its own numbers (isc_...), the system's error numbers
// it passed on (errno), and the SQLCODE. They, not the English text, tell a failure's cause.
struct TCoduriMotor
{
    QList<qint64> Gds;
    QList<int> Sistem;
    int Sql = 0;
    // The text of an exception the database's own procedures or triggers raised: written by whoever
    // made them for the user, not by the engine.
    QString MesajExceptie;

    bool Are(qint64 cod) const { return Gds.contains(cod); }
    bool AreSistem(int cod) const { return Sistem.contains(cod); }
    // The first of the engine's codes, for a cause the program does not know ("" without one).
    QString Primul() const;

    // From the engine's status vector (the client API, the services manager).
    static TCoduriMotor DinVector(const intptr_t *vector);
    // From an error of the Qt driver, which hands on only the SQLCODE and the text that the
    // engine made of its status vector: the codes are found again by matching that text with
    // the engine's own message of each code (from its message file, in whatever language it is)
    // and with the system's own text of each error number.
    static TCoduriMotor DinEroare(const QSqlError &eroare);
    // The same, from the text alone.
    static TCoduriMotor DinText(const QString &textMotor, int codSql = 0);
    // The engine's own text of a status vector, as its client library writes it (English): for
    // the terminal and for tests, never for the user.
    static QString TextMotor(const intptr_t *vector);
};
