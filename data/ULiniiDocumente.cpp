/*
 * Gathers extra field definitions from ".profil" files beside the documents' layout files, on top
 * of the program's own profile. DosareDocumente gives the folders, FisierCampuri maps a layout to
 * its field list, and CitesteLiniiDocumente walks the layouts by file name, checking each list
 * against the fields known so far and collecting its new lines. A layout whose list fails a check
 * adds nothing, and its message is stored under the layout's path.
 */
#include "ULiniiDocumente.h"
#include "UDirectorProgram.h"
#include "UEroare.h"
#include "UProfilText.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

QStringList DosareDocumente()
{
    // The program's folder comes first; the user's folder follows unless both clean to the same
    // path, so one folder is not listed twice.
    QStringList r{QDir::cleanPath(FisierProgram(QStringLiteral("layouts")))};
    const QString utilizator = QDir::cleanPath(FisierDate(QStringLiteral("layouts")));
    if (!r.contains(utilizator))
        r << utilizator;
    return r;
}

QString FisierCampuri(const QString &fisierMacheta)
{
    const QFileInfo f(fisierMacheta);
    // Example: "/a/layouts/Diploma.v2.json" gives "/a/layouts/Diploma.v2.profil", since
    // completeBaseName keeps everything before the last dot.
    return f.absoluteDir().filePath(f.completeBaseName() + QStringLiteral(".profil"));
}

TLiniiDocumente CitesteLiniiDocumente(const std::vector<TLinieProfilDiploma> &aleProgramului, const QStringList &tabele,
                                      const QStringList &dosare, const QString &faraMacheta)
{
    // Later folders win by file name, as the catalog's user folder does.
    QMap<QString, QString> macheteDupaNume;
    // Keying by file name lets a later folder's layout replace an earlier one of the same name;
    // QMap then yields the layouts sorted by name, which fixes the order in which documents claim
    // new fields.
    for (const QString &dosar : dosare)
        for (const QFileInfo &f : QDir(dosar).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
            macheteDupaNume.insert(f.fileName(), f.absoluteFilePath());

    TLiniiDocumente r;
    // Seeded with the program's lines, so a document may repeat one of them only if identical; the
    // second member names the source for the error message.
    QHash<QString, std::pair<TLinieProfilDiploma, QString>> cunoscute;   // code -> line, where it comes from
    for (const TLinieProfilDiploma &l : aleProgramului)
        cunoscute.insert(TProfilText::Cod(l), {l, QStringLiteral("profilul programului")});

    for (const QString &macheta : macheteDupaNume) {
        // Comparing QFileInfo objects matches the same file even when its path is spelled
        // differently.
        if (!faraMacheta.isEmpty() && QFileInfo(macheta) == QFileInfo(faraMacheta))
            continue;
        const QString fisier = FisierCampuri(macheta);
        // A layout without a field list adds nothing and is not a fault.
        if (!QFileInfo::exists(fisier))
            continue;
        try {
            const std::vector<TLinieProfilDiploma> linii = TProfilText::Citeste(fisier);
            // New lines wait here until the whole file passes, so a failing file adds none of them
            // to cunoscute or to the result.
            std::vector<TLinieProfilDiploma> noi;
            QSet<QString> aleLui;
            for (const TLinieProfilDiploma &l : linii) {
                const QString cod = TProfilText::Cod(l);
                aleLui.insert(cod);
                if (!tabele.contains(l.AsociatCu))
                    throw EEroare(QStringLiteral("Lista de campuri \"%1\": campul \"%2\" apartine tabelului \"%3\", care nu "
                                                 "este un tabel de inregistrari (%4).")
                                      .arg(QDir::toNativeSeparators(fisier), cod, l.AsociatCu, tabele.join(QStringLiteral(", "))));
                // A code already known, from the program or from an earlier document in this loop,
                // is accepted only when Egale finds both definitions the same.
                const auto c = cunoscute.constFind(cod);
                if (c == cunoscute.constEnd())
                    noi.push_back(l);
                else if (!TProfilText::Egale(c->first, l))
                    throw EEroare(QStringLiteral("Lista de campuri \"%1\": campul \"%2\" este definit altfel in %3.")
                                      .arg(QDir::toNativeSeparators(fisier), cod, c->second));
            }
            // Inheritance is checked in a second pass, once aleLui holds all of the file's own
            // codes, so a line may inherit from one defined later in the same file.
            for (const TLinieProfilDiploma &l : linii)
                if (!l.SimilarCu.isEmpty() && !aleLui.contains(l.SimilarCu) && !cunoscute.contains(l.SimilarCu))
                    throw EEroare(QStringLiteral("Lista de campuri \"%1\": campul \"%2\" mosteneste campul \"%3\", "
                                                 "care nu exista.")
                                      .arg(QDir::toNativeSeparators(fisier), TProfilText::Cod(l), l.SimilarCu));
            // Only after both checks do the file's new lines become known to later files and part
            // of the result.
            for (const TLinieProfilDiploma &l : noi) {
                cunoscute.insert(TProfilText::Cod(l), {l, QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(fisier))});
                r.Linii.push_back(l);
            }
        } catch (const EEroare &e) {
            // The fault is kept under the layout's path and the loop goes on with the next
            // document.
            r.Erori.insert(macheta, e.Mesaj());
        }
    }
    return r;
}
