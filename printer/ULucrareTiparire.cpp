#include "ULucrareTiparire.h"
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "TemplateForm.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UEroare.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

namespace {
const QPageLayout A4Culcat(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                           QPageLayout::Millimeter);
}

void SetupPrinterPage(QPrinter &imprimanta, bool portrait)
{
    // Everything is placed from the paper's corner: full page, and no margins of Qt's own.
    imprimanta.setFullPage(true);
    imprimanta.setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    imprimanta.setPageSize(QPageSize(QPageSize::A4));
    imprimanta.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    imprimanta.setColorMode(QPrinter::GrayScale);
}

TLucrareTiparire::TLucrareTiparire(QPrinter &imprimanta, bool portrait, const QString &titlu,
                                   const std::optional<QMarginsF> &neimprimabilMm)
{
    SetupPrinterPage(imprimanta, portrait);
    imprimanta.setDocName(titlu);
    m_imprimanta = &imprimanta;
    m_destinatie = imprimanta.printerName().isEmpty() ? imprimanta.outputFileName() : imprimanta.printerName();
    Incepe(imprimanta, imprimanta.printerName());
    m_dc.emplace(TContextImprimanta{m_painter, TCapabilitatiImprimanta::DinImprimanta(imprimanta, neimprimabilMm)});
}

TLucrareTiparire::TLucrareTiparire(QPdfWriter &pdf, const QString &titlu, const QString &fisier)
{
    m_destinatie = fisier;
    pdf.setResolution(1200);
    pdf.setPageLayout(A4Culcat);
    pdf.setTitle(titlu);
    pdf.setCreator(QStringLiteral("Certavo"));
    Incepe(pdf, titlu);
    // The writer's origin is the paper's corner and nothing on it is out of reach.
    m_dc.emplace(TContextImprimanta{m_painter, TCapabilitatiImprimanta::DinDispozitiv(pdf, QMarginsF())});
}

void TLucrareTiparire::Incepe(QPagedPaintDevice &dispozitiv, const QString &nume)
{
    m_dispozitiv = &dispozitiv;
    if (!m_painter.begin(&dispozitiv))
        throw EEroare(QStringLiteral("Nu pot porni tiparirea pe imprimanta %1").arg(nume));
}

TLucrareTiparire::~TLucrareTiparire() { Termina(); }

void TLucrareTiparire::Termina()
{
    if (m_pagini == 0 && m_imprimanta && m_painter.isActive())
        m_imprimanta->abort();
    if (m_painter.isActive())
        m_painter.end();
}

TContextImprimanta &TLucrareTiparire::PaginaNoua()
{
    if (m_pagini++ > 0 && !m_dispozitiv->newPage())
        throw EEroare(QStringLiteral("Nu pot incepe pagina %1 a tiparirii").arg(m_pagini));
    return *m_dc;
}

void TLucrareTiparire::Tipareste(TFormularDePrintat *suprafata, const TCalibrarePagina &calibrare, bool proba)
{
    TContextImprimanta &dc = PaginaNoua();
    // A proof is read on screen or on plain paper: always upright, whatever the page's turn.
    const bool rotit = calibrare.Rotit && !proba;
    if (proba)
        suprafata->PrintBkImage(dc, false);
    suprafata->PrintOnPrinter(dc, rotit, DirectorModificariImplicit(), calibrare.Stanga, calibrare.Sus);
    Inregistreaza(suprafata, proba ? TModTiparire::Proba : m_imprimanta ? TModTiparire::Imprimanta : TModTiparire::Pdf);
}

void TLucrareTiparire::TiparesteProbaAlba(TFormularDePrintat *suprafata, const TCalibrarePagina &calibrare)
{
    TContextImprimanta &dc = PaginaNoua();
    suprafata->PrintContur(dc, calibrare.Rotit, calibrare.Stanga, calibrare.Sus);
    suprafata->PrintOnPrinter(dc, calibrare.Rotit, DirectorModificariImplicit(), calibrare.Stanga, calibrare.Sus);
    Inregistreaza(suprafata, TModTiparire::Proba);
}

void TLucrareTiparire::Inregistreaza(TFormularDePrintat *suprafata, TModTiparire mod)
{
    auto *fereastra = qobject_cast<TTemplate *>(suprafata->window());
    const TVariabileFormular *v = fereastra ? TVariabileFormular::Din(fereastra, false) : nullptr;
    if (!DM || !v || v->IdElev < 0 || fereastra->Cod.isEmpty())
        return;
    TTiparire t;
    t.IdElev = v->IdElev;
    t.NumeElev = NumeElev(v->IdElev);
    t.Document = fereastra->Cod;
    t.Pagina = int(fereastra->Suprafete().indexOf(suprafata));
    t.Imprimanta = m_destinatie;
    t.DataOra = QDateTime::currentDateTime();
    t.Mod = mod;
    if (!m_imprimanta) {
        m_amanate << t;
        return;
    }
    // The page is on its way to the printer: it is in the register before the next one starts.
    if (!m_registru)
        m_registru = std::make_unique<TScriitorRegistru>();
    m_registru->Inregistreaza({t});
}

void TLucrareTiparire::InregistreazaPaginile()
{
    if (m_amanate.isEmpty())
        return;
    TScriitorRegistru().Inregistreaza(m_amanate);
    m_amanate.clear();
}

void TiparesteLucrare(QPrinter &imprimanta, bool portrait, const QString &titlu,
                      const std::function<void(TContextImprimanta &)> &deseneaza,
                      const std::optional<QMarginsF> &neimprimabilMm)
{
    TLucrareTiparire lucrare(imprimanta, portrait, titlu, neimprimabilMm);
    deseneaza(lucrare.PaginaNoua());
}
