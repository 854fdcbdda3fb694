/*
 * Exercises TAllStuffReg, the printer settings kept under one settings key: the comma-separated
 * list all, plus OglindescFata and OglindescVerso for the two pages. The slots cover the defaults
 * and the creation of the key, writing on destruction and reading back, which instance Curent
 * returns, how a damaged list or mirror value is read and reported through TPrompterScriptat, and
 * a folder that refuses writes. The free helpers are checked as well: parsing a typed margin,
 * quoting and splitting comma lists, and reals written with a decimal comma. Stocat and Stocheaza
 * reach the key directly, so each check sees exactly what is stored.
 */
#include "TMesajEroare.h"
#include "TDirectorTest.h"
#include "TPrompterScriptat.h"
#include "UAllStuffReg.h"
#include "UEroare.h"
#include "UKelQuickRegStuff.h"

#include <QSettings>
#include <QtTest>
#include <memory>

namespace {
QVariant Stocat(const QString &nume) { return DeschideCheie(TAllStuffReg::Cheie)->value(nume); }
void Stocheaza(const QString &nume, const QString &v) { DeschideCheie(TAllStuffReg::Cheie)->setValue(nume, v); }

// Eroare runs a callable and returns the message of the error it raises, or an empty string when
// it raises none, as the rows with an empty expected message show.
constexpr auto Eroare = &MesajEroare;
} // namespace

class TstAllStuffReg : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void implicitSiCreareaCheii()
    {
        TDirectorTest dir;
        QVERIFY(!DeschideCheie(TAllStuffReg::Cheie)->contains(QStringLiteral("all")));
        {
            TAllStuffReg r;
            QVERIFY(!r.Configurat);
            QCOMPARE(r.MargineStangaFata, 0.0);
            QCOMPARE(r.MargineSusVerso, 0.0);
            QCOMPARE(r.MirrorSetting(0), QStringLiteral("*"));
            QCOMPARE(r.MirrorSetting(1), QStringLiteral("*"));
        }
        // The list has twelve items. Items 2 to 12 hold, in order, the eleven settings named in
        // the goala row, from Configurat to IndexImprimanta, and the empty eleventh item is the
        // printer name.
        QCOMPARE(Stocat(QStringLiteral("all")).toString(), QStringLiteral("0,0,0,0,0,0,0,0,0,0,,0"));
        QCOMPARE(Stocat(QStringLiteral("OglindescFata")).toString(), QStringLiteral("*"));
        QCOMPARE(Stocat(QStringLiteral("OglindescVerso")).toString(), QStringLiteral("*"));
    }

    void scrieSiCiteste()
    {
        TDirectorTest dir;
        {
            TAllStuffReg r;
            r.Configurat = true;
            r.LinieOrizontalaJos = true;
            r.ModAlimentare = 3;
            r.MargineStangaFata = 12.5;
            r.MargineSusFata = -1.25;
            r.MargineStangaVerso = 2;
            r.NumeImprimanta = QStringLiteral("HP \"Laser\", birou");
            r.IndexImprimanta = 4;
            r.SetMirrorSetting(0, QStringLiteral("D"));
            r.SetMirrorSetting(1, QStringLiteral("N"));
        }
        // Booleans are written as 0 or 1. Reals have a decimal comma and so are quoted, as is the
        // printer name with its comma, whose inner quotes are doubled.
        QCOMPARE(Stocat(QStringLiteral("all")).toString(),
                 QStringLiteral("0,1,0,0,1,3,\"12,5\",\"-1,25\",2,0,\"HP \"\"Laser\"\", birou\",4"));
        TAllStuffReg r;
        QVERIFY(r.Configurat && !r.FataPeParteaOpusa && !r.LinieVerticalaDreapta && r.LinieOrizontalaJos);
        QCOMPARE(r.ModAlimentare, 3);
        QCOMPARE(r.MargineStangaFata, 12.5);
        QCOMPARE(r.MargineSusFata, -1.25);
        QCOMPARE(r.MargineStangaVerso, 2.0);
        QCOMPARE(r.NumeImprimanta, QStringLiteral("HP \"Laser\", birou"));
        QCOMPARE(r.IndexImprimanta, 4);
        QCOMPARE(r.MirrorSetting(0), QStringLiteral("D"));
        QCOMPARE(r.MirrorSetting(1), QStringLiteral("N"));
    }

    // Only pages 0 and 1 have a mirror setting; other indexes are ignored on write and read as *.
    void oglindireAltaPagina()
    {
        TDirectorTest dir;
        TAllStuffReg r;
        r.SetMirrorSetting(2, QStringLiteral("D"));
        r.SetMirrorSetting(-1, QStringLiteral("D"));
        QCOMPARE(r.MirrorSetting(2), QStringLiteral("*"));
        QCOMPARE(r.OglindescFata, QStringLiteral("*"));
        QCOMPARE(r.OglindescVerso, QStringLiteral("*"));
    }

    void instantaCurenta()
    {
        TDirectorTest dir;
        // Curent names the first instance still alive. A second instance does not take over, and
        // once the current one is destroyed, Curent is null even while b lives, until another
        // instance is made.
        QVERIFY(!TAllStuffReg::Curent());
        auto a = std::make_unique<TAllStuffReg>();
        QCOMPARE(TAllStuffReg::Curent(), a.get());
        auto b = std::make_unique<TAllStuffReg>();
        QCOMPARE(TAllStuffReg::Curent(), a.get());
        a.reset();
        QVERIFY(!TAllStuffReg::Curent());
        auto c = std::make_unique<TAllStuffReg>();
        QCOMPARE(TAllStuffReg::Curent(), c.get());
        b.reset();
        QCOMPARE(TAllStuffReg::Curent(), c.get());
    }

    // A damaged list is read item by item: what cannot be used keeps its default, and the user
    // is told once where the settings live. A reader writes nothing; the print run writes the
    // repaired list.
    void listaStricata_data()
    {
        // all is the stored list, deteriorate the settings named in the warning, citita the list
        // as TextAll gives it back, and unde the advice that ends the warning: printer setup for
        // most items, the paper prompt for margins, and both when nothing can be read.
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("deteriorate");
        QTest::addColumn<QString>("citita");
        QTest::addColumn<QString>("unde");
        const QString expert = QStringLiteral("Refaceti pregatirea imprimantei din \"Configurare imprimanta\".");
        const QString hartie = QStringLiteral("Corectati valoarea in fereastra care cere introducerea diplomei, la "
                                              "urmatoarea tiparire.");
        // The list has only eleven items, so the missing last one takes its default 0.
        QTest::newRow("scurta") << "0,1,0,0,0,1,0,0,0,0,HP" << "IndexImprimanta" << "0,1,0,0,0,1,0,0,0,0,HP,0" << expert;
        QTest::newRow("goala") << "" << "Configurat, FataPeParteaOpusa, LinieVerticalaDreapta, LinieOrizontalaJos, "
                                        "ModAlimentare, MargineStangaFata, MargineSusFata, MargineStangaVerso, "
                                        "MargineSusVerso, NumeImprimanta, IndexImprimanta"
                               << "0,0,0,0,0,0,0,0,0,0,,0" << expert + QLatin1Char(' ') + hartie;
        QTest::newRow("mod") << "0,1,0,0,0,x,0,0,0,0,HP,0" << "ModAlimentare" << "0,1,0,0,0,0,0,0,0,0,HP,0" << expert;
        QTest::newRow("mod necunoscut") << "0,1,0,0,0,7,0,0,0,0,HP,0" << "ModAlimentare" << "0,1,0,0,0,0,0,0,0,0,HP,0"
                                        << expert;
        // The stored list accepts only the decimal comma, so 2.5 falls back to 0, while the 3 next
        // to it is kept.
        QTest::newRow("punct") << "0,1,0,0,0,1,2.5,3,0,0,HP,0" << "MargineStangaFata" << "0,1,0,0,0,1,0,3,0,0,HP,0"
                               << hartie;
        // "30,5" lies beyond the 30 mm bound and falls back to 0, while -30 in the next item, on
        // the bound, is kept.
        QTest::newRow("prea departe") << "0,1,0,0,0,1,0,\"30,5\",-30,0,HP,0" << "MargineSusFata"
                                      << "0,1,0,0,0,1,0,0,-30,0,HP,0" << hartie;
        QTest::newRow("index") << "0,1,0,0,0,1,0,0,0,0,HP,doi" << "IndexImprimanta" << "0,1,0,0,0,1,0,0,0,0,HP,0" << expert;
    }
    void listaStricata()
    {
        QFETCH(QString, all);
        QFETCH(QString, deteriorate);
        QFETCH(QString, citita);
        QFETCH(QString, unde);
        TDirectorTest dir;
        TPrompterScriptat p;
        Stocheaza(QStringLiteral("all"), all);
        Stocheaza(QStringLiteral("OglindescFata"), QStringLiteral("D"));
        {
            // A DoarCitire instance reads and warns, but it never becomes Curent and writes
            // nothing: the damaged list stays stored and OglindescVerso is not created.
            const TAllStuffReg r(TAllStuffReg::DoarCitire);
            QCOMPARE(r.TextAll(), citita);
            QCOMPARE(r.MirrorSetting(0), QStringLiteral("D"));
            QVERIFY(!TAllStuffReg::Curent());
        }
        QCOMPARE(p.Avertizari, QStringList{QStringLiteral("Setarea all din %1 are o valoare care nu poate fi folosita: "
                                                          "\"%2\". Pana la corectare se foloseste valoarea implicita "
                                                          "pentru %3. %4")
                                               .arg(LocCheie(TAllStuffReg::Cheie), all, deteriorate, unde)});
        QCOMPARE(Stocat(QStringLiteral("all")).toString(), all);
        QVERIFY(!DeschideCheie(TAllStuffReg::Cheie)->contains(QStringLiteral("OglindescVerso")));
        // Read again: not reported again; the print run's instance writes the repaired values.
        { TAllStuffReg r; }
        QCOMPARE(p.Avertizari.size(), 1);
        QCOMPARE(Stocat(QStringLiteral("all")).toString(), citita);
        // The valid OglindescFata value D survives the repair unchanged.
        QCOMPARE(Stocat(QStringLiteral("OglindescFata")).toString(), QStringLiteral("D"));
    }

    void oglindaStricata()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        // da is not among the shown values *, D and N, so page 1 falls back to *, and one warning
        // names the setting and where it lives.
        Stocheaza(QStringLiteral("OglindescVerso"), QStringLiteral("da"));
        const TAllStuffReg r(TAllStuffReg::DoarCitire);
        QCOMPARE(r.MirrorSetting(1), QStringLiteral("*"));
        QCOMPARE(p.Avertizari.size(), 1);
        QVERIFY2(p.Avertizari.first().startsWith(QStringLiteral("Setarea OglindescVerso din %1 ")
                                                     .arg(LocCheie(TAllStuffReg::Cheie))),
                 qPrintable(p.Avertizari.first()));
    }

    // A folder that cannot be written: the instance that writes says so once; a reader says nothing.
    void scriereEsuata()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        // BlocheazaDosarul makes the folder of the settings file unwritable.
        TDirectorTest::BlocheazaDosarul(DeschideCheie(TAllStuffReg::Cheie)->fileName());
        { const TAllStuffReg r(TAllStuffReg::DoarCitire); }
        QVERIFY(p.Erori.isEmpty());
        {
            TAllStuffReg r;
            r.MargineStangaFata = 2;
        }
        QCOMPARE(p.Erori, QStringList{QStringLiteral("Nu pot scrie setarile imprimantei in %1. Verificati ca aveti "
                                                     "drept de scriere acolo.").arg(LocCheie(TAllStuffReg::Cheie))});
        // Save raises for its caller (the wizard), and the instance does not try again when it goes.
        {
            TAllStuffReg r;
            // Eroare must return a message, and Erori must still hold only the first error
            // afterwards.
            QVERIFY(!Eroare([&] { r.Save(); }).isEmpty());
        }
        QCOMPARE(p.Erori.size(), 1);
    }

    void margineTastata_data()
    {
        // A typed margin accepts a comma or a point, surrounding blanks, and values from -30 to 30
        // inclusive. Anything else throws with the field's label in the message and leaves v at 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mm");
        QTest::addColumn<QString>("eroare");
        const QString nu = QStringLiteral("Margine stanga: \"%1\" nu este un numar de milimetri. Scrieti de exemplu 2,5 "
                                          "sau -1,5.");
        const QString mult = QStringLiteral("Margine stanga: %1 mm este prea mult. Marginea poate muta pagina cel mult "
                                            "30 mm in fiecare sens (intre -30 si 30).");
        QTest::newRow("virgula") << "2,5" << 2.5 << "";
        QTest::newRow("punct") << "2.5" << 2.5 << "";
        QTest::newRow("negativ, blancuri") << " -1,25 " << -1.25 << "";
        QTest::newRow("limita") << "-30" << -30.0 << "";
        QTest::newRow("limita punct") << "30.0" << 30.0 << "";
        QTest::newRow("peste") << "30,5" << 0.0 << mult.arg("30,5");
        QTest::newRow("sub") << "-45" << 0.0 << mult.arg("-45");
        QTest::newRow("litere") << "doi" << 0.0 << nu.arg("doi");
        QTest::newRow("gol") << "" << 0.0 << nu.arg("");
        QTest::newRow("doua separatoare") << "1,2.5" << 0.0 << nu.arg("1,2.5");
        QTest::newRow("infinit") << "inf" << 0.0 << nu.arg("inf");
    }
    void margineTastata()
    {
        QFETCH(QString, text);
        QFETCH(double, mm);
        QFETCH(QString, eroare);
        double v = 0;
        QCOMPARE(Eroare([&] { v = MargineDinText(text, QStringLiteral("Margine stanga")); }), eroare);
        QCOMPARE(v, mm);
    }

    void listaVirgule_data()
    {
        // An item is quoted when it holds a comma, a blank or a quote, and its quotes are then
        // doubled. A lone empty item is written as "" so that it reads back as one empty item,
        // while empty items among others stay bare.
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<QString>("text");
        QTest::newRow("simple") << QStringList{"0", "1", "abc"} << "0,1,abc";
        QTest::newRow("goale") << QStringList{"a", "", "b", ""} << "a,,b,";
        QTest::newRow("virgula") << QStringList{"12,5", "0"} << "\"12,5\",0";
        QTest::newRow("blanc") << QStringList{"HP Laser", "x"} << "\"HP Laser\",x";
        QTest::newRow("ghilimele") << QStringList{"a\"b"} << "\"a\"\"b\"";
        QTest::newRow("unul gol") << QStringList{""} << "\"\"";
    }
    void listaVirgule()
    {
        QFETCH(QStringList, lista);
        QFETCH(QString, text);
        QCOMPARE(TextDinLista(lista), text);
        QCOMPARE(ListaDinText(text), lista);
    }

    void blanculSeparaLaCitire()
    {
        // When reading, blanks outside quotes also separate items and are dropped, so a b,c gives
        // three items.
        QCOMPARE(ListaDinText(QStringLiteral("  a b,c ,  \"d e\"")), (QStringList{"a", "b", "c", "d e"}));
    }

    void numere_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("text");
        // RealInText writes a decimal comma and no trailing zeros, and it keeps 15 digits of 1/3.
        // That text reads back as 0.333333333333333 rather than 1/3, which is why that row expects
        // the shortened value.
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("2,5") << 2.5 << "2,5";
        QTest::newRow("negativ") << -0.75 << "-0,75";
        QTest::newRow("15 cifre") << 1.0 / 3 << "0,333333333333333";
    }
    void numere()
    {
        QFETCH(double, v);
        QFETCH(QString, text);
        QCOMPARE(RealInText(v), text);
        QCOMPARE(TextInReal(text), text == QLatin1String("0,333333333333333") ? 0.333333333333333 : v);
    }

    void numereGresite_data()
    {
        QTest::addColumn<QString>("text");
        // TextInReal accepts only the decimal-comma form; each of these texts throws with the text
        // quoted in the message.
        QTest::newRow("gol") << "";
        QTest::newRow("litere") << "abc";
        QTest::newRow("punct") << "1.5";
        QTest::newRow("doua virgule") << "1,5,2";
        QTest::newRow("infinit") << "inf";
    }
    void numereGresite()
    {
        QFETCH(QString, text);
        QCOMPARE(Eroare([&] { TextInReal(text); }), QStringLiteral("'%1' nu este o valoare reala valida").arg(text));
    }
};

QTEST_MAIN(TstAllStuffReg)
#include "tst_allstuffreg.moc"
