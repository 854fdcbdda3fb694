/*
 * Carries out the commands of the "Formulare" menu. Each command picks a document from
 * TCatalogDocumente and asks for a name or a confirmation. It then either opens the modal
 * TDesignerFormular or calls FormulareUtilizator directly. A form the program brings is never
 * changed in place: changing it goes through a copy under a new name, and only the user's own
 * forms are offered for deletion. A user's form that has printed pages in the register is not
 * opened for change. Any EEroare from FormulareUtilizator is caught and shown, and the command
 * then reports that nothing changed.
 */
#include "UMeniuFormulare.h"
#include "UAlegeDinLista.h"
#include "UCatalogDocumente.h"
#include "UCerereText.h"
#include "UDesignerFormular.h"
#include "UEroare.h"
#include "UFisierSalvat.h"
#include "UFormulareUtilizator.h"
#include "UPrompter.h"

#include <QDir>
#include <QFileInfo>

namespace MeniuFormulare {

namespace {

using TDocument = std::shared_ptr<const TDocumentFormular>;

// The program's forms carry ", al programului" so that the list tells them apart from the user's.
QString Descriere(const TDocumentFormular &d)
{
    return FormulareUtilizator::EsteAlUtilizatorului(d) ? QStringLiteral("%1 (%2)").arg(d.Titlu, d.Cod)
                                                        : QStringLiteral("%1 (%2, al programului)").arg(d.Titlu, d.Cod);
}

// A document of the catalog chosen by the user; doarAleUtilizatorului leaves the program's out.
TDocument AlegeDocument(QWidget *owner, const QString &titlu, bool doarAleUtilizatorului)
{
    // documente and linii grow in step, so the index the list returns picks the same document
    // whose line was shown.
    QList<TDocument> documente;
    QStringList linii;
    for (const TDocument &d : TCatalogDocumente::Instanta().Documente())
        if (!doarAleUtilizatorului || FormulareUtilizator::EsteAlUtilizatorului(*d)) {
            documente << d;
            linii << Descriere(*d);
        }
    if (documente.isEmpty()) {
        UI::Mesaj(doarAleUtilizatorului ? QStringLiteral("Nu aveti niciun formular al dumneavoastra; cele ale programului "
                                                         "nu se pot sterge.")
                                        : QStringLiteral("Nu exista niciun formular."));
        return {};
    }
    const int i = TAlegeDinLista::Alege(owner, titlu, linii);
    // A negative index means the list was cancelled. The empty pointer tells every caller to stop.
    return i < 0 ? TDocument() : documente[i];
}

// A name for a new form, checked; nothing when cancelled or refused (the message shown).
std::optional<QString> CereNume(QWidget *owner, const QString &propus)
{
    const std::optional<QString> nume =
        TCerereText::Cere(owner, QStringLiteral("Numele formularului"),
                          QStringLiteral("Numele noului formular (si al fisierului lui):"), propus);
    if (!nume)
        return std::nullopt;
    // The refusal is shown here, so callers stop on nullopt without showing a second message.
    try {
        FormulareUtilizator::VerificaNumeNou(*nume);
    } catch (const EEroare &e) {
        UI::Eroare(e.Mesaj());
        return std::nullopt;
    }
    return nume;
}

// Runs the designer modally and returns whether it saved. nou tells it that nume is not yet taken.
bool Deschide(QWidget *owner, const TDocumentFormular &d, const std::vector<TLinieProfilDiploma> &linii,
              const QString &nume, bool nou)
{
    TDesignerFormular w(owner);
    w.Incarca(d, linii, nume, nou);
    UI::Modal(&w);
    return w.Salvat();
}

} // namespace

bool FormularNou(QWidget *owner)
{
    const std::optional<QString> nume = CereNume(owner, QString());
    // A cancelled name opens nothing. Otherwise the designer starts from an empty form with that
    // name and no field lines.
    return nume && Deschide(owner, TDesignerFormular::FormularGol(*nume), {}, *nume, true);
}

bool ModificaFormularul(QWidget *owner)
{
    const TDocument d = AlegeDocument(owner, QStringLiteral("Modifica formularul"), false);
    if (!d)
        return false;
    if (!FormulareUtilizator::EsteAlUtilizatorului(*d)) {
        if (!UI::Confirma(QStringLiteral("Formularul \"%1\" vine cu programul si nu se schimba pe loc. Faceti o copie a "
                                         "lui, pe care sa o modificati?")
                              .arg(d->Titlu)))
            return false;
        const std::optional<QString> nume = CereNume(owner, d->Cod + QStringLiteral(" copie"));
        // The copy opens with the original's layout and field lines but under the new name with
        // nou set, so saving writes a new form and leaves the program's own as it was.
        return nume && Deschide(owner, *d, FormulareUtilizator::Campuri(*d), *nume, true);
    }
    // Printed pages must stay reprintable as they were, so the form is refused even though it is
    // the user's own.
    const int tiparite = FormulareUtilizator::PaginiTiparite(d->Cod);
    if (tiparite > 0) {
        UI::Mesaj(QStringLiteral("Registrul tine %1 pagini tiparite cu formularul \"%2\"; ca ele sa se poata retipari la "
                                 "fel, formularul nu se mai schimba. Folositi \"Copie a formularului...\" si modificati "
                                 "copia.")
                      .arg(tiparite)
                      .arg(d->Titlu));
        return false;
    }
    // The user's own form reopens under its own code with nou false, so saving replaces it.
    return Deschide(owner, *d, FormulareUtilizator::Campuri(*d), d->Cod, false);
}

bool CopieAFormularului(QWidget *owner)
{
    const TDocument d = AlegeDocument(owner, QStringLiteral("Copie a formularului"), false);
    if (!d)
        return false;
    const std::optional<QString> nume = CereNume(owner, d->Cod + QStringLiteral(" copie"));
    if (!nume)
        return false;
    // The copy is saved at once, without the designer. Only the title changes, and the field lines
    // are taken from the original.
    TDocumentFormular copie = *d;
    copie.Titlu = d->Titlu + QStringLiteral(" (copie)");
    try {
        FormulareUtilizator::Salveaza(copie, FormulareUtilizator::Campuri(*d), *nume, true);
    } catch (const EEroare &e) {
        UI::Eroare(e.Mesaj());
        return false;
    }
    UI::Mesaj(QStringLiteral("Copia \"%1\" a formularului \"%2\" a fost salvata in %3.")
                  .arg(*nume, d->Titlu, QDir::toNativeSeparators(FormulareUtilizator::FisierFormular(*nume))));
    return true;
}

bool StergeFormularul(QWidget *owner)
{
    const TDocument d = AlegeDocument(owner, QStringLiteral("Sterge formularul"), true);
    if (!d)
        return false;
    // The count only changes the wording of the question. Deleting is still allowed when pages
    // were printed.
    const int tiparite = FormulareUtilizator::PaginiTiparite(d->Cod);
    const QString registru =
        tiparite == 0 ? QStringLiteral("Registrul nu tine nicio pagina tiparita cu el.")
                      : QStringLiteral("Registrul tine %1 pagini tiparite cu el; ele raman in registru, dar nu se vor mai "
                                       "putea retipari.")
                            .arg(tiparite);
    // The question's default answer is No, so pressing Enter does not delete.
    if (!UI::ConfirmaImplicitNu(QStringLiteral("Stergeti formularul \"%1\"? %2").arg(d->Titlu, registru)))
        return false;
    try {
        FormulareUtilizator::Sterge(*d);
    } catch (const EEroare &e) {
        UI::Eroare(e.Mesaj());
        return false;
    }
    return true;
}

void ExportaFormularul(QWidget *owner)
{
    const TDocument d = AlegeDocument(owner, QStringLiteral("Exporta formularul"), false);
    if (!d)
        return;
    // The proposed file name is built from the form's code with the "zip" extension.
    const QString fisier = UI::FisierDeSalvat(QStringLiteral("Exporta formularul"), QStringLiteral("Formular (*.zip)"),
                                              NumeFisierPropus({d->Cod}, QStringLiteral("zip")));
    if (fisier.isEmpty())
        return;
    try {
        FormulareUtilizator::Exporta(*d, fisier);
    } catch (const EEroare &e) {
        UI::Eroare(e.Mesaj());
        return;
    }
    AnuntaFisierSalvat(QStringLiteral("Formularul \"%1\"").arg(d->Titlu), fisier);
}

bool ImportaFormularul(QWidget *owner)
{
    Q_UNUSED(owner);
    const QString fisier = UI::FisierDeDeschis(QStringLiteral("Importa formularul"), QStringLiteral("Formular (*.zip)"));
    if (fisier.isEmpty())
        return false;
    try {
        // Importa chooses the new form's name and returns it for the message.
        const QString nume = FormulareUtilizator::Importa(fisier);
        UI::Mesaj(QStringLiteral("Formularul \"%1\" a fost adaugat din fisierul %2.").arg(nume, QDir::toNativeSeparators(fisier)));
    } catch (const EEroare &e) {
        UI::Eroare(e.Mesaj());
        return false;
    }
    return true;
}

} // namespace MeniuFormulare
