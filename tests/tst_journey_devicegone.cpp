// Devices on a real network come and go: boxes on 198.51.100.x (added to lo)
// answer the application's own SSDP searches and its logins. One refuses the
// stored password and keeps its socket; one is selected and then falls
// silent, as after a power cut. The whole application runs, with the reply
// guard, the hub and the search on short clocks.
#include "fakedevice.h"
#include "login/udpyk.h"
#include "rp53nlogin.h"
#include "timing.h"
#include "timingoverride.h"
#include "uidriver.h"
#include "uiresources.h"
#include "uiwalk.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QQuickItem>
#include <QTest>

namespace {

constexpr int kReadyWaitMs = 120000;
// Far above any normal time: ends only a wait whose event never comes.
constexpr int kCeilingMs = 60000;

const QString kSilentBox = QStringLiteral("198.51.100.9");
const QString kRefusingBox = QStringLiteral("198.51.100.10");
const QString kLateBox = QStringLiteral("198.51.100.11");
const QString kGreetingPeer = QStringLiteral("198.51.100.12");
const QString kLaterBox = QStringLiteral("198.51.100.13");

// A peer that answers the login's CR LF with a line of its own and then
// nothing, its socket left open.
std::optional<QByteArray> greetOnly(const QString& line)
{
    return line.isEmpty() ? QByteArray("Welcome\r\n") : QByteArray();
}

bool rowIdle(QQuickItem* row)
{
    return row && !row->property("m_busy").toBool();
}

} // namespace

class TestJourneyDeviceGone : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void deviceGone();
    void greetingIsNoLogin();

private:
    QQuickItem* row(const QString& address) const { return m_ui->item(QStringLiteral("row_") + address); }
    // Waits until the row is listed and its test login has ended.
    QQuickItem* waitListed(const QString& address);

    UiDriver* m_ui = nullptr;
    TimingOverride m_timing;
};

void TestJourneyDeviceGone::initTestCase()
{
    initUiResources();
    // The guard gives up after 37 ticks, the hub's heartbeat goes every
    // 61st tick, a row leaves after 13 unanswered searches.
    m_timing.set(timing::guardTickMs, 100);
    m_timing.set(timing::hubTickMs, 20);
    m_timing.set(timing::discoveryPeriodMs, 150);
    // The search goes out on an interface with a broadcast address outside
    // 127.0.0.0/8: give lo one (this run's own namespace).
    QProcess ip;
    ip.start(QStringLiteral("ip"), {"addr", "add", "127.0.0.10/8", "brd", "255.255.255.255", "dev", "lo"});
    QVERIFY(ip.waitForFinished(10000));
    QCOMPARE(ip.exitCode(), 0);
}

QQuickItem* TestJourneyDeviceGone::waitListed(const QString& address)
{
    QQuickItem* found = nullptr;
    const bool listed = QTest::qWaitFor([&] { return rowIdle(found = row(address)); }, kCeilingMs);
    return listed ? found : nullptr;
}

void TestJourneyDeviceGone::deviceGone()
{
    FakeDevice silent;
    QVERIFY(startRp53nDevice(silent, QHostAddress(kSilentBox)));
    QVERIFY(silent.answerSearches(FakeDevice::searchReply(QStringLiteral("Stage left"))));
    FakeDevice refusing;
    QVERIFY(startRp53nDevice(refusing, QHostAddress(kRefusingBox), QStringLiteral("not the stored one")));
    QVERIFY(refusing.answerSearches(FakeDevice::searchReply(QStringLiteral("Stage right"))));

    UiDriver ui;
    m_ui = &ui;
    QVERIFY(ui.load());
    QObject* busy = ui.find(QStringLiteral("workinkScreenLoader"));
    QObject* mu = ui.find(QStringLiteral("mu"));
    QObject* ms = ui.find(QStringLiteral("ms"));
    QObject* message = ui.find(QStringLiteral("messageScreenLoader"));
    QObject* list = ui.find(QStringLiteral("udpListView"));
    QVERIFY(busy && mu && ms && message && list);
    QVERIFY(ui.waitReady(kReadyWaitMs));

    // The box that refuses the stored password keeps its socket; the client
    // closes it, and a box that turns up later is test-logged all the same.
    QQuickItem* refused = waitListed(kRefusingBox);
    QVERIFY(refused);
    QCOMPARE(uiwalk::rowStatus(refused), QStringLiteral("NOT LOGGED IN"));
    QTRY_COMPARE_WITH_TIMEOUT(refusing.openConnectionCount(), 0, kCeilingMs);
    QVERIFY(!refusing.lines().isEmpty());
    FakeDevice late;
    QVERIFY(startRp53nDevice(late, QHostAddress(kLateBox)));
    QVERIFY(late.answerSearches(FakeDevice::searchReply(QStringLiteral("Late box"))));
    QQuickItem* lateRow = waitListed(kLateBox);
    QVERIFY(lateRow);
    QCOMPARE(uiwalk::rowStatus(lateRow), QStringLiteral("AUTO-LOGIN"));
    QVERIFY(late.lines().contains(QStringLiteral("GET CID:INITED")));
    QVERIFY(!message->property("active").toBool());

    // The silent box's turn: selected, ready, a page open.
    QQuickItem* box = waitListed(kSilentBox);
    QVERIFY(box);
    QCOMPARE(uiwalk::rowStatus(box), QStringLiteral("AUTO-LOGIN"));
    QVERIFY(uiwalk::click(uiwalk::item(box, QStringLiteral("tap_") + kSilentBox)));
    QTRY_VERIFY_WITH_TIMEOUT(box->property("m_f_selected").toBool() && ui.isReady()
                                 && list->property("m_selectedIpaddr").toString() == kSilentBox,
                             kCeilingMs);
    QVERIFY(ui.click(QStringLiteral("tab_INPUT")));
    QTRY_VERIFY(ms->property("msloader").value<QObject*>()->property("m_ldr").toString()
                == QStringLiteral("INPUT"));

    // Power cut: no answer to any line or search. The row leaves first...
    silent.setSilent(true);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(!row(kSilentBox), kCeilingMs);
    QVERIFY(!message->property("active").toBool());
    // ...then the connection's end closes the page, and the operator is told.
    QTRY_VERIFY_WITH_TIMEOUT(message->property("active").toBool(), kCeilingMs);
    QCOMPARE(message->property("m_text").toString(), QStringLiteral("TCP ERROR\n\nTIMEOUT"));
    qInfo("page closed %lld ms after the device fell silent", clock.elapsed());
    QVERIFY(!mu->property("visible").toBool());
    QVERIFY(!mu->property("m_f_visible").toBool());
    QCOMPARE(ms->property("msloader").value<QObject*>()->property("m_ldr").toString(), QStringLiteral("NOSELECT"));
    QVERIFY(!busy->property("active").toBool());
    QCOMPARE(list->property("m_selectedIpaddr").toString(), QString());
    QCOMPARE(list->property("m_pendingIpaddr").toString(), QString());
    QVERIFY(!list->property("m_sgr_proof").toBool());
    for (QQuickItem* r : uiwalk::rows(ui.window()))
        QVERIFY2(!r->property("m_f_selected").toBool(), qPrintable(r->objectName()));

    // Back on the network, the box is a new row, logged in again.
    silent.setSilent(false);
    QVERIFY(uiwalk::click(uiwalk::item(uiwalk::screenOf(message), QStringLiteral("btn_CLOSE"))));
    box = waitListed(kSilentBox);
    QVERIFY(box);
    QCOMPARE(uiwalk::rowStatus(box), QStringLiteral("AUTO-LOGIN"));
    QVERIFY(!box->property("m_f_zombie").toBool());
    m_ui = nullptr;
}

// A peer found by the search greets the login and falls silent. Its test
// login still ends, so a box that turns up later gets its own; selected,
// the greeting peer ends with the time-out's message and gives the list
// back.
void TestJourneyDeviceGone::greetingIsNoLogin()
{
    FakeDevice greeting;
    greeting.setResponder(greetOnly);
    QVERIFY(greeting.listen(FakeDevice::kDevicePort, QHostAddress(kGreetingPeer)));
    QSignalSpy greeted(&greeting, &FakeDevice::clientConnected);
    QVERIFY(greeting.answerSearches(FakeDevice::searchReply(QStringLiteral("Greeting"))));

    UiDriver ui;
    m_ui = &ui;
    QVERIFY(ui.load());
    QObject* busy = ui.find(QStringLiteral("workinkScreenLoader"));
    QObject* message = ui.find(QStringLiteral("messageScreenLoader"));
    QObject* list = ui.find(QStringLiteral("udpListView"));
    QVERIFY(busy && message && list);
    QVERIFY(ui.waitReady(kReadyWaitMs));

    // The greeting peer's test login has begun; a box appears after it.
    QVERIFY(greeted.count() > 0 || greeted.wait(kCeilingMs));
    FakeDevice later;
    QVERIFY(startRp53nDevice(later, QHostAddress(kLaterBox)));
    QVERIFY(later.answerSearches(FakeDevice::searchReply(QStringLiteral("Later box"))));
    QQuickItem* laterRow = waitListed(kLaterBox);
    QVERIFY(laterRow);
    QCOMPARE(uiwalk::rowStatus(laterRow), QStringLiteral("AUTO-LOGIN"));
    QVERIFY(later.lines().contains(QStringLiteral("GET CID:INITED")));
    // The greeting was resent its CR LF once before the time-out.
    QVERIFY(greeting.lines().count(QString()) >= 2);

    // Now the later box greets as well, and the operator selects it.
    later.setResponder(greetOnly);
    QSignalSpy busyChanges(busy, SIGNAL(activeChanged()));
    QVERIFY(uiwalk::click(uiwalk::item(laterRow, QStringLiteral("tap_") + kLaterBox)));
    QTRY_VERIFY_WITH_TIMEOUT(message->property("active").toBool(), kCeilingMs);
    QCOMPARE(message->property("m_text").toString(), QStringLiteral("TCP ERROR\n\nTIMEOUT"));
    // The busy screen came up for the selection and is gone again; rows
    // take taps again.
    QVERIFY(busyChanges.count() >= 2);
    QVERIFY(!busy->property("active").toBool());
    QVERIFY(!list->property("m_sgr_proof").toBool());
    QCOMPARE(list->property("m_pendingIpaddr").toString(), QString());
    QCOMPARE(list->property("m_selectedIpaddr").toString(), QString());
    m_ui = nullptr;
}

QTEST_MAIN(TestJourneyDeviceGone)
#include "tst_journey_devicegone.moc"
