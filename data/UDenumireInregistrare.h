#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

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

// A student as the student list shows him (the profile's ListaCampuriElev), by NumeDinExpresie:
// every message, question, register row and command-line line names him this way.
QString NumeElev(int idElev);

// A student through a naming expression ("{A} / {B} {C} ({D})"): the values of its fields with
// the expression's text between them, where a part that is empty, or that repeats an earlier
// one (case and diacritics aside), is left out with the separator before it. Fields joined by
// blanks only make one part. "Popa Maria / Popa Maria (1850101123451)" is shown as
// "Popa Maria (1850101123451)"; a student with no values is an empty text.
QString NumeDinExpresie(const QString &expresie, const std::function<QString(const QString &cod)> &valoare);
// The same with the student's stored values, inside the caller's transaction when there is one.
QString NumeDinExpresie(const QString &expresie, int idElev);
