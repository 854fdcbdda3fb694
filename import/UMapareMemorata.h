#pragma once
#include "UPlanPreluare.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The choices of the last import, which the next one proposes: for each field page its source,
// column, texts and ticks, the CNP column, the documents ticked and the linked records (the
// school). They are the user's own working habits with his workbooks, so they live with the
// program's other settings of the user (the registry on Windows, an INI file elsewhere), not in
// the database that other workstations share.
struct TMapareMemorata
{
    struct TCamp
    {
        TSursaCamp Sursa;
        bool Restul = false; // "Nu import restul campurilor acestui formular" ticked on its page
        // The header of its column in the sheet it was chosen on; null when not known (no column,
        // or stored by an older version).
        QString Antet;
    };

    QHash<QString, TCamp> Campuri; // by field code
    QString ColoanaCnp;
    QString AntetCnp; // null when not known
    QStringList Formulare;
    QHash<QString, TSursaLegatura> Legaturi; // by table
    QHash<QString, QString> AnteteLegaturi;  // by table: the header of its column, when it has one
    bool Gol = true; // nothing stored yet

    static QString Cheie();
    // What is stored; nothing (Gol) when none was or it cannot be read.
    static TMapareMemorata Citeste();
    // Replaces what is stored; false when the settings cannot be written.
    bool Scrie() const;
    // Where the user finds the settings, for a message.
    static QString Loc();

    // Why a remembered column is not taken in a sheet whose header there is another: empty when it
    // is taken (same header, compared without regard to case and blanks, or none remembered).
    static QString MotivAntet(const QString &litere, const QString &antetMemorat, const TListaColoaneExcel &coloane,
                              const QString &ce = QStringLiteral("acest camp a fost luat"));
};
