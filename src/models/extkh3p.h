#pragma once

#include "cataloguedevice.h"
#include "protocollink.h"
#include "reportedmodel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class MixerProtocol;

// Mirror of the four operator areas: name, password, source-select target
// with its volume visibility, 8 source slots and 4 volume slots each. It
// stores only from the device's reports and signals what changed; a name or
// password report is signalled even when unchanged, so that a field still
// showing an edit the device did not take shows the device's value again.
// The invokables only hand texts to the protocol client. Area and slot
// indices from the screens are 0-based; the device counts from 1.
class ExtKH3P : public ReportedModel
{
    Q_OBJECT
    Q_PROPERTY(QList<QString> areaName READ areaName NOTIFY areaNameChanged)
    Q_PROPERTY(QList<QString> areaPassword READ areaPassword NOTIFY areaPasswordChanged)
    Q_PROPERTY(QList<QString> areaVolume READ areaVolume NOTIFY areaVolumeChanged)
    Q_PROPERTY(QList<QString> areaSrcSelectTarget READ areaSrcSelectTarget NOTIFY areaSrcSelectTargetChanged)
    Q_PROPERTY(QList<QString> areaSrcSelectSrc READ areaSrcSelectSrc NOTIFY areaSrcSelectSrcChanged)
    Q_PROPERTY(QList<bool> areaSrcSelectVolume READ areaSrcSelectVolume NOTIFY areaSrcSelectVolumeChanged)

public:
    static constexpr int AREA_COUNT = 4;

    explicit ExtKH3P(QObject* parent = nullptr);

    // Bound by the hub; until then every text is dropped with a debug line.
    void setMixerProtocol(MixerProtocol* client);

    // The 16 keys of each area in one read.
    void initialize();
    // Back to the start for the next device.
    void resetState();

    // One reply item with "AREA/" cut off (2/SRCSELECT/SRC5:IN3).
    void receivedDataArea(const QString& item);

    QList<QString> areaName() const;
    QList<QString> areaPassword() const;
    // Area-major: area a, slot k at a * 4 + k.
    QList<QString> areaVolume() const;
    QList<QString> areaSrcSelectTarget() const;
    // Area-major: area a, slot k at a * 8 + k.
    QList<QString> areaSrcSelectSrc() const;
    QList<bool> areaSrcSelectVolume() const;

    // The name and password setters read the value back after setting it.
    Q_INVOKABLE void setAreaName(int n, const QString& s);
    // Refuses (signal only) a password another area already holds.
    Q_INVOKABLE void setAreaPassword(uint n, const QString& s);
    // Sets slot volNo and clears every other slot holding the same word.
    Q_INVOKABLE void setAreaVolume(int areaNo, int volNo, const QString& s);
    // "OFF" (any case) hides the target's volume first.
    Q_INVOKABLE void setAreaSrcSelectTarget(int n, const QString& s);
    // Sets slot srcNo and clears every other slot holding the same word.
    Q_INVOKABLE void setAreaSrcSelectSrc(int areaNo, int srcNo, const QString& s);
    Q_INVOKABLE void setAreaSrcSelectVolume(int n, bool b);

signals:
    void areaNameChanged();
    void areaPasswordChanged();
    void areaVolumeChanged();
    void areaSrcSelectTargetChanged();
    void areaSrcSelectSrcChanged();
    void areaSrcSelectVolumeChanged();

private:
    void sendSet(const QString& text) const;
    void sendGet(const QString& text) const;
    // AREA/<n + 1>/<key>:<value>; the number is computed in 64 bits.
    void sendArea(qint64 n, const QString& key, const QString& value) const;
    // GET AREA/<n + 1>/<key> for one of the four areas; nothing otherwise.
    void readBack(qint64 n, const QString& key) const;
    // The area of a caller's index, or null with a debug line.
    const Area* area(const char* caller, qint64 n) const;
    // Sets one slot of an area and clears its other slots holding s.
    template <std::size_t N>
    void setSlot(const char* setter, int areaNo, int slotNo, const QString& s, const QString& keyword,
                 std::array<QString, N> Area::*slotField);

    ProtocolLink m_link;
    std::array<Area, AREA_COUNT> m_areas;
};
