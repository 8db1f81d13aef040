#include "screensim.h"

#include "constants.h"
#include "datasettings.h"
#include "fakedevice.h"
#include "login/ssdpreply.h"
#include "login/udpyk.h"
#include "rp53nlogin.h"
#include "timing.h"
#include "wiresession.h"
#include "models/communication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QStandardPaths>
#include <QVariantMap>

namespace {
QtMessageHandler g_passOn = nullptr;
bool g_capturing = false;
QStringList g_lines;
} // namespace

ScreenSim::ScreenSim(UdpMachineList* udpyk, QObject* parent)
    : QObject(parent)
    , m_udpyk(udpyk)
{
    Communication& c = hub();
    c.bindModels();
    c.protocol().setCallback(&c);
    c.setCommCB(this);
}

ScreenSim::~ScreenSim()
{
    if (m_udpyk && hub().commCB() == this)
        hub().setCommCB(nullptr);
}

Communication& ScreenSim::hub()
{
    return m_udpyk->selectedHub();
}

void ScreenSim::report(const QString& token)
{
    hub().recievedData(token);
}

void ScreenSim::meter(const QString& token)
{
    hub().recievedMeter(token);
}

void ScreenSim::notice(const QString& act, const QString& data)
{
    m_udpyk->emitToUiInform(act, data);
}

void ScreenSim::clientNotice(const QString& act, const QString& data)
{
    hub().inform(act, data);
}

void ScreenSim::node(const QVariant& json)
{
    if (json.type() == QVariant::String) {
        m_udpyk->emitToUiNode(json.toString());
        return;
    }
    const QJsonObject object = QJsonObject::fromVariantMap(json.toMap());
    m_udpyk->emitToUiNode(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
}

void ScreenSim::become(const QString& deviceName, int rate)
{
    // As a login: what the device before reported is gone.
    hub().resetModels();
    report(QStringLiteral("DEVICE/NAME:\"%1\"").arg(deviceName));
    report(rate > 0 ? QStringLiteral("DEVICE/SAMPLE:%1").arg(rate) : QStringLiteral("DEVICE/SAMPLE:ERR1"));
    hub().createDevice(deviceName);
    m_loginReads.clear();
    for (const QString& line : sent()) {
        if (line.startsWith(QLatin1String("GET ")))
            m_loginReads += splitItems(line).mid(1);
    }
    clear();
}

void ScreenSim::virtualDevice(bool on)
{
    m_udpyk->selectedOne().m_ipaddr = on ? QStringLiteral("127.0.0.8") : QString();
    m_udpyk->kickVirtualDevice();
}

QStringList ScreenSim::sent() const
{
    return m_udpyk->selectedHub().protocol().queuedCommands().mid(m_seen);
}

QStringList ScreenSim::items() const
{
    static const QStringList own = {
        QStringLiteral("SET METER/TOTAL:10000 METER/INTERVAL:100"),
        QStringLiteral("GET DEVICE/NAME"),
    };
    QStringList result;
    for (const QString& line : sent()) {
        if (own.contains(line))
            continue;
        QStringList parts = splitItems(line);
        if (!parts.isEmpty())
            parts.removeFirst();
        result += parts;
    }
    return result;
}

bool ScreenSim::wireIdle() const
{
    return ::wireIdle(m_udpyk->selectedHub().protocol());
}

void ScreenSim::clear()
{
    m_seen = m_udpyk->selectedHub().protocol().queuedCommands().size();
}

QStringList ScreenSim::log() const
{
    return g_lines.mid(m_logSeen);
}

void ScreenSim::clearLog()
{
    if (!g_capturing) {
        g_passOn = qInstallMessageHandler(&ScreenSim::capture);
        g_capturing = true;
    }
    m_logSeen = g_lines.size();
}

QVariantMap ScreenSim::engineMeter() const
{
    VTcp2* engine = m_udpyk ? m_udpyk->selectedOne().connectionEngine() : nullptr;
    if (!engine)
        return {};
    return {{QStringLiteral("random"), engine->meterRandom}, {QStringLiteral("value"), engine->meterValue}};
}

QString ScreenSim::documentsPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool ScreenSim::writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

bool ScreenSim::removeFile(const QString& path)
{
    return QFile::remove(path);
}

QStringList ScreenSim::listDir(const QString& path) const
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

void ScreenSim::capture(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    g_lines.append(msg);
    if (g_passOn)
        g_passOn(type, context, msg);
}

void ScreenSim::inform(QString msg, QString data)
{
    m_notices.append(QVariantMap{{QStringLiteral("msg"), msg}, {QStringLiteral("data"), data}});
    if (m_udpyk)
        m_udpyk->selectedOne().inform(msg, data);
}

QStringList ScreenSim::splitItems(const QString& line)
{
    QStringList parts;
    QString current;
    bool quoted = false;
    for (const QChar ch : line) {
        if (ch == QLatin1Char('"'))
            quoted = !quoted;
        if (ch == QLatin1Char(' ') && !quoted) {
            if (!current.isEmpty())
                parts.append(current);
            current.clear();
            continue;
        }
        current.append(ch);
    }
    if (!current.isEmpty())
        parts.append(current);
    return parts;
}

void ScreenSim::reply(const QString& address, const QString& text)
{
    m_udpyk->takeReply(text.toUtf8(), QHostAddress(address));
}

void ScreenSim::listVirtual(const QString& address)
{
    m_udpyk->takeReply(SsdpReply::cannedVirtualReply(), QHostAddress(address));
}

QString ScreenSim::vendorHeader() const
{
    return QString(SSDP_VENDOR_HEADER);
}

QVariant ScreenSim::storedSetting(const QString& property) const
{
    DataSettings fresh;
    return fresh.property(property.toLatin1().constData());
}

namespace {

FakeDevice::Fault faultNamed(const QString& name)
{
    if (name.isEmpty())
        return FakeDevice::Fault::None;
    bool ok = false;
    const int value = QMetaEnum::fromType<FakeDevice::Fault>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        qFatal("no FakeDevice fault %s", qPrintable(name));
    return FakeDevice::Fault(value);
}

} // namespace

bool ScreenSim::startDevice(const QString& address, const QString& password, const QString& fault)
{
    delete m_devices.take(address);
    auto* device = new FakeDevice(this);
    m_devices.insert(address, device);
    if (!startRp53nDevice(*device, QHostAddress(address), password))
        return false;
    device->setFault(faultNamed(fault));
    return true;
}

void ScreenSim::setLoginLimitMs(int ms)
{
    m_timing.set(timing::loginLimitMs, ms);
    m_timing.set(timing::testLoginLimitMs, ms);
}

void ScreenSim::setDeviceFault(const QString& address, const QString& fault)
{
    if (FakeDevice* device = m_devices.value(address))
        device->setFault(faultNamed(fault));
}

QStringList ScreenSim::deviceLines(const QString& address) const
{
    FakeDevice* device = m_devices.value(address);
    return device ? device->lines() : QStringList();
}

void ScreenSim::disconnectDevice(const QString& address)
{
    if (FakeDevice* device = m_devices.value(address))
        device->disconnectClient();
}

bool ScreenSim::deviceConnected(const QString& address) const
{
    FakeDevice* device = m_devices.value(address);
    return device && device->openConnectionCount() > 0;
}

void ScreenSim::stopDevice(const QString& address)
{
    if (FakeDevice* device = m_devices.value(address))
        device->close();
}

void ScreenSim::setDeviceSilent(const QString& address, bool silent)
{
    if (FakeDevice* device = m_devices.value(address))
        device->setSilent(silent);
}

void ScreenSim::setDeviceAnswerDelay(const QString& address, int ms)
{
    if (FakeDevice* device = m_devices.value(address))
        device->setAnswerDelay(ms);
}

void ScreenSim::setDeviceReadingPaused(const QString& address, bool paused)
{
    if (FakeDevice* device = m_devices.value(address))
        device->setReadingPaused(paused);
}

void ScreenSim::setDeviceValue(const QString& address, const QString& key, const QString& value)
{
    if (FakeDevice* device = m_devices.value(address))
        device->setValue(key, value);
}

void ScreenSim::searchCycles(int count)
{
    for (int i = 0; i < count && m_udpyk; ++i)
        m_udpyk->searchCycle();
}
