/*
 * Builds the wizard page on which the user picks how the imported students link to one table. The
 * choices are one record from a combo, a sheet column that names the record, or the record several
 * columns describe. The third is offered only after Propune has been given a DinCampuri source.
 * The three radio buttons share this frame as parent, so Qt keeps at most one checked, and
 * Activeaza follows the first two to enable either the combo or the column editor. Sursa reads the
 * current choice back for the import plan, and PaginaOkClick refuses to leave the page when the
 * column choice has no column.
 */
#include "UPaginaLegatura.h"

#include "UEditCuButon.h"
#include "UEditorCampLista.h"
#include "UEroare.h"
#include "UImportExcelExpert.h"
#include "UPaginaOk.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TPaginaLegatura::TPaginaLegatura(TImportExcelExpert *expert, TInregistrariLegate inregistrari, QWidget *parinte)
    : QFrame(parinte), m_expert(expert), m_inregistrari(std::move(inregistrari))
{
    // The table is added to the object name so that pages built for different tables get different
    // names.
    setObjectName(QStringLiteral("PaginaLegatura") + m_inregistrari.Tabel());
    LabelTitlu = new QLabel(QStringLiteral("Va rugam alegeti legatura elevilor preluati cu %1")
                                .arg(m_inregistrari.Eticheta()),
                            this);
    LabelTitlu->setObjectName(QStringLiteral("LabelTitlu"));
    LabelTitlu->setWordWrap(true);
    QFont f = LabelTitlu->font();
    f.setBold(true);
    LabelTitlu->setFont(f);
    LabelTitlu->setStyleSheet(QStringLiteral("color: maroon"));

    RadioInregistrare = new QRadioButton(QStringLiteral("Aceeasi inregistrare pentru toti elevii preluati:"), this);
    RadioInregistrare->setObjectName(QStringLiteral("RadioInregistrare"));
    ComboInregistrare = new QComboBox(this);
    ComboInregistrare->setObjectName(QStringLiteral("ComboInregistrare"));
    // Item 0 carries -1, which Sursa turns into FaraSelectie; each record follows with its Id as
    // item data, which is what Propune searches with findData.
    ComboInregistrare->addItem(TEditorCampLista::FaraSelectie(), -1);
    for (const TInregistrariLegate::TInregistrare &i : m_inregistrari.Lista())
        ComboInregistrare->addItem(i.Denumire, i.Id);
    auto *nota = new QLabel(QStringLiteral("\"%1\" lasa fiecarui elev legatura pe care o are (elevii noi raman fara).")
                                .arg(TEditorCampLista::FaraSelectie()),
                            this);
    nota->setWordWrap(true);

    RadioColoana = new QRadioButton(
        QStringLiteral("Din coloana Excel in care fiecare rand numeste inregistrarea (ca in lista programului):"), this);
    RadioColoana->setObjectName(QStringLiteral("RadioColoana"));
    EditColoana = new TEditCuButon(QStringLiteral("EditColoana"), this);
    LabelAntet = new QLabel(this);
    LabelAntet->setObjectName(QStringLiteral("LabelAntet"));
    LabelMapare = new QLabel(this);
    LabelMapare->setObjectName(QStringLiteral("LabelMapare"));
    LabelMapare->setWordWrap(true);
    LabelMapare->setStyleSheet(QStringLiteral("color: maroon"));
    LabelMapare->hide();
    // Shown only by Propune for a DinCampuri source; while hidden it still belongs to the frame's
    // exclusive group of radio buttons.
    RadioCampuri = new QRadioButton(this);
    RadioCampuri->setObjectName(QStringLiteral("RadioCampuri"));
    RadioCampuri->hide();
    LabelCampuri = new QLabel(QStringLiteral("Gasita dupa codul SIRUES (dupa denumire cand randul nu are cod) si lasata "
                                             "cum este; creata cu datele din foaie cand nu exista."),
                              this);
    LabelCampuri->setObjectName(QStringLiteral("LabelCampuri"));
    LabelCampuri->setWordWrap(true);
    LabelCampuri->hide();

    PaginaOk = new TPaginaOk(this);
    PaginaOk->OnClick = [this] { PaginaOkClick(); };

    auto *l = new QVBoxLayout(this);
    l->addWidget(LabelTitlu);
    l->addSpacing(8);
    l->addWidget(RadioInregistrare);
    l->addWidget(ComboInregistrare);
    l->addWidget(nota);
    l->addSpacing(8);
    l->addWidget(RadioColoana);
    l->addWidget(EditColoana);
    l->addWidget(LabelAntet);
    l->addWidget(LabelMapare);
    l->addSpacing(8);
    l->addWidget(RadioCampuri);
    l->addWidget(LabelCampuri);
    l->addStretch();

    // A single record is what a new student would get in the record editor too.
    RadioInregistrare->setChecked(true);
    // With exactly one record, index 1 (the record after the "fara selectie" item) is preselected;
    // with none or several, the combo starts on "fara selectie".
    ComboInregistrare->setCurrentIndex(m_inregistrari.Lista().size() == 1 ? 1 : 0);
    // Called once by hand because the toggled connections are made only after the initial check.
    Activeaza();
    connect(RadioInregistrare, &QRadioButton::toggled, this, &TPaginaLegatura::Activeaza);
    connect(RadioColoana, &QRadioButton::toggled, this, &TPaginaLegatura::Activeaza);
    // The radio is checked only when the expert reports that a column was chosen; a cancelled
    // choice leaves the page as it was.
    connect(EditColoana, &TEditCuButon::ButtonClick, this, [this] {
        if (m_expert && m_expert->AlegeColoana(EditColoana)) {
            RadioColoana->setChecked(true);
            LabelMapare->hide();
            ActualizeazaAntet();
        }
    });
}

// When RadioCampuri is checked, auto-exclusivity unchecks both other radios, so the combo and the
// column editor both end up disabled.
void TPaginaLegatura::Activeaza()
{
    ComboInregistrare->setEnabled(RadioInregistrare->isChecked());
    EditColoana->setEnabled(RadioColoana->isChecked());
}

void TPaginaLegatura::ActualizeazaAntet()
{
    // Without an expert the label is cleared.
    LabelAntet->setText(m_expert ? m_expert->DescriereColoana(EditColoana->text()) : QString());
}

TSursaLegatura TPaginaLegatura::Sursa() const
{
    // The column letters and the combo's id are filled whatever the choice, so a remembered source
    // keeps both; Fel alone says which counts. RadioCampuri is tested first, and a combo left on
    // "fara selectie" (data -1) gives FaraSelectie.
    TSursaLegatura s;
    s.Tabel = m_inregistrari.Tabel();
    s.Litere = EditColoana->text();
    s.IdInregistrare = ComboInregistrare->currentData().toInt();
    if (RadioCampuri->isChecked()) {
        s.Fel = TSursaLegatura::DinCampuri;
        s.Campuri = m_campuri;
    } else if (RadioColoana->isChecked())
        s.Fel = TSursaLegatura::Coloana;
    else
        s.Fel = s.IdInregistrare == -1 ? TSursaLegatura::FaraSelectie : TSursaLegatura::Inregistrare;
    return s;
}

void TPaginaLegatura::Propune(const TSursaLegatura &sursa)
{
    EditColoana->setText(sursa.Litere);
    // findData gives -1 for a record no longer listed; then the combo keeps its current item, such
    // as the single record the constructor preselected.
    const int index = ComboInregistrare->findData(sursa.IdInregistrare);
    if (sursa.Fel == TSursaLegatura::FaraSelectie)
        ComboInregistrare->setCurrentIndex(0);
    else if (index >= 0)
        ComboInregistrare->setCurrentIndex(index);
    // A DinCampuri source with an empty column list falls to the else branch and checks
    // RadioInregistrare.
    if (sursa.Fel == TSursaLegatura::DinCampuri && !sursa.Campuri.isEmpty()) {
        m_campuri = sursa.Campuri;
        QStringList litere;
        for (const auto &[cod, l] : m_campuri)
            litere << l;
        // Columns K, L, M, N show as "K - N"; three or fewer are listed, as "K, L, M", in the
        // order of the stored pairs.
        const QString coloane = litere.size() > 3 ? litere.first() + QStringLiteral(" - ") + litere.last()
                                                  : litere.join(QStringLiteral(", "));
        RadioCampuri->setText(QStringLiteral("Din coloanele %1 cu datele inregistrarii (lista exportata de program)")
                                  .arg(coloane));
        RadioCampuri->show();
        LabelCampuri->show();
        RadioCampuri->setChecked(true);
    } else {
        (sursa.Fel == TSursaLegatura::Coloana ? RadioColoana : RadioInregistrare)->setChecked(true);
    }
    ActualizeazaAntet();
}

void TPaginaLegatura::PaginaOkClick()
{
    // Only the column choice is checked here: an empty column throws EEroare before the expert
    // checks the letters against the sheet.
    if (!RadioColoana->isChecked())
        return;
    if (EditColoana->text().isEmpty())
        throw EEroare(QStringLiteral("Va rog selectati coloana din care voi prelua datele"));
    if (m_expert)
        m_expert->VerificaColoana(EditColoana->text());
}
