/*
 * Turns a caught exception into the message shown to the user, while EOprireProces is always
 * rethrown by both functions.
 */
#include "UAfisareErori.h"
#include "UEroare.h"
#include "UPrompter.h"

QString TextEroare(const std::exception_ptr &eroare)
{
    try {
        std::rethrow_exception(eroare);
    } catch (const EOprireProces &) {
        throw;
    } catch (const EEroare &e) {
        return e.Mesaj();
    } catch (const std::exception &e) {
        return QStringLiteral("A aparut o eroare neasteptata: %1").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return QStringLiteral("A aparut o eroare neasteptata.");
    }
}

void ArataEroarea(const std::exception_ptr &eroare) { UI::Eroare(TextEroare(eroare)); }

// Returns true when the action finishes and false after its error is shown.
bool IncearcaSiArata(const std::function<void()> &actiune)
{
    try {
        actiune();
        return true;
    } catch (const EOprireProces &) {
        throw;
    } catch (...) {
        ArataEroarea(std::current_exception());
    }
    return false;
}
