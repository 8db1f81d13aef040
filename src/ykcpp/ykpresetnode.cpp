/*
 * Each setter stores the new value before it emits, so a handler that reads the property back
 * already sees it. The early return also ends binding loops: setLock(false) on a fresh row, whose
 * lock starts false, emits nothing.
 */
#include "ykpresetnode.h"

YkPresetNode::YkPresetNode(QObject* parent)
    : QObject(parent)
{
}

void YkPresetNode::setPresetName(const QString& presetName)
{
    if (m_presetName == presetName)
        return;
    m_presetName = presetName;
    emit presetNameChanged();
}

void YkPresetNode::setLock(bool lock)
{
    if (m_lock == lock)
        return;
    m_lock = lock;
    emit lockChanged();
}

void YkPresetNode::setCleared(bool cleared)
{
    if (m_cleared == cleared)
        return;
    m_cleared = cleared;
    emit clearedChanged();
}

void YkPresetNode::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

void YkPresetNode::setNo(int no)
{
    if (m_no == no)
        return;
    m_no = no;
    emit noChanged();
}
