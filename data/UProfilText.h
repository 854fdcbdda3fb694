#pragma once
#include "UProfilDiploma.h"

#include <QString>
#include <vector>

// The readable form of field lines: one field a line, ten columns separated by "|" (code | type |
// owner table | inheritance | inherits from | editor label | group | order | suggested width |
// line code); blank lines and lines starting with "#" are skipped. The program's common profile
// is written so, and so is the field list of each document beside its layout.
class TProfilText
{
public:
    // EEroare in Romanian naming the file and the line at fault.
    static std::vector<TLinieProfilDiploma> Citeste(const QString &cale);
    static std::vector<TLinieProfilDiploma> CitesteDate(const QByteArray &date, const QString &cale);
    // Written whole or not at all; EEroare naming the file.
    static void Scrie(const QString &cale, const std::vector<TLinieProfilDiploma> &linii);
    static QByteArray Date(const std::vector<TLinieProfilDiploma> &linii);
    // Two lines define the same field in the same way (in every column the text form has).
    static bool Egale(const TLinieProfilDiploma &a, const TLinieProfilDiploma &b);
    static QString Cod(const TLinieProfilDiploma &l);
    // The types a field can have, in the order they are offered.
    static const QStringList &Tipuri();
};
