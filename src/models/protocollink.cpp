#include "protocollink.h"

#include "mixerprotocol.h"
#include "mpcb.h"

void ProtocolLink::bind(MixerProtocol* client)
{
    m_client = client;
}

MixerProtocol* ProtocolLink::client() const
{
    return m_client;
}

bool ProtocolLink::isBound() const
{
    return !m_client.isNull();
}

quint64 ProtocolLink::set(const QString& text, SendQueue::Tie tie) const
{
    return m_client ? m_client->queueSetCommand(text, tie) : 0;
}

quint64 ProtocolLink::get(const QString& text, SendQueue::Tie tie) const
{
    return m_client ? m_client->queueGetCommand(text, tie) : 0;
}

void ProtocolLink::message(const QString& text, SendQueue::Tie tie) const
{
    if (m_client)
        m_client->queueMessage(text, tie);
}

void ProtocolLink::notify(const QString& notice, const QString& arg) const
{
    if (!m_client)
        return;
    if (MPCB* callback = m_client->getCallback())
        callback->inform(notice, arg);
}
