#pragma once
#include "TCititorPdf.h"

struct TArieFormular;
class TFormularTextArea;

// How far (mm) the area's text lies on the PDF page from where the print run must put it: the
// area's layout rectangle moved by (dx, dy) mm from the paper's corner, the text against its
// aligned edge and standing on the bottom edge, all turned with the sheet when rotit. The word
// nearest that place among those holding the text is taken; -1 when there is none.
double AbatereText(const TPaginaPdf &pagina, const TArieFormular &a, double dx, double dy, bool rotit,
                   const QString &text);
// The same for an area of a preview window (its own text when none is given).
double AbatereText(const TPaginaPdf &pagina, const TFormularTextArea *a, double dx, double dy, bool rotit,
                   const QString &text = {});
