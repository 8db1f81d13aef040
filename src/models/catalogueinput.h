#pragma once

#include "meterlevel.h"

#include <QString>
#include <QStringList>

// Protocol words of the input blocks and the records that mirror them.
// Values that the device reports as text are kept as text.

// Base of the analog input record: the meter fields every input shares.
class Input
{
public:
    static inline const QString PARAM_METER = QStringLiteral("METER");
    static inline const QString PARAM_SENDMETER = QStringLiteral("SEND");
    static inline const QString PARAM_POSTMETER = QStringLiteral("POST");
    static inline const QString PARAM_POSTMETER_ON = QStringLiteral("ON");
    static inline const QString PARAM_POSTMETER_OFF = QStringLiteral("OFF");

    Input() = default;
    Input(const Input&) = default;
    Input& operator=(const Input&) = default;
    virtual ~Input();

    // Keys read after login, relative to <block>/<n>/. None for the base.
    virtual QStringList getInitializeStrings() const;

    bool postMeter = false;
    double postMeterData = meterStartDb;
    bool sendMeter = false;
    double sendMeterData = meterStartDb;
};

// Compressor of an analog input (ANLGIN/<n>/COMP/<key>).
class Comp
{
public:
    static inline const QString PARAM = QStringLiteral("COMP");
    static inline const QString PARAM_ENABLE = QStringLiteral("ENABLE");
    static inline const QString PARAM_ENABLE_ON = QStringLiteral("ON");
    static inline const QString PARAM_ENABLE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_THRESHOLD = QStringLiteral("THRE");
    static inline const QString PARAM_RATIO = QStringLiteral("RATIO");
    static inline const QString PARAM_GAIN = QStringLiteral("GAIN");
    static inline const QString PARAM_ATTACK = QStringLiteral("ATK");
    static inline const QString PARAM_RELEASE = QStringLiteral("REL");
    static inline const QString PARAM_GRMETER = QStringLiteral("METER");
    static inline const QString PARAM_GRMETER_ON = QStringLiteral("ON");
    static inline const QString PARAM_GRMETER_OFF = QStringLiteral("OFF");

    // Nothing of the compressor is read at login: texts start empty (the
    // model's reported() says what the device has given).
    bool enable = false;
    int threshold = 0;
    QString ratio; // "1000" stands for infinity
    QString gain;
    QString attack;
    QString release;
    bool grMeter = false;
    double grMeterData = 0.0;
};

// Four-band equaliser of an analog input (ANLGIN/<n>/EQ/<key>). The Q values
// are indices 0..6 into 0.25, 0.5, 1.0, 2.0, 4.0, 8.0, 16.0.
class InputEq
{
public:
    static inline const QString PARAM = QStringLiteral("EQ");
    static inline const QString PARAM_ENABLE = QStringLiteral("ENABLE");
    static inline const QString PARAM_ENABLE_ON = QStringLiteral("ON");
    static inline const QString PARAM_ENABLE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_LOWGAIN = QStringLiteral("LO/GAIN");
    static inline const QString PARAM_LOWFREQ = QStringLiteral("LO/FREQ");
    static inline const QString PARAM_LOWCUT = QStringLiteral("LOWCUT");
    static inline const QString PARAM_LOWCUT_ON = QStringLiteral("ON");
    static inline const QString PARAM_LOWCUT_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_LOWMIDGAIN = QStringLiteral("1/GAIN");
    static inline const QString PARAM_LOWMIDFREQ = QStringLiteral("1/FREQ");
    static inline const QString PARAM_LOWMIDQ = QStringLiteral("1/Q");
    static inline const QString PARAM_HIGHMIDGAIN = QStringLiteral("2/GAIN");
    static inline const QString PARAM_HIGHMIDFREQ = QStringLiteral("2/FREQ");
    static inline const QString PARAM_HIGHMIDQ = QStringLiteral("2/Q");
    static inline const QString PARAM_HIGHGAIN = QStringLiteral("HI/GAIN");
    static inline const QString PARAM_HIGHFREQ = QStringLiteral("HI/FREQ");

    // Nothing of the EQ is read at login: texts start empty and Qs at -1
    // (the model's reported() says what the device has given).
    bool enable = false;
    QString lowGain;
    QString lowFreq;
    bool lowcut = false;
    QString lowMidGain;
    QString lowMidFreq;
    int lowMidQ = -1;
    QString highMidGain;
    QString highMidFreq;
    int highMidQ = -1;
    QString highGain;
    QString highFreq;

};

// One analog input (ANLGIN/<n>/...).
class InputAnalog : public Input
{
public:
    static inline const QString PARAM = QStringLiteral("ANLGIN");
    static inline const QString PARAM_NAME = QStringLiteral("NAME");
    static inline const QString PARAM_MUTE = QStringLiteral("MUTE");
    static inline const QString PARAM_MUTE_ON = QStringLiteral("ON");
    static inline const QString PARAM_MUTE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_PHANTOM = QStringLiteral("PHANT");
    static inline const QString PARAM_PHANTOM_ON = QStringLiteral("ON");
    static inline const QString PARAM_PHANTOM_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_PAD = QStringLiteral("PAD");
    static inline const QString PARAM_PAD_ON = QStringLiteral("ON");
    static inline const QString PARAM_PAD_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_GAIN = QStringLiteral("GAIN");
    static inline const QString PARAM_TRIM = QStringLiteral("TRIM");
    static inline const QString PARAM_SELECT = QStringLiteral("SEL");
    static inline const QString PARAM_SELECT_MIC = QStringLiteral("MIC");
    static inline const QString PARAM_SELECT_LINE = QStringLiteral("LINE");
    static inline const QString PARAM_PHASE = QStringLiteral("PHASE");
    static inline const QString PARAM_PHASE_NORMAL = QStringLiteral("NOR");
    static inline const QString PARAM_PHASE_INVERSE = QStringLiteral("INV");
    static inline const QString PARAM_ALC = QStringLiteral("ALC");
    static inline const QString PARAM_ALC_ON = QStringLiteral("ON");
    static inline const QString PARAM_ALC_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_PREMETER = QStringLiteral("PRE");
    static inline const QString PARAM_PREMETER_ON = QStringLiteral("ON");
    static inline const QString PARAM_PREMETER_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_FADER = QStringLiteral("FADER");

    // NAME, GAIN, PHANT, PAD; a new list on every call.
    QStringList getInitializeStrings() const override;

    QString name;
    bool mute = false;
    bool phantom = false;
    bool pad = false;
    int gain = 12;
    double preMeterData = meterStartDb;
    bool sel = false; // true: microphone, false: line
    QString trim = QStringLiteral("0.0");
    bool phase = false; // true: inverted
    bool alc = false;
    bool preMeter = false;
    QString fader; // empty: no level reported yet
    Comp comp;
    InputEq eq;
};

// One Dante input (DANTEIN/<n>/...).
class InputDante
{
public:
    static inline const QString PARAM = QStringLiteral("DANTEIN");
    static inline const QString PARAM_NAME = QStringLiteral("NAME");
    static inline const QString PARAM_METER = QStringLiteral("METER");
    static inline const QString PARAM_METER_ON = QStringLiteral("ON");
    static inline const QString PARAM_METER_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_DROUTING = QStringLiteral("DROUTING");
    static inline const QString PARAM_DEVICENAME = QStringLiteral("DEVICENAME");
    static inline const QString PARAM_CHNAME = QStringLiteral("CHNAME");
    static inline const QString PARAM_ENABLE = QStringLiteral("ENABLE");
    static inline const QString PARAM_ENABLE_ON = QStringLiteral("ON");
    static inline const QString PARAM_ENABLE_OFF = QStringLiteral("OFF");

    // NAME, DROUTING/DEVICENAME, DROUTING/CHNAME; a new list on every call.
    QStringList getInitializeStrings() const;

    QString name;
    double meterData = meterStartDb;
    bool postMeter = false; // no reply sets it
    QString deviceName;     // transmitting device of the Dante routing
    QString chName;         // transmitting channel of the Dante routing
    bool enable = false;    // routing switch; not published
};

// One AES input (AESIN/<n>/...). Its fader starts empty.
class InputAes
{
public:
    static inline const QString PARAM = QStringLiteral("AESIN");
    static inline const QString PARAM_NAME = QStringLiteral("NAME");
    static inline const QString PARAM_FADER = QStringLiteral("FADER");
    static inline const QString PARAM_MUTE = QStringLiteral("MUTE");
    static inline const QString PARAM_MUTE_ON = QStringLiteral("ON");
    static inline const QString PARAM_MUTE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_METER = QStringLiteral("METER");
    static inline const QString PARAM_METER_ON = QStringLiteral("ON");
    static inline const QString PARAM_METER_OFF = QStringLiteral("OFF");

    QString name;
    QString fader;
    bool mute = false;
    double meterData = meterStartDb;
    bool meter = false;
};

// The USB input's block word; the mix model names its sends with it.
class InputUsb
{
public:
    static inline const QString PARAM = QStringLiteral("USBIN");
};
