/*
 * Builds the fixtures the designer tests share: a blank-form scan with two crosshair marks and a
 * recorded resolution unlike the one it was drawn at, and one student's rows in the database. Scan
 * writes a PNG into the given folder and returns its path. Elev inserts a student together with
 * the values of the name field, the CNP field and the grade field whose code it is given.
 */
#include "TFormularTest.h"
#include "TBazaTest.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace FormularTest {

const char *const Nume = "Popescu";
const char *const Cnp = "1850101123451";
const char *const Nota = "9,50";

QString Scan(const QString &dosar)
{
    // 1169 x 827 px is A4 landscape at 100 dpi: 297 mm × 100 / 25.4 ≈ 1169 px.
    QImage img(1169, 827, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 3));
    // Each mark is a cross with 10 px arms and a 3 px pen, centred on (MarcaX, MarcaY).
    for (int x : {MarcaX1, MarcaX2}) {
        p.drawLine(x - 10, MarcaY, x + 10, MarcaY);
        p.drawLine(x, MarcaY - 10, x, MarcaY + 10);
    }
    p.drawRect(50, 300, 1000, 400);
    p.end();
    // 3780 dots per metre is about 96 dpi, so a reader that trusts the file takes the 1169 px as
    // 309.3 mm rather than 297.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    const QString f = QDir(dosar).filePath(QStringLiteral("formular gol.png"));
    img.save(f);
    return f;
}

void Elev(TBazaTest &b, const QString &campNota)
{
    // The field code splits on dots into form, page and field, e.g. "Formular test.FATA.MEDIA"
    // gives "Formular test", "FATA", "MEDIA". value() yields an empty string for any missing part.
    const QStringList cod = campNota.split(QLatin1Char('.'));
    const auto valoare = [](const QString &f, const QString &p, const QString &c, const QString &v) {
        // The four values go into the quotes as they are, with no escaping. VALOARE_NUM is always
        // 0 and every row belongs to student 1.
        return QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                              "ID_ELEVI) values ('%1', '%2', '%3', '%4', 0, 1)")
            .arg(f, p, c, v);
    };
    // The student row is inserted first, so the three DATE rows refer to an ID_ELEVI that already
    // exists.
    b.Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
               valoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("C_NUME"), QLatin1String(Nume)),
               valoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), QStringLiteral("C_CNP"), QLatin1String(Cnp)),
               valoare(cod.value(0), cod.value(1), cod.value(2), QLatin1String(Nota))});
}

} // namespace FormularTest
