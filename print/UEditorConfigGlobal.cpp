/*
 * A fixed-size dialog for the global print settings: how grades and averages are written in
 * letters on the diploma and on the stub, and the letter case. It also keeps a hidden page of
 * suffixes. The four TComboModNota boxes show each mode as a drawn sample through
 * RzComboBox3DrawItem, called by a delegate for the open list and by paintEvent for the closed
 * box. FormCreate fills the boxes from the stored settings without writing. Ok saves through
 * TInfoGlobal2005 and closes with 1, and Renunt closes with 2.
 */
#include "UEditorConfigGlobal.h"

#include "UCentreazaForm.h"
#include "UEroare.h"
#include "UNoteInLitere.h"
#include "UPrompter.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTabWidget>
#include <QTimer>

// ---------------------------------------------------------------- mode boxes

void TEditorConfigGlobal::RzComboBox3DrawItem(QPainter &p, const QRect &rect, int item, bool selectat, const QPalette &paleta,
                                              bool litereMari)
{
    // The painter is shared with the list or the box, so its font and pen are put back afterwards.
    p.save();
    p.fillRect(rect, paleta.color(selectat ? QPalette::Highlight : QPalette::Base));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    p.setFont(f);
    p.setPen(paleta.color(selectat ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics fm(f);
    // An index of -1 (nothing chosen) or out of range draws only the background.
    if (item >= 0 && item < Moduri.size()) {
        // Made by the routine that writes the certificates, with the pair of areas a grade has.
        const TTexteNota t = TexteNota(963, {NoteInLitere::TMod(item), litereMari});
        QStringList randuri{t.Cifre};
        // Modes from NotaSlashProcent on show a second line with the letters.
        if (item >= NoteInLitere::NotaSlashProcent)
            randuri << t.Litere;
        for (int i = 0; i < randuri.size(); ++i) {
            // Centred, e.g. a 61 px text in a 161 px rect starts 50 px in.
            const int x = rect.left() + (rect.width() - fm.horizontalAdvance(randuri[i])) / 2;
            // One line sits 8 px down, and two lines sit at 1 and 13 px.
            p.drawText(x, rect.top() + (randuri.size() == 1 ? 8 : 1 + 12 * i) + fm.ascent(), randuri[i]);
        }
    }
    p.restore();
}

namespace {
class TDelegatModNota : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &index) const override
    {
        // The delegate is made with the box as its parent. Without a box the sample shows lower
        // case.
        const auto *combo = qobject_cast<const TComboModNota *>(parent());
        TEditorConfigGlobal::RzComboBox3DrawItem(*p, o.rect, index.row(), o.state & QStyle::State_Selected, o.palette,
                                                 combo && combo->LitereMari());
    }
    // Every row is 161 x 32, the width of the boxes the dialog places.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {161, 32}; }
};
} // namespace

TComboModNota::TComboModNota(QWidget *parent) : QComboBox(parent)
{
    addItems(TEditorConfigGlobal::Moduri);
    setItemDelegate(new TDelegatModNota(this));
    // Starts with no choice, drawn empty, until FormCreate sets the stored mode.
    setCurrentIndex(-1);
}

void TComboModNota::SetLitereMari(bool v)
{
    m_litereMari = v;
    // Repaints the closed box at once; the list draws the new case when next opened.
    update();
}

void TComboModNota::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionComboBox o;
    initStyleOption(&o);
    // Clearing the text stops the style drawing the mode's name under the sample.
    o.currentText.clear();
    p.drawComplexControl(QStyle::CC_ComboBox, o);
    const QRect camp = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
    // Focus takes the place of selection, so a focused box shows its sample in highlight colours.
    TEditorConfigGlobal::RzComboBox3DrawItem(p, camp, currentIndex(), hasFocus(), palette(), m_litereMari);
}

// ---------------------------------------------------------------- dialog

namespace {
QLabel *Eticheta(QWidget *parinte, const char *nume, const QString &text, QRect unde, bool incadrat = false)
{
    auto *l = new QLabel(text, parinte);
    l->setObjectName(QLatin1String(nume));
    l->setGeometry(unde);
    // Only labels made with incadrat wrap their text.
    l->setWordWrap(incadrat);
    return l;
}

QFont Titlu()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

QPushButton *Buton(QWidget *parinte, const char *nume, const QString &text, QPoint unde)
{
    auto *b = new QPushButton(text, parinte);
    b->setObjectName(QLatin1String(nume));
    // Every command button is 75 x 25 at the given corner.
    b->setGeometry(QRect(unde, QSize(75, 25)));
    // Button colours 15791348 / 16026986 (BGR) of the program's command buttons.
    b->setStyleSheet(QStringLiteral("QPushButton { background: #f4f4f0; border: 1px solid #a0a0a0; }"
                                    "QPushButton:hover { border-color: #6a8cf4; background: #e8eefe; }"));
    return b;
}
} // namespace

TEditorConfigGlobal::TEditorConfigGlobal(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditorConfigGlobal"));
    setWindowTitle(QStringLiteral("Editor informatii globale"));
    // A title bar without the window's system buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The widgets sit at fixed pixel places, so the size cannot change.
    setFixedSize(588, 347);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->setGeometry(8, 8, 497, 289);

    // Made without a parent; addTab gives it one.
    auto *tab1 = new QWidget;
    tab1->setObjectName(QStringLiteral("TabSheet1"));
    Eticheta(tab1, "RzLabel1", QStringLiteral("Sufix dl / domnul e.t.c."), {16, 8, 300, 20})->setFont(Titlu());
    Eticheta(tab1, "RzLabel2",
             QStringLiteral("Programul stabileste automat genul persoanelor care primesc diplome de studii pe baza primei "
                            "cifre din codul numeric personal. Va rugam specificati care este apelativul cel mai potrivit "
                            "pentru fete si baieti:"),
             {16, 32, 460, 48}, true);
    Eticheta(tab1, "RzLabel5", QStringLiteral("Sufix fete:"), {24, 96, 161, 16});
    RzComboBox1 = new QComboBox(tab1);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->setEditable(true);
    RzComboBox1->addItems({QStringLiteral("domnisoara"), QStringLiteral("doamna"), QStringLiteral("dra")});
    RzComboBox1->setGeometry(24, 112, 161, 21);
    Eticheta(tab1, "RzLabel6", QStringLiteral("Sufix baieti:"), {216, 96, 161, 16});
    RzComboBox2 = new QComboBox(tab1);
    RzComboBox2->setObjectName(QStringLiteral("RzComboBox2"));
    RzComboBox2->setEditable(true);
    RzComboBox2->addItems({QStringLiteral("domnul"), QStringLiteral("dl")});
    RzComboBox2->setGeometry(216, 112, 161, 21);

    auto *tab2 = new QWidget;
    tab2->setObjectName(QStringLiteral("TabSheet2"));
    QLabel *titlu = Eticheta(tab2, "RzLabel7", QStringLiteral("Mod scriere note in litere"), {16, 8, 400, 20});
    titlu->setFont(Titlu());
    titlu->setStyleSheet(QStringLiteral("color: maroon;"));
    Eticheta(tab2, "RzLabel8",
             QStringLiteral("Aici puteti specifica modul in care vor fi inscrise pe diplome notele si mediile pentru "
                            "probele de examen cu nota."),
             {16, 32, 460, 32}, true);
    // The caption goes 16 px above its box, e.g. the box at y 96 gets its label at y 80.
    auto modul = [&](const char *nume, const char *eticheta, const QString &text, QPoint unde) {
        Eticheta(tab2, eticheta, text, {unde.x(), unde.y() - 16, 161, 16});
        auto *c = new TComboModNota(tab2);
        c->setObjectName(QLatin1String(nume));
        c->setGeometry(QRect(unde, QSize(161, 36)));
        return c;
    };
    RzComboBox3 = modul("RzComboBox3", "RzLabel9", QStringLiteral("Nota diploma:"), {24, 96});
    RzComboBox4 = modul("RzComboBox4", "RzLabel10", QStringLiteral("Medie diploma:"), {24, 168});
    RzComboBox5 = modul("RzComboBox5", "RzLabel11", QStringLiteral("Nota cotor:"), {216, 96});
    RzComboBox6 = modul("RzComboBox6", "RzLabel12", QStringLiteral("Medie cotor:"), {216, 168});
    // Both buttons share tab2 as parent, so they exclude each other.
    RzRadioButton1 = new QRadioButton(QStringLiteral("Scriu notele cu LITERE MARI"), tab2);
    RzRadioButton1->setObjectName(QStringLiteral("RzRadioButton1"));
    RzRadioButton1->setGeometry(24, 216, 180, 17);
    RzRadioButton2 = new QRadioButton(QStringLiteral("Scriu notele cu litere mici"), tab2);
    RzRadioButton2->setObjectName(QStringLiteral("RzRadioButton2"));
    RzRadioButton2->setGeometry(208, 216, 180, 17);

    RzPageControl1->addTab(tab1, QStringLiteral("Sufix domnul / doamna"));
    RzPageControl1->addTab(tab2, QStringLiteral("Mod tiparire note"));
    // The suffix page is kept but never shown: nothing reads the suffixes.
    RzPageControl1->setTabVisible(0, false);
    // The mode page opens first, as the suffix page is hidden.
    RzPageControl1->setCurrentWidget(tab2);

    RzLabel3 = Eticheta(this, "RzLabel3", QStringLiteral("Nota:"), {8, 304, 60, 20});
    RzLabel3->setFont(Titlu());
    RzLabel3->setStyleSheet(QStringLiteral("color: red;"));
    // The "Nota:" label blinks. The property starts unset (false), so the first tick after 500 ms
    // hides it and the next shows it again.
    auto *clipire = new QTimer(this);
    connect(clipire, &QTimer::timeout, this, [this] {
        const bool aprins = RzLabel3->property("aprins").toBool();
        RzLabel3->setProperty("aprins", !aprins);
        RzLabel3->setStyleSheet(aprins ? QStringLiteral("color: red;") : QStringLiteral("color: transparent;"));
    });
    clipire->start(500);
    Eticheta(this, "RzLabel4",
             QStringLiteral("Modificarile efectuate in acest editor afecteaza TOATE formularele de diplome pentru anul curent"),
             {72, 304, 430, 36}, true);

    auto *ok = Buton(this, "RzBitBtn1", QStringLiteral("Ok"), {512, 8});
    auto *renunt = Buton(this, "RzBitBtn2", QStringLiteral("Renunt"), {512, 40});
    connect(ok, &QPushButton::clicked, this, &TEditorConfigGlobal::RzBitBtn1Click);
    connect(renunt, &QPushButton::clicked, this, &TEditorConfigGlobal::RzBitBtn2Click);

    FormCreate();
}

void TEditorConfigGlobal::FormCreate()
{
    // The boxes show what the printing does now; opening the dialog writes nothing.
    const TInfoGlobal2005 info(TInfoGlobal2005::DoarCitire);
    // An empty stored suffix shows a default choice instead.
    RzComboBox1->setCurrentText(info.SufixFete().isEmpty() ? QStringLiteral("dra") : info.SufixFete());
    RzComboBox2->setCurrentText(info.SufixBaieti().isEmpty() ? QStringLiteral("domnul") : info.SufixBaieti());
    using namespace NoteInLitere;
    // The stored mode is used as the row index, the same order the samples are drawn in.
    RzComboBox3->setCurrentIndex(info.Mod(NotaDiploma));
    RzComboBox4->setCurrentIndex(info.Mod(MedieDiploma));
    RzComboBox5->setCurrentIndex(info.Mod(NotaCotor));
    RzComboBox6->setCurrentIndex(info.Mod(MedieCotor));
    (info.LitereMari() ? RzRadioButton1 : RzRadioButton2)->setChecked(true);
    // The samples show the letter case chosen, as soon as it is chosen.
    const auto cazul = [this] {
        for (TComboModNota *c : findChildren<TComboModNota *>())
            c->SetLitereMari(RzRadioButton1->isChecked());
    };
    // toggled fires on unchecking as well, so choosing the other button of the pair also updates
    // the samples.
    connect(RzRadioButton1, &QRadioButton::toggled, this, cazul);
    // Called once so the samples match the stored case before any click.
    cazul();
    CentreazaForm(this);
}

void TEditorConfigGlobal::RzBitBtn1Click()
{
    TInfoGlobal2005 info;
    info.SetSufixFete(RzComboBox1->currentText());
    info.SetSufixBaieti(RzComboBox2->currentText());
    // The mode is saved by its name from Moduri, not by its row index.
    info.SetNotaDiploma(RzComboBox3->currentText());
    info.SetMedieDiploma(RzComboBox4->currentText());
    info.SetNotaCotor(RzComboBox5->currentText());
    info.SetMedieCotor(RzComboBox6->currentText());
    // The case is stored as "1" for capitals and "0" for small letters.
    info.SetScriuCuLitereMari(RzRadioButton1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    try {
        info.Salveaza();
    } catch (const EEroare &e) {
        // The choices stay on screen, to be saved once the place can be written.
        UI::Eroare(e.Mesaj());
        return;
    }
    // Reached only when saving succeeded; 1 tells the caller that the settings were saved.
    done(1);
}

// 2, unlike Ok's 1, tells the caller that nothing was saved.
void TEditorConfigGlobal::RzBitBtn2Click() { done(2); }
