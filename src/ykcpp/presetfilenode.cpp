/*
 * Keeps one row's values and emits a change signal only after the new value is stored, so a
 * listener that reads back sees it.
 */
#include "presetfilenode.h"

PresetFileNode::PresetFileNode(const QString& fileName, bool lock, QObject* parent)
    : QObject(parent)
    , m_fileName(fileName)
    , m_lock(lock)
{
}

void PresetFileNode::setFileName(const QString& fileName)
{
    if (m_fileName == fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged();
}

void PresetFileNode::setLock(bool lock)
{
    if (m_lock == lock)
        return;
    m_lock = lock;
    emit valueChanged();
}
