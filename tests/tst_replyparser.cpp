/*
 * Tests how a MixerProtocol turns raw reads into items, notices and queued commands, by handing
 * byte arrays to processReceived in place of a network. A Parser collects what comes out as
 * prefixed strings in one list, so a single comparison covers both content and order. Table rows
 * cover single line forms and login texts, while loops cut a stream at each position, go byte by
 * byte or pass the line length limit. Two pieces of state outlive a Parser: the f_qml_loaded flag,
 * which init sets again before each run, and the BPLog singleton, which a test must drain before
 * counting lines in it.
 */
#include "mixerprotocol.h"
#include "recordingcallback.h"
#include "ykcpp/bplog.h"

#include <QTest>

using Reads = QList<QByteArray>;

namespace {

// An unconnected client fed through processReceived: every emitted item,
// meter item, signal and notice lands in one list, in order.
struct Parser
{
    // Pass false to start before the login, for tests that feed the login text themselves. The
    // lambdas below keep this Parser's address, so it has to stay where it was built.
    explicit Parser(bool logIn = true)
    {
        client.setCallback(&callback);
        // These lambdas run directly inside the emit, without an event loop, so events is complete
        // as soon as processReceived returns.
        QObject::connect(&client, &MixerProtocol::readyRead,
                         [this](const QString& s) { events << "item " + s; });
        QObject::connect(&client, &MixerProtocol::readyReadMeter,
                         [this](const QString& s) { events << "meter " + s; });
        QObject::connect(&client, &MixerProtocol::passwordFailed,
                         [this] { events << "passwordFailed"; });
        QObject::connect(&client, &MixerProtocol::anotherUserAlreadyConnected,
                         [this] { events << "anotherUser"; });
        QObject::connect(&client, &MixerProtocol::errorFromTCP,
                         [this] { events << "errorFromTCP"; });
        // The two-argument arg() fills both places in one pass, so a percent sign in msg or data
        // is left as it is.
        callback.setHook([this](const QString& msg, const QString& data) {
            events << QStringLiteral("notice %1:%2").arg(msg, data);
        });
        // The login is real input, not a flag set from outside, so the client goes through its own
        // state change. The gate is opened again and the list cleared, so that a test sees only
        // what its own reads cause.
        if (logIn) {
            // With the gate closed the identity reads are dropped; the
            // queue starts empty.
            f_qml_loaded = false;
            client.processReceived("Login Successful\r\n");
            f_qml_loaded = true;
            events.clear();
        }
    }

    // Returns true if at least one read was reported as an answer. Reads are passed on in order,
    // and each one is a separate processReceived call, as separate TCP arrivals would be.
    bool feed(const Reads& reads)
    {
        bool answered = false;
        // The |= operator does not short-circuit, so later reads are still processed after one has
        // answered.
        for (const QByteArray& read : reads)
            answered |= client.processReceived(read);
        return answered;
    }

    MixerProtocol client;
    RecordingCallback callback;
    QStringList events;
};

// Counts by emptying the log: each entry is taken off, whether it matches or not. A second call
// therefore sees only lines logged since the first, and callers that ignore the result use it just
// to clear the log.
int logLinesContaining(const QString& text)
{
    int n = 0;
    BPLog* log = BPLog::getInstance();
    while (log->count() > 0)
        n += log->deq().contains(text) ? 1 : 0;
    return n;
}

// One stream with every line form the framing must keep whole: a
// two-byte character inside quotes, a NOTIFY, a METER and a tag.
const QByteArray kStream("NOTIFY DEVICE/NAME:\"B\xc3\xbchne\"\r\n"
                         "METER M/1:7FFF M/2:0\r\n"
                         "OK GET DEVICE/NAME:\"B\xc3\xbchne 2\" CID:77\r\n"
                         "OK SET A:1 CID:ALLGET \r\n");
// What kStream must yield however it is cut. The METER line gives its two values and then an empty
// item as its end mark, and the OK SET line gives its tag but not A:1.
const QStringList kStreamEvents{
    QString::fromUtf8("item DEVICE/NAME:\"B\xc3\xbchne\""), "meter M/1:7FFF", "meter M/2:0",
    "meter ",
    QString::fromUtf8("item DEVICE/NAME:\"B\xc3\xbchne 2\""), "item CID:77", "item CID:ALLGET"};

} // namespace

// Qt Test pairs a slot with its table by name, so a test and its _data function must be renamed
// together. QFETCH likewise finds a column by the name and type given to addColumn.
class TestReplyParser : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void lines_data();
    void lines();
    void login_data();
    void login();
    void loginTextBehindAHalfLine_data();
    void loginTextBehindAHalfLine();
    void onlyLoginTextsAnswerTheLogin_data();
    void onlyLoginTextsAnswerTheLogin();
    void everySplitPoint();
    void byteByByte();
    void overlongLine();
    void manyReadsWithoutLineEnd();
};

void TestReplyParser::init()
{
    // Qt Test calls init before each test function and again for each data row. With the gate
    // open, a successful login queues the identity reads, which the login tests expect;
    // Parser(false) leaves the flag as set here.
    f_qml_loaded = true;
}

void TestReplyParser::lines_data()
{
    QTest::addColumn<Reads>("reads");
    QTest::addColumn<QStringList>("events");
    // The value feed returns for the whole row: true as soon as one of its reads answers. The
    // queued column is the exact command queue afterwards, so an empty list also proves that
    // nothing was queued.
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("queued");

    QTest::newRow("OK GET quoted name with blank, numeric tag")
        << Reads{"OK GET DEVICE/NAME:\"Stage Left\" CID:42\r\n"}
        << QStringList{"item DEVICE/NAME:\"Stage Left\"", "item CID:42"} << true << QStringList{};
    QTest::newRow("lower-case ok set emits only the tag")
        << Reads{"ok set anlgin/1/mute:on cid:7\r\n"} << QStringList{"item CID:7"} << true
        << QStringList{};
    // Upper-casing stops at the quotes: preset/1/name becomes PRESET/1/NAME while My Show keeps
    // its case.
    QTest::newRow("NOTIFY keeps the quoted case, no answer")
        << Reads{"notify preset/1/name:\"My Show\"\r\n"}
        << QStringList{"item PRESET/1/NAME:\"My Show\""} << false << QStringList{};
    QTest::newRow("METER frame ends with an empty item")
        << Reads{"METER A:1 B:2 C:3\r\n"}
        << QStringList{"meter A:1", "meter B:2", "meter C:3", "meter "} << false << QStringList{};
    QTest::newRow("bare METER") << Reads{"METER\r\n"} << QStringList{"meter "} << false
                                << QStringList{};
    QTest::newRow("line over two reads handled once")
        << Reads{"OK GET A:1 CI", "D:5\r\n"} << QStringList{"item A:1", "item CID:5"} << true
        << QStringList{};
    QTest::newRow("answer behind a NOTIFY in one read")
        << Reads{"NOTIFY A:1\r\nOK SET CID:7 \r\n"} << QStringList{"item A:1", "item CID:7"}
        << true << QStringList{};
    // The dot is taken out of the version, so 1.02 is passed on as 102.
    QTest::newRow("self-introduction gives the FPGA version")
        << Reads{"I AM RP-53N V1.20 FPGA:1.02\r\n"} << QStringList{"item DEVICE/VER/FPGA:102"}
        << false << QStringList{};
    QTest::newRow("failed preset save queues its message, passes the refusal on")
        << Reads{"OK SET PRESET/SAVE:ERR CID:9\r\n"} << QStringList{"item PRESET/SAVE:ERR", "item CID:9"} << true
        << QStringList{"GET APPINTERNAL/UIMESSAGE:ERROR... PRESET/SAVE"};
    // Only the refused copy and the tag come through; the quoted name and the refused mute give no
    // item. The queued message names PRESET/COPY without the preset number.
    QTest::newRow("refused preset copy queues its message, passed on, quoted ERR name not")
        << Reads{"OK SET PRESET/1/COPY:ERR1 PRESET/2/NAME:\"ERR\" ANLGIN/1/MUTE:ERR1 CID:9\r\n"}
        << QStringList{"item PRESET/1/COPY:ERR1", "item CID:9"} << true
        << QStringList{"GET APPINTERNAL/UIMESSAGE:ERROR... PRESET/COPY"};
    // Even the tag is lost here, unlike in the next row, where a line with an unknown first word
    // still passes its CID on and counts as an answer.
    QTest::newRow("OK with another verb is nothing") << Reads{"OK FOO A:1 CID:3\r\n"}
                                                     << QStringList{} << false << QStringList{};
    QTest::newRow("unknown form passes its tags only")
        << Reads{"HELLO A:1 CID:5\r\n"} << QStringList{"item CID:5"} << true << QStringList{};
    // The notice comes before the items and carries the line up to its tag, so the blank in front
    // of CID stays at its end.
    QTest::newRow("one-line read shows the line")
        << Reads{"OK GET A:1 CID:ONELINEGET\r\n"}
        << QStringList{"notice YKNOTICE_CB_UIMESSAGE:OK GET A:1 ", "item A:1",
                       "item CID:ONELINEGET"}
        << true << QStringList{};
    QTest::newRow("bulk text done")
        << Reads{"OK GET CID:NAGASHIKOMI\r\n"}
        << QStringList{"notice YKNOTICE_CB_UIMESSAGE:Done.", "item CID:NAGASHIKOMI"} << true
        << QStringList{};

    // Lines too short for their form yield nothing and answer nothing.
    QTest::newRow("OK alone") << Reads{"OK\r\n"} << QStringList{} << false << QStringList{};
    QTest::newRow("I AM with four items") << Reads{"I AM RP-53N V1.20\r\n"} << QStringList{}
                                          << false << QStringList{};
    // Unlike the rows around it, this one counts as an answer although it yields no item.
    QTest::newRow("I alone") << Reads{"I\r\n"} << QStringList{} << true << QStringList{};
    QTest::newRow("line of blanks") << Reads{"     \r\n"} << QStringList{} << false
                                    << QStringList{};

    // Framing.
    QTest::newRow("piece without CR is dropped, not glued")
        << Reads{"OK GET A:1\n", "OK GET B:2\r\n"} << QStringList{"item B:2"} << true
        << QStringList{};
    QTest::newRow("bare LF line inside a read dropped")
        << Reads{"NOTIFY A:1\nNOTIFY B:2\r\n"} << QStringList{"item B:2"} << false
        << QStringList{};
    // The length 37 is needed because the literal holds a zero byte, at which QByteArray would
    // otherwise stop. The first read is kept up to NOTIFY B:2, its 22 bytes before the zero, and
    // C:3 is lost. The CR LF that opens the second read then completes B:2.
    QTest::newRow("read cut at its first zero byte")
        << Reads{QByteArray("NOTIFY A:1\r\nNOTIFY B:2\0\r\nNOTIFY C:3\r\n", 37),
                 "\r\nNOTIFY D:4\r\n"}
        << QStringList{"item A:1", "item B:2", "item D:4"} << false << QStringList{};
    // The two bytes of the character arrive apart, so decoding has to wait for the whole line;
    // decoding each read by itself would spoil both halves.
    QTest::newRow("character split across reads stays whole")
        << Reads{"NOTIFY N:\"B\xc3", "\xbc\"\r\n"} << QStringList{QString::fromUtf8("item N:\"B\xc3\xbc\"")}
        << false << QStringList{};

    // Transfer tags count only in their own item and state.
    QTest::newRow("import tag inside a quoted name is data")
        << Reads{"OK GET DEVICE/NAME:\"a CID:IMPORTSTART\" CID:3\r\n"}
        << QStringList{"item DEVICE/NAME:\"a CID:IMPORTSTART\"", "item CID:3"} << true
        << QStringList{};
    QTest::newRow("import tag with no import is an ordinary tag")
        << Reads{"OK SET CID:IMPORTEND\r\n"} << QStringList{"item CID:IMPORTEND"} << true
        << QStringList{};

    // After the login a refusal ends the connection; it is no password
    // failure.
    QTest::newRow("NG after login is an error")
        << Reads{"NG \r\n"}
        << QStringList{"errorFromTCP", "notice YKNOTICE_CB_TCPERROR:<socket error>",
                       "notice YKNOTICE_CB_TCPDISCONNECTED:"}
        << true << QStringList{};
    QTest::newRow("lines after NG are not handled")
        << Reads{"NG A\r\nNOTIFY A:1\r\n"}
        << QStringList{"errorFromTCP", "notice YKNOTICE_CB_TCPERROR:<socket error>",
                       "notice YKNOTICE_CB_TCPDISCONNECTED:"}
        << true << QStringList{};
    // The line still counts as an answer, but passwordFailed must not appear once the login is
    // done.
    QTest::newRow("login texts are ordinary lines after login")
        << Reads{"Login Failed\r\n"} << QStringList{} << true << QStringList{};
}

void TestReplyParser::lines()
{
    QFETCH(Reads, reads);
    QFETCH(QStringList, events);
    QFETCH(bool, answered);
    QFETCH(QStringList, queued);

    Parser p;
    QCOMPARE(p.feed(reads), answered);
    // An NG carries the socket's own error text.
    events.replaceInStrings("<socket error>", p.client.tcpRetry().socket.errorString());
    QCOMPARE(p.events, events);
    QCOMPARE(p.client.queuedCommands(), queued);
    // Each row ends on a complete or dropped line, so a byte left over here would mean that the
    // framing kept something it should have used up.
    QCOMPARE(p.client.pendingBytes(), 0);
}

void TestReplyParser::login_data()
{
    QTest::addColumn<Reads>("reads");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("queued");

    // DEVICE/VER/SYSTEM stands here twice because the client queues it twice; the lists are
    // compared entry by entry, so both the repeat and the order count.
    const QStringList identity{"GET DEVICE/NAME",   "GET DEVICE/VER/SYSTEM", "GET DEVICE/MODELNAME",
                               "GET NETWORK/MAC",   "GET DEVICE/VER/SYSTEM", "GET DEVICE/SERIAL",
                               "GET CID:INITED"};
    QTest::newRow("success queues the identity reads")
        << Reads{"Login Successful\r\n"} << QStringList{} << identity;
    QTest::newRow("success cut by TCP") << Reads{"Log", "in Succ", "essful\r", "\n"}
                                        << QStringList{} << identity;
    // Success is matched with its exact case, whereas the refusals below are accepted in any case.
    QTest::newRow("success in another case is no success")
        << Reads{"login successful\r\n"} << QStringList{} << QStringList{};
    QTest::newRow("failed") << Reads{"Login Failed.\r\n"} << QStringList{"passwordFailed"}
                            << QStringList{};
    QTest::newRow("failed in any case") << Reads{"lOGIN fAILED.\r\n"}
                                        << QStringList{"passwordFailed"} << QStringList{};
    QTest::newRow("another user") << Reads{"another user already connected\r\n"}
                                  << QStringList{"anotherUser"} << QStringList{};
    QTest::newRow("NG refuses the password") << Reads{"NG \r\n"}
                                             << QStringList{"passwordFailed"} << QStringList{};
    // The login text is complete once its CR is there. The LF that comes with the next read must
    // be swallowed, or it would stick to the front of NOTIFY A:1.
    QTest::newRow("prompt line end in the next read")
        << Reads{"Login Successfu", "l\r", "\nNOTIFY A:1\r\n"} << QStringList{"item A:1"} << identity;
    QTest::newRow("NG cut by TCP") << Reads{"N", "G \r", "\n"} << QStringList{"passwordFailed"}
                                   << QStringList{};
    QTest::newRow("failure then lines in one read")
        << Reads{"Login Failed.\r\nNOTIFY A:1\r\n"} << QStringList{"passwordFailed"}
        << QStringList{};
    QTest::newRow("success ended by a lone CR") << Reads{"Login Successful\r"} << QStringList{} << identity;
    // The 15 bytes are the 12 of the text, then CR, zero and LF. The read ends at the zero, so the
    // CR alone has to end the text.
    QTest::newRow("failure ended by CR and a zero byte")
        << Reads{QByteArray("Login Failed\r\0\n", 15)} << QStringList{"passwordFailed"} << QStringList{};
    QTest::newRow("NG ended by a lone CR") << Reads{"NG \r"} << QStringList{"passwordFailed"}
                                           << QStringList{};
    QTest::newRow("a completion tag before login reaches nobody")
        << Reads{"OK GET CID:INITED \r\n"} << QStringList{} << QStringList{};
    QTest::newRow("a line is no login text")
        << Reads{"NOTIFY A:1\r\n"} << QStringList{} << QStringList{};
}

void TestReplyParser::login()
{
    QFETCH(Reads, reads);
    QFETCH(QStringList, events);
    QFETCH(QStringList, queued);

    Parser p(false);
    p.feed(reads);
    QCOMPARE(p.events, events);
    QCOMPARE(p.client.queuedCommands(), queued);
}

void TestReplyParser::loginTextBehindAHalfLine_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("loggedIn");

    // Lines before the login text reach nobody; those after a success do.
    QTest::newRow("success") << QByteArray("NOTIFY A:1\r\nLogin Successful\r\nNOTIFY B:2\r\n")
                             << QStringList{"item B:2"} << true;
    QTest::newRow("success without its line end")
        << QByteArray("NOTIFY A:1\r\nLogin Successful") << QStringList{} << true;
    QTest::newRow("failed") << QByteArray("METER M/1:0\r\nLogin Failed.\r\n")
                            << QStringList{"passwordFailed"} << false;
    QTest::newRow("another user") << QByteArray("NOTIFY A:1\r\nANOTHER USER ALREADY CONNECTED\r\n")
                                  << QStringList{"anotherUser"} << false;
    QTest::newRow("password refused") << QByteArray("NOTIFY A:1\r\nNG \r\n")
                                      << QStringList{"passwordFailed"} << false;
    // A lone CR ends a greeting; the login text behind it is still one.
    QTest::newRow("success behind a lone CR") << QByteArray("Welcome\rLogin Successful\r") << QStringList{}
                                              << true;
    QTest::newRow("failed behind a lone CR") << QByteArray("Welcome\rLogin Failed.\r")
                                             << QStringList{"passwordFailed"} << false;
    QTest::newRow("NG behind a lone CR") << QByteArray("Welcome\rNG \r") << QStringList{"passwordFailed"}
                                         << false;
    // The login text must start its line, not merely a read. With the cut at 19 the second read is
    // exactly the success text and its CR LF, yet the client must remember the NOTIFY before it
    // and stay logged out.
    QTest::newRow("a line that only begins like one is a line")
        << QByteArray("NOTIFY A:1\r\nNOTIFY Login Successful\r\n") << QStringList{} << false;
}

// Before login a line of another kind may come first; wherever TCP cuts the
// two, the login text behind it is still one.
void TestReplyParser::loginTextBehindAHalfLine()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, events);
    QFETCH(bool, loggedIn);
    const QStringList identity{"GET DEVICE/NAME",   "GET DEVICE/VER/SYSTEM", "GET DEVICE/MODELNAME",
                               "GET NETWORK/MAC",   "GET DEVICE/VER/SYSTEM", "GET DEVICE/SERIAL",
                               "GET CID:INITED"};
    // Both ends are included, so the stream also arrives whole, once behind and once before an
    // empty read. A stream of 28 bytes gives 29 cuts.
    for (int at = 0; at <= stream.size(); ++at) {
        // A new client for each cut, since a login or a kept half line would carry over into the
        // next one.
        Parser p(false);
        p.feed({stream.left(at), stream.mid(at)});
        const QString where = QStringLiteral("cut at %1").arg(at);
        QVERIFY2(p.events == events, qPrintable(where + ": " + p.events.join(" | ")));
        QVERIFY2(p.client.isLoggedIn() == loggedIn, qPrintable(where));
        QVERIFY2(p.client.queuedCommands() == (loggedIn ? identity : QStringList()), qPrintable(where));
    }
}

void TestReplyParser::onlyLoginTextsAnswerTheLogin_data()
{
    QTest::addColumn<Reads>("reads");
    // Whether the reply guard is still armed after the reads. An empty logged column skips the log
    // check.
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<QString>("logged");

    QTest::newRow("a greeting") << Reads{"Welcome\r\n"} << true << "Welcome";
    QTest::newRow("an answer's form") << Reads{"OK GET A:1 CID:2\r\n"} << true << "OK GET A:1 CID:2";
    QTest::newRow("a notification") << Reads{"NOTIFY A:1\r\n"} << true << "NOTIFY A:1";
    QTest::newRow("a greeting, then the refusal")
        << Reads{"Welcome\r\n", "Login Failed.\r\n"} << false << "Welcome";
    QTest::newRow("a refusal ended by a lone CR") << Reads{"Login Failed.\r"} << false << QString();
}

// Before login the only writes are the login's own: a line of any other
// kind is logged and answers neither, so the reply guard stays armed and a
// peer that never gives a login text meets the resend and the time-out.
void TestReplyParser::onlyLoginTextsAnswerTheLogin()
{
    QFETCH(Reads, reads);
    QFETCH(bool, waiting);
    QFETCH(QString, logged);

    Parser p(false);
    // Empties the shared log first, so that the count at the end covers only this row's reads.
    logLinesContaining(QString());
    // The login's CR LF, as written when the connection comes up.
    p.client.tcpRetry().write("\r\n");
    // Checks that the write has armed the guard; without this, a row expecting false could pass
    // with a guard that was never set.
    QVERIFY(p.client.tcpRetry().isWaiting());
    p.feed(reads);
    QCOMPARE(p.client.tcpRetry().isWaiting(), waiting);
    QVERIFY(!p.client.isLoggedIn());
    if (!logged.isEmpty())
        QCOMPARE(logLinesContaining(logged), 1);
}

void TestReplyParser::everySplitPoint()
{
    // Among the cuts are those between CR and LF, inside a tag, and at 22, between the two bytes
    // of the first quoted character. Each one must give the same events and leave no tail.
    for (int at = 0; at <= kStream.size(); ++at) {
        Parser p;
        p.feed({kStream.left(at), kStream.mid(at)});
        QVERIFY2(p.events == kStreamEvents, qPrintable(QStringLiteral("split at %1").arg(at)));
        QCOMPARE(p.client.pendingBytes(), 0);
    }
}

void TestReplyParser::byteByByte()
{
    Parser p;
    Reads reads;
    for (char c : kStream)
        reads << QByteArray(1, c);
    p.feed(reads);
    QCOMPARE(p.events, kStreamEvents);
}

// Rests on 70 KiB being more than ReplyFramer::maxLineBytes, just as manyReadsWithoutLineEnd rests
// on 60 KiB fitting; a change of the limit has to keep both true.
void TestReplyParser::overlongLine()
{
    Parser p;
    logLinesContaining(QString());
    QByteArray big(70 * 1024, 'X');
    // Arrives in pieces: the tail never grows past the limit.
    for (int at = 0; at < big.size(); at += 1460) {
        p.client.processReceived(big.mid(at, 1460));
        QVERIFY(p.client.pendingBytes() <= ReplyFramer::maxLineBytes);
    }
    // XXXX still belongs to the over-long line and must go with it up to the CR LF; the line after
    // that is handled normally again. The drop is logged once for the line, not once for each
    // read.
    p.feed({"XXXX\r\nNOTIFY A:1\r\n"});
    QCOMPARE(p.events, QStringList{"item A:1"});
    QCOMPARE(logLinesContaining("bytes dropped"), 1);

    // A whole over-long line inside one read is dropped the same way.
    p.events.clear();
    p.feed({"NOTIFY B:" + big + "\r\nNOTIFY C:1\r\n"});
    QCOMPARE(p.events, QStringList{"item C:1"});
    // The count above emptied the log, so this 1 is the second drop alone.
    QCOMPARE(logLinesContaining("bytes dropped"), 1);
}

void TestReplyParser::manyReadsWithoutLineEnd()
{
    // The tail stays bytes: a line of 60 KiB in 64-byte reads is scanned
    // once and decoded once.
    Parser p;
    QByteArray line = "NOTIFY N:\"" + QByteArray(60 * 1024, 'a') + "\"\r\n";
    // The line has 61453 bytes, so it takes 961 reads, the last of them 13 bytes long; mid() stops
    // at the end by itself.
    for (int at = 0; at < line.size(); at += 64)
        p.client.processReceived(line.mid(at, 64));
    QCOMPARE(p.events.size(), 1);
    // The 9 characters of the item's frame plus 61440 of content show that no read was lost or
    // taken twice.
    QCOMPARE(p.events.first().size(), int(qstrlen("item N:\"\"")) + 60 * 1024);
}

// Supplies a main without a GUI, so the tests run with no display. The moc output is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestReplyParser)
#include "tst_replyparser.moc"
