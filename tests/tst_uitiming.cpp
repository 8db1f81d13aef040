/*
 * Pins the shipped values of the timing object. Each data row gives a property name and its
 * milliseconds, and the test reads that property by name from a freshly built UiTiming, so no
 * override of a screen test comes in between. A duration changed on purpose has to be changed in
 * its row too.
 */
#include "uitiming.h"

#include <QTest>

// The screens' durations as the product ships them, read once here: every
// screen test runs on shortened ones.
class TestUiTiming : public QObject
{
    Q_OBJECT
private slots:
    void productDurations_data();
    void productDurations();
};

void TestUiTiming::productDurations_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("ms");

    QTest::newRow("virtual device added after the window") << QByteArray("startDelayMs") << 100;
    QTest::newRow("meter tick") << QByteArray("meterTickMs") << 50;
    QTest::newRow("meter peak held") << QByteArray("peakHoldMs") << 3000;
    QTest::newRow("control release poll") << QByteArray("releasePollMs") << 50;
    QTest::newRow("stage-box pad taps") << QByteArray("padReenableMs") << 200;
    QTest::newRow("stage-box 48V hold") << QByteArray("phantomHoldMs") << 1000;
    QTest::newRow("stage-box peak lamp") << QByteArray("peakLampMs") << 3000;
    QTest::newRow("audio format lists locked") << QByteArray("lockMs") << 3000;
    QTest::newRow("control result closes") << QByteArray("popupCloseMs") << 3000;
    QTest::newRow("recall result opens") << QByteArray("recallOpenMs") << 500;
    QTest::newRow("recall result closes") << QByteArray("recallCloseMs") << 3000;
}

void TestUiTiming::productDurations()
{
    QFETCH(QByteArray, name);
    QFETCH(int, ms);
    UiTiming timing;
    // An unknown name gives an invalid QVariant, whose toInt() is 0. The validity check comes
    // first, so a renamed property fails with its name and not as a wrong duration.
    const QVariant value = timing.property(name.constData());
    QVERIFY2(value.isValid(), name.constData());
    QCOMPARE(value.toInt(), ms);
}

QTEST_GUILESS_MAIN(TestUiTiming)
#include "tst_uitiming.moc"
