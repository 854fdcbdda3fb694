#pragma once
#include "UVerificareTiparire.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QPushButton;
class QTreeWidget;

// The findings of the checks of several students before a print run: each student with findings,
// whether its page prints, and under it one line per finding. A student with warnings only has a
// tick box: unticked, it is left out of the run. "Ok" goes on with the students without errors
// still ticked; when none is left only "Renunt" remains.
class TListaConstatari : public QDialog
{
    Q_OBJECT
public:
    // nume: the students' names by id; pdf: the pages go into a PDF, and the words say so.
    TListaConstatari(const QList<TVerificareElev> &verificari, const QHash<int, QString> &nume, QWidget *parent = nullptr,
                     bool pdf = false);

    int DeTiparit() const { return m_deTiparit - int(Lasati().size()); }
    // The students with warnings the user unticked.
    QList<int> Lasati() const;
    // The findings as listed, one a line: "student|severity|finding".
    QStringList Linii() const;

    QLabel *LabelRezumat;
    QTreeWidget *Lista;
    QPushButton *ButonOk;

private:
    void ArataRezumat();

    int m_deTiparit = 0;
    int m_total = 0, m_refuzati = 0, m_cuAvertismente = 0;
    bool m_pdf = false;
};
