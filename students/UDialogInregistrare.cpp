#include "UDialogInregistrare.h"
#include "UAfisareErori.h"
#include "UButonComanda.h"
#include "UDm.h"
#include "UEditorGenericComplex.h"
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
    if (control->focusPolicy() & Qt::TabFocus)
        m_coloanaInOrdine << control;
}

int TDialogInregistrare::ValideazaSiSalveaza(int id, const QString &tabel)
{
    if (!Editor->PotSalvaToate())
        return -1;
    int rez = id;
    const bool salvat = IncearcaSiArata([&] {
        ScrieInTranzactie(DM->Tr, [&] {
            rez = id == -1 ? DM->InregistrareNoua(tabel) : id;
            const bool elev = TEditorGeneric::IdEfectiv(tabel, 1, 0) == 1;
            Editor->SalveazaToate(elev ? rez : -1, elev ? -1 : rez, tabel);
        });
    });
    return salvat ? rez : -1;
}

void TDialogInregistrare::Configureaza(int idElev, int idInregistrare, const QString &tabel)
{
    Editor->Configureaza(idElev, idInregistrare, tabel);
    const QWidgetList campuri = Editor->OrdineaCampurilor();
    if (campuri.isEmpty())
        return;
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
