/*
 * Shows the records of the table named by Tabel, each under the name its profile expression gives,
 * and lets the user add, modify or delete them. Reincarca rebuilds Linii and the tree from the
 * database. The three buttons, and a double-click that acts as "Modifica", go through Editeaza or
 * the delete, then reload. Tabel must be set before Reincarca or any button is used, because every
 * query and editor takes it. Schimbat tells the caller that the student list, which names these
 * records, must reload.
 */
#include "UListaGenerica.h"
#include "UAfisareErori.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UEditeaza.h"
#include "ULegaturaElev.h"
#include "UProfilDiploma.h"
#include "UPrompter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TListaGenerica::TListaGenerica(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ListaGenerica"));
    setWindowTitle(QStringLiteral("Lista generica"));
    resize(784, 446);
    VT = new QTreeWidget(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setHeaderLabels({QStringLiteral("Denumire")});
    VT->header()->resizeSection(0, 512);
    RzBitBtn1 = ButonComanda(QStringLiteral("RzBitBtn1"), QStringLiteral("&Adauga"), this);
    RzBitBtn2 = ButonComanda(QStringLiteral("RzBitBtn2"), QStringLiteral("&Modifica"), this);
    RzBitBtn3 = ButonComanda(QStringLiteral("RzBitBtn3"), QStringLiteral("&Sterge"), this);
    auto *jos = new QHBoxLayout;
    jos->setContentsMargins(8, 4, 8, 4);
    for (QPushButton *b : {RzBitBtn1, RzBitBtn2, RzBitBtn3}) {
        b->setFixedWidth(76);
        jos->addWidget(b);
    }
    jos->addStretch();
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(VT, 1);
    l->addLayout(jos);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TListaGenerica::RzBitBtn1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TListaGenerica::RzBitBtn2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TListaGenerica::RzBitBtn3Click);
    // A double-click on a row takes the same path as "Modifica".
    connect(VT, &QTreeWidget::itemDoubleClicked, this, &TListaGenerica::RzBitBtn2Click);
    CentreazaForm(this);
}

void TListaGenerica::Reincarca()
{
    // Both the tree and Linii are emptied, so no row from an earlier load survives a reload.
    VT->clear();
    Linii.clear();
    {
        TCitire citire(DM->Tr);
        const QString expresie = ProfilInregistrat()->CampuriTabel(Tabel);
        TQuery &q = DM->Q5;
        // In creation order: without an order the database may return the rows in any order.
        q.SQL(QStringLiteral("select id_%1 as \"ID\" from %1 order by id_%1").arg(Tabel));
        for (q.Open(); !q.Eof(); q.Next()) {
            const int id = q.Intreg(QStringLiteral("ID"));
            // Each row's text is the profile's expression for this table, evaluated for that id.
            Linii.push_back({id, DenumireDinExpresie(expresie, id)});
        }
        q.Close();
    }
    QList<QTreeWidgetItem *> randuri;
    for (const TLinieGenerica &l : Linii) {
        auto *r = new QTreeWidgetItem({l.Denumire});
        // The record's id is kept in the row's UserRole data, where "Modifica" and "Sterge" read
        // it back.
        r->setData(0, Qt::UserRole, l.Id);
        randuri << r;
    }
    // All rows are added in one call, in the same order as Linii.
    VT->addTopLevelItems(randuri);
}

QTreeWidgetItem *TListaGenerica::RandSelectat() const
{
    const QList<QTreeWidgetItem *> alese = VT->selectedItems();
    // With no selection the user is told to pick a line and null is returned; every caller stops
    // on null. With several rows selected, the first in selectedItems is used.
    if (alese.isEmpty())
        UI::Mesaj(QStringLiteral("Va rog selectati o linie!"));
    return alese.isEmpty() ? nullptr : alese.first();
}

bool TListaGenerica::Editeaza(int id)
{
    TEditeaza dlg(this);
    dlg.Tabel = Tabel;
    // id -1 prepares a new record; any other id loads that record for modification.
    if (id == -1)
        dlg.PregatesteAdaugare();
    else
        dlg.PregatesteModificare(id);
    const bool ok = UI::Modal(&dlg) == UI::RezultatOk;
    // Schimbat only ever turns on, so a later "Renunt" does not hide a change saved earlier.
    Schimbat = Schimbat || ok;
    return ok;
}

void TListaGenerica::RzBitBtn1Click()
{
    if (Editeaza(-1))
        Reincarca();
}

void TListaGenerica::RzBitBtn2Click()
{
    // The edit runs only when a row is selected, and the reload happens only after "Ok".
    if (QTreeWidgetItem *r = RandSelectat(); r && Editeaza(r->data(0, Qt::UserRole).toInt()))
        Reincarca();
}

QString TListaGenerica::IntrebareStergere(const QString &denumire, int elevi)
{
    QString t = QStringLiteral("Doriti sa stergeti linia: ") + denumire;
    // For example, elevi 0 leaves only the first line, 1 gives the singular sentence, and 3 gives
    // "3 elevi sunt legati de ea...".
    if (elevi == 1)
        t += QStringLiteral("\n\nUn elev este legat de ea si o va pierde: campurile ei nu vor mai aparea pe "
                            "certificatul lui.");
    else if (elevi > 1)
        t += QStringLiteral("\n\n%1 elevi sunt legati de ea si o vor pierde: campurile ei nu vor mai aparea pe "
                            "certificatele lor.").arg(elevi);
    return t;
}

void TListaGenerica::RzBitBtn3Click()
{
    QTreeWidgetItem *r = RandSelectat();
    if (!r)
        return;
    const int id = r->data(0, Qt::UserRole).toInt();
    int elevi = 0;
    // Each value of legaturi that equals this record's id counts one student. For example, values
    // {1, 1, 4} with id 1 give elevi 2.
    IncearcaSiArata([&] {
        TCitire citire(DM->Tr);
        const QHash<int, int> legaturi = CitesteLegaturile(DM->Q5, Tabel);
        for (int inregistrare : legaturi)
            elevi += inregistrare == id;
    });
    // The question names the record and what goes with it; a slipped Enter answers "Nu".
    if (!UI::ConfirmaImplicitNu(IntrebareStergere(r->text(0), elevi)))
        return;
    IncearcaSiArata([this, id] { DM->StergeInregistrarile(Tabel, {id}); });
    Schimbat = true;
    Reincarca();
}
