#pragma once

#include "fakedevice.h"
#include "mixerprotocol.h"
#include "recordingcallback.h"

#include <QStringList>

// Nothing written waits for its answer, and nothing waits to be written.
bool wireIdle(const MixerProtocol& client);

// A real protocol client logged in to a FakeDevice over loopback, for tests
// that check what a model's reads put on the wire:
//
//   WireSession s;
//   QVERIFY(s.start());
//   const QStringList lines = s.initialLines(model, 3);
//   QCOMPARE(lines.size(), 3);
//   for (const QString& line : lines) ... getItems(line) ...
class WireSession
{
public:
    // Members in this order: the client goes first and never outlives the
    // callback it points to or the device it talks to.
    FakeDevice device;
    RecordingCallback callback;
    MixerProtocol client;

    // Marks the screens loaded, listens, connects and waits for the login's
    // "GET CID:INITED"; false when the device cannot listen or it never
    // comes. Script the device (setValue ...) before.
    bool start();

    // The index of the first line after "GET CID:INITED", or -1 before it.
    int firstAfterInited() const;
    // Waits until at least count lines followed "GET CID:INITED" and the
    // client has nothing queued and no reply outstanding.
    bool waitAfterInited(int count);
    QStringList linesAfterInited() const;

    // Binds the model to the client, runs its initialize() and returns the
    // lines after "GET CID:INITED" once at least count arrived and the
    // client is idle; empty when that does not happen in time.
    template <typename Model>
    QStringList initialLines(Model& model, int count)
    {
        model.setMixerProtocol(&client);
        model.initialize();
        return waitAfterInited(count) ? linesAfterInited() : QStringList();
    }
};

// The items of one "GET <items> CID:<n>" line, without the tag; empty when the
// line is not one.
QStringList getItems(const QString& line);
