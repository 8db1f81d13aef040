// Meter items, resets and the meter switches.

#include "commandtext.h"
#include "inputkh3p.h"
#include "meterlevel.h"
#include "replyitem.h"

#include <QDebug>

using command::item;
using reply::field;
using reply::hasKey;

namespace {

// Gain reduction rests at negative zero: no reduction, shown as such.
constexpr double grMeterRestDb = -0.0;

// The post meter's words serve the send, Dante and AES meters too.
const QString& postMeterWord(bool enable)
{
    return enable ? Input::PARAM_POSTMETER_ON : Input::PARAM_POSTMETER_OFF;
}

// Takes the whole item, not its key field, because valueText finds the level there. The caller
// names the full scale, since the analog send meter uses sendMeterFullScale and the other meters
// use meterFullScale.
double levelOf(QStringView item, double fullScale)
{
    return meterLevelDb(reply::valueText(item), fullScale);
}

} // namespace

// Stores levels only: it emits no signal and marks nothing as reported, unlike receivedDataAnlgin,
// which handles the on/off switches under the same meter keys.
void InputKH3P::receivedMeterAnlgin(const QString& s)
{
    const QStringView item(s);
    const int index = reply::checkChannel(reply::unsignedChannelIndex(field(item, 0)), ANALOG_INPUT_COUNT);
    // A negative index stands for a refused channel, so this test must stay ahead of the array
    // access below.
    if (index < 0)
        return;
    InputAnalog& r = m_anlgin[index];
    const QStringView key = field(item, 1);

    if (hasKey(key, Input::PARAM_METER)) {
        const QStringView sub = field(item, 2);
        if (hasKey(sub, InputAnalog::PARAM_PREMETER))
            r.preMeterData = levelOf(item, meterFullScale);
        else if (hasKey(sub, Input::PARAM_POSTMETER))
            r.postMeterData = levelOf(item, meterFullScale);
        else if (hasKey(sub, Input::PARAM_SENDMETER))
            r.sendMeterData = levelOf(item, sendMeterFullScale);
        else
            qDebug() << "receivedMeterAnlgin" << "未実装meter" << s;
    } else if (hasKey(key, Comp::PARAM)) {
        // Other compressor keys are dropped here without a log line.
        if (hasKey(field(item, 2), Comp::PARAM_GRMETER))
            r.comp.grMeterData = levelOf(item, meterFullScale);
    } else {
        qDebug() << "receivedMeterAnlgin" << "未実装" << s;
    }
}

void InputKH3P::receivedMeterDantein(const QString& s)
{
    const QStringView item(s);
    const int index = reply::checkChannel(reply::signedChannelIndex(field(item, 0)), DANTE_INPUT_COUNT);
    // The index is tested first, so a refused channel never reaches the array. Items with another
    // key are ignored silently.
    if (index >= 0 && hasKey(field(item, 1), Input::PARAM_METER))
        m_dantein[index].meterData = levelOf(item, meterFullScale);
}

void InputKH3P::receivedMeterAesin(const QString& s)
{
    const QStringView item(s);
    const int index = reply::checkChannel(reply::signedChannelIndex(field(item, 0)), AES_INPUT_COUNT);
    if (index >= 0 && hasKey(field(item, 1), Input::PARAM_METER))
        m_aesin[index].meterData = levelOf(item, meterFullScale);
}

// The pre meter starts from meterStartDb, whereas the post, send, Dante and AES meters fall back
// to meterRestDb. The signal follows the loop, so listeners find all channels reset.
void InputKH3P::forceResetPreMeter()
{
    for (InputAnalog& r : m_anlgin)
        r.preMeterData = meterStartDb;
    emit anlginPreMeterDataChanged();
}

// Clears four groups of levels at once: analog post, Dante, AES and analog send. Switching any one
// of these meters therefore also drops the levels held for the other three until new ones arrive.
// Each signal follows its own loop, so a directly connected slot on the first signal still sees
// the old Dante, AES and send levels.
void InputKH3P::forceResetPostMeter()
{
    for (InputAnalog& r : m_anlgin)
        r.postMeterData = meterRestDb;
    emit anlginPostMeterDataChanged();
    for (InputDante& r : m_dantein)
        r.meterData = meterRestDb;
    emit danteinMeterDataChanged();
    for (InputAes& r : m_aesin)
        r.meterData = meterRestDb;
    emit aesinMeterDataChanged();
    for (InputAnalog& r : m_anlgin)
        r.sendMeterData = meterRestDb;
    emit anlginSendMeterDataChanged();
}

void InputKH3P::forceResetCompGrMeter()
{
    // Negative zero compares equal to 0.0, so a plain comparison cannot tell this rest value from
    // a positive zero; only the sign differs.
    for (InputAnalog& r : m_anlgin)
        r.comp.grMeterData = grMeterRestDb;
    emit anlginCompGrMeterDataChanged();
}

// Joins one item per channel into a single text and hands it over in one set call. With a count of
// 2 the text is a space, item 0, a space, item 1.
void InputKH3P::switchMeters(const QString& block, int count, const QString& keyPath, const QString& value)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += u' ' + item(block, i, keyPath, value);
    m_link.set(text);
}

void InputKH3P::setPreMeterEnable(bool enable)
{
    // The levels are reset for off as well as on, before the command leaves. The stored preMeter
    // switch is untouched here and changes only in receivedDataAnlgin.
    forceResetPreMeter();
    switchMeters(InputAnalog::PARAM, ANALOG_INPUT_COUNT, Input::PARAM_METER + u'/' + InputAnalog::PARAM_PREMETER,
                 enable ? InputAnalog::PARAM_PREMETER_ON : InputAnalog::PARAM_PREMETER_OFF);
}

void InputKH3P::setPostMeterEnable(bool enable)
{
    forceResetPostMeter();
    switchMeters(InputAnalog::PARAM, ANALOG_INPUT_COUNT, Input::PARAM_METER + u'/' + Input::PARAM_POSTMETER,
                 postMeterWord(enable));
}

void InputKH3P::setCompGrMeterEnable(bool enable)
{
    forceResetCompGrMeter();
    switchMeters(InputAnalog::PARAM, ANALOG_INPUT_COUNT, Comp::PARAM + u'/' + Comp::PARAM_GRMETER,
                 enable ? Comp::PARAM_GRMETER_ON : Comp::PARAM_GRMETER_OFF);
}

void InputKH3P::setSendMeterEnable(bool enable)
{
    forceResetPostMeter();
    switchMeters(InputAnalog::PARAM, ANALOG_INPUT_COUNT, Input::PARAM_METER + u'/' + Input::PARAM_SENDMETER,
                 postMeterWord(enable));
}

void InputKH3P::setDanteMeterEnable(bool enable)
{
    forceResetPostMeter();
    switchMeters(InputDante::PARAM, DANTE_INPUT_COUNT, Input::PARAM_METER, postMeterWord(enable));
}

void InputKH3P::setAesMeterEnable(bool enable)
{
    forceResetPostMeter();
    switchMeters(InputAes::PARAM, AES_INPUT_COUNT, Input::PARAM_METER, postMeterWord(enable));
}

void InputKH3P::setDanteMeterEnableOne(bool enable)
{
    forceResetPostMeter();
    // A count of 1 runs the loop for index 0 alone, so only the first Dante channel is switched,
    // although the reset above covers all channels.
    switchMeters(InputDante::PARAM, 1, Input::PARAM_METER, postMeterWord(enable));
}
