/*
 * Builds and writes the student list export. ColoaneLista walks the PROFIL_DIPLOMA rows for ELEVI
 * first, then for each other record table, keeping only fields that have an editor of their own
 * and giving each a header that no other field of its table shares. TabelElevi then fills one cell
 * per column for every student in id order. Student fields are read by student id, and record
 * fields through the student's link to that record. ExportaLista passes the headers and rows to
 * ScrieTabel.
 */
#include "UExportLista.h"
#include "UCitireInBloc.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UEditorGenericComplex.h"
#include "ULegaturaElev.h"
#include "UListaElevi.h"
#include "UScriereTabel.h"

#include <array>

namespace {
// The fields with an editor of their own of one owner table, headed by their labels, a label
// that several fields share told apart by its group, then by its code.
QList<TColoanaLista> CampuriCuEditor(const QString &tabel, const QString &prefix)
{
    QList<TColoanaLista> coloane;
    QStringList etichete, grupuri;
    TQuery &q = DM->Q5;
    TInchide inchide(q);
    q.SQL(QStringLiteral("select COD_FORMULAR, COD_PAGINA, COD_CAMP, TIP_DE_DATE, ETICHETA_EDITOR, SIMILAR_CU, "
                         "ONOREZ_SIMILAR from PROFIL_DIPLOMA where ASOCIAT_CU = :TABEL order by ORDINE"));
    q.Param(QStringLiteral("TABEL"), tabel);
    for (q.Open(); !q.Eof(); q.Next()) {
        // A field that TEditorGenericComplex::AreEditor rejects gets no column, and its label is
        // not counted in the clash checks below.
        if (!TEditorGenericComplex::AreEditor(q.Text(QStringLiteral("SIMILAR_CU")),
                                              q.Text(QStringLiteral("ONOREZ_SIMILAR"))))
            continue;
        TColoanaLista c;
        c.Tabel = tabel;
        // The code joins the three trimmed parts with dots, e.g. " F1", "P2 ", "NUME" give
        // "F1.P2.NUME", which TDM::DescompuneCod splits again when the cells are read.
        c.Cod = q.Text(QStringLiteral("COD_FORMULAR")).trimmed() + QLatin1Char('.')
                + q.Text(QStringLiteral("COD_PAGINA")).trimmed() + QLatin1Char('.')
                + q.Text(QStringLiteral("COD_CAMP")).trimmed();
        c.TipDeDate = q.Text(QStringLiteral("TIP_DE_DATE"));
        coloane << c;
        QString eticheta, grup, nota;
        // Only the label and its group are kept; the note part is dropped.
        TEditorGenericComplex::DescompuneEticheta(q.Text(QStringLiteral("ETICHETA_EDITOR")), eticheta, grup, nota);
        etichete << eticheta.trimmed();
        grupuri << grup.trimmed();
    }
    QStringList antete;
    for (int i = 0; i < coloane.size(); ++i) {
        // The header is built in up to three steps. Example: two fields labelled "Nume" in groups
        // "Tata" and "Mama" become "Nume (Tata)" and "Nume (Mama)". If both had the same group,
        // the second would clash with the first and get " [its field code]" added. A field with no
        // label is headed by its field code.
        const QString camp = coloane[i].Cod.section(QLatin1Char('.'), -1);
        QString antet = etichete[i].isEmpty() ? camp : etichete[i];
        if (etichete.count(etichete[i]) > 1)
            antet += QStringLiteral(" (%1)").arg(grupuri[i].isEmpty() ? camp : grupuri[i]);
        if (antete.contains(antet))
            antet += QStringLiteral(" [%1]").arg(camp);
        antete << antet;
        // The prefix goes only on the stored header, so headers are made unique within one table,
        // while the table prefix keeps different tables apart.
        coloane[i].Antet = prefix + antet;
    }
    return coloane;
}

// Example: "SCOALA" gives "Scoala".
QString NumeTabel(const QString &tabel) { return tabel.left(1).toUpper() + tabel.mid(1).toLower(); }
} // namespace

QList<TColoanaLista> ColoaneLista()
{
    // Kept alive until return, so every profile query below runs while it exists.
    TCitire citire(DM->Tr);
    QList<TColoanaLista> coloane = CampuriCuEditor(QStringLiteral("ELEVI"), {});
    QStringList tabele = DM->TabeleInregistrari();
    // ELEVI is removed because its fields were already added first, with no prefix.
    tabele.removeAll(QStringLiteral("ELEVI"));
    for (const QString &tabel : std::as_const(tabele)) {
        // This column carries the record's display text: its Cod is empty, and its header is the
        // bare table name, e.g. "Scoala".
        coloane << TColoanaLista{NumeTabel(tabel), tabel, {}, {}};
        coloane << CampuriCuEditor(tabel, NumeTabel(tabel) + QStringLiteral(": "));
    }
    return coloane;
}

TTabelElevi TabelElevi()
{
    TTabelElevi t;
    const QList<TColoanaLista> coloane = ColoaneLista();
    TCitire citire(DM->Tr);
    // The few linked records are named and their links read before the pass that reads every
    // field's rows for all owners, as the student list does.
    QHash<QString, QHash<int, QString>> denumiri;
    QHash<QString, QHash<int, int>> legaturi;
    QList<std::array<QString, 3>> coduri;
    for (const TColoanaLista &c : coloane) {
        t.Antet << c.Antet;
        // The names and links are read once per linked table, not once per column.
        if (c.Tabel != QLatin1String("ELEVI") && !denumiri.contains(c.Tabel)) {
            denumiri.insert(c.Tabel, DenumiriLegaturilor(c.Tabel));
            legaturi.insert(c.Tabel, CitesteLegaturile(DM->Q5, c.Tabel));
        }
        std::array<QString, 3> cod;
        // A display-text column keeps an empty triple because it has no field code.
        if (!c.Cod.isEmpty())
            TDM::DescompuneCod(c.Cod, cod[0], cod[1], cod[2]);
        coduri << cod;
    }
    // Alive for the whole row loop, so every cell read below happens within its scope.
    TCitireInBloc bloc(*DM, TCitireInBloc::TotiElevii);
    for (int id : EleviInOrdine()) {
        QStringList rand;
        for (int k = 0; k < coloane.size(); ++k) {
            const TColoanaLista &c = coloane[k];
            const auto &[formular, pagina, camp] = coduri[k];
            // A student field is read by student id with record -1. A record field is read by the
            // linked record with student -1. A student with no link (value gives -1) gets an empty
            // cell, so every row stays as wide as the header.
            if (c.Tabel == QLatin1String("ELEVI"))
                rand << DM->CitesteValoare(formular, pagina, camp, id, -1);
            else if (c.Cod.isEmpty())
                rand << denumiri[c.Tabel].value(id);
            else if (const int inregistrare = legaturi[c.Tabel].value(id, -1); inregistrare != -1)
                rand << DM->CitesteValoare(formular, pagina, camp, -1, inregistrare);
            else
                rand << QString();
        }
        t.Randuri << rand;
        // IdElevi runs parallel to Randuri, one id per row.
        t.IdElevi << id;
    }
    return t;
}

void ExportaLista(const QString &fisier)
{
    const TTabelElevi t = TabelElevi();
    // The sheet is named "Elevi".
    ScrieTabel(fisier, QStringLiteral("Elevi"), t.Antet, t.Randuri);
}
