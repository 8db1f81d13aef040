// Setters: they only build a text and hand it to the protocol client; the
// model follows when the device reports the new value.

#include "commandtext.h"
#include "notices.h"
#include "systemkh3p.h"

#include <QDebug>

#include <cmath>

using command::refusedText;

namespace {

const QLatin1String onWord("ON");
const QLatin1String offWord("OFF");
const QLatin1String mixerWord("MIXER");
const QLatin1String directWord("DIRECT");
const QLatin1String exeWord("EXE");
const QLatin1String aurivWord("AURIV");

// Longest password the device keeps, in UTF-8 bytes.
constexpr int passwordMaxBytes = 20;

// Headroom values by index 0..5.
const QString headRoomValues[] = {
    QStringLiteral("9"), QStringLiteral("14"), QStringLiteral("16"),
    QStringLiteral("18"), QStringLiteral("20"), Device::PARAM_REFLEVEL,
};

// Joins two key parts, for keys that lie one level deeper; send adds the block in front and the
// value behind.
QString path(const QString& a, const QString& b)
{
    return a + u'/' + b;
}

QString onOff(bool b)
{
    return b ? onWord : offWord;
}

// Shortest form with at most six significant digits: 12.5, 13.
QString volts(double d)
{
    // 12.3456789 gives 12.3457. From 1000000 upward this format switches to an exponent, as in
    // 1e+06.
    return QString::number(d, 'g', 6);
}

// The case with both flags comes first; below the single tests it would never be reached, and the
// other half of the settings would not be kept.
QString keepWord(bool keepNet, bool keepDante)
{
    if (keepNet && keepDante)
        return Device::PARAM_KEEP_ALL;
    if (keepNet)
        return Device::PARAM_KEEP_NETWORK;
    if (keepDante)
        return Device::PARAM_KEEP_DANTE;
    return Device::PARAM_KEEP_NONE;
}

QString quoted(const QString& s)
{
    return u'"' + s + u'"';
}

} // namespace

// Builds one item of the form block/key:value and passes it on. The value goes in exactly as
// given, so callers quote free text and check addresses beforehand. No field of the model is
// touched here.
void SystemKH3P::send(const QString& block, const QString& keyPath, const QString& value)
{
    m_link.set(block + u'/' + keyPath + u':' + value);
}

// Returns true when the value must not be sent, which covers NaN and both infinities. The setter's
// name is passed in only for the log line.
bool SystemKH3P::refusedVolt(const char* setter, double d)
{
    if (std::isfinite(d))
        return false;
    qDebug() << setter << "not a number" << d;
    return true;
}

// Trimming follows the cleaning, so spaces that cleaning leaves at either end go as well. The
// quotes are added last because cleaning would otherwise work on them too.
void SystemKH3P::setCleanedName(const QString& key, const QString& s)
{
    send(Device::PARAM, key, quoted(command::cleanText(s).trimmed()));
}

void SystemKH3P::setModelName(const QString& s)
{
    setCleanedName(Device::PARAM_MODELNAME, s);
}

void SystemKH3P::setDanteName(const QString& s)
{
    setCleanedName(Device::PARAM_DANTENAME, s);
}

// Also reached from setId and from receivedDataPriority, so a change here affects the control
// dialogue as well as the settings screen.
void SystemKH3P::setLoginName(const QString& s)
{
    setCleanedName(Device::PARAM_LOGINNAME, s);
}

void SystemKH3P::setSamplingRate(int i)
{
    send(Device::PARAM, Device::PARAM_SAMPLE, QString::number(i));
}

void SystemKH3P::reset(bool keepNet, bool keepDante)
{
    send(Device::PARAM, Device::PARAM_RESET, keepWord(keepNet, keepDante));
}

void SystemKH3P::reboot(bool keepNet, bool keepDante)
{
    send(Device::PARAM, Device::PARAM_REBOOT, keepWord(keepNet, keepDante));
}

// Goes over the protocol client's link, while execIdentify opens a connection of its own. Numbers
// other than 0 and 1 are logged and nothing is sent.
void SystemKH3P::identify(int i)
{
    if (i == 0)
        send(Device::PARAM, Device::PARAM_IDENTIFY, exeWord);
    else if (i == 1)
        send(Device::PARAM, Device::PARAM_IDENTIFY, aurivWord);
    else
        qDebug() << "identify" << "未実装" << i;
}

void SystemKH3P::setRefLevel(int i)
{
    send(Device::PARAM, Device::PARAM_REFLEVEL, QString::number(i));
}

void SystemKH3P::setDigitalRefLevel(int i)
{
    // The analog level that goes with it, read before anything is sent. Where
    // two fit and the device has not said which it holds, none is sent.
    int analog = 0;
    // 9 goes with 6, and 14 and 16 go with 4. For 18 and 20 a reported analog level of 0 stays 0
    // and any other becomes 4, so 6 turns into 4. Without a report the result is -1, and only the
    // digital level goes out. Levels not named here keep the 0 set above.
    switch (i) {
    case 9:
        analog = 6;
        break;
    case 14:
    case 16:
        analog = 4;
        break;
    case 18:
    case 20:
        // The report is checked before the field is read, because until then the field holds a
        // start value that says nothing about the device.
        if (!isReported("analogRefLevel"))
            analog = -1;
        else
            analog = m_device.analogRefLevel != 0 ? 4 : 0;
        break;
    default:
        break;
    }
    send(Device::PARAM, path(Device::PARAM_REFLEVEL, Device::PARAM_DIGITAL), QString::number(i));
    if (analog >= 0)
        setAnalogRefLevel(analog);
}

void SystemKH3P::setAnalogRefLevel(int i)
{
    send(Device::PARAM, path(Device::PARAM_REFLEVEL, Device::PARAM_ANALOG), QString::number(i));
}

void SystemKH3P::setUnitId(int i)
{
    send(Device::PARAM, Device::PARAM_UNITID, QString::number(i));
}

void SystemKH3P::setMixermode(bool f_mixer)
{
    send(Device::PARAM, Device::PARAM_MIXERMODE, f_mixer ? mixerWord : directWord);
}

void SystemKH3P::setMinVolt(double d)
{
    if (refusedVolt("setMinVolt", d))
        return;
    // The minimum goes out first, and the alert voltage follows only if it would lie below it.
    // With a reported alert of 11.5, a minimum of 12 sends 12 for both; a minimum of 11.5 or less
    // leaves the alert alone.
    send(Battery::PARAM, Battery::PARAM_MINVOLT, volts(d));
    // An alert voltage the device has not reported is not overwritten: NaN
    // compares false.
    if (d > m_battery.alertVolt)
        setAlertVolt(d);
}

void SystemKH3P::setAlertVolt(double d)
{
    if (!refusedVolt("setAlertVolt", d))
        send(Battery::PARAM, Battery::PARAM_ALERTVOLT, volts(d));
}

void SystemKH3P::setCurrentVolt(double d)
{
    if (!refusedVolt("setCurrentVolt", d))
        send(Battery::PARAM, Battery::PARAM_CURRENTVOLT, volts(d));
}

void SystemKH3P::setAlertStatus(bool b)
{
    send(Battery::PARAM, Battery::PARAM_ALERTSTATUS, onOff(b));
}

void SystemKH3P::setAlertPermit(bool b)
{
    send(Battery::PARAM, Battery::PARAM_ALERTPERMIT, onOff(b));
}

void SystemKH3P::setLedBrightness(int i)
{
    send(Led::PARAM, Led::PARAM_BRIGHTNESS, QString::number(i));
}

void SystemKH3P::setPassword(const QString& s)
{
    // Whole characters only: a cut never leaves half a UTF-8 sequence.
    const QString password = command::cutUtf8(command::cleanText(s), passwordMaxBytes);
    // The device and the notice below get the same shortened text. The limit counts bytes: 20
    // ASCII characters fit, but only six characters of three bytes each, since a seventh would
    // make 21.
    send(Network::PARAM, Network::PARAM_PASSWORD, quoted(password));
    // The device list keeps it for the next login.
    m_link.notify(YKNOTICE_CB_PASSWORD_CHANGE, password);
}

void SystemKH3P::setDhcp(int i)
{
    // The argument is an index, 0 for on and 1 for off, as onOffIndex stores it. The -1 it gives
    // for an unreadable report is refused here instead of being sent as OFF.
    if (i != 0 && i != 1) {
        qDebug() << "setDhcp" << "out of range" << i;
        return;
    }
    send(Network::PARAM, path(Network::PARAM_DHCP, Network::PARAM_ENABLE), onOff(i == 0));
}

void SystemKH3P::setManualIp(const QString& s)
{
    if (!command::refusedAddresses(m_link, "setManualIp", {s}))
        send(Network::PARAM, Network::PARAM_IPADDRESS, s);
}

void SystemKH3P::setManualSubnet(const QString& s)
{
    if (!command::refusedAddresses(m_link, "setManualSubnet", {s}))
        send(Network::PARAM, Network::PARAM_SUBNET, s);
}

void SystemKH3P::setManualGateway(const QString& s)
{
    if (!command::refusedAddresses(m_link, "setManualGateway", {s}))
        send(Network::PARAM, Network::PARAM_GATEWAY, s);
}

// Here dhcp is a plain bool where true means on, unlike the index setDhcp takes.
void SystemKH3P::setNetwork(const QString& ip, const QString& sub, bool dhcp)
{
    // A switch to DHCP must stay possible with the address fields left
    // empty; anything typed must still be an address.
    QStringList addresses;
    for (const QString& a : {ip, sub}) {
        // With DHCP on and both fields empty the list stays empty. With DHCP off both texts are
        // added even when empty, so an empty address is checked like any other.
        if (!dhcp || !a.isEmpty())
            addresses.append(a);
    }
    if (command::refusedAddresses(m_link, "setNetwork", addresses))
        return;
    // One call carries three items separated by spaces, so address, subnet and switch travel
    // together. send builds a single item and can't be used for this. Empty fields go out with
    // nothing after the colon.
    m_link.set(Network::PARAM + u'/' + Network::PARAM_IPADDRESS + u':' + ip + u' ' + Network::PARAM + u'/'
               + Network::PARAM_SUBNET + u':' + sub + u' ' + Network::PARAM + u'/'
               + path(Network::PARAM_DHCP, Network::PARAM_ENABLE) + u':' + onOff(dhcp));
}

void SystemKH3P::setBaudRate232c(int i)
{
    send(Remote::PARAM, path(m_remote.portWord, Remote::PARAM_BAUDRATE), QString::number(i));
}

void SystemKH3P::setPalityBit232c(const QString& s)
{
    // The text is sent without quotes, so it is checked first and dropped if refusedText objects.
    if (!refusedText("setPalityBit232c", s))
        send(Remote::PARAM, path(m_remote.portWord, Remote::PARAM_PALITYBIT), s);
}

void SystemKH3P::setStopBit232c(int i)
{
    send(Remote::PARAM, path(m_remote.portWord, Remote::PARAM_STOPBIT), QString::number(i));
}

void SystemKH3P::setDataLength232c(int i)
{
    send(Remote::PARAM, path(m_remote.portWord, Remote::PARAM_DATALENGTH), QString::number(i));
}

void SystemKH3P::setFanDuty(int i)
{
    send(Fan::PARAM, Fan::PARAM_DUTY, QString::number(i));
}

void SystemKH3P::setFanCount(int i)
{
    send(Fan::PARAM, Fan::PARAM_CNT, QString::number(i));
}

void SystemKH3P::setMeterHeadRoom(int i)
{
    // The index is clamped to the list: -1 sends 9, and anything above the last index sends the
    // reference-level word. HEADROOM_REFLEVEL must remain the index of the last entry, or the
    // clamp and the list no longer match.
    send(Device::PARAM, Device::PARAM_HEADROOM, headRoomValues[qBound(0, i, HEADROOM_REFLEVEL)]);
}
