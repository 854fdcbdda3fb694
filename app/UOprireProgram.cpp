#include "UOprireProgram.h"
#include "UCertavoMain.h"
#include "UDm.h"
#include "UGenericSplashForm.h"
#include "UPrompter.h"
#include "UPrompterConsola.h"
#include "USemnaleOprire.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QProgressDialog>

namespace OprireProgram {
namespace {

void Anuleaza(QWidget *w)
{
    if (auto *p = qobject_cast<QProgressDialog *>(w))
        p->cancel();
    if (auto *d = qobject_cast<QDialog *>(w)) {
        // Its own "Renunt" first: it may stop work in progress (an import between two rows).
        d->reject();
        if (d->isVisible())
            d->done(UI::RezultatRenunt);
    } else {
        w->close();
    }
}

} // namespace

void Instaleaza()
{
    TSemnaleOprire *s = TSemnaleOprire::Instanta();
    static const bool legat = QObject::connect(s, &TSemnaleOprire::Oprire, qApp, &Opreste);
    Q_UNUSED(legat);
    s->Instaleaza();
}

void Opreste(int semnal)
{
    static bool oprit = false;
    if (oprit)
        return;
    oprit = true;
    // From here on nothing waits for the user: messages go to standard error, questions are
    // answered "Nu" and dialogs are cancelled as soon as they are asked for.
    static TPrompterConsola tacut;
    UI::Mesaj(QStringLiteral("Programul se inchide (%1).").arg(TSemnaleOprire::NumeSemnal(semnal)));
    // Innermost first: cancelling a dialog may end work that the one under it waits for.
    for (int i = 0; i < 64; ++i) {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            break;
        Anuleaza(w);
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != CertavoMain)
            Anuleaza(w);
    // Every running event loop ends, and a loop started later returns at once.
    QCoreApplication::exit(0);
}

int Ruleaza(QApplication &app)
{
    const QPointer<TCertavoMain> fereastra = CertavoMain;
    // A request that came during the start-up has nothing left to wait for.
    const int cod = TSemnaleOprire::Semnal() ? 0 : app.exec();
    delete fereastra.data();
    CertavoMain = nullptr;
    delete DM;
    return TSemnaleOprire::Semnal() ? 0 : cod;
}

} // namespace OprireProgram
