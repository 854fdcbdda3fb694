#pragma once
#include "UDialogInregistrare.h"

#include <QList>

class QCheckBox;
class QLabel;
class QTimer;
class TEditorGeneric;

// Adds or modifies one student through the record editor of the student table.
class TAdaugaElev : public TDialogInregistrare
{
    Q_OBJECT
public:
    explicit TAdaugaElev(QWidget *owner = nullptr);
    void PregatesteAdaugare();
    void PregatesteModificare(int idElev);

    // The fields the student list names a student by (its name and CNP); a student with
    // all of them empty cannot be told apart from the others and is not saved.
    QList<TEditorGeneric *> EditoareIdentitate() const;

    // -1 for a new student until "Ok" has saved it; then the id it got.
    int IdElev = -1;
    QCheckBox *RzCheckBox1;
    QLabel *Label1;
    QTimer *Timer1;

public Q_SLOTS:
    void RzBitBtn1Click() override;
    void RzCheckBox1Click();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent *e) override;

private:
    // False, after saying which fields to fill, when the student would have no name and no CNP.
    bool AreIdentitate();

    bool m_aratat = false;
};
