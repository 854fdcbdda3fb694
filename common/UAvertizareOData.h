#pragma once
#include <QString>

// A warning the user needs to read once in a run, not at every use of what it is about
// (a damaged setting is read again for every grade a page prints).
void AvertizeazaOData(const QString &text);
