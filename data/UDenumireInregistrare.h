#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

// The text that names a record of a record table in lists and drop-downs: the values of the
// table's naming fields (the profile's CampuriTabel), joined by "; ", leaving out the empty
// ones and those the same record already showed ("Liceul X; Arad"). Reads inside the
// caller's transaction when there is one.
QString DenumireInregistrare(const QString &tabel, int id);
// The same from the naming expression already read (a list names many records with one).
QString DenumireDinExpresie(const QString &expresie, int id);

// The joining rule alone: values trimmed, the empty and the repeated ones left out.
QString UnesteDenumirea(const QStringList &valori, const QString &separator = QStringLiteral("; "));

// For every student linked to a record of Tabel (the school): that record's text as above.
// One query for the links and one naming per record, however many students share it.
QHash<int, QString> DenumiriLegaturilor(const QString &tabel);

// A student as the student list shows him (the profile's ListaCampuriElev).
QString NumeElev(int idElev);
