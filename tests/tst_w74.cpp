/*
 * Tests the text helpers of W74: splitting a command line into items, dropping overridden items
 * from a SET line, and cutting text to a number of UTF-8 bytes. split() and splitViews() share one
 * set of rows and must agree. asshukuSetCommand() changes its argument in place; it is checked
 * against fixed results and then against itemwiseCompact(), a simple reference built on split(),
 * over hand-picked and randomly drawn lines.
 */
#include "w74.h"

#include <QRandomGenerator>
#include <QTest>

class TestW74 : public QObject
{
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void splitViews_data();
    void splitViews();
    void compact_data();
    void compact();
    void compactMatchesItemwise_data();
    void compactMatchesItemwise();
    void shrink_data();
    void shrink();
};

void TestW74::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("quoted value keeps blank and case")
        << "OK GET A:1 \"a B\" z" << QStringList{"OK", "GET", "A:1", "\"a B\"", "Z"};
    QTest::newRow("two blanks give no empty item") << "SET  A:1" << QStringList{"SET", "A:1"};
    QTest::newRow("lower case comes out upper") << "ok set anlgin/1/mute:on"
                                                << QStringList{"OK", "SET", "ANLGIN/1/MUTE:ON"};
    // Only a blank outside quotes separates items. A tab within an item stays, while white space
    // at an item's ends is trimmed, as a later row shows.
    QTest::newRow("tab does not separate") << "A\tB C" << QStringList{"A\tB", "C"};
    QTest::newRow("unbalanced quote keeps the rest") << "SET X:\"a b c"
                                                     << QStringList{"SET", "X:\"a b c"};
    QTest::newRow("leading and trailing blanks") << "  A B  " << QStringList{"A", "B"};
    QTest::newRow("quote state carries across items")
        << "N:\"x y\" M:\"p q\" r" << QStringList{"N:\"x y\"", "M:\"p q\"", "R"};
    QTest::newRow("empty line") << "" << QStringList{};
    QTest::newRow("only blanks") << "   " << QStringList{};
    QTest::newRow("non-ASCII in quotes") << "a:\"Bühne\" ü" << QStringList{"A:\"Bühne\"", "Ü"};
    QTest::newRow("white space at item ends trimmed")
        << "SET\t A:1\r \tb\n" << QStringList{"SET", "A:1", "B"};
    QTest::newRow("blank run inside quotes") << "a \"  \" b" << QStringList{"A", "\"  \"", "B"};
    QTest::newRow("lone quote at the end") << "x y\"" << QStringList{"X", "Y\""};
    // Upper-casing must map character by character: QString::toUpper() would turn "ß" into "SS".
    // The surrogate pair must come through whole.
    QTest::newRow("surrogate pair and sharp s")
        << QString("set ß:") + QChar(0xD83D) + QChar(0xDE00) + " \u00e9"
        << QStringList{"SET", QString("ß:") + QChar(0xD83D) + QChar(0xDE00), "\u00c9"};
}

void TestW74::split()
{
    QFETCH(QString, line);
    QFETCH(QStringList, items);
    QCOMPARE(W74::split(line), items);
}

void TestW74::splitViews_data()
{
    split_data();
}

// The views must give what split() gives, also with a scratch string that
// held a longer line before.
void TestW74::splitViews()
{
    QFETCH(QString, line);
    QFETCH(QStringList, items);
    QString upper = QStringLiteral("a LONGER line than any row, left over from before");
    // The old view has to be gone after the call, or the result would have one item too many.
    // Views own no text, so line and upper must stay alive and unchanged until the items are
    // copied out below.
    std::vector<QStringView> views{QStringView(upper)};
    W74::splitViews(line, upper, views);
    QStringList got;
    for (const QStringView view : views)
        got.append(view.toString());
    QCOMPARE(got, items);
    QCOMPARE(got, W74::split(line));
}

void TestW74::compact_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");

    // A line that loses an item is rebuilt in upper case outside quotes, with a blank after each
    // item, hence the trailing one. A line that loses nothing must come back untouched.
    QTest::newRow("repeat keeps the last") << "SET A:1 B:2 A:3" << "SET B:2 A:3 ";
    QTest::newRow("no repeat stays byte for byte") << "SET A:1 B:2 C:3" << "SET A:1 B:2 C:3";
    QTest::newRow("no repeat keeps case and blanks") << "set a:1  b:2 c:3" << "set a:1  b:2 c:3";
    // The word SET counts as an item, so this line has three, and compaction starts at four.
    QTest::newRow("three items never compacted") << "SET A:1 A:2" << "SET A:1 A:2";
    QTest::newRow("lower case compacted upper") << "set a:1 b:2 a:3" << "SET B:2 A:3 ";
    // FOO has no colon and takes over the key A from the item before it. As the last item with
    // that key it stays, and A:1 goes.
    QTest::newRow("item without colon inherits key") << "SET A:1 FOO B:2" << "SET FOO B:2 ";
    QTest::newRow("colon inside quotes") << "SET N:\"x:y\" M:1 N:\"z\"" << "SET M:1 N:\"z\" ";
    QTest::newRow("quoted case kept") << "SET N:\"Ab\" M:1 N:\"Cd\"" << "SET M:1 N:\"Cd\" ";
    QTest::newRow("not a SET line") << "GET A B A C" << "GET A B A C";
    QTest::newRow("SET without blank") << "SETA:1 A:2 A:3" << "SETA:1 A:2 A:3";
}

void TestW74::compact()
{
    QFETCH(QString, command);
    QFETCH(QString, expected);
    W74::asshukuSetCommand(command);
    QCOMPARE(command, expected);
}

namespace {

// Compaction the plain way: split into items, look every key up in a set
// from the end, join what stays.
void itemwiseCompact(QString& command)
{
    if (!command.startsWith(QLatin1String("SET "), Qt::CaseInsensitive))
        return;
    const QStringList items = W74::split(command);
    const int n = items.size();
    if (n < 4)
        return;
    QStringList keys;
    QString running;
    // An item's key is the text before its first colon; without a colon the previous key carries
    // on. Items ahead of the first colon get an empty key, the same as an item that starts with a
    // colon.
    for (const QString& item : items) {
        const int colon = item.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            running = item.left(colon);
        keys << running;
    }
    QSet<QString> seen;
    QVector<bool> dropped(n, false);
    // Going backwards meets the last use of a key first, so that one stays: in "SET A:1 B:2 A:3",
    // A:3 and B:2 are new and A:1 is dropped. Stopping at 1 keeps the word SET out of the
    // comparison.
    for (int i = n - 1; i >= 1; --i) {
        dropped[i] = seen.contains(keys[i]);
        seen.insert(keys[i]);
    }
    // split() has already changed case and blanks, so joining the items again would alter a line
    // that has no repeats.
    if (!dropped.contains(true))
        return;
    QString rebuilt;
    for (int i = 0; i < n; ++i) {
        if (!dropped[i])
            rebuilt += items[i] + QLatin1Char(' ');
    }
    command = rebuilt;
}

} // namespace

void TestW74::compactMatchesItemwise_data()
{
    QTest::addColumn<QString>("command");

    QTest::newRow("tab inside an item") << "SET A:1\tx B:2 A:3";
    QTest::newRow("lower case outside ASCII") << "set ü:1 b:2 Ü:3";
    // Case counts inside quotes, so "a" and "A" are different keys and only the first item is
    // dropped.
    QTest::newRow("keys differing in quoted case") << "SET \"a\":1 \"A\":2 B:3 \"a\":4";
    QTest::newRow("empty key") << "SET :1 A:2 :3 B";
    QTest::newRow("surrogate pair in a key") << QString::fromUtf8("SET \xF0\x9D\x90\x80:1 B:2 \xF0\x9D\x90\x80:3");
    QTest::newRow("blanks and tabs around items") << "SET  \t A:1   B:2 \t A:3  \t";
    QTest::newRow("open quote to the end") << "SET A:1 B:2 A:\"x y B:3";
    // The 300 items use 97 keys, so just the last 97 items survive.
    QTest::newRow("many keys, few repeats") << [] {
        QString c = QStringLiteral("SET");
        for (int i = 0; i < 300; ++i)
            c += QStringLiteral(" K%1:%2").arg(i % 97).arg(i);
        return c;
    }();
    // Lines drawn from a small alphabet meet quotes, colons, case and white
    // space in every order.
    const QString alphabet = QString::fromUtf8("aAb::\"  \t1\xC3\xBC");
    // The fixed seed draws the same lines on every run, so a failing row can be repeated by its
    // name. Colon and blank stand twice in the alphabet and come up twice as often.
    QRandomGenerator random(74);
    for (int row = 0; row < 300; ++row) {
        QString c = row % 2 ? QStringLiteral("SET ") : QStringLiteral("set ");
        const int length = int(random.bounded(4, 60));
        for (int i = 0; i < length; ++i)
            c += alphabet.at(int(random.bounded(alphabet.size())));
        QTest::newRow(qPrintable(QStringLiteral("drawn %1").arg(row))) << c;
    }
}

void TestW74::compactMatchesItemwise()
{
    QFETCH(QString, command);
    QString expected = command;
    itemwiseCompact(expected);
    W74::asshukuSetCommand(command);
    QCOMPARE(command, expected);
}

void TestW74::shrink_data()
{
    const QString emoji = QString::fromUcs4(U"\U0001F3A4"); // 4 bytes, a surrogate pair
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("expected");

    // Twenty characters fill 40 bytes; the one byte left cannot hold half of the next.
    QTest::newRow("40 two-byte to 41 bytes") << QString(40, QChar(0xE9)) << 41 << QString(20, QChar(0xE9));
    QTest::newRow("short text unchanged") << "abc" << 96 << "abc";
    QTest::newRow("exact fit unchanged") << "abc" << 3 << "abc";
    QTest::newRow("pair not split") << "ab" + emoji << 5 << "ab";
    QTest::newRow("pair fits") << "ab" + emoji << 6 << "ab" + emoji;
    // The text is cut at the first character that does not fit: "a" and "€" need 4 bytes, and the
    // "b" behind them is not pulled forward although it would fit.
    QTest::newRow("three-byte character") << QString::fromUtf8("a€b") << 3 << "a";
    QTest::newRow("zero bytes") << "abc" << 0 << "";
    QTest::newRow("negative is zero") << "abc" << -1 << "";
}

void TestW74::shrink()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, expected);
    const QString result = W74::shrinkByByte(text, maxBytes);
    QCOMPARE(result, expected);
    // A negative limit counts as zero, so the bound must not drop below 0.
    QVERIFY(result.toUtf8().size() <= qMax(0, maxBytes));
}

QTEST_GUILESS_MAIN(TestW74)
#include "tst_w74.moc"
