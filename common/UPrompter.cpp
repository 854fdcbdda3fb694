#include "UPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>

namespace UI {
namespace {

QWidget *Parinte() { return QApplication::activeWindow(); }

class TPrompterInteractiv final : public TPrompter
{
public:
    void Mesaj(const QString &text) override
    {
        QMessageBox::information(Parinte(), QApplication::applicationName(), text);
    }
    void Avertizare(const QString &text) override
    {
        QMessageBox::warning(Parinte(), QApplication::applicationName(), text);
    }
    void Eroare(const QString &text) override
    {
        QMessageBox::critical(Parinte(), QApplication::applicationName(), text);
    }
    bool Confirma(const QString &text) override { return CutieIntrebare(text, false)->exec() == QMessageBox::Yes; }
    int Alege(const QString &text, const QStringList &butoane, int implicit) override
    {
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton, Parinte());
        QList<QAbstractButton *> b;
        for (const QString &t : butoane)
            b << box.addButton(t, QMessageBox::ActionRole);
        if (implicit >= 0 && implicit < b.size())
            box.setDefaultButton(qobject_cast<QPushButton *>(b[implicit]));
        box.exec();
        return int(b.indexOf(box.clickedButton()));
    }
    bool ConfirmaImplicitNu(const QString &text) override
    {
        return CutieIntrebare(text, true)->exec() == QMessageBox::Yes;
    }
    QString FisierDeDeschis(const QString &titlu, const QString &filtru) override
    {
        return QFileDialog::getOpenFileName(Parinte(), titlu, {}, filtru);
    }
    QString FisierDeSalvat(const QString &titlu, const QString &filtru, const QString &sugestie) override
    {
        QString tipAles;
        const QString fisier = QFileDialog::getSaveFileName(Parinte(), titlu, sugestie, filtru, &tipAles);
        return fisier.isEmpty() ? fisier : CuExtensiaTipului(fisier, tipAles);
    }
    int Modal(QDialog *dialog) override { return dialog->exec(); }
};

} // namespace

QString CuExtensiaTipului(const QString &fisier, const QString &tipAles)
{
    if (!QFileInfo(fisier).suffix().isEmpty())
        return fisier;
    static const QRegularExpression unSingurTip(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch m = unSingurTip.match(tipAles.trimmed());
    return m.hasMatch() ? fisier + QLatin1Char('.') + m.captured(1) : fisier;
}

namespace {

TPrompter *Implicit()
{
    static TPrompterInteractiv p;
    return &p;
}

TPrompter *g_prompter = nullptr;

TPrompter *Curent() { return g_prompter ? g_prompter : Implicit(); }

} // namespace

std::unique_ptr<QMessageBox> CutieIntrebare(const QString &text, bool implicitNu)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QApplication::applicationName(), text,
                                             QMessageBox::Yes | QMessageBox::No, Parinte());
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Da"));
    box->button(QMessageBox::No)->setText(QStringLiteral("Nu"));
    box->setDefaultButton(implicitNu ? QMessageBox::No : QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    return box;
}

TPrompter *SeteazaPrompter(TPrompter *p)
{
    TPrompter *vechi = g_prompter;
    g_prompter = p;
    return vechi;
}

void Mesaj(const QString &text) { Curent()->Mesaj(text); }
void Avertizare(const QString &text) { Curent()->Avertizare(text); }
void Eroare(const QString &text) { Curent()->Eroare(text); }
bool Confirma(const QString &text) { return Curent()->Confirma(text); }
bool ConfirmaImplicitNu(const QString &text) { return Curent()->ConfirmaImplicitNu(text); }
int Alege(const QString &text, const QStringList &butoane, int implicit)
{
    return Curent()->Alege(text, butoane, implicit);
}
QString FisierDeDeschis(const QString &titlu, const QString &filtru) { return Curent()->FisierDeDeschis(titlu, filtru); }
int Modal(QDialog *dialog) { return Curent()->Modal(dialog); }

QString FisierDeSalvat(const QString &titlu, const QString &filtru, const QString &sugestie)
{
    // A name without extension: the chosen type's (the save dialog gave it), else the first type's.
    const QString fisier = Curent()->FisierDeSalvat(titlu, filtru, sugestie);
    return fisier.isEmpty() ? fisier : CuExtensiaTipului(fisier, filtru.section(QStringLiteral(";;"), 0, 0));
}

} // namespace UI
