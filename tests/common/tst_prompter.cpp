#include "UPrompter.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// The interactive Yes/No box: "Da" and "Nu", and the answer Enter and Escape give.
class TstPrompter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void enterAndEscape_data()
    {
        QTest::addColumn<bool>("implicitNu");
        QTest::addColumn<int>("tasta");
        QTest::addColumn<QString>("raspuns");
        QTest::newRow("Enter, default Da") << false << int(Qt::Key_Return) << "Da";
        QTest::newRow("Enter, default Nu") << true << int(Qt::Key_Return) << "Nu";
        QTest::newRow("Escape, default Da") << false << int(Qt::Key_Escape) << "Nu";
        QTest::newRow("Escape, default Nu") << true << int(Qt::Key_Escape) << "Nu";
    }
    void enterAndEscape()
    {
        QFETCH(bool, implicitNu);
        QFETCH(int, tasta);
        QFETCH(QString, raspuns);
        const std::unique_ptr<QMessageBox> box = UI::CutieIntrebare(QStringLiteral("Sigur?"), implicitNu);
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("Da"));
        QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("Nu"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QCoreApplication::processEvents();
        // As a person types: to the button that has the focus, which Enter would press.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box.get(), Qt::Key(tasta));
        QVERIFY(box->clickedButton());
        QCOMPARE(box->clickedButton()->text(), raspuns);
    }

    // A window manager may leave the focus on the first button ("Da") when the box opens: Enter
    // there still answers the default.
    void enterOnTheOtherButton_data()
    {
        QTest::addColumn<bool>("implicitNu");
        QTest::addColumn<QString>("raspuns");
        QTest::newRow("default Nu, focus on Da") << true << "Nu";
        // Where "Da" is the default, an Enter on "Nu" is the safe answer it looks like.
        QTest::newRow("default Da, focus on Nu") << false << "Nu";
    }
    void enterOnTheOtherButton()
    {
        QFETCH(bool, implicitNu);
        QFETCH(QString, raspuns);
        const std::unique_ptr<QMessageBox> box = UI::CutieIntrebare(QStringLiteral("Sigur?"), implicitNu);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QAbstractButton *celalalt = box->button(implicitNu ? QMessageBox::Yes : QMessageBox::No);
        celalalt->setFocus();
        QTest::keyClick(celalalt, Qt::Key_Return);
        QVERIFY(box->clickedButton());
        QCOMPARE(box->clickedButton()->text(), raspuns);
    }

    // The list export offers .xlsx and .csv: "elevi" typed with the .csv type chosen is a .csv.
    void extensionOfTheChosenType_data()
    {
        QTest::addColumn<QString>("fisier");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("rezultat");
        const QString csv = QStringLiteral("Text separat prin punct si virgula (*.csv)");
        QTest::newRow("csv chosen") << "/a/elevi" << csv << "/a/elevi.csv";
        QTest::newRow("xlsx chosen") << "/a/elevi" << "Registru Excel (*.xlsx)" << "/a/elevi.xlsx";
        QTest::newRow("extension typed") << "/a/elevi.xlsx" << csv << "/a/elevi.xlsx";
        QTest::newRow("several patterns") << "/a/elevi" << "Registre (*.xls *.xlsx)" << "/a/elevi";
        QTest::newRow("no type") << "/a/elevi" << "" << "/a/elevi";
        QTest::newRow("dot in a folder") << "/a.b/elevi" << csv << "/a.b/elevi.csv";
    }
    void extensionOfTheChosenType()
    {
        QFETCH(QString, fisier);
        QFETCH(QString, tip);
        QFETCH(QString, rezultat);
        QCOMPARE(UI::CuExtensiaTipului(fisier, tip), rezultat);
    }
};

QTEST_MAIN(TstPrompter)
#include "tst_prompter.moc"
