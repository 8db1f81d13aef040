#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

// Protocol words of the blocks that describe the unit itself (DEVICE,
// BATTERY, LED, NETWORK, REMOTE, FAN, PRIORITY), its GPI terminals and its
// operator areas, with the keys read after login. Keys are relative to
// <block>/ (for an area, to AREA/<n>/). The settings, GPI and area models add
// the fields.

class Device
{
public:
    static inline const QString PARAM = QStringLiteral("DEVICE");
    static inline const QString PARAM_NAME = QStringLiteral("NAME");
    static inline const QString PARAM_MODELNAME = QStringLiteral("MODELNAME");
    static inline const QString PARAM_DANTENAME = QStringLiteral("DANTENAME");
    static inline const QString PARAM_LOGINNAME = QStringLiteral("LOGINNAME");
    static inline const QString PARAM_SYSTEMVERSION = QStringLiteral("VER/SYSTEM");
    static inline const QString PARAM_PROTOCOLVERSION = QStringLiteral("VER/PROTOCOL");
    static inline const QString PARAM_FPGAVERSION = QStringLiteral("VER/FPGA");
    static inline const QString PARAM_SERIALNUMBER = QStringLiteral("SERIAL");
    static inline const QString PARAM_SAMPLE = QStringLiteral("SAMPLE");
    static inline const QString PARAM_RESET = QStringLiteral("RESET");
    static inline const QString PARAM_REBOOT = QStringLiteral("REBOOT");
    static inline const QString PARAM_FACT = QStringLiteral("FACT");
    static inline const QString PARAM_BOOT = QStringLiteral("BOOT");
    static inline const QString PARAM_PARAM = QStringLiteral("PARAM");
    static inline const QString PARAM_KEEP_NONE = QStringLiteral("KEEP_NONE");
    static inline const QString PARAM_KEEP_DANTE = QStringLiteral("KEEP_DANTE");
    static inline const QString PARAM_KEEP_NETWORK = QStringLiteral("KEEP_NETWORK");
    static inline const QString PARAM_KEEP_ALL = QStringLiteral("KEEP_ALL");
    static inline const QString PARAM_IDENTIFY = QStringLiteral("IDENTIFY");
    static inline const QString PARAM_REFLEVEL = QStringLiteral("REFLEVEL");
    static inline const QString PARAM_DIGITAL = QStringLiteral("DIGITAL");
    static inline const QString PARAM_ANALOG = QStringLiteral("ANALOG");
    static inline const QString PARAM_HEADROOM = QStringLiteral("HEADROOM");
    static inline const QString PARAM_UNITID = QStringLiteral("UNITID");
    static inline const QString PARAM_MIXERMODE = QStringLiteral("MIXERMODE");
    static inline const QString PARAM_MIXERMODE_DIRECT = QStringLiteral("DIRECT");
    static inline const QString PARAM_MIXERMODE_NIXER = QStringLiteral("MIXER");

    // 13 keys, built once and returned as a copy.
    QStringList getInitializeStrings() const;
};

class Battery
{
public:
    static inline const QString PARAM = QStringLiteral("BATTERY");
    static inline const QString PARAM_MINVOLT = QStringLiteral("VOLT/MIN");
    static inline const QString PARAM_ALERTVOLT = QStringLiteral("VOLT/ALERT");
    static inline const QString PARAM_CURRENTVOLT = QStringLiteral("VOLT/CURRENT");
    static inline const QString PARAM_ALERTSTATUS = QStringLiteral("ALERT/STATUS");
    static inline const QString PARAM_ALERTPERMIT = QStringLiteral("ALERT/PERMIT");

    // 5 keys, built once and returned as a copy.
    QStringList getInitializeStrings() const;
};

class Led
{
public:
    static inline const QString PARAM = QStringLiteral("LED");
    static inline const QString PARAM_BRIGHTNESS = QStringLiteral("BRIGHT");

    // 1 key, built once and returned as a copy.
    QStringList getInitializeStrings() const;
};

class Network
{
public:
    static inline const QString PARAM = QStringLiteral("NETWORK");
    static inline const QString PARAM_MACADDRESS = QStringLiteral("MAC");
    static inline const QString PARAM_PASSWORD = QStringLiteral("PASS");
    static inline const QString PARAM_DHCP = QStringLiteral("DHCP");
    static inline const QString PARAM_ENABLE = QStringLiteral("ENABLE");
    static inline const QString PARAM_IPADDRESS = QStringLiteral("IP");
    static inline const QString PARAM_SUBNET = QStringLiteral("SUB");
    static inline const QString PARAM_GATEWAY = QStringLiteral("GATE");

    // 9 keys, built once and returned as a copy.
    QStringList getInitializeStrings() const;
};

// The serial port; its keys sit under a port word: REMOTE/232/<key>.
class Remote
{
public:
    static inline const QString PARAM = QStringLiteral("REMOTE");
    static inline const QString PARAM_BAUDRATE = QStringLiteral("BAUD");
    static inline const QString PARAM_PALITYBIT = QStringLiteral("PALI");
    static inline const QString PARAM_STOPBIT = QStringLiteral("STOP");
    static inline const QString PARAM_DATALENGTH = QStringLiteral("LEN");

    // 4 keys, built once and returned as a copy.
    QStringList getInitializeStrings() const;
};

class Fan
{
public:
    static inline const QString PARAM = QStringLiteral("FAN");
    static inline const QString PARAM_DUTY = QStringLiteral("DUTY");
    static inline const QString PARAM_CNT = QStringLiteral("CNT");

    // 2 keys, built once and returned as a copy.
    QStringList getInitializeStrings() const;
};

class Priority
{
public:
    static inline const QString PARAM = QStringLiteral("PRIORITY");
    static inline const QString PARAM_ID = QStringLiteral("ID");
    static inline const QString PARAM_SWITCH = QStringLiteral("SWITCH");
    static inline const QString PARAM_ID_REQUEST = QStringLiteral("ID_REQUEST");
    static inline const QString PARAM_NETWORK_IP = QStringLiteral("NETWORK/IP");
    static inline const QString PARAM_PRI = QStringLiteral("PRI");
    static inline const QString PARAM_SEC = QStringLiteral("SEC");

    // 3 keys, built once and returned as a copy.
    QStringList getInitializeStrings() const;
};

// The GPI terminals' values, a plain record: a fresh one is the start.
// Terminal n, slot or channel k (both 1-based on the wire) at [n-1][k-1].
struct GpiFields
{
    static constexpr int SWITCH_COUNT = 8;
    static constexpr int LED_COUNT = 8;
    static constexpr int MUTE_TARGET_COUNT = 16;
    // Assign rows exist for switches 1..4 and control terminals 1..4, four
    // slots each.
    static constexpr int ASSIGN_TERMINAL_COUNT = 4;
    static constexpr int CONTROL_COUNT = 4;
    static constexpr int ASSIGN_SLOT_COUNT = 4;

    template <typename T, int Rows, int Columns>
    using Table = std::array<std::array<T, Columns>, Rows>;

    // Every flag starts false: the device reports the real ones after login.
    Table<QString, ASSIGN_TERMINAL_COUNT, ASSIGN_SLOT_COUNT> switchAssign;
    Table<QString, CONTROL_COUNT, ASSIGN_SLOT_COUNT> controlAssign;
    Table<bool, SWITCH_COUNT, MUTE_TARGET_COUNT> switchMuteIn{};
    Table<bool, SWITCH_COUNT, MUTE_TARGET_COUNT> switchMuteOut{};
    std::array<QString, SWITCH_COUNT> switchMode;
    std::array<bool, SWITCH_COUNT> switchFunction{}; // true: EXTEND
    Table<bool, LED_COUNT, MUTE_TARGET_COUNT> ledMuteIn{};
    Table<bool, LED_COUNT, MUTE_TARGET_COUNT> ledMuteOut{};
    std::array<bool, LED_COUNT> ledMode{}; // true: MUTE_ON
    std::array<bool, LED_COUNT> ledStatus{};
    std::array<bool, LED_COUNT> ledFunction{}; // true: EXTEND
    QString controlFunction;
};

// The GPI record: an object without properties, signals or invokables of its
// own. The GPI model owns it and adds the fields.
class Gpi : public QObject, public GpiFields
{
    Q_OBJECT
public:
    static inline const QString PARAM = QStringLiteral("GPI");
    static inline const QString PARAM_SWITCH = QStringLiteral("SWITCH");
    static inline const QString PARAM_MODE = QStringLiteral("MODE");
    static inline const QString PARAM_LED = QStringLiteral("LED");
    static inline const QString PARAM_CONTROL = QStringLiteral("CONTROL");
    static inline const QString PARAM_ASSIGN = QStringLiteral("ASSIGN");
    static inline const QString PARAM_MUTE = QStringLiteral("MUTE");
    static inline const QString PARAM_STATUS = QStringLiteral("STATUS");
    static inline const QString PARAM_FUNCTION = QStringLiteral("FUNCTION");

    explicit Gpi(QObject* parent = nullptr);

    // The 553 GPI keys, relative to GPI/; a new list on every call. The mute
    // target number follows IN or OUT without a "/" (SWITCH/1/MUTE/IN1).
    QStringList getInitializeStrings() const;
};

// An operator area (AREA/<n>/<key>).
class Area
{
public:
    static constexpr int SRCSELECT_SRC_COUNT = 8;
    static constexpr int VOLUME_COUNT = 4;

    static inline const QString PARAM = QStringLiteral("AREA");
    static inline const QString PARAM_NAME = QStringLiteral("NAME");
    static inline const QString PARAM_PASSWORD = QStringLiteral("PASSWORD");
    static inline const QString PARAM_SRCSELECT_TARGET = QStringLiteral("SRCSELECT/TARGET");
    static inline const QString PARAM_SRCSELECT_VOLUME = QStringLiteral("SRCSELECT/VOLUME");
    static inline const QString PARAM_SRCSELECT_VOLUME_VISIBLE = QStringLiteral("VISIBLE");
    static inline const QString PARAM_SRCSELECT_VOLUME_INVISIBLE = QStringLiteral("INVISIBLE");
    static inline const QString PARAM_SRCSELECT_SRC = QStringLiteral("SRCSELECT/SRC");
    static inline const QString PARAM_VOLUME = QStringLiteral("VOLUME");

    // The 16 area keys; a new list on every call. The slot number follows
    // the keyword without a "/" (SRCSELECT/SRC1, VOLUME4).
    QStringList getInitializeStrings() const;

    // Slot values name a source or volume by the device's own word; "OFF"
    // is none.
    QString name = QStringLiteral("Area");
    QString password = QStringLiteral("FyijDthrfss");
    QString srcSelectTarget = QStringLiteral("OFF");
    bool srcSelectVolume = false; // true: VISIBLE
    std::array<QString, SRCSELECT_SRC_COUNT> srcSelectSrc{"OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF"};
    std::array<QString, VOLUME_COUNT> volume{"OFF", "OFF", "OFF", "OFF"};
};
