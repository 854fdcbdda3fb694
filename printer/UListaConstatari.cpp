/*
 * Builds the dialog of findings shown before a run. The constructor adds a row only for students
 * that are refused or have warnings, and counts the totals. ArataRezumat rewrites the summary and
 * shows or hides Ok on every tick change. Lasati reads the unticked rows, DeTiparit subtracts them
 * from the printable count, and Linii flattens the tree to text.
 */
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
    : QDialog(parent), m_pdf(pdf)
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

    // The bools add 0 or 1. A student with neither errors nor warnings counts in m_deTiparit but
    // gets no row: with 10 students, 2 refused and 3 with warnings only, 8 are to print and 5 rows
    // are shown.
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
        // Only rows that can still print get a tick box and the student's id. Refused rows have no
        // check state, so Lasati skips them.
        if (!refuzat) {
            elev->setData(0, Qt::UserRole, v.IdElev);
            elev->setFlags(elev->flags() | Qt::ItemIsUserCheckable);
            elev->setCheckState(0, Qt::Checked);
        }
        elev->setForeground(1, TMarcajVerificare::Culoare(refuzat ? TConstatare::Eroare : TConstatare::Avertisment));
        // Under each student the errors are listed before the warnings.
        for (const TConstatare::TGravitate g : {TConstatare::Eroare, TConstatare::Avertisment})
            for (const QString &linie : v.Linii(g)) {
                auto *rand = new QTreeWidgetItem(elev, {linie, TConstatare::Nume(g)});
                rand->setToolTip(0, linie);
                rand->setForeground(1, TMarcajVerificare::Culoare(g));
            }
    }
    Lista->expandAll();
    // These counts must be set before ArataRezumat below, which reads them.
    m_total = int(verificari.size());
    m_refuzati = refuzati;
    m_cuAvertismente = cuAvertismente;
    LabelRezumat = new QLabel(this);
    LabelRezumat->setObjectName(QStringLiteral("LabelRezumat"));
    LabelRezumat->setWordWrap(true);

    auto *l = new QVBoxLayout(this);
    l->addWidget(LabelRezumat);
    l->addWidget(Lista, 1);
    // ButonOk gets its button from RandOkRenunt, so its text can only be set after this call.
    l->addLayout(RandOkRenunt(this, ButonOk));
    ButonOk->setText(pdf ? QStringLiteral("Salvez") : QStringLiteral("Tiparesc"));
    ArataRezumat();
    // Any change to an item recomputes the summary, so unticking a student updates the count and
    // the Ok button at once.
    connect(Lista, &QTreeWidget::itemChanged, this, [this] { ArataRezumat(); });
    connect(ButonOk, &QPushButton::clicked, this, [this] { done(UI::RezultatOk); });
    CentreazaForm(this);
}

void TListaConstatari::ArataRezumat()
{
    // For example, with 8 printable students and one unticked, deTiparit is 7, and the text adds
    // that one student is left aside.
    const int deTiparit = DeTiparit(), lasati = int(Lasati().size());
    QString rezumat = QStringLiteral("Din %1 elevi: %2 nu se pot tipari (erori), %3 au avertismente.")
                          .arg(m_total)
                          .arg(m_refuzati)
                          .arg(m_cuAvertismente);
    if (lasati > 0)
        rezumat += QStringLiteral(" %1 %2 de dvs.").arg(lasati).arg(lasati == 1 ? QStringLiteral("elev este lasat deoparte")
                                                                                : QStringLiteral("elevi sunt lasati deoparte"));
    if (m_pdf)
        rezumat += deTiparit > 0 ? QStringLiteral(" Salvez in PDF paginile celorlalti %1 elevi?").arg(deTiparit)
                                 : QStringLiteral(" Nu ramane nicio pagina de salvat.");
    else
        rezumat += deTiparit > 0 ? QStringLiteral(" Tiparesc paginile celorlalti %1 elevi?").arg(deTiparit)
                                 : QStringLiteral(" Nu ramane nicio pagina de tiparit.");
    LabelRezumat->setText(rezumat);
    // With nothing left to print, Ok is hidden and only cancelling remains.
    ButonOk->setVisible(deTiparit > 0);
}

QList<int> TListaConstatari::Lasati() const
{
    QList<int> r;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *elev = Lista->topLevelItem(i);
        // A valid check state marks a tickable row; refused rows never had one, so an unset state
        // is not read as unticked.
        if (elev->data(0, Qt::CheckStateRole).isValid() && elev->checkState(0) == Qt::Unchecked)
            r << elev->data(0, Qt::UserRole).toInt();
    }
    return r;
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
