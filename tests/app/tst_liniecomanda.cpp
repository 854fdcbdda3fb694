/*
 * Tests the program's command-line PDF export by starting the copied executable as a separate
 * process in a per-test folder, with its own settings directory and its own database. Each test
 * seeds students through TBazaTest between Porneste and Opreste, closing its own connection before
 * it calls Ruleaza. It then checks the exit code, standard output, standard error and the written
 * file. pozitii reads the PDF back and measures every text area against an in-process preview of
 * the same document and student, using the calibration stored in TAllStuffReg. The remaining tests
 * cover help and version without a database, damaged layout files, and refused runs that must
 * leave no file behind.
 */
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "TBazaTest.h"
#include "TCititorPdf.h"
#include "TPozitiePdf.h"
#include "TRulareProgram.h"
#include "TemplateForm.h"
#include "UAllStuffReg.h"
#include "UExportPdf.h"

#include <QtTest>

namespace {
// Base CNP whose 13th character Elevi replaces with the student id, so student 2 gets
// "1900101123452"; pozitii and erori rebuild the same values to pick a student.
const QString Cnp = QStringLiteral("1900101123457");

using TRulare = TRulareProgram;
} // namespace

// The program run from a script: "certavo --export-pdf ...", without a display, in a program
// folder of its own with its database beside it.
class TstLinieComanda : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    // Resolves a name inside this test's program folder; m_b must exist, so it can only be used
    // between init and cleanup.
    QString Cale(const QString &nume) const { return m_b->Director().Cale(nume); }

    // Runs the copied executable with the folder's "settings" directory; the result carries the
    // exit code in Cod, standard output in Iesire and standard error in Erori.
    TRulare Ruleaza(const QStringList &argumente)
    {
        // Each call starts a new process, so nothing from an earlier run stays in memory.
        return RuleazaProgram(Cale(QStringLiteral("certavo")), argumente, Cale(QStringLiteral("settings")));
    }

    // Students with a short value in every field of their own, so each area shows one word.
    void Elevi(int n)
    {
        QStringList sql;
        // Each row is "form|page|field|type" for a student field with an empty SIMILAR_CU; the
        // loop below splits it at '|' into p[0] to p[3].
        const QVariantList campuri = m_b->Coloana(QStringLiteral(
            "select trim(COD_FORMULAR) || '|' || trim(COD_PAGINA) || '|' || trim(COD_CAMP) || '|' || trim(TIP_DE_DATE) "
            "from PROFIL_DIPLOMA where ASOCIAT_CU = 'ELEVI' and coalesce(trim(SIMILAR_CU), '') = ''"));
        // Guards against an almost empty profile, since pozitii later needs more than 20 filled
        // areas per page.
        QVERIFY(campuri.size() > 30);
        for (int id = 1; id <= n; ++id) {
            sql << QStringLiteral("insert into ELEVI (ID_ELEVI) values (%1)").arg(id);
            // Counts only the fields given a "V" value, restarting at 1 for each student.
            int k = 0;
            for (const QVariant &c : campuri) {
                const QStringList p = c.toString().split(QLatin1Char('|'));
                // Grade fields get no row, so their areas print blank; pozitii skips exactly those
                // blank areas.
                if (p[3] == QLatin1String("NOTA"))
                    continue;
                // A year goes in one box after the "200" of the form.
                const bool an = p[2].contains(QLatin1String("ANUL")) || p[2].contains(QLatin1String("AN_SESIUNE"));
                // CNP fields get the student's CNP, year fields get "2009", and every other field
                // gets "V<k>e<id>", for example "V3e2" for the third such field of student 2.
                // totiElevii reads the student back from the "e<id>" suffix.
                const QString v = p[3] == QLatin1String("CNP") ? QString(Cnp).replace(12, 1, QString::number(id))
                                  : an                         ? QStringLiteral("2009")
                                                               : QStringLiteral("V%1e%2").arg(++k).arg(id);
                // VALOARE_NUM is set to 0 for every row, and the inserts are only collected here.
                sql << QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, "
                                      "VALOARE_NUM, ID_ELEVI) values ('%1', '%2', '%3', '%4', 0, %5)")
                           .arg(p[0], p[1], p[2], v)
                           .arg(id);
            }
        }
        // All inserts for all students run together in one Executa call.
        m_b->Executa(sql);
    }

private Q_SLOTS:
    void init()
    {
        // Every test gets a fresh helper and folder, so no data or settings carry over from the
        // previous test.
        m_b = std::make_unique<TBazaTest>();
        m_b->CopiazaDocumentele();
        m_b->Director().Copiaza(QStringLiteral("certavo"));
        // Gives the copied executable owner execute permission so it can be started as a process.
        QFile::setPermissions(Cale(QStringLiteral("certavo")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Drops the helper so that the next init starts from a new one.
    void cleanup() { m_b.reset(); }

    // Every value lies at its layout position plus the page's margins, turned with the sheet
    // when the page prints turned, within 0.2 mm of the paper's corner.
    void pozitii_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<bool>("proba");
        // Indices of the document surfaces expected in the PDF, in page order: 0 is the front and
        // 1 is the back.
        QTest::addColumn<QList<int>>("pagini");
        QTest::addColumn<QString>("oglindaFata");
        QTest::addColumn<QString>("oglindaVerso");
        // Turn codes: the back page prints turned unless its code is "N", and the front only when
        // its code is "D". A "*" therefore turns the back but leaves the front upright, as the
        // check in pozitii confirms.
        QTest::newRow("zez") << "zez" << "fata" << false << QList<int>{0} << "N" << "*";
        QTest::newRow("zez rotit") << "zez" << "toate" << false << QList<int>{0} << "D" << "N";
        QTest::newRow("calificare") << "calificare" << "toate" << false << QList<int>{0, 1} << "N" << "D";
        QTest::newRow("calificare verso proba") << "calificare" << "verso" << true << QList<int>{1} << "D" << "N";
        // Never chosen: as the paper prompt proposes for front feed, the back page turned.
        QTest::newRow("calificare nealeasa") << "calificare" << "toate" << false << QList<int>{0, 1} << "*" << "*";
    }
    void pozitii()
    {
        QFETCH(QString, document);
        QFETCH(QString, pagina);
        QFETCH(bool, proba);
        QFETCH(QList<int>, pagini);
        QFETCH(QString, oglindaFata);
        QFETCH(QString, oglindaVerso);
        // Seeds two students and closes this process's connection before the program opens the
        // database.
        m_b->Porneste();
        Elevi(2);
        m_b->Opreste();
        {
            // The block ends r's lifetime before the run. A fresh TAllStuffReg read after the run
            // must return these values from Calibrare, which supplies the expected offsets.
            TAllStuffReg r;
            r.ModAlimentare = 2;
            // Margins of both signs move the print in both directions on each page.
            r.MargineStangaFata = 2.5;
            r.MargineSusFata = -1.5;
            r.MargineStangaVerso = -1.25;
            r.MargineSusVerso = 0.75;
            r.OglindescFata = oglindaFata;
            r.OglindescVerso = oglindaVerso;
        }
        // Student 2's CNP, built the same way Elevi builds it.
        const QString cnp = QString(Cnp).replace(12, 1, QStringLiteral("2"));
        const QString fisier = Cale(QStringLiteral("iesire.pdf"));
        QStringList argumente{QStringLiteral("--export-pdf"), fisier, QStringLiteral("--document"), document,
                              QStringLiteral("--page"), pagina, QStringLiteral("--cnp"), cnp};
        if (proba)
            argumente << QStringLiteral("--proof");
        const TRulare r = Ruleaza(argumente);
        QVERIFY2(r.Cod == 0, qPrintable(r.Erori));
        // For "calificare" with "toate", this expects "2 pagini scrise in " followed by the full
        // output path.
        QVERIFY2(r.Iesire.contains(QStringLiteral("%1 pagini scrise in %2").arg(pagini.size()).arg(fisier)),
                 qPrintable(r.Iesire));
        // A turn never chosen is said, with the one used; a chosen one, or a proof, says nothing of it.
        for (int p : pagini) {
            const QString nume = p == 1 ? QStringLiteral("Verso") : QStringLiteral("Fata");
            // A warning is expected only for a page whose turn is "*" in a non-proof run. In the
            // "calificare nealeasa" row both Fata and Verso are warned; in the proof row neither
            // is.
            const bool nealeasa = (p == 1 ? oglindaVerso : oglindaFata) == QLatin1String("*") && !proba;
            QCOMPARE(r.Erori.contains(QStringLiteral("Pagina \"%1\" nu are intoarcerea aleasa").arg(nume)), nealeasa);
        }
        // An unchosen back page is written turned 180 degrees, which agrees with the Rotit check
        // below.
        if (document == QLatin1String("calificare") && oglindaVerso == QLatin1String("*") && !proba)
            QVERIFY2(r.Erori.contains(QStringLiteral("Pagina \"Verso\" nu are intoarcerea aleasa (\"Configurare "
                                                     "imprimanta\"); s-a scris intoarsa cu 180 de grade")),
                     qPrintable(r.Erori));

        m_b->Porneste();
        // Builds the same document in this process and fills it with 2, the id of the student
        // whose CNP was passed, to get the expected text and positions.
        InregistreazaDocumentele();
        const std::unique_ptr<TTemplate> w = Previzualizare(document);
        FillPreview(w.get(), 2);
        const QList<TPaginaPdf> citite = CitestePaginiPdf(fisier);
        QCOMPARE(citite.size(), pagini.size());
        const TAllStuffReg reg;
        double abatere = 0;
        for (int k = 0; k < pagini.size(); ++k) {
            // pagini[k] maps PDF page k to its surface, so a back-only proof compares PDF page 0
            // with surface 1.
            const TFormularDePrintat *s = w->Suprafete().at(pagini[k]);
            const TCalibrarePagina c = reg.Calibrare(pagini[k]);
            // Confirms the turn rule: the back is turned for any code but "N", the front only for
            // "D".
            QCOMPARE(c.Rotit, pagini[k] == 1 ? oglindaVerso != QLatin1String("N") : oglindaFata == QLatin1String("D"));
            // A proof stays upright whatever the page's turn.
            const bool rotit = c.Rotit && !proba;
            int verificate = 0;
            for (const TFormularTextArea *a : s->TextAreas()) {
                // A grade pair left without a grade holds a blank.
                if (a->Text().trimmed().isEmpty())
                    continue;
                // The expected origin is the calibration margin plus the surface's own offset. The
                // returned distance is in millimetres, and any negative result fails the d >= 0
                // check below.
                const double d = AbatereText(citite[k], a, c.Stanga + s->DeltaStanga(), c.Sus + s->DeltaSus(), rotit);
                QVERIFY2(d >= 0 && d < 0.2, qPrintable(QStringLiteral("%1 \"%2\": %3 mm").arg(a->objectName(), a->Text()).arg(d)));
                abatere = std::max(abatere, d);
                ++verificate;
            }
            // At least 21 filled areas must be measured on each page, so a page with only a few
            // matched words cannot pass.
            QVERIFY2(verificate > 20, qPrintable(QString::number(verificate)));
        }
        qInfo() << "largest deviation (mm)" << abatere;
    }

    // Without --cnp: every student, in list order.
    void totiElevii()
    {
        m_b->Porneste();
        // Three students and no --cnp give one page per student.
        Elevi(3);
        m_b->Opreste();
        const QString fisier = Cale(QStringLiteral("toti.pdf"));
        const TRulare r = Ruleaza({QStringLiteral("--export-pdf"), fisier, QStringLiteral("--document"),
                                   QStringLiteral("zez")});
        QVERIFY2(r.Cod == 0, qPrintable(r.Erori));
        const QList<TPaginaPdf> citite = CitestePaginiPdf(fisier);
        QCOMPARE(citite.size(), 3);
        // Each page carries the values of its own student only: "V<field>e<student>".
        const QRegularExpression valoare(QStringLiteral("^V[0-9]+e([0-9]+)$"));
        for (int i = 0; i < 3; ++i) {
            QSet<int> elevi;
            for (const TCuvantPdf &c : citite[i].Cuvinte)
                if (const auto m = valoare.match(c.Text); m.hasMatch())
                    elevi << m.captured(1).toInt();
            // Page i must carry only student i+1, which proves both the list order and that
            // students are not mixed on a page.
            QCOMPARE(elevi, QSet<int>{i + 1});
        }
    }

    // Help, version and a wrong command line: answered at once, without a display, without
    // touching the database.
    void faraFerestre_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("cod");
        QTest::addColumn<QString>("iesire");
        QTest::addColumn<QString>("erori");
        // The help text contains this usage line.
        const QString ajutor = QStringLiteral("  certavo --export-pdf FISIER.pdf --document zez|calificare");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << ajutor << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << ajutor << "";
        // --help wins even after export options and still exits with 0.
        QTest::newRow("help in an export") << QStringList{"--export-pdf", "x.pdf", "--help"} << 0 << ajutor << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("Certavo " CERTAVO_VERSION "\n")
                                   << "";
        // Command-line mistakes exit with 2 and print the usage text after the error.
        QTest::newRow("unknown option") << QStringList{"--culoare"} << 2 << ""
                                        << "Eroare: Argument necunoscut: --culoare\nFolosire: certavo --export-pdf";
        QTest::newRow("a file alone") << QStringList{"elevi.pdf"} << 2 << "" << "Eroare: Argument necunoscut: elevi.pdf";
    }
    void faraFerestre()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, cod);
        QFETCH(QString, iesire);
        QFETCH(QString, erori);
        const TRulare r = Ruleaza(argumente);
        QCOMPARE(r.Cod, cod);
        // An empty expectation means the stream must be completely empty.
        QVERIFY2(iesire.isEmpty() ? r.Iesire.isEmpty() : r.Iesire.contains(iesire), qPrintable(r.Iesire));
        QVERIFY2(erori.isEmpty() ? r.Erori.isEmpty() : r.Erori.contains(erori), qPrintable(r.Erori));
        // No database file appears, although a refused export in erori does create one.
        QVERIFY(!QFile::exists(Cale(QStringLiteral("DB/DOZ2009.FDB"))));
        if (argumente.first() == QLatin1String("--help")) {
            // The help lists exit codes 0 to 6, each on a line of the form "\n  N  ", followed by
            // the signal line.
            for (int c = 0; c <= 6; ++c)
                QVERIFY2(r.Iesire.contains(QStringLiteral("\n  %1  ").arg(c)), qPrintable(QString::number(c)));
            QVERIFY2(r.Iesire.contains(QStringLiteral("\n  128 + semnalul  oprit de un semnal (130 Ctrl+C/SIGINT, 143 "
                                                      "SIGTERM, 129 SIGHUP)")),
                     qPrintable(r.Iesire));
        }
    }

    // A platform asked for that cannot start (xcb without a display): the windows say so in
    // Romanian and end with 1, never an abort; the export needs no display at all.
    void platformaFaraEcran()
    {
        // Forces xcb for both runs below; a windowed start with no arguments must fail cleanly
        // with 1.
        const QMap<QString, QString> xcb{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}};
        const TRulare ferestre = RuleazaProgram(Cale(QStringLiteral("certavo")), {}, Cale(QStringLiteral("settings")), xcb);
        QCOMPARE(ferestre.Cod, 1);
        QVERIFY2(ferestre.Erori.startsWith(QStringLiteral("Eroare: Programul cu ferestre nu poate porni: nu exista un ecran")),
                 qPrintable(ferestre.Erori));
        // No Qt platform-plugin text may leak into the Romanian message.
        QVERIFY2(!ferestre.Erori.contains(QStringLiteral("could not")) && !ferestre.Erori.contains(QStringLiteral("plugin")),
                 qPrintable(ferestre.Erori));
        m_b->Porneste();
        Elevi(1);
        m_b->Opreste();
        const QString pdf = Cale(QStringLiteral("x.pdf"));
        // The same environment still lets the export succeed, since it never needs the platform.
        const TRulare r = RuleazaProgram(Cale(QStringLiteral("certavo")),
                                         {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--document"),
                                          QStringLiteral("zez")},
                                         Cale(QStringLiteral("settings")), xcb);
        QVERIFY2(r.Cod == 0, qPrintable(r.Erori));
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // A layout file that is damaged: its own exit code, the file named, nothing written. A
    // document whose file is gone is one the program does not have.
    void machetaStricata_data()
    {
        QTest::addColumn<QString>("continut");     // empty: the file is removed
        QTest::addColumn<int>("cod");
        QTest::addColumn<QString>("mesaj");
        // With the file removed, "zez" is unknown and the list offers only calificare, exit 2.
        QTest::newRow("lipsa") << "" << 2 << "Eroare: Document necunoscut: \"zez\". Documentele sunt: calificare.";
        // Truncated JSON is reported with exit code 6 and the file's native path.
        QTest::newRow("deteriorata") << "{ \"Fereastra\": " << 6 << "Eroare: Formularul din fisierul %1 este deteriorat";
        QTest::newRow("fara pagini") << "{ \"Document\": {\"Cod\": \"zez\"}, \"Fereastra\": \"X\", \"Fonturi\": [] }" << 6
                                     << "Eroare: Formularul din fisierul %1: documentul nu are nicio pagina.";
    }
    void machetaStricata()
    {
        QFETCH(QString, continut);
        QFETCH(int, cod);
        QFETCH(QString, mesaj);
        m_b->Porneste();
        Elevi(1);
        m_b->Opreste();
        const QString macheta = Cale(QStringLiteral("layouts/CertificatAbsolvireZEZ.json"));
        // The original layout is removed first; the "lipsa" row leaves it gone, and the other rows
        // write their own content in its place.
        QVERIFY(QFile::remove(macheta));
        if (!continut.isEmpty()) {
            QFile f(macheta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(continut.toUtf8());
        }
        const QString fisier = Cale(QStringLiteral("x.pdf"));
        const TRulare r = Ruleaza({QStringLiteral("--export-pdf"), fisier, QStringLiteral("--document"),
                                   QStringLiteral("zez")});
        QCOMPARE(r.Cod, cod);
        // %1 becomes the layout path with native separators.
        QVERIFY2(r.Erori.contains(mesaj.arg(QDir::toNativeSeparators(macheta))), qPrintable(r.Erori));
        QVERIFY(!QFile::exists(fisier));
    }

    // Refused runs: a Romanian message on standard error, their own exit code, and no file.
    void erori_data()
    {
        QTest::addColumn<QString>("baza");       // "elev", "stricata", "lipsa"
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("cod");
        QTest::addColumn<QString>("mesaj");
        const QString o = QStringLiteral("--export-pdf"), d = QStringLiteral("--document");
        QTest::newRow("document necunoscut") << "elev" << QStringList{o, "x.pdf", d, "diploma"} << 2
                                             << "Eroare: Document necunoscut: \"diploma\". Documentele sunt: calificare, zez.";
        QTest::newRow("pagina necunoscuta") << "elev" << QStringList{o, "x.pdf", d, "zez", "--page", "spate"} << 2
                                            << "Eroare: Pagina necunoscuta: \"spate\". Paginile sunt: fata, verso, toate.";
        QTest::newRow("zez fara verso") << "elev" << QStringList{o, "x.pdf", d, "zez", "--page", "verso"} << 2
                                        << "Eroare: Documentul nu are pagina \"verso\".";
        QTest::newRow("optiune necunoscuta") << "elev" << QStringList{o, "x.pdf", d, "zez", "--culoare"} << 2
                                             << "Eroare: Optiune necunoscuta: culoare";
        QTest::newRow("fara document") << "elev" << QStringList{o, "x.pdf"} << 2 << "Eroare: Lipseste --document";
        QTest::newRow("fara valoare") << "elev" << QStringList{o, "x.pdf", d} << 2
                                      << "Eroare: Optiunea --document cere o valoare.";
        // Two CNPs are passed: the first belongs to student 1, while the second matches no one, so
        // the run exits 3 and names only the unknown one.
        QTest::newRow("cnp necunoscut") << "elev" << QStringList{o, "x.pdf", d, "zez", "--cnp", Cnp.chopped(1) + "1", "2990101123450"}
                                        << 3 << "Eroare: Niciun elev nu are CNP-ul 2990101123450.";
        // The parent folder "lipsa" does not exist, so writing fails with exit 4.
        QTest::newRow("dosar inexistent") << "elev" << QStringList{o, "lipsa/x.pdf", d, "zez"} << 4
                                          << "Eroare: Nu pot scrie fisierul ";
        // A file that is not a database gives exit 1.
        QTest::newRow("baza de date stricata") << "stricata" << QStringList{o, "x.pdf", d, "zez"} << 1
                                               << "Eroare: Nu pot deschide baza de date";
        // With no database file the program creates one, finds no students and exits 3.
        QTest::newRow("baza noua, fara elevi") << "lipsa" << QStringList{o, "x.pdf", d, "zez"} << 3
                                               << "Eroare: Nu exista niciun elev in baza de date.";
    }
    void erori()
    {
        QFETCH(QString, baza);
        QFETCH(QStringList, argumente);
        QFETCH(int, cod);
        QFETCH(QString, mesaj);
        const QString fdb = Cale(QStringLiteral("DB/DOZ2009.FDB"));
        if (baza == QLatin1String("elev")) {
            m_b->Porneste();
            Elevi(1);
            m_b->Opreste();
        } else if (baza == QLatin1String("stricata")) {
            QVERIFY(QDir().mkpath(Cale(QStringLiteral("DB"))));
            QFile f(fdb);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a database");
        }
        // Snapshot of the folder's top-level files, so that any leftover output or temporary file
        // shows up as a difference.
        const QStringList inainte = QDir(Cale(QString())).entryList(QDir::Files);
        // The output name becomes a path inside the program folder, for example ".../lipsa/x.pdf".
        argumente[1] = Cale(argumente[1]);
        const TRulare r = Ruleaza(argumente);
        QCOMPARE(r.Cod, cod);
        QVERIFY2(r.Erori.contains(mesaj), qPrintable(r.Erori));
        QVERIFY(!QFile::exists(argumente[1]));
        // The database lives under DB/, so creating it does not change this top-level listing.
        QCOMPARE(QDir(Cale(QString())).entryList(QDir::Files), inainte);
        // A missing database is created as the program does at every start.
        QCOMPARE(QFile::exists(fdb), true);
    }
};

// Builds the test executable's main function around TstLinieComanda.
QTEST_MAIN(TstLinieComanda)
#include "tst_liniecomanda.moc"
