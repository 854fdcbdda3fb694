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

// What became of a page sent to a printer: it came out, the printer did not take the job
// (the sheet may still be blank), or the sheet was cancelled afterwards.
enum class TStareTiparire { Tiparita, Esuata, Anulata };
// The stored word: empty, "esuat", "anulat"; and the one the register shows.
QString TextStareTiparire(TStareTiparire stare);
QString NumeStareTiparire(TStareTiparire stare);

// A numbered blank sheet: its series and its number, digits as typed (leading zeros kept).
struct TFoaie
{
    QString Serie;
    QString Numar;
    bool Goala() const { return Numar.isEmpty(); }
    // The sheet n places after this one, the number as wide as this one.
    TFoaie Urmatoarea(qint64 n = 1) const;
    // "seria A nr. 0012"
    QString Text() const;
    bool operator==(const TFoaie &) const = default;
};
// Whether a number of a sheet is usable: digits only, at most 18 of them.
bool NumarFoaieValid(const QString &numar);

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
    TFoaie Foaie;            // the blank sheet it went on (a back: its front's sheet)
    TStareTiparire Stare = TStareTiparire::Tiparita;
    QString MotivAnulare;
    QDateTime DataAnulare;
    // Counts as a certificate page that came out: on a printer, not failed, not cancelled.
    bool Valabila() const { return Mod == TModTiparire::Imprimanta && Stare == TStareTiparire::Tiparita; }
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
    // A back printed without a sheet of its own goes on its front's sheet. A sheet already in the
    // register for another page is refused (EEroare naming the student who has it) and nothing
    // is written. Returns the pages as written: with their ids and sheets.
    QList<TTiparire> Inregistreaza(const QList<TTiparire> &pagini);
    // Pages the printer did not take: no longer printed.
    void MarcheazaEsuate(const QList<int> &id);
    // Cancels the sheet of that row (every page on it): "Anulat", with the reason and now. The
    // pages become unprinted, the sheet's number stays recorded.
    void Anuleaza(int id, const QString &motiv);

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
// are not certificates, failed and cancelled pages did not come out). Read in one query.
using TUltimeleTiparite = QHash<int, QHash<QString, QMap<int, QDateTime>>>;
TUltimeleTiparite UltimeleTiparite();

// The sheet proposed for the next page of a document: the one after the last sheet the
// register holds for it; empty when it holds none.
TFoaie UrmatoareaFoaie(const QString &document);
// Who has one of the n sheets from the first on already (failed pages leave their sheet free):
// a message naming the sheet and the student, empty when none is taken.
QString FoaieFolosita(const TFoaie &prima, int n);
