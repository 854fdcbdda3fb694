// Qt's own texts in the dialogs the program opens read in Romanian once the program's
// translation is installed: every lookup Qt makes while building them finds a translation.
#include "UTraducereQt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

namespace {

// Asks the program's translation the same question Qt asks, and notes what it cannot answer.
class TTraducereInregistrata : public QTranslator
{
public:
    // The real translation, loaded in initTestCase from the program's resource; every lookup is
    // passed to it, so this object answers exactly as that translation would.
    QTranslator Program;
    // Mutable because translate() is const; a set, so a text Qt looks up many times is noted once.
    // init() clears it before each test, so Verifica reports only that test's misses.
    mutable QSet<QString> Lipsa;

    // Returns Program's answer unchanged and, when it is empty, notes the lookup as context and
    // quoted text. Lookups with a null or empty source text, or a context not starting with 'Q',
    // are not noted, so only texts of Qt's own classes can fail a test.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        const QString t = Program.translate(context, sourceText, disambiguation, n);
        if (t.isEmpty() && sourceText && *sourceText && context && context[0] == 'Q')
            Lipsa.insert(QStringLiteral("%1: \"%2\"").arg(QLatin1String(context), QString::fromUtf8(sourceText)));
        return t;
    }
    // The object loads no file itself, so the base class would report it empty; answering false
    // makes it count as a translator holding messages.
    bool isEmpty() const override { return false; }
};

// Texts of the menu's actions in their order, separators left out.
QStringList TexteleMeniului(QMenu *m)
{
    QStringList t;
    for (QAction *a : m->actions())
        if (!a->isSeparator())
            t << a->text();
    return t;
}

// The context menu a widget opens on a right click, read and closed again (whether the
// widget shows it with exec() or with popup()).
QStringList MeniulContextual(QWidget *w)
{
    QStringList texte;
    // Reads the menu open as the active popup and closes it; does nothing when no menu is open.
    auto citeste = [&] {
        if (auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            texte = TexteleMeniului(m);
            m->close();
        }
    };
    // Queued so that it runs inside the event loop of a menu opened with exec(); closing the menu
    // there lets exec() and sendEvent return.
    QTimer::singleShot(0, citeste);
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &e);
    // A menu shown with popup() is still open when sendEvent returns and the queued read has not
    // run, so it is read here.
    if (texte.isEmpty())
        citeste();
    // Lets the queued read run now rather than in a later test; with the menu closed it finds no
    // popup and does nothing.
    QCoreApplication::processEvents();
    return texte;
}

} // namespace

class TstTraducereQt : public QObject
{
    Q_OBJECT
    TTraducereInregistrata *m_inreg = nullptr;

    void Verifica(const char *unde)
    {
        // Only lookups made before this call are recorded, so it must follow building and showing
        // the widgets. Fails naming the place and every missing text, joined by "; ".
        QVERIFY2(m_inreg->Lipsa.isEmpty(),
                 qPrintable(QStringLiteral("%1, fara traducere: %2")
                                .arg(QLatin1String(unde), QStringList(m_inreg->Lipsa.values()).join(QStringLiteral("; ")))));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(InstaleazaTraducereaQt());
        QVERIFY(InstaleazaTraducereaQt()); // a second call keeps the one installed
        // Installed after the program's translation, so Qt asks it first; its empty answers make
        // Qt go on to the others, so every lookup passes through it while the widgets still get
        // the program's answers.
        m_inreg = new TTraducereInregistrata;
        QVERIFY(m_inreg->Program.load(QStringLiteral(":/traduceri/qtbase_ro.qm")));
        QCoreApplication::installTranslator(m_inreg);
    }
    void init() { m_inreg->Lipsa.clear(); }

    void dialogulDeFisiere()
    {
        QTemporaryDir dir;
        QFileDialog d(nullptr, QStringLiteral("Alegeti registrul"), dir.path(),
                      QStringLiteral("Registre (*.xls *.xlsx *.ods *.csv)"));
        // Qt's own widgets must be built; a native dialog would look none of these texts up.
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The detail view shows the column headers checked below.
        d.setViewMode(QFileDialog::Detail);
        QCoreApplication::processEvents();
        QStringList vazute;
        for (auto *l : d.findChildren<QLabel *>())
            vazute << l->text();
        for (auto *b : d.findChildren<QAbstractButton *>())
            vazute << b->text() << b->toolTip();
        QVERIFY(vazute.contains(QStringLiteral("Cauta in:")));
        QVERIFY(vazute.contains(QStringLiteral("Fisiere de tipul:")));
        QVERIFY(vazute.contains(QStringLiteral("&Deschide")));
        QVERIFY(vazute.contains(QStringLiteral("Renunt")));
        auto *arbore = d.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(arbore);
        QCOMPARE(arbore->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nume"));
        QCOMPARE(arbore->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Marime"));
        // Switching to saving changes the accept button's text, which is looked up again.
        d.setAcceptMode(QFileDialog::AcceptSave);
        QCoreApplication::processEvents();
        QCOMPARE(d.findChild<QPushButton *>()->text().isEmpty(), false);
        Verifica("dialogul de fisiere");
    }

    void butoaneleMesajelor()
    {
        QMessageBox m(QMessageBox::Question, QStringLiteral("Certavo"), QStringLiteral("?"),
                      QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No |
                          QMessageBox::Close | QMessageBox::Save | QMessageBox::Discard);
        // Detailed text adds a button for showing the details, whose text is looked up too.
        m.setDetailedText(QStringLiteral("detalii"));
        m.show();
        QCOMPARE(m.button(QMessageBox::Ok)->text(), QStringLiteral("Ok"));
        QCOMPARE(m.button(QMessageBox::Cancel)->text(), QStringLiteral("Renunt"));
        QCOMPARE(m.button(QMessageBox::Yes)->text(), QStringLiteral("&Da"));
        QCOMPARE(m.button(QMessageBox::No)->text(), QStringLiteral("&Nu"));
        QCOMPARE(m.button(QMessageBox::Close)->text(), QStringLiteral("Inchide"));
        QProgressDialog implicit; // its default button
        implicit.show();
        bool areRenunt = false;
        for (auto *b : implicit.findChildren<QPushButton *>())
            areRenunt |= b->text() == QStringLiteral("Renunt");
        QVERIFY(areRenunt);
        Verifica("casetele de mesaj");
    }

    void meniurileContextuale()
    {
        QLineEdit e(QStringLiteral("Popescu"));
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        const QStringList linie = MeniulContextual(&e);
        QVERIFY2(linie.contains(QStringLiteral("&Copiaza\tCtrl+C")), qPrintable(linie.join(QLatin1Char('|'))));
        QVERIFY(linie.contains(QStringLiteral("Selecteaza tot\tCtrl+A")));
        QPlainTextEdit t(QStringLiteral("text"));
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QVERIFY(MeniulContextual(t.viewport()).contains(QStringLiteral("&Lipeste\tCtrl+V")));
        QSpinBox s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const QStringList numar = MeniulContextual(&s);
        QVERIFY2(numar.contains(QStringLiteral("&Mareste")), qPrintable(numar.join(QLatin1Char('|'))));
        // Only built and shown, so any text it looks up on the way counts in the check below.
        QComboBox c;
        c.addItem(QStringLiteral("A"));
        c.show();
        Verifica("meniurile contextuale");
    }

    void dialogulDeTiparire()
    {
        QPrinter imprimanta;
        // PDF output lets the dialog be built without a printer.
        imprimanta.setOutputFormat(QPrinter::PdfFormat);
        QPrintDialog d(&imprimanta);
        d.setOption(QAbstractPrintDialog::PrintToFile);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (auto *b : d.findChildren<QPushButton *>())
            if (b->text().contains(QStringLiteral(">>")))
                b->click(); // shows the options as well
        QCoreApplication::processEvents();
        // A page setup dialog for the same printer, shown so that its texts are looked up as well.
        QPageSetupDialog pagina(&imprimanta);
        pagina.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pagina));
        Verifica("dialogul de tiparire");
    }
};

QTEST_MAIN(TstTraducereQt)
#include "tst_traducereqt.moc"
