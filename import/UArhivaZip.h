#pragma once
#include <QByteArray>
#include <QString>

struct zip;

// A ZIP archive opened for reading; every entry is inflated under a fixed bound, so a small
// crafted archive cannot fill the memory.
class TArhivaZip
{
public:
    // A sheet's XML of 20,000 rows and 40 columns is about 50 MiB; the bound leaves room for several
    // times that, while the sheet's own cell bound keeps what is read proportional.
    static constexpr qint64 LimitaDezarhivare = 256 * 1024 * 1024;

    explicit TArhivaZip(const QString &cale); // EEroare when it is no sound ZIP
    ~TArhivaZip();
    TArhivaZip(const TArhivaZip &) = delete;
    TArhivaZip &operator=(const TArhivaZip &) = delete;

    bool Contine(const QString &nume) const;
    // EEroare when missing, damaged or larger than the bound once inflated.
    QByteArray Citeste(const QString &nume) const;

private:
    zip *m_zip = nullptr;
};
