/*
 * Fills and checks a student's chosen pages, turns the findings into lines of text, and asks the
 * user before pages are written. VerificaElevul fills every asked page through TUmplereFormular
 * and then checks each filled page. A fill failure, other than EOprireProces, is kept as text and
 * leaves no filled pages, so Refuzat refuses that student. LiniiConstatari puts each finding on
 * one line, named by its page, and AcceptaPaginile uses those lines to refuse pages with errors or
 * to ask once about warnings.
 */
#include "UVerificareTiparire.h"
#include "UAfisareErori.h"
#include "UEroare.h"
#include "UPrompter.h"
#include "UUmplereFormular.h"

bool TVerificareElev::Refuzat(bool strict) const
{
    if (!EroareUmplere.isEmpty())
        return true;
    // A page with only a warning passes Refuzat() but fails Refuzat(true).
    return std::any_of(Pagini.begin(), Pagini.end(),
                       [strict](const TVerificarePagina &p) { return p.AreErori() || (strict && p.AreAvertismente()); });
}

bool TVerificareElev::AreAvertismente() const
{
    return std::any_of(Pagini.begin(), Pagini.end(), [](const TVerificarePagina &p) { return p.AreAvertismente(); });
}

QStringList TVerificareElev::Linii(TConstatare::TGravitate g) const
{
    QStringList r;
    // The failed fill's text counts only as an error, so Linii(Avertisment) never shows it.
    if (g == TConstatare::Eroare && !EroareUmplere.isEmpty())
        r << EroareUmplere;
    return r + LiniiConstatari(Pagini, g);
}

QStringList LiniiConstatari(const QList<TVerificarePagina> &verificari, TConstatare::TGravitate g)
{
    QStringList r;
    for (const TVerificarePagina &p : verificari)
        for (const TConstatare &c : p.De(g))
            r << (p.Pagina.isEmpty() ? c.Text() : p.Pagina + QStringLiteral(" - ") + c.Text());
    return r;
}

TVerificareElev VerificaElevul(TUmplereFormular &umplere, const QList<int> &pagini, int idElev)
{
    TVerificareElev v;
    v.IdElev = idElev;
    try {
        for (int p : pagini)
            v.Umplute << umplere.Umple(p, idElev);
    } catch (const EOprireProces &) {
        // EOprireProces leaves VerificaElevul as it is and is not recorded as this student's
        // error.
        throw;
    } catch (...) {
        // Whatever went wrong with one student, the others are still checked and printed.
        v.EroareUmplere = TextEroare(std::current_exception());
        // Pages filled before the failure are dropped, so Pagini stays empty and no part of the
        // student is kept.
        v.Umplute.clear();
        return v;
    }
    for (const TPaginaUmpluta &p : v.Umplute)
        v.Pagini << VerificaPagina(p);
    return v;
}

namespace {
// {"a", "b"} gives "- a\n- b".
QString Lista(const QStringList &linii) { return QStringLiteral("- ") + linii.join(QStringLiteral("\n- ")); }
} // namespace

bool AcceptaPaginile(const QList<TVerificarePagina> &verificari, const QString &ce)
{
    const QStringList erori = LiniiConstatari(verificari, TConstatare::Eroare);
    // Errors win: when there are any, warnings are not asked about at all.
    if (!erori.isEmpty()) {
        UI::Eroare(QStringLiteral("Nu pot %1: pe certificat s-ar tipari altceva decat ce este stocat.\n\n%2\n\n"
                                  "Corectati valorile (clic pe zona marcata cu rosu in previzualizare) si incercati "
                                  "din nou.")
                       .arg(ce, Lista(erori)));
        return false;
    }
    const QStringList avertismente = LiniiConstatari(verificari, TConstatare::Avertisment);
    if (avertismente.isEmpty())
        return true;
    return UI::Confirma(QStringLiteral("Verificati inainte de a %1:\n\n%2\n\nContinuati?").arg(ce, Lista(avertismente)));
}

bool AcceptaPaginaDeTiparit(const TPaginaUmpluta &pagina)
{
    return AcceptaPaginile({VerificaPagina(pagina)}, QStringLiteral("tipari pagina"));
}
