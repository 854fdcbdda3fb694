#include "UScriereTabel.h"
#include "UEroare.h"
#include "UMotivFisier.h"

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
        if (c.contains(QLatin1Char(';')) || c.contains(QLatin1Char('"')) || c.contains(QLatin1Char('\n'))
            || c.contains(QLatin1Char('\r'))) {
            c.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            c = QLatin1Char('"') + c + QLatin1Char('"');
        }
        r << c;
    }
    return r.join(QLatin1Char(';'));
}

namespace {
[[noreturn]] void Esec(const QString &fisier, const QString &motiv)
{
    throw EEroare(QStringLiteral("Nu pot scrie fisierul %1: %2").arg(QDir::toNativeSeparators(fisier), motiv));
}

void ScrieCsv(const QString &fisier, const QStringList &antet, const QList<QStringList> &randuri)
{
    QSaveFile f(fisier);
    if (!f.open(QIODevice::WriteOnly))
        Esec(fisier, MotivDosarNescris(QFileInfo(fisier).absolutePath()));
    QByteArray date("\xEF\xBB\xBF");
    date += LinieCsv(antet).toUtf8() + "\r\n";
    for (const QStringList &r : randuri)
        date += LinieCsv(r).toUtf8() + "\r\n";
    if (f.write(date) != date.size() || !f.commit())
        Esec(fisier, f.errorString());
}

void ScrieXlsx(const QString &fisier, const QString &numeFoaie, const QStringList &antet,
               const QList<QStringList> &randuri)
{
    // The library writes to a path: a temporary one beside the target, renamed over it at the end.
    const QString temp = fisier + QStringLiteral(".%1.tmp").arg(QUuid::createUuid().toString(QUuid::Id128));
    const QByteArray cale = QFile::encodeName(temp);
    lxw_workbook *registru = workbook_new(cale.constData());
    if (!registru)
        Esec(fisier, MotivDosarNescris(QFileInfo(fisier).absolutePath()));
    lxw_worksheet *foaie = workbook_add_worksheet(registru, numeFoaie.left(31).toUtf8().constData());
    lxw_format *ingrosat = workbook_add_format(registru);
    format_set_bold(ingrosat);
    const auto scrie = [&](int rand, const QStringList &celule, lxw_format *format) {
        for (int c = 0; c < celule.size(); ++c)
            if (!celule[c].isEmpty())
                worksheet_write_string(foaie, lxw_row_t(rand), lxw_col_t(c), celule[c].toUtf8().constData(), format);
    };
    scrie(0, antet, ingrosat);
    for (int r = 0; r < randuri.size(); ++r)
        scrie(r + 1, randuri[r], nullptr);
    worksheet_freeze_panes(foaie, 1, 0);
    for (int c = 0; c < antet.size(); ++c)
        worksheet_set_column(foaie, lxw_col_t(c), lxw_col_t(c), std::clamp(double(antet[c].size()), 10.0, 40.0), nullptr);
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
    const QString dosar = QFileInfo(fisier).absolutePath();
    if (!QFileInfo(dosar).isDir())
        Esec(fisier, MotivDosarNescris(dosar));
    if (QFileInfo(fisier).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        ScrieCsv(fisier, antet, randuri);
    else
        ScrieXlsx(fisier, foaie, antet, randuri);
}
