#pragma once
#include "UComandaFormular.h"

#include <QDialog>
#include <QTemporaryDir>
#include <optional>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QScrollArea;
class QToolBar;
class QUndoStack;
class TPanouProprietati;
class TPlansaFormular;

// The form designer: a blank form's scan (a picture, or a page of a PDF) at its scale, the paper,
// the pages, the areas drawn over it and their properties, a preview filled for a student, and
// "Salveaza" into the user's forms. Every change can be undone.
class TDesignerFormular : public QDialog
{
    Q_OBJECT
public:
    explicit TDesignerFormular(QWidget *owner = nullptr);
    ~TDesignerFormular() override;

    // An empty form of that name: one page "Fata", A4 landscape, without a scan.
    static TDocumentFormular FormularGol(const QString &nume);
    // The form to work on; nou: saved under a name not used yet (a new form or a copy).
    void Incarca(const TDocumentFormular &d, const std::vector<TLinieProfilDiploma> &linii, const QString &nume, bool nou);
    const TStareDesigner &Stare() const { return m_stare; }
    bool Salvat() const { return m_salvat; }

    // The page's scan from a file (for a PDF, its page pagina); false, with the message shown and
    // nothing changed, when it cannot be read.
    bool DeschideImaginea(const QString &fisier, int pagina = -1);
    // The scan's scale from two points of it (mm as shown) lying distantaMm apart on the form.
    bool SeteazaScara(const QPointF &a, const QPointF &b, double distantaMm);
    // Whole page in the window.
    void PaginaIntreagaClick();
    // Saves; false when refused (the message shown).
    bool SalveazaClick();

    QToolBar *Bara;
    QAction *DeschideImagine, *Scara, *ZonaNoua, *StergeZona, *Copiaza, *Lipeste, *Anuleaza, *Reface, *AliniazaStanga,
        *AliniazaDreapta, *AliniazaSus, *AliniazaJos, *DistribuieOrizontal, *DistribuieVertical, *PaginaIntreaga,
        *PaginaNoua, *Previzualizare, *Salveaza;
    QComboBox *ComboPagina, *ComboHartie;
    QDoubleSpinBox *LatimeHartie, *InaltimeHartie;
    QLabel *Scala;
    QScrollArea *Derulare;
    TPlansaFormular *Plansa;
    TPanouProprietati *Panou;
    QUndoStack *Stiva;

protected:
    void reject() override;

private:
    void Aplica(const TStareDesigner &s);
    void Inregistreaza(const TStareDesigner &inainte, const QString &text);
    void Modifica(const std::function<void(TStareDesigner &)> &f, const QString &text);
    void ActualizeazaBara();
    void DeschideImagineClick();
    void CereDistanta(QPointF a, QPointF b);
    void Aliniaza(int cum);
    void Distribuie(bool orizontal);
    void CopiazaClick();
    void LipesteClick();
    void StergeClick();
    void PaginaNouaClick();
    void HartieAleasa();
    void PrevizualizareClick(bool pornit);
    void Umple();
    QString CodPagina() const;

    TStareDesigner m_stare;
    QString m_nume;
    bool m_nou = true;
    bool m_salvat = false;
    QList<TArieFormular> m_copiate;
    QTemporaryDir m_paginiPdf;
    int m_numarImagini = 0;
    std::optional<int> m_elev;
};
