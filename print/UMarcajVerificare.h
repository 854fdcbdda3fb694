#pragma once
#include "UVerificarePagina.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QWidget>

class TFormularDePrintat;

// The findings of a page's check drawn over it on screen, never on paper: a frame around the
// areas each finding names (red for an error, orange for a warning) with the stored text above
// it, and the finding as the areas' tooltip. Lies over the whole page and lets every click through.
class TMarcajVerificare : public QWidget
{
    Q_OBJECT
public:
    // A frame as it is drawn now, in the page's pixels.
    struct TMarcaj
    {
        QRect Cadru;
        QColor Culoare;
        QString TextBrut;
    };

    // The page's marks; created on first use when creeaza is set.
    static TMarcajVerificare *Din(TFormularDePrintat *pagina, bool creeaza);

    void Arata(const TVerificarePagina &verificare);
    void Goleste();
    const TVerificarePagina &Verificare() const { return m_verificare; }
    QList<TMarcaj> Marcaje() const;

    static QColor Culoare(TConstatare::TGravitate g);

protected:
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    explicit TMarcajVerificare(TFormularDePrintat *pagina);
    void SeteazaSfaturi(bool puse);

    TFormularDePrintat *m_pagina;
    TVerificarePagina m_verificare;
};
