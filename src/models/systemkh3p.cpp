#include "systemkh3p.h"

#include "commandtext.h"
#include "resetnotifier.h"

#include <QDebug>
#include <QNetworkInterface>
#include <QQuickWindow>
#include <QTcpSocket>

namespace {

// Other controllers see this text as the holder of control.
const QLatin1String myIdPrefix("KELDRON (");
const QLatin1String myIdSuffix(")");

SystemKH3P::AddressProvider& addressProvider()
{
    static SystemKH3P::AddressProvider provider = &QNetworkInterface::allAddresses;
    return provider;
}

} // namespace

void SystemKH3P::setAddressProvider(AddressProvider provider)
{
    addressProvider() = provider ? std::move(provider) : AddressProvider(&QNetworkInterface::allAddresses);
}

SystemKH3P::SystemKH3P(QObject* parent)
    : ReportedModel(parent)
{
    // Left out: what the application itself sets or derives.
    addReportedProperties({"myId", "inanlg", "outanlg", "hasGpi", "refLevel", "meterHeadRoomForSetting"});
}

SystemKH3P::~SystemKH3P()
{
    // A live identify connection dies with the model, silently.
    if (m_identifySocket) {
        m_identifySocket->disconnect(this);
        m_identifySocket->abort();
        delete m_identifySocket;
    }
}

void SystemKH3P::setMixerProtocol(MixerProtocol* client)
{
    m_link.bind(client);
}

void SystemKH3P::initialize()
{
    using command::keyItems;
    // A device logs in direct; one that never reports its mode (the virtual
    // mixers) must not show the mode of the device before it.
    if (m_device.mixermode) {
        m_device.mixermode = false;
        emit mixermodeChanged();
    }
    // The mode lays out the tab bar and picks the meters' sources, so it is
    // read with the rest rather than waited for.
    m_link.get(keyItems(Device::PARAM, m_device.getInitializeStrings() + QStringList{Device::PARAM_MIXERMODE})
               + keyItems(Battery::PARAM, m_battery.getInitializeStrings())
               + keyItems(Led::PARAM, m_led.getInitializeStrings())
               + keyItems(Network::PARAM, m_network.getInitializeStrings())
               + keyItems(Fan::PARAM, m_fan.getInitializeStrings())
               + keyItems(Priority::PARAM, m_priority.getInitializeStrings()));
}

void SystemKH3P::resetState()
{
    ResetNotifier changes(*this);
    // What lays out the window (tabs, strips) changes only with the next
    // device's name, rate and initial read, never to a blank in between.
    DeviceRecord device;
    device.name = m_device.name;
    device.hasGpi = m_device.hasGpi;
    device.samplingRate = m_device.samplingRate;
    device.inanlg = m_device.inanlg;
    device.outanlg = m_device.outanlg;
    device.mixermode = m_device.mixermode;
    m_device = device;
    m_battery = BatteryRecord();
    m_led = LedRecord();
    m_network = NetworkRecord();
    m_remote = RemoteRecord();
    m_fan = FanRecord();
    m_priority = PriorityRecord();
    clearReported();
    changes.emitChanged();
}

QString SystemKH3P::myId() const
{
    const QList<QHostAddress> addresses = addressProvider()();
    for (const QHostAddress& a : addresses) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            return myIdPrefix + a.toString() + myIdSuffix;
    }
    return myIdPrefix + myIdSuffix;
}

int SystemKH3P::headRoomIndexOf(int level)
{
    switch (level) {
    case 9:
        return 0;
    case 14:
        return 1;
    case 16:
        return 2;
    case 18:
        return 3;
    default:
        return 4;
    }
}

int SystemKH3P::meterHeadRoom() const
{
    return m_device.headRoom == HEADROOM_REFLEVEL ? headRoomIndexOf(m_device.digitalRefLevel) : m_device.headRoom;
}

void SystemKH3P::setInanlg(int count)
{
    store(m_device.inanlg, count, &SystemKH3P::inanlgChanged);
}

void SystemKH3P::setOutanlg(int count)
{
    store(m_device.outanlg, count, &SystemKH3P::outanlgChanged);
}

QRect SystemKH3P::frameSize(QObject* window)
{
    if (const auto* w = qobject_cast<QQuickWindow*>(window))
        return w->frameGeometry();
    return {};
}

void SystemKH3P::unknown(const char* handler, const QString& s) const
{
    qDebug() << handler << "未実装" << s;
}
