#pragma once
#include <QList>
#include <QString>
#include <QStringList>

struct TPaginaUmpluta;

// One thing the check of a page found: an error when the page would print something other than
// what is stored, a warning when the certificate may be wrong or hard to read.
struct TConstatare
{
    enum TGravitate { Avertisment, Eroare };
    TGravitate Gravitate = Eroare;
    QStringList Arii;     // the areas it concerns, by name (every box of a box group)
    QString Camp;         // the field code ("Certavo.FATA.A_CNP"); empty for an area that shows no field
    QString Eticheta;     // the field as the editors name it ("Nota proba practica (Examen - Certificat)")
    QString TextBrut;     // the stored text, as it is
    QString Mesaj;        // in Romanian: what is wrong

    // "Eroare" or "Avertisment".
    static QString Nume(TGravitate g);
    QString NumeGravitate() const { return Nume(Gravitate); }
    // The field and the problem in one line, as lists and messages show it.
    QString Text() const;
};

// The findings of one filled page: those of its fields in the page's order, then those of text sizes.
struct TVerificarePagina
{
    QString Pagina;                   // "Fata", "Verso"
    QList<TConstatare> Constatari;

    bool AreErori() const { return Numar(TConstatare::Eroare) > 0; }
    bool AreAvertismente() const { return Numar(TConstatare::Avertisment) > 0; }
    int Numar(TConstatare::TGravitate g) const;
    QList<TConstatare> De(TConstatare::TGravitate g) const;
};

// The check of a filled page before it prints:
// errors: a grade or qualifier field whose text is neither a valid grade nor a known qualifier;
//   a value longer than its boxes; a value that does not begin with what the form has pre-printed
//   before its box, or that is nothing but it (the box would stay blank); a CNP box group fed with
//   a value that is not 13 digits;
// warnings: a CNP that fails the check of its digits; an empty field the certificate needs
//   (areas marked Necesar in the layout); a text that the fit shrinks below a readable size.
TVerificarePagina VerificaPagina(const TPaginaUmpluta &pagina);
