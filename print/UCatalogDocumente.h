#pragma once
#include "UModelFormular.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// The documents the program prints: every layout file in "layouts/" beside the program and in the
// user's data folder (a user's document with the same code takes the place of the program's), in
// the order their files give, then by title. A document is nothing but its files: the buttons of
// the student list, the class print's choice, the register and the command line all come from here.
// Each file is checked against the profile when read; a broken one is left out and its fault kept.
class TCatalogDocumente
{
public:
    static TCatalogDocumente &Instanta();
    // Forgets what was read: the next use reads the folders again (another folder, a new form).
    static void Uita();

    const QList<std::shared_ptr<const TDocumentFormular>> &Documente();
    // The faults of the files left out, each naming its file.
    const QStringList &Erori();
    QStringList Coduri();
    // The document of that code. EEroare when there is none: the faults of the broken files when
    // there are any (one of them may be it), otherwise the codes there are.
    std::shared_ptr<const TDocumentFormular> DupaCod(const QString &cod);
    // Whether the fault is that of a broken file rather than an unknown code.
    bool AreFisiereStricate() { return !Erori().isEmpty(); }

    // The folders read, the user's last.
    static QStringList Dosare();

private:
    void Incarca();
    bool m_incarcat = false;
    bool m_cuProfil = false;
    QStringList m_dosare;
    QList<std::shared_ptr<const TDocumentFormular>> m_documente;
    QStringList m_erori;
};
