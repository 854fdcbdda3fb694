/*
 * Measures how far a printed text landed from the point its form area sets. The overload for a
 * preview area copies the area's rectangle and alignment into a TArieFormular and passes it to the
 * first overload, which computes the target point and keeps the nearest PDF word with the same
 * text.
 */
#include "TPozitiePdf.h"
#include "QFormularTextArea.h"
#include "UModelFormular.h"

#include <algorithm>
#include <cmath>

double AbatereText(const TPaginaPdf &pagina, const TArieFormular &a, double dx, double dy, bool rotit,
                   const QString &text)
{
    const QString &cauta = text;
    const double stanga = a.Left + dx, dreapta = stanga + a.Width;
    const double jos = a.Top + a.Height + dy;
    const TAliniere al = a.Aliniere;
    double x = al == TAliniere::Stanga ? stanga : al == TAliniere::Dreapta ? dreapta : (stanga + dreapta) / 2;
    double y = jos;
    if (rotit) {
        // On a turned sheet, both coordinates are mirrored across the page: x 50 on a 210 mm wide
        // page becomes 160.
        x = pagina.Mm.width() - x;
        y = pagina.Mm.height() - jos;
    }
    double minim = -1;
    for (const TCuvantPdf &c : pagina.Cuvinte) {
        if (c.Text != cauta)
            continue;
        // A turned text runs leftwards: its aligned edge is the other one, its foot the top.
        const bool laStanga = (al == TAliniere::Stanga) != rotit;
        const double xc = al == TAliniere::Centru ? c.Mm.center().x() : laStanga ? c.Mm.left() : c.Mm.right();
        const double yc = rotit ? c.Mm.top() : c.Mm.bottom();
        // The distance is the larger of the two gaps, so a word 0.3 mm off across and 1.2 mm off
        // down counts as 1.2.
        const double d = std::max(std::abs(xc - x), std::abs(yc - y));
        if (minim < 0 || d < minim)
            minim = d;
    }
    return minim;
}

double AbatereText(const TPaginaPdf &pagina, const TFormularTextArea *a, double dx, double dy, bool rotit,
                   const QString &text)
{
    TArieFormular m;
    m.Left = a->_Left();
    m.Top = a->_Top();
    m.Width = a->_Width();
    m.Height = a->_Height();
    // The cast relies on both alignment enums having the same numeric values.
    m.Aliniere = TAliniere(int(a->Alignment()));
    return AbatereText(pagina, m, dx, dy, rotit, text.isEmpty() ? a->Text() : text);
}
