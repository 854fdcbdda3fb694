/*
 * Sets up sheets without margins and measures each paper size once in 1200 dpi dots, by asking a
 * PDF writer that writes to an empty buffer; a mutex guards the shared per-size cache.
 */
#include "UPaginaUmpluta.h"

#include <QBuffer>
#include <QHash>
#include <QMutex>
#include <QPageSize>
#include <QPdfWriter>

QPageLayout TGrilaReferinta::Layout(const QSizeF &hartieMm)
{
    // Example: 297 x 210 becomes a 210 x 297 page size turned landscape.
    const bool culcat = hartieMm.width() > hartieMm.height();
    const QSizeF portret = culcat ? hartieMm.transposed() : hartieMm;
    return QPageLayout(QPageSize(portret, QPageSize::Millimeter), culcat ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

TGrilaReferinta TGrilaReferinta::Pentru(const QSizeF &hartieMm)
{
    static QMutex mutex;
    static QHash<QString, TGrilaReferinta> grile;
    // The key is the size in mm as text, such as "297x210".
    const QString cheie = QStringLiteral("%1x%2").arg(hartieMm.width()).arg(hartieMm.height());
    QMutexLocker lacat(&mutex);
    if (const auto it = grile.constFind(cheie); it != grile.constEnd())
        return *it;
    // The sheet in dots exactly as the PDF export's writer has it.
    QBuffer nimic;
    QPdfWriter pdf(&nimic);
    pdf.setResolution(int(Dpi));
    pdf.setPageLayout(Layout(hartieMm));
    TGrilaReferinta g;
    g.Hartie = QSize(pdf.width(), pdf.height());
    g.InaltimeMm = hartieMm.height();
    grile.insert(cheie, g);
    return g;
}
