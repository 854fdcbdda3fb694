#pragma once
#include <QDialog>

class QListWidget;

// Picks one line of a list ("Ok" / "Renunt", a double click picks), through the prompter seam.
class TAlegeDinLista : public QDialog
{
    Q_OBJECT
public:
    TAlegeDinLista(const QString &titlu, const QStringList &linii, QWidget *owner = nullptr);
    QListWidget *Lista;

    // The index chosen, or -1 when cancelled or nothing was chosen.
    static int Alege(QWidget *owner, const QString &titlu, const QStringList &linii);
};
