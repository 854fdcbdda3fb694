#include "UEditorCampText.h"
#include "ULipireUnRand.h"
#include "UDm.h"
#include "URutineComune.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QStringList>

TEditorCampText::TEditorCampText(QWidget *Owner) : TEditorGeneric(Owner)
{
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->setEditable(true);
    // Typed text stays as typed: Enter must not add it to the suggestions.
    RzComboBox1->setInsertPolicy(QComboBox::NoInsert);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    RzComboBox1->setFont(f);
    m_completare = new QCompleter(RzComboBox1->model(), this);
    m_completare->setCompletionMode(QCompleter::PopupCompletion);
    m_completare->setCaseSensitivity(Qt::CaseInsensitive);
    RzComboBox1->setCompleter(m_completare);
    LipirePeUnRand(RzComboBox1);
    PuneControl(RzComboBox1);

    QLineEdit *linie = RzComboBox1->lineEdit();
    connect(linie, &QLineEdit::textEdited, this, [this](const QString &t) { m_tastat = t; });
    // While the list is open the text follows the highlighted suggestion; that is not a choice.
    connect(linie, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!SugestiiDeschise())
            m_tastat = t;
    });
    connect(m_completare, qOverload<const QString &>(&QCompleter::activated), this,
            [this](const QString &t) { m_tastat = t; });
    m_completare->popup()->installEventFilter(this);
    RzComboBox1->installEventFilter(this);
    linie->installEventFilter(this);
}

bool TEditorCampText::CampFaraCompletare(const QString &CodCamp)
{
    static const QSet<QString> cuvinte{QStringLiteral("NR"),   QStringLiteral("NUMAR"), QStringLiteral("AN"),
                                       QStringLiteral("ANUL"), QStringLiteral("LUNA"),  QStringLiteral("ZI"),
                                       QStringLiteral("ZIUA"), QStringLiteral("DATA"),  QStringLiteral("COD"),
                                       QStringLiteral("CNP"),  QStringLiteral("SIRUES"), QStringLiteral("CF")};
    for (const QString &cuvant : CodCamp.toUpper().split(QLatin1Char('_'), Qt::SkipEmptyParts))
        if (cuvinte.contains(cuvant))
            return true;
    return false;
}

bool TEditorCampText::SugestiiDeschise() const { return m_completare->popup()->isVisible(); }

bool TEditorCampText::eventFilter(QObject *Obiect, QEvent *Eveniment)
{
    if (Obiect == m_completare->popup()) {
        // Closed without a choice (Tab, Escape, a click elsewhere): back to what was typed.
        // A choice sets its text after the list closes.
        if (Eveniment->type() == QEvent::Hide && RzComboBox1->currentText() != m_tastat)
            RzComboBox1->lineEdit()->setText(m_tastat);
        return false;
    }
    if (Eveniment->type() != QEvent::KeyPress || SugestiiDeschise())
        return false;
    auto *k = static_cast<QKeyEvent *>(Eveniment);
    const bool faraModificatori = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The combo box would put the matching suggestion in place of the typed text; Enter
        // belongs to the dialog.
        k->ignore();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The arrows open the list instead of putting its next entry in place of the text.
        if (faraModificatori && RzComboBox1->count() > 0) {
            RzComboBox1->showPopup();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TEditorCampText::IncarcaCamp(const QString &CodFormular, const QString &CodPagina, const QString &CodCamp,
                                  const QString &AsociatCu, int IdElev, int IdInregistrare)
{
    TEditorGeneric::IncarcaCamp(CodFormular, CodPagina, CodCamp, AsociatCu, IdElev, IdInregistrare);
    SetGhiceste(m_ghiceste);
    QStringList sugestii;
    {
        TQuery &q1 = DM->Q1;
        TInchide inchide(q1);
        q1.SQL(QStringLiteral("select DISTINCT(VALOARE_TEXT) from \"DATE\" where (COD_FORMULAR=:COD_FORMULAR) and "
                              "(COD_PAGINA=:COD_PAGINA) and (COD_CAMP=:COD_CAMP)"));
        q1.ParamCod(CodFormular, CodPagina, CodCamp);
        for (q1.Open(); !q1.Eof(); q1.Next()) {
            const QVariant v = q1.Camp(0);
            const QString t = v.isNull() ? QString() : v.toString();
            // A null and an empty text would show as two identical empty items.
            if (!sugestii.contains(t))
                sugestii << t;
        }
    }
    sugestii.sort(Qt::CaseInsensitive);
    RzComboBox1->addItems(sugestii);
    RzComboBox1->setCurrentIndex(-1);
    const QString v = CitesteTextul(AsociatCu, IdElev, IdInregistrare);
    TextIncarcat(RzComboBox1->lineEdit(), v.isNull() ? QString() : v);
    RzComboBox1->lineEdit()->deselect();
    RzComboBox1->lineEdit()->setCursorPosition(RzComboBox1->currentText().size());
    MemoreazaIncarcarea();
}

bool TEditorCampText::PotSalva()
{
    // A stored "@" stays as it is unless the user edits the text.
    if (Modificat())
        RzComboBox1->setEditText(DecodeDiacritics(RzComboBox1->currentText()));
    return true;
}

QString TEditorCampText::ValoareAfisata() const { return RzComboBox1->currentText(); }

void TEditorCampText::SalveazaCamp(int IdElev, int IdInregistrare, const QString &AsociatCu)
{
    SalveazaTextul(IdElev, IdInregistrare, AsociatCu, RzComboBox1->currentText(), LungimeMaxima);
}

void TEditorCampText::DupaAfisare()
{
    RzComboBox1->lineEdit()->deselect();
    RzComboBox1->lineEdit()->setCursorPosition(0);
}

void TEditorCampText::SetGhiceste(bool Activ)
{
    m_ghiceste = Activ;
    RzComboBox1->setCompleter(Activ && !CampFaraCompletare(CodCamp()) ? m_completare : nullptr);
}

void TEditorCampText::Goleste()
{
    RzComboBox1->clear();
    RzComboBox1->setEditText(QString());
}
