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

void ProtocolLink::set(const QString& text) const
{
    if (m_client)
        m_client->setSetCommand(text);
}

void ProtocolLink::get(const QString& text) const
{
    if (m_client)
        m_client->setGetCommand(text);
}

void ProtocolLink::notify(const QString& notice, const QString& arg) const
{
    if (!m_client)
        return;
    if (MPCB* callback = m_client->getCallback())
        callback->inform(notice, arg);
}
