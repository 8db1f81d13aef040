#pragma once

#include "presetfilenode.h"

// A row of the offline preset folder.
class OfflineEditedFileNode : public PresetFileNode
{
    Q_OBJECT
public:
    using PresetFileNode::PresetFileNode;
};
