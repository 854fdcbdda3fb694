#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

// The whole content of a file; empty when it cannot be read.
inline QByteArray CitesteFisier(const QString &cale)
{
    QFile f(cale);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a file whole; the test fails when it cannot.
inline void ScrieFisier(const QString &cale, const QByteArray &date)
{
    QFile f(cale);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(date);
}
