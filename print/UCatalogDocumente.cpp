#include "UCatalogDocumente.h"
#include "ULiniiDocumente.h"
#include "UProfilDiploma.h"
#include "UDm.h"
#include "UEroare.h"

#include <QDir>
#include <QFileInfo>

namespace {
std::unique_ptr<TCatalogDocumente> g_catalog;

// The type of a field as the profile has it; none for a field it lacks (or without a database).
std::optional<QString> TipCamp(const QString &cod)
{
    if (!DM)
        return QStringLiteral("X");
    QString f, p, c;
    TDM::DescompuneCod(cod, f, p, c);
    const TLinieProfilCitita l = DM->LinieProfil(f, p, c);
    return l.Exista ? std::optional<QString>(l.TipDeDate) : std::nullopt;
}
} // namespace

TCatalogDocumente &TCatalogDocumente::Instanta()
{
    if (!g_catalog)
        g_catalog.reset(new TCatalogDocumente);
    return *g_catalog;
}

void TCatalogDocumente::Uita() { g_catalog.reset(); }

QStringList TCatalogDocumente::Dosare() { return DosareDocumente(); }

void TCatalogDocumente::Incarca()
{
    // Read before the database was open, the files are read again once they can be checked
    // against the profile.
    // Another program or data folder (a test's) is another set of files.
    if (m_incarcat && (m_cuProfil || !DM) && m_dosare == Dosare())
        return;
    m_incarcat = true;
    m_dosare = Dosare();
    m_cuProfil = DM != nullptr;
    m_documente.clear();
    m_erori.clear();
    // A document whose field lines could not join the profile cannot be filled.
    QMap<QString, QString> eroriCampuri;
    if (const TClasaProfil *profil = ProfilInregistrat()) {
        try {
            eroriCampuri = profil->Create()->EroriDocumente;
        } catch (const EEroare &) {
            // The program's own profile is at fault: the start-up says so, each field check below too.
        }
    }
    for (const QString &dosar : Dosare()) {
        const QFileInfoList fisiere = QDir(dosar).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        for (const QFileInfo &f : fisiere) {
            if (const auto e = eroriCampuri.constFind(f.absoluteFilePath()); e != eroriCampuri.constEnd()) {
                m_erori << *e;
                continue;
            }
            try {
                auto d = std::make_shared<const TDocumentFormular>(TCititorFormular::Citeste(f.absoluteFilePath(), TipCamp));
                const auto acelasi = std::find_if(m_documente.begin(), m_documente.end(),
                                                  [&](const auto &x) { return x->Cod == d->Cod; });
                if (acelasi != m_documente.end())
                    *acelasi = d;
                else
                    m_documente << d;
            } catch (const EEroare &e) {
                m_erori << e.Mesaj();
            }
        }
    }
    std::stable_sort(m_documente.begin(), m_documente.end(), [](const auto &a, const auto &b) {
        return a->Ordine != b->Ordine ? a->Ordine < b->Ordine : a->Titlu < b->Titlu;
    });
}

const QList<std::shared_ptr<const TDocumentFormular>> &TCatalogDocumente::Documente()
{
    Incarca();
    return m_documente;
}

const QStringList &TCatalogDocumente::Erori()
{
    Incarca();
    return m_erori;
}

QStringList TCatalogDocumente::Coduri()
{
    QStringList r;
    for (const auto &d : Documente())
        r << d->Cod;
    return r;
}

std::shared_ptr<const TDocumentFormular> TCatalogDocumente::DupaCod(const QString &cod)
{
    for (const auto &d : Documente())
        if (d->Cod == cod)
            return d;
    if (!Erori().isEmpty())
        throw EEroare(Erori().join(QLatin1Char('\n')));
    throw EEroare(QStringLiteral("Document necunoscut: \"%1\". Documentele sunt: %2.").arg(cod, Coduri().join(QStringLiteral(", "))));
}
