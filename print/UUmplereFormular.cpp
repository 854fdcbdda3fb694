/*
 * Builds the filled pages of a form, one TArieUmpluta for each layout area. Goala creates the
 * areas with the layout's Top. Umple then reads each area's value from the database and turns it
 * into text: grades become a figures/words pair, qualifiers use a single area, and other fields
 * take a substring. CuTexte takes its texts from a callback instead. Both end in Finiseaza, which
 * applies the area customizations and font, fits each area through Potriveste, and then lets
 * ContinuaPeRandulDoi split long texts onto an empty second line. Lizibil is the readability test
 * that both the split and the page check use.
 */
#include "UUmplereFormular.h"
#include "UNota.h"
#include "UCapabilitatiImprimanta.h"
#include "UDm.h"
#include "UEditorCampNota.h"
#include "UEroare.h"
#include "UParticularizari.h"
#include "UPotrivireText.h"

#include <cmath>

bool Lizibilitate::Lizibil(const TArieUmpluta &a)
{
    // An area with no font, no shrink, or only blank text counts as readable.
    if (!a.AreFont || a.Celula >= a.CelulaInitiala || a.Text.trimmed().isEmpty())
        return true;
    // The floor is the larger of 2 mm in grid dots and 0.6 of the starting cell, rounded up. With
    // 12 dots per mm and a starting cell of 50, prag = max(24, 30) = 30, so a cell of 29 fails.
    const int prag = int(std::ceil(std::max(CelulaMinimaMm * TGrilaReferinta::PixeliPeMm, FractiuneMinima * a.CelulaInitiala)));
    // The cap means that a text starting below the 2 mm floor fails as soon as it shrinks at all.
    // For example, with a starting cell of 20, prag 24 becomes 20, and any cell under 20 fails.
    return a.Celula >= std::min(prag, a.CelulaInitiala);
}

namespace {

// As a finding or a message names an area of a layout.
QString NumeArie(const TArieFormular &a) { return a.Nume + QStringLiteral(".TFormularTextArea"); }

std::optional<int> Intreg(const QString &s)
{
    bool ok = false;
    // An empty or non-numeric string gives nullopt. This lets Umple tell a missing Denumire2 or
    // Denumire3 apart from a bad one.
    const int v = s.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The two areas of a grade field: the upper one gets the figures, the next lower one the words.
std::pair<int, int> Pereche(const TPaginaFormular &p, const TArieFormular &a)
{
    // The pair is every area with the same Denumire1 and Denumire3, compared case-insensitively,
    // and it includes a itself. So the first index is never -1.
    QList<int> pereche;
    for (int i = 0; i < p.Arii.size(); ++i)
        if (p.Arii[i].Denumire1.toUpper() == a.Denumire1.toUpper() && p.Arii[i].Denumire3.toUpper() == a.Denumire3.toUpper())
            pereche << i;
    // The sort uses the layout's Top values, and stable_sort keeps layout order for equal Tops.
    // value(1, -1) reports a lone area as having no words area.
    std::stable_sort(pereche.begin(), pereche.end(), [&](int x, int y) { return p.Arii[x].Top < p.Arii[y].Top; });
    return {pereche.value(0, -1), pereche.value(1, -1)};
}

// One text in place of a pair's two: the lower area hides and the upper one moves between the
// form's two lines.
void Singur(TPaginaUmpluta &p, int sus, int jos)
{
    if (jos < 0)
        return;
    p.Arii[jos].Ascunsa = true;
    // The midpoint is computed from the layout's Tops, not the filled ones, so calling this twice
    // gives the same place. For example, Tops 40 and 46 put the text at 43.
    p.Arii[sus].Top = (p.Model().Arii[sus].Top + p.Model().Arii[jos].Top) / 2;
}

} // namespace

TUmplereFormular::TUmplereFormular(std::shared_ptr<const TDocumentFormular> document) : m_document(std::move(document)) {}

const TScriereNota &TUmplereFormular::Scriere(int rol, bool cuArieLitere)
{
    // There are two slots per role, the odd one for a pair with a words area. The 8 slots cover
    // roles 0 to 3, and .at throws beyond them. The settings are read on the first use of each
    // slot and cached for the object's life.
    std::optional<TScriereNota> &s = m_scriere.at(size_t(rol * 2 + (cuArieLitere ? 1 : 0)));
    if (!s)
        s = TScriereNota::DinSetari(rol, cuArieLitere);
    return *s;
}

QList<TPaginaUmpluta> TUmplereFormular::UmpleToate(int idElev)
{
    QList<TPaginaUmpluta> r;
    // Pages are filled in order. An EEroare from any page propagates, and no partial list is
    // returned.
    for (int i = 0; i < m_document->Pagini.size(); ++i)
        r << Umple(i, idElev);
    return r;
}

TPaginaUmpluta TUmplereFormular::Goala(std::shared_ptr<const TDocumentFormular> document, int pagina, int idElev)
{
    TPaginaUmpluta p;
    p.Document = std::move(document);
    p.Pagina = pagina;
    p.IdElev = idElev;
    const TPaginaFormular &model = p.Model();
    // Each area keeps its layout index in Index so that Model(a) can find it. Top is copied
    // because the grade code moves it.
    p.Grila = TGrilaReferinta::Pentru(model.Hartie);
    for (int i = 0; i < model.Arii.size(); ++i) {
        TArieUmpluta a;
        a.Index = i;
        a.Top = model.Arii[i].Top;
        p.Arii << a;
    }
    return p;
}

TPaginaUmpluta TUmplereFormular::CuTexte(std::shared_ptr<const TDocumentFormular> document, int pagina,
                                         const std::function<QString(const TArieFormular &)> &text)
{
    // idElev -1 marks a page that has no student. Valoare stays unfilled, so VerificaPagina forms
    // no field groups for this page.
    TPaginaUmpluta p = Goala(std::move(document), pagina, -1);
    for (TArieUmpluta &a : p.Arii)
        a.Text = text(p.Model(a));
    Finiseaza(p);
    return p;
}

TPaginaUmpluta TUmplereFormular::Umple(int pagina, int idElev)
{
    TPaginaUmpluta p = Goala(m_document, pagina, idElev);
    const TPaginaFormular &model = p.Model();

    for (int i = 0; i < model.Arii.size(); ++i) {
        const TArieFormular &m = model.Arii[i];
        TArieUmpluta &a = p.Arii[i];
        QString f, pg, c;
        // Denumire1 is split into three parts. All three are empty for an area that is not tied to
        // any profile field; such an area keeps type "X" and an unfilled Valoare.
        TDM::DescompuneCod(m.Denumire1, f, pg, c);
        const QString valoare = DM->CitesteValoare(f, pg, c, idElev, -1);
        QString tip = QStringLiteral("X");
        if (!f.isEmpty() || !pg.isEmpty() || !c.isEmpty()) {
            const TLinieProfilCitita linie = DM->LinieProfil(f, pg, c);
            if (!linie.Exista)
                throw EEroare(QStringLiteral("%1 face referire la campul inexistent %2.%3.%4").arg(NumeArie(m), f, pg, c));
            tip = linie.TipDeDate;
            // Only field-backed areas record their value, and VerificaPagina groups areas by it.
            a.Valoare = {true, tip, valoare, linie.EtichetaEditor};
        }
        const bool nota = tip == QLatin1String("NOTA");
        const bool notaSauCalificativ = tip == QLatin1String("NOTA sau CALIFICATIV");
        const bool notaValida = EsteNotaValida(valoare);
        // A "NOTA" field always takes the grade path. "NOTA sau CALIFICATIV" takes it only when
        // the stored value is a valid grade; a qualifier falls through to the branch below.
        if (nota || (notaSauCalificativ && notaValida)) {
            const int rol = RolNota(m.Denumire3);
            if (rol < 0)
                throw EEroare(QStringLiteral("%1 specifica un camp \"NOTA\" cu Denumire3 = \"%2\"; Denumire3 ar trebui sa "
                                             "fie NOTA_DIPLOMA, NOTA_COTOR, MEDIE_DIPLOMA sau MEDIE_COTOR!")
                                  .arg(NumeArie(m), m.Denumire3));
            // Both areas of a pair reach this code with the same field, so the pair is written
            // twice. The result is the same because Singur and the Top reset both start from the
            // layout's values.
            auto [cifre, litere] = Pereche(model, m);
            // An empty grade still goes through TexteNota, with nullopt. Any other text that is
            // not a grade is shown as stored.
            if (notaValida || CitesteNota(valoare).Fel == TNotaCitita::Gol) {
                const TScriereNota &s = Scriere(rol, litere >= 0);
                const std::optional<int> n = notaValida ? std::optional<int>(int(TextInNota(valoare) / 100))
                                                        : std::nullopt;
                const TTexteNota t = TexteNota(n, s);
                // Modes from NotaSlashProcent on use both lines. The upper area goes back to its
                // own Top and the words area is shown.
                if (s.Mod >= NoteInLitere::NotaSlashProcent) {
                    p.Arii[cifre].Top = model.Arii[cifre].Top;
                    p.Arii[litere].Ascunsa = false;
                } else {
                    Singur(p, cifre, litere);
                }
                p.Arii[cifre].Text = t.Cifre;
                if (litere >= 0)
                    p.Arii[litere].Text = t.Litere;
            } else {
                // Not a grade: the page check refuses it, and the page shows the stored text as it is.
                Singur(p, cifre, litere);
                p.Arii[cifre].Text = valoare;
            }
            continue;
        }
        if (notaSauCalificativ) {
            const auto [sus, jos] = Pereche(model, m);
            Singur(p, sus, jos);
            p.Arii[sus].Text = valoare;
            continue;
        }
        // For example, with value "ABCDEFG", Denumire2 "3" and Denumire3 "4" give "CDEF".
        // Denumire2 "3" alone gives "C", and Denumire2 "0" gives an empty text.
        const std::optional<int> poz = Intreg(m.Denumire2), lung = Intreg(m.Denumire3);
        if (!m.Denumire2.isEmpty() && !poz)
            throw EEroare(QStringLiteral("%1 are denumire2=\"%2\" (adica nu un numar)").arg(NumeArie(m), m.Denumire2));
        if (!m.Denumire3.isEmpty() && !lung)
            throw EEroare(QStringLiteral("%1 are Denumire3=\"%2\" (adica nu un numar) (%3)")
                              .arg(NumeArie(m), m.Denumire3, m.Denumire1));
        // For boxes, a missing or non-positive Denumire2 means the value starts at its first
        // character. With 5 boxes, "ABCDEFG" gives "ABCDE".
        if (m.Casute > 0)
            // A row of boxes takes as many characters as it has boxes, from the first one named.
            a.Text = valoare.mid(std::max(1, poz.value_or(1)) - 1, m.Casute);
        else if (m.Denumire2.isEmpty())
            a.Text = valoare;
        else if (*poz < 1)
            a.Text.clear();
        else
            a.Text = valoare.mid(*poz - 1, m.Denumire3.isEmpty() ? 1 : std::max(0, *lung));
    }

    Finiseaza(p);
    return p;
}

void TUmplereFormular::Finiseaza(TPaginaUmpluta &p)
{
    const TDocumentFormular &d = *p.Document;
    TListaParticularizareTextArea &particularizari = TListaParticularizareTextArea::Instanta();
    for (TArieUmpluta &a : p.Arii) {
        const TArieFormular &m = p.Model(a);
        // A customization is looked up by the layout's window name and the area's name. A null
        // result means none applies.
        const TParticularizareTextArea *c = particularizari.Cauta(d.Fereastra, m.Nume);
        // Single-character areas (the boxes of a CNP) keep their own text.
        if (c && !c->TextRedefinit.isEmpty() && (a.Text.isEmpty() || a.Text.size() > 1))
            a.Text = c->TextRedefinit;
        // A definition no longer in the layout counts as none.
        const int fontParticular = c && !c->NumeFontFormular.isEmpty() ? d.IndexFont(c->NumeFontFormular) : -1;
        const TDefinitieFont *font = d.Font(fontParticular >= 0 ? fontParticular : m.Font);
        a.Aliniere = m.Aliniere;
        // Codes 1 to 3 choose left, centre and right. Any other code keeps the layout's alignment.
        if (c && c->Aliniere >= 1 && c->Aliniere <= 3)
            a.Aliniere = c->Aliniere == 1 ? TAliniere::Stanga : c->Aliniere == 2 ? TAliniere::Centru : TAliniere::Dreapta;
        // Without a font the area is neither fitted nor drawn, so its text stays but never prints.
        a.AreFont = font;
        if (font) {
            a.FaceName = font->FontName;
            a.Bold = font->Bold;
            a.Italic = font->Italic;
            a.MarimeMm = font->Size;
        }
        if (c) {
            // 1 forces the style on and 2 forces it off. These overrides run after the font's own
            // values so that they win.
            if (c->StilBold == 1 || c->StilBold == 2)
                a.Bold = c->StilBold == 1;
            if (c->StilItalic == 1 || c->StilItalic == 2)
                a.Italic = c->StilItalic == 1;
            if (!c->FontSpecificat.isEmpty())
                a.FaceName = c->FontSpecificat;
            // Each step of the customization's position counts half a millimetre, so 3 moves the
            // area by 1.5 mm. The shift counts only on paper.
            a.DeplasareX = 0.5 * c->PozitieOrizontala;
            a.DeplasareY = 0.5 * c->PozitieVerticala;
        }
        Potriveste(p, a);
    }
    // The split runs only after every area has been fitted, because it reads each area's fitted
    // cell through Lizibil.
    ContinuaPeRandulDoi(p);
}

void TUmplereFormular::Potriveste(TPaginaUmpluta &p, TArieUmpluta &a)
{
    if (!a.AreFont)
        return;
    const TArieFormular &m = p.Model(a);
    const double k = TGrilaReferinta::PixeliPeMm;
    // The area's width in dots, both edges counted, as the placement measures it.
    const int latime = Nearest(m.Width * k) + 1;
    // The starting cell comes from the font size, is at least 1 dot, and is capped by the cell of
    // the area's height, so the text cannot start taller than its area.
    a.CelulaInitiala = std::min(std::max(1, p.Grila.Celula(a.MarimeMm)), p.Grila.Celula(m.Height));
    if (m.Casute > 0) {
        // A box holds one character at the font's own size.
        const TStilText stil{a.FaceName, a.Bold, a.Italic};
        // The empty string gives the font's metrics at the starting cell for every box. A box does
        // not shrink for the whole text.
        const TPotrivire r = PotrivireText::Potriveste(stil, QString(), a.CelulaInitiala, latime, false);
        a.Celula = r.Celula;
        a.PixeliFont = r.PixeliFont;
        a.InaltimeText = r.InaltimeText;
        a.Ascendent = r.Ascendent;
        a.LatimiCasute.clear();
        // There is one width per character, in text order. The drawing centres each character in
        // its box by this width, and LatimeText is left unset here.
        for (const QChar ch : a.Text)
            a.LatimiCasute << PotrivireText::Potriveste(stil, QString(ch), a.CelulaInitiala, latime, false).LatimeText;
        return;
    }
    const TPotrivire r = PotrivireText::Potriveste({a.FaceName, a.Bold, a.Italic}, a.Text, a.CelulaInitiala, latime);
    a.Celula = r.Celula;
    a.PixeliFont = r.PixeliFont;
    a.InaltimeText = r.InaltimeText;
    a.Ascendent = r.Ascendent;
    a.LatimeText = r.LatimeText;
}

void TUmplereFormular::ContinuaPeRandulDoi(TPaginaUmpluta &p)
{
    const TPaginaFormular &model = p.Model();
    for (TArieUmpluta &unu : p.Arii) {
        const TArieFormular &m = model.Arii[unu.Index];
        // Only an unreadable area whose code ends in "_L1" is split. Its partner is the code
        // ending in "_L2"; for example, "NUME_L1" pairs with "NUME_L2".
        if (Lizibilitate::Lizibil(unu) || !m.Denumire1.endsWith(QLatin1String("_L1"), Qt::CaseInsensitive))
            continue;
        const QString codDoi = m.Denumire1.left(m.Denumire1.size() - 1) + QLatin1Char('2');
        const auto doi = std::find_if(p.Arii.begin(), p.Arii.end(), [&](const TArieUmpluta &a) {
            return model.Arii[a.Index].Denumire1.compare(codDoi, Qt::CaseInsensitive) == 0;
        });
        // The split is made only into a partner that exists, has a font, and is still blank, so a
        // real second-line value is never overwritten.
        if (doi == p.Arii.end() || !doi->AreFont || !doi->Text.trimmed().isEmpty())
            continue;
        // As many words as fit the first line at its own size; the rest goes on on the second.
        const QStringList cuvinte = unu.Text.simplified().split(QLatin1Char(' '));
        const int latime = Nearest(m.Width * TGrilaReferinta::PixeliPeMm) + 1;
        int k = 0;
        while (k < cuvinte.size()
               && PotrivireText::Incape({unu.FaceName, unu.Bold, unu.Italic}, cuvinte.mid(0, k + 1).join(QLatin1Char(' ')),
                                        unu.CelulaInitiala, latime))
            ++k;
        // k == 0 means even the first word does not fit on its own, and k == size means everything
        // fits. In both cases there is nothing to move.
        if (k == 0 || k == cuvinte.size())
            continue;
        unu.Text = cuvinte.mid(0, k).join(QLatin1Char(' '));
        doi->Text = cuvinte.mid(k).join(QLatin1Char(' '));
        // Both lines are fitted again with their new texts, so Lizibil and the drawing use the new
        // sizes.
        Potriveste(p, unu);
        Potriveste(p, *doi);
    }
}
