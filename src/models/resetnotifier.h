#pragma once

#include <QObject>
#include <QVariant>
#include <QVector>

// Signals what a model's reset changed. Made before the reset, it reads every
// property that has a change signal; emitChanged() reads them again and
// emits each change signal whose property now differs, once. A signal that
// takes an index (fader lists) is emitted for every index whose entry
// changed; one that takes the value (a flag) gets the new value.
//
//   ResetNotifier changes(*this);
//   m_records.fill(Record());
//   changes.emitChanged();
class ResetNotifier
{
public:
    explicit ResetNotifier(QObject& model);

    void emitChanged() const;

private:
    QObject& m_model;
    // One per property of the model's own class; invalid where the
    // property has no change signal.
    QVector<QVariant> m_before;
};
