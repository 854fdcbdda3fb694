/*
 * Builds a print window's fonts, page surfaces and text areas from a JSON layout file.
 * IncarcaMacheta reads and parses the file, then Construieste creates the fonts first, so that
 * areas can name them, and then each page with its areas. Every JSON key other than the structural
 * ones is written as a Qt property of the object it describes, and any unknown key, unfit value,
 * missing list, nameless component or unknown font throws EEroare. On such an error the objects
 * made so far are deleted and the error is thrown again with the file name in front.
 */
#include "UIncarcaMachete.h"

#include "FontFormular.h"
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "UDirectorProgram.h"
#include "UEroare.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSet>

namespace {

// Keys that Construieste reads itself; SeteazaProprietati skips them instead of treating them as
// properties.
const QSet<QString> CheiStructura{QStringLiteral("Nume"), QStringLiteral("Pagina"), QStringLiteral("Arii"),
                                  QStringLiteral("Font")};
// What only the document model reads: the sheet's size, a row of boxes.
const QSet<QString> CheiModel{QStringLiteral("Hartie"), QStringLiteral("Casute"), QStringLiteral("PasCasute")};

// Gives "name.Class" so error messages point at the exact component.
QString Componenta(const QObject *o) { return o->objectName() + QLatin1Char('.') + QLatin1String(o->metaObject()->className()); }

// Every remaining key must be a writable property, and QMetaProperty::write must accept the
// converted value. Example: in {"Nume": "F1", "Hartie": ...} both keys are skipped and nothing is
// written.
void SeteazaProprietati(QObject *o, const QJsonObject &json, const QSet<QString> &sari = {})
{
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (CheiStructura.contains(it.key()) || CheiModel.contains(it.key()) || sari.contains(it.key()))
            continue;
        const QMetaObject *mo = o->metaObject();
        const int i = mo->indexOfProperty(it.key().toLatin1().constData());
        if (i < 0 || !mo->property(i).isWritable())
            throw EEroare(QStringLiteral("%1 nu are proprietatea %2").arg(Componenta(o), it.key()));
        if (!mo->property(i).write(o, it.value().toVariant()))
            throw EEroare(QStringLiteral("%1: valoare nepotrivita pentru proprietatea %2").arg(Componenta(o), it.key()));
    }
}

QJsonArray Lista(const QJsonObject &json, const QString &cheie, const QString &unde)
{
    const QJsonValue v = json.value(cheie);
    // A missing list is an error, not an empty list: every layout must declare fonts and pages,
    // and every page its areas.
    if (!v.isArray())
        throw EEroare(QStringLiteral("%1: lipseste lista \"%2\"").arg(unde, cheie));
    return v.toArray();
}

QJsonObject Obiect(const QJsonValue &v, const QString &unde)
{
    // A component without a name cannot be found by name later, so it is refused.
    if (!v.isObject() || v.toObject().value(QStringLiteral("Nume")).toString().isEmpty())
        throw EEroare(QStringLiteral("%1: o componenta fara nume").arg(unde));
    return v.toObject();
}

void Construieste(const QJsonObject &radacina, QWidget *fereastra, TMacheta &m, bool cuFundaluri)
{
    // The window's name comes from the file and is the location given in error messages.
    fereastra->setObjectName(radacina.value(QStringLiteral("Fereastra")).toString());
    const QString unde = fereastra->objectName();
    QHash<QString, TFontFormular *> fonturi;
    for (const QJsonValue &v : Lista(radacina, QStringLiteral("Fonturi"), unde)) {
        const QJsonObject json = Obiect(v, unde);
        auto *f = new TFontFormular(fereastra, json.value(QStringLiteral("Nume")).toString());
        // Appended before its properties are set, so a failure during setting still deletes it.
        m.Fonturi.append(f);
        SeteazaProprietati(f, json);
        fonturi.insert(f->objectName(), f);
    }
    for (const QJsonValue &v : Lista(radacina, QStringLiteral("Pagini"), unde)) {
        const QJsonObject json = Obiect(v, unde);
        auto *s = new TFormularDePrintat(fereastra);
        s->setObjectName(json.value(QStringLiteral("Nume")).toString());
        // Likewise appended before the properties, so the cleanup in IncarcaMacheta also reaches a
        // page that failed halfway.
        m.Pagini.append({json.value(QStringLiteral("Pagina")).toString(),
                         json.value(QStringLiteral("BkImage_FileName")).toString(), s});
        s->IncepeIncarcarea();
        // A window that shows the document's own scans leaves the file alone.
        SeteazaProprietati(s, json, cuFundaluri ? QSet<QString>() : QSet<QString>{QStringLiteral("BkImage_FileName")});
        s->TerminaIncarcarea();
        for (const QJsonValue &va : Lista(json, QStringLiteral("Arii"), Componenta(s))) {
            const QJsonObject ja = Obiect(va, Componenta(s));
            auto *a = new TFormularTextArea(s, fereastra);
            a->setObjectName(ja.value(QStringLiteral("Nume")).toString());
            a->IncepeIncarcarea();
            SeteazaProprietati(a, ja);
            // A row of boxes is clicked and drawn as one area, its last box included.
            const int casute = ja.value(QStringLiteral("Casute")).toInt();
            // Example: 3 boxes with PasCasute 5 on a width of 4 give 4 + 2 × 5 = 14.
            if (casute > 1)
                a->Set_Width(a->_Width() + (casute - 1) * ja.value(QStringLiteral("PasCasute")).toDouble());
            const QString font = ja.value(QStringLiteral("Font")).toString();
            if (!font.isEmpty()) {
                // A font must be declared in Fonturi; an unknown name stops the whole load.
                if (!fonturi.contains(font))
                    throw EEroare(QStringLiteral("%1 foloseste fontul inexistent %2").arg(Componenta(a), font));
                a->SetFont(fonturi.value(font));
            }
            a->TerminaIncarcarea();
        }
    }
}

} // namespace

// Layouts are looked up in the program's layouts folder.
QString FisierMacheta(const QString &nume) { return FisierProgram(QStringLiteral("layouts/") + nume); }

TMacheta IncarcaMacheta(const QString &fisier, QWidget *fereastra, bool cuFundaluri)
{
    QFile f(fisier);
    if (!f.open(QIODevice::ReadOnly))
        throw EEroare(QStringLiteral("Nu pot citi macheta din fisierul %1").arg(fisier));
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    // Both unparsable text and a document whose top level is not an object are refused here.
    if (!doc.isObject())
        throw EEroare(QStringLiteral("Macheta din fisierul %1 este deteriorata: %2 (pozitia %3)")
                          .arg(fisier, err.errorString()).arg(err.offset));
    TMacheta m;
    try {
        Construieste(doc.object(), fereastra, m, cuFundaluri);
    } catch (const EEroare &e) {
        // Surfaces own their areas; fonts are told when they go.
        for (const TPaginaMacheta &p : std::as_const(m.Pagini))
            delete p.Suprafata;
        qDeleteAll(m.Fonturi);
        // The file name goes in front so the message tells which layout failed.
        throw EEroare(QStringLiteral("Macheta din fisierul %1: %2").arg(fisier, e.Mesaj()));
    }
    return m;
}
