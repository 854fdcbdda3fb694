#include "TBazaTest.h"
#include "TCititorPdf.h"
#include "ULinieComanda.h"
#include "UMotorFirebird.h"

#include <QGuiApplication>
#include <QtTest>

// The command line's export in a process that has no widget application at all: creating a single
// widget there ends the process, so a run that writes its PDF created none, and the export needs
// no display of any kind.
class TstExportFaraFerestre : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void faraNicioFereastra()
    {
        QVERIFY(!qApp->inherits("QApplication"));
        TBazaTest b;
        b.CopiazaDocumentele();
        b.Porneste();
        b.Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                   QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                  "ID_ELEVI) values ('Certavo', 'FATA', 'C_NUME', 'Popescu', 0, 1)")});
        b.Opreste();
        for (const QString &document : {QStringLiteral("zez"), QStringLiteral("calificare")}) {
            const QString fisier = b.Director().Cale(document + QStringLiteral(".pdf"));
            const int cod = LinieComanda::ExportaPdf({QStringLiteral("certavo"), QStringLiteral("--export-pdf"), fisier,
                                                      QStringLiteral("--document"), document});
            QCOMPARE(cod, 0);
            const QList<TPaginaPdf> pagini = CitestePaginiPdf(fisier);
            QCOMPARE(pagini.size(), document == QLatin1String("zez") ? 1 : 2);
            QVERIFY(pagini[0].Cauta(QStringLiteral("Popescu")));
        }
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    MotorFirebird::PartajeazaBazele();
    TstExportFaraFerestre t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_exportfaraferestre.moc"
