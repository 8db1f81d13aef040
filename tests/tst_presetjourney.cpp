// Presets end to end: the device list logs in to the in-process stage box,
// and the preset list, the hub and the exported files work its slots the
// way the preset page does, without any screen.
#include "login/udpyk.h"
#include "mixerprotocol.h"
#include "models/communication.h"
#include "notices.h"
#include "presetfolder.h"
#include "timing.h"
#include "timingoverride.h"
#include "wiresession.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/offlinepresetrecord.h"
#include "ykcpp/ykpresetlist.h"
#include "ykcpp/ykpresetnode.h"
#include "ykcpp/vtcpretry.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {

const QString kAddress = QStringLiteral("127.0.0.8");
const QString kModel = QStringLiteral("Virtual RP-53N");
// An exported file is named after the model, an underscore and the preset name. The next export of
// the same preset finds that name taken and gets "_(1)" before the extension.
const QString kFirstExport = QStringLiteral("Virtual RP-53N_Live.r53p");
const QString kSecondExport = QStringLiteral("Virtual RP-53N_Live_(1).r53p");
// Longest wait for one step with shortened timings.
constexpr int kWaitMs = 30000;

QString offlinePath(const QString& name)
{
    return presetfolder::offline() + u'/' + name;
}

QString exportedPath(const QString& name)
{
    return presetfolder::exported() + u'/' + name;
}

} // namespace

// Each run of a slot, and each data row of one, works on lists made anew in init and on a reset
// preset folder. The globals set there point into these lists, so they are valid from init to
// cleanup and no longer.
class TestPresetJourney : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void journey();
    void connectionLostDuringExport_data();
    void connectionLostDuringExport();

private:
    // Selects the stage box and waits for its ALLGET; the lists learn the
    // device is virtual there, as the main window makes them.
    bool login();
    // Waits until the client has nothing queued or outstanding.
    bool settle();
    // Reads the slots again and waits for the rows.
    bool readList();
    QStringList messages() const;
    int informs(const QString& act) const;
    int hidden(const QString& screen) const;

    // These three ask the device list again on each call instead of keeping a reference, so after
    // a new login they lead to the hub selected then. They need m_list to be alive.
    Communication& hub() { return m_list->selectedHub(); }
    YkPresetList& presets() { return hub().presetList(); }
    MixerProtocol& client() { return hub().protocol(); }

    // Declared ahead of m_list so that, should they be destroyed as members, the device list still
    // goes before the two file lists.
    std::unique_ptr<ExportedFileList> m_exported;
    std::unique_ptr<OfflineEditedFileList> m_offline;
    std::unique_ptr<UdpMachineList> m_list;
    std::unique_ptr<QSignalSpy> m_informs;
    TimingOverride m_timing;
};

void TestPresetJourney::initTestCase()
{
    // Set once, before the first init makes a device list, and kept for the whole run.
    m_timing.set(timing::sendPacingMs, 0);
    m_timing.set(timing::virtualTickMs, 5);
    m_timing.set(timing::selectionSleepMs, 5);
    m_timing.set(timing::connectWaitMs, 500);
    QLoggingCategory::setFilterRules(QStringLiteral("kelmara.presetrecord.debug=false"));
}

void TestPresetJourney::init()
{
    presetfolder::reset();
    m_exported = std::make_unique<ExportedFileList>();
    m_offline = std::make_unique<OfflineEditedFileList>();
    // The globals are in place before the device list is made, so code that reaches the file lists
    // through them finds them from the first login on.
    g_exportedFile = m_exported.get();
    g_offlineEditedFile = m_offline.get();
    f_qml_loaded = true;
    m_list = std::make_unique<UdpMachineList>();
    m_informs = std::make_unique<QSignalSpy>(m_list.get(), &UdpMachineList::toUiInform);
    // The spy above was connected first, so a notice is recorded before this handler runs, and
    // both happen within one emission. Whoever sees the ALLGET count rise therefore finds the
    // virtual flags already set.
    connect(m_list.get(), &UdpMachineList::toUiInform, m_list.get(), [this](const QString& act) {
        if (act == YKNOTICE_CB_TCPINIT_ALLGET) {
            m_exported->setVirtualDevice(true);
            presets().setVirtualDevice(true);
        }
    });
}

// Takes down in the reverse order of use: the spy that watches the device list, the list, the
// global pointers, and last the file lists they pointed to. Freeing the file lists earlier would
// leave the globals dangling while the device list still runs.
void TestPresetJourney::cleanup()
{
    m_informs.reset();
    m_list.reset();
    g_exportedFile = nullptr;
    g_offlineEditedFile = nullptr;
    m_offline.reset();
    m_exported.reset();
    f_qml_loaded = false;
}

bool TestPresetJourney::login()
{
    // Counted rather than looked for, so that a notice left from an earlier login cannot end the
    // wait for this one.
    const int before = informs(YKNOTICE_CB_TCPINIT_ALLGET);
    m_list->selectDevice(kAddress, QString());
    if (!QTest::qWaitFor([&] { return informs(YKNOTICE_CB_TCPINIT_ALLGET) > before; }, kWaitMs)) {
        qWarning() << "no ALLGET";
        return false;
    }
    // The flag is set by the handler from init; without it the preset list would not take the
    // device for a virtual one.
    return presets().virtualDevice() && settle();
}

bool TestPresetJourney::settle()
{
    // An export or import has a state of its own besides the command queue, so a quiet wire alone
    // does not count as the end of a transfer.
    const bool idle = QTest::qWaitFor(
            [this] {
                return wireIdle(client()) && client().getTransferState() == MixerProtocol::TransferIdle;
            },
            kWaitMs);
    if (!idle)
        qWarning() << "still busy:" << client().queuedCommands() << client().getTransferState();
    return idle;
}

bool TestPresetJourney::readList()
{
    QSignalSpy completed(&presets(), &YkPresetList::presetListCompleted);
    presets().initialize();
    // QSignalSpy::wait reports signals that arrive while it waits. One sent from within
    // initialize() would be missed and time out, so the spy's content decides in that case.
    if (!completed.wait(kWaitMs) && completed.isEmpty()) {
        qWarning() << "no preset list";
        return false;
    }
    return settle();
}

QStringList TestPresetJourney::messages() const
{
    // toUiInform carries the notice name as its first argument and the text as its second.
    QStringList out;
    for (const QList<QVariant>& args : qAsConst(*m_informs)) {
        if (args.at(0).toString() == YKNOTICE_CB_UIMESSAGE)
            out << args.at(1).toString();
    }
    return out;
}

int TestPresetJourney::informs(const QString& act) const
{
    int n = 0;
    for (const QList<QVariant>& args : qAsConst(*m_informs))
        n += args.at(0).toString() == act ? 1 : 0;
    return n;
}

int TestPresetJourney::hidden(const QString& screen) const
{
    int n = 0;
    for (const QList<QVariant>& args : qAsConst(*m_informs))
        n += args.at(0).toString() == YKNOTICE_CB_UIHIDEBUSY && args.at(1).toString() == screen ? 1 : 0;
    return n;
}

void TestPresetJourney::journey()
{
    QVERIFY(login());
    QVERIFY(readList());

    presets().save(1, QStringLiteral("Live"));
    QVERIFY(settle());
    QCOMPARE(presets().slotName(1), QStringLiteral("Live"));
    // Slots count from 1 and the files from 0, so slot 1 is kept in "0_Live.r53p".
    QCOMPARE(presetfolder::entries(), QStringList{"0_Live.r53p"});
    // Kept as the reference: the export, the slot imported from it and the second export are
    // compared with these bytes further down.
    const QByteArray record = presetfolder::content(offlinePath("0_Live.r53p"));
    QCOMPARE(record.size(), OfflinePresetRecord::Size);

    presets().lock(1, true);
    QVERIFY(settle());
    QVERIFY(presets().slotLocked(1));
    // The virtual device keeps the lock as the file's permission: locked means that the owner's
    // write bit is off.
    QCOMPARE(presetfolder::modeOf(offlinePath("0_Live.r53p")) & S_IWUSR, mode_t(0));
    presets().lock(1, false);
    QVERIFY(settle());
    QVERIFY(!presets().slotLocked(1));
    QCOMPARE(presetfolder::modeOf(offlinePath("0_Live.r53p")) & S_IWUSR, mode_t(S_IWUSR));

    m_informs->clear();
    presets().copy(1);
    QVERIFY(settle());
    // Slot 1 is used, so the lowest free slot, 2, takes the copy and its file starts with 1.
    QCOMPARE(presets().slotName(2), QStringLiteral("Copy of Live"));
    QCOMPARE(presetfolder::entries(), (QStringList{"0_Live.r53p", "1_Copy of Live.r53p"}));
    QCOMPARE(presetfolder::content(offlinePath("1_Copy of Live.r53p")).size(), OfflinePresetRecord::Size);
    QCOMPARE(messages(), QStringList{"Live\n\n was copied to\n\nCopy of Live"});

    m_informs->clear();
    presets().load(1);
    // Checked before and after the answer: the recall turns compare on as it is sent, and the
    // device's answer must not turn it off again.
    QVERIFY(presets().compare());
    QVERIFY(settle());
    QVERIFY(presets().compare());
    QCOMPARE(messages(), QStringList());

    // Export of slot 1: the slot file's bytes under the client's name.
    presets().exportToFile(1, kModel);
    QVERIFY(settle());
    QCOMPARE(messages(), QStringList{"Exported\nLive -> " + kFirstExport});
    QCOMPARE(presetfolder::content(exportedPath(kFirstExport)), record);

    // And back: the lowest free slot, named after the file.
    m_informs->clear();
    hub().requestImportPreset(kFirstExport);
    QVERIFY(settle());
    QVERIFY(readList());
    // "Virtual RP-53N_Live.r53p" loses the model with its underscore and the extension, which
    // leaves "Live". Slot 1 has that name already, so slot 3 becomes "Live_1".
    QCOMPARE(presets().slotName(3), QStringLiteral("Live_1"));
    QCOMPARE(presetfolder::entries(), (QStringList{"0_Live.r53p", "1_Copy of Live.r53p", "2_Live_1.r53p"}));
    QCOMPARE(presetfolder::content(offlinePath("2_Live_1.r53p")), record);
    QCOMPARE(messages(), QStringList{"Imported : " + kFirstExport + "\n\nas: Live_1"});

    presets().cleared(3);
    QVERIFY(settle());
    QVERIFY(presets().slotCleared(3));
    QCOMPARE(presetfolder::entries(), (QStringList{"0_Live.r53p", "1_Copy of Live.r53p"}));

    // The connection closed mid-export: the export fails, and after a new
    // login the next one is written.
    m_informs->clear();
    QObject scope;
    bool closed = false;
    // Closes the device from within the arrival of export data, which a wait in the test body
    // could not time. closed stays true afterwards, so the export made after the new login is left
    // to finish even if this handler runs again.
    connect(&client().tcpRetry(), &VTcpRetry::readyRead, &scope, [&] {
        if (closed || client().getTransferState() != MixerProtocol::ExportReceiving)
            return;
        closed = true;
        m_list->closeDevice(QString());
    });
    presets().exportToFile(1, kModel);
    QTRY_VERIFY_WITH_TIMEOUT(closed, kWaitMs);
    // Closing the device leaves the transfer idle at once; the message comes later through the
    // queue and is waited for.
    QCOMPARE(client().getTransferState(), int(MixerProtocol::TransferIdle));
    QTRY_COMPARE_WITH_TIMEOUT(messages(), QStringList{"EXPORT ERROR"}, kWaitMs);
    QVERIFY(presets().exportRecords().isEmpty());
    QVERIFY(!QFileInfo::exists(exportedPath(kSecondExport)));

    QVERIFY(login());
    QVERIFY(readList());
    m_informs->clear();
    presets().exportToFile(1, kModel);
    QVERIFY(settle());
    // The first export is still in the folder and the failed one left no file, so this one gets
    // "_(1)" and not "_(2)".
    QCOMPARE(messages(), QStringList{"Exported\nLive -> " + kSecondExport});

    QCOMPARE(presetfolder::entries(), (QStringList{"0_Live.r53p", "1_Copy of Live.r53p"}));
    QCOMPARE(presetfolder::entries(presetfolder::exported()), (QStringList{kFirstExport, kSecondExport}));
    for (const QString& path : {offlinePath("0_Live.r53p"), offlinePath("1_Copy of Live.r53p"),
                                exportedPath(kFirstExport), exportedPath(kSecondExport)})
        QCOMPARE(presetfolder::content(path).size(), OfflinePresetRecord::Size);
    QCOMPARE(presetfolder::content(exportedPath(kSecondExport)), record);
}

void TestPresetJourney::connectionLostDuringExport_data()
{
    // closedIn is the number of export records at the moment of closing. The record of the running
    // export is already counted, so 1 is during the first file and 2 during the second.
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("closedIn");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("written");
    // 0: closed while the export still waits in the queue behind a read.
    QTest::newRow("queued") << QList<int>{1, 2} << 0 << QStringLiteral("EXPORT ERROR") << QStringList();
    QTest::newRow("one export") << QList<int>{1} << 1 << QStringLiteral("EXPORT ERROR") << QStringList();
    QTest::newRow("first of three") << QList<int>{1, 2, 3} << 1 << QStringLiteral("EXPORT ERROR")
                                    << QStringList();
    // Slot 1 is written, slot 2 is cut off and slot 3 has not started: the first file stays, and
    // the other two get an error line each. The rows where nothing was written expect the short
    // message without names.
    QTest::newRow("second of three")
            << QList<int>{1, 2, 3} << 2
            << QStringLiteral("Exported\nOne -> Virtual RP-53N_One.r53p\nTwo -> EXPORT ERROR\nThree -> EXPORT ERROR")
            << QStringList{"Virtual RP-53N_One.r53p"};
}

// The batch ends with its outcome when the connection goes, whatever was
// still queued; a later login finds no export left over.
void TestPresetJourney::connectionLostDuringExport()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, closedIn);
    QFETCH(QString, summary);
    QFETCH(QStringList, written);
    // Laid down before the login, as the slots read afterwards are expected to show these names.
    QVERIFY(presetfolder::setUp({"f:0_One.r53p", "f:1_Two.r53p", "f:2_Three.r53p"}));
    QVERIFY(login());
    QVERIFY(readList());
    QCOMPARE(presets().slotName(3), QStringLiteral("Three"));

    for (YkPresetNode* row : presets().nodeList())
        row->setSelected(numbers.contains(row->no()));
    m_informs->clear();
    QObject scope;
    bool closed = false;
    // The record count picks the file and ExportReceiving the moment within it, so the connection
    // goes while that file's data is coming in.
    connect(&client().tcpRetry(), &VTcpRetry::readyRead, &scope, [&] {
        if (closed || presets().exportRecords().size() != closedIn
            || client().getTransferState() != MixerProtocol::ExportReceiving)
            return;
        closed = true;
        m_list->closeDevice(QString());
    });
    if (closedIn == 0) {
        // This read is queued ahead of the export, which therefore cannot start yet; the idle
        // transfer state below confirms that before the device is closed.
        client().setGetCommand(QStringLiteral("DEVICE/NAME"));
        presets().selectedExport(kModel);
        QCOMPARE(client().getTransferState(), int(MixerProtocol::TransferIdle));
        closed = true;
        m_list->closeDevice(QString());
    } else {
        presets().selectedExport(kModel);
    }
    QTRY_VERIFY_WITH_TIMEOUT(closed, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(messages(), QStringList{summary}, kWaitMs);
    // The busy screen shown at the start of the batch has to be hidden again, and just once, even
    // though the connection is gone.
    QCOMPARE(hidden(QStringLiteral("EXPORTCOMPLETED")), 1);
    QVERIFY(presets().exportRecords().isEmpty());

    QVERIFY(login());
    QVERIFY(readList());
    // The record was not cleared after the first outcome, so an export left in the queue would
    // show up here as a second message.
    QCOMPARE(messages(), QStringList{summary});
    QCOMPARE(presetfolder::entries(presetfolder::exported()), written);
}

QTEST_GUILESS_MAIN(TestPresetJourney)
#include "tst_presetjourney.moc"
