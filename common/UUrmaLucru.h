#pragma once
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// A note on disk of work that a stop in its middle (a signal, a crash, a power cut) would leave
// unfinished: an import, a student's window. It is written as the work starts, written again as
// the work goes on with what a stop at that moment keeps and loses, and removed when the work
// ends. A stop request (TSemnaleOprire) keeps it and names the signal. The next start tells the
// user what the notes left behind say (Raporteaza).
// The notes live in the data folder's "Urme/", readable by the user only. The process that
// writes a note holds a lock beside it, so a second copy of the program never reports the work
// the first one is still doing.
class TUrmaLucru
{
public:
    // The work starts; text: what a stop now keeps and loses, in whole sentences.
    explicit TUrmaLucru(const QString &text);
    // The work ended: the note goes, unless the program is stopping on a signal.
    ~TUrmaLucru();
    TUrmaLucru(const TUrmaLucru &) = delete;
    TUrmaLucru &operator=(const TUrmaLucru &) = delete;

    // The work went on: what a stop now keeps and loses.
    void Scrie(const QString &text);

    // The notes left by processes that no longer run, oldest first, each saying how and when
    // its work stopped; they are removed once read.
    static QStringList Ramase();
    // At start-up: the notes left behind, in one warning; nothing when there are none.
    static void Raporteaza();
    // The folder of the notes.
    static QString Dosar();

private:
    void Salveaza(const QString &semnal);

    QString m_fisier;
    QString m_text;
    std::unique_ptr<QLockFile> m_blocare;
};
