#pragma once
#include <QString>

class TMasuratoare;

// The readers facing sheets that declare millions of cells: each must answer (read the kept
// cells, or refuse) within its target. These limits used to sit inside unit tests.
void MasoaraFoileUriase(const TMasuratoare &m, const QString &folder, const QString &fixturi);
