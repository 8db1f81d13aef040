// Setters: they only build a text and hand it to the protocol client; the
// model follows when the device reports the new value.

#include "commandtext.h"
#include "mixkh3p.h"

#include <QDebug>

using command::item;
using command::path;
using command::refusedText;
using command::word;

// Sends without comparing, so a value equal to the stored one goes out again. Setters that should
// suppress repeats use sendMixChange instead.
void MixKH3P::sendMix(qint64 index, const QString& keyPath, const QString& value)
{
    m_link.set(item(Mix::PARAM, index, keyPath, value));
}

// Lets m_sent decide whether this value needs to go out for this address. The caller supplies the
// stored text and the property under which the reply handlers mark it as reported.
void MixKH3P::sendMixChange(qint64 index, const QString& keyPath, const QString& value, const char* property,
                            const QString& reported)
{
    // Built with an empty value, so the address is the same for all values of one setting and can
    // serve as the key for the check; the value is appended when the command is sent.
    const QString address = item(Mix::PARAM, index, keyPath, QString());
    // Until the device has reported the setting for this bus, the stored text is just a default
    // and must not be compared with, so a null pointer is passed. Without a property there is no
    // mark to ask for, and the stored text is used as it is.
    const bool held = !property || isReported(property, int(index));
    if (m_sent.admit(address, value, held ? &reported : nullptr))
        m_link.set(address + value);
}

// Gives the record for reading, or null after logging; the caller must stop on null. The pointer
// refers into m_mix and is not owned by the caller.
const Mix* MixKH3P::busRecord(const char* setter, qint64 n) const
{
    // The 64-bit parameter takes the int and uint setters alike. An int of -1 fails the first
    // test, and a uint of 4294967295 stays that large and fails the second instead of turning into
    // -1.
    if (n < 0 || n >= MIX_COUNT) {
        qDebug() << setter << "out of range" << n;
        return nullptr;
    }
    return &m_mix[std::size_t(n)];
}

// Shared path of the ANC texts that are compared before sending. The member pointer picks the
// field that holds the last reported text, so it must belong to the same setting as the key path
// and the property name.
void MixKH3P::setGuarded(const char* setter, uint n, const QString& keyPath, const QString& s,
                         const char* property, const QString Anc::*field)
{
    // Refused text ends the call before the bus is looked at, so nothing is sent or remembered for
    // it.
    if (refusedText(setter, s))
        return;
    const Mix* r = busRecord(setter, n);
    if (r)
        sendMixChange(n, keyPath, s, property, r->anc.*field);
}

// Shared body of the numbered send faders, with k counted from 1 as in the device's address. An
// empty text is dropped here in addition to the refused ones, because it would give a command
// without a level.
void MixKH3P::setSendFader(const char* setter, qint64 n, SendTable t, int k, const QString& s, bool testNaN)
{
    if (refusedText(setter, s) || s.isEmpty())
        return;
    const Mix* r = busRecord(setter, n);
    if (!r)
        return;
    // A send outside its table (the USB inputs have none) compares with the
    // level it reads as.
    const QVector<SendLevel>& sends = table(*r, t);
    // The two arms yield a stored field and a member of a temporary, so the expression makes a
    // string of its own and the reference keeps that alive to the end of the function. It does not
    // point into the discarded SendLevel.
    const QString& stored = k <= sends.size() ? sends.at(k - 1).fader : SendLevel().fader;
    // The test depends on the caller: the analog setters below ask for it, the USB and Dante ones
    // do not.
    if (testNaN && command::containsNaN(s))
        return;
    // Zero for the USB inputs means that no k passes the test below, so their property is null and
    // sendMixChange compares without asking for a report.
    const int published = t == SendTable::Anlgin ? ANLGIN_SIGNAL_SENDS
                          : t == SendTable::Dantein ? DANTEIN_SIGNAL_SENDS
                                                    : 0;
    // Kept in a local so that the pointer stays valid while sendMixChange runs. For a USB send the
    // text would read mixDantein1Fader, but it is not handed on, since 1 is above the published
    // count of 0.
    const QByteArray property = (t == SendTable::Anlgin ? "mixAnlgin" : "mixDantein") + QByteArray::number(k) + "Fader";
    sendMixChange(n, sourceWord(t) + u'/' + QString::number(k) + u'/' + SendLevel::PARAM_FADER, s,
                  k <= published ? property.constData() : nullptr, stored);
}

// Mutes are sent without a comparison, and neither the bus nor k is checked against the tables
// here.
void MixKH3P::setSendMute(int n, SendTable t, int k, bool b)
{
    sendMix(n, sourceWord(t) + u'/' + QString::number(k) + u'/' + SendLevel::PARAM_MUTE,
            word(b, SendLevel::PARAM_MUTE_ON, SendLevel::PARAM_MUTE_OFF));
}

// A name passes through quotedName, where the other text setters ask refusedText.
void MixKH3P::setMixName(int n, const QString& s)
{
    sendMix(n, Mix::PARAM_NAME, command::quotedName(s));
}

void MixKH3P::setMixMute(int n, bool b)
{
    sendMix(n, UsbOut::PARAM_MUTE, word(b, UsbOut::PARAM_MUTE_ON, UsbOut::PARAM_MUTE_OFF));
}

// Drops refused, empty and NaN texts. The bus is looked up before the NaN test, so a bad bus is
// logged even when the text is NaN as well.
void MixKH3P::setMixFader(uint n, const QString& s)
{
    if (refusedText("setMixFader", s) || s.isEmpty())
        return;
    const Mix* r = busRecord("setMixFader", n);
    if (!r || command::containsNaN(s))
        return;
    sendMixChange(n, UsbOut::PARAM_FADER, s, "mixFader", r->usbOut.fader);
}

void MixKH3P::setMixMeter(int number, bool b)
{
    sendMix(number, UsbOut::PARAM_METER, word(b, UsbOut::PARAM_METER_ON, UsbOut::PARAM_METER_OFF));
}

void MixKH3P::setMixDuckingEnable(int n, bool b)
{
    sendMix(n, path(Ducking::PARAM, Ducking::PARAM_ENABLE),
            word(b, Ducking::PARAM_ENABLE_ON, Ducking::PARAM_ENABLE_OFF));
}

// The ducking texts go out whenever they are not refused, even if equal to the stored value.
void MixKH3P::setMixDuckingSrc(int n, const QString& s)
{
    if (!refusedText("setMixDuckingSrc", s))
        sendMix(n, path(Ducking::PARAM, Ducking::PARAM_SRC), s);
}

void MixKH3P::setMixDuckingThreshold(int n, const QString& s)
{
    if (!refusedText("setMixDuckingThreshold", s))
        sendMix(n, path(Ducking::PARAM, Ducking::PARAM_THRESHOLD), s);
}

// Uses the ATTACK key, the one from which receivedDataMixDucking fills the attenuate field.
void MixKH3P::setMixDuckingAttenuate(int n, const QString& s)
{
    if (!refusedText("setMixDuckingAttenuate", s))
        sendMix(n, path(Ducking::PARAM, Ducking::PARAM_ATTACK), s);
}

void MixKH3P::setMixDuckingRelease(int n, const QString& s)
{
    if (!refusedText("setMixDuckingRelease", s))
        sendMix(n, path(Ducking::PARAM, Ducking::PARAM_RELEASE), s);
}

void MixKH3P::setMixAncEnable(int n, bool b)
{
    sendMix(n, path(Anc::PARAM, Anc::PARAM_ENABLE), word(b, Anc::PARAM_ENABLE_ON, Anc::PARAM_ENABLE_OFF));
}

void MixKH3P::setMixAncSrc(int n, const QString& s)
{
    if (!refusedText("setMixAncSrc", s))
        sendMix(n, path(Anc::PARAM, Anc::PARAM_SRC), s);
}

// Threshold, the two gap values and time go through setGuarded and are compared first; the other
// ANC texts are sent each time. The property name has to be spelled as receivedDataMixAnc marks
// it, or the report would not be found.
void MixKH3P::setMixAncThreshold(uint n, const QString& s)
{
    setGuarded("setMixAncThreshold", n, path(Anc::PARAM, Anc::PARAM_THRESHOLD), s, "mixAncThreshold",
               &Anc::threshold);
}

// The inner path joins ANC and GAP and the outer one adds TIME, matching the extra level the reply
// handler reads.
void MixKH3P::setMixAncGapTime(uint n, const QString& s)
{
    setGuarded("setMixAncGapTime", n, path(path(Anc::PARAM, Anc::PARAM_GAP), Anc::PARAM_GAP_TIME), s,
               "mixAncGapTime", &Anc::gapTime);
}

void MixKH3P::setMixAncGapThreshold(uint n, const QString& s)
{
    setGuarded("setMixAncGapThreshold", n, path(path(Anc::PARAM, Anc::PARAM_GAP), Anc::PARAM_GAP_THRESHOLD), s,
               "mixAncGapThreshold", &Anc::gapThreshold);
}

void MixKH3P::setMixAncGainMax(int n, const QString& s)
{
    if (!refusedText("setMixAncGainMax", s))
        sendMix(n, path(Anc::PARAM, Anc::PARAM_MAXGAIN), s);
}

void MixKH3P::setMixAncGainMin(int n, const QString& s)
{
    if (!refusedText("setMixAncGainMin", s))
        sendMix(n, path(Anc::PARAM, Anc::PARAM_MINGAIN), s);
}

void MixKH3P::setMixAncRatio(int n, const QString& s)
{
    if (!refusedText("setMixAncRatio", s))
        sendMix(n, path(Anc::PARAM, Anc::PARAM_RATIO), s);
}

void MixKH3P::setMixAncTime(uint n, const QString& s)
{
    setGuarded("setMixAncTime", n, path(Anc::PARAM, Anc::PARAM_TIME), s, "mixAncTime", &Anc::time);
}

// The numbered send setters: distinct members the screens call by name,
// each over the shared helper.
#define MIX_SEND_FADER_SETTER(name, index_t, t, k, testNaN)                                                      \
    void MixKH3P::name(index_t n, const QString& s)                                                              \
    {                                                                                                              \
        setSendFader(#name, n, SendTable::t, k, s, testNaN);                                                       \
    }
// Unlike the fader macro it passes no setter name, because setSendMute logs nothing.
#define MIX_SEND_MUTE_SETTER(name, t, k)                                                                           \
    void MixKH3P::name(int n, bool b)                                                                              \
    {                                                                                                              \
        setSendMute(n, SendTable::t, k, b);                                                                        \
    }

// The macro turns the member's own name into the text used in log lines. For example,
// setMixAnlgin3Fader calls setSendFader with that name, the Anlgin table and k = 3. The index type
// differs between the groups, uint here and int for Dante, and both widen to 64 bits without loss.
MIX_SEND_FADER_SETTER(setMixAnlgin1Fader, uint, Anlgin, 1, true)
MIX_SEND_FADER_SETTER(setMixAnlgin2Fader, uint, Anlgin, 2, true)
MIX_SEND_FADER_SETTER(setMixAnlgin3Fader, uint, Anlgin, 3, true)
MIX_SEND_FADER_SETTER(setMixAnlgin4Fader, uint, Anlgin, 4, true)
MIX_SEND_FADER_SETTER(setMixAnlgin5Fader, uint, Anlgin, 5, true)
MIX_SEND_FADER_SETTER(setMixAnlgin6Fader, uint, Anlgin, 6, true)
MIX_SEND_FADER_SETTER(setMixAnlgin7Fader, uint, Anlgin, 7, true)
MIX_SEND_FADER_SETTER(setMixAnlgin8Fader, uint, Anlgin, 8, true)
MIX_SEND_FADER_SETTER(setMixUsbin1Fader, uint, Usbin, 1, false)
MIX_SEND_FADER_SETTER(setMixUsbin2Fader, uint, Usbin, 2, false)
MIX_SEND_MUTE_SETTER(setMixAnlgin1Mute, Anlgin, 1)
MIX_SEND_MUTE_SETTER(setMixAnlgin2Mute, Anlgin, 2)
MIX_SEND_MUTE_SETTER(setMixAnlgin3Mute, Anlgin, 3)
MIX_SEND_MUTE_SETTER(setMixAnlgin4Mute, Anlgin, 4)
MIX_SEND_MUTE_SETTER(setMixAnlgin5Mute, Anlgin, 5)
MIX_SEND_MUTE_SETTER(setMixAnlgin6Mute, Anlgin, 6)
MIX_SEND_MUTE_SETTER(setMixAnlgin7Mute, Anlgin, 7)
MIX_SEND_MUTE_SETTER(setMixAnlgin8Mute, Anlgin, 8)
// The Dante send faders have no NaN test.
MIX_SEND_FADER_SETTER(setMixDantein1Fader, int, Dantein, 1, false)
MIX_SEND_FADER_SETTER(setMixDantein2Fader, int, Dantein, 2, false)
MIX_SEND_FADER_SETTER(setMixDantein3Fader, int, Dantein, 3, false)
MIX_SEND_FADER_SETTER(setMixDantein4Fader, int, Dantein, 4, false)
MIX_SEND_MUTE_SETTER(setMixDantein1Mute, Dantein, 1)
MIX_SEND_MUTE_SETTER(setMixDantein2Mute, Dantein, 2)
MIX_SEND_MUTE_SETTER(setMixDantein3Mute, Dantein, 3)
MIX_SEND_MUTE_SETTER(setMixDantein4Mute, Dantein, 4)

#undef MIX_SEND_FADER_SETTER
#undef MIX_SEND_MUTE_SETTER

void MixKH3P::setMuteGroup()
{
    // Handed over even when empty (a bare SET); emptied in every case.
    m_link.set(m_muteGroup);
    // Otherwise the next group would send these mutes a second time.
    m_muteGroup.clear();
}

// Collects one mute into the pending text; nothing leaves until setMuteGroup is called. Here n
// counts from 0 while the address counts from 1, so n = 2 addresses send 3. The sum is made in 64
// bits because the largest int plus 1 would overflow. The same send added twice appears twice, in
// call order.
void MixKH3P::appendMuteGroup(const QString& block, int mix, const QString& source, int n, bool b)
{
    m_muteGroup += u' '
        + item(block, mix, source + u'/' + QString::number(qint64(n) + 1) + u'/' + SendLevel::PARAM_MUTE,
               word(b, SendLevel::PARAM_MUTE_ON, SendLevel::PARAM_MUTE_OFF));
}

// The group setters differ only in block and source. They can be mixed freely before one
// setMuteGroup, since they append to the same text.
void MixKH3P::setMixAnlginMuteGroup(int mix, int n, bool b)
{
    appendMuteGroup(Mix::PARAM, mix, sourceWord(SendTable::Anlgin), n, b);
}

void MixKH3P::setMixUsbinMuteGroup(int mix, int n, bool b)
{
    appendMuteGroup(Mix::PARAM, mix, sourceWord(SendTable::Usbin), n, b);
}

// Addresses the UsbOut block instead of the Mix block, with the same send numbering.
void MixKH3P::setUsbOutAnlginMuteGroup(int mix, int n, bool b)
{
    appendMuteGroup(UsbOut::PARAM, mix, sourceWord(SendTable::Anlgin), n, b);
}

void MixKH3P::setUsbOutUsbinMuteGroup(int mix, int n, bool b)
{
    appendMuteGroup(UsbOut::PARAM, mix, sourceWord(SendTable::Usbin), n, b);
}
