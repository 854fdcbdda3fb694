/*
 * Base of the field editors: a framed panel with a caption label on top and one input control that
 * PuneControl places under it. IncarcaCamp keeps the form, page and field codes that every later
 * read and write of the DATE row uses. Subclasses read the stored text with CitesteTextul, show
 * it, and then call MemoreazaIncarcarea. SalveazaTextul writes only when the shown value differs
 * from that snapshot. For ELEVI the row belongs to the student; for other tables it belongs to the
 * record.
 */
#include "UEditorGeneric.h"
#include "UDm.h"
#include "UPrompter.h"
#include "UScrieValoare.h"

#include "UKelEditors.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// %1 is the owner table, so the key column is ID_ followed by that table's name.
const char *kSelect = "SELECT * FROM \"DATE\" WHERE (ID_%1=:ID) AND (COD_FORMULAR=:COD_FORMULAR) AND "
                      "(COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP)";
}

TEditorGeneric::TEditorGeneric(QWidget *Owner) : QFrame(Owner)
{
    resize(420, 117);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColoarePanou());
    setPalette(pal);

    auto *exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(8, 0, 4, 2);
    exterior->setSpacing(0);
    RzLabel1 = new QLabel(QStringLiteral("RzLabel1"), this);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->setFixedHeight(13);
    QFont f = RzLabel1->font();
    f.setPixelSize(11);
    RzLabel1->setFont(f);
    exterior->addWidget(RzLabel1);
    // Controls added later go into this layout, under the label.
    m_client = exterior;
}

QString TEditorGeneric::NumeCamp() const
{
    // A host that gives no caption leaves the widget's own name: the field's code then.
    const QString eticheta = RzLabel1->text().trimmed();
    return eticheta.isEmpty() || eticheta == RzLabel1->objectName() ? m_codCamp : eticheta;
}

void TEditorGeneric::PuneControl(QWidget *Control)
{
    m_client->addWidget(Control, 1);
    // The height is fixed when the control is placed: the label plus one row of input.
    setFixedHeight(36);
}

void TEditorGeneric::IncarcaCamp(const QString &CodFormular, const QString &CodPagina, const QString &CodCamp,
                                 const QString &AsociatCu, int IdElev, int IdInregistrare)
{
    Q_UNUSED(AsociatCu);
    Q_UNUSED(IdElev);
    Q_UNUSED(IdInregistrare);
    m_codFormular = CodFormular;
    m_codPagina = CodPagina;
    m_codCamp = CodCamp;
}

bool TEditorGeneric::PotSalva()
{
    UI::Avertizare(QStringLiteral("Functioa \"PotSalva\" nu este implementata pentru ")
                   + QString::fromLatin1(metaObject()->className()));
    return false;
}

void TEditorGeneric::SalveazaCamp(int IdElev, int IdInregistrare, const QString &AsociatCu)
{
    Q_UNUSED(IdElev);
    Q_UNUSED(IdInregistrare);
    Q_UNUSED(AsociatCu);
}

QString TEditorGeneric::ValoareAfisata() const
{
    // The input control sits under the caption label; a combo box holds a line edit of its own.
    if (const auto *c = findChild<QComboBox *>())
        return c->currentText();
    if (const auto *t = findChild<TKelCustomTextEdit *>())
        return t->Text();
    if (const auto *l = findChild<QLineEdit *>())
        return l->text();
    return QString();
}

// A field that was never loaded counts as changed, so saving it always writes.
bool TEditorGeneric::Modificat() const { return !m_incarcat || ValoareAfisata() != m_afisatLaIncarcare; }

void TEditorGeneric::MemoreazaIncarcarea()
{
    m_afisatLaIncarcare = ValoareAfisata();
    m_incarcat = true;
}

int TEditorGeneric::IdEfectiv(const QString &AsociatCu, int IdElev, int IdInregistrare)
{
    // For example, with AsociatCu "ELEVI" the row's id is IdElev, and with any other table it is
    // IdInregistrare.
    return AsociatCu == QLatin1String("ELEVI") ? IdElev : IdInregistrare;
}

QString TEditorGeneric::TextDeSalvat(const QString &Text, int N)
{
    qsizetype i = 0, j = Text.size();
    // Spaces and control characters count as blanks at both ends. For example, "  ab c\t" with N =
    // 3 trims to "ab c" and is then cut to "ab ".
    while (i < j && Text[i].unicode() <= ' ')
        ++i;
    while (j > i && Text[j - 1].unicode() <= ' ')
        --j;
    return Text.mid(i, j - i).left(N);
}

void TEditorGeneric::SelecteazaRandul(TQuery &Q, const QString &AsociatCu, int Id, const QString &F,
                                      const QString &P, const QString &C)
{
    Q.SQL(QString::fromLatin1(kSelect).arg(AsociatCu));
    Q.ParamCod(F, P, C);
    Q.Param(QStringLiteral("ID"), Id);
    Q.Open();
}

QString TEditorGeneric::CitesteTextul(const QString &AsociatCu, int IdElev, int IdInregistrare)
{
    TQuery &q1 = DM->Q1;
    TInchide inchide(q1);
    SelecteazaRandul(q1, AsociatCu, IdEfectiv(AsociatCu, IdElev, IdInregistrare), m_codFormular, m_codPagina,
                     m_codCamp);
    // A missing row gives a null string, which callers tell apart from a stored empty text.
    return q1.Eof() ? QString() : q1.Text(QStringLiteral("VALOARE_TEXT"));
}

void TEditorGeneric::SalveazaTextul(int IdElev, int IdInregistrare, const QString &AsociatCu, const QString &Text,
                                    int N)
{
    // An unchanged field writes nothing, so "Ok" without an edit leaves the row as it was.
    if (!Modificat())
        return;
    // VALOARE_NUM is written as 0 together with the text.
    TColoaneValoare coloane{{QStringLiteral("VALOARE_TEXT"), TextDeSalvat(Text, N)}, {QStringLiteral("VALOARE_NUM"), 0}};
    TQuery &q2 = DM->Q2;
    TInchide inchide2(q2);
    // The row keeps only the owner column of its own table.
    q2.SQL(QStringLiteral("SELECT NUME_TABEL FROM TABELE WHERE UPPER(NUME_TABEL) <> UPPER(:TAB)"));
    q2.Param(QStringLiteral("TAB"), AsociatCu);
    for (q2.Open(); !q2.Eof(); q2.Next())
        coloane.append({QStringLiteral("ID_") + q2.Text(QStringLiteral("NUME_TABEL")).trimmed(), IdNul()});
    q2.Close();
    ScrieValoare(q2, AsociatCu, IdEfectiv(AsociatCu, IdElev, IdInregistrare), m_codFormular, m_codPagina, m_codCamp,
                 coloane);
}
