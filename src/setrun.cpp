#include "setrun.h"

#include "sendqueue.h"
#include "w74.h"

namespace {

const QLatin1String kSet("SET");

} // namespace

SetRun::SetRun(const QString& command)
{
    std::vector<Part> parts;
    tokenize(command, 0, parts);
    m_length = command.size();
    if (parts.empty()) { // not a SET command; kept whole as the head
        m_head = command;
        return;
    }
    m_head = command.left(parts[0].end);
    m_headItem = parts[0].item.isNull() ? command.mid(parts[0].start, parts[0].end - parts[0].start)
                                        : parts[0].item;
    m_headOpen = parts[0].open;
    rekeyHead();
    appendParts(false, command, 0, parts[0].end, parts, 1);
}

// The items of a text as W74::split cuts them, with where each stands; from
// from on, which must follow a free blank or be 0.
void SetRun::tokenize(QStringView text, int from, std::vector<Part>& parts)
{
    parts.clear();
    W74::forEachItem(text, from, [&](int a, int b, bool open) {
        const QStringView item = text.mid(a, b - a);
        m_scratch.resize(0);
        W74::appendUpper(m_scratch, item, false);
        parts.push_back({a, b, QStringView(m_scratch) == item ? QString() : QString(m_scratch.constData(), b - a),
                         open});
    });
}

// An item without ':' belongs to the key of the item before it.
int SetRun::keySlot(QStringView item, int running, bool& colon)
{
    const int at = int(item.indexOf(QLatin1Char(':')));
    colon = at >= 0;
    return colon ? slotOf(item.left(at)) : running;
}

// The head names its own key: no item runs before it.
void SetRun::rekeyHead()
{
    m_headSlot = keySlot(m_headItem, slotOf(QStringView()), m_headColon);
}

// The slot of key, added (with no token) when the key is new.
int SetRun::slotOf(QStringView key)
{
    const uint hash = qHash(key);
    if (2 * (m_slots.size() + 1) > m_slotTable.size()) {
        m_slotTable.assign(qMax<size_t>(16, 2 * m_slotTable.size()), -1);
        const size_t mask = m_slotTable.size() - 1;
        for (size_t s = 0; s < m_slots.size(); ++s) {
            size_t i = m_slots[s].hash & mask;
            while (m_slotTable[i] >= 0)
                i = (i + 1) & mask;
            m_slotTable[i] = int(s);
        }
    }
    const size_t mask = m_slotTable.size() - 1;
    size_t i = hash & mask;
    for (; m_slotTable[i] >= 0; i = (i + 1) & mask) {
        const Slot& slot = m_slots[size_t(m_slotTable[i])];
        if (slot.hash == hash && QStringView(slot.key) == key)
            return m_slotTable[i];
    }
    m_slotTable[i] = int(m_slots.size());
    m_slots.push_back({key.toString(), hash, 0, 0});
    return m_slotTable[i];
}

void SetRun::appendTo(QString& out, const Token& t) const
{
    if (canonical(t)) {
        out += QLatin1Char(' ');
        out.append(t.text.constData() + t.at, t.size);
    } else {
        out += t.raw;
    }
}

int SetRun::excess(const Token& t) const
{
    return canonical(t) ? 0 : t.raw.size() - 1 - t.size;
}

QString SetRun::prefix(int n) const
{
    QString out = m_head;
    for (const Token& t : m_tokens) {
        if (out.size() >= n)
            break;
        if (!t.dead)
            appendTo(out, t);
    }
    if (out.size() < n)
        out += m_tail;
    return out.left(n);
}

bool SetRun::startsWith(QLatin1String head) const
{
    return prefix(head.size()).startsWith(head, Qt::CaseInsensitive);
}

// Whether raw reads " " + the token's item.
bool SetRun::readsAsItem(const Token& t, QStringView raw)
{
    return raw.size() == t.size + 1 && raw.front() == QLatin1Char(' ') && raw.mid(1) == t.item();
}

void SetRun::setRaw(Token& t, QString raw)
{
    m_rawExcess -= excess(t);
    if (readsAsItem(t, raw))
        raw = QString();
    t.raw = std::move(raw);
    m_rawExcess += excess(t);
}

// The parts from from on become items, read from text[start] on, text being
// source from offset on; after the tail, the tail stands before that.
void SetRun::appendParts(bool afterTail, const QString& source, int offset, int start,
                         const std::vector<Part>& parts, size_t from)
{
    const QStringView text = QStringView(source).mid(offset);
    int prevEnd = start;
    for (size_t i = from; i < parts.size(); ++i) {
        const int running = m_tokens.empty() ? m_headSlot : m_tokens.back().slot;
        m_tokens.emplace_back();
        Token& t = m_tokens.back();
        const Part& part = parts[i];
        if (part.item.isNull()) {
            t.text = source;
            t.at = offset + part.start;
        } else {
            t.text = part.item;
        }
        t.size = part.end - part.start;
        t.slot = keySlot(t.item(), running, t.colon);
        t.stamp = ++m_stamp;
        t.open = parts[i].open;
        // The raw text is only kept when it does not read " " + item.
        const QStringView raw(text.data() + prevEnd, part.end - prevEnd);
        if (i == from && afterTail && !m_tail.isEmpty()) {
            QString joined = m_tail;
            joined.append(raw.data(), raw.size());
            setRaw(t, std::move(joined));
        } else if (!readsAsItem(t, raw)) {
            setRaw(t, raw.toString());
        }
        index(t, m_front + m_tokens.size() - 1);
        prevEnd = parts[i].end;
    }
    const QStringView rest = text.mid(prevEnd);
    if (prevEnd == start && afterTail) {
        m_tail.append(rest.data(), rest.size());
        m_tailBlank = m_tailBlank || rest.contains(QLatin1Char(' '));
    } else {
        setTail(rest.toString());
    }
}

void SetRun::setTail(QString tail)
{
    m_tailBlank = tail.contains(QLatin1Char(' '));
    m_tail = std::move(tail);
}

void SetRun::index(Token& t, quint64 seq)
{
    ++m_alive;
    if (!t.colon)
        ++m_colonless;
    Slot& slot = m_slots[size_t(t.slot)];
    if (slot.count > 0)
        m_shadowed.push_back(slot.last);
    else
        ++m_liveSlots;
    ++slot.count;
    slot.last = seq;
}

// Only for a token that is not the last of its key, or the only one left.
void SetRun::unindex(const Token& t)
{
    --m_alive;
    if (!t.colon)
        --m_colonless;
    if (--m_slots[size_t(t.slot)].count == 0)
        --m_liveSlots;
}

void SetRun::reindex()
{
    // The slots stay, so that dead tokens keep naming their keys.
    for (Slot& slot : m_slots)
        slot.count = 0;
    m_liveSlots = 0;
    m_shadowed.clear();
    m_alive = 0;
    m_colonless = 0;
    rekeyHead();
    int running = m_headSlot;
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        Token& t = m_tokens[i];
        if (t.dead)
            continue;
        t.slot = keySlot(t.item(), running, t.colon);
        running = t.slot;
        index(t, m_front + i);
    }
}

void SetRun::add(const QString& command)
{
    const int offset = 3;
    const QStringView text = QStringView(command).mid(offset);
    if (text.isEmpty())
        return;
    const bool onHead = m_tokens.empty();
    if (onHead && m_headItem.isEmpty()) { // only white space so far
        QString whole = m_head;
        whole.append(text.data(), text.size());
        *this = SetRun(whole);
        return;
    }
    m_length += text.size();
    // A text without a leading blank, or after an open quote, continues the
    // last item up to its first free blank; only text is scanned, so an item
    // that keeps growing costs what is added, not what it holds.
    bool inQuote = onHead ? m_headOpen : m_tokens.back().open;
    int start = 0; // where the new items' gap begins in text
    bool afterTail = true;
    int end = text.size();
    if (inQuote || !m_tailBlank) {
        int last = -1;
        const bool quoted = inQuote;
        const QChar* chars = text.data();
        end = continuedEnd(text, inQuote, last);
        if (last >= 0) {
            start = last + 1;
            m_scratch.resize(0);
            m_scratch.append(m_tail.constData(), m_tail.size());
            W74::appendUpper(m_scratch, QStringView(chars, start), quoted);
            m_rawScratch.resize(0);
            m_rawScratch.append(m_tail.constData(), m_tail.size());
            m_rawScratch.append(chars, start);
            if (grow(m_rawScratch, m_scratch, end == text.size() && inQuote))
                rekeyLast();
            afterTail = false;
        }
        if (end < text.size())
            ++end;
    } else {
        end = 0;
    }
    m_parts.clear();
    if (end < text.size())
        tokenize(text, end, m_parts);
    appendParts(afterTail, command, offset, start, m_parts, 0);
}

int SetRun::continuedEnd(QStringView text, bool& inQuote, int& last)
{
    const QChar* chars = text.data();
    int end = 0;
    for (; end < text.size(); ++end) {
        const QChar c = chars[end];
        if (c == QLatin1Char('"'))
            inQuote = !inQuote;
        else if (c == QLatin1Char(' ') && !inQuote)
            break;
        if (!c.isSpace())
            last = end;
    }
    return end;
}

// The last item (or the head) has gained its first ':' and leaves the key
// it shared with the item before it for one of its own. Only its slot
// changes: the item before it, alive and of the old key, is that key's last
// again, so nothing else needs indexing anew.
void SetRun::rekeyLast()
{
    if (m_tokens.empty()) {
        rekeyHead();
        return;
    }
    const size_t back = m_tokens.size() - 1;
    Token& t = m_tokens[back];
    Slot* old = &m_slots[size_t(t.slot)];
    if (--old->count == 0) {
        --m_liveSlots;
    } else {
        size_t i = back;
        while (m_tokens[--i].dead) {
        }
        old->last = m_front + i;
    }
    --m_colonless;
    --m_alive; // index() counts it again
    t.slot = keySlot(t.item(), slotOf(QStringView()), t.colon);
    index(t, m_front + back);
}

// The last item (the head while there are no others) goes on with raw, item
// being raw with the case of letters outside quotes raised. True when the
// item gains its first ':', which gives it a key of its own.
bool SetRun::grow(QStringView raw, QStringView item, bool open)
{
    const bool colon = item.indexOf(QLatin1Char(':')) >= 0;
    if (m_tokens.empty()) {
        m_head.append(raw.data(), int(raw.size()));
        m_headItem.append(item.data(), int(item.size()));
        m_headOpen = open;
        return !m_headColon && colon;
    }
    Token& t = m_tokens.back();
    // The raw text stays implicit while it reads " " + item; the excess
    // does not change either way, the two growing alike.
    if (canonical(t)) {
        if (raw == item) {
            t.raw = QString();
        } else {
            QString joined;
            joined.reserve(1 + t.size + int(raw.size()));
            appendTo(joined, t);
            joined.append(raw.data(), int(raw.size()));
            t.raw = std::move(joined);
        }
    } else {
        t.raw.append(raw.data(), int(raw.size()));
    }
    // The item now differs from the queued text: it gets a copy of its own,
    // which later texts then extend in place.
    if (t.at != 0 || t.size != t.text.size()) {
        QString grown;
        grown.reserve(t.size + item.size());
        grown.append(t.text.constData() + t.at, t.size);
        t.text = std::move(grown);
        t.at = 0;
    }
    t.text.append(item.data(), int(item.size()));
    t.size = t.text.size();
    t.stamp = ++m_stamp;
    t.open = open;
    return !t.colon && colon;
}

void SetRun::popFront()
{
    const Token& t = m_tokens.front();
    if (!t.dead) {
        m_rawExcess -= excess(t);
        unindex(t);
    }
    m_tokens.pop_front();
    ++m_front;
}

// Every item whose key comes again later goes; the text is then written
// anew: upper case, single blanks, one blank at the end.
void SetRun::compact()
{
    for (const quint64 seq : m_shadowed) {
        if (seq < m_front)
            continue;
        Token& t = at(seq);
        if (t.dead || m_slots[size_t(t.slot)].last == seq)
            continue;
        m_length -= length(t);
        m_rawExcess -= excess(t);
        unindex(t);
        t.dead = true;
    }
    m_shadowed.clear();
    m_length -= m_rawExcess;
    m_rawExcess = 0;
    m_canonStamp = m_stamp;
    m_head = kSet;
    m_length += 1 - m_tail.size();
    setTail(QStringLiteral(" "));
    while (!m_tokens.empty() && m_tokens.front().dead)
        popFront();
    // An item without ':' now follows another item and takes its key.
    if (m_colonless > 0)
        reindex();
}

QString SetRun::takeLine(bool& more)
{
    more = false;
    if (1 + m_alive >= 4 && m_alive > m_liveSlots && startsWith(QLatin1String("SET ")))
        compact();

    QString line = m_head;
    if (m_length >= SendQueue::setSplitLength) {
        line.reserve(SendQueue::setSplitFrom * 2);
        const int from = SendQueue::setSplitFrom;
        int pos = m_head.size();
        for (size_t i = 0; i < m_tokens.size(); ++i) {
            Token& t = m_tokens[i];
            if (t.dead)
                continue;
            const int gap = gapLength(t);
            for (int g = qMax(0, from - pos); g < gap; ++g) {
                if (!canonical(t) && t.raw.at(g) != QLatin1Char(' '))
                    continue;
                // The first free blank: the line ends before it, the rest
                // reads "SET " and what follows it.
                if (!canonical(t)) {
                    line += t.raw.leftRef(g);
                    setRaw(t, QLatin1Char(' ') + t.raw.mid(g + 1));
                }
                for (; i > 0; --i)
                    popFront();
                m_length = m_length - (pos + g) + 3;
                m_head = kSet;
                m_headItem = kSet;
                m_headOpen = false;
                m_headColon = false;
                m_headSlot = slotOf(QStringView());
                if (!m_tokens.front().colon)
                    reindex();
                m_viewEnd = m_front + m_tokens.size();
                m_viewLast.clear();
                appendTo(m_viewLast, m_tokens.back());
                m_viewTail = m_tail;
                m_viewText.clear();
                m_viewBuilt = false;
                more = true;
                return line;
            }
            appendTo(line, t);
            pos += length(t);
        }
    } else {
        line.reserve(m_length);
        for (const Token& t : m_tokens) {
            if (!t.dead)
                appendTo(line, t);
        }
    }
    line += m_tail;
    return line;
}

QString SetRun::restCommand() const
{
    // Nothing it reads changes before the next cut: adds only touch the
    // last item, which the view keeps its own copy of, and later items.
    if (m_viewBuilt)
        return m_viewText;
    QString out = m_head;
    for (quint64 seq = m_front; seq + 1 < m_viewEnd; ++seq) {
        const Token& t = m_tokens[size_t(seq - m_front)];
        if (!t.dead)
            appendTo(out, t);
    }
    out += m_viewLast;
    out += m_viewTail;
    m_viewText = out;
    m_viewBuilt = true;
    return out;
}
