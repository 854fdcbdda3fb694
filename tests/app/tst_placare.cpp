/*
 * Tests where a window is placed on the screen. First the pure calculations PozitieCentrata and
 * PlasareRedimensionata are checked over tables of work areas and sizes. Then real widgets go
 * through CentreazaSiRedimensioneazaForm, PlaseazaFereastra and CentreazaForm on the primary
 * screen. The widget tests take their expected geometry from the same calculations run on the
 * actual primary screen, so they hold on whatever monitor the test runs on.
 */
#include "TDirectorTest.h"
#include "UCentreazaForm.h"

#include <QLabel>
#include <QVBoxLayout>

#include <QtTest>

// Registers TPlasareFereastra with Qt's meta-type system so it can be carried in a QVariant.
Q_DECLARE_METATYPE(TPlasareFereastra)

class TstPlacare : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void centrata_data()
    {
        QTest::addColumn<QRect>("zona");
        QTest::addColumn<QSize>("fereastra");
        QTest::addColumn<QPoint>("pozitie");
        // (1280-870)/2 = 205 and (984-640)/2 = 172: the window sits in the middle of the work
        // area.
        QTest::newRow("centred") << QRect(0, 0, 1280, 984) << QSize(870, 640) << QPoint(205, 172);
        // (1001-100)/2 = 450.5 and (801-100)/2 = 350.5. The half pixel is dropped, so the result
        // is 450,350.
        QTest::newRow("odd difference truncates") << QRect(0, 0, 1001, 801) << QSize(100, 100) << QPoint(450, 350);
        // A window wider and taller than the work area is not given a negative offset. It starts
        // at the area's top-left corner.
        QTest::newRow("larger than the work area is pinned") << QRect(0, 0, 640, 480) << QSize(700, 500) << QPoint(0, 0);
        // The centred offset is added to the area's own origin: 1920+205 = 2125 and 40+172 = 212.
        QTest::newRow("secondary monitor") << QRect(1920, 40, 1280, 984) << QSize(870, 640) << QPoint(2125, 212);
        // Only the overflowing axis is pinned. The 1400 width exceeds 1280, so x stays at -1280,
        // while y is still centred: (1024-500)/2 = 262.
        QTest::newRow("monitor left of the primary") << QRect(-1280, 0, 1280, 1024) << QSize(1400, 500)
                                                      << QPoint(-1280, 262);
    }
    void centrata()
    {
        QFETCH(QRect, zona);
        QFETCH(QSize, fereastra);
        QFETCH(QPoint, pozitie);
        QCOMPARE(PozitieCentrata(zona, fereastra), pozitie);
    }

    void redimensionata_data()
    {
        QTest::addColumn<QRect>("zona");
        QTest::addColumn<QSize>("monitor");
        QTest::addColumn<QRect>("geometrie");
        QTest::addColumn<bool>("maximizata");
        // The second column is the monitor's full size, not its work area. A maximised row's
        // geometry is the work area shrunk by 15 pixels on each side, as in 1280x984 giving 15,15
        // 1250x954.
        QTest::newRow("large landscape keeps its size")
            << QRect(0, 0, 1920, 1160) << QSize(1920, 1200) << QRect(525, 260, 870, 640) << false;
        QTest::newRow("1280x1024") << QRect(0, 0, 1280, 984) << QSize(1280, 1024) << QRect(15, 15, 1250, 954) << true;
        QTest::newRow("portrait 1200x1920") << QRect(0, 0, 1200, 1880) << QSize(1200, 1920) << QRect(15, 15, 1170, 1850)
                                            << true;
        // Not maximised, so the 870x640 window is centred: (1200-870)/2 = 165 and (1160-640)/2 =
        // 260.
        QTest::newRow("square 1200") << QRect(0, 0, 1200, 1160) << QSize(1200, 1200) << QRect(165, 260, 870, 640) << false;
        // The 15-pixel margin is measured from the area's origin: 1920+15 = 1935, and 1024-30 =
        // 994 by 738-30 = 708.
        QTest::newRow("secondary small monitor") << QRect(1920, 0, 1024, 738) << QSize(1024, 768)
                                                 << QRect(1935, 15, 994, 708) << true;
    }
    void redimensionata()
    {
        QFETCH(QRect, zona);
        QFETCH(QSize, monitor);
        QFETCH(QRect, geometrie);
        QFETCH(bool, maximizata);
        // Every row asks for the same 870x640 window, so only the screen varies.
        const TPlasareFereastra p = PlasareRedimensionata(zona, monitor, QSize(870, 640));
        QCOMPARE(p.Geometrie, geometrie);
        QCOMPARE(p.Maximizata, maximizata);
    }

    // A window placed on a small monitor opens maximised, restored to the work area less 15 pixels.
    void opensMaximised()
    {
        QWidget w;
        w.resize(870, 640);
        // The geometry is compared before show(), so it is the one the function set, not one a
        // window manager adjusted.
        CentreazaSiRedimensioneazaForm(&w);
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        const TPlasareFereastra p = PlasareRedimensionata(zona, QGuiApplication::primaryScreen()->size(), QSize(870, 640));
        QCOMPARE(w.geometry(), p.Geometrie);
        w.show();
        // Maximising only takes effect once the window system handles the shown window, so that
        // case waits with QTRY_VERIFY. The other case is checked at once.
        if (p.Maximizata)
            QTRY_VERIFY(w.isMaximized());
        else
            QVERIFY(!w.isMaximized());
    }

    // A window opens again where and as large as it was closed; a place no longer on a screen
    // (a monitor taken away) is not used: the window is centred instead.
    void remembersPlace()
    {
        TDirectorTest dir;
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        {
            QWidget w;
            // All three windows carry the same object name, which lets the later ones find the
            // place the earlier one left.
            w.setObjectName(QStringLiteral("FereastraTest"));
            PlaseazaFereastra(&w);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.setGeometry(QRect(zona.topLeft() + QPoint(40, 50), QSize(300, 200)));
            // Waits until the window system has applied the move, so the place in effect when the
            // window hides is the one asked for.
            QTRY_COMPARE(w.geometry().topLeft(), zona.topLeft() + QPoint(40, 50));
            w.hide();
        }
        {
            QWidget w;
            w.setObjectName(QStringLiteral("FereastraTest"));
            PlaseazaFereastra(&w);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.geometry(), QRect(zona.topLeft() + QPoint(40, 50), QSize(300, 200)));
            // Puts the window 500 pixels beyond the right edge of the work area, a place no screen
            // shows, before hiding it.
            w.move(zona.right() + 500, zona.top());
            w.hide();
        }
        QWidget w;
        w.setObjectName(QStringLiteral("FereastraTest"));
        PlaseazaFereastra(&w);
        w.show();
        // On failure, the message prints where the third window ended up and how large it was.
        QVERIFY2(QTest::qWaitForWindowExposed(&w), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())));
        // The off-screen place is refused but the remembered 300x200 size is kept, and the whole
        // window lies inside the work area.
        QVERIFY(zona.contains(w.geometry()));
        QCOMPARE(w.size(), QSize(300, 200));
    }

    // A window sizes itself to its layout when shown, wrapped texts whole, within the screen.
    void sizedToItsLayout()
    {
        QWidget w;
        auto *l = new QVBoxLayout(&w);
        // Forty "x" characters, each replaced by "cuvant ", give 280 characters of wrapping text.
        auto *text = new QLabel(QString(40, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("cuvant ")), &w);
        text->setWordWrap(true);
        l->addWidget(text);
        w.resize(120, 20);   // too small for the text
        CentreazaForm(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The label must be at least as tall as its wrapped text needs at its width, so no line is
        // cut off.
        QVERIFY2(text->height() >= text->heightForWidth(text->width()),
                 qPrintable(QStringLiteral("%1 < %2").arg(text->height()).arg(text->heightForWidth(text->width()))));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(w.geometry()));
    }
};

// Creates the application and runs each private slot as a test. The .moc include is needed because
// the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TstPlacare)
#include "tst_placare.moc"
