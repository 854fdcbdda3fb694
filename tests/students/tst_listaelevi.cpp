/*
 * Tests the student list window TListaElevi and its add and modify dialog TAdaugaElev against a
 * test database, driving both with real mouse and key events. Before each test, init starts a
 * fresh TBazaTest. It seeds students 1 and 2 with a name and a CNP, and student 3 with no values,
 * and sets the id generator to 3 so that the next new student gets id 4. A TPrompterScriptat
 * stands in for dialogs and message boxes: lambdas queued in Dialoguri drive each dialog the
 * window opens and return its result, and Raspunsuri supplies answers to questions in order. The
 * prompter records Mesaje, Intrebari, IntrebariImplicitNu, Avertizari, Erori and the titles of
 * opened dialogs. Helpers in the anonymous namespace build seed SQL and read the tree or the
 * dialog's editors, and member helpers read the database back.
 */
#include "TBazaTest.h"
#include "UDenumireInregistrare.h"
#include "TPrompterScriptat.h"
#include "TTastatura.h"
#include "UAdaugaElev.h"
#include "UEditorGeneric.h"
#include "UEditorGenericComplex.h"
#include "UListaElevi.h"
#include "UHandlerFormular.h"

#include <QCheckBox>
#include <QHeaderView>

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
#include <QtTest>

namespace {
// A student with a name and a CNP, as the student dialog would store them.
QStringList Elev(int id, const QString &nume, const QString &cnp)
{
    // Template for one DATE row of form 'Certavo', page 'FATA': %1 is the field code, %2 the text
    // and %3 the student id. The chained arg calls fill %1 and %2 first, then %3.
    const QString valoare = QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, ID_ELEVI) "
                                           "values ('Certavo', 'FATA', '%1', '%2', %3)");
    // Three statements per student: the ELEVI row, then the C_NUME and C_CNP rows. An empty CNP
    // still writes a C_CNP row with '', so init leaves four DATE rows (students 1 and 2, two
    // each), which later tests count on.
    return {QStringLiteral("insert into ELEVI (ID_ELEVI) values (%1)").arg(id), valoare.arg(QStringLiteral("C_NUME"), nume).arg(id),
            valoare.arg(QStringLiteral("C_CNP"), cnp).arg(id)};
}

// Column 0 of each top-level item in display order, so the result reflects the current search,
// filters and sort; a student with no values shows as "".
QStringList Randuri(const TListaElevi &l)
{
    QStringList r;
    for (int i = 0; i < l.VT->topLevelItemCount(); ++i)
        r << l.VT->topLevelItem(i)->text(0);
    return r;
}

// Searches every descendant of the widget recursively and returns the first editor whose field
// code matches and whose form is "Certavo", or nullptr when none does.
TEditorGeneric *EditorPentru(QWidget *w, const QString &camp)
{
    for (TEditorGeneric *e : w->findChildren<TEditorGeneric *>())
        if (e->CodCamp() == camp && e->CodFormular() == QLatin1String("Certavo"))
            return e;
    return nullptr;
}

// The editor of a field of any document.
TEditorGeneric *Camp(TAdaugaElev *d, const QString &camp)
{
    // Unlike EditorPentru, looks only at the dialog editor's own Editoare list and ignores the
    // form code; the first match wins.
    for (TEditorGeneric *e : d->Editor->Editoare)
        if (e->CodCamp() == camp)
            return e;
    return nullptr;
}

// The field the focus is in, by its code.
QString CampulCuFocus(TAdaugaElev *d)
{
    // Returns the field code of the editor holding the focus widget, even when focus is on a child
    // inside it.
    for (TEditorGeneric *e : d->Editor->Editoare)
        if (e->isAncestorOf(QApplication::focusWidget()))
            return e->CodCamp();
    // Outside any editor this falls back to the focused widget's object name, such as "RzBitBtn2"
    // for a button, or "-" when nothing has focus.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("-");
}

// The dialog shown and active, as the secretary sees it when "Adauga" opens it.
bool Arata(QDialog *d)
{
    // Shows the dialog and asks for activation; qWaitFor polls until the dialog is the active
    // window and returns false if that never happens within its timeout.
    d->show();
    d->activateWindow();
    // Active for the keyboard, not only beside an active parent window.
    return QTest::qWaitFor([d] { return QApplication::activeWindow() == d; });
}

// The exact question the dialog asks before saving a student whose CNP is empty; tests that save
// without a CNP queue a "true" answer for it.
const QString kCnpEronat = QStringLiteral("Codul numeric personal este eronat: nu este completat. Sigur doriti sa continuati?");
} // namespace

// Each private slot is one test. Qt Test calls init before and cleanup after every slot, and after
// every data row of a data-driven slot, so no test sees another test's rows.
class TstListaElevi : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    // The students' values that are not empty, as "FIELD=value", by field.
    QStringList Scrise(int id)
    {
        // Builds the expected form of a saved student without depending on insertion order.
        QStringList r;
        // The trimmed field code, '=' and the text, ordered by field code, so grades typed as
        // "9.5" are checked as "C_NOTA_L1=9,5". Rows with an empty value, such as the blank C_CNP
        // of a student saved without one, are dropped.
        for (const QVariant &v : m_b->Coloana(QStringLiteral("select trim(COD_CAMP) || '=' || VALOARE_TEXT from \"DATE\" "
                                                               "where ID_ELEVI = %1 and VALOARE_TEXT <> '' order by COD_CAMP").arg(id)))
            r << v.toString();
        return r;
    }
    // Number of ELEVI rows; init leaves 3 and a successful add makes 4.
    int Elevi() { return m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(); }
    // Ids of the students EleviSelectati returns, in the order it gives them, for comparing
    // selections across reloads and searches.
    QList<int> Selectati(const TListaElevi &l)
    {
        QList<int> r;
        for (const TLinieElev &e : l.EleviSelectati())
            r << e.IdElev;
        return r;
    }

    // Checks the dialog's Tab order field by field against OrdineaCampurilor: focus must land in
    // the expected editor, stay visible and enabled, and be on the current tab page. Positions
    // must advance on a page, and pages may only advance by one.
    void PlimbareCuTab(TAdaugaElev *dlg)
    {
        QVERIFY(Arata(dlg));
        // The expected order of the editors' inputs; its length must equal the number of editors,
        // so no editor is skipped.
        const QWidgetList campuri = dlg->Editor->OrdineaCampurilor();
        // Every input of every editor, the school drop-down included.
        QCOMPARE(campuri.size(), dlg->Editor->Editoare.size());
        QTabWidget *pc = dlg->Editor->PC;
        int paginaAnterioara = 0;
        // Starts at (-1,-1) so the first field on page 0 always counts as coming after the
        // previous one.
        QPoint locAnterior(-1, -1);
        for (qsizetype i = 0; i < campuri.size(); ++i) {
            // The first field already holds focus once the dialog is shown, so only later fields
            // need a Tab.
            if (i > 0)
                Tastatura::Apasa(Qt::Key_Tab);
            QWidget *f = QApplication::focusWidget();
            // An editor may pass focus to a child widget, hence the ancestor check; the field's
            // index is the failure message.
            QVERIFY2(f && (f == campuri[i] || campuri[i]->isAncestorOf(f)), qPrintable(QString::number(i)));
            QVERIFY(f->isVisible() && f->isEnabled());
            QVERIFY(pc->currentWidget()->isAncestorOf(f));
            // Positions are mapped into the scroll area's content widget, so they do not depend on
            // how far the page is scrolled. For example, (10,40) follows (200,20) because it is
            // lower, and (80,20) follows (10,20) because it is further right on the same row.
            const QPoint loc = campuri[i]->mapTo(qobject_cast<QScrollArea *>(pc->currentWidget()->findChild<QScrollArea *>())->widget(), QPoint(0, 0));
            if (pc->currentIndex() == paginaAnterioara)
                QVERIFY2(loc.y() > locAnterior.y() || (loc.y() == locAnterior.y() && loc.x() > locAnterior.x()),
                         qPrintable(QStringLiteral("%1: (%2,%3) after (%4,%5)").arg(i).arg(loc.x()).arg(loc.y()).arg(locAnterior.x()).arg(locAnterior.y())));
            else
                QCOMPARE(pc->currentIndex(), paginaAnterioara + 1);
            paginaAnterioara = pc->currentIndex();
            locAnterior = loc;
        }
        // The walk has to end on the last page, so every page was visited.
        QCOMPARE(paginaAnterioara, pc->count() - 1);
        Tastatura::Apasa(Qt::Key_Tab);
        // One more Tab past the last field reaches the Ok button RzBitBtn1.
        QCOMPARE(QApplication::focusWidget(), dlg->RzBitBtn1);
        Tastatura::Apasa(Qt::Key_Backtab, Qt::ShiftModifier);
        // Shift+Tab from Ok returns to the last field, or to a child inside it.
        QVERIFY(campuri.last() == QApplication::focusWidget() || campuri.last()->isAncestorOf(QApplication::focusWidget()));
    }

    // In a new student's dialog: the name, then three grades with the exam between them, each
    // after a Tab, and Ctrl+Enter.
    void TasteazaNumeSiNote(TAdaugaElev *dlg)
    {
        QVERIFY(Arata(dlg));
        // QTRY_COMPARE keeps retrying until focus settles in the name field or the timeout
        // expires.
        QTRY_COMPARE(CampulCuFocus(dlg), QStringLiteral("C_NUME"));   // typing starts in the first field
        Tastatura::Scrie(QStringLiteral("Zamfir Ana"));
        // To the practical exam's grade as a person gets there: its tab, then a click in the field.
        TEditorGeneric *nota = Camp(dlg, QStringLiteral("C_NOTA_L1"));
        QTabWidget *pc = dlg->Editor->PC;
        int pagina = 0;
        // Finds the index of the tab page that holds the practical grade's editor.
        while (!pc->widget(pagina)->isAncestorOf(nota))
            ++pagina;
        // Clicks the centre of that page's tab, as a user would, rather than setting the index
        // directly.
        QTest::mouseClick(pc->tabBar(), Qt::LeftButton, {}, pc->tabBar()->tabRect(pagina).center());
        QTRY_COMPARE(pc->currentIndex(), pagina);
        QScrollArea *s = nullptr;
        // Walks up from the editor to the nearest scroll area, which has to scroll the field into
        // view before it can be clicked.
        for (QWidget *p = nota; !s; p = p->parentWidget())
            s = qobject_cast<QScrollArea *>(p);
        s->ensureWidgetVisible(nota);
        // The number input inside the grade editor is what receives the click and the typing.
        QWidget *edit = nota->findChild<QWidget *>(QStringLiteral("KelNumEdit1"));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(edit->hasFocus());
        // Typed with a dot; typedValuesLandInTheirFields expects it saved as "9,5".
        Tastatura::Scrie(QStringLiteral("9.5"));
        Tastatura::Apasa(Qt::Key_Tab);
        // Tab from the practical grade must skip to the second exam's field, C_PROBA_L2.
        QCOMPARE(CampulCuFocus(dlg), QStringLiteral("C_PROBA_L2"));
        Tastatura::Scrie(QStringLiteral("Scris"));
        Tastatura::Apasa(Qt::Key_Tab);
        // This "8" goes to the field after the exam, saved as C_NOTA_L2=8.
        Tastatura::Scrie(QStringLiteral("8"));
        Tastatura::Apasa(Qt::Key_Tab);
        QCOMPARE(CampulCuFocus(dlg), QStringLiteral("C_REZULTAT"));
        Tastatura::Scrie(QStringLiteral("7.25"));
        // Ctrl+Return saves; the empty CNP question comes before the dialog closes with
        // RezultatOk.
        Tastatura::Apasa(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(dlg->result(), int(UI::RezultatOk));
    }

private Q_SLOTS:
    void init()
    {
        // A new database for every test; cleanup destroys it.
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
        // Students 1 and 2 get names and CNPs. Student 3 exists in ELEVI with no values, covering
        // the empty-name case. The generator at 3 makes the next id 4.
        m_b->Executa(Elev(1, QStringLiteral("Pop Ion abc"), QStringLiteral("1900101123457"))
                     + Elev(2, QStringLiteral("Ionescu ABC"), QStringLiteral("2900101123459"))
                     + QStringList{QStringLiteral("insert into ELEVI (ID_ELEVI) values (3)"),
                                   QStringLiteral("SET GENERATOR G_ID_ELEVI TO 3")});
    }
    // Releasing the database here keeps data written by one test out of the next.
    void cleanup() { m_b.reset(); }

    // The name column holds the name expression's values without the CNP, which has a column of
    // its own; the display text (the whole expression) names the student in messages.
    void displayTexts()
    {
        TListaElevi l;
        l.Reincarca();
        // Only the names appear, in id order; student 3 gives an empty row.
        QCOMPARE(Randuri(l), (QStringList{"Pop Ion abc", "Ionescu ABC", ""}));
        // The CNP is in its own column, here for row 1, student 2.
        QCOMPARE(l.VT->topLevelItem(1)->text(TListaElevi::ColCnp), QStringLiteral("2900101123459"));
        QCOMPARE(l.VT->headerItem()->text(0), QStringLiteral("Nume si prenume"));
        // The same name read from two fields is said once; a student without values is no text.
        QCOMPARE(l.Linii[0].Nume, QStringLiteral("Pop Ion abc (1900101123457)"));
        QCOMPARE(l.Linii[2].Nume, QString());
        // The register's rows, the CNP question and the command line name a student through NumeElev.
        QCOMPARE(NumeElev(1), l.Linii[0].Nume);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("cauta");
        QTest::addColumn<int>("randuri");
        // An empty search and one made only of blanks both show all three students.
        QTest::newRow("empty shows all") << "" << 3;
        QTest::newRow("blanks show all") << "   " << 3;
        // "ab" matches "Pop Ion abc" and "Ionescu ABC" regardless of case, giving 2 rows.
        QTest::newRow("case does not count") << "ab" << 2;
        QTest::newRow("upper case") << "ABC" << 2;
        QTest::newRow("part of a name") << "pop ion" << 1;
        // Blanks that are not the whole text do count: "Ion " matches "Pop Ion abc" but not
        // "Ionescu ABC".
        QTest::newRow("trailing blank must match") << "Ion " << 1;
        // The search covers the CNP column too: "2900101" finds only student 2.
        QTest::newRow("CNP digits") << "2900101" << 1;
        QTest::newRow("nothing matches") << "Zamfir" << 0;
    }
    void filter()
    {
        QFETCH(QString, cauta);
        QFETCH(int, randuri);
        TListaElevi l;
        l.Reincarca();
        // keyClicks sends one key per character, so the filter reacts to each keystroke and the
        // last state is checked.
        QTest::keyClicks(l.RzEdit1, cauta);
        QCOMPARE(l.VT->topLevelItemCount(), randuri);
    }

    // The class and year drop-downs offer the values present; choosing a class shows only its
    // students, and one click selects them all for the class print.
    void classAndYear()
    {
        // Builds a DATE row for any form and field, because class and year live in different
        // forms.
        const auto valoare = [](const char *formular, const char *camp, const char *text, int id) {
            return QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, ID_ELEVI) "
                                  "values ('%1', 'FATA', '%2', '%3', %4)")
                .arg(QString::fromLatin1(formular), QString::fromLatin1(camp), QString::fromLatin1(text))
                .arg(id);
        };
        // The year field C_AN_SESIUNE belongs to this form, not to "Certavo".
        const char *calificare = "CertificatCalificareProfesionalaNivel 1";
        // Student 4 is added without a CNP. Classes: 1→"12 B", 2→"12 A", 4→"12 B". Years: 1→2026,
        // 4→2025. Student 3 has neither.
        m_b->Executa(Elev(4, QStringLiteral("Stan Ana"), QString())
                     + QStringList{valoare("Certavo", "CLASA", "12 B", 1), valoare("Certavo", "CLASA", "12 A", 2),
                                   valoare("Certavo", "CLASA", "12 B", 4), valoare(calificare, "C_AN_SESIUNE", "2026", 1),
                                   valoare(calificare, "C_AN_SESIUNE", "2025", 4)});
        TListaElevi l;
        l.Reincarca();
        const auto texte = [](const QComboBox *c) {
            QStringList r;
            for (int i = 0; i < c->count(); ++i)
                r << c->itemText(i);
            return r;
        };
        // Each drop-down lists its "all" entry first, then the distinct values in ascending order.
        QCOMPARE(texte(l.ComboClasa), (QStringList{"Toate clasele", "12 A", "12 B"}));
        QCOMPARE(texte(l.ComboAn), (QStringList{"Toti anii", "2025", "2026"}));
        // The class-print button stays disabled while "all classes" is chosen.
        QVERIFY(!l.ButonClasa->isEnabled());

        l.ComboClasa->setFocus();
        // From index 0, the first Down goes to "12 A" and the second to "12 B".
        QTest::keyClick(l.ComboClasa, Qt::Key_Down);
        QTest::keyClick(l.ComboClasa, Qt::Key_Down);
        QCOMPARE(l.ComboClasa->currentText(), QStringLiteral("12 B"));
        // Class "12 B" leaves students 1 and 4.
        QCOMPARE(Randuri(l), (QStringList{"Pop Ion abc", "Stan Ana"}));
        QVERIFY(l.ButonClasa->isEnabled());
        // One click selects every shown student, so EleviSelectati returns both.
        QTest::mouseClick(l.ButonClasa, Qt::LeftButton);
        QStringList alesi;
        for (const TLinieElev &e : l.EleviSelectati())
            alesi << e.Coloane.first();
        QCOMPARE(alesi, (QStringList{"Pop Ion abc", "Stan Ana"}));

        // With the year too; a reload keeps both choices.
        l.ComboAn->setCurrentIndex(l.ComboAn->findText(QStringLiteral("2025")));
        QCOMPARE(Randuri(l), QStringList{"Stan Ana"});
        // Reincarca keeps both drop-downs' choices, so the filtered rows come back unchanged.
        l.Reincarca();
        QCOMPARE(l.ComboClasa->currentText(), QStringLiteral("12 B"));
        QCOMPARE(Randuri(l), QStringList{"Stan Ana"});
        l.ComboClasa->setCurrentIndex(0);
        l.ComboAn->setCurrentIndex(0);
        // Back to "all" in both, every student is listed, including student 3 with no class.
        QCOMPARE(l.VT->topLevelItemCount(), 4);
    }

    // Eight documents: five buttons and a menu with the other three, each opening its own
    // document; the window still fits a 1366-pixel screen.
    void manyDocuments()
    {
        // A document that records its Caption each time FillPreview runs, so the test can tell
        // which entry opened which document.
        struct TDocumentNumarat : THandlerFormularDePrintat
        {
            QStringList *deschise;
            TDocumentNumarat(const QString &titlu, QStringList *d) : THandlerFormularDePrintat(titlu, titlu, 1), deschise(d) {}
            // Returns an empty dialog parented to the owner; the prompter handles it in place of
            // real showing.
            QDialog *CreatePreview(QWidget *owner) override { return new QDialog(owner); }
            void FillPreview(QDialog *, int) override { *deschise << Caption; }
        };
        QStringList deschise;
        TListaHandlerFormularDePrintat &documente = TListaHandlerFormularDePrintat::Instanta();
        // The handler list is a shared singleton, so it is emptied first to hold only these eight
        // documents.
        documente.Goleste();
        for (int i = 1; i <= 8; ++i)
            documente.RegisterHandler(std::make_unique<TDocumentNumarat>(QStringLiteral("Document %1").arg(i), &deschise));
        // Emptied again on exit, also when a failed QCOMPARE returns early, so the fakes never
        // reach other tests.
        const auto goleste = qScopeGuard([&documente] { documente.Goleste(); });
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        // 1366 pixels wide: the width the window must still fit with eight documents.
        l.resize(1366, 700);
        l.show();
        QCOMPARE(l.Butoane.size(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(l.Butoane[i]->isVisible(), i < 5);
        auto *alte = l.findChild<QToolButton *>(QStringLiteral("AlteDocumente"));
        QVERIFY(alte && alte->isVisible());
        // The minimum size hint checks that the overflow button, not more buttons, absorbs extra
        // documents.
        QVERIFY(l.minimumSizeHint().width() <= 1366);
        QStringList inMeniu;
        for (const QAction *a : alte->menu()->actions())
            inMeniu << a->text();
        // The menu lists the remaining documents in registration order.
        QCOMPARE(inMeniu, (QStringList{"Document 6", "Document 7", "Document 8"}));
        // A student is made current first, since these commands require a selection.
        l.VT->setCurrentItem(l.VT->topLevelItem(0));
        // The opened document dialog closes at once with result 0.
        p.Dialoguri << [](QDialog *) { return 0; };
        // The second menu action is "Document 7", so only that document's FillPreview runs.
        alte->menu()->actions().at(1)->trigger();
        QCOMPARE(deschise, QStringList{"Document 7"});
        QCOMPARE(p.DialoguriDeschise.size(), 1);
    }

    void needsSelection()
    {
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        // "Modifica" and "Sterge" with nothing selected show one message each and open no dialog
        // and ask no question.
        QTest::mouseClick(l.RzBitBtn2, Qt::LeftButton);
        QTest::mouseClick(l.RzBitBtn3, Qt::LeftButton);
        QCOMPARE(p.Mesaje, (QStringList{"Va rog selectati un elev!", "Va rog selectati un elev!"}));
        QVERIFY(p.Intrebari.isEmpty());
        QVERIFY(p.DialoguriDeschise.isEmpty());
    }

    void deleteAsks_data()
    {
        QTest::addColumn<bool>("raspuns");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteAsks()
    {
        QFETCH(bool, raspuns);
        TPrompterScriptat p;
        // The single answer to the delete question comes from the data row.
        p.Raspunsuri << raspuns;
        TListaElevi l;
        l.Reincarca();
        l.VT->setCurrentItem(l.VT->topLevelItem(0));
        QTest::mouseClick(l.RzBitBtn3, Qt::LeftButton);
        // The question names the student through the same Nume text, name plus CNP.
        QCOMPARE(p.Intrebari, QStringList{"Doriti sa stergeti elevul: Pop Ion abc (1900101123457)"});
        // "Yes" removes the row from the list; "no" leaves all three.
        QCOMPARE(l.VT->topLevelItemCount(), raspuns ? 2 : 3);
        // Student 1 has two DATE rows (name and CNP); a delete removes both.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = 1")).toInt(), raspuns ? 0 : 2);
    }

    // "Adauga": the dialog saves a new student with the values typed; "Renunt" writes nothing.
    void addStudent()
    {
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        // The script types into the "Certavo" name and CNP editors and clicks Ok.
        p.Dialoguri << [](QDialog *d) {
            auto *dlg = qobject_cast<TAdaugaElev *>(d);
            TEditorGeneric *nume = EditorPentru(dlg, QStringLiteral("C_NUME"));
            TEditorGeneric *cnp = EditorPentru(dlg, QStringLiteral("C_CNP"));
            // Returns -1 rather than crashing when an editor is missing; the following checks then
            // fail.
            if (!nume || !cnp)
                return -1;
            // The name editor takes input through its combo box, the CNP through its line edit.
            QTest::keyClicks(nume->findChild<QComboBox *>(QStringLiteral("RzComboBox1")), QStringLiteral("Zamfir Ana"));
            QTest::keyClicks(cnp->findChild<QLineEdit *>(QStringLiteral("RzEdit1")), QStringLiteral("2950101123451"));
            QTest::mouseClick(dlg->RzBitBtn1, Qt::LeftButton);
            // The dialog's own result is returned, so the list sees the real outcome.
            return dlg->result();
        };
        QTest::mouseClick(l.RzBitBtn1, Qt::LeftButton);
        // The prompter records the opened dialog's title.
        QCOMPARE(p.DialoguriDeschise, QStringList{"Adauga elev"});
        QVERIFY2(Randuri(l).contains(QStringLiteral("Zamfir Ana")), qPrintable(Randuri(l).join('|')));
        // The new student is written and listed, giving four students.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 4);

        QTest::mouseClick(l.RzBitBtn1, Qt::LeftButton);   // no script left: cancelled
        // Neither the database nor the list changes after the cancelled second dialog.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 4);
        QCOMPARE(l.VT->topLevelItemCount(), 4);
    }

    // Each value goes where it was typed: Tab moves to the next field, Ctrl+Enter saves.
    void typedValuesLandInTheirFields()
    {
        TPrompterScriptat p;
        p.Raspunsuri << true;   // the empty CNP: kept
        TListaElevi l;
        l.Reincarca();
        // Captures this to call the member helper inside the dialog.
        p.Dialoguri << [this](QDialog *d) {
            auto *dlg = qobject_cast<TAdaugaElev *>(d);
            TasteazaNumeSiNote(dlg);
            // A QVERIFY that fails inside the helper returns only from the helper, so its failure
            // is reported here as -1.
            return QTest::currentTestFailed() ? -1 : dlg->result();
        };
        QTest::mouseClick(l.RzBitBtn1, Qt::LeftButton);
        QCOMPARE(Elevi(), 4);
        // Each value is in the field where it was typed, decimals saved with a comma; the empty
        // CNP does not appear because Scrise skips empty values.
        QCOMPARE(Scrise(4), (QStringList{"C_NOTA_L1=9,5", "C_NOTA_L2=8", "C_NUME=Zamfir Ana", "C_PROBA_L2=Scris",
                                         "C_REZULTAT=7,25"}));
        // Exactly one question, the empty CNP one, was asked.
        QCOMPARE(p.Intrebari, QStringList{kCnpEronat});
    }

    // Tab from every field reaches the next one shown, walking the whole editor page by page, top to
    // bottom and left to right; past the last field it reaches "Ok", and Shift+Tab walks back.
    void tabWalksWholeEditor()
    {
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        p.Dialoguri << [this](QDialog *d) {
            PlimbareCuTab(qobject_cast<TAdaugaElev *>(d));
            // The walk always cancels, so nothing is saved whatever it found.
            return QTest::currentTestFailed() ? -1 : int(UI::RezultatRenunt);
        };
        QTest::mouseClick(l.RzBitBtn1, Qt::LeftButton);
        QCOMPARE(p.DialoguriDeschise, QStringList{"Adauga elev"});
    }

    // Closing after something was typed asks, "Nu" by default; nothing typed closes at once; nothing
    // is written either way.
    void closingAsksWhenTyped_data()
    {
        // The data columns are what is typed, how the dialog is closed, the answer to the confirm
        // question, whether a question is expected, and whether the dialog ends closed.
        QTest::addColumn<QString>("tastat");   // "", a name, or a grade
        QTest::addColumn<QString>("cum");      // Escape, "Renunt", the window's close button
        QTest::addColumn<bool>("raspuns");
        QTest::addColumn<bool>("intreaba");
        QTest::addColumn<bool>("inchis");
        // With nothing typed no question is asked and every way of closing works.
        QTest::newRow("nothing typed, Escape") << "" << "escape" << false << false << true;
        QTest::newRow("nothing typed, close button") << "" << "close" << false << false << true;
        QTest::newRow("nothing typed, Renunt") << "" << "renunt" << false << false << true;
        // With something typed the question is always asked; "Nu" keeps the dialog open and "Da"
        // closes it.
        QTest::newRow("name, Escape, Nu") << "name" << "escape" << false << true << false;
        QTest::newRow("name, Escape, Da") << "name" << "escape" << true << true << true;
        QTest::newRow("name, Renunt, Nu") << "name" << "renunt" << false << true << false;
        QTest::newRow("name, Renunt, Da") << "name" << "renunt" << true << true << true;
        QTest::newRow("name, close button, Nu") << "name" << "close" << false << true << false;
        QTest::newRow("name, close button, Da") << "name" << "close" << true << true << true;
        // A grade typed counts as a change just like a name does.
        QTest::newRow("grade, Escape, Da") << "grade" << "escape" << true << true << true;
    }
    void closingAsksWhenTyped()
    {
        QFETCH(QString, tastat);
        QFETCH(QString, cum);
        QFETCH(bool, raspuns);
        QFETCH(bool, intreaba);
        QFETCH(bool, inchis);
        TPrompterScriptat p;
        p.Raspunsuri << raspuns;
        TListaElevi l;
        l.Reincarca();
        bool vizibil = true;
        int rezultat = -1;
        p.Dialoguri << [&](QDialog *d) {
            auto *dlg = qobject_cast<TAdaugaElev *>(d);
            // -1 if the dialog never became active, so the following checks fail.
            if (!Arata(dlg))
                return -1;
            if (tastat == QLatin1String("name")) {
                // Typing starts in the focused name field.
                Tastatura::Scrie(QStringLiteral("Zamfir"));
            } else if (tastat == QLatin1String("grade")) {
                // Focuseaza moves focus into the practical grade's editor before typing.
                dlg->Editor->Focuseaza(Camp(dlg, QStringLiteral("C_NOTA_L1")));
                Tastatura::Scrie(QStringLiteral("9"));
            }
            if (cum == QLatin1String("escape"))
                Tastatura::Apasa(Qt::Key_Escape);
            else if (cum == QLatin1String("renunt"))
                QTest::mouseClick(dlg->RzBitBtn2, Qt::LeftButton);
            else
                dlg->close();
            // The state is read right after the close attempt; a refused close leaves the dialog
            // visible with result 0.
            vizibil = dlg->isVisible();
            rezultat = dlg->result();
            return rezultat;
        };
        QTest::mouseClick(l.RzBitBtn1, Qt::LeftButton);
        // The confirm question is one whose default answer is "Nu", so it is recorded in
        // IntrebariImplicitNu.
        QCOMPARE(p.IntrebariImplicitNu, intreaba ? QStringList{"Renuntati la modificari?"} : QStringList());
        QCOMPARE(vizibil, !inchis);
        QCOMPARE(rezultat, inchis ? int(UI::RezultatRenunt) : 0);
        // Nothing is written whatever happens: still 3 students and the 4 DATE rows from init.
        QCOMPARE(Elevi(), 3);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\"")).toInt(), 4);
        QCOMPARE(l.VT->topLevelItemCount(), 3);
    }

    // Enter moves to the next field, also from a focused button, and never saves; "Ok" is a click,
    // Alt+O or Ctrl+Enter.
    void enterMovesOnOkSaves_data()
    {
        QTest::addColumn<QString>("ok");
        QTest::newRow("click") << "click";
        QTest::newRow("Alt+O") << "alt+o";
        QTest::newRow("Ctrl+Enter") << "ctrl+return";
        QTest::newRow("Ctrl+Enter of the number pad") << "ctrl+enter";
    }
    void enterMovesOnOkSaves()
    {
        QFETCH(QString, ok);
        TPrompterScriptat p;
        // Ok with no CNP asks the empty CNP question; this answer lets the save go on.
        p.Raspunsuri << true;   // the empty CNP
        TListaElevi l;
        l.Reincarca();
        QString dupaEnter, dupaEnterPeButon;
        bool deschisDupaEnter = false;
        p.Dialoguri << [&](QDialog *d) {
            auto *dlg = qobject_cast<TAdaugaElev *>(d);
            if (!Arata(dlg))
                return -1;
            Tastatura::Scrie(QStringLiteral("Zamfir Ana"));
            // Return after the name moves on to the next field, C_ABREVIERE.
            Tastatura::Apasa(Qt::Key_Return);
            dupaEnter = CampulCuFocus(dlg);
            // The number pad's Enter also moves on and does not save.
            Tastatura::Apasa(Qt::Key_Enter);
            dlg->RzBitBtn1->setFocus();
            // Return on the focused Ok button moves focus to the next button instead of clicking
            // Ok.
            Tastatura::Apasa(Qt::Key_Return);
            dupaEnterPeButon = CampulCuFocus(dlg);
            // After all three Enters the dialog is still open, has no result and has written no
            // student.
            deschisDupaEnter = dlg->isVisible() && dlg->result() == 0 && Elevi() == 3;
            if (ok == QLatin1String("click"))
                QTest::mouseClick(dlg->RzBitBtn1, Qt::LeftButton);
            else if (ok == QLatin1String("alt+o"))
                Tastatura::Apasa(Qt::Key_O, Qt::AltModifier);
            else if (ok == QLatin1String("ctrl+return"))
                Tastatura::Apasa(Qt::Key_Return, Qt::ControlModifier);
            else
                Tastatura::Apasa(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
            // Waits until the dialog reports a result after the chosen Ok action.
            QTest::qWaitFor([dlg] { return dlg->result() != 0; });
            return dlg->result();
        };
        QTest::mouseClick(l.RzBitBtn1, Qt::LeftButton);
        QCOMPARE(dupaEnter, QStringLiteral("C_ABREVIERE"));
        // The button after Ok in focus order is RzBitBtn2.
        QCOMPARE(dupaEnterPeButon, QStringLiteral("RzBitBtn2"));
        QVERIFY(deschisDupaEnter);
        QCOMPARE(Elevi(), 4);
        // Only the name was typed, so only the name is saved.
        QCOMPARE(Scrise(4), QStringList{"C_NUME=Zamfir Ana"});
    }

    // A new student with neither a name nor a CNP is refused, saying which fields to fill; a CNP alone will do.
    void studentWithoutNameOrCnpRefused()
    {
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        QString focus;
        bool deschis = false;
        p.Dialoguri << [&](QDialog *d) {
            auto *dlg = qobject_cast<TAdaugaElev *>(d);
            if (!Arata(dlg))
                return -1;
            // Tab leaves the name empty and moves to the next field, which receives "dl" as
            // C_ABREVIERE.
            Tastatura::Apasa(Qt::Key_Tab);
            Tastatura::Scrie(QStringLiteral("dl"));   // a title is no name
            // A save with no name and no CNP is refused with a warning and the dialog stays open.
            Tastatura::Apasa(Qt::Key_Return, Qt::ControlModifier);
            deschis = dlg->isVisible() && dlg->result() == 0;
            // The refusal puts focus in the name field, C_NUME.
            focus = CampulCuFocus(dlg);
            // Filling only the CNP is enough for the second save to succeed.
            dlg->Editor->Focuseaza(Camp(dlg, QStringLiteral("C_CNP")));
            Tastatura::Scrie(QStringLiteral("5010101123455"));
            Tastatura::Apasa(Qt::Key_Return, Qt::ControlModifier);
            return dlg->result();
        };
        QTest::mouseClick(l.RzBitBtn1, Qt::LeftButton);
        QVERIFY(deschis);
        QCOMPARE(p.Avertizari.size(), 1);
        QVERIFY2(p.Avertizari.first().startsWith(QStringLiteral("Elevul nu poate fi salvat fara nume si fara cod numeric personal")),
                 qPrintable(p.Avertizari.first()));
        // The warning quotes both fields' labels in double quotes.
        QVERIFY(p.Avertizari.first().contains(QStringLiteral("\"Numele si prenumele elevului\"")));
        QVERIFY(p.Avertizari.first().contains(QStringLiteral("\"Codul numeric personal (CNP)\"")));
        QCOMPARE(focus, QStringLiteral("C_NUME"));
        QCOMPARE(Elevi(), 4);
        // The saved student has the abbreviation and the CNP but no name.
        QCOMPARE(Scrise(4), (QStringList{"C_ABREVIERE=dl", "C_CNP=5010101123455"}));
    }

    // After "Ok" the saved student is selected and scrolled into view, also when the search hid it.
    void savedStudentSelected()
    {
        QStringList sql;
        // Ids 4 to 63 add 60 students, so the list needs scrolling; the generator at 63 gives the
        // new student id 64.
        for (int id = 4; id <= 63; ++id)
            sql << Elev(id, QStringLiteral("Elev %1").arg(id), QString());
        sql << QStringLiteral("SET GENERATOR G_ID_ELEVI TO 63");
        m_b->Executa(sql);
        TPrompterScriptat p;
        // Two answers, one for each dialog that saves without a CNP.
        p.Raspunsuri << true << true;   // the empty CNPs
        TListaElevi l;
        // A small window makes the list scroll; waiting for it to be exposed makes visualItemRect
        // meaningful.
        l.resize(600, 300);
        l.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l));
        l.Reincarca();
        // The search "Pop" leaves one row, so the new student would be hidden by it.
        QTest::keyClicks(l.RzEdit1, QStringLiteral("Pop"));
        QCOMPARE(l.VT->topLevelItemCount(), 1);
        // Returns a dialog script that presses End, so the text is appended to what the focused
        // field holds, and then clicks Ok.
        auto scrie = [](const QString &text) {
            return [text](QDialog *d) {
                auto *dlg = qobject_cast<TAdaugaElev *>(d);
                if (!Arata(dlg))
                    return -1;
                Tastatura::Apasa(Qt::Key_End);
                Tastatura::Scrie(text);
                QTest::mouseClick(dlg->RzBitBtn1, Qt::LeftButton);
                return dlg->result();
            };
        };
        // An item counts as seen only when its whole rectangle is inside the viewport.
        auto vazut = [&l](QTreeWidgetItem *r) { return r && l.VT->viewport()->rect().contains(l.VT->visualItemRect(r)); };
        p.Dialoguri << scrie(QStringLiteral("Zamfir Ana"));
        QTest::mouseClick(l.RzBitBtn1, Qt::LeftButton);
        QCOMPARE(Elevi(), 64);
        // After the save the search is cleared, so the new student, id 64, is shown and selected
        // alone.
        QVERIFY(l.RzEdit1->text().isEmpty());
        QCOMPARE(Selectati(l), QList<int>{64});
        // Each item stores its student id under Qt::UserRole.
        QCOMPARE(l.VT->currentItem()->data(0, Qt::UserRole).toInt(), 64);
        QVERIFY(vazut(l.VT->currentItem()));

        // Rows are in id order, so index 5 is student 6; scrolling to the top moves it out of view
        // before the edit.
        l.VT->setCurrentItem(l.VT->topLevelItem(5));
        l.VT->scrollToTop();
        // " B" is appended to the name, turning "Elev 6" into "Elev 6 B".
        p.Dialoguri << scrie(QStringLiteral(" B"));
        QTest::mouseClick(l.RzBitBtn2, Qt::LeftButton);
        QCOMPARE(Selectati(l), QList<int>{6});
        // Only the part of column 0 before the first '/' is compared, after trimming.
        QCOMPARE(l.VT->currentItem()->text(0).section(QLatin1Char('/'), 0, 0).trimmed(), QStringLiteral("Elev 6 B"));
        QVERIFY(vazut(l.VT->currentItem()));
    }

    // A reload keeps the selected students selected; the search keeps those it still shows.
    void selectionSurvivesReload()
    {
        TListaElevi l;
        l.Reincarca();
        // Selects students 1 and 3.
        l.VT->topLevelItem(0)->setSelected(true);
        l.VT->topLevelItem(2)->setSelected(true);
        // NoUpdate makes student 3 current without changing the selection.
        l.VT->setCurrentItem(l.VT->topLevelItem(2), 0, QItemSelectionModel::NoUpdate);
        l.Reincarca();
        // After the reload the same ids are selected and student 3 is still current.
        QCOMPARE(Selectati(l), (QList<int>{1, 3}));
        QCOMPARE(l.VT->currentItem()->data(0, Qt::UserRole).toInt(), 3);
        // The search "Pop" hides student 3, so only student 1 stays selected.
        QTest::keyClicks(l.RzEdit1, QStringLiteral("Pop"));
        QCOMPARE(Selectati(l), QList<int>{1});
    }

    // The order and the column widths chosen are there again at the next start.
    void remembersSortAndWidths()
    {
        {
            TListaElevi l;
            l.Reincarca();
            // Emitting sectionClicked acts like a click on the name column's header and sorts it
            // ascending.
            l.VT->header()->sectionClicked(TListaElevi::ColNume);
            l.VT->header()->resizeSection(TListaElevi::ColCnp, 177);
            // Ascending places the empty name of student 3 first.
            QCOMPARE(Randuri(l), (QStringList{"", "Ionescu ABC", "Pop Ion abc"}));
        }
        TListaElevi l;
        l.Reincarca();
        QCOMPARE(Randuri(l), (QStringList{"", "Ionescu ABC", "Pop Ion abc"}));
        QCOMPARE(l.VT->header()->sortIndicatorSection(), int(TListaElevi::ColNume));
        QCOMPARE(l.VT->header()->sortIndicatorOrder(), Qt::AscendingOrder);
        // The CNP column's width of 177 comes back with the new window.
        QCOMPARE(l.VT->header()->sectionSize(TListaElevi::ColCnp), 177);
    }

    // A click on a column's header sorts by it in Romanian order (a second click turns it round);
    // the sort and the selection stay through a reload, and a new student takes its place.
    void sortByColumns()
    {
        QStringList sql;
        // Names with ă, î, ș, ş, ţ, Ț and a lowercase initial, inserted in an order that is not
        // sorted.
        const QStringList nume{"Ţepeş Vlad", "tudor Ana", "Ștefan Ion", "Sava Dan", "Îonescu Eva", "Ion Pop",
                               "Ăvram Ana", "Avram Ion"};
        for (int i = 0; i < nume.size(); ++i)
            sql << Elev(10 + i, nume[i], QStringLiteral("19001011234%1").arg(i, 2, 10, QLatin1Char('0')));
        m_b->Executa(sql + QStringList{QStringLiteral("SET GENERATOR G_ID_ELEVI TO 17")});
        TListaElevi l;
        l.Reincarca();
        const QStringList creare = Randuri(l);
        // Before any header is clicked, rows stay in the order students were added.
        QCOMPARE(creare.mid(3), nume);   // added order until a column is chosen
        l.VT->header()->sectionClicked(TListaElevi::ColNume);
        // Each letter with a mark sorts after its plain letter (Avram before Ăvram, Sava before
        // Ștefan), and case is ignored (tudor before Ţepeş).
        const QStringList asteptat{"", "Avram Ion", "Ăvram Ana", "Ion Pop", "Ionescu ABC", "Îonescu Eva", "Pop Ion abc",
                                   "Sava Dan", "Ștefan Ion", "tudor Ana", "Ţepeş Vlad"};
        QCOMPARE(Randuri(l), asteptat);
        QVERIFY(l.VT->header()->isSortIndicatorShown());
        // A second click on the same header reverses the order exactly.
        l.VT->header()->sectionClicked(TListaElevi::ColNume);
        QStringList invers = asteptat;
        std::reverse(invers.begin(), invers.end());
        QCOMPARE(Randuri(l), invers);
        // A third click makes the order ascending again before the selection checks.
        l.VT->header()->sectionClicked(TListaElevi::ColNume);
        // Selected students and the sort survive a reload.
        l.VT->topLevelItem(2)->setSelected(true);
        // Selects "Ăvram Ana" (index 2) and "Ștefan Ion" (index 8).
        l.VT->topLevelItem(8)->setSelected(true);
        const QList<int> alesi = Selectati(l);
        // A student added straight to the database, id 20, to see where a reload puts a new row.
        m_b->Executa(Elev(20, QStringLiteral("Bălan Maria"), QString()));
        l.Reincarca();
        QStringList cuNou = asteptat;
        // "Bălan Maria" sorts after "Ăvram Ana" and before "Ion Pop", at index 3.
        cuNou.insert(3, QStringLiteral("Bălan Maria"));
        QCOMPARE(Randuri(l), cuNou);
        // The same ids are still selected after the reload, though their rows moved.
        QCOMPARE(Selectati(l), alesi);
        // By CNP, as text.
        l.VT->header()->sectionClicked(TListaElevi::ColCnp);
        QCOMPARE(l.VT->topLevelItem(0)->text(TListaElevi::ColCnp), QString());
        QCOMPARE(l.VT->topLevelItem(l.VT->topLevelItemCount() - 1)->text(TListaElevi::ColCnp),
                 QStringLiteral("2900101123459"));
    }

    // The search ignores case and the Romanian letters' marks, cedilla or comma below alike.
    void searchWithoutDiacritics_data()
    {
        QTest::addColumn<QString>("cautat");
        QTest::addColumn<QStringList>("gasiti");
        // Ş (cedilla) and Ș (comma below) find each other, and plain "stefan" finds both.
        QTest::newRow("cedilla typed") << QStringLiteral("Ştefan") << QStringList{"Ștefania Pop", "Ştefan Ion"};
        QTest::newRow("comma below typed") << QStringLiteral("Ștefan") << QStringList{"Ștefania Pop", "Ştefan Ion"};
        QTest::newRow("plain, small") << QStringLiteral("stefan") << QStringList{"Ștefania Pop", "Ştefan Ion"};
        QTest::newRow("t comma") << QStringLiteral("tarau") << QStringList{"Țărău Ana", "Ţarău Dan"};
        QTest::newRow("a breve typed") << QStringLiteral("Tărău") << QStringList{"Țărău Ana", "Ţarău Dan"};
        QTest::newRow("i circumflex") << QStringLiteral("campina") << QStringList{"Câmpina Îon"};
        // A plain "ion" also matches "Îon", along with the other names containing "Ion".
        QTest::newRow("i circumflex typed plain") << QStringLiteral("ion") << QStringList{"Pop Ion abc", "Ionescu ABC",
                                                                                            "Ştefan Ion", "Câmpina Îon"};
    }
    void searchWithoutDiacritics()
    {
        QFETCH(QString, cautat);
        QFETCH(QStringList, gasiti);
        // Adds students 4 to 8 with mixed cedilla and comma-below spellings and no CNPs.
        m_b->Executa(Elev(4, QStringLiteral("Ștefania Pop"), QString()) + Elev(5, QStringLiteral("Ştefan Ion"), QString())
                     + Elev(6, QStringLiteral("Țărău Ana"), QString()) + Elev(7, QStringLiteral("Ţarău Dan"), QString())
                     + Elev(8, QStringLiteral("Câmpina Îon"), QString()));
        TListaElevi l;
        l.Reincarca();
        // Letters beyond ASCII come as the keyboard layout sends them: a key event with the text.
        for (const QChar c : cautat)
            QTest::sendKeyEvent(QTest::Click, l.RzEdit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Confirms the search field holds exactly the characters sent.
        QCOMPARE(l.RzEdit1->text(), cautat);
        // Matches appear in the list's order, that is by id.
        QCOMPARE(Randuri(l), gasiti);
    }

    // "Netiparite": the students with a page of the chosen document not yet out of a printer;
    // PDFs and proofs do not count.
    void unprintedFilter()
    {
        // One fixed time for every row, so the expected cell text is known.
        const QString acum = QStringLiteral("'2025-06-20 10:00:00'");
        // One TIPARIRI row per printed page of a document, with the mode in which it was produced.
        const auto tiparit = [&](int elev, const QString &doc, int pagina, const QString &mod) {
            return QStringLiteral("insert into TIPARIRI (ID_TIPARIRE, ID_ELEVI, COD_FORMULAR, PAGINA, DATA_ORA, MOD_TIPARIRE) "
                                  "values (GEN_ID(G_ID_TIPARIRI, 1), %1, '%2', %3, %4, '%5')")
                .arg(elev).arg(doc).arg(pagina).arg(acum, mod);
        };
        // Student 1 has pages 0 and 1 of "calificare" on a printer. Student 2 has only page 0 of
        // it, plus "zez" as a PDF. Student 3 has "zez" on a printer.
        m_b->Executa({tiparit(1, QStringLiteral("calificare"), 0, QStringLiteral("imprimanta")),
                      tiparit(1, QStringLiteral("calificare"), 1, QStringLiteral("imprimanta")),
                      tiparit(2, QStringLiteral("calificare"), 0, QStringLiteral("imprimanta")),
                      tiparit(2, QStringLiteral("zez"), 0, QStringLiteral("PDF")),
                      tiparit(3, QStringLiteral("zez"), 0, QStringLiteral("imprimanta"))});
        // Two documents as the program registers them; their windows are never opened here.
        struct TDocumentFals : THandlerFormularDePrintat
        {
            using THandlerFormularDePrintat::THandlerFormularDePrintat;
            // The windows are never opened here, so no preview is built.
            QDialog *CreatePreview(QWidget *) override { return nullptr; }
            void FillPreview(QDialog *, int) override {}
        };
        TListaHandlerFormularDePrintat &documente = TListaHandlerFormularDePrintat::Instanta();
        documente.Goleste();
        // "calificare" is registered with 2 and "zez" with 1, in that order, which fixes their
        // column indexes.
        documente.RegisterHandler(std::make_unique<TDocumentFals>(QStringLiteral("Calificare"), QStringLiteral("calificare"), 2));
        documente.RegisterHandler(std::make_unique<TDocumentFals>(QStringLiteral("ZEZ"), QStringLiteral("zez"), 1));
        const auto goleste = qScopeGuard([&documente] { documente.Goleste(); });
        TListaElevi l;
        l.Reincarca();
        // Document columns start at PrimaColoanaDocument in registration order, with the header
        // "Tiparit: " followed by the caption.
        QCOMPARE(l.VT->headerItem()->text(TListaElevi::PrimaColoanaDocument + 1), QStringLiteral("Tiparit: ZEZ"));
        const int calificare = 0, zez = 1;
        // Student 1 printed every page, so the cell shows the time alone as dd/MM/yyyy HH:mm.
        QCOMPARE(l.VT->topLevelItem(0)->text(TListaElevi::PrimaColoanaDocument + calificare),
                 QStringLiteral("20/06/2025 10:00"));
        // Student 2 lacks page 1, so the time is followed by the missing page's name.
        QCOMPARE(l.VT->topLevelItem(1)->text(TListaElevi::PrimaColoanaDocument + calificare),
                 QStringLiteral("20/06/2025 10:00 (lipseste Verso)"));
        // A PDF does not count as printed, so student 2's "zez" cell is empty.
        QCOMPARE(l.VT->topLevelItem(1)->text(TListaElevi::PrimaColoanaDocument + zez), QString());
        l.ComboNetiparite->setCurrentIndex(calificare);
        QTest::mouseClick(l.CheckNetiparite, Qt::LeftButton);
        // With the box checked, DocumentNetiparite is the combo's index; unchecked it is -1.
        QCOMPARE(l.DocumentNetiparite(), calificare);
        // Unprinted "calificare": student 2, incomplete, and student 3, who never printed it.
        QCOMPARE(Randuri(l), (QStringList{"Ionescu ABC", ""}));
        l.ComboNetiparite->setCurrentIndex(zez);
        // Unprinted "zez": student 1, who never printed it, and student 2, who has only a PDF.
        QCOMPARE(Randuri(l), (QStringList{"Pop Ion abc", "Ionescu ABC"}));
        // With the search too.
        QTest::keyClicks(l.RzEdit1, QStringLiteral("pop"));
        // The search narrows the unprinted filter further, leaving student 1.
        QCOMPARE(Randuri(l), QStringList{"Pop Ion abc"});
        QTest::mouseClick(l.CheckNetiparite, Qt::LeftButton);
        QCOMPARE(l.DocumentNetiparite(), -1);
        QCOMPARE(Randuri(l), QStringList{"Pop Ion abc"});
        // Sorting by a document's column puts the never printed first.
        l.RzEdit1->clear();
        // With the search cleared, sorting by the "zez" column puts students 1 and 2 first and
        // student 3, the only one printed, last.
        l.VT->header()->sectionClicked(TListaElevi::PrimaColoanaDocument + zez);
        QCOMPARE(Randuri(l).last(), QStringLiteral(""));
        QCOMPARE(l.VT->topLevelItem(2)->data(0, Qt::UserRole).toInt(), 3);
    }

    // "Sterge" with several students selected asks once, naming how many and the first of them,
    // and deletes them all.
    void deleteSeveral_data()
    {
        QTest::addColumn<int>("alesi");
        QTest::addColumn<QString>("intrebare");
        // Two students: both are named in the question.
        QTest::newRow("two") << 2
                             << "Doriti sa stergeti cei 2 elevi selectati?\nPop Ion abc (1900101123457)\n"
                                "Ionescu ABC (2900101123459)";
        // Five students: the first three are named (student 3 as a student without name and CNP)
        // and the other two are counted.
        QTest::newRow("five") << 5
                              << "Doriti sa stergeti cei 5 elevi selectati?\nPop Ion abc (1900101123457)\n"
                                 "Ionescu ABC (2900101123459)\nun elev fara nume si CNP\n... si inca 2";
    }
    void deleteSeveral()
    {
        QFETCH(int, alesi);
        QFETCH(QString, intrebare);
        // Students 4 and 5 bring the list to five rows, in id order.
        m_b->Executa(Elev(4, QStringLiteral("Stan Ana"), QString()) + Elev(5, QStringLiteral("Vlad Dan"), QString()));
        TPrompterScriptat p;
        p.Raspunsuri << true;
        TListaElevi l;
        l.Reincarca();
        // Selecting the first rows selects ids 1 to alesi, since the list is unsorted.
        for (int i = 0; i < alesi; ++i)
            l.VT->topLevelItem(i)->setSelected(true);
        QTest::mouseClick(l.RzBitBtn3, Qt::LeftButton);
        // A single question, with "Nu" as its default answer, for the whole selection.
        QCOMPARE(p.IntrebariImplicitNu, QStringList{intrebare});
        QCOMPARE(Elevi(), 5 - alesi);
        // No DATE rows remain for any deleted id.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI <= %1").arg(alesi)).toInt(), 0);
        QCOMPARE(l.VT->topLevelItemCount(), 5 - alesi);
    }

    // A delete that fails for one student deletes none of them.
    void deleteFailureRemovesNone()
    {
        // A trigger raises an exception when student 2 is deleted, so the multiple delete fails
        // partway through.
        m_b->Executa({QStringLiteral("CREATE EXCEPTION E_PASTRAT 'Elevul 2 nu poate fi sters'"),
                      QStringLiteral("CREATE TRIGGER T_PASTRAT FOR ELEVI BEFORE DELETE AS BEGIN "
                                     "IF (OLD.ID_ELEVI = 2) THEN EXCEPTION E_PASTRAT; END")});
        TPrompterScriptat p;
        p.Raspunsuri << true;
        TListaElevi l;
        l.Reincarca();
        for (int i = 0; i < 3; ++i)
            l.VT->topLevelItem(i)->setSelected(true);
        // All three are selected and the confirmation is answered yes.
        QTest::mouseClick(l.RzBitBtn3, Qt::LeftButton);
        QCOMPARE(p.Erori.size(), 1);
        // The database's message reaches the user as one error.
        QVERIFY2(p.Erori.first().contains(QStringLiteral("Elevul 2 nu poate fi sters")), qPrintable(p.Erori.first()));
        QCOMPARE(Elevi(), 3);
        // Students 1 and 3 are kept too, with all four DATE rows, so the deletes happen all or
        // none.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\"")).toInt(), 4);
        QCOMPARE(l.VT->topLevelItemCount(), 3);
        // The failed delete leaves the whole selection intact.
        QCOMPARE(Selectati(l), (QList<int>{1, 2, 3}));
    }

    // A refused grade keeps the dialog open and writes nothing, not even the fields already typed.
    void refusedGradeWritesNothing()
    {
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        bool deschis = false;
        p.Dialoguri << [&deschis](QDialog *d) {
            auto *dlg = qobject_cast<TAdaugaElev *>(d);
            QTest::keyClicks(EditorPentru(dlg, QStringLiteral("C_NUME"))->findChild<QComboBox *>(QStringLiteral("RzComboBox1")),
                             QStringLiteral("Zamfir Ana"));
            QTest::keyClicks(EditorPentru(dlg, QStringLiteral("C_CNP"))->findChild<QLineEdit *>(QStringLiteral("RzEdit1")),
                             QStringLiteral("2950101123451"));
            TEditorGeneric *nota = nullptr;
            // Searches every descendant editor for the practical grade field; with no break, the
            // last match is kept.
            for (TEditorGeneric *e : dlg->findChildren<TEditorGeneric *>())
                if (e->CodCamp() == QLatin1String("C_NOTA_L1"))
                    nota = e;
            QWidget *edit = nota->findChild<QWidget *>(QStringLiteral("KelNumEdit1"));
            edit->setFocus();
            // "4,99" is below what this field accepts, so Ok is refused.
            QTest::keyClicks(edit, QStringLiteral("4,99"));
            QTest::mouseClick(dlg->RzBitBtn1, Qt::LeftButton);
            // A result of 0 after Ok means the dialog stayed open.
            deschis = dlg->result() == 0;
            return 2;
        };
        QTest::mouseClick(l.RzBitBtn1, Qt::LeftButton);
        QVERIFY(deschis);
        // The warning names the field by its label.
        QCOMPARE(p.Avertizari, QStringList{QStringLiteral("Nota este prea mica (campul \"Nota la proba practica\").")});
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 3);
        // Neither the student nor the name typed before the refused grade was written.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where VALOARE_TEXT = 'Zamfir Ana'")).toInt(), 0);
    }

    // "Modifica" loads the student's values and saves the change in place.
    void modifyStudent()
    {
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        // Row 1 is student 2, "Ionescu ABC".
        l.VT->setCurrentItem(l.VT->topLevelItem(1));
        QString incarcat;
        p.Dialoguri << [&incarcat](QDialog *d) {
            auto *dlg = qobject_cast<TAdaugaElev *>(d);
            // The name editor's combo box shows the loaded value and takes the new one.
            auto *c = EditorPentru(dlg, QStringLiteral("C_NUME"))->findChild<QComboBox *>(QStringLiteral("RzComboBox1"));
            incarcat = c->currentText();
            c->setCurrentText(QStringLiteral("Ionescu Maria"));
            QTest::mouseClick(dlg->RzBitBtn1, Qt::LeftButton);
            return dlg->result();
        };
        // "Modifica" opens the same dialog loaded with student 2's values.
        QTest::mouseClick(l.RzBitBtn2, Qt::LeftButton);
        // No question, since the loaded student has a CNP.
        QVERIFY(p.Intrebari.isEmpty());
        QCOMPARE(incarcat, QStringLiteral("Ionescu ABC"));
        // The change happens in place: still three students, and student 2's name row holds the
        // new text.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 3);
        QCOMPARE(m_b->Valoare(QStringLiteral("select VALOARE_TEXT from \"DATE\" where ID_ELEVI = 2 and COD_CAMP = 'C_NUME'"))
                     .toString(),
                 QStringLiteral("Ionescu Maria"));
    }
};

QTEST_MAIN(TstListaElevi)
#include "tst_listaelevi.moc"
