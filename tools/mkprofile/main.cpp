// certavo_mkprofile SOURCE... OUT: reads the profile sources (the common fields, then each document's) and writes
// the profile file.
#include "UEroare.h"
#include "UFluxEtichetat.h"
#include "UProfilDiploma.h"
#include "UProfilText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

namespace {

// Display name for a form code: Certavo and CertificatAbsolvireZez have their own, and every other
// code, known or not, gets the name of the qualification certificate.
QString Documentul(const QString &cod)
{
    if (cod == QLatin1String("Certavo"))
        return QStringLiteral("Campuri comune");
    if (cod == QLatin1String("CertificatAbsolvireZez"))
        return QStringLiteral("Certificat de absolvire a scolii de arte si meserii");
    return QStringLiteral("Certificat calificare profesionala Nivel I");
}

// Reads each source in order and keeps every line, throwing on a code already seen in this or an
// earlier source. Forms are listed in the order their first line appears, each page once, named
// Fata for FATA and Verso for any other page code.
TListaLiniiProfilDiploma Citeste(const QStringList &surse)
{
    TListaLiniiProfilDiploma p;
    QSet<QString> coduri;
    for (const QString &cale : surse) {
        for (const TLinieProfilDiploma &l : TProfilText::Citeste(cale)) {
            if (coduri.contains(TProfilText::Cod(l)))
                throw EEroare(QStringLiteral("%1: repeated code %2").arg(cale, TProfilText::Cod(l)));
            coduri.insert(TProfilText::Cod(l));
            p.Linii.push_back(l);
            auto doc = std::find_if(p.Formulare.begin(), p.Formulare.end(),
                                    [&](const TInfoFormularDiploma &d) { return d.Valoare1 == l.CodFormular; });
            if (doc == p.Formulare.end())
                doc = p.Formulare.insert(p.Formulare.end(), {l.CodFormular, Documentul(l.CodFormular), {}});
            if (std::none_of(doc->Pagini.begin(), doc->Pagini.end(),
                             [&](const TInfoPaginaFormularDiploma &pg) { return pg.Valoare1 == l.CodPagina; }))
                doc->Pagini.push_back({l.CodPagina, l.CodPagina == QLatin1String("FATA") ? QStringLiteral("Fata")
                                                                                          : QStringLiteral("Verso")});
        }
    }
    // Runs only after all sources are read, so a field may inherit from one that comes later or in
    // another file; an unknown SimilarCu fails the whole run.
    for (const TLinieProfilDiploma &l : p.Linii) {
        if (!l.SimilarCu.isEmpty() && !coduri.contains(l.SimilarCu))
            throw EEroare(QStringLiteral("%1.%2.%3 inherits from unknown field %4")
                              .arg(l.CodFormular, l.CodPagina, l.CodCamp, l.SimilarCu));
    }
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: certavo_mkprofile SOURCE... OUT\n");
        return 2;
    }
    try {
        // The arguments between the program name and the last one are the sources, e.g. a.txt
        // b.txt out.bin reads a.txt, then b.txt.
        const TListaLiniiProfilDiploma p = Citeste(args.mid(1, args.size() - 2));
        TScriitorFlux w;
        p.ScrieProfil(w, QStringLiteral("Profil DOZ2009"));
        // QSaveFile writes into a temporary file and replaces OUT only on commit, so a failed
        // write leaves an earlier OUT untouched.
        QSaveFile out(args.last());
        if (!out.open(QIODevice::WriteOnly) || out.write(w.Date()) != w.Date().size() || !out.commit())
            throw EEroare(QStringLiteral("cannot write %1").arg(args.last()));
        std::printf("%zu fields\n", p.Linii.size());
    } catch (const EEroare &e) {
        // Any EEroare, from reading or from writing, gives one line on stderr and exit code 1.
        std::fprintf(stderr, "certavo_mkprofile: %s\n", e.what());
        return 1;
    }
    return 0;
}
