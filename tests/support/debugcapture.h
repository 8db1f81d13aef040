#pragma once

#include <QStringList>
#include <QtGlobal>

// Keeps every debug line written while it lives, and passes it on.
class DebugCapture
{
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    QStringList lines;

    // Some line holds the text.
    bool contains(const QString& part) const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& msg);

    static DebugCapture* s_active;
    QtMessageHandler m_previous = nullptr;
};
