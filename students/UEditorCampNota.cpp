/*
 * Edits a grade in a numeric edit. The stored text is shown as a number, and a zero or missing
 * value shows as empty. A stored text that is no number is explained in the tooltip. PotSalva
 * refuses a grade outside the range, and SalveazaCamp writes the edit's text only when it changed
 * since the load.
 */
#include "UEditorCampNota.h"
#include "UNota.h"
#include "UKelNumEdit.h"
#include "UPrompter.h"

TEditorCampNota::TEditorCampNota(QWidget *Owner) : TEditorGeneric(Owner)
{
    KelNumEdit1 = new TKelNumEdit(this);
    KelNumEdit1->setObjectName(QStringLiteral("KelNumEdit1"));
    KelNumEdit1->setCursor(Qt::IBeamCursor);
    KelNumEdit1->SetKeepSelection(false);
    KelNumEdit1->SetRightAlignNonEdit(false);
    KelNumEdit1->SetAutoSelectOnEnter(true);
    KelNumEdit1->setFocusPolicy(Qt::StrongFocus);
    KelNumEdit1->SetNoDots(true);
    KelNumEdit1->SetNrCifreDupaVirgula(2);
    PuneControl(KelNumEdit1);
}

void TEditorCampNota::IncarcaCamp(const QString &CodFormular, const QString &CodPagina, const QString &CodCamp,
                                  const QString &AsociatCu, int IdElev, int IdInregistrare)
{
    TEditorGeneric::IncarcaCamp(CodFormular, CodPagina, CodCamp, AsociatCu, IdElev, IdInregistrare);
    const QString v = CitesteTextul(AsociatCu, IdElev, IdInregistrare);
    if (!v.isNull())
        KelNumEdit1->SetAsCurrency(TextInNota(v));
    // Missing, unreadable and zero grades all show as an empty edit.
    if (KelNumEdit1->CuDouaZecimale() == 0)
        KelNumEdit1->SetText(QString());
    // A stored text that is no number stays stored until the user types a grade; say what it is.
    KelNumEdit1->setToolTip(CitesteNota(v).Fel == TNotaCitita::Text
                                ? QStringLiteral("Valoarea stocata \"%1\" nu este o nota; ramane asa daca nu scrieti "
                                                 "alta.").arg(v)
                                : QString());
    // Taken after the zero-to-empty step, so a stored zero that is shown blank counts as unchanged
    // and is not rewritten.
    MemoreazaIncarcarea();
}

QString TEditorCampNota::ValoareAfisata() const { return KelNumEdit1->Text(); }

bool TEditorCampNota::PotSalva()
{
    // The range check applies only to a typed grade; an empty edit is accepted.
    if (KelNumEdit1->Text().trimmed().isEmpty())
        return true;
    const qint64 v = KelNumEdit1->AsCurrency();
    // Both bounds are inclusive: a value exactly at either limit passes. Outside them the user is
    // warned and the save stops.
    if (v < 50000) {
        UI::Avertizare(QStringLiteral("Nota este prea mica (campul \"%1\").").arg(NumeCamp()));
        return false;
    }
    if (v > 100000) {
        UI::Avertizare(QStringLiteral("Nota este prea mare (campul \"%1\").").arg(NumeCamp()));
        return false;
    }
    return true;
}

void TEditorCampNota::SalveazaCamp(int IdElev, int IdInregistrare, const QString &AsociatCu)
{
    // The edit's text is stored rather than its number, and SalveazaTextul skips the write when
    // the text is unchanged since the load.
    SalveazaTextul(IdElev, IdInregistrare, AsociatCu, KelNumEdit1->Text(), LungimeMaxima);
}

void TEditorCampNota::Goleste() { KelNumEdit1->SetText(QString()); }

