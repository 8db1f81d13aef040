// The pure parse of an SSDP reply: which replies become rows, and the fields
// they carry.
#include "constants.h"
#include "login/ssdpreply.h"
#include "login/udpmachinenode.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QJsonParseError>
#include <QTest>

namespace {

// Builds a whole reply: status line, uuid line, then the vendor header with the given rest, each
// ended by CRLF. The vendorLine argument begins with the colon because the header constant is
// joined on without one. With the default USN line the rows below expect the uuid abc, so the
// value ends at the first colon after it.
QByteArray reply(const QByteArray& vendorLine, const QByteArray& uuidLine = "USN: uuid:abc::upnp:rootdevice")
{
    return "HTTP/1.1 200 OK\r\n" + uuidLine + "\r\n" + QByteArray(SSDP_VENDOR_HEADER.data()) + vendorLine
           + "\r\n";
}

QByteArray named(const QByteArray& name)
{
    return reply(": model=\"RP-53N\", version=\"1.2\", device name=\"" + name + "\" ");
}

} // namespace

class TestSsdpReply : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void cannedReplies();
    void hostileSenders();
    void networkNamesStayData_data();
    void networkNamesStayData();
};

void TestSsdpReply::parse_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("sender");
    // Rows with valid false leave the columns after it empty, as parse() stops before reading
    // them.
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("virtualDevice");

    const QByteArray vendor(SSDP_VENDOR_HEADER.data());
    QTest::newRow("one line") << QByteArray(vendor + ": model=\"RP-53N\"\r\n") << "192.0.2.1" << false << ""
                              << "" << "" << "" << false << false;
    QTest::newRow("no vendor line") << QByteArray("HTTP/1.1 200 OK\r\nX-OTHER: model=\"RP-53N\"\r\n")
                                    << "192.0.2.1" << false << "" << "" << "" << "" << false << false;
    QTest::newRow("vendor name case differs")
        << QByteArray("HTTP/1.1 200 OK\r\n" + vendor.toLower() + ": model=\"RP-53N\"\r\n") << "192.0.2.1" << false
        << "" << "" << "" << "" << false << false;
    QTest::newRow("unlisted model") << reply(": model=\"VR-7K\", version=\"1.0\"") << "192.0.2.1" << false << ""
                                    << "" << "" << "" << false << false;
    // The blanks stand inside the quotes and are still dropped from the end of the model name.
    QTest::newRow("trailing blanks") << reply(": model=\"RP-53N    \", version=\"0.70\"") << "192.0.2.1" << true
                                     << "RP-53N" << "" << "0.70" << "abc" << false << false;
    // A listed model with a suffix is accepted and keeps the suffix.
    QTest::newRow("variant model") << reply(": model=\"RP-53N-X\"") << "192.0.2.7" << true << "RP-53N-X" << ""
                                   << "" << "abc" << false << false;
    QTest::newRow("%20 decoded") << named("Stage%20Left") << "192.0.2.1" << true << "RP-53N" << "Stage Left"
                                 << "1.2" << "abc" << false << false;
    // A comma ends the value even inside the quotes, so Left,Right becomes Left.
    QTest::newRow("comma keeps first part") << named("Left,Right") << "192.0.2.1" << true << "RP-53N" << "Left"
                                            << "1.2" << "abc" << false << false;
    QTest::newRow("query ends name") << named("Box?x") << "192.0.2.1" << true << "RP-53N" << "Box" << "1.2"
                                     << "abc" << false << false;
    // The uuid need not stand in the USN line: the one in the later X line replaces the first.
    QTest::newRow("later uuid wins")
        << QByteArray("HTTP/1.1 200 OK\r\nUSN: uuid:first\r\n" + vendor
                      + ": model=\"RP-53N\"\r\nX: uuid:second\r\n")
        << "192.0.2.1" << true << "RP-53N" << "" << "" << "second" << false << false;
    // The zero byte is added as a one-byte array, since a string literal would end at it. The text
    // behind it is not read, so the uuid stays empty.
    QTest::newRow("NUL ends the text")
        << QByteArray("HTTP/1.1 200 OK\r\n" + vendor + ": model=\"RP-53N\"\r\n" + QByteArray(1, '\0')
                      + "X: uuid:hidden\r\n")
        << "192.0.2.1" << true << "RP-53N" << "" << "" << "" << false << false;
    QTest::newRow("NUL before the vendor line")
        << QByteArray("HTTP/1.1 200 OK\r\n" + QByteArray(1, '\0') + vendor + ": model=\"RP-53N\"\r\n")
        << "192.0.2.1" << false << "" << "" << "" << "" << false << false;
    // The lower-case yes sets the flag; YES in the next row leaves it false, though the reply
    // stays valid.
    QTest::newRow("manual flag") << reply(": model=\"MANUAL-IP\", manual_ip=\"yes\" ") << "10.0.0.5" << true
                                 << "MANUAL-IP" << "" << "" << "abc" << true << false;
    QTest::newRow("manual flag no") << reply(": model=\"MANUAL-IP\", manual_ip=\"YES\" ") << "10.0.0.5" << true
                                    << "MANUAL-IP" << "" << "" << "abc" << false << false;
    QTest::newRow("loopback sender is virtual") << reply(": model=\"RP-53N\"") << "127.0.0.9" << true << "RP-53N"
                                                << "" << "" << "abc" << false << true;
}

void TestSsdpReply::parse()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, sender);
    QFETCH(bool, valid);
    const SsdpReply r = SsdpReply::parse(datagram, QHostAddress(sender));
    QCOMPARE(r.valid, valid);
    if (!valid)
        return;
    QFETCH(QString, model);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, uuid);
    QFETCH(bool, manual);
    QFETCH(bool, virtualDevice);
    QCOMPARE(r.ipaddr, sender);
    QCOMPARE(r.modelname, model);
    QCOMPARE(r.nickname, name);
    QCOMPARE(r.version, version);
    QCOMPARE(r.uuid, uuid);
    QCOMPARE(r.manualIp, manual);
    QCOMPARE(r.virtualDevice, virtualDevice);
}

void TestSsdpReply::cannedReplies()
{
    // The built-in replies go through the same parser as those from the network, so their text
    // must keep to the same format.
    const SsdpReply v = SsdpReply::parse(SsdpReply::cannedVirtualReply(), QHostAddress("127.0.0.8"));
    QVERIFY(v.valid);
    QCOMPARE(v.ipaddr, QString("127.0.0.8"));
    QCOMPARE(v.modelname, QString("RP-53N"));
    QCOMPARE(v.version, QString("0.70"));
    QCOMPARE(v.nickname, QString("RP-53N"));
    QCOMPARE(v.uuid, QString("7812c8b6-072a-4e8e-b902-60a6683aa89e"));
    QVERIFY(v.virtualDevice);
    QVERIFY(!v.manualIp);
    QVERIFY(SsdpReply::cannedVirtualReply().endsWith("device name=\"RP-53N\" \r\n"));
    QCOMPARE(SsdpReply::cannedVirtualReply().count("\r\n"), 8);

    const SsdpReply m = SsdpReply::parse(SsdpReply::cannedManualReply("10.0.0.5"), QHostAddress("10.0.0.5"));
    QVERIFY(m.valid);
    QCOMPARE(m.ipaddr, QString("10.0.0.5"));
    QCOMPARE(m.modelname, QString("MANUAL-IP"));
    QCOMPARE(m.version, QString("0.70"));
    QCOMPARE(m.nickname, QString());
    QCOMPARE(m.uuid, QString("7812c8b6-072a-4e8e-b902-60a6683aa89e"));
    QVERIFY(m.manualIp);
    QVERIFY(!m.virtualDevice);
    QVERIFY(SsdpReply::cannedManualReply("10.0.0.5").contains("LOCATION: http://10.0.0.5:80/root.xml\r\n"));
}

void TestSsdpReply::hostileSenders()
{
    // The row key is joined with the port and split at ":" later.
    const QByteArray ok = reply(": model=\"RP-53N\"");
    // The same datagram from an IPv4 sender is valid, so the refusals below come from the address
    // alone. Both IPv6 forms hold colons, the IPv4-mapped one too, and a null address has no text
    // to serve as a key.
    QVERIFY(SsdpReply::parse(ok, QHostAddress("192.0.2.1")).valid);
    QVERIFY(!SsdpReply::parse(ok, QHostAddress("::1")).valid);
    QVERIFY(!SsdpReply::parse(ok, QHostAddress("::ffff:192.0.2.1")).valid);
    QVERIFY(!SsdpReply::parse(ok, QHostAddress()).valid);
}

// The raw column is the name as it stands in the datagram, decoded what the parser and later the
// row message must give. Percent codes are decoded after the value is cut out: %22 becomes a quote
// without ending the quoted name.
void TestSsdpReply::networkNamesStayData_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("quote") << QByteArray("a%22b") << QString("a\"b");
    QTest::newRow("backslash") << QByteArray("a\\b") << QString("a\\b");
    QTest::newRow("markup") << QByteArray("<b>x</b>") << QString("<b>x</b>");
    QTest::newRow("line feed") << QByteArray("a%0Ab") << QString("a\nb");
    // The length 3 is passed because fromUtf16() would otherwise stop at the zero character. A
    // zero byte written as %00 survives, unlike a raw one in the datagram, which ends the text.
    QTest::newRow("zero") << QByteArray("a%00b") << QString::fromUtf16(u"a\u0000b", 3);
    // The comma after the first %22 ends the name, so one double quote is left of it.
    QTest::newRow("json breaker") << QByteArray("%22,%22action%22:%22ulv_remove") << QString("\"");
    QTest::newRow("60 KB") << QByteArray(60 * 1024, 'N') << QString(60 * 1024, 'N');
}

// Names from the network stay data: the row message is JSON built from
// values, so whatever a name holds comes back unchanged.
void TestSsdpReply::networkNamesStayData()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, decoded);
    const SsdpReply r = SsdpReply::parse(named(raw), QHostAddress("192.0.2.1"));
    QVERIFY(r.valid);
    QCOMPARE(r.nickname, decoded);

    UdpMachineNode node(r);
    QJsonParseError error{};
    // The message is read back with Qt's own parser: an unescaped quote in the name would give a
    // parse error or change the keys.
    const QJsonObject o = QJsonDocument::fromJson(node.makeAddMessage().toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o.value("action").toString(), QString("ulv_add"));
    QCOMPARE(o.value("m_nickname").toString(), decoded);
    QCOMPARE(o.value("m_ipaddr").toString(), QString("192.0.2.1"));
}

QTEST_GUILESS_MAIN(TestSsdpReply)
#include "tst_ssdpreply.moc"
