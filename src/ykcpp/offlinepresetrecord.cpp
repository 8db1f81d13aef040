#include "offlinepresetrecord.h"

#include "w74.h"

#include <QDebug>
#include <QtEndian>

#include <cmath>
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

int codeOf(const QStringList& table, const QString& value)
{
    const int code = table.indexOf(value);
    return code >= 0 ? code : table.size() - 1;
}

QString textOf(const QStringList& table, int code, int fallback)
{
    return code >= 0 && code < table.size() ? table.at(code) : table.at(fallback);
}

// Non-numbers read as 0, as the device would.
int toInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

class RecordWriter
{
public:
    explicit RecordWriter(int slot)
        : m_record(OfflinePresetRecord::Size, '\0')
    {
        for (int i = off::switchAssign; i < off::assignEnd; ++i)
            m_record[i] = char(unusedByte);
        put32(off::format, formatValue);
        put16(off::slot, slot);
        put16(off::slotAgain, slot);
        putText(off::presetName, width::presetName, QStringLiteral("PRESET %1").arg(slot + 1), '\0');
    }

    void apply(QString line);

    QByteArray finish()
    {
        put32(OfflinePresetRecord::ChecksumOffset, quint32(OfflinePresetRecord::checksum(m_record)));
        return m_record;
    }

private:
    void device(const QStringList& p, const QString& value, const QString& line);
    void analogIn(const QStringList& p, const QString& value, const QString& line);
    void analogOut(const QStringList& p, const QString& value, const QString& line);
    void gpi(const QStringList& p, const QString& value, const QString& line);
    void assign(const QStringList& p, const QString& value, const QString& line, bool led, int k);
    void battery(const QStringList& p, const QString& value, const QString& line);
    void network(const QStringList& p, const QString& value, const QString& line);

    void put8(int at, int value) { m_record[at] = char(value & 0xFF); }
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
    void putSwitch(int at, const QString& value) { put8(at, value == QLatin1String("ON") ? 1 : 0); }
    // Cut on a character boundary so the record never holds half a character.
    void putText(int at, int width, const QString& text, char pad)
    {
        const QByteArray bytes = W74::shrinkByByte(text, width).toUtf8().left(width);
        for (int i = 0; i < width; ++i)
            m_record[at + i] = i < bytes.size() ? bytes.at(i) : pad;
    }
    void putAddress(int at, const QString& value, const QString& line);
    void putTenths(int at, const QString& value);

    static void notNeeded(const QString& line) { qCDebug(lcPresetRecord).noquote() << "makePresetData 要らない" << line; }
    static void unknown(const QString& line) { qCDebug(lcPresetRecord).noquote() << "makePresetData ないよ!" << line; }
    static void skipped(const QString& line) { qCDebug(lcPresetRecord).noquote() << "makePresetData skipped" << line; }

    QByteArray m_record;
    int m_switchCount[terminals] = {};
    int m_ledCount[terminals] = {};
};

bool is(const QStringList& p, int index, const char* keyword)
{
    return index < p.size() && p.at(index).startsWith(QLatin1String(keyword), Qt::CaseInsensitive);
}

void RecordWriter::apply(QString line)
{
    line.remove(QLatin1Char('\r'));
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        skipped(line);
        return;
    }
    // The value is everything after the first colon: "AB:CD" stays whole.
    QString value = line.mid(colon + 1);
    value.remove(QLatin1Char('"'));
    const QStringList p = line.left(colon).split(QLatin1Char('/'));

    if (is(p, 0, "DEVICE"))
        device(p, value, line);
    else if (is(p, 0, "ANLGIN"))
        analogIn(p, value, line);
    else if (is(p, 0, "ANLGOUT"))
        analogOut(p, value, line);
    else if (is(p, 0, "GPI"))
        gpi(p, value, line);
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

void RecordWriter::device(const QStringList& p, const QString& value, const QString& line)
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

void RecordWriter::analogIn(const QStringList& p, const QString& value, const QString& line)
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

void RecordWriter::analogOut(const QStringList& p, const QString& value, const QString& line)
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

void RecordWriter::gpi(const QStringList& p, const QString& value, const QString& line)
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
        if (is(p, 3, "MODE")) {
            if (isSwitch)
                put8(off::switchMode + i, codeOf(switchModes, value));
            else
                put8(off::ledMode + i, value == QLatin1String("MUTE_ON") ? 0 : 1);
        } else if (is(p, 3, "MUTE"))
            assign(p, value, line, isLed, k);
        else if (is(p, 3, "FUNCTION"))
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

void RecordWriter::assign(const QStringList& p, const QString& value, const QString& line, bool led, int k)
{
    // Targets that are off are simply absent from the record.
    if (value != QLatin1String("ON") || p.size() < 5)
        return;
    qCDebug(lcPresetRecord).noquote() << p.join(QLatin1Char('/')) << ":" << value;
    int& count = (led ? m_ledCount : m_switchCount)[k - 1];
    if (count >= assignLimit) {
        qCDebug(lcPresetRecord).noquote() << "makePresetData GPI Assign full" << line;
        return;
    }
    const QString target = p.at(4);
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

void RecordWriter::battery(const QStringList& p, const QString& value, const QString& line)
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

void RecordWriter::network(const QStringList& p, const QString& value, const QString& line)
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

void RecordWriter::putAddress(int at, const QString& value, const QString& line)
{
    const QStringList parts = value.split(QLatin1Char('.'));
    if (parts.size() < 4) {
        skipped(line);
        return;
    }
    for (int i = 0; i < 4; ++i)
        put8(at + i, toInt(parts.at(i)));
}

// Single precision on purpose: 10.7f * 10.0f is 107, the double product 106.99.
void RecordWriter::putTenths(int at, const QString& value)
{
    bool ok = false;
    const float volts = value.toFloat(&ok);
    const float tenths = ok ? volts * 10.0f : 0.0f;
    const bool fits = tenths > -1.0f && tenths < 65536.0f;
    put16(at, fits ? int(tenths) : 0);
}

class RecordReader
{
public:
    explicit RecordReader(const QByteArray& record)
        : m_data(reinterpret_cast<const uchar*>(record.constData()))
        , m_record(record)
    {
    }

    int u8(int at) const { return m_data[at]; }
    int u16(int at) const { return qFromLittleEndian<quint16>(m_data + at); }
    quint32 u32(int at) const { return qFromLittleEndian<quint32>(m_data + at); }
    QString onOff(int at) const { return u8(at) == 1 ? QStringLiteral("ON") : QStringLiteral("OFF"); }
    QString quotedText(int at, int width) const
    {
        QByteArray bytes = m_record.mid(at, width);
        const int end = bytes.indexOf('\0');
        if (end >= 0)
            bytes.truncate(end);
        return QLatin1Char('"') + OfflinePresetRecord::cleanText(bytes) + QLatin1Char('"');
    }
    QString address(int at) const
    {
        return QStringLiteral("%1.%2.%3.%4").arg(u8(at)).arg(u8(at + 1)).arg(u8(at + 2)).arg(u8(at + 3));
    }
    QString tenths(int at) const { return QString::number(u16(at) / 10.0, 'g', 6); }

private:
    const uchar* m_data;
    const QByteArray& m_record;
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

    // [terminal][channel] flags of analog inputs and outputs.
    bool switchAssigned[2][terminals][channels] = {};
    bool ledAssigned[2][terminals][channels] = {};
    for (int k = 0; k < terminals; ++k) {
        for (int pair = 0; pair < pairsPerTerminal; ++pair) {
            const int offsetInTerminal = k * pairsPerTerminal * 2 + pair * 2;
            for (const bool led : {false, true}) {
                const int at = (led ? off::ledAssign : off::switchAssign) + offsetInTerminal;
                const int type = r.u8(at);
                const int channel = r.u8(at + 1);
                if (type > targetOutput || channel >= channels)
                    continue;
                (led ? ledAssigned : switchAssigned)[type][k][channel] = true;
            }
        }
    }

    for (int c = 1; c <= channels; ++c) {
        lines << QStringLiteral("SET ANLGIN/%1/GAIN:%2").arg(c).arg(r.u8(off::gain + c - 1));
        lines << QStringLiteral("SET ANLGIN/%1/PAD:").arg(c) + r.onOff(off::pad + c - 1);
        lines << QStringLiteral("SET ANLGIN/%1/PHANT:").arg(c) + r.onOff(off::phantom + c - 1);
    }
    lines << QStringLiteral("SET DEVICE/REFLEVEL/DIGITAL:") + textOf(digitalLevels, r.u16(off::refDigital), 4);
    lines << QStringLiteral("SET DEVICE/REFLEVEL/ANALOG:") + textOf(analogLevels, r.u16(off::refAnalog), 2);
    lines << QStringLiteral("SET DEVICE/SAMPLE:") + QString::number(r.u32(off::sample));
    for (int k = 1; k <= terminals; ++k) {
        const int i = k - 1;
        lines << QStringLiteral("SET GPI/SWITCH/%1/MODE:").arg(k) + textOf(switchModes, r.u8(off::switchMode + i), 0);
        lines << QStringLiteral("SET GPI/LED/%1/MODE:").arg(k) + (r.u8(off::ledMode + i) == 0 ? "MUTE_ON" : "MUTE_OFF");
        lines << QStringLiteral("SET GPI/SWITCH/%1/FUNCTION:").arg(k) + (r.u8(off::switchFunction + i) == 0 ? "LOCAL" : "EXTEND");
        lines << QStringLiteral("SET GPI/LED/%1/FUNCTION:").arg(k) + (r.u8(off::ledFunction + i) == 0 ? "LOCAL" : "EXTEND");
        lines << QStringLiteral("SET GPI/LED/%1/TYPE:").arg(k) + (r.u8(off::ledType + i) == 0 ? "HOLD" : "PULSE");
    }
    for (const bool led : {false, true}) {
        const QString terminal = led ? QStringLiteral("LED") : QStringLiteral("SWITCH");
        const auto& assigned = led ? ledAssigned : switchAssigned;
        for (int k = 1; k <= terminals; ++k) {
            for (int c = 1; c <= channels; ++c) {
                for (const int type : {0, 1}) {
                    lines << QStringLiteral("SET GPI/%1/%2/MUTE/%3%4:%5")
                                 .arg(terminal)
                                 .arg(k)
                                 .arg(type == targetInput ? "IN" : "OUT")
                                 .arg(c)
                                 .arg(assigned[type][k - 1][c - 1] ? "ON" : "OFF");
                }
            }
        }
    }
    for (int c = 1; c <= channels; ++c) {
        const int i = c - 1;
        lines << QStringLiteral("SET ANLGIN/%1/MUTE:").arg(c) + r.onOff(off::inputMute + i);
        lines << QStringLiteral("SET ANLGOUT/%1/MUTE:").arg(c) + r.onOff(off::outputMute + i);
        lines << QStringLiteral("SET ANLGIN/%1/NAME:").arg(c)
                + r.quotedText(off::inputName + i * width::channelName, width::channelName);
        lines << QStringLiteral("SET ANLGOUT/%1/NAME:").arg(c)
                + r.quotedText(off::outputName + i * width::channelName, width::channelName);
    }
    lines << QStringLiteral("SET GPI/CONTROL/FUNCTION:") + textOf(controlFunctions, r.u8(off::controlFunction), 0);
    lines << QStringLiteral("SET DEVICE/HEADROOM:") + textOf(headrooms, r.u8(off::headroom), 5);
    const int bright = r.u8(off::brightness);
    lines << QStringLiteral("SET LED/BRIGHT:") + QString::number(bright <= 2 ? bright : 3);
    if (!keepName)
        lines << QStringLiteral("SET DEVICE/DANTENAME:") + r.quotedText(off::danteName, width::danteName);
    if (!keepNetwork) {
        lines << QStringLiteral("SET NETWORK/DHCP/ENABLE:") + (r.u8(off::dhcp) == 0 ? "ON" : "OFF");
        lines << QStringLiteral("SET NETWORK/PASS:") + r.quotedText(off::password, width::password);
        lines << QStringLiteral("SET NETWORK/IP:") + r.address(off::ip);
        lines << QStringLiteral("SET NETWORK/SUB:") + r.address(off::subnet);
        lines << QStringLiteral("SET NETWORK/GATE:") + r.address(off::gateway);
    }
    lines << QStringLiteral("SET BATTERY/VOLT/MIN:") + r.tenths(off::batteryMin);
    lines << QStringLiteral("SET BATTERY/VOLT/ALERT:") + r.tenths(off::batteryAlert);
    lines << QStringLiteral("SET BATTERY/ALERT/PERMIT:") + (r.u8(off::batteryPermit) != 0 ? "ON" : "OFF");
    return lines;
}

qint32 OfflinePresetRecord::checksum(const QByteArray& record)
{
    qint32 sum = 0;
    const int end = qMin(int(record.size()), int(ChecksumOffset));
    for (int i = 0; i < end; ++i)
        sum += qint8(record.at(i));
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
