/*
 * Qt Test cases for TFontFormular: how its shown name is built, its default property values, and
 * how it keeps and notifies its list of users. TUtilizatorProba is a test user that appends
 * "name:event" to a shared QStringList. Each test registers such users with AddUser, changes or
 * destroys the font, and compares the log with the expected sequence. So a test checks both which
 * users heard an event and in what order. Properties are read and written by name through Qt's
 * meta-object system, so the data rows must use the names the font declares as Q_PROPERTY.
 */
#include "FontFormular.h"

#include <QtTest>
#include <memory>

namespace {
// Records what the definition tells it.
class TUtilizatorProba : public QObject, public IUtilizatorFontFormular
{
public:
    // The log list is not owned: the caller keeps it alive for as long as the probe exists. The
    // object name is the tag that starts each log entry, so probes sharing one list can be told
    // apart.
    explicit TUtilizatorProba(QStringList *jurnal, QString nume) : m_jurnal(jurnal) { setObjectName(nume); }
    void FontChanged() override { *m_jurnal << objectName() + QStringLiteral(":changed"); }
    void FontDestroyed() override { *m_jurnal << objectName() + QStringLiteral(":destroyed"); }
    // Hands the font this user's QObject. destroyedUserLeavesList relies on the font dropping a
    // user when that object is destroyed.
    QObject *ObiectUtilizator() override { return this; }

private:
    QStringList *m_jurnal;
};
} // namespace

class TstFontFormular : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The field information dialog names a font as a secretary knows it, not by the layout's name.
    void nameShown_data()
    {
        QTest::addColumn<QString>("descriere");
        QTest::addColumn<double>("marime");
        QTest::addColumn<bool>("aldin");
        QTest::addColumn<bool>("cursiv");
        QTest::addColumn<QString>("afisat");
        // With an empty description the text is built from face, size and style. The size uses a
        // decimal comma, so 10.5 shows as "10,5". The word aldin is added for bold and cursiv for
        // italic, in that order.
        QTest::newRow("plain") << "" << 11.0 << false << false << "Arial, 11 pt";
        QTest::newRow("bold") << "" << 10.5 << true << false << "Arial, 10,5 pt, aldin";
        QTest::newRow("bold italic") << "" << 9.0 << true << true << "Arial, 9 pt, aldin, cursiv";
        // A non-empty description replaces the built text entirely, even when bold is set.
        QTest::newRow("described") << "Numele elevului" << 11.0 << true << false << "Numele elevului";
    }
    void nameShown()
    {
        QFETCH(QString, descriere);
        QFETCH(double, marime);
        QFETCH(bool, aldin);
        QFETCH(bool, cursiv);
        // The object name deliberately contains DREAPTA, so the check below proves the layout name
        // never reaches the shown text.
        TFontFormular f(nullptr, QStringLiteral("DREAPTA_BOLD"));
        f.SetDescrierePentruEditor(descriere);
        f.SetSize(marime);
        f.SetBold(aldin);
        f.SetItalic(cursiv);
        QTEST(f.NumeAfisat(), "afisat");
        QVERIFY(!f.NumeAfisat().contains(QStringLiteral("DREAPTA")));
    }

    void defaults_data()
    {
        QTest::addColumn<QByteArray>("proprietate");
        QTest::addColumn<QVariant>("valoare");
        // The rows hold the values expected right after default construction, with no setter
        // called. The size is in millimetres.
        QTest::newRow("face") << QByteArray("FontName") << QVariant(QStringLiteral("Arial"));
        QTest::newRow("size mm") << QByteArray("Size") << QVariant(3.0);
        QTest::newRow("charset") << QByteArray("CharSet") << QVariant(238);
        QTest::newRow("code page") << QByteArray("CodePage") << QVariant(1250);
        QTest::newRow("bold") << QByteArray("Bold") << QVariant(false);
        QTest::newRow("italic") << QByteArray("Italic") << QVariant(false);
        QTest::newRow("editor label") << QByteArray("DescrierePentruEditor") << QVariant(QString());
    }
    void defaults()
    {
        QFETCH(QByteArray, proprietate);
        QFETCH(QVariant, valoare);
        TFontFormular f;
        // property() looks the name up in the meta-object. A name that is not declared gives an
        // invalid QVariant, and the comparison fails.
        QCOMPARE(f.property(proprietate.constData()), valoare);
    }

    // Every drawing property restyles each user once, in list order; the label does not.
    void settersNotifyUsers_data()
    {
        QTest::addColumn<QByteArray>("proprietate");
        QTest::addColumn<QVariant>("valoare");
        QTest::addColumn<bool>("notifica");
        QTest::newRow("Size") << QByteArray("Size") << QVariant(4.7) << true;
        QTest::newRow("FontName") << QByteArray("FontName") << QVariant(QStringLiteral("Courier")) << true;
        QTest::newRow("Bold") << QByteArray("Bold") << QVariant(true) << true;
        QTest::newRow("Italic") << QByteArray("Italic") << QVariant(true) << true;
        QTest::newRow("CharSet") << QByteArray("CharSet") << QVariant(0) << true;
        QTest::newRow("CodePage") << QByteArray("CodePage") << QVariant(1252) << true;
        QTest::newRow("DescrierePentruEditor") << QByteArray("DescrierePentruEditor")
                                               << QVariant(QStringLiteral("Arial 4")) << false;
    }
    void settersNotifyUsers()
    {
        QFETCH(QByteArray, proprietate);
        QFETCH(QVariant, valoare);
        QFETCH(bool, notifica);
        QStringList jurnal;
        TUtilizatorProba a(&jurnal, QStringLiteral("a")), b(&jurnal, QStringLiteral("b")),
            altul(&jurnal, QStringLiteral("altul"));
        // b is added before a, so a log reading b then a proves notification follows registration
        // order rather than name order. Font g has its own user, so any "altul" entry would show a
        // change leaking to another font.
        TFontFormular f, g;
        f.AddUser(&b);
        f.AddUser(&a);
        g.AddUser(&altul);
        // setProperty returns false for a name that is not declared, because Qt would store it as
        // a dynamic property. This catches rows that misspell a property.
        QVERIFY(f.setProperty(proprietate.constData(), valoare));
        QCOMPARE(f.property(proprietate.constData()), valoare);
        // Exactly one "changed" per user per set. For DescrierePentruEditor the log must stay
        // empty.
        const QStringList asteptat = notifica ? QStringList{QStringLiteral("b:changed"), QStringLiteral("a:changed")}
                                              : QStringList{};
        QCOMPARE(jurnal, asteptat);
    }

    void removedUserIsNotNotified()
    {
        QStringList jurnal;
        TUtilizatorProba a(&jurnal, QStringLiteral("a")), b(&jurnal, QStringLiteral("b"));
        TFontFormular f;
        f.AddUser(&a);
        f.AddUser(&b);
        // Only b remains registered, so a must not be told of the later size change.
        f.RemoveUser(&a);
        f.SetSize(5.0);
        QCOMPARE(jurnal, QStringList{QStringLiteral("b:changed")});
    }

    // A user that dies without unregistering leaves the list by itself.
    void destroyedUserLeavesList()
    {
        QStringList jurnal;
        TFontFormular f;
        auto a = std::make_unique<TUtilizatorProba>(&jurnal, QStringLiteral("a"));
        TUtilizatorProba b(&jurnal, QStringLiteral("b"));
        f.AddUser(a.get());
        f.AddUser(&b);
        // a is deleted without calling RemoveUser. The count drops to one before any notification,
        // so the font never calls into a dead object.
        a.reset();
        QCOMPARE(f.Users().size(), 1);
        f.SetBold(true);
        QCOMPARE(jurnal, QStringList{QStringLiteral("b:changed")});
    }

    void destructionTellsUsers()
    {
        QStringList jurnal;
        TUtilizatorProba a(&jurnal, QStringLiteral("a")), b(&jurnal, QStringLiteral("b"));
        {
            // The second constructor argument becomes the object name. The parent is null, so the
            // font lives only for this inner block.
            TFontFormular f(nullptr, QStringLiteral("Stanga_mic"));
            QCOMPARE(f.objectName(), QStringLiteral("Stanga_mic"));
            f.AddUser(&a);
            f.AddUser(&b);
        }
        QCOMPARE(jurnal, (QStringList{QStringLiteral("a:destroyed"), QStringLiteral("b:destroyed")}));
    }
};

// QTEST_MAIN generates main(). The .moc include is needed because the test class with Q_OBJECT is
// defined in this .cpp file.
QTEST_MAIN(TstFontFormular)
#include "tst_fontformular.moc"
