#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "UCertavoMain.h"
#include "UPornire.h"

#include <QtTest>

class TstPornire : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A database that cannot be opened is reported in Romanian and the start-up stops cleanly.
    void startupErrorIsShown()
    {
        TBazaTest b;
        QVERIFY(QDir(b.Director().Cale()).mkpath(QStringLiteral("DB")));
        QFile f(b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database");
        f.close();
        TPrompterScriptat p;
        QVERIFY(!PornesteDatele());
        QCOMPARE(p.Erori.size(), 1);
        QVERIFY2(p.Erori.first().startsWith(QStringLiteral("Nu pot deschide baza de date")), qPrintable(p.Erori.first()));
    }

    // An error once the database is open (here the student list meets a profile line owned by
    // a table that does not exist) is shown in Romanian, nothing stays open, and the start-up
    // reports the failure (the program then ends with exit code 1) instead of aborting.
    void mainWindowErrorIsShown()
    {
        TBazaTest b;
        b.Porneste();
        b.Executa({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)"),
                   QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
                                  "ID_ELEVI) values ('Certavo', 'FATA', 'C_NUME', 'Ion Pop', 0, 1)"),
                   QStringLiteral("update PROFIL_DIPLOMA set ASOCIAT_CU = 'CLASE' where COD_FORMULAR = 'Certavo' and "
                                  "COD_PAGINA = 'FATA' and COD_CAMP = 'C_NUME'")});
        TPrompterScriptat p;
        QVERIFY(!DeschideFereastraPrincipala());
        QCOMPARE(p.Erori, QStringList{QStringLiteral("Campul IDF_CLASE nu exista in rezultat.")});
        QVERIFY(!CertavoMain);
        QVERIFY(QApplication::topLevelWidgets().isEmpty()
                || std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                                [](QWidget *w) { return w->isVisible(); }));
    }

    void mainWindowOpens()
    {
        TBazaTest b;
        b.Porneste();
        TPrompterScriptat p;
        QVERIFY(DeschideFereastraPrincipala());
        QVERIFY(p.Erori.isEmpty());
        QVERIFY(CertavoMain && CertavoMain->isVisible());
        CertavoMain->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CertavoMain = nullptr;
    }

    void startupOpensTheDatabase()
    {
        TBazaTest b;
        TPrompterScriptat p;
        std::unique_ptr<TDM> dm(PornesteDatele());
        QVERIFY(dm);
        QVERIFY(p.Erori.isEmpty());
        QVERIFY(QFile::exists(b.Director().Cale(QStringLiteral("DB/DOZ2009.FDB"))));
    }
};

QTEST_MAIN(TstPornire)
#include "tst_pornire.moc"
