/*
 * Draws a page's check findings on an overlay widget that is a direct child of the page. Din finds
 * or creates that overlay. Arata swaps in a new check result, moves its findings onto the tooltips
 * of the named areas and repaints. paintEvent draws the frames that Marcaje computes from the
 * areas' current geometry, and an event filter on the page keeps the overlay covering the page
 * when it is resized.
 */
#include "UMarcajVerificare.h"
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"

#include <QEvent>
#include <QPainter>

TMarcajVerificare::TMarcajVerificare(TFormularDePrintat *pagina) : QWidget(pagina), m_pagina(pagina)
{
    setObjectName(QStringLiteral("MarcajVerificare"));
    // Clicks pass through to the areas below and no background is filled, so only the frames and
    // labels cover the page.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(pagina->rect());
    pagina->installEventFilter(this);
}

TMarcajVerificare *TMarcajVerificare::Din(TFormularDePrintat *pagina, bool creeaza)
{
    if (!pagina)
        return nullptr;
    // Only direct children are searched; Din creates an overlay only when the page has none yet.
    auto *m = pagina->findChild<TMarcajVerificare *>(QString(), Qt::FindDirectChildrenOnly);
    if (!m && creeaza)
        m = new TMarcajVerificare(pagina);
    return m;
}

QColor TMarcajVerificare::Culoare(TConstatare::TGravitate g)
{
    return g == TConstatare::Eroare ? QColor(220, 0, 0) : QColor(255, 140, 0);
}

void TMarcajVerificare::Arata(const TVerificarePagina &verificare)
{
    // The old findings' tooltips are cleared before the new check is stored, because
    // SeteazaSfaturi works on whatever m_verificare holds.
    SeteazaSfaturi(false);
    m_verificare = verificare;
    SeteazaSfaturi(true);
    setGeometry(m_pagina->rect());
    // With no findings the overlay is hidden, so Goleste both clears the tooltips and takes the
    // marks off the screen.
    setVisible(!m_verificare.Constatari.isEmpty());
    raise();
    update();
}

void TMarcajVerificare::Goleste() { Arata({}); }

void TMarcajVerificare::SeteazaSfaturi(bool puse)
{
    for (const TConstatare &c : std::as_const(m_verificare.Constatari))
        for (const QString &nume : c.Arii)
            if (auto *a = m_pagina->findChild<TFormularTextArea *>(nume, Qt::FindDirectChildrenOnly)) {
                if (!puse) {
                    a->setToolTip(QString());
                    continue;
                }
                const QString t = c.NumeGravitate() + QStringLiteral(" - ") + c.Text();
                // Several findings on one area are joined one per line in the tooltip.
                a->setToolTip(a->toolTip().isEmpty() ? t : a->toolTip() + QLatin1Char('\n') + t);
            }
}

QList<TMarcajVerificare::TMarcaj> TMarcajVerificare::Marcaje() const
{
    QList<TMarcaj> r;
    for (const TConstatare &c : m_verificare.Constatari) {
        QRect cadru;
        for (const QString &nume : c.Arii) {
            const auto *a = m_pagina->findChild<TFormularTextArea *>(nume, Qt::FindDirectChildrenOnly);
            // A hidden or missing area adds nothing; a finding with no visible area keeps a null
            // rectangle and gets no frame.
            if (a && !a->isHidden())
                cadru = cadru.united(a->geometry());
        }
        // E.g. an area at (10,20) sized 100x30 has right 109 and bottom 49; after
        // adjusted(-2,-2,1,1) the frame runs from (8,18) to (110,50).
        if (!cadru.isNull())
            r << TMarcaj{cadru.adjusted(-2, -2, 1, 1), Culoare(c.Gravitate), c.TextBrut};
    }
    return r;
}

void TMarcajVerificare::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    const QFontMetrics fm(f);
    for (const TMarcaj &m : Marcaje()) {
        p.setPen(QPen(m.Culoare, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m.Cadru);
        if (m.TextBrut.isEmpty())
            continue;
        // The stored text as it is, on a white ground just above the frame.
        const QString t = QLatin1Char('"') + m.TextBrut + QLatin1Char('"');
        QRect eticheta(m.Cadru.left(), m.Cadru.top() - fm.height() - 1, fm.horizontalAdvance(t) + 6, fm.height());
        // A label that would start above the page is moved to just below the frame instead.
        if (eticheta.top() < 0)
            eticheta.moveTop(m.Cadru.bottom() + 1);
        p.fillRect(eticheta, QColor(255, 255, 255, 225));
        p.setPen(m.Culoare);
        p.drawText(eticheta, Qt::AlignCenter, t);
    }
}

bool TMarcajVerificare::eventFilter(QObject *o, QEvent *e)
{
    // The page changes size with the zoom; the frames follow its areas.
    if (o == m_pagina && e->type() == QEvent::Resize)
        setGeometry(m_pagina->rect());
    return QWidget::eventFilter(o, e);
}
