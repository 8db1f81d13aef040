#include "sendqueue.h"

#include "setrun.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace {

const QLatin1String kPseudoHead("GET APPINTERNAL/");
const QLatin1String kSetPreset("SET PRESET");
const QLatin1String kTagMark(" CID:");
const QLatin1String kName("NAME");
const QLatin1String kUiMessage("GET APPINTERNAL/UIMESSAGE:");

bool startsWithCi(const QString& text, QLatin1String head)
{
    return text.startsWith(head, Qt::CaseInsensitive);
}

quint32 globalRandom()
{
    return QRandomGenerator::global()->generate();
}

} // namespace

struct SendQueue::Group
{
    explicit Group(const QString& command)
        : run(command)
    {
    }
    SetRun run;
    std::vector<qint64> members; // ids of the entries merged into run
};

// A GET line being cut: each rest is a view into the one text, "GET" being
// written over the end of the part already sent.
struct SendQueue::GetText
{
    QString text;
    std::vector<int> names; // where "NAME" stands in text
    size_t next = 0;
};

SendQueue::SendQueue(TagSource tags)
{
    setTagSource(std::move(tags));
}

SendQueue::~SendQueue() = default;

void SendQueue::setTagSource(TagSource tags)
{
    m_tags = tags ? std::move(tags) : TagSource(globalRandom);
}

QString SendQueue::normalise(QString text)
{
    if (text.isEmpty() || !text.at(0).isSpace())
        text.prepend(QLatin1Char(' '));
    if (text.at(text.size() - 1).isSpace())
        text.chop(1);
    return text;
}

int SendQueue::splitPoint(QStringView line, int from)
{
    // A blank with only white space behind it would leave an empty rest,
    // which would come back as the same line again and again.
    int last = line.size() - 1;
    while (last >= 0 && line.at(last).isSpace())
        --last;
    bool inQuote = false;
    for (int i = 0; i < last; ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"'))
            inQuote = !inQuote;
        else if (c == QLatin1Char(' ') && !inQuote && i >= from)
            return i;
    }
    return -1;
}

quint64 SendQueue::append(const QString& command, Tie tie)
{
    if (startsWithCi(command, kSetPreset) || (tie.owner != 0 && startsWithCi(command, QLatin1String("SET")))) {
        // A preset save, recall or rename must see the values queued before
        // it and none of those queued after it, so merging stops here; a
        // follow-up must be able to go whole.
        m_open.reset();
    } else if (startsWithCi(command, QLatin1String("SET"))) {
        return appendSet(command);
    }
    Entry e;
    e.text = command;
    e.tie = tie;
    return push(std::move(e));
}

quint64 SendQueue::appendMessage(const QString& text, Tie tie)
{
    Entry e;
    e.kind = Entry::Message;
    e.text = kUiMessage + text;
    e.tie = tie;
    return push(std::move(e));
}

quint64 SendQueue::push(Entry e)
{
    e.serial = ++m_nextSerial;
    const Tie tie = e.tie;
    if (tie.owner != 0 && tie.owner <= m_lastTaken && tie.owner != m_sent) {
        // Its command was answered already: it goes or stays at once.
        e.tie = Tie{};
        if (tie.onRefusal != (tie.owner == m_lastRefused))
            return e.serial;
    } else if (tie.owner != 0) {
        ++m_tied[tie.owner];
    }
    m_entries.push_back(std::move(e));
    return m_entries.back().serial;
}

quint64 SendQueue::appendSet(const QString& command)
{
    Entry e;
    e.text = command;
    if (m_open) {
        m_open->run.add(command);
        m_open->members.push_back(m_frontId + qint64(size()));
        e.kind = Entry::SetMember;
    } else {
        m_open = std::make_shared<Group>(command);
        e.kind = Entry::SetHead;
        e.group = m_open;
    }
    return push(std::move(e));
}

void SendQueue::clear()
{
    m_entries.clear();
    m_head = 0;
    m_frontId = 0;
    m_open.reset();
    // Follow-ups of commands that were never answered are gone with them.
    m_tied.clear();
    m_sent = 0;
    m_lastTaken = m_nextSerial;
}

QString SendQueue::view(const Entry& e) const
{
    switch (e.kind) {
    case Entry::SetRest:
        return e.group->run.restCommand();
    case Entry::GetRest:
        return e.get->text.mid(e.start);
    default:
        return e.text;
    }
}

QStringList SendQueue::commands() const
{
    QStringList out;
    out.reserve(size());
    eachCommand([&out](const QString& text) {
        out.append(text);
        return true;
    });
    return out;
}

void SendQueue::refuseSent()
{
    if (m_sent == 0)
        return;
    m_lastRefused = m_sent;
    const quint64 sent = m_sent;
    m_sent = 0;
    settle(sent, true);
}

void SendQueue::settle(quint64 owner, bool refused)
{
    if (m_tied.find(owner) == m_tied.end())
        return;
    // Commands dropped here are never answered: all that follows them goes.
    std::vector<quint64> gone;
    for (size_t i = m_head; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        const quint64 of = e.tie.owner;
        if (of == 0)
            continue;
        bool drop = false;
        if (of == owner)
            drop = e.tie.onRefusal != refused;
        else if (std::find(gone.cbegin(), gone.cend(), of) != gone.cend())
            drop = true;
        else
            continue;
        e.tie = Tie{};
        const auto tied = m_tied.find(of);
        if (tied != m_tied.end() && --tied->second == 0)
            m_tied.erase(tied);
        if (drop) {
            gone.push_back(e.serial);
            e.kind = Entry::Plain;
            e.text.clear();
        }
    }
}

SendQueue::Step SendQueue::takeNext()
{
    if (m_sent != 0) {
        // Asked for the next line, so the last one was answered, not refused.
        const quint64 sent = m_sent;
        m_sent = 0;
        settle(sent, false);
    }
    while (!isEmpty()) {
        Entry e = takeFront();
        m_lastTaken = std::max(m_lastTaken, e.serial);
        m_taking = e.serial;
        QString line;
        switch (e.kind) {
        case Entry::Message: {
            settle(e.serial, false); // shown: nothing refused it
            Step step = pseudo(e.text);
            step.text = e.text.mid(kUiMessage.size());
            return step;
        }
        case Entry::SetHead:
        case Entry::SetRest:
            line = takeSet(e.group);
            break;
        case Entry::GetRest:
            if (startsWithCi(e.get->text.mid(e.start, kPseudoHead.size()), kPseudoHead))
                return pseudo(view(e));
            line = takeGet(std::move(e.get), e.start);
            break;
        default:
            if (e.text.isEmpty())
                continue;
            if (startsWithCi(e.text, kPseudoHead)) {
                settle(e.serial, false);
                return pseudo(e.text);
            }
            if (!startsWithCi(e.text, kSetPreset) && startsWithCi(e.text, QLatin1String("GET"))) {
                if (e.text.size() <= getSplitLength && e.text.count(kName) < 3) {
                    line = e.text;
                } else {
                    auto get = std::make_shared<GetText>();
                    get->text = std::move(e.text);
                    for (int at = get->text.indexOf(kName); at >= 0; at = get->text.indexOf(kName, at + 1))
                        get->names.push_back(at);
                    line = takeGet(std::move(get), 0);
                }
            } else {
                line = std::move(e.text);
            }
            break;
        }
        m_sent = e.serial;
        Step step;
        step.kind = Step::Write;
        step.command = finish(std::move(line), m_tags, step.tag);
        return step;
    }
    return Step();
}

QString SendQueue::takeSet(const std::shared_ptr<Group>& group)
{
    bool more = false;
    QString line = group->run.takeLine(more);
    for (const qint64 id : group->members) {
        Entry& merged = at(id);
        merged.kind = Entry::Plain;
        merged.text.clear();
    }
    group->members.clear();
    if (!more) {
        if (m_open == group)
            m_open.reset();
        return line;
    }
    // The rest goes next: it holds values queued before everything behind
    // the line, a preset save above all. It stays open to later SETs only
    // while its group is (no "SET PRESET" came between).
    Entry e;
    if (group->run.startsWith(kSetPreset)) {
        // Reads as a preset command now: sent as it stands, merging nothing.
        if (m_open == group)
            m_open.reset();
        e.text = group->run.restCommand();
    } else {
        e.kind = Entry::SetRest;
        e.group = group;
    }
    pushFront(std::move(e));
    return line;
}

// A GET line longer than 400 characters, or naming NAME three times, is cut
// after the second NAME (when that lies below 400) or at the first blank from
// 400 on; the rest goes first.
QString SendQueue::takeGet(std::shared_ptr<GetText> get, int start)
{
    const QStringView c = QStringView(get->text).mid(start);
    while (get->next < get->names.size() && get->names[get->next] < start + 3)
        ++get->next;
    const size_t names = get->names.size() - get->next;
    if (c.size() <= getSplitLength && names < 3)
        return c.toString();
    int from = getSplitLength;
    if (names >= 3) {
        const int second = get->names[get->next + 1] - start;
        if (second < getSplitLength)
            from = second + 1;
    }
    const int at = splitPoint(c, from);
    if (at < 0)
        return c.toString();
    QString line = c.left(at).toString();
    const int rest = start + at - 3;
    QChar* text = get->text.data();
    text[rest] = QLatin1Char('G');
    text[rest + 1] = QLatin1Char('E');
    text[rest + 2] = QLatin1Char('T');
    Entry e;
    e.kind = Entry::GetRest;
    e.get = std::move(get);
    e.start = rest;
    pushFront(std::move(e));
    return line;
}

SendQueue::Entry SendQueue::takeFront()
{
    Entry e = std::move(m_entries[m_head]);
    ++m_head;
    ++m_frontId;
    if (m_head == m_entries.size()) {
        m_entries.clear();
        m_head = 0;
    } else if (m_head >= 64 && 2 * m_head >= m_entries.size()) {
        m_entries.erase(m_entries.begin(), m_entries.begin() + std::ptrdiff_t(m_head));
        m_head = 0;
    }
    return e;
}

void SendQueue::pushFront(Entry e)
{
    e.serial = m_taking;
    if (m_head > 0)
        m_entries[--m_head] = std::move(e);
    else
        m_entries.insert(m_entries.begin(), std::move(e));
    --m_frontId;
}

SendQueue::Step SendQueue::pseudo(const QString& c)
{
    static const struct
    {
        QLatin1String head;
        Local local;
    } kinds[] = {
        {QLatin1String("GET APPINTERNAL/UIMESSAGE"), Local::UiMessage},
        {QLatin1String("GET APPINTERNAL/SHOWBUSY"), Local::ShowBusy},
        {QLatin1String("GET APPINTERNAL/HIDEBUSY"), Local::HideBusy},
        {QLatin1String("GET APPINTERNAL/EXPORT_READY"), Local::ExportReady},
        {QLatin1String("GET APPINTERNAL/IMPORT_READY"), Local::ImportReady},
    };
    Step step;
    step.kind = Step::Pseudo;
    step.command = c;
    step.text = c.section(QLatin1Char(':'), 1, 1);
    for (const auto& kind : kinds) {
        if (startsWithCi(c, kind.head)) {
            step.local = kind.local;
            break;
        }
    }
    return step;
}

QString SendQueue::finish(QString line, const TagSource& tags, int& tag)
{
    if (line.contains(kTagMark)) {
        tag = -1;
    } else {
        tag = int((quint64(tags()) * tagRange) >> 32);
        line.reserve(line.size() + kTagMark.size() + 4 + 2); // one allocation for the tag and CR LF
        line += kTagMark;
        char digits[12]; // the number written in place, not through a string of its own
        line += QLatin1String(digits, std::snprintf(digits, sizeof digits, "%d", tag));
    }
    line += QLatin1String("\r\n");
    return line;
}
