/*
 * Exercises moving a class and its school from one test database to another through the list
 * export and the import wizard, for an xlsx and a csv file. Each test fills a database made by
 * TBazaTest, exports it, starts a second TBazaTest, and imports the file with the wizard or
 * directly with TPreluareElevi. Results are checked through DM, the summary page's text and raw
 * SQL. The first database always leaves scope before the second is started, so the DM calls in
 * between read the one currently started.
 */
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "UCnp.h"
#include "UDm.h"
#include "UEditCuButon.h"
#include "UExportLista.h"
#include "UImportExcelExpert.h"
#include "UKelExcelImportFrame.h"
#include "ULegaturaElev.h"
#include "UPaginaLegatura.h"
#include "UPreluareElevi.h"
#include "UTranzactie.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Builds a 13-digit CNP unique per index. For example, i=1 gives sex digit 5, date 2006-03-01 plus
// 7 days as "060308", then "12001", then the control digit computed over those 12 characters.
QString CnpElev(int i)
{
    // Odd indexes get 5 and even ones 6; the week step keeps every date, and so every CNP,
    // distinct for the 30 students used.
    const QString primele = QStringLiteral("%1%2%3")
                                .arg(i % 2 ? 5 : 6)
                                .arg(QDate(2006, 3, 1).addDays(i * 7).toString(QStringLiteral("yyMMdd")))
                                .arg(QStringLiteral("12%1").arg(i, 3, 10, QLatin1Char('0')));
    return primele + QString::number(CifraDeControlCnp(primele));
}

// A value for every field that says whose it is, with what a spreadsheet would spoil: diacritics,
// quotes, leading zeros, a formula's look, a grade with a comma.
QString ValoareCamp(const TColoanaLista &c, int elev)
{
    if (c.TipDeDate == QLatin1String("CNP"))
        return CnpElev(elev);
    // The grade is 5 + elev%6 with quarters after a comma, e.g. elev=3 gives "8,75" and elev=4
    // gives "9,00".
    if (c.TipDeDate == QLatin1String("NOTA"))
        return QStringLiteral("%1,%2").arg(5 + elev % 6).arg(elev % 4 * 25, 2, 10, QLatin1Char('0'));
    if (c.TipDeDate == QLatin1String("SIRUES"))
        return QStringLiteral("0123456789");
    // The field's own code, after the last dot, so each value names its field.
    const QString camp = c.Cod.section(QLatin1Char('.'), -1);
    switch (elev % 5) {
    case 0: return QStringLiteral("Ștefănescu Țîru \"%1\" %2").arg(camp).arg(elev);
    case 1: return QStringLiteral("=%1+%2").arg(elev).arg(camp.size());
    case 2: return QStringLiteral("%1").arg(elev, 4, 10, QLatin1Char('0'));
    // Only student 3 gets empty text fields, since 3 is the only index used where elev%5==3 and
    // elev==3; roundTrip relies on this single gap.
    case 3: return elev == 3 ? QString() : QStringLiteral("%1; %2").arg(camp).arg(elev); // an empty field too
    default: return QStringLiteral("-%1 @%2").arg(elev).arg(camp.toLower());
    }
}

// Clicks through QTest so the button emits clicked() as a user's click would.
void Click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

// Every value row, to see that an import changed nothing.
const QString TotulDinDate = QStringLiteral(
    "select COD_FORMULAR || '.' || COD_PAGINA || '.' || COD_CAMP || '|' || coalesce(ID_ELEVI, -1) || '|' || "
    "coalesce(ID_SCOALA, -1) || '|' || coalesce(IDF_SCOALA, -1) || '|' || coalesce(VALOARE_TEXT, '') || '|' || "
    "coalesce(VALOARE_NUM, 0) from \"DATE\" order by 1");
} // namespace

// A class with its school moves to another database through "Exporta lista..." and the import
// wizard, with no column chosen by hand.
class TstMutareClasa : public QObject
{
    Q_OBJECT

    // By CNP: every exported column's value, read through the data module (the school's through
    // the student's link).
    static QHash<QString, QStringList> Valori(const QList<TColoanaLista> &coloane)
    {
        // Keyed by CNP, so students sharing a CNP or lacking one would collapse into one entry;
        // the callers' size checks of 30 catch that.
        QHash<QString, QStringList> r;
        TCitire citire(DM->Tr);
        // The ids are gathered up front and Q5 is closed by TInchide when the lambda returns,
        // before any value is read.
        const QList<QVariant> ids = [] {
            QList<QVariant> l;
            TQuery &q = DM->Q5;
            TInchide inchide(q);
            q.SQL(QStringLiteral("select ID_ELEVI from ELEVI"));
            for (q.Open(); !q.Eof(); q.Next())
                l << q.Intreg(QStringLiteral("ID_ELEVI"));
            return l;
        }();
        for (const QVariant &v : ids) {
            const int id = v.toInt();
            QStringList valori;
            QString cnp;
            for (const TColoanaLista &c : coloane) {
                // Columns without a code are skipped here and in roundTrip's comparison, so index
                // k lines up in both.
                if (c.Cod.isEmpty())
                    continue;
                QString f, p, camp;
                TDM::DescompuneCod(c.Cod, f, p, camp);
                // -1 is passed as the school id; the school columns come back through the
                // student's link.
                valori << DM->CitesteValoare(f, p, camp, id, -1);
                if (c.TipDeDate == QLatin1String("CNP") && c.Tabel == QLatin1String("ELEVI"))
                    cnp = valori.last();
            }
            r.insert(cnp, valori);
        }
        return r;
    }

    // The wizard from its first page with the file, no column chosen: it must reach the check
    // page by itself; then imports. The check page's summary.
    static QString Importa(const QString &fisier, bool recunoaste = true)
    {
        // The scripted prompter collects messages and errors and holds the queued file names.
        TPrompterScriptat p;
        TImportExcelExpert w;
        w.show();
        Click(w.RzBitBtn2);
        // Whatever is ticked, the list's own documents are taken.
        w.RzCheckList1->item(0)->setCheckState(Qt::Checked);
        Click(w.RzBitBtn2);
        // The file is queued before the click on RzBitBtn4, the step that asks for it.
        p.Fisiere.enqueue(fisier);
        Click(w.RzBitBtn4);
        Click(w.RzBitBtn2);
        if (!recunoaste) {
            // QCOMPARE and QVERIFY return from the function they sit in, so they are wrapped in
            // void lambdas here; on failure Importa goes on and callers must check
            // QTest::currentTestFailed().
            [&] { QCOMPARE(w.PageControl1->currentIndex(), 2); }();
            return {};
        }
        [&] {
            // Page 3 is the check page; reaching it means every field page found its source
            // column, none set to skip, and the single link page chose linking by fields.
            QCOMPARE(w.PageControl1->currentIndex(), 3);
            QVERIFY(p.Erori.isEmpty());
            QVERIFY(!w.RzButtonEdit1->text().isEmpty());
            for (const TKelExcelImportFrame *f : std::as_const(w.PaginiCampuri))
                QVERIFY2(!f->NuImport() && !f->Sursa().Litere.isEmpty(), qPrintable(f->CodComplet));
            QCOMPARE(w.PaginiLegaturi.size(), 1);
            QVERIFY(w.PaginiLegaturi[0]->RadioCampuri->isChecked());
            QVERIFY(!w.PaginiLegaturi[0]->RadioCampuri->isHidden());
        }();
        // The summary is read before the final click, which imports and hides the wizard.
        const QString rezumat = w.LabelRezumat->text();
        Click(w.RzBitBtn2);
        [&] {
            QVERIFY(!w.isVisible());
            // Exactly one message, the success one; on failure all messages and errors are
            // printed.
            QVERIFY2(p.Mesaje.size() == 1 && p.Mesaje[0].contains(QStringLiteral("cu succes")),
                     qPrintable(p.Mesaje.join(QLatin1Char('\n')) + p.Erori.join(QLatin1Char('\n'))));
        }();
        return rezumat;
    }

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("nume");
        QTest::newRow("xlsx") << "clasa.xlsx";
        QTest::newRow("csv") << "clasa.csv";
    }
    void roundTrip()
    {
        QFETCH(QString, nume);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fisier = dir.filePath(nume);
        QList<TColoanaLista> coloane;
        QHash<QString, QStringList> inainte;
        {
            TBazaTest a;
            a.Porneste();
            coloane = ColoaneLista();
            QStringList sql;
            // Builds one DATE insert for a field owned by the column named in proprietar; single
            // quotes are doubled so values stay valid SQL literals.
            const auto valoare = [](const TColoanaLista &c, const QString &v, const QString &proprietar, int id) {
                QString f, p, camp;
                TDM::DescompuneCod(c.Cod, f, p, camp);
                return QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                      "%1) values ('%2', '%3', '%4', '%5', 0, %6)")
                    .arg(proprietar, f, p, camp, QString(v).replace(QLatin1Char('\''), QStringLiteral("''")))
                    .arg(id);
            };
            // Setting the generator to the inserted id keeps ids the program creates later from
            // colliding with 7.
            sql << QStringLiteral("insert into SCOALA (ID_SCOALA) values (7)")
                << QStringLiteral("SET GENERATOR G_ID_SCOALA TO 7");
            int campuriScoala = 0;
            for (const TColoanaLista &c : std::as_const(coloane))
                if (c.Tabel == QLatin1String("SCOALA") && !c.Cod.isEmpty()) {
                    ++campuriScoala;
                    // SIRUES keeps its leading zero as text; other school fields get numbered
                    // names with typographic quotes, the first being "Liceul „1” Arad".
                    const QString v = c.TipDeDate == QLatin1String("SIRUES") ? QStringLiteral("0123456789")
                                                                               : QStringLiteral("Liceul „%1” Arad").arg(campuriScoala);
                    sql << valoare(c, v, QStringLiteral("ID_SCOALA"), 7);
                }
            // At least five school fields must exist for the school to be matched and created from
            // the list.
            QVERIFY(campuriScoala >= 5);
            for (int i = 1; i <= 30; ++i) {
                sql << QStringLiteral("insert into ELEVI (ID_ELEVI) values (%1)").arg(i);
                for (const TColoanaLista &c : std::as_const(coloane))
                    if (c.Tabel == QLatin1String("ELEVI"))
                        sql << valoare(c, ValoareCamp(c, i), QStringLiteral("ID_ELEVI"), i);
            }
            sql << QStringLiteral("SET GENERATOR G_ID_ELEVI TO 30");
            a.Executa(sql);
            // Every student is linked to school 7 inside one transaction.
            ScrieInTranzactie(DM->Tr, [] {
                for (int i = 1; i <= 30; ++i)
                    ScrieLegatura(DM->Q8, i, QStringLiteral("SCOALA"), 7);
            });
            inainte = Valori(coloane);
            QCOMPARE(inainte.size(), 30);
            // Every student field and the school's, through the link: all but the one empty student's.
            int pline = 0;
            for (const QStringList &v : std::as_const(inainte))
                pline += int(std::count_if(v.begin(), v.end(), [](const QString &t) { return !t.isEmpty(); }));
            const int campuri = int(inainte.cbegin()->size());
            // Each student has campuri values and only student 3 has empty ones. For example, with
            // 20 columns there are 600 values and more than 580 must be filled.
            QVERIFY2(pline > 29 * campuri, qPrintable(QString::number(pline)));
            // The school's values come through each student's link, so its first name appears in a
            // student's row.
            QVERIFY(inainte.cbegin()->contains(QStringLiteral("Liceul „1” Arad")));
            ExportaLista(fisier);
        }

        TBazaTest b; // a fresh database made from BLANK.FDB
        b.Porneste();
        // The fresh database must offer the same exported columns, or the index-based comparison
        // below would misalign.
        QCOMPARE(ColoaneLista().size(), coloane.size());
        const QString rezumat = Importa(fisier);
        // Importa's checks only leave their lambdas, so a failure there is caught here.
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(rezumat.contains(QStringLiteral("Vor fi create: Liceul „1” Arad")), qPrintable(rezumat));
        QVERIFY(rezumat.contains(QStringLiteral("Vor fi creati 30 elevi noi")));

        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 30);
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from SCOALA")).toInt(), 1);
        // The created school's id is read back, since the new database assigns it.
        const int scoala = b.Valoare(QStringLiteral("select ID_SCOALA from SCOALA")).toInt();
        const QHash<QString, QStringList> dupa = Valori(coloane);
        QCOMPARE(dupa.size(), 30);
        for (auto it = inainte.cbegin(); it != inainte.cend(); ++it) {
            QVERIFY2(dupa.contains(it.key()), qPrintable(it.key()));
            const QStringList &d = dupa[it.key()];
            int k = 0;
            for (const TColoanaLista &c : std::as_const(coloane)) {
                if (c.Cod.isEmpty())
                    continue;
                // Values are compared column by column, naming the field and CNP on mismatch.
                QVERIFY2(d[k] == it.value()[k], qPrintable(QStringLiteral("%1 of %2: \"%3\" instead of \"%4\"")
                                                               .arg(c.Cod, it.key(), d[k], it.value()[k])));
                ++k;
            }
        }
        {
            TCitire citire(DM->Tr);
            for (const QVariant &id : b.Coloana(QStringLiteral("select ID_ELEVI from ELEVI")))
                QCOMPARE(CitesteLegatura(DM->Q8, id.toInt(), QStringLiteral("SCOALA")), scoala);
        }

        // The same file again: matched by CNP, the school found, nothing changes.
        const QVariantList totul = b.Coloana(TotulDinDate);
        // A second import of the same file must match all 30 students by CNP and find the school
        // just created.
        const QString aDouaOara = Importa(fisier);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(aDouaOara.contains(QStringLiteral("Vor fi creati 0 elevi noi si actualizati 30")), qPrintable(aDouaOara));
        QVERIFY(!aDouaOara.contains(QStringLiteral("Vor fi create:")));
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 30);
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from SCOALA")).toInt(), 1);
        // Every DATE row, ids included, is identical to before the second import.
        QCOMPARE(b.Coloana(TotulDinDate), totul);
    }

    // A school already in the database is the one linked, left as it is, when it has the list's
    // SIRUES code, or, when the list has no code, the list's name (case and diacritics aside); a
    // school with the same name and another code is another school.
    void existingSchool_data()
    {
        QTest::addColumn<QString>("siruesLista");
        QTest::addColumn<QString>("numeLista");
        QTest::addColumn<QString>("siruesBaza");
        QTest::addColumn<QString>("numeBaza");
        QTest::addColumn<bool>("gasita");
        QTest::newRow("by SIRUES") << "4455667788" << "Scoala veche" << "4455667788" << "Denumirea de aici" << true;
        // The name match ignores case, diacritics and the doubled space here.
        QTest::newRow("by name") << "" << "Liceul Nr. 1 Ștei" << "" << "LICEUL  nr. 1 Stei" << true;
        // Same name, different code: a new school must be created.
        QTest::newRow("other code") << "4455667788" << "Liceul Nr. 1" << "1111111111" << "Liceul Nr. 1" << false;
    }
    void existingSchool()
    {
        QFETCH(QString, siruesLista);
        QFETCH(QString, numeLista);
        QFETCH(QString, siruesBaza);
        QFETCH(QString, numeBaza);
        QFETCH(bool, gasita);
        QTemporaryDir dir;
        const QString fisier = dir.filePath(QStringLiteral("clasa.csv"));
        const auto scoala = [](int id, const QString &camp, const QString &v) {
            return QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                  "ID_SCOALA) values ('Certavo', 'FATA', '%1', '%2', 0, %3)")
                .arg(camp, v)
                .arg(id);
        };
        {
            TBazaTest a;
            a.Porneste();
            a.Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                       QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                      "ID_ELEVI) values ('Certavo', 'FATA', 'C_CNP', '%1', 0, 1)")
                           .arg(CnpElev(1)),
                       QStringLiteral("insert into SCOALA (ID_SCOALA) values (1)"),
                       scoala(1, QStringLiteral("C_COD_SIRUES"), siruesLista),
                       scoala(1, QStringLiteral("A_UNITATEA"), numeLista)});
            ScrieInTranzactie(DM->Tr, [] { ScrieLegatura(DM->Q8, 1, QStringLiteral("SCOALA"), 1); });
            ExportaLista(fisier);
        }
        TBazaTest b;
        b.Porneste();
        // Generator set to 5 so a newly created school gets another id and the link checks can
        // tell them apart.
        b.Executa({QStringLiteral("insert into SCOALA (ID_SCOALA) values (5)"),
                   QStringLiteral("SET GENERATOR G_ID_SCOALA TO 5"),
                   scoala(5, QStringLiteral("C_COD_SIRUES"), siruesBaza),
                   scoala(5, QStringLiteral("A_UNITATEA"), numeBaza)});
        const QString rezumat = Importa(fisier);
        if (QTest::currentTestFailed())
            return;
        // The summary names the list's school only when it will be created.
        QCOMPARE(rezumat.contains(QStringLiteral("Vor fi create: ") + numeLista), !gasita);
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from SCOALA")).toInt(), gasita ? 1 : 2);
        const int elev = b.Valoare(QStringLiteral("select ID_ELEVI from ELEVI")).toInt();
        {
            TCitire citire(DM->Tr);
            const int legata = CitesteLegatura(DM->Q8, elev, QStringLiteral("SCOALA"));
            QCOMPARE(legata == 5, gasita);
            // School 5 keeps its own name either way; a match links to it without overwriting.
            QCOMPARE(DM->CitesteValoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("A_UNITATEA"), -1, 5),
                     numeBaza);
            // The linked school's code is the database's when matched, otherwise the list's.
            QCOMPARE(DM->CitesteValoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("C_COD_SIRUES"), -1,
                                        legata),
                     gasita ? siruesBaza : siruesLista);
        }
    }

    // A row that fails after its school was created takes the school with it when it is rolled
    // back: the next row of the same school creates it again rather than linking to one that is gone.
    void rolledBackRowForgetsItsSchool()
    {
        TBazaTest b;
        b.Porneste();
        // The exception gives the trigger below something to raise.
        b.Executa({QStringLiteral("CREATE EXCEPTION E_TEST 'refuzat de test'")});
        // The first student's link rows are refused, after the school has been created for it.
        b.Executa({QStringLiteral("CREATE TRIGGER T_TEST FOR \"DATE\" BEFORE INSERT AS BEGIN IF ((NEW.ID_ELEVI = 1) AND "
                                  "(NEW.IDF_SCOALA IS NOT NULL)) THEN EXCEPTION E_TEST; END")});
        // Three rows of the same school: CNP in A, SIRUES in B, name in C.
        TListaColoaneExcel coloane;
        TColoanaExcel &cnp = coloane.Adauga(QStringLiteral("A"));
        TColoanaExcel &sirues = coloane.Adauga(QStringLiteral("B"));
        TColoanaExcel &nume = coloane.Adauga(QStringLiteral("C"));
        for (int i = 1; i <= 3; ++i) {
            cnp << CnpElev(i);
            sirues << QStringLiteral("0212345678");
            nume << QStringLiteral("Liceul Tehnologic Nr. 2");
        }
        TSursaLegatura l;
        l.Tabel = QStringLiteral("SCOALA");
        l.Fel = TSursaLegatura::DinCampuri;
        l.Campuri = {{QStringLiteral("Certavo.FATA.C_COD_SIRUES"), QStringLiteral("B")},
                     {QStringLiteral("Certavo.FATA.A_UNITATEA"), QStringLiteral("C")}};
        // A is the key column; no fields are mapped, only the school link from B and C.
        TPreluareElevi preluare(coloane, QStringLiteral("A"), {}, {l});
        // The plan lists the school once, though three rows name it.
        QCOMPARE(preluare.Plan().InregistrariNoi, QStringList{QStringLiteral("Liceul Tehnologic Nr. 2")});
        const TRezultatPreluare r = preluare.Importa();
        // Only the first student is skipped; its row, school included, is rolled back, and the
        // next two rows create one school and link to it.
        QCOMPARE(r.Sarite.size(), 1);
        QVERIFY2(r.Sarite[0].Text.contains(CnpElev(1)), qPrintable(r.Sarite[0].Text));
        QCOMPARE(r.Noi, 2);
        // One school in the end, so the rolled-back one was not reused as a ghost id.
        QCOMPARE(b.Valoare(QStringLiteral("select count(*) from SCOALA")).toInt(), 1);
        const int scoala = b.Valoare(QStringLiteral("select ID_SCOALA from SCOALA")).toInt();
        TCitire citire(DM->Tr);
        // Only the two surviving students are in ELEVI, each linked to that school.
        for (const QVariant &id : b.Coloana(QStringLiteral("select ID_ELEVI from ELEVI")))
            QCOMPARE(CitesteLegatura(DM->Q8, id.toInt(), QStringLiteral("SCOALA")), scoala);
        QCOMPARE(DM->CitesteValoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("C_COD_SIRUES"), -1,
                                    scoala),
                 QStringLiteral("0212345678"));
    }

    // A list with one header that is not the program's takes the ordinary road, page by page.
    void foreignSheet()
    {
        QTemporaryDir dir;
        const QString fisier = dir.filePath(QStringLiteral("clasa.csv"));
        TBazaTest b;
        b.Porneste();
        b.Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                   QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                  "ID_ELEVI) values ('Certavo', 'FATA', 'C_CNP', '%1', 0, 1)")
                       .arg(CnpElev(1))});
        // A one-student list is exported and must import as recognized first, so the failure below
        // comes only from the changed header.
        ExportaLista(fisier);
        Importa(fisier);
        if (QTest::currentTestFailed())
            return;
        // One header that is not the program's: the ordinary road, page by page.
        QFile f(fisier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray continut = f.readAll();
        f.close();
        // Only that header's text is replaced; the rest of the file stays byte for byte.
        continut.replace("Numele si prenumele elevului", "Nume elev");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(continut);
        f.close();
        // With one unknown header the wizard stops at page 2 instead of reaching the check page.
        Importa(fisier, false);
    }
};

// Generates main, which runs every private slot, with each _data row as its own case.
QTEST_MAIN(TstMutareClasa)
#include "tst_mutareclasa.moc"
