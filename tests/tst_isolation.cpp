#include <QtTest>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

// Safety net for every other test: nothing a test sends may leave loopback.
class TestIsolation : public QObject
{
    Q_OBJECT
private slots:
    void onlyLoopback();
    void freshHome();
    void multicastStaysOnLoopback();
};

void TestIsolation::onlyLoopback()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    QCOMPARE(interfaces.size(), 1);
    QCOMPARE(interfaces.first().name(), QString("lo"));
    QVERIFY(interfaces.first().flags() & QNetworkInterface::IsUp);
}

void TestIsolation::freshHome()
{
    const QString home = QDir::homePath();
    QVERIFY2(home.contains("kelmara-home."), qPrintable(home));
    QVERIFY(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QFileInfo(home).path()));
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestIsolation::multicastStaysOnLoopback()
{
    const QHostAddress group("239.255.255.250");
    const QNetworkInterface lo = QNetworkInterface::interfaceFromName("lo");

    QUdpSocket receiver;
    QVERIFY(receiver.bind(QHostAddress::AnyIPv4, 1900, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QVERIFY(receiver.joinMulticastGroup(group, lo));

    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
    QCOMPARE(sender.writeDatagram("M-SEARCH * HTTP/1.1\r\n", group, 1900), qint64(21));

    QTRY_VERIFY(receiver.hasPendingDatagrams());
    const QNetworkDatagram datagram = receiver.receiveDatagram();
    QCOMPARE(datagram.data(), QByteArray("M-SEARCH * HTTP/1.1\r\n"));
    QCOMPARE(datagram.senderAddress(), QHostAddress("127.0.0.1"));
}

QTEST_GUILESS_MAIN(TestIsolation)
#include "tst_isolation.moc"
