#include "UEditorCampLista.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UEroare.h"
#include "ULegaturaElev.h"
#include "UProfilDiploma.h"

#include <QComboBox>

TEditorCampLista::TEditorCampLista(QWidget *Owner) : TEditorGeneric(Owner)
{
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->addItem(FaraSelectie());
    RzComboBox1->setCurrentIndex(0);
    PuneControl(RzComboBox1);
}

void TEditorCampLista::IncarcaCamp(const QString &CodFormular, const QString &CodPagina, const QString &CodCamp,
                                   const QString &AsociatCu, int IdElev, int IdInregistrare)
{
    Q_UNUSED(CodFormular);
    Q_UNUSED(CodPagina);
    Q_UNUSED(CodCamp);
    Q_UNUSED(IdInregistrare);
    TabelLegat = AsociatCu;
    int selectat = -1;
    {
        TCitire citire(DM->Tr);
        TQuery &q7 = DM->Q7;
        TInchide inchide(q7);
        m_legaturaIncarcata = CitesteLegatura(q7, IdElev, TabelLegat);

        const TClasaProfil *profil = ProfilInregistrat();
        const QString expresie = profil ? profil->CampuriTabel(TabelLegat) : QString();

        // In creation order: without an order the database may return the rows in any order.
        q7.SQL(QStringLiteral("select id_%1 as \"ID\" from %1 order by id_%1").arg(TabelLegat));
        for (q7.Open(); !q7.Eof(); q7.Next()) {
            const int id = q7.Intreg(QStringLiteral("ID"));
            ListaId << QString::number(id);
            RzComboBox1->addItem(DenumireDinExpresie(expresie, id));
            if (id == m_legaturaIncarcata)
                selectat = RzComboBox1->count() - 1;
        }
    }
    // A new student gets the only row there is.
    if (selectat == -1 && IdElev == -1 && ListaId.size() == 1)
        selectat = 1;
    if (selectat == -1)
        selectat = 0;
    RzComboBox1->setCurrentIndex(selectat);
    m_selectatLaIncarcare = selectat;
}

void TEditorCampLista::SalveazaCamp(int IdElev, int IdInregistrare, const QString &AsociatCu)
{
    Q_UNUSED(IdInregistrare);
    Q_UNUSED(AsociatCu);
    if (!DM->Tr.Active())
        throw EEroare(QStringLiteral("Nu am tranzactia deschisa!"));
    const int ales = RzComboBox1->currentIndex();
    int nou = ales <= 0 ? -1 : ListaId.at(ales - 1).toInt();
    // "-= fara selectie =-" left as it was shown keeps a link the list could not show.
    if (ales <= 0 && ales == m_selectatLaIncarcare)
        nou = m_legaturaIncarcata;
    // The link as it was loaded, and already in every row: nothing to write ("Ok" without a
    // change writes nothing).
    if (nou == m_legaturaIncarcata && ales == m_selectatLaIncarcare && LegaturaScrisa(DM->Q8, IdElev, TabelLegat, nou))
        return;
    ScrieLegatura(DM->Q8, IdElev, TabelLegat, nou);
}

void TEditorCampLista::Goleste()
{
    RzComboBox1->clear();
    ListaId.clear();
    RzComboBox1->addItem(FaraSelectie());
    RzComboBox1->setCurrentIndex(0);
    m_legaturaIncarcata = -1;
    m_selectatLaIncarcare = 0;
}
