#pragma once
class QWidget;

// The commands of the main window's menu "Formulare". Each returns true when the forms changed
// (the student list then makes its document buttons again).
namespace MeniuFormulare {
bool FormularNou(QWidget *owner);
bool ModificaFormularul(QWidget *owner);
bool CopieAFormularului(QWidget *owner);
bool StergeFormularul(QWidget *owner);
void ExportaFormularul(QWidget *owner);
bool ImportaFormularul(QWidget *owner);
} // namespace MeniuFormulare
