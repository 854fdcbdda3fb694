/*
 * Helpers shared by the save flows: a proposed file name built from cleaned parts, the folder a
 * save dialog opens in, remembered per kind of file in the "Salvari" settings group, and the
 * message shown after writing. DosarPentruSalvare and MemoreazaDosarul share the settings key
 * built by Cheie; MemoreazaDosarul stores a folder that DosarPentruSalvare later offers if it
 * still exists. AnuntaFisierSalvat uses TextFisierSalvat for its text and opens the file or its
 * folder on request. RezumatLot builds the closing summary of a batch print.
 */
#include "UFisierSalvat.h"
#include "UPrompter.h"
#include "USetariUtilizator.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

QString NumeFisierPropus(const QStringList &Parti, const QString &Extensie)
{
    QStringList pline;
    for (const QString &p : Parti) {
        QString t;
        for (const QChar c : p)
            t += QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32 ? QLatin1Char(' ') : c;
        t = t.simplified();
        // A name may not end in a dot or begin with one (hidden elsewhere, refused on Windows).
        while (t.endsWith(QLatin1Char('.')) || t.startsWith(QLatin1Char('.')))
            t = (t.endsWith(QLatin1Char('.')) ? t.chopped(1) : t.mid(1)).trimmed();
        if (!t.isEmpty())
            pline << t;
    }
    // Example: parts "Lista", "" and "9/A" with extension "pdf" give "Lista - 9 A.pdf"; with no
    // usable part the name is "Document".
    const QString nume = pline.isEmpty() ? QStringLiteral("Document") : pline.join(QStringLiteral(" - "));
    return Extensie.isEmpty() ? nume : nume + QLatin1Char('.') + Extensie;
}

namespace {
// Lower-casing makes "PDF" and "pdf" share one remembered folder.
QString Cheie(const QString &tip) { return QStringLiteral("Dosar_") + tip.toLower(); }
} // namespace

QString DosarPentruSalvare(const QString &Tip)
{
    const std::unique_ptr<QSettings> s = SetariUtilizator(QStringLiteral("Salvari"));
    const QString avut = s->value(Cheie(Tip)).toString();
    // A remembered folder that was deleted or moved is passed over.
    if (!avut.isEmpty() && QFileInfo(avut).isDir())
        return avut;
    const QString documente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documente.isEmpty() && QFileInfo(documente).isDir())
        return documente;
    return QDir::homePath();
}

void MemoreazaDosarul(const QString &Fisier, const QString &Tip)
{
    const QFileInfo f(Fisier);
    const QString tip = Tip.isEmpty() ? f.suffix() : Tip;
    // A file without an extension and no Tip given is not remembered.
    if (tip.isEmpty())
        return;
    SetariUtilizator(QStringLiteral("Salvari"))->setValue(Cheie(tip), f.absolutePath());
}

QString TextFisierSalvat(const QString &Ce, const QString &Fisier, const QString &Inainte)
{
    const QString unde = QStringLiteral("%1 se afla acum in fisierul:\n%2").arg(Ce, QDir::toNativeSeparators(QFileInfo(Fisier).absoluteFilePath()));
    return Inainte.isEmpty() ? unde : Inainte + QStringLiteral("\n\n") + unde;
}

void AnuntaFisierSalvat(const QString &Ce, const QString &Fisier, const QString &Inainte)
{
    const QFileInfo f(Fisier);
    const auto deschide = [](const QString &cale, const QString &ce) {
        // Without a program for it the system opens nothing: said, with where to find the file.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(cale)))
            UI::Avertizare(QStringLiteral("Nu am putut deschide %1 %2: nu este instalat un program care sa il deschida.")
                               .arg(ce, QDir::toNativeSeparators(cale)));
    };
    // The index is the chosen button; "Ok" and closing the box both fall to the default and do
    // nothing.
    switch (UI::MesajCuButoane(TextFisierSalvat(Ce, Fisier, Inainte),
                               {QStringLiteral("Deschide"), QStringLiteral("Deschide folderul"), QStringLiteral("Ok")})) {
    case 0: deschide(f.absoluteFilePath(), QStringLiteral("fisierul")); break;
    case 1: deschide(f.absolutePath(), QStringLiteral("folderul")); break;
    default: break;
    }
}

QString RezumatLot(int Pagini, const QStringList &Refuzati, const QString &Fisier, bool PeHartie)
{
    // Example: 3 pages and 7 refused students give "S-au tiparit 3 pagini.", the count line, the
    // first five names and "... si inca 2".
    QString t = PeHartie ? (Pagini == 1 ? QStringLiteral("S-a tiparit o pagina.") : QStringLiteral("S-au tiparit %1 pagini.").arg(Pagini))
                         : (Pagini == 1 ? QStringLiteral("S-a scris o pagina.") : QStringLiteral("S-au scris %1 pagini.").arg(Pagini));
    if (!Refuzati.isEmpty()) {
        const int numiti = 5;
        t += Refuzati.size() == 1 ? QStringLiteral("\nUn elev nu a fost tiparit:")
                                  : QStringLiteral("\n%1 elevi nu au fost tipariti:").arg(Refuzati.size());
        for (int i = 0; i < Refuzati.size() && i < numiti; ++i)
            t += QStringLiteral("\n  ") + Refuzati[i];
        if (Refuzati.size() > numiti)
            t += QStringLiteral("\n  ... si inca %1").arg(Refuzati.size() - numiti);
    }
    if (!Fisier.isEmpty())
        t += QStringLiteral("\nFisierul: %1").arg(QDir::toNativeSeparators(QFileInfo(Fisier).absoluteFilePath()));
    return t;
}
