#pragma once
#include <QFont>
#include <QString>

// The fit of a text in its area, on the reference grid (UPaginaUmpluta): the font of a given cell
// height (ascent + descent, in dots), and the cell that makes the text fit the area's width, one
// dot smaller at a time, never under 2 dots. The result depends on nothing but the font and the
// numbers, so it is worked out once and every device draws with it.
struct TStilText
{
    QString FaceName;
    bool Bold = false;
    bool Italic = false;
};

struct TPotrivire
{
    int Celula = 0;          // the cell height it ended with
    int PixeliFont = 0;      // the font's pixel size for that cell
    int InaltimeText = 0;    // the font's height (never more than the cell)
    int Ascendent = 0;
    int LatimeText = 0;      // the text's advance at that size
};

namespace PotrivireText {
// The font whose height fits the cell.
QFont Font(const TStilText &stil, int celula);
// The font of that pixel size, as the renderer draws with it.
QFont FontPixeli(const TStilText &stil, int pixeli);
// Starting from celula, the largest cell down to 2 at which the text is no wider than latime;
// without cauta the starting cell, whatever the width.
TPotrivire Potriveste(const TStilText &stil, const QString &text, int celula, int latime, bool cauta = true);
// Whether the text fits the width at that cell.
bool Incape(const TStilText &stil, const QString &text, int celula, int latime);
} // namespace PotrivireText
