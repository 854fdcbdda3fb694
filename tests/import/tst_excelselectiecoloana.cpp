/*
 * Tests the column picker dialog on a fixed list of four columns built once in initTestCase:
 * loading the list into the grid, the width given to a column, picking a column by mouse and by
 * keyboard, the Ok and Renunt buttons with their keys, and a saved screenshot. Each test makes its
 * own TExcelSelectieColoana and loads the shared list, so a pick made in one test never carries
 * into another. Tests that click cells or press keys show the dialog and wait until it is exposed
 * or active, because cell rectangles and focus only mean something then.
 */
#include "KelVirtualGrid.h"
#include "UColoaneExcel.h"
#include "TTastatura.h"
#include "UExcelSelectieColoana.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Gives the grid four columns, A to D, and three data rows; D's first cell is the same
// 200-character text that the latimi test expects to be clamped at 312 pixels, and D's two other
// cells are empty.
void Umple(TListaColoaneExcel &c)
{
    // The cells are streamed onto what Adauga returns, one per data row, from top to bottom.
    c.Adauga(QStringLiteral("A")) << "1" << "2" << "3";
    c.Adauga(QStringLiteral("B")) << "Popescu Ion Marius" << "Ionescu Maria" << "Stan";
    c.Adauga(QStringLiteral("C")) << "5050314400116" << "6040229120223" << "6061120220552";
    c.Adauga(QStringLiteral("D")) << QString(200, QLatin1Char('W')) << "" << "";
}

// Clicks the centre of a cell, with CellRect taken as viewport coordinates; row 0 is the header
// and data rows start at 1, so Click(g, 1, 3) hits column B, third data row.
void Click(TKelVirtualGrid *g, int col, int row)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(col, row).center());
}
} // namespace

// m_c is filled once before the first test and only read afterwards, so every test loads the same
// four columns.
class TestExcelSelectieColoana : public QObject
{
    Q_OBJECT
    TListaColoaneExcel m_c;

private Q_SLOTS:
    void initTestCase() { Umple(m_c); }

    void incarca()
    {
        TExcelSelectieColoana d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Selectie coloana EXCEL"));
        QCOMPARE(d.size(), QSize(701, 376));
        // Incarca gets a pointer to m_c, which outlives every dialog made in these tests.
        d.Incarca(&m_c);
        QCOMPARE(d.G->Coloane()->Count(), 4);
        QCOMPARE(d.G->ListaLinii()->Count(), 3);
        QCOMPARE(d.G->HeaderHeight(), 48);
        QCOMPARE(d.G->NrColoaneFixe(), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(d.G->Coloane()->Item(i)->NumeColoana(), m_c.Item(i).Litere);
        // TextCelula takes the column, then the row: (1, 1) is column B's first data row and (2,
        // 3) is column C's third.
        QCOMPARE(d.G->TextCelula(1, 1), QStringLiteral("Popescu Ion Marius"));
        QCOMPARE(d.G->TextCelula(2, 3), QStringLiteral("6061120220552"));
        // The third line of the grid's list carries Index 2.
        QCOMPARE(static_cast<TLinieGrid *>(d.G->ListaLinii()->Item(2))->Index, 2);
        // Loading picks nothing, so the confirmation label stays hidden until the first pick.
        QVERIFY(d.ColoanaSelectata.isEmpty());
        QVERIFY(d.Label2->isHidden());
    }

    // Each column is as wide as its widest text, plus 12, between 12 and 312 pixels.
    void latimi_data()
    {
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<int>("minim");
        QTest::addColumn<int>("maxim");
        // Empty texts and no texts at all both give the floor: 0 + 12 = 12.
        QTest::newRow("goale") << QStringList{"", ""} << 12 << 12;
        QTest::newRow("nimic") << QStringList{} << 12 << 12;
        QTest::newRow("scurt") << QStringList{"1", "22"} << 13 << 40;
        // 200 wide characters go past the ceiling, so the width is clamped to 312.
        QTest::newRow("lung") << QStringList{QString(200, QLatin1Char('W'))} << 312 << 312;
    }
    void latimi()
    {
        QFETCH(QStringList, texte);
        QFETCH(int, minim);
        QFETCH(int, maxim);
        TExcelSelectieColoana d;
        // LatimeColoana needs no loaded list; it measures only the texts it is given.
        const int l = d.LatimeColoana(texte);
        // On failure the message prints the width actually returned.
        QVERIFY2(l >= minim && l <= maxim, qPrintable(QString::number(l)));
        if (!texte.isEmpty() && texte.first() == QLatin1String("22")) {
            const QFontMetrics fm(d.Label1->font());
            QCOMPARE(l, fm.horizontalAdvance(QStringLiteral("22")) + 12);
        }
    }

    // A click on any data cell picks its column, which is painted in the highlight colours;
    // the first cell, current when the picker opens, picks too.
    void alegereCuMouse_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("litere");
        // Column 0, row 1 is the current cell as soon as the dialog opens, so a click there must
        // still count as a pick.
        QTest::newRow("prima celula") << 0 << 1 << "A";
        QTest::newRow("B3") << 1 << 3 << "B";
        QTest::newRow("C2") << 2 << 2 << "C";
    }
    void alegereCuMouse()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, litere);
        TExcelSelectieColoana d;
        d.Incarca(&m_c);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        Click(d.G, col, row);
        QCOMPARE(d.ColoanaSelectata, litere);
        QVERIFY(d.Label2->isVisible());
        QCOMPARE(d.Label2->text(), QStringLiteral("Ati selectat coloana ") + litere);
        const QColor evidentiat = d.palette().color(QPalette::Highlight);
        // Every data cell except the grid's current one must have the highlight background exactly
        // when it lies in the picked column; the current cell is left out of this check.
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c < 4; ++c)
                if (c != d.G->Col() || r != d.G->Row())
                    QCOMPARE(d.G->AspectCelula(c, r).Fundal == evidentiat, c == col);
        // Checks the highlighted text colour on another row of the picked column: a click on row 1
        // checks row 2, any other click checks row 1, so the B3 row checks cell (1, 1).
        QCOMPARE(d.G->AspectCelula(col == 0 ? 0 : col, row == 1 ? 2 : 1).CuloareFont,
                 d.palette().color(QPalette::HighlightedText));
        // A click in the header picks nothing.
        Click(d.G, 3, 0);
        QCOMPARE(d.ColoanaSelectata, litere);
    }

    void alegereCuTastatura()
    {
        TExcelSelectieColoana d;
        d.Incarca(&m_c);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.G->setFocus();
        // From the starting cell A1, Right moves the current cell to B1 and picks B without any
        // click.
        QTest::keyClick(d.G, Qt::Key_Right);
        QCOMPARE(d.ColoanaSelectata, QStringLiteral("B"));
        // Down stays in column B, so the pick does not change.
        QTest::keyClick(d.G, Qt::Key_Down);
        QCOMPARE(d.ColoanaSelectata, QStringLiteral("B"));
        // End moves to the last column, D, and picks it.
        QTest::keyClick(d.G, Qt::Key_End);
        QCOMPARE(d.ColoanaSelectata, QStringLiteral("D"));
    }

    // A cell of the column already picked changes nothing.
    void aceeasiColoana()
    {
        TExcelSelectieColoana d;
        d.Incarca(&m_c);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        Click(d.G, 1, 1);
        // Overwrites the confirmation label with a marker: had the second click picked again, the
        // label would be rewritten and the marker lost.
        d.Label2->setText(QStringLiteral("neschimbat"));
        Click(d.G, 1, 3);
        // The current cell still moves to row 3; only the pick and its label are left alone.
        QCOMPARE(d.G->Row(), 3);
        QCOMPARE(d.ColoanaSelectata, QStringLiteral("B"));
        QCOMPARE(d.Label2->text(), QStringLiteral("neschimbat"));
    }

    void okFaraColoana()
    {
        TExcelSelectieColoana d;
        d.Incarca(&m_c);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // With no column picked, Ok leaves the dialog open.
        d.RzBitBtn1->click();
        QVERIFY(d.isVisible());
        Click(d.G, 2, 1);
        d.RzBitBtn1->click();
        QVERIFY(!d.isVisible());
        // Ok closes the dialog with result 1; Renunt below gives 2.
        QCOMPARE(d.result(), 1);
        d.show();
        // The pick stays for the next showing.
        QCOMPARE(d.ColoanaSelectata, QStringLiteral("C"));
        d.RzBitBtn2->click();
        QCOMPARE(d.result(), 2);
    }

    // Enter in the grid does nothing until a column is picked; then it is "Ok". Alt+R is "Renunt".
    void enterEsteOk()
    {
        TExcelSelectieColoana d;
        d.Incarca(&m_c);
        d.show();
        // The key presses below go through Tastatura::Apasa, which names no widget, so the dialog
        // must first become the active window and the grid must hold focus.
        d.activateWindow();
        QVERIFY(QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; }));
        d.G->setFocus();
        QTRY_VERIFY(d.G->hasFocus());
        Tastatura::Apasa(Qt::Key_Return);
        QVERIFY(d.isVisible());
        // Enter before any pick neither closes the dialog nor sets a result.
        QCOMPARE(d.result(), 0);
        Tastatura::Apasa(Qt::Key_Right);
        QCOMPARE(d.ColoanaSelectata, QStringLiteral("B"));
        // The keypad Enter, sent with its keypad modifier, counts as Ok once B is picked.
        Tastatura::Apasa(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), 1);

        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; }));
        d.G->setFocus();
        QTRY_VERIFY(d.G->hasFocus());
        // Alt+R triggers Renunt; QTRY_VERIFY keeps polling until the dialog is hidden.
        Tastatura::Apasa(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(!d.isVisible());
        QCOMPARE(d.result(), 2);
    }

    void captura()
    {
        TListaColoaneExcel c;
        // A wider list than m_c, five columns of four rows each, loaded only into this dialog.
        c.Adauga(QStringLiteral("A")) << "1" << "2" << "3" << "4";
        c.Adauga(QStringLiteral("B")) << "Popescu Ion Marius" << "Ionescu Maria" << "Georgescu Andrei" << "Stan";
        c.Adauga(QStringLiteral("C")) << "5050314400116" << "6040229120223" << "1991231050330" << "6061120220552";
        c.Adauga(QStringLiteral("D")) << "9,75" << "10" << "8,5" << "";
        c.Adauga(QStringLiteral("E")) << "14/03/2005" << "29/02/2004" << "31/12/1999" << "";
        TExcelSelectieColoana d;
        d.Incarca(&c);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Picks column C before the grab, so the picture shows the highlighted column.
        Click(d.G, 2, 2);
        QCOMPARE(d.ColoanaSelectata, QStringLiteral("C"));
        QTemporaryDir dir;
        // Only the save is checked; the picture goes away with the temporary directory when dir
        // leaves scope.
        QVERIFY(d.grab().save(dir.filePath(QStringLiteral("picker.png"))));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs the private slots in order;
// the moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestExcelSelectieColoana)
#include "tst_excelselectiecoloana.moc"
