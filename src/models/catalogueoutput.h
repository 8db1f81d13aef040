#pragma once

#include "meterlevel.h"

#include <QString>
#include <QStringList>

#include <array>

// Protocol words of the output blocks and the records of one output.
// Wire forms: ANLGOUT/<n>/<key>, ANLGOUT/<n>/EQ/<key>, ANLGOUT/<n>/LIMIT/<key>,
// ANLGOUT/<n>/DELAY/ENABLE|TIME, ANLGOUT/<n>/TESTTONE, TESTTONE/<key>,
// DANTEOUT/<n>/<key>, AESOUT/<n>/<key>.

// Abstract base of the analog output record: the words and fields every
// output shares.
class Output
{
public:
    static inline const QString PARAM_MUTE = QStringLiteral("MUTE");
    static inline const QString PARAM_MUTE_ON = QStringLiteral("ON");
    static inline const QString PARAM_MUTE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_FADER = QStringLiteral("FADER");
    static inline const QString PARAM_METER = QStringLiteral("METER");
    static inline const QString PARAM_METER_ON = QStringLiteral("ON");
    static inline const QString PARAM_METER_OFF = QStringLiteral("OFF");

    Output() = default;
    Output(const Output&) = default;
    Output& operator=(const Output&) = default;
    virtual ~Output();

    // Keys read after login, relative to <block>/<n>/.
    virtual QStringList getInitializeStrings() const = 0;

    bool mute = false;
    QString fader; // empty: no level reported yet
    bool meter = false;
    double meterData = meterStartDb;
};

// Equaliser of an analog output: shelves, cuts and eight bands. Band k
// (1..8) is element k-1; the Q values are indices 0..6 into
// 0.25, 0.5, 1.0, 2.0, 4.0, 8.0, 16.0.
class OutputEq
{
public:
    static constexpr int BAND_COUNT = 8;

    static inline const QString PARAM = QStringLiteral("EQ");
    static inline const QString PARAM_ENABLE = QStringLiteral("ENABLE");
    static inline const QString PARAM_ENABLE_ON = QStringLiteral("ON");
    static inline const QString PARAM_ENABLE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_LOWGAIN = QStringLiteral("LO/GAIN");
    static inline const QString PARAM_LOWFREQ = QStringLiteral("LO/FREQ");
    static inline const QString PARAM_LOWCUT = QStringLiteral("LOWCUT");
    static inline const QString PARAM_LOWCUT_ON = QStringLiteral("ON");
    static inline const QString PARAM_LOWCUT_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_GAIN1 = QStringLiteral("1/GAIN");
    static inline const QString PARAM_GAIN2 = QStringLiteral("2/GAIN");
    static inline const QString PARAM_GAIN3 = QStringLiteral("3/GAIN");
    static inline const QString PARAM_GAIN4 = QStringLiteral("4/GAIN");
    static inline const QString PARAM_GAIN5 = QStringLiteral("5/GAIN");
    static inline const QString PARAM_GAIN6 = QStringLiteral("6/GAIN");
    static inline const QString PARAM_GAIN7 = QStringLiteral("7/GAIN");
    static inline const QString PARAM_GAIN8 = QStringLiteral("8/GAIN");
    static inline const QString PARAM_FREQ1 = QStringLiteral("1/FREQ");
    static inline const QString PARAM_FREQ2 = QStringLiteral("2/FREQ");
    static inline const QString PARAM_FREQ3 = QStringLiteral("3/FREQ");
    static inline const QString PARAM_FREQ4 = QStringLiteral("4/FREQ");
    static inline const QString PARAM_FREQ5 = QStringLiteral("5/FREQ");
    static inline const QString PARAM_FREQ6 = QStringLiteral("6/FREQ");
    static inline const QString PARAM_FREQ7 = QStringLiteral("7/FREQ");
    static inline const QString PARAM_FREQ8 = QStringLiteral("8/FREQ");
    static inline const QString PARAM_Q1 = QStringLiteral("1/Q");
    static inline const QString PARAM_Q2 = QStringLiteral("2/Q");
    static inline const QString PARAM_Q3 = QStringLiteral("3/Q");
    static inline const QString PARAM_Q4 = QStringLiteral("4/Q");
    static inline const QString PARAM_Q5 = QStringLiteral("5/Q");
    static inline const QString PARAM_Q6 = QStringLiteral("6/Q");
    static inline const QString PARAM_Q7 = QStringLiteral("7/Q");
    static inline const QString PARAM_Q8 = QStringLiteral("8/Q");
    static inline const QString PARAM_HIGHGAIN = QStringLiteral("HI/GAIN");
    static inline const QString PARAM_HIGHFREQ = QStringLiteral("HI/FREQ");
    static inline const QString PARAM_HIGHCUT = QStringLiteral("HIGHCUT");
    static inline const QString PARAM_HIGHCUT_ON = QStringLiteral("ON");
    static inline const QString PARAM_HIGHCUT_OFF = QStringLiteral("OFF");

    // Nothing of the EQ is read at login: texts start empty and Qs at -1
    // (the model's reported() says what the device has given).
    bool enable = false;
    QString lowGain;
    QString lowFreq;
    bool lowcut = false;
    std::array<QString, BAND_COUNT> gain;
    std::array<QString, BAND_COUNT> freq;
    std::array<int, BAND_COUNT> q{-1, -1, -1, -1, -1, -1, -1, -1};
    QString highGain;
    QString highFreq;
    bool highcut = false;
};

// Limiter of an analog output (ANLGOUT/<n>/LIMIT/<key>); its meter item is
// LIMIT/METER. Its values live in the analog output record.
class Limiter
{
public:
    static inline const QString PARAM = QStringLiteral("LIMIT");
    static inline const QString PARAM_ENABLE = QStringLiteral("ENABLE");
    static inline const QString PARAM_ENABLE_ON = QStringLiteral("ON");
    static inline const QString PARAM_ENABLE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_THRESHOLD = QStringLiteral("THRE");
    static inline const QString PARAM_ATTACK = QStringLiteral("ATK");
    static inline const QString PARAM_RELEASE = QStringLiteral("REL");
    static inline const QString PARAM_INDICATOR = QStringLiteral("METER");
    static inline const QString PARAM_INDICATOR_ON = QStringLiteral("ON");
    static inline const QString PARAM_INDICATOR_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_METER = QStringLiteral("METER");
};

// The unit-wide test tone (TESTTONE/<key>).
class TestTone
{
public:
    static inline const QString PARAM = QStringLiteral("TESTTONE");
    static inline const QString PARAM_ENABLE = QStringLiteral("ENABLE");
    static inline const QString PARAM_ENABLE_ON = QStringLiteral("ON");
    static inline const QString PARAM_ENABLE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_PATTERN = QStringLiteral("PATT");
    static inline const QString PARAM_SAMPLE = QStringLiteral("FREQ");
    static inline const QString PARAM_VOLUME = QStringLiteral("GAIN");
};

// One analog output (ANLGOUT/<n>/...).
class OutputAnalog : public Output
{
public:
    static inline const QString PARAM = QStringLiteral("ANLGOUT");
    static inline const QString PARAM_NAME = QStringLiteral("NAME");
    static inline const QString PARAM_ROUTING = QStringLiteral("ROUTING");
    static inline const QString PARAM_PHASE = QStringLiteral("PHASE");
    static inline const QString PARAM_PHASE_NORMAL = QStringLiteral("NOR");
    static inline const QString PARAM_PHASE_INVERSE = QStringLiteral("INV");
    static inline const QString PARAM_DELAY = QStringLiteral("DELAY");
    static inline const QString PARAM_DELAYENABLE = QStringLiteral("ENABLE");
    static inline const QString PARAM_DELAYENABLE_ON = QStringLiteral("ON");
    static inline const QString PARAM_DELAYENABLE_OFF = QStringLiteral("OFF");
    static inline const QString PARAM_DELAYTIME = QStringLiteral("TIME");
    static inline const QString PARAM_TESTTONEENABLE = QStringLiteral("TESTTONE");
    static inline const QString PARAM_TESTTONEENABLE_ON = QStringLiteral("ON");
    static inline const QString PARAM_TESTTONEENABLE_OFF = QStringLiteral("OFF");

    // MUTE; a new list on every call.
    QStringList getInitializeStrings() const override;

    // Only the mute is read at login: the rest starts unknown (empty, or its
    // known flag false) until the device reports it.
    QString name;
    QString routing;
    bool phase = false; // true: inverted
    bool delayEnable = false;
    QString delayTime; // empty: not reported yet
    bool testToneEnable = false;
    OutputEq eq;
    bool limiterEnable = false;
    QString limiterThreshold;
    QString limiterAttack;
    QString limiterRelease;
    bool limiterIndicator = false;
};

// One Dante output (DANTEOUT/<n>/...).
class OutputDante
{
public:
    static inline const QString PARAM = QStringLiteral("DANTEOUT");
    static inline const QString PARAM_NAME = QStringLiteral("NAME");
    static inline const QString PARAM_ROUTING = QStringLiteral("ROUTING");

    QString name;
    QString routing;
};

// One AES output (AESOUT/<n>/...).
class OutputAes
{
public:
    static inline const QString PARAM = QStringLiteral("AESOUT");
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
