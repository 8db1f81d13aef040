// The real start-up and main window against a stage box that refuses a
// store: OVERWRITE on the PRESET page sends the store, the window shows the
// refusal, the rename never reaches the box and the row keeps the name the
// box holds. A picture of that moment is kept for a person to look at.
#include "constants.h"
#include "fakedevice.h"
#include "rp53nlogin.h"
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

// Slot 1 holds SCENE 1, the other slots are free.
void scriptPresets(FakeDevice& dev)
{
    dev.setValue("PRESET/CUR", "1");
    dev.setValue("PRESET/NAME", "\"SCENE 1\"");
    dev.setValue("PRESET/CMP", "SAME");
    dev.setValue("PRESET/IMPORTMODE", "KEEP_NONE");
    for (int n = 1; n <= 10; ++n) {
        const QString slot = QStringLiteral("PRESET/%1/").arg(n);
        dev.setValue(slot + "NAME", n == 1 ? "\"SCENE 1\"" : "\"\"");
        dev.setValue(slot + "LOCK", "OFF");
        dev.setValue(slot + "CLEARED", n == 1 ? "FALSE" : "TRUE");
    }
}

} // namespace

class TestPresetRefusedShot : public QObject
{
    Q_OBJECT
private slots:
    void refusedOverwrite();
};

void TestPresetRefusedShot::refusedOverwrite()
{
    initUiResources();
    FakeDevice dev;
    scriptPresets(dev);
    dev.refuseSetItem(QStringLiteral("PRESET/SAVE"));
    QVERIFY(startRp53nDevice(dev, QHostAddress(kAddress)));

    UiDriver ui;
    QVERIFY(ui.load());
    QVERIFY(ui.resize());
    QVERIFY(ui.waitReady(kWaitMs));

    // The box as discovery lists it, then tapped; it is ready once its
    // initial reads are through.
    ui.reply(kAddress, discoveryReply());
    QQuickItem* row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = ui.item("row_" + kAddress)) != nullptr, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!row->property("m_busy").toBool(), kWaitMs);
    QVERIFY(uiwalk::click(uiwalk::item(row, "tap_" + kAddress)));
    QTRY_VERIFY_WITH_TIMEOUT(dev.lines().contains("GET CID:ALLGET") && ui.isReady(), kWaitMs);

    QVERIFY(ui.click(QStringLiteral("tab_PRESET")));
    QQuickItem* page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((page = ui.item(QStringLiteral("page_PRESET"))) && ui.isReady(), kWaitMs);
    QQuickItem* slot = uiwalk::item(page, QStringLiteral("slotRow0"));
    QVERIFY(slot);
    QTRY_VERIFY_WITH_TIMEOUT(uiwalk::showsText(slot, QStringLiteral("SCENE 1")), kWaitMs);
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

QTEST_MAIN(TestPresetRefusedShot)
#include "tst_presetrefused_shot.moc"
