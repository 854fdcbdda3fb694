#pragma once
#include <QDialog>
#include <vector>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

struct TLinieGenerica
{
    int Id;
    QString Denumire;
};
using TListaLiniiGenerice = std::vector<TLinieGenerica>;

// Lists, adds, modifies and deletes the records of one record table (the schools).
class TListaGenerica : public QDialog
{
    Q_OBJECT
public:
    explicit TListaGenerica(QWidget *owner = nullptr);
    void Reincarca();

    TListaLiniiGenerice Linii;
    QString Tabel;
    // A record was added, changed or deleted: the student list names them and must reload.
    bool Schimbat = false;
    // The question before deleting a record: names it and how many students lose it; "Nu" is
    // the answer Enter gives.
    static QString IntrebareStergere(const QString &denumire, int elevi);
    QTreeWidget *VT;
    QPushButton *RzBitBtn1, *RzBitBtn2, *RzBitBtn3;

public Q_SLOTS:
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

private:
    bool Editeaza(int id);
    QTreeWidgetItem *RandSelectat() const;
};
