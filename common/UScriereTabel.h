#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Writes a table (a header row, then the rows, every cell as text) to a workbook a spreadsheet
// opens: ".xlsx" (one sheet, text cells, the header bold and frozen) or ".csv" (UTF-8 with a
// byte order mark, ";" between cells, as a Romanian spreadsheet reads it), by the file's
// extension. The file appears whole or not at all; EEroare in Romanian naming it otherwise.
// A text cell that begins with "=", "+", "-" or "@" is never taken for a formula: in .xlsx it is
// a string cell, in .csv it gets a leading apostrophe (which the import strips).
void ScrieTabel(const QString &fisier, const QString &foaie, const QStringList &antet, const QList<QStringList> &randuri);
// The same with typed cells: a QDateTime is a date cell (dd/mm/yyyy hh:mm), an integer a number
// cell, anything else text.
void ScrieTabel(const QString &fisier, const QString &foaie, const QStringList &antet, const QList<QVariantList> &randuri);

// A text as a CSV cell must hold it so that no spreadsheet reads it as a formula.
QString TextCsvSigur(const QString &text);

// The filter of the save dialogs that offer both.
extern const QString FiltruTabel;   // "Registru Excel (*.xlsx);;Text separat prin punct si virgula (*.csv)"

// One CSV line: cells with ";", a quote or a line break are quoted, inner quotes doubled.
QString LinieCsv(const QStringList &celule);
