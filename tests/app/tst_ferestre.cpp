// Every window of the program opened on a 1366x768 screen: its frame fits the height left by a
// taskbar (728) and none of its texts is cut.
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "InsertPaper.h"
#include "PrintWizUnit.h"
#include "TemplateForm.h"
#include "UAboutSplash.h"
#include "UCertavoMain.h"
#include "UEditorTextFormular.h"
#include "UExcelSelectieColoana.h"
#include "UFormRegistruTipariri.h"
#include "UGhidUtilizator.h"
#include "UInstalareTiparire.h"
#include "UListaConstatari.h"
#include "UListaElevi.h"
#include "USalveazaPdf.h"
#include "UTiparireLot.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QLayout>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {
// The virtual screen size: main writes it into the offscreen platform's screen file, and
// initTestCase checks that the primary screen really has it, so the two always agree.
const QSize Ecran(1366, 768);
// Only the height is reduced; the width test in Probleme still uses the full 1366.
const int InaltimeUtila = 728;   // the screen less a taskbar
// Offscreen windows have no title bar; the usual one is counted.
const int BaraTitlu = 30;

// What does not fit in a window as it is shown now; empty when all is well.
QStringList Probleme(QWidget *w)
{
    // Empty when the window passes; otherwise one message per problem, all joined by Verifica into
    // its failure text.
    QStringList p;
    const QRect cadru = w->frameGeometry();
    // Decoration already inside the frame is geometry().top() - cadru.top(); only the part of a 30
    // px title bar not yet counted is added. Offscreen the two tops are equal, so sus = 30 and a
    // 700 px frame counts as 730, which fails against 728. A real bar of 30 px or more gives 0
    // through std::max.
    const int sus = std::max(0, BaraTitlu - (w->geometry().top() - cadru.top()));
    const QSize marime(cadru.width(), cadru.height() + sus);
    // Maximized windows skip only this size test; the on-screen test below still applies to them.
    if (!w->isMaximized() && (marime.width() > Ecran.width() || marime.height() > InaltimeUtila))
        p << QStringLiteral("cadrul %1x%2 nu incape in %3x%4").arg(marime.width()).arg(marime.height())
                 .arg(Ecran.width()).arg(InaltimeUtila);
    // This test uses the whole 1366x768 screen and the raw frame, without the added title bar, so
    // a frame at 0,0 that is 1366x768 passes here.
    if (!QRect(QPoint(0, 0), Ecran).contains(cadru))
        p << QStringLiteral("cadrul %1,%2 %3x%4 iese din ecran").arg(cadru.x()).arg(cadru.y()).arg(cadru.width())
                 .arg(cadru.height());
    // findChildren searches all descendants, so labels inside nested pages are checked too; labels
    // not visible (for example on a tab that is not current) are skipped.
    for (QLabel *l : w->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().trimmed().isEmpty())
            continue;
        // Labels without an object name are named by the first 50 characters of their text.
        const QString nume = l->objectName().isEmpty() ? l->text().left(50) : l->objectName();
        // A wrapping label may be narrow, so only its height is compared with what the text needs
        // at its current width; a non-wrapping label must reach its minimumSizeHint in both width
        // and height.
        if (l->wordWrap()) {
            if (l->height() < l->heightForWidth(l->width()))
                p << QStringLiteral("eticheta \"%1\": inalta %2, textul cere %3").arg(nume).arg(l->height())
                         .arg(l->heightForWidth(l->width()));
        } else if (l->width() < l->minimumSizeHint().width() || l->height() < l->minimumSizeHint().height()) {
            p << QStringLiteral("eticheta \"%1\": %2x%3, textul cere %4x%5").arg(nume).arg(l->width())
                     .arg(l->height()).arg(l->minimumSizeHint().width()).arg(l->minimumSizeHint().height());
        }
    }
    // Buttons are checked only on width, and only when they have text; unlike the labels, the text
    // is not trimmed, so a text of spaces is still checked.
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        if (b->width() < b->minimumSizeHint().width())
            p << QStringLiteral("butonul \"%1\": lat %2, textul cere %3").arg(b->text()).arg(b->width())
                     .arg(b->minimumSizeHint().width());
    }
    return p;
}
} // namespace

// QTest::qExec runs the private slots in declaration order. m_b is created once in initTestCase
// and kept until cleanupTestCase, so the student added there is in the database for every later
// test (editorElev and documente select it).
class TstFerestre : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;
    // Gets the name of each window passed to Verifica, whether or not it passed, because it is
    // appended before the QVERIFY2.
    QStringList m_verificate;

    // Shows the window as the program would (not modally), checks it, hides it.
    void Verifica(QWidget *w, const QString &cum = {})
    {
        // A window that is already shown (the wizard in asistentImprimanta) stays shown; only a
        // window shown here is hidden again.
        const bool eraAratata = w->isVisible();
        if (!eraAratata)
            w->show();
        // A failed QVERIFY returns from this helper alone: the failure is recorded, the window
        // stays shown and is not added to m_verificate.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString nume = (cum.isEmpty() ? w->windowTitle() : cum);
        const QStringList p = Probleme(w);
        m_verificate << nume;
        // On failure this returns before the hide below, so a failing window is left visible.
        QVERIFY2(p.isEmpty(), qPrintable(nume + QStringLiteral(": ") + p.join(QStringLiteral("; "))));
        if (!eraAratata)
            w->hide();
    }
    // Makes a handler for TPrompterScriptat::Dialoguri that checks the dialog under the given name
    // (or its title) and then answers it with UI::RezultatRenunt. It captures this, so it must not
    // outlive the test object.
    std::function<int(QDialog *)> Verificare(const QString &cum = {})
    {
        return [this, cum](QDialog *d) {
            Verifica(d, cum);
            return int(UI::RezultatRenunt);
        };
    }

private Q_SLOTS:
    // The screen is compared first, so a wrong platform setup fails before anything else starts.
    // Documents are copied and the base is started before documents are registered and printing is
    // installed.
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), Ecran);
        m_b = std::make_unique<TBazaTest>();
        m_b->CopiazaDocumentele();
        m_b->Porneste();
        InregistreazaDocumentele();
        InstaleazaTiparirea();
        // A student with long values, as on a real list.
        TPrompterScriptat p;
        p.Raspunsuri << true;   // no CNP yet
        TListaElevi l;
        // Every editable combo named RzComboBox1 gets a long name, so later width checks meet a
        // realistic value; RzBitBtn1 then confirms the dialog, and the dialog's own result is
        // returned.
        p.Dialoguri << [](QDialog *d) {
            for (QComboBox *c : d->findChildren<QComboBox *>(QStringLiteral("RzComboBox1")))
                if (c->isEditable())
                    c->setEditText(QStringLiteral("Popescu-Ionescu Maria-Magdalena"));
            d->findChild<QPushButton *>(QStringLiteral("RzBitBtn1"))->click();
            return d->result();
        };
        // The list's RzBitBtn1 opens the dialog scripted above.
        QTest::mouseClick(l.RzBitBtn1, Qt::LeftButton);
        // Exactly one student must now exist; the failure message joins all the prompter's logs,
        // to show which message stopped the save.
        QVERIFY2(m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt() == 1,
                 qPrintable((p.Avertizari + p.Erori + p.Intrebari + p.DialoguriDeschise).join(QLatin1Char('|'))));
    }
    void cleanupTestCase() { m_b.reset(); }

    void fereastraPrincipala()
    {
        TCertavoMain w;
        Verifica(&w, QStringLiteral("Certavo"));
    }

    // The menu commands, each dialog as it opens (and the dialogs opened from it).
    void meniu_data()
    {
        QTest::addColumn<QString>("actiune");
        QTest::addColumn<QStringList>("butoane");   // buttons pressed inside, each opening another dialog
        QTest::newRow("Configurare diploma") << "Configurarediploma1" << QStringList{"RzBitBtn3"};
        QTest::newRow("Configurare scoala") << "Configurarescoala1" << QStringList{"RzBitBtn1"};
        QTest::newRow("Configurare nota") << "Configurarenota1" << QStringList{};
        QTest::newRow("Copii de siguranta") << "CopiiDeSiguranta1" << QStringList{};
        QTest::newRow("Import din Excel") << "ImportdinExcel1" << QStringList{};
    }
    // For each button name, a checking handler is appended to p.Dialoguri before the click, so it
    // is in place when the nested dialog opens. A missing button only logs a warning, and the
    // count check at the end then fails: the menu's dialog plus one per button, e.g. 1 + 1 = 2 for
    // "Configurare diploma".
    void meniu()
    {
        QFETCH(QString, actiune);
        QFETCH(QStringList, butoane);
        TPrompterScriptat p;
        TCertavoMain w;
        // Captures p and butoane by reference; both outlive the call because trigger runs the
        // dialog before meniu returns.
        p.Dialoguri << [&](QDialog *d) {
            Verifica(d);
            // The first row selected, for the buttons that act on it.
            for (QTreeWidget *t : d->findChildren<QTreeWidget *>())
                if (t->topLevelItemCount() > 0)
                    t->topLevelItem(0)->setSelected(true);
            for (const QString &b : butoane) {
                auto *buton = d->findChild<QPushButton *>(b);
                if (!buton) {
                    qWarning("no button %s", qPrintable(b));
                    continue;
                }
                p.Dialoguri << Verificare(d->windowTitle() + QStringLiteral(" / ") + buton->text());
                buton->click();
            }
            return int(UI::RezultatRenunt);
        };
        // Actions are looked up by object name, the first column of meniu_data.
        QAction *a = w.findChild<QAction *>(actiune);
        QVERIFY(a);
        a->trigger();
        QVERIFY2(!p.DialoguriDeschise.isEmpty(), "no dialog opened");
        QCOMPARE(p.DialoguriDeschise.size(), 1 + butoane.size());
    }

    // The student's record editor, adding and modifying.
    void editorElev_data()
    {
        QTest::addColumn<QString>("buton");
        QTest::addColumn<QString>("titlu");
        QTest::newRow("Adauga") << "RzBitBtn1" << "Adauga elev";
        QTest::newRow("Modifica") << "RzBitBtn2" << "Modifica elev";
    }
    // Needs the student from initTestCase: after Reincarca the tree must have a row, and it is
    // selected so that "Modifica" has something to edit. Exactly one dialog, with the expected
    // title, must open.
    void editorElev()
    {
        QFETCH(QString, buton);
        QFETCH(QString, titlu);
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        QVERIFY(l.VT->topLevelItemCount() > 0);
        l.VT->topLevelItem(0)->setSelected(true);
        p.Dialoguri << Verificare();
        l.findChild<QPushButton *>(buton)->click();
        QCOMPARE(p.DialoguriDeschise, QStringList{titlu});
    }

    // Every page of the printer preparation wizard.
    void asistentImprimanta()
    {
        // A PDF printer is handed to the wizard, so no real printer is needed.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        TPrintWiz wiz(nullptr, {QStringLiteral("Imprimanta de test")}, &pdf);
        wiz.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wiz));
        // Each page is made current in turn; the wizard is already shown, so Verifica neither
        // shows nor hides it between pages.
        for (int i = 0; i < wiz.PageControl1->count(); ++i) {
            wiz.PageControl1->setCurrentIndex(i);
            Verifica(&wiz, QStringLiteral("Asistent imprimanta, pagina %1").arg(wiz.PageControl1->tabText(i)));
        }
    }

    // The paper prompt, with and without the advice of the plain-paper proof.
    void cerereHartie_data()
    {
        // The advice text and a printer name go together: the second row passes both, the first
        // neither.
        QTest::addColumn<QString>("indicatie");
        QTest::addColumn<bool>("imprimanta");
        QTest::newRow("simpla") << QString() << false;
        QTest::newRow("proba pe hartie alba") << IndicatieHartieAlba << true;
    }
    void cerereHartie()
    {
        QFETCH(QString, indicatie);
        QFETCH(bool, imprimanta);
        TPrompterScriptat p;
        p.Dialoguri << Verificare();
        bool rotit = false;
        double s = 0, u = 0;
        QString numeImprimanta = QStringLiteral("Imprimanta de test");
        // The printer name is passed only when imprimanta is true, otherwise a null pointer.
        // Exactly one dialog must open.
        TInsertPaperForm::Instanta().AskForPaper(0, rotit, s, u, imprimanta ? &numeImprimanta : nullptr, indicatie);
        QCOMPARE(p.DialoguriDeschise.size(), 1);
    }

    // Each window lives in its own block, so it is destroyed before the next one is built.
    void ferestreTiparire()
    {
        TListaElevi l;
        {
            TFormRegistruTipariri f;
            Verifica(&f, QStringLiteral("Registru tipariri"));
        }
        {
            TListaConstatari f({}, {});
            Verifica(&f, QStringLiteral("Lista constatari"));
        }
        {
            TSalveazaPdf f;
            Verifica(&f, QStringLiteral("Salveaza PDF"));
        }
        {
            TAlegereLot f(&l, 120);
            Verifica(&f, QStringLiteral("Tiparire pentru elevii selectati"));
        }
        {
            // The extra true argument gives the PDF variant of the batch window, checked under its
            // own name.
            TAlegereLot f(&l, 120, true);
            Verifica(&f, QStringLiteral("PDF pentru elevii selectati"));
        }
    }

    void alteFerestre()
    {
        {
            TEditorTextFormular f;
            Verifica(&f, QStringLiteral("Informatii camp"));
        }
        {
            TExcelSelectieColoana f;
            Verifica(&f, QStringLiteral("Selectie coloana"));
        }
        {
            TGhidUtilizator f;
            Verifica(&f, QStringLiteral("Ghidul utilizatorului"));
        }
        {
            TAboutSplash f;
            Verifica(&f, QStringLiteral("Despre"));
        }
    }

    // The document windows (their preview), one per document button.
    void documente()
    {
        // One handler per document button, named after the button's text, is appended before that
        // button's click; the count must equal the number of buttons.
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        QVERIFY(l.VT->topLevelItemCount() > 0);
        l.VT->topLevelItem(0)->setSelected(true);
        for (TButonFormular *b : l.Butoane) {
            p.Dialoguri << Verificare(b->text());
            b->click();
        }
        QCOMPARE(p.DialoguriDeschise.size(), l.Butoane.size());
    }
};

// QTEST_MAIN is not used because the platform variable must be set before QApplication is built.
int main(int argc, char **argv)
{
    // The screen of a school laptop.
    QTemporaryDir dir;
    // The temporary folder lives until main returns, so the file stays there while the application
    // runs; if it cannot be written the run exits with 1.
    QFile config(dir.filePath(QStringLiteral("ecran.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(QStringLiteral("{\"screens\": [{\"name\": \"laptop\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                                "\"logicalDpi\": 96, \"logicalBpi\": 96, \"dpr\": 1}]}")
                     .arg(Ecran.width()).arg(Ecran.height()).toUtf8());
    config.close();
    // Must come before the QApplication below, which reads QT_QPA_PLATFORM when it is constructed.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    TstFerestre t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ferestre.moc"
