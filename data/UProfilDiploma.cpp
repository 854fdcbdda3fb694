/*
 * Reads and writes the binary field profile. IncarcaDinFisier reads a file's bytes, IncarcaDinDate
 * skips the title, and CitesteProfil parses a version, the field lines and, for version 1, the
 * forms with their pages. ScrieProfil writes the same layout back. Damaged data raises EEroare,
 * and IncarcaDinFisier rewrites the reader's own messages into one that names the file. Verifica
 * checks a loaded profile against the record tables, CampuriTabel lists a table's inherited fields
 * from the database, and one profile class at a time is kept registered in g_profil.
 */
#include "UProfilDiploma.h"
#include "UDm.h"
#include "UEroare.h"
#include "UFluxEtichetat.h"
#include "UInregistrare.h"
#include "UMotivFisier.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {
// The registered profile class; it stays empty until InregistreazaProfil is called and is emptied
// again by AnuleazaInregistrareaProfilului.
std::optional<TClasaProfil> g_profil;

// The fewest bytes each record takes (a 1-byte integer or an empty text is 2 bytes), so a
// count the rest of the file cannot hold is refused before anything is reserved.
constexpr qsizetype OctetiMinimLinie = 28;
// The same lower bound, for a form record and for one page record.
constexpr qsizetype OctetiMinimFormular = 10;
constexpr qsizetype OctetiMinimPagina = 6;

// Each record in the stream starts with an int that must be 0. The messages begin with "Invalid",
// which IncarcaDinFisier recognises.
void CitesteZero(TCititorFlux &r, const char *mesaj)
{
    if (r.CitesteInt() != 0)
        throw EEroare(QString::fromLatin1(mesaj));
}

qint32 CitesteNumar(TCititorFlux &r, qsizetype octetiMinim, const QString &ce)
{
    const qint32 n = r.CitesteInt();
    // Dividing the remaining bytes avoids overflowing n times the minimum. For example, with 100
    // bytes left and 28 per line, at most 3 lines fit, so a count of 4 is refused; a negative
    // count is refused as well.
    if (n < 0 || n > r.Ramas() / octetiMinim)
        throw EEroare(QStringLiteral("Fisier deteriorat: %1 %2 nu incap in restul de %3 octeti al fisierului.")
                          .arg(n)
                          .arg(ce)
                          .arg(r.Ramas()));
    return n;
}
} // namespace

QString TListaLiniiProfilDiploma::ListaCampuriElev(const QString &numeClasa)
{
    // Always throws. A profile class must hide it with its own list, because ClasaProfil calls
    // T::ListaCampuriElev.
    throw EEroare(QStringLiteral("Nu ai definit %1.ListaCampuriElev; Lista trebuie sa fie de tipul \"{FORMULAR.PAG.CAMP} "
                                 "{FORMULAR.PAG.CAMP}\"")
                      .arg(numeClasa));
}

QString TListaLiniiProfilDiploma::CampuriTabel(const QString &tabel)
{
    TCitire citire(DM->Tr);
    TQuery &q = DM->Q_GENERIC_LIST;
    // Only lines owned by the table that inherit fully ('DA') are listed. For example, two such
    // lines give "{F.P.C1}; {F.P.C2}", and none gives an empty string.
    q.SQL(QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP FROM PROFIL_DIPLOMA WHERE (ASOCIAT_CU=:ASOCIAT_CU) "
                         "AND (ONOREZ_SIMILAR='DA') ORDER BY ORDINE, COD_FORMULAR, COD_PAGINA, COD_CAMP"));
    q.Param(QStringLiteral("ASOCIAT_CU"), tabel);
    QString rez;
    for (q.Open(); !q.Eof(); q.Next()) {
        if (!rez.isEmpty())
            rez += QStringLiteral("; ");
        rez += QStringLiteral("{%1.%2.%3}").arg(q.Text(QStringLiteral("COD_FORMULAR")), q.Text(QStringLiteral("COD_PAGINA")),
                                                q.Text(QStringLiteral("COD_CAMP")));
    }
    q.Close();
    return rez;
}

void TListaLiniiProfilDiploma::IncarcaDinFisier(const QString &numeFisier)
{
    const QString reinstalati = QStringLiteral("Fara el programul nu stie ce date are un elev. Reinstalati programul: "
                                               "fisierul vine cu el.");
    QFile f(numeFisier);
    // The message gives the reason the file could not be read and the advice to reinstall.
    if (!f.open(QIODevice::ReadOnly))
        throw EEroare(QStringLiteral("Nu pot deschide fisierul de profil: %1. %2").arg(MotivFisierNecitit(numeFisier), reinstalati));
    try {
        IncarcaDinDate(f.readAll());
    } catch (const EEroare &e) {
        // The reader's own texts, "Fisier deteriorat: ..." and the format's "Invalid stream",
        // get the file's name; any other message already says what it is about.
        const QString &m = e.Mesaj();
        const QString prefix = QStringLiteral("Fisier deteriorat: ");
        QString detaliu;
        // Matches "Invalid stream" and "Invalid Stream!" regardless of case.
        if (m.startsWith(QLatin1String("Invalid"), Qt::CaseInsensitive))
            detaliu = QStringLiteral("structura lui nu este cea asteptata.");
        else if (m.startsWith(prefix))
            detaliu = m.mid(prefix.size());
        else
            throw;
        throw EEroare(QStringLiteral("Fisierul de profil \"%1\" este deteriorat: %2 %3")
                          .arg(QDir::toNativeSeparators(numeFisier), detaliu, reinstalati));
    }
    // Set only after a successful load. If a load fails, Linii and Formulare may already have been
    // cleared or partly filled by CitesteProfil.
    NumeFisier = numeFisier;
}

void TListaLiniiProfilDiploma::Verifica(const QStringList &tabele) const
{
    // The subject of every message: the file name when known, otherwise a generic name.
    const QString fisier = NumeFisier.isEmpty() ? QStringLiteral("Profilul diplomei")
                                                : QStringLiteral("Fisierul de profil \"%1\"").arg(QDir::toNativeSeparators(NumeFisier));
    const QString neschimbat = QStringLiteral("\nProgramul nu porneste cu acest profil; campurile din baza de date au ramas "
                                              "neschimbate.");
    if (Linii.empty())
        throw EEroare(fisier + QStringLiteral(" nu contine nici o linie (nici un camp).") + neschimbat);
    // Lines are numbered from 1 in file order, and the first bad line stops the check.
    for (size_t i = 0; i < Linii.size(); ++i) {
        const TLinieProfilDiploma &l = Linii[i];
        if (!tabele.contains(l.AsociatCu))
            throw EEroare(fisier
                          + QStringLiteral(", linia %1 (%2.%3.%4): campul apartine tabelului \"%5\", care nu este un tabel "
                                           "de inregistrari (%6).")
                                .arg(i + 1)
                                .arg(l.CodFormular, l.CodPagina, l.CodCamp, l.AsociatCu, tabele.join(QStringLiteral(", ")))
                          + neschimbat);
    }
    // The type and the table must match exactly and are case-sensitive; a single such line is
    // enough.
    const bool areCnp = std::any_of(Linii.begin(), Linii.end(), [](const TLinieProfilDiploma &l) {
        return l.TipDeDate == QLatin1String("CNP") && l.AsociatCu == QLatin1String("ELEVI");
    });
    if (!areCnp)
        throw EEroare(fisier
                      + QStringLiteral(" nu are nici un camp de tip CNP al elevilor (tip \"CNP\", tabelul ELEVI); fara el "
                                       "elevii nu pot fi gasiti dupa CNP.")
                      + neschimbat);
}

void TListaLiniiProfilDiploma::IncarcaDinDate(const QByteArray &date)
{
    TCititorFlux r(date);
    // The title is read and discarded.
    r.CitesteText();
    CitesteProfil(r);
}

void TListaLiniiProfilDiploma::CitesteProfil(TCititorFlux &r)
{
    // Read as unsigned, so a negative int becomes very large and is refused: -1 becomes
    // 4294967295.
    const quint32 versiune = quint32(r.CitesteInt());
    if (versiune > 1)
        throw EEroare(QStringLiteral("Invalid stream"));
    // Cleared only after the version is accepted.
    Linii.clear();
    Formulare.clear();
    const qint32 n = CitesteNumar(r, OctetiMinimLinie, QStringLiteral("linii de profil"));
    Linii.reserve(size_t(n));
    for (qint32 i = 0; i < n; ++i) {
        CitesteZero(r, "Invalid Stream!");
        TLinieProfilDiploma l;
        // The field order must stay identical to the one in ScrieProfil.
        for (QString *t : {&l.CodFormular, &l.CodPagina, &l.CodCamp, &l.SimilarCu, &l.OnorezSimilar, &l.EtichetaEditor,
                           &l.Formula, &l.Vizibil, &l.TipDeDate, &l.AsociatCu, &l.Grup})
            *t = r.CitesteText();
        l.Ordine = r.CitesteInt();
        l.LatimeSugerata = r.CitesteInt();
        l.CodLinie = r.CitesteText();
        Linii.push_back(std::move(l));
    }
    // A version-0 stream ends after the lines and leaves Formulare empty. Bytes left after the
    // last record are never checked.
    if (versiune == 0)
        return;
    CitesteZero(r, "Invalid stream");
    const qint32 m = CitesteNumar(r, OctetiMinimFormular, QStringLiteral("formulare"));
    Formulare.reserve(size_t(m));
    for (qint32 i = 0; i < m; ++i) {
        CitesteZero(r, "Invalid stream");
        TInfoFormularDiploma d;
        d.Valoare1 = r.CitesteText();
        d.Valoare2 = r.CitesteText();
        CitesteZero(r, "Invalid stream");
        const qint32 p = CitesteNumar(r, OctetiMinimPagina, QStringLiteral("pagini de formular"));
        d.Pagini.reserve(size_t(p));
        for (qint32 j = 0; j < p; ++j) {
            CitesteZero(r, "Invalid stream");
            TInfoPaginaFormularDiploma pg;
            pg.Valoare1 = r.CitesteText();
            pg.Valoare2 = r.CitesteText();
            d.Pagini.push_back(std::move(pg));
        }
        Formulare.push_back(std::move(d));
    }
}

void TListaLiniiProfilDiploma::ScrieProfil(TScriitorFlux &w, const QString &titlu) const
{
    w.ScrieText(titlu);
    // Version 1 is written only when forms exist, so an empty Formulare reads back empty through
    // the version-0 path.
    w.ScrieInt(Formulare.empty() ? 0 : 1);
    w.ScrieInt(qint32(Linii.size()));
    for (const TLinieProfilDiploma &l : Linii) {
        // The zero marker that CitesteZero expects before each record.
        w.ScrieInt(0);
        for (const QString *t : {&l.CodFormular, &l.CodPagina, &l.CodCamp, &l.SimilarCu, &l.OnorezSimilar,
                                 &l.EtichetaEditor, &l.Formula, &l.Vizibil, &l.TipDeDate, &l.AsociatCu, &l.Grup})
            w.ScrieText(*t);
        w.ScrieInt(l.Ordine);
        w.ScrieInt(l.LatimeSugerata);
        w.ScrieText(l.CodLinie);
    }
    if (Formulare.empty())
        return;
    // The marker before the form count, checked by CitesteZero before CitesteNumar.
    w.ScrieInt(0);
    w.ScrieInt(qint32(Formulare.size()));
    for (const TInfoFormularDiploma &d : Formulare) {
        w.ScrieInt(0);
        w.ScrieText(d.Valoare1);
        w.ScrieText(d.Valoare2);
        w.ScrieInt(0);
        w.ScrieInt(qint32(d.Pagini.size()));
        for (const TInfoPaginaFormularDiploma &p : d.Pagini) {
            w.ScrieInt(0);
            w.ScrieText(p.Valoare1);
            w.ScrieText(p.Valoare2);
        }
    }
}

// Hands the class and g_profil to Inregistreaza.
void InregistreazaProfil(const TClasaProfil &clasa) { Inregistreaza(g_profil, clasa); }

const TClasaProfil *ProfilInregistrat() { return g_profil ? &*g_profil : nullptr; }

void AnuleazaInregistrareaProfilului() { g_profil.reset(); }
