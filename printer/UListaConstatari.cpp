#include "UListaConstatari.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"
#include "UMarcajVerificare.h"
#include "UPrompter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TListaConstatari::TListaConstatari(const QList<TVerificareElev> &verificari, const QHash<int, QString> &nume,
                                   QWidget *parent, bool pdf)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ListaConstatari"));
    setWindowTitle(QStringLiteral("Verificarea paginilor"));
    resize(900, 420);
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setHeaderLabels({QStringLiteral("Elev / constatare"), QStringLiteral("Gravitate")});
    Lista->header()->setStretchLastSection(false);
    Lista->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    Lista->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    int refuzati = 0, cuAvertismente = 0;
    for (const TVerificareElev &v : verificari) {
        const bool refuzat = v.Refuzat();
        refuzati += refuzat;
        m_deTiparit += !refuzat;
        cuAvertismente += v.AreAvertismente();
        if (!refuzat && !v.AreAvertismente())
            continue;
        // The student, then one line per finding under it.
        const QString seTipareste = pdf ? QStringLiteral("se salveaza") : QStringLiteral("se tipareste");
        auto *elev = new QTreeWidgetItem(Lista, {nume.value(v.IdElev), refuzat ? QStringLiteral("nu ") + seTipareste
                                                                               : seTipareste});
        elev->setToolTip(0, nume.value(v.IdElev));
        elev->setForeground(1, TMarcajVerificare::Culoare(refuzat ? TConstatare::Eroare : TConstatare::Avertisment));
        for (const TConstatare::TGravitate g : {TConstatare::Eroare, TConstatare::Avertisment})
            for (const QString &linie : v.Linii(g)) {
                auto *rand = new QTreeWidgetItem(elev, {linie, TConstatare::Nume(g)});
                rand->setToolTip(0, linie);
                rand->setForeground(1, TMarcajVerificare::Culoare(g));
            }
    }
    Lista->expandAll();
    LabelRezumat = new QLabel(this);
    LabelRezumat->setObjectName(QStringLiteral("LabelRezumat"));
    LabelRezumat->setWordWrap(true);
    QString rezumat = QStringLiteral("Din %1 elevi: %2 nu se pot tipari (erori), %3 au avertismente.")
                          .arg(verificari.size())
                          .arg(refuzati)
                          .arg(cuAvertismente);
    if (pdf)
        rezumat += m_deTiparit > 0 ? QStringLiteral(" Salvez in PDF paginile celorlalti %1 elevi?").arg(m_deTiparit)
                                   : QStringLiteral(" Nu ramane nicio pagina de salvat.");
    else
        rezumat += m_deTiparit > 0 ? QStringLiteral(" Tiparesc paginile celorlalti %1 elevi?").arg(m_deTiparit)
                                   : QStringLiteral(" Nu ramane nicio pagina de tiparit.");
    LabelRezumat->setText(rezumat);

    auto *l = new QVBoxLayout(this);
    l->addWidget(LabelRezumat);
    l->addWidget(Lista, 1);
    l->addLayout(RandOkRenunt(this, ButonOk));
    ButonOk->setText(pdf ? QStringLiteral("Salvez") : QStringLiteral("Tiparesc"));
    ButonOk->setVisible(m_deTiparit > 0);
    connect(ButonOk, &QPushButton::clicked, this, [this] { done(UI::RezultatOk); });
    CentreazaForm(this);
}

QStringList TListaConstatari::Linii() const
{
    QStringList r;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *elev = Lista->topLevelItem(i);
        for (int j = 0; j < elev->childCount(); ++j)
            r << elev->text(0) + QLatin1Char('|') + elev->child(j)->text(1) + QLatin1Char('|') + elev->child(j)->text(0);
    }
    return r;
}
