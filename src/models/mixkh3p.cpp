/*
 * Construction, reset and the read side of the mix model. Every getter walks m_mix, the one store
 * of bus records, and hands back a list with one value per bus; the plain ones pick a field
 * directly. The numbered send getters are generated by macros and go through sendFaders or
 * sendMutes, which find the right send vector with table(). resetState puts the records, the sent
 * values and the reported marks back together, then announces the change.
 */
#include "mixkh3p.h"

#include "catalogueinput.h"
#include "recordlist.h"
#include "resetnotifier.h"

using records::collect;

MixKH3P::MixKH3P(QObject* parent)
    : ReportedModel(parent)
{
    addReportedProperties({"mixMeterData"});
}

void MixKH3P::setMixerProtocol(MixerProtocol* client)
{
    m_link.bind(client);
}

void MixKH3P::initialize()
{
}

// The notifier is created before anything is cleared and told to emit last, so a slot that reads
// the model on a signal finds the records, sent values and reported marks all reset. The client
// link stays bound.
void MixKH3P::resetState()
{
    ResetNotifier changes(*this);
    m_mix.fill(Mix());
    // A leftover entry would count as still outstanding: with "-5.0" kept from the last device and
    // "0.0" reported by the new one, setting "0.0" would go out instead of being dropped.
    m_sent.clear();
    clearReported();
    changes.emitChanged();
}

// The result refers into mix and lives no longer than it does. Dantein leaves the switch by break,
// so the last return serves it and every path returns a reference.
const QVector<SendLevel>& MixKH3P::table(const Mix& mix, SendTable t)
{
    switch (t) {
    case SendTable::Anlgin:
        return mix.usbOut.sendLevel1;
    case SendTable::Usbin:
        return mix.usbOut.sendLevel2;
    case SendTable::Dantein:
        break;
    }
    return mix.usbOut.sendLevel3;
}

// The static_cast selects the const overload; without it this function would call itself forever.
// Casting const away again is sound because the caller's mix is not const.
QVector<SendLevel>& MixKH3P::table(Mix& mix, SendTable t)
{
    return const_cast<QVector<SendLevel>&>(table(static_cast<const Mix&>(mix), t));
}

// Must keep the same pairing as table(): the word and the vector for one enumerator have to mean
// the same kind of input.
const QString& MixKH3P::sourceWord(SendTable t)
{
    switch (t) {
    case SendTable::Anlgin:
        return InputAnalog::PARAM;
    case SendTable::Usbin:
        return InputUsb::PARAM;
    case SendTable::Dantein:
        break;
    }
    return InputDante::PARAM;
}

// The range is tested for each bus against its own vector. With 8 sends, k = 8 reads at(7), while
// 0 and 9 give the fader of a default SendLevel. The lambda returns a copy, so nothing refers to
// that temporary.
QList<QString> MixKH3P::sendFaders(SendTable t, int k) const
{
    return collect<QString>(m_mix, [t, k](const Mix& r) {
        const QVector<SendLevel>& sends = table(r, t);
        return k >= 1 && k <= sends.size() ? sends.at(k - 1).fader : SendLevel().fader;
    });
}

QList<bool> MixKH3P::sendMutes(SendTable t, int k) const
{
    return collect<bool>(m_mix, [t, k](const Mix& r) {
        const QVector<SendLevel>& sends = table(r, t);
        return k >= 1 && k <= sends.size() ? sends.at(k - 1).mute : SendLevel().mute;
    });
}

// Lists are built anew at each read, so one a caller holds is a snapshot that later reports don't
// alter.
QList<QString> MixKH3P::mixName() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.name; });
}

// Master mute, fader and meter sit in the usbOut part of the record, beside the send vectors; only
// the name is on the bus itself.
QList<bool> MixKH3P::mixMute() const
{
    return collect<bool>(m_mix, [](const Mix& r) { return r.usbOut.mute; });
}





QList<QString> MixKH3P::mixFader() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.usbOut.fader; });
}

QList<bool> MixKH3P::mixMeter() const
{
    return collect<bool>(m_mix, [](const Mix& r) { return r.usbOut.meter; });
}

// Meter items are stored without a signal, so a read between two signals may already show newer
// levels.
QList<double> MixKH3P::mixMeterData() const
{
    return collect<double>(m_mix, [](const Mix& r) { return r.usbOut.meterData; });
}

QList<bool> MixKH3P::mixDuckingEnable() const
{
    return collect<bool>(m_mix, [](const Mix& r) { return r.ducking.enable; });
}

QList<QString> MixKH3P::mixDuckingSrc() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.ducking.src; });
}

QList<QString> MixKH3P::mixDuckingThreshold() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.ducking.threshold; });
}

QList<QString> MixKH3P::mixDuckingAttenuate() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.ducking.attenuate; });
}

QList<QString> MixKH3P::mixDuckingRelease() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.ducking.release; });
}

// The ANC texts are passed on unparsed. They need to stay QString members of Anc, since setGuarded
// picks one through a member pointer of that type.
QList<bool> MixKH3P::mixAncEnable() const
{
    return collect<bool>(m_mix, [](const Mix& r) { return r.anc.enable; });
}

QList<QString> MixKH3P::mixAncSrc() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.anc.src; });
}

QList<QString> MixKH3P::mixAncThreshold() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.anc.threshold; });
}

QList<QString> MixKH3P::mixAncGapTime() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.anc.gapTime; });
}

QList<QString> MixKH3P::mixAncGapThreshold() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.anc.gapThreshold; });
}

QList<QString> MixKH3P::mixAncGainMax() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.anc.gainMax; });
}

QList<QString> MixKH3P::mixAncGainMin() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.anc.gainMin; });
}

QList<QString> MixKH3P::mixAncRatio() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.anc.ratio; });
}

QList<QString> MixKH3P::mixAncTime() const
{
    return collect<QString>(m_mix, [](const Mix& r) { return r.anc.time; });
}

// The numbered send properties: one getter each over the shared readers.
#define MIX_SEND_FADER_GETTER(name, t, k)                                                                          \
    QList<QString> MixKH3P::name() const                                                                           \
    {                                                                                                              \
        return sendFaders(SendTable::t, k);                                                                        \
    }
// t is placed after SendTable::, so it must be a bare enumerator: (mixAnlgin3Mute, Anlgin, 3)
// yields a getter returning sendMutes(SendTable::Anlgin, 3).
#define MIX_SEND_MUTE_GETTER(name, t, k)                                                                           \
    QList<bool> MixKH3P::name() const                                                                              \
    {                                                                                                              \
        return sendMutes(SendTable::t, k);                                                                         \
    }

// The number in the name and k must agree; a mismatch still compiles and reads another input's
// send.
MIX_SEND_FADER_GETTER(mixAnlgin1Fader, Anlgin, 1)
MIX_SEND_FADER_GETTER(mixAnlgin2Fader, Anlgin, 2)
MIX_SEND_FADER_GETTER(mixAnlgin3Fader, Anlgin, 3)
MIX_SEND_FADER_GETTER(mixAnlgin4Fader, Anlgin, 4)
MIX_SEND_FADER_GETTER(mixAnlgin5Fader, Anlgin, 5)
MIX_SEND_FADER_GETTER(mixAnlgin6Fader, Anlgin, 6)
MIX_SEND_FADER_GETTER(mixAnlgin7Fader, Anlgin, 7)
MIX_SEND_FADER_GETTER(mixAnlgin8Fader, Anlgin, 8)
MIX_SEND_FADER_GETTER(mixUsbin1Fader, Usbin, 1)
MIX_SEND_FADER_GETTER(mixUsbin2Fader, Usbin, 2)
MIX_SEND_MUTE_GETTER(mixAnlgin1Mute, Anlgin, 1)
MIX_SEND_MUTE_GETTER(mixAnlgin2Mute, Anlgin, 2)
MIX_SEND_MUTE_GETTER(mixAnlgin3Mute, Anlgin, 3)
MIX_SEND_MUTE_GETTER(mixAnlgin4Mute, Anlgin, 4)
MIX_SEND_MUTE_GETTER(mixAnlgin5Mute, Anlgin, 5)
MIX_SEND_MUTE_GETTER(mixAnlgin6Mute, Anlgin, 6)
MIX_SEND_MUTE_GETTER(mixAnlgin7Mute, Anlgin, 7)
MIX_SEND_MUTE_GETTER(mixAnlgin8Mute, Anlgin, 8)
MIX_SEND_FADER_GETTER(mixDantein1Fader, Dantein, 1)
MIX_SEND_FADER_GETTER(mixDantein2Fader, Dantein, 2)
MIX_SEND_FADER_GETTER(mixDantein3Fader, Dantein, 3)
MIX_SEND_FADER_GETTER(mixDantein4Fader, Dantein, 4)
MIX_SEND_MUTE_GETTER(mixDantein1Mute, Dantein, 1)
MIX_SEND_MUTE_GETTER(mixDantein2Mute, Dantein, 2)
MIX_SEND_MUTE_GETTER(mixDantein3Mute, Dantein, 3)
MIX_SEND_MUTE_GETTER(mixDantein4Mute, Dantein, 4)

#undef MIX_SEND_FADER_GETTER
#undef MIX_SEND_MUTE_GETTER
