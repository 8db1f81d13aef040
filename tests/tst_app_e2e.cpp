// The application binary, headless with its product timings: it logs in to
// the virtual stage box, reaches the end of the initial reads and leaves
// cleanly on SIGTERM.
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {

// Longest wait for the answer closing the initial reads, and for the exit
// (the sanitizers' leak check at exit takes seconds on a busy machine).
constexpr int kAllGetWaitMs = 120000;

// The reply parser's log line of the answer carrying the marker.
bool hasAllGetAnswer(const QByteArray& output)
{
    for (const QByteArray& line : output.split('\n'))
        if (line.contains(" getData ") && line.contains("CID:ALLGET"))
            return true;
    return false;
}

} // namespace

class TestAppE2e : public QObject
{
    Q_OBJECT
private slots:
    void logsInAndStops();
};

void TestAppE2e::logsInAndStops()
{
    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(KELMARA_BINARY), QStringList());
    QVERIFY(app.waitForStarted());

    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT(hasAllGetAnswer(output += app.readAll()) || app.state() == QProcess::NotRunning,
                             kAllGetWaitMs);
    output += app.readAll();
    QVERIFY2(hasAllGetAnswer(output), output.right(4000).constData());

    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(kAllGetWaitMs));
    output += app.readAll();
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QVERIFY2(app.exitCode() == 0, output.right(4000).constData());
    QVERIFY2(!output.contains("Sanitizer"), output.right(4000).constData());
    QVERIFY2(!output.contains("runtime error"), output.right(4000).constData());
}

QTEST_GUILESS_MAIN(TestAppE2e)
#include "tst_app_e2e.moc"
