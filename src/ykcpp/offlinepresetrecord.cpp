#include "offlinepresetrecord.h"

#include "w74.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

Q_LOGGING_CATEGORY(lcPresetRecord, "kelmara.presetrecord")

namespace {

constexpr int formatValue = 2;
constexpr int channels = 16;
constexpr int terminals = 8;
constexpr int pairsPerTerminal = 32;
// The writer fills only half of a terminal's pairs; the reader takes all.
constexpr int assignLimit = 16;
constexpr quint8 unusedByte = 0xFF;
constexpr quint8 targetInput = 0;
constexpr quint8 targetOutput = 1;

namespace off {
constexpr int format = 0x000;
constexpr int deviceName = 0x004;
constexpr int slot = 0x00C;
constexpr int gain = 0x010;
constexpr int pad = 0x020;
constexpr int phantom = 0x030;
constexpr int refDigital = 0x040;
constexpr int refAnalog = 0x042;
constexpr int sample = 0x044;
constexpr int switchMode = 0x048;
constexpr int ledMode = 0x050;
constexpr int switchFunction = 0x168;
constexpr int ledFunction = 0x170;
constexpr int ledType = 0x178;
constexpr int inputMute = 0x180;
constexpr int outputMute = 0x190;
constexpr int inputName = 0x1A0;
constexpr int outputName = 0x220;
constexpr int controlFunction = 0x2A0;
constexpr int headroom = 0x2A1;
constexpr int slotAgain = 0x2A4;
constexpr int presetName = 0x2A8;
constexpr int switchAssign = 0x368;
constexpr int ledAssign = 0x568;
constexpr int assignEnd = 0x768;
constexpr int brightness = 0xC00;
constexpr int dhcp = 0xC64;
constexpr int password = 0xC68;
constexpr int ip = 0xC7C;
constexpr int subnet = 0xC80;
constexpr int gateway = 0xC84;
constexpr int batteryMin = 0xC88;
constexpr int batteryAlert = 0xC8A;
constexpr int batteryPermit = 0xC8C;
constexpr int danteName = 0xCB0;
} // namespace off

namespace width {
constexpr int channelName = 8;
constexpr int deviceName = 8;
constexpr int presetName = 96;
constexpr int password = 20;
constexpr int danteName = 40;
} // namespace width

// Code tables: a text's position is its stored code; anything unlisted takes
// the code after the last entry unless the field says otherwise.
const QStringList digitalLevels{"9", "14", "16", "18", "20"};
const QStringList analogLevels{"6", "4", "0"};
const QStringList headrooms{"9", "14", "16", "18", "20", "REFLEVEL"};
const QStringList switchModes{"TOGGLE", "HOLD_ON", "HOLD_OFF"};
const QStringList controlFunctions{"LOCAL", "EXTEND", "INDIVIDUAL"};

int codeOf(const QStringList& table, const QStringRef& value)
{
    for (int code = 0; code < table.size(); ++code) {
        if (table.at(code) == value)
            return code;
    }
    return table.size() - 1;
}

// Non-numbers read as 0, as the device would.
int toInt(const QStringRef& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// The '/'-separated parts of a key, read in place. No key has more than
// five parts; the writer never looks past the fifth.
struct Keys
{
    static constexpr int Kept = 5;
    QStringRef part[Kept];
    int count = 0; // at most Kept

    int size() const { return count; }
    const QStringRef& at(int index) const { return part[index]; }
};

class RecordWriter
{
public:
    explicit RecordWriter(int slot)
        : m_record(OfflinePresetRecord::Size, '\0')
        , m_data(m_record.data())
    {
        std::fill(m_data + off::switchAssign, m_data + off::assignEnd, char(unusedByte));
        put32(off::format, formatValue);
        put16(off::slot, slot);
        put16(off::slotAgain, slot);
        const QString name = QStringLiteral("PRESET %1").arg(slot + 1);
        putText(off::presetName, width::presetName, QStringRef(&name), '\0');
    }

    void apply(const QString& given);

    QByteArray finish()
    {
        put32(OfflinePresetRecord::ChecksumOffset, quint32(OfflinePresetRecord::checksum(m_record)));
        return m_record;
    }

private:
    void device(const Keys& p, const QStringRef& value, const QString& line);
    void analogIn(const Keys& p, const QStringRef& value, const QString& line);
    void analogOut(const Keys& p, const QStringRef& value, const QString& line);
    void gpi(const Keys& p, const QStringRef& value, const QString& line);
    void assign(const Keys& p, const QStringRef& value, const QString& line, bool led, int k);
    void battery(const Keys& p, const QStringRef& value, const QString& line);
    void network(const Keys& p, const QStringRef& value, const QString& line);

    void put8(int at, int value) { m_data[at] = char(value & 0xFF); }
    // Little-endian, byte by byte.
    void put16(int at, int value)
    {
        put8(at, value);
        put8(at + 1, value >> 8);
    }
    void put32(int at, quint32 value)
    {
        put16(at, int(value & 0xFFFF));
        put16(at + 2, int(value >> 16));
    }
    void putSwitch(int at, const QStringRef& value) { put8(at, value == QLatin1String("ON") ? 1 : 0); }
    // Cut on a character boundary so the record never holds half a character.
    void putText(int at, int width, const QStringRef& text, char pad)
    {
        char* out = m_data + at;
        // ASCII is its own UTF-8, one byte a character: no conversion needed.
        if (std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() < 0x80; })) {
            for (int i = 0; i < width; ++i)
                out[i] = i < text.size() ? char(text.at(i).unicode()) : pad;
            return;
        }
        const QByteArray bytes = W74::shrinkByByte(text.toString(), width).toUtf8().left(width);
        for (int i = 0; i < width; ++i)
            out[i] = i < bytes.size() ? bytes.at(i) : pad;
    }
    void putAddress(int at, const QStringRef& value, const QString& line);
    void putTenths(int at, const QStringRef& value);

    static void notNeeded(const QString& line) { qCDebug(lcPresetRecord).noquote() << "makePresetData 要らない" << line; }
    static void unknown(const QString& line) { qCDebug(lcPresetRecord).noquote() << "makePresetData ないよ!" << line; }
    static void skipped(const QString& line) { qCDebug(lcPresetRecord).noquote() << "makePresetData skipped" << line; }

    QByteArray m_record;
    char* m_data; // m_record's bytes, written without a detach check each time
    int m_switchCount[terminals] = {};
    int m_ledCount[terminals] = {};
};

template <int N> bool is(const Keys& p, int index, const char (&keyword)[N])
{
    return index < p.size() && p.at(index).startsWith(QLatin1String(keyword, N - 1), Qt::CaseInsensitive);
}

void RecordWriter::apply(const QString& given)
{
    // Lines are read in place; only the rare one with a carriage return or a
    // quote takes a cleaned copy.
    QString stripped;
    const QString* text = &given;
    if (given.contains(QLatin1Char('\r'))) {
        stripped = given;
        stripped.remove(QLatin1Char('\r'));
        text = &stripped;
    }
    const QString& line = *text;
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        skipped(line);
        return;
    }
    // The value is everything after the first colon: "AB:CD" stays whole.
    QStringRef value = line.midRef(colon + 1);
    QString unquoted;
    if (value.contains(QLatin1Char('"'))) {
        unquoted = value.toString();
        unquoted.remove(QLatin1Char('"'));
        value = QStringRef(&unquoted);
    }
    const QStringRef key = line.leftRef(colon);
    Keys p;
    for (int start = 0; p.count < Keys::Kept; ++p.count) {
        const int slash = key.indexOf(QLatin1Char('/'), start);
        if (slash < 0) {
            p.part[p.count++] = key.mid(start);
            break;
        }
        p.part[p.count] = key.mid(start, slash - start);
        start = slash + 1;
    }

    // No keyword here starts another, so the order only sets the speed:
    // the most frequent first.
    if (is(p, 0, "GPI"))
        gpi(p, value, line);
    else if (is(p, 0, "ANLGIN"))
        analogIn(p, value, line);
    else if (is(p, 0, "ANLGOUT"))
        analogOut(p, value, line);
    else if (is(p, 0, "DEVICE"))
        device(p, value, line);
    else if (is(p, 0, "BATTERY"))
        battery(p, value, line);
    else if (is(p, 0, "LED")) {
        if (is(p, 1, "BRIGHT"))
            put8(off::brightness, toInt(value));
        else
            unknown(line);
    } else if (is(p, 0, "NETWORK"))
        network(p, value, line);
    else if (is(p, 0, "PRIORITY") || is(p, 0, "PRESET"))
        notNeeded(line);
    else
        unknown(line);
}

void RecordWriter::device(const Keys& p, const QStringRef& value, const QString& line)
{
    if (is(p, 1, "NAME"))
        putText(off::deviceName, width::deviceName, value, ' ');
    else if (is(p, 1, "DANTENAME"))
        putText(off::danteName, width::danteName, value, '\0');
    else if (is(p, 1, "REFLEVEL")) {
        if (is(p, 2, "DIGITAL"))
            put16(off::refDigital, codeOf(digitalLevels, value));
        else if (is(p, 2, "ANALOG"))
            put16(off::refAnalog, codeOf(analogLevels, value));
        else
            unknown(line);
    } else if (is(p, 1, "SAMPLE")) {
        // Accept the signed and the unsigned 32-bit range, so every value the
        // record recalls is read back unchanged.
        bool ok = false;
        const qint64 rate = value.toLongLong(&ok, 10);
        const bool fits = ok && rate >= std::numeric_limits<qint32>::min() && rate <= std::numeric_limits<quint32>::max();
        put32(off::sample, fits ? quint32(rate) : 0);
    } else if (is(p, 1, "UNITID"))
        notNeeded(line);
    else if (is(p, 1, "HEADROOM"))
        put8(off::headroom, codeOf(headrooms, value));
    else
        unknown(line);
}

void RecordWriter::analogIn(const Keys& p, const QStringRef& value, const QString& line)
{
    const int c = p.size() >= 3 ? toInt(p.at(1)) : 0;
    if (c < 1 || c > channels) {
        skipped(line);
        return;
    }
    const int i = c - 1;
    if (is(p, 2, "GAIN"))
        put8(off::gain + i, toInt(value));
    else if (is(p, 2, "PAD"))
        putSwitch(off::pad + i, value);
    else if (is(p, 2, "PHANT"))
        putSwitch(off::phantom + i, value);
    else if (is(p, 2, "MUTE"))
        putSwitch(off::inputMute + i, value);
    else if (is(p, 2, "NAME"))
        putText(off::inputName + i * width::channelName, width::channelName, value, '\0');
    else
        unknown(line);
}

void RecordWriter::analogOut(const Keys& p, const QStringRef& value, const QString& line)
{
    const int c = p.size() >= 3 ? toInt(p.at(1)) : 0;
    if (c < 1 || c > channels) {
        skipped(line);
        return;
    }
    const int i = c - 1;
    if (is(p, 2, "MUTE"))
        putSwitch(off::outputMute + i, value);
    else if (is(p, 2, "NAME"))
        putText(off::outputName + i * width::channelName, width::channelName, value, '\0');
    else
        unknown(line);
}

void RecordWriter::gpi(const Keys& p, const QStringRef& value, const QString& line)
{
    const bool isSwitch = is(p, 1, "SWITCH");
    const bool isLed = !isSwitch && is(p, 1, "LED");
    if (isSwitch || isLed) {
        const int k = p.size() >= 4 ? toInt(p.at(2)) : 0;
        if (k < 1 || k > terminals) {
            skipped(line);
            return;
        }
        const int i = k - 1;
        if (is(p, 3, "MUTE"))
            assign(p, value, line, isLed, k);
        else if (is(p, 3, "MODE")) {
            if (isSwitch)
                put8(off::switchMode + i, codeOf(switchModes, value));
            else
                put8(off::ledMode + i, value == QLatin1String("MUTE_ON") ? 0 : 1);
        } else if (is(p, 3, "FUNCTION"))
            put8((isSwitch ? off::switchFunction : off::ledFunction) + i, value == QLatin1String("LOCAL") ? 0 : 1);
        else if (isLed && is(p, 3, "TYPE"))
            put8(off::ledType + i, value == QLatin1String("HOLD") ? 0 : 1);
        else
            unknown(line);
    } else if (is(p, 1, "CONTROL")) {
        if (is(p, 2, "FUNCTION"))
            put8(off::controlFunction, codeOf(controlFunctions, value));
        else
            unknown(line);
    } else {
        unknown(line);
    }
}

void RecordWriter::assign(const Keys& p, const QStringRef& value, const QString& line, bool led, int k)
{
    // Targets that are off are simply absent from the record.
    if (value != QLatin1String("ON") || p.size() < 5)
        return;
    qCDebug(lcPresetRecord).noquote() << line.left(line.indexOf(QLatin1Char(':'))) << ":" << value;
    int& count = (led ? m_ledCount : m_switchCount)[k - 1];
    if (count >= assignLimit) {
        qCDebug(lcPresetRecord).noquote() << "makePresetData GPI Assign full" << line;
        return;
    }
    const QStringRef target = p.at(4);
    quint8 type = 0;
    int n = 0;
    if (target.startsWith(QLatin1String("IN"), Qt::CaseInsensitive)) {
        type = targetInput;
        n = toInt(target.mid(2));
    } else if (target.startsWith(QLatin1String("OUT"), Qt::CaseInsensitive)) {
        type = targetOutput;
        n = toInt(target.mid(3));
    }
    // A target the record cannot name (IN257 would alias IN1) takes no place.
    if (n < 1 || n > channels) {
        unknown(line);
        return;
    }
    const int at = (led ? off::ledAssign : off::switchAssign) + (k - 1) * pairsPerTerminal * 2 + count * 2;
    put8(at, type);
    put8(at + 1, n - 1);
    ++count;
}

void RecordWriter::battery(const Keys& p, const QStringRef& value, const QString& line)
{
    if (is(p, 1, "VOLT")) {
        if (is(p, 2, "MIN"))
            putTenths(off::batteryMin, value);
        else if (is(p, 2, "ALERT"))
            putTenths(off::batteryAlert, value);
        else
            unknown(line);
    } else if (is(p, 1, "ALERT")) {
        if (is(p, 2, "PERMIT"))
            putSwitch(off::batteryPermit, value);
        else
            unknown(line);
    } else {
        unknown(line);
    }
}

void RecordWriter::network(const Keys& p, const QStringRef& value, const QString& line)
{
    if (is(p, 1, "PASS"))
        putText(off::password, width::password, value, '\0');
    else if (is(p, 1, "DHCP")) {
        if (is(p, 2, "ENABLE"))
            put8(off::dhcp, value == QLatin1String("ON") ? 0 : 1);
        else
            unknown(line);
    } else if (is(p, 1, "IP"))
        putAddress(off::ip, value, line);
    else if (is(p, 1, "SUB"))
        putAddress(off::subnet, value, line);
    else if (is(p, 1, "GATE"))
        putAddress(off::gateway, value, line);
    else
        unknown(line);
}

void RecordWriter::putAddress(int at, const QStringRef& value, const QString& line)
{
    const QVector<QStringRef> parts = value.split(QLatin1Char('.'));
    if (parts.size() < 4) {
        skipped(line);
        return;
    }
    for (int i = 0; i < 4; ++i)
        put8(at + i, toInt(parts.at(i)));
}

// Single precision on purpose: 10.7f * 10.0f is 107, the double product 106.99.
void RecordWriter::putTenths(int at, const QStringRef& value)
{
    bool ok = false;
    const float volts = value.toFloat(&ok);
    const float tenths = ok ? volts * 10.0f : 0.0f;
    const bool fits = tenths > -1.0f && tenths < 65536.0f;
    put16(at, fits ? int(tenths) : 0);
}

// One line for each [switch, led][terminal][channel][input, output].
constexpr int assignLines = 2 * terminals * channels * 2;

// Every recalled line whose text follows from a code or two, made once: a
// recall shares these and builds only the lines with numbers and names.
struct RecallLines
{
    RecallLines();

    // Indexed by the code read, or by "the first of the two texts".
    QString gainPrefix[channels];
    QString pad[channels][2];
    QString phantom[channels][2];
    QString digital[5];
    QString analog[3];
    QString samplePrefix;
    QString switchMode[terminals][3];
    QString ledMode[terminals][2];
    QString switchFunction[terminals][2];
    QString ledFunction[terminals][2];
    QString ledType[terminals][2];
    QString assign[assignLines][2]; // [led][k][c][type], then off or on
    QString inputMute[channels][2];
    QString outputMute[channels][2];
    QString inputNamePrefix[channels];
    QString outputNamePrefix[channels];
    QString control[3];
    QString headroom[6];
    QString bright[4];
    QString danteNamePrefix;
    QString dhcp[2];
    QString passPrefix;
    QString ipPrefix;
    QString subPrefix;
    QString gatePrefix;
    QString voltMinPrefix;
    QString voltAlertPrefix;
    QString permit[2];

    static const RecallLines& get()
    {
        static const RecallLines lines;
        return lines;
    }
};

RecallLines::RecallLines()
{
    const QString onOff[2] = {QStringLiteral("OFF"), QStringLiteral("ON")};
    for (int c = 1; c <= channels; ++c) {
        const int i = c - 1;
        gainPrefix[i] = QStringLiteral("SET ANLGIN/%1/GAIN:").arg(c);
        inputNamePrefix[i] = QStringLiteral("SET ANLGIN/%1/NAME:").arg(c);
        outputNamePrefix[i] = QStringLiteral("SET ANLGOUT/%1/NAME:").arg(c);
        for (int on = 0; on < 2; ++on) {
            pad[i][on] = QStringLiteral("SET ANLGIN/%1/PAD:").arg(c) + onOff[on];
            phantom[i][on] = QStringLiteral("SET ANLGIN/%1/PHANT:").arg(c) + onOff[on];
            inputMute[i][on] = QStringLiteral("SET ANLGIN/%1/MUTE:").arg(c) + onOff[on];
            outputMute[i][on] = QStringLiteral("SET ANLGOUT/%1/MUTE:").arg(c) + onOff[on];
        }
    }
    for (int code = 0; code < digitalLevels.size(); ++code)
        digital[code] = QStringLiteral("SET DEVICE/REFLEVEL/DIGITAL:") + digitalLevels.at(code);
    for (int code = 0; code < analogLevels.size(); ++code)
        analog[code] = QStringLiteral("SET DEVICE/REFLEVEL/ANALOG:") + analogLevels.at(code);
    samplePrefix = QStringLiteral("SET DEVICE/SAMPLE:");
    for (int k = 1; k <= terminals; ++k) {
        const int i = k - 1;
        for (int code = 0; code < switchModes.size(); ++code)
            switchMode[i][code] = QStringLiteral("SET GPI/SWITCH/%1/MODE:").arg(k) + switchModes.at(code);
        ledMode[i][0] = QStringLiteral("SET GPI/LED/%1/MODE:").arg(k) + "MUTE_ON";
        ledMode[i][1] = QStringLiteral("SET GPI/LED/%1/MODE:").arg(k) + "MUTE_OFF";
        switchFunction[i][0] = QStringLiteral("SET GPI/SWITCH/%1/FUNCTION:").arg(k) + "LOCAL";
        switchFunction[i][1] = QStringLiteral("SET GPI/SWITCH/%1/FUNCTION:").arg(k) + "EXTEND";
        ledFunction[i][0] = QStringLiteral("SET GPI/LED/%1/FUNCTION:").arg(k) + "LOCAL";
        ledFunction[i][1] = QStringLiteral("SET GPI/LED/%1/FUNCTION:").arg(k) + "EXTEND";
        ledType[i][0] = QStringLiteral("SET GPI/LED/%1/TYPE:").arg(k) + "HOLD";
        ledType[i][1] = QStringLiteral("SET GPI/LED/%1/TYPE:").arg(k) + "PULSE";
    }
    for (const bool led : {false, true}) {
        const QString terminal = led ? QStringLiteral("LED") : QStringLiteral("SWITCH");
        for (int k = 1; k <= terminals; ++k) {
            for (int c = 1; c <= channels; ++c) {
                for (const int type : {0, 1}) {
                    for (int on = 0; on < 2; ++on) {
                        assign[((int(led) * terminals + k - 1) * channels + c - 1) * 2 + type][on] = QStringLiteral("SET GPI/%1/%2/MUTE/%3%4:%5")
                                                                  .arg(terminal)
                                                                  .arg(k)
                                                                  .arg(type == targetInput ? "IN" : "OUT")
                                                                  .arg(c)
                                                                  .arg(onOff[on]);
                    }
                }
            }
        }
    }
    for (int code = 0; code < controlFunctions.size(); ++code)
        control[code] = QStringLiteral("SET GPI/CONTROL/FUNCTION:") + controlFunctions.at(code);
    for (int code = 0; code < headrooms.size(); ++code)
        headroom[code] = QStringLiteral("SET DEVICE/HEADROOM:") + headrooms.at(code);
    for (int value = 0; value < 4; ++value)
        bright[value] = QStringLiteral("SET LED/BRIGHT:") + QString::number(value);
    danteNamePrefix = QStringLiteral("SET DEVICE/DANTENAME:");
    dhcp[0] = QStringLiteral("SET NETWORK/DHCP/ENABLE:ON");
    dhcp[1] = QStringLiteral("SET NETWORK/DHCP/ENABLE:OFF");
    passPrefix = QStringLiteral("SET NETWORK/PASS:");
    ipPrefix = QStringLiteral("SET NETWORK/IP:");
    subPrefix = QStringLiteral("SET NETWORK/SUB:");
    gatePrefix = QStringLiteral("SET NETWORK/GATE:");
    voltMinPrefix = QStringLiteral("SET BATTERY/VOLT/MIN:");
    voltAlertPrefix = QStringLiteral("SET BATTERY/VOLT/ALERT:");
    permit[0] = QStringLiteral("SET BATTERY/ALERT/PERMIT:OFF");
    permit[1] = QStringLiteral("SET BATTERY/ALERT/PERMIT:ON");
}

int tableIndex(int size, int code, int fallback)
{
    return code >= 0 && code < size ? code : fallback;
}

void appendNumber(QString& text, quint32 value)
{
    char digits[10];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        text += QLatin1Char(digits[--count]);
}

class RecordReader
{
public:
    explicit RecordReader(const QByteArray& record)
        : m_data(reinterpret_cast<const uchar*>(record.constData()))
    {
    }

    int u8(int at) const { return m_data[at]; }
    int u16(int at) const { return qFromLittleEndian<quint16>(m_data + at); }
    quint32 u32(int at) const { return qFromLittleEndian<quint32>(m_data + at); }
    // Index into an OFF/ON line pair: only a stored 1 reads as ON.
    int onOff(int at) const { return u8(at) == 1 ? 1 : 0; }
    QString withNumber(const QString& prefix, quint32 value) const
    {
        QString line;
        line.reserve(prefix.size() + 10);
        line += prefix;
        appendNumber(line, value);
        return line;
    }
    QString withQuotedText(const QString& prefix, int at, int width) const
    {
        QString line;
        line.reserve(prefix.size() + width + 2);
        line += prefix;
        line += QLatin1Char('"');
        for (int i = 0; i < width; ++i) {
            const uchar byte = m_data[at + i];
            if (byte == 0)
                break;
            // Anything past ASCII goes through the UTF-8 decoder.
            if (byte >= 0x80)
                return withDecodedText(prefix, at, width);
            // ASCII's control characters are 0x00-0x1F and 0x7F.
            if (byte >= 0x20 && byte != 0x7F && byte != '"')
                line += QLatin1Char(char(byte));
        }
        line += QLatin1Char('"');
        return line;
    }
    QString withAddress(const QString& prefix, int at) const
    {
        QString line;
        line.reserve(prefix.size() + 15);
        line += prefix;
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                line += QLatin1Char('.');
            appendNumber(line, quint32(u8(at + i)));
        }
        return line;
    }
    QString tenths(int at) const { return QString::number(u16(at) / 10.0, 'g', 6); }

private:
    // As cleanText(QByteArray), written straight into the line.
    QString withDecodedText(const QString& prefix, int at, int width) const
    {
        const char* bytes = reinterpret_cast<const char*>(m_data + at);
        const QString text = QString::fromUtf8(bytes, int(qstrnlen(bytes, uint(width))));
        QString line;
        line.reserve(prefix.size() + text.size() + 2);
        line += prefix;
        line += QLatin1Char('"');
        for (const QChar ch : text) {
            if (ch != QChar::ReplacementCharacter && ch != QLatin1Char('"') && ch.category() != QChar::Other_Control)
                line += ch;
        }
        line += QLatin1Char('"');
        return line;
    }

    const uchar* m_data;
};

} // namespace

QByteArray OfflinePresetRecord::make(int slot, const QStringList& lines)
{
    qCDebug(lcPresetRecord) << "makePresetData" << "Start!";
    if (slot < 0 || slot >= SlotCount)
        return QByteArray();
    RecordWriter writer(slot);
    for (const QString& line : lines)
        writer.apply(line);
    return writer.finish();
}

QStringList OfflinePresetRecord::recall(const QByteArray& record, bool keepName, bool keepNetwork)
{
    qCDebug(lcPresetRecord) << "recallPresetData" << "Recall Start!";
    QStringList lines;
    if (record.size() != Size) {
        qCDebug(lcPresetRecord) << "recallPresetData" << "file size is defferent!" << record.size();
        return lines;
    }
    const RecordReader r(record);

    // Which targets each terminal mutes, in the order of the lines below:
    // [switch, led][terminal][channel][input, output]. The switch pairs and
    // the LED pairs lie back to back, terminal after terminal.
    static_assert(off::ledAssign == off::switchAssign + terminals * pairsPerTerminal * 2, "pairs back to back");
    bool assigned[assignLines] = {};
    const uchar* pair = reinterpret_cast<const uchar*>(record.constData()) + off::switchAssign;
    for (int n = 0; n < 2 * terminals * pairsPerTerminal; ++n, pair += 2) {
        const int type = pair[0];
        const int channel = pair[1];
        if (type <= targetOutput && channel < channels)
            assigned[((n / pairsPerTerminal) * channels + channel) * 2 + type] = true;
    }

    const RecallLines& t = RecallLines::get();
    lines.reserve(679); // the most a recall gives
    for (int i = 0; i < channels; ++i) {
        lines << r.withNumber(t.gainPrefix[i], quint32(r.u8(off::gain + i)));
        lines << t.pad[i][r.onOff(off::pad + i)];
        lines << t.phantom[i][r.onOff(off::phantom + i)];
    }
    lines << t.digital[tableIndex(5, r.u16(off::refDigital), 4)];
    lines << t.analog[tableIndex(3, r.u16(off::refAnalog), 2)];
    lines << r.withNumber(t.samplePrefix, r.u32(off::sample));
    for (int i = 0; i < terminals; ++i) {
        lines << t.switchMode[i][tableIndex(3, r.u8(off::switchMode + i), 0)];
        lines << t.ledMode[i][r.u8(off::ledMode + i) == 0 ? 0 : 1];
        lines << t.switchFunction[i][r.u8(off::switchFunction + i) == 0 ? 0 : 1];
        lines << t.ledFunction[i][r.u8(off::ledFunction + i) == 0 ? 0 : 1];
        lines << t.ledType[i][r.u8(off::ledType + i) == 0 ? 0 : 1];
    }
    for (int n = 0; n < assignLines; ++n)
        lines << t.assign[n][assigned[n] ? 1 : 0];
    for (int i = 0; i < channels; ++i) {
        lines << t.inputMute[i][r.onOff(off::inputMute + i)];
        lines << t.outputMute[i][r.onOff(off::outputMute + i)];
        lines << r.withQuotedText(t.inputNamePrefix[i], off::inputName + i * width::channelName, width::channelName);
        lines << r.withQuotedText(t.outputNamePrefix[i], off::outputName + i * width::channelName, width::channelName);
    }
    lines << t.control[tableIndex(3, r.u8(off::controlFunction), 0)];
    lines << t.headroom[tableIndex(6, r.u8(off::headroom), 5)];
    lines << t.bright[qMin(r.u8(off::brightness), 3)];
    if (!keepName)
        lines << r.withQuotedText(t.danteNamePrefix, off::danteName, width::danteName);
    if (!keepNetwork) {
        lines << t.dhcp[r.u8(off::dhcp) == 0 ? 0 : 1];
        lines << r.withQuotedText(t.passPrefix, off::password, width::password);
        lines << r.withAddress(t.ipPrefix, off::ip);
        lines << r.withAddress(t.subPrefix, off::subnet);
        lines << r.withAddress(t.gatePrefix, off::gateway);
    }
    lines << t.voltMinPrefix + r.tenths(off::batteryMin);
    lines << t.voltAlertPrefix + r.tenths(off::batteryAlert);
    lines << t.permit[r.u8(off::batteryPermit) != 0 ? 1 : 0];
    return lines;
}

qint32 OfflinePresetRecord::checksum(const QByteArray& record)
{
    const char* bytes = record.constData();
    const int end = qMin(int(record.size()), int(ChecksumOffset));
    qint32 sum = 0;
    int i = 0;
    // Eight bytes a step: their unsigned sum, less 256 for each byte whose top
    // bit makes it negative.
    constexpr quint64 lowBytes = 0x00FF00FF00FF00FFull;
    for (; i + 8 <= end; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, sizeof word);
        const quint64 pairs = (word & lowBytes) + ((word >> 8) & lowBytes); // four sums of two, each < 2^9
        const int unsignedSum = int((pairs * 0x0001000100010001ull) >> 48);  // all four in the top lane, < 2^11
        sum += unsignedSum - 256 * int(qPopulationCount(word & 0x8080808080808080ull));
    }
    for (; i < end; ++i)
        sum += qint8(bytes[i]);
    return sum;
}

QString OfflinePresetRecord::cleanText(const QByteArray& utf8)
{
    // The decoder marks invalid and cut sequences; drop them with the marks.
    QString text = QString::fromUtf8(utf8);
    text.remove(QChar::ReplacementCharacter);
    return cleanText(text);
}

QString OfflinePresetRecord::cleanText(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar ch : text) {
        if (ch != QLatin1Char('"') && ch.category() != QChar::Other_Control)
            clean.append(ch);
    }
    return clean;
}
