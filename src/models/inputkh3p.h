/*
 * Mirrors the input channels of a mixer for the QML screens and turns screen actions into protocol
 * texts. Replies are split by block and stored by the receivedData handlers, which leads to
 * signals and then to fresh lists from the getters. Meter items take a second path: they are
 * stored silently and signalled by the hub, so a line with many levels causes one refresh. The
 * records, the record of sent values and the reported marks describe one device and are reset
 * together. A client must be bound before initialize.
 */
#pragma once

#include "catalogueinput.h"
#include "lastsent.h"
#include "protocollink.h"
#include "reportedmodel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

// The class only passes the client on by pointer, so includers of this header do not need its full
// definition.
class MixerProtocol;

// Mirror of the input channels: 16 analog, 16 Dante and 4 AES inputs. It
// changes only from the device's reports (the reply and meter handlers) and
// from its own meter resets; the invokables only hand texts to the protocol
// client and never touch a field. Channel indices from the screens are
// 0-based; the device counts from 1.
//
// Reported groups: "anlginEq" (every EQ value of the channel) and
// "anlginComp" (every compressor value of the channel).
class InputKH3P : public ReportedModel
{
    Q_OBJECT
    Q_PROPERTY(QList<QString> anlginName READ anlginName NOTIFY anlginNameChanged)
    Q_PROPERTY(QList<bool> anlginMute READ anlginMute NOTIFY anlginMuteChanged)
    Q_PROPERTY(QList<bool> anlginSel READ anlginSel NOTIFY anlginSelChanged)
    Q_PROPERTY(QList<int> anlginGain READ anlginGain NOTIFY anlginGainChanged)
    Q_PROPERTY(QList<bool> anlginPad READ anlginPad NOTIFY anlginPadChanged)
    Q_PROPERTY(QList<QString> anlginTrim READ anlginTrim NOTIFY anlginTrimChanged)
    Q_PROPERTY(QList<bool> anlginPhantom READ anlginPhantom NOTIFY anlginPhantomChanged)
    Q_PROPERTY(QList<bool> anlginPhase READ anlginPhase NOTIFY anlginPhaseChanged)
    Q_PROPERTY(QList<bool> anlginCompEnable READ anlginCompEnable NOTIFY anlginCompEnableChanged)
    Q_PROPERTY(QList<int> anlginCompThreshold READ anlginCompThreshold NOTIFY anlginCompThresholdChanged)
    Q_PROPERTY(QList<QString> anlginCompRatio READ anlginCompRatio NOTIFY anlginCompRatioChanged)
    Q_PROPERTY(QList<QString> anlginCompGain READ anlginCompGain NOTIFY anlginCompGainChanged)
    Q_PROPERTY(QList<QString> anlginCompAttack READ anlginCompAttack NOTIFY anlginCompAttackChanged)
    Q_PROPERTY(QList<QString> anlginCompRelease READ anlginCompRelease NOTIFY anlginCompReleaseChanged)
    Q_PROPERTY(QList<bool> anlginEqEnable READ anlginEqEnable NOTIFY anlginEqEnableChanged)
    Q_PROPERTY(QList<QString> anlginEqLowGain READ anlginEqLowGain NOTIFY anlginEqLowGainChanged)
    Q_PROPERTY(QList<QString> anlginEqLowFreq READ anlginEqLowFreq NOTIFY anlginEqLowFreqChanged)
    Q_PROPERTY(QList<bool> anlginEqLowcut READ anlginEqLowcut NOTIFY anlginEqLowcutChanged)
    Q_PROPERTY(QList<QString> anlginEqLowMidGain READ anlginEqLowMidGain NOTIFY anlginEqLowMidGainChanged)
    Q_PROPERTY(QList<QString> anlginEqLowMidFreq READ anlginEqLowMidFreq NOTIFY anlginEqLowMidFreqChanged)
    Q_PROPERTY(QList<int> anlginEqLowMidQ READ anlginEqLowMidQ NOTIFY anlginEqLowMidQChanged)
    Q_PROPERTY(QList<QString> anlginEqHighMidGain READ anlginEqHighMidGain NOTIFY anlginEqHighMidGainChanged)
    Q_PROPERTY(QList<QString> anlginEqHighMidFreq READ anlginEqHighMidFreq NOTIFY anlginEqHighMidFreqChanged)
    Q_PROPERTY(QList<int> anlginEqHighMidQ READ anlginEqHighMidQ NOTIFY anlginEqHighMidQChanged)
    Q_PROPERTY(QList<QString> anlginEqHighGain READ anlginEqHighGain NOTIFY anlginEqHighGainChanged)
    Q_PROPERTY(QList<QString> anlginEqHighFreq READ anlginEqHighFreq NOTIFY anlginEqHighFreqChanged)
    Q_PROPERTY(QList<bool> anlginAlc READ anlginAlc NOTIFY anlginAlcChanged)
    Q_PROPERTY(QList<bool> anlginPreMeter READ anlginPreMeter NOTIFY anlginPreMeterChanged)
    Q_PROPERTY(QList<double> anlginPreMeterData READ anlginPreMeterData NOTIFY anlginPreMeterDataChanged)
    Q_PROPERTY(QList<bool> anlginPostMeter READ anlginPostMeter NOTIFY anlginPostMeterChanged)
    Q_PROPERTY(QList<bool> anlginSendMeter READ anlginSendMeter NOTIFY anlginSendMeterChanged)
    Q_PROPERTY(QList<double> anlginSendMeterData READ anlginSendMeterData NOTIFY anlginSendMeterDataChanged)
    Q_PROPERTY(QList<double> anlginPostMeterData READ anlginPostMeterData NOTIFY anlginPostMeterDataChanged)
    Q_PROPERTY(QList<double> anlginCompGrMeterData READ anlginCompGrMeterData NOTIFY anlginCompGrMeterDataChanged)
    Q_PROPERTY(QList<QString> anlginFader READ anlginFader NOTIFY anlginFaderChanged)
    Q_PROPERTY(QList<QString> danteinName READ danteinName NOTIFY danteinNameChanged)
    Q_PROPERTY(QList<QString> danteinDeviceName READ danteinDeviceName NOTIFY danteinDeviceNameChanged)
    Q_PROPERTY(QList<QString> danteinChName READ danteinChName NOTIFY danteinChNameChanged)
    Q_PROPERTY(QList<bool> danteinPostMeter READ danteinPostMeter NOTIFY danteinMeterChanged)
    Q_PROPERTY(QList<double> danteinMeterData READ danteinMeterData NOTIFY danteinMeterDataChanged)
    Q_PROPERTY(QList<QString> aesinName READ aesinName NOTIFY aesinNameChanged)
    Q_PROPERTY(QList<bool> aesinMeter READ aesinMeter NOTIFY aesinMeterChanged)
    Q_PROPERTY(QList<QString> aesinFader READ aesinFader NOTIFY aesinFaderChanged)
    Q_PROPERTY(QList<bool> aesinMute READ aesinMute NOTIFY aesinMuteChanged)
    Q_PROPERTY(QList<double> aesinMeterData READ aesinMeterData NOTIFY aesinMeterDataChanged)

public:
    // Sets the size of the table as well as the number of texts in initialize, so a change here
    // alters both the length of every analog list and the traffic after login.
    static constexpr int ANALOG_INPUT_COUNT = 16;
    // Equal to the analog count but independent of it; loops over Dante channels have to use this
    // one.
    static constexpr int DANTE_INPUT_COUNT = 16;
    // The smallest block: a valid AES index runs from 0 to 3, so an index taken from another block
    // may not fit.
    static constexpr int AES_INPUT_COUNT = 4;

    // The parent, if given, owns this object in the usual Qt way. The constructor sends nothing,
    // because no client is bound yet.
    explicit InputKH3P(QObject* parent = nullptr);

    // Bound by the hub; until then every text is dropped.
    void setMixerProtocol(MixerProtocol* client);

    // The reads after login: 16 analog texts, then one Dante text.
    void initialize();
    // Back to the start for the next device, meters included.
    void resetState();

    // Reply items of the three blocks, block word and "/" cut off.
    void receivedDataAnlgin(const QString& s);
    // Handles the compressor part of an analog item, with the channel already split off as index
    // and the remaining key and value in rest. The values it stores belong to the "anlginComp"
    // group.
    void receivedDataAnlginComp(uint index, const QString& rest);
    // The EQ counterpart of the handler above, for the values of the "anlginEq" group.
    void receivedDataAnlginEq(uint index, const QString& rest);
    // Dante channels carry names and a meter switch but no fader, mute, EQ or compressor, so far
    // fewer keys can arrive here than for analog.
    void receivedDataDantein(const QString& s);
    // Serves the four AES inputs: name, meter switch, fader and mute.
    void receivedDataAesin(const QString& s);

    // Meter items: stored only; the hub emits the level signals once per
    // meter line.
    void receivedMeterAnlgin(const QString& s);
    // Fills the values behind danteinMeterData. Because no signal comes from here, a new caller
    // has to emit danteinMeterDataChanged itself once its items are stored.
    void receivedMeterDantein(const QString& s);
    // Same rule as for Dante, with aesinMeterDataChanged as the signal to emit.
    void receivedMeterAesin(const QString& s);

    // Levels back to rest, each family's signal emitted every time.
    void forceResetPreMeter();
    // Separate from the pre and compressor resets so that switching one meter family leaves the
    // levels of the others on screen.
    void forceResetPostMeter();
    // Concerns the gain reduction levels only; the compressor settings in the same record stay as
    // reported.
    void forceResetCompGrMeter();

    // All getters return what the device last reported, or the default of a fresh record before
    // the first report. An operator's change is visible here only after the device has answered.
    QList<QString> anlginName() const;
    QList<bool> anlginMute() const;
    QList<bool> anlginSel() const;
    QList<int> anlginGain() const;
    QList<bool> anlginPad() const;
    QList<QString> anlginTrim() const;
    QList<bool> anlginPhantom() const;
    QList<bool> anlginPhase() const;
    QList<bool> anlginCompEnable() const;
    QList<int> anlginCompThreshold() const;
    QList<QString> anlginCompRatio() const;
    QList<QString> anlginCompGain() const;
    QList<QString> anlginCompAttack() const;
    QList<QString> anlginCompRelease() const;
    QList<bool> anlginEqEnable() const;
    QList<QString> anlginEqLowGain() const;
    QList<QString> anlginEqLowFreq() const;
    QList<bool> anlginEqLowcut() const;
    QList<QString> anlginEqLowMidGain() const;
    QList<QString> anlginEqLowMidFreq() const;
    QList<int> anlginEqLowMidQ() const;
    QList<QString> anlginEqHighMidGain() const;
    QList<QString> anlginEqHighMidFreq() const;
    QList<int> anlginEqHighMidQ() const;
    QList<QString> anlginEqHighGain() const;
    QList<QString> anlginEqHighFreq() const;
    QList<bool> anlginAlc() const;
    // Each meter has a switch list and a level list. The gain reduction meter is the exception: it
    // has levels here but no switch list.
    QList<bool> anlginPreMeter() const;
    QList<double> anlginPreMeterData() const;
    QList<bool> anlginPostMeter() const;
    QList<bool> anlginSendMeter() const;
    QList<double> anlginSendMeterData() const;
    QList<double> anlginPostMeterData() const;
    QList<double> anlginCompGrMeterData() const;
    QList<QString> anlginFader() const;
    QList<QString> danteinName() const;
    QList<QString> danteinDeviceName() const;
    QList<QString> danteinChName() const;
    QList<bool> danteinPostMeter() const;
    QList<double> danteinMeterData() const;
    QList<QString> aesinName() const;
    QList<bool> aesinMeter() const;
    QList<QString> aesinFader() const;
    QList<bool> aesinMute() const;
    QList<double> aesinMeterData() const;

    // The analog setters share one pattern: an index from 0 and a value, sent as a text with no
    // return value. A dropped call is therefore not visible to the screen.
    Q_INVOKABLE void setAnlginName(int n, const QString& s);
    Q_INVOKABLE void setAnlginMute(int n, bool b);
    // Two overloads share this name, and QML picks between them by the number of arguments. Adding
    // a third with none or two arguments would make the choice unclear.
    Q_INVOKABLE void setAnlginMuteGroup();
    Q_INVOKABLE void setAnlginMuteGroup(int n, bool b);
    Q_INVOKABLE void setAnlginSel(int n, bool b);
    // The index is unsigned here and in the trim, attack, release and fader setters. A -1 from a
    // screen arrives as 4294967295, which is far outside the 16 channels, so the single upper test
    // in anlginRecord catches it as well.
    Q_INVOKABLE void setAnlginGain(uint n, int i);
    Q_INVOKABLE void setAnlginPad(int n, bool b);
    Q_INVOKABLE void setAnlginTrim(uint n, const QString& s);
    Q_INVOKABLE void setAnlginPhantom(int n, bool b);
    Q_INVOKABLE void setAnlginPhase(int n, bool b);
    Q_INVOKABLE void setAnlginCompEnable(int n, bool b);
    Q_INVOKABLE void setAnlginCompThreshold(int n, int s);
    Q_INVOKABLE void setAnlginCompRatio(int n, const QString& s);
    Q_INVOKABLE void setAnlginCompGain(int n, const QString& s);
    // Attack and release take an unsigned index, unlike the other compressor setters around them.
    Q_INVOKABLE void setAnlginCompAttack(uint n, const QString& s);
    Q_INVOKABLE void setAnlginCompRelease(uint n, const QString& s);
    Q_INVOKABLE void setAnlginCompMeter(int n, bool b);
    Q_INVOKABLE void setAnlginEqEnable(int n, bool b);
    Q_INVOKABLE void setAnlginEqLowGain(int n, const QString& s);
    Q_INVOKABLE void setAnlginEqLowFreq(int n, const QString& s);
    Q_INVOKABLE void setAnlginEqLowcut(int n, bool b);
    Q_INVOKABLE void setAnlginEqLowMidGain(int n, const QString& s);
    Q_INVOKABLE void setAnlginEqLowMidFreq(int n, const QString& s);
    // The Q value comes in as text, while the matching property delivers numbers, so a screen has
    // to convert when it compares the two.
    Q_INVOKABLE void setAnlginEqLowMidQ(int n, const QString& s);
    Q_INVOKABLE void setAnlginEqHighMidGain(int n, const QString& s);
    Q_INVOKABLE void setAnlginEqHighMidFreq(int n, const QString& s);
    Q_INVOKABLE void setAnlginEqHighMidQ(int n, const QString& s);
    Q_INVOKABLE void setAnlginEqHighGain(int n, const QString& s);
    Q_INVOKABLE void setAnlginEqHighFreq(int n, const QString& s);
    Q_INVOKABLE void setAnlginAlc(int n, bool b);
    Q_INVOKABLE void setAnlginPreMeter(int n, bool b);
    Q_INVOKABLE void setAnlginPostMeter(int n, bool b);
    Q_INVOKABLE void setAnlginSendMeter(int n, bool b);
    // The value is a text, as in the property. The signal that follows the device's report carries
    // a channel index, which the other analog signals do not.
    Q_INVOKABLE void setAnlginFader(uint n, const QString& s);

    // Meter switches: reset the family's levels, then switch all its
    // channels with one text.
    Q_INVOKABLE void setPreMeterEnable(bool enable);
    // Resetting before switching matters when turning off: no more levels arrive afterwards, and
    // the last ones would otherwise stay on the display.
    Q_INVOKABLE void setPostMeterEnable(bool enable);
    Q_INVOKABLE void setCompGrMeterEnable(bool enable);
    Q_INVOKABLE void setSendMeterEnable(bool enable);
    Q_INVOKABLE void setDanteMeterEnable(bool enable);
    Q_INVOKABLE void setAesMeterEnable(bool enable);
    Q_INVOKABLE void setDanteMeterEnableOne(bool enable);

    Q_INVOKABLE void setDanteinName(int n, const QString& s);
    // Requests names without changing anything; the answers come in through receivedDataDantein
    // like any other report.
    Q_INVOKABLE void queryDanteinName();
    Q_INVOKABLE void setDanteinDeviceName(int n, const QString& s);
    Q_INVOKABLE void setDanteinChName(int n, const QString& s);
    Q_INVOKABLE void setDanteinEnable(int n, bool b);
    Q_INVOKABLE void setDanteinMeter(int n, bool b);
    Q_INVOKABLE void setAesinName(int n, const QString& s);
    Q_INVOKABLE void setAesinMeter(int n, bool b);
    Q_INVOKABLE void setAesinFader(int n, const QString& s);
    Q_INVOKABLE void setAesinMute(int n, bool b);
    // Overloaded in the same way as setAnlginMuteGroup, with its own stored text, so analog and
    // AES group mutes do not mix.
    Q_INVOKABLE void setAesinMuteGroup();
    Q_INVOKABLE void setAesinMuteGroup(int n, bool b);

signals:
    // Most signals here carry no channel. A screen has to read the whole list again, even if one
    // entry changed.
    void anlginNameChanged();
    void anlginMuteChanged();
    void anlginSelChanged();
    void anlginGainChanged();
    void anlginPadChanged();
    void anlginTrimChanged();
    void anlginPhantomChanged();
    void anlginPhaseChanged();
    void anlginCompEnableChanged();
    void anlginCompThresholdChanged();
    void anlginCompRatioChanged();
    void anlginCompGainChanged();
    void anlginCompAttackChanged();
    void anlginCompReleaseChanged();
    void anlginEqEnableChanged();
    void anlginEqLowGainChanged();
    void anlginEqLowFreqChanged();
    void anlginEqLowcutChanged();
    void anlginEqLowMidGainChanged();
    void anlginEqLowMidFreqChanged();
    void anlginEqLowMidQChanged();
    void anlginEqHighMidGainChanged();
    void anlginEqHighMidFreqChanged();
    void anlginEqHighMidQChanged();
    void anlginEqHighGainChanged();
    void anlginEqHighFreqChanged();
    void anlginAlcChanged();
    void anlginPreMeterChanged();
    void anlginPreMeterDataChanged();
    void anlginPostMeterChanged();
    void anlginSendMeterChanged();
    void anlginSendMeterDataChanged();
    void anlginPostMeterDataChanged();
    void anlginCompGrMeterDataChanged();
    // Carries the channel index, so a screen can move one fader and leave the rest alone. The
    // parameter names are part of the interface, because QML handlers may refer to them by name.
    void anlginFaderChanged(uint i);
    void danteinNameChanged();
    void danteinDeviceNameChanged();
    void danteinChNameChanged();
    // Announces a change of danteinPostMeter, the on/off switches. The levels have
    // danteinMeterDataChanged.
    void danteinMeterChanged();
    void danteinMeterDataChanged();
    void aesinNameChanged();
    void aesinMeterChanged();
    // The AES version of the fader signal, with a signed index where the analog one is unsigned.
    void aesinFaderChanged(int arg_index);
    void aesinMuteChanged();
    void aesinMeterDataChanged();

private:
    // The 64-bit index takes both the int and the uint indices of the setters without changing
    // their value. Adding one for the device's count cannot overflow either: 4294967295 becomes
    // 4294967296 and does not wrap to 0.
    void sendAnlgin(qint64 index, const QString& keyPath, const QString& value);
    // A value of an unchanged-test setter: dropped when it equals the
    // reported one and no other value of the operator's is on its way.
    // property: the model's property of the value, which tells whether the
    // device has reported it at all.
    void sendAnlginChange(uint index, const QString& keyPath, const QString& value, const char* property,
                          const QString& reported);
    // The record of an unsigned setter's index, or null (with a debug line)
    // when the index is outside the analog table.
    const InputAnalog* anlginRecord(const char* setter, uint n) const;
    // One text setting keyPath of channels 1..count of a block to value.
    void switchMeters(const QString& block, int count, const QString& keyPath, const QString& value);

    // The two mute group texts are kept apart from the channel tables because they are not values
    // reported by the device.
    QString m_anlginMuteGroup;
    QString m_aesinMuteGroup;
    // Drops texts until bind has been called, so the setters need no null test of their own.
    ProtocolLink m_link;
    // Remembers the values sent, which sendAnlginChange needs. Suppose the device reported 10, the
    // operator sends 20 and then goes back to 10 before the answer: comparing with the report
    // alone would drop the second change and leave the device at 20.
    LastSent m_sent;
    // The three tables have a fixed size, and position 0 holds the device's channel 1. The []
    // operator of std::array does not check its index, so a channel number has to be tested before
    // it is used here.
    std::array<InputAnalog, ANALOG_INPUT_COUNT> m_anlgin;
    std::array<InputDante, DANTE_INPUT_COUNT> m_dantein;
    std::array<InputAes, AES_INPUT_COUNT> m_aesin;
};
