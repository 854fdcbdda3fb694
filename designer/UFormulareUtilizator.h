#pragma once
#include "UModelFormular.h"
#include "UProfilDiploma.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The forms a user adds: what the designer and the "Formulare" menu do with their files in the
// user's data folder "layouts/" ("<Nume>.json", its scans "<Nume>-<page>.<ext>" and the field lines
// of its new fields "<Nume>.profil"), without a window. Every refusal is an EEroare in Romanian
// naming the file or the area, and leaves the files and the database as they were.
namespace FormulareUtilizator {

// A field of the profile as the designer offers it.
struct TCampProfil
{
    QString Cod;           // "Certavo.FATA.C_NUME"
    QString Tip;           // "TEXT", "CNP", ...
    QString Eticheta;
    QString AsociatCu;
};

// The user's "layouts/" folder.
QString Dosar();
QString FisierFormular(const QString &nume);   // its field lines: FisierCampuri of it
// A form of the user's own (in the user's folder, not one the program brings).
bool EsteAlUtilizatorului(const TDocumentFormular &d);

// The fields of the profile (PROFIL_DIPLOMA), by label.
QList<TCampProfil> CampuriProfil();
// The type of a field: the form's own new lines first, then the profile; empty when unknown.
QString TipCamp(const QString &cod, const std::vector<TLinieProfilDiploma> &linii);

// What the reader does not check but a drawn form must not have: areas that overlap, an area
// without a field, a field shown twice on one page (a grade's figures and words, or the parts of a text, are not twice).
// One line per fault, naming the areas and the page.
QStringList Verifica(const TDocumentFormular &d, const std::vector<TLinieProfilDiploma> &linii);

// A name a new form may take: letters, digits, blanks, "-" and "_", not yet taken by a
// document's code or a file. EEroare otherwise.
void VerificaNumeNou(const QString &nume);
// Pages of the document the register holds as printed on a printer (not failed, not cancelled).
int PaginiTiparite(const QString &cod);

// Saves the form under nume (its code): the checks above and the reader's, the register's hold
// on a changed form, a backup of the database before new fields go into the profile, the files,
// then the profile's synchronisation and a fresh catalog. nou: a name not used before.
void Salveaza(TDocumentFormular d, const std::vector<TLinieProfilDiploma> &linii, const QString &nume, bool nou);
// The field lines of a user's form (none for the program's own).
std::vector<TLinieProfilDiploma> Campuri(const TDocumentFormular &d);
// Removes a user's form (its layout, scans and field lines).
void Sterge(const TDocumentFormular &d);
// One ZIP file holding the layout, its scans and its field lines.
void Exporta(const TDocumentFormular &d, const QString &fisierZip);
// Reads an exported form and saves it as a new one; its name.
QString Importa(const QString &fisierZip);

} // namespace FormulareUtilizator
