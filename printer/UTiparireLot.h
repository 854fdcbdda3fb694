#pragma once
#include "UModelFormular.h"

#include <QDialog>
#include <QMarginsF>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QRadioButton;
class TButonFormular;
class TListaElevi;

// The choice before a run for several students: one document and its pages ("Fata", "Verso" or
// both, "Fata si verso"); for a PDF also whether as printed or as a proof.
class TAlegereLot : public QDialog
{
    Q_OBJECT
public:
    // id: the selected students, whose printed pages decide "Doar paginile netiparite".
    TAlegereLot(TListaElevi *lista, int elevi, bool pdf = false, const QList<int> &id = {});

    // The chosen document (the one its button opens) and pages, in print order.
    std::shared_ptr<const TDocumentFormular> Document() const;
    QList<int> Pagini() const;
    bool Proba() const;
    bool DoarNetiparite() const;

    QComboBox *ComboDocument, *ComboPagina;
    QLabel *LabelElevi;
    QRadioButton *RadioTiparire = nullptr, *RadioProba = nullptr;
    // Ticked, and offered, when a selected student has a chosen page printed already.
    QCheckBox *CheckDoarNetiparite = nullptr;

    static const QString FataSiVerso;

private Q_SLOTS:
    void DocumentAles();

private:
    void PaginaAleasa();

    TListaElevi *m_lista;
    QList<int> m_id;
};

// "Tipareste pentru elevii selectati": the document and pages are chosen, every student's pages
// are filled and checked and the findings are listed before the paper prompt; then one job per
// page holds that page of every student without errors, in list order, with a progress dialog
// whose "Renunt" stops after the current page. With "Fata si verso" the fronts print first; the
// prompt for the backs says how to put the printed stack back in, and the backs follow in the
// same order, each page with its own calibration and turn. Every page printed is in the register,
// on its numbered sheet (asked at the fronts' prompt). "Doar paginile netiparite" prints only the
// pages the register lacks (the backs: of students whose front is printed); printing pages again
// is asked first, naming the sheets it uses. Pages the printer did not take are marked failed.
void TiparesteSelectati(TListaElevi *lista);
// The same on a printer chosen by the caller (a PDF printer in tests).
void TiparesteSelectati(TListaElevi *lista, QPrinter &imprimanta, const std::optional<QMarginsF> &neimprimabilMm = {});

// "Salveaza PDF pentru elevii selectati": the same pages, checked the same way, into one PDF file
// the user names, as printed or as proofs over the form's scan.
void SalveazaPdfSelectati(TListaElevi *lista);

// The paper prompt's advice for the backs: the stack of n fronts goes back in, the first
// student's sheet first.
QString TextTeanc(int foi, const QString &primul, const QString &ultimul);
// The backs' prompt when the stack mixes sheets just printed with fronts printed before: every
// student's sheet named, in the order they go in.
QString TextTeancAles(const QStringList &nume);
