#pragma once
#include <QDateTime>
#include <QString>

// One typed cell value as a spreadsheet holds it.
struct TCelula
{
    enum TTip { tcGol, tcEroare, tcText, tcNumar, tcData, tcBoolean };

    TTip Tip = tcGol;
    QString Text;       // Text
    double Numar = 0;   // Numar; Boolean as 0 or 1
    QDateTime Data;     // Data, without time zone
    // Numar: the decimals the cell's number format shows, -1 for the general format (as many as needed).
    int Zecimale = -1;

    static TCelula DinText(QString text);
    static TCelula DinNumar(double numar, int zecimale = -1);
    static TCelula DinData(QDateTime data);
    static TCelula DinBoolean(bool valoare);
    static TCelula DeEroare();

    bool operator==(const TCelula &) const = default;
};

// The text the import takes from a cell: empty, "#Eroare", the text itself, the number with ","
// decimals, the date as dd/mm/yyyy (with hh:mm:ss when it has a time), "True" or "False".
QString TextCelula(const TCelula &celula);

// A number as the program's fixed format settings write it: up to 15 significant digits, ",";
// with `zecimale` >= 0, rounded to that many decimals as a spreadsheet shows it ("8,33").
QString NumarInText(double numar, int zecimale = -1);

// The decimals a number format code shows ("0.00" 2, "#,##0" 0), -1 for the general format and
// for those that show something else than the value (percent, scientific, text, dates).
int ZecimaleFormat(const QString &cod);
// The decimals a displayed text shows for the value, when it is the value written with them
// ("8,33" for 8.3333 gives 2); -1 when it is not.
int ZecimaleAfisate(const QString &afisat, double valoare);

// A date written in ISO 8601 ("2005-03-14", "2005-03-14T13:30:00.000Z"), as written: the time
// zone, if any, is dropped. Invalid when the text is no such date.
QDateTime DataIso(QStringView text);

// The day a spreadsheet serial number means, in the 1900 system (with its fictitious
// 29 February 1900) or in the 1904 system; the fraction is the time of day.
QDateTime DataDinSerial(double serial, bool sistem1904);
