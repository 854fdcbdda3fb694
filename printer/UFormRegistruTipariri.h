#pragma once
#include "URegistruTipariri.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Registru tipariri": every page that was printed, saved as PDF or printed as a proof, newest
// first, sortable by any column, filtered by a period and a document, and exported.
class TFormRegistruTipariri : public QDialog
{
    Q_OBJECT
public:
    explicit TFormRegistruTipariri(QWidget *parent = nullptr);

    // Reads the register again with the filters shown.
    void Reincarca();
    TFiltruRegistru Filtru() const;
    // The rows as they are shown (sorted), one text per column; the header first.
    QList<QStringList> Tabel() const;

    QCheckBox *CheckDe, *CheckPana;
    QDateEdit *DataDe, *DataPana;
    QComboBox *ComboDocument;
    QTreeWidget *ListaTipariri;
    QLabel *LabelTotal;
    QPushButton *ButonExporta, *ButonInchide;

    enum TColoana { ColData, ColElev, ColDocument, ColPagina, ColImprimanta, ColMod };

public Q_SLOTS:
    void ButonExportaClick();

private:
    QList<TTiparire> m_randuri;
    int m_coloana = ColData;
    Qt::SortOrder m_ordine = Qt::DescendingOrder;
};

// "Registru tipariri...": the window, shown modally.
void ArataRegistrulTiparirilor(QWidget *parinte);
