// A second copy of the program on the same database, for the two-copies test: opens the student
// dialog on a student, says "deschis", and on the line "salveaza" from standard input types the
// value into the field and presses "Ok"; on "sterge" deletes the student instead. Then prints
// "rezultat <dialog result>", every question and error of the prompter on a line of its own,
// and "valoare <the field's stored value>".
//   copie_elev <program folder> <student> <field code> <value> [<choice of a question>]
// With the student "bucla:<saves>:<students>" it is one worker of the load test instead: that many
// saves of the students 1..<students> in turn, each typed over what the dialog loaded, printing
// "SALVAT <student> <new> DUPA <loaded>" for a save and "CONFLICT <student>" for every question
// (answered "Reincarca", then typed and saved again).
#include "TBazaTest.h"
#include "TPrompterScriptat.h"
#include "UAdaugaElev.h"
#include "UDirectorProgram.h"
#include "UEditorGeneric.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <iostream>
#include <string>

namespace {
void Scrie(const QString &text)
{
    std::fputs(qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')) + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5)
        return 2;
    const int elev = a[2].toInt();
    const QString camp = a[3], valoare = a[4];
    SeteazaDirectorProgram(a[1]);
    TBazaTest::InregistreazaZEZ();
    TPrompterScriptat p;
    if (a.size() > 5)
        p.Alegeri.enqueue(a[5].toInt());
    TDM dm;
    dm.DataModuleCreate();
    if (a[2].startsWith(QLatin1String("bucla:"))) {
        const int salvari = a[2].section(QLatin1Char(':'), 1, 1).toInt(), elevi = a[2].section(QLatin1Char(':'), 2, 2).toInt();
        p.Raspunsuri.clear();
        for (int i = 0; i < salvari; ++i) {
            const int e = 1 + i % elevi;
            TAdaugaElev d;
            d.PregatesteModificare(e);
            d.show();
            for (int incercare = 0; incercare < 20 && d.result() != 1; ++incercare) {
                TEditorGeneric *ed = nullptr;
                for (TEditorGeneric *x : d.findChildren<TEditorGeneric *>())
                    if (x->CodCamp() == camp && x->CodFormular() == QLatin1String("Certavo"))
                        ed = x;
                const QString incarcat = ed->ValoareAfisata();
                const QString nou = QStringLiteral("%1-%2-%3").arg(valoare).arg(i).arg(incercare);
                QWidget *intrare = ed->findChild<QComboBox *>();
                if (!intrare)
                    intrare = ed->findChild<QLineEdit *>();
                intrare->setFocus();
                QTest::keyClick(intrare, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(intrare, nou);
                const qsizetype intrebari = p.Intrebari.size();
                p.Alegeri.enqueue(0);
                QTest::mouseClick(d.RzBitBtn1, Qt::LeftButton);
                if (p.Intrebari.size() > intrebari)
                    Scrie(QStringLiteral("CONFLICT %1").arg(e));
                p.Alegeri.clear();
                if (d.result() == 1)
                    Scrie(QStringLiteral("SALVAT %1 %2 DUPA %3").arg(e).arg(nou, incarcat.isEmpty() ? QStringLiteral("-") : incarcat));
            }
            for (const QString &er : std::as_const(p.Erori))
                Scrie(QStringLiteral("eroare ") + er);
            p.Erori.clear();
        }
        return 0;
    }
    int rezultat = 0;
    {
        TAdaugaElev d;
        d.PregatesteModificare(elev);
        d.show();
        QApplication::setActiveWindow(&d);
        Scrie(QStringLiteral("deschis"));
        std::string linie;
        std::getline(std::cin, linie);
        if (linie == "sterge") {
            dm.StergeInregistrarile(QStringLiteral("ELEVI"), {elev});
        } else {
            for (TEditorGeneric *e : d.findChildren<TEditorGeneric *>()) {
                if (e->CodCamp() != camp)
                    continue;
                QWidget *intrare = e->findChild<QComboBox *>();
                if (!intrare)
                    intrare = e->findChild<QLineEdit *>();
                intrare->setFocus();
                QTest::keyClick(intrare, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(intrare, valoare);
            }
            QTest::mouseClick(d.RzBitBtn1, Qt::LeftButton);
            rezultat = d.result();
        }
    }
    Scrie(QStringLiteral("rezultat %1").arg(rezultat));
    for (const QString &i : p.Intrebari)
        Scrie(QStringLiteral("intrebare ") + i);
    for (const QString &e : p.Erori)
        Scrie(QStringLiteral("eroare ") + e);
    Scrie(QStringLiteral("valoare ") + dm.CitesteValoare(QStringLiteral("Certavo"), QStringLiteral("FATA"), camp, elev, -1));
    return 0;
}
