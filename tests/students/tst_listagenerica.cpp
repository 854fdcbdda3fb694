/*
 * Drives the school list window with scripted prompts. Each test gets a fresh test database from
 * init and builds a TListaGenerica over the SCOALA table, then clicks its buttons.
 * TPrompterScriptat records the messages and questions shown and plays back queued dialog
 * callbacks and answers. The Scrie callbacks fill the record dialog that the add and modify
 * buttons open. The checks read back the tree's display text, the table's row count and a linked
 * student's value through DM.
 */
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "UDm.h"
#include "UEditeaza.h"
#include "UEditorGeneric.h"
#include "UListaGenerica.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Searches all descendants for the editor bound to the given field of the Certavo form; with no
// match it returns null, which Scrie turns into a dialog result of -1.
TEditorGeneric *EditorPentru(QWidget *w, const QString &camp)
{
    for (TEditorGeneric *e : w->findChildren<TEditorGeneric *>())
        if (e->CodCamp() == camp && e->CodFormular() == QLatin1String("Certavo"))
            return e;
    return nullptr;
}

// Types a value into a record dialog's text field and presses "Ok".
std::function<int(QDialog *)> Scrie(const QString &camp, const QString &text)
{
    // Captures both strings by value because the callback runs later, when the prompter's Modal
    // takes it off the queue for the next dialog opened.
    return [=](QDialog *d) {
        auto *dlg = qobject_cast<TEditeaza *>(d);
        TEditorGeneric *e = EditorPentru(dlg, camp);
        if (!e)
            return -1;
        e->findChild<QComboBox *>(QStringLiteral("RzComboBox1"))->setCurrentText(text);
        QTest::mouseClick(dlg->RzBitBtn1, Qt::LeftButton);
        // The Ok click sets the dialog's result, and Modal hands that value back as the outcome of
        // the modal run.
        return dlg->result();
    };
}
} // namespace

// The schools: listed by their naming fields, added, modified and deleted through the record dialog.
class TstListaGenerica : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

private Q_SLOTS:
    void init()
    {
        m_b = std::make_unique<TBazaTest>();
        // The database is fresh before each test, so the SCOALA table starts with no rows.
        m_b->Porneste();
        // Two naming fields keep the display text short.
        m_b->Executa({QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'NU' where ASOCIAT_CU = 'SCOALA' and "
                                     "not (COD_FORMULAR = 'Certavo' and COD_CAMP in ('A_UNITATEA', 'C_LOCALITATEA'))")});
    }
    void cleanup() { m_b.reset(); }

    // With no rows nothing is current, so modify and delete each show the selection message once.
    void emptyListNeedsSelection()
    {
        TPrompterScriptat p;
        TListaGenerica l;
        l.Tabel = QStringLiteral("SCOALA");
        l.Reincarca();
        QCOMPARE(l.VT->topLevelItemCount(), 0);
        QTest::mouseClick(l.RzBitBtn2, Qt::LeftButton);
        QTest::mouseClick(l.RzBitBtn3, Qt::LeftButton);
        QCOMPARE(p.Mesaje, (QStringList{"Va rog selectati o linie!", "Va rog selectati o linie!"}));
    }

    void addModifyDelete()
    {
        TPrompterScriptat p;
        TListaGenerica l;
        l.Tabel = QStringLiteral("SCOALA");
        l.Reincarca();
        // Queued before the click: the add button's dialog goes through Modal, which takes this
        // callback; with an empty queue Modal would return the cancel result instead.
        p.Dialoguri << Scrie(QStringLiteral("A_UNITATEA"), QStringLiteral("Liceul X"));
        QTest::mouseClick(l.RzBitBtn1, Qt::LeftButton);
        QCOMPARE(p.DialoguriDeschise, QStringList{"Editeaza"});
        QCOMPARE(l.VT->topLevelItemCount(), 1);
        // The empty locality leaves no separator behind.
        QCOMPARE(l.VT->topLevelItem(0)->text(0), QStringLiteral("Liceul X"));

        // Modify acts on the current item, so the item must be set before the click.
        l.VT->setCurrentItem(l.VT->topLevelItem(0));
        p.Dialoguri << Scrie(QStringLiteral("C_LOCALITATEA"), QStringLiteral("Arad"));
        QTest::mouseClick(l.RzBitBtn2, Qt::LeftButton);
        QCOMPARE(l.VT->topLevelItem(0)->text(0), QStringLiteral("Liceul X; Arad"));
        // Still one row, because modify rewrote the school instead of adding one.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from SCOALA")).toInt(), 1);

        // A student linked to the school loses its school values with it.
        const int scoala = m_b->Valoare(QStringLiteral("select ID_SCOALA from SCOALA")).toInt();
        // This student's FATA row points at the school through IDF_SCOALA, so DM reads the
        // school's locality as the student's value.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (9)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, IDF_SCOALA) values "
                                     "('Certavo', 'FATA', 'C_LOCALITATEA', 9, %1)")
                          .arg(scoala)});
        QCOMPARE(DM->CitesteValoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("C_LOCALITATEA"), 9, -1),
                 QStringLiteral("Arad"));
        l.VT->setCurrentItem(l.VT->topLevelItem(0));
        // Refused first: Enter answers "Nu", and nothing goes.
        QTest::mouseClick(l.RzBitBtn3, Qt::LeftButton);
        // The question holds the row's display text and the linked-student warning; it is asked
        // through ConfirmaImplicitNu, so it appears in both lists.
        const QString intrebare = QStringLiteral("Doriti sa stergeti linia: Liceul X; Arad\n\nUn elev este legat de ea si o "
                                                 "va pierde: campurile ei nu vor mai aparea pe certificatul lui.");
        QCOMPARE(p.Intrebari, QStringList{intrebare});
        QCOMPARE(p.IntrebariImplicitNu, QStringList{intrebare});
        QCOMPARE(l.VT->topLevelItemCount(), 1);
        // The queued true answers the next question, so this second click deletes the row.
        p.Raspunsuri << true;
        QTest::mouseClick(l.RzBitBtn3, Qt::LeftButton);
        QVERIFY(l.Schimbat);
        QCOMPARE(l.VT->topLevelItemCount(), 0);
        QCOMPARE(DM->CitesteValoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("C_LOCALITATEA"), 9, -1),
                 QString());
    }
};

QTEST_MAIN(TstListaGenerica)
#include "tst_listagenerica.moc"
