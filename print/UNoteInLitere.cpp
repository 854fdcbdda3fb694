/*
 * Turns a grade given in hundredths into figures and Romanian words and places it in a grade
 * field's pair of areas. PlaceGrade saves both areas' starting geometry and reads the role's
 * display mode once through TScriereNota::DinSetari. It then moves or hides the areas by that mode
 * and fills them with the texts TexteNota builds from GradeWords and Sutimi. The word tables are
 * indexed by the digit or tens digit itself, so their unused first entries are empty.
 */
#include "UNoteInLitere.h"

#include "QFormularTextArea.h"
#include "UInfoGlobal2005.h"
#include "URutineComune.h"

#include <QStringList>

namespace {

// Entry 10 serves the whole grade ten.
const QStringList Unitati{QString(), "UNU", "DOI", "TREI", "PATRU", "CINCI", QString::fromUtf8("ŞASE"),
                          QString::fromUtf8("ŞAPTE"), "OPT", QString::fromUtf8("NOUĂ"), "ZECE"};
const QStringList Adolescenti{"UNSPREZECE", QString::fromUtf8("DOUĂSPREZECE"), "TREISPREZECE", "PATRUSPREZECE",
                              "CINCISPREZECE", QString::fromUtf8("ŞASESPREZECE"), QString::fromUtf8("ŞAPTESPREZECE"),
                              "OPTSPREZECE", QString::fromUtf8("NOUĂSPREZECE")};
const QStringList Zeci{QString(), QString(), QString::fromUtf8("DOUĂZECI"), "TREIZECI", "PATRUZECI", "CINCIZECI",
                       QString::fromUtf8("ŞAIZECI"), QString::fromUtf8("ŞAPTEZECI"), "OPTZECI", QString::fromUtf8("NOUĂZECI")};

// Words for the two decimals h (0..99), joined without spaces: 5 gives "ZEROCINCI", 17
// "ŞAPTESPREZECE", 60 "ŞAIZECI", 63 "ŞAIZECIŞITREI".
QString Sutimi(int h)
{
    const int t = h / 10, u = h % 10;
    if (t == 0)
        return QStringLiteral("ZERO") + Unitati[u];
    // Tested before t == 1 because Adolescenti starts at eleven, so u - 1 would be -1 here.
    if (h == 10)
        return QStringLiteral("ZECE");
    if (t == 1)
        return Adolescenti[u - 1];
    if (u == 0)
        return Zeci[t];
    return Zeci[t] + QString::fromUtf8("ŞI") + Unitati[u];
}

} // namespace

NoteInLitere::TMod NoteInLitere::ModDinText(const QString &mod)
{
    // Text not found among the modes falls back to Nota.
    const int i = TInfoGlobal2005::Moduri.indexOf(mod);
    return i < 0 ? Nota : TMod(i);
}

QString GradeWords(int n, int kind)
{
    // For 963: intreg 9 and h 63, so a is "NOUĂ, 63" and b is "NOUĂ, ŞAIZECIŞITREI".
    const int intreg = n / 100, h = n % 100;
    const QString w = (intreg >= 1 && intreg <= 10) ? Unitati[intreg] : QString();
    QString a = w, b = w;
    // Ten and whole grades print without decimals, so kind 3 then gets no percent sign: 1000 gives
    // "(ZECE)".
    const bool faraZecimale = intreg == 10 || h == 0;
    if (!faraZecimale) {
        a = w + QStringLiteral(", ") + QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
        b = w + QStringLiteral(", ") + Sutimi(h);
    }
    switch (kind) {
    case 1: return QLatin1Char('(') + b + QLatin1Char(')');
    case 2: return QLatin1Char('(') + a + QLatin1Char(')');
    case 3: return QLatin1Char('(') + a + (faraZecimale ? QStringLiteral(")") : QStringLiteral("%)"));
    default: return {};
    }
}

TScriereNota TScriereNota::DinSetari(int role, bool cuArieLitere)
{
    using namespace NoteInLitere;
    // The printing only reads the settings.
    const TInfoGlobal2005 info(TInfoGlobal2005::DoarCitire);
    TScriereNota s{TMod(info.Mod(role)), info.LitereMari()};
    // The slash modes put the words in a second area; without one they fall back to a single text
    // with the words inline.
    if (s.Mod > NotaProcent && !cuArieLitere)
        s.Mod = NotaProcent;
    return s;
}

TTexteNota TexteNota(std::optional<int> grade, const TScriereNota &scriere)
{
    using namespace NoteInLitere;
    const TMod mod = scriere.Mod;
    TTexteNota t{QStringLiteral(" "), QStringLiteral(" ")};
    if (grade) {
        const QString cifre = FormatNumber(2, qint64(*grade) * 100);
        QString cuvinte;
        // Kind 3 serves both percent modes; in Nota the words stay empty.
        if (mod == NotaProcent || mod == NotaSlashProcent)
            cuvinte = GradeWords(*grade, 3);
        else if (mod == NotaSlashLitere)
            cuvinte = GradeWords(*grade, 1);
        // The slash modes split figures and words over the two areas, NotaProcent joins them in
        // the figures' text, and Nota keeps only the figures while the lower text stays a single
        // space.
        if (mod >= NotaSlashProcent) {
            t = {cifre, cuvinte};
        } else if (mod == NotaProcent) {
            t.Cifre = cifre + QLatin1Char(' ') + cuvinte;
        } else {
            t.Cifre = cifre;
        }
    } else {
        t.Cifre = QStringLiteral("----");
    }
    const auto caz = [&](const QString &s) { return scriere.LitereMari ? UpperRomanian(s) : LowerRomanian(s); };
    return {caz(t.Cifre), caz(t.Litere)};
}

void PlaceGrade(TFormularTextArea *numberArea, TFormularTextArea *wordsArea, std::optional<int> grade, int role)
{
    using namespace NoteInLitere;
    // With only a words area, that area takes the figures and no second area is used.
    if (!numberArea) {
        numberArea = wordsArea;
        wordsArea = nullptr;
    }
    if (!numberArea)
        return;
    numberArea->SalveazaGeometriaInitiala();
    if (wordsArea)
        wordsArea->SalveazaGeometriaInitiala();
    // The pointer acts as the flag; because DinSetari downgrades slash modes without a words area,
    // wordsArea is non-null in the next branch.
    const TScriereNota scriere = TScriereNota::DinSetari(role, wordsArea);
    if (scriere.Mod >= NotaSlashProcent) {
        numberArea->Set_Top(numberArea->TopInitial());
        wordsArea->show();
    } else if (wordsArea) {
        // The single text sits between the form's two lines.
        wordsArea->hide();
        // Halfway between the two starting tops: 40 and 48 give 44.
        numberArea->Set_Top((numberArea->TopInitial() + wordsArea->TopInitial()) / 2);
    }
    numberArea->ZoomChanged();
    const TTexteNota t = TexteNota(grade, scriere);
    numberArea->SetText(t.Cifre);
    if (wordsArea)
        wordsArea->SetText(t.Litere);
}
