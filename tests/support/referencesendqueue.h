#pragma once

#include "sendqueue.h"

#include <QStringList>
#include <QVector>

// The send queue as it first was: every take merges the whole queue into the
// head SET, compacts the whole text and cuts it, the rest put first. Slow
// on long runs, plain to read: the yardstick the product's queue must match
// line for line.
class ReferenceSendQueue
{
public:
    explicit ReferenceSendQueue(SendQueue::TagSource tags);

    void append(const QString& command) { m_commands.append(command); }
    const QStringList& commands() const { return m_commands; }
    SendQueue::Step takeNext();

private:
    QString prepare(QString c, int& tag);
    void merge(QString& c);
    void splitGet(QString& c);
    void splitSet(QString& c);

    QStringList m_commands;
    SendQueue::TagSource m_tags;
};

// One step of a queue script: queue a command, or take what comes next.
struct QueueOp
{
    bool take = false;
    QString command;
};

// Runs the script through the product's queue and the reference, each with
// the same tag numbers, then drains both; compares every step and the queued
// commands after it. Empty when they agree, else the first difference.
QString firstQueueDifference(const QVector<QueueOp>& script);
