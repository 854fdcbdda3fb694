#include "UServiciiFirebird.h"
#include "UEroare.h"
#include "UCoduriMotor.h"
#include "UMesajBaza.h"

#include <QDir>
#include <QStringList>
#include <firebird/Interface.h>

using namespace Firebird;

namespace {

// The engine's codes of a failure: they alone tell its cause.
TCoduriMotor Coduri(const FbException &e) { return TCoduriMotor::DinVector(e.getStatus()->getErrors()); }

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

// Runs one action of the services manager and waits for it to end; gives back the lines it sent.
// Without the verbose option a sound action sends none: every line is an error or a warning (a
// restore of a backup cut short ends "successfully" with one).
QStringList Ruleaza(unsigned char actiune, const QString &baza, const QString &copie, int optiuni, const QString &utilizator,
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
    // An empty line says the action has ended; an error of the action comes back from this query.
    const unsigned char cerere[] = {isc_info_svc_line};
    unsigned char raspuns[4096];
    QStringList linii;
    for (;;) {
        serviciu.p->query(&st, 0, nullptr, sizeof cerere, cerere, sizeof raspuns, raspuns);
        if (raspuns[0] != isc_info_svc_line)
            break;
        const int lungime = raspuns[1] | (raspuns[2] << 8);
        if (lungime == 0)
            break;
        const QString linie = QString::fromUtf8(reinterpret_cast<const char *>(raspuns + 3),
                                                qMin(lungime, int(sizeof raspuns) - 3)).trimmed();
        if (!linie.isEmpty())
            linii << linie;
    }
    // On success the detach also gives the interface back.
    serviciu.p->detach(&st);
    serviciu.p = nullptr;
    return linii;
}

// The engine's lines are English: for the terminal only.
void Arata(const char *actiune, const QStringList &linii)
{
    qWarning("certavo: the engine's %s said: %s", actiune, qPrintable(linii.join(QLatin1Char('\n'))));
}

} // namespace

void ServiciiFirebird::Salveaza(const QString &bazaDeDate, const QString &copie, const QString &utilizator,
                                const QString &parola)
{
    const auto eroare = [&](const QString &motiv) {
        return EEroare(QStringLiteral("Copia de siguranta a bazei de date \"%1\" nu a putut fi scrisa in \"%2\": %3")
                           .arg(QDir::toNativeSeparators(bazaDeDate), QDir::toNativeSeparators(copie), motiv));
    };
    QStringList linii;
    try {
        linii = Ruleaza(isc_action_svc_backup, bazaDeDate, copie, 0, utilizator, parola);
    } catch (const FbException &e) {
        const TCoduriMotor c = Coduri(e);
        const QString motiv = MesajBaza::MotivFisier(c);
        throw eroare(motiv.isEmpty() ? QStringLiteral("motorul bazei de date a refuzat copierea (eroarea Firebird %1).")
                                           .arg(c.Primul().isEmpty() ? QStringLiteral("necunoscuta") : c.Primul())
                                     : motiv);
    }
    if (!linii.isEmpty()) {
        Arata("backup", linii);
        throw eroare(QStringLiteral("motorul bazei de date a semnalat o problema in timpul copierii, asa ca ea nu "
                                    "poate fi folosita."));
    }
}

void ServiciiFirebird::Restaureaza(const QString &copie, const QString &bazaNoua, const QString &utilizator,
                                   const QString &parola)
{
    const auto eroare = [&](const QString &motiv) {
        return EEroare(QStringLiteral("Copia de siguranta \"%1\" nu a putut fi citita: %2")
                           .arg(QDir::toNativeSeparators(copie), motiv));
    };
    QStringList linii;
    try {
        linii = Ruleaza(isc_action_svc_restore, bazaNoua, copie, isc_spb_res_create, utilizator, parola);
    } catch (const FbException &e) {
        const QString motiv = MesajBaza::MotivFisier(Coduri(e));
        throw eroare(motiv.isEmpty() ? QStringLiteral("este deteriorata sau nu este o copie a unei baze de date.")
                                     : motiv);
    }
    if (!linii.isEmpty()) {
        Arata("restore", linii);
        throw eroare(QStringLiteral("este incompleta sau deteriorata: motorul bazei de date nu a putut reface din ea "
                                    "toata baza de date."));
    }
}
