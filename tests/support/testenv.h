#pragma once

#include <QString>

// Stops the test unless HOME is the temporary one that tests/isolated makes:
// tests empty folders below Documents and must never touch a user's.
void requireTestHome();

// The Documents folder of this run, below the test HOME (checked).
QString testDocumentsFolder();
