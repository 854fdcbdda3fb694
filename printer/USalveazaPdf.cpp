/*
 * Lets the user save the current page or every page of an open form as a PDF, either exactly as it
 * prints or as a proof over the form's image. The TSalveazaPdf dialog holds two radio groups.
 * SalveazaPdf reads those choices and collects the filled pages with their checks. It then asks
 * the user to accept those checks, asks for a file name and hands the pages to ExportaPdf.
 */
#include "USalveazaPdf.h"
#include "TemplateForm.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"
#include "UDenumireInregistrare.h"
#include "UExportPdf.h"
#include "UFisierSalvat.h"
#include "UHandlerFormular.h"
#include "UPrompter.h"
#include "UVerificareTiparire.h"

#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Creates a radio button inside grup with the object name nume and appends it to grup's layout l.
QRadioButton *Optiune(const char *nume, const QString &text, QWidget *grup, QVBoxLayout *l)
{
    auto *r = new QRadioButton(text, grup);
    r->setObjectName(QString::fromLatin1(nume));
    l->addWidget(r);
    return r;
}
} // namespace

TSalveazaPdf::TSalveazaPdf(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SalveazaPdf"));
    setWindowTitle(QStringLiteral("Salveaza PDF"));
    auto *pagini = new QGroupBox(QStringLiteral("Pagini"), this);
    auto *lp = new QVBoxLayout(pagini);
    RadioPaginaCurenta = Optiune("RadioPaginaCurenta", QStringLiteral("Pagina curenta"), pagini, lp);
    RadioToatePaginile = Optiune("RadioToatePaginile", QStringLiteral("Toate paginile"), pagini, lp);
    auto *fel = new QGroupBox(QStringLiteral("Continut"), this);
    auto *lf = new QVBoxLayout(fel);
    RadioTiparire = Optiune("RadioTiparire", QStringLiteral("Exact ca la tiparire (fara imaginea formularului)"), fel, lf);
    RadioProba = Optiune("RadioProba", QStringLiteral("Proba, cu imaginea formularului sub text"), fel, lf);
    // One default in each group, so every group always has a checked button: the current page,
    // printed content.
    RadioPaginaCurenta->setChecked(true);
    RadioTiparire->setChecked(true);

    QPushButton *ok = nullptr;
    auto *l = new QVBoxLayout(this);
    l->addWidget(pagini);
    l->addWidget(fel);
    l->addLayout(RandOkRenunt(this, ok));
    connect(ok, &QPushButton::clicked, this, [this] { done(UI::RezultatOk); });
    CentreazaForm(this);
}

void SalveazaPdf(TTemplate *fereastra)
{
    TSalveazaPdf alegere(fereastra);
    if (UI::Modal(&alegere) != UI::RezultatOk)
        return;
    QList<int> pagini;
    // For example, three surfaces give pages 0, 1 and 2.
    if (alegere.RadioToatePaginile->isChecked())
        for (int i = 0; i < fereastra->Suprafete().size(); ++i)
            pagini << i;
    else
        pagini << fereastra->PaginaActiva();
    const bool proba = alegere.RadioProba->isChecked();
    QList<TPaginaUmpluta> umplute;
    QList<TVerificarePagina> verificari;
    for (int p : pagini)
        if (p < fereastra->Umplute().size()) {
            umplute << fereastra->Umplute().at(p);
            verificari << fereastra->Verificari().value(p);
        }
    // When the checks are not accepted, nothing is asked or written.
    if (!AcceptaPaginile(verificari, QStringLiteral("salva PDF-ul")))
        return;
    // Without form variables, the proposed name has no student part.
    const TVariabileFormular *v = TVariabileFormular::Din(fereastra, false);
    const QString fisier = UI::FisierDeSalvat(
        QStringLiteral("Salveaza PDF"), QStringLiteral("Fisiere PDF (*.pdf)"),
        NumeFisierPropus({fereastra->Document()->Titlu, proba ? QStringLiteral("proba") : QString(),
                          v ? NumeElev(v->IdElev) : QString(), QDate::currentDate().toString(Qt::ISODate)},
                         QStringLiteral("pdf")));
    // An empty name ends the save without writing a file.
    if (fisier.isEmpty())
        return;
    ExportaPdf(umplute, proba, fisier);
    AnuntaFisierSalvat(proba ? QStringLiteral("Proba") : QStringLiteral("Certificatul"), fisier);
}
