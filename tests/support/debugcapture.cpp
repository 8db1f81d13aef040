#include "debugcapture.h"

DebugCapture* DebugCapture::s_active = nullptr;

DebugCapture::DebugCapture()
{
    s_active = this;
    m_previous = qInstallMessageHandler(&DebugCapture::handler);
}

DebugCapture::~DebugCapture()
{
    qInstallMessageHandler(m_previous);
    s_active = nullptr;
}

bool DebugCapture::contains(const QString& part) const
{
    for (const QString& line : lines) {
        if (line.contains(part))
            return true;
    }
    return false;
}

void DebugCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (!s_active)
        return;
    s_active->lines.append(msg);
    if (s_active->m_previous)
        s_active->m_previous(type, context, msg);
}
