/*
 * Tests a settings store and the dialog that edits the global print settings. Test classes derived
 * from TKelRegistryClass load their properties when built and save them when destroyed, so each
 * braced scope is one load-and-save cycle. TKelRTTIShell exposes those properties by sorted index.
 * The dialog tests seed the settings file by hand with ScrieFisier and read it back raw with
 * ContinutFisier or parsed with Stocate. TPrompterScriptat collects the warnings and errors to be
 * counted and matched. Most slots create a TDirectorTest first, and the path checks expect the
 * settings files to sit under its "settings" folder.
 */
#include "UNoteInLitere.h"
#include "TMesajEroare.h"
#include "TDirectorTest.h"
#include "TPrompterScriptat.h"
#include "UEditorConfigGlobal.h"
#include "UEroare.h"
#include "UKelQuickRegStuff.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QSettings>
#include <sys/stat.h>
#include <QTabWidget>
#include <QtTest>

using TValori = QMap<QString, QString>;

namespace {
// Key opened by both test classes; the tests read it back through DeschideCheie to see what was
// written.
const QString CheieProba = QStringLiteral("Software\\Firma Proba\\Program\\1\\Setari");

// Holds one property of each kind the store handles: int, text, double, 64-bit integer and two Qt
// enum/flag types. The property name, not the member name, is what the tests find as the stored
// key ("numar" for Numar).
class TSetariProba : public TKelRegistryClass
{
    Q_OBJECT
    Q_PROPERTY(int numar MEMBER Numar)
    Q_PROPERTY(QString Zeta MEMBER Zeta)
    Q_PROPERTY(double Real MEMBER Real)
    Q_PROPERTY(qint64 Mare MEMBER Mare)
    Q_PROPERTY(Qt::Alignment Aliniere MEMBER Aliniere)
    Q_PROPERTY(Qt::CheckState Stare MEMBER Stare)

public:
    // TSetariDerivate passes false, so building it reads nothing from the store.
    explicit TSetariProba(bool incarca = true) : TKelRegistryClass(CheieProba)
    {
        if (incarca)
            Incarca();
    }
    // Saving in the destructor is what makes leaving a scope write the file;
    // unchangedValuesAreNotRewritten expects no write when nothing changed.
    ~TSetariProba() override { Salveaza(); }
    int Numar = 0;
    QString Zeta;
    double Real = 0;
    qint64 Mare = 0;
    // No initializer: a default-constructed Qt::Alignment holds no flags (value 0), and that 0 is
    // still stored as "Aliniere".
    Qt::Alignment Aliniere;
    Qt::CheckState Stare = Qt::Unchecked;
};

// A descendant repeating a name in other letters and adding one of its own.
class TSetariDerivate : public TSetariProba
{
    Q_OBJECT
    Q_PROPERTY(QString alfa MEMBER Alfa)
    Q_PROPERTY(QString ZETA MEMBER AltZeta)
public:
    // The shell test expects "ZETA" listed and the base's "Zeta" not: 8 declared properties yield
    // 7 names.
    TSetariDerivate() : TSetariProba(false) {}
    QString Alfa, AltZeta;
};

constexpr auto Eroare = &MesajEroare;

// Every key under the global key as text, in a QMap so that keys() comes out sorted for the list
// comparisons.
QMap<QString, QString> Stocate()
{
    const auto s = DeschideCheie(TInfoGlobal2005::CheieGlobal());
    QMap<QString, QString> r;
    for (const QString &k : s->allKeys())
        r.insert(k, s->value(k).toString());
    return r;
}

// Path of the file behind the global key; both the writer and the raw reader below use it.
QString FisierSetari() { return DeschideCheie(TInfoGlobal2005::CheieGlobal())->fileName(); }

// The settings file as a person would write it by hand: every value as it stands.
void ScrieFisier(const QMap<QString, QString> &valori)
{
    // An empty map leaves no file at all, which is how the "first use" row starts.
    if (valori.isEmpty())
        return;
    // The folder is created first, because opening a file for writing fails when its directory
    // does not exist.
    QDir().mkpath(QFileInfo(FisierSetari()).absolutePath());
    QFile f(FisierSetari());
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Values are written unescaped, so "a, b" reaches the reader as an INI list rather than one
    // text.
    f.write("[General]\n");
    for (auto it = valori.begin(); it != valori.end(); ++it)
        f.write((it.key() + QLatin1Char('=') + it.value() + QLatin1Char('\n')).toUtf8());
}

// The file's bytes; empty when there is none.
QByteArray ContinutFisier()
{
    QFile f(FisierSetari());
    // Without a file this gives an empty array, so a file that is still absent after "Renunt"
    // compares equal.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Looks a child up by object name and aborts the whole run with qFatal if it is absent, so a
// renamed widget fails loudly instead of being dereferenced as null.
template <typename T> T *Copil(QWidget &w, const char *nume)
{
    T *c = w.findChild<T *>(QLatin1String(nume));
    if (!c)
        qFatal("missing %s", nume);
    return c;
}
} // namespace

class TstEditorConfigGlobal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shellListsPropertiesSortedWithKinds()
    {
        TDirectorTest dir;
        TSetariDerivate o;
        TKelRTTIShell shell(&o);
        QStringList nume;
        QList<TKelRTTIShell::TTip> tipuri;
        for (int i = 0; i < shell.NumarProprietati(); ++i) {
            nume << shell.NumeProprietate(i);
            tipuri << shell.TipProprietate(i);
        }
        // The names are sorted without regard to case ("alfa" before "Aliniere", "ZETA" last), and
        // the names of both classes are merged into one list.
        QCOMPARE(nume, (QStringList{"alfa", "Aliniere", "Mare", "numar", "Real", "Stare", "ZETA"}));
        using T = TKelRTTIShell;
        // Kinds by position: int, the Qt flag and enum types and qint64 count as integers, QString
        // as text, and double as tipAltul.
        QCOMPARE(tipuri, (QList<T::TTip>{T::tipText, T::tipIntreg, T::tipIntreg, T::tipIntreg, T::tipAltul, T::tipIntreg, T::tipText}));
        // Index 3 in the sorted list is "numar", so the write lands in Numar.
        shell.SeteazaProprietate(3, 41);
        QCOMPARE(o.Numar, 41);
        QCOMPARE(shell.ValoareProprietate(3), QVariant(41));
    }

    // Integers and texts go through the store under the property's name; reals are not stored.
    void savesAndLoadsByKind()
    {
        TDirectorTest dir;
        {
            TSetariProba o;
            o.Numar = -7;
            o.Zeta = QString::fromUtf8("Ştefan");
            o.Real = 2.5;
            o.Mare = 123456;
            // The scope ends here, and the destructor stores the values that are then read back
            // below.
            o.Stare = Qt::Checked;
        }
        // The write has to create the settings folder inside the test directory.
        QVERIFY(QFileInfo(dir.Cale(QStringLiteral("settings"))).isDir());
        const auto s = DeschideCheie(CheieProba);
        // "Real" is absent because reals are not stored. "Aliniere" is present with its initial 0.
        // "numar" keeps the property's spelling.
        QCOMPARE(s->allKeys(), (QStringList{"Aliniere", "Mare", "Stare", "Zeta", "numar"}));
        TSetariProba o;
        QCOMPARE(o.Numar, -7);
        QCOMPARE(o.Zeta, QString::fromUtf8("Ştefan"));
        // Not stored, so a fresh load leaves the initial 0.
        QCOMPARE(o.Real, 0.0);
        QCOMPARE(o.Mare, qint64(123456));
        QCOMPARE(o.Stare, Qt::Checked);
    }

    // Freeing writes what changed; an unchanged object leaves the file as it was (no rewrite).
    void unchangedValuesAreNotRewritten()
    {
        TDirectorTest dir;
        {
            TSetariProba o;
            o.Numar = 3;
            o.Zeta = QStringLiteral("z");
        }
        const QString fisier = DeschideCheie(CheieProba)->fileName();
        // Inode of the settings file, or 0 when stat fails. A changed inode is taken as proof that
        // the file was written again.
        const auto inod = [&] {
            struct stat st {};
            return ::stat(QFile::encodeName(fisier).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        const ino_t inainte = inod();
        // Checks that the file exists; otherwise two zero inodes would compare equal.
        QVERIFY(inainte != 0);
        { TSetariProba o; }
        QCOMPARE(inod(), inainte);
        {
            TSetariProba o;
            o.Zeta = QStringLiteral("alt");
        }
        // One changed field is enough to rewrite the file.
        QVERIFY(inod() != inainte);
        TSetariProba o;
        QCOMPARE(o.Numar, 3);
        QCOMPARE(o.Zeta, QStringLiteral("alt"));
    }

    // A value of the wrong kind does not stop the loading: it keeps its initial value and is
    // reported once in the run, naming the file it lives in.
    void wrongKindIsReportedOnce()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        // Text that is not an integer, under the integer property's key; "Zeta" beside it is valid
        // and must still load.
        DeschideCheie(CheieProba)->setValue(QStringLiteral("numar"), QStringLiteral("sapte"));
        DeschideCheie(CheieProba)->setValue(QStringLiteral("Zeta"), QStringLiteral("z"));
        // Two loads in the same run, yet the check below expects a single warning.
        for (int i = 0; i < 2; ++i) {
            TSetariProba o;
            QCOMPARE(o.Numar, 0);
            QCOMPARE(o.Zeta, QStringLiteral("z"));
        }
        // Only the first load reports the bad value.
        QCOMPARE(p.Avertizari.size(), 1);
        const QString fisier = QDir::toNativeSeparators(DeschideCheie(CheieProba)->fileName());
        QVERIFY(fisier.startsWith(dir.Cale(QStringLiteral("settings"))));
        // The message names the file by its native path and the value that stays in use, 0.
        QCOMPARE(p.Avertizari.first(),
                 QStringLiteral("Setarea numar din %1 are o valoare care nu poate fi folosita: \"sapte\". Pana la "
                                "corectare se foloseste \"0\".").arg(fisier));
    }

    void globalInfoValueNames()
    {
        TDirectorTest dir;
        // The global key is fixed text, compared exactly.
        QCOMPARE(TInfoGlobal2005::CheieGlobal(), QStringLiteral("Software\\Tavrin SOFT\\Velunda\\2009\\Global"));
        {
            TInfoGlobal2005 info;
            // A fresh store gives empty values.
            QVERIFY(info.NotaDiploma().isEmpty() && info.ScriuCuLitereMari().isEmpty());
            info.SetMedieCotor(QStringLiteral("NOTA"));
        }
        const auto v = Stocate();
        // One setter call stores all seven names, so saving this record writes every value, not
        // only the changed one.
        QCOMPARE(v.keys(), (QStringList{"MedieCotor", "MedieDiploma", "NotaCotor", "NotaDiploma", "ScriuCuLitereMari",
                                        "SufixBaieti", "SufixFete"}));
        QCOMPARE(v.value("MedieCotor"), QStringLiteral("NOTA"));
        TInfoGlobal2005 info;
        QCOMPARE(info.MedieCotor(), QStringLiteral("NOTA"));
    }

    void dialogLayout()
    {
        TDirectorTest dir;
        TEditorConfigGlobal d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Editor informatii globale"));
        // The exact size and positions pin the layout of the form.
        QCOMPARE(d.size(), QSize(588, 347));
        auto *pc = Copil<QTabWidget>(d, "RzPageControl1");
        QCOMPARE(pc->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
        // The first tab is hidden and the second is current.
        QVERIFY(!pc->isTabVisible(0));
        QCOMPARE(pc->tabText(1), QStringLiteral("Mod tiparire note"));
        QCOMPARE(Copil<QComboBox>(d, "RzComboBox3")->pos(), QPoint(24, 96));
        QCOMPARE(Copil<QComboBox>(d, "RzComboBox6")->pos(), QPoint(216, 168));
        QCOMPARE(Copil<QComboBox>(d, "RzComboBox4")->count(), 4);
        QCOMPARE(Copil<QPushButton>(d, "RzBitBtn1")->pos(), QPoint(512, 8));
        QCOMPARE(Copil<QPushButton>(d, "RzBitBtn2")->text(), QStringLiteral("Renunt"));
        QCOMPARE(Copil<QRadioButton>(d, "RzRadioButton1")->text(), QStringLiteral("Scriu notele cu LITERE MARI"));
        QCOMPARE(Copil<QLabel>(d, "RzLabel3")->text(), QStringLiteral("Nota:"));
        QCOMPARE(Copil<QComboBox>(d, "RzComboBox1")->count(), 3);
    }

    // The boxes show what the printing does with what is stored; opening and "Renunt" write
    // nothing. A value the printing cannot use is reported once, naming its file, and its box
    // shows what is used in its place.
    void opening_data()
    {
        QTest::addColumn<TValori>("inainte");
        QTest::addColumn<QStringList>("afisate");
        QTest::addColumn<bool>("litereMari");
        QTest::addColumn<QString>("fete");
        QTest::addColumn<QStringList>("raportate");
        // With no file, all four mode boxes show "NOTA", the small-letter button is chosen, the
        // girls' suffix box shows "dra", and nothing is reported.
        QTest::newRow("first use") << TValori{} << QStringList{"NOTA", "NOTA", "NOTA", "NOTA"} << false << "dra"
                                   << QStringList{};
        const TValori stocat{{"NotaDiploma", "NOTA"}, {"MedieDiploma", "NOTA/LITERE"}, {"NotaCotor", "NOTA/PROCENT"},
                             {"MedieCotor", "NOTA(PROCENT)"}, {"ScriuCuLitereMari", "1"}, {"SufixFete", "doamna"},
                             {"SufixBaieti", "dl"}};
        QTest::newRow("stored") << stocat << QStringList{"NOTA", "NOTA/LITERE", "NOTA/PROCENT", "NOTA(PROCENT)"}
                                << true << "doamna" << QStringList{};
        TValori mici = stocat;
        // "nota/litere" in small letters is not used: the box falls back to "NOTA" and the value
        // is reported. "0" is valid, so it only selects the small-letter button.
        mici["MedieDiploma"] = "nota/litere";
        mici["ScriuCuLitereMari"] = "0";
        QTest::newRow("mode in small letters") << mici << QStringList{"NOTA", "NOTA", "NOTA/PROCENT", "NOTA(PROCENT)"}
                                               << false << "doamna" << QStringList{"MedieDiploma"};
        TValori stricate = stocat;
        // "da" is not accepted as a flag, so the radio falls back to small letters. Both damaged
        // names are reported, in this order.
        stricate["NotaCotor"] = "a, b";          // an INI list: not a text
        stricate["ScriuCuLitereMari"] = "da";
        QTest::newRow("damaged") << stricate << QStringList{"NOTA", "NOTA/LITERE", "NOTA", "NOTA(PROCENT)"} << false
                                 << "doamna" << QStringList{"NotaCotor", "ScriuCuLitereMari"};
    }
    void opening()
    {
        QFETCH(TValori, inainte);
        QFETCH(QStringList, afisate);
        QFETCH(bool, litereMari);
        QFETCH(QString, fete);
        QFETCH(QStringList, raportate);
        TDirectorTest dir;
        TPrompterScriptat p;
        ScrieFisier(inainte);
        // Bytes before opening, so the check at the end can prove that opening and "Renunt" wrote
        // nothing.
        const QByteArray fisierInainte = ContinutFisier();
        TEditorConfigGlobal d;
        QStringList vazute;
        // Boxes in this order show NotaDiploma, MedieDiploma, NotaCotor and MedieCotor.
        for (const char *n : {"RzComboBox3", "RzComboBox4", "RzComboBox5", "RzComboBox6"})
            vazute << Copil<QComboBox>(d, n)->currentText();
        QCOMPARE(vazute, afisate);
        QCOMPARE(Copil<QRadioButton>(d, "RzRadioButton1")->isChecked(), litereMari);
        QCOMPARE(Copil<QRadioButton>(d, "RzRadioButton2")->isChecked(), !litereMari);
        QCOMPARE(Copil<QComboBox>(d, "RzComboBox1")->currentText(), fete);
        QCOMPARE(p.Avertizari.size(), raportate.size());
        // Warnings must start with the setting name and this location, and end with the hint to
        // fix the value in the dialog.
        const QString fisier = LocCheie(TInfoGlobal2005::CheieGlobal());
        for (int i = 0; i < raportate.size(); ++i) {
            QVERIFY2(p.Avertizari[i].startsWith(QStringLiteral("Setarea %1 din %2 ").arg(raportate[i], fisier)),
                     qPrintable(p.Avertizari[i]));
            QVERIFY2(p.Avertizari[i].endsWith(QStringLiteral("Alegeti valoarea dorita in \"Configurare nota\" si "
                                                              "apasati \"Ok\".")), qPrintable(p.Avertizari[i]));
        }
        // The same values read again (a preview) are not reported twice.
        { TInfoGlobal2005 citita(TInfoGlobal2005::DoarCitire); }
        QCOMPARE(p.Avertizari.size(), raportate.size());
        QTest::mouseClick(Copil<QPushButton>(d, "RzBitBtn2"), Qt::LeftButton);
        // "Renunt" closes the dialog with result 2.
        QCOMPARE(d.result(), 2);
        QCOMPARE(ContinutFisier(), fisierInainte);
    }

    // "Ok" writes every choice, and a damaged value is replaced by what the box shows.
    void okWritesChoices()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        // Only two values, both unusable, so the rest come from defaults and the two come from
        // what their boxes show.
        ScrieFisier({{"MedieDiploma", "nota/litere"}, {"NotaCotor", "a, b"}});
        TEditorConfigGlobal d;
        // Index 3 of the NotaDiploma box stores "NOTA/LITERE"; index 2 of the MedieCotor box
        // stores "NOTA/PROCENT".
        Copil<QComboBox>(d, "RzComboBox3")->setCurrentIndex(3);
        Copil<QComboBox>(d, "RzComboBox6")->setCurrentIndex(2);
        Copil<QRadioButton>(d, "RzRadioButton1")->setChecked(true);
        // This box feeds SufixBaieti; SufixFete keeps its default "dra".
        Copil<QComboBox>(d, "RzComboBox2")->setCurrentText(QStringLiteral("dl"));
        QTest::mouseClick(Copil<QPushButton>(d, "RzBitBtn1"), Qt::LeftButton);
        QCOMPARE(d.result(), 1);
        QVERIFY(p.Erori.isEmpty());
        const auto v = Stocate();
        QCOMPARE(v.value("NotaDiploma"), QStringLiteral("NOTA/LITERE"));
        // The damaged small-letter value is replaced by "NOTA", the text its box showed.
        QCOMPARE(v.value("MedieDiploma"), QStringLiteral("NOTA"));
        QCOMPARE(v.value("NotaCotor"), QStringLiteral("NOTA"));
        QCOMPARE(v.value("MedieCotor"), QStringLiteral("NOTA/PROCENT"));
        QCOMPARE(v.value("ScriuCuLitereMari"), QStringLiteral("1"));
        QCOMPARE(v.value("SufixFete"), QStringLiteral("dra"));
        QCOMPARE(v.value("SufixBaieti"), QStringLiteral("dl"));
        // Repaired: read again without a report.
        const int raportate = p.Avertizari.size();
        TInfoGlobal2005 info(TInfoGlobal2005::DoarCitire);
        QCOMPARE(info.NotaCotor(), QStringLiteral("NOTA"));
        // The repaired file reads back without a new warning.
        QCOMPARE(p.Avertizari.size(), raportate);
    }

    // A settings folder that cannot be written: "Ok" says so once and the dialog stays open with
    // the choices, which a later "Ok" stores.
    void unwritableFolder()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        // The returned path is removed later, which lets the second "Ok" write.
        const QString dosar = TDirectorTest::BlocheazaDosarul(FisierSetari());
        TEditorConfigGlobal d;
        // Shown, so that isVisible after the failed "Ok" tells whether the dialog closed.
        d.show();
        Copil<QComboBox>(d, "RzComboBox4")->setCurrentIndex(2);
        QTest::mouseClick(Copil<QPushButton>(d, "RzBitBtn1"), Qt::LeftButton);
        QCOMPARE(p.Erori.size(), 1);
        QVERIFY2(p.Erori.first().startsWith(QStringLiteral("Nu pot scrie setarile in %1")
                                                .arg(LocCheie(TInfoGlobal2005::CheieGlobal()))),
                 qPrintable(p.Erori.first()));
        QVERIFY(d.isVisible());
        // Result 0: the failed write left the dialog open with the choice still set.
        QCOMPARE(d.result(), 0);
        QCOMPARE(Copil<QComboBox>(d, "RzComboBox4")->currentIndex(), 2);
        QVERIFY(QFile::remove(dosar));
        QTest::mouseClick(Copil<QPushButton>(d, "RzBitBtn1"), Qt::LeftButton);
        // The successful retry adds no error, closes with result 1 and stores the kept choice
        // (index 2 gives "NOTA/PROCENT").
        QCOMPARE(p.Erori.size(), 1);
        QCOMPARE(d.result(), 1);
        QCOMPARE(Stocate().value("MedieDiploma"), QStringLiteral("NOTA/PROCENT"));
    }

    // Each mode item shows its sample lines, centred.
    void itemSamples()
    {
        // Four items, each in a 161x32 band.
        QImage img(161, 32 * 4, QImage::Format_RGB32);
        QPainter p(&img);
        QPalette pal;
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        pal.setColor(QPalette::Highlight, Qt::blue);
        for (int i = 0; i < 4; ++i)
            TEditorConfigGlobal::RzComboBox3DrawItem(p, QRect(0, 32 * i, 161, 32), i, i == 1, pal);
        p.end();
        QCOMPARE(img.pixelColor(2, 32 + 2), QColor(Qt::blue));
        QCOMPARE(img.pixelColor(2, 2), QColor(Qt::white));
        // Counts the separate runs of rows that hold any dark pixel, which gives the number of
        // text lines in one band. Item 1 is skipped because blue has qGray 39 (255*5/32), so its
        // whole band would count as one line.
        auto randuriCuText = [&](int item) {
            int randuri = 0;
            bool inText = false;
            for (int y = 32 * item; y < 32 * item + 32; ++y) {
                bool are = false;
                for (int x = 0; x < 161; ++x)
                    are |= qGray(img.pixel(x, y)) < 128;
                if (are && !inText)
                    ++randuri;
                inText = are;
            }
            return randuri;
        };
        // Item 0 draws one line; items 2 and 3 draw two.
        QCOMPARE(randuriCuText(0), 1);
        QCOMPARE(randuriCuText(2), 2);
        QCOMPARE(randuriCuText(3), 2);
    }

    // The samples are the certificates' own words, in the letter case the dialog has chosen.
    void samplesFollowTheCase()
    {
        QPalette pal;
        const auto mostra = [&](bool mari) {
            QImage img(161, 32, QImage::Format_RGB32);
            QPainter p(&img);
            // The extra last argument selects capital letters for the sample.
            TEditorConfigGlobal::RzComboBox3DrawItem(p, QRect(0, 0, 161, 32), 3, false, pal, mari);
            return img;
        };
        QVERIFY(mostra(true) != mostra(false));
        // Shows the words for 963 in small letters, with the NotaSlashLitere mode.
        QCOMPARE(TexteNota(963, {NoteInLitere::NotaSlashLitere, false}).Litere, QString::fromUtf8("(nouă, şaizecişitrei)"));
        TPrompterScriptat p;
        TEditorConfigGlobal d;
        auto *mari = d.findChild<QRadioButton *>(QStringLiteral("RzRadioButton1"));
        mari->setChecked(true);
        // Each mode box follows the chosen radio button.
        for (const TComboModNota *c : d.findChildren<TComboModNota *>())
            QVERIFY(c->LitereMari());
        d.findChild<QRadioButton *>(QStringLiteral("RzRadioButton2"))->setChecked(true);
        for (const TComboModNota *c : d.findChildren<TComboModNota *>())
            QVERIFY(!c->LitereMari());
    }
};

QTEST_MAIN(TstEditorConfigGlobal)
#include "tst_editorconfigglobal.moc"
