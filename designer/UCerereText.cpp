/*
 * A one-line text prompt: the constructor builds the question, the edit box filled with the given
 * text and two buttons, and Cere builds one on the stack, runs it and reads the box once it has
 * closed.
 */
#include "UCerereText.h"
#include "UPrompter.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

TCerereText::TCerereText(const QString &titlu, const QString &intrebare, const QString &text, QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("CerereText"));
    setWindowTitle(titlu);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(intrebare, this));
    Text = new QLineEdit(text, this);
    Text->setObjectName(QStringLiteral("Text"));
    l->addWidget(Text);
    auto *b = new QDialogButtonBox(this);
    b->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Ok"));
    b->addButton(QStringLiteral("Renunt"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Renunt"));
    // Both buttons end the dialog with the program's own result codes, which Cere compares
    // against.
    connect(b, &QDialogButtonBox::accepted, this, [this] { done(UI::RezultatOk); });
    connect(b, &QDialogButtonBox::rejected, this, [this] { done(UI::RezultatRenunt); });
    l->addWidget(b);
}

std::optional<QString> TCerereText::Cere(QWidget *owner, const QString &titlu, const QString &intrebare, const QString &text)
{
    TCerereText d(titlu, intrebare, text, owner);
    if (UI::Modal(&d) != UI::RezultatOk)
        return std::nullopt;
    // Surrounding spaces are dropped, so an answer of only spaces comes back as an empty string,
    // not as nothing.
    return d.Text->text().trimmed();
}
