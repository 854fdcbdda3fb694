/*
 * A modal picker of one line: the constructor lays out the list and its two buttons, and Alege
 * builds one on the stack, runs it and reads the current row once it has closed.
 */
#include "UAlegeDinLista.h"
#include "UPrompter.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TAlegeDinLista::TAlegeDinLista(const QString &titlu, const QStringList &linii, QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("AlegeDinLista"));
    setWindowTitle(titlu);
    auto *l = new QVBoxLayout(this);
    Lista = new QListWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->addItems(linii);
    // A first line is current from the start, so Ok alone picks index 0; an empty list leaves the
    // current row at -1, which Alege then returns.
    if (!linii.isEmpty())
        Lista->setCurrentRow(0);
    l->addWidget(Lista);
    auto *b = new QDialogButtonBox(this);
    b->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Ok"));
    b->addButton(QStringLiteral("Renunt"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Renunt"));
    connect(b, &QDialogButtonBox::accepted, this, [this] { done(UI::RezultatOk); });
    connect(b, &QDialogButtonBox::rejected, this, [this] { done(UI::RezultatRenunt); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { done(UI::RezultatOk); });
    l->addWidget(b);
    resize(420, 320);
}

int TAlegeDinLista::Alege(QWidget *owner, const QString &titlu, const QStringList &linii)
{
    TAlegeDinLista d(titlu, linii, owner);
    if (UI::Modal(&d) != UI::RezultatOk)
        return -1;
    return d.Lista->currentRow();
}
