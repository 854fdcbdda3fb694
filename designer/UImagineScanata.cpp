/*
 * Turns a file the user picks into the picture of a blank form and measures how big its pixels
 * are. PDFs go through Poppler, one page rendered at DpiPdf with that resolution written into the
 * image; the program's own ".BIN" scans go through TPaginaFormular::Fundal, and any other file
 * through QImageReader. Each failure becomes an EEroare naming the file with native separators.
 * MmPePixel then reads the stored resolution back as millimetres per pixel.
 */
#include "UImagineScanata.h"
#include "UEroare.h"
#include "UModelFormular.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <memory>
#include <poppler-qt6.h>

namespace ImagineScanata {

namespace {
QString Nativ(const QString &f) { return QDir::toNativeSeparators(f); }

// Opens a PDF or throws. A locked document counts as unreadable, and one without pages is refused,
// so callers may always ask for page 0.
std::unique_ptr<Poppler::Document> DeschidePdf(const QString &fisier)
{
    std::unique_ptr<Poppler::Document> d = Poppler::Document::load(fisier);
    if (!d || d->isLocked())
        throw EEroare(QStringLiteral("Nu pot citi fisierul PDF %1: nu este un PDF sau este protejat cu parola.").arg(Nativ(fisier)));
    if (d->numPages() < 1)
        throw EEroare(QStringLiteral("Fisierul PDF %1 nu are nicio pagina.").arg(Nativ(fisier)));
    return d;
}
} // namespace

bool EstePdf(const QString &fisier) { return QFileInfo(fisier).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0; }

int PaginiPdf(const QString &fisier) { return DeschidePdf(fisier)->numPages(); }

QImage Citeste(const QString &fisier, int pagina)
{
    if (!QFileInfo::exists(fisier))
        throw EEroare(QStringLiteral("Fisierul %1 nu exista.").arg(Nativ(fisier)));
    if (EstePdf(fisier)) {
        const auto d = DeschidePdf(fisier);
        // pagina counts from 0, but the message counts from 1: asking for pagina 2 of a two-page
        // PDF reports "pagina 3".
        if (pagina < 0 || pagina >= d->numPages())
            throw EEroare(QStringLiteral("Fisierul PDF %1 nu are pagina %2.").arg(Nativ(fisier)).arg(pagina + 1));
        std::unique_ptr<Poppler::Page> p = d->page(pagina);
        QImage img = p ? p->renderToImage(DpiPdf, DpiPdf) : QImage();
        if (img.isNull())
            throw EEroare(QStringLiteral("Nu pot desena pagina %2 din fisierul PDF %1.").arg(Nativ(fisier)).arg(pagina + 1));
        // Stores the render resolution so MmPePixel can read it: 150 / 0.0254 ≈ 5905.5, rounded to
        // 5906 dots per metre, which gives 1000 / 5906 ≈ 0.169 mm per pixel.
        img.setDotsPerMeterX(qRound(DpiPdf / 0.0254));
        img.setDotsPerMeterY(qRound(DpiPdf / 0.0254));
        return img;
    }
    if (QFileInfo(fisier).suffix().compare(QLatin1String("BIN"), Qt::CaseInsensitive) == 0) {
        // The program's own scans of the certificates, read as the layouts read them.
        TPaginaFormular p;
        p.FisierFundal = fisier;
        const QImage img = p.Fundal();
        if (img.isNull())
            throw EEroare(QStringLiteral("Nu pot citi imaginea din fisierul %1.").arg(Nativ(fisier)));
        return img;
    }
    QImageReader r(fisier);
    QImage img = r.read();
    if (img.isNull())
        throw EEroare(QStringLiteral("Nu pot citi imaginea din fisierul %1: %2. Folositi o imagine PNG, JPEG sau TIFF, "
                                     "sau un PDF.")
                          .arg(Nativ(fisier), r.errorString()));
    return img;
}

double MmPePixel(const QImage &imagine)
{
    // Under 50 dpi is no scanner's resolution: a picture that says so says nothing.
    const int dpm = imagine.dotsPerMeterX();
    // The limit is 50 / 0.0254 ≈ 1968.5 dots per metre. A 300 dpi scan stores 11811, which gives
    // 1000 / 11811 ≈ 0.0847 mm per pixel.
    return dpm >= 50 / 0.0254 ? 1000.0 / dpm : 0;
}

} // namespace ImagineScanata
