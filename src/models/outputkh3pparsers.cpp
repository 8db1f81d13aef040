// Reply and meter handlers: they only store and emit.

#include "meterlevel.h"
#include "outputeqkey.h"
#include "outputkh3p.h"
#include "replyitem.h"

#include <QDebug>

using reply::field;
using reply::hasKey;
using reply::nameValue;
using reply::storeChanged;
using reply::switchValue;
using reply::valueText;

namespace {

// A limiter gain below this raw value (about 0.0008 dB under full scale)
// means the limiter is working.
constexpr qint64 limiterIdleRaw = 0x7FFD0001;

} // namespace

void OutputKH3P::receivedDataAnlgout(const QString& s)
{
    const int index = channelIndex("receivedDataAnlgout", s, ANALOG_OUTPUT_COUNT, "ANALOG_OUTPUT_COUNT");
    if (index < 0)
        return;
    OutputAnalog& r = m_anlgout[index];
    const QStringView item(s);
    const QStringView key = field(item, 1);

    if (hasKey(key, OutputAnalog::PARAM_NAME)) {
        markReported("anlgoutName", index);
        if (storeChanged(r.name, nameValue(item)))
            emit anlgoutNameChanged();
    } else if (hasKey(key, OutputAnalog::PARAM_ROUTING)) {
        markText("anlgoutRouting", index, valueText(item));
        if (storeChanged(r.routing, valueText(item).toString()))
            emit anlgoutRoutingChanged();
    } else if (hasKey(key, OutputEq::PARAM)) {
        receivedDataAnlgoutEq(index, reply::rest(item).toString());
    } else if (hasKey(key, OutputAnalog::PARAM_DELAY)) {
        const QStringView sub = field(item, 2);
        if (hasKey(sub, OutputAnalog::PARAM_DELAYENABLE)) {
            markReported("anlgoutDelayEnable", index);
            if (storeChanged(r.delayEnable, switchValue(sub, OutputAnalog::PARAM_DELAYENABLE_ON)))
                emit anlgoutDelayEnableChanged();
        } else if (hasKey(sub, OutputAnalog::PARAM_DELAYTIME)) {
            markText("anlgoutDelayTime", index, valueText(item));
            if (storeChanged(r.delayTime, valueText(item).toString()))
                emit anlgoutDelayTimeChanged();
        } else {
            qDebug() << "receivedDataAnlgout" << "未実装delay" << s;
        }
    } else if (hasKey(key, Output::PARAM_METER)) {
        markReported("anlgoutMeter", index);
        if (storeChanged(r.meter, switchValue(key, Output::PARAM_METER_ON)))
            emit anlgoutMeterChanged();
    } else if (hasKey(key, Output::PARAM_FADER)) {
        markReported("anlgoutFader", index);
        if (storeChanged(r.fader, valueText(item).toString()))
            emit anlgoutFaderChanged(index);
    } else if (hasKey(key, Limiter::PARAM)) {
        receivedDataAnlgoutLimiter(index, reply::rest(item).toString());
    } else if (hasKey(key, OutputAnalog::PARAM_PHASE)) {
        markReported("anlgoutPhase", index);
        if (storeChanged(r.phase, switchValue(key, OutputAnalog::PARAM_PHASE_INVERSE)))
            emit anlgoutPhaseChanged();
    } else if (hasKey(key, Output::PARAM_MUTE)) {
        markReported("anlgoutMute", index);
        if (storeChanged(r.mute, switchValue(key, Output::PARAM_MUTE_ON)))
            emit anlgoutMuteChanged();
    } else if (hasKey(key, OutputAnalog::PARAM_TESTTONEENABLE)) {
        markReported("anlgoutTestToneEnable", index);
        if (storeChanged(r.testToneEnable, switchValue(key, OutputAnalog::PARAM_TESTTONEENABLE_ON)))
            emit anlgoutTestToneEnableChanged();
    } else {
        qDebug() << "receivedDataAnlgout" << "未実装" << s;
    }
}

void OutputKH3P::receivedDataAnlgoutEq(int index, const QString& rest)
{
    if (index < 0 || index >= ANALOG_OUTPUT_COUNT) {
        qDebug() << "receivedDataAnlgoutEq" << "out of range" << index;
        return;
    }
    OutputEq& eq = m_anlgout[index].eq;
    const QStringView text(rest);

    const auto& keys = outputEqKeys();
    for (int i = 0; i < EqKeyCount; ++i) {
        const OutputEqKey& k = keys[i];
        if (!hasKey(text, *k.key))
            continue;
        // An empty text is no value: the curve must not take it for one.
        if (k.kind == OutputEqKey::Text)
            markText(outputEqProperty(EqKey(i)), index, valueText(text));
        else
            markReported(outputEqProperty(EqKey(i)), index);
        bool changed = false;
        switch (k.kind) {
        case OutputEqKey::Switch:
            changed = storeChanged(k.flagOf(eq), switchValue(text, *k.onWord));
            break;
        case OutputEqKey::Text:
            changed = storeChanged(k.textOf(eq), valueText(text).toString());
            break;
        case OutputEqKey::Q:
            changed = storeChanged(k.qOf(eq), reply::eqQIndex(valueText(text)));
            break;
        }
        if (changed)
            emit(this->*k.changed)();
        return;
    }
    qDebug() << "receivedDataAnlgoutEq" << "未実装" << index << rest;
}

void OutputKH3P::receivedDataAnlgoutLimiter(int index, const QString& rest)
{
    if (index < 0 || index >= ANALOG_OUTPUT_COUNT) {
        qDebug() << "receivedDataAnlgoutLimiter" << "out of range" << index;
        return;
    }
    OutputAnalog& r = m_anlgout[index];
    const QStringView text(rest);

    if (hasKey(text, Limiter::PARAM_ENABLE)) {
        markReported("anlgoutLimiterEnable", index);
        if (storeChanged(r.limiterEnable, switchValue(text, Limiter::PARAM_ENABLE_ON)))
            emit anlgoutLimiterEnableChanged();
    } else if (hasKey(text, Limiter::PARAM_THRESHOLD)) {
        // Whole dB only; anything else keeps the old threshold.
        const QStringView value = valueText(text);
        bool ok = false;
        const int whole = value.trimmed().toInt(&ok, 10);
        Q_UNUSED(whole)
        if (ok)
            markReported("anlgoutLimiterThreshold", index);
        if (ok && storeChanged(r.limiterThreshold, value.toString()))
            emit anlgoutLimiterThresholdChanged();
    } else if (hasKey(text, Limiter::PARAM_ATTACK)) {
        markReported("anlgoutLimiterAttack", index);
        if (storeChanged(r.limiterAttack, valueText(text).toString()))
            emit anlgoutLimiterAttackChanged();
    } else if (hasKey(text, Limiter::PARAM_RELEASE)) {
        markReported("anlgoutLimiterRelease", index);
        if (storeChanged(r.limiterRelease, valueText(text).toString()))
            emit anlgoutLimiterReleaseChanged();
    } else if (hasKey(text, Limiter::PARAM_INDICATOR)) {
        // The indicator comes from the meter items.
    } else {
        qDebug() << "receivedDataAnlgoutLimiter" << "未実装" << index << rest;
    }
}

void OutputKH3P::receivedDataDanteout(QString s)
{
    // The device's own range line names the analog count here too.
    const int index = channelIndex("receivedDataDanteout", s, DANTE_OUTPUT_COUNT, "ANALOG_OUTPUT_COUNT");
    if (index < 0)
        return;
    OutputDante& r = m_danteout[index];
    const QStringView item(s);
    const QStringView key = field(item, 1);

    if (hasKey(key, OutputDante::PARAM_NAME)) {
        markReported("danteoutName", index);
        if (storeChanged(r.name, nameValue(item)))
            emit danteoutNameChanged();
    } else if (hasKey(key, OutputDante::PARAM_ROUTING)) {
        markReported("danteoutRouting", index);
        if (storeChanged(r.routing, valueText(item).toString()))
            emit danteoutRoutingChanged();
    } else {
        qDebug() << "receivedDataDanteout" << "未実装" << s;
    }
}

void OutputKH3P::receivedDataAesout(const QString& s)
{
    const int index = channelIndex("receivedDataAesout", s, AES_OUTPUT_COUNT, "AES_INPUT_COUNT");
    if (index < 0)
        return;
    OutputAes& r = m_aesout[index];
    const QStringView item(s);
    const QStringView key = field(item, 1);

    if (hasKey(key, OutputAes::PARAM_NAME)) {
        markReported("aesoutName", index);
        if (storeChanged(r.name, nameValue(item)))
            emit aesoutNameChanged();
    } else if (hasKey(key, OutputAes::PARAM_MUTE)) {
        markReported("aesoutMute", index);
        if (storeChanged(r.mute, switchValue(key, OutputAes::PARAM_MUTE_ON)))
            emit aesoutMuteChanged();
    } else if (hasKey(key, OutputAes::PARAM_METER)) {
        markReported("aesoutMeter", index);
        if (storeChanged(r.meter, switchValue(key, OutputAes::PARAM_METER_ON)))
            emit aesoutMeterChanged();
    } else if (hasKey(key, OutputAes::PARAM_FADER)) {
        markReported("aesoutFader", index);
        if (storeChanged(r.fader, valueText(item).toString()))
            emit aesoutFaderChanged(index);
    } else {
        qDebug() << "receivedDataAesout" << " 未実装 " << s;
    }
}

void OutputKH3P::receivedMeterAnlgout(const QString& s)
{
    const int index = channelIndex("receivedMeterAnlgout", s, ANALOG_OUTPUT_COUNT, nullptr);
    if (index < 0)
        return;
    OutputAnalog& r = m_anlgout[index];
    const QStringView item(s);
    const QStringView key = field(item, 1);

    if (hasKey(key, Output::PARAM_METER)) {
        r.meterData = meterLevelDb(valueText(item), meterFullScale);
    } else if (hasKey(key, Limiter::PARAM)) {
        if (hasKey(field(item, 2), Limiter::PARAM_METER))
            r.limiterIndicator = meterRawValue(valueText(item)) < limiterIdleRaw;
    } else {
        qDebug() << "receivedMeterAnlgout" << "未実装" << s;
    }
}

void OutputKH3P::receivedMeterAesout(const QString& s)
{
    const int index = channelIndex("receivedMeterAesout", s, AES_OUTPUT_COUNT, nullptr);
    if (index < 0)
        return;
    if (hasKey(field(s, 1), OutputAes::PARAM_METER))
        m_aesout[index].meterData = meterLevelDb(valueText(s), meterFullScale);
    else
        qDebug() << "receivedMeterAesout" << "未実装" << s;
}

void OutputKH3P::forceResetMeter()
{
    for (OutputAnalog& r : m_anlgout)
        r.meterData = meterStartDb;
    emit anlgoutMeterDataChanged();
    for (OutputAnalog& r : m_anlgout)
        r.limiterIndicator = false;
    emit anlgoutLimiterIndicatorChanged();
    for (OutputAes& r : m_aesout)
        r.meterData = meterRestDb;
    emit aesoutMeterDataChanged();
}
