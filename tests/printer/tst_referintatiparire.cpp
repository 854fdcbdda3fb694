/*
 * Checks printing end to end against a reference class in a test database of its own. For the
 * documents "zez" and "calificare", ExportaPdf prints every page for the reference students, and
 * CitestePaginiPdf reads back each word with its rectangle in millimetres. tiparitCaInainte
 * compares the words, in order, with a stored TSV within 0.01 mm. probaInCasute prints a proof and
 * checks that each word lies inside its area moved by the calibration margins, and that the
 * background moves by the same margins. Each test first calls Pregateste, and initTestCase must
 * install printing and find pdftotext before either test runs.
 */
#include "TBazaTest.h"
#include "TCititorPdf.h"
#include "TEleviReferinta.h"
#include "TemplateForm.h"
#include "UParticularizari.h"
#include "UAllStuffReg.h"
#include "UExportPdf.h"
#include "URandarePagina.h"
#include "UUmplereFormular.h"

#include <QPainter>
#include "UInstalareTiparire.h"

#include <QFile>
#include <QtTest>

// The pages as printed for a class, word by word, against those the program printed before its
// print path was rebuilt (tests/data/referinta_tiparire.tsv): the same texts at the same places.
// CERTAVO_SCRIE_REFERINTA=file writes the reference instead.
class TstReferintaTiparire : public QObject
{
    Q_OBJECT

    // The reference class in a database of its own, with the reference calibration.
    static void Pregateste(TBazaTest &b)
    {
        // The order matters: the documents are copied before the database starts. Customizations
        // are forgotten before the students are written, so no earlier one shifts the texts. The
        // reference calibration comes last.
        b.CopiazaDocumentele();
        b.Porneste();
        InregistreazaDocumentele();
        TListaParticularizareTextArea::Uita();
        EleviReferinta::Scrie(b);
        EleviReferinta::Calibreaza();
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstaleazaTiparirea();
        // The test run stops at once when pdftotext is not on the PATH.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
    }

    void tiparitCaInainte()
    {
        TBazaTest b;
        Pregateste(b);
        QList<int> elevi;
        // The students are numbered from 1 to EleviReferinta::Numar.
        for (int i = 1; i <= EleviReferinta::Numar; ++i)
            elevi << i;

        QList<EleviReferinta::TCuvant> cuvinte;
        for (const QString &cod : {QStringLiteral("zez"), QStringLiteral("calificare")}) {
            const std::shared_ptr<const TDocumentFormular> document = DocumentDupaCod(cod);
            const QString fisier = b.Director().Cale(cod + QStringLiteral(".pdf"));
            // The false argument is the proof flag, which probaInCasute passes as true.
            const TRezultatTiparire r = ExportaPdf(document, PaginiDupaCod(*document, QStringLiteral("toate")), elevi,
                                                   false, fisier);
            QVERIFY2(r.Esecuri.isEmpty(), qPrintable(r.Esecuri.value(0).Mesaj));
            // Every student gets every page of the document, so for example a two-page document
            // gives 2 * Numar pages.
            QCOMPARE(r.Pagini, EleviReferinta::Numar * int(document->Pagini.size()));
            cuvinte << EleviReferinta::Cuvinte(cod, CitestePaginiPdf(fisier));
        }

        const QString scrie = qEnvironmentVariable("CERTAVO_SCRIE_REFERINTA");
        // In writing mode the words just read become the reference file, and the comparison is
        // skipped.
        if (!scrie.isEmpty()) {
            QFile f(scrie);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(EleviReferinta::Scrie(cuvinte));
            QSKIP("reference written, nothing compared");
        }
        QFile f(QStringLiteral(CERTAVO_TEST_DATA "/referinta_tiparire.tsv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<EleviReferinta::TCuvant> asteptate = EleviReferinta::Citeste(f.readAll());
        // This guards against an empty or cut-off reference file, which would otherwise pass with
        // nothing compared.
        QVERIFY(asteptate.size() > 1000);
        // The counts are checked first, so the indexed loop stays inside both lists.
        QCOMPARE(cuvinte.size(), asteptate.size());
        for (int i = 0; i < cuvinte.size(); ++i) {
            const auto &c = cuvinte[i], &a = asteptate[i];
            const QString unde = QStringLiteral("%1, pagina %2, cuvantul %3 \"%4\"").arg(a.Document).arg(a.Pagina + 1).arg(i).arg(a.Cuvant.Text);
            QVERIFY2(c.Document == a.Document && c.Pagina == a.Pagina && c.Cuvant.Text == a.Cuvant.Text,
                     qPrintable(unde + QStringLiteral(": gasit \"%1\"").arg(c.Cuvant.Text)));
            const QRectF &x = c.Cuvant.Mm, &y = a.Cuvant.Mm;
            // The largest shift of the four edges is taken. For example, edges off by 0.004,
            // 0.002, 0.011 and 0 mm give 0.011 and fail.
            const double abatere = std::max({std::abs(x.left() - y.left()), std::abs(x.top() - y.top()),
                                             std::abs(x.right() - y.right()), std::abs(x.bottom() - y.bottom())});
            QVERIFY2(abatere <= 0.01, qPrintable(unde + QStringLiteral(": abatere %1 mm").arg(abatere)));
        }
    }

    // A proof with margins: the scan moves with the text, so every value lies inside its area's
    // rectangle on the scan, on both documents, the back page (which prints turned) upright.
    void probaInCasute()
    {
        TBazaTest b;
        Pregateste(b);
        // The settings are opened read-only to get each page's calibration margins.
        const TAllStuffReg reg(TAllStuffReg::DoarCitire);
        int verificate = 0;
        for (const QString &cod : {QStringLiteral("zez"), QStringLiteral("calificare")}) {
            const std::shared_ptr<const TDocumentFormular> d = DocumentDupaCod(cod);
            const QString fisier = b.Director().Cale(cod + QStringLiteral("-proba.pdf"));
            const QList<int> pagini = PaginiDupaCod(*d, QStringLiteral("toate"));
            QVERIFY(ExportaPdf(d, pagini, {1, 2, 3, 4}, true, fisier).Esecuri.isEmpty());
            const QList<TPaginaPdf> citite = CitestePaginiPdf(fisier);
            QCOMPARE(citite.size(), 4 * int(pagini.size()));
            for (int k = 0; k < citite.size(); ++k) {
                // The PDF repeats the page list once per student, so with two pages, k = 3 is
                // pagini[1].
                const int pagina = pagini[k % pagini.size()];
                const TCalibrarePagina c = reg.Calibrare(pagina);
                // Nonzero margins are required so that a word left unshifted would fall outside
                // its moved area.
                QVERIFY(c.Stanga != 0 && c.Sus != 0);
                for (const TCuvantPdf &w : citite[k].Cuvinte) {
                    // The area that holds the word, on the scan where the margins put it.
                    const bool inauntru = std::any_of(d->Pagini[pagina].Arii.begin(), d->Pagini[pagina].Arii.end(),
                                                      [&](const TArieFormular &a) {
                                                          // This is the area's content rectangle on the paper,
                                                          // moved by the page's left and top calibration.
                                                          const QRectF r = a.Cuprins().translated(c.Stanga, c.Sus);
                                                          // Grade pairs share one text between their two lines.
                                                          return r.adjusted(-0.3, -3, 0.3, 3).contains(w.Mm);
                                                      });
                    QVERIFY2(inauntru, qPrintable(QStringLiteral("%1, pagina %2: \"%3\" la %4, %5")
                                                      .arg(cod).arg(k).arg(w.Text).arg(w.Mm.left()).arg(w.Mm.top())));
                    ++verificate;
                }
            }
            // The scan itself moves by the margins: drawn with them, it is the one drawn without them, moved.
            const TPaginaUmpluta goala = TUmplereFormular::CuTexte(d, 0, [](const TArieFormular &) { return QString(); });
            const auto deseneaza = [&](double stanga, double sus) {
                // The image has 4 pixels per millimetre of the page's paper size.
                QImage img(int(d->Pagini[0].Hartie.width() * 4), int(d->Pagini[0].Hartie.height() * 4), QImage::Format_Grayscale8);
                img.fill(Qt::white);
                QPainter p(&img);
                TOptiuniRandare o;
                o.Asezare = {stanga, sus, false, true};
                o.Fundal = true;
                RandarePagina::Deseneaza(p, goala, 4, o);
                return img;
            };
            // The margins 3.5 and 2.25 mm at 4 px/mm are 14 and 9 px, the offsets used below.
            const QImage cu = deseneaza(3.5, 2.25), fara = deseneaza(0, 0);
            qint64 diferenta = 0, total = 0;
            // A 40 px border is skipped, so x - 14 and y - 9 stay inside the image. Only every
            // third pixel is sampled.
            for (int y = 40; y < cu.height() - 40; y += 3)
                for (int x = 40; x < cu.width() - 40; x += 3) {
                    diferenta += std::abs(qGray(cu.pixel(x, y)) - qGray(fara.pixel(x - 14, y - 9)));
                    total += 255 - qGray(fara.pixel(x - 14, y - 9));
                }
            // total is the ink of the unshifted drawing. The shifted drawing must differ from it
            // by less than a tenth of that ink.
            QVERIFY2(total > 0 && diferenta < total / 10, qPrintable(QStringLiteral("%1: %2 / %3").arg(cod).arg(diferenta).arg(total)));
        }
        QVERIFY(verificate > 1000);
    }
};

QTEST_MAIN(TstReferintaTiparire)
#include "tst_referintatiparire.moc"
