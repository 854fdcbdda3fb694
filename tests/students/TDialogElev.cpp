/*
 * Drives the student dialog through real focus and key events, so that text reaches a field the
 * way typing by a person would.
 */
#include "TDialogElev.h"
#include "UAdaugaElev.h"
#include "UEditorGeneric.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

// Walks every editor under w and returns the first one whose field code matches and whose document
// is "Certavo".
TEditorGeneric *EditorPentru(QWidget *w, const QString &camp)
{
    for (TEditorGeneric *e : w->findChildren<TEditorGeneric *>())
        if (e->CodCamp() == camp && e->CodFormular() == QLatin1String("Certavo"))
            return e;
    return nullptr;
}

void Scrie(TAdaugaElev &d, const QString &camp, const QString &text)
{
    TEditorGeneric *e = EditorPentru(&d, camp);
    QVERIFY2(e, qPrintable(camp));
    // A text field types into its combo box, the CNP into its edit.
    QWidget *intrare = e->findChild<QComboBox *>();
    if (!intrare)
        intrare = e->findChild<QLineEdit *>();
    QVERIFY(intrare);
    intrare->setFocus();
    // Waits until focus has actually arrived. Ctrl+A then selects what the field held, so the
    // typed text replaces it instead of being added to it.
    QTRY_COMPARE(QApplication::focusWidget(), intrare);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
}
