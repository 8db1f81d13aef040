#include "catalogueinput.h"

Input::~Input() = default;

QStringList Input::getInitializeStrings() const
{
    return {};
}

QStringList InputAnalog::getInitializeStrings() const
{
    return {PARAM_NAME, PARAM_GAIN, PARAM_PHANTOM, PARAM_PAD};
}

QStringList InputDante::getInitializeStrings() const
{
    return {PARAM_NAME, PARAM_DROUTING + u'/' + PARAM_DEVICENAME, PARAM_DROUTING + u'/' + PARAM_CHNAME};
}
