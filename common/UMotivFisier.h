#pragma once
#include <QString>

// Why a file cannot be read, or a folder written, said in Romanian with what to do about it
// (the system's own texts are English). The path is named in the text.
QString MotivFisierNecitit(const QString &cale);
QString MotivDosarNescris(const QString &dosar);
