#include "reportedvalues.h"

#include <QMetaProperty>
#include <QObject>
#include <QSequentialIterable>
#include <QVariant>
#include <QtDebug>

void ReportedValues::addProperties(const QObject& model, const QByteArrayList& excluded)
{
    const QMetaObject* mo = model.metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QByteArray name(p.name());
        if (!p.hasNotifySignal() || excluded.contains(name))
            continue;
        const QVariant value = p.read(&model);
        Slot slot;
        slot.offset = m_bits.size();
        slot.list = value.userType() != QMetaType::QString && value.canConvert<QVariantList>();
        slot.channels = slot.list ? value.value<QSequentialIterable>().size() : 1;
        m_bits.resize(slot.offset + slot.channels);
        m_slots.insert(name, slot);
        m_order.append(name);
    }
    for (const QByteArray& name : excluded) {
        if (mo->indexOfProperty(name.constData()) < mo->propertyOffset())
            qWarning() << "ReportedValues: no property" << name << "to leave out";
    }
}

void ReportedValues::addGroup(const QByteArray& name, const QByteArrayList& members)
{
    for (const QByteArray& m : members)
        Q_ASSERT_X(m_slots.contains(m), "ReportedValues::addGroup", m.constData());
    m_groups.insert(name, members);
}

void ReportedValues::addList(const QByteArray& name, int channels)
{
    Q_ASSERT_X(!m_slots.contains(name) && channels > 0, "ReportedValues::addList", name.constData());
    Slot slot;
    slot.offset = m_bits.size();
    slot.list = true;
    slot.channels = channels;
    m_bits.resize(slot.offset + slot.channels);
    m_slots.insert(name, slot);
    m_order.append(name);
}

bool ReportedValues::mark(const char* name, int channel)
{
    return set(name, channel, true);
}

bool ReportedValues::set(const char* name, int channel, bool reported)
{
    const auto it = m_slots.constFind(QByteArray::fromRawData(name, int(qstrlen(name))));
    if (it == m_slots.cend()) {
        qWarning() << "ReportedValues: no value" << name;
        Q_ASSERT_X(false, "ReportedValues::set", name);
        return false;
    }
    if (!it->list)
        channel = 0;
    if (channel < 0 || channel >= it->channels || m_bits.testBit(it->offset + channel) == reported)
        return false;
    m_bits.setBit(it->offset + channel, reported);
    ++m_revision;
    return true;
}

bool ReportedValues::isReported(const QByteArray& name, int channel) const
{
    const auto it = m_slots.constFind(name);
    if (it == m_slots.cend()) {
        const auto group = m_groups.constFind(name);
        if (group == m_groups.cend()) {
            qWarning() << "ReportedValues: no value" << name;
            return false;
        }
        for (const QByteArray& member : *group) {
            if (!isReported(member, channel))
                return false;
        }
        return true;
    }
    if (!it->list)
        return m_bits.testBit(it->offset);
    return channel >= 0 && channel < it->channels && m_bits.testBit(it->offset + channel);
}

void ReportedValues::clear()
{
    m_bits.fill(false);
    ++m_revision;
}

QStringList ReportedValues::reportedNames() const
{
    QStringList names;
    for (const QByteArray& name : m_order) {
        const Slot& slot = m_slots[name];
        for (int c = 0; c < slot.channels; ++c) {
            if (!m_bits.testBit(slot.offset + c))
                continue;
            names.append(slot.list ? QStringLiteral("%1[%2]").arg(QString::fromLatin1(name)).arg(c)
                                   : QString::fromLatin1(name));
        }
    }
    return names;
}
