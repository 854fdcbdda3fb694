#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

// The settings store of one key path under the current user ("Software\Firm\Program\...").
// On Windows it is that registry key; elsewhere an INI file per key in the user's config folder.
std::unique_ptr<QSettings> DeschideCheie(const QString &cheie);
// Where the user finds that store: the registry key on Windows, the file's path elsewhere.
QString LocCheie(const QString &cheie);

// A stored value that cannot be used: the user is told once in the run where it lives and
// what is used in its place until the dialog that owns it writes it again.
void SetareDeteriorata(const QString &cheie, const QString &nume, const QString &valoare, const QString &folosita,
                       const QString &unde);

// The properties of a settings object, by name (case-insensitive order) with their kind.
class TKelRTTIShell
{
public:
    enum TTip { tipIntreg, tipText, tipAltul };

    explicit TKelRTTIShell(QObject *obiect);

    int NumarProprietati() const { return int(Proprietati.size()); }
    QString NumeProprietate(int i) const { return Proprietati[i].Nume; }
    TTip TipProprietate(int i) const { return Proprietati[i].Tip; }
    QVariant ValoareProprietate(int i) const;
    void SeteazaProprietate(int i, const QVariant &v);

    QObject *Obiect;

private:
    struct TProprietate
    {
        QString Nume;
        TTip Tip;
    };
    QList<TProprietate> Proprietati;
};

// A settings object whose properties (Q_PROPERTY, those of QObject excepted) are the values
// of one key: integer kinds as numbers, texts as texts, other kinds not stored.
// Derived classes load at the end of their constructor and call SalveazaLaSfarsit in their
// destructor, since only then is the object's own class (and its properties) in place.
class TKelRegistryClass : public QObject
{
    Q_OBJECT
public:
    // A reader (the printing) never writes; only the dialogs that edit the values do.
    enum TMod { CitireSiScriere, DoarCitire };

    QString Cheie;

    // Writes every property now; raises EEroare naming where the values live when it cannot.
    // The object writes nothing more when it goes.
    void Salveaza();

protected:
    explicit TKelRegistryClass(QString cheie, TMod mod = CitireSiScriere) : Cheie(std::move(cheie)), m_mod(mod) {}
    // A value of the wrong kind keeps the property's initial value and is reported once.
    void Incarca();
    // The write of a destructor: nothing for a reader or after Salveaza; a failure is shown.
    void SalveazaLaSfarsit();
    // Reports a stored value that cannot be used (see SetareDeteriorata); the property keeps
    // the value it has.
    void Deteriorata(const QString &nume, const QString &valoare) const;
    // For the reports: what the program does with the property's present value, and which
    // dialog writes these values (empty when none says so).
    virtual QString ValoareFolosita(const QString &nume) const;
    virtual QString Unde() const { return {}; }

private:
    TMod m_mod;
    bool m_scris = false;
};
