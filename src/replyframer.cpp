#include "replyframer.h"

#include <QLatin1String>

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
    m_rest = false;
}

int ReplyFramer::lineEndFrom(int from) const
{
    for (int i = from; i < m_buf.size(); ++i) {
        const char c = m_buf.at(i);
        if (c == '\r' || c == '\n')
            return i;
    }
    return -1;
}

void ReplyFramer::dropOverlong()
{
    if (m_overlong)
        m_overlong();
}

// The login text at the start of the unfinished line, if any. Partial: the
// bytes so far begin one, and the next read may complete it.
ReplyFramer::Match ReplyFramer::matchLogin(LoginText& kind, int& length) const
{
    static const struct
    {
        QLatin1String phrase;
        Qt::CaseSensitivity cs;
        LoginText kind;
    } phrases[] = {
        {QLatin1String("Entry Password"), Qt::CaseSensitive, LoginText::Prompt},
        {QLatin1String("Enter Password"), Qt::CaseSensitive, LoginText::Prompt},
        {QLatin1String("Login Successful"), Qt::CaseSensitive, LoginText::Success},
        {QLatin1String("Another User Already Connected"), Qt::CaseInsensitive, LoginText::AnotherUser},
        {QLatin1String("Login Failed"), Qt::CaseInsensitive, LoginText::Failed},
        // Refused by a line of its own, whether an LF follows its CR or not.
        {QLatin1String("NG \r"), Qt::CaseSensitive, LoginText::Refused},
    };
    const QLatin1String view(m_buf.constData() + m_pos, m_buf.size() - m_pos);
    if (view.isEmpty())
        return Match::None;
    bool partial = false;
    for (const auto& p : phrases) {
        if (view.size() >= p.phrase.size()) {
            if (view.left(p.phrase.size()).compare(p.phrase, p.cs) == 0) {
                kind = p.kind;
                length = p.phrase.size();
                return Match::Whole;
            }
        } else if (p.phrase.left(view.size()).compare(view, p.cs) == 0) {
            partial = true;
        }
    }
    return partial ? Match::Partial : Match::None;
}

bool ReplyFramer::next(QString& line)
{
    Frame frame;
    if (!next(frame, false))
        return false;
    line = std::move(frame.line);
    return true;
}

bool ReplyFramer::next(Frame& frame, bool loginTexts)
{
    for (;;) {
        if (loginTexts && !m_discarding) {
            // The line end of a login text that came without it, in a read
            // of its own.
            while (m_pos < m_buf.size() && (m_buf.at(m_pos) == '\r' || m_buf.at(m_pos) == '\n'))
                ++m_pos;
            m_scan = qMax(m_scan, m_pos);
            int length = 0;
            const Match match = matchLogin(frame.login, length);
            if (match == Match::Partial)
                break;
            if (match == Match::Whole) {
                // The text ends at its first CR or LF (a zero byte ended the
                // read before it): a device that ends it with a lone CR
                // sends no LF, and one that does sends it later to no harm.
                const int end = lineEndFrom(m_pos + length - 1);
                m_pos = m_scan = end < 0 ? m_buf.size() : end + 1;
                frame.line.clear();
                frame.rest = false;
                return true;
            }
            // Before login a lone CR ends a line as well: a login text may
            // follow it at once ("Welcome\rEnter Password\r").
            const int end = lineEndFrom(m_scan);
            if (end >= 0 && m_buf.at(end) == '\r' && end + 1 < m_buf.size() && m_buf.at(end + 1) != '\n') {
                const int start = m_pos;
                m_pos = m_scan = end + 1;
                m_rest = false;
                if (end - start > maxLineBytes) {
                    dropOverlong();
                    continue;
                }
                if (end == start)
                    continue;
                frame.login = LoginText::None;
                frame.line = QString::fromUtf8(m_buf.constData() + start, end - start);
                frame.rest = false;
                return true;
            }
        }
        const int lf = m_buf.indexOf('\n', m_scan);
        if (lf < 0)
            break;
        const int start = m_pos;
        m_pos = m_scan = lf + 1;
        const bool rest = m_rest;
        m_rest = false;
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
        frame.login = LoginText::None;
        frame.line = QString::fromUtf8(m_buf.constData() + start, length - 1);
        frame.rest = rest;
        return true;
    }

    // Only the unfinished line is left: keep it small and at the front. A
    // CR at the very end is looked at again: what follows tells whether it
    // ended a line on its own.
    m_scan = m_buf.size();
    if (loginTexts && m_scan > m_pos && m_buf.at(m_scan - 1) == '\r')
        --m_scan;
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
