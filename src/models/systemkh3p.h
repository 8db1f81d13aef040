#pragma once

#include "cataloguedevice.h"
#include "protocollink.h"
#include "reportedmodel.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <limits>

class MixerProtocol;
class QTcpSocket;

// Mirror of the connected device's own settings: identity and versions,
// sampling rate, reference levels, headroom, mixer mode, battery, LED,
// network, serial port, fan and control priority. It changes only from the
// device's reports; the invokables only hand texts to the protocol client.
// Also identifies a device over a short connection of its own.
class SystemKH3P : public ReportedModel
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
    Q_PROPERTY(QString danteName READ danteName NOTIFY danteNameChanged)
    Q_PROPERTY(QString loginName READ loginName NOTIFY loginNameChanged)
    Q_PROPERTY(QString systemVersion READ systemVersion NOTIFY systemVersionChanged)
    Q_PROPERTY(QString protocolVersion READ protocolVersion NOTIFY protocolVersionChanged)
    Q_PROPERTY(QString fpgaVersion READ fpgaVersion NOTIFY fpgaVersionChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(int samplingRate READ samplingRate NOTIFY samplingRateChanged)
    Q_PROPERTY(int refLevel READ refLevel NOTIFY refLevelChanged)
    Q_PROPERTY(int digitalRefLevel READ digitalRefLevel NOTIFY digitalRefLevelChanged)
    Q_PROPERTY(int analogRefLevel READ analogRefLevel NOTIFY analogRefLevelChanged)
    Q_PROPERTY(int unitId READ unitId NOTIFY unitIdChanged)
    Q_PROPERTY(bool mixermode READ mixermode NOTIFY mixermodeChanged)
    Q_PROPERTY(bool hasGpi READ hasGpi NOTIFY hasGpiChanged)
    Q_PROPERTY(double minVolt READ minVolt NOTIFY minVoltChanged)
    Q_PROPERTY(double alertVolt READ alertVolt NOTIFY alertVoltChanged)
    Q_PROPERTY(double currentVolt READ currentVolt NOTIFY currentVoltChanged)
    Q_PROPERTY(bool alertStatus READ alertStatus NOTIFY alertStatusChanged)
    Q_PROPERTY(bool alertPermit READ alertPermit NOTIFY alertPermitChanged)
    Q_PROPERTY(int ledBrightness READ ledBrightness NOTIFY ledBrightnessChanged)
    Q_PROPERTY(QString adminPassword READ adminPassword NOTIFY adminPasswordChanged)
    Q_PROPERTY(int dhcp READ dhcp NOTIFY dhcpChanged)
    Q_PROPERTY(QString dhcpIp READ dhcpIp NOTIFY dhcpIpChanged)
    Q_PROPERTY(QString dhcpSubnet READ dhcpSubnet NOTIFY dhcpSubnetChanged)
    Q_PROPERTY(QString dhcpGateway READ dhcpGateway NOTIFY dhcpGatewayChanged)
    Q_PROPERTY(QString manualIp READ manualIp NOTIFY manualIpChanged)
    Q_PROPERTY(QString manualSubnet READ manualSubnet NOTIFY manualSubnetChanged)
    Q_PROPERTY(QString manualGateway READ manualGateway NOTIFY manualGatewayChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
    Q_PROPERTY(int baudRate232c READ baudRate232c NOTIFY baudRate232cChanged)
    Q_PROPERTY(QString palityBit232c READ palityBit232c NOTIFY palityBit232cChanged)
    Q_PROPERTY(int stopBit232c READ stopBit232c NOTIFY stopBit232cChanged)
    Q_PROPERTY(int dataLength232c READ dataLength232c NOTIFY dataLength232cChanged)
    Q_PROPERTY(int fanDuty READ fanDuty NOTIFY fanDutyChanged)
    Q_PROPERTY(int fanCount READ fanCount NOTIFY fanCountChanged)
    Q_PROPERTY(QString myId READ myId CONSTANT)
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(bool response READ response NOTIFY responseChanged)
    Q_PROPERTY(QString idRequest READ idRequest NOTIFY idRequestChanged)
    Q_PROPERTY(QString priorityIpPri READ priorityIpPri NOTIFY priorityIpPriChanged)
    Q_PROPERTY(QString priorityIpSec READ priorityIpSec NOTIFY priorityIpSecChanged)
    Q_PROPERTY(int inanlg READ inanlg WRITE setInanlg NOTIFY inanlgChanged)
    Q_PROPERTY(int outanlg READ outanlg WRITE setOutanlg NOTIFY outanlgChanged)
    Q_PROPERTY(int meterHeadRoom READ meterHeadRoom NOTIFY meterHeadRoomChanged)
    Q_PROPERTY(int meterHeadRoomForSetting READ meterHeadRoomForSetting NOTIFY meterHeadRoomForSettingChanged)
    // Whether this device has reported a value at all is reported(): the
    // values above keep a start value (or the last device's rate) for the
    // scales and the layout, which the settings page must not show as held.

public:
    // Where myId finds the host's addresses; the default is the toolkit's
    // list of all interface addresses. An empty function restores it.
    using AddressProvider = std::function<QList<QHostAddress>()>;
    static void setAddressProvider(AddressProvider provider);

    // Headroom index that follows the digital reference level.
    static constexpr int HEADROOM_REFLEVEL = 5;
    static constexpr int HEADROOM_UNKNOWN = -1;
    // unitId before the device reported one. The stop, alert and current
    // voltages read NaN until then: no report reads as NaN.
    static constexpr int UNIT_ID_UNKNOWN = -1;
    // ledBrightness before the device reported one.
    static constexpr int LED_BRIGHTNESS_UNKNOWN = -1;
    // dhcp before the device reported a mode, and for a word that is neither.
    static constexpr int DHCP_UNKNOWN = -1;

    explicit SystemKH3P(QObject* parent = nullptr);
    ~SystemKH3P() override;

    // Bound by the hub; until then every text and notice is dropped.
    void setMixerProtocol(MixerProtocol* client);

    // The one read after login: 33 items in one text.
    void initialize();
    // Back to the start for the next device. The model name, its GPI flag,
    // the rate, the channel counts and the mode stay until the next device
    // reports its own (initialize() starts it direct): the window's tabs and
    // strips follow them.
    void resetState();

    // Reply items of the blocks, block word and "/" cut off.
    void receivedDataDevice(const QString& s);
    void receivedDataBattery(const QString& s);
    void receivedDataLed(const QString& s);
    void receivedDataNetwork(const QString& s);
    void receivedDataRemote(const QString& s);
    void receivedDataRemote232c(const QString& s);
    void receivedDataFan(const QString& s);
    void receivedDataPriority(const QString& s);
    // Declared for the Dante block, which the Dante model handles.
    void receivedDataDante(const QString& s);

    QString deviceName() const { return m_device.name; }
    QString modelName() const { return m_device.modelName; }
    QString danteName() const { return m_device.danteName; }
    QString loginName() const { return m_device.loginName; }
    QString systemVersion() const { return m_device.systemVersion; }
    QString protocolVersion() const { return m_device.protocolVersion; }
    QString fpgaVersion() const { return m_device.fpgaVersion; }
    QString serialNumber() const { return m_device.serialNumber; }
    int samplingRate() const { return m_device.samplingRate; }
    int refLevel() const { return m_device.refLevel; }
    int digitalRefLevel() const { return m_device.digitalRefLevel; }
    int analogRefLevel() const { return m_device.analogRefLevel; }
    int unitId() const { return m_device.unitId; }
    bool mixermode() const { return m_device.mixermode; }
    bool hasGpi() const { return m_device.hasGpi; }
    double minVolt() const { return m_battery.minVolt; }
    double alertVolt() const { return m_battery.alertVolt; }
    double currentVolt() const { return m_battery.currentVolt; }
    bool alertStatus() const { return m_battery.alertStatus; }
    bool alertPermit() const { return m_battery.alertPermit; }
    int ledBrightness() const { return m_led.brightness; }
    QString adminPassword() const { return m_network.password; }
    int dhcp() const { return m_network.dhcp; }
    QString dhcpIp() const { return m_network.dhcpIp; }
    QString dhcpSubnet() const { return m_network.dhcpSubnet; }
    QString dhcpGateway() const { return m_network.dhcpGateway; }
    QString manualIp() const { return m_network.manualIp; }
    QString manualSubnet() const { return m_network.manualSubnet; }
    QString manualGateway() const { return m_network.manualGateway; }
    QString macAddress() const { return m_network.macAddress; }
    int baudRate232c() const { return m_remote.baudRate; }
    QString palityBit232c() const { return m_remote.parity; }
    int stopBit232c() const { return m_remote.stopBits; }
    int dataLength232c() const { return m_remote.dataLength; }
    int fanDuty() const { return m_fan.duty; }
    int fanCount() const { return m_fan.count; }
    // This controller's identity, computed at every read.
    QString myId() const;
    QString id() const { return m_priority.id; }
    bool response() const { return m_priority.response; }
    QString idRequest() const { return m_priority.idRequest; }
    QString priorityIpPri() const { return m_priority.ipPri; }
    QString priorityIpSec() const { return m_priority.ipSec; }
    int inanlg() const { return m_device.inanlg; }
    int outanlg() const { return m_device.outanlg; }
    int meterHeadRoom() const;
    // HEADROOM_UNKNOWN until the device reports it.
    int meterHeadRoomForSetting() const
    {
        return isReported("meterHeadRoom") && m_device.headRoomListed ? m_device.headRoom : HEADROOM_UNKNOWN;
    }

    // Written by the hub when it sets the device up.
    void setInanlg(int count);
    void setOutanlg(int count);

    Q_INVOKABLE void setModelName(const QString& s);
    Q_INVOKABLE void setDanteName(const QString& s);
    Q_INVOKABLE void setLoginName(const QString& s);
    Q_INVOKABLE void setSamplingRate(int i);
    Q_INVOKABLE void reset(bool keepNet, bool keepDante);
    Q_INVOKABLE void reboot(bool keepNet, bool keepDante);
    Q_INVOKABLE void identify(int i);
    Q_INVOKABLE void setRefLevel(int i);
    Q_INVOKABLE void setDigitalRefLevel(int i);
    Q_INVOKABLE void setAnalogRefLevel(int i);
    Q_INVOKABLE void setUnitId(int i);
    Q_INVOKABLE void setMixermode(bool f_mixer);
    Q_INVOKABLE void setMinVolt(double d);
    Q_INVOKABLE void setAlertVolt(double d);
    Q_INVOKABLE void setCurrentVolt(double d);
    Q_INVOKABLE void setAlertStatus(bool b);
    Q_INVOKABLE void setAlertPermit(bool b);
    Q_INVOKABLE void setLedBrightness(int i);
    Q_INVOKABLE void setPassword(const QString& s);
    Q_INVOKABLE void setDhcp(int i);
    Q_INVOKABLE void setManualIp(const QString& s);
    Q_INVOKABLE void setManualSubnet(const QString& s);
    Q_INVOKABLE void setManualGateway(const QString& s);
    Q_INVOKABLE void setNetwork(const QString& ip, const QString& sub, bool dhcp);
    Q_INVOKABLE void setBaudRate232c(int i);
    Q_INVOKABLE void setPalityBit232c(const QString& s);
    Q_INVOKABLE void setStopBit232c(int i);
    Q_INVOKABLE void setDataLength232c(int i);
    Q_INVOKABLE void setFanDuty(int i);
    Q_INVOKABLE void setFanCount(int i);
    Q_INVOKABLE void setId(const QString& s);
    Q_INVOKABLE void getControl();
    Q_INVOKABLE void releaceControl();
    Q_INVOKABLE void setResponse(bool b);
    Q_INVOKABLE void setMeterHeadRoom(int i);
    Q_INVOKABLE QRect frameSize(QObject* window);
    // Identify over a connection of its own (no login); one at a time.
    Q_INVOKABLE void execIdentify(const QString& adr);
    Q_INVOKABLE void allowDennyPriority(bool b);

signals:
    void deviceNameChanged();
    void modelNameChanged();
    void danteNameChanged();
    void loginNameChanged();
    void systemVersionChanged();
    void protocolVersionChanged();
    void fpgaVersionChanged();
    void serialNumberChanged();
    void samplingRateChanged();
    void refLevelChanged();
    void digitalRefLevelChanged();
    void analogRefLevelChanged();
    void unitIdChanged();
    void mixermodeChanged();
    void hasGpiChanged();
    void minVoltChanged();
    void alertVoltChanged();
    void currentVoltChanged();
    void alertStatusChanged();
    void alertPermitChanged();
    void ledBrightnessChanged();
    void adminPasswordChanged();
    void dhcpChanged();
    void dhcpIpChanged();
    void dhcpSubnetChanged();
    void dhcpGatewayChanged();
    void manualIpChanged();
    void manualSubnetChanged();
    void manualGatewayChanged();
    void macAddressChanged();
    void baudRate232cChanged();
    void palityBit232cChanged();
    void stopBit232cChanged();
    void dataLength232cChanged();
    void fanDutyChanged();
    void fanCountChanged();
    void idChanged();
    void responseChanged(bool b);
    void idRequestChanged();
    void priorityIpPriChanged();
    void priorityIpSecChanged();
    void inanlgChanged();
    void outanlgChanged();
    void getLocalhostIpAddress();
    void meterHeadRoomChanged();
    void meterHeadRoomForSettingChanged();
    void sig_requestPrioriry(QString atg_str_requestFrom);
    // The device answered a control request; every answer, also a repeated
    // one. Only a reply emits it: a reset changes response, never answers.
    void controlAnswered(bool granted);

private slots:
    void sendIdentifyCommand();
    void closeConnection();

private:
    struct DeviceRecord : Device
    {
        bool hasGpi = false;
        QString name;
        QString modelName;
        QString danteName;
        QString loginName;
        QString systemVersion;
        QString protocolVersion;
        QString fpgaVersion;
        QString serialNumber;
        int samplingRate = 0;
        int inanlg = 0;
        int outanlg = 0;
        int refLevel = 0;
        int digitalRefLevel = 0;
        int analogRefLevel = 0;
        int unitId = UNIT_ID_UNKNOWN;
        bool mixermode = false;
        int headRoom = 0; // 0..5: -9, -14, -16, -18, -20 dBFS, reference level
        // The reported headroom is one the settings list offers. The meters
        // read any other as -20 dBFS; the list shows none for it.
        bool headRoomListed = true;
    };
    struct BatteryRecord : Battery
    {
        double minVolt = std::numeric_limits<double>::quiet_NaN();
        double alertVolt = std::numeric_limits<double>::quiet_NaN();
        double currentVolt = std::numeric_limits<double>::quiet_NaN();
        bool alertStatus = false;
        bool alertPermit = false;
    };
    struct LedRecord : Led
    {
        int brightness = LED_BRIGHTNESS_UNKNOWN;
    };
    struct NetworkRecord : Network
    {
        QString macAddress;
        QString password;
        int dhcp = DHCP_UNKNOWN; // 0 on, 1 off
        QString manualIp;
        QString manualSubnet;
        QString manualGateway;
        QString dhcpIp;
        QString dhcpSubnet;
        QString dhcpGateway;
    };
    struct RemoteRecord : Remote
    {
        QString portWord = QStringLiteral("232");
        int baudRate = 57600;
        QString parity = QStringLiteral("ODD");
        int stopBits = 2;
        int dataLength = 7;
    };
    struct FanRecord : Fan
    {
        int duty = 0;
        int count = 0;
    };
    struct PriorityRecord : Priority
    {
        QString id;
        bool response = false;
        QString idRequest;
        QString ipPri;
        QString ipSec;
    };

    using Signal = void (SystemKH3P::*)();

    // Stores a value that differs and then emits its signal.
    template <typename T>
    void store(T& field, const T& value, Signal changed)
    {
        if (field == value)
            return;
        field = value;
        emit(this->*changed)();
    }
    // The same for a reported value, marked reported first.
    template <typename T>
    void store(const char* property, T& field, const T& value, Signal changed)
    {
        markReported(property);
        store(field, value, changed);
    }

    // Headroom index 0..4 of a level in dBFS: 9, 14, 16, 18, anything else.
    static int headRoomIndexOf(int level);
    void unknown(const char* handler, const QString& s) const;
    // block/keyPath:value, handed to the protocol client.
    void send(const QString& block, const QString& keyPath, const QString& value);
    static bool refusedVolt(const char* setter, double d);
    void setCleanedName(const QString& key, const QString& s);

    QTcpSocket* m_identifySocket = nullptr;
    ProtocolLink m_link;
    DeviceRecord m_device;
    BatteryRecord m_battery;
    LedRecord m_led;
    NetworkRecord m_network;
    RemoteRecord m_remote;
    FanRecord m_fan;
    PriorityRecord m_priority;
};
