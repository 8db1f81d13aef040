#pragma once

#include <QLatin1String>

// Names every part of the application agrees on: the settings store and the
// folders below the user's Documents folder.
inline constexpr QLatin1String ORGANIZATION_NAME{"VELTRA"};
inline constexpr QLatin1String APPLICATION_NAME{"KELMARA"};

// Relative to QStandardPaths::DocumentsLocation.
inline constexpr QLatin1String LOG_FOLDER{"qvrlink/logs"};
inline constexpr QLatin1String EXPORTED_FILES_FOLDER{"VELTRA/KELDRON/exportedfiles"};
inline constexpr QLatin1String OFFLINE_FILES_FOLDER{"VELTRA/KELDRON/offlinefiles/RP-53N"};

// TCP port of the device control protocol.
inline constexpr quint16 CONTROL_PORT = 54726;
