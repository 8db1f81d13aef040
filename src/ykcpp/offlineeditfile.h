#pragma once

#include "presetfilelist.h"

// The virtual stage box's preset memory: one slot file per used slot in
// Documents/VELTRA/KELDRON/offlinefiles/RP-53N, named slot index (preset
// number - 1, one digit), "_", preset name, ".r53p". Only names of that form
// are slot files; the first row of a slot is its file, with no limit on rows.
class OfflineEditedFileList : public PresetFileList
{
    Q_OBJECT
public:
    explicit OfflineEditedFileList(QObject* parent = nullptr);
    ~OfflineEditedFileList() override;

    // Refreshes; true when a slot file of another slot has the same name
    // after its slot prefix (case-sensitive).
    bool checkFileExist(const QString& name) override;

    // Owner read only, or owner read and write; then refreshes. Regular files
    // only: a link would chmod its target.
    bool setFileReadOnly(const QString& name, bool readOnly);

    // Slot index 0..9 of a slot file name; -1 for any other name.
    int slotOf(const QString& fileName) const;
    // First slot file of the slot in the rows of the last refresh, or null.
    PresetFileNode* slotNode(int slot) const;
    QString slotFileName(int slot) const;
    // The preset name a slot file carries, without quotes or control characters.
    QString presetName(const QString& fileName) const;
    static QString slotFilePrefix(int slot);

    // Packs the lines into the slot's record and stores it as the slot file
    // "d_PRESET n.r53p", replacing the slot's file only once the new one is
    // whole and never removing the file just written under another spelling;
    // false keeps the old file, or tells that the new one is not there. The
    // buffer holds the record. Either way the rows are refreshed after the
    // file work, as by every call here and in PresetFileList that changes
    // the folder.
    bool makePresetData(int slot, const QStringList& lines);
    // The record's "SET" lines; nothing for a slot without a file or a record
    // that is not 4096 bytes.
    QStringList recallPresetData(int slot, bool keepName, bool keepNetwork);

    // Copies the slot's file to the slot to (same preset name); refused when
    // from has no file or to is out of range or used.
    bool copyPresetData(int from, int to);
    // Slot file into the exported-file folder under a free name: 0, -1 (no
    // file), -2 (copy failed).
    int exportPresetData(int slot);
    // The exported file last loaded into slot, which must have no file: 0,
    // -1 (no readable source), -2 (copy refused or failed).
    int importPresetData(int slot);

protected:
    PresetFileNode* createNode(const QString& fileName, bool lock) override;
};

// The one offline list of the process, set by start-up (or a test).
extern OfflineEditedFileList* g_offlineEditedFile;
