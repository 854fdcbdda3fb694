#include "UTiparireInFundal.h"
#include "UCitireInBloc.h"
#include "UDenumireInregistrare.h"
#include "UDm.h"
#include "UEroare.h"
#include "ULucrareTiparire.h"
#include "UUmplereFormular.h"
#include "UVerificareTiparire.h"

#include <QCoreApplication>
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

struct TTiparireInFundal::TStare
{
    std::shared_ptr<const TDocumentFormular> Document;
    QList<TPaginaDeTiparit> Pagini;
    QList<int> Elevi;
    TOptiuni Optiuni;

    // Shared with the drawing thread, under the mutex.
    QMutex Mutex;
    QWaitCondition Semnal;
    std::deque<TVerificareElev> Coada;
    bool Terminat = false;      // no more students come: the drawing thread ends with the queue
    bool Oprit = false;         // stop after the page being drawn
    bool Abandonat = false;     // stopped by an error of the caller's: the job is not finished
    int Desenati = 0;           // students drawn
    int PaginiDesenate = 0;
    std::exception_ptr Eroare;
};

TTiparireInFundal::TTiparireInFundal(std::shared_ptr<const TDocumentFormular> document, QList<TPaginaDeTiparit> pagini,
                                     QList<int> elevi, TOptiuni optiuni)
    : m_s(std::make_unique<TStare>())
{
    m_s->Document = std::move(document);
    m_s->Pagini = std::move(pagini);
    m_s->Elevi = std::move(elevi);
    m_s->Optiuni = optiuni;
}

TTiparireInFundal::~TTiparireInFundal() = default;

TRezultatTiparire TTiparireInFundal::Ruleaza(TLucrareTiparire &lucrare, const std::function<void(bool)> &incheie,
                                             const std::function<bool(int)> &progres)
{
    TStare &s = *m_s;
    TRezultatTiparire r;
    QEventLoop bucla;
    const auto oprit = [&s] {
        QMutexLocker l(&s.Mutex);
        return s.Oprit;
    };
    const auto opreste = [&s](bool abandonat) {
        QMutexLocker l(&s.Mutex);
        s.Oprit = true;
        s.Abandonat = s.Abandonat || abandonat;
        s.Semnal.wakeAll();
    };

    // Progress: the students drawn and those refused, as the window's thread learns of them.
    // Whatever the caller raises (a signal that ends the program) abandons the job; the error is
    // raised again once the drawing thread is done.
    int refuzati = 0, raportati = 0;
    std::exception_ptr eroareFereastra;
    const auto intreaba = [&] {
        int desenati;
        {
            QMutexLocker l(&s.Mutex);
            desenati = s.Desenati;
        }
        const int total = desenati + refuzati;
        if (total == raportati)
            return;
        raportati = total;
        if (progres && !progres(total))
            opreste(false);
    };
    const auto raporteaza = [&] {
        try {
            intreaba();
        } catch (...) {
            eroareFereastra = std::current_exception();
            opreste(true);
        }
    };

    // The drawing thread: the pages of each student as they come, until told there are no more.
    const bool peHartie = lucrare.Mod(false) == TModTiparire::Imprimanta;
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
                for (int i = 0; i < v.Umplute.size() && i < s.Pagini.size(); ++i) {
                    // "Renunt" stops after the page being drawn.
                    if (i > 0 && oprit())
                        break;
                    const TPaginaUmpluta &p = v.Umplute[i];
                    const TModTiparire mod = lucrare.Mod(s.Optiuni.Proba);
                    if (mod == TModTiparire::Imprimanta) {
                        // The register lives on the window's thread: the row is written there first.
                        std::exception_ptr e;
                        QMetaObject::invokeMethod(
                            &bucla,
                            [&] {
                                try {
                                    lucrare.Inregistreaza(p, mod);
                                } catch (...) {
                                    e = std::current_exception();
                                }
                            },
                            Qt::BlockingQueuedConnection);
                        if (e)
                            std::rethrow_exception(e);
                    } else {
                        lucrare.Inregistreaza(p, mod);
                    }
                    lucrare.Deseneaza(p, s.Pagini[i].Calibrare, s.Optiuni.Proba);
                    QMutexLocker l(&s.Mutex);
                    ++s.PaginiDesenate;
                }
                {
                    QMutexLocker l(&s.Mutex);
                    ++s.Desenati;
                }
                // On paper the answer is awaited: "Renunt" then stops right after this student's
                // sheet, as the user saw it come out, whatever the reads have prepared meanwhile.
                QMetaObject::invokeMethod(&bucla, raporteaza, peHartie ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
            }
            // The last word is the caller's: every student drawn is reported, and may still abandon the job.
            QMetaObject::invokeMethod(&bucla, raporteaza, Qt::BlockingQueuedConnection);
        } catch (...) {
            QMutexLocker l(&s.Mutex);
            s.Eroare = std::current_exception();
        }
        try {
            bool desenate;
            {
                QMutexLocker l(&s.Mutex);
                desenate = s.PaginiDesenate > 0 && !s.Abandonat && !s.Eroare;
            }
            // The job ends on the thread that drew it: the fonts it embeds belong to this thread.
            incheie(desenate);
        } catch (...) {
            QMutexLocker l(&s.Mutex);
            if (!s.Eroare)
                s.Eroare = std::current_exception();
        }
    });

    // The window's thread: the reads and the fills, a step at a time.
    TCitireInBloc bloc(*DM, s.Elevi.size() >= 10 ? TCitireInBloc::TotiElevii : TCitireInBloc::UnElev);
    TUmplereFormular umplere(s.Document);
    QList<int> indexuri;
    QStringList campuri;
    for (const TPaginaDeTiparit &p : s.Pagini) {
        indexuri << p.Index;
        for (const TArieFormular &a : s.Document->Pagini.value(p.Index).Arii)
            if (!a.Denumire1.trimmed().isEmpty() && !campuri.contains(a.Denumire1))
                campuri << a.Denumire1;
    }
    int citite = 0, urmatorul = 0;
    std::exception_ptr eroareCitire;
    QTimer pas;
    pas.setInterval(0);
    const auto termina = [&] {
        pas.stop();
        QMutexLocker l(&s.Mutex);
        s.Terminat = true;
        s.Semnal.wakeAll();
    };
    QObject::connect(&pas, &QTimer::timeout, &bucla, [&] {
        if (oprit() || urmatorul >= s.Elevi.size()) {
            termina();
            return;
        }
        QElapsedTimer t;
        t.start();
        try {
            while (t.elapsed() < PasMs) {
                // First every field once for the whole class: each is one query, the fills then only look up.
                if (citite < campuri.size()) {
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
                TVerificareElev v = VerificaElevul(umplere, indexuri, id);
                if (v.Refuzat(s.Optiuni.Strict)) {
                    QStringList motive = v.Linii(TConstatare::Eroare);
                    if (s.Optiuni.Strict)
                        motive << v.Linii(TConstatare::Avertisment);
                    r.Esecuri << TEsecElev{id, motive.join(QLatin1Char('\n'))};
                    ++refuzati;
                    raporteaza();
                    // The students before it are still drawn; none after it.
                    if (s.Optiuni.OpresteLaRefuz) {
                        termina();
                        return;
                    }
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
            opreste(true);
            termina();
        }
    });
    QObject::connect(desen, &QThread::finished, &bucla, &QEventLoop::quit);
    desen->start();
    pas.start();
    bucla.exec();
    pas.stop();
    // Ended from outside (the program is stopping and ends every event loop): the job is abandoned,
    // and the caller is asked once more, so that its reason to stop is raised.
    const bool dinAfara = !desen->isFinished();
    if (dinAfara)
        opreste(true);
    // The drawing thread may be waiting on this one: its calls are answered until it ends.
    while (!desen->wait(10))
        QCoreApplication::sendPostedEvents(&bucla);
    delete desen;
    if (dinAfara && progres && !eroareFereastra) {
        try {
            progres(s.Desenati + refuzati);
        } catch (...) {
            eroareFereastra = std::current_exception();
        }
    }

    if (eroareFereastra)
        std::rethrow_exception(eroareFereastra);
    if (eroareCitire)
        std::rethrow_exception(eroareCitire);
    if (s.Eroare)
        std::rethrow_exception(s.Eroare);
    r.Pagini = s.PaginiDesenate;
    r.Elevi = s.Desenati + refuzati;
    r.Oprit = r.Elevi < s.Elevi.size();
    return r;
}

TRezultatTiparire TTiparireInFundal::Pdf(std::shared_ptr<const TDocumentFormular> document, const QList<int> &pagini,
                                         const QList<int> &elevi, bool proba, const QString &fisier,
                                         const std::function<bool(int)> &progres, bool strict)
{
    const QList<TPaginaDeTiparit> calibrate = PaginiCalibrate(pagini);
    // Opened here, so a file that cannot be written is said before anything else happens.
    const QString cine = elevi.size() == 1 ? NumeElev(elevi.first()) : QStringLiteral("%1 elevi").arg(elevi.size());
    TFisierPdf pdf(fisier, TitluPdf(*document, pagini, cine), document->Pagini.value(pagini.value(0)).Hartie);
    QList<TTiparire> deInregistrat;
    bool scris = false;
    TRezultatTiparire r =
        TTiparireInFundal(std::move(document), calibrate, elevi, {proba, strict, false})
            .Ruleaza(pdf.Lucrare(),
                     [&](bool desenate) {
                         if (desenate)
                             deInregistrat = pdf.Scrie();
                         else
                             pdf.Renunta();
                         scris = desenate;
                     },
                     progres);
    TLucrareTiparire::InregistreazaPaginile(deInregistrat);
    // A file abandoned holds no page.
    if (!scris)
        r.Pagini = 0;
    return r;
}
