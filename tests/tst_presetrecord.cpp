/*
 * Checks the conversion between lists of KEY:value lines and 4096-byte preset records, and the
 * saving of such records as one file per slot. make turns lines into a record and recall turns a
 * record back into lines that start with "SET ", so a test often builds a record with the one and
 * reads it with the other. Fixed offsets and bytes pin the layout, while digests over seeded
 * random input pin the rest of the output. The save tests work on real files in the offline
 * folder, and init clears the test documents before a test runs. Some of them subclass the file
 * list to imitate a case-blind volume or a file that disappears.
 */
#include "presetfolder.h"
#include "testenv.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/offlinepresetrecord.h"
#include "ykcpp/presetfilenode.h"
#include "ykcpp/vtcpsettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

// Deterministic on every platform, so the digests below stay put.
struct Lcg
{
    // The seed is the whole state, so two generators started alike give the same draws, and one
    // draw more or less shifts those that follow.
    quint32 state;
    // Steps the generator, with unsigned arithmetic wrapping at 32 bits, and returns 0 to n - 1.
    // The lowest eight bits are shifted out because the low bits of such a generator repeat after
    // short periods. n must be positive: zero would divide by zero, so callers pass non-empty
    // pools or a size plus one.
    int below(int n)
    {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(n));
    }
    template <typename T> const T& pick(const QVector<T>& pool) { return pool.at(below(pool.size())); }
};

// Turns recalled lines back into input for make by cutting the four characters "SET ". "SET
// LED/BRIGHT:0" becomes "LED/BRIGHT:0".
QStringList bare(const QStringList& lines)
{
    QStringList items;
    for (const QString& line : lines)
        items << line.mid(4);
    return items;
}

// The built-in table in the form make reads, in the table's own order. mutatedLines picks from it
// by index, so a change in that order changes its result too.
QStringList tableLines()
{
    QStringList lines;
    for (const vtcpsettings::Entry& entry : vtcpsettings::tableEntries(vtcpsettings::stageBoxModel))
        lines << entry.key + ':' + entry.value;
    return lines;
}

// Table lines bent the ways a hand-edited or hostile list would be.
QStringList mutatedLines(quint32 seed, int count)
{
    // Many values sit at a limit of some field: 255 and 256 for a byte, 6553.5 and 6553.6 for
    // tenths in 16 bits (65535 and 65536), and 45 letters for the 40-byte name. Lone surrogates,
    // quotes and colons test the text handling. The order of the entries matters, as draws pick
    // them by position.
    static const QVector<QString> values{
        "0", "1", "255", "256", "-1", " 7", "+3", "07", "0x10", "1e3", "10.7", "6553.5", "6553.6", "-0.05",
        "4294967295", "4294967296", "-2147483648", "ON", "on", "OFF", "MUTE_ON", "MUTE_OFF", "HOLD", "PULSE",
        "LOCAL", "EXTEND", "INDIVIDUAL", "TOGGLE", "HOLD_ON", "HOLD_OFF", "REFLEVEL", "9", "14", "18", "20", "6",
        "4", "x", "", "\"quoted\"", "a\"b", "ABCDEFGHIJ", QString::fromUtf8("\xC3\xA9\xE5\x90\x8D\xE5\x89\x8D"),
        "1.2.3.4", "255.255.255.000", "1.2.3", "1..3.4.5", QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"),
        "\t", "a:b", QString(QChar(0xD800)) + "z", QString(45, 'n')};
    static const QVector<QString> indices{"1", "16", "17", "0", "8", "9", "x", "", "01", " 3", "+2", "IN3", "OUT16"};
    const QStringList table = tableLines();
    Lcg rng{seed};
    QStringList lines;
    for (int n = 0; n < count; ++n) {
        QString line = table.at(rng.below(table.size()));
        const int colon = line.indexOf(':');
        QStringList key = line.left(colon).split('/');
        QString value = line.mid(colon + 1);
        // Draws 0 to 5 bend the line and draws 6 and 7 leave it as it is, so about a quarter of
        // the lines keep their key and value here.
        switch (rng.below(8)) {
        case 0: value = rng.pick(values); break;
        case 1: key[rng.below(key.size())] = rng.pick(indices); break;
        // Puts the lower-case last part over a random part of the key. If the draw hits the last
        // part itself, just its case changes; otherwise the key names something else.
        case 2: key[rng.below(key.size())] = key.last().toLower(); break;
        // One draw per statement: the order of a call's arguments is the
        // compiler's choice, and the digests below depend on the draws.
        case 3: {
            const QChar inserted = rng.below(2) ? '\r' : '"';
            // The extra one lets the insertion fall at the end of the value, and it keeps the
            // range above zero when the value is empty.
            value.insert(rng.below(value.size() + 1), inserted);
            break;
        }
        case 4: {
            const QString inserted = rng.pick(indices);
            key.insert(rng.below(key.size() + 1), inserted);
            break;
        }
        case 5: {
            const QString second = rng.pick(values);
            value = rng.pick(values) + ':' + second;
            break;
        }
        default: break;
        }
        // One draw in sixteen gives 0 and drops the colon, which runs key and value together.
        line = key.join('/') + (rng.below(16) ? ":" : "") + value;
        lines << line;
    }
    return lines;
}

// Every text key with values of every length around its width.
QStringList textLines(quint32 seed, int count)
{
    static const QVector<QString> keys{"DEVICE/NAME", "DEVICE/DANTENAME", "NETWORK/PASS", "ANLGIN/1/NAME",
                                       "ANLGIN/16/NAME", "ANLGOUT/3/NAME", "ANLGOUT/16/NAME"};
    static const QVector<QString> ascii{"a", "Z", " ", "~", "\"", "\r", "\t", "\x7f", ":", "/", "0"};
    static const QVector<QString> wide{QString::fromUtf8("\xC3\xA9"), QString::fromUtf8("\xE5\x90\x8D"),
                                       QString::fromUtf8("\xF0\x9F\x98\x80"), QString(QChar(0xDC00)),
                                       QString(QChar(0xFFFD)), QString(QChar(0x80))};
    Lcg rng{seed};
    QStringList lines;
    for (int n = 0; n < count; ++n) {
        // Lengths run from 0 to 45 characters, past the widest text field of 40 bytes.
        const int length = rng.below(46);
        // About one line in three may hold wide characters, and in those about one character in
        // four is wide. The rest stay ASCII, so both kinds of text meet the field limits.
        const bool mixed = rng.below(3) == 0;
        QString value;
        for (int i = 0; i < length; ++i)
            value += mixed && rng.below(4) == 0 ? rng.pick(wide) : rng.pick(ascii);
        lines << rng.pick(keys) + ':' + value;
    }
    return lines;
}

// Fills bytes from up to but not including to with draws from the pool. The record comes by value,
// so the caller's base record stays unchanged and can serve several rows. A byte that stands twice
// in the pool is drawn twice as often.
QByteArray randomBytes(quint32 seed, const QByteArray& pool, QByteArray record, int from, int to)
{
    Lcg rng{seed};
    for (int i = from; i < to; ++i)
        record[i] = pool.at(rng.below(pool.size()));
    return record;
}

} // namespace

// Qt Test finds the private slots by name: a slot ending in _data supplies the rows for the slot
// without that ending, and init runs before each row as well as before each plain test.
class TestPresetRecord : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void emptyRecordMatchesFixture();
    void emptyRecordRecall_data();
    void emptyRecordRecall();
    void conversions_data();
    void conversions();
    void assignments();
    void recallCleansTexts();
    void checksumSumsSignedBytes_data();
    void checksumSumsSignedBytes();
    void recallNeedsExactSize_data();
    void recallNeedsExactSize();
    void tableThroughMakeAndRecall();
    void outputsMatchDigests_data();
    void outputsMatchDigests();

    void saveWritesSlotFile();
    void saveReplacesOldFileOnlyWhenWhole();
    void saveFailureKeepsOldFile();
    void saveOverAnotherSpelling_data();
    void saveOverAnotherSpelling();
    void savedFileGoneKeepsOldFile();
    void recallOfEmptySlotGivesNothing();

private:
    static QString folder() { return presetfolder::offline(); }
    // Gives an empty array when the file can't be opened, so a missing file shows up as a failed
    // comparison with the expected bytes.
    static QByteArray readFile(const QString& name);
    static void writeFile(const QString& name, const QByteArray& data);
    static QString lineFor(const QStringList& lines, const QString& keyPrefix);
};

QByteArray TestPresetRecord::readFile(const QString& name)
{
    QFile file(folder() + '/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder must exist, since opening a file for writing doesn't create directories. The checks
// return from this helper alone: after a failure the calling test is marked as failed but goes on.
void TestPresetRecord::writeFile(const QString& name, const QByteArray& data)
{
    QFile file(folder() + '/' + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// Finds the one line with exactly this key. The anchor and the colon keep "SET ANLGIN/1" from
// matching "SET ANLGIN/16" or a longer key. For none or several matches it returns a text such as
// "<0 lines>", which fails the caller's comparison and shows the count.
QString TestPresetRecord::lineFor(const QStringList& lines, const QString& keyPrefix)
{
    const QStringList found = lines.filter(QRegularExpression('^' + QRegularExpression::escape(keyPrefix) + ':'));
    return found.size() == 1 ? found.first() : QStringLiteral("<%1 lines>").arg(found.size());
}

void TestPresetRecord::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("kelmara.presetrecord.debug=false"));
}

void TestPresetRecord::init()
{
    // The save tests compare whole folder listings, so a file left from an earlier test would make
    // them fail.
    QDir(testDocumentsFolder()).removeRecursively();
}

// Builds the expected empty record by hand, byte by byte, so that the layout is checked without
// help from make.
void TestPresetRecord::emptyRecordMatchesFixture()
{
    QByteArray fixture(4096, '\0');
    fixture[0x000] = 2;
    fixture.replace(0x2A8, 8, "PRESET 1");
    // The assignment lists: 16 terminals (8 switches, then 8 LEDs) of 64 bytes, which is 1024
    // bytes. 0xFF marks a free pair, as zero would mean input 1.
    for (int i = 0x368; i < 0x768; ++i)
        fixture[i] = char(0xFF);
    // The checksum is the sum of signed bytes, stored low byte first. Here 2 plus 548 for the
    // letters of "PRESET 1" minus 1024 for the 0xFF bytes gives -474, or 0xFFFFFE26.
    fixture.replace(0xFFC, 4, QByteArray::fromHex("26feffff"));

    const QByteArray record = OfflinePresetRecord::make(0, {});
    QCOMPARE(record.toHex(), fixture.toHex());
    QCOMPARE(OfflinePresetRecord::checksum(record), -474);

    // The slot number counts from zero and is stored in two places, while the name counts from
    // one: slot 3 holds "PRESET 4".
    const QByteArray slot3 = OfflinePresetRecord::make(3, {});
    QCOMPARE(qFromLittleEndian<quint16>(slot3.constData() + 0x00C), quint16(3));
    QCOMPARE(qFromLittleEndian<quint16>(slot3.constData() + 0x2A4), quint16(3));
    QCOMPARE(slot3.mid(0x2A8, 9), QByteArray("PRESET 4\0", 9));
    QCOMPARE(qFromLittleEndian<qint32>(slot3.constData() + 0xFFC), OfflinePresetRecord::checksum(slot3));

    // Slots run from 0 to 9. Outside that range make returns an empty array instead of a record.
    QVERIFY(OfflinePresetRecord::make(-1, {}).isEmpty());
    QVERIFY(OfflinePresetRecord::make(10, {}).isEmpty());
}

void TestPresetRecord::emptyRecordRecall_data()
{
    QTest::addColumn<bool>("keepName");
    QTest::addColumn<bool>("keepNetwork");
    QTest::addColumn<int>("count");
    // Keeping the name leaves out one line (DANTENAME). Keeping the network leaves out five: DHCP,
    // password, address, subnet and gateway. So 679 becomes 678, 674 or, with both, 673.
    QTest::newRow("all") << false << false << 679;
    QTest::newRow("keep name") << true << false << 678;
    QTest::newRow("keep network") << false << true << 674;
    QTest::newRow("keep both") << true << true << 673;
}

void TestPresetRecord::emptyRecordRecall()
{
    QFETCH(bool, keepName);
    QFETCH(bool, keepNetwork);
    QFETCH(int, count);
    const QStringList lines = OfflinePresetRecord::recall(OfflinePresetRecord::make(0, {}), keepName, keepNetwork);
    QCOMPARE(lines.size(), count);
    QCOMPARE(lines.first(), QStringLiteral("SET ANLGIN/1/GAIN:0"));
    QCOMPARE(lines.last(), QStringLiteral("SET BATTERY/ALERT/PERMIT:OFF"));

    // What zero bytes mean on recall. Several are codes, not numbers: code 0 reads as 9 for the
    // digital level and for the headroom, and as 6 for the analog level.
    QMap<QString, QString> expected{
        {"SET ANLGIN/16/PAD", "OFF"},          {"SET ANLGIN/16/PHANT", "OFF"},
        {"SET DEVICE/REFLEVEL/DIGITAL", "9"},  {"SET DEVICE/REFLEVEL/ANALOG", "6"},
        {"SET DEVICE/SAMPLE", "0"},            {"SET GPI/SWITCH/8/MODE", "TOGGLE"},
        {"SET GPI/LED/8/MODE", "MUTE_ON"},     {"SET GPI/SWITCH/1/FUNCTION", "LOCAL"},
        {"SET GPI/LED/1/TYPE", "HOLD"},        {"SET GPI/SWITCH/8/MUTE/OUT16", "OFF"},
        {"SET GPI/LED/1/MUTE/IN1", "OFF"},     {"SET ANLGOUT/16/MUTE", "OFF"},
        {"SET ANLGIN/1/NAME", "\"\""},         {"SET ANLGOUT/16/NAME", "\"\""},
        {"SET GPI/CONTROL/FUNCTION", "LOCAL"}, {"SET DEVICE/HEADROOM", "9"},
        {"SET LED/BRIGHT", "0"},               {"SET BATTERY/VOLT/MIN", "0"},
        {"SET BATTERY/VOLT/ALERT", "0"},
    };
    if (!keepName)
        expected.insert("SET DEVICE/DANTENAME", "\"\"");
    if (!keepNetwork) {
        expected.insert("SET NETWORK/DHCP/ENABLE", "ON");
        expected.insert("SET NETWORK/PASS", "\"\"");
        expected.insert("SET NETWORK/IP", "0.0.0.0");
        expected.insert("SET NETWORK/SUB", "0.0.0.0");
        expected.insert("SET NETWORK/GATE", "0.0.0.0");
    }
    // lineFor also makes sure that a key comes back exactly once, as a repeated key would give its
    // placeholder text.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(lineFor(lines, it.key()), it.key() + ':' + it.value());
    QCOMPARE(lines.filter("DANTENAME").isEmpty(), keepName);
    QCOMPARE(lines.filter("NETWORK/").isEmpty(), keepNetwork);
    // DHCP is the one setting that an empty record recalls as ON, because its byte is inverted: 0
    // is ON and 1 is OFF.
    QCOMPARE(lines.filter(":ON").size(), keepNetwork ? 0 : 1);
}

// A row gives the input lines, an offset, the bytes make must put there and one line recall must
// give back. An empty last column means that just the bytes are compared.
void TestPresetRecord::conversions_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("recalled");

    // Voltages are kept as tenths in 16 bits, low byte first: 10.7 becomes 107, which is 0x6b.
    QTest::newRow("battery 10.7 in single precision")
        << QStringList{"BATTERY/VOLT/MIN:10.7"} << 0xC88 << QByteArray::fromHex("6b00") << "SET BATTERY/VOLT/MIN:10.7";
    QTest::newRow("battery 12") << QStringList{"BATTERY/VOLT/ALERT:12"} << 0xC8A << QByteArray::fromHex("7800")
                                << "SET BATTERY/VOLT/ALERT:12";
    QTest::newRow("battery not a number") << QStringList{"BATTERY/VOLT/MIN:x"} << 0xC88 << QByteArray::fromHex("0000")
                                          << "SET BATTERY/VOLT/MIN:0";
    // 7000 volts would be 70000 tenths, above the 65535 that fit. The field gets 0, not the
    // wrapped value 4464.
    QTest::newRow("battery out of range") << QStringList{"BATTERY/VOLT/MIN:7000"} << 0xC88
                                          << QByteArray::fromHex("0000") << "SET BATTERY/VOLT/MIN:0";
    QTest::newRow("battery negative") << QStringList{"BATTERY/VOLT/MIN:-3"} << 0xC88 << QByteArray::fromHex("0000")
                                      << "SET BATTERY/VOLT/MIN:0";
    QTest::newRow("permit") << QStringList{"BATTERY/ALERT/PERMIT:ON"} << 0xC8C << QByteArray::fromHex("01")
                            << "SET BATTERY/ALERT/PERMIT:ON";
    // The last character needs two bytes but just one of the eight is left. It is dropped whole,
    // so no half character enters the record and the eighth byte stays zero.
    QTest::newRow("two-byte character at byte 8")
        << QStringList{QString::fromUtf8("ANLGIN/1/NAME:\"ABCDEFG\xC3\xA9\"")} << 0x1A0 << QByteArray("ABCDEFG\0", 8)
        << "SET ANLGIN/1/NAME:\"ABCDEFG\"";
    // Names take eight bytes per channel, so output 16 starts at 15 * 8. A full name fills its
    // field with no zero at the end.
    QTest::newRow("ten-byte name keeps eight") << QStringList{"ANLGOUT/16/NAME:0123456789"} << 0x220 + 15 * 8
                                               << QByteArray("01234567") << "SET ANLGOUT/16/NAME:\"01234567\"";
    QTest::newRow("value after the second colon stays")
        << QStringList{"ANLGIN/1/NAME:AB:CD"} << 0x1A0 << QByteArray("AB:CD\0\0\0", 8) << "SET ANLGIN/1/NAME:\"AB:CD\"";
    QTest::newRow("password with colon") << QStringList{"NETWORK/PASS:\"a:b\""} << 0xC68 << QByteArray("a:b\0", 4)
                                         << "SET NETWORK/PASS:\"a:b\"";
    // The device name is filled up with spaces, unlike the channel names and the password, which
    // end in zeros.
    QTest::newRow("device name space padded") << QStringList{"DEVICE/NAME:\"RP\""} << 0x004 << QByteArray("RP      ")
                                              << QString();
    QTest::newRow("dante name 40 bytes") << QStringList{"DEVICE/DANTENAME:" + QString(45, 'x')} << 0xCB0
                                         << QByteArray(40, 'x') << "SET DEVICE/DANTENAME:\"" + QString(40, 'x') + '"';
    QTest::newRow("lower-case key") << QStringList{"anlgin/2/pad:ON"} << 0x021 << QByteArray("\x01") << "SET ANLGIN/2/PAD:ON";
    // Keys ignore letter case but values don't: "on" isn't ON and stores 0. It also shows that the
    // later of two lines for one key wins.
    QTest::newRow("value compared exactly") << QStringList{"ANLGIN/2/PAD:ON", "ANLGIN/2/PAD:on"} << 0x021
                                            << QByteArray("\0", 1) << "SET ANLGIN/2/PAD:OFF";
    // 300 is 0x12c. The gain has one byte, so 0x2c stays, which is 44.
    QTest::newRow("gain low eight bits") << QStringList{"ANLGIN/3/GAIN:300"} << 0x012 << QByteArray("\x2c")
                                         << "SET ANLGIN/3/GAIN:44";
    // Compares the whole block of 16 gains, so a write to any channel in place of 17 would be
    // seen.
    QTest::newRow("channel 17 ignored") << QStringList{"ANLGIN/17/GAIN:5"} << 0x010 << QByteArray(16, '\0') << QString();
    QTest::newRow("reflevel digital 18") << QStringList{"DEVICE/REFLEVEL/DIGITAL:18"} << 0x040
                                         << QByteArray::fromHex("0300") << "SET DEVICE/REFLEVEL/DIGITAL:18";
    // An unknown level isn't skipped: it stores code 2, which recall gives back as 0.
    QTest::newRow("reflevel analog unknown") << QStringList{"DEVICE/REFLEVEL/ANALOG:7"} << 0x042
                                             << QByteArray::fromHex("0200") << "SET DEVICE/REFLEVEL/ANALOG:0";
    QTest::newRow("sample rate") << QStringList{"DEVICE/SAMPLE:96000"} << 0x044 << QByteArray::fromHex("00770100")
                                 << "SET DEVICE/SAMPLE:96000";
    // Read as a signed number, the same four bytes would come back as -1.
    QTest::newRow("sample rate unsigned") << QStringList{"DEVICE/SAMPLE:4294967295"} << 0x044
                                          << QByteArray::fromHex("ffffffff") << "SET DEVICE/SAMPLE:4294967295";
    QTest::newRow("switch mode HOLD_OFF") << QStringList{"GPI/SWITCH/2/MODE:HOLD_OFF"} << 0x049 << QByteArray("\x02")
                                          << "SET GPI/SWITCH/2/MODE:HOLD_OFF";
    // An unknown mode ends in the same code as HOLD_OFF, not in the zero of an untouched field.
    // Headroom and control function below do likewise with their own codes.
    QTest::newRow("switch mode unknown") << QStringList{"GPI/SWITCH/2/MODE:X"} << 0x049 << QByteArray("\x02")
                                         << "SET GPI/SWITCH/2/MODE:HOLD_OFF";
    QTest::newRow("led mode") << QStringList{"GPI/LED/8/MODE:MUTE_OFF"} << 0x057 << QByteArray("\x01")
                              << "SET GPI/LED/8/MODE:MUTE_OFF";
    QTest::newRow("led type") << QStringList{"GPI/LED/1/TYPE:PULSE"} << 0x178 << QByteArray("\x01")
                              << "SET GPI/LED/1/TYPE:PULSE";
    QTest::newRow("terminal 9 ignored") << QStringList{"GPI/SWITCH/9/MODE:HOLD_ON"} << 0x048 << QByteArray(8, '\0')
                                        << QString();
    QTest::newRow("headroom REFLEVEL") << QStringList{"DEVICE/HEADROOM:REFLEVEL"} << 0x2A1 << QByteArray("\x05")
                                       << "SET DEVICE/HEADROOM:REFLEVEL";
    QTest::newRow("headroom unknown") << QStringList{"DEVICE/HEADROOM:7"} << 0x2A1 << QByteArray("\x05")
                                      << "SET DEVICE/HEADROOM:REFLEVEL";
    QTest::newRow("control INDIVIDUAL") << QStringList{"GPI/CONTROL/FUNCTION:INDIVIDUAL"} << 0x2A0 << QByteArray("\x02")
                                        << "SET GPI/CONTROL/FUNCTION:INDIVIDUAL";
    QTest::newRow("control unknown") << QStringList{"GPI/CONTROL/FUNCTION:Z"} << 0x2A0 << QByteArray("\x02")
                                     << "SET GPI/CONTROL/FUNCTION:INDIVIDUAL";
    // make stores 5 unchanged and recall limits it to 3, so the limit belongs to the reading side.
    QTest::newRow("brightness 5") << QStringList{"LED/BRIGHT:5"} << 0xC00 << QByteArray("\x05") << "SET LED/BRIGHT:3";
    QTest::newRow("dhcp off") << QStringList{"NETWORK/DHCP/ENABLE:OFF"} << 0xC64 << QByteArray("\x01")
                              << "SET NETWORK/DHCP/ENABLE:OFF";
    QTest::newRow("subnet leading zeros") << QStringList{"NETWORK/SUB:255.255.255.000"} << 0xC80
                                          << QByteArray::fromHex("ffffff00") << "SET NETWORK/SUB:255.255.255.0";
    QTest::newRow("address with three parts ignored") << QStringList{"NETWORK/IP:1.2.3"} << 0xC7C
                                                      << QByteArray(4, '\0') << "SET NETWORK/IP:0.0.0.0";
    // NETWORK/DHCP/IP is a key of its own and must not write into the bytes of NETWORK/IP.
    QTest::newRow("dhcp address not kept") << QStringList{"NETWORK/DHCP/IP:1.2.3.4"} << 0xC7C << QByteArray(4, '\0')
                                           << "SET NETWORK/IP:0.0.0.0";
    // With the carriage return left in, the value would differ from ON and store 0.
    QTest::newRow("carriage return removed") << QStringList{"ANLGIN/4/MUTE:ON\r"} << 0x183 << QByteArray("\x01")
                                             << "SET ANLGIN/4/MUTE:ON";
    QTest::newRow("line without colon") << QStringList{"ANLGIN/4/MUTE"} << 0x183 << QByteArray("\0", 1)
                                        << "SET ANLGIN/4/MUTE:OFF";
}

void TestPresetRecord::conversions()
{
    QFETCH(QStringList, lines);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, recalled);
    const QByteArray record = OfflinePresetRecord::make(0, lines);
    QCOMPARE(record.size(), 4096);
    QCOMPARE(record.mid(offset, bytes.size()).toHex(), bytes.toHex());
    // The checksum has to be computed after the last line is applied, or it would miss those
    // changes.
    QCOMPARE(qFromLittleEndian<qint32>(record.constData() + 0xFFC), OfflinePresetRecord::checksum(record));
    if (!recalled.isEmpty()) {
        const QStringList back = OfflinePresetRecord::recall(record, false, false);
        QVERIFY2(back.contains(recalled), qPrintable(recalled));
    }
}

void TestPresetRecord::assignments()
{
    // Four lines that must add no pair: an OFF, two channels out of range and an unknown target.
    // Cut to one byte, 257 would turn into 1 and pass as a valid channel.
    QStringList lines{"GPI/SWITCH/1/MUTE/IN3:OFF", "GPI/SWITCH/1/MUTE/IN257:ON", "GPI/SWITCH/1/MUTE/IN0:ON",
                      "GPI/SWITCH/1/MUTE/XY1:ON"};
    for (int c = 1; c <= 9; ++c)
        lines << QStringLiteral("GPI/SWITCH/1/MUTE/IN%1:ON").arg(c);
    for (int c = 1; c <= 8; ++c)
        lines << QStringLiteral("GPI/SWITCH/1/MUTE/OUT%1:ON").arg(c);
    lines << "GPI/LED/8/MUTE/OUT16:ON";
    const QByteArray record = OfflinePresetRecord::make(0, lines);

    // The invalid targets take no place: sixteen pairs in arrival order, the
    // seventeenth assignment (OUT8) dropped.
    QByteArray pairs;
    // A pair is a type byte (0 for IN, 1 for OUT) and a channel counted from zero. Nine inputs and
    // the first seven outputs make sixteen pairs.
    for (int c = 0; c < 9; ++c)
        pairs += char(0) + QByteArray(1, char(c));
    for (int c = 0; c < 7; ++c)
        pairs += char(1) + QByteArray(1, char(c));
    QCOMPARE(record.mid(0x368, 32).toHex(), pairs.toHex());
    // The other 16 of the 32 pairs stay free, although the list has room for them.
    QCOMPARE(record.mid(0x368 + 32, 32), QByteArray(32, char(0xFF)));
    // LED lists begin 512 bytes after the switch lists. LED 8 holds 01 0f, which is OUT16,
    // followed by a free pair.
    QCOMPARE(record.mid(0x568 + 7 * 64, 4).toHex(), QByteArray("010fffff"));

    const QStringList on = OfflinePresetRecord::recall(record, false, false).filter(QRegularExpression(":ON$"));
    QStringList expected;
    // Recall goes by channel, IN before OUT, not by the order of the pairs in the record. Channel
    // 8 has no OUT line because that pair was dropped.
    for (int c = 1; c <= 9; ++c) {
        expected << QStringLiteral("SET GPI/SWITCH/1/MUTE/IN%1:ON").arg(c);
        if (c <= 7)
            expected << QStringLiteral("SET GPI/SWITCH/1/MUTE/OUT%1:ON").arg(c);
    }
    expected << "SET GPI/LED/8/MUTE/OUT16:ON"
             << "SET NETWORK/DHCP/ENABLE:ON";
    QCOMPARE(on, expected);

    // The reader takes all 32 pairs and skips bad ones.
    QByteArray crafted = OfflinePresetRecord::make(0, {});
    // Pair 31 starts at byte 62, behind a row of free pairs, so a reader that stopped at the first
    // free one would miss it.
    crafted[0x368 + 62] = 1;   // pair 31 of switch 1: OUT2
    crafted[0x368 + 63] = 1;
    crafted[0x368 + 0] = 2;    // unknown type
    crafted[0x368 + 1] = 0;
    crafted[0x368 + 2] = 0;    // channel 17
    crafted[0x368 + 3] = 16;
    // Keeping the network drops the DHCP line, which would otherwise be a second ON. The record's
    // checksum is stale by now, and recall doesn't mind.
    QCOMPARE(OfflinePresetRecord::recall(crafted, true, true).filter(QRegularExpression(":ON$")),
             QStringList{"SET GPI/SWITCH/1/MUTE/OUT2:ON"});
}

void TestPresetRecord::recallCleansTexts()
{
    QByteArray record = OfflinePresetRecord::make(0, {});
    // Each replacement is exactly as long as its field, as replace would otherwise shift the bytes
    // behind it. The quote, the line feed and the cut-off character at the end have to vanish,
    // leaving abc.
    record.replace(0x1A0, 8, QByteArray("a\"b\nc\xC3", 6) + QByteArray(2, '\0'));
    record.replace(0x1A8, 8, QByteArray("\xFFok\xE2\x82", 5) + QByteArray(3, '\0'));
    // Eight characters without a closing zero: recall must stop at the end of the field and not
    // run into the next name.
    record.replace(0x220, 8, QByteArray("12345678"));
    record.replace(0xC68, 20, QByteArray("pw\r\n\"x\"") + QByteArray(13, '\0'));
    record.replace(0xCB0, 40, QByteArray("\xC3\xA9t\xC3\xA9") + QByteArray(35, '\0'));
    QCOMPARE(record.size(), 4096);
    const QStringList lines = OfflinePresetRecord::recall(record, false, false);
    QCOMPARE(lineFor(lines, "SET ANLGIN/1/NAME"), QStringLiteral("SET ANLGIN/1/NAME:\"abc\""));
    QCOMPARE(lineFor(lines, "SET ANLGIN/2/NAME"), QStringLiteral("SET ANLGIN/2/NAME:\"ok\""));
    QCOMPARE(lineFor(lines, "SET ANLGOUT/1/NAME"), QStringLiteral("SET ANLGOUT/1/NAME:\"12345678\""));
    QCOMPARE(lineFor(lines, "SET NETWORK/PASS"), QStringLiteral("SET NETWORK/PASS:\"pwx\""));
    QCOMPARE(lineFor(lines, "SET DEVICE/DANTENAME"), QString::fromUtf8("SET DEVICE/DANTENAME:\"\xC3\xA9t\xC3\xA9\""));
}

void TestPresetRecord::checksumSumsSignedBytes_data()
{
    QTest::addColumn<QByteArray>("record");
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    QTest::newRow("empty") << QByteArray();
    // Worked by hand: -128 + 127 - 1 + 1 + 0 - 2 - 127 is -130.
    QTest::newRow("seven bytes") << QByteArray("\x80\x7f\xff\x01\x00\xfe\x81", 7);
    // The sum covers 4092 bytes, so the result is -523776, far beyond 16 bits.
    QTest::newRow("all 0x80") << QByteArray(4096, char(0x80));
    QTest::newRow("all 0xFF") << QByteArray(4096, char(0xFF));
    QTest::newRow("all 0x7F") << QByteArray(4096, char(0x7F));
    QTest::newRow("random 4096") << randomBytes(31, all, QByteArray(4096, '\0'), 0, 4096);
    // One byte more than the sum covers, so the last byte must not count. Lengths such as 13 and
    // 4093 also leave a remainder for a sum taken in blocks of eight.
    QTest::newRow("random 4093") << randomBytes(32, all, QByteArray(4093, '\0'), 0, 4093);
    QTest::newRow("random 13") << randomBytes(33, all, QByteArray(13, '\0'), 0, 13);
    QTest::newRow("random 100") << randomBytes(35, all, QByteArray(100, '\0'), 0, 100);
    QTest::newRow("longer than a record") << randomBytes(34, all, QByteArray(5000, '\0'), 0, 5000);
}

// Bytes 0x000-0xFFB (or all there are), each a signed 8-bit value.
void TestPresetRecord::checksumSumsSignedBytes()
{
    QFETCH(QByteArray, record);
    qint32 expected = 0;
    for (int i = 0; i < qMin(record.size(), 0xFFC); ++i)
        expected += qint8(record.at(i));
    QCOMPARE(OfflinePresetRecord::checksum(record), expected);
}

void TestPresetRecord::recallNeedsExactSize_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("count");
    const QByteArray good = OfflinePresetRecord::make(0, {});
    QByteArray badChecksum = good;
    // The byte was 0x26 in the good record, so the stored checksum is now wrong. Recall checks the
    // size but not the checksum.
    badChecksum[0xFFC] = 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("4095 bytes") << good.left(4095) << 0;
    QTest::newRow("4097 bytes") << good + 'x' << 0;
    QTest::newRow("wrong checksum recalls") << badChecksum << 679;
}

void TestPresetRecord::recallNeedsExactSize()
{
    QFETCH(QByteArray, record);
    QFETCH(int, count);
    QCOMPARE(OfflinePresetRecord::recall(record, false, false).size(), count);
}

void TestPresetRecord::tableThroughMakeAndRecall()
{
    QHash<QString, QString> table;
    QStringList lines;
    for (const vtcpsettings::Entry& entry : vtcpsettings::tableEntries(vtcpsettings::stageBoxModel)) {
        lines << entry.key + ':' + entry.value;
        table.insert(entry.key, entry.value);
    }
    const QStringList recalled = OfflinePresetRecord::recall(OfflinePresetRecord::make(4, lines), false, false);
    QCOMPARE(recalled.size(), 679);

    // Every recalled key the table holds comes back with the table's value;
    // addresses lose their leading zeros, texts come quoted.
    table["NETWORK/PASS"] = "\"\"";
    table["NETWORK/SUB"] = "255.255.255.0";
    table["NETWORK/GATE"] = "0.0.0.0";
    int compared = 0;
    for (const QString& line : recalled) {
        QVERIFY(line.startsWith("SET "));
        const int colon = line.indexOf(':');
        // Keys hold no colon, so the first one ends the key. The four characters before the key
        // are "SET ".
        const QString key = line.mid(4, colon - 4);
        if (!table.contains(key))
            continue;
        QCOMPARE(line.mid(colon + 1), table.value(key));
        // Counting matters because unknown keys are skipped above: without the total below, a
        // recall with wrong keys could pass with nothing compared.
        ++compared;
    }
    // All but the sixteen output mutes and sixteen output names.
    QCOMPARE(compared, 679 - 32);
    QVERIFY(recalled.contains("SET DEVICE/DANTENAME:\"Virtual RP-53N\""));
    QVERIFY(recalled.contains("SET BATTERY/VOLT/ALERT:20.5"));
}

// Digests of everything recall and make give for records and line lists that
// reach every branch; a rewrite of either must keep each byte.
void TestPresetRecord::outputsMatchDigests_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("digest");
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QByteArray empty = OfflinePresetRecord::make(0, {});
    // The length is given because the bytes include a zero, at which an array made from the plain
    // literal would end.
    const QByteArray textBytes("aZ ~\"\0\x01\x1f\x7f\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xff\xef\xbb\xbf\xed\xa0\x80", 26);
    // 0x1A0 to 0x2A0 covers the 32 channel names, and the next two calls fill the 20-byte password
    // and the 40-byte name. Each call builds on the result of the one before.
    QByteArray texts = randomBytes(3, textBytes, empty, 0x1A0, 0x2A0);
    texts = randomBytes(4, textBytes, texts, 0xC68, 0xC7C);
    texts = randomBytes(5, textBytes, texts, 0xCB0, 0xCD8);

    const QByteArray asciiBytes("aZ ~\"\x01\x1f\x7f\x20\x7e\x7f\x21\x09\x0d\x00", 15);
    QByteArray asciiTexts = randomBytes(7, asciiBytes, empty, 0x1A0, 0x2A0);
    asciiTexts = randomBytes(8, asciiBytes, asciiTexts, 0xC68, 0xC7C);
    // left(14) leaves out the zero byte, so this field is filled to its end without a terminator.
    asciiTexts = randomBytes(9, asciiBytes.left(14), asciiTexts, 0xCB0, 0xCD8);

    QTest::newRow("ascii texts") << asciiTexts << QByteArray("179721278d7c8f97");
    QTest::newRow("text lines 1") << OfflinePresetRecord::make(2, textLines(21, 200)) << QByteArray("5e711c8eaf8f328e");
    QTest::newRow("text lines 2") << OfflinePresetRecord::make(3, textLines(22, 200)) << QByteArray("8f112f45bfa47597");
    QTest::newRow("random bytes") << randomBytes(1, all, empty, 0, 4096) << QByteArray("61177b587d11f8cb");
    // The bytes mix known and unknown types with channels around the limit: 0x0f is channel 16,
    // 0x10 is one too many.
    QTest::newRow("random pairs") << randomBytes(2, QByteArray("\x00\x01\x02\xff\x0f\x10\x11", 7), empty, 0x368, 0x768)
                                  << QByteArray("6f7442aa7ea2fa19");
    QTest::newRow("odd texts") << texts << QByteArray("bc9f6a68a1757f34");
    QTest::newRow("all 0xFF") << QByteArray(4096, char(0xFF)) << QByteArray("878fe1f4385c45a6");
    // Stops before the checksum, which keeps the value of the empty record.
    QTest::newRow("small numbers") << randomBytes(6, QByteArray("\x00\x01\x02\x03\x05\x06", 6), empty, 0, 0xFFC)
                                   << QByteArray("b54624909e6e0d32");
    QTest::newRow("table") << OfflinePresetRecord::make(4, tableLines()) << QByteArray("c3a08d134a549b69");
    QTest::newRow("mutated lines 1") << OfflinePresetRecord::make(7, mutatedLines(11, 3000)) << QByteArray("78c8565864c94fd1");
    QTest::newRow("mutated lines 2") << OfflinePresetRecord::make(9, mutatedLines(12, 3000)) << QByteArray("d28ab932cd12b3ce");
}

void TestPresetRecord::outputsMatchDigests()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, digest);
    QCOMPARE(record.size(), 4096);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(record);
    for (const bool keepName : {false, true}) {
        for (const bool keepNetwork : {false, true}) {
            const QStringList lines = OfflinePresetRecord::recall(record, keepName, keepNetwork);
            // The zero byte closes the joined lines, so the border between them and the record
            // that follows is part of the digest.
            hash.addData(lines.join('\n').toUtf8() + '\0');
            // Feeds the recalled lines back into make. The first byte is taken as unsigned to get
            // a slot from 0 to 9: 0xFF gives 255 % 10, slot 5, where a signed -1 would give no
            // record.
            hash.addData(OfflinePresetRecord::make(quint8(record.at(0)) % 10, bare(lines)));
        }
    }
    // Compares the first 16 hex digits, which are 8 of the 20 bytes of the hash.
    QCOMPARE(hash.result().toHex().left(16), digest);
}

void TestPresetRecord::saveWritesSlotFile()
{
    OfflineEditedFileList list;
    QVERIFY(list.makePresetData(3, {"ANLGIN/1/GAIN:30"}));
    QVERIFY(list.makePresetData(3, {"ANLGIN/1/GAIN:40"}));
    // Hidden files are listed too, so a temporary file left by the save would show. The file name
    // joins the slot from zero and the preset name from one.
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"3_PRESET 4.r53p"});
    const QByteArray saved = readFile("3_PRESET 4.r53p");
    QCOMPARE(saved.size(), 4096);
    // 0x010 is the gain of input 1, and 40 shows that the second save replaced the first.
    QCOMPARE(int(saved.at(0x010)), 40);
    QCOMPARE(list.buffer(), saved);
    QCOMPARE(list.fileNames(), QStringList{"3_PRESET 4.r53p"});

    QVERIFY(!list.makePresetData(10, {}));
    QVERIFY(!list.makePresetData(-1, {}));

    const QStringList lines = list.recallPresetData(3, false, false);
    QCOMPARE(lines.size(), 679);
    QVERIFY(lines.contains("SET ANLGIN/1/GAIN:40"));
}

void TestPresetRecord::saveReplacesOldFileOnlyWhenWhole()
{
    QDir().mkpath(folder());
    writeFile("0_Live.r53p", OfflinePresetRecord::make(0, {"ANLGIN/1/GAIN:7"}));
    // An empty file with the same base name and the ending .lock makes the slot locked. The save
    // has to remove it together with the old preset.
    writeFile("0_Live.lock", QByteArray());
    OfflineEditedFileList list;
    QVERIFY(list.slotNode(0)->lock());

    QVERIFY(list.makePresetData(0, {"ANLGIN/1/GAIN:30"}));
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"0_PRESET 1.r53p"});
    QCOMPARE(int(readFile("0_PRESET 1.r53p").at(0x010)), 30);
    QVERIFY(!list.slotNode(0)->lock());

    // Saving over a write-protected file of the same name leaves it unlocked.
    QVERIFY(list.setFileReadOnly("0_PRESET 1.r53p", true));
    QVERIFY(list.slotNode(0)->lock());
    QVERIFY(list.makePresetData(0, {"ANLGIN/1/GAIN:31"}));
    QCOMPARE(int(readFile("0_PRESET 1.r53p").at(0x010)), 31);
    QVERIFY(!list.slotNode(0)->lock());
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"0_PRESET 1.r53p"});
}

void TestPresetRecord::saveFailureKeepsOldFile()
{
    // A directory under the name of the new file makes the save fail without touching permissions.
    // mkpath also creates the folder around it.
    QDir().mkpath(folder() + "/0_PRESET 1.r53p");
    const QByteArray old = OfflinePresetRecord::make(0, {"ANLGIN/1/GAIN:7"});
    writeFile("0_Live.r53p", old);
    OfflineEditedFileList list;

    QVERIFY(!list.makePresetData(0, {"ANLGIN/1/GAIN:30"}));
    QCOMPARE(readFile("0_Live.r53p"), old);
    // Lists directories as well, since the blocking one must still be there, and would show a
    // temporary file left by the failed save.
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"0_Live.r53p", "0_PRESET 1.r53p"}));
    QVERIFY(QFileInfo(folder() + "/0_PRESET 1.r53p").isDir());
    // After the failure the list must still point to the old file, not to the name it tried to
    // write.
    QCOMPARE(list.slotFileName(0), QStringLiteral("0_Live.r53p"));
}

namespace {

// A folder on a volume that ignores letter case, as Documents on macOS or
// Windows usually is: every spelling of a name leads to the entry of its
// lower-case form, each spelling by a path of its own (as the system keeps
// the spelling it was given), so only the file itself tells them apart.
class CaseBlindList : public OfflineEditedFileList
{
public:
    QString filePath(const QString& name) const override
    {
        const QString entry = name.toLower();
        // "0_PRESET 1.r53p" gives a path with "/./" in it and "0_preset 1.r53p" one without. Both
        // lead to the same file, so comparing paths as text would take them for two.
        return workDir() + (name == entry ? QStringLiteral("/") : QStringLiteral("/./")) + entry;
    }
};

// Another program takes the file just saved away before the old one goes.
class VanishingSaveList : public OfflineEditedFileList
{
public:
    explicit VanishingSaveList(const QString& saved)
        : m_saved(saved)
    {
    }
    QString filePath(const QString& name) const override
    {
        // Calls the base class by name: a plain filePath call would come back to this override and
        // recurse without end.
        const QString saved = OfflineEditedFileList::filePath(m_saved);
        // The removal happens when the path of another name is asked for while the saved file
        // exists. Before the save has put the file there, this does nothing.
        if (name != m_saved && QFileInfo::exists(saved))
            QFile::remove(saved);
        return OfflineEditedFileList::filePath(name);
    }

private:
    QString m_saved;
};

} // namespace

// The slot's file is replaced by the saved one: an old file that is the new
// one under another spelling stays, any other old file goes.
void TestPresetRecord::saveOverAnotherSpelling_data()
{
    QTest::addColumn<bool>("caseBlind");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("saved"); // the one entry left

    // In the case-blind rows the entry left is in lower case, since CaseBlindList leads each name
    // to that form. Here old and new are one file, and deleting the old one would delete the save.
    QTest::newRow("case-blind, same name in lower case") << true << "0_preset 1.r53p" << "0_preset 1.r53p";
    QTest::newRow("case-blind, another name") << true << "0_live.r53p" << "0_preset 1.r53p";
    QTest::newRow("case-sensitive, same name in lower case") << false << "0_preset 1.r53p" << "0_PRESET 1.r53p";
    QTest::newRow("case-sensitive, another name") << false << "0_Live.r53p" << "0_PRESET 1.r53p";
}

void TestPresetRecord::saveOverAnotherSpelling()
{
    QFETCH(bool, caseBlind);
    QFETCH(QString, old);
    QFETCH(QString, saved);
    QDir().mkpath(folder());
    writeFile(old, OfflinePresetRecord::make(0, {"ANLGIN/1/GAIN:7"}));
    std::unique_ptr<OfflineEditedFileList> list(caseBlind ? new CaseBlindList : new OfflineEditedFileList);
    QCOMPARE(list->slotFileName(0), old);

    QVERIFY(list->makePresetData(0, {"ANLGIN/1/GAIN:30"}));
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{saved});
    // In the row where old and new share an entry, the listing is the same before and after, so
    // the gain of 30 instead of 7 is the proof that the file was written.
    QCOMPARE(int(readFile(saved).at(0x010)), 30);
    QCOMPARE(list->fileNames(), QStringList{saved});
}

// The saved file is gone before the old one would be removed: the save
// fails and the slot keeps its old file.
void TestPresetRecord::savedFileGoneKeepsOldFile()
{
    QDir().mkpath(folder());
    const QByteArray old = OfflinePresetRecord::make(0, {"ANLGIN/1/GAIN:7"});
    writeFile("0_Live.r53p", old);
    VanishingSaveList list(QStringLiteral("0_PRESET 1.r53p"));
    QCOMPARE(list.slotFileName(0), QStringLiteral("0_Live.r53p"));

    // The save must notice that its file is gone and report failure. Deleting the old file
    // regardless would leave the slot with nothing.
    QVERIFY(!list.makePresetData(0, {"ANLGIN/1/GAIN:30"}));
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"0_Live.r53p"});
    QCOMPARE(readFile("0_Live.r53p"), old);
    QCOMPARE(list.slotFileName(0), QStringLiteral("0_Live.r53p"));
}

void TestPresetRecord::recallOfEmptySlotGivesNothing()
{
    OfflineEditedFileList list;
    QVERIFY(list.makePresetData(0, {"ANLGIN/1/GAIN:30"}));
    QCOMPARE(list.recallPresetData(0, false, false).size(), 679);
    QVERIFY(list.recallPresetData(1, false, false).isEmpty());
    QVERIFY(list.recallPresetData(10, false, false).isEmpty());
    // The buffer held slot 0 after the recall above. A recall that finds nothing must empty it, so
    // that no earlier preset is taken for this slot.
    QVERIFY(list.buffer().isEmpty());

    // A slot file that is not a whole record recalls nothing.
    writeFile("5_Short.r53p", QByteArray(4095, '\0'));
    // The file was written behind the list's back, so the list has to read the folder again. The
    // file is one byte short of a record.
    list.updateFileList();
    QVERIFY(list.recallPresetData(5, false, false).isEmpty());
}

// The tests need no window system, so the program runs on a core application. The moc output is
// included below because a class with Q_OBJECT is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestPresetRecord)
#include "tst_presetrecord.moc"
