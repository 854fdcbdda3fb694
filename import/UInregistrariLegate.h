#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The records of a table the students link to (the schools), as the record editor's drop-down
// lists them, and the match of a sheet text to one of them.
class TInregistrariLegate
{
public:
    struct TInregistrare
    {
        int Id = -1;
        QString Denumire;
    };

    // Reads the table's records in creation order, each with its display text.
    explicit TInregistrariLegate(QString tabel);

    // The tables other than ELEVI that the profile gives fields to, in the database's order.
    static QStringList Tabele();

    const QString &Tabel() const { return m_tabel; }
    // "SCOALA - {..}", as the record editor labels its drop-down ("SCOALA" when it has no naming expression).
    const QString &Eticheta() const { return m_eticheta; }
    const QList<TInregistrare> &Lista() const { return m_lista; }
    bool Exista(int id) const;

    // The record whose display text is this one, letter case, diacritics and repeated blanks aside;
    // failing that, the one record whose display text begins with it ("Liceul X" for
    // "Liceul X; Arad"). -1 when none or more than one match.
    int Potriveste(const QString &text) const;

    // The form two texts are compared in.
    static QString Cheie(const QString &text);

private:
    QString m_tabel;
    QString m_eticheta;
    QList<TInregistrare> m_lista;
};
