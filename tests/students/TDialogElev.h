#pragma once
#include <QString>

class QWidget;
class TAdaugaElev;
class TEditorGeneric;

// The student dialog as a person uses it in the tests.

// The editor of a field of the "Certavo" document on that window; nullptr when there is none.
TEditorGeneric *EditorPentru(QWidget *w, const QString &camp);
// Clicks into a field of the student dialog and types there as a person does, over what it held.
void Scrie(TAdaugaElev &d, const QString &camp, const QString &text);
