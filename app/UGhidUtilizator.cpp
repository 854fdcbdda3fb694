/*
 * Shows the program's built-in HTML guide in a non-modal window with table of contents, back and
 * close buttons. ArataSectiunea jumps to a section by setting the fragment of the guide's URL.
 * DeschideGhidul reuses a guide that is already a direct child of the given window, or creates one
 * parented to it. It then shows, raises and activates the guide, which deletes itself when closed.
 */
#include "UGhidUtilizator.h"
#include "UButonComanda.h"
#include "UCentreazaForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

const char *const AdresaGhidului = "qrc:/ghid/ghid.html";

TGhidUtilizator::TGhidUtilizator(QWidget *parinte) : QDialog(parinte)
{
    setObjectName(QStringLiteral("GhidUtilizator"));
    setWindowTitle(QStringLiteral("Ghidul utilizatorului"));
    // A window of its own that stays beside (not over) the one it explains.
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    // Room for the guide's pages; CentreazaForm keeps it within the screen.
    resize(900, 640);

    TextGhid = new QTextBrowser(this);
    TextGhid->setObjectName(QStringLiteral("TextGhid"));
    // Links are not handed to an outside program.
    TextGhid->setOpenExternalLinks(false);
    TextGhid->setSource(QUrl(QString::fromLatin1(AdresaGhidului)));

    ButonCuprins = ButonComanda(QStringLiteral("ButonCuprins"), QStringLiteral("&Cuprins"), this);
    ButonInapoi = ButonComanda(QStringLiteral("ButonInapoi"), QStringLiteral("&Inapoi"), this);
    ButonInchide = ButonComanda(QStringLiteral("ButonInchide"), QStringLiteral("I&nchide"), this);
    connect(ButonCuprins, &QPushButton::clicked, this, [this] { ArataSectiunea({}); });
    connect(ButonInapoi, &QPushButton::clicked, TextGhid, &QTextBrowser::backward);
    // The back button follows the browser's history, and it starts disabled because there is no
    // history yet.
    connect(TextGhid, &QTextBrowser::backwardAvailable, ButonInapoi, &QPushButton::setEnabled);
    connect(ButonInchide, &QPushButton::clicked, this, &QDialog::close);
    ButonInapoi->setEnabled(false);

    auto *butoane = new QHBoxLayout;
    butoane->addWidget(ButonCuprins);
    butoane->addWidget(ButonInapoi);
    butoane->addStretch();
    butoane->addWidget(ButonInchide);
    auto *l = new QVBoxLayout(this);
    l->addWidget(TextGhid);
    l->addLayout(butoane);
    CentreazaForm(this);
}

void TGhidUtilizator::ArataSectiunea(const QString &sectiune)
{
    QUrl adresa(QString::fromLatin1(AdresaGhidului));
    // An empty section opens the "cuprins" anchor, the table of contents.
    adresa.setFragment(sectiune.isEmpty() ? QStringLiteral("cuprins") : sectiune);
    TextGhid->setSource(adresa);
}

QString TGhidUtilizator::Sectiunea() const { return TextGhid->source().fragment(); }

TGhidUtilizator *DeschideGhidul(QWidget *fereastra, const QString &sectiune)
{
    // Only a guide directly owned by this window is reused. A null window always gets a new guide
    // with no parent.
    TGhidUtilizator *ghid = fereastra ? fereastra->findChild<TGhidUtilizator *>(QString(), Qt::FindDirectChildrenOnly)
                                      : nullptr;
    // A child of the window it explains: a modal dialog does not block its own children.
    if (!ghid)
        ghid = new TGhidUtilizator(fereastra);
    ghid->ArataSectiunea(sectiune);
    ghid->show();
    ghid->raise();
    ghid->activateWindow();
    return ghid;
}
