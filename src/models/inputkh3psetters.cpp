// Setters: they only build a text and hand it to the protocol client; the
// model follows when the device reports the new value.

#include "commandtext.h"
#include "inputkh3p.h"

#include <QDebug>

using command::item;
using command::path;
using command::refusedText;
using command::word;

// Sends without any comparison, so repeating a value repeats the command. It checks no range and
// changes nothing in the model. The qint64 index holds both int and uint channels without loss.
void InputKH3P::sendAnlgin(qint64 index, const QString& keyPath, const QString& value)
{
    m_link.set(item(InputAnalog::PARAM, index, keyPath, value));
}

// For controls whose repeated values need not all go out: m_sent decides from the address, the new
// value and the last reported value whether the command is sent. A refused value is dropped
// without a log line here.
void InputKH3P::sendAnlginChange(uint index, const QString& keyPath, const QString& value, const char* property,
                                 const QString& reported)
{
    // Built without a value, so the same text serves as the key for m_sent, separate for each
    // channel and parameter, and as the front part of the command.
    const QString address = item(InputAnalog::PARAM, index, keyPath, QString());
    // The held value counts only once the device has reported it. Before that it is merely the
    // model's default, and a null pointer tells admit that there is nothing to compare with. The
    // pointer refers to the caller's text, which lives only for this call.
    if (m_sent.admit(address, value, isReported(property, int(index)) ? &reported : nullptr))
        m_link.set(address + value);
}

// Callers must test for null, which means the channel was out of range and has been logged under
// the setter's name. A negative channel converted to uint becomes very large and is refused as
// well. The pointer leads into the model's own array and is not owned by the caller.
const InputAnalog* InputKH3P::anlginRecord(const char* setter, uint n) const
{
    if (n >= uint(ANALOG_INPUT_COUNT)) {
        qDebug() << setter << "out of range" << n;
        return nullptr;
    }
    return &m_anlgin[n];
}

void InputKH3P::setAnlginName(int n, const QString& s)
{
    // Analog and AES names go through quotedName, Dante names through quotedNameUncut.
    sendAnlgin(n, InputAnalog::PARAM_NAME, command::quotedName(s));
}

void InputKH3P::setAnlginMute(int n, bool b)
{
    sendAnlgin(n, InputAnalog::PARAM_MUTE, word(b, InputAnalog::PARAM_MUTE_ON, InputAnalog::PARAM_MUTE_OFF));
}

// Second half of the group mute: calls with a channel collect items, and this one sends them all
// in a single command. Clearing must follow the set, and it keeps old items out of the next group.
void InputKH3P::setAnlginMuteGroup()
{
    // Handed over even when empty (a bare SET); emptied in every case.
    m_link.set(m_anlginMuteGroup);
    m_anlginMuteGroup.clear();
}

// Only collects; nothing is sent until the overload without arguments runs. Naming a channel twice
// keeps both items, in call order.
void InputKH3P::setAnlginMuteGroup(int n, bool b)
{
    m_anlginMuteGroup += u' '
        + item(InputAnalog::PARAM, n, InputAnalog::PARAM_MUTE,
               word(b, InputAnalog::PARAM_MUTE_ON, InputAnalog::PARAM_MUTE_OFF));
}

void InputKH3P::setAnlginSel(int n, bool b)
{
    sendAnlgin(n, InputAnalog::PARAM_SELECT,
               word(b, InputAnalog::PARAM_SELECT_MIC, InputAnalog::PARAM_SELECT_LINE));
}

void InputKH3P::setAnlginGain(uint n, int i)
{
    const InputAnalog* r = anlginRecord("setAnlginGain", n);
    // Both numbers are turned into text by the same function, so a gain of 12 is compared as "12"
    // with "12", without plus sign or decimals.
    if (r)
        sendAnlginChange(n, InputAnalog::PARAM_GAIN, QString::number(i), "anlginGain", QString::number(r->gain));
}

void InputKH3P::setAnlginPad(int n, bool b)
{
    sendAnlgin(n, InputAnalog::PARAM_PAD, word(b, InputAnalog::PARAM_PAD_ON, InputAnalog::PARAM_PAD_OFF));
}

void InputKH3P::setAnlginTrim(uint n, const QString& s)
{
    const InputAnalog* r = anlginRecord("setAnlginTrim", n);
    // The null test comes first because the record is read below. An empty text is not tested for
    // here, unlike in setAnlginFader.
    if (!r || refusedText("setAnlginTrim", s) || command::containsNaN(s))
        return;
    sendAnlginChange(n, InputAnalog::PARAM_TRIM, s, "anlginTrim", r->trim);
}

void InputKH3P::setAnlginPhantom(int n, bool b)
{
    sendAnlgin(n, InputAnalog::PARAM_PHANTOM,
               word(b, InputAnalog::PARAM_PHANTOM_ON, InputAnalog::PARAM_PHANTOM_OFF));
}

void InputKH3P::setAnlginPhase(int n, bool b)
{
    sendAnlgin(n, InputAnalog::PARAM_PHASE,
               word(b, InputAnalog::PARAM_PHASE_INVERSE, InputAnalog::PARAM_PHASE_NORMAL));
}

void InputKH3P::setAnlginCompEnable(int n, bool b)
{
    sendAnlgin(n, path(Comp::PARAM, Comp::PARAM_ENABLE), word(b, Comp::PARAM_ENABLE_ON, Comp::PARAM_ENABLE_OFF));
}

// The threshold arrives as a number, so its text needs no refusedText check.
void InputKH3P::setAnlginCompThreshold(int n, int s)
{
    sendAnlgin(n, path(Comp::PARAM, Comp::PARAM_THRESHOLD), QString::number(s));
}

void InputKH3P::setAnlginCompRatio(int n, const QString& s)
{
    // The text goes out as given; the INF to "1000" replacement is made only for received ratios.
    if (!refusedText("setAnlginCompRatio", s))
        sendAnlgin(n, path(Comp::PARAM, Comp::PARAM_RATIO), s);
}

void InputKH3P::setAnlginCompGain(int n, const QString& s)
{
    if (!refusedText("setAnlginCompGain", s))
        sendAnlgin(n, path(Comp::PARAM, Comp::PARAM_GAIN), s);
}

// Unlike the ratio and gain, attack and release go through sendAnlginChange. That is why they need
// the channel's record, and with it the range check.
void InputKH3P::setAnlginCompAttack(uint n, const QString& s)
{
    const InputAnalog* r = anlginRecord("setAnlginCompAttack", n);
    if (!r || refusedText("setAnlginCompAttack", s))
        return;
    // The property name must match the mark set in receivedDataAnlginComp, or the held text would
    // never be used for comparison.
    sendAnlginChange(n, path(Comp::PARAM, Comp::PARAM_ATTACK), s, "anlginCompAttack", r->comp.attack);
}

void InputKH3P::setAnlginCompRelease(uint n, const QString& s)
{
    const InputAnalog* r = anlginRecord("setAnlginCompRelease", n);
    if (!r || refusedText("setAnlginCompRelease", s))
        return;
    sendAnlginChange(n, path(Comp::PARAM, Comp::PARAM_RELEASE), s, "anlginCompRelease", r->comp.release);
}

// Switches one channel and leaves its level as it is, whereas setCompGrMeterEnable resets the
// levels and addresses all analog channels.
void InputKH3P::setAnlginCompMeter(int n, bool b)
{
    sendAnlgin(n, path(Comp::PARAM, Comp::PARAM_GRMETER), word(b, Comp::PARAM_GRMETER_ON, Comp::PARAM_GRMETER_OFF));
}

void InputKH3P::setAnlginEqEnable(int n, bool b)
{
    sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_ENABLE),
               word(b, InputEq::PARAM_ENABLE_ON, InputEq::PARAM_ENABLE_OFF));
}

// The equalizer setters send every accepted text, even one equal to the held value, and have no
// range check of their own.
void InputKH3P::setAnlginEqLowGain(int n, const QString& s)
{
    if (!refusedText("setAnlginEqLowGain", s))
        sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_LOWGAIN), s);
}

void InputKH3P::setAnlginEqLowFreq(int n, const QString& s)
{
    if (!refusedText("setAnlginEqLowFreq", s))
        sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_LOWFREQ), s);
}

void InputKH3P::setAnlginEqLowcut(int n, bool b)
{
    sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_LOWCUT),
               word(b, InputEq::PARAM_LOWCUT_ON, InputEq::PARAM_LOWCUT_OFF));
}

void InputKH3P::setAnlginEqLowMidGain(int n, const QString& s)
{
    if (!refusedText("setAnlginEqLowMidGain", s))
        sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_LOWMIDGAIN), s);
}

void InputKH3P::setAnlginEqLowMidFreq(int n, const QString& s)
{
    if (!refusedText("setAnlginEqLowMidFreq", s))
        sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_LOWMIDFREQ), s);
}

// Sends the quality factor as text, although the model holds an index for it; callers must not
// pass that index in its place.
void InputKH3P::setAnlginEqLowMidQ(int n, const QString& s)
{
    if (!refusedText("setAnlginEqLowMidQ", s))
        sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_LOWMIDQ), s);
}

void InputKH3P::setAnlginEqHighMidGain(int n, const QString& s)
{
    if (!refusedText("setAnlginEqHighMidGain", s))
        sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_HIGHMIDGAIN), s);
}

void InputKH3P::setAnlginEqHighMidFreq(int n, const QString& s)
{
    if (!refusedText("setAnlginEqHighMidFreq", s))
        sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_HIGHMIDFREQ), s);
}

void InputKH3P::setAnlginEqHighMidQ(int n, const QString& s)
{
    if (!refusedText("setAnlginEqHighMidQ", s))
        sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_HIGHMIDQ), s);
}

void InputKH3P::setAnlginEqHighGain(int n, const QString& s)
{
    if (!refusedText("setAnlginEqHighGain", s))
        sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_HIGHGAIN), s);
}

void InputKH3P::setAnlginEqHighFreq(int n, const QString& s)
{
    if (!refusedText("setAnlginEqHighFreq", s))
        sendAnlgin(n, path(InputEq::PARAM, InputEq::PARAM_HIGHFREQ), s);
}

void InputKH3P::setAnlginAlc(int n, bool b)
{
    sendAnlgin(n, InputAnalog::PARAM_ALC, word(b, InputAnalog::PARAM_ALC_ON, InputAnalog::PARAM_ALC_OFF));
}

// Only the switch of one channel is sent; the level reset belongs to setPreMeterEnable.
void InputKH3P::setAnlginPreMeter(int n, bool b)
{
    sendAnlgin(n, path(Input::PARAM_METER, InputAnalog::PARAM_PREMETER),
               word(b, InputAnalog::PARAM_PREMETER_ON, InputAnalog::PARAM_PREMETER_OFF));
}

void InputKH3P::setAnlginPostMeter(int n, bool b)
{
    sendAnlgin(n, path(Input::PARAM_METER, Input::PARAM_POSTMETER),
               word(b, Input::PARAM_POSTMETER_ON, Input::PARAM_POSTMETER_OFF));
}

void InputKH3P::setAnlginSendMeter(int n, bool b)
{
    // The key is the send meter's, but the words are the post meter's. receivedDataAnlgin looks
    // for the same on word, so the two must change together.
    sendAnlgin(n, path(Input::PARAM_METER, Input::PARAM_SENDMETER),
               word(b, Input::PARAM_POSTMETER_ON, Input::PARAM_POSTMETER_OFF));
}

void InputKH3P::setAnlginFader(uint n, const QString& s)
{
    const InputAnalog* r = anlginRecord("setAnlginFader", n);
    // Stricter than the trim: texts with an error word and empty texts are dropped too. The record
    // test stays first, so a bad channel ends the chain before the text is looked at.
    if (!r || refusedText("setAnlginFader", s) || command::containsNaN(s) || command::containsErr(s) || s.isEmpty())
        return;
    sendAnlginChange(n, InputAnalog::PARAM_FADER, s, "anlginFader", r->fader);
}

void InputKH3P::setDanteinName(int n, const QString& s)
{
    m_link.set(item(InputDante::PARAM, n, InputDante::PARAM_NAME, command::quotedNameUncut(s)));
}

// Asks for all Dante names in one get. The address is put together by hand with channel numbers
// from 1 to DANTE_INPUT_COUNT and no value after the name key.
void InputKH3P::queryDanteinName()
{
    QString text;
    for (int i = 1; i <= DANTE_INPUT_COUNT; ++i)
        text += u' ' + InputDante::PARAM + u'/' + QString::number(i) + u'/' + InputDante::PARAM_NAME;
    m_link.get(text);
}

// The device name lies under the routing key, so the path has two parts, like the channel name and
// enable below.
void InputKH3P::setDanteinDeviceName(int n, const QString& s)
{
    m_link.set(item(InputDante::PARAM, n, path(InputDante::PARAM_DROUTING, InputDante::PARAM_DEVICENAME),
                    command::quotedNameUncut(s)));
}

void InputKH3P::setDanteinChName(int n, const QString& s)
{
    m_link.set(item(InputDante::PARAM, n, path(InputDante::PARAM_DROUTING, InputDante::PARAM_CHNAME),
                    command::quotedNameUncut(s)));
}

// The report of this switch is stored without a signal, so no listener is told when the new state
// arrives.
void InputKH3P::setDanteinEnable(int n, bool b)
{
    m_link.set(item(InputDante::PARAM, n, path(InputDante::PARAM_DROUTING, InputDante::PARAM_ENABLE),
                    word(b, InputDante::PARAM_ENABLE_ON, InputDante::PARAM_ENABLE_OFF)));
}

void InputKH3P::setDanteinMeter(int n, bool b)
{
    m_link.set(item(InputDante::PARAM, n, Input::PARAM_METER,
                    word(b, Input::PARAM_POSTMETER_ON, Input::PARAM_POSTMETER_OFF)));
}

void InputKH3P::setAesinName(int n, const QString& s)
{
    m_link.set(item(InputAes::PARAM, n, InputAes::PARAM_NAME, command::quotedName(s)));
}

void InputKH3P::setAesinMeter(int n, bool b)
{
    // Uses InputAes's own meter key and words, while setAesMeterEnable takes the general meter key
    // and the post meter's words.
    m_link.set(item(InputAes::PARAM, n, InputAes::PARAM_METER,
                    word(b, InputAes::PARAM_METER_ON, InputAes::PARAM_METER_OFF)));
}

void InputKH3P::setAesinFader(int n, const QString& s)
{
    // Unlike the analog fader, ERR, empty and unchanged texts are sent.
    if (refusedText("setAesinFader", s) || command::containsNaN(s))
        return;
    m_link.set(item(InputAes::PARAM, n, InputAes::PARAM_FADER, s));
}

void InputKH3P::setAesinMute(int n, bool b)
{
    m_link.set(item(InputAes::PARAM, n, InputAes::PARAM_MUTE,
                    word(b, InputAes::PARAM_MUTE_ON, InputAes::PARAM_MUTE_OFF)));
}

// Works like the analog group mute but with its own text, so the two groups can be collected side
// by side. An empty group is handed over as well, and the text is cleared after the set.
void InputKH3P::setAesinMuteGroup()
{
    m_link.set(m_aesinMuteGroup);
    m_aesinMuteGroup.clear();
}

// Each item starts with a space, so the collected items stay separate in the one command.
void InputKH3P::setAesinMuteGroup(int n, bool b)
{
    m_aesinMuteGroup += u' '
        + item(InputAes::PARAM, n, InputAes::PARAM_MUTE, word(b, InputAes::PARAM_MUTE_ON, InputAes::PARAM_MUTE_OFF));
}
