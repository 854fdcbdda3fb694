#pragma once
#include "UEditorGeneric.h"

#include <QStringList>

class QComboBox;

// Links a student to one row of another record table, chosen from a drop-down list.
class TEditorCampLista : public TEditorGeneric
{
    Q_OBJECT
public:
    explicit TEditorCampLista(QWidget *Owner = nullptr);

    // AsociatCu is the linked table; the codes and IdInregistrare are not used.
    void IncarcaCamp(const QString &CodFormular, const QString &CodPagina, const QString &CodCamp,
                     const QString &AsociatCu, int IdElev, int IdInregistrare) override;
    bool PotSalva() override { return true; }
    // Links the student to the chosen row (ScrieLegatura); the link it found stays when the
    // user left the list as it was shown.
    void SalveazaCamp(int IdElev, int IdInregistrare, const QString &AsociatCu) override;
    void Goleste() override;

    static QString FaraSelectie() { return QStringLiteral("-= fara selectie =-"); }

    QString TabelLegat;
    QStringList ListaId;   // entry k: the id of the row shown by item k + 1
    QComboBox *RzComboBox1 = nullptr;

private:
    int m_legaturaIncarcata = -1;    // the student's link when loaded, also when no item shows it
    int m_selectatLaIncarcare = 0;   // the item selected by the load
};
