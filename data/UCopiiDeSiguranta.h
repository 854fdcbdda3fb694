#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

enum class TMotivCopie { LaCerere, Zilnica, InainteDeImport, InainteDeActualizare, InainteDeRestaurare };

// One backup of the database: a file of the engine's backup format in the folder "Copii" beside the
// database, named base_yyyy-MM-dd_hh-mm-ss_reason_checksum.fbk, so that the folder alone says
// everything and a copy moved to another computer still lists and checks itself.
struct TCopieDeSiguranta
{
    QString Fisier;
    QDateTime Data;
    TMotivCopie Motiv = TMotivCopie::LaCerere;
    qint64 Marime = 0;
    QString Suma;   // the start of the content's SHA-256, in hex
    // What the backup holds, counted in the database restored from it when it was made; -1 for a
    // backup made before the program counted them.
    int Elevi = -1;
    qint64 Valori = -1;
    qint64 Obiecte = -1;   // tables, columns, keys, indexes and generators

    QString TextMotiv() const;
    QString TextData() const;      // dd/mm/yyyy
    QString TextOra() const;       // hh:mm:ss
    QString TextMarime() const;    // in KB
    QString TextElevi() const;     // the number of students, or empty when unknown
};

// The size of a database as a backup's check counts it.
struct TNumarBaza
{
    int Elevi = 0;
    qint64 Valori = 0;
    qint64 Obiecte = 0;
};

// The backups of the open embedded database, made and restored by the engine (never a plain
// copy of the open file). A backup counts only when it restores: each is restored into a
// temporary file right after it is made, and its students and values are counted there and
// stored beside it (readable by the owner only, as the backup); a restore checks them again
// before it replaces anything. What is kept: see DeSters.
class TCopiiDeSiguranta
{
public:
    // Kept: every one of the last 7 days, the newest of every week of the last 4 weeks and of
    // every month of the last 12 months, and the last 5 made before imports and restores.
    static constexpr int Zile = 7, Saptamani = 4, Luni = 12, InainteDeSchimbari = 5;

    // Backups are made here only for the embedded database; a server's are the server's business.
    static bool Disponibile();
    static QString Folder();
    // Newest first; files of other names are left out.
    static QList<TCopieDeSiguranta> Lista();
    // The same for a database file that is not open (at start-up).
    static QList<TCopieDeSiguranta> ListaPentru(const QString &baza);

    enum class ESalvare { FaraCopii, Restaurata, Refuzata };
    // At start-up, for a database that is missing or cannot be opened (situatie says which, in a
    // sentence): when a backup whose content is whole exists, asks whether to restore the newest
    // and names it with its date; on "Da" restores it in place of the file (a damaged file is kept
    // beside it under another name). EEroare when the restore fails, with nothing changed.
    static ESalvare SalveazaLaPornire(const QString &baza, const QString &situatie);
    // A new backup, checked by a restore; the ones DeSters names are removed. EEroare naming
    // the files, with nothing left behind, when it cannot be made or does not restore whole.
    static TCopieDeSiguranta Fa(TMotivCopie motiv);
    // Puts the database of the backup in place of the open one, after checking it and backing the
    // open one up, and reopens the data module on it. EEroare, with the open database unchanged
    // and open, when the backup is damaged or cannot be used.
    static void Restaureaza(const TCopieDeSiguranta &copie);
    // The first start of a day makes one; a failure is shown and the start goes on.
    static void CopieZilnica();
    // Called as an import begins: true to go on (the backup made, or the user goes on without one).
    static bool InainteDeImport();

    // Removes what an interrupted backup or restore left in the backups' folder and beside the
    // database (files no running copy of the program is working on).
    static void CurataResturi();
    // Before the database is opened: a restore interrupted between taking the database away and
    // putting the restored one in its place gets the database back. The file of the database.
    static void RepuneDupaIntrerupere(const QString &baza);

    // The backups (newest first) that the rule above no longer keeps at the moment `acum`; the
    // newest one is always kept.
    static QList<TCopieDeSiguranta> DeSters(const QList<TCopieDeSiguranta> &toate, const QDateTime &acum);
    // "Copiaza in alt loc...": the backup and its counts copied to `fisier` (a USB stick, say),
    // the copy read back and checked against the backup's checksum. EEroare naming the file.
    static void CopiazaIn(const TCopieDeSiguranta &copie, const QString &fisier);

    static bool DinNume(const QString &fisier, TCopieDeSiguranta &copie);
    static QString SumaFisier(const QString &fisier);
    // The file beside a backup that holds its counts.
    static QString FisierNumar(const QString &copie);
    // Students, values and schema objects of a database file, on a connection of its own.
    // EEroare when the file is no database of the program, or one whose keys or indexes did not
    // come back whole (what a restore of a backup cut short leaves, with every row in it).
    static TNumarBaza Numara(const QString &fisier, const QString &descriere);
};
