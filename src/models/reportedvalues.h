#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QStringList>

class QObject;

// Which of a model's values the device has reported since the login began:
// one bit per value and channel. A value is named by the model's own
// property that holds it; a list property has one bit per entry. A group
// name stands for several values and reads as reported when all are.
class ReportedValues
{
public:
    ReportedValues() = default;

    // Every property of the model's own class that has a change signal,
    // less `excluded` (meter levels, values the model derives); a list gets
    // one bit per entry it has now.
    void addProperties(const QObject& model, const QByteArrayList& excluded);
    void addGroup(const QByteArray& name, const QByteArrayList& members);
    // A list the model holds outside its own properties (the rows of a
    // list model), with one bit per entry.
    void addList(const QByteArray& name, int channels);

    // Marks one value reported; true when that is news. A channel outside
    // the value's list marks nothing; an unknown name warns.
    bool mark(const char* name, int channel = 0);
    // Sets or clears one value's bit; true when that is news. For a model
    // that republishes what its rows show: a value can stop being known.
    bool set(const char* name, int channel, bool reported);
    // A single value ignores the channel; a list's channel outside it reads
    // false. An unknown name warns and reads false.
    bool isReported(const QByteArray& name, int channel = 0) const;
    // Back to nothing reported; counts as a change.
    void clear();

    // Grows whenever a value becomes reported or unreported, and at every clear.
    int revision() const { return m_revision; }
    // "name" or "name[channel]" of each reported value, in property order.
    QStringList reportedNames() const;
    // Every value name, groups left out, in property order.
    QByteArrayList names() const { return m_order; }

private:
    struct Slot
    {
        int offset = 0;
        int channels = 1;
        bool list = false;
    };

    QHash<QByteArray, Slot> m_slots;
    QHash<QByteArray, QByteArrayList> m_groups;
    QByteArrayList m_order;
    QBitArray m_bits;
    int m_revision = 0;
};
