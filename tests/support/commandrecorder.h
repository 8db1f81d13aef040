#pragma once

#include "mixerprotocol.h"
#include "recordingcallback.h"

#include <QStringList>

// A real protocol client that never connects, with the command gate open:
// every text a model hands over stays queued as "SET …" or "GET …", exactly
// as the client would send it (before merging on the wire). Notices raised
// through the client's callback are recorded.
//
//   CommandRecorder rec;
//   model.setMixerProtocol(rec.client());
//   model.setAnlginMute(0, true);
//   QCOMPARE(rec.commands(), QStringList{"SET ANLGIN/1/MUTE:ON"});
class CommandRecorder
{
public:
    CommandRecorder();

    MixerProtocol* client() { return &m_client; }
    RecordingCallback& callback() { return m_callback; }

    // Commands queued since construction or the last clear(), oldest first.
    QStringList commands() const;
    // The last command, or a null string when none was queued.
    QString last() const;
    int count() const { return commands().size(); }
    // Forgets what was queued so far (the client's queue itself is kept).
    void clear();
    // commands() then clear().
    QStringList take();

private:
    RecordingCallback m_callback; // outlives the client that points to it
    MixerProtocol m_client;
    int m_seen = 0;
};
