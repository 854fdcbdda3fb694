/*
 * Qt Test cases for printing grades: GradeWords turns a grade times 100 into words, ModDinText
 * reads a stored mode, and PlaceGrade fills a number area and an optional words area. PlaceGrade
 * works from the mode stored for one of four roles and the capital-letters setting. Seteaza and
 * TInfoGlobal2005 store those settings inside a TDirectorTest. TPereche builds a surface with two
 * stacked areas, so each case can check texts, visibility and where the upper area ends up. The
 * last cases check that printing writes no settings and raises no prompts, and that the
 * configuration dialog selects what printing would do.
 */
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "TDirectorTest.h"
#include "TPrompterScriptat.h"
#include "UEditorConfigGlobal.h"
#include "UKelQuickRegStuff.h"
#include "UNoteInLitere.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

namespace {
// Decodes the UTF-8 literals so Romanian letters with diacritics compare correctly.
QString U(const char *s) { return QString::fromUtf8(s); }

// Stores the same mode for all four roles, so the role passed to PlaceGrade does not matter in
// tests that use this helper.
void Seteaza(const QString &mod, const QString &litereMari)
{
    TInfoGlobal2005 info;
    info.SetNotaDiploma(mod);
    info.SetNotaCotor(mod);
    info.SetMedieDiploma(mod);
    info.SetMedieCotor(mod);
    info.SetScriuCuLitereMari(litereMari);
}

// The upper and lower areas of one grade field, 2.6 mm apart.
struct TPereche
{
    // s is declared first, so it is built before the font and areas that use it as parent.
    TFormularDePrintat s;
    TFontFormular font{&s, QStringLiteral("Dreapta")};
    TFormularTextArea *numar, *litere;
    // All sizes are in millimetres. The upper top 43.871 plus the 2.6 height gives 46.471, so the
    // words area sits directly below the number area.
    TPereche()
    {
        s.SetLatime(290.5);
        s.SetInaltime(208.9);
        numar = Arie(QStringLiteral("FormularTextArea70"), 43.871);
        litere = Arie(QStringLiteral("FormularTextArea71"), 46.471);
    }
    TFormularTextArea *Arie(const QString &nume, double top)
    {
        // The new area is parented to the surface, which owns and deletes it.
        auto *a = new TFormularTextArea(&s);
        a->setObjectName(nume);
        a->Set_Left(142.936);
        a->Set_Top(top);
        a->Set_Width(31.288);
        a->Set_Height(2.6);
        a->SetFont(&font);
        // Called after the millimetre geometry is set. placeGrade later checks the pixel y()
        // against the converted top.
        a->ZoomChanged();
        return a;
    }
};
} // namespace

class TstNoteInLitere : public QObject
{
    Q_OBJECT
    // Stored values the printing cannot use are reported, never in a box that waits.
    std::unique_ptr<TPrompterScriptat> m_p;

private Q_SLOTS:
    void init()
    {
        TListaParticularizareTextArea::Uita();
        // A fresh prompter for every test, so the Erori and Avertizari checks see only that test's
        // prompts.
        m_p = std::make_unique<TPrompterScriptat>();
    }
    void cleanup() { m_p.reset(); }

    void gradeWords_data()
    {
        // n is the grade times 100, so 963 is 9.63. Kind 1 spells the hundredths, kind 2 gives
        // them as digits, kind 3 adds a percent sign, and any other kind gives an empty text.
        // Hundredths of 00 are left out, so 1000 gives "(ZECE)". A leading zero is spelled, so 905
        // gives ZEROCINCI. An integer part of 0 has no word, which leaves "(, 45%)".
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("fel");
        QTest::addColumn<QString>("text");
        QTest::newRow("963 kind 3") << 963 << 3 << U("(NOUĂ, 63%)");
        QTest::newRow("963 kind 1") << 963 << 1 << U("(NOUĂ, ŞAIZECIŞITREI)");
        QTest::newRow("963 kind 2") << 963 << 2 << U("(NOUĂ, 63)");
        QTest::newRow("1000 kind 3") << 1000 << 3 << U("(ZECE)");
        QTest::newRow("800 kind 1") << 800 << 1 << U("(OPT)");
        QTest::newRow("905 kind 1") << 905 << 1 << U("(NOUĂ, ZEROCINCI)");
        QTest::newRow("905 kind 3") << 905 << 3 << U("(NOUĂ, 05%)");
        QTest::newRow("912 kind 1") << 912 << 1 << U("(NOUĂ, DOUĂSPREZECE)");
        QTest::newRow("921 kind 1") << 921 << 1 << U("(NOUĂ, DOUĂZECIŞIUNU)");
        QTest::newRow("920 kind 1") << 920 << 1 << U("(NOUĂ, DOUĂZECI)");
        QTest::newRow("1000 kind 1") << 1000 << 1 << U("(ZECE)");
        QTest::newRow("700 kind 3") << 700 << 3 << U("(ŞAPTE)");
        QTest::newRow("610 kind 1") << 610 << 1 << U("(ŞASE, ZECE)");
        QTest::newRow("511 kind 1") << 511 << 1 << U("(CINCI, UNSPREZECE)");
        QTest::newRow("499 kind 1") << 499 << 1 << U("(PATRU, NOUĂZECIŞINOUĂ)");
        QTest::newRow("777 kind 1") << 777 << 1 << U("(ŞAPTE, ŞAPTEZECIŞIŞAPTE)");
        QTest::newRow("150 kind 1") << 150 << 1 << U("(UNU, CINCIZECI)");
        QTest::newRow("201 kind 3") << 201 << 3 << U("(DOI, 01%)");
        QTest::newRow("no integer word") << 45 << 3 << U("(, 45%)");
        QTest::newRow("other kind") << 963 << 4 << QString();
    }
    void gradeWords()
    {
        QFETCH(int, n);
        QFETCH(int, fel);
        QFETCH(QString, text);
        QCOMPARE(GradeWords(n, fel), text);
    }

    void modeNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mod");
        // Only exact upper-case texts are recognised; lower case or empty falls back to 0 (NOTA).
        QTest::newRow("NOTA") << "NOTA" << 0;
        QTest::newRow("NOTA(PROCENT)") << "NOTA(PROCENT)" << 1;
        QTest::newRow("NOTA/PROCENT") << "NOTA/PROCENT" << 2;
        QTest::newRow("NOTA/LITERE") << "NOTA/LITERE" << 3;
        QTest::newRow("small letters") << "nota/litere" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void modeNames()
    {
        QFETCH(QString, text);
        QFETCH(int, mod);
        QCOMPARE(int(NoteInLitere::ModDinText(text)), mod);
    }

    // Texts, visibility and the upper area's top for every mode, case and grade.
    void placeGrade_data()
    {
        QTest::addColumn<QString>("mod");
        QTest::addColumn<QString>("litereMari");
        QTest::addColumn<int>("nota");        // -1: no value
        QTest::addColumn<bool>("pereche");
        QTest::addColumn<QString>("numar");
        QTest::addColumn<QString>("litere");
        QTest::addColumn<bool>("litereVizibile");
        QTest::addColumn<bool>("laMijloc");
        // In a pair, a hidden words area holds a single space. Without a pair the expected words
        // text is empty and is not checked.
        QTest::newRow("NOTA(PROCENT) lower") << "NOTA(PROCENT)" << "0" << 963 << true << U("9,63 (nouă, 63%)") << " " << false << true;
        // An empty capitals setting behaves like "0", so the text is lower case.
        QTest::newRow("NOTA/LITERE lower") << "NOTA/LITERE" << "" << 963 << true << "9,63" << U("(nouă, şaizecişitrei)") << true << false;
        QTest::newRow("NOTA/LITERE capitals") << "NOTA/LITERE" << "1" << 963 << true << "9,63" << U("(NOUĂ, ŞAIZECIŞITREI)") << true << false;
        QTest::newRow("NOTA/PROCENT") << "NOTA/PROCENT" << "0" << 905 << true << "9,05" << U("(nouă, 05%)") << true << false;
        QTest::newRow("NOTA") << "NOTA" << "1" << 1000 << true << "10,00" << " " << false << true;
        QTest::newRow("unknown mode is NOTA") << "nota/litere" << "0" << 750 << true << "7,50" << " " << false << true;
        QTest::newRow("no value, words mode") << "NOTA/LITERE" << "0" << -1 << true << "----" << " " << true << false;
        QTest::newRow("no value, NOTA") << "NOTA" << "0" << -1 << true << "----" << " " << false << true;
        // With only one area, the words mode still prints one combined text, with the hundredths
        // in the percent form.
        QTest::newRow("single area, words mode") << "NOTA/LITERE" << "0" << 963 << false << U("9,63 (nouă, 63%)") << "" << false << false;
        QTest::newRow("single area, capitals") << "NOTA/PROCENT" << "1" << 800 << false << U("8,00 (OPT)") << "" << false << false;
    }
    void placeGrade()
    {
        QFETCH(QString, mod);
        QFETCH(QString, litereMari);
        QFETCH(int, nota);
        QFETCH(bool, pereche);
        QFETCH(QString, numar);
        QFETCH(QString, litere);
        QFETCH(bool, litereVizibile);
        QFETCH(bool, laMijloc);
        TDirectorTest dir;
        Seteaza(mod, litereMari);
        TPereche p;
        p.s.show();
        // -1 becomes no value, which prints "----".
        const std::optional<int> n = nota < 0 ? std::nullopt : std::optional<int>(nota);
        PlaceGrade(p.numar, pereche ? p.litere : nullptr, n, NoteInLitere::NotaDiploma);
        QCOMPARE(p.numar->Text(), numar);
        if (pereche) {
            QCOMPARE(p.litere->Text(), litere);
            QCOMPARE(p.litere->isVisible(), litereVizibile);
        }
        // When the words area is hidden, the number area moves to halfway between the two tops:
        // (43.871 + 46.471) / 2 = 45.171.
        const double top = laMijloc ? (43.871 + 46.471) / 2 : 43.871;
        QCOMPARE(p.numar->_Top(), top);
        QCOMPARE(p.numar->y(), TFormularDePrintat::MmToPixels(p.s.ScreenDpi(), top));
    }

    // Changing the mode between fills moves the upper area back: the first tops are kept.
    void modeChangeRestoresTop()
    {
        TDirectorTest dir;
        TPereche p;
        p.s.show();
        Seteaza(QStringLiteral("NOTA"), QStringLiteral("0"));
        PlaceGrade(p.numar, p.litere, 963, NoteInLitere::MedieCotor);
        // A second fill in NOTA mode must stay at 45.171 instead of moving halfway again from the
        // already moved top.
        PlaceGrade(p.numar, p.litere, 963, NoteInLitere::MedieCotor);
        QCOMPARE(p.numar->_Top(), (43.871 + 46.471) / 2);
        Seteaza(QStringLiteral("NOTA/LITERE"), QStringLiteral("0"));
        PlaceGrade(p.numar, p.litere, 963, NoteInLitere::MedieCotor);
        QCOMPARE(p.numar->_Top(), 43.871);
        QVERIFY(p.litere->isVisible());
    }

    // Each role reads its own setting.
    void roleSelectsSetting_data()
    {
        QTest::addColumn<int>("rol");
        QTest::addColumn<QString>("numar");
        // Roles 0 to 3 are set to NOTA, NOTA(PROCENT), NOTA/PROCENT and NOTA/LITERE in turn. Each
        // expected text is what that mode prints for 963.
        QTest::newRow("NOTA_DIPLOMA") << 0 << "9,63";
        QTest::newRow("NOTA_COTOR") << 1 << U("9,63 (nouă, 63%)");
        QTest::newRow("MEDIE_DIPLOMA") << 2 << "9,63";
        QTest::newRow("MEDIE_COTOR") << 3 << "9,63";
    }
    void roleSelectsSetting()
    {
        QFETCH(int, rol);
        QFETCH(QString, numar);
        TDirectorTest dir;
        {
            TInfoGlobal2005 info;
            info.SetNotaDiploma(QStringLiteral("NOTA"));
            info.SetNotaCotor(QStringLiteral("NOTA(PROCENT)"));
            info.SetMedieDiploma(QStringLiteral("NOTA/PROCENT"));
            info.SetMedieCotor(QStringLiteral("NOTA/LITERE"));
        }
        TPereche p;
        PlaceGrade(p.numar, p.litere, 963, rol);
        QCOMPARE(p.numar->Text(), numar);
        // In the words modes the words area gets the hundredths as percent (role 2) or spelled
        // (role 3). In the other modes it holds a single space.
        QCOMPARE(p.litere->Text(), (QStringList{" ", " ", U("(nouă, 63%)"), U("(nouă, şaizecişitrei)")}[rol]));
    }

    // The printing only reads: no settings file appears, and a folder that cannot be written
    // costs no message.
    void printingNeverWrites_data()
    {
        QTest::addColumn<bool>("blocat");
        QTest::newRow("first use") << false;
        QTest::newRow("folder not writable") << true;
    }
    void printingNeverWrites()
    {
        QFETCH(bool, blocat);
        TDirectorTest dir;
        // The settings file path is taken before any printing. The check below then requires that
        // the file was never created.
        const QString fisier = DeschideCheie(TInfoGlobal2005::CheieGlobal())->fileName();
        if (blocat)
            TDirectorTest::BlocheazaDosarul(fisier);
        TPereche p;
        for (int rol = 0; rol < 4; ++rol)
            PlaceGrade(p.numar, p.litere, 963, rol);
        QCOMPARE(p.numar->Text(), QStringLiteral("9,63"));
        QVERIFY(!QFile::exists(fisier));
        // Neither errors nor warnings may reach the prompter, even when the folder cannot be
        // written.
        QVERIFY(m_p->Erori.isEmpty());
        QVERIFY(m_p->Avertizari.isEmpty());
    }

    // "Configurare nota" shows selected what the printing does with the stored values, for
    // every role and the letter case.
    void dialogShowsWhatPrintingDoes_data()
    {
        QTest::addColumn<QStringList>("valori");     // NotaDiploma, NotaCotor, MedieDiploma, MedieCotor, case
        QTest::newRow("first use") << QStringList{"", "", "", "", ""};
        QTest::newRow("all four") << QStringList{"NOTA/LITERE", "NOTA", "NOTA(PROCENT)", "NOTA/PROCENT", "1"};
        // Covers a lower-case mode and an unrecognised value "x".
        QTest::newRow("small letters mode") << QStringList{"nota/litere", "NOTA/LITERE", "x", "NOTA(PROCENT)", "0"};
        // Covers a capitals setting that is neither "0" nor "1".
        QTest::newRow("odd case") << QStringList{"NOTA/PROCENT", "NOTA/PROCENT", "NOTA", "NOTA", "DA"};
    }
    void dialogShowsWhatPrintingDoes()
    {
        QFETCH(QStringList, valori);
        TDirectorTest dir;
        {
            // The block ends before the dialog is built, so the settings object is released before
            // the dialog reads the values.
            const auto s = DeschideCheie(TInfoGlobal2005::CheieGlobal());
            const QStringList nume{"NotaDiploma", "NotaCotor", "MedieDiploma", "MedieCotor", "ScriuCuLitereMari"};
            for (int i = 0; i < nume.size(); ++i)
                if (!valori[i].isEmpty())
                    s->setValue(nume[i], valori[i]);
        }
        TEditorConfigGlobal d;
        // Button 1 checked means capitals, and button 2 must show the opposite choice.
        const bool mari = d.findChild<QRadioButton *>(QStringLiteral("RzRadioButton1"))->isChecked();
        QCOMPARE(d.findChild<QRadioButton *>(QStringLiteral("RzRadioButton2"))->isChecked(), !mari);
        // The box of each role, in the order of NoteInLitere's roles.
        const char *const cutii[] = {"RzComboBox3", "RzComboBox5", "RzComboBox4", "RzComboBox6"};
        for (int rol = 0; rol < 4; ++rol) {
            // The combo box index is the mode index, and it picks the expected texts below. It
            // must be a valid selection.
            const int mod = d.findChild<QComboBox *>(QLatin1String(cutii[rol]))->currentIndex();
            QVERIFY(mod >= 0);
            const QStringList numar{"9,63", U("9,63 (nouă, 63%)"), "9,63", "9,63"};
            const QStringList litere{" ", " ", U("(nouă, 63%)"), U("(nouă, şaizecişitrei)")};
            TPereche p;
            PlaceGrade(p.numar, p.litere, 963, rol);
            // Expected texts are upper-cased when the dialog shows capitals.
            const auto caz = [&](const QString &t) { return mari ? t.toUpper() : t; };
            QCOMPARE(p.numar->Text(), caz(numar[mod]));
            QCOMPARE(p.litere->Text(), caz(litere[mod]));
        }
    }

    void onlyWordsAreaTakesThePlace()
    {
        TDirectorTest dir;
        Seteaza(QStringLiteral("NOTA/LITERE"), QStringLiteral("0"));
        TPereche p;
        // Without a number area, the words area takes the combined number and words text, as in
        // the single-area rows.
        PlaceGrade(nullptr, p.litere, 963, NoteInLitere::NotaDiploma);
        QCOMPARE(p.litere->Text(), U("9,63 (nouă, 63%)"));
        QCOMPARE(p.numar->Text(), QString());
    }
};

// QTEST_MAIN generates main(). The .moc include serves the Q_OBJECT class defined in this file.
QTEST_MAIN(TstNoteInLitere)
#include "tst_noteinlitere.moc"
