// Pictures of the program's own windows for the user guide, made offscreen at build time:
//   certavo_mkghid BINDIR OUTDIR WORKBOOK NAME...
// A database of its own in a temporary folder (a school and a few students), every window the
// guide shows opened through the program's own commands, grabbed and saved as OUTDIR/<name>.png.
// Fails naming every picture of the list it could not make.
#include "FormularDePrintat.h"
#include "InsertPaper.h"
#include "KelVirtualGrid.h"
#include "UEditCuButon.h"
#include "QFormularTextArea.h"
#include "TemplateForm.h"
#include "UAllStuffReg.h"
#include "UCertavoMain.h"
#include "UDirectorProgram.h"
#include "UDm.h"
#include "UEditorTextFormular.h"
#include "UExcelSelectieColoana.h"
#include "UImportExcelExpert.h"
#include "UImprimante.h"
#include "UKelExcelImportFrame.h"
#include "ULegaturaElev.h"
#include "UListaElevi.h"
#include "UTiparireLot.h"
#include "UMotorFirebird.h"
#include "UPornire.h"
#include "TemplateForm.h"
#include "UPrompter.h"
#include "URegistruTipariri.h"
#include "UScrieValoare.h"
#include "UTranzactie.h"
#include "PrintWizUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QPrinter>
#include <QScrollArea>
#include <QMouseEvent>
#include "UCatalogDocumente.h"
#include "UDesignerFormular.h"
#include "UPlansaFormular.h"
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

namespace {

// Output folder, set from argv[2] in main before any picture is taken; Poza writes every file
// under it.
QString g_iesire;

// Five passes of the event queue let pending layouts, resizes and paints run before a window is
// grabbed or acted on.
void Asteapta()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Grabs the widget as drawn after Asteapta and saves it as OUTDIR/nume.png; a failed save is not
// reported here and shows up only as a missing file in the final check of main.
void Poza(QWidget *w, const char *nume)
{
    Asteapta();
    w->grab().save(g_iesire + QLatin1Char('/') + QLatin1String(nume) + QStringLiteral(".png"), "PNG");
}

// The printers of the build machine: one, printing into a file nobody keeps.
struct TImprimantaDeProba : TImprimante
{
    // Set in main to a file in the temporary work folder.
    QString Fisier;
    QStringList Nume() const override { return {QStringLiteral("Secretariat")}; }
    QString Implicita() const override { return QStringLiteral("Secretariat"); }
    // Whatever printer name is passed, output goes as PDF into Fisier, so prints made by the
    // scenes need no real printer.
    void Alege(QPrinter &imprimanta, const QString &) const override
    {
        imprimanta.setOutputFormat(QPrinter::PdfFormat);
        imprimanta.setOutputFileName(Fisier);
    }
};

// Answers every question with "Da" and, instead of running a window modally, shows it, lets the
// scene of its class act (pictures, the next window), and closes it.
class TScena : public UI::TPrompter
{
public:
    // Path returned for every open-file dialog; main sets it to the WORKBOOK argument, so the
    // import wizard opens that workbook.
    QString Registru;
    // Keyed by class name; main and Importul insert an entry before the command that opens that
    // dialog, and a later insert under the same name replaces the earlier scene.
    QHash<QString, std::function<int(QDialog *)>> Scene;

    void Mesaj(const QString &t) override { Spune("mesaj", t); }
    void Avertizare(const QString &t) override { Spune("avertizare", t); }
    void Eroare(const QString &t) override { Spune("eroare", t); }
    // Every confirmation is answered yes, so no flow stops at a question.
    bool Confirma(const QString &) override { return true; }
    // The guide shows the window after each question: a page printed before is printed again.
    int Alege(const QString &, const QStringList &, int) override { return 0; }
    QString FisierDeDeschis(const QString &, const QString &) override { return Registru; }
    // Save dialogs get an empty path.
    QString FisierDeSalvat(const QString &, const QString &, const QString &) override { return {}; }
    // A scene may open further dialogs, so Modal can run nested inside another scene's call, each
    // call doing its own lookup.
    int Modal(QDialog *d) override
    {
        // Walks from the dialog's own class up through its bases. The scene for the most derived
        // registered class wins, and a scene under a base class name covers every subclass that
        // has none. The scene's return value becomes the dialog's result.
        for (const QMetaObject *m = d->metaObject(); m; m = m->superClass())
            if (const auto s = Scene.find(QLatin1String(m->className())); s != Scene.end()) {
                d->show();
                Asteapta();
                const int r = (*s)(d);
                d->hide();
                return r;
            }
        // No scene for any class of the dialog: it is never shown and counts as cancelled.
        return UI::RezultatRenunt;
    }

private:
    // Each message goes to stderr with its kind in front, e.g. "eroare: text".
    static void Spune(const char *ce, const QString &t) { std::fprintf(stderr, "%s: %s\n", ce, qPrintable(t)); }
};

// Each key is document.page.field split on dots, e.g. Certavo.FATA.C_NUME gives Certavo, FATA and
// C_NUME. The value goes in VALOARE_TEXT with VALOARE_NUM 0. The qualification prefix holds a
// space, not a dot, so its keys still split into three parts.
void Scrie(TDM &dm, const QString &tabel, int id, const QHash<QString, QString> &valori)
{
    for (auto v = valori.cbegin(); v != valori.cend(); ++v) {
        const QStringList cod = v.key().split(QLatin1Char('.'));
        ScrieValoare(dm.Q2, tabel, id, cod[0], cod[1], cod[2],
                     {{QStringLiteral("VALOARE_TEXT"), v.value()}, {QStringLiteral("VALOARE_NUM"), 0}});
    }
}

// A school and three students, as a secretary would have typed them (the last one without her
// second grade, for the check before printing); their ids.
QList<int> DateDeExemplu(TDM &dm)
{
    const QString c = QStringLiteral("Certavo.FATA.");
    const QString z = QStringLiteral("CertificatAbsolvireZez.FATA.");
    const QString q = QStringLiteral("CertificatCalificareProfesionalaNivel 1.");
    // Every write below shares scriere on dm.Tr and is committed together at the end.
    TScriere scriere(dm.Tr);
    // The school record is made first, so each student can be linked to its id.
    const int scoala = dm.InregistrareNoua(QStringLiteral("SCOALA"));
    Scrie(dm, QStringLiteral("SCOALA"), scoala,
          {{c + "A_UNITATEA", QStringLiteral("Liceul Tehnologic \"Aurel Vlaicu\"")},
           {c + "C_LOCALITATEA", QStringLiteral("Arad")},
           {c + "C_JUDETUL", QStringLiteral("Arad")},
           {c + "C_COD_SIRUES", QStringLiteral("020145678")},
           {c + "C_SECRETAR", QStringLiteral("Ionescu Maria")},
           {z + "C_DIRECTOR", QStringLiteral("Popa Vasile")},
           {q + "FATA.C_UNITATEA_ORG", QStringLiteral("Liceul Tehnologic \"Aurel Vlaicu\"")},
           {q + "FATA.C_LOCALITATEA_ORG", QStringLiteral("Arad")},
           {q + "FATA.C_JUDETUL_ORG", QStringLiteral("Arad")},
           {q + "FATA.C_PRESEDINTE", QStringLiteral("Muresan Ioan")}});
    struct TElev
    {
        // UTF-16 literals keep the diacritics as written; each field is turned into a QString with
        // fromUtf16.
        const char16_t *Nume, *Apelativ, *Cnp, *Nota1, *Nota2, *Media;
    };
    const TElev elevi[] = {
        {u"Popescu Ana-Maria", u"dna", u"6050314020012", u"9,50", u"8,75", u"9,13"},
        {u"Stanciu \u015etefan", u"dl", u"5041122020024", u"8,00", u"7,50", u"7,75"},
        {u"Dumitrescu Ioana", u"dna", u"6050709020031", u"10", u"", u"9,63"},
    };
    QList<int> ids;
    // Register numbers run 11, 12, 13 for the three students, the same number on both certificates
    // of a student.
    int nr = 11;
    for (const TElev &e : elevi) {
        const int id = dm.InregistrareNoua(QStringLiteral("ELEVI"));
        ids << id;
        Scrie(dm, QStringLiteral("ELEVI"), id,
              {{c + "C_NUME", QString::fromUtf16(e.Nume)},
               {c + "C_ABREVIERE", QString::fromUtf16(e.Apelativ)},
               {c + "C_CNP", QString::fromUtf16(e.Cnp)},
               {c + "A_DOMENIU_L1", QStringLiteral("Mecanica")},
               {c + "A_CALIFICARE_L1", QStringLiteral("Lacatus mecanic")},
               {z + "C_REG_NR", QString::number(nr)},
               {z + "C_REG_ANUL", QStringLiteral("2009")},
               {z + "C_REG_LUNA", QStringLiteral("iulie")},
               {z + "C_REG_ZIUA", QStringLiteral("10")},
               {q + "FATA.C_SESIUNEA", QStringLiteral("iunie")},
               {q + "FATA.C_AN_SESIUNE", QStringLiteral("2009")},
               {q + "FATA.C_REG_NR", QString::number(nr)},
               {q + "FATA.C_REG_ANUL", QStringLiteral("2009")},
               {q + "FATA.C_REG_LUNA", QStringLiteral("iulie")},
               {q + "FATA.C_REG_ZIUA", QStringLiteral("10")},
               {q + "SPATE.C_PROBA_L1", QStringLiteral("Proba practica")},
               {q + "SPATE.C_PROBA_L2", QStringLiteral("Proba scrisa")},
               {q + "SPATE.C_NOTA_L1", QString::fromUtf16(e.Nota1)},
               {q + "SPATE.C_NOTA_L2", QString::fromUtf16(e.Nota2)},
               {q + "SPATE.C_REZULTAT", QString::fromUtf16(e.Media)},
               {q + "SPATE.C_COMPETENTA_L1", QStringLiteral("Organizarea locului de munca")},
               {q + "SPATE.C_COMPETENTA_L2", QStringLiteral("Lacatuserie generala")}});
        // Links the student to the school record created above.
        ScrieLegatura(dm.Q8, id, QStringLiteral("SCOALA"), scoala);
        ++nr;
    }
    // One commit for the school and all three students.
    scriere.Commit();
    // Ids in the order of elevi, so ids[0] and ids[1] are the two students TiparireDeExemplu
    // records.
    return ids;
}

// The first two students printed front and back on the school's printer, a week before.
void TiparireDeExemplu(const QList<int> &ids, const QStringList &nume)
{
    // Four records: two students times two pages, front (0) and back (1).
    QList<TTiparire> pagini;
    // Seven days before today at 10:15, so the register shows a print made earlier.
    const QDateTime cand(QDate::currentDate().addDays(-7), QTime(10, 15));
    for (int i = 0; i < 2; ++i)
        for (int pagina = 0; pagina < 2; ++pagina) {
            TTiparire t;
            t.IdElev = ids.at(i);
            t.NumeElev = nume.at(i);
            t.Document = QStringLiteral("calificare");
            t.Pagina = pagina;
            t.Imprimanta = QStringLiteral("Secretariat");
            // One minute apart in print order: student 0 front +0 s, back +60 s, student 1 front
            // +120 s, back +180 s.
            t.DataOra = cand.addSecs(60 * (2 * i + pagina));
            // Front and back on one numbered sheet.
            t.Foaie = {QStringLiteral("A"), QStringLiteral("%1").arg(1201 + i, 7, 10, QLatin1Char('0'))};
            pagini << t;
        }
    // All four records are handed to the print register in one call.
    TScriitorRegistru().Inregistreaza(pagini);
}

// The import wizard from its first page to the check page, with the workbook of the examples.
int Importul(TScena &scena, QDialog *d)
{
    // Called only from the scene main registers under TImportExcelExpert, so the cast matches the
    // dialog.
    auto *w = static_cast<TImportExcelExpert *>(d);
    w->resize(760, 560);
    // RzBitBtn2 is the button the loop below counts on to change the page.
    w->RzBitBtn2->click();
    // Only the first entry of the check list stays ticked; all others are cleared.
    for (int i = 0; i < w->RzCheckList1->count(); ++i)
        w->RzCheckList1->item(i)->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
    w->RzBitBtn2->click();
    w->RzBitBtn4->click();
    w->RzComboBox1->setCurrentIndex(0);
    w->RzBitBtn2->click();
    // The CNP column through the picker: its picture shows the columns with their headings.
    scena.Scene.insert(QStringLiteral("TExcelSelectieColoana"), [](QDialog *d) {
        auto *p = static_cast<TExcelSelectieColoana *>(d);
        p->resize(640, 420);
        for (int c = 0; c < p->ColoaneExcel->Count(); ++c)
            if (p->ColoaneExcel->Item(c).Litere == QLatin1String("C"))
                p->G->MutaCurent(c, 1);
        // Picture taken with the cell of column C made current; then RzBitBtn1 is clicked and the
        // picker's own result is returned.
        Poza(p, "import-coloana");
        p->RzBitBtn1->click();
        return p->result();
    });
    w->RzButtonEdit1->Buton->trigger();
    // The first field page passes over the rest of its form; the school page keeps the links.
    w->RzBitBtn2->click();
    // At most 200 clicks, stopping on page index 3 or when a click leaves the page unchanged;
    // pages from index 5 on are field pages, so page 7 is PaginiCampuri[2].
    for (int pas = 0; pas < 200 && w->PageControl1->currentIndex() != 3; ++pas) {
        const int index = w->PageControl1->currentIndex() - 5;
        if (index >= 0 && index < w->PaginiCampuri.size()) {
            TKelExcelImportFrame *f = w->PaginiCampuri.at(index);
            // The name field is mapped to column B through the picker; this insert replaces the
            // column C scene registered above.
            if (f->CodComplet == QLatin1String("Certavo.FATA.C_NUME")) {
                f->RzComboBox1->setCurrentIndex(0);
                scena.Scene.insert(QStringLiteral("TExcelSelectieColoana"), [](QDialog *d) {
                    auto *p = static_cast<TExcelSelectieColoana *>(d);
                    for (int c = 0; c < p->ColoaneExcel->Count(); ++c)
                        if (p->ColoaneExcel->Item(c).Litere == QLatin1String("B"))
                            p->G->MutaCurent(c, 1);
                    p->RzBitBtn1->click();
                    return p->result();
                });
                f->RzButtonEdit1->Buton->trigger();
            } else if (!f->RzCheckBoxRestul->isChecked()) {
                f->RzCheckBoxRestul->click();
            }
        }
        const int inainte = w->PageControl1->currentIndex();
        w->RzBitBtn2->click();
        // A click that did not change the page ends the loop, with no picture taken.
        if (w->PageControl1->currentIndex() == inainte)
            break;
    }
    // The check-page picture is taken only if that page was reached; otherwise its file is missing
    // and main reports it.
    if (w->PageControl1->currentIndex() == 3)
        Poza(w, "import-verificare");
    // The wizard is closed as cancelled whether or not the check page was reached.
    return UI::RezultatRenunt;
}

} // namespace

int main(int argc, char **argv)
{
    // BINDIR, OUTDIR, WORKBOOK and at least one NAME: five arguments counting the program's own.
    if (argc < 5) {
        std::fprintf(stderr, "usage: certavo_mkghid BINDIR OUTDIR WORKBOOK NAME...\n");
        return 2;
    }
    // An offscreen screen as large as a secretary's (the default one, 800x800, squeezes the windows).
    QTemporaryDir ecran;
    if (!ecran.isValid())
        return 1;
    {
        QFile f(ecran.filePath(QStringLiteral("ecran.json")));
        // The offscreen platform reads its screens from this JSON file: one screen of 1100x700 at
        // 96 logical dpi.
        if (!f.open(QIODevice::WriteOnly)
            || f.write(R"({"screens":[{"name":"ecran","x":0,"y":0,"width":1100,"height":700,"logicalDpi":96}]})") < 0)
            return 1;
    }
    // Must be set before QApplication is constructed, since the platform plugin is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(ecran.filePath(QStringLiteral("ecran.json"))));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Certavo"));
    g_iesire = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir lucru;
    // mkpath also creates OUTDIR's missing parents.
    if (!lucru.isValid() || !QDir().mkpath(g_iesire))
        return 1;
    // Pictures of an earlier run would hide a window this run could not reach.
    QStringList asteptate;
    // The list built here is what the final check tests; main returns 1 if any of these files is
    // missing.
    for (int i = 4; i < argc; ++i) {
        asteptate << g_iesire + QLatin1Char('/') + QString::fromLocal8Bit(argv[i]) + QStringLiteral(".png");
        QFile::remove(asteptate.last());
    }
    // Everything the run writes stays in its temporary folder: database, settings, engine locks.
    SeteazaDirectorProgram(QString::fromLocal8Bit(argv[1]));
    SeteazaDirectorDateUtilizator(lucru.filePath(QStringLiteral("date")));
    // Both settings formats are pointed at the same folder, so no QSettings write leaves the work
    // folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, lucru.filePath(QStringLiteral("setari")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, lucru.filePath(QStringLiteral("setari")));
    MotorFirebird::PartajeazaBazele(lucru.filePath(QStringLiteral("motor")));

    TScena scena;
    // The WORKBOOK argument, opened by the import wizard through FisierDeDeschis.
    scena.Registru = QString::fromLocal8Bit(argv[3]);
    // Installed before anything opens a dialog; main clears it at the end, before scena goes out
    // of scope.
    UI::SeteazaPrompter(&scena);
    TImprimantaDeProba imprimanta;
    imprimanta.Fisier = lucru.filePath(QStringLiteral("proba.pdf"));
    SeteazaImprimante(&imprimanta);
    {
        // Stored printer configuration marked as configured and naming Secretariat, the only name
        // TImprimantaDeProba offers.
        TAllStuffReg r;
        r.Configurat = true;
        r.ModAlimentare = 2;
        r.NumeImprimanta = QStringLiteral("Secretariat");
        r.OglindescFata = r.OglindescVerso = QStringLiteral("N");
    }

    std::unique_ptr<TDM> dm(PornesteDatele());
    // Without the data module no window can be shown, so the run fails with 1.
    if (!dm)
        return 1;
    const QList<int> elevi = DateDeExemplu(*dm);
    // The names match the first two students of DateDeExemplu, in the same order as their ids.
    TiparireDeExemplu(elevi, {QStringLiteral("Popescu Ana-Maria"), QString::fromUtf16(u"Stanciu \u015etefan")});
    const int elev = elevi.first();
    if (!CreeazaFereastraPrincipala())
        return 1;
    TCertavoMain &principala = *CertavoMain;
    // 1000x560 fits inside the 1100x700 offscreen screen.
    principala.resize(1000, 560);
    principala.show();
    // Reloaded so the students written above appear, then the first one is selected for the
    // picture.
    principala.Lista->Reincarca();
    principala.Lista->SelecteazaElevul(elev);
    Poza(&principala, "fereastra-principala");

    // Each scene is inserted before the command that opens its dialog; returning RezultatRenunt
    // closes the dialog as cancelled.
    scena.Scene.insert(QStringLiteral("TListaGenerica"), [](QDialog *d) {
        d->resize(760, 360);
        Poza(d, "scoala");
        return UI::RezultatRenunt;
    });
    principala.Configurarescoala1Click();

    scena.Scene.insert(QStringLiteral("TAdaugaElev"), [](QDialog *d) {
        d->resize(900, 620);
        Poza(d, "elev");
        return UI::RezultatRenunt;
    });
    principala.Lista->RzBitBtn2->click();

    // Captures scena by reference; it lives until main returns, so Importul can add picker scenes
    // while the wizard is running.
    scena.Scene.insert(QStringLiteral("TImportExcelExpert"), [&scena](QDialog *d) { return Importul(scena, d); });
    principala.ImportdinExcel1Click();

    // The qualification certificate, its field dialog on the name, and the paper prompt.
    scena.Scene.insert(QStringLiteral("TEditorTextFormular"), [](QDialog *d) {
        Poza(d, "corectura");
        return UI::RezultatRenunt;
    });
    // Both scenes are registered ahead of the TTemplate scene, since that scene opens the field
    // dialog and prints while its own Modal call is still running.
    scena.Scene.insert(QStringLiteral("TInsertPaperForm"), [](QDialog *d) {
        Poza(d, "hartia");
        return UI::RezultatRenunt;
    });
    scena.Scene.insert(QStringLiteral("TTemplate"), [](QDialog *d) {
        auto *t = static_cast<TTemplate *>(d);
        t->resize(1150, 820);
        Poza(t, "previzualizare");
        // Only the first surface's areas are searched, and only the first area named
        // Certavo.FATA.A_NUME gets its field dialog.
        const QList<TFormularTextArea *> arii = t->Suprafete().first()->TextAreas();
        for (TFormularTextArea *a : arii)
            if (a->Denumire1() == QLatin1String("Certavo.FATA.A_NUME")) {
                ArataInformatiiCamp(a);
                break;
            }
        // The print goes into the PDF file of TImprimantaDeProba.
        t->Tipareste->click();
        return UI::RezultatRenunt;
    });
    principala.Lista->Butoane.first()->click();

    scena.Scene.insert(QStringLiteral("TPrintWiz"), [](QDialog *d) {
        auto *w = static_cast<TPrintWiz *>(d);
        // The page of the paper feed, the question the pictures of every print follow from.
        w->ButonInainte->click();
        Poza(w, "imprimanta");
        return UI::RezultatRenunt;
    });
    principala.Configurareimprimanta2Click();

    scena.Scene.insert(QStringLiteral("TFormCopiiDeSiguranta"), [](QDialog *d) {
        d->resize(640, 360);
        Poza(d, "copii");
        return UI::RezultatRenunt;
    });
    principala.CopiiDeSiguranta1Click();

    scena.Scene.insert(QStringLiteral("TEditorConfigGlobal"), [](QDialog *d) {
        Poza(d, "nota");
        return UI::RezultatRenunt;
    });
    principala.Configurarenota1Click();

    // The class: every student, the check's findings before the paper prompt.
    scena.Scene.insert(QStringLiteral("TAlegereLot"), [](QDialog *d) {
        auto *a = static_cast<TAlegereLot *>(d);
        // The last entry of ComboPagina is chosen before the picture; RezultatOk lets the batch go
        // on to the check, whose TListaConstatari window gets the next scene.
        a->ComboPagina->setCurrentIndex(a->ComboPagina->count() - 1);
        Poza(d, "clasa");
        return UI::RezultatOk;
    });
    scena.Scene.insert(QStringLiteral("TListaConstatari"), [](QDialog *d) {
        d->resize(760, 420);
        Poza(d, "verificare");
        return UI::RezultatRenunt;
    });
    // selectAll puts all three students in the batch.
    principala.Lista->VT->selectAll();
    principala.Lista->RzBitBtn4->click();

    scena.Scene.insert(QStringLiteral("TFormRegistruTipariri"), [](QDialog *d) {
        d->resize(1040, 360);
        Poza(d, "registru");
        return UI::RezultatRenunt;
    });
    principala.Lista->RzBitBtn7->click();

    // The designer over a copy of the ZEZ certificate, some of its areas chosen.
    {
        // Made directly rather than through a command, so Modal and no scene are involved; it is
        // destroyed at the end of this block.
        TDesignerFormular d(&principala);
        const auto zez = TCatalogDocumente::Instanta().DupaCod(QStringLiteral("zez"));
        d.Incarca(*zez, {}, QStringLiteral("ZEZ nou"), true);
        d.resize(1366, 720);
        d.show();
        // The zoom is taken relative to the whole-page zoom: 1.6 times it.
        d.PaginaIntreagaClick();
        d.Plansa->SeteazaZoom(d.Plansa->Zoom() * 1.6);
        // Lets the new zoom take effect before positions are taken from Punct and the view is
        // scrolled.
        Asteapta();
        // Scrolls so the point Punct gives for (40, 120) is visible, with margins of 10 and 200
        // pixels.
        d.Derulare->ensureVisible(d.Plansa->Punct({40, 120}).x(), d.Plansa->Punct({40, 120}).y(), 10, 200);
        const QPoint p = d.Plansa->Punct(zez->Pagini[0].Arii[0].Dreptunghi().center());
        // A press and then a release at the centre of the first area of the first page, sent
        // straight to Plansa, act as a click on that area.
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, p, d.Plansa->mapToGlobal(p), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(d.Plansa, &e);
        }
        Poza(&d, "designer");
    }

    // The main window is deleted and the global reset before the prompter and printers are unset.
    delete CertavoMain;
    CertavoMain = nullptr;
    UI::SeteazaPrompter(nullptr);
    SeteazaImprimante(nullptr);
    // Every expected picture is checked; each missing one is named on stderr and the run returns
    // 1.
    bool toate = true;
    for (const QString &f : asteptate)
        if (!QFile::exists(f)) {
            std::fprintf(stderr, "picture not made: %s\n", qPrintable(f));
            toate = false;
        }
    return toate ? 0 : 1;
}
