#pragma once
#include <QDialog>
#include <optional>

class QLineEdit;

// Asks for one line of text ("Ok" / "Renunt"), shown through the prompter seam.
class TCerereText : public QDialog
{
    Q_OBJECT
public:
    TCerereText(const QString &titlu, const QString &intrebare, const QString &text, QWidget *owner = nullptr);
    QLineEdit *Text;

    // The text typed, or nothing when cancelled.
    static std::optional<QString> Cere(QWidget *owner, const QString &titlu, const QString &intrebare,
                                       const QString &text = {});
};
