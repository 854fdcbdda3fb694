#pragma once
#include "UColoaneExcel.h"
#include "UCopiiDeSiguranta.h"
#include "UPreluareElevi.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class TEditCuButon;
class TExcelSelectieColoana;
class TFoaieDeCalcul;
class TKelExcelImportFrame;
class TPaginaLegatura;
class TPaginaOk;
class TPreluareElevi;
class TRegistru;
struct TExportRecunoscut;
struct TMapareMemorata;

// The wizard that creates or updates students from the rows of one worksheet, matched by CNP.
// Pages in the order they are shown: 0, 4, 1, 2, the field pages (5 ...), the pages of the tables
// the students link to (after the field pages), 3 (the check before anything is written).
class TImportExcelExpert : public QDialog
{
    Q_OBJECT
public:
    explicit TImportExcelExpert(QWidget *owner = nullptr);
    ~TImportExcelExpert() override;

    // The label of a profile row without its "[group]" and "{...}" parts.
    static QString EtichetaFaraParanteze(const QString &eticheta);

    std::unique_ptr<TRegistru> Workbook;
    std::shared_ptr<const TFoaieDeCalcul> Worksheet;
    TListaColoaneExcel ColoaneExcel;
    TExcelSelectieColoana *SelectieColoana = nullptr;
    QStringList CoduriFormulare;
    QStringList FormulareSelectate;
    // The field pages in creation order.
    QList<TKelExcelImportFrame *> PaginiCampuri;
    // The pages of the linked tables, after the field pages.
    QList<TPaginaLegatura *> PaginiLegaturi;
    // The checked import, made when the check page is entered.
    std::unique_ptr<TPreluareElevi> Preluare;

    QStackedWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    QLineEdit *RzEdit1;
    QPushButton *RzBitBtn4;
    QComboBox *RzComboBox1;
    TEditCuButon *RzButtonEdit1;
    QLabel *LabelAntetCnp;
    TPaginaOk *PaginaOk;
    QLabel *LabelRezumat;
    QListWidget *ListaProbleme;
    // Only the rows that will not be written.
    QCheckBox *CheckDoarErori;
    QPushButton *ButonSalveazaLista, *ButonCopiazaLista;
    QCheckBox *RzCheckBoxCompletare;
    QListWidget *RzCheckList1;
    QProgressBar *ProgressBar1;
    QLabel *LabelProgres;
    QPushButton *RzBitBtn1, *RzBitBtn2, *RzBitBtn3;

    bool ImportInCurs() const { return m_importInCurs; }

    // Runs the column picker for a page's column edit; true when a column was picked.
    bool AlegeColoana(TEditCuButon *edit);
    // "Antetul coloanei: ..." for the column with these letters, as the read sheet has it.
    QString DescriereColoana(const QString &litere) const;
    // EEroare when a sheet was read and has no column with these letters.
    void VerificaColoana(const QString &litere) const;
    // What the pages say now, to be proposed by the next import.
    TMapareMemorata Mapare() const;

public Q_SLOTS:
    void RzBitBtn4Click();
    void RzBitBtn2Click();
    void RzBitBtn1Click();
    void RzBitBtn3Click();
    void RzButtonEdit1ButtonClick();
    void PaginaOkClick();
    // The check page's list as a table (.xlsx or .csv), and on the clipboard (tab-separated).
    void SalveazaLista();
    void CopiazaLista();

Q_SIGNALS:
    // After each row the import handled.
    void RandImportat(int randuri, int total);

protected:
    // Esc and the close box stop a running import after its current row, as "Renunt" does.
    void reject() override;

private:
    void FormCreate();
    void Inainte();
    void IntraInPagina(int index);
    TKelExcelImportFrame *PaginaCamp(int index) const;
    // Field pages that Next does not pass over: of a ticked document, and not after a page of the
    // same document where "Nu import restul campurilor acestui formular" is ticked.
    bool PaginaAfisata(int index) const;
    void CitesteFoaia();
    void Propune(const TMapareMemorata &m);
    // Fills every page from a list this program exported: the CNP, the documents, each field's
    // column and the school's columns.
    void AplicaExport(const TExportRecunoscut &e);
    // The check page's summary of the checked import.
    QString Rezumat() const;
    // Checks the rows against the pages and shows the check page.
    void MergiLaVerificare();
    void Importa();
    void ArataProbleme();
    // After an import the user stopped: the rows written stay; offers the backup made before it.
    void DupaOprire(const TRezultatPreluare &r);
    // Offers to save the rows an import did not write, when the final message could not list them all.
    void SalveazaSarite(const TRezultatPreluare &r);
    // Remembered columns whose header differs in the sheet just read are emptied, and their pages say why.
    void VerificaAntete();

    std::unique_ptr<TMapareMemorata> m_mapare; // what the last import chose, to be proposed
    TCopieDeSiguranta m_copieImport; // the backup the running import made, if any
    bool m_importInCurs = false;
    bool m_exportRecunoscut = false; // the sheet read is a list this program exported
    bool m_opreste = false;
};
