#pragma once
#include "TemplateForm.h"

// The preview of the "Certificat calificare profesionala Nivel I".
class TPrintCertificatCalificareProfesionalaNivel1 : public TTemplate
{
    Q_OBJECT
public:
    explicit TPrintCertificatCalificareProfesionalaNivel1(QWidget *owner = nullptr);
    // The document's short name (command line, register of printed pages) and its pages.
    static inline const QString CodDocument = QStringLiteral("calificare");
    static constexpr int NumarPagini = 2;
};

class THandlerCertificatCalificareProfesionalaNivel1 : public THandlerTemplate<TPrintCertificatCalificareProfesionalaNivel1>
{
public:
    THandlerCertificatCalificareProfesionalaNivel1() : THandlerTemplate(QStringLiteral("Certificat calificare profesionala Nivel I"), TPrintCertificatCalificareProfesionalaNivel1::CodDocument, TPrintCertificatCalificareProfesionalaNivel1::NumarPagini) {}
};
