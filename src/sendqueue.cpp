#include "sendqueue.h"

#include "w74.h"

#include <QRandomGenerator>

namespace {

const QLatin1String kPseudoHead("GET APPINTERNAL/");
const QLatin1String kSetPreset("SET PRESET");
const QLatin1String kTagMark(" CID:");
const QLatin1String kName("NAME");

bool startsWithCi(const QString& text, QLatin1String head)
{
    return text.startsWith(head, Qt::CaseInsensitive);
}

quint32 globalRandom()
{
    return QRandomGenerator::global()->generate();
}

} // namespace

SendQueue::SendQueue(TagSource tags)
{
    setTagSource(std::move(tags));
}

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

int SendQueue::splitPoint(const QString& line, int from)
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

SendQueue::Step SendQueue::takeNext()
{
    while (!m_commands.isEmpty()) {
        QString c = m_commands.takeFirst();
        if (c.isEmpty())
            continue;
        if (startsWithCi(c, kPseudoHead))
            return pseudo(c);
        Step step;
        step.kind = Step::Write;
        step.command = prepare(std::move(c), step.tag);
        return step;
    }
    return Step();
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

QString SendQueue::prepare(QString c, int& tag)
{
    if (!startsWithCi(c, kSetPreset)) {
        if (startsWithCi(c, QLatin1String("SET")))
            merge(c);
        else if (startsWithCi(c, QLatin1String("GET")))
            splitGet(c);
        W74::asshukuSetCommand(c);
        if (startsWithCi(c, QLatin1String("SET")))
            splitSet(c);
    }
    if (c.contains(kTagMark)) {
        tag = -1;
    } else {
        tag = int((quint64(m_tags()) * tagRange) >> 32);
        c += kTagMark;
        c += QString::number(tag);
    }
    c += QLatin1String("\r\n");
    return c;
}

void SendQueue::merge(QString& c)
{
    // A preset save, recall or rename must see the values queued before it
    // and none of those queued after it, so merging stops there.
    for (QString& q : m_commands) {
        if (startsWithCi(q, kSetPreset))
            break;
        if (startsWithCi(q, QLatin1String("SET"))) {
            c += q.midRef(3);
            q.clear();
        }
    }
}

void SendQueue::splitGet(QString& c)
{
    const int names = c.count(kName);
    if (c.size() <= getSplitLength && names < 3)
        return;
    int from = getSplitLength;
    if (names >= 3) {
        const int second = c.indexOf(kName, c.indexOf(kName) + 1);
        if (second < getSplitLength)
            from = second + 1;
    }
    const int at = splitPoint(c, from);
    if (at < 0)
        return;
    m_commands.prepend(QLatin1String("GET") + c.mid(at));
    c.truncate(at);
}

void SendQueue::splitSet(QString& c)
{
    if (c.size() < setSplitLength)
        return;
    const int at = splitPoint(c, setSplitFrom);
    if (at < 0)
        return;
    m_commands.append(QLatin1String("SET ") + c.mid(at + 1));
    c.truncate(at);
}
