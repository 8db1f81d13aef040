/*
 * Holds the state of the analog, Dante and AES outputs and presents it as lists, one per property,
 * gathered from the channel records on request. The equalizer getters go through three helpers
 * that look up the field in the shared key table, while the others read their field directly.
 * Commands and queries leave through a link that must be bound to a protocol client first; before
 * that they are logged and dropped. A reset returns the records to their defaults and announces
 * the changes at the end.
 */
#include "outputkh3p.h"

#include "commandtext.h"
#include "outputeqkey.h"
#include "recordlist.h"
#include "replyitem.h"
#include "resetnotifier.h"

#include <QDebug>

using records::collect;

OutputKH3P::OutputKH3P(QObject* parent)
    : ReportedModel(parent)
{
    // The levels and the limiter indicator are registered by name, so these strings must follow
    // any renaming of the properties.
    addReportedProperties({"anlgoutMeterData", "anlgoutLimiterIndicator", "aesoutMeterData"});
    QByteArrayList eq;
    // Takes the names from the key table, so a new key joins the group without a second list to
    // maintain.
    for (int k = 0; k < EqKeyCount; ++k)
        eq.append(outputEqProperty(EqKey(k)));
    addReportedGroup("anlgoutEq", eq);
}

// Has to run before initialize(), whose queries would otherwise be lost.
void OutputKH3P::setMixerProtocol(MixerProtocol* client)
{
    m_link.bind(client);
}

void OutputKH3P::sendSet(const QString& text) const
{
    // The text is not queued, so a command given before binding is not sent later.
    if (!m_link.isBound()) {
        qDebug() << "OutputKH3P" << "no protocol client, dropped" << text;
        return;
    }
    m_link.set(text);
}

void OutputKH3P::sendGet(const QString& text) const
{
    // Same rule as in sendSet: the query is dropped, not postponed, and has to be asked again
    // after binding.
    if (!m_link.isBound()) {
        qDebug() << "OutputKH3P" << "no protocol client, dropped" << text;
        return;
    }
    m_link.get(text);
}

// Turns the first field of a reply into a record index, or -1 when it does not fit. Callers must
// test for -1 before using it on a record array.
int OutputKH3P::channelIndex(const char* handler, const QString& s, int count, const char* countName)
{
    const qint64 index = reply::signedChannelIndex(reply::field(s, 0));
    // The name of the count decides who deals with an index that is too large. With a count of 2,
    // index 2 goes to checkChannel if a name is given and is logged here under the handler's name
    // if not; a negative index is always logged here.
    if (index >= count && countName)
        return reply::checkChannel(index, count, countName);
    if (index < 0 || index >= count) {
        qDebug() << handler << "out of range" << s;
        return -1;
    }
    // The value is below count by now, so narrowing from 64 bits loses nothing.
    return int(index);
}

// Asks the device for the starting state with two queries, one for Dante and one for the analog
// outputs. The records are not touched here.
void OutputKH3P::initialize()
{
    QString dante;
    for (int n = 1; n <= DANTE_OUTPUT_COUNT; ++n) {
        // Channels are numbered from 1 in the address. For n = 2 this adds the NAME and the
        // ROUTING key of channel 2, both behind the same prefix and separated by spaces.
        const QString prefix = OutputDante::PARAM + u'/' + QString::number(n) + u'/';
        dante += u' ' + prefix + OutputDante::PARAM_NAME + u' ' + prefix + OutputDante::PARAM_ROUTING;
    }

    QString analog;
    for (int n = 1; n <= ANALOG_OUTPUT_COUNT; ++n) {
        const Output& record = m_anlgout[n - 1];
        // channelPrefix is given the index counted from 0, unlike the Dante prefix above, which
        // writes n itself. The record supplies the list of keys to ask for.
        analog += command::keyItems(command::channelPrefix(OutputAnalog::PARAM, n - 1),
                                    record.getInitializeStrings());
    }

    sendGet(dante);
    sendGet(analog);
}

void OutputKH3P::resetState()
{
    // Created while the old values are still in place and told to emit after the last step, so a
    // listener that reads a getter in response sees the reset state.
    ResetNotifier changes(*this);
    m_anlgout.fill(OutputAnalog());
    m_danteout.fill(OutputDante());
    m_aesout.fill(OutputAes());
    // What was sent and what was reported belongs to the old state. If it were kept, later checks
    // could rely on values the records no longer hold.
    m_sent.clear();
    clearReported();
    changes.emitChanged();
}

// The key must belong to a text row. A switch or Q row has neither a shelf nor a band pointer, and
// textOf would go through a null member pointer.
QList<QString> OutputKH3P::eqTexts(EqKey key) const
{
    const OutputEqKey& k = outputEqKeys()[key];
    return collect<QString>(m_anlgout, [&k](const OutputAnalog& r) { return k.textOf(r.eq); });
}

// For switch rows only, because the flag pointer is null in all the others.
QList<bool> OutputKH3P::eqFlags(EqKey key) const
{
    const OutputEqKey& k = outputEqKeys()[key];
    return collect<bool>(m_anlgout, [&k](const OutputAnalog& r) { return k.flagOf(r.eq); });
}

// For Q rows, which carry a valid band index; a switch or shelf row has -1 there and would read
// outside the array.
QList<int> OutputKH3P::eqQs(EqKey key) const
{
    const OutputEqKey& k = outputEqKeys()[key];
    return collect<int>(m_anlgout, [&k](const OutputAnalog& r) { return k.qOf(r.eq); });
}

// The list is put together anew on each call, in the order of the records, so a caller that needs
// several entries should keep the result instead of calling again.
QList<QString> OutputKH3P::anlgoutName() const
{
    return collect<QString>(m_anlgout, [](const OutputAnalog& r) { return r.name; });
}

QList<QString> OutputKH3P::anlgoutRouting() const
{
    return collect<QString>(m_anlgout, [](const OutputAnalog& r) { return r.routing; });
}

// The key chosen here has to fit the helper: switches use eqFlags, gains and frequencies eqTexts,
// and Q values eqQs.
QList<bool> OutputKH3P::anlgoutEqEnable() const
{
    return eqFlags(EqEnable);
}

QList<QString> OutputKH3P::anlgoutEqLowGain() const
{
    return eqTexts(EqLowGain);
}

QList<QString> OutputKH3P::anlgoutEqLowFreq() const
{
    return eqTexts(EqLowFreq);
}

QList<bool> OutputKH3P::anlgoutEqLowcut() const
{
    return eqFlags(EqLowcut);
}

QList<QString> OutputKH3P::anlgoutEq1Gain() const
{
    return eqTexts(eqBandKey(1, EqBandGain));
}

QList<QString> OutputKH3P::anlgoutEq1Freq() const
{
    return eqTexts(eqBandKey(1, EqBandFreq));
}

QList<int> OutputKH3P::anlgoutEq1Q() const
{
    return eqQs(eqBandKey(1, EqBandQ));
}

QList<QString> OutputKH3P::anlgoutEq2Gain() const
{
    return eqTexts(eqBandKey(2, EqBandGain));
}

QList<QString> OutputKH3P::anlgoutEq2Freq() const
{
    return eqTexts(eqBandKey(2, EqBandFreq));
}

QList<int> OutputKH3P::anlgoutEq2Q() const
{
    return eqQs(eqBandKey(2, EqBandQ));
}

// The band number is given as in the property name, from 1, while the table's band index starts at
// 0: band 3 is element 2 of the record's gain array.
QList<QString> OutputKH3P::anlgoutEq3Gain() const
{
    return eqTexts(eqBandKey(3, EqBandGain));
}

QList<QString> OutputKH3P::anlgoutEq3Freq() const
{
    return eqTexts(eqBandKey(3, EqBandFreq));
}

QList<int> OutputKH3P::anlgoutEq3Q() const
{
    return eqQs(eqBandKey(3, EqBandQ));
}

QList<QString> OutputKH3P::anlgoutEq4Gain() const
{
    return eqTexts(eqBandKey(4, EqBandGain));
}

QList<QString> OutputKH3P::anlgoutEq4Freq() const
{
    return eqTexts(eqBandKey(4, EqBandFreq));
}

QList<int> OutputKH3P::anlgoutEq4Q() const
{
    return eqQs(eqBandKey(4, EqBandQ));
}

QList<QString> OutputKH3P::anlgoutEq5Gain() const
{
    return eqTexts(eqBandKey(5, EqBandGain));
}

QList<QString> OutputKH3P::anlgoutEq5Freq() const
{
    return eqTexts(eqBandKey(5, EqBandFreq));
}

QList<int> OutputKH3P::anlgoutEq5Q() const
{
    return eqQs(eqBandKey(5, EqBandQ));
}

QList<QString> OutputKH3P::anlgoutEq6Gain() const
{
    return eqTexts(eqBandKey(6, EqBandGain));
}

QList<QString> OutputKH3P::anlgoutEq6Freq() const
{
    return eqTexts(eqBandKey(6, EqBandFreq));
}

QList<int> OutputKH3P::anlgoutEq6Q() const
{
    return eqQs(eqBandKey(6, EqBandQ));
}

QList<QString> OutputKH3P::anlgoutEq7Gain() const
{
    return eqTexts(eqBandKey(7, EqBandGain));
}

QList<QString> OutputKH3P::anlgoutEq7Freq() const
{
    return eqTexts(eqBandKey(7, EqBandFreq));
}

QList<int> OutputKH3P::anlgoutEq7Q() const
{
    return eqQs(eqBandKey(7, EqBandQ));
}

QList<QString> OutputKH3P::anlgoutEq8Gain() const
{
    return eqTexts(eqBandKey(8, EqBandGain));
}

QList<QString> OutputKH3P::anlgoutEq8Freq() const
{
    return eqTexts(eqBandKey(8, EqBandFreq));
}

// The last band; its index in the record is 7, the end of the eight entries per array.
QList<int> OutputKH3P::anlgoutEq8Q() const
{
    return eqQs(eqBandKey(8, EqBandQ));
}

QList<QString> OutputKH3P::anlgoutEqHighGain() const
{
    return eqTexts(EqHighGain);
}

QList<QString> OutputKH3P::anlgoutEqHighFreq() const
{
    return eqTexts(EqHighFreq);
}

QList<bool> OutputKH3P::anlgoutEqHighcut() const
{
    return eqFlags(EqHighcut);
}

QList<bool> OutputKH3P::anlgoutDelayEnable() const
{
    return collect<bool>(m_anlgout, [](const OutputAnalog& r) { return r.delayEnable; });
}

QList<QString> OutputKH3P::anlgoutDelayTime() const
{
    return collect<QString>(m_anlgout, [](const OutputAnalog& r) { return r.delayTime; });
}

QList<bool> OutputKH3P::anlgoutMeter() const
{
    return collect<bool>(m_anlgout, [](const OutputAnalog& r) { return r.meter; });
}

QList<double> OutputKH3P::anlgoutMeterData() const
{
    return collect<double>(m_anlgout, [](const OutputAnalog& r) { return r.meterData; });
}

QList<QString> OutputKH3P::anlgoutFader() const
{
    return collect<QString>(m_anlgout, [](const OutputAnalog& r) { return r.fader; });
}

QList<bool> OutputKH3P::anlgoutLimiterEnable() const
{
    return collect<bool>(m_anlgout, [](const OutputAnalog& r) { return r.limiterEnable; });
}

QList<QString> OutputKH3P::anlgoutLimiterThreshold() const
{
    return collect<QString>(m_anlgout, [](const OutputAnalog& r) { return r.limiterThreshold; });
}

QList<QString> OutputKH3P::anlgoutLimiterAttack() const
{
    return collect<QString>(m_anlgout, [](const OutputAnalog& r) { return r.limiterAttack; });
}

QList<QString> OutputKH3P::anlgoutLimiterRelease() const
{
    return collect<QString>(m_anlgout, [](const OutputAnalog& r) { return r.limiterRelease; });
}

QList<bool> OutputKH3P::anlgoutLimiterIndicator() const
{
    return collect<bool>(m_anlgout, [](const OutputAnalog& r) { return r.limiterIndicator; });
}

QList<bool> OutputKH3P::anlgoutMute() const
{
    return collect<bool>(m_anlgout, [](const OutputAnalog& r) { return r.mute; });
}

QList<bool> OutputKH3P::anlgoutPhase() const
{
    return collect<bool>(m_anlgout, [](const OutputAnalog& r) { return r.phase; });
}










QList<bool> OutputKH3P::anlgoutTestToneEnable() const
{
    return collect<bool>(m_anlgout, [](const OutputAnalog& r) { return r.testToneEnable; });
}

// One value for the whole model, unlike the enable flags above, which are kept per output.
QString OutputKH3P::testToneMode() const
{
    return m_testToneMode;
}

QList<QString> OutputKH3P::danteoutName() const
{
    return collect<QString>(m_danteout, [](const OutputDante& r) { return r.name; });
}

// Filled per Dante channel; initialize() asks for these values together with the names.
QList<QString> OutputKH3P::danteoutRouting() const
{
    return collect<QString>(m_danteout, [](const OutputDante& r) { return r.routing; });
}

QList<QString> OutputKH3P::aesoutName() const
{
    return collect<QString>(m_aesout, [](const OutputAes& r) { return r.name; });
}

QList<bool> OutputKH3P::aesoutMeter() const
{
    return collect<bool>(m_aesout, [](const OutputAes& r) { return r.meter; });
}

QList<QString> OutputKH3P::aesoutFader() const
{
    return collect<QString>(m_aesout, [](const OutputAes& r) { return r.fader; });
}

QList<bool> OutputKH3P::aesoutMute() const
{
    return collect<bool>(m_aesout, [](const OutputAes& r) { return r.mute; });
}


// Plain numbers, as for the analog meters, where the faders are handed out as the text that was
// stored.
QList<double> OutputKH3P::aesoutMeterData() const
{
    return collect<double>(m_aesout, [](const OutputAes& r) { return r.meterData; });
}
