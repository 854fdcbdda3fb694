/*
 * Qt Test cases for the insert-paper prompt and the page-printing path, driven without a user.
 * Each test makes a temporary directory (TDirectorTest) and a scripted prompter
 * (TPrompterScriptat). The prompter's Dialoguri queue holds one lambda per modal dialog, in the
 * order the dialogs open, and Raspunsuri holds yes/no answers. Its lists record what was shown:
 * Mesaje, Avertizari, Erori, Intrebari and DialoguriDeschise. Helpers put printer settings in
 * place through TAllStuffReg, and TImprimanteProba swaps the printer list so every job lands in a
 * PDF file. Tests then call AskForPaper or PrintPage and compare the returned values, stored
 * settings and PDF contents.
 */
#include "FormularDePrintat.h"
#include "InsertPaper.h"
#include "UUmplereFormular.h"
#include "PrintWizUnit.h"
#include "UImprimante.h"
#include "QFormularTextArea.h"
#include "TCititorPdf.h"
#include "TPozitiePdf.h"
#include "TDirectorTest.h"
#include "TPrompterScriptat.h"
#include "UAllStuffReg.h"
#include "UKelQuickRegStuff.h"
#include "UImaginiImprimanta.h"
#include "UIncarcaMachete.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>
#include <memory>

// Lets QMarginsF travel through QTest::addColumn and QFETCH, which pdf_data and pdf need for the
// unprintable-margin column.
Q_DECLARE_METATYPE(QMarginsF)

namespace {
// Clicks the child push button with this object name as a mouse would, so the dialog's own click
// handling runs rather than a direct slot call.
void Apasa(QDialog *d, const char *nume) { QTest::mouseClick(d->findChild<QPushButton *>(QLatin1String(nume)), Qt::LeftButton); }

// The "*" defaults leave both rotation choices unset, the state oglindaInitiala treats as never
// chosen by the user.
void Calibrare(int mod, bool opusa, const QString &oglindaFata = QStringLiteral("*"),
               const QString &oglindaVerso = QStringLiteral("*"))
{
    // Fields are only assigned on a local TAllStuffReg. Later TAllStuffReg objects in the tests
    // see them, so they reach storage through whatever this object does when it is destroyed at
    // the closing brace.
    TAllStuffReg r;
    r.Configurat = true;
    r.ModAlimentare = mod;
    r.FataPeParteaOpusa = opusa;
    r.OglindescFata = oglindaFata;
    r.OglindescVerso = oglindaVerso;
}

// Answers the prompt: types the margins, sets the check box, presses Ok.
std::function<int(QDialog *)> Raspunde(const QString &stanga, const QString &sus, bool oglinda)
{
    // Captures the texts by value, so the returned function can run after this call has returned,
    // when the prompter opens the dialog.
    return [=](QDialog *d) {
        auto *f = static_cast<TInsertPaperForm *>(d);
        f->EditMargineStanga->setText(stanga);
        f->EditMargineSus->setText(sus);
        // Clicks only when the state differs, so the box ends at the wanted value whatever its
        // initial state, and the change goes through the same path as a user's click.
        if (f->CheckBoxOglinda->isChecked() != oglinda)
            QTest::mouseClick(f->CheckBoxOglinda, Qt::LeftButton);
        Apasa(d, "ButonOk");
        // Returns the dialog's own result after Ok, so a rejected Ok (bad margin) reaches the
        // prompter as a non-accepted result.
        return d->result();
    };
}
// The printers of a test machine: every job goes to a PDF file, and the printer it was meant
// for is recorded.
struct TImprimanteProba : TImprimante
{
    // Two installed printers. The default is "Birou", so a test that prepares "Secretariat" can
    // tell the prepared printer apart from the system default.
    QStringList Lista{QStringLiteral("Birou"), QStringLiteral("Secretariat")};
    QString Implicit = QStringLiteral("Birou");
    QString Fisier;
    // Mutable because Alege is const but still has to record each name it is asked for, in order.
    // Tests compare it to see which printer a job went to, or that none was chosen.
    mutable QStringList Alese;
    // The printer list that was active before this one. The destructor puts it back.
    TImprimante *m_vechi;

    // Installs itself as the printer list on construction, so the object must stay alive for as
    // long as the test prints.
    explicit TImprimanteProba(const QString &fisier) : Fisier(fisier), m_vechi(SeteazaImprimante(this)) {}
    ~TImprimanteProba() override
    {
        SeteazaImprimante(m_vechi);
        // Clears the output file on the shared current printer, so a later test does not write
        // into this test's PDF.
        ImprimantaCurenta().setOutputFileName(QString());
    }
    QStringList Nume() const override { return Lista; }
    QString Implicita() const override { return Implicit; }
    void Alege(QPrinter &imprimanta, const QString &nume) const override
    {
        Alese << nume;
        // Every chosen printer becomes a PDF writer at Fisier, whatever its name, so the job can
        // be read back with TitluPdf or checked with QFile::exists.
        imprimanta.setOutputFormat(QPrinter::PdfFormat);
        imprimanta.setOutputFileName(Fisier);
    }
};

// Reads the layout from the build tree's layouts folder and wraps it in a shared pointer, the form
// TUmplereFormular::CuTexte takes.
std::shared_ptr<TDocumentFormular> Document(const QString &macheta)
{
    return std::make_shared<TDocumentFormular>(
        TCititorFormular::Citeste(TDirectorTest::DinBuild(QStringLiteral("layouts/") + macheta)));
}

// A page of the ZEZ certificate with a letter in every area: one letter fits every box, so the
// check before printing has nothing to ask.
struct TPaginaZez
{
    // Fills page 0 so that each area holds the single letter "T".
    TPaginaUmpluta s = TUmplereFormular::CuTexte(Document(Machete::ZEZ), 0, [](const TArieFormular &) { return QStringLiteral("T"); });
};

// Mirror settings are "N" for both sides, with mode 2 unless given. The second TAllStuffReg is
// created after Calibrare's object is gone, so it adds the printer name and a front left margin of
// 2.5 on top of that calibration.
void CalibrarePentru(const QString &imprimanta, int mod = 2)
{
    Calibrare(mod, false, QStringLiteral("N"), QStringLiteral("N"));
    TAllStuffReg r;
    r.NumeImprimanta = imprimanta;
    r.MargineStangaFata = 2.5;
}

// The wizard, answered from page 0 to the end with its first choices.
std::function<int(QDialog *)> TerminaExpertul(QString &imprimantaAleasa)
{
    // Captures the caller's string by reference; it must outlive the dialog run, which holds in
    // imprimantaDisparuta because inExpert lives for the whole test.
    return [&imprimantaAleasa](QDialog *d) {
        auto *w = static_cast<TPrintWiz *>(d);
        // Records the printer the wizard's list starts on before any page is answered.
        imprimantaAleasa = w->ListaImprimante->currentItem()->text(0);
        // Presses Next until the wizard reports it is finished. The cap of 12 presses stops a
        // wizard that never finishes from looping for ever.
        for (int i = 0; i < 12 && !w->Terminat(); ++i)
            QTest::mouseClick(w->ButonInainte, Qt::LeftButton);
        return d->result();
    };
}
} // namespace

// Each private slot is a test case, and each *_data slot supplies rows for the slot of the same
// name without the suffix.
class TstInsertPaper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test, so nothing TListaParticularizareTextArea keeps from an earlier test
    // carries into the next.
    void init() { TListaParticularizareTextArea::Uita(); }

    // The window's caption names the page to put in, whichever side the printer prints on.
    void titlu_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("opusa");
        QTest::addColumn<QString>("titlu");
        // The four rows differ in opusa but share a caption per page, so the caption depends only
        // on pagina.
        QTest::newRow("fata opusa") << 0 << true << "Introduceti diploma in imprimanta - Fata";
        QTest::newRow("fata") << 0 << false << "Introduceti diploma in imprimanta - Fata";
        QTest::newRow("verso opusa") << 1 << true << "Introduceti diploma in imprimanta - Verso";
        QTest::newRow("verso") << 1 << false << "Introduceti diploma in imprimanta - Verso";
    }
    void titlu()
    {
        QFETCH(int, pagina);
        QFETCH(bool, opusa);
        QFETCH(QString, titlu);
        TDirectorTest dir;
        // No dialog answer is queued. The test expects cancel as the result, while the caption
        // still appears in DialoguriDeschise.
        TPrompterScriptat p;
        Calibrare(2, opusa, QStringLiteral("N"), QStringLiteral("N"));
        TAllStuffReg reg;
        bool r = true;
        double s = 0, u = 0;
        // AskForPaper takes the page (0 front, 1 back) and fills r with the rotation box, s with
        // the left margin and u with the top margin, as margini shows.
        QCOMPARE(TInsertPaperForm::Instanta().AskForPaper(pagina, r, s, u), int(UI::RezultatRenunt));
        QCOMPARE(p.DialoguriDeschise, QStringList{titlu});
    }

    // The picture is this printer's feed with the side to put where the wizard's arrow was, and
    // it follows the check box at every click: every feed type, both pages, ticked and not.
    void imagine_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("opusa");
        QTest::addColumn<QString>("parte");      // the side drawn where the arrow was
        QTest::addColumn<bool>("bifat");
        // Feed modes 1 to 4, indexed mod - 1, only name the generated rows.
        const char *const alimentari[] = {"sus", "frontala", "caseta rasturnata", "caseta normala"};
        // 4 modes, 2 pages and 2 box states make 16 rows, each with opusa false, so the side drawn
        // is the page itself.
        for (int mod = 1; mod <= 4; ++mod)
            for (int pagina = 0; pagina < 2; ++pagina)
                for (bool bifat : {false, true})
                    QTest::addRow("%s, %s%s", alimentari[mod - 1], pagina ? "verso" : "fata", bifat ? ", bifat" : "")
                        << mod << pagina << false << (pagina ? "VERSO" : "FATA") << bifat;
        // A printer that prints on the side away from the arrow: the other side goes there.
        QTest::newRow("sus, fata, opusa") << 1 << 0 << true << "VERSO" << false;
        // With opusa true the side drawn is the other page's, e.g. page 1 on mode 1 draws FATA.
        QTest::newRow("sus, verso, opusa, bifat") << 1 << 1 << true << "FATA" << true;
        QTest::newRow("caseta normala, verso, opusa") << 4 << 1 << true << "FATA" << false;
    }
    void imagine()
    {
        QFETCH(int, mod);
        QFETCH(int, pagina);
        QFETCH(bool, opusa);
        QFETCH(QString, parte);
        QFETCH(bool, bifat);
        TDirectorTest dir;
        TPrompterScriptat p;
        Calibrare(mod, opusa, bifat ? QStringLiteral("D") : QStringLiteral("N"), bifat ? QStringLiteral("D") : QStringLiteral("N"));
        TAllStuffReg reg;
        // The picture expected with the box as stored, and the one with the box flipped. Fata is
        // true when FATA is the side drawn.
        const TImagineHartie asteptata{mod, parte == QLatin1String("FATA"), bifat};
        const TImagineHartie cealalta{mod, parte == QLatin1String("FATA"), !bifat};
        QList<TImagineHartie> vazute;
        QList<QImage> imagini;
        QStringList texte;
        bool textSubCasuta = false;
        // The form is shown so that isVisible and the label positions mean something. The box is
        // clicked twice, and the state is recorded before, between and after the clicks.
        p.Dialoguri << [&](QDialog *d) {
            auto *f = static_cast<TInsertPaperForm *>(d);
            f->show();
            const auto vezi = [&] {
                vazute << f->ImagineAfisata();
                imagini << f->ImagineHartie->pixmap().toImage();
                texte << f->TextImagine->text();
            };
            vezi();
            QTest::mouseClick(f->CheckBoxOglinda, Qt::LeftButton);
            vezi();
            QTest::mouseClick(f->CheckBoxOglinda, Qt::LeftButton);
            vezi();
            // One line under the box says what it does.
            textSubCasuta = f->TextOglinda->isVisible() && f->TextOglinda->text().contains(QString::fromUtf8("180°"))
                            && f->TextOglinda->y() > f->CheckBoxOglinda->y();
            // Cancels, because only the display is under test.
            return int(UI::RezultatRenunt);
        };
        bool r = false;
        double s = 0, u = 0;
        TInsertPaperForm::Instanta().AskForPaper(pagina, r, s, u);
        // Clicking twice must return to the starting picture, so the display follows the box and
        // not the click count.
        QCOMPARE(vazute, (QList<TImagineHartie>{asteptata, cealalta, asteptata}));
        QVERIFY(textSubCasuta);
        // The pixels are the picture of that state, and the two states differ.
        QCOMPARE(imagini[0], ImaginiImprimanta::Certificat(mod, asteptata.Fata, bifat).toImage());
        QCOMPARE(imagini[1], ImaginiImprimanta::Certificat(mod, asteptata.Fata, !bifat).toImage());
        QVERIFY(imagini[0] != imagini[1]);
        QCOMPARE(imagini[2], imagini[0]);
        // The printer drawn takes paper where this one does: the slot on top, or at the front.
        const bool sus = mod != 2;
        // Two probe pixels: dark (gray below 64) at (38,70) only for top feed, and at (38,102)
        // only for front feed.
        QCOMPARE(qGray(imagini[0].pixel(38, 70)) < 64, sus);
        QCOMPARE(qGray(imagini[0].pixel(38, 102)) < 64, !sus);
        QVERIFY2(texte[0].contains(QStringLiteral("partea %1 a diplomei").arg(parte)), qPrintable(texte[0]));
        // The text mentions the 180° turn exactly when the box is ticked, and flips with it after
        // the first click.
        QCOMPARE(texte[0].contains(QString::fromUtf8("intoarsa cu 180°")), bifat);
        QCOMPARE(texte[1].contains(QString::fromUtf8("intoarsa cu 180°")), !bifat);
    }

    // Rotation never chosen: the box follows the page and the feed type; a choice once made holds.
    void oglindaInitiala_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("stocat");
        QTest::addColumn<bool>("bifat");
        QTest::addColumn<bool>("foaieNormala");
        // With "*" stored, the box depends on mode and page. Mode 2 ticks the back and not the
        // front, mode 1 the reverse, mode 3 ticks the front and mode 4 does not.
        QTest::newRow("verso mod 2") << 2 << 1 << "*" << true << true;
        QTest::newRow("fata mod 2") << 2 << 0 << "*" << false << true;
        QTest::newRow("verso mod 1") << 1 << 1 << "*" << false << false;
        QTest::newRow("fata mod 1") << 1 << 0 << "*" << true << false;
        QTest::newRow("fata mod 3") << 3 << 0 << "*" << true << false;
        QTest::newRow("fata mod 4") << 4 << 0 << "*" << false << true;
        // A stored "D" or "N" wins over the mode rule: "ales N" on mode 1 front leaves the box
        // unticked where "fata mod 1" ticks it.
        QTest::newRow("ales D") << 2 << 0 << "D" << true << true;
        QTest::newRow("ales N") << 1 << 0 << "N" << false << false;
    }
    void oglindaInitiala()
    {
        QFETCH(int, mod);
        QFETCH(int, pagina);
        QFETCH(QString, stocat);
        QFETCH(bool, bifat);
        QFETCH(bool, foaieNormala);
        TDirectorTest dir;
        TPrompterScriptat p;
        Calibrare(mod, false, stocat, stocat);
        TAllStuffReg reg;
        // Each value starts as the opposite of what is expected, so if the dialog script never
        // runs the comparisons fail instead of passing by default.
        bool vazut = !bifat, normala = !foaieNormala, rasturnataAscunsa = !foaieNormala;
        p.Dialoguri << [&](QDialog *d) {
            auto *f = static_cast<TInsertPaperForm *>(d);
            vazut = f->CheckBoxOglinda->isChecked();
            normala = f->ImagineNormalaVizibila();
            rasturnataAscunsa = f->ImagineRasturnata->isHidden();
            return int(UI::RezultatRenunt);
        };
        bool r = false;
        double s = 0, u = 0;
        TInsertPaperForm::Instanta().AskForPaper(pagina, r, s, u);
        QCOMPARE(vazut, bifat);
        QCOMPARE(normala, foaieNormala);
        QCOMPARE(rasturnataAscunsa, foaieNormala);
        // Even a cancelled prompt reports the box state through r.
        QCOMPARE(r, bifat);
        // Even a cancelled prompt records the box for its page only.
        QCOMPARE(reg.MirrorSetting(pagina), bifat ? QStringLiteral("D") : QStringLiteral("N"));
        QCOMPARE(reg.MirrorSetting(1 - pagina), stocat);
    }

    void margini()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        Calibrare(2, false);
        TAllStuffReg reg;
        QStringList afisate;
        p.Dialoguri << [&](QDialog *d) {
            auto *f = static_cast<TInsertPaperForm *>(d);
            afisate << f->EditMargineStanga->text() << f->EditMargineSus->text();
            // Records what the boxes showed on opening, then types comma decimals with the box
            // ticked and presses Ok.
            return Raspunde(QStringLiteral("3,75"), QStringLiteral("-0,5"), true)(d);
        };
        bool r = false;
        // s = 12.5 goes in and must show as "12,5" with a decimal comma; u = 0 shows as "0".
        double s = 12.5, u = 0;
        QCOMPARE(TInsertPaperForm::Instanta().AskForPaper(0, r, s, u), int(UI::RezultatOk));
        QCOMPARE(afisate, (QStringList{"12,5", "0"}));
        // "3,75" and "-0,5" are read back as 3.75 and -0.5, so the comma is taken as the decimal
        // separator.
        QCOMPARE(s, 3.75);
        QCOMPARE(u, -0.5);
        QVERIFY(r);
        // A ticked box on page 0 is stored as "D" in the front rotation setting.
        QCOMPARE(reg.OglindescFata, QStringLiteral("D"));
    }

    // A margin that is no number or moves the page too far: the Romanian reason, and the
    // prompt stays open until it is corrected; a point works as well as a comma.
    void margineGresita_data()
    {
        QTest::addColumn<QString>("camp");
        QTest::addColumn<QString>("gresit");
        QTest::addColumn<QString>("eroare");
        // A word that is no number.
        QTest::newRow("litere") << "EditMargineStanga" << "doi"
                                << "Margine stanga: \"doi\" nu este un numar de milimetri. Scrieti de exemplu 2,5 sau -1,5.";
        // A number just past the limit: -31 where -30 to 30 is allowed.
        QTest::newRow("prea mult") << "EditMargineSus" << "-31"
                                   << "Margine sus: -31 mm este prea mult. Marginea poate muta pagina cel mult 30 mm in "
                                      "fiecare sens (intre -30 si 30).";
    }
    void margineGresita()
    {
        QFETCH(QString, camp);
        QFETCH(QString, gresit);
        QFETCH(QString, eroare);
        TDirectorTest dir;
        TPrompterScriptat p;
        Calibrare(2, false);
        TAllStuffReg reg;
        bool deschisDupaEroare = false;
        p.Dialoguri << [&](QDialog *d) {
            auto *f = static_cast<TInsertPaperForm *>(d);
            f->show();
            // Each row names the line edit by object name, so one test body covers both boxes.
            f->findChild<QLineEdit *>(camp)->setText(gresit);
            Apasa(d, "ButonOk");
            // After Ok with a bad value the form must still be visible with result 0, meaning Ok
            // did not accept it.
            deschisDupaEroare = f->isVisible() && f->result() == 0;
            // The correction mixes a point and a comma, so both separators are accepted.
            return Raspunde(QStringLiteral("2.5"), QStringLiteral("1,5"), false)(d);
        };
        bool r = true;
        double s = 0, u = 0;
        // Page 1 here, unlike the page-0 cases elsewhere.
        QCOMPARE(TInsertPaperForm::Instanta().AskForPaper(1, r, s, u), int(UI::RezultatOk));
        QVERIFY(deschisDupaEroare);
        // Exactly one error was shown, the one for the bad box; the corrected values then came
        // through.
        QCOMPARE(p.Erori, QStringList{eroare});
        QCOMPARE(s, 2.5);
        QCOMPARE(u, 1.5);
    }

    // Cancelled with a box that does not convert: no error, the margins stay as they were.
    void renuntCuMargineGresita()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        Calibrare(2, false);
        TAllStuffReg reg;
        p.Dialoguri << [&](QDialog *d) {
            // "x" cannot be read as a margin, but cancel must skip the check.
            static_cast<TInsertPaperForm *>(d)->EditMargineSus->setText(QStringLiteral("x"));
            Apasa(d, "ButonRenunt");
            return d->result();
        };
        bool r = false;
        double s = 1.5, u = 2.5;
        QCOMPARE(TInsertPaperForm::Instanta().AskForPaper(0, r, s, u), int(UI::RezultatRenunt));
        QVERIFY(p.Erori.isEmpty());
        // The margins passed in (1.5 and 2.5) come back unchanged.
        QCOMPARE(s, 1.5);
        QCOMPARE(u, 2.5);
    }

    // Calibrare is never called, so the printer counts as not configured. Printing must stop with
    // one message and no dialog.
    void neconfigurat()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        TPaginaZez pagina;
        QPrinter pdf;
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(dir.Cale(QStringLiteral("x.pdf")));
        PrintPage(pagina.s, pdf);
        QCOMPARE(p.Mesaje.size(), 1);
        QVERIFY2(p.Mesaje[0].startsWith(QStringLiteral("Configureaza imprimanta: "))
                     && p.Mesaje[0].contains(QStringLiteral("\"Configurare imprimanta\"")),
                 qPrintable(p.Mesaje[0]));
        QVERIFY(p.DialoguriDeschise.isEmpty());
        // Nothing was written to the PDF the printer was pointed at.
        QVERIFY(!QFile::exists(dir.Cale(QStringLiteral("x.pdf"))));
    }

    void faraImprimanta()
    {
        // Needs a machine without printers, so it is skipped wherever a real one exists.
        if (ExistaImprimante())
            QSKIP("a printer is installed here");
        TDirectorTest dir;
        TPrompterScriptat p;
        Calibrare(2, false);
        // The whole settings text is taken before printing, to show the failed print changes no
        // setting.
        const QString inainte = TAllStuffReg().TextAll();
        TPaginaZez pagina;
        PrintPage(pagina.s);
        // The only output is MesajFaraImprimanta, with no prompt opened.
        QCOMPARE(p.Mesaje, QStringList{MesajFaraImprimanta});
        QVERIFY(p.DialoguriDeschise.isEmpty());
        QCOMPARE(TAllStuffReg().TextAll(), inainte);
    }

    // "Tipareste" prints on the printer prepared in the wizard, by its name, whatever the
    // system's default is; the prompt shows it among the installed printers.
    void imprimantaPregatita()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        // Jobs go to pagina.pdf, and the names Alege was asked for are recorded.
        TImprimanteProba imprimante(dir.Cale(QStringLiteral("pagina.pdf")));
        // The prepared printer is "Secretariat" while the default is "Birou", so the prepared name
        // must win.
        CalibrarePentru(QStringLiteral("Secretariat"));
        TPaginaZez pagina;
        QString aratata;
        QStringList oferite;
        bool vizibila = false;
        p.Dialoguri << [&](QDialog *d) {
            auto *f = static_cast<TInsertPaperForm *>(d);
            f->show();
            vizibila = f->ComboImprimanta->isVisible();
            aratata = f->ComboImprimanta->currentText();
            // Collects every entry the combo offers, to compare with the installed list.
            for (int i = 0; i < f->ComboImprimanta->count(); ++i)
                oferite << f->ComboImprimanta->itemText(i);
            Apasa(d, "ButonOk");
            return d->result();
        };
        PrintPage(pagina.s);
        QVERIFY(vizibila);
        QCOMPARE(aratata, QStringLiteral("Secretariat"));
        QCOMPARE(oferite, imprimante.Lista);
        // Alege was called once, with the prepared printer's name, not the default's.
        QCOMPARE(imprimante.Alese, QStringList{QStringLiteral("Secretariat")});
        QVERIFY(p.Mesaje.isEmpty() && p.Avertizari.isEmpty() && p.Erori.isEmpty() && p.Intrebari.isEmpty());
        // The PDF title is the document title followed by the side, " - Fata" for page 0.
        QCOMPARE(TitluPdf(imprimante.Fisier), QStringLiteral("Certificat de absolvire a scolii de arte si meserii - Fata"));
        // Ok without editing leaves the stored front left margin at the 2.5 CalibrarePentru gave.
        QCOMPARE(TAllStuffReg(TAllStuffReg::DoarCitire).MargineStangaFata, 2.5);
    }

    // The margins typed in the prompt cannot be written (their folder went while the prompt was
    // open; a file in its place stops even root): nothing prints, and the message says the
    // margins were not saved; the ones stored before stay.
    void marginiNesalvateNuTiparesc()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        TImprimanteProba imprimante(dir.Cale(QStringLiteral("pagina.pdf")));
        CalibrarePentru(QStringLiteral("Secretariat"));
        TPaginaZez pagina;
        // The settings file behind TAllStuffReg::Cheie, and the folder that holds it.
        const QString setari = DeschideCheie(TAllStuffReg::Cheie)->fileName();
        const QString dosar = QFileInfo(setari).absolutePath();
        bool blocat = false;
        p.Dialoguri << [&](QDialog *d) {
            // Done inside the open prompt: the settings folder is moved away and
            // BlocheazaDosarul(setari) runs, so saving after Ok fails.
            blocat = QDir().rename(dosar, dosar + QStringLiteral(".mutat"));
            TDirectorTest::BlocheazaDosarul(setari);
            // Answers 4 and 1, values that must not end up stored.
            return Raspunde(QStringLiteral("4"), QStringLiteral("1"), false)(d);
        };
        PrintPage(pagina.s);
        QVERIFY(blocat);
        // One error names the settings location through LocCheie and says nothing printed.
        QCOMPARE(p.Erori, QStringList{QStringLiteral("Marginile si intoarcerea paginii nu au fost salvate, asa ca nu s-a "
                                                     "tiparit nimic.\nNu pot scrie setarile imprimantei in %1. Verificati "
                                                     "ca aveti drept de scriere acolo.")
                                          .arg(LocCheie(TAllStuffReg::Cheie))});
        // No printer was chosen and no PDF exists, so printing stopped before any job began.
        QVERIFY(imprimante.Alese.isEmpty());
        QVERIFY(!QFileInfo::exists(imprimante.Fisier));
        QVERIFY(p.Mesaje.isEmpty() && p.Avertizari.isEmpty() && p.Intrebari.isEmpty());

        // Removes what now stands at the folder's path and moves the real folder back, so the
        // stored values can be read again.
        QVERIFY(QFile::remove(dosar));
        QVERIFY(QDir().rename(dosar + QStringLiteral(".mutat"), dosar));
        const TAllStuffReg stocat(TAllStuffReg::DoarCitire);
        // The margins from before the prompt (2.5 and 0) are still there, not 4 and 1.
        QCOMPARE(stocat.MargineStangaFata, 2.5);
        QCOMPARE(stocat.MargineSusFata, 0.0);
    }

    // The prepared printer is gone: the user is told, the prompt offers the system's default,
    // which must be prepared before it prints; refused, nothing prints.
    void imprimantaDisparuta_data()
    {
        QTest::addColumn<bool>("pregateste");
        QTest::newRow("refuza pregatirea") << false;
        QTest::newRow("o pregateste") << true;
    }
    void imprimantaDisparuta()
    {
        QFETCH(bool, pregateste);
        TDirectorTest dir;
        TPrompterScriptat p;
        TImprimanteProba imprimante(dir.Cale(QStringLiteral("pagina.pdf")));
        // "Veche" is not among the two installed names, so the prepared printer counts as gone.
        CalibrarePentru(QStringLiteral("Veche"), 2);
        TPaginaZez pagina;
        QString aratata, dupaRefuz, inExpert;
        TImagineHartie dupaPregatire;
        // The single queued yes/no answers the question about preparing "Birou".
        p.Raspunsuri << pregateste;
        p.Dialoguri << [&](QDialog *d) {
            auto *f = static_cast<TInsertPaperForm *>(d);
            f->show();
            aratata = f->ComboImprimanta->currentText();
            // Ok with an unprepared printer asks the question before anything prints.
            Apasa(d, "ButonOk");
            if (!pregateste) {
                // On refusal the form must still be open and unaccepted, still showing "Birou",
                // and the script then cancels.
                dupaRefuz = f->isVisible() && f->result() == 0 ? f->ComboImprimanta->currentText() : QString();
                Apasa(d, "ButonRenunt");
                return d->result();
            }
            // Prepared: the prompt stays open showing the new feed, and Ok prints.
            dupaPregatire = f->ImagineAfisata();
            Apasa(d, "ButonOk");
            return d->result();
        };
        if (pregateste)
            p.Dialoguri << TerminaExpertul(inExpert);
        PrintPage(pagina.s);
        QCOMPARE(p.Avertizari.size(), 1);
        QVERIFY2(p.Avertizari.first().startsWith(QStringLiteral("Imprimanta \"Veche\", pregatita pentru tiparirea "
                                                                 "diplomelor, nu mai este instalata.")),
                 qPrintable(p.Avertizari.first()));
        // With "Veche" gone, the prompt opens on the system default.
        QCOMPARE(aratata, QStringLiteral("Birou"));
        QCOMPARE(p.Intrebari, QStringList{QStringLiteral("Imprimanta \"Birou\" nu a fost pregatita pentru tiparirea "
                                                         "diplomelor. Porniti acum pregatirea ei (\"Configurare "
                                                         "imprimanta\")?")});
        const TAllStuffReg r(TAllStuffReg::DoarCitire);
        if (!pregateste) {
            QCOMPARE(dupaRefuz, QStringLiteral("Birou"));
            QVERIFY(imprimante.Alese.isEmpty());
            QVERIFY(!QFile::exists(imprimante.Fisier));
            // Refusing keeps the old prepared name stored.
            QCOMPARE(r.NumeImprimanta, QStringLiteral("Veche"));
            return;
        }
        QCOMPARE(inExpert, QStringLiteral("Birou"));
        // The wizard's first answer is top feed; the margins were kept.
        QCOMPARE(dupaPregatire.ModAlimentare, 1);
        QCOMPARE(r.NumeImprimanta, QStringLiteral("Birou"));
        QCOMPARE(r.ModAlimentare, 1);
        // The front left margin from before the wizard survives preparing the new printer.
        QCOMPARE(r.MargineStangaFata, 2.5);
        // The last printer chosen is "Birou", and the PDF title shows the page was printed.
        QCOMPARE(imprimante.Alese.last(), QStringLiteral("Birou"));
        QCOMPARE(TitluPdf(imprimante.Fisier), QStringLiteral("Certificat de absolvire a scolii de arte si meserii - Fata"));
    }

    // Another installed printer chosen in the prompt was never prepared: the wizard is offered;
    // refused, the prepared printer is chosen again.
    void altaImprimanta()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        TImprimanteProba imprimante(dir.Cale(QStringLiteral("pagina.pdf")));
        CalibrarePentru(QStringLiteral("Secretariat"));
        TPaginaZez pagina;
        QString dupaRefuz;
        p.Dialoguri << [&](QDialog *d) {
            auto *f = static_cast<TInsertPaperForm *>(d);
            f->show();
            // The window must be active for the key press to reach the combo; if it never becomes
            // active the script cancels and the checks below fail.
            f->activateWindow();
            if (!QTest::qWaitForWindowActive(f))
                return int(UI::RezultatRenunt);
            f->ComboImprimanta->setFocus();
            // Up from "Secretariat" moves to "Birou", the entry above it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            // Read right after the key and before Ok: no answer is queued in Raspunsuri, and by
            // then the combo is back on "Secretariat", so the question and the switch back come
            // from the selection change itself.
            dupaRefuz = f->ComboImprimanta->currentText();
            Apasa(d, "ButonOk");
            return d->result();
        };
        PrintPage(pagina.s);
        QCOMPARE(p.Intrebari.size(), 1);
        QVERIFY(p.Intrebari.first().startsWith(QStringLiteral("Imprimanta \"Birou\" nu a fost pregatita")));
        QCOMPARE(dupaRefuz, QStringLiteral("Secretariat"));
        QCOMPARE(imprimante.Alese, QStringList{QStringLiteral("Secretariat")});
    }

    // A stored margin that cannot be used: reported once with its file, the prompt shows the
    // default in its box, and Ok stores what the user types.
    void margineStocataStricata()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        Calibrare(2, false, QStringLiteral("N"), QStringLiteral("N"));
        // A stored all value holding a quoted field "12,5,7", which cannot be used as a margin;
        // the warning must name MargineStangaFata.
        const QString all = QStringLiteral("0,1,0,0,0,2,\"12,5,7\",0,0,0,,0");
        // Written straight to the settings key, around TAllStuffReg.
        DeschideCheie(TAllStuffReg::Cheie)->setValue(QStringLiteral("all"), all);
        QFile pdf(dir.Cale(QStringLiteral("x.pdf")));
        QPrinter pr;
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(pdf.fileName());
        TPaginaZez pagina;
        QString aratata;
        p.Dialoguri << [&](QDialog *d) {
            aratata = static_cast<TInsertPaperForm *>(d)->EditMargineStanga->text();
            return Raspunde(QStringLiteral("1.5"), QStringLiteral("0"), false)(d);
        };
        // Prints to a PDF printer passed in, so the output file can be checked.
        PrintPage(pagina.s, pr);
        QCOMPARE(p.Avertizari.size(), 1);
        QVERIFY2(p.Avertizari.first().startsWith(QStringLiteral("Setarea all din %1 ").arg(LocCheie(TAllStuffReg::Cheie))),
                 qPrintable(p.Avertizari.first()));
        QVERIFY(p.Avertizari.first().contains(QStringLiteral("MargineStangaFata")));
        // The prompt shows "0" in place of the unusable stored margin.
        QCOMPARE(aratata, QStringLiteral("0"));
        QVERIFY(pdf.exists());
        // The typed 1.5 replaced the broken value.
        QCOMPARE(TAllStuffReg(TAllStuffReg::DoarCitire).MargineStangaFata, 1.5);
        // Checked again after the settings were read once more at 570: the broken value was
        // reported only once.
        QCOMPARE(p.Avertizari.size(), 1);
    }

    // Never prepared: the wizard first, nothing asked about paper.
    void nepregatitaCuImprimante()
    {
        TDirectorTest dir;
        TPrompterScriptat p;
        TImprimanteProba imprimante(dir.Cale(QStringLiteral("pagina.pdf")));
        TPaginaZez pagina;
        // Fake printers are installed but no calibration exists, so printing must stop at the
        // configure message.
        PrintPage(pagina.s);
        QCOMPARE(p.Mesaje.size(), 1);
        QVERIFY2(p.Mesaje[0].startsWith(QStringLiteral("Configureaza imprimanta: "))
                     && p.Mesaje[0].contains(QStringLiteral("\"Configurare imprimanta\"")),
                 qPrintable(p.Mesaje[0]));
        QVERIFY(p.DialoguriDeschise.isEmpty());
        // No printer was chosen, so no job began.
        QVERIFY(imprimante.Alese.isEmpty());
    }

    void aranjarePagina_data()
    {
        QTest::addColumn<bool>("portrait");
        // Row "tipar" asks for landscape, row "teste" for portrait.
        QTest::newRow("tipar") << false;
        QTest::newRow("teste") << true;
    }
    void aranjarePagina()
    {
        QFETCH(bool, portrait);
        QPrinter pr(QPrinter::HighResolution);
        pr.setOutputFormat(QPrinter::PdfFormat);
        // Non-zero margins are set first, so the checks show SetupPrinterPage resets them to zero.
        pr.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        SetupPrinterPage(pr, portrait);
        QVERIFY(pr.fullPage());
        QCOMPARE(pr.pageLayout().orientation(), portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
        QCOMPARE(pr.pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(pr.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));
        QCOMPARE(pr.colorMode(), QPrinter::GrayScale);
        // The printable area covers the whole sheet, so page coordinates start at the paper's
        // corner.
        QCOMPARE(pr.pageRect(QPrinter::DevicePixel), pr.paperRect(QPrinter::DevicePixel));
    }

    // A filled certificate page printed to PDF: every text lands at its layout position plus
    // the margins and deltas from the paper's corner, whatever the unprintable margins.
    void pdf_data()
    {
        QTest::addColumn<QString>("macheta");
        QTest::addColumn<int>("pagina");
        // Unprintable margins in millimetres, passed to PrintPage; the text positions must not
        // depend on them.
        QTest::addColumn<QMarginsF>("neimprimabil");
        QTest::addColumn<bool>("mirror");
        // A different margin on each side, so a mix-up between sides would move the text.
        const QMarginsF inegale(6.35, 3.1, 5, 12.7);
        QTest::newRow("zez") << Machete::ZEZ << 0 << QMarginsF() << false;
        QTest::newRow("zez 4,2") << Machete::ZEZ << 0 << QMarginsF(4.2, 4.2, 4.2, 4.2) << false;
        QTest::newRow("zez inegale") << Machete::ZEZ << 0 << inegale << false;
        QTest::newRow("zez rotit") << Machete::ZEZ << 0 << inegale << true;
        QTest::newRow("ccpn1 verso") << Machete::CCPN1 << 1 << QMarginsF(4.2, 4.2, 4.2, 4.2) << false;
        QTest::newRow("ccpn1 verso rotit") << Machete::CCPN1 << 1 << QMarginsF() << true;
    }
    void pdf()
    {
        QFETCH(QString, macheta);
        QFETCH(int, pagina);
        QFETCH(QMarginsF, neimprimabil);
        QFETCH(bool, mirror);
        TDirectorTest dir;
        TPrompterScriptat p;
        Calibrare(2, false);
        {
            // Inner scope so this object is destroyed, and its values stored, before the document
            // loads and the prompt reads the margins.
            TAllStuffReg r;
            // The other page's margins must stay out of it.
            r.MargineStangaFata = r.MargineStangaVerso = 9;
            r.MargineSusFata = r.MargineSusVerso = 9;
        }
        const std::shared_ptr<TDocumentFormular> d = Document(macheta);
        // Per-page deltas that add to the margins: left 2.5 + 0.6 = 3.1 mm, top -1.5 - 0.4 = -1.9
        // mm.
        d->Pagini[pagina].DeltaStanga = 0.6;
        d->Pagini[pagina].DeltaSus = -0.4;
        // Each area gets "T" plus its name from the 17th character on. This is the text that is
        // later looked for in the PDF.
        const auto text = [](const TArieFormular &a) { return QStringLiteral("T") + a.Nume.mid(16); };
        const TPaginaUmpluta s = TUmplereFormular::CuTexte(d, pagina, text);
        const QList<TArieFormular> &arii = s.Model().Arii;
        // More than 20 areas, so the position check covers a real spread of the page.
        QVERIFY(arii.size() > 20);
        QPrinter pr(QPrinter::HighResolution);
        pr.setOutputFormat(QPrinter::PdfFormat);
        const QString fisier = dir.Cale(QStringLiteral("pagina.pdf"));
        pr.setOutputFileName(fisier);
        QString margineAfisata;
        p.Dialoguri << [&](QDialog *d) {
            margineAfisata = static_cast<TInsertPaperForm *>(d)->EditMargineStanga->text();
            return Raspunde(QStringLiteral("2,5"), QStringLiteral("-1,5"), mirror)(d);
        };
        // Three characters in a one-digit box shrink: the check asks once before the prompt.
        p.Raspunsuri << true;
        PrintPage(s, pr, neimprimabil);
        // The prompt shows this page's stored left margin, 9.
        QCOMPARE(margineAfisata, QStringLiteral("9"));
        QVERIFY(p.Erori.isEmpty());
        QCOMPARE(p.Intrebari.size(), 1);
        QVERIFY2(p.Intrebari.first().startsWith(QStringLiteral("Verificati inainte de a tipari pagina:")),
                 qPrintable(p.Intrebari.first()));

        TAllStuffReg r;
        // This page's margins are the typed ones, and the other page's left margin stays at 9.
        QCOMPARE(pagina == 1 ? r.MargineStangaVerso : r.MargineStangaFata, 2.5);
        QCOMPARE(pagina == 1 ? r.MargineSusVerso : r.MargineSusFata, -1.5);
        QCOMPARE(pagina == 1 ? r.MargineStangaFata : r.MargineStangaVerso, 9.0);
        // The box is stored for this page only, as "D" when ticked.
        QCOMPARE(r.MirrorSetting(pagina), mirror ? QStringLiteral("D") : QStringLiteral("N"));
        // The queue names the document and the page.
        QCOMPARE(TitluPdf(fisier), d->Titlu + (pagina == 1 ? QStringLiteral(" - Verso") : QStringLiteral(" - Fata")));

        const TPaginaPdf pdf = CitestePdf(fisier);
        // The PDF page is A4 landscape, 297 by 210 mm within 0.1 mm.
        QVERIFY(std::abs(pdf.Mm.width() - 297) < 0.1 && std::abs(pdf.Mm.height() - 210) < 0.1);
        double abatere = 0;
        for (const TArieFormular &a : arii) {
            // Each text must lie within 0.2 mm of its layout position shifted by 3.1 mm left and
            // -1.9 mm top, and rotated when mirror is set.
            const double d = AbatereText(pdf, a, 2.5 + 0.6, -1.5 - 0.4, mirror, text(a));
            QVERIFY2(d >= 0 && d < 0.2, qPrintable(QStringLiteral("%1: %2 mm").arg(text(a)).arg(d)));
            abatere = std::max(abatere, d);
        }
        // Prints the largest deviation, to show how close the worst text came to the limit.
        qInfo() << "largest deviation (mm)" << abatere;

        // The PDF must render to a readable image.
        const QString png = RandeazaPdf(fisier, 100);
        const QImage img(png);
        QVERIFY(!img.isNull());
        // When the environment variable read here names a folder, the rendered PNG is copied
        // there, named after the data row, for inspection.
        const QString copie = qEnvironmentVariable("CERTAVO_RANDARE");
        if (!copie.isEmpty())
            QFile::copy(png, copie + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()) + ".png");
    }
};

// Creates the application object and runs every private slot of TstInsertPaper. The .moc include
// is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstInsertPaper)
#include "tst_insertpaper.moc"
