/*
 * Checks that TScriitorFormular::Scrie writes a layout document that TCititorFormular::Citeste
 * reads back unchanged, and that Scrie refuses a document whose scan cannot be read. roundTrip
 * runs three rows: two layouts from the build's layouts folder, with their .BIN scans handed to a
 * TDirectorTest, and a document built field by field around a PNG scan drawn on the spot. Each
 * document is written into an empty temporary folder, read back and compared by VerificaEgal,
 * which checks every kept field and compares scans by their bytes rather than by their paths. The
 * document read back is then written over its own file, and the bytes must not change.
 */
#include "TDirectorTest.h"
#include "UEroare.h"
#include "UModelFormular.h"
#include "UScriitorFormular.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(TDocumentFormular)

namespace {

// Returns the whole file, or an empty array when it cannot be opened; it is used both for scans
// and for the JSON before and after the second write.
QByteArray Continut(const QString &fisier)
{
    QFile f(fisier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything the reader keeps, but the files' own paths.
void VerificaEgal(const TDocumentFormular &a, const TDocumentFormular &b)
{
    // Arguments go as (read, expected), so a failure reports the value read back as Actual.
    QCOMPARE(b.Cod, a.Cod);
    QCOMPARE(b.Titlu, a.Titlu);
    QCOMPARE(b.Fereastra, a.Fereastra);
    QCOMPARE(b.Ordine, a.Ordine);
    QCOMPARE(b.Fonturi.size(), a.Fonturi.size());
    for (int i = 0; i < a.Fonturi.size(); ++i) {
        const TDefinitieFont &x = a.Fonturi[i], &y = b.Fonturi[i];
        QCOMPARE(y.Nume, x.Nume);
        QCOMPARE(y.FontName, x.FontName);
        QCOMPARE(y.Size, x.Size);
        QCOMPARE(y.Bold, x.Bold);
        QCOMPARE(y.Italic, x.Italic);
        QCOMPARE(y.Descriere, x.Descriere);
    }
    QCOMPARE(b.Pagini.size(), a.Pagini.size());
    for (int i = 0; i < a.Pagini.size(); ++i) {
        const TPaginaFormular &x = a.Pagini[i], &y = b.Pagini[i];
        QCOMPARE(y.Nume, x.Nume);
        QCOMPARE(y.Titlu, x.Titlu);
        QCOMPARE(y.Hartie, x.Hartie);
        QCOMPARE(y.Latime, x.Latime);
        QCOMPARE(y.Inaltime, x.Inaltime);
        QCOMPARE(y.DeltaStanga, x.DeltaStanga);
        QCOMPARE(y.DeltaSus, x.DeltaSus);
        // Both pages must have a scan or neither; for a scan, the bytes read back must equal the
        // source's and Fundal() must not be null, so a copy that exists but does not load fails
        // here.
        QCOMPARE(y.FisierFundal.isEmpty(), x.FisierFundal.isEmpty());
        if (!x.FisierFundal.isEmpty()) {
            QCOMPARE(Continut(y.FisierFundal), Continut(x.FisierFundal));
            QVERIFY(!y.Fundal().isNull());
        }
        QCOMPARE(y.Arii.size(), x.Arii.size());
        for (int j = 0; j < x.Arii.size(); ++j) {
            const TArieFormular &u = x.Arii[j], &v = y.Arii[j];
            QCOMPARE(v.Nume, u.Nume);
            QCOMPARE(v.Left, u.Left);
            QCOMPARE(v.Top, u.Top);
            QCOMPARE(v.Width, u.Width);
            QCOMPARE(v.Height, u.Height);
            QCOMPARE(v.Font, u.Font);
            QCOMPARE(int(v.Aliniere), int(u.Aliniere));
            QCOMPARE(v.Denumire1, u.Denumire1);
            QCOMPARE(v.Denumire2, u.Denumire2);
            QCOMPARE(v.Denumire3, u.Denumire3);
            QCOMPARE(v.Necesar, u.Necesar);
            QCOMPARE(v.Pretiparit, u.Pretiparit);
            QCOMPARE(v.Casute, u.Casute);
            QCOMPARE(v.PasCasute, u.PasCasute);
        }
    }
}

} // namespace

// Each slot builds its own folders, so neither depends on files left by the other.
class TestScriitorFormular : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A document written and read back is the same document, and writing it again over itself
    // changes no byte (its scans are not copied onto themselves).
    void roundTrip_data()
    {
        // fisier names a layout under layouts/ in the build folder, or is empty for the document
        // built in code; fundaluri lists the scan files given to TDirectorTest, empty when the
        // scan is drawn here.
        QTest::addColumn<QString>("fisier");
        QTest::addColumn<QStringList>("fundaluri");
        QTest::newRow("zez, one page on a .BIN scan") << QStringLiteral("CertificatAbsolvireZEZ.json")
                                                       << QStringList{QStringLiteral("ZEZ.BIN")};
        QTest::newRow("calificare, two pages")
            << QStringLiteral("CertificatCalificareProfesionalaNivel1.json")
            << QStringList{QStringLiteral("CCPN1-FATA.BIN"), QStringLiteral("CCPN1-SPATE.BIN")};
        QTest::newRow("drawn: boxes, prefix, A5 portrait, PNG, no font") << QString() << QStringList();
    }
    void roundTrip()
    {
        QFETCH(QString, fisier);
        QFETCH(QStringList, fundaluri);
        TDirectorTest dir(fundaluri);
        TDocumentFormular d;
        if (!fisier.isEmpty()) {
            d = TCititorFormular::Citeste(TDirectorTest::DinBuild(QStringLiteral("layouts/") + fisier));
        } else {
            // A white image of 148 by 210 pixels, the same numbers as the page's 148 by 210 paper,
            // saved under a name with a blank, as the JSON's name has one too.
            QImage scan(148, 210, QImage::Format_RGB32);
            scan.fill(Qt::white);
            const QString png = dir.Cale(QStringLiteral("scan nou.png"));
            QVERIFY(scan.save(png));
            d.Cod = QStringLiteral("diploma nou");
            d.Titlu = QStringLiteral("Diploma de merit");
            d.Fereastra = QStringLiteral("diploma nou");
            // Values differ from the defaults, so a field that the writer drops or the reader
            // defaults shows up as a difference: order 7, font size 4.25, bold and italic both on.
            d.Ordine = 7;
            d.Fonturi << TDefinitieFont{QStringLiteral("F1"), QStringLiteral("DejaVu Serif"), 4.25, true, true,
                                        QStringLiteral("Serif 4")};
            TPaginaFormular p;
            p.Nume = QStringLiteral("Pagina1");
            p.Titlu = QStringLiteral("Fata");
            p.Hartie = QSizeF(148, 210);
            // Fractional and negative offsets such as DeltaSus -0.2 must pass through the JSON
            // text and still compare equal under QCOMPARE's double comparison.
            p.Latime = 147.5;
            p.Inaltime = 209.25;
            p.DeltaStanga = 0.3;
            p.DeltaSus = -0.2;
            p.FisierFundal = png;
            TArieFormular cnp;
            cnp.Nume = QStringLiteral("FormularTextArea1");
            cnp.Left = 10.1;
            cnp.Top = 20.05;
            cnp.Width = 4.3;
            cnp.Height = 5.0;
            // Font 0 is used on the first two areas and -1 on fara, the no-font case the row's
            // name mentions.
            cnp.Font = 0;
            cnp.Aliniere = TAliniere::Centru;
            cnp.Denumire1 = QStringLiteral("Nou.FATA.CNP");
            cnp.Necesar = true;
            // 13 boxes, one per digit of a 13-digit CNP, 4.6 apart; the copy below sets both
            // values to 0 to cover an area without boxes.
            cnp.Casute = 13;
            cnp.PasCasute = 4.6;
            // an starts as a copy of cnp, then changes alignment, position, boxes and the required
            // flag, and adds a second name and a preprinted text; fara copies an in turn, so it
            // keeps those and adds a third name.
            TArieFormular an = cnp;
            an.Nume = QStringLiteral("FormularTextArea2");
            an.Casute = 0;
            an.PasCasute = 0;
            an.Necesar = false;
            an.Aliniere = TAliniere::Dreapta;
            an.Top = 100;
            an.Denumire1 = QStringLiteral("Nou.FATA.AN");
            an.Denumire2 = QStringLiteral("4");
            an.Pretiparit = QStringLiteral("200");
            TArieFormular fara = an;
            fara.Nume = QStringLiteral("FormularTextArea3");
            fara.Font = -1;
            fara.Top = 150;
            fara.Aliniere = TAliniere::Stanga;
            fara.Denumire3 = QStringLiteral("NOTA_DIPLOMA");
            p.Arii << cnp << an << fara;
            d.Pagini << p;
        }
        // A fresh folder apart from where the scans lie, so the check below can tell that each
        // scan was put next to the JSON.
        QTemporaryDir tinta;
        const QString json = tinta.filePath(QStringLiteral("Formular nou.json"));
        TScriitorFormular::Scrie(d, json);
        const TDocumentFormular citit = TCititorFormular::Citeste(json);
        VerificaEgal(d, citit);
        // After the read, every page with a scan must point into tinta, whatever folder its scan
        // came from.
        for (int i = 0; i < citit.Pagini.size(); ++i)
            if (!citit.Pagini[i].FisierFundal.isEmpty())
                QCOMPARE(QFileInfo(citit.Pagini[i].FisierFundal).absolutePath(), tinta.path());

        // citit's scan paths already point into tinta, the folder that the second write targets;
        // the JSON must come out the same and still read back equal to d.
        const QByteArray inainte = Continut(json);
        TScriitorFormular::Scrie(citit, json);
        QCOMPARE(Continut(json), inainte);
        VerificaEgal(d, TCititorFormular::Citeste(json));
    }

    // A scan that cannot be read leaves no layout behind, and the message names the file.
    void missingScanWritesNothing()
    {
        // The page's scan path names a file that is never created in tinta.
        QTemporaryDir tinta;
        TDocumentFormular d;
        d.Cod = QStringLiteral("x");
        TPaginaFormular p;
        p.FisierFundal = tinta.filePath(QStringLiteral("lipsa.png"));
        d.Pagini << p;
        const QString json = tinta.filePath(QStringLiteral("X.json"));
        // Scrie must throw EEroare; if it returns normally, the test reaches QFAIL.
        try {
            TScriitorFormular::Scrie(d, json);
            QFAIL("written without its scan");
        } catch (const EEroare &e) {
            QVERIFY2(e.Mesaj().contains(QStringLiteral("lipsa.png")), qPrintable(e.Mesaj()));
        }
        QVERIFY(!QFile::exists(json));
    }
};

QTEST_GUILESS_MAIN(TestScriitorFormular)
#include "tst_scriitorformular.moc"
