/*
 * A dialog that lists the rows of PROFIL_DIPLOMA and edits one at a time. Reincarca reads every
 * row into Linii and shows one tree row per entry, each tagged with its index there;
 * RzBitBtn3Click, reached by the button or a double click, opens TModificaLinieProfil on the
 * selected entry and, when it is accepted, sets Schimbat and reloads.
 */
#include "UConfigurareDiploma.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"
#include "UDm.h"
#include "UModificaLinieProfil.h"
#include "UPrompter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TConfigurareDiploma::TConfigurareDiploma(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ConfigurareDiploma"));
    setWindowTitle(QStringLiteral("Configurare Diploma"));
    resize(640, 480);
    VT = new QTreeWidget(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setSelectionBehavior(QAbstractItemView::SelectRows);
    VT->setHeaderLabels({QStringLiteral("Eticheta editor"), QStringLiteral("Onorez similar"), QStringLiteral("Asociat cu")});
    VT->header()->resizeSection(0, 256);
    VT->header()->resizeSection(1, 128);
    VT->header()->resizeSection(2, 128);
    RzBitBtn3 = ButonComanda(QStringLiteral("RzBitBtn3"), QStringLiteral("Modifica"), this);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TConfigurareDiploma::RzBitBtn3Click);
    connect(VT, &QTreeWidget::itemDoubleClicked, this, &TConfigurareDiploma::RzBitBtn3Click);

    auto *jos = new QHBoxLayout;
    jos->setContentsMargins(8, 4, 8, 4);
    jos->addWidget(RzBitBtn3);
    jos->addStretch();
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(5, 5, 5, 0);
    l->addWidget(VT);
    l->addLayout(jos);

    CentreazaForm(this);
    // The list is filled as soon as the dialog is built.
    Reincarca();
}

void TConfigurareDiploma::Reincarca()
{
    // Both are cleared together so each index stored in a row keeps pointing at its own entry of
    // Linii.
    VT->clear();
    Linii.clear();
    {
        TCitire citire(DM->Tr);
        TQuery &q = DM->Q1;
        // There is no ORDER BY, so rows appear in the order the database returns them.
        q.SQL(QStringLiteral("select    COD_FORMULAR, COD_PAGINA, COD_CAMP, ASOCIAT_CU, ONOREZ_SIMILAR, ETICHETA_EDITOR "
                             "from    PROFIL_DIPLOMA "));
        for (q.Open(); !q.Eof(); q.Next())
            Linii.push_back({q.Text(QStringLiteral("COD_FORMULAR")), q.Text(QStringLiteral("COD_PAGINA")),
                             q.Text(QStringLiteral("COD_CAMP")), q.Text(QStringLiteral("ETICHETA_EDITOR")),
                             q.Text(QStringLiteral("ONOREZ_SIMILAR")), q.Text(QStringLiteral("ASOCIAT_CU"))});
        q.Close();
    }
    QList<QTreeWidgetItem *> randuri;
    for (size_t i = 0; i < Linii.size(); ++i) {
        const TLinieProfil &l = Linii[i];
        auto *r = new QTreeWidgetItem({l.EtichetaEditor, l.OnorezSimilar, l.AsociatCu});
        // The row's link back to its entry of Linii, read by RzBitBtn3Click.
        r->setData(0, Qt::UserRole, qulonglong(i));
        randuri << r;
    }
    VT->addTopLevelItems(randuri);
}

void TConfigurareDiploma::RzBitBtn3Click()
{
    const QList<QTreeWidgetItem *> alese = VT->selectedItems();
    if (alese.isEmpty()) {
        UI::Mesaj(QStringLiteral("Va rog selectati o linie pentru a o modifica!"));
        return;
    }
    // With several rows selected only the first is edited; at() throws if the stored index is out
    // of range.
    const TLinieProfil l = Linii.at(alese.first()->data(0, Qt::UserRole).toULongLong());
    TModificaLinieProfil dlg(this);
    dlg.IncarcaLinie(l.CodFormular, l.CodPagina, l.CodCamp);
    if (UI::Modal(&dlg) == UI::RezultatOk) {
        // Only an accepted edit marks the dialog as changed and reloads; a cancelled one leaves
        // the list and Schimbat as they were.
        Schimbat = true;
        Reincarca();
    }
}
