#pragma once
#include "UEditorGeneric.h"
#include "UNota.h"

class TKelNumEdit;

// A grade between 5 and 10 with at most two decimals, stored as its text with a comma (9,50).
class TEditorCampNota : public TEditorGeneric
{
    Q_OBJECT
public:
    explicit TEditorCampNota(QWidget *Owner = nullptr);

    void IncarcaCamp(const QString &CodFormular, const QString &CodPagina, const QString &CodCamp,
                     const QString &AsociatCu, int IdElev, int IdInregistrare) override;
    bool PotSalva() override;
    void SalveazaCamp(int IdElev, int IdInregistrare, const QString &AsociatCu) override;
    void Goleste() override;

    static const int LungimeMaxima = 64;
    TKelNumEdit *KelNumEdit1 = nullptr;

protected:
    QString ValoareAfisata() const override;
};
