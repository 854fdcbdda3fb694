/*
 * A dialog for one PROFIL_DIPLOMA row, picked by form, page and field codes, whose inheritance
 * choice (ONOREZ_SIMILAR) can be changed while its owner table (ASOCIAT_CU) is only shown. The
 * constructor builds the widgets and fills the owner combo from TABELE. IncarcaLinie must be
 * called next: it reads the row, keeps the stored values and selects them. Ok (RzBitBtn1Click)
 * refuses a different owner table, closes as Renunt when the inheritance is unchanged, and
 * otherwise updates the row in a transaction. Every query goes through the shared DM->Q1.
 */
#include "UModificaLinieProfil.h"
#include "UAfisareErori.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"
#include "UDm.h"
#include "UPrompter.h"
#include "UProfilZEZ.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TModificaLinieProfil::TModificaLinieProfil(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ModificaLinieProfil"));
    setWindowTitle(QStringLiteral("Modifica linie profil"));
    setFixedSize(310, 129);
    RzLabel1 = new QLabel(QStringLiteral("Onorez similar"), this);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->move(16, 8);
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->setGeometry(32, 24, 257, 21);
    // Index 2 is "NU", which IncarcaLinie selects when the stored value is empty or not in this
    // list.
    RzComboBox1->addItems({QStringLiteral("DA"), QStringLiteral("SELECTIV"), QStringLiteral("NU")});
    RzLabel2 = new QLabel(QStringLiteral("Asociat cu"), this);
    RzLabel2->setObjectName(QStringLiteral("RzLabel2"));
    RzLabel2->move(16, 56);
    RzComboBox2 = new QComboBox(this);
    RzComboBox2->setObjectName(QStringLiteral("RzComboBox2"));
    RzComboBox2->setGeometry(32, 72, 257, 21);
    RzBitBtn1 = ButonComanda(QStringLiteral("RzBitBtn1"), QStringLiteral("Ok"), this);
    RzBitBtn1->setGeometry(152, 99, 75, 25);
    RzBitBtn2 = ButonComanda(QStringLiteral("RzBitBtn2"), QStringLiteral("Renunt"), this);
    RzBitBtn2->setGeometry(232, 99, 75, 25);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TModificaLinieProfil::RzBitBtn1Click);
    // Renunt closes without writing anything.
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { done(UI::RezultatRenunt); });
    // Runs last because it fills RzComboBox2, which must already exist.
    FormCreate();
}

void TModificaLinieProfil::FormCreate()
{
    CentreazaForm(this);
    TCitire citire(DM->Tr);
    // Each table listed in TABELE becomes a choice, in the order the query returns them (there is
    // no ORDER BY).
    DM->Q1.SQL(QStringLiteral("select NUME_TABEL from TABELE"));
    for (DM->Q1.Open(); !DM->Q1.Eof(); DM->Q1.Next())
        RzComboBox2->addItem(DM->Q1.Text(QStringLiteral("NUME_TABEL")));
    DM->Q1.Close();
}

void TModificaLinieProfil::IncarcaLinie(const QString &codFormular, const QString &codPagina, const QString &codCamp)
{
    CodFormular = codFormular;
    CodPagina = codPagina;
    CodCamp = codCamp;
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q1;
    q.SQL(QStringLiteral("select    ONOREZ_SIMILAR, ASOCIAT_CU from    PROFIL_DIPLOMA where    (COD_FORMULAR = "
                         ":COD_FORMULAR) and (COD_PAGINA = :COD_PAGINA) and (COD_CAMP = :COD_CAMP)"));
    q.ParamCod(codFormular, codPagina, codCamp);
    q.Open();
    const QString os = q.Text(QStringLiteral("ONOREZ_SIMILAR"));
    // Kept untrimmed so that Ok can tell whether anything changed.
    m_onorezIncarcat = os;
    m_asociatCu = q.Text(QStringLiteral("ASOCIAT_CU"));
    q.Close();
    // "OPTIONAL" (own value when there is one, else the inherited one) is shown as it is, so
    // an "Ok" given for the owner table does not turn it into "NU".
    if (os == QLatin1String("OPTIONAL"))
        RzComboBox1->addItem(os);
    // For example, "SELECTIV" selects index 1, while an empty or unknown value gives -1 and so
    // falls back to "NU".
    const int ales = os.isEmpty() ? -1 : RzComboBox1->findText(os);
    RzComboBox1->setCurrentIndex(ales >= 0 ? ales : 2);
    int tabel = -1;
    // The match must be exact, untrimmed text, and the last match wins. With no match the index
    // stays -1 and the combo shows no selection, which Ok reads as "keep the stored owner".
    for (int i = 0; i < RzComboBox2->count(); ++i) {
        if (RzComboBox2->itemText(i) == m_asociatCu)
            tabel = i;
    }
    RzComboBox2->setCurrentIndex(tabel);
}

void TModificaLinieProfil::RzBitBtn1Click()
{
    // Falls back to "NU" if no choice is selected.
    const QString onorez = RzComboBox1->currentIndex() >= 0 ? RzComboBox1->currentText() : QStringLiteral("NU");
    // No table chosen (the stored one is not a record table): the stored owner stays.
    const QString asociat = RzComboBox2->currentIndex() >= 0 ? RzComboBox2->currentText() : m_asociatCu;
    // The owner table is read from the profile file at every start: a change made here would be
    // undone at the next one without a word. It is refused, with the reason.
    if (asociat.trimmed() != m_asociatCu.trimmed()) {
        UI::Avertizare(QStringLiteral("Tabelul de care tine campul %1 (\"%2\") vine din fisierul profilului, %3, si se "
                                      "citeste din nou la fiecare pornire: o schimbare facuta aici s-ar pierde.\nNu s-a "
                                      "scris nimic; pentru alt tabel trebuie schimbat fisierul profilului.")
                           .arg(CodCamp, m_asociatCu.trimmed(), TListaLiniiProfilZEZ::FisierProfil()));
        // Restores the stored owner. If it is not among the choices, findText gives -1 and the
        // selection is cleared.
        const int i = RzComboBox2->findText(m_asociatCu);
        RzComboBox2->setCurrentIndex(i);
        RzComboBox2->setFocus();
        return;
    }
    // Nothing changed: nothing to write.
    if (onorez == m_onorezIncarcat) {
        done(UI::RezultatRenunt);
        return;
    }
    // salvat is what IncearcaSiArata returns. The dialog closes as Ok only when it is true;
    // otherwise it stays open with the choices as they are.
    const bool salvat = IncearcaSiArata([&] {
        ScrieInTranzactie(DM->Tr, [&] {
            TQuery &q = DM->Q1;
            q.SQL(QStringLiteral("update    PROFIL_DIPLOMA set    ONOREZ_SIMILAR = :ONOREZ_SIMILAR, ASOCIAT_CU = "
                                 ":ASOCIAT_CU where    (COD_FORMULAR = :COD_FORMULAR)    and    (COD_PAGINA = "
                                 ":COD_PAGINA)    and    (COD_CAMP = :COD_CAMP)"));
            q.Param(QStringLiteral("ONOREZ_SIMILAR"), onorez);
            // Here asociat matches the stored owner up to surrounding spaces, so it is either the
            // combo text or the stored value.
            q.Param(QStringLiteral("ASOCIAT_CU"), asociat);
            q.ParamCod(CodFormular, CodPagina, CodCamp);
            q.ExecSQL();
        });
    });
    if (salvat)
        done(UI::RezultatOk);
}
