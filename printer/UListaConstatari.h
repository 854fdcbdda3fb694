#pragma once
#include "UVerificareTiparire.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QPushButton;
class QTreeWidget;

// The findings of the checks of several students before a print run: each student with findings,
// whether its page prints, and under it one line per finding. "Ok" goes on with the students
// without errors; when none is left only "Renunt" remains.
class TListaConstatari : public QDialog
{
    Q_OBJECT
public:
    // nume: the students' names by id; pdf: the pages go into a PDF, and the words say so.
    TListaConstatari(const QList<TVerificareElev> &verificari, const QHash<int, QString> &nume, QWidget *parent = nullptr,
                     bool pdf = false);

    int DeTiparit() const { return m_deTiparit; }
    // The findings as listed, one a line: "student|severity|finding".
    QStringList Linii() const;

    QLabel *LabelRezumat;
    QTreeWidget *Lista;
    QPushButton *ButonOk;

private:
    int m_deTiparit = 0;
};
