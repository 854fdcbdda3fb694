#pragma once
#include "UCampCnp.h"
#include "UColoaneExcel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class TInregistrareDinFoaie;

// Where the value of one student field comes from for every sheet row: what a field page of the
// import wizard says, without the page.
struct TSursaCamp
{
    // In the order of the page's combo.
    enum TFel { Coloana, Constanta, Sex, PrimaParte, ADouaParte };

    QString CodComplet; // "FORMULAR.PAGINA.CAMP"
    QString Eticheta;   // the field's label, for the messages
    int Fel = Coloana;
    QString Litere;     // the column, for Coloana, PrimaParte and ADouaParte
    QString TextConstant;
    QString Fete, Baieti;
    bool NuImport = false;
};

// Which record of a linked table (the school) every imported student is linked to.
struct TSursaLegatura
{
    enum TFel {
        FaraSelectie, // "-= fara selectie =-": each student keeps the link it has
        Inregistrare, // one record for all
        Coloana,      // the record a sheet column names
        DinCampuri    // the record the sheet's columns of its fields describe, created when missing
    };
    QString Tabel;
    int Fel = FaraSelectie;
    int IdInregistrare = -1;
    QString Litere;
    QList<std::pair<QString, QString>> Campuri; // for DinCampuri: field code -> column letters
};

// One line of the check before writing, or of the rows an import passed over.
struct TProblemaPreluare
{
    enum TFel {
        FaraCnp,
        CnpInvalid,
        CnpRepetat,
        NotaInvalida,
        TextPreaLung,
        FaraPotrivire,
        EroareScriere,
        NotaTrunchiata,
        RandAscuns
    };
    int Rand = 0; // the sheet row
    TFel Fel = FaraCnp;
    QString Text; // the whole line, "Randul 7: ..."
    bool Sarit = false; // the row is not written because of it
};

// The field code split in its three parts.
struct TCodCamp
{
    QString Formular, Pagina, Camp;
};

// The check of a mapped sheet before anything is written: what each data row gives, which rows
// cannot or should not be written and why, and how many students will be created and updated
// (by the CNPs stored when it is made). Reads only.
class TPlanPreluare
{
public:
    struct TRand
    {
        int Index = 0;     // the data row, from 0
        int RandFoaie = 0; // its sheet row
        QString Cnp;
        bool Scris = false; // false: passed over, Probleme say why
        bool Nou = false;   // no stored student had the CNP at the check
        QStringList Texte; // one a field of Coduri
        QList<int> Legaturi; // for each link source: the record, or -1 to keep the student's own
        QList<QStringList> ValoriLegaturi; // for each link source of DinCampuri: the record's texts
    };

    // EEroare when the profile has no CNP field or the sheet no column with these letters.
    TPlanPreluare(const TListaColoaneExcel &coloane, const QString &litereCnp, const QList<TSursaCamp> &surse,
                  const QList<TSursaLegatura> &legaturi = {});

    const TCampCnp &CampCnp() const { return m_campCnp; }
    const QString &LitereCnp() const { return m_litereCnp; }
    const QList<TSursaLegatura> &Legaturi() const { return m_legaturi; }
    // For each link source of DinCampuri its records, else nullptr.
    const QList<std::shared_ptr<TInregistrareDinFoaie>> &InregistrariDinFoaie() const { return m_dinFoaie; }

    // The fields written, in source order (the sources not passed over); each row has a text for each.
    QList<TCodCamp> Coduri;
    QList<TRand> Randuri;
    QList<TProblemaPreluare> Probleme; // by sheet row
    int ElevNoi = 0, ElevActualizati = 0, RanduriSarite = 0, RanduriAscunse = 0;
    // The records (schools) the sheet describes that are not stored yet and will be created.
    QStringList InregistrariNoi;

    // The text a source gives for data row `rand` of a student with this CNP.
    static QString Valoare(const TSursaCamp &sursa, const TListaColoaneExcel &coloane, int rand, const QString &cnp);
    // The part of a name before its first blank (or after it), both trimmed.
    static QString ParteNume(const QString &text, bool primaParte);
    // The sex digit of a boy (odd: 1, 3, 5, 7); every other CNP gets the girls' text.
    static bool EsteBaiat(const QString &cnp);
    // A grade with more than two decimals cut to two, as school averages are ("8,3399" -> "8,33");
    // any other text as it is.
    static QString NotaTrunchiata(const QString &text);
    // The most characters a field of this data type keeps, as its editor saves it.
    static int LungimeCamp(const QString &tipDeDate);
    // Every stored CNP with its student (the first by id when several share one), read inside the
    // caller's transaction when there is one.
    static QHash<QString, int> CnpuriStocate(const TCampCnp &camp);

private:
    void Problema(const TRand &r, TProblemaPreluare::TFel fel, const QString &text, bool sarit);

    TCampCnp m_campCnp;
    QString m_litereCnp;
    QList<TSursaLegatura> m_legaturi;
    QList<std::shared_ptr<TInregistrareDinFoaie>> m_dinFoaie;
};
