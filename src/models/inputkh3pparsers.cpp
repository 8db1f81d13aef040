// Reply handlers: they only store and emit.

#include "constants.h"
#include "inputkh3p.h"
#include "replyitem.h"

#include <QDebug>

using reply::field;
using reply::hasKey;
using reply::nameValue;
using reply::storeChanged;
using reply::switchValue;
using reply::valueText;

// Field 0 gives the channel and field 1 the key. Meter switches need field 2 as well, while
// compressor and equalizer items pass their remaining text to the two methods below. A value is
// stored and announced only if it differs from the held one, except for gain and trim, which have
// their own comparison.
void InputKH3P::receivedDataAnlgin(const QString& s)
{
    const QStringView item(s);
    const int index = reply::checkChannel(reply::unsignedChannelIndex(field(item, 0)), ANALOG_INPUT_COUNT,
                                          "ANALOG_INPUT_COUNT");
    // A refused channel comes back negative and must not reach the array.
    if (index < 0)
        return;
    InputAnalog& r = m_anlgin[index];
    const QStringView key = field(item, 1);

    if (hasKey(key, InputAnalog::PARAM_NAME)) {
        // The mark comes before the comparison on purpose: a first report equal to the held
        // default emits nothing, yet it still has to count as reported. It also means slots run by
        // the signal already see the mark.
        markReported("anlginName", index);
        if (storeChanged(r.name, nameValue(item)))
            emit anlginNameChanged();
    } else if (hasKey(key, InputAnalog::PARAM_MUTE)) {
        markReported("anlginMute", index);
        // The on word is looked for in the key field itself, not in valueText(item).
        if (storeChanged(r.mute, switchValue(key, InputAnalog::PARAM_MUTE_ON)))
            emit anlginMuteChanged();
    } else if (hasKey(key, InputAnalog::PARAM_SELECT)) {
        markReported("anlginSel", index);
        if (storeChanged(r.sel, switchValue(key, InputAnalog::PARAM_SELECT_MIC)))
            emit anlginSelChanged();
    } else if (hasKey(key, InputAnalog::PARAM_GAIN)) {
        markReported("anlginGain", index);
        QString v = valueText(item).toString();
        // Compares texts, not numbers. With a held gain of 12, "12" returns here, while "12.0"
        // differs from "12" and goes on to be converted and announced.
        if (v == QString::number(r.gain))
            return;
        v.remove(u'+');
        // Stored and announced even when equal after the rewrite (+12).
        r.gain = reply::intOfFloat(v);
        emit anlginGainChanged();
    } else if (hasKey(key, InputAnalog::PARAM_TRIM)) {
        markReported("anlginTrim", index);
        QString v = valueText(item).toString();
        // The held text never contains a plus sign, because it is removed before storing. With "3"
        // held, a report of "3" stops here, but "+3" counts as different, is stored as "3" again
        // and is announced.
        if (v == r.trim)
            return;
        v.remove(u'+');
        r.trim = v;
        emit anlginTrimChanged();
    } else if (hasKey(key, InputAnalog::PARAM_PAD)) {
        markReported("anlginPad", index);
        if (storeChanged(r.pad, switchValue(key, InputAnalog::PARAM_PAD_ON)))
            emit anlginPadChanged();
    } else if (hasKey(key, InputAnalog::PARAM_PHANTOM)) {
        markReported("anlginPhantom", index);
        if (storeChanged(r.phantom, switchValue(key, InputAnalog::PARAM_PHANTOM_ON)))
            emit anlginPhantomChanged();
    } else if (hasKey(key, InputAnalog::PARAM_PHASE)) {
        markReported("anlginPhase", index);
        if (storeChanged(r.phase, switchValue(key, InputAnalog::PARAM_PHASE_INVERSE)))
            emit anlginPhaseChanged();
    } else if (hasKey(key, Input::PARAM_METER)) {
        // These are the switches of the meters. The levels under the same keys are taken by
        // receivedMeterAnlgin.
        const QStringView sub = field(item, 2);
        if (hasKey(sub, InputAnalog::PARAM_PREMETER)) {
            markReported("anlginPreMeter", index);
            // The on word sits with the sub key, so sub is searched here and not key.
            if (storeChanged(r.preMeter, switchValue(sub, InputAnalog::PARAM_PREMETER_ON)))
                emit anlginPreMeterChanged();
        } else if (hasKey(sub, Input::PARAM_POSTMETER)) {
            markReported("anlginPostMeter", index);
            if (storeChanged(r.postMeter, switchValue(sub, Input::PARAM_POSTMETER_ON)))
                emit anlginPostMeterChanged();
        } else if (hasKey(sub, Input::PARAM_SENDMETER)) {
            markReported("anlginSendMeter", index);
            // The send meter has no words of its own: it is compared with the post meter's on
            // word, the same one setAnlginSendMeter sends.
            if (storeChanged(r.sendMeter, switchValue(sub, Input::PARAM_POSTMETER_ON)))
                emit anlginSendMeterChanged();
        } else {
            qDebug() << "receivedDataAnlgin" << "未実装meter" << s;
        }
    } else if (hasKey(key, Comp::PARAM)) {
        // Only the text after the compressor key is passed on, so the callee can test its own keys
        // from the start of the text.
        receivedDataAnlginComp(uint(index), reply::rest(item).toString());
    } else if (hasKey(key, InputEq::PARAM)) {
        receivedDataAnlginEq(uint(index), reply::rest(item).toString());
    } else if (hasKey(key, InputAnalog::PARAM_ALC)) {
        markReported("anlginAlc", index);
        if (storeChanged(r.alc, switchValue(key, InputAnalog::PARAM_ALC_ON)))
            emit anlginAlcChanged();
    } else if (hasKey(key, InputAnalog::PARAM_FADER)) {
        markReported("anlginFader", index);
        // The fader stays a text, which setAnlginFader later compares with the text to be sent.
        // This signal carries the channel, unlike the other signals of this method.
        if (storeChanged(r.fader, valueText(item).toString()))
            emit anlginFaderChanged(uint(index));
    } else {
        qDebug() << "receivedDataAnlgin" << "未実装" << s;
    }
}

// Expects a zero-based channel and the item's text without channel and compressor key. Values go
// straight into the channel's record through the reference c.
void InputKH3P::receivedDataAnlginComp(uint index, const QString& rest)
{
    // Repeats the range check, so the method does not depend on its caller for it. Being unsigned,
    // the index needs one comparison only: a -1 converted to uint becomes the largest value and is
    // refused too.
    if (index >= uint(ANALOG_INPUT_COUNT)) {
        qDebug() << "receivedDataAnlginComp" << "out of range" << index;
        return;
    }
    Comp& c = m_anlgin[index].comp;
    const int channel = int(index);
    // The view does not own its characters; it stays valid because rest outlives the call.
    const QStringView text(rest);

    if (hasKey(text, Comp::PARAM_ENABLE)) {
        markReported("anlginCompEnable", channel);
        if (storeChanged(c.enable, switchValue(text, Comp::PARAM_ENABLE_ON)))
            emit anlginCompEnableChanged();
    } else if (hasKey(text, Comp::PARAM_THRESHOLD)) {
        markReported("anlginCompThreshold", channel);
        bool ok = false;
        int threshold = valueText(text).toInt(&ok);
        // A value that is not a whole number, such as "-12.5", is stored as 0 and announced if the
        // held threshold was different.
        if (!ok)
            threshold = 0;
        if (storeChanged(c.threshold, threshold))
            emit anlginCompThresholdChanged();
    } else if (hasKey(text, Comp::PARAM_RATIO)) {
        markReported("anlginCompRatio", channel);
        const QStringView v = valueText(text);
        // Any value that begins with INF, in upper or lower case, is held as "1000", so "inf" and
        // "INF:1" give the same ratio. Other ratios are kept as received. setAnlginCompRatio has
        // no reverse step and sends its text unchanged.
        const QString ratio = v.startsWith(QLatin1String("INF"), Qt::CaseInsensitive) ? QStringLiteral("1000")
                                                                                      : v.toString();
        if (storeChanged(c.ratio, ratio))
            emit anlginCompRatioChanged();
    } else if (hasKey(text, Comp::PARAM_GAIN)) {
        // markText also receives the value, because an empty text must not count as a reported
        // one. The text is stored in either case.
        markText("anlginCompGain", channel, valueText(text));
        if (storeChanged(c.gain, valueText(text).toString()))
            emit anlginCompGainChanged();
    } else if (hasKey(text, Comp::PARAM_ATTACK)) {
        // The property name must stay the same as the one in setAnlginCompAttack, which asks
        // isReported for it before comparing with the held text. The release time below depends on
        // its name in the same way.
        markText("anlginCompAttack", channel, valueText(text));
        if (storeChanged(c.attack, valueText(text).toString()))
            emit anlginCompAttackChanged();
    } else if (hasKey(text, Comp::PARAM_RELEASE)) {
        markText("anlginCompRelease", channel, valueText(text));
        if (storeChanged(c.release, valueText(text).toString()))
            emit anlginCompReleaseChanged();
    } else if (hasKey(text, Comp::PARAM_GRMETER)) {
        // The switch is not published: no signal.
        c.grMeter = switchValue(text, Comp::PARAM_GRMETER_ON);
    } else {
        qDebug() << "receivedDataAnlginComp" << "未実装" << index << rest;
    }
}

// Works like the compressor method, on the text after the equalizer key. Three local helpers keep
// the mark, the stored field and the signal of each band together, so every branch must name the
// same band in all of them.
void InputKH3P::receivedDataAnlginEq(uint index, const QString& rest)
{
    // Stops before the array access below; a negative channel converted to uint fails here as
    // well.
    if (index >= uint(ANALOG_INPUT_COUNT)) {
        qDebug() << "receivedDataAnlginEq" << "out of range" << index;
        return;
    }
    InputEq& eq = m_anlgin[index].eq;
    const QStringView text(rest);
    const int channel = int(index);
    // An empty text is no value: the curve must not take it for one.
    const auto markEqText = [&](const char* property) { markText(property, channel, valueText(text)); };
    // Takes the signal as a member pointer and calls it on this object only when the text differs
    // from the held one. It fits signals without arguments only.
    const auto storeText = [&](QString& stored, void (InputKH3P::*signal)()) {
        if (storeChanged(stored, valueText(text).toString()))
            emit(this->*signal)();
    };
    // The quality factor is held as the index that eqQIndex gives, not as the received text, so
    // the comparison is between indexes: two texts with the same index cause no signal.
    const auto storeQ = [&](int& stored, void (InputKH3P::*signal)()) {
        if (storeChanged(stored, reply::eqQIndex(valueText(text))))
            emit(this->*signal)();
    };

    if (hasKey(text, InputEq::PARAM_ENABLE)) {
        markReported("anlginEqEnable", channel);
        if (storeChanged(eq.enable, switchValue(text, InputEq::PARAM_ENABLE_ON)))
            emit anlginEqEnableChanged();
    } else if (hasKey(text, InputEq::PARAM_LOWGAIN)) {
        // Marked before storing, as in receivedDataAnlgin, so a slot called by the signal finds
        // the property already marked.
        markEqText("anlginEqLowGain");
        storeText(eq.lowGain, &InputKH3P::anlginEqLowGainChanged);
    } else if (hasKey(text, InputEq::PARAM_LOWFREQ)) {
        markEqText("anlginEqLowFreq");
        storeText(eq.lowFreq, &InputKH3P::anlginEqLowFreqChanged);
    } else if (hasKey(text, InputEq::PARAM_LOWCUT)) {
        // A switch, so it is marked without looking at a value text, unlike the gains and
        // frequencies around it.
        markReported("anlginEqLowcut", channel);
        if (storeChanged(eq.lowcut, switchValue(text, InputEq::PARAM_LOWCUT_ON)))
            emit anlginEqLowcutChanged();
    } else if (hasKey(text, InputEq::PARAM_LOWMIDGAIN)) {
        markEqText("anlginEqLowMidGain");
        storeText(eq.lowMidGain, &InputKH3P::anlginEqLowMidGainChanged);
    } else if (hasKey(text, InputEq::PARAM_LOWMIDFREQ)) {
        markEqText("anlginEqLowMidFreq");
        storeText(eq.lowMidFreq, &InputKH3P::anlginEqLowMidFreqChanged);
    } else if (hasKey(text, InputEq::PARAM_LOWMIDQ)) {
        // Uses markReported and not markEqText: the report counts whatever its text is, and storeQ
        // turns that text into an index.
        markReported("anlginEqLowMidQ", channel);
        storeQ(eq.lowMidQ, &InputKH3P::anlginEqLowMidQChanged);
    } else if (hasKey(text, InputEq::PARAM_HIGHMIDGAIN)) {
        markEqText("anlginEqHighMidGain");
        storeText(eq.highMidGain, &InputKH3P::anlginEqHighMidGainChanged);
    } else if (hasKey(text, InputEq::PARAM_HIGHMIDFREQ)) {
        markEqText("anlginEqHighMidFreq");
        storeText(eq.highMidFreq, &InputKH3P::anlginEqHighMidFreqChanged);
    } else if (hasKey(text, InputEq::PARAM_HIGHMIDQ)) {
        markReported("anlginEqHighMidQ", channel);
        storeQ(eq.highMidQ, &InputKH3P::anlginEqHighMidQChanged);
    } else if (hasKey(text, InputEq::PARAM_HIGHGAIN)) {
        markEqText("anlginEqHighGain");
        storeText(eq.highGain, &InputKH3P::anlginEqHighGainChanged);
    } else if (hasKey(text, InputEq::PARAM_HIGHFREQ)) {
        markEqText("anlginEqHighFreq");
        storeText(eq.highFreq, &InputKH3P::anlginEqHighFreqChanged);
    } else {
        qDebug() << "receivedDataAnlginEq" << "未実装" << index << rest;
    }
}

// Names lie directly under the channel, while device name, channel name and enable lie one level
// deeper under the routing key. A refused channel changes nothing.
void InputKH3P::receivedDataDantein(const QString& s)
{
    const QStringView item(s);
    const int index = reply::checkChannel(reply::signedChannelIndex(field(item, 0)), DANTE_INPUT_COUNT,
                                          "DANTE_INPUT_COUNT");
    if (index < 0)
        return;
    InputDante& r = m_dantein[index];
    const QStringView key = field(item, 1);

    if (hasKey(key, InputDante::PARAM_NAME)) {
        markReported("danteinName", index);
        if (storeChanged(r.name, nameValue(item)))
            emit danteinNameChanged();
    } else if (hasKey(key, InputDante::PARAM_DROUTING)) {
        const QStringView sub = field(item, 2);
        if (hasKey(sub, InputDante::PARAM_DEVICENAME)) {
            markReported("danteinDeviceName", index);
            // The sub key only selects the branch; the quoted name is still read from the whole
            // item.
            if (storeChanged(r.deviceName, nameValue(item)))
                emit danteinDeviceNameChanged();
        } else if (hasKey(sub, InputDante::PARAM_CHNAME)) {
            markReported("danteinChName", index);
            if (storeChanged(r.chName, nameValue(item)))
                emit danteinChNameChanged();
        } else if (hasKey(sub, InputDante::PARAM_ENABLE)) {
            // Not published: stored without a signal.
            r.enable = switchValue(sub, InputDante::PARAM_ENABLE_ON);
        } else {
            qDebug() << "receivedDataDantein" << "未実装" << s;
        }
    } else {
        qDebug() << "receivedDataDantein" << "未実装" << s;
    }
}

// Follows the pattern of the analog handler with fewer keys and its own channel count. Levels do
// not come through here but through receivedMeterAesin.
void InputKH3P::receivedDataAesin(const QString& s)
{
    const QStringView item(s);
    const int index = reply::checkChannel(reply::signedChannelIndex(field(item, 0)), AES_INPUT_COUNT,
                                          "AES_INPUT_COUNT");
    if (index < 0)
        return;
    InputAes& r = m_aesin[index];
    const QStringView key = field(item, 1);

    if (hasKey(key, InputAes::PARAM_NAME)) {
        markReported("aesinName", index);
        if (storeChanged(r.name, nameValue(item)))
            emit aesinNameChanged();
    } else if (hasKey(key, InputAes::PARAM_MUTE)) {
        markReported("aesinMute", index);
        if (storeChanged(r.mute, switchValue(key, InputAes::PARAM_MUTE_ON)))
            emit aesinMuteChanged();
    } else if (hasKey(key, InputAes::PARAM_METER)) {
        markReported("aesinMeter", index);
        // The AES meter has no sub key, so the on word is looked for in the key field. The word is
        // InputAes's own, not the post meter's.
        if (storeChanged(r.meter, switchValue(key, InputAes::PARAM_METER_ON)))
            emit aesinMeterChanged();
    } else if (hasKey(key, InputAes::PARAM_FADER)) {
        markReported("aesinFader", index);
        // Kept as text and announced with the channel, here as a signed int, whereas the analog
        // fader signal passes an unsigned one.
        if (storeChanged(r.fader, valueText(item).toString()))
            emit aesinFaderChanged(index);
    } else {
        qDebug() << "receivedDataAesin" << " 未実装 " << s;
    }
}
