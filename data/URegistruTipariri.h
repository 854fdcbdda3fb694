#pragma once
#include "UQuery.h"
#include "UTranzactie.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>

// How a page left the program: on a printer, into a PDF, or as a proof (over the form's scan
// or on plain paper).
enum class TModTiparire { Imprimanta, Pdf, Proba };
// The stored and shown word: "imprimanta", "PDF", "proba".
QString TextModTiparire(TModTiparire mod);
TModTiparire ModTiparireDinText(const QString &text);

// A recorded page by its number, as the register and the student list name it: "Fata", "Verso".
QString NumePagina(int pagina);

// One page in the register of printed pages (TIPARIRI).
struct TTiparire
{
    int Id = -1;
    int IdElev = -1;
    QString NumeElev;        // as the list showed the student when the page printed
    QString Document;        // the document's code ("calificare", "zez")
    int Pagina = 0;          // 0 "Fata", 1 "Verso"
    QString Imprimanta;      // the printer's name, or the PDF file
    QDateTime DataOra;
    TModTiparire Mod = TModTiparire::Imprimanta;
};

// The writer of the register. It has a connection of its own, so that a page is recorded, and
// committed, while the print run's read pass holds the program's one transaction.
class TScriitorRegistru
{
public:
    TScriitorRegistru();
    ~TScriitorRegistru();
    TScriitorRegistru(const TScriitorRegistru &) = delete;
    TScriitorRegistru &operator=(const TScriitorRegistru &) = delete;

    // The pages in one transaction, committed before it returns; a page without a time gets now.
    void Inregistreaza(const QList<TTiparire> &pagini);

private:
    QString m_numeConexiune;
    QSqlDatabase m_db;
    TTranzactie m_tr;
    TQuery m_q;
};

// What the register window shows: pages printed from De to Pana (both included, null for no
// limit) of one document (empty: all).
struct TFiltruRegistru
{
    QDate De, Pana;
    QString Document;
};
// Newest first.
QList<TTiparire> CitesteRegistrul(const TFiltruRegistru &filtru = {});

// For every student, document and page: when it was last printed on a printer (PDFs and proofs
// are not certificates). Read in one query.
using TUltimeleTiparite = QHash<int, QHash<QString, QMap<int, QDateTime>>>;
TUltimeleTiparite UltimeleTiparite();
