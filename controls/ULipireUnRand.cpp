/*
 * Makes QLineEdit fields take one-line text. A wrapping validator cleans every incoming text, and
 * an event filter takes over keyboard pastes that contain breaks. LipirePeUnRand installs both,
 * each parented to the field; TextIncarcat bypasses the validator for stored values.
 */
#include "ULipireUnRand.h"
#include "URutineComune.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

// Tab, CR, LF and every other control character count as breaks, along with DEL and the Unicode
// next-line, line and paragraph separators.
bool AreRupturi(const QString &S)
{
    for (const QChar c : S)
        if (c.unicode() < 32 || c.unicode() == 127 || c == QChar(0x0085) || c == QChar(0x2028) || c == QChar(0x2029))
            return true;
    return false;
}

// Cleans what comes in by any way, then asks the field's own validator, when it had one.
class TValidatorUnRand : public QValidator
{
public:
    TValidatorUnRand(QObject *parinte, const QValidator *alVechi) : QValidator(parinte), m_alVechi(alVechi) {}

    State validate(QString &input, int &pos) const override
    {
        if (AreRupturi(input)) {
            // The cursor goes after the cleaned form of the text that stood before it, clamped to
            // the new length.
            pos = int(TextPeUnRand(input.left(pos)).size());
            input = TextPeUnRand(input);
            pos = std::min(pos, int(input.size()));
        }
        // With no earlier validator, or once it has been destroyed (the QPointer then reads null),
        // the cleaned text is accepted.
        return m_alVechi ? m_alVechi->validate(input, pos) : Acceptable;
    }
    void fixup(QString &input) const override
    {
        if (m_alVechi)
            m_alVechi->fixup(input);
    }

private:
    QPointer<const QValidator> m_alVechi;
};

// Keeps a paste from the keyboard an insertion (undoable), already cleaned.
class TLipireDinTastatura : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        auto *linie = qobject_cast<QLineEdit *>(obj);
        if (linie && ev->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(ev)->matches(QKeySequence::Paste)
            && !linie->isReadOnly()) {
            const QString text = QGuiApplication::clipboard()->text();
            // Only clipboard text with breaks is taken over. insert replaces the selection, and
            // returning true stops the line's own paste.
            if (AreRupturi(text)) {
                linie->insert(TextPeUnRand(text));
                return true;
            }
        }
        return QObject::eventFilter(obj, ev);
    }
};

} // namespace

void LipirePeUnRand(QLineEdit *Linie)
{
    if (!Linie)
        return;
    // A field that already has the filter is left alone, so a second call does not wrap the
    // validator twice.
    for (QObject *o : Linie->children())
        if (dynamic_cast<TLipireDinTastatura *>(o))
            return;
    Linie->setValidator(new TValidatorUnRand(Linie, Linie->validator()));
    Linie->installEventFilter(new TLipireDinTastatura(Linie));
}

// Linie must not be null here. The same validator is put back afterwards, so later input is
// cleaned again.
void TextIncarcat(QLineEdit *Linie, const QString &Text)
{
    const QValidator *v = Linie->validator();
    Linie->setValidator(nullptr);
    Linie->setText(Text);
    Linie->setValidator(v);
}

void LipirePeUnRand(QComboBox *Combo)
{
    // A combo that is not editable has no line edit and is left unchanged.
    if (Combo && Combo->lineEdit())
        LipirePeUnRand(Combo->lineEdit());
}
