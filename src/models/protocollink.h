#pragma once

#include "sendqueue.h"

#include <QPointer>
#include <QString>

class MixerProtocol;

// A model's link to its hub's protocol client. Not owned: the hub binds it.
// While unbound every text is dropped silently, as the closed command gate
// drops it; a notice is dropped while the client has no callback.
class ProtocolLink
{
public:
    void bind(MixerProtocol* client);
    MixerProtocol* client() const;
    bool isBound() const;

    // Hands a text to setSetCommand / setGetCommand; returns the command's
    // number in the queue, 0 when nothing was queued.
    quint64 set(const QString& text, SendQueue::Tie tie = {}) const;
    quint64 get(const QString& text, SendQueue::Tie tie = {}) const;
    // Hands a message to queueMessage.
    void message(const QString& text, SendQueue::Tie tie = {}) const;

    // Raises a notice through the client's callback (the hub's MPCB).
    void notify(const QString& notice, const QString& arg) const;

private:
    // Guarded, so a client destroyed before the model is never used. Kept
    // to the .cpp: the header needs no complete MixerProtocol.
    QPointer<MixerProtocol> m_client;
};
