#pragma once
#include "UEditorGeneric.h"

#include <QFrame>
#include <QMap>
#include <QStringList>

class QTabWidget;
class TFrmGrup;
class TLinieGrupare;
class TListaFrmGrup;

// Edits every printable value of one record: one editor per profile row of its table, on a
// tab per document, in groups and on shared lines; for a student also one drop-down per
// linked record table.
class TEditorGenericComplex : public QFrame
{
    Q_OBJECT
public:
    explicit TEditorGenericComplex(QWidget *owner = nullptr);

    // Builds and loads the editors; no transaction may be active (it reads in its own).
    void Configureaza(int IdElev, int IdInregistrare, const QString &AsociatCu);
    // Asks every editor in order and stops at the first refusal.
    bool PotSalvaToate();
    // Saves every editor inside the caller's open transaction.
    void SalveazaToate(int IdElev, int IdInregistrare, const QString &AsociatCu);

    // Whether a field has an editor of its own: inherited fields are edited where they come
    // from. A null SIMILAR_CU inherits nothing, so its field keeps its editor.
    static bool AreEditor(const QString &similarCu, const QString &onorezSimilar);
    // "Text [Grup] {nota}": the label, the bracketed group and the note in braces.
    static void DescompuneEticheta(const QString &Text, QString &Eticheta, QString &Grup, QString &Nota);
    // Breaks a tab title at the blanks after its first ten characters.
    static QString ImparteTitlul(const QString &Text);
    // Only the letters, in lower case: how tab titles are compared.
    static QString NormalizeazaTitlu(const QString &Text);
    // The editor for a data type; an unknown type raises EEroare.
    static TEditorGeneric *CreeazaEditor(const QString &Tip, QWidget *Owner);

    // The input controls of every page in the order Tab walks them: page by page, group by
    // group, top to bottom and left to right on a line; hidden and disabled ones left out.
    QWidgetList OrdineaCampurilor() const;
    // Shows the page of the editor and puts the focus in its field.
    void Focuseaza(TEditorGeneric *Editor);
    // Something differs from what Configureaza loaded.
    bool Modificat() const;

    // What the database held for the record when Configureaza loaded it, row by row (the field
    // code, then the row's text and every column), so that a save can tell whether another
    // window or workstation changed it since.
    struct TRand
    {
        QString Text, Tot;
        bool operator==(const TRand &a) const { return Tot == a.Tot; }
    };
    using TStare = QMap<QString, TRand>;
    const TStare &StareIncarcata() const { return m_stare; }
    // The record's rows now, read in the caller's transaction.
    static TStare CitesteStarea(int IdElev, int IdInregistrare, const QString &AsociatCu);
    // What changed between the loaded state and `acum`, a line a field: its caption, the value
    // loaded here and the value stored now.
    QStringList Diferente(const TStare &acum) const;

    TListaEditorGeneric Editoare;
    QTabWidget *PC = nullptr;

protected:
    // Tab, Shift+Tab and Enter from a field go to the next one in the visual order, turning the
    // page when the next field is on another one.
    bool focusNextPrevChild(bool next) override;

private:
    void MergiLa(QWidget *Camp, Qt::FocusReason Motiv);

    QWidget *ContainerPentru(const QString &Formular, const QString &Grup, const QString &CodLinie);
    TLinieGrupare *LiniePentru(const QString &Cheie, QWidget *Parinte);
    QWidget *PaginaPentru(const QString &Formular);
    void AdaugaEditorul(TEditorGeneric *Editor, const QString &Formular, const QString &Grup,
                        const QString &Eticheta, const QString &CodLinie, int Latime);
    static void AdaugaSus(QWidget *Container, QWidget *Control);

    TStare m_stare;
    // Only while Configureaza runs.
    TListaFrmGrup *m_grupuri = nullptr;
    QMap<QString, TLinieGrupare *> *m_linii = nullptr;   // by line key in lower case
};
