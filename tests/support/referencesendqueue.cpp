#include "referencesendqueue.h"

#include "w74.h"

#include <algorithm>
#include <utility>

namespace {

bool startsWithCi(const QString& text, const char* head)
{
    return text.startsWith(QLatin1String(head), Qt::CaseInsensitive);
}

QString describe(const SendQueue::Step& s)
{
    static const char* const kinds[] = {"idle", "pseudo", "write"};
    return QStringLiteral("%1 local=%2 tag=%3 text=[%4] command=[%5]")
        .arg(QLatin1String(kinds[s.kind]))
        .arg(int(s.local))
        .arg(s.tag)
        .arg(s.text, s.command);
}

bool same(const SendQueue::Step& a, const SendQueue::Step& b)
{
    return a.kind == b.kind && a.command == b.command && a.local == b.local && a.text == b.text
           && a.tag == b.tag;
}

// Coverage feedback from the comparison loop says nothing about an input
// (it runs alike for every step of every input) and tracing its every
// comparison costs more than the loop; the sanitizers still check it.
#if defined(__clang__)
#define KELMARA_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define KELMARA_NO_COVERAGE
#endif

// Text equality, cheap for what the queues share or keep: the same data is
// the same text, and a pair once found equal stays equal while it is held
// here (neither side can write to data that is shared), so a long rest that
// stands in both queues is read once, not at every step.
class SameText
{
public:
    // The shared case is nearly every call: a frame of its own for the rest
    // (its stack objects get redzones) would cost more than the check.
    KELMARA_NO_COVERAGE bool operator()(const QString& a, const QString& b)
    {
        return data(a) == data(b) || sameUnshared(a, b);
    }

private:
    KELMARA_NO_COVERAGE Q_NEVER_INLINE bool sameUnshared(const QString& a, const QString& b)
    {
        for (const auto& pair : m_known) {
            if (data(a) == data(pair.first) && data(b) == data(pair.second))
                return true;
        }
        if (a != b)
            return false;
        m_known[m_next] = {a, b};
        m_next = (m_next + 1) % kKept;
        return true;
    }

    // The shared data itself (reading the pointer neither copies nor detaches).
    static QString::DataPtr data(const QString& s) { return const_cast<QString&>(s).data_ptr(); }

    static constexpr int kKept = 4;
    std::pair<QString, QString> m_known[kKept];
    int m_next = 0;
};

// Whether the product queues what the reference does, entry for entry.
// Never inlined: in a traced caller its loop would be traced again.
KELMARA_NO_COVERAGE Q_NEVER_INLINE bool sameQueued(const SendQueue& product, const QStringList& reference, SameText& sameText)
{
    if (product.size() != reference.size())
        return false;
    auto r = reference.cbegin();
    return product.eachCommand([&](const QString& text) KELMARA_NO_COVERAGE { return sameText(text, *r++); });
}

// Tag values that differ from draw to draw, the same for both queues.
SendQueue::TagSource counter()
{
    return [n = quint32(0)]() mutable { return n += 0x9E3779B9u; };
}

} // namespace

ReferenceSendQueue::ReferenceSendQueue(SendQueue::TagSource tags)
    : m_tags(std::move(tags))
{
}

quint64 ReferenceSendQueue::append(const QString& command, SendQueue::Tie tie)
{
    Meta meta;
    meta.tie = tie;
    meta.alone = startsWithCi(command, "SET PRESET") || (tie.owner != 0 && startsWithCi(command, "SET"));
    return push(command, meta);
}

quint64 ReferenceSendQueue::appendMessage(const QString& text, SendQueue::Tie tie)
{
    Meta meta;
    meta.tie = tie;
    meta.message = true;
    return push(QStringLiteral("GET APPINTERNAL/UIMESSAGE:") + text, meta);
}

quint64 ReferenceSendQueue::push(const QString& command, Meta meta)
{
    meta.serial = ++m_serial;
    const SendQueue::Tie tie = meta.tie;
    if (tie.owner != 0 && tie.owner <= m_lastTaken && tie.owner != m_sent) {
        meta.tie = SendQueue::Tie{};
        if (tie.onRefusal != (tie.owner == m_lastRefused))
            return meta.serial;
    }
    m_commands.append(command);
    m_meta.append(meta);
    return meta.serial;
}

void ReferenceSendQueue::prepend(const QString& command, quint64 serial)
{
    Meta meta;
    meta.serial = serial;
    meta.alone = startsWithCi(command, "SET PRESET");
    m_commands.prepend(command);
    m_meta.prepend(meta);
}

void ReferenceSendQueue::refuseSent()
{
    if (m_sent == 0)
        return;
    m_lastRefused = m_sent;
    const quint64 sent = m_sent;
    m_sent = 0;
    settle(sent, true);
}

void ReferenceSendQueue::settle(quint64 owner, bool refused)
{
    QVector<quint64> gone;
    for (int i = 0; i < m_commands.size(); ++i) {
        Meta& meta = m_meta[i];
        const quint64 of = meta.tie.owner;
        if (of == 0 || (of != owner && !gone.contains(of)))
            continue;
        const bool drop = of != owner || meta.tie.onRefusal != refused;
        meta.tie = SendQueue::Tie{};
        if (drop) {
            gone.append(meta.serial);
            meta.message = false;
            m_commands[i].clear();
        }
    }
}

SendQueue::Step ReferenceSendQueue::takeNext()
{
    if (m_sent != 0) {
        const quint64 sent = m_sent;
        m_sent = 0;
        settle(sent, false);
    }
    while (!m_commands.isEmpty()) {
        QString c = m_commands.takeFirst();
        const Meta meta = m_meta.takeFirst();
        m_lastTaken = std::max(m_lastTaken, meta.serial);
        if (c.isEmpty())
            continue;
        if (startsWithCi(c, "GET APPINTERNAL/")) {
            settle(meta.serial, false);
            SendQueue::Step step = SendQueue::pseudo(c);
            if (meta.message)
                step.text = c.section(QLatin1Char(':'), 1);
            return step;
        }
        m_sent = meta.serial;
        SendQueue::Step step;
        step.kind = SendQueue::Step::Write;
        if (meta.alone) {
            step.command = SendQueue::finish(std::move(c), m_tags, step.tag);
            return step;
        }
        if (startsWithCi(c, "SET"))
            merge(c);
        else if (startsWithCi(c, "GET"))
            splitGet(c, meta.serial);
        W74::asshukuSetCommand(c);
        if (startsWithCi(c, "SET"))
            splitSet(c, meta.serial);
        step.command = SendQueue::finish(std::move(c), m_tags, step.tag);
        return step;
    }
    return SendQueue::Step();
}

void ReferenceSendQueue::merge(QString& c)
{
    for (int i = 0; i < m_commands.size(); ++i) {
        QString& q = m_commands[i];
        if (m_meta.at(i).alone)
            break;
        if (startsWithCi(q, "SET")) {
            c += q.midRef(3);
            q.clear();
        }
    }
}

void ReferenceSendQueue::splitGet(QString& c, quint64 serial)
{
    const QLatin1String name("NAME");
    const int names = c.count(name);
    if (c.size() <= SendQueue::getSplitLength && names < 3)
        return;
    int from = SendQueue::getSplitLength;
    if (names >= 3) {
        const int second = c.indexOf(name, c.indexOf(name) + 1);
        if (second < SendQueue::getSplitLength)
            from = second + 1;
    }
    const int at = SendQueue::splitPoint(c, from);
    if (at < 0)
        return;
    prepend(QLatin1String("GET") + c.mid(at), serial);
    c.truncate(at);
}

void ReferenceSendQueue::splitSet(QString& c, quint64 serial)
{
    if (c.size() < SendQueue::setSplitLength)
        return;
    const int at = SendQueue::splitPoint(c, SendQueue::setSplitFrom);
    if (at < 0)
        return;
    // The rest goes next: everything queued behind the line came after its
    // values.
    prepend(QLatin1String("SET ") + c.mid(at + 1), serial);
    c.truncate(at);
}

QString firstQueueDifference(const QVector<QueueOp>& script)
{
    SendQueue product(counter());
    ReferenceSendQueue reference(counter());
    SameText sameText;
    const auto compareQueued = [&](int step) -> QString {
        if (sameQueued(product, reference.commands(), sameText))
            return QString();
        const QStringList p = product.commands();
        return QStringLiteral("step %1: queued differ\n  product:   %2\n  reference: %3")
            .arg(step)
            .arg(p.join(QLatin1Char('|')), reference.commands().join(QLatin1Char('|')));
    };
    const auto take = [&](int step) -> QString {
        const SendQueue::Step a = product.takeNext();
        const SendQueue::Step b = reference.takeNext();
        if (!same(a, b))
            return QStringLiteral("step %1: took differ\n  product:   %2\n  reference: %3")
                .arg(step)
                .arg(describe(a), describe(b));
        return compareQueued(step);
    };
    int step = 0;
    quint64 last = 0; // the command queued last
    for (const QueueOp& op : script) {
        ++step;
        QString diff;
        if (op.take) {
            diff = take(step);
        } else if (op.refuse) {
            product.refuseSent();
            reference.refuseSent();
            diff = compareQueued(step);
        } else {
            const SendQueue::Tie tie = op.tie == QueueOp::AfterLast       ? SendQueue::after(last)
                                       : op.tie == QueueOp::IfLastRefused ? SendQueue::ifRefused(last)
                                                                          : SendQueue::Tie{};
            const quint64 p = op.message ? product.appendMessage(op.command, tie) : product.append(op.command, tie);
            const quint64 r = op.message ? reference.appendMessage(op.command, tie) : reference.append(op.command, tie);
            if (p != r)
                return QStringLiteral("step %1: numbered %2, reference %3").arg(step).arg(p).arg(r);
            last = p;
            diff = compareQueued(step);
        }
        if (!diff.isEmpty())
            return diff;
    }
    const int limit = step + 100000;
    while (!reference.commands().isEmpty() || !product.isEmpty()) {
        if (step > limit)
            return QStringLiteral("the queues do not drain");
        const QString diff = take(++step);
        if (!diff.isEmpty())
            return diff;
    }
    return QString();
}
