#pragma once
#include "UPlanPreluare.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class TUrmaLucru;

// What an import did, as it stands in the database.
struct TRezultatPreluare
{
    int Noi = 0, Actualizati = 0;
    QList<TProblemaPreluare> Sarite; // the rows not written, with why
    int Gata = 0;  // data rows handled (written or passed over)
    int Total = 0; // data rows of the sheet
    bool Oprit() const { return Gata < Total; }
    bool AreErori() const;
    // The final message lists this many rows; the rest are counted.
    static constexpr int RanduriInMesaj = 15;
    // The final message: what was created, updated and passed over, and why.
    QString Mesaj() const;
};

// Writes the rows of a read and checked sheet into the database, with no window: one student per
// row, matched by CNP (created when new). Rows are written in transactions of many students, with
// a savepoint before each: a row that fails is rolled back to its savepoint and listed, the rows
// before it stay. A commit ends every transaction, so an interruption at any moment leaves every
// student either whole or not written at all, and a run again completes the import.
class TPreluareElevi
{
public:
    // EEroare when the profile has no CNP field or the sheet no such CNP column. Checks the rows
    // (TPlanPreluare) and writes nothing.
    TPreluareElevi(const TListaColoaneExcel &coloane, const QString &litereCnp, QList<TSursaCamp> surse,
                   QList<TSursaLegatura> legaturi = {});

    const TPlanPreluare &Plan() const { return m_plan; }
    int NrRanduri() const { return int(m_plan.Randuri.size()); }

    // An empty text leaves the value stored for an existing student as it is ("Nu sterg valorile
    // existente cu celule goale"); false writes it too, emptying the value.
    bool PastreazaValori = true;
    // A transaction is committed after this many rows or this long, whichever comes first.
    int RanduriPeTranzactie = 200;
    int MsPeTranzactie = 500;

    // After each data row handled (in a transaction not yet committed): rows handled, total.
    std::function<void(int, int)> LaRand;
    // After each commit: the data rows handled and committed so far.
    std::function<void(int)> LaSalvare;
    // Asked after each row; true ends the import with that row's transaction committed.
    std::function<bool()> Opreste;
    // The file and the sheet the rows come from, named by the note that tells the next start how
    // far an import cut short got.
    QString Fisier, Foaie;

    // Writes the rows the check left to be written. EEroare when a commit fails: what was
    // committed before stays, and the error says how far the import got.
    TRezultatPreluare Importa();

private:
    // Writes one row inside the open transaction, to the student m_cnpuri names or a new one;
    // the student's id.
    int ScrieRand(const TPlanPreluare::TRand &r);
    int CreeazaElev(const TPlanPreluare::TRand &r);
    void ActualizeazaElev(int id, const TPlanPreluare::TRand &r);
    void Porneste();
    // Records created in a transaction rolled back are gone.
    void UitaInregistrarile();
    void Salveaza();
    // After each commit: the note of the import in progress, then LaSalvare.
    void Salvat();
    // What a stop now keeps and loses, for the note read at the next start.
    QString TextUrma() const;

    TPlanPreluare m_plan;
    QHash<QString, int> m_cnpuri; // the stored CNPs, read in the open transaction
    TRezultatPreluare m_rezultat;
    TRezultatPreluare m_lot; // what the open transaction holds
    int m_randuriLot = 0;
    QElapsedTimer m_ceas;
    TUrmaLucru *m_urma = nullptr;
};
