/*
 * Builds the preview on the CCPN1 layout, naming the widget and setting its document code
 * "calificare".
 */
#include "UPrintCertificatCalificareProfesionalaNivel1.h"

TPrintCertificatCalificareProfesionalaNivel1::TPrintCertificatCalificareProfesionalaNivel1(QWidget *owner) : TTemplate(Machete::CCPN1, owner)
{
    setObjectName(QStringLiteral("PrintCertificatCalificareProfesionalaNivel1"));
    Cod = CodDocument;
}

