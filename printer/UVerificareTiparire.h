#pragma once
#include "UPaginaUmpluta.h"
#include "UVerificarePagina.h"

#include <QList>
#include <QString>
#include <QStringList>

class TUmplereFormular;

// One student's chosen pages, filled and checked.
struct TVerificareElev
{
    int IdElev = -1;
    QString EroareUmplere;                // the fill failed: nothing of the student can print
    QList<TPaginaUmpluta> Umplute;        // the pages as they print, in the order asked
    QList<TVerificarePagina> Pagini;      // their checks

    // Whether the student's pages must not print; strict refuses warnings too.
    bool Refuzat(bool strict = false) const;
    bool AreAvertismente() const;
    // One line per finding of that severity ("Verso - field: problem"); a failed fill is an error.
    QStringList Linii(TConstatare::TGravitate g) const;
};

// Fills the given pages (indexes in the document) for the student and checks them.
TVerificareElev VerificaElevul(TUmplereFormular &umplere, const QList<int> &pagini, int idElev);

// One line per finding of the pages, of that severity.
QStringList LiniiConstatari(const QList<TVerificarePagina> &verificari, TConstatare::TGravitate g);

// Before pages of the preview are written: with errors they are refused and the errors named;
// with warnings only, the user is asked once. ce names the action ("tipari pagina").
bool AcceptaPaginile(const QList<TVerificarePagina> &verificari, const QString &ce);

// The same for one filled page, before it prints.
bool AcceptaPaginaDeTiparit(const TPaginaUmpluta &pagina);
