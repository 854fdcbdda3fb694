/*
 * Writes pages to PDF through TFisierPdf, which holds a QSaveFile, the QPdfWriter on it and the
 * print job drawing on that writer, and releases them job first, writer next, file last. Pages are
 * drawn with the stored calibration that PaginiCalibrate reads. The whole-class export hands over
 * to TTiparireInFundal, and the small lookups turn the command line's document and page codes into
 * a document and page indices.
 */
#include "UExportPdf.h"
#include "UTiparireInFundal.h"
#include "InsertPaper.h"
#include "UAfisareErori.h"
#include "UCatalogDocumente.h"
#include "UCitireInBloc.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UEroare.h"
#include "ULucrareTiparire.h"
#include "UUmplereFormular.h"
#include "UVerificareTiparire.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

void TiparestePaginile(const QList<TPaginaUmpluta> &umplute, const QList<TPaginaDeTiparit> &pagini,
                       TLucrareTiparire &lucrare, bool proba)
{
    // Stops at the shorter list, so a filled page without a calibrated page, or the reverse, is
    // skipped.
    for (int i = 0; i < umplute.size() && i < pagini.size(); ++i)
        lucrare.Tipareste(umplute[i], pagini[i].Calibrare, proba);
}

TFisierPdf::TFisierPdf(const QString &fisier, const QString &titlu, const QSizeF &hartieMm)
    : m_nume(QDir::toNativeSeparators(fisier)), m_fisier(std::make_unique<QSaveFile>(fisier))
{
    // Opening a QSaveFile writes to a temporary beside the target, so failing here means the
    // folder cannot be written, before any page is drawn.
    if (!m_fisier->open(QIODevice::WriteOnly))
        throw EEroare(QStringLiteral("Nu pot scrie fisierul %1. Verificati ca dosarul exista si ca aveti drept de "
                                     "scriere in el.").arg(m_nume));
    m_pdf = std::make_unique<QPdfWriter>(m_fisier.get());
    m_lucrare = std::make_unique<TLucrareTiparire>(*m_pdf, titlu, m_nume, hartieMm);
}

// The job ends before its file goes; a file never committed is removed with its temporary.
TFisierPdf::~TFisierPdf() { Renunta(); }

void TFisierPdf::Salveaza()
{
    // The pages are registered once the file is there.
    TLucrareTiparire::InregistreazaPaginile(Scrie());
}

void TFisierPdf::Renunta()
{
    m_lucrare.reset();
    m_pdf.reset();
}

QList<TTiparire> TFisierPdf::Scrie()
{
    // The job is ended first.
    m_lucrare->Termina();
    // The writer is released before commit, so nothing more reaches the file once QSaveFile
    // renames its temporary over the target.
    m_pdf.reset();
    // On failure the job is still held; the destructor's Renunta drops it, and the uncommitted
    // temporary goes with the QSaveFile.
    if (!m_fisier->commit())
        throw EEroare(QStringLiteral("Nu pot scrie fisierul %1.").arg(m_nume));
    QList<TTiparire> r = m_lucrare->IaPaginile();
    m_lucrare.reset();
    return r;
}

QList<TPaginaDeTiparit> PaginiCalibrate(const QList<int> &pagini)
{
    // Read-only, so this instance writes nothing back when it goes.
    const TAllStuffReg reg(TAllStuffReg::DoarCitire);
    QList<TPaginaDeTiparit> r;
    for (int p : pagini)
        r << TPaginaDeTiparit{p, reg.Calibrare(p)};
    return r;
}

QString TitluPdf(const TDocumentFormular &document, const QList<int> &pagini, const QString &cine)
{
    QStringList parti{document.Titlu};
    // Example: document title T, a single page titled P and cine N give "T - P - N"; with two
    // pages or an empty cine those parts are left out.
    if (pagini.size() == 1)
        parti << document.Pagini.value(pagini.first()).Titlu;
    if (!cine.isEmpty())
        parti << cine;
    return parti.join(QStringLiteral(" - "));
}

TRezultatTiparire ExportaPdf(const std::shared_ptr<const TDocumentFormular> &document, const QList<int> &pagini,
                             const QList<int> &elevi, bool proba, const QString &fisier,
                             const std::function<bool(int)> &continua, bool strict)
{
    // The pages are drawn on a thread of their own while the next students are read and filled.
    return TTiparireInFundal::Pdf(document, pagini, elevi, proba, fisier, continua, strict);
}

void ExportaPdf(const QList<TPaginaUmpluta> &umplute, bool proba, const QString &fisier)
{
    QList<int> pagini;
    for (const TPaginaUmpluta &p : umplute)
        pagini << p.Pagina;
    const QList<TPaginaDeTiparit> calibrate = PaginiCalibrate(pagini);
    const QString titlu = umplute.isEmpty() ? QString()
                                            : TitluPdf(*umplute.first().Document, pagini, NumeElev(umplute.first().IdElev));
    // With nothing filled, the title is empty and the paper is 297 by 210 mm; otherwise both come
    // from the first filled page.
    TFisierPdf pdf(fisier, titlu, umplute.isEmpty() ? QSizeF(297, 210) : umplute.first().Model().Hartie);
    TiparestePaginile(umplute, calibrate, pdf.Lucrare(), proba);
    pdf.Salveaza();
}

QStringList CoduriDocumente() { return TCatalogDocumente::Instanta().Coduri(); }

std::shared_ptr<const TDocumentFormular> DocumentDupaCod(const QString &cod)
{
    return TCatalogDocumente::Instanta().DupaCod(cod);
}

QList<int> PaginiDupaCod(const TDocumentFormular &document, const QString &cod)
{
    const int n = int(document.Pagini.size());
    if (cod == QLatin1String("toate")) {
        QList<int> r;
        for (int i = 0; i < n; ++i)
            r << i;
        return r;
    }
    // Example: "verso" on a one-page document gives p 1, which n 1 refuses below. Any other code
    // is matched against page titles ignoring case, and the first match wins.
    int p = cod == QLatin1String("fata") ? 0 : cod == QLatin1String("verso") ? 1 : -1;
    for (int i = 0; i < n && p < 0; ++i)
        if (document.Pagini[i].Titlu.compare(cod, Qt::CaseInsensitive) == 0)
            p = i;
    if (p < 0)
        throw EEroare(QStringLiteral("Pagina necunoscuta: \"%1\". Paginile sunt: fata, verso, toate.").arg(cod));
    if (p >= n)
        throw EEroare(QStringLiteral("Documentul nu are pagina \"%1\".").arg(cod));
    return {p};
}
