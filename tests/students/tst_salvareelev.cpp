#include "TBazaTest.h"
#include "TDialogElev.h"
#include "TPrompterScriptat.h"
#include "UAdaugaElev.h"
#include "UConfigurareDiploma.h"
#include "UEditorCampLista.h"
#include "UEditorGeneric.h"
#include "UModificaLinieProfil.h"
#include "UUrmaLucru.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
const QString kCnp = QStringLiteral("1900101123457");

// The notes of work in progress (the student's window open) and what each says.
QStringList Note()
{
    QStringList r;
    for (const QFileInfo &f : QDir(TUrmaLucru::Dosar()).entryInfoList({QStringLiteral("*.urma")}, QDir::Files)) {
        QFile citit(f.absoluteFilePath());
        r << (citit.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(citit.readAll()).object().value(u"text").toString()
                                              : QStringLiteral("(unreadable)"));
    }
    return r;
}

} // namespace

// Saving a student from the student dialog: the school link survives a change of the
// profile, and a CNP another student has is kept only when the user says so.
class TstSalvareElev : public QObject
{
    Q_OBJECT
    std::unique_ptr<TBazaTest> m_b;

    int Elevi() { return m_b->Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(); }
    QString Valoare(const QString &camp, int elev)
    {
        return DM->CitesteValoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), camp, elev, -1);
    }
    // Opens the student dialog (a new student for -1), lets Fa type, presses "Ok".
    bool Salveaza(int elev, const std::function<void(TAdaugaElev &)> &fa = {})
    {
        TAdaugaElev d;
        if (elev == -1)
            d.PregatesteAdaugare();
        else
            d.PregatesteModificare(elev);
        d.show();
        QApplication::setActiveWindow(&d);
        if (fa)
            fa(d);
        QTest::mouseClick(d.RzBitBtn1, Qt::LeftButton);
        return d.result() == 1;
    }

private Q_SLOTS:
    void init()
    {
        m_b = std::make_unique<TBazaTest>();
        m_b->Porneste();
        m_b->Executa({QStringLiteral("insert into SCOALA (ID_SCOALA) values (1)"),
                      QStringLiteral("SET GENERATOR G_ID_SCOALA TO 1"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_SCOALA, VALOARE_TEXT) "
                                     "values ('Certavo', 'FATA', 'A_UNITATEA', 1, 'Liceul X')"),
                      QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_SCOALA, VALOARE_TEXT) "
                                     "values ('Certavo', 'FATA', 'C_LOCALITATEA', 1, 'Arad')")});
    }
    void cleanup() { m_b.reset(); }

    // A profile that moves the student's name to the schools; the student opened and
    // saved without a change keeps the school in every row, and the certificate its school
    // values, also after the next start sets the owner back.
    void ownerChangeKeepsTheSchool()
    {
        TPrompterScriptat p;
        QVERIFY(Salveaza(-1, [](TAdaugaElev &d) {
            Scrie(d, QStringLiteral("C_NUME"), QStringLiteral("Pop Ion"));
            Scrie(d, QStringLiteral("C_CNP"), kCnp);
            QCOMPARE(d.findChild<TEditorCampLista *>()->RzComboBox1->currentText(), QStringLiteral("Liceul X; Arad"));
        }));
        QVERIFY(p.Intrebari.isEmpty());
        const int elev = m_b->Valoare(QStringLiteral("select max(ID_ELEVI) from ELEVI")).toInt();
        const QString legate = QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = %1 and IDF_SCOALA = 1").arg(elev);
        const int randuriLegate = m_b->Valoare(legate).toInt();
        QVERIFY(randuriLegate > 10);
        QCOMPARE(Valoare(QStringLiteral("C_LOCALITATEA"), elev), QStringLiteral("Arad"));

        // The owner comes from the profile file (the dialog refuses to change it): a new profile
        // file moves the field.
        m_b->Executa({QStringLiteral("update PROFIL_DIPLOMA set ASOCIAT_CU = 'SCOALA' where COD_FORMULAR = 'Certavo' and "
                                     "COD_CAMP = 'C_NUME'")});
        QCOMPARE(m_b->Valoare(QStringLiteral("select ASOCIAT_CU from PROFIL_DIPLOMA where COD_FORMULAR = 'Certavo' and "
                                             "COD_CAMP = 'C_NUME'"))
                     .toString(),
                 QStringLiteral("SCOALA"));

        QVERIFY(Salveaza(elev));
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = %1 and IDF_SCOALA is null").arg(elev))
                     .toInt(),
                 m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" d join PROFIL_DIPLOMA p on p.COD_FORMULAR = "
                                             "d.COD_FORMULAR and p.COD_PAGINA = d.COD_PAGINA and p.COD_CAMP = d.COD_CAMP "
                                             "where d.ID_ELEVI = %1 and p.ASOCIAT_CU = 'ELEVI'")
                                  .arg(elev))
                     .toInt());
        QCOMPARE(m_b->Valoare(legate).toInt(), randuriLegate + 1);
        QCOMPARE(Valoare(QStringLiteral("C_LOCALITATEA"), elev), QStringLiteral("Arad"));

        m_b->Porneste();
        QCOMPARE(Valoare(QStringLiteral("C_LOCALITATEA"), elev), QStringLiteral("Arad"));
        QCOMPARE(Valoare(QStringLiteral("C_UNITATEA_L1"), elev), QStringLiteral("Liceul X"));
        QCOMPARE(Valoare(QStringLiteral("C_NUME"), elev), QStringLiteral("Pop Ion"));
    }

    // A CNP another student has: the question names that student, "Nu" is its default and
    // writes nothing; "Da" saves. The student's own CNP asks nothing.
    void repeatedCnpAsks()
    {
        TPrompterScriptat p;
        QVERIFY(Salveaza(-1, [](TAdaugaElev &d) {
            Scrie(d, QStringLiteral("C_NUME"), QStringLiteral("Pop Ion"));
            Scrie(d, QStringLiteral("C_CNP"), kCnp);
        }));
        QCOMPARE(Elevi(), 1);
        const auto tastaAltul = [](TAdaugaElev &d) {
            Scrie(d, QStringLiteral("C_NUME"), QStringLiteral("Ionescu Ana"));
            Scrie(d, QStringLiteral("C_CNP"), kCnp);
        };
        QVERIFY(!Salveaza(-1, tastaAltul));
        QCOMPARE(p.Intrebari.size(), 1);
        QCOMPARE(p.IntrebariImplicitNu, p.Intrebari);
        QVERIFY2(p.Intrebari.first().contains(QStringLiteral("Pop Ion")), qPrintable(p.Intrebari.first()));
        QVERIFY(p.Intrebari.first().contains(kCnp));
        QCOMPARE(Elevi(), 1);
        QCOMPARE(m_b->Valoare(QStringLiteral("select count(*) from \"DATE\" where VALOARE_TEXT = 'Ionescu Ana'")).toInt(), 0);

        p.Raspunsuri << true;
        QVERIFY(Salveaza(-1, tastaAltul));
        QCOMPARE(p.Intrebari.size(), 2);
        QCOMPARE(Elevi(), 2);

        // Saving the first student again names the second one, who now has the same code.
        const int primul = m_b->Valoare(QStringLiteral("select min(ID_ELEVI) from ELEVI")).toInt();
        QVERIFY(!Salveaza(primul));
        QCOMPARE(p.Intrebari.size(), 3);
        QVERIFY2(p.Intrebari.last().contains(QStringLiteral("Ionescu Ana")), qPrintable(p.Intrebari.last()));
    }

    // A student alone with his code is saved without a question.
    // While the window is open a note says whose typing a stop of the program would lose (read at
    // the next start); "Ok" and "Renunt" end it, so a run that closes the window leaves nothing.
    void noteWhileTheWindowIsOpen_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Ok") << true;
        QTest::newRow("Renunt") << false;
    }
    void noteWhileTheWindowIsOpen()
    {
        QFETCH(bool, ok);
        TPrompterScriptat p;
        QVERIFY(Salveaza(-1, [](TAdaugaElev &d) {
            QCOMPARE(Note(), QStringList{QStringLiteral("Fereastra \"Adauga elev\" era deschisa: elevul nou nu a fost "
                                                        "salvat, iar ce ati scris in ea s-a pierdut.")});
            Scrie(d, QStringLiteral("C_NUME"), QStringLiteral("Pop Ion"));
            Scrie(d, QStringLiteral("C_CNP"), kCnp);
        }));
        QCOMPARE(Note(), QStringList());
        const int elev = m_b->Valoare(QStringLiteral("select max(ID_ELEVI) from ELEVI")).toInt();
        {
            TAdaugaElev d;
            d.PregatesteModificare(elev);
            d.show();
            QApplication::setActiveWindow(&d);
            QCOMPARE(Note(), QStringList{QStringLiteral("Fereastra elevului \"Pop Ion, %1\" era deschisa: ce ati scris "
                                                        "in ea s-a pierdut; elevul a ramas cu valorile salvate "
                                                        "inainte.").arg(kCnp)});
            // Its own work: not reported while it goes on.
            TUrmaLucru::Raporteaza();
            QVERIFY(p.Avertizari.isEmpty());
            Scrie(d, QStringLiteral("C_NUME"), QStringLiteral("Pop Ioan"));
            if (ok) {
                QTest::mouseClick(d.RzBitBtn1, Qt::LeftButton);
            } else {
                p.Raspunsuri << true; // "Renuntati la modificari?"
                QTest::mouseClick(d.RzBitBtn2, Qt::LeftButton);
            }
            QVERIFY(!d.isVisible());
            QCOMPARE(Note(), QStringList());
        }
        QCOMPARE(Valoare(QStringLiteral("C_NUME"), elev), ok ? QStringLiteral("Pop Ioan") : QStringLiteral("Pop Ion"));
        TUrmaLucru::Raporteaza();
        QVERIFY(p.Avertizari.isEmpty());
        QCOMPARE(QDir(TUrmaLucru::Dosar()).entryList(QDir::Files), QStringList());
    }

    void ownCnpAsksNothing()
    {
        TPrompterScriptat p;
        QVERIFY(Salveaza(-1, [](TAdaugaElev &d) { Scrie(d, QStringLiteral("C_CNP"), kCnp); }));
        const int elev = m_b->Valoare(QStringLiteral("select max(ID_ELEVI) from ELEVI")).toInt();
        QVERIFY(Salveaza(elev));
        QVERIFY(p.Intrebari.isEmpty());
    }

    // A wrong CNP asks with "Nu" as the default; "Nu" writes nothing.
    void wrongCnpDefaultsToNo()
    {
        TPrompterScriptat p;
        QVERIFY(!Salveaza(-1, [](TAdaugaElev &d) { Scrie(d, QStringLiteral("C_CNP"), QStringLiteral("1000229123456")); }));
        QCOMPARE(p.IntrebariImplicitNu,
                 QStringList{QStringLiteral("Codul numeric personal este eronat: ziua 29 februarie 1900 nu exista (1900 nu este an bisect). Sigur doriti sa continuati?")});
        QCOMPARE(Elevi(), 0);
    }
};

QTEST_MAIN(TstSalvareElev)
#include "tst_salvareelev.moc"
