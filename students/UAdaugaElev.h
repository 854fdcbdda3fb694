#pragma once
#include "UDialogInregistrare.h"

#include <QList>

#include <memory>

class QCheckBox;
class QLabel;
class QTimer;
class TEditorGeneric;
class TUrmaLucru;

// Adds or modifies one student through the record editor of the student table.
class TAdaugaElev : public TDialogInregistrare
{
    Q_OBJECT
public:
    explicit TAdaugaElev(QWidget *owner = nullptr);
    ~TAdaugaElev() override;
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
    void done(int rezultat) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    // False, after saying which fields to fill, when the student would have no name and no CNP.
    bool AreIdentitate();
    // What a stop of the program now would lose, for the note read at the next start.
    QString TextUrma(bool laSalvare) const;

    bool m_aratat = false;
    // While the window is open: the note that an edit was under way, and whose.
    std::unique_ptr<TUrmaLucru> m_urma;
    QString m_cine;
};
