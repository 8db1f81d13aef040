#include "recordingcallback.h"

RecordingCallback::RecordingCallback(QObject* parent)
    : QObject(parent)
{
}

void RecordingCallback::inform(QString msg, QString data)
{
    m_notices.append({msg, data});
    emit informed(msg, data);
    if (m_hook)
        m_hook(msg, data);
}

QStringList RecordingCallback::names() const
{
    QStringList out;
    for (const Notice& n : m_notices)
        out.append(n.msg);
    return out;
}

int RecordingCallback::count(const QString& msg) const
{
    int n = 0;
    for (const Notice& notice : m_notices)
        n += notice.msg == msg ? 1 : 0;
    return n;
}

QString RecordingCallback::lastData(const QString& msg) const
{
    for (int i = m_notices.size() - 1; i >= 0; --i) {
        if (m_notices.at(i).msg == msg)
            return m_notices.at(i).data;
    }
    return QString();
}

int RecordingCallback::indexOf(const QString& msg, int from) const
{
    for (int i = qMax(0, from); i < m_notices.size(); ++i) {
        if (m_notices.at(i).msg == msg)
            return i;
    }
    return -1;
}
