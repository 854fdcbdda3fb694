// School-scale benchmarks: each step's median next to the median of its set-based floor.
//   bench_certavo [--elevi N] [--rulari R] [--director DIR]
#include "TBancFoiUriase.h"
#include "TBancImport.h"
#include "TBazaScolara.h"
#include "TMasuratoare.h"
#include "TPodele.h"
#include "FormularDePrintat.h"
#include "TemplateForm.h"
#include "UCatalogDocumente.h"
#include "UCitireInBloc.h"
#include "UUmplereFormular.h"
#include "UDm.h"
#include "UTiparireInFundal.h"
#include "UExportPdf.h"
#include "UHandlerFormular.h"
#include "UListaElevi.h"
#include "UProfilDiploma.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QTextStream>
#include <memory>

// Runs every figure in turn on a database of --elevi students, then the figures of MasoaraImportul
// and MasoaraFoileUriase; --doar limits which figures run.
int main(int argc, char **argv)
{
    // Defaults to the offscreen platform so windows and painting work without a display; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser cl;
    cl.addOptions({{QStringLiteral("elevi"), QStringLiteral("students"), QStringLiteral("N"), QStringLiteral("2000")},
                   {QStringLiteral("rulari"), QStringLiteral("runs per figure"), QStringLiteral("R"), QStringLiteral("5")},
                   {QStringLiteral("director"), QStringLiteral("program folder kept between runs"), QStringLiteral("DIR"),
                    QDir::tempPath() + QStringLiteral("/certavo-bench")},
                   {QStringLiteral("doar"), QStringLiteral("only the figures whose names start so"), QStringLiteral("NAME")},
                   {QStringLiteral("import-rulari"), QStringLiteral("runs of the import figure"), QStringLiteral("R"),
                    QStringLiteral("3")},
                   {QStringLiteral("import-randuri"), QStringLiteral("rows of the imported sheet"), QStringLiteral("N"),
                    QStringLiteral("20000")}});
    cl.process(app);
    const int elevi = cl.value(QStringLiteral("elevi")).toInt();
    const QString doar = cl.value(QStringLiteral("doar"));
    const TMasuratoare m(cl.value(QStringLiteral("rulari")).toInt(), doar);

    // One subfolder per student count keeps databases of different sizes apart, so Porneste finds
    // the count it expects.
    TBazaScolara baza(cl.value(QStringLiteral("director")) + QStringLiteral("/%1").arg(elevi), elevi);
    // A pointer rather than a reference: the start-up figure calls Porneste again, which deletes
    // the TDM, so every later step reads the current one through dm.
    TDM *dm = &baza.Porneste();
    const QList<int> ids = baza.IdElevi();
    // The middle student id; with no students, ids.value gives 0.
    const int elev = ids.value(ids.size() / 2);
    QTextStream(stdout) << QStringLiteral("%1 students, %2 runs a figure, medians\n").arg(elevi).arg(
        cl.value(QStringLiteral("rulari")));

    // Both the step and the floor start from the file on disk; the target is 500 ms.
    m.Compara(QStringLiteral("start-up (DataModuleCreate)"), [&] { dm = &baza.Porneste(); },
              [&] { PodeaPornire(baza.Director() + QStringLiteral("DB/DOZ2009.FDB")); }, 500);

    TListaElevi lista;
    const QString expresie = ProfilInregistrat()->ListaCampuriElev();
    m.Compara(QStringLiteral("student list reload"), [&] { lista.Reincarca(); },
              [&] { PodeaLista(*dm, expresie); }, 500);
    // Checked only when the list figures ran, since only their step fills lista.
    if (m.Masoara(QStringLiteral("student list")) && lista.Linii.size() != size_t(elevi))
        qFatal("the list holds %zu students", lista.Linii.size());

    InregistreazaDocumentele();
    // One figure per page of each registered document: filling it for the middle student, against
    // reading that student's rows.
    for (const std::shared_ptr<const TDocumentFormular> &d : TCatalogDocumente::Instanta().Documente()) {
        TUmplereFormular umplere(d);
        for (int p = 0; p < d->Pagini.size(); ++p)
            m.Compara(QStringLiteral("fill %1 %2").arg(d->Cod, d->Pagini[p].Titlu),
                      [&] {
                          TCitireInBloc bloc(*dm, TCitireInBloc::UnElev);
                          umplere.Umple(p, elev);
                      },
                      [&] { PodeaElev(*dm, elev); }, 30);
    }
    // One page (the ZEZ certificate's only one) for every student, into one PDF.
    const std::shared_ptr<const TDocumentFormular> zez = DocumentDupaCod(QStringLiteral("zez"));
    const QString pdf = baza.Director() + QStringLiteral("export.pdf");
    // Against the data read set-based and the same pages and texts drawn with no data, each measured here.
    const int texte = int(zez->Pagini[0].Arii.size());
    const QString podea = baza.Director() + QStringLiteral("podea.pdf");
    m.Referinta(QStringLiteral("PDF export: read floor"), [&] { PodeaExport(*dm); });
    m.Referinta(QStringLiteral("PDF export: render floor"), [&] { PodeaRandare(podea, int(ids.size()), texte); });
    // A refused page makes the count short and stops the program with the first refusal's message.
    const auto verifica = [&](const TRezultatTiparire &r) {
        // A page the check refuses is not written; a database made before the check may hold such values.
        if (r.Pagini != ids.size())
            qFatal("%d pages for %lld students; the first refused: %s", r.Pagini, qlonglong(ids.size()),
                   qPrintable(r.Esecuri.value(0).Mesaj));
    };
    // Target ratio 1.5: with a floor of 400 ms, the export must take under 600 ms.
    m.ComparaRaport(QStringLiteral("PDF export, one page a student"),
                    [&] { verifica(ExportaPdf(zez, {0}, ids, false, pdf)); },
                    [&] {
                        PodeaExport(*dm);
                        PodeaRandare(podea, int(ids.size()), texte);
                    },
                    1.5);
    // The class PDF of the window: the same pages drawn off its thread while it keeps answering;
    // the longest the window waited between two turns of its event loop is its figure.
    if (m.Masoara(QStringLiteral("PDF export off the window's thread"))) {
        double asteptare = 0;
        m.ComparaRaport(QStringLiteral("PDF export off the window's thread"),
                        [&] {
                            QElapsedTimer ceas;
                            // An interval of 0 fires on each turn of the event loop. Each tick
                            // records the time since the last one and restarts the clock, so
                            // asteptare holds the longest gap over all runs of the step and is not
                            // reset between them.
                            QTimer t;
                            t.setInterval(0);
                            QObject::connect(&t, &QTimer::timeout, [&] {
                                asteptare = std::max(asteptare, double(ceas.nsecsElapsed()) / 1e6);
                                ceas.restart();
                            });
                            ceas.start();
                            t.start();
                            verifica(TTiparireInFundal::Pdf(zez, {0}, ids, false, pdf));
                        },
                        [&] {
                            PodeaExport(*dm);
                            PodeaRandare(podea, int(ids.size()), texte);
                        },
                        1.5);
        QTextStream(stdout) << QStringLiteral("%1  longest wait of the window %2 ms  target < 100 ms  %3\n")
                                   .arg(QStringLiteral("PDF export off the window's thread"), -36)
                                   .arg(asteptare, 0, 'f', 1)
                                   .arg(asteptare < 100 ? QStringLiteral("ok") : QStringLiteral("OVER"));
    }

    // The database is released before the import figures, which use their own folder.
    baza.Opreste();
    // The import has its own run count, default 3, and the same name filter.
    const TMasuratoare mi(cl.value(QStringLiteral("import-rulari")).toInt(), doar);
    if (mi.Masoara(QStringLiteral("import")))
        MasoaraImportul(mi, cl.value(QStringLiteral("director")) + QStringLiteral("/import"),
                        cl.value(QStringLiteral("import-randuri")).toInt(), 40);
    // Takes m, with its run count and filter.
    MasoaraFoileUriase(m, cl.value(QStringLiteral("director")) + QStringLiteral("/foi"), QStringLiteral(CERTAVO_TEST_DATA));
    return 0;
}
