#pragma once

#include "meterlevel.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Protocol words of the mix blocks and the records of one mix bus.
// Wire forms: MIX/<n>/<key>, MIX/<n>/DUCK/<key>, MIX/<n>/ANC/<key>,
// MIX/<n>/ANC/GAP/<key>, MIX/<n>/<source>/<m>/MUTE|FADER and
// USBOUT/<n>/<source>/<m>/MUTE.

// One send from a source channel into a bus.
class SendLevel
{
public:
    static inline const QString PARAM_MUTE = QStringLiteral("MUTE");
    static inline const QString PARAM_MUTE_ON = QStringLiteral("ON");
    static inline const QString PARAM_MUTE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_FADER = QStringLiteral("FADER");

    QStringList getInitializeStrings() const;

    bool mute = false;
    QString fader; // empty: no level reported yet
    QStringList keys;
    QString source; // block word of the source, e.g. "ANLGIN"
    int index = 0;  // 0-based source channel
};

// Switch, level and meter of a bus with its three send groups. The groups are
// QVectors, so a copied record owns its own sends.
class UsbOut
{
public:
    static inline const QString PARAM = QStringLiteral("USBOUT");
    static inline const QString PARAM_MUTE = QStringLiteral("MUTE");
    static inline const QString PARAM_MUTE_ON = QStringLiteral("ON");
    static inline const QString PARAM_MUTE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_FADER = QStringLiteral("FADER");
    static inline const QString PARAM_METER = QStringLiteral("METER");
    static inline const QString PARAM_METER_ON = QStringLiteral("ON");
    static inline const QString PARAM_METER_OFF = QStringLiteral("OFF");

    // Builds the three groups: entry i of a group has the group's source word
    // and index i. A count of 0 (or less) gives an empty group.
    void initSendLevel(const QString& source1, int count1, const QString& source2, int count2,
                       const QString& source3, int count3);

    QStringList getInitializeStrings() const;

    bool mute = false;
    QString fader; // empty: no level reported yet
    bool meter = false;
    double meterData = meterStartDb;
    QVector<SendLevel> sendLevel1;
    QVector<SendLevel> sendLevel2;
    QVector<SendLevel> sendLevel3;

private:
    QStringList getInitializeStringsBody() const;
};

// Ducking of a bus (MIX/<n>/DUCK/<key>). The attack key is "ATT" here, "ATK"
// in the compressor and limiter.
class Ducking
{
public:
    static inline const QString PARAM = QStringLiteral("DUCK");
    static inline const QString PARAM_ENABLE = QStringLiteral("ENABLE");
    static inline const QString PARAM_ENABLE_ON = QStringLiteral("ON");
    static inline const QString PARAM_ENABLE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_SRC = QStringLiteral("SRC");
    static inline const QString PARAM_THRESHOLD = QStringLiteral("THRE");
    static inline const QString PARAM_ATTACK = QStringLiteral("ATT");
    static inline const QString PARAM_RELEASE = QStringLiteral("REL");

    QStringList getInitializeStrings() const;

    // Nothing reads a bus at login: every value is unknown until the device
    // reports it (the model's reported()).
    bool enable = false;
    QString src;
    QString threshold;
    QString attenuate;
    QString release;
};

// Ambient noise compensation of a bus (MIX/<n>/ANC/<key>; the gap keys sit
// one level deeper, MIX/<n>/ANC/GAP/<key>).
class Anc
{
public:
    static inline const QString PARAM = QStringLiteral("ANC");
    static inline const QString PARAM_ENABLE = QStringLiteral("ENABLE");
    static inline const QString PARAM_ENABLE_ON = QStringLiteral("ON");
    static inline const QString PARAM_ENABLE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_SRC = QStringLiteral("SRC");
    static inline const QString PARAM_THRESHOLD = QStringLiteral("THRE");
    static inline const QString PARAM_GAP = QStringLiteral("GAP");
    static inline const QString PARAM_GAP_TIME = QStringLiteral("TIME");
    static inline const QString PARAM_GAP_THRESHOLD = QStringLiteral("THRE");
    static inline const QString PARAM_MAXGAIN = QStringLiteral("MAXGAIN");
    static inline const QString PARAM_MINGAIN = QStringLiteral("MINGAIN");
    static inline const QString PARAM_RATIO = QStringLiteral("RATIO");
    static inline const QString PARAM_TIME = QStringLiteral("TIME");

    QStringList getInitializeStrings() const;

    // Every value is unknown until the device reports it.
    bool enable = false;
    QString src;
    QString threshold;
    QString gapTime;
    QString gapThreshold;
    QString gainMax;
    QString gainMin;
    QString ratio;
    QString time;
};

// One mix bus: 16 analog-input sends, no USB-input sends, 16 Dante-input
// sends, a name, ducking and ANC. A plain value type: copies are independent.
class Mix
{
public:
    static inline const QString PARAM = QStringLiteral("MIX");
    static inline const QString PARAM_NAME = QStringLiteral("NAME");

    static constexpr int ANLGIN_SEND_COUNT = 16;
    static constexpr int USBIN_SEND_COUNT = 0;
    static constexpr int DANTEIN_SEND_COUNT = 16;

    Mix();

    QStringList getInitializeStrings() const;

    UsbOut usbOut; // groups: 1 analog, 2 USB input, 3 Dante
    QString name;
    Ducking ducking;
    Anc anc;
};
