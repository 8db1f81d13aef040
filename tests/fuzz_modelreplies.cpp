// Reply items of the mix, device-settings and Dante blocks, one per input
// line, as the hub hands them over: "BLOCK/rest" goes to the block's handler
// without its block word; a line starting "M " is a mix meter item. Nothing
// may crash, and what the screens read must stay in its range. An input whose
// first byte is odd (a leading "#" line in a seed) starts from a device that
// reported nothing yet; any other starts with the voltages reported.
#include "fuzzmodel.h"
#include "models/mixkh3p.h"
#include "models/rp53ndante.h"
#include "models/systemkh3p.h"

#include <QString>

#include <array>
#include <cmath>
#include <cstdint>

using fuzzmodel::check;

namespace {

void route(MixKH3P& mix, SystemKH3P& system, Rp53nDante& dante, const QString& line)
{
    const fuzzmodel::Line l = fuzzmodel::parse(line);
    if (l.meter) {
        mix.receivedMeterMix(l.token);
        return;
    }
    const QString& block = l.block;
    const QString& rest = l.rest;
    if (block == Mix::PARAM)
        mix.receivedDataMix(rest);
    else if (block == Device::PARAM)
        system.receivedDataDevice(rest);
    else if (block == Battery::PARAM)
        system.receivedDataBattery(rest);
    else if (block == Led::PARAM)
        system.receivedDataLed(rest);
    else if (block == Network::PARAM)
        system.receivedDataNetwork(rest);
    else if (block == Remote::PARAM)
        system.receivedDataRemote(rest);
    else if (block == Fan::PARAM)
        system.receivedDataFan(rest);
    else if (block == Priority::PARAM)
        system.receivedDataPriority(rest);
    else if (block == Dante::PARAM)
        dante.receivedDataRP53NDante(rest);
}

void checkRanges(const MixKH3P& mix, const SystemKH3P& system, const Rp53nDante& dante)
{
    check(mix.mixFader().size() == MixKH3P::MIX_COUNT && mix.mixMeterData().size() == MixKH3P::MIX_COUNT,
          "a mix list without four entries");
    for (const QString& fader : mix.mixUsbin2Fader())
        check(fader.isEmpty(), "a USB-input send changed");
    check(system.meterHeadRoom() >= 0 && system.meterHeadRoom() <= 4, "meterHeadRoom out of range");
    check(system.meterHeadRoomForSetting() >= SystemKH3P::HEADROOM_UNKNOWN && system.meterHeadRoomForSetting() <= 5,
          "meterHeadRoomForSetting out of range");
    check(system.dhcp() >= -1 && system.dhcp() <= 1, "dhcp out of range");
    for (const int v : {dante.networkSwitch(), dante.dhcpPrimary(), dante.dhcpSecondary()})
        check(v >= -1 && v <= 1, "a Dante selector out of range");
    // Six pairs of at most two characters and five colons.
    for (const QString& mac : {dante.macAdressPrimary(), system.macAddress()})
        check(mac.size() <= 17, "a MAC longer than six pairs");
}

// One voltage: its value before the input and whether its signal fired.
struct VoltWatch
{
    double (SystemKH3P::*value)() const;
    void (SystemKH3P::*changed)();
    double start;
    bool signalled;
};

// A voltage is NaN only while no reply stored one, and changes only with
// its signal, the first report over no value included.
void checkVolts(const SystemKH3P& system, const std::array<VoltWatch, 3>& volts)
{
    for (const VoltWatch& w : volts) {
        const double v = (system.*w.value)();
        if (w.signalled || !std::isnan(w.start))
            check(std::isfinite(v), "a reported voltage that is no number");
        if (!w.signalled)
            check(std::isnan(w.start) ? std::isnan(v) : v == w.start, "a voltage changed without its signal");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzmodel::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MixKH3P mix;
    SystemKH3P system;
    Rp53nDante dante;
    // The voltages start as no value (NaN); once reported, no reply makes
    // them NaN again.
    const bool nothingReported = size > 0 && (data[0] & 1);
    if (!nothingReported) {
        for (const char* line : {"BATTERY/VOLT/MIN:12", "BATTERY/VOLT/ALERT:13", "BATTERY/VOLT/CURRENT:14"})
            route(mix, system, dante, QString::fromLatin1(line));
    }
    std::array<VoltWatch, 3> volts{{
            {&SystemKH3P::minVolt, &SystemKH3P::minVoltChanged, system.minVolt(), false},
            {&SystemKH3P::alertVolt, &SystemKH3P::alertVoltChanged, system.alertVolt(), false},
            {&SystemKH3P::currentVolt, &SystemKH3P::currentVoltChanged, system.currentVolt(), false},
    }};
    for (VoltWatch& w : volts)
        QObject::connect(&system, w.changed, [&w] { w.signalled = true; });
    fuzzmodel::forEachLine(data, size, [&](const QString& line) { route(mix, system, dante, line); });
    checkRanges(mix, system, dante);
    checkVolts(system, volts);
    return 0;
}
