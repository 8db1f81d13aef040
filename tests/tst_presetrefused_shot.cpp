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
#include "uidriver.h"
#include "uiresources.h"
#include "uiwalk.h"
#include "ykcpp/ykpresetlist.h"

#include <QQuickItem>
#include <QTest>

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

// The box as discovery lists it, tapped, and its PRESET page once slot 1
// shows; page and slot are null when that does not come.
void openPresetPage(UiDriver& ui, FakeDevice& dev, QQuickItem*& page, QQuickItem*& slot)
{
    QVERIFY(ui.load());
    QVERIFY(ui.resize());
    QVERIFY(ui.waitReady(kWaitMs));

    // It is ready once its initial reads are through.
    ui.reply(kAddress, discoveryReply());
    QQuickItem* row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = ui.item("row_" + kAddress)) != nullptr, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!row->property("m_busy").toBool(), kWaitMs);
    QVERIFY(uiwalk::click(uiwalk::item(row, "tap_" + kAddress)));
    QTRY_VERIFY_WITH_TIMEOUT(dev.lines().contains("GET CID:ALLGET") && ui.isReady(), kWaitMs);

    QVERIFY(ui.click(QStringLiteral("tab_PRESET")));
    QTRY_VERIFY_WITH_TIMEOUT((page = ui.item(QStringLiteral("page_PRESET"))) && ui.isReady(), kWaitMs);
    slot = uiwalk::item(page, QStringLiteral("slotRow0"));
    QVERIFY(slot);
    QTRY_VERIFY_WITH_TIMEOUT(uiwalk::showsText(slot, QStringLiteral("SCENE 1")), kWaitMs);
}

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
    FakeDevice dev;
    scriptPresets(dev);
    dev.refuseSetItem(QStringLiteral("PRESET/SAVE"));
    QVERIFY(startRp53nDevice(dev, QHostAddress(kAddress)));
    UiDriver ui;
    QQuickItem* page = nullptr;
    QQuickItem* slot = nullptr;
    openPresetPage(ui, dev, page, slot);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(uiwalk::showsText(slot, QStringLiteral("OVERWRITE")));

    QVERIFY(uiwalk::click(uiwalk::item(slot, QStringLiteral("storeButton"))));
    QObject* popup = uiwalk::find(page, QStringLiteral("storePopup"));
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    auto* content = popup->property("contentItem").value<QQuickItem*>();
    QQuickItem* field = uiwalk::item(content, QStringLiteral("storeNameField"));
    QVERIFY(field);
    field->setProperty("text", QStringLiteral("NEWSCENE"));
    QVERIFY(uiwalk::click(uiwalk::item(content, QStringLiteral("storeConfirmButton"))));

    // The refusal is shown once the list read behind the store is through.
    QObject* message = ui.find(QStringLiteral("messageScreenLoader"));
    QVERIFY(message);
    QTRY_VERIFY_WITH_TIMEOUT(message->property("active").toBool(), kWaitMs);
    QCOMPARE(message->property("m_text").toString(), QStringLiteral("ERROR... PRESET/SAVE"));
    QTRY_VERIFY_WITH_TIMEOUT(ui.isReady(), kWaitMs);
    QVERIFY(dev.lines().filter(QStringLiteral("PRESET/SAVE:1")).size() == 1);
    QVERIFY2(dev.lines().filter(QStringLiteral("PRESET/1/NAME:")).isEmpty(),
             qPrintable(dev.lines().filter(QStringLiteral("PRESET/1/NAME:")).join('\n')));
    QTRY_VERIFY_WITH_TIMEOUT(uiwalk::showsText(slot, QStringLiteral("SCENE 1")), kWaitMs);
    QVERIFY(!uiwalk::showsText(slot, QStringLiteral("NEWSCENE")));
    verifyShot(ui, QStringLiteral("preset_store_refused.png"));

    // Closed, the message leaves the list as the box holds it.
    QVERIFY(ui.click(QStringLiteral("btn_CLOSE")));
    QTRY_VERIFY(!message->property("active").toBool());
    verifyShot(ui, QStringLiteral("preset_store_refused_list.png"));
}

// The box's settings differ from every preset and it refuses the recall,
// naming the item ahead of the recall's tag.
void TestPresetRefusedShot::refusedRecall()
{
    FakeDevice dev;
    scriptPresets(dev);
    dev.setValue("PRESET/CMP", "DIFF");
    dev.refuseSetItem(QStringLiteral("PRESET/LOAD"));
    QVERIFY(startRp53nDevice(dev, QHostAddress(kAddress)));
    UiDriver ui;
    QQuickItem* page = nullptr;
    QQuickItem* slot = nullptr;
    openPresetPage(ui, dev, page, slot);
    if (QTest::currentTestFailed())
        return;
    QObject* presets = ui.model("presetyk");
    QVERIFY(presets);
    QVERIFY(!presets->property("compare").toBool());

    QVERIFY(uiwalk::click(uiwalk::item(slot, QStringLiteral("recallButton"))));
    QObject* popup = uiwalk::find(page, QStringLiteral("recallPopup"));
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    auto* content = popup->property("contentItem").value<QQuickItem*>();
    QVERIFY(uiwalk::click(uiwalk::item(content, QStringLiteral("recallConfirmButton"))));

    QObject* after = uiwalk::find(page, QStringLiteral("afterRecallPopup"));
    QVERIFY(after);
    QTRY_VERIFY_WITH_TIMEOUT(after->property("opened").toBool(), kWaitMs);
    QCOMPARE(after->property("m_title").toString(), QStringLiteral("Recall Failed"));
    QVERIFY(dev.lines().contains(QStringLiteral("SET PRESET/LOAD:1 CID:PRESETLOAD")));
    QVERIFY(!presets->property("compare").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(ui.isReady(), kWaitMs);
    verifyShot(ui, QStringLiteral("preset_recall_refused.png"));
}

QTEST_MAIN(TestPresetRefusedShot)
#include "tst_presetrefused_shot.moc"
