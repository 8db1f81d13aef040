#include "replyreader.h"

void ReplyReader::feed(const QByteArray& read)
{
    if (m_transfer.exporting())
        m_transfer.feedExport(read);
    else
        m_framer.feed(read);
}

void ReplyReader::clear()
{
    m_framer.clear();
}

bool ReplyReader::next(Frame& frame, bool loginTexts)
{
    for (;;) {
        ReplyFramer::Frame f;
        if (m_framer.next(f, loginTexts)) {
            frame.kind = f.login == ReplyFramer::LoginText::None ? Frame::Line : Frame::Login;
            frame.login = f.login;
            frame.line = std::move(f.line);
            return true;
        }
        if (!m_transfer.exporting())
            return false;
        // The lines ahead of the answer go first.
        QByteArray ahead;
        const ExportAnswer answer = m_transfer.nextExportAnswer(ahead);
        if (!ahead.isEmpty()) {
            m_framer.feed(ahead);
            continue;
        }
        if (answer.kind == ExportAnswer::None || answer.kind == ExportAnswer::Incomplete)
            return false;
        // Whatever half line came before is not part of this answer.
        m_framer.clear();
        frame.kind = Frame::Export;
        frame.login = ReplyFramer::LoginText::None;
        frame.line.clear();
        frame.step = m_transfer.exportAnswer(answer);
        if (!m_transfer.exporting())
            m_framer.feed(m_transfer.takeExportBytes());
        return true;
    }
}
