#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <memory>

namespace {

// A ceiling for connections that never come.
constexpr int kChecksWaitMs = 240000;

// One `isolated --xvfb` run of the display probe: it connects to its display
// again and again, and ends once its stop file exists.
class ProbeRun
{
public:
    explicit ProbeRun(const QString& stopFile)
        : m_stopFile(stopFile)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(KELMARA_ISOLATED),
                        {QStringLiteral("--xvfb"), QStringLiteral("--"), QStringLiteral(DISPLAYPROBE), stopFile});
    }
    ~ProbeRun()
    {
        stop();
        if (!m_process.waitForFinished(kChecksWaitMs))
            m_process.kill();
    }

    // Connections that reached the run's own server so far.
    int checks()
    {
        m_output += m_process.readAll();
        return m_output.count("\nok ");
    }
    QString display()
    {
        checks();
        const int at = m_output.indexOf("display ");
        return at < 0 ? QString() : QString::fromLatin1(m_output.mid(at + 8, m_output.indexOf('\n', at) - at - 8));
    }
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    // Waits until the probe has made n more connections than now, or has ended.
    bool checksMore(int n)
    {
        const int target = checks() + n;
        return QTest::qWaitFor([&] { return checks() >= target || !running(); }, kChecksWaitMs)
               && checks() >= target;
    }
    void stop() { QFile(m_stopFile).open(QIODevice::WriteOnly); }
    // Stops the run; true when the probe and its wrapper ended well.
    bool finish()
    {
        stop();
        if (!m_process.waitForFinished(kChecksWaitMs))
            return false;
        checks();
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    QByteArray output() const { return m_output; }

private:
    QString m_stopFile;
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

// Safety net for every other test: nothing a test sends may leave loopback.
class TestIsolation : public QObject
{
    Q_OBJECT
private slots:
    void onlyLoopback();
    void freshHome();
    void watchdogFollowsTheLimit();
    void multicastStaysOnLoopback();
    void displaysOfRunsStartedTogetherStayApart();
    void shortRunLeavesLongerRunsDisplay();
};

void TestIsolation::onlyLoopback()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    QCOMPARE(interfaces.size(), 1);
    QCOMPARE(interfaces.first().name(), QString("lo"));
    QVERIFY(interfaces.first().flags() & QNetworkInterface::IsUp);
}

void TestIsolation::freshHome()
{
    const QString home = QDir::homePath();
    QVERIFY2(home.contains("kelmara-home."), qPrintable(home));
    QVERIFY(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QFileInfo(home).path()));
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// QtTest's watchdog would otherwise cut a long function at 300 s, whatever
// limit CTest gives the program.
void TestIsolation::watchdogFollowsTheLimit()
{
    bool set = false;
    const int watchdogMs = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &set);
    QVERIFY2(set, "no watchdog limit reached the program");
    QCOMPARE(watchdogMs, CTEST_LIMIT_S * 1000);
}

void TestIsolation::multicastStaysOnLoopback()
{
    const QHostAddress group("239.255.255.250");
    const QNetworkInterface lo = QNetworkInterface::interfaceFromName("lo");

    QUdpSocket receiver;
    QVERIFY(receiver.bind(QHostAddress::AnyIPv4, 1900, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QVERIFY(receiver.joinMulticastGroup(group, lo));

    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
    QCOMPARE(sender.writeDatagram("M-SEARCH * HTTP/1.1\r\n", group, 1900), qint64(21));

    QTRY_VERIFY(receiver.hasPendingDatagrams());
    const QNetworkDatagram datagram = receiver.receiveDatagram();
    QCOMPARE(datagram.data(), QByteArray("M-SEARCH * HTTP/1.1\r\n"));
    QCOMPARE(datagram.senderAddress(), QHostAddress("127.0.0.1"));
}

// Three display runs started at once each reach only their own server, through
// the others' ends too; each on a display number of its own, since the
// server's keymap files are named after it.
void TestIsolation::displaysOfRunsStartedTogetherStayApart()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::vector<std::unique_ptr<ProbeRun>> runs;
    for (int i = 0; i < 3; ++i)
        runs.push_back(std::make_unique<ProbeRun>(dir.filePath(QStringLiteral("stop%1").arg(i))));
    for (auto& run : runs)
        QVERIFY2(run->checksMore(10), run->output().constData());
    QSet<QString> displays;
    for (auto& run : runs)
        displays.insert(run->display());
    QCOMPARE(displays.size(), 3);

    for (std::size_t ended = 0; ended < runs.size(); ++ended) {
        QVERIFY2(runs[ended]->finish(), runs[ended]->output().constData());
        for (std::size_t i = ended + 1; i < runs.size(); ++i)
            QVERIFY2(runs[i]->checksMore(10), runs[i]->output().constData());
    }
}

// A run started and ended while a longer one goes on: the longer run's new
// connections still reach its server.
void TestIsolation::shortRunLeavesLongerRunsDisplay()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ProbeRun longer(dir.filePath(QStringLiteral("longer")));
    QVERIFY2(longer.checksMore(3), longer.output().constData());
    {
        ProbeRun shorter(dir.filePath(QStringLiteral("shorter")));
        QVERIFY2(shorter.checksMore(3), shorter.output().constData());
        QVERIFY2(shorter.finish(), shorter.output().constData());
    }
    QVERIFY2(longer.checksMore(20), longer.output().constData());
    QVERIFY2(longer.finish(), longer.output().constData());
}

QTEST_GUILESS_MAIN(TestIsolation)
#include "tst_isolation.moc"
