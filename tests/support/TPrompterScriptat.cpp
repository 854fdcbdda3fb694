/*
 * Stands in for the program's user prompts during tests. The constructor installs it through
 * UI::SeteazaPrompter, and the destructor puts back the previous prompter. Each call records what
 * was shown and takes the next queued answer. An empty queue gives no, an empty path, -1, cancel
 * or the given default.
 */
#include "TPrompterScriptat.h"

#include <QDialog>

TPrompterScriptat::TPrompterScriptat() : m_vechi(UI::SeteazaPrompter(this)) {}

TPrompterScriptat::~TPrompterScriptat() { UI::SeteazaPrompter(m_vechi); }

bool TPrompterScriptat::Confirma(const QString &text)
{
    Intrebari << text;
    return Raspunsuri.isEmpty() ? false : Raspunsuri.dequeue();
}

bool TPrompterScriptat::ConfirmaImplicitNu(const QString &text)
{
    IntrebariImplicitNu << text;
    // The text goes into both lists, so a default-no question also shows in Intrebari and takes
    // its answer from Raspunsuri.
    return Confirma(text);
}

QString TPrompterScriptat::FisierDeDeschis(const QString &, const QString &filtru)
{
    Filtre << filtru;
    return Fisiere.isEmpty() ? QString() : Fisiere.dequeue();
}

int TPrompterScriptat::MesajCuButoane(const QString &text, const QStringList &)
{
    Anunturi << text;
    return RaspunsuriAnunt.isEmpty() ? -1 : RaspunsuriAnunt.dequeue();
}

QString TPrompterScriptat::FisierDeSalvat(const QString &, const QString &filtru, const QString &sugestie)
{
    Filtre << filtru;
    Sugestii << sugestie;
    return Fisiere.isEmpty() ? QString() : Fisiere.dequeue();
}

int TPrompterScriptat::Modal(QDialog *dialog)
{
    DialoguriDeschise << dialog->windowTitle();
    return Dialoguri.isEmpty() ? UI::RezultatRenunt : Dialoguri.dequeue()(dialog);
}

int TPrompterScriptat::Alege(const QString &text, const QStringList &butoane, int implicit)
{
    Intrebari << text;
    Butoane << butoane;
    return Alegeri.isEmpty() ? implicit : Alegeri.dequeue();
}
