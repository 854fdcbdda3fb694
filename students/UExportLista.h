#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The students as a table: one row per student in the order they were added, one column per
// field of the students that has an editor (in the profile's order, headed by its label), and
// one column per record table the students link to (the school), with that record's text.
struct TTabelElevi
{
    QStringList Antet;
    QList<QStringList> Randuri;
    QList<int> IdElevi;
};
TTabelElevi TabelElevi();

// "Exporta lista...": the table into a .xlsx or .csv file (by its extension).
void ExportaLista(const QString &fisier);
