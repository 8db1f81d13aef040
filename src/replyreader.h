#pragma once

#include "presettransfer.h"
#include "replyframer.h"

#include <QByteArray>
#include <QList>

// The one read loop over the device's byte stream: it frames login texts
// and lines, and while an export runs it holds the reads until each export
// answer is whole (its raw bytes may hold anything) and steps the export
// with it. The protocol client and the fuzzer both drive it, frame by frame.
class ReplyReader
{
public:
    struct Frame
    {
        enum Kind { Line, Login, Export };
        Kind kind = Line;
        ReplyFramer::LoginText login = ReplyFramer::LoginText::None;
        QString line;
        // Line: it came right behind an export answer taken without its
        // line end, and may be the rest of that answer's line.
        bool rest = false;
        // Export: what the answer asks for. Once the export is over, the
        // bytes that came behind its answer are read as lines.
        PresetTransfer::Step step;
    };

    explicit ReplyReader(PresetTransfer& transfer)
        : m_transfer(transfer)
    {
    }

    void setOverlongSink(ReplyFramer::OverlongSink sink) { m_framer.setOverlongSink(std::move(sink)); }

    // One read from the socket.
    void feed(const QByteArray& read);
    // The next frame, in the order the device sent them; login texts only
    // while loginTexts. False: the rest waits for a later read.
    bool next(Frame& frame, bool loginTexts);

    // Forgets every byte held, e.g. when the connection ends.
    void clear();
    // Bytes of an unfinished line kept for the next read.
    int pendingSize() const { return m_framer.pendingSize(); }

private:
    // The next n held bytes go to the framer as lines: a zero byte drops
    // the rest of the read it came in, as outside an export.
    QByteArray lineBytes(const QByteArray& bytes);

    PresetTransfer& m_transfer;
    ReplyFramer m_framer;
    // Held during an export, counted from the export's first read: where
    // each read held ends, where the held bytes begin, and up to where the
    // bytes of a read with a zero byte are dropped. A zero byte inside an
    // answer's data is data and drops nothing.
    QList<qint64> m_readEnds;
    qint64 m_fed = 0;
    qint64 m_taken = 0;
    qint64 m_cutUntil = 0;
};
