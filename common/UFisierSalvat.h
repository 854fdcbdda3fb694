#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// What every "save as" of the program shares: the name it proposes, the folder it opens in, and
// the one message after a file is written.

// "Certificat calificare - Popa Maria - 2026-06-30.pdf": the non-empty parts joined by " - ",
// without the characters a file name cannot hold; the extension without its dot.
QString NumeFisierPropus(const QStringList &Parti, const QString &Extensie);

// Where the save dialog for a kind of file opens (the kind: "pdf", "xlsx" ...): the folder of
// the last file of that kind the user saved, when it is still there, else the user's Documents
// folder (the home folder when there is none). Never the program's folder.
QString DosarPentruSalvare(const QString &Tip);
// Remembers Fisier's folder for its kind (its extension, or Tip when given).
void MemoreazaDosarul(const QString &Fisier, const QString &Tip = {});

// The one message after a document, a list or a register was written: what was written (Ce,
// e.g. "Lista elevilor") and where, with "Deschide" (the file) and "Deschide folderul".
// Inainte: what the message says first (a class PDF's summary).
void AnuntaFisierSalvat(const QString &Ce, const QString &Fisier, const QString &Inainte = {});
// The message's text.
QString TextFisierSalvat(const QString &Ce, const QString &Fisier, const QString &Inainte = {});

// The end of a class print or PDF: pages printed (pePapier) or written, students refused (with
// their names, the first few), and the file when there is one.
QString RezumatLot(int Pagini, const QStringList &Refuzati, const QString &Fisier = {}, bool PeHartie = false);
