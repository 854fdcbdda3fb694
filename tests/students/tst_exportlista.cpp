#include "TBazaTest.h"
#include "UFisierSalvat.h"
#include "TPrompterScriptat.h"
#include "UDeschideRegistru.h"
#include "UColoaneExcel.h"
#include "UExportLista.h"
#include "UListaElevi.h"
#include "UScriereTabel.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

namespace {
QString Valoare(const QString &camp, const QString &v, int elev, const QString &formular = QStringLiteral("Certavo"),
                const QString &pagina = QStringLiteral("FATA"))
{
    return QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, ID_ELEVI) "
                          "values ('%1', '%2', '%3', '%4', 0, %5)")
        .arg(formular, pagina, camp, QString(v).replace(QLatin1Char('\''), QStringLiteral("''")))
        .arg(elev);
}

// Every cell of the first sheet, row by row, as the import takes it (TextDeImport).
QList<QStringList> CitesteInapoi(const QString &fisier, int coloane)
{
    const std::unique_ptr<TRegistru> r = DeschideRegistru(fisier);
    const std::shared_ptr<const TFoaieDeCalcul> f = r->Foaie(0);
    QList<QStringList> randuri;
    for (int rand = 1; rand <= f->ZonaFolosita().Pana.Rand; ++rand) {
        QStringList celule;
        for (int c = 1; c <= coloane; ++c)
            celule << TextDeImport(f->Celula(rand, c));
        randuri << celule;
    }
    return randuri;
}
} // namespace

// "Exporta lista...": the students with every field, read back by the program's own import
// readers cell for cell.
class TstExportLista : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

private Q_SLOTS:
    void init()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
        const QString calif = QStringLiteral("CertificatCalificareProfesionalaNivel 1");
        m_b->Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                      QStringLiteral("insert into ELEVI (ID_ELEVI) values (2)"),
                      QStringLiteral("insert into ELEVI (ID_ELEVI) values (3)"),
                      QStringLiteral("SET GENERATOR G_ID_ELEVI TO 3"),
                      Valoare(QStringLiteral("C_NUME"), QStringLiteral("Ștefănescu Ţîru; \"Ana\""), 1),
                      Valoare(QStringLiteral("C_CNP"), QStringLiteral("0290101123451"), 1),
                      Valoare(QStringLiteral("C_NOTA_L1"), QStringLiteral("9,50"), 1, calif, QStringLiteral("SPATE")),
                      Valoare(QStringLiteral("C_COMPETENTA_L1"), QStringLiteral("linia 1\nlinia 2"), 1, calif,
                              QStringLiteral("SPATE")),
                      Valoare(QStringLiteral("C_NUME"), QStringLiteral("Pop, Ion"), 2),
                      Valoare(QStringLiteral("A_DOMENIU_L1"), QStringLiteral("=1+2"), 2),
                      // Texts a spreadsheet would take for formulas.
                      Valoare(QStringLiteral("A_DOMENIU_L1"), QStringLiteral("=1+1"), 1),
                      Valoare(QStringLiteral("A_CALIFICARE_L1"), QStringLiteral("+40"), 1),
                      Valoare(QStringLiteral("A_CALIFICARE_L1"), QStringLiteral("-3"), 2),
                      Valoare(QStringLiteral("A_DOMENIU_L2"), QStringLiteral("@x"), 2),
                      QStringLiteral("insert into SCOALA (ID_SCOALA) values (1)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_SCOALA) values ('Certavo', 'FATA', 'A_UNITATEA', 'Liceul „Mihai Viteazul”', 0, 1)"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                     "ID_ELEVI, IDF_SCOALA) values ('Certavo', 'FATA', 'A_UNITATEA', '', 0, 2, 1)")});
    }
    void cleanup() { m_b.reset(); }

    // The table: one column per field with an editor, the school's name; the values as stored.
    void table()
    {
        const TTabelElevi t = TabelElevi();
        QCOMPARE(t.IdElevi, (QList<int>{1, 2, 3}));
        const int nume = int(t.Antet.indexOf(QStringLiteral("Numele si prenumele elevului")));
        const int cnp = int(t.Antet.indexOf(QStringLiteral("Codul numeric personal (CNP)")));
        const int scoala = int(t.Antet.indexOf(QStringLiteral("Scoala")));
        QVERIFY(nume >= 0 && cnp >= 0 && scoala >= 0);
        // Inherited fields have no column of their own; every header is different.
        QVERIFY(!t.Antet.contains(QStringLiteral("Numele si prenumele, pe certificat")));
        QCOMPARE(QSet<QString>(t.Antet.begin(), t.Antet.end()).size(), t.Antet.size());
        QCOMPARE(t.Randuri[0][nume], QStringLiteral("Ștefănescu Ţîru; \"Ana\""));
        QCOMPARE(t.Randuri[0][cnp], QStringLiteral("0290101123451"));
        QVERIFY(t.Randuri[0].contains(QStringLiteral("9,50")));
        QCOMPARE(t.Randuri[1][scoala], QStringLiteral("Liceul „Mihai Viteazul”"));
        // The school's own fields follow it, each under "Scoala: " and its label; a student without
        // a school has them empty.
        const int denumire = int(t.Antet.indexOf(QStringLiteral("Scoala: Denumirea unitatii de invatamant")));
        QVERIFY(denumire > scoala && t.Antet.contains(QStringLiteral("Scoala: Codul SIRUES")));
        QVERIFY(!t.Antet.contains(QStringLiteral("Scoala: Codul SIRUES, pe certificat")));
        QCOMPARE(t.Randuri[1][denumire], QStringLiteral("Liceul „Mihai Viteazul”"));
        QCOMPARE(t.Randuri[0][denumire], QString());
        QCOMPARE(t.Randuri[2].join(QString()), QString());
        for (const QStringList &r : t.Randuri)
            QCOMPARE(r.size(), t.Antet.size());
    }

    // Written as .xlsx or .csv and read back through the import's readers: every cell equal,
    // leading zeros, commas, quotes, line breaks and formulas' look-alikes kept as text.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("nume");
        QTest::newRow("xlsx") << "elevi.xlsx";
        QTest::newRow("csv") << "elevi.csv";
    }
    void roundTrip()
    {
        QFETCH(QString, nume);
        const QString fisier = m_b->Director().Cale(nume);
        ExportaLista(fisier);
        const TTabelElevi t = TabelElevi();
        const QList<QStringList> citit = CitesteInapoi(fisier, int(t.Antet.size()));
        // A last student without values is an empty row: past the sheet's used range.
        QCOMPARE(citit.size(), t.Randuri.size());
        QCOMPARE(citit[0], t.Antet);
        QCOMPARE(t.Randuri.last().join(QString()), QString());
        for (int i = 0; i < t.Randuri.size(); ++i)
            for (int c = 0; c < t.Antet.size(); ++c)
                QVERIFY2(citit.value(i + 1, QStringList(t.Antet.size(), QString()))[c] == t.Randuri[i][c],
                         qPrintable(QStringLiteral("row %1, %2: \"%3\" instead of \"%4\"")
                                        .arg(i + 1).arg(t.Antet[c], citit.value(i + 1).value(c), t.Randuri[i][c])));
        // Formulas' look-alikes: text cells in the workbook, behind an apostrophe in the CSV.
        const QStringList formule{"=1+1", "+40", "-3", "@x"};
        if (nume.endsWith(QLatin1String(".csv"))) {
            QFile f(fisier);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray date = f.readAll();
            QVERIFY(date.startsWith("\xEF\xBB\xBF"));
            QVERIFY(date.contains("\";"));
            for (const QString &t : formule)
                QVERIFY2(date.contains(";'" + t.toUtf8()) && !date.contains(";" + t.toUtf8()), qPrintable(t));
        } else {
            const std::unique_ptr<TRegistru> r = DeschideRegistru(fisier);
            const std::shared_ptr<const TFoaieDeCalcul> f = r->Foaie(0);
            QStringList gasite;
            for (int rand = 2; rand <= f->ZonaFolosita().Pana.Rand; ++rand)
                for (int c = 1; c <= t.Antet.size(); ++c)
                    if (const TCelula celula = f->Celula(rand, c); formule.contains(TextCelula(celula))) {
                        QCOMPARE(celula.Tip, TCelula::tcText);
                        gasite << celula.Text;
                    }
            gasite.sort();
            QCOMPARE(gasite, (QStringList{"+40", "-3", "=1+1", "@x"}));
        }
    }

    // From the list's button: the file the user names; a place that cannot be written is named
    // in the error and nothing is left there.
    void fromTheList()
    {
        TPrompterScriptat p;
        TListaElevi l;
        l.Reincarca();
        const QString fisier = m_b->Director().Cale(QStringLiteral("lista"));
        p.Fisiere << fisier << m_b->Director().Cale(QStringLiteral("lipsa/lista.xlsx"));
        QTest::mouseClick(l.RzBitBtn6, Qt::LeftButton);
        QCOMPARE(p.Filtre, QStringList{FiltruTabel});
        // The first time: the user's Documents folder, never the program's; a name that says what and when.
        const QString azi = QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(QFileInfo(p.Sugestii.first()).fileName(), QStringLiteral("Lista elevilor - %1.xlsx").arg(azi));
        QVERIFY2(!p.Sugestii.first().startsWith(m_b->Director().Cale(QString())), qPrintable(p.Sugestii.first()));
        QVERIFY(QFile::exists(fisier + QStringLiteral(".xlsx")));
        // One message says where, with "Deschide" and "Deschide folderul".
        QCOMPARE(p.Anunturi, QStringList{TextFisierSalvat(QStringLiteral("Lista elevilor"), fisier + QStringLiteral(".xlsx"))});
        QVERIFY(p.Mesaje.isEmpty());
        QTest::mouseClick(l.RzBitBtn6, Qt::LeftButton);
        // The next time it opens where the list went.
        QCOMPARE(p.Sugestii.size(), 2);
        QCOMPARE(QFileInfo(p.Sugestii.last()).absolutePath(), QFileInfo(fisier).absolutePath());
        QCOMPARE(p.Erori.size(), 1);
        QVERIFY2(p.Erori.first().contains(QStringLiteral("lista.xlsx")), qPrintable(p.Erori.first()));
        QVERIFY(!QDir(m_b->Director().Cale(QStringLiteral("lipsa"))).exists());
    }
};

QTEST_MAIN(TstExportLista)
#include "tst_exportlista.moc"
