#pragma once

#include "catalogueoutput.h"
#include "lastsent.h"
#include "protocollink.h"
#include "reportedmodel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <array>

class MixerProtocol;

// Mirror of the outputs: 4 analog (with EQ, limiter, delay, test tone), 16
// Dante and 4 AES. It changes only from the device's reports (the reply and
// meter handlers) and from its own meter resets; the invokables only hand
// texts to the protocol client. Output indices from the screens are 0-based;
// the device counts from 1.
//
// Reported group: "anlgoutEq" (every EQ value of the output).
class OutputKH3P : public ReportedModel
{
    Q_OBJECT
    Q_PROPERTY(QList<QString> anlgoutName READ anlgoutName NOTIFY anlgoutNameChanged)
    Q_PROPERTY(QList<QString> anlgoutRouting READ anlgoutRouting NOTIFY anlgoutRoutingChanged)
    Q_PROPERTY(QList<bool> anlgoutEqEnable READ anlgoutEqEnable NOTIFY anlgoutEqEnableChanged)
    Q_PROPERTY(QList<QString> anlgoutEqLowGain READ anlgoutEqLowGain NOTIFY anlgoutEqLowGainChanged)
    Q_PROPERTY(QList<QString> anlgoutEqLowFreq READ anlgoutEqLowFreq NOTIFY anlgoutEqLowFreqChanged)
    Q_PROPERTY(QList<bool> anlgoutEqLowcut READ anlgoutEqLowcut NOTIFY anlgoutEqLowcutChanged)
    Q_PROPERTY(QList<QString> anlgoutEq1Gain READ anlgoutEq1Gain NOTIFY anlgoutEq1GainChanged)
    Q_PROPERTY(QList<QString> anlgoutEq1Freq READ anlgoutEq1Freq NOTIFY anlgoutEq1FreqChanged)
    Q_PROPERTY(QList<int> anlgoutEq1Q READ anlgoutEq1Q NOTIFY anlgoutEq1QChanged)
    Q_PROPERTY(QList<QString> anlgoutEq2Gain READ anlgoutEq2Gain NOTIFY anlgoutEq2GainChanged)
    Q_PROPERTY(QList<QString> anlgoutEq2Freq READ anlgoutEq2Freq NOTIFY anlgoutEq2FreqChanged)
    Q_PROPERTY(QList<int> anlgoutEq2Q READ anlgoutEq2Q NOTIFY anlgoutEq2QChanged)
    Q_PROPERTY(QList<QString> anlgoutEq3Gain READ anlgoutEq3Gain NOTIFY anlgoutEq3GainChanged)
    Q_PROPERTY(QList<QString> anlgoutEq3Freq READ anlgoutEq3Freq NOTIFY anlgoutEq3FreqChanged)
    Q_PROPERTY(QList<int> anlgoutEq3Q READ anlgoutEq3Q NOTIFY anlgoutEq3QChanged)
    Q_PROPERTY(QList<QString> anlgoutEq4Gain READ anlgoutEq4Gain NOTIFY anlgoutEq4GainChanged)
    Q_PROPERTY(QList<QString> anlgoutEq4Freq READ anlgoutEq4Freq NOTIFY anlgoutEq4FreqChanged)
    Q_PROPERTY(QList<int> anlgoutEq4Q READ anlgoutEq4Q NOTIFY anlgoutEq4QChanged)
    Q_PROPERTY(QList<QString> anlgoutEq5Gain READ anlgoutEq5Gain NOTIFY anlgoutEq5GainChanged)
    Q_PROPERTY(QList<QString> anlgoutEq5Freq READ anlgoutEq5Freq NOTIFY anlgoutEq5FreqChanged)
    Q_PROPERTY(QList<int> anlgoutEq5Q READ anlgoutEq5Q NOTIFY anlgoutEq5QChanged)
    Q_PROPERTY(QList<QString> anlgoutEq6Gain READ anlgoutEq6Gain NOTIFY anlgoutEq6GainChanged)
    Q_PROPERTY(QList<QString> anlgoutEq6Freq READ anlgoutEq6Freq NOTIFY anlgoutEq6FreqChanged)
    Q_PROPERTY(QList<int> anlgoutEq6Q READ anlgoutEq6Q NOTIFY anlgoutEq6QChanged)
    Q_PROPERTY(QList<QString> anlgoutEq7Gain READ anlgoutEq7Gain NOTIFY anlgoutEq7GainChanged)
    Q_PROPERTY(QList<QString> anlgoutEq7Freq READ anlgoutEq7Freq NOTIFY anlgoutEq7FreqChanged)
    Q_PROPERTY(QList<int> anlgoutEq7Q READ anlgoutEq7Q NOTIFY anlgoutEq7QChanged)
    Q_PROPERTY(QList<QString> anlgoutEq8Gain READ anlgoutEq8Gain NOTIFY anlgoutEq8GainChanged)
    Q_PROPERTY(QList<QString> anlgoutEq8Freq READ anlgoutEq8Freq NOTIFY anlgoutEq8FreqChanged)
    Q_PROPERTY(QList<int> anlgoutEq8Q READ anlgoutEq8Q NOTIFY anlgoutEq8QChanged)
    Q_PROPERTY(QList<QString> anlgoutEqHighGain READ anlgoutEqHighGain NOTIFY anlgoutEqHighGainChanged)
    Q_PROPERTY(QList<QString> anlgoutEqHighFreq READ anlgoutEqHighFreq NOTIFY anlgoutEqHighFreqChanged)
    Q_PROPERTY(QList<bool> anlgoutEqHighcut READ anlgoutEqHighcut NOTIFY anlgoutEqHighcutChanged)
    Q_PROPERTY(QList<bool> anlgoutDelayEnable READ anlgoutDelayEnable NOTIFY anlgoutDelayEnableChanged)
    Q_PROPERTY(QList<QString> anlgoutDelayTime READ anlgoutDelayTime NOTIFY anlgoutDelayTimeChanged)
    Q_PROPERTY(QList<bool> anlgoutMeter READ anlgoutMeter NOTIFY anlgoutMeterChanged)
    Q_PROPERTY(QList<double> anlgoutMeterData READ anlgoutMeterData NOTIFY anlgoutMeterDataChanged)
    Q_PROPERTY(QList<QString> anlgoutFader READ anlgoutFader NOTIFY anlgoutFaderChanged)
    Q_PROPERTY(QList<bool> anlgoutLimiterEnable READ anlgoutLimiterEnable NOTIFY anlgoutLimiterEnableChanged)
    Q_PROPERTY(QList<QString> anlgoutLimiterThreshold READ anlgoutLimiterThreshold
                   NOTIFY anlgoutLimiterThresholdChanged)
    Q_PROPERTY(QList<QString> anlgoutLimiterAttack READ anlgoutLimiterAttack NOTIFY anlgoutLimiterAttackChanged)
    Q_PROPERTY(QList<QString> anlgoutLimiterRelease READ anlgoutLimiterRelease NOTIFY anlgoutLimiterReleaseChanged)
    Q_PROPERTY(QList<bool> anlgoutLimiterIndicator READ anlgoutLimiterIndicator
                   NOTIFY anlgoutLimiterIndicatorChanged)
    Q_PROPERTY(QList<bool> anlgoutMute READ anlgoutMute NOTIFY anlgoutMuteChanged)
    Q_PROPERTY(QList<bool> anlgoutPhase READ anlgoutPhase NOTIFY anlgoutPhaseChanged)
    Q_PROPERTY(QList<bool> anlgoutTestToneEnable READ anlgoutTestToneEnable NOTIFY anlgoutTestToneEnableChanged)
    Q_PROPERTY(QString testToneMode READ testToneMode NOTIFY testToneModeChanged)
    Q_PROPERTY(QList<QString> danteoutName READ danteoutName NOTIFY danteoutNameChanged)
    Q_PROPERTY(QList<QString> danteoutRouting READ danteoutRouting NOTIFY danteoutRoutingChanged)
    Q_PROPERTY(QList<QString> aesoutName READ aesoutName NOTIFY aesoutNameChanged)
    Q_PROPERTY(QList<bool> aesoutMeter READ aesoutMeter NOTIFY aesoutMeterChanged)
    Q_PROPERTY(QList<QString> aesoutFader READ aesoutFader NOTIFY aesoutFaderChanged)
    Q_PROPERTY(QList<bool> aesoutMute READ aesoutMute NOTIFY aesoutMuteChanged)
    Q_PROPERTY(QList<double> aesoutMeterData READ aesoutMeterData NOTIFY aesoutMeterDataChanged)

public:
    static constexpr int ANALOG_OUTPUT_COUNT = 4;
    static constexpr int DANTE_OUTPUT_COUNT = 16;
    static constexpr int AES_OUTPUT_COUNT = 4;

    // The EQ keys in the order the reply handler tests them, which is also
    // the order of the EQ properties and setters. Band b (1..8) has its gain
    // at EqGain1 + 3 * (b - 1), then its frequency and its Q.
    enum EqKey {
        EqEnable,
        EqLowGain,
        EqLowFreq,
        EqLowcut,
        EqGain1,
        EqHighGain = EqGain1 + 3 * OutputEq::BAND_COUNT,
        EqHighFreq,
        EqHighcut,
        EqKeyCount
    };
    enum EqBandPart { EqBandGain, EqBandFreq, EqBandQ };
    static constexpr EqKey eqBandKey(int band, EqBandPart part)
    {
        return EqKey(EqGain1 + 3 * (band - 1) + part);
    }

    explicit OutputKH3P(QObject* parent = nullptr);

    // Bound by the hub; until then every text is dropped with a debug line.
    void setMixerProtocol(MixerProtocol* client);

    // The reads after login: the Dante names and routings, then the analog
    // mutes.
    void initialize();
    // Back to the start for the next device, meters included.
    void resetState();

    // Reply items of the three blocks, block word and "/" cut off
    // (2/EQ/3/GAIN:-1.5). They store and signal only what changed.
    void receivedDataAnlgout(const QString& s);
    void receivedDataAnlgoutEq(int index, const QString& rest);
    void receivedDataAnlgoutLimiter(int index, const QString& rest);
    void receivedDataDanteout(QString s);
    void receivedDataAesout(const QString& s);

    // Meter items: stored only; the hub emits the level signals once per
    // meter line.
    void receivedMeterAnlgout(const QString& s);
    void receivedMeterAesout(const QString& s);

    // Levels and limiter indicators back to rest; the three signals are
    // emitted every time.
    void forceResetMeter();

    QList<QString> anlgoutName() const;
    QList<QString> anlgoutRouting() const;
    QList<bool> anlgoutEqEnable() const;
    QList<QString> anlgoutEqLowGain() const;
    QList<QString> anlgoutEqLowFreq() const;
    QList<bool> anlgoutEqLowcut() const;
    QList<QString> anlgoutEq1Gain() const;
    QList<QString> anlgoutEq1Freq() const;
    QList<int> anlgoutEq1Q() const;
    QList<QString> anlgoutEq2Gain() const;
    QList<QString> anlgoutEq2Freq() const;
    QList<int> anlgoutEq2Q() const;
    QList<QString> anlgoutEq3Gain() const;
    QList<QString> anlgoutEq3Freq() const;
    QList<int> anlgoutEq3Q() const;
    QList<QString> anlgoutEq4Gain() const;
    QList<QString> anlgoutEq4Freq() const;
    QList<int> anlgoutEq4Q() const;
    QList<QString> anlgoutEq5Gain() const;
    QList<QString> anlgoutEq5Freq() const;
    QList<int> anlgoutEq5Q() const;
    QList<QString> anlgoutEq6Gain() const;
    QList<QString> anlgoutEq6Freq() const;
    QList<int> anlgoutEq6Q() const;
    QList<QString> anlgoutEq7Gain() const;
    QList<QString> anlgoutEq7Freq() const;
    QList<int> anlgoutEq7Q() const;
    QList<QString> anlgoutEq8Gain() const;
    QList<QString> anlgoutEq8Freq() const;
    QList<int> anlgoutEq8Q() const;
    QList<QString> anlgoutEqHighGain() const;
    QList<QString> anlgoutEqHighFreq() const;
    QList<bool> anlgoutEqHighcut() const;
    QList<bool> anlgoutDelayEnable() const;
    QList<QString> anlgoutDelayTime() const;
    QList<bool> anlgoutMeter() const;
    QList<double> anlgoutMeterData() const;
    QList<QString> anlgoutFader() const;
    QList<bool> anlgoutLimiterEnable() const;
    QList<QString> anlgoutLimiterThreshold() const;
    QList<QString> anlgoutLimiterAttack() const;
    QList<QString> anlgoutLimiterRelease() const;
    QList<bool> anlgoutLimiterIndicator() const;
    QList<bool> anlgoutMute() const;
    QList<bool> anlgoutPhase() const;
    QList<bool> anlgoutTestToneEnable() const;
    QString testToneMode() const;
    QList<QString> danteoutName() const;
    QList<QString> danteoutRouting() const;
    QList<QString> aesoutName() const;
    QList<bool> aesoutMeter() const;
    QList<QString> aesoutFader() const;
    QList<bool> aesoutMute() const;
    QList<double> aesoutMeterData() const;

    Q_INVOKABLE void setAnlgoutName(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutRouting(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEqEnable(int n, bool b);
    Q_INVOKABLE void setAnlgoutEqLowGain(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEqLowFreq(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEqLowcut(int n, bool b);
    Q_INVOKABLE void setAnlgoutEq1Gain(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq1Freq(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq1Q(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq2Gain(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq2Freq(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq2Q(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq3Gain(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq3Freq(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq3Q(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq4Gain(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq4Freq(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq4Q(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq5Gain(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq5Freq(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq5Q(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq6Gain(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq6Freq(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq6Q(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq7Gain(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq7Freq(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq7Q(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq8Gain(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq8Freq(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEq8Q(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEqHighGain(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEqHighFreq(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutEqHighcut(int n, bool b);
    Q_INVOKABLE void setAnlgoutDelayEnable(int n, bool b);
    Q_INVOKABLE void setAnlgoutDelayTime(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutMeter(int number, bool b);
    Q_INVOKABLE void setAnlgoutFader(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutLimiterEnable(int number, bool b);
    Q_INVOKABLE void setAnlgoutLimiterThreshold(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutLimiterAttack(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutLimiterRelease(int n, const QString& s);
    Q_INVOKABLE void setAnlgoutMute(int number, bool b);
    Q_INVOKABLE void setAnlgoutMuteGroup();
    Q_INVOKABLE void setAnlgoutMuteGroup(int n, bool b);
    Q_INVOKABLE void setAnlgoutPhase(int number, bool b);
    Q_INVOKABLE void setAnlgoutTestToneEnable(int number, bool b);
    Q_INVOKABLE void setTestToneMode(const QString& s);

    // Meter switches: reset all output meters, then switch the family of
    // all four outputs with one text.
    Q_INVOKABLE void setMeterEnable(bool enable);
    Q_INVOKABLE void setLimitEnable(bool enable);
    Q_INVOKABLE void setAesMeterEnable(bool enable);

    Q_INVOKABLE void setDanteoutName(int n, const QString& s);
    Q_INVOKABLE void queryDanteoutName();
    Q_INVOKABLE void setDanteoutRouting(int n, const QString& s);
    Q_INVOKABLE void setAesoutName(int n, const QString& s);
    Q_INVOKABLE void setAesoutMeter(int n, bool b);
    Q_INVOKABLE void setAesoutFader(int n, const QString& s);
    Q_INVOKABLE void setAesoutMute(int n, bool b);
    Q_INVOKABLE void setAesoutMuteGroup();
    Q_INVOKABLE void setAesoutMuteGroup(int n, bool b);

signals:
    void anlgoutNameChanged();
    void anlgoutRoutingChanged();
    void anlgoutEqEnableChanged();
    void anlgoutEqLowGainChanged();
    void anlgoutEqLowFreqChanged();
    void anlgoutEqLowcutChanged();
    void anlgoutEq1GainChanged();
    void anlgoutEq1FreqChanged();
    void anlgoutEq1QChanged();
    void anlgoutEq2GainChanged();
    void anlgoutEq2FreqChanged();
    void anlgoutEq2QChanged();
    void anlgoutEq3GainChanged();
    void anlgoutEq3FreqChanged();
    void anlgoutEq3QChanged();
    void anlgoutEq4GainChanged();
    void anlgoutEq4FreqChanged();
    void anlgoutEq4QChanged();
    void anlgoutEq5GainChanged();
    void anlgoutEq5FreqChanged();
    void anlgoutEq5QChanged();
    void anlgoutEq6GainChanged();
    void anlgoutEq6FreqChanged();
    void anlgoutEq6QChanged();
    void anlgoutEq7GainChanged();
    void anlgoutEq7FreqChanged();
    void anlgoutEq7QChanged();
    void anlgoutEq8GainChanged();
    void anlgoutEq8FreqChanged();
    void anlgoutEq8QChanged();
    void anlgoutEqHighGainChanged();
    void anlgoutEqHighFreqChanged();
    void anlgoutEqHighcutChanged();
    void anlgoutDelayEnableChanged();
    void anlgoutDelayTimeChanged();
    void anlgoutMeterChanged();
    void anlgoutMeterDataChanged();
    void anlgoutFaderChanged(int i);
    void anlgoutLimiterEnableChanged();
    void anlgoutLimiterThresholdChanged();
    void anlgoutLimiterAttackChanged();
    void anlgoutLimiterReleaseChanged();
    void anlgoutLimiterIndicatorChanged();
    void anlgoutMuteChanged();
    void anlgoutPhaseChanged();
    void anlgoutTestToneEnableChanged();
    void testToneModeChanged();
    void danteoutNameChanged();
    void danteoutRoutingChanged();
    void aesoutNameChanged();
    void aesoutMeterChanged();
    void aesoutFaderChanged(int arg_index);
    void aesoutMuteChanged();
    void aesoutMeterDataChanged();

private:
    // The 0-based output of a reply item's channel field, or -1 with a debug
    // line: the range line when a countName is given and the number is above
    // the table, otherwise the handler's name and "out of range" (0, a
    // negative or a non-number reads below it).
    static int channelIndex(const char* handler, const QString& s, int count, const char* countName);
    // The analog record of a setter that reads it, or null with a debug line.
    const OutputAnalog* anlgoutRecord(const char* setter, int n) const;

    void sendSet(const QString& text) const;
    void sendGet(const QString& text) const;
    void sendAnlgout(qint64 index, const QString& keyPath, const QString& value) const;
    // A value of an unchanged-test setter: dropped when it equals the
    // reported one and no other value of the operator's is on its way.
    // property: the model's property of the value, which tells whether the
    // device has reported it at all.
    void sendAnlgoutChange(qint64 index, const QString& keyPath, const QString& value, const char* property,
                           const QString& reported);
    void sendEqSwitch(EqKey key, int n, bool b) const;
    void sendEqText(const char* setter, EqKey key, int n, const QString& s) const;
    // One text setting each keyPath of outputs 1..count of a block to value.
    void switchMeters(const QString& block, int count, const QStringList& keyPaths, const QString& value) const;

    QList<QString> eqTexts(EqKey key) const;
    QList<bool> eqFlags(EqKey key) const;
    QList<int> eqQs(EqKey key) const;

    QString m_anlgoutMuteGroup;
    QString m_testToneMode;
    QString m_aesoutMuteGroup;
    ProtocolLink m_link;
    LastSent m_sent;
    std::array<OutputAnalog, ANALOG_OUTPUT_COUNT> m_anlgout;
    std::array<OutputDante, DANTE_OUTPUT_COUNT> m_danteout;
    std::array<OutputAes, AES_OUTPUT_COUNT> m_aesout;
};
