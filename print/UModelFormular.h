#pragma once
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// A document as data, without a single widget: its font definitions and its pages, each with its
// paper, the scan of its blank form and its areas in millimetres from the paper's corner. Read
// from a layout file and checked when read; the fill (UUmplereFormular) turns a page into what one
// student's certificate prints, and one renderer (URandarePagina) draws that on any device.

// A named font of a layout; its size is the cell height (ascent + descent) in mm.
struct TDefinitieFont
{
    QString Nume;
    QString FontName = QStringLiteral("Arial");
    double Size = 3.0;
    bool Bold = false;
    bool Italic = false;
    QString Descriere;     // as the field information dialog offers it
};

// Horizontal alignment; the values are those the layout files and the customizations store.
enum class TAliniere { Stanga = 0, Dreapta = 1, Centru = 2 };

// One positioned field of a page.
struct TArieFormular
{
    QString Nume;          // "FormularTextArea36": what customizations and findings name
    double Left = 0, Top = 0, Width = 0, Height = 0;     // mm from the paper's corner
    int Font = -1;         // index into the document's fonts; -1: the area prints nothing
    TAliniere Aliniere = TAliniere::Stanga;
    QString Denumire1;     // field code "document.page.field"
    QString Denumire2;     // first character shown (boxes), from 1
    QString Denumire3;     // characters shown, or the grade role of a grade field
    bool Necesar = false;  // the certificate needs it filled
    QString Pretiparit;    // what the blank form prints before this box ("200" of a year)
    // A row of boxes, one character each: the rectangle is the first box, the others follow every
    // PasCasute mm to the right. 0: one text in the rectangle.
    int Casute = 0;
    double PasCasute = 0;

    QRectF Dreptunghi() const { return {Left, Top, Width, Height}; }
    // The whole area, its boxes included.
    QRectF Cuprins() const { return {Left, Top, Width + std::max(0, Casute - 1) * PasCasute, Height}; }
};

struct TPaginaFormular
{
    QString Nume;          // "FormularDePrintat1"
    QString Titlu;         // "Fata", "Verso"
    QSizeF Hartie{297, 210};                // the sheet, mm (A4 landscape unless the layout says)
    double Latime = 0, Inaltime = 0;        // the blank form's scan covers this much of the sheet
    double DeltaStanga = 0, DeltaSus = 0;   // the page's own shift on paper, mm
    QString FisierFundal;                   // the scan's file, found; empty without one
    QList<TArieFormular> Arii;

    // The scan, read on first use and kept (shared by the copies of the page).
    QImage Fundal() const;

private:
    std::shared_ptr<QImage> m_fundal = std::make_shared<QImage>();
};

struct TDocumentFormular
{
    QString Cod;           // "zez": the command line's and the register's name of it
    QString Titlu;         // the caption of its button
    QString Fereastra;     // the name customizations file their areas under
    QString Fisier;        // the layout file it was read from
    int Ordine = 0;        // place among the documents' buttons
    QList<TDefinitieFont> Fonturi;
    QList<TPaginaFormular> Pagini;

    const TDefinitieFont *Font(int i) const { return i >= 0 && i < Fonturi.size() ? &Fonturi[i] : nullptr; }
    int IndexFont(const QString &nume) const;
};

// Reads and checks a layout file: every area inside its page, a known font, a page with areas, a
// document with pages, a scan that can be read. Raises EEroare naming the file and the area at
// fault. tipCamp, when given, gives the type of the field an area names ("NOTA", "TEXT"...), none
// for a field the profile lacks.
struct TCititorFormular
{
    using TTipCamp = std::function<std::optional<QString>(const QString &cod)>;
    static TDocumentFormular Citeste(const QString &fisier, const TTipCamp &tipCamp = {});
};

// The roles of a grade field's areas: "NOTA_DIPLOMA" 0, "NOTA_COTOR" 1, "MEDIE_DIPLOMA" 2,
// "MEDIE_COTOR" 3; -1 for anything else.
int RolNota(const QString &denumire3);
