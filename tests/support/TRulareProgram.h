#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

// A run of the program as a script starts it: no display and no platform chosen, its settings
// in a folder of the test.
struct TRulareProgram
{
    int Cod = -1;            // -1 when it crashed or did not end within two minutes
    QString Iesire, Erori;
};

// `mediu` adds variables to that environment (QT_QPA_PLATFORM=xcb: a platform asked for, no display).
TRulareProgram RuleazaProgram(const QString &program, const QStringList &argumente, const QString &dosarSetari,
                              const QMap<QString, QString> &mediu = {});
