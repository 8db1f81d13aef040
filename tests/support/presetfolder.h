#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// The two preset folders of a test's HOME, filled from short descriptions:
//   "f:name"  a preset record (4096 bytes, slot from the name's digit)
//   "r:name"  the same, owner read only (locked)
//   "m:name"  an empty marker file
//   "d:name"  a folder
//   "b:name"  a file one byte over the 1 MiB image limit
// Listings give every entry by name, "name*" when it lacks the owner-write bit.
namespace presetfolder {

QString offline();
QString exported();

// Empties both folders (modes restored) and creates them afresh.
void reset();
bool setUp(const QStringList& entries, const QString& dir = offline());
QStringList entries(const QString& dir = offline());

// The virtual stage box's default table as record lines, with "KEY:value"
// overrides, packed for a slot.
QStringList tableLines(const QStringList& overrides = {});
QByteArray record(int slot, const QStringList& overrides = {});

QByteArray content(const QString& path);
mode_t modeOf(const QString& path);

} // namespace presetfolder
