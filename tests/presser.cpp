#include "presser.h"

#include "benchuichildren.h"
#include "uiwalk.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace benchchild {

Shows pageShown(QObject* root, const QString& tab)
{
    QPointer<QQuickItem> host = uiwalk::item(root, QStringLiteral("ms"));
    const QString name = QStringLiteral("page_") + tab;
    return [host, name] {
        QQuickItem* page = host ? uiwalk::screenOf(host->property("msloader").value<QObject*>()) : nullptr;
        return page && page->objectName() == name && page->isVisible();
    };
}

Shows popupShown(QObject* popup)
{
    QPointer<QObject> p = popup;
    return [p] { return p && p->property("opened").toBool(); };
}

Shows screenShown(QObject* loader, bool shown)
{
    QPointer<QObject> l = loader;
    return [l, shown] {
        QQuickItem* screen = uiwalk::screenOf(l);
        return shown ? screen && screen->isVisible() : l && !screen;
    };
}

Presser::Presser(QObject* root, std::function<bool()> ready, int settleMs)
    : m_root(root)
    , m_window(qobject_cast<QQuickWindow*>(root))
    , m_ready(std::move(ready))
    , m_settleMs(settleMs)
{
}

bool Presser::press(const char* name, const Shows& shows, const char* label)
{
    return press(uiwalk::item(m_root, QLatin1String(name)), QLatin1String(name), shows, label);
}

bool Presser::press(QQuickItem* target, const QString& what, const Shows& shows, const char* label)
{
    if (!target || !target->isVisible() || !target->isEnabled())
        return stop(QStringLiteral("no %1 to press").arg(what));
    if (shows())
        return stop(QStringLiteral("what %1 brings showed before the press").arg(what));

    // The time is taken as the frame is swapped, before the look at it.
    QElapsedTimer clock;
    double ms = -1;
    const QMetaObject::Connection swapped = QObject::connect(m_window, &QQuickWindow::frameSwapped, [&] {
        const double now = clock.nsecsElapsed() / 1e6;
        if (ms < 0 && shows())
            ms = now;
    });
    const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    clock.start();
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre);
    const bool shown = ms >= 0 || QTest::qWaitFor([&] { return ms >= 0; }, kStepWaitMs);
    QObject::disconnect(swapped);
    if (!shown)
        return stop(QStringLiteral("no frame showed what %1 brings").arg(what));
    if (label)
        say(QStringLiteral("%1 %2 %3").arg(QLatin1String(kPressLine), QLatin1String(label)).arg(ms, 0, 'f', 3));

    QTest::qWait(m_settleMs);
    if (!QTest::qWaitFor(m_ready, kStepWaitMs))
        return stop(QStringLiteral("the window stayed busy after %1").arg(what));
    if (!shows())
        return stop(QStringLiteral("what %1 brought was gone once the window settled").arg(what));
    return true;
}

bool Presser::stop(const QString& why)
{
    m_failure = why;
    return false;
}

} // namespace benchchild
