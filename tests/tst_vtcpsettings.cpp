/*
 * Pins down the settings tables a virtual device starts with and the lists derived from them. A
 * model's table is its few identity entries followed by 697 entries common to the models tested.
 * From such a table, or from nothing, the make functions build lists of MeterSettings, and find()
 * looks a key up. The lists hold raw pointers, which the tests delete themselves.
 */
#include "ykcpp/vtcpsettings.h"

#include <QTest>

class TestVTcpSettings : public QObject
{
    Q_OBJECT
private slots:
    void identities_data();
    void identities();
    void commonEntries();
    void sideLists();
    void lookup();
};

void TestVTcpSettings::identities_data()
{
    // The inner quotes belong to the stored values. Model 8 has four identity entries where the
    // other rows have three.
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("identity");
    QTest::newRow("1") << 1 << QStringList{"\"VR-7KIN/E\"", "\"VR-7K(Demo mode)\"", "1000001"};
    QTest::newRow("4") << 4 << QStringList{"\"VQ-7KOUT/X\"", "\"VQ-7K(Demo mode)\"", "1000004"};
    QTest::newRow("7") << 7 << QStringList{"\"ZN-7K\"", "\"ZN-7K(Demo mode)\"", "1000007"};
    QTest::newRow("8") << 8 << QStringList{"\"RP-53N\"", "\"Virtual RP-53N\"", "\"Virtual RP-53N\"", "---"};
}

void TestVTcpSettings::identities()
{
    QFETCH(int, model);
    QFETCH(QStringList, identity);
    const QVector<vtcpsettings::Entry> table = vtcpsettings::tableEntries(model);
    // Gives 700 entries for a three-part identity and 701 for model 8, the sizes makeTable() is
    // held to further down.
    QCOMPARE(table.size(), identity.size() + 697);
    QStringList keys{"DEVICE/NAME", "DEVICE/MODELNAME", "DEVICE/SERIAL"};
    // The extra key goes in before DEVICE/SERIAL, so "---" is the serial number and the second
    // "Virtual RP-53N" the DANTENAME.
    if (model == 8)
        keys.insert(2, "DEVICE/DANTENAME");
    for (int i = 0; i < identity.size(); ++i) {
        QCOMPARE(table.at(i).key, keys.at(i));
        QCOMPARE(table.at(i).value, identity.at(i));
    }
    QVERIFY(vtcpsettings::identityEntries(0).isEmpty());
    QVERIFY(vtcpsettings::identityEntries(9).isEmpty());
}

void TestVTcpSettings::commonEntries()
{
    const QVector<vtcpsettings::Entry> common = vtcpsettings::commonEntries();
    QCOMPARE(common.size(), 697);
    QSet<QString> keys;
    QHash<QString, QString> values;
    for (const vtcpsettings::Entry& entry : common) {
        QCOMPARE(entry.key, entry.key.toUpper());
        keys.insert(entry.key);
        values.insert(entry.key, entry.value);
    }
    // A duplicate key would make the set smaller than the list, and its later value would have
    // replaced the earlier one in the hash.
    QCOMPARE(keys.size(), 697);
    QCOMPARE(common.first().key, QStringLiteral("DEVICE/VER/SYSTEM"));
    QCOMPARE(common.last().key, QStringLiteral("GPI/CONTROL/FUNCTION"));
    QCOMPARE(values.value("ANLGIN/3/NAME"), QStringLiteral("\"IN3\""));
    QCOMPARE(values.value("DANTEOUT/7/NAME"), QStringLiteral("\"07\""));
    QCOMPARE(values.value("DANTE/INFO/MANUFACTURE"), QStringLiteral("\"ZORV Corporation\""));
    QCOMPARE(values.value("DANTE/INFO/MODELNAME"), QStringLiteral("RP-53N"));
    // value() also returns an empty string for an absent key, so contains() has to show that the
    // entry exists.
    QVERIFY(values.contains("NETWORK/PASS") && values.value("NETWORK/PASS").isEmpty());
    QVERIFY(values.contains("PRIORITY/ID") && values.value("PRIORITY/ID").isEmpty());
    QCOMPARE(values.value("NETWORK/MAC"), QString(12, '-'));
    QCOMPARE(values.value("PRESET/IMPORTMODE"), QStringLiteral("KEEP_ALL"));
    QCOMPARE(values.value("GPI/LED/8/TYPE"), QStringLiteral("HOLD"));

    // Groups in order, the count fastest in the last number of the key.
    auto index = [&](const QString& key) {
        for (int i = 0; i < common.size(); ++i) {
            if (common.at(i).key == key)
                return i;
        }
        return -1;
    };
    QCOMPARE(index("ANLGIN/1/MUTE"), index("ANLGIN/16/NAME") + 1);
    // For one switch all the inputs come first, then all the outputs; only after OUT16 does the
    // switch number move on.
    QCOMPARE(index("GPI/SWITCH/1/MUTE/OUT1"), index("GPI/SWITCH/1/MUTE/IN16") + 1);
    QCOMPARE(index("GPI/SWITCH/2/MUTE/IN1"), index("GPI/SWITCH/1/MUTE/OUT16") + 1);
    QCOMPARE(index("METER/TOTAL"), index("DANTEOUT/16/NAME") + 1);
}

void TestVTcpSettings::sideLists()
{
    const QList<Settings*> table = vtcpsettings::makeTable(8);
    QCOMPARE(table.size(), 701);

    const QList<MeterSettings*> meters = vtcpsettings::makeMeterList();
    const QList<MeterSettings*> faders = vtcpsettings::makeFaderList(table);
    const QList<MeterSettings*> mutes = vtcpsettings::makeMuteList(table);
    const QList<MeterSettings*> trims = vtcpsettings::makeTrimList(table);
    const QList<MeterSettings*> sels = vtcpsettings::makeSelList();
    const QList<MeterSettings*> routings = vtcpsettings::makeRoutingList();
    const QList<MeterSettings*> limitEnables = vtcpsettings::makeLimitEnableList();
    const QList<MeterSettings*> limitThres = vtcpsettings::makeLimitThreList();

    QCOMPARE(meters.size(), 12);
    QCOMPARE(meters.at(4)->key, QStringLiteral("ANLGIN/1/METER/POST"));
    QCOMPARE(faders.size(), 0);
    QCOMPARE(trims.size(), 0);
    // The table also has keys such as GPI/SWITCH/1/MUTE/IN1; a count of 16 ending in
    // ANLGIN/16/MUTE shows that they are not taken for channel mutes.
    QCOMPARE(mutes.size(), 16);
    QCOMPARE(mutes.last()->key, QStringLiteral("ANLGIN/16/MUTE"));
    QVERIFY(!mutes.first()->isOn);
    QCOMPARE(sels.size(), 4);
    QCOMPARE(sels.at(1)->value, QStringLiteral("LINE"));
    QCOMPARE(routings.size(), 4);
    QCOMPARE(routings.at(2)->value, QStringLiteral("MIX3"));
    // The number counts from 1, so the entry at index 2 carries 3, as in MIX3.
    QCOMPARE(routings.at(2)->number, 3);
    QCOMPARE(limitEnables.size(), 4);
    QCOMPARE(limitThres.size(), 4);
    QCOMPARE(limitThres.at(3)->level, -54.0);

    // Mirrors of entries a SET has appended.
    QList<Settings*> extended = table;
    // The copied list shares its Settings pointers with table, which itself stays at 701 entries.
    // The lower-case key must still be recognised as a fader, and its value "x", not being a
    // number, must give level 0.
    extended << new Settings("ANLGIN/1/TRIM", "2.5") << new Settings("mix/1/fader", "x");
    const QList<MeterSettings*> trims2 = vtcpsettings::makeTrimList(extended);
    const QList<MeterSettings*> faders2 = vtcpsettings::makeFaderList(extended);
    QCOMPARE(trims2.size(), 1);
    QCOMPARE(trims2.first()->level, 2.5);
    QCOMPARE(faders2.size(), 1);
    QCOMPARE(faders2.first()->level, 0.0);

    for (const auto* list : {&meters, &faders, &mutes, &trims, &sels, &routings, &limitEnables, &limitThres, &trims2, &faders2})
        qDeleteAll(*list);
    // Frees the entries of table as well, since extended holds the same pointers; deleting both
    // lists would free them twice. The side lists own separate objects and are deleted above.
    qDeleteAll(extended);
}

void TestVTcpSettings::lookup()
{
    const QList<Settings*> table = vtcpsettings::makeTable(1);
    QCOMPARE(table.size(), 700);
    QCOMPARE(vtcpsettings::find(table, "anlgin/1/mute")->key, QStringLiteral("ANLGIN/1/MUTE"));
    // find() ignores case unless told otherwise, and returns null when nothing matches.
    QVERIFY(!vtcpsettings::find(table, "network/pass", Qt::CaseSensitive));
    QVERIFY(vtcpsettings::find(table, "NETWORK/PASS", Qt::CaseSensitive));
    QVERIFY(!vtcpsettings::find(table, "FOO/BAR"));
    QCOMPARE(vtcpsettings::levelOf("-20.5"), -20.5);
    QCOMPARE(vtcpsettings::levelOf("inf"), 0.0);
    QCOMPARE(vtcpsettings::levelOf("nan"), 0.0);
    qDeleteAll(table);
}

QTEST_GUILESS_MAIN(TestVTcpSettings)
#include "tst_vtcpsettings.moc"
