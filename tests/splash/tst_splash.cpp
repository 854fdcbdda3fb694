/*
 * Tests the version-string split, window centring and the picture-shaped splash and About windows,
 * which load their pictures from resource containers in a temporary program folder. Each window
 * test first makes a TDirectorTest holding the containers it needs, so the pictures come from
 * those files. A modal window is ended from inside its own loop through Apoi, a zero-delay timer,
 * and the value ShowModal returns is compared. Some tests force whether windows are composed, and
 * cleanup clears that setting again after every test. Mouse drives dragging and clicks with events
 * sent directly to a widget.
 */
#include "CEVersionInfo.h"
#include "TDirectorTest.h"
#include "TPrompterScriptat.h"
#include "UAboutSplash.h"
#include "UAccesResursaExterna.h"
#include "UErImage.h"
#include "UEroare.h"
#include "UCentreazaForm.h"
#include "UPornireCuSplash.h"
#include "USplashZEZ.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

// The three containers each window test copies into its program folder; a test that needs a
// picture missing passes none or replaces or removes one afterwards.
const QStringList Containere{QStringLiteral("Comun.re"), QStringLiteral("GenericSplashForm.re"),
                             QStringLiteral("zez.re")};

// Turns the rectangles RegiuneDinAlfa finds in the picture into one QRegion, so it can be set
// against a window's mask: two regions whose XOR is empty cover exactly the same pixels.
QRegion Regiune(const QImage &png)
{
    const QList<QRect> d = RegiuneDinAlfa(png);
    QRegion r;
    for (const QRect &x : d)
        r += x;
    return r;
}

// The picture as it lies in its container beside the program.
QImage PozaDin(const QString &indicativ)
{
    QImage img;
    img.loadFromData(OpenExternalResource(indicativ).Date, "PNG");
    return img;
}

// Runs f as soon as the modal loop is running.
template <class F> void Apoi(F f) { QTimer::singleShot(0, qApp, f); }

// Sends a synthetic mouse event straight to w and returns after w has handled it. The local
// position is mapped from the global one. A move names no button as its cause, and the held
// buttons come from butoane; a press or release names the left button.
void Mouse(QWidget *w, QEvent::Type tip, QPoint global, Qt::MouseButtons butoane)
{
    QMouseEvent e(tip, QPointF(w->mapFromGlobal(global)), QPointF(global),
                  tip == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, butoane, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Clears the forced composed or uncomposed mode after every test, so a test that sets it does
    // not change how windows are built in the tests after it.
    void cleanup() { TGenericSplashForm::SeteazaFerestreCompuse(std::nullopt); }

    // Rows: the string splits at dots or commas into four parts, and whatever follows the third
    // separator stays in Build ("1.2.3.4.5" gives Build "4.5"). With one separator the two missing
    // parts are empty; with none, or an empty string, all four are Indisponibil.
    void imparteVersiune_data()
    {
        QTest::addColumn<QString>("versiune");
        QTest::addColumn<QStringList>("parti");
        const QString na = TCEVersionInfo::Indisponibil;
        QTest::newRow("puncte") << "1.0.0.1" << QStringList{"1", "0", "0", "1"};
        QTest::newRow("virgule") << "2,3,4,5" << QStringList{"2", "3", "4", "5"};
        QTest::newRow("restul in build") << "1.2.3.4.5" << QStringList{"1", "2", "3", "4.5"};
        QTest::newRow("doua parti") << "1.2" << QStringList{"1", "2", "", ""};
        QTest::newRow("fara separator") << "7" << QStringList{na, na, na, na};
        QTest::newRow("gol") << "" << QStringList{na, na, na, na};
    }
    void imparteVersiune()
    {
        QFETCH(QString, versiune);
        QFETCH(QStringList, parti);
        TCEVersionInfo v;
        v.ImparteVersiune(versiune);
        QCOMPARE((QStringList{v.MajorVersion, v.MinorVersion, v.Release, v.Build}), parti);
    }

    void versiuneaProgramului()
    {
        TCEVersionInfo v;
        QCOMPARE(v.FileVersion, QStringLiteral(CERTAVO_VERSION));
        QCOMPARE(v.property("MajorVersion").toString(), QStringLiteral("1"));
        QCOMPARE(TextVersiune(), QStringLiteral(CERTAVO_VERSION));
        // A path that does not exist gives no exception: FileVersion and the parts become
        // Indisponibil.
        v.GetInfo(QStringLiteral("/nu/exista.exe"));
        QCOMPARE(v.FileVersion, TCEVersionInfo::Indisponibil);
        QCOMPARE(v.Build, TCEVersionInfo::Indisponibil);
    }

    void centreazaForm_data()
    {
        QTest::addColumn<QSize>("marime");
        QTest::newRow("mica") << QSize(301, 201);
        QTest::newRow("mai mare decat ecranul") << QSize(5000, 4000);
    }
    void centreazaForm()
    {
        QFETCH(QSize, marime);
        QWidget w;
        w.resize(marime);
        CentreazaForm(&w);
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        // The expected spot is centred in the available area but never left of or above it. A
        // 5000×4000 window on a smaller screen gives a negative half-difference, so max puts it at
        // the area's top-left corner.
        const QPoint asteptat(std::max(a.left() + (a.width() - marime.width()) / 2, a.left()),
                              std::max(a.top() + (a.height() - marime.height()) / 2, a.top()));
        QCOMPARE(w.pos(), asteptat);
    }

    void splashZEZ()
    {
        TDirectorTest dir(Containere);
        TSplashZEZ s;
        QCOMPARE(s.Timer1->interval(), 1500);
        QVERIFY(s.Timer1->isActive());
        QCOMPARE(s.Tag, 5);
        QCOMPARE(s.size(), QSize(702, 413));
        QCOMPARE(s.Image1->IndicativER(), QStringLiteral("zez.re:Splash"));
        QCOMPARE(s.Image1->pos(), QPoint(0, 0));
        QCOMPARE(s.HidePanel_VerBox->geometry(), QRect(306, 352, 107, 25));
        QCOMPARE(s.RzLabel1->text(), QStringLiteral("Ver " CERTAVO_VERSION));
        QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
        // Not composed here: the shape is exactly the picture's opaque pixels.
        QVERIFY(!s.Stratificat());
        // An empty XOR means the mask holds exactly the picture's opaque pixels; the two point
        // checks below confirm that a corner is outside and a point near the middle is inside.
        QVERIFY((s.mask() ^ Regiune(PozaDin("zez.re:Splash"))).isEmpty());
        QVERIFY(!s.mask().contains(QPoint(0, 0)));
        QVERIFY(s.mask().contains(QPoint(351, 206)));
        QCOMPARE(s.Suporturi(), QList<QFrame *>{s.HidePanel_VerBox});
        QCOMPARE(s.Pozitii(), QList<QPoint>{QPoint(306, 352)});
        QVERIFY(s.HidePanel_VerBox->findChild<QLabel *>("ImagineSuport"));

        // Closes at the first tick; a short interval keeps the test quick.
        s.Timer1->setInterval(20);
        // The timer ends the modal loop with result 1, and Tag drops from 5 to 4, as the checks
        // below require.
        QCOMPARE(s.ShowModal(), 1);
        QVERIFY(!s.isVisible());
        QCOMPARE(s.Tag, 4);
    }

    void fereastraDeBaza()
    {
        TDirectorTest dir(Containere);
        TGenericSplashForm f;
        QCOMPARE(f.Image1->IndicativER(), QStringLiteral("GenericSplashForm.re:login"));
        QCOMPARE(f.size(), PozaDin("GenericSplashForm.re:login").size());
        QCOMPARE(f.HidePanel_VerBox->geometry(), QRect(16, 280, 289, 25));
        QCOMPARE(f.RzLabel1->text(), QStringLiteral("Ver " CERTAVO_VERSION));
        // The result is set from inside the running modal loop through the queued call; ShowModal
        // then returns that same value and hides the window.
        Apoi([&] { f.SetModalResult(7); });
        QCOMPARE(f.ShowModal(), 7);
        QVERIFY(!f.isVisible());
    }

    void splashInchisDeUtilizator()
    {
        TDirectorTest dir(Containere);
        TSplashZEZ s;
        // A window closed without any result being set returns 3 from ShowModal.
        Apoi([&] { s.close(); });
        QCOMPARE(s.ShowModal(), 3);
    }

    void faraContainerSeDeschideFaraPoza()
    {
        // No containers at all: the windows are still built and open, and their pictures are null
        // rather than raising an error.
        TDirectorTest dir;
        TSplashZEZ s;
        QVERIFY(s.Image1->Picture().isNull());
        s.Timer1->setInterval(10);
        QCOMPARE(s.ShowModal(), 1);
        TAboutSplash a;
        QVERIFY(a.Image1->Picture().isNull());
    }

    // The start-up splash: at once on screen, says what is being done, and goes only when its
    // minimum time is over (or at a click), not before.
    void pornireCuSplash_data()
    {
        QTest::addColumn<bool>("clic");
        QTest::newRow("minimum time") << false;
        QTest::newRow("click") << true;
    }
    void pornireCuSplash()
    {
        QFETCH(bool, clic);
        TDirectorTest dir(Containere);
        TPrompterScriptat prompter;
        TPornireCuSplash pornire;
        TSplashZEZ *s = pornire.Splash();
        QVERIFY(s && s->isVisible());
        // The start-up splash is on screen as soon as TPornireCuSplash is made, and its timer
        // carries the minimum display time.
        QCOMPARE(s->Timer1->interval(), TSplashZEZ::TimpMinimMs);
        pornire.Stare(QStringLiteral("Se incarca lista elevilor..."));
        QCOMPARE(s->LabelStare->text(), QStringLiteral("Se incarca lista elevilor..."));
        QElapsedTimer ceas;
        ceas.start();
        if (clic) {
            // Only the click can end it now: the minimum time is out of reach.
            s->Timer1->setInterval(24 * 3600 * 1000);
            // The timer is started again with the one-day interval, so the queued click below is
            // the only thing that can close the splash.
            s->Timer1->start();
            Apoi([&] {
                const QPoint p = s->LabelStare->mapToGlobal(QPoint(5, 5));
                Mouse(s->LabelStare, QEvent::MouseButtonPress, p, Qt::LeftButton);
                Mouse(s->LabelStare, QEvent::MouseButtonRelease, p, Qt::NoButton);
            });
        }
        // Termina returns only once the splash is gone. In the row without a click, that happens
        // after the minimum time; the check below allows up to 100 ms less than TimpMinimMs.
        QVERIFY(pornire.Termina());
        QVERIFY(!s->isVisible());
        if (!clic)
            QVERIFY2(ceas.elapsed() >= TSplashZEZ::TimpMinimMs - 100, qPrintable(QString::number(ceas.elapsed())));
        // A normal start with every picture in place raises neither an error nor a warning.
        QVERIFY(prompter.Erori.isEmpty() && prompter.Avertizari.isEmpty());
    }

    // A splash picture that cannot be had: no splash, and the user is told which file it is.
    void pornireFaraPozaSplash_data()
    {
        QTest::addColumn<QByteArray>("continut");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("missing") << QByteArray() << "Lipseste fisierul de imagini \"%1\" cu imaginea de pornire.";
        // Directory count past the end.
        QTest::newRow("damaged") << QByteArray("\xff\xff\xff\x7f", 4)
                                 << "Fisierul de resurse externe \"%1\" este deteriorat: numarul de resurse";
    }
    void pornireFaraPozaSplash()
    {
        QFETCH(QByteArray, continut);
        QFETCH(QString, mesaj);
        TDirectorTest dir(Containere);
        const QString zez = dir.Cale("zez.re");
        QFile::remove(zez);
        // The "missing" row leaves the file removed; the "damaged" row writes its bytes in its
        // place.
        if (!continut.isEmpty()) {
            QFile f(zez);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(continut);
        }
        TPrompterScriptat prompter;
        TPornireCuSplash pornire;
        // Either way no splash window is made. The user gets exactly one message that starts with
        // the row's text, names the file, and asks for the program to be reinstalled; Termina
        // still succeeds.
        QVERIFY(!pornire.Splash());
        const QStringList mesaje = prompter.Erori + prompter.Avertizari;
        QCOMPARE(mesaje.size(), 1);
        QVERIFY2(mesaje[0].startsWith(mesaj.arg(zez)), qPrintable(mesaje[0]));
        QVERIFY2(mesaje[0].contains("reinstalati programul", Qt::CaseInsensitive), qPrintable(mesaje[0]));
        QVERIFY(pornire.Termina());
    }

    void aboutOk()
    {
        TDirectorTest dir(Containere);
        TAboutSplash a;
        QCOMPARE(a.size(), QSize(591, 575));
        QCOMPARE(a.Image1->IndicativER(), QStringLiteral("Comun.re:About"));
        QCOMPARE(a.RzBitBtn1->text(), QStringLiteral("Ok"));
        QCOMPARE(a.RzBitBtn1->objectName(), QStringLiteral("RzBitBtn1"));
        QCOMPARE(a.HidePanel_Button->geometry(), QRect(216, 528, 81, 33));
        QCOMPARE(a.HidePanel_VerBox->geometry(), QRect(6, 555, 193, 25));
        // The About window carries two panels, the Ok button's and the version box's, at the
        // geometries checked just above.
        QCOMPARE(a.Suporturi().size(), 2);
        Apoi([&] { QTest::mouseClick(a.RzBitBtn1, Qt::LeftButton); });
        QCOMPARE(a.ShowModal(), 1);
        QVERIFY(!a.isVisible());
    }

    // Where windows are composed the panels stay inside, so they stay in the shape.
    void compusTranslucidSiTrasCuMouse()
    {
        TDirectorTest dir(Containere);
        // Forcing composed windows makes the window layered and translucent. Its mask is then the
        // picture's opaque region plus both panel rectangles, so panels lying over transparent
        // pixels stay clickable.
        TGenericSplashForm::SeteazaFerestreCompuse(true);
        TAboutSplash a;
        QVERIFY(a.Stratificat());
        QVERIFY(a.testAttribute(Qt::WA_TranslucentBackground));
        QRegion asteptat = Regiune(PozaDin("Comun.re:About"));
        asteptat += QRect(216, 528, 81, 33);
        asteptat += QRect(6, 555, 193, 25);
        QVERIFY((a.mask() ^ asteptat).isEmpty());
        // Guards against both regions being empty, which would make the XOR check above pass with
        // nothing drawn.
        QVERIFY(!asteptat.isEmpty());

        a.show();
        const QPoint inceput = a.pos();
        // Dragging starts with a press on the picture. Moves over the picture and then over the
        // label both move the window, so it ends at the last offset (35, 10). After the release, a
        // move leaves it where it is.
        const QPoint g = a.Image1->mapToGlobal(QPoint(300, 300));
        Mouse(a.Image1, QEvent::MouseButtonPress, g, Qt::LeftButton);
        Mouse(a.Image1, QEvent::MouseMove, g + QPoint(30, 20), Qt::LeftButton);
        Mouse(a.RzLabel1, QEvent::MouseMove, g + QPoint(35, 10), Qt::LeftButton);
        Mouse(a.Image1, QEvent::MouseButtonRelease, g + QPoint(35, 10), Qt::NoButton);
        QCOMPARE(a.pos(), inceput + QPoint(35, 10));
        Mouse(a.Image1, QEvent::MouseMove, g + QPoint(90, 90), Qt::NoButton);
        QCOMPARE(a.pos(), inceput + QPoint(35, 10));
    }

    void necompusNuSeTrage()
    {
        TDirectorTest dir(Containere);
        // Without composition, the same press and move do not move the window.
        TGenericSplashForm::SeteazaFerestreCompuse(false);
        TAboutSplash a;
        a.show();
        const QPoint inceput = a.pos();
        const QPoint g = a.Image1->mapToGlobal(QPoint(300, 300));
        Mouse(a.Image1, QEvent::MouseButtonPress, g, Qt::LeftButton);
        Mouse(a.Image1, QEvent::MouseMove, g + QPoint(30, 20), Qt::LeftButton);
        QCOMPARE(a.pos(), inceput);
    }

    void arataDespre()
    {
        TDirectorTest dir(Containere);
        QWidget principala;
        principala.show();
        bool ascunsa = false;
        // Runs inside ArataDespre's modal loop: it notes whether the main window was hidden, then
        // clicks Ok on every visible About window. Once ArataDespre returns, the main window is
        // shown again.
        Apoi([&] {
            ascunsa = !principala.isVisible();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *a = qobject_cast<TAboutSplash *>(w); a && a->isVisible())
                    QTest::mouseClick(a->RzBitBtn1, Qt::LeftButton);
        });
        ArataDespre(&principala);
        QVERIFY(ascunsa);
        QVERIFY(principala.isVisible());
    }

    void arataDespreCuEroareReafiseaza()
    {
        TDirectorTest dir(Containere);
        QFile f(dir.Cale("Comun.re"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Comun.re now holds only an entry named "Altceva". ArataDespre then throws EEroare, and
        // the main window it hid is visible again afterwards.
        f.write(ResursaExterna::ConstruiesteContainer({{"Altceva", "x", 3}}));
        f.close();
        QWidget principala;
        principala.show();
        QVERIFY_THROWS_EXCEPTION(EEroare, ArataDespre(&principala));
        QVERIFY(principala.isVisible());
    }

    // Pictures of both windows as they look composed: saved for a look by eye, and
    // transparent outside the shape.
    void capturi_data()
    {
        QTest::addColumn<bool>("despre");
        QTest::newRow("splash") << false;
        QTest::newRow("despre") << true;
    }
    void capturi()
    {
        QFETCH(bool, despre);
        TDirectorTest dir(Containere);
        TGenericSplashForm::SeteazaFerestreCompuse(true);
        std::unique_ptr<TGenericSplashForm> f;
        if (despre)
            f = std::make_unique<TAboutSplash>();
        else
            f = std::make_unique<TSplashZEZ>();
        f->show();
        // The grab is converted to ARGB32 so alpha can be read. The corner pixel must be fully
        // transparent and the centre fully opaque; the picture is saved in the test folder.
        QImage img = f->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(img.size(), f->size());
        QCOMPARE(qAlpha(img.pixel(1, 1)), 0);
        QCOMPARE(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255);
        const QString cale = dir.Cale(despre ? QStringLiteral("despre.png") : QStringLiteral("splash.png"));
        QVERIFY(img.save(cale));
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
