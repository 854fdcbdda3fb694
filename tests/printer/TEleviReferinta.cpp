/*
 * Builds the reference data: a school and Numar students, where every hand-typed field gets a
 * value computed only from the student's number and the field's position, so each run inserts the
 * same rows. Each value follows its field's data type: CNPs with a correct check digit, nine-digit
 * SIRUES codes, grades with and without decimals, qualifiers, years, days, register numbers, and
 * texts of one to seven words. Calibreaza stores a fixed printer calibration. The TCuvant helpers
 * flatten PDF pages into words and turn the words into tab-separated text and back.
 */
#include "TEleviReferinta.h"
#include "TBazaTest.h"
#include "UAllStuffReg.h"

#include <QLocale>

namespace EleviReferinta {

namespace {
// A valid CNP of a student born in 1992 or 1993.
QString Cnp(int i)
{
    // Twelve digits: 5 for odd i and 6 for even, then 92 or 93, then values in 1..12, 1..28 and
    // 1..40 on two digits each, and 100 + i on three digits.
    const QString corp = QStringLiteral("%1%2%3%4%5%6")
                             .arg(i % 2 ? 5 : 6)
                             .arg(92 + i % 2)
                             .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                             .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                             .arg(1 + i % 40, 2, 10, QLatin1Char('0'))
                             .arg(100 + i, 3, 10, QLatin1Char('0'));
    // The check digit is the twelve digits weighted by this table and summed, taken modulo 11,
    // with 10 turned into 1. For i = 0 the body is 692010101100, the sum is 110 and 110 mod 11 =
    // 0, giving 6920101011000.
    static const int ponderi[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int s = 0;
    for (int k = 0; k < 12; ++k)
        s += corp.at(k).digitValue() * ponderi[k];
    const int c = s % 11 == 10 ? 1 : s % 11;
    return corp + QString::number(c);
}

const QStringList Cuvinte{QStringLiteral("Popescu"), QStringLiteral("Maria"), QStringLiteral("Tehnician"),
                          QStringLiteral("mecanic"), QStringLiteral("Liceul"), QStringLiteral("Tehnologic"),
                          QStringLiteral("Ştefan"), QStringLiteral("Ţurcanu"), QStringLiteral("întreţinere"),
                          QStringLiteral("auto"), QStringLiteral("Bucureşti"), QStringLiteral("Ioana")};

// Short for most students, as long as a full line for every fourth, a little longer still for every
// seventh: the fit shrinks those, but never below a readable size (the second lines hold text too).
QString Text(int i, int camp)
{
    // The word count is 7 when i is a multiple of 7, otherwise 5 when it is a multiple of 4,
    // otherwise 1 to 3 by (i + camp) % 3. Words are taken cyclically from Cuvinte starting at i*5
    // + camp*3; for i = 4 and camp = 0, that is five words from index 8, wrapping past the end to
    // index 0.
    const int cuvinte = i % 7 == 0 ? 7 : i % 4 == 0 ? 5 : 1 + (i + camp) % 3;
    QStringList t;
    for (int k = 0; k < cuvinte; ++k)
        t << Cuvinte.at((i * 5 + camp * 3 + k) % Cuvinte.size());
    return t.join(QLatin1Char(' '));
}

// Chooses by data type first, then by field code; any other field gets Text.
QString Valoare(const QString &cod, const QString &tip, int i, int camp)
{
    if (tip == QLatin1String("CNP"))
        return Cnp(i);
    if (tip == QLatin1String("SIRUES"))
        return QStringLiteral("%1").arg(100000000 + i * 7919 + camp, 9, 10, QLatin1Char('0'));
    if (tip == QLatin1String("NOTA")) {
        // Hundredths run from 500 to 1000. Every fifth student gets a whole grade by integer
        // division, so 537 gives 5; the others get two decimals with a comma, so i = 1 and camp 0
        // give 537, written 5,37.
        const int sutimi = 500 + (i * 37 + camp * 11) % 501;
        return i % 5 == 0 ? QString::number(sutimi / 100) : QLocale(QLocale::Romanian).toString(sutimi / 100.0, 'f', 2);
    }
    if (tip == QLatin1String("CALIFICATIV") || tip == QLatin1String("NOTA sau CALIFICATIV"))
        return i % 3 == 0 ? QStringLiteral("Admis") : QStringLiteral("9,%1").arg(10 + i, 2, 10, QLatin1Char('0'));
    if (cod.contains(QLatin1String("AN_SESIUNE")) || cod.contains(QLatin1String("REG_ANUL")))
        return QStringLiteral("200%1").arg(i % 10);
    if (cod.contains(QLatin1String("REG_ZIUA")))
        return QString::number(1 + i % 28);
    if (cod.contains(QLatin1String("REG_NR")))
        return QString::number(1000 + i);
    return Text(i, camp);
}
} // namespace

void Scrie(TBazaTest &b)
{
    struct TCamp
    {
        QString Formular, Pagina, Camp, Tip, Tabel;
    };
    QList<TCamp> campuri;
    // Every field typed by hand, as when the reference was made: the class came later and prints on
    // no page, so it is left out and every other field keeps its values.
    const QVariantList linii = b.Coloana(QStringLiteral(
        "select COD_FORMULAR || '|' || COD_PAGINA || '|' || COD_CAMP || '|' || TIP_DE_DATE || '|' || "
        "coalesce(ASOCIAT_CU, 'ELEVI') from PROFIL_DIPLOMA where coalesce(SIMILAR_CU, '') = '' "
        "and not (COD_FORMULAR = 'Certavo' and COD_CAMP = 'CLASA') order by COD_FORMULAR, COD_PAGINA, COD_CAMP"));
    for (const QVariant &v : linii) {
        const QStringList p = v.toString().split(QLatin1Char('|'));
        // The table name is trimmed, so padding does not stop it from matching SCOALA or ELEVI.
        campuri.append({p[0], p[1], p[2], p[3], p[4].trimmed()});
    }
    // Wraps a value as an SQL string literal and doubles its single quotes: a'b becomes 'a''b'.
    const auto sir = [](QString s) { return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    // The school row has id 1; its fields take the values of student 3, and every student's values
    // point to it through IDF_SCOALA.
    QStringList sql{QStringLiteral("insert into SCOALA (ID_SCOALA) values (1)")};
    for (int c = 0; c < campuri.size(); ++c) {
        const TCamp &k = campuri[c];
        if (k.Tabel != QLatin1String("SCOALA"))
            continue;
        // DATE is quoted because it is an SQL keyword; VALOARE_NUM is always 0.
        sql << QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                              "ID_SCOALA) values (%1, %2, %3, %4, 0, 1)")
                   .arg(sir(k.Formular), sir(k.Pagina), sir(k.Camp), sir(Valoare(k.Camp, k.Tip, 3, c)));
    }
    for (int i = 1; i <= Numar; ++i) {
        sql << QStringLiteral("insert into ELEVI (ID_ELEVI) values (%1)").arg(i);
        for (int c = 0; c < campuri.size(); ++c) {
            const TCamp &k = campuri[c];
            if (k.Tabel != QLatin1String("ELEVI"))
                continue;
            sql << QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                  "ID_ELEVI, IDF_SCOALA) values (%1, %2, %3, %4, 0, %5, 1)")
                       .arg(sir(k.Formular), sir(k.Pagina), sir(k.Camp), sir(Valoare(k.Camp, k.Tip, i, c)))
                       .arg(i);
        }
    }
    // Every statement goes in one Executa call, in the order built: the school and its values,
    // then each student followed by that student's values.
    b.Executa(sql);
}

void Calibreaza()
{
    // Nothing calls Save: the values reach the stored settings when r is destroyed at the end of
    // the function, as the settings tests show for an instance that is not DoarCitire.
    TAllStuffReg r;
    r.Configurat = true;
    r.ModAlimentare = 2;
    r.MargineStangaFata = 3.5;
    r.MargineSusFata = -2.25;
    r.MargineStangaVerso = 1.75;
    r.MargineSusVerso = 4;
    r.OglindescFata = QStringLiteral("N");
    r.OglindescVerso = QStringLiteral("D");
}

QList<TCuvant> Cuvinte(const QString &document, const QList<TPaginaPdf> &pagini)
{
    // Pages are numbered by their position in pagini, from 0.
    QList<TCuvant> r;
    for (int p = 0; p < pagini.size(); ++p)
        for (const TCuvantPdf &c : pagini[p].Cuvinte)
            r.append({document, p, c});
    return r;
}

QByteArray Scrie(const QList<TCuvant> &cuvinte)
{
    QByteArray r;
    for (const TCuvant &c : cuvinte) {
        const QRectF &m = c.Cuvant.Mm;
        r += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
                 .arg(c.Document)
                 .arg(c.Pagina)
                 .arg(c.Cuvant.Text)
                 .arg(m.left(), 0, 'f', 4)
                 .arg(m.top(), 0, 'f', 4)
                 .arg(m.right(), 0, 'f', 4)
                 .arg(m.bottom(), 0, 'f', 4)
                 .toUtf8();
    }
    return r;
}

QList<TCuvant> Citeste(const QByteArray &date)
{
    QList<TCuvant> r;
    for (const QByteArray &linie : date.split('\n')) {
        const QStringList p = QString::fromUtf8(linie).split(QLatin1Char('\t'));
        // Lines that do not split into exactly seven fields are skipped, including the empty one
        // after the final newline.
        if (p.size() != 7)
            continue;
        TCuvant c{p[0], p[1].toInt(), {p[2], {}}};
        // The box is rebuilt from the top-left and bottom-right corners that Scrie wrote.
        c.Cuvant.Mm = QRectF(QPointF(p[3].toDouble(), p[4].toDouble()), QPointF(p[5].toDouble(), p[6].toDouble()));
        r.append(c);
    }
    return r;
}

} // namespace EleviReferinta
