#pragma once
#include <QString>

// The folder of the program's executable, where the files the build makes live.
// Tests point it at a temporary folder of their own.
QString DirectorProgram();          // with a trailing "/"
void SeteazaDirectorProgram(const QString &dir);
QString FisierProgram(const QString &nume);   // DirectorProgram() + nume

// The folder of the user's data ("DB/", "licenta.lic", "certavo.ini"): the program's folder when
// it can be written there, else (a system-wide install) the user's data folder, into which the
// data files the program's folder holds are copied on first use. EEroare naming the file when
// that copy fails.
QString DirectorDate();             // with a trailing "/"
QString FisierDate(const QString &nume);      // DirectorDate() + nume
// Tests: the program's folder is taken as read-only, and the user's data folder is this one.
void SeteazaDirectorDateUtilizator(const QString &dir);
