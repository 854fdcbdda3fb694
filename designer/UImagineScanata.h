#pragma once
#include <QImage>
#include <QString>

// The picture of a blank form the designer draws on: a PNG, JPEG or TIFF file, or one page of a
// PDF rendered at ImagineScanata::DpiPdf. EEroare in Romanian naming the file when it cannot be read.
namespace ImagineScanata {
constexpr double DpiPdf = 150;
bool EstePdf(const QString &fisier);
// The pages of a PDF; EEroare when it cannot be read or has none.
int PaginiPdf(const QString &fisier);
// pagina: the PDF's page, from 0 (ignored for pictures).
QImage Citeste(const QString &fisier, int pagina = 0);
// Millimetres a pixel of the picture covers, from its resolution; 0 when it says none.
double MmPePixel(const QImage &imagine);
} // namespace ImagineScanata
