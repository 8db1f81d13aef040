/*
 * Checks that a VTcpKeyIndex gives the same position as a plain scan of the key list. Keys go in
 * through add() in list order, and find() gets a callback that turns a position back into its key,
 * so the list must stay unchanged while the index is in use. The first two tests check that
 * strings equal ignoring case share a foldHash(); the later ones compare find() with known
 * positions, on awkward keys and then over 5000 entries.
 */
#include "ykcpp/vtcpkeyindex.h"

#include <QTest>

#include <algorithm>

namespace {

// The reference the index must agree with.
int linearFind(const QStringList& keys, const QString& key, Qt::CaseSensitivity cs)
{
    // Scanning from the front makes the lowest position win: with "a/b" at 1 and "A/B" at 2, "A/B"
    // gives 1 ignoring case and 2 with case.
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i).compare(key, cs) == 0)
            return i;
    }
    return -1;
}

VTcpKeyIndex indexOf(const QStringList& keys)
{
    VTcpKeyIndex index;
    for (const QString& key : keys)
        index.add(key);
    return index;
}

QString hexUnits(const QString& text)
{
    QStringList hex;
    for (const QChar c : text)
        hex.append(QString::number(c.unicode(), 16));
    return hex.join(' ');
}

QString units(std::initializer_list<ushort> list)
{
    QString text;
    for (ushort u : list)
        text.append(QChar(u));
    return text;
}

// Sorted ignoring case, strings QString::compare finds equal end up side by
// side; each such run must share one hash.
void checkRunsShareHash(QStringList strings)
{
    std::sort(strings.begin(), strings.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Comparing neighbours is enough, because equal hashes carry along a run from one string to
    // the next.
    for (int i = 1; i < strings.size(); ++i) {
        const QString& a = strings.at(i - 1);
        const QString& b = strings.at(i);
        // Only one direction is a rule: strings that differ may still share a hash.
        if (a.compare(b, Qt::CaseInsensitive) == 0 && VTcpKeyIndex::foldHash(a) != VTcpKeyIndex::foldHash(b))
            QFAIL(qPrintable(QString("equal ignoring case, hashed apart: %1 / %2").arg(hexUnits(a), hexUnits(b))));
    }
}

} // namespace

class TestVTcpKeyIndex : public QObject
{
    Q_OBJECT
private slots:
    void hashAgreesWithCompareOnEveryUnit();
    void hashAgreesWithCompareOnSurrogatePairs();
    void findMatchesLinearSearch_data();
    void findMatchesLinearSearch();
    void growsAndKeepsOrder();
};

void TestVTcpKeyIndex::hashAgreesWithCompareOnEveryUnit()
{
    QStringList strings;
    // The counter is wider than 16 bits on purpose: a ushort would wrap after 0xFFFF and the loop
    // would not end.
    for (uint u = 0; u <= 0xFFFF; ++u)
        strings.append(QString(QChar(ushort(u))));
    checkRunsShareHash(strings);
}

void TestVTcpKeyIndex::hashAgreesWithCompareOnSurrogatePairs()
{
    // After a high surrogate a low one compares by its code point's folding.
    QStringList strings;
    for (ushort high : {ushort(0xD801), ushort(0xD83A), ushort(0xDBFF)}) {
        for (uint u = 0; u <= 0xFFFF; ++u)
            strings.append(units({high, ushort(u)}));
    }
    checkRunsShareHash(strings);
}

void TestVTcpKeyIndex::findMatchesLinearSearch_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("exact") << "NETWORK/PASS";
    QTest::newRow("lower case") << "network/pass";
    QTest::newRow("mixed case") << "Anlgin/1/Mute";
    QTest::newRow("first of two case twins") << "a/b";
    QTest::newRow("twin, upper") << "A/B";
    QTest::newRow("missing") << "FOO/BAR";
    QTest::newRow("prefix of a key") << "ANLGIN/1";
    QTest::newRow("longer than a key") << "ANLGIN/1/MUTE/";
    QTest::newRow("empty") << "";
    // U+212A folds to "k", so this key matches "LOCK" at position 5 when case is ignored and
    // nothing when it counts.
    QTest::newRow("kelvin sign for K") << units({'L', 'O', 'C', 0x212A});
    QTest::newRow("long s for S") << units({'P', 'A', 0x17F, 'S'});
    QTest::newRow("final sigma") << units({0x3C2});
    QTest::newRow("dotted capital I") << units({0x130});
    QTest::newRow("sharp s is not ss") << units({0xDF});
    QTest::newRow("cherokee small") << units({0xAB70});
    QTest::newRow("deseret small") << units({0xD801, 0xDC28});
    QTest::newRow("lone low surrogate") << units({0xDC28});
}

void TestVTcpKeyIndex::findMatchesLinearSearch()
{
    QFETCH(QString, key);
    const QStringList keys{"DEVICE/NAME", "a/b", "A/B", "NETWORK/PASS", "ANLGIN/1/MUTE", "LOCK", "PASS",
                           units({0x3C3}), "ss", units({0x69}), units({0x13A0}), units({0xD801, 0xDC00}),
                           units({0xDC00}), ""};
    const VTcpKeyIndex index = indexOf(keys);
    const auto keyAt = [&](int i) -> const QString& { return keys.at(i); };
    for (Qt::CaseSensitivity cs : {Qt::CaseInsensitive, Qt::CaseSensitive})
        QCOMPARE(index.find(key, cs, keyAt), linearFind(keys, key, cs));
}

void TestVTcpKeyIndex::growsAndKeepsOrder()
{
    QStringList keys;
    // Entry 2500 + n is the case twin of entry n: 3 is "K/3/x" and 2503 is "K/3/X".
    for (int i = 0; i < 5000; ++i)
        keys.append(QString("K/%1/%2").arg(i % 2500).arg(i < 2500 ? "x" : "X"));
    const VTcpKeyIndex index = indexOf(keys);
    QCOMPARE(index.size(), 5000);
    const auto keyAt = [&](int i) -> const QString& { return keys.at(i); };
    for (int i = 0; i < keys.size(); ++i) {
        // Case twins: ignoring case, the earlier one wins.
        QCOMPARE(index.find(keys.at(i), Qt::CaseInsensitive, keyAt), i % 2500);
        // The twins share a hash, so here find() has to pass over the wrong one by comparing the
        // key itself.
        QCOMPARE(index.find(keys.at(i), Qt::CaseSensitive, keyAt), i);
    }
    // The callback could supply a matching key at position 1, but nothing was added to this index,
    // so the answer is -1.
    QCOMPARE(VTcpKeyIndex().find(QString("K/1/x"), Qt::CaseInsensitive, keyAt), -1);
}

QTEST_GUILESS_MAIN(TestVTcpKeyIndex)

#include "tst_vtcpkeyindex.moc"
