/*
 * Pins down the small parsing, cutting and sending helpers with tables of inputs and expected
 * results. Qt Test runs a _data slot first, then calls the slot of the same name once per row,
 * which fetches the columns by name and compares them with what the helpers return. The tables
 * dwell on the edges: missing fields, numbers out of range, a byte limit that falls inside a
 * character. The link test has no table; it walks one ProtocolLink through unbound, bound and
 * dead-client states, so its steps depend on their order.
 */
#include "commandrecorder.h"
#include "models/commandtext.h"
#include "models/protocollink.h"
#include "models/replyitem.h"

#include <QTest>

#include <climits>

// The helpers every device model shares; the models' own tests cover the
// rest of their use.
class TestModelHelpers : public QObject
{
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void numbers_data();
    void numbers();
    void channels_data();
    void channels();
    void cutUtf8_data();
    void cutUtf8();
    void guards();
    void link();
};

void TestModelHelpers::fields_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("fields"); // 0, 1, 2
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("value");

    QTest::newRow("switch") << "3/MUTE:ON" << QStringList{"3", "MUTE:ON", ""} << "" << "ON";
    QTest::newRow("sub-key") << "3/METER/PRE:ON" << QStringList{"3", "METER", "PRE:ON"} << "PRE:ON" << "ON";
    // field(item, 2) stops at the next slash and gives LO, while rest() keeps all that follows the
    // second slash, LO/GAIN:3.
    QTest::newRow("deep key") << "3/EQ/LO/GAIN:3" << QStringList{"3", "EQ", "LO"} << "LO/GAIN:3" << "3";
    // Quotes do not protect a slash, so the fields split inside the name. valueText() starts after
    // the first colon and returns the quoted name whole.
    QTest::newRow("value with colon and slash")
        << "3/NAME:\"a:b/c\"" << QStringList{"3", "NAME:\"a:b", "c\""} << "c\"" << "\"a:b/c\"";
    QTest::newRow("no colon") << "3/FOO" << QStringList{"3", "FOO", ""} << "" << "3/FOO";
    QTest::newRow("empty") << "" << QStringList{"", "", ""} << "" << "";
}

void TestModelHelpers::fields()
{
    QFETCH(QString, item);
    QFETCH(QStringList, fields);
    QFETCH(QString, rest);
    QFETCH(QString, value);

    // Each row must list three fields, as at(k) needs a valid index; fields the item lacks are
    // expected empty.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(reply::field(item, k).toString(), fields.at(k));
    QCOMPARE(reply::rest(item).toString(), rest);
    QCOMPARE(reply::valueText(item).toString(), value);
}

void TestModelHelpers::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<double>("asDouble");

    QTest::newRow("plain") << "20.7" << 20 << 20.7;
    QTest::newRow("negative toward zero") << "-3.9" << -3 << -3.9;
    QTest::newRow("not a number") << "abc" << 0 << 0.0;
    QTest::newRow("empty") << "" << 0 << 0.0;
    QTest::newRow("INF") << "INF" << 0 << 0.0;
    QTest::newRow("-inf") << "-inf" << 0 << 0.0;
    QTest::newRow("NAN") << "NAN" << 0 << 0.0;
    // 1E400 is beyond the range of a double, so both results are 0. 1E20 in the next row is a
    // finite double, and only the int falls to 0.
    QTest::newRow("overflowing double") << "1E400" << 0 << 0.0;
    QTest::newRow("beyond int") << "1E20" << 0 << 1e20;
    QTest::newRow("below int") << "-3E9" << 0 << -3e9;
    QTest::newRow("int max") << "2147483647" << INT_MAX << 2147483647.0;
    QTest::newRow("int min") << "-2147483648" << INT_MIN << -2147483648.0;
    // One past INT_MAX gives 0, not a value clamped to 2147483647.
    QTest::newRow("just past int max") << "2147483648" << 0 << 2147483648.0;
}

void TestModelHelpers::numbers()
{
    QFETCH(QString, text);
    QFETCH(int, asInt);
    QFETCH(double, asDouble);

    QCOMPARE(reply::intOfFloat(text), asInt);
    QCOMPARE(reply::finiteDouble(text), asDouble);
}

void TestModelHelpers::channels_data()
{
    QTest::addColumn<QString>("field");
    // The columns are 64 bits wide because 4294967295 and -2147483649 both lie outside int.
    QTest::addColumn<qint64>("unsignedIndex");
    QTest::addColumn<qint64>("signedIndex");

    QTest::newRow("one") << "1" << qint64(0) << qint64(0);
    QTest::newRow("zero") << "0" << qint64(4294967295) << qint64(-1);
    QTest::newRow("not a number") << "x" << qint64(4294967295) << qint64(-1);
    // The unsigned reading treats -1 like text that is no number: 0 - 1 wraps to 4294967295. The
    // signed one gives -1 - 1 = -2.
    QTest::newRow("negative") << "-1" << qint64(4294967295) << qint64(-2);
    QTest::newRow("int min") << "-2147483648" << qint64(4294967295) << qint64(-2147483649);
    QTest::newRow("uint max") << "4294967295" << qint64(4294967294) << qint64(-1);
}

void TestModelHelpers::channels()
{
    QFETCH(QString, field);
    QFETCH(qint64, unsignedIndex);
    QFETCH(qint64, signedIndex);

    QCOMPARE(reply::unsignedChannelIndex(field), unsignedIndex);
    QCOMPARE(reply::signedChannelIndex(field), signedIndex);
    // A wrapped index such as 4294967295 is far above 16, so the upper bound alone turns it into
    // -1; the signed index needs the lower bound too.
    QCOMPARE(reply::checkChannel(unsignedIndex, 16), unsignedIndex < 16 ? int(unsignedIndex) : -1);
    QCOMPARE(reply::checkChannel(signedIndex, 4), signedIndex >= 0 && signedIndex < 4 ? int(signedIndex) : -1);
}

void TestModelHelpers::cutUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("cut");

    const QString emoji = QStringLiteral("😀");
    QTest::newRow("fits") << "abc" << 20 << "abc";
    QTest::newRow("ASCII cut") << QString(21, 'a') << 20 << QString(20, 'a');
    // The emoji is two QChars but four UTF-8 bytes: 16 + 4 = 20 just fits.
    QTest::newRow("pair whole at the edge") << QString(16, 'a') + emoji << 20 << QString(16, 'a') + emoji;
    // 17 + 4 = 21 is one byte too many, so both halves of the pair go and 17 bytes remain.
    QTest::newRow("pair never split") << QString(17, 'a') + emoji << 20 << QString(17, 'a');
    // Three characters take 9 bytes and a fourth would make 12, so the cut stays below the limit
    // of 10.
    QTest::newRow("3-byte characters") << QStringLiteral("日本語です") << 10 << QStringLiteral("日本語");
    QTest::newRow("lone surrogate counts as three")
        << QString(17, 'a') + QChar(0xD800) << 20 << QString(17, 'a') + QChar(0xD800);
    QTest::newRow("zero bytes") << "abc" << 0 << "";
}

void TestModelHelpers::cutUtf8()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, cut);

    QCOMPARE(command::cutUtf8(text, maxBytes), cut);
}

void TestModelHelpers::guards()
{
    QVERIFY(command::containsNaN(QStringLiteral("-nAn")));
    QVERIFY(!command::containsNaN(QStringLiteral("N A N")));
    QVERIFY(command::containsErr(QStringLiteral("xerr1")));
    QVERIFY(command::hasControlChar(QStringLiteral("a\x7f")));
    // The explicit length 2 keeps the null character in the string; without it the text would end
    // after the a.
    QVERIFY(command::hasControlChar(QString::fromLatin1("a\0", 2)));
    QVERIFY(!command::hasControlChar(QStringLiteral("Bühne 1/2 \"x\"")));
    // Inner quotes and control characters are removed before the outer quotes are added, so the
    // name cannot end its own quoting early.
    QCOMPARE(command::quotedName(QStringLiteral("\"a\"\tb\r\n")), QStringLiteral("\"ab\""));
    QCOMPARE(command::quotedNameUncut(QString(200, 'x') + '\n'), '"' + QString(200, 'x') + '"');
}

void TestModelHelpers::link()
{
    ProtocolLink link;
    QVERIFY(!link.isBound());
    link.set(QStringLiteral("A:1")); // dropped, no client
    link.notify(QStringLiteral("YKNOTICE_CB_UIMESSAGE"), QStringLiteral("x"));

    CommandRecorder rec;
    link.bind(rec.client());
    QVERIFY(link.isBound());
    link.set(QStringLiteral("A:1"));
    link.get(QStringLiteral("B"));
    // Only the two commands sent after bind() appear: the one set while unbound was not queued for
    // later.
    QCOMPARE(rec.commands(), (QStringList{"SET A:1", "GET B"}));
    link.notify(QStringLiteral("YKNOTICE_CB_UIMESSAGE"), QStringLiteral("x"));
    QCOMPARE(rec.callback().names(), QStringList{"YKNOTICE_CB_UIMESSAGE"});
    QCOMPARE(rec.callback().lastData(QStringLiteral("YKNOTICE_CB_UIMESSAGE")), QStringLiteral("x"));

    // A client without a callback drops notices.
    rec.client()->setCallback(nullptr);
    link.notify(QStringLiteral("YKNOTICE_CB_UIMESSAGE"), QStringLiteral("y"));
    // Still the one notice from before: the y sent without a callback was not recorded.
    QCOMPARE(rec.callback().notices().size(), 1);

    // A client that is gone is never used.
    {
        CommandRecorder shortLived;
        link.bind(shortLived.client());
    }
    QVERIFY(!link.isBound());
    // Nothing is compared here; the call just has to return without touching the destroyed client.
    link.set(QStringLiteral("A:2"));
}

QTEST_GUILESS_MAIN(TestModelHelpers)
#include "tst_modelhelpers.moc"
