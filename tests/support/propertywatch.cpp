#include "propertywatch.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <algorithm>

PropertyWatch::PropertyWatch(QObject* target, const char* property, std::function<QString()> look)
    : m_target(target)
    , m_property(property)
    , m_look(std::move(look))
{
    m_clock.start();
    if (!target)
        return;
    const QMetaObject* mo = target->metaObject();
    const QMetaProperty p = mo->property(mo->indexOfProperty(property));
    if (!p.isValid() || !p.hasNotifySignal()) {
        qWarning("PropertyWatch: %s has no notifying property %s", mo->className(), property);
        return;
    }
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("changed()"));
    m_watching = bool(connect(target, p.notifySignal(), this, slot));
}

void PropertyWatch::changed()
{
    const QVariant value = m_target->property(m_property.constData());
    // A notify signal may fire without a change (a binding evaluated again).
    if (!m_changes.isEmpty() && m_changes.last().value == value)
        return;
    m_changes.append({value, m_clock.elapsed(), m_look ? m_look() : QString()});
}

const PropertyWatch::Change* PropertyWatch::find(const QVariant& value, int n) const
{
    for (const Change& c : m_changes)
        if (c.value == value && n-- == 0)
            return &c;
    return nullptr;
}

int PropertyWatch::count(const QVariant& value) const
{
    return int(std::count_if(m_changes.begin(), m_changes.end(), [&](const Change& c) { return c.value == value; }));
}

qint64 PropertyWatch::at(const QVariant& value, int n) const
{
    const Change* c = find(value, n);
    return c ? c->atMs : -1;
}

QString PropertyWatch::seen(const QVariant& value, int n) const
{
    const Change* c = find(value, n);
    return c ? c->seen : QString();
}
