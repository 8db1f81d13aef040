/*
 * Prepares, requests, clears and hands out the mirrored input channels. The constructor registers
 * property names with the base class, initialize asks the device for its values, and the getters
 * turn one field of every record into a list. Nothing is requested until a client is bound, so
 * setMixerProtocol comes before initialize. On a device change, resetState empties the tables
 * together with the records of what was sent and reported, since those describe the same device.
 */
#include "inputkh3p.h"

#include "commandtext.h"
#include "recordlist.h"
#include "resetnotifier.h"

using command::channelPrefix;
using command::keyItems;
using records::collect;

// The names registered here are plain strings that the compiler cannot compare with the Q_PROPERTY
// lines. Whoever renames a property has to rename it here too.
InputKH3P::InputKH3P(QObject* parent)
    : ReportedModel(parent)
{
    // These six are the measured levels, as opposed to settings. They are registered singly and
    // belong to neither of the groups below.
    addReportedProperties({"anlginPreMeterData", "anlginSendMeterData", "anlginPostMeterData",
                           "anlginCompGrMeterData", "danteinMeterData", "aesinMeterData"});
    // Twelve names, one for each EQ field that has a getter. A new EQ property has to join this
    // list to count as part of the group.
    addReportedGroup("anlginEq", {"anlginEqEnable", "anlginEqLowGain", "anlginEqLowFreq", "anlginEqLowcut",
                                  "anlginEqLowMidGain", "anlginEqLowMidFreq", "anlginEqLowMidQ",
                                  "anlginEqHighMidGain", "anlginEqHighMidFreq", "anlginEqHighMidQ",
                                  "anlginEqHighGain", "anlginEqHighFreq"});
    // Six names. The gain reduction level is stored in the compressor record as well, but it is a
    // measurement and so stands in the list above.
    addReportedGroup("anlginComp", {"anlginCompEnable", "anlginCompThreshold", "anlginCompRatio", "anlginCompGain",
                                    "anlginCompAttack", "anlginCompRelease"});
}

void InputKH3P::setMixerProtocol(MixerProtocol* client)
{
    m_link.bind(client);
}

// Sends 17 texts in all: 16 for the analog channels and one that covers the 16 Dante channels. The
// values arrive later as ordinary reports.
void InputKH3P::initialize()
{
    // i counts as the device does, while channelPrefix and the table take an index from 0: i = 1
    // uses record 0 and i = 16 uses record 15.
    for (int i = 1; i <= ANALOG_INPUT_COUNT; ++i) {
        const Input& record = m_anlgin[i - 1];
        m_link.get(keyItems(channelPrefix(InputAnalog::PARAM, i - 1), record.getInitializeStrings()));
    }

    // The key list of the first Dante record is used for all 16 channels, so it must not depend on
    // the channel.
    const QStringList danteKeys = m_dantein[0].getInitializeStrings();
    QString text;
    for (int i = 1; i <= DANTE_INPUT_COUNT; ++i)
        text += keyItems(channelPrefix(InputDante::PARAM, i - 1), danteKeys);
    // Sent after the loop, so the keys of all the channels travel in a single text.
    m_link.get(text);
}

// Keep this order: the notifier is created while the old values are still in place, everything is
// cleared, and the signals come last. A screen that reads back on a signal then finds the tables
// fully reset and not half old.
void InputKH3P::resetState()
{
    ResetNotifier changes(*this);
    m_anlgin.fill(InputAnalog());
    m_dantein.fill(InputDante());
    m_aesin.fill(InputAes());
    // What was sent to or reported by the previous device says nothing about the next one. If it
    // were kept, sendAnlginChange could take a value as already known and drop a text the new
    // device needs.
    m_sent.clear();
    clearReported();
    changes.emitChanged();
}

// This and the getters below build a new list on each call, in table order, so position 0 is the
// device's channel 1. The caller gets a copy and cannot change the mirror through it.
QList<QString> InputKH3P::anlginName() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.name; });
}

QList<bool> InputKH3P::anlginMute() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.mute; });
}

QList<bool> InputKH3P::anlginSel() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.sel; });
}

QList<int> InputKH3P::anlginGain() const
{
    return collect<int>(m_anlgin, [](const InputAnalog& r) { return r.gain; });
}

QList<bool> InputKH3P::anlginPad() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.pad; });
}

// Trim is kept as text and gain as a number. The type given to collect has to agree with the
// property's declared list type.
QList<QString> InputKH3P::anlginTrim() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.trim; });
}

QList<bool> InputKH3P::anlginPhantom() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.phantom; });
}

QList<bool> InputKH3P::anlginPhase() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.phase; });
}

// The compressor values sit in a nested record of the channel, so filling m_anlgin with fresh
// records in resetState clears them as well.
QList<bool> InputKH3P::anlginCompEnable() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.comp.enable; });
}

QList<int> InputKH3P::anlginCompThreshold() const
{
    return collect<int>(m_anlgin, [](const InputAnalog& r) { return r.comp.threshold; });
}

QList<QString> InputKH3P::anlginCompRatio() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.comp.ratio; });
}

QList<QString> InputKH3P::anlginCompGain() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.comp.gain; });
}

QList<QString> InputKH3P::anlginCompAttack() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.comp.attack; });
}

QList<QString> InputKH3P::anlginCompRelease() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.comp.release; });
}

QList<bool> InputKH3P::anlginEqEnable() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.eq.enable; });
}

QList<QString> InputKH3P::anlginEqLowGain() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.eq.lowGain; });
}

QList<QString> InputKH3P::anlginEqLowFreq() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.eq.lowFreq; });
}

QList<bool> InputKH3P::anlginEqLowcut() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.eq.lowcut; });
}

QList<QString> InputKH3P::anlginEqLowMidGain() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.eq.lowMidGain; });
}

QList<QString> InputKH3P::anlginEqLowMidFreq() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.eq.lowMidFreq; });
}

// Q is handed out as a number, although setAnlginEqLowMidQ takes it as text. The other values of
// this band are texts in both directions.
QList<int> InputKH3P::anlginEqLowMidQ() const
{
    return collect<int>(m_anlgin, [](const InputAnalog& r) { return r.eq.lowMidQ; });
}

QList<QString> InputKH3P::anlginEqHighMidGain() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.eq.highMidGain; });
}

QList<QString> InputKH3P::anlginEqHighMidFreq() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.eq.highMidFreq; });
}

QList<int> InputKH3P::anlginEqHighMidQ() const
{
    return collect<int>(m_anlgin, [](const InputAnalog& r) { return r.eq.highMidQ; });
}

QList<QString> InputKH3P::anlginEqHighGain() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.eq.highGain; });
}

QList<QString> InputKH3P::anlginEqHighFreq() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.eq.highFreq; });
}






QList<bool> InputKH3P::anlginAlc() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.alc; });
}

// Tells whether the meter is switched on; the measured level is in anlginPreMeterData. The two
// have separate signals, so fast level updates do not make screens read the switches again.
QList<bool> InputKH3P::anlginPreMeter() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.preMeter; });
}

QList<double> InputKH3P::anlginPreMeterData() const
{
    return collect<double>(m_anlgin, [](const InputAnalog& r) { return r.preMeterData; });
}

QList<bool> InputKH3P::anlginPostMeter() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.postMeter; });
}

QList<bool> InputKH3P::anlginSendMeter() const
{
    return collect<bool>(m_anlgin, [](const InputAnalog& r) { return r.sendMeter; });
}

QList<double> InputKH3P::anlginSendMeterData() const
{
    return collect<double>(m_anlgin, [](const InputAnalog& r) { return r.sendMeterData; });
}

QList<double> InputKH3P::anlginPostMeterData() const
{
    return collect<double>(m_anlgin, [](const InputAnalog& r) { return r.postMeterData; });
}

// Read from the compressor record, yet refreshed like the other levels through its own signal.
QList<double> InputKH3P::anlginCompGrMeterData() const
{
    return collect<double>(m_anlgin, [](const InputAnalog& r) { return r.comp.grMeterData; });
}

QList<QString> InputKH3P::anlginFader() const
{
    return collect<QString>(m_anlgin, [](const InputAnalog& r) { return r.fader; });
}

QList<QString> InputKH3P::danteinName() const
{
    return collect<QString>(m_dantein, [](const InputDante& r) { return r.name; });
}

QList<QString> InputKH3P::danteinDeviceName() const
{
    return collect<QString>(m_dantein, [](const InputDante& r) { return r.deviceName; });
}

QList<QString> InputKH3P::danteinChName() const
{
    return collect<QString>(m_dantein, [](const InputDante& r) { return r.chName; });
}

// Its notify signal is danteinMeterChanged, not one named after the property.
QList<bool> InputKH3P::danteinPostMeter() const
{
    return collect<bool>(m_dantein, [](const InputDante& r) { return r.postMeter; });
}

QList<double> InputKH3P::danteinMeterData() const
{
    return collect<double>(m_dantein, [](const InputDante& r) { return r.meterData; });
}

QList<QString> InputKH3P::aesinName() const
{
    return collect<QString>(m_aesin, [](const InputAes& r) { return r.name; });
}

QList<bool> InputKH3P::aesinMeter() const
{
    return collect<bool>(m_aesin, [](const InputAes& r) { return r.meter; });
}

QList<QString> InputKH3P::aesinFader() const
{
    return collect<QString>(m_aesin, [](const InputAes& r) { return r.fader; });
}

QList<bool> InputKH3P::aesinMute() const
{
    return collect<bool>(m_aesin, [](const InputAes& r) { return r.mute; });
}

QList<double> InputKH3P::aesinMeterData() const
{
    return collect<double>(m_aesin, [](const InputAes& r) { return r.meterData; });
}
