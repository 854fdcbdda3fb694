/*
 * Writes a header row and data rows to a table file: semicolon-separated CSV or an XLSX workbook,
 * chosen by the file's suffix. Cells are QVariants sorted into dates, integers and text, which
 * each writer handles its own way; the string overload only wraps each text in a QVariant. Checked
 * failures are thrown as EEroare through Esec with the file and a reason. The CSV goes through
 * QSaveFile, and the workbook through a temporary file renamed onto the target.
 */
#include "UScriereTabel.h"
#include "UEroare.h"
#include "UMotivFisier.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>
#include <algorithm>

#include <xlsxwriter.h>

const QString FiltruTabel = QStringLiteral("Registru Excel (*.xlsx);;Text separat prin punct si virgula (*.csv)");

QString LinieCsv(const QStringList &celule)
{
    QStringList r;
    for (QString c : celule) {
        // Example: a;b becomes "a;b", and say "hi" becomes "say ""hi"""; any other cell is written
        // as it is.
        if (c.contains(QLatin1Char(';')) || c.contains(QLatin1Char('"')) || c.contains(QLatin1Char('\n'))
            || c.contains(QLatin1Char('\r'))) {
            c.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            c = QLatin1Char('"') + c + QLatin1Char('"');
        }
        r << c;
    }
    return r.join(QLatin1Char(';'));
}

QString TextCsvSigur(const QString &text)
{
    // A spreadsheet reads a leading =, +, - or @ as a formula; the apostrophe keeps the cell as
    // text, so "-5" is written "'-5".
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

namespace {
bool EsteData(const QVariant &v) { return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate; }
bool EsteIntreg(const QVariant &v)
{
    // Other numbers, doubles included, do not count as integers here and go out as text.
    return v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt;
}

[[noreturn]] void Esec(const QString &fisier, const QString &motiv)
{
    throw EEroare(QStringLiteral("Nu pot scrie fisierul %1: %2").arg(QDir::toNativeSeparators(fisier), motiv));
}

void ScrieCsv(const QString &fisier, const QStringList &antet, const QList<QVariantList> &randuri)
{
    QSaveFile f(fisier);
    if (!f.open(QIODevice::WriteOnly))
        Esec(fisier, MotivDosarNescris(QFileInfo(fisier).absolutePath()));
    // The UTF-8 byte order mark lets spreadsheet programs read the diacritics; each line ends in
    // CRLF.
    QByteArray date("\xEF\xBB\xBF");
    date += LinieCsv(antet).toUtf8() + "\r\n";
    for (const QVariantList &r : randuri) {
        QStringList celule;
        for (const QVariant &v : r)
            celule << (EsteData(v)    ? v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                       : EsteIntreg(v) ? QString::number(v.toLongLong())
                                       : TextCsvSigur(v.toString()));
        date += LinieCsv(celule).toUtf8() + "\r\n";
    }
    // Without commit(), QSaveFile drops its temporary file, so a failed write leaves any earlier
    // file untouched.
    if (f.write(date) != date.size() || !f.commit())
        Esec(fisier, f.errorString());
}

void ScrieXlsx(const QString &fisier, const QString &numeFoaie, const QStringList &antet,
               const QList<QVariantList> &randuri)
{
    // The library writes to a path: a temporary one beside the target, renamed over it at the end.
    const QString temp = fisier + QStringLiteral(".%1.tmp").arg(QUuid::createUuid().toString(QUuid::Id128));
    const QByteArray cale = QFile::encodeName(temp);
    lxw_workbook *registru = workbook_new(cale.constData());
    if (!registru)
        Esec(fisier, MotivDosarNescris(QFileInfo(fisier).absolutePath()));
    // A sheet name in a workbook is limited to 31 characters.
    lxw_worksheet *foaie = workbook_add_worksheet(registru, numeFoaie.left(31).toUtf8().constData());
    lxw_format *ingrosat = workbook_add_format(registru);
    format_set_bold(ingrosat);
    lxw_format *data = workbook_add_format(registru);
    format_set_num_format(data, "dd/mm/yyyy hh:mm");
    QList<bool> coloaneData(antet.size(), false);
    // Text is always a string cell: nothing typed in the program becomes a formula.
    const auto scrie = [&](int rand, const QVariantList &celule, lxw_format *format) {
        for (int c = 0; c < celule.size(); ++c) {
            const QVariant &v = celule[c];
            const lxw_row_t r = lxw_row_t(rand);
            const lxw_col_t k = lxw_col_t(c);
            // An invalid date fails this test and its text is empty, so nothing is written for it.
            if (EsteData(v) && v.toDateTime().isValid()) {
                const QDateTime d = v.toDateTime();
                lxw_datetime dt{d.date().year(), d.date().month(), d.date().day(), d.time().hour(), d.time().minute(),
                                double(d.time().second())};
                worksheet_write_datetime(foaie, r, k, &dt, data);
                // A row wider than the header can still hold dates, but only the header's columns
                // get widths.
                if (c < coloaneData.size())
                    coloaneData[c] = true;
            } else if (EsteIntreg(v)) {
                worksheet_write_number(foaie, r, k, double(v.toLongLong()), format);
            } else if (const QString t = v.toString(); !t.isEmpty()) {
                worksheet_write_string(foaie, r, k, t.toUtf8().constData(), format);
            }
        }
    };
    QVariantList cap;
    for (const QString &a : antet)
        cap << a;
    scrie(0, cap, ingrosat);
    for (int r = 0; r < randuri.size(); ++r)
        scrie(r + 1, randuri[r], nullptr);
    worksheet_freeze_panes(foaie, 1, 0);
    for (int c = 0; c < antet.size(); ++c)
        worksheet_set_column(foaie, lxw_col_t(c), lxw_col_t(c),
                             coloaneData[c] ? 17.0 : std::clamp(double(antet[c].size()), 10.0, 40.0), nullptr);
    // Closing writes the whole workbook, and errors are known only at this point; on an error the
    // temporary file is removed.
    const lxw_error e = workbook_close(registru);
    if (e != LXW_NO_ERROR) {
        QFile::remove(temp);
        Esec(fisier, QString::fromUtf8(lxw_strerror(e)));
    }
    QFile::remove(fisier);
    if (!QFile::rename(temp, fisier)) {
        QFile::remove(temp);
        Esec(fisier, MotivDosarNescris(QFileInfo(fisier).absolutePath()));
    }
}
} // namespace

void ScrieTabel(const QString &fisier, const QString &foaie, const QStringList &antet, const QList<QStringList> &randuri)
{
    QList<QVariantList> celule;
    celule.reserve(randuri.size());
    for (const QStringList &r : randuri) {
        QVariantList rand;
        for (const QString &t : r)
            rand << t;
        celule << rand;
    }
    ScrieTabel(fisier, foaie, antet, celule);
}

void ScrieTabel(const QString &fisier, const QString &foaie, const QStringList &antet, const QList<QVariantList> &randuri)
{
    const QString dosar = QFileInfo(fisier).absolutePath();
    if (!QFileInfo(dosar).isDir())
        Esec(fisier, MotivDosarNescris(dosar));
    // The check is case-insensitive, so "note.CSV" is written as CSV, while any other suffix, or
    // none, gives a workbook.
    if (QFileInfo(fisier).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        ScrieCsv(fisier, antet, randuri);
    else
        ScrieXlsx(fisier, foaie, antet, randuri);
}
