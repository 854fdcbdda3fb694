/*
 * A dialog that lists the database's backups from TCopiiDeSiguranta and lets the user make one
 * now, restore the selected one, or copy it to another place. Reincarca rebuilds the tree VT and
 * the list Copii together and in the same order, so a row index of VT picks the matching entry of
 * Copii. The constructor loads the list once, and the backup and restore handlers load it again
 * after their engine work. Each engine operation runs through CuCursorOcupat, and a handler stops
 * there when it reports failure. A successful restore sets Restaurata, which the caller reads
 * after the dialog closes.
 */
#include "UFormCopiiDeSiguranta.h"
#include "UAfisareErori.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"
#include "UPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// A long operation of the engine: the busy cursor while it runs.
bool CuCursorOcupat(const std::function<void()> &actiune)
{
    // The wait cursor is set before IncearcaSiArata and restored after it returns, so the two
    // calls stay paired; its result is passed on and decides whether the handler goes on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool reusit = IncearcaSiArata(actiune);
    QApplication::restoreOverrideCursor();
    return reusit;
}
} // namespace

TFormCopiiDeSiguranta::TFormCopiiDeSiguranta(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormCopiiDeSiguranta"));
    setWindowTitle(QStringLiteral("Copii de siguranta"));
    resize(640, 420);
    LabelFolder = new QLabel(this);
    LabelFolder->setObjectName(QStringLiteral("LabelFolder"));
    LabelFolder->setWordWrap(true);
    LabelFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    VT = new QTreeWidget(this);
    VT->setObjectName(QStringLiteral("VT"));
    // A flat list where a click selects the whole row, whose index the restore and copy handlers
    // use.
    VT->setRootIsDecorated(false);
    VT->setSelectionBehavior(QAbstractItemView::SelectRows);
    VT->setHeaderLabels({QStringLiteral("Data"), QStringLiteral("Ora"), QStringLiteral("Motiv"), QStringLiteral("Marime"),
                         QStringLiteral("Elevi")});
    // Only the date, time and reason columns get fixed widths; size and student count keep the
    // default.
    VT->header()->resizeSection(0, 100);
    VT->header()->resizeSection(1, 80);
    VT->header()->resizeSection(2, 300);
    ButonCopieAcum = ButonComanda(QStringLiteral("ButonCopieAcum"), QStringLiteral("Fa o copie acum"), this);
    ButonRestaureaza = ButonComanda(QStringLiteral("ButonRestaureaza"), QStringLiteral("Restaureaza copia aleasa..."), this);
    ButonCopiaza = ButonComanda(QStringLiteral("ButonCopiaza"), QStringLiteral("Copiaza in alt loc..."), this);
    ButonInchide = ButonComanda(QStringLiteral("ButonInchide"), QStringLiteral("Inchide"), this);
    // Enter in the list must not start a backup or a restore.
    for (QPushButton *b : {ButonCopieAcum, ButonRestaureaza, ButonCopiaza, ButonInchide})
        b->setAutoDefault(false);
    connect(ButonCopiaza, &QPushButton::clicked, this, &TFormCopiiDeSiguranta::ButonCopiazaClick);
    connect(ButonCopieAcum, &QPushButton::clicked, this, &TFormCopiiDeSiguranta::ButonCopieAcumClick);
    connect(ButonRestaureaza, &QPushButton::clicked, this, &TFormCopiiDeSiguranta::ButonRestaureazaClick);
    // Closing always gives the OK result, whether or not anything was restored; Restaurata carries
    // that.
    connect(ButonInchide, &QPushButton::clicked, this, [this] { done(UI::RezultatOk); });

    auto *jos = new QHBoxLayout;
    jos->addWidget(ButonCopieAcum);
    jos->addWidget(ButonRestaureaza);
    jos->addWidget(ButonCopiaza);
    jos->addStretch();
    jos->addWidget(ButonInchide);
    auto *l = new QVBoxLayout(this);
    l->addWidget(LabelFolder);
    l->addWidget(VT);
    l->addLayout(jos);

    // Centred before the first load; Reincarca then fills the list from the backups' folder.
    CentreazaForm(this);
    Reincarca();
}

void TFormCopiiDeSiguranta::Reincarca()
{
    // Disponibile decides the whole state: when false, the three action buttons are disabled, the
    // list stays empty and the label explains that backups are made on the server.
    const bool disponibile = TCopiiDeSiguranta::Disponibile();
    ButonCopieAcum->setEnabled(disponibile);
    ButonRestaureaza->setEnabled(disponibile);
    ButonCopiaza->setEnabled(disponibile);
    // VT and Copii are cleared together, so their rows keep matching even when the list is not
    // refilled.
    VT->clear();
    Copii.clear();
    if (!disponibile) {
        LabelFolder->setText(QStringLiteral("Baza de date este pe un server: copiile ei de siguranta se fac pe server, "
                                            "de catre administratorul lui."));
        return;
    }
    // The five placeholders take the folder and the retention counts Zile, Saptamani, Luni and
    // InainteDeSchimbari, so the text follows those constants.
    LabelFolder->setText(QStringLiteral("Copiile de siguranta ale bazei de date sunt in dosarul \"%1\". Se pastreaza "
                                        "toate din ultimele %2 zile, cea mai noua din fiecare saptamana a ultimelor "
                                        "%3 saptamani si din fiecare luna a ultimelor %4 luni, si ultimele %5 facute "
                                        "inainte de importuri si restaurari. Una se face singura la prima pornire din "
                                        "fiecare zi, inainte de fiecare import si inainte de actualizarea bazei de date; "
                                        "fiecare este verificata prin refacere imediat dupa ce este facuta.")
                             .arg(QDir::toNativeSeparators(TCopiiDeSiguranta::Folder()))
                             .arg(TCopiiDeSiguranta::Zile)
                             .arg(TCopiiDeSiguranta::Saptamani)
                             .arg(TCopiiDeSiguranta::Luni)
                             .arg(TCopiiDeSiguranta::InainteDeSchimbari));
    // Each entry of Copii adds one row in the same order, which lets the restore and copy handlers
    // index Copii by the row number.
    Copii = TCopiiDeSiguranta::Lista();
    for (const TCopieDeSiguranta &c : std::as_const(Copii)) {
        auto *r = new QTreeWidgetItem(VT, {c.TextData(), c.TextOra(), c.TextMotiv(), c.TextMarime(), c.TextElevi()});
        // Columns 3 and 4 (size and student count) are right-aligned as numbers.
        r->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        r->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The first row starts selected, so a restore or copy right after opening acts on the first
    // backup in Lista's order.
    if (VT->topLevelItemCount() > 0)
        VT->setCurrentItem(VT->topLevelItem(0));
}

void TFormCopiiDeSiguranta::ButonCopieAcumClick()
{
    // Filled inside the lambda; it is read only when CuCursorOcupat reported success.
    TCopieDeSiguranta noua;
    if (!CuCursorOcupat([&] { noua = TCopiiDeSiguranta::Fa(TMotivCopie::LaCerere); }))
        return;
    // Reloaded before the message, so the new backup already shows in the list.
    Reincarca();
    UI::Mesaj(QStringLiteral("Copia de siguranta a fost facuta: \"%1\".").arg(QDir::toNativeSeparators(noua.Fisier)));
}

void TFormCopiiDeSiguranta::ButonRestaureazaClick()
{
    // -1 when no row is current; the range check also covers a row with no matching entry in
    // Copii.
    const int rand = VT->currentItem() ? VT->indexOfTopLevelItem(VT->currentItem()) : -1;
    if (rand < 0 || rand >= Copii.size()) {
        UI::Mesaj(QStringLiteral("Va rog selectati o copie de siguranta!"));
        return;
    }
    // Taken by value because Reincarca clears Copii after the restore, while c is still needed for
    // the message.
    const TCopieDeSiguranta c = Copii.at(rand);
    // Going back loses what was done since: "Nu" is the answer of a hurried Enter.
    if (!UI::ConfirmaImplicitNu(QStringLiteral("Restaurati baza de date asa cum era la %1, ora %2 (copie %3)?\n\nTot ce s-a "
                                     "schimbat de atunci se pierde din baza de date; baza de date de acum se salveaza "
                                     "intai intr-o copie de siguranta noua, din care poate fi adusa inapoi.")
                          .arg(c.TextData(), c.TextOra(), c.TextMotiv())))
        return;
    // The list is rebuilt whether or not the restore succeeded, so it shows the folder as it is
    // afterwards; Restaurata and the message follow only on success.
    const bool reusit = CuCursorOcupat([&] { TCopiiDeSiguranta::Restaureaza(c); });
    Reincarca();
    if (!reusit)
        return;
    Restaurata = true;
    UI::Mesaj(QStringLiteral("Baza de date a fost restaurata asa cum era la %1, ora %2.").arg(c.TextData(), c.TextOra()));
}

void TFormCopiiDeSiguranta::ButonCopiazaClick()
{
    const int rand = VT->currentItem() ? VT->indexOfTopLevelItem(VT->currentItem()) : -1;
    if (rand < 0 || rand >= Copii.size()) {
        UI::Mesaj(QStringLiteral("Va rog selectati o copie de siguranta!"));
        return;
    }
    const TCopieDeSiguranta c = Copii.at(rand);
    // The suggested name is the backup's own file name; an empty result means the user cancelled
    // and nothing is copied.
    const QString fisier = UI::FisierDeSalvat(QStringLiteral("Copiaza copia de siguranta in alt loc"),
                                              QStringLiteral("Copii de siguranta (*.fbk)"), QFileInfo(c.Fisier).fileName());
    if (fisier.isEmpty())
        return;
    if (!CuCursorOcupat([&] { TCopiiDeSiguranta::CopiazaIn(c, fisier); }))
        return;
    // Reached only when CopiazaIn finished without failure.
    UI::Mesaj(QStringLiteral("Copia de siguranta din %1, ora %2 a fost scrisa in \"%3\" si verificata.")
                  .arg(c.TextData(), c.TextOra(), QDir::toNativeSeparators(fisier)));
}
