#include "UTraducereQt.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstaleazaTraducereaQt()
{
    // Owned by the application, so it lives as long as the texts it translates.
    static QTranslator *traducere = nullptr;
    if (traducere)
        return true;
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral(":/traduceri/qtbase_ro.qm"))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducere = t;
    return true;
}
