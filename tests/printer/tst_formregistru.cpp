#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "UDeschideRegistru.h"
#include "UFormRegistruTipariri.h"
#include "UHandlerFormular.h"
#include "UScriereTabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
struct TDocumentFals : THandlerFormularDePrintat
{
    using THandlerFormularDePrintat::THandlerFormularDePrintat;
    QDialog *CreatePreview(QWidget *) override { return nullptr; }
    void FillPreview(QDialog *, int) override {}
};
} // namespace

// "Registru tipariri": the register sorted by any column, filtered by period and document, and
// exported as it is shown.
class TstFormRegistru : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    static QStringList Coloana(const TFormRegistruTipariri &f, int c)
    {
        QStringList r;
        for (int i = 0; i < f.ListaTipariri->topLevelItemCount(); ++i)
            r << f.ListaTipariri->topLevelItem(i)->text(c);
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TListaHandlerFormularDePrintat &d = TListaHandlerFormularDePrintat::Instanta();
        d.Goleste();
        d.RegisterHandler(std::make_unique<TDocumentFals>(QStringLiteral("Certificat calificare"), QStringLiteral("calificare"), 2));
        d.RegisterHandler(std::make_unique<TDocumentFals>(QStringLiteral("Certificat ZEZ"), QStringLiteral("zez"), 1));
    }
    void init()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
        const auto rand = [](const QString &nume, const QString &doc, int pagina, const QString &cand, const QString &mod) {
            return QStringLiteral("insert into TIPARIRI (ID_TIPARIRE, ID_ELEVI, NUME_ELEV, COD_FORMULAR, PAGINA, IMPRIMANTA, "
                                  "DATA_ORA, MOD_TIPARIRE) values (GEN_ID(G_ID_TIPARIRI, 1), 1, '%1', '%2', %3, 'HP', '%4', '%5')")
                .arg(nume, doc)
                .arg(pagina)
                .arg(cand, mod);
        };
        m_b->Executa({rand(QStringLiteral("Ţepeş Ana"), QStringLiteral("calificare"), 0, QStringLiteral("2025-06-02 09:00:00"),
                           QStringLiteral("imprimanta")),
                      rand(QStringLiteral("Ştefan Ion"), QStringLiteral("calificare"), 1, QStringLiteral("2025-06-02 09:05:00"),
                           QStringLiteral("imprimanta")),
                      rand(QStringLiteral("Avram Dan"), QStringLiteral("zez"), 0, QStringLiteral("2025-06-10 12:00:00"),
                           QStringLiteral("PDF")),
                      rand(QStringLiteral("Bălan Eva"), QStringLiteral("calificare"), 0, QStringLiteral("2025-05-30 23:59:00"),
                           QStringLiteral("proba"))});
    }
    void cleanup() { m_b.reset(); }

    void sortAndFilter()
    {
        TFormRegistruTipariri f;
        f.Reincarca();
        QCOMPARE(f.windowTitle(), QStringLiteral("Registru tipariri"));
        // Newest first, the document by its name, the page by its tab.
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColData),
                 (QStringList{"10/06/2025 12:00:00", "02/06/2025 09:05:00", "02/06/2025 09:00:00", "30/05/2025 23:59:00"}));
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColDocument).first(), QStringLiteral("Certificat ZEZ"));
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColPagina).at(1), QStringLiteral("Verso"));
        QCOMPARE(f.LabelTotal->text(), QStringLiteral("4 pagini, din care 2 tiparite la imprimanta"));
        // By name, in Romanian order.
        f.ListaTipariri->header()->sectionClicked(TFormRegistruTipariri::ColElev);
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColElev),
                 (QStringList{"Avram Dan", "Bălan Eva", "Ştefan Ion", "Ţepeş Ana"}));
        // A period: the last day counts whole.
        f.CheckDe->setChecked(true);
        f.DataDe->setDate(QDate(2025, 6, 1));
        f.CheckPana->setChecked(true);
        f.DataPana->setDate(QDate(2025, 6, 2));
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColElev), (QStringList{"Ştefan Ion", "Ţepeş Ana"}));
        f.ComboDocument->setCurrentIndex(f.ComboDocument->findText(QStringLiteral("Certificat ZEZ")));
        QCOMPARE(f.ListaTipariri->topLevelItemCount(), 0);
        f.CheckDe->setChecked(false);
        f.CheckPana->setChecked(false);
        QCOMPARE(Coloana(f, TFormRegistruTipariri::ColElev), QStringList{"Avram Dan"});
    }

    // The rows shown, in the order shown, into a workbook that reads back the same.
    void exportShown()
    {
        TPrompterScriptat p;
        TFormRegistruTipariri f;
        f.Reincarca();
        f.ComboDocument->setCurrentIndex(f.ComboDocument->findText(QStringLiteral("Certificat calificare")));
        const QString fisier = m_b->Director().Cale(QStringLiteral("registru"));
        p.Fisiere << fisier;
        QTest::mouseClick(f.ButonExporta, Qt::LeftButton);
        QCOMPARE(p.Erori, QStringList());
        const std::unique_ptr<TRegistru> r = DeschideRegistru(fisier + QStringLiteral(".xlsx"));
        const std::shared_ptr<const TFoaieDeCalcul> foaie = r->Foaie(0);
        const QList<QStringList> tabel = f.Tabel();
        QCOMPARE(tabel.size(), 4);
        QCOMPARE(foaie->ZonaFolosita().Pana.Rand, 4);
        for (int i = 0; i < tabel.size(); ++i)
            for (int c = 0; c < tabel[i].size(); ++c)
                QCOMPARE(TextCelula(foaie->Celula(i + 1, c + 1)), tabel[i][c]);
        QCOMPARE(tabel[0][0], QStringLiteral("Data si ora"));
    }
};

QTEST_MAIN(TstFormRegistru)
#include "tst_formregistru.moc"
