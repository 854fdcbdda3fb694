#pragma once
#include "TCititorPdf.h"

#include <QList>
#include <QString>
#include <QStringList>

class TBazaTest;

// A class of students with a value in every field the certificates print (texts of every length,
// grades and qualifiers, CNPs, years, a school), always the same, so that PDFs made of them by
// two versions of the program can be compared word by word.
namespace EleviReferinta {
constexpr int Numar = 50;
// Writes the school and the students 1..Numar into the started database.
void Scrie(TBazaTest &b);
// The calibration the reference pages print with: margins on both pages, the back turned.
void Calibreaza();

// One word of a PDF page: the document, the page's number in the file, the text and its box (mm).
struct TCuvant
{
    QString Document;
    int Pagina = 0;
    TCuvantPdf Cuvant;
};
QList<TCuvant> Cuvinte(const QString &document, const QList<TPaginaPdf> &pagini);
QByteArray Scrie(const QList<TCuvant> &cuvinte);
QList<TCuvant> Citeste(const QByteArray &date);
} // namespace EleviReferinta
