#pragma once
#include "UProfilDiploma.h"

// The profile of this build: the file DOZ2009.binprof beside the program.
class TListaLiniiProfilZEZ : public TListaLiniiProfilDiploma
{
public:
    // faraMacheta: a document whose own field lines are left out (a form about to be written again).
    explicit TListaLiniiProfilZEZ(const QString &faraMacheta = {});
    static QString NumeBazaDeDate() { return QStringLiteral("DOZ2009"); }
    static QString ListaCampuriElev(const QString &numeClasa);
    static QString FisierProfil();
};

// The fields the student list filters by: the student's class and the exam session's year.
QString CodCampClasa();
QString CodCampAnSesiune();

// Registers this build's profile and record-table list (done once at start-up).
void InregistreazaClaseleZEZ();
