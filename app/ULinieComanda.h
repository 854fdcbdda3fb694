#pragma once
#include <QStringList>

// The command line of scripted runs:
//   certavo --export-pdf OUT.pdf --document zez|calificare [--page fata|verso|toate] [--cnp CNP ...] [--proof]
//           [--strict]
namespace LinieComanda {

// Exit codes of the export.
enum ECod {
    Reusit = 0,
    BazaDeDate = 1,         // the database cannot be opened
    ArgumenteGresite = 2,   // unknown option, document or page, missing value
    ElevNegasit = 3,        // a CNP that matches no student, or no student at all
    FisierNescris = 4,      // the PDF cannot be written
    EleviNetiparati = 5,    // some students' pages could not be filled or failed their check (the others are in the file)
    MachetaStricata = 6,    // the document's layout file is missing or damaged
    Intrerupt = 128,        // + the signal's number (130 SIGINT, 143 SIGTERM): stopped, no file written
};

// What the arguments ask for: the windows (no argument), the export, the help text, the
// version, or something the program does not know.
enum class TCerere { Ferestre, ExportPdf, Ajutor, Versiune, Gresita };
TCerere Cerere(int argc, char **argv);
// The help, the version or the usage error, on standard output (error), with no window
// system involved. Returns the exit code: 0, or ArgumenteGresite.
int RaspundeFaraFerestre(TCerere cerere, int argc, char **argv);
// Opens the database beside the program and writes the PDF; messages go to standard error
// in Romanian. Returns the process exit code.
int ExportaPdf(const QStringList &argumente);

// Around the start of the window system: a platform that cannot start (no display) makes Qt
// abort; with the guard the program says so in Romanian and ends with BazaDeDate's code 1
// instead. Qt's own lines of that moment are held back and shown only when the start succeeds.
class TPazaPlatformei
{
public:
    TPazaPlatformei();
    ~TPazaPlatformei();
    TPazaPlatformei(const TPazaPlatformei &) = delete;
    TPazaPlatformei &operator=(const TPazaPlatformei &) = delete;
};

} // namespace LinieComanda
