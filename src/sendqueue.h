#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The protocol client's queue of command lines, without the socket: it turns
// the head of the queue into the next wire line (merging queued SET items,
// compacting, splitting long lines, adding a correlation tag) or hands back a
// local pseudo-command for the client to act on. The client asks again after
// every pseudo-command, so whatever a notice queued is seen at once.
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

    // GET lines longer than this, or naming NAME three times, are cut.
    static constexpr int getSplitLength = 400;
    // SET lines of this length or more are cut at the first blank from
    // setSplitFrom on.
    static constexpr int setSplitLength = 1001;
    static constexpr int setSplitFrom = 666;
    static constexpr int tagRange = 10000;

    explicit SendQueue(TagSource tags = {});

    void setTagSource(TagSource tags);

    // A caller's text as it is queued behind "GET"/"SET": one leading blank
    // unless it starts with white space, one trailing white-space character
    // removed; an empty text stays empty.
    static QString normalise(QString text);

    void append(const QString& command) { m_commands.append(command); }
    void clear() { m_commands.clear(); }
    bool isEmpty() const { return m_commands.isEmpty(); }
    int size() const { return m_commands.size(); }
    const QStringList& commands() const { return m_commands; }

    // Takes what comes next: skips empty entries, hands back one
    // pseudo-command, or prepares one wire line. Idle when nothing is left.
    Step takeNext();

    // The first blank outside double quotes at or after from that has more
    // than blanks behind it; -1 when there is none.
    static int splitPoint(const QString& line, int from);

private:
    QString prepare(QString c, int& tag);
    void merge(QString& c);
    void splitGet(QString& c);
    void splitSet(QString& c);
    static Step pseudo(const QString& c);

    QStringList m_commands;
    TagSource m_tags;
};
