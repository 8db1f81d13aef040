#pragma once

#include "modeltest.h"

#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <functional>

// A quick there-and-back on a setter that drops a value equal to the
// device's report: every step comes before the device has answered the one
// before it, and the device must still end at the operator's last value.
//
//   lastmove::addColumns<MixKH3P>();
//   lastmove::addRows<MixKH3P>("bus fader", setMixFader0, "MIX/1/FADER", "-10.0", "-9.9");
//   ...
//   lastmove::run<MixKH3P>(feed, set, address, a, b, steps, sent);
namespace lastmove {

template <typename Model>
using Set = std::function<void(Model&, const QString&)>;

// Steps: "report A" feeds the device's report of value A, "set B" calls the
// setter with value B, "login" starts the model afresh. Sent: the values
// that go out, in order. A is the value reported first, B another one.
struct Case
{
    const char* name;
    QStringList steps;
    QStringList sent;
};

inline QVector<Case> cases()
{
    return {
        {"as reported", {"report A", "set A"}, {}},
        {"there and back", {"report A", "set B", "set A"}, {"B", "A"}},
        {"back, then the first answer", {"report A", "set B", "set A", "report B", "set B"}, {"B", "A", "B"}},
        {"answered, the same again", {"report A", "set B", "report B", "set B"}, {"B"}},
        {"there and back, both answered", {"report A", "set B", "set A", "report B", "report A", "set A"},
         {"B", "A"}},
        {"a new login sent nothing yet", {"report A", "set B", "login", "report A", "set A"}, {"B"}},
    };
}

template <typename Model>
void addColumns()
{
    QTest::addColumn<Set<Model>>("set");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("sent");
}

// One row per case for a setter that writes `address` (block/channel/key).
template <typename Model>
void addRows(const char* setter, const Set<Model>& set, const QString& address, const QString& a,
             const QString& b)
{
    for (const Case& c : cases())
        QTest::addRow("%s, %s", setter, c.name) << set << address << a << b << c.steps << c.sent;
}

template <typename Model, typename Feed>
void run(const Feed& feed, const Set<Model>& set, const QString& address, const QString& a, const QString& b,
         const QStringList& steps, const QStringList& sent)
{
    BoundModel<Model> bound;
    const auto value = [&](const QString& letter) { return letter == QLatin1String("A") ? a : b; };
    for (const QString& step : steps) {
        const QStringList words = step.split(u' ');
        if (words.at(0) == QLatin1String("report"))
            feed(bound.model, address + u':' + value(words.at(1)));
        else if (words.at(0) == QLatin1String("set"))
            set(bound.model, value(words.at(1)));
        else
            bound.model.resetState();
    }
    QStringList expected;
    for (const QString& letter : sent)
        expected << QStringLiteral("SET ") + address + u':' + value(letter);
    QCOMPARE(bound.rec.commands(), expected);
}

} // namespace lastmove
