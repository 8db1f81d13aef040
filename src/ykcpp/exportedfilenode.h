#pragma once

#include "presetfilenode.h"

// A row of the exported preset folder.
class ExportedFileNode : public PresetFileNode
{
    Q_OBJECT
public:
    using PresetFileNode::PresetFileNode;
};
