#pragma once
#include <QDialog>

class QPushButton;
class QTextBrowser;

// The user guide: a short Romanian guide shipped inside the program (with pictures of its own
// windows), shown beside the window it was opened from, at the section about that window.
class TGhidUtilizator : public QDialog
{
    Q_OBJECT
public:
    explicit TGhidUtilizator(QWidget *parinte = nullptr);

    // Scrolls to the section (an anchor of the guide); the table of contents when empty.
    void ArataSectiunea(const QString &sectiune);
    // The section shown now.
    QString Sectiunea() const;

    QTextBrowser *TextGhid;
    QPushButton *ButonCuprins, *ButonInapoi, *ButonInchide;
};

// The guide's page in the program's resources.
extern const char *const AdresaGhidului;

// Opens the guide at a section over the given window, reusing the guide already open there.
// Not modal: the user reads and works in the window at the same time.
TGhidUtilizator *DeschideGhidul(QWidget *fereastra, const QString &sectiune = {});
