#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Cuts the device's byte stream into lines wherever TCP splits it. The
// unfinished tail stays as bytes, so a character cut in two is decoded
// whole once its line is complete, and each read is scanned only once.
// A line ends at LF and counts only with CR right before it; a line longer
// than maxLineBytes is dropped up to its LF, so the tail never grows past it.
//
// Until a login succeeds the device also sends login texts, which need no
// line end. Asked for them, the framer looks for one at the start of every
// line, wherever the reads were cut: a login text ends at its first CR or
// LF, or with the bytes received so far when the device sent no line end
// (a zero byte ends a read). Before login a lone CR also ends a line, so a
// login text may follow a greeting that ends in CR alone.
//
// An export answer may end without its line end; the line that follows it
// is marked: it may be the rest of the answer's line, which TCP cut off.
class ReplyFramer
{
public:
    static constexpr int maxLineBytes = 64 * 1024;

    enum class LoginText { None, Prompt, Success, AnotherUser, Failed, Refused };

    struct Frame
    {
        LoginText login = LoginText::None; // None: line holds a line
        QString line;
        // The line came right behind an answer taken without its line
        // end: it may be the rest of that answer's line.
        bool rest = false;
    };

    // Told once for every over-long line that is dropped.
    using OverlongSink = std::function<void()>;

    void setOverlongSink(OverlongSink sink) { m_overlong = std::move(sink); }

    // Adds one read; everything from its first zero byte on is ignored.
    void feed(const QByteArray& bytes);

    // The next login text (only while loginTexts) or complete, non-empty
    // line without its CR LF; false when only an unfinished tail (or
    // nothing) is left.
    bool next(Frame& frame, bool loginTexts);
    // Lines only.
    bool next(QString& line);

    // Forgets the tail, e.g. when a new connection starts.
    void clear();
    // The bytes fed so far ended inside a line whose answer was taken: the
    // next line may be its rest.
    void expectRest() { m_rest = true; }

    // Bytes kept for the next read: the unfinished line.
    int pendingSize() const { return m_buf.size() - m_pos; }

private:
    enum class Match { None, Partial, Whole };
    Match matchLogin(LoginText& kind, int& length) const;
    // The first CR or LF from from on; -1 when there is none.
    int lineEndFrom(int from) const;
    void dropOverlong();

    QByteArray m_buf;
    int m_pos = 0;  // start of the unfinished line
    int m_scan = 0; // where the search for LF goes on
    bool m_discarding = false;
    bool m_rest = false;
    OverlongSink m_overlong;
};
