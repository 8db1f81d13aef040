#include "mixerprotocol.h"
#include "presetfolder.h"
#include "recordingcallback.h"
#include "timing.h"
#include "timingoverride.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/offlinepresetrecord.h"
#include "ykcpp/vtcp2.h"

#include <QLoggingCategory>
#include <QTest>
#include <QTimerEvent>
#include <QtEndian>

#include <functional>

// The protocol client against the in-process stage box, end to end: login,
// reads, a change, and a preset saved to and recalled from its slot file.
class TestVirtualLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loginReadChangeSaveRecall();

private:
    TimingOverride m_timing;
};

namespace {

// Ticks of the virtual device given before a wait gives up.
constexpr int kMaxTicks = 50;

} // namespace

void TestVirtualLogin::initTestCase()
{
    m_timing.set(timing::sendPacingMs, 0);
    // The device's ticks come from the test; no resend or time-out meanwhile.
    m_timing.set(timing::virtualTickMs, 3600 * 1000);
    m_timing.set(timing::guardTickMs, 3600 * 1000);
    QLoggingCategory::setFilterRules("kelmara.presetrecord.debug=false");
    presetfolder::reset();
}

void TestVirtualLogin::loginReadChangeSaveRecall()
{
    ExportedFileList exported;
    OfflineEditedFileList offline;
    g_exportedFile = &exported;
    g_offlineEditedFile = &offline;
    f_qml_loaded = true;

    VTcp2 engine;
    RecordingCallback callback;
    MixerProtocol client;
    client.setCallback(&callback);
    client.tcpRetry().socket.m_engine = &engine;
    QStringList items;
    connect(&client, &MixerProtocol::readyRead, this, [&](const QString& item) { items << item; });
    VTcp& socket = client.tcpRetry().socket;

    // Ticks until the client has handed over the item (after from).
    auto waitFor = [&](const QString& item, int from = 0) {
        for (int tick = 0; tick < kMaxTicks; ++tick) {
            // Lets the pacing's timer (0 ms here) run its send.
            QCoreApplication::processEvents();
            if (items.indexOf(item, from) >= 0)
                return true;
            QTimerEvent event(socket.timerId());
            QCoreApplication::sendEvent(&socket, &event);
        }
        qWarning() << "not received:" << item << "items:" << items.mid(from);
        return false;
    };

    client.connectToServer("127.0.0.8", QString());
    QVERIFY(socket.isVirtual());
    QVERIFY(waitFor("CID:INITED"));
    QVERIFY(items.contains("DEVICE/NAME:\"RP-53N\""));
    QVERIFY(items.contains("DEVICE/MODELNAME:\"Virtual RP-53N\""));

    int from = items.size();
    client.setGetCommand("ANLGIN/1/NAME ANLGIN/1/GAIN");
    QVERIFY(waitFor("ANLGIN/1/GAIN:12", from));
    QVERIFY(items.indexOf("ANLGIN/1/NAME:\"IN1\"", from) >= 0);

    from = items.size();
    client.setSetCommand("ANLGIN/1/GAIN:30");
    QVERIFY(waitFor("ANLGIN/1/GAIN:30", from));

    // Behind a pending SET: the save and the name are neither merged into
    // it nor into each other.
    client.setSetCommand("ANLGIN/2/MUTE:ON");
    QVERIFY(client.isWaitingReply());
    client.setSetCommand("PRESET/SAVE:1");
    client.setSetCommand("PRESET/1/NAME:\"Live\"");
    from = items.size();
    QVERIFY(waitFor("PRESET/1/NAME:\"Live\"", from));
    QVERIFY(items.indexOf("ANLGIN/2/MUTE:ON", from) >= 0);

    QCOMPARE(presetfolder::entries(), QStringList{"0_Live.r53p"});
    const QByteArray record = presetfolder::content(presetfolder::offline() + "/0_Live.r53p");
    QCOMPARE(record.size(), OfflinePresetRecord::Size);
    QCOMPARE(int(record.at(0x010)), 30);
    QCOMPARE(qFromLittleEndian<qint32>(record.constData() + OfflinePresetRecord::ChecksumOffset),
             OfflinePresetRecord::checksum(record));

    from = items.size();
    client.setSetCommand("ANLGIN/1/GAIN:12");
    QVERIFY(waitFor("ANLGIN/1/GAIN:12", from));
    from = items.size();
    client.setSetCommand("PRESET/LOAD:1");
    QVERIFY(waitFor("ANLGIN/1/GAIN:30", from));
    from = items.size();
    client.setGetCommand("PRESET/1/NAME");
    QVERIFY(waitFor("PRESET/1/NAME:\"Live\"", from));
    QVERIFY(!callback.contains("YKNOTICE_CB_TCPERROR"));
    QVERIFY(!callback.contains("YKNOTICE_CB_TCPDISCONNECTED"));

    client.disconnectFromServer();
    QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
    g_exportedFile = nullptr;
    g_offlineEditedFile = nullptr;
}

QTEST_GUILESS_MAIN(TestVirtualLogin)
#include "tst_virtual_login.moc"
