#include "vtcp2.h"

#include "offlineeditfile.h"
#include "presetfilenode.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

const QLatin1String meterTotalKey("METER/TOTAL");
const QLatin1String trimLine("SET ANLGIN/%1/TRIM:0.0\r\n");

void replace(QList<MeterSettings*>& list, const QList<MeterSettings*>& fresh)
{
    qDeleteAll(list);
    list = fresh;
}

// The first entry of the lists, in the order a SET item is offered to them.
MeterSettings* findIn(const QList<MeterSettings*>& list, const QString& key)
{
    for (MeterSettings* entry : list) {
        if (entry->key.compare(key, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

} // namespace

VTcp2::VTcp2(QObject* parent)
    : QObject(parent)
{
    resetSlots();
}

VTcp2::~VTcp2()
{
    qDeleteAll(settingsList);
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

void VTcp2::qvEngine_setup(int model)
{
    if (setupDone)
        return;
    setupDone = true;
    resetSlots();
    currentPreset = 1;
    settingsList = vtcpsettings::makeTable(model);
    meterList = vtcpsettings::makeMeterList();
    qvEngine_meter_offload_init_fader();
    qvEngine_meter_offload_init_mute();
    trimList = vtcpsettings::makeTrimList(settingsList);
    selList = vtcpsettings::makeSelList();
    routingList = vtcpsettings::makeRoutingList();
    limitEnableList = vtcpsettings::makeLimitEnableList();
    limitThreList = vtcpsettings::makeLimitThreList();
}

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
    if (key == meterTotalKey) {
        meterTotal = value.toInt();
        return;
    }
    enum Kind { Switch, Level, Select, Routing };
    const struct
    {
        QList<MeterSettings*>* list;
        Kind kind;
    } lists[] = {
        {&meterList, Switch}, {&faderList, Level},   {&muteList, Switch},        {&trimList, Level},
        {&selList, Select},   {&routingList, Routing}, {&limitEnableList, Switch}, {&limitThreList, Level},
    };
    for (const auto& l : lists) {
        MeterSettings* entry = findIn(*l.list, key);
        if (!entry)
            continue;
        entry->value = value;
        switch (l.kind) {
        case Switch:
            entry->isOn = value.compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
            break;
        case Level:
            entry->level = vtcpsettings::levelOf(value);
            break;
        case Select:
            entry->isOn = value.compare(QLatin1String("MIC"), Qt::CaseInsensitive) == 0;
            injectedText += QString(trimLine).arg(key.section(QLatin1Char('/'), 1, 1));
            break;
        case Routing: {
            static const QRegularExpression nonDigits(QStringLiteral("\\D+"));
            const QStringList parts = value.split(nonDigits);
            if (parts.size() == 2)
                entry->number = parts.at(1).toInt();
            break;
        }
        }
        return;
    }
}

void VTcp2::reloadPresetList()
{
    OfflineEditedFileList* files = g_offlineEditedFile;
    if (files)
        files->updateFileList();
    resetSlots();
    if (!files)
        return;
    // Only slot files count, the first of each slot: a stray file neither
    // fills a slot nor hides one.
    for (int d = 0; d < SlotCount; ++d) {
        const PresetFileNode* node = files->slotNode(d);
        if (!node)
            continue;
        presetCleared[d] = false;
        presetNames[d] = files->presetName(node->fileName());
        presetLocked[d] = node->lock();
    }
}

void VTcp2::directMessage(QString key, QString value)
{
    if (key == QLatin1String("METER_RANDOM")) {
        meterRandom = value == QLatin1String("ON");
    } else if (key == QLatin1String("METER_VALUE")) {
        meterValue = vtcpsettings::levelOf(value);
    }
}

Settings* VTcp2::find(const QString& key, Qt::CaseSensitivity cs) const
{
    indexTable();
    const int at = m_index.find(key, cs, [this](int i) -> const QString& { return settingsList.at(i)->key; });
    return at < 0 ? nullptr : settingsList.at(at);
}

void VTcp2::indexTable() const
{
    if (m_index.size() > settingsList.size())
        m_index.clear();
    for (int i = m_index.size(); i < settingsList.size(); ++i)
        m_index.add(settingsList.at(i)->key);
}

bool VTcp2::append(const QString& key, const QString& value)
{
    if (settingsList.size() >= MaxTableEntries) {
        qDebug() << "VTcp2" << "table full, not added:" << key;
        return false;
    }
    settingsList.append(new Settings(key, value));
    return true;
}

QStringList VTcp2::tableLines() const
{
    QStringList lines;
    lines.reserve(settingsList.size());
    for (const Settings* entry : settingsList)
        lines.append(entry->key + QLatin1Char(':') + entry->value);
    return lines;
}

QString VTcp2::takeInjectedText()
{
    QString text;
    text.swap(injectedText);
    return text;
}
