/*
 * Drives the form designer window through scripted mouse and keyboard input and checks its state
 * after each step. The first test scales a scan by two marks, then draws, binds, moves, saves and
 * reloads a form, and prints it for one student. It then reads the PDF back and measures where
 * each text landed. The other tests cover a PDF page used as a background and the editing
 * commands. A scripted prompter stands in for every file prompt, dialog and question: answers are
 * queued before the action that asks for them, and errors and warnings are collected for checks.
 */
#include "TBazaTest.h"
#include "TCititorPdf.h"
#include "TFormularTest.h"
#include "TPozitiePdf.h"
#include "TPrompterScriptat.h"
#include "TemplateForm.h"
#include "UAllStuffReg.h"
#include "UCatalogDocumente.h"
#include "UCopiiDeSiguranta.h"
#include "UDesignerFormular.h"
#include "UDirectorProgram.h"
#include "UExportPdf.h"
#include "UFormulareUtilizator.h"
#include "UInstalareTiparire.h"
#include "UPanouProprietati.h"
#include "UParticularizari.h"
#include "UPlansaFormular.h"
#include "UUmplereFormular.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollArea>
#include <QUndoStack>
#include <QtTest>

namespace {

// A drag with the left button, as a hand does it: press, a few moves, release.
void Trage(QWidget *w, const QPoint &de, const QPoint &la)
{
    // Every intermediate move reports the left button as held, so the canvas sees a drag rather
    // than a hover. The four moves go at quarter steps from de to la.
    QTest::mousePress(w, Qt::LeftButton, {}, de);
    for (int i = 1; i <= 4; ++i) {
        const QPoint p = de + (la - de) * i / 4;
        QMouseEvent m(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &m);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, la);
}

void AlegeCamp(TPanouProprietati *p, const QString &cod)
{
    // The combo box is searched by item data, not by the shown text, so cod is a full
    // form.page.field code.
    const int i = p->Camp->findData(cod);
    QVERIFY2(i >= 0, qPrintable(cod));
    p->Camp->setCurrentIndex(i);
    Q_EMIT p->Camp->activated(i);
}

void AlegeText(QComboBox *c, const QString &text)
{
    const int i = c->findText(text);
    // On failure the message names the missing text, so a renamed entry shows up at once.
    QVERIFY2(i >= 0, qPrintable(text));
    c->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt emits only for user choices, so it
    // is emitted here to reach the panel's handler.
    Q_EMIT c->activated(i);
}

} // namespace

class TstDesignerFormular : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before any test slot.
    void initTestCase() { InstaleazaTiparirea(); }

    // A form drawn by hand over a small scan: scaled by two points, three areas drawn and bound
    // (a text, a CNP in 13 boxes, a new grade field with its words), one moved with the arrows,
    // undone and redone, saved. After a restart it is listed, and a student's PDF as printed has
    // every text within 0.1 mm of where it was drawn.
    void drawSaveAndPrint()
    {
        // The base copies the documents before the user folder is set and before it starts. The
        // two lists are then dropped so they are read afresh.
        TBazaTest b;
        b.CopiazaDocumentele();
        QTemporaryDir utilizator;
        SeteazaDirectorDateUtilizator(utilizator.path());
        b.Porneste();
        TCatalogDocumente::Uita();
        TListaParticularizareTextArea::Uita();
        // Lives for the whole test: every prompt below is answered from its queues.
        TPrompterScriptat p;
        const QString scan = FormularTest::Scan(utilizator.path());
        const QString nume = QStringLiteral("Formular test");

        TDesignerFormular w;
        w.Incarca(TDesignerFormular::FormularGol(nume), {}, nume, true);
        w.show();
        // The window must be exposed and active before key clicks, since keyboard events go to the
        // active window.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TPlansaFormular *plansa = w.Plansa;
        TPanouProprietati *panou = w.Panou;

        // The file is queued before the action, so the open prompt answers with the scan.
        p.Fisiere << scan;
        w.DeschideImagine->trigger();
        QCOMPARE(p.Erori, QStringList());
        // A 96 dpi picture first: 1169 px are 309.3 mm.
        QVERIFY(std::abs(w.Stare().PaginaCurenta().Latime - 1169 * 25.4 / 96) < 0.1);

        // Scale: the two marks, 254 mm apart.
        plansa->SeteazaZoom(4);
        // Millimetres per scan pixel before scaling: 309.3 / 1169 ≈ 0.2646, so the first mark is
        // at about (26.46, 26.46) mm.
        const double mmPx = w.Stare().PaginaCurenta().Latime / 1169;
        w.Scara->trigger();
        // Queued before the clicks: the dialog that opens after the second mark gets 254 mm and is
        // accepted with 1. The empty queue checked after the clicks shows that it was shown.
        p.Dialoguri << [](QDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("Text"))->setText(QStringLiteral("254"));
            return 1;
        };
        QTest::mouseClick(plansa, Qt::LeftButton, {}, plansa->Punct({FormularTest::MarcaX1 * mmPx, FormularTest::MarcaY * mmPx}));
        QTest::mouseClick(plansa, Qt::LeftButton, {}, plansa->Punct({FormularTest::MarcaX2 * mmPx, FormularTest::MarcaY * mmPx}));
        QCOMPARE(p.Dialoguri.size(), 0);
        // After scaling, the two marks are 1000 px apart at 254 mm, so 0.254 mm per pixel and 1169
        // × 0.254 = 296.93 mm. The 0.3 mm tolerance absorbs where the clicks landed.
        QVERIFY2(std::abs(w.Stare().PaginaCurenta().Latime - 296.93) < 0.3,
                 qPrintable(QString::number(w.Stare().PaginaCurenta().Latime)));

        // Three areas drawn with the mouse.
        const QList<QRectF> desenate{{40, 50, 80, 6}, {40, 70, 65, 6}, {40, 90, 30, 6}};
        for (const QRectF &r : desenate) {
            w.ZonaNoua->trigger();
            Trage(plansa, plansa->Punct(r.topLeft()), plansa->Punct(r.bottomRight()));
        }
        QCOMPARE(w.Stare().PaginaCurenta().Arii.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const TArieFormular &a = w.Stare().PaginaCurenta().Arii[i];
            // Only left and width are compared, within 0.3 mm of the rectangles the drags were
            // aimed at.
            QVERIFY(std::abs(a.Left - desenate[i].left()) < 0.3 && std::abs(a.Width - desenate[i].width()) < 0.3);
        }

        // Bound: the name, the CNP (13 boxes), a new grade with its words below.
        const auto alege = [&](int i) {
            const TArieFormular &a = w.Stare().PaginaCurenta().Arii[i];
            // A click at an area's centre must select exactly that area and nothing else.
            QTest::mouseClick(plansa, Qt::LeftButton, {}, plansa->Punct(a.Dreptunghi().center()));
            QCOMPARE(w.Stare().Selectie, QList<int>{i});
        };
        alege(0);
        AlegeCamp(panou, QStringLiteral("Certavo.FATA.C_NUME"));
        alege(1);
        AlegeCamp(panou, QStringLiteral("Certavo.FATA.C_CNP"));
        AlegeText(panou->Aliniere, QStringLiteral("Centru"));
        // The CNP binding splits the area into 13 boxes whose step spans the drawn width: 65 mm /
        // 13 = 5 mm.
        QCOMPARE(w.Stare().PaginaCurenta().Arii[1].Casute, 13);
        QVERIFY(std::abs(w.Stare().PaginaCurenta().Arii[1].PasCasute * 13 - desenate[1].width()) < 0.3);
        alege(2);
        panou->CodCampNou->setFocus();
        QTest::keyClicks(panou->CodCampNou, QStringLiteral("MEDIA"));
        // Enter in a box adds nothing by itself.
        QTest::keyClick(panou->CodCampNou, Qt::Key_Return);
        // Neither a profile line nor an area may appear before AdaugaCamp is clicked.
        QCOMPARE(w.Stare().Linii.size(), size_t(0));
        QCOMPARE(w.Stare().PaginaCurenta().Arii.size(), 3);
        QTest::keyClicks(panou->EtichetaNoua, QStringLiteral("Media generala"));
        AlegeText(panou->TipNou, QStringLiteral("NOTA"));
        QTest::mouseClick(panou->AdaugaCamp, Qt::LeftButton);
        // A new field's code is the form's name, its page and the typed code: "Formular
        // test.FATA.MEDIA".
        const QString campNota = nume + QStringLiteral(".FATA.MEDIA");
        QCOMPARE(w.Stare().PaginaCurenta().Arii[2].Denumire1, campNota);
        AlegeText(panou->RolNota, QStringLiteral("MEDIE_DIPLOMA"));
        // Adds a fourth area for the grade's words, bound to the same field, with the role in
        // Denumire3.
        QTest::mouseClick(panou->ZonaLitere, Qt::LeftButton);
        QCOMPARE(w.Stare().PaginaCurenta().Arii.size(), 4);
        QCOMPARE(w.Stare().PaginaCurenta().Arii[3].Denumire1, campNota);
        QCOMPARE(w.Stare().PaginaCurenta().Arii[3].Denumire3, QStringLiteral("MEDIE_DIPLOMA"));

        // The name moved with the keys: three tenths right, a millimetre down; undone, redone.
        alege(0);
        const TArieFormular inainte = w.Stare().PaginaCurenta().Arii[0];
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(plansa, Qt::Key_Right);
        QTest::keyClick(plansa, Qt::Key_Down, Qt::ShiftModifier);
        const TArieFormular mutata = w.Stare().PaginaCurenta().Arii[0];
        QVERIFY(std::abs(mutata.Left - (inainte.Left + 0.3)) < 1e-6);
        QVERIFY(std::abs(mutata.Top - (inainte.Top + 1)) < 1e-6);
        // A single undo takes back only the last key: Top returns while Left keeps its 0.3 mm, so
        // each key press is its own undo step.
        QTest::keyClick(plansa, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(std::abs(w.Stare().PaginaCurenta().Arii[0].Top - inainte.Top) < 1e-6);
        QVERIFY(std::abs(w.Stare().PaginaCurenta().Arii[0].Left - mutata.Left) < 1e-6);
        QTest::keyClick(plansa, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(std::abs(w.Stare().PaginaCurenta().Arii[0].Top - mutata.Top) < 1e-6);

        // Saving writes the layout JSON, the page image as "-1.png" and the profile, and leaves
        // the undo stack clean.
        QVERIFY(w.SalveazaClick());
        QCOMPARE(p.Erori, QStringList());
        const QString json = QDir(utilizator.path()).filePath(QStringLiteral("layouts/Formular test.json"));
        QVERIFY(QFile::exists(json));
        QVERIFY(QFile::exists(QDir(utilizator.path()).filePath(QStringLiteral("layouts/Formular test-1.png"))));
        QVERIFY(QFile::exists(QDir(utilizator.path()).filePath(QStringLiteral("layouts/Formular test.profil"))));
        QVERIFY(w.Stiva->isClean());
        // The new field went into the profile after a backup of the database.
        QCOMPARE(TCopiiDeSiguranta::Lista().size(), 1);
        QCOMPARE(TCopiiDeSiguranta::Lista().first().Motiv, TMotivCopie::InainteDeActualizare);
        // The document is copied before the window closes; the positions in the PDF are checked
        // against this copy.
        const TDocumentFormular desenat = w.Stare().Document;
        w.close();

        // A restart: the form is listed, its new field is in the profile.
        b.Opreste();
        TCatalogDocumente::Uita();
        b.Porneste();
        QCOMPARE(b.Valoare(QStringLiteral("select TIP_DE_DATE from PROFIL_DIPLOMA where COD_FORMULAR = 'Formular test' "
                                          "and COD_CAMP = 'MEDIA'"))
                     .toString(),
                 QStringLiteral("NOTA"));
        // The catalog lists the saved form only after the documents are registered again.
        InregistreazaDocumentele();
        QCOMPARE(TCatalogDocumente::Instanta().Erori(), QStringList());
        QVERIFY(TCatalogDocumente::Instanta().Coduri().contains(nume));
        const auto doc = TCatalogDocumente::Instanta().DupaCod(nume);

        FormularTest::Elev(b, campNota);
        {
            TAllStuffReg r;
            r.Configurat = true;
            r.ModAlimentare = 2;
            r.OglindescFata = QStringLiteral("N");
        }
        const QString pdf = QDir(utilizator.path()).filePath(QStringLiteral("elev.pdf"));
        const TRezultatTiparire rez = ExportaPdf(doc, {0}, {1}, false, pdf);
        QCOMPARE(rez.Pagini, 1);
        QCOMPARE(p.Avertizari, QStringList());
        const TPaginaPdf pagina = CitestePdf(pdf);
        const QList<TArieFormular> &arii = desenat.Pagini[0].Arii;
        const auto verifica = [&](const TArieFormular &a, const QString &text) {
            // A negative result fails the check, as does any distance of 0.1 mm or more.
            const double d = AbatereText(pagina, a, 0, 0, false, text);
            QVERIFY2(d >= 0 && d < 0.1, qPrintable(QStringLiteral("%1 (%2): %3 mm").arg(a.Nume, text).arg(d)));
        };
        verifica(arii[0], QLatin1String(FormularTest::Nume));
        for (int k = 0; k < 13; ++k) {
            // Each box is checked as an area of its own: box k is shifted by k steps and has no
            // boxes, so with a 5 mm step box 3 starts 15 mm right and must hold the CNP's fourth
            // digit.
            TArieFormular cutie = arii[1];
            cutie.Left += k * cutie.PasCasute;
            cutie.Casute = 0;
            verifica(cutie, QString(QLatin1Char(FormularTest::Cnp[k])));
        }
        // The grade's figures stand where the fill puts them: between its two lines when the
        // grade wording writes it on one.
        TArieFormular nota = arii[2];
        // The grade's Top is taken from the fill for page 0 and student 1, since the fill may move
        // the figures between the lines of the words.
        nota.Top = TUmplereFormular(doc).Umple(0, 1).Arii[2].Top;
        verifica(nota, QLatin1String(FormularTest::Nota));

        // "Previzualizare" with the student fills the page as printing does.
        TDesignerFormular m;
        m.Incarca(*doc, FormulareUtilizator::Campuri(*doc), nume, false);
        // The student list is accepted only when it offers exactly one entry; any other count gets
        // 2 and is not accepted.
        p.Dialoguri << [](QDialog *d) {
            auto *l = d->findChild<QListWidget *>(QStringLiteral("Lista"));
            return l && l->count() == 1 ? 1 : 2;
        };
        m.Previzualizare->trigger();
        // After the preview the canvas holds a fill whose first area carries the name printed
        // above.
        QVERIFY(m.Plansa->Umplere().has_value());
        QCOMPARE(m.Plansa->Umplere()->Arii[0].Text, QLatin1String(FormularTest::Nume));
        QCOMPARE(p.Erori, QStringList());
        // The user folder is reset, so the next test does not inherit the temporary one.
        SeteazaDirectorDateUtilizator({});
    }

    // A page of a PDF is a scan too: the one chosen, at its own size; a new page of the form
    // takes it.
    void pdfPage()
    {
        QTemporaryDir dir;
        const QString f = dir.filePath(QStringLiteral("formulare.pdf"));
        {
            // Two A5 portrait pages, 148 x 210 mm, with no margins, each with a word to tell it
            // apart.
            QPdfWriter pdf(f);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF()));
            QPainter p(&pdf);
            p.drawText(100, 100, QStringLiteral("Fata"));
            pdf.newPage();
            p.drawText(100, 100, QStringLiteral("Verso"));
        }
        TPrompterScriptat p;
        TDesignerFormular w;
        // A new page on the default form gives two pages. The second becomes current and is titled
        // "Verso".
        w.PaginaNoua->trigger();
        QCOMPARE(w.Stare().Document.Pagini.size(), 2);
        QCOMPARE(w.Stare().Pagina, 1);
        QCOMPARE(w.Stare().PaginaCurenta().Titlu, QStringLiteral("Verso"));
        // Answers the page choice only when both PDF pages are offered, picking the second row.
        p.Dialoguri << [](QDialog *d) {
            auto *l = d->findChild<QListWidget *>(QStringLiteral("Lista"));
            if (l->count() != 2)
                return 2;
            l->setCurrentRow(1);
            return 1;
        };
        QVERIFY(w.DeschideImaginea(f));
        QCOMPARE(p.Erori, QStringList());
        const TPaginaFormular &pagina = w.Stare().PaginaCurenta();
        QVERIFY2(std::abs(pagina.Latime - 148) < 0.5 && std::abs(pagina.Inaltime - 210) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(pagina.Latime).arg(pagina.Inaltime)));
        // The chosen page becomes a readable image as the background of the current page only, and
        // the first page keeps none.
        QVERIFY(!QImage(pagina.FisierFundal).isNull());
        QVERIFY(w.Stare().Document.Pagini[0].FisierFundal.isEmpty());
        // One undo removes the background again.
        w.Anuleaza->trigger();
        QVERIFY(w.Stare().PaginaCurenta().FisierFundal.isEmpty());
    }

    // Ctrl+wheel zooms, "Pagina intreaga" fits the page, a frame over empty paper selects, the
    // selection aligns and spaces evenly, copy and paste add beside, Escape asks before it loses
    // a change.
    void editing()
    {
        TPrompterScriptat p;
        TDesignerFormular w;
        w.Incarca(TDesignerFormular::FormularGol(QStringLiteral("X")), {}, QStringLiteral("X"), true);
        w.resize(1366, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TPlansaFormular *plansa = w.Plansa;
        plansa->SeteazaZoom(3);
        // Three 20 x 5 mm areas at lefts 10, 50 and 130 mm with tops 10, 14 and 12, so the
        // alignment below has something to change.
        for (const QRectF &r : {QRectF(10, 10, 20, 5), QRectF(50, 14, 20, 5), QRectF(130, 12, 20, 5)}) {
            w.ZonaNoua->trigger();
            Trage(plansa, plansa->Punct(r.topLeft()), plansa->Punct(r.bottomRight()));
        }
        const double zoom = plansa->Zoom();
        // A single Ctrl+wheel notch (120 eighths of a degree) at (100, 100) mm must zoom in.
        QWheelEvent roata(plansa->Punct({100, 100}), plansa->mapToGlobal(plansa->Punct({100, 100})), {}, {0, 120},
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plansa, &roata);
        QVERIFY(plansa->Zoom() > zoom);
        w.PaginaIntreaga->trigger();
        QVERIFY(plansa->width() <= w.Derulare->viewport()->width());
        QVERIFY(plansa->height() <= w.Derulare->viewport()->height());

        // A frame from (5, 5) to (160, 30) mm over empty paper encloses all three areas, which
        // reach 150 mm right and 19 mm down.
        Trage(plansa, plansa->Punct({5, 5}), plansa->Punct({160, 30}));
        QCOMPARE(w.Stare().Selectie.size(), 3);
        w.AliniazaSus->trigger();
        for (const TArieFormular &a : w.Stare().PaginaCurenta().Arii)
            QVERIFY(std::abs(a.Top - w.Stare().PaginaCurenta().Arii[0].Top) < 1e-9);
        w.DistribuieOrizontal->trigger();
        const QList<TArieFormular> &arii = w.Stare().PaginaCurenta().Arii;
        // Only the two gaps are compared: the one between areas 0 and 1 must equal the one between
        // 1 and 2.
        const double g1 = arii[1].Left - (arii[0].Left + arii[0].Width), g2 = arii[2].Left - (arii[1].Left + arii[1].Width);
        QVERIFY2(std::abs(g1 - g2) < 1e-6, qPrintable(QStringLiteral("%1 %2").arg(g1).arg(g2)));

        const TArieFormular prima = w.Stare().PaginaCurenta().Arii[0];
        QTest::mouseClick(plansa, Qt::LeftButton, {}, plansa->Punct(prima.Dreptunghi().center()));
        QTest::keyClick(plansa, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(plansa, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.Stare().PaginaCurenta().Arii.size(), 4);
        // A pasted copy lands 2 mm right of the original and takes the next free name, number 4
        // after the three drawn.
        QCOMPARE(w.Stare().PaginaCurenta().Arii[3].Left, prima.Left + 2);
        QCOMPARE(w.Stare().PaginaCurenta().Arii[3].Nume, QStringLiteral("FormularTextArea4"));

        // Escape with changes asks; "Nu" keeps the window open.
        p.Raspunsuri << false;
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(p.IntrebariImplicitNu.size(), 1);
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(TstDesignerFormular)
#include "tst_designerformular.moc"
