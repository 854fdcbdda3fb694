#pragma once
#include "UKelQuickRegStuff.h"

#include <QStringList>

// How grades and averages are written on the certificates, kept under the current user.
// Loaded when created; an object that may write writes every value back when destroyed.
// A stored mode or letter case the printing cannot use is reported once and read as empty.
class TInfoGlobal2005 : public TKelRegistryClass
{
    Q_OBJECT
    Q_PROPERTY(QString NotaDiploma READ NotaDiploma WRITE SetNotaDiploma)
    Q_PROPERTY(QString MedieDiploma READ MedieDiploma WRITE SetMedieDiploma)
    Q_PROPERTY(QString NotaCotor READ NotaCotor WRITE SetNotaCotor)
    Q_PROPERTY(QString MedieCotor READ MedieCotor WRITE SetMedieCotor)
    Q_PROPERTY(QString ScriuCuLitereMari READ ScriuCuLitereMari WRITE SetScriuCuLitereMari)
    Q_PROPERTY(QString SufixFete READ SufixFete WRITE SetSufixFete)
    Q_PROPERTY(QString SufixBaieti READ SufixBaieti WRITE SetSufixBaieti)

public:
    static QString CheieGlobal();
    // The display modes a role may have: "NOTA", "NOTA(PROCENT)", "NOTA/PROCENT", "NOTA/LITERE".
    static const QStringList Moduri;

    explicit TInfoGlobal2005(TMod mod = CitireSiScriere);
    ~TInfoGlobal2005() override;

    // What the printing does with the stored values: the mode of a role (NoteInLitere::TRol),
    // as its index in Moduri, and whether grades are in capital letters.
    int Mod(int rol) const;
    bool LitereMari() const { return m_litereMari == QLatin1String("1"); }

    QString NotaDiploma() const { return m_notaDiploma; }
    void SetNotaDiploma(const QString &v) { m_notaDiploma = v; }
    QString MedieDiploma() const { return m_medieDiploma; }
    void SetMedieDiploma(const QString &v) { m_medieDiploma = v; }
    QString NotaCotor() const { return m_notaCotor; }
    void SetNotaCotor(const QString &v) { m_notaCotor = v; }
    QString MedieCotor() const { return m_medieCotor; }
    void SetMedieCotor(const QString &v) { m_medieCotor = v; }
    QString ScriuCuLitereMari() const { return m_litereMari; }
    void SetScriuCuLitereMari(const QString &v) { m_litereMari = v; }
    QString SufixFete() const { return m_sufixFete; }
    void SetSufixFete(const QString &v) { m_sufixFete = v; }
    QString SufixBaieti() const { return m_sufixBaieti; }
    void SetSufixBaieti(const QString &v) { m_sufixBaieti = v; }

protected:
    QString ValoareFolosita(const QString &nume) const override;
    QString Unde() const override;

private:
    QString m_notaDiploma, m_medieDiploma, m_notaCotor, m_medieCotor, m_litereMari, m_sufixFete, m_sufixBaieti;
};
