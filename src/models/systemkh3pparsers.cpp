// Reply handlers of the device's own blocks: they only store and emit.
// Numbers from the network are read defensively (a non-number, infinity or
// NaN reads as 0), so a stored value is always comparable.

#include "constants.h"
#include "replyitem.h"
#include "systemkh3p.h"

#include <QDebug>

using reply::hasKey;
using reply::intOfFloat;
using reply::nameValue;
using reply::valueText;

namespace {

// The device writes some model names with a "/" that the screens show as
// part of the name; these become the names the screens test.
struct NameRewrite
{
    QLatin1String from;
    QLatin1String to;
};
// Tried in order on each reported name, replacing the text wherever it occurs: "VR-7KIN/8" becomes
// "VR-7K/IN-8" and "VR-5K/4" becomes "VR-5K-4". No replacement text contains the search text of
// another entry, so one rewrite can't set off the next; keep that true when adding a model.
constexpr NameRewrite nameRewrites[] = {
    {latin1("VR-7KIN/"), latin1("VR-7K/IN-")},
    {latin1("VR-5K/"), latin1("VR-5K-")},
    {latin1("VQ-7KOUT/"), latin1("VQ-7K/OUT-")},
};

// Names that carry GPI terminals.
const QLatin1String gpiSuffixE("-E");
const QLatin1String gpiSuffixStageBox("RP-53N");

const QLatin1String mixerWord("MIXER");
const QLatin1String onWord("ON");
const QLatin1String offWord("OFF");
const QLatin1String okWord("OK");

// Longest serial number kept.
constexpr int serialLength = 7;

// What follows "<key>/" in the item; empty when the item has no such part.
QStringView behind(QStringView item, const QString& key)
{
    // The extra 1 skips the slash: with a key of eight characters the rest starts at position 9.
    // The result is a view into the caller's text, so it must not outlive the string the item was
    // taken from.
    return item.mid(key.size() + 1);
}

// The whole text must be an integer that fits an int: "48000" gives 48000, while "48000.0", a word
// or an empty text gives 0. Values that may arrive with a fraction go through intOfFloat instead.
int decimal(QStringView text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}

// 0 for an item ending in ON, 1 for OFF, -1 otherwise (letter case ignored).
int onOffIndex(QStringView item)
{
    // Only the end of the item is compared, so the complete item can be passed without cutting out
    // its value. The result uses the same numbering that setDhcp takes, 0 for on and 1 for off.
    if (item.endsWith(onWord, Qt::CaseInsensitive))
        return 0;
    if (item.endsWith(offWord, Qt::CaseInsensitive))
        return 1;
    return -1;
}

} // namespace

// Takes one item of the device block and walks a chain of key tests in which the first match wins.
// Both item and value are views into s, so whatever is kept must first become a QString or a
// number. Plain values go through store with their field and change signal; the branches written
// out by hand have a second signal or a special comparison.
void SystemKH3P::receivedDataDevice(const QString& s)
{
    const QStringView item(s);
    const QStringView value = valueText(item);
    DeviceRecord& d = m_device;

    if (hasKey(item, Device::PARAM_NAME)) {
        markReported("deviceName");
        QString name = nameValue(item);
        // Rewriting comes before the comparison because d.name holds the rewritten form. Compared
        // raw, "VR-5K/4" would differ from the stored "VR-5K-4" on every report and announce an
        // unchanged name again.
        for (const NameRewrite& r : nameRewrites)
            name.replace(r.from, r.to);
        // Leaving here also skips hasGpi, which depends on nothing but the name and is therefore
        // still right.
        if (name == d.name)
            return;
        d.name = name;
        emit deviceNameChanged();
        // Announced with every new name, changed or not.
        d.hasGpi = name.endsWith(gpiSuffixE) || name.endsWith(gpiSuffixStageBox);
        emit hasGpiChanged();
    } else if (hasKey(item, Device::PARAM_MODELNAME)) {
        store("modelName", d.modelName, nameValue(item), &SystemKH3P::modelNameChanged);
    } else if (hasKey(item, Device::PARAM_DANTENAME)) {
        store("danteName", d.danteName, nameValue(item), &SystemKH3P::danteNameChanged);
    } else if (hasKey(item, Device::PARAM_LOGINNAME)) {
        store("loginName", d.loginName, nameValue(item), &SystemKH3P::loginNameChanged);
    } else if (hasKey(item, Device::PARAM_SYSTEMVERSION)) {
        // V1.02B0003 reads 1.02 Build0003.
        QString version = value.toString();
        // Both calls act on every capital V and B in the text, not just the first, and a text
        // without them passes through unchanged.
        version.remove(u'V');
        version.replace(u'B', QLatin1String(" Build"));
        store("systemVersion", d.systemVersion, version, &SystemKH3P::systemVersionChanged);
    } else if (hasKey(item, Device::PARAM_PROTOCOLVERSION)) {
        store("protocolVersion", d.protocolVersion, value.toString(), &SystemKH3P::protocolVersionChanged);
    } else if (hasKey(item, Device::PARAM_FPGAVERSION)) {
        store("fpgaVersion", d.fpgaVersion, value.toString(), &SystemKH3P::fpgaVersionChanged);
    } else if (hasKey(item, Device::PARAM_SERIALNUMBER)) {
        markReported("serialNumber");
        // Compared as received, stored without quotes: a quoted serial is
        // stored and announced again on every report.
        if (value == d.serialNumber)
            return;
        QString serial = nameValue(item);
        // A serial of eight characters such as 12345678 is kept as 1234567; shorter ones stay as
        // they are. The cut comes after nameValue, so it counts the characters of the extracted
        // name and not of the raw value.
        if (serial.size() > serialLength)
            serial.truncate(serialLength);
        d.serialNumber = serial;
        emit serialNumberChanged();
    } else if (hasKey(item, Device::PARAM_SAMPLE)) {
        store("samplingRate", d.samplingRate, decimal(value), &SystemKH3P::samplingRateChanged);
    } else if (hasKey(item, Device::PARAM_RESET) || hasKey(item, Device::PARAM_REBOOT)
               || hasKey(item, Device::PARAM_IDENTIFY)) {
        // These keys belong to commands that reset, reboot and identify send. Their replies carry
        // no state to keep, so they are caught here and logged rather than handed to unknown.
        qDebug() << "receivedDataDevice" << "不要?" << s;
    } else if (hasKey(item, Device::PARAM_REFLEVEL)) {
        // The digital and analog levels share one key and differ in the part behind it, so the
        // second test looks at the remainder. The value was already taken from the full item and
        // serves both.
        const QStringView sub = behind(item, Device::PARAM_REFLEVEL);
        if (hasKey(sub, Device::PARAM_DIGITAL)) {
            markReported("digitalRefLevel");
            // Written out instead of using store because a changed level may need a second signal.
            // The new level is stored before either signal, so a listener reading it back gets the
            // new value.
            const int level = intOfFloat(value);
            if (level == d.digitalRefLevel)
                return;
            d.digitalRefLevel = level;
            emit digitalRefLevelChanged();
            // Scales bound to meterHeadRoom follow the reference level.
            if (d.headRoom == HEADROOM_REFLEVEL)
                emit meterHeadRoomChanged();
        } else if (hasKey(sub, Device::PARAM_ANALOG)) {
            store("analogRefLevel", d.analogRefLevel, intOfFloat(value), &SystemKH3P::analogRefLevelChanged);
        } else {
            unknown("receivedDataDevice", s);
        }
    } else if (hasKey(item, Device::PARAM_UNITID)) {
        store("unitId", d.unitId, intOfFloat(value), &SystemKH3P::unitIdChanged);
    } else if (hasKey(item, Device::PARAM_HEADROOM)) {
        // The value is either the reference-level word or a number. The word has to be tested
        // first, since intOfFloat would read it as 0 and the setting would be lost.
        const int index = value == Device::PARAM_REFLEVEL ? HEADROOM_REFLEVEL : headRoomIndexOf(intOfFloat(value));
        // Index 4 is the entry for 20 in the list setMeterHeadRoom sends from. A report of 20 is
        // therefore listed, while another number that headRoomIndexOf maps to 4 is not; every
        // other index counts as listed.
        const bool listed = index != 4 || intOfFloat(value) == 20;
        // The first report shows in the settings list even when it equals
        // the start value the meters use.
        const bool first = !isReported("meterHeadRoom");
        // Has to stay below the line that reads first, otherwise first would be false even for the
        // first report.
        markReported("meterHeadRoom");
        // Two reports can share index 4 and still differ for the settings list: 20 followed by an
        // unlisted number leaves the index alone but turns listed from true to false.
        const bool listChanged = first || listed != d.headRoomListed;
        d.headRoomListed = listed;
        // Three outcomes follow. A new index emits both signals, an unchanged index with a changed
        // list emits only the settings signal, and a report that changes neither returns without
        // emitting. All fields are written before the first signal.
        if (index != d.headRoom) {
            d.headRoom = index;
            emit meterHeadRoomChanged();
        } else if (!listChanged) {
            return;
        }
        emit meterHeadRoomForSettingChanged();
    } else if (hasKey(item, Device::PARAM_MIXERMODE)) {
        // Announced on every report: the mixer screens rebuild on it. Stored
        // before it is marked, so the tab bar never lays out the old value
        // as reported.
        d.mixermode = value == mixerWord;
        markReported("mixermode");
        emit mixermodeChanged();
    } else {
        unknown("receivedDataDevice", s);
    }
}

// Voltages are read as doubles and the two alert flags as on or off. The alert voltage stored here
// is what setMinVolt later compares with, so a wrong value here would also change what that setter
// sends.
void SystemKH3P::receivedDataBattery(const QString& s)
{
    const QStringView item(s);
    const QStringView value = valueText(item);
    BatteryRecord& b = m_battery;

    if (hasKey(item, Battery::PARAM_MINVOLT))
        store("minVolt", b.minVolt, reply::finiteDouble(value), &SystemKH3P::minVoltChanged);
    else if (hasKey(item, Battery::PARAM_ALERTVOLT))
        store("alertVolt", b.alertVolt, reply::finiteDouble(value), &SystemKH3P::alertVoltChanged);
    else if (hasKey(item, Battery::PARAM_CURRENTVOLT))
        store("currentVolt", b.currentVolt, reply::finiteDouble(value), &SystemKH3P::currentVoltChanged);
    else if (hasKey(item, Battery::PARAM_ALERTSTATUS))
        store("alertStatus", b.alertStatus, item.endsWith(onWord, Qt::CaseInsensitive),
              &SystemKH3P::alertStatusChanged);
    else if (hasKey(item, Battery::PARAM_ALERTPERMIT)) {
        // True only when the item ends in ON in either letter case; OFF and every other word store
        // false. Unlike the DHCP switch, there is no third state for an unreadable word.
        store("alertPermit", b.alertPermit, item.endsWith(onWord, Qt::CaseInsensitive),
              &SystemKH3P::alertPermitChanged);
    } else
        unknown("receivedDataBattery", s);
}

void SystemKH3P::receivedDataLed(const QString& s)
{
    const QStringView item(s);
    if (hasKey(item, Led::PARAM_BRIGHTNESS))
        store("ledBrightness", m_led.brightness, intOfFloat(valueText(item)), &SystemKH3P::ledBrightnessChanged);
    else
        unknown("receivedDataLed", s);
}

// The address, subnet and gateway keys occur twice, bare for the manual settings and behind the
// DHCP key for the ones in use under DHCP. The DHCP branch therefore tests the remainder of the
// item, and the bare keys are tested against the item itself.
void SystemKH3P::receivedDataNetwork(const QString& s)
{
    const QStringView item(s);
    const QStringView value = valueText(item);
    NetworkRecord& n = m_network;

    if (hasKey(item, Network::PARAM_PASSWORD)) {
        markReported("adminPassword");
        // Compared as received, stored cleaned and announced.
        if (value == n.password)
            return;
        // Outer spaces go first and quotes second, so spaces inside the quotes survive as part of
        // the password.
        n.password = value.trimmed().toString().remove(u'"');
        emit adminPasswordChanged();
    } else if (hasKey(item, Network::PARAM_DHCP)) {
        const QStringView sub = behind(item, Network::PARAM_DHCP);
        // The switch is kept as an index and not as a bool: ON stores 0, OFF stores 1, and any
        // other ending stores -1.
        if (hasKey(sub, Network::PARAM_ENABLE))
            store("dhcp", n.dhcp, onOffIndex(item), &SystemKH3P::dhcpChanged);
        else if (hasKey(sub, Network::PARAM_IPADDRESS))
            store("dhcpIp", n.dhcpIp, value.toString(), &SystemKH3P::dhcpIpChanged);
        else if (hasKey(sub, Network::PARAM_SUBNET))
            store("dhcpSubnet", n.dhcpSubnet, value.toString(), &SystemKH3P::dhcpSubnetChanged);
        else if (hasKey(sub, Network::PARAM_GATEWAY))
            store("dhcpGateway", n.dhcpGateway, value.toString(), &SystemKH3P::dhcpGatewayChanged);
    } else if (hasKey(item, Network::PARAM_IPADDRESS)) {
        store("manualIp", n.manualIp, value.toString(), &SystemKH3P::manualIpChanged);
    } else if (hasKey(item, Network::PARAM_SUBNET)) {
        store("manualSubnet", n.manualSubnet, value.toString(), &SystemKH3P::manualSubnetChanged);
    } else if (hasKey(item, Network::PARAM_GATEWAY)) {
        store("manualGateway", n.manualGateway, value.toString(), &SystemKH3P::manualGatewayChanged);
    } else if (hasKey(item, Network::PARAM_MACADDRESS)) {
        // Converted before store sees it, so the field, the comparison and the screens all work
        // with the form macPairs returns.
        const QString mac = reply::macPairs(value);
        qDebug() << "receivedDataNetworkMAC" << s;
        qDebug() << "receivedDataNetworkMAC" << mac;
        store("macAddress", n.macAddress, mac, &SystemKH3P::macAddressChanged);
    } else {
        unknown("receivedDataNetwork", s);
    }
}

void SystemKH3P::receivedDataRemote(const QString& s)
{
    const QStringView item(s);
    // The slash belongs to the prefix, so a port whose name merely starts with portWord doesn't
    // match. The setters for the serial port build their keys from the same portWord.
    const QString port = m_remote.portWord + u'/';
    if (hasKey(item, port))
        receivedDataRemote232c(item.mid(port.size()).toString());
    else
        unknown("receivedDataRemote", s);
}

// Gets the item with the port prefix already removed, so the keys stand at the start. The text
// logged for an unknown key lacks the prefix too.
void SystemKH3P::receivedDataRemote232c(const QString& s)
{
    const QStringView item(s);
    const QStringView value = valueText(item);
    RemoteRecord& r = m_remote;

    if (hasKey(item, Remote::PARAM_BAUDRATE))
        store("baudRate232c", r.baudRate, intOfFloat(value), &SystemKH3P::baudRate232cChanged);
    else if (hasKey(item, Remote::PARAM_PALITYBIT))
        store("palityBit232c", r.parity, value.toString(), &SystemKH3P::palityBit232cChanged);
    else if (hasKey(item, Remote::PARAM_STOPBIT))
        store("stopBit232c", r.stopBits, intOfFloat(value), &SystemKH3P::stopBit232cChanged);
    else if (hasKey(item, Remote::PARAM_DATALENGTH))
        store("dataLength232c", r.dataLength, intOfFloat(value), &SystemKH3P::dataLength232cChanged);
    else
        unknown("receivedDataRemote232c", s);
}

void SystemKH3P::receivedDataFan(const QString& s)
{
    const QStringView item(s);
    if (hasKey(item, Fan::PARAM_DUTY))
        store("fanDuty", m_fan.duty, intOfFloat(valueText(item)), &SystemKH3P::fanDutyChanged);
    else if (hasKey(item, Fan::PARAM_CNT))
        store("fanCount", m_fan.count, intOfFloat(valueText(item)), &SystemKH3P::fanCountChanged);
    else
        unknown("receivedDataFan", s);
}

// The receiving side of the control dialogue: who asks for control, who holds it, and whether a
// request was granted. getControl, releaceControl and allowDennyPriority send the matching items.
void SystemKH3P::receivedDataPriority(const QString& s)
{
    const QStringView item(s);
    PriorityRecord& p = m_priority;

    // ID_REQUEST first: ID is a prefix of it.
    if (hasKey(item, Priority::PARAM_ID_REQUEST)) {
        const QString requester = nameValue(item);
        store("idRequest", p.idRequest, requester, &SystemKH3P::idRequestChanged);
        // Sent for every request, so a controller that asks twice under the same name is heard
        // twice, whatever store makes of the repeated value.
        emit sig_requestPrioriry(requester);
    } else if (hasKey(item, Priority::PARAM_ID)) {
        // May be empty: releaceControl sends an empty quoted name to give control up.
        const QString holder = nameValue(item);
        // Every report naming this controller renames the device's login.
        if (holder == myId())
            setLoginName(holder);
        store("id", p.id, holder, &SystemKH3P::idChanged);
    } else if (hasKey(item, Priority::PARAM_SWITCH)) {
        // Anything that doesn't end in OK, NG included, counts as a refusal.
        const bool granted = item.endsWith(okWord, Qt::CaseInsensitive);
        markReported("response");
        if (p.response != granted) {
            p.response = granted;
            emit responseChanged(granted);
        }
        // Every answer is announced, while responseChanged covers only a change. After two
        // refusals in a row the second arrives through this signal alone, so code waiting for a
        // reply must listen here.
        emit controlAnswered(granted);
    } else if (hasKey(item, Priority::PARAM_NETWORK_IP)) {
        const QStringView port = behind(item, Priority::PARAM_NETWORK_IP);
        if (hasKey(port, Priority::PARAM_PRI))
            store("priorityIpPri", p.ipPri, valueText(item).toString(), &SystemKH3P::priorityIpPriChanged);
        else if (hasKey(port, Priority::PARAM_SEC))
            store("priorityIpSec", p.ipSec, valueText(item).toString(), &SystemKH3P::priorityIpSecChanged);
        else
            unknown("receivedDataPriority", s);
    } else {
        unknown("receivedDataPriority", s);
    }
}

void SystemKH3P::receivedDataDante(const QString& s)
{
    Q_UNUSED(s)
}
