#include "meterballistics.h"

#include "meterclock.h"

#include <algorithm>
#include <cmath>

namespace {

// The scale: travel 0.0 is the top of the bar area, 1.0 the bottom.
constexpr double kDBs[] = {0, -3, -9, -14, -16, -18, -20, -40, -60, -70};
constexpr double kTravels[] = {0.0, 0.085185, 0.259259, 0.388889, 0.433333, 0.477778, 0.518519, 0.781481, 0.951852, 1.0};
constexpr int kPoints = int(sizeof(kDBs) / sizeof(kDBs[0]));
// Below every point: the bar lies wholly under the area (1.0 still shows one
// pixel).
constexpr double kHiddenTravel = 1.192296;
// Where the peak marker goes while the input is exactly 0 dB.
constexpr int kOutOfViewRow = -70;

// Half up, as the screens round.
double roundTenth(double dB)
{
    return std::floor(dB * 10 + 0.5) / 10;
}

int rowFrom(double rows, double travel)
{
    const double row = std::floor((rows - 1) * travel + 0.5);
    return std::isfinite(row) ? int(std::max(-1e6, std::min(1e6, row))) : 0;
}

QVariantList listOf(const double* values)
{
    QVariantList list;
    for (int i = 0; i < kPoints; ++i)
        list.append(values[i]);
    return list;
}

} // namespace

MeterBallistics::MeterBallistics(QObject* parent)
    : QObject(parent)
    , m_peakText(QStringLiteral("---"))
{
    updateLifePerTick();
}

template <typename T>
bool MeterBallistics::assign(T& member, const T& value, void (MeterBallistics::*changed)())
{
    if (value == member)
        return false;
    member = value;
    emit(this->*changed)();
    return true;
}

double MeterBallistics::travel(double dB)
{
    if (dB >= Floor)
        dB = roundTenth(dB);
    for (int i = 1; i < kPoints; ++i) {
        if (dB >= kDBs[i])
            return (dB - kDBs[i]) / (kDBs[i - 1] - kDBs[i]) * (kTravels[i - 1] - kTravels[i]) + kTravels[i];
    }
    return kHiddenTravel;
}

double MeterBallistics::inputLevel(double dB)
{
    if (std::isnan(dB))
        return Floor;
    return dB > 0 ? 0.0 : roundTenth(dB);
}

QString MeterBallistics::textOf(double dB)
{
    if (!(dB > Floor))
        return QStringLiteral("---");
    const QString text = QString::number(dB, 'f', 1);
    return text == QLatin1String("-0.0") ? QStringLiteral("0.0") : text;
}

QVariantList MeterBallistics::dBs()
{
    return listOf(kDBs);
}

QVariantList MeterBallistics::travels()
{
    return listOf(kTravels);
}

bool MeterBallistics::tick(double input)
{
    if (std::isnan(input))
        input = Floor;
    const double level = std::max({m_decay, input, Floor});
    double life = m_peakLife - m_lifePerTick;
    const bool renew = level >= m_peak || life < 0.1;
    // Every setter runs: each writes only what differs.
    bool changed = setLevel(level);
    if (renew) {
        life = MaxLife;
        changed = setPeak(level) | changed;
        changed = setPeakText(textOf(level)) | changed;
        changed = setPeakOutOfView(m_input == 0) | changed;
    }
    changed = setPeakLife(life) | changed;
    changed = setDecay(level - m_decaySpeed * m_tickMs / 1000) | changed;
    return changed;
}

bool MeterBallistics::clockTick()
{
    if (tick(m_held))
        return true;
    m_ticking = false;
    return false;
}

void MeterBallistics::reset()
{
    setLevel(Floor);
    setPeak(Floor);
    setDecay(Floor);
    setPeakLife(MaxLife);
    setPeakOutOfView(false);
    setPeakText(QStringLiteral("---"));
    updateLifePerTick();
    wake();
}

void MeterBallistics::wake()
{
    if (m_ticking || !m_clock)
        return;
    m_ticking = true;
    m_clock->wake(this);
}

void MeterBallistics::setClock(MeterClock* clock)
{
    if (m_clock == clock)
        return;
    m_clock = clock;
    m_ticking = false;
    emit clockChanged();
    wake();
}

void MeterBallistics::setInput(double dB)
{
    if (dB == m_input || (std::isnan(dB) && std::isnan(m_input)))
        return;
    m_input = dB;
    emit inputChanged();
    const double held = inputLevel(dB);
    if (held != m_held) {
        m_held = held;
        emit heldChanged();
    }
    wake();
}

void MeterBallistics::setRows(double rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    emit rowsChanged();
    updateBar();
    updatePeakRow();
}

void MeterBallistics::setSplitTravel(double travel)
{
    if (travel == m_splitTravel)
        return;
    m_splitTravel = travel;
    emit splitTravelChanged();
    updateBar();
}

void MeterBallistics::setDecaySpeed(double dBPerSecond)
{
    if (dBPerSecond == m_decaySpeed)
        return;
    m_decaySpeed = dBPerSecond;
    emit decaySpeedChanged();
}

void MeterBallistics::setTickMs(double ms)
{
    if (ms == m_tickMs)
        return;
    m_tickMs = ms;
    emit tickMsChanged();
    updateLifePerTick();
}

void MeterBallistics::setLifeFactor(double factor)
{
    if (factor == m_lifeFactor)
        return;
    m_lifeFactor = factor;
    emit lifeFactorChanged();
    reset();
}

void MeterBallistics::updateLifePerTick()
{
    assign(m_lifePerTick, MaxLife * m_lifeFactor * m_tickMs / 1000, &MeterBallistics::lifePerTickChanged);
}

// Whole pixel rows from the top, as the screens round: a change smaller
// than a pixel moves nothing.
int MeterBallistics::rowOf(double dB) const
{
    return rowFrom(m_rows, travel(dB));
}

// The split lies on the row the bar's top takes at the split's level, so a
// bar at the split is all yellow.
void MeterBallistics::updateBar()
{
    const double bar = std::max(0.0, m_rows - rowOf(m_level));
    const double split = std::max(0.0, m_rows - rowFrom(m_rows, m_splitTravel));
    const double low = std::min(bar, split);
    const double high = std::max(0.0, bar - split);
    assign(m_splitHeight, split, &MeterBallistics::splitHeightChanged);
    assign(m_lowHeight, low, &MeterBallistics::lowHeightChanged);
    assign(m_highHeight, high, &MeterBallistics::highHeightChanged);
}

void MeterBallistics::updatePeakRow()
{
    assign(m_peakTop, m_peakOutOfView ? kOutOfViewRow : rowOf(m_peak), &MeterBallistics::peakTopChanged);
}

bool MeterBallistics::setLevel(double dB)
{
    if (!assign(m_level, dB, &MeterBallistics::levelChanged))
        return false;
    updateBar();
    return true;
}

bool MeterBallistics::setPeak(double dB)
{
    if (!assign(m_peak, dB, &MeterBallistics::peakChanged))
        return false;
    updatePeakRow();
    return true;
}

bool MeterBallistics::setDecay(double dB)
{
    return assign(m_decay, dB, &MeterBallistics::decayChanged);
}

bool MeterBallistics::setPeakLife(double life)
{
    return assign(m_peakLife, life, &MeterBallistics::peakLifeChanged);
}

bool MeterBallistics::setPeakText(const QString& text)
{
    return assign(m_peakText, text, &MeterBallistics::peakTextChanged);
}

bool MeterBallistics::setPeakOutOfView(bool out)
{
    if (!assign(m_peakOutOfView, out, &MeterBallistics::peakOutOfViewChanged))
        return false;
    updatePeakRow();
    return true;
}
