/*
 * Recovers the engine's numeric error codes of one failure, either by walking its status vector
 * or, when only text is left, by matching that text against one pattern per known code. Tipare
 * builds those patterns once, on first use, by having the client library format each code of
 * kCoduri with marker parameters and turning each marker gap into a lazy wildcard. DinText orders
 * the matched codes by where they occur in the text, takes the user's message of a raised
 * exception from the lines after it, and adds each listed errno whose system text appears.
 * DinEroare feeds DinText the Qt driver's two texts and its native code.
 */
#include "UCoduriMotor.h"

#include <QRegularExpression>
#include <QSqlError>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <firebird/Interface.h>
#include <ibase.h>

namespace {

// The codes the program tells apart; every other one stays unknown.
const qint64 kCoduri[] = {
    isc_no_priv, isc_io_error, isc_lock_conflict, isc_foreign_key, isc_shutdown, isc_deadlock,
    isc_update_conflict, isc_read_only_database, isc_bad_db_format, isc_wrong_ods, isc_network_error,
    isc_net_connect_err, isc_login, isc_unavailable, isc_io_open_err, isc_io_write_err, isc_io_create_err,
    isc_io_read_err, isc_io_access_err, isc_no_dup, isc_unique_key_violation, isc_db_corrupt,
    isc_lock_dir_access, isc_lockmanerr, isc_read_only_trans, isc_att_shutdown, isc_shutinprog,
    isc_conn_lost, isc_bad_checksum, isc_badpage, isc_db_or_file_exists, isc_already_opened, isc_except,
};
// The system error numbers DinText looks for by their strerror text; any other errno is not found
// in text.
const int kSistem[] = {ENOSPC, EDQUOT, EROFS, EACCES, EPERM, ENOENT, EISDIR, ENOTDIR};

struct TTipar
{
    qint64 cod;
    QRegularExpression re;
};

// A message of the engine's file with its parameters left open, as a pattern.
QRegularExpression Tipar(const QString &mesaj, const QString &semn)
{
    // Splitting on the marker leaves the fixed parts of the message, each trimmed and escaped, so
    // only the gaps match freely: "lock on <p> in <p>" gives "lock on", "in" and an empty tail.
    QStringList bucati = mesaj.split(semn);
    for (QString &b : bucati)
        b = QRegularExpression::escape(b.trimmed());
    // Empty pieces come from a marker at either end or two markers side by side; dropping them is
    // what lets a message made only of parameters come out empty.
    bucati.removeAll(QString());
    // A message made only of parameters says nothing.
    if (bucati.isEmpty())
        return {};
    // Each ".*?" stands for one parameter; it is lazy, so the pattern matches the shortest span
    // that fits.
    return QRegularExpression(bucati.join(QStringLiteral(".*?")), QRegularExpression::CaseInsensitiveOption);
}

const QList<TTipar> &Tipare()
{
    // Built on the first call and kept for the program's life, in the order of kCoduri.
    static const QList<TTipar> tipare = [] {
        QList<TTipar> rez;
        Firebird::IUtil *util = Firebird::fb_get_master_interface()->getUtilInterface();
        Firebird::IStatus *status = Firebird::fb_get_master_interface()->getStatus();
        // The same marker is passed as each of the four string parameters, so formatStatus writes
        // it wherever the message places one and Tipar can split on it.
        static const char semn[] = "\x01";
        for (qint64 cod : kCoduri) {
            const intptr_t v[] = {isc_arg_gds, intptr_t(cod), isc_arg_string, intptr_t(semn), isc_arg_string,
                                  intptr_t(semn), isc_arg_string, intptr_t(semn), isc_arg_string, intptr_t(semn),
                                  isc_arg_end};
            // One status object serves every code: init clears the previous code's errors before
            // the next vector is set.
            status->init();
            status->setErrors(v);
            char text[1024] = {};
            util->formatStatus(text, sizeof text, status);
            const QRegularExpression re = Tipar(QString::fromUtf8(text), QString::fromLatin1(semn));
            // A code whose message yields an invalid or empty pattern gets no entry, so DinText
            // can never report it.
            if (re.isValid() && !re.pattern().isEmpty())
                rez.append({cod, re});
        }
        status->dispose();
        return rez;
    }();
    return tipare;
}

} // namespace

QString TCoduriMotor::TextMotor(const intptr_t *vector)
{
    Firebird::IMaster *master = Firebird::fb_get_master_interface();
    Firebird::IStatus *status = master->getStatus();
    // The vector is handed over as given; formatStatus writes at most 2048 bytes, longer text is
    // cut.
    status->setErrors(vector);
    char text[2048] = {};
    master->getUtilInterface()->formatStatus(text, sizeof text, status);
    status->dispose();
    return QString::fromUtf8(text);
}

QString TCoduriMotor::Primul() const { return Gds.isEmpty() ? QString() : QString::number(Gds.first()); }

TCoduriMotor TCoduriMotor::DinVector(const intptr_t *v)
{
    TCoduriMotor c;
    if (!v)
        return c;
    // The SQLCODE is derived by the client library from the whole vector, before the walk below
    // moves v.
    c.Sql = int(isc_sqlcode(reinterpret_cast<const ISC_STATUS *>(v)));
    // Each entry is a type tag followed by its value; only engine codes and unix errno values are
    // kept, in vector order.
    while (*v != isc_arg_end) {
        const intptr_t tip = *v++;
        switch (tip) {
        case isc_arg_gds:
            c.Gds << qint64(*v++);
            break;
        case isc_arg_unix:
            c.Sistem << int(*v++);
            break;
        case isc_arg_cstring:
            // A counted string carries two values, its length and its pointer.
            v += 2;
            break;
        default:   // strings, numbers, warnings, SQLSTATE: one value each
            ++v;
            break;
        }
    }
    return c;
}

TCoduriMotor TCoduriMotor::DinText(const QString &text, int codSql)
{
    TCoduriMotor c;
    c.Sql = codSql;
    // In the order the engine wrote them: the first names the failure, the next ones its cause.
    QList<std::pair<qsizetype, qint64>> gasite;
    for (const TTipar &t : Tipare()) {
        const QRegularExpressionMatch m = t.re.match(text);
        if (m.hasMatch())
            gasite.append({m.capturedStart(), t.cod});
    }
    // Stable, so codes matched at the same offset keep the order of kCoduri: a code found at
    // offset 40 and one at 0 give Gds = {second, first}.
    std::stable_sort(gasite.begin(), gasite.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &g : gasite)
        c.Gds << g.second;
    // "exception N", its name, then its message, each a line of the engine's text.
    if (c.Are(isc_except)) {
        // Lines are cut at each newline, with an optional leading dash, and at a dash with blanks
        // on both sides.
        const QStringList linii = text.split(QRegularExpression(QStringLiteral("\\n-?|\\s-\\s")), Qt::SkipEmptyParts);
        const auto t = std::find_if(Tipare().begin(), Tipare().end(), [](const TTipar &x) { return x.cod == isc_except; });
        // The exception's line is followed by its name, so the message is two lines on; i + 2 <
        // size keeps that index in range.
        for (qsizetype i = 0; t != Tipare().end() && i + 2 < linii.size(); ++i)
            if (t->re.match(linii[i]).hasMatch()) {
                c.MesajExceptie = linii[i + 2].trimmed();
                break;
            }
    }
    // The system text is taken in the local 8-bit encoding and compared without case; each errno
    // is added at most once.
    for (int e : kSistem)
        if (text.contains(QString::fromLocal8Bit(std::strerror(e)), Qt::CaseInsensitive))
            c.Sistem << e;
    return c;
}

TCoduriMotor TCoduriMotor::DinEroare(const QSqlError &eroare)
{
    // Joined with a newline so DinText's line split keeps the two texts apart; a native code that
    // is not a number gives SQLCODE 0.
    return DinText(eroare.databaseText() + QLatin1Char('\n') + eroare.driverText(), eroare.nativeErrorCode().toInt());
}
