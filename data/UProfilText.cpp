#include "UProfilText.h"
#include "UEroare.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

std::vector<TLinieProfilDiploma> TProfilText::Citeste(const QString &cale)
{
    QFile f(cale);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EEroare(QStringLiteral("Nu pot citi campurile din fisierul %1").arg(QDir::toNativeSeparators(cale)));
    std::vector<TLinieProfilDiploma> r;
    QTextStream in(&f);
    for (int nr = 1; !in.atEnd(); ++nr) {
        const QString linie = in.readLine().trimmed();
        if (linie.isEmpty() || linie.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = linie.split(QLatin1Char('|'));
        const QStringList cod = c.value(0).trimmed().split(QLatin1Char('.'));
        bool ok1 = false, ok2 = false;
        TLinieProfilDiploma l;
        if (c.size() == 10 && cod.size() == 3) {
            l.CodFormular = cod[0];
            l.CodPagina = cod[1];
            l.CodCamp = cod[2];
            l.TipDeDate = c[1].trimmed();
            l.AsociatCu = c[2].trimmed();
            l.OnorezSimilar = c[3].trimmed();
            l.SimilarCu = c[4].trimmed();
            l.EtichetaEditor = c[5].trimmed();
            l.Grup = c[6].trimmed();
            l.Ordine = c[7].trimmed().toInt(&ok1);
            l.LatimeSugerata = c[8].trimmed().toInt(&ok2);
            l.CodLinie = c[9].trimmed();
            l.Vizibil = QStringLiteral("DA");
        }
        if (!ok1 || !ok2)
            throw EEroare(QStringLiteral("Campurile din fisierul %1, linia %2, nu se pot citi.")
                              .arg(QDir::toNativeSeparators(cale))
                              .arg(nr));
        r.push_back(l);
    }
    return r;
}

void TProfilText::Scrie(const QString &cale, const std::vector<TLinieProfilDiploma> &linii)
{
    QSaveFile f(cale);
    if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&f);
        out << "# cod | tip | tabel | mostenire | preia din | eticheta | grup | ordine | latime | cod linie\n";
        for (const TLinieProfilDiploma &l : linii)
            out << l.CodFormular << '.' << l.CodPagina << '.' << l.CodCamp << " | " << l.TipDeDate << " | "
                << l.AsociatCu << " | " << l.OnorezSimilar << " | " << l.SimilarCu << " | " << l.EtichetaEditor
                << " | " << l.Grup << " | " << l.Ordine << " | " << l.LatimeSugerata << " | " << l.CodLinie << '\n';
        out.flush();
        if (f.commit())
            return;
    }
    throw EEroare(QStringLiteral("Nu pot scrie campurile in fisierul %1: %2")
                      .arg(QDir::toNativeSeparators(cale), f.errorString()));
}
