// Reply items of the mix, device-settings and Dante blocks, one per input
// line, as the hub hands them over: "BLOCK/rest" goes to the block's handler
// without its block word; a line starting "M " is a mix meter item. Nothing
// may crash, and what the screens read must stay in its range.
#include "fuzzmodel.h"
#include "models/mixkh3p.h"
#include "models/rp53ndante.h"
#include "models/systemkh3p.h"

#include <QString>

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
    for (const double v : {system.minVolt(), system.alertVolt(), system.currentVolt()})
        check(std::isfinite(v), "a voltage that is no number");
    check(system.meterHeadRoom() >= 0 && system.meterHeadRoom() <= 4, "meterHeadRoom out of range");
    check(system.meterHeadRoomForSetting() >= 0 && system.meterHeadRoomForSetting() <= 5,
          "meterHeadRoomForSetting out of range");
    check(system.dhcp() >= -1 && system.dhcp() <= 1, "dhcp out of range");
    for (const int v : {dante.networkSwitch(), dante.dhcpPrimary(), dante.dhcpSecondary()})
        check(v >= -1 && v <= 1, "a Dante selector out of range");
    // Six pairs of at most two characters and five colons.
    for (const QString& mac : {dante.macAdressPrimary(), system.macAddress()})
        check(mac.size() <= 17, "a MAC longer than six pairs");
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
    for (const char* line : {"BATTERY/VOLT/MIN:12", "BATTERY/VOLT/ALERT:13", "BATTERY/VOLT/CURRENT:14"})
        route(mix, system, dante, QString::fromLatin1(line));
    fuzzmodel::forEachLine(data, size, [&](const QString& line) { route(mix, system, dante, line); });
    checkRanges(mix, system, dante);
    return 0;
}
