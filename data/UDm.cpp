/*
 * Data module: one Firebird connection (QIBASE, under a name of its own per instance), its
 * transaction Tr and the shared queries Q1 to Q8 and Q_GENERIC_LIST, all reached through the
 * global DM. DataModuleCreate finds or creates the database file, opens it and checks that it is
 * the program's. Then, unless a newer program made the file, it upgrades the schema version by
 * version and brings TABELE, PROFIL_DIPLOMA, TIPURI_DE_DATE, the per-table objects and the unique
 * index of DATE in line with the compiled lists. Each such step runs through PasDePornire, which
 * locks the version row and reruns the step on an update conflict, so several workstations can
 * start together. Values are read by CitesteValoare, which follows a field's SIMILAR_CU
 * inheritance and uses the Bloc cache when one is set.
 */
#include "UDm.h"
#include "UProfilText.h"
#include "UCopiiDeSiguranta.h"
#include "UDirectorProgram.h"
#include "UEroareBaza.h"
#include "UMesajBaza.h"
#include "UMotivFisier.h"
#include "UEroare.h"
#include "UProfilDiploma.h"
#include "UPrompter.h"
#include "UScrieValoare.h"
#include "USemnaleOprire.h"
#include "UTabele.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QUuid>
#include <algorithm>

// Set by the constructor, so the last TDM made is the one every DM-> call uses; the destructor
// clears it only while it still points at that instance.
TDM *DM = nullptr;

namespace {
// A chain of inherited values longer than this is a cycle in the profile.
const int kAdancimeMaxima = 32;
// A start-up step that meets another workstation's start is run again this many times at most.
const int kIncercariPornire = 20;
} // namespace

// The connection name is unique per instance, so no other TDM or Qt connection shares this one's
// handle; every query is bound to this Db and Tr.
TDM::TDM(QObject *owner) : QObject(owner)
{
    m_numeConexiune = QStringLiteral("certavo-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    Db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_numeConexiune);
    Tr.Conecteaza(Db);
    for (TQuery *q : {&Q1, &Q2, &Q3, &Q5, &Q6, &Q7, &Q8, &Q_GENERIC_LIST})
        *q = TQuery(Db, &Tr);
    // Like the database components: ending the transaction closes every open result set.
    Tr.LaSfarsit([this] {
        for (TQuery *q : {&Q1, &Q2, &Q3, &Q5, &Q6, &Q7, &Q8, &Q_GENERIC_LIST})
            q->Close();
    });
    DM = this;
}

// Released in this order because QSqlDatabase::removeDatabase expects no query or QSqlDatabase
// copy to still use the connection: the transaction is rolled back, the queries emptied, Tr
// detached, and the connection closed and Db emptied before its name is removed.
TDM::~TDM()
{
    Tr.Rollback();
    for (TQuery *q : {&Q1, &Q2, &Q3, &Q5, &Q6, &Q7, &Q8, &Q_GENERIC_LIST})
        *q = TQuery();
    Tr.Conecteaza(QSqlDatabase());
    Db.close();
    Db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_numeConexiune);
    if (DM == this)
        DM = nullptr;
}

// Ends any transaction without saving and closes the connection, but keeps it registered and the
// queries rebuilt on Db and Tr, so the same Db can be opened again.
void TDM::Deconecteaza()
{
    Tr.Rollback();
    for (TQuery *q : {&Q1, &Q2, &Q3, &Q5, &Q6, &Q7, &Q8, &Q_GENERIC_LIST})
        *q = TQuery(Db, &Tr);
    Db.close();
}

// Start-up sequence. It throws EEroare (or EOprireProces when the blank database is missing) when
// no database can be used, and returns early, read-only, for a database of a newer version.
void TDM::DataModuleCreate()
{
    const TClasaProfil *profil = ProfilInregistrat();
    if (!profil)
        throw EEroare(QStringLiteral("NU ai definit profilul diplomei"));
    m_conexiune = TConexiune::Citeste();
    if (m_conexiune.PeServer()) {
        // A shared database is never created here: a wrong path must not start an empty one.
        m_fisier = m_conexiune.NumeBazaDeDate();
    } else {
        // Local file: found, put back after an interrupted restore, restored from a backup or
        // created from BLANK.FDB; each way sets m_fisier.
        GasesteFisierulLocal(profil->NumeBazaDeDate());
    }
    if (Stare)
        Stare(QStringLiteral("Se deschide baza de date %1...").arg(QFileInfo(m_fisier).fileName()));
    Tr.DoarCitire({});
    DeschideBaza();
    if (Stare)
        Stare(QStringLiteral("Se verifica structura bazei de date..."));
    // A newer program may have changed the schema in ways this one does not know: it is read,
    // never changed, not even by the start-up's synchronisations.
    if (const int v = VersiuneaBazei(); v > VersiuneCurenta) {
        const QString motiv =
            QStringLiteral("Baza de date \"%1\" a fost facuta de o versiune mai noua a programului (versiunea %2 a "
                           "bazei de date; acest program o cunoaste pana la %3). Ea poate fi doar citita: nu se salveaza "
                           "nimic in ea. Instalati versiunea noua a programului ca sa lucrati in ea.")
                .arg(QDir::toNativeSeparators(m_fisier))
                .arg(v)
                .arg(VersiuneCurenta);
        Tr.DoarCitire(motiv);
        UI::Avertizare(motiv);
        // Returns before any step that writes, the modification counter included.
        return;
    }
    // The order matters: the version steps add the PROFIL_DIPLOMA columns (LATIME_SUGERATA,
    // COD_LINIE, ORDINE) that SincronizeazaProfil writes, and PregatesteTabele reads the TABELE
    // rows that SincronizeazaTabele has just written.
    ActualizeazaVersiune();
    SincronizeazaTabele();
    PregatesteTabele();
    CompleteazaTipuriDeDate();
    SincronizeazaProfil();
    // The counter every commit moves on (TTranzactie::Commit): another copy's list sees by it,
    // cheaply, that something changed.
    PasDePornire([&] {
        if (!Exista(QStringLiteral("select RDB$GENERATOR_NAME from RDB$GENERATORS where RDB$GENERATOR_NAME = :NUME"),
                    QStringLiteral("NUME"), TTranzactie::GeneratorModificari()))
            DDL(Q2, QStringLiteral("CREATE GENERATOR ") + TTranzactie::GeneratorModificari());
    });
}

// GEN_ID with step 0 reads the generator without moving it. Any EEroare from the query gives -1
// instead of reaching the caller.
qint64 TDM::NumarModificari()
{
    TCitire citire(Tr);
    TInchide inchide(Q1);
    try {
        Q1.SQL(QStringLiteral("SELECT GEN_ID(%1, 0) AS N FROM RDB$DATABASE").arg(TTranzactie::GeneratorModificari()));
        Q1.Open();
        return Q1.Camp(QStringLiteral("N")).toLongLong();
    } catch (const EEroare &) {
        return -1;
    }
}

// Sets m_fisier to <DirectorDate>DB/<nume>.FDB and sets m_creata. A missing file is first
// recovered from an interrupted restore, then offered from a backup, and only then created from
// BLANK.FDB in the program's folder.
void TDM::GasesteFisierulLocal(const QString &nume)
{
    const QString folder = DirectorDate() + QStringLiteral("DB");
    QDir().mkpath(folder);
    // Every student's CNP is inside, and in the backups: for the owner's eyes only.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_fisier = folder + QLatin1Char('/') + nume + QStringLiteral(".FDB");
    // Called before the existence check, so a database that an interrupted restore took away
    // counts as present once it is put back.
    TCopiiDeSiguranta::RepuneDupaIntrerupere(m_fisier);
    m_creata = !QFileInfo::exists(m_fisier);
    // A missing database with backups beside it is not silently replaced by an empty one.
    if (m_creata) {
        const auto salvare = TCopiiDeSiguranta::SalveazaLaPornire(
            m_fisier, QStringLiteral("Baza de date \"%1\" lipseste, dar exista copii de siguranta ale ei.")
                          .arg(QDir::toNativeSeparators(m_fisier)));
        // Restaurata: the restored file is the database and nothing is created. FaraCopii reaches
        // the creation below without a question, and Refuzata needs the user's yes to an empty
        // database, with no as the default answer.
        if (salvare == TCopiiDeSiguranta::ESalvare::Restaurata) {
            m_creata = false;
            return;
        }
        if (salvare == TCopiiDeSiguranta::ESalvare::Refuzata &&
            !UI::ConfirmaImplicitNu(QStringLiteral("Creati o baza de date noua, goala, in \"%1\"? Copiile de siguranta "
                                                   "raman in dosarul lor si pot fi restaurate mai tarziu.")
                                        .arg(QDir::toNativeSeparators(m_fisier))))
            throw EEroare(QStringLiteral("Baza de date \"%1\" lipseste si nu a fost nici restaurata, nici creata din "
                                         "nou; programul nu are o baza de date deschisa.")
                              .arg(QDir::toNativeSeparators(m_fisier)));
    }
    if (m_creata) {
        const QString blank = DirectorProgram() + QStringLiteral("BLANK.FDB");
        // Without the blank the process stops after the warning (EOprireProces with code 1)
        // instead of throwing an EEroare.
        if (!QFileInfo::exists(blank)) {
            UI::Avertizare(QStringLiteral("Nu exista baza de date curenta si nu gasesc baza de date \"BLANK\" pentru "
                                          "initializare.\nDB Curent:%1\r\nDB Blank:%2\r\n"
                                          "Reinstalati programul: fisierul BLANK.FDB vine cu el.")
                               .arg(QDir::toNativeSeparators(m_fisier), QDir::toNativeSeparators(blank)));
            throw EOprireProces(1);
        }
        // Copied under another name and renamed, so an interrupted copy never leaves
        // a half database where the program would open it next time. The name is this
        // process's own: a second copy of the program may make the file at the same moment,
        // and then the first one renamed is the database of both.
        const QString temp = m_fisier + QStringLiteral(".%1.tmp").arg(QUuid::createUuid().toString(QUuid::Id128));
        const bool copiat = QFile::copy(blank, temp);
        const bool redenumit = copiat && QFile::rename(temp, m_fisier);
        // Removes the temporary file on every path; after a successful rename nothing has that
        // name any more.
        QFile::remove(temp);
        // QFile::rename does not overwrite an existing file. When the copy worked, the rename
        // failed and the database now exists, another process made it first: that file is used,
        // and m_blankCopiat stays empty.
        if (copiat && !redenumit && QFileInfo::exists(m_fisier))
            return;
        if (!redenumit) {
            // A readable blank file means the DB folder cannot be written; otherwise the blank
            // itself is the cause.
            throw EEroare(QStringLiteral("Nu pot crea baza de date \"%1\" din \"%2\": %3")
                              .arg(QDir::toNativeSeparators(m_fisier), QDir::toNativeSeparators(blank),
                                   QFileInfo(blank).isReadable() && QFileInfo(blank).isFile()
                                       ? MotivDosarNescris(folder)
                                       : MotivFisierNecitit(blank) + QStringLiteral(". Reinstalati programul.")));
        }
        // Marks the file as this start's fresh copy: DeschideBaza then offers no backup for it and
        // deletes it if the engine finds it damaged.
        m_blankCopiat = blank;
        QFile::setPermissions(m_fisier, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// Opens m_fisier with the connection's user and password. On failure, a damaged local database
// (not one just copied from the blank) is offered for a restore from its backups and opened once
// more. Any other failure, or a failed second open, throws with the error of the first open.
void TDM::DeschideBaza()
{
    Db.setDatabaseName(m_fisier);
    Db.setUserName(m_conexiune.Utilizator);
    Db.setPassword(m_conexiune.Parola);
    // The database is UTF8, so no typed letter is lost on the way.
    Db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (Db.open()) {
        // The engine has just put its own handlers on the stop signals.
        TSemnaleOprire::Reia();
        // Runs only after a successful open: a file that opens but lacks the program's tables is
        // refused here.
        VerificaTabeleleDeBaza();
        return;
    }
    const QSqlError eroare = Db.lastError();
    // A damaged database with backups beside it: the newest good one is offered.
    if (!m_conexiune.PeServer() && m_blankCopiat.isEmpty() &&
        MesajBaza::Cauza(eroare) == MesajBaza::ECauza::Deteriorata &&
        TCopiiDeSiguranta::SalveazaLaPornire(
            m_fisier, QStringLiteral("Baza de date \"%1\" nu poate fi deschisa: este deteriorata. Ea nu se sterge; "
                                     "daca o restaurati, ramane alaturi, cu \".deteriorata\" in nume.")
                          .arg(QDir::toNativeSeparators(m_fisier))) == TCopiiDeSiguranta::ESalvare::Restaurata &&
        Db.open()) {
        TSemnaleOprire::Reia();
        VerificaTabeleleDeBaza();
        return;
    }
    if (m_conexiune.PeServer())
        throw EEroare(QStringLiteral("Nu pot deschide baza de date \"%1\" de pe serverul %2: %3")
                          .arg(m_conexiune.Cale, m_conexiune.Server, MesajBaza::MotivSiSfat(eroare)));
    // Only the fresh copy is removed; a damaged file that holds data is never deleted here.
    if (!m_blankCopiat.isEmpty() && MesajBaza::Cauza(eroare) == MesajBaza::ECauza::Deteriorata) {
        // The copy holds nothing yet: it goes, so the next start copies a sound blank database.
        QFile::remove(m_fisier);
        throw EEroare(QStringLiteral("Baza de date goala \"%1\", din care se face baza de date la prima pornire, este "
                                     "deteriorata. Reinstalati programul: fisierul vine cu el.")
                          .arg(QDir::toNativeSeparators(m_blankCopiat)));
    }
    throw EEroare(MesajBaza::Deschidere(m_fisier, eroare));
}

// Throws when any of the six tables the program needs is missing, naming them in singular or
// plural by their count. Because DeschideBaza calls it before DataModuleCreate's later steps, a
// Firebird file of another program is never upgraded or filled.
void TDM::VerificaTabeleleDeBaza()
{
    TCitire citire(Tr);
    QStringList lipsa;
    for (const char *t : {"CONFID_DB", "PROFIL_DIPLOMA", "TABELE", "TIPURI_DE_DATE", "DATE", "ELEVI"}) {
        const QString tabel = QString::fromLatin1(t);
        if (!Exista(QStringLiteral("select RDB$RELATION_NAME from RDB$RELATIONS where RDB$RELATION_NAME = :NUME"),
                    QStringLiteral("NUME"), tabel))
            lipsa << tabel;
    }
    if (lipsa.isEmpty())
        return;
    throw EEroare(QStringLiteral("Fisierul \"%1\" este o baza de date Firebird, dar nu a acestui program (nu are %2 %3). "
                                 "Verificati ca este fisierul bun; altfel mutati-l in alt dosar si programul va crea la "
                                 "pornire o baza de date noua, goala.")
                      .arg(QDir::toNativeSeparators(m_fisier),
                           lipsa.size() == 1 ? QStringLiteral("tabela") : QStringLiteral("tabelele"),
                           lipsa.join(QStringLiteral(", "))));
}

void TDM::ActualizeazaVersiune()
{
    // The backup comes first, and only for an existing embedded database whose version is below
    // VersiuneCurenta. If it fails, the database is left untouched and start-up stops with both
    // messages.
    if (!m_creata && TCopiiDeSiguranta::Disponibile() && VersiuneaBazei() < VersiuneCurenta) {
        try {
            TCopiiDeSiguranta::Fa(TMotivCopie::InainteDeActualizare);
        } catch (const EEroare &e) {
            throw EEroare(QStringLiteral("Baza de date \"%1\" trebuie actualizata la versiunea noua a programului, dar "
                                         "copia ei de siguranta nu a putut fi facuta, asa ca nu a fost schimbata.\n%2")
                              .arg(QDir::toNativeSeparators(m_fisier), e.Mesaj()));
        }
    }
    // Each step reads the version again under the start-up lock: a workstation that
    // started at the same time may have done it already.
    const auto pas = [this](int versiune, const QStringList &ddl) {
        PasDePornire([&] {
            if (VersiuneaBazei() >= versiune)
                return;
            for (const QString &d : ddl)
                DDL(Q1, d);
            ScrieVersiunea(versiune);
        });
    };
    pas(2, {QStringLiteral("ALTER TABLE PROFIL_DIPLOMA ADD LATIME_SUGERATA INTEGER, ADD COD_LINIE VARCHAR(32)")});
    pas(3, {QStringLiteral("ALTER TABLE PROFIL_DIPLOMA ADD ORDINE INTEGER")});
    // The register of printed pages. A row keeps the student's name as printed: it stays readable
    // after the student is deleted, so the student's id is no key of ELEVI.
    pas(4, {QStringLiteral("CREATE TABLE TIPARIRI (ID_TIPARIRE INTEGER NOT NULL, ID_ELEVI INTEGER, NUME_ELEV VARCHAR(256), "
                           "COD_FORMULAR VARCHAR(80), PAGINA INTEGER, IMPRIMANTA VARCHAR(256), DATA_ORA TIMESTAMP, "
                           "MOD_TIPARIRE VARCHAR(16), CONSTRAINT PK_TIPARIRI PRIMARY KEY (ID_TIPARIRE))"),
            QStringLiteral("CREATE INDEX IX_TIPARIRI_ELEV ON TIPARIRI (ID_ELEVI, COD_FORMULAR)"),
            QStringLiteral("CREATE GENERATOR G_ID_TIPARIRI")});
    // Every page on a numbered blank sheet: its series and number (a front and its back share
    // one), and whether it came out, failed at the printer or was cancelled, with why and when.
    pas(5, {QStringLiteral("ALTER TABLE TIPARIRI ADD SERIE_FOAIE VARCHAR(32), ADD NUMAR_FOAIE VARCHAR(20), ADD STARE "
                           "VARCHAR(16), ADD MOTIV_ANULARE VARCHAR(256), ADD DATA_ANULARE TIMESTAMP"),
            QStringLiteral("CREATE INDEX IX_TIPARIRI_FOAIE ON TIPARIRI (SERIE_FOAIE, NUMAR_FOAIE)")});
}

int TDM::VersiuneaBazei()
{
    TCitire citire(Tr);
    TInchide inchide(Q1);
    Q1.SQL(QStringLiteral("SELECT VERSIUNE FROM CONFID_DB"));
    Q1.Open();
    return Q1.Intreg(QStringLiteral("VERSIUNE"), 1);
}

// Runs inside the caller's step, on Q1, without committing.
void TDM::ScrieVersiunea(int v)
{
    Q1.SQL(QStringLiteral("UPDATE CONFID_DB SET VERSIUNE=%1").arg(v));
    Q1.ExecSQL();
    // A table without its row would be upgraded again at the next start, and the
    // columns added twice: the row is put back.
    if (Q1.RanduriAfectate() == 0) {
        Q1.SQL(QStringLiteral("INSERT INTO CONFID_DB (VERSIUNE) VALUES (%1)").arg(v));
        Q1.ExecSQL();
    }
}

// One committed start-up step: the version row is locked by a no-op update, pas runs, and the
// commit is reached only when pas returns without throwing.
void TDM::Pas(const std::function<void()> &pas)
{
    TScriere scriere(Tr);
    // Every start-up step first takes the version row. A second workstation starting at the
    // same time waits there for this step to end, then meets an update conflict and runs
    // the step again on what is now committed, so its checks find the objects and rows.
    Q1.SQL(QStringLiteral("UPDATE CONFID_DB SET VERSIUNE = VERSIUNE"));
    Q1.ExecSQL();
    // Closed because the steps reuse Q1 for their own statements.
    Q1.Close();
    pas();
    scriere.Commit();
}

// After an EEroareBaza::Conflict, each retry reruns the whole step, the lock included, up to
// kIncercariPornire times. This is why every step checks what exists before it creates or inserts
// anything.
void TDM::PasDePornire(const std::function<void()> &pas)
{
    Reincearca([&] { Pas(pas); }, &EEroareBaza::Conflict, kIncercariPornire);
}

// m_ddl counts the schema statements this instance has run.
void TDM::DDL(TQuery &q, const QString &sql)
{
    q.SQL(sql);
    q.ExecSQL();
    ++m_ddl;
}

// Inserts or updates one TABELE row per line of the compiled table list, matched by NUME_TABEL;
// rows absent from the list are left as they are. Throws when no list is registered.
void TDM::SincronizeazaTabele()
{
    const TClasaTabele *clasa = TabeleInregistrate();
    if (!clasa)
        throw EEroare(QStringLiteral("Nu ai inclus nici o \"lista tabel\""));
    const std::unique_ptr<TListaLiniiTabel> lista = clasa->Create();
    PasDePornire([&] {
        for (const TLinieTabel &l : lista->Linii) {
            Q1.SQL(QStringLiteral("select    * from    TABELE where    (NUME_TABEL = :NUME_TABEL)"));
            Q1.Param(QStringLiteral("NUME_TABEL"), l.NumeTabel);
            Q1.Open();
            const bool exista = !Q1.Eof();
            Q1.Close();
            // The update writes NUME_TABEL back unchanged, so only EXP_DENUMIRE can differ.
            Q1.SQL(exista ? QStringLiteral("update    TABELE set    NUME_TABEL = :NUME_TABEL, EXP_DENUMIRE = :EXP_DENUMIRE "
                                           "where    (NUME_TABEL = :NUME_TABEL)")
                          : QStringLiteral("insert into    TABELE    (NUME_TABEL, EXP_DENUMIRE) values    (:NUME_TABEL, "
                                           ":EXP_DENUMIRE)"));
            Q1.Param(QStringLiteral("NUME_TABEL"), l.NumeTabel);
            Q1.Param(QStringLiteral("EXP_DENUMIRE"), l.ExpDenumire);
            Q1.ExecSQL();
        }
    });
}

// True when the query, run on Q2 with one or two named parameters, returns a row; the second
// parameter is bound only when param2 is not empty. Q2 is closed afterwards, so a caller must not
// be walking Q2 at the time.
bool TDM::Exista(const QString &sql, const QString &param, const QString &valoare, const QString &param2,
                 const QString &valoare2)
{
    Q2.SQL(sql);
    Q2.Param(param, valoare);
    if (!param2.isEmpty())
        Q2.Param(param2, valoare2);
    Q2.Open();
    const bool rez = !Q2.Eof();
    Q2.Close();
    return rez;
}

// Creates the table with only its ID_<t> key column when no relation of that name exists.
void TDM::CreeazaTabel(const QString &t)
{
    if (!Exista(QStringLiteral("select    RDB$RELATION_NAME from    RDB$RELATIONS where    RDB$RELATION_NAME = "
                               ":RDB$RELATION_NAME"),
                QStringLiteral("RDB$RELATION_NAME"), t))
        DDL(Q2, QStringLiteral("create table ") + t + QStringLiteral("(") + QStringLiteral("    ID_") + t
                    + QStringLiteral(" INTEGER NOT NULL ") + QStringLiteral(");"));
}

void TDM::AdaugaCheiePrimara(const QString &t)
{
    // The constraint name PK_<t> is looked up across the whole database, not per table.
    if (!Exista(QStringLiteral("select    RDB$CONSTRAINT_NAME from    RDB$RELATION_CONSTRAINTS where    "
                               "RDB$CONSTRAINT_NAME = :RDB$CONSTRAINT_NAME"),
                QStringLiteral("RDB$CONSTRAINT_NAME"), QStringLiteral("PK_") + t))
        DDL(Q2, QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY (ID_%1);").arg(t));
}

void TDM::CreeazaGenerator(const QString &t)
{
    if (!Exista(QStringLiteral("select    RDB$GENERATOR_NAME from    RDB$GENERATORS where    RDB$GENERATOR_NAME = "
                               ":RDB$GENERATOR_NAME"),
                QStringLiteral("RDB$GENERATOR_NAME"), QStringLiteral("G_ID_") + t)) {
        // Reset to 0, so the first InregistrareNoua for the table gets id 1.
        DDL(Q2, QStringLiteral("CREATE GENERATOR G_ID_") + t + QStringLiteral(";"));
        DDL(Q2, QStringLiteral("SET GENERATOR G_ID_") + t + QStringLiteral(" TO 0;"));
    }
}

// Each registered table gets two columns in DATE: ID_<t>, the record that owns a value row (as
// RandValoare queries it), and IDF_<t>, the record a row links to (as read into Legaturi).
void TDM::AdaugaColoaneLegatura(const QString &t)
{
    const QString sql = QStringLiteral("SELECT * FROM RDB$RELATION_FIELDS WHERE (RDB$RELATION_NAME=:TAB) AND "
                                       "(RDB$FIELD_NAME=:FLD)");
    for (const QString &prefix : {QStringLiteral("ID_"), QStringLiteral("IDF_")}) {
        if (!Exista(sql, QStringLiteral("TAB"), QStringLiteral("DATE"), QStringLiteral("FLD"), prefix + t))
            DDL(Q3, QStringLiteral("ALTER TABLE \"DATE\" ADD ") + prefix + t + QStringLiteral(" INTEGER"));
    }
}

void TDM::AdaugaCheiStraine(const QString &t)
{
    const QString sql = QStringLiteral("select    RDB$CONSTRAINT_NAME from    RDB$RELATION_CONSTRAINTS where    "
                                       "RDB$CONSTRAINT_NAME = :RDB$CONSTRAINT_NAME");
    // %:1s is replaced by plain text replacement below. For table SCOALA this gives FK_SCOALA_1 on
    // ID_SCOALA and FK_SCOALA_2 on IDF_SCOALA, both to SCOALA(ID_SCOALA) with cascade, so deleting
    // a record deletes the value rows it owns and those linking to it.
    const QString fk[] = {
        QStringLiteral("alter table \"DATE\" add constraint FK_%:1s_1 foreign key (ID_%:1s) references %:1s(ID_%:1s) on "
                       "delete CASCADE"),
        QStringLiteral("alter table \"DATE\" add constraint FK_%:1s_2 foreign key (IDF_%:1s) references %:1s(ID_%:1s) on "
                       "delete CASCADE"),
    };
    for (int i = 0; i < 2; ++i) {
        if (!Exista(sql, QStringLiteral("RDB$CONSTRAINT_NAME"), QStringLiteral("FK_%1_%2").arg(t).arg(i + 1))) {
            // A copy, since replace changes the string in place and fk is const.
            QString ddl = fk[i];
            DDL(Q2, ddl.replace(QStringLiteral("%:1s"), t));
        }
    }
}

// The names in TABELE, trimmed, read under a TCitire with Q1 closed on return.
QStringList TDM::TabeleInregistrari()
{
    QStringList tabele;
    TCitire citire(Tr);
    TInchide inchide(Q1);
    Q1.SQL(QStringLiteral("select NUME_TABEL from TABELE"));
    for (Q1.Open(); !Q1.Eof(); Q1.Next())
        tabele << Q1.Text(QStringLiteral("NUME_TABEL")).trimmed();
    return tabele;
}

// Five steps per table, in this order: the table, its primary key, its generator, its columns in
// DATE, then the foreign keys that need that key. Each pair of table and step is its own committed
// PasDePornire, so a conflict reruns only that step. The index comes last because it covers every
// table's ID_ column.
void TDM::PregatesteTabele()
{
    const QStringList tabele = TabeleInregistrari();
    using PasTabel = void (TDM::*)(const QString &);
    const PasTabel pasi[] = {&TDM::CreeazaTabel, &TDM::AdaugaCheiePrimara, &TDM::CreeazaGenerator,
                        &TDM::AdaugaColoaneLegatura, &TDM::AdaugaCheiStraine};
    for (const QString &t : tabele) {
        for (PasTabel pas : pasi)
            PasDePornire([&] { (this->*pas)(t); });
    }
    AsiguraIndexulUnic(tabele);
}

// For tables CLASA, SCOALA and ELEVI this gives COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI,
// ID_CLASA, ID_SCOALA. Sorting makes the list independent of the order of TABELE, since
// AsiguraIndexulUnic compares it with the index's segments position by position.
QStringList TDM::ColoaneIndexUnic(const QStringList &tabele)
{
    QStringList proprietari;
    for (const QString &t : tabele)
        proprietari << QStringLiteral("ID_") + t;
    // A table listed twice in TABELE still gives one column.
    proprietari.removeDuplicates();
    std::sort(proprietari.begin(), proprietari.end());
    // The students' column right after the field code, so that the lookups of a student's
    // value use the whole index.
    const QString elevi = QStringLiteral("ID_ELEVI");
    // removeAll returns how many it removed, so ID_ELEVI moves to the front only when a table
    // ELEVI is registered.
    if (proprietari.removeAll(elevi) > 0)
        proprietari.prepend(elevi);
    return QStringList{QStringLiteral("COD_FORMULAR"), QStringLiteral("COD_PAGINA"), QStringLiteral("COD_CAMP")}
           + proprietari;
}

// The columns of the index named by IndexValoare, in key order; the list is empty when no such
// index exists. Uses Q2 and closes it.
QStringList TDM::SegmenteIndexUnic()
{
    QStringList rez;
    Q2.SQL(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS CAMP FROM RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = "
                          ":RDB$INDEX_NAME ORDER BY RDB$FIELD_POSITION"));
    Q2.Param(QStringLiteral("RDB$INDEX_NAME"), IndexValoare());
    for (Q2.Open(); !Q2.Eof(); Q2.Next())
        rez << Q2.Text(QStringLiteral("CAMP"));
    Q2.Close();
    return rez;
}

void TDM::AsiguraIndexulUnic(const QStringList &tabele)
{
    // A row of "DATE" has exactly one owner column set, and the index holds the field code
    // and every owner column: so it is unique per field and owner (Firebird lets equal keys
    // through only when every column of the key is null).
    const QStringList coloane = ColoaneIndexUnic(tabele);
    {
        TCitire citire(Tr);
        // Under a plain read, the common case of an index that is already right takes no lock.
        if (SegmenteIndexUnic() == coloane)
            return;
    }
    Reincearca(
        [&] {
            // The removal is committed before the index is made: Firebird does not build
            // an index on a table that the same transaction has changed.
            Pas([&] { StergeDubluri(coloane); });
            Pas([&] {
                // Read again under the lock, because another workstation may have made the index
                // since.
                const QStringList segmente = SegmenteIndexUnic();
                if (segmente == coloane)
                    return;
                // An index on other columns, such as one from before a table was added, is dropped
                // and rebuilt; the duplicates were removed in the step before.
                if (!segmente.isEmpty())
                    DDL(Q2, QStringLiteral("DROP INDEX ") + IndexValoare());
                DDL(Q2, QStringLiteral("CREATE UNIQUE INDEX %1 ON \"DATE\" (%2)")
                            .arg(IndexValoare(), coloane.join(QStringLiteral(", "))));
            });
        },
        &EEroareBaza::Conflict, kIncercariPornire);
}

// Keeps one row of each group of DATE rows that are equal on every index column, so the unique
// index can be built.
void TDM::StergeDubluri(const QStringList &coloane)
{
    struct TGrup
    {
        QVariantList valori;
        int numar;
    };
    QList<TGrup> grupuri;
    const QString lista = coloane.join(QStringLiteral(", "));
    // GROUP BY treats nulls as equal, so rows that are null in the same owner columns fall into
    // one group.
    Q2.SQL(QStringLiteral("SELECT %1, COUNT(*) AS NUMAR FROM \"DATE\" GROUP BY %1 HAVING COUNT(*) > 1").arg(lista));
    for (Q2.Open(); !Q2.Eof(); Q2.Next()) {
        TGrup g{{}, Q2.Intreg(QStringLiteral("NUMAR"))};
        for (const QString &c : coloane)
            g.valori << Q2.Camp(c);
        grupuri << g;
    }
    Q2.Close();
    // The row kept is the one every reader takes today: the first that an unordered select
    // of the field and owner returns, which is the first in storage order, whatever access
    // path the select takes. The same delete without an order walks the rows in that order.
    for (const TGrup &g : grupuri) {
        QStringList conditii;
        for (int i = 0; i < coloane.size(); ++i)
            conditii << (g.valori[i].isNull() ? coloane[i] + QStringLiteral(" IS NULL")
                                              : QStringLiteral("%1 = :P%2").arg(coloane[i]).arg(i));
        // ROWS 2 TO numar deletes all but the first row: a group of 3 loses its 2nd and 3rd rows.
        Q2.SQL(QStringLiteral("DELETE FROM \"DATE\" WHERE %1 ROWS 2 TO %2")
                   .arg(conditii.join(QStringLiteral(" AND ")))
                   .arg(g.numar));
        for (int i = 0; i < coloane.size(); ++i)
            Q2.Param(QStringLiteral("P%1").arg(i), g.valori[i]);
        Q2.ExecSQL();
        Q2.Close();
    }
}

// Inserts each type from TProfilText::Tipuri that TIPURI_DE_DATE lacks; none is ever removed.
void TDM::CompleteazaTipuriDeDate()
{
    PasDePornire([&] {
        for (const QString &tip : TProfilText::Tipuri()) {
            Q1.SQL(QStringLiteral("select * from TIPURI_DE_DATE where TIP_DE_DATE = :TIP_DE_DATE"));
            Q1.Param(QStringLiteral("TIP_DE_DATE"), tip);
            Q1.Open();
            const bool exista = !Q1.Eof();
            Q1.Close();
            if (!exista) {
                Q1.SQL(QStringLiteral("insert into TIPURI_DE_DATE (TIP_DE_DATE) values (:TIP_DE_DATE)"));
                Q1.Param(QStringLiteral("TIP_DE_DATE"), tip);
                Q1.ExecSQL();
            }
        }
    });
}

// Brings PROFIL_DIPLOMA in line with the compiled profile: each line is updated or inserted by its
// form, page and field code, and then rows of codes no longer in the profile are deleted. Throws
// when no profile list is registered.
void TDM::SincronizeazaProfil()
{
    const TClasaProfil *clasa = ProfilInregistrat();
    if (!clasa)
        throw EEroare(QStringLiteral("Nu ai inclus nici o \"lista profil\""));
    // Loaded and checked before anything is written: a bad profile file leaves the table as it was.
    const std::unique_ptr<TListaLiniiProfilDiploma> profil = clasa->Create();
    profil->Verifica(TabeleInregistrari());
    PasDePornire([&] {
        // Keys are joined by QChar(1), so codes such as AB plus C and A plus BC stay apart.
        QSet<QString> chei;
        const auto cheie = [](const QString &f, const QString &p, const QString &c) {
            return f + QChar(1) + p + QChar(1) + c;
        };
        for (const TLinieProfilDiploma &l : profil->Linii) {
            chei.insert(cheie(l.CodFormular, l.CodPagina, l.CodCamp));
            Q1.SQL(QStringLiteral("select    * from    PROFIL_DIPLOMA where    (COD_FORMULAR = :COD_FORMULAR) and (COD_PAGINA "
                                  "= :COD_PAGINA) and (COD_CAMP = :COD_CAMP)"));
            Q1.ParamCod(l.CodFormular, l.CodPagina, l.CodCamp);
            Q1.Open();
            const bool exista = !Q1.Eof();
            // A field the profile now links to a twin, whose inheritance the user never had a
            // reason to choose: values typed into it before keep printing, the empty ones
            // inherit ("OPTIONAL"). "DA" would hide what was typed.
            const bool legaturaNoua = exista && Q1.Text(QStringLiteral("SIMILAR_CU")).trimmed().isEmpty()
                                      && !l.SimilarCu.trimmed().isEmpty()
                                      && (Q1.Text(QStringLiteral("ONOREZ_SIMILAR")).isEmpty()
                                          || Q1.Text(QStringLiteral("ONOREZ_SIMILAR")).toUpper() == QLatin1String("DA"));
            Q1.Close();
            // The update sets every column except ONOREZ_SIMILAR, which keeps the user's choice; a
            // new row starts at 'DA'.
            Q1.SQL(exista
                       ? QStringLiteral("update    PROFIL_DIPLOMA set    SIMILAR_CU = :SIMILAR_CU, ETICHETA_EDITOR = "
                                        ":ETICHETA_EDITOR,    FORMULA = :FORMULA, VIZIBIL = :VIZIBIL, TIP_DE_DATE = "
                                        ":TIP_DE_DATE,    ASOCIAT_CU = :ASOCIAT_CU, GRUP = :GRUP, "
                                        "LATIME_SUGERATA=:LATIME_SUGERATA, COD_LINIE=:COD_LINIE, ORDINE=:ORDINE where    "
                                        "(COD_FORMULAR = :COD_FORMULAR) and (COD_PAGINA = :COD_PAGINA) and (COD_CAMP = "
                                        ":COD_CAMP)")
                       : QStringLiteral("insert into    PROFIL_DIPLOMA    (COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, "
                                        "ONOREZ_SIMILAR,    ETICHETA_EDITOR, FORMULA, VIZIBIL, TIP_DE_DATE, ASOCIAT_CU, GRUP, "
                                        "LATIME_SUGERATA, COD_LINIE, ORDINE) values    (:COD_FORMULAR, :COD_PAGINA, "
                                        ":COD_CAMP, :SIMILAR_CU, 'DA',    :ETICHETA_EDITOR, :FORMULA, :VIZIBIL, :TIP_DE_DATE, "
                                        ":ASOCIAT_CU, :GRUP, :LATIME_SUGERATA, :COD_LINIE, :ORDINE)"));
            Q1.ParamCod(l.CodFormular, l.CodPagina, l.CodCamp);
            Q1.Param(QStringLiteral("SIMILAR_CU"), l.SimilarCu);
            Q1.Param(QStringLiteral("ETICHETA_EDITOR"), l.EtichetaEditor);
            Q1.Param(QStringLiteral("FORMULA"), l.Formula);
            Q1.Param(QStringLiteral("VIZIBIL"), l.Vizibil);
            Q1.Param(QStringLiteral("TIP_DE_DATE"), l.TipDeDate);
            Q1.Param(QStringLiteral("ASOCIAT_CU"), l.AsociatCu);
            Q1.Param(QStringLiteral("GRUP"), l.Grup);
            Q1.Param(QStringLiteral("LATIME_SUGERATA"), l.LatimeSugerata);
            Q1.Param(QStringLiteral("COD_LINIE"), l.CodLinie);
            Q1.Param(QStringLiteral("ORDINE"), l.Ordine);
            Q1.ExecSQL();
            // Runs after the update, so the row already holds its new SIMILAR_CU; this applies
            // only to rows that had no twin and had DA or nothing.
            if (legaturaNoua) {
                Q1.SQL(QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'OPTIONAL' where (COD_FORMULAR = "
                                      ":COD_FORMULAR) and (COD_PAGINA = :COD_PAGINA) and (COD_CAMP = :COD_CAMP)"));
                Q1.ParamCod(l.CodFormular, l.CodPagina, l.CodCamp);
                Q1.ExecSQL();
            }
        }
        // Rows of fields the profile no longer has go away (and only those); not while a document's
        // field list cannot be read, whose rows keep the user's choices until it is mended.
        if (!profil->EroriDocumente.isEmpty())
            return;
        struct TCheie
        {
            QString f, p, c;
        };
        QList<TCheie> deSters;
        Q1.SQL(QStringLiteral("select COD_FORMULAR, COD_PAGINA, COD_CAMP from PROFIL_DIPLOMA"));
        for (Q1.Open(); !Q1.Eof(); Q1.Next()) {
            TCheie k{Q1.Text(QStringLiteral("COD_FORMULAR")), Q1.Text(QStringLiteral("COD_PAGINA")),
                     Q1.Text(QStringLiteral("COD_CAMP"))};
            if (!chei.contains(cheie(k.f, k.p, k.c)))
                deSters << k;
        }
        Q1.Close();
        for (const TCheie &k : deSters) {
            Q2.SQL(QStringLiteral("delete from PROFIL_DIPLOMA where (COD_FORMULAR = :COD_FORMULAR) and (COD_PAGINA = "
                                  ":COD_PAGINA) and (COD_CAMP = :COD_CAMP)"));
            Q2.ParamCod(k.f, k.p, k.c);
            Q2.ExecSQL();
        }
    });
}

// Replaces each {form.page.field} code of the expression with its value and keeps the text
// between: "{F.P.C} ani" gives the value followed by " ani". Requires an active transaction,
// unlike CitesteValoare, which takes its own read.
QString TDM::ParseExp(const QString &expresie, int idElev, int idInregistrare)
{
    if (!Tr.Active())
        throw EEroare(QStringLiteral("Tranzactia trebuie sa fie activa in momentul apelarii procedurii ParseExp"));
    QString rez;
    for (const TParteExpresie &p : ImparteExpresia(expresie)) {
        if (!p.Cod) {
            rez += p.Text;
            continue;
        }
        QString f, pg, c;
        DescompuneCod(p.Text, f, pg, c);
        rez += CitesteValoare(f, pg, c, idElev, idInregistrare);
    }
    return rez;
}

// Example: "Nume: {F.P.NUME}!" gives the text "Nume: ", the code "F.P.NUME" and the text "!". A
// '{' inside a code becomes part of the code, a '}' outside one is plain text, "{}" is an empty
// code, and a code never closed is dropped while the text before it is kept.
QList<TDM::TParteExpresie> TDM::ImparteExpresia(const QString &expresie)
{
    QList<TParteExpresie> parti;
    QString text, cod;
    bool inauntru = false;
    for (const QChar c : expresie) {
        if (!inauntru) {
            if (c == QLatin1Char('{')) {
                inauntru = true;
                cod.clear();
            } else {
                text += c;
            }
        } else if (c == QLatin1Char('}')) {
            if (!text.isEmpty())
                parti.append({text, false});
            text.clear();
            parti.append({cod, true});
            inauntru = false;
        } else {
            cod += c;
        }
    }
    if (!text.isEmpty())
        parti.append({text, false});
    return parti;
}

// The public read. Without Bloc it goes straight to depth 0; with Bloc, results are cached under
// the field code plus both ids, so a read repeated in a block runs no query.
QString TDM::CitesteValoare(const QString &formular, const QString &pagina, const QString &camp, int idElev,
                            int idInregistrare)
{
    if (!Bloc)
        return CitesteValoare(formular, pagina, camp, idElev, idInregistrare, 0);
    const QString cheie = TValoriInBloc::Cheie(formular, pagina, camp) + QStringLiteral("|%1|%2").arg(idElev).arg(idInregistrare);
    if (const QString *v = Bloc->Memorat(cheie))
        return *v;
    const QString v = CitesteValoare(formular, pagina, camp, idElev, idInregistrare, 0);
    Bloc->Memoreaza(cheie, v);
    return v;
}

// The profile row of a field, taken from Bloc when one is set; a field with no row gives an empty
// TLinieProfilCitita.
TLinieProfilCitita TDM::LinieProfil(const QString &formular, const QString &pagina, const QString &camp)
{
    if (Bloc)
        return Bloc->LinieProfil(*this, formular, pagina, camp);
    TCitire citire(Tr);
    TInchide inchide(Q1);
    Q1.SQL(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA WHERE (COD_FORMULAR=:COD_FORMULAR) AND (COD_PAGINA=:COD_PAGINA) "
                          "AND (COD_CAMP=:COD_CAMP)"));
    Q1.ParamCod(formular, pagina, camp);
    Q1.Open();
    if (Q1.Eof())
        return {};
    return {true, Q1.Text(QStringLiteral("TIP_DE_DATE")), Q1.Text(QStringLiteral("ONOREZ_SIMILAR")),
            Q1.Text(QStringLiteral("SIMILAR_CU")), Q1.Text(QStringLiteral("ASOCIAT_CU")),
            Q1.Text(QStringLiteral("ETICHETA_EDITOR"))};
}

// The DATE row of the field owned by record id of tabel (ID_<tabel> = id), with its text value and
// every IDF_ column keyed by column name. When there are several rows, it takes the first the
// select returns, the one StergeDubluri keeps. Students' rows go through Q2, other tables' rows
// through Q3.
TRandValoare TDM::RandValoare(const QString &formular, const QString &pagina, const QString &camp, const QString &tabel,
                              int id)
{
    if (Bloc)
        if (const TRandValoare *r = Bloc->RandValoare(*this, formular, pagina, camp, tabel, id))
            return *r;
    TQuery &q = tabel == QLatin1String("ELEVI") ? Q2 : Q3;
    TInchide inchide(q);
    q.SQL(QStringLiteral("SELECT * FROM \"DATE\" WHERE (COD_FORMULAR=:COD_FORMULAR) AND (COD_PAGINA=:COD_PAGINA) AND "
                         "(COD_CAMP=:COD_CAMP) AND (ID_")
          + tabel + QStringLiteral("=:ID)"));
    q.ParamCod(formular, pagina, camp);
    q.Param(QStringLiteral("ID"), id);
    q.Open();
    if (q.Eof())
        return {};
    TRandValoare r{true, q.Text(QStringLiteral("VALOARE_TEXT")), {}};
    for (const QString &col : q.Coloane())
        if (col.startsWith(QLatin1String("IDF_")))
            r.Legaturi.insert(col, q.Camp(col));
    return r;
}

// Resolves a field through its profile row. With NU, nothing, or no SIMILAR_CU, it gives the
// field's own value: a student's when AsociatCu is ELEVI, otherwise a record's, which is
// idInregistrare when idElev is -1 and otherwise the record the student's row links to through
// IDF_<table>. OPTIONAL gives that own value and reads the twin only when it is empty. Any other
// value, DA included, always reads the twin with idInregistrare.
QString TDM::CitesteValoare(const QString &formular, const QString &pagina, const QString &camp, int idElev,
                            int idInregistrare, int adancime)
{
    // A SIMILAR_CU cycle would recurse for ever: past the limit the value is empty.
    if (adancime > kAdancimeMaxima)
        return {};
    TCitire citire(Tr);
    const TLinieProfilCitita linie = LinieProfil(formular, pagina, camp);
    if (!linie.Exista)
        return {};
    const QString &os = linie.OnorezSimilar;
    const QString &sim = linie.SimilarCu;
    const QString &t = linie.AsociatCu;

    const auto valoareInregistrare = [&](int id) { return RandValoare(formular, pagina, camp, t, id).Valoare; };
    // The record the student's link row names, or -1 when there is none.
    const auto inregistrareLegata = [&]() {
        const TRandValoare r = RandValoare(formular, pagina, camp, QStringLiteral("ELEVI"), idElev);
        if (!r.Exista)
            return -1;
        const auto it = r.Legaturi.constFind(QStringLiteral("IDF_") + t);
        if (it == r.Legaturi.cend())
            throw EEroare(QStringLiteral("Campul IDF_%1 nu exista in rezultat.").arg(t));
        return it->isNull() ? -1 : it->toInt();
    };
    const auto valoareElev = [&]() { return RandValoare(formular, pagina, camp, QStringLiteral("ELEVI"), idElev).Valoare; };
    const bool elevi = t == QLatin1String("ELEVI");

    const QString osMare = os.toUpper();
    // NU is matched in any letter case; an empty SIMILAR_CU turns inheritance off whatever
    // ONOREZ_SIMILAR holds.
    if (osMare == QLatin1String("NU") || osMare.isEmpty() || sim.trimmed().isEmpty()) {
        if (elevi)
            return valoareElev();
        const int r = idElev == -1 ? idInregistrare : inregistrareLegata();
        return r == -1 ? QString() : valoareInregistrare(r);
    }

    QString rez;
    int r;
    if (os == QLatin1String("OPTIONAL")) {
        if (elevi) {
            r = -1;
            rez = valoareElev();
        } else {
            // -2 marks that no record is linked: the check below then returns the empty value
            // without reading the twin.
            r = -2;
            const int legat = inregistrareLegata();
            if (legat != -1) {
                r = legat;
                rez = valoareInregistrare(r);
            }
        }
    } else {
        r = idInregistrare;
    }
    // When there is an own value (or no linked record) and the setting is not DA, that is the
    // result; otherwise the twin is read with r. For example, an OPTIONAL student field with an
    // empty value reads its twin with record -1.
    if ((!rez.isEmpty() || r == -2) && os != QLatin1String("DA"))
        return rez;
    QString f2, p2, c2;
    DescompuneCod(sim, f2, p2, c2);
    // The twin's code is split like any field code and read one level deeper, up to
    // kAdancimeMaxima.
    return CitesteValoare(f2, p2, c2, idElev, r, adancime + 1);
}

// Takes the next id from G_ID_<tabel> and inserts a row holding only that id, on Q1 within Tr. A
// Firebird generator is not rolled back, so an id taken by a transaction that later rolls back is
// not reused.
int TDM::InregistrareNoua(const QString &tabel)
{
    Q1.SQL(QStringLiteral("SELECT GEN_ID(G_ID_%1,1) AS \"ID\" FROM RDB$DATABASE").arg(tabel));
    Q1.Open();
    const int id = Q1.Intreg(QStringLiteral("ID"));
    Q1.Close();
    Q1.SQL(QStringLiteral("insert into %1 (ID_%1) values (:id)").arg(tabel));
    Q1.Param(QStringLiteral("id"), id);
    Q1.ExecSQL();
    return id;
}

// All ids are deleted in one write transaction; the value rows in DATE owned by or linking to them
// go with them through the cascading keys of AdaugaCheiStraine.
void TDM::StergeInregistrarile(const QString &tabel, const QList<int> &id)
{
    ScrieInTranzactie(Tr, [&] {
        for (const int i : id) {
            Q1.SQL(QStringLiteral("delete from %1 where ID_%1 = :ID").arg(tabel));
            Q1.Param(QStringLiteral("ID"), i);
            Q1.ExecSQL();
        }
    });
}

// Splits "F.P.C" at the dots. Missing parts come back empty ("F.P" leaves camp empty), and parts
// after the third are ignored.
void TDM::DescompuneCod(const QString &cod, QString &formular, QString &pagina, QString &camp)
{
    const QStringList parti = cod.split(QLatin1Char('.'));
    formular = parti.value(0);
    pagina = parti.value(1);
    camp = parti.value(2);
}

// Puts a blank before each ASCII capital, the first one included: "NumeElev" becomes " Nume Elev".
// Capitals outside A to Z and digits are not split.
QString TDM::SeparaCuvinte(const QString &text)
{
    QString rez;
    rez.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            rez += QLatin1Char(' ');
        rez += c;
    }
    return rez;
}
