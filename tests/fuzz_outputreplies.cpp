// Reply items of the output, GPI and area blocks, one per input line, as the
// hub hands them over: "BLOCK/rest" goes to the block's handler without its
// block word; a line starting "M " is a meter item. Nothing may crash, no
// list may change its length, and no level may become NaN.
#include "fuzzmodel.h"
#include "models/extkh3p.h"
#include "models/gpiyk.h"
#include "models/outputkh3p.h"

#include <QMetaProperty>
#include <QString>
#include <QVariantList>

#include <cmath>
#include <cstdint>

using fuzzmodel::check;

namespace {

struct Models
{
    OutputKH3P output;
    GpiYK gpi;
    ExtKH3P ext;
};

void route(Models& m, const QString& line)
{
    const fuzzmodel::Line l = fuzzmodel::parse(line);
    const bool meter = l.meter;
    const QString& block = l.block;
    const QString& rest = l.rest;
    if (block == OutputAnalog::PARAM)
        meter ? m.output.receivedMeterAnlgout(rest) : m.output.receivedDataAnlgout(rest);
    else if (block == OutputAes::PARAM)
        meter ? m.output.receivedMeterAesout(rest) : m.output.receivedDataAesout(rest);
    else if (block == OutputDante::PARAM)
        m.output.receivedDataDanteout(rest);
    else if (block == Gpi::PARAM)
        m.gpi.receivedDataGpi(rest);
    else if (block == Area::PARAM)
        m.ext.receivedDataArea(rest);
}

// Every list keeps the length a fresh model gives it; levels stay numbers and
// Q indices stay on the scale.
void checkLists(const QObject& model, const QObject& fresh)
{
    const QMetaObject* mo = model.metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const char* name = mo->property(i).name();
        const QVariant value = model.property(name);
        if (value.userType() == QMetaType::QString)
            continue;
        const QVariantList list = value.value<QVariantList>();
        check(list.size() == fresh.property(name).value<QVariantList>().size(), "a list changed its length");
        for (const QVariant& v : list) {
            if (v.userType() == QMetaType::Double)
                check(!std::isnan(v.toDouble()), "a level that is no number");
            if (v.userType() == QMetaType::Int)
                check(v.toInt() >= -1 && v.toInt() <= 6, "a Q index off the scale"); // -1: not reported
        }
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
    Models models;
    fuzzmodel::forEachLine(data, size, [&models](const QString& line) { route(models, line); });
    static const Models fresh;
    checkLists(models.output, fresh.output);
    checkLists(models.gpi, fresh.gpi);
    checkLists(models.ext, fresh.ext);
    return 0;
}
