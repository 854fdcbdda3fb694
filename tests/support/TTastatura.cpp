/*
 * Sends key clicks to the open popup list if there is one, otherwise to the focused widget,
 * looking up the target again before every character.
 */
#include "TTastatura.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace Tastatura {

QWidget *Destinatar()
{
    if (QWidget *lista = QApplication::activePopupWidget())
        return lista;
    return QApplication::focusWidget();
}

void Apasa(Qt::Key tasta, Qt::KeyboardModifiers modificatori)
{
    QWidget *w = Destinatar();
    // QVERIFY2 fails the test and leaves the function when nothing has focus.
    QVERIFY2(w, "nothing has the keyboard");
    QTest::keyClick(w, tasta, modificatori);
}

void Scrie(const QString &text)
{
    for (const QChar c : text) {
        QWidget *w = Destinatar();
        QVERIFY2(w, "nothing has the keyboard");
        QTest::keyClick(w, c.toLatin1());
    }
}

} // namespace Tastatura
