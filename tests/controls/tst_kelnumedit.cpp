/*
 * Tests a numeric edit control by driving it through simulated keys, clipboard pastes,
 * input-method events and direct setter and getter calls, then checking its text, signals,
 * exceptions and painted pixels. Before every test, init() builds a fresh host window holding the
 * control and a small focus sink. The sink takes focus first, so each test starts with an
 * unfocused control and a click is what focuses it. cleanup() destroys the host, and with it both
 * children. Painting checks grab the control as an image and count runs of strongly red or blue
 * columns, which makes the thousands marks, the comma mark and red negatives countable.
 */
#include "UEroare.h"
#include "UKelNumEdit.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The two colours the pixel checks look for: red for negatives and the comma mark, blue for
// thousands marks.
enum class TCuloare { Rosu, Albastru };
bool Are(const QColor &c, TCuloare culoare)
{
    // A colour counts only when strongly saturated, so anti-aliased edges and grey text do not.
    // For example (200, 50, 50) is red, while (200, 100, 50) is neither colour.
    return culoare == TCuloare::Rosu ? c.red() > 180 && c.green() < 90 && c.blue() < 90
                                     : c.blue() > 180 && c.red() < 90 && c.green() < 90;
}
// The runs of neighbouring columns that hold a pixel of the colour.
QList<std::pair<int, int>> Coloane(QWidget *w, TCuloare culoare)
{
    // Renders the widget in its current state, including focus, selection and hover styling.
    const QImage img = w->grab().toImage();
    QList<std::pair<int, int>> rulari;
    for (int x = 0; x < img.width(); ++x) {
        bool are = false;
        // Stops at the first matching pixel, so a column counts once however many of its pixels
        // match.
        for (int y = 0; y < img.height() && !are; ++y)
            are = Are(img.pixelColor(x, y), culoare);
        if (!are)
            continue;
        // Extends the last run when this column touches it. For example, matching columns 5, 6, 7
        // and 10 give runs (5,7) and (10,10), so the run count equals the number of separate
        // marks.
        if (!rulari.isEmpty() && rulari.last().second == x - 1)
            rulari.last().second = x;
        else
            rulari << std::pair{x, x};
    }
    return rulari;
}
} // namespace

// QtTest runs the private slots in declared order and wraps each in init() and cleanup(). Each
// name_data slot supplies the rows for the slot of the same name.
class TTestKelNumEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void createdRightAligned();
    void typing_data();
    void typing();
    void pasteFilter_data();
    void pasteFilter();
    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void currencyRoundTrip();
    void overflowRaisesError_data();
    void overflowRaisesError();
    void negativeIsRed();
    void thousandsTicks_data();
    void thousandsTicks();
    void hoverUntilCursorLeaves();
    void screenshot();
    void selectAllUndoRedo();
    void contextMenu();
    void refusalIsSignalled_data();
    void refusalIsSignalled();
    void inputMethodCommits();

private:
    // Owns the top-level host, and through Qt parenting its two children too, so resetting it
    // frees everything a test created on it.
    std::unique_ptr<QWidget> m_gazda;
    // Small widget that holds focus between tests, so the control is unfocused when a test begins.
    QWidget *m_chiuveta = nullptr;
    // Control under test, a child of the host, so it is never deleted directly.
    TKelNumEdit *m_n = nullptr;
};

void TTestKelNumEdit::init()
{
    m_gazda = std::make_unique<QWidget>();
    // The control spans x 10 to 310; the sink sits at x 330, y 50, clear of the control, so clicks
    // aimed at the control never reach it.
    m_gazda->setGeometry(100, 100, 340, 60);
    m_chiuveta = new QWidget(m_gazda.get());
    m_chiuveta->setFocusPolicy(Qt::StrongFocus);
    m_chiuveta->setGeometry(330, 50, 5, 5);
    m_n = new TKelNumEdit(m_gazda.get());
    m_n->setObjectName("KelNumEdit1");
    m_n->setGeometry(10, 10, 300, 24);
    // Parks the pointer well outside the host, so the control does not start in the hover state.
    QCursor::setPos(900, 900);
    m_gazda->show();
    // Key and focus events only reach the widgets once the window is exposed and active, so both
    // waits must finish before focus is set.
    QVERIFY(QTest::qWaitForWindowExposed(m_gazda.get()));
    m_gazda->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_gazda.get()));
    m_chiuveta->setFocus();
    // Focus arrives through the event loop, so the check is retried until it holds.
    QTRY_VERIFY(m_chiuveta->hasFocus());
}

void TTestKelNumEdit::cleanup() { m_gazda.reset(); }

void TTestKelNumEdit::createdRightAligned()
{
    // A standalone, default-constructed control, so the defaults are read before any fixture
    // setup.
    const TKelNumEdit n;
    QVERIFY(n.RightAlignNonEdit());
    QVERIFY(!n.NoDots());
    QCOMPARE(n.NrCifreDupaVirgula(), 2);
    QVERIFY(n.AutoSelectOnEnter());
}

void TTestKelNumEdit::typing_data()
{
    QTest::addColumn<int>("zecimale");
    QTest::addColumn<QString>("tastat");
    QTest::addColumn<QString>("text");
    // A typed point becomes a comma. A minus is kept only at the start and only once. One
    // separator and at most NrCifreDupaVirgula decimals are allowed. The text is capped at 17
    // characters: in the last row the minus plus 16 digits fill the limit, so the comma is still
    // accepted but the digits after it are not.
    QTest::newRow("point becomes comma") << 2 << "9.5" << "9,5";
    QTest::newRow("third decimal refused") << 2 << "9,555" << "9,55";
    QTest::newRow("negative") << 2 << "-12.5" << "-12,5";
    QTest::newRow("second minus refused") << 2 << "--1" << "-1";
    QTest::newRow("minus inside refused") << 2 << "1-2" << "12";
    QTest::newRow("second separator refused") << 2 << "1,2.3" << "1,23";
    QTest::newRow("letters refused") << 2 << "a1b2 " << "12";
    QTest::newRow("four decimals") << 4 << "1.23456" << "1,2345";
    QTest::newRow("no decimals: the separator only") << 0 << "7.5" << "7,";
    QTest::newRow("at most 17 digits") << 2 << "12345678901234567890" << "12345678901234567";
    QTest::newRow("the minus counts in the 17") << 2 << "-1234567890123456,78" << "-1234567890123456,";
}

void TTestKelNumEdit::typing()
{
    QFETCH(int, zecimale);
    QFETCH(QString, tastat);
    QFETCH(QString, text);
    m_n->SetNrCifreDupaVirgula(zecimale);
    QTest::mouseClick(m_n, Qt::LeftButton);
    QTRY_VERIFY(m_n->hasFocus());
    QSignalSpy schimbari(m_n, &TKelCustomTextEdit::OnChange);
    QTest::keyClicks(m_n, tastat);
    QCOMPARE(m_n->Text(), text);
    // Each accepted keystroke adds one character and emits OnChange once, and refused keys emit
    // nothing. For example, "a1b2 " leaves "12" and two signals.
    QCOMPARE(schimbari.count(), text.size());
}

void TTestKelNumEdit::pasteFilter_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    // A paste is taken whole or refused whole. Surrounding blanks, including a no-break space, and
    // a single trailing line break are trimmed. An inner line break, tab, blank or letter refuses
    // it, as do more decimals than the default two.
    QTest::newRow("number with point") << "7.25" << "7,25";
    QTest::newRow("letter") << "12a" << "";
    QTest::newRow("line break") << "1\n2" << "";
    QTest::newRow("tab: several cells") << "\t5" << "";
    QTest::newRow("spreadsheet cell, Windows") << "9.50\r\n" << "9,50";
    QTest::newRow("spreadsheet cell") << "8.25\n" << "8,25";
    QTest::newRow("blanks around") << " \u00a09,5 \n" << "9,5";
    QTest::newRow("cell of two lines") << "9.5\n8" << "";
    QTest::newRow("blank") << "1 000" << "";
    QTest::newRow("too many decimals") << "1,234" << "";
}

void TTestKelNumEdit::pasteFilter()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::mouseClick(m_n, Qt::LeftButton);
    QTRY_VERIFY(m_n->hasFocus());
    QSignalSpy schimbari(m_n, &TKelCustomTextEdit::OnChange);
    QTest::keyClick(m_n, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_n->Text(), text);
    // An accepted paste emits OnChange once, not once per character.
    QCOMPARE(schimbari.count(), text.isEmpty() ? 0 : 1);
}

void TTestKelNumEdit::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("currency");
    QTest::addColumn<qint64>("doua");
    QTest::addColumn<qint64>("patru");
    QTest::addColumn<qint64>("doiPatru");
    QTest::addColumn<qint64>("fara");
    // AsCurrency and CuPatruZecimale scale by 10000, and CuDouaZecimale by 100, cutting extra
    // digits (1,2345 gives 123). CuDoiPatruZecimale keeps two decimals at the 10000 scale (1,2345
    // gives 12300). FaraZecimale truncates toward zero (-9,5 gives -9, -0,05 gives 0). Empty text
    // or a lone minus reads as zero.
    QTest::newRow("9,5") << "9,5" << qint64(95000) << qint64(950) << qint64(95000) << qint64(95000) << qint64(9);
    QTest::newRow("-0,05") << "-0,05" << qint64(-500) << qint64(-5) << qint64(-500) << qint64(-500) << qint64(0);
    QTest::newRow("-9,5") << "-9,5" << qint64(-95000) << qint64(-950) << qint64(-95000) << qint64(-95000)
                          << qint64(-9);
    QTest::newRow("12") << "12" << qint64(120000) << qint64(1200) << qint64(120000) << qint64(120000) << qint64(12);
    QTest::newRow("empty") << "" << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("minus only") << "-" << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("no integer part") << ",5" << qint64(5000) << qint64(50) << qint64(5000) << qint64(5000)
                                     << qint64(0);
    QTest::newRow("four decimals") << "1,2345" << qint64(12345) << qint64(123) << qint64(12345) << qint64(12300)
                                   << qint64(1);
    QTest::newRow("comma at end") << "3," << qint64(30000) << qint64(300) << qint64(30000) << qint64(30000)
                                  << qint64(3);
}

void TTestKelNumEdit::reading()
{
    QFETCH(QString, text);
    // Four decimals, so that "1,2345" is accepted as set.
    m_n->SetNrCifreDupaVirgula(4);
    m_n->SetText(text);
    QCOMPARE(m_n->Text(), text);
    // QTEST compares against the column of that name in the current row.
    QTEST(m_n->AsCurrency(), "currency");
    QTEST(m_n->CuDouaZecimale(), "doua");
    QTEST(m_n->CuPatruZecimale(), "patru");
    QTEST(m_n->CuDoiPatruZecimale(), "doiPatru");
    QTEST(m_n->FaraZecimale(), "fara");
}

void TTestKelNumEdit::writing_data()
{
    QTest::addColumn<QString>("accesor");
    QTest::addColumn<qint64>("valoare");
    QTest::addColumn<int>("zecimale");
    QTest::addColumn<QString>("text");
    // AsCurrency writes the value over 10000 with exactly the set number of decimals, cutting the
    // rest: 123456 gives 12,3456, shown as "12,34". CuDouaZecimale drops a zero fraction (900
    // gives "9"). A value that cannot be shown, such as 9,5000 with two decimals or 16 digits in a
    // narrow control, leaves the text unchanged.
    QTest::newRow("AsCurrency 9.5") << "AsCurrency" << qint64(95000) << 2 << "9,50";
    QTest::newRow("AsCurrency cut") << "AsCurrency" << qint64(123456) << 2 << "12,34";
    QTest::newRow("AsCurrency 0.05") << "AsCurrency" << qint64(500) << 2 << "0,05";
    QTest::newRow("AsCurrency -3.1") << "AsCurrency" << qint64(-31000) << 2 << "-3,10";
    QTest::newRow("AsCurrency 7") << "AsCurrency" << qint64(70000) << 2 << "7,00";
    QTest::newRow("CuDouaZecimale 950") << "CuDouaZecimale" << qint64(950) << 2 << "9,50";
    QTest::newRow("CuDouaZecimale 905") << "CuDouaZecimale" << qint64(905) << 2 << "9,05";
    QTest::newRow("CuDouaZecimale 900") << "CuDouaZecimale" << qint64(900) << 2 << "9";
    QTest::newRow("CuDouaZecimale -950") << "CuDouaZecimale" << qint64(-950) << 2 << "-9,50";
    QTest::newRow("CuDouaZecimale -5") << "CuDouaZecimale" << qint64(-5) << 2 << "-0,05";
    QTest::newRow("CuPatruZecimale refused") << "CuPatruZecimale" << qint64(95000) << 2 << "1";
    QTest::newRow("CuPatruZecimale 4 decimals") << "CuPatruZecimale" << qint64(95000) << 4 << "9,5000";
    QTest::newRow("CuPatruZecimale 90000") << "CuPatruZecimale" << qint64(90000) << 2 << "9";
    QTest::newRow("CuDoiPatruZecimale") << "CuDoiPatruZecimale" << qint64(95099) << 2 << "9,50";
    QTest::newRow("CuDoiPatruZecimale negative") << "CuDoiPatruZecimale" << qint64(-95099) << 2 << "-9,50";
    QTest::newRow("FaraZecimale") << "FaraZecimale" << qint64(-42) << 2 << "-42";
    QTest::newRow("too wide is refused") << "FaraZecimale" << qint64(9999999999999999) << 2 << "1";
}

void TTestKelNumEdit::writing()
{
    QFETCH(QString, accesor);
    QFETCH(qint64, valoare);
    QFETCH(int, zecimale);
    QFETCH(QString, text);
    // Narrows the control only for the row whose 16-digit value must not fit; every other row
    // keeps the full width.
    m_n->resize(accesor == "FaraZecimale" && text == "1" ? 60 : 300, 24);
    // Starts from "1", so a refused write shows up as that text left in place.
    m_n->SetText("1");
    m_n->SetNrCifreDupaVirgula(zecimale);
    // Maps a data-column name to a setter pointer, so one body covers every setter. The contains
    // check catches a misspelled name in the data.
    const QHash<QString, void (TKelNumEdit::*)(qint64)> setari{
        {"AsCurrency", &TKelNumEdit::SetAsCurrency},
        {"CuDouaZecimale", &TKelNumEdit::SetCuDouaZecimale},
        {"CuPatruZecimale", &TKelNumEdit::SetCuPatruZecimale},
        {"CuDoiPatruZecimale", &TKelNumEdit::SetCuDoiPatruZecimale},
        {"FaraZecimale", &TKelNumEdit::SetFaraZecimale}};
    QVERIFY(setari.contains(accesor));
    (m_n->*setari.value(accesor))(valoare);
    QCOMPARE(m_n->Text(), text);
}

void TTestKelNumEdit::currencyRoundTrip()
{
    m_n->SetAsCurrency(70000);
    QCOMPARE(m_n->Text(), QString("7,00"));
    QCOMPARE(m_n->CuDouaZecimale(), qint64(700));
    QCOMPARE(m_n->FaraZecimale(), qint64(7));
    QCOMPARE(m_n->AsCurrency(), qint64(70000));
}

// The scaled values exceed the qint64 maximum, about 9.22e18. Seventeen nines times 10000 is about
// 1e21, and times 100 about 1e19. Sixteen nines times 10000 is about 1e20, and fifteen nines times
// 10000 about 1e19.
void TTestKelNumEdit::overflowRaisesError_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accesor");
    const QString cifre17 = "99999999999999999";
    QTest::newRow("AsCurrency") << cifre17 << "AsCurrency";
    QTest::newRow("AsCurrency negative") << "-" + cifre17.left(16) << "AsCurrency";
    QTest::newRow("CuPatruZecimale") << cifre17 << "CuPatruZecimale";
    QTest::newRow("CuDouaZecimale") << cifre17 << "CuDouaZecimale";
    QTest::newRow("CuDoiPatruZecimale") << "999999999999999" << "CuDoiPatruZecimale";
}

void TTestKelNumEdit::overflowRaisesError()
{
    QFETCH(QString, text);
    QFETCH(QString, accesor);
    m_n->SetText(text);
    // SetText accepts these texts; only the scaled reads fail.
    QCOMPARE(m_n->Text(), text);
    const QHash<QString, qint64 (TKelNumEdit::*)() const> citiri{
        {"AsCurrency", &TKelNumEdit::AsCurrency},
        {"CuDouaZecimale", &TKelNumEdit::CuDouaZecimale},
        {"CuPatruZecimale", &TKelNumEdit::CuPatruZecimale},
        {"CuDoiPatruZecimale", &TKelNumEdit::CuDoiPatruZecimale}};
    QVERIFY(citiri.contains(accesor));
    // The read must throw EEroare with a message naming the text and containing "prea mare". If
    // nothing is thrown, QFAIL fails the row.
    try {
        (m_n->*citiri.value(accesor))();
        QFAIL("no error for a number beyond 64 bits");
    } catch (const EEroare &e) {
        QVERIFY2(e.Mesaj().contains("prea mare") && e.Mesaj().contains(text), qPrintable(e.Mesaj()));
    }
    // The integer part alone always fits.
    QCOMPARE(m_n->FaraZecimale(), text.section(',', 0, 0).toLongLong());
}

void TTestKelNumEdit::negativeIsRed()
{
    // With NoDots neither thousands marks nor the comma mark are drawn, so any red must come from
    // the negative sign.
    m_n->SetNoDots(true);
    m_n->SetText("12,5");
    QVERIFY(Coloane(m_n, TCuloare::Rosu).isEmpty());
    QTest::mouseClick(m_n, Qt::LeftButton);
    QTRY_VERIFY(m_n->hasFocus());
    // The minus is accepted only at the start, so the cursor goes Home first.
    QTest::keyClick(m_n, Qt::Key_Home);
    QTest::keyClick(m_n, '-');
    QCOMPARE(m_n->Text(), QString("-12,5"));
    QVERIFY(!Coloane(m_n, TCuloare::Rosu).isEmpty());
    // The selected part keeps the highlight colour: all selected, nothing red.
    QTest::keyClick(m_n, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(m_n, Qt::Key_Home);
    QTest::keyClick(m_n, Qt::Key_End, Qt::ShiftModifier);
    QVERIFY(Coloane(m_n, TCuloare::Rosu).isEmpty());
}

void TTestKelNumEdit::thousandsTicks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("noDots");
    QTest::addColumn<int>("bife");
    QTest::addColumn<bool>("virgula");
    QTest::newRow("1000") << "1000" << false << 1 << false;
    QTest::newRow("-100") << "-100" << false << 0 << false;
    QTest::newRow("-1000") << "-1000" << false << 1 << false;
    QTest::newRow("999") << "999" << false << 0 << false;
    QTest::newRow("1234567,89") << "1234567,89" << false << 2 << true;
    QTest::newRow("NoDots") << "1234567,89" << true << 0 << false;
}

void TTestKelNumEdit::thousandsTicks()
{
    QFETCH(QString, text);
    QFETCH(bool, noDots);
    QFETCH(int, bife);
    QFETCH(bool, virgula);
    m_n->SetNoDots(noDots);
    m_n->SetText(text);
    // Expects one blue run per thousands mark. The minus is not a digit, so "-100" gets none.
    QCOMPARE(Coloane(m_n, TCuloare::Albastru).size(), bife);
    // Negatives are red too; the comma mark is the red column right after the comma.
    const int start = m_n->width() - QFontMetrics(m_n->StyleForState(m_n->State())->Font()).horizontalAdvance(text) - 4;
    const int xVirgula =
        start + QFontMetrics(m_n->StyleForState(m_n->State())->Font()).horizontalAdvance(text.section(',', 0, 0) + ",") - 2;
    // Set when any red run covers the estimated comma column. Red from a minus elsewhere does not
    // count unless it reaches that column.
    bool semn = false;
    for (const auto &[de, la] : Coloane(m_n, TCuloare::Rosu))
        semn = semn || (de <= xVirgula && xVirgula <= la);
    QCOMPARE(semn, virgula);
}

void TTestKelNumEdit::hoverUntilCursorLeaves()
{
    m_n->SetText("-9,5");
    // Moving the pointer inside the control switches it to stHover and paints the hover background
    // at x 20, left of the right-aligned text.
    QTest::mouseMove(m_n, QPoint(100, 12));
    QCOMPARE(m_n->State(), int(TKelFieldBasedControl::stHover));
    QCOMPARE(m_n->grab().toImage().pixelColor(20, 12), m_n->Repository()->Hover()->BkColor()->Color());
    // Leaving is noticed asynchronously, so the state is polled for up to 1000 ms until it falls
    // back to stCold.
    QCursor::setPos(m_gazda->mapToGlobal(QPoint(10, 300)));
    QTRY_COMPARE_WITH_TIMEOUT(m_n->State(), int(TKelFieldBasedControl::stCold), 1000);
    QCOMPARE(m_n->grab().toImage().pixelColor(20, 12), m_n->Repository()->Cold()->BkColor()->Color());
}

void TTestKelNumEdit::screenshot()
{
    // Grows the host to fit three extra controls at y 40, 68 and 96 under the fixture control.
    m_gazda->resize(340, 130);
    const QStringList texte{"1234567,89", "-1000", "9,5"};
    for (int i = 0; i < texte.size(); ++i) {
        auto *n = new TKelNumEdit(m_gazda.get());
        n->setGeometry(10, 40 + i * 28, 150, 24);
        n->show();
        n->SetText(texte[i]);
    }
    m_n->setGeometry(10, 10, 150, 24);
    m_n->SetText("-12345,5");
    QTest::mouseClick(m_n, Qt::LeftButton);
    QTRY_VERIFY(m_n->hasFocus());
    QTest::keyClick(m_n, Qt::Key_End);
    // End, then Shift+Left, selects the last digit, so the picture shows the selection highlight
    // over a red negative.
    QTest::keyClick(m_n, Qt::Key_Left, Qt::ShiftModifier);
    // The directory and the saved image are removed when it goes out of scope. Only a non-empty
    // file is checked.
    QTemporaryDir dir;
    const QString fisier = dir.filePath("kelnumedit.png");
    QVERIFY(m_gazda->grab().save(fisier));
    QVERIFY(QFileInfo(fisier).size() > 0);
}

// As the grade editor sets the control up: no thousands marks, two decimals.
void TTestKelNumEdit::selectAllUndoRedo()
{
    m_n->SetNoDots(true);
    QTest::mouseClick(m_n, Qt::LeftButton);
    QTRY_VERIFY(m_n->hasFocus());
    // Each accepted keystroke is its own undo step: "9", "9,", "9,5".
    QTest::keyClicks(m_n, "9.5");
    QTest::keyClick(m_n, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_n->SelectedText(), QStringLiteral("9,5"));
    // Typing over the whole selection replaces it.
    QTest::keyClicks(m_n, "7");
    QCOMPARE(m_n->Text(), QStringLiteral("7"));
    // Undo restores the replaced text together with its selection.
    QTest::keyClick(m_n, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_n->Text(), QStringLiteral("9,5"));
    QCOMPARE(m_n->SelectedText(), QStringLiteral("9,5"));
    QTest::keyClick(m_n, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_n->Text(), QStringLiteral("9,"));
    QTest::keyClick(m_n, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_n->Text(), QStringLiteral("9,5"));
    // Ctrl+Shift+Z redoes as well as Ctrl+Y.
    QTest::keyClick(m_n, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_n->Text(), QStringLiteral("7"));
    QVERIFY(!m_n->CanRedo());
    // Back to the start, then nothing more to take back.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(m_n, Qt::Key_Z, Qt::ControlModifier);
    // Four undos lead from "7" through "9,5", "9," and "9" to empty. The fifth has nothing left
    // and changes nothing.
    QCOMPARE(m_n->Text(), QString());
    QVERIFY(!m_n->CanUndo());
    // A value the program sets is not the user's to take back.
    m_n->SetText(QStringLiteral("8"));
    // SetText adds no undo step.
    QVERIFY(!m_n->CanUndo());
}

void TTestKelNumEdit::contextMenu()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("6.75"));
    QTest::mouseClick(m_n, Qt::LeftButton);
    QTRY_VERIFY(m_n->hasFocus());
    QTest::keyClicks(m_n, "10");
    // The test owns the returned menu and deletes it through unique_ptr. The ampersands marking
    // mnemonics are stripped before the texts are compared.
    std::unique_ptr<QMenu> meniu(m_n->MeniuContextual());
    QStringList texte;
    for (QAction *a : meniu->actions())
        if (!a->isSeparator())
            texte << a->text().remove(QLatin1Char('&'));
    QCOMPARE(texte, (QStringList{"Anuleaza", "Reface", "Decupeaza", "Copiaza", "Lipeste", "Sterge", "Selecteaza tot"}));
    // Finds actions by object name, which differs from the visible text. It captures meniu by
    // reference, so after a reset it searches the new menu.
    const auto actiune = [&](const char *nume) { return meniu->findChild<QAction *>(nume); };
    QVERIFY(actiune("Anuleaza")->isEnabled());
    QVERIFY(!actiune("Reface")->isEnabled());
    // Enabled states are fixed when the menu is built, so it is rebuilt after the selection
    // changes.
    QVERIFY(!actiune("Copiaza")->isEnabled());   // nothing selected yet
    actiune("SelecteazaTot")->trigger();
    QCOMPARE(m_n->SelectedText(), QStringLiteral("10"));
    meniu.reset(m_n->MeniuContextual());
    QVERIFY(actiune("Copiaza")->isEnabled());
    // Pasting over the selected "10" converts the point and replaces the whole text. A single undo
    // brings "10" back.
    actiune("Lipeste")->trigger();
    QCOMPARE(m_n->Text(), QStringLiteral("6,75"));
    actiune("Anuleaza")->trigger();
    QCOMPARE(m_n->Text(), QStringLiteral("10"));
    // The menu opens on a right click, as the user asks for it.
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), m_n->mapToGlobal(QPoint(5, 5)));
    // The popup appears through the event loop. It is closed afterwards so it cannot swallow input
    // in later tests.
    QApplication::sendEvent(m_n, &clic);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QApplication::activePopupWidget()->close();
}

void TTestKelNumEdit::refusalIsSignalled_data()
{
    QTest::addColumn<QString>("tastat");
    QTest::addColumn<QString>("lipit");
    QTest::addColumn<bool>("refuzat");
    // A refused keystroke or paste emits OnRefuz, and UltimulRefuz keeps a message containing "nu
    // poate fi scris". A grade cell with a trailing CRLF is accepted, while two tab-separated
    // cells are not.
    QTest::newRow("letter typed") << "a" << "" << true;
    QTest::newRow("third decimal typed") << "9,555" << "" << true;
    QTest::newRow("digit typed") << "9" << "" << false;
    QTest::newRow("text pasted") << "" << "noua" << true;
    QTest::newRow("two cells pasted") << "" << "9\t8" << true;
    QTest::newRow("a grade pasted") << "" << "9.5\r\n" << false;
}

void TTestKelNumEdit::refusalIsSignalled()
{
    QFETCH(QString, tastat);
    QFETCH(QString, lipit);
    QFETCH(bool, refuzat);
    QTest::mouseClick(m_n, Qt::LeftButton);
    QTRY_VERIFY(m_n->hasFocus());
    QSignalSpy refuzuri(m_n, &TKelCustomTextEdit::OnRefuz);
    QTest::keyClicks(m_n, tastat);
    // Rows that only type skip the paste. An empty tastat sends no keys at all.
    if (!lipit.isEmpty()) {
        QGuiApplication::clipboard()->setText(lipit);
        QTest::keyClick(m_n, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(!refuzuri.isEmpty(), refuzat);
    if (refuzat)
        QVERIFY2(m_n->UltimulRefuz().contains(QStringLiteral("nu poate fi scris")), qPrintable(m_n->UltimulRefuz()));
}

// A character composed by an input method (a dead key, an on-screen keyboard) is typed as one.
void TTestKelNumEdit::inputMethodCommits()
{
    QTest::mouseClick(m_n, Qt::LeftButton);
    QTRY_VERIFY(m_n->hasFocus());
    // Without this attribute the control would receive no input-method events.
    QVERIFY(m_n->testAttribute(Qt::WA_InputMethodEnabled));
    // A commit string with no preedit text acts like a typed character. The "x" is refused just as
    // a typed letter would be.
    QInputMethodEvent compunere;
    compunere.setCommitString(QStringLiteral("8"));
    QApplication::sendEvent(m_n, &compunere);
    QInputMethodEvent litera;
    litera.setCommitString(QStringLiteral("x"));
    QApplication::sendEvent(m_n, &litera);
    QCOMPARE(m_n->Text(), QStringLiteral("8"));
    // Called through QWidget. The text reported to the input method must match the control's text.
    QCOMPARE(static_cast<QWidget *>(m_n)->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("8"));
}

// Generates main(), which creates the application object and runs every test slot. The moc include
// that follows supplies the meta-object for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(TTestKelNumEdit)
#include "tst_kelnumedit.moc"
