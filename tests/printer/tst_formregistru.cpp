/*
 * Tests the print register form against a test database. Each test gets a fresh database holding
 * four print rows, then drives the form through its widgets and checks the rows it lists, the
 * totals label, the exported file and the sheet-cancel dialog. The two handlers registered once in
 * initTestCase supply the document names for the codes "calificare" and "zez". Prompts go through
 * a TPrompterScriptat, whose Fisiere and Dialoguri lists the test fills before clicking a button
 * and whose Mesaje, Erori and DialoguriDeschise lists it reads back afterwards.
 */
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "UColoaneExcel.h"
#include "UDeschideRegistru.h"
#include "UFormRegistruTipariri.h"
#include "UHandlerFormular.h"
#include "UScriereTabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
// A handler with no preview: CreatePreview returns null and FillPreview does nothing, so only the
// constructor arguments passed to the base reach the form.
struct TDocumentFals : THandlerFormularDePrintat
{
    using THandlerFormularDePrintat::THandlerFormularDePrintat;
    QDialog *CreatePreview(QWidget *) override { return nullptr; }
    void FillPreview(QDialog *, int) override {}
};
} // namespace

// "Registru tipariri": the register sorted by any column, filtered by period and document, and
// exported as it is shown.
class TstFormRegistru : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    // Reads column c of every top-level row in the order the tree holds them, so a comparison sees
    // the sort and filters as displayed.
    static QStringList Coloana(const TFormRegistruTipariri &f, int c)
    {
        QStringList r;
        for (int i = 0; i < f.ListaTipariri->topLevelItemCount(); ++i)
            r << f.ListaTipariri->topLevelItem(i)->text(c);
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Registration runs once per test run, so both handlers stay in the singleton for every
        // test below.
        TListaHandlerFormularDePrintat &d = TListaHandlerFormularDePrintat::Instanta();
        d.Goleste();
        d.RegisterHandler(std::make_unique<TDocumentFals>(QStringLiteral("Certificat calificare"), QStringLiteral("calificare"), 2));
        d.RegisterHandler(std::make_unique<TDocumentFals>(QStringLiteral("Certificat ZEZ"), QStringLiteral("zez"), 1));
    }
    void init()
    {
        // A new database per test, started before the inserts; cleanup destroys it, so updates in
        // one test never reach another.
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
        // Every row belongs to student 1 and printer 'HP'. The chained arg calls fill %1 and %2
        // first, then %3 with the page, then %4 and %5.
        const auto rand = [](const QString &nume, const QString &doc, int pagina, const QString &cand, const QString &mod) {
            return QStringLiteral("insert into TIPARIRI (ID_TIPARIRE, ID_ELEVI, NUME_ELEV, COD_FORMULAR, PAGINA, IMPRIMANTA, "
                                  "DATA_ORA, MOD_TIPARIRE) values (GEN_ID(G_ID_TIPARIRI, 1), 1, '%1', '%2', %3, 'HP', '%4', '%5')")
                .arg(nume, doc)
                .arg(pagina)
                .arg(cand, mod);
        };
        // Two printer pages, one PDF and one proof, which is why the total reads 4 pages with 2
        // printed at the printer.
        m_b->Executa({rand(QStringLiteral("Ţepeş Ana"), QStringLiteral("calificare"), 0, QStringLiteral("2025-06-02 09:00:00"),
                           QStringLiteral("imprimanta")),
                      rand(QStringLiteral("Ştefan Ion"), QStringLiteral("calificare"), 1, QStringLiteral("2025-06-02 09:05:00"),
                           QStringLiteral("imprimanta")),
                      rand(QStringLiteral("Avram Dan"), QStringLiteral("zez"), 0, QStringLiteral("2025-06-10 12:00:00"),
                           QStringLiteral("PDF")),
                      rand(QStringLiteral("Bălan Eva"), QStringLiteral("calificare"), 0, QStringLiteral("2025-05-30 23:59:00"),
                           QStringLiteral("proba"))});
    }
    void cleanup() { m_b.reset(); }

    // Dates are stored as yyyy-MM-dd but shown as dd/MM/yyyy, and the default order is newest
    // first.
    void sortAndFilter()
    {
        TFormRegistruTipariri f;
        f.Reincarca();
        QCOMPARE(f.windowTitle(), QStringLiteral("Registru tipariri"));
        // Newest first, the document by its name, the page by its tab.
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColData),
                 (QStringList{"10/06/2025 12:00:00", "02/06/2025 09:05:00", "02/06/2025 09:00:00", "30/05/2025 23:59:00"}));
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColDocument).first(), QStringLiteral("Certificat ZEZ"));
        // Row 1 after the date sort is Ştefan Ion's page 1, shown as "Verso".
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColPagina).at(1), QStringLiteral("Verso"));
        QCOMPARE(f.LabelTotal->text(), QStringLiteral("4 pagini, din care 2 tiparite la imprimanta"));
        // By name, in Romanian order.
        f.ListaTipariri->header()->sectionClicked(TFormRegistruTipariri::ColElev);
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColElev),
                 (QStringList{"Avram Dan", "Bălan Eva", "Ştefan Ion", "Ţepeş Ana"}));
        // A period: the last day counts whole.
        f.CheckDe->setChecked(true);
        f.DataDe->setDate(QDate(2025, 6, 1));
        f.CheckPana->setChecked(true);
        f.DataPana->setDate(QDate(2025, 6, 2));
        // The period 1 to 2 June keeps both 2 June rows (09:00 and 09:05), drops 30 May and 10
        // June, and keeps the name order set above.
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColElev), (QStringList{"Ştefan Ion", "Ţepeş Ana"}));
        f.ComboDocument->setCurrentIndex(f.ComboDocument->findText(QStringLiteral("Certificat ZEZ")));
        // Avram Dan, the only ZEZ row, is dated 10 June, outside the period, so nothing is left.
        QCOMPARE(f.ListaTipariri->topLevelItemCount(), 0);
        f.CheckDe->setChecked(false);
        f.CheckPana->setChecked(false);
        // Clearing both dates leaves only the document filter, which keeps the ZEZ row alone.
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColElev), QStringList{"Avram Dan"});
    }

    // The school's register: the rows shown, in the order shown, one column per item, the date a
    // real date in the workbook, the name and the CNP apart, a cancelled sheet with its reason.
    void exportShown_data()
    {
        QTest::addColumn<QString>("extensie");
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("csv") << "csv";
    }
    void exportShown()
    {
        QFETCH(QString, extensie);
        // Gives student 1 a CNP, so every exported row shows the same one. Sets the sheet on both
        // printer rows and cancels page 1 with a reason beginning with '=', which must come back
        // as text rather than a formula.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI) values ('Certavo', 'FATA', 'C_CNP', '0290101123451', 0, 1)"),
                      QStringLiteral("update TIPARIRI set SERIE_FOAIE = 'A', NUMAR_FOAIE = '0012' where COD_FORMULAR = "
                                     "'calificare' and MOD_TIPARIRE = 'imprimanta'"),
                      QStringLiteral("update TIPARIRI set STARE = 'anulat', MOTIV_ANULARE = '=patata', DATA_ANULARE = "
                                     "'2025-06-03 10:00:00' where PAGINA = 1")});
        TPrompterScriptat p;
        TFormRegistruTipariri f;
        f.Reincarca();
        // Only the three "calificare" rows remain, so with the header the used area ends at row 4.
        f.ComboDocument->setCurrentIndex(f.ComboDocument->findText(QStringLiteral("Certificat calificare")));
        const QString fisier = m_b->Director().Cale(QStringLiteral("registru.") + extensie);
        // The path is queued before the click, so the save prompt the export raises receives it.
        p.Fisiere << fisier;
        QTest::mouseClick(f.ButonExporta, Qt::LeftButton);
        QCOMPARE(p.Erori, QStringList());
        const std::unique_ptr<TRegistru> r = DeschideRegistru(fisier);
        const std::shared_ptr<const TFoaieDeCalcul> foaie = r->Foaie(0);
        QCOMPARE(foaie->ZonaFolosita().Pana.Rand, 4);
        QList<QStringList> citit;
        // Sheet rows and columns are 1-based; row 1 is the header.
        for (int i = 1; i <= 4; ++i) {
            QStringList rand;
            for (int c = 1; c <= TFormRegistruTipariri::AntetExport.size(); ++c)
                rand << TextDeImport(foaie->Celula(i, c));
            citit << rand;
        }
        QCOMPARE(citit[0], TFormRegistruTipariri::AntetExport);
        // Newest first, as shown.
        QCOMPARE(citit[1], (QStringList{"1", "A", "0012", "Ştefan Ion", "0290101123451", "Certificat calificare", "Verso",
                                        "02/06/2025 09:05:00", "HP", "Anulat: =patata (03/06/2025)"}));
        QCOMPARE(citit[2], (QStringList{"2", "A", "0012", "Ţepeş Ana", "0290101123451", "Certificat calificare", "Fata",
                                        "02/06/2025 09:00:00", "HP", "Tiparit"}));
        // The first three columns are not compared for the proof row.
        QCOMPARE(citit[3].mid(3), (QStringList{"Bălan Eva", "0290101123451", "Certificat calificare", "Fata",
                                               "30/05/2025 23:59:00", "HP", "Proba"}));
        // The typed-cell checks run only for xlsx. Row 2 is Ştefan's row, so column 8 is its date,
        // column 1 a number and column 10 the status text.
        if (extensie == QLatin1String("xlsx")) {
            const TCelula data = foaie->Celula(2, 8);
            QCOMPARE(data.Tip, TCelula::tcData);
            QCOMPARE(data.Data, QDateTime(QDate(2025, 6, 2), QTime(9, 5)));
            QCOMPARE(foaie->Celula(2, 1).Tip, TCelula::tcNumar);
            QCOMPARE(foaie->Celula(2, 10).Tip, TCelula::tcText);
        }
    }

    // "Anuleaza foaia...": a reason is required; every page of the sheet becomes unprinted and
    // shows "Anulat" with the reason and the date; a PDF or proof is no sheet.
    void cancelSheet()
    {
        m_b->Executa({QStringLiteral("update TIPARIRI set SERIE_FOAIE = 'A', NUMAR_FOAIE = '0012' where COD_FORMULAR = "
                                     "'calificare' and MOD_TIPARIRE = 'imprimanta'")});
        // Before the cancel, student 1 has two "calificare" entries, one for each printer page.
        QCOMPARE(UltimeleTiparite().value(1).value(QStringLiteral("calificare")).size(), 2);
        TPrompterScriptat p;
        TFormRegistruTipariri f;
        f.Reincarca();
        QTest::mouseClick(f.ButonAnuleaza, Qt::LeftButton);
        // With no row selected the button only shows a message.
        QCOMPARE(p.Mesaje, QStringList{"Va rog selectati o linie!"});
        const auto alege = [&](const QString &elev) {
            const QList<QTreeWidgetItem *> gasite = f.ListaTipariri->findItems(elev, Qt::MatchExactly, TFormRegistruTipariri::ColElev);
            QCOMPARE(gasite.size(), 1);
            f.ListaTipariri->setCurrentItem(gasite.first());
        };
        alege(QStringLiteral("Bălan Eva"));
        QTest::mouseClick(f.ButonAnuleaza, Qt::LeftButton);
        // A proof row is refused before any dialog opens.
        QCOMPARE(p.Mesaje.last(), QStringLiteral("Doar o foaie tiparita la imprimanta se poate anula."));
        QCOMPARE(p.DialoguriDeschise, QStringList());

        alege(QStringLiteral("Ştefan Ion"));
        QString text;
        int faraMotiv = -1;
        // For the cancel dialog, it records the label, presses Ok once with no reason and keeps
        // the result, then types a reason and presses Ok again. Any other dialog gets 0.
        p.Dialoguri << [&](QDialog *d) {
            auto *a = qobject_cast<TAnulareFoaie *>(d);
            if (!a)
                return 0;
            text = a->findChild<QLabel *>()->text();
            QPushButton *ok = d->findChild<QPushButton *>(QStringLiteral("ButonOk"));
            QTest::mouseClick(ok, Qt::LeftButton);
            faraMotiv = d->result();
            QTest::keyClicks(a->EditMotiv, QStringLiteral("hartie patata"));
            QTest::mouseClick(ok, Qt::LeftButton);
            return d->result();
        };
        QTest::mouseClick(f.ButonAnuleaza, Qt::LeftButton);
        QVERIFY2(text.contains(QStringLiteral("seria A nr. 0012")), qPrintable(text));
        QCOMPARE(faraMotiv, 0);   // Ok without a reason leaves the dialog open
        QVERIFY2(p.Mesaje.last().startsWith(QStringLiteral("Scrieti motivul")), qPrintable(p.Mesaje.last()));
        QCOMPARE(p.Erori, QStringList());
        const QString anulat = QStringLiteral("Anulat: hartie patata (%1)").arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // In newest-first order, Avram's PDF row, then both of Ştefan's and Ţepeş's pages, then
        // Bălan's proof. Both pages of the sheet are cancelled, not only the selected one.
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColStare), (QStringList{"PDF", anulat, anulat, "Proba"}));
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColFoaie).mid(1, 2), (QStringList{"seria A nr. 0012", "seria A nr. 0012"}));
        // Student 1 no longer appears at all once its printed sheet is cancelled.
        QVERIFY(!UltimeleTiparite().contains(1));
        QCOMPARE(f.LabelTotal->text(), QStringLiteral("4 pagini, din care 0 tiparite la imprimanta"));
        // The number stays taken.
        QVERIFY(!FoaieFolosita({QStringLiteral("A"), QStringLiteral("12")}, 1).isEmpty());
    }
};

// Generates main, which runs the slots in declaration order with init and cleanup around each one.
QTEST_MAIN(TstFormRegistru)
#include "tst_formregistru.moc"
