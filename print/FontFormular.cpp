/*
 * Implements a font definition shared by several users and kept in step with them. Each setter
 * stores its value and then calls FontChanged on every registered user. Each registration also
 * watches the user's QObject for destruction, so a user destroyed without unregistering drops out
 * of the list. The destructor empties the list first and only then calls FontDestroyed on the
 * former users.
 */
#include "FontFormular.h"

#include <QLocale>
#include <QStringList>

TFontFormular::TFontFormular(QObject *owner, const QString &nume) : QObject(owner)
{
    setObjectName(nume);
}

QString TFontFormular::NumeAfisat() const
{
    // A non-blank description wins. Otherwise the size uses Romanian formatting with four
    // significant digits, so 3.0 with bold gives "Arial, 3 pt, aldin" and 10.5 gives "10,5 pt".
    if (!m_descriere.trimmed().isEmpty())
        return m_descriere.trimmed();
    QStringList parti{m_fontName, QStringLiteral("%1 pt").arg(QLocale(QLocale::Romanian).toString(m_size, 'g', 4))};
    if (m_bold)
        parti << QStringLiteral("aldin");
    if (m_italic)
        parti << QStringLiteral("cursiv");
    return parti.join(QStringLiteral(", "));
}

TFontFormular::~TFontFormular()
{
    // Users forget the definition without unregistering; the list goes with us.
    const QList<IUtilizatorFontFormular *> users = Users();
    // The copy above is taken first because Scoate empties m_users. Users are told only after
    // every registration and its connection are gone.
    while (!m_users.isEmpty())
        Scoate(m_users.size() - 1);
    for (IUtilizatorFontFormular *area : users)
        area->FontDestroyed();
}

QList<IUtilizatorFontFormular *> TFontFormular::Users() const
{
    QList<IUtilizatorFontFormular *> r;
    for (const TUtilizator &u : m_users)
        r.append(u.Area);
    return r;
}

template <typename T> void TFontFormular::Schimba(T &camp, const T &v)
{
    camp = v;
    // Notifies even when the new value equals the old one.
    Schimbat();
}

void TFontFormular::Schimbat()
{
    // Iterates a fresh copy, so a user that unregisters inside FontChanged does not disturb the
    // loop.
    for (IUtilizatorFontFormular *area : Users())
        area->FontChanged();
}

void TFontFormular::SetFontName(const QString &v) { Schimba(m_fontName, v); }
void TFontFormular::SetCodePage(int v) { Schimba(m_codePage, v); }
// Keeps only the low byte, e.g. 0x1EE is stored as 238.
void TFontFormular::SetCharSet(int v) { Schimba(m_charSet, v & 0xff); }
void TFontFormular::SetSize(double v) { Schimba(m_size, v); }
void TFontFormular::SetBold(bool v) { Schimba(m_bold, v); }
void TFontFormular::SetItalic(bool v) { Schimba(m_italic, v); }

void TFontFormular::Scoate(qsizetype i)
{
    // Drops the destroyed-signal connection first, so a later destruction of that object no longer
    // reaches the lambda.
    disconnect(m_users[i].Notificare);
    m_users.removeAt(i);
}

void TFontFormular::AddUser(IUtilizatorFontFormular *area)
{
    if (!area)
        return;
    QObject *obiect = area->ObiectUtilizator();
    // An area destroyed without unregistering must not stay in the list.
    auto c = connect(obiect, &QObject::destroyed, this, [this](QObject *o) {
        for (qsizetype i = m_users.size() - 1; i >= 0; --i)
            if (m_users[i].Obiect == o)
                Scoate(i);
    });
    m_users.append({area, obiect, c});
}

void TFontFormular::RemoveUser(IUtilizatorFontFormular *area)
{
    // Removes only the first matching entry; a duplicate registration stays.
    for (qsizetype i = 0; i < m_users.size(); ++i)
        if (m_users[i].Area == area) {
            Scoate(i);
            return;
        }
}
