#pragma once
#include "UDialogInregistrare.h"

// Adds or modifies one record of a record table other than the students.
class TEditeaza : public TDialogInregistrare
{
    Q_OBJECT
public:
    explicit TEditeaza(QWidget *owner = nullptr);
    void PregatesteAdaugare();
    void PregatesteModificare(int id);

    int IdInregistrare = -1;
    QString Tabel;

public Q_SLOTS:
    void RzBitBtn1Click() override;
};
