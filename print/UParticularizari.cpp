/*
 * Keeps every area customization in one list, created on first use, and reads and saves it as a
 * binary file through TCititorFlux and TScriitorFlux. The file holds an int 0 and a record count,
 * then the records, each led by its version. Citeste accepts versions up to 2, and Scrie writes
 * every record as version 2. Cauta hands out pointers into the deque and saves at once when it
 * adds a record. Uita drops the list, so the next Instanta reads the file again.
 */
#include "UParticularizari.h"
#include "FontFormular.h"
#include "UDirectorProgram.h"
#include "UEroare.h"
#include "UFluxEtichetat.h"
#include "UPrompter.h"

#include <QFile>
#include <QSaveFile>
#include <memory>

namespace {
std::unique_ptr<TListaParticularizareTextArea> g_lista;
// Records of a newer version are refused as "Invalid format".
constexpr int VersiuneInregistrare = 2;
// The smallest record: a version, two texts, three integers and one more text.
constexpr qsizetype OctetiMinimInregistrare = 2 + 2 + 2 + 3 * 2 + 2;

[[noreturn]] void FormatInvalid() { throw EEroare(QStringLiteral("Invalid format")); }
} // namespace

bool TParticularizareTextArea::operator==(const TParticularizareTextArea &o) const
{
    // Compares every stored field; FontRezolvat is left out.
    return NumeFereastra == o.NumeFereastra && NumeCamp == o.NumeCamp && Aliniere == o.Aliniere
           && PozitieOrizontala == o.PozitieOrizontala && PozitieVerticala == o.PozitieVerticala
           && NumeFontFormular == o.NumeFontFormular && TextRedefinit == o.TextRedefinit
           && StilItalic == o.StilItalic && StilBold == o.StilBold && FontSpecificat == o.FontSpecificat;
}

TListaParticularizareTextArea::TListaParticularizareTextArea()
{
    QFile f(NumeFisier());
    if (!f.exists())
        return;
    try {
        if (!f.open(QIODevice::ReadOnly))
            throw EEroare(QStringLiteral("Nu pot citi din fisierul %1").arg(NumeFisier()));
        const QList<TParticularizareTextArea> citite = Citeste(f.readAll());
        m_lista.assign(citite.begin(), citite.end());
    } catch (const EEroare &e) {
        // Said once; the previews go on without customizations, and the damaged file is put
        // aside rather than overwritten by the next save, so nothing is silently lost.
        f.close();
        // Picks a free name: ".deteriorat", then ".deteriorat2", ".deteriorat3" and so on.
        QString deoparte = NumeFisier() + QStringLiteral(".deteriorat");
        for (int i = 2; QFile::exists(deoparte); ++i)
            deoparte = NumeFisier() + QStringLiteral(".deteriorat%1").arg(i);
        const bool mutat = QFile::rename(NumeFisier(), deoparte);
        m_lista.clear();
        // When the rename fails, the message leaves out the new name and the damaged file stays
        // where it was.
        UI::Eroare(mutat ? e.Mesaj() + QStringLiteral("\nFisierul a fost pastrat sub numele %1.").arg(deoparte) : e.Mesaj());
    }
}

TListaParticularizareTextArea &TListaParticularizareTextArea::Instanta()
{
    if (!g_lista)
        g_lista.reset(new TListaParticularizareTextArea);
    return *g_lista;
}

void TListaParticularizareTextArea::Uita() { g_lista.reset(); }

QString TListaParticularizareTextArea::NumeFisier() { return FisierDate(QStringLiteral("licenta.lic")); }

QList<TParticularizareTextArea> TListaParticularizareTextArea::Citeste(const QByteArray &date)
{
    TCititorFlux r(date);
    // The file must start with an int 0.
    if (r.CitesteInt() != 0)
        FormatInvalid();
    const int32_t n = r.CitesteInt();
    // A count needing more bytes than remain is refused before reserve; with 100 bytes left, at
    // most 7 records of 14 bytes are accepted.
    if (n < 0 || n > r.Ramas() / OctetiMinimInregistrare)
        throw EEroare(QStringLiteral("Fisierul de particularizari este deteriorat: %1 inregistrari nu incap in "
                                     "restul de %2 octeti.").arg(n).arg(r.Ramas()));
    QList<TParticularizareTextArea> lista;
    lista.reserve(n);
    for (int32_t i = 0; i < n; ++i) {
        TParticularizareTextArea p;
        const int32_t versiune = r.CitesteInt();
        if (versiune > VersiuneInregistrare)
            FormatInvalid();
        p.NumeFereastra = r.CitesteText();
        p.NumeCamp = r.CitesteText();
        p.Aliniere = r.CitesteInt();
        p.PozitieOrizontala = r.CitesteInt();
        p.PozitieVerticala = r.CitesteInt();
        p.NumeFontFormular = r.CitesteText();
        // Version 0 records lack TextRedefinit, and only version 2 carries the styles and
        // FontSpecificat; older records keep the defaults.
        if (versiune >= 1)
            p.TextRedefinit = r.CitesteText();
        if (versiune >= 2) {
            p.StilItalic = r.CitesteInt();
            p.StilBold = r.CitesteInt();
            p.FontSpecificat = r.CitesteText();
        }
        lista.append(p);
    }
    return lista;
}

QByteArray TListaParticularizareTextArea::Scrie(const QList<TParticularizareTextArea> &lista)
{
    TScriitorFlux w;
    w.ScrieInt(0);
    w.ScrieInt(int32_t(lista.size()));
    for (const TParticularizareTextArea &p : lista) {
        // Every record is written at the current version with all fields, so a read followed by a
        // save turns older records into version 2.
        w.ScrieInt(VersiuneInregistrare);
        w.ScrieTextAsciiSauUtf8(p.NumeFereastra);
        w.ScrieTextAsciiSauUtf8(p.NumeCamp);
        w.ScrieInt(p.Aliniere);
        w.ScrieInt(p.PozitieOrizontala);
        w.ScrieInt(p.PozitieVerticala);
        w.ScrieTextAsciiSauUtf8(p.NumeFontFormular);
        w.ScrieTextAsciiSauUtf8(p.TextRedefinit);
        w.ScrieInt(p.StilItalic);
        w.ScrieInt(p.StilBold);
        w.ScrieTextAsciiSauUtf8(p.FontSpecificat);
    }
    return w.Date();
}

void TListaParticularizareTextArea::Salveaza() const
{
    const QByteArray date = Scrie(QList<TParticularizareTextArea>(m_lista.begin(), m_lista.end()));
    // QSaveFile replaces the file only on commit, so a failed write leaves the previous file in
    // place.
    QSaveFile f(NumeFisier());
    if (!f.open(QIODevice::WriteOnly) || f.write(date) != date.size() || !f.commit())
        throw EEroare(QStringLiteral("Nu pot scrie in fisierul %1").arg(NumeFisier()));
}

TParticularizareTextArea *TListaParticularizareTextArea::Cauta(const QString &fereastra, const QString &camp, bool create)
{
    // Searches from the back, so when a window and field appear twice, the last record wins.
    for (auto it = m_lista.rbegin(); it != m_lista.rend(); ++it)
        if (it->NumeFereastra == fereastra && it->NumeCamp == camp)
            return &*it;
    if (!create)
        return nullptr;
    TParticularizareTextArea nou;
    nou.NumeFereastra = fereastra;
    nou.NumeCamp = camp;
    m_lista.push_back(nou);
    // If the save throws, the new record is already in the list.
    Salveaza();
    return &m_lista.back();
}
