#pragma once
#include <QString>
#include <Qt>

class QWidget;

// Keys as a person types them: while a list is open (a completion or a drop-down list) the
// keyboard goes to it, as the platform sends it there; otherwise to the focused widget.
namespace Tastatura {
QWidget *Destinatar();
void Apasa(Qt::Key tasta, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
void Scrie(const QString &text);
} // namespace Tastatura
