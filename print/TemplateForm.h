#pragma once
#include "UHandlerFormular.h"
#include "UIncarcaMachete.h"
#include "UModelFormular.h"
#include "UPaginaUmpluta.h"
#include "UVerificarePagina.h"

#include <QDialog>
#include <functional>
#include <memory>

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
    // The document's preview, its pages built from the document's layout file.
    TTemplate(std::shared_ptr<const TDocumentFormular> document, QWidget *owner);

    QList<TFormularDePrintat *> Suprafete() const;
    TFormularDePrintat *SuprafataActiva() const;
    int PaginaActiva() const;
    // The tab caption of a page of this window ("Fata", "Verso").
    QString TitluPagina(const TFormularDePrintat *suprafata) const;

    // Fills every page for the student, checks each one and shows the findings: marks on the
    // pages and one line per finding under them.
    void Umple(int idElev);
    // The checks of the pages, in page order, as the last fill found them.
    QList<TVerificarePagina> Verificari() const { return m_verificari; }
    // The pages as they print, as the last fill left them.
    const QList<TPaginaUmpluta> &Umplute() const { return m_umplute; }
    const std::shared_ptr<const TDocumentFormular> &Document() const { return m_document; }

    QTabWidget *PC;
    QTreeWidget *ListaConstatari;
    QPushButton *Tipareste, *SalveazaPdf, *ProbaHartieAlba, *Mareste, *Micsoreaza, *PaginaIntreaga, *LatimeaPaginii,
        *Iesire;
    TMacheta Macheta;
    QString Cod;   // the document's short name ("calificare", "zez")

    // The print run of a filled page; set by the printing part of the program.
    static std::function<void(const TPaginaUmpluta &pagina)> Tiparire;
    // "Salveaza PDF": the window's pages into a PDF file; set by the printing part of the program.
    static std::function<void(TTemplate *fereastra)> SalvarePdf;
    // "Proba pe hartie alba" of a filled page; set by the printing part of the program.
    static std::function<void(const TPaginaUmpluta &pagina)> ProbaAlba;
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
    // The zoom at which the active page shows whole, or fills the window's width.
    void PaginaIntreagaClick();
    void LatimeaPaginiiClick();

protected:
    // Every opening shows the whole page; a correction keeps the zoom and the scroll.
    void showEvent(QShowEvent *e) override;
    // Ctrl + wheel zooms in and out.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // A command another part of the program provides; its errors are shown.
    static void Comanda(bool instalata, const std::function<void()> &actiune);
    // The active page as filled, when there is one.
    const TPaginaUmpluta *UmplutaActiva() const;
    // The page's areas show the filled page: its texts, places and fit.
    static void AratUmplerea(TFormularDePrintat *s, const TPaginaUmpluta &p);
    // Every page at that zoom, kept between the bounds the buttons go to.
    void SeteazaZoom(double zoom);
    // The zoom at which the active page's width (and height, unless doarLatimea) fits the view.
    double ZoomCareIncape(bool doarLatimea) const;

    // A fitting zoom follows the window's size until the user zooms himself.
    enum class TModZoom { Manual, PaginaIntreaga, LatimeaPaginii };
    TModZoom m_modZoom = TModZoom::PaginaIntreaga;
    void Potriveste();

    std::shared_ptr<const TDocumentFormular> m_document;
    QList<TPaginaUmpluta> m_umplute;
    QList<TVerificarePagina> m_verificari;
};

// Puts the student's stored values into every text area of every page of the window, checks the
// pages and shows the findings (TTemplate::Umple).
void FillPreview(TTemplate *fereastra, int idElev);

// A document's handler: its button opens its preview.
class THandlerDocument : public THandlerFormularDePrintat
{
public:
    explicit THandlerDocument(std::shared_ptr<const TDocumentFormular> document);
    QDialog *CreatePreview(QWidget *owner) override;
    void FillPreview(QDialog *fereastra, int idElev) override;

private:
    std::shared_ptr<const TDocumentFormular> m_document;
};

// The preview of the document of that code (EEroare when there is none).
std::unique_ptr<TTemplate> Previzualizare(const QString &cod, QWidget *owner = nullptr);

// Registers the documents the program finds (the catalog of layout files, read again), in their
// order, which fixes the order of their buttons.
void InregistreazaDocumentele();
