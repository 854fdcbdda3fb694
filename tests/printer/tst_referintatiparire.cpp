#include "TBazaTest.h"
#include "TCititorPdf.h"
#include "TEleviReferinta.h"
#include "TemplateForm.h"
#include "UParticularizari.h"
#include "UExportPdf.h"
#include "UInstalareTiparire.h"

#include <QFile>
#include <QtTest>

// The pages as printed for a class, word by word, against those the program printed before its
// print path was rebuilt (tests/data/referinta_tiparire.tsv): the same texts at the same places.
// CERTAVO_SCRIE_REFERINTA=file writes the reference instead.
class TstReferintaTiparire : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        InstaleazaTiparirea();
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
    }

    void tiparitCaInainte()
    {
        TBazaTest b;
        b.CopiazaDocumentele();
        b.Porneste();
        InregistreazaDocumentele();
        TListaParticularizareTextArea::Uita();
        EleviReferinta::Scrie(b);
        EleviReferinta::Calibreaza();
        QList<int> elevi;
        for (int i = 1; i <= EleviReferinta::Numar; ++i)
            elevi << i;

        QList<EleviReferinta::TCuvant> cuvinte;
        for (const QString &cod : {QStringLiteral("zez"), QStringLiteral("calificare")}) {
            const std::shared_ptr<const TDocumentFormular> document = DocumentDupaCod(cod);
            const QString fisier = b.Director().Cale(cod + QStringLiteral(".pdf"));
            const TRezultatTiparire r = ExportaPdf(document, PaginiDupaCod(*document, QStringLiteral("toate")), elevi,
                                                   false, fisier);
            QVERIFY2(r.Esecuri.isEmpty(), qPrintable(r.Esecuri.value(0).Mesaj));
            QCOMPARE(r.Pagini, EleviReferinta::Numar * int(document->Pagini.size()));
            cuvinte << EleviReferinta::Cuvinte(cod, CitestePaginiPdf(fisier));
        }

        const QString scrie = qEnvironmentVariable("CERTAVO_SCRIE_REFERINTA");
        if (!scrie.isEmpty()) {
            QFile f(scrie);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(EleviReferinta::Scrie(cuvinte));
            QSKIP("reference written, nothing compared");
        }
        QFile f(QStringLiteral(CERTAVO_TEST_DATA "/referinta_tiparire.tsv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<EleviReferinta::TCuvant> asteptate = EleviReferinta::Citeste(f.readAll());
        QVERIFY(asteptate.size() > 1000);
        QCOMPARE(cuvinte.size(), asteptate.size());
        for (int i = 0; i < cuvinte.size(); ++i) {
            const auto &c = cuvinte[i], &a = asteptate[i];
            const QString unde = QStringLiteral("%1, pagina %2, cuvantul %3 \"%4\"").arg(a.Document).arg(a.Pagina + 1).arg(i).arg(a.Cuvant.Text);
            QVERIFY2(c.Document == a.Document && c.Pagina == a.Pagina && c.Cuvant.Text == a.Cuvant.Text,
                     qPrintable(unde + QStringLiteral(": gasit \"%1\"").arg(c.Cuvant.Text)));
            const QRectF &x = c.Cuvant.Mm, &y = a.Cuvant.Mm;
            const double abatere = std::max({std::abs(x.left() - y.left()), std::abs(x.top() - y.top()),
                                             std::abs(x.right() - y.right()), std::abs(x.bottom() - y.bottom())});
            QVERIFY2(abatere <= 0.01, qPrintable(unde + QStringLiteral(": abatere %1 mm").arg(abatere)));
        }
    }
};

QTEST_MAIN(TstReferintaTiparire)
#include "tst_referintatiparire.moc"
