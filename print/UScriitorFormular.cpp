/*
 * Writes a TDocumentFormular out as an indented JSON layout, together with copies of its pages'
 * background scans. NumeFundal derives each scan's file name from the layout's base name and the
 * page index. Json writes that derived name under BkImage_FileName, and Scrie copies each scan to
 * the same name, so the two agree as long as they get the same base name. Scrie copies every scan
 * before it writes the layout, so a failed copy throws before the layout file is touched.
 */
#include "UScriitorFormular.h"
#include "UEroare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

QString TScriitorFormular::NumeFundal(const QString &numeFormular, int pagina, const QString &fisierFundal)
{
    // suffix() is the text after the last dot, so "scan.tar.gz" keeps only "gz". A source without
    // any suffix falls back to png.
    const QString ext = QFileInfo(fisierFundal).suffix();
    // The page index counts from 0 and the name counts from 1, so "Diploma", page 0 and "scan.JPG"
    // give "Diploma-1.JPG".
    return QStringLiteral("%1-%2.%3").arg(numeFormular).arg(pagina + 1).arg(ext.isEmpty() ? QStringLiteral("png") : ext);
}

// Each page's scan is named from numeFormular, not from its source path, so the JSON names the
// copy that Scrie makes beside the layout.
QByteArray TScriitorFormular::Json(const TDocumentFormular &d, const QString &numeFormular)
{
    QJsonObject r;
    r.insert(QStringLiteral("Document"), QJsonObject{{QStringLiteral("Cod"), d.Cod},
                                                     {QStringLiteral("Titlu"), d.Titlu},
                                                     {QStringLiteral("Ordine"), d.Ordine}});
    r.insert(QStringLiteral("Fereastra"), d.Fereastra);
    QJsonArray fonturi;
    for (const TDefinitieFont &f : d.Fonturi)
        fonturi.append(QJsonObject{{QStringLiteral("Nume"), f.Nume},
                                   {QStringLiteral("FontName"), f.FontName},
                                   {QStringLiteral("Size"), f.Size},
                                   {QStringLiteral("Bold"), f.Bold},
                                   {QStringLiteral("Italic"), f.Italic},
                                   {QStringLiteral("DescrierePentruEditor"), f.Descriere}});
    r.insert(QStringLiteral("Fonturi"), fonturi);
    QJsonArray pagini;
    for (int i = 0; i < d.Pagini.size(); ++i) {
        const TPaginaFormular &p = d.Pagini[i];
        QJsonObject o{{QStringLiteral("Nume"), p.Nume},
                      {QStringLiteral("Pagina"), p.Titlu},
                      {QStringLiteral("Hartie"), QJsonObject{{QStringLiteral("Latime"), p.Hartie.width()},
                                                             {QStringLiteral("Inaltime"), p.Hartie.height()}}},
                      {QStringLiteral("Latime"), p.Latime},
                      {QStringLiteral("Inaltime"), p.Inaltime},
                      {QStringLiteral("DeltaStanga"), p.DeltaStanga},
                      {QStringLiteral("DeltaSus"), p.DeltaSus}};
        // The key is written only for a page that has a scan; a page without one has no
        // BkImage_FileName at all.
        if (!p.FisierFundal.isEmpty())
            o.insert(QStringLiteral("BkImage_FileName"), NumeFundal(numeFormular, i, p.FisierFundal));
        QJsonArray arii;
        for (const TArieFormular &a : p.Arii) {
            QJsonObject oa{{QStringLiteral("Nume"), a.Nume},
                           {QStringLiteral("Denumire1"), a.Denumire1},
                           {QStringLiteral("Denumire2"), a.Denumire2},
                           {QStringLiteral("Denumire3"), a.Denumire3},
                           {QStringLiteral("_Left"), a.Left},
                           {QStringLiteral("_Top"), a.Top},
                           {QStringLiteral("_Width"), a.Width},
                           {QStringLiteral("_Height"), a.Height},
                           {QStringLiteral("Alignment"), int(a.Aliniere)}};
            // The font is written by its Nume. When the area's font index does not resolve through
            // d.Font, the key is left out altogether.
            if (const TDefinitieFont *f = d.Font(a.Font))
                oa.insert(QStringLiteral("Font"), f->Nume);
            // Necesar, Pretiparit and the box keys are written only when they differ from their
            // empty or zero value. PasCasute is written only together with Casute.
            if (a.Necesar)
                oa.insert(QStringLiteral("Necesar"), true);
            if (!a.Pretiparit.isEmpty())
                oa.insert(QStringLiteral("Pretiparit"), a.Pretiparit);
            if (a.Casute > 0) {
                oa.insert(QStringLiteral("Casute"), a.Casute);
                oa.insert(QStringLiteral("PasCasute"), a.PasCasute);
            }
            arii.append(oa);
        }
        o.insert(QStringLiteral("Arii"), arii);
        pagini.append(o);
    }
    r.insert(QStringLiteral("Pagini"), pagini);
    return QJsonDocument(r).toJson(QJsonDocument::Indented);
}

void TScriitorFormular::Scrie(const TDocumentFormular &d, const QString &fisier)
{
    // completeBaseName drops only the last suffix, so "forms/Diploma.v2.json" gives the base name
    // "Diploma.v2".
    const QFileInfo fi(fisier);
    const QString nume = fi.completeBaseName();
    const QDir dir = fi.absoluteDir();
    if (!dir.exists() && !QDir().mkpath(dir.absolutePath()))
        throw EEroare(QStringLiteral("Nu pot crea folderul %1").arg(QDir::toNativeSeparators(dir.absolutePath())));
    for (int i = 0; i < d.Pagini.size(); ++i) {
        const QString sursa = d.Pagini[i].FisierFundal;
        if (sursa.isEmpty())
            continue;
        const QString tinta = dir.filePath(NumeFundal(nume, i, sursa));
        // canonicalFilePath is empty for a file that does not exist, so without the exists check a
        // missing source and a not-yet-written target would compare equal and be skipped silently.
        // With the check, a missing source goes on to the open below and throws.
        if (QFileInfo::exists(sursa) && QFileInfo(sursa).canonicalFilePath() == QFileInfo(tinta).canonicalFilePath())
            continue;
        // The whole scan is read into memory and written in one call.
        QFile in(sursa);
        if (!in.open(QIODevice::ReadOnly))
            throw EEroare(QStringLiteral("Nu pot citi imaginea formularului din fisierul %1: %2")
                              .arg(QDir::toNativeSeparators(sursa), in.errorString()));
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // copy leaves any earlier image there unchanged.
        QSaveFile out(tinta);
        // The conditions short-circuit in order: open, then write, then commit. errorString
        // reports whichever of them failed.
        if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit())
            throw EEroare(QStringLiteral("Nu pot scrie imaginea formularului in fisierul %1: %2")
                              .arg(QDir::toNativeSeparators(tinta), out.errorString()));
    }
    // The layout is written only after every scan has been copied, so the names it refers to
    // already exist.
    QSaveFile f(fisier);
    if (!f.open(QIODevice::WriteOnly) || f.write(Json(d, nume)) < 0 || !f.commit())
        throw EEroare(QStringLiteral("Nu pot scrie formularul in fisierul %1: %2")
                          .arg(QDir::toNativeSeparators(fisier), f.errorString()));
}
