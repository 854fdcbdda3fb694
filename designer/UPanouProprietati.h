#pragma once
#include "UComandaFormular.h"
#include "UFormulareUtilizator.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The properties of the selected areas, beside the page: the field they show (one of the profile
// or a new one of the form), position and size, font, alignment, boxes, pre-printed prefix,
// required, grade role and the grade's words area; and the form's title. Every edit goes to the
// designer as a change of its state.
class TPanouProprietati : public QWidget
{
    Q_OBJECT
public:
    explicit TPanouProprietati(QWidget *owner = nullptr);

    using TSchimbare = std::function<void(TStareDesigner &)>;
    // Runs a change on a copy of the state and records it.
    std::function<void(const TSchimbare &, const QString &text)> Modifica;
    // The page's code for a new field: "FATA", "SPATE".
    std::function<QString()> CodPagina;

    void SeteazaCampuri(const QList<FormulareUtilizator::TCampProfil> &campuri);
    // Shows the state (the first selected area's values).
    void Arata(const TStareDesigner &stare);

    QComboBox *Camp;
    QLineEdit *Titlu;
    QDoubleSpinBox *Stanga, *Sus, *Latime, *Inaltime, *MarimeFont, *PasCasute;
    QFontComboBox *FontFace;
    QCheckBox *Bold, *Italic, *Necesar;
    QComboBox *Aliniere, *RolNota;
    QSpinBox *Casute;
    QLineEdit *Pretiparit;
    QPushButton *ZonaLitere;
    QGroupBox *GrupCampNou;
    QLineEdit *CodCampNou, *EtichetaNoua;
    QComboBox *TipNou, *ProprietarNou, *MostenireNoua, *PreiaDin;
    QPushButton *AdaugaCamp;

private:
    void UmpleCampuri(const TStareDesigner &stare);
    void AplicaArii(const std::function<void(TArieFormular &)> &f, const QString &text);
    void AplicaFont();
    void AlegeCamp();
    void AdaugaCampNou();
    void AplicaCasute();
    void AdaugaZonaLitere();

    QList<FormulareUtilizator::TCampProfil> m_campuri;
    const TStareDesigner *m_stare = nullptr;
    bool m_arata = false;
    QString m_faceModel, m_faceAfisat;
};

// The index of a font of that look, added to the document when it has none.
int FontPentru(TDocumentFormular &d, const QString &face, double marime, bool bold, bool italic);
// "FormularTextArea<n>" with n above every area of the document.
QString NumeArieNoua(const TDocumentFormular &d);
