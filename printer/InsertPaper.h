#pragma once
#include <QDialog>
#include <QMarginsF>
#include <optional>
#include <functional>
#include "ULucrareTiparire.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
struct TPaginaUmpluta;

// The numbered blank sheets a run uses: the first one (proposed, then as typed) and how many.
struct TNumerotare
{
    TFoaie Prima;
    int Foi = 1;
};

// What the paper prompt's picture shows: the printer of the prepared feed type with the blank
// certificate on it, the named side where the wizard's arrow was, turned by 180 degrees when
// the page prints turned.
struct TImagineHartie
{
    int ModAlimentare = 0;     // 1..4, as the calibration stores it
    bool Fata = true;          // the side drawn is "Fata", else "Verso"
    bool Intoarsa = false;
    bool Teanc = false;        // a stack of sheets printed on the other side goes back in
    bool operator==(const TImagineHartie &) const = default;
};

// The prompt before a page prints: on which printer, how to insert the blank certificate, the
// page's left and top margins, and whether the page prints turned by 180 degrees.
class TInsertPaperForm : public QDialog
{
    Q_OBJECT
public:
    explicit TInsertPaperForm(QWidget *parent = nullptr);

    // The one prompt of the program, created on first use.
    static TInsertPaperForm &Instanta();

    // pagina 0 "Fata", 1 "Verso"; the margins (mm) are read on entry and updated on Ok;
    // rotit is set on return. imprimanta, when given, is the printer offered first and, on Ok,
    // the one chosen: a printer other than the prepared one must be prepared before Ok closes.
    // Without it (a PDF file chosen by the caller) no printer is offered. indicatie, when given, is
    // shown in bold under the request (how the printed stack goes back in, that plain paper goes
    // in for a test); with teanc the picture shows a stack of sheets.
    // numerotare, when given, asks the series and the number of the first blank sheet (proposed
    // from it, written back on Ok); Ok refuses a number missing or already in the register.
    // Returns the dialog result (1 Ok, 2 Renunt).
    int AskForPaper(int pagina, bool &rotit, double &margineStanga, double &margineSus, QString *imprimanta = nullptr,
                    const QString &indicatie = {}, bool teanc = false, TNumerotare *numerotare = nullptr);

    // The picture showing now.
    TImagineHartie ImagineAfisata() const { return m_imagine; }
    bool ImagineNormalaVizibila() const;

    QLabel *ImagineHartie;
    QLabel *TextImagine;
    QLabel *TextIndicatie;
    QLabel *ImagineRasturnata;
    QLabel *ImagineNormala;
    QLabel *EtichetaImprimanta;
    QComboBox *ComboImprimanta;
    QLineEdit *EditMargineStanga;
    QLineEdit *EditMargineSus;
    QCheckBox *CheckBoxOglinda;
    QLabel *TextOglinda;
    QLabel *EtichetaSerie, *EtichetaNumar, *TextFoi;
    QLineEdit *EditSerie, *EditNumar;

    static const QString NumeMargineStanga, NumeMargineSus;

private Q_SLOTS:
    void CheckBoxOglindaClick();
    void ComboImprimantaChange();
    void OkClick();

private:
    // Caption, pictures and check box from the current calibration and the page.
    void Pregateste();
    bool Pregatita(const QString &imprimanta) const;
    // Offers the wizard for a printer that was not prepared; true when it was completed.
    bool CerePregatirea(const QString &imprimanta);
    void AlegeInLista(const QString &imprimanta);

    // The sheets the numbers typed stand for, or why they cannot be used.
    void ArataFoile();
    QString MotivNumere() const;

    int m_pagina = 0;
    int m_foi = 0;     // sheets to number; 0: no numbers asked
    TImagineHartie m_imagine;
    QString m_imprimantaAnterioara;
};

// Whether "Configurare imprimanta" was gone through (its feed and calibration are what every
// print needs); when not, says so and where to do it. A class print asks before its check.
bool ImprimantaPregatita();

// The steps before a print run of a page: the printer must be prepared and present, the paper
// prompt answered with Ok. The printer object is pointed at the printer chosen there (a PDF file
// set by the caller stays as it is). Returns the page's calibration, stored as the new one;
// nothing when the run must not go on (the reason was shown).
// indicatie and teanc: what the paper prompt adds (AskForPaper).
// numerotare: the blank sheets' numbers are asked too (AskForPaper).
std::optional<TCalibrarePagina> PregatesteTiparirea(int pagina, QPrinter &imprimanta, const QString &indicatie = {},
                                                    bool teanc = false, TNumerotare *numerotare = nullptr);

// The print job's title for a page, as the printer's queue shows it.
QString TitluLucrare(int pagina);

// "Proba pe hartie alba" of a preview window for its page: the page on plain paper with its
// calibration, over the faint outline of the form's boxes and areas (TLucrareTiparire).
void TiparesteProbaAlba(const TPaginaUmpluta &pagina);
void TiparesteProbaAlba(const TPaginaUmpluta &pagina, QPrinter &imprimanta,
                        const std::optional<QMarginsF> &neimprimabilMm = {});
inline const QString IndicatieHartieAlba =
    QStringLiteral("Pentru proba puneti o coala alba A4 in locul diplomei, asezata la fel. Tineti apoi foaia tiparita "
                   "peste o diploma goala, in fata unei lumini: fiecare valoare trebuie sa stea in casuta ei.");

// The question before a certificate page is printed again, "Nu" the default: true to print.
bool IntreabaRetiparirea(const QString &text);

// "Tipareste" of a preview window for its page as it is filled. A page already printed is
// printed again only when the user says so; a front asks for its sheet's number.
void PrintPage(const TPaginaUmpluta &pagina);
// The same on a printer chosen by the caller (a PDF printer in tests).
void PrintPage(const TPaginaUmpluta &pagina, QPrinter &imprimanta, const std::optional<QMarginsF> &neimprimabilMm = {});
