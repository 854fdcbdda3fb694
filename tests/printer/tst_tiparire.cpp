#include "TDirectorTest.h"
#include "TDispozitivInregistrare.h"
#include "UCapabilitatiImprimanta.h"
#include "UParticularizari.h"
#include "URandarePagina.h"
#include "UUmplereFormular.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>
#include <cmath>

Q_DECLARE_METATYPE(TAliniere)

namespace {
const QSizeF A4Landscape(297, 210);

// One page of a document made in code, as a layout file would give it: A4 landscape, areas with
// a 4 mm font.
struct TPagina
{
    std::shared_ptr<TDocumentFormular> d = std::make_shared<TDocumentFormular>();
    QHash<QString, QString> texte;
    explicit TPagina(QRectF mm = {20, 30, 60, 6}, TAliniere al = TAliniere::Stanga)
    {
        d->Cod = QStringLiteral("proba");
        d->Fereastra = QStringLiteral("PrintProba");
        TDefinitieFont f;
        f.Nume = QStringLiteral("Stanga");
        f.Size = 4.0;
        d->Fonturi << f;
        TPaginaFormular pg;
        pg.Nume = QStringLiteral("FormularDePrintat1");
        pg.Titlu = QStringLiteral("Fata");
        pg.Latime = 291.6;
        pg.Inaltime = 207.7;
        d->Pagini << pg;
        Arie(QStringLiteral("FormularTextArea1"), mm, QStringLiteral("Ion Popescu"), al);
    }
    TArieFormular &Arie(const QString &nume, QRectF mm, const QString &text, TAliniere al)
    {
        TArieFormular a;
        a.Nume = nume;
        a.Left = mm.left();
        a.Top = mm.top();
        a.Width = mm.width();
        a.Height = mm.height();
        a.Font = 0;
        a.Aliniere = al;
        texte.insert(nume, text);
        d->Pagini[0].Arii << a;
        return d->Pagini[0].Arii.last();
    }
    TPaginaUmpluta Umpluta() const
    {
        return TUmplereFormular::CuTexte(d, 0, [this](const TArieFormular &a) { return texte.value(a.Nume); });
    }
};

// Prints the filled page on a fresh recording sheet, as a print job places it: from the paper's corner.
std::unique_ptr<TDispozitivInregistrare> Tipareste(const TPaginaUmpluta &pagina, double dpi, bool rotit, double stanga,
                                                   double sus)
{
    auto d = std::make_unique<TDispozitivInregistrare>(dpi, A4Landscape);
    QPainter p(d.get());
    const TCapabilitatiImprimanta c = TCapabilitatiImprimanta::DinDispozitiv(*d, {});
    p.translate(c.OrigineHartie);
    TOptiuniRandare o;
    o.Asezare = {stanga, sus, rotit, true};
    RandarePagina::Deseneaza(p, pagina, c.PixeliPeMmX(), o);
    return d;
}

// The text cell of a recorded text, in mm from the paper's corner (left, top, right, bottom as
// the text runs, whatever its rotation). The font is sized in dots of the reference grid.
QRectF CelulaMm(const TDispozitivInregistrare &d, const TDispozitivInregistrare::TText &t)
{
    const QFontMetricsF fm(t.Font);
    const double k = d.Dpi() / 25.4 / TGrilaReferinta::PixeliPeMm;   // grid dots -> device pixels
    const double sens = std::abs(t.Rotatie) > 90 ? -1 : 1;
    const QPointF colt = t.Origine - QPointF(0, sens * k * fm.ascent());
    const QPointF opus = colt + sens * k * QPointF(fm.horizontalAdvance(t.Text), fm.height());
    return QRectF(QPointF(d.Mm(colt.x()), d.Mm(colt.y())), QPointF(d.Mm(opus.x()), d.Mm(opus.y()))).normalized();
}
} // namespace

class TstTiparire : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { TListaParticularizareTextArea::Uita(); }
    void cleanup() { TListaParticularizareTextArea::Uita(); }

    void nearest_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::newRow("0,5") << 0.5 << 0;
        QTest::newRow("1,5") << 1.5 << 2;
        QTest::newRow("2,5") << 2.5 << 2;
        QTest::newRow("-0,5") << -0.5 << 0;
        QTest::newRow("-1,5") << -1.5 << -2;
        QTest::newRow("-2,5") << -2.5 << -2;
        QTest::newRow("2,4999") << 2.4999 << 2;
        QTest::newRow("2,5001") << 2.5001 << 3;
        QTest::newRow("-2,7") << -2.7 << -3;
    }
    void nearest()
    {
        QFETCH(double, x);
        QFETCH(int, n);
        QCOMPARE(Nearest(x), n);
    }

    void capabilitati()
    {
        TDispozitivInregistrare d(600, A4Landscape);
        const TCapabilitatiImprimanta c = TCapabilitatiImprimanta::DinDispozitiv(d, QMarginsF(4.233, 5, 6.35, 12.7));
        QCOMPARE(c.PHYSICALWIDTH, 7016);
        QCOMPARE(c.PHYSICALHEIGHT, 4961);
        QCOMPARE(c.PHYSICALOFFSETX, 100);
        QCOMPARE(c.PHYSICALOFFSETY, 118);
        QCOMPARE(c.HORZRES, 7016 - 100 - 150);
        QCOMPARE(c.VERTRES, 4961 - 118 - 300);
        QVERIFY(std::abs(c.PixeliPeMmX() - 600 / 25.4) < 1e-9);
        QVERIFY(std::abs(c.PixeliPeMmY() - 600 / 25.4) < 1e-9);
        QCOMPARE(c.OrigineHartie, QPoint(0, 0));
    }

    // The text lands at its layout position + calibration margins + the page's deltas from the
    // paper's corner, at any resolution, and is clipped to its area.
    void textLaPozitie_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<TAliniere>("aliniere");
        QTest::addColumn<double>("stanga");
        QTest::addColumn<double>("sus");
        QTest::newRow("300 stanga") << 300.0 << TAliniere::Stanga << 0.0 << 0.0;
        QTest::newRow("600 stanga 2,5") << 600.0 << TAliniere::Stanga << 2.5 << 1.0;
        QTest::newRow("600 dreapta") << 600.0 << TAliniere::Dreapta << -1.5 << 3.25;
        QTest::newRow("1200 centru") << 1200.0 << TAliniere::Centru << 0.7 << -2.0;
    }
    void textLaPozitie()
    {
        QFETCH(double, dpi);
        QFETCH(TAliniere, aliniere);
        QFETCH(double, stanga);
        QFETCH(double, sus);
        TPagina pg({20, 30, 60, 6}, aliniere);
        pg.d->Pagini[0].DeltaStanga = 0.4;
        pg.d->Pagini[0].DeltaSus = -0.3;
        const double x0 = 20 + stanga + 0.4, y0 = 30 + sus - 0.3;
        const auto d = Tipareste(pg.Umpluta(), dpi, false, stanga, sus);
        QCOMPARE(d->Texte.size(), 1);
        const auto &t = d->Texte.first();
        QCOMPARE(t.Text, QStringLiteral("Ion Popescu"));
        QCOMPARE(t.Rotatie, 0.0);
        const QRectF c = CelulaMm(*d, t);
        if (aliniere == TAliniere::Stanga)
            QVERIFY2(std::abs(c.left() - x0) < 0.2, qPrintable(QString::number(c.left())));
        else if (aliniere == TAliniere::Dreapta)
            QVERIFY2(std::abs(c.right() - (x0 + 60)) < 0.2, qPrintable(QString::number(c.right())));
        else
            QVERIFY2(std::abs(c.center().x() - (x0 + 30)) < 0.2, qPrintable(QString::number(c.center().x())));
        // The cell stands on the area's bottom edge and is the font's 4 mm.
        QVERIFY2(std::abs(c.bottom() - (y0 + 6)) < 0.2, qPrintable(QString::number(c.bottom())));
        QVERIFY2(std::abs(c.height() - 4.0) < 0.1, qPrintable(QString::number(c.height())));
        // Clipped to the area.
        QVERIFY(std::abs(d->Mm(t.Decupare.left()) - x0) < 0.2);
        QVERIFY(std::abs(d->Mm(t.Decupare.top()) - y0) < 0.2);
        QVERIFY(std::abs(d->Mm(t.Decupare.width()) - 60) < 0.2);
    }

    // Turned by 180 degrees through the centre of the sheet.
    void rotit()
    {
        TPagina pg({10, 12, 50, 6});
        pg.Arie(QStringLiteral("FormularTextArea2"), {148.5 - 20, 105 - 2, 40, 4}, QStringLiteral("Centru"), TAliniere::Centru);
        const TPaginaUmpluta p = pg.Umpluta();
        const auto drept = Tipareste(p, 600, false, 0, 0);
        const auto d = Tipareste(p, 600, true, 0, 0);
        QCOMPARE(d->Texte.size(), 2);
        const auto &t = d->Texte[0];
        QCOMPARE(std::abs(t.Rotatie), 180.0);
        const QRectF c = CelulaMm(*d, t), c0 = CelulaMm(*drept, drept->Texte[0]);
        // Near the top-left corner unturned, near the bottom-right turned: the same place once the sheet turns.
        QVERIFY(c0.left() < 15 && c0.top() < 20);
        QVERIFY(c.right() > 280 && c.bottom() > 190);
        QVERIFY2(std::abs(c.right() - (297 - c0.left())) < 0.2, qPrintable(QString::number(c.right())));
        QVERIFY2(std::abs(c.bottom() - (210 - c0.top())) < 0.2, qPrintable(QString::number(c.bottom())));
        QVERIFY(std::abs(c.left() - (297 - c0.right())) < 0.2);
        // An area centred on the sheet keeps its place.
        const QRectF m = CelulaMm(*d, d->Texte[1]), m0 = CelulaMm(*drept, drept->Texte[1]);
        QVERIFY(std::abs(m.center().x() - m0.center().x()) < 0.2);
        QVERIFY(std::abs(m.center().y() - m0.center().y()) < 0.2);
        QVERIFY(std::abs(m.center().x() - 148.5) < 0.2);
    }

    // The half-millimetre shifts of a customization move the printed text only: the screen
    // keeps the layout's place.
    void deplasare_data()
    {
        QTest::addColumn<int>("orizontal");
        QTest::addColumn<int>("vertical");
        QTest::newRow("mai jos") << 0 << 1;
        QTest::newRow("mai sus") << 0 << -1;
        QTest::newRow("la stanga") << -1 << 0;
        QTest::newRow("la dreapta si jos") << 1 << 1;
    }
    void deplasare()
    {
        QFETCH(int, orizontal);
        QFETCH(int, vertical);
        TDirectorTest dir;
        TPagina pg;
        const QRectF inainte = [&] {
            const auto d = Tipareste(pg.Umpluta(), 600, false, 0, 0);
            return CelulaMm(*d, d->Texte.first());
        }();
        TParticularizareTextArea *c =
            TListaParticularizareTextArea::Instanta().Cauta(QStringLiteral("PrintProba"), QStringLiteral("FormularTextArea1"), true);
        c->PozitieOrizontala = orizontal;
        c->PozitieVerticala = vertical;
        const TPaginaUmpluta p = pg.Umpluta();
        const auto d = Tipareste(p, 600, false, 0, 0);
        const QRectF dupa = CelulaMm(*d, d->Texte.first());
        QVERIFY(std::abs(dupa.left() - inainte.left() - 0.5 * orizontal) < 0.05);
        QVERIFY(std::abs(dupa.top() - inainte.top() - 0.5 * vertical) < 0.05);
        const QRectF ecran = RandarePagina::DreptunghiMm(p, p.Arii.first(), {0, 0, false, false});
        QVERIFY(std::abs(ecran.left() - 20) < 0.05 && std::abs(ecran.top() - 30) < 0.05);
    }

    // A text wider than its area prints smaller, and one that never fits stops at the smallest
    // cell and stays clipped to the area.
    void textMicsorat()
    {
        TPagina pg({20, 30, 15, 6});
        const auto d = Tipareste(pg.Umpluta(), 600, false, 0, 0);
        const QRectF c = CelulaMm(*d, d->Texte.first());
        QVERIFY2(c.width() <= 15 + 0.05, qPrintable(QString::number(c.width())));
        QVERIFY2(c.height() < 4.0 * 0.8, qPrintable(QString::number(c.height())));
        pg.texte.insert(QStringLiteral("FormularTextArea1"), QString(400, QLatin1Char('W')));
        const TPaginaUmpluta lung = pg.Umpluta();
        QVERIFY(!Lizibilitate::Lizibil(lung.Arii.first()));
        const auto d2 = Tipareste(lung, 600, false, 0, 0);
        const auto &t2 = d2->Texte.first();
        QVERIFY(std::abs(d2->Mm(t2.Decupare.width()) - 15) < 0.2);
        QVERIFY(CelulaMm(*d2, t2).height() < 0.5);
    }

    // The fit is made once: the same cell and width on every device.
    void aceeasiCelula()
    {
        TPagina pg({20, 30, 200, 3});
        pg.texte.insert(QStringLiteral("FormularTextArea1"), QStringLiteral("Abc"));
        const TPaginaUmpluta p = pg.Umpluta();
        QList<QRectF> celule;
        for (double dpi : {300.0, 600.0, 1200.0}) {
            const auto d = Tipareste(p, dpi, false, 0, 0);
            celule << CelulaMm(*d, d->Texte.first());
        }
        // Size 4 mm, but the area is only 3 mm high.
        QVERIFY2(celule[0].height() <= 3.0 + 0.05, qPrintable(QString::number(celule[0].height())));
        for (const QRectF &c : celule) {
            QVERIFY(std::abs(c.height() - celule[0].height()) < 0.01);
            QVERIFY(std::abs(c.width() - celule[0].width()) < 0.01);
            QVERIFY(std::abs(c.left() - celule[0].left()) < 0.1);
        }
    }

    void faraFont()
    {
        TPagina pg;
        pg.d->Pagini[0].Arii[0].Font = -1;
        const auto d = Tipareste(pg.Umpluta(), 600, false, 0, 0);
        QCOMPARE(d->Texte.size(), 0);
    }
};

QTEST_MAIN(TstTiparire)
#include "tst_tiparire.moc"
