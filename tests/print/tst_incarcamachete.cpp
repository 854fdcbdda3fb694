/*
 * Qt Test cases for IncarcaMacheta, which reads a JSON layout file into a TMacheta of fonts and
 * pages parented to a given widget. Tabele parses the Markdown layout tables into plain expected
 * structs, and layoutsMatchTables compares every loaded font, surface and text area with them.
 * Other cases check what the page check relies on: required fields, "200" pre-printed boxes and
 * readable starting font sizes. They also check the background scans and the exact error text for
 * damaged or missing layout files. Each case works inside a TDirectorTest, whose Cale gives paths
 * inside it.
 */
#include "UUmplereFormular.h"
#include "TMesajEroare.h"
#include "FontFormular.h"
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "TDirectorTest.h"
#include "UEroare.h"
#include "UIncarcaMachete.h"
#include "UVerificarePagina.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// Checks the layout files against the layout tables as written for people (tests/data/machete.md):
// one table of font definitions per window, then per page a line with the surface and a table of areas.
namespace {
// One font table row: name, size, "bold" or another word, and an editor label where "-" means
// none.
struct TFontAsteptat
{
    QString Nume, Eticheta;
    double Size;
    bool Bold;
};
// One expected text area. Font and Aliniere stay as text; Aliniere is turned into an alignment
// only when compared.
struct TArieAsteptata
{
    QString Nume, Denumire1, Denumire2, Denumire3, Font, Aliniere;
    double Left, Top, Width, Height;
};
// Numar is the area count stated on the surface line. It is checked against both the parsed rows
// and the loaded areas.
struct TPaginaAsteptata
{
    QString Nume, Titlu, Fundal;
    double Latime, Inaltime, Zoom;
    int Numar;
    QList<TArieAsteptata> Arii;
};
// Clasa is the backquoted class name taken from the window heading.
struct TFereastraAsteptata
{
    QString Clasa;
    QList<TFontAsteptat> Fonturi;
    QList<TPaginaAsteptata> Pagini;
};

// Drops the first and last character, meaning the outer pipes, then splits and trims each cell.
// For example "| a | 3 |" gives ["a", "3"]. A line without outer pipes would lose real characters.
QStringList Celule(const QString &linie)
{
    QStringList c = linie.trimmed().mid(1).chopped(1).split(QLatin1Char('|'));
    for (QString &s : c)
        s = s.trimmed();
    return c;
}

// A lone "-" in a cell stands for an empty value.
QString Liniuta(const QString &s) { return s == QLatin1String("-") ? QString() : s; }

QList<TFereastraAsteptata> Tabele()
{
    // CERTAVO_TEST_DATA is a string-literal macro joined to the file name at compile time. A
    // missing file stops the whole run through qFatal instead of failing a single row.
    QFile f(QStringLiteral(CERTAVO_TEST_DATA "/machete.md"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("no layout tables");
    QList<TFereastraAsteptata> r;
    // A window heading starts with ZEZ or Level 1 and ends with the class name in backquotes
    // inside parentheses.
    const QRegularExpression fereastra(QStringLiteral("^(?:ZEZ|Level 1).*\\(`(T\\w+)`\\)"));
    // Captures: 1 surface name, 2 page title, 3 to 5 width, height and zoom, 6 the background file
    // name, 7 the area count. The struct append below takes them in a different order: name,
    // title, background, then the numbers.
    const QRegularExpression suprafata(QStringLiteral(
        "^Surface `(\\w+)` \\(page \"(\\w+)\"\\): `Latime` ([\\d.]+), `Inaltime` ([\\d.]+), `Zoom` ([\\d.]+), "
        "`BkImage_FileName` ending in \"([^\"]+)\"; (\\d+) text areas"));
    for (const QString &linie : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (auto m = fereastra.match(linie); m.hasMatch()) {
            // Later font rows and surface lines attach to the most recent heading, and area rows
            // to the most recent surface.
            r.append({m.captured(1), {}, {}});
        } else if (auto s = suprafata.match(linie); s.hasMatch()) {
            r.last().Pagini.append({s.captured(1), s.captured(2), s.captured(6), s.captured(3).toDouble(),
                                    s.captured(4).toDouble(), s.captured(5).toDouble(), s.captured(7).toInt(), {}});
        } else if (linie.startsWith(QLatin1String("| ")) && !linie.startsWith(QLatin1String("| Name"))
                   && !linie.startsWith(QLatin1String("| Area"))) {
            const QStringList c = Celule(linie);
            // Only font rows have four cells.
            if (c.size() == 4) {
                r.last().Fonturi.append({c[0], Liniuta(c[3]), c[1].toDouble(), c[2] == QLatin1String("bold")});
                continue;
            }
            // An area row can describe several areas at once. Cell 0 lists their numbers and cell
            // 4 their left edges, both comma-separated. Cell 2 is then a range whose start numbers
            // the areas one after another. For example "10, 11", "1..2" and "20, 30" give
            // FormularTextArea10 with Denumire2 "1" at left 20 and FormularTextArea11 with "2" at
            // left 30. Top, width, height, font and alignment (cells 5 to 9) are shared.
            const QStringList numere = c[0].split(QLatin1Char(','));
            const QStringList stangi = c[4].split(QLatin1Char(','));
            const int primaCutie = c[2].section(QLatin1String(".."), 0, 0).toInt();
            for (qsizetype i = 0; i < numere.size(); ++i) {
                // With a single number, cell 2 is taken as written, with "-" meaning empty.
                const QString d2 = numere.size() > 1 ? QString::number(primaCutie + i) : Liniuta(c[2]);
                // value(i) yields an empty string when fewer left edges than numbers are given,
                // and that reads as 0.0.
                r.last().Pagini.last().Arii.append({QStringLiteral("FormularTextArea") + numere[i].trimmed(), c[1], d2,
                                                    Liniuta(c[3]), c[8], c[9], stangi.value(i).trimmed().toDouble(),
                                                    c[5].toDouble(), c[6].toDouble(), c[7].toDouble()});
            }
        }
    }
    return r;
}

// Any other text, including an empty cell, maps to centred.
TFormularTextArea::TAlignment Aliniere(const QString &s)
{
    if (s == QLatin1String("left"))
        return TFormularTextArea::taLeftJustify;
    if (s == QLatin1String("right"))
        return TFormularTextArea::taRightJustify;
    return TFormularTextArea::taCenter;
}

// Short name for MesajEroare. It is called with a lambda that loads a layout, and its result is
// compared as the error text.
constexpr auto Eroare = &MesajEroare;
} // namespace

class TstIncarcaMachete : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before every test function, so Uita runs ahead of each case.
    void init() { TListaParticularizareTextArea::Uita(); }

    // What the page check reads from the layouts: the fields a certificate needs, the "200" printed
    // before the year boxes, and fonts that never start below the readable size on paper, so a
    // text that fits is never taken for a shrunk one.
    void checkDataInLayouts_data()
    {
        QTest::addColumn<QString>("fisier");
        QTest::addColumn<QStringList>("necesare");
        // Lines the form leaves usually empty ("de obicei gol"): a warning for every student would
        // teach the secretary to click warnings away.
        QTest::addColumn<QStringList>("optionale");
        // ani is the number of areas carrying pre-printed text.
        QTest::addColumn<int>("ani");
        const QString ccp = QStringLiteral("CertificatCalificareProfesionalaNivel 1");
        QTest::newRow("ZEZ") << Machete::ZEZ
                             << QStringList{"Certavo.FATA.A_NUME", "Certavo.FATA.C_CNP", "Certavo.FATA.C_UNITATEA_L1",
                                            "Certavo.FATA.A_COD_SIRUES", "Certavo.FATA.A_CALIFICARE_L1",
                                            "CertificatAbsolvireZez.FATA.C_DOMENIU_L2",
                                            "CertificatAbsolvireZez.FATA.C_CALIFICARE_L2"}
                             << QStringList{"CertificatAbsolvireZez.FATA.C_DOMENIU_L1",
                                            "CertificatAbsolvireZez.FATA.C_CALIFICARE_L1", "Certavo.FATA.A_CALIFICARE_L2"}
                             << 2;
        QTest::newRow("CCPN1") << Machete::CCPN1
                               << QStringList{ccp + ".FATA.C_NUME_L1", "Certavo.FATA.A_CNP", "Certavo.FATA.A_UNITATEA",
                                              ccp + ".FATA.C_AN_SESIUNE", ccp + ".SPATE.A_NOTA_L1",
                                              ccp + ".SPATE.C_REZULTAT", ccp + ".SPATE.A_SESIUNEA"}
                               << QStringList{ccp + ".FATA.C_NUME_L2", ccp + ".SPATE.C_CALIFICARE_L2",
                                              ccp + ".SPATE.A_CALIFICARE_L2"}
                               << 6;
    }
    void checkDataInLayouts()
    {
        QFETCH(QString, fisier);
        QFETCH(QStringList, necesare);
        QFETCH(QStringList, optionale);
        QFETCH(int, ani);
        TDirectorTest dir;
        QWidget w;
        // The loaded fonts and areas are owned by w, which outlives the checks below.
        const TMacheta m = IncarcaMacheta(TDirectorTest::DinBuild(QStringLiteral("layouts/") + fisier), &w);
        QStringList gasite;
        int pretiparite = 0;
        for (const TPaginaMacheta &p : m.Pagini)
            for (const TFormularTextArea *a : p.Suprafata->TextAreas()) {
                // Each required area's Denumire1 is collected once, so several boxes for one field
                // count as one.
                if (a->Necesar() && !gasite.contains(a->Denumire1()))
                    gasite << a->Denumire1();
                // Every pre-printed area must print "200" with Denumire2 "4". Counting them must
                // give the expected number of year boxes.
                if (!a->Pretiparit().isEmpty()) {
                    QCOMPARE(a->Pretiparit(), QStringLiteral("200"));
                    QCOMPARE(a->Denumire2(), QStringLiteral("4"));
                    ++pretiparite;
                }
                if (a->Font()) {
                    // The starting size is the smaller of font size and area height, both in
                    // millimetres. A 3.0 font in a 2.6 tall area starts at 2.6, and that value
                    // must still reach CelulaMinimaMm.
                    const double inceput = std::min(a->Font()->Size(), a->_Height());
                    QVERIFY2(inceput >= Lizibilitate::CelulaMinimaMm, qPrintable(a->objectName()));
                }
            }
        for (const QString &c : necesare)
            QVERIFY2(gasite.contains(c), qPrintable(c));
        for (const QString &c : optionale)
            QVERIFY2(!gasite.contains(c), qPrintable(c));
        QCOMPARE(pretiparite, ani);
        // The fonts a customization may choose start readable too.
        for (const TFontFormular *f : m.Fonturi)
            if (f->objectName().startsWith(QLatin1String("FontFormular")))
                QVERIFY(f->Size() >= Lizibilitate::CelulaMinimaMm);
    }

    void layoutsMatchTables_data()
    {
        QTest::addColumn<QString>("fisier");
        QTest::addColumn<int>("index");
        // index selects the window by its order in machete.md: ZEZ first, CCPN1 second.
        QTest::newRow("ZEZ") << Machete::ZEZ << 0;
        QTest::newRow("CCPN1") << Machete::CCPN1 << 1;
    }
    void layoutsMatchTables()
    {
        QFETCH(QString, fisier);
        QFETCH(int, index);
        const QList<TFereastraAsteptata> tabele = Tabele();
        // Exactly two windows must be parsed, so a heading the pattern misses fails here rather
        // than as a confusing mismatch.
        QCOMPARE(tabele.size(), 2);
        const TFereastraAsteptata &t = tabele[index];
        TDirectorTest dir;
        QWidget w;
        const TMacheta m = IncarcaMacheta(TDirectorTest::DinBuild(QStringLiteral("layouts/") + fisier), &w);
        // The loader names the window widget, and adding "T" must give the class from the heading.
        QCOMPARE(QStringLiteral("T") + w.objectName(), t.Clasa);

        QCOMPARE(m.Fonturi.size(), t.Fonturi.size());
        // Both layouts define 22 fonts. Pinning this also catches font rows lost by the table
        // parser.
        QCOMPARE(t.Fonturi.size(), 22);
        for (qsizetype i = 0; i < t.Fonturi.size(); ++i) {
            const TFontFormular *f = m.Fonturi[i];
            QCOMPARE(f->objectName(), t.Fonturi[i].Nume);
            QCOMPARE(f->parent(), &w);
            QCOMPARE(f->FontName(), QStringLiteral("Arial"));
            QCOMPARE(f->Size(), t.Fonturi[i].Size);
            QCOMPARE(f->Bold(), t.Fonturi[i].Bold);
            QCOMPARE(f->Italic(), false);
            QCOMPARE(f->DescrierePentruEditor(), t.Fonturi[i].Eticheta);
        }

        QCOMPARE(m.Pagini.size(), t.Pagini.size());
        for (qsizetype p = 0; p < t.Pagini.size(); ++p) {
            const TPaginaAsteptata &tp = t.Pagini[p];
            const TFormularDePrintat *s = m.Pagini[p].Suprafata;
            QCOMPARE(m.Pagini[p].Titlu, tp.Titlu);
            QCOMPARE(s->objectName(), tp.Nume);
            QCOMPARE(s->Latime(), tp.Latime);
            QCOMPARE(s->Inaltime(), tp.Inaltime);
            QCOMPARE(s->Zoom(), tp.Zoom);
            // A background is optional. When present, its stored path uses backslashes and must
            // end with the file named on the surface line.
            QVERIFY(s->BkImage_FileName().isEmpty() || s->BkImage_FileName().endsWith(QLatin1Char('\\') + tp.Fundal));
            // Every page shares these fixed surface settings, whatever the table says.
            QCOMPARE(s->TextAreaBaseLine2_delta(), 1.0);
            QCOMPARE(s->TextAreaTopLine1_delta(), 1.0);
            QCOMPARE(s->DeltaSus(), 0.0);
            QCOMPARE(s->DeltaStanga(), 0.0);
            QVERIFY(s->TextAreaTransparent() && !s->TextAreaWithBorder() && !s->TextAreaBaseLine1());
            const QList<TFormularTextArea *> arii = s->TextAreas();
            // The parsed row count must match the stated count, so a table row the parser
            // mishandles is caught before the areas are compared one by one.
            QCOMPARE(tp.Arii.size(), tp.Numar);
            QCOMPARE(arii.size(), tp.Numar);
            for (qsizetype i = 0; i < arii.size(); ++i) {
                const TArieAsteptata &ta = tp.Arii[i];
                const TFormularTextArea *a = arii[i];
                QCOMPARE(a->objectName(), ta.Nume);
                QCOMPARE(a->Denumire1(), ta.Denumire1);
                QCOMPARE(a->Denumire2(), ta.Denumire2);
                QCOMPARE(a->Denumire3(), ta.Denumire3);
                QCOMPARE(a->_Left(), ta.Left);
                QCOMPARE(a->_Top(), ta.Top);
                QCOMPARE(a->_Width(), ta.Width);
                QCOMPARE(a->_Height(), ta.Height);
                QVERIFY(a->Font());
                QCOMPARE(a->Font()->objectName(), ta.Font);
                QCOMPARE(a->Alignment(), Aliniere(ta.Aliniere));
                // mid(16) strips the 16 characters of "FormularTextArea", leaving the number. On
                // FormularDePrintat2 only areas 91, 92, 93, 35 and 177 lock zoom at 200; every
                // other area uses 300.
                const bool doiSute = tp.Nume == QLatin1String("FormularDePrintat2")
                                     && QStringList({"91", "92", "93", "35", "177"}).contains(ta.Nume.mid(16));
                QCOMPARE(a->ZoomLock(), doiSute ? 200.0 : 300.0);
                QCOMPARE(a->cursor().shape(), Qt::PointingHandCursor);
                QCOMPARE(a->Owner(), &w);
                // The widget's pixel left must equal the millimetre left converted at the
                // surface's screen resolution.
                QCOMPARE(a->geometry().left(), TFormularDePrintat::MmToPixels(s->ScreenDpi(), ta.Left));
            }
        }
    }

    // The background named by the layout is found beside the program.
    void backgroundFromProgramFolder()
    {
        TDirectorTest dir({QStringLiteral("ZEZ.BIN")});
        QWidget w;
        const TMacheta m = IncarcaMacheta(TDirectorTest::DinBuild(QStringLiteral("layouts/") + Machete::ZEZ), &w);
        const TFormularDePrintat *s = m.Pagini[0].Suprafata;
        QVERIFY(!s->BkImage().Gol());
        QCOMPARE(s->BkImage_DummyMsg(), QStringLiteral("1: nonvid-loadfn"));
        // The stored file name is given with a backslash before ZEZ.BIN.
        QVERIFY(s->BkImage_FileName().endsWith(QLatin1String("\\ZEZ.BIN")));
    }

    // Each page's scan is a keyed JPEG with the page's proportions.
    void backgroundScans_data()
    {
        QTest::addColumn<QString>("fisier");
        QTest::addColumn<double>("latime");
        QTest::addColumn<double>("inaltime");
        QTest::newRow("ZEZ") << "ZEZ.BIN" << 291.6 << 207.7;
        QTest::newRow("CCPN1 front") << "CCPN1-FATA.BIN" << 290.4 << 208.4;
        QTest::newRow("CCPN1 back") << "CCPN1-SPATE.BIN" << 290.5 << 208.9;
    }
    void backgroundScans()
    {
        QFETCH(QString, fisier);
        QFETCH(double, latime);
        QFETCH(double, inaltime);
        TDirectorTest dir({fisier});
        TFormularDePrintat s;
        s.LoadBkImageFromFile(QStringLiteral("C:\\Certavo\\") + fisier);
        const QImage &img = s.BkImage().Imagine;
        QVERIFY(s.BkImage().EsteJpeg());
        // The image must be wider than 1000 pixels.
        QVERIFY(img.width() > 1000);
        // The image's width over height must be within 0.01 of the page's. For ZEZ, 291.6/207.7 is
        // about 1.404, so a 2000 pixel wide scan must be about 1425 pixels high.
        QVERIFY(qAbs(double(img.width()) / img.height() - latime / inaltime) < 0.01);
    }

    void brokenLayouts_data()
    {
        QTest::addColumn<QByteArray>("continut");
        QTest::addColumn<QString>("contine");
        // Each row pairs the file contents with a fragment the message must contain. Most messages
        // name the object as Name.Class before the problem.
        QTest::newRow("not JSON") << QByteArray("{\"Fereastra\": ") << "este deteriorata";
        QTest::newRow("no pages") << QByteArray("{\"Fereastra\": \"P\", \"Fonturi\": []}") << "lipseste lista \"Pagini\"";
        QTest::newRow("unknown property")
            << QByteArray("{\"Fereastra\": \"P\", \"Fonturi\": [{\"Nume\": \"F\", \"Marime\": 3}], \"Pagini\": []}")
            << "F.TFontFormular nu are proprietatea Marime";
        QTest::newRow("wrong value")
            << QByteArray("{\"Fereastra\": \"P\", \"Fonturi\": [], \"Pagini\": [{\"Nume\": \"S\", \"Arii\": "
                          "[{\"Nume\": \"FormularTextArea1\", \"Alignment\": \"diagonal\"}]}]}")
            << "FormularTextArea1.TFormularTextArea: valoare nepotrivita pentru proprietatea Alignment";
        QTest::newRow("unknown font")
            << QByteArray("{\"Fereastra\": \"P\", \"Fonturi\": [], \"Pagini\": [{\"Nume\": \"S\", \"Arii\": "
                          "[{\"Nume\": \"FormularTextArea1\", \"Font\": \"Lipsa\"}]}]}")
            << "FormularTextArea1.TFormularTextArea foloseste fontul inexistent Lipsa";
        QTest::newRow("nameless area")
            << QByteArray("{\"Fereastra\": \"P\", \"Fonturi\": [], \"Pagini\": [{\"Nume\": \"S\", \"Arii\": [3]}]}")
            << "S.TFormularDePrintat: o componenta fara nume";
    }
    void brokenLayouts()
    {
        QFETCH(QByteArray, continut);
        QFETCH(QString, contine);
        TDirectorTest dir;
        QFile f(dir.Cale(QStringLiteral("rau.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(continut);
        f.close();
        QWidget w;
        const QString m = Eroare([&] { IncarcaMacheta(f.fileName(), &w); });
        QVERIFY2(m.contains(contine), qPrintable(m));
        // After a failed load w has no children, so nothing half-built stays attached to the
        // window.
        QVERIFY(w.children().isEmpty());
    }

    void missingLayoutFile()
    {
        TDirectorTest dir;
        QWidget w;
        // The missing-file message ends with the full path inside the test folder's layouts
        // directory.
        QCOMPARE(Eroare([&] { IncarcaMacheta(FisierMacheta(Machete::ZEZ), &w); }),
                 QStringLiteral("Nu pot citi macheta din fisierul ") + dir.Cale(QStringLiteral("layouts/")) + Machete::ZEZ);
    }
};

// QTEST_MAIN generates main(). The .moc include serves the Q_OBJECT class defined in this file.
QTEST_MAIN(TstIncarcaMachete)
#include "tst_incarcamachete.moc"
