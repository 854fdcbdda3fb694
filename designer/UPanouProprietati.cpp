/*
 * Builds the designer's property panel for the selected areas of the current page and turns each
 * edit into one labelled change of the designer state. Arata fills the widgets from a
 * TStareDesigner with m_arata raised, so the signals that filling sets off write nothing back.
 * Each handler goes through AplicaArii or the Modifica callback, which receives a function to
 * apply to the state and a label. Fonts are entries of the document's font list, found or added by
 * FontPentru, so areas with the same look share one entry. New profile fields typed in the "Camp
 * nou" group join the state's field lines and are bound to the selected areas.
 */
#include "UPanouProprietati.h"
#include "UProfilText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

// Returns the index of the font in d.Fonturi with the same face, size, bold and italic, so areas
// with the same look share one entry. Otherwise it appends a new entry and returns the new last
// index. Sizes are compared with qFuzzyCompare, which is relative, so 12 and 12.0000001 match.
int FontPentru(TDocumentFormular &d, const QString &face, double marime, bool bold, bool italic)
{
    for (int i = 0; i < d.Fonturi.size(); ++i) {
        const TDefinitieFont &f = d.Fonturi[i];
        if (f.FontName == face && qFuzzyCompare(f.Size, marime) && f.Bold == bold && f.Italic == italic)
            return i;
    }
    TDefinitieFont f;
    // The name search starts one past the count and skips names already taken. With three fonts
    // and "FontFormular4" already in use, the new font becomes "FontFormular5".
    int n = int(d.Fonturi.size()) + 1;
    while (d.IndexFont(QStringLiteral("FontFormular%1").arg(n)) >= 0)
        ++n;
    f.Nume = QStringLiteral("FontFormular%1").arg(n);
    f.FontName = face;
    f.Size = marime;
    f.Bold = bold;
    f.Italic = italic;
    // The font "Arial" with bold, no italic and size 12 is described as "Arial bold 12".
    f.Descriere = QStringLiteral("%1%2%3 %4").arg(face, bold ? QStringLiteral(" bold") : QString(),
                                                  italic ? QStringLiteral(" italic") : QString(), QString::number(marime));
    d.Fonturi << f;
    return int(d.Fonturi.size()) - 1;
}

// Takes one past the highest number among the "FormularTextArea<n>" names on every page and
// ignores other names. Areas "FormularTextArea3" and "FormularTextArea7" give "FormularTextArea8",
// and no such area gives "FormularTextArea1". Gaps are not reused.
QString NumeArieNoua(const TDocumentFormular &d)
{
    static const QRegularExpression nr(QStringLiteral("^FormularTextArea(\\d+)$"));
    int maxim = 0;
    for (const TPaginaFormular &p : d.Pagini)
        for (const TArieFormular &a : p.Arii) {
            const auto m = nr.match(a.Nume);
            if (m.hasMatch())
                maxim = std::max(maxim, m.captured(1).toInt());
        }
    return QStringLiteral("FormularTextArea%1").arg(maxim + 1);
}

namespace {
// A box for millimetres from 0 to maxim with three decimals. With keyboard tracking off,
// valueChanged fires on Enter, on leaving the box or on the arrows, not on every key, so a typed
// number becomes one change.
QDoubleSpinBox *Milimetri(QWidget *owner, const char *nume, double maxim = 1000)
{
    auto *s = new QDoubleSpinBox(owner);
    s->setObjectName(QString::fromLatin1(nume));
    s->setDecimals(3);
    s->setRange(0, maxim);
    s->setSingleStep(0.1);
    s->setSuffix(QStringLiteral(" mm"));
    s->setKeyboardTracking(false);
    return s;
}
QComboBox *Lista(QWidget *owner, const char *nume, const QStringList &elemente)
{
    auto *c = new QComboBox(owner);
    c->setObjectName(QString::fromLatin1(nume));
    c->addItems(elemente);
    return c;
}
} // namespace

TPanouProprietati::TPanouProprietati(QWidget *owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("PanouProprietati"));
    auto *l = new QVBoxLayout(this);
    auto *formular = new QFormLayout;
    Titlu = new QLineEdit(this);
    Titlu->setObjectName(QStringLiteral("Titlu"));
    formular->addRow(QStringLiteral("Titlul documentului:"), Titlu);
    l->addLayout(formular);

    auto *zona = new QGroupBox(QStringLiteral("Zona aleasa"), this);
    auto *f = new QFormLayout(zona);
    Camp = new QComboBox(zona);
    Camp->setObjectName(QStringLiteral("Camp"));
    Camp->setMinimumContentsLength(24);
    Camp->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    f->addRow(QStringLiteral("Camp:"), Camp);
    Stanga = Milimetri(zona, "Stanga");
    Sus = Milimetri(zona, "Sus");
    Latime = Milimetri(zona, "Latime");
    Inaltime = Milimetri(zona, "Inaltime");
    f->addRow(QStringLiteral("Stanga:"), Stanga);
    f->addRow(QStringLiteral("Sus:"), Sus);
    f->addRow(QStringLiteral("Latime:"), Latime);
    f->addRow(QStringLiteral("Inaltime:"), Inaltime);
    FontFace = new QFontComboBox(zona);
    FontFace->setObjectName(QStringLiteral("FontFace"));
    f->addRow(QStringLiteral("Font:"), FontFace);
    MarimeFont = Milimetri(zona, "MarimeFont", 50);
    MarimeFont->setMinimum(0.5);
    f->addRow(QStringLiteral("Marime:"), MarimeFont);
    Bold = new QCheckBox(QStringLiteral("Ingrosat (bold)"), zona);
    Bold->setObjectName(QStringLiteral("Bold"));
    Italic = new QCheckBox(QStringLiteral("Inclinat (italic)"), zona);
    Italic->setObjectName(QStringLiteral("Italic"));
    f->addRow(Bold);
    f->addRow(Italic);
    // In the order of TAliniere.
    Aliniere = Lista(zona, "Aliniere", {QStringLiteral("Stanga"), QStringLiteral("Dreapta"), QStringLiteral("Centru")});
    f->addRow(QStringLiteral("Aliniere:"), Aliniere);
    Casute = new QSpinBox(zona);
    Casute->setObjectName(QStringLiteral("Casute"));
    // The number of boxes ranges from 0 to 40.
    Casute->setRange(0, 40);
    Casute->setKeyboardTracking(false);
    f->addRow(QStringLiteral("Casute (CNP, SIRUES):"), Casute);
    PasCasute = Milimetri(zona, "PasCasute", 100);
    f->addRow(QStringLiteral("Pasul casutelor:"), PasCasute);
    Pretiparit = new QLineEdit(zona);
    Pretiparit->setObjectName(QStringLiteral("Pretiparit"));
    f->addRow(QStringLiteral("Pretiparit inainte:"), Pretiparit);
    Necesar = new QCheckBox(QStringLiteral("Obligatoriu pe certificat"), zona);
    Necesar->setObjectName(QStringLiteral("Necesar"));
    f->addRow(Necesar);
    // The first, empty entry means no grade role. Arata falls back to it when an area's Denumire3
    // is not in this list.
    RolNota = Lista(zona, "RolNota",
                    {QString(), QStringLiteral("NOTA_DIPLOMA"), QStringLiteral("NOTA_COTOR"), QStringLiteral("MEDIE_DIPLOMA"),
                     QStringLiteral("MEDIE_COTOR")});
    f->addRow(QStringLiteral("Rolul notei:"), RolNota);
    ZonaLitere = new QPushButton(QStringLiteral("Zona pentru nota in litere"), zona);
    ZonaLitere->setObjectName(QStringLiteral("ZonaLitere"));
    f->addRow(ZonaLitere);
    l->addWidget(zona);

    GrupCampNou = new QGroupBox(QStringLiteral("Camp nou"), this);
    auto *n = new QFormLayout(GrupCampNou);
    CodCampNou = new QLineEdit(GrupCampNou);
    CodCampNou->setObjectName(QStringLiteral("CodCampNou"));
    n->addRow(QStringLiteral("Cod:"), CodCampNou);
    EtichetaNoua = new QLineEdit(GrupCampNou);
    EtichetaNoua->setObjectName(QStringLiteral("EtichetaNoua"));
    n->addRow(QStringLiteral("Eticheta:"), EtichetaNoua);
    // The types a new field may take come from TProfilText::Tipuri().
    TipNou = Lista(GrupCampNou, "TipNou", TProfilText::Tipuri());
    n->addRow(QStringLiteral("Tip:"), TipNou);
    ProprietarNou = Lista(GrupCampNou, "ProprietarNou", {QStringLiteral("ELEVI"), QStringLiteral("SCOALA")});
    n->addRow(QStringLiteral("Al cui:"), ProprietarNou);
    MostenireNoua = Lista(GrupCampNou, "MostenireNoua",
                          {QStringLiteral("NU"), QStringLiteral("DA"), QStringLiteral("SELECTIV"), QStringLiteral("OPTIONAL")});
    n->addRow(QStringLiteral("Mostenire:"), MostenireNoua);
    PreiaDin = new QComboBox(GrupCampNou);
    PreiaDin->setObjectName(QStringLiteral("PreiaDin"));
    PreiaDin->setMinimumContentsLength(24);
    PreiaDin->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    n->addRow(QStringLiteral("Preia din:"), PreiaDin);
    AdaugaCamp = new QPushButton(QStringLiteral("Adauga campul si leaga zona"), GrupCampNou);
    AdaugaCamp->setObjectName(QStringLiteral("AdaugaCamp"));
    n->addRow(AdaugaCamp);
    l->addWidget(GrupCampNou);
    l->addStretch();

    // Enter in a box of the panel takes what was typed; it never presses one of these buttons.
    ZonaLitere->setAutoDefault(false);
    AdaugaCamp->setAutoDefault(false);
    // Nothing is written while Arata fills the panel, or when the text equals the document's
    // title, so leaving the box unchanged records no change.
    connect(Titlu, &QLineEdit::editingFinished, this, [this] {
        if (m_arata || !m_stare || Titlu->text() == m_stare->Document.Titlu)
            return;
        const QString t = Titlu->text();
        Modifica([t](TStareDesigner &s) { s.Document.Titlu = t; }, QStringLiteral("Titlu"));
    });
    connect(Camp, &QComboBox::activated, this, [this] { AlegeCamp(); });
    // The pointer to member lets one handler serve all four geometry boxes.
    const auto geometrie = [this](QDoubleSpinBox *s, double TArieFormular::*camp) {
        // valueChanged also fires when Arata sets a value. The m_arata check keeps that from being
        // recorded as an edit.
        connect(s, &QDoubleSpinBox::valueChanged, this, [this, s, camp] {
            if (m_arata)
                return;
            const double v = s->value();
            AplicaArii([camp, v](TArieFormular &a) { a.*camp = v; }, QStringLiteral("Pozitie"));
        });
    };
    geometrie(Stanga, &TArieFormular::Left);
    geometrie(Sus, &TArieFormular::Top);
    geometrie(Latime, &TArieFormular::Width);
    geometrie(Inaltime, &TArieFormular::Height);
    // Each font widget calls AplicaFont, which reads all four widgets, so changing one setting
    // keeps the other three.
    connect(FontFace, &QFontComboBox::activated, this, [this] { AplicaFont(); });
    connect(MarimeFont, &QDoubleSpinBox::valueChanged, this, [this] { AplicaFont(); });
    connect(Bold, &QCheckBox::clicked, this, [this] { AplicaFont(); });
    connect(Italic, &QCheckBox::clicked, this, [this] { AplicaFont(); });
    // The combo box index is cast straight to TAliniere, which holds only because the items follow
    // that order.
    connect(Aliniere, &QComboBox::activated, this, [this](int i) {
        AplicaArii([i](TArieFormular &a) { a.Aliniere = TAliniere(i); }, QStringLiteral("Aliniere"));
    });
    connect(Casute, &QSpinBox::valueChanged, this, [this] { AplicaCasute(); });
    connect(PasCasute, &QDoubleSpinBox::valueChanged, this, [this] {
        if (m_arata)
            return;
        const double v = PasCasute->value();
        AplicaArii([v](TArieFormular &a) { a.PasCasute = v; }, QStringLiteral("Casute"));
    });
    connect(Pretiparit, &QLineEdit::editingFinished, this, [this] {
        const QString t = Pretiparit->text();
        AplicaArii([t](TArieFormular &a) { a.Pretiparit = t; }, QStringLiteral("Pretiparit"));
    });
    connect(Necesar, &QCheckBox::clicked, this, [this](bool b) {
        AplicaArii([b](TArieFormular &a) { a.Necesar = b; }, QStringLiteral("Obligatoriu"));
    });
    connect(RolNota, &QComboBox::activated, this, [this] {
        const QString r = RolNota->currentText();
        AplicaArii([r](TArieFormular &a) { a.Denumire3 = r; }, QStringLiteral("Rolul notei"));
    });
    connect(ZonaLitere, &QPushButton::clicked, this, [this] { AdaugaZonaLitere(); });
    connect(AdaugaCamp, &QPushButton::clicked, this, [this] { AdaugaCampNou(); });
    // The panel stays disabled until the first Arata.
    setEnabled(false);
}

// Stored for UmpleCampuri, which runs at each Arata, so the list shows the new fields only after
// the next Arata.
void TPanouProprietati::SeteazaCampuri(const QList<FormulareUtilizator::TCampProfil> &campuri) { m_campuri = campuri; }

// Both combo boxes are rebuilt. Each starts with an empty entry meaning no field, then lists the
// form's new lines marked "nou", then the profile's fields. Each item's data is the full code
// "form.page.field", the same code an area keeps in Denumire1.
void TPanouProprietati::UmpleCampuri(const TStareDesigner &stare)
{
    Camp->clear();
    PreiaDin->clear();
    Camp->addItem(QStringLiteral("(fara camp)"), QString());
    PreiaDin->addItem(QString(), QString());
    for (const TLinieProfilDiploma &l : stare.Linii) {
        const QString cod = l.CodFormular + QLatin1Char('.') + l.CodPagina + QLatin1Char('.') + l.CodCamp;
        Camp->addItem(QStringLiteral("%1 (nou: %2)").arg(l.EtichetaEditor, cod), cod);
        PreiaDin->addItem(QStringLiteral("%1 (%2)").arg(l.EtichetaEditor, cod), cod);
    }
    for (const auto &c : m_campuri) {
        Camp->addItem(QStringLiteral("%1 (%2)").arg(c.Eticheta, c.Cod), c.Cod);
        PreiaDin->addItem(QStringLiteral("%1 (%2)").arg(c.Eticheta, c.Cod), c.Cod);
    }
}

void TPanouProprietati::Arata(const TStareDesigner &stare)
{
    // The handlers read the state through this pointer until the next Arata, so the state must
    // stay in place until then.
    m_stare = &stare;
    m_arata = true;
    UmpleCampuri(stare);
    Titlu->setText(stare.Document.Titlu);
    // The title stays editable without a selection. Every widget that belongs to an area is
    // enabled only when at least one area is selected.
    const bool are = !stare.Selectie.isEmpty();
    setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{Camp, Stanga, Sus, Latime, Inaltime, FontFace, MarimeFont, Bold,
                                                        Italic, Aliniere, Casute, PasCasute, Pretiparit, Necesar,
                                                        RolNota, ZonaLitere, GrupCampNou})
        w->setEnabled(are);
    if (are) {
        // The panel shows the first selected area, but edits go to every selected area.
        const TArieFormular &a = stare.PaginaCurenta().Arii[stare.Selectie.first()];
        const int i = Camp->findData(a.Denumire1);
        // An unknown code gets its own entry, so the box shows it instead of dropping to "(fara
        // camp)".
        if (i < 0 && !a.Denumire1.isEmpty())
            Camp->addItem(QStringLiteral("%1 (nu este in profil)").arg(a.Denumire1), a.Denumire1);
        Camp->setCurrentIndex(Camp->findData(a.Denumire1));
        Stanga->setValue(a.Left);
        Sus->setValue(a.Top);
        Latime->setValue(a.Width);
        Inaltime->setValue(a.Height);
        // When the area's font index matches no entry, the font widgets keep what they showed
        // before.
        if (const TDefinitieFont *f = stare.Document.Font(a.Font)) {
            FontFace->setCurrentFont(QFont(f->FontName));
            // "Arial" may show as the face that stands in for it; it stays "Arial" unless another is chosen.
            m_faceModel = f->FontName;
            // AplicaFont compares the box against this family to tell a real change of face from
            // the substitute the box displays.
            m_faceAfisat = FontFace->currentFont().family();
            MarimeFont->setValue(f->Size);
            Bold->setChecked(f->Bold);
            Italic->setChecked(f->Italic);
        }
        Aliniere->setCurrentIndex(int(a.Aliniere));
        Casute->setValue(a.Casute);
        PasCasute->setValue(a.PasCasute);
        Pretiparit->setText(a.Pretiparit);
        Necesar->setChecked(a.Necesar);
        const int rol = RolNota->findText(a.Denumire3);
        RolNota->setCurrentIndex(rol < 0 ? 0 : rol);
        // The grade role and the words zone only apply to fields of type NOTA or "NOTA sau
        // CALIFICATIV".
        const QString tip = FormulareUtilizator::TipCamp(a.Denumire1, stare.Linii);
        const bool nota = tip == QLatin1String("NOTA") || tip == QLatin1String("NOTA sau CALIFICATIV");
        RolNota->setEnabled(nota);
        ZonaLitere->setEnabled(nota);
    }
    m_arata = false;
}

// Does nothing while Arata fills the panel, without a state or a selection, or without a Modifica
// callback. Otherwise it makes one change, under the label text, that applies f to every selected
// area.
void TPanouProprietati::AplicaArii(const std::function<void(TArieFormular &)> &f, const QString &text)
{
    if (m_arata || !m_stare || m_stare->Selectie.isEmpty() || !Modifica)
        return;
    Modifica(
        [f](TStareDesigner &s) {
            for (int i : s.Selectie)
                f(s.PaginaCurenta().Arii[i]);
        },
        text);
}

void TPanouProprietati::AplicaFont()
{
    if (m_arata || !m_stare || m_stare->Selectie.isEmpty())
        return;
    const QString ales = FontFace->currentFont().family();
    // If the box still shows the family displayed for the model's font, the model's own name is
    // kept. An area in "Arial" shown under a substitute family keeps "Arial" when only its size
    // changes; picking another family writes that family.
    const QString face = ales == m_faceAfisat && !m_faceModel.isEmpty() ? m_faceModel : ales;
    const double marime = MarimeFont->value();
    const bool b = Bold->isChecked(), i = Italic->isChecked();
    Modifica(
        [=](TStareDesigner &s) {
            // FontPentru runs inside the change, on the state's document, so a newly added font
            // entry belongs to the same change as the areas that use it.
            const int font = FontPentru(s.Document, face, marime, b, i);
            for (int a : s.Selectie)
                s.PaginaCurenta().Arii[a].Font = font;
        },
        QStringLiteral("Font"));
}

void TPanouProprietati::AplicaCasute()
{
    if (m_arata)
        return;
    const int n = Casute->value();
    AplicaArii(
        [n](TArieFormular &a) {
            // An area drawn over the whole row of boxes becomes its first box, the others evenly after it.
            if (a.Casute <= 1 && n > 1) {
                a.PasCasute = a.Width / n;
                a.Width = a.PasCasute;
            }
            a.Casute = n;
        },
        QStringLiteral("Casute"));
}

void TPanouProprietati::AlegeCamp()
{
    const QString cod = Camp->currentData().toString();
    if (!m_stare)
        return;
    const QString tip = FormulareUtilizator::TipCamp(cod, m_stare->Linii);
    AplicaArii(
        [cod, tip](TArieFormular &a) {
            a.Denumire1 = cod;
            const bool nota = tip == QLatin1String("NOTA") || tip == QLatin1String("NOTA sau CALIFICATIV");
            // The free function ::RolNota, not the member combo box, returns a negative value when
            // Denumire3 holds no grade role. A grade field without a role gets NOTA_DIPLOMA, and a
            // field of any other type loses the role it held.
            if (nota && ::RolNota(a.Denumire3) < 0)
                a.Denumire3 = QStringLiteral("NOTA_DIPLOMA");
            if (!nota && ::RolNota(a.Denumire3) >= 0)
                a.Denumire3.clear();
            // A CNP takes 13 boxes and a SIRUES 9. An area not yet split is divided as in
            // AplicaCasute: a CNP area 117 mm wide gets a step and a width of 9 mm.
            const int casute = tip == QLatin1String("CNP") ? 13 : tip == QLatin1String("SIRUES") ? 9 : 0;
            if (casute && a.Casute <= 1) {
                a.PasCasute = a.Width / casute;
                a.Width = a.PasCasute;
                a.Casute = casute;
            }
        },
        QStringLiteral("Camp"));
}

void TPanouProprietati::AdaugaCampNou()
{
    if (!m_stare || m_stare->Selectie.isEmpty())
        return;
    TLinieProfilDiploma l;
    l.CodFormular = m_stare->Document.Cod;
    // Without a CodPagina callback, the new field goes on the page "FATA".
    l.CodPagina = CodPagina ? CodPagina() : QStringLiteral("FATA");
    l.CodCamp = CodCampNou->text().trimmed();
    l.EtichetaEditor = EtichetaNoua->text().trimmed();
    l.TipDeDate = TipNou->currentText();
    l.AsociatCu = ProprietarNou->currentText();
    l.OnorezSimilar = MostenireNoua->currentText();
    l.SimilarCu = PreiaDin->currentData().toString();
    l.Vizibil = QStringLiteral("DA");
    // New lines are ordered after the profile's own fields in steps of 10. With two lines already
    // present, the third gets Ordine 1020.
    l.Ordine = 1000 + int(m_stare->Linii.size()) * 10;
    const QString cod = l.CodFormular + QLatin1Char('.') + l.CodPagina + QLatin1Char('.') + l.CodCamp;
    const bool nota = l.TipDeDate == QLatin1String("NOTA") || l.TipDeDate == QLatin1String("NOTA sau CALIFICATIV");
    Modifica(
        [l, cod, nota](TStareDesigner &s) {
            // A line with the same form, page and field code is replaced, so adding the same code
            // twice updates the field instead of adding it again.
            const auto acelasi = std::find_if(s.Linii.begin(), s.Linii.end(), [&](const TLinieProfilDiploma &x) {
                return x.CodFormular == l.CodFormular && x.CodPagina == l.CodPagina && x.CodCamp == l.CodCamp;
            });
            if (acelasi != s.Linii.end())
                *acelasi = l;
            else
                s.Linii.push_back(l);
            // Every selected area is bound to the new field, and a grade field also gets
            // NOTA_DIPLOMA when the area has no grade role yet.
            for (int i : s.Selectie) {
                TArieFormular &a = s.PaginaCurenta().Arii[i];
                a.Denumire1 = cod;
                if (nota && ::RolNota(a.Denumire3) < 0)
                    a.Denumire3 = QStringLiteral("NOTA_DIPLOMA");
            }
        },
        QStringLiteral("Camp nou"));
}

void TPanouProprietati::AdaugaZonaLitere()
{
    Modifica(
        [](TStareDesigner &s) {
            if (s.Selectie.isEmpty())
                return;
            // The new area copies the first selected area, with its field, font and width, and is
            // placed 0.5 mm under it: Top 100 and Height 6 give Top 106.5. Its boxes are cleared
            // because the grade in words is written as plain text.
            TArieFormular litere = s.PaginaCurenta().Arii[s.Selectie.first()];
            litere.Nume = NumeArieNoua(s.Document);
            litere.Top += litere.Height + 0.5;
            litere.Casute = 0;
            litere.PasCasute = 0;
            s.PaginaCurenta().Arii << litere;
            // The selection moves to the new area, so the panel shows it next.
            s.Selectie = {int(s.PaginaCurenta().Arii.size()) - 1};
        },
        QStringLiteral("Zona pentru litere"));
}
