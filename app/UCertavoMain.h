#pragma once
#include <QMainWindow>

class QAction;
class TListaElevi;

// The main window: the menu and, in its client area, the student list.
class TCertavoMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TCertavoMain(QWidget *owner = nullptr);

    TListaElevi *Lista = nullptr;
    QAction *Configurarediploma1, *Configurarescoala1, *Configurarenota1, *Configurareimprimanta2, *CopiiDeSiguranta1,
        *ImportdinExcel1, *Ghidulutilizatorului1, *Desprenoi1;
    QAction *FormularNou1, *ModificaFormularul1, *CopieFormular1, *StergeFormularul1, *ExportaFormularul1,
        *ImportaFormularul1;
    // After the forms changed: the documents read again, the student list made over them.
    void RefaDocumentele();

public Q_SLOTS:
    void Configurarediploma1Click();
    void Configurarescoala1Click();
    void Configurarenota1Click();
    void Configurareimprimanta2Click();
    void CopiiDeSiguranta1Click();
    void ImportdinExcel1Click();
    void Ghidulutilizatorului1Click();
    void Desprenoi1Click();

private:
    void FormCreate();
};

extern TCertavoMain *CertavoMain;

// The start-up once the database is open: the documents, the printing commands and the main
// window, not yet shown. An error on the way (the student list cannot load, for one) is shown
// and nothing is left open: false then.
bool CreeazaFereastraPrincipala();
