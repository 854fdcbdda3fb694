#pragma once
#include "UCopiiDeSiguranta.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Copii de siguranta...": the backups of the database, a new one now, and going back to one.
class TFormCopiiDeSiguranta : public QDialog
{
    Q_OBJECT
public:
    explicit TFormCopiiDeSiguranta(QWidget *owner = nullptr);

    void Reincarca();
    // The database was replaced: the caller reloads what it shows.
    bool Restaurata = false;

    QLabel *LabelFolder;
    QTreeWidget *VT;
    QPushButton *ButonCopieAcum, *ButonRestaureaza, *ButonCopiaza, *ButonInchide;
    QList<TCopieDeSiguranta> Copii;   // in the order of VT

public Q_SLOTS:
    void ButonCopieAcumClick();
    void ButonRestaureazaClick();
    // "Copiaza in alt loc...": the chosen backup to a file the user picks, checked there.
    void ButonCopiazaClick();
};
