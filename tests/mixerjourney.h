#pragma once

#include "uidriver.h"
#include "uiwalk.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

// The road the MIXER journeys share: the virtual VR-5K (127.0.0.5) listed,
// tapped and logged in, then put into mixer mode with the tab bar's switch.
namespace mixerjourney {

constexpr int kReadyWaitMs = 40000;

// Drags the DIRECT/MIXER switch's shuttle to the MIXER end (+1) or DIRECT (-1).
inline bool dragShuttle(UiDriver& ui, int direction)
{
    QQuickItem* shuttle = ui.item(QStringLiteral("shuttle"));
    if (!shuttle || !shuttle->isVisible())
        return false;
    QQuickWindow* w = ui.window();
    const qreal pt = w->property("ptSize").toReal();
    const QPoint from = shuttle->mapToScene(QPointF(shuttle->width() / 2, shuttle->height() / 2)).toPoint();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(w, from + QPoint(direction * qRound(step * 5 * pt), 0));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, from + QPoint(direction * qRound(40 * pt), 0));
    return true;
}

inline bool dragToMixer(UiDriver& ui)
{
    return dragShuttle(ui, +1);
}

// Start-up, the VR-5K selected, mixer mode; fails the calling test on the way.
inline void loginMixer(UiDriver& ui)
{
    QVERIFY(ui.load());
    QTRY_VERIFY_WITH_TIMEOUT(ui.isReady(), kReadyWaitMs);
    QVERIFY(ui.loginVirtual(QStringLiteral("127.0.0.5"), "g_f_vr5k", kReadyWaitMs, kReadyWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(ui.isReady(), kReadyWaitMs);
    QVERIFY(dragToMixer(ui));
    QVERIFY(ui.waitSent(QRegularExpression(QStringLiteral("^DEVICE/MIXERMODE:MIXER$"))));
    QTRY_VERIFY_WITH_TIMEOUT(ui.item(QStringLiteral("tab_MIXER"))->property("m_hyouji").toBool(), kReadyWaitMs);
    QTRY_VERIFY(ui.item(QStringLiteral("tab_ROUTING"))->property("m_hyouji").toBool());
    QVERIFY(ui.waitReady(kReadyWaitMs));
}

// Taps a tab once the window is ready and waits for its page, its reads
// done: a page's queued reads put the busy screen up only when they reach
// the wire, over whatever the next tap meant. The page, or null.
inline QQuickItem* openPage(UiDriver& ui, const QString& tab)
{
    if (!ui.waitReady(kReadyWaitMs) || !ui.click(QStringLiteral("tab_") + tab))
        return nullptr;
    QQuickItem* page = nullptr;
    if (!QTest::qWaitFor([&] { return (page = ui.item(QStringLiteral("page_") + tab)) && ui.isReady(); },
                         kReadyWaitMs))
        return nullptr;
    return page;
}

// Clicks a named item inside root; false when it is missing or hidden.
inline bool clickIn(QObject* root, const QString& name)
{
    return uiwalk::click(uiwalk::item(root, name));
}

// Replaces the text of a field inside root by typing, then presses Enter.
inline bool typeIn(UiDriver& ui, QObject* root, const QString& name, const QString& text)
{
    QQuickItem* field = uiwalk::item(root, name);
    if (!uiwalk::click(field) || !field->hasActiveFocus())
        return false;
    QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar ch : text)
        QTest::keyClick(ui.window(), ch.toLatin1());
    QTest::keyClick(ui.window(), Qt::Key_Return);
    return true;
}

inline int countMatching(const QStringList& items, const QString& pattern)
{
    const QRegularExpression re(pattern);
    int n = 0;
    for (const QString& i : items)
        n += re.match(i).hasMatch() ? 1 : 0;
    return n;
}

} // namespace mixerjourney
