// 64 listed rows answer every search. Refreshing them parses each reply and
// compares fields; the yardstick builds a whole entry (hub, models, engine)
// per reply and compares that, as a naive list would.
#include "login/udpyk.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

constexpr int kRows = 64;
constexpr int kSearches = 20;

// The number goes into both the address and the device name, so no two of the 64 replies describe
// the same row.
QByteArray reply(int i)
{
    return "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=86400\r\nLOCATION: http://192.0.2." + QByteArray::number(i)
           + ":80/root.xml\r\nUSN: uuid:7812c8b6-072a-4e8e-b902-60a6683aa89e::upnp:rootdevice\r\n"
             "VELTRA-INFO: model=\"RP-53N\", version=\"0.70\", device name=\"Stage%20Box%20"
           + QByteArray::number(i) + "\" \r\n";
}

// Must give the same address as LOCATION in reply(i), so that sender and content agree on the row.
QHostAddress senderOf(int i)
{
    return QHostAddress(QStringLiteral("192.0.2.%1").arg(i));
}

} // namespace

class BenchDeviceList : public QObject
{
    Q_OBJECT
private slots:
    void refresh();
};

void BenchDeviceList::refresh()
{
    // The list is filled before the timer starts, so the timed rounds meet rows that already
    // exist. A failed QCOMPARE returns from the test, and no figures are printed for a wrong row
    // count.
    UdpMachineList list;
    QList<QByteArray> replies;
    for (int i = 1; i <= kRows; ++i) {
        replies.append(reply(i));
        list.takeReply(replies.last(), senderOf(i));
    }
    QCOMPARE(list.nodes().size(), kRows);

    QElapsedTimer timer;
    timer.start();
    for (int s = 0; s < kSearches; ++s) {
        for (int i = 1; i <= kRows; ++i)
            list.takeReply(replies.at(i - 1), senderOf(i));
        list.searchCycle();
    }
    // Nanoseconds to milliseconds, then per search: 40,000,000 ns over 20 searches gives 2 ms.
    const double productMs = double(timer.nsecsElapsed()) / 1e6 / kSearches;

    timer.restart();
    int changed = 0;
    for (int s = 0; s < kSearches; ++s) {
        for (int i = 1; i <= kRows; ++i) {
            // The node's constructor takes pointers, so both arguments need named locals that
            // outlive the call.
            QByteArray bytes = replies.at(i - 1);
            QHostAddress from = senderOf(i);
            UdpMachineNode fresh(&bytes, &from);
            UdpMachineNode* existing = list.getNodeFromIP(fresh.m_ipaddr);
            // The && binds tighter than ?:, so a row not found counts as unchanged. The sum is
            // checked below, which keeps the comparison's result in use.
            changed += existing && existing->m_nickname != fresh.m_nickname ? 1 : 0;
        }
    }
    const double baselineMs = double(timer.nsecsElapsed()) / 1e6 / kSearches;
    QCOMPARE(changed, 0);
    QCOMPARE(list.nodes().size(), kRows);

    qInfo("refresh of %d rows per search: parse and compare %.3f ms, entry per reply %.3f ms, ratio %.1f", kRows,
          productMs, baselineMs, baselineMs / productMs);
}

QTEST_GUILESS_MAIN(BenchDeviceList)
#include "bench_devicelist.moc"
