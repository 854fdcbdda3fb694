#include "UInstalareTiparire.h"
#include "InsertPaper.h"
#include "TemplateForm.h"
#include "UListaElevi.h"
#include "USalveazaPdf.h"
#include "UTiparireLot.h"
#include "UFormRegistruTipariri.h"

void InstaleazaTiparirea()
{
    TTemplate::Tiparire = [](TFormularDePrintat *suprafata, int pagina) { PrintPage(suprafata, pagina); };
    TTemplate::SalvarePdf = [](TTemplate *fereastra) { SalveazaPdf(fereastra); };
    TTemplate::ProbaAlba = [](TFormularDePrintat *suprafata, int pagina) { TiparesteProbaAlba(suprafata, pagina); };
    TListaElevi::TiparireSelectati = [](TListaElevi *lista) { TiparesteSelectati(lista); };
    TListaElevi::SalvarePdfSelectati = [](TListaElevi *lista) { SalveazaPdfSelectati(lista); };
    TListaElevi::RegistruTipariri = [](TListaElevi *lista) { ArataRegistrulTiparirilor(lista); };
}
