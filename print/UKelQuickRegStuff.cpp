/*
 * Maps settings objects onto a per-user settings store. DeschideCheie opens the store for a key
 * path, TKelRTTIShell lists an object's Qt properties together with the kind that decides how each
 * one is stored, and TKelRegistryClass loads and writes those properties through it. Incarca reads
 * only the keys that exist and reports values of the wrong kind through Deteriorata, which asks
 * the derived class what is used in their place. Salveaza writes only values that differ and
 * raises EEroare when the store cannot be written; SalveazaLaSfarsit runs it once from a
 * destructor and shows a failure instead of raising.
 */
#include "UKelQuickRegStuff.h"
#include "UAfisareErori.h"
#include "UAvertizareOData.h"
#include "UEroare.h"

#include <QDir>
#include <QMetaProperty>
#include <QSettings>
#include <algorithm>

std::unique_ptr<QSettings> DeschideCheie(const QString &cheie)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + cheie, QSettings::NativeFormat);
#else
    // A leading "Software" is dropped, the next part becomes the organization and the rest the
    // application path; e.g. "Software\A\B\Global" opens organization "A" with application
    // "B/Global".
    QStringList parti = cheie.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parti.isEmpty() && parti.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parti.removeFirst();
    // value(0) gives an empty organization for an empty key path instead of failing.
    const QString firma = parti.value(0);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, firma,
                                       parti.mid(1).join(QLatin1Char('/')));
#endif
}

QString LocCheie(const QString &cheie)
{
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\") + cheie;
#else
    // The store is opened here only to learn its file path.
    return QDir::toNativeSeparators(DeschideCheie(cheie)->fileName());
#endif
}

void SetareDeteriorata(const QString &cheie, const QString &nume, const QString &valoare, const QString &folosita,
                       const QString &unde)
{
    QString text = QStringLiteral("Setarea %1 din %2 are o valoare care nu poate fi folosita: \"%3\". Pana la "
                                  "corectare se foloseste %4.")
                       .arg(nume, LocCheie(cheie), valoare, folosita);
    if (!unde.isEmpty())
        text += QLatin1Char(' ') + unde;
    AvertizeazaOData(text);
}

namespace {
QString Text(const QVariant &v)
{
    // A list value is joined with commas so that the report shows a single text.
    return v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString();
}

TKelRTTIShell::TTip TipDe(const QMetaProperty &p)
{
    // Enums and flags are read and written as their integer value.
    if (p.isEnumType() || p.isFlagType())
        return TKelRTTIShell::tipIntreg;
    switch (p.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return TKelRTTIShell::tipIntreg;
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::QByteArray:
        return TKelRTTIShell::tipText;
    default:
        // Any other kind, such as double or bool, is neither loaded nor saved.
        return TKelRTTIShell::tipAltul;
    }
}
} // namespace

TKelRTTIShell::TKelRTTIShell(QObject *obiect) : Obiect(obiect)
{
    const QMetaObject *mo = obiect->metaObject();
    // The class's own properties first, then each ancestor's; a name already there is skipped.
    for (const QMetaObject *m = mo; m && m != &QObject::staticMetaObject; m = m->superClass())
        for (int i = m->propertyOffset(); i < m->propertyCount(); ++i) {
            const QMetaProperty p = m->property(i);
            const QString nume = QString::fromLatin1(p.name());
            // The most derived class is scanned first, so a name redeclared further up, in any
            // letter case, keeps the derived class's entry.
            const bool exista = std::any_of(Proprietati.cbegin(), Proprietati.cend(), [&](const TProprietate &x) {
                return x.Nume.compare(nume, Qt::CaseInsensitive) == 0;
            });
            if (!exista)
                Proprietati.append({nume, TipDe(p)});
        }
    // Incarca and Salveaza visit properties in case-insensitive alphabetical order, not in the
    // order they were declared.
    std::stable_sort(Proprietati.begin(), Proprietati.end(), [](const TProprietate &a, const TProprietate &b) {
        return a.Nume.compare(b.Nume, Qt::CaseInsensitive) < 0;
    });
}

// The index only selects the name; the value is read by name through the QObject property system.
QVariant TKelRTTIShell::ValoareProprietate(int i) const { return Obiect->property(Proprietati[i].Nume.toLatin1().constData()); }

void TKelRTTIShell::SeteazaProprietate(int i, const QVariant &v)
{
    Obiect->setProperty(Proprietati[i].Nume.toLatin1().constData(), v);
}

void TKelRegistryClass::Incarca()
{
    TKelRTTIShell shell(this);
    const auto s = DeschideCheie(Cheie);
    // An unreadable store is reported once, but the loop still runs; a key missing from the store
    // leaves its property at the value the constructor gave it.
    if (s->status() != QSettings::NoError)
        AvertizeazaOData(QStringLiteral("Nu pot citi setarile din %1; se folosesc valorile implicite.").arg(LocCheie(Cheie)));
    for (int i = 0; i < shell.NumarProprietati(); ++i) {
        const QString nume = shell.NumeProprietate(i);
        if (!s->contains(nume))
            continue;
        const QVariant v = s->value(nume);
        switch (shell.TipProprietate(i)) {
        case TKelRTTIShell::tipIntreg: {
            bool ok = false;
            // A number stored as text still converts (e.g. "12" sets 12); "12a" fails, is
            // reported, and leaves the property unchanged.
            const int n = v.toInt(&ok);
            if (ok)
                shell.SeteazaProprietate(i, n);
            else
                Deteriorata(nume, Text(v));
            break;
        }
        case TKelRTTIShell::tipText:
            // A list cannot become a single text, so it is reported instead of being set.
            if (v.canConvert<QString>() && v.typeId() != QMetaType::QStringList)
                shell.SeteazaProprietate(i, v.toString());
            else
                Deteriorata(nume, Text(v));
            break;
        case TKelRTTIShell::tipAltul:
            break;
        }
    }
}

void TKelRegistryClass::Deteriorata(const QString &nume, const QString &valoare) const
{
    // ValoareFolosita is virtual, so a derived class can say in the report what its present value
    // means.
    SetareDeteriorata(Cheie, nume, valoare, ValoareFolosita(nume), Unde());
}

QString TKelRegistryClass::ValoareFolosita(const QString &nume) const
{
    return QStringLiteral("\"%1\"").arg(property(nume.toLatin1().constData()).toString());
}

void TKelRegistryClass::Salveaza()
{
    // This is set before writing, so even a failed Salveaza keeps SalveazaLaSfarsit from trying
    // again.
    m_scris = true;
    TKelRTTIShell shell(this);
    const auto s = DeschideCheie(Cheie);
    for (int i = 0; i < shell.NumarProprietati(); ++i) {
        const QString nume = shell.NumeProprietate(i);
        const QVariant v = shell.ValoareProprietate(i);
        // A value already stored as it would load is left alone: rewriting an unchanged file
        // costs a disk flush for nothing.
        const QVariant vechi = s->value(nume);
        bool ok = false;
        switch (shell.TipProprietate(i)) {
        case TKelRTTIShell::tipIntreg:
            // The value is rewritten unless the key exists and reads back as the same integer;
            // e.g. a stored text "7" with value 7 is left alone.
            if (!(s->contains(nume) && vechi.toInt(&ok) == v.toInt() && ok))
                s->setValue(nume, v.toInt());
            break;
        case TKelRTTIShell::tipText:
            // A stored value of another type, such as a number, is rewritten even when it prints
            // the same as the text.
            if (!(s->contains(nume) && vechi.typeId() == QMetaType::QString && vechi.toString() == v.toString()))
                s->setValue(nume, v.toString());
            break;
        case TKelRTTIShell::tipAltul: break;
        }
    }
    // sync flushes the writes now, so that status tells whether they reached the store.
    s->sync();
    if (s->status() != QSettings::NoError)
        throw EEroare(QStringLiteral("Nu pot scrie setarile in %1. Verificati ca aveti drept de scriere acolo.")
                          .arg(LocCheie(Cheie)));
}

void TKelRegistryClass::SalveazaLaSfarsit()
{
    // A destructor cannot raise; the user still learns that nothing was stored.
    if (m_mod == CitireSiScriere && !m_scris)
        IncearcaSiArata([this] { Salveaza(); });
}
