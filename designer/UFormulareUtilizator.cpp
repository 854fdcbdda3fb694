/*
 * Manages the forms kept in the user's layouts folder: it checks them, saves, deletes, exports
 * them to a ZIP archive and imports them from one. Salveaza runs its checks in a fixed order: the
 * name, the printed-pages refusal, the new field lines, the areas, then a trial write and read in
 * a temporary folder. Only after all of these does it back up, write the field file and layout,
 * and remove scans the form no longer has. Importa unpacks a ZIP into a temporary folder, checks
 * every entry, reads the form and hands it to Salveaza as a new form. Every change ends in
 * Sincronizeaza. Without the global DM, the profile and register checks are skipped.
 */
#include "UFormulareUtilizator.h"
#include "UProfilZEZ.h"
#include "ULiniiDocumente.h"
#include "UCatalogDocumente.h"
#include "UCopiiDeSiguranta.h"
#include "UDirectorProgram.h"
#include "UDm.h"
#include "UEroare.h"
#include "UProfilText.h"
#include "URegistruTipariri.h"
#include "UScriitorFormular.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <zip.h>

namespace FormulareUtilizator {

namespace {

QString Nativ(const QString &f) { return QDir::toNativeSeparators(f); }

// The name is the layout file's name without its last extension: "layouts/Diploma.json" gives
// "Diploma", and "a.b.json" gives "a.b".
QString NumeFormular(const TDocumentFormular &d) { return QFileInfo(d.Fisier).completeBaseName(); }

// These are the grade types whose single field may fill two areas on a page (see Verifica).
bool EsteNota(const QString &tip)
{
    return tip == QLatin1String("NOTA") || tip == QLatin1String("NOTA sau CALIFICATIV");
}

// The reader's question about a field, answered from the form's new lines and the profile.
TCititorFormular::TTipCamp Tipuri(const std::vector<TLinieProfilDiploma> &linii)
{
    // The lambda captures linii by value, so the returned function stays usable after the caller's
    // vector is gone.
    return [linii](const QString &cod) -> std::optional<QString> {
        const QString tip = TipCamp(cod, linii);
        if (!tip.isEmpty())
            return tip;
        // Without a database, a field that is not among the new lines is answered with the type
        // "X". With a database, std::nullopt reports it as unknown.
        if (!DM)
            return QStringLiteral("X");
        return std::nullopt;
    };
}

// A field the program or another form already defines must be defined the same way: at the next
// start the first definition wins and a form that differs is left out.
void VerificaFataDeCelelalte(const std::vector<TLinieProfilDiploma> &linii, const QString &fisierMacheta)
{
    // Every known definition is indexed by its full code. The pointers point into celelalte.Linii
    // and stay valid only while celelalte lives in this function.
    const TListaLiniiProfilZEZ celelalte(fisierMacheta);
    QHash<QString, const TLinieProfilDiploma *> cunoscute;
    for (const TLinieProfilDiploma &l : celelalte.Linii)
        cunoscute.insert(TProfilText::Cod(l), &l);
    for (const TLinieProfilDiploma &l : linii) {
        const TLinieProfilDiploma *c = cunoscute.value(TProfilText::Cod(l));
        // Only a known code defined differently is refused. A new code, or one repeated exactly,
        // passes.
        if (c && !TProfilText::Egale(*c, l))
            throw EEroare(QStringLiteral("Campul \"%1\" este definit deja, altfel (eticheta \"%2\", tipul %3, ordinea %4), "
                                         "de program sau de alt formular. Dati campului nou alt cod, sau lasati-l cum "
                                         "este definit.")
                              .arg(TProfilText::Cod(l), c->EtichetaEditor, c->TipDeDate)
                              .arg(c->Ordine));
    }
}

void VerificaLinii(const std::vector<TLinieProfilDiploma> &linii)
{
    // Each of the three parts must be non-empty and free of '.', '{', '}' and '|'. The parts are
    // joined with dots into one code, so a dot inside a part would change where that code splits.
    static const QRegularExpression cod(QStringLiteral("^[^.{}|]+$"));
    QSet<QString> vazute;
    for (const TLinieProfilDiploma &l : linii) {
        const QString c = l.CodFormular + QLatin1Char('.') + l.CodPagina + QLatin1Char('.') + l.CodCamp;
        if (!cod.match(l.CodFormular).hasMatch() || !cod.match(l.CodPagina).hasMatch()
            || !cod.match(l.CodCamp).hasMatch())
            throw EEroare(QStringLiteral("Campul nou \"%1\" are un cod nepotrivit: codul nu poate fi gol si nu poate "
                                         "contine puncte, acolade sau \"|\".")
                              .arg(c));
        // Two new lines with the same full code are refused, even when they are identical.
        if (vazute.contains(c))
            throw EEroare(QStringLiteral("Campul nou \"%1\" este definit de doua ori.").arg(c));
        vazute.insert(c);
        if (!TProfilText::Tipuri().contains(l.TipDeDate))
            throw EEroare(QStringLiteral("Campul nou \"%1\" are tipul necunoscut \"%2\".").arg(c, l.TipDeDate));
        if (l.AsociatCu != QLatin1String("ELEVI") && l.AsociatCu != QLatin1String("SCOALA"))
            throw EEroare(QStringLiteral("Campul nou \"%1\" trebuie sa fie al elevului (ELEVI) sau al scolii (SCOALA).")
                              .arg(c));
        if (l.EtichetaEditor.trimmed().isEmpty())
            throw EEroare(QStringLiteral("Campul nou \"%1\" nu are eticheta.").arg(c));
        // SimilarCu may name another new line or a field already in the profile; TipCamp looks in
        // both.
        if (!l.SimilarCu.isEmpty() && TipCamp(l.SimilarCu, linii).isEmpty())
            throw EEroare(QStringLiteral("Campul nou \"%1\" preia valoarea din campul \"%2\", care nu exista.")
                              .arg(c, l.SimilarCu));
        // With a database, a field that already exists in the profile must keep its type.
        if (DM) {
            const TLinieProfilCitita p = DM->LinieProfil(l.CodFormular, l.CodPagina, l.CodCamp);
            if (p.Exista && p.TipDeDate != l.TipDeDate)
                throw EEroare(QStringLiteral("Campul \"%1\" exista deja in profil cu tipul %2; formularul il "
                                             "defineste cu tipul %3.")
                                  .arg(c, p.TipDeDate, l.TipDeDate));
        }
    }
}

// The files of a form in the user's folder: layout, scans, field lines.
QStringList FisiereFormular(const TDocumentFormular &d)
{
    // The list holds the layout file, then each page's scan under the name NumeFundal builds in
    // the user's folder, then the field file if it exists. A page without a scan adds nothing, but
    // later pages keep their own index i.
    const QString nume = NumeFormular(d);
    QStringList r{d.Fisier};
    for (int i = 0; i < d.Pagini.size(); ++i)
        if (!d.Pagini[i].FisierFundal.isEmpty())
            r << QDir(Dosar()).filePath(TScriitorFormular::NumeFundal(nume, i, d.Pagini[i].FisierFundal));
    if (QFile::exists(::FisierCampuri(FisierFormular(nume))))
        r << ::FisierCampuri(FisierFormular(nume));
    return r;
}

void Sincronizeaza()
{
    // The profile is synced from the files and the catalog is forgotten, so the next use reads the
    // forms again.
    if (DM)
        DM->SincronizeazaProfil();
    TCatalogDocumente::Uita();
}

// A ZIP entry's name that may become a file of the user's folder: no folder, nothing hidden.
bool NumeSigur(const QString &n)
{
    // The check refuses an empty name, any '/' or '\\' (a path into another folder), a leading dot
    // (hidden names and "..") and ':' (a drive or stream on Windows).
    return !n.isEmpty() && !n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')) && !n.startsWith(QLatin1Char('.'))
           && !n.contains(QLatin1Char(':'));
}

// An entry whose declared size is above 256 MiB is refused before its buffer, sized from that
// declaration, is allocated.
constexpr qint64 MarimeMaximaIntrare = 256ll * 1024 * 1024;

} // namespace

// cleanPath gives one spelling of the folder, so the equality tests in EsteAlUtilizatorului
// compare like with like.
QString Dosar() { return QDir::cleanPath(FisierDate(QStringLiteral("layouts"))); }
QString FisierFormular(const QString &nume) { return QDir(Dosar()).filePath(nume + QStringLiteral(".json")); }

bool EsteAlUtilizatorului(const TDocumentFormular &d)
{
    const QFileInfo f(d.Fisier);
    // A form whose file lies outside the user's folder is never the user's.
    if (QDir::cleanPath(f.absolutePath()) != Dosar())
        return false;
    // When the user's folder is not the program's layouts folder, every form in it is the user's.
    if (Dosar() != QDir::cleanPath(FisierProgram(QStringLiteral("layouts"))))
        return true;
    // The user's forms beside the program's, in a program folder the user can write to.
    static const QStringList aleProgramului = QStringLiteral(CERTAVO_MACHETE_PROGRAM).split(QLatin1Char('|'));
    // The macro holds the program's own layout file names separated by '|'. Those names stay the
    // program's, and every other file in the shared folder is the user's.
    return !aleProgramului.contains(f.fileName());
}

QList<TCampProfil> CampuriProfil()
{
    QList<TCampProfil> r;
    if (!DM)
        return r;
    TCitire citire(DM->Tr);
    TInchide inchide(DM->Q1);
    // Each row becomes a full code "form.page.field" with its type, label and owner.
    DM->Q1.SQL(QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP, TIP_DE_DATE, ETICHETA_EDITOR, ASOCIAT_CU "
                              "FROM PROFIL_DIPLOMA"));
    DM->Q1.Open();
    for (; !DM->Q1.Eof(); DM->Q1.Next())
        r << TCampProfil{DM->Q1.Text(QStringLiteral("COD_FORMULAR")) + QLatin1Char('.') + DM->Q1.Text(QStringLiteral("COD_PAGINA"))
                             + QLatin1Char('.') + DM->Q1.Text(QStringLiteral("COD_CAMP")),
                         DM->Q1.Text(QStringLiteral("TIP_DE_DATE")), DM->Q1.Text(QStringLiteral("ETICHETA_EDITOR")),
                         DM->Q1.Text(QStringLiteral("ASOCIAT_CU"))};
    // The sort is by label, in the locale's order, not by code.
    std::sort(r.begin(), r.end(), [](const TCampProfil &a, const TCampProfil &b) {
        return QString::localeAwareCompare(a.Eticheta, b.Eticheta) < 0;
    });
    return r;
}

// The form's new lines win over the profile: a code "F.P.C" among linii returns its type without
// asking the database. The result is empty when the code is unknown or when there is no database.
QString TipCamp(const QString &cod, const std::vector<TLinieProfilDiploma> &linii)
{
    for (const TLinieProfilDiploma &l : linii)
        if (l.CodFormular + QLatin1Char('.') + l.CodPagina + QLatin1Char('.') + l.CodCamp == cod)
            return l.TipDeDate;
    if (!DM)
        return {};
    QString f, p, c;
    TDM::DescompuneCod(cod, f, p, c);
    const TLinieProfilCitita l = DM->LinieProfil(f, p, c);
    return l.Exista ? l.TipDeDate : QString();
}

// The warnings compare areas only within one page. The i < j loop visits each pair once.
QStringList Verifica(const TDocumentFormular &d, const std::vector<TLinieProfilDiploma> &linii)
{
    // The certificates' own layouts touch by a few tenths where a line of text sits on another;
    // more than a millimetre both ways is two values printed over each other.
    constexpr double Suprapunere = 1.0;
    QStringList r;
    for (const TPaginaFormular &p : d.Pagini) {
        for (int i = 0; i < p.Arii.size(); ++i)
            for (int j = i + 1; j < p.Arii.size(); ++j) {
                const QRectF x = p.Arii[i].Cuprins().intersected(p.Arii[j].Cuprins());
                // Both the width and the height of the overlap must exceed 1 mm. Two areas 50 mm
                // wide that overlap by 0.4 mm vertically pass.
                if (x.width() > Suprapunere && x.height() > Suprapunere)
                    r << QStringLiteral("Zonele %1 si %2 (pagina \"%3\") se suprapun.")
                             .arg(p.Arii[i].Nume, p.Arii[j].Nume, p.Titlu);
            }
        // An area that shows no field prints nothing: a forgotten binding.
        for (const TArieFormular &a : p.Arii)
            if (a.Denumire1.trimmed().isEmpty())
                r << QStringLiteral("Zona %1 (pagina \"%2\") nu arata niciun camp: alegeti-i campul sau stergeti-o.")
                         .arg(a.Nume, p.Titlu);
        // Areas are grouped by their three names joined with a separator. The first part, taken
        // back below, is the field's code.
        QHash<QString, QStringList> folosiri;
        for (const TArieFormular &a : p.Arii)
            if (!a.Denumire1.trimmed().isEmpty())
                folosiri[a.Denumire1 + QLatin1Char('\x1f') + a.Denumire2 + QLatin1Char('\x1f') + a.Denumire3] << a.Nume;
        for (auto it = folosiri.cbegin(); it != folosiri.cend(); ++it) {
            const QString camp = it.key().section(QLatin1Char('\x1f'), 0, 0);
            // A grade's figures and its words are the two areas of one field.
            const int permise = EsteNota(TipCamp(camp, linii)) ? 2 : 1;
            if (it.value().size() > permise)
                r << QStringLiteral("Campul %1 apare de %2 ori pe pagina \"%3\" (zonele %4).")
                         .arg(camp)
                         .arg(it.value().size())
                         .arg(p.Titlu, it.value().join(QStringLiteral(", ")));
        }
    }
    // Sorting gives the messages a stable order that does not depend on hash order.
    r.sort();
    return r;
}

void VerificaNumeNou(const QString &nume)
{
    // The name must start and end with a letter, digit, '_' or '-', with spaces allowed only
    // inside. "Diploma 2" and "A" pass; " Diploma" and letters with diacritics fail.
    static const QRegularExpression permis(QStringLiteral("^[A-Za-z0-9_-]([A-Za-z0-9 _-]*[A-Za-z0-9_-])?$"));
    if (!permis.match(nume).hasMatch())
        throw EEroare(QStringLiteral("Numele formularului \"%1\" nu se poate folosi: scrieti doar litere fara diacritice, "
                                     "cifre, spatii, \"-\" sau \"_\".")
                          .arg(nume));
    if (QFile::exists(FisierFormular(nume)))
        throw EEroare(QStringLiteral("Exista deja un formular cu numele \"%1\" (fisierul %2).")
                          .arg(nume, Nativ(FisierFormular(nume))));
    // The catalog check is case-insensitive on both the code and the file name, so "diploma"
    // clashes with an existing "Diploma".
    for (const auto &d : TCatalogDocumente::Instanta().Documente())
        if (d->Cod.compare(nume, Qt::CaseInsensitive) == 0 || NumeFormular(*d).compare(nume, Qt::CaseInsensitive) == 0)
            throw EEroare(QStringLiteral("Exista deja un formular cu numele \"%1\" (fisierul %2).")
                              .arg(nume, Nativ(d->Fisier)));
}

// The count is the valid register entries for that document code. It is 0 without a database, so
// Salveaza then lets an existing form change.
int PaginiTiparite(const QString &cod)
{
    if (!DM)
        return 0;
    TFiltruRegistru filtru;
    filtru.Document = cod;
    int n = 0;
    for (const TTiparire &t : CitesteRegistrul(filtru))
        if (t.Valabila())
            ++n;
    return n;
}

// d is taken by value, so forcing Cod, Fereastra and Titlu below does not touch the caller's form.
void Salveaza(TDocumentFormular d, const std::vector<TLinieProfilDiploma> &linii, const QString &nume, bool nou)
{
    if (nou)
        VerificaNumeNou(nume);
    const QString fisier = FisierFormular(nume);
    // An existing form is refused while the register holds valid pages printed with it. New forms
    // skip this check.
    if (!nou) {
        const int tiparite = PaginiTiparite(d.Cod);
        if (tiparite > 0)
            throw EEroare(QStringLiteral("Formularul \"%1\" nu se mai poate schimba: registrul tine %2 pagini tiparite "
                                         "cu el, care trebuie sa se poata retipari exact ca atunci. Faceti o copie "
                                         "(Formulare > Copie a formularului...) si schimbati copia.")
                              .arg(nume)
                              .arg(tiparite));
    }
    d.Cod = nume;
    d.Fereastra = nume;
    if (d.Titlu.trimmed().isEmpty())
        d.Titlu = nume;
    // All checks throw before anything is written, so a refused save leaves the user's folder as
    // it was.
    VerificaLinii(linii);
    VerificaFataDeCelelalte(linii, fisier);
    const QStringList greseli = Verifica(d, linii);
    if (!greseli.isEmpty())
        throw EEroare(QStringLiteral("Formularul \"%1\" nu se poate salva:\n%2").arg(nume, greseli.join(QLatin1Char('\n'))));

    // The reader's own checks, on the files as they will be written.
    {
        // The layout is written to a temporary folder and read back with the reader's own checks.
        // The temporary path in any error is replaced by the real path, so the message names the
        // file the user would have.
        QTemporaryDir proba;
        if (!proba.isValid())
            throw EEroare(QStringLiteral("Nu pot crea un dosar temporar pentru verificarea formularului: %1")
                              .arg(proba.errorString()));
        const QString fisierProba = QDir(proba.path()).filePath(nume + QStringLiteral(".json"));
        TScriitorFormular::Scrie(d, fisierProba);
        try {
            TCititorFormular::Citeste(fisierProba, Tipuri(linii));
        } catch (const EEroare &e) {
            throw EEroare(QString(e.Mesaj()).replace(Nativ(fisierProba), Nativ(fisier)));
        }
    }

    // A backup is taken before writing only when there are new field lines and a database to back
    // up.
    if (!linii.empty() && DM && TCopiiDeSiguranta::Disponibile())
        TCopiiDeSiguranta::Fa(TMotivCopie::InainteDeActualizare);
    QDir().mkpath(Dosar());
    // For an existing form, this collects the files it had before. If the old layout cannot be
    // read, only its own path and the field file are known, so its old scans are not found.
    const QStringList vechi = nou || !QFile::exists(fisier) ? QStringList() : [&] {
        TDocumentFormular v;
        try {
            v = TCititorFormular::Citeste(fisier);
        } catch (const EEroare &) {
            v.Fisier = fisier;
        }
        return FisiereFormular(v);
    }();
    // With no new field lines, any field file left from before is removed.
    if (linii.empty())
        QFile::remove(::FisierCampuri(FisierFormular(nume)));
    else
        TProfilText::Scrie(::FisierCampuri(FisierFormular(nume)), linii);
    TScriitorFormular::Scrie(d, fisier);
    // Scans of pages the form no longer has.
    TDocumentFormular scris = d;
    scris.Fisier = fisier;
    const QStringList acum = FisiereFormular(scris);
    // Old files missing from the new list are removed. The field file is excluded because it was
    // just written or removed above.
    for (const QString &f : vechi)
        if (!acum.contains(f) && f != ::FisierCampuri(FisierFormular(nume)))
            QFile::remove(f);
    Sincronizeaza();
}

std::vector<TLinieProfilDiploma> Campuri(const TDocumentFormular &d)
{
    // The field file's path comes from the layout's path. When that file is missing, the form has
    // no field lines.
    const QString f = ::FisierCampuri(d.Fisier);
    if (!QFile::exists(f))
        return {};
    return TProfilText::Citeste(f);
}

void Sterge(const TDocumentFormular &d)
{
    if (!EsteAlUtilizatorului(d))
        throw EEroare(QStringLiteral("Formularul \"%1\" (fisierul %2) vine cu programul si nu se poate sterge.")
                          .arg(d.Titlu, Nativ(d.Fisier)));
    // Removal stops at the first file that cannot be removed; files removed before it stay
    // removed.
    for (const QString &f : FisiereFormular(d))
        if (QFile::exists(f) && !QFile::remove(f))
            throw EEroare(QStringLiteral("Nu pot sterge fisierul %1").arg(Nativ(f)));
    Sincronizeaza();
}

void Exporta(const TDocumentFormular &d, const QString &fisierZip)
{
    // Entries are named after d.Cod, not after the layout file's name.
    const QString nume = d.Cod;
    QList<QPair<QString, QByteArray>> intrari;
    intrari << qMakePair(nume + QStringLiteral(".json"), TScriitorFormular::Json(d, nume));
    for (int i = 0; i < d.Pagini.size(); ++i) {
        const QString sursa = d.Pagini[i].FisierFundal;
        if (sursa.isEmpty())
            continue;
        QFile f(sursa);
        if (!f.open(QIODevice::ReadOnly))
            throw EEroare(QStringLiteral("Nu pot citi imaginea formularului din fisierul %1: %2").arg(Nativ(sursa), f.errorString()));
        intrari << qMakePair(TScriitorFormular::NumeFundal(nume, i, sursa), f.readAll());
    }
    const std::vector<TLinieProfilDiploma> linii = Campuri(d);
    if (!linii.empty())
        intrari << qMakePair(nume + QStringLiteral(".profil"), TProfilText::Date(linii));

    const auto esec = [&](const QString &motiv) {
        return EEroare(QStringLiteral("Nu pot scrie formularul in fisierul %1: %2").arg(Nativ(fisierZip), motiv));
    };
    // The archive is built in "<zip>.tmp". Any stale copy is removed first because ZIP_EXCL
    // refuses an existing file. The target is replaced only once the archive is complete.
    QFile::remove(fisierZip + QStringLiteral(".tmp"));
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(fisierZip + QStringLiteral(".tmp")).constData(), ZIP_CREATE | ZIP_EXCL, &err);
    if (!z) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        const QString motiv = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        throw esec(motiv);
    }
    for (const auto &[n, date] : intrari) {
        // With freep 0, libzip does not take the buffer. The data is read at zip_close, so intrari
        // must outlive that call, which it does.
        zip_source_t *s = zip_source_buffer(z, date.constData(), zip_uint64_t(date.size()), 0);
        if (!s || zip_file_add(z, n.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8) < 0) {
            // A source that was not added to the archive still belongs to this code and is freed
            // here.
            if (s)
                zip_source_free(s);
            const QString motiv = QString::fromUtf8(zip_strerror(z));
            zip_discard(z);
            throw esec(motiv);
        }
    }
    if (zip_close(z) < 0) {
        const QString motiv = QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        QFile::remove(fisierZip + QStringLiteral(".tmp"));
        throw esec(motiv);
    }
    // The old archive is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(fisierZip);
    if (!QFile::rename(fisierZip + QStringLiteral(".tmp"), fisierZip)) {
        QFile::remove(fisierZip + QStringLiteral(".tmp"));
        throw esec(QStringLiteral("fisierul nu se poate inlocui"));
    }
}

QString Importa(const QString &fisierZip)
{
    const QString unde = Nativ(fisierZip);
    const auto nuEste = [&](const QString &motiv) {
        return EEroare(QStringLiteral("Fisierul %1 nu este un formular exportat: %2.").arg(unde, motiv));
    };
    // Entries are unpacked here, and the folder and its files are deleted when the function
    // returns.
    QTemporaryDir tmp;
    // Without it the entries would land in the current folder.
    if (!tmp.isValid())
        throw EEroare(QStringLiteral("Nu pot crea un dosar temporar pentru citirea arhivei %1: %2")
                          .arg(Nativ(fisierZip), tmp.errorString()));
    int err = 0;
    // ZIP_CHECKCONS asks libzip to check the archive's consistency on opening.
    zip_t *z = zip_open(QFile::encodeName(fisierZip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!z)
        throw nuEste(QStringLiteral("nu se poate deschide ca arhiva ZIP"));
    QString json;
    QStringList nume;
    try {
        const zip_int64_t n = zip_get_num_entries(z, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            zip_stat_t st;
            if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0)
                throw nuEste(QStringLiteral("arhiva este deteriorata"));
            const QString intrare = QString::fromUtf8(st.name);
            if (!NumeSigur(intrare))
                throw nuEste(QStringLiteral("contine \"%1\", care nu face parte dintr-un formular").arg(intrare));
            if (st.size > zip_uint64_t(MarimeMaximaIntrare))
                throw nuEste(QStringLiteral("\"%1\" este prea mare").arg(intrare));
            // Exactly one ".json" entry is allowed, compared without case.
            if (intrare.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) {
                if (!json.isEmpty())
                    throw nuEste(QStringLiteral("contine mai multe formulare (%1, %2)").arg(json, intrare));
                json = intrare;
            }
            zip_file_t *zf = zip_fopen_index(z, zip_uint64_t(i), 0);
            QByteArray date(qsizetype(st.size), Qt::Uninitialized);
            const bool citit = zf && zip_fread(zf, date.data(), st.size) == zip_int64_t(st.size);
            if (zf)
                zip_fclose(zf);
            if (!citit)
                throw nuEste(QStringLiteral("\"%1\" nu se poate citi din arhiva").arg(intrare));
            QFile f(QDir(tmp.path()).filePath(intrare));
            if (!f.open(QIODevice::WriteOnly) || f.write(date) != date.size())
                throw EEroare(QStringLiteral("Nu pot dezarhiva formularul din fisierul %1 in %2").arg(unde, Nativ(tmp.path())));
            nume << intrare;
        }
    } catch (...) {
        zip_discard(z);
        throw;
    }
    zip_discard(z);
    if (json.isEmpty())
        throw nuEste(QStringLiteral("nu contine niciun formular (fisier .json)"));
    const QString numeFormular = QFileInfo(json).completeBaseName();
    // Every other entry must be the form's ".profil" or start with "<name>-". For form "Diploma",
    // "Diploma.profil" and "Diploma-0.png" pass; "Alta.png" is refused.
    for (const QString &n : nume)
        if (n != json && n != numeFormular + QStringLiteral(".profil") && !n.startsWith(numeFormular + QLatin1Char('-')))
            throw nuEste(QStringLiteral("contine \"%1\", care nu face parte din formularul %2").arg(n, numeFormular));
    std::vector<TLinieProfilDiploma> linii;
    const QString campuri = QDir(tmp.path()).filePath(numeFormular + QStringLiteral(".profil"));
    TDocumentFormular d;
    try {
        if (QFile::exists(campuri))
            linii = TProfilText::Citeste(campuri);
        // The form is read with the archive's own field lines. The temporary folder's prefix is
        // cut from errors, leaving only the entry's name.
        d = TCititorFormular::Citeste(QDir(tmp.path()).filePath(json), Tipuri(linii));
    } catch (const EEroare &e) {
        throw EEroare(QStringLiteral("Fisierul %1 contine un formular stricat: %2")
                          .arg(unde, QString(e.Mesaj()).replace(Nativ(tmp.path()) + QDir::separator(), QString())));
    }
    try {
        // The form is saved as new, so every new-name check applies: importing a form whose name
        // already exists is refused.
        Salveaza(d, linii, numeFormular, true);
    } catch (const EEroare &e) {
        throw EEroare(QStringLiteral("Formularul din fisierul %1 nu se poate adauga: %2").arg(unde, e.Mesaj()));
    }
    return numeFormular;
}

} // namespace FormulareUtilizator
