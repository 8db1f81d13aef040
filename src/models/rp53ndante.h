#pragma once

#include "cataloguedante.h"
#include "protocollink.h"
#include "reportedmodel.h"

#include <QObject>
#include <QString>

class MixerProtocol;

// Mirror of the stage box's Dante module: identity and versions, port mode,
// DHCP, current and static addresses and the MAC address per port. It
// changes only from the device's reports; the invokables only hand texts to
// the protocol client. The int encodings are the screens' selector indexes.
class Rp53nDante : public ReportedModel
{
    Q_OBJECT
    Q_PROPERTY(QString manufactureName READ manufactureName NOTIFY manufactureNameChanged)
    Q_PROPERTY(QString danteModelName READ danteModelName NOTIFY danteModelNameChanged)
    Q_PROPERTY(QString proVersion READ proVersion NOTIFY proVersionChanged)
    Q_PROPERTY(QString softVersion READ softVersion NOTIFY softVersionChanged)
    Q_PROPERTY(QString firmVersion READ firmVersion NOTIFY firmVersionChanged)
    Q_PROPERTY(QString danteModel READ danteModel NOTIFY danteModelChanged)
    Q_PROPERTY(QString danteFirmVersion READ danteFirmVersion NOTIFY danteFirmVersionChanged)
    Q_PROPERTY(QString hardVersion READ hardVersion NOTIFY hardVersionChanged)
    Q_PROPERTY(QString romVersion READ romVersion NOTIFY romVersionChanged)
    Q_PROPERTY(int networkSwitch READ networkSwitch NOTIFY networkSwitchChanged)
    Q_PROPERTY(int dhcpPrimary READ dhcpPrimary NOTIFY dhcpPrimaryChanged)
    Q_PROPERTY(int dhcpSecondary READ dhcpSecondary NOTIFY dhcpSecondaryChanged)
    Q_PROPERTY(QString currentIpPrimary READ currentIpPrimary NOTIFY currentIpPrimaryChanged)
    Q_PROPERTY(QString currentIpSecondary READ currentIpSecondary NOTIFY currentIpSecondaryChanged)
    Q_PROPERTY(QString currentSubPrimary READ currentSubPrimary NOTIFY currentSubPrimaryChanged)
    Q_PROPERTY(QString currentSubSecondary READ currentSubSecondary NOTIFY currentSubSecondaryChanged)
    Q_PROPERTY(QString staticIpPrimary READ staticIpPrimary NOTIFY staticIpPrimaryChanged)
    Q_PROPERTY(QString staticIpSecondary READ staticIpSecondary NOTIFY staticIpSecondaryChanged)
    Q_PROPERTY(QString staticSubPrimary READ staticSubPrimary NOTIFY staticSubPrimaryChanged)
    Q_PROPERTY(QString staticSubSecondary READ staticSubSecondary NOTIFY staticSubSecondaryChanged)
    Q_PROPERTY(QString macAdressPrimary READ macAdressPrimary NOTIFY macAdressPrimaryChanged)
    Q_PROPERTY(QString macAdressSecondary READ macAdressSecondary NOTIFY macAdressSecondaryChanged)

public:
    // networkSwitch: 0 switched, 1 redundant; dhcp*: 0 DHCP on, 1 off
    // (static); -1 before a report and for any other word.
    static constexpr int UNKNOWN = -1;

    explicit Rp53nDante(QObject* parent = nullptr);

    // Bound by the hub; until then every text and notice is dropped.
    void setMixerProtocol(MixerProtocol* client);

    // The read after login: 22 items in one text.
    void initialize();
    // Back to the start for the next device.
    void resetState();

    // Reply items of the DANTE block, "DANTE/" cut off.
    void receivedDataRP53NDante(const QString& s);

    QString manufactureName() const { return m_dante.manufactureName; }
    QString danteModelName() const { return m_dante.modelName; }
    QString proVersion() const { return m_dante.proVersion; }
    QString softVersion() const { return m_dante.softVersion; }
    QString firmVersion() const { return m_dante.firmVersion; }
    QString danteModel() const { return m_dante.danteModel; }
    QString danteFirmVersion() const { return m_dante.danteFirmVersion; }
    QString hardVersion() const { return m_dante.hardVersion; }
    QString romVersion() const { return m_dante.romVersion; }
    int networkSwitch() const { return m_dante.networkSwitch; }
    int dhcpPrimary() const { return m_dante.dhcpPrimary; }
    int dhcpSecondary() const { return m_dante.dhcpSecondary; }
    QString currentIpPrimary() const { return m_dante.currentIpPrimary; }
    QString currentIpSecondary() const { return m_dante.currentIpSecondary; }
    QString currentSubPrimary() const { return m_dante.currentSubPrimary; }
    QString currentSubSecondary() const { return m_dante.currentSubSecondary; }
    QString staticIpPrimary() const { return m_dante.staticIpPrimary; }
    QString staticIpSecondary() const { return m_dante.staticIpSecondary; }
    QString staticSubPrimary() const { return m_dante.staticSubPrimary; }
    QString staticSubSecondary() const { return m_dante.staticSubSecondary; }
    QString macAdressPrimary() const { return m_dante.macPrimary; }
    QString macAdressSecondary() const { return m_dante.macSecondary; }

    Q_INVOKABLE void danteNetworkApply();
    Q_INVOKABLE void setNetworkSwitch(int i);
    Q_INVOKABLE void setDhcpPrimary(int i);
    Q_INVOKABLE void setDhcpSecondary(int i);
    // Single addresses: refused unless a dotted quad.
    Q_INVOKABLE void setCurrentIpPrimary(const QString& s);
    Q_INVOKABLE void setCurrentIpSecondary(const QString& s);
    Q_INVOKABLE void setCurrentSubPrimary(const QString& s);
    Q_INVOKABLE void setCurrentSubSecondary(const QString& s);
    Q_INVOKABLE void setStaticIpPrimary(const QString& s);
    Q_INVOKABLE void setStaticIpSecondary(const QString& s);
    Q_INVOKABLE void setStaticSubPrimary(const QString& s);
    Q_INVOKABLE void setStaticSubSecondary(const QString& s);
    // The network pop-up: mode, DHCP and static addresses with the apply
    // command, in one text. Refused whole when a static address it carries
    // is not a dotted quad, since the apply reboots the module into it.
    Q_INVOKABLE void setDanteNetworkSettings(int netSwitch, int priDHCP, const QString& priIp, const QString& priSub,
                                             int secDHCP, const QString& secIp, const QString& secSub);

signals:
    void manufactureNameChanged();
    void danteModelNameChanged();
    void proVersionChanged();
    void softVersionChanged();
    void firmVersionChanged();
    void danteModelChanged();
    void danteFirmVersionChanged();
    void hardVersionChanged();
    void romVersionChanged();
    void networkSwitchChanged();
    void dhcpPrimaryChanged();
    void dhcpSecondaryChanged();
    void currentIpPrimaryChanged();
    void currentIpSecondaryChanged();
    void currentSubPrimaryChanged();
    void currentSubSecondaryChanged();
    void staticIpPrimaryChanged();
    void staticIpSecondaryChanged();
    void staticSubPrimaryChanged();
    void staticSubSecondaryChanged();
    void macAdressPrimaryChanged();
    void macAdressSecondaryChanged();

private:
    struct DanteRecord : Dante
    {
        QString manufactureName;
        QString modelName;
        QString proVersion;
        QString softVersion;
        QString firmVersion;
        QString danteModel;
        QString danteFirmVersion;
        QString hardVersion;
        QString romVersion;
        int networkSwitch = UNKNOWN;
        int dhcpPrimary = UNKNOWN;
        int dhcpSecondary = UNKNOWN;
        QString currentIpPrimary;
        QString currentIpSecondary;
        QString currentSubPrimary;
        QString currentSubSecondary;
        QString staticIpPrimary;
        QString staticIpSecondary;
        QString staticSubPrimary;
        QString staticSubSecondary;
        QString macPrimary;
        QString macSecondary;
    };

    using Signal = void (Rp53nDante::*)();

    // Marks the property reported, then stores a value that differs and
    // emits.
    void store(const char* property, QString& field, const QString& value, Signal changed)
    {
        markReported(property);
        store(field, value, changed);
    }
    // A choice the model could not read (UNKNOWN) is stored but no report.
    void store(const char* property, int& field, int value, Signal changed)
    {
        if (value != UNKNOWN)
            markReported(property);
        store(field, value, changed);
    }
    template <typename T>
    void store(T& field, const T& value, Signal changed)
    {
        if (field == value)
            return;
        field = value;
        emit(this->*changed)();
    }

    void receivedInfo(QStringView rest, QStringView value, const QString& s);
    void receivedNetwork(QStringView rest, QStringView value, const QString& s);
    // The four address fields of CURR or STATIC: rest is IP|SUB/PRI|SEC.
    // names: the properties of the four fields.
    void receivedAddress(QStringView rest, QStringView value, const QString& s, QString* fields[4],
                         const Signal signals_[4], const char* const names[4]);

    // DANTE/NETWORK/<keyPath>:<value>.
    static QString networkItem(const QString& keyPath, const QString& value);
    void sendAddress(const char* setter, const QString& keyPath, const QString& s);
    void sendChoice(const char* setter, int i, const QString& key, const QString& word0, const QString& word1);

    ProtocolLink m_link;
    DanteRecord m_dante;
};
