/*
 * Turns discovery replies into device-list rows and drives the connection of each row. add()
 * refreshes the row of an address or appends a new one; open() starts a test or a real login,
 * whose reports come back through inform(). That dispatcher moves m_device_phase, marks the row
 * unreachable or a zombie, and sends JSON texts to the list through m_list. Since close() resets
 * the phase, code that depends on the kind of login has to read it beforehand.
 */
#include "udpmachinenode.h"

#include "constants.h"
#include "login/udpcb.h"
#include "login/udpyk.h"
#include "notices.h"
#include "ykcpp/bplog.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

QString jsonText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

} // namespace

UdpMachineNode::UdpMachineNode(QObject* parent)
    : QObject(parent)
{
}

UdpMachineNode::UdpMachineNode(QByteArray* datagram, QHostAddress* sender, QObject* parent)
    : QObject(parent)
{
    // A null pointer is replaced by an empty datagram or a null address; parse() rejects both, so
    // the row ends up invalid instead of crashing.
    applyReply(SsdpReply::parse(datagram ? *datagram : QByteArray(), sender ? *sender : QHostAddress()));
}

UdpMachineNode::UdpMachineNode(const SsdpReply& reply, QObject* parent)
    : QObject(parent)
{
    applyReply(reply);
}

UdpMachineNode::~UdpMachineNode()
{
    // The connection dies with the hub; nothing it reports reaches the list.
    m_quiet = true;
    m_comm.setCommCB(nullptr);
}

void UdpMachineNode::applyReply(const SsdpReply& reply)
{
    // An invalid reply changes nothing but this flag, so the other fields keep their earlier
    // values.
    m_f_valid = reply.valid;
    if (!reply.valid)
        return;
    m_ipaddr = reply.ipaddr;
    m_missed_searches = 0;
    m_modelname = reply.modelname;
    m_nickname = reply.nickname;
    m_version = reply.version;
    m_uuid = reply.uuid;
    m_f_manual_ip = reply.manualIp;
    m_f_virtual_device = reply.virtualDevice;
}

void UdpMachineNode::add(QList<UdpMachineNode*>* list, QByteArray* datagram, QHostAddress* sender, UdpCB* cb,
                         Source source)
{
    if (!list || !datagram || !sender)
        return;
    add(list, SsdpReply::parse(*datagram, *sender), cb, source);
}

// Matches rows by address alone, so a device that changes its name or uuid keeps its row. The
// scan, the refresh and the append run under the list lock; without a callback there is no lock
// and no message.
void UdpMachineNode::add(QList<UdpMachineNode*>* list, const SsdpReply& reply, UdpCB* cb, Source source)
{
    if (!list || !reply.valid)
        return;

    if (cb)
        cb->lockList();
    UdpMachineNode* existing = nullptr;
    // Only rows created by a search count against MaxSearchRows. Rows from another source are
    // neither limited nor take a place, and a full list still refreshes the rows it has.
    int searchRows = 0;
    for (UdpMachineNode* node : qAsConst(*list)) {
        if (!existing && node->m_ipaddr == reply.ipaddr)
            existing = node;
        if (node->m_f_from_search)
            ++searchRows;
    }

    QString message;
    bool dropped = false;
    if (existing) {
        // A zombie's count runs on although it replies, so replies do not put off its ageing.
        if (!existing->m_f_zombie)
            existing->m_missed_searches = 0;
        message = existing->refreshFrom(reply);
    } else if (source == Source::Search && searchRows >= MaxSearchRows) {
        dropped = true;
    } else {
        // The row becomes a Qt child of the callback if that is a QObject; otherwise it has no
        // parent that would delete it.
        auto* node = new UdpMachineNode(reply, dynamic_cast<QObject*>(cb));
        node->m_list = cb;
        // Fixed at creation: a later reply from another source refreshes the row but leaves its
        // origin as it is.
        node->m_f_from_search = source == Source::Search;
        message = node->makeAddMessage();
        list->append(node);
    }
    // The message was built under the lock but is sent after it, so no receiver runs while the
    // list is held.
    if (cb)
        cb->unlockList();

    if (dropped)
        BPLog::line() << "udpmachinenode" << "add" << "device list full, reply dropped:" << reply.ipaddr;
    if (!message.isEmpty() && cb)
        cb->emitToUiNode(message);
}

QString UdpMachineNode::finish(QJsonObject& object) const
{
    object.insert(QStringLiteral("m_ipaddr"), m_ipaddr);
    object.insert(QStringLiteral("m_f_selected_one"), m_f_selected_one);
    return jsonText(object);
}

QString UdpMachineNode::makeAddMessage() const
{
    QJsonObject o;
    o.insert(QStringLiteral("action"), QStringLiteral("ulv_add"));
    o.insert(QStringLiteral("m_modelname"), m_modelname);
    o.insert(QStringLiteral("m_nickname"), m_nickname);
    o.insert(QStringLiteral("m_version"), m_version);
    o.insert(QStringLiteral("m_uuid"), m_uuid);
    o.insert(QStringLiteral("m_ipaddr"), m_ipaddr);
    o.insert(QStringLiteral("m_f_virtual_device"), m_f_virtual_device);
    o.insert(QStringLiteral("m_f_flag_another_user_connected"), m_f_flag_another_user_connected);
    o.insert(QStringLiteral("m_f_manual_ip"), m_f_manual_ip);
    o.insert(QStringLiteral("m_f_zombie"), m_f_zombie);
    // The virtual device is announced with a valid password from the start, without waiting for a
    // test login.
    if (m_f_virtual_device)
        o.insert(QStringLiteral("m_f_passwd_valid"), true);
    return jsonText(o);
}

QString UdpMachineNode::makeRemoveMessage() const
{
    QJsonObject o;
    o.insert(QStringLiteral("action"), QStringLiteral("ulv_remove"));
    o.insert(QStringLiteral("m_ipaddr"), m_ipaddr);
    return jsonText(o);
}

// The field is named like the member, but the key sent may differ: m_tcp_nickname goes out as
// m_nickname, so a name read over the connection lands in the same place as the announced one. An
// unlisted field gives a message with just the action, the address and the selection flag.
QString UdpMachineNode::makeUpdateMessage(const QString& field) const
{
    struct Text
    {
        const char* field;
        const char* key;
        const QString UdpMachineNode::*value;
    };
    static const Text texts[] = {
        {"m_tcp_modelname", "m_modelname", &UdpMachineNode::m_tcp_modelname},
        {"m_tcp_nickname", "m_nickname", &UdpMachineNode::m_tcp_nickname},
        {"m_modelname", "m_modelname", &UdpMachineNode::m_modelname},
        {"m_nickname", "m_nickname", &UdpMachineNode::m_nickname},
        {"m_version", "m_version", &UdpMachineNode::m_version},
        {"m_build", "m_build", &UdpMachineNode::m_build},
        {"m_uuid", "m_uuid", &UdpMachineNode::m_uuid},
        {"m_tcp_mac", "m_tcp_mac", &UdpMachineNode::m_tcp_mac},
        {"m_tcp_sn", "m_tcp_sn", &UdpMachineNode::m_tcp_sn},
        {"m_tcp_fwver", "m_tcp_fwver", &UdpMachineNode::m_tcp_fwver},
        {"m_tcp_fpgaver", "m_tcp_fpgaver", &UdpMachineNode::m_tcp_fpgaver},
    };
    struct Flag
    {
        const char* field;
        const bool UdpMachineNode::*value;
    };
    static const Flag flags[] = {
        {"m_f_manual_ip", &UdpMachineNode::m_f_manual_ip},
        {"m_f_zombie", &UdpMachineNode::m_f_zombie},
        {"m_f_flag_another_user_connected", &UdpMachineNode::m_f_flag_another_user_connected},
    };

    QJsonObject o;
    o.insert(QStringLiteral("action"), QStringLiteral("ulv_update"));
    bool found = false;
    for (const Text& t : texts) {
        if (field == QLatin1String(t.field)) {
            o.insert(QLatin1String(t.key), this->*t.value);
            found = true;
            break;
        }
    }
    if (!found) {
        for (const Flag& f : flags) {
            if (field == QLatin1String(f.field)) {
                o.insert(QLatin1String(f.field), this->*f.value);
                break;
            }
        }
    }
    return finish(o);
}

QString UdpMachineNode::makeMessage(const QString& notice, const QString& data) const
{
    QJsonObject o;
    o.insert(QStringLiteral("action"), QStringLiteral("ulv_message"));
    o.insert(QStringLiteral("message"), notice);
    o.insert(QStringLiteral("additionalInfo"), data.isNull() ? QString(QLatin1String("")) : data);
    return finish(o);
}

// Takes over what differs and returns an update with only those keys, or a null string if nothing
// changed, which add() then does not send. The comparison is with the last announced values, not
// with the m_tcp_ ones, so an unchanged reply does not overwrite a name read over the connection.
QString UdpMachineNode::refreshFrom(const SsdpReply& reply)
{
    QJsonObject o;
    o.insert(QStringLiteral("action"), QStringLiteral("ulv_update"));
    bool changed = false;
    auto take = [&](const char* key, QString& mine, const QString& theirs) {
        if (mine != theirs) {
            mine = theirs;
            o.insert(QLatin1String(key), theirs);
            changed = true;
        }
    };
    take("m_modelname", m_modelname, reply.modelname);
    take("m_nickname", m_nickname, reply.nickname);
    take("m_version", m_version, reply.version);
    take("m_build", m_build, QString()); // no reply carries a build
    take("m_uuid", m_uuid, reply.uuid);
    if (!changed)
        return QString();
    // Built from the reply's side: the update never claims the selection.
    o.insert(QStringLiteral("m_ipaddr"), reply.ipaddr);
    o.insert(QStringLiteral("m_f_selected_one"), false);
    return jsonText(o);
}

// --- connection -------------------------------------------------------------

VTcp2* UdpMachineNode::connectionEngine()
{
    return m_comm.protocol().tcpRetry().socket.m_engine;
}

void UdpMachineNode::setConnectionEngine(VTcp2* engine)
{
    // Set the new engine up before the pointer moves: afterwards the socket would already answer
    // from a table that is not ready. A model of 0 or below is not set up.
    VTcp& socket = m_comm.protocol().tcpRetry().socket;
    if (socket.m_engine == engine)
        return;
    // A virtual connection that goes on must find a set-up table.
    if (engine && socket.isVirtual() && socket.state() != QAbstractSocket::UnconnectedState && socket.model() > 0) {
        engine->qvEngine_setup(socket.model());
    }
    socket.m_engine = engine;
}

bool UdpMachineNode::isConnectionOpen()
{
    // The phase counts as well as the socket: a test login that is only queued is reported as
    // open.
    return m_device_phase != PhaseIdle
           || m_comm.protocol().tcpRetry().socket.state() != QAbstractSocket::UnconnectedState;
}

void UdpMachineNode::open(bool test)
{
    VTcp2* engine = &m_vtcp2;
    if (m_f_selected_one) {
        // The selection answers from the listed row's engine, so that the
        // virtual device keeps one table; without such a row, its own.
        UdpMachineNode* listed = g_udpyk ? g_udpyk->getNodeFromIP(m_ipaddr) : nullptr;
        if (listed)
            engine = &listed->m_vtcp2;
    }
    m_comm.protocol().tcpRetry().socket.m_engine = engine;
    m_device_phase = test ? PhaseTestLogin : PhaseRealLogin;
    m_comm.setRealLogin(!test);
    m_comm.setCommCB(this);
    m_comm.bindModels();
    m_comm.loginRequest(m_ipaddr + QLatin1Char(':') + QString::number(CONTROL_PORT), m_passwd);
}

void UdpMachineNode::open_to_init()
{
    if (m_f_zombie) {
        BPLog::line() << "this is zombie:" << m_ipaddr;
        return;
    }
    BPLog::line() << "open_to_init" << m_ipaddr;
    open(true);
}

void UdpMachineNode::open_to_ready()
{
    // Unlike the test login, a real login is also tried on a zombie.
    BPLog::line() << "open_to_ready" << m_ipaddr;
    open(false);
    emit m_comm.nowIpChanged();
}

// A completed test login has served its purpose and is closed; a real login stays open and becomes
// ready. In other phases nothing happens, so a second completion report does not change a ready
// connection.
void UdpMachineNode::initCompleted()
{
    if (m_device_phase == PhaseTestLogin)
        close(QString());
    else if (m_device_phase == PhaseRealLogin)
        m_device_phase = PhaseReady;
}

void UdpMachineNode::close(QString reason)
{
    BPLog::line() << "udpmachinenode" << "close" << m_ipaddr << reason;
    if (m_device_phase == PhaseIdle) {
        BPLog::line() << "udpmachinenode" << "close" << "already closed";
        return;
    }
    // Read before the disconnect, which may change it: the logout notice is only for a connection
    // that was in use.
    const auto state = m_comm.protocol().tcpRetry().socket.state();
    m_comm.disconnectFromServer();
    m_device_phase = PhaseIdle;
    // The phase is already idle here, so a close() caused by this notice returns at once. On a row
    // that is not selected, inform() drops the notice.
    if (state != QAbstractSocket::UnconnectedState)
        inform(YKNOTICE_CB_SELECTED_ONE_LOGOUT, reason);
}

// Clears the way for the selected connection. A queued test login is just taken out of the queue;
// a running one is cut off, and the list is asked for another. The selected row itself is left
// alone.
void UdpMachineNode::yieldToSelection()
{
    if (m_f_selected_one)
        return;
    if (m_device_phase == PhaseTestQueued) {
        m_device_phase = PhaseIdle;
        return;
    }
    if (m_device_phase != PhaseTestLogin)
        return;
    BPLog::line() << "udpmachinenode" << "test login given up for the selection" << m_ipaddr;
    // Idle before the connection goes: its disconnect is then no failed test
    // login, and nothing it still reports lands on the row.
    m_device_phase = PhaseIdle;
    m_comm.disconnectFromServer();
    nextTestLogin();
}

bool UdpMachineNode::isKeptWithoutReplies() const
{
    // The manual flag of a reply is the sender's word: only a row entered
    // by address is kept for it. A virtual row's address (127.0.0.0/8)
    // cannot come from the network.
    return m_f_virtual_device || (m_f_manual_ip && !m_f_from_search);
}

// Only a row that a search found and that is marked unreachable may be pushed out, and not while a
// login runs or a connection stands. A queued test login does not protect it, as nothing has been
// opened yet.
bool UdpMachineNode::mayMakeRoom() const
{
    return m_f_from_search && !m_f_virtual_device && m_unreachableSince != 0
           && (m_device_phase == PhaseIdle || m_device_phase == PhaseTestQueued);
}

void UdpMachineNode::markUnreachable()
{
    // Shared by all rows, so the marks give an order: the first row to fail gets 1, the next 2,
    // and the lowest mark has been unreachable longest. Marking again keeps the old number.
    // Counting starts at 1 because 0 stands for reachable.
    static quint64 ordinal = 0;
    if (m_unreachableSince == 0)
        m_unreachableSince = ++ordinal;
}

void UdpMachineNode::timerEventThru()
{
    // A zombie is never logged in to: one still queued waits for nothing.
    if (m_f_zombie && m_device_phase == PhaseTestQueued)
        m_device_phase = PhaseIdle;
    // Counts one search without a reply; add() sets the count back to 0 when a live row answers. A
    // connected row does not age, nor does a virtual or hand-entered one until it turns zombie.
    if (m_device_phase == PhaseIdle && (!isKeptWithoutReplies() || m_f_zombie))
        ++m_missed_searches;
}

// --- dispatcher ---------------------------------------------------------------

void UdpMachineNode::message(const QString& notice, const QString& data)
{
    if (m_list)
        m_list->emitToUiNode(makeMessage(notice, data));
}

void UdpMachineNode::update(const QString& field)
{
    if (m_list)
        m_list->emitToUiNode(makeUpdateMessage(field));
}

// The selected row does not ask, so the end of a real login starts no test login.
void UdpMachineNode::nextTestLogin()
{
    if (!m_f_selected_one && m_list)
        m_list->requestTestLogin();
}

void UdpMachineNode::endRefusedLogin()
{
    // The device said no: the connection is of no more use, whether or not
    // the device ever closes its end.
    if (m_device_phase == PhaseTestLogin || m_device_phase == PhaseRealLogin)
        close(QString());
}

// Sets the flag before the update goes out, since makeUpdateMessage() reads the member. The list
// is told last, with the address to identify the row. The connection is not closed here; that is
// left to the caller.
void UdpMachineNode::becomeZombie(const QString& notice)
{
    m_f_zombie = true;
    markUnreachable();
    update(QStringLiteral("m_f_zombie"));
    message(notice, QString());
    if (m_list)
        m_list->informToUdpMachineList(YKNOTICE_CB_SELECTEDONE_SETZOMBIE, m_ipaddr);
}

// Entry point for the reports of the connection and for the logout notice of close(). The first
// matching branch handles a report; within a branch the order of marking, closing and sending
// matters, because close() resets the phase and may send a notice of its own.
void UdpMachineNode::inform(QString msg, QString data)
{
    if (m_quiet)
        return;

    if (msg == YKNOTICE_CB_TCPINITCOMPLETED) {
        // Read before initCompleted(), which closes a test login and leaves the phase idle;
        // afterwards the list would not be told.
        const bool testLogin = m_device_phase == PhaseTestLogin && !m_f_selected_one;
        initCompleted();
        // After the close that ends the test login: its disconnection is no
        // failure.
        m_unreachableSince = 0;
        if (testLogin && m_list)
            m_list->informToUdpMachineList(msg, m_ipaddr);
        message(msg, QString());
        nextTestLogin();
    } else if (msg == YKNOTICE_CB_TCPINIT_ALLGET) {
        // Kept for the same reason: initCompleted() moves a real login on to ready.
        const bool realLogin = m_device_phase == PhaseRealLogin && m_f_selected_one;
        initCompleted();
        // The operator's password let a login in where the stored one did
        // not: the listed row of this address is reachable.
        if (realLogin && m_list)
            m_list->informToUdpMachineList(msg, m_ipaddr);
        message(msg, QString());
        if (m_list && m_f_selected_one)
            m_list->emitToUiInform(msg, QString());
    } else if (msg == YKNOTICE_CB_TCPERROR) {
        BPLog::line() << "udpmachinenode" << "inform" << msg << m_ipaddr << data;
        // Has to come before close(), after which a failed test login can no longer be told from
        // an idle row. A failed real login leaves no mark.
        if (m_device_phase == PhaseTestLogin)
            markUnreachable();
        close(QString());
        // Sent after the close, so for a selected row with an open socket the logout notice comes
        // first and the error second.
        message(msg, data);
        nextTestLogin();
    } else if (msg == YKNOTICE_CB_TCPTIMEOUT) {
        becomeZombie(msg);
    } else if (msg == YKNOTICE_CB_TCPDISCONNECTED) {
        // A test login whose connection dropped is over as well.
        const bool testLoginEnded = m_device_phase == PhaseTestLogin;
        if (testLoginEnded)
            markUnreachable();
        // Set directly instead of through close(): the connection is already gone, and no logout
        // notice is sent.
        m_device_phase = PhaseIdle;
        BPLog::line() << "udpmachinenode" << "inform" << msg << m_ipaddr;
        message(msg, QString());
        if (testLoginEnded)
            nextTestLogin();
    } else if (msg == YKNOTICE_CB_TCPINITLOGINFAILED) {
        markUnreachable();
        // Sent before endRefusedLogin(), so the interface gets the reason ahead of a logout notice
        // from the close.
        message(msg, QString());
        endRefusedLogin();
        nextTestLogin();
    } else if (msg == YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED) {
        // The device answered and is merely occupied, so the row is not marked unreachable and
        // cannot be pushed out for this.
        m_f_flag_another_user_connected = true;
        update(QStringLiteral("m_f_flag_another_user_connected"));
        message(msg, QString());
        endRefusedLogin();
        nextTestLogin();
    } else if (msg == YKNOTICE_CB_COMMAND_TIMEOUT) {
        becomeZombie(msg);
        // The selected connection is left open here; other rows give theirs up.
        if (!m_f_selected_one)
            close(QString());
    } else if (msg == YKNOTICE_CB_MODELNAME) {
        // This and the branches below store the value first, because update() takes it from the
        // member, not from data.
        m_tcp_modelname = data;
        update(QStringLiteral("m_tcp_modelname"));
    } else if (msg == YKNOTICE_CB_NICKNAME) {
        m_tcp_nickname = data;
        update(QStringLiteral("m_tcp_nickname"));
    } else if (msg == YKNOTICE_CB_MAC) {
        m_tcp_mac = data;
        update(QStringLiteral("m_tcp_mac"));
    } else if (msg == YKNOTICE_CB_SN) {
        // Only the first 8 characters are kept: 1234567890 becomes 12345678, and a shorter text
        // stays whole.
        m_tcp_sn = data.left(8);
        update(QStringLiteral("m_tcp_sn"));
    } else if (msg == YKNOTICE_CB_FWVER) {
        m_tcp_fwver = data;
        update(QStringLiteral("m_tcp_fwver"));
    } else if (msg == YKNOTICE_CB_FPGAVER) {
        m_tcp_fpgaver = data;
        update(QStringLiteral("m_tcp_fpgaver"));
    } else if (msg == YKNOTICE_CB_SELECTED_ONE_LOGOUT && m_f_selected_one) {
        BPLog::line() << "udpmachinenode" << "inform" << msg << m_ipaddr << data;
        message(msg, data);
    } else if (msg == YKNOTICE_CB_PASSWORD_CHANGE || msg == YKNOTICE_CB_PRIORITY_FREE) {
        // Passed on for selected and unselected rows alike, unlike the logout above.
        message(msg, data);
    } else if (m_f_selected_one && m_list) {
        // Remaining notices reach the interface only from the selected row, so those of a test
        // login in the background do not show up there.
        m_list->emitToUiInform(msg, data);
    }
}
