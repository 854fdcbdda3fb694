#pragma once
#include "URegistruTipariri.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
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
    // The register as the school hands it over, the rows in the order shown: one column each for
    // the row's number, series, number, student, CNP, document, page, date (a date), printer and
    // status (a cancelled sheet with its reason and date).
    static const QStringList AntetExport;
    QList<QVariantList> TabelExport() const;
    // The register's row of the line selected, or nullptr.
    const TTiparire *Selectata() const;

    QCheckBox *CheckDe, *CheckPana;
    QDateEdit *DataDe, *DataPana;
    QComboBox *ComboDocument;
    QTreeWidget *ListaTipariri;
    QLabel *LabelTotal;
    QPushButton *ButonExporta, *ButonAnuleaza, *ButonInchide;

    enum TColoana { ColData, ColElev, ColDocument, ColPagina, ColImprimanta, ColMod, ColFoaie, ColStare };

public Q_SLOTS:
    void ButonExportaClick();
    // "Anuleaza foaia...": the selected page's sheet, with a reason typed by the user.
    void ButonAnuleazaClick();

private:
    QList<TTiparire> m_randuri;
    int m_coloana = ColData;
    Qt::SortOrder m_ordine = Qt::DescendingOrder;
};

// The question before a sheet is cancelled: its reason, typed.
class TAnulareFoaie : public QDialog
{
    Q_OBJECT
public:
    TAnulareFoaie(const TTiparire &t, QWidget *parent = nullptr);
    QLineEdit *EditMotiv;
};

// The status the register shows and exports: "Tiparit", "Esuat", "Anulat: reason (date)"; a PDF or
// proof by its kind.
QString TextStare(const TTiparire &t);

// "Registru tipariri...": the window, shown modally.
void ArataRegistrulTiparirilor(QWidget *parinte);
