#include "resetnotifier.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>
#include <QVariantList>

#include <cmath>

namespace {

bool isList(const QVariant& v)
{
    return v.userType() != QMetaType::QString && v.canConvert<QVariantList>();
}

// Equal as a screen would show them: a level keeps its sign, NaN is NaN.
bool same(const QVariant& a, const QVariant& b)
{
    if (a.userType() == QMetaType::Double && b.userType() == QMetaType::Double) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        if (std::isnan(x) || std::isnan(y))
            return std::isnan(x) && std::isnan(y);
        return x == y && std::signbit(x) == std::signbit(y);
    }
    return a == b;
}

// Indices of the entries that differ; entries beyond the shorter list do.
QVector<int> changedEntries(const QVariantList& before, const QVariantList& after)
{
    QVector<int> changed;
    const int n = qMax(before.size(), after.size());
    for (int i = 0; i < n; ++i) {
        if (i >= before.size() || i >= after.size() || !same(before.at(i), after.at(i)))
            changed.append(i);
    }
    return changed;
}

bool differs(const QVariant& before, const QVariant& after)
{
    if (isList(before) && isList(after))
        return !changedEntries(before.value<QVariantList>(), after.value<QVariantList>()).isEmpty();
    return !same(before, after);
}

void emitWith(QObject& model, const QMetaMethod& signal, QVariant argument)
{
    const int type = signal.parameterType(0);
    if (!argument.convert(type))
        return;
    signal.invoke(&model, Qt::DirectConnection, QGenericArgument(QMetaType::typeName(type), argument.constData()));
}

} // namespace

ResetNotifier::ResetNotifier(QObject& model)
    : m_model(model)
{
    const QMetaObject* mo = model.metaObject();
    m_before.reserve(mo->propertyCount() - mo->propertyOffset());
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        m_before.append(p.hasNotifySignal() ? p.read(&model) : QVariant());
    }
}

void ResetNotifier::emitChanged() const
{
    const QMetaObject* mo = m_model.metaObject();
    QSet<int> emitted; // signals without an argument, emitted once
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (!p.hasNotifySignal())
            continue;
        const QVariant& before = m_before.at(i - mo->propertyOffset());
        const QVariant after = p.read(&m_model);
        const QMetaMethod signal = p.notifySignal();
        const int arguments = signal.parameterCount();
        const bool indexed = arguments == 1 && isList(after)
                             && (signal.parameterType(0) == QMetaType::Int
                                 || signal.parameterType(0) == QMetaType::UInt);
        if (indexed) {
            for (int k : changedEntries(before.value<QVariantList>(), after.value<QVariantList>()))
                emitWith(m_model, signal, k);
        } else if (!differs(before, after)) {
            continue;
        } else if (arguments == 1) {
            emitWith(m_model, signal, after);
        } else if (arguments == 0 && !emitted.contains(signal.methodIndex())) {
            emitted.insert(signal.methodIndex());
            signal.invoke(&m_model, Qt::DirectConnection);
        }
    }
}
