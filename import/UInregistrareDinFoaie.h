#pragma once
#include "UColoaneExcel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A record of a linked table (the school) that columns of the sheet describe, one column per field:
// found by its SIRUES code, or by its name when the row has no code, and created with the row's
// texts when none is stored. A record found is left as it is.
class TInregistrareDinFoaie
{
public:
    // Campuri: field code -> column letters. Reads the fields' data types from the profile.
    TInregistrareDinFoaie(QString tabel, QList<std::pair<QString, QString>> campuri);

    const QString &Tabel() const { return m_tabel; }
    // The record's texts in data row `rand`, one per field.
    QStringList Valori(const TListaColoaneExcel &coloane, int rand) const;
    // How the texts name the record, for a message ("SIRUES 123456" or the name); empty when they
    // name none (no code and no name).
    QString Denumire(const QStringList &valori) const;
    // The stored record the texts name, -1 when none; reads in the caller's transaction if any.
    int Gaseste(const QStringList &valori) const;
    // The record the texts name, created with them when none is stored (inside the caller's
    // writer transaction); -1 when they name none.
    int GasesteSauCreeaza(const QStringList &valori);
    // After a rollback: records created since may be gone, so all are looked up again.
    void Uita() { m_create.clear(); }

private:
    QString Cheie(const QStringList &valori) const;

    QString m_tabel;
    QList<std::pair<QString, QString>> m_campuri;
    int m_sirues = -1; // index in m_campuri of the SIRUES field
    int m_nume = -1;   // of the first text field, the name
    QHash<QString, int> m_create; // by key, the records this import found or created
};
