#pragma once
#include "TemplateForm.h"

// The preview of the "Certificat de absolvire a scolii de arte si meserii".
class TPrintCertificatAbsolvireZEZ : public TTemplate
{
    Q_OBJECT
public:
    explicit TPrintCertificatAbsolvireZEZ(QWidget *owner = nullptr);
    // The document's short name (command line, register of printed pages) and its pages.
    static inline const QString CodDocument = QStringLiteral("zez");
    static constexpr int NumarPagini = 1;
};

class THandlerCertificatAbsolvireZEZ : public THandlerTemplate<TPrintCertificatAbsolvireZEZ>
{
public:
    THandlerCertificatAbsolvireZEZ() : THandlerTemplate(QStringLiteral("Certificat de absolvire a scolii de arte si meserii"), TPrintCertificatAbsolvireZEZ::CodDocument, TPrintCertificatAbsolvireZEZ::NumarPagini) {}
};
