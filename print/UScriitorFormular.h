#pragma once
#include "UModelFormular.h"

#include <QByteArray>
#include <QString>

// Writes a document back as the layout file TCititorFormular reads: the same keys, every area
// with its font by name, each page's scan by the name of its file in the layout's folder.
struct TScriitorFormular
{
    // The name a page's scan takes beside the layout "<Nume>.json": "<Nume>-<page>.<ext>" (from 1).
    static QString NumeFundal(const QString &numeFormular, int pagina, const QString &fisierFundal);
    // The layout's JSON; numeFundal gives the file name written for each page's scan.
    static QByteArray Json(const TDocumentFormular &d, const QString &numeFormular);
    // Writes "<folder>/<Nume>.json" and copies each page's scan beside it under NumeFundal (unless
    // it is that file already). The layout is written last and whole (QSaveFile), so a failure
    // leaves no layout half written. Raises EEroare naming the file.
    static void Scrie(const TDocumentFormular &d, const QString &fisier);
};
