/*
 * Reads a form document from JSON into TDocumentFormular: its code and title, its font
 * definitions, and its pages with paper size, offsets, background scan and text areas. Citeste
 * checks each part as it reads it and raises EEroare, naming the file and the faulty part, at the
 * first fault. A document it returns therefore has named fonts with positive sizes, at least one
 * page, pages with positive sizes and at least one area each, and areas that lie within the paper
 * and use known fonts. A page's background is found and checked here, but it is decoded only when
 * Fundal first asks for it.
 */
#include "UModelFormular.h"
#include "FormularDePrintat.h"
#include "UDirectorProgram.h"
#include "UEroare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

int RolNota(const QString &denumire3)
{
    static const QStringList roluri{QStringLiteral("NOTA_DIPLOMA"), QStringLiteral("NOTA_COTOR"),
                                    QStringLiteral("MEDIE_DIPLOMA"), QStringLiteral("MEDIE_COTOR")};
    // Case and surrounding spaces are ignored; e.g. " nota_cotor " gives 1, and any other text
    // gives -1.
    return int(roluri.indexOf(denumire3.trimmed().toUpper()));
}

int TDocumentFormular::IndexFont(const QString &nume) const
{
    // The first definition with exactly that name wins; letter case matters, and -1 means there is
    // none.
    for (int i = 0; i < Fonturi.size(); ++i)
        if (Fonturi[i].Nume == nume)
            return i;
    return -1;
}

namespace {

bool EsteFisierFundal(const QString &fisier) { return fisier.endsWith(QLatin1String(".BIN"), Qt::CaseInsensitive); }

// The scan's picture: a background file (a JPEG whose bytes are combined with the key) or any
// picture Qt reads. A null picture when it cannot be read.
QImage CitesteImagine(const QString &fisier, QString *motiv = nullptr)
{
    if (EsteFisierFundal(fisier)) {
        QFile f(fisier);
        if (!f.open(QIODevice::ReadOnly)) {
            if (motiv)
                *motiv = f.errorString();
            return {};
        }
        QImage img;
        // Only the result of FisierFundal::Codeaza is decoded, and it is always decoded as JPEG.
        img.loadFromData(FisierFundal::Codeaza(f.readAll()), "JPEG");
        if (img.isNull() && motiv)
            *motiv = QStringLiteral("nu este o imagine JPEG");
        return img;
    }
    QImageReader r(fisier);
    QImage img = r.read();
    if (img.isNull() && motiv)
        *motiv = r.errorString();
    return img;
}

// Whether the picture can be read, without decoding it whole.
bool SePoateCiti(const QString &fisier, QString &motiv)
{
    if (EsteFisierFundal(fisier)) {
        QFile f(fisier);
        if (!f.open(QIODevice::ReadOnly)) {
            motiv = f.errorString();
            return false;
        }
        // Only the first three bytes are passed through Codeaza and compared, so the rest of the
        // file is checked only when Fundal decodes it.
        const QByteArray inceput = FisierFundal::Codeaza(f.read(3));
        if (!inceput.startsWith("\xFF\xD8\xFF")) {
            motiv = QStringLiteral("nu este o imagine JPEG");
            return false;
        }
        return true;
    }
    QImageReader r(fisier);
    // canRead looks only at the start of the file to find its format, without decoding the
    // picture.
    if (!r.canRead()) {
        motiv = r.errorString();
        return false;
    }
    return true;
}

struct TLoc
{
    QString Fisier;
    QString Unde() const { return QDir::toNativeSeparators(Fisier); }
    // Marked noreturn, so callers can go straight on to use a value after a check that calls it.
    [[noreturn]] void Eroare(const QString &ce) const
    {
        throw EEroare(QStringLiteral("Formularul din fisierul %1: %2").arg(Unde(), ce));
    }
};

double Real(const QJsonObject &o, const char *cheie, double implicit = 0)
{
    const QJsonValue v = o.value(QLatin1String(cheie));
    // A missing key or a value of another JSON type, e.g. "10" given as a string, yields the
    // default.
    return v.isDouble() ? v.toDouble() : implicit;
}

QString Text(const QJsonObject &o, const char *cheie) { return o.value(QLatin1String(cheie)).toString(); }

TAliniere Aliniere(const QJsonValue &v)
{
    const QString t = v.toString();
    // Alignment may be a name or a number; toInt(-1) gives -1 for a string. E.g. 2 gives Centru, 1
    // gives Dreapta, and 0, any other number or any other text gives Stanga.
    if (t == QLatin1String("taCenter") || v.toInt(-1) == 2)
        return TAliniere::Centru;
    if (t == QLatin1String("taRightJustify") || v.toInt(-1) == 1)
        return TAliniere::Dreapta;
    return TAliniere::Stanga;
}

// The scan a page names: its file name in the layout's folder, in the folder that holds that one
// (the program's, for the layouts it brings), then beside the program (the layouts of the
// certificates carry the absolute paths they were drawn with).
QString GasesteFundal(const QString &numit, const QString &dirMacheta)
{
    if (numit.isEmpty())
        return {};
    // Backslashes become slashes so that only the last name is kept on any system; e.g. a path
    // ending in "\fata.bin" is looked up as fata.bin.
    const QString nume = QFileInfo(QString(numit).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    const QDir dir(dirMacheta);
    // The first path that exists wins; if none does, the result is an empty name.
    for (const QString &cale : {dir.filePath(nume), dir.filePath(QStringLiteral("../") + nume), FisierProgram(nume)})
        if (QFileInfo::exists(cale))
            return cale;
    return {};
}

} // namespace

QImage TPaginaFormular::Fundal() const
{
    // The picture is read once and kept in m_fundal; a picture that fails to read stays null and
    // is tried again on the next call.
    if (m_fundal->isNull() && !FisierFundal.isEmpty())
        *m_fundal = CitesteImagine(FisierFundal);
    return *m_fundal;
}

TDocumentFormular TCititorFormular::Citeste(const QString &fisier, const TTipCamp &tipCamp)
{
    const TLoc loc{fisier};
    QFile f(fisier);
    if (!f.open(QIODevice::ReadOnly))
        throw EEroare(QStringLiteral("Nu pot citi formularul din fisierul %1").arg(loc.Unde()));
    QJsonParseError err;
    const QJsonDocument json = QJsonDocument::fromJson(f.readAll(), &err);
    // Only a JSON object is accepted at the top level.
    if (!json.isObject())
        throw EEroare(QStringLiteral("Formularul din fisierul %1 este deteriorat: %2 (pozitia %3)")
                          .arg(loc.Unde(), err.errorString())
                          .arg(err.offset));
    const QJsonObject r = json.object();
    TDocumentFormular d;
    d.Fisier = fisier;
    d.Fereastra = Text(r, "Fereastra");
    const QJsonObject doc = r.value(QLatin1String("Document")).toObject();
    d.Cod = Text(doc, "Cod");
    d.Titlu = Text(doc, "Titlu");
    // A missing Ordine reads as 0.
    d.Ordine = doc.value(QLatin1String("Ordine")).toInt();
    if (d.Cod.isEmpty())
        loc.Eroare(QStringLiteral("lipseste codul documentului (\"Document\": {\"Cod\": ...})."));
    // Title and window name fall back to the code, the only one of the three that must be given.
    if (d.Titlu.isEmpty())
        d.Titlu = d.Cod;
    if (d.Fereastra.isEmpty())
        d.Fereastra = d.Cod;

    for (const QJsonValue &v : r.value(QLatin1String("Fonturi")).toArray()) {
        const QJsonObject o = v.toObject();
        TDefinitieFont font;
        font.Nume = Text(o, "Nume");
        // A missing FontName or Size keeps the default of TDefinitieFont.
        font.FontName = o.value(QLatin1String("FontName")).toString(font.FontName);
        font.Size = Real(o, "Size", font.Size);
        font.Bold = o.value(QLatin1String("Bold")).toBool();
        font.Italic = o.value(QLatin1String("Italic")).toBool();
        font.Descriere = Text(o, "DescrierePentruEditor");
        if (font.Nume.isEmpty())
            loc.Eroare(QStringLiteral("un font fara nume."));
        // Written as !(Size > 0), so zero and negative sizes are both refused.
        if (!(font.Size > 0))
            loc.Eroare(QStringLiteral("fontul %1 are marimea %2 mm.").arg(font.Nume).arg(font.Size));
        d.Fonturi << font;
    }

    // Background names are looked up starting from the document's own folder.
    const QString dir = QFileInfo(fisier).absolutePath();
    const QJsonArray pagini = r.value(QLatin1String("Pagini")).toArray();
    if (pagini.isEmpty())
        loc.Eroare(QStringLiteral("documentul nu are nicio pagina."));
    for (const QJsonValue &vp : pagini) {
        const QJsonObject o = vp.toObject();
        TPaginaFormular p;
        p.Nume = Text(o, "Nume");
        p.Titlu = Text(o, "Pagina");
        if (p.Titlu.isEmpty())
            p.Titlu = p.Nume;
        const QString pagina = QStringLiteral("pagina \"%1\"").arg(p.Titlu);
        const QJsonObject hartie = o.value(QLatin1String("Hartie")).toObject();
        // Paper defaults to 297 x 210 mm, and the page's Latime and Inaltime default to the
        // paper's size.
        p.Hartie = QSizeF(Real(hartie, "Latime", 297), Real(hartie, "Inaltime", 210));
        p.Latime = Real(o, "Latime", p.Hartie.width());
        p.Inaltime = Real(o, "Inaltime", p.Hartie.height());
        p.DeltaStanga = Real(o, "DeltaStanga");
        p.DeltaSus = Real(o, "DeltaSus");
        if (!(p.Hartie.width() > 0 && p.Hartie.height() > 0 && p.Latime > 0 && p.Inaltime > 0))
            loc.Eroare(QStringLiteral("%1 are dimensiuni nepotrivite.").arg(pagina));
        const QString numit = Text(o, "BkImage_FileName");
        // A background that is named but cannot be found or read is an error; a page that names
        // none has an empty FisierFundal.
        p.FisierFundal = GasesteFundal(numit, dir);
        if (!numit.isEmpty()) {
            QString motiv;
            if (p.FisierFundal.isEmpty())
                loc.Eroare(QStringLiteral("nu gasesc imaginea formularului goal pentru %1 (%2).").arg(pagina, numit));
            if (!SePoateCiti(p.FisierFundal, motiv))
                loc.Eroare(QStringLiteral("imaginea formularului goal pentru %1 (%2) nu se poate citi: %3.")
                               .arg(pagina, QDir::toNativeSeparators(p.FisierFundal), motiv));
        }
        const QJsonArray arii = o.value(QLatin1String("Arii")).toArray();
        if (arii.isEmpty())
            loc.Eroare(QStringLiteral("%1 nu are nicio zona de text.").arg(pagina));
        for (const QJsonValue &va : arii) {
            const QJsonObject oa = va.toObject();
            TArieFormular a;
            a.Nume = Text(oa, "Nume");
            const QString zona = QStringLiteral("zona %1 (%2)").arg(a.Nume, pagina);
            if (a.Nume.isEmpty())
                loc.Eroare(QStringLiteral("o zona fara nume (%1).").arg(pagina));
            a.Left = Real(oa, "_Left");
            a.Top = Real(oa, "_Top");
            a.Width = Real(oa, "_Width");
            a.Height = Real(oa, "_Height");
            a.Aliniere = Aliniere(oa.value(QLatin1String("Alignment")));
            a.Denumire1 = Text(oa, "Denumire1");
            a.Denumire2 = Text(oa, "Denumire2");
            a.Denumire3 = Text(oa, "Denumire3");
            a.Necesar = oa.value(QLatin1String("Necesar")).toBool();
            a.Pretiparit = Text(oa, "Pretiparit");
            a.Casute = oa.value(QLatin1String("Casute")).toInt();
            a.PasCasute = Real(oa, "PasCasute");
            // Casute 0 or 1 needs no step; more than one needs a positive PasCasute, so e.g. 5
            // boxes at 0 mm is refused.
            if (a.Casute < 0 || (a.Casute > 1 && !(a.PasCasute > 0)))
                loc.Eroare(QStringLiteral("zona %1 (%2): %3 casute la %4 mm una de alta.")
                               .arg(a.Nume, pagina)
                               .arg(a.Casute)
                               .arg(a.PasCasute));
            // Fonts are referred to by index into d.Fonturi, which is filled before any page is
            // read.
            const QString font = Text(oa, "Font");
            if (!font.isEmpty()) {
                a.Font = d.IndexFont(font);
                if (a.Font < 0)
                    loc.Eroare(QStringLiteral("%1 foloseste fontul inexistent %2.").arg(zona, font));
            }
            // A hair's breadth over the edge is how the layouts were drawn; more is a fault.
            constexpr double Toleranta = 0.01;
            // With Toleranta 0.01 mm on 297 mm paper, an area whose right edge is at 297.005 mm
            // passes, while one at 297.02 mm is refused.
            const QRectF c = a.Cuprins();
            if (!(a.Width > 0 && a.Height > 0) || c.left() < -Toleranta || c.top() < -Toleranta
                || c.right() > p.Hartie.width() + Toleranta || c.bottom() > p.Hartie.height() + Toleranta)
                loc.Eroare(QStringLiteral("%1 iese din foaie (stanga %2, sus %3, latime %4, inaltime %5 mm; foaia are "
                                          "%6 x %7 mm).")
                               .arg(zona)
                               .arg(c.left())
                               .arg(c.top())
                               .arg(c.width())
                               .arg(c.height())
                               .arg(p.Hartie.width())
                               .arg(p.Hartie.height()));
            // Fields are checked only when a tipCamp function is given and the field name is not
            // blank.
            if (tipCamp && !a.Denumire1.trimmed().isEmpty()) {
                const std::optional<QString> tip = tipCamp(a.Denumire1);
                // An unknown field ends reading here, so *tip below always has a value.
                if (!tip)
                    loc.Eroare(QStringLiteral("%1 foloseste campul %2, care nu exista in profilul campurilor.")
                                   .arg(zona, a.Denumire1));
                // Grade fields need one of the four roles in Denumire3; e.g. "nota_diploma" passes
                // because RolNota trims it and upper-cases it.
                if (*tip == QLatin1String("NOTA") || *tip == QLatin1String("NOTA sau CALIFICATIV")) {
                    if (RolNota(a.Denumire3) < 0)
                        loc.Eroare(QStringLiteral("%1 arata nota %2 cu rolul \"%3\"; rolul poate fi NOTA_DIPLOMA, "
                                                  "NOTA_COTOR, MEDIE_DIPLOMA sau MEDIE_COTOR.")
                                       .arg(zona, a.Denumire1, a.Denumire3));
                } else {
                    // For other fields Denumire2 and Denumire3 are the position and length: empty
                    // passes, "3" passes, "3a" is refused.
                    bool ok2 = true, ok3 = true;
                    if (!a.Denumire2.isEmpty())
                        a.Denumire2.toInt(&ok2);
                    if (!a.Denumire3.isEmpty())
                        a.Denumire3.toInt(&ok3);
                    if (!ok2 || !ok3)
                        loc.Eroare(QStringLiteral("%1: pozitia (\"%2\") si lungimea (\"%3\") din camp trebuie sa fie "
                                                  "numere.")
                                       .arg(zona, a.Denumire2, a.Denumire3));
                }
            }
            // Areas keep the order they have in the file.
            p.Arii << a;
        }
        d.Pagini << p;
    }
    return d;
}
