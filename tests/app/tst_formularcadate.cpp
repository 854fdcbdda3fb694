/*
 * Checks a document that the program loads from a JSON layout and a field list written into the
 * test folder's layouts directory. init builds a fresh base for each test: it copies the documents
 * and the program, draws a 420x296 background picture, writes both files, starts the database and
 * stores one student with a name, a CNP and a year. The tests then register the documents and
 * check the listing and filling, the preview, the year's pre-printed prefix, printing through the
 * command line and through the background PDF, and each broken variant. VerificaPozitii reads the
 * printed word positions back from the PDF and is shared by both printing tests.
 */
#include "TBazaTest.h"
#include "TCititorPdf.h"
#include "TPozitiePdf.h"
#include "TPrompterScriptat.h"
#include "TRulareProgram.h"
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "TemplateForm.h"
#include "UAllStuffReg.h"
#include "UCatalogDocumente.h"
#include "UCitireInBloc.h"
#include "UDm.h"
#include "UTiparireInFundal.h"
#include "UExportPdf.h"
#include "UHandlerFormular.h"
#include "UInstalareTiparire.h"
#include "UListaElevi.h"
#include "UParticularizari.h"
#include "UUmplereFormular.h"
#include "UVerificarePagina.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QtTest>

namespace {
// Thirteen digits, one for each of the 13 boxes of the Cnp area; VerificaPozitii finds each digit
// under its own box.
const QString Cnp = QStringLiteral("1900101123457");

// A third document that is nothing but files: a small form (A5 landscape) over a small picture,
// with a name, a CNP in 13 boxes 5 mm apart, and the year's last two digits after a pre-printed "20".
// The name is a field of its own, listed beside the layout, that takes the student's name.
QJsonObject Formular()
{
    // Position and size are in millimetres on the page, the units VerificaPozitii compares
    // against; every area uses the font "Text" declared in Fonturi.
    const auto arie = [](const char *nume, const char *camp, double left, double top, double width, double height) {
        return QJsonObject{{"Nume", nume}, {"Denumire1", camp}, {"_Left", left}, {"_Top", top}, {"_Width", width},
                           {"_Height", height}, {"Font", "Text"}, {"Alignment", "taLeftJustify"}};
    };
    // One box 4 mm wide at x = 30; with 13 boxes 5 mm apart the row is 4 + 12 * 5 = 64 mm wide,
    // which previzualizare checks. Box i is centred at 30 + 2 + 5i = 32 + 5i mm, and its bottom is
    // at 60 + 6 = 66 mm.
    QJsonObject cnp = arie("Cnp", "Certavo.FATA.A_CNP", 30, 60, 4, 6);
    cnp.insert("Casute", 13);
    cnp.insert("PasCasute", 5);
    // The year area runs from 120 to 128 mm; with Pretiparit "20", the stored 2015 prints as "15",
    // which listatSiVerificat and VerificaPozitii both look for.
    QJsonObject an = arie("An", "CertificatCalificareProfesionalaNivel 1.FATA.A_AN_SESIUNE", 120, 80, 8, 6);
    an.insert("Denumire2", "3");
    an.insert("Denumire3", "2");
    an.insert("Pretiparit", "20");
    an.insert("Necesar", true);
    // A page 210 x 148 mm. The picture is named without a folder and is written in init to
    // layouts/formular.png, beside the layout.
    const QJsonObject pagina{{"Nume", "Pagina1"}, {"Pagina", "Fata"}, {"Hartie", QJsonObject{{"Latime", 210}, {"Inaltime", 148}}},
                             {"Latime", 210}, {"Inaltime", 148}, {"BkImage_FileName", "formular.png"},
                             {"Arii", QJsonArray{arie("Nume", "Adeverinta.FATA.NUME", 30, 40, 120, 7), cnp, an}}};
    // listatSiVerificat expects this document third among the codes, after "calificare" and "zez".
    return QJsonObject{{"Document", QJsonObject{{"Cod", "adeverinta"}, {"Titlu", "Adeverinta de test"}, {"Ordine", 3}}},
                       {"Fereastra", "Adeverinta"},
                       {"Fonturi", QJsonArray{QJsonObject{{"Nume", "Text"}, {"FontName", "Arial"}, {"Size", 5.0}}}},
                       {"Pagini", QJsonArray{pagina}}};
}
const QByteArray Campuri = "# the certificate's own fields\n"
                          "Adeverinta.FATA.NUME | TEXT | ELEVI | DA | Certavo.FATA.C_NUME | [Adeverinta]Numele, pe adeverinta "
                          "|  | 900 | 0 | \n"
                          "Adeverinta.FATA.MOTIV | TEXT | ELEVI | NU |  | [Adeverinta]Motivul |  | 910 | 0 | \n";
} // namespace

// A document that exists only as data files in the user's data folder: it is listed with the
// others, passes the check, and prints through the command line and the class PDF at its
// millimetres; each broken variant of it is named with its file, and the command line exits 6.
class TstFormularCaDate : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;
    // Created before m_b in init and reset after it in cleanup, so the prompter outlives the base.
    std::unique_ptr<TPrompterScriptat> m_p;

    // Every path is resolved inside the test base's own folder, which is new for each test.
    QString Cale(const QString &nume) const { return m_b->Director().Cale(nume); }

    // The file names match the document code "adeverinta"; a failed open returns from this helper
    // only, and the failure is still recorded.
    void ScrieFormular(const QJsonObject &f, const QByteArray &campuri = Campuri)
    {
        QDir().mkpath(Cale(QStringLiteral("layouts")));
        QFile j(Cale(QStringLiteral("layouts/adeverinta.json")));
        QVERIFY(j.open(QIODevice::WriteOnly));
        j.write(QJsonDocument(f).toJson());
        QFile c(Cale(QStringLiteral("layouts/adeverinta.profil")));
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.write(campuri);
    }

    // Where each value must print: the name, each CNP digit in its box, the year's digits after "20".
    void VerificaPozitii(const TPaginaPdf &p)
    {
        // The page size read from the PDF must be 210 x 148 mm to within half a millimetre.
        QVERIFY2(std::abs(p.Mm.width() - 210) < 0.5 && std::abs(p.Mm.height() - 148) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(p.Mm.width()).arg(p.Mm.height())));
        TArieFormular nume;
        nume.Left = 30;
        nume.Top = 40;
        nume.Width = 120;
        nume.Height = 7;
        const double d = AbatereText(p, nume, 0, 0, false, QStringLiteral("Popescu"));
        QVERIFY2(d >= 0 && d < 0.1, qPrintable(QString::number(d)));
        // Each digit centred in its box, the boxes 5 mm apart.
        for (int i = 0; i < Cnp.size(); ++i) {
            // Starts huge, so a digit that is never found fails the check below. Only words whose
            // bottom lies within 1 mm of 66 count, so the same digit printed elsewhere is ignored;
            // for example digit 0 ('1') is expected at 32 mm and digit 12 ('7') at 92 mm.
            double minim = 1e9;
            for (const TCuvantPdf &c : p.Cuvinte)
                if (c.Text == Cnp.at(i) && std::abs(c.Mm.bottom() - 66) < 1)
                    minim = std::min(minim, std::abs(c.Mm.center().x() - (32 + 5 * i)));
            QVERIFY2(minim < 0.3, qPrintable(QStringLiteral("cifra %1: %2 mm").arg(i).arg(minim)));
        }
        // The year's "15" must lie inside the year area, 120 to 128 mm, with 0.1 mm allowed on
        // each side.
        const TCuvantPdf *an = p.Cauta(QStringLiteral("15"));
        QVERIFY(an);
        QVERIFY2(an->Mm.left() >= 120 - 0.1 && an->Mm.right() <= 128 + 0.1, qPrintable(QString::number(an->Mm.left())));
    }

private Q_SLOTS:
    // Printing is installed once for all tests; the base itself is rebuilt in init.
    void initTestCase() { InstaleazaTiparirea(); }

    // Each test gets a fresh base, so the files and rows that one test changes (prefix, stricat)
    // never reach the next.
    void init()
    {
        m_p = std::make_unique<TPrompterScriptat>();
        m_b = std::make_unique<TBazaTest>();
        m_b->CopiazaDocumentele();
        m_b->Director().Copiaza(QStringLiteral("certavo"));
        // The copied program is made runnable for RuleazaProgram.
        QFile::setPermissions(Cale(QStringLiteral("certavo")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // At 2 px per mm the picture is 210 x 148 mm; the rectangle at 60,120 px starts at 30,60
        // mm, the top-left corner of the Cnp area.
        QImage scan(420, 296, QImage::Format_RGB32);
        scan.fill(Qt::white);
        QPainter(&scan).drawRect(60, 120, 130, 12);
        QDir().mkpath(Cale(QStringLiteral("layouts")));
        QVERIFY(scan.save(Cale(QStringLiteral("layouts/formular.png"))));
        ScrieFormular(Formular());
        // The base starts only after both layout files and the picture exist.
        m_b->Porneste();
        // Student 1 gets a name, the CNP and the year 2015; the rows use other documents' codes,
        // which the areas and the name field of the new document read. prefix later changes the
        // year row.
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI) values ('Certavo', 'FATA', 'C_NUME', 'Popescu', 0, 1)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI) values ('Certavo', 'FATA', 'C_CNP', '%1', 0, 1)").arg(Cnp),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI) values ('CertificatCalificareProfesionalaNivel 1', 'FATA', 'C_AN_SESIUNE', "
                                     "'2015', 0, 1)")});
        TListaParticularizareTextArea::Uita();
        TAllStuffReg r;
        r.Configurat = true;
        r.ModAlimentare = 2;
        r.OglindescFata = QStringLiteral("N");
    }
    void cleanup()
    {
        m_b.reset();
        m_p.reset();
    }

    // Register first, then expect no catalogue errors and the three codes in order. The filled
    // page keeps the order of Arii: 0 name, 1 CNP, 2 year.
    void listatSiVerificat()
    {
        InregistreazaDocumentele();
        QCOMPARE(TCatalogDocumente::Instanta().Erori(), QStringList());
        QCOMPARE(TCatalogDocumente::Instanta().Coduri(), (QStringList{"calificare", "zez", "adeverinta"}));
        TListaElevi l;
        QCOMPARE(l.Butoane.size(), 3);
        QCOMPARE(l.Butoane[2]->Handler->Caption, QStringLiteral("Adeverinta de test"));
        // The block read for one student is held while the page is filled.
        TCitireInBloc bloc(*DM, TCitireInBloc::UnElev);
        const TPaginaUmpluta p = TUmplereFormular(DocumentDupaCod(QStringLiteral("adeverinta"))).Umple(0, 1);
        const TVerificarePagina v = VerificaPagina(p);
        QVERIFY2(v.Constatari.isEmpty(), qPrintable(v.Constatari.value(0).Text()));
        // 2015 less the pre-printed "20" leaves "15".
        QCOMPARE(p.Arii[2].Text, QStringLiteral("15"));
        // Its own fields joined the profile: the name inherited, the other one offered to the editors.
        QCOMPARE(p.Arii[0].Text, QStringLiteral("Popescu"));
        // Both of the document's own fields must now be TEXT lines of the profile under Adeverinta
        // / FATA.
        for (const char *camp : {"NUME", "MOTIV"}) {
            const TLinieProfilCitita linie = DM->LinieProfil(QStringLiteral("Adeverinta"), QStringLiteral("FATA"),
                                                             QString::fromLatin1(camp));
            QVERIFY2(linie.Exista && linie.TipDeDate == QLatin1String("TEXT"), camp);
        }
    }

    // Its preview shows the form's own picture (a PNG named without a folder) under the texts.
    void previzualizare()
    {
        InregistreazaDocumentele();
        TCitireInBloc bloc(*DM, TCitireInBloc::UnElev);
        const std::unique_ptr<TTemplate> fereastra = Previzualizare(QStringLiteral("adeverinta"));
        TTemplate &w = *fereastra;
        // Filling for student 1 must raise no error through the prompter.
        w.Umple(1);
        QCOMPARE(m_p->Erori, QStringList());
        const QImage fundal = w.Macheta.Pagini[0].Suprafata->BkImage().Imagine;
        QCOMPARE(fundal.size(), QSize(420, 296));
        // QPainter's default pen is black, and the rectangle's corner at 60,120 is black, so the
        // picture shown is the one init wrote.
        QCOMPARE(fundal.pixelColor(60, 120), QColor(Qt::black));
        // The row of CNP boxes is one area as wide as its 13 boxes.
        const TFormularTextArea *cnp = w.Macheta.Pagini[0].Suprafata->findChild<TFormularTextArea *>(QStringLiteral("Cnp"));
        QVERIFY(cnp);
        // 4 + 12 * 5 = 64 mm.
        QCOMPARE(cnp->_Width(), 4.0 + 12 * 5);
    }

    // A year the form's "20" cannot stand before, or nothing but the "20": errors.
    void prefix_data()
    {
        // 2015 and 2009 start with "20" and leave two digits; 1999 does not start with it, and
        // "20" leaves nothing after it.
        QTest::addColumn<QString>("an");
        QTest::addColumn<bool>("eroare");
        QTest::newRow("2015") << "2015" << false;
        QTest::newRow("2009") << "2009" << false;
        QTest::newRow("1999") << "1999" << true;
        QTest::newRow("20") << "20" << true;
    }
    void prefix()
    {
        QFETCH(QString, an);
        QFETCH(bool, eroare);
        // Only the year row changes before the documents are registered and the page is checked
        // again.
        m_b->Executa({QStringLiteral("update \"DATE\" set VALOARE_TEXT = '%1' where COD_CAMP = 'C_AN_SESIUNE'").arg(an)});
        InregistreazaDocumentele();
        TCitireInBloc bloc(*DM, TCitireInBloc::UnElev);
        const TVerificarePagina v = VerificaPagina(TUmplereFormular(DocumentDupaCod(QStringLiteral("adeverinta"))).Umple(0, 1));
        QCOMPARE(v.AreErori(), eroare);
    }

    // The base is stopped before the program runs on its own, and the program is given the
    // settings folder; it must exit with 0 and write a single page.
    void lineaDeComanda()
    {
        m_b->Opreste();
        const QString fisier = Cale(QStringLiteral("adeverinta.pdf"));
        const TRulareProgram r = RuleazaProgram(Cale(QStringLiteral("certavo")),
                                                {QStringLiteral("--export-pdf"), fisier, QStringLiteral("--document"),
                                                 QStringLiteral("adeverinta")},
                                                Cale(QStringLiteral("settings")));
        QVERIFY2(r.Cod == 0, qPrintable(r.Erori));
        const QList<TPaginaPdf> pagini = CitestePaginiPdf(fisier);
        QCOMPARE(pagini.size(), 1);
        VerificaPozitii(pagini[0]);
    }

    void pdfulClasei()
    {
        InregistreazaDocumentele();
        const QString fisier = Cale(QStringLiteral("clasa.pdf"));
        // The same document printed by the background PDF path must report one page and give the
        // same positions as the command line.
        const TRezultatTiparire r = TTiparireInFundal::Pdf(DocumentDupaCod(QStringLiteral("adeverinta")), {0}, {1}, false, fisier);
        QCOMPARE(r.Pagini, 1);
        const QList<TPaginaPdf> pagini = CitestePaginiPdf(fisier);
        QCOMPARE(pagini.size(), 1);
        VerificaPozitii(pagini[0]);
    }

    // Each broken variant of the layout or of its field list: the message names the file (and the
    // area or line), the others still work, the command line exits 6.
    void stricat_data()
    {
        // Each row holds the change to make, a piece of the expected message, and which file (json
        // or profil) the message must name.
        QTest::addColumn<QString>("stricaciune");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("fisier");
        QTest::newRow("camp inexistent") << "camp" << "zona Nume (pagina \"Fata\") foloseste campul Certavo.FATA.NU_EXISTA, care nu exista" << "json";
        QTest::newRow("rol de nota") << "rol" << "zona Nume (pagina \"Fata\") arata nota" << "json";
        QTest::newRow("pagina fara zone") << "zone" << "pagina \"Fata\" nu are nicio zona de text." << "json";
        QTest::newRow("fara pagini") << "pagini" << "documentul nu are nicio pagina." << "json";
        QTest::newRow("zona in afara") << "afara" << "zona Nume (pagina \"Fata\") iese din foaie" << "json";
        QTest::newRow("imagine stricata") << "imagine" << "imaginea formularului goal pentru pagina \"Fata\"" << "json";
        QTest::newRow("lista: coloane") << "coloane" << "adeverinta.profil\", linia 2: are 9 coloane" << "profil";
        QTest::newRow("lista: camp redefinit") << "redefinit" << "campul \"Certavo.FATA.C_NUME\" este definit altfel" << "profil";
        QTest::newRow("lista: tabel") << "tabel" << "apartine tabelului \"CLASE\"" << "profil";
        QTest::newRow("lista: mostenire") << "mostenire" << "mosteneste campul \"Certavo.FATA.NU_EXISTA\"" << "profil";
    }
    void stricat()
    {
        QFETCH(QString, stricaciune);
        QFETCH(QString, mesaj);
        QFETCH(QString, fisier);
        // Starts from the good layout; layout cases leave the field list as it is, and field-list
        // cases leave the layout as it is.
        QJsonObject f = Formular();
        QJsonArray pagini = f.value("Pagini").toArray();
        QJsonObject p = pagini[0].toObject();
        QJsonArray arii = p.value("Arii").toArray();
        QJsonObject nume = arii[0].toObject();
        // "afara" puts the name area at 150 mm: 150 + 120 = 270 mm, past the 210 mm page.
        if (stricaciune == QLatin1String("camp"))
            nume.insert("Denumire1", "Certavo.FATA.NU_EXISTA");
        else if (stricaciune == QLatin1String("rol"))
            nume.insert("Denumire1", "CertificatCalificareProfesionalaNivel 1.SPATE.A_NOTA_L1");
        else if (stricaciune == QLatin1String("afara"))
            nume.insert("_Left", 150.0);
        else if (stricaciune == QLatin1String("imagine")) {
            // The layout stays valid, but its picture becomes a few bytes of text; the message
            // must still name the json file.
            QFile img(Cale(QStringLiteral("layouts/formular.png")));
            QVERIFY(img.open(QIODevice::WriteOnly));
            img.write("nu este o imagine");
        }
        QByteArray campuri = Campuri;
        if (stricaciune == QLatin1String("coloane"))
            campuri.replace("| 900 | 0 | ", "| 900 | 0");
        else if (stricaciune == QLatin1String("redefinit"))
            campuri += "Certavo.FATA.C_NUME | CNP | ELEVI | NU |  | [Elev]Numele |  | 10 | 0 | \n";
        else if (stricaciune == QLatin1String("tabel"))
            campuri.replace("MOTIV | TEXT | ELEVI", "MOTIV | TEXT | CLASE");
        else if (stricaciune == QLatin1String("mostenire"))
            campuri.replace("DA | Certavo.FATA.C_NUME", "DA | Certavo.FATA.NU_EXISTA");
        // QJsonObject and QJsonArray are values, so each edited level must be written back into
        // its parent, or the change is lost.
        arii[0] = nume;
        p.insert("Arii", stricaciune == QLatin1String("zone") ? QJsonArray() : arii);
        pagini[0] = p;
        f.insert("Pagini", stricaciune == QLatin1String("pagini") ? QJsonArray() : pagini);
        ScrieFormular(f, campuri);
        // The profile is read again as at the next start; a broken list takes no row away.
        DM->SincronizeazaProfil();
        QVERIFY(DM->LinieProfil(QStringLiteral("Adeverinta"), QStringLiteral("FATA"), QStringLiteral("MOTIV")).Exista);
        InregistreazaDocumentele();
        const QString fisierMacheta = QDir::toNativeSeparators(Cale(QStringLiteral("layouts/adeverinta.") + fisier));
        const QStringList erori = TCatalogDocumente::Instanta().Erori();
        // Exactly one error, naming the file with native separators and containing the expected
        // message.
        QCOMPARE(erori.size(), 1);
        QVERIFY2(erori[0].contains(fisierMacheta) && erori[0].contains(mesaj), qPrintable(erori[0]));
        // The others still work.
        QCOMPARE(TCatalogDocumente::Instanta().Coduri(), (QStringList{"calificare", "zez"}));
        // The program then runs on its own: it must exit with 6, report the same file and message,
        // and create no PDF.
        m_b->Opreste();
        const QString pdf = Cale(QStringLiteral("x.pdf"));
        const TRulareProgram r = RuleazaProgram(Cale(QStringLiteral("certavo")),
                                                {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--document"),
                                                 QStringLiteral("adeverinta")},
                                                Cale(QStringLiteral("settings")));
        QCOMPARE(r.Cod, 6);
        QVERIFY2(r.Erori.contains(fisierMacheta) && r.Erori.contains(mesaj), qPrintable(r.Erori));
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TstFormularCaDate)
#include "tst_formularcadate.moc"
