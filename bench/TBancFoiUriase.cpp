/*
 * Times how long the spreadsheet readers take to open workbooks that declare enormous sheets. Two
 * of them are generated here and one comes from the fixtures folder. Each one's median time is
 * printed against its target.
 */
#include "TBancFoiUriase.h"
#include "TMasuratoare.h"
#include "TZipTest.h"
#include "UDeschideRegistru.h"
#include "UEroare.h"

#include <QDir>
#include <QTextStream>

namespace {

// Opens the workbook and its first sheet; a refusal is an answer too.
void Deschide(const QString &cale)
{
    // A reader may refuse such a sheet by throwing EEroare. The refusal is swallowed, so it is
    // timed like an open that succeeded.
    try {
        auto r = DeschideRegistru(cale);
        if (!r->NumeFoi().isEmpty())
            r->Foaie(0);
    } catch (const EEroare &) {
    }
}

void Pas(const TMasuratoare &m, const QString &nume, const QString &cale, double tintaMs)
{
    // A step the measurement object does not select is skipped before anything is opened.
    if (!m.Masoara(nume))
        return;
    const double ms = m.Mediana([&] { Deschide(cale); });
    // The name is left-aligned in 36 columns (negative field width) and the median has two
    // decimals in 9 columns. OVER marks a median equal to or above the target.
    QTextStream(stdout) << QStringLiteral("%1  median %2 ms  target < %3 ms  %4\n")
                               .arg(nume, -36)
                               .arg(ms, 9, 'f', 2)
                               .arg(tintaMs)
                               .arg(ms < tintaMs ? QStringLiteral("ok") : QStringLiteral("OVER"));
}

} // namespace

void MasoaraFoileUriase(const TMasuratoare &m, const QString &folder, const QString &fixturi)
{
    QDir().mkpath(folder);
    const QString xlsx = folder + QStringLiteral("/colt.xlsx");
    // Holds only two cells, A1 and XFD1048576, so the declared extent is the whole grid while the
    // data stays tiny.
    ScrieArhivaZip(xlsx, Xlsx("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                              "<row r=\"1048576\"><c r=\"XFD1048576\"><v>2</v></c></row></sheetData>"));
    const QString ods = folder + QStringLiteral("/repetat.ods");
    // One row of 16384 string cells repeated 1048576 times, then a row repeated 999999999999
    // times. Expanding every repeat cell by cell would be far beyond any target.
    ScrieArhivaZip(ods, Ods("<table:table table:name=\"S\"><table:table-row table:number-rows-repeated=\"1048576\">"
                            "<table:table-cell table:number-columns-repeated=\"16384\" office:value-type=\"string\">"
                            "<text:p>x</text:p></table:table-cell></table:table-row>"
                            "<table:table-row table:number-rows-repeated=\"999999999999\">"
                            "<table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row>"
                            "</table:table>"));
    Pas(m, QStringLiteral("huge sheet: xlsx corner cell"), xlsx, 5000);
    Pas(m, QStringLiteral("huge sheet: ods repeated cells"), ods, 10000);
    Pas(m, QStringLiteral("huge sheet: xls refused"), fixturi + QStringLiteral("/foi_uriase.xls"), 5000);
}
