#pragma once

#include "login/pushoutrecord.h"
#include "login/udpcb.h"
#include "login/udpmachinenode.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QNetworkInterface>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QUdpSocket;
class QTimerEvent;
class UdpMachineList;

// The device list of the run; set by the list itself (and by start-up),
// cleared when that list is destroyed.
extern UdpMachineList* g_udpyk;

// The device list and its SSDP discovery engine. Searches by multicast every
// timing::discoveryPeriodMs, turns replies into rows (UdpMachineNode::add),
// ages out rows that stop answering, runs one test login at a time and logs
// the selected entry in for real. The screens reach it as "udpyk".
class UdpMachineList : public QObject, public UdpCB
{
    Q_OBJECT
    Q_PROPERTY(bool virtualDevice READ virtualDevice NOTIFY virtualDeviceChanged)
public:
    // A sleep check gap above this is reported as a sleep or time lag.
    static constexpr qint64 SleepGapMs = 5000;
    // A row is dropped after this many searches without a reply.
    static constexpr int MaxMissedSearches = 12;
    // Datagrams read in one pass; the rest wait for the next event-loop turn.
    static constexpr int MaxDatagramsPerPass = 256;

    static const QHostAddress& ssdpGroup();
    static constexpr quint16 SsdpPort = 1900;
    // The 97-byte M-SEARCH datagram.
    static QByteArray searchText();
    // An interface is searched on when one of its address entries has a
    // dotted broadcast address outside 127.0.0.0/8.
    static bool broadcastQualifies(const QString& broadcast);

    explicit UdpMachineList(QObject* parent = nullptr);
    ~UdpMachineList() override;

    // Readiness handshake: whichever side comes second starts discovery and
    // opens the command gate, once.
    Q_INVOKABLE void onCompletedQml();
    // The start-up side, after the main window has loaded.
    void onMainLoaded();
    bool isQmlCompleted() const { return m_f_qml_completed; }
    bool isMainReady() const { return m_f_main_ready; }

    Q_INVOKABLE void udpStartStop(bool arg);
    void updateNicList();
    void sendDatagram(int count);
    // One search cycle: a search, then one ageing step for every row.
    void searchCycle();
    // One reply to the search, as the socket hands it over.
    void takeReply(QByteArray datagram, QHostAddress sender);

    Q_INVOKABLE void addTestTarget();
    Q_INVOKABLE void addManualTarget(QString arg);
    Q_INVOKABLE void selectDevice(QString ipaddr, QString passwd);
    Q_INVOKABLE void testLoginDevice(QString ipaddr, QString passwd);
    Q_INVOKABLE void closeDevice(QString addtionalMessage);
    Q_INVOKABLE void relogin();
    Q_INVOKABLE void kickVirtualDevice();
    Q_INVOKABLE void requestMeter(bool enable);
    Q_INVOKABLE void deleteSelectedOneFromDeviceList();
    Q_INVOKABLE void deleteVirtualRP53();
    Q_INVOKABLE QRect getSafeAreaOfTheYear(QObject* window);
    // The row the operator is choosing before its login (its password
    // prompt is open, or it waits for the previous device to release
    // control) stays in a full list; an empty address holds none.
    Q_INVOKABLE void holdRow(QString ipaddr);

    bool virtualDevice();
    void startTestLoginDevice();

    // Multicast lock of the mobile builds; nothing to do on the desktop.
    void androidMulticastLock() {}
    void androidMulticastUnlock() {}

    // UdpCB
    void emitToUiNode(QString json) override;
    void emitToUiInform(QString act, QString data) override;
    void informToUdpMachineList(QString msg, QString data) override;
    void lockList() override;
    void unlockList() override;
    void requestTestLogin() override;

    // The selected entry: its hub and models are the screens' "comm",
    // "inputKH3P" and the rest, for the whole run.
    UdpMachineNode& selectedOne() { return m_selected_one; }
    Communication& selectedHub() { return m_selected_one.hub(); }
    QList<UdpMachineNode*> nodes() const { return m_nodes; }
    // Aged-out rows whose engine the open selection still uses.
    QList<UdpMachineNode*> retiredNodes() const { return m_retired; }
    QUdpSocket* socket() const { return m_udpSocket; }
    int searchCount() const { return m_search_count; }
    QList<QNetworkInterface> nics() const { return m_nics; }
    bool isRestartPending() const { return m_restartTimer.isActive() || m_errorRestartTimer.isActive(); }
    // A selection waits out its pause before its login opens.
    bool isSelectionPending() const { return m_selectionTimer.isActive(); }

    // Seams for tests: the interfaces searched on (replaces the system's
    // list and the rule), the index of each search, the sleep check's clock.
    void setNicSource(std::function<QList<QNetworkInterface>()> source) { m_nicSource = std::move(source); }
    void setSearchHook(std::function<void(int index)> hook) { m_searchHook = std::move(hook); }
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

signals:
    void toUiNode(QString arg_str_JSON);
    void toUiInform(QString arg_act, QString arg_data);
    void virtualDeviceChanged();
    void errorUdp();

public slots:
    void slot_udpReceived();
    void error();
    void udpRestart();
    void sleepCheck();
    void logoutRequest();
    UdpMachineNode* getNodeFromIP(QString str_ip);
    void onApplicationStateChanged(Qt::ApplicationState state);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void startDiscovery();
    void stopDiscovery();
    void setSelectedAddress(const QString& ipaddr);
    // Before a row is destroyed: the selection stops answering from its
    // engine.
    void detachEngine(UdpMachineNode* node);
    void destroyNode(UdpMachineNode* node);
    // A reply from a new device finds the search rows full: the row
    // unreachable longest leaves for it, if one may.
    void makeRoomFor(const QString& ipaddr);
    // A selection of ipaddr waits out its pause before its login.
    bool isSelectionPendingFor(const QString& ipaddr) const;
    // The device under control, the one about to be, and the row the
    // operator is choosing keep their rows in a full list.
    bool isOperatorsRow(const QString& ipaddr) const;
    // The selection is, or is about to be, logging in to ipaddr.
    bool isLoggingInByHand(const QString& ipaddr) const;
    // Rows taken off the list: announced, then destroyed once the selection
    // no longer answers from their engine.
    void retire(const QList<UdpMachineNode*>& removed);
    // Destroys retired rows the selection no longer uses.
    void reapRetired();
    // The end of a selection's pause: the selected entry logs in.
    void openSelection();

    QList<UdpMachineNode*> m_nodes;
    QMutex m_listMutex;
    int m_search_timer_id = 0;
    int m_search_count = 0;
    QUdpSocket* m_udpSocket = nullptr;
    QMutex m_nicMutex;
    bool m_f_nic_changed = false;
    QList<QNetworkInterface> m_nics;
    QByteArray m_search_text;
    bool m_f_qml_completed = false;
    bool m_f_main_ready = false;
    UdpMachineNode m_selected_one;
    QTimer m_sleep_timer;

    QTimer m_restartTimer;
    QTimer m_errorRestartTimer;
    // The pause between closing the selection and logging in to the next
    // device (timing::selectionSleepMs) waits on this timer, never in a
    // sleep; the next device's address and password wait beside it.
    QTimer m_selectionTimer;
    QString m_pendingIpaddr;
    QString m_pendingPasswd;
    QList<UdpMachineNode*> m_retired;
    PushOutRecord m_pushOuts{UdpMachineNode::MaxSearchRows};
    // Addresses whose login last ended in a time-out, by when (an ordinal).
    // Such a peer, listed again, is test-logged after every other queued
    // row, the one that timed out longest ago first: peers that keep timing
    // out cannot take turns ahead of a row queued before them for good.
    QHash<QString, quint64> m_timedOutAt;
    quint64 m_timeOuts = 0;
    QString m_heldIpaddr;
    qint64 m_lastSleepCheck = -1;
    bool m_tearingDown = false;
    // The next test login is already on its way from the event loop.
    bool m_testLoginScheduled = false;
    std::function<QList<QNetworkInterface>()> m_nicSource;
    std::function<void(int)> m_searchHook;
    std::function<qint64()> m_clock;
};
