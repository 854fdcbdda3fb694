#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// One column of the list export: a field the user types (with an editor of its own), of a
// student (Tabel "ELEVI") or of the record a student links to (the school), or the display
// text of that record (Cod empty).
struct TColoanaLista
{
    QString Antet;
    QString Tabel;
    QString Cod; // "FORMULAR.PAGINA.CAMP"
    QString TipDeDate;
};

// The export's columns in order: the students' fields (the profile's order, headed by the label
// the student window shows, told apart by group or code when shared), then for each record table
// the record's text ("Scoala") and its fields ("Scoala: <label>"). The import knows the export by
// these headers.
QList<TColoanaLista> ColoaneLista();

// The students as a table: one row per student in the order they were added, a cell per column of
// ColoaneLista.
struct TTabelElevi
{
    QStringList Antet;
    QList<QStringList> Randuri;
    QList<int> IdElevi;
};
TTabelElevi TabelElevi();

// "Exporta lista...": the table into a .xlsx or .csv file (by its extension).
void ExportaLista(const QString &fisier);
