/*
 * Builds the starting data of a simulated device: a parameter table for each model and the smaller
 * lists that a simulation works on. tableEntries joins a model's identity to the common entries
 * and caches the result, and makeTable turns that into heap entries for one owner. The fixed lists
 * come from numbered key patterns. The fader, mute and trim lists are copied out of a finished
 * table, so the table has to exist first, and later changes to it do not reach them.
 */
#include "vtcpsettings.h"

#include <array>
#include <cmath>

Settings::Settings(const QString& key, const QString& value)
    : key(key)
    , value(value)
{
}

MeterSettings::MeterSettings(const QString& key, const QString& value)
    : key(key)
    , value(value)
{
}

namespace vtcpsettings {

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void add(QVector<Entry>& entries, const QString& key, const QString& value)
{
    entries.append(Entry{key, value});
}

// Every key starts with the same value. Level, switch and number keep their defaults unless the
// builder sets them afterwards.
QList<MeterSettings*> makeList(const QStringList& keys, const QString& value)
{
    QList<MeterSettings*> list;
    for (const QString& key : keys)
        list.append(new MeterSettings(key, value));
    return list;
}

// Counts from 1: "ANLGIN/%1/SEL" with 4 gives ANLGIN/1/SEL up to ANLGIN/4/SEL.
QStringList numbered(const QString& pattern, int count)
{
    QStringList keys;
    for (int n = 1; n <= count; ++n)
        keys.append(pattern.arg(n));
    return keys;
}

// The suffix brings its own slash and must end the key: "/MUTE" takes ANLGIN/1/MUTE but leaves
// GPI/SWITCH/1/MUTE/IN1. With no match the list is empty.
QList<MeterSettings*> mirror(const QList<Settings*>& table, const QString& suffix)
{
    QList<MeterSettings*> list;
    for (const Settings* entry : table) {
        if (entry->key.endsWith(suffix, Qt::CaseInsensitive))
            list.append(new MeterSettings(entry->key, entry->value));
    }
    return list;
}

} // namespace

QVector<Entry> identityEntries(int model)
{
    struct Identity
    {
        const char* name;
        const char* modelName;
        const char* serial;
    };
    // Rows stand in model order. A higher lastModel needs a row here too, or the index below runs
    // past the array.
    static const Identity identities[] = {
        {"VR-7KIN/E", "VR-7K(Demo mode)", "1000001"}, {"VR-7KIN/X", "VR-7K(Demo mode)", "1000002"},
        {"VQ-7KOUT/E", "VQ-7K(Demo mode)", "1000003"}, {"VQ-7KOUT/X", "VQ-7K(Demo mode)", "1000004"},
        {"VR-5K/E", "VR-5K(Demo mode)", "1000005"}, {"VR-5K/X", "VR-5K(Demo mode)", "1000006"},
        {"ZN-7K", "ZN-7K(Demo mode)", "1000007"}, {"RP-53N", "Virtual RP-53N", "---"},
    };
    QVector<Entry> entries;
    if (model < firstModel || model > lastModel)
        return entries;
    // Models count from 1 and rows from 0: model 7 reads row 6, the ZN-7K.
    const Identity& id = identities[model - 1];
    add(entries, "DEVICE/NAME", quoted(QLatin1String(id.name)));
    add(entries, "DEVICE/MODELNAME", quoted(QLatin1String(id.modelName)));
    // This extra entry sits before the serial, so for this model the serial and all common entries
    // stand one position later than in the other tables.
    if (model == stageBoxModel)
        add(entries, "DEVICE/DANTENAME", quoted(QStringLiteral("Virtual RP-53N")));
    add(entries, "DEVICE/SERIAL", QLatin1String(id.serial));
    return entries;
}

QVector<Entry> commonEntries()
{
    QVector<Entry> e;
    // The adds below come to 46 entries up to PRESET/IMPORTMODE, 96 for the channels, 2 for the
    // meters, 552 for GPI switches and LEDs and 1 at the end: 697. Change the constant along with
    // them; a wrong count here would cost only a reallocation.
    e.reserve(commonEntryCount);
    const QString unknownVersion = QStringLiteral("V-.--B---");
    const QString noAddress = QStringLiteral("---.---.---.---");
    const QString noMac = QStringLiteral("------------");

    add(e, "DEVICE/VER/SYSTEM", unknownVersion);
    add(e, "DEVICE/VER/PROTOCOL", unknownVersion);
    add(e, "DEVICE/VER/FPGA", "---");
    add(e, "DEVICE/SAMPLE", "96000");
    add(e, "DEVICE/REFLEVEL/DIGITAL", "20");
    add(e, "DEVICE/REFLEVEL/ANALOG", "4");
    add(e, "DEVICE/HEADROOM", "20");

    add(e, "BATTERY/VOLT/MIN", "20");
    add(e, "BATTERY/VOLT/ALERT", "20.5");
    add(e, "BATTERY/VOLT/CURRENT", "0");
    add(e, "BATTERY/ALERT/STATUS", "OFF");
    add(e, "BATTERY/ALERT/PERMIT", "ON");

    add(e, "LED/BRIGHT", "3");

    // An empty value still makes an entry, so a lookup finds the key.
    add(e, "NETWORK/PASS", QString());
    add(e, "NETWORK/DHCP/ENABLE", "ON");
    add(e, "NETWORK/DHCP/IP", noAddress);
    add(e, "NETWORK/DHCP/SUB", noAddress);
    add(e, "NETWORK/DHCP/GATE", noAddress);
    add(e, "NETWORK/IP", "192.168.100.100");
    add(e, "NETWORK/SUB", "255.255.255.000");
    add(e, "NETWORK/GATE", "000.000.000.000");
    add(e, "NETWORK/MAC", noMac);

    add(e, "PRIORITY/ID", QString());

    add(e, "DANTE/INFO/MANUFACTURE", quoted(QStringLiteral("ZORV Corporation")));
    add(e, "DANTE/INFO/MODELNAME", "RP-53N");
    for (const char* key : {"PROVER", "SOFTVER", "FIRMVER", "DANTEMODEL", "DANTEFIRM", "HARDWARE", "ROM"})
        add(e, QStringLiteral("DANTE/INFO/") + QLatin1String(key), "---");

    add(e, "DANTE/NETWORK/SWITCH", "REDUNDANT");
    add(e, "DANTE/NETWORK/DHCP/PRI", "ON");
    add(e, "DANTE/NETWORK/DHCP/SEC", "ON");
    add(e, "DANTE/NETWORK/CURR/IP/PRI", noAddress);
    add(e, "DANTE/NETWORK/CURR/IP/SEC", noAddress);
    add(e, "DANTE/NETWORK/CURR/SUB/PRI", noAddress);
    add(e, "DANTE/NETWORK/CURR/SUB/SEC", noAddress);
    add(e, "DANTE/NETWORK/STATIC/IP/PRI", "192.168.100.100");
    add(e, "DANTE/NETWORK/STATIC/IP/SEC", "192.168.100.100");
    add(e, "DANTE/NETWORK/STATIC/SUB/PRI", "255.255.255.000");
    add(e, "DANTE/NETWORK/STATIC/SUB/SEC", "255.255.255.000");
    add(e, "DANTE/NETWORK/MAC/PRI", noMac);
    add(e, "DANTE/NETWORK/MAC/SEC", noMac);

    add(e, "PRESET/IMPORTMODE", "KEEP_ALL");

    // Grouped by parameter and then by channel: all names, then all mutes. A list mirrored by one
    // suffix therefore runs from channel 1 to 16.
    for (int n = 1; n <= 16; ++n)
        add(e, QStringLiteral("ANLGIN/%1/NAME").arg(n), quoted(QStringLiteral("IN%1").arg(n)));
    for (int n = 1; n <= 16; ++n)
        add(e, QStringLiteral("ANLGIN/%1/MUTE").arg(n), "OFF");
    for (int n = 1; n <= 16; ++n)
        add(e, QStringLiteral("ANLGIN/%1/PHANT").arg(n), "OFF");
    for (int n = 1; n <= 16; ++n)
        add(e, QStringLiteral("ANLGIN/%1/PAD").arg(n), "OFF");
    for (int n = 1; n <= 16; ++n)
        add(e, QStringLiteral("ANLGIN/%1/GAIN").arg(n), "12");

    // The name is padded to two digits, "01" to "16", while the number in the key is not.
    for (int n = 1; n <= 16; ++n)
        add(e, QStringLiteral("DANTEOUT/%1/NAME").arg(n), quoted(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))));

    add(e, "METER/TOTAL", "10000");
    add(e, "METER/INTERVAL", "100");

    // Each switch gives 16 inputs and then 16 outputs, so eight switches make 256 entries. The
    // first arg fills %1 and the second %2.
    for (int s = 1; s <= 8; ++s) {
        for (int n = 1; n <= 16; ++n)
            add(e, QStringLiteral("GPI/SWITCH/%1/MUTE/IN%2").arg(s).arg(n), "OFF");
        for (int n = 1; n <= 16; ++n)
            add(e, QStringLiteral("GPI/SWITCH/%1/MUTE/OUT%2").arg(s).arg(n), "OFF");
    }
    for (int s = 1; s <= 8; ++s)
        add(e, QStringLiteral("GPI/SWITCH/%1/MODE").arg(s), "TOGGLE");
    for (int s = 1; s <= 8; ++s)
        add(e, QStringLiteral("GPI/SWITCH/%1/FUNCTION").arg(s), "LOCAL");

    for (int l = 1; l <= 8; ++l) {
        for (int n = 1; n <= 16; ++n)
            add(e, QStringLiteral("GPI/LED/%1/MUTE/IN%2").arg(l).arg(n), "OFF");
        for (int n = 1; n <= 16; ++n)
            add(e, QStringLiteral("GPI/LED/%1/MUTE/OUT%2").arg(l).arg(n), "OFF");
    }
    for (int l = 1; l <= 8; ++l)
        add(e, QStringLiteral("GPI/LED/%1/MODE").arg(l), "MUTE_ON");
    for (int l = 1; l <= 8; ++l)
        add(e, QStringLiteral("GPI/LED/%1/FUNCTION").arg(l), "LOCAL");
    for (int l = 1; l <= 8; ++l)
        add(e, QStringLiteral("GPI/LED/%1/TYPE").arg(l), "HOLD");

    add(e, "GPI/CONTROL/FUNCTION", "LOCAL");
    return e;
}

QVector<Entry> tableEntries(int model)
{
    // Index 0 holds the table of any number outside 1..8: no identity.
    static const std::array<QVector<Entry>, lastModel + 1> tables = [] {
        // Runs once, on the first call; threads that arrive meanwhile wait until the static is
        // built.
        std::array<QVector<Entry>, lastModel + 1> t;
        const QVector<Entry> common = commonEntries();
        for (int m = 0; m <= lastModel; ++m)
            t[m] = identityEntries(m) + common;
        return t;
    }();
    // Model 9 or -1 falls back to index 0. The vector is returned by value, so a caller that edits
    // its copy detaches it and leaves the cached one alone.
    return tables[model < firstModel || model > lastModel ? 0 : model];
}

QList<Settings*> makeTable(int model)
{
    QList<Settings*> table;
    // New objects on every call, so two tables of one model can be changed independently.
    for (const Entry& entry : tableEntries(model))
        table.append(new Settings(entry.key, entry.value));
    return table;
}

QList<MeterSettings*> makeMeterList()
{
    // Order is PRE 1 to 4, POST 1 to 4, SEND 1 to 4; POST of channel 2 is thus at index 5.
    QStringList keys = numbered(QStringLiteral("ANLGIN/%1/METER/PRE"), 4);
    keys += numbered(QStringLiteral("ANLGIN/%1/METER/POST"), 4);
    keys += numbered(QStringLiteral("ANLGIN/%1/METER/SEND"), 4);
    return makeList(keys, QStringLiteral("OFF"));
}

QList<MeterSettings*> makeSelList()
{
    return makeList(numbered(QStringLiteral("ANLGIN/%1/SEL"), 4), QStringLiteral("LINE"));
}

QList<MeterSettings*> makeRoutingList()
{
    QList<MeterSettings*> list;
    for (int n = 1; n <= 4; ++n) {
        auto* entry = new MeterSettings(QStringLiteral("ANLGOUT/%1/ROUTING").arg(n), QStringLiteral("MIX%1").arg(n));
        // Repeats the number in the value: ANLGOUT/3/ROUTING holds "MIX3" and 3. Whoever changes
        // one has to change the other.
        entry->number = n;
        list.append(entry);
    }
    return list;
}

QList<MeterSettings*> makeLimitEnableList()
{
    return makeList(numbered(QStringLiteral("ANLGOUT/%1/LIMIT/ENABLE"), 4), QStringLiteral("OFF"));
}

QList<MeterSettings*> makeLimitThreList()
{
    QList<MeterSettings*> list = makeList(numbered(QStringLiteral("ANLGOUT/%1/LIMIT/THRE"), 4), QStringLiteral("-54"));
    // The same threshold as the text above, kept as a number; the two must agree.
    for (MeterSettings* entry : list)
        entry->level = -54.0;
    return list;
}

QList<MeterSettings*> makeFaderList(const QList<Settings*>& table)
{
    QList<MeterSettings*> list = mirror(table, QStringLiteral("/FADER"));
    // Read once, here: a later change of value does not move level.
    for (MeterSettings* entry : list)
        entry->level = levelOf(entry->value);
    return list;
}

QList<MeterSettings*> makeMuteList(const QList<Settings*>& table)
{
    QList<MeterSettings*> list = mirror(table, QStringLiteral("/MUTE"));
    // An exact match: "on" or any other text leaves the switch off.
    for (MeterSettings* entry : list)
        entry->isOn = entry->value == QLatin1String("ON");
    return list;
}

QList<MeterSettings*> makeTrimList(const QList<Settings*>& table)
{
    QList<MeterSettings*> list = mirror(table, QStringLiteral("/TRIM"));
    for (MeterSettings* entry : list)
        entry->level = levelOf(entry->value);
    return list;
}

// A linear scan that returns the table's own entry, not a copy, so a change through the pointer
// changes the table. The pointer lasts as long as the entry; it is null when no key matches.
Settings* find(const QList<Settings*>& table, const QString& key, Qt::CaseSensitivity cs)
{
    for (Settings* entry : table) {
        if (entry->key.compare(key, cs) == 0)
            return entry;
    }
    return nullptr;
}

double levelOf(const QString& value)
{
    bool ok = false;
    const double level = value.toDouble(&ok);
    return ok && std::isfinite(level) ? level : 0.0;
}

} // namespace vtcpsettings
