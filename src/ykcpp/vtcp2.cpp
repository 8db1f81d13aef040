/*
 * Holds the state of the in-process device: a table of key/value settings, eight mirrored lists of
 * typed values, and the preset slots. The first qvEngine_setup copies table and lists from a
 * per-model prototype; lookups then go through hash indexes that are extended or rebuilt only
 * after the table or a list has changed. A setting passed to offloadItem updates its mirrored
 * entry and may queue follow-up lines, which takeInjectedText hands over once. The slots are
 * derived from the rows of the offline file list, not from the table.
 */
#include "vtcp2.h"

#include "offlineeditfile.h"
#include "presetfilenode.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

const QLatin1String meterTotalKey("METER/TOTAL");
const QLatin1String trimLine("SET ANLGIN/%1/TRIM:0.0\r\n");

// Takes ownership of the fresh entries and deletes the old ones. Pointers in m_listEntries to the
// old entries are dead from here until takeLists() runs again.
void replace(QList<MeterSettings*>& list, const QList<MeterSettings*>& fresh)
{
    qDeleteAll(list);
    list = fresh;
}

} // namespace

// What qvEngine_setup gives an engine of one model.
struct VTcp2::Prototype
{
    // Kept beside entries because tableLines() compares value strings with it to spot untouched
    // defaults.
    QVector<vtcpsettings::Entry> table;
    // The table as the engine holds it.
    std::vector<Settings> entries;
    // The table as tableLines() gives it.
    QStringList lines;
    // Positions in it are row numbers of the table.
    VTcpKeyIndex index;
    std::vector<MeterSettings> meters, faders, mutes, trims, sels, routings, limitEnables, limitThres;
    // The key index of the lists in offloadLists() order, as indexLists()
    // builds it over fresh copies: they hold the same keys in the same order.
    VTcpKeyIndex listIndex;
    size_t listEntries = 0;
};

namespace {

QString lineOf(const QString& key, const QString& value)
{
    QString line;
    line.reserve(key.size() + 1 + value.size());
    line += key;
    line += QLatin1Char(':');
    line += value;
    return line;
}

// Consumes the list: its entries are copied out and then deleted, so the caller must not use it
// afterwards.
std::vector<MeterSettings> valuesOf(const QList<MeterSettings*>& list)
{
    std::vector<MeterSettings> values;
    values.reserve(list.size());
    for (const MeterSettings* entry : list)
        values.push_back(*entry);
    qDeleteAll(list);
    return values;
}

// Each call makes new heap entries owned by the receiver, so an engine can change its own without
// touching the prototype.
QList<MeterSettings*> copiesOf(const std::vector<MeterSettings>& values)
{
    QList<MeterSettings*> list;
    list.reserve(int(values.size()));
    for (const MeterSettings& entry : values)
        list.append(new MeterSettings(entry));
    return list;
}

} // namespace

VTcp2::Prototype VTcp2::makePrototype(int model)
{
    Prototype p;
    p.table = vtcpsettings::tableEntries(model);
    p.entries.reserve(size_t(p.table.size()));
    for (const vtcpsettings::Entry& entry : qAsConst(p.table)) {
        p.index.add(entry.key);
        p.lines.append(lineOf(entry.key, entry.value));
        p.entries.emplace_back(entry.key, entry.value);
    }
    // The fader, mute and trim lists are derived from this temporary table, so it is deleted only
    // after they are made.
    const QList<Settings*> table = vtcpsettings::makeTable(model);
    p.meters = valuesOf(vtcpsettings::makeMeterList());
    p.faders = valuesOf(vtcpsettings::makeFaderList(table));
    p.mutes = valuesOf(vtcpsettings::makeMuteList(table));
    p.trims = valuesOf(vtcpsettings::makeTrimList(table));
    p.sels = valuesOf(vtcpsettings::makeSelList());
    p.routings = valuesOf(vtcpsettings::makeRoutingList());
    p.limitEnables = valuesOf(vtcpsettings::makeLimitEnableList());
    p.limitThres = valuesOf(vtcpsettings::makeLimitThreList());
    qDeleteAll(table);
    for (const std::vector<MeterSettings>* list :
         {&p.meters, &p.faders, &p.mutes, &p.trims, &p.sels, &p.routings, &p.limitEnables, &p.limitThres}) {
        for (const MeterSettings& entry : *list)
            p.listIndex.add(entry.key);
        p.listEntries += list->size();
    }
    return p;
}

// The first call builds the prototypes of all models, later ones only pick: model 3 gives index 3,
// model 9 gives index 0. The reference stays valid for the rest of the process, which lets an
// engine keep a pointer to it.
const VTcp2::Prototype& VTcp2::prototypeOf(int model)
{
    // Index 0 stands for every number outside 1..8.
    static const std::array<Prototype, vtcpsettings::lastModel + 1> prototypes = [] {
        std::array<Prototype, vtcpsettings::lastModel + 1> all;
        for (int m = 0; m <= vtcpsettings::lastModel; ++m)
            all[m] = makePrototype(m);
        return all;
    }();
    const bool known = model >= vtcpsettings::firstModel && model <= vtcpsettings::lastModel;
    return prototypes[known ? model : 0];
}

VTcp2::VTcp2(QObject* parent)
    : QObject(parent)
{
    resetSlots();
}

// Only the mirrored lists own heap entries. The pointers in settingsList lead into m_tableEntries
// and m_entries, which free their own rows.
VTcp2::~VTcp2()
{
    for (QList<MeterSettings*>* list : {&meterList, &faderList, &muteList, &trimList, &selList, &routingList,
                                        &limitThreList, &limitEnableList})
        qDeleteAll(*list);
}

void VTcp2::resetSlots()
{
    for (int d = 0; d < SlotCount; ++d) {
        presetContents[d].clear();
        presetCleared[d] = true;
        presetLocked[d] = false;
        presetNames[d].clear();
    }
}

// Works once per engine. A later connect calls it again, perhaps with another model, and returns
// at once, so changed settings survive a reconnect.
void VTcp2::qvEngine_setup(int model)
{
    if (setupDone)
        return;
    setupDone = true;
    resetSlots();
    currentPreset = 1;
    const Prototype& p = prototypeOf(model);
    m_prototype = &p;
    settingsList.clear();
    m_entries.clear();
    m_tableEntries = p.entries;
    settingsList.reserve(int(m_tableEntries.size()));
    // These addresses hold only while m_tableEntries is not resized, which is why append() puts
    // new rows into m_entries instead.
    for (Settings* entry = m_tableEntries.data(), *end = entry + m_tableEntries.size(); entry != end; ++entry)
        settingsList.append(entry);
    m_index.clear();
    m_prototypeIndex = true;
    // The mirrored lists as qvEngine_meter_offload_init_fader() and _mute()
    // would build them from this table.
    replace(meterList, copiesOf(p.meters));
    replace(faderList, copiesOf(p.faders));
    replace(muteList, copiesOf(p.mutes));
    replace(trimList, copiesOf(p.trims));
    replace(selList, copiesOf(p.sels));
    replace(routingList, copiesOf(p.routings));
    replace(limitEnableList, copiesOf(p.limitEnables));
    replace(limitThreList, copiesOf(p.limitThres));
    // The lists' index as indexLists() would build it.
    m_listIndex = p.listIndex;
    m_listEntries.reserve(p.listEntries);
    // The index was copied above, so only the entry pointers and the list copies that indexLists()
    // compares are recorded.
    takeLists(nullptr);
}

// Builds from the table's current values. The new list no longer shares data with the indexed
// copy, so the next offloadItem() indexes afresh.
void VTcp2::qvEngine_meter_offload_init_fader()
{
    replace(faderList, vtcpsettings::makeFaderList(settingsList));
}

void VTcp2::qvEngine_meter_offload_init_mute()
{
    replace(muteList, vtcpsettings::makeMuteList(settingsList));
}

void VTcp2::qvEngine_meter_offload(QString key, QString value)
{
    offloadItem(key, value);
}

void VTcp2::offloadItem(QStringView key, QStringView value)
{
    offloadItem(key, value, VTcpKeyIndex::foldHash(key));
}

// keyHash must be foldHash() of the same key. The meter total is matched in exact case and stored
// apart; other keys are sought in the lists without regard to case, and one found in none is
// ignored.
void VTcp2::offloadItem(QStringView key, QStringView value, uint keyHash)
{
    if (key == meterTotalKey) {
        meterTotal = value.toInt();
        return;
    }
    enum Kind { Switch, Level, Select, Routing };
    // Per list of offloadLists().
    static const Kind kinds[ListCount] = {Switch, Level, Switch, Level, Select, Routing, Switch, Level};
    indexLists();
    // The first list holding the key, and the first entry in it.
    const int at = m_listIndex.find(key, keyHash, Qt::CaseInsensitive,
                                    [this](int i) -> const QString& { return m_listEntries[size_t(i)].entry->key; });
    if (at < 0)
        return;
    MeterSettings* entry = m_listEntries[size_t(at)].entry;
    entry->value = value.toString();
    switch (kinds[m_listEntries[size_t(at)].list]) {
    case Switch:
        entry->isOn = value.compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
        break;
    case Level:
        entry->level = vtcpsettings::levelOf(entry->value);
        break;
    case Select:
        entry->isOn = value.compare(QLatin1String("MIC"), Qt::CaseInsensitive) == 0;
        // Queued for any value, not only MIC. The second part of the key fills the line: a key
        // "A/3/B" gives "SET ANLGIN/3/TRIM:0.0".
        injectedText += QString(trimLine).arg(key.toString().section(QLatin1Char('/'), 1, 1));
        break;
    case Routing: {
        static const QRegularExpression nonDigits(QStringLiteral("\\D+"));
        // The number is taken only when the split gives exactly two parts: "IN 12" gives "" and
        // "12", so 12. A bare "12" gives one part and "A1B2" three; both leave the number as it
        // was.
        const QStringList parts = entry->value.split(nonDigits);
        if (parts.size() == 2)
            entry->number = parts.at(1).toInt();
        break;
    }
    }
}

std::array<QList<MeterSettings*>*, VTcp2::ListCount> VTcp2::offloadLists()
{
    return {&meterList, &faderList,   &muteList,        &trimList,
            &selList,   &routingList, &limitEnableList, &limitThreList};
}

// Sharing is a cheap test for "unchanged": m_indexedLists holds implicitly shared copies, so
// replacing or modifying a list ends the sharing. Holding the copies also keeps the old data
// blocks alive, so a new list cannot turn up at an old address and pass for the indexed one.
void VTcp2::indexLists()
{
    // Asked for every SET item: the lists named one by one, in
    // offloadLists() order, without building that array.
    const QList<MeterSettings*>* indexed = m_indexedLists.data();
    if (meterList.isSharedWith(indexed[0]) && faderList.isSharedWith(indexed[1]) && muteList.isSharedWith(indexed[2])
        && trimList.isSharedWith(indexed[3]) && selList.isSharedWith(indexed[4])
        && routingList.isSharedWith(indexed[5]) && limitEnableList.isSharedWith(indexed[6])
        && limitThreList.isSharedWith(indexed[7]))
        return;
    m_listIndex.clear();
    takeLists(&m_listIndex);
}

// Index positions must equal positions in m_listEntries, hence one add per push_back in the same
// order. With a null index the caller must already have installed one built in that order.
void VTcp2::takeLists(VTcpKeyIndex* index)
{
    const std::array<QList<MeterSettings*>*, ListCount> lists = offloadLists();
    m_listEntries.clear();
    for (int l = 0; l < ListCount; ++l) {
        m_indexedLists[size_t(l)] = *lists[size_t(l)];
        // Without qAsConst the loop would detach the list from the copy just taken, and
        // indexLists() would rebuild every time.
        for (MeterSettings* entry : qAsConst(*lists[size_t(l)])) {
            if (index)
                index->add(entry->key);
            m_listEntries.push_back(ListEntry{entry, l});
        }
    }
}

// The folder is listed first, since rebuildSlots() reads the rows as they stand.
void VTcp2::reloadPresetList()
{
    if (g_offlineEditedFile)
        g_offlineEditedFile->updateFileList();
    rebuildSlots();
}

void VTcp2::rebuildSlots()
{
    OfflineEditedFileList* files = g_offlineEditedFile;
    resetSlots();
    if (!files)
        return;
    // Only slot files count, the first of each slot: a stray file neither
    // fills a slot nor hides one.
    for (int d = 0; d < SlotCount; ++d) {
        // A slot without a file keeps the empty state set by resetSlots().
        const PresetFileNode* node = files->slotNode(d);
        if (!node)
            continue;
        presetCleared[d] = false;
        presetNames[d] = files->presetName(node->fileName());
        presetLocked[d] = node->lock();
    }
}

// Only an exact "ON" switches random on; any other value switches it off. Unknown keys are
// ignored.
void VTcp2::directMessage(QString key, QString value)
{
    if (key == QLatin1String("METER_RANDOM")) {
        meterRandom = value == QLatin1String("ON");
    } else if (key == QLatin1String("METER_VALUE")) {
        meterValue = vtcpsettings::levelOf(value);
    }
}

Settings* VTcp2::find(QStringView key, Qt::CaseSensitivity cs) const
{
    return findHashed(key, VTcpKeyIndex::foldHash(key), cs);
}

Settings* VTcp2::findHashed(QStringView key, uint keyHash, Qt::CaseSensitivity cs) const
{
    const int at = tableIndex().find(key, keyHash, cs,
                                     [this](int i) -> const QString& { return settingsList.at(i)->key; });
    return at < 0 ? nullptr : settingsList.at(at);
}

// Engines share the prototype's index while the row count is equal. Only counts are compared, so
// the key of an existing row must not change.
const VTcpKeyIndex& VTcp2::tableIndex() const
{
    if (m_prototypeIndex) {
        const int size = m_prototype->index.size();
        if (settingsList.size() == size)
            return m_prototype->index;
        // Grown (or cut by hand): an index of its own from here on.
        m_prototypeIndex = false;
        // The copy spares indexing the default rows again. For a shorter table m_index stays
        // empty, as setup left it, and is filled from row 0.
        if (settingsList.size() > size)
            m_index = m_prototype->index;
    }
    indexTable();
    return m_index;
}

// The index size tells how many rows are covered: with 5 indexed and 7 present, rows 5 and 6 are
// added. An index longer than the table is started again.
void VTcp2::indexTable() const
{
    if (m_index.size() > settingsList.size())
        m_index.clear();
    for (int i = m_index.size(); i < settingsList.size(); ++i)
        m_index.add(settingsList.at(i)->key);
}

// Adds a row without looking for an equal key, and refuses at MaxTableEntries. The index is left
// alone; the next lookup catches up.
bool VTcp2::append(const QString& key, const QString& value)
{
    if (settingsList.size() >= MaxTableEntries) {
        qDebug() << "VTcp2" << "table full, not added:" << key;
        return false;
    }
    m_entries.emplace_back(key, value);
    // Rows are referred to by address, so m_entries must keep its elements in place as it grows.
    settingsList.append(&m_entries.back());
    return true;
}

QStringList VTcp2::tableLines() const
{
    QStringList lines;
    lines.reserve(settingsList.size());
    // An entry still holding its model's default (the very same string
    // data) takes the line made with the prototype.
    const Prototype* p = m_prototype;
    // Rows added later have no prepared line, and before setup there are none at all.
    const int fromPrototype = p ? qMin(settingsList.size(), p->table.size()) : 0;
    for (int i = 0; i < settingsList.size(); ++i) {
        const Settings* entry = settingsList.at(i);
        // An equal value in a different string merely gets its line built anew, with the same
        // text.
        if (i < fromPrototype && entry->value.isSharedWith(p->table.at(i).value))
            lines.append(p->lines.at(i));
        else
            lines.append(lineOf(entry->key, entry->value));
    }
    return lines;
}

// The swap leaves injectedText empty, so no queued line is handed over twice.
QString VTcp2::takeInjectedText()
{
    QString text;
    text.swap(injectedText);
    return text;
}
