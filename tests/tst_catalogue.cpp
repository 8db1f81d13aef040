/*
 * Pins the key lists that the catalogue types return from getInitializeStrings(), and the way Mix
 * holds its send groups. The list tests build default objects and compare the size plus keys at
 * chosen positions, so a key that is lost, added or moved shows up. The send tests read the groups
 * filled by construction or by initSendLevel(), then copy and assign a Mix to see that changes and
 * destruction stay with the copy. The tests share no state and can run in any order.
 */
#include "models/cataloguedante.h"
#include "models/cataloguedevice.h"
#include "models/catalogueinput.h"
#include "models/cataloguemix.h"
#include "models/catalogueoutput.h"

#include <QTest>

#include <memory>

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void gpiList_data();
    void gpiList();
    void areaList();
    void danteList();
    void deviceListIsACopy();
    void baseListsThroughReference();
    void sendGroups();
    void copiedMixOwnsItsSends();
};

void TestCatalogue::gpiList_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");

    // 1-based positions, as a person counts them.
    QTest::newRow("first") << 1 << "SWITCH/1/MUTE/IN1";
    // The switches are listed one by one, 16 inputs then 16 outputs: 32 keys each, so switch 2
    // starts at 33 and the eighth ends at 8 * 32 = 256.
    QTest::newRow("switch 1 outputs") << 17 << "SWITCH/1/MUTE/OUT1";
    QTest::newRow("switch 2 inputs") << 33 << "SWITCH/2/MUTE/IN1";
    QTest::newRow("last switch mute") << 256 << "SWITCH/8/MUTE/OUT16";
    QTest::newRow("switch modes") << 257 << "SWITCH/1/MODE";
    QTest::newRow("switch functions") << 265 << "SWITCH/1/FUNCTION";
    // Eight modes from 257 and eight functions from 265 bring the LED block to 273.
    QTest::newRow("LED inputs") << 273 << "LED/1/MUTE/IN1";
    QTest::newRow("LED 2 inputs follow LED 1") << 289 << "LED/2/MUTE/IN1";
    // Unlike the switches, the LEDs list the inputs of all eight first: 273 + 8 * 16 = 401.
    // Another 128 outputs lead to the modes at 529, then three runs of eight end at 552 and one
    // last key follows.
    QTest::newRow("LED outputs after all inputs") << 401 << "LED/1/MUTE/OUT1";
    QTest::newRow("LED modes") << 529 << "LED/1/MODE";
    QTest::newRow("LED status") << 537 << "LED/1/STATUS";
    QTest::newRow("LED functions") << 545 << "LED/1/FUNCTION";
    QTest::newRow("last") << 553 << "CONTROL/FUNCTION";
}

void TestCatalogue::gpiList()
{
    QFETCH(int, position);
    QFETCH(QString, key);

    const Gpi gpi;
    const QStringList keys = gpi.getInitializeStrings();
    QCOMPARE(keys.size(), 553);
    // The table counts from 1, the list from 0.
    QCOMPARE(keys.at(position - 1), key);
    // The assign parameter exists as a constant but is not read at start-up.
    QCOMPARE(keys.filter(Gpi::PARAM_ASSIGN).size(), 0);
    QStringList unique = keys;
    // removeDuplicates() changes the list and returns how many entries it took out, hence the
    // copy.
    QCOMPARE(unique.removeDuplicates(), 0);
}

void TestCatalogue::areaList()
{
    const QStringList keys = Area().getInitializeStrings();
    QCOMPARE(keys.size(), 16);
    QCOMPARE(keys.at(0), QStringLiteral("NAME"));
    // Index 3 holds the volume and 4 to 11 the eight sources, which leaves 12 to 15 for the rest,
    // ending in VOLUME4.
    QCOMPARE(keys.at(3), QStringLiteral("SRCSELECT/VOLUME"));
    QCOMPARE(keys.at(4), QStringLiteral("SRCSELECT/SRC1"));
    QCOMPARE(keys.at(11), QStringLiteral("SRCSELECT/SRC8"));
    QCOMPARE(keys.last(), QStringLiteral("VOLUME4"));
}

void TestCatalogue::danteList()
{
    const QStringList keys = Dante().getInitializeStrings();
    QCOMPARE(keys.size(), 22);
    for (const QString& key : keys) {
        // The keys have several path parts; an empty part would show as a slash at an end or a
        // double slash.
        QVERIFY2(!key.startsWith('/') && !key.endsWith('/'), qPrintable(key));
        QVERIFY2(!key.contains(QLatin1String("//")), qPrintable(key));
    }
    QCOMPARE(keys.at(0), QStringLiteral("INFO/MANUFACTURE"));
    QCOMPARE(keys.at(8), QStringLiteral("INFO/ROM"));
    QCOMPARE(keys.at(9), QStringLiteral("NETWORK/SWITCH"));
    QCOMPARE(keys.at(12), QStringLiteral("NETWORK/CURR/IP/PRI"));
    QCOMPARE(keys.at(15), QStringLiteral("NETWORK/CURR/SUB/SEC"));
    QCOMPARE(keys.at(16), QStringLiteral("NETWORK/STATIC/IP/PRI"));
    QCOMPARE(keys.last(), QStringLiteral("NETWORK/MAC/SEC"));
    // The key is left out of the start-up reads on purpose of this check: a list that gained it
    // would fail here as well as on its size.
    QVERIFY(!keys.contains(QStringLiteral("NETWORK/APPLY")));
}

void TestCatalogue::deviceListIsACopy()
{
    const Device device;
    // Not const, so the changes below can be made to the returned list.
    QStringList first = device.getInitializeStrings();
    QCOMPARE(first.size(), 13);
    QCOMPARE(first.at(9), QStringLiteral("REFLEVEL/DIGITAL"));
    QCOMPARE(first.last(), QStringLiteral("HEADROOM"));
    QVERIFY(!first.contains(Device::PARAM_MIXERMODE));

    first[0] = QStringLiteral("changed");
    first.append(QStringLiteral("extra"));
    // A second call must give the original 13 keys: QStringList shares its data until it is
    // written to, and the write above may only detach the caller's copy.
    const QStringList second = device.getInitializeStrings();
    QCOMPARE(second.size(), 13);
    QCOMPARE(second.at(0), QStringLiteral("NAME"));
    // The constant behind the first key must not have changed through the list either.
    QCOMPARE(Device::PARAM_NAME, QStringLiteral("NAME"));

    QCOMPARE(Network().getInitializeStrings().at(1), QStringLiteral("DHCP/ENABLE"));
    QCOMPARE(Priority().getInitializeStrings(),
             (QStringList{"ID", "NETWORK/IP/PRI", "NETWORK/IP/SEC"}));
}

void TestCatalogue::baseListsThroughReference()
{
    // Held as the base type, so the four keys arrive only if the call is dispatched to the derived
    // class; the base itself returns an empty list.
    const std::unique_ptr<Input> input = std::make_unique<InputAnalog>();
    QCOMPARE(input->getInitializeStrings(), (QStringList{"NAME", "GAIN", "PHANT", "PAD"}));
    QCOMPARE(Input().getInitializeStrings(), QStringList());

    const std::unique_ptr<Output> output = std::make_unique<OutputAnalog>();
    QCOMPARE(output->getInitializeStrings(), QStringList{"MUTE"});

    QCOMPARE(InputDante().getInitializeStrings(),
             (QStringList{"NAME", "DROUTING/DEVICENAME", "DROUTING/CHNAME"}));
}

void TestCatalogue::sendGroups()
{
    const Mix mix;
    QCOMPARE(mix.usbOut.sendLevel1.size(), 16);
    // The middle group is empty by default, while the outer two hold 16 sends with indexes from 0.
    QCOMPARE(mix.usbOut.sendLevel2.size(), 0);
    QCOMPARE(mix.usbOut.sendLevel3.size(), 16);
    for (int i = 0; i < 16; ++i) {
        const SendLevel& analog = mix.usbOut.sendLevel1.at(i);
        QCOMPARE(analog.source, QStringLiteral("ANLGIN"));
        QCOMPARE(analog.index, i);
        QCOMPARE(analog.mute, false);
        QCOMPARE(analog.fader, QString());
        QCOMPARE(mix.usbOut.sendLevel3.at(i).source, QStringLiteral("DANTEIN"));
        QCOMPARE(mix.usbOut.sendLevel3.at(i).index, i);
    }

    UsbOut custom;
    // Arguments are pairs of source and count, one per group; a negative count gives an empty
    // group just as 0 does.
    custom.initSendLevel("A", 2, "B", 0, "C", -1);
    QCOMPARE(custom.sendLevel1.size(), 2);
    QCOMPARE(custom.sendLevel2.size(), 0);
    QCOMPARE(custom.sendLevel3.size(), 0);
}

// The send groups once were raw arrays freed in a destructor; a copy freed
// them twice. Under ASan this test fails on any shared or freed storage.
void TestCatalogue::copiedMixOwnsItsSends()
{
    auto original = std::make_unique<Mix>();
    {
        // The inner scope ends the life of both the copy and the assigned object before the
        // original is looked at.
        auto copy = std::make_unique<Mix>(*original);
        copy->usbOut.sendLevel1[3].fader = QStringLiteral("-10.0");
        copy->usbOut.sendLevel3[15].mute = true;
        Mix assigned;
        // Assigning over an object whose groups are already filled exercises replacing storage,
        // not only creating it.
        assigned = *copy;
        QCOMPARE(assigned.usbOut.sendLevel1.at(3).fader, QStringLiteral("-10.0"));
    }
    // The writes to the copy at indexes 3 and 15 must not show here.
    QCOMPARE(original->usbOut.sendLevel1.at(3).fader, QString());
    QCOMPARE(original->usbOut.sendLevel3.at(15).mute, false);
    QCOMPARE(original->usbOut.sendLevel1.size(), 16);
    QCOMPARE(original->usbOut.sendLevel2.size(), 0);
    QCOMPARE(original->usbOut.sendLevel3.size(), 16);
    // Destroyed last and inside the test, so an error in freeing it is reported against this test.
    original.reset();
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
