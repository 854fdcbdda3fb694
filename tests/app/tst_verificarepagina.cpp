#include "FormularDePrintat.h"
#include "InsertPaper.h"
#include "QFormularTextArea.h"
#include "TBazaTest.h"
#include "TCititorPdf.h"
#include "TFoaieNumerotata.h"
#include "TPrompterScriptat.h"
#include "TRulareProgram.h"
#include "TemplateForm.h"
#include "UAdaugaElev.h"
#include "UAllStuffReg.h"
#include "UEditorGenericComplex.h"
#include "UImprimante.h"
#include "UInstalareTiparire.h"
#include "UListaConstatari.h"
#include "UListaElevi.h"
#include "UMarcajVerificare.h"
#include "UProfilDiploma.h"
#include "UTiparireLot.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {
const QString Ccp = QStringLiteral("CertificatCalificareProfesionalaNivel 1");
const QString NumeLung = QStringLiteral("Popescu-Ionescu ") + QString(104, QLatin1Char('a'));

// One stored value that the check of the qualification certificate judges: the student holds a
// clean certificate except for this value.
struct TCaz
{
    const char *Nume;
    QString Camp;           // the field the value is stored in
    QString Valoare;
    int Gravitate;          // -1 none, else TConstatare::TGravitate
    QString Mesaj;          // part of the finding's message
    int Pagina;             // where the value shows
    QString Arie;           // an area showing it
    QString Afisat;         // what the preview shows there (its beginning)
    QString CampConstatare; // the field the finding names, when another than Camp
};

const QList<TCaz> &Cazuri()
{
    const int E = TConstatare::Eroare, W = TConstatare::Avertisment;
    const QString nota = Ccp + QStringLiteral(".SPATE.C_NOTA_L1"), an = Ccp + QStringLiteral(".FATA.C_AN_SESIUNE");
    const QString areaNota = QStringLiteral("FormularTextArea169");
    static const QList<TCaz> c{
        {"nota abc", nota, "abc", E, "\"abc\" nu este o nota", 1, areaNota, "abc", {}},
        {"nota -7", nota, "-7", E, "\"-7\" nu este o nota", 1, areaNota, "-7", {}},
        {"nota cu blancuri", nota, " 8 ", -1, {}, 1, areaNota, "8,00", {}},
        {"nota 9, 50", nota, "9, 50", -1, {}, 1, areaNota, "9,50", {}},
        {"nota Admis", nota, "Admis", E, "\"Admis\" nu este o nota", 1, areaNota, "Admis", {}},
        {"nota 10,50", nota, "10,50", E, "\"10,50\" nu este o nota", 1, areaNota, "10,50", {}},
        {"nota prea lunga", nota, "123456789012345678", E, "nu este o nota", 1, areaNota, "123456789012345678", {}},
        {"anul 2024", an, "2024", E, "nu incepe cu \"200\", tiparit deja pe formular: pe certificat s-ar citi \"2004\"", 0,
         "FormularTextArea25", "4", {}},
        {"anul 2009", an, "2009", -1, {}, 0, "FormularTextArea25", "9", {}},
        {"SIRUES de 10 cifre", "Certavo.FATA.C_COD_SIRUES", "1234567890", E,
         "\"1234567890\" are 10 caractere, dar formularul are loc doar pentru 9.", 0, "FormularTextArea26", "1", {}},
        {"CNP gresit", "Certavo.FATA.C_CNP", "1850101123452", W,
         "nu este un cod numeric personal valid: cifra de control ar trebui sa fie 1.", 0,
         "FormularTextArea11", "1", {}},
        {"CNP scurt", "Certavo.FATA.C_CNP", "29001", E, "nu are cele 13 cifre", 0, "FormularTextArea11", "2", {}},
        {"scoala goala", "Certavo.FATA.A_UNITATEA", "", W, "nu este completat, dar certificatul il cere", 0,
         "FormularTextArea31", "", {}},
        {"nume de 120 de litere", "Certavo.FATA.C_NUME", NumeLung, W, "nu incape in zona lui", 0, "FormularTextArea2",
         "Popescu-Ionescu", Ccp + QStringLiteral(".FATA.C_NUME_L1")},
    };
    return c;
}

// Student 1 is clean; case i belongs to student i + 2, each with a school of its own.
int IdCaz(int i) { return i + 2; }
QString NumeElev(int id) { return QStringLiteral("Elev-%1-").arg(id); }

void Apasa(QDialog *d)
{
    ScrieNumarulFoii(d);
    QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("ButonOk")), Qt::LeftButton);
}

void AdaugaCazuri()
{
    QTest::addColumn<int>("caz");
    for (int i = 0; i < Cazuri().size(); ++i)
        QTest::newRow(Cazuri()[i].Nume) << i;
}

} // namespace

// The check of a page before it prints, over stored values: its findings, the preview's marks
// and list, the refusal of "Tipareste", the list of the printing of a class and the command line.
class TstVerificarePagina : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    QString Cale(const QString &nume) const { return m_b->Director().Cale(nume); }

    // A clean value for every field of its own (the inherited ones follow): names, a valid CNP,
    // a 9-digit SIRUES code, years of the "200" forms, grades.
    static QString ValoareCurata(const QString &camp, const QString &tip, int id, int &k)
    {
        if (camp == QLatin1String("Certavo.FATA.C_NUME"))
            return NumeElev(id);
        if (tip == QLatin1String("CNP"))
            return QStringLiteral("1850101123451");
        if (tip == QLatin1String("SIRUES"))
            return QStringLiteral("123456789");
        if (tip == QLatin1String("NOTA"))
            return QStringLiteral("9,50");
        if (camp.contains(QLatin1String("ANUL")) || camp.contains(QLatin1String("AN_SESIUNE")))
            return QStringLiteral("2009");
        return QStringLiteral("V%1").arg(++k);
    }

    void Elevi()
    {
        const QVariantList campuri = m_b->Coloana(QStringLiteral(
            "select trim(COD_FORMULAR) || '.' || trim(COD_PAGINA) || '.' || trim(COD_CAMP) || '|' || trim(TIP_DE_DATE) "
            "|| '|' || trim(ASOCIAT_CU) from PROFIL_DIPLOMA where coalesce(trim(SIMILAR_CU), '') = ''"));
        QVERIFY(campuri.size() > 30);
        const QVariantList campuriScoala = m_b->Coloana(QStringLiteral(
            "select trim(COD_FORMULAR) || '.' || trim(COD_PAGINA) || '.' || trim(COD_CAMP) from PROFIL_DIPLOMA "
            "where ASOCIAT_CU = 'SCOALA'"));
        QStringList sql;
        const auto rand = [](const QString &camp, const QString &v, const QString &coloane, const QString &valori) {
            QString f, p, c;
            TDM::DescompuneCod(camp, f, p, c);
            return QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                  "%1) values ('%2', '%3', '%4', '%5', 0, %6)")
                .arg(coloane, f, p, c, v, valori);
        };
        for (int id = 1; id <= IdCaz(int(Cazuri().size()) - 1); ++id) {
            const TCaz *caz = id >= 2 ? &Cazuri()[id - 2] : nullptr;
            sql << QStringLiteral("insert into ELEVI (ID_ELEVI) values (%1)").arg(id)
                << QStringLiteral("insert into SCOALA (ID_SCOALA) values (%1)").arg(id);
            int k = 0;
            for (const QVariant &v : campuri) {
                const QStringList p = v.toString().split(QLatin1Char('|'));
                QString valoare = ValoareCurata(p[0], p[1], id, k);
                if (caz && caz->Camp == p[0])
                    valoare = caz->Valoare;
                if (p[2] == QLatin1String("SCOALA")) {
                    sql << rand(p[0], valoare, QStringLiteral("ID_SCOALA"), QString::number(id));
                } else {
                    sql << rand(p[0], valoare, QStringLiteral("ID_ELEVI"), QString::number(id));
                }
            }
            // The student's link to its school, on every school field, as the school drop-down writes it.
            for (const QVariant &camp : campuriScoala)
                sql << rand(camp.toString(), QString(), QStringLiteral("ID_ELEVI, IDF_SCOALA"), QStringLiteral("%1, %1").arg(id));
        }
        m_b->Executa(sql);
    }

    // The findings of the case's field on its page, after the preview filled the window.
    static QList<TConstatare> Constatari(TTemplate &w, const TCaz &c)
    {
        QList<TConstatare> r;
        const QString camp = c.CampConstatare.isEmpty() ? c.Camp : c.CampConstatare;
        for (const TConstatare &k : w.Verificari().at(c.Pagina).Constatari)
            if (k.Camp == camp)
                r << k;
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->CopiazaDocumentele();
        m_b->Director().Copiaza(QStringLiteral("certavo"));
        QFile::setPermissions(Cale(QStringLiteral("certavo")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_b->Porneste();
        Elevi();
        InregistreazaDocumentele();
        InstaleazaTiparirea();
        TListaParticularizareTextArea::Uita();
        TAllStuffReg r;
        r.Configurat = true;
        r.ModAlimentare = 2;
        r.OglindescFata = QStringLiteral("N");
        r.OglindescVerso = QStringLiteral("N");
    }
    void cleanupTestCase() { m_b.reset(); }

    // The clean student's pages have nothing to say: no false alarm on the layouts' own fonts.
    void paginaCurata()
    {
        const std::unique_ptr<TTemplate> wFereastra = Previzualizare(QStringLiteral("calificare"));
        TTemplate &w = *wFereastra;
        w.Umple(1);
        for (const TVerificarePagina &v : w.Verificari()) {
            QStringList linii;
            for (const TConstatare &c : v.Constatari)
                linii << c.Text();
            QVERIFY2(linii.isEmpty(), qPrintable(v.Pagina + QStringLiteral(": ") + linii.join(QLatin1Char('\n'))));
        }
        QVERIFY(w.ListaConstatari->isHidden());
    }

    // The findings, the marks on screen and the lines under the page.
    void preview_data() { AdaugaCazuri(); }
    void preview()
    {
        QFETCH(int, caz);
        const TCaz &c = Cazuri()[caz];
        const std::unique_ptr<TTemplate> wFereastra = Previzualizare(QStringLiteral("calificare"));
        TTemplate &w = *wFereastra;
        w.Umple(IdCaz(caz));
        TFormularDePrintat *s = w.Suprafete().at(c.Pagina);
        auto *arie = s->findChild<TFormularTextArea *>(c.Arie);
        QVERIFY(arie);
        QVERIFY2(arie->Text().startsWith(c.Afisat), qPrintable(arie->Text()));
        const QList<TConstatare> gasite = Constatari(w, c);
        const QList<TMarcajVerificare::TMarcaj> marcaje = TMarcajVerificare::Din(s, true)->Marcaje();
        const auto marcajArie = std::find_if(marcaje.begin(), marcaje.end(), [&](const TMarcajVerificare::TMarcaj &m) {
            return m.Cadru.contains(arie->geometry());
        });
        if (c.Gravitate < 0) {
            QCOMPARE(gasite.size(), 0);
            QVERIFY(marcajArie == marcaje.end());
            return;
        }
        QVERIFY2(!gasite.isEmpty(), c.Nume);
        const TConstatare &k = gasite.first();
        QCOMPARE(int(k.Gravitate), c.Gravitate);
        QCOMPARE(k.TextBrut, c.Valoare);
        QVERIFY2(k.Mesaj.contains(c.Mesaj), qPrintable(k.Mesaj));
        QVERIFY(k.Arii.contains(c.Arie));
        // On screen only: a frame of the finding's colour with the stored text, and a line below.
        QVERIFY(marcajArie != marcaje.end());
        QCOMPARE(marcajArie->Culoare, TMarcajVerificare::Culoare(k.Gravitate));
        QCOMPARE(marcajArie->TextBrut, c.Valoare);
        QVERIFY(arie->toolTip().contains(c.Mesaj));
        QVERIFY(!w.ListaConstatari->isHidden());
        QTreeWidgetItem *rand = nullptr;
        for (int i = 0; i < w.ListaConstatari->topLevelItemCount() && !rand; ++i) {
            QTreeWidgetItem *r = w.ListaConstatari->topLevelItem(i);
            if (r->text(0) == w.PC->tabText(c.Pagina) && r->text(1) == k.NumeGravitate() && r->text(3).contains(c.Mesaj)
                && r->text(4) == c.Valoare)
                rand = r;
        }
        QVERIFY(rand);
        // Enter on the line brings its page forward, and prints nothing.
        TPrompterScriptat p;
        w.PC->setCurrentIndex(1 - c.Pagina);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        w.ListaConstatari->setFocus();
        QTRY_VERIFY(w.ListaConstatari->hasFocus());
        w.ListaConstatari->setCurrentItem(rand);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w.PC->currentIndex(), c.Pagina);
        QVERIFY(p.Erori.isEmpty() && p.Intrebari.isEmpty() && p.DialoguriDeschise.isEmpty());
        QVERIFY(w.isVisible());
        // The paper never sees the marks: the page prints its areas only.
        QCOMPARE(s->TextAreas().size(), s->findChildren<TFormularTextArea *>().size());
    }

    // "Tipareste" refuses a page with errors, naming them, and asks once about warnings; the
    // paper prompt comes only after.
    void tipareste_data() { AdaugaCazuri(); }
    void tipareste()
    {
        QFETCH(int, caz);
        const TCaz &c = Cazuri()[caz];
        TPrompterScriptat p;
        const std::unique_ptr<TTemplate> wFereastra = Previzualizare(QStringLiteral("calificare"));
        TTemplate &w = *wFereastra;
        w.Umple(IdCaz(caz));
        w.PC->setCurrentIndex(c.Pagina);
        const QString fisier = Cale(QStringLiteral("tipareste.pdf"));
        QFile::remove(fisier);
        QPrinter &pr = ImprimantaCurenta();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(fisier);
        p.Dialoguri << [](QDialog *d) {
            Apasa(d);
            return d->result();
        };
        QTest::mouseClick(w.Tipareste, Qt::LeftButton);
        pr.setOutputFileName(QString());
        if (c.Gravitate == TConstatare::Eroare) {
            QCOMPARE(p.Erori.size(), 1);
            QVERIFY2(p.Erori.first().startsWith(QStringLiteral("Nu pot tipari pagina: pe certificat s-ar tipari altceva "
                                                               "decat ce este stocat.")),
                     qPrintable(p.Erori.first()));
            QVERIFY2(p.Erori.first().contains(c.Mesaj), qPrintable(p.Erori.first()));
            QVERIFY(p.Intrebari.isEmpty());
        } else if (c.Gravitate == TConstatare::Avertisment) {
            QCOMPARE(p.Erori, QStringList());
            QCOMPARE(p.Intrebari.size(), 1);
            QVERIFY2(p.Intrebari.first().contains(c.Mesaj), qPrintable(p.Intrebari.first()));
        } else {
            QCOMPARE(p.Erori, QStringList());
            QCOMPARE(p.Intrebari, QStringList());
        }
        // Refused (an error, or "Nu" to the warnings): no paper prompt and no page.
        QCOMPARE(p.DialoguriDeschise.size(), c.Gravitate < 0 ? 1 : 0);
        QCOMPARE(QFile::exists(fisier), c.Gravitate < 0);

        // "Salveaza PDF" of the same page: the same check, before the file is named.
        const QString pdf = Cale(QStringLiteral("salvat.pdf"));
        QFile::remove(pdf);
        TPrompterScriptat s;
        s.Dialoguri << [](QDialog *d) {
            Apasa(d);
            return d->result();
        };
        s.Fisiere << pdf;
        QTest::mouseClick(w.SalveazaPdf, Qt::LeftButton);
        QCOMPARE(s.Erori.size(), int(c.Gravitate == TConstatare::Eroare));
        if (!s.Erori.isEmpty())
            QVERIFY2(s.Erori.first().startsWith(QStringLiteral("Nu pot salva PDF-ul:")) && s.Erori.first().contains(c.Mesaj),
                     qPrintable(s.Erori.first()));
        QCOMPARE(s.Intrebari.size(), int(c.Gravitate == TConstatare::Avertisment));
        QCOMPARE(s.Fisiere.isEmpty(), c.Gravitate < 0);
        QCOMPARE(QFile::exists(pdf), c.Gravitate < 0);
    }

    // The printing of a class: the findings of every selected student before the paper prompt,
    // then the pages without errors.
    void lot_data() { AdaugaCazuri(); }
    void lot()
    {
        QFETCH(int, caz);
        const TCaz &c = Cazuri()[caz];
        const int id = IdCaz(caz);
        // Every case prints the first student anew, not as a reprint of an earlier case's page.
        m_b->Executa({QStringLiteral("delete from TIPARIRI")});
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        QString numeAfisat;
        for (int i = 0; i < l.VT->topLevelItemCount(); ++i) {
            const int e = l.VT->topLevelItem(i)->data(0, Qt::UserRole).toInt();
            l.VT->topLevelItem(i)->setSelected(e == 1 || e == id);
            if (e == id)
                numeAfisat = l.VT->topLevelItem(i)->text(0);
        }
        QVERIFY(!numeAfisat.isEmpty());
        const QString fisier = Cale(QStringLiteral("lot.pdf"));
        QFile::remove(fisier);
        QPrinter &pr = ImprimantaCurenta();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(fisier);
        p.Dialoguri << [&](QDialog *d) {
            auto *a = static_cast<TAlegereLot *>(d);
            a->ComboDocument->setCurrentIndex(0);
            a->ComboPagina->setCurrentIndex(c.Pagina);
            Apasa(d);
            return d->result();
        };
        QString rezumat;
        QStringList randuri;
        const auto hartie = [](QDialog *d) {
            if (!qobject_cast<TInsertPaperForm *>(d))
                return 0;
            Apasa(d);
            return d->result();
        };
        if (c.Gravitate >= 0)
            p.Dialoguri << [&](QDialog *d) {
                auto *k = qobject_cast<TListaConstatari *>(d);
                if (!k)
                    return 0;
                rezumat = k->LabelRezumat->text();
                randuri = k->Linii();
                Apasa(d);
                return d->result();
            };
        p.Dialoguri << hartie;
        QTest::mouseClick(l.RzBitBtn4, Qt::LeftButton);
        pr.setOutputFileName(QString());

        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(p.DialoguriDeschise.size(), c.Gravitate < 0 ? 2 : 3);
        if (c.Gravitate >= 0) {
            const bool eroare = c.Gravitate == TConstatare::Eroare;
            QCOMPARE(rezumat, QStringLiteral("Din 2 elevi: %1 nu se pot tipari (erori), %2 au avertismente. Tiparesc "
                                             "paginile celorlalti %3 elevi?")
                                  .arg(int(eroare))
                                  .arg(int(!eroare))
                                  .arg(eroare ? 1 : 2));
            const QString gravitate = TConstatare::Nume(TConstatare::TGravitate(c.Gravitate));
            QVERIFY2(std::any_of(randuri.begin(), randuri.end(),
                                 [&](const QString &r) {
                                     // The list shows the name; the findings name the student in full.
                                     return r.section(QLatin1Char('|'), 0, 0).contains(numeAfisat)
                                            && r.section(QLatin1Char('|'), 1, 1) == gravitate
                                            && r.contains(c.Mesaj);
                                 }),
                     qPrintable(numeAfisat + QLatin1String(" :: ") + randuri.join(QLatin1Char('\n'))));
            // The clean student has nothing listed.
            for (const QString &r : randuri)
                QVERIFY2(r.section(QLatin1Char('|'), 0, 0).contains(numeAfisat), qPrintable(r));
        }
        // One page per student without errors.
        QCOMPARE(CitestePaginiPdf(fisier).size(), c.Gravitate == TConstatare::Eroare ? 1 : 2);
    }

    // "Ok" in the student dialog without touching anything leaves every stored text as it was.
    void okFaraSchimbari_data() { AdaugaCazuri(); }
    void okFaraSchimbari()
    {
        QFETCH(int, caz);
        const int id = IdCaz(caz);
        const QString sql = QStringLiteral("select trim(COD_FORMULAR) || '.' || trim(COD_PAGINA) || '.' || trim(COD_CAMP) "
                                           "|| '=[' || coalesce(VALOARE_TEXT, '<null>') || ']' || coalesce(IDF_SCOALA, -1) "
                                           "from \"DATE\" where ID_ELEVI = %1 order by 1")
                                .arg(id);
        const QVariantList inainte = m_b->Coloana(sql);
        TPrompterScriptat p;
        for (int i = 0; i < 5; ++i)
            p.Raspunsuri << true;
        TAdaugaElev dlg;
        dlg.PregatesteModificare(id);
        QTest::mouseClick(dlg.RzBitBtn1, Qt::LeftButton);
        QCOMPARE(p.Erori, QStringList());
        // A grade above 10 is refused by its editor, as when typed: nothing is written then either.
        QCOMPARE(dlg.result(), Cazuri()[caz].Valoare == QLatin1String("10,50") ? 0 : 1);
        QCOMPARE(m_b->Coloana(sql), inainte);
    }

    // The command line writes the students without errors, names on standard error those with
    // errors (exit 5) and the warnings; "--strict" refuses warnings too.
    void liniaDeComanda_data()
    {
        QTest::addColumn<bool>("strict");
        QTest::newRow("normal") << false;
        QTest::newRow("strict") << true;
    }
    void liniaDeComanda()
    {
        QFETCH(bool, strict);
        // The students as the command line names them.
        QStringList nume;
        {
            const QString expresie = ProfilInregistrat()->ListaCampuriElev();
            TCitire citire(DM->Tr);
            for (int i = 0; i < Cazuri().size(); ++i)
                nume << DM->ParseExp(expresie, IdCaz(i), -1);
            nume << DM->ParseExp(expresie, 1, -1);
        }
        m_b->Opreste();
        const auto reporneste = qScopeGuard([this] { m_b->Porneste(); });
        const QString fisier = Cale(QStringLiteral("linie.pdf"));
        QStringList argumente{QStringLiteral("--export-pdf"), fisier, QStringLiteral("--document"),
                              QStringLiteral("calificare")};
        if (strict)
            argumente << QStringLiteral("--strict");
        const TRulareProgram r = RuleazaProgram(Cale(QStringLiteral("certavo")), argumente, Cale(QStringLiteral("settings")));
        QVERIFY2(r.Cod == 5, qPrintable(QString::number(r.Cod) + QLatin1Char('\n') + r.Erori));
        int tiparite = 1;
        const QStringList linii = r.Erori.split(QLatin1Char('\n'));
        for (int i = 0; i < Cazuri().size(); ++i) {
            const TCaz &c = Cazuri()[i];
            const bool refuzat = c.Gravitate == TConstatare::Eroare || (strict && c.Gravitate == TConstatare::Avertisment);
            tiparite += !refuzat;
            const auto linie = std::find_if(linii.begin(), linii.end(), [&](const QString &l) {
                return l.contains(nume[i])
                       && l.startsWith(refuzat ? QStringLiteral("Eroare: Nu s-a tiparit elevul ")
                                               : QStringLiteral("Avertisment: elevul "));
            });
            if (c.Gravitate < 0) {
                QVERIFY2(!r.Erori.contains(nume[i]), qPrintable(r.Erori));
                continue;
            }
            QVERIFY2(linie != linii.end(), qPrintable(QString::fromLatin1(c.Nume) + QLatin1Char('\n') + r.Erori));
            // The reasons follow the name, on the same line or the next ones.
            QVERIFY2(r.Erori.mid(r.Erori.indexOf(*linie)).contains(c.Mesaj), qPrintable(r.Erori));
        }
        QVERIFY2(!r.Erori.contains(nume.last()), qPrintable(r.Erori));
        QCOMPARE(CitestePaginiPdf(fisier).size(), 2 * tiparite);
    }
};

QTEST_MAIN(TstVerificarePagina)
#include "tst_verificarepagina.moc"
