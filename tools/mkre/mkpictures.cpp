// Draws the shaped pictures of the splash, about and base windows, and the program's icon:
//   certavo_mkpictures outdir   ->  Splash.png, About.png, login.png, certavo.png
// Each has a transparent outside, a soft half-transparent rim and a dark band
// under the version label (and the about window's button).
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

// Shared palette: two blues for the body gradient, gold for outlines and rules, and the dark fill
// of the bands.
const QColor Adanc(24, 38, 74);
const QColor Mijloc(38, 92, 140);
const QColor Auriu(232, 190, 92);
const QColor Banda(90, 42, 42);

// Pixel size rather than point size, so text keeps the same size in the images whatever the DPI.
QFont Font(int px, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Body with gradient, a faint rim outside it and a gold outline.
void Corp(QPainter &p, const QPainterPath &forma, QSize marime)
{
    // Six strokes from widest to narrowest build the rim: i = 6 draws a 12 px pen at alpha 12 and
    // i = 1 a 2 px pen at alpha 32, so the rim darkens towards the body.
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 6; i >= 1; --i) {
        p.setPen(QPen(QColor(20, 30, 60, 12 + 4 * (6 - i)), 2.0 * i));
        p.drawPath(forma);
    }
    // Diagonal gradient over the whole image, dark at both ends and lighter at 55%; the 3 px gold
    // pen then covers the inner part of the rim.
    QLinearGradient g(0, 0, marime.width(), marime.height());
    g.setColorAt(0, Adanc);
    g.setColorAt(0.55, Mijloc);
    g.setColorAt(1, Adanc);
    p.setPen(QPen(Auriu, 3));
    p.setBrush(g);
    p.drawPath(forma);
}

// A small certificate sheet with a seal.
void Certificat(QPainter &p, const QRectF &r, const QColor &hartie)
{
    // save and restore keep the caller's pen and brush.
    p.save();
    p.setPen(QPen(QColor(120, 90, 40), 1.5));
    p.setBrush(hartie);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(QColor(120, 110, 90), 1));
    for (int i = 1; i <= 5; ++i) {
        // Five ruled lines at 29%, 40%, 51%, 62% and 73% of the height, inset 15% of the width on
        // each side.
        const qreal y = r.top() + r.height() * (0.18 + 0.11 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.15, y), QPointF(r.right() - r.width() * 0.15, y));
    }
    // The seal is centred 22% of the width from the right and 16% of the height from the bottom,
    // with a radius of 13% of the width; the gradient radius of 14% keeps the darkest red at its
    // edge.
    const QPointF c(r.right() - r.width() * 0.22, r.bottom() - r.height() * 0.16);
    QRadialGradient sigiliu(c, r.width() * 0.14);
    sigiliu.setColorAt(0, QColor(220, 60, 50));
    sigiliu.setColorAt(1, QColor(140, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(sigiliu);
    p.drawEllipse(c, r.width() * 0.13, r.width() * 0.13);
    p.restore();
}

void Text(QPainter &p, const QRectF &r, const QString &s, const QFont &f, const QColor &c,
          int aliniere = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 120));
    // Shadow first, offset by (2, 2) in translucent black, then the text over it.
    p.drawText(r.translated(2, 2), aliniere, s);
    p.setPen(c);
    p.drawText(r, aliniere, s);
}

void Banda_(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(Auriu, 1));
    p.setBrush(Banda);
    p.drawRoundedRect(r, 6, 6);
}

QImage Nou(int w, int h)
{
    // Filled transparent so everything outside the painted shape stays see-through in the PNG.
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage Splash()
{
    QImage img = Nou(702, 413);
    QPainter p(&img);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(14, 40, 674, 360), 48, 48);
    QPainterPath medalion;
    medalion.addEllipse(QPointF(600, 86), 78, 78);
    // The medallion, centred at (600, 86) with radius 78, reaches up to y 8, above the body's top
    // at 40; the united path gives one outline around both.
    forma = forma.united(medalion);
    Corp(p, forma, img.size());
    // The sheet sits over the medallion.
    Certificat(p, QRectF(556, 28, 88, 116), QColor(250, 244, 222));
    Text(p, QRectF(60, 70, 480, 90), QStringLiteral("Certavo"), Font(76, true), QColor(250, 240, 210));
    Text(p, QRectF(64, 160, 480, 30), QStringLiteral("Tiparirea certificatelor de absolvire"), Font(22),
         QColor(210, 225, 240));
    p.setPen(QPen(Auriu, 2));
    p.drawLine(64, 200, 520, 200);
    Text(p, QRectF(84, 220, 560, 30), QStringLiteral("\u2022  Certificat de absolvire ZEZ"), Font(21, true),
         QColor(250, 240, 210));
    Text(p, QRectF(84, 256, 560, 30), QStringLiteral("\u2022  Certificat de calificare profesionala Nivel I"),
         Font(21, true), QColor(250, 240, 210));
    // (64, 300)-(644, 330) stays free: the splash writes there what the start-up is doing.
    Banda_(p, QRectF(300, 348, 119, 33));
    return img;
}

QImage Despre()
{
    QImage img = Nou(591, 575);
    QPainter p(&img);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(12, 12, 567, 520), 40, 40);
    QPainterPath talpa;
    talpa.addRoundedRect(QRectF(0, 500, 318, 75), 10, 10);
    // The foot from (0, 500) to (318, 575) sticks out left of the body and reaches the image's
    // bottom edge.
    forma = forma.united(talpa);
    Corp(p, forma, img.size());
    Certificat(p, QRectF(430, 44, 104, 138), QColor(250, 244, 222));
    Certificat(p, QRectF(400, 70, 104, 138), QColor(236, 244, 250));
    Text(p, QRectF(44, 44, 360, 80), QStringLiteral("Certavo"), Font(64, true), QColor(250, 240, 210));
    Text(p, QRectF(48, 124, 360, 28), QStringLiteral("Despre program"), Font(22), QColor(210, 225, 240));
    p.setPen(QPen(Auriu, 2));
    p.drawLine(48, 230, 540, 230);
    const QString randuri[] = {
        QStringLiteral("Program pentru secretariatele scolilor, care"),
        QStringLiteral("completeaza si tipareste pe formularele tipizate:"),
    };
    // Rows are stacked by hand: 246 and 274, then 10 px more for the bullets at 312 and 344, then
    // 14 px more for the last lines at 390 and 416.
    int y = 246;
    for (const QString &r : randuri) {
        Text(p, QRectF(48, y, 500, 26), r, Font(18), QColor(225, 232, 242));
        y += 28;
    }
    y += 10;
    for (const QString &r : {QStringLiteral("\u2022  Certificat de absolvire ZEZ"),
                             QStringLiteral("\u2022  Certificat de calificare profesionala Nivel I")}) {
        Text(p, QRectF(64, y, 500, 28), r, Font(19, true), QColor(250, 240, 210));
        y += 32;
    }
    y += 14;
    for (const QString &r : {QStringLiteral("Datele elevilor se pastreaza in baza de date locala;"),
                             QStringLiteral("elevii se pot prelua dintr-un registru Excel.")}) {
        Text(p, QRectF(48, y, 500, 26), r, Font(17), QColor(200, 215, 232));
        y += 26;
    }
    // Both bands lie on the foot, below the body's bottom edge at 532.
    Banda_(p, QRectF(4, 550, 198, 24));
    Banda_(p, QRectF(212, 524, 89, 41));
    return img;
}

QImage Baza()
{
    QImage img = Nou(420, 320);
    QPainter p(&img);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(8, 8, 404, 304), 36, 36);
    Corp(p, forma, img.size());
    Certificat(p, QRectF(300, 40, 80, 106), QColor(250, 244, 222));
    Text(p, QRectF(36, 40, 260, 70), QStringLiteral("Certavo"), Font(54, true), QColor(250, 240, 210));
    Text(p, QRectF(40, 120, 340, 26), QStringLiteral("Certificat de absolvire ZEZ"), Font(16, true),
         QColor(250, 240, 210));
    Text(p, QRectF(40, 148, 360, 26), QStringLiteral("Certificat de calificare profesionala Nivel I"), Font(16, true),
         QColor(250, 240, 210));
    Banda_(p, QRectF(12, 276, 297, 33));
    return img;
}

// The menu entry's icon: the splash's certificate sheet on the windows' blue body.
QImage Iconita()
{
    QImage img = Nou(256, 256);
    QPainter p(&img);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(12, 12, 232, 232), 44, 44);
    Corp(p, forma, img.size());
    Certificat(p, QRectF(64, 36, 128, 176), QColor(250, 244, 222));
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    // A QGuiApplication must exist before fonts can be used to draw text.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: certavo_mkpictures outdir\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // && stops at the first picture that fails to save, so the later ones are not written.
    const bool ok = Splash().save(dir + QStringLiteral("Splash.png"), "PNG") &&
                    Despre().save(dir + QStringLiteral("About.png"), "PNG") &&
                    Baza().save(dir + QStringLiteral("login.png"), "PNG") &&
                    Iconita().save(dir + QStringLiteral("certavo.png"), "PNG");
    if (!ok)
        std::fprintf(stderr, "cannot write pictures into %s\n", argv[1]);
    return ok ? 0 : 1;
}
