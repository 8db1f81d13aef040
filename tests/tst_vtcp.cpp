/*
 * Drives VTcp in its two modes. Towards a FakeDevice it relays a real socket and the tests wait in
 * the event loop; for the loopback addresses of the in-process device it hands the lines to a
 * VTcp2 engine and answers on its timer. In that mode the tests send the timer events themselves,
 * so each step is one write, one tick and one comparison. The slot files lie in folders shared by
 * the whole run, so tests that put files there reset them first. The two global file lists must be
 * set before any preset command runs.
 */
#include "fakedevice.h"
#include "presetfolder.h"
#include "timing.h"
#include "timingoverride.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/offlinepresetrecord.h"
#include "ykcpp/vtcp.h"
#include "ykcpp/vtcp2.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QIODevice>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

#include <memory>

// Takes the error only through a queued connection made by signature text.
class QueuedErrorReceiver : public QObject
{
    Q_OBJECT
public:
    QList<QAbstractSocket::SocketError> codes;
public slots:
    // The slot is found by its text, so the signal's parameter in VTcp has to be spelled
    // QAbstractSocket::SocketError as here. The queued call also stores a copy of the code, which
    // needs a type the meta-object system knows.
    void onError(QAbstractSocket::SocketError e) { codes.append(e); }
};

class TestVTcp : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test function, so the shortened connect wait and
    // the stopped ticks are in place before a VTcp is built.
    void initTestCase();
    void failedConnectReportedOnce_data();
    void failedConnectReportedOnce();
    void queuedSignatureConnectionGetsCode();
    void relaysRealSocket();
    void reconnectReplacesConnection();

    // The in-process device on 127.0.0.1-127.0.0.8.
    void virtualAddresses_data();
    void virtualAddresses();
    void realAddresses_data();
    void realAddresses();
    void virtualAnswersOnTick();
    void virtualBatchesPerTick();
    void virtualSocketCalls();
    void virtualFailedLogin();
    void interpreter_data();
    void interpreter();
    void exportStreamsSlotFile_data();
    void exportStreamsSlotFile();
    void importRefusesBadChunks();
    void streamsEndWithConnection();
    void passwordWithColon();
    void recallsBounded();
    void copyKeepsBytes();
    void noEngineRefused();
    void engineDeletedMidConnection();
    void oneTimerOnlyWhileVirtual();
    void injectedLinesStayWithTheirSocket();

private:
    // Kept out of the slots section on purpose: Qt Test runs private slots as tests, and this is a
    // helper the tests call themselves.
    void resetFolders();
    // These own the objects behind the plain global pointers, so they have to live as long as any
    // test can send a preset command. Holding them in the test object gives them that life.
    std::unique_ptr<ExportedFileList> m_exported;
    std::unique_ptr<OfflineEditedFileList> m_offline;
    TimingOverride m_timing;
};

namespace {
// Replaces the product's connect time-out for the run. The unanswered connect is reported after
// about this time, so it bounds how long that row takes.
constexpr int kConnectWaitMs = 400;
// Long enough for a second, wrong report to show up after the first.
constexpr int kQuietMs = 2 * kConnectWaitMs;
// Far above a loopback connect's time: ends only a wait that never ends.
constexpr int kConnectCeilingMs = 60000;

// The two ways a connect can fail here: a port nobody listens on is refused at once, while an
// unanswered one ends by the connect wait.
enum class Listener { ClosedPort, Unanswered };

bool start(FakeDevice& dev, Listener listener)
{
    return listener == Listener::ClosedPort ? dev.listenClosedPort() : dev.listenUnanswered();
}
} // namespace

// Lets a Listener travel in a QVariant, which a test data column needs. The macro has to stand at
// global scope, so the unnamed namespace is closed before it and opened again after.
Q_DECLARE_METATYPE(Listener)

namespace {

// A virtual connection whose ticks the test gives by hand. Like the
// protocol client it takes the answers inside readyRead().
class VirtualLink
{
public:
    // The order matters: without an engine the connect is refused, and the readyRead() handler has
    // to be there before the first answer. The handler captures this, so a link must stay where it
    // was built and cannot be moved or copied.
    explicit VirtualLink(VTcp2* engine, const char* address = "127.0.0.8")
    {
        tcp.m_engine = engine;
        QObject::connect(&tcp, &VTcp::readyRead, [this] { received += tcp.readAll(); });
        tcp.connectToHost(QHostAddress(QLatin1String(address)), FakeDevice::kDevicePort);
    }

    // sendEvent() delivers directly, so the answers are in received when this returns. The id is
    // read afresh on each call because it changes with the connection; after a close it is 0.
    void tick()
    {
        QTimerEvent event(tcp.timerId());
        QCoreApplication::sendEvent(&tcp, &event);
    }

    // Writes the chunk (none when empty), ticks once and hands over what came.
    QByteArray ask(const QByteArray& chunk)
    {
        if (!chunk.isEmpty())
            tcp.write(chunk);
        tick();
        // Swapping empties received, so each call hands over just what came since the call before.
        // Answers of a tick() made in between are included.
        QByteArray taken;
        taken.swap(received);
        return taken;
    }

    // The first line draws the prompt and the second answers it. The && stops at a wrong first
    // answer, so no password line is sent then. Once a test has set NETWORK/PASS it has to log in
    // by hand instead.
    bool login() { return ask("\r\n") == "Enter Password\r\n" && ask("\r\n") == "Login Successful\r\n"; }

    VTcp tcp;
    QByteArray received;
};

// What a preset folder holds: every entry with its mode and bytes.
QStringList snapshot(const QString& dir)
{
    QStringList result;
    for (const QString& entry : presetfolder::entries(dir)) {
        // entries() marks a locked file with a star at the end. It is cut off for the path, since
        // the file on disk does not carry it, but stays in the result so that a changed lock
        // shows.
        const QString name = entry.endsWith('*') ? entry.chopped(1) : entry;
        const QString path = dir + '/' + name;
        // Mode and content hash go in beside the name, so a command that rewrites a file or
        // changes its rights under the same name still makes two snapshots differ.
        result << entry + ' ' + QString::number(presetfolder::modeOf(path), 8) + ' '
                      + QString::number(qHash(presetfolder::content(path)));
    }
    // The folder's own mode comes last. Work that opens the folder for writing and leaves it so is
    // caught even when the files are unchanged.
    return result << QString::number(presetfolder::modeOf(dir), 8);
}

// "*" takes anything, "~text" anything holding text.
bool matches(const QByteArray& got, const QByteArray& expected)
{
    // The star is tested before the general comparison and serves steps that only prepare the next
    // one, such as a recall whose long answer does not matter to the row.
    if (expected == "*")
        return true;
    if (expected.startsWith('~'))
        return got.contains(expected.mid(1));
    return got == expected;
}

// Builds one data line of an import. SIZE and OFFSET are hexadecimal, so 512 bytes at 1024 read
// SIZE:200 OFFSET:400. Without a count the true length is announced; a given count lets a test
// announce a length the bytes do not have.
QByteArray importData(int no, int offset, const QByteArray& bytes, int count = -1)
{
    return "SET CID:IMPORTDATA IMPORT/PRESET/" + QByteArray::number(no) + ":BIN SIZE:"
           + QByteArray::number(count < 0 ? bytes.size() : count, 16) + " OFFSET:" + QByteArray::number(offset, 16)
           + " BIN:" + bytes + "\r\n";
}

// The size is passed as text and not as a number, so that tests can also send "zz". It is read as
// hexadecimal: "1000" announces 4096 bytes.
QByteArray importStart(int no, const QByteArray& size)
{
    return "SET IMPORT/PRESET/" + QByteArray::number(no) + ":STA SIZE:" + size + " CID:IMPORTSTART \r\n";
}

// The number is the preset's, counted from 1, while slot files count from 0: an import into preset
// 3 ends as a file whose name starts with 2_.
QByteArray importEnd(int no)
{
    return "SET CID:IMPORTEND IMPORT/PRESET/" + QByteArray::number(no) + ":END\r\n";
}

// The two spaces are the place of the tags. A SET puts its CID texts between them, so with CID:9
// the line reads "OK SET CID:9 " and without a tag the place stays empty.
const QByteArray okSet("OK SET  \r\n");
const QByteArray importStarted("SET OK CID:IMPORTSTART\r\n");
const QByteArray importTaken("SET OK CID:IMPORTDATA\r\n");
// A refused start, data chunk and end share this one answer, so the text alone does not tell which
// step failed. Note that it names IMPORTEND in each case.
const QByteArray importRefused("SET OK SET CID:IMPORTEND:ERR1\r\n");
const QByteArray saveRefused("OK SET PRESET/SAVE:ERR1  \r\n");

} // namespace

void TestVTcp::initTestCase()
{
    m_timing.set(timing::connectWaitMs, kConnectWaitMs);
    // Ticks come from the tests alone.
    m_timing.set(timing::virtualTickMs, 3600 * 1000);
    // Silences the debug output of the preset records, which the many recalls and rows would
    // otherwise write into the test log.
    QLoggingCategory::setFilterRules("kelmara.presetrecord.debug=false");
    presetfolder::reset();
    m_exported = std::make_unique<ExportedFileList>();
    m_offline = std::make_unique<OfflineEditedFileList>();
    // The globals only borrow the objects; the members above keep owning them. Both must be set
    // before a test sends a preset command through the engine.
    g_exportedFile = m_exported.get();
    g_offlineEditedFile = m_offline.get();
}

// Brings files and buffers back to an empty start. The exported list lives for the whole run, so
// without this a file loaded by one test would still be loaded in the next.
void TestVTcp::resetFolders()
{
    presetfolder::reset();
    m_exported->setBuffer(QByteArray());
    m_exported->loadFileToBuffer(QString()); // forgets the file last loaded
}

void TestVTcp::failedConnectReportedOnce_data()
{
    QTest::addColumn<Listener>("listener");
    QTest::addColumn<QAbstractSocket::SocketError>("expected");
    // The refused row ends as soon as the system answers. The second row gets its code from the
    // shortened connect wait, so it needs the value set in initTestCase().
    QTest::newRow("closed port") << Listener::ClosedPort << QAbstractSocket::ConnectionRefusedError;
    QTest::newRow("unanswered connect") << Listener::Unanswered << QAbstractSocket::SocketTimeoutError;
}

void TestVTcp::failedConnectReportedOnce()
{
    QFETCH(Listener, listener);
    QFETCH(QAbstractSocket::SocketError, expected);
    FakeDevice dev;
    QVERIFY(start(dev, listener));
    VTcp tcp;
    // error is both a signal with the code and a getter without arguments, so the signal has to be
    // picked by its parameter type.
    QSignalSpy errors(&tcp, QOverload<QAbstractSocket::SocketError>::of(&VTcp::error));
    QSignalSpy connected(&tcp, &VTcp::connected);

    tcp.connectToHost(dev.address(), dev.port());
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<QAbstractSocket::SocketError>(), expected);
    // wait() returns false when nothing more arrives in 800 ms. A refused connect is reported at
    // about 0 ms; a connect timer left running would report again at 400 ms, well inside that
    // time.
    QVERIFY(!errors.wait(kQuietMs));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(connected.count(), 0);
    QVERIFY(tcp.state() != QAbstractSocket::ConnectedState);
}

void TestVTcp::queuedSignatureConnectionGetsCode()
{
    FakeDevice dev;
    QVERIFY(dev.listenClosedPort());
    VTcp tcp;
    QueuedErrorReceiver receiver;
    // connect() by text returns false when the signal is not found or its argument cannot be
    // queued, so both mistakes fail here and not later as a missing report.
    QVERIFY(QObject::connect(&tcp, SIGNAL(error(QAbstractSocket::SocketError)), &receiver,
                             SLOT(onError(QAbstractSocket::SocketError)), Qt::QueuedConnection));

    tcp.connectToHost(dev.address(), dev.port());
    QTRY_COMPARE(receiver.codes.size(), 1);
    QCOMPARE(receiver.codes.at(0), QAbstractSocket::ConnectionRefusedError);
}

void TestVTcp::relaysRealSocket()
{
    FakeDevice dev;
    // Without the login the device answers the first GET directly, so the bytes compared below are
    // the request and its answer alone.
    dev.setLoginRequired(false);
    QVERIFY(dev.listen());
    VTcp tcp;
    QSignalSpy connected(&tcp, &VTcp::connected);
    QSignalSpy readyRead(&tcp, &VTcp::readyRead);
    QSignalSpy disconnected(&tcp, &VTcp::disconnected);
    QSignalSpy errors(&tcp, QOverload<QAbstractSocket::SocketError>::of(&VTcp::error));

    // The call returns at once; the connection is made in the event loop.
    tcp.connectToHost(dev.address(), dev.port());
    QCOMPARE(connected.count(), 0);
    QVERIFY(connected.wait(kConnectCeilingMs));
    QCOMPARE(connected.count(), 1);
    QCOMPARE(tcp.state(), QAbstractSocket::ConnectedState);

    const QByteArray line("GET DEVICE/NAME CID:12\r\n");
    QCOMPARE(tcp.write(line), qint64(line.size()));
    QTRY_COMPARE(dev.received(), line);
    // At least one and not exactly one: TCP may bring the answer in several pieces, each with its
    // own signal.
    QTRY_VERIFY(readyRead.count() >= 1);
    QByteArray answer;
    // The expression runs again on each poll, so it appends what has come since the last one. Once
    // the line is whole a further run adds nothing, since readAll() is then empty.
    QTRY_VERIFY((answer += tcp.readAll()).endsWith("\r\n"));
    QCOMPARE(answer, QByteArray("OK GET DEVICE/NAME:\"RP-53N\" CID:12 \r\n"));

    dev.disconnectClient();
    QTRY_COMPARE(disconnected.count(), 1);
    // There is no further wait here, so the error must have been reported by the time
    // disconnected() is seen. A close by the device gives both signals, the error just once.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
}

void TestVTcp::reconnectReplacesConnection()
{
    FakeDevice dev;
    QVERIFY(dev.listen());
    VTcp tcp;
    QSignalSpy connected(&tcp, &VTcp::connected);
    QSignalSpy disconnected(&tcp, &VTcp::disconnected);
    tcp.connectToHost(dev.address(), dev.port());
    QVERIFY(connected.wait(kConnectCeilingMs));
    QCOMPARE(connected.count(), 1);

    // A second connect on a live connection has to end the first before it returns: disconnected()
    // is counted directly below, with no event loop in between.
    tcp.connectToHost(dev.address(), dev.port());
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(connected.wait(kConnectCeilingMs));
    QCOMPARE(connected.count(), 2);
    // The device accepts in the event loop and may see the new connection later than the client,
    // hence the polling. The last check makes sure that the late end of the first connection does
    // not take the second with it.
    QTRY_COMPARE(dev.connectionCount(), 2);
    QTRY_VERIFY(dev.isClientConnected());
}


void TestVTcp::virtualAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("name");
    // The last number of the address chooses the model, so both ends of the range and one in the
    // middle are taken. The names carry their quotes because the device answers them quoted.
    QTest::newRow("127.0.0.1") << "127.0.0.1" << 1 << QByteArray("\"VR-7KIN/E\"");
    QTest::newRow("127.0.0.5") << "127.0.0.5" << 5 << QByteArray("\"VR-5K/E\"");
    QTest::newRow("127.0.0.8") << "127.0.0.8" << 8 << QByteArray("\"RP-53N\"");
}

void TestVTcp::virtualAddresses()
{
    QFETCH(QString, address);
    QFETCH(int, model);
    QFETCH(QByteArray, name);
    VTcp2 engine;
    // The text made by qPrintable() lives only to the end of this statement. That is enough, since
    // the constructor turns it into an address at once.
    VirtualLink link(&engine, qPrintable(address));
    QVERIFY(link.tcp.isVirtual());
    QCOMPARE(link.tcp.model(), model);
    QVERIFY(link.login());
    QCOMPARE(link.ask("GET DEVICE/NAME\r\n"), "OK GET DEVICE/NAME:" + name + " \r\n");
}

void TestVTcp::realAddresses_data()
{
    QTest::addColumn<QString>("address");
    // The direct neighbours of the virtual range, 1 to 8. Both have to go to the real socket
    // although an engine is set.
    QTest::newRow("127.0.0.9") << "127.0.0.9";
    QTest::newRow("127.0.0.0") << "127.0.0.0";
}

void TestVTcp::realAddresses()
{
    QFETCH(QString, address);
    FakeDevice dev;
    QVERIFY(dev.listenClosedPort());
    VTcp2 engine;
    VTcp tcp;
    tcp.m_engine = &engine;
    QSignalSpy errors(&tcp, QOverload<QAbstractSocket::SocketError>::of(&VTcp::error));
    tcp.connectToHost(QHostAddress(address), dev.port());
    QVERIFY(!tcp.isVirtual());
    QCOMPARE(tcp.timerId(), 0);
    // Only the number of errors is checked, not the code, as the system may fail these two
    // addresses in different ways.
    QTRY_COMPARE(errors.count(), 1);
    // The engine prepares itself for a virtual connection; a real one must leave it untouched.
    QVERIFY(!engine.setupDone);
}

void TestVTcp::virtualAnswersOnTick()
{
    VTcp2 engine;
    VTcp tcp;
    tcp.m_engine = &engine;
    QSignalSpy readyRead(&tcp, &VTcp::readyRead);
    bool stateInHandler = false;
    // connected() comes from inside connectToHost(), with the state already ConnectedState. The
    // client starts its login from this signal, so a write made in the handler has to be taken as
    // well.
    QObject::connect(&tcp, &VTcp::connected, [&] {
        stateInHandler = tcp.state() == QAbstractSocket::ConnectedState;
        tcp.write("\r\n");
    });
    QSignalSpy connected(&tcp, &VTcp::connected);
    tcp.connectToHost(QHostAddress("127.0.0.8"), FakeDevice::kDevicePort);
    QCOMPARE(connected.count(), 1);
    QVERIFY(stateInHandler);
    // The handler's line has been written by now, yet nothing is answered: answers wait for the
    // tick, so readyRead() never comes from inside a connect or write.
    QCOMPARE(readyRead.count(), 0);
    // The device's settings are there as soon as the connect returns, before the first tick: 701
    // entries for this address. A setting added to or removed from the model changes this number.
    QCOMPARE(engine.settingsList.size(), 701);

    QTimerEvent tick(tcp.timerId());
    QCoreApplication::sendEvent(&tcp, &tick);
    QCOMPARE(readyRead.count(), 1);
    QCOMPARE(tcp.readAll(), QByteArray("Enter Password\r\n"));
    // Nothing new: no signal on the next tick.
    QCoreApplication::sendEvent(&tcp, &tick);
    QCOMPARE(readyRead.count(), 1);
}

void TestVTcp::virtualBatchesPerTick()
{
    VTcp2 engine;
    VirtualLink link(&engine);
    QVERIFY(link.login());
    QSignalSpy readyRead(&link.tcp, &VTcp::readyRead);
    // write() returns the bytes taken, line end included: 14 characters and 2 for the line end
    // make 16. The count says nothing about the content, so the unknown line below is taken in
    // full too.
    QCOMPARE(link.tcp.write("GET LED/BRIGHT\r\n"), qint64(16));
    QCOMPARE(link.tcp.write("HELLO WORLD\n"), qint64(12));
    QCOMPARE(link.tcp.write("GET DEVICE/SERIAL\r\n"), qint64(19));
    QCOMPARE(readyRead.count(), 0);
    // One tick works off the three writes in their order and hands over the answers together with
    // a single readyRead(). The unknown line gets no answer and does not stop the one behind it.
    QCOMPARE(link.ask(QByteArray()), QByteArray("OK GET LED/BRIGHT:3 \r\nOK GET DEVICE/SERIAL:--- \r\n"));
    QCOMPARE(readyRead.count(), 1);
    // The link's handler has already read everything inside readyRead(), and what is read once
    // must not be handed out again.
    QCOMPARE(link.tcp.readAll(), QByteArray());
}

void TestVTcp::virtualSocketCalls()
{
    VTcp2 engine;
    VirtualLink link(&engine);
    QSignalSpy disconnected(&link.tcp, &VTcp::disconnected);
    // On a virtual connection abort() and the socket option change nothing: the state stays
    // connected, no signal is sent and the login below still works.
    link.tcp.abort();
    link.tcp.setSocketOption(QAbstractSocket::TypeOfServiceOption, 160);
    QCOMPARE(link.tcp.state(), QAbstractSocket::ConnectedState);
    // The value -1 is Qt's UnknownSocketError, which a socket without an error reports.
    QCOMPARE(int(link.tcp.error()), -1);
    QVERIFY(link.tcp.errorString().isEmpty());
    QVERIFY(link.login());

    link.tcp.close();
    QCOMPARE(link.tcp.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(link.tcp.timerId(), 0);
    link.tcp.close();
    // Both close() calls send disconnected(), the second on a connection already closed. The
    // abort() further up sent none, or the count would be 3.
    QCOMPARE(disconnected.count(), 2);
    QCOMPARE(link.tcp.write("GET LED/BRIGHT\r\n"), qint64(-1));
}

void TestVTcp::virtualFailedLogin()
{
    VTcp2 engine;
    VirtualLink link(&engine);
    QSignalSpy disconnected(&link.tcp, &VTcp::disconnected);
    QSignalSpy errors(&link.tcp, QOverload<QAbstractSocket::SocketError>::of(&VTcp::error));
    QList<QByteArray> order;
    QObject::connect(&link.tcp, &VTcp::disconnected, [&] { order << "disconnected"; });
    QObject::connect(&link.tcp, QOverload<QAbstractSocket::SocketError>::of(&VTcp::error),
                     [&] { order << "error"; });

    QCOMPARE(link.ask("\r\n"), QByteArray("Enter Password\r\n"));
    QCOMPARE(link.ask("wrong\r\n"), QByteArray("Login Failed.\r\n"));
    // The answer "Login Failed." came on tick 1. Ticks 2 to 10 are quiet, and the eleventh ends
    // the connection, so the client has time to read the answer first.
    for (int tick = 2; tick <= 10; ++tick)
        link.tick();
    QCOMPARE(disconnected.count(), 0);
    link.tick();
    // The order is part of the contract: disconnected() first, then the error. The state still
    // reads ConnectedState afterwards, and a later tick reports nothing again.
    QCOMPARE(order, (QList<QByteArray>{"disconnected", "error"}));
    QCOMPARE(errors.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
    QCOMPARE(link.tcp.state(), QAbstractSocket::ConnectedState);
    link.tick();
    QCOMPARE(disconnected.count(), 1);
}

void TestVTcp::interpreter_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QByteArrayList>("sends");
    QTest::addColumn<QByteArrayList>("expects");
    // The folder afterwards; "=": exactly as before (names, modes, bytes).
    QTest::addColumn<QStringList>("after");
    // In setup, f: makes a slot file, r: a read-only one, m: a lock marker, d: a folder and b: a
    // file over 1 MiB. Sends and expects run in pairs, one tick each, and an empty send only
    // ticks. File numbers start at 0, so 3_Live.r53p is preset 4.
    const QStringList none;
    const QStringList same{"="};

    QTest::newRow("get with tag") << none << QByteArrayList{"GET ANLGIN/1/MUTE CID:7\r\n"}
                                  << QByteArrayList{"OK GET ANLGIN/1/MUTE:OFF CID:7 \r\n"} << same;
    QTest::newRow("get in lower case") << none << QByteArrayList{"get anlgin/1/mute\r\n"}
                                       << QByteArrayList{"OK GET ANLGIN/1/MUTE:OFF \r\n"} << same;
    // In a GET the tag ends the items: the key behind it is not answered. A SET reads on behind a
    // tag, as the row with the two tags shows.
    QTest::newRow("get: nothing after a tag") << none << QByteArrayList{"GET CID:7 ANLGIN/1/MUTE\r\n"}
                                              << QByteArrayList{"OK GET CID:7 \r\n"} << same;
    QTest::newRow("get of an unknown key") << none << QByteArrayList{"GET FOO/BAR\r\n"}
                                           << QByteArrayList{"OK GET FOO/BAR:ERR1 \r\n"} << same;
    QTest::newRow("get without items") << none << QByteArrayList{"GET\r\n"} << QByteArrayList{"OK GET \r\n"}
                                       << same;
    QTest::newRow("get of names and empty values")
        << none << QByteArrayList{"GET ANLGIN/3/NAME DANTEOUT/7/NAME NETWORK/PASS PRIORITY/ID\r\n"}
        << QByteArrayList{"OK GET ANLGIN/3/NAME:\"IN3\" DANTEOUT/7/NAME:\"07\" NETWORK/PASS: PRIORITY/ID: \r\n"}
        << same;
    QTest::newRow("lines of one chunk, others skipped")
        << none << QByteArrayList{"GET DEVICE/SERIAL\r\nHELLO\r\n   \r\n\r\nGET LED/BRIGHT\r\n"}
        << QByteArrayList{"OK GET DEVICE/SERIAL:--- \r\nOK GET LED/BRIGHT:3 \r\n"} << same;
    // NOTIFY follows a change and not a command. The first SET turns OFF into ON and is notified;
    // the second finds ON already and gets the plain answer.
    QTest::newRow("set notifies a change once")
        << none << QByteArrayList{"SET ANLGIN/1/MUTE:ON CID:9\r\n", "SET ANLGIN/1/MUTE:ON CID:9\r\n"}
        << QByteArrayList{"OK SET CID:9 \r\n NOTIFY ANLGIN/1/MUTE:ON\r\n", "OK SET CID:9 \r\n"} << same;
    // A GET of an unknown key is an error, but a SET creates the key. Without a value it gets the
    // text dummy, which the following GET reads back.
    QTest::newRow("set of an unknown key adds it")
        << none << QByteArrayList{"SET FOO\r\n", "GET FOO\r\n"}
        << QByteArrayList{"OK SET  \r\n NOTIFY FOO:dummy\r\n", "OK GET FOO:dummy \r\n"} << same;
    // Tags are collected from the whole line and joined without a space, and keys come back in
    // upper case whatever the client wrote.
    QTest::newRow("set: tags echoed together, lower case")
        << none << QByteArrayList{"set CID:1 led/bright:5 cid:2\r\n"}
        << QByteArrayList{"OK SET CID:1CID:2 \r\n NOTIFY LED/BRIGHT:5\r\n"} << same;
    QTest::newRow("firmware update step") << none << QByteArrayList{"SET UPDATE/SYSTEM:STA 1\r\n"}
                                          << QByteArrayList{"OK SET\r\n"} << same;
    // Choosing an input also queues a SET of its trim to 0.0 for the next tick. After MIC the
    // value changes and is notified. After LINE it is 0.0 already, so the queued line gives only
    // the plain answer, and the last tick has nothing left.
    QTest::newRow("select queues a trim for the next tick")
        << none << QByteArrayList{"SET ANLGIN/2/SEL:MIC\r\n", "", "SET ANLGIN/2/SEL:LINE\r\n", "", ""}
        << QByteArrayList{"OK SET  \r\n NOTIFY ANLGIN/2/SEL:MIC\r\n", "OK SET  \r\n NOTIFY ANLGIN/2/TRIM:0.0\r\n",
                          "OK SET  \r\n NOTIFY ANLGIN/2/SEL:LINE\r\n", okSet, ""}
        << same;
    QTest::newRow("current preset stays 1") << none << QByteArrayList{"SET PRESET/CUR:2\r\n", "GET PRESET/CUR\r\n"}
                                            << QByteArrayList{okSet, "OK GET PRESET/CUR:1 \r\n"} << same;
    QTest::newRow("preset key of four parts dropped")
        << none << QByteArrayList{"SET PRESET/1/NAME/X:1\r\n", "GET PRESET/1/NAME/X\r\n"}
        << QByteArrayList{okSet, "OK GET PRESET/1/NAME/X:ERR1 \r\n"} << same;
    QTest::newRow("import mode") << none << QByteArrayList{"GET PRESET/IMPORTMODE\r\n"}
                                 << QByteArrayList{"OK GET PRESET/IMPORTMODE:KEEP_ALL \r\n"} << same;
    // Preset 4 is the file 3_Live.r53p, and the marker of the same name makes it locked although
    // the file itself is writable. Preset 5 has no file, so it counts as cleared and its name is a
    // pair of quotes.
    QTest::newRow("slot queries") << QStringList{"f:3_Live.r53p", "m:3_Live.lock"}
                                  << QByteArrayList{"GET PRESET/4/NAME PRESET/4/LOCK PRESET/4/CLEARED "
                                                    "PRESET/5/CLEARED PRESET/5/NAME\r\n"}
                                  << QByteArrayList{"OK GET PRESET/4/NAME:\"Live\" PRESET/4/LOCK:ON "
                                                    "PRESET/4/CLEARED:FALSE PRESET/5/CLEARED:TRUE PRESET/5/NAME:\"\" \r\n"}
                                  << same;

    // Slot commands.
    QTest::newRow("lock ends the items")
        << QStringList{"f:1_A.r53p"} << QByteArrayList{"SET PRESET/2/LOCK:ON CID:4\r\n", "GET PRESET/2/LOCK\r\n"}
        << QByteArrayList{"OK SET  \r\n NOTIFY PRESET/2/LOCK:ON\r\n", "OK GET PRESET/2/LOCK:ON \r\n"}
        << QStringList{"1_A.r53p*"};
    QTest::newRow("unlock") << QStringList{"r:1_A.r53p"} << QByteArrayList{"SET PRESET/2/LOCK:OFF\r\n"}
                            << QByteArrayList{"OK SET  \r\n NOTIFY PRESET/2/LOCK:OFF\r\n"} << QStringList{"1_A.r53p"};
    // A name command ends the line's items: LED/BRIGHT:1 behind it is not carried out, and the GET
    // still reads 3.
    QTest::newRow("name ends the items")
        << QStringList{"f:2_Old.r53p"}
        << QByteArrayList{"SET PRESET/3/NAME:\"My Mix\" LED/BRIGHT:1\r\n", "GET PRESET/3/NAME LED/BRIGHT\r\n"}
        << QByteArrayList{"OK SET  \r\n NOTIFY PRESET/3/NAME:\"My Mix\"\r\n",
                          "OK GET PRESET/3/NAME:\"My Mix\" LED/BRIGHT:3 \r\n"}
        << QStringList{"2_My Mix.r53p"};
    // Names are kept distinct over the slots. Slot 0 holds My Mix, so slot 2 becomes My Mix_1, and
    // NOTIFY carries the name given and not the one asked for.
    QTest::newRow("name another slot holds")
        << QStringList{"f:0_My Mix.r53p", "f:2_Old.r53p"} << QByteArrayList{"SET PRESET/3/NAME:\"My Mix\"\r\n"}
        << QByteArrayList{"OK SET  \r\n NOTIFY PRESET/3/NAME:\"My Mix_1\"\r\n"}
        << QStringList{"0_My Mix.r53p", "2_My Mix_1.r53p"};
    // A slot's name becomes part of a file name, so the colon is replaced by an underscore. Names
    // kept only as settings keep theirs, as a later row shows.
    QTest::newRow("name with a colon")
        << QStringList{"f:0_A.r53p"} << QByteArrayList{"SET PRESET/1/NAME:\"Vox:L\"\r\n", "GET PRESET/1/NAME\r\n"}
        << QByteArrayList{"OK SET  \r\n NOTIFY PRESET/1/NAME:\"Vox_L\"\r\n", "OK GET PRESET/1/NAME:\"Vox_L\" \r\n"}
        << QStringList{"0_Vox_L.r53p"};
    // The marker belongs to the file by its name, so a rename has to take both along. A marker
    // left at 0_A.lock would silently unlock the preset.
    QTest::newRow("name moves the lock marker")
        << QStringList{"f:0_A.r53p", "m:0_A.lock"} << QByteArrayList{"SET PRESET/1/NAME:\"B\"\r\n"}
        << QByteArrayList{"OK SET  \r\n NOTIFY PRESET/1/NAME:\"B\"\r\n"} << QStringList{"0_B.lock", "0_B.r53p"};
    // Unlike lock, name and save, a clear lets the items behind it run: here the tag and a second
    // clear are still taken from the same line.
    QTest::newRow("clear goes on with the items")
        << QStringList{"f:4_X.r53p", "f:5_Y.r53p"}
        << QByteArrayList{"SET PRESET/5/CLEAR:EXE CID:3 PRESET/6/CLEAR:EXE\r\n"}
        << QByteArrayList{"OK SET CID:3 \r\n NOTIFY PRESET/5/CLEAR:EXE\r\n NOTIFY PRESET/6/CLEAR:EXE\r\n"}
        << none;
    QTest::newRow("clear of a locked preset") << QStringList{"r:4_X.r53p"} << QByteArrayList{"SET PRESET/5/CLEAR:EXE\r\n"}
                                              << QByteArrayList{okSet} << same;
    QTest::newRow("clear without EXE") << QStringList{"f:4_X.r53p"} << QByteArrayList{"SET PRESET/5/CLEAR:YES\r\n"}
                                       << QByteArrayList{okSet} << same;
    // A save ends the items, but what stands before it counts: the tag is echoed, LED/BRIGHT is
    // not set. The new preset gets a default name from its number, so preset 2 becomes 1_PRESET
    // 2.r53p.
    QTest::newRow("save ends the items")
        << none << QByteArrayList{"SET CID:5 PRESET/SAVE:2 LED/BRIGHT:1\r\n", "GET PRESET/2/NAME PRESET/2/CLEARED LED/BRIGHT\r\n"}
        << QByteArrayList{"OK SET CID:5 \r\n", "OK GET PRESET/2/NAME:\"PRESET 2\" PRESET/2/CLEARED:FALSE LED/BRIGHT:3 \r\n"}
        << QStringList{"1_PRESET 2.r53p"};
    QTest::newRow("save into a preset locked by marker") << QStringList{"f:0_Live.r53p", "m:0_Live.lock"}
                                                   << QByteArrayList{"SET PRESET/SAVE:1\r\n"} << QByteArrayList{saveRefused}
                                                   << same;
    // An unlocked preset is replaced together with its name: the old file 0_Live goes and the
    // default name takes its place, so the slot never has two files.
    QTest::newRow("save over an unlocked preset") << QStringList{"f:0_Live.r53p"} << QByteArrayList{"SET PRESET/SAVE:1\r\n"}
                                                  << QByteArrayList{okSet} << QStringList{"0_PRESET 1.r53p"};
    QTest::newRow("save into a read-only preset") << QStringList{"r:0_Live.r53p"} << QByteArrayList{"SET PRESET/SAVE:1\r\n"}
                                                  << QByteArrayList{saveRefused} << same;
    // A folder already has the name the new file needs, so the save cannot write. The old 0_Live
    // file must still be there afterwards, which means it may not be removed before the new one is
    // in place.
    QTest::newRow("save blocked by a folder") << QStringList{"f:0_Live.r53p", "d:0_PRESET 1.r53p"}
                                              << QByteArrayList{"SET PRESET/SAVE:1\r\n"} << QByteArrayList{saveRefused}
                                              << same;
    QTest::newRow("copy to a free slot") << QStringList{"f:0_A.r53p"} << QByteArrayList{"SET PRESET/1/COPY:3 LED/BRIGHT:1\r\n"}
                                         << QByteArrayList{okSet} << QStringList{"0_A.r53p", "2_A.r53p"};
    // A copy does not overwrite: the target keeps its own file. The answer is the same as for a
    // copy that worked, so only the folder tells the two apart.
    QTest::newRow("copy to a used slot") << QStringList{"f:0_A.r53p", "f:2_B.r53p"}
                                         << QByteArrayList{"SET PRESET/1/COPY:3\r\n"} << QByteArrayList{okSet} << same;
    QTest::newRow("copy of an empty slot") << QStringList{"f:2_B.r53p"} << QByteArrayList{"SET PRESET/1/COPY:4\r\n"}
                                           << QByteArrayList{okSet} << same;

    // A slot without a file gets no file work and no NOTIFY.
    const QStringList other{"f:1_B.r53p"};
    QTest::newRow("lock of an empty slot") << other << QByteArrayList{"SET PRESET/1/LOCK:ON\r\n"}
                                           << QByteArrayList{okSet} << same;
    // The name command ends the items even when its slot is empty, so the brightness is not set.
    // The clear in the next row lets it through.
    QTest::newRow("name of an empty slot") << other << QByteArrayList{"SET PRESET/1/NAME:\"X\" LED/BRIGHT:1\r\n"}
                                           << QByteArrayList{okSet} << same;
    QTest::newRow("clear of an empty slot") << other << QByteArrayList{"SET PRESET/1/CLEAR:EXE LED/BRIGHT:1\r\n"}
                                            << QByteArrayList{"OK SET  \r\n NOTIFY LED/BRIGHT:1\r\n"} << same;

    // Preset numbers outside 1..10.
    QTest::newRow("numbers outside 1..10 in GET")
        << other << QByteArrayList{"GET PRESET/0/NAME PRESET/11/LOCK PRESET/-1/CLEARED PRESET/x/NAME\r\n"}
        << QByteArrayList{"OK GET PRESET/0/NAME:ERR1 PRESET/11/LOCK:ERR1 PRESET/-1/CLEARED:ERR1 PRESET/X/NAME:ERR1 \r\n"}
        << same;
    // Numbers out of range are answered like commands that did nothing, except for a save, which
    // has an error of its own. In the COPY:11 step the source is a real preset and only the target
    // is out of range.
    QTest::newRow("numbers outside 1..10 in SET")
        << other
        << QByteArrayList{"SET PRESET/0/LOCK:ON\r\n", "SET PRESET/11/NAME:\"B\"\r\n", "SET PRESET/-1/CLEAR:EXE\r\n",
                          "SET PRESET/X/COPY:2\r\n", "SET PRESET/2/COPY:11\r\n", "SET PRESET/LOAD:11\r\n",
                          "SET PRESET/SAVE:0\r\n", "SET PRESET/SAVE:x\r\n"}
        << QByteArrayList{okSet, okSet, okSet, okSet, okSet, okSet, saveRefused, saveRefused} << same;
    // A start that cannot be served announces size 0, and the data step then answers X. That
    // answer has no line end, so a client must not wait for one.
    QTest::newRow("export of preset 0") << other
                                        << QByteArrayList{"GET CID:EXPORTSTART EXPORT/PRESET/0:STA\r\n",
                                                          "GET CID:EXPORTDATA EXPORT/PRESET/0:BIN\r\n"}
                                        << QByteArrayList{"OK GET CID:EXPORTSTART SIZE:0\r\n",
                                                          "OK GET CID:EXPORTDATA EXPORT/PRESET/0:X"}
                                        << same;
    QTest::newRow("import of preset 11") << other << QByteArrayList{importStart(11, "1000")}
                                         << QByteArrayList{importRefused} << same;

    // Export.
    QTest::newRow("export of an empty slot")
        << other << QByteArrayList{"GET CID:EXPORTSTART EXPORT/PRESET/1:STA\r\n", "GET CID:EXPORTDATA EXPORT/PRESET/1:BIN\r\n"}
        << QByteArrayList{"OK GET CID:EXPORTSTART SIZE:0\r\n", "OK GET CID:EXPORTDATA EXPORT/PRESET/1:X"} << same;
    // A file too large to stream is treated as if the slot were empty, and it stays in the folder
    // as it was.
    QTest::newRow("export of a file over 1 MiB")
        << QStringList{"b:0_Big.r53p"}
        << QByteArrayList{"GET CID:EXPORTSTART EXPORT/PRESET/1:STA\r\n", "GET CID:EXPORTDATA EXPORT/PRESET/1:BIN\r\n"}
        << QByteArrayList{"OK GET CID:EXPORTSTART SIZE:0\r\n", "OK GET CID:EXPORTDATA EXPORT/PRESET/1:X"} << same;
    QTest::newRow("export step without a start")
        << other << QByteArrayList{"GET CID:EXPORTDATA EXPORT/PRESET/2:BIN\r\n"}
        << QByteArrayList{"OK GET CID:EXPORTDATA EXPORT/PRESET/2:X"} << same;
    // The export marker counts only outside quotes. Inside a name it is plain text: the SET stores
    // it, and the GET looks for the whole item as a key and finds none.
    QTest::newRow("export marker inside a name")
        << none << QByteArrayList{"SET ANLGIN/1/NAME:\"EXPORT/PRESET/1\"\r\n", "GET ANLGIN/1/NAME:\"EXPORT/PRESET/1:STA\"\r\n"}
        << QByteArrayList{"OK SET  \r\n NOTIFY ANLGIN/1/NAME:\"EXPORT/PRESET/1\"\r\n",
                          "OK GET ANLGIN/1/NAME:\"EXPORT/PRESET/1:STA\":ERR1 \r\n"}
        << same;
    QTest::newRow("export marker in a SET") << none << QByteArrayList{"SET EXPORT/PRESET/1:STA\r\n"}
                                            << QByteArrayList{"OK SET  \r\n NOTIFY EXPORT/PRESET/1:STA\r\n"} << same;

    // Values.
    QTest::newRow("values keep their colons")
        << none << QByteArrayList{"SET ANLGIN/1/NAME:\"Vox:L\" NETWORK/PASS:\"a:b\" FOO:AB:CD\r\n",
                                  "GET ANLGIN/1/NAME NETWORK/PASS FOO\r\n"}
        << QByteArrayList{"OK SET  \r\n NOTIFY ANLGIN/1/NAME:\"Vox:L\"\r\n NOTIFY NETWORK/PASS:\"a:b\"\r\n NOTIFY FOO:AB:CD\r\n",
                          "OK GET ANLGIN/1/NAME:\"Vox:L\" NETWORK/PASS:\"a:b\" FOO:AB:CD \r\n"}
        << same;
    // The open quote swallows the rest of the line, so name and mute are one broken item and both
    // are dropped. The item before the quote is carried out.
    QTest::newRow("unbalanced quotes dropped")
        << none << QByteArrayList{"SET LED/BRIGHT:1 ANLGIN/1/NAME:\"Vox ANLGIN/1/MUTE:ON\r\n",
                                  "GET ANLGIN/1/NAME ANLGIN/1/MUTE \"X\r\n"}
        << QByteArrayList{"OK SET  \r\n NOTIFY LED/BRIGHT:1\r\n", "OK GET ANLGIN/1/NAME:\"IN1\" ANLGIN/1/MUTE:OFF \r\n"}
        << same;
    QTest::newRow("empty key dropped") << none << QByteArrayList{"SET :5\r\n", "GET :5\r\n"}
                                       << QByteArrayList{okSet, "OK GET :5:ERR1 \r\n"} << same;

    // Recall.
    QTest::newRow("load replays the slot")
        << QStringList{"f:0_A.r53p"} << QByteArrayList{"SET ANLGIN/1/GAIN:30\r\n", "SET PRESET/LOAD:1\r\n", "GET ANLGIN/1/GAIN\r\n"}
        << QByteArrayList{"*", "~OK SET  \r\n NOTIFY ANLGIN/1/GAIN:12\r\n", "OK GET ANLGIN/1/GAIN:12 \r\n"} << same;
    // The slot replayed first must not be replayed again: the gain is set to 30 after the first
    // recall, and the recall of the empty slot has to leave it at 30 and not bring back 12.
    QTest::newRow("load of an empty slot after another")
        << QStringList{"f:0_A.r53p"}
        << QByteArrayList{"SET PRESET/LOAD:1\r\n", "SET ANLGIN/1/GAIN:30\r\n", "SET PRESET/LOAD:2\r\n", "GET ANLGIN/1/GAIN\r\n"}
        << QByteArrayList{"*", "OK SET  \r\n NOTIFY ANLGIN/1/GAIN:30\r\n", okSet, "OK GET ANLGIN/1/GAIN:30 \r\n"} << same;
}

void TestVTcp::interpreter()
{
    QFETCH(QStringList, setup);
    QFETCH(QByteArrayList, sends);
    QFETCH(QByteArrayList, expects);
    QFETCH(QStringList, after);
    resetFolders();
    QVERIFY(presetfolder::setUp(setup));
    // Taken before the engine exists, so whatever the connect or the login does to the folder is
    // compared as well.
    const QStringList before = snapshot(presetfolder::offline());
    const mode_t folderMode = presetfolder::modeOf(presetfolder::offline());

    // Each row has an engine of its own, so settings changed by one row are back at their defaults
    // in the next.
    VTcp2 engine;
    VirtualLink link(&engine);
    QVERIFY(link.login());
    for (int i = 0; i < sends.size(); ++i) {
        const QByteArray got = link.ask(sends.at(i));
        // The step's index goes into the message, since many rows have several steps. A row needs
        // as many expects as sends, as both lists are read with the same index.
        if (!matches(got, expects.at(i)))
            QFAIL(qPrintable(QString("step %1: got \"%2\", expected \"%3\"")
                                 .arg(i)
                                 .arg(QString::fromUtf8(got.left(300)), QString::fromUtf8(expects.at(i)))));
    }
    if (after == QStringList{"="})
        QCOMPARE(snapshot(presetfolder::offline()), before);
    else
        QCOMPARE(presetfolder::entries(), after);
    // Checked for each row, also for those that change files: whatever a command does to the
    // folder's rights while it works has to be undone.
    QCOMPARE(presetfolder::modeOf(presetfolder::offline()), folderMode);
    QCOMPARE(presetfolder::entries(presetfolder::exported()), QStringList());
}

void TestVTcp::exportStreamsSlotFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("record: eight pieces") << 0x1000 << QList<int>{512, 512, 512, 512, 512, 512, 512, 512};
    // A piece holds at most 512 bytes and the last one the rest: 1300 is 512, 512 and 276, which
    // is 0x114.
    QTest::newRow("1300 bytes") << 1300 << QList<int>{0x200, 0x200, 0x114};
    QTest::newRow("one byte") << 1 << QList<int>{1};
}

void TestVTcp::exportStreamsSlotFile()
{
    QFETCH(int, size);
    QFETCH(QList<int>, pieces);
    resetFolders();
    QByteArray image = presetfolder::record(4);
    image = image.repeated(2).left(size);
    image[0] = '\n'; // raw bytes, a line end among them
    // Written straight into the folder, as the content need not be a valid record: an export
    // passes on the bytes without judging them. Slot 4 is asked for as preset 5.
    QFile file(presetfolder::offline() + "/4_Live.r53p");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image);
    file.close();

    VTcp2 engine;
    VirtualLink link(&engine);
    QVERIFY(link.login());
    // The stream is the file, also after SET lines (which reload the slots).
    QCOMPARE(link.ask("SET LED/BRIGHT:1\r\n"), QByteArray("OK SET  \r\n NOTIFY LED/BRIGHT:1\r\n"));
    QCOMPARE(link.ask("GET CID:EXPORTSTART EXPORT/PRESET/5:STA\r\n"),
             "OK GET CID:EXPORTSTART SIZE:" + QByteArray::number(size, 16) + "\r\n");
    QByteArray streamed;
    int offset = 0;
    for (int piece : pieces) {
        // Size and offset are in hexadecimal, so the second piece of the record row reads SIZE:200
        // OFFSET:200. The client does not send the offset; the device keeps the place from step to
        // step.
        const QByteArray head = "OK GET CID:EXPORTDATA EXPORT/PRESET/5:BIN SIZE:" + QByteArray::number(piece, 16)
                                + " OFFSET:" + QByteArray::number(offset, 16) + " BIN:";
        const QByteArray got = link.ask("GET CID:EXPORTDATA EXPORT/PRESET/5:BIN\r\n");
        QVERIFY2(got.startsWith(head), got.left(80).constData());
        QVERIFY(got.endsWith("\r\n"));
        // The bytes may hold line ends of their own, so the piece is cut out by its announced
        // length. The total is head, bytes and 2 for the closing line end.
        QCOMPARE(got.size(), head.size() + piece + 2);
        streamed += got.mid(head.size(), piece);
        offset += piece;
    }
    QCOMPARE(streamed, image);
    QCOMPARE(link.ask("GET CID:EXPORTDATA EXPORT/PRESET/5:BIN\r\n"), QByteArray("OK GET CID:EXPORTDATA EXPORT/PRESET/5:END"));
    // The client writes the exported file; the device copies nothing.
    QCOMPARE(presetfolder::entries(presetfolder::exported()), QStringList());
    // Idle again: a further step has no stream.
    QCOMPARE(link.ask("GET CID:EXPORTDATA EXPORT/PRESET/5:BIN\r\n"), QByteArray("OK GET CID:EXPORTDATA EXPORT/PRESET/5:X"));
}

void TestVTcp::importRefusesBadChunks()
{
    resetFolders();
    QVERIFY(presetfolder::setUp({"f:0_A.r53p"}));
    const QByteArray image = presetfolder::record(0, {"ANLGIN/1/GAIN:30"});
    const QString source = "Virtual RP-53N_Live.r53p";
    QFile file(presetfolder::exported() + '/' + source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image);
    file.close();
    // The device checks an import against the file loaded here, so loading must come before the
    // first start.
    QVERIFY(m_exported->importFile(source));
    QByteArray other = image;
    // One byte, the gain's, now differs from the loaded file. The chunks are still taken one by
    // one; the difference is found only at the end step.
    other[0x10] = 31;
    const QByteArray head = image.left(512);

    struct Step
    {
        QByteArray send;
        QByteArray expect;
    };
    // Builds a whole transfer but leaves out its end, so that each user can add the one to test.
    // For 4096 bytes that is one start and eight data steps.
    auto full = [&](int no, const QByteArray& bytes) {
        QList<Step> steps{{importStart(no, QByteArray::number(bytes.size(), 16)), importStarted}};
        for (int at = 0; at < bytes.size(); at += 512)
            steps.append({importData(no, at, bytes.mid(at, 512)), importTaken});
        return steps;
    };
    // The first two sequences need a connection on which no import was started, so they stay at
    // the top. Sizes are hexadecimal: "10001" is 65537 bytes, "10" is 16. In the sequence with
    // offset 0x10 the correct chunk that follows is refused too, as a refusal ends the import. The
    // last one has the marker inside a quoted name and is an ordinary SET.
    const QList<QList<Step>> refused = {
        {{importData(3, 0, head), importRefused}},
        {{importEnd(3), importRefused}},
        {{importStart(3, "0"), importRefused}},
        {{importStart(3, "10001"), importRefused}},
        {{importStart(3, "zz"), importRefused}},
        {{importStart(0, "1000"), importRefused}},
        {{importStart(3, "1000"), importStarted}, {importData(3, 0x10, head), importRefused},
         {importData(3, 0, head), importRefused}},
        {{importStart(3, "1000"), importStarted}, {importData(3, 0, head.left(16), 0x200), importRefused}},
        {{importStart(3, "1000"), importStarted}, {importData(3, 0, head, 0), importRefused}},
        {{importStart(3, "10"), importStarted}, {importData(3, 0, head.left(32)), importRefused}},
        {{importStart(3, "1000"), importStarted},
         {"SET CID:IMPORTDATA IMPORT/PRESET/3:BIN SIZE:200 OFFSET:0 " + head + "\r\n", importRefused}},
        {{importStart(3, "1000"), importStarted}, {importData(3, 0, head), importTaken}, {importEnd(3), importRefused}},
        {{importStart(3, "10"), importStarted}, {importData(3, 0, head.left(16)), importTaken}, {importEnd(3), importRefused}},
        full(1, image) + QList<Step>{{importEnd(1), importRefused}},
        full(3, other) + QList<Step>{{importEnd(3), importRefused}},
        full(3, image) + QList<Step>{{importData(3, 0x1000, head), importRefused}},
        {{"SET ANLGIN/1/NAME:\"IMPORT/PRESET/3:STA SIZE:10\"\r\n",
          "OK SET  \r\n NOTIFY ANLGIN/1/NAME:\"IMPORT/PRESET/3:STA SIZE:10\"\r\n"}},
    };
    const QStringList before = snapshot(presetfolder::offline());

    VTcp2 engine;
    // One connection serves all sequences, so what a broken import leaves behind would show in the
    // next one.
    VirtualLink link(&engine);
    QVERIFY(link.login());
    for (int i = 0; i < refused.size(); ++i) {
        for (const Step& step : refused.at(i)) {
            const QByteArray got = link.ask(step.send);
            QVERIFY2(got == step.expect, qPrintable(QString("sequence %1: %2").arg(i).arg(QString::fromLatin1(got))));
        }
        // Compared after each sequence and not once at the end, so the failing one is known and a
        // file written by one and removed by another is noticed.
        QCOMPARE(snapshot(presetfolder::offline()), before);
    }

    // A start begins anew whatever came before; then a good import.
    QCOMPARE(link.ask(importStart(3, "1000")), importStarted);
    // Leaves an import open with 512 bytes taken. Without the new start's reset, the first chunk
    // below would come at offset 0 where 512 is due, and be refused.
    QCOMPARE(link.ask(importData(3, 0, head)), importTaken);
    for (const Step& step : full(3, image))
        QCOMPARE(link.ask(step.send), step.expect);
    QCOMPARE(link.ask(importEnd(3)), QByteArray("SET OK SET CID:IMPORTEND\r\n"));
    QCOMPARE(presetfolder::entries(), (QStringList{"0_A.r53p", "2_Live.r53p"}));
    QCOMPARE(presetfolder::content(presetfolder::offline() + "/2_Live.r53p"), image);
    // The new preset can be queried at once: the device has to notice the file without a
    // reconnect.
    QCOMPARE(link.ask("GET PRESET/3/NAME PRESET/3/CLEARED\r\n"),
             QByteArray("OK GET PRESET/3/NAME:\"Live\" PRESET/3/CLEARED:FALSE \r\n"));
}

void TestVTcp::streamsEndWithConnection()
{
    resetFolders();
    QVERIFY(presetfolder::setUp({"f:0_A.r53p"}));
    VTcp2 engine;
    VirtualLink link(&engine);
    QVERIFY(link.login());
    QCOMPARE(link.ask(importStart(3, "1000")), importStarted);
    QCOMPARE(link.ask("GET CID:EXPORTSTART EXPORT/PRESET/1:STA\r\n"), QByteArray("OK GET CID:EXPORTSTART SIZE:1000\r\n"));

    // A reconnect without a close. Import and export were both open, and a chunk at offset 0 would
    // have fitted the import, so its refusal shows that the connection took its streams with it.
    link.tcp.connectToHost(QHostAddress("127.0.0.8"), FakeDevice::kDevicePort);
    QVERIFY(link.login());
    QCOMPARE(link.ask(importData(3, 0, QByteArray(512, 'x'))), importRefused);
    QCOMPARE(link.ask("GET CID:EXPORTDATA EXPORT/PRESET/1:BIN\r\n"), QByteArray("OK GET CID:EXPORTDATA EXPORT/PRESET/1:X"));

    QCOMPARE(link.ask(importStart(3, "1000")), importStarted);
    // The same by way of close(), which is another path to the same rule.
    link.tcp.close();
    link.tcp.connectToHost(QHostAddress("127.0.0.8"), FakeDevice::kDevicePort);
    QVERIFY(link.login());
    QCOMPARE(link.ask(importData(3, 0, QByteArray(512, 'x'))), importRefused);
}

void TestVTcp::passwordWithColon()
{
    VTcp2 engine;
    {
        // The inner block ends this link before the next one starts. The password stays because it
        // is a setting of the engine and not of the connection.
        VirtualLink link(&engine);
        QVERIFY(link.login());
        QCOMPARE(link.ask("SET NETWORK/PASS:\"a:b\"\r\n"), QByteArray("OK SET  \r\n NOTIFY NETWORK/PASS:\"a:b\"\r\n"));
    }
    VirtualLink wrong(&engine);
    QCOMPARE(wrong.ask("\r\n"), QByteArray("Enter Password\r\n"));
    // Were the password cut at its colon, a would be enough to log in. The new link below is
    // needed because this one's login has failed.
    QCOMPARE(wrong.ask("a\r\n"), QByteArray("Login Failed.\r\n"));
    VirtualLink right(&engine);
    QCOMPARE(right.ask("\r\n"), QByteArray("Enter Password\r\n"));
    QCOMPARE(right.ask("a:b\r\n"), QByteArray("Login Successful\r\n"));
}

void TestVTcp::recallsBounded()
{
    resetFolders();
    QVERIFY(presetfolder::setUp({"f:0_A.r53p"}));
    VTcp2 engine;
    VirtualLink link(&engine);
    QVERIFY(link.login());
    // The count covers the recall's own answer and one for each replayed line, so one - 1 is the
    // length of a replay.
    const int one = link.ask("SET PRESET/LOAD:1\r\n").count("OK SET");
    QVERIFY(one > 600);
    const int many = link.ask(QByteArray("SET PRESET/LOAD:1\r\n").repeated(50)).count("OK SET");
    // The 50 recalls are all answered, but just 4 are replayed in this tick. With 600 replayed
    // lines that gives 50 + 4 * 600 = 2450 answers and not 30050, which keeps the buffer bounded.
    QCOMPARE(many, 50 + 4 * (one - 1));
}

void TestVTcp::copyKeepsBytes()
{
    resetFolders();
    QVERIFY(presetfolder::setUp({"r:0_A.r53p", "m:0_A.lock"}));
    VTcp2 engine;
    VirtualLink link(&engine);
    QVERIFY(link.login());
    QCOMPARE(link.ask("SET PRESET/1/COPY:3\r\n"), okSet);
    // The source is locked twice, by its mode and by a marker. Neither goes along, so the copy can
    // be changed, while name and bytes are the same.
    QCOMPARE(link.ask("GET PRESET/3/NAME PRESET/3/LOCK\r\n"), QByteArray("OK GET PRESET/3/NAME:\"A\" PRESET/3/LOCK:OFF \r\n"));
    QCOMPARE(presetfolder::content(presetfolder::offline() + "/2_A.r53p"),
             presetfolder::content(presetfolder::offline() + "/0_A.r53p"));
}

void TestVTcp::noEngineRefused()
{
    VTcp tcp;
    QSignalSpy connected(&tcp, &VTcp::connected);
    QSignalSpy errors(&tcp, QOverload<QAbstractSocket::SocketError>::of(&VTcp::error));
    tcp.connectToHost(QHostAddress("127.0.0.8"), FakeDevice::kDevicePort);
    // Counted right after the call with no event loop in between: the refusal is reported from
    // inside connectToHost(), and no tick is started that could report it again.
    QCOMPARE(connected.count(), 0);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::ConnectionRefusedError);
    QCOMPARE(tcp.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(tcp.timerId(), 0);
    QCOMPARE(tcp.write("\r\n"), qint64(-1));
}

void TestVTcp::engineDeletedMidConnection()
{
    auto engine = std::make_unique<VTcp2>();
    VirtualLink link(engine.get());
    QVERIFY(link.login());
    link.tcp.write("GET LED/BRIGHT\r\n");
    QList<QByteArray> order;
    QObject::connect(&link.tcp, &VTcp::disconnected, [&] { order << "disconnected"; });
    QObject::connect(&link.tcp, QOverload<QAbstractSocket::SocketError>::of(&VTcp::error),
                     [&](QAbstractSocket::SocketError e) { order << "error " + QByteArray::number(e); });

    // The engine goes while a line is waiting for its answer. From here on a write is refused,
    // though the socket reports the end only on its next tick.
    engine.reset();
    QCOMPARE(link.tcp.write("GET LED/BRIGHT\r\n"), qint64(-1));
    link.tick();
    // Error 1 is RemoteHostClosedError, so the client sees the same order and code as when the
    // device hangs up. The waiting line is dropped without an answer.
    QCOMPARE(order, (QList<QByteArray>{"disconnected", "error 1"}));
    QCOMPARE(link.tcp.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(link.tcp.timerId(), 0);
    // The timer id is 0 by now, and an event with it must not report the end a second time.
    link.tick();
    QCOMPARE(order.size(), 2);
}

void TestVTcp::oneTimerOnlyWhileVirtual()
{
    auto timers = [](QObject* object) {
        // Asks the event dispatcher, which knows the timers really running; timerId() alone would
        // not show one that was started twice and forgotten.
        return QAbstractEventDispatcher::instance()->registeredTimers(object).size();
    };
    VTcp2 engine;
    VirtualLink link(&engine);
    QCOMPARE(timers(&link.tcp), 1);
    link.tcp.connectToHost(QHostAddress("127.0.0.8"), FakeDevice::kDevicePort);
    // The reconnect has to stop the old timer before it starts its own. Two running timers would
    // double the device's pace.
    QCOMPARE(timers(&link.tcp), 1);
    QCOMPARE(link.ask("\r\n"), QByteArray("Enter Password\r\n"));
    link.tcp.close();
    QCOMPARE(timers(&link.tcp), 0);

    // Real mode keeps no virtual tick.
    link.tcp.connectToHost(QHostAddress("127.0.0.8"), FakeDevice::kDevicePort);
    FakeDevice dev;
    QVERIFY(dev.listenClosedPort());
    // Goes from virtual to real without a close(), so the connect itself has to stop the tick.
    link.tcp.connectToHost(dev.address(), dev.port());
    QCOMPARE(timers(&link.tcp), 0);
    QCOMPARE(link.tcp.timerId(), 0);
    QVERIFY(!link.tcp.isVirtual());
}

void TestVTcp::injectedLinesStayWithTheirSocket()
{
    VTcp2 engine;
    // Both links use one engine and so one set of settings, but login state and waiting lines have
    // to be kept apart for each socket.
    VirtualLink a(&engine);
    QVERIFY(a.login());
    VirtualLink b(&engine);
    b.tcp.write("\r\n");
    a.tcp.write("SET ANLGIN/1/SEL:MIC\r\n");

    // b ticks first: the trim line is a's, not a password for b.
    QCOMPARE(b.ask(QByteArray()), QByteArray("Enter Password\r\n"));
    QCOMPARE(b.ask("\r\n"), QByteArray("Login Successful\r\n"));
    QCOMPARE(b.ask(QByteArray()), QByteArray());
    QCOMPARE(a.ask(QByteArray()), QByteArray("OK SET  \r\n NOTIFY ANLGIN/1/SEL:MIC\r\n"));
    // The queued trim reaches a on its next tick, however often b has ticked before, and b still
    // gets nothing afterwards.
    QCOMPARE(a.ask(QByteArray()), QByteArray("OK SET  \r\n NOTIFY ANLGIN/1/TRIM:0.0\r\n"));
    QCOMPARE(b.ask(QByteArray()), QByteArray());
}

// A QCoreApplication is enough here, as sockets and timers need an event loop but no screen.
QTEST_GUILESS_MAIN(TestVTcp)
#include "tst_vtcp.moc"
