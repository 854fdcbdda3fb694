/*
 * Tests the concrete field editors against a test database. Each test seeds rows of the "DATE"
 * table for a student, loads an editor with IncarcaCamp, and drives it by keys, clipboard or
 * setters. It then asks PotSalva, saves through SalveazaCamp and reads VALOARE_TEXT back. One
 * TBazaTest serves every test, with the DATE table emptied before each, and a local
 * TPrompterScriptat supplies answers from its Raspunsuri queue and collects the Intrebari and
 * Avertizari the editor raises. The needed order is: seed with Valoare, then Incarca, then typing,
 * then PotSalva, and only then Salveaza.
 */
#include "UNota.h"
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "TTastatura.h"
#include "UEditorCampCF.h"
#include "UEditorCampCNP.h"
#include "UEditorCampCalificativ.h"
#include "UEditorCampNota.h"
#include "UEditorCampSirues.h"
#include "UEditorCampText.h"
#include "UEditorGenericNotaSauCalificativ.h"
#include "UKelNumEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QtTest>

namespace {
// A text editor between two other fields of a window.
struct TGazda
{
    // The window is the parent of the layout and of all three fields, so destroying TGazda frees
    // the editor and both line edits with it.
    QWidget w;
    // These are the focus targets that Tab and Shift+Tab must reach in TextCompletareDoarPropune
    // and TextFaraCompletare.
    QLineEdit *inainte, *dupa;
    TEditorCampText *e;
    TGazda()
    {
        auto *l = new QVBoxLayout(&w);
        // The widgets are created in this order so that Qt's default focus chain runs inainte,
        // editor, dupa; the Tab and Shift+Tab rows rely on it.
        inainte = new QLineEdit(&w);
        e = new TEditorCampText(&w);
        dupa = new QLineEdit(&w);
        l->addWidget(inainte);
        l->addWidget(e);
        l->addWidget(dupa);
        w.resize(400, 200);
    }
    // Shown and active, the editor focused.
    bool Arata()
    {
        w.show();
        w.activateWindow();
        // The tests type without naming a widget, so the window must really be active; a false
        // return lets the caller fail through QVERIFY instead of typing into nothing.
        if (!QTest::qWaitForWindowActive(&w))
            return false;
        e->RzComboBox1->setFocus();
        // Focus can arrive after setFocus returns, so this polls until the combo reports it.
        return QTest::qWaitFor([this] { return e->RzComboBox1->hasFocus(); });
    }
};
} // namespace

// The concrete field editors: suggestions, completion and the diacritics shorthand of the
// text editor, the CNP confirmation, the grade rules and the grade-or-qualifier question.
namespace {
// An editor of that field type and the control a person types into.
std::unique_ptr<TEditorGeneric> EditorDupaTip(const QString &editor, QWidget *&control)
{
    // Any name not matched below, "SIRUES" included, falls through to TEditorCampSirues. The
    // returned pointer owns the editor, which has no parent, and control points inside it, so
    // control is valid only while that pointer lives.
    if (editor == QLatin1String("NOTA")) {
        auto *n = new TEditorCampNota;
        control = n->KelNumEdit1;
        return std::unique_ptr<TEditorGeneric>(n);
    }
    if (editor == QLatin1String("TEXT")) {
        auto *t = new TEditorCampText;
        // Typing in a combo goes into its embedded QLineEdit, so that line edit, not the combo, is
        // the control to focus and paste into.
        control = t->RzComboBox1->lineEdit();
        return std::unique_ptr<TEditorGeneric>(t);
    }
    // The remaining kinds all derive from TEditorCampEdit and share the line edit RzEdit1 as their
    // typing control.
    TEditorCampEdit *l = nullptr;
    if (editor == QLatin1String("CALIFICATIV"))
        l = new TEditorCampCalificativ;
    else if (editor == QLatin1String("NOTA sau CALIFICATIV"))
        l = new TEditorGenericNotaSauCalificativ;
    else if (editor == QLatin1String("CNP"))
        l = new TEditorCampCNP;
    else if (editor == QLatin1String("CF"))
        l = new TEditorCampCF;
    else
        l = new TEditorCampSirues;
    control = l->RzEdit1;
    return std::unique_ptr<TEditorGeneric>(l);
}
} // namespace

// Qt Test runs each private slot as a test and calls init before every test and every data row.
// DATE therefore starts empty each time, while the ELEVI rows from initTestCase persist.
class TstEditoareCamp : public QObject
{
    Q_OBJECT
    TBazaTest *m_b = nullptr;

    // Uses the same form, page and field codes ("F", "P", "C") that Valoare writes, so seeded rows
    // are exactly what the editor loads. Student 7 is the one edited; other ids only supply
    // suggestions. The TCitire object lives only for this call.
    static void Incarca(TEditorGeneric &e, int idElev = 7, const QString &camp = QStringLiteral("C"))
    {
        TCitire c(DM->Tr);
        e.IncarcaCamp(QStringLiteral("F"), QStringLiteral("P"), camp, QStringLiteral("ELEVI"), idElev, -1);
    }
    static void Salveaza(TEditorGeneric &e, int idElev = 7)
    {
        // Commit runs after SalveazaCamp so that the row Stocat queries next reflects the save.
        TScriere s(DM->Tr);
        e.SalveazaCamp(idElev, -1, QStringLiteral("ELEVI"));
        s.Commit();
    }
    QVariant Stocat(int idElev = 7)
    {
        // Reads only field "C", so tests of other field codes never call it. A null QVariant
        // stands for both no row and a null value, and the tests map it to "-".
        return m_b->Valoare(QStringLiteral("select VALOARE_TEXT from \"DATE\" where COD_CAMP='C' and ID_ELEVI=%1").arg(idElev));
    }
    void Valoare(int idElev, const QString &text, const QString &camp = QStringLiteral("C"))
    {
        // A null QString writes SQL null, unlike an empty one, which stores ''.
        // TextFaraRandEsteGol and NotaIncarcata rely on the difference.
        m_b->Executa({QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT) "
                                     "values ('F', 'P', '%1', %2, %3)")
                          .arg(camp)
                          .arg(idElev)
                          .arg(text.isNull() ? QStringLiteral("null") : QLatin1Char('\'') + text + QLatin1Char('\''))});
    }

    // Types the text into a line-edit editor and asks it to validate, the confirmations answered in order.
    template <class TEditor>
    bool PotSalvaDupaTastare(TEditor &e, TPrompterScriptat &p, const QString &text, const QList<bool> &raspunsuri)
    {
        // Answers are queued before anything runs, so each confirmation PotSalva asks takes the
        // next one in order. Typing follows Incarca, and because init emptied DATE, the field
        // starts empty and holds only the typed text.
        for (bool r : raspunsuri)
            p.Raspunsuri.enqueue(r);
        Incarca(e);
        e.show();
        QTest::keyClicks(e.RzEdit1, text);
        return e.PotSalva();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_b = new TBazaTest;
        m_b->Porneste();
        QStringList sql;
        // Student 7 is the one every editor loads and saves; 1, 2 and 3 hold other students'
        // values that feed the suggestions.
        for (int id : {1, 2, 3, 7})
            sql << QStringLiteral("insert into ELEVI (ID_ELEVI) values (%1)").arg(id);
        m_b->Executa(sql);
    }
    void cleanupTestCase() { delete m_b; }
    // Runs before each data row too, so rows never see each other's DATE values.
    void init() { m_b->Executa({QStringLiteral("delete from \"DATE\"")}); }

    // ---- text

    void TextSugestiiDistincte()
    {
        Valoare(1, QStringLiteral("Brasov"));
        Valoare(2, QStringLiteral("Arad"));
        Valoare(3, QStringLiteral("Brasov"));
        Valoare(7, QStringLiteral("Cluj"));
        // Field "X" is another field, so "Alt camp" must not appear among the suggestions for "C".
        Valoare(1, QStringLiteral("Alt camp"), QStringLiteral("X"));
        TEditorCampText e;
        Incarca(e);
        QStringList items;
        for (int i = 0; i < e.RzComboBox1->count(); ++i)
            items << e.RzComboBox1->itemText(i);
        // The duplicated "Brasov" appears once, and the list comes out sorted whatever the
        // insertion order.
        QCOMPARE(items, (QStringList{QStringLiteral("Arad"), QStringLiteral("Brasov"), QStringLiteral("Cluj")}));
        QCOMPARE(e.RzComboBox1->currentText(), QStringLiteral("Cluj"));
        // After loading, the cursor sits at the end of student 7's value: 4 is the length of
        // "Cluj".
        QCOMPARE(e.RzComboBox1->lineEdit()->cursorPosition(), 4);
        QVERIFY(!e.RzComboBox1->lineEdit()->hasSelectedText());
        // DupaAfisare moves the cursor to the start without selecting, leaving the beginning of a
        // long value visible.
        e.DupaAfisare();
        QCOMPARE(e.RzComboBox1->lineEdit()->cursorPosition(), 0);
        QVERIFY(!e.RzComboBox1->lineEdit()->hasSelectedText());
        // Goleste clears the suggestion list as well as the text.
        e.Goleste();
        QCOMPARE(e.RzComboBox1->count(), 0);
        QVERIFY(e.RzComboBox1->currentText().isEmpty());
    }

    void TextFaraRandEsteGol()
    {
        Valoare(1, QStringLiteral("Brasov"));
        Valoare(2, QString());
        TEditorCampText e;
        Incarca(e);
        // Student 7 has no row, so the text is empty even though other students have values.
        QVERIFY(e.RzComboBox1->currentText().isEmpty());
        // The 2 items are "Brasov" and the empty entry coming from student 2's null.
        QCOMPARE(e.RzComboBox1->count(), 2);   // the null value is an empty item
    }

    void TextDiacritice_data()
    {
        QTest::addColumn<QString>("tastat");
        QTest::addColumn<QString>("stocat");
        // "@" followed by a, h, i, s or t, in either case, becomes the matching Romanian letter
        // with a diacritic; "@@" yields one "@", a final lone "@" is dropped, and an unknown
        // escape drops both characters.
        QTest::newRow("s") << "Bra@sov" << QStringLiteral("Bra\u015Fov");
        QTest::newRow("all letters") << "@a@h@i@s@t@A@H@I@S@T" << QStringLiteral("\u0103\u00E2\u00EE\u015F\u0163\u0102\u00C2\u00CE\u015E\u0162");
        QTest::newRow("doubled escape") << "a@@b" << "a@b";
        QTest::newRow("lone escape at the end") << "abc@" << "abc";
        QTest::newRow("unknown escape dropped") << "x@qy" << "xy";
        QTest::newRow("plain") << "Arad" << "Arad";
    }
    void TextDiacritice()
    {
        QFETCH(QString, tastat);
        QFETCH(QString, stocat);
        TEditorCampText e;
        Incarca(e);
        e.show();
        QTest::keyClicks(e.RzComboBox1->lineEdit(), tastat);
        // While typing, the shorthand stays as typed; the conversion happens only when PotSalva
        // runs.
        QCOMPARE(e.RzComboBox1->currentText(), tastat);
        QVERIFY(e.PotSalva());
        // PotSalva rewrites the combo's own text, so what is shown after validation is exactly
        // what gets saved.
        QCOMPARE(e.RzComboBox1->currentText(), stocat);
        Salveaza(e);
        QCOMPARE(Stocat().toString(), stocat);
    }

    void TextTaiat256()
    {
        TEditorCampText e;
        Incarca(e);
        // Worked example: two blanks plus 300 letters are trimmed to 300 letters, then cut to 256.
        // Cutting first would keep the blanks and leave only 254 letters after trimming, so
        // trimming must come first.
        e.RzComboBox1->setEditText(QStringLiteral("  ") + QString(300, QLatin1Char('a')));
        QVERIFY(e.PotSalva());
        Salveaza(e);
        QCOMPARE(Stocat().toString(), QString(256, QLatin1Char('a')));
    }

    // Completion only proposes: the matches are listed under the field and become the text
    // only when chosen; Tab, Shift+Tab, Escape and a click elsewhere keep what was typed.
    void TextCompletareDoarPropune_data()
    {
        QTest::addColumn<QString>("tastat");
        // "final" is a space-separated list of steps, run in order by the loop in the test body.
        QTest::addColumn<QString>("final");   // how the typing ends
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");   // "inainte", "campul", "dupa"
        QTest::newRow("Tab") << "Bu" << "tab" << "Bu" << "dupa";
        QTest::newRow("Shift+Tab") << "Bu" << "shift+tab" << "Bu" << "inainte";
        QTest::newRow("highlighted, then Tab") << "Bu" << "down tab" << "Bu" << "dupa";
        QTest::newRow("highlighted, then Escape") << "Bu" << "down escape" << "Bu" << "campul";
        QTest::newRow("highlighted, then a click elsewhere") << "Bu" << "down click" << "Bu" << "dupa";
        QTest::newRow("Enter with nothing chosen") << "Bu" << "enter" << "Bu" << "campul";
        QTest::newRow("chosen with the arrow and Enter") << "Bu" << "down enter" << "Bucuresti" << "campul";
        QTest::newRow("chosen with a click") << "Bu" << "pick" << "Bucuresti" << "campul";
        // "Popa Ana C" is seeded below so that the whole typed name still has a longer match and
        // the list opens, yet the text must not grow.
        QTest::newRow("a whole name is not lengthened") << "Popa Ana" << "tab" << "Popa Ana" << "dupa";
        // Seeded "Arad" still opens the list for "arad", so matching ignores case while the typed
        // case is kept.
        QTest::newRow("letter case kept") << "arad" << "tab" << "arad" << "dupa";
    }
    void TextCompletareDoarPropune()
    {
        QFETCH(QString, tastat);
        QFETCH(QString, final);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        Valoare(1, QStringLiteral("Bucuresti"));
        Valoare(2, QStringLiteral("Arad"));
        // The three seeded values give "Bu" a single match, which is why the first row of the list
        // is always "Bucuresti".
        Valoare(3, QStringLiteral("Popa Ana C"));
        TGazda g;
        Incarca(*g.e);
        QVERIFY(g.Arata());
        Tastatura::Scrie(tastat);
        QAbstractItemView *lista = g.e->RzComboBox1->completer()->popup();
        // Every row must open the list first; the steps then decide whether the proposal is taken.
        QTRY_VERIFY(lista->isVisible());   // proposed, under the field
        QCOMPARE(g.e->RzComboBox1->currentText(), tastat);
        for (const QString &pas : final.split(QLatin1Char(' '))) {
            if (pas == QLatin1String("tab"))
                Tastatura::Apasa(Qt::Key_Tab);
            else if (pas == QLatin1String("shift+tab"))
                Tastatura::Apasa(Qt::Key_Backtab, Qt::ShiftModifier);
            else if (pas == QLatin1String("down"))
                Tastatura::Apasa(Qt::Key_Down);
            else if (pas == QLatin1String("escape"))
                Tastatura::Apasa(Qt::Key_Escape);
            else if (pas == QLatin1String("enter"))
                Tastatura::Apasa(Qt::Key_Return);
            else if (pas == QLatin1String("click")) {
                // The platform gives the click to the open list, which closes; the next one lands.
                const QPoint unde = g.dupa->mapToGlobal(g.dupa->rect().center());
                // With no popup open, activePopupWidget returns null, and only the second click is
                // sent.
                if (QWidget *deschisa = QApplication::activePopupWidget())
                    QTest::mouseClick(deschisa, Qt::LeftButton, {}, deschisa->mapFromGlobal(unde));
                QTest::mouseClick(g.dupa, Qt::LeftButton);
            }
            else if (pas == QLatin1String("pick"))
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(0, 0)).center());
        }
        // Every ending, including taking a proposal, must close the list.
        QTRY_VERIFY(!lista->isVisible());
        QCOMPARE(g.e->RzComboBox1->currentText(), text);
        // "campul" maps to the combo itself, the editor's typing control.
        QWidget *asteptat = focus == QLatin1String("dupa") ? static_cast<QWidget *>(g.dupa)
                          : focus == QLatin1String("inainte") ? static_cast<QWidget *>(g.inainte)
                                                              : static_cast<QWidget *>(g.e->RzComboBox1);
        // The focus may rest on the combo's inner line edit, so a descendant of the expected
        // widget also counts. The message names where the focus actually went.
        QTRY_VERIFY2(asteptat == QApplication::focusWidget() || asteptat->isAncestorOf(QApplication::focusWidget()),
                     QApplication::focusWidget() == g.dupa ? "dupa" : "elsewhere");
        // Saving and reading back proves that only the final text, not a proposal, reaches the
        // database.
        QVERIFY(g.e->PotSalva());
        Salveaza(*g.e);
        QCOMPARE(Stocat().toString(), text);
    }

    // "Ghiceste" unticked: no list at all; the arrows open the drop-down instead of taking its next entry.
    void TextGhiceste()
    {
        Valoare(1, QStringLiteral("Bucuresti"));
        TGazda g;
        Incarca(*g.e);
        // A loaded text field for an ordinary code has a completer by default.
        QVERIFY(g.e->RzComboBox1->completer());   // on when created
        g.e->SetGhiceste(false);
        // Turning Ghiceste off removes the completer entirely rather than hiding its list, so no
        // popup can open.
        QVERIFY(!g.e->RzComboBox1->completer());
        QVERIFY(g.Arata());
        Tastatura::Scrie(QStringLiteral("Bu"));
        QVERIFY(!QApplication::activePopupWidget());
        // Without a completer, Down opens the combo's own drop-down and leaves the typed text
        // unchanged.
        Tastatura::Apasa(Qt::Key_Down);
        QCOMPARE(g.e->RzComboBox1->currentText(), QStringLiteral("Bu"));
        QTRY_VERIFY(g.e->RzComboBox1->view()->isVisible());
        Tastatura::Apasa(Qt::Key_Escape);
        QTRY_VERIFY(!g.e->RzComboBox1->view()->isVisible());
        Tastatura::Apasa(Qt::Key_Tab);
        QCOMPARE(g.e->RzComboBox1->currentText(), QStringLiteral("Bu"));
        // Turning it back on creates a completer again.
        g.e->SetGhiceste(true);
        QVERIFY(g.e->RzComboBox1->completer());
    }

    // Numbers, dates and codes are never completed from another student's values, "Ghiceste" or not.
    void TextFaraCompletare_data()
    {
        QTest::addColumn<QString>("camp");
        QTest::addColumn<bool>("fara");
        // C_ANALIZA must keep completion even though its first letters match the AN of
        // C_AN_SESIUNE, so only a separate word in the code excludes a field.
        QTest::newRow("register number") << "C_REG_NR" << true;
        QTest::newRow("year") << "A_REG_ANUL" << true;
        QTest::newRow("month") << "C_REG_LUNA" << true;
        QTest::newRow("day") << "C_REG_ZIUA" << true;
        QTest::newRow("session year") << "C_AN_SESIUNE" << true;
        QTest::newRow("SIRUES code") << "C_COD_SIRUES" << true;
        QTest::newRow("CNP") << "A_CNP" << true;
        QTest::newRow("name") << "C_NUME" << false;
        QTest::newRow("session") << "C_SESIUNEA" << false;
        QTest::newRow("qualification") << "C_CALIFICARE_L1" << false;
        QTest::newRow("county") << "C_JUDETUL" << false;
        QTest::newRow("word only inside another") << "C_ANALIZA" << false;
    }
    void TextFaraCompletare()
    {
        QFETCH(QString, camp);
        QFETCH(bool, fara);
        // The static rule is checked first; fields that keep completion need nothing more, since
        // the earlier tests cover their behaviour.
        QCOMPARE(TEditorCampText::CampFaraCompletare(camp), fara);
        if (!fara)
            return;
        // Both values start with "1", so a completer would have something to propose for the typed
        // "1".
        Valoare(1, QStringLiteral("125"), camp);
        Valoare(2, QStringLiteral("15"), camp);
        TGazda g;
        Incarca(*g.e, 7, camp);
        QVERIFY(!g.e->RzComboBox1->completer());
        g.e->SetGhiceste(true);
        // Even an explicit SetGhiceste(true) must not bring completion back for these fields.
        QVERIFY(!g.e->RzComboBox1->completer());
        QVERIFY(g.Arata());
        Tastatura::Scrie(QStringLiteral("1"));
        QVERIFY(!QApplication::activePopupWidget());
        Tastatura::Apasa(Qt::Key_Tab);
        QCOMPARE(g.e->RzComboBox1->currentText(), QStringLiteral("1"));
        // Tab moves focus on to the next field and keeps the typed "1".
        QVERIFY(g.dupa->hasFocus());
    }

    // ---- CNP, CF, SIRUES

    // The question names the part of the code that is wrong.
    void Cnp_data()
    {
        // raspunsuri answers the single confirmation, poate is the expected PotSalva result, and
        // motiv is the reason expected inside the question, empty when nothing should be asked.
        QTest::addColumn<QString>("cnp");
        QTest::addColumn<QList<bool>>("raspunsuri");
        QTest::addColumn<bool>("poate");
        QTest::addColumn<QString>("motiv");
        QTest::newRow("valid") << "1850101123451" << QList<bool>{} << true << QString();
        QTest::newRow("29 Feb 2000") << "5000229123453" << QList<bool>{} << true << QString();
        QTest::newRow("bad control digit, No") << "1850101123452" << QList<bool>{false} << false
                                               << "cifra de control ar trebui sa fie 1";
        QTest::newRow("bad control digit, Yes") << "1850101123452" << QList<bool>{true} << true
                                                << "cifra de control ar trebui sa fie 1";
        QTest::newRow("first digit 3") << "3850101123451" << QList<bool>{false} << false
                                       << "anul nasterii ar fi 1885 (prima cifra 3 inseamna anii 1800), ceea ce nu se "
                                          "potriveste unui elev";
        QTest::newRow("county 00") << "1850101003450" << QList<bool>{false} << false << "judetul 00 nu exista";
        QTest::newRow("diplomatic mission 80") << "1850101803459" << QList<bool>{} << true << QString();
        // An empty code asks too, with the reason "nu este completat".
        QTest::newRow("empty asks") << "" << QList<bool>{false} << false << "nu este completat";
        // Blanks typed or pasted around a code go: the code itself is checked.
        QTest::newRow("blank around") << " 1850101123451 " << QList<bool>{} << true << QString();
        // The code takes at most 13 characters: of the 14 typed digits the last is refused,
        // leaving the same 13 digits as the valid row, so nothing is asked.
        QTest::newRow("more than 13 digits: the rest refused") << "18501011234519" << QList<bool>{} << true << QString();
    }
    void Cnp()
    {
        QFETCH(QString, cnp);
        QFETCH(QList<bool>, raspunsuri);
        QFETCH(bool, poate);
        QFETCH(QString, motiv);
        TPrompterScriptat p;
        TEditorCampCNP e;
        QCOMPARE(PotSalvaDupaTastare(e, p, cnp, raspunsuri), poate);
        // A wrong code raises exactly one question, and a valid code raises none.
        QCOMPARE(p.Intrebari.size(), motiv.isEmpty() ? 0 : 1);
        if (!motiv.isEmpty())
            QCOMPARE(p.Intrebari[0], QStringLiteral("Codul numeric personal este eronat: %1. Sigur doriti sa continuati?")
                                         .arg(motiv));
    }

    void CfSiSiruesFaraVerificari_data()
    {
        // 0 selects the CF editor and 1 the SIRUES editor.
        QTest::addColumn<int>("tip");
        QTest::newRow("CF") << 0;
        QTest::newRow("SIRUES") << 1;
    }
    void CfSiSiruesFaraVerificari()
    {
        QFETCH(int, tip);
        TPrompterScriptat p;
        std::unique_ptr<TEditorCampEdit> e;
        if (tip == 0)
            e = std::make_unique<TEditorCampCF>();
        else
            e = std::make_unique<TEditorCampSirues>();
        Valoare(7, QStringLiteral("vechi"));
        Incarca(*e);
        QCOMPARE(e->RzEdit1->text(), QStringLiteral("vechi"));
        // The text has a leading blank, an inner blank, letters and a dash, and is 87 characters
        // long.
        e->RzEdit1->setText(QStringLiteral(" 12-ab ") + QString(80, QLatin1Char('9')));
        QVERIFY(e->PotSalva());
        Salveaza(*e);
        // Worked example: the leading blank goes, the inner blank after "ab" stays, and the result
        // is cut to 64 characters, that is "12-ab " followed by 58 nines.
        QCOMPARE(Stocat().toString(), (QStringLiteral("12-ab ") + QString(80, QLatin1Char('9'))).left(64));
        // These editors check nothing: any content passes with no question and no warning.
        QVERIFY(p.Intrebari.isEmpty() && p.Avertizari.isEmpty());
        e->Goleste();
        QVERIFY(e->RzEdit1->text().isEmpty());
    }

    // ---- grades

    // One reader: the number a text holds and whether it is a valid grade never disagree, and
    // no text overflows.
    void NotaCitita_data()
    {
        QTest::addColumn<QString>("text");
        // The number is the grade times 10000, so "9,5" reads as 95000, and every unreadable text
        // gives 0.
        QTest::addColumn<qint64>("nota");
        QTest::addColumn<bool>("valida");
        const auto rand = [](const char *nume, const QString &t, qint64 n, bool v) { QTest::newRow(nume) << t << n << v; };
        rand("9,5", "9,5", 95000, true);
        rand("9.5", "9.5", 95000, true);
        rand("9,50", "9,50", 95000, true);
        rand("9.50", "9.50", 95000, true);
        rand("5", "5", 50000, true);
        rand("10", "10", 100000, true);
        rand("5,00", "5,00", 50000, true);
        rand("10,00", "10,00", 100000, true);
        rand("07", "07", 70000, true);
        rand("9,", "9,", 90000, true);
        rand("blanks around", " 8 ", 80000, true);
        rand("leading blank", " 9,5", 95000, true);
        rand("blank before the comma", "9 ,5", 95000, true);
        rand("blank after the comma", "9, 50", 95000, true);
        rand("tab and no-break space", "\t9,5\u00A0", 95000, true);
        // Reading and validity are separate steps: "4,99" reads as 49900 yet is not a valid grade.
        rand("4,99", "4,99", 49900, false);
        rand("10,01", "10,01", 100100, false);
        rand("10,50", "10,50", 105000, false);
        // A plain "0" and an unreadable text both give 0; only validity tells a grade apart from
        // nothing.
        rand("0", "0", 0, false);
        rand("three decimals", "9,555", 0, false);
        rand("three digits", "100", 0, false);
        rand("overflow", "123456789012345678901234567890", 0, false);
        rand("overflow in decimals", "9,123456789012345678901234567890", 0, false);
        rand("two separators", "9,5,1", 0, false);
        rand("two separators, second digits", "8,1,9", 0, false);
        rand("only decimals", ",75", 0, false);
        rand("minus", "-7", 0, false);
        rand("plus", "+7", 0, false);
        rand("letter first", "a9", 0, false);
        rand("letter after", "9a", 0, false);
        rand("letter inside", "7,2x5", 0, false);
        rand("blank between digits", "1 0", 0, false);
        rand("word", "abc", 0, false);
        rand("qualifier", "Admis", 0, false);
        rand("sentence", "clasa a 9-a", 0, false);
        rand("empty", "", 0, false);
        rand("blanks", "   ", 0, false);
    }
    void NotaCitita()
    {
        QFETCH(QString, text);
        QFETCH(qint64, nota);
        QFETCH(bool, valida);
        QCOMPARE(TextInNota(text), nota);
        QCOMPARE(EsteNotaValida(text), valida);
        // Ties the two functions together: a text is valid exactly when its value lies between 5
        // and 10 inclusive.
        QCOMPARE(valida, nota >= 50000 && nota <= 100000);
    }

    void NotaTastata_data()
    {
        QTest::addColumn<QString>("tastat");
        // afisat is what the numeric edit shows while typing ("9.5" shows as "9,5"); reincarcat is
        // what a fresh load shows, always with two decimals.
        QTest::addColumn<QString>("afisat");
        QTest::addColumn<QString>("avertizare");
        QTest::addColumn<QString>("reincarcat");
        QTest::newRow("9.5") << "9.5" << "9,5" << "" << "9,50";
        QTest::newRow("5") << "5" << "5" << "" << "5,00";
        // An empty grade saves with no warning, and a fresh load shows it empty as well.
        QTest::newRow("10") << "10" << "10" << "" << "10,00";
        // The field is named (by its code: the fixture gives it no caption).
        QTest::newRow("4,99") << "4,99" << "4,99" << "Nota este prea mica (campul \"C\")." << "";
        QTest::newRow("10,01") << "10,01" << "10,01" << "Nota este prea mare (campul \"C\")." << "";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    void NotaTastata()
    {
        QFETCH(QString, tastat);
        QFETCH(QString, afisat);
        QFETCH(QString, avertizare);
        QFETCH(QString, reincarcat);
        TPrompterScriptat p;
        TEditorCampNota e;
        Incarca(e);
        e.show();
        // The click focuses the edit so that the typed keys reach it.
        QTest::mouseClick(e.KelNumEdit1, Qt::LeftButton);
        QTest::keyClicks(e.KelNumEdit1, tastat);
        QCOMPARE(e.KelNumEdit1->Text(), afisat);
        QCOMPARE(e.PotSalva(), avertizare.isEmpty());
        // A refused grade gives exactly one warning and an accepted one gives none.
        QCOMPARE(p.Avertizari, avertizare.isEmpty() ? QStringList() : QStringList{avertizare});
        if (!avertizare.isEmpty())
            return;   // refused: the host saves nothing
        Salveaza(e);
        // The stored text is the displayed one, so "9.5" is stored as "9,5", not reformatted to
        // "9,50".
        QCOMPARE(Stocat().toString(), afisat);
        // A second editor loads the same row to show the formatting applied on load.
        TEditorCampNota din;
        Incarca(din);
        QCOMPARE(din.KelNumEdit1->Text(), reincarcat);
    }

    void NotaIncarcata_data()
    {
        QTest::addColumn<QString>("stocat");
        QTest::addColumn<QString>("afisat");
        // "-" means no row is inserted at all.
        QTest::newRow("missing row") << "-" << "";
        QTest::newRow("null") << QString() << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no digits") << "absent" << "";
        // Anything that reads as 0, zero itself, a sign, a word or an overflow, is shown as an
        // empty field.
        QTest::newRow("zero") << "0" << "";
        QTest::newRow("9,5") << "9,5" << "9,50";
        QTest::newRow("8.25") << "8.25" << "8,25";
        // Loading formats any readable value with two decimals without checking the 5 to 10 range,
        // so "4" shows as "4,00".
        QTest::newRow("4") << "4" << "4,00";
        QTest::newRow("blank after the comma") << "9, 50" << "9,50";
        QTest::newRow("blanks around") << " 8 " << "8,00";
        QTest::newRow("minus") << "-7" << "";
        QTest::newRow("qualifier") << "Admis" << "";
        QTest::newRow("overflow") << "123456789012345678901" << "";
    }
    void NotaIncarcata()
    {
        QFETCH(QString, stocat);
        QFETCH(QString, afisat);
        if (stocat != QLatin1String("-"))
            Valoare(7, stocat);
        TEditorCampNota e;
        Incarca(e);
        QCOMPARE(e.KelNumEdit1->Text(), afisat);
        e.Goleste();
        QVERIFY(e.KelNumEdit1->Text().isEmpty());
    }

    void NotaSauCalificativ_data()
    {
        // raspunsuri answers the single question, poate is the expected PotSalva result, and
        // intrebari is how many questions are expected.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<bool>>("raspunsuri");
        QTest::addColumn<bool>("poate");
        QTest::addColumn<int>("intrebari");
        QTest::newRow("qualifier") << "Foarte bine" << QList<bool>{} << true << 0;
        // Qualifiers are recognised regardless of case and of a doubled inner blank.
        QTest::newRow("qualifier, other case") << "foarte  BINE" << QList<bool>{} << true << 0;
        QTest::newRow("grade") << "9,50" << QList<bool>{} << true << 0;
        QTest::newRow("digits, No") << "clasa a 9-a" << QList<bool>{false} << false << 1;
        QTest::newRow("digits, Yes") << "clasa a 9-a" << QList<bool>{true} << true << 1;
        QTest::newRow("letters around a grade ask") << "nota 9" << QList<bool>{false} << false << 1;
        // "10,5" reads as a number but lies above 10, so it falls among the texts that ask.
        QTest::newRow("grade too high asks") << "10,5" << QList<bool>{false} << false << 1;
        QTest::newRow("unknown word asks") << "dl" << QList<bool>{false} << false << 1;
        // An empty field passes with no question.
        QTest::newRow("empty") << "" << QList<bool>{} << true << 0;
    }
    void NotaSauCalificativ()
    {
        QFETCH(QString, text);
        QFETCH(QList<bool>, raspunsuri);
        QFETCH(bool, poate);
        QFETCH(int, intrebari);
        TPrompterScriptat p;
        TEditorGenericNotaSauCalificativ e;
        QCOMPARE(PotSalvaDupaTastare(e, p, text, raspunsuri), poate);
        QCOMPARE(p.Intrebari.size(), intrebari);
        if (intrebari)
            QCOMPARE(p.Intrebari[0],
                     QStringLiteral("Textul \"%1\" nu este nici o nota intre 5 si 10 (cu cel mult doua zecimale), nici un "
                                    "calificativ cunoscut (Foarte bine, Bine, Suficient, Insuficient, Admis, Respins, "
                                    "Promovat, Nepromovat). Certificatul nu se va putea tipari cu el.\r\nContinuati?")
                         .arg(text));
        // Whatever was accepted is stored exactly as typed, so "foarte  BINE" keeps its case and
        // its doubled blank.
        if (poate) {
            Salveaza(e);
            QCOMPARE(Stocat().toString(), text);
        }
    }

    void Calificativ_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("intreaba");
        QTest::newRow("known") << "Admis" << false;
        // Matching trims blanks and ignores case.
        QTest::newRow("known, blanks and case") << " promovat " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("unknown") << "Excelent" << true;
        // A grade is not a qualifier here, although the mixed editor accepts it.
        QTest::newRow("grade is no qualifier") << "9,50" << true;
    }
    void Calificativ()
    {
        QFETCH(QString, text);
        QFETCH(bool, intreaba);
        TPrompterScriptat p;
        TEditorCampCalificativ e;
        // A No is always queued, so a question always ends in refusal and no question means
        // acceptance.
        QCOMPARE(PotSalvaDupaTastare(e, p, text, {false}), !intreaba);
        QCOMPARE(p.Intrebari.size(), int(intreaba));
        if (intreaba)
            QVERIFY2(p.Intrebari[0].startsWith(QStringLiteral("Textul \"%1\" nu este un calificativ cunoscut (Foarte bine, ")
                                                   .arg(text.trimmed())),
                     qPrintable(p.Intrebari[0]));
    }

    // "Ok" on an editor nobody touched leaves the stored text as it is, byte for byte, however the
    // editor shows it; a value the user changes is written.
    void Neschimbat_data()
    {
        QTest::addColumn<QString>("editor");
        // A null tastat leaves the editor untouched, so values the editor would display
        // differently (" 8 " shows as "8,00", "Admis" as empty) must come back byte for byte.
        QTest::addColumn<QString>("stocat");      // "-": no row
        QTest::addColumn<QString>("tastat");      // typed over the whole value before "Ok"; none: untouched
        QTest::addColumn<QString>("salvat");      // "-": no row
        const auto rand = [](const QString &editor, const QString &stocat, const QString &tastat, const QString &salvat) {
            // The row name joins editor, stored and typed text, so every row name is distinct.
            QTest::newRow(qPrintable(editor + QLatin1Char(' ') + stocat + QLatin1Char('>') + tastat))
                << editor << stocat << tastat << salvat;
        };
        for (const char *t : {"9, 50", "Admis", " 8 ", "-7", "abc", "9,5", "123456789012345678901"})
            rand(QStringLiteral("NOTA"), QString::fromLatin1(t), QString(), QString::fromLatin1(t));
        rand(QStringLiteral("NOTA"), QStringLiteral("-"), QString(), QStringLiteral("-"));
        // Typing over the value does write it: "Admis" replaced by "9.5" is stored as "9,5".
        rand(QStringLiteral("NOTA"), QStringLiteral("Admis"), QStringLiteral("9.5"), QStringLiteral("9,5"));
        rand(QStringLiteral("NOTA"), QStringLiteral("9, 50"), QStringLiteral("8"), QStringLiteral("8"));
        for (const char *t : {" admis ", "dl"})
            rand(QStringLiteral("CALIFICATIV"), QString::fromLatin1(t), QString(), QString::fromLatin1(t));
        for (const char *t : {"9, 50", "clasa a 9-a", " Bine "})
            rand(QStringLiteral("NOTA sau CALIFICATIV"), QString::fromLatin1(t), QString(), QString::fromLatin1(t));
        rand(QStringLiteral("CNP"), QStringLiteral(" 1850101123451"), QString(), QStringLiteral(" 1850101123451"));
        // A typed CNP is stored trimmed, while the untouched one above keeps its leading blank.
        rand(QStringLiteral("CNP"), QStringLiteral(" 1850101123451"), QStringLiteral("1850101123451 "),
             QStringLiteral("1850101123451"));
        for (const char *t : {"Bra@sov", "  doi  blancuri ", "-"})
            rand(QStringLiteral("TEXT"), QString::fromLatin1(t), QString(), QString::fromLatin1(t));
        // Retyped text goes through the diacritic conversion and trimming, so "Bra@sov " is stored
        // as "Brasov" with a diacritic s.
        rand(QStringLiteral("TEXT"), QStringLiteral("Bra@sov"), QStringLiteral("Bra@sov "), QStringLiteral("Bra\u015Fov"));
        rand(QStringLiteral("CF"), QStringLiteral(" 12 "), QString(), QStringLiteral(" 12 "));
        rand(QStringLiteral("SIRUES"), QStringLiteral(" 1234567890 "), QString(), QStringLiteral(" 1234567890 "));
    }
    void Neschimbat()
    {
        QFETCH(QString, editor);
        QFETCH(QString, stocat);
        QFETCH(QString, tastat);
        QFETCH(QString, salvat);
        const QString lipsa = QStringLiteral("-");
        if (stocat != lipsa)
            Valoare(7, stocat);
        QWidget *control = nullptr;
        std::unique_ptr<TEditorGeneric> e = EditorDupaTip(editor, control);
        TPrompterScriptat p;
        // Yes is queued for up to two questions, so unusual stored values never make PotSalva
        // refuse.
        p.Raspunsuri << true << true;
        Incarca(*e);
        if (!tastat.isEmpty()) {
            e->show();
            // Focus and keys need the editor on screen and its window active.
            QVERIFY(QTest::qWaitForWindowExposed(e.get()));
            e->activateWindow();
            control->setFocus();
            QTRY_VERIFY(control->hasFocus());
            // End, then Shift+Home, selects the whole value, and Delete clears it before the new
            // text is typed. The keys go to whatever widget holds focus, which need not be control
            // itself.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            QTest::keyClicks(QApplication::focusWidget(), tastat);
        }
        // Modificat is true only when keys changed the value.
        QCOMPARE(e->Modificat(), !tastat.isEmpty());
        QVERIFY(e->PotSalva());
        Salveaza(*e);
        const QVariant v = Stocat();
        QCOMPARE(v.isNull() ? lipsa : v.toString(), salvat);
        // No row of this test may raise a warning.
        QVERIFY(p.Avertizari.isEmpty());
    }

    // What a paste leaves in every kind of editor, by the keys or by the context menu's paste:
    // a field holds one line, so tabs and line breaks never reach the database.
    void LipireCurata_data()
    {
        QTest::addColumn<QString>("editor");
        // lipit is the clipboard text; the editor column carries a "/taste" or "/meniu" suffix
        // that selects the paste path.
        QTest::addColumn<QString>("lipit");
        QTest::addColumn<QString>("salvat");   // "-": nothing stored
        const QList<std::pair<const char *, const char *>> texte{
            {"Popa\tMaria", "Popa Maria"}, {"Popa\r\nMaria\r\n", "Popa Maria"}, {"Popa \n\t Maria", "Popa Maria"}};
        // Five editors, three texts and two paths give 30 rows, and the CNP and NOTA loop adds 10
        // more.
        for (const char *editor : {"TEXT", "CF", "SIRUES", "CALIFICATIV", "NOTA sau CALIFICATIV"})
            for (qsizetype i = 0; i < texte.size(); ++i)
                for (const char *cum : {"taste", "meniu"})
                    QTest::newRow(qPrintable(QStringLiteral("%1 text %2 %3").arg(QLatin1String(editor)).arg(i + 1).arg(QLatin1String(cum))))
                        << QString::fromLatin1(editor) + QLatin1Char('/') + QLatin1String(cum)
                        << QString::fromLatin1(texte[i].first) << QString::fromLatin1(texte[i].second);
        for (const char *cum : {"taste", "meniu"}) {
            const QString c = QLatin1Char('/') + QLatin1String(cum);
            QTest::newRow(qPrintable(QStringLiteral("CNP from a cell %1").arg(cum)))
                << QStringLiteral("CNP") + c << QStringLiteral(" 1850101123451\r\n") << QStringLiteral("1850101123451");
            QTest::newRow(qPrintable(QStringLiteral("CNP split by a tab %1").arg(cum)))
                << QStringLiteral("CNP") + c << QStringLiteral("1850101\t123451") << QStringLiteral("1850101123451");
            // A paste longer than 13 digits is refused as a whole and nothing is stored, whereas
            // typing keeps the first 13 digits.
            QTest::newRow(qPrintable(QStringLiteral("CNP too long refused %1").arg(cum)))
                << QStringLiteral("CNP") + c << QStringLiteral("18501011234512") << QStringLiteral("-");
            QTest::newRow(qPrintable(QStringLiteral("NOTA from a cell %1").arg(cum)))
                << QStringLiteral("NOTA") + c << QStringLiteral("9.5\r\n") << QStringLiteral("9,5");
            // Two tab-separated cells refuse the paste, while a single cell ending in a line break
            // is read as a grade.
            QTest::newRow(qPrintable(QStringLiteral("NOTA two cells refused %1").arg(cum)))
                << QStringLiteral("NOTA") + c << QStringLiteral("9\t8") << QStringLiteral("-");
        }
    }
    void LipireCurata()
    {
        QFETCH(QString, editor);
        QFETCH(QString, lipit);
        QFETCH(QString, salvat);
        // Splits the suffix into the paste path and the editor name that EditorDupaTip expects.
        const bool prinMeniu = editor.endsWith(QLatin1String("/meniu"));
        editor = editor.section(QLatin1Char('/'), 0, 0);
        QWidget *control = nullptr;
        std::unique_ptr<TEditorGeneric> e = EditorDupaTip(editor, control);
        TPrompterScriptat p;
        p.Raspunsuri << true << true;   // a word grade no certificate knows, kept
        Incarca(*e);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.get()));
        e->activateWindow();
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        // The clipboard is set just before the paste, so each row pastes only its own text.
        QGuiApplication::clipboard()->setText(lipit);
        if (!prinMeniu)
            QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        else if (auto *n = qobject_cast<TKelNumEdit *>(control))
            n->MeniuContextual()->findChild<QAction *>(QStringLiteral("Lipeste"))->trigger();
        else
            QVERIFY(QMetaObject::invokeMethod(control, "paste"));   // what the line's menu calls
        // A refused paste leaves the field empty; the queued answers let any question about it
        // through, and an empty field reads back as "-".
        QVERIFY(e->PotSalva());
        Salveaza(*e);
        const QVariant v = Stocat();
        QCOMPARE(v.isNull() ? QStringLiteral("-") : v.toString(), salvat);
    }
};

// QTEST_MAIN creates the QApplication that the widgets and the clipboard need, then runs the
// slots; the moc include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstEditoareCamp)
#include "tst_editoarecamp.moc"
