/*
 * Keeps the printer-preparation settings in memory and moves them to and from one settings key.
 * All answers, margins and the printer go as one comma-separated text under a single value, and
 * the two mirror settings go as two more values. Every constructor loads; the first
 * reading-and-writing instance alive becomes the current one and saves on destruction unless Save
 * already ran. Reading keeps each item that fails at its default and reports all the damaged items
 * together. The comma-list codec and the number conversions below write reals with a comma as the
 * decimal mark.
 */
#include "UAllStuffReg.h"
#include "UAfisareErori.h"
#include "UAvertizareOData.h"
#include "UEroare.h"
#include "UKelQuickRegStuff.h"

#include <QLocale>
#include <QSettings>
#include <cmath>

const QString TAllStuffReg::Cheie = QStringLiteral("SOFTWARE\\Tavrin SOFT\\Velunda\\2009\\Certavo");

namespace {
// Set only by the first read-write instance while none is registered; later ones made while it
// lives are not registered.
TAllStuffReg *g_curent = nullptr;
constexpr int NumarElemente = 12;

const QString NumeAll = QStringLiteral("all");
const QString NumeFata = QStringLiteral("OglindescFata");
const QString NumeVerso = QStringLiteral("OglindescVerso");

// Read back by CitesteTextAll, where any text but "1" is false.
QString Bool(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

// Codes 1 to 32, spaces and control characters, count as blanks around items; code 0 does not.
bool EsteSeparatorAlb(QChar c) { return c.unicode() >= 1 && c.unicode() <= ' '; }

const QString UndeExpert = QStringLiteral("Refaceti pregatirea imprimantei din \"Configurare imprimanta\".");
const QString UndeHartie = QStringLiteral("Corectati valoarea in fereastra care cere introducerea diplomei, la "
                                          "urmatoarea tiparire.");
} // namespace

TAllStuffReg::TAllStuffReg(TMod mod) : m_mod(mod)
{
    Load();
    if (!g_curent && m_mod == CitireSiScriere)
        g_curent = this;
}

// Saves only in read-write mode and only if Save was not called. Save sets m_scris before writing,
// so a save that failed earlier is not repeated here.
TAllStuffReg::~TAllStuffReg()
{
    if (g_curent == this)
        g_curent = nullptr;
    if (m_mod == CitireSiScriere && !m_scris)
        IncearcaSiArata([this] { Save(); });
}

TAllStuffReg *TAllStuffReg::Curent() { return g_curent; }

// The ModAlimentare default of 0 means no feed mode is known, so an unconfigured or incompletely
// read setting is not prepared.
bool TAllStuffReg::Pregatita() const { return Configurat && ModAlimentare >= 1 && ModAlimentare <= 4; }

// Page 0 is the front and page 1 the back; any other page gets "*", which Rotit treats as
// automatic.
QString TAllStuffReg::MirrorSetting(int pagina) const
{
    switch (pagina) {
    case 0: return OglindescFata;
    case 1: return OglindescVerso;
    default: return QStringLiteral("*");
    }
}

void TAllStuffReg::SetMirrorSetting(int pagina, const QString &valoare)
{
    if (pagina == 0)
        OglindescFata = valoare;
    else if (pagina == 1)
        OglindescVerso = valoare;
}

// "D" means rotated and any other explicit value means not rotated. With "*", feed modes 1 and 3
// turn the sheet: in mode 1 the front is rotated ((false) != (true)) and the back is not; in mode
// 2 only the back is rotated.
bool TAllStuffReg::Rotit(const QString &setare, int pagina, int modAlimentare)
{
    if (setare != QLatin1String("*"))
        return setare == QLatin1String("D");
    const bool rasturnata = modAlimentare == 1 || modAlimentare == 3;
    return (pagina == 1) != rasturnata;
}

TCalibrarePagina TAllStuffReg::Calibrare(int pagina) const
{
    const bool verso = pagina == 1;
    return {verso ? MargineStangaVerso : MargineStangaFata, verso ? MargineSusVerso : MargineSusFata,
            Rotit(MirrorSetting(pagina), pagina, ModAlimentare)};
}

// The positions must match the indexes that CitesteTextAll reads: item 0 is a placeholder that
// reading skips, and items 1 to 11 follow in this order.
QString TAllStuffReg::TextAll() const
{
    return TextDinLista({QStringLiteral("0"), Bool(Configurat), Bool(FataPeParteaOpusa), Bool(LinieVerticalaDreapta),
                         Bool(LinieOrizontalaJos), QString::number(ModAlimentare), RealInText(MargineStangaFata),
                         RealInText(MargineSusFata), RealInText(MargineStangaVerso), RealInText(MargineSusVerso),
                         NumeImprimanta, QString::number(IndexImprimanta)});
}

void TAllStuffReg::CitesteTextAll(const QString &text)
{
    // Each item on its own: one that is missing or does not convert keeps its default and is
    // reported, the others are read.
    const QStringList l = ListaDinText(text);
    QStringList deteriorate;
    bool expert = false, hartie = false;
    // The field is assigned only after citeste returns, so a missing item or a throwing converter
    // leaves the default in place. The item is then named in the report and flags the expert hint
    // or the paper hint.
    const auto element = [&](int i, const char *nume, auto citeste, auto &camp, bool deExpert) {
        try {
            if (i >= l.size())
                throw EEroare(QString());
            camp = citeste(l[i]);
        } catch (const EEroare &) {
            deteriorate << QLatin1String(nume);
            (deExpert ? expert : hartie) = true;
        }
    };
    const auto logic = [](const QString &t) { return t == QLatin1String("1"); };
    const auto intreg = [](const QString &t) { return TextInIntreg(t); };
    // Accepts 0 to 4. A 0 read together with Configurat is caught by the Pregatita check below.
    const auto mod = [](const QString &t) {
        const int v = TextInIntreg(t);
        if (v < 0 || v > 4)
            throw EEroare(QString());
        return v;
    };
    const auto margine = [](const QString &t) {
        const double v = TextInReal(t);
        if (!MargineValida(v))
            throw EEroare(QString());
        return v;
    };
    const auto text_ = [](const QString &t) { return t; };
    element(1, "Configurat", logic, Configurat, true);
    element(2, "FataPeParteaOpusa", logic, FataPeParteaOpusa, true);
    element(3, "LinieVerticalaDreapta", logic, LinieVerticalaDreapta, true);
    element(4, "LinieOrizontalaJos", logic, LinieOrizontalaJos, true);
    element(5, "ModAlimentare", mod, ModAlimentare, true);
    element(6, "MargineStangaFata", margine, MargineStangaFata, false);
    element(7, "MargineSusFata", margine, MargineSusFata, false);
    element(8, "MargineStangaVerso", margine, MargineStangaVerso, false);
    element(9, "MargineSusVerso", margine, MargineSusVerso, false);
    element(10, "NumeImprimanta", text_, NumeImprimanta, true);
    element(11, "IndexImprimanta", intreg, IndexImprimanta, true);
    // A feed type the prompt does not know leaves the printer unprepared.
    if (Configurat && !Pregatita() && !deteriorate.contains(QLatin1String("ModAlimentare"))) {
        deteriorate << QStringLiteral("ModAlimentare");
        expert = true;
    }
    // When only one kind of hint applies, the other is an empty string, and trimmed removes the
    // leftover space.
    if (!deteriorate.isEmpty())
        SetareDeteriorata(Cheie, NumeAll, text,
                          QStringLiteral("valoarea implicita pentru ") + deteriorate.join(QStringLiteral(", ")),
                          QStringList{expert ? UndeExpert : QString(), hartie ? UndeHartie : QString()}
                              .join(QLatin1Char(' ')).trimmed());
}

void TAllStuffReg::Load()
{
    const std::unique_ptr<QSettings> s = DeschideCheie(Cheie);
    // A failed read still goes on, so every field keeps its default where nothing could be read.
    if (s->status() != QSettings::NoError)
        AvertizeazaOData(QStringLiteral("Nu pot citi setarile din %1; se folosesc valorile implicite.").arg(LocCheie(Cheie)));
    if (s->contains(NumeAll)) {
        const QVariant v = s->value(NumeAll);
        // A hand-edited INI file may hold the list unquoted, which reads back split.
        CitesteTextAll(v.metaType().id() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(','))
                                                                   : v.toString());
    }
    // A missing value reads as "*" without a report; anything other than "D", "N" or "*" is reset
    // to "*" and reported with the paper hint.
    const auto oglinda = [&](const QString &nume, QString &camp) {
        const QString v = s->value(nume, QStringLiteral("*")).toString();
        if (v == QLatin1String("D") || v == QLatin1String("N") || v == QLatin1String("*")) {
            camp = v;
            return;
        }
        camp = QStringLiteral("*");
        SetareDeteriorata(Cheie, nume, v, QStringLiteral("intoarcerea propusa pentru modul de alimentare"), UndeHartie);
    };
    oglinda(NumeFata, OglindescFata);
    oglinda(NumeVerso, OglindescVerso);
}

void TAllStuffReg::Save()
{
    // Set before writing, so the destructor does not write again even when this write throws.
    m_scris = true;
    const std::unique_ptr<QSettings> s = DeschideCheie(Cheie);
    s->setValue(NumeAll, TextAll());
    s->setValue(NumeFata, OglindescFata);
    s->setValue(NumeVerso, OglindescVerso);
    s->sync();
    if (s->status() != QSettings::NoError)
        throw EEroare(QStringLiteral("Nu pot scrie setarile imprimantei in %1. Verificati ca aveti drept de scriere "
                                     "acolo.").arg(LocCheie(Cheie)));
}

// ---------------------------------------------------------------- comma lists

QString TextDinLista(const QStringList &lista)
{
    // A single empty item is written as "" so that it reads back as one empty item instead of an
    // empty list. Items with blanks, commas or quotes are quoted with inner quotes doubled, so a"b
    // becomes "a""b"; other empty items are written as nothing between commas.
    if (lista.size() == 1 && lista.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList parti;
    for (const QString &e : lista) {
        bool citat = false;
        for (QChar c : e)
            if (c.unicode() <= ' ' || c == QLatin1Char(',') || c == QLatin1Char('"'))
                citat = true;
        if (citat) {
            QString q = e;
            q.replace(QLatin1String("\""), QLatin1String("\"\""));
            parti << QLatin1Char('"') + q + QLatin1Char('"');
        } else {
            parti << e;
        }
    }
    return parti.join(QLatin1Char(','));
}

// For example, ` a, "b,""c" ,` gives a, b,"c and a final empty item. An unclosed quote runs to the
// end of the text. Text right after a closing quote starts a new item, an unquoted item also ends
// at a blank, a,,b yields an empty middle item, and an empty text gives an empty list.
QStringList ListaDinText(const QString &text)
{
    QStringList r;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto sariAlbe = [&] {
        while (i < n && EsteSeparatorAlb(text[i]))
            ++i;
    };
    sariAlbe();
    while (i < n) {
        QString e;
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        e += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                e += text[i++];
            }
        } else {
            const qsizetype start = i;
            while (i < n && text[i].unicode() > ' ' && text[i] != QLatin1Char(','))
                ++i;
            e = text.mid(start, i - start);
        }
        r << e;
        sariAlbe();
        if (i < n && text[i] == QLatin1Char(',')) {
            if (i + 1 == n)
                r << QString();     // a trailing comma ends with an empty item
            do
                ++i;
            while (i < n && EsteSeparatorAlb(text[i]));
        }
    }
    return r;
}

// ---------------------------------------------------------------- numbers

QString RealInText(double v)
{
    // Fifteen significant digits with the point turned into a comma: 2.5 gives "2,5" and 1e-20
    // stays "1e-20".
    QString t = QString::number(v, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

// Only a comma is accepted as the decimal mark, so "2,5" gives 2.5 while "2.5", an empty text,
// infinities and NaN throw. The comma is turned back into a point for the C locale, so "1,5e3"
// gives 1500.
double TextInReal(const QString &text)
{
    QString t = text.trimmed();
    bool ok = !t.isEmpty() && !t.contains(QLatin1Char('.'));
    double v = 0;
    if (ok) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        v = QLocale::c().toDouble(t, &ok);
    }
    if (!ok || !std::isfinite(v))
        throw EEroare(QStringLiteral("'%1' nu este o valoare reala valida").arg(text));
    return v;
}

// Surrounding blanks are ignored. Text that is not a base-10 integer, or that does not fit in an
// int, throws.
int TextInIntreg(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw EEroare(QStringLiteral("'%1' nu este o valoare intreaga valida").arg(text));
    return v;
}

// ---------------------------------------------------------------- margins

bool MargineValida(double mm) { return std::isfinite(mm) && std::abs(mm) <= MargineMaxima; }

// Points are turned into commas before reading, so "2.5" and "2,5" both give 2.5, while "1.000,5"
// becomes "1,000,5" and is rejected. A readable value outside ±MargineMaxima is refused with its
// own message.
double MargineDinText(const QString &text, const QString &numeCamp)
{
    // Typed with a point or a comma, read as the program reads every real.
    double v = 0;
    try {
        v = TextInReal(QString(text).replace(QLatin1Char('.'), QLatin1Char(',')));
    } catch (const EEroare &) {
        throw EEroare(QStringLiteral("%1: \"%2\" nu este un numar de milimetri. Scrieti de exemplu 2,5 sau -1,5.")
                          .arg(numeCamp, text));
    }
    if (!MargineValida(v))
        throw EEroare(QStringLiteral("%1: %2 mm este prea mult. Marginea poate muta pagina cel mult %3 mm in "
                                     "fiecare sens (intre -%3 si %3).")
                          .arg(numeCamp, RealInText(v), RealInText(MargineMaxima)));
    return v;
}
