#include "cataloguedevice.h"

namespace {

QString path(const QString& a, const QString& b)
{
    return a + u'/' + b;
}

QString path(const QString& a, int n, const QString& b)
{
    return a + u'/' + QString::number(n) + u'/' + b;
}

} // namespace

QStringList Device::getInitializeStrings() const
{
    static const QStringList keys{
        PARAM_NAME,
        PARAM_MODELNAME,
        PARAM_DANTENAME,
        PARAM_LOGINNAME,
        PARAM_SYSTEMVERSION,
        PARAM_PROTOCOLVERSION,
        PARAM_FPGAVERSION,
        PARAM_SERIALNUMBER,
        PARAM_SAMPLE,
        path(PARAM_REFLEVEL, PARAM_DIGITAL),
        path(PARAM_REFLEVEL, PARAM_ANALOG),
        PARAM_UNITID,
        PARAM_HEADROOM,
    };
    return keys;
}

QStringList Battery::getInitializeStrings() const
{
    static const QStringList keys{PARAM_MINVOLT, PARAM_ALERTVOLT, PARAM_CURRENTVOLT, PARAM_ALERTSTATUS,
                                  PARAM_ALERTPERMIT};
    return keys;
}

QStringList Led::getInitializeStrings() const
{
    static const QStringList keys{PARAM_BRIGHTNESS};
    return keys;
}

QStringList Network::getInitializeStrings() const
{
    static const QStringList keys{
        PARAM_PASSWORD,
        path(PARAM_DHCP, PARAM_ENABLE),
        path(PARAM_DHCP, PARAM_IPADDRESS),
        path(PARAM_DHCP, PARAM_SUBNET),
        path(PARAM_DHCP, PARAM_GATEWAY),
        PARAM_IPADDRESS,
        PARAM_SUBNET,
        PARAM_GATEWAY,
        PARAM_MACADDRESS,
    };
    return keys;
}

QStringList Remote::getInitializeStrings() const
{
    static const QStringList keys{PARAM_BAUDRATE, PARAM_PALITYBIT, PARAM_STOPBIT, PARAM_DATALENGTH};
    return keys;
}

QStringList Fan::getInitializeStrings() const
{
    static const QStringList keys{PARAM_DUTY, PARAM_CNT};
    return keys;
}

QStringList Priority::getInitializeStrings() const
{
    static const QStringList keys{PARAM_ID, path(PARAM_NETWORK_IP, PARAM_PRI), path(PARAM_NETWORK_IP, PARAM_SEC)};
    return keys;
}

Gpi::Gpi(QObject* parent)
    : QObject(parent)
{
}

QStringList Gpi::getInitializeStrings() const
{
    const QString muteIn = PARAM_MUTE + QStringLiteral("/IN");
    const QString muteOut = PARAM_MUTE + QStringLiteral("/OUT");
    QStringList keys;
    keys.reserve(553);
    // Switch mutes run switch by switch; LED mutes run direction by direction.
    for (int s = 1; s <= SWITCH_COUNT; ++s) {
        for (int i = 1; i <= MUTE_TARGET_COUNT; ++i)
            keys.append(path(PARAM_SWITCH, s, muteIn) + QString::number(i));
        for (int o = 1; o <= MUTE_TARGET_COUNT; ++o)
            keys.append(path(PARAM_SWITCH, s, muteOut) + QString::number(o));
    }
    for (int s = 1; s <= SWITCH_COUNT; ++s)
        keys.append(path(PARAM_SWITCH, s, PARAM_MODE));
    for (int s = 1; s <= SWITCH_COUNT; ++s)
        keys.append(path(PARAM_SWITCH, s, PARAM_FUNCTION));
    for (int l = 1; l <= LED_COUNT; ++l) {
        for (int i = 1; i <= MUTE_TARGET_COUNT; ++i)
            keys.append(path(PARAM_LED, l, muteIn) + QString::number(i));
    }
    for (int l = 1; l <= LED_COUNT; ++l) {
        for (int o = 1; o <= MUTE_TARGET_COUNT; ++o)
            keys.append(path(PARAM_LED, l, muteOut) + QString::number(o));
    }
    for (const QString& key : {PARAM_MODE, PARAM_STATUS, PARAM_FUNCTION}) {
        for (int l = 1; l <= LED_COUNT; ++l)
            keys.append(path(PARAM_LED, l, key));
    }
    keys.append(path(PARAM_CONTROL, PARAM_FUNCTION));
    return keys;
}

QStringList Area::getInitializeStrings() const
{
    QStringList keys{PARAM_NAME, PARAM_PASSWORD, PARAM_SRCSELECT_TARGET, PARAM_SRCSELECT_VOLUME};
    for (int k = 1; k <= SRCSELECT_SRC_COUNT; ++k)
        keys.append(PARAM_SRCSELECT_SRC + QString::number(k));
    for (int k = 1; k <= VOLUME_COUNT; ++k)
        keys.append(PARAM_VOLUME + QString::number(k));
    return keys;
}
