#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <deque>

class TFontFormular;
class TFormularTextArea;

// One customised area: another font, text, alignment or a half-millimetre shift.
struct TParticularizareTextArea
{
    QString NumeFereastra;
    QString NumeCamp;
    int Aliniere = 0;              // 0 own, 1 left, 2 centre, 3 right
    int PozitieOrizontala = 0;     // -1 / +1: half a millimetre left / right (printer only)
    int PozitieVerticala = 0;      // -1 / +1: half a millimetre up / down (printer only)
    QString NumeFontFormular;
    QString TextRedefinit;
    int StilItalic = 0;            // 0 the font's own, 1 italic, 2 upright
    int StilBold = 0;              // 0 the font's own, 1 bold, 2 not bold
    QString FontSpecificat;
    QPointer<TFontFormular> FontRezolvat;     // not stored

    bool operator==(const TParticularizareTextArea &o) const;
};

// The customizations of every area of every layout, kept in "licenta.lic" in the data folder (beside the
// program unless it is a system-wide install).
class TListaParticularizareTextArea
{
public:
    // Created on first use, reading the file when it exists.
    static TListaParticularizareTextArea &Instanta();
    // Forgets the list, so the next use reads the file again (another program folder).
    static void Uita();

    static QString NumeFisier();
    // The file's content; raise EEroare on a damaged file ("Invalid format" for a wrong version).
    static QList<TParticularizareTextArea> Citeste(const QByteArray &date);
    static QByteArray Scrie(const QList<TParticularizareTextArea> &lista);

    // The last record of the area named so on that window; a new one (saved at once) when create
    // is set. The record's FontRezolvat is not set.
    TParticularizareTextArea *Cauta(const QString &fereastra, const QString &camp, bool create = false);
    // The same for an area of a preview window, its font definition resolved on that window.
    TParticularizareTextArea *FindCustomization(const TFormularTextArea *area, bool create);
    void Salveaza() const;
    // A deque: records found earlier stay where they are when one is added.
    std::deque<TParticularizareTextArea> &Lista() { return m_lista; }

private:
    TListaParticularizareTextArea();
    std::deque<TParticularizareTextArea> m_lista;
};
