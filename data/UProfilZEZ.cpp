/*
 * Builds the field profile of this build: the constructor first loads the common profile file kept
 * beside the program, then appends each document's own field lines read from the document folders,
 * and keeps the errors those folders gave in EroriDocumente. The free functions return fixed field
 * codes, and InregistreazaClaseleZEZ registers the profile and table classes under their names.
 */
#include "UProfilZEZ.h"
#include "UDirectorProgram.h"
#include "ULiniiDocumente.h"
#include "UTabeleZEZ.h"

#include <QDir>

TListaLiniiProfilZEZ::TListaLiniiProfilZEZ(const QString &faraMacheta)
{
    // The common lines must be in Linii first, because CitesteLiniiDocumente is handed them while
    // reading the documents' lines.
    IncarcaDinFisier(FisierProfil());
    // Each document's own fields come with its files.
    TLiniiDocumente documente = CitesteLiniiDocumente(Linii, NumeTabeleInregistrate(), DosareDocumente(), faraMacheta);
    Linii.insert(Linii.end(), documente.Linii.begin(), documente.Linii.end());
    EroriDocumente = std::move(documente.Erori);
}

QString TListaLiniiProfilZEZ::FisierProfil()
{
    return QDir::cleanPath(DirectorProgram() + QStringLiteral("/DOZ2009.binprof"));
}

// The class name is ignored: every class gets the same template, a text whose braces hold field
// codes.
QString TListaLiniiProfilZEZ::ListaCampuriElev(const QString &)
{
    return QStringLiteral("{Certavo.FATA.C_NUME} / {CertificatCalificareProfesionalaNivel 1.FATA.C_NUME_L1} "
                          "{CertificatCalificareProfesionalaNivel 1.FATA.C_NUME_L2} ({Certavo.FATA.C_CNP})");
}

QString CodCampClasa() { return QStringLiteral("Certavo.FATA.CLASA"); }

QString CodCampAnSesiune() { return QStringLiteral("CertificatCalificareProfesionalaNivel 1.FATA.C_AN_SESIUNE"); }

void InregistreazaClaseleZEZ()
{
    // Both classes are registered under a name equal to their class name.
    InregistreazaProfil(ClasaProfil<TListaLiniiProfilZEZ>(QStringLiteral("TListaLiniiProfilZEZ")));
    InregistreazaTabele(ClasaTabele<TListaLiniiTabelZEZ>(QStringLiteral("TListaLiniiTabelZEZ")));
}
