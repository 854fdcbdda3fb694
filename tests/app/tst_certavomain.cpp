/*
 * Qt Test cases for the main window. init gives each test a fresh, started test database and
 * cleanup frees it. Each test builds a TCertavoMain and checks its menus, the dialogs its commands
 * open, and that the student list reloads after the commands that change data. TPrompterScriptat
 * records the dialogs, messages and questions shown. It answers them from its queues: one
 * Dialoguri function per dialog opened, and Raspunsuri for the questions, in order.
 */
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "InsertPaper.h"
#include "UImprimante.h"
#include "UCertavoMain.h"
#include "UCopiiDeSiguranta.h"
#include "UListaElevi.h"
#include "TemplateForm.h"

#include <QAction>
#include <QMenuBar>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

class TstCertavoMain : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

private Q_SLOTS:
    void init()
    {
        // A new database for every test, so rows inserted by one test never reach the next.
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
    }
    void cleanup() { m_b.reset(); }

    void menu_data()
    {
        // Each row gives the menu's title, the action's object name and the text the action shows.
        QTest::addColumn<QString>("meniu");
        QTest::addColumn<QString>("nume");
        QTest::addColumn<QString>("text");
        QTest::newRow("diploma") << "Configurare" << "Configurarediploma1" << "Configurare diploma";
        QTest::newRow("scoala") << "Configurare" << "Configurarescoala1" << "Configurare scoala";
        QTest::newRow("nota") << "Configurare" << "Configurarenota1" << "Configurare nota";
        QTest::newRow("imprimanta") << "Configurare" << "Configurareimprimanta2" << "Configurare imprimanta";
        QTest::newRow("copii") << "Configurare" << "CopiiDeSiguranta1" << "Copii de siguranta...";
        QTest::newRow("import") << "Preluare date" << "ImportdinExcel1" << "Import din Excel";
QTest::newRow("formular nou") << "Formulare" << "FormularNou1" << "Formular nou...";
        QTest::newRow("modifica formularul") << "Formulare" << "ModificaFormularul1" << "Modifica formularul...";
        QTest::newRow("copie") << "Formulare" << "CopieFormular1" << "Copie a formularului...";
        QTest::newRow("sterge formularul") << "Formulare" << "StergeFormularul1" << "Sterge formularul...";
        QTest::newRow("exporta formularul") << "Formulare" << "ExportaFormularul1" << "Exporta formularul...";
        QTest::newRow("importa formularul") << "Formulare" << "ImportaFormularul1" << "Importa formularul...";
        QTest::newRow("ghid") << "Ajutor" << "Ghidulutilizatorului1" << "Ghidul utilizatorului";
        QTest::newRow("despre") << "Ajutor" << "Desprenoi1" << "Despre noi";
    }
    void menu()
    {
        QFETCH(QString, meniu);
        QFETCH(QString, nume);
        QFETCH(QString, text);
        TCertavoMain w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Certavo"));
        QAction *a = w.findChild<QAction *>(nume);
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        // The action's parent must be the menu with the expected title, so the test checks where
        // the action sits and not only that it exists.
        QMenu *m = qobject_cast<QMenu *>(a->parent());
        QVERIFY(m);
        QCOMPARE(m->title(), meniu);
    }

    void menuOrder()
    {
        TCertavoMain w;
        QStringList titluri;
        for (QAction *a : w.menuBar()->actions())
            titluri << a->text();
        QCOMPARE(titluri, (QStringList{"Configurare", "Preluare date", "Formulare", "Ajutor"}));
        QStringList configurare;
        for (QAction *a : w.findChild<QMenu *>(QStringLiteral("Configurare1"))->actions())
            configurare << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(configurare, (QStringList{"Configurare diploma", "Configurare scoala", "-", "Configurare nota",
                                           "Configurare imprimanta", "-", "Copii de siguranta..."}));
    }

    // Each command opens its dialog; one whose dialog is not there yet says so instead of doing nothing.
    void commands()
    {
        TPrompterScriptat p;
        TCertavoMain w;
        w.Configurarediploma1->trigger();
        QCOMPARE(p.DialoguriDeschise, QStringList{QStringLiteral("Configurare Diploma")});
        w.Configurarescoala1->trigger();
        w.Configurarenota1->trigger();
        // DialoguriDeschise gathers the titles of the opened dialogs in the order they opened.
        QCOMPARE(p.DialoguriDeschise, (QStringList{"Configurare Diploma", "Configurare scoala", "Editor informatii globale"}));
        // The printer wizard, or why it cannot open on a machine without printers.
        w.Configurareimprimanta2->trigger();
        // The expected outcome depends on whether the machine has printers; each branch checks its
        // own result.
        if (ExistaImprimante()) {
            QCOMPARE(p.DialoguriDeschise.last(), QStringLiteral("Formular pentru pregatirea imprimantei"));
            QVERIFY(p.Mesaje.isEmpty());
        } else {
            QCOMPARE(p.Mesaje, QStringList{MesajFaraImprimanta});
            // A count of 3 means the printer command opened no dialog and showed only the message.
            QCOMPARE(p.DialoguriDeschise.size(), 3);
        }
    }

    // A copy of a certificate made from the menu gets its button in the list; "Sterge formularul..."
    // offers only the user's own forms, asks with "Nu" as the default and names the printed pages;
    // "Nu" keeps it.
    void formsMenu()
    {
        // The documents are copied and the database restarted, so forms exist to copy and delete.
        m_b->CopiazaDocumentele();
        m_b->Porneste();
        InregistreazaDocumentele();
        TPrompterScriptat p;
        TCertavoMain w;
        const int butoane = w.Lista->Butoane.size();
        QStringList oferite;
        // The first dialog of "Copie a formularului..." lists the forms to copy from. The callback
        // records them, picks the ZEZ certificate and returns 1 to accept. The second dialog
        // receives the copy's name.
        p.Dialoguri << [&oferite](QDialog *d) {
            auto *l = d->findChild<QListWidget *>(QStringLiteral("Lista"));
            for (int i = 0; i < l->count(); ++i)
                oferite << l->item(i)->text();
            l->setCurrentRow(int(oferite.indexOf(QStringLiteral("Certificat de absolvire a scolii de arte si meserii (zez, al "
                                                                 "programului)"))));
            return 1;
        };
        p.Dialoguri << [](QDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("Text"))->setText(QStringLiteral("ZEZ nou"));
            return 1;
        };
        w.CopieFormular1->trigger();
        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(oferite.size(), 2);
        // The copy adds exactly one button to the student list.
        QCOMPARE(w.Lista->Butoane.size(), butoane + 1);

        QStringList deSters;
        // Records the forms offered for deletion, clearing the list first because it runs for each
        // attempt, and accepts the dialog.
        const auto alege = [&deSters](QDialog *d) {
            auto *l = d->findChild<QListWidget *>(QStringLiteral("Lista"));
            deSters.clear();
            for (int i = 0; i < l->count(); ++i)
                deSters << l->item(i)->text();
            return 1;
        };
        p.Dialoguri << alege;
        // false answers the deletion question with "Nu".
        p.Raspunsuri << false;
        w.StergeFormularul1->trigger();
        // Only the user's copy is offered, not the documents that were registered.
        QCOMPARE(deSters, QStringList{QStringLiteral("Certificat de absolvire a scolii de arte si meserii (copie) (ZEZ nou)")});
        QCOMPARE(p.IntrebariImplicitNu.size(), 1);
        QVERIFY2(p.IntrebariImplicitNu.first().contains(QStringLiteral("nicio pagina tiparita")),
                 qPrintable(p.IntrebariImplicitNu.first()));
        // After "Nu" the form and its button stay.
        QCOMPARE(w.Lista->Butoane.size(), butoane + 1);
        p.Dialoguri << alege;
        p.Raspunsuri << true;
        w.StergeFormularul1->trigger();
        // After "Da" the button count is back to what it was before the copy.
        QCOMPARE(w.Lista->Butoane.size(), butoane);
        QCOMPARE(p.Erori, QStringList());
    }

    // A school deleted in "Configurare scoala" is no longer named by the list.
    void listAfterDeletingASchool()
    {
        // Student 2, school 1 whose field holds the school's name, and a data row that links
        // student 2 to school 1 through IDF_SCOALA. This lets the list's school column show that
        // name.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (2)"),
                      QStringLiteral("insert into SCOALA (ID_SCOALA) values (1)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_SCOALA) values ('Certavo', 'FATA', 'A_UNITATEA', 'Liceul Teoretic Bolyai', 0, 1)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI, IDF_SCOALA) values ('Certavo', 'FATA', 'A_UNITATEA', '', 0, 2, 1)")});
        TPrompterScriptat p;
        TCertavoMain w;
        QCOMPARE(w.Lista->VT->topLevelItemCount(), 1);
        // Column 2 is ColScoala.
        QCOMPARE(w.Lista->VT->topLevelItem(0)->text(2), QStringLiteral("Liceul Teoretic Bolyai"));
        // Inside the school dialog the callback selects the first school, queues "Da" for the
        // deletion question and clicks "Sterge". It then closes the dialog with "Renunt", so only
        // the deletion's Schimbat can make the list reload.
        p.Dialoguri.enqueue([&p](QDialog *d) {
            auto *t = d->findChild<QTreeWidget *>();
            t->setCurrentItem(t->topLevelItem(0));
            p.Raspunsuri << true;
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("RzBitBtn3")), Qt::LeftButton);
            return int(UI::RezultatRenunt);
        });
        w.Configurarescoala1->trigger();
        // The deletion question is asked once, with "Nu" as its default.
        QCOMPARE(p.IntrebariImplicitNu.size(), 1);
        QCOMPARE(w.Lista->VT->topLevelItemCount(), 1);
        // The student stays, but no school is named for it any more.
        QCOMPARE(w.Lista->VT->topLevelItem(0)->text(2), QString());
    }

    // The import opens its wizard; rows it wrote stay after "Renunt", so the list is reloaded anyway.
    void importReloadsList()
    {
        TPrompterScriptat p;
        TCertavoMain w;
        QCOMPARE(w.Lista->VT->topLevelItemCount(), 0);
        // The callback inserts a student as if the import had written it, then clicks RzBitBtn3
        // and returns whatever result that left on the dialog.
        p.Dialoguri.enqueue([this](QDialog *d) {
            m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (7)")});
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("RzBitBtn3")), Qt::LeftButton);
            return d->result();
        });
        w.ImportdinExcel1->trigger();
        QCOMPARE(p.DialoguriDeschise, QStringList{QStringLiteral("Import de date din Excel")});
        QVERIFY(p.Dialoguri.isEmpty());
        // The list shows the new row even though the wizard was not finished.
        QCOMPARE(w.Lista->VT->topLevelItemCount(), 1);
        QVERIFY(p.Mesaje.isEmpty());
    }

    // A backup restored from the menu: the window goes on with the restored database and its list
    // shows the student again, without a restart.
    void restoreReloadsList()
    {
        // Student 3 goes into a backup and is then deleted, so only the restore can bring it back.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (3)")});
        TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere);
        m_b->Dm().StergeInregistrarile(QStringLiteral("ELEVI"), {3});
        TPrompterScriptat p;
        TCertavoMain w;
        QCOMPARE(w.Lista->VT->topLevelItemCount(), 0);
        // "Da" answers the question the restore asks before replacing the data.
        p.Raspunsuri.enqueue(true);
        p.Dialoguri.enqueue([](QDialog *d) {
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("ButonRestaureaza")), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("ButonInchide")), Qt::LeftButton);
            return d->result();
        });
        w.CopiiDeSiguranta1->trigger();
        QCOMPARE(p.DialoguriDeschise, QStringList{QStringLiteral("Copii de siguranta")});
        QCOMPARE(p.Intrebari.size(), 1);
        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(w.Lista->VT->topLevelItemCount(), 1);
    }

    // The student list fills the main window and is loaded when the window opens.
    void studentList()
    {
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)")});
        TCertavoMain w;
        QVERIFY(w.Lista);
        // The list must be the window's central widget, not only a child of it.
        QCOMPARE(w.centralWidget(), w.Lista);
        QCOMPARE(w.Lista->VT->topLevelItemCount(), 1);
    }

};

// Creates the application and runs every private slot as a test, with init and cleanup around each
// one.
QTEST_MAIN(TstCertavoMain)
#include "tst_certavomain.moc"
