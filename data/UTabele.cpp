/*
 * Holds the registered table class in a file-level optional, empty until one is registered and
 * again after cancelling; the name list asks its factory for a fresh list on every call.
 */
#include "UTabele.h"
#include "UInregistrare.h"

namespace {
std::optional<TClasaTabele> g_tabele;
}

void InregistreazaTabele(const TClasaTabele &clasa) { Inregistreaza(g_tabele, clasa); }

const TClasaTabele *TabeleInregistrate() { return g_tabele ? &*g_tabele : nullptr; }

QStringList NumeTabeleInregistrate()
{
    QStringList r;
    if (g_tabele) {
        const std::unique_ptr<TListaLiniiTabel> lista = g_tabele->Create();
        for (const TLinieTabel &l : lista->Linii)
            r << l.NumeTabel;
    }
    return r;
}

void AnuleazaInregistrareaTabelelor() { g_tabele.reset(); }
