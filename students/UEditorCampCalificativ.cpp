#include "UEditorCampCalificativ.h"
#include "UPrompter.h"

#include <QLineEdit>

const QStringList &TEditorCampCalificativ::Calificative()
{
    static const QStringList lista{QStringLiteral("Foarte bine"), QStringLiteral("Bine"),
                                   QStringLiteral("Suficient"),   QStringLiteral("Insuficient"),
                                   QStringLiteral("Admis"),       QStringLiteral("Respins"),
                                   QStringLiteral("Promovat"),    QStringLiteral("Nepromovat")};
    return lista;
}

bool TEditorCampCalificativ::EsteCalificativCunoscut(const QString &Text)
{
    const QString t = Text.simplified();
    for (const QString &c : Calificative())
        if (t.compare(c, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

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
    return t.trimmed().isEmpty() || EsteCalificativCunoscut(t) || ConfirmaNecunoscut(t, false);
}
