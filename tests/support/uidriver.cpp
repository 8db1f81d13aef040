/*
 * Runs the application inside the test process and works it through its window: items are looked
 * up by objectName, clicked and typed into with synthetic events, and each wait polls a condition
 * while the event loop runs. load() comes first, since the look-ups start at the engine's first
 * root object and find nothing before it. Logging in feeds a discovery reply to the device list,
 * then taps the row that appears. What was sent is parsed from the captured debug lines as it is
 * asked for.
 */
#include "uidriver.h"

#include "login/ssdpreply.h"
#include "login/udpyk.h"
#include "screensim.h"
#include "uiwalk.h"
#include "wiresession.h"

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QSet>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtTest/qtestkeyboard.h>

UiDriver::UiDriver()
    : m_startup(std::make_unique<Startup>())
{
    // Connected here, ahead of load(), so that warnings raised while the main window loads are
    // collected too.
    QObject::connect(&m_startup->engine(), &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            m_qmlWarnings.append(w.toString());
    });
}

UiDriver::~UiDriver() = default;

bool UiDriver::load()
{
    return m_startup->load();
}

void UiDriver::reply(const QString& address, const QByteArray& text)
{
    m_startup->deviceList().takeReply(text, QHostAddress(address));
}

void UiDriver::listVirtual(const QString& address)
{
    reply(address, SsdpReply::cannedVirtualReply());
}

namespace {

// QTRY's own time-out.
constexpr int kStepWaitMs = 5000;

} // namespace

bool UiDriver::isReady() const
{
    QObject* mu = find(QStringLiteral("mu"));
    QObject* busy = find(QStringLiteral("workinkScreenLoader"));
    // A missing tab bar or loader counts as not ready, so this can be polled while the screens are
    // still being built.
    return mu && busy && mu->property("visible").toBool() && !busy->property("active").toBool()
           && wireIdle(m_startup->deviceList().selectedHub().protocol());
}

QObject* UiDriver::model(const char* name) const
{
    // An unknown name gives an invalid variant and thus null.
    return m_startup->engine().rootContext()->contextProperty(QLatin1String(name)).value<QObject*>();
}

bool UiDriver::resize(const QSize& size)
{
    QQuickWindow* w = window();
    if (!w)
        return false;
    w->resize(size);
    // The content item takes its size when the window handles the resize event, so the window's
    // own size alone would not prove that the screen has been laid out anew.
    return QTest::qWaitFor([&] { return w->size() == size && w->contentItem()->size() == QSizeF(size); },
                           kStepWaitMs);
}

bool UiDriver::waitReady(int timeoutMs)
{
    return QTest::qWaitFor([this] { return isReady(); }, timeoutMs);
}

bool UiDriver::loginVirtual(const QString& address, const char* modelFlag, int rowWaitMs, int flagWaitMs)
{
    listVirtual(address);
    return tapRow(address, modelFlag, rowWaitMs, flagWaitMs);
}

bool UiDriver::tapRow(const QString& address, const char* modelFlag, int rowWaitMs, int flagWaitMs)
{
    const QString rowName = QStringLiteral("row_") + address;
    QQuickItem* row = nullptr;
    // The condition also stores the row, so the pointer is set once the wait succeeds.
    if (!QTest::qWaitFor([&] { return (row = item(rowName)) != nullptr; }, kStepWaitMs)) {
        qWarning("loginVirtual: no row %s", qPrintable(rowName));
        return false;
    }
    if (!QTest::qWaitFor([row] { return !row->property("m_busy").toBool(); }, rowWaitMs)) {
        qWarning("loginVirtual: %s still busy with its test login", qPrintable(rowName));
        return false;
    }
    if (!uiwalk::click(uiwalk::item(row, QStringLiteral("tap_") + address))) {
        qWarning("loginVirtual: %s not tappable", qPrintable(rowName));
        return false;
    }
    // A flag name the window does not have reads as false, so a misspelt one shows up as a
    // time-out here.
    if (!QTest::qWaitFor([&] { return window()->property(modelFlag).toBool(); }, flagWaitMs)) {
        qWarning("loginVirtual: %s never set after tapping %s", modelFlag, qPrintable(rowName));
        return false;
    }
    return true;
}

QQuickWindow* UiDriver::window() const
{
    const auto roots = m_startup->engine().rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}


QObject* UiDriver::find(const QString& name) const
{
    QQuickWindow* w = window();
    if (!w)
        return nullptr;
    // The window is no QQuickItem, so the walk from it follows QObject children only at that
    // level. The second walk starts at the content item to reach its visual children as well.
    if (QObject* found = uiwalk::find(w, name))
        return found;
    return uiwalk::find(w->contentItem(), name);
}

QQuickItem* UiDriver::item(const QString& name) const
{
    return qobject_cast<QQuickItem*>(find(name));
}

bool UiDriver::click(const QString& name)
{
    QQuickItem* target = item(name);
    if (!target || !target->isVisible() || !window())
        return false;
    // Scene coordinates are window coordinates: an item of 100 x 40 at (200, 300) is clicked at
    // (250, 320).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool UiDriver::type(const QString& name, const QString& text)
{
    if (!click(name))
        return false;
    // The click is there to give the field the focus. Text already in it is not erased, and
    // characters must be Latin-1, as each passes through toLatin1().
    for (const QChar ch : text)
        QTest::keyClick(window(), ch.toLatin1());
    return true;
}

void UiDriver::key(int key)
{
    QTest::keyClick(window(), Qt::Key(key));
}

void UiDriver::readSent() const
{
    static const QString marker = QStringLiteral(" sendData ");
    // m_linesRead survives between calls, so each line is parsed once. This relies on the capture
    // only growing.
    for (; m_linesRead < m_capture.lines.size(); ++m_linesRead) {
        const QString& line = m_capture.lines.at(m_linesRead);
        const int at = line.indexOf(marker);
        if (at < 0)
            continue;
        // For "dev sendData SET X" the marker is found at 3 and is 10 long, so the split starts at
        // "SET X". The first part is the verb and is stored with each item after it; a line with a
        // verb alone adds nothing.
        const QStringList parts = ScreenSim::splitItems(line.mid(at + marker.size()).trimmed());
        for (int i = 1; i < parts.size(); ++i)
            m_sent.append({parts.first(), parts.at(i)});
    }
}

QStringList UiDriver::sentItems(const QString& verb) const
{
    readSent();
    QStringList items;
    for (const auto& sent : qAsConst(m_sent))
        if (verb.isEmpty() || sent.first == verb)
            items.append(sent.second);
    return items;
}

bool UiDriver::waitSent(const QRegularExpression& pattern, int timeoutMs)
{
    // Looks through all items from the start, so one written before the call also counts. The
    // pattern may match anywhere in an item: without anchors, "X=1" also accepts "X=12".
    auto seen = [&] {
        for (const QString& item : sentItems())
            if (pattern.match(item).hasMatch())
                return true;
        return false;
    };
    return QTest::qWaitFor(seen, timeoutMs);
}

QString UiDriver::screenshotFolder()
{
    return QStringLiteral(KELMARA_SCREENSHOTS);
}

bool UiDriver::grab(const QString& fileName, QImage* image)
{
    QQuickWindow* w = window();
    if (!w)
        return false;
    const QImage picture = w->grabWindow();
    if (picture.isNull())
        return false;
    // Handed over before saving, so the caller has the picture even when writing the file fails.
    if (image)
        *image = picture;
    QDir().mkpath(screenshotFolder());
    return picture.save(QDir(screenshotFolder()).filePath(fileName));
}

QString UiDriver::shoot(const QString& fileName)
{
    QQuickWindow* w = window();
    QTest::qWait(0);
    if (!w || !QTest::qWaitForWindowExposed(w))
        return QStringLiteral("%1: window not exposed").arg(fileName);
    QImage image;
    if (!grab(fileName, &image))
        return QStringLiteral("%1: not taken or not written").arg(fileName);
    // The grabbed picture is in device pixels: a window of 1024 x 748 at a ratio of 2 must give
    // 2048 x 1496.
    const QSize expected = w->size() * w->effectiveDevicePixelRatio();
    if (image.size() != expected)
        return QStringLiteral("%1: %2 x %3, expected %4 x %5")
            .arg(fileName)
            .arg(image.width())
            .arg(image.height())
            .arg(expected.width())
            .arg(expected.height());
    if (colourCount(image) <= 2)
        return QStringLiteral("%1: one flat colour").arg(fileName);
    return QString();
}

int UiDriver::colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    // Every fourth pixel both ways keeps this quick: 1024 x 748 takes 256 x 187 samples. Detail
    // that falls between them is not counted, and a null image gives 0.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    return colours.size();
}
