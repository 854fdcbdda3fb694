#include "UVerificarePagina.h"

#include "UCnp.h"
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "UCapabilitatiImprimanta.h"
#include "UEditorCampCalificativ.h"
#include "UEditorCampNota.h"
#include "URutineComune.h"

#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <cmath>
#include <optional>

QString TConstatare::Nume(TGravitate g) { return g == Eroare ? QStringLiteral("Eroare") : QStringLiteral("Avertisment"); }

QString TConstatare::Text() const
{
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
    if (!eticheta.startsWith(QLatin1Char('[')) || !eticheta.contains(QLatin1Char(']')))
        return eticheta.trimmed();
    const qsizetype i = eticheta.indexOf(QLatin1Char(']'));
    const QString grup = eticheta.mid(1, i - 1).trimmed(), nume = eticheta.mid(i + 1).trimmed();
    return grup.isEmpty() ? nume : nume + QStringLiteral(" (") + grup + QLatin1Char(')');
}

QString Citat(const QString &t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

QString Mm(double mm) { return QLocale(QLocale::Romanian).toString(mm, 'f', 1); }

// The areas that show one field, in the page's order.
struct TGrupCamp
{
    QString Camp;
    TFormularTextArea::TValoareUmpluta Valoare;
    QList<TFormularTextArea *> Arii;
};

// A box of a group spreads characters Denumire2 .. Denumire2 + length - 1 of the value.
struct TCutie
{
    TFormularTextArea *Arie;
    int Pozitie, Lungime;
};

std::optional<TCutie> Cutie(TFormularTextArea *a)
{
    bool ok = false;
    const int p = a->Denumire2().toInt(&ok);
    if (a->Denumire2().isEmpty() || !ok || p < 1)
        return std::nullopt;
    const int l = a->Denumire3().isEmpty() ? 1 : a->Denumire3().toInt();
    return TCutie{a, p, std::max(0, l)};
}

QStringList Nume(const QList<TFormularTextArea *> &arii)
{
    QStringList r;
    for (const TFormularTextArea *a : arii)
        r << a->objectName();
    return r;
}

bool TreisprezeceCifre(const QString &v)
{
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
    explicit TVerificare(TVerificarePagina &r) : m_r(r) {}

    void Camp(const TGrupCamp &g)
    {
        const QString &v = g.Valoare.Valoare;
        const QString &tip = g.Valoare.Tip;
        const bool gol = v.trimmed().isEmpty();
        QList<TFormularTextArea *> vizibile;
        for (TFormularTextArea *a : g.Arii)
            if (!a->isHidden())
                vizibile << a;
        const QList<TFormularTextArea *> &pentruNota = vizibile.isEmpty() ? g.Arii : vizibile;
        const QString calificative = TEditorCampCalificativ::Calificative().join(QStringLiteral(", "));

        if (!gol && tip == QLatin1String("NOTA") && !TEditorCampNota::EsteNotaValida(v))
            Adauga(TConstatare::Eroare, g, pentruNota,
                   Citat(v) + QStringLiteral(" nu este o nota: se asteapta o nota intre 5 si 10, cu cel mult doua "
                                             "zecimale."));
        if (!gol && tip == QLatin1String("NOTA sau CALIFICATIV") && !TEditorCampNota::EsteNotaValida(v)
            && !TEditorCampCalificativ::EsteCalificativCunoscut(v))
            Adauga(TConstatare::Eroare, g, pentruNota,
                   Citat(v) + QStringLiteral(" nu este nici o nota intre 5 si 10 (cu cel mult doua zecimale), nici un "
                                             "calificativ cunoscut (%1).").arg(calificative));
        if (!gol && tip == QLatin1String("CALIFICATIV") && !TEditorCampCalificativ::EsteCalificativCunoscut(v))
            Adauga(TConstatare::Eroare, g, g.Arii,
                   Citat(v) + QStringLiteral(" nu este un calificativ cunoscut (%1).").arg(calificative));

        QList<TCutie> cutii;
        for (TFormularTextArea *a : g.Arii)
            if (const std::optional<TCutie> c = Cutie(a))
                cutii << *c;
        bool cnpInCutii = false;
        if (!cutii.isEmpty() && !gol)
            cnpInCutii = Cutii(g, cutii);
        if (!gol && tip == QLatin1String("CNP") && !cnpInCutii)
            CnpGresit(g, g.Arii);

        const bool necesar = std::any_of(g.Arii.begin(), g.Arii.end(), [](const TFormularTextArea *a) { return a->Necesar(); });
        if (necesar && gol)
            Adauga(TConstatare::Avertisment, g, g.Arii, QStringLiteral("nu este completat, dar certificatul il cere."));
    }

    // A text the fit on paper shrinks below a readable size.
    void Marime(TFormularTextArea *a)
    {
        if (qobject_cast<TFormularGraphic *>(a) || a->EffectiveText().trimmed().isEmpty() || m_cuEroare.contains(a))
            return;
        // The fit shrinks one pixel at a time; as the width grows with the cell, a text that fits at
        // the smallest readable cell ends at or above it, and only the others need the whole search.
        const std::optional<TFormularTextArea::TTextTiparit> s = a->MasoaraTiparit(Referinta(), Dispozitiv(), 0, 0, false);
        if (!s)
            return;
        const int latime = s->Right - s->Left + 1;
        const auto incape = [&](const QFont &f) { return QFontMetrics(f, Dispozitiv()).horizontalAdvance(s->Parametri.Text) <= latime; };
        if (incape(s->Font))
            return;
        const int prag = int(std::ceil(std::max(VerificarePagina::CelulaMinimaMm * PixeliPeMm,
                                                VerificarePagina::FractiuneMinima * s->CelulaInitiala)));
        if (prag <= s->CelulaInitiala && incape(TFormularTextArea::FontCelula(s->Parametri, prag, Dispozitiv())))
            return;
        const std::optional<TFormularTextArea::TTextTiparit> t = a->MasoaraTiparit(Referinta(), Dispozitiv(), 0, 0);
        const double mm = t->Celula / PixeliPeMm, initial = t->CelulaInitiala / PixeliPeMm;
        TGrupCamp g;
        g.Camp = a->ValoareUmpluta().Umpluta ? a->Denumire1() : QString();
        g.Valoare = a->ValoareUmpluta();
        if (!g.Valoare.Umpluta)
            g.Valoare.Valoare = a->EffectiveText();
        Adauga(TConstatare::Avertisment, g, {a},
               QStringLiteral("textul %1 nu incape in zona lui: s-ar tipari cu litere de %2 mm in loc de %3 mm, greu de "
                              "citit.")
                   .arg(Citat(a->EffectiveText()), Mm(mm), Mm(initial)));
    }

private:
    // Returns whether the boxes hold a CNP (then their own check said all about it).
    bool Cutii(const TGrupCamp &g, const QList<TCutie> &cutii)
    {
        const QString &v = g.Valoare.Valoare;
        QList<TFormularTextArea *> arii;
        int ultima = 0;
        for (const TCutie &c : cutii) {
            arii << c.Arie;
            ultima = std::max(ultima, c.Pozitie + c.Lungime - 1);
        }
        if (v.size() > ultima)
            Adauga(TConstatare::Eroare, g, arii,
                   Citat(v) + QStringLiteral(" are %1 caractere, dar formularul are loc doar pentru %2.")
                                  .arg(v.size())
                                  .arg(ultima));
        for (const TCutie &c : cutii) {
            const QString p = c.Arie->Pretiparit();
            if (p.isEmpty() || v.startsWith(p))
                continue;
            const QString citit = p + v.mid(c.Pozitie - 1, c.Lungime);
            Adauga(TConstatare::Eroare, g, {c.Arie},
                   Citat(v) + QStringLiteral(" nu incepe cu %1, tiparit deja pe formular: pe certificat s-ar citi %2.")
                                  .arg(Citat(p), Citat(citit)));
        }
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
    void CnpGresit(const TGrupCamp &g, const QList<TFormularTextArea *> &arii)
    {
        const TVerificareCnp v = VerificaCnp(g.Valoare.Valoare);
        if (!v.Valid())
            Adauga(TConstatare::Avertisment, g, arii,
                   Citat(g.Valoare.Valoare) + QStringLiteral(" nu este un cod numeric personal valid: %1.").arg(v.Text));
    }

    void Adauga(TConstatare::TGravitate gr, const TGrupCamp &g, const QList<TFormularTextArea *> &arii,
                const QString &mesaj)
    {
        TConstatare c;
        c.Gravitate = gr;
        c.Arii = Nume(arii);
        c.Camp = g.Camp;
        c.Eticheta = Eticheta(g.Valoare.Eticheta);
        c.TextBrut = g.Valoare.Valoare;
        c.Mesaj = mesaj;
        m_r.Constatari << c;
        if (gr == TConstatare::Eroare)
            m_cuEroare << arii;
    }

    // The text is measured as on an A4 landscape sheet at 1200 dots per inch, the resolution of
    // the PDF export; a printer's own resolution changes the cell by less than a pixel of its own.
    static constexpr double Dpi = 1200;
    static constexpr double PixeliPeMm = Dpi / 25.4;
    static const TCapabilitatiImprimanta &Referinta()
    {
        static const QRect hartie(0, 0, int(297 * PixeliPeMm), int(210 * PixeliPeMm));
        static const TCapabilitatiImprimanta cap = TCapabilitatiImprimanta::DinDreptunghiuri(hartie, hartie, Dpi, Dpi);
        return cap;
    }
    static QPaintDevice *Dispozitiv()
    {
        static QImage img = [] {
            QImage i(1, 1, QImage::Format_RGB32);
            i.setDotsPerMeterX(qRound(Dpi / 0.0254));
            i.setDotsPerMeterY(qRound(Dpi / 0.0254));
            return i;
        }();
        return &img;
    }

    TVerificarePagina &m_r;
    QList<TFormularTextArea *> m_cuEroare;
};

} // namespace

TVerificarePagina VerificaPagina(const TFormularDePrintat *pagina, const QString &titlu)
{
    TVerificarePagina r;
    r.Pagina = titlu;
    if (!pagina)
        return r;
    QList<TGrupCamp> grupuri;
    for (TFormularTextArea *a : pagina->TextAreas()) {
        if (!a->ValoareUmpluta().Umpluta)
            continue;
        const QString camp = a->Denumire1().toUpper();
        auto it = std::find_if(grupuri.begin(), grupuri.end(), [&](const TGrupCamp &g) { return g.Camp.toUpper() == camp; });
        if (it == grupuri.end())
            grupuri.append({a->Denumire1(), a->ValoareUmpluta(), {a}});
        else
            it->Arii << a;
    }
    TVerificare v(r);
    for (const TGrupCamp &g : grupuri)
        v.Camp(g);
    for (TFormularTextArea *a : pagina->TextAreas())
        v.Marime(a);
    return r;
}
