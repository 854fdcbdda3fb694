#pragma once
#include "UModelFormular.h"
#include "UProfilDiploma.h"

#include <QList>
#include <QUndoCommand>
#include <functional>
#include <vector>

// Everything the designer edits: the form, the lines of its new fields, the page shown and the
// areas selected on it. A change is the state before and after it, so every change undoes alike.
struct TStareDesigner
{
    TDocumentFormular Document;
    std::vector<TLinieProfilDiploma> Linii;
    int Pagina = 0;
    QList<int> Selectie;   // areas of the page shown, in the order they were selected

    TPaginaFormular &PaginaCurenta() { return Document.Pagini[Pagina]; }
    const TPaginaFormular &PaginaCurenta() const { return Document.Pagini[Pagina]; }
};

// One change of the designer on its undo stack.
class TComandaFormular : public QUndoCommand
{
public:
    using TAplica = std::function<void(const TStareDesigner &)>;
    TComandaFormular(TAplica aplica, TStareDesigner inainte, TStareDesigner dupa, const QString &text);
    void undo() override;
    void redo() override;

private:
    TAplica m_aplica;
    TStareDesigner m_inainte, m_dupa;
};
