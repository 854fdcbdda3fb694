#pragma once
#include "UHandlerFormular.h"
#include "UIncarcaMachete.h"
#include "UVerificarePagina.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QTabWidget;
class QTreeWidget;
class TFormularDePrintat;
class TFormularTextArea;

// A document's preview: its pages (one surface each) on tabs over the scanned blank form,
// the zoom buttons and "Tipareste" for the active page.
class TTemplate : public QDialog
{
    Q_OBJECT
public:
    // Loads the layout file of that name (beside the program).
    TTemplate(const QString &fisierMacheta, QWidget *owner);

    QList<TFormularDePrintat *> Suprafete() const;
    TFormularDePrintat *SuprafataActiva() const;
    int PaginaActiva() const;
    // The tab caption of a page of this window ("Fata", "Verso").
    QString TitluPagina(const TFormularDePrintat *suprafata) const;

    // Fills every page for the student, checks each one and shows the findings: marks on the
    // pages and one line per finding under them.
    void Umple(int idElev);
    // The checks of the pages, in page order, as the last fill found them.
    QList<TVerificarePagina> Verificari() const;

    QTabWidget *PC;
    QTreeWidget *ListaConstatari;
    QPushButton *Tipareste, *SalveazaPdf, *ProbaHartieAlba, *Mareste, *Micsoreaza, *Iesire;
    TMacheta Macheta;
    QString Cod;   // the document's short name ("calificare", "zez")

    // The print run of a page (0 "Fata", 1 "Verso"); set by the printing part of the program.
    static std::function<void(TFormularDePrintat *suprafata, int pagina)> Tiparire;
    // "Salveaza PDF": the window's pages into a PDF file; set by the printing part of the program.
    static std::function<void(TTemplate *fereastra)> SalvarePdf;
    // "Proba pe hartie alba" of a page; set by the printing part of the program.
    static std::function<void(TFormularDePrintat *suprafata, int pagina)> ProbaAlba;
    // What a click on a text area opens; set by the field information dialog.
    static std::function<void(TFormularTextArea *arie)> InformatiiCamp;

public Q_SLOTS:
    void TiparesteClick();
    // A finding chosen in the list: its page comes forward, scrolled to its area.
    void ConstatareAleasa();
    void SalveazaPdfClick();
    void ProbaHartieAlbaClick();
    void MaresteClick();
    void MicsoreazaClick();

private:
    // A command another part of the program provides; its errors are shown.
    static void Comanda(bool instalata, const std::function<void()> &actiune);
};

// Puts the student's stored values into every text area of every page of the window; the
// marks of an earlier check go.
void FillPreview(TTemplate *fereastra, int idElev);
// The same for one page.
void UmplePagina(TFormularDePrintat *suprafata, int idElev);

// The document handler of a preview window class.
template <class TFereastra>
class THandlerTemplate : public THandlerFormularDePrintat
{
public:
    using THandlerFormularDePrintat::THandlerFormularDePrintat;
    QDialog *CreatePreview(QWidget *owner) override { return new TFereastra(owner); }
    void FillPreview(QDialog *fereastra, int idElev) override { qobject_cast<TTemplate *>(fereastra)->Umple(idElev); }
};

// Registers the program's documents: the qualification certificate first, then the ZEZ one,
// which fixes the order of their buttons.
void InregistreazaDocumentele();
