#pragma once

#include <QString>

#include <deque>
#include <vector>

// The SET commands of one stretch of the send queue (up to a "SET PRESET"),
// merged into one text as they are queued. The text is kept as items with an
// index from key to item, so the next wire line is cut from the front of it
// without compacting and splitting the whole rest again: each item is
// scanned, compacted and cut about once.
//
// The lines are those of the plain path (append every merged command,
// compact the whole text, cut it at the first free blank from 666 on when it
// reaches 1001 characters, queue "SET " + the rest next), down to the case of
// letters and the blanks, because a line without a repeated key goes out
// exactly as it was queued.
class SetRun
{
public:
    // The first SET command of the stretch, whole.
    explicit SetRun(const QString& command);

    // A later SET command of the stretch, whole; its verb is skipped.
    void add(const QString& command);

    // The next line (no tag, no CR LF). more is set when a rest is left: the
    // run then stands for "SET " + that rest, which goes next.
    QString takeLine(bool& more);

    // The rest as it was queued after the last takeLine, without what was
    // added since (what the queue shows for it).
    QString restCommand() const;

    // Whether the current text starts with head, ignoring case.
    bool startsWith(QLatin1String head) const;

private:
    struct Token
    {
        // The item, upper-cased outside quotes and trimmed, stands in text
        // from at on: text is the queued command itself while the item
        // reads there as it is, so most items cost no copy.
        QString text;
        int at = 0;
        int size = 0;
        QString raw;  // from the end of the previous item to the end of this one; null when " " + item
        int slot = -1; // of its key
        quint64 stamp = 0;
        bool colon = false;
        bool dead = false;
        bool open = false; // a double quote in item is left open

        QStringView item() const { return QStringView(text.constData() + at, size); }
    };
    struct Slot
    {
        QString key;
        uint hash = 0;
        int count = 0; // live tokens with the key
        quint64 last = 0; // seq of the last token with the key
    };
    struct Part
    {
        int start;
        int end;
        QString item; // null while it reads as in the text
        bool open;
    };

    void tokenize(QStringView text, int from, std::vector<Part>& parts);
    // Where text added to the last item stops continuing it: its first blank
    // outside quotes (inQuote says whether one is open before text, and is
    // left as it stands there), or its end. last: its last character that is
    // not white space, or left as it was.
    static int continuedEnd(QStringView text, bool& inQuote, int& last);
    int slotOf(QStringView key);
    int keySlot(QStringView item, int running, bool& colon);
    void rekeyHead();

    bool canonical(const Token& t) const { return t.raw.isNull() || t.stamp <= m_canonStamp; }
    int gapLength(const Token& t) const { return canonical(t) ? 1 : t.raw.size() - t.size; }
    int length(const Token& t) const { return canonical(t) ? t.size + 1 : t.raw.size(); }
    int excess(const Token& t) const;
    void appendTo(QString& out, const Token& t) const;
    QString prefix(int n) const;
    Token& at(quint64 seq) { return m_tokens[size_t(seq - m_front)]; }

    void appendParts(bool afterTail, const QString& source, int offset, int start,
                     const std::vector<Part>& parts, size_t from);
    bool grow(QStringView raw, QStringView item, bool open);
    void setTail(QString tail);
    static bool readsAsItem(const Token& t, QStringView raw);
    void setRaw(Token& t, QString raw);
    void index(Token& t, quint64 seq);
    void unindex(const Token& t);
    void reindex();
    void rekeyLast();
    void compact();
    void popFront();

    QString m_head; // the first item, as queued
    QString m_headItem;
    bool m_headOpen = false;
    bool m_headColon = false;
    int m_headSlot = -1;
    std::deque<Token> m_tokens;
    QString m_tail; // after the last item
    bool m_tailBlank = false; // m_tail holds a blank: the last item has ended
    quint64 m_front = 0; // seq of m_tokens.front()
    quint64 m_stamp = 0;
    quint64 m_canonStamp = 0; // tokens stamped up to here read " " + item
    int m_length = 0;
    int m_rawExcess = 0; // how much longer the raw tokens are than " " + item
    int m_alive = 0;
    int m_colonless = 0;
    // Every key met since the last reindex, each once, found through an
    // open-addressed table of slot numbers: a token names its key by number,
    // so a key is copied and hashed once, not at every (un)indexing.
    std::vector<Slot> m_slots;
    std::vector<int> m_slotTable;
    int m_liveSlots = 0; // slots with a live token
    std::vector<quint64> m_shadowed; // tokens a later one with the same key hides
    std::vector<Part> m_parts; // what add() cut, kept for its capacity
    // An item upper-cased, and the raw text a growing item gains; kept for
    // their capacity.
    QString m_scratch;
    QString m_rawScratch;

    // What the queued rest read when it was cut; the text is put together
    // when first asked for and kept until the next cut.
    quint64 m_viewEnd = 0;
    QString m_viewLast;
    QString m_viewTail;
    mutable QString m_viewText;
    mutable bool m_viewBuilt = false;
};
