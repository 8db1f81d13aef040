// The contract between the screens and the application objects: the names
// start-up publishes, and the properties, change signals, invokables and
// signal parameters the screens bind to, read from the real meta-objects.
#include "datasettings.h"
#include "login/udpmachinenode.h"
#include "login/udpyk.h"
#include "mixerprotocol.h"
#include "models/communication.h"
#include "startup.h"
#include "testenv.h"
#include "uitiming.h"
#include "version.h"
#include "ykcpp/bplog.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/exportedfilenode.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/offlineeditfilenode.h"
#include "ykcpp/vtcp2.h"
#include "ykcpp/vtcpretry.h"
#include "ykcpp/ykpresetnode.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTest>

#include <type_traits>
#include <utility>

// QTest::addColumn() and QFETCH identify a column by its meta-type. This declaration lets the
// tables below carry meta-object pointers, and it has to stand outside any namespace and before
// the first use.
Q_DECLARE_METATYPE(const QMetaObject*)

// Members the screens' services reach without the meta-object: a rename or a
// changed argument list breaks the build here.
static_assert(std::is_void_v<decltype(std::declval<MixerProtocol&>().directMessage(QString(), QString()))>);
// The operand of decltype is never evaluated, so no object is built and no message is sent. The
// call only has to compile and return void: a parameter that goes from QString to const QString&
// still passes, while a new return type does not.
static_assert(std::is_void_v<decltype(std::declval<VTcpRetry&>().directMessage(QString(), QString()))>);
static_assert(std::is_void_v<decltype(std::declval<VTcp2&>().directMessage(QString(), QString()))>);
// The two numbers only stand for integer arguments; their values play no part in the check.
static_assert(std::is_void_v<decltype(std::declval<MixerProtocol&>().setMeterCommand(10000, 100))>);
static_assert(std::is_void_v<decltype(std::declval<MixerProtocol&>().setSetCommand(QString()))>);
static_assert(std::is_void_v<decltype(std::declval<MixerProtocol&>().setGetCommand(QString()))>);
static_assert(std::is_void_v<decltype(std::declval<Communication&>().recievedData(QString()))>);
static_assert(std::is_void_v<decltype(std::declval<BPLog&>().enq(QString()))>);
// Asks that a VTcp2 pointer be accepted as the engine, which also holds if the parameter is a
// pointer to a public base class of VTcp2.
static_assert(std::is_void_v<decltype(std::declval<UdpMachineNode&>().setConnectionEngine(&std::declval<VTcp2&>()))>);
// Without extra parentheses decltype gives the member's declared type, so this demands a VTcp held
// by value. A pointer or a reference would fail.
static_assert(std::is_same_v<decltype(std::declval<VTcpRetry&>().socket), VTcp>);
// Demands a QString returned by value; a const reference would not be the same type. The text it
// returns is checked in publishedNames().
static_assert(std::is_same_v<decltype(std::declval<OfflineEditedFileList&>().extension()), QString>);

namespace {

// Records what start-up publishes, in order.
class RecordingSink : public ContextSink
{
public:
    using ContextSink::setContextProperty;
    // Overriding one overload hides any other of the same name in the base class, which is why the
    // using-declaration above brings them back.
    void setContextProperty(const QString& name, const QVariant& value) override
    {
        // Name and value are appended together, so one index addresses both lists.
        // publishedNames() relies on this.
        names << name;
        values << value;
    }

    // A name published twice appears twice here, so the comparison of the whole list also notices
    // repeats.
    QStringList names;
    QVariantList values;
};

// "name type notify": the change signal is the name followed by Changed.
QStringList changing(const char* type, std::initializer_list<const char*> names)
{
    // Gives three words and no fourth, which properties() takes to mean read-only. Writable,
    // constant or oddly notified properties are therefore written out by hand in the tables.
    QStringList out;
    // Both markers are filled in one pass, %1 in two places: type "bool" and name "virtualDevice"
    // give "virtualDevice bool virtualDeviceChanged".
    for (const char* name : names)
        out << QStringLiteral("%1 %2 %1Changed").arg(QLatin1String(name), QLatin1String(type));
    return out;
}

// Numbered families such as mixAnlgin1Fader .. mixAnlgin4Fader.
QStringList numbered(const char* type, const QString& pattern, int count)
{
    // Counts from 1 up to and including count. The pattern "mixAnlgin%1Fader" with a count of 4
    // gives four entries, the first being "mixAnlgin1Fader QList<QString> mixAnlgin1FaderChanged"
    // for that list type.
    QStringList out;
    for (int k = 1; k <= count; ++k) {
        // The number goes into the pattern first, so the pattern's own %1 is gone before the name
        // is placed in the entry.
        const QString name = pattern.arg(k);
        out << QStringLiteral("%1 %2 %1Changed").arg(name, QLatin1String(type));
    }
    return out;
}

// "name/argc".
QStringList calls(int argc, std::initializer_list<const char*> names)
{
    // calls(2, {"reset"}) gives "reset/2". Only the number of arguments is recorded, so a changed
    // argument type is not noticed by way of these entries.
    QStringList out;
    for (const char* name : names)
        out << QStringLiteral("%1/%2").arg(QLatin1String(name)).arg(argc);
    return out;
}

QStringList numberedCalls(int argc, const QString& pattern, int count)
{
    // The counterpart of numbered() for methods: 2, "setMixAnlgin%1Fader" and 4 give
    // "setMixAnlgin1Fader/2" to "setMixAnlgin4Fader/2".
    QStringList out;
    for (int k = 1; k <= count; ++k)
        out << QStringLiteral("%1/%2").arg(pattern.arg(k)).arg(argc);
    return out;
}

// Returns a list because one name can have several entries: overloads are listed one by one, and
// moc adds an entry for each shorter call that default arguments allow. An unknown name gives an
// empty list, which absentMembers() looks for.
QList<QMetaMethod> methodsNamed(const QMetaObject* mo, const QByteArray& name)
{
    QList<QMetaMethod> out;
    // Starts at 0 and not at methodOffset(), so inherited methods are found as well.
    for (int i = 0; i < mo->methodCount(); ++i)
        if (mo->method(i).name() == name)
            out << mo->method(i);
    return out;
}

} // namespace

// Only publishedNames() builds a Startup. The table-driven tests read static meta-objects, so they
// need no instance of the classes they check and do not depend on what start-up does.
class TestUiContract : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void publishedNames();
    void properties_data();
    void properties();
    void invokables_data();
    void invokables();
    void signalParameters_data();
    void signalParameters();
    void absentMembers_data();
    void absentMembers();
};

// Runs before any test slot, and so before publishedNames() builds its Startup.
void TestUiContract::initTestCase()
{
    // Start-up makes the preset folders below Documents.
    requireTestHome();
}

// Takes the objects out of the live context, publishes them a second time into a recording sink,
// and compares the two. Since the same objects go in, the values can be compared by address. After
// that the order of the names, the instance behind each name and its class are checked.
void TestUiContract::publishedNames()
{
    Startup startup;
    QQmlContext* root = startup.engine().rootContext();
    // An unset name, or a value that is no object, comes back as a null pointer and not as an
    // error, so the results have to be checked.
    auto object = [root](const char* name) { return root->contextProperty(QLatin1String(name)).value<QObject*>(); };

    AppObjects objects;
    // qobject_cast gives null for an object of the wrong class, so the null checks further down
    // catch a missing name and a wrong type alike.
    objects.exportedFile = qobject_cast<ExportedFileList*>(object("exportedFile"));
    objects.offlineEditedFile = qobject_cast<OfflineEditedFileList*>(object("offlineEditedFile"));
    objects.dataSettings = qobject_cast<DataSettings*>(object("dataSettings"));
    objects.udpyk = qobject_cast<UdpMachineList*>(object("udpyk"));
    objects.ver = qobject_cast<Version*>(object("ver"));
    objects.timing = qobject_cast<UiTiming*>(object("timing"));
    // These two have accessors on Startup, so their addresses can be compared directly. The other
    // four can only be checked for being there and having the right class.
    QCOMPARE(objects.dataSettings, &startup.dataSettings());
    QCOMPARE(objects.udpyk, &startup.deviceList());
    QVERIFY(objects.exportedFile && objects.offlineEditedFile && objects.ver && objects.timing);

    RecordingSink sink;
    // Called on the class and not on the instance: what is published depends on the sink and the
    // objects handed in here.
    Startup::publish(&sink, objects);
    // Compares the whole list, so a missing, added, repeated or moved name fails. A failure ends
    // the slot, which means the loops below can count on these 21 names: 16 objects and 5 flags. A
    // newly published name has to be added here and to the tables below.
    QCOMPARE(sink.names, QStringList({"bplog", "exportedFile", "offlineEditedFile", "dataSettings", "udpyk",
                                      "inputKH3P", "mixKH3P", "outputKH3P", "systemKH3P", "gpiyk", "presetyk",
                                      "comm", "extKH3P", "rp53nDante", "ver", "isAndroid", "isIos", "isWindows",
                                      "isMac", "isEnabledSplash", "timing"}));

    // The application's context holds what the sink saw.
    for (int i = 0; i < sink.names.size(); ++i)
        QVERIFY2(root->contextProperty(sink.names.at(i)) == sink.values.at(i), qPrintable(sink.names.at(i)));

    // Also decides how a name is checked: a name in this table is treated as a flag, any other as
    // an object. The expected values are literals and are not worked out from the platform the
    // test runs on.
    const QHash<QString, bool> flags = {{"isAndroid", false}, {"isIos", false}, {"isWindows", false},
                                        {"isMac", true}, {"isEnabledSplash", false}};
    // The mixer objects are expected to belong to the hub the device list has selected. The same
    // class of object taken from another hub would have another address and fail.
    Communication& hub = startup.deviceList().selectedHub();
    const QHash<QString, QObject*> instances = {
        {"bplog", BPLog::getInstance()},
        {"exportedFile", objects.exportedFile},
        {"offlineEditedFile", objects.offlineEditedFile},
        {"dataSettings", objects.dataSettings},
        {"udpyk", objects.udpyk},
        {"inputKH3P", &hub.inputKH3P()},
        {"mixKH3P", &hub.mixKH3P()},
        {"outputKH3P", &hub.outputKH3P()},
        {"systemKH3P", &hub.systemKH3P()},
        {"gpiyk", &hub.gpiYK()},
        {"presetyk", &hub.presetList()},
        {"comm", &hub},
        {"extKH3P", &hub.extKH3P()},
        {"rp53nDante", &hub.rp53nDante()},
        {"ver", objects.ver},
        {"timing", objects.timing},
    };
    // Class names as metaObject() reports them. That call is virtual and names the most derived
    // class with its own Q_OBJECT, so publishing a subclass would fail even where the address is
    // right.
    const QHash<QString, QByteArray> classes = {
        {"bplog", "BPLog"},
        {"exportedFile", "ExportedFileList"},
        {"offlineEditedFile", "OfflineEditedFileList"},
        {"dataSettings", "DataSettings"},
        {"udpyk", "UdpMachineList"},
        {"inputKH3P", "InputKH3P"},
        {"mixKH3P", "MixKH3P"},
        {"outputKH3P", "OutputKH3P"},
        {"systemKH3P", "SystemKH3P"},
        {"gpiyk", "GpiYK"},
        {"presetyk", "YkPresetList"},
        {"comm", "Communication"},
        {"extKH3P", "ExtKH3P"},
        {"rp53nDante", "Rp53nDante"},
        {"ver", "Version"},
        {"timing", "UiTiming"},
    };
    for (int i = 0; i < sink.names.size(); ++i) {
        const QString& name = sink.names.at(i);
        const QVariant& value = sink.values.at(i);
        // Flags are finished inside this branch; the continue keeps them away from the object
        // checks, whose tables have no entry for them.
        if (flags.contains(name)) {
            // A real bool, so that "!isMac" and strict comparisons hold in the screens.
            QCOMPARE(value.userType(), int(QMetaType::Bool));
            // Comes after the type check because toBool() would also turn a number or a text into
            // a bool and so hide a wrong type.
            QVERIFY2(value.toBool() == flags.value(name), qPrintable(name));
            continue;
        }
        // Gives null when the value holds no object. The address is compared before the class,
        // because the class check goes through this pointer.
        QObject* published = value.value<QObject*>();
        QVERIFY2(published == instances.value(name), qPrintable(name));
        QCOMPARE(QByteArray(published->metaObject()->className()), classes.value(name));
    }

    // Read by name through the meta-object, the way the screens do. A new version or build number
    // has to be entered here as well.
    QCOMPARE(objects.ver->property("appVer").toString(), QStringLiteral("1.1.1"));
    QCOMPARE(objects.ver->property("appBuild").toString(), QStringLiteral("27"));
    // The virtual device reads its slot files by this extension.
    QCOMPARE(objects.offlineEditedFile->extension(), QStringLiteral(".r53p"));
}

// Has one row per class. properties() splits each entry at single spaces, so the type name must
// not contain one, and the order of the words matters.
void TestUiContract::properties_data()
{
    QTest::addColumn<const QMetaObject*>("mo");
    // "name type notify [RW]"; notify "CONSTANT" for a constant, "-" when
    // the screens are told of no change.
    QTest::addColumn<QStringList>("entries");

    // The signal is logChanged and not logStrChanged, so changing() cannot produce this entry.
    QTest::newRow("BPLog") << &BPLog::staticMetaObject << QStringList{"logStr QString logChanged"};
    // Declared with change signals that never fire; the value is fixed for the run.
    QTest::newRow("Version") << &Version::staticMetaObject
                             << changing("QString", {"appVer", "appBuild"});
    QTest::newRow("UdpMachineList") << &UdpMachineList::staticMetaObject << changing("bool", {"virtualDevice"});
    // Both can be set from the screens; the trailing RW demands the setter that properties() would
    // otherwise forbid.
    QTest::newRow("DataSettings") << &DataSettings::staticMetaObject
                                  << QStringList{"autoLoginPassword QString autoLoginPasswordChanged RW",
                                                 "manualIp QString manualIpChanged RW"};

    // Plus binds tighter than the stream operator, so the lists are joined first and the row
    // receives one list. The last part is spelled out: myId must be constant and without a change
    // signal, while inanlg and outanlg must be writable.
    QTest::newRow("SystemKH3P")
        << &SystemKH3P::staticMetaObject
        << changing("QString", {"deviceName", "modelName", "danteName", "systemVersion", "fpgaVersion",
                                "serialNumber", "adminPassword", "dhcpIp", "dhcpSubnet", "manualIp", "manualSubnet",
                                "macAddress", "palityBit232c", "id", "priorityIpPri"})
               + changing("int", {"samplingRate", "digitalRefLevel", "analogRefLevel", "unitId",
                                  "meterHeadRoomForSetting", "meterHeadRoom", "ledBrightness", "dhcp",
                                  "baudRate232c", "stopBit232c", "dataLength232c"})
               + changing("bool", {"hasGpi", "mixermode", "alertPermit"})
               + changing("double", {"minVolt", "alertVolt", "currentVolt"})
               + QStringList{"myId QString CONSTANT", "inanlg int inanlgChanged RW", "outanlg int outanlgChanged RW"};
    // Names are matched letter by letter, macAdressPrimary included, so a respelling in the class
    // fails here until the entry follows.
    QTest::newRow("Rp53nDante")
        << &Rp53nDante::staticMetaObject
        << changing("QString", {"softVersion", "danteFirmVersion", "danteModel", "currentIpPrimary",
                                "currentIpSecondary", "currentSubPrimary", "currentSubSecondary", "staticIpPrimary",
                                "staticIpSecondary", "staticSubPrimary", "staticSubSecondary", "macAdressPrimary",
                                "macAdressSecondary"})
               + changing("int", {"networkSwitch", "dhcpPrimary", "dhcpSecondary"});

    // Neighbours can differ in their element type: anlginCompRatio is a list of texts,
    // anlginCompThreshold a list of integers. The type decides which of the four groups a name
    // belongs to.
    QTest::newRow("InputKH3P")
        << &InputKH3P::staticMetaObject
        << changing("QList<QString>", {"anlginName", "anlginTrim", "anlginFader", "anlginCompRatio",
                                       "anlginCompGain", "anlginCompAttack", "anlginCompRelease", "anlginEqLowGain",
                                       "anlginEqLowFreq", "anlginEqLowMidGain", "anlginEqLowMidFreq",
                                       "anlginEqHighMidGain", "anlginEqHighMidFreq", "anlginEqHighGain",
                                       "anlginEqHighFreq", "danteinName", "aesinName", "aesinFader"})
               + changing("QList<bool>", {"anlginMute", "anlginSel", "anlginPad", "anlginPhantom", "anlginPhase",
                                          "anlginAlc", "anlginCompEnable", "anlginEqEnable", "anlginEqLowcut",
                                          "aesinMute"})
               + changing("QList<int>", {"anlginGain", "anlginCompThreshold", "anlginEqLowMidQ", "anlginEqHighMidQ"})
               + changing("QList<double>", {"anlginPreMeterData", "anlginPostMeterData", "anlginCompGrMeterData",
                                            "anlginSendMeterData", "danteinMeterData", "aesinMeterData"});
    // The four numbered families add 4 x 4 = 16 entries to the 18 listed by name, 34 in all.
    QTest::newRow("MixKH3P")
        << &MixKH3P::staticMetaObject
        << changing("QList<QString>", {"mixName", "mixFader", "mixDuckingSrc", "mixAncSrc", "mixDuckingThreshold",
                                       "mixDuckingAttenuate", "mixDuckingRelease", "mixAncThreshold", "mixAncGapTime",
                                       "mixAncGapThreshold", "mixAncGainMax", "mixAncGainMin", "mixAncRatio",
                                       "mixAncTime"})
               + changing("QList<bool>", {"mixMute", "mixDuckingEnable", "mixAncEnable"})
               + changing("QList<double>", {"mixMeterData"})
               + numbered("QList<QString>", "mixAnlgin%1Fader", 4) + numbered("QList<QString>", "mixDantein%1Fader", 4)
               + numbered("QList<bool>", "mixAnlgin%1Mute", 4) + numbered("QList<bool>", "mixDantein%1Mute", 4);

    // The eight equaliser bands give 3 x 8 = 24 entries, with gain and frequency as texts and Q as
    // integers. testToneMode is a single text, not a list.
    QTest::newRow("OutputKH3P")
        << &OutputKH3P::staticMetaObject
        << changing("QList<QString>", {"anlgoutName", "anlgoutRouting", "anlgoutFader", "anlgoutDelayTime",
                                       "anlgoutEqLowGain", "anlgoutEqLowFreq", "anlgoutEqHighGain",
                                       "anlgoutEqHighFreq", "anlgoutLimiterThreshold", "danteoutName",
                                       "danteoutRouting", "aesoutName", "aesoutFader"})
               + changing("QList<bool>", {"anlgoutMute", "anlgoutPhase", "anlgoutDelayEnable", "anlgoutEqEnable",
                                          "anlgoutEqLowcut", "anlgoutEqHighcut", "anlgoutLimiterEnable",
                                          "anlgoutLimiterIndicator", "anlgoutTestToneEnable", "aesoutMute"})
               + changing("QList<double>", {"anlgoutMeterData", "aesoutMeterData"})
               + changing("QString", {"testToneMode"}) + numbered("QList<QString>", "anlgoutEq%1Gain", 8)
               + numbered("QList<QString>", "anlgoutEq%1Freq", 8) + numbered("QList<int>", "anlgoutEq%1Q", 8);

    // The mute families run to 8 and the assign families to 4, which makes 4 x 8 + 2 x 4 = 40
    // numbered entries. gpiControlFunction is a single text, unlike the lists around it.
    QTest::newRow("GpiYK")
        << &GpiYK::staticMetaObject
        << numbered("QList<bool>", "gpiSwitch%1MuteIn", 8) + numbered("QList<bool>", "gpiSwitch%1MuteOut", 8)
               + numbered("QList<bool>", "gpiLed%1MuteIn", 8) + numbered("QList<bool>", "gpiLed%1MuteOut", 8)
               + numbered("QList<QString>", "gpiSwitch%1Assign", 4)
               + numbered("QList<QString>", "gpiControl%1Assign", 4)
               + changing("QList<QString>", {"gpiSwitchMode"})
               + changing("QList<bool>", {"gpiSwitchFunction", "gpiLedMode", "gpiLedFunction"})
               + changing("QString", {"gpiControlFunction"});
    // areaVolume is a list of texts, but areaSrcSelectVolume is a list of bools and so has its own
    // group.
    QTest::newRow("ExtKH3P")
        << &ExtKH3P::staticMetaObject
        << changing("QList<QString>", {"areaName", "areaPassword", "areaSrcSelectTarget", "areaSrcSelectSrc",
                                       "areaVolume"})
               + changing("QList<bool>", {"areaSrcSelectVolume"});

    // isSorted announces its changes although the screens only read it.
    QTest::newRow("YkPresetList") << &YkPresetList::staticMetaObject
                                  << QStringList{"sorted_list QList<QObject*> sorted_listChanged",
                                                 "isSorted bool isSortedChanged"}
                                         + changing("bool", {"isKeepNetwork", "isKeepName"});
    // The properties of a single preset are writable, unlike those of the list above, so each
    // entry is written out with RW.
    QTest::newRow("YkPresetNode") << &YkPresetNode::staticMetaObject
                                  << QStringList{"presetName QString presetNameChanged RW",
                                                 "lock bool lockChanged RW", "cleared bool clearedChanged RW",
                                                 "selected bool selectedChanged RW", "no int noChanged RW"};
    QTest::newRow("ExportedFileList") << &ExportedFileList::staticMetaObject
                                      << QStringList{"dirName QString dirNameChanged RW"};
    // lock announces its changes through valueChanged, so its entry cannot follow the usual
    // naming.
    QTest::newRow("ExportedFileNode") << &ExportedFileNode::staticMetaObject
                                      << QStringList{"fileName QString fileNameChanged RW",
                                                     "lock bool valueChanged RW"};
    // The dash makes properties() leave out the signal check, so these entries would pass with or
    // without a change signal. Type and access are still checked.
    QTest::newRow("OfflineEditedFileNode") << &OfflineEditedFileNode::staticMetaObject
                                           << QStringList{"fileName QString - RW", "lock bool - RW"};
}

// Looks up each entry of the row in the class's meta-object and compares type, change signal and
// access. The first mismatch ends the row, and the message carries the entry, so later entries of
// that class stay unchecked until it is put right.
void TestUiContract::properties()
{
    QFETCH(const QMetaObject*, mo);
    QFETCH(QStringList, entries);
    // An empty list would run through the loop without checking anything and pass.
    QVERIFY(!entries.isEmpty());
    for (const QString& entry : entries) {
        // "lock bool - RW" becomes name "lock", type "bool", signal "-" and access "RW".
        const QStringList parts = entry.split(QLatin1Char(' '));
        // Guards the at(1) and at(2) below, which must not be called beyond the end of the list.
        QVERIFY2(parts.size() >= 3, qPrintable(entry));
        // Inherited properties are found too; -1 means that there is none of this name.
        const int index = mo->indexOfProperty(parts.at(0).toLatin1());
        QVERIFY2(index >= 0, qPrintable(entry + QStringLiteral(": no such property")));
        const QMetaProperty property = mo->property(index);
        // Compared as text, so the table has to spell the type exactly as the meta-object reports
        // it.
        QVERIFY2(QLatin1String(property.typeName()) == parts.at(1),
                 qPrintable(entry + QStringLiteral(": type ") + QLatin1String(property.typeName())));
        const QString& notify = parts.at(2);
        if (notify == QLatin1String("CONSTANT")) {
            // A constant property must also have no change signal, so giving one to myId would
            // fail here.
            QVERIFY2(property.isConstant() && !property.hasNotifySignal(), qPrintable(entry));
        } else if (notify != QLatin1String("-")) {
            QVERIFY2(property.hasNotifySignal(), qPrintable(entry + QStringLiteral(": no change signal")));
            // Only the signal's name is compared. For some of these signals the parameters are
            // checked in signalParameters().
            QVERIFY2(QString::fromLatin1(property.notifySignal().name()) == notify,
                     qPrintable(entry + QStringLiteral(": notifies ") + property.notifySignal().name()));
        }
        QVERIFY2(property.isReadable(), qPrintable(entry));
        // value(3) gives an empty text when there is no fourth word, where at(3) would be out of
        // range. The comparison runs both ways: an entry without RW fails if the property has
        // gained a setter, and one with RW fails if it has lost it.
        QVERIFY2(property.isWritable() == (parts.value(3) == QLatin1String("RW")),
                 qPrintable(entry + QStringLiteral(": writable ") + QString::number(property.isWritable())));
    }
}

// Lists what the screens call on each class, with the number of arguments. A wrong name or count
// in a screen shows only when that call runs, so a change to one of these methods is meant to fail
// here first.
void TestUiContract::invokables_data()
{
    QTest::addColumn<const QMetaObject*>("mo");
    // "name/argc"; an overload is a second entry of the same name.
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("Communication")
        << &Communication::staticMetaObject
        << calls(1, {"setGetCommandFromUI", "setSetCommandFromUI", "requestMeter", "requestImportPreset",
                     "nagashikomi"})
               + calls(2, {"directMessageToVTCP"});
    QTest::newRow("BPLog") << &BPLog::staticMetaObject << calls(1, {"logToUI"}) + calls(0, {"saveLog"});
    // getSafeAreaOfTheYear is listed for its argument count like the others; its result gets a
    // check of its own at the end of invokables().
    QTest::newRow("UdpMachineList")
        << &UdpMachineList::staticMetaObject
        << calls(0, {"kickVirtualDevice", "onCompletedQml", "addTestTarget", "deleteVirtualRP53", "relogin",
                     "deleteSelectedOneFromDeviceList"})
               + calls(1, {"addManualTarget", "closeDevice", "requestMeter", "getSafeAreaOfTheYear", "holdRow"})
               + calls(2, {"testLoginDevice", "selectDevice"});

    // The argument count is part of the entry: reset and reboot take two, setNetwork three, and
    // getControl none.
    QTest::newRow("SystemKH3P")
        << &SystemKH3P::staticMetaObject
        << calls(0, {"getControl", "releaceControl"})
               + calls(1, {"setDanteName", "setModelName", "setSamplingRate", "setDigitalRefLevel",
                           "setAnalogRefLevel", "setUnitId", "setMeterHeadRoom", "setMixermode", "identify",
                           "setMinVolt", "setAlertVolt", "setAlertPermit", "setLedBrightness", "setPassword",
                           "setBaudRate232c", "setStopBit232c", "setDataLength232c", "setPalityBit232c", "setId",
                           "allowDennyPriority"})
               + calls(2, {"reset", "reboot"}) + calls(3, {"setNetwork"});
    QTest::newRow("Rp53nDante") << &Rp53nDante::staticMetaObject << calls(7, {"setDanteNetworkSettings"});

    // setAnlginMuteGroup and setAesinMuteGroup appear with no argument and with two, so both forms
    // have to stay callable. An overload or default arguments would satisfy this equally.
    QTest::newRow("InputKH3P")
        << &InputKH3P::staticMetaObject
        << calls(0, {"setAnlginMuteGroup", "setAesinMuteGroup", "queryDanteinName"})
               + calls(1, {"setPreMeterEnable", "setPostMeterEnable", "setSendMeterEnable", "setCompGrMeterEnable",
                           "setDanteMeterEnable", "setDanteMeterEnableOne", "setAesMeterEnable"})
               + calls(2, {"setAnlginName", "setAnlginMute", "setAnlginMuteGroup", "setAnlginSel", "setAnlginGain",
                           "setAnlginPad", "setAnlginPhantom", "setAnlginPhase", "setAnlginTrim", "setAnlginAlc",
                           "setAnlginFader", "setAnlginCompEnable", "setAnlginCompThreshold", "setAnlginCompRatio",
                           "setAnlginCompGain", "setAnlginCompAttack", "setAnlginCompRelease",
                           "setAnlginEqEnable", "setAnlginEqLowcut", "setAnlginEqLowGain", "setAnlginEqLowFreq",
                           "setAnlginEqLowMidGain", "setAnlginEqLowMidFreq", "setAnlginEqLowMidQ",
                           "setAnlginEqHighMidGain", "setAnlginEqHighMidFreq", "setAnlginEqHighMidQ",
                           "setAnlginEqHighGain", "setAnlginEqHighFreq", "setAesinName", "setAesinFader",
                           "setAesinMute", "setAesinMuteGroup", "setDanteinName"});
    // setMeterEnable is needed with one argument and with two; dropping either form fails the row.
    QTest::newRow("MixKH3P")
        << &MixKH3P::staticMetaObject
        << calls(1, {"setMeterEnable"})
               + calls(2, {"setMeterEnable", "setMixName", "setMixMute", "setMixFader", "setMixDuckingEnable",
                           "setMixAncEnable", "setMixDuckingSrc", "setMixDuckingThreshold", "setMixDuckingAttenuate",
                           "setMixDuckingRelease", "setMixAncSrc", "setMixAncGainMax", "setMixAncGainMin",
                           "setMixAncRatio", "setMixAncThreshold", "setMixAncGapTime", "setMixAncGapThreshold",
                           "setMixAncTime"})
               + numberedCalls(2, "setMixAnlgin%1Fader", 4) + numberedCalls(2, "setMixDantein%1Fader", 4)
               + numberedCalls(2, "setMixAnlgin%1Mute", 4) + numberedCalls(2, "setMixDantein%1Mute", 4);
    // As with the inputs, the two mute group methods are listed with no argument and with two. The
    // three band families add 3 x 8 = 24 entries.
    QTest::newRow("OutputKH3P")
        << &OutputKH3P::staticMetaObject
        << calls(0, {"setAnlgoutMuteGroup", "setAesoutMuteGroup", "queryDanteoutName"})
               + calls(1, {"setTestToneMode", "setMeterEnable", "setLimitEnable", "setAesMeterEnable"})
               + calls(2, {"setAnlgoutName", "setAnlgoutRouting", "setAnlgoutFader", "setAnlgoutMute",
                           "setAnlgoutMuteGroup", "setAnlgoutPhase", "setAnlgoutDelayEnable", "setAnlgoutDelayTime",
                           "setAnlgoutEqEnable", "setAnlgoutEqLowGain", "setAnlgoutEqLowFreq", "setAnlgoutEqLowcut",
                           "setAnlgoutEqHighGain", "setAnlgoutEqHighFreq", "setAnlgoutEqHighcut",
                           "setAnlgoutLimiterEnable", "setAnlgoutLimiterThreshold", "setAnlgoutTestToneEnable",
                           "setDanteoutName", "setDanteoutRouting", "setAesoutName", "setAesoutFader",
                           "setAesoutMute", "setAesoutMuteGroup"})
               + numberedCalls(2, "setAnlgoutEq%1Gain", 8) + numberedCalls(2, "setAnlgoutEq%1Freq", 8)
               + numberedCalls(2, "setAnlgoutEq%1Q", 8);
    // The mute and assign setters take three arguments and the mode and function setters two,
    // while setGpiSwitchFunctionAll and setGpiControlFunction take one.
    QTest::newRow("GpiYK")
        << &GpiYK::staticMetaObject
        << calls(0, {"initialize"}) + calls(1, {"setGpiSwitchFunctionAll", "setGpiControlFunction"})
               + calls(2, {"setGpiSwitchMode", "setGpiSwitchFunction", "setGpiLedMode", "setGpiLedFunction"})
               + calls(3, {"setGpiSwitchMuteIn", "setGpiSwitchMuteOut", "setGpiLedMuteIn", "setGpiLedMuteOut",
                           "setGpiSwitchAssign", "setGpiControlAssign"});
    QTest::newRow("ExtKH3P")
        << &ExtKH3P::staticMetaObject
        << calls(2, {"setAreaName", "setAreaPassword", "setAreaSrcSelectTarget", "setAreaSrcSelectVolume"})
               + calls(3, {"setAreaSrcSelectSrc", "setAreaVolume"});

    // load takes one argument, while save, setName and lock take two.
    QTest::newRow("YkPresetList")
        << &YkPresetList::staticMetaObject
        << calls(0, {"initialize", "clearPresetDataToUI", "update_sorted_list", "selectedDelete"})
               + calls(1, {"sortPresetList", "load", "selectedExport", "setVirtualDevice"})
               + calls(2, {"save", "setName", "lock", "setloadSettings"});
    QTest::newRow("ExportedFileList") << &ExportedFileList::staticMetaObject
                                      << calls(0, {"updateFileList", "clearFileList"})
                                             + calls(1, {"setVirtualDevice"});
    QTest::newRow("OfflineEditedFileList") << &OfflineEditedFileList::staticMetaObject
                                           << calls(0, {"updateFileList"});
    // The socket wrapper's relays, connected by name.
    QTest::newRow("VTcpRetry") << &VTcpRetry::staticMetaObject
                               << calls(0, {"slot_connected", "slot_readyRead", "slot_disconnected"})
                                      + calls(1, {"slot_error"});
}

// An entry passes when at least one method of that name is public, takes that many arguments and
// is a slot or an invokable. Argument types are not compared.
void TestUiContract::invokables()
{
    QFETCH(const QMetaObject*, mo);
    QFETCH(QStringList, entries);
    QVERIFY(!entries.isEmpty());
    for (const QString& entry : entries) {
        // Splits at the slash: "setNetwork/3" gives the name "setNetwork" and the count 3.
        const QByteArray name = entry.section(QLatin1Char('/'), 0, 0).toLatin1();
        const int argc = entry.section(QLatin1Char('/'), 1).toInt();
        bool found = false;
        for (const QMetaMethod& method : methodsNamed(mo, name)) {
            // Passes over overloads with another count and those that are not public, then goes on
            // to the next candidate, so one unsuitable overload does not decide the entry.
            if (method.parameterCount() != argc || method.access() != QMetaMethod::Public)
                continue;
            // A signal or a constructor does not count as callable here. It leaves found false,
            // and the search continues.
            found = method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot;
            if (found)
                break;
        }
        QVERIFY2(found, qPrintable(entry + QStringLiteral(": no public invokable of that many arguments")));
    }

    // The one invokable whose result the screens use.
    if (mo == &UdpMachineList::staticMetaObject) {
        // An argument count says nothing about the result, so the full signature is looked up and
        // its return type compared. The text has to be in normalised form, without spaces. This
        // runs only for the UdpMachineList row.
        const int index = mo->indexOfMethod("getSafeAreaOfTheYear(QObject*)");
        QVERIFY(index >= 0);
        QCOMPARE(mo->method(index).returnType(), int(QMetaType::QRect));
    }
}

// A QML signal handler can read the arguments by the names given in the C++ declaration. Renaming
// such a parameter still compiles in C++ but leaves the handler without its value, so the names
// are part of the contract, spelled exactly as declared.
void TestUiContract::signalParameters_data()
{
    QTest::addColumn<const QMetaObject*>("mo");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QByteArray>("names");

    // Keeps each case in one place as plain literals. The parameter names are separated by commas
    // without spaces, because signalParameters() splits at the comma and trims nothing.
    struct Row
    {
        const char* tag;
        const QMetaObject* mo;
        const char* signature;
        const char* names;
    };
    // The parameter type is part of the lookup, and the signals differ: mixAnlgin1FaderChanged
    // takes a uint, mixDantein1FaderChanged an int. Changing one to the other means that the
    // signature is no longer found.
    const Row rows[] = {
        {"toUiNode", &UdpMachineList::staticMetaObject, "toUiNode(QString)", "arg_str_JSON"},
        {"toUiInform", &UdpMachineList::staticMetaObject, "toUiInform(QString,QString)", "arg_act,arg_data"},
        {"errorUdp", &UdpMachineList::staticMetaObject, "errorUdp()", ""},
        {"responseChanged", &SystemKH3P::staticMetaObject, "responseChanged(bool)", "b"},
        {"controlAnswered", &SystemKH3P::staticMetaObject, "controlAnswered(bool)", "granted"},
        {"sig_requestPrioriry", &SystemKH3P::staticMetaObject, "sig_requestPrioriry(QString)",
         "atg_str_requestFrom"},
        {"anlginFaderChanged", &InputKH3P::staticMetaObject, "anlginFaderChanged(uint)", "i"},
        {"aesinFaderChanged", &InputKH3P::staticMetaObject, "aesinFaderChanged(int)", "arg_index"},
        {"mixFaderChanged", &MixKH3P::staticMetaObject, "mixFaderChanged(uint)", "i"},
        {"mixAnlgin1FaderChanged", &MixKH3P::staticMetaObject, "mixAnlgin1FaderChanged(uint)", "i"},
        {"mixAnlgin2FaderChanged", &MixKH3P::staticMetaObject, "mixAnlgin2FaderChanged(uint)", "i"},
        {"mixAnlgin3FaderChanged", &MixKH3P::staticMetaObject, "mixAnlgin3FaderChanged(uint)", "i"},
        {"mixAnlgin4FaderChanged", &MixKH3P::staticMetaObject, "mixAnlgin4FaderChanged(uint)", "i"},
        {"mixDantein1FaderChanged", &MixKH3P::staticMetaObject, "mixDantein1FaderChanged(int)", "arg_index"},
        {"mixDantein2FaderChanged", &MixKH3P::staticMetaObject, "mixDantein2FaderChanged(int)", "arg_index"},
        {"mixDantein3FaderChanged", &MixKH3P::staticMetaObject, "mixDantein3FaderChanged(int)", "arg_index"},
        {"mixDantein4FaderChanged", &MixKH3P::staticMetaObject, "mixDantein4FaderChanged(int)", "arg_index"},
        {"anlgoutFaderChanged", &OutputKH3P::staticMetaObject, "anlgoutFaderChanged(int)", "i"},
        {"aesoutFaderChanged", &OutputKH3P::staticMetaObject, "aesoutFaderChanged(int)", "arg_index"},
        {"gpiDataReceivedToUI", &GpiYK::staticMetaObject, "gpiDataReceivedToUI()", ""},
        {"presetListCompleted", &YkPresetList::staticMetaObject, "presetListCompleted()", ""},
        {"compareChanged", &YkPresetList::staticMetaObject, "compareChanged()", ""},
        {"VTcpRetry::error", &VTcpRetry::staticMetaObject, "error(QAbstractSocket::SocketError)", ""},
        {"VTcpRetry::slot_error", &VTcpRetry::staticMetaObject, "slot_error(QAbstractSocket::SocketError)", "e"},
    };
    // Qt Test checks each value against its column's type, so the plain literals are wrapped as
    // QByteArray before they are streamed.
    for (const Row& row : rows)
        QTest::newRow(row.tag) << row.mo << QByteArray(row.signature) << QByteArray(row.names);
}

// Finds the method by its full signature, then checks that it is a signal and that its parameters
// have the expected names in the expected order.
void TestUiContract::signalParameters()
{
    QFETCH(const QMetaObject*, mo);
    QFETCH(QByteArray, signature);
    QFETCH(QByteArray, names);
    // Normalising removes spaces and turns const references into plain values, the form in which
    // the meta-object stores signatures.
    const int index = mo->indexOfMethod(QMetaObject::normalizedSignature(signature));
    QVERIFY2(index >= 0, signature.constData());
    const QMetaMethod method = mo->method(index);
    // VTcpRetry::slot_error is a slot, so its row is excused from the signal check and only its
    // parameter names are compared.
    if (!signature.startsWith("slot_"))
        QCOMPARE(method.methodType(), QMetaMethod::Signal);
    // An empty list of names: the parameters, if any, are unnamed.
    QByteArrayList expected = names.split(',');
    // An empty text splits into one empty name, which would be wrong for a signal without
    // parameters. So errorUdp() expects an empty list, while VTcpRetry::error, with its one
    // unnamed parameter, expects a list holding one empty name. This form fits a single unnamed
    // parameter; two would report two empty names and not match.
    if (names.isEmpty())
        expected = method.parameterCount() ? QByteArrayList{QByteArray()} : QByteArrayList();
    QCOMPARE(method.parameterNames(), expected);
}

// The reverse of the other tables: a row here passes as long as the class lacks the name.
void TestUiContract::absentMembers_data()
{
    QTest::addColumn<const QMetaObject*>("mo");
    QTest::addColumn<QByteArray>("name");
    // The screens call or bind these; there is nothing behind them, so the
    // call does nothing and the binding keeps its default.
    QTest::newRow("SystemKH3P::setFs") << &SystemKH3P::staticMetaObject << QByteArray("setFs");
    // The class does have networkSwitch, which properties_data() lists; only this spelling is
    // absent.
    QTest::newRow("Rp53nDante::network_switch") << &Rp53nDante::staticMetaObject << QByteArray("network_switch");
}

// Looks for a method and for a property, since a screen may use a name either way. Adding a member
// of such a name, inherited ones included, fails here, because calls and bindings that had no
// effect would then start to have one.
void TestUiContract::absentMembers()
{
    QFETCH(const QMetaObject*, mo);
    QFETCH(QByteArray, name);
    QVERIFY(methodsNamed(mo, name).isEmpty());
    QCOMPARE(mo->indexOfProperty(name), -1);
}

// Supplies main() with the application object and runs the class's slots. The moc file included
// after it holds the meta-object code, which is needed here because the Q_OBJECT class is defined
// in a source file and not in a header.
QTEST_MAIN(TestUiContract)
#include "tst_uicontract.moc"
