/*
 * Builds the main window: a menu bar whose actions open the configuration, import, form and help
 * dialogs, with the student list as the central widget. Dialogs run modally and report through
 * flags (Schimbat, Restaurata) whether the list must be reloaded. A form command that returns true
 * re-registers the documents and replaces the list entirely. CreeazaFereastraPrincipala runs
 * document registration, printing set-up and construction inside IncearcaSiArata. It publishes the
 * window in the global CertavoMain only when every step succeeded.
 */
#include "UCertavoMain.h"
#include "TemplateForm.h"
#include "UAboutSplash.h"
#include "UAfisareErori.h"
#include "UCentreazaForm.h"
#include "UConfigurareDiploma.h"
#include "UEditorConfigGlobal.h"
#include "UFormCopiiDeSiguranta.h"
#include "UGhidUtilizator.h"
#include "UImportExcelExpert.h"
#include "UInstalareTiparire.h"
#include "UListaElevi.h"
#include "UListaGenerica.h"
#include "UMeniuFormulare.h"
#include "PrintWizUnit.h"
#include "UPrompter.h"

#include <QMenuBar>

TCertavoMain *CertavoMain = nullptr;

TCertavoMain::TCertavoMain(QWidget *owner) : QMainWindow(owner)
{
    setObjectName(QStringLiteral("CertavoMain"));
    setWindowTitle(QStringLiteral("Certavo"));
    resize(870, 640);

    QMenuBar *bara = menuBar();
    bara->setObjectName(QStringLiteral("MainMenu1"));
    // Adds an action bound to a member slot and names it after the field, so each action can be
    // found by object name. The action is returned so the constructor can store it.
    const auto comanda = [this](QMenu *meniu, const char *nume, const QString &text, void (TCertavoMain::*slot)()) {
        QAction *a = meniu->addAction(text, this, slot);
        a->setObjectName(QString::fromLatin1(nume));
        return a;
    };
    QMenu *configurare = bara->addMenu(QStringLiteral("Configurare"));
    configurare->setObjectName(QStringLiteral("Configurare1"));
    Configurarediploma1 = comanda(configurare, "Configurarediploma1", QStringLiteral("Configurare diploma"),
                                  &TCertavoMain::Configurarediploma1Click);
    Configurarescoala1 = comanda(configurare, "Configurarescoala1", QStringLiteral("Configurare scoala"),
                                 &TCertavoMain::Configurarescoala1Click);
    configurare->addSeparator()->setObjectName(QStringLiteral("N3"));
    Configurarenota1 = comanda(configurare, "Configurarenota1", QStringLiteral("Configurare nota"),
                               &TCertavoMain::Configurarenota1Click);
    Configurareimprimanta2 = comanda(configurare, "Configurareimprimanta2", QStringLiteral("Configurare imprimanta"),
                                     &TCertavoMain::Configurareimprimanta2Click);
    configurare->addSeparator();
    CopiiDeSiguranta1 = comanda(configurare, "CopiiDeSiguranta1", QStringLiteral("Copii de siguranta..."),
                                &TCertavoMain::CopiiDeSiguranta1Click);
    QMenu *preluare = bara->addMenu(QStringLiteral("Preluare date"));
    preluare->setObjectName(QStringLiteral("Preluaredate1"));
    ImportdinExcel1 = comanda(preluare, "ImportdinExcel1", QStringLiteral("Import din Excel"),
                              &TCertavoMain::ImportdinExcel1Click);
    QMenu *formulare = bara->addMenu(QStringLiteral("Formulare"));
    formulare->setObjectName(QStringLiteral("Formulare1"));
    // Each form command takes the parent window and returns whether the forms changed. Only a true
    // result rebuilds the documents and the list.
    const auto formular = [this, formulare](const char *nume, const QString &text, bool (*comanda)(QWidget *)) {
        QAction *a = formulare->addAction(text, this, [this, comanda] {
            if (comanda(this))
                RefaDocumentele();
        });
        a->setObjectName(QString::fromLatin1(nume));
        return a;
    };
    FormularNou1 = formular("FormularNou1", QStringLiteral("Formular nou..."), &MeniuFormulare::FormularNou);
    ModificaFormularul1 = formular("ModificaFormularul1", QStringLiteral("Modifica formularul..."),
                                   &MeniuFormulare::ModificaFormularul);
    CopieFormular1 = formular("CopieFormular1", QStringLiteral("Copie a formularului..."),
                              &MeniuFormulare::CopieAFormularului);
    StergeFormularul1 = formular("StergeFormularul1", QStringLiteral("Sterge formularul..."),
                                 &MeniuFormulare::StergeFormularul);
    formulare->addSeparator();
    // Export is wired directly, without the formular helper, so it never triggers RefaDocumentele.
    ExportaFormularul1 = formulare->addAction(QStringLiteral("Exporta formularul..."), this,
                                              [this] { MeniuFormulare::ExportaFormularul(this); });
    ExportaFormularul1->setObjectName(QStringLiteral("ExportaFormularul1"));
    ImportaFormularul1 = formular("ImportaFormularul1", QStringLiteral("Importa formularul..."),
                                  &MeniuFormulare::ImportaFormularul);
    QMenu *ajutor = bara->addMenu(QStringLiteral("Ajutor"));
    ajutor->setObjectName(QStringLiteral("Help1"));
    Ghidulutilizatorului1 = comanda(ajutor, "Ghidulutilizatorului1", QStringLiteral("Ghidul utilizatorului"),
                                    &TCertavoMain::Ghidulutilizatorului1Click);
    // Shown beside the command; F1 itself works in every window (InstaleazaAjutorulF1).
    Ghidulutilizatorului1->setShortcut(Qt::Key_F1);
    // With WidgetShortcut the key only fires while the menu holding the action has focus.
    // Elsewhere F1 is left to the application-wide filter.
    Ghidulutilizatorului1->setShortcutContext(Qt::WidgetShortcut);
    Desprenoi1 = comanda(ajutor, "Desprenoi1", QStringLiteral("Despre noi"), &TCertavoMain::Desprenoi1Click);

    // Runs after the whole menu exists, so the list is created last.
    FormCreate();
}

void TCertavoMain::FormCreate()
{
    CentreazaSiRedimensioneazaForm(this);
    // The list is parented to the window, so it is destroyed with it.
    Lista = new TListaElevi(this);
    setCentralWidget(Lista);
    Lista->Reincarca();
}

void TCertavoMain::RefaDocumentele()
{
    // The list's buttons and columns come from the documents: a new list over the new documents.
    delete takeCentralWidget();
    Lista = nullptr;
    // Registration must come before the new TListaElevi, because the list builds its buttons and
    // columns from the registered documents.
    InregistreazaDocumentele();
    Lista = new TListaElevi(this);
    setCentralWidget(Lista);
    Lista->Reincarca();
}

void TCertavoMain::Configurarediploma1Click()
{
    TConfigurareDiploma dlg(this);
    UI::Modal(&dlg);
    // The list is reloaded only when the dialog reports a change.
    if (dlg.Schimbat)
        Lista->Reincarca();
}
void TCertavoMain::Configurarescoala1Click()
{
    TListaGenerica dlg(this);
    dlg.setWindowTitle(QStringLiteral("Configurare scoala"));
    // Tabel picks the table the generic list edits. It must be set before Reincarca so the SCOALA
    // rows are the ones loaded.
    dlg.Tabel = QStringLiteral("SCOALA");
    dlg.Reincarca();
    UI::Modal(&dlg);
    // The list names every student's school.
    if (dlg.Schimbat)
        Lista->Reincarca();
}
void TCertavoMain::Configurarenota1Click()
{
    TEditorConfigGlobal dlg(this);
    UI::Modal(&dlg);
}
void TCertavoMain::Configurareimprimanta2Click() { ArataPrintWiz(this); }
void TCertavoMain::CopiiDeSiguranta1Click()
{
    TFormCopiiDeSiguranta dlg(this);
    UI::Modal(&dlg);
    // The data module now reads the restored database.
    if (dlg.Restaurata) {
        Lista->Reincarca();
        Lista->Filtreaza();
    }
}
void TCertavoMain::ImportdinExcel1Click()
{
    {
        TImportExcelExpert dlg(this);
        UI::Modal(&dlg);
    }
    // Rows written before a "Renunt" or an error stay, so the list is reloaded in every case.
    Lista->Reincarca();
    Lista->Filtreaza();
}
void TCertavoMain::Ghidulutilizatorului1Click() { DeschideGhidul(this); }
void TCertavoMain::Desprenoi1Click() { ArataDespre(this); }

bool CreeazaFereastraPrincipala()
{
    std::unique_ptr<TCertavoMain> fereastra;
    // IncearcaSiArata reports a failure in any of the three steps as false. If construction fails,
    // no window is kept, and the unique_ptr deletes any window already made.
    const bool deschisa = IncearcaSiArata([&fereastra] {
        InregistreazaDocumentele();
        InstaleazaTiparirea();
        fereastra = std::make_unique<TCertavoMain>();
    });
    if (!deschisa)
        return false;
    // From here the window owns itself: WA_DeleteOnClose deletes it when it is closed.
    CertavoMain = fereastra.release();
    CertavoMain->setAttribute(Qt::WA_DeleteOnClose);
    return true;
}
