/*
 * Builds the preview on the ZEZ layout, naming the widget and setting its code.
 */
#include "UPrintCertificatAbsolvireZEZ.h"

TPrintCertificatAbsolvireZEZ::TPrintCertificatAbsolvireZEZ(QWidget *owner) : TTemplate(Machete::ZEZ, owner)
{
    setObjectName(QStringLiteral("PrintCertificatAbsolvireZEZ"));
    Cod = CodDocument;
}

