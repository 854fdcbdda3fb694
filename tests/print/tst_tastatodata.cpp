/*
 * Acts as a user who adds a school and a student: a value is typed into every field editor on each
 * dialog's first tab, and both dialogs are accepted. The new student's data then fills the zez and
 * calificare certificate previews. Each text area whose field, followed along its inheritance
 * chain in PROFIL_DIPLOMA, was typed must show that value, or one character of it for areas with a
 * position in Denumire2. No prompt may be asked, more than ten fields must be typed and more than
 * fifty areas matched, and a fixed list of field codes must be among those shown.
 */
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "TemplateForm.h"
#include "UAdaugaElev.h"
#include "UEditeaza.h"
#include "UEditorCampLista.h"
#include "UEditorGeneric.h"
#include "UEditorGenericComplex.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {
// Types a value into every field editor of the dialog's first tab, as a person does; returns
// the value typed for each field code.
QHash<QString, QString> TasteazaPrimulTab(QDialog &d, TEditorGenericComplex *editor, const QString &prefix)
{
    // Keys are form.page.field codes. CNP and SIRUES fields get fixed values; every other field
    // gets the prefix and a running count of typed fields, such as "Scoala 1", "Scoala 2".
    // List-field editors, editors on other tabs and editors with neither a combo box nor a line
    // edit are skipped.
    QHash<QString, QString> tastate;
    d.show();
    // The dialog must be shown and active for setFocus to move the keyboard focus; if the focus
    // does not land on the input, the whole result is dropped, so the caller's count check fails
    // instead of keys going to another widget.
    QApplication::setActiveWindow(&d);
    QWidget *tab = editor->PC->widget(0);
    int n = 0;
    for (TEditorGeneric *e : editor->Editoare) {
        if (qobject_cast<TEditorCampLista *>(e) || !tab->isAncestorOf(e))
            continue;
        QWidget *intrare = e->findChild<QComboBox *>();
        if (!intrare)
            intrare = e->findChild<QLineEdit *>();
        if (!intrare)
            continue;
        const QString cod = e->CodFormular() + QLatin1Char('.') + e->CodPagina() + QLatin1Char('.') + e->CodCamp();
        const QString valoare = e->CodCamp().contains(QLatin1String("CNP"))      ? QStringLiteral("1900101123457")
                                : e->CodCamp().contains(QLatin1String("SIRUES")) ? QStringLiteral("123456789")
                                                                                 : QStringLiteral("%1 %2").arg(prefix).arg(++n);
        intrare->setFocus();
        if (QApplication::focusWidget() != intrare)
            return {};
        QTest::keyClicks(QApplication::focusWidget(), valoare);
        tastate.insert(cod, valoare);
    }
    return tastate;
}

// The field whose value an area shows: its own, or the end of the chain it inherits along.
QString Radacina(TBazaTest &b, const QString &cod)
{
    // Follows SIMILAR_CU from field to field while ONOREZ_SIMILAR is DA, and stops at the first
    // field with no row, no link or a link not honoured: for A linked to B with DA and B with no
    // link, the result is B. After eight links without stopping, it returns an empty code, which
    // matches no typed value, so a cycle cannot loop forever.
    QString c = cod;
    for (int pas = 0; pas < 8; ++pas) {
        QString f, p, k;
        TDM::DescompuneCod(c, f, p, k);
        const QVariantList r = b.Coloana(QStringLiteral("select coalesce(SIMILAR_CU, '') || '|' || coalesce(ONOREZ_SIMILAR, '') "
                                                        "from PROFIL_DIPLOMA where COD_FORMULAR = '%1' and COD_PAGINA = '%2' "
                                                        "and COD_CAMP = '%3'")
                                             .arg(f, p, k));
        // With no row, value(0) is an empty string, which splits into a single item and ends the
        // chain.
        const QStringList s = r.value(0).toString().split(QLatin1Char('|'));
        if (s.size() < 2 || s[0].trimmed().isEmpty() || s[1] != QLatin1String("DA"))
            return c;
        c = s[0];
    }
    return {};
}
} // namespace

// A datum typed once, on the first tab of the student's or the school's dialog, appears on
// every page of both certificates that shows it.
class TstTastatOData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedOnceShowsEverywhere()
    {
        TBazaTest b;
        b.CopiazaDocumentele();
        b.Porneste();
        // p answers the dialogs' prompts and records them; its Intrebari must stay empty, so
        // neither save may ask the user anything.
        TPrompterScriptat p;
        QHash<QString, QString> tastate;
        {
            TEditeaza scoala;
            scoala.Tabel = QStringLiteral("SCOALA");
            scoala.PregatesteAdaugare();
            // QHash::insert with a hash adds every pair, and the student's values replace the
            // school's for any code that both typed.
            tastate.insert(TasteazaPrimulTab(scoala, scoala.Editor, QStringLiteral("Scoala")));
            // A result of 1 is QDialog::Accepted, so the save went through.
            QTest::mouseClick(scoala.RzBitBtn1, Qt::LeftButton);
            QCOMPARE(scoala.result(), 1);
        }
        {
            TAdaugaElev elev;
            elev.PregatesteAdaugare();
            tastate.insert(TasteazaPrimulTab(elev, elev.Editor, QStringLiteral("Elev")));
            QTest::mouseClick(elev.RzBitBtn1, Qt::LeftButton);
            QCOMPARE(elev.result(), 1);
        }
        QVERIFY(p.Intrebari.isEmpty());
        QVERIFY2(tastate.size() > 10, qPrintable(QStringList(tastate.keys()).join(QLatin1Char(','))));
        // The student just added has the largest id.
        const int idElev = b.Valoare(QStringLiteral("select max(ID_ELEVI) from ELEVI")).toInt();

        // The unique_ptrs keep both preview windows alive while their surfaces and areas are read.
        const std::unique_ptr<TTemplate> zezFereastra = Previzualizare(QStringLiteral("zez"));
        TTemplate &zez = *zezFereastra;
        const std::unique_ptr<TTemplate> calificareFereastra = Previzualizare(QStringLiteral("calificare"));
        TTemplate &calificare = *calificareFereastra;
        QSet<QString> aratate;   // the fields whose areas show a typed value
        int arii = 0;
        for (TTemplate *w : {static_cast<TTemplate *>(&zez), static_cast<TTemplate *>(&calificare)}) {
            FillPreview(w, idElev);
            for (TFormularDePrintat *s : w->Suprafete()) {
                for (TFormularTextArea *a : s->TextAreas()) {
                    // An area whose root field was not typed yields an empty value and is not
                    // checked.
                    const QString valoare = tastate.value(Radacina(b, a->Denumire1()));
                    if (valoare.isEmpty())
                        continue;
                    const QString d2 = a->Denumire2();
                    // Boxes show one character; a year's box its last figure.
                    const QString asteptat = d2.isEmpty() ? valoare : valoare.mid(d2.toInt() - 1, 1);
                    QVERIFY2(a->Text() == asteptat, qPrintable(QStringLiteral("%1 %2 (%3): \"%4\", not \"%5\"")
                                                                   .arg(w->objectName(), a->objectName(), a->Denumire1(),
                                                                        a->Text(), asteptat)));
                    // The area's own code is recorded, not its root, so the list below can name
                    // fields that only inherit their value.
                    aratate.insert(a->Denumire1());
                    ++arii;
                }
            }
        }
        QVERIFY(arii > 50);
        // The twins the issue found empty: the counterfoils' and the verso's qualification, the
        // ZEZ certificate's domain, the school's name on the counterfoil.
        for (const char *c : {"CertificatAbsolvireZez.FATA.A_DOMENIU", "CertificatAbsolvireZez.FATA.C_DOMENIU_L2",
                              "CertificatAbsolvireZez.FATA.C_CALIFICARE_L2", "CertificatCalificareProfesionalaNivel 1.FATA.C_DOMENIU",
                              "CertificatCalificareProfesionalaNivel 1.FATA.C_CALIFICARE",
                              "CertificatCalificareProfesionalaNivel 1.SPATE.C_CALIFICARE_L1",
                              "CertificatCalificareProfesionalaNivel 1.SPATE.A_CALIFICARE_L1", "Certavo.FATA.C_UNITATEA_L1",
                              "Certavo.FATA.A_CNP", "CertificatAbsolvireZez.FATA.A_DIRECTOR", "Certavo.SPATE.A_SECRETAR"})
            QVERIFY2(aratate.contains(QString::fromLatin1(c)), c);
    }
};

// QTEST_MAIN creates a QApplication, which the dialogs and previews need.
QTEST_MAIN(TstTastatOData)
#include "tst_tastatodata.moc"
