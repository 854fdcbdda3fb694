#pragma once
#include "UColoaneExcel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A sheet written by this program's "Exporta lista...": every header is one of the export's own
// (ColoaneLista), so every column is mapped without asking.
struct TExportRecunoscut
{
    bool Gasit = false;
    QString LitereCnp;
    QHash<QString, QString> Campuri; // student field code -> column letters (the CNP too)
    QStringList Formulare;           // the documents whose fields the sheet carries
    struct TTabel
    {
        QString Tabel;
        QString LitereDenumire; // the column of the record's text, if any
        QList<std::pair<QString, QString>> Campuri; // record field code -> column letters
    };
    QList<TTabel> Tabele; // the linked tables with at least one column of their fields
};

// Nothing found (Gasit false) when a header is not one of the export's, when two columns carry
// the same header, or when the sheet has no CNP column.
TExportRecunoscut RecunoasteExport(const TListaColoaneExcel &coloane);
