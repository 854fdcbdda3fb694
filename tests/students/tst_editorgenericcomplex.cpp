/*
 * Tests TEditorGenericComplex, whose Configureaza builds editors from PROFIL_DIPLOMA and places
 * them in tabs, TFrmGrup groups and TLinieGrupare lines, adding a TEditorCampLista for the school
 * link when the owner is ELEVI. Pure routines are checked first: label parsing, tab titles and
 * widths on a line. Then come the shipped profile, restored by init before every test, and small
 * profiles written through Profil, which replaces all of PROFIL_DIPLOMA. Later tests cover tab
 * order, the changed state, errors while building, and how PotSalvaToate and SalveazaToate check
 * and write all editors inside the caller's TScriere.
 */
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "TTastatura.h"
#include "UEditorCampCNP.h"
#include "UEditorCampLista.h"
#include "UEditorCampNota.h"
#include "UEditorCampText.h"
#include "UEditorGenericComplex.h"
#include "UEroare.h"
#include "UFrmGrup.h"
#include "UKelNumEdit.h"
#include "ULinieGrupare.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

// The record editor built from the profile: tabs, groups, lines, skipped inherited fields,
// the link drop-downs of a student, validation and saving of all editors.
class TstEditorGenericComplex : public QObject
{
    Q_OBJECT
    TBazaTest *m_b = nullptr;
    QStringList m_profilLivrat;   // the shipped profile's rows, to restore it

    // One profile row. Strings left null are written as SQL null by Insert, unlike empty ones, so
    // Mostenire can tell a null SIMILAR_CU from an empty one. The defaults describe an own TEXT
    // field of ELEVI with ONOREZ_SIMILAR 'DA', no line and a suggested width of 0.
    struct TRand
    {
        QString cod, tip = QStringLiteral("TEXT"), asociat = QStringLiteral("ELEVI"), eticheta, similar, onorez = QStringLiteral("DA"),
                      grup, linie;
        int latime = 0;
    };
    // Builds the insert for one row; cod must hold form, page and field separated by dots, since
    // p[2] is read without a check. The nine quoted strings fill %1 to %9; after that %10, %11 and
    // %12 are the lowest placeholders left, so the three following arg calls fill the width, the
    // line key and the order.
    static QString Insert(const TRand &r, int ordine)
    {
        const QStringList p = r.cod.split(QLatin1Char('.'));
        auto t = [](const QString &s) { return s.isNull() ? QStringLiteral("null") : QLatin1Char('\'') + s + QLatin1Char('\''); };
        return QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, TIP_DE_DATE, ASOCIAT_CU, "
                              "ETICHETA_EDITOR, SIMILAR_CU, ONOREZ_SIMILAR, GRUP, LATIME_SUGERATA, COD_LINIE, ORDINE) values (%1, %2, "
                              "%3, %4, %5, %6, %7, %8, %9, %10, %11, %12)")
            .arg(t(p[0]), t(p[1]), t(p[2]), t(r.tip), t(r.asociat), t(r.eticheta), t(r.similar), t(r.onorez), t(r.grup))
            .arg(r.latime)
            .arg(t(r.linie))
            .arg(ordine);
    }
    // Replaces the whole profile with the given rows and numbers ORDINE from 1 in list order, so
    // the list order is the profile order.
    void Profil(const QList<TRand> &randuri)
    {
        QStringList sql{QStringLiteral("delete from PROFIL_DIPLOMA")};
        int ordine = 0;
        for (const TRand &r : randuri)
            sql << Insert(r, ++ordine);
        m_b->Executa(sql);
    }
    // First editor whose CodCamp matches, or nullptr, which tests use to assert that no editor was
    // built.
    static TEditorGeneric *Editor(TEditorGenericComplex &c, const QString &camp)
    {
        for (TEditorGeneric *e : c.Editoare)
            if (e->CodCamp() == camp)
                return e;
        return nullptr;
    }
    // Tab texts of PC in index order.
    static QStringList Taburi(const TEditorGenericComplex &c)
    {
        QStringList r;
        for (int i = 0; i < c.PC->count(); ++i)
            r << c.PC->tabText(i);
        return r;
    }
    // Nearest TFrmGrup above the widget, starting from its parent; nullptr when the widget is
    // outside every group.
    static TFrmGrup *GrupulLui(QWidget *w)
    {
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (auto *g = qobject_cast<TFrmGrup *>(p))
                return g;
        return nullptr;
    }
    // Index of the PC page that contains the widget, or -1 when none does.
    static int Tabul(TEditorGenericComplex &c, QWidget *w)
    {
        for (int i = 0; i < c.PC->count(); ++i)
            if (c.PC->widget(i)->isAncestorOf(w))
                return i;
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_b = new TBazaTest;
        m_b->Porneste();
        // Student 1 and school 4 are the ids the loads and saves below use.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                      QStringLiteral("insert into SCOALA (ID_SCOALA) values (4)")});
    }
    void cleanupTestCase() { delete m_b; }
    void init()
    {
        // Every test starts from the shipped profile, as synchronised at start-up.
        m_b->Executa({QStringLiteral("delete from \"DATE\""), QStringLiteral("delete from PROFIL_DIPLOMA"),
                      QStringLiteral("update TABELE set EXP_DENUMIRE = ''")});
        m_b->Dm().SincronizeazaProfil();
    }

    // ---- pure routines

    void DescompuneEticheta_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("eticheta");
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QString>("nota");
        // The blank after "]" is label text too.
        QTest::newRow("group and note") << "Media generala [Note finale] {x}" << "Media generala  " << "Note finale" << "x";
        // Brackets give the group and braces the note; all the rest, blanks included and
        // untrimmed, is the label. "A[B]C[D]" gives label AC and group BD, and in "A{n}B[G]"
        // everything after the note is dropped, the group too.
        QTest::newRow("group first") << "[Elev]Nume si prenume" << "Nume si prenume" << "Elev" << "";
        QTest::newRow("plain") << "Nume" << "Nume" << "" << "";
        QTest::newRow("two groups concatenated") << "A[B]C[D]" << "AC" << "BD" << "";
        QTest::newRow("text after the note lost") << "A{n}B[G]" << "A" << "" << "n";
        QTest::newRow("nothing trimmed") << " A [ G ] " << " A  " << " G " << "";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    void DescompuneEticheta()
    {
        QFETCH(QString, text);
        QFETCH(QString, eticheta);
        QFETCH(QString, grup);
        QFETCH(QString, nota);
        QString e, g, n;
        TEditorGenericComplex::DescompuneEticheta(text, e, g, n);
        QCOMPARE(e, eticheta);
        QCOMPARE(g, grup);
        QCOMPARE(n, nota);
    }

    void ImparteTitlul_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("titlu");
        // Expected titles break lines with CR LF and keep the leading blank, while a short title
        // comes back unchanged.
        QTest::newRow("level 1 certificate") << " Certificat Calificare Profesionala Nivel 1"
                                             << " Certificat\r\nCalificare\r\nProfesionala\r\nNivel\r\n1";
        QTest::newRow("other elements") << " Alte elemente de configurare" << " Alte elemente\r\nde\r\nconfigurare";
        QTest::newRow("short") << " Certavo" << " Certavo";
        QTest::newRow("blank at count 10 kept") << "123456789 a b" << "123456789 a\r\nb";
    }
    void ImparteTitlul()
    {
        QFETCH(QString, text);
        QFETCH(QString, titlu);
        QCOMPARE(TEditorGenericComplex::ImparteTitlul(text), titlu);
    }

    void NormalizeazaTitlu()
    {
        // Lower case, with digits, blanks, line breaks, '-' and '_' removed: " Nivel 1\r\nX-y_Z"
        // becomes "nivelxyz".
        QCOMPARE(TEditorGenericComplex::NormalizeazaTitlu(QStringLiteral(" Nivel 1\r\nX-y_Z")), QStringLiteral("nivelxyz"));
        // The level digit is dropped, so two level variants normalize alike, matching the Taburi
        // case where they share a tab.
        QCOMPARE(TEditorGenericComplex::NormalizeazaTitlu(QStringLiteral("DocNivel 1")),
                 TEditorGenericComplex::NormalizeazaTitlu(QStringLiteral(" Doc\nNivel 2")));
    }

    void LatimiPeLinie_data()
    {
        QTest::addColumn<QList<int>>("sugerate");
        QTest::addColumn<QList<int>>("latimi");
        // With a line width of 400 each editor gets suggested * 400 / sum: {200, 100} gives
        // 80000/300 = 266 and 133 after integer division; a 0 among others computes 0 and is
        // raised to the 16 minimum; when all are 0 the width is shared, 400/4 = 100 each.
        QTest::newRow("1, 1, 2") << QList<int>{1, 1, 2} << QList<int>{100, 100, 200};
        QTest::newRow("0 next to others gets 16") << QList<int>{0, 200, 200} << QList<int>{16, 200, 200};
        QTest::newRow("all 0: equal widths") << QList<int>{0, 0, 0, 0} << QList<int>{100, 100, 100, 100};
        QTest::newRow("200, 100") << QList<int>{200, 100} << QList<int>{266, 133};
    }
    void LatimiPeLinie()
    {
        QFETCH(QList<int>, sugerate);
        QFETCH(QList<int>, latimi);
        // The host is shown so that geometry gets applied; each editor is created on the host and
        // handed to the line through Adauga.
        QWidget gazda;
        gazda.resize(1000, 100);
        gazda.show();
        auto *linie = new TLinieGrupare(&gazda);
        linie->show();
        linie->resize(400, 36);
        for (int s : sugerate) {
            auto *e = new TEditorCampText(&gazda);
            e->SetLatimeSugerata(s);
            linie->Adauga(e);
        }
        QList<int> rez;
        int x = 0;
        for (TEditorGeneric *e : linie->Editoare) {
            rez << e->width();
            QCOMPARE(e->x(), x);   // side by side, in the order added
            x += e->width();
        }
        QCOMPARE(rez, latimi);
        // Following the line's width.
        linie->resize(800, 36);
        int s = 0;
        for (int x : sugerate)
            s += x;
        for (int i = 0; i < sugerate.size(); ++i)
            QCOMPARE(linie->Editoare.at(i)->width(), qMax(16, s ? sugerate[i] * 800 / s : 800 / int(sugerate.size())));
    }

    // ---- the shipped profile

    void ProfilLivratPentruElevNou()
    {
        TEditorGenericComplex c;
        c.Configureaza(-1, -1, QStringLiteral("ELEVI"));
        QVERIFY(!DM->Tr.Active());
        QCOMPARE(Taburi(c), (QStringList{QStringLiteral(" Certavo"), QStringLiteral(" Certificat\nAbsolvire\nZez"),
                                         QStringLiteral(" Certificat\nCalificare\nProfesionala\nNivel\n1"),
                                         QStringLiteral(" Alte elemente\nde\nconfigurare")}));
        QVERIFY(!c.PC->tabBar()->isHidden());
        QCOMPARE(c.PC->currentIndex(), 0);

        // One editor per own student field, one drop-down for the schools.
        const int proprii = m_b->Valoare(QStringLiteral("select count(*) from PROFIL_DIPLOMA where ASOCIAT_CU = 'ELEVI' and "
                                                        "(SIMILAR_CU is null or SIMILAR_CU = '')")).toInt();
        QCOMPARE(c.Editoare.size(), proprii + 1);
        QVERIFY(!Editor(c, QStringLiteral("A_NUME")));          // inherits C_NUME
        QVERIFY(!Editor(c, QStringLiteral("A_REG_NR")));
        QVERIFY(qobject_cast<TEditorCampCNP *>(Editor(c, QStringLiteral("C_CNP"))));
        QVERIFY(qobject_cast<TEditorCampNota *>(Editor(c, QStringLiteral("C_NOTA_L1"))));

        // Groups from the label, on the tab of their document.
        TEditorGeneric *nume = Editor(c, QStringLiteral("C_NUME"));
        QCOMPARE(nume->RzLabel1->text(), QStringLiteral("Numele si prenumele elevului"));
        QCOMPARE(GrupulLui(nume)->NumeGrup, QStringLiteral("Elev"));
        QCOMPARE(GrupulLui(nume)->EtichetaGrup->text(), QStringLiteral("Elev"));
        QCOMPARE(Tabul(c, nume), 0);
        QCOMPARE(Tabul(c, Editor(c, QStringLiteral("C_REG_ZIUA"))), 1);
        QCOMPARE(GrupulLui(Editor(c, QStringLiteral("C_COMPETENTA_L1")))->NumeGrup, QStringLiteral("Competente - Cotor"));

        // A group's height holds its editors.
        TFrmGrup *elev = GrupulLui(nume);
        int suma = 0;
        for (QWidget *w : elev->PanelSuport->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            suma += w->height();
        // A group is as high as the direct children of its PanelSuport plus 18 + 16 = 34 pixels.
        QCOMPARE(elev->height(), suma + 18 + 16);

        // Shared lines: four zero widths share equally; 200 and 100 split two to one.
        auto *zi = Editor(c, QStringLiteral("C_REG_ZIUA"));
        auto *linie = qobject_cast<TLinieGrupare *>(zi->parentWidget());
        QVERIFY(linie);
        QCOMPARE(linie->Editoare.size(), 4);   // C_REG_* of the ZEZ certificate
        // Qt lays out hidden widgets only once they are shown, so the window is shown, the page
        // selected, and QTRY_VERIFY waits until the line has a real width.
        c.resize(800, 600);
        c.show();
        QTest::qWait(0);
        c.PC->setCurrentIndex(1);
        QTRY_VERIFY(linie->width() > 100);
        for (TEditorGeneric *e : linie->Editoare)
            QVERIFY(qAbs(e->width() - linie->width() / 4) <= 1);
        auto *sesiunea = Editor(c, QStringLiteral("C_SESIUNEA"));
        auto *an = Editor(c, QStringLiteral("C_AN_SESIUNE"));
        QCOMPARE(sesiunea->parentWidget(), an->parentWidget());
        c.PC->setCurrentIndex(2);
        QTRY_VERIFY(sesiunea->parentWidget()->width() > 100);
        // C_SESIUNEA and C_AN_SESIUNE share a line and split it two to one, within two pixels,
        // with the larger one on the left.
        QVERIFY(qAbs(sesiunea->width() - 2 * an->width()) <= 2);
        QVERIFY(an->x() > sesiunea->x());

        // The schools' drop-down: fields on several documents (so the other tab), all in GRUP "Scoala".
        auto *lista = qobject_cast<TEditorCampLista *>(c.Editoare.last());
        QVERIFY(lista);
        // The label is the table name, " - " and the table's EXP_DENUMIRE, as
        // LegaturaInGrupulTabelei shows with a filled one.
        QCOMPARE(lista->RzLabel1->text(), QStringLiteral("SCOALA - "));
        QCOMPARE(GrupulLui(lista)->NumeGrup, QStringLiteral("Scoala"));
        QCOMPARE(Tabul(c, lista), 3);
        QCOMPARE(lista->RzComboBox1->currentIndex(), 1);   // the only school, for a new student
    }

    void ProfilLivratSalvare()
    {
        TPrompterScriptat p;
        p.Raspunsuri.enqueue(true);   // the empty CNP
        {
            TEditorGenericComplex c;
            c.Configureaza(-1, -1, QStringLiteral("ELEVI"));
            auto *nume = qobject_cast<TEditorCampText *>(Editor(c, QStringLiteral("C_NUME")));
            nume->RzComboBox1->setEditText(QStringLiteral("Pop@a Ion"));
            auto *nota = qobject_cast<TEditorCampNota *>(Editor(c, QStringLiteral("C_NOTA_L1")));
            nota->KelNumEdit1->SetText(QStringLiteral("9,5"));
            // PotSalvaToate asks once, about the empty CNP, and the queued true lets it pass.
            QVERIFY(c.PotSalvaToate());
            QCOMPARE(p.Intrebari.size(), 1);
            TScriere s(DM->Tr);
            // Writes for student 1 inside the open TScriere; the editors are destroyed when the
            // block ends, before anything is read back.
            c.SalveazaToate(1, -1, QStringLiteral("ELEVI"));
            s.Commit();
        }
        QCOMPARE(DM->CitesteValoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("C_NUME"), 1, -1),
                 QStringLiteral("Pop\u0103 Ion"));
        // A_NUME has no editor of its own, yet it reads back the value typed into C_NUME.
        QCOMPARE(DM->CitesteValoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("A_NUME"), 1, -1),
                 QStringLiteral("Pop\u0103 Ion"));
        // A field left empty reads back as a null QString.
        QCOMPARE(DM->CitesteValoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("C_LOCALITATEA"), 1, -1),
                 QString());
        // The drop-down, preselected on the only school, linked student 1 to school 4.
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(distinct IDF_SCOALA) from \"DATE\" where ID_ELEVI = 1 and "
                                             "IDF_SCOALA = 4")).toInt(), 1);
        TEditorGenericComplex din;
        din.Configureaza(1, -1, QStringLiteral("ELEVI"));
        // The grade typed as "9,5" comes back with two decimals, and the link reloads at index 1.
        QCOMPARE(qobject_cast<TEditorCampNota *>(Editor(din, QStringLiteral("C_NOTA_L1")))->KelNumEdit1->Text(),
                 QStringLiteral("9,50"));
        QCOMPARE(qobject_cast<TEditorCampLista *>(din.Editoare.last())->RzComboBox1->currentIndex(), 1);
    }

    void ProfilLivratPentruScoala()
    {
        TEditorGenericComplex c;
        c.Configureaza(-1, 4, QStringLiteral("SCOALA"));
        for (TEditorGeneric *e : c.Editoare)
            QVERIFY(!qobject_cast<TEditorCampLista *>(e));   // links only for students
        // A school gets three tabs, one fewer than a student in the shipped profile.
        QCOMPARE(c.PC->count(), 3);
        QCOMPARE(GrupulLui(Editor(c, QStringLiteral("C_JUDETUL")))->NumeGrup, QStringLiteral("Scoala"));
    }

    void Captura()
    {
        // Two stored values, so the captured pages show filled fields.
        m_b->Executa({QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT) values "
                                     "('Certavo', 'FATA', 'C_NUME', 1, 'Popescu Ion')"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, VALOARE_TEXT) values "
                                     "('Certavo', 'FATA', 'C_CNP', 1, '1850101123451')")});
        TEditorGenericComplex c;
        c.Configureaza(1, -1, QStringLiteral("ELEVI"));
        c.resize(695, 557);
        c.show();
        QTemporaryDir dir;
        // Each tab is selected and given 20 ms to paint before grab; QTemporaryDir deletes the
        // images when it is destroyed, so only rendering and saving are checked.
        for (int i = 0; i < c.PC->count(); ++i) {
            c.PC->setCurrentIndex(i);
            QTest::qWait(20);
            const QImage img = c.grab().toImage();
            QVERIFY(!img.isNull());
            QVERIFY(img.save(dir.filePath(QStringLiteral("editor_%1.png").arg(i))));
        }
    }

    // ---- small profiles

    void Taburi_data()
    {
        QTest::addColumn<QStringList>("formulare");
        QTest::addColumn<QStringList>("taburi");
        // One field per listed form: tabs follow the first occurrence, a repeated form adds no
        // tab, and forms differing only in the level number share the first one's tab.
        QTest::newRow("two documents in order of first occurrence")
            << QStringList{QStringLiteral("Beta"), QStringLiteral("Alfa"), QStringLiteral("Beta")}
            << QStringList{QStringLiteral(" Beta"), QStringLiteral(" Alfa")};
        QTest::newRow("level variants share a tab")
            << QStringList{QStringLiteral("DocNivel 1"), QStringLiteral("DocNivel 2"), QStringLiteral("Alt")}
            << QStringList{QStringLiteral(" Doc Nivel 1"), QStringLiteral(" Alt")};
        QTest::newRow("single document") << QStringList{QStringLiteral("Alfa"), QStringLiteral("Alfa")}
                                         << QStringList{QStringLiteral(" Alfa")};
        QTest::newRow("no rows") << QStringList{} << QStringList{};
    }
    void Taburi()
    {
        QFETCH(QStringList, formulare);
        QFETCH(QStringList, taburi);
        QList<TRand> r;
        for (int i = 0; i < formulare.size(); ++i)
            r << TRand{formulare[i] + QStringLiteral(".P.F") + QString::number(i)};
        Profil(r);
        TEditorGenericComplex c;
        c.Configureaza(1, -1, QStringLiteral("ELEVI"));
        QCOMPARE(Taburi(c), taburi);
        QCOMPARE(c.Editoare.size(), formulare.size());
        // The tab bar hides only when there is exactly one tab; with no rows there is no tab and
        // the current index is -1.
        QCOMPARE(c.PC->tabBar()->isHidden(), taburi.size() == 1);
        QCOMPARE(c.PC->currentIndex(), taburi.isEmpty() ? -1 : 0);
    }

    void Mostenire_data()
    {
        QTest::addColumn<QString>("similar");
        QTest::addColumn<QString>("onorez");
        QTest::addColumn<bool>("editor");
        // Y names X as its similar field: only a filled SIMILAR_CU together with ONOREZ_SIMILAR
        // 'DA' removes Y's editor, while 'NU', 'SELECTIV', an empty string or null keep it.
        QTest::newRow("filled, NU") << "A.P.X" << "NU" << true;
        QTest::newRow("filled, DA") << "A.P.X" << "DA" << false;
        QTest::newRow("filled, SELECTIV") << "A.P.X" << "SELECTIV" << true;
        QTest::newRow("empty, DA") << "" << "DA" << true;
        QTest::newRow("null, DA") << QString() << "DA" << true;
    }
    void Mostenire()
    {
        QFETCH(QString, similar);
        QFETCH(QString, onorez);
        QFETCH(bool, editor);
        TRand r{QStringLiteral("A.P.Y")};
        r.similar = similar;
        r.onorez = onorez;
        // X comes first, so the field Y points at exists in the profile.
        Profil({TRand{QStringLiteral("A.P.X")}, r});
        TEditorGenericComplex c;
        c.Configureaza(1, -1, QStringLiteral("ELEVI"));
        QCOMPARE(Editor(c, QStringLiteral("Y")) != nullptr, editor);
    }

    void GrupuriSiEtichete()
    {
        TRand a{QStringLiteral("A.P.NUME")}, b{QStringLiteral("A.P.FARA")}, d{QStringLiteral("B.P.ALT")};
        // Label text before "[" keeps its blank, hence "Nume "; FARA has no brackets and so no
        // group; ALT on form B names the same group as NUME.
        a.eticheta = QStringLiteral("Nume [Date personale]");
        b.eticheta = QStringLiteral("Fara grup");
        d.eticheta = QStringLiteral("[Date personale]Pe alt document");
        Profil({a, b, d});
        TEditorGenericComplex c;
        c.Configureaza(1, -1, QStringLiteral("ELEVI"));
        TEditorGeneric *nume = Editor(c, QStringLiteral("NUME"));
        QCOMPARE(nume->RzLabel1->text(), QStringLiteral("Nume "));
        QCOMPARE(GrupulLui(nume)->NumeGrup, QStringLiteral("Date personale"));
        TEditorGeneric *fara = Editor(c, QStringLiteral("FARA"));
        QVERIFY(!GrupulLui(fara));
        // Three parents up from an ungrouped editor is a QScrollArea.
        QVERIFY(qobject_cast<QScrollArea *>(fara->parentWidget()->parentWidget()->parentWidget()));
        // Before the window is shown, !c.isVisible() lets the position check pass; the QTRY_VERIFY
        // after show repeats it once the layout has run.
        QVERIFY(fara->y() >= GrupulLui(nume)->y() + GrupulLui(nume)->height() || !c.isVisible());
        // A group name of another document gathers in the group created first.
        TEditorGeneric *alt = Editor(c, QStringLiteral("ALT"));
        QCOMPARE(GrupulLui(alt), GrupulLui(nume));
        QCOMPARE(c.PC->count(), 2);   // the second document's tab exists, empty
        c.resize(500, 400);
        c.show();
        QTRY_VERIFY(fara->y() >= GrupulLui(nume)->y() + GrupulLui(nume)->height());
    }

    void LinieInProfil()
    {
        QList<TRand> r;
        const QList<int> latimi{1, 1, 2};
        for (int i = 0; i < 3; ++i) {
            TRand x{QStringLiteral("A.P.L%1").arg(i)};
            // All four fields are in group G on line key lin, with suggested widths 1, 1, 2 and,
            // for the row of form B, 4.
            x.eticheta = QStringLiteral("[G]L%1").arg(i);
            x.linie = QStringLiteral("lin");
            x.latime = latimi[i];
            r << x;
        }
        TRand alta{QStringLiteral("B.P.L3")};
        alta.eticheta = QStringLiteral("[G]L3");
        alta.linie = QStringLiteral("LIN");   // same key, other document, other case: same line
        alta.latime = 4;
        r << alta;
        Profil(r);
        TEditorGenericComplex c;
        c.Configureaza(1, -1, QStringLiteral("ELEVI"));
        auto *linie = qobject_cast<TLinieGrupare *>(Editor(c, QStringLiteral("L0"))->parentWidget());
        QVERIFY(linie);
        QCOMPARE(linie->Editoare.size(), 4);
        QCOMPARE(GrupulLui(linie)->NumeGrup, QStringLiteral("G"));
        QCOMPARE(Editor(c, QStringLiteral("L2"))->GetLatimeSugerata(), 2);
        c.show();
        // The suggestions 1, 1, 2 and 4 add up to 8, so at 800 pixels the widths are 100, 100, 200
        // and 400.
        linie->resize(800, 36);
        QCOMPARE(Editor(c, QStringLiteral("L0"))->width(), 100);
        QCOMPARE(Editor(c, QStringLiteral("L2"))->width(), 200);
        QCOMPARE(Editor(c, QStringLiteral("L3"))->width(), 400);
    }

    // Tab walks the fields as they are shown: page by page, group by group, top to bottom and left
    // to right on a line, whatever order the profile created them in; hidden and disabled ones are
    // skipped; past the last field it goes on to the window's next control, and Shift+Tab walks back.
    void OrdineaTab()
    {
        auto rand = [](const QString &cod, const QString &tip, const QString &eticheta, const QString &linie = {}) {
            TRand r{cod, tip};
            r.eticheta = eticheta;
            r.linie = linie;
            r.latime = linie.isEmpty() ? 0 : 1;
            return r;
        };
        // Profile order differs from the expected one: B1 precedes A2, and X1 of form D2 comes
        // before the line fields. The expected order goes by page, then group Ga before Gb, then
        // line position, where L2 stays before L1 because it was added first.
        Profil({rand("D1.P.A1", "TEXT", "[Ga]A1"), rand("D1.P.B1", "TEXT", "[Gb]B1"), rand("D1.P.A2", "NOTA", "[Ga]A2"),
                rand("D2.P.X1", "TEXT", "X1"), rand("D1.P.L2", "NOTA", "[Ga]L2", "L"), rand("D1.P.L1", "CNP", "[Ga]L1", "L"),
                rand("D1.P.B2", "CNP", "[Gb]B2"), rand("D1.P.ASCUNS", "TEXT", "[Gb]Ascuns"),
                rand("D1.P.OPRIT", "NOTA", "[Gb]Oprit"), rand("D2.P.X2", "TEXT", "X2")});
        QWidget fereastra;
        auto *c = new TEditorGenericComplex(&fereastra);
        auto *dupa = new QPushButton(QStringLiteral("Ok"), &fereastra);
        auto *l = new QVBoxLayout(&fereastra);
        l->addWidget(c);
        l->addWidget(dupa);
        c->Configureaza(1, -1, QStringLiteral("ELEVI"));
        // ASCUNS is hidden and OPRIT disabled after building, so neither is in the expected order.
        Editor(*c, QStringLiteral("ASCUNS"))->hide();
        Editor(*c, QStringLiteral("OPRIT"))->setEnabled(false);
        fereastra.resize(600, 400);
        fereastra.show();
        QVERIFY(QTest::qWaitForWindowActive(&fereastra));
        const QStringList vizual{"A1", "A2", "L2", "L1", "B1", "B2", "X1", "X2"};
        QStringList ordine;
        // Each widget from OrdineaCampurilor is mapped to the editor containing it, to compare by
        // field code.
        for (QWidget *w : c->OrdineaCampurilor())
            for (TEditorGeneric *e : c->Editoare)
                if (e->isAncestorOf(w))
                    ordine << e->CodCamp();
        QCOMPARE(ordine, vizual);

        // Field code of the editor holding the focus widget, or "-" when focus is outside every
        // editor.
        auto campulCuFocus = [c]() -> QString {
            for (TEditorGeneric *e : c->Editoare)
                if (e->isAncestorOf(QApplication::focusWidget()))
                    return e->CodCamp();
            return QStringLiteral("-");
        };
        c->Focuseaza(Editor(*c, QStringLiteral("A1")));
        QTRY_COMPARE(campulCuFocus(), QStringLiteral("A1"));
        QStringList mers{campulCuFocus()};
        for (int i = 1; i < vizual.size(); ++i) {
            Tastatura::Apasa(Qt::Key_Tab);
            mers << campulCuFocus();
            // The field reached is on the page shown.
            QVERIFY(QApplication::focusWidget()->isVisible());
            QVERIFY(c->PC->currentWidget()->isAncestorOf(QApplication::focusWidget()));
        }
        QCOMPARE(mers, vizual);
        // Past X2, Tab leaves the editor for the Ok button added after it in the layout.
        Tastatura::Apasa(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dupa);
        Tastatura::Apasa(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(campulCuFocus(), QStringLiteral("X2"));
        QStringList inapoi{campulCuFocus()};
        for (int i = 1; i < vizual.size(); ++i) {
            Tastatura::Apasa(Qt::Key_Backtab, Qt::ShiftModifier);
            // Walking backwards, prepend rebuilds the forward list, so it compares against the
            // same expected order.
            inapoi.prepend(campulCuFocus());
        }
        QCOMPARE(inapoi, vizual);
        // Walking back to A1 returned to the first page.
        QCOMPARE(c->PC->currentIndex(), 0);
        // Enter in a grade moves on the same way, never into a label.
        c->Focuseaza(Editor(*c, QStringLiteral("A2")));
        // "9.5" typed shows as "9,5" in the grade; Return then moves focus to L2, where "8" lands.
        Tastatura::Scrie(QStringLiteral("9.5"));
        Tastatura::Apasa(Qt::Key_Return);
        QCOMPARE(campulCuFocus(), QStringLiteral("L2"));
        Tastatura::Scrie(QStringLiteral("8"));
        QCOMPARE(qobject_cast<TEditorCampNota *>(Editor(*c, QStringLiteral("A2")))->KelNumEdit1->Text(), QStringLiteral("9,5"));
        QCOMPARE(qobject_cast<TEditorCampNota *>(Editor(*c, QStringLiteral("L2")))->KelNumEdit1->Text(), QStringLiteral("8"));
    }

    // What was loaded is "unchanged"; typing changes it, and typing it back makes it unchanged again.
    void Modificat()
    {
        // A stored name for student 1, so the loaded state is not empty.
        m_b->Executa({QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, ID_ELEVI) "
                                     "values ('Certavo', 'FATA', 'C_NUME', 'Pop Ion', 1)")});
        QWidget fereastra;
        auto *c = new TEditorGenericComplex(&fereastra);
        (new QVBoxLayout(&fereastra))->addWidget(c);
        c->Configureaza(1, -1, QStringLiteral("ELEVI"));
        fereastra.show();
        QVERIFY(QTest::qWaitForWindowActive(&fereastra));
        QVERIFY(!c->Modificat());
        c->Focuseaza(Editor(*c, QStringLiteral("C_NUME")));
        Tastatura::Apasa(Qt::Key_End);
        Tastatura::Scrie(QStringLiteral("x"));
        QVERIFY(c->Modificat());
        Tastatura::Apasa(Qt::Key_Backspace);
        QVERIFY(!c->Modificat());
        if (QApplication::activePopupWidget())
            Tastatura::Apasa(Qt::Key_Escape);   // the name proposed again: not taken
        auto *nota = qobject_cast<TEditorCampNota *>(Editor(*c, QStringLiteral("C_NOTA_L1")));
        c->Focuseaza(nota);
        Tastatura::Scrie(QStringLiteral("7"));
        QVERIFY(c->Modificat());
        Tastatura::Apasa(Qt::Key_Backspace);
        QVERIFY(!c->Modificat());
        auto *lista = qobject_cast<TEditorCampLista *>(c->Editoare.last());
        // Switches between index 0 and 1, whichever is not current, so the link changes either
        // way.
        lista->RzComboBox1->setCurrentIndex(lista->RzComboBox1->currentIndex() == 0 ? 1 : 0);
        QVERIFY(c->Modificat());
    }

    void TipNecunoscut_data()
    {
        QTest::addColumn<QString>("tip");
        // The type must match a known name exactly: DATA, a lower-case text and an empty type all
        // fail, with the type in the message.
        QTest::newRow("DATA") << "DATA";
        QTest::newRow("lower case") << "text";
        QTest::newRow("empty") << "";
    }
    void TipNecunoscut()
    {
        QFETCH(QString, tip);
        TRand bun{QStringLiteral("A.P.BUN")}, rau{QStringLiteral("A.P.RAU")};
        // BUN comes first and is built before RAU raises, which the counts below rely on.
        bun.eticheta = QStringLiteral("[G]Bun");
        rau.tip = tip;
        Profil({bun, rau});
        TEditorGenericComplex c;
        try {
            c.Configureaza(1, -1, QStringLiteral("ELEVI"));
            QFAIL("no error");
        } catch (const EEroare &e) {
            QCOMPARE(e.Mesaj(), QStringLiteral("Nu stiu afisa tipul de date %1").arg(tip));
        }
        QVERIFY(!DM->Tr.Active());
        QVERIFY(!DM->Q6.Activ());
        QCOMPARE(c.Editoare.size(), 1);   // built before the error, left in place
        QCOMPARE(c.PC->count(), 1);
        QVERIFY(!c.PC->tabBar()->isHidden());   // the final steps did not run
    }

    void LegaturaInGrupulTabelei()
    {
        TRand e{QStringLiteral("A.P.NUME")}, s1{QStringLiteral("Doc.P.S1")}, s2{QStringLiteral("Doc.Q.S2")};
        // Both school fields carry GRUP 'Scoala mea'; S1's label names another group in brackets,
        // yet the drop-down goes into the group from GRUP.
        s1.asociat = s2.asociat = QStringLiteral("SCOALA");
        s1.grup = s2.grup = QStringLiteral("Scoala mea");
        s1.eticheta = QStringLiteral("[Altceva]Numele scolii");
        Profil({e, s1, s2});
        // EXP_DENUMIRE '{Doc.P.S1}' makes S1 the naming field, so school 4's item reads 'Liceul
        // 4'.
        m_b->Executa({QStringLiteral("update TABELE set EXP_DENUMIRE = '{Doc.P.S1}' where NUME_TABEL = 'SCOALA'"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_SCOALA, VALOARE_TEXT) values "
                                     "('Doc', 'P', 'S1', 4, 'Liceul 4')")});
        TEditorGenericComplex c;
        c.Configureaza(1, -1, QStringLiteral("ELEVI"));
        // Only NUME and the drop-down: for a student, the school fields get no editors of their
        // own.
        QCOMPARE(c.Editoare.size(), 2);
        auto *lista = qobject_cast<TEditorCampLista *>(c.Editoare.at(1));
        QVERIFY(lista);
        QCOMPARE(lista->RzLabel1->text(), QStringLiteral("SCOALA - {Doc.P.S1}"));
        QCOMPARE(GrupulLui(lista)->NumeGrup, QStringLiteral("Scoala mea"));
        // The drop-down sits on the tab of form Doc, where the school fields are.
        QCOMPARE(c.PC->tabText(Tabul(c, lista)), QStringLiteral(" Doc"));
        QCOMPARE(lista->RzComboBox1->itemText(1), QStringLiteral("Liceul 4"));
        QCOMPARE(lista->RzComboBox1->currentIndex(), 0);   // saved student without a link
    }

    void TranzactieActivaLaConfigurare()
    {
        // A TCitire already open makes Configureaza throw before it builds anything.
        TCitire t(DM->Tr);
        TEditorGenericComplex c;
        QVERIFY_THROWS_EXCEPTION(EEroare, c.Configureaza(1, -1, QStringLiteral("ELEVI")));
        QVERIFY(c.Editoare.isEmpty());
        QCOMPARE(c.PC->count(), 0);
        QVERIFY(DM->Tr.Active());   // the caller's transaction is left alone
    }

    void PotSalvaToateSeOpreste()
    {
        TRand n{QStringLiteral("A.P.NOTA")}, p{QStringLiteral("A.P.CNP")};
        n.tip = QStringLiteral("NOTA");
        p.tip = QStringLiteral("CNP");
        Profil({n, p});
        TPrompterScriptat pr;
        TEditorGenericComplex c;
        c.Configureaza(1, -1, QStringLiteral("ELEVI"));
        qobject_cast<TEditorCampNota *>(Editor(c, QStringLiteral("NOTA")))->KelNumEdit1->SetText(QStringLiteral("4"));
        QVERIFY(!c.PotSalvaToate());
        // The warning names the field; with no label set it shows the code NOTA.
        QCOMPARE(pr.Avertizari, QStringList{QStringLiteral("Nota este prea mica (campul \"NOTA\").")});
        QVERIFY(pr.Intrebari.isEmpty());   // the CNP editor after it was not asked
        qobject_cast<TEditorCampNota *>(Editor(c, QStringLiteral("NOTA")))->KelNumEdit1->SetText(QStringLiteral("7"));
        // With 7 accepted, the empty CNP asks once, and the queued true lets the check pass.
        pr.Raspunsuri.enqueue(true);
        QVERIFY(c.PotSalvaToate());
        QCOMPARE(pr.Intrebari.size(), 1);

        try {
            // No TScriere is open, so SalveazaToate throws, and the count after it shows nothing
            // was written.
            c.SalveazaToate(1, -1, QStringLiteral("ELEVI"));
            QFAIL("no error");
        } catch (const EEroare &e) {
            QCOMPARE(e.Mesaj(), QStringLiteral("Tranzactia trebuie sa fie DESCHISA in momentul in care salvez"));
        }
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\"")).toInt(), 0);
        TEditorGenericComplex gol;
        // With no editors there is nothing to refuse.
        QVERIFY(gol.PotSalvaToate());
    }

    // A field that refuses is said before any question of another field (here a wrong CNP on
    // the first tab, a grade out of range on the second), and the refused field is shown, with
    // the cursor in it, on its own tab.
    void refusalsBeforeQuestions()
    {
        TRand p{QStringLiteral("A.P.CNP")}, n{QStringLiteral("B.Q.NOTA")};
        p.tip = QStringLiteral("CNP");
        n.tip = QStringLiteral("NOTA");
        n.eticheta = QStringLiteral("Nota la proba practica");
        Profil({p, n});
        TPrompterScriptat pr;
        TEditorGenericComplex c;
        c.Configureaza(1, -1, QStringLiteral("ELEVI"));
        c.show();
        c.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        auto *cnp = Editor(c, QStringLiteral("CNP"))->findChild<QLineEdit *>(QStringLiteral("RzEdit1"));
        auto *nota = qobject_cast<TEditorCampNota *>(Editor(c, QStringLiteral("NOTA")));
        // Both fields are wrong: the CNP "123" on the first tab leads to a question, while the
        // grade 11 on the second tab is refused.
        cnp->setText(QStringLiteral("123"));
        nota->KelNumEdit1->SetText(QStringLiteral("11"));
        c.PC->setCurrentIndex(0);
        // Focus starts in the CNP on the first tab, so moving to the grade's tab can be observed.
        cnp->setFocus();

        QVERIFY(!c.PotSalvaToate());
        // Only the grade's warning, named by its label, and no question yet.
        QCOMPARE(pr.Avertizari, QStringList{QStringLiteral("Nota este prea mare (campul \"Nota la proba practica\").")});
        QCOMPARE(pr.Intrebari, QStringList());
        QVERIFY(c.PC->currentWidget()->isAncestorOf(nota));
        QVERIFY(nota->isAncestorOf(QApplication::focusWidget()));

        // The grade mended, the CNP's question comes; "Nu" leaves the cursor in the CNP.
        nota->KelNumEdit1->SetText(QStringLiteral("9"));
        pr.Raspunsuri.enqueue(false);
        // Answering false to the CNP question refuses the save and leaves focus in the CNP's line
        // edit.
        QVERIFY(!c.PotSalvaToate());
        QCOMPARE(pr.Intrebari.size(), 1);
        QCOMPARE(QApplication::focusWidget(), cnp);
    }
};

// QTEST_MAIN provides main; the class is declared in this .cpp, hence the .moc include.
QTEST_MAIN(TstEditorGenericComplex)
#include "tst_editorgenericcomplex.moc"
