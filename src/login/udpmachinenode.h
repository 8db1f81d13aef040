#pragma once

#include "login/ssdpreply.h"
#include "models/commcb.h"
#include "models/communication.h"
#include "ykcpp/vtcp2.h"

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class UdpCB;

// One row of the device list: a device that answered the search, a device
// entered by address, or the virtual stage box. Owns a whole connection
// stack (hub, protocol client, models) and a virtual-device engine; listed
// rows use it for one short test login, the list's selected entry for the
// real login. Fields are plain members: the list and the dispatcher work on
// them directly.
class UdpMachineNode : public QObject, public CommCB
{
    Q_OBJECT
public:
    enum Phase {
        PhaseIdle = 0,
        PhaseTestQueued = 1,
        PhaseTestLogin = 2,
        PhaseRealLogin = 3,
        PhaseReady = 4,
    };

    // Where a reply handed to add() comes from: only rows found by the
    // search count against the row limit.
    enum class Source { Search, Local };

    // Rows that replies to the search may add; a hostile peer cannot grow
    // the list (and the hubs behind it) without bound.
    static constexpr int MaxSearchRows = 64;
    // Empty entry (the list's selected one).
    explicit UdpMachineNode(QObject* parent = nullptr);
    // Entry from an SSDP reply; m_f_valid tells whether it was accepted.
    UdpMachineNode(QByteArray* datagram, QHostAddress* sender, QObject* parent = nullptr);
    UdpMachineNode(const SsdpReply& reply, QObject* parent = nullptr);
    ~UdpMachineNode() override;

    // Adds a row for a new sender or refreshes the listed one; the message
    // goes to cb after the list lock is released. New rows become children
    // of cb's object.
    static void add(QList<UdpMachineNode*>* list, QByteArray* datagram, QHostAddress* sender, UdpCB* cb,
                    Source source = Source::Search);
    static void add(QList<UdpMachineNode*>* list, const SsdpReply& reply, UdpCB* cb, Source source);

    // Device-list messages (indented JSON).
    QString makeAddMessage() const;
    QString makeRemoveMessage() const;
    QString makeUpdateMessage(const QString& field) const;
    QString makeMessage(const QString& notice, const QString& data) const;
    // Copies the reply's changed fields into this row; the "ulv_update" for
    // them, or empty when nothing changed.
    QString refreshFrom(const SsdpReply& reply);

    // Connection.
    void open_to_init();
    void open_to_ready();
    void close(QString reason);
    void initCompleted();
    // The operator's own login of this address went through: a test login
    // still queued is dropped, one running is closed as no verdict on the
    // row (its refusal or drop would mark a device the operator is at).
    void yieldToSelection();

    // One ageing step (per search).
    void timerEventThru();
    // Rows the list keeps while they do not answer the search: virtual
    // devices and rows entered by address; a reply's manual flag keeps none.
    bool isKeptWithoutReplies() const;
    // A row a new device may push out of a full list: found by the search,
    // not virtual, its test login refused or timed out (or a zombie), and no
    // login of its own running. The list keeps the rows the operator is at.
    bool mayMakeRoom() const;

    // CommCB: the dispatcher of the hub's notices.
    void inform(QString msg, QString data) override;

    Communication& hub() { return m_comm; }
    VTcp2& engine() { return m_vtcp2; }
    // The engine the connection's socket currently answers from.
    VTcp2* connectionEngine();
    void setConnectionEngine(VTcp2* engine);
    bool isConnectionOpen();

    bool m_f_selected_one = false;
    QString m_tcp_modelname;
    QString m_tcp_nickname;
    QString m_tcp_mac;
    QString m_tcp_sn;
    QString m_tcp_fwver;
    QString m_tcp_fpgaver;
    bool m_f_valid = false;
    QString m_modelname;
    QString m_nickname;
    QString m_ipaddr;
    bool m_f_flag_another_user_connected = false;
    bool m_f_manual_ip = false;
    bool m_f_zombie = false;
    qint32 m_missed_searches = 0;
    QString m_passwd;
    QString m_version;
    QString m_build;
    QString m_uuid;
    bool m_f_virtual_device = false;
    // Added by a reply to the search (counts against MaxSearchRows).
    bool m_f_from_search = false;
    // When its device stopped letting it log in, as an ordinal (smaller is
    // longer ago); 0 while its last test login, or a selection of its
    // address, went through, or none ended.
    quint64 m_unreachableSince = 0;
    // Set while the entry is being destroyed: notices of its dying
    // connection go nowhere.
    bool m_quiet = false;

private:
    void applyReply(const SsdpReply& reply);
    void open(bool test);
    void message(const QString& notice, const QString& data);
    void update(const QString& field);
    void nextTestLogin();
    // A refused login (password, another controller) closes its connection.
    void endRefusedLogin();
    // The device stopped answering: this row and the list's rows of the
    // same address stay out of logins.
    void becomeZombie(const QString& notice);
public:
    // A test login failed: the row keeps the first time of a run of them.
    void markUnreachable();

private:
    QString finish(QJsonObject& object) const;

    Communication m_comm;

public:
    UdpCB* m_list = nullptr;
    qint32 m_device_phase = PhaseIdle;

private:
    VTcp2 m_vtcp2;
};
