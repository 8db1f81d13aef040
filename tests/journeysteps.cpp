#include "journeysteps.h"

#include "mixerjourney.h"
#include "uidriver.h"
#include "uiwalk.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageLogContext>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

// What may be written while the operator has not touched a page: line
// markers, meter switches, the login name once the device names this
// controller, and the output box's INPUT source rewritten to DANTE1; after
// a tap on a device row also the login's own items (direct mode for a model
// without a mixer, taking control as "KELDRON ()" and giving it back).
bool quietItem(const QString& item, bool login)
{
    static const QRegularExpression meter(QStringLiteral("^[^:]*METER[^:]*:"));
    static const QRegularExpression rewrite(QStringLiteral("^MIX/\\d+/(DUCK|ANC)/SRC:DANTE1$"));
    static const QRegularExpression takeOver(QStringLiteral("^PRIORITY/ID:\"(KELDRON \\(\\))?\"$"));
    if (item.startsWith(QLatin1String("CID:")) || item == QLatin1String("DEVICE/LOGINNAME:\"KELDRON ()\""))
        return true;
    if (meter.match(item).hasMatch() || rewrite.match(item).hasMatch())
        return true;
    return login && (item == QLatin1String("DEVICE/MIXERMODE:DIRECT") || takeOver.match(item).hasMatch());
}

QtMessageHandler g_printer = nullptr;

void printAllButDebug(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && g_printer)
        g_printer(type, context, message);
}

} // namespace

JourneySteps::JourneySteps(UiDriver& ui)
    : m_ui(ui)
{
}

void JourneySteps::hideDebugLines()
{
    g_printer = qInstallMessageHandler(printAllButDebug);
}

QObject* JourneySteps::model(const char* name) const
{
    return m_ui.model(name);
}

QStringList JourneySteps::sets() const
{
    return m_ui.sentItems(QStringLiteral("SET"));
}

bool JourneySteps::login(const QString& address, const char* flag, const QString& deviceName)
{
    if (m_quietFrom >= 0 && !quietUntil(sets().size()))
        return false;
    m_quietFrom = sets().size();
    m_quietLogin = true;
    const bool listed = m_ui.find(QStringLiteral("row_") + address) != nullptr;
    if (!(listed ? m_ui.tapRow(address, flag, kLoginWaitMs, kLoginWaitMs)
                 : m_ui.loginVirtual(address, flag, kLoginWaitMs, kLoginWaitMs)))
        return false;
    QObject* system = model("systemKH3P");
    if (!QTest::qWaitFor([&] { return system->property("deviceName").toString() == deviceName; }, kLoginWaitMs)) {
        qWarning("login: %s is %s", qPrintable(address), qPrintable(system->property("deviceName").toString()));
        return false;
    }
    if (!m_ui.waitReady(kLoginWaitMs)) {
        qWarning("login: %s never ready", qPrintable(address));
        return false;
    }
    m_page = nullptr;
    return true;
}

bool JourneySteps::openTab(const QString& name)
{
    if (m_quietFrom >= 0 && !quietUntil(sets().size()))
        return false;
    QQuickItem* tab = m_ui.item(QStringLiteral("tab_") + name);
    if (!tab || !tab->isVisible()) {
        qWarning("openTab: no tab %s", qPrintable(name));
        return false;
    }
    m_quietFrom = sets().size();
    m_quietLogin = false;
    const QString pageName = QStringLiteral("page_") + name;
    QObject* mu = m_ui.find(QStringLiteral("mu"));
    auto shown = [&] { return (m_page = m_ui.item(pageName)) != nullptr && m_page->isVisible(); };
    QObject* busy = m_ui.find(QStringLiteral("workinkScreenLoader"));
    for (int attempt = 1; !shown(); ++attempt) {
        // A queued read puts the busy screen up only when it reaches the
        // wire, so it can come back after the last wait: an operator waits.
        if (!m_ui.waitReady(kLoginWaitMs))
            return false;
        const bool busyAtTap = busy->property("active").toBool();
        if (mu->property("m_tabtext").toString() != name && !press(tab))
            return false;
        QStringList seen{mu->property("m_tabtext").toString()};
        if (QTest::qWaitFor([&] {
                const QString now = mu->property("m_tabtext").toString();
                if (seen.last() != now)
                    seen.append(now);
                return shown();
            }, 3000))
            break;
        qWarning("openTab: tabs seen after the tap: %s; busy at the tap %d", qPrintable(seen.join(QLatin1Char(' '))),
                 busyAtTap);
        QStringList popups;
        uiwalk::visit(m_ui.window(), [&](QObject* o) {
            if (o->inherits("QQuickPopup") && o->property("visible").toBool())
                popups.append(o->objectName());
        });
        QQuickItem* grabber = m_ui.window()->mouseGrabberItem();
        qWarning("openTab: no %s after tap %d (tab %s, busy %d, focus catcher %d, pop-ups [%s], browser open %d, "
                 "mouse grabber %s)",
                 qPrintable(pageName), attempt, qPrintable(mu->property("m_tabtext").toString()),
                 busy->property("active").toBool(),
                 m_ui.find(QStringLiteral("focusRobber"))->property("visible").toBool(),
                 qPrintable(popups.join(QLatin1Char(' '))),
                 m_ui.find(QStringLiteral("hu"))->property("m_expand").toBool(),
                 grabber ? grabber->metaObject()->className() : "none");
        if (attempt == 3 || !m_ui.waitReady(kLoginWaitMs))
            return false;
    }
    if (!m_ui.waitReady(kLoginWaitMs)) {
        qWarning("openTab: %s stays busy", qPrintable(pageName));
        return false;
    }
    const QString problem = m_ui.shoot(shotName(name.toLower()));
    if (!problem.isEmpty()) {
        qWarning("openTab: %s", qPrintable(problem));
        return false;
    }
    return true;
}

QString JourneySteps::shotName(const QString& what) const
{
    QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (program.startsWith(QLatin1String("tst_")))
        program.remove(0, 4);
    return QStringLiteral("%1_%2_%3.png").arg(program, m_model, what);
}

bool JourneySteps::sent(const QString& item)
{
    int at = -1;
    auto written = [&] {
        at = sets().indexOf(item, m_stepFrom);
        return at >= 0;
    };
    if (!QTest::qWaitFor(written, kSentWaitMs)) {
        qWarning("not written: %s; since the gesture: %s", qPrintable(item),
                 qPrintable(sets().mid(m_stepFrom).join(QLatin1String(" | "))));
        return false;
    }
    return m_quietFrom < 0 || quietUntil(at);
}

bool JourneySteps::quietUntil(int end)
{
    const QStringList items = sets();
    QStringList loud;
    for (int i = m_quietFrom; i < end && i < items.size(); ++i)
        if (!quietItem(items[i], m_quietLogin))
            loud.append(items[i]);
    m_quietFrom = -1;
    if (!loud.isEmpty())
        qWarning("written before the first gesture: %s", qPrintable(loud.join(QLatin1String(" | "))));
    return loud.isEmpty();
}

bool JourneySteps::nothingWritten(int from, int to) const
{
    const QStringList items = sets().mid(from, to - from);
    for (const QString& item : items) {
        if (!quietItem(item, false)) {
            qWarning("written: %s", qPrintable(items.join(QLatin1String(" | "))));
            return false;
        }
    }
    return true;
}

bool JourneySteps::press(QQuickItem* target)
{
    QObject* robber = m_ui.find(QStringLiteral("focusRobber"));
    if (robber && robber->property("visible").toBool() && !uiwalk::click(target))
        return false;
    return uiwalk::click(target);
}

void JourneySteps::typeText(QQuickItem* field, const QString& text)
{
    QVERIFY(field);
    QTRY_VERIFY(field->hasActiveFocus());
    QMetaObject::invokeMethod(field, "selectAll");
    QTest::keyClick(m_ui.window(), Qt::Key_Backspace);
    for (const QChar ch : text)
        QTest::keyClick(m_ui.window(), ch.toLatin1());
}

QString JourneySteps::presetName(int row) const
{
    const auto rows = model("presetyk")->property("sorted_list").value<QList<QObject*>>();
    return row < rows.size() ? rows[row]->property("presetName").toString() : QString();
}

bool JourneySteps::presetFlag(int row, const char* flag) const
{
    const auto rows = model("presetyk")->property("sorted_list").value<QList<QObject*>>();
    return row < rows.size() && rows[row]->property(flag).toBool();
}

void JourneySteps::closeEverything()
{
    QList<QPointer<QObject>> closing;
    uiwalk::visit(m_ui.window(), [&closing](QObject* o) {
        if (o->property("opened").toBool()) {
            closing.append(o);
            QMetaObject::invokeMethod(o, "close");
        }
    });
    for (const char* loader : {"messageScreenLoader", "importFilesScreenLoader"})
        if (QObject* o = m_ui.find(QLatin1String(loader)))
            o->setProperty("active", false);
    if (QObject* robber = m_ui.find(QStringLiteral("focusRobber")))
        robber->setProperty("visible", false);
    // A pop-up stays visible until its closing transition ends.
    (void)QTest::qWaitFor(
        [&closing] {
            return std::all_of(closing.begin(), closing.end(),
                               [](const QPointer<QObject>& o) { return !o || !o->property("visible").toBool(); });
        },
        kSentWaitMs);
}
