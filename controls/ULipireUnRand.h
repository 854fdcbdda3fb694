#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

// A one-line field of the program: whatever way a text comes in (Ctrl+V, Shift+Insert, the
// context menu, a drop, the middle button), its tabs and line breaks arrive as single blanks
// (TextPeUnRand), so they are never stored or printed. A validator the field already has still
// decides after the cleaning. A paste from the keyboard stays one step of the field's undo.
void LipirePeUnRand(QLineEdit *Linie);
// The same for the edit line of an editable drop-down.
void LipirePeUnRand(QComboBox *Combo);
// Puts a stored value in the field exactly as it is, past its validator: the cleaning is for
// what the user brings, and an untouched value must be saved back unchanged (or not at all).
void TextIncarcat(QLineEdit *Linie, const QString &Text);
