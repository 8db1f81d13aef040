#pragma once

#include "commandrecorder.h"
#include "debugcapture.h"
#include "propertysnapshot.h"
#include "recordingcallback.h"
#include "signallog.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

// Small helpers the device-model tests share.

// A model bound to a command recorder, with its signals logged:
//
//   BoundModel<MixKH3P> b;
//   b.model.setMixName(0, "A");
//   QCOMPARE(b.rec.commands(), QStringList{"SET MIX/1/NAME:\"A\""});
//   QCOMPARE(b.log.names, QStringList()); // nothing changes before the reply
template <typename Model>
struct BoundModel
{
    CommandRecorder rec;
    Model model;
    SignalLog log{&model};
    BoundModel() { model.setMixerProtocol(rec.client()); }

    // Brings the model to a table row's start: the prelude replies fed as
    // feed(model, token) does, the log cleared. Returns the property
    // snapshot of that state.
    template <typename Feed>
    QStringList settle(const Feed& feed, const QStringList& prelude)
    {
        for (const QString& t : prelude)
            feed(model, t);
        log.clear();
        return propertySnapshot(model);
    }
};

// n copies of c: a name or value right at (or past) a length limit.
QString repeated(char c, int n);

// Entry `entry` of a list property read as a double (a meter level).
double levelAt(const QObject& object, const char* property, int entry);

// The recorded notices as "notice=argument", in arrival order.
QStringList noticesOf(const RecordingCallback& callback);

// One row of a reply table: the prelude replies are fed first, then the
// token under test.
struct ReplyRow
{
    QStringList prelude;
    QString token;
    QString property; // read after the token
    int entry = -1;   // the list entry to read, or -1 for the whole property
    QVariant value;   // what it reads
    QStringList emitted;
    QString debug; // part of an expected debug line; empty: none expected
};

// How a reply table reads its debug column.
struct ReplyRules
{
    // A row that expects a debug line was refused or unknown, so it changes
    // no property; false where the line is a trace of a stored value.
    bool debugMeansUnchanged = true;
    // Without an expected line no debug line may hold this text (empty: no
    // debug line at all).
    QString quietPart;
};

// Checks a reply row on a bound model: the token emits exactly `emitted`,
// the property reads `value`, nothing is sent, and a row that emits nothing
// changes no property; the debug column as the rules say. feed(model, token)
// hands a token over as the hub does.
template <typename Model, typename Feed>
void checkReplyRow(const Feed& feed, const ReplyRow& row, const ReplyRules& rules = ReplyRules())
{
    BoundModel<Model> b;
    const QStringList before = b.settle(feed, row.prelude);

    DebugCapture capture;
    feed(b.model, row.token);

    QCOMPARE(b.log.names, row.emitted);
    const QByteArray name = row.property.toLatin1();
    const QVariant actual = row.entry < 0 ? b.model.property(name.constData())
                                          : listProperty(b.model, name.constData()).value(row.entry);
    QCOMPARE(actual, row.value);
    if (row.emitted.isEmpty())
        QCOMPARE(propertySnapshot(b.model), before);
    if (row.debug.isEmpty()) {
        QCOMPARE(capture.lines.filter(rules.quietPart), QStringList());
    } else {
        QVERIFY2(capture.contains(row.debug), qPrintable(capture.lines.join('|')));
        if (rules.debugMeansUnchanged)
            QCOMPARE(propertySnapshot(b.model), before);
    }
    QCOMPARE(b.rec.count(), 0); // reports never send
}

// One row of a setter table: the prelude replies are fed first, then the
// call under test.
struct SetterRow
{
    QStringList prelude;
    QStringList queued; // the texts it hands to the client
    QString debug;      // part of an expected debug line, or empty
};

// Checks a setter row on a bound model: the call queues exactly `queued`,
// emits nothing and changes no property (the model follows the device's
// report, not the setter); an expected debug line must have been written.
// With `notices` the raised notices must be exactly those.
template <typename Model, typename Feed, typename Call>
void checkSetterRow(const Feed& feed, const Call& call, const SetterRow& row,
                    const QStringList* notices = nullptr)
{
    BoundModel<Model> b;
    const QStringList before = b.settle(feed, row.prelude);

    DebugCapture capture;
    call(b.model);

    QCOMPARE(b.rec.commands(), row.queued);
    if (notices)
        QCOMPARE(noticesOf(b.rec.callback()), *notices);
    QCOMPARE(b.log.names, QStringList());
    QCOMPARE(propertySnapshot(b.model), before);
    if (!row.debug.isEmpty())
        QVERIFY2(capture.contains(row.debug), qPrintable(capture.lines.join('|')));
}
