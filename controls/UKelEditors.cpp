/*
 * Edit controls whose look follows a state. A TKelColorVariation resolves a fixed colour or a
 * system palette role, optionally shaded. A TKelTextEditStyle groups three variations with a
 * border width and a font. A single shared repository holds one style per state.
 * TKelFieldBasedControl moves between cold, hover and focused states on mouse and focus events and
 * paints its background and border from that state's style. TKelCustomTextEdit adds a one-line
 * text with a 1-based anchor and a signed extent for the selection, undo and redo stacks of saved
 * states, clipboard commands and key handling split by modifier, with every change passing a width
 * check before it is kept.
 */
#include "UKelEditors.h"

#include "UKelMouseInWindowThread.h"
#include "URutineComune.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QToolTip>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>

namespace {
// Read from the Active group of the application palette each time, so a colour tied to a role
// follows later palette changes.
QColor CuloareSistem(QPalette::ColorRole Rol) { return QGuiApplication::palette().color(QPalette::Active, Rol); }
} // namespace

// ---- TKelColorVariation ----

QColor TKelColorVariation::BaseColor() const { return m_sistem ? CuloareSistem(*m_sistem) : m_culoare; }

// A fixed colour drops any system role; otherwise BaseColor would keep returning the role's
// colour.
void TKelColorVariation::SetBaseColor(const QColor &Color)
{
    m_culoare = Color;
    m_sistem.reset();
    Q_EMIT Changed();
}

// The role takes precedence in BaseColor until a fixed colour is set again; m_culoare is left as
// it was.
void TKelColorVariation::SetBaseColor(QPalette::ColorRole SystemColor)
{
    m_sistem = SystemColor;
    Q_EMIT Changed();
}

void TKelColorVariation::SetVariation(TKelColorVariationEnum Variation)
{
    m_variation = Variation;
    Q_EMIT Changed();
}

// Rows of the table are picked by the variation's value and their three deltas go to ShadeColor,
// so a new variation needs a row at its value; cvNoVariation returns the base colour unshaded.
QColor TKelColorVariation::Color() const
{
    static const int delte[][3] = {{0, 0, 0},     {-20, -20, 0}, {-20, 0, -20}, {0, -20, -20}, {-10, -10, 0},
                                   {-10, 0, -10}, {0, -10, -10}, {20, 20, 20},  {10, 10, 10}};
    // Painting is 8 bits a channel; so is the colour compared with what was painted.
    const QColor baza = QColor::fromRgba(BaseColor().rgba());
    if (m_variation == cvNoVariation)
        return baza;
    const int *d = delte[m_variation];
    return ShadeColor(d[0], d[1], d[2], baza);
}

// Both the fixed colour and the role are copied, so the copy resolves to the same colour under any
// palette.
void TKelColorVariation::Assign(const TKelColorVariation &Other)
{
    m_culoare = Other.m_culoare;
    m_sistem = Other.m_sistem;
    m_variation = Other.m_variation;
    Q_EMIT Changed();
}

// ---- TKelTextEditStyle ----

TKelTextEditStyle::TKelTextEditStyle(QObject *Parent)
    : QObject(Parent), m_bk(new TKelColorVariation(this)), m_border(new TKelColorVariation(this)),
      m_fontColor(new TKelColorVariation(this))
{
    // Changed on any of the three colours is forwarded as the style's own Changed.
    for (TKelColorVariation *c : {m_bk, m_border, m_fontColor})
        connect(c, &TKelColorVariation::Changed, this, &TKelTextEditStyle::Changed);
}

void TKelTextEditStyle::SetBorderWidth(int Width)
{
    m_borderWidth = Width;
    Q_EMIT Changed();
}

void TKelTextEditStyle::SetFont(const QFont &Font)
{
    m_font = Font;
    Q_EMIT Changed();
}

// Each sub-Assign already fires Changed through the forwarding connections, so a listener hears
// this copy four times: three for the colours, one at the end.
void TKelTextEditStyle::Assign(const TKelTextEditStyle &Other)
{
    m_bk->Assign(*Other.m_bk);
    m_border->Assign(*Other.m_border);
    m_fontColor->Assign(*Other.m_fontColor);
    m_borderWidth = Other.m_borderWidth;
    m_font = Other.m_font;
    Q_EMIT Changed();
}

// ---- TKelTextEditStyleRepository ----

TKelTextEditStyleRepository::TKelTextEditStyleRepository(QObject *Parent) : QObject(Parent)
{
    // Defaults for every state slot; the statements after the loop only override what differs per
    // state.
    for (TKelTextEditStyle *&s : m_stiluri) {
        s = new TKelTextEditStyle(this);
        s->BorderColor()->SetBaseColor(QPalette::Dark);
        s->FontColor()->SetBaseColor(QPalette::Text);
        s->SetFont(QFont(QStringLiteral("Arial"), 9));
    }
    // The base colour with its blue channel lowered by 5, wrapping: blue 255 becomes 250, blue 2
    // becomes 253 rather than a negative value.
    QColor rece = CuloareSistem(QPalette::Base);
    rece.setBlue((rece.blue() + 256 - 5) % 256);
    Cold()->BkColor()->SetBaseColor(rece);

    // The focused style: a shade of the system colour, a black border two pixels wide.
    Hot()->BkColor()->SetVariation(cvLiteLiteBlue);
    Hot()->BorderColor()->SetBaseColor(QColor(Qt::black));
    Hot()->SetBorderWidth(2);

    Hover()->BkColor()->SetVariation(cvLiteGreen);
    Hover()->BorderColor()->SetVariation(cvLiteGreen);

    // The three read-only states share the button face colour as their base and differ only in
    // shade.
    const std::pair<TKelTextEditStyle *, TKelColorVariationEnum> citireDoar[] = {
        {ReadOnlyCold(), cvLite}, {ReadOnlyHot(), cvLiteLiteRed}, {ReadOnlyHover(), cvLiteRed}};
    for (const auto &[stil, variatie] : citireDoar) {
        stil->BkColor()->SetBaseColor(QPalette::Button);
        stil->BkColor()->SetVariation(variatie);
    }
}

// Created on first use and parented to the application object; the QPointer turns null if that
// object is destroyed, and the next call then builds a new repository.
TKelTextEditStyleRepository *TKelTextEditStyleRepository::Shared()
{
    static QPointer<TKelTextEditStyleRepository> comun;
    if (!comun)
        comun = new TKelTextEditStyleRepository(QCoreApplication::instance());
    return comun;
}

// ---- TKelBaseControl ----

TKelBaseControl::TKelBaseControl(QWidget *Parent) : QWidget(Parent) {}

void TKelBaseControl::FocusNext()
{
    // The same walk as Tab, through the parents, so a container that orders its fields
    // (a record editor spread over tabs) decides here too.
    focusNextPrevChild(true);
}

// ---- TKelFieldBasedControl ----

TKelFieldBasedControl::TKelFieldBasedControl(QWidget *Parent) : TKelBaseControl(Parent)
{
    // Hover is noticed through plain mouse moves.
    setMouseTracking(true);
}

// Every control reads from the one shared repository, so a style changed there is what each
// control uses at its next paint.
TKelTextEditStyleRepository *TKelFieldBasedControl::Repository() { return TKelTextEditStyleRepository::Shared(); }

TKelTextEditStyle *TKelFieldBasedControl::StyleForState(int State) const { return Repository()->Style(State); }

// Entering a hover state starts a TKelMouseInWindowThread for this control; event() undoes the
// hover when a WM_KEL_MOUSE_LEAVE message arrives.
void TKelFieldBasedControl::SetState(int State)
{
    m_state = State;
    if (State == stReadOnlyHover || State == stHover)
        new TKelMouseInWindowThread(this, WM_KEL_MOUSE_LEAVE);
    update();
}

// Fills the whole rectangle and then strokes the border, so nothing painted earlier shows through.
void TKelFieldBasedControl::PaintBackground(QPainter &Canvas, int State)
{
    const TKelTextEditStyle *stil = StyleForState(State);
    QColor fundal = stil->BkColor()->Color();
    const QColor fata = CuloareSistem(QPalette::Button);
    // A disabled control whose base colour is the button face keeps that face instead of the
    // style's background.
    if (!isEnabled() && palette().color(QPalette::Base) == fata)
        fundal = fata;
    Canvas.fillRect(rect(), fundal);
    QPen creion(stil->BorderColor()->Color());
    creion.setWidth(stil->BorderWidth());
    creion.setJoinStyle(Qt::MiterJoin);
    Canvas.setPen(creion);
    Canvas.setBrush(Qt::NoBrush);
    // Corners at width-1 and height-1 keep the right and bottom edges inside the widget; the miter
    // join keeps the corners square.
    const int w = width() - 1, h = height() - 1;
    const QPoint colturi[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    Canvas.drawPolygon(colturi, 4);
}

// The hover check stops a late leave message from demoting a state that focus has already changed.
bool TKelFieldBasedControl::event(QEvent *e)
{
    if (e->type() == TKelMesajEvent::Tip()) {
        if (static_cast<TKelMesajEvent *>(e)->Mesaj == WM_KEL_MOUSE_LEAVE
            && (m_state == stReadOnlyHover || m_state == stHover))
            SetState(m_state - 1);
        // Any TKelMesajEvent is consumed here, including ones with another message.
        return true;
    }
    return TKelBaseControl::event(e);
}

void TKelFieldBasedControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintBackground(p, m_state);
}

// The focused state is the group's base state plus two, so a read-only control keeps its read-only
// look while focused.
void TKelFieldBasedControl::focusInEvent(QFocusEvent *e)
{
    SetState(Grup(m_state) + 2);
    TKelBaseControl::focusInEvent(e);
}

// Leaving focus returns to the group's base state even if the mouse is still over the control; the
// next mouse move restores hover.
void TKelFieldBasedControl::focusOutEvent(QFocusEvent *e)
{
    SetState(Grup(m_state));
    TKelBaseControl::focusOutEvent(e);
}

// Hover is the cold state plus one, so both groups move the same way; a focused control is neither
// cold nor hover and is left as it is.
void TKelFieldBasedControl::mouseMoveEvent(QMouseEvent *e)
{
    const bool inauntru = rect().contains(e->position().toPoint());
    if (inauntru && (m_state == stReadOnlyCold || m_state == stCold))
        SetState(m_state + 1);
    else if (!inauntru && (m_state == stReadOnlyHover || m_state == stHover))
        SetState(m_state - 1);
    TKelBaseControl::mouseMoveEvent(e);
}

// ---- TKelCustomTextEdit ----

namespace {
// Word boundaries for Ctrl+arrows: tab, line breaks, space, comma and period.
bool EsteSeparator(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char(' ')
        || c == QLatin1Char(',') || c == QLatin1Char('.');
}
} // namespace

// The paint event covers the whole rectangle, so Qt need not clear it first; input methods are
// enabled for composed characters.
TKelCustomTextEdit::TKelCustomTextEdit(QWidget *Parent) : TKelFieldBasedControl(Parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    resize(100, 24);
}

// CanAcceptText may rewrite v. A refused or unchanged value emits nothing. An accepted one puts
// the caret after the last character and clears both undo stacks, so a text set from code cannot
// be undone.
void TKelCustomTextEdit::SetText(const QString &Value)
{
    QString v = Value;
    if (!CanAcceptText(v) || v == m_text)
        return;
    m_text = v;
    m_selAnchor = Length() + 1;
    m_selExtent = 0;
    m_inapoi.clear();
    m_inainte.clear();
    update();
    Q_EMIT OnChange(this);
}

// The far end of the selection stays put: anchor 3 with extent 4 ends at 7; SetSelStart(5) gives
// anchor 5 and extent 2. A start past that end leaves extent 0.
void TKelCustomTextEdit::SetSelStart(int P)
{
    // Positions start at 1; anything below is the start.
    P = qBound(1, P, Length() + 1);
    if (P == m_selAnchor)
        return;
    m_selExtent = qMax(0, m_selAnchor + m_selExtent - P);
    m_selAnchor = P;
    update();
}

// The active end is clamped into 1..Length()+1: with length 5 and anchor 4, an extent of 10
// becomes 2.
void TKelCustomTextEdit::SetSelExtent(int Extent)
{
    m_selExtent = qBound(1, m_selAnchor + Extent, Length() + 1) - m_selAnchor;
    update();
}

// Positions are 1-based; subtracting one gives QString's 0-based index.
QString TKelCustomTextEdit::LeftText() const { return m_text.left(SelStart() - 1); }
QString TKelCustomTextEdit::SelectedText() const { return m_text.mid(SelStart() - 1, SelLength()); }
QString TKelCustomTextEdit::RightText() const { return m_text.mid(SelStart() - 1 + SelLength()); }

// Replaces Count characters from the 1-based Start: "abcde" with Start 2, Count 2 and S "X" gives
// "aXde", caret at 3. Refused or unchanged text returns false and records no undo step.
bool TKelCustomTextEdit::Inlocuieste(int Start, int Count, const QString &S)
{
    QString nou = m_text.left(Start - 1) + S + m_text.mid(Start - 1 + Count);
    if (!CanAcceptText(nou) || nou == m_text)
        return false;
    // The state before the change goes on the undo stack, and any redo history is dropped.
    m_inapoi << Stare();
    m_inainte.clear();
    m_text = nou;
    m_selExtent = 0;
    // The filter may change the length (never in the base); keep the caret inside.
    m_selAnchor = qMin(Start + int(S.size()), Length() + 1);
    PornesteCursor();
    Q_EMIT OnChange(this);
    return true;
}

// With an empty selection this inserts S at the anchor.
void TKelCustomTextEdit::ReplaceSelection(const QString &S) { Inlocuieste(SelStart(), SelLength(), S); }

void TKelCustomTextEdit::CopyToClipboard()
{
    const QString s = SelectedText();
    if (!s.isEmpty())
        QGuiApplication::clipboard()->setText(s);
}

// Nothing happens with an empty selection: the copy is skipped and replacing zero characters with
// nothing leaves the text as it was.
void TKelCustomTextEdit::CutToClipboard()
{
    CopyToClipboard();
    ReplaceSelection(QString());
}

// The refusal message quotes at most 40 characters of the clipboard text, flattened.
void TKelCustomTextEdit::PasteFromClipboard()
{
    const QString s = QGuiApplication::clipboard()->text();
    if (!s.isEmpty())
        Introdu(TextDeLipit(s), QStringLiteral("Textul lipit \"%1\"").arg(TextPeUnRand(s).left(40)));
}

// The base flattens the clipboard text with TextPeUnRand before it is inserted.
QString TKelCustomTextEdit::TextDeLipit(const QString &Clipboard) const { return TextPeUnRand(Clipboard); }

// Typing and pasting go through here so a refused change is reported. An empty insert over an
// empty selection does nothing.
void TKelCustomTextEdit::Introdu(const QString &S, const QString &Ce)
{
    if (S.isEmpty() && SelLength() == 0)
        return;
    const QString inainte = m_text;
    ReplaceSelection(S);
    // The same text again is no refusal (a selection overtyped with itself).
    if (m_text == inainte && SelectedText() != S)
        SemnalizeazaRefuz(Ce);
}

// Beeps, shows the message under the control for three seconds when it is visible, and emits
// OnRefuz with the same text.
void TKelCustomTextEdit::SemnalizeazaRefuz(const QString &Ce)
{
    m_ultimulRefuz = Ce + QStringLiteral(" nu poate fi scris in acest camp.");
    QApplication::beep();
    if (isVisible())
        QToolTip::showText(mapToGlobal(QPoint(0, height())), m_ultimulRefuz, this, rect(), 3000);
    Q_EMIT OnRefuz(this, m_ultimulRefuz);
}

// The anchor goes to the start and the active end after the last character.
void TKelCustomTextEdit::SelectAll()
{
    m_selAnchor = 1;
    m_selExtent = Length();
    PornesteCursor();
}

// The clamps keep anchor and active end inside the restored text. No undo step is recorded, since
// Undo and Redo manage the stacks themselves.
void TKelCustomTextEdit::Restabileste(const TStare &S)
{
    m_text = S.Text;
    m_selAnchor = qBound(1, S.Anchor, Length() + 1);
    m_selExtent = qBound(1, m_selAnchor + S.Extent, Length() + 1) - m_selAnchor;
    PornesteCursor();
    Q_EMIT OnChange(this);
}

// The current state moves to the redo stack before the saved one is restored; Redo mirrors this.
void TKelCustomTextEdit::Undo()
{
    if (m_inapoi.isEmpty())
        return;
    m_inainte << Stare();
    Restabileste(m_inapoi.takeLast());
}

void TKelCustomTextEdit::Redo()
{
    if (m_inainte.isEmpty())
        return;
    m_inapoi << Stare();
    Restabileste(m_inainte.takeLast());
}

// The caller owns the returned menu. The shortcuts shown are labels; the keys themselves are
// handled in keyPressEvent.
QMenu *TKelCustomTextEdit::MeniuContextual()
{
    auto *m = new QMenu(this);
    // Read-only states rank below stCold, so they can still copy and select but not change the
    // text.
    const bool editabil = State() >= stCold;
    const bool selectie = SelLength() > 0;
    const auto actiune = [&](const QString &text, QKeySequence taste, bool activa, auto fa) {
        QAction *a = m->addAction(text);
        a->setShortcut(taste);
        a->setEnabled(activa);
        connect(a, &QAction::triggered, this, fa);
        return a;
    };
    actiune(QStringLiteral("&Anuleaza"), QKeySequence(Qt::CTRL | Qt::Key_Z), editabil && CanUndo(), [this] { Undo(); })
        ->setObjectName(QStringLiteral("Anuleaza"));
    actiune(QStringLiteral("&Reface"), QKeySequence(Qt::CTRL | Qt::Key_Y), editabil && CanRedo(), [this] { Redo(); })
        ->setObjectName(QStringLiteral("Reface"));
    m->addSeparator();
    actiune(QStringLiteral("&Decupeaza"), QKeySequence(Qt::CTRL | Qt::Key_X), editabil && selectie,
            [this] { CutToClipboard(); })->setObjectName(QStringLiteral("Decupeaza"));
    actiune(QStringLiteral("&Copiaza"), QKeySequence(Qt::CTRL | Qt::Key_C), selectie, [this] { CopyToClipboard(); })
        ->setObjectName(QStringLiteral("Copiaza"));
    actiune(QStringLiteral("&Lipeste"), QKeySequence(Qt::CTRL | Qt::Key_V),
            editabil && !QGuiApplication::clipboard()->text().isEmpty(), [this] { PasteFromClipboard(); })
        ->setObjectName(QStringLiteral("Lipeste"));
    actiune(QStringLiteral("&Sterge"), QKeySequence(Qt::Key_Delete), editabil && selectie,
            [this] { ReplaceSelection(QString()); })->setObjectName(QStringLiteral("Sterge"));
    m->addSeparator();
    actiune(QStringLiteral("Selecteaza &tot"), QKeySequence(Qt::CTRL | Qt::Key_A), !m_text.isEmpty(),
            [this] { SelectAll(); })->setObjectName(QStringLiteral("SelecteazaTot"));
    return m;
}

// The menu deletes itself when closed, since a new one is built for every request.
void TKelCustomTextEdit::contextMenuEvent(QContextMenuEvent *e)
{
    if (!hasFocus())
        setFocus(Qt::PopupFocusReason);
    QMenu *m = MeniuContextual();
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->popup(e->globalPos());
}

// A committed string is inserted through Introdu, so it passes the width check and becomes an
// undoable step.
void TKelCustomTextEdit::inputMethodEvent(QInputMethodEvent *e)
{
    // Only the committed text is typed; a text still being composed is the input method's.
    if (State() >= stCold && !e->commitString().isEmpty())
        Introdu(e->commitString(), QStringLiteral("Caracterul \"%1\"").arg(e->commitString()));
    e->accept();
}

// Positions reported to the input method are 0-based. The cursor rectangle sits at the active end,
// offset by the same 4-pixel margin as the text.
QVariant TKelCustomTextEdit::inputMethodQuery(Qt::InputMethodQuery q) const
{
    switch (q) {
    case Qt::ImEnabled: return State() >= stCold;
    case Qt::ImCursorRectangle:
        return QRect(TextWidth(m_text.left(m_selAnchor + m_selExtent - 1)) + 4, 3, 2, height() - 6);
    case Qt::ImSurroundingText: return m_text;
    case Qt::ImCursorPosition: return m_selAnchor + m_selExtent - 1;
    case Qt::ImAnchorPosition: return m_selAnchor - 1;
    case Qt::ImCurrentSelection: return SelectedText();
    case Qt::ImFont: return StyleForState(State())->Font();
    default: return TKelFieldBasedControl::inputMethodQuery(q);
    }
}

void TKelCustomTextEdit::SetKeepSelection(bool Value)
{
    m_keepSelection = Value;
    update();
}

void TKelCustomTextEdit::SetRightAlignNonEdit(bool Value)
{
    m_rightAlignNonEdit = Value;
    update();
}

int TKelCustomTextEdit::TextWidth(const QString &S) const
{
    return QFontMetrics(StyleForState(State())->Font()).horizontalAdvance(S);
}

// Finds the character whose span holds x and returns the nearer boundary. With 10-pixel
// characters, X = 20 gives x = 16; for k = 2, 16 lies between 10 and 20 and is nearer 20, so the
// result is 3. Right of the text gives Length()+1.
int TKelCustomTextEdit::PositionFromX(int X) const
{
    const int x = X - 4;
    // Left of the text goes to the start rather than to the end.
    if (x < 0 && !m_text.isEmpty())
        return 1;
    for (int k = 1; k <= Length(); ++k) {
        const int a = TextWidth(m_text.left(k - 1)), b = TextWidth(m_text.left(k));
        if (a <= x && x <= b)
            return x - a < b - x ? k : k + 1;
    }
    return Length() + 1;
}

// With a 100-pixel box and a 95-pixel current text, a 96-pixel candidate is refused, since 104 is
// not under 100 and it is wider, while a 90-pixel one is accepted.
bool TKelCustomTextEdit::CanAcceptText(QString &Text)
{
    // Before the window exists its final width is unknown.
    if (!testAttribute(Qt::WA_WState_Created))
        return true;
    // A text that is not wider than the current one never makes things worse: deleting
    // always works, even in a text that no longer fits (the box got narrower).
    const int latime = TextWidth(Text);
    return latime + 8 < width() || latime <= TextWidth(m_text);
}

void TKelCustomTextEdit::ApplyStateFont(QPainter &Canvas, int State) const
{
    const TKelTextEditStyle *stil = StyleForState(State);
    Canvas.setFont(stil->Font());
    Canvas.setPen(stil->FontColor()->Color());
    Canvas.setBrush(Qt::NoBrush);
}

// Right alignment applies only outside the focused states; editing always starts 4 pixels from the
// left, where the caret and PositionFromX expect the text.
int TKelCustomTextEdit::TextLeft(int State) const
{
    if (!m_rightAlignNonEdit || EsteFocusat(State))
        return 4;
    return width() - TextWidth(m_text) - 4;
}

// Centres one line of the state's font vertically.
int TKelCustomTextEdit::TextTop(int State) const
{
    return (height() - QFontMetrics(StyleForState(State)->Font()).height()) / 2;
}

// Painted in three runs: before, inside and after the selection. The selection is highlighted only
// when focused or when KeepSelection is set, and in a lighter shade when not focused.
void TKelCustomTextEdit::PaintText(QPainter &Canvas, int State)
{
    if (m_text.isEmpty())
        return;
    ApplyStateFont(Canvas, State);
    const QFontMetrics fm(Canvas.font());
    const int x0 = TextLeft(State), y = TextTop(State);
    const QRect decupaj = rect().adjusted(1, 1, -1, -1);
    const int s = SelStart() - 1, n = SelLength();
    const QColor culoareText = Canvas.pen().color();
    const bool evidentiaza = EsteFocusat(State) || m_keepSelection;
    auto bucata = [&](int de, int cate, bool normal) {
        if (cate <= 0)
            return;
        const QString text = m_text.mid(de, cate);
        const int x = x0 + fm.horizontalAdvance(m_text.left(de));
        Canvas.setPen(culoareText);
        Canvas.setClipRect(decupaj);
        if (!normal && evidentiaza) {
            const QColor fundal = CuloareSistem(QPalette::Highlight);
            // The highlight is clipped one pixel further at top and bottom so it does not cover
            // the border.
            Canvas.setClipRect(decupaj.adjusted(0, 1, 0, -1));
            Canvas.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()),
                            EsteFocusat(State) ? fundal : ShadeLiteBlue(fundal));
            Canvas.setPen(CuloareSistem(QPalette::HighlightedText));
        }
        // A hook for each run, told whether it is outside the selection; the base leaves the
        // painter unchanged.
        PrepareFont(Canvas, State, normal);
        Canvas.drawText(QPoint(x, y + fm.ascent()), text);
    };
    bucata(0, s, true);
    bucata(s, n, false);
    bucata(s + n, Length() - s - n, true);
    Canvas.setClipping(false);
}

void TKelCustomTextEdit::PrepareFont(QPainter &, int, bool) {}

// The caret is drawn at the active end, only while focused and in the visible half of its blink.
void TKelCustomTextEdit::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintBackground(p, State());
    PaintText(p, State());
    if (m_cursorAfisat && m_cursorVizibil) {
        const int x = TextWidth(m_text.left(m_selAnchor + m_selExtent - 1)) + 4;
        p.fillRect(QRect(x, 3, 2, height() - 6), StyleForState(State())->FontColor()->Color());
    }
}

// Each move shows the caret and restarts the blink at half the system flash time, so it does not
// vanish just after moving; a flash time of zero leaves it steady.
void TKelCustomTextEdit::PornesteCursor()
{
    m_cursorVizibil = true;
    const int perioada = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (m_cursorAfisat && perioada > 0)
        m_clipire.start(perioada, this);
    update();
}

// Other timers go to the base class.
void TKelCustomTextEdit::timerEvent(QTimerEvent *e)
{
    if (e->timerId() != m_clipire.timerId())
        return TKelFieldBasedControl::timerEvent(e);
    m_cursorVizibil = !m_cursorVizibil;
    update();
}

// Clamped into 1..Length()+1, with the selection collapsed.
void TKelCustomTextEdit::MutaCursor(int Pozitie)
{
    m_selAnchor = qBound(1, Pozitie, Length() + 1);
    m_selExtent = 0;
    PornesteCursor();
}

// Skips separators, then a word, leftwards. In "ab cd" from position 6 it stops at the space and
// returns 4, the start of "cd".
int TKelCustomTextEdit::CuvantStanga(int Pozitie) const
{
    int i = Pozitie - 1;   // the character before the position, 1-based
    while (i >= 1 && EsteSeparator(m_text[i - 1]))
        --i;
    while (i >= 1 && !EsteSeparator(m_text[i - 1]))
        --i;
    return i + 1;
}

// Scans from the character after Pozitie, clamped into the text, over separators and then a word.
// In "ab cd" from position 1 it starts at 'b', stops at the space and returns 3.
int TKelCustomTextEdit::CuvantDreapta(int Pozitie) const
{
    int i = qMax(1, qMin(Pozitie + 1, Length()));
    while (i <= Length() && EsteSeparator(m_text[i - 1]))
        ++i;
    while (i <= Length() && !EsteSeparator(m_text[i - 1]))
        ++i;
    return i;
}

// Moves only the active end: Home and End reach the text's bounds, arrows stop at them.
// Shift+Insert pastes and Shift+Delete cuts.
bool TKelCustomTextEdit::TastaCuShift(int Key)
{
    const int activ = m_selAnchor + m_selExtent;
    switch (Key) {
    case Qt::Key_End: m_selExtent = Length() - m_selAnchor + 1; break;
    case Qt::Key_Home: m_selExtent = 1 - m_selAnchor; break;
    case Qt::Key_Left: if (activ > 1) --m_selExtent; break;
    case Qt::Key_Right: if (activ <= Length()) ++m_selExtent; break;
    case Qt::Key_Insert: PasteFromClipboard(); break;
    case Qt::Key_Delete: CutToClipboard(); break;
    default: return false;
    }
    PornesteCursor();
    return true;
}

// Ctrl+arrows jump from the active end to a word boundary and drop the selection; Ctrl+Delete
// copies, like Ctrl+C.
bool TKelCustomTextEdit::TastaCuCtrl(int Key)
{
    switch (Key) {
    case Qt::Key_Left: MutaCursor(CuvantStanga(m_selAnchor + m_selExtent)); break;
    case Qt::Key_Right: MutaCursor(CuvantDreapta(m_selAnchor + m_selExtent)); break;
    case Qt::Key_C:
    case Qt::Key_Delete: CopyToClipboard(); break;
    case Qt::Key_V: PasteFromClipboard(); break;
    case Qt::Key_X: CutToClipboard(); break;
    case Qt::Key_A: SelectAll(); break;
    case Qt::Key_Z: Undo(); break;
    case Qt::Key_Y: Redo(); break;
    default: return false;
    }
    return true;
}

// Extends the selection to a word boundary, keeping the anchor; Ctrl+Shift+Z is a second key for
// redo.
bool TKelCustomTextEdit::TastaCuCtrlShift(int Key)
{
    const int activ = m_selAnchor + m_selExtent;
    if (Key == Qt::Key_Left)
        m_selExtent = CuvantStanga(activ) - m_selAnchor;
    else if (Key == Qt::Key_Right)
        m_selExtent = CuvantDreapta(activ) - m_selAnchor;
    else if (Key == Qt::Key_Z)
        Redo();
    else
        return false;
    PornesteCursor();
    return true;
}

// These keys work from the anchor, not the active end. Backspace removes the character before it
// and Delete the one at it, unless a selection is removed instead.
bool TKelCustomTextEdit::TastaSimpla(int Key)
{
    const int caret = m_selAnchor;
    switch (Key) {
    case Qt::Key_Backspace:
        if (SelLength() > 0)
            ReplaceSelection(QString());
        else if (caret > 1)
            Inlocuieste(caret - 1, 1, QString());
        break;
    case Qt::Key_Delete:
        if (SelLength() > 0)
            ReplaceSelection(QString());
        else if (caret <= Length())
            Inlocuieste(caret, 1, QString());
        break;
    case Qt::Key_Home: MutaCursor(1); break;
    case Qt::Key_End: MutaCursor(Length() + 1); break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        // OnUp fires on every Up, even when the key only collapses a selection; OnLeft fires only
        // when the caret is already at the start.
        if (Key == Qt::Key_Up)
            Q_EMIT OnUp(this);
        if (m_selExtent != 0) {
            m_selExtent = 0;
            PornesteCursor();
            break;
        }
        if (Key == Qt::Key_Left && caret == 1)
            Q_EMIT OnLeft(this);
        MutaCursor(caret - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (Key == Qt::Key_Down)
            Q_EMIT OnDown(this);
        if (m_selExtent != 0) {
            m_selExtent = 0;
            PornesteCursor();
            break;
        }
        if (Key == Qt::Key_Right && caret == Length() + 1)
            Q_EMIT OnRight(this);
        MutaCursor(caret + 1);
        break;
    // Enter leaves the field by the same walk as Tab.
    case Qt::Key_Return:
    case Qt::Key_Enter: FocusNext(); break;
    default: return false;
    }
    return true;
}

// Alt without Ctrl is ignored so the window gets its mnemonics.
void TKelCustomTextEdit::keyPressEvent(QKeyEvent *e)
{
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool alt = e->modifiers() & Qt::AltModifier;
    const int key = e->key();
    // Alt alone belongs to the window (mnemonics); AltGr (Ctrl+Alt) types characters.
    if (alt && !ctrl) {
        e->ignore();
        return;
    }
    // Each handler returns false for keys it does not use, and those fall through to typing.
    bool tratata;
    if (shift && ctrl)
        tratata = TastaCuCtrlShift(key);
    else if (shift)
        tratata = TastaCuShift(key);
    else if (ctrl)
        tratata = TastaCuCtrl(key);
    else
        tratata = TastaSimpla(key);
    if (tratata)
        return;

    // Printable characters are typed with Shift (capitals) or AltGr (Ctrl+Alt), never with Ctrl alone.
    QString tastat;
    const bool altGr = ctrl && alt;
    // Control characters, code 31 and below and 127, are never inserted.
    for (QChar c : (ctrl && !altGr) ? QString() : e->text())
        if (c.unicode() > 31 && c.unicode() != 127)
            tastat += c;
    if (!tastat.isEmpty()) {
        Introdu(tastat, QStringLiteral("Caracterul \"%1\"").arg(tastat));
        return;
    }
    // Nothing to do here (Escape, Ctrl+Enter, function keys): the dialog decides.
    e->ignore();
}

// Decides which keys the control claims before window shortcuts fire. It must list the same keys
// that keyPressEvent handles, or a window shortcut takes a key the field edits with.
bool TKelCustomTextEdit::TastaDeEditare(const QKeyEvent *e)
{
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int k = e->key();
    const bool sageata = k == Qt::Key_Left || k == Qt::Key_Right;
    if (m == (Qt::ControlModifier | Qt::ShiftModifier))
        return sageata || k == Qt::Key_Z;
    if (m == Qt::ControlModifier)
        return sageata || k == Qt::Key_C || k == Qt::Key_V || k == Qt::Key_X || k == Qt::Key_Delete
               || k == Qt::Key_A || k == Qt::Key_Z || k == Qt::Key_Y;
    if (m == Qt::ShiftModifier && (sageata || k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_Insert
                                   || k == Qt::Key_Delete))
        return true;
    if (m == Qt::NoModifier
        && (sageata || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Home || k == Qt::Key_End
            || k == Qt::Key_Backspace || k == Qt::Key_Delete))
        return true;
    // Printable characters, typed plainly, with Shift or with AltGr.
    if (m & Qt::AltModifier && !(m & Qt::ControlModifier))
        return false;
    if (m & Qt::ControlModifier && !(m & Qt::AltModifier))
        return false;
    for (QChar c : e->text())
        if (c.unicode() > 31 && c.unicode() != 127)
            return true;
    return false;
}

bool TKelCustomTextEdit::event(QEvent *e)
{
    // Tab and Shift+Tab go to the dialog's navigation (QWidget::event); of the window's
    // shortcuts, only those on the keys the control edits with are kept from firing.
    if (e->type() == QEvent::ShortcutOverride && TastaDeEditare(static_cast<QKeyEvent *>(e))) {
        e->accept();
        return true;
    }
    return TKelFieldBasedControl::event(e);
}

// The base runs first and sets the focused state, which the State() check below relies on.
void TKelCustomTextEdit::focusInEvent(QFocusEvent *e)
{
    TKelFieldBasedControl::focusInEvent(e);
    // Remembered so that the click which gave the focus does not also move the caret.
    m_focusPrinClic = e->reason() == Qt::MouseFocusReason;
    if (State() >= stCold) {
        if (m_autoSelectOnEnter) {
            m_selAnchor = 1;
            m_selExtent = Length();
        } else {
            m_selAnchor = Length() + 1;
            m_selExtent = 0;
        }
        m_cursorAfisat = true;
        PornesteCursor();
    }
}

// The caret is hidden and its timer stopped before the base restores the unfocused state.
void TKelCustomTextEdit::focusOutEvent(QFocusEvent *e)
{
    m_cursorAfisat = false;
    m_clipire.stop();
    TKelFieldBasedControl::focusOutEvent(e);
}

// Other buttons go to the base class untouched.
void TKelCustomTextEdit::mousePressEvent(QMouseEvent *e)
{
    // The press that gave the focus only focuses.
    const bool doarFocus = m_focusPrinClic;
    m_focusPrinClic = false;
    if (e->button() != Qt::LeftButton)
        return TKelFieldBasedControl::mousePressEvent(e);
    if (!hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        // setFocus runs focusInEvent, which sets the flag; clearing it lets the next press place
        // the caret.
        m_focusPrinClic = false;
        return;
    }
    if (doarFocus)
        return;
    MutaCursor(PositionFromX(int(e->position().x())));
}

// Dragging with the left button moves the active end to the point under the mouse, keeping the
// anchor where the press put it.
void TKelCustomTextEdit::mouseMoveEvent(QMouseEvent *e)
{
    TKelFieldBasedControl::mouseMoveEvent(e);
    if ((e->buttons() & Qt::LeftButton) && EsteFocusat(State())) {
        m_selExtent = PositionFromX(int(e->position().x())) - m_selAnchor;
        PornesteCursor();
    }
}
