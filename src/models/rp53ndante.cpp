#include "rp53ndante.h"

#include "commandtext.h"
#include "replyitem.h"
#include "resetnotifier.h"

#include <QDebug>

using reply::hasKey;

namespace {

const QLatin1String switchedWord("SWITCHED");
const QLatin1String redundantWord("REDUNDANT");
const QLatin1String onWord("ON");
const QLatin1String offWord("OFF");
const QLatin1String exeWord("EXE");

QString path(std::initializer_list<QString> parts)
{
    return QStringList(parts).join(u'/');
}

// What follows "<key>/"; safe on a short item.
QStringView behind(QStringView text, const QString& key)
{
    return text.mid(key.size() + 1);
}

// 0 when the text ends with word0, 1 with word1, else -1 (case ignored).
int choiceIndex(QStringView text, QLatin1String word0, QLatin1String word1)
{
    if (text.endsWith(word0, Qt::CaseInsensitive))
        return 0;
    if (text.endsWith(word1, Qt::CaseInsensitive))
        return 1;
    return Rp53nDante::UNKNOWN;
}

QString unquoted(QStringView value)
{
    return value.toString().remove(u'"');
}

} // namespace

Rp53nDante::Rp53nDante(QObject* parent)
    : ReportedModel(parent)
{
    addReportedProperties({});
}

void Rp53nDante::setMixerProtocol(MixerProtocol* client)
{
    m_link.bind(client);
}

void Rp53nDante::initialize()
{
    m_link.get(command::keyItems(Dante::PARAM, m_dante.getInitializeStrings()));
}

void Rp53nDante::resetState()
{
    ResetNotifier changes(*this);
    m_dante = DanteRecord();
    clearReported();
    changes.emitChanged();
}

void Rp53nDante::receivedDataRP53NDante(const QString& s)
{
    const QStringView item(s);
    const QStringView value = reply::valueText(item);
    if (hasKey(item, Dante::PARAM_INFO))
        receivedInfo(behind(item, Dante::PARAM_INFO), value, s);
    else if (hasKey(item, Dante::PARAM_NETWORK))
        receivedNetwork(behind(item, Dante::PARAM_NETWORK), value, s);
    else
        qDebug() << "receivedDataRP53NDante" << "未実装" << s;
}

void Rp53nDante::receivedInfo(QStringView rest, QStringView value, const QString& s)
{
    DanteRecord& d = m_dante;
    if (hasKey(rest, Dante::PARAM_MANUFACTURE))
        store("manufactureName", d.manufactureName, unquoted(value), &Rp53nDante::manufactureNameChanged);
    else if (hasKey(rest, Dante::PARAM_MODELNAME))
        store("danteModelName", d.modelName, unquoted(value), &Rp53nDante::danteModelNameChanged);
    else if (hasKey(rest, Dante::PARAM_PROVER))
        store("proVersion", d.proVersion, value.toString(), &Rp53nDante::proVersionChanged);
    else if (hasKey(rest, Dante::PARAM_SOFTVER))
        store("softVersion", d.softVersion, value.toString(), &Rp53nDante::softVersionChanged);
    else if (hasKey(rest, Dante::PARAM_FIRMVER))
        store("firmVersion", d.firmVersion, value.toString(), &Rp53nDante::firmVersionChanged);
    else if (hasKey(rest, Dante::PARAM_DANTEMODEL))
        store("danteModel", d.danteModel, unquoted(value), &Rp53nDante::danteModelChanged);
    else if (hasKey(rest, Dante::PARAM_DANTEFIRM))
        store("danteFirmVersion", d.danteFirmVersion, value.toString(), &Rp53nDante::danteFirmVersionChanged);
    else if (hasKey(rest, Dante::PARAM_HARDWARE))
        store("hardVersion", d.hardVersion, value.toString(), &Rp53nDante::hardVersionChanged);
    else if (hasKey(rest, Dante::PARAM_ROM))
        store("romVersion", d.romVersion, value.toString(), &Rp53nDante::romVersionChanged);
    else
        qDebug() << "receivedDataRP53NDante" << "未実装" << s;
}

void Rp53nDante::receivedNetwork(QStringView rest, QStringView value, const QString& s)
{
    DanteRecord& d = m_dante;
    const QString dhcpPri = path({Dante::PARAM_DHCP, Dante::PARAM_PRI});
    const QString dhcpSec = path({Dante::PARAM_DHCP, Dante::PARAM_SEC});
    const QString macPri = path({Dante::PARAM_MAC, Dante::PARAM_PRI});
    const QString macSec = path({Dante::PARAM_MAC, Dante::PARAM_SEC});

    if (hasKey(rest, Dante::PARAM_APPLY)) {
        return;
    } else if (hasKey(rest, Dante::PARAM_SWITCH)) {
        store("networkSwitch", d.networkSwitch, choiceIndex(rest, switchedWord, redundantWord),
              &Rp53nDante::networkSwitchChanged);
    } else if (hasKey(rest, dhcpPri)) {
        store("dhcpPrimary", d.dhcpPrimary, choiceIndex(rest, onWord, offWord), &Rp53nDante::dhcpPrimaryChanged);
    } else if (hasKey(rest, dhcpSec)) {
        store("dhcpSecondary", d.dhcpSecondary, choiceIndex(rest, onWord, offWord), &Rp53nDante::dhcpSecondaryChanged);
    } else if (hasKey(rest, Dante::PARAM_CURR)) {
        QString* fields[4] = {&d.currentIpPrimary, &d.currentIpSecondary, &d.currentSubPrimary,
                              &d.currentSubSecondary};
        const Signal changed[4] = {&Rp53nDante::currentIpPrimaryChanged, &Rp53nDante::currentIpSecondaryChanged,
                                   &Rp53nDante::currentSubPrimaryChanged, &Rp53nDante::currentSubSecondaryChanged};
        const char* const names[4] = {"currentIpPrimary", "currentIpSecondary", "currentSubPrimary",
                                      "currentSubSecondary"};
        receivedAddress(behind(rest, Dante::PARAM_CURR), value, s, fields, changed, names);
    } else if (hasKey(rest, Dante::PARAM_STATIC)) {
        QString* fields[4] = {&d.staticIpPrimary, &d.staticIpSecondary, &d.staticSubPrimary, &d.staticSubSecondary};
        const Signal changed[4] = {&Rp53nDante::staticIpPrimaryChanged, &Rp53nDante::staticIpSecondaryChanged,
                                   &Rp53nDante::staticSubPrimaryChanged, &Rp53nDante::staticSubSecondaryChanged};
        const char* const names[4] = {"staticIpPrimary", "staticIpSecondary", "staticSubPrimary", "staticSubSecondary"};
        receivedAddress(behind(rest, Dante::PARAM_STATIC), value, s, fields, changed, names);
    } else if (hasKey(rest, macPri)) {
        store("macAdressPrimary", d.macPrimary, reply::macPairs(value), &Rp53nDante::macAdressPrimaryChanged);
    } else if (hasKey(rest, macSec)) {
        store("macAdressSecondary", d.macSecondary, reply::macPairs(value), &Rp53nDante::macAdressSecondaryChanged);
    } else {
        qDebug() << "receivedDataRP53NDante" << "未実装" << s;
    }
}

void Rp53nDante::receivedAddress(QStringView rest, QStringView value, const QString& s, QString* fields[4],
                                 const Signal signals_[4], const char* const names[4])
{
    const QString keys[4] = {
        path({Dante::PARAM_IP, Dante::PARAM_PRI}),
        path({Dante::PARAM_IP, Dante::PARAM_SEC}),
        path({Dante::PARAM_SUB, Dante::PARAM_PRI}),
        path({Dante::PARAM_SUB, Dante::PARAM_SEC}),
    };
    for (int i = 0; i < 4; ++i) {
        if (hasKey(rest, keys[i])) {
            markReported(names[i]);
            store(*fields[i], value.toString(), signals_[i]);
            return;
        }
    }
    qDebug() << "receivedDataRP53NDante" << "未実装" << s;
}

QString Rp53nDante::networkItem(const QString& keyPath, const QString& value)
{
    return path({Dante::PARAM, Dante::PARAM_NETWORK, keyPath}) + u':' + value;
}

void Rp53nDante::sendAddress(const char* setter, const QString& keyPath, const QString& s)
{
    if (!command::refusedAddresses(m_link, setter, {s}))
        m_link.set(networkItem(keyPath, s));
}

void Rp53nDante::sendChoice(const char* setter, int i, const QString& key, const QString& word0,
                            const QString& word1)
{
    if (i != 0 && i != 1) {
        qDebug() << setter << "out of range" << i;
        return;
    }
    m_link.set(networkItem(key, i == 0 ? word0 : word1));
}

void Rp53nDante::danteNetworkApply()
{
    m_link.set(networkItem(Dante::PARAM_APPLY, exeWord));
}

void Rp53nDante::setNetworkSwitch(int i)
{
    sendChoice("setNetworkSwitch", i, Dante::PARAM_SWITCH, switchedWord, redundantWord);
}

void Rp53nDante::setDhcpPrimary(int i)
{
    sendChoice("setDhcpPrimary", i, path({Dante::PARAM_DHCP, Dante::PARAM_PRI}), onWord, offWord);
}

void Rp53nDante::setDhcpSecondary(int i)
{
    sendChoice("setDhcpSecondary", i, path({Dante::PARAM_DHCP, Dante::PARAM_SEC}), onWord, offWord);
}

void Rp53nDante::setCurrentIpPrimary(const QString& s)
{
    sendAddress("setCurrentIpPrimary", path({Dante::PARAM_CURR, Dante::PARAM_IP, Dante::PARAM_PRI}), s);
}

void Rp53nDante::setCurrentIpSecondary(const QString& s)
{
    sendAddress("setCurrentIpSecondary", path({Dante::PARAM_CURR, Dante::PARAM_IP, Dante::PARAM_SEC}), s);
}

void Rp53nDante::setCurrentSubPrimary(const QString& s)
{
    sendAddress("setCurrentSubPrimary", path({Dante::PARAM_CURR, Dante::PARAM_SUB, Dante::PARAM_PRI}), s);
}

void Rp53nDante::setCurrentSubSecondary(const QString& s)
{
    sendAddress("setCurrentSubSecondary", path({Dante::PARAM_CURR, Dante::PARAM_SUB, Dante::PARAM_SEC}), s);
}

void Rp53nDante::setStaticIpPrimary(const QString& s)
{
    sendAddress("setStaticIpPrimary", path({Dante::PARAM_STATIC, Dante::PARAM_IP, Dante::PARAM_PRI}), s);
}

void Rp53nDante::setStaticIpSecondary(const QString& s)
{
    sendAddress("setStaticIpSecondary", path({Dante::PARAM_STATIC, Dante::PARAM_IP, Dante::PARAM_SEC}), s);
}

void Rp53nDante::setStaticSubPrimary(const QString& s)
{
    sendAddress("setStaticSubPrimary", path({Dante::PARAM_STATIC, Dante::PARAM_SUB, Dante::PARAM_PRI}), s);
}

void Rp53nDante::setStaticSubSecondary(const QString& s)
{
    sendAddress("setStaticSubSecondary", path({Dante::PARAM_STATIC, Dante::PARAM_SUB, Dante::PARAM_SEC}), s);
}

void Rp53nDante::setDanteNetworkSettings(int netSwitch, int priDHCP, const QString& priIp, const QString& priSub,
                                         int secDHCP, const QString& secIp, const QString& secSub)
{
    QStringList items;
    QStringList statics;
    items.append(networkItem(Dante::PARAM_SWITCH, netSwitch == 0 ? switchedWord : redundantWord));
    items.append(networkItem(path({Dante::PARAM_DHCP, Dante::PARAM_PRI}), priDHCP == 0 ? onWord : offWord));
    if (priDHCP == 1) {
        items.append(networkItem(path({Dante::PARAM_STATIC, Dante::PARAM_IP, Dante::PARAM_PRI}), priIp));
        items.append(networkItem(path({Dante::PARAM_STATIC, Dante::PARAM_SUB, Dante::PARAM_PRI}), priSub));
        statics << priIp << priSub;
    }
    if (netSwitch == 1) {
        items.append(networkItem(path({Dante::PARAM_DHCP, Dante::PARAM_SEC}), secDHCP == 0 ? onWord : offWord));
        if (secDHCP == 1) {
            items.append(networkItem(path({Dante::PARAM_STATIC, Dante::PARAM_IP, Dante::PARAM_SEC}), secIp));
            items.append(networkItem(path({Dante::PARAM_STATIC, Dante::PARAM_SUB, Dante::PARAM_SEC}), secSub));
            statics << secIp << secSub;
        }
    }
    items.append(networkItem(Dante::PARAM_APPLY, exeWord));

    // The apply reboots the module into what it carries: an incomplete
    // address would cut it off the network.
    if (command::refusedAddresses(m_link, "setDanteNetworkSettings", statics))
        return;
    const QString text = items.join(u' ');
    qDebug() << "setDanteNetworkSettings" << text;
    m_link.set(text);
}
