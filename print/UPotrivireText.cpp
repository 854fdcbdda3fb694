#include "UPotrivireText.h"
#include "UPaginaUmpluta.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>

namespace {

// Metrics are taken on a 1200 dpi image, the grid every fit is made on.
QPaintDevice *Grila()
{
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(TGrilaReferinta::Dpi / 0.0254));
        i.setDotsPerMeterY(qRound(TGrilaReferinta::Dpi / 0.0254));
        return i;
    }();
    return &img;
}

struct TFontCelula
{
    QFont Font;
    int Pixeli = 0, Inaltime = 0, Ascendent = 0;
};

// The search asks the font system for the same few sizes again and again: each answer is kept.
const TFontCelula &FontCelula(const TStilText &stil, int celula)
{
    static QHash<QString, TFontCelula> fonturi;
    celula = std::max(1, celula);
    const QString cheie = QStringLiteral("%1|%2|%3").arg(stil.FaceName).arg(int(stil.Bold) * 2 + int(stil.Italic)).arg(celula);
    if (const auto it = fonturi.constFind(cheie); it != fonturi.constEnd())
        return *it;
    QFont f = PotrivireText::FontPixeli(stil, celula);
    // Qt sizes the em square; a definition gives the whole cell (ascent + descent).
    const int inalt = QFontMetrics(f, Grila()).height();
    int px = celula;
    if (inalt > celula) {
        px = std::max(1, int(qint64(celula) * celula / inalt));
        f.setPixelSize(px);
        while (px > 1 && QFontMetrics(f, Grila()).height() > celula)
            f.setPixelSize(--px);
    }
    const QFont legat(f, Grila());
    const QFontMetrics fm(legat, Grila());
    return *fonturi.insert(cheie, {legat, px, fm.height(), fm.ascent()});
}

int Latime(const TFontCelula &f, const QString &text) { return QFontMetrics(f.Font, Grila()).horizontalAdvance(text); }

} // namespace

QFont PotrivireText::FontPixeli(const TStilText &stil, int pixeli)
{
    QFont f(stil.FaceName);
    f.setWeight(stil.Bold ? QFont::Bold : QFont::Normal);
    f.setItalic(stil.Italic);
    f.setPixelSize(std::max(1, pixeli));
    return f;
}

QFont PotrivireText::Font(const TStilText &stil, int celula) { return FontCelula(stil, celula).Font; }

bool PotrivireText::Incape(const TStilText &stil, const QString &text, int celula, int latime)
{
    return Latime(FontCelula(stil, celula), text) <= latime;
}

TPotrivire PotrivireText::Potriveste(const TStilText &stil, const QString &text, int celula, int latime, bool cauta)
{
    int h = std::max(1, celula);
    int l = Latime(FontCelula(stil, h), text);
    if (cauta && l > latime && h > 2) {
        // The width grows with the cell: start near where it fits, then settle on the largest
        // cell that fits, exactly as going down one dot at a time would.
        int jos = std::max(2, std::min(h - 1, int(qint64(h) * latime / std::max(1, l))));
        while (jos > 2 && !Incape(stil, text, jos, latime))
            jos = std::max(2, jos - std::max(1, jos / 16));
        while (jos + 1 < h && Incape(stil, text, jos + 1, latime))
            ++jos;
        h = jos;
        l = Latime(FontCelula(stil, h), text);
    }
    const TFontCelula &f = FontCelula(stil, h);
    return {h, f.Pixeli, f.Inaltime, f.Ascendent, l};
}
