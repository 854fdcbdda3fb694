/*
 * Checks the reader of binary diploma profiles and the profile shipped with the build. Hand-built
 * streams from TFlux go through Citeste into a TListaLiniiProfilDiploma; a valid stream must give
 * the expected lines and documents, and a broken one must throw EEroare with a known message
 * prefix. The shipped-profile tests create a TDirectorTest naming DOZ2009.binprof, then build
 * TListaLiniiProfilZEZ and key its lines as "form.page.field". Those tests check coverage of the
 * printed codes, types, owners, labels and inheritance chains, and that the text profiles beside
 * the layouts agree and round-trip.
 */
#include "TBazaTest.h"
#include "UEroare.h"
#include "UFluxEtichetat.h"
#include "UProfilDiploma.h"
#include "UProfilText.h"
#include "UProfilZEZ.h"
#include "ULiniiDocumente.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Builds a profile stream piece by piece, so each case shows what it breaks.
struct TFlux
{
    // Collects the bytes written so far; Date() hands them to the reader.
    TScriitorFlux w;
    TFlux &I(int v) { w.ScrieInt(v); return *this; }
    TFlux &T(const QString &s) { w.ScrieText(s); return *this; }
    // One profile line in reader order: marker, form "F", page "P", the field code, eight texts,
    // the order, an integer 0 and the line code "L". A marker other than 0 is refused (see the
    // "line marker" case).
    TFlux &Linie(int marcaj = 0, const QString &cod = QStringLiteral("C"), int ordine = 1)
    {
        I(marcaj).T(QStringLiteral("F")).T(QStringLiteral("P")).T(cod);
        // The reader maps the first of these texts to SimilarCu and the last to Grup, as
        // version1WithDocuments checks.
        for (int i = 0; i < 8; ++i)
            T(QStringLiteral("v%1").arg(i));
        return I(ordine).I(0).T(QStringLiteral("L"));
    }
};

// Any EEroare from CitesteProfil passes straight to the caller, which the errors test relies on.
TListaLiniiProfilDiploma Citeste(const QByteArray &b)
{
    TCititorFlux r(b);
    TListaLiniiProfilDiploma p;
    p.CitesteProfil(r);
    return p;
}

} // namespace

class TstProfil : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A version 0 stream is only the version and a line count, with no documents section, so two
    // zeros make a complete empty profile.
    void emptyVersion0()
    {
        TFlux f;
        f.I(0).I(0);
        const TListaLiniiProfilDiploma p = Citeste(f.w.Date());
        QVERIFY(p.Linii.empty());
        QVERIFY(p.Formulare.empty());
    }

    void version1WithDocuments()
    {
        TFlux f;
        // An order of 40000 and a 300-character code show that neither value is cut short on
        // reading.
        f.I(1).I(2).Linie(0, QStringLiteral("A"), 40000).Linie(0, QString(300, QLatin1Char('x')));
        // Documents section: marker 0, one document, its marker 0, code and name, then pages
        // marker 0 and a count of 2.
        f.I(0).I(1).I(0).T(QStringLiteral("Doc")).T(QStringLiteral("Document")).I(0).I(2);
        // Each page is a marker 0 followed by two texts, so page 1 reads "SPATE" and "Verso" into
        // its two values.
        f.I(0).T(QStringLiteral("FATA")).T(QStringLiteral("Fata")).I(0).T(QStringLiteral("SPATE")).T(QStringLiteral("Verso"));
        const TListaLiniiProfilDiploma p = Citeste(f.w.Date());
        QCOMPARE(p.Linii.size(), size_t(2));
        QCOMPARE(p.Linii[0].CodCamp, QStringLiteral("A"));
        QCOMPARE(p.Linii[0].Ordine, 40000);
        QCOMPARE(p.Linii[0].SimilarCu, QStringLiteral("v0"));
        QCOMPARE(p.Linii[0].Grup, QStringLiteral("v7"));
        QCOMPARE(p.Linii[0].CodLinie, QStringLiteral("L"));
        QCOMPARE(p.Linii[1].CodCamp.size(), 300);
        QCOMPARE(p.Formulare.size(), size_t(1));
        QCOMPARE(p.Formulare[0].Pagini.size(), size_t(2));
        QCOMPARE(p.Formulare[0].Pagini[1].Valoare2, QStringLiteral("Verso"));
    }

    // Each row breaks one rule of an otherwise valid stream; the expected text only has to start
    // the message.
    void errors_data()
    {
        QTest::addColumn<QByteArray>("flux");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("version 2") << TFlux().I(2).I(0).w.Date() << "Invalid stream";
        QTest::newRow("negative version") << TFlux().I(-1).I(0).w.Date() << "Invalid stream";
        // startsWith compares case exactly, so this row's prefix has to keep its capital S.
        QTest::newRow("line marker") << TFlux().I(0).I(1).Linie(1).w.Date() << "Invalid Stream!";
        QTest::newRow("documents marker") << TFlux().I(1).I(0).I(5).w.Date() << "Invalid stream";
        QTest::newRow("document marker")
            << TFlux().I(1).I(0).I(0).I(1).I(3).T("a").T("b").I(0).I(0).w.Date() << "Invalid stream";
        QTest::newRow("pages marker")
            << TFlux().I(1).I(0).I(0).I(1).I(0).T("a").T("b").I(1).w.Date() << "Invalid stream";
        QTest::newRow("page marker")
            << TFlux().I(1).I(0).I(0).I(1).I(0).T("a").T("b").I(0).I(1).I(4).T("c").T("d").w.Date() << "Invalid stream";
        // A count far beyond the bytes present gives the damaged-file message, not a marker
        // message.
        QTest::newRow("two billion lines") << TFlux().I(0).I(2000000000).Linie().w.Date() << "Fisier deteriorat";
        QTest::newRow("two billion documents") << TFlux().I(1).I(0).I(0).I(2000000000).w.Date() << "Fisier deteriorat";
        QTest::newRow("two billion pages")
            << TFlux().I(1).I(0).I(0).I(1).I(0).T("a").T("b").I(0).I(2000000000).w.Date() << "Fisier deteriorat";
        // A negative count is reported in the same way as a count that is too large.
        QTest::newRow("negative document count") << TFlux().I(1).I(0).I(0).I(-1).w.Date() << "Fisier deteriorat";
        QTest::newRow("fewer lines than counted") << TFlux().I(0).I(3).Linie().Linie().w.Date() << "Fisier deteriorat";
        // A text where the version number should be is read as a damaged file.
        QTest::newRow("text where a number goes") << TFlux().T("0").w.Date() << "Fisier deteriorat";
    }
    void errors()
    {
        QFETCH(QByteArray, flux);
        QFETCH(QString, mesaj);
        // Reaching QFAIL means the stream was accepted, so every row must throw.
        try {
            Citeste(flux);
            QFAIL("accepted");
        } catch (const EEroare &e) {
            QVERIFY2(e.Mesaj().startsWith(mesaj), qPrintable(e.Mesaj()));
        }
    }

    // The profile the build ships: one row for every field code the layouts print, types,
    // owners and labels that fit, and inheritance links that lead to a field typed once.
    void shippedProfile()
    {
        TDirectorTest d({QStringLiteral("DOZ2009.binprof")});
        const TListaLiniiProfilZEZ p;
        QHash<QString, const TLinieProfilDiploma *> dupaCod;
        for (const TLinieProfilDiploma &l : p.Linii)
            dupaCod.insert(l.CodFormular + QLatin1Char('.') + l.CodPagina + QLatin1Char('.') + l.CodCamp, &l);
        QCOMPARE(dupaCod.size(), int(p.Linii.size()));
        QFile coduri(QStringLiteral(CERTAVO_TEST_DATA "/coduri_machete.txt"));
        QVERIFY(coduri.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList deTiparit = QString::fromUtf8(coduri.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The file lists 129 codes, one per line; empty lines are skipped.
        QCOMPARE(deTiparit.size(), 129);
        for (const QString &c : deTiparit)
            QVERIFY2(dupaCod.contains(c), qPrintable(c));
        QVERIFY(dupaCod.contains(QStringLiteral("Certavo.FATA.C_NUME")));
        // Beside them, the class the list filters by.
        QVERIFY(dupaCod.contains(QStringLiteral("Certavo.FATA.CLASA")));
        // The total fixes the profile at 131 lines, so a line added or dropped fails here.
        QCOMPARE(dupaCod.size(), 131);

        // A bracketed group that is not empty, then text with no brackets or braces;
        // "[Fata]Numele" matches, "Numele" does not.
        const QRegularExpression eticheta(QStringLiteral("^\\[[^\\]]+\\][^\\[\\]{}]+$"));
        QSet<int> ordini;
        for (auto it = dupaCod.cbegin(); it != dupaCod.cend(); ++it) {
            const TLinieProfilDiploma &l = **it;
            const QString &camp = l.CodCamp;
            // The type follows from the code, tested in this order: C_CNP gives CNP, C_COD_SIRUES
            // gives SIRUES, C_NOTA_L1 gives NOTA, C_NUME gives TEXT. A code ending in CNP is CNP
            // even if it also holds NOTA_L.
            const QString tip = camp.endsWith(QLatin1String("CNP"))          ? QStringLiteral("CNP")
                                : camp.contains(QLatin1String("SIRUES"))     ? QStringLiteral("SIRUES")
                                : camp.contains(QLatin1String("NOTA_L")) || camp.contains(QLatin1String("REZULTAT"))
                                    ? QStringLiteral("NOTA")
                                    : QStringLiteral("TEXT");
            QVERIFY2(l.TipDeDate == tip, qPrintable(it.key()));
            QVERIFY2(l.AsociatCu == QLatin1String("ELEVI") || l.AsociatCu == QLatin1String("SCOALA"), qPrintable(it.key()));
            QVERIFY2(eticheta.match(l.EtichetaEditor).hasMatch(), qPrintable(l.EtichetaEditor));
            // Collected so that the size check after the loop proves that no two lines share an
            // order.
            ordini.insert(l.Ordine);
            if (!l.SimilarCu.isEmpty()) {
                QCOMPARE(l.OnorezSimilar, QStringLiteral("DA"));
                // The chain ends, within a few steps, at a field with an editor of its own,
                // where the value is typed once.
                const TLinieProfilDiploma *sursa = &l;
                // At most four steps. A cycle or a longer chain stops with SimilarCu still set and
                // fails the check after the loop.
                for (int pas = 0; pas < 4 && !sursa->SimilarCu.isEmpty(); ++pas) {
                    sursa = dupaCod.value(sursa->SimilarCu);
                    // QVERIFY2 returns from the test on failure, so a link to an unknown key is
                    // never dereferenced.
                    QVERIFY2(sursa, qPrintable(it.key()));
                }
                QVERIFY2(sursa->SimilarCu.isEmpty(), qPrintable(it.key()));
                // The typed field must have the same owner and type as each twin, or the inherited
                // value would land in another table or format.
                QCOMPARE(sursa->AsociatCu, l.AsociatCu);
                QCOMPARE(sursa->TipDeDate, l.TipDeDate);
            }
        }
        QCOMPARE(ordini.size(), dupaCod.size());
        // School data belong to the school, the name to the student.
        for (const char *c : {"Certavo.FATA.C_UNITATEA_L1", "Certavo.FATA.C_LOCALITATEA", "Certavo.FATA.C_JUDETUL",
                              "Certavo.FATA.C_COD_SIRUES", "Certavo.FATA.C_SECRETAR", "CertificatAbsolvireZez.FATA.C_DIRECTOR"})
            QCOMPARE(dupaCod.value(QString::fromLatin1(c))->AsociatCu, QStringLiteral("SCOALA"));
        // The form code contains a space and is used in the key as written.
        for (const char *c : {"Certavo.FATA.C_NUME", "Certavo.FATA.C_CNP", "CertificatCalificareProfesionalaNivel 1.SPATE.C_NOTA_L1"})
            QCOMPARE(dupaCod.value(QString::fromLatin1(c))->AsociatCu, QStringLiteral("ELEVI"));
        QCOMPARE(dupaCod.value(QStringLiteral("Certavo.FATA.A_CNP"))->SimilarCu, QStringLiteral("Certavo.FATA.C_CNP"));
    }

    // The field lists shipped beside the layouts agree with the profile file line for line (a
    // document brings nothing new and no fault), and survive being written and read again; a text
    // that would shift the columns is refused with nothing written.
    void documentFieldLists()
    {
        // Created before the profile and kept to the end of the test.
        TDirectorTest d({QStringLiteral("DOZ2009.binprof")});
        const TListaLiniiProfilZEZ p;
        const QString layouts = TDirectorTest::DinBuild(QStringLiteral("layouts"));
        // Lines whose owner is ELEVI or SCOALA, read from the layouts directory, must match the
        // profile exactly: no errors and no lines beyond it.
        const TLiniiDocumente documente =
            CitesteLiniiDocumente(p.Linii, {QStringLiteral("ELEVI"), QStringLiteral("SCOALA")}, {layouts});
        QCOMPARE(documente.Erori, (QMap<QString, QString>()));
        QCOMPARE(documente.Linii.size(), size_t(0));

        // The ZEZ text profile has 16 lines. It is written to a copy and read back, and each line
        // is compared in order with Egale; Cod names a line that differs.
        const std::vector<TLinieProfilDiploma> zez = TProfilText::Citeste(layouts + QStringLiteral("/CertificatAbsolvireZEZ.profil"));
        QCOMPARE(zez.size(), size_t(16));
        const QString copie = d.Cale(QStringLiteral("copie.profil"));
        TProfilText::Scrie(copie, zez);
        const std::vector<TLinieProfilDiploma> inapoi = TProfilText::Citeste(copie);
        QCOMPARE(inapoi.size(), zez.size());
        for (size_t i = 0; i < zez.size(); ++i)
            QVERIFY2(TProfilText::Egale(zez[i], inapoi[i]), qPrintable(TProfilText::Cod(zez[i])));

        // A copy is edited, so zez stays as it was read.
        std::vector<TLinieProfilDiploma> stricat = zez;
        stricat[3].EtichetaEditor = QStringLiteral("[Cotor]Nume | prenume");
        const QString alta = d.Cale(QStringLiteral("alta.profil"));
        QVERIFY_THROWS_EXCEPTION(EEroare, TProfilText::Scrie(alta, stricat));
        QVERIFY(!QFile::exists(alta));
    }

    // Every line has a label a secretary reads (the text after the group), and no two lines of
    // one document share it: a field is never known only by its code.
    void labelsAreUniquePerDocument()
    {
        TDirectorTest d({QStringLiteral("DOZ2009.binprof")});
        const TListaLiniiProfilZEZ p;
        QHash<QString, QString> vazute;   // document + label -> field
        // Matches pieces that look like field codes: "C_N" in C_NUME, a dot as in "Certavo.FATA",
        // or "_L1".
        const QRegularExpression cod(QStringLiteral("[A-Z]_[A-Z]|\\.|_L[0-9]"));
        for (const TLinieProfilDiploma &l : p.Linii) {
            const QString camp = l.CodFormular + QLatin1Char('.') + l.CodPagina + QLatin1Char('.') + l.CodCamp;
            // The label is the text after the first ']'. With no ']' indexOf gives -1, so the
            // whole text is used.
            const QString eticheta = l.EtichetaEditor.mid(l.EtichetaEditor.indexOf(QLatin1Char(']')) + 1).trimmed();
            QVERIFY2(eticheta.size() >= 5, qPrintable(camp));
            QVERIFY2(!cod.match(eticheta).hasMatch(), qPrintable(camp + QStringLiteral(": ") + eticheta));
            // Lowercased and keyed by form, so labels that differ only in case collide, while two
            // documents may share a label.
            const QString cheie = l.CodFormular + QLatin1Char('|') + eticheta.toLower();
            QVERIFY2(!vazute.contains(cheie),
                     qPrintable(QStringLiteral("%1 and %2 share \"%3\"").arg(vazute.value(cheie), camp, eticheta)));
            vazute.insert(cheie, camp);
        }
    }

    // A datum printed in several places is typed once: each of its twins inherits the field
    // where it is typed.
    void twinsInheritTheTypedField_data()
    {
        QTest::addColumn<QString>("sursa");
        QTest::addColumn<QStringList>("gemeni");
        // qf and qs are the same document, front and back pages; the form code keeps its space.
        const QString c = QStringLiteral("Certavo.FATA."), z = QStringLiteral("CertificatAbsolvireZez.FATA."),
                      qf = QStringLiteral("CertificatCalificareProfesionalaNivel 1.FATA."),
                      qs = QStringLiteral("CertificatCalificareProfesionalaNivel 1.SPATE.");
        QTest::newRow("name") << c + "C_NUME" << QStringList{c + "A_NUME", z + "C_NUME", qf + "C_NUME_L1"};
        QTest::newRow("CNP") << c + "C_CNP" << QStringList{c + "A_CNP"};
        QTest::newRow("domain") << c + "A_DOMENIU_L1" << QStringList{z + "A_DOMENIU", z + "C_DOMENIU_L2", qf + "C_DOMENIU"};
        QTest::newRow("qualification") << c + "A_CALIFICARE_L1"
                                       << QStringList{z + "C_CALIFICARE_L2", qf + "C_CALIFICARE", qs + "C_CALIFICARE_L1",
                                                      qs + "A_CALIFICARE_L1"};
        QTest::newRow("exam session") << qf + "C_SESIUNEA" << QStringList{qs + "C_SESIUNEA", qs + "A_SESIUNEA"};
        QTest::newRow("exam year") << qf + "C_AN_SESIUNE"
                                   << QStringList{qf + "A_AN_SESIUNE", qs + "C_AN_SESIUNE", qs + "A_AN_SESIUNE"};
        QTest::newRow("ZEZ register") << z + "C_REG_NR" << QStringList{z + "A_REG_NR"};
        QTest::newRow("ZEZ register day") << z + "C_REG_ZIUA" << QStringList{z + "A_REG_ZIUA"};
        QTest::newRow("qualification register") << qf + "C_REG_NR" << QStringList{qf + "A_REG_NR"};
        QTest::newRow("qualification register year") << qf + "C_REG_ANUL" << QStringList{qf + "A_REG_ANUL"};
        QTest::newRow("school") << c + "A_UNITATEA" << QStringList{c + "C_UNITATEA_L1"};
        QTest::newRow("locality") << c + "C_LOCALITATEA" << QStringList{c + "A_LOCALITATEA_L1"};
        QTest::newRow("county") << c + "C_JUDETUL" << QStringList{c + "A_JUDETUL"};
        QTest::newRow("SIRUES") << c + "C_COD_SIRUES" << QStringList{c + "A_COD_SIRUES"};
        QTest::newRow("secretary") << c + "C_SECRETAR"
                                   << QStringList{c + "A_SECRETAR", "Certavo.SPATE.C_SECRETAR", "Certavo.SPATE.A_SECRETAR"};
        QTest::newRow("director") << z + "C_DIRECTOR" << QStringList{z + "A_DIRECTOR"};
        QTest::newRow("exam centre") << qf + "C_UNITATEA_ORG"
                                     << QStringList{qf + "A_UNITATE_ORG_L1", qs + "C_UNITATEA_ORG", qs + "A_UNITATEA_ORG"};
        QTest::newRow("exam centre county") << qf + "C_JUDETUL_ORG"
                                            << QStringList{qf + "A_JUDETUL", qs + "C_JUDETUL_ORG", qs + "A_JUDETUL_ORG"};
        QTest::newRow("president") << qf + "C_PRESEDINTE" << QStringList{qf + "A_PRESEDINTE", qs + "C_PRESEDINTE", qs + "A_PRESEDINTE"};
        QTest::newRow("grade") << qs + "C_NOTA_L1" << QStringList{qs + "A_NOTA_L1"};
        QTest::newRow("competence") << qs + "C_COMPETENTA_L20" << QStringList{qs + "A_COMPETENTA_L20"};
    }
    void twinsInheritTheTypedField()
    {
        QFETCH(QString, sursa);
        QFETCH(QStringList, gemeni);
        TDirectorTest d({QStringLiteral("DOZ2009.binprof")});
        const TListaLiniiProfilZEZ p;
        QHash<QString, const TLinieProfilDiploma *> dupaCod;
        for (const TLinieProfilDiploma &l : p.Linii)
            dupaCod.insert(l.CodFormular + QLatin1Char('.') + l.CodPagina + QLatin1Char('.') + l.CodCamp, &l);
        QVERIFY(dupaCod.contains(sursa));
        // The typed field must inherit nothing itself.
        QVERIFY2(dupaCod.value(sursa)->SimilarCu.isEmpty(), qPrintable(sursa));
        for (const QString &g : gemeni) {
            const TLinieProfilDiploma *l = dupaCod.value(g);
            QVERIFY2(l, qPrintable(g));
            // Each twin must point straight at the typed field, not through another twin.
            QCOMPARE(l->SimilarCu, sursa);
            QCOMPARE(l->OnorezSimilar, QStringLiteral("DA"));
        }
    }
};

QTEST_GUILESS_MAIN(TstProfil)
#include "tst_profil.moc"
