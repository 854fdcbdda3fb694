/*
 * Keeps the process-wide list of printable documents, each owned by a unique_ptr and kept in
 * registration order, and looked up by index or by code. It also attaches one TVariabileFormular
 * to each preview window.
 */
#include "UHandlerFormular.h"

TListaHandlerFormularDePrintat &TListaHandlerFormularDePrintat::Instanta()
{
    static TListaHandlerFormularDePrintat lista;
    return lista;
}

void TListaHandlerFormularDePrintat::RegisterHandler(std::unique_ptr<THandlerFormularDePrintat> handler)
{
    m_handlere.push_back(std::move(handler));
}

TVariabileFormular *TVariabileFormular::Din(QObject *fereastra, bool creeaza)
{
    // Only direct children count, so a variables object that belongs to a nested widget is never
    // taken for the window's own.
    auto *v = fereastra->findChild<TVariabileFormular *>(QString(), Qt::FindDirectChildrenOnly);
    if (!v && creeaza)
        v = new TVariabileFormular(fereastra);
    return v;
}

THandlerFormularDePrintat *TListaHandlerFormularDePrintat::DupaCod(const QString &cod) const
{
    for (const auto &h : m_handlere)
        if (h->Cod == cod)
            return h.get();
    return nullptr;
}
