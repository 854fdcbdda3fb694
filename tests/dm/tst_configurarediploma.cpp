/*
 * Tests the window that lists the diploma profile fields and the dialog that changes one field.
 * Each test builds a fresh TBazaTest and starts its data module before opening
 * TConfigurareDiploma. It creates a TPrompterScriptat before clicking, so messages, warnings and
 * opened dialogs are recorded. Dialogs are answered by lambdas queued in Dialoguri. Results are
 * checked both in the tree and in PROFIL_DIPLOMA, read back through Valoare.
 */
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "UConfigurareDiploma.h"
#include "UModificaLinieProfil.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
const QString kCnp = QStringLiteral("A_CNP");

// Each top-level row keeps, under Qt::UserRole, an index into d.Linii; the row whose line has this
// CodCamp is returned, or nullptr if no row has it.
QTreeWidgetItem *Rand(TConfigurareDiploma &d, const QString &camp)
{
    for (int i = 0; i < d.VT->topLevelItemCount(); ++i) {
        QTreeWidgetItem *r = d.VT->topLevelItem(i);
        if (d.Linii.at(r->data(0, Qt::UserRole).toULongLong()).CodCamp == camp)
            return r;
    }
    return nullptr;
}

// A scripted answer for the change dialog: picks the given items and presses "Ok".
std::function<int(QDialog *)> Alege(int onorez, const QString &tabel, int *onorezAfisat = nullptr)
{
    // Captured by value, so the returned answer can run after Alege has returned. An onorez of -1
    // or an empty tabel leaves that combo as the dialog opened it. onorezAfisat, when given,
    // receives the index shown before any change.
    return [=](QDialog *d) {
        auto *m = qobject_cast<TModificaLinieProfil *>(d);
        if (onorezAfisat)
            *onorezAfisat = m->RzComboBox1->currentIndex();
        if (onorez >= 0)
            m->RzComboBox1->setCurrentIndex(onorez);
        if (!tabel.isEmpty())
            m->RzComboBox2->setCurrentText(tabel);
        QTest::mouseClick(m->RzBitBtn1, Qt::LeftButton);
        // Whatever the dialog set after "Ok" becomes the scripted answer, so a refused "Ok" yields
        // the dialog's unchanged result.
        return m->result();
    };
}
} // namespace

class TstConfigurareDiploma : public QObject
{
    Q_OBJECT
    QString Onorez(TBazaTest &b, const QString &camp)
    {
        // Reads the stored similar-honour choice of one field on the 'Certavo' form's 'FATA' page.
        return b.Valoare(QStringLiteral("select ONOREZ_SIMILAR from PROFIL_DIPLOMA where COD_FORMULAR = 'Certavo' and "
                                        "COD_PAGINA = 'FATA' and COD_CAMP = '%1'")
                             .arg(camp))
            .toString();
    }

private Q_SLOTS:
    // One tree row per PROFIL_DIPLOMA row. A_CNP shows its label in column 0, its choice in column
    // 1 and its owner table in column 2.
    void listsEveryField()
    {
        TBazaTest b;
        b.Porneste();
        TConfigurareDiploma d;
        QCOMPARE(d.VT->topLevelItemCount(), b.Valoare(QStringLiteral("select count(*) from PROFIL_DIPLOMA")).toInt());
        QTreeWidgetItem *r = Rand(d, kCnp);
        QVERIFY(r);
        QCOMPARE(r->text(0), QStringLiteral("[Elev]CNP-ul, pe certificat"));
        QCOMPARE(r->text(1), QStringLiteral("DA"));
        QCOMPARE(r->text(2), QStringLiteral("ELEVI"));
    }

    // With no row selected the modify button shows exactly one message and opens no dialog.
    void noSelection()
    {
        TBazaTest b;
        b.Porneste();
        TPrompterScriptat p;
        TConfigurareDiploma d;
        QTest::mouseClick(d.RzBitBtn3, Qt::LeftButton);
        QCOMPARE(p.Mesaje, QStringList{QStringLiteral("Va rog selectati o linie pentru a o modifica!")});
        QVERIFY(p.DialoguriDeschise.isEmpty());
    }

    // "DA" to "NU" is kept across a restart; the list shows the change at once.
    void changeSurvivesRestart()
    {
        TBazaTest b;
        b.Porneste();
        TPrompterScriptat p;
        TConfigurareDiploma d;
        d.VT->setCurrentItem(Rand(d, kCnp));
        // Index 2 of the first combo is "NU", as the checks below and the "OPTIONAL changed to NU"
        // row expect.
        p.Dialoguri << Alege(2, {});
        QTest::mouseClick(d.RzBitBtn3, Qt::LeftButton);
        QCOMPARE(p.DialoguriDeschise, QStringList{QStringLiteral("Modifica linie profil")});
        QCOMPARE(Rand(d, kCnp)->text(1), QStringLiteral("NU"));
        // A new data module reads the value from the database, not from the window's memory.
        b.Porneste();
        QCOMPARE(Onorez(b, kCnp), QStringLiteral("NU"));
    }

    // An empty or unknown value opens as "NU" and is stored as "NU"; "SELECTIV" and "OPTIONAL"
    // open as themselves and an "Ok" given for something else keeps them; "OPTIONAL" can be
    // changed to "NU".
    void storedChoiceOpensAsItself_data()
    {
        QTest::addColumn<QString>("stocat");
        QTest::addColumn<int>("ales");
        QTest::addColumn<QString>("afisat");
        QTest::addColumn<QString>("salvat");
        // Columns: the value stored beforehand, the index to pick (-1 keeps what is shown), the
        // text shown on opening, and the value found stored afterwards.
        QTest::newRow("empty") << "" << -1 << "NU" << "NU";
        QTest::newRow("unknown") << "CANDVA" << -1 << "NU" << "NU";
        QTest::newRow("OPTIONAL kept") << "OPTIONAL" << -1 << "OPTIONAL" << "OPTIONAL";
        QTest::newRow("OPTIONAL changed to NU") << "OPTIONAL" << 2 << "OPTIONAL" << "NU";
        QTest::newRow("SELECTIV kept") << "SELECTIV" << -1 << "SELECTIV" << "SELECTIV";
    }
    void storedChoiceOpensAsItself()
    {
        QFETCH(QString, stocat);
        QFETCH(int, ales);
        QFETCH(QString, afisat);
        QFETCH(QString, salvat);
        TBazaTest b;
        b.Porneste();
        // No COD_FORMULAR filter, so A_CNP is changed on every form that has it.
        b.Executa({QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = '%1' where COD_CAMP = 'A_CNP'").arg(stocat)});
        TPrompterScriptat p;
        TConfigurareDiploma d;
        d.VT->setCurrentItem(Rand(d, kCnp));
        QString text;
        // The shown text is captured before Alege changes anything.
        p.Dialoguri << [&](QDialog *dlg) {
            text = qobject_cast<TModificaLinieProfil *>(dlg)->RzComboBox1->currentText();
            return Alege(ales, {})(dlg);
        };
        QTest::mouseClick(d.RzBitBtn3, Qt::LeftButton);
        QCOMPARE(text, afisat);
        QCOMPARE(Onorez(b, kCnp), salvat);
    }

    // The owner table comes from the profile file at every start: a change would be undone at
    // the next one, so the dialog refuses it with the reason and stays open; nothing is written.
    // An owner that is no record table is kept when none is chosen.
    void ownerTable()
    {
        TBazaTest b;
        b.Porneste();
        TPrompterScriptat p;
        int rezultat = -1;
        QString ramas;
        {
            TConfigurareDiploma d;
            d.VT->setCurrentItem(Rand(d, kCnp));
            p.Dialoguri << [&](QDialog *dlg) {
                auto *m = qobject_cast<TModificaLinieProfil *>(dlg);
                // Picking SCOALA and pressing "Ok" must not accept the dialog. Its result
                // therefore stays 0 and the combo falls back to ELEVI. The script then returns
                // UI::RezultatRenunt itself.
                m->RzComboBox2->setCurrentText(QStringLiteral("SCOALA"));
                QTest::mouseClick(m->RzBitBtn1, Qt::LeftButton);
                rezultat = m->result();
                ramas = m->RzComboBox2->currentText();
                return int(UI::RezultatRenunt);
            };
            QTest::mouseClick(d.RzBitBtn3, Qt::LeftButton);
            QVERIFY(!d.Schimbat);
        }
        QCOMPARE(rezultat, 0);
        QCOMPARE(ramas, QStringLiteral("ELEVI"));
        QCOMPARE(p.Avertizari.size(), 1);
        QVERIFY2(p.Avertizari.first().contains(QStringLiteral("DOZ2009.binprof"))
                     && p.Avertizari.first().contains(QStringLiteral("Nu s-a scris nimic")),
                 qPrintable(p.Avertizari.first()));
        const QString sql = QStringLiteral("select ASOCIAT_CU from PROFIL_DIPLOMA where COD_CAMP = 'A_CNP' and COD_FORMULAR = "
                                           "'Certavo'");
        QCOMPARE(b.Valoare(sql).toString(), QStringLiteral("ELEVI"));
        // ALTA is no entry of the second combo, so the dialog opens with nothing chosen there.
        b.Executa({QStringLiteral("update PROFIL_DIPLOMA set ASOCIAT_CU = 'ALTA' where COD_CAMP = 'A_CNP'")});
        {
            TConfigurareDiploma d;
            d.VT->setCurrentItem(Rand(d, kCnp));
            p.Dialoguri << [](QDialog *dlg) {
                auto *m = qobject_cast<TModificaLinieProfil *>(dlg);
                const int ales = m->RzComboBox2->currentIndex();
                QTest::mouseClick(m->RzBitBtn1, Qt::LeftButton);
                // Only when no table is chosen is the dialog's own result handed back; otherwise
                // -99 is returned.
                return ales == -1 ? m->result() : -99;
            };
            QTest::mouseClick(d.RzBitBtn3, Qt::LeftButton);
        }
        QCOMPARE(b.Valoare(sql).toString(), QStringLiteral("ALTA"));
        // Restarting reloads the owner table from the profile file, undoing ALTA.
        b.Porneste();
        QCOMPARE(b.Valoare(sql).toString(), QStringLiteral("ELEVI"));
    }

    // The dialog is used on its own here. RzBitBtn2 ends it with result 2 and the stored "DA" is
    // untouched even though index 2 was picked.
    void cancelWritesNothing()
    {
        TBazaTest b;
        b.Porneste();
        TModificaLinieProfil m;
        m.IncarcaLinie(QStringLiteral("Certavo"), QStringLiteral("FATA"), kCnp);
        m.RzComboBox1->setCurrentIndex(2);
        QTest::mouseClick(m.RzBitBtn2, Qt::LeftButton);
        QCOMPARE(m.result(), 2);
        QCOMPARE(Onorez(b, kCnp), QStringLiteral("DA"));
    }
};

QTEST_MAIN(TstConfigurareDiploma)
#include "tst_configurarediploma.moc"
