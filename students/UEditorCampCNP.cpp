#include "UEditorCampCNP.h"
#include "UCampCnp.h"
#include "UCnp.h"
#include "UDenumireInregistrare.h"
#include "UPrompter.h"
#include "URutineComune.h"

#include <QLineEdit>
#include <QValidator>

namespace {
// A code has no blanks: those typed or pasted around or inside it go (a code copied from a
// spreadsheet cell keeps all its digits), and more than 13 characters are refused, never cut.
// A longer value stored earlier still loads whole, to be seen and corrected.
class TValidatorCnp : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        QString faraBlancuri;
        int p = 0;
        for (int i = 0; i < input.size(); ++i) {
            if (input[i].isSpace() || input[i].unicode() < 32)
                continue;
            faraBlancuri += input[i];
            if (i < pos)
                ++p;
        }
        input = faraBlancuri;
        pos = p;
        return input.size() > TEditorCampCNP::LungimeCnp ? Invalid : Acceptable;
    }
};
} // namespace

TEditorCampCNP::TEditorCampCNP(QWidget *Owner) : TEditorCampEdit(Owner)
{
    RzEdit1->setValidator(new TValidatorCnp(RzEdit1));
}

void TEditorCampCNP::IncarcaCamp(const QString &CodFormular, const QString &CodPagina, const QString &CodCamp,
                                 const QString &AsociatCu, int IdElev, int IdInregistrare)
{
    TEditorCampEdit::IncarcaCamp(CodFormular, CodPagina, CodCamp, AsociatCu, IdElev, IdInregistrare);
    m_alElevului = AsociatCu == QLatin1String("ELEVI");
    m_elev = IdElev;
}

bool TEditorCampCNP::PotSalva()
{
    const QString cnp = TextDeSalvat(RzEdit1->text(), LungimeMaxima);
    // Checked as it will be stored: blanks typed or pasted around the code do not count.
    const TVerificareCnp v = VerificaCnp(RzEdit1->text().trimmed());
    if (!v.Valid()
        && !UI::ConfirmaImplicitNu(
            QStringLiteral("Codul numeric personal este eronat: %1. Sigur doriti sa continuati?").arg(v.Text)))
        return false;
    if (!m_alElevului || cnp.isEmpty())
        return true;
    // The import finds students by their code: two students with one code cannot be told apart.
    QList<int> altii = TCampCnp{CodFormular(), CodPagina(), CodCamp()}.Elevi(cnp);
    altii.removeAll(m_elev);
    if (altii.isEmpty())
        return true;
    QString cine = QStringLiteral("\"%1\"").arg(NumeElev(altii.first()).simplified());
    if (altii.size() > 1)
        cine += QStringLiteral(" (si inca %1 elevi)").arg(altii.size() - 1);
    return UI::ConfirmaImplicitNu(QStringLiteral("Codul numeric personal %1 il are deja elevul %2.\nDoi elevi cu acelasi "
                                                 "CNP nu mai pot fi deosebiti la preluarea din Excel. Sigur doriti sa "
                                                 "salvati?")
                                      .arg(cnp, cine));
}
