#pragma once

class QDialog;

// At the paper prompt of new sheets, the user types the first sheet's number when none is
// proposed (a register without sheets yet); any other dialog is left as it is.
void ScrieNumarulFoii(QDialog *d);
