#include "TBazaTest.h"
#include "InsertPaper.h"
#include "PrintWizUnit.h"
#include "UAjutorF1.h"
#include "UEditorConfigGlobal.h"
#include "UFormCopiiDeSiguranta.h"
#include "UFormRegistruTipariri.h"
#include "UGhidUtilizator.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <QtTest>
#include <functional>

using TFereastra = std::function<QDialog *()>;
Q_DECLARE_METATYPE(TFereastra)

namespace {

QString PaginaGhidului()
{
    QFile f(QStringLiteral(":/ghid/ghid.html"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList Potriviri(const QString &text, const QString &model)
{
    QStringList r;
    for (const QRegularExpressionMatch &m : QRegularExpression(model).globalMatch(text))
        r << m.captured(1);
    return r;
}

} // namespace

// The user guide inside the program: complete (every section a window names, every link and
// picture there), and F1 in a window opens it at that window's section.
class TstGhid : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

private Q_SLOTS:
    void initTestCase()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
        InstaleazaAjutorulF1();
    }
    void cleanupTestCase() { m_b.reset(); }

    void pageIsComplete()
    {
        const QString html = PaginaGhidului();
        QVERIFY(!html.isEmpty());
        const QStringList ancore = Potriviri(html, QStringLiteral("<a name=\"([^\"]+)\">"));
        const QSet<QString> ancora(ancore.begin(), ancore.end());
        QCOMPARE(ancora.size(), ancore.size());   // no section twice
        QVERIFY(ancora.contains(QStringLiteral("cuprins")));
        for (const TSectiuneFereastra &s : SectiunileFerestrelor())
            QVERIFY2(ancora.contains(QString::fromLatin1(s.Sectiune)), s.Clasa);
        for (const QString &legatura : Potriviri(html, QStringLiteral("href=\"#([^\"]+)\"")))
            QVERIFY2(ancora.contains(legatura), qPrintable(legatura));

        // Every picture shown is a real picture of a window, and every picture made is shown.
        const QStringList poze = Potriviri(html, QStringLiteral("<img src=\"([^\"]+)\""));
        QVERIFY(poze.size() >= 10);
        for (const QString &p : poze) {
            const QImage img(QStringLiteral(":/ghid/") + p);
            QVERIFY2(!img.isNull() && img.width() >= 300 && img.height() >= 60, qPrintable(p));
            // Not a flat or empty grab: a window was drawn, with text and frames.
            QSet<QRgb> culori;
            for (int x = 0; x < 20; ++x)
                for (int y = 0; y < 20; ++y)
                    culori.insert(img.pixel(x * img.width() / 20, y * img.height() / 20));
            QVERIFY2(culori.size() >= 4, qPrintable(p));
        }
        for (const QString &f : QDir(QStringLiteral(":/ghid/poze")).entryList(QDir::Files))
            QVERIFY2(poze.contains(QStringLiteral("poze/") + f), qPrintable(f));
    }

    void f1_data()
    {
        QTest::addColumn<TFereastra>("fereastra");
        QTest::addColumn<QString>("sectiune");
        QTest::newRow("registru") << TFereastra([] { return new TFormRegistruTipariri; }) << "registru";
        QTest::newRow("nota") << TFereastra([] { return new TEditorConfigGlobal; }) << "nota";
        QTest::newRow("hartia") << TFereastra([] { return new TInsertPaperForm; }) << "hartia";
        QTest::newRow("imprimanta") << TFereastra([] { return new TPrintWiz(nullptr, {QStringLiteral("A")}); })
                                    << "imprimanta";
        QTest::newRow("copii") << TFereastra([] { return new TFormCopiiDeSiguranta; }) << "copii";
        // A window the guide does not explain: its table of contents.
        QTest::newRow("alta") << TFereastra([] {
            auto *d = new QDialog;
            new QLineEdit(d);
            return d;
        }) << "cuprins";
    }
    void f1()
    {
        QFETCH(TFereastra, fereastra);
        QFETCH(QString, sectiune);
        std::unique_ptr<QDialog> w(fereastra());
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // As a person presses it: to whatever has the focus in the window.
        QWidget *tinta = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(tinta, Qt::Key_F1);

        auto *ghid = w->findChild<TGhidUtilizator *>();
        QVERIFY(ghid);
        QVERIFY(ghid->isVisible());
        QCOMPARE(ghid->Sectiunea(), sectiune);
        QCOMPARE(ghid->windowTitle(), QStringLiteral("Ghidul utilizatorului"));
        // The view is at the section: any section but the first is scrolled down to.
        const auto sus = [ghid] { return ghid->TextGhid->verticalScrollBar()->value() < 20; };
        QTRY_COMPARE(sus(), sectiune == QLatin1String("cuprins"));

        // F1 again, from the window: the same guide, not a second one; "Cuprins" goes to the top.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_F1);
        QCOMPARE(w->findChildren<TGhidUtilizator *>().size(), 1);
        ghid->ButonCuprins->click();
        QCOMPARE(ghid->Sectiunea(), QStringLiteral("cuprins"));
        QTRY_VERIFY(sus());
        if (sectiune != QLatin1String("cuprins")) {
            QVERIFY(ghid->ButonInapoi->isEnabled());
            ghid->ButonInapoi->click();
            QCOMPARE(ghid->Sectiunea(), sectiune);
        }
    }

    // F1 inside the guide does not open a guide of the guide.
    void f1InTheGuide()
    {
        TGhidUtilizator *ghid = DeschideGhidul(nullptr, QStringLiteral("nota"));
        std::unique_ptr<TGhidUtilizator> pastrat(ghid);
        pastrat->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(QTest::qWaitForWindowActive(ghid));
        QTest::keyClick(ghid->TextGhid, Qt::Key_F1);
        QCOMPARE(ghid->findChildren<TGhidUtilizator *>().size(), 0);
        QCOMPARE(ghid->Sectiunea(), QStringLiteral("nota"));
    }
};

QTEST_MAIN(TstGhid)
#include "tst_ghid.moc"
