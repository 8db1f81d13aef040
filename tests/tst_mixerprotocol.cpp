#include "constants.h"
#include "fakedevice.h"
#include "mixerprotocol.h"
#include "notices.h"
#include "recordingcallback.h"
#include "timing.h"
#include "timingoverride.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

constexpr int kTickMs = 25;
constexpr int kWaitMs = 60000;
const QString kTimeout = QString(YKNOTICE_CB_TCPTIMEOUT) + ':';
const QString kError = QString(YKNOTICE_CB_TCPERROR) + ':';
const QString kErrorTimeout = QString(YKNOTICE_CB_TCPERROR) + ":TIMEOUT";
const QString kDisconnected = QString(YKNOTICE_CB_TCPDISCONNECTED) + ':';
const QString kInited("item CID:INITED");

enum class Listen { Normal, ClosedPort, Unanswered };

// A client against a fake device; signals, items and notices in one list,
// in order ("item X", "passwordFailed", "YKNOTICE_CB_TCPERROR:text", ...).
struct Session
{
    Session()
    {
        client.setCallback(&callback);
        QObject::connect(&client, &MixerProtocol::readyRead,
                         [this](const QString& s) { events << "item " + s; });
        QObject::connect(&client, &MixerProtocol::passwordFailed,
                         [this] { events << "passwordFailed"; });
        QObject::connect(&client, &MixerProtocol::anotherUserAlreadyConnected,
                         [this] { events << "anotherUser"; });
        QObject::connect(&client, &MixerProtocol::errorFromTCP,
                         [this] { events << "errorFromTCP"; });
        callback.setHook([this](const QString& msg, const QString& data) {
            events << msg + ':' + data;
        });
    }

    // Each expected entry is a prefix of an event; they occur in this order.
    bool sawInOrder(const QStringList& expected) const
    {
        int at = 0;
        for (const QString& e : events) {
            if (at < expected.size() && e.startsWith(expected.at(at)))
                ++at;
        }
        return at == expected.size();
    }
    bool saw(const QString& prefix) const { return sawInOrder({prefix}); }

    int linesMatching(const QString& pattern) const
    {
        const QRegularExpression re(pattern);
        int n = 0;
        for (const QString& line : dev.lines())
            n += re.match(line).hasMatch() ? 1 : 0;
        return n;
    }

    FakeDevice dev;
    RecordingCallback callback;
    MixerProtocol client;
    QStringList events;
};

} // namespace

Q_DECLARE_METATYPE(FakeDevice::Fault)
Q_DECLARE_METATYPE(Listen)

class TestMixerProtocol : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void login_data();
    void login();
    void faults_data();
    void faults();
    void answerBehindNotifyStopsGuard();
    void oneCommandInFlight_data();
    void oneCommandInFlight();
    void restOfAnExportAnswerAnswersNothing();
    void passwordKeepsItsGuard_data();
    void passwordKeepsItsGuard();
    void garbageNeverHangs();
    void oddPeers_data();
    void oddPeers();
    void peerDoesNotSetThePace();
    void address_data();
    void address();
    void addressWithoutPort();
    void logsInAgainFromErrorNotice();
    void errorNoticeMayDisconnect();
    void disconnectClearsQueue();

private:
    TimingOverride m_timing;
};

void TestMixerProtocol::initTestCase()
{
    m_timing.set(timing::guardTickMs, kTickMs);
    m_timing.set(timing::sendPacingMs, 1);
    m_timing.set(timing::connectWaitMs, 500);
    f_qml_loaded = true;
}

void TestMixerProtocol::login_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("wire");
    QTest::newRow("plain") << "secret" << "secret";
    QTest::newRow("line ends removed") << "se\r\ncr\ret\n" << "secret";
    QTest::newRow("empty") << "" << "";
}

void TestMixerProtocol::login()
{
    QFETCH(QString, password);
    QFETCH(QString, wire);

    Session s;
    s.dev.setPassword(wire);
    QVERIFY(s.dev.listen());
    s.client.connectToServer(s.dev.addressText(), password, false);
    QTRY_VERIFY_WITH_TIMEOUT(s.saw(kInited), kWaitMs);

    QVERIFY(s.dev.received().startsWith("\r\n" + wire.toUtf8() + "\r\nGET DEVICE/NAME CID:"));
    const QStringList lines = s.dev.lines();
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.at(0), QString());
    QCOMPARE(lines.at(1), wire);
    const QStringList identity{"DEVICE/NAME", "DEVICE/VER/SYSTEM", "DEVICE/MODELNAME",
                               "NETWORK/MAC", "DEVICE/VER/SYSTEM", "DEVICE/SERIAL"};
    const QRegularExpression tagged("^GET (\\S+) CID:(0|[1-9]\\d{0,3})$");
    for (int i = 0; i < identity.size(); ++i) {
        const QRegularExpressionMatch m = tagged.match(lines.at(2 + i));
        QVERIFY2(m.hasMatch(), qPrintable(lines.at(2 + i)));
        QCOMPARE(m.captured(1), identity.at(i));
    }
    QCOMPARE(lines.at(8), QStringLiteral("GET CID:INITED"));
    QVERIFY(!s.client.isWaitingReply());
    QVERIFY(!s.saw("passwordFailed"));
    QVERIFY(!s.saw(kError));
}

void TestMixerProtocol::faults_data()
{
    QTest::addColumn<Listen>("listen");
    QTest::addColumn<FakeDevice::Fault>("fault");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QByteArray>("failed");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("resent"); // a line the device gets exactly twice

    using F = FakeDevice::Fault;
    const QStringList timedOut{kTimeout, kErrorTimeout, kDisconnected};
    const QStringList none;

    QTest::newRow("Entry Password") << Listen::Normal << F::None << 0 << QByteArray()
                                    << QByteArray() << QStringList{kInited}
                                    << QStringList{"passwordFailed", kError} << QString();
    QTest::newRow("Enter Password without line end")
        << Listen::Normal << F::None << 0 << QByteArray("Enter Password:") << QByteArray()
        << QStringList{kInited} << QStringList{kError} << QString();
    QTest::newRow("login failed") << Listen::Normal << F::RefusedLogin << 0 << QByteArray()
                                  << QByteArray() << QStringList{"passwordFailed"}
                                  << QStringList{kError, kInited} << QString();
    QTest::newRow("login failed in any case")
        << Listen::Normal << F::RefusedLogin << 0 << QByteArray() << QByteArray("lOGIN fAILED.\r\n")
        << QStringList{"passwordFailed"} << QStringList{kError} << QString();
    QTest::newRow("another user") << Listen::Normal << F::AnotherUser << 0 << QByteArray()
                                  << QByteArray() << QStringList{"anotherUser"}
                                  << QStringList{kError, "passwordFailed"} << QString();
    QTest::newRow("NG after login is an error")
        << Listen::Normal << F::Ng << 0 << QByteArray() << QByteArray()
        << QStringList{"errorFromTCP", kError, kDisconnected}
        << QStringList{"passwordFailed", kTimeout} << QString();
    QTest::newRow("silence") << Listen::Normal << F::Silence << 0 << QByteArray() << QByteArray()
                             << timedOut << none << "^$";
    QTest::newRow("no prompt") << Listen::Normal << F::NoPrompt << 0 << QByteArray()
                               << QByteArray() << timedOut << none << "^$";
    // Half an answer is no answer: resent once, then the time-out.
    QTest::newRow("half line") << Listen::Normal << F::HalfLine << 0 << QByteArray()
                               << QByteArray() << timedOut << QStringList{"item"}
                               << "^GET DEVICE/NAME CID:\\d+$";
    QTest::newRow("mid-line disconnect")
        << Listen::Normal << F::MidLineDisconnect << 0 << QByteArray() << QByteArray()
        << QStringList{kDisconnected} << QStringList{kTimeout, "item"} << QString();
    QTest::newRow("3-byte pieces") << Listen::Normal << F::None << 3 << QByteArray()
                                   << QByteArray() << QStringList{kInited} << QStringList{kError}
                                   << QString();
    QTest::newRow("oversized line before every answer")
        << Listen::Normal << F::OversizedLine << 0 << QByteArray() << QByteArray()
        << QStringList{"item DEVICE/NAME:\"RP-53N\"", kInited} << QStringList{kError}
        << QString();
    QTest::newRow("NOTIFY before every answer")
        << Listen::Normal << F::NotifyBeforeAnswer << 0 << QByteArray() << QByteArray()
        << QStringList{"item A:1", "item DEVICE/NAME:", kInited} << QStringList{kError}
        << QString();
    // A refusal is one error, not a time-out that would mark the device dead.
    QTest::newRow("refused port") << Listen::ClosedPort << F::None << 0 << QByteArray()
                                  << QByteArray()
                                  << QStringList{"errorFromTCP", kError, kDisconnected}
                                  << QStringList{kTimeout} << QString();
    QTest::newRow("unanswered connect") << Listen::Unanswered << F::None << 0 << QByteArray()
                                        << QByteArray() << timedOut << none << QString();
}

void TestMixerProtocol::faults()
{
    QFETCH(Listen, listen);
    QFETCH(FakeDevice::Fault, fault);
    QFETCH(int, pieces);
    QFETCH(QByteArray, prompt);
    QFETCH(QByteArray, failed);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    QFETCH(QString, resent);

    Session s;
    switch (listen) {
    case Listen::Normal:
        QVERIFY(s.dev.listen());
        break;
    case Listen::ClosedPort:
        QVERIFY(s.dev.listenClosedPort());
        break;
    case Listen::Unanswered:
        QVERIFY(s.dev.listenUnanswered());
        break;
    }
    s.dev.setFault(fault);
    s.dev.setPieceSize(pieces);
    if (!prompt.isEmpty())
        s.dev.setPromptText(prompt);
    if (!failed.isEmpty())
        s.dev.setLoginFailedText(failed);

    s.client.connectToServer(s.dev.addressText(), QString(), false);
    QTRY_VERIFY2_WITH_TIMEOUT(s.sawInOrder(expected), qPrintable(s.events.join(" | ")), kWaitMs);
    for (const QString& a : absent)
        QVERIFY2(!s.saw(a), qPrintable(a + " in " + s.events.join(" | ")));
    if (!resent.isEmpty())
        QCOMPARE(s.linesMatching(resent), 2);
    QVERIFY(s.client.pendingBytes() <= ReplyFramer::maxLineBytes);
}

void TestMixerProtocol::answerBehindNotifyStopsGuard()
{
    // The device puts a NOTIFY in front of the answer in one write. With
    // nothing queued behind it, only the answer can stop the guard.
    Session s;
    s.dev.setFault(FakeDevice::Fault::NotifyBeforeAnswer);
    QVERIFY(s.dev.listen());
    s.client.connectToServer(s.dev.addressText(), QString(), false);
    QTRY_VERIFY_WITH_TIMEOUT(s.saw(kInited), kWaitMs);
    s.client.setSetCommand("A:7");
    QTRY_VERIFY_WITH_TIMEOUT(s.linesMatching("^SET A:7 CID:\\d+$") == 1, kWaitMs);
    QVERIFY(s.client.queuedCommands().isEmpty());
    // The guard is stopped by the answer itself, however few of its ticks
    // the window below sees on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(!s.client.tcpRetry().isWaiting(), kWaitMs);

    QSignalSpy lines(&s.dev, &FakeDevice::lineReceived);
    QVERIFY(!lines.wait(40 * kTickMs));
    QVERIFY(!s.saw(kTimeout));
}

void TestMixerProtocol::oneCommandInFlight_data()
{
    QTest::addColumn<QByteArray>("success"); // what the right password gets
    // Sent by the device on its own as the first identity read arrives.
    QTest::addColumn<QByteArray>("unasked");
    QTest::addColumn<QList<int>>("cuts"); // where every answer is cut; below 0: from its end
    QTest::newRow("login text and a NOTIFY in one write")
        << QByteArray("Login Successful\r\nNOTIFY A:1\r\n") << QByteArray() << QList<int>{};
    QTest::newRow("login text alone, its line end and a NOTIFY in the next read")
        << QByteArray("Login Successful") << QByteArray("\r\nNOTIFY A:1\r\n") << QList<int>{};
    // A line of no known form counts as an answer, but not to a command
    // sent after it arrived.
    QTest::newRow("login text cut, a stray line behind it")
        << QByteArray("Login Successful\r\nxyz\r\n") << QByteArray() << QList<int>{9};
    QTest::newRow("every answer cut three times, between CR and LF too")
        << QByteArray("Login Successful\r\n") << QByteArray("NOTIFY A:1\r\n") << QList<int>{1, 9, -1};
}

// The device answers late: the client sends the next command only when the
// previous one is answered, whatever came with the login text and wherever
// TCP cut the answers. Counted on the device's side. Without a pause before
// each send, a send made while a read is handled would show at once.
void TestMixerProtocol::oneCommandInFlight()
{
    QFETCH(QByteArray, success);
    QFETCH(QByteArray, unasked);
    QFETCH(QList<int>, cuts);
    // No resend inside the device's delay: a resend is a second line too.
    const TimingOverride noPacing{{timing::sendPacingMs, 0}};
    TimingOverride slowGuard{{timing::guardTickMs, 1000}};
    Session s;
    slowGuard.restore();
    s.dev.setAnswerDelay(150);
    s.dev.setLoginSuccessText(success);
    QObject::connect(&s.dev, &FakeDevice::lineReceived, &s.dev, [&](const QString& line) {
        if (!unasked.isEmpty() && line.startsWith(QLatin1String("GET DEVICE/NAME")))
            s.dev.sendRaw(std::exchange(unasked, QByteArray()));
    });
    if (!cuts.isEmpty()) {
        s.dev.setCutter(
            [cuts](const QByteArray& answer) {
                // A login text is whole at its CR: the client may answer it
                // before the LF comes.
                const bool loginText = answer.startsWith("Entry Password") || answer.startsWith("Login Successful");
                QList<int> at;
                for (const int c : cuts) {
                    if (c >= 0 || !loginText)
                        at << (c < 0 ? answer.size() + c : c);
                }
                return at;
            },
            20);
    }
    QVERIFY(s.dev.listen());
    s.client.connectToServer(s.dev.addressText(), QString(), false);
    QTRY_VERIFY_WITH_TIMEOUT(s.saw(kInited), kWaitMs);
    s.client.setSetCommand("B:1");
    s.client.setGetCommand("DEVICE/NAME");
    QTRY_VERIFY_WITH_TIMEOUT(s.linesMatching("^GET DEVICE/NAME CID:\\d+$") == 2 && !s.client.isWaitingReply(),
                             kWaitMs);

    QCOMPARE(s.dev.maxInFlight(), 1);
    // Each identity read once, in order, then the two commands.
    const QStringList lines = s.dev.lines();
    QCOMPARE(lines.size(), 11);
    QVERIFY(lines.at(2).startsWith("GET DEVICE/NAME CID:"));
    QVERIFY(lines.at(3).startsWith("GET DEVICE/VER/SYSTEM CID:"));
    QCOMPARE(lines.at(8), QStringLiteral("GET CID:INITED"));
    QVERIFY(lines.at(9).startsWith("SET B:1 CID:"));
    QVERIFY(!s.saw(kError));
}

// An export answer whose marker is neither data nor end fails the export at
// once, even when TCP cut its line. The rest of that line, arriving after
// the next command went out, answers nothing: the next command but one
// waits for the real answer.
void TestMixerProtocol::restOfAnExportAnswerAnswersNothing()
{
    Session s;
    bool restSent = false;
    bool answeredA = false;
    bool answeredBeforeB = false;
    s.dev.setResponder([&](const QString& line) -> std::optional<QByteArray> {
        if (line.startsWith("GET CID:EXPORTSTART"))
            return QByteArray("OK GET CID:EXPORTSTART SIZE:4\r\n");
        if (line.startsWith("GET CID:EXPORTDATA"))
            return QByteArray("OK GET CID:EXPORTDATA EXPORT/PRESET/1:X");
        if (line.startsWith("GET A CID:")) {
            if (std::exchange(restSent, true))
                return QByteArray(); // a resend
            const QByteArray answer = "OK GET A:1 " + line.mid(6).toLatin1() + "\r\n";
            QTimer::singleShot(100, &s.dev, [&s, &answeredA, answer] {
                answeredA = true;
                s.dev.sendRaw(answer);
            });
            return QByteArray("YZ CID:REST\r\n");
        }
        if (line.startsWith("GET B CID:"))
            answeredBeforeB = answeredA;
        return std::nullopt;
    });
    QVERIFY(s.dev.listen());
    s.client.connectToServer(s.dev.addressText(), QString(), false);
    QTRY_VERIFY_WITH_TIMEOUT(s.saw(kInited), kWaitMs);
    s.client.export_ready(1, QStringLiteral("never.r53p"));
    s.client.setGetCommand("A");
    s.client.setGetCommand("B");
    QTRY_VERIFY_WITH_TIMEOUT(s.linesMatching("^GET B CID:\\d+$") == 1, kWaitMs);
    QVERIFY(s.saw(QString(YKNOTICE_CB_EXPORT_ERROR) + ":never.r53p"));
    QVERIFY(answeredBeforeB);
    QVERIFY(!s.events.contains("item CID:REST"));
}

void TestMixerProtocol::passwordKeepsItsGuard_data()
{
    QTest::addColumn<QByteArray>("behind"); // comes with the prompt
    QTest::addColumn<QString>("item");      // what it would pass on after login
    QTest::newRow("a NOTIFY") << QByteArray("NOTIFY A:1\r\n") << "item A:1";
    QTest::newRow("a line of no known form") << QByteArray("OK GET CID:5\r\n") << "item CID:5";
}

void TestMixerProtocol::passwordKeepsItsGuard()
{
    // The prompt comes with another line in one write: received before the
    // password went out, that line cannot answer it, and before login it
    // reaches nobody. The password is never answered; its guard resends it
    // once and then times out.
    QFETCH(QByteArray, behind);
    QFETCH(QString, item);
    Session s;
    s.dev.setPromptText("Entry Password\r\n" + behind);
    s.dev.setPassword("pw");
    s.dev.setResponder([](const QString& line) -> std::optional<QByteArray> {
        return line == QLatin1String("pw") ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    });
    QVERIFY(s.dev.listen());
    s.client.connectToServer(s.dev.addressText(), QStringLiteral("pw"), false);
    QTRY_VERIFY_WITH_TIMEOUT(s.dev.lines().contains("pw"), kWaitMs);
    QVERIFY(s.client.tcpRetry().isWaiting());
    QTRY_VERIFY2_WITH_TIMEOUT(s.sawInOrder({kTimeout, kErrorTimeout}), qPrintable(s.events.join(" | ")),
                              kWaitMs);
    QCOMPARE(s.dev.lines().count("pw"), 2);
    QVERIFY(!s.saw(item));
}

void TestMixerProtocol::garbageNeverHangs()
{
    // Seeded random bytes for every command: whatever they hold, the client
    // either takes them for answers and drains its queue, or times out.
    for (quint32 seed : {1u, 2u, 3u, 4u}) {
        Session s;
        s.dev.setFault(FakeDevice::Fault::Garbage);
        s.dev.setGarbage(seed, 512);
        QVERIFY(s.dev.listen());
        s.client.connectToServer(s.dev.addressText(), QString(), false);
        QTRY_VERIFY_WITH_TIMEOUT(s.saw(kError)
                                     || (s.dev.lines().contains("GET CID:INITED")
                                         && !s.client.isWaitingReply()),
                                 kWaitMs);
        QVERIFY(s.client.pendingBytes() <= ReplyFramer::maxLineBytes);
    }
}

void TestMixerProtocol::oddPeers_data()
{
    QTest::addColumn<FakeDevice::Fault>("fault");
    QTest::addColumn<QByteArray>("failed");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QStringList>("wire"); // every line the peer received, as patterns

    using F = FakeDevice::Fault;
    const QStringList timedOut{kTimeout, kErrorTimeout, kDisconnected};
    const QString tagged("GET %1 CID:\\d+");
    const QStringList identity{"", "pw",
                               tagged.arg("DEVICE/NAME"),
                               tagged.arg("DEVICE/VER/SYSTEM"),
                               tagged.arg("DEVICE/MODELNAME"),
                               tagged.arg("NETWORK/MAC"),
                               tagged.arg("DEVICE/VER/SYSTEM"),
                               tagged.arg("DEVICE/SERIAL"),
                               "GET CID:INITED"};

    // Asked again after the password: refused, and the password went once.
    QTest::newRow("prompt after the password")
        << F::RepeatPrompt << QByteArray() << QStringList{"passwordFailed"}
        << QStringList{kError, kInited} << QStringList{"", "pw"};
    // Every read answered, none complete: the bound on the whole login ends it.
    QTest::newRow("tagless answers") << F::TaglessAnswers << QByteArray() << timedOut
                                     << QStringList{"item", "passwordFailed"} << identity;
    // Notifications answer nothing: the first read is resent once, then the
    // time-out; none of them makes the client write.
    QTest::newRow("notifications, no answers")
        << F::NotifyStream << QByteArray() << QStringList{"item A:1", kTimeout, kErrorTimeout}
        << QStringList{"passwordFailed"}
        << QStringList{"", "pw", tagged.arg("DEVICE/NAME"), tagged.arg("DEVICE/NAME")};
    QTest::newRow("lone-CR banner") << F::LoneCrBanner << QByteArray() << QStringList{kInited}
                                    << QStringList{kError, "passwordFailed"} << identity;
    QTest::newRow("NG and a lone CR") << F::RefusedLogin << QByteArray("NG \r")
                                      << QStringList{"passwordFailed"} << QStringList{kError}
                                      << QStringList{"", "pw"};
    // A completion tag before any login text proves nothing and reaches
    // nobody: the login's CR LF is resent once and times out.
    QTest::newRow("completion tag before login") << F::InitedFirst << QByteArray() << timedOut
                                                 << QStringList{"item", "passwordFailed"}
                                                 << QStringList{"", ""};
}

// Peers that keep a login going without completing it. Each ends by itself,
// and the peer gets only what the login means to write.
void TestMixerProtocol::oddPeers()
{
    QFETCH(FakeDevice::Fault, fault);
    QFETCH(QByteArray, failed);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, wire);

    // Far beyond the guard's time-out (37 ticks): it ends only a login whose
    // every line is answered.
    const TimingOverride limit{{timing::loginLimitMs, 80 * kTickMs}};
    Session s;
    s.dev.setFault(fault);
    s.dev.setPassword(QStringLiteral("pw"));
    if (!failed.isEmpty())
        s.dev.setLoginFailedText(failed);
    QVERIFY(s.dev.listen());
    QSignalSpy gone(&s.dev, &FakeDevice::clientDisconnected);
    s.client.connectToServer(s.dev.addressText(), QStringLiteral("pw"), false);
    QTRY_VERIFY2_WITH_TIMEOUT(s.sawInOrder(expected), qPrintable(s.events.join(" | ")), kWaitMs);
    for (const QString& a : absent)
        QVERIFY2(!s.saw(a), qPrintable(a + " in " + s.events.join(" | ")));
    // Nothing more is on its way; the peer then has all the client wrote.
    QVERIFY(!s.client.isWaitingReply());
    s.client.disconnectFromServer();
    QVERIFY(gone.count() > 0 || gone.wait(kWaitMs));
    const QStringList lines = s.dev.lines();
    QVERIFY2(lines.size() == wire.size(), qPrintable(lines.join(" | ")));
    for (int i = 0; i < wire.size(); ++i) {
        const QRegularExpression re(QRegularExpression::anchoredPattern(wire.at(i)));
        QVERIFY2(re.match(lines.at(i)).hasMatch(), qPrintable(lines.join(" | ")));
    }
}

// Whatever answers at once, the next line waits out the pacing after it:
// the password after the prompt as every command after its answer.
void TestMixerProtocol::peerDoesNotSetThePace()
{
    constexpr int kPacingMs = 150;
    const TimingOverride slow{{timing::sendPacingMs, kPacingMs}};
    Session s;
    s.dev.setPassword(QStringLiteral("pw"));
    QVERIFY(s.dev.listen());
    s.client.connectToServer(s.dev.addressText(), QStringLiteral("pw"), false);
    QTRY_VERIFY_WITH_TIMEOUT(s.saw(kInited), kWaitMs);
    const QList<qint64> quiet = s.dev.quietBeforeLines();
    QCOMPARE(quiet.size(), 9);
    QCOMPARE(quiet.at(0), qint64(-1)); // the login's CR LF opens the talk
    // The timer never fires early; the fake's clock reads whole ms.
    for (int i = 1; i < quiet.size(); ++i)
        QVERIFY2(quiet.at(i) >= kPacingMs - 1, qPrintable(QStringLiteral("line %1 after %2 ms").arg(i).arg(quiet.at(i))));
}

void TestMixerProtocol::address_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("port not a number") << "127.0.0.9:x";
    QTest::newRow("IPv6") << "::1";
    QTest::newRow("host name") << "junk:54726";
    QTest::newRow("port 0") << "127.0.0.9:0";
    QTest::newRow("port too large") << "127.0.0.9:65536";
    QTest::newRow("short IPv4 form") << "127.9:54726";
    QTest::newRow("octet over 255") << "127.0.0.256:54726";
    QTest::newRow("empty port") << "127.0.0.9:";
    QTest::newRow("empty") << "";
}

void TestMixerProtocol::address()
{
    QFETCH(QString, address);
    Session s;
    QVERIFY(s.dev.listen(CONTROL_PORT));
    s.client.connectToServer(address, QString(), false);
    QCOMPARE(s.events, (QStringList{"errorFromTCP", kError + "IP ADDRESS ERROR", kDisconnected}));
    QCOMPARE(s.dev.connectionCount(), 0);
    QVERIFY(!s.client.isWaitingReply());
}

void TestMixerProtocol::addressWithoutPort()
{
    Session s;
    QVERIFY(s.dev.listen(CONTROL_PORT));
    s.client.connectToServer(s.dev.address().toString(), QString(), false);
    QTRY_VERIFY_WITH_TIMEOUT(s.saw(kInited), kWaitMs);
}

void TestMixerProtocol::logsInAgainFromErrorNotice()
{
    // The hub answers an error by logging in again from inside the notice;
    // the error handling must leave the new connection alone.
    Session s;
    s.dev.setFault(FakeDevice::Fault::Ng);
    QVERIFY(s.dev.listen());
    bool again = false;
    s.callback.setHook([&](const QString& msg, const QString& data) {
        s.events << msg + ':' + data;
        if (msg == QLatin1String(YKNOTICE_CB_TCPERROR) && !again) {
            again = true;
            s.dev.setFault(FakeDevice::Fault::None);
            s.client.connectToServer(s.dev.addressText(), QString(), false);
        }
    });
    s.client.connectToServer(s.dev.addressText(), QString(), false);
    QTRY_VERIFY_WITH_TIMEOUT(s.saw(kInited), kWaitMs);
    QCOMPARE(s.dev.connectionCount(), 2);
    QVERIFY(s.dev.isClientConnected());
    QVERIFY(!s.client.isWaitingReply());
    QCOMPARE(s.linesMatching("^GET CID:INITED$"), 1);
}

void TestMixerProtocol::errorNoticeMayDisconnect()
{
    // The device entry closes the connection when the error arrives; the
    // disconnect notice of a connection that never opened still follows.
    Session s;
    QVERIFY(s.dev.listenClosedPort());
    s.callback.setHook([&](const QString& msg, const QString& data) {
        s.events << msg + ':' + data;
        if (msg == QLatin1String(YKNOTICE_CB_TCPERROR))
            s.client.disconnectFromServer();
    });
    s.client.connectToServer(s.dev.addressText(), QString(), false);
    QTRY_VERIFY_WITH_TIMEOUT(s.sawInOrder({kError, kDisconnected}), kWaitMs);
    QVERIFY(!s.client.isWaitingReply());
}

void TestMixerProtocol::disconnectClearsQueue()
{
    Session s;
    QVERIFY(s.dev.listen());
    s.client.connectToServer(s.dev.addressText(), QString(), false);
    QTRY_VERIFY_WITH_TIMEOUT(s.saw(kInited), kWaitMs);
    s.dev.setFault(FakeDevice::Fault::Silence);
    s.client.setGetCommand("A");
    s.client.setGetCommand("B");
    // A goes out once its pacing has passed; B waits for A's answer.
    QTRY_VERIFY_WITH_TIMEOUT(s.dev.lines().filter(QRegularExpression("^GET A CID:")).size() == 1, kWaitMs);
    QCOMPARE(s.client.queuedCommands(), QStringList{"GET B"});
    s.client.disconnectFromServer();
    QVERIFY(s.client.queuedCommands().isEmpty());
    QVERIFY(!s.client.isWaitingReply());
    QTRY_VERIFY(s.saw(kDisconnected));
    QTRY_VERIFY(!s.dev.isClientConnected());

    // The same object logs in again.
    s.dev.setFault(FakeDevice::Fault::None);
    s.events.clear();
    s.client.connectToServer(s.dev.addressText(), QString(), false);
    QTRY_VERIFY_WITH_TIMEOUT(s.saw(kInited), kWaitMs);
    QVERIFY(!s.saw(kTimeout));
}

QTEST_GUILESS_MAIN(TestMixerProtocol)
#include "tst_mixerprotocol.moc"
