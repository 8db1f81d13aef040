// Setters: they only build a text and hand it to the protocol client; the
// model follows when the device reports the new value.

#include "commandtext.h"
#include "outputeqkey.h"
#include "outputkh3p.h"

#include <QDebug>

using command::item;
using command::path;
using command::refusedText;
using command::word;

// Common exit of the analog setters that don't compare with the mirror. n is not range-checked on
// this path: whatever index the screen passes ends up in the text.
void OutputKH3P::sendAnlgout(qint64 index, const QString& keyPath, const QString& value) const
{
    sendSet(item(OutputAnalog::PARAM, index, keyPath, value));
}

// Analog value that may be dropped as a repeat. The caller must have range-checked the index,
// which anlgoutRecord does, because isReported is asked about that very output. The last value
// handed over matters as well as the reported one: with -10 reported, a move to -5 and straight
// back to -10 must still send the second -10, or the device would stay at -5.
void OutputKH3P::sendAnlgoutChange(qint64 index, const QString& keyPath, const QString& value,
                                   const char* property, const QString& reported)
{
    // An item with an empty value is everything up to the value, so one string serves as the key
    // for m_sent and as the front of the text to send.
    const QString address = item(OutputAnalog::PARAM, index, keyPath, QString());
    // Null stands for "never reported". Passing the record's initial value instead could swallow
    // the operator's first setting just because it happens to equal that initial value.
    if (m_sent.admit(address, value, isReported(property, int(index)) ? &reported : nullptr))
        sendSet(address + value);
}

// Accepts 0 to 3; 4 or -1 gives null, so callers must test the pointer before they read from it.
// The pointer leads into m_anlgout itself, so it shows the value as last reported and must not be
// deleted.
const OutputAnalog* OutputKH3P::anlgoutRecord(const char* setter, int n) const
{
    if (n < 0 || n >= ANALOG_OUTPUT_COUNT) {
        qDebug() << setter << "out of range" << n;
        return nullptr;
    }
    return &m_anlgout[n];
}

// The EqKey value is the position in the outputEqKeys table, so enum and table must keep the same
// order. The on and off words come from the table entry, since each switch has its own pair.
void OutputKH3P::sendEqSwitch(EqKey key, int n, bool b) const
{
    const OutputEqKey& k = outputEqKeys()[key];
    sendAnlgout(n, path(OutputEq::PARAM, *k.key), word(b, *k.onWord, *k.offWord));
}

// The setter's name is passed along only for the text check. An accepted text goes out unchanged,
// even when it equals the reported value.
void OutputKH3P::sendEqText(const char* setter, EqKey key, int n, const QString& s) const
{
    if (!refusedText(setter, s))
        sendAnlgout(n, path(OutputEq::PARAM, *outputEqKeys()[key].key), s);
}

// Names pass through quoting instead of the refusedText check used for other free texts.
void OutputKH3P::setAnlgoutName(int n, const QString& s)
{
    sendAnlgout(n, OutputAnalog::PARAM_NAME, command::quotedName(s));
}

void OutputKH3P::setAnlgoutRouting(int n, const QString& s)
{
    if (!refusedText("setAnlgoutRouting", s))
        sendAnlgout(n, OutputAnalog::PARAM_ROUTING, s);
}

// From here to the high cut, each EQ setter only picks its key; sendEqSwitch and sendEqText do the
// rest. A new EQ value needs an enum entry and a table entry at the same position.
void OutputKH3P::setAnlgoutEqEnable(int n, bool b)
{
    sendEqSwitch(EqEnable, n, b);
}

void OutputKH3P::setAnlgoutEqLowGain(int n, const QString& s)
{
    sendEqText("setAnlgoutEqLowGain", EqLowGain, n, s);
}

void OutputKH3P::setAnlgoutEqLowFreq(int n, const QString& s)
{
    sendEqText("setAnlgoutEqLowFreq", EqLowFreq, n, s);
}

void OutputKH3P::setAnlgoutEqLowcut(int n, bool b)
{
    sendEqSwitch(EqLowcut, n, b);
}

// Band keys are computed: EqGain1 is 4, so band 1 has its gain at 4, its frequency at 5 and its Q
// at 6, and band 2 starts at 7.
void OutputKH3P::setAnlgoutEq1Gain(int n, const QString& s)
{
    sendEqText("setAnlgoutEq1Gain", eqBandKey(1, EqBandGain), n, s);
}

void OutputKH3P::setAnlgoutEq1Freq(int n, const QString& s)
{
    sendEqText("setAnlgoutEq1Freq", eqBandKey(1, EqBandFreq), n, s);
}

// Q is sent as the text given, although the model hands it out as an int.
void OutputKH3P::setAnlgoutEq1Q(int n, const QString& s)
{
    sendEqText("setAnlgoutEq1Q", eqBandKey(1, EqBandQ), n, s);
}

void OutputKH3P::setAnlgoutEq2Gain(int n, const QString& s)
{
    sendEqText("setAnlgoutEq2Gain", eqBandKey(2, EqBandGain), n, s);
}

void OutputKH3P::setAnlgoutEq2Freq(int n, const QString& s)
{
    sendEqText("setAnlgoutEq2Freq", eqBandKey(2, EqBandFreq), n, s);
}

void OutputKH3P::setAnlgoutEq2Q(int n, const QString& s)
{
    sendEqText("setAnlgoutEq2Q", eqBandKey(2, EqBandQ), n, s);
}

void OutputKH3P::setAnlgoutEq3Gain(int n, const QString& s)
{
    sendEqText("setAnlgoutEq3Gain", eqBandKey(3, EqBandGain), n, s);
}

void OutputKH3P::setAnlgoutEq3Freq(int n, const QString& s)
{
    sendEqText("setAnlgoutEq3Freq", eqBandKey(3, EqBandFreq), n, s);
}

void OutputKH3P::setAnlgoutEq3Q(int n, const QString& s)
{
    sendEqText("setAnlgoutEq3Q", eqBandKey(3, EqBandQ), n, s);
}

void OutputKH3P::setAnlgoutEq4Gain(int n, const QString& s)
{
    sendEqText("setAnlgoutEq4Gain", eqBandKey(4, EqBandGain), n, s);
}

void OutputKH3P::setAnlgoutEq4Freq(int n, const QString& s)
{
    sendEqText("setAnlgoutEq4Freq", eqBandKey(4, EqBandFreq), n, s);
}

void OutputKH3P::setAnlgoutEq4Q(int n, const QString& s)
{
    sendEqText("setAnlgoutEq4Q", eqBandKey(4, EqBandQ), n, s);
}

void OutputKH3P::setAnlgoutEq5Gain(int n, const QString& s)
{
    sendEqText("setAnlgoutEq5Gain", eqBandKey(5, EqBandGain), n, s);
}

void OutputKH3P::setAnlgoutEq5Freq(int n, const QString& s)
{
    sendEqText("setAnlgoutEq5Freq", eqBandKey(5, EqBandFreq), n, s);
}

void OutputKH3P::setAnlgoutEq5Q(int n, const QString& s)
{
    sendEqText("setAnlgoutEq5Q", eqBandKey(5, EqBandQ), n, s);
}

void OutputKH3P::setAnlgoutEq6Gain(int n, const QString& s)
{
    sendEqText("setAnlgoutEq6Gain", eqBandKey(6, EqBandGain), n, s);
}

void OutputKH3P::setAnlgoutEq6Freq(int n, const QString& s)
{
    sendEqText("setAnlgoutEq6Freq", eqBandKey(6, EqBandFreq), n, s);
}

void OutputKH3P::setAnlgoutEq6Q(int n, const QString& s)
{
    sendEqText("setAnlgoutEq6Q", eqBandKey(6, EqBandQ), n, s);
}

void OutputKH3P::setAnlgoutEq7Gain(int n, const QString& s)
{
    sendEqText("setAnlgoutEq7Gain", eqBandKey(7, EqBandGain), n, s);
}

void OutputKH3P::setAnlgoutEq7Freq(int n, const QString& s)
{
    sendEqText("setAnlgoutEq7Freq", eqBandKey(7, EqBandFreq), n, s);
}

void OutputKH3P::setAnlgoutEq7Q(int n, const QString& s)
{
    sendEqText("setAnlgoutEq7Q", eqBandKey(7, EqBandQ), n, s);
}

void OutputKH3P::setAnlgoutEq8Gain(int n, const QString& s)
{
    sendEqText("setAnlgoutEq8Gain", eqBandKey(8, EqBandGain), n, s);
}

void OutputKH3P::setAnlgoutEq8Freq(int n, const QString& s)
{
    sendEqText("setAnlgoutEq8Freq", eqBandKey(8, EqBandFreq), n, s);
}

// The last band key: 4 + 3 * 7 + 2 = 27, directly before EqHighGain at 28.
void OutputKH3P::setAnlgoutEq8Q(int n, const QString& s)
{
    sendEqText("setAnlgoutEq8Q", eqBandKey(8, EqBandQ), n, s);
}

void OutputKH3P::setAnlgoutEqHighGain(int n, const QString& s)
{
    sendEqText("setAnlgoutEqHighGain", EqHighGain, n, s);
}

void OutputKH3P::setAnlgoutEqHighFreq(int n, const QString& s)
{
    sendEqText("setAnlgoutEqHighFreq", EqHighFreq, n, s);
}

void OutputKH3P::setAnlgoutEqHighcut(int n, bool b)
{
    sendEqSwitch(EqHighcut, n, b);
}

void OutputKH3P::setAnlgoutDelayEnable(int n, bool b)
{
    sendAnlgout(n, path(OutputAnalog::PARAM_DELAY, OutputAnalog::PARAM_DELAYENABLE),
                word(b, OutputAnalog::PARAM_DELAYENABLE_ON, OutputAnalog::PARAM_DELAYENABLE_OFF));
}

void OutputKH3P::setAnlgoutDelayTime(int n, const QString& s)
{
    if (!refusedText("setAnlgoutDelayTime", s))
        sendAnlgout(n, path(OutputAnalog::PARAM_DELAY, OutputAnalog::PARAM_DELAYTIME), s);
}

// Switches one output only and, unlike setMeterEnable, leaves the stored levels as they are.
void OutputKH3P::setAnlgoutMeter(int number, bool b)
{
    sendAnlgout(number, Output::PARAM_METER, word(b, Output::PARAM_METER_ON, Output::PARAM_METER_OFF));
}

void OutputKH3P::setAnlgoutFader(int n, const QString& s)
{
    // The record comes first because the comparison below reads its fader value.
    const OutputAnalog* r = anlgoutRecord("setAnlgoutFader", n);
    if (!r || refusedText("setAnlgoutFader", s))
        return;
    // An empty text would send the fader key with no value, and a NaN text is no level, so neither
    // reaches the device.
    if (s.isEmpty() || command::containsNaN(s))
        return;
    sendAnlgoutChange(n, Output::PARAM_FADER, s, "anlgoutFader", r->fader);
}

void OutputKH3P::setAnlgoutLimiterEnable(int number, bool b)
{
    sendAnlgout(number, path(Limiter::PARAM, Limiter::PARAM_ENABLE),
                word(b, Limiter::PARAM_ENABLE_ON, Limiter::PARAM_ENABLE_OFF));
}

// Repeats are filtered as for the fader, against the reported threshold.
void OutputKH3P::setAnlgoutLimiterThreshold(int n, const QString& s)
{
    const OutputAnalog* r = anlgoutRecord("setAnlgoutLimiterThreshold", n);
    if (!r || refusedText("setAnlgoutLimiterThreshold", s))
        return;
    sendAnlgoutChange(n, path(Limiter::PARAM, Limiter::PARAM_THRESHOLD), s, "anlgoutLimiterThreshold",
                      r->limiterThreshold);
}

// Attack and release skip the comparison, so they need no record and go out on every call.
void OutputKH3P::setAnlgoutLimiterAttack(int n, const QString& s)
{
    if (!refusedText("setAnlgoutLimiterAttack", s))
        sendAnlgout(n, path(Limiter::PARAM, Limiter::PARAM_ATTACK), s);
}

void OutputKH3P::setAnlgoutLimiterRelease(int n, const QString& s)
{
    if (!refusedText("setAnlgoutLimiterRelease", s))
        sendAnlgout(n, path(Limiter::PARAM, Limiter::PARAM_RELEASE), s);
}

void OutputKH3P::setAnlgoutMute(int number, bool b)
{
    sendAnlgout(number, Output::PARAM_MUTE, word(b, Output::PARAM_MUTE_ON, Output::PARAM_MUTE_OFF));
}

void OutputKH3P::setAnlgoutMuteGroup()
{
    // Handed over even when empty (a bare SET); emptied in every case.
    sendSet(m_anlgoutMuteGroup);
    // Without this the next group would repeat these mutes.
    m_anlgoutMuteGroup.clear();
}

// Only collects; nothing is sent until the overload without arguments is called. Each item brings
// its own leading space. Calling twice for the same output appends two items in call order and
// does not replace the first.
void OutputKH3P::setAnlgoutMuteGroup(int n, bool b)
{
    m_anlgoutMuteGroup +=
        u' ' + item(OutputAnalog::PARAM, n, Output::PARAM_MUTE, word(b, Output::PARAM_MUTE_ON, Output::PARAM_MUTE_OFF));
}

// True selects the inverse word, false the normal one.
void OutputKH3P::setAnlgoutPhase(int number, bool b)
{
    sendAnlgout(number, OutputAnalog::PARAM_PHASE,
                word(b, OutputAnalog::PARAM_PHASE_INVERSE, OutputAnalog::PARAM_PHASE_NORMAL));
}

void OutputKH3P::setAnlgoutTestToneEnable(int number, bool b)
{
    sendAnlgout(number, OutputAnalog::PARAM_TESTTONEENABLE,
                word(b, OutputAnalog::PARAM_TESTTONEENABLE_ON, OutputAnalog::PARAM_TESTTONEENABLE_OFF));
}

// The mode is shared by all outputs; setAnlgoutTestToneEnable decides which of them carry the
// tone.
void OutputKH3P::setTestToneMode(const QString& s)
{
    if (refusedText("setTestToneMode", s))
        return;
    // Ends in the colon, so both branches add just their word.
    const QString enable = path(TestTone::PARAM, TestTone::PARAM_ENABLE) + u':';
    // Only the exact word stops the tone; anything else names a pattern.
    if (s == TestTone::PARAM_ENABLE_OFF) {
        // Stopping leaves the pattern setting untouched.
        sendSet(enable + TestTone::PARAM_ENABLE_OFF);
        return;
    }
    // Pattern first, then enable, so that the tone does not start with the previous pattern.
    sendSet(path(TestTone::PARAM, TestTone::PARAM_PATTERN) + u':' + s);
    sendSet(enable + TestTone::PARAM_ENABLE_ON);
}

// Items are grouped by output: with four outputs and two key paths the text holds eight items,
// both paths of the first output before those of the second.
void OutputKH3P::switchMeters(const QString& block, int count, const QStringList& keyPaths,
                              const QString& value) const
{
    QString text;
    // i is 0-based like the screens' indices; item turns it into the device's number.
    for (int i = 0; i < count; ++i) {
        for (const QString& keyPath : keyPaths)
            text += u' ' + item(block, i, keyPath, value);
    }
    sendSet(text);
}

void OutputKH3P::setMeterEnable(bool enable)
{
    // Reset before sending, so that levels reported in answer to the switch are not wiped. When
    // switching off, it keeps the last levels from standing on the screens.
    forceResetMeter();
    // switchMeters takes a single value, so the output meter's on or off word is used for the
    // limiter meter too.
    switchMeters(OutputAnalog::PARAM, ANALOG_OUTPUT_COUNT,
                 {Output::PARAM_METER, path(Limiter::PARAM, Limiter::PARAM_METER)},
                 word(enable, Output::PARAM_METER_ON, Output::PARAM_METER_OFF));
}

// Switches only the limiter meters, yet the reset also clears the output levels, which return with
// their next meter report.
void OutputKH3P::setLimitEnable(bool enable)
{
    forceResetMeter();
    switchMeters(OutputAnalog::PARAM, ANALOG_OUTPUT_COUNT, {path(Limiter::PARAM, Limiter::PARAM_METER)},
                 word(enable, Limiter::PARAM_INDICATOR_ON, Limiter::PARAM_INDICATOR_OFF));
}

// The reset covers the analog levels too, though only the AES meters are switched.
void OutputKH3P::setAesMeterEnable(bool enable)
{
    forceResetMeter();
    switchMeters(OutputAes::PARAM, AES_OUTPUT_COUNT, {OutputAes::PARAM_METER},
                 word(enable, OutputAes::PARAM_METER_ON, OutputAes::PARAM_METER_OFF));
}

void OutputKH3P::setDanteoutName(int n, const QString& s)
{
    sendSet(item(OutputDante::PARAM, n, OutputDante::PARAM_NAME, command::quotedNameUncut(s)));
}

// Asks for all sixteen names in one text; the answers arrive through receivedDataDanteout.
void OutputKH3P::queryDanteoutName()
{
    QString text;
    // Written out without item because a query carries no value. The loop therefore counts from 1
    // itself, unlike the setters, which pass 0-based indices.
    for (int n = 1; n <= DANTE_OUTPUT_COUNT; ++n)
        text += u' ' + OutputDante::PARAM + u'/' + QString::number(n) + u'/' + OutputDante::PARAM_NAME;
    sendGet(text);
}

void OutputKH3P::setDanteoutRouting(int n, const QString& s)
{
    if (!refusedText("setDanteoutRouting", s))
        sendSet(item(OutputDante::PARAM, n, OutputDante::PARAM_ROUTING, s));
}

void OutputKH3P::setAesoutName(int n, const QString& s)
{
    sendSet(item(OutputAes::PARAM, n, OutputAes::PARAM_NAME, command::quotedNameUncut(s)));
}

void OutputKH3P::setAesoutMeter(int n, bool b)
{
    sendSet(item(OutputAes::PARAM, n, OutputAes::PARAM_METER,
                 word(b, OutputAes::PARAM_METER_ON, OutputAes::PARAM_METER_OFF)));
}

// No comparison with the reported fader here, so a repeated value is sent again.
void OutputKH3P::setAesoutFader(int n, const QString& s)
{
    if (refusedText("setAesoutFader", s) || command::containsNaN(s))
        return;
    sendSet(item(OutputAes::PARAM, n, OutputAes::PARAM_FADER, s));
}

void OutputKH3P::setAesoutMute(int n, bool b)
{
    sendSet(item(OutputAes::PARAM, n, OutputAes::PARAM_MUTE,
                 word(b, OutputAes::PARAM_MUTE_ON, OutputAes::PARAM_MUTE_OFF)));
}

// As with the analog group, an empty collection is still handed over.
void OutputKH3P::setAesoutMuteGroup()
{
    sendSet(m_aesoutMuteGroup);
    m_aesoutMuteGroup.clear();
}

// Collected apart from the analog mutes, so both groups can be built up at the same time and sent
// independently.
void OutputKH3P::setAesoutMuteGroup(int n, bool b)
{
    m_aesoutMuteGroup += u' '
        + item(OutputAes::PARAM, n, OutputAes::PARAM_MUTE,
               word(b, OutputAes::PARAM_MUTE_ON, OutputAes::PARAM_MUTE_OFF));
}
