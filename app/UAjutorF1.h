#pragma once
#include <QList>
#include <QString>

class QWidget;

// F1 in any window of the program opens the user guide at the section about that window.
void InstaleazaAjutorulF1();

// The guide's section about a window: the first class of the window (or of a window it belongs
// to) that the guide explains; the table of contents for the others.
QString SectiuneaFerestrei(const QWidget *fereastra);

// Every window class the guide explains, with its section (for the guide's own checks).
struct TSectiuneFereastra
{
    const char *Clasa;
    const char *Sectiune;
};
QList<TSectiuneFereastra> SectiunileFerestrelor();
