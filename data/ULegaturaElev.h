#pragma once
#include <QHash>
#include <QString>

class TQuery;

// A student's link to one record of another record table (the student's school): the column
// "IDF_" + table of the student's rows of "DATE". Every reader and writer of a link goes
// through these two, so the record editor's drop-down and the import agree on it.

// The record of Tabel the student is linked to, or -1 when none of the student's rows holds a
// link (or IdElev is -1). Where the rows disagree, the most recently written link wins.
// Reads on Q, inside the caller's transaction when there is one.
int CitesteLegatura(TQuery &q, int idElev, const QString &tabel);
// The same for every student at once (a list of many students reads them in one query):
// student id -> record id, students without a link left out.
QHash<int, int> CitesteLegaturile(TQuery &q, const QString &tabel);

// Links the student to the record IdInregistrare of Tabel (-1: to none), inside the caller's
// writer transaction: every row of the student that holds a link to Tabel, and a row for
// every field the profile gives Tabel (inserted with an empty text when missing), get it, so
// all of them agree afterwards. Two statements on Q, whatever the number of fields.
void ScrieLegatura(TQuery &q, int idElev, const QString &tabel, int idInregistrare);
// Whether ScrieLegatura with that record would change nothing: every row of the student that
// holds a link or belongs to a field of Tabel already has it, and (for a record) every field
// of Tabel has its row. Reads on Q.
bool LegaturaScrisa(TQuery &q, int idElev, const QString &tabel, int idInregistrare);
