#pragma once
#include "UNoteInLitere.h"
#include "UPaginaUmpluta.h"

#include <array>
#include <memory>
#include <optional>

// Fills a document's pages for a student from the database: each area's value through the
// profile (inheritance, school links), grades in figures and words, box groups one character a
// box, the area's customization, and the fit of every text on the reference grid. The grade
// settings are read once per object. A long value whose field has an empty second line goes on
// on that line at a word boundary, rather than shrinking below a readable size. Raises EEroare
// for a field the profile lacks or a layout value it cannot use, naming the area.
class TUmplereFormular
{
public:
    explicit TUmplereFormular(std::shared_ptr<const TDocumentFormular> document);

    // The caller may hold a TCitireInBloc around many fills.
    TPaginaUmpluta Umple(int pagina, int idElev);
    QList<TPaginaUmpluta> UmpleToate(int idElev);

    const std::shared_ptr<const TDocumentFormular> &Document() const { return m_document; }

    // A page with the given texts in its areas, without the database (a form being drawn, the
    // tests): the customizations and the fit as for a student's page.
    static TPaginaUmpluta CuTexte(std::shared_ptr<const TDocumentFormular> document, int pagina,
                                  const std::function<QString(const TArieFormular &)> &text);

private:
    const TScriereNota &Scriere(int rol, bool cuArieLitere);
    static TPaginaUmpluta Goala(std::shared_ptr<const TDocumentFormular> document, int pagina, int idElev);
    // The customizations, the fit, the second lines.
    static void Finiseaza(TPaginaUmpluta &p);
    static void Potriveste(TPaginaUmpluta &p, TArieUmpluta &a);
    static void ContinuaPeRandulDoi(TPaginaUmpluta &p);

    std::shared_ptr<const TDocumentFormular> m_document;
    std::array<std::optional<TScriereNota>, 8> m_scriere;
};

// The fit's floor: under this cell (mm) a text is hard to read on paper; the smallest font the
// layouts draw with is 2.5 mm (the grade words).
namespace Lizibilitate {
constexpr double CelulaMinimaMm = 2.0;
// A text kept under this part of the cell it starts from no longer matches its neighbours.
constexpr double FractiuneMinima = 0.6;
// Whether the area's fit left it readable.
bool Lizibil(const TArieUmpluta &a);
} // namespace Lizibilitate
