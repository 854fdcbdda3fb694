/*
 * Checks a filled page and collects its findings as errors and warnings. VerificaPagina groups the
 * field-backed areas by field code. Camp checks each group's value against its type, its box
 * layout, the form's preprinted prefix, the CNP rules and whether the field is required. Marime
 * then warns about each area that was shrunk below readable size. Adauga remembers every area that
 * got an error, and since all Camp calls run before Marime, those areas get no size warning on
 * top.
 */
#include "UVerificarePagina.h"
#include "UNota.h"
#include "UCnp.h"
#include "UEditorCampCalificativ.h"
#include "UEditorCampNota.h"
#include "URutineComune.h"

#include "UPaginaUmpluta.h"
#include "UUmplereFormular.h"

#include <QLocale>
#include <cmath>
#include <optional>

QString TConstatare::Nume(TGravitate g) { return g == Eroare ? QStringLiteral("Eroare") : QStringLiteral("Avertisment"); }

QString TConstatare::Text() const
{
    // The finding names the field's label first, then the field code, then the first area's name.
    // It gives an empty name if there is none of these.
    const QString cine = !Eticheta.isEmpty() ? Eticheta : !Camp.isEmpty() ? Camp : Arii.value(0);
    return cine + QStringLiteral(": ") + Mesaj;
}

int TVerificarePagina::Numar(TConstatare::TGravitate g) const
{
    return int(std::count_if(Constatari.begin(), Constatari.end(), [g](const TConstatare &c) { return c.Gravitate == g; }));
}

QList<TConstatare> TVerificarePagina::De(TConstatare::TGravitate g) const
{
    QList<TConstatare> r;
    for (const TConstatare &c : Constatari)
        if (c.Gravitate == g)
            r << c;
    return r;
}

namespace {

// "[Examen - Certificat]Nota proba practica" -> "Nota proba practica (Examen - Certificat)".
QString Eticheta(const QString &eticheta)
{
    // '[' must be the first character, and the group ends at the first ']'. "[]Nume" gives just
    // "Nume".
    if (!eticheta.startsWith(QLatin1Char('[')) || !eticheta.contains(QLatin1Char(']')))
        return eticheta.trimmed();
    const qsizetype i = eticheta.indexOf(QLatin1Char(']'));
    const QString grup = eticheta.mid(1, i - 1).trimmed(), nume = eticheta.mid(i + 1).trimmed();
    return grup.isEmpty() ? nume : nume + QStringLiteral(" (") + grup + QLatin1Char(')');
}

QString Citat(const QString &t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

// Romanian formatting uses a decimal comma, so 2.5 becomes "2,5".
QString Mm(double mm) { return QLocale(QLocale::Romanian).toString(mm, 'f', 1); }

// The areas that show one field, in the page's order.
struct TGrupCamp
{
    QString Camp;
    TValoareCitita Valoare;
    QList<const TArieUmpluta *> Arii;
};

// A box of a group spreads characters Denumire2 .. Denumire2 + length - 1 of the value.
struct TCutie
{
    const TArieUmpluta *Arie;
    int Pozitie, Lungime;
};

bool TreisprezeceCifre(const QString &v)
{
    // The test accepts exactly thirteen ASCII digits; signs, spaces and other digits fail.
    if (v.size() != 13)
        return false;
    for (QChar c : v)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

class TVerificare
{
public:
    TVerificare(const TPaginaUmpluta &p, TVerificarePagina &r) : m_p(p), m_r(r) {}

    void Camp(const TGrupCamp &g)
    {
        const QString &v = g.Valoare.Valoare;
        const QString &tip = g.Valoare.Tip;
        // All type checks skip a blank value. Only the required-field check below applies to one.
        const bool gol = v.trimmed().isEmpty();
        QList<const TArieUmpluta *> vizibile;
        for (const TArieUmpluta *a : g.Arii)
            if (!a->Ascunsa)
                vizibile << a;
        // Grade findings name only the visible areas, so a hidden words area is left out. When
        // every area is hidden, they name all of them.
        const QList<const TArieUmpluta *> &pentruNota = vizibile.isEmpty() ? g.Arii : vizibile;
        const QString calificative = Calificative().join(QStringLiteral(", "));

        if (!gol && tip == QLatin1String("NOTA") && !EsteNotaValida(v))
            Adauga(TConstatare::Eroare, g, pentruNota,
                   Citat(v) + QStringLiteral(" nu este o nota: se asteapta o nota intre 5 si 10, cu cel mult doua "
                                             "zecimale."));
        if (!gol && tip == QLatin1String("NOTA sau CALIFICATIV") && !EsteNotaValida(v)
            && !EsteCalificativCunoscut(v))
            Adauga(TConstatare::Eroare, g, pentruNota,
                   Citat(v) + QStringLiteral(" nu este nici o nota intre 5 si 10 (cu cel mult doua zecimale), nici un "
                                             "calificativ cunoscut (%1).").arg(calificative));
        if (!gol && tip == QLatin1String("CALIFICATIV") && !EsteCalificativCunoscut(v))
            Adauga(TConstatare::Eroare, g, g.Arii,
                   Citat(v) + QStringLiteral(" nu este un calificativ cunoscut (%1).").arg(calificative));

        QList<TCutie> cutii;
        for (const TArieUmpluta *a : g.Arii) {
            const TArieFormular &m = m_p.Model(*a);
            bool ok = false;
            const int poz = m.Denumire2.toInt(&ok);
            // This mirrors how Umple cuts the value. Boxes start at Denumire2 or at 1 and span
            // Casute characters. A positioned area starts at Denumire2 (at least 1) and spans
            // Denumire3, or 1 if that is empty. A non-numeric Denumire3 here counts as 0.
            if (m.Casute > 0)
                cutii << TCutie{a, m.Denumire2.isEmpty() || !ok ? 1 : std::max(1, poz), m.Casute};
            else if (!m.Denumire2.isEmpty() && ok && poz >= 1)
                cutii << TCutie{a, poz, m.Denumire3.isEmpty() ? 1 : std::max(0, m.Denumire3.toInt())};
        }
        bool cnpInCutii = false;
        if (!cutii.isEmpty() && !gol)
            cnpInCutii = Cutii(g, cutii);
        // A CNP that is not spread over boxes is checked here. A CNP in boxes has already been
        // checked inside Cutii.
        if (!gol && tip == QLatin1String("CNP") && !cnpInCutii)
            CnpGresit(g, g.Arii);

        // The field is required when any of its areas is marked Necesar.
        const bool necesar = std::any_of(g.Arii.begin(), g.Arii.end(), [this](const TArieUmpluta *a) { return m_p.Model(*a).Necesar; });
        if (necesar && gol)
            Adauga(TConstatare::Avertisment, g, g.Arii, QStringLiteral("nu este completat, dar certificatul il cere."));
    }

    // A text the fit shrinks below a readable size.
    void Marime(const TArieUmpluta &a)
    {
        // Areas that already have an error, hidden areas and readable areas get no size warning.
        if (m_cuEroare.contains(&a) || a.Ascunsa || Lizibilitate::Lizibil(a))
            return;
        TGrupCamp g;
        // An area with no field has no code. It then reports its own text as the value.
        g.Camp = a.Valoare.Umpluta ? m_p.Model(a).Denumire1 : QString();
        g.Valoare = a.Valoare;
        if (!g.Valoare.Umpluta)
            g.Valoare.Valoare = a.Text;
        Adauga(TConstatare::Avertisment, g, {&a},
               QStringLiteral("textul %1 nu incape in zona lui: s-ar tipari cu litere de %2 mm in loc de %3 mm, greu de "
                              "citit.")
                   .arg(Citat(a.Text), Mm(a.CelulaMm()), Mm(a.CelulaInitialaMm())));
    }

private:
    // Returns whether the boxes hold a CNP (then their own check said all about it).
    bool Cutii(const TGrupCamp &g, const QList<TCutie> &cutii)
    {
        const QString &v = g.Valoare.Valoare;
        QList<const TArieUmpluta *> arii;
        int ultima = 0;
        for (const TCutie &c : cutii) {
            arii << c.Arie;
            // ultima is the last character any box covers. Boxes at 1 with length 6 and at 7 with
            // length 7 give 13, so a 14-character value is reported as too long.
            ultima = std::max(ultima, c.Pozitie + c.Lungime - 1);
        }
        if (v.size() > ultima)
            Adauga(TConstatare::Eroare, g, arii,
                   Citat(v) + QStringLiteral(" are %1 caractere, dar formularul are loc doar pentru %2.")
                                  .arg(v.size())
                                  .arg(ultima));
        for (const TCutie &c : cutii) {
            const QString p = m_p.Model(*c.Arie).Pretiparit;
            if (p.isEmpty())
                continue;
            // citit is what the certificate would show: the preprinted prefix followed by the
            // slice that goes into this box.
            const QString citit = p + v.mid(c.Pozitie - 1, c.Lungime);
            if (!v.startsWith(p))
                Adauga(TConstatare::Eroare, g, {c.Arie},
                       Citat(v) + QStringLiteral(" nu incepe cu %1, tiparit deja pe formular: pe certificat s-ar citi %2.")
                                      .arg(Citat(p), Citat(citit)));
            else if (v.size() < c.Pozitie + c.Lungime - 1)
                Adauga(TConstatare::Eroare, g, {c.Arie},
                       Citat(v) + QStringLiteral(" este doar ce formularul are deja tiparit (%1): casuta de dupa ar ramane "
                                                 "goala si pe certificat s-ar citi %2.")
                                      .arg(Citat(p), Citat(citit)));
        }
        // Only a CNP field returns true. For other types the caller still runs its own checks.
        if (g.Valoare.Tip != QLatin1String("CNP"))
            return false;
        if (!TreisprezeceCifre(v))
            Adauga(TConstatare::Eroare, g, arii,
                   Citat(v) + QStringLiteral(" nu are cele 13 cifre ale unui cod numeric personal, cate casute are "
                                             "formularul."));
        else
            CnpGresit(g, arii);
        return true;
    }

    // A code of the right form whose date, county or check digit is wrong: printed, with the reason.
    void CnpGresit(const TGrupCamp &g, const QList<const TArieUmpluta *> &arii)
    {
        // A well-formed but invalid code gives a warning, not an error, so it does not stop later
        // size warnings for those areas.
        const TVerificareCnp v = VerificaCnp(g.Valoare.Valoare);
        if (!v.Valid())
            Adauga(TConstatare::Avertisment, g, arii,
                   Citat(g.Valoare.Valoare) + QStringLiteral(" nu este un cod numeric personal valid: %1.").arg(v.Text));
    }

    void Adauga(TConstatare::TGravitate gr, const TGrupCamp &g, const QList<const TArieUmpluta *> &arii,
                const QString &mesaj)
    {
        TConstatare c;
        c.Gravitate = gr;
        for (const TArieUmpluta *a : arii)
            c.Arii << m_p.Model(*a).Nume;
        c.Camp = g.Camp;
        c.Eticheta = Eticheta(g.Valoare.Eticheta);
        c.TextBrut = g.Valoare.Valoare;
        c.Mesaj = mesaj;
        m_r.Constatari << c;
        // Only errors are remembered, and this is what Marime reads to skip those areas.
        if (gr == TConstatare::Eroare)
            m_cuEroare << arii;
    }

    const TPaginaUmpluta &m_p;
    TVerificarePagina &m_r;
    QList<const TArieUmpluta *> m_cuEroare;
};

} // namespace

TVerificarePagina VerificaPagina(const TPaginaUmpluta &pagina)
{
    TVerificarePagina r;
    r.Pagina = pagina.Titlu();
    QList<TGrupCamp> grupuri;
    for (const TArieUmpluta &a : pagina.Arii) {
        // Areas without a field value, such as fixed text or pages from CuTexte, are not grouped.
        if (!a.Valoare.Umpluta)
            continue;
        const QString &cod = pagina.Model(a).Denumire1;
        // Groups match codes case-insensitively and keep the order in which they first appear. A
        // group takes its code and its value from its first area.
        auto it = std::find_if(grupuri.begin(), grupuri.end(), [&](const TGrupCamp &g) { return g.Camp.compare(cod, Qt::CaseInsensitive) == 0; });
        if (it == grupuri.end())
            grupuri.append({cod, a.Valoare, {&a}});
        else
            it->Arii << &a;
    }
    TVerificare v(pagina, r);
    for (const TGrupCamp &g : grupuri)
        v.Camp(g);
    // Size checks run after every field check, so that areas with errors are already known.
    for (const TArieUmpluta &a : pagina.Arii)
        v.Marime(a);
    return r;
}
