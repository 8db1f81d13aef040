#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// The protocol client's queue of command lines, without the socket: it turns
// the head of the queue into the next wire line (merging queued SET items,
// compacting, splitting long lines, adding a correlation tag) or hands back a
// local pseudo-command for the client to act on. The client asks again after
// every pseudo-command, so whatever a notice queued is seen at once.
// SETs are merged as they are queued and long lines are cut from a kept
// rest, so draining n items costs time in proportion to n.
// A command may be queued as a follow-up of one queued earlier: it goes
// when the device refuses that one (or, tied to the refusal, when the
// device takes it), and with it whatever follows it in turn.
class SendQueue
{
public:
    // Draws the 32-bit random value a correlation tag is made from.
    using TagSource = std::function<quint32()>;

    enum class Local {
        UiMessage,
        ShowBusy,
        HideBusy,
        ExportReady,
        ImportReady,
        Other,
    };

    struct Step
    {
        enum Kind { Idle, Pseudo, Write } kind = Idle;
        // Pseudo: the whole command (for the log), what to do and its text.
        // Write: the line, CR LF included.
        QString command;
        Local local = Local::Other;
        QString text;
        // Write with a drawn tag: the number 0-9999; else -1.
        int tag = -1;
    };

    // What a queued command follows: the number append() gave the command
    // it depends on (0: none), and whether it goes out only on the refusal
    // of that command instead of only on its acceptance.
    // {} is no tie.
    struct Tie
    {
        quint64 owner;
        bool onRefusal;
    };
    static Tie after(quint64 owner) { return {owner, false}; }
    static Tie ifRefused(quint64 owner) { return {owner, true}; }

    // GET lines longer than this, or naming NAME three times, are cut.
    static constexpr int getSplitLength = 400;
    // SET lines of this length or more are cut at the first blank from
    // setSplitFrom on.
    static constexpr int setSplitLength = 1001;
    static constexpr int setSplitFrom = 666;
    static constexpr int tagRange = 10000;

    explicit SendQueue(TagSource tags = {});
    ~SendQueue();

    void setTagSource(TagSource tags);

    // A caller's text as it is queued behind "GET"/"SET": one leading blank
    // unless it starts with white space, one trailing white-space character
    // removed; an empty text stays empty.
    static QString normalise(QString text);

    // Queues command and returns its number. A tied SET stands on its own
    // line, as a "SET PRESET" does: it can only go whole. Tie only to a
    // command that goes out on its own line (a GET, a "SET PRESET" or
    // another tied command); a SET merged into an earlier line has no
    // answer of its own.
    quint64 append(const QString& command, Tie tie = {});
    // Queues a message shown when the queue reaches it, its whole text
    // kept (an "APPINTERNAL/UIMESSAGE:" item shows only up to a colon).
    // It reads as that item in commands().
    quint64 appendMessage(const QString& text, Tie tie = {});
    void clear();
    bool isEmpty() const { return m_head == m_entries.size(); }
    int size() const { return int(m_entries.size() - m_head); }
    // Every queued text as it was queued, in queue order: a SET merged into
    // an earlier one reads empty once its line has gone, the rest of a cut
    // line stands first.
    QStringList commands() const;
    // Hands f every queued text in queue order, as commands() lists them,
    // without building the list; stops at the first f that returns false
    // and returns false then.
    template <typename F>
    bool eachCommand(F&& f) const
    {
        const Entry* const end = m_entries.data() + m_entries.size();
        for (const Entry* e = m_entries.data() + m_head; e != end; ++e) {
            if (!(e->kind == Entry::SetRest || e->kind == Entry::GetRest ? f(view(*e)) : f(e->text)))
                return false;
        }
        return true;
    }

    // The device refused the line written last: what follows it on its
    // acceptance leaves the queue (reading empty), what follows its refusal
    // stays. A line not refused before the next take counts as taken.
    void refuseSent();

    // Takes what comes next: skips empty entries, hands back one
    // pseudo-command, or prepares one wire line. Idle when nothing is left.
    Step takeNext();

    // The first blank outside double quotes at or after from that has more
    // than blanks behind it; -1 when there is none.
    static int splitPoint(QStringView line, int from);

    // What a "GET APPINTERNAL/..." command asks for.
    static Step pseudo(const QString& c);

    // Ends a prepared line: a text that names its tag (" CID:") keeps it,
    // any other gets a drawn one; then CR LF. tag is the drawn number or -1.
    static QString finish(QString line, const TagSource& tags, int& tag);

private:
    struct Group;
    struct GetText;
    struct Entry
    {
        enum Kind { Plain, SetHead, SetMember, SetRest, GetRest, Message } kind = Plain;
        QString text; // Plain, SetHead, SetMember, Message: as queued
        std::shared_ptr<Group> group; // SetHead, SetRest
        std::shared_ptr<GetText> get; // GetRest
        int start = 0; // GetRest: where "GET" + the rest begins in get
        quint64 serial = 0; // a rest keeps that of its line
        Tie tie{};
    };

    quint64 appendSet(const QString& command);
    QString takeSet(const std::shared_ptr<Group>& group);
    QString takeGet(std::shared_ptr<GetText> get, int start);
    QString view(const Entry& e) const;
    Entry& at(qint64 id) { return m_entries[m_head + size_t(id - m_frontId)]; }
    Entry takeFront();
    void pushFront(Entry e);
    quint64 push(Entry e);
    // The device answered the line of owner: its follow-ups of the other
    // outcome leave, and so do theirs; the rest are untied.
    void settle(quint64 owner, bool refused);

    // The queue is m_entries from m_head on: taken entries are left behind
    // (empty) until they are half of it, so taking is cheap and the queue
    // reads as one plain array.
    std::vector<Entry> m_entries;
    size_t m_head = 0;
    qint64 m_frontId = 0; // id of the front entry
    std::shared_ptr<Group> m_open; // takes the SETs queued from now on
    TagSource m_tags;
    quint64 m_nextSerial = 0;
    // The line written last, until its answer is known (0: none).
    quint64 m_sent = 0;
    // The last command taken off the queue, and the last line refused:
    // a follow-up queued after its command was answered learns the answer.
    quint64 m_lastTaken = 0;
    quint64 m_lastRefused = 0;
    // The entry being taken: the rest of its line keeps its number.
    quint64 m_taking = 0;
    // Queued follow-ups per command they are tied to.
    std::unordered_map<quint64, int> m_tied;
};
