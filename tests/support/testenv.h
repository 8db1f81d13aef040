#pragma once

#include <QString>

// The isolation wrapper gives every test its own HOME; the Documents folder
// of a run sits below it.
QString testDocumentsFolder();
