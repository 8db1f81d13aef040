#include "mixerjourney.h"
#include "uiresources.h"

#include <QCoreApplication>
#include <QTimer>

using namespace mixerjourney;

namespace {
// Bus settings; the pages' meter switches left out.
const QString kMixSetting = QStringLiteral("^MIX/(?!\\d+/METER:)");
} // namespace

// The mixer journey on the virtual VR-5K with product timings: the mode
// switch, a bus fader, a bus-screen entry, a bus change there, a routing tap.
// What the device echoes goes nowhere. The virtual mixer reads every mixer
// key as "ERR1" until a SET adds it, so each step sets a value outright.
class TestMixerE2e : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initUiResources(); }
    void journey();
};

void TestMixerE2e::journey()
{
    UiDriver ui;
    loginMixer(ui);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(openPage(ui, QStringLiteral("MIXER")));
    QQuickItem* master = ui.item(QStringLiteral("masterstrip"));
    QVERIFY(master);
    QVERIFY(clickIn(master, QStringLiteral("mixTab1")));
    QTRY_COMPARE(master->property("currentMix").toInt(), 1);

    // Bus 2's fader; the device's echo changes the model and sends nothing.
    QObject* mix = ui.model("mixKH3P");
    QVERIFY(mix);
    QVERIFY(typeIn(ui, uiwalk::item(master, QStringLiteral("busFader")), QStringLiteral("dbText"), "-10"));
    QVERIFY(ui.waitSent(QRegularExpression(QStringLiteral("^MIX/2/FADER:-10\\.0$"))));
    QTRY_COMPARE(mix->property("mixFader").value<QList<QString>>().value(1), QStringLiteral("-10.0"));

    // The bus screen on bus 2: a response time above the range goes out as
    // its bound, once.
    QVERIFY(clickIn(master, QStringLiteral("ancBox")));
    QObject* loader = ui.find(QStringLiteral("mixSettingLoader"));
    QTRY_VERIFY(uiwalk::screenOf(loader));
    QQuickItem* screen = uiwalk::screenOf(loader);
    QVERIFY(typeIn(ui, uiwalk::item(screen, QStringLiteral("ancTimeSlider")), QStringLiteral("valueField"), "75"));
    QVERIFY(ui.waitSent(QRegularExpression(QStringLiteral("^MIX/2/ANC/TIME:60$"))));
    QTRY_COMPARE(mix->property("mixAncTime").value<QList<QString>>().value(1), QStringLiteral("60"));
    const int mixItemsBefore = countMatching(ui.sentItems(), kMixSetting);

    // The next bus shows its own values and sends nothing.
    QVERIFY(clickIn(screen, QStringLiteral("nextArrow")));
    QTRY_COMPARE(loader->property("currentMixNumber").toInt(), 2);
    QVERIFY(clickIn(screen, QStringLiteral("btn_close")));
    QTRY_VERIFY(!loader->property("active").toBool());

    // ROUTING: bus 2 to analog output 1; the dot stays after the report.
    QQuickItem* routing = openPage(ui, QStringLiteral("ROUTING"));
    QVERIFY(routing);
    QVERIFY(clickIn(routing, QStringLiteral("cell_1_4")));
    QVERIFY(ui.waitSent(QRegularExpression(QStringLiteral("^ANLGOUT/1/ROUTING:MIX2$"))));
    QObject* output = ui.model("outputKH3P");
    QVERIFY(output);
    QTRY_COMPARE(output->property("anlgoutRouting").value<QList<QString>>().value(0), QStringLiteral("MIX2"));
    QQuickItem* link = uiwalk::item(routing, QStringLiteral("link_4"));
    QVERIFY(link);
    QVERIFY(link->property("connected").toBool());
    QCOMPARE(link->property("r").toInt(), 1);

    const QStringList sent = ui.sentItems();
    QCOMPARE(countMatching(sent, kMixSetting), mixItemsBefore);
    QCOMPARE(countMatching(sent, QStringLiteral("^MIX/2/FADER:")), 1);
    QCOMPARE(countMatching(sent, QStringLiteral("^MIX/2/ANC/TIME:")), 1);

    QTimer::singleShot(0, this, [&ui] { ui.startup().closeMainWindow(); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestMixerE2e)
#include "tst_mixer_e2e.moc"
