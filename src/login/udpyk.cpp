#include "udpyk.h"

#include "mixerprotocol.h"
#include "notices.h"
#include "timing.h"
#include "ykcpp/bplog.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QNetworkAddressEntry>
#include <QQuickWindow>
#include <QTimerEvent>
#include <QUdpSocket>

UdpMachineList* g_udpyk = nullptr;

const QHostAddress& UdpMachineList::ssdpGroup()
{
    static const QHostAddress group(QStringLiteral("239.255.255.250"));
    return group;
}

QByteArray UdpMachineList::searchText()
{
    return QByteArrayLiteral("M-SEARCH * HTTP/1.1\r\n"
                             "Host:239.255.255.250:1900\r\n"
                             "ST:upnp:rootdevice\r\n"
                             "Man:\"ssdp:discover\"\r\n"
                             "MX:3\r\n"
                             "\r\n");
}

bool UdpMachineList::broadcastQualifies(const QString& broadcast)
{
    const QStringList parts = broadcast.split(QLatin1Char('.'));
    return parts.size() == 4 && parts.first() != QLatin1String("127");
}

UdpMachineList::UdpMachineList(QObject* parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    if (!g_udpyk)
        g_udpyk = this;
    m_selected_one.m_f_selected_one = true;
    m_selected_one.m_list = this;

    m_restartTimer.setSingleShot(true);
    connect(&m_restartTimer, &QTimer::timeout, this, [this] { udpStartStop(true); });
    m_errorRestartTimer.setSingleShot(true);
    connect(&m_errorRestartTimer, &QTimer::timeout, this, &UdpMachineList::udpRestart);
    m_selectionTimer.setSingleShot(true);
    // Never shorter than asked: a coarse timer may fire 5 % early.
    m_selectionTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_selectionTimer, &QTimer::timeout, this, &UdpMachineList::openSelection);

    m_sleep_timer.setInterval(timing::sleepCheckMs);
    connect(&m_sleep_timer, &QTimer::timeout, this, &UdpMachineList::sleepCheck);
    m_sleep_timer.start();

    QMutexLocker lock(&m_listMutex);
    m_nodes.clear();
}

UdpMachineList::~UdpMachineList()
{
    // Nothing raised while tearing down reaches the screens, and the
    // selection stops answering from a listed engine before rows go.
    m_tearingDown = true;
    m_restartTimer.stop();
    m_errorRestartTimer.stop();
    m_selectionTimer.stop();
    m_sleep_timer.stop();
    if (m_udpSocket) {
        m_udpSocket->disconnect(this);
        delete m_udpSocket;
        m_udpSocket = nullptr;
    }
    m_selected_one.m_quiet = true;
    m_selected_one.setConnectionEngine(&m_selected_one.engine());
    const QList<UdpMachineNode*> doomed = m_nodes + m_retired;
    m_nodes.clear();
    m_retired.clear();
    qDeleteAll(doomed);
    if (g_udpyk == this)
        g_udpyk = nullptr;
}

// --- readiness handshake ------------------------------------------------------

void UdpMachineList::onCompletedQml()
{
    if (!m_f_qml_completed && m_f_main_ready) {
        udpStartStop(true);
        f_qml_loaded = true;
    }
    m_f_qml_completed = true;
}

void UdpMachineList::onMainLoaded()
{
    if (m_f_qml_completed && !m_f_main_ready) {
        udpStartStop(true);
        f_qml_loaded = true;
    }
    m_f_main_ready = true;
}

// --- discovery ----------------------------------------------------------------

void UdpMachineList::udpStartStop(bool arg)
{
    BPLog::line() << "udpStartStop" << (arg ? "true" : "false");
    if (arg) {
        startDiscovery();
    } else {
        // An operator's stop also cancels a restart on its way.
        m_restartTimer.stop();
        m_errorRestartTimer.stop();
        stopDiscovery();
    }
}

void UdpMachineList::startDiscovery()
{
    if (m_udpSocket)
        return;
    m_f_nic_changed = true;
    m_udpSocket = new QUdpSocket(this);
    const bool bound = m_udpSocket->bind(QHostAddress::AnyIPv4, 0,
                                         QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    qDebug() << "localport:" << m_udpSocket->localPort();
    if (!bound)
        qDebug() << " UDP BIND ERROR * " << m_udpSocket->error();
    else
        qDebug() << " UDP BIND SUCCESS";
    connect(m_udpSocket, &QUdpSocket::readyRead, this, &UdpMachineList::slot_udpReceived);
    connect(m_udpSocket, &QUdpSocket::errorOccurred, this, &UdpMachineList::error);
    m_search_text = searchText();
    updateNicList();
    m_search_timer_id = startTimer(timing::discoveryPeriodMs, Qt::CoarseTimer);
    BPLog::line() << "timer start";
}

void UdpMachineList::stopDiscovery()
{
    if (!m_udpSocket)
        return;
    if (m_search_timer_id)
        killTimer(m_search_timer_id);
    m_search_timer_id = 0;
    BPLog::line() << "timer stop";
    // The socket may be inside one of its own signals: destroyed later.
    m_udpSocket->disconnect(this);
    m_udpSocket->close();
    m_udpSocket->deleteLater();
    m_udpSocket = nullptr;
}

void UdpMachineList::updateNicList()
{
    m_nics.clear();
    if (m_nicSource) {
        m_nics = m_nicSource();
        return;
    }
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nic : all) {
        bool qualifies = false;
        for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
            const QString broadcast = entry.broadcast().toString();
            qDebug() << nic.name() << "/" << entry.ip().toString() << "/" << entry.netmask().toString() << "/"
                     << broadcast;
            if (broadcastQualifies(broadcast))
                qualifies = true;
        }
        if (qualifies)
            m_nics.append(nic);
    }
}

void UdpMachineList::sendDatagram(int count)
{
    if (m_nics.isEmpty() || !m_udpSocket)
        return;
    QMutexLocker lock(&m_nicMutex);
    const int index = count % m_nics.size();
    if (m_f_nic_changed || m_nics.size() > 1) {
        m_f_nic_changed = false;
        m_udpSocket->setMulticastInterface(m_nics.at(index));
    }
    if (m_searchHook)
        m_searchHook(index);
    const qint64 written = m_udpSocket->writeDatagram(m_search_text, ssdpGroup(), SsdpPort);
    if (written != m_search_text.size()) {
        qDebug() << "UDP Send ERR";
        udpRestart();
    }
}

void UdpMachineList::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_search_timer_id || m_search_timer_id == 0) {
        QObject::timerEvent(event);
        return;
    }
    searchCycle();
}

void UdpMachineList::searchCycle()
{
    ++m_search_count;
    sendDatagram(m_search_count);

    // Removals are announced after the lock is released: a receiver may call
    // back into the list.
    QList<UdpMachineNode*> removed;
    lockList();
    for (int i = 0; i < m_nodes.size();) {
        UdpMachineNode* node = m_nodes.at(i);
        node->timerEventThru();
        if (node->m_missed_searches > MaxMissedSearches) {
            removed.append(node);
            m_nodes.removeAt(i);
        } else {
            ++i;
        }
    }
    unlockList();

    retire(removed);
}

void UdpMachineList::retire(const QList<UdpMachineNode*>& removed)
{
    for (UdpMachineNode* node : removed)
        emitToUiNode(node->makeRemoveMessage());
    // A row whose connection the selection still uses waits there.
    m_retired += removed;
    reapRetired();
}

void UdpMachineList::slot_udpReceived()
{
    int pass = 0;
    do {
        QUdpSocket* socket = m_udpSocket;
        if (!socket)
            return;
        if (++pass > MaxDatagramsPerPass) {
            // A flood waits for the next turn of the event loop.
            QTimer::singleShot(0, this, &UdpMachineList::slot_udpReceived);
            return;
        }
        const qint64 size = socket->pendingDatagramSize();
        QByteArray datagram(int(qMax<qint64>(size, 0)), Qt::Uninitialized);
        QHostAddress sender;
        const qint64 read = socket->readDatagram(datagram.data(), datagram.size(), &sender);
        if (read < 0)
            return;
        datagram.resize(int(read));
        takeReply(datagram, sender);
    } while (m_udpSocket && m_udpSocket->hasPendingDatagrams());
}

void UdpMachineList::takeReply(QByteArray datagram, QHostAddress sender)
{
    const SsdpReply reply = SsdpReply::parse(datagram, sender);
    if (!reply.valid)
        return;
    makeRoomFor(reply.ipaddr);
    UdpMachineNode::add(&m_nodes, reply, this, UdpMachineNode::Source::Search);
}

void UdpMachineList::makeRoomFor(const QString& ipaddr)
{
    UdpMachineNode* leaving = nullptr;
    lockList();
    int searchRows = 0;
    bool listed = false;
    for (UdpMachineNode* node : qAsConst(m_nodes)) {
        if (node->m_ipaddr == ipaddr)
            listed = true;
        if (!node->m_f_from_search)
            continue;
        ++searchRows;
        if (node->mayMakeRoom() && !isOperatorsRow(node->m_ipaddr)
            && (!leaving || node->m_unreachableSince < leaving->m_unreachableSince))
            leaving = node;
    }
    // A row pushed out had its test login: its replies push out no other
    // until its wait is over; a device that answers by then gets its row
    // back.
    if (listed || searchRows < UdpMachineNode::MaxSearchRows || !leaving
        || m_pushOuts.waiting(ipaddr, m_search_count)) {
        unlockList();
        return;
    }
    m_nodes.removeOne(leaving);
    m_pushOuts.pushedOut(leaving->m_ipaddr, m_search_count);
    unlockList();
    BPLog::line() << "udpyk" << "device list full:" << leaving->m_ipaddr << "leaves for" << ipaddr;
    retire({leaving});
}

bool UdpMachineList::isSelectionPendingFor(const QString& ipaddr) const
{
    return m_selectionTimer.isActive() && ipaddr == m_pendingIpaddr;
}

bool UdpMachineList::isOperatorsRow(const QString& ipaddr) const
{
    return ipaddr == m_selected_one.m_ipaddr || ipaddr == m_heldIpaddr || isSelectionPendingFor(ipaddr);
}

bool UdpMachineList::isLoggingInByHand(const QString& ipaddr) const
{
    if (isSelectionPendingFor(ipaddr))
        return true;
    const qint32 phase = m_selected_one.m_device_phase;
    return ipaddr == m_selected_one.m_ipaddr
           && (phase == UdpMachineNode::PhaseRealLogin || phase == UdpMachineNode::PhaseReady);
}

void UdpMachineList::error()
{
    auto* socket = qobject_cast<QUdpSocket*>(sender());
    const QString text = socket ? socket->errorString() : QString();
    const int number = socket ? int(socket->error()) : -1;
    BPLog::line() << "error" << QStringLiteral("UDP error: ") + text;
    BPLog::line() << "error" << QStringLiteral("UDP error: ") + QString::number(number);
    if (!isRestartPending())
        m_errorRestartTimer.start(timing::discoveryErrorRestartMs);
}

void UdpMachineList::udpRestart()
{
    // Stop now, start after the pause from the event loop: the GUI thread
    // never sleeps here, and requests while one is pending add nothing.
    stopDiscovery();
    m_errorRestartTimer.stop();
    if (!m_restartTimer.isActive())
        m_restartTimer.start(timing::discoveryRestartSleepMs);
}

void UdpMachineList::sleepCheck()
{
    const qint64 now = m_clock();
    if (m_lastSleepCheck < 0)
        m_lastSleepCheck = now;
    if (now - m_lastSleepCheck > SleepGapMs)
        qDebug() << "sleepCheck" << QStringLiteral("sleep or timelag 発生");
    m_lastSleepCheck = now;
}

// --- UdpCB ----------------------------------------------------------------------

void UdpMachineList::emitToUiNode(QString json)
{
    if (!m_tearingDown)
        emit toUiNode(json);
}

void UdpMachineList::emitToUiInform(QString act, QString data)
{
    if (!m_tearingDown)
        emit toUiInform(act, data);
}

void UdpMachineList::informToUdpMachineList(QString msg, QString data)
{
    if (msg == YKNOTICE_CB_TCPINITCOMPLETED || msg == YKNOTICE_CB_TCPINIT_ALLGET) {
        // The device lets a login in, a test login or the selection's: no
        // longer a peer that takes turns.
        m_pushOuts.forget(data);
        m_timedOutAt.remove(data);
        QList<UdpMachineNode*> rows;
        lockList();
        for (UdpMachineNode* node : qAsConst(m_nodes)) {
            if (node->m_ipaddr == data) {
                node->m_unreachableSince = 0;
                rows.append(node);
            }
        }
        unlockList();
        // The device is under the operator's control now: a test login of
        // it, queued from before, has nothing left to tell.
        if (msg == YKNOTICE_CB_TCPINIT_ALLGET) {
            for (UdpMachineNode* node : qAsConst(rows))
                node->yieldToSelection();
        }
        return;
    }
    if (msg != YKNOTICE_CB_SELECTEDONE_SETZOMBIE)
        return;
    m_timedOutAt.insert(data, ++m_timeOuts);
    // Bounded: the record that timed out longest ago goes first.
    if (m_timedOutAt.size() > 4 * UdpMachineNode::MaxSearchRows) {
        auto oldest = m_timedOutAt.begin();
        for (auto it = m_timedOutAt.begin(); it != m_timedOutAt.end(); ++it)
            if (it.value() < oldest.value())
                oldest = it;
        m_timedOutAt.erase(oldest);
    }
    QMutexLocker lock(&m_listMutex);
    for (UdpMachineNode* node : qAsConst(m_nodes)) {
        if (node->m_ipaddr != data)
            continue;
        node->m_f_zombie = true;
        node->markUnreachable();
        // A zombie is never logged in to: out of the queue, it ages.
        if (node->m_device_phase == UdpMachineNode::PhaseTestQueued)
            node->m_device_phase = UdpMachineNode::PhaseIdle;
    }
}

void UdpMachineList::lockList()
{
    m_listMutex.lock();
}

void UdpMachineList::unlockList()
{
    m_listMutex.unlock();
}

void UdpMachineList::requestTestLogin()
{
    // Asked for by the notice that ended a test login: the next one starts
    // from the event loop, once that notice's handlers are done. Requests
    // made before it runs start one login.
    if (m_testLoginScheduled)
        return;
    m_testLoginScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_testLoginScheduled = false;
            if (!m_tearingDown)
                startTestLoginDevice();
        },
        Qt::QueuedConnection);
}

// --- rows and logins --------------------------------------------------------------

UdpMachineNode* UdpMachineList::getNodeFromIP(QString str_ip)
{
    for (UdpMachineNode* node : qAsConst(m_nodes)) {
        if (node->m_ipaddr == str_ip)
            return node;
    }
    return nullptr;
}

void UdpMachineList::addTestTarget()
{
    QByteArray reply = SsdpReply::cannedVirtualReply();
    QHostAddress sender(QStringLiteral("127.0.0.8"));
    UdpMachineNode::add(&m_nodes, &reply, &sender, this, UdpMachineNode::Source::Local);
}

void UdpMachineList::addManualTarget(QString arg)
{
    // Only IPv4: the address is joined with the port and split at ":" later.
    QHostAddress address;
    bool ipv4 = false;
    quint32 value = 0;
    if (address.setAddress(arg.trimmed()) && address.protocol() == QAbstractSocket::IPv4Protocol)
        value = address.toIPv4Address(&ipv4);
    const quint32 loopbackFirst = 0x7F000001u;
    const quint32 loopbackLast = 0x7FFFFFFFu;
    if (!ipv4 || (value >= loopbackFirst && value <= loopbackLast)) {
        emitToUiInform(YKNOTICE_CB_UIMESSAGE, QStringLiteral("IP ADDRESS ERROR"));
        return;
    }
    QByteArray reply = SsdpReply::cannedManualReply(address.toString());
    UdpMachineNode::add(&m_nodes, &reply, &address, this, UdpMachineNode::Source::Local);
}

void UdpMachineList::setSelectedAddress(const QString& ipaddr)
{
    m_selected_one.m_ipaddr = ipaddr;
    emit virtualDeviceChanged();
}

void UdpMachineList::selectDevice(QString ipaddr, QString passwd)
{
    closeDevice(QString());
    // The pause before the next login waits on a timer: the window, the
    // other rows' logins and discovery go on meanwhile.
    m_pendingIpaddr = ipaddr;
    m_pendingPasswd = passwd;
    m_selectionTimer.start(qMax(0, timing::selectionSleepMs));
}

void UdpMachineList::openSelection()
{
    m_selected_one.m_ipaddr = m_pendingIpaddr;
    m_selected_one.m_passwd = m_pendingPasswd;
    m_pendingIpaddr.clear();
    m_pendingPasswd.clear();
    m_selected_one.open_to_ready();
}

void UdpMachineList::testLoginDevice(QString ipaddr, QString passwd)
{
    UdpMachineNode* found = nullptr;
    lockList();
    for (UdpMachineNode* node : qAsConst(m_nodes)) {
        if (node->m_ipaddr == ipaddr && node->m_device_phase == UdpMachineNode::PhaseIdle) {
            found = node;
            break;
        }
    }
    unlockList();
    // A zombie is never logged in to; queued, it would wait for good and
    // never age. Left idle, it leaves the list like any zombie.
    if (!found || found->m_f_zombie)
        return;
    found->m_device_phase = UdpMachineNode::PhaseTestQueued;
    found->m_passwd = passwd;
    startTestLoginDevice();
}

void UdpMachineList::startTestLoginDevice()
{
    int running = 0;
    UdpMachineNode* candidate = nullptr;
    // A queued row of a peer that timed out before, if no other is queued.
    UdpMachineNode* retry = nullptr;
    quint64 retryTimedOut = 0;
    lockList();
    for (UdpMachineNode* node : qAsConst(m_nodes)) {
        if (node->m_f_zombie) {
            // Made a zombie while queued: it leaves the queue and ages.
            if (node->m_device_phase == UdpMachineNode::PhaseTestQueued)
                node->m_device_phase = UdpMachineNode::PhaseIdle;
            continue;
        }
        if (node->m_device_phase == UdpMachineNode::PhaseTestLogin) {
            ++running;
        } else if (node->m_device_phase == UdpMachineNode::PhaseTestQueued
                   && isLoggingInByHand(node->m_ipaddr)) {
            // Its stored password would go to the device under the
            // operator's login and might be refused there: the selection
            // tells all a test login would.
            node->m_device_phase = UdpMachineNode::PhaseIdle;
        } else if (node->m_device_phase == UdpMachineNode::PhaseTestQueued) {
            const quint64 timedOut = m_timedOutAt.value(node->m_ipaddr);
            if (timedOut == 0) {
                candidate = node;
            } else if (!retry || timedOut < retryTimedOut) {
                retry = node;
                retryTimedOut = timedOut;
            }
        }
    }
    unlockList();
    if (!candidate)
        candidate = retry;
    if (running > 0 || !candidate)
        return;
    candidate->open_to_init();
}

void UdpMachineList::closeDevice(QString addtionalMessage)
{
    // A selection still in its pause never logs in; it ends as a login that
    // had begun ends, with the logout notice.
    const bool pending = m_selectionTimer.isActive();
    m_selectionTimer.stop();
    m_pendingIpaddr.clear();
    m_pendingPasswd.clear();
    setSelectedAddress(QString());
    m_selected_one.close(addtionalMessage);
    if (pending)
        m_selected_one.inform(YKNOTICE_CB_SELECTED_ONE_LOGOUT, addtionalMessage);
    reapRetired();
}

void UdpMachineList::logoutRequest()
{
    qDebug() << "udpyk" << "logoutRequest";
    closeDevice(QString());
}

void UdpMachineList::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationSuspended)
        closeDevice(QString());
}

void UdpMachineList::relogin()
{
    if (m_selected_one.m_device_phase == UdpMachineNode::PhaseReady)
        closeDevice(QString());
    emitToUiNode(m_selected_one.makeMessage(YKNOTICE_CB_RELOGIN, QString()));
}

bool UdpMachineList::virtualDevice()
{
    m_selected_one.m_f_virtual_device = m_selected_one.m_ipaddr.startsWith(QLatin1String("127.0.0."));
    return m_selected_one.m_f_virtual_device;
}

void UdpMachineList::kickVirtualDevice()
{
    virtualDevice();
    emit virtualDeviceChanged();
}

void UdpMachineList::requestMeter(bool enable)
{
    m_selected_one.hub().requestMeter(enable);
}

void UdpMachineList::deleteSelectedOneFromDeviceList()
{
    emitToUiNode(m_selected_one.makeRemoveMessage());
}

void UdpMachineList::deleteVirtualRP53()
{
    UdpMachineNode* found = nullptr;
    lockList();
    for (UdpMachineNode* node : qAsConst(m_nodes)) {
        if (node->m_f_virtual_device) {
            found = node;
            break;
        }
    }
    unlockList();

    if (found) {
        // Also a selection of it still in its pause.
        if (found->m_ipaddr == m_selected_one.m_ipaddr || isSelectionPendingFor(found->m_ipaddr))
            closeDevice(QString());
        emitToUiNode(found->makeRemoveMessage());
        lockList();
        m_nodes.removeOne(found);
        unlockList();
        destroyNode(found);
        startTestLoginDevice();
    }
    // A real device's connection that goes on keeps its address, or its
    // later notices would reach no row.
    setSelectedAddress(m_selected_one.m_device_phase == UdpMachineNode::PhaseIdle ? QString()
                                                                                  : m_selected_one.m_ipaddr);
    kickVirtualDevice();
}

void UdpMachineList::holdRow(QString ipaddr)
{
    m_heldIpaddr = ipaddr;
}

QRect UdpMachineList::getSafeAreaOfTheYear(QObject* window)
{
    // Desktop windows have no safe-area margins.
    if (qobject_cast<QQuickWindow*>(window))
        return QRect(QPoint(0, 0), QPoint(0, 0));
    return QRect();
}

// --- destroying rows ------------------------------------------------------------------

void UdpMachineList::detachEngine(UdpMachineNode* node)
{
    if (m_selected_one.connectionEngine() == &node->engine())
        m_selected_one.setConnectionEngine(&m_selected_one.engine());
}

void UdpMachineList::destroyNode(UdpMachineNode* node)
{
    detachEngine(node);
    // The row has left the list: its closing connection reports nothing.
    node->m_quiet = true;
    node->close(QString());
    // Its own notice chain may be on the stack.
    node->deleteLater();
}

void UdpMachineList::reapRetired()
{
    for (int i = 0; i < m_retired.size();) {
        UdpMachineNode* node = m_retired.at(i);
        const bool inUse = m_selected_one.m_device_phase != UdpMachineNode::PhaseIdle
                           && m_selected_one.connectionEngine() == &node->engine();
        if (inUse) {
            ++i;
            continue;
        }
        m_retired.removeAt(i);
        destroyNode(node);
    }
}
