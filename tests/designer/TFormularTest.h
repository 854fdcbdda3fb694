#pragma once
#include <QString>

class TBazaTest;

// What the designer's tests share: a scan of a blank form with two marks a known distance apart,
// a student with a name, a CNP and a grade of the form drawn, and the PDF of a document as printed.
namespace FormularTest {
// A4 landscape at 100 dpi, saved as 96 dpi (a scan whose resolution lies): marks at the pixels
// (100, 100) and (1100, 100), 254 mm apart on the form.
QString Scan(const QString &dosar);
constexpr double DistantaMarciMm = 254;
constexpr int MarcaX1 = 100, MarcaX2 = 1100, MarcaY = 100;
extern const char *const Nume;
extern const char *const Cnp;
extern const char *const Nota;
// Student 1 with those values; campNota: the grade's field code.
void Elev(TBazaTest &b, const QString &campNota);
} // namespace FormularTest
