/*
 * Enforces the dialogs' Enter rule. TastaEnter turns Enter into a Tab sent to the focused widget,
 * or to the dialog when focus lies outside it, and turns Ctrl+Enter into a click on Ok;
 * FaraButonImplicit strips every button's default role.
 */
#include "UTastaEnter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

bool TastaEnter(QWidget *Dialog, QKeyEvent *E, QAbstractButton *Ok)
{
    if (E->key() != Qt::Key_Return && E->key() != Qt::Key_Enter)
        return false;
    if (E->modifiers() & Qt::ControlModifier) {
        if (Ok)
            Ok->click();
        return true;
    }
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !Dialog->isAncestorOf(focus))
        focus = Dialog;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &tab);
    return true;
}

void FaraButonImplicit(QWidget *Dialog)
{
    for (QPushButton *b : Dialog->findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}
