#include "lastsent.h"

bool LastSent::admit(const QString& address, const QString& value, const QString* reported)
{
    const auto sent = m_values.constFind(address);
    // The device answers what went out last; until that answer is the
    // report, the report says nothing about where the device ends.
    const bool otherOutstanding = sent != m_values.cend() && (!reported || *sent != *reported);
    if (reported && value == *reported && !otherOutstanding)
        return false;
    m_values.insert(address, value);
    return true;
}

void LastSent::clear()
{
    m_values.clear();
}
