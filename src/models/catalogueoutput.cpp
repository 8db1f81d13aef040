#include "catalogueoutput.h"

Output::~Output() = default;

QStringList OutputAnalog::getInitializeStrings() const
{
    return {PARAM_MUTE};
}
