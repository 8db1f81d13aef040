#include "commandrecorder.h"

CommandRecorder::CommandRecorder()
{
    // The gate is process-wide and only ever opened.
    f_qml_loaded = true;
    m_client.setCallback(&m_callback);
}

QStringList CommandRecorder::commands() const
{
    return m_client.queuedCommands().mid(m_seen);
}

QString CommandRecorder::last() const
{
    const QStringList all = commands();
    return all.isEmpty() ? QString() : all.last();
}

void CommandRecorder::clear()
{
    m_seen = m_client.queuedCommands().size();
}

QStringList CommandRecorder::take()
{
    const QStringList all = commands();
    clear();
    return all;
}
