#pragma once
#include "UProfilDiploma.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

// The folders of the documents' files: "layouts/" beside the program, then the user's data folder.
QStringList DosareDocumente();

// The field lines the documents bring beside their layouts ("<Name>.profil" next to "<Name>.json"),
// to add to the program's own. A user's file of the same name takes the place of the program's. A
// field already known is skipped when defined the same way; a document that defines a known field
// differently, inherits from a field nobody has, puts a field in a table that is not a record table, or cannot be read brings none of its lines and its
// fault is kept under its layout file, so the catalog leaves that document out and says why.
struct TLiniiDocumente
{
    std::vector<TLinieProfilDiploma> Linii;
    QMap<QString, QString> Erori;   // layout file -> fault
};

// tabele: the record tables a field may belong to.
// faraMacheta: a layout file whose lines are left out (a form about to be written again).
TLiniiDocumente CitesteLiniiDocumente(const std::vector<TLinieProfilDiploma> &aleProgramului, const QStringList &tabele,
                                      const QStringList &dosare = DosareDocumente(), const QString &faraMacheta = {});
// The field list that belongs to a layout file.
QString FisierCampuri(const QString &fisierMacheta);
