/*
 * Routes each read either straight to the line framer or, while an export runs, into the
 * transfer's held bytes, which next() then splits into lines ahead of an answer and the answer
 * itself. Both routes end in next(), which empties the framer before it looks at held bytes, so
 * frames keep the order of the stream. Stream positions shared by feed(), lineBytes() and next()
 * tell which read a held byte came in.
 */
#include "replyreader.h"

void ReplyReader::feed(const QByteArray& read)
{
    if (!m_transfer.exporting()) {
        m_framer.feed(read);
        return;
    }
    if (m_transfer.heldBytes().isEmpty()) {
        // Nothing held: no earlier read matters any more.
        m_readEnds.clear();
        m_taken = m_fed;
    }
    m_transfer.feedExport(read);
    m_fed += read.size();
    m_readEnds.append(m_fed);
}

void ReplyReader::clear()
{
    m_framer.clear();
    m_readEnds.clear();
    m_fed = m_taken = m_cutUntil = 0;
}

QByteArray ReplyReader::lineBytes(const QByteArray& bytes)
{
    const qint64 from = m_taken;
    m_taken += bytes.size();
    // Shortcut for the common case: no earlier cut reaches these bytes and none of them is zero.
    if (m_cutUntil <= from && !bytes.contains('\0'))
        return bytes;
    QByteArray lines;
    lines.reserve(bytes.size());
    int read = 0;
    for (qint64 at = from; at < m_taken; ++at) {
        while (read < m_readEnds.size() && m_readEnds.at(read) <= at)
            ++read;
        const char c = bytes.at(int(at - from));
        if (at < m_cutUntil)
            continue;
        if (c == '\0') {
            // With reads ending at 10 and 15, a zero byte at 3 drops 3 to 9, and byte 10 is kept
            // again. The cut outlasts this call, so it also covers bytes of that read handed over
            // later.
            m_cutUntil = read < m_readEnds.size() ? m_readEnds.at(read) : m_taken;
            continue;
        }
        lines.append(c);
    }
    return lines;
}

bool ReplyReader::next(Frame& frame, bool loginTexts)
{
    for (;;) {
        ReplyFramer::Frame f;
        if (m_framer.next(f, loginTexts)) {
            frame.kind = f.login == ReplyFramer::LoginText::None ? Frame::Line : Frame::Login;
            frame.login = f.login;
            frame.rest = f.rest;
            frame.line = std::move(f.line);
            return true;
        }
        if (!m_transfer.exporting())
            return false;
        // The lines ahead of the answer go first.
        QByteArray ahead;
        const ExportAnswer answer = m_transfer.nextExportAnswer(ahead);
        if (!ahead.isEmpty()) {
            m_framer.feed(lineBytes(ahead));
            continue;
        }
        if (answer.kind == ExportAnswer::None || answer.kind == ExportAnswer::Incomplete)
            return false;
        // Whatever half line came before is not part of this answer.
        m_framer.clear();
        const QByteArray& held = m_transfer.heldBytes();
        const bool lineEnded = answer.end > 0 && held.at(answer.end - 1) == '\n';
        // Counted without lineBytes(), so a zero byte inside the answer starts no cut.
        m_taken += answer.end;
        frame.kind = Frame::Export;
        frame.login = ReplyFramer::LoginText::None;
        frame.line.clear();
        frame.rest = false;
        frame.step = m_transfer.exportAnswer(answer);
        if (!lineEnded)
            m_framer.expectRest();
        if (!m_transfer.exporting())
            m_framer.feed(lineBytes(m_transfer.takeExportBytes()));
        return true;
    }
}
