#include "mixerprotocol.h"
#include "referencesendqueue.h"
#include "sendqueue.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

// Every drawn tag is 9999; the driver writes it as "r".
constexpr quint32 kTagValue = 0xFFFFFFFFu;

const char* localName(SendQueue::Local local)
{
    switch (local) {
    case SendQueue::Local::UiMessage:
        return "UIMESSAGE";
    case SendQueue::Local::ShowBusy:
        return "SHOWBUSY";
    case SendQueue::Local::HideBusy:
        return "HIDEBUSY";
    case SendQueue::Local::ExportReady:
        return "EXPORT_READY";
    case SendQueue::Local::ImportReady:
        return "IMPORT_READY";
    case SendQueue::Local::Other:
        break;
    }
    return "OTHER";
}

// Runs the queue (the product's or the reference) as the client does: one
// write per round; pseudo-commands in between become "notice KIND:text"
// events, writes "line ...".
template <typename Queue>
QStringList drive(Queue& queue, int rounds)
{
    QStringList events;
    for (int round = 0; rounds < 0 || round < rounds; ++round) {
        bool wrote = false;
        for (;;) {
            const SendQueue::Step step = queue.takeNext();
            if (step.kind == SendQueue::Step::Idle)
                break;
            if (step.kind == SendQueue::Step::Pseudo) {
                events << QStringLiteral("notice %1:%2").arg(localName(step.local), step.text);
                continue;
            }
            QString line = step.command;
            if (!line.endsWith(QLatin1String("\r\n")))
                return {QStringLiteral("line without CR LF: ") + line};
            line.chop(2);
            if (step.tag >= 0) {
                const QString drawn = QStringLiteral(" CID:%1").arg(step.tag);
                if (step.tag != 9999 || !line.endsWith(drawn))
                    return {QStringLiteral("bad tag: ") + line};
                line.chop(drawn.size());
                line += QLatin1String(" CID:r");
            }
            events << QStringLiteral("line ") + line;
            wrote = true;
            break;
        }
        if (!wrote)
            break;
    }
    return events;
}

// A line of exactly `length` characters: `head`, then filler items with
// keys of their own (so compaction leaves them alone), each with its blank
// in front.
QString filled(QString head, int length)
{
    while (head.size() < length) {
        const int room = length - head.size();
        if (room > 30) {
            head += QStringLiteral(" K%1:").arg(head.size()) + QString(6, QLatin1Char('Q'));
        } else {
            const QString last = QStringLiteral(" Y%1:").arg(head.size());
            Q_ASSERT(room >= last.size());
            head += last + QString(room - last.size(), QLatin1Char('Z'));
        }
    }
    Q_ASSERT(head.size() == length);
    return head;
}

QString line(const QString& text)
{
    return QStringLiteral("line ") + text;
}

QString notice(const char* kind, const QString& text)
{
    return QStringLiteral("notice %1:%2").arg(QLatin1String(kind), text);
}


// Queue scripts as the client makes them, with what stresses merging,
// compaction and cutting: repeated keys, quoted values with blanks, long
// names, items without ':', odd blanks, preset barriers, local markers and
// lines around the cut lengths; takes come in between, as replies arrive.
class ScriptMaker
{
public:
    enum Profile { Bulk, Mixed, Presets, Names, Lengths, LongGets, Runs };

    ScriptMaker(Profile profile, quint32 seed)
        : m_profile(profile)
        , m_random(seed)
    {
    }

    QVector<QueueOp> make()
    {
        QVector<QueueOp> script;
        const int commands = m_profile == Bulk ? 50 + pick(400) : m_profile == Runs ? 5 + pick(200) : 5 + pick(60);
        const int takeOdds = m_profile == Bulk ? 12 : 4; // one take per so many commands
        const bool followUps = m_profile == Presets || m_profile == Mixed;
        for (int i = 0; i < commands; ++i) {
            script.append({false, command()});
            // Follow-ups of the command just queued, and of one another.
            for (int f = followUps && chance(30) ? 1 + pick(3) : 0; f > 0; --f) {
                QueueOp op;
                op.tie = chance(75) ? QueueOp::AfterLast : QueueOp::IfLastRefused;
                op.message = chance(25);
                op.command = op.message ? QStringLiteral("Told : %1").arg(i) : command();
                script.append(op);
            }
            if (pick(takeOdds) == 0) {
                for (int t = 1 + pick(3); t > 0; --t) {
                    script.append({true, QString()});
                    if (followUps && chance(30)) {
                        QueueOp refuse;
                        refuse.refuse = true;
                        script.append(refuse);
                    }
                }
            }
        }
        return script;
    }

private:
    int pick(int n) { return int(m_random.bounded(quint32(n))); }
    // Fills a channel number into patterns that take one; keys without one stay as they are.
    static QString channel(const char* pattern, int n)
    {
        return QString::fromLatin1(pattern).replace(QLatin1String("%1"), QString::number(n));
    }
    bool chance(int percent) { return pick(100) < percent; }

    QString key()
    {
        static const char* const keys[] = {"ANLGIN/%1/FADER", "ANLGIN/%1/MUTE", "MIX/%1/NAME", "AREA/%1/NAME",
                                           "anlgin/%1/fader", "DANTEIN/%1/GAIN", "PRESET/%1/NAME", "METER/TOTAL"};
        const int spread = m_profile == Bulk ? 40 : 4; // few channels: keys repeat
        const int k = pick(m_profile == Presets ? 8 : 7);
        return channel(keys[k], 1 + pick(spread));
    }

    QString longName(int length)
    {
        QString name;
        while (name.size() < length)
            name += pick(5) == 0 ? QLatin1Char(' ') : QChar(QLatin1Char('a' + pick(26)));
        return name;
    }

    QString value()
    {
        const bool names = m_profile == Names;
        switch (pick(names ? 7 : 4)) {
        case 0:
            return QString::number(-pick(900) / 10.0);
        case 1:
            return QStringLiteral("ON");
        case 2:
            return QStringLiteral("\"Lead Vocal L\"");
        case 3:
            return QStringLiteral("\"%1\"").arg(longName(1 + pick(names ? 300 : 40)));
        case 4:
            return QStringLiteral("Lead Vocal"); // two items, the second without ':'
        case 5:
            return chance(30) ? QStringLiteral("\"open") : QString(); // an unbalanced quote, or nothing
        default:
            return QStringLiteral("x\ty");
        }
    }

    QString blank()
    {
        if (m_profile != Names || chance(70))
            return QStringLiteral(" ");
        static const char* const blanks[] = {"  ", "\t ", " \t", "   "};
        return QLatin1String(blanks[pick(4)]);
    }

    QString setText(int items)
    {
        QString text;
        for (int i = 0; i < items; ++i) {
            if (i > 0)
                text += blank();
            if (m_profile == Names && chance(5))
                text += key(); // no ':' at all
            else
                text += key() + QLatin1Char(':') + value();
        }
        return text;
    }

    // A SET whose text fills a line to about the cut lengths.
    QString filledSet()
    {
        static const int lengths[] = {664, 665, 666, 667, 668, 998, 999, 1000, 1001, 1002};
        const int length = lengths[pick(10)];
        QString text = QStringLiteral("SET ") + key() + QStringLiteral(":1");
        for (int n = 0; text.size() < length; ++n) {
            const int room = length - text.size();
            QString item = QStringLiteral(" K%1:").arg(n);
            if (room <= item.size() + 1)
                item = QStringLiteral(" ") + QString(room - 1, QLatin1Char('Z'));
            else if (room < item.size() + 12)
                item += QString(room - item.size(), QLatin1Char('V'));
            else
                item += QString(1 + pick(10), QLatin1Char('V'));
            text += item;
        }
        return text;
    }

    QString getText()
    {
        static const char* const items[] = {"DEVICE/NAME", "AREA/%1/NAME", "ANLGIN/%1/FADER", "MIX/%1/MUTE",
                                            "X:\"a b\""};
        const int count = m_profile == LongGets ? 5 + pick(120) : 1 + pick(6);
        QString text;
        for (int i = 0; i < count; ++i) {
            const char* const item = items[pick(5)];
            text += QLatin1Char(' ') + channel(item, 1 + pick(16));
        }
        if (m_profile == Lengths && chance(40)) {
            // The second NAME around position 400 (counted with "GET").
            const int second = 388 + pick(16);
            const int target = second - 6; // "GET", this head, " B/"
            QString head = QStringLiteral(" A/NAME");
            while (head.size() + 2 < target)
                head += QStringLiteral(" G");
            head += QString(target - head.size(), QLatin1Char('Q'));
            return head + QStringLiteral(" B/NAME C/NAME D");
        }
        if (m_profile == Lengths) {
            static const int lengths[] = {396, 398, 399, 400, 401, 402, 405};
            const int length = lengths[pick(7)] - 3;
            text = text.left(length);
            while (text.size() < length)
                text += text.size() + 1 < length ? QStringLiteral(" G") : QStringLiteral("Q");
        }
        return text;
    }

    // A SET text that may go on with the last item queued: no leading blank,
    // a quote left open or closed later, white space alone, a first ':'
    // late, letters of either case, long words that pass the cut lengths.
    QString runText()
    {
        static const char* const pieces[] = {" A/1:ON", "A/2:x", "\"open", " K:\"a b", "b c\" D:1", "  ", "\t",
                                             " ", "x", "X", ":", "Y:2 ", " Lead", "\"", "vocal\"", " E:\"q r\" ",
                                             " F:1 F:2", "\t G:\"s\"\t"};
        QString text;
        for (int n = 1 + pick(3); n > 0; --n) {
            if (chance(8)) {
                QString word = longName(20 + pick(400)).remove(QLatin1Char(' '));
                text += chance(50) ? word : word.toUpper();
            } else {
                text += QLatin1String(pieces[pick(18)]);
            }
        }
        return text;
    }

    QString command()
    {
        const int kind = pick(100);
        if (m_profile == Runs) {
            if (kind < 3)
                return QStringLiteral("SET PRESET/SAVE:3");
            if (kind < 6)
                return QStringLiteral("GET A/NAME B/NAME");
            return (chance(10) ? QStringLiteral("set") : QStringLiteral("SET")) + runText();
        }
        if (m_profile == Bulk)
            return kind < 97 ? QStringLiteral("SET") + SendQueue::normalise(setText(1))
                             : QStringLiteral("GET APPINTERNAL/SHOWBUSY:NAGASHIKOMI");
        const int presets = m_profile == Presets ? 20 : 4;
        const int gets = m_profile == LongGets ? 40 : 20;
        if (kind < presets) {
            static const char* const saves[] = {"SET PRESET/SAVE:3", "set preset/1/recall:EXE",
                                                "SET PRESET/3/NAME:\"x y\""};
            return QLatin1String(saves[pick(3)]);
        }
        if (kind < presets + gets)
            return QStringLiteral("GET") + SendQueue::normalise(getText());
        if (kind < presets + gets + 8) {
            static const char* const local[] = {"GET APPINTERNAL/SHOWBUSY:ALLGET",
                                                "GET APPINTERNAL/UIMESSAGE:ERROR... PRESET/SAVE",
                                                "GET APPINTERNAL/DUMMY/FINISHED", "GET CID:INITED", "SET",
                                                "SET A/1:ON CID:ALLGET"};
            return QLatin1String(local[pick(6)]);
        }
        if (m_profile == Lengths && chance(50))
            return filledSet();
        return QStringLiteral("SET") + SendQueue::normalise(setText(1 + pick(m_profile == Names ? 6 : 12)));
    }

    Profile m_profile;
    QRandomGenerator m_random;
};

} // namespace

class TestSendQueue : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void queue_data();
    void queue();
    void tag_data();
    void tag();
    void normalise_data();
    void normalise();
    void gate();
    void presetSeesEveryEarlierValue_data();
    void presetSeesEveryEarlierValue();
    void sameAsReference_data();
    void sameAsReference();
    void longQueueSameAsReference_data();
    void longQueueSameAsReference();
    void followUps_data();
    void followUps();
};

void TestSendQueue::init()
{
    f_qml_loaded = false;
}

void TestSendQueue::queue_data()
{
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<int>("rounds"); // -1: until nothing is left
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("SET merged past a GET")
        << QStringList{"SET A/1:ON", "GET B", "SET A/2:OFF"} << 1
        << QStringList{line("SET A/1:ON A/2:OFF CID:r")} << QStringList{"GET B", ""};
    QTest::newRow("SET from an empty text") << QStringList{"SET"} << 1
                                            << QStringList{line("SET CID:r")} << QStringList{};
    QTest::newRow("named tag kept") << QStringList{"GET CID:INITED"} << 1
                                    << QStringList{line("GET CID:INITED")} << QStringList{};
    QTest::newRow("busy marker then a read")
        << QStringList{"GET APPINTERNAL/SHOWBUSY:ALLGET", "GET X"} << 1
        << QStringList{notice("SHOWBUSY", "ALLGET"), line("GET X CID:r")} << QStringList{};
    QTest::newRow("marker alone writes nothing")
        << QStringList{"get appinternal/hidebusy:IMPORT", "GET APPINTERNAL/DUMMY/FINISHED"} << 1
        << QStringList{notice("HIDEBUSY", "IMPORT"), notice("OTHER", "")} << QStringList{};
    QTest::newRow("message text is the part after the first colon")
        << QStringList{"GET APPINTERNAL/UIMESSAGE:ERROR... PRESET/SAVE"} << 1
        << QStringList{notice("UIMESSAGE", "ERROR... PRESET/SAVE")} << QStringList{};
    QTest::newRow("empty entries skipped") << QStringList{"", "", "GET X"} << 1
                                           << QStringList{line("GET X CID:r")} << QStringList{};
    QTest::newRow("lower-case set merged")
        << QStringList{"set a/1/mute:on", "set a/2/mute:off"} << 1
        << QStringList{line("set a/1/mute:on a/2/mute:off CID:r")} << QStringList{""};
    QTest::newRow("set preset alone")
        << QStringList{"set preset/save:1", "SET A:1"} << 1
        << QStringList{line("set preset/save:1 CID:r")} << QStringList{"SET A:1"};
    QTest::newRow("merged repeats compacted")
        << QStringList{"SET A:1", "SET B:2", "SET A:3"} << 1
        << QStringList{line("SET B:2 A:3  CID:r")} << QStringList{"", ""};
    QTest::newRow("blank CID keeps its tag") << QStringList{"SET A:1 CID:ALLGET"} << 1
                                             << QStringList{line("SET A:1 CID:ALLGET")}
                                             << QStringList{};
    QTest::newRow("CID without blank gets one")
        << QStringList{"GET A/CID:1"} << 1 << QStringList{line("GET A/CID:1 CID:r")}
        << QStringList{};

    // Merging stops at a preset save: nothing queued after it overtakes it.
    QTest::newRow("SET PRESET ends the merge")
        << QStringList{"SET A/1:ON", "GET APPINTERNAL/SHOWBUSY:PRESETGET", "SET PRESET/SAVE:3",
                       "SET PRESET/3/NAME:\"x\"", "SET A/2:ON"}
        << -1
        << QStringList{line("SET A/1:ON CID:r"), notice("SHOWBUSY", "PRESETGET"),
                       line("SET PRESET/SAVE:3 CID:r"), line("SET PRESET/3/NAME:\"x\" CID:r"),
                       line("SET A/2:ON CID:r")}
        << QStringList{};
    QTest::newRow("set preset in any case ends the merge")
        << QStringList{"SET A:1", "Set Preset/1/Recall:EXE", "SET B:2"} << -1
        << QStringList{line("SET A:1 CID:r"), line("Set Preset/1/Recall:EXE CID:r"),
                       line("SET B:2 CID:r")}
        << QStringList{};

    // GET lines: 400 characters with two NAMEs go whole.
    const QString get400 = filled("GET DEVICE/NAME AREA/1/NAME", 400);
    QTest::newRow("GET of 400 whole") << QStringList{get400} << 1
                                      << QStringList{line(get400 + " CID:r")} << QStringList{};
    // Longer: cut at the first blank from position 400 on, rest in front.
    QString get420 = filled("GET DEVICE/NAME", 398) + " ABCDEFGH IJ";
    QVERIFY(get420.indexOf(' ', 400) == 407);
    QTest::newRow("GET over 400 cut at the next blank")
        << QStringList{get420, "GET Y"} << 1 << QStringList{line(get420.left(407) + " CID:r")}
        << QStringList{"GET IJ", "GET Y"};
    QTest::newRow("three NAMEs cut after the second")
        << QStringList{"GET DEVICE/NAME AREA/1/NAME AREA/2/NAME AREA/3/NAME"} << 1
        << QStringList{line("GET DEVICE/NAME AREA/1/NAME CID:r")}
        << QStringList{"GET AREA/2/NAME AREA/3/NAME"};
    QTest::newRow("GET rest cut again until short")
        << QStringList{"GET A/NAME B/NAME C/NAME D/NAME E/NAME"} << -1
        << QStringList{line("GET A/NAME B/NAME CID:r"), line("GET C/NAME D/NAME CID:r"),
                       line("GET E/NAME CID:r")}
        << QStringList{};
    const QString getQuoted = filled("GET", 395) + " X:\"a b c d e f\" Y";
    QTest::newRow("GET blank inside quotes is no cut")
        << QStringList{getQuoted} << 1
        << QStringList{line(getQuoted.left(getQuoted.size() - 2) + " CID:r")}
        << QStringList{"GET Y"};

    // SET lines: 1000 whole; 1001 cut at the first blank from 666 on, the
    // rest goes next.
    const QString set1000 = filled("SET A:1", 1000);
    QTest::newRow("SET of 1000 whole") << QStringList{set1000} << 1
                                       << QStringList{line(set1000 + " CID:r")} << QStringList{};
    const QString set1001 = filled("SET A:1", 1001);
    const int cut = set1001.indexOf(' ', 666);
    QTest::newRow("SET of 1001 cut, rest next")
        << QStringList{set1001, "GET B"} << 1 << QStringList{line(set1001.left(cut) + " CID:r")}
        << QStringList{"SET " + set1001.mid(cut + 1), "GET B"};

    // A quoted name across position 666 stays in one piece.
    QString named = filled("SET A:1", 660) + " ANLGIN/1/NAME:\"Lead Vocal L\"";
    QVERIFY(named.indexOf("ANLGIN/1/NAME") < 666 && named.indexOf(" Vocal") >= 666);
    const int nameEnd = named.size();
    named = filled(named, 1100);
    QTest::newRow("quoted name across the cut stays whole")
        << QStringList{named} << 1 << QStringList{line(named.left(nameEnd) + " CID:r")}
        << QStringList{"SET " + named.mid(nameEnd + 1)};
    const QString oneItem = "SET DEVICE/NAME:\"" + QString(1100, 'n') + "\"";
    QTest::newRow("SET of one 1100-character item goes once")
        << QStringList{oneItem} << -1 << QStringList{line(oneItem + " CID:r")} << QStringList{};
    const QString quotedItem = "SET DEVICE/NAME:\"" + filled("x", 1100) + "\"";
    QTest::newRow("SET of one quoted item with blanks goes once")
        << QStringList{quotedItem} << -1 << QStringList{line(quotedItem + " CID:r")}
        << QStringList{};
    QTest::newRow("trailing blanks are no cut")
        << QStringList{"SET " + QString(1100, 'v') + "   "} << -1
        << QStringList{line("SET " + QString(1100, 'v') + "    CID:r")} << QStringList{};
}

void TestSendQueue::queue()
{
    QFETCH(QStringList, queued);
    QFETCH(int, rounds);
    QFETCH(QStringList, events);
    QFETCH(QStringList, after);

    SendQueue q([] { return kTagValue; });
    for (const QString& c : queued)
        q.append(c);
    QCOMPARE(drive(q, rounds), events);
    QCOMPARE(q.commands(), after);
}

void TestSendQueue::tag_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("tag");
    QTest::newRow("zero") << 0u << 0;
    QTest::newRow("half") << 0x80000000u << 5000;
    QTest::newRow("largest") << 0xFFFFFFFFu << 9999;
    QTest::newRow("just below one step") << 429496u << 0;
    QTest::newRow("one step") << 429497u << 1;
}

void TestSendQueue::tag()
{
    QFETCH(quint32, value);
    QFETCH(int, tag);
    SendQueue q([value] { return value; });
    q.append("GET X");
    const SendQueue::Step step = q.takeNext();
    QCOMPARE(step.tag, tag);
    QCOMPARE(step.command, QStringLiteral("GET X CID:%1\r\n").arg(tag));
}

void TestSendQueue::normalise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("queued");
    QTest::newRow("blank added") << "MUTE:ON" << " MUTE:ON";
    QTest::newRow("one trailing blank removed") << " MUTE:ON " << " MUTE:ON";
    QTest::newRow("only one trailing removed") << "A  " << " A ";
    QTest::newRow("empty stays empty") << "" << "";
    QTest::newRow("leading tab kept") << "\tA" << "\tA";
    QTest::newRow("no-break space counts as white space") << QString(QChar(0xA0)) + "A"
                                                          << QString(QChar(0xA0)) + "A";
}

void TestSendQueue::normalise()
{
    QFETCH(QString, text);
    QFETCH(QString, queued);
    QCOMPARE(SendQueue::normalise(text), queued);

    // The client queues verb + text; unconnected, nothing leaves the queue.
    f_qml_loaded = true;
    MixerProtocol client;
    client.setGetCommand(text);
    client.setSetCommand(text);
    QCOMPARE(client.queuedCommands(), (QStringList{"GET" + queued, "SET" + queued}));
}

void TestSendQueue::gate()
{
    MixerProtocol client;
    client.setGetCommand("DEVICE/NAME");
    client.setSetCommand("A:1");
    QVERIFY(client.queuedCommands().isEmpty());
    // The hub's own requests pass a closed gate.
    client.setMeterCommand(10000, 100);
    client.sendHeartBeat();
    f_qml_loaded = true;
    client.setGetCommand("DEVICE/NAME");
    QCOMPARE(client.queuedCommands(),
             (QStringList{"SET METER/TOTAL:10000 METER/INTERVAL:100", "GET DEVICE/NAME",
                          "GET DEVICE/NAME"}));
}

namespace {

// The items of a SET text (no verb, no tag).
QStringList setItems(const QString& command)
{
    QStringList items = command.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1);
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const QString& i) { return i.startsWith(QLatin1String("CID:")); }),
                items.end());
    return items;
}

// Checks what a queue wrote for ops ("" takes one step) against the preset
// rule: every "SET PRESET" line comes after every value queued before it and
// before every value queued after it. Empty when it holds.
template <typename Queue>
QString presetRuleBroken(Queue& queue, const QStringList& ops)
{
    QStringList wire;
    QHash<QString, int> queuedAt; // item -> index of the op that queued it
    QHash<QString, int> presetAt; // preset line -> its op
    auto take = [&] {
        for (const QString& e : drive(queue, 1)) {
            if (e.startsWith(QLatin1String("line ")))
                wire << e.mid(5);
        }
    };
    for (int i = 0; i < ops.size(); ++i) {
        if (ops.at(i).isEmpty()) {
            take();
            continue;
        }
        queue.append(ops.at(i));
        if (ops.at(i).startsWith(QLatin1String("SET PRESET")))
            presetAt.insert(ops.at(i), i);
        else if (ops.at(i).startsWith(QLatin1String("SET")))
            for (const QString& item : setItems(ops.at(i)))
                queuedAt.insert(item, i);
    }
    for (const QString& e : drive(queue, -1)) {
        if (e.startsWith(QLatin1String("line ")))
            wire << e.mid(5);
    }
    QHash<QString, int> sentAt; // item -> wire line
    for (int l = 0; l < wire.size(); ++l) {
        for (const QString& item : setItems(wire.at(l)))
            sentAt.insert(item, l);
    }
    if (sentAt.size() != queuedAt.size() + presetAt.size())
        return QStringLiteral("%1 items sent, %2 queued").arg(sentAt.size()).arg(queuedAt.size() + presetAt.size());
    for (auto p = presetAt.cbegin(); p != presetAt.cend(); ++p) {
        const int presetLine = sentAt.value(setItems(p.key()).value(0), -1);
        for (auto v = queuedAt.cbegin(); v != queuedAt.cend(); ++v) {
            const bool before = v.value() < p.value();
            if (before != (sentAt.value(v.key()) < presetLine))
                return QStringLiteral("%1 went %2 %3").arg(v.key(), before ? "after" : "before", p.key());
        }
    }
    return QString();
}

// A SET of count items of their own keys, about 25 characters each.
QString valueRun(int first, int count)
{
    QString text = QStringLiteral("SET");
    for (int i = first; i < first + count; ++i)
        text += QStringLiteral(" ANLGIN/%1/FADER:-%2.5").arg(i).arg(i % 90);
    return text;
}

} // namespace

void TestSendQueue::presetSeesEveryEarlierValue_data()
{
    QTest::addColumn<QStringList>("ops"); // "" takes one step
    QTest::newRow("long run, then a save")
        << QStringList{valueRun(1, 60), "SET PRESET/SAVE:3"};
    // As it happens on the wire: the save is queued while the first part
    // of the run waits for its answer.
    QTest::newRow("save queued after the first part went")
        << QStringList{valueRun(1, 60), "", "SET PRESET/SAVE:3", "SET MIX/1/MUTE:ON"};
    QTest::newRow("run cut three times, marker, recall, later values")
        << QStringList{valueRun(1, 50), valueRun(51, 50), "", "GET APPINTERNAL/SHOWBUSY:PRESETGET",
                       "SET PRESET/1/RECALL:EXE", "", "SET MIX/2/MUTE:ON", "SET PRESET/SAVE:4",
                       valueRun(200, 60)};
    QTest::newRow("values after the save join no rest")
        << QStringList{valueRun(1, 45), "", "SET PRESET/SAVE:3", "", valueRun(100, 45), "", ""};
}

// The rest of a cut SET line goes before anything queued behind the line:
// a save or recall never overtakes values queued before it. The reference
// keeps the same rule, so the differential check below would tell a queue
// that breaks it apart.
void TestSendQueue::presetSeesEveryEarlierValue()
{
    QFETCH(QStringList, ops);
    SendQueue product([] { return kTagValue; });
    QCOMPARE(presetRuleBroken(product, ops), QString());
    ReferenceSendQueue reference([] { return kTagValue; });
    QCOMPARE(presetRuleBroken(reference, ops), QString());
    QVector<QueueOp> script;
    for (const QString& op : ops)
        script.append({op.isEmpty(), op});
    QCOMPARE(firstQueueDifference(script), QString());
}

void TestSendQueue::sameAsReference_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("cases");
    QTest::newRow("bulk SETs, repeated keys") << int(ScriptMaker::Bulk) << 60;
    QTest::newRow("SET, GET, markers mixed, follow-ups") << int(ScriptMaker::Mixed) << 300;
    QTest::newRow("preset barriers, PRESET items, follow-ups") << int(ScriptMaker::Presets) << 300;
    QTest::newRow("quoted and long names, odd blanks") << int(ScriptMaker::Names) << 300;
    QTest::newRow("around the cut lengths") << int(ScriptMaker::Lengths) << 300;
    QTest::newRow("long GET lines, many NAMEs") << int(ScriptMaker::LongGets) << 200;
    QTest::newRow("items going on across commands") << int(ScriptMaker::Runs) << 400;
}

// The merged queue writes what the plain one wrote, take for take.
void TestSendQueue::sameAsReference()
{
    QFETCH(int, profile);
    QFETCH(int, cases);
    for (quint32 seed = 1; seed <= quint32(cases); ++seed) {
        const QVector<QueueOp> script = ScriptMaker(ScriptMaker::Profile(profile), seed).make();
        const QString diff = firstQueueDifference(script);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(diff)));
    }
}

void TestSendQueue::longQueueSameAsReference_data()
{
    QTest::addColumn<int>("before"); // short GETs queued ahead of a long one
    QTest::addColumn<int>("after");  // short GETs queued behind it
    QTest::addColumn<int>("takes");  // then taken, before the rest drains
    // The queue drops taken entries once they are half of it: a long GET
    // taken just then has its rest put back in front of the closed-up queue.
    QTest::newRow("long GET taken as the queue closes up") << 63 << 1 << 64;
    QTest::newRow("long GET taken after it closed up") << 70 << 5 << 80;
    QTest::newRow("taken past the half, then more queued") << 200 << 0 << 150;
}

void TestSendQueue::longQueueSameAsReference()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, takes);
    QString longGet = QStringLiteral("GET");
    for (int i = 0; i < 40; ++i)
        longGet += QStringLiteral(" ANLGIN/%1/NAME ANLGIN/%1/FADER").arg(i);
    QVector<QueueOp> script;
    for (int i = 0; i < before; ++i)
        script.append({false, QStringLiteral("GET A/%1").arg(i)});
    script.append({false, longGet});
    for (int i = 0; i < after; ++i)
        script.append({false, QStringLiteral("GET B/%1").arg(i)});
    for (int i = 0; i < takes; ++i)
        script.append({true, QString()});
    for (int i = 0; i < 10; ++i)
        script.append({false, QStringLiteral("SET C/%1:ON").arg(i)});
    const QString diff = firstQueueDifference(script);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Ops: "T" takes the next step, "R" refuses the line written last, "&" and
// "^" queue a follow-up of the last command queued plain (on its
// acceptance, on its refusal), "&&" one of the command queued last, "%" a
// message; anything else is queued plain. Each step
// taken reads as its line without tag and line end, a message as "!" and
// its text; the queue is drained at the end.
void TestSendQueue::followUps_data()
{
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QStringList>("steps");
    const QString save = "SET PRESET/SAVE:1";
    const QString rename = "SET PRESET/1/NAME:\"A\"";
    const QString read = "GET PRESET/1/NAME";
    QTest::newRow("store refused: its rename goes, the read stays")
        << QStringList{save, "&" + rename, read, "T", "R"} << QStringList{save, read};
    QTest::newRow("store taken") << QStringList{save, "&" + rename, read} << QStringList{save, rename, read};
    QTest::newRow("another line refused: the store keeps its rename")
        << QStringList{"GET X", save, "&" + rename, "T", "R"} << QStringList{"GET X", save, rename};
    QTest::newRow("copy refused: unlock, rename and message go, and what follows them")
        << QStringList{"SET PRESET/1/COPY:2", "&SET PRESET/2/LOCK:OFF", "&SET PRESET/2/NAME:\"B\"", "&%copied",
                       "&&GET Y", read, "T", "R"}
        << QStringList{"SET PRESET/1/COPY:2", read};
    QTest::newRow("rename taken: the message of the acceptance")
        << QStringList{rename, "&%Imported : a", "^%Imported : a ERROR", "T"} << QStringList{rename, "!Imported : a"};
    QTest::newRow("rename refused: the message of the refusal")
        << QStringList{rename, "&%Imported : a", "^%Imported : a ERROR", "T", "R"}
        << QStringList{rename, "!Imported : a ERROR"};
    // Merging stops at a follow-up as at a "SET PRESET": the SETs around it
    // never join across it, whether it goes or stays.
    QTest::newRow("SETs never merge across a follow-up")
        << QStringList{"SET A:1", "GET X", "&SET B:1", "SET C:1", "T", "T", "R"}
        << QStringList{"SET A:1", "GET X", "SET C:1"};
    QTest::newRow("follow-up queued once its command was answered")
        << QStringList{save, "T", "T", "&" + rename, "^%refused"} << QStringList{save, rename};
    QTest::newRow("follow-up queued once its command was refused")
        << QStringList{save, "T", "R", "&" + rename, "^%refused"} << QStringList{save, "!refused"};
}

void TestSendQueue::followUps()
{
    QFETCH(QStringList, ops);
    QFETCH(QStringList, steps);
    SendQueue queue([] { return kTagValue; });
    QStringList taken;
    const auto take = [&] {
        const SendQueue::Step step = queue.takeNext();
        if (step.kind == SendQueue::Step::Write)
            taken << step.command.left(step.command.indexOf(" CID:"));
        else if (step.kind == SendQueue::Step::Pseudo)
            taken << "!" + step.text;
        return step.kind != SendQueue::Step::Idle;
    };
    quint64 last = 0;
    quint64 lastPlain = 0;
    for (QString op : ops) {
        if (op == "T") {
            take();
            continue;
        }
        if (op == "R") {
            queue.refuseSent();
            continue;
        }
        SendQueue::Tie tie{};
        if (op.startsWith("&&")) {
            tie = SendQueue::after(last);
            op.remove(0, 2);
        } else if (op.startsWith('&') || op.startsWith('^')) {
            tie = op.startsWith('&') ? SendQueue::after(lastPlain) : SendQueue::ifRefused(lastPlain);
            op.remove(0, 1);
        }
        last = op.startsWith('%') ? queue.appendMessage(op.mid(1), tie) : queue.append(op, tie);
        if (tie.owner == 0)
            lastPlain = last;
    }
    while (take()) {
    }
    QCOMPARE(taken, steps);
}

QTEST_GUILESS_MAIN(TestSendQueue)
#include "tst_sendqueue.moc"
