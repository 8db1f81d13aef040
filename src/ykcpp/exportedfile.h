#pragma once

#include "presetfilelist.h"

// Presets exported from devices, in Documents/VELTRA/KELDRON/exportedfiles,
// listed for the import screen as "binfilelist". A file holds one preset
// image as the device sent it; the list never looks inside.
//
// Until the first setVirtualDevice the extension is empty, so every entry
// of the folder is a row. Rows are every entry but hidden ones (folders and
// links too), ordered ignoring case, and locked only by a ".lock" marker.
class ExportedFileList : public PresetFileList
{
    Q_OBJECT
public:
    explicit ExportedFileList(QObject* parent = nullptr);
    ~ExportedFileList() override;

    // Sets the extension to ".r53p" whatever arg is.
    void setVirtualDevice(bool arg) override;

    // No refresh; a row of the same name, ignoring case.
    bool checkFileExist(const QString& name) override;

    // An empty file is no preset image: refused like a missing one, so an
    // import never sends nothing.
    bool loadFileToBuffer(const QString& path) override;

protected:
    PresetFileNode* createNode(const QString& fileName, bool lock) override;
    // A folder removed since start-up lists as empty and is not made again.
    QStringList listFolder() const override;
    bool isWriteProtected(const QFileInfo& info) const override;
};

// The one exported-file list of the process, set by start-up (or a test).
extern ExportedFileList* g_exportedFile;
