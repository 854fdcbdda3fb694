/*
 * Drives the print-preparation wizard TPrintWiz with simulated mouse clicks and key presses, and
 * checks the pages it visits and the settings it leaves in TAllStuffReg. TWizTest builds a wizard
 * whose test prints go to a PDF file in a test directory. Tests that need ShowModal queue a
 * callback in t.p.Dialoguri; the callback clicks through the wizard while ShowModal runs and
 * returns the result that ShowModal hands back, and any error message lands in t.p.Erori. Other
 * tests read the PDF back for its title or render it to find where the drawing landed.
 */
#include "PrintWizUnit.h"
#include "TCititorPdf.h"
#include "TDirectorTest.h"
#include "TPrompterScriptat.h"
#include "UAllStuffReg.h"
#include "UKelQuickRegStuff.h"
#include "UImaginiImprimanta.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Every wizard here gets these two names. Tests that pick one take index 1 and expect "Imprimanta
// B" and index 1 to be stored.
const QStringList Imprimante{QStringLiteral("Imprimanta A"), QStringLiteral("Imprimanta B")};

// The members are built in declaration order, so dir exists before its path is given to pdf. wiz
// is declared last, so it is destroyed before pdf, whose address it keeps.
struct TWizTest
{
    TDirectorTest dir;
    // Callbacks queued in p.Dialoguri drive each ShowModal, and the messages the wizard reports
    // are collected in p.Erori.
    TPrompterScriptat p;
    // The test prints from the wizard land in this PDF file, which tests read back with TitluPdf
    // and RandeazaPdf.
    QPrinter pdf{QPrinter::HighResolution};
    std::unique_ptr<TPrintWiz> wiz;
    TWizTest()
    {
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(dir.Cale(QStringLiteral("test.pdf")));
        wiz = std::make_unique<TPrintWiz>(nullptr, Imprimante, &pdf);
    }
    void Inainte() { QTest::mouseClick(wiz->ButonInainte, Qt::LeftButton); }
    void Inapoi() { QTest::mouseClick(wiz->ButonInapoi, Qt::LeftButton); }
    // The click lands 5 px from the left edge at half height, where the radio indicator is drawn,
    // so the button toggles whatever the width of its label.
    void Alege(QRadioButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2)); }
};

// Before the preparation: margins and rotation of an earlier calibration.
void CalibrareVeche()
{
    // r keeps these values as it goes out of scope. A later TAllStuffReg reads them back, which is
    // how pregatire checks that the wizard kept them and renunt snapshots them.
    TAllStuffReg r;
    r.MargineStangaFata = 2.5;
    r.MargineSusVerso = -1;
    r.OglindescVerso = QStringLiteral("D");
}
} // namespace

class TstPrintWiz : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void creare()
    {
        TWizTest t;
        QCOMPARE(t.wiz->windowTitle(), QStringLiteral("Formular pentru pregatirea imprimantei"));
        QCOMPARE(t.wiz->PaginaCurenta(), 0);
        QVERIFY(t.wiz->PageControl1->tabBar()->isHidden());
        QCOMPARE(t.wiz->ListaImprimante->headerItem()->text(0), QStringLiteral("Denumire"));
        QCOMPARE(t.wiz->ListaImprimante->topLevelItemCount(), 2);
        QCOMPARE(t.wiz->ListaImprimante->topLevelItem(1)->text(0), QStringLiteral("Imprimanta B"));
        // A printer row is already current after construction, so Next on page 0 works without a
        // choice.
        QVERIFY(t.wiz->ListaImprimante->currentItem());
        QVERIFY(!t.wiz->ButonInapoi->isEnabled());
    }

    // The keyboard alone: Enter goes on from page to page, the last one stores the answers.
    void doarTastatura()
    {
        TWizTest t;
        t.wiz->show();
        // The window must be exposed and active, or the Return key events would not reach a focus
        // widget.
        QVERIFY(QTest::qWaitForWindowExposed(t.wiz.get()));
        t.wiz->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.wiz.get()));
        QList<int> pagini{t.wiz->PaginaCurenta()};
        // The cap of 10 presses keeps a wizard that never closes from hanging the test; the
        // comparison then fails instead.
        for (int i = 0; i < 10 && t.wiz->isVisible(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : t.wiz.get(), Qt::Key_Return);
            if (t.wiz->isVisible())
                pagini << t.wiz->PaginaCurenta();
        }
        // Seven presses move the wizard, and the eighth, on page 13, closes it. With the default
        // choices, pages 2 to 4 and 10 to 12 are skipped.
        QCOMPARE(pagini, (QList<int>{0, 1, 5, 6, 7, 8, 9, 13}));
        QVERIFY(t.wiz->Terminat());
        QCOMPARE(t.wiz->result(), int(UI::RezultatOk));
    }

    // The feed type decides the way to page 5, and "Inapoi" retraces it exactly.
    void drumuri_data()
    {
        // alimentare is the object name of a radio button on page 1. drum is the expected page
        // sequence from 0 to page 5.
        QTest::addColumn<QString>("alimentare");
        QTest::addColumn<QList<int>>("drum");
        QTest::newRow("sus") << "AlimentareSus" << QList<int>{0, 1, 5};
        QTest::newRow("frontala") << "AlimentareFrontala" << QList<int>{0, 1, 2, 5};
        QTest::newRow("caseta") << "AlimentareCaseta" << QList<int>{0, 1, 3, 4, 5};
    }
    void drumuri()
    {
        QFETCH(QString, alimentare);
        QFETCH(QList<int>, drum);
        TWizTest t;
        QList<int> inainte{t.wiz->PaginaCurenta()};
        t.Inainte();
        inainte << t.wiz->PaginaCurenta();
        t.Alege(t.wiz->findChild<QRadioButton *>(alimentare));
        // If the path overshoots, the size check stops the loop after five pages instead of
        // spinning forever.
        while (t.wiz->PaginaCurenta() != 5) {
            t.Inainte();
            inainte << t.wiz->PaginaCurenta();
            QVERIFY(inainte.size() <= 5);
        }
        QCOMPARE(inainte, drum);
        QList<int> inapoi{t.wiz->PaginaCurenta()};
        // Back is pressed until it is disabled on page 0. The reversed list must equal the forward
        // one, so Back follows the history of visited pages and does not step through the page
        // indexes.
        while (t.wiz->ButonInapoi->isEnabled()) {
            t.Inapoi();
            inapoi << t.wiz->PaginaCurenta();
        }
        std::reverse(inapoi.begin(), inapoi.end());
        QCOMPARE(inapoi, drum);
        // Reaching page 5 or going back prints nothing. A print starts only on Next from page 5
        // (see tiparireEsuata and desenTiparit).
        QVERIFY(!QFile::exists(t.pdf.outputFileName()));
    }

    // The whole preparation: three test prints, the answers stored, margins and rotation kept.
    void pregatire_data()
    {
        // hartie is used only on page 4, which only the cassette rows reach, so the other rows
        // leave it empty. mod is compared with the stored ModAlimentare.
        QTest::addColumn<QString>("alimentare");
        QTest::addColumn<QString>("hartie");
        QTest::addColumn<QString>("parte");
        QTest::addColumn<QString>("linii");
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("opusa");
        QTest::addColumn<bool>("dreapta");
        QTest::addColumn<bool>("jos");
        QTest::newRow("sus") << "AlimentareSus" << "" << "PeAceeasiParte" << "LiniiSusStanga" << 1 << false << false
                             << false;
        QTest::newRow("frontala") << "AlimentareFrontala" << "" << "PeParteaOpusa" << "LiniiJosDreapta" << 2 << true
                                  << true << true;
        QTest::newRow("caseta normala") << "AlimentareCaseta" << "HartieNormala" << "PeParteaOpusa"
                                        << "LiniiSusDreapta" << 4 << true << true << false;
        QTest::newRow("caseta rasturnata") << "AlimentareCaseta" << "HartieRasturnata" << "PeAceeasiParte"
                                           << "LiniiJosStanga" << 3 << false << false << true;
    }
    void pregatire()
    {
        QFETCH(QString, alimentare);
        QFETCH(QString, hartie);
        QFETCH(QString, parte);
        QFETCH(QString, linii);
        QFETCH(int, mod);
        QFETCH(bool, opusa);
        QFETCH(bool, dreapta);
        QFETCH(bool, jos);
        TWizTest t;
        CalibrareVeche();
        QStringList titluri;
        QString text8;
        QList<int> pagini;
        // This callback runs inside ShowModal below. It selects the second printer and takes the
        // path of the chosen feed to page 5.
        t.p.Dialoguri << [&](QDialog *) {
            t.wiz->ListaImprimante->setCurrentItem(t.wiz->ListaImprimante->topLevelItem(1));
            t.Inainte();
            t.Alege(t.wiz->findChild<QRadioButton *>(alimentare));
            while (t.wiz->PaginaCurenta() != 5) {
                if (t.wiz->PaginaCurenta() == 4)
                    t.Alege(t.wiz->findChild<QRadioButton *>(hartie));
                t.Inainte();
            }
            // There are five Next presses from page 5. Leaving 5, 6 and 8 prints into the same PDF
            // file, so the title read right after each press is that of the print just made.
            for (int i = 0; i < 5; ++i) {
                const int p = t.wiz->PaginaCurenta();
                pagini << p;
                if (p == 7)
                    t.Alege(t.wiz->findChild<QRadioButton *>(parte));
                if (p == 9)
                    t.Alege(t.wiz->findChild<QRadioButton *>(linii));
                t.Inainte();
                if (p == 5 || p == 6 || p == 8)
                    titluri << TitluPdf(t.pdf.outputFileName());
                if (p == 7)
                    text8 = t.wiz->TextReintroducere8->text();
            }
            pagini << t.wiz->PaginaCurenta();
            // Next on page 13 stores the answers and closes the wizard. The result returned here
            // becomes ShowModal's result.
            t.Inainte();
            return t.wiz->result();
        };
        QCOMPARE(t.wiz->ShowModal(), int(UI::RezultatOk));
        QVERIFY(t.p.Erori.isEmpty());
        QCOMPARE(pagini, (QList<int>{5, 6, 7, 8, 9, 13}));
        QCOMPARE(titluri, (QStringList{"Prima sageata", "A doua sageata", "Liniile orizonala si verticala"}));
        QVERIFY(text8.contains(opusa ? QStringLiteral("sageata HASURATA") : QStringLiteral("cu sagetile pe")));
        QVERIFY(t.wiz->Terminat());
        TAllStuffReg r;
        QVERIFY(r.Configurat);
        QCOMPARE(r.ModAlimentare, mod);
        QCOMPARE(r.FataPeParteaOpusa, opusa);
        QCOMPARE(r.LinieVerticalaDreapta, dreapta);
        QCOMPARE(r.LinieOrizontalaJos, jos);
        QCOMPARE(r.NumeImprimanta, QStringLiteral("Imprimanta B"));
        QCOMPARE(r.IndexImprimanta, 1);
        // The earlier calibration survives: the wizard writes its answers without resetting
        // margins or rotation.
        QCOMPARE(r.MargineStangaFata, 2.5);
        QCOMPARE(r.MargineSusVerso, -1.0);
        QCOMPARE(r.OglindescVerso, QStringLiteral("D"));
    }

    void renunt_data()
    {
        // pasi is the number of Next presses before Cancel. With the default feed, 2 presses reach
        // page 5, 4 reach page 7 and 7 reach page 13, as the row names say.
        QTest::addColumn<int>("pasi");
        QTest::newRow("pagina 0") << 0;
        QTest::newRow("pagina 5") << 2;
        QTest::newRow("pagina 7") << 4;
        QTest::newRow("pagina 13") << 7;
    }
    void renunt()
    {
        QFETCH(int, pasi);
        TWizTest t;
        CalibrareVeche();
        // The whole settings text is taken as a snapshot after the old calibration. A cancel at
        // any page must leave it unchanged and Configurat unset.
        const QString inainte = TAllStuffReg().TextAll();
        t.p.Dialoguri << [&](QDialog *d) {
            for (int i = 0; i < pasi; ++i)
                t.Inainte();
            QTest::mouseClick(t.wiz->ButonRenunt, Qt::LeftButton);
            return d->result();
        };
        QCOMPARE(t.wiz->ShowModal(), int(UI::RezultatRenunt));
        QCOMPARE(TAllStuffReg().TextAll(), inainte);
        QVERIFY(!TAllStuffReg().Configurat);
    }

    // Every showing starts again at page 0 with a fresh history.
    void reafisare()
    {
        TWizTest t;
        // The first showing leaves the wizard on page 5, after two Next presses from page 0. The
        // second callback reads the wizard's state as soon as the wizard is shown again.
        t.p.Dialoguri << [&](QDialog *) {
            t.Inainte();
            t.Inainte();
            return int(UI::RezultatRenunt);
        };
        t.wiz->ShowModal();
        int pagina = -1;
        bool inapoi = true;
        t.p.Dialoguri << [&](QDialog *) {
            pagina = t.wiz->PaginaCurenta();
            inapoi = t.wiz->ButonInapoi->isEnabled();
            return int(UI::RezultatRenunt);
        };
        t.wiz->ShowModal();
        QCOMPARE(pagina, 0);
        QVERIFY(!inapoi);
    }

    // The printer prepared last is selected when the wizard opens, not the system's default.
    void imprimantaPregatitaAleasa()
    {
        TDirectorTest dir;
        {
            TAllStuffReg r;
            r.NumeImprimanta = QStringLiteral("Imprimanta B");
        }
        QPrinter pdf;
        TPrintWiz wiz(nullptr, Imprimante, &pdf);
        QCOMPARE(wiz.ListaImprimante->currentItem()->text(0), QStringLiteral("Imprimanta B"));
        wiz.AlegeImprimanta(QStringLiteral("Imprimanta A"));
        QCOMPARE(wiz.ListaImprimante->currentItem()->text(0), QStringLiteral("Imprimanta A"));
        // A name that is not in the list leaves the current row as it was.
        wiz.AlegeImprimanta(QStringLiteral("Alta"));
        QCOMPARE(wiz.ListaImprimante->currentItem()->text(0), QStringLiteral("Imprimanta A"));
    }

    // The answers cannot be written: said once, and the wizard stays on its last page to be
    // finished once the folder can be written.
    void scriereEsuata()
    {
        TWizTest t;
        // The settings file's folder is blocked. Removing the returned path further down makes it
        // writable again.
        const QString dosar = TDirectorTest::BlocheazaDosarul(DeschideCheie(TAllStuffReg::Cheie)->fileName());
        int paginaDupaEroare = -1;
        t.p.Dialoguri << [&](QDialog *d) {
            // The dialog is shown so that isVisible tells whether the failed store closed the
            // wizard.
            d->show();
            // Seven presses reach page 13. The eighth tries to store the answers into the blocked
            // folder and fails.
            for (int i = 0; i < 8; ++i)
                t.Inainte();
            paginaDupaEroare = d->isVisible() ? t.wiz->PaginaCurenta() : -1;
            QFile::remove(dosar);
            // With the block removed, Next on the same page 13 stores the answers and closes the
            // wizard, and the error count stays at one.
            t.Inainte();
            return d->result();
        };
        QCOMPARE(t.wiz->ShowModal(), int(UI::RezultatOk));
        QCOMPARE(paginaDupaEroare, 13);
        QCOMPARE(t.p.Erori.size(), 1);
        QVERIFY2(t.p.Erori.first().startsWith(QStringLiteral("Nu pot scrie setarile imprimantei in ")),
                 qPrintable(t.p.Erori.first()));
        QVERIFY(TAllStuffReg(TAllStuffReg::DoarCitire).Configurat);
    }

    void locDesen_data()
    {
        // desen is the picture size, and pw and ph are the page size, in the same units as the
        // expected rectangle loc.
        QTest::addColumn<QSize>("desen");
        QTest::addColumn<int>("pw");
        QTest::addColumn<int>("ph");
        QTest::addColumn<QRect>("loc");
        // x = PW * ((677 - w) div 2) / 677 ...; the corners truncated.
        QTest::newRow("prima sageata") << QSize(344, 661) << 4760 << 6814
                                       << QRect(QPoint(1167, 1308), QPoint(3585, 5505));
        QTest::newRow("hasurata") << QSize(253, 584) << 4760 << 6814 << QRect(QPoint(1490, 1549), QPoint(3269, 5258));
        // With pw equal to 677 the scale is 1: x = (677 - 452) div 2 = 112, and the right edge is
        // 112 + 452 = 564.
        QTest::newRow("linii") << QSize(452, 736) << 677 << 1073 << QRect(QPoint(112, 168), QPoint(564, 904));
    }
    void locDesen()
    {
        QFETCH(QSize, desen);
        QFETCH(int, pw);
        QFETCH(int, ph);
        QFETCH(QRect, loc);
        QCOMPARE(TPrintWiz::DreptunghiDesen(desen, pw, ph), loc);
    }

    // A test print that cannot start is reported and the wizard stays where it was.
    void tiparireEsuata()
    {
        TWizTest t;
        // The folder "lipsa" is never created, so the print on leaving page 5 cannot start.
        t.pdf.setOutputFileName(t.dir.Cale(QStringLiteral("lipsa/test.pdf")));
        t.Inainte();
        t.Inainte();
        t.Inainte();
        // Two presses reach page 5. The third press tries to print there, fails, and leaves the
        // wizard on page 5 with one error.
        QCOMPARE(t.wiz->PaginaCurenta(), 5);
        QCOMPARE(t.p.Erori.size(), 1);
        QVERIFY(t.p.Erori.first().startsWith(QStringLiteral("Nu pot porni tiparirea")));
    }

    // The test drawing lands where the reference page puts it, on a printer with unprintable margins.
    void desenTiparit()
    {
        TWizTest t;
        // Left 5, top 4, right 5, bottom 4. The checks below add 5 and 4 to the expected
        // millimetres.
        t.wiz->MarginiNeimprimabile = QMarginsF(5, 4, 5, 4);
        t.Inainte();
        t.Inainte();
        QCOMPARE(t.wiz->PaginaCurenta(), 5);
        t.Inainte();
        QCOMPARE(t.p.Erori, QStringList());
        QCOMPARE(t.wiz->PaginaCurenta(), 6);
        QCOMPARE(TitluPdf(t.pdf.outputFileName()), QStringLiteral("Prima sageata"));
        // The PDF is rendered at 50 dpi, so one pixel is 25.4 / 50 = 0.508 mm.
        const QImage img(RandeazaPdf(t.pdf.outputFileName(), 50));
        // When CERTAVO_RANDARE names a folder, the rendering is saved there for inspection.
        if (!qEnvironmentVariable("CERTAVO_RANDARE").isEmpty())
            img.save(qEnvironmentVariable("CERTAVO_RANDARE") + QStringLiteral("/sageata.png"));
        QVERIFY(!img.isNull());
        QVERIFY(img.width() < img.height());     // portrait
        // The ink's bounding box, in mm.
        QRect ink;
        // Every pixel darker than mid-grey is added to ink, which starts empty and grows to their
        // bounding box.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        const double mm = 25.4 / 50;
        // The 200 by 289 area plus the margins, 5 + 200 + 5 = 210 and 4 + 289 + 4 = 297, gives an
        // A4 portrait sheet in millimetres.
        const QRect asteptat = TPrintWiz::DreptunghiDesen(ImaginiImprimanta::MarimePrimaSageata, 200, 289);
        // The 1.5 mm tolerance allows for the 0.508 mm pixels and for antialiasing at the edges.
        QVERIFY2(std::abs(ink.left() * mm - (5 + asteptat.left())) < 1.5, qPrintable(QString::number(ink.left() * mm)));
        QVERIFY2(std::abs(ink.top() * mm - (4 + asteptat.top())) < 1.5, qPrintable(QString::number(ink.top() * mm)));
        QVERIFY(std::abs(ink.right() * mm - (5 + asteptat.right())) < 1.5);
        QVERIFY(std::abs(ink.bottom() * mm - (4 + asteptat.bottom())) < 1.5);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TstPrintWiz)
#include "tst_printwiz.moc"
