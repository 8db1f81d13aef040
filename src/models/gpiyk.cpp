/*
 * Translates between the GPI items of the device and the tables behind the GPI properties.
 * receivedDataGpi cuts a report into key sections and value, picks the branch by kind and key, and
 * hands the two-dimensional tables to receivedAssign and receivedMute; each accepted value is
 * marked as reported, stored and then signalled, changed or not. The setters only build SET texts
 * and leave m_gpi alone, so the getters keep returning what the device last reported. Indices are
 * 0-based on the screen side and 1-based in the items.
 */
#include "gpiyk.h"

#include "commandtext.h"
#include "resetnotifier.h"

#include <QDebug>

using command::refusedText;
using command::word;

namespace {

// Words of the GPI values and mute keys; the catalogue holds the key words.
const QString muteInWord = QStringLiteral("IN");
const QString muteOutWord = QStringLiteral("OUT");
const QString onWord = QStringLiteral("ON");
const QString offWord = QStringLiteral("OFF");
// The function flags travel as these two words: true is sent as EXTEND and false as LOCAL, for
// switches and LEDs alike.
const QString extendWord = QStringLiteral("EXTEND");
const QString localWord = QStringLiteral("LOCAL");
// Words of the LED mode, which is kept as a flag here, whereas the switch mode is kept as the
// device's own text.
const QString muteOnWord = QStringLiteral("MUTE_ON");
const QString muteOffWord = QStringLiteral("MUTE_OFF");

// The keys of the device have at most four sections: KIND/n/KEY/k.
constexpr int maxKeySections = 4;

template <typename T, std::size_t N>
QList<T> listOf(const std::array<T, N>& row)
{
    // The order of the row is kept, so list index 0 is the device's number 1.
    QList<T> list;
    list.reserve(int(N));
    for (const T& v : row)
        list.append(v);
    return list;
}

// A decimal number of a key section; 0 when it is not one.
int number(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // Zero doubles as the error value because the device counts from 1: inRange then drops bad
    // text, a missing section and a real 0 in one test.
    return ok ? n : 0;
}

bool inRange(int n, int count)
{
    // Tests the device's 1-based number. It has to pass before n - 1 is used as an index.
    return n >= 1 && n <= count;
}

// A key whose slot or channel number follows without a separator (IN3).
QString slotKey(const QString& key, qint64 y)
{
    // The key IN with y = 2 becomes IN3. Taking y in 64 bits keeps the + 1 from overflowing for
    // the largest int.
    return key + QString::number(y + 1);
}

void unimplemented(const QString& item)
{
    qDebug() << "receivedDataGpi" << "未実装" << item;
}

} // namespace

// receivedMute checks the terminal number of switches and LEDs against SWITCH_COUNT alone, and
// setGpiSwitchFunctionAll loops over both kinds with it. With unequal counts they would miss LEDs
// or run past their tables.
static_assert(Gpi::LED_COUNT == Gpi::SWITCH_COUNT, "the mute rule serves both tables");
// receivedAssign bounds switches and controls by the same ASSIGN_TERMINAL_COUNT.
static_assert(Gpi::CONTROL_COUNT == Gpi::ASSIGN_TERMINAL_COUNT, "the assign rule serves both tables");

GpiYK::GpiYK(QObject* parent)
    : ReportedModel(parent)
{
    addReportedProperties({});
}

void GpiYK::setMixerProtocol(MixerProtocol* client)
{
    m_link.bind(client);
}

void GpiYK::sendSet(const QString& text) const
{
    if (!m_link.isBound()) {
        qDebug() << "GpiYK" << "no protocol client, dropped" << text;
        return;
    }
    m_link.set(text);
}

void GpiYK::sendGet(const QString& text) const
{
    if (!m_link.isBound()) {
        qDebug() << "GpiYK" << "no protocol client, dropped" << text;
        return;
    }
    m_link.get(text);
}

void GpiYK::initialize()
{
    // The order matters: the busy marker goes in front of the reads and the CID marker behind
    // them, so that the end of the batch is not announced before its keys have been asked for.
    sendGet(QStringLiteral(" APPINTERNAL/SHOWBUSY:GPIGET"));
    sendGet(command::keyItems(Gpi::PARAM, m_gpi.getInitializeStrings()));
    sendGet(QStringLiteral(" CID:GPIGET"));
}

void GpiYK::resetState()
{
    ResetNotifier changes(*this);
    // Assigns only the GpiFields part of m_gpi, which puts the reported values back to their
    // defaults and leaves alone whatever Gpi holds beyond it.
    static_cast<GpiFields&>(m_gpi) = GpiFields();
    clearReported();
    // Comes after the wipe, so a listener that reads a property on the signal gets the default and
    // not the old device's value.
    changes.emitChanged();
}

void GpiYK::receivedDataGpi(QString item)
{
    // Exactly one colon is required: an item without a value, or with a second colon inside the
    // value, is dropped without a log line. KIND/2/KEY/IN3:ON gives the value ON and the sections
    // KIND, 2, KEY and IN3.
    const QStringList parts = item.split(u':');
    if (parts.size() != 2)
        return;
    const QString& value = parts.at(1);
    const QStringList sections = parts.at(0).split(u'/');
    if (sections.size() > maxKeySections) {
        unimplemented(item);
        return;
    }
    // Shorter keys are normal, as a mode has no fourth section. A missing section reads as empty
    // text instead of running off the list.
    const auto section = [&sections](int i) { return i < sections.size() ? sections.at(i) : QString(); };
    const QString s0 = section(0);
    const QString s1 = section(1);
    const QString s2 = section(2);
    const QString s3 = section(3);
    // Becomes 0 when the second section is a word, as in the control function's key; that branch
    // does not use n.
    const int n = number(s1);

    // Every terminal has its own property and so its own signal. The entry at n - 1 must belong to
    // terminal n, or a report would refresh the wrong property.
    static const Signal switchAssignChanged[] = {
        &GpiYK::gpiSwitch1AssignChanged, &GpiYK::gpiSwitch2AssignChanged,
        &GpiYK::gpiSwitch3AssignChanged, &GpiYK::gpiSwitch4AssignChanged,
    };
    static const Signal controlAssignChanged[] = {
        &GpiYK::gpiControl1AssignChanged, &GpiYK::gpiControl2AssignChanged,
        &GpiYK::gpiControl3AssignChanged, &GpiYK::gpiControl4AssignChanged,
    };
    // receivedMute takes this as a reference to an array of exactly SWITCH_COUNT entries, so a
    // missing or extra entry does not compile. A wrong order does compile.
    static const Signal switchMuteInChanged[] = {
        &GpiYK::gpiSwitch1MuteInChanged, &GpiYK::gpiSwitch2MuteInChanged,
        &GpiYK::gpiSwitch3MuteInChanged, &GpiYK::gpiSwitch4MuteInChanged,
        &GpiYK::gpiSwitch5MuteInChanged, &GpiYK::gpiSwitch6MuteInChanged,
        &GpiYK::gpiSwitch7MuteInChanged, &GpiYK::gpiSwitch8MuteInChanged,
    };
    static const Signal switchMuteOutChanged[] = {
        &GpiYK::gpiSwitch1MuteOutChanged, &GpiYK::gpiSwitch2MuteOutChanged,
        &GpiYK::gpiSwitch3MuteOutChanged, &GpiYK::gpiSwitch4MuteOutChanged,
        &GpiYK::gpiSwitch5MuteOutChanged, &GpiYK::gpiSwitch6MuteOutChanged,
        &GpiYK::gpiSwitch7MuteOutChanged, &GpiYK::gpiSwitch8MuteOutChanged,
    };
    // The LED tables pass through the same parameters as the switch tables, which works because
    // both counts are equal.
    static const Signal ledMuteInChanged[] = {
        &GpiYK::gpiLed1MuteInChanged, &GpiYK::gpiLed2MuteInChanged,
        &GpiYK::gpiLed3MuteInChanged, &GpiYK::gpiLed4MuteInChanged,
        &GpiYK::gpiLed5MuteInChanged, &GpiYK::gpiLed6MuteInChanged,
        &GpiYK::gpiLed7MuteInChanged, &GpiYK::gpiLed8MuteInChanged,
    };
    static const Signal ledMuteOutChanged[] = {
        &GpiYK::gpiLed1MuteOutChanged, &GpiYK::gpiLed2MuteOutChanged,
        &GpiYK::gpiLed3MuteOutChanged, &GpiYK::gpiLed4MuteOutChanged,
        &GpiYK::gpiLed5MuteOutChanged, &GpiYK::gpiLed6MuteOutChanged,
        &GpiYK::gpiLed7MuteOutChanged, &GpiYK::gpiLed8MuteOutChanged,
    };

    // Kinds and keys are compared with exact case. Behind a known key, a terminal number out of
    // range is dropped silently, while an unknown kind or key is logged.
    if (s0 == Gpi::PARAM_SWITCH) {
        if (s2 == Gpi::PARAM_ASSIGN) {
            receivedAssign("gpiSwitch", m_gpi.switchAssign, switchAssignChanged, n, number(s3), value);
        } else if (s2 == Gpi::PARAM_MUTE) {
            receivedMute("gpiSwitch", m_gpi.switchMuteIn, m_gpi.switchMuteOut, switchMuteInChanged,
                         switchMuteOutChanged, n, s3, value, item);
        } else if (s2 == Gpi::PARAM_MODE) {
            if (inRange(n, Gpi::SWITCH_COUNT)) {
                markReported("gpiSwitchMode", n - 1);
                // The mode word is stored as it came, without a check against known words.
                m_gpi.switchMode[n - 1] = value;
                emit gpiSwitchModeChanged();
            }
        } else if (s2 == Gpi::PARAM_STATUS) {
            // The switch state is not kept.
        } else if (s2 == Gpi::PARAM_FUNCTION) {
            if (inRange(n, Gpi::SWITCH_COUNT)) {
                markReported("gpiSwitchFunction", n - 1);
                // Any word other than EXTEND, LOCAL included, reads as false.
                m_gpi.switchFunction[n - 1] = value == extendWord;
                emit gpiSwitchFunctionChanged();
            }
        } else {
            unimplemented(item);
        }
    } else if (s0 == Gpi::PARAM_LED) {
        if (s2 == Gpi::PARAM_MUTE) {
            receivedMute("gpiLed", m_gpi.ledMuteIn, m_gpi.ledMuteOut, ledMuteInChanged, ledMuteOutChanged, n, s3,
                         value, item);
        } else if (s2 == Gpi::PARAM_MODE) {
            if (inRange(n, Gpi::LED_COUNT)) {
                markReported("gpiLedMode", n - 1);
                // True stands for MUTE_ON, the same meaning setGpiLedMode gives its flag.
                m_gpi.ledMode[n - 1] = value == muteOnWord;
                emit gpiLedModeChanged();
            }
        } else if (s2 == Gpi::PARAM_STATUS) {
            if (inRange(n, Gpi::LED_COUNT)) {
                markReported("gpiLedStatus", n - 1);
                m_gpi.ledStatus[n - 1] = value == onWord;
                emit gpiLedStatusChanged();
            }
        } else if (s2 == Gpi::PARAM_FUNCTION) {
            if (inRange(n, Gpi::LED_COUNT)) {
                markReported("gpiLedFunction", n - 1);
                m_gpi.ledFunction[n - 1] = value == extendWord;
                emit gpiLedFunctionChanged();
            }
        } else {
            unimplemented(item);
        }
    } else if (s0 == Gpi::PARAM_CONTROL) {
        if (s2 == Gpi::PARAM_ASSIGN) {
            receivedAssign("gpiControl", m_gpi.controlAssign, controlAssignChanged, n, number(s3), value);
        } else if (s1 == Gpi::PARAM_FUNCTION) {
            // This key has no terminal number: the word stands in the second section, where the
            // other keys carry n. There is one value for all controls, hence the mark without an
            // index.
            qDebug() << "gpiControlFunctionきた" << value;
            markReported("gpiControlFunction");
            m_gpi.controlFunction = value;
            emit gpiControlFunctionChanged();
        } else {
            unimplemented(item);
        }
    } else {
        unimplemented(item);
    }
}

void GpiYK::receivedAssign(const char* kind,
                           Gpi::Table<QString, Gpi::ASSIGN_TERMINAL_COUNT, Gpi::ASSIGN_SLOT_COUNT>& table,
                           const Signal (&changed)[Gpi::ASSIGN_TERMINAL_COUNT], int n, int k, const QString& value)
{
    // Both numbers are checked before anything is marked, so a bad item leaves no trace in the
    // table or in the reported marks.
    if (!inRange(n, Gpi::ASSIGN_TERMINAL_COUNT) || !inRange(k, Gpi::ASSIGN_SLOT_COUNT))
        return;
    // The name must equal the property's name: gpiSwitch with n = 2 gives gpiSwitch2Assign, and k
    // = 3 marks its element 2. The temporary array lives until the end of the statement, so the
    // pointer holds during the call.
    markReported(QByteArray(kind + QByteArray::number(n) + "Assign").constData(), k - 1);
    table[n - 1][k - 1] = value;
    // The value is already stored at this point, so a listener that calls the getter from the
    // signal sees the new text.
    const Signal signal = changed[n - 1];
    emit(this->*signal)();
}

void GpiYK::receivedMute(const char* kind, MuteTable& in, MuteTable& out,
                         const Signal (&inChanged)[Gpi::SWITCH_COUNT], const Signal (&outChanged)[Gpi::SWITCH_COUNT],
                         int n, const QString& channel, const QString& value, const QString& item)
{
    // The kind word is found ignoring case but removed only in capitals, so
    // "in3" reads as no number and is dropped.
    MuteTable* table = nullptr;
    // Set together with table in both branches below, so the signal always belongs to the
    // direction that was written.
    const Signal* changed = nullptr;
    QString digits = channel;
    if (channel.startsWith(muteInWord, Qt::CaseInsensitive)) {
        // IN3 leaves 3, which becomes column 2 of the terminal's row. A bare IN leaves nothing,
        // reads as 0 and is dropped by the range test.
        digits.remove(muteInWord);
        table = &in;
        changed = inChanged;
    } else if (channel.startsWith(muteOutWord, Qt::CaseInsensitive)) {
        digits.remove(muteOutWord);
        table = &out;
        changed = outChanged;
    } else {
        qDebug() << "receivedDataGpi" << "out of range" << item;
        return;
    }
    const int c = number(digits);
    if (!inRange(n, Gpi::SWITCH_COUNT) || !inRange(c, Gpi::MUTE_TARGET_COUNT))
        return;
    // Completes the property name: gpiLed with n = 4 and the out table gives gpiLed4MuteOut.
    const char* direction = table == &in ? "MuteIn" : "MuteOut";
    markReported(QByteArray(kind + QByteArray::number(n) + direction).constData(), c - 1);
    (*table)[n - 1][c - 1] = value == onWord;
    // The index binds before the member pointer, so this picks the signal of terminal n and then
    // emits it on this object.
    emit(this->*changed[n - 1])();
}

// One getter per terminal, because each row is a property of its own; terminal 1 is row 0. The
// list is a copy, so changing it does not reach the model.
QList<QString> GpiYK::gpiSwitch1Assign() const
{
    return listOf(m_gpi.switchAssign[0]);
}

QList<QString> GpiYK::gpiSwitch2Assign() const
{
    return listOf(m_gpi.switchAssign[1]);
}

QList<QString> GpiYK::gpiSwitch3Assign() const
{
    return listOf(m_gpi.switchAssign[2]);
}

QList<QString> GpiYK::gpiSwitch4Assign() const
{
    return listOf(m_gpi.switchAssign[3]);
}

// Element c - 1 is the flag last reported for IN channel c of this switch, true for ON.
QList<bool> GpiYK::gpiSwitch1MuteIn() const
{
    return listOf(m_gpi.switchMuteIn[0]);
}

QList<bool> GpiYK::gpiSwitch2MuteIn() const
{
    return listOf(m_gpi.switchMuteIn[1]);
}

QList<bool> GpiYK::gpiSwitch3MuteIn() const
{
    return listOf(m_gpi.switchMuteIn[2]);
}

QList<bool> GpiYK::gpiSwitch4MuteIn() const
{
    return listOf(m_gpi.switchMuteIn[3]);
}

QList<bool> GpiYK::gpiSwitch5MuteIn() const
{
    return listOf(m_gpi.switchMuteIn[4]);
}

QList<bool> GpiYK::gpiSwitch6MuteIn() const
{
    return listOf(m_gpi.switchMuteIn[5]);
}

QList<bool> GpiYK::gpiSwitch7MuteIn() const
{
    return listOf(m_gpi.switchMuteIn[6]);
}

QList<bool> GpiYK::gpiSwitch8MuteIn() const
{
    return listOf(m_gpi.switchMuteIn[7]);
}

// The same layout for the OUT channels, filled by receivedMute from items whose last section
// starts with OUT.
QList<bool> GpiYK::gpiSwitch1MuteOut() const
{
    return listOf(m_gpi.switchMuteOut[0]);
}

QList<bool> GpiYK::gpiSwitch2MuteOut() const
{
    return listOf(m_gpi.switchMuteOut[1]);
}

QList<bool> GpiYK::gpiSwitch3MuteOut() const
{
    return listOf(m_gpi.switchMuteOut[2]);
}

QList<bool> GpiYK::gpiSwitch4MuteOut() const
{
    return listOf(m_gpi.switchMuteOut[3]);
}

QList<bool> GpiYK::gpiSwitch5MuteOut() const
{
    return listOf(m_gpi.switchMuteOut[4]);
}

QList<bool> GpiYK::gpiSwitch6MuteOut() const
{
    return listOf(m_gpi.switchMuteOut[5]);
}

QList<bool> GpiYK::gpiSwitch7MuteOut() const
{
    return listOf(m_gpi.switchMuteOut[6]);
}

QList<bool> GpiYK::gpiSwitch8MuteOut() const
{
    return listOf(m_gpi.switchMuteOut[7]);
}

// From here one list covers all switches, with the switch number minus one as the index, unlike
// the per-terminal rows above.
QList<QString> GpiYK::gpiSwitchMode() const
{
    return listOf(m_gpi.switchMode);
}

QList<bool> GpiYK::gpiSwitchFunction() const
{
    return listOf(m_gpi.switchFunction);
}

// LED rows come from tables of their own; a switch report does not touch them.
QList<bool> GpiYK::gpiLed1MuteIn() const
{
    return listOf(m_gpi.ledMuteIn[0]);
}

QList<bool> GpiYK::gpiLed2MuteIn() const
{
    return listOf(m_gpi.ledMuteIn[1]);
}

QList<bool> GpiYK::gpiLed3MuteIn() const
{
    return listOf(m_gpi.ledMuteIn[2]);
}

QList<bool> GpiYK::gpiLed4MuteIn() const
{
    return listOf(m_gpi.ledMuteIn[3]);
}

QList<bool> GpiYK::gpiLed5MuteIn() const
{
    return listOf(m_gpi.ledMuteIn[4]);
}

QList<bool> GpiYK::gpiLed6MuteIn() const
{
    return listOf(m_gpi.ledMuteIn[5]);
}

QList<bool> GpiYK::gpiLed7MuteIn() const
{
    return listOf(m_gpi.ledMuteIn[6]);
}

QList<bool> GpiYK::gpiLed8MuteIn() const
{
    return listOf(m_gpi.ledMuteIn[7]);
}

QList<bool> GpiYK::gpiLed1MuteOut() const
{
    return listOf(m_gpi.ledMuteOut[0]);
}

QList<bool> GpiYK::gpiLed2MuteOut() const
{
    return listOf(m_gpi.ledMuteOut[1]);
}

QList<bool> GpiYK::gpiLed3MuteOut() const
{
    return listOf(m_gpi.ledMuteOut[2]);
}

QList<bool> GpiYK::gpiLed4MuteOut() const
{
    return listOf(m_gpi.ledMuteOut[3]);
}

QList<bool> GpiYK::gpiLed5MuteOut() const
{
    return listOf(m_gpi.ledMuteOut[4]);
}

QList<bool> GpiYK::gpiLed6MuteOut() const
{
    return listOf(m_gpi.ledMuteOut[5]);
}

QList<bool> GpiYK::gpiLed7MuteOut() const
{
    return listOf(m_gpi.ledMuteOut[6]);
}

QList<bool> GpiYK::gpiLed8MuteOut() const
{
    return listOf(m_gpi.ledMuteOut[7]);
}

QList<bool> GpiYK::gpiLedMode() const
{
    return listOf(m_gpi.ledMode);
}

// Filled from the device's reports alone: setGpiLedStatus sends the request but does not change
// this list.
QList<bool> GpiYK::gpiLedStatus() const
{
    return listOf(m_gpi.ledStatus);
}

QList<bool> GpiYK::gpiLedFunction() const
{
    return listOf(m_gpi.ledFunction);
}

QList<QString> GpiYK::gpiControl1Assign() const
{
    return listOf(m_gpi.controlAssign[0]);
}

QList<QString> GpiYK::gpiControl2Assign() const
{
    return listOf(m_gpi.controlAssign[1]);
}

QList<QString> GpiYK::gpiControl3Assign() const
{
    return listOf(m_gpi.controlAssign[2]);
}

QList<QString> GpiYK::gpiControl4Assign() const
{
    return listOf(m_gpi.controlAssign[3]);
}

// A single text for all controls, kept exactly as reported.
QString GpiYK::gpiControlFunction() const
{
    return m_gpi.controlFunction;
}

// Builds GPI/kind/number/key:value, where command::item turns the 0-based x into the device's
// number, so x = 1 addresses terminal 2.
void GpiYK::sendTerminal(const QString& kind, qint64 x, const QString& key, const QString& value) const
{
    sendSet(command::item(command::path(Gpi::PARAM, kind), x, key, value));
}

void GpiYK::setGpiSwitchAssign(int x, int y, const QString& s)
{
    // Free text is checked before it goes into a command. The setters that take a flag need no
    // such check, since they choose between two fixed words.
    if (!refusedText("setGpiSwitchAssign", s))
        sendTerminal(Gpi::PARAM_SWITCH, x, slotKey(Gpi::PARAM_ASSIGN + u'/', y), s);
}

void GpiYK::setGpiSwitchMuteIn(int x, int y, bool b)
{
    // Mirrors what receivedMute takes apart: y = 2 and true end the item in IN3:ON.
    sendTerminal(Gpi::PARAM_SWITCH, x, slotKey(Gpi::PARAM_MUTE + u'/' + muteInWord, y), word(b, onWord, offWord));
}

void GpiYK::setGpiSwitchMuteOut(int x, int y, bool b)
{
    sendTerminal(Gpi::PARAM_SWITCH, x, slotKey(Gpi::PARAM_MUTE + u'/' + muteOutWord, y), word(b, onWord, offWord));
}

void GpiYK::setGpiSwitchMode(int x, const QString& s)
{
    if (!refusedText("setGpiSwitchMode", s))
        sendTerminal(Gpi::PARAM_SWITCH, x, Gpi::PARAM_MODE, s);
}

void GpiYK::setGpiSwitchFunction(int x, bool b)
{
    sendTerminal(Gpi::PARAM_SWITCH, x, Gpi::PARAM_FUNCTION, word(b, extendWord, localWord));
}

void GpiYK::setGpiLedMuteIn(int x, int y, bool b)
{
    sendTerminal(Gpi::PARAM_LED, x, slotKey(Gpi::PARAM_MUTE + u'/' + muteInWord, y), word(b, onWord, offWord));
}

void GpiYK::setGpiLedMuteOut(int x, int y, bool b)
{
    sendTerminal(Gpi::PARAM_LED, x, slotKey(Gpi::PARAM_MUTE + u'/' + muteOutWord, y), word(b, onWord, offWord));
}

void GpiYK::setGpiLedMute(int x, bool inout, int y, bool b)
{
    // True selects the IN channels and false the OUT channels.
    if (inout)
        setGpiLedMuteIn(x, y, b);
    else
        setGpiLedMuteOut(x, y, b);
}

void GpiYK::setGpiLedMode(int x, bool b)
{
    // Must stay the inverse of the LED mode branch in receivedDataGpi, or the flag would come back
    // flipped.
    sendTerminal(Gpi::PARAM_LED, x, Gpi::PARAM_MODE, word(b, muteOnWord, muteOffWord));
}

void GpiYK::setGpiLedStatus(int x, bool b)
{
    sendTerminal(Gpi::PARAM_LED, x, Gpi::PARAM_STATUS, word(b, onWord, offWord));
}

void GpiYK::setGpiLedFunction(int x, bool b)
{
    sendTerminal(Gpi::PARAM_LED, x, Gpi::PARAM_FUNCTION, word(b, extendWord, localWord));
}

void GpiYK::setGpiControlAssign(int x, int y, const QString& s)
{
    if (!refusedText("setGpiControlAssign", s))
        sendTerminal(Gpi::PARAM_CONTROL, x, slotKey(Gpi::PARAM_ASSIGN + u'/', y), s);
}

void GpiYK::setGpiControlFunction(const QString& s)
{
    // Put together by hand, because command::item would insert a terminal number that this key
    // does not have.
    if (!refusedText("setGpiControlFunction", s))
        sendSet(Gpi::PARAM + u'/' + Gpi::PARAM_CONTROL + u'/' + Gpi::PARAM_FUNCTION + u':' + s);
}

void GpiYK::setGpiSwitchFunctionAll(bool b)
{
    // Each item is followed by a blank; the protocol client drops the last.
    const QString& value = word(b, extendWord, localWord);
    // Gathers all items into one text, so that the whole change is handed over in a single call:
    // first the 8 switches, then the 8 LEDs.
    QString text;
    for (const QString* kind : {&Gpi::PARAM_SWITCH, &Gpi::PARAM_LED}) {
        // n already counts from 1 like the device, so it is written as it is; going through
        // sendTerminal would add one more. The shared bound holds because LED_COUNT equals
        // SWITCH_COUNT.
        for (int n = 1; n <= Gpi::SWITCH_COUNT; ++n) {
            text += Gpi::PARAM + u'/' + *kind + u'/' + QString::number(n) + u'/' + Gpi::PARAM_FUNCTION + u':' + value
                + u' ';
        }
    }
    sendSet(text);
}
