#include "UExportLista.h"
#include "UCitireInBloc.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UEditorGenericComplex.h"
#include "UListaElevi.h"
#include "UScriereTabel.h"

#include <array>

TTabelElevi TabelElevi()
{
    TTabelElevi t;
    // The few linked records are named before the pass that reads every field's rows for all
    // owners, as the student list does.
    QStringList tabele = DM->TabeleInregistrari();
    tabele.removeAll(QStringLiteral("ELEVI"));
    QList<QHash<int, QString>> legate;
    for (const QString &tabel : std::as_const(tabele))
        legate << DenumiriLegaturilor(tabel);
    TCitireInBloc bloc(*DM, TCitireInBloc::TotiElevii);
    QList<std::array<QString, 3>> campuri;
    QStringList etichete, grupuri;
    {
        TQuery &q = DM->Q5;
        TInchide inchide(q);
        q.SQL(QStringLiteral("select COD_FORMULAR, COD_PAGINA, COD_CAMP, ETICHETA_EDITOR, SIMILAR_CU, ONOREZ_SIMILAR from "
                             "PROFIL_DIPLOMA where ASOCIAT_CU = 'ELEVI' order by ORDINE"));
        for (q.Open(); !q.Eof(); q.Next()) {
            if (!TEditorGenericComplex::AreEditor(q.Text(QStringLiteral("SIMILAR_CU")),
                                                  q.Text(QStringLiteral("ONOREZ_SIMILAR"))))
                continue;
            campuri << std::array<QString, 3>{q.Text(QStringLiteral("COD_FORMULAR")), q.Text(QStringLiteral("COD_PAGINA")),
                                              q.Text(QStringLiteral("COD_CAMP"))};
            QString eticheta, grup, nota;
            TEditorGenericComplex::DescompuneEticheta(q.Text(QStringLiteral("ETICHETA_EDITOR")), eticheta, grup, nota);
            etichete << eticheta.trimmed();
            grupuri << grup.trimmed();
        }
    }
    // A label that several fields share is told apart by its group, then by its code.
    for (int i = 0; i < etichete.size(); ++i) {
        QString antet = etichete[i].isEmpty() ? campuri[i][2] : etichete[i];
        if (etichete.count(etichete[i]) > 1)
            antet += QStringLiteral(" (%1)").arg(grupuri[i].isEmpty() ? campuri[i][2] : grupuri[i]);
        if (t.Antet.contains(antet))
            antet += QStringLiteral(" [%1]").arg(campuri[i][2]);
        t.Antet << antet;
    }
    for (const QString &tabel : std::as_const(tabele))
        t.Antet << tabel.left(1).toUpper() + tabel.mid(1).toLower();
    for (int id : EleviInOrdine()) {
        QStringList rand;
        for (const auto &c : campuri)
            rand << DM->CitesteValoare(c[0], c[1], c[2], id, -1);
        for (const QHash<int, QString> &l : legate)
            rand << l.value(id);
        t.Randuri << rand;
        t.IdElevi << id;
    }
    return t;
}

void ExportaLista(const QString &fisier)
{
    const TTabelElevi t = TabelElevi();
    ScrieTabel(fisier, QStringLiteral("Elevi"), t.Antet, t.Randuri);
}
