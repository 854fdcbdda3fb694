#include "UExportInFundal.h"
#include "UCitireInBloc.h"
#include "UDm.h"
#include "UEroare.h"
#include "ULucrareTiparire.h"
#include "UUmplereFormular.h"
#include "UVerificareTiparire.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>
#include <deque>
#include <exception>

namespace {
// A step of the window's thread never holds it longer than this, so events keep flowing.
constexpr int PasMs = 15;
// Filled students waiting to be drawn, at most: the fill never runs far ahead of the drawing.
constexpr size_t CoadaMaxima = 16;
} // namespace

struct TExportInFundal::TStare
{
    std::shared_ptr<const TDocumentFormular> Document;
    QList<int> Pagini, Elevi;
    bool Proba = false, Strict = false;
    QString Fisier;

    // Shared with the drawing thread, under the mutex.
    QMutex Mutex;
    QWaitCondition Semnal;
    std::deque<TVerificareElev> Coada;
    bool Terminat = false;      // every student filled or the run stopped: nothing more comes
    bool Oprit = false;         // stop after the page being drawn
    bool Abandonat = false;     // stopped by an error of the caller's: no file at all
    int Desenati = 0;           // students drawn
    int Pagini_ = 0;            // pages drawn
    std::exception_ptr Eroare;
    QList<TTiparire> DeInregistrat;
};

TExportInFundal::TExportInFundal(std::shared_ptr<const TDocumentFormular> document, QList<int> pagini,
                                 QList<int> elevi, bool proba, QString fisier, bool strict)
    : m_s(std::make_unique<TStare>())
{
    m_s->Document = std::move(document);
    m_s->Pagini = std::move(pagini);
    m_s->Elevi = std::move(elevi);
    m_s->Proba = proba;
    m_s->Strict = strict;
    m_s->Fisier = std::move(fisier);
}

TExportInFundal::~TExportInFundal() = default;

TRezultatTiparire TExportInFundal::Ruleaza(const std::function<bool(int)> &progres)
{
    TStare &s = *m_s;
    const QList<TPaginaDeTiparit> calibrate = PaginiCalibrate(s.Pagini);
    // Opened here, so a file that cannot be written is said before anything else happens.
    auto pdf = std::make_unique<TFisierPdf>(s.Fisier, TitluPagini(s.Pagini),
                                            s.Document->Pagini.value(s.Pagini.value(0)).Hartie);
    TRezultatTiparire r;
    QEventLoop bucla;
    const auto oprit = [&s] {
        QMutexLocker l(&s.Mutex);
        return s.Oprit;
    };
    // Progress: the students drawn and those refused, as the window's thread learns of them.
    // Whatever the caller raises (a signal that ends the program) abandons the file; the error
    // is raised again once the drawing thread is done.
    int trecuti = 0, raportati = 0;
    std::exception_ptr eroareProgres;
    const auto intreaba = [&] {
        int desenati;
        {
            QMutexLocker l(&s.Mutex);
            desenati = s.Desenati;
        }
        const int total = desenati + trecuti;
        if (total == raportati)
            return;
        raportati = total;
        if (progres && !progres(total)) {
            QMutexLocker l(&s.Mutex);
            s.Oprit = true;
            s.Semnal.wakeAll();
        }
    };
    const auto raporteaza = [&] {
        try {
            intreaba();
        } catch (...) {
            eroareProgres = std::current_exception();
            QMutexLocker l(&s.Mutex);
            s.Oprit = s.Abandonat = true;
            s.Semnal.wakeAll();
        }
    };

    // The drawing thread: the pages of each student as they come, until told there are no more; it
    // ends the job and writes the file.
    QThread *desen = QThread::create([&] {
        try {
            for (;;) {
                TVerificareElev v;
                {
                    QMutexLocker l(&s.Mutex);
                    while (s.Coada.empty() && !s.Terminat && !s.Oprit)
                        s.Semnal.wait(&s.Mutex);
                    if (s.Oprit || s.Coada.empty())
                        break;
                    v = std::move(s.Coada.front());
                    s.Coada.pop_front();
                    s.Semnal.wakeAll();
                }
                for (int i = 0; i < v.Umplute.size() && i < calibrate.size(); ++i) {
                    // "Renunt" stops after the page being drawn.
                    if (i > 0 && oprit())
                        break;
                    pdf->Lucrare().Tipareste(v.Umplute[i], calibrate[i].Calibrare, s.Proba);
                    QMutexLocker l(&s.Mutex);
                    ++s.Pagini_;
                }
                {
                    QMutexLocker l(&s.Mutex);
                    ++s.Desenati;
                }
                QMetaObject::invokeMethod(&bucla, raporteaza, Qt::QueuedConnection);
            }
            // The last word is the caller's: every student drawn is reported, and may still abandon the file.
            QMetaObject::invokeMethod(&bucla, raporteaza, Qt::BlockingQueuedConnection);
            // The job ends on the thread that drew it: the fonts it embeds belong to this thread.
            if (s.Pagini_ > 0 && !s.Abandonat)
                s.DeInregistrat = pdf->Scrie();
        } catch (...) {
            QMutexLocker l(&s.Mutex);
            s.Eroare = std::current_exception();
        }
        // A file never written leaves nothing behind.
        pdf.reset();
    });

    // The window's thread: the reads and the fills, a step at a time.
    TCitireInBloc bloc(*DM, s.Elevi.size() >= 10 ? TCitireInBloc::TotiElevii : TCitireInBloc::UnElev);
    TUmplereFormular umplere(s.Document);
    QStringList campuri;
    for (int p : s.Pagini)
        for (const TArieFormular &a : s.Document->Pagini.value(p).Arii)
            if (!a.Denumire1.trimmed().isEmpty() && !campuri.contains(a.Denumire1))
                campuri << a.Denumire1;
    int citite = 0, urmatorul = 0;
    std::exception_ptr eroareCitire;
    const auto termina = [&s] {
        QMutexLocker l(&s.Mutex);
        s.Terminat = true;
        s.Semnal.wakeAll();
    };
    QTimer pas;
    pas.setInterval(0);
    QObject::connect(&pas, &QTimer::timeout, &bucla, [&] {
        QElapsedTimer t;
        t.start();
        if (oprit() || urmatorul >= s.Elevi.size()) {
            pas.stop();
            termina();
            return;
        }
        try {
        while (t.elapsed() < PasMs) {
            // First every field once for the whole class: each is one query, the fills then only look up.
            if (citite < campuri.size() && !s.Elevi.isEmpty()) {
                QString f, p, c;
                TDM::DescompuneCod(campuri[citite++], f, p, c);
                DM->LinieProfil(f, p, c);
                DM->CitesteValoare(f, p, c, s.Elevi.first(), -1);
                continue;
            }
            if (urmatorul >= s.Elevi.size())
                break;
            {
                QMutexLocker l(&s.Mutex);
                if (s.Coada.size() >= CoadaMaxima)
                    break;
            }
            const int id = s.Elevi[urmatorul++];
            TVerificareElev v = VerificaElevul(umplere, s.Pagini, id);
            if (v.Refuzat(s.Strict)) {
                QStringList motive = v.Linii(TConstatare::Eroare);
                if (s.Strict)
                    motive << v.Linii(TConstatare::Avertisment);
                r.Esecuri << TEsecElev{id, motive.join(QLatin1Char('\n'))};
                ++trecuti;
                continue;
            }
            for (const QString &a : v.Linii(TConstatare::Avertisment))
                r.Avertismente << TEsecElev{id, a};
            QMutexLocker l(&s.Mutex);
            s.Coada.push_back(std::move(v));
            s.Semnal.wakeOne();
        }
        } catch (...) {
            // Nothing may leave through the event loop: the run stops and the error is raised after it.
            eroareCitire = std::current_exception();
            pas.stop();
            {
                QMutexLocker l(&s.Mutex);
                s.Oprit = true;
            }
            termina();
        }
    });
    QObject::connect(desen, &QThread::finished, &bucla, &QEventLoop::quit);
    desen->start();
    pas.start();
    bucla.exec();
    desen->wait();
    delete desen;
    pas.stop();

    if (eroareProgres)
        std::rethrow_exception(eroareProgres);
    if (eroareCitire)
        std::rethrow_exception(eroareCitire);
    if (s.Eroare)
        std::rethrow_exception(s.Eroare);
    TLucrareTiparire::InregistreazaPaginile(s.DeInregistrat);
    r.Pagini = s.Pagini_;
    r.Elevi = s.Desenati + trecuti;
    r.Oprit = r.Elevi < s.Elevi.size();
    return r;
}
