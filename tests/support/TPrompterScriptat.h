#pragma once
#include "UPrompter.h"

#include <QQueue>
#include <functional>
#include <QStringList>

// Answers every box from a script and records what was asked.
class TPrompterScriptat : public UI::TPrompter
{
public:
    TPrompterScriptat();
    ~TPrompterScriptat() override;

    void Mesaj(const QString &text) override { Mesaje << text; }
    void Avertizare(const QString &text) override { Avertizari << text; }
    void Eroare(const QString &text) override { Erori << text; }
    bool Confirma(const QString &text) override;
    // Answered from the same script; also recorded in IntrebariImplicitNu.
    bool ConfirmaImplicitNu(const QString &text) override;
    // Recorded in Intrebari; answered from Alegeri, or with the default when it is empty.
    int Alege(const QString &text, const QStringList &butoane, int implicit) override;
    QString FisierDeDeschis(const QString &titlu, const QString &filtru) override;
    QString FisierDeSalvat(const QString &titlu, const QString &filtru, const QString &sugestie) override;
    // Runs the next scripted handler on the dialog instead of showing it; cancel when none is left.
    int Modal(QDialog *dialog) override;
    // Recorded in Anunturi; answered from RaspunsuriAnunt (the button's index), closed when empty.
    int MesajCuButoane(const QString &text, const QStringList &butoane) override;

    QStringList Mesaje, Avertizari, Erori, Intrebari;
    QStringList IntrebariImplicitNu;   // the questions of Intrebari whose default answer is No
    QQueue<bool> Raspunsuri;      // for Confirma; No when empty
    QQueue<int> Alegeri;          // for Alege: the index of the button
    QList<QStringList> Butoane;   // the buttons of every Alege
    QQueue<QString> Fisiere;      // for the file dialogs; cancel when empty
    QStringList Filtre;           // filters the file dialogs were opened with
    QStringList Sugestii;         // what the save dialogs proposed (folder and name)
    QStringList Anunturi;         // the texts of the messages with buttons
    QQueue<int> RaspunsuriAnunt;
    QQueue<std::function<int(QDialog *)>> Dialoguri;
    QStringList DialoguriDeschise; // window titles of the dialogs shown

private:
    UI::TPrompter *m_vechi;
};
