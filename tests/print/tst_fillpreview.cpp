/*
 * Qt Test suite that fills and previews the certificate documents against a real test database and
 * checks both the filled texts and how they are drawn. For each test, init builds a fresh
 * database, copies and registers the documents, and seeds two students, one school and a few form
 * values; cleanup drops it. The tests then act through the student list's document buttons,
 * through TUmplereFormular directly, or through a preview window filled for student 1. They check
 * the area texts, the exact layout error messages, the on-screen text widths against paper, and
 * the zoom and scroll behaviour. The helpers in the anonymous namespace build insert statements
 * and find text areas on a page surface by object name.
 */
#include "UUmplereFormular.h"
#include "UCitireInBloc.h"
#include "UCatalogDocumente.h"
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "TemplateForm.h"
#include "UCapabilitatiImprimanta.h"
#include "UEroare.h"
#include "UListaElevi.h"

#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {
const QString kCcp = QStringLiteral("CertificatCalificareProfesionalaNivel 1");

// Builds one insert into "DATE" with VALOARE_NUM fixed at 0, putting the id in the column named by
// coloana. For example, ("Certavo", "FATA", "C_NUME", "Pop Ion", "ID_ELEVI", 1) gives values
// ('Certavo', 'FATA', 'C_NUME', 'Pop Ion', 0, 1) into (..., ID_ELEVI). The texts are pasted in as
// they are, so they must contain no single quote.
QString Valoare(const QString &f, const QString &p, const QString &c, const QString &v, const QString &coloana, int id)
{
    // The five-argument arg fills %1 to %5, and the following arg(id) then fills the lowest
    // remaining marker, %6.
    return QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, %5) values "
                          "('%1', '%2', '%3', '%4', 0, %6)")
        .arg(f, p, c, v, coloana)
        .arg(id);
}

QString TextArie(TTemplate &w, int pagina, const QString &nume)
{
    auto *a = w.Suprafete().at(pagina)->findChild<TFormularTextArea *>(nume);
    // A missing area yields the marker text instead of a null dereference, so a comparison fails
    // with a readable value.
    return a ? a->Text() : QStringLiteral("<lipsa>");
}

TFormularTextArea *Arie(TTemplate &w, int pagina, const QString &nume)
{
    // Returns null when the page has no area of that name; callers must check.
    return w.Suprafete().at(pagina)->findChild<TFormularTextArea *>(nume);
}
} // namespace

// The preview of both certificates filled from a real database, through the document buttons.
class TstFillPreview : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    // The ZEZ certificate with one area of its page changed.
    static std::shared_ptr<const TDocumentFormular> DocumentCu(const QString &arie,
                                                               const std::function<void(TArieFormular &)> &schimba,
                                                               int *index = nullptr)
    {
        // Works on a copy, so the catalog's own "zez" document stays unchanged for the other
        // tests.
        auto d = std::make_shared<TDocumentFormular>(*TCatalogDocumente::Instanta().DupaCod(QStringLiteral("zez")));
        // Only the first page is searched. Every area with that name is changed, and index ends up
        // holding the last match.
        for (int i = 0; i < d->Pagini[0].Arii.size(); ++i)
            if (d->Pagini[0].Arii[i].Nume == arie) {
                schimba(d->Pagini[0].Arii[i]);
                if (index)
                    *index = i;
            }
        return d;
    }

private Q_SLOTS:
    void init()
    {
        // Order matters: the documents are copied before the database is started, and
        // InregistreazaDocumentele runs only after the rows exist.
        m_b = std::make_unique<TBazaTest>();
        m_b->CopiazaDocumentele();
        m_b->Porneste();
        const QString e = QStringLiteral("ID_ELEVI"), s = QStringLiteral("ID_SCOALA"), c = QStringLiteral("Certavo"),
                      fata = QStringLiteral("FATA"), spate = QStringLiteral("SPATE");
        // Student 1 gets a full 13-digit CNP, while student 2 gets only five digits, so later
        // boxes past its end come out empty. Only student 1 is linked to school 1, which carries
        // the county.
        m_b->Executa({
            QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
            QStringLiteral("insert into ELEVI (ID_ELEVI) values (2)"),
            QStringLiteral("insert into SCOALA (ID_SCOALA) values (1)"),
            Valoare(c, fata, QStringLiteral("C_NUME"), QStringLiteral("Pop Ion"), e, 1),
            Valoare(c, fata, QStringLiteral("C_CNP"), QStringLiteral("1900101123457"), e, 1),
            Valoare(c, fata, QStringLiteral("C_CNP"), QStringLiteral("29001"), e, 2),
            Valoare(c, fata, QStringLiteral("C_NUME"), QStringLiteral("Ana Lungu"), e, 2),
            Valoare(c, fata, QStringLiteral("C_JUDETUL"), QStringLiteral("Iasi"), s, 1),
            QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, IDF_SCOALA) values "
                           "('Certavo', 'FATA', 'C_JUDETUL', 1, 1)"),
            Valoare(kCcp, spate, QStringLiteral("C_NOTA_L1"), QStringLiteral("9,63"), e, 1),
            Valoare(kCcp, fata, QStringLiteral("C_AN_SESIUNE"), QStringLiteral("2009"), e, 1),
        });
        InregistreazaDocumentele();
    }
    // Destroying the database after each test keeps every test independent of the others' updates.
    void cleanup() { m_b.reset(); }

    void documentButtons()
    {
        TListaElevi l;
        // Expects exactly two document buttons, in this order, with these captions.
        QCOMPARE(l.Butoane.size(), 2);
        QCOMPARE(l.Butoane[0]->Handler->Caption, QStringLiteral("Certificat calificare profesionala Nivel I"));
        QCOMPARE(l.Butoane[1]->Handler->Caption, QStringLiteral("Certificat de absolvire a scolii de arte si meserii"));
        QCOMPARE(l.Panel2->width(), 272);
        TPrompterScriptat p;
        // With no student selected, the click only prompts and must not create a form for the
        // button.
        QTest::mouseClick(l.Butoane[1], Qt::LeftButton);
        QCOMPARE(p.Mesaje, QStringList{QStringLiteral("Va rog selectati un elev!")});
        QVERIFY(!l.Butoane[1]->Formular);
    }

    // The same window serves every student; the second fill replaces every text.
    void twoStudentsOneWindow()
    {
        TPrompterScriptat p;
        TListaElevi l;
        // Loads the students so that rows 0 and 1 of the tree exist to be selected.
        l.Reincarca();
        QStringList vazute;
        for (int rand : {0, 1}) {
            l.VT->setCurrentItem(l.VT->topLevelItem(rand));
            // Each click queues one dialog handler, which records name, CNP first and last box,
            // and county from the filled window.
            p.Dialoguri << [&vazute](QDialog *d) {
                auto *w = qobject_cast<TTemplate *>(d);
                vazute << TextArie(*w, 0, QStringLiteral("FormularTextArea1")) + QLatin1Char('|')
                              + TextArie(*w, 0, QStringLiteral("FormularTextArea11"))
                              + TextArie(*w, 0, QStringLiteral("FormularTextArea23")) + QLatin1Char('|')
                              + TextArie(*w, 0, QStringLiteral("FormularTextArea6"));
                return 2;
            };
            QTest::mouseClick(l.Butoane[1], Qt::LeftButton);
        }
        QCOMPARE(p.Erori, QStringList());
        // Name through the inherited ZEZ counterfoil field, CNP first and last box, the school's county.
        QCOMPARE(vazute, (QStringList{"Pop Ion|17|Iasi", "Ana Lungu|2|"}));
        QCOMPARE(p.DialoguriDeschise.size(), 2);
        QVERIFY(l.Butoane[1]->Formular);
        // After the loop, the button's form remembers the last student filled, id 2.
        QCOMPARE(TVariabileFormular::Din(l.Butoane[1]->Formular, false)->IdElev, 2);
    }

    // Grades in figures and words in their pair of areas; the year shows its fourth digit.
    void gradesAndYear()
    {
        const std::unique_ptr<TTemplate> wFereastra = Previzualizare(QStringLiteral("calificare"));
        TTemplate &w = *wFereastra;
        // Fills the preview for student 1, whose grade 9,63 and session year 2009 were seeded in
        // init.
        FillPreview(&w, 1);
        QCOMPARE(w.PC->count(), 2);
        QCOMPARE(w.PC->tabText(1), QStringLiteral("Verso"));
        // Counterfoil grade with the default mode: figures and words in one area, lower one hidden.
        TFormularTextArea *sus = Arie(w, 1, QStringLiteral("FormularTextArea169"));
        TFormularTextArea *jos = Arie(w, 1, QStringLiteral("FormularTextArea170"));
        QVERIFY(sus && jos);
        QVERIFY(sus->Text().startsWith(QStringLiteral("9,63")));
        QVERIFY(jos->isHidden());
        // The year 2009 shows only its fourth digit, "9", in this area.
        QCOMPARE(TextArie(w, 0, QStringLiteral("FormularTextArea25")), QStringLiteral("9"));
        // Areas whose student has no value are empty, not left with their number marks.
        QCOMPARE(TextArie(w, 0, QStringLiteral("FormularTextArea103")), QString());
    }

    // Each row breaks FormularTextArea1 in one way and gives the exact message the fill must
    // throw.
    void layoutErrors_data()
    {
        QTest::addColumn<QString>("denumire1");
        QTest::addColumn<QString>("denumire2");
        QTest::addColumn<QString>("denumire3");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("unknown field") << "Certavo.FATA.NU_EXISTA" << "" << ""
                                       << "FormularTextArea1.TFormularTextArea face referire la campul inexistent "
                                          "Certavo.FATA.NU_EXISTA";
        QTest::newRow("box not a number") << "Certavo.FATA.C_CNP" << "x1" << ""
                                          << "FormularTextArea1.TFormularTextArea are denumire2=\"x1\" (adica nu un numar)";
        QTest::newRow("length not a number") << "Certavo.FATA.C_CNP" << "1" << "doi"
                                             << "FormularTextArea1.TFormularTextArea are Denumire3=\"doi\" (adica nu un "
                                                "numar) (Certavo.FATA.C_CNP)";
        QTest::newRow("grade role") << "CertificatCalificareProfesionalaNivel 1.SPATE.C_NOTA_L1" << "" << "NOTA"
                                    << "FormularTextArea1.TFormularTextArea specifica un camp \"NOTA\" cu Denumire3 = "
                                       "\"NOTA\"; Denumire3 ar trebui sa fie NOTA_DIPLOMA, NOTA_COTOR, MEDIE_DIPLOMA sau "
                                       "MEDIE_COTOR!";
    }
    void layoutErrors()
    {
        QFETCH(QString, denumire1);
        QFETCH(QString, denumire2);
        QFETCH(QString, denumire3);
        QFETCH(QString, mesaj);
        // Captured by the lambda so the test can prove the area was found and changed.
        const TArieFormular *a = nullptr;
        const auto d = DocumentCu(QStringLiteral("FormularTextArea1"), [&](TArieFormular &x) {
            x.Denumire1 = denumire1;
            x.Denumire2 = denumire2;
            x.Denumire3 = denumire3;
            a = &x;
        });
        QVERIFY(a);
        try {
            // The block read is created inside the try. If the fill throws, it is destroyed during
            // unwinding, and the check at the end requires that no transaction is left open.
            TCitireInBloc bloc(*DM, TCitireInBloc::UnElev);
            TUmplereFormular(d).Umple(0, 1);
            // Reached only if Umple accepted the broken layout.
            QFAIL("filled a broken layout");
        } catch (const EEroare &e) {
            QCOMPARE(e.Mesaj(), mesaj);
        }
        QVERIFY(!DM->Tr.Active());
    }

    // Denumire2 is a 1-based start and Denumire3 a length, both applied to student 1's CNP
    // "1900101123457". Start 3 alone gives "0". Start 2 with length 4 gives "9001". Start 14 is
    // past the 13 characters and gives "". Empty start and length give the whole value.
    void substrings_data()
    {
        QTest::addColumn<QString>("denumire2");
        QTest::addColumn<QString>("denumire3");
        QTest::addColumn<QString>("text");
        QTest::newRow("one character") << "3" << "" << "0";
        QTest::newRow("substring") << "2" << "4" << "9001";
        QTest::newRow("past the end") << "14" << "" << "";
        QTest::newRow("negative") << "-1234" << "" << "";
        QTest::newRow("whole value") << "" << "" << "1900101123457";
    }
    void substrings()
    {
        QFETCH(QString, denumire2);
        QFETCH(QString, denumire3);
        QFETCH(QString, text);
        int index = -1;
        const auto d = DocumentCu(QStringLiteral("FormularTextArea11"), [&](TArieFormular &x) {
            x.Denumire2 = denumire2;
            x.Denumire3 = denumire3;
        }, &index);
        TCitireInBloc bloc(*DM, TCitireInBloc::UnElev);
        // index is the position of the changed area in the filled page, so Arii must keep the
        // layout's order.
        QCOMPARE(TUmplereFormular(d).Umple(0, 1).Arii.at(index).Text, text);
    }

    // Screen equals paper: every text takes the same share of its area's width on screen, at zoom
    // 100 and after "Mareste" twice, as on paper, shrunk texts included (the fit is the page's, in
    // millimetres, not the screen's pixel steps).
    void screenAsPaper_data()
    {
        QTest::addColumn<QString>("document");
        QTest::newRow("zez") << QStringLiteral("zez");
        QTest::newRow("calificare") << QStringLiteral("calificare");
    }
    void screenAsPaper()
    {
        QFETCH(QString, document);
        // A name that must shrink in the counterfoil's narrow boxes.
        m_b->Executa({QStringLiteral("update \"DATE\" set VALOARE_TEXT = 'Popescu-Vladimirescu Ionela Alexandra "
                                     "Maria' where COD_CAMP = 'C_NUME' and ID_ELEVI = 1"),
                      Valoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("A_CALIFICARE_L1"),
                              QStringLiteral("Tehnician in instalatii electrice"), QStringLiteral("ID_ELEVI"), 1),
                      Valoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("A_UNITATEA"),
                              QStringLiteral("Liceul Tehnologic Stefan cel Mare"), QStringLiteral("ID_SCOALA"), 1)});
        const std::unique_ptr<TTemplate> w = Previzualizare(document);
        FillPreview(w.get(), 1);
        // A fixed window size, so the grabbed widgets have the same pixel sizes on every run.
        w->resize(1300, 700);
        w->show();
        int verificate = 0, micsorate = 0;
        for (int pagina = 0; pagina < w->PC->count(); ++pagina) {
            w->PC->setCurrentIndex(pagina);
            TFormularDePrintat *s = w->SuprafataActiva();
            const TPaginaUmpluta &u = w->Umplute().at(pagina);
            // Pass 0 measures at the current zoom, and each later pass first clicks "Mareste".
            for (int pas = 0; pas < 3; ++pas) {
                if (pas > 0)
                    QTest::mouseClick(w->Mareste, Qt::LeftButton);
                for (const TArieUmpluta &x : u.Arii) {
                    const TArieFormular &m = u.Model(x);
                    auto *a = s->findChild<TFormularTextArea *>(m.Nume);
                    // Skips hidden areas, areas without a font and texts under six characters
                    // after trimming. Only the remaining texts are measured and counted.
                    if (!a || x.Ascunsa || !x.AreFont || x.Text.trimmed().size() < 6)
                        continue;
                    // Paper share: the text's width divided by the area's width in pixels plus
                    // one. For example, 200 over an area that rounds to 399 gives 200/400 = 0.5.
                    const double hartie = double(x.LatimeText) / (Nearest(m.Width * TGrilaReferinta::PixeliPeMm) + 1);
                    const QImage img = a->grab().toImage();
                    int stanga = img.width(), dreapta = -1;
                    // The screen share is taken from the leftmost and rightmost columns that hold
                    // any pixel darker than gray 140.
                    for (int c = 0; c < img.width(); ++c)
                        for (int r = 0; r < img.height(); ++r)
                            if (qGray(img.pixel(c, r)) < 140) {
                                stanga = std::min(stanga, c);
                                dreapta = std::max(dreapta, c);
                            }
                    // An area with no dark pixel counts as share 0, which then fails against a
                    // nonzero paper share.
                    const double ecran = dreapta < stanga ? 0 : double(dreapta - stanga + 1) / a->width();
                    // Allows 5 percent plus two pixels, expressed as a fraction of the area's
                    // width.
                    QVERIFY2(std::abs(ecran - hartie) <= 0.05 + 2.0 / a->width(),
                             qPrintable(QStringLiteral("%1 \"%2\" la zoom %3: ecran %4, hartie %5")
                                            .arg(m.Nume, x.Text)
                                            .arg(s->Zoom())
                                            .arg(ecran)
                                            .arg(hartie)));
                    ++verificate;
                    // Counts the areas whose cell size ended below its starting value, that is,
                    // texts that were shrunk.
                    micsorate += x.Celula < x.CelulaInitiala;
                }
            }
        }
        // Guards against the loops passing by measuring almost nothing, or without any shrunk
        // text.
        QVERIFY(verificate > 6);
        QVERIFY(micsorate > 0);
    }

    // On a 1366x768 screen the preview opens on the whole page; the zoom and the scroll a user chose
    // stay where they were when a correction fills the window again.
    void intreagaSiCorectura()
    {
        const std::unique_ptr<TTemplate> w = Previzualizare(QStringLiteral("calificare"));
        FillPreview(w.get(), 1);
        w->setWindowState(Qt::WindowNoState);
        // A 1366-wide screen, with 30 of its 728 usable pixels taken by the window frame.
        w->resize(1366, 728 - 30);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Lets the pending layout and fit-to-page resizing happen before the sizes are read.
        QCoreApplication::processEvents();
        auto *scroll = qobject_cast<QScrollArea *>(w->PC->currentWidget());
        TFormularDePrintat *s = w->SuprafataActiva();
        QVERIFY(scroll && s);
        QVERIFY2(s->width() <= scroll->viewport()->width() && s->height() <= scroll->viewport()->height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(s->width()).arg(s->height())
                                .arg(scroll->viewport()->width()).arg(scroll->viewport()->height())));
        // Whole page means it fits the viewport and fills more than 80 percent of it in at least
        // one direction.
        QVERIFY(s->width() > scroll->viewport()->width() * 0.8 || s->height() > scroll->viewport()->height() * 0.8);
        QTest::mouseClick(w->Mareste, Qt::LeftButton);
        QTest::mouseClick(w->Mareste, Qt::LeftButton);
        QCoreApplication::processEvents();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum() / 3);
        const double zoom = s->Zoom();
        const QPoint loc(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value());
        // Proves the page was larger than the viewport after zooming, so the kept position really
        // is tested.
        QVERIFY2(loc.y() > 0, qPrintable(QString::number(scroll->verticalScrollBar()->maximum())));
        // What the field information dialog does after a correction.
        w->Umple(1);
        QCoreApplication::processEvents();
        QCOMPARE(s->Zoom(), zoom);
        QCOMPARE(QPoint(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value()), loc);
    }

    void zoom()
    {
        const std::unique_ptr<TTemplate> wFereastra = Previzualizare(QStringLiteral("zez"));
        TTemplate &w = *wFereastra;
        TFormularDePrintat *s = w.SuprafataActiva();
        // Taken before any click, at the starting zoom of 100.
        const QSize inainte = s->size();
        QTest::mouseClick(w.Mareste, Qt::LeftButton);
        QVERIFY(s->width() > inainte.width());
        QTest::mouseClick(w.Mareste, Qt::LeftButton);
        QTest::mouseClick(w.Micsoreaza, Qt::LeftButton);
        QTest::mouseClick(w.Micsoreaza, Qt::LeftButton);
        // The zoom is a floating value, so two steps up and two down are compared within a
        // tolerance, then by the exact pixel size.
        QVERIFY(qAbs(s->Zoom() - 100.0) < 1e-9);
        QCOMPARE(s->size(), inainte);
    }
};

// Generates main for the test class. The moc include that follows is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TstFillPreview)
#include "tst_fillpreview.moc"
