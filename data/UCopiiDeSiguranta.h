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

    QString TextMotiv() const;
    QString TextData() const;      // dd/mm/yyyy
    QString TextOra() const;       // hh:mm:ss
    QString TextMarime() const;    // in KB
};

// The backups of the open embedded database, made and restored by the engine (never a plain
// copy of the open file). The newest Pastrate are kept.
class TCopiiDeSiguranta
{
public:
    static constexpr int Pastrate = 20;

    // Backups are made here only for the embedded database; a server's are the server's business.
    static bool Disponibile();
    static QString Folder();
    // Newest first; files of other names are left out.
    static QList<TCopieDeSiguranta> Lista();
    // A new backup; the oldest beyond Pastrate are removed. EEroare naming the files.
    static TCopieDeSiguranta Fa(TMotivCopie motiv);
    // Puts the database of the backup in place of the open one, after checking it and backing the
    // open one up, and reopens the data module on it. EEroare, with the open database unchanged
    // and open, when the backup is damaged or cannot be used.
    static void Restaureaza(const TCopieDeSiguranta &copie);
    // The first start of a day makes one; a failure is shown and the start goes on.
    static void CopieZilnica();
    // Called as an import begins: true to go on (the backup made, or the user goes on without one).
    static bool InainteDeImport();

    static bool DinNume(const QString &fisier, TCopieDeSiguranta &copie);
    static QString SumaFisier(const QString &fisier);
};
