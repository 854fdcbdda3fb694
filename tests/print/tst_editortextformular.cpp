/*
 * Tests the dialog that a click on a preview text area opens. init builds a test database with two
 * students, one school and a few stored field values, clears the cached area customizations and
 * fills a preview for student 1. Each test clicks an area through Click, which queues a script
 * that drives the dialog and returns its result. The test then checks database rows, the texts of
 * the areas and the customization records. cleanup drops the preview before the database and
 * clears the cache again, so no state crosses tests.
 */
#include "TemplateForm.h"
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "UEditorCampCNP.h"
#include "UEditorTextFormular.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Builds an insert of one text value for form 'Certavo', page 'FATA', linked through the named id
// column. The first arg fills %1 to %3, then the int fills %4: ("C_NUME", "Pop Ion", "ID_ELEVI",
// 1) gives ...ID_ELEVI) values ('Certavo', 'FATA', 'C_NUME', 'Pop Ion', 0, 1).
QString Valoare(const QString &c, const QString &v, const QString &coloana, int id)
{
    return QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, %3) values "
                          "('Certavo', 'FATA', '%1', '%2', 0, %4)")
        .arg(c, v, coloana)
        .arg(id);
}
} // namespace

// A click on a preview area: the dialog explains the field, corrects its value, switches its
// inheritance and keeps the area's print customization.
class TstEditorTextFormular : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;
    // Preview being tested; it is reset before the database in cleanup.
    std::unique_ptr<TTemplate> m_w;

    // Looks an area up by object name on the first surface of the preview.
    TFormularTextArea *Arie(const char *nume)
    {
        return m_w->Suprafete().first()->findChild<TFormularTextArea *>(QString::fromLatin1(nume));
    }
    // Clicks the area; the dialog is answered by the given script.
    void Click(TFormularTextArea *a, TPrompterScriptat &p, std::function<int(TEditorTextFormular *)> script)
    {
        // The script is queued before the click so it is already waiting when the click opens the
        // dialog. qobject_cast gives null if the opened dialog is of another type.
        p.Dialoguri << [script](QDialog *d) { return script(qobject_cast<TEditorTextFormular *>(d)); };
        // Clicks at (2, 2), inside the area's top-left corner.
        QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(2, 2));
    }
    static int Apasa(QPushButton *b, QDialog *d)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        // Read after the click, so scripts return the code that "Ok" or "Renunt" set, or 0 when
        // the dialog stayed open.
        return d->result();
    }
    // Clicks the option of a group that carries the given caption.
    static void Alege(QButtonGroup *g, const QString &text)
    {
        for (QAbstractButton *b : g->buttons())
            if (b->text() == text)
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
        QVERIFY2(g->checkedButton() && g->checkedButton()->text() == text, qPrintable(text));
    }
    QString Onorez(const QString &camp)
    {
        // The inheritance choice stored for one field of the 'Certavo' form.
        return m_b->Valoare(QStringLiteral("select ONOREZ_SIMILAR from PROFIL_DIPLOMA where COD_FORMULAR = 'Certavo' and "
                                           "COD_CAMP = '%1'")
                                .arg(camp))
            .toString();
    }

private Q_SLOTS:
    void init()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->CopiazaDocumentele();
        m_b->Porneste();
        // Student 1 gets a name and a CNP, and school 4 gets a county. The last insert links
        // student 1 to school 4, which later gives "(1 elev)" for that school.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                      QStringLiteral("insert into ELEVI (ID_ELEVI) values (2)"),
                      QStringLiteral("insert into SCOALA (ID_SCOALA) values (4)"),
                      Valoare(QStringLiteral("C_NUME"), QStringLiteral("Pop Ion"), QStringLiteral("ID_ELEVI"), 1),
                      Valoare(QStringLiteral("C_CNP"), QStringLiteral("1900101123457"), QStringLiteral("ID_ELEVI"), 1),
                      Valoare(QStringLiteral("C_JUDETUL"), QStringLiteral("Iasi"), QStringLiteral("ID_SCOALA"), 4),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, IDF_SCOALA) values "
                                     "('Certavo', 'FATA', 'C_JUDETUL', 1, 4)")});
        // Clears the in-memory customizations so each test reads them from the file.
        TListaParticularizareTextArea::Uita();
        InstaleazaInformatiiCamp();
        m_w = Previzualizare(QStringLiteral("zez"));
        // The student id is set before filling, so the preview shows student 1's values.
        TVariabileFormular::Din(m_w.get(), true)->IdElev = 1;
        FillPreview(m_w.get(), 1);
    }
    void cleanup()
    {
        m_w.reset();
        m_b.reset();
        TListaParticularizareTextArea::Uita();
    }

    // An inherited field explains itself and edits its source; correcting it refills the preview.
    void correctsTheSourceValue()
    {
        TPrompterScriptat p;
        QString memo, editat;
        bool respect = false;
        // Area 1 inherits the student name, so the dialog shows its source and the inheritance box
        // is visible and ticked.
        Click(Arie("FormularTextArea1"), p, [&](TEditorTextFormular *d) {
            memo = d->MemoSursa->toPlainText();
            respect = !d->RespectAsocierea->isHidden() && d->RespectAsocierea->isChecked();
            auto *c = d->Editor->findChild<QComboBox *>(QStringLiteral("RzComboBox1"));
            editat = c->currentText();
            // The edit goes to the source value, C_NUME for student 1.
            c->setCurrentText(QStringLiteral("Pop Ionel"));
            return Apasa(d->Ok, d);
        });
        QCOMPARE(p.DialoguriDeschise, QStringList{QStringLiteral("Informatii camp")});
        QCOMPARE(memo, QStringLiteral("Datele pentru acest camp sunt preluate din formularul pentru editat ELEVI, campul cu "
                                      "numele \"Numele si prenumele elevului\" (grupul de campuri \"Elev\")"));
        QVERIFY(respect);
        QCOMPARE(editat, QStringLiteral("Pop Ion"));
        QCOMPARE(m_b->Valoare(QStringLiteral("select VALOARE_TEXT from \"DATE\" where ID_ELEVI = 1 and COD_CAMP = 'C_NUME' "
                                             "and COD_FORMULAR = 'Certavo'"))
                     .toString(),
                 QStringLiteral("Pop Ionel"));
        QCOMPARE(Arie("FormularTextArea1")->Text(), QStringLiteral("Pop Ionel"));
        // Area 36 shows the same source and is refilled as well.
        QCOMPARE(Arie("FormularTextArea36")->Text(), QStringLiteral("Pop Ionel"));
    }

    // Enter in the dialog walks on as in the record editor, never saves; Ctrl+Enter is "Ok".
    void enterRule()
    {
        TPrompterScriptat p;
        bool inchisLaEnter = true, okImplicit = true;
        Click(Arie("FormularTextArea1"), p, [&](TEditorTextFormular *d) {
            // Shown, so the key events reach the focused widgets.
            d->show();
            auto *c = d->Editor->findChild<QComboBox *>(QStringLiteral("RzComboBox1"));
            c->setCurrentText(QStringLiteral("Pop Ionel"));
            // If "Ok" were default or autoDefault, Return would press it and save.
            okImplicit = d->Ok->isDefault() || d->Ok->autoDefault();
            QTest::keyClick(c->lineEdit(), Qt::Key_Return);
            // After Return the result must still be 0, meaning the dialog stayed open.
            inchisLaEnter = d->result() != 0;
            // Ctrl+Return accepts, and the edited name is saved.
            QTest::keyClick(d, Qt::Key_Return, Qt::ControlModifier);
            return d->result();
        });
        QVERIFY(!okImplicit);
        QVERIFY(!inchisLaEnter);
        QCOMPARE(m_b->Valoare(QStringLiteral("select VALOARE_TEXT from \"DATE\" where ID_ELEVI = 1 and COD_CAMP = 'C_NUME' "
                                             "and COD_FORMULAR = 'Certavo'"))
                     .toString(),
                 QStringLiteral("Pop Ionel"));
    }

    // Unticking "Respect asocierea textului" makes the field print its own (empty) value.
    void stopsInheriting()
    {
        TPrompterScriptat p;
        // Answers the inheritance question with yes.
        p.Raspunsuri << true;
        Click(Arie("FormularTextArea37"), p, [&](TEditorTextFormular *d) {
            d->RespectAsocierea->setChecked(false);
            return Apasa(d->Ok, d);
        });
        // Exactly one question, with "Nu" as its default.
        QCOMPARE(p.IntrebariImplicitNu.size(), 1);
        QCOMPARE(Onorez(QStringLiteral("A_CNP")), QStringLiteral("NU"));
        QCOMPARE(Arie("FormularTextArea37")->Text(), QString());
        // Area 11 keeps its text while area 37 prints its own empty value.
        QCOMPARE(Arie("FormularTextArea11")->Text(), QStringLiteral("1"));
    }

    // A school value is edited for the school the student is linked to.
    void schoolValue()
    {
        TPrompterScriptat p;
        Click(Arie("FormularTextArea6"), p, [&](TEditorTextFormular *d) {
            // The county belongs to the school, so the edit must reach school 4's row.
            d->Editor->findChild<QComboBox *>(QStringLiteral("RzComboBox1"))->setCurrentText(QStringLiteral("Vaslui"));
            return Apasa(d->Ok, d);
        });
        QCOMPARE(m_b->Valoare(QStringLiteral("select VALOARE_TEXT from \"DATE\" where ID_SCOALA = 4 and COD_CAMP = 'C_JUDETUL'"))
                     .toString(),
                 QStringLiteral("Vaslui"));
        QCOMPARE(Arie("FormularTextArea6")->Text(), QStringLiteral("Vaslui"));
    }

    // No profile row: no explanation, no editor, no check box; the placement options still work,
    // and "Mai jos cu 0,5 mm" changes nothing on screen.
    void unknownFieldCustomization()
    {
        TFormularTextArea *a = Arie("FormularTextArea61");
        // A name with no profile row makes the dialog show no explanation, no editor and no check
        // box.
        a->SetDenumire1(QStringLiteral("Nu.Exista.Camp"));
        const QRect inainte = a->geometry();
        TPrompterScriptat p;
        bool faraEditor = false;
        Click(a, p, [&](TEditorTextFormular *d) {
            faraEditor = !d->Editor && d->RespectAsocierea->isHidden()
                         && d->MemoAsociere->toPlainText() == QStringLiteral("Acest camp nu este asociat cu nici un alt camp.");
            Alege(d->Verticala, QStringLiteral("Mai jos cu 0,5 mm"));
            d->TextRedefinit->setText(QStringLiteral("manual"));
            return Apasa(d->Ok, d);
        });
        QVERIFY(faraEditor);
        // The area keeps its geometry although "down" is stored as 1.
        QCOMPARE(a->geometry(), inainte);
        const TParticularizareTextArea *rec = TListaParticularizareTextArea::Instanta().FindCustomization(a, false);
        QVERIFY(rec);
        QCOMPARE(rec->PozitieVerticala, 1);
        QCOMPARE(rec->TextRedefinit, QStringLiteral("manual"));
        // Stored in the file: a fresh read finds it.
        TListaParticularizareTextArea::Uita();
        QCOMPARE(TListaParticularizareTextArea::Instanta().FindCustomization(a, false)->PozitieVerticala, 1);
    }

    // Cancelling still leaves the new (empty) record in the file; an editor that refuses keeps the dialog open.
    void cancelAndRefusal()
    {
        TPrompterScriptat p;
        TFormularTextArea *a = Arie("FormularTextArea10");
        // "Renunt" right away; the record created by opening must still exist afterwards.
        Click(a, p, [&](TEditorTextFormular *d) { return Apasa(d->Renunt, d); });
        TListaParticularizareTextArea::Uita();
        QVERIFY(TListaParticularizareTextArea::Instanta().FindCustomization(a, false));

        bool deschis = false;
        Click(Arie("FormularTextArea11"), p, [&](TEditorTextFormular *d) {
            auto *e = d->Editor->findChild<QLineEdit *>(QStringLiteral("RzEdit1"));
            e->setText(QStringLiteral("123"));
            // No answer is queued, so the question counts as No and "Ok" is refused.
            QTest::mouseClick(d->Ok, Qt::LeftButton);     // the CNP question is answered No
            deschis = d->result() == 0;
            return Apasa(d->Renunt, d);
        });
        QVERIFY(deschis);
        QCOMPARE(p.Intrebari.size(), 1);
        // The refused "Ok" left the stored CNP unchanged.
        QCOMPARE(m_b->Valoare(QStringLiteral("select VALOARE_TEXT from \"DATE\" where ID_ELEVI = 1 and COD_CAMP = 'C_CNP'"))
                     .toString(),
                 QStringLiteral("1900101123457"));
    }

    // Changing "Respect asocierea textului" says that it changes every student's and school's
    // certificate and asks, "Nu" by default: "Nu" keeps the dialog open and stores nothing.
    void associationChangeAsks()
    {
        TPrompterScriptat p;
        bool deschis = false;
        Click(Arie("FormularTextArea37"), p, [&](TEditorTextFormular *d) {
            d->RespectAsocierea->setChecked(false);
            // No answer is queued, so the default "Nu" applies: nothing is stored and the dialog
            // stays open.
            QTest::mouseClick(d->Ok, Qt::LeftButton);
            deschis = d->result() == 0;
            return Apasa(d->Renunt, d);
        });
        QVERIFY(deschis);
        QCOMPARE(p.IntrebariImplicitNu.size(), 1);
        QVERIFY2(p.IntrebariImplicitNu.first().contains(QStringLiteral("TUTUROR elevilor si scolilor")),
                 qPrintable(p.IntrebariImplicitNu.first()));
        // The field still inherits, and area 37 keeps printing the inherited "1".
        QCOMPARE(Onorez(QStringLiteral("A_CNP")), QStringLiteral("DA"));
        QCOMPARE(Arie("FormularTextArea37")->Text(), QStringLiteral("1"));
    }

    // "Ok" with the box as it was shown keeps the stored choice, whatever it is, and asks nothing.
    void untouchedBoxKeepsTheChoice_data()
    {
        QTest::addColumn<QString>("stocat");
        QTest::newRow("DA") << "DA";
        QTest::newRow("SELECTIV") << "SELECTIV";
        QTest::newRow("OPTIONAL") << "OPTIONAL";
        QTest::newRow("NU") << "NU";
    }
    void untouchedBoxKeepsTheChoice()
    {
        QFETCH(QString, stocat);
        // Stores one of the four choices for A_NUME before opening area 36.
        m_b->Executa({QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = '%1' where COD_CAMP = 'A_NUME'").arg(stocat)});
        TPrompterScriptat p;
        bool aratat = false;
        Click(Arie("FormularTextArea36"), p, [&](TEditorTextFormular *d) {
            // Only "DA" shows ticked, so the other three look the same. Yet "Ok" must keep each of
            // them, which means an untouched box is not written back.
            aratat = !d->RespectAsocierea->isHidden() && d->RespectAsocierea->isChecked() == (stocat == QLatin1String("DA"));
            // Clears the redefined text so that only the box state is under test.
            d->TextRedefinit->setText(QString());
            return Apasa(d->Ok, d);
        });
        QVERIFY(aratat);
        // No question is asked for an untouched box.
        QVERIFY(p.Intrebari.isEmpty());
        QCOMPARE(Onorez(QStringLiteral("A_NUME")), stocat);
    }

    // Without a student (no value editor) unticking is stored all the same.
    void untickWithoutEditorIsStored()
    {
        // Id -1 with a preview filled for -1 gives no student, so no value editor, while the
        // inheritance box stays visible.
        TVariabileFormular::Din(m_w.get(), true)->IdElev = -1;
        FillPreview(m_w.get(), -1);
        TPrompterScriptat p;
        p.Raspunsuri << true;
        bool faraEditor = false;
        Click(Arie("FormularTextArea37"), p, [&](TEditorTextFormular *d) {
            faraEditor = !d->Editor && !d->RespectAsocierea->isHidden();
            d->RespectAsocierea->setChecked(false);
            return Apasa(d->Ok, d);
        });
        QVERIFY(faraEditor);
        QCOMPARE(p.IntrebariImplicitNu.size(), 1);
        QCOMPARE(Onorez(QStringLiteral("A_CNP")), QStringLiteral("NU"));
    }

    // Each placement option stores exactly the value it stands for; none chosen keeps what was stored.
    void placementOptions_data()
    {
        // Rows give the group, an option's caption and the value stored for it: -1, 0 or 1 for
        // moves, 0 to 3 for alignment.
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QString>("optiune");
        QTest::addColumn<int>("valoare");
        QTest::newRow("up") << "Verticala" << "Mai sus cu 0,5 mm" << -1;
        QTest::newRow("vertical default") << "Verticala" << "Implicit" << 0;
        QTest::newRow("down") << "Verticala" << "Mai jos cu 0,5 mm" << 1;
        QTest::newRow("left") << "Orizontala" << "Mai la stanga cu 0,5 mm" << -1;
        QTest::newRow("horizontal default") << "Orizontala" << "Implicit" << 0;
        QTest::newRow("right") << "Orizontala" << "Mai la dreapta cu 0,5 mm" << 1;
        QTest::newRow("align default") << "Aliniere" << "Implicit" << 0;
        QTest::newRow("align left") << "Aliniere" << "Aliniere la stanga" << 1;
        QTest::newRow("centre") << "Aliniere" << "Centru" << 2;
        QTest::newRow("align right") << "Aliniere" << "Dreapta" << 3;
    }
    void placementOptions()
    {
        QFETCH(QString, grup);
        QFETCH(QString, optiune);
        QFETCH(int, valoare);
        TFormularTextArea *a = Arie("FormularTextArea10");
        // Reads the stored field that matches the row's group.
        const auto citit = [&] {
            const TParticularizareTextArea *r = TListaParticularizareTextArea::Instanta().FindCustomization(a, false);
            return grup == QLatin1String("Verticala")    ? r->PozitieVerticala
                   : grup == QLatin1String("Orizontala") ? r->PozitieOrizontala
                                                         : r->Aliniere;
        };
        const auto grupul = [&](TEditorTextFormular *d) {
            return grup == QLatin1String("Verticala") ? d->Verticala : grup == QLatin1String("Orizontala") ? d->Orizontala
                                                                                                           : d->Aliniere;
        };
        TPrompterScriptat p;
        Click(a, p, [&](TEditorTextFormular *d) {
            Alege(grupul(d), optiune);
            return Apasa(d->Ok, d);
        });
        // Forces a read from the file, so the value checked below is the saved one.
        TListaParticularizareTextArea::Uita();
        QCOMPARE(citit(), valoare);
        // Opened again, the stored option is the one checked; with every option cleared "Ok" keeps it.
        QString aratat;
        Click(a, p, [&](TEditorTextFormular *d) {
            QButtonGroup *g = grupul(d);
            aratat = g->checkedButton() ? g->checkedButton()->text() : QString();
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // turned off before clearing every option.
            g->setExclusive(false);
            for (QAbstractButton *b : g->buttons())
                b->setChecked(false);
            return Apasa(d->Ok, d);
        });
        QCOMPARE(aratat, optiune);
        // With nothing chosen, "Ok" keeps the value stored before.
        QCOMPARE(citit(), valoare);
    }

    // A value of the school says that it changes the certificates of all the school's students.
    void schoolValueWarns()
    {
        TPrompterScriptat p;
        QString avertizare;
        bool elevului = true;
        Click(Arie("FormularTextArea6"), p, [&](TEditorTextFormular *d) {
            // Label text when shown; otherwise empty, so the contains checks fail.
            avertizare = d->EtichetaInregistrare->isHidden() ? QString() : d->EtichetaInregistrare->text();
            return Apasa(d->Renunt, d);
        });
        QVERIFY2(avertizare.contains(QStringLiteral("scolii \"Iasi\"")), qPrintable(avertizare));
        // "(1 elev)": two students exist, but only student 1 is linked to school 4.
        QVERIFY2(avertizare.contains(QStringLiteral("certificatele tuturor elevilor acestei scoli (1 elev)")),
                 qPrintable(avertizare));
        Click(Arie("FormularTextArea1"), p, [&](TEditorTextFormular *d) {
            // A student's own value shows no school warning.
            elevului = d->EtichetaInregistrare->isHidden();
            return Apasa(d->Renunt, d);
        });
        QVERIFY(elevului);
    }
};

QTEST_MAIN(TstEditorTextFormular)
#include "tst_editortextformular.moc"
