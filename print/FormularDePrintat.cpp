/*
 * Implements a page widget whose fixed pixel size comes from its millimetre width and height and
 * the zoom. It paints a background picture stretched into a cached image, which is rebuilt only
 * when the widget's size changes or when a setter clears it. Text areas are direct children found
 * by object name. Background files pass through FisierFundal when read and written.
 * SetBkImage_FileName either loads or saves that file, depending on whether a layout is being
 * loaded and on the picture already held.
 */
#include "FormularDePrintat.h"
#include "QFormularTextArea.h"
#include "UCapabilitatiImprimanta.h"

#include "UDirectorProgram.h"
#include "UEroare.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>
#include <cmath>

namespace {
const QString PrefixArie = QStringLiteral("FormularTextArea");

// A drive path ("C:\\...") or, on this platform, an absolute path that is not a network one.
bool EsteNumeLocal(const QString &nume)
{
    // Accepts "C:\\scan.jpg" and "/home/scan.jpg" but rejects "//server/scan.jpg".
    if (nume.mid(1, 2) == QLatin1String(":\\"))
        return true;
    return nume.startsWith(QLatin1Char('/')) && !nume.startsWith(QLatin1String("//"));
}
}

QByteArray FisierFundal::Codeaza(QByteArray date)
{
    char *p = date.data();
    // Each byte is XORed with Cheie, so applying this twice gives back the original bytes.
    for (qsizetype i = 0, n = date.size(); i < n; ++i)
        p[i] = char(quint8(p[i]) ^ Cheie);
    return date;
}

QImage FisierFundal::Decodeaza(const QByteArray &jpeg, const QString &cale)
{
    QBuffer buf;
    buf.setData(jpeg);
    buf.open(QIODevice::ReadOnly);
    // The format is forced to JPEG, whatever the bytes hold.
    QImageReader r(&buf, "jpeg");
    QImage img = r.read();
    if (img.isNull())
        throw EEroare(QStringLiteral("Fisierul %1 nu contine o imagine de fundal valida (%2)")
                          .arg(cale, r.errorString()));
    return img;
}

TFormularDePrintat::TFormularDePrintat(QWidget *parent) : QWidget(parent)
{
    // Every paint covers the whole widget, either with a white fill or with the cache, so Qt need
    // not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdatePixelSize();
}

double TFormularDePrintat::ScreenDpi(double zoom) { return 96.0 * zoom / 100.0 * 1.051403996; }

double TFormularDePrintat::ScreenDpi() const { return ScreenDpi(m_zoom); }

// At zoom 100, ScreenDpi is about 100.93, so 210 mm gives 21196.3 / 25.4 ≈ 834.5, which truncates
// to 834 pixels.
int TFormularDePrintat::MmToPixels(double dpi, double mm) { return int(std::trunc(mm * dpi / 25.4)); }

double TFormularDePrintat::PixelsToMm(int px, double dpi) { return px * 25.4 / dpi; }

void TFormularDePrintat::UpdatePixelSize()
{
    const double dpi = ScreenDpi();
    setFixedSize(MmToPixels(dpi, m_latime), MmToPixels(dpi, m_inaltime));
}

void TFormularDePrintat::SetZoom(double v)
{
    if (v == m_zoom)
        return;
    m_zoom = v;
    UpdatePixelSize();
    // Areas are told only after the page has its new pixel size.
    for (TFormularTextArea *a : TextAreas())
        a->ZoomChanged();
    update();
}

void TFormularDePrintat::SetLatime(double v)
{
    m_latime = v;
    UpdatePixelSize();
}

void TFormularDePrintat::SetInaltime(double v)
{
    m_inaltime = v;
    UpdatePixelSize();
}

void TFormularDePrintat::resizeEvent(QResizeEvent *e)
{
    // Any outside resize is forced back to the size computed from the millimetres.
    QWidget::resizeEvent(e);
    // The pixel size always follows the millimetres.
    UpdatePixelSize();
}

QList<TFormularTextArea *> TFormularDePrintat::TextAreas() const
{
    return findChildren<TFormularTextArea *>(QString(), Qt::FindDirectChildrenOnly);
}

TFormularTextArea *TFormularDePrintat::FindTextArea(int n) const
{
    // For example, n = 3 looks for "FormularTextArea3"; a widget with that name that is not a text
    // area yields null.
    const QString nume = PrefixArie + QString::number(n);
    for (QObject *c : children())
        if (c->isWidgetType() && c->objectName() == nume)
            return qobject_cast<TFormularTextArea *>(c);
    return nullptr;
}

int TFormularDePrintat::HighestTextAreaNumber() const
{
    int maxim = 0;
    for (QObject *c : children()) {
        if (!c->isWidgetType())
            continue;
        const QString nume = c->objectName();
        // Digits are gathered from anywhere after the prefix, so "FormularTextArea1a2" counts as
        // 12. Names without digits are skipped, and the result is 0 when none match.
        if (nume.size() <= PrefixArie.size() || !nume.startsWith(PrefixArie))
            continue;
        QString cifre;
        for (QChar ch : QStringView(nume).mid(PrefixArie.size()))
            if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                cifre += ch;
        bool ok = false;
        const int n = cifre.toInt(&ok);
        if (ok)
            maxim = std::max(maxim, n);
    }
    return maxim;
}

void TFormularDePrintat::ArataFundal(const QImage &imagine)
{
    // The picture carries no JPEG bytes, so SetBkImage_FileName and SetBkImage never write it to a
    // file.
    m_cache = QImage();
    m_bk = {imagine, {}};
    update();
}

void TFormularDePrintat::SetBkImage(const TImagine &v)
{
    m_cache = QImage();
    m_bk = v;
    update();
    // Writes back only when a file name is set and no layout is loading; a non-JPEG picture makes
    // SaveBkImageToFile do nothing.
    if (!m_bkFileName.isEmpty() && !m_seIncarca)
        SaveBkImageToFile(m_bkFileName);
}

void TFormularDePrintat::RefreshBkCache()
{
    // A cache of the right size is reused; the background setters clear it to force a rebuild.
    if (m_cache.size() == size())
        return;
    m_cache = QImage(size(), QImage::Format_RGB32);
    m_cache.fill(Qt::white);
    if (m_bk.Gol())
        return;
    QPainter p(&m_cache);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched to (0, 0)-(Width - 1, Height - 1), the right and bottom edges exclusive.
    p.drawImage(QRect(0, 0, width() - 1, height() - 1), m_bk.Imagine);
}

void TFormularDePrintat::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    if (m_bk.Gol()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    RefreshBkCache();
    p.drawImage(e->rect(), m_cache, e->rect());
}

void TFormularDePrintat::LoadBkImageFromFile(const QString &path)
{
    QString cale = path;
    // A missing path falls back to its last component beside the program, e.g.
    // "D:\\Formulare\\pag1.jpg" becomes FisierProgram("pag1.jpg").
    if (!QFileInfo(cale).isFile()) {
        // Layouts carry absolute paths of another machine; the files lie beside the program.
        const QString nume = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
        cale = FisierProgram(nume);
    }
    QFile f(cale);
    if (!QFileInfo(cale).isFile() || !f.open(QIODevice::ReadOnly))
        throw EEroare(QStringLiteral("Nu pot citi din fisierul %1").arg(cale));
    // Turns the file bytes back into JPEG bytes, so m_bk.Jpeg holds plain JPEG.
    const QByteArray jpeg = FisierFundal::Codeaza(f.readAll());
    QImage img = FisierFundal::Decodeaza(jpeg, cale);
    m_cache = QImage();
    m_bk = {img, jpeg};
    update();
}

void TFormularDePrintat::SaveBkImageToFile(const QString &path) const
{
    if (!m_bk.EsteJpeg())
        return;
    const QString cale = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QDir().mkpath(QFileInfo(cale).absolutePath());
    QSaveFile f(cale);
    // QSaveFile replaces the target only after every byte was written and the commit succeeded;
    // otherwise the method throws.
    if (!f.open(QIODevice::WriteOnly) || f.write(FisierFundal::Codeaza(m_bk.Jpeg)) != m_bk.Jpeg.size() || !f.commit())
        throw EEroare(QStringLiteral("Nu pot scrie in fisierul %1").arg(path));
}

void TFormularDePrintat::AppendTrace(const QString &cuvant)
{
    m_dummyMsg = m_dummyMsg.isEmpty() ? cuvant : m_dummyMsg + QLatin1Char('-') + cuvant;
}

void TFormularDePrintat::SetBkImage_FileName(const QString &v)
{
    // The counter prefixes the trace, e.g. a third assignment that saves gives "3: nonvid-savefn".
    ++m_atribuiri;
    m_dummyMsg.clear();
    QString nume = v;
    if (nume.isEmpty()) {
        AppendTrace(QStringLiteral("reset"));
    } else {
        AppendTrace(QStringLiteral("nonvid"));
        // These throws leave m_bkFileName and the trace prefix as they were.
        if (nume.size() < 3)
            throw EEroare(QStringLiteral("%1 nu este un nume valid").arg(nume));
        if (!EsteNumeLocal(nume))
            throw EEroare(QStringLiteral("%1 nu este un nume valid, vrea sa am un nume LOCAL (nu de pe retea)").arg(nume));
        // Loads while a layout loads, or when the file exists and no picture is held yet.
        // Otherwise a held JPEG is saved under the new name.
        if (m_seIncarca || (QFileInfo(nume).isFile() && m_bk.Gol())) {
            AppendTrace(QStringLiteral("loadfn"));
            try {
                LoadBkImageFromFile(nume);
            } catch (const EEroare &) {
                // A page without its scan simply shows no background.
                nume.clear();
            }
        } else if (m_bk.EsteJpeg()) {
            AppendTrace(QStringLiteral("savefn"));
            // An exception from saving propagates before m_bkFileName is updated.
            SaveBkImageToFile(nume);
        } else {
            AppendTrace(m_bk.Gol() ? QStringLiteral("nographic") : QStringLiteral("QImage"));
            nume.clear();
        }
    }
    m_bkFileName = nume;
    m_dummyMsg = QString::number(m_atribuiri) + QStringLiteral(": ") + m_dummyMsg;
}
