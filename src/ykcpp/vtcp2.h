#pragma once

#include "vtcpkeyindex.h"
#include "vtcpsettings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <vector>

// The virtual device's engine: the parameter table of one simulated device,
// its simulation lists and its ten preset slots, which mirror the slot files
// of the offline folder (g_offlineEditedFile). Sockets answer from it
// (VTcp); several may share one engine, and it keeps its table between
// connections. Owns every entry of its lists. What a model's fresh table and
// lists hold is worked out once per process and copied into each engine.
class VTcp2 : public QObject
{
    Q_OBJECT
public:
    static constexpr int SlotCount = 10;
    // SETs of unknown keys stop adding entries here: the table stays bounded
    // however long a session runs.
    static constexpr int MaxTableEntries = 4096;

    explicit VTcp2(QObject* parent = nullptr);
    ~VTcp2() override;

    // Builds the table and the lists for model 1..8; only the first call of
    // an engine does anything.
    void qvEngine_setup(int model);

    void qvEngine_meter_offload_init_fader();
    void qvEngine_meter_offload_init_mute();
    // Mirrors one SET item into the simulation lists; a select change queues
    // a trim reset in injectedText.
    void qvEngine_meter_offload(QString key, QString value);
    // The same for an item still in the line it came in: makes no string
    // unless a list takes the item.
    void offloadItem(QStringView key, QStringView value);
    // keyHash: VTcpKeyIndex::foldHash(key), which find() takes too.
    void offloadItem(QStringView key, QStringView value, uint keyHash);

    // Refreshes the offline list and rebuilds the ten slots from its slot
    // files; every content list ends empty.
    void reloadPresetList();
    // The same from the offline list's rows as they stand, without listing
    // the folder again: for a caller that knows no file changed since.
    void rebuildSlots();

    // Engine settings from the interface ("METER_RANDOM", "METER_VALUE");
    // anything else is ignored. Never reaches a client.
    void directMessage(QString key, QString value);

    // First entry whose key equals key (ignoring case unless told otherwise).
    Settings* find(QStringView key, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;
    Settings* find(const QString& key, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const
    {
        return find(QStringView(key), cs);
    }
    // The same with keyHash: VTcpKeyIndex::foldHash(key).
    Settings* findHashed(QStringView key, uint keyHash, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;
    // Appends a new entry; false when the table is full.
    bool append(const QString& key, const QString& value);
    // The table as "KEY:value" lines, in table order.
    QStringList tableLines() const;
    // Hands over the queued lines and forgets them.
    QString takeInjectedText();

    bool setupDone = false;
    // The entries live in the engine. The table grows at its end only,
    // through append(), and an entry's key never changes: find() keeps an
    // index of the keys.
    QList<Settings*> settingsList;
    QList<MeterSettings*> meterList;
    QList<MeterSettings*> faderList;
    QList<MeterSettings*> muteList;
    QList<MeterSettings*> trimList;
    QList<MeterSettings*> selList;
    QList<MeterSettings*> routingList;
    QList<MeterSettings*> limitThreList;
    QList<MeterSettings*> limitEnableList;

    std::array<QStringList, SlotCount> presetContents;
    std::array<bool, SlotCount> presetCleared;
    std::array<bool, SlotCount> presetLocked;
    std::array<QString, SlotCount> presetNames;
    int currentPreset = 1;

    // Lines the engine queues for itself, each ending in CR LF.
    QString injectedText;

    // Kept for the debug page; the virtual device sends no meters.
    bool meterRandom = false;
    double meterValue = 0.0;
    int meterTotal = 0;

private:
    void resetSlots();
    // Brings the key index up to the table's end.
    void indexTable() const;
    // The index find() reads: the model's own while the table holds just
    // the model's entries, else m_index.
    const VTcpKeyIndex& tableIndex() const;

    static constexpr int ListCount = 8;
    // The simulation lists in the order a SET item is offered to them.
    std::array<QList<MeterSettings*>*, ListCount> offloadLists();
    // Brings the lists' key index up to date: rebuilt once a list is no
    // longer the one indexed (any change to a list detaches it from the copy
    // kept here).
    void indexLists();
    // Takes the lists as they stand for the index (their entries, and each
    // list's data to tell a later change by); their keys go into index too
    // unless it is null (already built).
    void takeLists(VTcpKeyIndex* index);

    // The model's table, copied whole at setup and never resized; entries
    // appended later go to m_entries. Neither moves an entry once placed.
    std::vector<Settings> m_tableEntries;
    std::deque<Settings> m_entries;
    mutable VTcpKeyIndex m_index;
    mutable bool m_prototypeIndex = false;
    // What a model's fresh engine holds, worked out once per process.
    struct Prototype;
    static Prototype makePrototype(int model);
    static const Prototype& prototypeOf(int model);
    // What the table was copied from; null before setup. Its first entries
    // keep their keys and positions.
    const Prototype* m_prototype = nullptr;

    struct ListEntry
    {
        MeterSettings* entry;
        int list;
    };
    std::array<QList<MeterSettings*>, ListCount> m_indexedLists;
    std::vector<ListEntry> m_listEntries;
    VTcpKeyIndex m_listIndex;
};
