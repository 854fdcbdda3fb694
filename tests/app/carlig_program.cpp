// Built with the program's own main(): the program as a user runs it, with a hook that tells the
// tests where it is. On standard output: "pornit" once the main window shows; then, when
// CERTAVO_TEST_DIALOG names one, that dialog is opened and "dialog TITLE" written once it is on
// screen; at the very end "date eliberate" when the data module was freed (the connection closed).
#include "UCertavoMain.h"
#include "UDm.h"
#include "UListaElevi.h"
#include "UPrompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

void Scrie(const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Reports the modal window on screen, from inside the loop that shows it.
void RaporteazaDialogul()
{
    QTimer::singleShot(50, qApp, [] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->isVisible() && t != CertavoMain && t->inherits("TGenericSplashForm"))
                    w = t;
        if (w)
            Scrie(QStringLiteral("dialog ") + (w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle()));
        else
            RaporteazaDialogul();
    });
}

void DeschideDialogul(const QString &care)
{
    RaporteazaDialogul();
    if (care == QLatin1String("scoala"))
        CertavoMain->Configurarescoala1->trigger();
    else if (care == QLatin1String("nota"))
        CertavoMain->Configurarenota1->trigger();
    else if (care == QLatin1String("despre"))
        CertavoMain->Desprenoi1->trigger();
    else if (care == QLatin1String("elev")) {
        // The first student of the list, opened as "Modifica" opens it.
        CertavoMain->Lista->SelecteazaElevul(CertavoMain->Lista->Linii.front().IdElev);
        CertavoMain->Lista->RzBitBtn2Click();
    } else if (care == QLatin1String("intrebare"))
        Scrie(QStringLiteral("raspuns ") + (UI::Confirma(QStringLiteral("Doriti sa continuati?")) ? "Da" : "Nu"));
}

void Asteapta()
{
    QTimer::singleShot(50, qApp, [] {
        if (!CertavoMain || !CertavoMain->isVisible()) {
            Asteapta();
            return;
        }
        Scrie(QStringLiteral("pornit"));
        const QString care = qEnvironmentVariable("CERTAVO_TEST_DIALOG");
        if (!care.isEmpty())
            QTimer::singleShot(0, qApp, [care] { DeschideDialogul(care); });
    });
}

void Carlig()
{
    qAddPostRoutine([] { Scrie(DM ? QStringLiteral("date ramase") : QStringLiteral("date eliberate")); });
    Asteapta();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Carlig)
