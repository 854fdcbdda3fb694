/*
 * Base dialog for editing one record: a TEditorGenericComplex on the left and a fixed-width column
 * on the right with Ok, Renunt and any controls a subclass adds. Configureaza loads the editor and
 * chains the Tab order from its last field through that column. ValideazaSiSalveaza writes the
 * editor's values in one transaction. Before writing it checks whether the record was deleted or
 * changed elsewhere since it was opened, and lets the user reload, overwrite or give up.
 * ReincarcaEditorul swaps in a fresh editor loaded with the same ids, and Renunt or Escape ask
 * before dropping changes.
 */
#include "UDialogInregistrare.h"
#include "UAfisareErori.h"
#include "UButonComanda.h"
#include "UDm.h"
#include "UEditorGenericComplex.h"
#include "UEditorGeneric.h"
#include "UPrompter.h"
#include "UTastaEnter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TDialogInregistrare::TDialogInregistrare(QWidget *owner, int latimePanou, const QMargins &margini) : QDialog(owner)
{
    auto *dreapta = new QWidget(this);
    dreapta->setObjectName(QStringLiteral("RzPanel1"));
    // At least the designed width; wider when a larger font needs it for the texts in it.
    dreapta->setMinimumWidth(latimePanou);
    dreapta->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    RzBitBtn1 = ButonComanda(QStringLiteral("RzBitBtn1"), QStringLiteral("&Ok"), dreapta);
    RzBitBtn2 = ButonComanda(QStringLiteral("RzBitBtn2"), QStringLiteral("&Renunt"), dreapta);
    // Enter is never a press of whichever button happens to be the default.
    for (QPushButton *b : {RzBitBtn1, RzBitBtn2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    m_coloana = new QVBoxLayout(dreapta);
    m_coloana->setContentsMargins(margini);
    m_coloana->addWidget(RzBitBtn1);
    m_coloana->addWidget(RzBitBtn2);
    m_coloana->addStretch();
    m_coloanaInOrdine = {RzBitBtn1, RzBitBtn2};
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, &TDialogInregistrare::reject);

    Editor = new TEditorGenericComplex(this);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Editor, 1);
    l->addWidget(dreapta);
}

void TDialogInregistrare::AdaugaInColoana(QWidget *control, int spatiuInainte)
{
    if (spatiuInainte > 0)
        m_coloana->insertSpacing(m_coloana->count() - 1, spatiuInainte);
    m_coloana->insertWidget(m_coloana->count() - 1, control);
    // Only controls reachable by Tab join the Tab chain; a plain label is left out.
    if (control->focusPolicy() & Qt::TabFocus)
        m_coloanaInOrdine << control;
}

namespace {
// Ends a save that must write nothing: the transaction is rolled back.
struct ENesalvat
{
};
} // namespace

int TDialogInregistrare::ValideazaSiSalveaza(int id, const QString &tabel)
{
    if (!Editor->PotSalvaToate())
        return -1;
    // When IdEfectiv picks 1 for this table, the id is passed as the student id; otherwise it is
    // passed as the record id.
    const bool elev = TEditorGeneric::IdEfectiv(tabel, 1, 0) == 1;
    const QString cine = elev ? QStringLiteral("Elevul") : QStringLiteral("Inregistrarea");
    bool suprascrie = false;
    // The loop runs at most twice: a second pass happens only after the user chooses "Suprascrie".
    for (;;) {
        int rez = id;
        bool stearsa = false;
        QStringList schimbate;
        const bool salvat = IncearcaSiArata([&] {
            try {
                ScrieInTranzactie(DM->Tr, [&] {
                    schimbate.clear();
                    if (id == -1) {
                        rez = DM->InregistrareNoua(tabel);
                    } else {
                        // The record's row, taken first: a save of the same record elsewhere waits
                        // for this one and then finds what it wrote.
                        DM->Q1.SQL(QStringLiteral("UPDATE %1 SET ID_%1 = ID_%1 WHERE ID_%1 = :ID").arg(tabel));
                        DM->Q1.Param(QStringLiteral("ID"), id);
                        DM->Q1.ExecSQL();
                        // No row touched means the record is gone; ENesalvat rolls the transaction
                        // back without an error message.
                        stearsa = DM->Q1.RanduriAfectate() == 0;
                        if (stearsa)
                            throw ENesalvat();
                        schimbate = Editor->Diferente(TEditorGenericComplex::CitesteStarea(
                            elev ? id : -1, elev ? -1 : id, tabel));
                        // Changes made elsewhere that are not yet allowed to be overwritten roll
                        // the save back, so the user can be asked first.
                        if (!schimbate.isEmpty() && !suprascrie)
                            throw ENesalvat();
                    }
                    Editor->SalveazaToate(elev ? rez : -1, elev ? -1 : rez, tabel);
                });
            } catch (const ENesalvat &) {
            }
        });
        if (!salvat)
            return -1;
        if (stearsa) {
            UI::Eroare(QStringLiteral("%1 a fost sters in alta fereastra sau pe alt calculator dupa ce l-ati deschis aici; "
                                      "valorile scrise aici nu au fost salvate.")
                           .arg(cine));
            return -1;
        }
        // A new record never fills schimbate, so it returns its new id on the first pass.
        if (schimbate.isEmpty() || suprascrie)
            return rez;
        const int alegere = UI::Alege(
            QStringLiteral("%1 a fost modificat in alta fereastra sau pe alt calculator dupa ce l-ati deschis aici:\n  %2\n\n"
                           "\"Reincarca\" aduce valorile salvate acolo (ce ati scris aici se pierde); \"Suprascrie\" "
                           "salveaza peste ele campurile schimbate aici.")
                .arg(cine, schimbate.join(QStringLiteral("\n  "))),
            {QStringLiteral("Reincarca"), QStringLiteral("Suprascrie"), QStringLiteral("Renunt")}, 0);
        // "Reincarca" rebuilds the editor from the stored values; -1 keeps the dialog open on
        // them.
        if (alegere == 0) {
            ReincarcaEditorul();
            return -1;
        }
        // "Renunt", or a choice closed without picking, saves nothing.
        if (alegere != 1)
            return -1;
        // The second pass still checks for a deleted record before writing over the changes.
        suprascrie = true;
    }
}

void TDialogInregistrare::ReincarcaEditorul()
{
    auto *nou = new TEditorGenericComplex(this);
    // replaceWidget hands back the layout item, which is deleted here; the old editor itself is
    // deleted on the next line.
    delete layout()->replaceWidget(Editor, nou);
    delete Editor;
    Editor = nou;
    // The ids of the last Configureaza are reused, which also rebuilds the Tab order for the new
    // editor's fields.
    Configureaza(m_idElev, m_idInregistrare, m_tabel);
}

void TDialogInregistrare::Configureaza(int idElev, int idInregistrare, const QString &tabel)
{
    m_idElev = idElev;
    m_idInregistrare = idInregistrare;
    m_tabel = tabel;
    Editor->Configureaza(idElev, idInregistrare, tabel);
    const QWidgetList campuri = Editor->OrdineaCampurilor();
    if (campuri.isEmpty())
        return;
    // Tab from the last field goes to Ok, then Renunt, then the added controls in the order they
    // were added.
    QWidget *anterior = campuri.last();
    for (QWidget *w : m_coloanaInOrdine) {
        QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
    // Typing starts in the first field, also when the window is activated before it is shown.
    campuri.first()->setFocus(Qt::OtherFocusReason);
}

void TDialogInregistrare::reject()
{
    // An unmodified editor closes at once; otherwise the question defaults to No.
    if (Editor->Modificat() && !UI::ConfirmaImplicitNu(QStringLiteral("Renuntati la modificari?")))
        return;
    done(UI::RezultatRenunt);
}

void TDialogInregistrare::keyPressEvent(QKeyEvent *e)
{
    // Enter walks on as Tab does, through the record editor's order of the fields.
    if (!TastaEnter(this, e, RzBitBtn1))
        QDialog::keyPressEvent(e);   // Escape: reject()
}
