// Reply and meter handlers: they only store and emit.

#include "commandtext.h"
#include "meterlevel.h"
#include "mixkh3p.h"
#include "replyitem.h"

#include <QDebug>

using command::item;
using reply::field;
using reply::hasKey;
using reply::storeChanged;
using reply::switchValue;
using reply::valueText;

namespace {

// Compares before converting, so text that has not changed costs no new string. The result tells
// the caller whether to emit: true only if the stored text was replaced. An empty value is stored
// like any other and counts as a change when text was held before.
bool storeText(QString& stored, QStringView value)
{
    if (stored == value)
        return false;
    stored = value.toString();
    return true;
}

// Emitters of the published sends, send k at k - 1. Plain functions rather
// than member pointers: the signals are public.
using FaderEmit = void (*)(MixKH3P&, int bus);
using MuteEmit = void (*)(MixKH3P&);

// A lambda without captures converts to a plain function pointer, which is what the tables hold.
// The arg parameter names the type the bus is converted to: uint for the analog sends, int for the
// Dante ones.
#define MIX_FADER_EMIT(sig, arg) [](MixKH3P& m, int bus) { emit m.sig(arg(bus)); }
#define MIX_MUTE_EMIT(sig) [](MixKH3P& m) { emit m.sig(); }

// Position is meaning here: entry k - 1 must raise the signal of send k, so swapping two rows
// would notify the wrong property. If the constant grows without a new row, the tail is filled
// with null pointers and emitSendFader would call one.
constexpr FaderEmit anlginFaderSignals[MixKH3P::ANLGIN_SIGNAL_SENDS] = {
    MIX_FADER_EMIT(mixAnlgin1FaderChanged, uint), MIX_FADER_EMIT(mixAnlgin2FaderChanged, uint),
    MIX_FADER_EMIT(mixAnlgin3FaderChanged, uint), MIX_FADER_EMIT(mixAnlgin4FaderChanged, uint),
    MIX_FADER_EMIT(mixAnlgin5FaderChanged, uint), MIX_FADER_EMIT(mixAnlgin6FaderChanged, uint),
    MIX_FADER_EMIT(mixAnlgin7FaderChanged, uint), MIX_FADER_EMIT(mixAnlgin8FaderChanged, uint),
};
constexpr MuteEmit anlginMuteSignals[MixKH3P::ANLGIN_SIGNAL_SENDS] = {
    MIX_MUTE_EMIT(mixAnlgin1MuteChanged), MIX_MUTE_EMIT(mixAnlgin2MuteChanged), MIX_MUTE_EMIT(mixAnlgin3MuteChanged),
    MIX_MUTE_EMIT(mixAnlgin4MuteChanged), MIX_MUTE_EMIT(mixAnlgin5MuteChanged), MIX_MUTE_EMIT(mixAnlgin6MuteChanged),
    MIX_MUTE_EMIT(mixAnlgin7MuteChanged), MIX_MUTE_EMIT(mixAnlgin8MuteChanged),
};
constexpr FaderEmit danteinFaderSignals[MixKH3P::DANTEIN_SIGNAL_SENDS] = {
    MIX_FADER_EMIT(mixDantein1FaderChanged, int),
    MIX_FADER_EMIT(mixDantein2FaderChanged, int),
    MIX_FADER_EMIT(mixDantein3FaderChanged, int),
    MIX_FADER_EMIT(mixDantein4FaderChanged, int),
};
constexpr MuteEmit danteinMuteSignals[MixKH3P::DANTEIN_SIGNAL_SENDS] = {
    MIX_MUTE_EMIT(mixDantein1MuteChanged),
    MIX_MUTE_EMIT(mixDantein2MuteChanged),
    MIX_MUTE_EMIT(mixDantein3MuteChanged),
    MIX_MUTE_EMIT(mixDantein4MuteChanged),
};

#undef MIX_FADER_EMIT
#undef MIX_MUTE_EMIT

} // namespace

// Takes one reply whose first field is the bus and second the key, and sends it down the first
// branch whose key matches. Plain bus settings are stored here, ducking and ANC replies are passed
// on without their leading part, and sends go to receivedSend with the whole item.
void MixKH3P::receivedDataMix(const QString& s)
{
    // A view into s, so nothing is copied until a value is stored. The local name also hides
    // command::item inside this function.
    const QStringView item(s);
    const int bus = reply::checkChannel(reply::unsignedChannelIndex(field(item, 0)), MIX_COUNT, "MIX_COUNT");
    // A negative result is the one sign of a bad channel, and it has to be tested before m_mix is
    // indexed.
    if (bus < 0)
        return;
    Mix& r = m_mix[bus];
    const QStringView key = field(item, 1);

    if (hasKey(key, Mix::PARAM_NAME)) {
        // The mark is set outside the change test on purpose: a first report that equals the
        // default raises no signal, yet it still makes the value known. The setters ask isReported
        // before they compare with a stored level.
        markReported("mixName", bus);
        if (storeChanged(r.name, reply::nameValue(item)))
            emit mixNameChanged();
    } else if (hasKey(key, UsbOut::PARAM_MUTE)) {
        markReported("mixMute", bus);
        // A switch is read from the key field with its on word, while texts such as the fader go
        // through valueText.
        if (storeChanged(r.usbOut.mute, switchValue(key, UsbOut::PARAM_MUTE_ON)))
            emit mixMuteChanged();
    } else if (hasKey(key, UsbOut::PARAM_FADER)) {
        markReported("mixFader", bus);
        // The fader signal carries the bus number, so a listener can update one strip; the name,
        // mute and meter signals carry nothing.
        if (storeText(r.usbOut.fader, valueText(item)))
            emit mixFaderChanged(uint(bus));
    } else if (hasKey(key, UsbOut::PARAM_METER)) {
        markReported("mixMeter", bus);
        if (storeChanged(r.usbOut.meter, switchValue(key, UsbOut::PARAM_METER_ON)))
            emit mixMeterChanged();
    } else if (hasKey(key, Ducking::PARAM)) {
        receivedDataMixDucking(uint(bus), reply::rest(item).toString());
    } else if (hasKey(key, Anc::PARAM)) {
        receivedDataMixAnc(uint(bus), reply::rest(item).toString());
    } else if (hasKey(key, sourceWord(SendTable::Anlgin))) {
        receivedSend(bus, SendTable::Anlgin, item);
    } else if (hasKey(key, sourceWord(SendTable::Dantein))) {
        receivedSend(bus, SendTable::Dantein, item);
    } else {
        qDebug() << "receivedDataMix" << "未実装" << s;
    }
}

// Handles one send of a bus for both the analog and the Dante table. Field 2 is the send number,
// counted from 1, and field 3 says whether it is a fader or a mute. The bus must already be in
// range, which receivedDataMix has checked.
void MixKH3P::receivedSend(int bus, SendTable t, QStringView item)
{
    bool ok = false;
    int k = field(item, 2).toInt(&ok);
    // A number that cannot be read becomes 0 and is then turned away by the k < 1 test below.
    if (!ok)
        k = 0;
    QVector<SendLevel>& sends = table(m_mix[bus], t);
    // A table of N sends accepts 1 to N. For example, send 3 lands in sends[2], while 0 and N + 1
    // are dropped without a log line.
    if (k < 1 || k > sends.size())
        return;
    SendLevel& send = sends[k - 1];
    const QStringView sub = field(item, 3);
    // The table may hold more sends than have signals. A send above this limit is still stored in
    // its record, but it is neither marked nor announced.
    const int published = t == SendTable::Anlgin ? ANLGIN_SIGNAL_SENDS : DANTEIN_SIGNAL_SENDS;
    // The send's property, e.g. mixAnlgin3Mute; sends beyond them are not published.
    const auto markSend = [&](const char* value) {
        if (k <= published) {
            const QByteArray name =
                (t == SendTable::Anlgin ? "mixAnlgin" : "mixDantein") + QByteArray::number(k) + value;
            markReported(name.constData(), bus);
        }
    };

    if (hasKey(sub, SendLevel::PARAM_FADER)) {
        markSend("Fader");
        // The text is stored whatever the send number; emitSendFader then decides whether there is
        // a signal for it.
        if (storeText(send.fader, valueText(item)))
            emitSendFader(t, k, bus);
    } else if (hasKey(sub, SendLevel::PARAM_MUTE)) {
        markSend("Mute");
        if (storeChanged(send.mute, switchValue(sub, SendLevel::PARAM_MUTE_ON)))
            emitSendMute(t, k);
    } else {
        qDebug() << "receivedDataMix" << (t == SendTable::Anlgin ? "未実装ANLGIN" : "未実装DANTEIN") << item;
    }
}

// k counts from 1 and is checked here only against the upper end. The lower end is the caller's
// duty, since k = 0 would read the entry before the table; receivedSend has refused such numbers
// by then.
void MixKH3P::emitSendFader(SendTable t, int k, int bus)
{
    if (t == SendTable::Anlgin && k <= ANLGIN_SIGNAL_SENDS)
        anlginFaderSignals[k - 1](*this, bus);
    else if (t == SendTable::Dantein && k <= DANTEIN_SIGNAL_SENDS)
        danteinFaderSignals[k - 1](*this, bus);
}

// Same bounds as emitSendFader, but the mute signals have no bus argument, so a listener has to
// read the property again to learn which bus changed.
void MixKH3P::emitSendMute(SendTable t, int k)
{
    if (t == SendTable::Anlgin && k <= ANLGIN_SIGNAL_SENDS)
        anlginMuteSignals[k - 1](*this);
    else if (t == SendTable::Dantein && k <= DANTEIN_SIGNAL_SENDS)
        danteinMuteSignals[k - 1](*this);
}

// Takes what follows the ducking key, so the setting's own key comes first in rest.
void MixKH3P::receivedDataMixDucking(uint index, const QString& rest)
{
    // The comparison is unsigned, so a negative bus converted by a caller arrives as a huge number
    // and is refused here too.
    if (index >= uint(MIX_COUNT))
        return;
    Ducking& d = m_mix[index].ducking;
    const int bus = int(index);
    // Points into rest and is read by the text branches; the switch branch works from rest itself.
    const QStringView value = valueText(rest);

    if (hasKey(rest, Ducking::PARAM_ENABLE)) {
        markReported("mixDuckingEnable", bus);
        if (storeChanged(d.enable, switchValue(rest, Ducking::PARAM_ENABLE_ON)))
            emit mixDuckingEnableChanged();
    } else if (hasKey(rest, Ducking::PARAM_SRC)) {
        markText("mixDuckingSrc", bus, value);
        if (storeText(d.src, value))
            emit mixDuckingSrcChanged();
    } else if (hasKey(rest, Ducking::PARAM_THRESHOLD)) {
        markText("mixDuckingThreshold", bus, value);
        if (storeText(d.threshold, value))
            emit mixDuckingThresholdChanged();
    } else if (hasKey(rest, Ducking::PARAM_ATTACK)) {
        // The key constant says ATTACK, but the field and the property are the attenuation.
        // setMixDuckingAttenuate sends the same constant, so both directions must be changed
        // together.
        markText("mixDuckingAttenuate", bus, value);
        if (storeText(d.attenuate, value))
            emit mixDuckingAttenuateChanged();
    } else if (hasKey(rest, Ducking::PARAM_RELEASE)) {
        markText("mixDuckingRelease", bus, value);
        if (storeText(d.release, value))
            emit mixDuckingReleaseChanged();
    } else {
        qDebug() << "receivedDataMixDucking" << "未実装" << index << rest;
    }
}

// Works like the ducking handler, with one more level for GAP, whose second field chooses between
// the gap's time and its threshold.
void MixKH3P::receivedDataMixAnc(uint index, const QString& rest)
{
    if (index >= uint(MIX_COUNT))
        return;
    Anc& a = m_mix[index].anc;
    const int bus = int(index);
    const QStringView value = valueText(rest);

    // GAP comes before TIME: GAP/TIME is the gap's time, TIME the ANC's.
    if (hasKey(rest, Anc::PARAM_ENABLE)) {
        markReported("mixAncEnable", bus);
        if (storeChanged(a.enable, switchValue(rest, Anc::PARAM_ENABLE_ON)))
            emit mixAncEnableChanged();
    } else if (hasKey(rest, Anc::PARAM_SRC)) {
        markText("mixAncSrc", bus, value);
        if (storeText(a.src, value))
            emit mixAncSrcChanged();
    } else if (hasKey(rest, Anc::PARAM_THRESHOLD)) {
        markText("mixAncThreshold", bus, value);
        if (storeText(a.threshold, value))
            emit mixAncThresholdChanged();
    } else if (hasKey(rest, Anc::PARAM_GAP)) {
        // Here rest starts at GAP, so field 1 is the word behind it. An unknown word is logged
        // separately and does not fall through to the later branches.
        const QStringView gapKey = field(rest, 1);
        if (hasKey(gapKey, Anc::PARAM_GAP_TIME)) {
            markText("mixAncGapTime", bus, value);
            if (storeText(a.gapTime, value))
                emit mixAncGapTimeChanged();
        } else if (hasKey(gapKey, Anc::PARAM_GAP_THRESHOLD)) {
            markText("mixAncGapThreshold", bus, value);
            if (storeText(a.gapThreshold, value))
                emit mixAncGapThresholdChanged();
        } else {
            qDebug() << "receivedDataMixAnc" << "未実装GAP" << index << rest;
        }
    } else if (hasKey(rest, Anc::PARAM_MAXGAIN)) {
        markText("mixAncGainMax", bus, value);
        if (storeText(a.gainMax, value))
            emit mixAncGainMaxChanged();
    } else if (hasKey(rest, Anc::PARAM_MINGAIN)) {
        markText("mixAncGainMin", bus, value);
        if (storeText(a.gainMin, value))
            emit mixAncGainMinChanged();
    } else if (hasKey(rest, Anc::PARAM_RATIO)) {
        markText("mixAncRatio", bus, value);
        if (storeText(a.ratio, value))
            emit mixAncRatioChanged();
    } else if (hasKey(rest, Anc::PARAM_TIME)) {
        markText("mixAncTime", bus, value);
        if (storeText(a.time, value))
            emit mixAncTimeChanged();
    } else {
        qDebug() << "receivedDataMixAnc" << "未実装" << index << rest;
    }
}

// Stores a level without emitting anything. In the meter functions here, mixMeterDataChanged is
// raised by the resets, not by an arriving level.
void MixKH3P::receivedMeterMix(const QString& s)
{
    const QStringView item(s);
    // Bus 0 would index record 4294967295: the range comes first.
    const int bus = reply::checkChannel(reply::unsignedChannelIndex(field(item, 0)), MIX_COUNT);
    if (bus < 0)
        return;
    if (hasKey(field(item, 1), UsbOut::PARAM_METER))
        m_mix[bus].usbOut.meterData = meterLevelDb(valueText(item), meterFullScale);
    else
        qDebug() << "receivedMeterMix" << "未実装" << s;
}

void MixKH3P::receivedMeterUsbOut(const QString& s)
{
    Q_UNUSED(s)
}

// Puts all the records back to the start level first and emits once afterwards, so a listener does
// not see a half reset list.
void MixKH3P::forceResetMeter()
{
    for (Mix& r : m_mix)
        r.usbOut.meterData = meterStartDb;
    emit mixMeterDataChanged();
}

// Switches the meters of all the buses with a single set. The levels are reset both when enabling
// and when disabling, so old readings do not stay visible. The stored meter flags are left alone:
// they change when receivedDataMix gets the reply.
void MixKH3P::setMeterEnable(bool enable)
{
    forceResetMeter();
    QString text;
    for (int i = 0; i < MIX_COUNT; ++i)
        text += u' ' + item(Mix::PARAM, i, UsbOut::PARAM_METER, enable ? UsbOut::PARAM_METER_ON : UsbOut::PARAM_METER_OFF);
    m_link.set(text);
}

void MixKH3P::setMeterEnable(bool enable, uint i)
{
    // Checked before the record is touched, so a bad bus is logged and causes neither a reset nor
    // a command.
    if (i >= uint(MIX_COUNT)) {
        qDebug() << "setMeterEnable" << "out of range" << i;
        return;
    }
    m_mix[i].usbOut.meterData = meterStartDb;
    emit mixMeterDataChanged();
    // One item with a leading space, the same shape the loop of the all-bus overload gives each
    // bus.
    m_link.set(u' ' + item(Mix::PARAM, i, UsbOut::PARAM_METER, enable ? UsbOut::PARAM_METER_ON : UsbOut::PARAM_METER_OFF));
}
