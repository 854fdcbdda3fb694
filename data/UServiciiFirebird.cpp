#include "UServiciiFirebird.h"
#include "UEroare.h"
#include "UMesajBaza.h"

#include <QDir>
#include <firebird/Interface.h>

using namespace Firebird;

namespace {

// The engine's own text: English, only for telling the causes apart, never shown.
QString TextMotor(IStatus *status)
{
    char text[2048] = {};
    fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, status);
    return QString::fromLocal8Bit(text).trimmed();
}

// The engine's number of the first error, for a cause the program does not know.
QString CodMotor(IStatus *status)
{
    const intptr_t *v = status->getErrors();
    return v && v[0] == isc_arg_gds ? QString::number(qlonglong(v[1])) : QStringLiteral("necunoscuta");
}

// Gives back what the engine handed out, also when an error escapes.
template <typename T> struct TElibereaza
{
    T *p = nullptr;
    ~TElibereaza()
    {
        if (p)
            p->dispose();
    }
};
template <typename T> struct TReferinta
{
    T *p = nullptr;
    ~TReferinta()
    {
        if (p)
            p->release();
    }
};

// Runs one action of the services manager and waits for it to end.
void Ruleaza(unsigned char actiune, const QString &baza, const QString &copie, int optiuni, const QString &utilizator,
             const QString &parola)
{
    IMaster *master = fb_get_master_interface();
    IUtil *util = master->getUtilInterface();
    IStatus *s = master->getStatus();
    TElibereaza<IStatus> status{s};
    ThrowStatusWrapper st(s);
    TElibereaza<IXpbBuilder> atasare, start;
    TReferinta<IProvider> furnizor;
    TReferinta<IService> serviciu;
    const QByteArray u = utilizator.toUtf8(), p = parola.toUtf8(), b = QDir::toNativeSeparators(baza).toUtf8(),
                     c = QDir::toNativeSeparators(copie).toUtf8();
    atasare.p = util->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
    atasare.p->insertString(&st, isc_spb_user_name, u.constData());
    atasare.p->insertString(&st, isc_spb_password, p.constData());
    furnizor.p = master->getDispatcher();
    serviciu.p = furnizor.p->attachServiceManager(&st, "service_mgr", atasare.p->getBufferLength(&st),
                                                  atasare.p->getBuffer(&st));
    start.p = util->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
    start.p->insertTag(&st, actiune);
    start.p->insertString(&st, isc_spb_dbname, b.constData());
    start.p->insertString(&st, isc_spb_bkp_file, c.constData());
    start.p->insertInt(&st, isc_spb_options, optiuni);
    serviciu.p->start(&st, start.p->getBufferLength(&st), start.p->getBuffer(&st));
    // Without the verbose option the service sends no lines: an empty one says it has ended,
    // and an error of the action comes back from this query.
    const unsigned char cerere[] = {isc_info_svc_line};
    unsigned char raspuns[1024];
    for (;;) {
        serviciu.p->query(&st, 0, nullptr, sizeof cerere, cerere, sizeof raspuns, raspuns);
        if (raspuns[0] != isc_info_svc_line)
            break;
        const int lungime = raspuns[1] | (raspuns[2] << 8);
        if (lungime == 0)
            break;
    }
    // On success the detach also gives the interface back.
    serviciu.p->detach(&st);
    serviciu.p = nullptr;
}

} // namespace

void ServiciiFirebird::Salveaza(const QString &bazaDeDate, const QString &copie, const QString &utilizator,
                                const QString &parola)
{
    try {
        Ruleaza(isc_action_svc_backup, bazaDeDate, copie, 0, utilizator, parola);
    } catch (const FbException &e) {
        const QString motiv = MesajBaza::MotivFisier(TextMotor(e.getStatus()));
        throw EEroare(QStringLiteral("Copia de siguranta a bazei de date \"%1\" nu a putut fi scrisa in \"%2\": %3")
                          .arg(QDir::toNativeSeparators(bazaDeDate), QDir::toNativeSeparators(copie),
                               motiv.isEmpty() ? QStringLiteral("motorul bazei de date a refuzat copierea (eroarea "
                                                                "Firebird %1).").arg(CodMotor(e.getStatus()))
                                               : motiv));
    }
}

void ServiciiFirebird::Restaureaza(const QString &copie, const QString &bazaNoua, const QString &utilizator,
                                   const QString &parola)
{
    try {
        Ruleaza(isc_action_svc_restore, bazaNoua, copie, isc_spb_res_create, utilizator, parola);
    } catch (const FbException &e) {
        const QString motiv = MesajBaza::MotivFisier(TextMotor(e.getStatus()));
        throw EEroare(QStringLiteral("Copia de siguranta \"%1\" nu a putut fi citita: %2")
                          .arg(QDir::toNativeSeparators(copie),
                               motiv.isEmpty() ? QStringLiteral("este deteriorata sau nu este o copie a unei baze de date.")
                                               : motiv));
    }
}
