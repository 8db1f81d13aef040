// The notice dispatcher of a device entry: what each notice does to the
// entry, what the screens see, and whether the test-login queue moves.
#include "login/udpcb.h"
#include "login/udpyk.h"
#include "notices.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// Text that does not parse gives an empty object. Its missing address then makes describe() return
// its error entry.
QJsonObject parsed(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// A list that records what its entries ask of it.
class RecordingList : public UdpCB
{
public:
    // Kept as raw text in the order of the calls; describe() turns it into comparable lines later.
    QStringList json;
    QStringList informs;
    QStringList listNotices;
    // Counts requests to move the test-login queue on. Nothing is started here, so a test sees the
    // request itself and not its effects.
    int testLogins = 0;

    void emitToUiNode(QString j) override { json.append(j); }
    // Name and data are joined by a bar, so a notice without data ends in one, as in
    // "YKNOTICE_CB_TCPINIT_ALLGET|".
    void emitToUiInform(QString act, QString data) override { informs.append(act + "|" + data); }
    void informToUdpMachineList(QString msg, QString data) override { listNotices.append(msg + "|" + data); }
    // The test uses one thread, so there is nothing to guard and both lock calls can be empty.
    void lockList() override {}
    void unlockList() override {}
    void requestTestLogin() override { ++testLogins; }
};

// "ulv_message NOTICE=data" or "ulv_update key=value", checking the keys
// every such message carries.
QStringList describe(const QStringList& json, const QString& ip, bool selected)
{
    QStringList out;
    for (const QString& text : json) {
        QJsonObject o = parsed(text);
        // One message with the wrong address or flag replaces the whole result. That single line
        // matches no expected list, and the failure output shows the offending text.
        if (o.value("m_ipaddr").toString() != ip || o.value("m_f_selected_one").toBool() != selected)
            return {"wrong address or selection flag: " + text};
        // Action, address and flag are taken out, so that what is left in the object is the
        // payload.
        const QString action = o.take("action").toString();
        o.remove("m_ipaddr");
        o.remove("m_f_selected_one");
        if (action == "ulv_message") {
            out.append(action + " " + o.value("message").toString() + "=" + o.value("additionalInfo").toString());
        } else {
            // An update with several fields gives one line per field, in key order, because
            // QJsonObject iterates sorted by key.
            for (auto it = o.begin(); it != o.end(); ++it) {
                // toString() on a JSON bool gives an empty string, so bools are spelled out;
                // without this, true and false would look alike.
                const QString value = it.value().isBool() ? (it.value().toBool() ? "true" : "false")
                                                          : it.value().toString();
                out.append(action + " " + it.key() + "=" + value);
            }
        }
    }
    return out;
}

} // namespace

class TestEntryDispatcher : public QObject
{
    Q_OBJECT
private slots:
    void dispatch_data();
    void dispatch();
    void timeoutOnSelectionMarksListedRows();
};

void TestEntryDispatcher::dispatch_data()
{
    // Each row must stream its values in exactly this order and with these types, since Qt Test
    // checks them against the columns at run time.
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("selected");
    // In these rows phase 2 goes with listed entries under test login, and 3 and 4 with the
    // selected one. A login that ends or fails lands on 0.
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("phaseAfter");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("testLogins");
    QTest::addColumn<QStringList>("informs");
    QTest::addColumn<QStringList>("listNotices");

    // Must stay equal to the address dispatch() gives its node, because the expected list notices
    // are built from it.
    const QString ip = "192.0.2.7";
    const QStringList none;
    // What the list is told when an entry stops answering. It names the address, so that the list
    // can find the row.
    const QString zombie = "YKNOTICE_CB_SELECTEDONE_SETZOMBIE|" + ip;
    // Builds the line describe() gives for a message. Without data it ends in "=", as in
    // "ulv_message YKNOTICE_CB_TCPERROR=".
    auto msg = [](const QString& n, const QString& d = QString()) { return "ulv_message " + n + "=" + d; };

    // The list learns that the address lets a login in.
    QTest::newRow("INITCOMPLETED listed test login")
        << "YKNOTICE_CB_TCPINITCOMPLETED" << "" << false << 2 << 0
        << QStringList{msg("YKNOTICE_CB_TCPINITCOMPLETED")} << 1 << none
        << QStringList{"YKNOTICE_CB_TCPINITCOMPLETED|" + ip};
    // The same notice on the selected entry moves it on from 3 to 4 instead of ending it. The
    // queue is left alone and the list is not told.
    QTest::newRow("INITCOMPLETED selected real login")
        << "YKNOTICE_CB_TCPINITCOMPLETED" << "" << true << 3 << 4
        << QStringList{msg("YKNOTICE_CB_TCPINITCOMPLETED")} << 0 << none << none;
    // Here the notice goes three ways: as a row message, to the screens, and to the list with the
    // address. The listed entry below sends just the row message.
    QTest::newRow("ALLGET selected") << "YKNOTICE_CB_TCPINIT_ALLGET" << "" << true << 3 << 4
                                     << QStringList{msg("YKNOTICE_CB_TCPINIT_ALLGET")} << 0
                                     << QStringList{"YKNOTICE_CB_TCPINIT_ALLGET|"}
                                     << QStringList{"YKNOTICE_CB_TCPINIT_ALLGET|" + ip};
    QTest::newRow("ALLGET listed") << "YKNOTICE_CB_TCPINIT_ALLGET" << "" << false << 2 << 0
                                   << QStringList{msg("YKNOTICE_CB_TCPINIT_ALLGET")} << 0 << none << none;
    // A failed test login goes back to 0 and asks for the next one; otherwise a single dead device
    // would hold up the queue.
    QTest::newRow("TCPERROR listed") << "YKNOTICE_CB_TCPERROR" << "TIMEOUT" << false << 2 << 0
                                     << QStringList{msg("YKNOTICE_CB_TCPERROR", "TIMEOUT")} << 1 << none << none;
    QTest::newRow("TCPERROR selected") << "YKNOTICE_CB_TCPERROR" << "refused" << true << 4 << 0
                                       << QStringList{msg("YKNOTICE_CB_TCPERROR", "refused")} << 0 << none
                                       << none;
    // A timeout marks the row but leaves the phase at 2 and does not move the queue. The zombie
    // update must come before the message.
    QTest::newRow("TCPTIMEOUT listed")
        << "YKNOTICE_CB_TCPTIMEOUT" << "" << false << 2 << 2
        << QStringList{"ulv_update m_f_zombie=true", msg("YKNOTICE_CB_TCPTIMEOUT")} << 0 << none
        << QStringList{zombie};
    QTest::newRow("DISCONNECTED selected") << "YKNOTICE_CB_TCPDISCONNECTED" << "" << true << 4 << 0
                                           << QStringList{msg("YKNOTICE_CB_TCPDISCONNECTED")} << 0 << none
                                           << none;
    // A test login whose connection dropped is over: the queue moves on.
    QTest::newRow("DISCONNECTED listed") << "YKNOTICE_CB_TCPDISCONNECTED" << "" << false << 2 << 0
                                         << QStringList{msg("YKNOTICE_CB_TCPDISCONNECTED")} << 1 << none << none;
    // With no login under way, a dropped connection must not move the queue. So when a refused
    // login has already set the phase to 0 and asked for the next, a disconnect that follows does
    // not ask again.
    QTest::newRow("DISCONNECTED listed idle") << "YKNOTICE_CB_TCPDISCONNECTED" << "" << false << 0 << 0
                                              << QStringList{msg("YKNOTICE_CB_TCPDISCONNECTED")} << 0 << none
                                              << none;
    // A refused login ends its connection itself and, for a test login,
    // hands over to the next queued row.
    QTest::newRow("LOGINFAILED listed") << "YKNOTICE_CB_TCPINITLOGINFAILED" << "" << false << 2 << 0
                                        << QStringList{msg("YKNOTICE_CB_TCPINITLOGINFAILED")} << 1 << none
                                        << none;
    QTest::newRow("LOGINFAILED selected") << "YKNOTICE_CB_TCPINITLOGINFAILED" << "" << true << 3 << 0
                                          << QStringList{msg("YKNOTICE_CB_TCPINITLOGINFAILED")} << 0 << none
                                          << none;
    // The flag goes out before the message, so a screen that reacts to the message finds the row
    // already up to date.
    QTest::newRow("ANOTHERUSER listed")
        << "YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED" << "" << false << 2 << 0
        << QStringList{"ulv_update m_f_flag_another_user_connected=true",
                       msg("YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED")}
        << 1 << none << none;
    QTest::newRow("ANOTHERUSER selected")
        << "YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED" << "" << true << 3 << 0
        << QStringList{"ulv_update m_f_flag_another_user_connected=true",
                       msg("YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED")}
        << 0 << none << none;
    // The phase falls to 0 here, yet no next test login is requested, unlike with TCPERROR.
    QTest::newRow("COMMAND_TIMEOUT listed")
        << "YKNOTICE_CB_COMMAND_TIMEOUT" << "" << false << 2 << 0
        << QStringList{"ulv_update m_f_zombie=true", msg("YKNOTICE_CB_COMMAND_TIMEOUT")} << 0 << none
        << QStringList{zombie};
    // The selected entry stays in phase 4: a command without an answer marks it as a zombie but
    // does not end its session.
    QTest::newRow("COMMAND_TIMEOUT selected")
        << "YKNOTICE_CB_COMMAND_TIMEOUT" << "" << true << 4 << 4
        << QStringList{"ulv_update m_f_zombie=true", msg("YKNOTICE_CB_COMMAND_TIMEOUT")} << 0 << none
        << QStringList{zombie};
    // This and the other notices that carry a device value become a single field update. They
    // leave the phase and the queue untouched and work alike for listed and selected entries.
    QTest::newRow("MODELNAME") << "YKNOTICE_CB_MODELNAME" << "RP-53N" << false << 2 << 2
                               << QStringList{"ulv_update m_modelname=RP-53N"} << 0 << none << none;
    QTest::newRow("NICKNAME") << "YKNOTICE_CB_NICKNAME" << "Left" << true << 3 << 3
                              << QStringList{"ulv_update m_nickname=Left"} << 0 << none << none;
    QTest::newRow("MAC") << "YKNOTICE_CB_MAC" << "AC:44" << false << 2 << 2
                         << QStringList{"ulv_update m_tcp_mac=AC:44"} << 0 << none << none;
    // The serial number is cut to its first eight characters, so "ABCDEFGHIJ" is sent as
    // "ABCDEFGH".
    QTest::newRow("SN of 10") << "YKNOTICE_CB_SN" << "ABCDEFGHIJ" << false << 2 << 2
                              << QStringList{"ulv_update m_tcp_sn=ABCDEFGH"} << 0 << none << none;
    // A value shorter than eight characters passes whole, without padding.
    QTest::newRow("SN of 4") << "YKNOTICE_CB_SN" << "ABCD" << false << 2 << 2
                             << QStringList{"ulv_update m_tcp_sn=ABCD"} << 0 << none << none;
    QTest::newRow("FWVER") << "YKNOTICE_CB_FWVER" << "V1.20" << false << 2 << 2
                           << QStringList{"ulv_update m_tcp_fwver=V1.20"} << 0 << none << none;
    // The text is passed on as it came: "err" is treated like any version string.
    QTest::newRow("FPGAVER") << "YKNOTICE_CB_FPGAVER" << "err" << true << 3 << 3
                             << QStringList{"ulv_update m_tcp_fpgaver=err"} << 0 << none << none;
    QTest::newRow("LOGOUT selected") << "YKNOTICE_CB_SELECTED_ONE_LOGOUT" << "bye" << true << 0 << 0
                                     << QStringList{msg("YKNOTICE_CB_SELECTED_ONE_LOGOUT", "bye")} << 0 << none
                                     << none;
    // A logout concerns the selected entry alone, so a listed one drops it without a message.
    QTest::newRow("LOGOUT listed") << "YKNOTICE_CB_SELECTED_ONE_LOGOUT" << "bye" << false << 0 << 0 << none << 0
                                   << none << none;
    QTest::newRow("PASSWORD_CHANGE") << "YKNOTICE_CB_PASSWORD_CHANGE" << "pw2" << false << 0 << 0
                                     << QStringList{msg("YKNOTICE_CB_PASSWORD_CHANGE", "pw2")} << 0 << none
                                     << none;
    QTest::newRow("PRIORITY_FREE") << "YKNOTICE_CB_PRIORITY_FREE" << "" << true << 4 << 4
                                   << QStringList{msg("YKNOTICE_CB_PRIORITY_FREE")} << 0 << none << none;
    // Text for the screens travels by the inform channel and not as a row message, and only from
    // the selected entry. The listed row that follows stays silent.
    QTest::newRow("UIMESSAGE selected") << "YKNOTICE_CB_UIMESSAGE" << "hello" << true << 4 << 4 << none << 0
                                        << QStringList{"YKNOTICE_CB_UIMESSAGE|hello"} << none;
    QTest::newRow("UIMESSAGE listed") << "YKNOTICE_CB_UIMESSAGE" << "hello" << false << 2 << 2 << none << 0 << none
                                      << none;
    QTest::newRow("SHOWBUSY selected") << "YKNOTICE_CB_UISHOWBUSY" << "INITED" << true << 3 << 3 << none << 0
                                       << QStringList{"YKNOTICE_CB_UISHOWBUSY|INITED"} << none;
    // Notice names are matched by exact case. Spelled this way it is not the TCP error, so phase 4
    // stays, and as an unknown notice from the selected entry it is handed to the screens
    // unchanged.
    QTest::newRow("other case is unlisted") << "yknotice_cb_tcperror" << "x" << true << 4 << 4 << none << 0
                                            << QStringList{"yknotice_cb_tcperror|x"} << none;
    // From a listed entry an unknown notice is dropped, so no serial number update appears either.
    QTest::newRow("other case listed") << "Yknotice_CB_SN" << "x" << false << 2 << 2 << none << 0 << none << none;
}

void TestEntryDispatcher::dispatch()
{
    QFETCH(QString, notice);
    QFETCH(QString, data);
    QFETCH(bool, selected);
    QFETCH(int, phase);
    QFETCH(int, phaseAfter);
    QFETCH(QStringList, messages);
    QFETCH(int, testLogins);
    QFETCH(QStringList, informs);
    QFETCH(QStringList, listNotices);

    // Declared before the node that points to it, so it is destroyed after the node and the
    // pointer stays valid throughout.
    RecordingList list;
    UdpMachineNode node;
    node.m_ipaddr = "192.0.2.7";
    node.m_f_selected_one = selected;
    node.m_list = &list;
    // The phase is set directly, which lets a row start in the middle of a login without any
    // connection.
    node.m_device_phase = phase;

    node.inform(notice, data);
    // Checked straight after the call with no event loop in between: the dispatcher must have done
    // all its work by the time inform() returns.
    QCOMPARE(node.m_device_phase, phaseAfter);
    QCOMPARE(describe(list.json, "192.0.2.7", selected), messages);
    QCOMPARE(list.testLogins, testLogins);
    QCOMPARE(list.informs, informs);
    QCOMPARE(list.listNotices, listNotices);
    // The stored value has to be cut like the one sent. left(8) covers both rows, since it returns
    // "ABCD" whole.
    if (notice == YKNOTICE_CB_SN)
        QCOMPARE(node.m_tcp_sn, data.left(8));
    // The update sent to the screens uses the key m_modelname, while the node keeps the value in
    // m_tcp_modelname, so describe() alone would not show whether it was stored.
    if (notice == YKNOTICE_CB_MODELNAME)
        QCOMPARE(node.m_tcp_modelname, data);
}

void TestEntryDispatcher::timeoutOnSelectionMarksListedRows()
{
    UdpMachineList list;
    // Replies are handed over directly, so both rows exist without a socket or any network
    // traffic.
    list.takeReply("HTTP/1.1 200 OK\r\nVELTRA-INFO: model=\"RP-53N\"\r\n", QHostAddress("192.0.2.7"));
    list.takeReply("HTTP/1.1 200 OK\r\nVELTRA-INFO: model=\"RP-53N\"\r\n", QHostAddress("192.0.2.8"));
    // The selected entry is an object apart from the listed rows. Sharing an address is what ties
    // it to the first of them.
    list.selectedOne().m_ipaddr = "192.0.2.7";
    // Attached after the replies, so that the messages for the two new rows are not among those
    // recorded.
    QSignalSpy node(&list, &UdpMachineList::toUiNode);
    QSignalSpy inform(&list, &UdpMachineList::toUiInform);

    list.selectedOne().inform(YKNOTICE_CB_TCPTIMEOUT, QString());
    QVERIFY(list.selectedOne().m_f_zombie);
    QVERIFY(list.getNodeFromIP("192.0.2.7")->m_f_zombie);
    QVERIFY(!list.getNodeFromIP("192.0.2.8")->m_f_zombie);
    QStringList json;
    for (const QList<QVariant>& args : node)
        json.append(args.at(0).toString());
    // Two messages, both flagged as selected: marking the listed row must not send an update of
    // its own.
    QCOMPARE(describe(json, "192.0.2.7", true),
             QStringList({"ulv_update m_f_zombie=true", "ulv_message YKNOTICE_CB_TCPTIMEOUT="}));
    // A timeout reaches the screens as a row message, so the inform channel has to stay quiet.
    QCOMPARE(inform.size(), 0);
}

QTEST_GUILESS_MAIN(TestEntryDispatcher)
#include "tst_entrydispatcher.moc"
