#pragma once
#include "UProfilDiploma.h"

#include <QString>
#include <vector>

// The field lines of a document in text, one field a line (the format of the profile source).
struct TProfilText
{
    static std::vector<TLinieProfilDiploma> Citeste(const QString &cale);
    static void Scrie(const QString &cale, const std::vector<TLinieProfilDiploma> &linii);
};
