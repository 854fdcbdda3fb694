#pragma once
#include "UInfoGlobal2005.h"

#include <QComboBox>
#include <QDialog>

class QLabel;
class QPainter;
class QRadioButton;
class QTabWidget;

// A mode box that shows the sample of its mode, closed as well as open.
class TComboModNota : public QComboBox
{
    Q_OBJECT
public:
    explicit TComboModNota(QWidget *parent);
    // The samples follow the letter case chosen in the dialog.
    bool LitereMari() const { return m_litereMari; }
    void SetLitereMari(bool v);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_litereMari = false;
};

// "Configurare nota": the grade wording settings.
class TEditorConfigGlobal : public QDialog
{
    Q_OBJECT
public:
    static inline const QStringList &Moduri = TInfoGlobal2005::Moduri;

    explicit TEditorConfigGlobal(QWidget *parent = nullptr);

    // Draws the sample of mode item in rect (shared by the four boxes).
    // The sample is 9,63 as the certificates would print it in that mode and letter case.
    static void RzComboBox3DrawItem(QPainter &p, const QRect &rect, int item, bool selectat, const QPalette &paleta,
                                    bool litereMari = false);

private:
    void FormCreate();
    void RzBitBtn1Click();
    void RzBitBtn2Click();

    QTabWidget *RzPageControl1;
    QComboBox *RzComboBox1, *RzComboBox2;
    TComboModNota *RzComboBox3, *RzComboBox4, *RzComboBox5, *RzComboBox6;
    QRadioButton *RzRadioButton1, *RzRadioButton2;
    QLabel *RzLabel3;
};
