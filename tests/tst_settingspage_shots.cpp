/*
 * Starts the real user interface once, opens the settings page and saves a picture of each state
 * it is brought into by clicks, by reports handed to the model, or by opening a popup directly.
 * The cases share one running interface and run in the order of their declaration, so each leaves
 * control released and popups closed for the next one. Widgets are found by object name, and the
 * QTRY waits give bindings, transitions and the device's answers time to arrive before a picture
 * is taken.
 */
#include "models/systemkh3p.h"
#include "propertywatch.h"
#include "timerhold.h"
#include "uidriver.h"
#include "uiresources.h"
#include "uiwalk.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

namespace {

// An upper limit and not a delay: the waits return as soon as their condition holds. It also
// bounds the wait for the acquire result to close.
constexpr int kReadyWaitMs = 60000;

} // namespace

// Pictures of the settings page on the virtual stage box after a real
// start-up, with and without the edit right and with each pop-up, for a
// person to look at; each is checked for its size and for holding more than
// one colour. Runs on the product's timings, so the acquire result closes
// after its full three seconds.
class TestSettingsPageShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void virtualStageBox();
    void acquireControl();
    void withoutEditRight();
    void popups_data();
    void popups();
    void heldAddress();

private:
    QString text(const QString& name) const;
    // A holder report as the device sends it ("" for nobody).
    void holder(const QString& id);
    std::unique_ptr<UiDriver> m_ui;
    // Looked up through m_ui and not owned here, so it is used only while the driver exists.
    SystemKH3P* m_system = nullptr;
};

void TestSettingsPageShots::initTestCase()
{
    initUiResources();
    m_ui = std::make_unique<UiDriver>();
    QVERIFY(m_ui->load());
    QVERIFY(m_ui->resize());
    QVERIFY(m_ui->waitReady(kReadyWaitMs));
    m_system = qobject_cast<SystemKH3P*>(m_ui->model("systemKH3P"));
    QVERIFY(m_system);
    QVERIFY(m_ui->click(QStringLiteral("tab_SETTINGS")));
    QTRY_VERIFY(m_ui->find(QStringLiteral("page_SETTINGS")));
}

void TestSettingsPageShots::cleanupTestCase()
{
    m_ui.reset();
}

QString TestSettingsPageShots::text(const QString& name) const
{
    QObject* found = m_ui->find(name);
    // A missing object gives a text that names it, so the comparison fails with a readable message
    // instead of calling property() on a null pointer.
    return found ? found->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

void TestSettingsPageShots::holder(const QString& id)
{
    // The handler takes the token without its PRIORITY block word. An empty id gives ID with two
    // quotes and nothing between them, which the model stores as an empty holder.
    m_system->receivedDataPriority(QStringLiteral("ID:\"%1\"").arg(id));
    QTRY_COMPARE(m_system->id(), id);
}

void TestSettingsPageShots::virtualStageBox()
{
    QTRY_COMPARE(text(QStringLiteral("danteNameField")), QStringLiteral("Virtual RP-53N"));
    QCOMPARE(text(QStringLiteral("dcVoltText")), QStringLiteral("DC Volt : --.- V"));
    QTRY_COMPARE(text(QStringLiteral("networkSummary")), QStringLiteral("Auto(DHCP) ---.---.---.---"));
    QVERIFY(m_ui->item(QStringLiteral("btn_gpioEdit"))->isVisible());
    QCOMPARE(m_ui->find(QStringLiteral("controlButton"))->property("m_text").toString(),
             QStringLiteral("Acquire Control"));
    verifyShot(*m_ui, QStringLiteral("settings_page.png"));
}

// The result is pictured held open, then closes on its own after the
// product's three seconds, recorded as it happens; the labels change when
// the device reports this application as the holder.
void TestSettingsPageShots::acquireControl()
{
    QObject* result = m_ui->find(QStringLiteral("afterRequestPopupOnSetting"));
    QVERIFY(result);
    {
        // The hold lasts to the end of this block. Without it the result could close by itself
        // before the picture is taken, and the second half below needs the timer running again.
        const TimerHold held(m_ui->find(QStringLiteral("afterRequestPopupOnSettingCloseTimer")));
        QVERIFY(held.held());
        QVERIFY(m_ui->click(QStringLiteral("controlButton")));
        QTRY_VERIFY(result->property("opened").toBool());
        QCOMPARE(result->property("sequence").toInt(), 1);
        verifyPopupShot(*m_ui, result, QStringLiteral("settings_acquired.png"));
        QVERIFY(uiwalk::click(uiwalk::item(result, QStringLiteral("btn_CLOSE"))));
        QTRY_VERIFY(!result->property("visible").toBool());
    }
    QTRY_COMPARE(text(QStringLiteral("controlText")), QStringLiteral("Controlled by \nthis application"));
    QCOMPARE(m_ui->find(QStringLiteral("controlButton"))->property("m_text").toString(),
             QStringLiteral("Release Control"));
    verifyShot(*m_ui, QStringLiteral("settings_controlled.png"));
    QVERIFY(m_ui->click(QStringLiteral("controlButton")));
    QTRY_COMPARE(text(QStringLiteral("controlText")), QStringLiteral("Open Control"));

    const PropertyWatch shown(result, "opened");
    QVERIFY(shown.watching());
    QVERIFY(m_ui->click(QStringLiteral("controlButton")));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(false), 1, kReadyWaitMs);
    QCOMPARE(shown.count(true), 1);
    // The limit is 100 ms under the three seconds, which leaves room for timer tolerance.
    QVERIFY2(shown.at(false) >= 2900, qPrintable(QString::number(shown.at(false))));
    QTRY_COMPARE(text(QStringLiteral("controlText")), QStringLiteral("Controlled by \nthis application"));
    // Control is given back so that the following cases start with nobody holding it.
    QVERIFY(m_ui->click(QStringLiteral("controlButton")));
    QTRY_COMPARE(text(QStringLiteral("controlText")), QStringLiteral("Open Control"));
}

void TestSettingsPageShots::withoutEditRight()
{
    m_system->receivedDataPriority(QStringLiteral("NETWORK/IP/PRI:192.168.0.7"));
    holder(QStringLiteral("CONSOLE-A"));
    QVERIFY(m_ui->item(QStringLiteral("syncPanel"))->isVisible());
    QVERIFY(!m_ui->item(QStringLiteral("danteNameField"))->isVisible());
    verifyShot(*m_ui, QStringLiteral("settings_sync.png"));
    // A holder name with an address in brackets leads to the read-only page, while the plain name
    // above leads to the sync panel.
    holder(QStringLiteral("KELDRON (10.1.2.3)"));
    QVERIFY(!m_ui->item(QStringLiteral("syncPanel"))->isVisible());
    verifyShot(*m_ui, QStringLiteral("settings_readonly.png"));
    holder(QString());
}

void TestSettingsPageShots::popups_data()
{
    QTest::addColumn<QString>("name");
    // Each name is both the row name and the object name; the popups' pictures take it in lower
    // case, so netPopup2 is saved as settings_netpopup2.png.
    for (const char* name : {"pwPopup", "sysResetPopup", "gpioPopup", "netPopup", "netPopup2",
                             "afterRequestPopupOnSetting", "danteInfoPanel"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSettingsPageShots::popups()
{
    QFETCH(QString, name);
    QObject* popup = m_ui->find(name);
    QVERIFY(popup);
    // The panel has a toggle button and is checked by visible, not opened; a second click hides it
    // so that later pictures do not show it.
    if (name == QLatin1String("danteInfoPanel")) {
        QVERIFY(m_ui->click(QStringLiteral("danteInfoToggle")));
        QTRY_VERIFY(popup->property("visible").toBool());
        verifyShot(*m_ui, QStringLiteral("settings_danteinfo.png"));
        QVERIFY(m_ui->click(QStringLiteral("danteInfoToggle")));
        QTRY_VERIFY(!popup->property("visible").toBool());
        return;
    }
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());
    verifyPopupShot(*m_ui, popup, QStringLiteral("settings_%1.png").arg(name.toLower()));
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());
}

// The network editor holding APPLY back for a half-typed static address.
void TestSettingsPageShots::heldAddress()
{
    QObject* popup = m_ui->find(QStringLiteral("netPopup"));
    QVERIFY(popup);
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());
    popup->setProperty("tabIndex", 1);
    popup->setProperty("editDhcp", 1);
    QObject* box = m_ui->find(QStringLiteral("ipBox"));
    QVERIFY(box);
    auto* field = box->property("m_field").value<QObject*>();
    QVERIFY(field);
    // The text ends after the third dot, so the fourth number is missing and the box has to mark
    // itself as held. The mark is checked without waiting.
    field->setProperty("text", QStringLiteral("192.168.1."));
    QVERIFY(box->property("m_held").toBool());
    verifyPopupShot(*m_ui, popup, QStringLiteral("settings_netpopup_held.png"));
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());
}

QTEST_MAIN(TestSettingsPageShots)
#include "tst_settingspage_shots.moc"
