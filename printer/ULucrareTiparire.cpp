#include "ULucrareTiparire.h"
#include "UCitireInBloc.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UEroare.h"
#include "URandarePagina.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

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

TLucrareTiparire::TLucrareTiparire(QPdfWriter &pdf, const QString &titlu, const QString &fisier, const QSizeF &hartieMm)
{
    m_destinatie = fisier;
    // The grid every fit is made on: a page drawn on it is drawn dot for dot.
    pdf.setResolution(int(TGrilaReferinta::Dpi));
    pdf.setPageLayout(TGrilaReferinta::Layout(hartieMm));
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

namespace {
bool SfarsitObisnuit(QPainter &p) { return p.end(); }
TSfarsitLucrare g_sfarsit = SfarsitObisnuit;
} // namespace

TSfarsitLucrare SeteazaSfarsitLucrare(TSfarsitLucrare sfarsit)
{
    return std::exchange(g_sfarsit, sfarsit ? sfarsit : SfarsitObisnuit);
}

TLucrareTiparire::~TLucrareTiparire()
{
    Termina();
    // Pages that did not come out are never left counted as printed, whatever ended the job.
    try {
        InchideRegistrul();
    } catch (...) {
    }
}

bool TLucrareTiparire::Termina()
{
    if (m_pagini == 0 && m_imprimanta && m_painter.isActive())
        m_imprimanta->abort();
    if (m_painter.isActive()) {
        const bool primita = m_imprimanta ? g_sfarsit(m_painter) : m_painter.end();
        if (m_imprimanta && (!primita || m_imprimanta->printerState() == QPrinter::Error))
            m_refuzata = true;
    }
    return !m_refuzata;
}

QList<TTiparire> TLucrareTiparire::InchideRegistrul()
{
    QList<TTiparire> esuate = m_refuzata ? m_trimise : m_trimise.mid(m_desenate);
    m_trimise.clear();
    m_desenate = 0;
    if (esuate.isEmpty())
        return esuate;
    QList<int> id;
    for (TTiparire &t : esuate) {
        id << t.Id;
        t.Stare = TStareTiparire::Esuata;
    }
    m_registru->MarcheazaEsuate(id);
    return esuate;
}

QString MesajPaginiEsuate(const QList<TTiparire> &esuate)
{
    if (esuate.isEmpty())
        return {};
    QStringList linii;
    for (const TTiparire &t : esuate)
        linii << QStringLiteral("- %1, %2%3").arg(t.NumeElev, NumePagina(t.Pagina),
                                                 t.Foaie.Goala() ? QString() : QStringLiteral(", foaia ") + t.Foaie.Text());
    const bool una = esuate.size() == 1;
    return QStringLiteral("Imprimanta nu a primit %1, asa ca %2 in registru. Verificati in tava imprimantei %3: o foaie "
                          "iesita totusi nu se mai foloseste (anulati-o in \"Registru tipariri...\"), iar %4 din nou cu "
                          "\"Doar paginile netiparite\".\n%5")
        .arg(una ? QStringLiteral("pagina") : QStringLiteral("cele %1 pagini").arg(esuate.size()),
             una ? QStringLiteral("ea nu este trecuta ca tiparita") : QStringLiteral("ele nu sunt trecute ca tiparite"),
             una ? QStringLiteral("foaia ei") : QStringLiteral("foile lor"),
             una ? QStringLiteral("pagina se tipareste") : QStringLiteral("paginile se tiparesc"), linii.join(QLatin1Char('\n')));
}

TContextImprimanta &TLucrareTiparire::PaginaNoua()
{
    if (m_pagini++ > 0 && !m_dispozitiv->newPage())
        throw EEroare(QStringLiteral("Nu pot incepe pagina %1 a tiparirii").arg(m_pagini));
    return *m_dc;
}

void TLucrareTiparire::Deseneaza(const TPaginaUmpluta &pagina, const TOptiuniRandare &o)
{
    TContextImprimanta &dc = PaginaNoua();
    m_painter.save();
    // Everything is placed from the paper's corner, whatever the printer cannot reach.
    m_painter.translate(dc.Cap.OrigineHartie);
    RandarePagina::Deseneaza(m_painter, pagina, dc.Cap.PixeliPeMmX(), o);
    m_painter.restore();
}

void TLucrareTiparire::Tipareste(const TPaginaUmpluta &pagina, const TCalibrarePagina &calibrare, bool proba)
{
    // In the register before the page starts: a register that cannot be written stops the job
    // before this sheet moves, so no certificate comes out unrecorded.
    Inregistreaza(pagina, Mod(proba));
    Deseneaza(pagina, calibrare, proba);
}

void TLucrareTiparire::Deseneaza(const TPaginaUmpluta &pagina, const TCalibrarePagina &calibrare, bool proba)
{
    TOptiuniRandare o;
    // A proof is read on screen or on plain paper: always upright, the scan where the margins
    // put the form, so every value shows in its box.
    o.Asezare = {calibrare.Stanga, calibrare.Sus, calibrare.Rotit && !proba, true};
    o.Fundal = proba;
    Deseneaza(pagina, o);
    // Registered pages are drawn in the order they were registered.
    if (!proba && m_imprimanta)
        ++m_desenate;
}

void TLucrareTiparire::TiparesteProbaAlba(const TPaginaUmpluta &pagina, const TCalibrarePagina &calibrare)
{
    Inregistreaza(pagina, TModTiparire::Proba);
    TOptiuniRandare o;
    o.Asezare = {calibrare.Stanga, calibrare.Sus, calibrare.Rotit, true};
    o.Fundal = true;
    o.OpacitateFundal = RandarePagina::OpacitateFundalContur;
    o.Contur = true;
    Deseneaza(pagina, o);
}

void TLucrareTiparire::Inregistreaza(const TPaginaUmpluta &pagina, TModTiparire mod)
{
    if (!DM || pagina.IdElev < 0 || !pagina.Document)
        return;
    TTiparire t;
    t.IdElev = pagina.IdElev;
    t.Document = pagina.Document->Cod;
    t.Pagina = pagina.Pagina;
    t.Imprimanta = m_destinatie;
    t.DataOra = QDateTime::currentDateTime();
    t.Mod = mod;
    if (!m_imprimanta) {
        // Named when registered: a PDF may be drawn off the window's thread, which reads no data.
        m_amanate << t;
        return;
    }
    t.NumeElev = NumeElev(pagina.IdElev);
    if (mod == TModTiparire::Imprimanta && m_foaie)
        t.Foaie = *m_foaie;
    // Committed now, in a transaction of its own: the page is in the register whatever follows.
    if (!m_registru)
        m_registru = std::make_unique<TScriitorRegistru>();
    const QList<TTiparire> scrise = m_registru->Inregistreaza({t});
    if (mod != TModTiparire::Imprimanta || scrise.isEmpty())
        return;
    m_trimise << scrise.first();
    if (m_foaie)
        m_foaie = m_foaie->Urmatoarea();
}

void TiparesteLucrare(QPrinter &imprimanta, bool portrait, const QString &titlu,
                      const std::function<void(TContextImprimanta &)> &deseneaza,
                      const std::optional<QMarginsF> &neimprimabilMm)
{
    TLucrareTiparire lucrare(imprimanta, portrait, titlu, neimprimabilMm);
    deseneaza(lucrare.PaginaNoua());
}

void TLucrareTiparire::InregistreazaPaginile(QList<TTiparire> pagini)
{
    if (pagini.isEmpty())
        return;
    {
        // A class's names in one read pass, each student's once: one transaction per name made the
        // rows of a 2,000-page PDF take seconds after the file was written.
        TCitireInBloc bloc(*DM, pagini.size() > 1 ? TCitireInBloc::TotiElevii : TCitireInBloc::UnElev);
        QHash<int, QString> nume;
        for (TTiparire &t : pagini) {
            auto n = nume.constFind(t.IdElev);
            if (n == nume.constEnd())
                n = nume.insert(t.IdElev, NumeElev(t.IdElev));
            t.NumeElev = *n;
        }
    }
    TScriitorRegistru().Inregistreaza(pagini);
}
