#include "TBazaTest.h"
#include "TCititorPdf.h"
#include "TemplateForm.h"
#include "UAllStuffReg.h"
#include "UTiparireInFundal.h"
#include "UExportPdf.h"
#include "UInstalareTiparire.h"
#include "UParticularizari.h"

#include <QTimer>
#include <QtTest>

// A class's PDF written off the window's thread: the window's event loop keeps running all along,
// every page arrives, and "Renunt" leaves a whole PDF of the pages done with their register rows.
class TstTiparireInFundal : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;
    QList<int> m_elevi;

    QStringList Registru(const QString &fisier)
    {
        QStringList r;
        for (const QVariant &v : m_b->Coloana(QStringLiteral("select ID_ELEVI || '/' || PAGINA from TIPARIRI where "
                                                            "trim(MOD_TIPARIRE) = 'PDF' and IMPRIMANTA = '%1' order by "
                                                            "ID_TIPARIRE").arg(fisier)))
            r << v.toString();
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstaleazaTiparirea();
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(), "poppler-utils missing");
        m_b = std::make_unique<TBazaTest>();
        m_b->CopiazaDocumentele();
        m_b->Porneste();
        InregistreazaDocumentele();
        TListaParticularizareTextArea::Uita();
        QStringList sql;
        for (int i = 1; i <= 250; ++i) {
            sql << QStringLiteral("insert into ELEVI (ID_ELEVI) values (%1)").arg(i)
                << QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                  "ID_ELEVI) values ('Certavo', 'FATA', 'C_NUME', 'Elev%1', 0, %1)")
                       .arg(i);
            m_elevi << i;
        }
        m_b->Executa(sql);
        TAllStuffReg r;
        r.Configurat = true;
        r.ModAlimentare = 2;
        r.OglindescVerso = QStringLiteral("D");
    }
    void cleanupTestCase() { m_b.reset(); }

    // 250 students, both pages: 500 pages while a timer of the window's thread keeps firing.
    void ferestraRaspunde()
    {
        const QString fisier = m_b->Director().Cale(QStringLiteral("clasa.pdf"));
        int tacaituri = 0, progres = 0;
        QTimer t;
        t.setInterval(0);
        connect(&t, &QTimer::timeout, this, [&] { ++tacaituri; });
        t.start();
        const TRezultatTiparire r = TTiparireInFundal::Pdf(DocumentDupaCod(QStringLiteral("calificare")), {0, 1}, m_elevi, false,
                                                    fisier, [&](int gata) {
                                            progres = gata;
                                            return true;
                                        });
        t.stop();
        QCOMPARE(r.Pagini, 500);
        QCOMPARE(r.Elevi, 250);
        QVERIFY(!r.Oprit);
        QCOMPARE(progres, 250);
        // A window blocked for the run would have seen its timer a handful of times.
        QVERIFY2(tacaituri > 250, qPrintable(QString::number(tacaituri)));
        const QList<TPaginaPdf> pagini = CitestePaginiPdf(fisier);
        QCOMPARE(pagini.size(), 500);
        QVERIFY(pagini[0].Cauta(QStringLiteral("Elev1")));
        QVERIFY(pagini[498].Cauta(QStringLiteral("Elev250")));
        QCOMPARE(Registru(QDir::toNativeSeparators(fisier)).size(), 500);
    }

    // "Renunt" after 40 students: a whole PDF of the pages drawn, and register rows for them only.
    void renunt()
    {
        const QString fisier = m_b->Director().Cale(QStringLiteral("oprit.pdf"));
        const TRezultatTiparire r = TTiparireInFundal::Pdf(DocumentDupaCod(QStringLiteral("calificare")), {0, 1}, m_elevi, false,
                                                    fisier, [](int gata) { return gata < 40; });
        QVERIFY(r.Oprit);
        QVERIFY2(r.Pagini >= 80 && r.Pagini < 500, qPrintable(QString::number(r.Pagini)));
        const QList<TPaginaPdf> pagini = CitestePaginiPdf(fisier);
        QCOMPARE(pagini.size(), r.Pagini);
        const QStringList registru = Registru(QDir::toNativeSeparators(fisier));
        QCOMPARE(registru.size(), r.Pagini);
        // In order, page after page, exactly those drawn.
        for (int k = 0; k < registru.size(); ++k)
            QCOMPARE(registru[k], QStringLiteral("%1/%2").arg(k / 2 + 1).arg(k % 2));
    }
};

QTEST_MAIN(TstTiparireInFundal)
#include "tst_tiparireinfundal.moc"
