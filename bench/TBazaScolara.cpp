/*
 * Builds a benchmark program folder, fills its database with made-up schools and students, and
 * hands out the TDM that the measured steps use. The constructor copies the program's files from
 * the build folder and points settings at the folder. Porneste then opens a fresh TDM and
 * generates data only when the student table is empty. Campuri reads the profile's field list
 * once, Valoare derives a fixed value for each field from its type, name and a student index, and
 * ScrieCamp stores it. IdElevi reads the student ids back in ascending order, and Cnp recomputes
 * the CNPs of indexes 1 to N.
 */
#include "TBazaScolara.h"
#include "UDirectorProgram.h"
#include "UDm.h"
#include "UProfilDiploma.h"
#include "UProfilZEZ.h"
#include "ULegaturaElev.h"
#include "UScrieValoare.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTextStream>

namespace {
// Each is copied into the folder at construction unless it is already there.
const char *const kFisiere[] = {"BLANK.FDB", "DOZ2009.binprof", "ZEZ.BIN", "CCPN1-FATA.BIN", "CCPN1-SPATE.BIN",
                                "Comun.re", "GenericSplashForm.re", "zez.re"};
const char *const kNume[] = {"Popescu", "Ionescu", "Popa", "Dumitrescu", "Stan", "Stoica", "Gheorghe", "Matei",
                             "Constantin", "Marin", "Munteanu", "Tudor", "Radu", "Florea", "Dinu", "Serban"};
const char *const kPrenume[] = {"Ana", "Maria", "Elena", "Ioana", "Andrei", "Mihai", "Alexandru", "Ion",
                                "Cristina", "Gabriel", "Florin", "Daniela", "Vasile", "Adriana", "Bogdan"};
const char *const kNote[] = {"10", "9,50", "8.25", "7", "6,75", "9"};

// One profile row, filled in the column order of Campuri's query: form, page and field code, data
// type, and the table the field is associated with.
struct TCamp
{
    QString f, p, c, tip, tabel;
};

// Returns every profile row in query order; Genereaza filters them by table for each record it
// writes.
QList<TCamp> Campuri(TDM &dm)
{
    QList<TCamp> rez;
    TCitire citire(dm.Tr);
    dm.Q1.SQL(QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP, TIP_DE_DATE, ASOCIAT_CU FROM PROFIL_DIPLOMA"));
    for (dm.Q1.Open(); !dm.Q1.Eof(); dm.Q1.Next())
        rez << TCamp{dm.Q1.Text(QStringLiteral("COD_FORMULAR")), dm.Q1.Text(QStringLiteral("COD_PAGINA")),
                     dm.Q1.Text(QStringLiteral("COD_CAMP")), dm.Q1.Text(QStringLiteral("TIP_DE_DATE")),
                     dm.Q1.Text(QStringLiteral("ASOCIAT_CU"))};
    dm.Q1.Close();
    return rez;
}

// Written as the field editors write: a value row of its owner.
void ScrieCamp(TDM &dm, const TCamp &c, const QString &tabel, int id, const QString &valoare)
{
    // Only the text column carries the value; the numeric column is always written as 0.
    ScrieValoare(dm.Q2, tabel, id, c.f, c.p, c.c,
                 {{QStringLiteral("VALOARE_TEXT"), valoare}, {QStringLiteral("VALOARE_NUM"), 0}});
}
} // namespace

// The path is made absolute and ends in '/', so later paths are built by plain concatenation, as
// in m_director + "settings".
TBazaScolara::TBazaScolara(const QString &director, int elevi, int scoli)
    : m_director(QDir(director).absolutePath() + QLatin1Char('/')), m_elevi(elevi), m_scoli(scoli)
{
    QDir().mkpath(m_director);
    SeteazaDirectorProgram(m_director);
    // Both settings formats point into the folder, so the benchmark's settings stay there and
    // apart from the user's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_director + QStringLiteral("settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_director + QStringLiteral("settings"));
    const QDir build(QStringLiteral(CERTAVO_BIN_DIR));
    QStringList fisiere;
    for (const char *f : kFisiere)
        fisiere << QLatin1String(f);
    QDir().mkpath(m_director + QStringLiteral("layouts"));
    for (const QString &f : QDir(build.filePath(QStringLiteral("layouts"))).entryList({QStringLiteral("*.json")}, QDir::Files))
        fisiere << QStringLiteral("layouts/") + f;
    // An existing file is left as it is, so a folder kept between runs keeps its database and
    // layouts; owner read and write permissions are set either way.
    for (const QString &f : std::as_const(fisiere)) {
        const QString dest = m_director + f;
        if (!QFile::exists(dest))
            QFile::copy(build.filePath(f), dest);
        QFile::setPermissions(dest, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The ZEZ classes are registered only when no profile is registered yet.
    if (!ProfilInregistrat())
        InregistreazaClaseleZEZ();
}

void TBazaScolara::Opreste()
{
    delete m_dm;
    m_dm = nullptr;
}

TDM &TBazaScolara::Porneste()
{
    // Deletes any previous TDM first, so each call starts from a new one, including every run of
    // the start-up figure, and earlier references to the old one become invalid.
    Opreste();
    m_dm = new TDM;
    m_dm->DataModuleCreate();
    const int existenti = [this] {
        TCitire citire(m_dm->Tr);
        m_dm->Q1.SQL(QStringLiteral("SELECT COUNT(*) FROM ELEVI"));
        m_dm->Q1.Open();
        const int n = m_dm->Q1.Camp(0).toInt();
        m_dm->Q1.Close();
        return n;
    }();
    // Generation happens only into an empty database; a folder whose count already equals m_elevi
    // is reused as it is.
    if (existenti == 0 && m_elevi > 0) {
        QElapsedTimer t;
        t.start();
        Genereaza(*m_dm);
        QTextStream(stdout) << QStringLiteral("generated %1 students and %2 schools in %3 s\n")
                                   .arg(m_elevi)
                                   .arg(m_scoli)
                                   .arg(t.elapsed() / 1000.0, 0, 'f', 1);
    } else if (existenti != m_elevi) {
        // Any other count would make the figures describe a size other than the one asked for, so
        // the program stops with exit code 2.
        QTextStream(stderr) << QStringLiteral("%1 holds %2 students, not %3: use another folder\n")
                                   .arg(m_director)
                                   .arg(existenti)
                                   .arg(m_elevi);
        std::exit(2);
    }
    return *m_dm;
}

// Student 1 traced: an odd index gives 5 and "09", then month "02", day "02", county "02" and
// serial "001", so the base is 509020202001. Its weighted sum is 130, 130 % 11 = 9, and the result
// is 5090202020019. An even index gives 6 and "08".
QString TBazaScolara::CnpElev(int elev)
{
    // Sex digit, birth date, county, serial; the control digit as the civil register computes it.
    static const int kCheie[] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    const QString baza = QStringLiteral("%1%2%3%4%5%6")
                             .arg(elev % 2 ? 5 : 6)
                             .arg(8 + elev % 2, 2, 10, QLatin1Char('0'))
                             .arg(1 + elev % 12, 2, 10, QLatin1Char('0'))
                             .arg(1 + elev % 28, 2, 10, QLatin1Char('0'))
                             .arg(1 + elev % 40, 2, 10, QLatin1Char('0'))
                             .arg(elev % 1000, 3, 10, QLatin1Char('0'));
    int s = 0;
    for (int i = 0; i < 12; ++i)
        s += baza[i].digitValue() * kCheie[i];
    // A remainder of 10 becomes 1, so the control is always a single digit.
    const int control = s % 11 == 10 ? 1 : s % 11;
    return baza + QString::number(control);
}

QString TBazaScolara::Valoare(const QString &tip, const QString &camp, int elev)
{
    // The data type is checked first and the field name's substrings after, so a NOTA field is a
    // grade whatever its name, and a name holding both ANUL and NR gets the year.
    if (tip == QLatin1String("CNP"))
        return CnpElev(elev);
    // Always six digits, 100000 plus elev*7 % 900000; student 3 gives 100021.
    if (tip == QLatin1String("SIRUES"))
        return QStringLiteral("%1").arg(100000 + elev * 7 % 900000);
    // The grade rotates by student index plus name length, so one student's fields differ; student
    // 1 in a six-letter field gets kNote[1], "9,50".
    if (tip == QLatin1String("NOTA") || tip.startsWith(QLatin1String("NOTA sau")))
        return QString::fromLatin1(kNote[(elev + camp.size()) % std::size(kNote)]);
    if (tip == QLatin1String("CALIFICATIV"))
        return elev % 2 ? QStringLiteral("Admis") : QStringLiteral("Foarte bine");
    // Student 8 gets "Constantin Maria I": surname kNume[8], given name kPrenume[8/7 = 1], initial
    // 'A' + 8.
    if (camp.contains(QLatin1String("NUME")))
        return QStringLiteral("%1 %2 %3")
            .arg(QLatin1String(kNume[elev % std::size(kNume)]))
            .arg(QLatin1String(kPrenume[elev / 7 % std::size(kPrenume)]))
            .arg(QChar(u'A' + elev % 26));
    // The forms have "200" pre-printed before the year's last digit.
    if (camp.contains(QLatin1String("ANUL")) || camp.contains(QLatin1String("AN_SESIUNE")))
        return QStringLiteral("2009");
    if (camp.contains(QLatin1String("LUNA")))
        return QStringLiteral("iunie");
    if (camp.contains(QLatin1String("ZIUA")) || camp.contains(QLatin1String("NR")))
        return QString::number(1 + elev % 28);
    // Any other field gets its name in lower case with spaces and a number below 50:
    // MEDIA_GENERALA for student 53 gives "media generala 3".
    return QStringLiteral("%1 %2").arg(camp.toLower().replace(QLatin1Char('_'), QLatin1Char(' '))).arg(elev % 50);
}

// Schools are written first, each in its own transaction with s + 1 as its index, because each
// student is linked to one of their ids.
void TBazaScolara::Genereaza(TDM &dm)
{
    const QList<TCamp> campuri = Campuri(dm);
    QList<int> scoli;
    for (int s = 0; s < m_scoli; ++s) {
        TScriere scriere(dm.Tr);
        const int id = dm.InregistrareNoua(QStringLiteral("SCOALA"));
        for (const TCamp &c : campuri)
            if (c.tabel == QLatin1String("SCOALA"))
                ScrieCamp(dm, c, QStringLiteral("SCOALA"), id, Valoare(c.tip, c.c, s + 1));
        scriere.Commit();
        scoli << id;
    }
    // One transaction a student, as the record editor saves.
    for (int e = 1; e <= m_elevi; ++e) {
        TScriere scriere(dm.Tr);
        const int id = dm.InregistrareNoua(QStringLiteral("ELEVI"));
        for (const TCamp &c : campuri)
            if (c.tabel == QLatin1String("ELEVI"))
                ScrieCamp(dm, c, QStringLiteral("ELEVI"), id, Valoare(c.tip, c.c, e));
        // Student e links to scoli[e % school count]: with 3 schools, student 1 gets the second
        // and student 3 the first.
        ScrieLegatura(dm.Q8, id, QStringLiteral("SCOALA"), scoli[e % scoli.size()]);
        scriere.Commit();
    }
}

// Reads through m_dm, so Porneste must have run first.
QList<int> TBazaScolara::IdElevi()
{
    QList<int> rez;
    TCitire citire(m_dm->Tr);
    m_dm->Q1.SQL(QStringLiteral("SELECT ID_ELEVI FROM ELEVI ORDER BY ID_ELEVI"));
    for (m_dm->Q1.Open(); !m_dm->Q1.Eof(); m_dm->Q1.Next())
        rez << m_dm->Q1.Camp(0).toInt();
    m_dm->Q1.Close();
    return rez;
}

// Recomputed from indexes 1 to m_elevi without a query; they match the CNP fields Genereaza wrote,
// since both pass the same index to CnpElev.
QStringList TBazaScolara::Cnp()
{
    QStringList rez;
    for (int e = 1; e <= m_elevi; ++e)
        rez << CnpElev(e);
    return rez;
}
