/*
 * Shows the read sheet's columns in a virtual grid so the user can pick one column by clicking any
 * of its cells. Incarca makes one grid column per sheet column and one grid line per data row.
 * Each line keeps only its row index, and OnGetCellValue reads the texts back from the column list
 * the dialog points to. AlegeColoana stores the picked letters in ColoanaSelectata, repaints so
 * OnFormatCell highlights that column, and shows the choice in Label2. Ok and Enter close with
 * RezultatOk only once a column is picked.
 */
#include "UExcelSelectieColoana.h"

#include "KelVirtualGrid.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"
#include "UColoaneExcel.h"
#include "UPrompter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QFont FontArial15(bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(15);
    f.setBold(bold);
    return f;
}
} // namespace

TExcelSelectieColoana::TExcelSelectieColoana(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ExcelSelectieColoana"));
    setWindowTitle(QStringLiteral("Selectie coloana EXCEL"));
    resize(701, 376);

    auto *sus = new QWidget(this);
    sus->setObjectName(QStringLiteral("RzPanel1"));
    Label2 = new QLabel(sus);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(FontArial15(true));
    // Label1 is never put in a layout; it stays hidden and only lends its font to LatimeColoana.
    Label2->hide();
    Label1 = new QLabel(sus);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(FontArial15(false));
    Label1->hide();
    auto *ls = new QHBoxLayout(sus);
    ls->setContentsMargins(8, 6, 8, 6);
    ls->addWidget(Label2);
    ls->addStretch();
    sus->setMinimumHeight(30);

    G = new TKelVirtualGrid(this);
    G->setObjectName(QStringLiteral("G"));
    G->SetHeaderHeight(48);
    G->SetNrColoaneFixe(0);
    G->SetOptiuni({});

    auto *jos = new QWidget(this);
    jos->setObjectName(QStringLiteral("RzPanel2"));
    RzBitBtn1 = ButonComanda(QStringLiteral("RzBitBtn1"), QStringLiteral("&Ok"), jos);
    RzBitBtn2 = ButonComanda(QStringLiteral("RzBitBtn2"), QStringLiteral("&Renunt"), jos);
    // Enter is the dialog's own (below): in the grid it is "Ok", on a button it presses that one.
    for (QPushButton *b : {RzBitBtn1, RzBitBtn2})
        b->setAutoDefault(false);
    auto *lj = new QHBoxLayout(jos);
    lj->setContentsMargins(8, 4, 8, 4);
    lj->addStretch();
    lj->addWidget(RzBitBtn1);
    lj->addWidget(RzBitBtn2);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(sus);
    l->addWidget(G, 1);
    l->addWidget(jos);

    connect(RzBitBtn1, &QPushButton::clicked, this, &TExcelSelectieColoana::RzBitBtn1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TExcelSelectieColoana::RzBitBtn2Click);

    G->OnGetCellValue = [this](TKelVirtualGridLine *Obj, int Coloana, TKelValoareDate &V) {
        const auto *linie = static_cast<TLinieGrid *>(Obj);
        // The index is checked because the grid may ask before Incarca or for a column past the
        // list; QStringList::value gives an empty text for a line past the column's end.
        if (ColoaneExcel && Coloana < ColoaneExcel->Count())
            V.SetString(ColoaneExcel->Item(Coloana).value(linie->Index));
    };
    // Every cell is read-only: the grid is for picking, not for editing.
    G->OnPotEdita = [](TKelVirtualGridLine *, int, bool &PotEdita) { PotEdita = false; };
    G->OnFormatCell = [this](TKelVirtualGridLine *, int Coloana, QColor &BkColor, QFont &, QColor &CuloareFont) {
        const bool aleasa = ColoaneExcel && Coloana < ColoaneExcel->Count()
                            && !ColoanaSelectata.isEmpty() && ColoaneExcel->Item(Coloana).Litere == ColoanaSelectata;
        // The picked column takes the palette's highlight colours on every row, so the whole
        // column reads as chosen.
        BkColor = palette().color(aleasa ? QPalette::Highlight : QPalette::Base);
        CuloareFont = palette().color(aleasa ? QPalette::HighlightedText : QPalette::Text);
    };
    G->OnSelectCell = [this](QObject *Sender, int ACol, int ARow, bool &CanSelect) {
        GSelectCell(Sender, ACol, ARow, CanSelect);
    };
    // The current cell does not move when the cell under the click is current already
    // (the first cell, when the picker opens), yet that click picks its column too.
    connect(G, &TKelVirtualGrid::CelulaApasata, this, [this](int Col, int) { AlegeColoana(Col); });

    FormCreate();
}

void TExcelSelectieColoana::FormCreate() { CentreazaForm(this); }

int TExcelSelectieColoana::LatimeColoana(const QStringList &texte) const
{
    // Example: with a maxWidth of 10 px and 120 px measured so far, any text of 12 characters or
    // fewer is skipped, because it cannot be wider. The result is the widest measured text, capped
    // at 300, plus a 12 px margin, so it lies between 12 and 312.
    const QFontMetrics fm(Label1->font());
    // A sheet of thousands of rows: texts too short to be wider than the widest so far are not
    // measured, and the measuring stops at the largest width.
    const int latimeLitera = std::max(1, fm.maxWidth());
    int latime = 0;
    for (const QString &t : texte) {
        if (t.size() * latimeLitera <= latime)
            continue;
        latime = std::max(latime, fm.horizontalAdvance(t));
        if (latime >= 300)
            break;
    }
    return std::min(latime, 300) + 12;
}

void TExcelSelectieColoana::Incarca(const TListaColoaneExcel *coloaneExcel)
{
    ColoaneExcel = coloaneExcel;
    G->BeginUpdate();
    G->ListaLinii()->Clear();
    G->Coloane()->Clear();
    for (int i = 0; i < ColoaneExcel->Count(); ++i) {
        const TColoanaExcel &coloana = ColoaneExcel->Item(i);
        TKelVirtualGridColumn *c = G->Coloane()->Add();
        // The header row's text beside the letters, so a column is found by what it holds.
        c->SetWidth(std::max(LatimeColoana(coloana), LatimeColoana({coloana.Denumire()})));
        c->SetNumeColoana(coloana.Denumire());
    }
    // All columns hold the same number of texts, so the first column's size gives the line count;
    // an empty list gets no lines.
    if (ColoaneExcel->Count() > 0)
        for (int r = 0; r < ColoaneExcel->Item(0).size(); ++r)
            G->ListaLinii()->AdaugaLinie(new TLinieGrid(r));
    G->EndUpdate();
}

void TExcelSelectieColoana::GSelectCell(QObject *, int ACol, int ARow, bool &CanSelect)
{
    CanSelect = true;
    // Moving the selection to row 0 is allowed but picks nothing; only rows from 1 pick a column.
    if (ARow >= 1)
        AlegeColoana(ACol);
}

void TExcelSelectieColoana::AlegeColoana(int ACol)
{
    if (!ColoaneExcel || ACol < 0 || ACol >= ColoaneExcel->Count())
        return;
    const QString &litere = ColoaneExcel->Item(ACol).Litere;
    // Picking the same column again skips the repaint and leaves the label as it is.
    if (litere == ColoanaSelectata)
        return;
    ColoanaSelectata = litere;
    G->RepaintGrid();
    Label2->setText(QStringLiteral("Ati selectat coloana ") + litere);
    Label2->show();
}

void TExcelSelectieColoana::RzBitBtn1Click()
{
    // Without a picked column Ok does nothing and the dialog stays open.
    if (!ColoanaSelectata.isEmpty())
        done(UI::RezultatOk);
}

void TExcelSelectieColoana::RzBitBtn2Click() { done(UI::RezultatRenunt); }

void TExcelSelectieColoana::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter on a focused button presses that button, so Enter on Renunt cancels; anywhere else
        // it acts as Ok.
        if (auto *b = qobject_cast<QPushButton *>(focusWidget()))
            b->click();
        else
            RzBitBtn1Click();
        return;
    }
    QDialog::keyPressEvent(e);
}
