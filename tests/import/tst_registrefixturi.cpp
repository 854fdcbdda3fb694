/*
 * Checks that DeschideRegistru reads the same table, cell types and used zone from the xls, xlsx,
 * ods and csv fixtures, picks the format by content rather than by extension, and refuses
 * password-protected, damaged, oversized, missing or non-spreadsheet files with an EEroare whose
 * message the tests search. Fixtura builds fixture paths and MesajLaDeschidere turns an open
 * attempt into its error text, empty when the file opens. Each `_data` slot feeds rows that QFETCH
 * reads in the slot of the same name; every table fixture must hold TabelAsteptat on its first
 * sheet.
 */
#include "TZipTest.h"
#include "UCititorXls.h"
#include "UFluxRegistruXls.h"
#include "UDeschideRegistru.h"
#include "UEroare.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <freexl.h>

namespace {

// CERTAVO_TEST_DATA is a string literal, so the slash is joined to it at compile time; `nume` may
// hold spaces or subfolders as given.
QString Fixtura(const QString &nume)
{
    return QStringLiteral(CERTAVO_TEST_DATA "/") + nume;
}

// The table every fixture holds, as the import reads it.
const QList<QStringList> TabelAsteptat = {
    {"Nume", "Prenume", "CNP", "Nota", "Data", "Medie", "Observatii"},
    {"Ştefănescu", "Ana-Maria", "2990101123456", "9,5", "14/03/2005", "9,75", "ĂÂÎȘȚăâîșț"},
    {"Țurcanu", "Ion Îon", "1980512123457", "9,50", "31/12/1999", "9,5", ""},
    {"Bălan", "", "2000229123458", "10", "29/02/2024", "10", "are \"ghilimele\"; și, virgule"},
};

// Some faults only show once a sheet is read, so the first sheet is opened too. An empty result
// means both steps passed, which is why callers test for a non-empty message or one that contains
// a phrase. Only EEroare is caught; any other exception leaves the test.
QString MesajLaDeschidere(const QString &cale)
{
    try {
        auto registru = DeschideRegistru(cale);
        // Foaie(0) is asked for only when the workbook lists at least one sheet, so a workbook
        // with no sheets returns an empty message here.
        if (!registru->NumeFoi().isEmpty())
            registru->Foaie(0);
    } catch (const EEroare &e) {
        return e.Mesaj();
    }
    return {};
}

} // namespace

class TestRegistreFixturi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A workbook saved with a password, of each format, made here: the message names the file and
    // says what to do, instead of calling it damaged.
    void protejatCuParola_data()
    {
        // The name is also the one the expected message quotes, so the message names the file by
        // its bare name and not by the temporary path.
        QTest::addColumn<QString>("nume");
        QTest::newRow("xls") << "note 2026.xls";
        QTest::newRow("xlsx") << "note 2026.xlsx";
        QTest::newRow("ods") << "note 2026.ods";
    }
    void protejatCuParola()
    {
        QFETCH(QString, nume);
        QTemporaryDir dir;
        const QString cale = dir.filePath(nume);
        // endsWith(".xls") is false for "note 2026.xlsx", so each row reaches its own branch.
        if (nume.endsWith(QLatin1String(".xls"))) {
            // BOF of a workbook, then FILEPASS (RC4 encryption header), as Excel writes it.
            QByteArray biff;
            // Appends one record as a little-endian 16-bit type, a 16-bit length and the data; for
            // example record(0x000A, {}) appends the four bytes 0A 00 00 00.
            const auto record = [&biff](quint16 tip, const QByteArray &date) {
                biff += char(tip & 0xFF);
                biff += char(tip >> 8);
                biff += char(date.size() & 0xFF);
                biff += char(date.size() >> 8);
                biff += date;
            };
            record(0x0809, QByteArray("\x00\x06\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x06\x00\x00\x00", 16));
            // The payload is 6 header bytes plus 48 filler bytes, 54 in all, so the length written
            // is 0x36.
            record(0x002F, QByteArray("\x01\x00\x01\x00\x01\x00", 6) + QByteArray(48, '\x5A'));
            record(0x000A, {});
            // The stream is wrapped in a compound file, so the reader meets it as a real .xls
            // would be stored.
            ScrieRegistruXls(cale, biff);
        } else if (nume.endsWith(QLatin1String(".xlsx"))) {
            // An encrypted .xlsx is a compound file holding the encryption's description and the package.
            QVERIFY(ScrieFisierCompus(cale, {{"EncryptionInfo", QByteArray("\x04\x00\x04\x00\x40\x00\x00\x00", 8) + QByteArray(200, 'i')},
                                             {"EncryptedPackage", QByteArray(5000, '\x7F')}}));
        } else {
            // Only the manifest marks content.xml as encrypted; the content itself is filler that
            // would not parse, so the message must come from the manifest check.
            ScrieZip(cale, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                            {"content.xml", QByteArray(300, '\x13')},
                            {"META-INF/manifest.xml",
                             "<?xml version=\"1.0\"?><manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
                             "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\">"
                             "<manifest:encryption-data manifest:checksum-type=\"SHA1/1K\" manifest:checksum=\"AA==\">"
                             "<manifest:algorithm manifest:algorithm-name=\"Blowfish CFB\" manifest:initialisation-vector=\"AA==\"/>"
                             "</manifest:encryption-data></manifest:file-entry></manifest:manifest>"}});
        }
        QCOMPARE(MesajLaDeschidere(cale),
                 QStringLiteral("Fisierul \"%1\" este protejat cu parola; salvati-l fara parola si incercati din nou.").arg(nume));
    }

    void acelasiTabel_data()
    {
        QTest::addColumn<QString>("fisier");
        QTest::addColumn<QStringList>("foi");
        QTest::addColumn<bool>("tipizat");
        // Three formats keep both sheets; the small xls and the csv hold one, and a csv's only
        // sheet is named after the file.
        const QStringList doua{"Elevi", "Foaia 2"};
        QTest::newRow("xls") << "tabel.xls" << doua << true;
        // Small enough for the mini stream, which FreeXL alone refuses.
        QTest::newRow("xls mic") << "tabel_mic.xls" << QStringList{"Elevi"} << true;
        // Written by LibreOffice 7.4 from tabel.xlsx ("MS Excel 97"), so the workbook checks meet a
        // real writer's records.
        QTest::newRow("xls LibreOffice") << "tabel_libreoffice.xls" << doua << true;
        QTest::newRow("xlsx") << "tabel.xlsx" << doua << true;
        QTest::newRow("ods") << "tabel.ods" << doua << true;
        // CSV carries no cell types, so the typed checks below are skipped for it.
        QTest::newRow("csv") << "tabel.csv" << QStringList{"tabel"} << false;
    }

    void acelasiTabel()
    {
        QFETCH(QString, fisier);
        QFETCH(QStringList, foi);
        QFETCH(bool, tipizat);
        auto registru = DeschideRegistru(Fixtura(fisier));
        QCOMPARE(registru->NumeFoi(), foi);
        auto foaie = registru->Foaie(0);
        QCOMPARE(foaie->Nume(), foi.first());
        // Rows and columns are 1-based: rows 1 to 4 and columns A to G match TabelAsteptat's 4
        // rows of 7 texts. H1 is one column past the zone and A5 one row below it.
        QCOMPARE(foaie->ZonaFolosita(), (TZonaFolosita{{1, 1}, {4, 7}}));
        QVERIFY(foaie->InZonaFolosita(u"A1"));
        QVERIFY(foaie->InZonaFolosita(u"G4"));
        QVERIFY(!foaie->InZonaFolosita(u"H1"));
        QVERIFY(!foaie->InZonaFolosita(u"A5"));
        // Each column is read as one block, A1:A4 through G1:G4. Cell rows are 1-based while
        // TabelAsteptat is 0-based, hence `c - 1` and row index `r`.
        for (int c = 1; c <= 7; ++c) {
            const QList<TCelula> bloc = foaie->CitesteBloc(LitereColoana(c) + QStringLiteral("1:")
                                                           + LitereColoana(c) + QStringLiteral("4"));
            QCOMPARE(bloc.size(), 4);
            for (int r = 0; r < 4; ++r)
                QCOMPARE(TextCelula(bloc.at(r)), TabelAsteptat.at(r).at(c - 1));
        }
        // The typed formats keep the types: a number, a date, a formula's cached number.
        if (tipizat) {
            // D2 holds "9,5" as text yet is a number, so TextCelula writes numbers with a decimal
            // comma. E2 is a date at midnight, F2 a formula whose cached value is 9.75, and G3,
            // whose expected text is empty, has no value at all.
            QCOMPARE(foaie->Celula(2, 4).Tip, TCelula::tcNumar);
            QCOMPARE(foaie->Celula(2, 5).Tip, TCelula::tcData);
            QCOMPARE(foaie->Celula(2, 5).Data, QDateTime(QDate(2005, 3, 14), QTime(0, 0)));
            QCOMPARE(foaie->Celula(2, 6).Numar, 9.75);
            QCOMPARE(foaie->Celula(3, 7).Tip, TCelula::tcGol);
        }
    }

    void aDouaFoaie_data()
    {
        QTest::addColumn<QString>("fisier");
        QTest::newRow("xls") << "tabel.xls";
        QTest::newRow("xlsx") << "tabel.xlsx";
        QTest::newRow("ods") << "tabel.ods";
    }

    void aDouaFoaie()
    {
        QFETCH(QString, fisier);
        auto registru = DeschideRegistru(Fixtura(fisier));
        auto foaie = registru->Foaie(1);
        // The second sheet spans rows 1 to 301 and columns A to B; its last row holds "rand 300"
        // beside 300, and B1 is empty.
        QCOMPARE(foaie->ZonaFolosita(), (TZonaFolosita{{1, 1}, {301, 2}}));
        QCOMPARE(TextCelula(foaie->Celula(301, 1)), QStringLiteral("rand 300"));
        QCOMPARE(TextCelula(foaie->Celula(301, 2)), QStringLiteral("300"));
        QCOMPARE(TextCelula(foaie->Celula(1, 2)), QString());
        // Only two sheets exist, so index 2 must throw rather than return an empty sheet.
        QVERIFY_THROWS_EXCEPTION(EEroare, registru->Foaie(2));
    }

    // The content decides the format, whatever the file is called.
    void formatDupaContinut_data()
    {
        QTest::addColumn<QString>("fisier");
        QTest::addColumn<QString>("numeNou");
        QTest::addColumn<int>("format");
        // The format is carried as int because the data column is declared int; the last row gives
        // the file no extension at all.
        QTest::newRow("xls ca xlsx") << "tabel.xls" << "x.xlsx" << int(TFormatRegistru::Xls);
        QTest::newRow("xlsx ca xls") << "tabel.xlsx" << "x.xls" << int(TFormatRegistru::Xlsx);
        QTest::newRow("ods ca csv") << "tabel.ods" << "x.csv" << int(TFormatRegistru::Ods);
        QTest::newRow("csv ca xls") << "tabel.csv" << "x.xls" << int(TFormatRegistru::Csv);
        QTest::newRow("xlsx fara extensie") << "tabel.xlsx" << "x" << int(TFormatRegistru::Xlsx);
    }

    void formatDupaContinut()
    {
        QFETCH(QString, fisier);
        QFETCH(QString, numeNou);
        QFETCH(int, format);
        // A fresh temporary directory per row keeps QFile::copy from meeting an existing target,
        // which would make it fail.
        QTemporaryDir dir;
        const QString cale = dir.filePath(numeNou);
        QVERIFY(QFile::copy(Fixtura(fisier), cale));
        QCOMPARE(int(FormatRegistru(cale)), format);
        auto registru = DeschideRegistru(cale);
        // A2 holds the first data row's surname in every fixture, so a wrong format choice shows
        // up as a failed read.
        QCOMPARE(TextCelula(registru->Foaie(0)->Celula(2, 1)), QStringLiteral("Ştefănescu"));
    }

    void xlsMicCaXlsx()
    {
        QTemporaryDir dir;
        const QString cale = dir.filePath("mic.xlsx");
        QVERIFY(QFile::copy(Fixtura("tabel_mic.xls"), cale));
        // G4, the last cell of the table, proves the whole small workbook was read despite the
        // .xlsx name.
        QCOMPARE(FormatRegistru(cale), TFormatRegistru::Xls);
        QCOMPARE(TextCelula(DeschideRegistru(cale)->Foaie(0)->Celula(4, 7)),
                 QStringLiteral("are \"ghilimele\"; și, virgule"));
    }

    // Where even the padded copy cannot be read, the refusal is clear.
    void mesajMiniStream()
    {
        // MesajEroare turns a FreeXL error code into the text shown to the user; this one must
        // name the mini stream and suggest .xlsx.
        const QString mesaj = TCititorXls::MesajEroare(FREEXL_INVALID_MINI_STREAM);
        QVERIFY(mesaj.contains(QStringLiteral("mini stream")));
        QVERIFY(mesaj.contains(QStringLiteral(".xlsx")));
    }

    // A damaged small workbook is refused with a message, whether FreeXL or libgsf notices.
    void xlsMicDeteriorat_data()
    {
        // The number of leading bytes kept from tabel_mic.xls; 512 is the size of a compound file
        // header, so that row keeps nothing else.
        QTest::addColumn<int>("pastrati");
        QTest::newRow("trunchiat la 3000") << 3000;
        QTest::newRow("trunchiat la 1536") << 1536;
        QTest::newRow("numai antetul") << 512;
    }

    void xlsMicDeteriorat()
    {
        QFETCH(int, pastrati);
        QFile sursa(Fixtura("tabel_mic.xls"));
        QVERIFY(sursa.open(QIODevice::ReadOnly));
        QTemporaryDir dir;
        const QString cale = dir.filePath("d.xls");
        QFile f(cale);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // read() returns at most `pastrati` bytes, so the copy is cut off at that point.
        f.write(sursa.read(pastrati));
        f.close();
        QVERIFY(!MesajLaDeschidere(cale).isEmpty());
    }

    // Declared cells are counted before FreeXL would allocate them.
    void xlsCuFoiUriaseRefuzat()
    {
        const QString mesaj = MesajLaDeschidere(Fixtura("foi_uriase.xls"));
        QVERIFY2(mesaj.contains(QStringLiteral("foi prea mari")), qPrintable(mesaj));
    }

    // A compound file libgsf cannot read, on which FreeXL 1.0.6 reads past a buffer of its own,
    // is refused before FreeXL opens it.
    void xlsIlizibilPentruVerificariRefuzat()
    {
        const QString mesaj = MesajLaDeschidere(Fixtura("xls_deteriorat.xls"));
        QVERIFY2(mesaj.contains(QStringLiteral("XLS este deteriorat")), qPrintable(mesaj));
    }

    void fisiereRefuzate_data()
    {
        QTest::addColumn<QByteArray>("continut");
        QTest::addColumn<QString>("inMesaj");
        // Each row gives a file's full content and a phrase its refusal must contain; an empty
        // content means the file is built from a fixture below.
        QTest::newRow("binar") << QByteArray("\x01\x02\x00\x03garbage", 11) << "nu este o foaie de calcul";
        QTest::newRow("ole trunchiat") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10) << "XLS";
        QTest::newRow("zip trunchiat") << QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10) << "ZIP";
        QTest::newRow("zip fara registru") << QByteArray() << "nu este o foaie de calcul";
    }

    void fisiereRefuzate()
    {
        QFETCH(QByteArray, continut);
        QFETCH(QString, inMesaj);
        QTemporaryDir dir;
        // Every row is written under an .xlsx name, so the refusal depends on the bytes alone.
        const QString cale = dir.filePath("f.xlsx");
        if (continut.isEmpty()) {
            // A real ZIP that holds no workbook: the ods fixture without its mimetype check passing.
            QFile sursa(Fixtura("tabel.xlsx"));
            QVERIFY(sursa.open(QIODevice::ReadOnly));
            continut = sursa.readAll();
            // Rename the workbook part in the central directory and local header alike.
            continut.replace("xl/workbook.xml", "xl/workbook.xmX");
        }
        QFile f(cale);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(continut);
        f.close();
        const QString mesaj = MesajLaDeschidere(cale);
        QVERIFY2(mesaj.contains(inMesaj), qPrintable(mesaj));
    }

    void lipsa()
    {
        // A path that cannot exist, so the open fails before any format check.
        const QString mesaj = MesajLaDeschidere(QStringLiteral("/nu/exista/fisier.xls"));
        QVERIFY2(mesaj.contains(QStringLiteral("nu poate fi deschis")), qPrintable(mesaj));
    }

    void filtru()
    {
        // The text follows the Qt file dialog filter form, a description followed by glob patterns
        // in parentheses.
        QCOMPARE(FiltruFoiDeCalcul, QStringLiteral("Foi de calcul (*.xls *.xlsx *.ods *.csv)"));
    }
};

QTEST_MAIN(TestRegistreFixturi)
#include "tst_registrefixturi.moc"
