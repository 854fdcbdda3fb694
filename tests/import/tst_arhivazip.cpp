/*
 * Checks the ZIP reader that workbooks are opened with: entries are found and read whole, a sheet
 * part that inflates past TArhivaZip::LimitaDezarhivare is refused, an entry whose header sizes
 * were shrunk is refused, and truncated, byte-damaged or directory-less archives fail with a
 * message naming ZIP or XML. Each archive is built with ScrieZip in a temporary folder, some are
 * then altered byte by byte on disk, and a case passes when the expected EEroare text appears.
 */
#include "TFisierTest.h"
#include "TZipTest.h"
#include "UArhivaZip.h"
#include "UDeschideRegistru.h"
#include "UEroare.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns the message of the EEroare raised while opening the workbook and reading its first
// sheet, or an empty string when both succeed.
QString MesajLaDeschidere(const QString &cale)
{
    try {
        auto r = DeschideRegistru(cale);
        // Asks for the first sheet so that its part is inflated and parsed, not only the workbook
        // opened.
        r->Foaie(0);
    } catch (const EEroare &e) {
        return e.Mesaj();
    }
    return {};
}

} // namespace

class TestArhivaZip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Lookup ignores case (DIR/DOI.XML finds dir/doi.xml), a 100000-byte entry comes back whole,
    // and reading an absent entry throws while Contine just answers false.
    void citesteIntrari()
    {
        QTemporaryDir dir;
        const QString cale = dir.filePath(QStringLiteral("a.zip"));
        ScrieZip(cale, {{"unu.txt", "primul"}, {"dir/doi.xml", QByteArray(100000, 'x')}});
        TArhivaZip zip(cale);
        QVERIFY(zip.Contine(QStringLiteral("unu.txt")));
        QVERIFY(zip.Contine(QStringLiteral("DIR/DOI.XML")));
        QVERIFY(!zip.Contine(QStringLiteral("trei")));
        QCOMPARE(zip.Citeste(QStringLiteral("unu.txt")), QByteArray("primul"));
        QCOMPARE(zip.Citeste(QStringLiteral("dir/doi.xml")).size(), 100000);
        QVERIFY_THROWS_EXCEPTION(EEroare, zip.Citeste(QStringLiteral("trei")));
    }

    // A sheet part that inflates far past the bound is refused, not read.
    void bombaZip()
    {
        QTemporaryDir dir;
        const QString cale = dir.filePath(QStringLiteral("bomba.xlsx"));
        QByteArray uriasa = "<worksheet><sheetData>";
        // Spaces just past the bound compress so well that the archive stays under 1 MiB, as
        // checked below.
        uriasa += QByteArray(TArhivaZip::LimitaDezarhivare + 1024, ' ');
        uriasa += "</sheetData></worksheet>";
        ScrieZip(cale, Xlsx(uriasa));
        // Frees the large buffer before the read, so only the reader's own inflation holds that
        // much memory.
        uriasa.clear();
        QVERIFY(QFileInfo(cale).size() < 1024 * 1024);
        const QString mesaj = MesajLaDeschidere(cale);
        // The message gives the bound in whole MiB, that is LimitaDezarhivare divided by 1024 *
        // 1024.
        QVERIFY2(mesaj.contains(QStringLiteral("%1 MiB").arg(TArhivaZip::LimitaDezarhivare / (1024 * 1024))), qPrintable(mesaj));
    }

    // An archive that understates an entry's size is refused too: libzip stops at the declared size
    // and the checksum then fails; the inflated bytes are counted besides.
    void dimensiuneDeclarataFalsa()
    {
        QTemporaryDir dir;
        const QString cale = dir.filePath(QStringLiteral("mincinos.zip"));
        // Just over the bound, so the true size would also be refused if the declared one were
        // believed.
        const qint64 marime = TArhivaZip::LimitaDezarhivare + 4096;
        ScrieZip(cale, {{"x.bin", QByteArray(marime, 'a')}});
        QByteArray date = CitesteFisier(cale);
        // Rewrite the 4-byte size fields (local header at 22, central directory entry at 24).
        const QByteArray real(reinterpret_cast<const char *>(&marime), 4);
        const QByteArray mic("\x10\0\0\0", 4);
        // The low four bytes of the size must occur exactly twice, once per header, so that
        // replace rewrites only those two fields and no file data.
        QCOMPARE(date.count(real), 2);
        date.replace(real, mic);
        ScrieFisier(cale, date);
        try {
            TArhivaZip zip(cale);
            zip.Citeste(QStringLiteral("x.bin"));
            // Reached only if the entry was read in full despite the false size.
            QFAIL("intrarea a fost citita");
        } catch (const EEroare &e) {
            // Either the size-bound message or a ZIP error counts, depending on which check stops
            // the read first.
            QVERIFY2(e.Mesaj().contains(QStringLiteral("%1 MiB").arg(TArhivaZip::LimitaDezarhivare / (1024 * 1024))) || e.Mesaj().contains(QStringLiteral("ZIP")),
                     qPrintable(e.Mesaj()));
        }
    }

    // Three kinds of damage: half the file cut off, bytes flipped inside the compressed sheet, or
    // the central directory removed.
    void arhiveStricate_data()
    {
        QTest::addColumn<QString>("stricaciune");
        QTest::newRow("trunchiata") << "trunchiata";
        QTest::newRow("date deteriorate") << "date";
        QTest::newRow("director central sters") << "director";
    }

    void arhiveStricate()
    {
        QFETCH(QString, stricaciune);
        QTemporaryDir dir;
        const QString cale = dir.filePath(QStringLiteral("s.xlsx"));
        QByteArray foaie = "<sheetData>";
        // 2000 rows with differing numbers give the sheet part compressed data long enough to
        // reach past the bytes damaged below.
        for (int i = 1; i <= 2000; ++i)
            foaie += "<row r=\"" + QByteArray::number(i) + "\"><c t=\"inlineStr\"><is><t>rand " + QByteArray::number(i * 7919) + "</t></is></c></row>";
        ScrieZip(cale, Xlsx(foaie + "</sheetData>"));
        QByteArray date = CitesteFisier(cale);
        if (stricaciune == u"trunchiata") {
            // Cutting the file in half also removes the central directory at its end.
            date.truncate(date.size() / 2);
        } else if (stricaciune == u"date") {
            // Flip bytes inside the sheet's compressed data, past its local header.
            const qsizetype i = date.indexOf("xl/worksheets/foaie.xml") + 200;
            // XOR with a fixed mask changes each of the 64 bytes, so the inflated data or its
            // checksum no longer matches.
            for (qsizetype k = i; k < i + 64; ++k)
                date[k] = char(date[k] ^ 0x5A);
        } else {
            // Truncates at the last central directory entry signature, dropping that entry and the
            // end record after it.
            date.truncate(date.lastIndexOf("PK\x01\x02"));
        }
        ScrieFisier(cale, date);
        const QString mesaj = MesajLaDeschidere(cale);
        // The damage may surface as an archive error or, once inflated, as a sheet parse error, so
        // either word is accepted.
        QVERIFY2(mesaj.contains(QStringLiteral("ZIP")) || mesaj.contains(QStringLiteral("XML")), qPrintable(mesaj));
    }
};

QTEST_MAIN(TestArhivaZip)
#include "tst_arhivazip.moc"
