#include "replyframer.h"

void ReplyFramer::feed(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    m_buf.append(zero < 0 ? bytes : bytes.left(zero));
}

void ReplyFramer::clear()
{
    m_buf.clear();
    m_pos = 0;
    m_scan = 0;
    m_discarding = false;
}

void ReplyFramer::dropOverlong()
{
    if (m_overlong)
        m_overlong();
}

bool ReplyFramer::next(QString& line)
{
    for (;;) {
        const int lf = m_buf.indexOf('\n', m_scan);
        if (lf < 0)
            break;
        const int start = m_pos;
        m_pos = m_scan = lf + 1;
        if (m_discarding) {
            // The rest of a line already reported as over-long.
            m_discarding = false;
            continue;
        }
        const int length = lf - start; // CR included
        if (length > maxLineBytes) {
            dropOverlong();
            continue;
        }
        if (length < 2 || m_buf.at(lf - 1) != '\r')
            continue; // empty, or not ended by CR LF
        line = QString::fromUtf8(m_buf.constData() + start, length - 1);
        return true;
    }

    // Only the unfinished line is left: keep it small and at the front.
    m_scan = m_buf.size();
    if (m_discarding || pendingSize() > maxLineBytes) {
        if (!m_discarding)
            dropOverlong();
        m_discarding = true;
        m_buf.clear();
        m_pos = m_scan = 0;
    } else if (m_pos == m_buf.size()) {
        // Nothing left: give the memory of a long line back.
        m_buf.clear();
        m_pos = m_scan = 0;
    } else if (m_pos > 0) {
        m_buf.remove(0, m_pos);
        m_scan -= m_pos;
        m_pos = 0;
    }
    return false;
}
