/*
 * Compares the student import from a generated .xlsx against a floor that writes the same students
 * with plain inserts in one transaction. The field list comes from the profile. The sheet has the
 * CNP in its first column and one column per field. Both sides run through golesteBaza, which
 * rebuilds the database from the blank one. The import's peak memory growth is read from /proc on
 * Linux and printed.
 */
#include "TBancImport.h"
#include "TBazaScolara.h"
#include "TMasuratoare.h"
#include "TZipTest.h"
#include "UAdresaA1.h"
#include "UCampCnp.h"
#include "UColoaneExcel.h"
#include "UDeschideRegistru.h"
#include "UDm.h"
#include "UFoaieDeCalcul.h"
#include "UPreluareElevi.h"
#include "UScrieValoare.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
struct TCampImport
{
    // cod is f, p and c joined by dots; f, p, c and tip are the profile's form, page, field code
    // and data type.
    QString cod, f, p, c, tip;
};

// The student's own fields an import page is shown for, in profile order.
QList<TCampImport> CampuriProprii(TDM &dm, int cate)
{
    QList<TCampImport> rez;
    TCitire citire(dm.Tr);
    // The spliced condition keeps only fields with an empty SIMILAR_CU that are not of type CNP,
    // since the CNP has its own column.
    dm.Q1.SQL(QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP, TIP_DE_DATE FROM PROFIL_DIPLOMA WHERE "
                             "ASOCIAT_CU='ELEVI'%1 ORDER BY ORDINE")
                  .arg(QStringLiteral(" AND SIMILAR_CU='' AND TIP_DE_DATE<>'CNP'")));
    // Stops at cate fields, or earlier when the profile has fewer. MasoaraImportul passes coloane
    // - 1 because one column is the CNP.
    for (dm.Q1.Open(); !dm.Q1.Eof() && rez.size() < cate; dm.Q1.Next()) {
        TCampImport c{{}, dm.Q1.Text(QStringLiteral("COD_FORMULAR")), dm.Q1.Text(QStringLiteral("COD_PAGINA")),
                      dm.Q1.Text(QStringLiteral("COD_CAMP")), dm.Q1.Text(QStringLiteral("TIP_DE_DATE"))};
        c.cod = c.f + QLatin1Char('.') + c.p + QLatin1Char('.') + c.c;
        rez << c;
    }
    dm.Q1.Close();
    return rez;
}

// The index counts from 0 here, while LitereColoana takes the column counted from 1.
QString Litere(int coloana) { return LitereColoana(coloana + 1); }

// The process's peak resident memory since the last ResetVarf(), in KiB (Linux; 0 elsewhere).
void ResetVarf()
{
    // On Linux, writing 5 to clear_refs resets the peak resident size that VmHWM reports. Where
    // the file cannot be opened, nothing happens.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}
qint64 Memorie(const char *camp)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linie : f.readAll().split('\n'))
        if (linie.startsWith(camp))
            return linie.mid(qsizetype(strlen(camp))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

TDM &dm() { return *DM; }

// A new student with a row for each of the fields, in the caller's transaction.
void InsereazaElev(const QList<TCampImport> &campuri)
{
    // InregistrareNoua gives the new student's id. Each field then gets its own insert, with text
    // "x" and number 0.
    const int id = dm().InregistrareNoua(QStringLiteral("ELEVI"));
    TQuery &q = dm().Q2;
    for (const TCampImport &c : campuri) {
        q.SQL(QStringLiteral("INSERT INTO \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT, "
                             "VALOARE_NUM) VALUES (:F, :P, :C, :ID, :V, 0)"));
        q.Param(QStringLiteral("F"), c.f);
        q.Param(QStringLiteral("P"), c.p);
        q.Param(QStringLiteral("C"), c.c);
        q.Param(QStringLiteral("ID"), id);
        q.Param(QStringLiteral("V"), QStringLiteral("x"));
        q.ExecSQL();
    }
    q.Close();
}

QByteArray Foaie(const QList<TCampImport> &campuri, int randuri)
{
    QByteArray x;
    // Every cell is an escaped inline string, addressed by column letters followed by the row
    // number.
    const auto celula = [&](int col, int rand, const QString &text) {
        x += QStringLiteral("<c r=\"%1%2\" t=\"inlineStr\"><is><t>%3</t></is></c>")
                 .arg(Litere(col))
                 .arg(rand)
                 .arg(text.toHtmlEscaped())
                 .toUtf8();
    };
    // No header row: every sheet row is a student.
    for (int r = 1; r <= randuri; ++r) {
        x += QByteArray("<row r=\"") + QByteArray::number(r) + "\">";
        // The first column holds a CNP made from 100000 + r, so each row's CNP comes from a
        // different number.
        celula(0, r, TBazaScolara::CnpElev(100000 + r));
        for (int i = 0; i < campuri.size(); ++i)
            celula(i + 1, r, TBazaScolara::Valoare(campuri[i].tip, campuri[i].c, r));
        x += "</row>";
    }
    return x;
}
} // namespace

void MasoaraImportul(const TMasuratoare &m, const QString &director, int randuri, int coloane)
{
    TBazaScolara baza(director, 0, 0);
    const QString registru = baza.Director() + QStringLiteral("import.xlsx");
    // Porneste opens the database; coloane includes the CNP column, so the fields are one fewer.
    QList<TCampImport> campuri = CampuriProprii(baza.Porneste(), coloane - 1);
    const TCampCnp cnp = TCampCnp::DinProfil();
    // The floor also writes the CNP field, so both sides store the same number of values per
    // student.
    const QList<TCampImport> campuriPodea =
        campuri + QList<TCampImport>{{{}, cnp.Formular, cnp.Pagina, cnp.Camp, QStringLiteral("CNP")}};
    if (!ScrieArhivaZip(registru, Xlsx(Foaie(campuri, randuri))))
        qFatal("cannot write %s", qPrintable(registru));
    // Each run starts from a database just made from the blank one.
    const auto golesteBaza = [&] {
        baza.Opreste();
        QFile::remove(baza.Director() + QStringLiteral("DB/DOZ2009.FDB"));
        baza.Porneste();
    };
    qint64 varf = 0, inainte = 0;
    m.Compara(QStringLiteral("import %1 rows x %2 columns").arg(randuri).arg(coloane),
              [&] {
                  // The peak is reset and the resident size noted before the workbook opens, so
                  // each run measures its own growth. varf keeps the largest growth over all runs.
                  ResetVarf();
                  inainte = Memorie("VmRSS:");
                  const std::unique_ptr<TRegistru> r = DeschideRegistru(registru);
                  TListaColoaneExcel col;
                  CitesteColoaneExcel(*r->Foaie(0), col);
                  PastreazaRandurileDeDate(col);
                  QList<TSursaCamp> surse;
                  for (int i = 0; i < campuri.size(); ++i) {
                      TSursaCamp s;
                      s.CodComplet = campuri[i].cod;
                      s.Litere = Litere(i + 1);
                      surse << s;
                  }
                  // The first column is named as the CNP source, and each field is mapped to the
                  // letters of the column it was written to.
                  TPreluareElevi preluare(col, QStringLiteral("A"), surse);
                  const TRezultatPreluare rez = preluare.Importa();
                  // A run that creates a different number of students than there are rows aborts
                  // the bench, so a wrong import cannot pass for a fast one.
                  if (rez.Noi != randuri)
                      qFatal("%d students created of %d: %s", rez.Noi, randuri, qPrintable(rez.Mesaj()));
                  varf = std::max(varf, Memorie("VmHWM:") - inainte);
              },
              [&] {
                  // The same rows (the CNP and the 39 values of each student) in one transaction, one
                  // prepared insert a table, with no lookup.
                  const std::unique_ptr<TRegistru> r = DeschideRegistru(registru);
                  TListaColoaneExcel col;
                  CitesteColoaneExcel(*r->Foaie(0), col);
                  TScriere scriere(dm().Tr);
                  for (int i = 0; i < randuri; ++i)
                      InsereazaElev(campuriPodea);
                  scriere.Commit();
              },
              std::max(3000, randuri * 4), golesteBaza, golesteBaza);
    // Memory is printed only when the import step is selected. KiB divided by 1024 gives MiB, for
    // example 51200 KiB gives 50.0.
    if (m.Masoara(QStringLiteral("import")))
        QTextStream(stdout) << QStringLiteral("import memory peak above the start of the step: %1 MiB (the .xlsx: %2 MiB)\n")
                                   .arg(double(varf) / 1024, 0, 'f', 1)
                                   .arg(double(QFileInfo(registru).size()) / (1024 * 1024), 0, 'f', 1);
}
