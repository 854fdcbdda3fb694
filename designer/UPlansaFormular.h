#pragma once
#include "UComandaFormular.h"
#include "UPaginaUmpluta.h"

#include <QHash>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

// The page of the designer: the blank form's scan at its scale, rulers in mm, the areas drawn,
// moved and resized with the mouse and the arrow keys (0.1 mm, Shift 1 mm; Ctrl resizes), several
// selected at once (Ctrl+click, a frame drawn over empty paper), Ctrl+wheel zoom. It changes the
// designer's state in place and reports each finished change with the state before it.
class TPlansaFormular : public QWidget
{
    Q_OBJECT
public:
    enum class TMod { Selectare, ZonaNoua, Scara };
    static constexpr int Rigla = 24;   // the rulers' width in pixels

    explicit TPlansaFormular(TStareDesigner *stare, QWidget *owner = nullptr);

    // A finished change: the state before it (the designer's state is already the one after).
    std::function<void(const TStareDesigner &inainte, const QString &text)> Schimbat;
    // A new area drawn: what it starts with (font, name) is the designer's.
    std::function<TArieFormular(const QRectF &mm)> ArieNoua;

    void SeteazaMod(TMod mod);
    TMod Mod() const { return m_mod; }
    // Pixels per millimetre on screen.
    double Zoom() const { return m_zoom; }
    void SeteazaZoom(double pixeliPeMm);
    // The widget's point of a place on the paper (mm), and back.
    QPoint Punct(const QPointF &mm) const;
    QPointF Mm(const QPointF &punct) const;
    // Shows the page filled for a student over the scan, or nothing.
    void SeteazaUmplere(std::optional<TPaginaUmpluta> pagina);
    const std::optional<TPaginaUmpluta> &Umplere() const { return m_umplere; }
    // After the state changed from outside (undo, another page, the panel).
    void Actualizeaza();

Q_SIGNALS:
    void SelectieSchimbata();
    void PuncteScara(QPointF a, QPointF b);
    void ZoomSchimbat();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    enum class TTrage { Nimic, Muta, Redimensioneaza, Cadru, Deseneaza };
    int ArieLa(const QPointF &mm) const;
    bool PeColt(int arie, const QPointF &punct) const;
    QRectF DreptunghiPixeli(const QRectF &mm) const;
    void DeseneazaRigle(QPainter &p) const;
    const QImage &Fundal();
    QRectF DreptunghiTras() const;

    TStareDesigner *m_stare;
    TMod m_mod = TMod::Selectare;
    double m_zoom = 3.0;
    TTrage m_trage = TTrage::Nimic;
    QPointF m_start, m_acum;          // mm
    TStareDesigner m_inainte;
    int m_apasata = -1;               // the area a drag started on
    std::optional<QPointF> m_primulPunct;
    std::optional<TPaginaUmpluta> m_umplere;
    QHash<QString, QImage> m_fundaluri;
};
