#pragma once

#include "presetfilelist.h"

// Presets exported from devices, in Documents/VELTRA/KELDRON/exportedfiles,
// listed for the import screen as "binfilelist".
class ExportedFileList : public PresetFileList
{
    Q_OBJECT
public:
    explicit ExportedFileList(QObject* parent = nullptr);
    ~ExportedFileList() override;

    // No refresh; a row of the same name, ignoring case.
    bool checkFileExist(const QString& name) override;

protected:
    PresetFileNode* createNode(const QString& fileName, bool lock) override;
};

// The one exported-file list of the process, set by start-up (or a test).
extern ExportedFileList* g_exportedFile;
