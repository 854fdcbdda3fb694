/*
 * Tests the shared helper routines, one group per slot: fixed-point numbers and dates, the
 * @-escape diacritics decoder, Romanian case mapping and sorting, diacritic-insensitive search,
 * file names, batch summaries, pasted text, paths, the temporary folder and colour helpers. Most
 * groups are data-driven: a _data slot fills rows, and the slot of the same name fetches one row
 * at a time and compares the result of a single call. The shade rows call the helpers inside the
 * _data slot itself, so their test slot only compares two stored colours.
 */
#include "URutineComune.h"
#include "UFisierSalvat.h"

#include <QDir>
#include <QtTest>

// Declares the slots only. QtTest pairs each X_data slot with X by name and runs the pairs in the
// order declared here.
class TTestRutineComune : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formatNumber_data();
    void formatNumber();
    void dates_data();
    void dates();
    void decodeDiacritics_data();
    void decodeDiacritics();
    void romanianCase_data();
    void romanianCase();
    void textHelpers();
    void searchWithoutDiacritics_data();
    void searchWithoutDiacritics();
    void proposedFileName_data();
    void proposedFileName();
    void classSummary();
    void pasteOnOneLine_data();
    void pasteOnOneLine();
    void romanianOrder();
    void normalizePath_data();
    void normalizePath();
    void tempFolder();
    void shadeColor_data();
    void shadeColor();
    void hsvRoundTrip_data();
    void hsvRoundTrip();
    void colorGradient();
};

// The value is fixed-point with four implied decimals. It is shown with a dot between thousands
// and a comma before the decimals: 96300 is 9.6300, printed with 2 decimals as 9,63.
void TTestRutineComune::formatNumber_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("9,63") << 2 << qint64(96300) << "9,63";
    QTest::newRow("thousands") << 2 << qint64(12345000) << "1.234,50";
    QTest::newRow("millions, no decimals") << 0 << qint64(12345670000) << "1.234.567";
    QTest::newRow("three digits") << 0 << qint64(9630000) << "963";
    QTest::newRow("123456") << 1 << qint64(1234560000) << "123.456,0";
    // 99990 is 9.9990. With two decimals the extra digits are cut, giving 9,99 rather than 10,00.
    QTest::newRow("cut, not rounded") << 2 << qint64(99990) << "9,99";
    // A negative value below one keeps both the minus sign and the leading zero.
    QTest::newRow("negative below one") << 2 << qint64(-5000) << "-0,50";
    QTest::newRow("four decimals") << 4 << qint64(5) << "0,0005";
    // Asking for more than four decimals stops at the four the value holds: 12345 prints as 1,2345
    // whether 4 or 6 decimals are asked for.
    QTest::newRow("more than four decimals") << 6 << qint64(12345) << "1,2345";
    QTest::newRow("zero") << 2 << qint64(0) << "0,00";
    // The smallest qint64 has no positive counterpart, so this row holds the case where negating
    // the whole value would overflow. -9223372036854775808 is -922337203685477.5808.
    QTest::newRow("most negative") << 4 << std::numeric_limits<qint64>::min() << "-922.337.203.685.477,5808";
}

void TTestRutineComune::formatNumber()
{
    QFETCH(int, decimals);
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(FormatNumber(decimals, value), text);
}

// Three formats of one date: the long form with the month name and an unpadded day, day/month
// padded to two digits, and the short form with a two-digit year.
void TTestRutineComune::dates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("lung");
    QTest::addColumn<QString>("ziLuna");
    QTest::addColumn<QString>("scurt");
    QTest::newRow("5 March 2008") << QDate(2008, 3, 5) << "5 martie 2008" << "05/03" << "05/03/08";
    QTest::newRow("January") << QDate(1999, 1, 31) << "31 ianuarie 1999" << "31/01" << "31/01/99";
    QTest::newRow("December") << QDate(2010, 12, 1) << "1 decembrie 2010" << "01/12" << "01/12/10";
    QTest::newRow("short year padded") << QDate(7, 9, 15) << "15 septembrie 7" << "15/09" << "15/09/??";
    // A null QDate gives empty text in all three formats.
    QTest::newRow("invalid") << QDate() << "" << "" << "";
}

void TTestRutineComune::dates()
{
    QFETCH(QDate, date);
    QFETCH(QString, lung);
    QFETCH(QString, ziLuna);
    QFETCH(QString, scurt);
    QCOMPARE(DateLong(date), lung);
    QCOMPARE(DateDayMonth(date), ziLuna);
    QCOMPARE(DateShort(date), scurt);
}

// An @ followed by a known letter stands for a Romanian letter, and @@ stands for a literal @. Any
// other letter after @ is dropped together with the @, and so is a lone @ at the end.
void TTestRutineComune::decodeDiacritics_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("every letter") << "@a@h@i@s@t@A@H@I@S@T" << "ăâîşţĂÂÎŞŢ";
    QTest::newRow("Brasov") << "Bra@sov" << "Braşov";
    // Traced: @S and @t decode, @@ becomes @ so the x after it stays plain, and @q is an unknown
    // escape that vanishes, leaving Şţ@x.
    QTest::newRow("mixed escapes") << "@S@t@@x@q" << "Şţ@x";
    QTest::newRow("unknown escape dropped") << "a@zb" << "ab";
    QTest::newRow("lone final at sign") << "abc@" << "abc";
    QTest::newRow("no escape") << "Ion Pop" << "Ion Pop";
    // Decoding is not idempotent. The first pass turns @@s into @s, and the second pass, the one
    // the slot runs, turns that into ş, so text must be decoded exactly once.
    QTest::newRow("second pass changes again") << DecodeDiacritics("@@s") << "ş";
}

void TTestRutineComune::decodeDiacritics()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(DecodeDiacritics(in), out);
}

// Only ş, ţ and ă change case, in both the cedilla and comma-below spellings, along with plain
// ASCII. Both functions return â, î and letters such as é unchanged.
void TTestRutineComune::romanianCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mic");
    QTest::addColumn<QString>("mare");
    QTest::newRow("ascii") << "Ion Pop 12" << "ion pop 12" << "ION POP 12";
    QTest::newRow("cedilla") << "ŞŢĂ şţă" << "şţă şţă" << "ŞŢĂ ŞŢĂ";
    QTest::newRow("comma below") << "ȘȚ șț" << "șț șț" << "ȘȚ ȘȚ";
    QTest::newRow("circumflex kept") << "ÂÎ âî" << "ÂÎ âî" << "ÂÎ âî";
    QTest::newRow("other letters kept") << "Éé" << "Éé" << "Éé";
}

void TTestRutineComune::romanianCase()
{
    QFETCH(QString, text);
    QFETCH(QString, mic);
    QFETCH(QString, mare);
    QCOMPARE(LowerRomanian(text), mic);
    QCOMPARE(UpperRomanian(text), mare);
}

// DigitsOnly returns an empty string when no character is a digit, and PadRight never shortens a
// longer string. NearlyEqual's tolerance lies between the two differences tested: 0.0009 counts as
// equal and 0.002 does not.
void TTestRutineComune::textHelpers()
{
    QCOMPARE(DigitsOnly("a1-2 3,4x"), QString("1234"));
    QCOMPARE(DigitsOnly("abc"), QString());
    QCOMPARE(PadRight("ab", 5, '*'), QString("ab***"));
    QCOMPARE(PadRight("abcdef", 3, '*'), QString("abcdef"));
    QVERIFY(NearlyEqual(1.0, 1.0009));
    QVERIFY(!NearlyEqual(1.0, 1.002));
    QVERIFY(NearlyEqual(-2.0, -2.0));
}

// Each row asks whether the typed text occurs in the name once both are folded to plain lower-case
// letters. On either side, cedilla, comma-below and decomposed marks all fold to the base letter,
// and ß folds to ss.
void TTestRutineComune::searchWithoutDiacritics_data()
{
    QTest::addColumn<QString>("nume");
    QTest::addColumn<QString>("cautat");
    QTest::addColumn<bool>("gasit");
    QTest::newRow("cedilla typed, comma-below stored") << QStringLiteral("Ștefania Pop") << QStringLiteral("Ştefan") << true;
    QTest::newRow("comma-below typed, cedilla stored") << QStringLiteral("Ştefan Ion") << QStringLiteral("Ștefan") << true;
    QTest::newRow("no diacritics typed") << QStringLiteral("Ștefania Pop") << QStringLiteral("stefan") << true;
    QTest::newRow("upper case typed") << QStringLiteral("Ţurcanu Ana") << QStringLiteral("TURCANU") << true;
    QTest::newRow("t with comma") << QStringLiteral("Bițică Dan") << QStringLiteral("bitica") << true;
    QTest::newRow("a breve") << QStringLiteral("Bălan Mara") << QStringLiteral("balan") << true;
    QTest::newRow("a circumflex") << QStringLiteral("Vâlcu Ene") << QStringLiteral("valcu") << true;
    QTest::newRow("i circumflex") << QStringLiteral("Învățătoru Ion") << QStringLiteral("invatatoru") << true;
    QTest::newRow("capital diacritics typed") << QStringLiteral("Ionescu Știrbu") << QStringLiteral("ȘTIRBU") << true;
    QTest::newRow("diacritic typed, plain stored") << QStringLiteral("Stefan Pop") << QStringLiteral("Ștefan") << true;
    // Folding does not loosen the substring match itself: stefanu is not inside stefania pop.
    QTest::newRow("other letters still differ") << QStringLiteral("Ștefania Pop") << QStringLiteral("stefanu") << false;
    // Digits take part unchanged, so a search can find part of a code inside parentheses.
    QTest::newRow("digits") << QStringLiteral("Pop (1900101123457)") << QStringLiteral("0101") << true;
    // Marks as separate characters (S + comma below, a + breve), as text pasted from a web page.
    QTest::newRow("decomposed stored") << QString::fromUtf16(u"S\u0326tefan Ba\u0306lan") << QStringLiteral("stefan balan")
                                       << true;
    // Here the typed s carries a combining cedilla, while the stored Ș is a comma-below letter;
    // both fold to s.
    QTest::newRow("decomposed typed") << QStringLiteral("Ștefan Bălan") << QString::fromUtf16(u"s\u0327tefan ba\u0306lan")
                                      << true;
    // Schools of the Hungarian and German minorities write their own letters.
    QTest::newRow("hungarian acute") << QStringLiteral("Bálint Éva") << QStringLiteral("balint") << true;
    QTest::newRow("hungarian double acute") << QStringLiteral("Kőrösi Ödön") << QStringLiteral("korosi odon") << true;
    QTest::newRow("german umlaut") << QStringLiteral("Müller Jürgen") << QStringLiteral("muller") << true;
    // ß matches two letters, so the folded name grows by one character before it is matched
    // against the typed STRAUSS.
    QTest::newRow("german sharp s") << QStringLiteral("Strauß Anna") << QStringLiteral("STRAUSS") << true;
    QTest::newRow("umlaut typed, plain stored") << QStringLiteral("Muller Hans") << QStringLiteral("Müller") << true;
    QTest::newRow("polish stroke") << QStringLiteral("Łukasz Wałęsa") << QStringLiteral("lukasz walesa") << true;
    // Only the marks are removed: á folds to a and so never matches o.
    QTest::newRow("a marked letter is not another letter") << QStringLiteral("Bálint") << QStringLiteral("bolint")
                                                           << false;
}

// Parts are joined with " - " and given the extension the slot passes. Empty or blank parts are
// skipped, and an empty list falls back to Document.
void TTestRutineComune::proposedFileName_data()
{
    QTest::addColumn<QStringList>("parti");
    QTest::addColumn<QString>("nume");
    QTest::newRow("document and student") << QStringList{"Certificat calificare", "Popa Maria"}
                                          << "Certificat calificare - Popa Maria.pdf";
    QTest::newRow("with the date") << QStringList{"Certificat de absolvire", "Clasa a XII-a B", "2026-06-30"}
                                   << "Certificat de absolvire - Clasa a XII-a B - 2026-06-30.pdf";
    QTest::newRow("empty parts left out") << QStringList{"Certificat calificare", "", " "} << "Certificat calificare.pdf";
    // Characters that a file name cannot hold are removed. As this row shows, Pop/Ion: "Ana"? ends
    // as Pop Ion Ana, with single blanks between the words.
    QTest::newRow("characters a name cannot hold") << QStringList{"Certificat", "Pop/Ion: \"Ana\"?"}
                                                   << "Certificat - Pop Ion Ana.pdf";
    QTest::newRow("diacritics kept") << QStringList{"Certificat", "Ştefănescu Ţîru"} << "Certificat - Ştefănescu Ţîru.pdf";
    // Dots are trimmed from both ends of each part, so the only dot left is the one before the
    // extension.
    QTest::newRow("no dot at the ends") << QStringList{"..Certificat.", "Pop."} << "Certificat - Pop.pdf";
    QTest::newRow("nothing") << QStringList{} << "Document.pdf";
}

void TTestRutineComune::proposedFileName()
{
    QFETCH(QStringList, parti);
    QFETCH(QString, nume);
    QCOMPARE(NumeFisierPropus(parti, QStringLiteral("pdf")), nume);
}

// One page uses the singular sentence. For 24 pages and seven unprinted pupils, the summary lists
// the first five names and counts the rest: 7 - 5 = 2 gives "... si inca 2". When a file path is
// given, it closes the text in the platform's separators.
void TTestRutineComune::classSummary()
{
    QCOMPARE(RezumatLot(1, {}), QStringLiteral("S-a scris o pagina."));
    const QString r = RezumatLot(24, {"Pop Ion", "Ana Maria", "A", "B", "C", "D", "E"}, QStringLiteral("/acasa/secretariat/clasa.pdf"));
    QVERIFY(r.startsWith(QStringLiteral("S-au scris 24 pagini.\n7 elevi nu au fost tipariti:\n  Pop Ion\n  Ana Maria")));
    QVERIFY(r.contains(QStringLiteral("... si inca 2")));
    QVERIFY(r.endsWith(QDir::toNativeSeparators(QStringLiteral("/acasa/secretariat/clasa.pdf"))));
}

// Tabs, line breaks (\r\n, \n, U+2028) and any blanks next to them become one space. Breaks at
// either end disappear, other control characters are dropped, and blanks between words with no
// break among them stay as typed.
void TTestRutineComune::pasteOnOneLine_data()
{
    QTest::addColumn<QString>("lipit");
    QTest::addColumn<QString>("rand");
    QTest::newRow("tab between cells") << QStringLiteral("Popa\tMaria") << QStringLiteral("Popa Maria");
    QTest::newRow("windows line break") << QStringLiteral("Popa\r\nMaria") << QStringLiteral("Popa Maria");
    QTest::newRow("breaks and blanks run together")
        << QStringLiteral("Popa \n\n\t Maria") << QStringLiteral("Popa Maria");
    QTest::newRow("a spreadsheet cell's trailing break") << QStringLiteral("Popa Maria\r\n") << QStringLiteral("Popa Maria");
    QTest::newRow("leading break") << QStringLiteral("\nPopa") << QStringLiteral("Popa");
    QTest::newRow("unicode line separator") << QString::fromUtf16(u"Popa\u2028Maria") << QStringLiteral("Popa Maria");
    QTest::newRow("other control characters go") << QStringLiteral("Po\x01pa\x7f") << QStringLiteral("Popa");
    QTest::newRow("inner blanks kept") << QStringLiteral("Popa  Maria") << QStringLiteral("Popa  Maria");
    QTest::newRow("diacritics kept") << QStringLiteral("Ștefan\tȚurcanu") << QStringLiteral("Ștefan Țurcanu");
}

void TTestRutineComune::pasteOnOneLine()
{
    QFETCH(QString, lipit);
    QFETCH(QString, rand);
    QCOMPARE(TextPeUnRand(lipit), rand);
}

void TTestRutineComune::searchWithoutDiacritics()
{
    QFETCH(QString, nume);
    QFETCH(QString, cautat);
    QFETCH(bool, gasit);
    QCOMPARE(ContineFaraDiacritice(nume, cautat), gasit);
}

void TTestRutineComune::romanianOrder()
{
    // Shuffled, then sorted: the Romanian alphabet, whichever spelling of ş and ţ, any case.
    QStringList nume{QStringLiteral("Ţepeş"), QStringLiteral("tudor"), QStringLiteral("Ștefan"), QStringLiteral("Sava"),
                     QStringLiteral("Îonel"), QStringLiteral("Ion"), QStringLiteral("Jitaru"), QStringLiteral("Âra"),
                     QStringLiteral("Ăla"), QStringLiteral("Ana"), QStringLiteral("bogdan"), QStringLiteral("Ţurcan"),
                     QStringLiteral("Şerban"), QStringLiteral("Elev 10"), QStringLiteral("Elev 9"), QStringLiteral("Zaharia")};
    // std::sort needs a strict ordering, so the comparison's sign is turned into a bool. The
    // expected list puts a before ă before â, i before î, and s before ş/ș before t before ţ. Case
    // is ignored, and the numbers in Elev 9 and Elev 10 are compared by value.
    std::sort(nume.begin(), nume.end(), [](const QString &a, const QString &b) { return ComparaRomaneste(a, b) < 0; });
    QCOMPARE(nume, (QStringList{"Ana", "Ăla", "Âra", "bogdan", "Elev 9", "Elev 10", "Ion", "Îonel", "Jitaru", "Sava",
                                "Şerban", "Ștefan", "tudor", "Ţepeş", "Ţurcan", "Zaharia"}));
    // Cedilla against comma-below, and lower against upper case, break ties. So names that look
    // alike still land in one fixed order whatever order they start in.
    QVERIFY(ComparaRomaneste(QStringLiteral("Şerban"), QStringLiteral("Șerban")) != 0);   // a strict order still
    QVERIFY(ComparaRomaneste(QStringLiteral("ana"), QStringLiteral("Ana")) != 0);
}

// Forward slashes become backslashes and runs of separators shrink to one. A leading pair of
// backslashes, as in a network path, is kept, and a leading run of three is left as it was.
void TTestRutineComune::normalizePath_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("slashes") << "C:/a/b" << "C:\\a\\b";
    QTest::newRow("doubled") << "C:\\\\a\\\\\\b" << "C:\\a\\b";
    QTest::newRow("mixed doubled") << "C:/\\a//b" << "C:\\a\\b";
    QTest::newRow("unc kept") << "\\\\server\\\\share/x" << "\\\\server\\share\\x";
    QTest::newRow("unc then slash") << "\\\\\\server" << "\\\\\\server";
}

void TTestRutineComune::normalizePath()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(NormalizePath(in), out);
}

// The folder name ends with a separator so that a file name can be appended directly, the folder
// exists on disk, and each call returns the same string.
void TTestRutineComune::tempFolder()
{
    QVERIFY(TempFolder().endsWith(QDir::separator()));
    QVERIFY(QDir(TempFolder()).exists());
    QCOMPARE(TempFolder(), TempFolder());
}

// The colours are computed here in the data slot, so shadeColor only compares stored pairs.
// ShadeColor adds the three deltas to red, green and blue and clamps each to 0..255: 100-200 gives
// 0, and 150+200 and 200+100 give 255.
void TTestRutineComune::shadeColor_data()
{
    QTest::addColumn<QColor>("rezultat");
    QTest::addColumn<QColor>("asteptat");
    const QColor c(100, 150, 200);
    QTest::newRow("deltas") << ShadeColor(5, -5, 10, c) << QColor(105, 145, 210);
    QTest::newRow("clamped") << ShadeColor(-200, 200, 100, c) << QColor(0, 255, 255);
    // Each named shade applies a fixed set of deltas to (100,150,200). LiteBlue, for one,
    // subtracts 20 from red and green and leaves blue as it is.
    QTest::newRow("LiteBlue") << ShadeLiteBlue(c) << QColor(80, 130, 200);
    QTest::newRow("LiteLiteRed") << ShadeLiteLiteRed(c) << QColor(100, 140, 190);
    QTest::newRow("Lite") << ShadeLite(c) << QColor(120, 170, 220);
    QTest::newRow("LiteLite") << ShadeLiteLite(c) << QColor(110, 160, 210);
    QTest::newRow("LiteLiteGreen") << ShadeLiteLiteGreen(c) << QColor(90, 150, 190);
    QTest::newRow("LiteLiteBlue") << ShadeLiteLiteBlue(c) << QColor(90, 140, 200);
    QTest::newRow("LiteRed") << ShadeLiteRed(c) << QColor(100, 130, 180);
    QTest::newRow("LiteGreen") << ShadeLiteGreen(c) << QColor(80, 150, 180);
    // On black the negative deltas clamp at 0, so the colour stays black.
    QTest::newRow("black stays") << ShadeLiteBlue(Qt::black) << QColor(0, 0, 0);
}

void TTestRutineComune::shadeColor()
{
    QFETCH(QColor, rezultat);
    QFETCH(QColor, asteptat);
    QCOMPARE(rezultat, asteptat);
}

// Hue, saturation and value are fractions from 0 to 1, with hue as a fraction of a full turn:
// green at 120 degrees is 1/3 and magenta at 300 degrees is 5/6.
void TTestRutineComune::hsvRoundTrip_data()
{
    QTest::addColumn<QColor>("culoare");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("v");
    QTest::newRow("red") << QColor(255, 0, 0) << 0.0 << 1.0 << 1.0;
    QTest::newRow("green") << QColor(0, 255, 0) << 1.0 / 3 << 1.0 << 1.0;
    QTest::newRow("blue") << QColor(0, 0, 255) << 2.0 / 3 << 1.0 << 1.0;
    QTest::newRow("magenta wraps") << QColor(255, 0, 255) << 5.0 / 6 << 1.0 << 1.0;
    // Black and white have no hue and come back with hue 0. Both have saturation 0 and differ only
    // in value.
    QTest::newRow("black") << QColor(0, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("white") << QColor(255, 255, 255) << 0.0 << 0.0 << 1.0;
}

void TTestRutineComune::hsvRoundTrip()
{
    QFETCH(QColor, culoare);
    QFETCH(double, h);
    QFETCH(double, s);
    QFETCH(double, v);
    const THsv hsv = RgbToHsv(culoare);
    // QVERIFY2 prints the hue, so a failing row shows the value that was computed.
    QVERIFY2(NearlyEqual(hsv.H, h), qPrintable(QString::number(hsv.H)));
    QVERIFY(NearlyEqual(hsv.S, s));
    QVERIFY(NearlyEqual(hsv.V, v));
    // HsvToRgb must give back exactly the colour the row started from, not just one that is close.
    QCOMPARE(HsvToRgb(hsv), culoare);
}

void TTestRutineComune::colorGradient()
{
    // Black to white: value steps by 1/(n+1), never reaching white.
    const QList<QColor> g = ColorGradient(Qt::black, Qt::white, 1);
    // ColorGradient returns n+1 colours, starting with the first one. For n = 1 the second colour
    // is halfway, 255/2 = 127.5, which comes out as 127.
    QCOMPARE(g.size(), 2);
    QCOMPARE(g[0], QColor(0, 0, 0));
    QCOMPARE(g[1], QColor(127, 127, 127));
    // With both ends the same colour, all ten entries equal that colour.
    const QList<QColor> g9 = ColorGradient(QColor(255, 0, 0), QColor(255, 0, 0), 9);
    QCOMPARE(g9.size(), 10);
    for (const QColor &c : g9)
        QCOMPARE(c, QColor(255, 0, 0));
    // n = 0 gives only the start colour, and a negative n gives an empty list.
    QCOMPARE(ColorGradient(Qt::red, Qt::blue, 0), QList<QColor>{QColor(255, 0, 0)});
    QVERIFY(ColorGradient(Qt::red, Qt::blue, -1).isEmpty());
}

// Creates the application object and runs every slot above, feeding each its _data rows first. The
// moc include below is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TTestRutineComune)
#include "tst_rutinecomune.moc"
