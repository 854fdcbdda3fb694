#pragma once
#include <QDialog>

class QPushButton;
class QVBoxLayout;
class TEditorGenericComplex;

// A dialog that edits one record through the record editor, with "Ok" and "Renunt" in a
// column at its right. "Ok" is a click, Alt+O or Ctrl+Enter; Enter moves on to the next field
// and never saves. Escape, "Renunt" and the window's close button close it at once when
// nothing was changed, and otherwise only after "Renuntati la modificari?" is answered "Da";
// nothing is written either way.
class TDialogInregistrare : public QDialog
{
    Q_OBJECT
public:
    TDialogInregistrare(QWidget *owner, int latimePanou, const QMargins &margini);

    TEditorGenericComplex *Editor;
    QPushButton *RzBitBtn1, *RzBitBtn2;

public Q_SLOTS:
    // Validates and saves; closes with the OK result when the record was written.
    virtual void RzBitBtn1Click() = 0;
    void reject() override;

protected:
    // Builds the record editor for the record, then puts its fields first in the Tab order,
    // before the column's controls, and the focus in the first field.
    void Configureaza(int idElev, int idInregistrare, const QString &tabel);
    // Validates every field and writes the record of the table in one transaction (a new one,
    // id -1, gets its id from the table's generator); the record's id, or -1 when a field
    // refused or the write failed (the user has been told why). A record that another window
    // or workstation changed since it was loaded here is not overwritten in silence: the user
    // is told what changed and chooses "Reincarca" (the stored values replace the ones typed
    // here) or "Suprascrie"; one deleted meanwhile is said to be so, and nothing is written.
    int ValideazaSiSalveaza(int id, const QString &tabel);
    // Builds the record editor anew on what is stored now.
    void ReincarcaEditorul();
    void keyPressEvent(QKeyEvent *e) override;
    // The column of the buttons, ending in a stretch: a dialog adds its own controls before it.
    void AdaugaInColoana(QWidget *control, int spatiuInainte = 0);

private:
    int m_idElev = -1, m_idInregistrare = -1;
    QString m_tabel;
    QVBoxLayout *m_coloana;
    QWidgetList m_coloanaInOrdine;
};
