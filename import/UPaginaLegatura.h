#pragma once
#include "UInregistrariLegate.h"
#include "UPlanPreluare.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QRadioButton;
class TEditCuButon;
class TImportExcelExpert;
class TPaginaOk;

// The wizard's page of one table the students link to (the school): one record for every imported
// student ("-= fara selectie =-" keeps each student's own link), or the record a sheet column names.
class TPaginaLegatura : public QFrame
{
    Q_OBJECT
public:
    TPaginaLegatura(TImportExcelExpert *expert, TInregistrariLegate inregistrari, QWidget *parinte);

    const TInregistrariLegate &Inregistrari() const { return m_inregistrari; }
    TSursaLegatura Sursa() const;
    // Shows a choice made before; a record that no longer exists is not chosen.
    void Propune(const TSursaLegatura &sursa);
    // Shows the chosen column's header (after the sheet was read again).
    void ActualizeazaAntet();

    QLabel *LabelTitlu, *LabelAntet;
    // Why a remembered column was not chosen again (its header differs in this sheet).
    QLabel *LabelMapare;
    QRadioButton *RadioInregistrare, *RadioColoana;
    // Shown for a list this program exported: the school from its own columns.
    QRadioButton *RadioCampuri;
    QLabel *LabelCampuri;
    QComboBox *ComboInregistrare;
    TEditCuButon *EditColoana;
    TPaginaOk *PaginaOk;

private:
    void PaginaOkClick();
    void Activeaza();

    TImportExcelExpert *m_expert;
    TInregistrariLegate m_inregistrari;
    QList<std::pair<QString, QString>> m_campuri; // of RadioCampuri
};
