/*
 * Tests TKelTextEdit and its style repository by driving real widgets with simulated keys and
 * mouse events and checking text, selection, signals and painted pixels. init() builds a fresh
 * 300x120 host window for every test, with three edits and a small focus sink that takes the
 * focus, so no edit starts focused; cleanup() destroys it with all its children. Selection
 * positions are 1-based: in "abc def" the place before "a" is 1 and the end is 8. The extent is
 * signed: anchor 8 with extent -3 selects "def". Data-driven tests give their keys as a
 * QTestEventList.
 */
#include "UKelEditors.h"
#include "URutineComune.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QtTest>

// Needed so that the enum can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TKelColorVariationEnum)

namespace {
// Renders the whole widget again on each call, so it sees the current state's painting.
QColor Pixel(QWidget *w, QPoint p) { return w->grab().toImage().pixelColor(p); }
int Latime(const QString &s)
{
    // Width of s in the Cold style's font; the tests measure glyph positions and what fits in a
    // box with it.
    return QFontMetrics(TKelFieldBasedControl::Repository()->Cold()->Font()).horizontalAdvance(s);
}
// Left and right ends of the dark (text) pixels inside the border.
std::pair<int, int> ZonaText(QWidget *w)
{
    // Only the area 3 pixels in from each edge is scanned, keeping the border out; a pixel darker
    // than gray 100 counts as text. With no text at all the result is (image width, -1).
    const QImage img = w->grab().toImage();
    int stanga = img.width(), dreapta = -1;
    for (int x = 3; x < img.width() - 3; ++x)
        for (int y = 3; y < img.height() - 3; ++y)
            if (qGray(img.pixel(x, y)) < 100) {
                stanga = qMin(stanga, x);
                dreapta = qMax(dreapta, x);
            }
    return {stanga, dreapta};
}
} // namespace

class TTestKelEditors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void colorVariation_data();
    void colorVariation();
    void repositoryDefaults_data();
    void repositoryDefaults();
    void paintsStyleOfState_data();
    void paintsStyleOfState();
    void typing();
    void keyboard_data();
    void keyboard();
    void clipboard_data();
    void clipboard();
    void pasteWithoutTextDoesNothing();
    void fullBoxRefusesCharacter();
    void autoSelectOnEnter();
    void mousePositioning();
    void rightAlignNonEdit();
    void enterFocusesNext();
    void keysLeftToTheWindow();
    void deletingShortensOverflowingText();
    void setSelStart_data();
    void setSelStart();
    void hoverUntilCursorLeaves();
    void screenshot();

private:
    // Clicks at (50, 12), inside the box of an edit of default width, then waits, since the focus
    // can arrive after the click.
    void Focus(TKelCustomTextEdit *e);
    // Owns the window; the edits and the sink are its children and go with it in cleanup().
    std::unique_ptr<QWidget> m_gazda;
    QWidget *m_chiuveta = nullptr;
    // m_e1 at (10, 10), m_e2 at (10, 50), m_e3 at (150, 50); the tab order runs m_e1, m_e2, m_e3
    // and the sink comes round after them (see enterFocusesNext).
    TKelTextEdit *m_e1 = nullptr, *m_e2 = nullptr, *m_e3 = nullptr;
};

void TTestKelEditors::init()
{
    m_gazda = std::make_unique<QWidget>();
    m_gazda->setGeometry(100, 100, 300, 120);
    // Takes the focus when the window is activated, so that no edit starts focused.
    m_chiuveta = new QWidget(m_gazda.get());
    m_chiuveta->setFocusPolicy(Qt::StrongFocus);
    // Placed in a corner, away from every edit, so clicks aimed at the edits never reach it.
    m_chiuveta->setGeometry(290, 110, 5, 5);
    m_e1 = new TKelTextEdit(m_gazda.get());
    m_e1->setObjectName("KelTextEdit1");
    m_e1->move(10, 10);
    m_e2 = new TKelTextEdit(m_gazda.get());
    m_e2->move(10, 50);
    m_e3 = new TKelTextEdit(m_gazda.get());
    m_e3->move(150, 50);
    // Keep the cursor away from every control.
    QCursor::setPos(900, 900);
    m_gazda->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_gazda.get()));
    m_gazda->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_gazda.get()));
    // Focus goes to the sink only once the window is active, hence the waits first.
    m_chiuveta->setFocus();
    QTRY_VERIFY(m_chiuveta->hasFocus());
}

void TTestKelEditors::cleanup() { m_gazda.reset(); }

void TTestKelEditors::Focus(TKelCustomTextEdit *e)
{
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(50, 12));
    QTRY_VERIFY(e->hasFocus());
}

void TTestKelEditors::colorVariation_data()
{
    QTest::addColumn<TKelColorVariationEnum>("variatie");
    QTest::addColumn<QColor>("culoare");
    // Base color (100, 150, 200). The rows give each variation's result: LiteBlue lowers red and
    // green by 20 (80, 130, 200), LiteLiteBlue by 10, Lite raises all three by 20, LiteLite by 10.
    QTest::newRow("none") << cvNoVariation << QColor(100, 150, 200);
    QTest::newRow("LiteBlue") << cvLiteBlue << QColor(80, 130, 200);
    QTest::newRow("LiteGreen") << cvLiteGreen << QColor(80, 150, 180);
    QTest::newRow("LiteRed") << cvLiteRed << QColor(100, 130, 180);
    QTest::newRow("LiteLiteBlue") << cvLiteLiteBlue << QColor(90, 140, 200);
    QTest::newRow("LiteLiteGreen") << cvLiteLiteGreen << QColor(90, 150, 190);
    QTest::newRow("LiteLiteRed") << cvLiteLiteRed << QColor(100, 140, 190);
    QTest::newRow("Lite") << cvLite << QColor(120, 170, 220);
    QTest::newRow("LiteLite") << cvLiteLite << QColor(110, 160, 210);
}

void TTestKelEditors::colorVariation()
{
    QFETCH(TKelColorVariationEnum, variatie);
    QFETCH(QColor, culoare);
    TKelTextEditStyle stil;
    QSignalSpy schimbari(&stil, &TKelTextEditStyle::Changed);
    stil.BkColor()->SetBaseColor(QColor(100, 150, 200));
    stil.BkColor()->SetVariation(variatie);
    QCOMPARE(stil.BkColor()->Color(), culoare);
    // One Changed signal for the base color and one for the variation.
    QCOMPARE(schimbari.count(), 2);
    // Assign copies base color and variation, so the copy computes the same color.
    TKelColorVariation copie;
    copie.Assign(*stil.BkColor());
    QCOMPARE(copie.Color(), culoare);
}

void TTestKelEditors::repositoryDefaults_data()
{
    // States 0 to 2 are the read-only Cold, Hover and Hot; 3 to 5 the editable ones, in the same
    // order.
    QTest::addColumn<int>("stare");
    QTest::addColumn<QColor>("fundal");
    QTest::addColumn<QColor>("margine");
    QTest::addColumn<int>("latime");
    const QPalette pal = QGuiApplication::palette();
    // rgb() drops the alpha, so the expected colors are opaque like those the repository keeps.
    const QColor fereastra(pal.color(QPalette::Base).rgb()), fata(pal.color(QPalette::Button).rgb()),
        umbra(pal.color(QPalette::Dark).rgb());
    QColor rece = fereastra;
    // Blue lowered by 5 with wrap-around: 200 gives 195, 2 gives 253.
    rece.setBlue((rece.blue() + 251) % 256);
    QTest::newRow("ReadOnlyCold") << 0 << ShadeLite(fata) << umbra << 1;
    QTest::newRow("ReadOnlyHover") << 1 << ShadeLiteRed(fata) << umbra << 1;
    QTest::newRow("ReadOnlyHot") << 2 << ShadeLiteLiteRed(fata) << umbra << 1;
    QTest::newRow("Cold") << 3 << rece << umbra << 1;
    QTest::newRow("Hover") << 4 << ShadeLiteGreen(fereastra) << ShadeLiteGreen(umbra) << 1;
    // Only the focused editable state has a black border, and a 2-pixel one.
    QTest::newRow("Hot") << 5 << ShadeLiteLiteBlue(fereastra) << QColor(Qt::black) << 2;
}

void TTestKelEditors::repositoryDefaults()
{
    QFETCH(int, stare);
    QFETCH(QColor, fundal);
    QFETCH(QColor, margine);
    QFETCH(int, latime);
    const TKelTextEditStyle *stil = m_e1->StyleForState(stare);
    // The edit returns the repository's own shared style object, so the pointers are compared, not
    // the colors.
    QCOMPARE(stil, TKelFieldBasedControl::Repository()->Style(stare));
    QCOMPARE(stil->BkColor()->Color(), fundal);
    QCOMPARE(stil->BorderColor()->Color(), margine);
    QCOMPARE(stil->BorderWidth(), latime);
    QCOMPARE(stil->FontColor()->Color(), QColor(QGuiApplication::palette().color(QPalette::Text).rgb()));
    QCOMPARE(stil->Font().family(), QString("Arial"));
    QCOMPARE(stil->Font().pointSize(), 9);
}

void TTestKelEditors::paintsStyleOfState_data()
{
    QTest::addColumn<int>("stare");
    for (int s = 0; s < 6; ++s)
        QTest::addRow("state %d", s) << s;
}

void TTestKelEditors::paintsStyleOfState()
{
    QFETCH(int, stare);
    m_e1->SetState(stare);
    const TKelTextEditStyle *stil = m_e1->StyleForState(stare);
    // (50, 12) lies inside the background, (0, 12) on the left border column and (50, 23) on the
    // bottom border row.
    QCOMPARE(Pixel(m_e1, QPoint(50, 12)), stil->BkColor()->Color());
    QCOMPARE(Pixel(m_e1, QPoint(0, 12)), stil->BorderColor()->Color());
    QCOMPARE(Pixel(m_e1, QPoint(50, 23)), stil->BorderColor()->Color());
}

void TTestKelEditors::typing()
{
    QSignalSpy schimbari(m_e1, &TKelCustomTextEdit::OnChange);
    Focus(m_e1);
    // Taking the focus makes the edit Hot.
    QCOMPARE(m_e1->State(), int(TKelFieldBasedControl::stHot));
    QTest::keyClicks(m_e1, "abc def");
    QCOMPARE(m_e1->Text(), QString("abc def"));
    // Seven characters typed put the caret after the last of them, at 8.
    QCOMPARE(m_e1->SelAnchor(), 8);
    // One OnChange for each character typed, carrying the edit as its argument.
    QCOMPARE(schimbari.count(), 7);
    QCOMPARE(schimbari.last().at(0).value<TKelCustomTextEdit *>(), m_e1);
    // Control characters are not typed: Escape is left to the window, Tab moves to the next field.
    QTest::keyClick(m_e1, Qt::Key_Escape);
    QCOMPARE(m_e1->Text(), QString("abc def"));
    QVERIFY(m_e1->hasFocus());
    QTest::keyClick(m_e1, Qt::Key_Tab);
    QCOMPARE(m_e1->Text(), QString("abc def"));
    QVERIFY(m_e2->hasFocus());
    // Neither Escape nor Tab emitted OnChange.
    QCOMPARE(schimbari.count(), 7);
}

void TTestKelEditors::keyboard_data()
{
    QTest::addColumn<QTestEventList>("taste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("extent");
    // Expected counts of the four signals, in this order, compared as one list.
    QTest::addColumn<QList<int>>("semnale");   // OnLeft, OnRight, OnUp, OnDown
    const Qt::KeyboardModifiers c = Qt::ControlModifier, s = Qt::ShiftModifier, cs = c | s;
    const QList<int> niciunul{0, 0, 0, 0};
    auto taste = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> l) {
        QTestEventList e;
        for (const auto &[k, m] : l)
            e.addKeyClick(k, m);
        return e;
    };
    const auto N = Qt::NoModifier;
    // Word moves stop at word ends going right and word starts going left: from 1, Ctrl+Right
    // stops at 4 (after "abc") and then at 8; from 8, Ctrl+Left stops at 5 (before "def") and then
    // at 1.
    QTest::newRow("ctrl+right") << taste({{Qt::Key_Home, N}, {Qt::Key_Right, c}}) << "abc def" << 4 << 0 << niciunul;
    QTest::newRow("ctrl+right twice") << taste({{Qt::Key_Home, N}, {Qt::Key_Right, c}, {Qt::Key_Right, c}})
                                      << "abc def" << 8 << 0 << niciunul;
    QTest::newRow("ctrl+left") << taste({{Qt::Key_End, N}, {Qt::Key_Left, c}}) << "abc def" << 5 << 0 << niciunul;
    QTest::newRow("ctrl+left twice") << taste({{Qt::Key_End, N}, {Qt::Key_Left, c}, {Qt::Key_Left, c}})
                                     << "abc def" << 1 << 0 << niciunul;
    QTest::newRow("ctrl+shift+right") << taste({{Qt::Key_Home, N}, {Qt::Key_Right, cs}}) << "abc def" << 1 << 3
                                      << niciunul;
    QTest::newRow("ctrl+shift+right twice") << taste({{Qt::Key_Home, N}, {Qt::Key_Right, cs}, {Qt::Key_Right, cs}})
                                            << "abc def" << 1 << 7 << niciunul;
    QTest::newRow("ctrl+shift+left") << taste({{Qt::Key_End, N}, {Qt::Key_Left, cs}}) << "abc def" << 8 << -3
                                     << niciunul;
    // In "ab,.cd" comma and point are separators, yet two Ctrl+Right moves still reach the end, 7.
    QTest::newRow("comma and point separate words")
        << taste({{Qt::Key_Home, N}, {Qt::Key_Right, c}, {Qt::Key_Right, c}}) << "ab,.cd" << 7 << 0 << niciunul;
    // Home, Right puts the anchor at 2; Shift+End selects the 6 characters up to the end.
    QTest::newRow("shift+end") << taste({{Qt::Key_Home, N}, {Qt::Key_Right, N}, {Qt::Key_End, s}}) << "abc def" << 2
                               << 6 << niciunul;
    QTest::newRow("shift+home") << taste({{Qt::Key_End, N}, {Qt::Key_Home, s}}) << "abc def" << 8 << -7 << niciunul;
    QTest::newRow("shift+left stops at start") << taste({{Qt::Key_Home, N}, {Qt::Key_Left, s}}) << "abc def" << 1
                                               << 0 << niciunul;
    QTest::newRow("shift+right stops at end") << taste({{Qt::Key_End, N}, {Qt::Key_Right, s}}) << "abc def" << 8
                                              << 0 << niciunul;
    QTest::newRow("shift+left twice") << taste({{Qt::Key_End, N}, {Qt::Key_Left, s}, {Qt::Key_Left, s}})
                                      << "abc def" << 8 << -2 << niciunul;
    // A plain Left with a selection only drops the selection: the caret stays at 1 and no OnLeft
    // is raised.
    QTest::newRow("left only clears selection")
        << taste({{Qt::Key_Home, N}, {Qt::Key_Right, s}, {Qt::Key_Right, s}, {Qt::Key_Left, N}}) << "abc def" << 1
        << 0 << niciunul;
    QTest::newRow("left at start raises OnLeft") << taste({{Qt::Key_Home, N}, {Qt::Key_Left, N}}) << "abc def" << 1
                                                 << 0 << QList<int>{1, 0, 0, 0};
    QTest::newRow("right at end raises OnRight") << taste({{Qt::Key_End, N}, {Qt::Key_Right, N}}) << "abc def" << 8
                                                 << 0 << QList<int>{0, 1, 0, 0};
    // Up moves the caret one place left as well, 8 to 7; Down one place right, 1 to 2.
    QTest::newRow("up raises OnUp and moves left") << taste({{Qt::Key_End, N}, {Qt::Key_Up, N}}) << "abc def" << 7
                                                   << 0 << QList<int>{0, 0, 1, 0};
    QTest::newRow("down raises OnDown and moves right") << taste({{Qt::Key_Home, N}, {Qt::Key_Down, N}}) << "abc def"
                                                        << 2 << 0 << QList<int>{0, 0, 0, 1};
    QTest::newRow("backspace") << taste({{Qt::Key_End, N}, {Qt::Key_Backspace, N}}) << "abc de" << 7 << 0 << niciunul;
    QTest::newRow("backspace at start") << taste({{Qt::Key_Home, N}, {Qt::Key_Backspace, N}}) << "abc def" << 1 << 0
                                        << niciunul;
    QTest::newRow("delete") << taste({{Qt::Key_Home, N}, {Qt::Key_Delete, N}}) << "bc def" << 1 << 0 << niciunul;
    QTest::newRow("delete at end") << taste({{Qt::Key_End, N}, {Qt::Key_Delete, N}}) << "abc def" << 8 << 0
                                   << niciunul;
    QTest::newRow("delete selection") << taste({{Qt::Key_End, N}, {Qt::Key_Left, cs}, {Qt::Key_Delete, N}})
                                      << "abc " << 5 << 0 << niciunul;
    QTest::newRow("backspace selection") << taste({{Qt::Key_Home, N}, {Qt::Key_Right, cs}, {Qt::Key_Backspace, N}})
                                         << " def" << 1 << 0 << niciunul;
    // No Home key first: focusing selects all the text, so X replaces all of it, leaving "x" and
    // the caret at 2.
    QTest::newRow("typing replaces the selection") << taste({{Qt::Key_X, N}}) << "x" << 2 << 0 << niciunul;
    QTestEventList majuscula = taste({{Qt::Key_End, N}});
    // Added as a character key so that a capital "A" is typed.
    majuscula.addKeyClick('A', s);
    QTest::newRow("shift types capitals") << majuscula << "abc defA" << 9 << 0 << niciunul;
    // Ctrl+B and Ctrl+Shift+Up change nothing and raise no OnUp.
    QTest::newRow("other ctrl keys do nothing") << taste({{Qt::Key_Home, N}, {Qt::Key_B, c}, {Qt::Key_Up, cs}})
                                                << "abc def" << 1 << 0 << niciunul;
    QTest::newRow("ctrl+a selects all") << taste({{Qt::Key_Home, N}, {Qt::Key_A, c}}) << "abc def" << 1 << 7 << niciunul;
    // Two Backspaces give "abc d"; Ctrl+Z takes back only the second, giving "abc de" with the
    // caret at 7.
    QTest::newRow("ctrl+z takes back the last change")
        << taste({{Qt::Key_End, N}, {Qt::Key_Backspace, N}, {Qt::Key_Backspace, N}, {Qt::Key_Z, c}}) << "abc de" << 7 << 0
        << niciunul;
    QTest::newRow("ctrl+y does it again")
        << taste({{Qt::Key_End, N}, {Qt::Key_Backspace, N}, {Qt::Key_Z, c}, {Qt::Key_Y, c}}) << "abc de" << 7 << 0
        << niciunul;
}

void TTestKelEditors::keyboard()
{
    QFETCH(QTestEventList, taste);
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, extent);
    QFETCH(QList<int>, semnale);
    // The only row that starts from another text is picked out by its data tag.
    const QString initial = QTest::currentDataTag() == QByteArray("comma and point separate words") ? "ab,.cd"
                                                                                                    : "abc def";
    m_e1->SetText(initial);
    Focus(m_e1);
    // Spies made after Focus(), so only the keys of the row are counted.
    QSignalSpy stanga(m_e1, &TKelCustomTextEdit::OnLeft), dreapta(m_e1, &TKelCustomTextEdit::OnRight),
        sus(m_e1, &TKelCustomTextEdit::OnUp), jos(m_e1, &TKelCustomTextEdit::OnDown);
    taste.simulate(m_e1);
    QCOMPARE(m_e1->Text(), text);
    QCOMPARE(m_e1->SelAnchor(), anchor);
    QCOMPARE(m_e1->SelExtent(), extent);
    QCOMPARE((QList<int>{int(stanga.count()), int(dreapta.count()), int(sus.count()), int(jos.count())}), semnale);
}

void TTestKelEditors::clipboard_data()
{
    QTest::addColumn<QTestEventList>("taste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    auto taste = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> l) {
        QTestEventList e;
        for (const auto &[k, m] : l)
            e.addKeyClick(k, m);
        return e;
    };
    const Qt::KeyboardModifiers c = Qt::ControlModifier, s = Qt::ShiftModifier, cs = c | s, N = Qt::NoModifier;
    // The clipboard starts as "ZZ" in every row, so a copy with nothing selected must leave it so.
    QTest::newRow("ctrl+c") << taste({{Qt::Key_Home, N}, {Qt::Key_Right, cs}, {Qt::Key_C, c}}) << "abc def" << "abc";
    // Ctrl+Delete copies the selection and keeps the text.
    QTest::newRow("ctrl+delete copies") << taste({{Qt::Key_Home, N}, {Qt::Key_Right, cs}, {Qt::Key_Delete, c}})
                                        << "abc def" << "abc";
    QTest::newRow("ctrl+x") << taste({{Qt::Key_Home, N}, {Qt::Key_Right, cs}, {Qt::Key_X, c}}) << " def" << "abc";
    QTest::newRow("shift+delete cuts") << taste({{Qt::Key_End, N}, {Qt::Key_Left, cs}, {Qt::Key_Delete, s}})
                                       << "abc " << "def";
    QTest::newRow("ctrl+v") << taste({{Qt::Key_End, N}, {Qt::Key_V, c}}) << "abc defZZ" << "ZZ";
    QTest::newRow("shift+insert pastes") << taste({{Qt::Key_Home, N}, {Qt::Key_Insert, s}}) << "ZZabc def" << "ZZ";
    QTest::newRow("paste replaces selection") << taste({{Qt::Key_Home, N}, {Qt::Key_Right, cs}, {Qt::Key_V, c}})
                                              << "ZZ def" << "ZZ";
    QTest::newRow("copy without selection") << taste({{Qt::Key_End, N}, {Qt::Key_C, c}}) << "abc def" << "ZZ";
}

void TTestKelEditors::clipboard()
{
    QFETCH(QTestEventList, taste);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    // Set before the keys, so the paste rows paste "ZZ".
    QGuiApplication::clipboard()->setText("ZZ");
    m_e1->SetText("abc def");
    Focus(m_e1);
    taste.simulate(m_e1);
    QCOMPARE(m_e1->Text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TTestKelEditors::pasteWithoutTextDoesNothing()
{
    m_e1->SetText("abc");
    Focus(m_e1);
    QGuiApplication::clipboard()->clear();
    QSignalSpy schimbari(m_e1, &TKelCustomTextEdit::OnChange);
    // With an empty clipboard Ctrl+V neither changes the text nor emits OnChange.
    QTest::keyClick(m_e1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_e1->Text(), QString("abc"));
    QCOMPARE(schimbari.count(), 0);
}

void TTestKelEditors::fullBoxRefusesCharacter()
{
    // The typing limit below is worked out for this width.
    QCOMPARE(m_e1->width(), 100);
    Focus(m_e1);
    QSignalSpy schimbari(m_e1, &TKelCustomTextEdit::OnChange);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(m_e1, 'W');
    const QString plin = m_e1->Text();
    QVERIFY(!plin.isEmpty());
    // Each accepted character emitted one OnChange and each refused one none.
    QCOMPARE(schimbari.count(), plin.size());
    // It fits with 8 pixels to spare; one more would not.
    QVERIFY(Latime(plin) + 8 < 100);
    QVERIFY(Latime(plin + "W") > 91);
    QTest::keyClick(m_e1, 'W');
    QCOMPARE(m_e1->Text(), plin);
    QCOMPARE(schimbari.count(), plin.size());
    // SetText is refused the same way.
    m_e1->SetText(plin + "WW");
    QCOMPARE(m_e1->Text(), plin);
    QCOMPARE(schimbari.count(), plin.size());
}

void TTestKelEditors::autoSelectOnEnter()
{
    m_e1->SetText("Ion");
    m_e2->SetText("Maria");
    // m_e1 keeps the default, selecting all on focus, so typing "x" replaces "Ion".
    m_e2->SetAutoSelectOnEnter(false);
    Focus(m_e1);
    QCOMPARE(m_e1->SelectedText(), QString("Ion"));
    QTest::keyClick(m_e1, 'x');
    QCOMPARE(m_e1->Text(), QString("x"));
    Focus(m_e2);
    // Losing the focus turns m_e1 Cold.
    QCOMPARE(m_e1->State(), int(TKelFieldBasedControl::stCold));
    // Without selecting on focus, m_e2's caret ends after "Maria", at 6, with nothing selected.
    QCOMPARE(m_e2->SelAnchor(), 6);
    QCOMPARE(m_e2->SelExtent(), 0);
}

void TTestKelEditors::mousePositioning()
{
    m_e1->SetText("abc def");
    // The press that focuses does not position: all stays selected.
    QTest::mouseClick(m_e1, Qt::LeftButton, {}, QPoint(4 + Latime("a"), 12));
    QVERIFY(m_e1->hasFocus());
    QCOMPARE(m_e1->SelAnchor(), 1);
    QCOMPARE(m_e1->SelExtent(), 7);
    // Nearer to the end of "abc" than to the end of "ab".
    QTest::mouseClick(m_e1, Qt::LeftButton, {}, QPoint(4 + Latime("abc") - 1, 12));
    QCOMPARE(m_e1->SelAnchor(), 4);
    QCOMPARE(m_e1->SelExtent(), 0);
    QTest::mouseClick(m_e1, Qt::LeftButton, {}, QPoint(4 + Latime("a") + 1, 12));
    QCOMPARE(m_e1->SelAnchor(), 2);
    // Clicks past the end of the text give 8, and before its start give 1.
    QTest::mouseClick(m_e1, Qt::LeftButton, {}, QPoint(95, 12));
    QCOMPARE(m_e1->SelAnchor(), 8);
    QTest::mouseClick(m_e1, Qt::LeftButton, {}, QPoint(2, 12));
    QCOMPARE(m_e1->SelAnchor(), 1);
    // Dragging selects from the press to the cursor.
    QTest::mousePress(m_e1, Qt::LeftButton, {}, QPoint(4 + Latime("abc "), 12));
    QTest::mouseMove(m_e1, QPoint(4 + Latime("abc de"), 12));
    QTest::mouseRelease(m_e1, Qt::LeftButton, {}, QPoint(4 + Latime("abc de"), 12));
    // Pressed at boundary 5, released at 7: anchor 5, extent 2.
    QCOMPARE(m_e1->SelAnchor(), 5);
    QCOMPARE(m_e1->SelExtent(), 2);
    QCOMPARE(m_e1->SelectedText(), QString("de"));
}

void TTestKelEditors::rightAlignNonEdit()
{
    m_e1->SetRightAlignNonEdit(true);
    m_e1->SetAutoSelectOnEnter(false);
    m_e1->SetText("Ab");
    auto [stanga, dreapta] = ZonaText(m_e1);
    // When not focused, "Ab" sits against the right edge: it starts past the middle and ends
    // within the 4-pixel indent and 3-pixel scan margin of the right side.
    QVERIFY2(stanga > 50 && dreapta >= 100 - 4 - 3, qPrintable(QString("%1..%2").arg(stanga).arg(dreapta)));
    Focus(m_e1);
    std::tie(stanga, dreapta) = ZonaText(m_e1);
    // Focused, the same text is drawn from the left, starting 4 to 6 pixels in.
    QVERIFY2(stanga >= 4 && stanga <= 6 && dreapta < 50, qPrintable(QString("%1..%2").arg(stanga).arg(dreapta)));
}

void TTestKelEditors::enterFocusesNext()
{
    // Between the second and the third edit: a label, a hidden and a disabled edit.
    auto *eticheta = new QLabel(QStringLiteral("Eticheta"), m_gazda.get());
    auto *ascuns = new TKelTextEdit(m_gazda.get());
    ascuns->hide();
    auto *dezactivat = new TKelTextEdit(m_gazda.get());
    dezactivat->setEnabled(false);
    // Tab order m_e2, label, hidden edit, disabled edit, m_e3; none of the three in between can
    // take the focus, so Enter and Tab go from m_e2 straight to m_e3.
    QWidget::setTabOrder(m_e2, eticheta);
    QWidget::setTabOrder(eticheta, ascuns);
    QWidget::setTabOrder(ascuns, dezactivat);
    QWidget::setTabOrder(dezactivat, m_e3);
    Focus(m_e1);
    QTest::keyClick(m_e1, Qt::Key_Return);
    QVERIFY(m_e2->hasFocus());
    QTest::keyClick(m_e2, Qt::Key_Enter);
    QVERIFY(m_e3->hasFocus());
    QTest::keyClick(m_e3, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(m_e2->hasFocus());
    QTest::keyClick(m_e2, Qt::Key_Tab);
    QVERIFY(m_e3->hasFocus());
    // After the last field Enter goes on round the window, as Tab does.
    QTest::keyClick(m_e3, Qt::Key_Return);
    QVERIFY(m_chiuveta->hasFocus());
    // Enter moved the focus without typing anything into m_e3.
    QCOMPARE(m_e3->Text(), QString());
}

// Keys the control does nothing with reach the window: Escape closes a dialog, Ctrl+Enter is
// its "Ok", Alt+letter presses a button; the keys it edits with stay the control's.
void TTestKelEditors::keysLeftToTheWindow()
{
    QStringList ajunse;
    // Notes, as key sequence text, each key press that reaches the window, leaving out lone
    // Control, Alt and Shift presses; it lets every event through.
    struct TFiltru : QObject
    {
        QStringList *Ajunse;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress) {
                auto *k = static_cast<QKeyEvent *>(e);
                if (k->key() != Qt::Key_Control && k->key() != Qt::Key_Alt && k->key() != Qt::Key_Shift)
                    *Ajunse << QKeySequence(k->keyCombination()).toString();
            }
            return false;
        }
    } filtru;
    filtru.Ajunse = &ajunse;
    m_gazda->installEventFilter(&filtru);
    auto *ok = new QPushButton(QStringLiteral("&Ok"), m_gazda.get());
    ok->setGeometry(200, 10, 60, 24);
    ok->show();
    QSignalSpy apasat(ok, &QPushButton::clicked);
    int stergeri = 0;
    // A window shortcut on Delete; the count staying 0 shows the edit keeps Delete for itself.
    auto *sterge = new QShortcut(QKeySequence(Qt::Key_Delete), m_gazda.get());
    connect(sterge, &QShortcut::activated, [&stergeri] { ++stergeri; });

    Focus(m_e1);
    QTest::keyClicks(m_e1, "abc");
    QTest::keyClick(m_e1, Qt::Key_Escape);
    QTest::keyClick(m_e1, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(m_e1, Qt::Key_F2);
    // Exactly these three keys reached the window; the letters typed before them did not.
    QCOMPARE(ajunse, (QStringList{"Esc", "Ctrl+Return", "F2"}));
    QTest::keyClick(m_e1, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(apasat.count(), 1);   // a mnemonic presses the button visibly, then clicks
    // Alt+O typed nothing.
    QCOMPARE(m_e1->Text(), QString("abc"));
    QTest::keyClick(m_e1, Qt::Key_Home);
    QTest::keyClick(m_e1, Qt::Key_Delete);
    QCOMPARE(stergeri, 0);
    QCOMPARE(m_e1->Text(), QString("bc"));
    QVERIFY(m_e1->hasFocus());
}

// Deleting always shortens, even a text that no longer fits its box; only typing that
// widens it is refused.
void TTestKelEditors::deletingShortensOverflowingText()
{
    m_e1->SetText("abc def");
    // Narrower than the text, so "abc def" overflows the box from the start.
    m_e1->resize(Latime("abc") + 8, 24);
    // Focus() would click at x 50, which may fall outside this narrowed box.
    m_e1->setFocus();
    QTRY_VERIFY(m_e1->hasFocus());
    QTest::keyClick(m_e1, Qt::Key_End);
    QTest::keyClick(m_e1, Qt::Key_Backspace);
    QCOMPARE(m_e1->Text(), QString("abc de"));
    // Typing into the overflowing text is refused.
    QTest::keyClick(m_e1, Qt::Key_Z);
    QCOMPARE(m_e1->Text(), QString("abc de"));
    QTest::keyClick(m_e1, Qt::Key_Home);
    QTest::keyClick(m_e1, Qt::Key_Delete);
    QCOMPARE(m_e1->Text(), QString("bc de"));
    QTest::keyClick(m_e1, Qt::Key_Right, Qt::ShiftModifier);
    // Ctrl+X cuts the one selected character, "b", into the clipboard.
    QTest::keyClick(m_e1, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(m_e1->Text(), QString("c de"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("b"));
    QTest::keyClick(m_e1, Qt::Key_End, Qt::ShiftModifier);
    // Shift+End selects the rest and Shift+Delete cuts it, emptying the edit.
    QTest::keyClick(m_e1, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(m_e1->Text(), QString());
}

void TTestKelEditors::setSelStart_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("anchorNou");
    QTest::addColumn<int>("extentNou");
    // Moving the anchor keeps the selection's active end: anchor 2 with extent 4 ends at 6; moved
    // to 4, the extent becomes 2 and still ends at 6. Past the active end the extent drops to 0;
    // positions are clamped to 1..8, and clamping 3 down to 1 gives extent 2.
    QTest::newRow("active end stays right") << 2 << 4 << 4 << 4 << 2;
    QTest::newRow("beyond the active end") << 2 << 2 << 6 << 6 << 0;
    QTest::newRow("clamped to the end") << 1 << 0 << 99 << 8 << 0;
    QTest::newRow("clamped to the start") << 3 << 0 << -5 << 1 << 2;
    QTest::newRow("same place") << 3 << 2 << 3 << 3 << 2;
}

void TTestKelEditors::setSelStart()
{
    QFETCH(int, anchor);
    QFETCH(int, extent);
    QFETCH(int, p);
    QFETCH(int, anchorNou);
    QFETCH(int, extentNou);
    m_e1->SetText("abc def");
    // Resets the selection, so each row starts from the same state.
    m_e1->SetSelStart(1);
    m_e1->SetSelExtent(0);
    m_e1->SetSelStart(anchor);
    m_e1->SetSelExtent(extent);
    m_e1->SetSelStart(p);
    QCOMPARE(m_e1->SelAnchor(), anchorNou);
    QCOMPARE(m_e1->SelExtent(), extentNou);
}

void TTestKelEditors::hoverUntilCursorLeaves()
{
    const TKelTextEditStyleRepository *r = TKelFieldBasedControl::Repository();
    // Only a mouse move is sent; the edit is not focused, so it goes to Hover.
    QTest::mouseMove(m_e1, QPoint(50, 12));
    QCOMPARE(m_e1->State(), int(TKelFieldBasedControl::stHover));
    QCOMPARE(Pixel(m_e1, QPoint(50, 12)), r->Hover()->BkColor()->Color());
    // Still inside after several polls.
    QTest::qWait(300);
    QCOMPARE(m_e1->State(), int(TKelFieldBasedControl::stHover));
    // Moving the cursor sends no event to the edit; it still turns Cold within a second.
    QCursor::setPos(m_gazda->mapToGlobal(QPoint(600, 300)));
    QTRY_COMPARE_WITH_TIMEOUT(m_e1->State(), int(TKelFieldBasedControl::stCold), 1000);
    QCOMPARE(Pixel(m_e1, QPoint(50, 12)), r->Cold()->BkColor()->Color());
    // A focused control stays Hot under the cursor.
    Focus(m_e1);
    QTest::mouseMove(m_e1, QPoint(60, 12));
    // Moving over a focused edit does not change its Hot state.
    QCOMPARE(m_e1->State(), int(TKelFieldBasedControl::stHot));
}

void TTestKelEditors::screenshot()
{
    m_gazda->resize(330, 200);
    const char *nume[] = {"ReadOnlyCold", "ReadOnlyHover", "ReadOnlyHot", "Cold", "Hover", "Hot"};
    for (int s = 0; s < 6; ++s) {
        auto *e = new TKelTextEdit(m_gazda.get());
        // Two columns of three: state s goes to column s / 3 and row s % 3; state 4 is at (170,
        // 40).
        e->setGeometry(10 + (s / 3) * 160, 10 + (s % 3) * 30, 150, 24);
        e->show();
        e->SetText(QString("Ion %1").arg(nume[s]));
        e->SetState(s);
    }
    m_e1->setGeometry(10, 110, 150, 24);
    m_e1->SetText("Selectat si pastrat");
    // Keeps m_e1's selection of 3 characters from 10 when it loses the focus, as it does when m_e2
    // is focused below.
    m_e1->SetKeepSelection(true);
    m_e1->SetSelStart(10);
    m_e1->SetSelExtent(3);
    m_e2->setGeometry(170, 110, 150, 24);
    m_e2->SetText("Braşov, Ţară");
    Focus(m_e2);
    QTest::keyClick(m_e2, Qt::Key_End);
    // Ctrl+Shift+Left from the end selects the last word, so the shot shows a selection in text
    // with diacritics.
    QTest::keyClick(m_e2, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    m_e3->hide();
    QTemporaryDir dir;
    const QString fisier = dir.filePath("keleditors.png");
    QVERIFY(m_gazda->grab().save(fisier));
    // Only checks that a non-empty image file was written.
    QVERIFY(QFileInfo(fisier).size() > 0);
}

QTEST_MAIN(TTestKelEditors)
#include "tst_keleditors.moc"
