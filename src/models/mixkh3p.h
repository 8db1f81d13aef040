#pragma once

#include "cataloguemix.h"
#include "lastsent.h"
#include "protocollink.h"
#include "reportedmodel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QVariantList>
#include <QVector>

#include <array>

class MixerProtocol;

// Mirror of the four mix buses: name, master fader and mute, meter, sends
// from the analog and Dante inputs, ducking and ANC. It changes only from the
// device's reports and its own meter resets; the setters only hand texts to
// the protocol client. Bus indices from the screens are 0-based.
class MixKH3P : public ReportedModel
{
    Q_OBJECT
    Q_PROPERTY(QList<QString> mixName READ mixName NOTIFY mixNameChanged)
    Q_PROPERTY(QList<bool> mixMute READ mixMute NOTIFY mixMuteChanged)
    Q_PROPERTY(QList<QString> mixFader READ mixFader NOTIFY mixFaderChanged)
    Q_PROPERTY(QList<bool> mixMeter READ mixMeter NOTIFY mixMeterChanged)
    Q_PROPERTY(QList<double> mixMeterData READ mixMeterData NOTIFY mixMeterDataChanged)
    Q_PROPERTY(QList<bool> mixDuckingEnable READ mixDuckingEnable NOTIFY mixDuckingEnableChanged)
    Q_PROPERTY(QList<QString> mixDuckingSrc READ mixDuckingSrc NOTIFY mixDuckingSrcChanged)
    Q_PROPERTY(QList<QString> mixDuckingThreshold READ mixDuckingThreshold NOTIFY mixDuckingThresholdChanged)
    Q_PROPERTY(QList<QString> mixDuckingAttenuate READ mixDuckingAttenuate NOTIFY mixDuckingAttenuateChanged)
    Q_PROPERTY(QList<QString> mixDuckingRelease READ mixDuckingRelease NOTIFY mixDuckingReleaseChanged)
    Q_PROPERTY(QList<bool> mixAncEnable READ mixAncEnable NOTIFY mixAncEnableChanged)
    Q_PROPERTY(QList<QString> mixAncSrc READ mixAncSrc NOTIFY mixAncSrcChanged)
    Q_PROPERTY(QList<QString> mixAncThreshold READ mixAncThreshold NOTIFY mixAncThresholdChanged)
    Q_PROPERTY(QList<QString> mixAncGapTime READ mixAncGapTime NOTIFY mixAncGapTimeChanged)
    Q_PROPERTY(QList<QString> mixAncGapThreshold READ mixAncGapThreshold NOTIFY mixAncGapThresholdChanged)
    Q_PROPERTY(QList<QString> mixAncGainMax READ mixAncGainMax NOTIFY mixAncGainMaxChanged)
    Q_PROPERTY(QList<QString> mixAncGainMin READ mixAncGainMin NOTIFY mixAncGainMinChanged)
    Q_PROPERTY(QList<QString> mixAncRatio READ mixAncRatio NOTIFY mixAncRatioChanged)
    Q_PROPERTY(QList<QString> mixAncTime READ mixAncTime NOTIFY mixAncTimeChanged)
    Q_PROPERTY(QList<QString> mixAnlgin1Fader READ mixAnlgin1Fader NOTIFY mixAnlgin1FaderChanged)
    Q_PROPERTY(QList<QString> mixAnlgin2Fader READ mixAnlgin2Fader NOTIFY mixAnlgin2FaderChanged)
    Q_PROPERTY(QList<QString> mixAnlgin3Fader READ mixAnlgin3Fader NOTIFY mixAnlgin3FaderChanged)
    Q_PROPERTY(QList<QString> mixAnlgin4Fader READ mixAnlgin4Fader NOTIFY mixAnlgin4FaderChanged)
    Q_PROPERTY(QList<QString> mixAnlgin5Fader READ mixAnlgin5Fader NOTIFY mixAnlgin5FaderChanged)
    Q_PROPERTY(QList<QString> mixAnlgin6Fader READ mixAnlgin6Fader NOTIFY mixAnlgin6FaderChanged)
    Q_PROPERTY(QList<QString> mixAnlgin7Fader READ mixAnlgin7Fader NOTIFY mixAnlgin7FaderChanged)
    Q_PROPERTY(QList<QString> mixAnlgin8Fader READ mixAnlgin8Fader NOTIFY mixAnlgin8FaderChanged)
    Q_PROPERTY(QList<QString> mixUsbin1Fader READ mixUsbin1Fader NOTIFY mixUsbin1FaderChanged)
    Q_PROPERTY(QList<QString> mixUsbin2Fader READ mixUsbin2Fader NOTIFY mixUsbin2FaderChanged)
    Q_PROPERTY(QList<bool> mixAnlgin1Mute READ mixAnlgin1Mute NOTIFY mixAnlgin1MuteChanged)
    Q_PROPERTY(QList<bool> mixAnlgin2Mute READ mixAnlgin2Mute NOTIFY mixAnlgin2MuteChanged)
    Q_PROPERTY(QList<bool> mixAnlgin3Mute READ mixAnlgin3Mute NOTIFY mixAnlgin3MuteChanged)
    Q_PROPERTY(QList<bool> mixAnlgin4Mute READ mixAnlgin4Mute NOTIFY mixAnlgin4MuteChanged)
    Q_PROPERTY(QList<bool> mixAnlgin5Mute READ mixAnlgin5Mute NOTIFY mixAnlgin5MuteChanged)
    Q_PROPERTY(QList<bool> mixAnlgin6Mute READ mixAnlgin6Mute NOTIFY mixAnlgin6MuteChanged)
    Q_PROPERTY(QList<bool> mixAnlgin7Mute READ mixAnlgin7Mute NOTIFY mixAnlgin7MuteChanged)
    Q_PROPERTY(QList<bool> mixAnlgin8Mute READ mixAnlgin8Mute NOTIFY mixAnlgin8MuteChanged)
    Q_PROPERTY(QList<QString> mixDantein1Fader READ mixDantein1Fader NOTIFY mixDantein1FaderChanged)
    Q_PROPERTY(QList<QString> mixDantein2Fader READ mixDantein2Fader NOTIFY mixDantein2FaderChanged)
    Q_PROPERTY(QList<QString> mixDantein3Fader READ mixDantein3Fader NOTIFY mixDantein3FaderChanged)
    Q_PROPERTY(QList<QString> mixDantein4Fader READ mixDantein4Fader NOTIFY mixDantein4FaderChanged)
    Q_PROPERTY(QList<bool> mixDantein1Mute READ mixDantein1Mute NOTIFY mixDantein1MuteChanged)
    Q_PROPERTY(QList<bool> mixDantein2Mute READ mixDantein2Mute NOTIFY mixDantein2MuteChanged)
    Q_PROPERTY(QList<bool> mixDantein3Mute READ mixDantein3Mute NOTIFY mixDantein3MuteChanged)
    Q_PROPERTY(QList<bool> mixDantein4Mute READ mixDantein4Mute NOTIFY mixDantein4MuteChanged)

public:
    static constexpr int MIX_COUNT = 4;
    // Sends published per table; the rest are stored but not published.
    static constexpr int ANLGIN_SIGNAL_SENDS = 8;
    static constexpr int USBIN_SIGNAL_SENDS = 2;
    static constexpr int DANTEIN_SIGNAL_SENDS = 4;

    explicit MixKH3P(QObject* parent = nullptr);

    // Bound by the hub; until then every text is dropped.
    void setMixerProtocol(MixerProtocol* client);

    // The mix model reads nothing of its own after login.
    void initialize();
    // Back to the start for the next device, meters included.
    void resetState();

    // Reply items of the MIX block, "MIX/" cut off.
    void receivedDataMix(const QString& s);
    void receivedDataMixDucking(uint index, const QString& rest);
    void receivedDataMixAnc(uint index, const QString& rest);

    // Meter items: stored only; the hub emits mixMeterDataChanged once per
    // meter line.
    void receivedMeterMix(const QString& s);
    // Declared for the USB output meters, which no device sends.
    void receivedMeterUsbOut(const QString& s);

    // The hub's meter watchdog: levels back to rest, one signal.
    void forceResetMeter();

    QList<QString> mixName() const;
    QList<bool> mixMute() const;
    QList<QString> mixFader() const;
    QList<bool> mixMeter() const;
    QList<double> mixMeterData() const;
    QList<bool> mixDuckingEnable() const;
    QList<QString> mixDuckingSrc() const;
    QList<QString> mixDuckingThreshold() const;
    QList<QString> mixDuckingAttenuate() const;
    QList<QString> mixDuckingRelease() const;
    QList<bool> mixAncEnable() const;
    QList<QString> mixAncSrc() const;
    QList<QString> mixAncThreshold() const;
    QList<QString> mixAncGapTime() const;
    QList<QString> mixAncGapThreshold() const;
    QList<QString> mixAncGainMax() const;
    QList<QString> mixAncGainMin() const;
    QList<QString> mixAncRatio() const;
    QList<QString> mixAncTime() const;
    QList<QString> mixAnlgin1Fader() const;
    QList<QString> mixAnlgin2Fader() const;
    QList<QString> mixAnlgin3Fader() const;
    QList<QString> mixAnlgin4Fader() const;
    QList<QString> mixAnlgin5Fader() const;
    QList<QString> mixAnlgin6Fader() const;
    QList<QString> mixAnlgin7Fader() const;
    QList<QString> mixAnlgin8Fader() const;
    QList<QString> mixUsbin1Fader() const;
    QList<QString> mixUsbin2Fader() const;
    QList<bool> mixAnlgin1Mute() const;
    QList<bool> mixAnlgin2Mute() const;
    QList<bool> mixAnlgin3Mute() const;
    QList<bool> mixAnlgin4Mute() const;
    QList<bool> mixAnlgin5Mute() const;
    QList<bool> mixAnlgin6Mute() const;
    QList<bool> mixAnlgin7Mute() const;
    QList<bool> mixAnlgin8Mute() const;
    QList<QString> mixDantein1Fader() const;
    QList<QString> mixDantein2Fader() const;
    QList<QString> mixDantein3Fader() const;
    QList<QString> mixDantein4Fader() const;
    QList<bool> mixDantein1Mute() const;
    QList<bool> mixDantein2Mute() const;
    QList<bool> mixDantein3Mute() const;
    QList<bool> mixDantein4Mute() const;

    Q_INVOKABLE void setMixName(int n, const QString& s);
    Q_INVOKABLE void setMixMute(int n, bool b);
    Q_INVOKABLE void setMixFader(uint n, const QString& s);
    Q_INVOKABLE void setMixMeter(int number, bool b);
    Q_INVOKABLE void setMixDuckingEnable(int n, bool b);
    Q_INVOKABLE void setMixDuckingSrc(int n, const QString& s);
    Q_INVOKABLE void setMixDuckingThreshold(int n, const QString& s);
    Q_INVOKABLE void setMixDuckingAttenuate(int n, const QString& s);
    Q_INVOKABLE void setMixDuckingRelease(int n, const QString& s);
    Q_INVOKABLE void setMixAncEnable(int n, bool b);
    Q_INVOKABLE void setMixAncSrc(int n, const QString& s);
    Q_INVOKABLE void setMixAncThreshold(uint n, const QString& s);
    Q_INVOKABLE void setMixAncGapTime(uint n, const QString& s);
    Q_INVOKABLE void setMixAncGapThreshold(uint n, const QString& s);
    Q_INVOKABLE void setMixAncGainMax(int n, const QString& s);
    Q_INVOKABLE void setMixAncGainMin(int n, const QString& s);
    Q_INVOKABLE void setMixAncRatio(int n, const QString& s);
    Q_INVOKABLE void setMixAncTime(uint n, const QString& s);
    Q_INVOKABLE void setMixAnlgin1Fader(uint n, const QString& s);
    Q_INVOKABLE void setMixAnlgin2Fader(uint n, const QString& s);
    Q_INVOKABLE void setMixAnlgin3Fader(uint n, const QString& s);
    Q_INVOKABLE void setMixAnlgin4Fader(uint n, const QString& s);
    Q_INVOKABLE void setMixAnlgin5Fader(uint n, const QString& s);
    Q_INVOKABLE void setMixAnlgin6Fader(uint n, const QString& s);
    Q_INVOKABLE void setMixAnlgin7Fader(uint n, const QString& s);
    Q_INVOKABLE void setMixAnlgin8Fader(uint n, const QString& s);
    Q_INVOKABLE void setMixUsbin1Fader(uint n, const QString& s);
    Q_INVOKABLE void setMixUsbin2Fader(uint n, const QString& s);
    Q_INVOKABLE void setMixAnlgin1Mute(int n, bool b);
    Q_INVOKABLE void setMixAnlgin2Mute(int n, bool b);
    Q_INVOKABLE void setMixAnlgin3Mute(int n, bool b);
    Q_INVOKABLE void setMixAnlgin4Mute(int n, bool b);
    Q_INVOKABLE void setMixAnlgin5Mute(int n, bool b);
    Q_INVOKABLE void setMixAnlgin6Mute(int n, bool b);
    Q_INVOKABLE void setMixAnlgin7Mute(int n, bool b);
    Q_INVOKABLE void setMixAnlgin8Mute(int n, bool b);
    Q_INVOKABLE void setMixDantein1Fader(int n, const QString& s);
    Q_INVOKABLE void setMixDantein2Fader(int n, const QString& s);
    Q_INVOKABLE void setMixDantein3Fader(int n, const QString& s);
    Q_INVOKABLE void setMixDantein4Fader(int n, const QString& s);
    Q_INVOKABLE void setMixDantein1Mute(int n, bool b);
    Q_INVOKABLE void setMixDantein2Mute(int n, bool b);
    Q_INVOKABLE void setMixDantein3Mute(int n, bool b);
    Q_INVOKABLE void setMixDantein4Mute(int n, bool b);

    // Mute groups: the appends collect items, setMuteGroup sends them all in
    // one text (also when there are none) and empties the buffer.
    Q_INVOKABLE void setMuteGroup();
    Q_INVOKABLE void setMixAnlginMuteGroup(int mix, int n, bool b);
    Q_INVOKABLE void setMixUsbinMuteGroup(int mix, int n, bool b);
    Q_INVOKABLE void setUsbOutAnlginMuteGroup(int mix, int n, bool b);
    Q_INVOKABLE void setUsbOutUsbinMuteGroup(int mix, int n, bool b);

    // Meter switches: the level(s) back to rest and announced, then the
    // switch item(s) in one text.
    Q_INVOKABLE void setMeterEnable(bool enable);
    Q_INVOKABLE void setMeterEnable(bool enable, uint i);

signals:
    void mixNameChanged();
    void mixMuteChanged();
    void mixFaderChanged(uint i);
    void mixMeterChanged();
    void mixMeterDataChanged();
    void mixDuckingEnableChanged();
    void mixDuckingSrcChanged();
    void mixDuckingThresholdChanged();
    void mixDuckingAttenuateChanged();
    void mixDuckingReleaseChanged();
    void mixAncEnableChanged();
    void mixAncSrcChanged();
    void mixAncThresholdChanged();
    void mixAncGapTimeChanged();
    void mixAncGapThresholdChanged();
    void mixAncGainMaxChanged();
    void mixAncGainMinChanged();
    void mixAncRatioChanged();
    void mixAncTimeChanged();
    void mixAnlgin1FaderChanged(uint i);
    void mixAnlgin2FaderChanged(uint i);
    void mixAnlgin3FaderChanged(uint i);
    void mixAnlgin4FaderChanged(uint i);
    void mixAnlgin5FaderChanged(uint i);
    void mixAnlgin6FaderChanged(uint i);
    void mixAnlgin7FaderChanged(uint i);
    void mixAnlgin8FaderChanged(uint i);
    void mixUsbin1FaderChanged(uint i);
    void mixUsbin2FaderChanged(uint i);
    void mixAnlgin1MuteChanged();
    void mixAnlgin2MuteChanged();
    void mixAnlgin3MuteChanged();
    void mixAnlgin4MuteChanged();
    void mixAnlgin5MuteChanged();
    void mixAnlgin6MuteChanged();
    void mixAnlgin7MuteChanged();
    void mixAnlgin8MuteChanged();
    void mixDantein1FaderChanged(int arg_index);
    void mixDantein2FaderChanged(int arg_index);
    void mixDantein3FaderChanged(int arg_index);
    void mixDantein4FaderChanged(int arg_index);
    void mixDantein1MuteChanged();
    void mixDantein2MuteChanged();
    void mixDantein3MuteChanged();
    void mixDantein4MuteChanged();

private:
    // The three send tables of a bus, in the record's order.
    enum class SendTable { Anlgin, Usbin, Dantein };

    static const QVector<SendLevel>& table(const Mix& mix, SendTable t);
    static QVector<SendLevel>& table(Mix& mix, SendTable t);
    static const QString& sourceWord(SendTable t);

    // Send k (1-based) of every bus; outside its table a send reads "0.0"
    // and unmuted.
    QList<QString> sendFaders(SendTable t, int k) const;
    QList<bool> sendMutes(SendTable t, int k) const;

    // One send item of a bus: data, a debug line for an unknown key.
    void receivedSend(int bus, SendTable t, QStringView item);
    void emitSendFader(SendTable t, int k, int bus);
    void emitSendMute(SendTable t, int k);

    void sendMix(qint64 index, const QString& keyPath, const QString& value);
    // A value of an unchanged-test setter: dropped when it equals the
    // reported one and no other value of the operator's is on its way.
    // property: the model's property of the value, which tells whether the
    // device has reported it at all; null for a send that is not published,
    // whose stored value is compared as it stands.
    void sendMixChange(qint64 index, const QString& keyPath, const QString& value, const char* property,
                       const QString& reported);
    // The record of an unchanged-test setter's bus, or null (debug line).
    const Mix* busRecord(const char* setter, qint64 n) const;
    // Texts tested against a stored value before they go out.
    void setGuarded(const char* setter, uint n, const QString& keyPath, const QString& s, const char* property,
                    const QString Anc::*field);
    void setSendFader(const char* setter, qint64 n, SendTable t, int k, const QString& s, bool testNaN);
    void setSendMute(int n, SendTable t, int k, bool b);
    void appendMuteGroup(const QString& block, int mix, const QString& source, int n, bool b);

    QString m_muteGroup;
    ProtocolLink m_link;
    LastSent m_sent;
    std::array<Mix, MIX_COUNT> m_mix;
};
