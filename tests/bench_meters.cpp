/*
 * Builds one frame of 88 meter items with made-up but repeatable values, feeds it to the input and
 * mix models, and checks that each stored level equals the level rule applied to the bare value.
 * Only then does it time two loops over the same items: the rule alone, and the handlers plus the
 * list reads. The two rates are printed with their ratio; no speed is asserted, so a slow run
 * still passes.
 */
#include "models/inputkh3p.h"
#include "models/mixkh3p.h"
#include "models/meterlevel.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>

namespace {

constexpr qint64 minLoopNs = 200 * 1000 * 1000;
// The device streams 84 input and 4 mix levels ten times a second.
constexpr double deviceLevelsPerSecond = 880.0;

enum class Family { Pre, Post, Send, Gr, Dante, Aes, Mix };

// Both texts are built beforehand, so neither timed loop pays for making strings.
struct Item
{
    Family family;
    int channel; // 0-based
    QString token; // as the hub hands it over: block word cut off
    QString value; // the bare raw value
    double fullScale;
};

// One METER frame: 64 analog, 16 Dante, 4 AES and 4 mix items.
QVector<Item> frame()
{
    QVector<Item> items;
    int k = 0;
    // The counter picks the value: 21 gives "0", 17 gives "7FFFFFFF", and others are scattered by
    // a wrapping multiply cut to 31 bits, so 1 gives "1E3779B1".
    const auto value = [&k] {
        ++k;
        if (k % 21 == 0)
            return QStringLiteral("0");
        if (k % 17 == 0)
            return QStringLiteral("7FFFFFFF");
        return QString::number((quint32(k) * 2654435761u) & 0x7FFFFFFFu, 16).toUpper();
    };
    for (int ch = 1; ch <= 16; ++ch) {
        const QString n = QString::number(ch);
        QString v = value();
        items.append({Family::Pre, ch - 1, n + "/METER/PRE:" + v, v, meterFullScale});
        v = value();
        items.append({Family::Post, ch - 1, n + "/METER/POST:" + v, v, meterFullScale});
        // SEND values stay within 16 bits and have their own full scale. In channel 1 the counter
        // is 2 here, so 2 * 977 gives "7A2". The step after it keeps the counter at one per item.
        v = QString::number(k * 977 % 0x10000, 16).toUpper();
        ++k;
        items.append({Family::Send, ch - 1, n + "/METER/SEND:" + v, v, sendMeterFullScale});
        v = value();
        items.append({Family::Gr, ch - 1, n + "/COMP/METER:" + v, v, meterFullScale});
    }
    for (int ch = 1; ch <= 16; ++ch) {
        const QString v = value();
        items.append({Family::Dante, ch - 1, QString::number(ch) + "/METER:" + v, v, meterFullScale});
    }
    for (int ch = 1; ch <= 4; ++ch) {
        const QString v = value();
        items.append({Family::Aes, ch - 1, QString::number(ch) + "/METER:" + v, v, meterFullScale});
    }
    for (int bus = 1; bus <= 4; ++bus) {
        const QString v = value();
        items.append({Family::Mix, bus - 1, QString::number(bus) + "/METER:" + v, v, meterFullScale});
    }
    return items;
}

// Dante and AES tokens look alike once the block word is gone, so the family must choose the
// handler. The four analog families share one, which has just the token's path to tell them apart.
void feedFrame(InputKH3P& model, MixKH3P& mix, const QVector<Item>& items)
{
    for (const Item& item : items) {
        switch (item.family) {
        case Family::Mix:
            mix.receivedMeterMix(item.token);
            break;
        case Family::Dante:
            model.receivedMeterDantein(item.token);
            break;
        case Family::Aes:
            model.receivedMeterAesin(item.token);
            break;
        default:
            model.receivedMeterAnlgin(item.token);
            break;
        }
    }
}

// These names must match the models' properties exactly: an unknown one reads as an empty list,
// which has no element at the channel.
const char* propertyOf(Family family)
{
    switch (family) {
    case Family::Pre:
        return "anlginPreMeterData";
    case Family::Post:
        return "anlginPostMeterData";
    case Family::Send:
        return "anlginSendMeterData";
    case Family::Gr:
        return "anlginCompGrMeterData";
    case Family::Dante:
        return "danteinMeterData";
    case Family::Aes:
        return "aesinMeterData";
    case Family::Mix:
        return "mixMeterData";
    }
    return "";
}

// The seven lists a meter screen reads once per frame.
double readLists(const InputKH3P& model, const MixKH3P& mix)
{
    double sum = mix.mixMeterData().size();
    for (const QList<double>& list : {model.anlginPreMeterData(), model.anlginPostMeterData(),
                                      model.anlginSendMeterData(), model.anlginCompGrMeterData(),
                                      model.danteinMeterData(), model.aesinMeterData()})
        sum += list.size();
    return sum;
}

} // namespace

class BenchMeters : public QObject
{
    Q_OBJECT
private slots:
    void inputFrame();
};

void BenchMeters::inputFrame()
{
    const QVector<Item> items = frame();
    QCOMPARE(items.size(), 88);

    // Same levels both ways, bit for bit (minus infinity included).
    InputKH3P model;
    MixKH3P mix;
    feedFrame(model, mix, items);
    int zeros = 0;
    int fullScales = 0;
    for (const Item& item : items) {
        const double bare = meterLevelDb(item.value, item.fullScale);
        // The cast gives both branches a common type, as the two models are different classes.
        const QObject& owner = item.family == Family::Mix ? static_cast<const QObject&>(mix) : model;
        const double stored = owner.property(propertyOf(item.family)).value<QList<double>>().at(item.channel);
        // Equal infinities pass the first test; NaN never equals itself and needs the second.
        QVERIFY2(bare == stored || (std::isnan(bare) && std::isnan(stored)), qPrintable(item.token));
        zeros += std::isinf(bare) ? 1 : 0;
        fullScales += bare == 0.0 ? 1 : 0;
    }
    // Proves that the frame really held both ends of the scale.
    QVERIFY(zeros > 0);
    QVERIFY(fullScales > 0);

    // B: the level rule alone on the bare value texts.
    double sink = 0;
    qint64 frames = 0;
    QElapsedTimer timer;
    timer.start();
    do {
        for (const Item& item : items)
            sink += meterLevelDb(item.value, item.fullScale);
        ++frames;
    } while (timer.nsecsElapsed() < minLoopNs);
    // 1000 frames in 0.2 s would be 440000 levels/s.
    const double bareRate = double(frames) * items.size() / (double(timer.nsecsElapsed()) / 1e9);

    // M: the same items through the handlers, and the seven list reads a
    // screen makes per frame.
    frames = 0;
    timer.restart();
    // The models already hold these levels from the check, so every pass feeds unchanged values.
    do {
        feedFrame(model, mix, items);
        sink += readLists(model, mix);
        ++frames;
    } while (timer.nsecsElapsed() < minLoopNs);
    const double modelRate = double(frames) * items.size() / (double(timer.nsecsElapsed()) / 1e9);

    // Using the sum keeps the timed work from being optimised away. Minus infinity from the zero
    // values is expected here and passes.
    QVERIFY(!std::isnan(sink));
    // With 8 million bare and 2 million product levels/s, baseline/product is 4.00 and the last
    // figure 2273, the number of such streams the handlers could keep up with.
    qInfo("meters: input and mix frame of %d items | baseline level rule on bare values %.0f levels/s | product "
          "handlers + list reads %.0f levels/s | baseline/product %.2f | product / 880 levels/s streamed %.0f",
          int(items.size()), bareRate, modelRate, bareRate / modelRate, modelRate / deviceLevelsPerSecond);
}

QTEST_GUILESS_MAIN(BenchMeters)
#include "bench_meters.moc"
