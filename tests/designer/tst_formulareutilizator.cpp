/*
 * Tests the user-forms layer without the designer window: forms built in code are saved, exported
 * to a ZIP, imported, deleted, and rejected on bad input. Every test gets a fresh user folder,
 * database and prompter from init, and cleanup tears them down. Pdf registers the documents, adds
 * student 1 and prints one page, so two states of a form can be compared word by word. Continut
 * hashes every file outside the database folder; with the profile row count and the catalog codes,
 * it shows whether a failed action left anything changed.
 */
#include "TBazaTest.h"
#include "TCititorPdf.h"
#include "TFormularTest.h"
#include "TPrompterScriptat.h"
#include "TZipTest.h"
#include "TemplateForm.h"
#include "UAllStuffReg.h"
#include "UCatalogDocumente.h"
#include "UDesignerFormular.h"
#include "UDirectorProgram.h"
#include "UEroare.h"
#include "UExportPdf.h"
#include "UFormulareUtilizator.h"
#include "UInstalareTiparire.h"
#include "ULiniiDocumente.h"
#include "UParticularizari.h"
#include "UScriitorFormular.h"
#include "URegistruTipariri.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QtTest>

using namespace FormulareUtilizator;

namespace {

// A form as the designer leaves it: a scan, a name, a CNP in boxes, a new grade field.
TDocumentFormular Formular(const QString &nume, const QString &scan)
{
    // Areas: name 80 x 6 mm at (40, 50); CNP at top 70 in 13 boxes 5 mm apart, i.e. 65 mm,
    // centred; grade 30 mm wide at top 90, bound to the form's own MEDIA field with the
    // diploma-grade role.
    TDocumentFormular d = TDesignerFormular::FormularGol(nume);
    TPaginaFormular &p = d.Pagini[0];
    p.FisierFundal = scan;
    TArieFormular a;
    // Font 0 is the single font added on the next line, size 4.
    a.Font = 0;
    d.Fonturi << TDefinitieFont{QStringLiteral("F1"), QStringLiteral("Arial"), 4, false, false, QString()};
    a.Nume = QStringLiteral("FormularTextArea1");
    a.Denumire1 = QStringLiteral("Certavo.FATA.C_NUME");
    a.Left = 40;
    a.Top = 50;
    a.Width = 80;
    a.Height = 6;
    TArieFormular cnp = a;
    cnp.Nume = QStringLiteral("FormularTextArea2");
    cnp.Denumire1 = QStringLiteral("Certavo.FATA.C_CNP");
    cnp.Top = 70;
    cnp.Width = 5;
    cnp.Casute = 13;
    cnp.PasCasute = 5;
    cnp.Aliniere = TAliniere::Centru;
    TArieFormular nota = a;
    nota.Nume = QStringLiteral("FormularTextArea3");
    nota.Denumire1 = nume + QStringLiteral(".FATA.MEDIA");
    nota.Denumire3 = QStringLiteral("MEDIE_DIPLOMA");
    nota.Top = 90;
    nota.Width = 30;
    p.Arii << a << cnp << nota;
    return d;
}

// The one profile line the grade field needs, of type NOTA and order 1000, labelled as the
// designer test labels it.
std::vector<TLinieProfilDiploma> Linii(const QString &nume)
{
    TLinieProfilDiploma l;
    l.CodFormular = nume;
    l.CodPagina = QStringLiteral("FATA");
    l.CodCamp = QStringLiteral("MEDIA");
    l.TipDeDate = QStringLiteral("NOTA");
    l.AsociatCu = QStringLiteral("ELEVI");
    l.OnorezSimilar = QStringLiteral("NU");
    l.EtichetaEditor = QStringLiteral("Media generala");
    l.Ordine = 1000;
    return {l};
}

// Every file under the folder with its content's hash: what "nothing changed" compares.
QMap<QString, QByteArray> Continut(const QString &dosar)
{
    QMap<QString, QByteArray> r;
    QDirIterator it(dosar, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // Files under /DB/ are skipped, so database writes are checked through the row count
        // rather than by bytes.
        if (f.contains(QLatin1String("/DB/")))
            continue;   // the database is compared by its rows
        QFile in(f);
        // A file that cannot be opened hashes as empty content rather than failing the walk.
        in.open(QIODevice::ReadOnly);
        r.insert(f, QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256));
    }
    return r;
}

QByteArray Citeste(const QString &f)
{
    QFile in(f);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

} // namespace

class TstFormulareUtilizator : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;
    // Replaced at each start, so the previous temporary folder and everything in it is removed.
    std::unique_ptr<QTemporaryDir> m_utilizator;
    std::unique_ptr<TPrompterScriptat> m_p;

    // The student's PDF of the form as printed.
    TPaginaPdf Pdf(const QString &nume)
    {
        // The form is registered first, so the catalog finds it by code.
        InregistreazaDocumentele();
        FormularTest::Elev(*m_b, nume + QStringLiteral(".FATA.MEDIA"));
        const QString pdf = m_utilizator->filePath(QStringLiteral("elev.pdf"));
        const TRezultatTiparire r = ExportaPdf(TCatalogDocumente::Instanta().DupaCod(nume), {0}, {1}, false, pdf);
        // Warnings and errors are only logged here; the callers' checks on the words decide.
        if (!m_p->Avertizari.isEmpty() || !m_p->Erori.isEmpty())
            qWarning() << m_p->Avertizari << m_p->Erori;
        // Any page count but one gives an empty page, whose empty word list fails the caller's
        // check.
        if (r.Pagini != 1)
            return {};
        return CitestePdf(pdf);
    }

    void Porneste()
    {
        // A new folder each time, so after a restart the form exists only in the ZIP and the
        // database, not in any user folder.
        m_utilizator = std::make_unique<QTemporaryDir>();
        SeteazaDirectorDateUtilizator(m_utilizator->path());
        m_b->Porneste();
        TCatalogDocumente::Uita();
        TListaParticularizareTextArea::Uita();
        // Print settings for the export: feed mode 2, front not mirrored.
        TAllStuffReg r;
        r.Configurat = true;
        r.ModAlimentare = 2;
        r.OglindescFata = QStringLiteral("N");
    }

private Q_SLOTS:
    void initTestCase() { InstaleazaTiparirea(); }
    void init()
    {
        // The prompter is created before the base and dropped after it in cleanup.
        m_p = std::make_unique<TPrompterScriptat>();
        m_b = std::make_unique<TBazaTest>();
        m_b->CopiazaDocumentele();
        Porneste();
    }
    void cleanup()
    {
        m_b.reset();
        m_p.reset();
        SeteazaDirectorDateUtilizator({});
        // The catalog is dropped so the next test does not see this test's forms.
        TCatalogDocumente::Uita();
    }

    // Exported from one user's folder and imported into another's (another database), a form
    // prints the same PDF; its new field comes with it.
    void exportImportRoundTrip()
    {
        const QString nume = QStringLiteral("Adeverinta");
        const QString scan = FormularTest::Scan(m_utilizator->path());
        Salveaza(Formular(nume, scan), Linii(nume), nume, true);
        const QByteArray imagine = Citeste(scan);
        const TPaginaPdf inainte = Pdf(nume);
        QVERIFY(!inainte.Cuvinte.isEmpty());
        // The ZIP goes to the system temp folder because the restart below removes the user
        // folder. The process id keeps parallel runs from sharing a file.
        const QString zip = QDir(QDir::tempPath()).filePath(QStringLiteral("certavo-export-%1.zip").arg(QCoreApplication::applicationPid()));
        Exporta(*TCatalogDocumente::Instanta().DupaCod(nume), zip);

        m_b->Opreste();
        Porneste();
        // After the restart the form must not be listed, or the import would prove nothing.
        QVERIFY(!TCatalogDocumente::Instanta().Coduri().contains(nume));
        QCOMPARE(Importa(zip), nume);
        QFile::remove(zip);
        // Importing also restores the profile line of the new field, with its type.
        QCOMPARE(m_b->Valoare(QStringLiteral("select TIP_DE_DATE from PROFIL_DIPLOMA where COD_FORMULAR = 'Adeverinta'")).toString(),
                 QStringLiteral("NOTA"));
        const TPaginaPdf dupa = Pdf(nume);
        QCOMPARE(dupa.Cuvinte.size(), inainte.Cuvinte.size());
        for (int i = 0; i < dupa.Cuvinte.size(); ++i) {
            QCOMPARE(dupa.Cuvinte[i].Text, inainte.Cuvinte[i].Text);
            // Each word matches in text and within 0.01 mm on both axes, in the same order.
            QVERIFY(std::abs(dupa.Cuvinte[i].Mm.left() - inainte.Cuvinte[i].Mm.left()) < 0.01);
            QVERIFY(std::abs(dupa.Cuvinte[i].Mm.top() - inainte.Cuvinte[i].Mm.top()) < 0.01);
        }
        // The page image beside the imported layout must be byte-for-byte the original scan.
        QCOMPARE(Citeste(FisierFormular(nume) .replace(QStringLiteral(".json"), QStringLiteral("-1.png"))), imagine);
    }

    // Bad input: a Romanian message naming the file or the area, and nothing changed on disk or
    // in the database.
    void badInput_data()
    {
        // caz picks the setup and action below; mesaj is a fragment the error must contain.
        QTest::addColumn<QString>("caz");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("picture that cannot be read") << "imagine" << "stricat.png";
        QTest::newRow("PDF without pages") << "pdf" << "gol.pdf";
        QTest::newRow("import: not a ZIP") << "nuzip" << "nu este un formular exportat";
        QTest::newRow("import: no layout inside") << "farajson" << "nu contine niciun formular";
        QTest::newRow("import: a path out of the folder") << "cale" << "../Rau.json";
        QTest::newRow("import: broken layout") << "stricat" << "iese din foaie";
        QTest::newRow("import: name taken") << "luat" << "Exista deja un formular cu numele \"Luat\"";
        QTest::newRow("new form: name taken by a built-in") << "zez" << "Exista deja un formular cu numele \"zez\"";
        QTest::newRow("new form: areas overlap") << "suprapuse" << "Zonele FormularTextArea1 si FormularTextArea4";
        QTest::newRow("new form: an area without a field") << "faracamp" << "Zona FormularTextArea4 (pagina \"Fata\") nu arata niciun camp";
        QTest::newRow("new form: a field twice on a page") << "dublu" << "Campul Certavo.FATA.C_NUME apare de 2 ori";
        QTest::newRow("changed form: pages printed") << "tiparit" << "registrul tine 1 pagini tiparite";
        QTest::newRow("new form: a field another form defines otherwise") << "redefinit"
                                                                          << "Campul \"Luat.FATA.MEDIA\" este definit deja, altfel";
    }
    void badInput()
    {
        QFETCH(QString, caz);
        QFETCH(QString, mesaj);
        const QString dir = m_utilizator->path();
        const QString scan = FormularTest::Scan(dir);
        // These three cases need a form named "Luat" saved before the snapshot.
        if (caz == QLatin1String("luat") || caz == QLatin1String("tiparit") || caz == QLatin1String("redefinit"))
            Salveaza(Formular(QStringLiteral("Luat"), scan), Linii(QStringLiteral("Luat")), QStringLiteral("Luat"), true);
        QString zip = QDir(dir).filePath(QStringLiteral("intrare.zip"));
        if (caz == QLatin1String("luat"))
            Exporta(*TCatalogDocumente::Instanta().DupaCod(QStringLiteral("Luat")), zip);
        if (caz == QLatin1String("nuzip")) {
            QFile f(zip);
            f.open(QIODevice::WriteOnly);
            f.write("nu sunt o arhiva");
        }
        if (caz == QLatin1String("farajson"))
            ScrieZip(zip, {{QStringLiteral("X-1.png"), Citeste(scan)}});
        if (caz == QLatin1String("cale"))
            ScrieZip(zip, {{QStringLiteral("../Rau.json"), QByteArray("{}")}});
        if (caz == QLatin1String("stricat")) {
            TDocumentFormular d = Formular(QStringLiteral("Stricat"), scan);
            // Moved to 290 mm from the left, the first area leaves the sheet; the layout is
            // otherwise valid and comes with its image and profile.
            d.Pagini[0].Arii[0].Left = 290;
            ScrieZip(zip, {{QStringLiteral("Stricat.json"), TScriitorFormular::Json(d, QStringLiteral("Stricat"))},
                           {QStringLiteral("Stricat-1.png"), Citeste(scan)},
                           {QStringLiteral("Stricat.profil"), QByteArray("Stricat.FATA.MEDIA | NOTA | ELEVI | NU |  | Media |  | 1 | 0 | \n")}});
        }
        if (caz == QLatin1String("tiparit")) {
            // Student 7 with one print of "Luat" in the register, so that changing the form must
            // be refused.
            m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (7)")});
            TTiparire t;
            t.IdElev = 7;
            t.NumeElev = QStringLiteral("Elev");
            t.Document = QStringLiteral("Luat");
            t.Imprimanta = QStringLiteral("HP");
            TScriitorRegistru().Inregistreaza({t});
        }
        QString pdf = QDir(dir).filePath(QStringLiteral("gol.pdf"));
        if (caz == QLatin1String("pdf")) {
            QFile f(pdf);
            f.open(QIODevice::WriteOnly);
            // A PDF whose page tree has no pages.
            f.write("%PDF-1.4\n1 0 obj <</Type /Catalog /Pages 2 0 R>> endobj\n2 0 obj <</Type /Pages /Kids [] /Count 0>> "
                    "endobj\ntrailer <</Root 1 0 R>>\n%%EOF\n");
        }
        QString stricat = QDir(dir).filePath(QStringLiteral("stricat.png"));
        if (caz == QLatin1String("imagine")) {
            QFile f(stricat);
            f.open(QIODevice::WriteOnly);
            f.write("nu sunt o imagine");
        }

        // The snapshot is taken after all setup, so only the action under test can change it.
        const auto fisiere = Continut(dir);
        const QVariant campuri = m_b->Valoare(QStringLiteral("select count(*) from PROFIL_DIPLOMA"));
        const QStringList documente = TCatalogDocumente::Instanta().Coduri();
        TPrompterScriptat p;
        QString eroare;
        try {
            if (caz == QLatin1String("imagine") || caz == QLatin1String("pdf")) {
                TDesignerFormular w;
                // Both cases report through the prompter rather than by throwing: opening fails,
                // adds no undo step and sets no background, and the one error names the file.
                QVERIFY(!w.DeschideImaginea(caz == QLatin1String("pdf") ? pdf : stricat));
                QCOMPARE(w.Stiva->count(), 0);
                QVERIFY(w.Stare().PaginaCurenta().FisierFundal.isEmpty());
                QCOMPARE(p.Erori.size(), 1);
                eroare = p.Erori.first();
                QVERIFY2(eroare.contains(QDir::toNativeSeparators(caz == QLatin1String("pdf") ? pdf : stricat)), qPrintable(eroare));
            } else if (caz == QLatin1String("zez")) {
                Salveaza(Formular(QStringLiteral("zez"), scan), {}, QStringLiteral("zez"), true);
            } else if (caz == QLatin1String("suprapuse") || caz == QLatin1String("dublu") || caz == QLatin1String("faracamp")) {
                TDocumentFormular d = Formular(QStringLiteral("Nou"), scan);
                TArieFormular a = d.Pagini[0].Arii[0];
                a.Nume = QStringLiteral("FormularTextArea4");
                if (caz == QLatin1String("suprapuse"))
                    a.Denumire1 = QStringLiteral("Certavo.FATA.C_ABREVIERE"), a.Left += 5, a.Top += 2;
                else if (caz == QLatin1String("faracamp"))
                    a.Denumire1.clear(), a.Top += 100;
                else
                    a.Top += 100;
                d.Pagini[0].Arii << a;
                Salveaza(d, Linii(QStringLiteral("Nou")), QStringLiteral("Nou"), true);
            } else if (caz == QLatin1String("redefinit")) {
                // The same code under another label: the next start would keep the first and leave one form out.
                std::vector<TLinieProfilDiploma> linii = Linii(QStringLiteral("Nou"));
                TLinieProfilDiploma altfel = Linii(QStringLiteral("Luat")).front();
                altfel.EtichetaEditor = QStringLiteral("Media, alta eticheta");
                linii.push_back(altfel);
                Salveaza(Formular(QStringLiteral("Nou"), scan), linii, QStringLiteral("Nou"), true);
            } else if (caz == QLatin1String("tiparit")) {
                TDocumentFormular d = *TCatalogDocumente::Instanta().DupaCod(QStringLiteral("Luat"));
                // A 1 mm move is enough: any change to a form with printed pages is refused.
                d.Pagini[0].Arii[0].Left += 1;
                Salveaza(d, Linii(QStringLiteral("Luat")), QStringLiteral("Luat"), false);
            } else {
                Importa(zip);
            }
            // eroare is set only by the picture cases; any other case that reaches this line was
            // accepted when it should have failed.
            if (eroare.isEmpty())
                QFAIL("accepted");
        } catch (const EEroare &e) {
            eroare = e.Mesaj();
            // Import errors must also name the ZIP file; the save cases have no file to name.
            if (caz != QLatin1String("zez") && caz != QLatin1String("suprapuse") && caz != QLatin1String("dublu")
                && caz != QLatin1String("tiparit") && caz != QLatin1String("faracamp") && caz != QLatin1String("redefinit"))
                QVERIFY2(eroare.contains(QDir::toNativeSeparators(zip)), qPrintable(eroare));
        }
        QVERIFY2(eroare.contains(mesaj), qPrintable(eroare));
        QCOMPARE(Continut(dir), fisiere);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from PROFIL_DIPLOMA")), campuri);
        // The catalog is read afresh from disk, so a form half-written by the failed action would
        // show up here.
        TCatalogDocumente::Uita();
        QCOMPARE(TCatalogDocumente::Instanta().Coduri(), documente);
    }

    // A user's form is deleted with its files, and its printed pages named in the question; the
    // program's own are not offered.
    void deleteOwnOnly()
    {
        const QString scan = FormularTest::Scan(m_utilizator->path());
        Salveaza(Formular(QStringLiteral("DeSters"), scan), Linii(QStringLiteral("DeSters")), QStringLiteral("DeSters"), true);
        const auto d = TCatalogDocumente::Instanta().DupaCod(QStringLiteral("DeSters"));
        // A form saved into the user folder counts as the user's; the built-in "zez" does not, and
        // deleting it throws.
        QVERIFY(EsteAlUtilizatorului(*d));
        QVERIFY(!EsteAlUtilizatorului(*TCatalogDocumente::Instanta().DupaCod(QStringLiteral("zez"))));
        QVERIFY_THROWS_EXCEPTION(EEroare, Sterge(*TCatalogDocumente::Instanta().DupaCod(QStringLiteral("zez"))));
        Sterge(*d);
        QVERIFY(!QFile::exists(FisierFormular(QStringLiteral("DeSters"))));
        QVERIFY(!QFile::exists(::FisierCampuri(FisierFormular(QStringLiteral("DeSters")))));
        // The deletion leaves no file at all in the forms folder, including the page image.
        QVERIFY(QDir(Dosar()).entryList(QDir::Files).isEmpty());
        QVERIFY(!TCatalogDocumente::Instanta().Coduri().contains(QStringLiteral("DeSters")));
    }
};

QTEST_MAIN(TstFormulareUtilizator)
#include "tst_formulareutilizator.moc"
