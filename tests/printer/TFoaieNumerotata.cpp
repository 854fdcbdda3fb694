/*
 * Types 1 into the paper dialog's sheet number only when that edit is shown and still empty.
 */
#include "TFoaieNumerotata.h"
#include "InsertPaper.h"

#include <QLineEdit>
#include <QtTest>

void ScrieNumarulFoii(QDialog *d)
{
    if (auto *f = qobject_cast<TInsertPaperForm *>(d); f && !f->EditNumar->isHidden() && f->EditNumar->text().isEmpty())
        QTest::keyClicks(f->EditNumar, QStringLiteral("1"));
}
