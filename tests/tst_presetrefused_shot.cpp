// The real start-up and main window against a stage box that refuses a
// store or a recall. OVERWRITE on the PRESET page sends the store, the
// window shows the refusal, the rename never reaches the box and the row
// keeps the name the box holds. RECALL sends the recall and the window says
// it failed, claiming no match with the preset. Pictures of those moments
// are kept for a person to look at.
#include "constants.h"
#include "fakedevice.h"
#include "rp53nlogin.h"
#include "stagepresets.h"
#include "timerhold.h"
#include "uidriver.h"
#include "uiresources.h"
#include "uiwalk.h"
#include "ykcpp/ykpresetlist.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {

const QString kAddress = QStringLiteral("198.51.100.9");
constexpr int kWaitMs = 60000;

QByteArray discoveryReply()
{
    return QByteArray("HTTP/1.1 200 OK\r\n"
                      "USN: uuid:5f0c4d2e-0000-4000-8000-000000000042::upnp:rootdevice\r\n")
            + QByteArray(SSDP_VENDOR_HEADER.data(), SSDP_VENDOR_HEADER.size())
            + ": model=\"RP-53N\", version=\"1.20\", device name=\"Box%20nine\" \r\n";
}

// A box the test scripts before open(), and the window on its PRESET page.
struct PresetPage
{
    // Starts the box, taps it as discovery lists it and waits for its PRESET
    // page to show slot 1; fails the running test when that does not come.
    void open()
    {
        QVERIFY(startRp53nDevice(dev, QHostAddress(kAddress)));
        ui = std::make_unique<UiDriver>();
        QVERIFY(ui->load());
        QVERIFY(ui->resize());
        QVERIFY(ui->waitReady(kWaitMs));

        // It is ready once its initial reads are through.
        ui->reply(kAddress, discoveryReply());
        QQuickItem* row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = ui->item("row_" + kAddress)) != nullptr, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!row->property("m_busy").toBool(), kWaitMs);
        QVERIFY(uiwalk::click(uiwalk::item(row, "tap_" + kAddress)));
        QTRY_VERIFY_WITH_TIMEOUT(dev.lines().contains("GET CID:ALLGET") && ui->isReady(), kWaitMs);

        QVERIFY(ui->click(QStringLiteral("tab_PRESET")));
        QTRY_VERIFY_WITH_TIMEOUT((page = ui->item(QStringLiteral("page_PRESET"))) && ui->isReady(), kWaitMs);
        slot = uiwalk::item(page, QStringLiteral("slotRow0"));
        QVERIFY(slot);
        QTRY_VERIFY_WITH_TIMEOUT(uiwalk::showsText(slot, QStringLiteral("SCENE 1")), kWaitMs);
    }

    FakeDevice dev;
    std::unique_ptr<UiDriver> ui;
    QQuickItem* page = nullptr;
    QQuickItem* slot = nullptr;
};

} // namespace

class TestPresetRefusedShot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initUiResources(); }
    void refusedOverwrite();
    void refusedRecall();
};

void TestPresetRefusedShot::refusedOverwrite()
{
    PresetPage p;
    scriptPresets(p.dev);
    p.dev.refuseSetItem(QStringLiteral("PRESET/SAVE"));
    p.open();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(uiwalk::showsText(p.slot, QStringLiteral("OVERWRITE")));

    QVERIFY(uiwalk::click(uiwalk::item(p.slot, QStringLiteral("storeButton"))));
    QObject* popup = uiwalk::find(p.page, QStringLiteral("storePopup"));
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    auto* content = popup->property("contentItem").value<QQuickItem*>();
    QQuickItem* field = uiwalk::item(content, QStringLiteral("storeNameField"));
    QVERIFY(field);
    field->setProperty("text", QStringLiteral("NEWSCENE"));
    QVERIFY(uiwalk::click(uiwalk::item(content, QStringLiteral("storeConfirmButton"))));

    // The refusal is shown once the list read behind the store is through.
    QObject* message = p.ui->find(QStringLiteral("messageScreenLoader"));
    QVERIFY(message);
    QTRY_VERIFY_WITH_TIMEOUT(message->property("active").toBool(), kWaitMs);
    QCOMPARE(message->property("m_text").toString(), QStringLiteral("ERROR... PRESET/SAVE"));
    QTRY_VERIFY_WITH_TIMEOUT(p.ui->isReady(), kWaitMs);
    QVERIFY(p.dev.lines().filter(QStringLiteral("PRESET/SAVE:1")).size() == 1);
    QVERIFY2(p.dev.lines().filter(QStringLiteral("PRESET/1/NAME:")).isEmpty(),
             qPrintable(p.dev.lines().filter(QStringLiteral("PRESET/1/NAME:")).join('\n')));
    QTRY_VERIFY_WITH_TIMEOUT(uiwalk::showsText(p.slot, QStringLiteral("SCENE 1")), kWaitMs);
    QVERIFY(!uiwalk::showsText(p.slot, QStringLiteral("NEWSCENE")));
    verifyShot(*p.ui, QStringLiteral("preset_store_refused.png"));

    // Closed, the message leaves the list as the box holds it.
    QVERIFY(p.ui->click(QStringLiteral("btn_CLOSE")));
    QTRY_VERIFY(!message->property("active").toBool());
    verifyShot(*p.ui, QStringLiteral("preset_store_refused_list.png"));
}

// The box's settings differ from every preset and it refuses the recall,
// naming the item ahead of the recall's tag.
void TestPresetRefusedShot::refusedRecall()
{
    PresetPage p;
    scriptPresets(p.dev);
    p.dev.setValue("PRESET/CMP", "DIFF");
    p.dev.refuseSetItem(QStringLiteral("PRESET/LOAD"));
    p.open();
    if (QTest::currentTestFailed())
        return;
    QObject* presets = p.ui->model("presetyk");
    QVERIFY(presets);
    QVERIFY(!presets->property("compare").toBool());

    // The result would close itself while the reads behind the recall end.
    const TimerHold held(uiwalk::find(p.page, QStringLiteral("afterRecallTimer2")));
    QVERIFY(held.held());
    QVERIFY(uiwalk::click(uiwalk::item(p.slot, QStringLiteral("recallButton"))));
    QObject* popup = uiwalk::find(p.page, QStringLiteral("recallPopup"));
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    auto* content = popup->property("contentItem").value<QQuickItem*>();
    QVERIFY(uiwalk::click(uiwalk::item(content, QStringLiteral("recallConfirmButton"))));

    QObject* after = uiwalk::find(p.page, QStringLiteral("afterRecallPopup"));
    QVERIFY(after);
    QTRY_VERIFY_WITH_TIMEOUT(after->property("opened").toBool(), kWaitMs);
    QCOMPARE(after->property("m_title").toString(), QStringLiteral("Recall Failed"));
    QVERIFY(p.dev.lines().contains(QStringLiteral("SET PRESET/LOAD:1 CID:PRESETLOAD")));
    QVERIFY(!presets->property("compare").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(p.ui->isReady(), kWaitMs);
    verifyPopupShot(*p.ui, after, QStringLiteral("preset_recall_refused.png"));
}

QTEST_MAIN(TestPresetRefusedShot)
#include "tst_presetrefused_shot.moc"
