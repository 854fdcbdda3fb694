/*
 * Tests for TKelVirtualGrid, run by Qt Test. Before each test, init builds a new shown grid whose
 * cell values and merge ids come from lambdas that read TLinieTest lines. Umple fills columns and
 * lines inside one BeginUpdate/EndUpdate pair. The tests drive the grid with mouse, keys and
 * ticks, then check layout, styles, colours, merged blocks, fading highlights, update batching and
 * the tick thread. The tick interval is set to one hour, so highlights fade only on explicit Tick
 * calls. Errors the grid reports land in a TPrompterScriptat, which lives longer than the grid.
 */
#include "KelTickTackThread.h"
#include "KelVirtualGrid.h"
#include "TPrompterScriptat.h"
#include "UEroare.h"
#include "URutineComune.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {
// A line holding its texts and merge ids, one per column.
class TLinieTest : public TKelVirtualGridLine
{
public:
    // Both lists are indexed by column. The init lambdas read Valori for cell values and Merge for
    // merge ids.
    QStringList Valori, Merge;
};

// Runs f and returns the message of the EEroare it throws, or an empty string if it throws
// nothing. Any other exception type propagates to the test.
QString Mesaj(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EEroare &e) {
        return e.Mesaj();
    }
    return {};
}

// Counts the paints of a widget.
class TNumarPicturi : public QObject
{
public:
    // Number of paint events seen on the filtered widget. A test may reset it to zero between
    // checks.
    int Picturi = 0;
    // Returning false lets the paint go on to the widget, so counting does not change what is
    // drawn.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++Picturi;
        return false;
    }
};

// Counts the ticks a grid receives.
class TNumarTicuri : public QObject
{
public:
    // Read through load(). The filter only counts events of the type TKelTickEvent::Tip().
    std::atomic<int> Ticuri = 0;
    // Returning false lets each tick reach the grid, so highlights still fade while they are
    // counted.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == TKelTickEvent::Tip())
            ++Ticuri;
        return false;
    }
};

using TMerge = QList<QStringList>;
} // namespace

// QTest runs every private slot as a test, calling init before it and cleanup after it. A slot
// ending in _data supplies the table of rows for the slot of the same name.
class TTestKelVirtualGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void headerHeight();
    void noDataWithoutEvent();
    void columnDisplayName();
    void styleNumbersChecked();
    void styleChoice_data();
    void styleChoice();
    void formatCellOnlyForNonSelected();
    void colourSubstitution();
    void mismatchReportedOnceWhilePainting();
    void mergedBlock_data();
    void mergedBlock();
    void mergedBlockPaintedAsOne();
    void keyboard_data();
    void keyboard();
    void editKeysAskPotEdita_data();
    void editKeysAskPotEdita();
    void editKeyNotEditedReachesWindow();
    void clickSelectsCell();
    void selectCellMayRefuse();
    void clickOnHeader();
    void draggedWidthSurvives();
    void highlightFades_data();
    void highlightFades();
    void highlightCoversRow();
    void updateBatching();
    void endUpdateWithoutBegin();
    void columnAddRelayoutsTwice();
    void tickThreadPostsWhileOn();
    void threadEndsWithGrid();
    void screenshot();

private:
    // Adds Coloane columns named A, B, … each 80 wide, then Linii lines. Line r holds texts such
    // as "B3" (column letter, then r + 1) and uses Merge[r] as its merge ids. Everything happens
    // inside a single update.
    void Umple(int Coloane, int Linii, const TMerge &Merge = {});
    // sendEvent delivers the tick synchronously, so the fade step is complete when Tick returns.
    void Tick()
    {
        TKelTickEvent tick;
        QCoreApplication::sendEvent(m_g.get(), &tick);
    }
    // Viewport coordinates of a cell's centre, used as the target of mouse clicks and moves.
    QPoint Centru(int Col, int Row) const { return m_g->CellRect(Col, Row).center(); }

    // Fresh for each test. cleanup frees it before m_prompter.
    std::unique_ptr<TKelVirtualGrid> m_g;
    std::unique_ptr<TPrompterScriptat> m_prompter;
};

void TTestKelVirtualGrid::init()
{
    // Made before the grid. mismatchReportedOnceWhilePainting reads the messages it collects from
    // Erori.
    m_prompter = std::make_unique<TPrompterScriptat>();
    m_g = std::make_unique<TKelVirtualGrid>();
    m_g->setObjectName("G");
    m_g->setGeometry(50, 50, 640, 360);
    // Ticks come only from the tests, so fading is counted exactly.
    m_g->TickTack()->SetIntervalMs(3600 * 1000);
    // The static_cast requires that every line added to the grid is a TLinieTest.
    m_g->OnGetCellValue = [](TKelVirtualGridLine *Obj, int Coloana, TKelValoareDate &V) {
        auto *l = static_cast<TLinieTest *>(Obj);
        // For a column past the end of Valori, V is left untouched. An untouched value is what
        // produces the "!NoData!" text checked in noDataWithoutEvent.
        if (Coloana < l->Valori.size())
            V.SetString(l->Valori[Coloana]);
    };
    m_g->OnGetMergeID = [](TKelVirtualGridLine *Obj, int Coloana, QString &Id) {
        // QStringList::value gives an empty QString past the end of the list, the same as a ""
        // entry.
        Id = static_cast<TLinieTest *>(Obj)->Merge.value(Coloana);
    };
    // Waiting for exposure makes grabs, mouse positions and CellRect refer to a laid-out viewport.
    m_g->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_g.get()));
}

void TTestKelVirtualGrid::cleanup()
{
    // The grid is reset first, so it goes before the prompter that collects its errors.
    m_g.reset();
    m_prompter.reset();
}

void TTestKelVirtualGrid::Umple(int Coloane, int Linii, const TMerge &Merge)
{
    // The update pair makes the grid restructure once for the whole fill. updateBatching shows
    // that changes inside an update are held back until the last EndUpdate.
    m_g->BeginUpdate();
    for (int c = 0; c < Coloane; ++c) {
        auto *col = m_g->Coloane()->Add();
        col->SetNumeColoana(QString(QChar('A' + c)));
        // The layout test checks this width on every column.
        col->SetWidth(80);
    }
    for (int r = 0; r < Linii; ++r) {
        auto *l = new TLinieTest;
        for (int c = 0; c < Coloane; ++c)
            l->Valori << QStringLiteral("%1%2").arg(QChar('A' + c)).arg(r + 1);
        // Rows past the end of Merge get an empty list, so none of their cells are merged.
        l->Merge = Merge.value(r);
        m_g->ListaLinii()->AdaugaLinie(l);
    }
    m_g->EndUpdate();
}

void TTestKelVirtualGrid::layout_data()
{
    // Inputs are the number of columns, the number of lines and the fixed-column setting. The
    // expected values follow.
    QTest::addColumn<int>("coloane");
    QTest::addColumn<int>("linii");
    QTest::addColumn<int>("fixe");
    QTest::addColumn<int>("colCount");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<QPoint>("curent");
    // Even with nothing in it, the grid keeps one column and the header row, with nothing fixed.
    QTest::newRow("empty grid") << 0 << 0 << 1 << 1 << 1 << 0 << 0 << QPoint(0, 0);
    QTest::newRow("columns, no lines") << 3 << 0 << 1 << 3 << 1 << 1 << 0 << QPoint(1, 0);
    // Row count is lines + 1, because row 0 is the header. With no columns, no column is fixed.
    QTest::newRow("lines, no columns") << 0 << 4 << 1 << 1 << 5 << 0 << 1 << QPoint(0, 1);
    QTest::newRow("one fixed") << 3 << 4 << 1 << 3 << 5 << 1 << 1 << QPoint(1, 1);
    QTest::newRow("no fixed") << 3 << 4 << 0 << 3 << 5 << 0 << 1 << QPoint(0, 1);
    // A negative fixed count is clamped to 0.
    QTest::newRow("negative fixed") << 3 << 4 << -2 << 3 << 5 << 0 << 1 << QPoint(0, 1);
    QTest::newRow("two fixed") << 3 << 4 << 2 << 3 << 5 << 2 << 1 << QPoint(2, 1);
    // A fixed count of at least the column count falls back to 1. So does 9 with 2 columns.
    QTest::newRow("fixed = columns") << 3 << 4 << 3 << 3 << 5 << 1 << 1 << QPoint(1, 1);
    QTest::newRow("fixed > columns") << 2 << 4 << 9 << 2 << 5 << 1 << 1 << QPoint(1, 1);
    // With a single column, nothing is fixed, so the current cell can sit in column 0.
    QTest::newRow("one column, fixed 1") << 1 << 4 << 1 << 1 << 5 << 0 << 1 << QPoint(0, 1);
}

void TTestKelVirtualGrid::layout()
{
    QFETCH(int, coloane);
    QFETCH(int, linii);
    QFETCH(int, fixe);
    // Set before Umple, so the setting is applied when the columns and lines arrive.
    m_g->SetNrColoaneFixe(fixe);
    Umple(coloane, linii);
    QTEST(m_g->ColCount(), "colCount");
    QTEST(m_g->RowCount(), "rowCount");
    QTEST(m_g->FixedCols(), "fixedCols");
    QTEST(m_g->FixedRows(), "fixedRows");
    // The current cell starts on the first non-fixed column, at row 1 when there are lines
    // (otherwise row 0).
    QTEST(QPoint(m_g->Col(), m_g->Row()), "curent");
    for (int c = 0; c < coloane; ++c)
        QCOMPARE(m_g->ColWidth(c), 80);
    // Rows 1 to linii are lines with the default height of 24. Row 0 is the header and is left
    // out.
    for (int r = 1; r <= linii; ++r)
        QCOMPARE(m_g->RowHeight(r), 24);
}

void TTestKelVirtualGrid::headerHeight()
{
    // Checks the defaults: header 48 high, one fixed column, no options.
    QCOMPARE(m_g->HeaderHeight(), 48);
    QCOMPARE(m_g->NrColoaneFixe(), 1);
    QCOMPARE(m_g->Optiuni(), TKelVirtualGrid::TKelGridOptions());
    Umple(2, 3);
    m_g->SetHeaderHeight(60);
    QCOMPARE(m_g->HeaderHeight(), 60);
    auto *l = new TLinieTest;
    // Umple made three lines, so this fourth line is row 4 and takes its own height of 40. Row 0
    // follows the header height.
    l->InaltimeLinie = 40;
    m_g->ListaLinii()->AdaugaLinie(l);
    QCOMPARE(m_g->RowHeight(0), 60);
    QCOMPARE(m_g->RowHeight(4), 40);
    QCOMPARE(m_g->RowHeight(3), 24);
}

void TTestKelVirtualGrid::noDataWithoutEvent()
{
    Umple(3, 2);
    // With no value event at all, the cell text is "!NoData!".
    m_g->OnGetCellValue = nullptr;
    QCOMPARE(m_g->TextCelula(1, 1), QString("!NoData!"));
    // An event that sets no value gives the same text.
    m_g->OnGetCellValue = [](TKelVirtualGridLine *, int, TKelValoareDate &) {};
    QCOMPARE(m_g->TextCelula(2, 2), QString("!NoData!"));
    // The column's own text event skips the values; the custom text has the last word.
    m_g->Coloane()->Item(2)->OnGetText = [](TKelVirtualGridLine *, QString &Text) { Text = "direct"; };
    QCOMPARE(m_g->TextCelula(2, 2), QString("direct"));
    m_g->OnCustomText = [](TKelVirtualGridLine *, const TKelValoareDate &, int Coloana, QString &Text) {
        Text += QStringLiteral("/%1").arg(Coloana);
    };
    // Column 1 has no OnGetText, so its "!NoData!" goes through OnCustomText and becomes
    // "!NoData!/1".
    QCOMPARE(m_g->TextCelula(1, 2), QString("!NoData!/1"));
}

void TTestKelVirtualGrid::columnDisplayName()
{
    Umple(2, 0);
    // The display name is the index in brackets followed by the column name.
    QCOMPARE(m_g->Coloane()->Item(1)->DisplayName(), QString("[1] B"));
    m_g->Coloane()->Item(0)->SetNumeColoana({});
    // An empty name shows a placeholder after the index.
    QCOMPARE(m_g->Coloane()->Item(0)->DisplayName(), QString("[0] <fara nume>"));
}

void TTestKelVirtualGrid::styleNumbersChecked()
{
    Umple(1, 1);
    TKelVirtualGridColumn *c = m_g->Coloane()->Item(0);
    // Stil accepts only numbers 1 to 10 and throws otherwise.
    QCOMPARE(Mesaj([&] { c->Stil(0); }), QString("Sunt definite stiluri de la 1 la 10"));
    QCOMPARE(Mesaj([&] { c->Stil(11); }), QString("Sunt definite stiluri de la 1 la 10"));
    // Style 1 is active by default, and styles 2 to 10 are not.
    QVERIFY(c->Stil1()->Activ());
    for (int s = 2; s <= 10; ++s)
        QVERIFY(!c->Stil(s)->Activ());
    TKelVirtualGridLine l;
    // Out-of-range style numbers on a line throw, and the line keeps style 1.
    QCOMPARE(Mesaj([&] { l.SetStil(0); }), QString("Stil trebuie sa fie de la 1 la 10"));
    QCOMPARE(Mesaj([&] { l.SetStil(11); }), QString("Stil trebuie sa fie de la 1 la 10"));
    QCOMPARE(l.Stil(), 1);
}

void TTestKelVirtualGrid::styleChoice_data()
{
    // Inputs are the line's style, the column's active styles, whether the cell is current, and
    // the line's own background. The expected background follows.
    QTest::addColumn<int>("stilLinie");
    QTest::addColumn<QList<int>>("active");
    QTest::addColumn<bool>("curenta");
    QTest::addColumn<QColor>("fundalLinie");
    QTest::addColumn<QColor>("asteptat");
    // Style s paints background (10 s, 0, 0), selected (0, 10 s, 0).
    auto n = [](int s) { return QColor(10 * s, 0, 0); };
    auto sel = [](int s) { return QColor(0, 10 * s, 0); };
    QTest::newRow("style 1") << 1 << QList<int>{} << false << QColor() << n(1);
    QTest::newRow("own style active") << 4 << QList<int>{4} << false << QColor() << n(4);
    // Style 6 is not active, so the highest active style below it is used: 3, giving (30, 0, 0).
    // Style 8 is above 6 and is ignored.
    QTest::newRow("highest active below") << 6 << QList<int>{2, 3, 8} << false << QColor() << n(3);
    // No active style at or below 5 means the choice falls back to style 1.
    QTest::newRow("none active falls to 1") << 5 << QList<int>{7} << false << QColor() << n(1);
    // The current cell takes the selected background of its style.
    QTest::newRow("current cell") << 3 << QList<int>{3} << true << QColor() << sel(3);
    QTest::newRow("line colour overrides") << 3 << QList<int>{3} << false << QColor(1, 2, 3) << QColor(1, 2, 3);
    // A line colour replaces only the normal background. The current cell still shows the style's
    // selected colour.
    QTest::newRow("not on the current cell") << 3 << QList<int>{3} << true << QColor(1, 2, 3) << sel(3);
}

void TTestKelVirtualGrid::styleChoice()
{
    QFETCH(int, stilLinie);
    QFETCH(QList<int>, active);
    QFETCH(bool, curenta);
    QFETCH(QColor, fundalLinie);
    Umple(3, 3);
    TKelVirtualGridColumn *c = m_g->Coloane()->Item(2);
    for (int s = 1; s <= 10; ++s) {
        c->Stil(s)->CuloareBackgroundNormal()->SetBaseColor(QColor(10 * s, 0, 0));
        c->Stil(s)->CuloareBackgroundSelectat()->SetBaseColor(QColor(0, 10 * s, 0));
        c->Stil(s)->SetAliniere(s % 2 ? Qt::AlignRight : Qt::AlignHCenter);
    }
    for (int s : active)
        c->Stil(s)->SetActiv(true);
    auto *l = m_g->Linie(2);
    l->SetStil(stilLinie);
    l->CuloareFundal = fundalLinie;
    // Opposite flags are both set on purpose. The checks expect bold, no italic, and size 11, so
    // italic off wins over italic on and aSize11 wins over aSize6.
    l->Atribute = TKelVirtualGridLine::aBoldOn | TKelVirtualGridLine::aItalicOn | TKelVirtualGridLine::aItalicOff
                | TKelVirtualGridLine::aSize6 | TKelVirtualGridLine::aSize11;
    // MutaCurent returns true when the move is made. Here the move makes (2, 2) the current cell.
    if (curenta)
        QVERIFY(m_g->MutaCurent(2, 2));
    const auto a = m_g->AspectCelula(2, 2);
    QTEST(a.Fundal, "asteptat");
    // CuloareFundal must agree with the colour that AspectCelula reports.
    QCOMPARE(m_g->CuloareFundal(2, 2), a.Fundal);
    QCOMPARE(a.Selectat, curenta);
    QVERIFY(a.Font.bold());
    QVERIFY(!a.Font.italic());
    QCOMPARE(a.Font.pointSize(), 11);
    // The painted pixel is the chosen colour.
    const QImage img = m_g->viewport()->grab().toImage();
    // The pixel 4 right and 3 down from the cell's corner is inside its background. Both sides are
    // compared as QRgb, so differences in QColor spec do not matter.
    QCOMPARE(img.pixelColor(m_g->CellRect(2, 2).topLeft() + QPoint(4, 3)).rgb(), a.Fundal.rgb());
}

void TTestKelVirtualGrid::formatCellOnlyForNonSelected()
{
    Umple(3, 3);
    QList<QPoint> cerute;
    // The row is IndexOf + 1, because grid row 0 is the header.
    m_g->OnFormatCell = [&](TKelVirtualGridLine *Obj, int Coloana, QColor &Bk, QFont &, QColor &Text) {
        cerute << QPoint(Coloana, m_g->ListaLinii()->IndexOf(Obj) + 1);
        Bk = Qt::yellow;
        Text = Qt::red;
    };
    QVERIFY(m_g->MutaCurent(2, 2));
    const auto a = m_g->AspectCelula(1, 2);
    QCOMPARE(a.Fundal, QColor(Qt::yellow));
    QCOMPARE(a.CuloareFont, QColor(Qt::red));
    // Only the non-selected cell (1, 2) was asked to format.
    QCOMPARE(cerute, QList<QPoint>{QPoint(1, 2)});
    // The current cell keeps its own colours, and the count below confirms the handler was not
    // called for it.
    QVERIFY(m_g->AspectCelula(2, 2).Fundal != QColor(Qt::yellow));
    QCOMPARE(cerute.size(), 1);
}

void TTestKelVirtualGrid::colourSubstitution()
{
    Umple(2, 2);
    // The same colour is given to the body style and to the header of column 1.
    m_g->Coloane()->Item(1)->Stil1()->CuloareBackgroundNormal()->SetBaseColor(QColor(243, 250, 220));
    m_g->Coloane()->Item(1)->SetCuloareHeader(QColor(243, 250, 220));
    // The grid shows (207, 216, 247) in place of the colour that was set, both in AspectCelula and
    // in the painted pixels below.
    QCOMPARE(m_g->AspectCelula(1, 2).Fundal, QColor(207, 216, 247));
    const QImage img = m_g->viewport()->grab().toImage();
    QCOMPARE(img.pixelColor(m_g->CellRect(1, 2).topLeft() + QPoint(40, 4)), QColor(207, 216, 247));
    // Row 0 is the header, so the same replacement applies to header painting.
    QCOMPARE(img.pixelColor(m_g->CellRect(1, 0).topLeft() + QPoint(4, 4)), QColor(207, 216, 247));
}

void TTestKelVirtualGrid::mismatchReportedOnceWhilePainting()
{
    Umple(3, 3);
    // The lines give String values, so reading column B as Integer is a mismatch.
    m_g->Coloane()->Item(1)->SetTipDeDate(atInteger);
    // Two paints each meet the mismatch, yet the prompter must end with exactly one message.
    m_g->viewport()->grab();
    m_g->viewport()->grab();
    // QTRY retries while processing events, so it allows the report to arrive through the event
    // loop.
    QTRY_COMPARE(m_prompter->Erori,
                 QStringList{"Nepotrivire de date cand citesc coloana B: Am primit String, asteptam Integer"});
    // Outside painting, the same mismatch is thrown directly as an EEroare.
    QCOMPARE(Mesaj([&] { m_g->TextCelula(1, 1); }),
             QString("Nepotrivire de date cand citesc coloana B: Am primit String, asteptam Integer"));
}

void TTestKelVirtualGrid::mergedBlock_data()
{
    QTest::addColumn<TMerge>("merge");
    QTest::addColumn<QPoint>("celula");
    QTest::addColumn<QRect>("bloc");
    // Each inner list is one line (grid rows 1 to 3), indexed by column. Bloc returns the block as
    // a rect with inclusive corners, in (column, row).
    const TMerge m = {{"", "x", "x", "x"}, {"", "x", "", "y"}, {"", "", "", "y"}};
    // A cell with an empty id is a 1×1 block at its own position.
    QTest::newRow("not merged") << m << QPoint(0, 1) << QRect(0, 1, 1, 1);
    QTest::newRow("row run from its start") << m << QPoint(1, 1) << QRect(QPoint(1, 1), QPoint(3, 2));
    QTest::newRow("row run from its end") << m << QPoint(3, 1) << QRect(QPoint(1, 1), QPoint(3, 1));
    // Id y covers column 3 in rows 2 and 3, and the same block is found from either end.
    QTest::newRow("column run") << m << QPoint(3, 2) << QRect(QPoint(3, 2), QPoint(3, 3));
    QTest::newRow("column run from below") << m << QPoint(3, 3) << QRect(QPoint(3, 2), QPoint(3, 3));
    // Id z also appears in fixed column 0, but the block starts at column 1.
    QTest::newRow("stays right of the fixed column") << TMerge{{"z", "z", "z", ""}} << QPoint(2, 1)
                                                      << QRect(QPoint(1, 1), QPoint(2, 1));
}

void TTestKelVirtualGrid::mergedBlock()
{
    QFETCH(TMerge, merge);
    QFETCH(QPoint, celula);
    Umple(4, 3, merge);
    QTEST(m_g->Bloc(celula.x(), celula.y()), "bloc");
}

void TTestKelVirtualGrid::mergedBlockPaintedAsOne()
{
    // The first list is row 1, where nothing is merged. The second is row 2, where columns 1 and 2
    // share id m.
    Umple(4, 3, {{"", "", "", ""}, {"", "m", "m", ""}});
    QVERIFY(m_g->MutaCurent(1, 1));
    // No line between the merged cells; their text shows once, from the first cell.
    const QImage img = m_g->viewport()->grab().toImage();
    const QRect a = m_g->CellRect(1, 2), b = m_g->CellRect(2, 2);
    // A pixel on the right edge of (1, 2) matches one inside (2, 2), so no grid line is drawn
    // between the merged cells.
    QCOMPARE(img.pixelColor(a.right(), a.center().y() - 8), img.pixelColor(b.center().x(), b.center().y() - 8));
    // In unmerged row 1, the same edge pixel differs from the cell's inside, which shows there
    // that a line is drawn.
    QVERIFY(img.pixelColor(a.right(), m_g->CellRect(1, 1).center().y() - 8)
            != img.pixelColor(a.center().x(), m_g->CellRect(1, 1).center().y() - 8));
    // Repainting a cell of the block repaints all of it; selecting it selects all of it.
    QVERIFY(m_g->MutaCurent(2, 2));
    QVERIFY(m_g->AspectCelula(1, 2).Selectat);
    QVERIFY(m_g->AspectCelula(2, 2).Selectat);
}

void TTestKelVirtualGrid::keyboard_data()
{
    QTest::addColumn<TMerge>("merge");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QList<int>>("taste");
    QTest::addColumn<QPoint>("final");
    // Modifiers are ORed into the key number here and split apart again in keyboard().
    const int ctrl = int(Qt::ControlModifier);
    const TMerge fara;
    QTest::newRow("right, down") << fara << QPoint(1, 1) << QList<int>{Qt::Key_Right, Qt::Key_Down} << QPoint(2, 2);
    // Column 0 is fixed, so Left stops at column 1.
    QTest::newRow("left stops before fixed") << fara << QPoint(2, 1) << QList<int>{Qt::Key_Left, Qt::Key_Left}
                                            << QPoint(1, 1);
    // Row 0 is the header, so Up stops at row 1.
    QTest::newRow("up stops before header") << fara << QPoint(1, 2) << QList<int>{Qt::Key_Up, Qt::Key_Up}
                                           << QPoint(1, 1);
    QTest::newRow("right edge") << fara << QPoint(3, 1) << QList<int>{Qt::Key_Right} << QPoint(3, 1);
    QTest::newRow("bottom edge") << fara << QPoint(1, 4) << QList<int>{Qt::Key_Down} << QPoint(1, 4);
    QTest::newRow("end, home") << fara << QPoint(2, 3) << QList<int>{Qt::Key_End} << QPoint(3, 3);
    QTest::newRow("home") << fara << QPoint(3, 3) << QList<int>{Qt::Key_Home} << QPoint(1, 3);
    // With 3 lines filled, Ctrl+End goes to the last column and row, (3, 4). Ctrl+Home goes back
    // to (1, 1).
    QTest::newRow("ctrl end") << fara << QPoint(1, 1) << QList<int>{Qt::Key_End | ctrl} << QPoint(3, 4);
    QTest::newRow("ctrl home") << fara << QPoint(3, 4) << QList<int>{Qt::Key_Home | ctrl} << QPoint(1, 1);
    // Four lines fit in the viewport, so PageDown reaches the last row.
    QTest::newRow("page down") << fara << QPoint(1, 1) << QList<int>{Qt::Key_PageDown} << QPoint(1, 4);
    // Block a covers columns 1 and 2 of row 1. Block b covers column 2 in rows 2 to 4.
    const TMerge m = {{"", "a", "a", ""}, {"", "", "b", ""}, {"", "", "b", ""}, {"", "", "b", ""}};
    // Right moves past the rest of block a, landing on column 3 instead of 2.
    QTest::newRow("right skips a block") << m << QPoint(1, 1) << QList<int>{Qt::Key_Right} << QPoint(3, 1);
    QTest::newRow("left skips a block") << m << QPoint(3, 1) << QList<int>{Qt::Key_Left, Qt::Key_Left}
                                        << QPoint(1, 1);
    QTest::newRow("down skips a block") << m << QPoint(2, 1) << QList<int>{Qt::Key_Down, Qt::Key_Down}
                                        << QPoint(2, 4);
    // From (2, 4), inside block b, one Up passes over the whole block and reaches (2, 1).
    QTest::newRow("up skips a block") << m << QPoint(2, 4) << QList<int>{Qt::Key_Up} << QPoint(2, 1);
}

void TTestKelVirtualGrid::keyboard()
{
    QFETCH(TMerge, merge);
    QFETCH(QPoint, start);
    QFETCH(QList<int>, taste);
    // Four columns and four lines give cells from (1, 1) to (3, 4) that can be reached.
    Umple(4, 4, merge);
    m_g->setFocus();
    QVERIFY(m_g->MutaCurent(start.x(), start.y()));
    // The spy is created after the start move, so it records only the moves made by the keys.
    QSignalSpy schimbat(m_g.get(), &TKelCustomDrawGrid::CurentSchimbat);
    for (int t : taste)
        QTest::keyClick(m_g.get(), Qt::Key(t & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(t & Qt::KeyboardModifierMask));
    QTEST(QPoint(m_g->Col(), m_g->Row()), "final");
    QFETCH(QPoint, final);
    // When the keys move the cell, the last CurentSchimbat carries the final column and row. When
    // nothing moves, the spy is not checked.
    if (final != start)
        QCOMPARE(schimbat.last(), (QVariantList{final.x(), final.y()}));
}

void TTestKelVirtualGrid::editKeysAskPotEdita_data()
{
    // Rows give the key, its modifiers, and whether the cell has a value. The expected results are
    // whether OnPotEdita is asked and where the current cell ends up.
    QTest::addColumn<int>("tasta");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<bool>("valoare");
    QTest::addColumn<bool>("intrebat");
    QTest::addColumn<QPoint>("final");
    const int kp = int(Qt::KeypadModifier);
    QTest::newRow("enter") << int(Qt::Key_Return) << 0 << QPoint(2, 2) << true << true << QPoint(2, 2);
    QTest::newRow("letter") << int(Qt::Key_K) << 0 << QPoint(2, 2) << true << true << QPoint(2, 2);
    QTest::newRow("digit") << int(Qt::Key_7) << 0 << QPoint(2, 2) << true << true << QPoint(2, 2);
    QTest::newRow("keypad 5") << int(Qt::Key_5) << kp << QPoint(2, 2) << true << true << QPoint(2, 2);
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << kp << QPoint(2, 2) << true << true << QPoint(2, 2);
    // F11 asks whether the cell may be edited, but F12 does not.
    QTest::newRow("F11") << int(Qt::Key_F11) << 0 << QPoint(2, 2) << true << true << QPoint(2, 2);
    QTest::newRow("F12 is not") << int(Qt::Key_F12) << 0 << QPoint(2, 2) << true << false << QPoint(2, 2);
    // Keypad 0 does not ask, while keypad 5 and keypad plus do.
    QTest::newRow("keypad 0 is not") << int(Qt::Key_0) << kp << QPoint(2, 2) << true << false << QPoint(2, 2);
    // Without a cell value, a letter does not ask at all.
    QTest::newRow("no value, no question") << int(Qt::Key_K) << 0 << QPoint(2, 2) << false << false << QPoint(2, 2);
    // Keypad 2 is treated as an edit key, not as a Down arrow, so the cell does not move.
    QTest::newRow("keypad 2 does not move") << int(Qt::Key_2) << kp << QPoint(2, 2) << true << true << QPoint(2, 2);
    QTest::newRow("arrow moves") << int(Qt::Key_Down) << 0 << QPoint(2, 2) << true << false << QPoint(2, 3);
}

void TTestKelVirtualGrid::editKeysAskPotEdita()
{
    QFETCH(int, tasta);
    QFETCH(int, modificatori);
    QFETCH(QPoint, start);
    QFETCH(bool, valoare);
    Umple(3, 3);
    if (!valoare)
        m_g->OnGetCellValue = [](TKelVirtualGridLine *, int, TKelValoareDate &) {};
    QList<int> intrebari;
    m_g->OnPotEdita = [&](TKelVirtualGridLine *, int Coloana, bool &PotEdita) {
        // The grid must offer true before the handler answers.
        QVERIFY(PotEdita);
        intrebari << Coloana;
        // Answering false means no edit starts, so only the question and the final position are
        // tested.
        PotEdita = false;
    };
    QVERIFY(m_g->MutaCurent(start.x(), start.y()));
    m_g->setFocus();
    QTest::keyClick(m_g.get(), Qt::Key(tasta), Qt::KeyboardModifiers(modificatori));
    QFETCH(bool, intrebat);
    // When asked, exactly one question is made, for the start column.
    QCOMPARE(intrebari, intrebat ? QList<int>{start.x()} : QList<int>{});
    QTEST(QPoint(m_g->Col(), m_g->Row()), "final");
}

// An edit key that edits nothing (a read-only grid) is left to the window, where Enter may mean "Ok";
// one the grid may edit with stays with it.
void TTestKelVirtualGrid::editKeyNotEditedReachesWindow()
{
    Umple(3, 3);
    bool poate = false;
    // poate is captured by reference, so the loop below changes the answer for each pass.
    m_g->OnPotEdita = [&poate](TKelVirtualGridLine *, int, bool &PotEdita) { PotEdita = poate; };
    QVERIFY(m_g->MutaCurent(2, 2));
    for (bool p : {false, true}) {
        poate = p;
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_K}) {
            // Each key carries its text, as a real key press would.
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_K ? QStringLiteral("k") : QStringLiteral("\r"));
            QCoreApplication::sendEvent(m_g.get(), &e);
            // The grid accepts the key only when the cell may be edited. Otherwise the event stays
            // unaccepted and can go on to the window.
            QCOMPARE(e.isAccepted(), p);
        }
    }
    QKeyEvent sageata(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(m_g.get(), &sageata);
    // Arrow keys are accepted whatever OnPotEdita would answer.
    QVERIFY(sageata.isAccepted());
}

void TTestKelVirtualGrid::clickSelectsCell()
{
    Umple(4, 5);
    QList<QPoint> selectate;
    m_g->OnSelectCell = [&](QObject *Sender, int ACol, int ARow, bool &CanSelect) {
        // The handler receives the grid as Sender, with CanSelect true on entry.
        QCOMPARE(Sender, m_g.get());
        QVERIFY(CanSelect);
        selectate << QPoint(ACol, ARow);
    };
    QSignalSpy clic(m_g.get(), &TKelCustomDrawGrid::CelulaApasata);
    QTest::mouseClick(m_g->viewport(), Qt::LeftButton, {}, Centru(3, 4));
    QCOMPARE(QPoint(m_g->Col(), m_g->Row()), QPoint(3, 4));
    QCOMPARE(selectate, QList<QPoint>{QPoint(3, 4)});
    // One click gives exactly one CelulaApasata, carrying (column, row).
    QCOMPARE(clic.size(), 1);
    QCOMPARE(clic.first(), (QVariantList{3, 4}));
    QVERIFY(m_g->hasFocus());
    // The fixed column is not selected.
    QTest::mouseClick(m_g->viewport(), Qt::LeftButton, {}, Centru(0, 2));
    // Clicking a fixed-column cell leaves the current cell alone.
    QCOMPARE(QPoint(m_g->Col(), m_g->Row()), QPoint(3, 4));
    // A click outside the cells changes nothing.
    QTest::mouseClick(m_g->viewport(), Qt::LeftButton, {}, QPoint(630, 300));
    QCOMPARE(QPoint(m_g->Col(), m_g->Row()), QPoint(3, 4));
    // Neither of the last two clicks called OnSelectCell.
    QCOMPARE(selectate.size(), 1);
}

void TTestKelVirtualGrid::selectCellMayRefuse()
{
    Umple(4, 5);
    // Any cell in column 2 is refused.
    m_g->OnSelectCell = [](QObject *, int ACol, int, bool &CanSelect) { CanSelect = ACol != 2; };
    QTest::mouseClick(m_g->viewport(), Qt::LeftButton, {}, Centru(2, 3));
    // The refused click leaves the start cell, (1, 1), current.
    QCOMPARE(QPoint(m_g->Col(), m_g->Row()), QPoint(1, 1));
    m_g->setFocus();
    QTest::keyClick(m_g.get(), Qt::Key_Right);
    // Right would enter column 2, so it is refused as well.
    QCOMPARE(QPoint(m_g->Col(), m_g->Row()), QPoint(1, 1));
    QTest::keyClick(m_g.get(), Qt::Key_Down);
    // Down stays in column 1 and is allowed.
    QCOMPARE(QPoint(m_g->Col(), m_g->Row()), QPoint(1, 2));
}

void TTestKelVirtualGrid::clickOnHeader()
{
    Umple(4, 5);
    int selectari = 0;
    m_g->OnSelectCell = [&](QObject *, int, int, bool &) { ++selectari; };
    QSignalSpy header(m_g.get(), &TKelCustomDrawGrid::HeaderApasat);
    QTest::mouseClick(m_g->viewport(), Qt::LeftButton, {}, Centru(2, 0));
    QCOMPARE(header.size(), 1);
    // HeaderApasat carries the column clicked on.
    QCOMPARE(header.first().first().toInt(), 2);
    // A header click neither asks OnSelectCell nor moves the current cell.
    QCOMPARE(selectari, 0);
    QCOMPARE(QPoint(m_g->Col(), m_g->Row()), QPoint(1, 1));
}

void TTestKelVirtualGrid::draggedWidthSurvives()
{
    Umple(3, 2);
    const QRect h = m_g->CellRect(1, 0);
    // The first pixel past column 1's header rect is the border between columns 1 and 2, where
    // dragging resizes column 1.
    const QPoint separator(h.right() + 1, h.center().y());
    QTest::mousePress(m_g->viewport(), Qt::LeftButton, {}, separator);
    // The move event is built by hand so that it carries the held left button while dragging.
    QMouseEvent mutare(QEvent::MouseMove, QPointF(separator + QPoint(50, 0)), m_g->viewport()->mapToGlobal(QPointF(separator + QPoint(50, 0))),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_g->viewport(), &mutare);
    QTest::mouseRelease(m_g->viewport(), Qt::LeftButton, {}, separator + QPoint(50, 0));
    // 80 plus the 50-pixel drag gives 130.
    QCOMPARE(m_g->ColWidth(1), 130);
    // Adding lines keeps it, so does an update of the whole grid.
    m_g->ListaLinii()->AdaugaLinie(new TLinieTest);
    m_g->BeginUpdate();
    m_g->Coloane()->Item(2)->SetWidth(90);
    m_g->EndUpdate();
    QCOMPARE(m_g->ColWidth(1), 130);
    QCOMPARE(m_g->ColWidth(2), 90);
    // The program changing the design width wins.
    m_g->Coloane()->Item(1)->SetWidth(70);
    QCOMPARE(m_g->ColWidth(1), 70);
}

void TTestKelVirtualGrid::highlightFades_data()
{
    // Inputs are ticks applied after the mouse leaves. The result is the left cell's intensity.
    QTest::addColumn<int>("ticuri");
    QTest::addColumn<int>("intensitate");
    // Intensity starts at 10 under the mouse and loses 2 per tick, so 4 ticks leave 2.
    QTest::newRow("no tick") << 0 << 10;
    QTest::newRow("1") << 1 << 8;
    QTest::newRow("2") << 2 << 6;
    QTest::newRow("3") << 3 << 4;
    QTest::newRow("4") << 4 << 2;
    // After 5 ticks it reaches 0 and stays there, as 9 ticks show.
    QTest::newRow("5: gone") << 5 << 0;
    QTest::newRow("9: gone") << 9 << 0;
}

void TTestKelVirtualGrid::highlightFades()
{
    QFETCH(int, ticuri);
    QFETCH(int, intensitate);
    Umple(4, 4);
    // Read before any hover, as the unlit colour.
    const QColor normal = m_g->CuloareFundal(2, 3);
    QTest::mouseMove(m_g->viewport(), Centru(2, 3));
    QCOMPARE(m_g->CeluleFierbinti().Intensitate(2, 3), 10);
    // Hovering a cell starts the tick thread.
    QVERIFY(m_g->TickTack()->Pornit());
    QCOMPARE(m_g->ColoanaSubMouse(), 2);
    // The fixed column does not light up.
    QTest::mouseMove(m_g->viewport(), Centru(0, 3));
    // Fixed column 0 never lights up.
    QCOMPARE(m_g->CeluleFierbinti().Intensitate(0, 3), 0);
    // Leaving (2, 3) for (3, 3) lets (2, 3) fade with the ticks below.
    QTest::mouseMove(m_g->viewport(), Centru(3, 3));
    for (int i = 0; i < ticuri; ++i)
        Tick();
    QCOMPARE(m_g->CeluleFierbinti().Intensitate(2, 3), intensitate);
    // The cell under the mouse stays lit.
    QCOMPARE(m_g->CeluleFierbinti().Intensitate(3, 3), 10);
    // Expected colours run from the normal colour toward a light-blue shade of it.
    const QList<QColor> trepte = ColorGradient(normal, ShadeLiteLiteBlue(ShadeLiteLiteBlue(normal)), 9);
    // Intensity n takes step n − 1, so intensity 6 gives trepte[5]. Intensity 0 means the normal
    // colour.
    const QColor asteptat = intensitate > 1 ? trepte[intensitate - 1] : normal;
    QCOMPARE(m_g->CuloareFundal(2, 3), asteptat);
    const QImage img = m_g->viewport()->grab().toImage();
    // The painted pixel must match the expected colour.
    QCOMPARE(img.pixelColor(m_g->CellRect(2, 3).topLeft() + QPoint(40, 4)).rgb(), asteptat.rgb());
}

void TTestKelVirtualGrid::highlightCoversRow()
{
    Umple(4, 4);
    // With this option, hovering lights every non-fixed cell of the row.
    m_g->SetOptiuni(TKelVirtualGrid::goSelectezLinia);
    QTest::mouseMove(m_g->viewport(), Centru(2, 3));
    for (int c = 1; c < 4; ++c)
        QCOMPARE(m_g->CeluleFierbinti().Intensitate(c, 3), 10);
    QCOMPARE(m_g->CeluleFierbinti().Intensitate(0, 3), 0);
    // Along the row nothing fades; leaving the row fades all of it.
    QTest::mouseMove(m_g->viewport(), Centru(1, 3));
    // Moving along the same row keeps the whole row lit, so a tick does not fade it.
    Tick();
    QCOMPARE(m_g->CeluleFierbinti().Intensitate(3, 3), 10);
    QTest::mouseMove(m_g->viewport(), Centru(1, 4));
    Tick();
    // After leaving row 3, one tick brings its cells from 10 to 8, while row 4 is lit at 10.
    QCOMPARE(m_g->CeluleFierbinti().Intensitate(3, 3), 8);
    QCOMPARE(m_g->CeluleFierbinti().Intensitate(2, 4), 10);
    // The current row is painted in the highlight colour.
    QCOMPARE(m_g->CuloareFundal(3, 1), QGuiApplication::palette().color(QPalette::Highlight));
}

void TTestKelVirtualGrid::updateBatching()
{
    QSignalSpy structura(m_g.get(), &TKelVirtualGrid::StructuraActualizata);
    TNumarPicturi picturi;
    m_g->viewport()->installEventFilter(&picturi);
    // Two nested levels, plus the pair inside Umple, make three. The EndUpdate at 640 returns to
    // one level, not zero.
    m_g->BeginUpdate();
    m_g->BeginUpdate();
    Umple(3, 50);
    m_g->Coloane()->Item(1)->SetNumeColoana("nou");
    m_g->Coloane()->Item(1)->Stil1()->SetAliniere(Qt::AlignRight);
    // A repaint asked for during an update is held back as well.
    m_g->RepaintCell(1, 1);
    m_g->EndUpdate();
    // Runs any queued paint, so a zero count really means nothing was painted.
    QCoreApplication::processEvents();
    QCOMPARE(structura.size(), 0);
    // Still one level deep, so the 50 added lines are not shown yet.
    QCOMPARE(m_g->RowCount(), 1);
    QCOMPARE(picturi.Picturi, 0);
    // Leaving the last level applies everything at once, with a single StructuraActualizata.
    m_g->EndUpdate();
    QCOMPARE(structura.size(), 1);
    QCOMPARE(m_g->RowCount(), 51);
    QCOMPARE(m_g->ColCount(), 3);
    // The repaint arrives through the event loop, so QTRY waits for it.
    QTRY_VERIFY(picturi.Picturi > 0);
    // Outside an update every change repaints.
    picturi.Picturi = 0;
    // Outside an update, renaming a column repaints without restructuring the grid.
    m_g->Coloane()->Item(2)->SetNumeColoana("altul");
    QTRY_VERIFY(picturi.Picturi > 0);
    QCOMPARE(structura.size(), 1);
}

void TTestKelVirtualGrid::endUpdateWithoutBegin()
{
    // EndUpdate with no matching BeginUpdate throws.
    QCOMPARE(Mesaj([&] { m_g->EndUpdate(); }), QString("EndUpdate fara BeginUpdate"));
    m_g->BeginUpdate();
    m_g->EndUpdate();
    // After a matched pair, one more EndUpdate throws again, so the nesting depth does not go
    // below zero.
    QCOMPARE(Mesaj([&] { m_g->EndUpdate(); }), QString("EndUpdate fara BeginUpdate"));
    QVERIFY(!m_g->InUpdate());
}

void TTestKelVirtualGrid::columnAddRelayoutsTwice()
{
    Umple(2, 3);
    QSignalSpy structura(m_g.get(), &TKelVirtualGrid::StructuraActualizata);
    // Adding a column restructures at once, and a second time through the event loop.
    m_g->Coloane()->Add();
    QCOMPARE(structura.size(), 1);
    QCOMPARE(m_g->ColCount(), 3);
    // A column added without setting a width reports 128.
    QCOMPARE(m_g->ColWidth(2), 128);
    QTRY_COMPARE(structura.size(), 2);
    m_g->Coloane()->Delete(0);
    QCOMPARE(m_g->ColCount(), 2);
    // Deleting a column also restructures twice, bringing the count from 2 to 4.
    QTRY_COMPARE(structura.size(), 4);
}

void TTestKelVirtualGrid::tickThreadPostsWhileOn()
{
    Umple(3, 3);
    TNumarTicuri ticuri;
    m_g->installEventFilter(&ticuri);
    // At 10 ms, ticks would arrive quickly if the thread were sending them.
    m_g->TickTack()->SetIntervalMs(10);
    QTest::qWait(80);
    // Until something is hovered, no ticks come.
    QCOMPARE(ticuri.Ticuri.load(), 0);
    QTest::mouseMove(m_g->viewport(), Centru(2, 2));
    // Moving from (2, 2) to (2, 3) leaves (2, 2) to fade from ticks alone.
    QTest::mouseMove(m_g->viewport(), Centru(2, 3));
    QTRY_VERIFY(ticuri.Ticuri.load() >= 5);
    // It has faded by itself and keeps ticking.
    QTRY_COMPARE(m_g->CeluleFierbinti().Intensitate(2, 2), 0);
    QVERIFY(m_g->TickTack()->Pornit());
    m_g->TickTack()->SetPornit(false);
    // Delivers the ticks already posted before the count is read.
    QCoreApplication::processEvents();
    const int acum = ticuri.Ticuri.load();
    QTest::qWait(80);
    // Once switched off, the thread sends no more ticks.
    QCOMPARE(ticuri.Ticuri.load(), acum);
}

void TTestKelVirtualGrid::threadEndsWithGrid()
{
    // Freed while ticks pour in: nothing reaches the dead grid, and the thread is gone.
    for (int i = 0; i < 5; ++i) {
        auto g = std::make_unique<TKelVirtualGrid>();
        // Ticks every millisecond, so they are still coming when the grid is freed.
        g->TickTack()->SetIntervalMs(1);
        g->TickTack()->SetPornit(true);
        QTest::qWait(10);
        QThread *t = g->TickTack();
        QVERIFY(t->isRunning());
        bool terminat = false;
        // DirectConnection runs the lambda in the thread that emits finished. terminat is
        // therefore set as soon as the thread ends, without waiting for this event loop.
        connect(t, &QThread::finished, this, [&] { terminat = true; }, Qt::DirectConnection);
        g.reset();
        // The grid's destruction has waited for its thread to finish.
        QVERIFY(terminat);
        // Delivers any ticks still queued, which must not reach the freed grid.
        QCoreApplication::processEvents();
    }
    // The test grid's own thread is still running, so each grid has its own thread.
    QVERIFY(m_g->TickTack()->isRunning());
}

void TTestKelVirtualGrid::screenshot()
{
    m_g->resize(640, 260);
    m_g->BeginUpdate();
    const char *nume[] = {"Nr.", "Nume si prenume", "Medie", "Nota proba scrisa", "Nota proba orala", "Data"};
    // Columns 3 and 4 share both upper header texts, and so do columns 1 and 2 at the first level.
    const char *u1[] = {"", "Elev", "Elev", "Rezultate|Rezultate examen", "Rezultate|Rezultate examen", ""};
    const char *u2[] = {"", "", "", "Probe", "Probe", ""};
    for (int c = 0; c < 6; ++c) {
        auto *col = m_g->Coloane()->Add();
        col->SetNumeColoana(nume[c]);
        col->SetUmbrela1(u1[c]);
        col->SetUmbrela2(u2[c]);
        // The widths are 40, then 150, then 100 for the remaining four columns.
        col->SetWidth(c == 0 ? 40 : c == 1 ? 150 : 100);
    }
    m_g->Coloane()->Item(3)->SetCuloareUmbrela1(QColor(255, 236, 200));
    m_g->Coloane()->Item(2)->Stil1()->SetAliniere(Qt::AlignRight);
    m_g->Coloane()->Item(0)->Stil1()->SetAliniere(Qt::AlignHCenter);
    const char *elevi[] = {"Popescu Ion", "Ionescu Maria", "Georgescu Ana", "Dumitru Vasile", "Stan Elena", "Marin Radu"};
    for (int r = 0; r < 6; ++r) {
        auto *l = new TLinieTest;
        l->Valori << QString::number(r + 1) << elevi[r] << QStringLiteral("9,%1").arg(r * 7 % 10) << "9,50" << "8,75" << "05/07/08";
        if (r == 2 || r == 3)
            l->Merge = QStringList{"", "", "", "abs", "abs", ""};
        if (r == 2)
            l->Valori[3] = "absent la ambele probe";
        m_g->ListaLinii()->AdaugaLinie(l);
    }
    m_g->EndUpdate();
    // Column 2 is painted in the palette's highlight colours, for every cell except the current
    // one.
    m_g->OnFormatCell = [](TKelVirtualGridLine *, int Coloana, QColor &Bk, QFont &, QColor &Text) {
        if (Coloana == 2) {
            Bk = QGuiApplication::palette().color(QPalette::Highlight);
            Text = QGuiApplication::palette().color(QPalette::HighlightedText);
        }
    };
    // Makes cell (1, 2) current.
    QVERIFY(m_g->MutaCurent(1, 2));
    QTest::mouseMove(m_g->viewport(), Centru(4, 5));
    QTest::mouseMove(m_g->viewport(), Centru(5, 5));
    // One tick after leaving (4, 5) shows a partly faded cell beside the lit (5, 5).
    Tick();
    // The grab covers the whole widget, not just the viewport, so headers and frame are in the
    // image.
    const QImage img = m_g->grab().toImage();
    QTemporaryDir dir;
    // The image is saved in a temporary directory, which is removed when dir goes out of scope.
    QVERIFY(img.save(dir.filePath("grid.png")));
    // The merged block shows its first cell's text once.
    QCOMPARE(m_g->Bloc(4, 4), QRect(QPoint(3, 3), QPoint(4, 4)));
}

// Creates the application object and runs every test slot. The moc include provides the
// meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(TTestKelVirtualGrid)
#include "tst_kelvirtualgrid.moc"
