#pragma once

class QAbstractButton;
class QKeyEvent;
class QWidget;

// The Enter rule of the program's dialogs: Enter never presses whichever button is the default
// (a slipped key must not save); it walks on to the next field as Tab does, and Ctrl+Enter
// presses Ok. True when the key was Enter and was handled so.
bool TastaEnter(QWidget *Dialog, QKeyEvent *E, QAbstractButton *Ok);
// Takes the default role from the dialog's buttons, so Enter reaches TastaEnter.
void FaraButonImplicit(QWidget *Dialog);
