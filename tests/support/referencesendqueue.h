#pragma once

#include "sendqueue.h"

#include <QStringList>
#include <QList>

// The send queue as it first was: every take merges the whole queue into the
// head SET, compacts the whole text and cuts it, the rest put first. Slow
// on long runs, plain to read: the yardstick the product's queue must match
// line for line.
class ReferenceSendQueue
{
public:
    explicit ReferenceSendQueue(SendQueue::TagSource tags);

    quint64 append(const QString& command, SendQueue::Tie tie = {});
    quint64 appendMessage(const QString& text, SendQueue::Tie tie = {});
    const QStringList& commands() const { return m_commands; }
    SendQueue::Step takeNext();
    void refuseSent();

private:
    // What the queue knows of each command beside its text.
    struct Meta
    {
        quint64 serial = 0;
        SendQueue::Tie tie{};
        bool alone = false; // merges with nothing: a "SET PRESET" or a tied SET
        bool message = false;
    };
    quint64 push(const QString& command, Meta meta);
    void prepend(const QString& command, quint64 serial);
    QString prepare(QString c, bool alone, int& tag);
    void merge(QString& c);
    void splitGet(QString& c, quint64 serial);
    void splitSet(QString& c, quint64 serial);
    void settle(quint64 owner, bool refused);

    QStringList m_commands;
    QList<Meta> m_meta; // QVector::prepend trips a false -Wstringop-overflow in GCC 12
    SendQueue::TagSource m_tags;
    quint64 m_serial = 0;
    quint64 m_sent = 0;
    quint64 m_lastTaken = 0;
    quint64 m_lastRefused = 0;
};

// One step of a queue script: queue a command (tied to the one queued
// last, or a message), take what comes next, or refuse the line written last.
struct QueueOp
{
    enum Tie { Untied, AfterLast, IfLastRefused };
    bool take = false;
    QString command;
    Tie tie = Untied;
    bool message = false;
    bool refuse = false;
};

// Runs the script through the product's queue and the reference, each with
// the same tag numbers, then drains both; compares every step and the queued
// commands after it. Empty when they agree, else the first difference.
QString firstQueueDifference(const QVector<QueueOp>& script);
