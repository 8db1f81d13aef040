#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcPresetRecord)

// The virtual stage box's preset image: 4096 little-endian bytes with a
// byte-sum trailer. Pure conversions between the image and protocol text; the
// offline file list does the file work.
class OfflinePresetRecord
{
public:
    static constexpr int Size = 4096;
    static constexpr int SlotCount = 10;
    static constexpr int ChecksumOffset = 0xFFC;

    // Packs "KEY:value" lines (the parameter table in table order) into the
    // record of slot 0..9; an empty array for any other slot. Lines the record
    // cannot hold are skipped one by one.
    static QByteArray make(int slot, const QStringList& lines);

    // The bare "SET ..." lines that put every kept parameter back: 679, less
    // the Dante name with keepName and the five network lines with
    // keepNetwork. Nothing unless the record is exactly Size bytes.
    static QStringList recall(const QByteArray& record, bool keepName, bool keepNetwork);

    // Sum of bytes 0x000-0xFFB, each taken as a signed 8-bit value.
    static qint32 checksum(const QByteArray& record);

    // Text read back from the record or a file name: invalid or cut UTF-8
    // sequences, double quotes and control characters dropped, so the text
    // stays inside one quoted protocol item.
    static QString cleanText(const QByteArray& utf8);
    static QString cleanText(const QString& text);
};
