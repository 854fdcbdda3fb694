/*
 * Shows each distinct warning text at most once per run, remembering shown texts in a static set.
 */
#include "UAvertizareOData.h"
#include "UPrompter.h"

#include <QSet>

void AvertizeazaOData(const QString &text)
{
    static QSet<QString> aratate;
    if (aratate.contains(text))
        return;
    aratate.insert(text);
    UI::Avertizare(text);
}
