#include "ULinieComanda.h"
#include "UAfisareErori.h"
#include "UCampCnp.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UEroare.h"
#include "UAllStuffReg.h"
#include "UCatalogDocumente.h"
#include "UExportPdf.h"
#include "UListaElevi.h"
#include "UPornire.h"
#include "UProfilDiploma.h"
#include "UPrompter.h"
#include "UPrompterConsola.h"
#include "USemnaleOprire.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <tuple>
#include <optional>

namespace LinieComanda {
namespace {
const QString Folosire = QStringLiteral(
    "Folosire: certavo --export-pdf FISIER.pdf --document zez|calificare [--page fata|verso|toate] "
    "[--cnp CNP ...] [--proof] [--strict]");

int Eroare(const QString &mesaj, int cod)
{
    UI::Eroare(mesaj);
    return cod;
}

// The error that ended a step of the run, with the step's exit code.
int EroareaPasului(int cod) { return Eroare(TextEroare(std::current_exception()), cod); }

const char *const OptiuneExport = "--export-pdf";

struct TArgumente
{
    QString Fisier, Document, Pagina;
    QStringList Cnp;
    bool Proba = false;
    bool Strict = false;
};

// The arguments, or the Romanian reason they are wrong.
std::optional<TArgumente> Citeste(const QStringList &argumente, QString &eroare)
{
    QCommandLineParser p;
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption fisier(QStringLiteral("export-pdf"), {}, QStringLiteral("FISIER"));
    const QCommandLineOption document(QStringLiteral("document"), {}, QStringLiteral("DOCUMENT"));
    const QCommandLineOption pagina(QStringLiteral("page"), {}, QStringLiteral("PAGINA"), QStringLiteral("toate"));
    const QCommandLineOption cnp(QStringLiteral("cnp"), {}, QStringLiteral("CNP"));
    const QCommandLineOption proba(QStringLiteral("proof"));
    const QCommandLineOption strict(QStringLiteral("strict"));
    p.addOptions({fisier, document, pagina, cnp, proba, strict});
    if (!p.parse(argumente)) {
        eroare = !p.unknownOptionNames().isEmpty()
                     ? QStringLiteral("Optiune necunoscuta: %1").arg(p.unknownOptionNames().first())
                     : QStringLiteral("Optiunea %1 cere o valoare.").arg(argumente.last());
        return std::nullopt;
    }
    TArgumente a{p.value(fisier), p.value(document), p.value(pagina), p.values(cnp), p.isSet(proba), p.isSet(strict)};
    // "--cnp A B C": the codes after the first one come as plain arguments.
    const QStringList rest = p.positionalArguments();
    if (!rest.isEmpty() && a.Cnp.isEmpty()) {
        eroare = QStringLiteral("Argument necunoscut: %1").arg(rest.first());
        return std::nullopt;
    }
    a.Cnp << rest;
    if (a.Fisier.isEmpty())
        eroare = QStringLiteral("Lipseste numele fisierului PDF dupa --export-pdf.");
    else if (a.Document.isEmpty())
        eroare = QStringLiteral("Lipseste --document (%1).").arg(CoduriDocumente().join(QLatin1Char('|')));
    if (!eroare.isEmpty())
        return std::nullopt;
    return a;
}

// The students of the run, in order; EEroare names the codes that match no student.
QList<int> Elevii(const QStringList &coduri)
{
    if (coduri.isEmpty()) {
        const QList<int> toti = EleviInOrdine();
        if (toti.isEmpty())
            throw EEroare(QStringLiteral("Nu exista niciun elev in baza de date."));
        return toti;
    }
    const TCampCnp camp = TCampCnp::DinProfil();
    QList<int> id;
    QStringList negasite;
    for (const QString &c : coduri) {
        const int e = camp.Elev(c);
        if (e == -1)
            negasite << c;
        id << e;
    }
    if (!negasite.isEmpty())
        throw EEroare(QStringLiteral("Niciun elev nu are CNP-ul %1.").arg(negasite.join(QStringLiteral(", "))));
    return id;
}

void Scrie(const QString &text) { std::fputs(qPrintable(text + QLatin1Char('\n')), stdout); }

// A student as the list shows him; his id when even that cannot be read.
QString NumeElev(int id)
{
    try {
        // The names are read in a pass of their own: the export's has ended.
        TCitire citire(DM->Tr);
        return NumeDinExpresie(ProfilInregistrat()->ListaCampuriElev(), id);
    } catch (...) {
        return QStringLiteral("cu id-ul %1").arg(id);
    }
}

// A stop request (Ctrl+C, kill, the terminal closed) ends the run where it is, as shells report a
// signal; the PDF's temporary file goes with the job, so no partial file is left. Once the file
// is written (the warnings are listed after it), a stop takes it away: a stopped run writes none.
void OpresteLaCerere(const QString &fisier, bool scris = false)
{
    const int semnal = TSemnaleOprire::Semnal();
    if (semnal == 0)
        return;
    if (scris)
        QFile::remove(fisier);
    UI::Eroare(QStringLiteral("Exportul a fost oprit (%1); fisierul %2 nu a fost scris.")
                   .arg(TSemnaleOprire::NumeSemnal(semnal), QDir::toNativeSeparators(fisier)));
    throw EOprireProces(Intrerupt + semnal);
}
} // namespace

TCerere Cerere(int argc, char **argv)
{
    const auto este = [&](const char *a, std::initializer_list<const char *> nume) {
        return std::any_of(nume.begin(), nume.end(), [a](const char *n) { return std::strcmp(a, n) == 0; });
    };
    bool export_ = false;
    for (int i = 1; i < argc; ++i) {
        if (este(argv[i], {"--help", "-h", "-help", "/?"}))
            return TCerere::Ajutor;
        if (este(argv[i], {"--version", "-v", "-version"}))
            return TCerere::Versiune;
        export_ |= std::strcmp(argv[i], OptiuneExport) == 0 || std::strncmp(argv[i], "--export-pdf=", 13) == 0;
    }
    if (export_)
        return TCerere::ExportPdf;
    return argc > 1 ? TCerere::Gresita : TCerere::Ferestre;
}

int RaspundeFaraFerestre(TCerere cerere, int argc, char **argv)
{
    switch (cerere) {
    case TCerere::Versiune:
        Scrie(QStringLiteral("Certavo %1").arg(QStringLiteral(CERTAVO_VERSION)));
        return Reusit;
    case TCerere::Ajutor:
        Scrie(QStringLiteral(
                  "Certavo %1: datele elevilor si tiparirea certificatelor de absolvire.\n\n"
                  "  certavo                  porneste programul\n"
                  "  %2\n"
                  "  certavo --help           acest text\n"
                  "  certavo --version        versiunea programului\n\n"
                  "Exportul scrie fisierul PDF fara ferestre, din baza de date de langa program; mesajele apar pe "
                  "iesirea de erori.\nCoduri de iesire ale exportului:\n"
                  "  0  fisierul a fost scris\n"
                  "  1  baza de date nu poate fi deschisa\n"
                  "  2  linie de comanda gresita: optiune, document sau pagina necunoscuta, valoare lipsa\n"
                  "  3  un CNP nu corespunde niciunui elev, sau nu exista niciun elev\n"
                  "  4  fisierul PDF nu poate fi scris acolo\n"
                  "  5  unii elevi nu au putut fi completati (sunt enumerati; ceilalti sunt in fisier)\n"
                  "  6  macheta documentului lipseste sau este deteriorata (fisierul este numit)\n"
                  "  128 + semnalul  oprit de un semnal (130 Ctrl+C/SIGINT, 143 SIGTERM, 129 SIGHUP): nu se scrie "
                  "niciun fisier\n\n"
                  "Programul cu ferestre are nevoie de un ecran: fara el spune asta si iese cu codul 1. Exportul nu "
                  "are nevoie de ecran.")
                  .arg(QStringLiteral(CERTAVO_VERSION), QString(Folosire).replace(QStringLiteral("Folosire: "), QString())));
        return Reusit;
    default: {
        TPrompterConsola consola;
        QString argument;
        for (int i = 1; i < argc && argument.isEmpty(); ++i)
            argument = QString::fromLocal8Bit(argv[i]);
        return Eroare(QStringLiteral("Argument necunoscut: %1\n%2\nAjutor: certavo --help").arg(argument, Folosire),
                      ArgumenteGresite);
    }
    }
}

namespace {
QtMessageHandler g_anterior = nullptr;
QList<std::tuple<QtMsgType, QString>> g_retinute;

void LaPornireaPlatformei(QtMsgType tip, const QMessageLogContext &context, const QString &mesaj)
{
    if (tip != QtFatalMsg) {
        g_retinute.append({tip, mesaj});
        return;
    }
    const QString platforma = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool faraEcran = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    std::fprintf(stderr, "%s\n",
                 qPrintable(QStringLiteral("Eroare: Programul cu ferestre nu poate porni: %1%2. Porniti-l dintr-o "
                                           "sesiune grafica; exportul PDF (certavo --export-pdf ...) nu are nevoie de "
                                           "ecran.")
                                .arg(faraEcran ? QStringLiteral("nu exista un ecran (variabila DISPLAY nu este setata)")
                                               : QStringLiteral("ecranul nu poate fi folosit"),
                                     platforma.isEmpty() ? QString()
                                                         : QStringLiteral(" (platforma \"%1\")").arg(platforma))));
    std::fflush(stderr);
    Q_UNUSED(context);
    std::_Exit(BazaDeDate);
}
} // namespace

TPazaPlatformei::TPazaPlatformei() { g_anterior = qInstallMessageHandler(LaPornireaPlatformei); }

TPazaPlatformei::~TPazaPlatformei()
{
    qInstallMessageHandler(g_anterior);
    for (const auto &[tip, mesaj] : std::as_const(g_retinute)) {
        if (tip == QtWarningMsg)
            qWarning("%s", qPrintable(mesaj));
        else if (tip == QtCriticalMsg)
            qCritical("%s", qPrintable(mesaj));
    }
    g_retinute.clear();
}

int ExportaPdf(const QStringList &argumente)
{
    // Every step ends the run with its own exit code and a Romanian message, whatever it raised.
    TPrompterConsola consola;
    QString gresit;
    const std::optional<TArgumente> a = Citeste(argumente, gresit);
    if (!a)
        return Eroare(gresit + QLatin1Char('\n') + Folosire, ArgumenteGresite);
    try {
        if (!PornesteDatele())
            return BazaDeDate;
    } catch (...) {
        return EroareaPasului(BazaDeDate);
    }
    // A document the program does not know is a wrong command line; one whose layout file
    // cannot be read is a damaged installation. The layouts are checked against the profile,
    // so they are read once the database is open.
    std::shared_ptr<const TDocumentFormular> document;
    try {
        document = DocumentDupaCod(a->Document);
    } catch (...) {
        return EroareaPasului(TCatalogDocumente::Instanta().AreFisiereStricate() ? MachetaStricata : ArgumenteGresite);
    }
    QList<int> pagini;
    try {
        pagini = PaginiDupaCod(*document, a->Pagina);
    } catch (...) {
        return EroareaPasului(ArgumenteGresite);
    }
    OpresteLaCerere(a->Fisier);

    QList<int> elevi;
    try {
        elevi = Elevii(a->Cnp);
    } catch (...) {
        return EroareaPasului(ElevNegasit);
    }
    OpresteLaCerere(a->Fisier);
    TRezultatTiparire r;
    try {
        r = ::ExportaPdf(document, pagini, elevi, a->Proba, a->Fisier, [&](int) {
            OpresteLaCerere(a->Fisier);
            return true;
        }, a->Strict);
    } catch (const EOprireProces &) {
        throw;
    } catch (...) {
        return EroareaPasului(FisierNescris);
    }
    const bool scris = r.Pagini > 0;
    for (const TEsecElev &e : r.Avertismente) {
        OpresteLaCerere(a->Fisier, scris);
        UI::Avertizare(QStringLiteral("Avertisment: elevul %1: %2").arg(NumeElev(e.IdElev), e.Mesaj));
    }
    // A student refused by the check has a reason a line, each under the name.
    for (const TEsecElev &e : r.Esecuri) {
        OpresteLaCerere(a->Fisier, scris);
        UI::Eroare(QStringLiteral("Nu s-a tiparit elevul %1:\n  %2")
                       .arg(NumeElev(e.IdElev), QString(e.Mesaj).replace(QLatin1Char('\n'), QStringLiteral("\n  "))));
    }
    OpresteLaCerere(a->Fisier, scris);
    if (r.Pagini == 0)
        return Eroare(QStringLiteral("Nicio pagina tiparita; fisierul %1 nu a fost scris.")
                          .arg(QDir::toNativeSeparators(a->Fisier)),
                      EleviNetiparati);
    // A page whose turn was never chosen turned as the paper prompt would propose: said, so a
    // surprise on the sheet has its reason (proofs are always upright).
    if (!a->Proba) {
        const TAllStuffReg reg(TAllStuffReg::DoarCitire);
        for (int p : pagini)
            if (reg.MirrorSetting(p) == QLatin1String("*"))
                UI::Avertizare(QStringLiteral("Pagina \"%1\" nu are intoarcerea aleasa (\"Configurare imprimanta\"); s-a "
                                              "scris %2, cum ar propune tiparirea pentru aceasta alimentare a hartiei.")
                                   .arg(document->Pagini.value(p).Titlu,
                                        reg.Calibrare(p).Rotit ? QStringLiteral("intoarsa cu 180 de grade")
                                                               : QStringLiteral("neintoarsa")));
    }
    Scrie(QStringLiteral("%1 pagini scrise in %2").arg(r.Pagini).arg(QDir::toNativeSeparators(a->Fisier)));
    return r.Esecuri.isEmpty() ? Reusit : EleviNetiparati;
}

} // namespace LinieComanda
