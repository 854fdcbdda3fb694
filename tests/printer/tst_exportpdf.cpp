#include "UDenumireInregistrare.h"
#include "FormularDePrintat.h"
#include "InsertPaper.h"
#include "UImprimante.h"
#include "QFormularTextArea.h"
#include "TBazaTest.h"
#include "TCititorPdf.h"
#include "TFoaieNumerotata.h"
#include "TPozitiePdf.h"
#include "TPrompterScriptat.h"
#include "TemplateForm.h"
#include "UAllStuffReg.h"
#include "UExportPdf.h"
#include "ULucrareTiparire.h"
#include "URegistruTipariri.h"
#include "UInstalareTiparire.h"
#include "UListaConstatari.h"
#include "UListaElevi.h"
#include "USalveazaPdf.h"
#include "UTiparireLot.h"
#include "UHandlerFormular.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {
QString Nume(int i) { return QStringLiteral("Elev%1").arg(i, 2, 10, QLatin1Char('0')); }
// A value each student's back page shows (the qualification, on the back's stub).
QString Calificare(int i) { return QStringLiteral("Calif%1").arg(i, 2, 10, QLatin1Char('0')); }

// The rows of the register: "student/page/how", in the order they were written.
QStringList Registru(TBazaTest &b)
{
    QStringList r;
    for (const QVariant &v : b.Coloana(QStringLiteral("select ID_ELEVI || '/' || PAGINA || '/' || trim(MOD_TIPARIRE) || '/' "
                                                        "|| trim(COD_FORMULAR) from TIPARIRI order by ID_TIPARIRE")))
        r << v.toString();
    return r;
}

// A line of the outline on a page rendered at dpi: the mean position (mm) of the columns (or
// rows) near asteptat whose pixels are dark over most of the span; -1 when there is none.
double Linie(const QImage &img, double dpi, bool verticala, double asteptat, double de, double pana)
{
    const double px = dpi / 25.4;
    const int a = int((de + 0.2 * (pana - de)) * px), b = int((pana - 0.2 * (pana - de)) * px);
    double suma = 0;
    int gasite = 0;
    for (int c = int((asteptat - 1) * px); c <= int((asteptat + 1) * px); ++c) {
        int inchise = 0;
        for (int k = a; k <= b; ++k) {
            const int x = verticala ? c : k, y = verticala ? k : c;
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 160)
                ++inchise;
        }
        if (inchise >= 0.9 * (b - a + 1)) {
            suma += c + 0.5;
            ++gasite;
        }
    }
    return gasite ? suma / gasite / px : -1;
}

void Apasa(QDialog *d)
{
    ScrieNumarulFoii(d);
    QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("ButonOk")), Qt::LeftButton);
}

// The pages on a printer that count as printed: "student/page/sheet number", by student and page.
QStringList Tiparite(TBazaTest &b)
{
    QStringList r;
    for (const QVariant &v : b.Coloana(QStringLiteral("select ID_ELEVI || '/' || PAGINA || '/' || coalesce(NUMAR_FOAIE, '-') "
                                                        "from TIPARIRI where MOD_TIPARIRE = 'imprimanta' and STARE is null "
                                                        "order by ID_ELEVI, PAGINA, ID_TIPARIRE")))
        r << v.toString();
    return r;
}

// A printer that refuses every job at its end, for the length of a test.
struct TImprimantaRefuza
{
    TSfarsitLucrare Vechi = SeteazaSfarsitLucrare([](QPainter &p) {
        p.end();
        return false;
    });
    ~TImprimantaRefuza() { SeteazaSfarsitLucrare(Vechi); }
};

// The share of a rendered page that is not white.
double Acoperire(const QString &pdf)
{
    const QImage img = QImage(RandeazaPdf(pdf, 30)).convertToFormat(QImage::Format_Grayscale8);
    qint64 inchise = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            inchise += qGray(img.pixel(x, y)) < 250;
    return img.isNull() ? 0 : double(inchise) / (qint64(img.width()) * img.height());
}
} // namespace

// Pages of a document for many students at once, and the previews' PDF export.
class TstExportPdf : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    // n students in creation order, each named ElevNN; the one numbered gresit has a value its
    // field cannot show (a grade where the layout expects a qualifier), so its fill fails.
    void Elevi(int n, int gresit = -1)
    {
        QStringList sql{QStringLiteral("update PROFIL_DIPLOMA set TIP_DE_DATE = 'NOTA sau CALIFICATIV' where "
                                       "COD_FORMULAR = 'Certavo' and COD_PAGINA = 'FATA' and COD_CAMP = 'C_ABREVIERE'")};
        const auto valoare = [](const char *camp, const QString &v, int id) {
            return QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                  "ID_ELEVI) values ('Certavo', 'FATA', '%1', '%2', 0, %3)")
                .arg(QLatin1String(camp), v)
                .arg(id);
        };
        for (int i = 1; i <= n; ++i) {
            sql << QStringLiteral("insert into ELEVI (ID_ELEVI) values (%1)").arg(i) << valoare("C_NUME", Nume(i), i)
                << valoare("A_CALIFICARE_L1", Calificare(i), i)
                << valoare("C_ABREVIERE", i == gresit ? QStringLiteral("9,50") : QStringLiteral("Admis"), i);
        }
        m_b->Executa(sql);
    }

    // One class print of every student in the list: the document's pages chosen by name, whether
    // "Doar paginile netiparite" was offered ticked noted in doarNetiparite (debifeaza unticks it),
    // the findings accepted, then each paper prompt answered in turn: 'o' Ok, 'r' Renunt, 's' Ok
    // and "Renunt" in the progress after the first student. Each job goes to a PDF file of its own.
    // The stack advice shown at each prompt (empty for fronts) goes to indicatii.
    void Lot(TListaElevi &l, TPrompterScriptat &p, const QString &pagini, const QString &raspunsuri,
             bool *doarNetiparite = nullptr, bool debifeaza = false, QStringList *indicatii = nullptr,
             QStringList *numere = nullptr)
    {
        l.VT->selectAll();
        p.Dialoguri << [=](QDialog *d) {
            auto *a = qobject_cast<TAlegereLot *>(d);
            if (!a)
                return 0;
            a->ComboDocument->setCurrentIndex(0);
            a->ComboPagina->setCurrentIndex(a->ComboPagina->findText(pagini));
            if (doarNetiparite)
                *doarNetiparite = a->CheckDoarNetiparite->isChecked() && a->CheckDoarNetiparite->isEnabled();
            if (debifeaza)
                a->CheckDoarNetiparite->setChecked(false);
            Apasa(d);
            return d->result();
        };
        p.Dialoguri << [](QDialog *d) {   // the findings: every page lacks its school
            Apasa(d);
            return d->result();
        };
        for (const QChar r : raspunsuri)
            p.Dialoguri << [this, &l, r, indicatii, numere](QDialog *d) {
                auto *f = qobject_cast<TInsertPaperForm *>(d);
                if (!f)
                    return 0;
                if (indicatii)
                    *indicatii << (f->TextIndicatie->isHidden() ? QString() : f->TextIndicatie->text());
                if (numere)
                    *numere << (f->EditNumar->isHidden() ? QStringLiteral("-") : f->EditNumar->text());
                ImprimantaCurenta().setOutputFileName(
                    m_b->Director().Cale(QStringLiteral("lucrare%1.pdf").arg(++m_lucrari)));
                if (r == QLatin1Char('r'))
                    return int(UI::RezultatRenunt);
                if (r == QLatin1Char('s'))
                    QTimer::singleShot(0, &l, [&l] {
                        auto *progres = l.findChild<QProgressDialog *>(QStringLiteral("ProgresTiparire"));
                        QVERIFY(progres);
                        QTest::mouseClick(progres->findChild<QPushButton *>(), Qt::LeftButton);
                    });
                Apasa(d);
                return d->result();
            };
        // A PDF printer: each prompt names the next job's file.
        QPrinter &pr = ImprimantaCurenta();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(m_b->Director().Cale(QStringLiteral("lucrare.pdf")));
        QTest::mouseClick(l.RzBitBtn4, Qt::LeftButton);
        pr.setOutputFileName(QString());
        QVERIFY2(p.Dialoguri.isEmpty(), qPrintable((p.DialoguriDeschise + p.Mesaje + p.Erori + p.Avertizari).join(QLatin1Char('|'))));
    }
    int m_lucrari = 0;

private Q_SLOTS:
    void initTestCase()
    {
        InstaleazaTiparirea();
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
    }

    void init()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->CopiazaDocumentele();
        m_b->Porneste();
        InregistreazaDocumentele();
        TListaParticularizareTextArea::Uita();
        TAllStuffReg r;
        r.Configurat = true;
        r.ModAlimentare = 2;
        r.MargineStangaFata = 2.5;
        r.MargineSusFata = -1.5;
        r.OglindescFata = QStringLiteral("N");
        r.OglindescVerso = QStringLiteral("D");
    }
    void cleanup() { m_b.reset(); }

    // Selected in reverse, printed in list order: one job, one page per student, the paper
    // prompt asked once; a failing student is listed before the prompt and skipped; "Renunt"
    // stops after the page.
    void lot_data()
    {
        QTest::addColumn<int>("gresit");
        QTest::addColumn<bool>("opreste");
        QTest::addColumn<int>("pagini");
        QTest::newRow("30 elevi") << -1 << false << 30;
        QTest::newRow("un elev gresit") << 7 << false << 29;
        QTest::newRow("oprit") << -1 << true << 1;
    }
    void lot()
    {
        QFETCH(int, gresit);
        QFETCH(bool, opreste);
        QFETCH(int, pagini);
        Elevi(30, gresit);
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        QCOMPARE(l.VT->topLevelItemCount(), 30);
        for (int i = 29; i >= 0; --i)
            l.VT->topLevelItem(i)->setSelected(true);
        const QString fisier = m_b->Director().Cale(QStringLiteral("lot.pdf"));
        QPrinter &pr = ImprimantaCurenta();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(fisier);

        QStringList pagineOferite;
        p.Dialoguri << [&](QDialog *d) {
            auto *a = static_cast<TAlegereLot *>(d);
            a->ComboDocument->setCurrentIndex(0);
            for (int i = 0; i < a->ComboPagina->count(); ++i)
                pagineOferite << a->ComboPagina->itemText(i);
            a->ComboDocument->setCurrentIndex(1);
            a->ComboPagina->setCurrentIndex(0);
            Apasa(d);
            return d->result();
        };
        // Every page has warnings (its school is not filled in), the failing one an error too.
        QString rezumat;
        QStringList erori;
        p.Dialoguri << [&](QDialog *d) {
            auto *c = qobject_cast<TListaConstatari *>(d);
            if (!c)
                return 0;
            rezumat = c->LabelRezumat->text();
            for (const QString &l : c->Linii())
                if (l.section(QLatin1Char('|'), 1, 1) == QLatin1String("Eroare"))
                    erori << l;
            Apasa(d);
            return d->result();
        };
        p.Dialoguri << [&](QDialog *d) {
            if (opreste)
                QTimer::singleShot(0, &l, [&l] {
                    auto *progres = l.findChild<QProgressDialog *>(QStringLiteral("ProgresTiparire"));
                    QVERIFY(progres);
                    QTest::mouseClick(progres->findChild<QPushButton *>(), Qt::LeftButton);
                });
            Apasa(d);
            return d->result();
        };
        QTest::mouseClick(l.RzBitBtn4, Qt::LeftButton);
        pr.setOutputFileName(QString());

        QCOMPARE(pagineOferite, (QStringList{"Fata", "Verso", "Fata si verso"}));
        QCOMPARE(p.DialoguriDeschise.size(), 3);
        QCOMPARE(rezumat, QStringLiteral("Din 30 elevi: %1 nu se pot tipari (erori), %2 au avertismente. Tiparesc paginile "
                                         "celorlalti %2 elevi?")
                              .arg(gresit > 0 ? 1 : 0)
                              .arg(gresit > 0 ? 29 : 30));
        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(TitluPdf(fisier), QStringLiteral("Certificat de absolvire a scolii de arte si meserii - Fata"));
        const QList<TPaginaPdf> citite = CitestePaginiPdf(fisier);
        QCOMPARE(citite.size(), pagini);
        const auto *nume = l.Butoane[1]->Fereastra()->findChild<TFormularTextArea *>(QStringLiteral("FormularTextArea1"));
        QStringList asteptate, gasite;
        for (int i = 1, k = 0; i <= 30 && k < pagini; ++i) {
            if (i == gresit)
                continue;
            asteptate << Nume(i);
            const TCuvantPdf *c = citite[k].Cauta(Nume(i));
            gasite << (c ? c->Text : QString());
            // Placed with the page's margins, as the prompt gave them.
            const double d = AbatereText(citite[k++], nume, 2.5, -1.5, false, Nume(i));
            QVERIFY2(d >= 0 && d < 0.2, qPrintable(QString::number(d)));
        }
        QCOMPARE(gasite, asteptate);
        if (gresit > 0) {
            QCOMPARE(erori.size(), 1);
            QVERIFY2(erori.first().startsWith(Nume(gresit)), qPrintable(erori.first()));
            QVERIFY(erori.first().contains(QStringLiteral("specifica un camp \"NOTA\"")));
        } else {
            QCOMPARE(erori, QStringList());
        }
        QCOMPARE(p.Avertizari, QStringList());
        // A run that ended says what came out and who was left out.
        QCOMPARE(p.Mesaje, opreste ? QStringList{QStringLiteral("Tiparirea a fost oprita dupa 1 din %1 elevi (Fata).")
                                                     .arg(gresit > 0 ? 29 : 30)}
                                   : QStringList{QStringLiteral("Tiparirea s-a incheiat. S-au tiparit %1 pagini.").arg(pagini)});
    }

    // A printer never prepared is said before the choice of pages and the check, not after them.
    void lotImprimantaNepregatita()
    {
        Elevi(2);
        {
            TAllStuffReg r;
            r.Configurat = false;
        }
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        l.VT->selectAll();
        QTest::mouseClick(l.RzBitBtn4, Qt::LeftButton);
        QCOMPARE(p.DialoguriDeschise, QStringList());
        QCOMPARE(p.Mesaje.size(), 1);
        QVERIFY2(p.Mesaje[0].startsWith(QStringLiteral("Configureaza imprimanta: ")), qPrintable(p.Mesaje[0]));
        QCOMPARE(Registru(*m_b), QStringList());
    }

    // A register that cannot be written (here a trigger refuses every row) stops the print
    // before the first sheet moves: no certificate comes out unrecorded.
    void registruNescris()
    {
        Elevi(3);
        m_b->Executa({QStringLiteral("create exception E_REGISTRU 'registrul nu se poate scrie'")});
        m_b->Executa({QStringLiteral("create trigger T_REGISTRU for TIPARIRI before insert as begin exception "
                                     "E_REGISTRU; end")});
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        l.VT->selectAll();
        const QString fisier = m_b->Director().Cale(QStringLiteral("lot.pdf"));
        QPrinter &pr = ImprimantaCurenta();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(fisier);
        p.Dialoguri << [&](QDialog *d) {
            auto *a = static_cast<TAlegereLot *>(d);
            a->ComboDocument->setCurrentIndex(0);
            a->ComboPagina->setCurrentIndex(0);
            Apasa(d);
            return d->result();
        };
        const auto apasa = [](QDialog *d) {
            Apasa(d);
            return d->result();
        };
        p.Dialoguri << apasa << apasa;   // the findings (no school), the paper prompt
        QTest::mouseClick(l.RzBitBtn4, Qt::LeftButton);
        pr.setOutputFileName(QString());

        QCOMPARE(p.DialoguriDeschise.size(), 3);
        QCOMPARE(p.Erori.size(), 1);
        QVERIFY2(p.Erori[0].contains(QStringLiteral("registrul nu se poate scrie")), qPrintable(p.Erori[0]));
        // Nothing drawn: a printer cancels the empty job; a PDF printer leaves one blank page.
        if (QFile::exists(fisier))
            for (const TPaginaPdf &pagina : CitestePaginiPdf(fisier))
                QCOMPARE(pagina.Cuvinte.size(), 0);
        QCOMPARE(Registru(*m_b), QStringList());
    }

    // "Fata si verso": every front in one job, then the prompt for the backs with the stack's
    // advice and picture, then every back in the same order; each page with its own margins and
    // turn, and each page in the register as it prints. "Renunt" stops after the current page.
    void lotFataSiVerso_data()
    {
        QTest::addColumn<bool>("oprireFata");
        QTest::addColumn<bool>("versoDupaOprire");
        QTest::addColumn<bool>("oprireVerso");
        QTest::addColumn<int>("fete");
        QTest::addColumn<int>("versouri");
        // A student whose back becomes unprintable while the stack is being put back (another
        // workstation typed a wrong grade): the backs stop at his sheet.
        QTest::addColumn<int>("stricatLaVerso");
        QTest::newRow("intreg") << false << false << false << 5 << 5 << 0;
        QTest::newRow("oprit la fete") << true << false << false << 1 << 0 << 0;
        QTest::newRow("oprit la fete, versoul lor") << true << true << false << 1 << 1 << 0;
        QTest::newRow("oprit la versouri") << false << false << true << 5 << 1 << 0;
        QTest::newRow("verso refuzat") << false << false << false << 5 << 2 << 3;
    }
    void lotFataSiVerso()
    {
        QFETCH(bool, oprireFata);
        QFETCH(bool, versoDupaOprire);
        QFETCH(bool, oprireVerso);
        QFETCH(int, fete);
        QFETCH(int, versouri);
        QFETCH(int, stricatLaVerso);
        Elevi(5);
        {
            TAllStuffReg r;
            r.MargineStangaVerso = 1.0;
            r.MargineSusVerso = 0.5;
        }
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        for (int i = 4; i >= 0; --i)
            l.VT->topLevelItem(i)->setSelected(true);
        const QString fata = m_b->Director().Cale(QStringLiteral("fata.pdf"));
        const QString verso = m_b->Director().Cale(QStringLiteral("verso.pdf"));
        QPrinter &pr = ImprimantaCurenta();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(fata);
        const auto opreste = [&l] {
            QTimer::singleShot(0, &l, [&l] {
                auto *progres = l.findChild<QProgressDialog *>(QStringLiteral("ProgresTiparire"));
                QVERIFY(progres);
                QTest::mouseClick(progres->findChild<QPushButton *>(), Qt::LeftButton);
            });
        };
        p.Dialoguri << [&](QDialog *d) {
            auto *a = static_cast<TAlegereLot *>(d);
            a->ComboDocument->setCurrentIndex(0);
            a->ComboPagina->setCurrentIndex(a->ComboPagina->findText(TAlegereLot::FataSiVerso));
            Apasa(d);
            return d->result();
        };
        p.Dialoguri << [&](QDialog *d) {   // the findings: every page lacks its school
            Apasa(d);
            return d->result();
        };
        QList<TImagineHartie> imagini;
        QStringList indicatii;
        const auto prompt = [&](const QString &fisier, bool oprire) {
            return [&, fisier, oprire](QDialog *d) {
                auto *f = qobject_cast<TInsertPaperForm *>(d);
                if (!f)
                    return 0;
                if (fisier == verso && stricatLaVerso > 0)
                    m_b->Executa({QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, "
                                                 "VALOARE_TEXT, VALOARE_NUM, ID_ELEVI) values ('%1', 'SPATE', "
                                                 "'C_NOTA_L1', 'abc', 0, %2)")
                                      .arg(QStringLiteral("CertificatCalificareProfesionalaNivel 1"))
                                      .arg(stricatLaVerso)});
                imagini << f->ImagineAfisata();
                indicatii << (f->TextIndicatie->isHidden() ? QString() : f->TextIndicatie->text());
                pr.setOutputFileName(fisier);
                if (oprire)
                    opreste();
                Apasa(d);
                return d->result();
            };
        };
        p.Dialoguri << prompt(fata, oprireFata) << prompt(verso, oprireVerso);
        p.Raspunsuri << versoDupaOprire;
        QTest::mouseClick(l.RzBitBtn4, Qt::LeftButton);
        pr.setOutputFileName(QString());
        QCOMPARE(p.Erori, QStringList());

        // The fronts in list order, at the front's margins, upright.
        // The area of the front that shows the name on the certificate.
        const auto *nume = l.Butoane[0]->Fereastra()->findChild<TFormularTextArea *>(QStringLiteral("FormularTextArea36"));
        QVERIFY(nume);
        const QList<TPaginaPdf> paginiFata = CitestePaginiPdf(fata);
        QCOMPARE(paginiFata.size(), fete);
        for (int k = 0; k < fete; ++k) {
            const double d = AbatereText(paginiFata[k], nume, 2.5, -1.5, false, Nume(k + 1));
            QVERIFY2(d >= 0 && d < 0.2, qPrintable(QStringLiteral("%1: %2").arg(k).arg(d)));
        }
        // The backs, when any: asked for with the stack's advice, in the same order, turned, at
        // the back's margins.
        QCOMPARE(imagini.size(), (versouri > 0 || (oprireFata && versoDupaOprire)) ? 2 : 1);
        QVERIFY(!imagini[0].Teanc);
        QVERIFY(indicatii[0].isEmpty());
        if (imagini.size() > 1) {
            QVERIFY(imagini[1].Teanc);
            QCOMPARE(imagini[1].Fata, false);   // the back goes where the arrow was: the printer prints on that side
            QVERIFY(imagini[1].Intoarsa);
            QCOMPARE(indicatii[1], TextTeanc(fete, l.Linii[0].Nume, l.Linii[size_t(fete - 1)].Nume));
        }
        const QList<TPaginaPdf> paginiVerso = versouri > 0 ? CitestePaginiPdf(verso) : QList<TPaginaPdf>();
        QCOMPARE(paginiVerso.size(), versouri);
        // A grade pair without a grade holds one "----" between the form's two lines.
        const QList<TArieFormular> &spate = DocumentDupaCod(QStringLiteral("calificare"))->Pagini[1].Arii;
        const auto arie = [&](const char *n) {
            return *std::find_if(spate.begin(), spate.end(), [&](const TArieFormular &a) { return a.Nume == QLatin1String(n); });
        };
        TArieFormular nota = arie("FormularTextArea169");
        nota.Top = (nota.Top + arie("FormularTextArea170").Top) / 2;
        for (int k = 0; k < versouri; ++k) {
            QVERIFY2(paginiVerso[k].Cauta(Calificare(k + 1)), qPrintable(QString::number(k)));
            const double d = AbatereText(paginiVerso[k], nota, 1.0, 0.5, true, QStringLiteral("----"));
            QVERIFY2(d >= 0 && d < 0.2, qPrintable(QStringLiteral("%1: %2").arg(k).arg(d)));
        }
        // Exactly the pages that came out, in the order they did.
        QStringList asteptat;
        for (int k = 1; k <= fete; ++k)
            asteptat << QStringLiteral("%1/0/imprimanta/calificare").arg(k);
        for (int k = 1; k <= versouri; ++k)
            asteptat << QStringLiteral("%1/1/imprimanta/calificare").arg(k);
        QCOMPARE(Registru(*m_b), asteptat);
        QCOMPARE(p.Intrebari.size(), oprireFata ? 1 : 0);
        if (oprireVerso)
            QCOMPARE(p.Mesaje, QStringList{QStringLiteral("Tiparirea a fost oprita dupa 1 din 5 elevi (Verso).")});
        if (stricatLaVerso > 0) {
            QCOMPARE(p.Avertizari.size(), 1);
            QVERIFY2(p.Avertizari[0].contains(Nume(stricatLaVerso)), qPrintable(p.Avertizari[0]));
            QCOMPARE(p.Mesaje.size(), 1);
            // Named as the list names him, in both places.
            const QRegularExpression mesaj(QStringLiteral("^Versoul lui %1.* nu s-a tiparit, .*Foaia de deasupra a "
                                                          "teancului ramas este a lui %1")
                                               .arg(Nume(stricatLaVerso)));
            QVERIFY2(mesaj.match(p.Mesaje[0]).hasMatch(), qPrintable(p.Mesaje[0]));
        }
        // The list shows what was printed: the whole document, or the page still missing.
        QCOMPARE(l.Linii[0].Netiparit[0], versouri == 0);
        QVERIFY(l.Linii[0].Coloane[TListaElevi::PrimaColoanaDocument].contains(QStringLiteral("lipseste Verso"))
                == (versouri == 0));
        QVERIFY(l.Linii[4].Coloane[TListaElevi::PrimaColoanaDocument].isEmpty() == (fete < 5));
    }

    // A class printed front and back and interrupted, then printed again as it is offered
    // ("Doar paginile netiparite" ticked): every page of every student printed exactly once, each
    // back on its front's numbered sheet, the sheets numbered on from the first run's.
    void reluare_data()
    {
        QTest::addColumn<QString>("prima");       // the first run's answers at the paper prompts
        QTest::addColumn<bool>("versoDupaOprire");
        QTest::addColumn<QString>("aDoua");
        QTest::addColumn<QStringList>("numereAfisate");   // the sheet numbers the second run's prompts propose
        QTest::addColumn<int>("primulVerso");             // the student whose sheet tops the stack of fronts
        QTest::newRow("Renunt la teanc") << "or" << false << "o" << QStringList{"-"} << 1;
        QTest::newRow("Renunt la versouri") << "os" << false << "o" << QStringList{"-"} << 2;
        QTest::newRow("Nu la versouri") << "s" << false << "oo" << QStringList{"2", "-"} << 1;
    }
    void reluare()
    {
        QFETCH(QString, prima);
        QFETCH(bool, versoDupaOprire);
        QFETCH(QString, aDoua);
        QFETCH(QStringList, numereAfisate);
        QFETCH(int, primulVerso);
        Elevi(5);
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        p.Raspunsuri << versoDupaOprire;
        Lot(l, p, TAlegereLot::FataSiVerso, prima);
        QCOMPARE(p.Erori, QStringList());
        const QStringList dupaPrima = Tiparite(*m_b);
        QVERIFY(dupaPrima.size() < 10);

        bool doarNetiparite = false;
        QStringList indicatii, numere;
        p.Raspunsuri.clear();
        p.Intrebari.clear();
        Lot(l, p, TAlegereLot::FataSiVerso, aDoua, &doarNetiparite, false, &indicatii, &numere);
        QVERIFY(doarNetiparite);
        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(p.Intrebari, QStringList());
        QCOMPARE(numere, numereAfisate);
        // The stack holds the fronts without a back, the first student's sheet first; when it mixes
        // sheets of the first run with those just printed, every sheet is named in its order.
        if (aDoua.size() > 1) {
            QStringList nume;
            for (int i = primulVerso; i <= 5; ++i)
                nume << Nume(i);
            QCOMPARE(indicatii.last(), TextTeancAles(nume));
        } else {
            QCOMPARE(indicatii.last(), TextTeanc(6 - primulVerso, Nume(primulVerso), Nume(5)));
        }
        QStringList asteptat;
        for (int i = 1; i <= 5; ++i)
            asteptat << QStringLiteral("%1/0/%1").arg(i) << QStringLiteral("%1/1/%1").arg(i);
        QCOMPARE(Tiparite(*m_b), asteptat);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from TIPARIRI")).toInt(), 10);
        // A third run has nothing left to print.
        p.Mesaje.clear();
        Lot(l, p, TAlegereLot::FataSiVerso, QString());
        QCOMPARE(p.Mesaje.size(), 1);
        QVERIFY2(p.Mesaje[0].startsWith(QStringLiteral("Paginile alese sunt deja tiparite pentru toti elevii")),
                 qPrintable(p.Mesaje[0]));
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from TIPARIRI")).toInt(), 10);
    }

    // Printed pages are printed again only after a question naming how many sheets it takes, "Nu"
    // the answer Enter gives; the sheets then follow the last one used, and a sheet already in the
    // register is refused at the prompt naming its student.
    void retiparire_data()
    {
        QTest::addColumn<bool>("da");
        QTest::newRow("Nu") << false;
        QTest::newRow("Tiparesc din nou") << true;
    }
    void retiparire()
    {
        QFETCH(bool, da);
        Elevi(3);
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        Lot(l, p, QStringLiteral("Fata"), QStringLiteral("o"));
        QCOMPARE(Tiparite(*m_b), (QStringList{"1/0/1", "2/0/2", "3/0/3"}));

        if (da)
            p.Alegeri << 0;
        QStringList propuse;
        bool doarNetiparite = false;
        l.VT->selectAll();
        p.Dialoguri << [&](QDialog *d) {
            auto *a = qobject_cast<TAlegereLot *>(d);
            if (!a)
                return 0;
            a->ComboDocument->setCurrentIndex(0);
            a->ComboPagina->setCurrentIndex(0);
            doarNetiparite = a->CheckDoarNetiparite->isChecked();
            a->CheckDoarNetiparite->setChecked(false);
            Apasa(d);
            return d->result();
        };
        p.Dialoguri << [](QDialog *d) {
            Apasa(d);
            return d->result();
        };
        QString eroare;
        p.Dialoguri << [&](QDialog *d) {
            auto *f = qobject_cast<TInsertPaperForm *>(d);
            if (!f)
                return 0;
            propuse << f->EditNumar->text();
            // A sheet the register has: refused, named with its student.
            f->EditNumar->setText(QStringLiteral("2"));
            Apasa(d);
            eroare = p.Erori.value(0);
            p.Erori.clear();
            f->EditNumar->setText(propuse.first());
            ImprimantaCurenta().setOutputFileName(m_b->Director().Cale(QStringLiteral("din-nou.pdf")));
            Apasa(d);
            return d->result();
        };
        ImprimantaCurenta().setOutputFormat(QPrinter::PdfFormat);
        ImprimantaCurenta().setOutputFileName(m_b->Director().Cale(QStringLiteral("din-nou.pdf")));
        QTest::mouseClick(l.RzBitBtn4, Qt::LeftButton);
        ImprimantaCurenta().setOutputFileName(QString());
        QVERIFY(doarNetiparite);
        QCOMPARE(p.Intrebari.size(), 1);
        QVERIFY2(p.Intrebari[0].startsWith(QStringLiteral("3 din cei 3 elevi")) && p.Intrebari[0].contains(QStringLiteral("3 foi")),
                 qPrintable(p.Intrebari[0]));
        QCOMPARE(p.Butoane.last(), (QStringList{"Tiparesc din nou", "Nu"}));
        QCOMPARE(p.Erori, QStringList());
        if (!da) {
            QCOMPARE(p.Dialoguri.size(), 1);   // no paper prompt
            p.Dialoguri.clear();
            QCOMPARE(Tiparite(*m_b), (QStringList{"1/0/1", "2/0/2", "3/0/3"}));
            return;
        }
        QCOMPARE(propuse, QStringList{"4"});
        QVERIFY2(eroare.contains(QStringLiteral("nr. 2")) && eroare.contains(Nume(2)), qPrintable(eroare));
        QCOMPARE(Tiparite(*m_b), (QStringList{"1/0/1", "1/0/4", "2/0/2", "2/0/5", "3/0/3", "3/0/6"}));
    }

    // A student with warnings only can be unticked in the findings: left out of the run, the
    // summary says so, the others print on consecutive sheets.
    void lasatDeoparte()
    {
        Elevi(3);
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        l.VT->selectAll();
        p.Dialoguri << [](QDialog *d) {
            auto *a = qobject_cast<TAlegereLot *>(d);
            if (!a)
                return 0;
            a->ComboDocument->setCurrentIndex(0);
            a->ComboPagina->setCurrentIndex(0);
            Apasa(d);
            return d->result();
        };
        QString rezumat;
        QList<int> lasati;
        p.Dialoguri << [&](QDialog *d) {
            auto *c = qobject_cast<TListaConstatari *>(d);
            if (!c)
                return 0;
            const QList<QTreeWidgetItem *> elev = c->Lista->findItems(Nume(2), Qt::MatchExactly);
            if (elev.size() == 1)
                elev.first()->setCheckState(0, Qt::Unchecked);
            rezumat = c->LabelRezumat->text();
            lasati = c->Lasati();
            Apasa(d);
            return d->result();
        };
        p.Dialoguri << [](QDialog *d) {
            Apasa(d);
            return d->result();
        };
        QPrinter &pr = ImprimantaCurenta();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(m_b->Director().Cale(QStringLiteral("lot.pdf")));
        QTest::mouseClick(l.RzBitBtn4, Qt::LeftButton);
        pr.setOutputFileName(QString());
        QCOMPARE(lasati, QList<int>{2});
        QCOMPARE(rezumat, QStringLiteral("Din 3 elevi: 0 nu se pot tipari (erori), 3 au avertismente. 1 elev este lasat "
                                         "deoparte de dvs. Tiparesc paginile celorlalti 2 elevi?"));
        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(Tiparite(*m_b), (QStringList{"1/0/1", "3/0/2"}));
    }

    // A printer that does not take the job: no page counts as printed, the message lists every
    // page with its sheet to look for in the tray, and no back is printed on sheets that may be blank.
    void imprimantaRefuza_data()
    {
        QTest::addColumn<QString>("pagini");
        QTest::newRow("Fata") << "Fata";
        QTest::newRow("Fata si verso") << TAlegereLot::FataSiVerso;
    }
    void imprimantaRefuza()
    {
        QFETCH(QString, pagini);
        Elevi(3);
        TImprimantaRefuza refuza;
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        Lot(l, p, pagini, QStringLiteral("o"));
        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(Tiparite(*m_b), QStringList());
        QCOMPARE(m_b->Coloana(QStringLiteral("select ID_ELEVI || '/' || PAGINA || '/' || trim(STARE) from TIPARIRI order by 1")),
                 (QVariantList{"1/0/esuat", "2/0/esuat", "3/0/esuat"}));
        QCOMPARE(p.Avertizari.size(), 1);
        for (int i = 1; i <= 3; ++i)
            QVERIFY2(p.Avertizari[0].contains(QStringLiteral("- %1, Fata, foaia nr. %2").arg(Nume(i)).arg(i)),
                     qPrintable(p.Avertizari[0]));
        QVERIFY(p.Avertizari[0].contains(QStringLiteral("tava imprimantei")));
        QCOMPARE(p.Mesaje, QStringList());
        // The sheets stay free to be typed again, but the next run proposes the one after them: one
        // of them may have come out of the printer.
        QCOMPARE(UrmatoareaFoaie(QStringLiteral("calificare")), (TFoaie{QString(), QStringLiteral("4")}));
        QCOMPARE(FoaieFolosita(TFoaie{QString(), QStringLiteral("1")}, 3), QString());
        QVERIFY(l.Linii[0].Netiparit[0]);
    }

    // "Tipareste" of one page: printed again only when the user says so; its front on a numbered
    // sheet; refused by the printer, it is not counted.
    void tiparestePagina()
    {
        Elevi(1);
        TPrompterScriptat p;
        const std::unique_ptr<TTemplate> w = Previzualizare(QStringLiteral("calificare"));
        FillPreview(w.get(), 1);
        TVariabileFormular::Din(w.get(), true)->IdElev = 1;
        w->PC->setCurrentIndex(0);
        QPrinter &pr = ImprimantaCurenta();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(m_b->Director().Cale(QStringLiteral("pagina.pdf")));
        const auto apasa = [](QDialog *d) {
            Apasa(d);
            return d->result();
        };
        const auto tipareste = [&] {
            p.Raspunsuri << true;   // the page lacks its school
            QTest::mouseClick(w->Tipareste, Qt::LeftButton);
        };
        p.Dialoguri << apasa;
        tipareste();
        QCOMPARE(Tiparite(*m_b), QStringList{"1/0/1"});
        QCOMPARE(p.Butoane.size(), 0);
        // Again: asked, "Nu" by default, nothing printed.
        tipareste();
        QCOMPARE(p.Butoane, QList<QStringList>{QStringList({"Tiparesc din nou", "Nu"})});
        QVERIFY2(p.Intrebari.last().startsWith(QStringLiteral("Pagina Fata a elevului %1 a fost deja tiparita").arg(Nume(1)))
                     && p.Intrebari.last().contains(QStringLiteral("inca o foaie")),
                 qPrintable(p.Intrebari.last()));
        QCOMPARE(p.DialoguriDeschise.size(), 1);
        QCOMPARE(Tiparite(*m_b), QStringList{"1/0/1"});
        // Said yes to, on the next sheet; a printer refusing it leaves the first one counted.
        {
            TImprimantaRefuza refuza;
            p.Alegeri << 0;
            p.Dialoguri << apasa;
            tipareste();
        }
        QCOMPARE(p.Avertizari.size(), 1);
        QVERIFY2(p.Avertizari[0].contains(QStringLiteral("- %1, Fata, foaia nr. 2").arg(Nume(1))), qPrintable(p.Avertizari[0]));
        p.Alegeri << 0;
        p.Dialoguri << apasa;
        tipareste();
        pr.setOutputFileName(QString());
        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(Tiparite(*m_b), (QStringList{"1/0/1", "1/0/3"}));
    }

    // "Salveaza PDF pentru elevii selectati": both pages of each chosen student, in list order,
    // into one file, and into the register as PDF pages.
    void pdfSelectati()
    {
        Elevi(4);
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        for (int i : {3, 0, 2})
            l.VT->topLevelItem(i)->setSelected(true);
        p.Dialoguri << [&](QDialog *d) {
            auto *a = static_cast<TAlegereLot *>(d);
            if (!a->RadioProba)
                return 0;
            a->ComboDocument->setCurrentIndex(0);
            a->ComboPagina->setCurrentIndex(a->ComboPagina->findText(TAlegereLot::FataSiVerso));
            Apasa(d);
            return d->result();
        };
        // The findings (no school) speak of a PDF, not of printing.
        QString rezumat, buton;
        p.Dialoguri << [&](QDialog *d) {
            auto *c = qobject_cast<TListaConstatari *>(d);
            if (!c)
                return 0;
            rezumat = c->LabelRezumat->text();
            buton = c->ButonOk->text();
            Apasa(d);
            return d->result();
        };
        const QString fisier = m_b->Director().Cale(QStringLiteral("clasa"));
        p.Fisiere << fisier;
        QTest::mouseClick(l.RzBitBtn5, Qt::LeftButton);
        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(rezumat, QStringLiteral("Din 3 elevi: 0 nu se pot tipari (erori), 3 au avertismente. Salvez in PDF "
                                         "paginile celorlalti 3 elevi?"));
        QCOMPARE(buton, QStringLiteral("Salvez"));
        const QList<TPaginaPdf> citite = CitestePaginiPdf(fisier + QStringLiteral(".pdf"));
        QCOMPARE(citite.size(), 6);
        const int ordine[] = {1, 3, 4};
        for (int k = 0; k < 3; ++k) {
            QVERIFY2(citite[2 * k].Cauta(Nume(ordine[k])), qPrintable(QString::number(k)));
            QVERIFY2(citite[2 * k + 1].Cauta(Calificare(ordine[k])), qPrintable(QString::number(k)));
        }
        QCOMPARE(Registru(*m_b), (QStringList{"1/0/PDF/calificare", "1/1/PDF/calificare", "3/0/PDF/calificare",
                                              "3/1/PDF/calificare", "4/0/PDF/calificare", "4/1/PDF/calificare"}));
        QCOMPARE(m_b->Valoare(QStringLiteral("select IMPRIMANTA from TIPARIRI order by ID_TIPARIRE")).toString(),
                 QDir::toNativeSeparators(fisier + QStringLiteral(".pdf")));
        // PDFs are no printed certificates: the list still counts the students as unprinted.
        QCOMPARE(l.Linii[0].Netiparit[0], true);
        // One summary at the end: the pages and where the file is, with the buttons that open it.
        QCOMPARE(p.Anunturi, QStringList{QStringLiteral("S-au scris 6 pagini.\n\nPDF-ul se afla acum in fisierul:\n%1")
                                            .arg(QDir::toNativeSeparators(fisier + QStringLiteral(".pdf")))});
    }

    // "Proba pe hartie alba": on plain paper (the prompt says so), the page with its margins and
    // turn over the outline of every area, each outline where its area prints within 0.2 mm.
    void probaHartieAlba_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::newRow("fata") << 0;
        QTest::newRow("verso, intoarsa") << 1;
    }
    void probaHartieAlba()
    {
        QFETCH(int, pagina);
        Elevi(1);
        {
            TAllStuffReg r;
            r.MargineStangaVerso = 1.0;
            r.MargineSusVerso = 0.5;
        }
        TPrompterScriptat p;
        const std::unique_ptr<TTemplate> wFereastra = Previzualizare(QStringLiteral("calificare"));
        TTemplate &w = *wFereastra;
        FillPreview(&w, 1);
        TVariabileFormular::Din(&w, true)->IdElev = 1;
        w.PC->setCurrentIndex(pagina);
        const QString fisier = m_b->Director().Cale(QStringLiteral("proba-alba.pdf"));
        QPrinter &pr = ImprimantaCurenta();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(fisier);
        QString indicatie;
        p.Dialoguri << [&](QDialog *d) {
            auto *f = qobject_cast<TInsertPaperForm *>(d);
            indicatie = f ? f->TextIndicatie->text() : QString();
            Apasa(d);
            return d->result();
        };
        p.Raspunsuri << true;   // the page lacks its school
        QTest::mouseClick(w.ProbaHartieAlba, Qt::LeftButton);
        pr.setOutputFileName(QString());
        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(indicatie, IndicatieHartieAlba);

        const TCalibrarePagina c = TAllStuffReg(TAllStuffReg::DoarCitire).Calibrare(pagina);
        QCOMPARE(c.Rotit, pagina == 1);
        TFormularDePrintat *s = w.Suprafete()[pagina];
        const double dx = c.Stanga + s->DeltaStanga(), dy = c.Sus + s->DeltaSus();
        const double dpi = 300;
        const QImage img = QImage(RandeazaPdf(fisier, int(dpi))).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!img.isNull());
        const double lat = img.width() * 25.4 / dpi, inalt = img.height() * 25.4 / dpi;
        // Areas whose edges no other area's edge comes near, so that each line seen is theirs.
        QList<QRectF> toate;
        for (const TFormularTextArea *a : s->TextAreas())
            toate << QRectF(a->_Left() + dx, a->_Top() + dy, a->_Width(), a->_Height());
        int verificate = 0;
        for (const QRectF &r : toate) {
            const bool singur = std::none_of(toate.begin(), toate.end(), [&r](const QRectF &o) {
                return o != r && o.adjusted(-1.5, -1.5, 1.5, 1.5).intersects(r.adjusted(-1.5, -1.5, 1.5, 1.5));
            });
            if (!singur || r.width() < 5 || r.height() < 3)
                continue;
            // Turned with the sheet: the rectangle is reflected through the page's centre.
            const QRectF t = c.Rotit ? QRectF(QPointF(lat - r.right(), inalt - r.bottom()), r.size()) : r;
            const double margini[4] = {Linie(img, dpi, true, t.left(), t.top(), t.bottom()),
                                       Linie(img, dpi, true, t.right(), t.top(), t.bottom()),
                                       Linie(img, dpi, false, t.top(), t.left(), t.right()),
                                       Linie(img, dpi, false, t.bottom(), t.left(), t.right())};
            const double asteptate[4] = {t.left(), t.right(), t.top(), t.bottom()};
            for (int i = 0; i < 4; ++i)
                QVERIFY2(margini[i] >= 0 && std::abs(margini[i] - asteptate[i]) <= 0.2,
                         qPrintable(QStringLiteral("(%1, %2) edge %3: %4 instead of %5")
                                        .arg(r.left()).arg(r.top()).arg(i).arg(margini[i]).arg(asteptate[i])));
            ++verificate;
        }
        QVERIFY2(verificate >= 2, qPrintable(QString::number(verificate)));
        // The scan under it is faint: most of the page stays light.
        qint64 inchise = 0;
        for (int y = 0; y < img.height(); y += 4)
            for (int x = 0; x < img.width(); x += 4)
                inchise += qGray(img.pixel(x, y)) < 160;
        QVERIFY2(inchise < img.width() * img.height() / 16 / 20, qPrintable(QString::number(inchise)));
        QCOMPARE(Registru(*m_b), QStringList{QStringLiteral("1/%1/proba/calificare").arg(pagina)});
    }

    void lotFaraSelectie()
    {
        Elevi(2);
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        QTest::mouseClick(l.RzBitBtn4, Qt::LeftButton);
        QCOMPARE(p.Mesaje, QStringList{QStringLiteral("Va rog selectati un elev!")});
        QVERIFY(p.DialoguriDeschise.isEmpty());
    }

    // "Salveaza PDF": the active page or every page, as printed or over the form's scan.
    void salveaza_data()
    {
        QTest::addColumn<bool>("toate");
        QTest::addColumn<bool>("proba");
        QTest::newRow("pagina curenta") << false << false;
        QTest::newRow("toate, proba") << true << true;
    }
    void salveaza()
    {
        QFETCH(bool, toate);
        QFETCH(bool, proba);
        Elevi(1);
        TPrompterScriptat p;
        const std::unique_ptr<TTemplate> wFereastra = Previzualizare(QStringLiteral("calificare"));
        TTemplate &w = *wFereastra;
        FillPreview(&w, 1);
        w.PC->setCurrentIndex(0);
        p.Dialoguri << [&](QDialog *d) {
            auto *s = static_cast<TSalveazaPdf *>(d);
            QTest::mouseClick(toate ? s->RadioToatePaginile : s->RadioPaginaCurenta, Qt::LeftButton);
            QTest::mouseClick(proba ? s->RadioProba : s->RadioTiparire, Qt::LeftButton);
            Apasa(d);
            return d->result();
        };
        const QString fisier = m_b->Director().Cale(QStringLiteral("salvat"));
        p.Fisiere << fisier;
        // The page lacks its school: asked once, before the file is named.
        p.Raspunsuri << true;
        QTest::mouseClick(w.SalveazaPdf, Qt::LeftButton);
        QCOMPARE(p.Erori, QStringList());
        QCOMPARE(p.Intrebari.size(), 1);
        QVERIFY2(p.Intrebari.first().startsWith(QStringLiteral("Verificati inainte de a salva PDF-ul:")),
                 qPrintable(p.Intrebari.first()));
        QCOMPARE(p.Filtre, QStringList{QStringLiteral("Fisiere PDF (*.pdf)")});
        const QString pdf = fisier + QStringLiteral(".pdf");
        const QList<TPaginaPdf> citite = CitestePaginiPdf(pdf);
        QCOMPARE(citite.size(), toate ? 2 : 1);
        // The title names the document, the page and the student.
        QCOMPARE(TitluPdf(pdf), toate ? QStringLiteral("Certificat calificare profesionala Nivel I - %1").arg(NumeElev(1))
                                      : QStringLiteral("Certificat calificare profesionala Nivel I - Fata - %1").arg(NumeElev(1)));
        // The student's name where the print run puts it with the stored margins.
        const TFormularTextArea *a = w.Suprafete()[0]->findChild<TFormularTextArea *>(QStringLiteral("FormularTextArea84"));
        QCOMPARE(a->Text(), QStringLiteral("Admis"));
        const double d = AbatereText(citite[0], a, 2.5, -1.5, false);
        QVERIFY2(d >= 0 && d < 0.2, qPrintable(QString::number(d)));
        // The back page prints turned, but its proof reads upright: an empty grade's "----" lies
        // where the layout has it, with the back page's margins.
        if (toate) {
            const TFormularTextArea *nota = w.Suprafete()[1]->findChild<TFormularTextArea *>(QStringLiteral("FormularTextArea169"));
            QCOMPARE(nota->Text(), QStringLiteral("----"));
            const TCalibrarePagina verso = TAllStuffReg().Calibrare(1);
            QVERIFY(verso.Rotit);
            const double dv = AbatereText(citite[1], nota, verso.Stanga, verso.Sus, !proba);
            QVERIFY2(dv >= 0 && dv < 0.2, qPrintable(QString::number(dv)));
        }
        // Only the proof carries the scan of the blank form.
        const double acoperire = Acoperire(pdf);
        QVERIFY2(proba ? acoperire > 0.5 : acoperire < 0.05, qPrintable(QString::number(acoperire)));
    }

    // A path that cannot be written: the error, and no file, not even a temporary one.
    void salveazaNescris_data()
    {
        QTest::addColumn<QString>("cale");
        QTest::newRow("dosar inexistent") << "lipsa/x.pdf";
        QTest::newRow("sub un fisier") << "fisier.txt/x.pdf";
    }
    void salveazaNescris()
    {
        QFETCH(QString, cale);
        Elevi(1);
        QFile f(m_b->Director().Cale(QStringLiteral("fisier.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TPrompterScriptat p;
        const std::unique_ptr<TTemplate> wFereastra = Previzualizare(QStringLiteral("calificare"));
        TTemplate &w = *wFereastra;
        FillPreview(&w, 1);
        p.Dialoguri << [](QDialog *d) {
            Apasa(d);
            return d->result();
        };
        const QString fisier = m_b->Director().Cale(cale);
        p.Fisiere << fisier;
        p.Raspunsuri << true;
        const QStringList inainte = QDir(m_b->Director().Cale()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        QTest::mouseClick(w.SalveazaPdf, Qt::LeftButton);
        QCOMPARE(p.Erori.size(), 1);
        QVERIFY2(p.Erori.first().startsWith(QStringLiteral("Nu pot scrie fisierul ") + QDir::toNativeSeparators(fisier)),
                 qPrintable(p.Erori.first()));
        QVERIFY(!QFile::exists(fisier));
        QCOMPARE(QDir(m_b->Director().Cale()).entryList(QDir::Files | QDir::NoDotAndDotDot), inainte);
    }

    // A run in which no student fills writes nothing: the earlier file stays as it was.
    void exportFaraPagini()
    {
        Elevi(2, 2);
        const std::shared_ptr<const TDocumentFormular> w = DocumentDupaCod(QStringLiteral("calificare"));
        const QString fisier = m_b->Director().Cale(QStringLiteral("vechi.pdf"));
        QFile f(fisier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("vechi");
        f.close();
        const TRezultatTiparire r = ExportaPdf(w, {0, 1}, {2}, false, fisier);
        QCOMPARE(r.Pagini, 0);
        QCOMPARE(r.Elevi, 1);
        QCOMPARE(r.Esecuri.size(), 1);
        QCOMPARE(r.Esecuri.first().IdElev, 2);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("vechi"));
        QCOMPARE(QDir(m_b->Director().Cale()).entryList({QStringLiteral("vechi*")}, QDir::Files),
                 QStringList{QStringLiteral("vechi.pdf")});
        // Both pages for each student, in order.
        const TRezultatTiparire doi = ExportaPdf(w, {0, 1}, {1, 2, 1}, false, fisier);
        QCOMPARE(doi.Pagini, 4);
        QCOMPARE(CitestePaginiPdf(fisier).size(), 4);
    }
};

QTEST_MAIN(TstExportPdf)
#include "tst_exportpdf.moc"
