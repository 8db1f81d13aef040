#include <QProcess>
#include <QTest>

#include <csignal>

namespace {
// Start-up and shutdown take a second or two; the sanitizers' leak check at
// exit and a busy machine stretch both. The ceilings only catch a hang.
constexpr int kStepCeilingMs = 120000;
} // namespace

// The application binary starts, loads its main window and leaves through
// its normal shutdown on a stop request.
class TestAppSmoke : public QObject
{
    Q_OBJECT
private slots:
    void startsAndStopsCleanly_data();
    void startsAndStopsCleanly();
};

void TestAppSmoke::startsAndStopsCleanly_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestAppSmoke::startsAndStopsCleanly()
{
    QFETCH(int, signalNumber);
    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(KELMARA_BINARY), QStringList());
    QVERIFY(app.waitForStarted(kStepCeilingMs));

    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += app.readAll()).contains("main window loaded"), kStepCeilingMs);

    ::kill(static_cast<pid_t>(app.processId()), signalNumber);
    QVERIFY(app.waitForFinished(kStepCeilingMs));
    output += app.readAll();
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QVERIFY2(app.exitCode() == 0, output.constData());
    QVERIFY2(!output.contains("Sanitizer"), output.constData());
    QVERIFY2(!output.contains("runtime error"), output.constData());
}

QTEST_GUILESS_MAIN(TestAppSmoke)
#include "tst_appsmoke.moc"
