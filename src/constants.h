#pragma once

#include <QLatin1String>

#include <cstddef>

// A compile-time Latin-1 view of a string literal (the length is taken from
// the array, so every compiler folds it).
template <std::size_t N>
constexpr QLatin1String latin1(const char (&text)[N])
{
    return QLatin1String(text, int(N - 1));
}

// Names every part of the application agrees on: the settings store and the
// folders below the user's Documents folder.
inline constexpr QLatin1String ORGANIZATION_NAME = latin1("VELTRA");
inline constexpr QLatin1String APPLICATION_NAME = latin1("KELMARA");

// Relative to QStandardPaths::DocumentsLocation.
inline constexpr QLatin1String LOG_FOLDER = latin1("qvrlink/logs");
inline constexpr QLatin1String EXPORTED_FILES_FOLDER = latin1("VELTRA/KELDRON/exportedfiles");
inline constexpr QLatin1String OFFLINE_FILES_FOLDER = latin1("VELTRA/KELDRON/offlinefiles/RP-53N");

// TCP port of the device control protocol.
inline constexpr quint16 CONTROL_PORT = 54726;

// First header name of the device line in an SSDP reply (model, version,
// device name, manual flag); the canned replies use it too.
inline constexpr QLatin1String SSDP_VENDOR_HEADER = latin1("VELTRA-INFO");
