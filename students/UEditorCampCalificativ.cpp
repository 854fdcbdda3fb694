/*
 * Asks before a word grade outside the known list is kept. With siNota set, the question also says
 * that no grade between 5 and 10 matched.
 */
#include "UEditorCampCalificativ.h"
#include "UNota.h"
#include "UPrompter.h"

#include <QLineEdit>

bool TEditorCampCalificativ::ConfirmaNecunoscut(const QString &Text, bool siNota)
{
    const QString ce = siNota ? QStringLiteral("nici o nota intre 5 si 10 (cu cel mult doua zecimale), nici un "
                                               "calificativ cunoscut")
                              : QStringLiteral("un calificativ cunoscut");
    return UI::Confirma(QStringLiteral("Textul \"%1\" nu este %2 (%3). Certificatul nu se va putea tipari cu el.\r\n"
                                       "Continuati?")
                            .arg(Text.trimmed(), ce, Calificative().join(QStringLiteral(", "))));
}

bool TEditorCampCalificativ::PotSalva()
{
    const QString t = RzEdit1->text();
    // Empty text and known grades pass without a question. Otherwise the user decides, and "No"
    // stops the save.
    return t.trimmed().isEmpty() || EsteCalificativCunoscut(t) || ConfirmaNecunoscut(t, false);
}
