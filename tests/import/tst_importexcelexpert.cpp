/*
 * Drives the spreadsheet import wizard TImportExcelExpert through its real widgets, against a
 * TBazaTest database that init starts and cleanup drops for each test. A TPrompterScriptat is
 * constructed in each test but never handed to the wizard: the wizard takes file names, answers
 * and dialog handlers from its queues and leaves its messages, errors, warnings and questions in
 * its lists. Importa is the main road: PanaLaCnp goes from page 0 to 4, 1 and 2, ticking
 * documents, opening a file and choosing a sheet, then the CNP column is picked,
 * CampuriPanaLaFinal walks the field and link pages to the check page 3, an optional callback
 * looks at that page, and one more Next runs the import. Every column choice queues an
 * AlegeColoana handler before the button that opens the picker is triggered. Valoare, ElevCuCnp
 * and NumarElevi then read back what was written, and FoaieXlsx with ScrieXlsx build small
 * workbooks when a fixture file will not do.
 */
#include "KelVirtualGrid.h"
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "TZipTest.h"
#include "UAdresaA1.h"
#include "UCnp.h"
#include "UCopiiDeSiguranta.h"
#include "UEditCuButon.h"
#include "UExcelSelectieColoana.h"
#include "UImportExcelExpert.h"
#include "UKelExcelImportFrame.h"
#include "ULegaturaElev.h"
#include "UMapareMemorata.h"
#include "UPaginaLegatura.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Joins CERTAVO_TEST_DATA with the file name; the macro has to expand to a string literal, since
// it is pasted right next to "/" inside QStringLiteral.
QString Fixtura(const QString &nume) { return QStringLiteral(CERTAVO_TEST_DATA "/") + nume; }

// Form codes of the second and third documents as CoduriFormulare lists them; the third contains a
// blank but no dot, which Valoare's split on '.' leaves alone.
const QString Cotor = QStringLiteral("CertificatAbsolvireZez");
const QString Calificare = QStringLiteral("CertificatCalificareProfesionalaNivel 1");

// How a test fills one field page.
struct TSursa
{
    // Index in the field page's source combo; in these tests 0 copies the column's text, 1 writes
    // Constanta, 2 writes Fete or Baieti chosen by the CNP, and 3 and 4 write the first word and
    // the rest of the column's text.
    int Item = 0;
    // Column letters to choose through the picker; when empty, the page's column is left unchosen.
    QString Coloana;
    // The texts typed into RzEdit1, RzEdit2 and RzEdit3, in that order.
    QString Constanta, Fete, Baieti;
};

// Answers the picker by clicking a cell of the wanted column (by keyboard past the visible ones).
std::function<int(QDialog *)> AlegeColoana(const QString &litere)
{
    // The lambda is queued on the prompter and called with the dialog the wizard opens; its return
    // value stands for that dialog's result.
    return [litere](QDialog *d) {
        auto *p = qobject_cast<TExcelSelectieColoana *>(d);
        // Any dialog that is not the picker is answered with 2, the result Renunt gives.
        if (!p)
            return 2;
        // Shown so the grid has a viewport and cell rectangles to click.
        p->show();
        // Grid column c is taken to be ColoaneExcel's item c, so the letters are looked up by the
        // same index.
        for (int c = 0; c < p->G->Coloane()->Count(); ++c)
            if (p->ColoaneExcel->Item(c).Litere == litere) {
                // Row 1 is the first data row, under the header.
                const QRect r = p->G->CellRect(c, 1);
                // A column scrolled out of view has a rectangle outside the viewport, so the
                // current cell is moved there instead of clicking.
                if (p->G->viewport()->rect().contains(r))
                    QTest::mouseClick(p->G->viewport(), Qt::LeftButton, {}, r.center());
                else
                    p->G->MutaCurent(c, 1);
            }
        // Ok after the pick; when no letters matched nothing was picked, Ok leaves the dialog
        // open, and its result is returned as it stands.
        p->RzBitBtn1->click();
        return p->result();
    };
}

void Click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

// A valid CNP for student i: a girl born from 1 January 2005 on, county 12, serial i % 1000.
QString CnpElev(int i)
{
    // The birth date moves on one day per thousand students and the serial is padded to three
    // digits: i = 1234 moves the date one day on and gives the serial "234", i = 5 gives "005".
    // For i from 0 to 4999 the day runs 0 to 4 and the serial 0 to 999, so no two students share a
    // CNP.
    const QString primele = QStringLiteral("6%1%2%3")
                                .arg(QDate(2005, 1, 1).addDays(i / 1000).toString(QStringLiteral("yyMMdd")))
                                .arg(12)
                                .arg(i % 1000, 3, 10, QLatin1Char('0'));
    // Appends the control digit CifraDeControlCnp computes from the first twelve digits, making
    // thirteen.
    return primele + QString::number(CifraDeControlCnp(primele));
}

// The sheet of an .xlsx: one row a list, from row 1; a cell "=8.3333" is a formula's result (a
// number), "#2:9.876" a number shown with the number format of style 2. Rows in `ascunse` are hidden.
QByteArray FoaieXlsx(const QList<QStringList> &randuri, const QSet<int> &ascunse = {})
{
    // Builds only the sheetData element; ScrieXlsx hands it to Xlsx to be wrapped into a workbook.
    QByteArray x = "<sheetData>";
    for (int r = 0; r < randuri.size(); ++r) {
        // Sheet rows are numbered from 1, so list index r is sheet row r + 1 and ascunse holds
        // sheet row numbers: {10} hides the tenth list.
        x += "<row r=\"" + QByteArray::number(r + 1) + "\"" + (ascunse.contains(r + 1) ? " hidden=\"1\"" : "") + ">";
        for (int c = 0; c < randuri[r].size(); ++c) {
            const QString &t = randuri[r][c];
            // LitereColoana takes a 1-based column number, so c = 2, r = 4 gives the address of
            // column C, row 5.
            const QByteArray adresa = (LitereColoana(c + 1) + QString::number(r + 1)).toLatin1();
            // An empty text writes no cell at all, leaving a gap in the row.
            if (t.isEmpty())
                continue;
            // A formula cell carries a fixed formula and the text after '=' as its cached value,
            // so a reader sees only that value. For "#2:9.25" the part between '#' and ':' becomes
            // the style, s="2", and the part after ':' the value, 9.25.
            if (t.startsWith(QLatin1Char('=')))
                x += "<c r=\"" + adresa + "\"><f>AVERAGE(Z1:Z3)</f><v>" + t.mid(1).toLatin1() + "</v></c>";
            else if (t.startsWith(QLatin1Char('#')))
                x += "<c r=\"" + adresa + "\" s=\"" + t.mid(1, t.indexOf(u':') - 1).toLatin1() + "\"><v>"
                     + t.mid(t.indexOf(u':') + 1).toLatin1() + "</v></c>";
            else
                x += "<c r=\"" + adresa + "\" t=\"inlineStr\"><is><t>" + t.toHtmlEscaped().toUtf8() + "</t></is></c>";
        }
        x += "</row>";
    }
    return x + "</sheetData>";
}

// Styles: 0 general, 1 "0.00" (built in), 2 "0.0" (the file's own).
const QByteArray StiluriXlsx = "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0.0\"/></numFmts>"
                               "<cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"2\"/><xf numFmtId=\"164\"/></cellXfs>";

QString ScrieXlsx(const QTemporaryDir &dir, const QString &nume, const QList<QStringList> &randuri,
                  const QSet<int> &ascunse = {})
{
    // The written file lives only as long as dir.
    const QString cale = dir.filePath(nume);
    // Xlsx and ScrieZip come from the test's zip helpers; the styles passed here are what give the
    // "#1:" and "#2:" cells their formats.
    ScrieZip(cale, Xlsx(FoaieXlsx(randuri, ascunse), {}, StiluriXlsx));
    return cale;
}

// Points at the current test's prompter for p_alegeColoana, which is called from lambdas that
// receive only a link page; tests that use it set it first.
TPrompterScriptat *g_prompter = nullptr;
// Picks a column for a linked table's page through its picker.
void p_alegeColoana(TPaginaLegatura *l, const QString &litere)
{
    // The answer must be queued before the button is triggered, because the picker is opened from
    // inside the trigger.
    g_prompter->Dialoguri.enqueue(AlegeColoana(litere));
    l->EditColoana->Buton->trigger();
    // The chosen letters land in the link page's column edit and switch the page to its column
    // option.
    QCOMPARE(l->EditColoana->text(), litere);
    QVERIFY(l->RadioColoana->isChecked());
}
} // namespace

class TestImportExcelExpert : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    // cod is "form.page.field"; form codes hold no dots, so the split gives three parts, e.g.
    // Cotor + ".FATA.C_REG_NR" gives Cotor, FATA and C_REG_NR. The tests expect an empty string
    // when the student has no such row.
    QString Valoare(int id, const QString &cod)
    {
        const QStringList p = cod.split(QLatin1Char('.'));
        return m_b->Valoare(QStringLiteral("select VALOARE_TEXT from \"DATE\" where ID_ELEVI=%1 and COD_FORMULAR='%2' "
                                           "and COD_PAGINA='%3' and COD_CAMP='%4'")
                                .arg(id)
                                .arg(p[0], p[1], p[2]))
            .toString();
    }
    int ElevCuCnp(const QString &cnp)
    {
        const QVariantList ids = m_b->Coloana(QStringLiteral("select ID_ELEVI from \"DATE\" where COD_CAMP='C_CNP' "
                                                             "and VALOARE_TEXT='%1'")
                                                  .arg(cnp));
        // The id when exactly one student has this CNP, 0 when none has it, and minus the count
        // when several do, so id > 0 means exactly one match.
        return ids.size() == 1 ? ids.first().toInt() : -ids.size();
    }
    int NumarElevi() { return m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(); }

    // From page 0 to page 2 with the file, sheet and document ticks given; false when it stopped.
    bool PanaLaCnp(TImportExcelExpert &w, TPrompterScriptat &p, const QString &fisier, int foaie,
                   const QStringList &documente)
    {
        // Next from page 0 goes to page 4, the document list.
        Click(w.RzBitBtn2);
        // List item i stands for CoduriFormulare[i], so ticks are set by form code, not by
        // position in the caller's list.
        for (int i = 0; i < w.RzCheckList1->count(); ++i)
            w.RzCheckList1->item(i)->setCheckState(documente.contains(w.CoduriFormulare.at(i)) ? Qt::Checked
                                                                                                : Qt::Unchecked);
        // With no document ticked, Next stays on page 4 and this returns false.
        Click(w.RzBitBtn2);
        if (w.PageControl1->currentIndex() != 1)
            return false;
        // The file name is queued before Browse, since Browse asks the prompter for a file.
        p.Fisiere.enqueue(fisier);
        Click(w.RzBitBtn4);
        // The sheet combo stays disabled when the file gave no sheet to choose, as with the
        // unreadable files in fisiereRele.
        if (!w.RzComboBox1->isEnabled())
            return false;
        w.RzComboBox1->setCurrentIndex(foaie);
        Click(w.RzBitBtn2);
        // A sheet without data rows keeps the wizard on page 1, so this returns false.
        return w.PageControl1->currentIndex() == 2;
    }

    // Sets every shown field page (unmentioned ones: "NU import"), each linked table's page by
    // `legatura` (as it is when none), and goes on to the check page.
    void CampuriPanaLaFinal(TImportExcelExpert &w, TPrompterScriptat &p, const QHash<QString, TSursa> &surse,
                            QStringList *afisate = nullptr,
                            const std::function<void(TPaginaLegatura *)> &legatura = {})
    {
        // Next from the CNP page goes to the first field page of a ticked document.
        Click(w.RzBitBtn2);
        // Pages 0 to 4 are fixed; field pages follow from 5, then the link pages, so every index
        // of 5 or more is one of these, and the loop ends on the check page, 3.
        while (w.PageControl1->currentIndex() >= 5) {
            const int index = w.PageControl1->currentIndex() - 5;
            // Past the field pages come the link pages: with N field pages, page 5 + N is
            // PaginiLegaturi[0], the school page.
            if (index >= w.PaginiCampuri.size()) {
                if (legatura)
                    legatura(w.PaginiLegaturi.at(index - w.PaginiCampuri.size()));
                Click(w.RzBitBtn2);
                continue;
            }
            TKelExcelImportFrame *f = w.PaginiCampuri.at(index);
            // Collects the codes of the pages actually shown, which leaves out pages of unticked
            // documents.
            if (afisate)
                *afisate << f->CodComplet;
            // An unmapped page gets "NU import" ticked unless it already has it, so it passes its
            // check without a column; the click is 4 pixels in from the left, at mid-height,
            // rather than at the widget's centre.
            if (!surse.contains(f->CodComplet)) {
                if (!f->NuImport())
                    QTest::mouseClick(f->RzCheckBox1, Qt::LeftButton, {}, QPoint(4, f->RzCheckBox1->height() / 2));
            } else {
                // A mapped page is unticked first, since while ticked its combo is disabled; a
                // tick remembered from an earlier import is undone here as well.
                if (f->NuImport())
                    QTest::mouseClick(f->RzCheckBox1, Qt::LeftButton, {}, QPoint(4, f->RzCheckBox1->height() / 2));
                const TSursa &s = surse[f->CodComplet];
                // Choosing the source first switches the page's subpage (see paginaCamp), and then
                // the texts are typed.
                f->RzComboBox1->setCurrentIndex(s.Item);
                f->RzEdit1->setText(s.Constanta);
                f->RzEdit2->setText(s.Fete);
                f->RzEdit3->setText(s.Baieti);
                if (!s.Coloana.isEmpty()) {
                    p.Dialoguri.enqueue(AlegeColoana(s.Coloana));
                    f->RzButtonEdit1->Buton->trigger();
                    QCOMPARE(f->RzButtonEdit1->text(), s.Coloana);
                }
            }
            // A page that refuses Next would keep this loop turning forever, so every Next must
            // change the page.
            const int inainte = w.PageControl1->currentIndex();
            Click(w.RzBitBtn2);
            QVERIFY(w.PageControl1->currentIndex() != inainte);
        }
        QCOMPARE(w.PageControl1->currentIndex(), 3);
    }

    // The whole road through the wizard's widgets; the wizard's result. `verificare`, when given,
    // looks at the check page before the import runs (and may change it).
    int Importa(const QString &fisier, int foaie, const QString &coloanaCnp, const QHash<QString, TSursa> &surse,
                TPrompterScriptat &p, const QStringList &documente = {QStringLiteral("Certavo"), Cotor},
                const std::function<void(TPaginaLegatura *)> &legatura = {},
                const std::function<void(TImportExcelExpert &)> &verificare = {})
    {
        // Returns -1 when the wizard stops before the check page, 0 when it stays open after the
        // last Next, as when the user declines to import without a backup, and otherwise the
        // wizard's result: 1 after an import, 2 after Renunt.
        TImportExcelExpert w;
        w.show();
        if (!PanaLaCnp(w, p, fisier, foaie, documente))
            return -1;
        // The CNP column is chosen through the same picker answer as the field columns.
        p.Dialoguri.enqueue(AlegeColoana(coloanaCnp));
        w.RzButtonEdit1->Buton->trigger();
        CampuriPanaLaFinal(w, p, surse, nullptr, legatura);
        if (w.PageControl1->currentIndex() != 3)
            return -1;
        // Runs on the check page, before the import; it may change settings there.
        if (verificare)
            verificare(w);
        Click(w.RzBitBtn2);
        return w.isVisible() ? 0 : w.result();
    }

    static QHash<QString, TSursa> SurseElevi()
    {
        // Each TSursa is {Item, Coloana, Constanta, Fete, Baieti}: {2, {}, {}, "dna", "dl"} writes
        // "dna" or "dl" by the CNP, {1, {}, "Tehnic"} the constant text, and {3, "B"} and {4, "B"}
        // split column B into its first word and the rest. The column AD tests letters past Z.
        return {
            {QStringLiteral("Certavo.FATA.C_NUME"), {0, QStringLiteral("B")}},
            {QStringLiteral("Certavo.FATA.C_ABREVIERE"), {2, {}, {}, QStringLiteral("dna"), QStringLiteral("dl")}},
            {QStringLiteral("Certavo.FATA.A_DOMENIU_L1"), {1, {}, QStringLiteral("Tehnic")}},
            {QStringLiteral("Certavo.FATA.A_DOMENIU_L2"), {3, QStringLiteral("B")}},
            {QStringLiteral("Certavo.FATA.A_CALIFICARE_L1"), {4, QStringLiteral("B")}},
            {QStringLiteral("Certavo.FATA.A_CALIFICARE_L2"), {0, QStringLiteral("AD")}},
            {Cotor + QStringLiteral(".FATA.C_REG_NR"), {0, QStringLiteral("D")}},
            {Cotor + QStringLiteral(".FATA.C_REG_ANUL"), {0, QStringLiteral("E")}},
        };
    }

private Q_SLOTS:
    void init()
    {
        // Each test gets its own started database, and cleanup drops it, so no test sees another's
        // students or remembered settings.
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
    }
    void cleanup() { m_b.reset(); }

    void eticheta_data()
    {
        QTest::addColumn<QString>("eticheta");
        QTest::addColumn<QString>("rezultat");
        // A square-bracket group goes with its content.
        QTest::newRow("grup") << "[Elev]Nume si prenume" << "Nume si prenume";
        // A brace group goes, but the blanks around it stay, leaving two blanks.
        QTest::newRow("coada") << " Nota {NOTA} finala " << " Nota  finala ";
        // A brace group inside brackets goes with the outer group: "a[b{c}d]e" keeps "ae".
        QTest::newRow("imbricat") << "a[b{c}d]e" << "ae";
        QTest::newRow("fara") << "Text" << "Text";
        QTest::newRow("gol") << "" << "";
    }
    void eticheta()
    {
        QFETCH(QString, eticheta);
        QFETCH(QString, rezultat);
        QCOMPARE(TImportExcelExpert::EtichetaFaraParanteze(eticheta), rezultat);
    }

    // One field page per own student field of the profile, the CNP excepted, in the profile's order;
    // one check line per document.
    void paginiDinProfil()
    {
        TImportExcelExpert w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Import de date din Excel"));
        // Counts the profile's student fields that are not twins of another field and are not the
        // CNP.
        const int campuri = m_b->Valoare(QStringLiteral(
            "select count(*) from PROFIL_DIPLOMA where ASOCIAT_CU='ELEVI' and SIMILAR_CU='' and TIP_DE_DATE<>'CNP'")).toInt();
        QCOMPARE(w.PaginiCampuri.size(), campuri);
        // One page more for the schools, the one table the students link to.
        QCOMPARE(w.PaginiLegaturi.size(), 1);
        QCOMPARE(w.PaginiLegaturi.first()->Inregistrari().Tabel(), QStringLiteral("SCOALA"));
        // Five fixed pages, one page per field, and the one link page.
        QCOMPARE(w.PageControl1->count(), 5 + campuri + 1);
        QCOMPARE(w.PaginiCampuri.first()->CodComplet, QStringLiteral("Certavo.FATA.C_NUME"));
        QCOMPARE(w.PaginiCampuri.first()->Label6->text(), QStringLiteral("Numele si prenumele elevului"));
        // The label puts a blank before each capital letter, as the document list does with the
        // third code below.
        QCOMPARE(w.PaginiCampuri.first()->Label3->text(), QStringLiteral(" Certavo. F A T A. C_ N U M E"));
        QCOMPARE(w.CoduriFormulare, (QStringList{"Certavo", Cotor, Calificare}));
        QCOMPARE(w.RzCheckList1->item(2)->text(), QStringLiteral(" Certificat Calificare Profesionala Nivel 1"));
        // The wizard opens on page 0 with Back disabled.
        QCOMPARE(w.PageControl1->currentIndex(), 0);
        QVERIFY(!w.RzBitBtn1->isEnabled());
        // Every field page starts on source 0 with no column.
        for (TKelExcelImportFrame *f : w.PaginiCampuri) {
            QCOMPARE(f->RzComboBox1->currentIndex(), 0);
            QVERIFY(f->RzButtonEdit1->text().isEmpty());
        }
    }

    // Next: 0, 4, 1, 2, the pages of the ticked documents, 3; Back retraces them.
    void ordineaPaginilor()
    {
        TPrompterScriptat p;
        TImportExcelExpert w;
        w.show();
        // Next from page 0 goes first to page 4, the document list.
        Click(w.RzBitBtn2);
        QCOMPARE(w.PageControl1->currentIndex(), 4);
        // With no document ticked, the prompter gets the message and the page stays.
        Click(w.RzBitBtn2);
        QCOMPARE(p.Mesaje, QStringList{QStringLiteral("Va rugam bifati cel putin un formular")});
        QCOMPARE(w.PageControl1->currentIndex(), 4);
        // Item 1 is Cotor, so only that document's pages will be shown.
        w.RzCheckList1->item(1)->setCheckState(Qt::Checked);
        Click(w.RzBitBtn2);
        QCOMPARE(w.PageControl1->currentIndex(), 1);
        QCOMPARE(w.FormulareSelectate, QStringList{Cotor});
        // Next on page 1 before a file is read only warns.
        Click(w.RzBitBtn2);
        QCOMPARE(p.Mesaje.last(), QStringLiteral("Va rugam deschideti un fisier XLS si alegeti foaia de calcul de pe "
                                                 "care se va face importul"));
        p.Fisiere.enqueue(Fixtura(QStringLiteral("elevi.xlsx")));
        // Opening a file fills the sheet list but chooses no sheet, so Next stays on page 1 until
        // one is chosen.
        Click(w.RzBitBtn4);
        QCOMPARE(p.Filtre, QStringList{QStringLiteral("Foi de calcul (*.xls *.xlsx *.ods *.csv)")});
        QCOMPARE(w.RzComboBox1->currentIndex(), -1);
        Click(w.RzBitBtn2);
        QCOMPARE(w.PageControl1->currentIndex(), 1);
        w.RzComboBox1->setCurrentIndex(0);
        Click(w.RzBitBtn2);
        QCOMPARE(w.PageControl1->currentIndex(), 2);
        // The five students and the totals row, under the header.
        QCOMPARE(w.ColoaneExcel.NrRanduri(), 6);
        // Back stays disabled on the CNP page as well.
        QVERIFY(!w.RzBitBtn1->isEnabled());
        // No CNP column: the page's own check refuses.
        Click(w.RzBitBtn2);
        QCOMPARE(p.Erori, QStringList{QStringLiteral("Va rugam selectati coloana de pe care se vor prelua date pentru CNP")});
        QCOMPARE(w.PageControl1->currentIndex(), 2);
        p.Dialoguri.enqueue(AlegeColoana(QStringLiteral("C")));
        w.RzButtonEdit1->Buton->trigger();
        QCOMPARE(w.RzButtonEdit1->text(), QStringLiteral("C"));
        // A field page without a column is refused too.
        Click(w.RzBitBtn2);
        // Next from the CNP page lands on Cotor's first page; the first document's pages are
        // passed over because it is not ticked.
        const int prima = w.PageControl1->currentIndex();
        QCOMPARE(w.PaginiCampuri.at(prima - 5)->CodFormular, Cotor);
        // Back is enabled once a field page is reached.
        QVERIFY(w.RzBitBtn1->isEnabled());
        Click(w.RzBitBtn2);
        QCOMPARE(p.Erori.last(), QStringLiteral("Va rog selectati coloana din care voi prelua datele"));
        QCOMPARE(w.PageControl1->currentIndex(), prima);
        TKelExcelImportFrame *primaPagina = w.PaginiCampuri.at(prima - 5);
        // Ticking "NU import" by hand lets the walk continue; the page goes into afisate by hand
        // because CampuriPanaLaFinal starts with a Next.
        QTest::mouseClick(primaPagina->RzCheckBox1, Qt::LeftButton, {}, QPoint(4, primaPagina->RzCheckBox1->height() / 2));
        QStringList afisate{primaPagina->CodComplet};
        CampuriPanaLaFinal(w, p, {}, &afisate);
        // The document's own fields; its twins of the first tab's data take their values from there.
        QCOMPARE(afisate.size(), 6);
        for (const QString &c : afisate)
            QVERIFY(c.startsWith(Cotor + QLatin1Char('.')));
        // The other documents' pages were passed over with "NU import" ticked.
        for (TKelExcelImportFrame *f : w.PaginiCampuri)
            QVERIFY(f->NuImport());
        // Back: the school page, the last shown field page, ..., the first one, then the CNP page, 1, 4, 0.
        Click(w.RzBitBtn1);
        // Back from the check page returns to the school page, 5 + N.
        QCOMPARE(w.PageControl1->currentIndex(), 5 + w.PaginiCampuri.size());
        Click(w.RzBitBtn1);
        QCOMPARE(w.PaginiCampuri.at(w.PageControl1->currentIndex() - 5)->CodComplet, afisate.last());
        // Six pages were shown, so five more Backs go from the last one to the first.
        for (int i = 0; i < 5; ++i)
            Click(w.RzBitBtn1);
        QCOMPARE(w.PageControl1->currentIndex(), prima);
        // From the first field page Back goes to 2, 1, 4 and 0; the last Back is on page 0 and
        // leaves it there.
        for (int pag : {2, 1, 4, 0, 0}) {
            Click(w.RzBitBtn1);
            QCOMPARE(w.PageControl1->currentIndex(), pag);
        }
        // A document ticked later gets its pages back.
        Click(w.RzBitBtn2);
        // From page 4 the first document is ticked; the Nexts then go to 1, 2 and the first
        // document's name page, with the file, sheet and CNP column kept.
        w.RzCheckList1->item(0)->setCheckState(Qt::Checked);
        Click(w.RzBitBtn2);
        Click(w.RzBitBtn2);
        Click(w.RzBitBtn2);
        QCOMPARE(w.PaginiCampuri.at(w.PageControl1->currentIndex() - 5)->CodComplet,
                 QStringLiteral("Certavo.FATA.C_NUME"));
        // The first document's pages lost the tick the walk had put on them, while the last page
        // kept its tick.
        QVERIFY(!w.PaginiCampuri.first()->NuImport());
        QVERIFY(w.PaginiCampuri.last()->NuImport());
        // A file was read: "Renunt" asks first, and "Nu" keeps the wizard open.
        Click(w.RzBitBtn3);
        QVERIFY(w.isVisible());
        QCOMPARE(p.Intrebari, QStringList{QStringLiteral("Renuntati la preluarea datelor din Excel? Nu se va scrie "
                                                         "nimic in baza de date.")});
        // A yes answer closes the wizard with result 2 and writes nothing.
        p.Raspunsuri.enqueue(true);
        Click(w.RzBitBtn3);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), 2);
        QCOMPARE(NumarElevi(), 0);
    }

    void paginaCamp()
    {
        TImportExcelExpert w;
        TKelExcelImportFrame *f = w.PaginiCampuri.first();
        // Source i shows subpage pagini[i]: sources 0, 3 and 4 share subpage 0, the one with the
        // column, while 1 and 2 have their own.
        const QStringList pagini{"0", "1", "2", "0", "0"};
        for (int i = 0; i < 5; ++i) {
            f->RzComboBox1->setCurrentIndex(i);
            QCOMPARE(f->RzPageControl1->currentIndex(), pagini[i].toInt());
        }
        // Sources 1 and 2 need no column, even with empty texts.
        for (int i = 0; i < 5; ++i) {
            f->RzComboBox1->setCurrentIndex(i);
            bool refuzat = false;
            // PaginaOkClick signals a refusal by throwing; sources 0, 3 and 4 refuse without a
            // column.
            try {
                f->PaginaOkClick();
            } catch (const std::exception &) {
                refuzat = true;
            }
            QCOMPARE(refuzat, i == 0 || i >= 3);
        }
        QTest::mouseClick(f->RzCheckBox1, Qt::LeftButton, {}, QPoint(4, f->RzCheckBox1->height() / 2));
        QVERIFY(f->NuImport());
        QVERIFY(!f->RzComboBox1->isEnabled());
        QVERIFY(f->RzPageControl1->isHidden());
        // With "NU import" ticked the page is accepted as it stands, so this call must not throw.
        f->PaginaOkClick();
    }

    void parteNume_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("aDoua");
        QTest::newRow("doua") << "Pop Ion" << "Pop" << "Ion";
        // The rest keeps its inner blanks; only its ends are trimmed.
        QTest::newRow("trei") << "Pop Ion  Marius" << "Pop" << "Ion  Marius";
        // Leading and trailing blanks, and the blanks between the two parts, are dropped.
        QTest::newRow("blancuri") << "   Pop    Ion " << "Pop" << "Ion";
        // A single word leaves the second part empty.
        QTest::newRow("unul") << "Stan" << "Stan" << "";
        QTest::newRow("gol") << "" << "" << "";
    }
    void parteNume()
    {
        QFETCH(QString, text);
        QFETCH(QString, prima);
        QFETCH(QString, aDoua);
        // true asks for the first word, false for the rest.
        QCOMPARE(TPlanPreluare::ParteNume(text, true), prima);
        QCOMPARE(TPlanPreluare::ParteNume(text, false), aDoua);
    }

    void sex_data()
    {
        QTest::addColumn<QString>("cnp");
        QTest::addColumn<QString>("text");
        // By these rows, a CNP starting with 1, 3, 5 or 7 gets the boys' text "dl", and one
        // starting with 2, 6 or 9, or an empty one, gets the girls' text "dna".
        QTest::newRow("1") << "1991231050330" << "dl";
        QTest::newRow("2") << "2980101014411" << "dna";
        QTest::newRow("5 (dupa 2000)") << "5050314400116" << "dl";
        QTest::newRow("6 (dupa 2000)") << "6040229120223" << "dna";
        QTest::newRow("3") << "3000101000000" << "dl";
        QTest::newRow("7") << "7000101000000" << "dl";
        QTest::newRow("9") << "9000101000000" << "dna";
        QTest::newRow("gol") << "" << "dna";
    }
    void sex()
    {
        QFETCH(QString, cnp);
        QFETCH(QString, text);
        TImportExcelExpert w;
        TKelExcelImportFrame *f = w.PaginiCampuri.first();
        // Source 2 chooses between the texts of RzEdit2 and RzEdit3 by the CNP.
        f->RzComboBox1->setCurrentIndex(2);
        f->RzEdit2->setText(QStringLiteral("dna"));
        f->RzEdit3->setText(QStringLiteral("dl"));
        // Valoare is given the CNP text directly as its second argument.
        QCOMPARE(f->Valoare(0, cnp), text);
    }

    // A workbook written by SheetJS, through the real widgets: the students are created with the mapped
    // values; a second import updates them without duplicates.
    void importaSiReimporta_data()
    {
        QTest::addColumn<QString>("fisier");
        QTest::newRow("xls") << "elevi.xls";
        // elevi.ods saved by LibreOffice 7.4 as "MS Excel 97": a real writer's records.
        QTest::newRow("xls LibreOffice") << "elevi_libreoffice.xls";
        QTest::newRow("xlsx") << "elevi.xlsx";
        QTest::newRow("ods") << "elevi.ods";
    }
    void importaSiReimporta()
    {
        QFETCH(QString, fisier);
        TPrompterScriptat p;
        QCOMPARE(Importa(Fixtura(fisier), 0, QStringLiteral("C"), SurseElevi(), p), 1);
        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(p.Mesaje.size(), 1);
        // Six rows are read under the header: five students and one skipped row, the totals row,
        // which has no CNP.
        QVERIFY2(p.Mesaje.first().startsWith(QStringLiteral("Am finalizat preluarea din Excel cu succes.\n\nRanduri citite: 6\nElevi noi: "
                                                             "5\nElevi actualizati: 0\nRanduri sarite: 1\n- Randul 11: "
                                                             "nu are CNP in coloana C (Total elevi: 5)")),
                 qPrintable(p.Mesaje.first()));
        QCOMPARE(NumarElevi(), 5);
        struct TAsteptat
        {
            QString Cnp, Nume, Apelativ, Prima, ADoua, Calificare, Medie, Data;
        };
        // Expected values per student: the name cell with its blanks, the salutation chosen by the
        // CNP, the two parts of the name, and the cells of the other mapped columns.
        const QList<TAsteptat> asteptat{
            {"5050314400110", "Popescu Ion Marius", "dl", "Popescu", "Ion Marius", "Mecanic auto", "9,75", "14/03/2005"},
            {"6040229120225", "Ionescu   Maria", "dna", "Ionescu", "Maria", "Coafor", "10", "29/02/2004"},
            {"1991231050330", "Georgescu Andrei", "dl", "Georgescu", "Andrei", "Sudor", "8,5", "31/12/1999"},
            {"2980101010449", "Dumitru Elena-Ioana", "dna", "Dumitru", "Elena-Ioana", "", "9,25", "01/01/1998"},
            {"6061120220552", "Stan", "dna", "Stan", "", "Ospatar", "", ""},
        };
        QList<int> ids;
        for (const TAsteptat &a : asteptat) {
            const int id = ElevCuCnp(a.Cnp);
            QVERIFY2(id > 0, qPrintable(a.Cnp));
            ids << id;
            QCOMPARE(Valoare(id, "Certavo.FATA.C_NUME"), a.Nume);
            QCOMPARE(Valoare(id, "Certavo.FATA.C_ABREVIERE"), a.Apelativ);
            QCOMPARE(Valoare(id, "Certavo.FATA.A_DOMENIU_L1"), QStringLiteral("Tehnic"));
            QCOMPARE(Valoare(id, "Certavo.FATA.A_DOMENIU_L2"), a.Prima);
            QCOMPARE(Valoare(id, "Certavo.FATA.A_CALIFICARE_L1"), a.ADoua);
            QCOMPARE(Valoare(id, "Certavo.FATA.A_CALIFICARE_L2"), a.Calificare);
            QCOMPARE(Valoare(id, Cotor + ".FATA.C_REG_NR"), a.Medie);
            QCOMPARE(Valoare(id, Cotor + ".FATA.C_REG_ANUL"), a.Data);
            // Not mapped, or of a document not ticked: no value (and no row).
            QCOMPARE(Valoare(id, Cotor + ".FATA.C_REG_LUNA"), QString());
            QCOMPARE(Valoare(id, Calificare + ".FATA.C_DOMENIU"), QString());
        }
        // A row for the CNP and for each mapped field of every student, values as text only.
        const int randuri = 1 + int(SurseElevi().size());
        // One CNP row and one row per mapped field: 1 + 8 = 9 per student, 5 × 9 = 45 in all; a
        // student with empty cells still gets those rows.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\"")).toInt(), 5 * randuri);
        // Values are kept as text only; no row holds a numeric value.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where VALOARE_NUM<>0")).toInt(), 0);

        // The second import with other settings finds the same students.
        QHash<QString, TSursa> alte = SurseElevi();
        // The second import changes a constant and takes the name field from the first word
        // instead of the whole cell.
        alte[QStringLiteral("Certavo.FATA.A_DOMENIU_L1")] = {1, {}, QStringLiteral("Servicii")};
        alte[QStringLiteral("Certavo.FATA.C_NUME")] = {3, QStringLiteral("B")};
        TPrompterScriptat p2;
        QCOMPARE(Importa(Fixtura(fisier), 0, QStringLiteral("C"), alte, p2), 1);
        // The same five students are updated and none is created, so the row count below stays 45.
        QVERIFY2(p2.Mesaje.value(0).contains(QStringLiteral("Elevi noi: 0\nElevi actualizati: 5\nRanduri sarite: 1")),
                 qPrintable(p2.Mesaje.value(0)));
        QCOMPARE(NumarElevi(), 5);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\"")).toInt(), 5 * randuri);
        for (int i = 0; i < asteptat.size(); ++i) {
            // Each student keeps the id the first import gave it.
            QCOMPARE(ElevCuCnp(asteptat[i].Cnp), ids[i]);
            QCOMPARE(Valoare(ids[i], "Certavo.FATA.A_DOMENIU_L1"), QStringLiteral("Servicii"));
            QCOMPARE(Valoare(ids[i], "Certavo.FATA.C_NUME"), asteptat[i].Prima);
        }
    }

    // Every import is preceded by a backup of the database as it was; when none can be made the
    // user chooses whether to import without one.
    void backupBeforeImport_data()
    {
        QTest::addColumn<bool>("copieImposibila");
        QTest::addColumn<bool>("continua");
        QTest::addColumn<int>("elevi");
        // When the backup is made, no question is asked and the queued answer goes unused.
        QTest::newRow("backup made") << false << false << 5;
        QTest::newRow("no backup, go on") << true << true << 5;
        QTest::newRow("no backup, stop") << true << false << 0;
    }
    void backupBeforeImport()
    {
        QFETCH(bool, copieImposibila);
        QFETCH(bool, continua);
        QFETCH(int, elevi);
        // A plain file created where the backup folder should be keeps the backup from being made.
        if (copieImposibila) {
            QFile piedica(TCopiiDeSiguranta::Folder());
            QVERIFY(piedica.open(QIODevice::WriteOnly));
        }
        TPrompterScriptat p;
        // Answers the question about importing without a backup; it is unused when a backup is
        // made.
        p.Raspunsuri.enqueue(continua);
        // When the user stops, the wizard stays open, so Importa returns 0.
        QCOMPARE(Importa(Fixtura("elevi.xlsx"), 0, QStringLiteral("C"), SurseElevi(), p), elevi > 0 ? 1 : 0);
        QCOMPARE(NumarElevi(), elevi);
        QCOMPARE(p.Intrebari.size(), copieImposibila ? 1 : 0);
        if (copieImposibila) {
            QVERIFY2(p.Intrebari.first().contains(QStringLiteral("Continuati importul fara copie de siguranta?")),
                     qPrintable(p.Intrebari.first()));
            return;
        }
        // Exactly one backup is listed, marked as made before an import.
        const QList<TCopieDeSiguranta> copii = TCopiiDeSiguranta::Lista();
        QCOMPARE(copii.size(), 1);
        QCOMPARE(copii.first().Motiv, TMotivCopie::InainteDeImport);
        // Going back to it undoes the import.
        TCopiiDeSiguranta::Restaureaza(copii.first());
        QCOMPARE(NumarElevi(), 0);
    }

    // An existing student keeps its id and CNP; a field row it lacks is added, not lost.
    void elevExistent()
    {
        // Student 100 holds only its CNP row, and the same CNP is in the sheet.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (100)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI) values ('Certavo', 'FATA', 'C_CNP', '1991231050330', 0, 100)")});
        TPrompterScriptat p;
        QCOMPARE(Importa(Fixtura("elevi.xlsx"), 0, QStringLiteral("C"), SurseElevi(), p), 1);
        QCOMPARE(ElevCuCnp(QStringLiteral("1991231050330")), 100);
        QCOMPARE(Valoare(100, "Certavo.FATA.C_NUME"), QStringLiteral("Georgescu Andrei"));
        QCOMPARE(Valoare(100, "Certavo.FATA.C_ABREVIERE"), QStringLiteral("dl"));
        // Four students are created; the matching row updates student 100.
        QCOMPARE(NumarElevi(), 5);
    }

    // A row that cannot be written is rolled back to its savepoint and listed; the rows before and
    // after it are written, and the final message says so.
    void randCuEroare()
    {
        // The generator's second id is taken already, so the second row's student cannot be stored.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (2)")});
        TPrompterScriptat p;
        const QHash<QString, TSursa> surse{{QStringLiteral("Certavo.FATA.C_NUME"), {0, QStringLiteral("A")}}};
        // Sheet 1 of elevi.xls: CNP in column B, name in column A, only the first document ticked.
        QCOMPARE(Importa(Fixtura("elevi.xls"), 1, QStringLiteral("B"), surse, p, {QStringLiteral("Certavo")}), 1);
        // A failed row turns the closing message into a warning; Mesaje stays empty below.
        QCOMPARE(p.Avertizari.size(), 1);
        const QString &m = p.Avertizari.first();
        QVERIFY2(m.startsWith(QStringLiteral("Am finalizat preluarea din Excel, dar unele randuri nu au putut fi scrise."
                                             "\n\nRanduri citite: 3\nElevi noi: 2\nElevi actualizati: 0\nRanduri sarite: 1\n- Randul 3 "
                                             "(CNP 2020708401024) nu a putut fi scris")),
                 qPrintable(m));
        QVERIFY(p.Mesaje.isEmpty());
        // Three students: the one inserted as 2 and those made from sheet rows 2 and 4.
        QCOMPARE(NumarElevi(), 3);
        // The generator went on past 2, so the third row's student got id 3.
        QCOMPARE(ElevCuCnp(QStringLiteral("1010506401013")), 1);
        QCOMPARE(Valoare(1, "Certavo.FATA.C_NUME"), QStringLiteral("Primul Elev"));
        QCOMPARE(ElevCuCnp(QStringLiteral("5030910401037")), 3);
        QCOMPARE(Valoare(3, "Certavo.FATA.C_NUME"), QStringLiteral("Al Treilea"));
        // Nothing is left written for id 2, so the failed row's field rows were undone.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI=2")).toInt(), 0);
        QCOMPARE(ElevCuCnp(QStringLiteral("2020708401024")), 0);
    }

    // A value longer than its field keeps is listed by the check and its row passed over, not cut.
    void valoarePreaLunga()
    {
        TPrompterScriptat p;
        const QHash<QString, TSursa> surse{{QStringLiteral("Certavo.FATA.C_NUME"), {0, QStringLiteral("A")}}};
        QStringList linii;
        // The callback copies the check page's list before the import runs.
        QCOMPARE(Importa(Fixtura("elevi.xlsx"), 1, QStringLiteral("B"), surse, p, {QStringLiteral("Certavo")}, {},
                         [&](TImportExcelExpert &w) {
                             for (int i = 0; i < w.ListaProbleme->count(); ++i)
                                 linii << w.ListaProbleme->item(i)->text();
                         }),
                 1);
        QCOMPARE(linii.size(), 1);
        QVERIFY2(linii.first().startsWith(QStringLiteral("Randul 3: textul pentru \"Numele si prenumele elevului\" "
                                                          "(Certavo.FATA.C_NUME) are 300 caractere, campul pastreaza cel "
                                                          "mult 256")),
                 qPrintable(linii.first()));
        // The long row is passed over, so two students are created out of three rows.
        QCOMPARE(NumarElevi(), 2);
        QCOMPARE(Valoare(ElevCuCnp(QStringLiteral("1010506401013")), "Certavo.FATA.C_NUME"), QStringLiteral("Primul Elev"));
        QCOMPARE(Valoare(ElevCuCnp(QStringLiteral("5030910401037")), "Certavo.FATA.C_NUME"), QStringLiteral("Al Treilea"));
        QCOMPARE(ElevCuCnp(QStringLiteral("2020708401024")), 0);
        QVERIFY2(p.Mesaje.value(0).contains(QStringLiteral("Elevi noi: 2\nElevi actualizati: 0\nRanduri sarite: 1")),
                 qPrintable(p.Mesaje.value(0)));
    }

    // "Renunt" during the import stops after the current row, with what came before committed; the
    // bar counts the rows.
    void oprireInTimpulImportului_data()
    {
        QTest::addColumn<bool>("inapoi");
        QTest::newRow("raman") << false;
        QTest::newRow("inapoi la copia de siguranta") << true;
    }
    void oprireInTimpulImportului()
    {
        QFETCH(bool, inapoi);
        TPrompterScriptat p;
        TImportExcelExpert w;
        w.show();
        QVERIFY(PanaLaCnp(w, p, Fixtura("elevi.xlsx"), 0, {QStringLiteral("Certavo")}));
        p.Dialoguri.enqueue(AlegeColoana(QStringLiteral("C")));
        w.RzButtonEdit1->Buton->trigger();
        CampuriPanaLaFinal(w, p, {{QStringLiteral("Certavo.FATA.C_NUME"), {0, QStringLiteral("B")}}});
        QList<std::pair<int, int>> progres;
        // RandImportat(n, total) arrives after each row; by then the bar must show n of total, the
        // import must be running and Next must be disabled.
        connect(&w, &TImportExcelExpert::RandImportat, &w, [&](int n, int total) {
            progres << std::pair{n, total};
            QCOMPARE(w.ProgressBar1->maximum(), total);
            QCOMPARE(w.ProgressBar1->value(), n);
            QVERIFY(w.ImportInCurs());
            QVERIFY(!w.RzBitBtn2->isEnabled());
            // Renunt is clicked from inside the signal, while the import runs, right after the
            // second row.
            if (n == 2)
                Click(w.RzBitBtn3);
        });
        // The answer to the question about going back to the backup.
        p.Raspunsuri.enqueue(inapoi);
        Click(w.RzBitBtn2);
        // Only two signals arrived, so the import stopped after the row in progress.
        QCOMPARE(progres, (QList<std::pair<int, int>>{{1, 6}, {2, 6}}));
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), 2);
        // The question says what stays and offers the backup made before the import, "Nu" by default.
        QCOMPARE(p.IntrebariImplicitNu.size(), 1);
        // The question is asked with "Nu" as its default answer.
        const QString &q = p.IntrebariImplicitNu.first();
        // 6 − 2 = 4 rows are left untouched.
        QVERIFY2(q.startsWith(QStringLiteral("Preluarea a fost oprita dupa 2 din 6 randuri.\n\nRanduri citite: 6\nElevi noi: 2\n"
                                             "Elevi actualizati: 0\nRanduri sarite: 0\nRanduri neatinse (dupa oprire): 4")),
                 qPrintable(q));
        QVERIFY2(q.contains(QStringLiteral("Randurile scrise pana la oprire raman in baza de date (2 elevi noi, 0 elevi "
                                           "actualizati).")),
                 qPrintable(q));
        QVERIFY2(q.contains(QStringLiteral("Doriti sa reveniti la copia de siguranta facuta inainte de import")), qPrintable(q));
        // Going back to the backup removes the two students; staying keeps them.
        QCOMPARE(NumarElevi(), inapoi ? 0 : 2);
        QCOMPARE(p.Mesaje, inapoi ? QStringList{QStringLiteral("Baza de date a fost readusa la starea dinainte de import.")}
                                  : QStringList{});
    }

    // A row kept for a 13-digit number in another column, without a CNP, is not matched to anyone.
    void randFaraCnp()
    {
        // Student 100 has a CNP row whose text is empty.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (100)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI) values ('Certavo', 'FATA', 'C_CNP', '', 0, 100)")});
        TPrompterScriptat p;
        const QHash<QString, TSursa> surse{{QStringLiteral("Certavo.FATA.C_NUME"), {0, QStringLiteral("A")}}};
        // Sheet 2 of elevi.xlsx: CNP in column B, name in column A.
        QCOMPARE(Importa(Fixtura("elevi.xlsx"), 2, QStringLiteral("B"), surse, p, {QStringLiteral("Certavo")}), 1);
        // Student 100 and one new student; the row without a CNP matched nobody, not even the
        // empty CNP.
        QCOMPARE(NumarElevi(), 2);
        QCOMPARE(Valoare(100, "Certavo.FATA.C_NUME"), QString());
        QCOMPARE(Valoare(ElevCuCnp(QStringLiteral("2000102401046")), "Certavo.FATA.C_NUME"), QStringLiteral("Cu Cnp"));
        // The skipped row is listed with its cells joined by " | ".
        QVERIFY2(p.Mesaje.value(0).contains(QStringLiteral("Randuri sarite: 1\n- Randul 2: nu are CNP in coloana B "
                                                            "(Fara Cnp | 0721000000123)")),
                 qPrintable(p.Mesaje.value(0)));
    }

    // Two schools; the first one's display text begins with its name.
    void DouaScoli()
    {
        // Two schools; only the first has a locality, and its display text, checked in
        // verificareSiScoalaDinColoana, joins name and locality with "; ".
        m_b->Executa({QStringLiteral("insert into SCOALA (ID_SCOALA) values (1)"),
                      QStringLiteral("insert into SCOALA (ID_SCOALA) values (2)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_SCOALA) values ('Certavo', 'FATA', 'A_UNITATEA', 'Liceul Tehnologic Ştefan cel "
                                     "Mare', 0, 1)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_SCOALA) values ('Certavo', 'FATA', 'C_LOCALITATEA', 'Suceava', 0, 1)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_SCOALA) values ('Certavo', 'FATA', 'A_UNITATEA', 'Colegiul National', 0, 2)")});
    }
    // The SCOALA id linked to the student; the tests expect -1 when there is none.
    int Legatura(int idElev)
    {
        TCitire citire(DM->Tr);
        return CitesteLegatura(DM->Q7, idElev, QStringLiteral("SCOALA"));
    }
    static QHash<QString, TSursa> SurseVerificare()
    {
        // Name from column B and grade from column D, onto the third document's back page.
        return {{QStringLiteral("Certavo.FATA.C_NUME"), {0, QStringLiteral("B")}},
                {Calificare + QStringLiteral(".SPATE.C_NOTA_L1"), {0, QStringLiteral("D")}}};
    }

    // The check page lists, by sheet row, every row without a usable CNP (12 digits, a dash, blanks,
    // none, the totals row), the CNP that fails its check, the repeated CNP, the grade that is none,
    // the text too long and the school not found; it counts what will be done, and the import does
    // exactly that: the school column is matched by name whatever the letter case and diacritics.
    void verificareSiScoalaDinColoana()
    {
        DouaScoli();
        TPrompterScriptat p;
        // Needed by p_alegeColoana inside the link lambda.
        g_prompter = &p;
        QList<std::pair<int, int>> probleme;
        QStringList texte;
        QString rezumat;
        QCOMPARE(Importa(Fixtura("verificare.xlsx"), 0, QStringLiteral("C"), SurseVerificare(), p,
                         {QStringLiteral("Certavo"), Calificare},
                         [](TPaginaLegatura *l) {
                             // "-= fara selectie =-" and the two schools.
                             QCOMPARE(l->ComboInregistrare->count(), 3);
                             QVERIFY(l->ComboInregistrare->itemText(1).startsWith(
                                 QStringLiteral("Liceul Tehnologic Ştefan cel Mare; Suceava")));
                             // The school is taken from column E and matched by name.
                             p_alegeColoana(l, QStringLiteral("E"));
                         },
                         [&](TImportExcelExpert &w) {
                             // Problems are listed in plan order, so list item k shows problem k.
                             for (const TProblemaPreluare &pr : w.Preluare->Plan().Probleme) {
                                 probleme << std::pair{pr.Rand, int(pr.Fel)};
                                 texte << pr.Text;
                                 QCOMPARE(w.ListaProbleme->item(int(probleme.size()) - 1)->text(), pr.Text);
                             }
                             rezumat = w.LabelRezumat->text();
                             // Completion is ticked by default.
                             QVERIFY(w.RzCheckBoxCompletare->isChecked());
                         }),
                 1);
        using P = TProblemaPreluare;
        // Ten problems over twelve rows: the five FaraCnp rows, one row of the repeated CNP and
        // the too-long text are not written, 7 rows in all, while the invalid CNP, the grade and
        // the unmatched school are written, so 12 − 7 = 5 students are created.
        QCOMPARE(probleme, (QList<std::pair<int, int>>{{4, P::FaraCnp}, {5, P::FaraCnp}, {6, P::FaraCnp}, {7, P::FaraCnp},
                                                       {8, P::CnpInvalid}, {9, P::CnpRepetat}, {10, P::NotaInvalida},
                                                       {11, P::TextPreaLung}, {12, P::FaraPotrivire}, {15, P::FaraCnp}}));
        // The invalid CNP's line says which part of it is wrong.
        QCOMPARE(texte.value(4), QStringLiteral("Randul 8: CNP-ul 2010506401016 nu este valid: cifra de control ar trebui sa "
                                                "fie 5; elevul va fi preluat cu acest CNP"));
        QVERIFY2(rezumat.contains(QStringLiteral("Randuri de date citite din foaie (sub capul de tabel): 12. Vor fi "
                                                 "creati 5 elevi noi si actualizati 0 elevi existenti; 7 randuri nu vor "
                                                 "fi preluate.")),
                 qPrintable(rezumat));
        QCOMPARE(p.Mesaje.size(), 1);
        QVERIFY2(p.Mesaje.first().startsWith(QStringLiteral("Am finalizat preluarea din Excel cu succes.\n\nRanduri citite: 12\nElevi noi: 5\n"
                                                            "Elevi actualizati: 0\nRanduri sarite: 7\n- Randul 4: CNP-ul")),
                 qPrintable(p.Mesaje.first()));
        // What the message says is what the database holds.
        QCOMPARE(NumarElevi(), 5);
        const int popescu = ElevCuCnp(QStringLiteral("5050314400110"));
        const int gresit = ElevCuCnp(QStringLiteral("2010506401016"));
        const int dublura = ElevCuCnp(QStringLiteral("1010506401021"));
        const int notaRea = ElevCuCnp(QStringLiteral("5030910401037"));
        const int necunoscuta = ElevCuCnp(QStringLiteral("5040102401052"));
        for (int id : {popescu, gresit, dublura, notaRea, necunoscuta})
            QVERIFY(id > 0);
        QCOMPARE(Valoare(dublura, "Certavo.FATA.C_NUME"), QStringLiteral("Dublura Doi"));
        // The out-of-range grade is written as read.
        QCOMPARE(Valoare(notaRea, Calificare + ".SPATE.C_NOTA_L1"), QStringLiteral("11"));
        QCOMPARE(Valoare(popescu, Calificare + ".SPATE.C_NOTA_L1"), QStringLiteral("9,50"));
        QCOMPARE(Legatura(popescu), 1);
        QCOMPARE(Legatura(dublura), 1); // "LICEUL TEHNOLOGIC STEFAN CEL MARE"
        // A school that matched nothing leaves no link.
        QCOMPARE(Legatura(necunoscuta), -1);
    }

    // A second import of the same students: "-= fara selectie =-" keeps each student's school, one
    // school for all links every one; an empty cell leaves a stored value unless the box is unticked.
    void reimport_data()
    {
        QTest::addColumn<bool>("completare");
        QTest::addColumn<int>("scoala"); // 0: "-= fara selectie =-"
        QTest::addColumn<QString>("nota");
        QTest::addColumn<int>("legaturaExistent");
        QTest::addColumn<int>("legaturaNou");
        // Completion with no school chosen: the stored grade and the existing student's school 2
        // stay, and the new student gets no school.
        QTest::newRow("completare, fara selectie") << true << 0 << "9,50" << 2 << -1;
        // Replacing with school 1: the empty grade cell clears the stored grade, and both students
        // link to school 1.
        QTest::newRow("inlocuire, o scoala pentru toti") << false << 1 << "" << 1 << 1;
    }
    void reimport()
    {
        QFETCH(bool, completare);
        QFETCH(int, scoala);
        QFETCH(QString, nota);
        QFETCH(int, legaturaExistent);
        QFETCH(int, legaturaNou);
        DouaScoli();
        // Student 100 already has the sheet's CNP, a link to school 2 and a stored grade.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (100)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI, IDF_SCOALA) values ('Certavo', 'FATA', 'C_CNP', '5050314400110', 0, 100, 2)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI) values ('%1', 'SPATE', 'C_NOTA_L1', '9,50', 0, 100)").arg(Calificare)});
        TPrompterScriptat p;
        // Sheet 1 of verificare.xlsx, whose grade cell for this student is empty, as the expected
        // grades show.
        QCOMPARE(Importa(Fixtura("verificare.xlsx"), 1, QStringLiteral("C"), SurseVerificare(), p,
                         {QStringLiteral("Certavo"), Calificare},
                         [&](TPaginaLegatura *l) {
                             l->RadioInregistrare->setChecked(true);
                             l->ComboInregistrare->setCurrentIndex(scoala);
                         },
                         [&](TImportExcelExpert &w) {
                             // The plan counts one update and one new student.
                             QCOMPARE(w.Preluare->Plan().ElevActualizati, 1);
                             QCOMPARE(w.Preluare->Plan().ElevNoi, 1);
                             // Unticking completion makes empty cells overwrite stored values.
                             if (!completare)
                                 QTest::mouseClick(w.RzCheckBoxCompletare, Qt::LeftButton, {},
                                                   QPoint(4, w.RzCheckBoxCompletare->height() / 2));
                             QCOMPARE(w.RzCheckBoxCompletare->isChecked(), completare);
                         }),
                 1);
        QVERIFY2(p.Mesaje.value(0).contains(QStringLiteral("Elevi noi: 1\nElevi actualizati: 1\nRanduri sarite: 0")),
                 qPrintable(p.Mesaje.value(0)));
        QCOMPARE(ElevCuCnp(QStringLiteral("5050314400110")), 100);
        QCOMPARE(Valoare(100, "Certavo.FATA.C_NUME"), QStringLiteral("Popescu Ion Marius"));
        QCOMPARE(Valoare(100, Calificare + ".SPATE.C_NOTA_L1"), nota);
        QCOMPARE(Legatura(100), legaturaExistent);
        QCOMPARE(Legatura(ElevCuCnp(QStringLiteral("6061120220552"))), legaturaNou);
    }

    // The next wizard proposes what the last one was given: each page's source, column, texts and
    // tick (not the ticks the wizard put on pages it passed over), the CNP column, the documents and
    // the school; the picker shows each column's header beside its letters; a page's "Nu import
    // restul campurilor acestui formular" passes over the rest of that document's pages.
    void maparePastrata()
    {
        DouaScoli();
        TPrompterScriptat p;
        QCOMPARE(Importa(Fixtura("elevi.xlsx"), 0, QStringLiteral("C"), SurseElevi(), p, {QStringLiteral("Certavo"), Cotor},
                         [](TPaginaLegatura *l) {
                             l->RadioInregistrare->setChecked(true);
                             // Combo index 2 is the school with id 2.
                             l->ComboInregistrare->setCurrentIndex(2);
                         }),
                 1);
        const TMapareMemorata m = TMapareMemorata::Citeste();
        QVERIFY(!m.Gol);
        // The remembered mapping is kept under the test database's folder.
        QVERIFY2(TMapareMemorata::Loc().startsWith(m_b->Director().Cale()), qPrintable(TMapareMemorata::Loc()));

        // A new wizard shows the remembered choices as soon as it opens, before any file is
        // chosen.
        TImportExcelExpert w;
        w.show();
        QCOMPARE(w.RzButtonEdit1->text(), QStringLiteral("C"));
        QCOMPARE(w.RzCheckList1->item(0)->checkState(), Qt::Checked);
        QCOMPARE(w.RzCheckList1->item(1)->checkState(), Qt::Checked);
        // The third document was not ticked last time.
        QCOMPARE(w.RzCheckList1->item(2)->checkState(), Qt::Unchecked);
        const QHash<QString, TSursa> surse = SurseElevi();
        for (TKelExcelImportFrame *f : w.PaginiCampuri) {
            if (surse.contains(f->CodComplet)) {
                const TSursa &s = surse[f->CodComplet];
                QCOMPARE(f->RzComboBox1->currentIndex(), s.Item);
                QCOMPARE(f->RzButtonEdit1->text(), s.Coloana);
                QCOMPARE(f->RzEdit1->text(), s.Constanta);
                QCOMPARE(f->RzEdit2->text(), s.Fete);
                QCOMPARE(f->RzEdit3->text(), s.Baieti);
                QVERIFY(!f->NuImport());
            } else {
                // Ticked by the user on the documents he chose; not on the others.
                QCOMPARE(f->NuImport(), f->CodFormular != Calificare);
            }
        }
        TPaginaLegatura *scoala = w.PaginiLegaturi.first();
        QVERIFY(scoala->RadioInregistrare->isChecked());
        QCOMPARE(scoala->ComboInregistrare->currentData().toInt(), 2);

        // Opening the same file again fills the picker, whose column names join letters and
        // header.
        QVERIFY(PanaLaCnp(w, p, Fixtura("elevi.xlsx"), 0, {QStringLiteral("Certavo"), Cotor}));
        QCOMPARE(w.SelectieColoana->G->Coloane()->Item(2)->NumeColoana(), QStringLiteral("C - CNP"));
        QCOMPARE(w.SelectieColoana->G->Coloane()->Item(1)->NumeColoana(), QStringLiteral("B - Nume si prenume"));
        QCOMPARE(w.LabelAntetCnp->text(), QStringLiteral("Capul de tabel al coloanei C: CNP"));
        Click(w.RzBitBtn2);
        TKelExcelImportFrame *prima = w.PaginiCampuri.at(w.PageControl1->currentIndex() - 5);
        QCOMPARE(prima->CodFormular, QStringLiteral("Certavo"));
        QCOMPARE(prima->LabelAntet->text(), QStringLiteral("Capul de tabel al coloanei B: Nume si prenume"));
        // "Restul" ticks this page and passes over the rest of its document's pages.
        QTest::mouseClick(prima->RzCheckBoxRestul, Qt::LeftButton, {}, QPoint(4, prima->RzCheckBoxRestul->height() / 2));
        QVERIFY(prima->NuImport());
        Click(w.RzBitBtn2);
        TKelExcelImportFrame *urmatoarea = w.PaginiCampuri.at(w.PageControl1->currentIndex() - 5);
        QCOMPARE(urmatoarea->CodFormular, Cotor);
        for (TKelExcelImportFrame *f : w.PaginiCampuri)
            if (f->CodFormular == QLatin1String("Certavo"))
                QVERIFY(f->NuImport());
        // Back goes straight to this page; the pages passed over are not on the way back.
        Click(w.RzBitBtn1);
        QCOMPARE(w.PaginiCampuri.at(w.PageControl1->currentIndex() - 5), prima);
        // Unticked, the document's pages come back, with the choices they had.
        QTest::mouseClick(prima->RzCheckBoxRestul, Qt::LeftButton, {}, QPoint(4, prima->RzCheckBoxRestul->height() / 2));
        QVERIFY(!prima->NuImport());
        Click(w.RzBitBtn2);
        TKelExcelImportFrame *aDoua = w.PaginiCampuri.at(w.PageControl1->currentIndex() - 5);
        QCOMPARE(aDoua->CodFormular, QStringLiteral("Certavo"));
        QVERIFY(!aDoua->NuImport());
        // "Renunt" asks: a file was read.
        p.Raspunsuri.enqueue(true);
        // "Renunt" needs an answer, since a file was read.
        Click(w.RzBitBtn3);
        QCOMPARE(p.Intrebari.size(), 1);
        QVERIFY(!w.isVisible());
    }

    // Before a file is read, "Renunt" closes at once.
    void renuntFaraFisier()
    {
        TPrompterScriptat p;
        TImportExcelExpert w;
        w.show();
        // One Next reaches page 4 with no file read, so Renunt asks nothing.
        Click(w.RzBitBtn2);
        Click(w.RzBitBtn3);
        QVERIFY(!w.isVisible());
        QVERIFY(p.Intrebari.isEmpty());
    }


    // A sheet of 5,000 students (more than the 999 rows of old) is read and written whole: the check
    // page counts every row, lists the one without a CNP and the hidden one by their sheet rows, and
    // every student is in the database.
    void cinciMiiDeRanduri()
    {
        QTemporaryDir dir;
        // Header row; list index r − 1 becomes sheet row r.
        QList<QStringList> randuri{{"Nr", "Nume si prenume", "CNP"}};
        int i = 0;
        // Sheet rows 2 to 5002 are 5001 data rows, of which row 7 has no CNP, so 5000 CNPs are
        // made with i from 0 to 4999.
        for (int r = 2; r <= 5002; ++r)
            randuri << (r == 7 ? QStringList{QString::number(r), "Fara Cnp", ""}
                               : QStringList{QString::number(r), QStringLiteral("Elev %1").arg(i), CnpElev(i++)});
        QCOMPARE(i, 5000);
        // Sheet row 10 is hidden.
        const QString cale = ScrieXlsx(dir, QStringLiteral("scoala.xlsx"), randuri, {10});
        TPrompterScriptat p;
        QString rezumat;
        QStringList lista;
        QCOMPARE(Importa(cale, 0, QStringLiteral("C"), {{QStringLiteral("Certavo.FATA.C_NUME"), {0, QStringLiteral("B")}}},
                         p, {QStringLiteral("Certavo")}, {},
                         [&](TImportExcelExpert &w) {
                             rezumat = w.LabelRezumat->text();
                             for (int k = 0; k < w.ListaProbleme->count(); ++k)
                                 lista << w.ListaProbleme->item(k)->text();
                         }),
                 1);
        // The hidden row is listed but still imported: 5000 new students, and only row 7 is not
        // taken.
        QVERIFY2(rezumat.contains(QStringLiteral("Randuri de date citite din foaie (sub capul de tabel): 5001. Vor fi creati "
                                                 "5000 elevi noi si actualizati 0 elevi existenti; 1 randuri nu vor fi "
                                                 "preluate. 1 randuri sunt ascunse")),
                 qPrintable(rezumat));
        // One line for row 7 and one for the hidden row 10.
        QCOMPARE(lista.size(), 2);
        QVERIFY2(lista[0].startsWith(QStringLiteral("Randul 7: nu are CNP in coloana C")), qPrintable(lista[0]));
        QVERIFY2(lista[1].startsWith(QStringLiteral("Randul 10: este ascuns in foaia de calcul")), qPrintable(lista[1]));
        QCOMPARE(NumarElevi(), 5000);
        // 5000 distinct CNPs, since CnpElev gives each i its own.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(distinct VALOARE_TEXT) from \"DATE\" where COD_CAMP='C_CNP'")).toInt(),
                 5000);
        QCOMPARE(Valoare(ElevCuCnp(CnpElev(4999)), QStringLiteral("Certavo.FATA.C_NUME")), QStringLiteral("Elev 4999"));
        QCOMPARE(Valoare(ElevCuCnp(CnpElev(7)), QStringLiteral("Certavo.FATA.C_NUME")), QStringLiteral("Elev 7"));
        QCOMPARE(p.Mesaje.size(), 1);
        QVERIFY2(p.Mesaje[0].contains(QStringLiteral("Randuri citite: 5001\nElevi noi: 5000\nElevi actualizati: 0\nRanduri "
                                                     "sarite: 1\n- Randul 7: nu are CNP")),
                 qPrintable(p.Mesaje[0]));
    }

    // A sheet without data rows is said on the page where it is chosen, before any other page.
    void foaieFaraDate_data()
    {
        QTest::addColumn<QList<QStringList>>("randuri");
        QTest::addColumn<QString>("motiv");
        QTest::newRow("goala") << QList<QStringList>{} << "nu contine nimic";
        QTest::newRow("doar capul de tabel") << QList<QStringList>{{"Nume", "CNP"}}
                                             << "nu are randuri de date (are doar capul de tabel)";
    }
    void foaieFaraDate()
    {
        QFETCH(QList<QStringList>, randuri);
        QFETCH(QString, motiv);
        QTemporaryDir dir;
        const QString cale = ScrieXlsx(dir, QStringLiteral("goala.xlsx"), randuri);
        TPrompterScriptat p;
        TImportExcelExpert w;
        w.show();
        // The wizard stops on page 1, the sheet page.
        QVERIFY(!PanaLaCnp(w, p, cale, 0, {QStringLiteral("Certavo")}));
        QCOMPARE(w.PageControl1->currentIndex(), 1);
        // "S" is the sheet name in the workbook ScrieXlsx wrote.
        QCOMPARE(p.Erori, QStringList{QStringLiteral("Foaia de calcul \"S\" din fisierul \"goala.xlsx\" %1. Alegeti foaia pe "
                                                     "care sunt elevii sau alt fisier.")
                                          .arg(motiv)});
        // The columns read from the sheet are cleared.
        QCOMPARE(w.ColoaneExcel.Count(), 0);
    }

    // A .csv opens with its one sheet chosen; a CNP kept as text with a leading apostrophe is read
    // without it.
    void csvCuApostrof()
    {
        QTemporaryDir dir;
        const QString cale = dir.filePath(QStringLiteral("elevi.csv"));
        QFile f(cale);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Semicolon-separated; the first CNP starts with an apostrophe, the second with a blank,
        // an apostrophe and another blank.
        f.write("Nume;CNP\nPopescu Ion;'1980512123455\nIonescu Ana; ' 2980512123457\n");
        f.close();
        TPrompterScriptat p;
        TImportExcelExpert w;
        w.show();
        Click(w.RzBitBtn2);
        w.RzCheckList1->item(0)->setCheckState(Qt::Checked);
        Click(w.RzBitBtn2);
        p.Fisiere.enqueue(cale);
        Click(w.RzBitBtn4);
        // A .csv has one sheet, named after the file, and it is chosen at once.
        QCOMPARE(w.RzComboBox1->currentIndex(), 0);
        QCOMPARE(w.RzComboBox1->currentText(), QStringLiteral("elevi"));
        Click(w.RzBitBtn2);
        QCOMPARE(w.PageControl1->currentIndex(), 2);
        // Both CNPs come back as thirteen bare digits.
        QCOMPARE(*w.ColoaneExcel.DupaLitere(QStringLiteral("B")), (QStringList{"1980512123455", "2980512123457"}));
    }

    // A formula's average is cut to two decimals, as averages are, and the check page says so for
    // the row; a number with a format is read as the sheet shows it. The check page is filtered to
    // the rows not written, saved as a table and copied.
    void medieDinFormulaSiListaVerificarii()
    {
        QTemporaryDir dir;
        // A formula with a long average, 9.876 in style 1, 9.25 in style 2, and a row without a
        // CNP.
        const QString cale = ScrieXlsx(dir, QStringLiteral("medii.xlsx"),
                                       {{"Nume", "CNP", "Media"},
                                        {"Pop Ion", "1980512123455", "=8.3333333333333339"},
                                        {"Pop Ana", "2980512123457", "#1:9.876"},
                                        {"Pop Dan", "1980513123458", "#2:9.25"},
                                        {"Fara Cnp", "", "=7.5"}});
        const QString rezultat = Calificare + QStringLiteral(".SPATE.C_REZULTAT");
        const QString salvata = dir.filePath(QStringLiteral("verificare.csv"));
        TPrompterScriptat p;
        QStringList toate, erori;
        // CNP in column B, the exam average from column C, only the third document ticked.
        QCOMPARE(Importa(cale, 0, QStringLiteral("B"), {{rezultat, {0, QStringLiteral("C")}}}, p, {Calificare}, {},
                         [&](TImportExcelExpert &w) {
                             for (int k = 0; k < w.ListaProbleme->count(); ++k)
                                 toate << w.ListaProbleme->item(k)->text();
                             // The tick filters the list to the rows that will not be written.
                             w.CheckDoarErori->setChecked(true);
                             for (int k = 0; k < w.ListaProbleme->count(); ++k)
                                 erori << w.ListaProbleme->item(k)->text();
                             // The save dialog's answer is queued before the save button is
                             // clicked.
                             p.Fisiere.enqueue(salvata);
                             Click(w.ButonSalveazaLista);
                             Click(w.ButonCopiazaLista);
                         }),
                 1);
        // One line for the truncated average, one for the row without a CNP.
        QVERIFY2(toate.size() == 2, qPrintable(toate.join(QLatin1Char('\n'))));
        QCOMPARE(toate[0], QStringLiteral("Randul 2: \"8,33333333333333\" pentru \"Media examenului\" (%1) are mai mult de "
                                          "doua zecimale; se preia trunchiata la 8,33")
                               .arg(rezultat));
        QVERIFY2(toate[1].startsWith(QStringLiteral("Randul 5: nu are CNP")), qPrintable(toate[1]));
        // The filtered list keeps only the unwritten row.
        QCOMPARE(erori, QStringList{toate[1]});
        // Truncated, not rounded: 8.333… gives 8,33.
        QCOMPARE(Valoare(ElevCuCnp(QStringLiteral("1980512123455")), rezultat), QStringLiteral("8,33"));
        // Read as its format shows it: 9.876 at two decimals is 9,88, and 9.25 at one decimal is
        // 9,3.
        QCOMPARE(Valoare(ElevCuCnp(QStringLiteral("2980512123457")), rezultat), QStringLiteral("9,88"));
        QCOMPARE(Valoare(ElevCuCnp(QStringLiteral("1980513123458")), rezultat), QStringLiteral("9,3"));
        QFile f(salvata);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The saved file is UTF-8 with a byte-order mark, which is removed here, and CRLF line
        // ends.
        const QStringList linii = QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"),
                                                                                            Qt::SkipEmptyParts);
        QCOMPARE(linii.size(), 2);
        // A header, then one line per listed row; the text field is quoted because it holds the
        // separator.
        QCOMPARE(linii[0], QStringLiteral("Randul;Preluat;Ce am gasit"));
        QVERIFY2(linii[1].startsWith(QStringLiteral("5;nu;\"Randul 5: nu are CNP in coloana B (Fara Cnp | 7,5); nu va fi")),
                 qPrintable(linii[1]));
        // The copy uses tabs and plain newlines.
        const QString copiat = QGuiApplication::clipboard()->text();
        QVERIFY2(copiat.startsWith(QStringLiteral("Randul\tPreluat\tCe am gasit\n5\tnu\tRandul 5: nu are CNP")),
                 qPrintable(copiat));
    }

    // The remembered mapping keeps each column's header: a column whose header differs in the next
    // file is not chosen again, and its page says why and where that header is now; columns whose
    // headers match are proposed as before.
    void mapareDupaAntet()
    {
        QTemporaryDir dir;
        const QString rezultat = Calificare + QStringLiteral(".SPATE.C_REZULTAT");
        const QString nume = QStringLiteral("Certavo.FATA.C_NUME");
        DouaScoli();
        // The old file: name in B, CNP in C, average in D, school in E.
        const QString vechi = ScrieXlsx(dir, QStringLiteral("vechi.xlsx"),
                                        {{"Nr", "Nume", "CNP", "Media", "Scoala"},
                                         {"1", "Pop Ion", "1980512123455", "9,50", "Liceul"}});
        // The new file adds a column at D, so the average moves to E and the school to F.
        const QString nou = ScrieXlsx(dir, QStringLiteral("nou.xlsx"),
                                      {{"Nr", "Nume", "CNP", "Proba", "Media", "Scoala"},
                                       {"1", "Pop Ion", "1980512123455", "Scris", "9,75", "Liceul"}});
        TPrompterScriptat p;
        g_prompter = &p;
        // The first import remembers the chosen columns together with their headers.
        QCOMPARE(Importa(vechi, 0, QStringLiteral("C"), {{nume, {0, QStringLiteral("B")}}, {rezultat, {0, QStringLiteral("D")}}},
                         p, {QStringLiteral("Certavo"), Calificare},
                         [](TPaginaLegatura *l) { p_alegeColoana(l, QStringLiteral("E")); }),
                 1);
        // Returns the field page with that code, or null; the cast gives both returns the same
        // type for the lambda.
        const auto pagina = [](TImportExcelExpert &w, const QString &cod) {
            for (TKelExcelImportFrame *f : w.PaginiCampuri)
                if (f->CodComplet == cod)
                    return f;
            return static_cast<TKelExcelImportFrame *>(nullptr);
        };
        {
            TImportExcelExpert w;
            w.show();
            QVERIFY(PanaLaCnp(w, p, nou, 0, {QStringLiteral("Certavo"), Calificare}));
            // The CNP and name columns have the same headers in both files, so they are offered
            // again.
            QCOMPARE(w.RzButtonEdit1->text(), QStringLiteral("C"));
            QCOMPARE(pagina(w, nume)->RzButtonEdit1->text(), QStringLiteral("B"));
            QVERIFY(pagina(w, nume)->LabelMapare->isHidden());
            // Column D's header changed, so the average page gets no column and says where its
            // header went.
            TKelExcelImportFrame *f = pagina(w, rezultat);
            QCOMPARE(f->RzButtonEdit1->text(), QString());
            QCOMPARE(f->LabelMapare->text(),
                     QStringLiteral("La importul trecut acest camp a fost luat din coloana D, cu capul de tabel \"Media\"; "
                                    "in acest fisier coloana D are capul \"Proba\", asa ca nu am ales-o. Capul \"Media\" "
                                    "este acum in coloana E. Va rugam alegeti coloana."));
            QVERIFY(!f->LabelMapare->isHidden());
            // Column E now holds another header, so the school column is not chosen either.
            TPaginaLegatura *scoala = w.PaginiLegaturi.first();
            QCOMPARE(scoala->EditColoana->text(), QString());
            QCOMPARE(scoala->LabelMapare->text(),
                     QStringLiteral("La importul trecut legatura cu SCOALA a fost luata din coloana E, cu capul de tabel "
                                    "\"Scoala\"; in acest fisier coloana E are capul \"Media\", asa ca nu am ales-o. Capul "
                                    "\"Scoala\" este acum in coloana F. Va rugam alegeti coloana."));
        }
        {
            // The same layout: the whole mapping is offered.
            TImportExcelExpert w;
            w.show();
            // The old file again: every header matches, so every remembered column is offered.
            QVERIFY(PanaLaCnp(w, p, vechi, 0, {QStringLiteral("Certavo"), Calificare}));
            QCOMPARE(pagina(w, rezultat)->RzButtonEdit1->text(), QStringLiteral("D"));
            QVERIFY(pagina(w, rezultat)->LabelMapare->isHidden());
            QCOMPARE(pagina(w, nume)->RzButtonEdit1->text(), QStringLiteral("B"));
            QCOMPARE(w.PaginiLegaturi.first()->EditColoana->text(), QStringLiteral("E"));
        }
    }

    // Files that are no workbook: a Romanian error naming the file, no sheet to choose, nothing written.
    void fisiereRele_data()
    {
        QTest::addColumn<QByteArray>("continut");
        QTest::addColumn<QString>("inMesaj");
        QFile xls(Fixtura("elevi.xls"));
        xls.open(QIODevice::ReadOnly);
        const QByteArray tot = xls.readAll();
        QFile parola(Fixtura("elevi_parola.xls"));
        parola.open(QIODevice::ReadOnly);
        // The length is given because the text holds a NUL byte: three bytes plus " nu e registru"
        // make 17.
        QTest::newRow("text") << QByteArray("\x01\x02\x00 nu e registru", 17) << "nu este o foaie de calcul";
        // Half of a valid .xls; an empty inMesaj asks only that the error name the file.
        QTest::newRow("xls trunchiat") << tot.left(tot.size() / 2) << "";
        QTest::newRow("xls cu parola") << parola.readAll() << "parola";
    }
    void fisiereRele()
    {
        QFETCH(QByteArray, continut);
        QFETCH(QString, inMesaj);
        QTemporaryDir dir;
        // The name has a blank, and the error must carry it as written.
        const QString cale = dir.filePath(QStringLiteral("elevii mei.xls"));
        QFile f(cale);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(continut);
        f.close();
        TPrompterScriptat p;
        // A bad file stops the wizard before the check page.
        QCOMPARE(Importa(cale, 0, QStringLiteral("C"), SurseElevi(), p), -1);
        QCOMPARE(p.Erori.size(), 1);
        QVERIFY2(p.Erori.first().contains(QFileInfo(cale).fileName()), qPrintable(p.Erori.first()));
        QVERIFY2(p.Erori.first().contains(inMesaj), qPrintable(p.Erori.first()));
        QCOMPARE(NumarElevi(), 0);
    }
};

QTEST_MAIN(TestImportExcelExpert)
#include "tst_importexcelexpert.moc"
