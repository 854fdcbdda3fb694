/*
 * Connects printing to the form and student-list windows by filling their static hooks: printing a
 * page, saving a PDF, a blank proof, the selected students' pages and the register. It must run
 * before any of those hooks is called.
 */
#include "UInstalareTiparire.h"
#include "InsertPaper.h"
#include "TemplateForm.h"
#include "UListaElevi.h"
#include "USalveazaPdf.h"
#include "UTiparireLot.h"
#include "UFormRegistruTipariri.h"

void InstaleazaTiparirea()
{
    TTemplate::Tiparire = [](const TPaginaUmpluta &pagina) { PrintPage(pagina); };
    TTemplate::SalvarePdf = [](TTemplate *fereastra) { SalveazaPdf(fereastra); };
    TTemplate::ProbaAlba = [](const TPaginaUmpluta &pagina) { TiparesteProbaAlba(pagina); };
    TListaElevi::TiparireSelectati = [](TListaElevi *lista) { TiparesteSelectati(lista); };
    TListaElevi::SalvarePdfSelectati = [](TListaElevi *lista) { SalveazaPdfSelectati(lista); };
    TListaElevi::RegistruTipariri = [](TListaElevi *lista) { ArataRegistrulTiparirilor(lista); };
}
