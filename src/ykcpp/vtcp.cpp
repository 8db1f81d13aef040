#include "vtcp.h"

#include "timing.h"
#include "vtcp2.h"

#include <QMutexLocker>
#include <QTimerEvent>

namespace {

// 127.0.0.1-127.0.0.8 are the in-process device, model = last octet.
constexpr quint32 firstVirtualAddress = 0x7F000001;
constexpr quint32 virtualAddressCount = 8;
constexpr quint32 modelMask = 0x0F;
// A failed login is answered at once; the disconnect follows on this tick.
constexpr int disconnectAfterTicks = 10;

} // namespace

VTcp::VTcp(QObject* parent)
    : QObject(parent)
{
    // Queued connections by signature text need the type's name registered
    // before first use.
    qRegisterMetaType<QAbstractSocket::SocketError>();
    connect(&m_socket, &QTcpSocket::connected, this, &VTcp::slot_connected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &VTcp::slot_readyRead);
    connect(&m_socket, &QTcpSocket::disconnected, this, &VTcp::slot_disconnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &VTcp::slot_error);
    m_connectCeiling.setSingleShot(true);
    // Never earlier than the ceiling: a coarse timer may fire 5 % early.
    m_connectCeiling.setTimerType(Qt::PreciseTimer);
    connect(&m_connectCeiling, &QTimer::timeout, this, &VTcp::connectTimedOut);
}

VTcp::~VTcp()
{
    // The inner socket aborts on destruction; nothing may reach a listener
    // that is itself being torn down.
    disconnect(&m_socket, nullptr, this, nullptr);
}

void VTcp::connectToHost(const QHostAddress& address, quint16 port, QIODevice::OpenMode mode)
{
    m_host = address.toString();
    ++m_generation;
    // One timer at most, and it ticks only while virtual.
    stopTimer();
    resetVirtual();
    m_state = QAbstractSocket::UnconnectedState;
    m_model = 0;
    m_connectCeiling.stop();
    m_connectTimedOut = false;
    // A live connection would make a new real connect a silent no-op, and is
    // not left open behind a virtual one: replace it either way.
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
    if (connectVirtual(address))
        return;
    m_real = true;
    connectReal(address, port, mode);
}

bool VTcp::connectVirtual(const QHostAddress& address)
{
    bool ipv4 = false;
    const quint32 value = address.toIPv4Address(&ipv4);
    if (!ipv4 || value - firstVirtualAddress >= virtualAddressCount)
        return false;

    m_real = false;
    m_model = int(value & modelMask);
    if (!m_engine) {
        vlog(QStringLiteral("no engine: connection refused"));
        emit error(QAbstractSocket::ConnectionRefusedError);
        return true;
    }
    m_engine->qvEngine_setup(m_model);
    m_engine->reloadPresetList();
    m_state = QAbstractSocket::ConnectedState;
    m_timerId = startTimer(timing::virtualTickMs, Qt::CoarseTimer);
    // The client logs in from here, before this call returns.
    emit connected();
    return true;
}

void VTcp::connectReal(const QHostAddress& address, quint16 port, QIODevice::OpenMode mode)
{
    const quint64 generation = m_generation;
    m_socket.connectToHost(address, port, mode);
    // A failure reported inside the call ended the attempt, and a signal it
    // raised may have started another.
    if (generation != m_generation)
        return;
    const QAbstractSocket::SocketState state = m_socket.state();
    if (state == QAbstractSocket::ConnectingState || state == QAbstractSocket::HostLookupState)
        m_connectCeiling.start(qMax(0, timing::connectWaitMs));
}

void VTcp::connectTimedOut()
{
    if (!m_real || !dropPendingConnect())
        return;
    m_connectTimedOut = true;
    emit error(QAbstractSocket::SocketTimeoutError);
}

bool VTcp::dropPendingConnect()
{
    m_connectCeiling.stop();
    const QAbstractSocket::SocketState state = m_socket.state();
    if (state != QAbstractSocket::ConnectingState && state != QAbstractSocket::HostLookupState)
        return false;
    // Never connected: the abort emits neither disconnected() nor an error.
    m_socket.abort();
    return true;
}

void VTcp::resetVirtual()
{
    {
        QMutexLocker lock(&m_mutex);
        m_buffer[0].clear();
        m_buffer[1].clear();
        m_fillFirst = true;
    }
    m_loggedIn = false;
    m_promptSent = false;
    m_disconnectPending = false;
    m_disconnectTicks = 0;
    m_injected.clear();
    // A stream cut off by the connection never goes on with the next one.
    m_exportNo = 0;
    m_exportOffset = -1;
    m_exportData.clear();
    m_exportFailed = false;
    m_importNo = 0;
    m_importOffset = -1;
    m_importData.clear();
}

void VTcp::stopTimer()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

qint64 VTcp::write(const QByteArray& data)
{
    if (m_real)
        return m_socket.write(data);
    if (m_state != QAbstractSocket::ConnectedState || !m_engine)
        return -1;
    qvEngine_main(data);
    return data.size();
}

qint64 VTcp::write(const char* data, int len)
{
    return write(QByteArray(data, len));
}

qint64 VTcp::write(const char* data)
{
    return write(QByteArray(data));
}

QByteArray VTcp::readAll()
{
    if (m_real)
        return m_socket.readAll();
    QMutexLocker lock(&m_mutex);
    QByteArray& filling = m_buffer[m_fillFirst ? 0 : 1];
    QByteArray taken;
    taken.swap(filling);
    m_fillFirst = !m_fillFirst;
    m_buffer[m_fillFirst ? 0 : 1].clear();
    return taken;
}

void VTcp::close()
{
    if (m_real) {
        // A connect under way is given up: left alone, the inner socket
        // would go on connecting and close only once connected.
        if (!dropPendingConnect())
            m_socket.close();
        return;
    }
    ++m_generation;
    m_state = QAbstractSocket::UnconnectedState;
    stopTimer();
    resetVirtual();
    emit disconnected();
}

void VTcp::abort()
{
    if (m_real) {
        m_connectCeiling.stop();
        m_socket.abort();
    }
}

void VTcp::setSocketOption(QAbstractSocket::SocketOption option, const QVariant& value)
{
    if (m_real)
        m_socket.setSocketOption(option, value);
}

QAbstractSocket::SocketState VTcp::state() const
{
    return m_real ? m_socket.state() : QAbstractSocket::SocketState(m_state);
}

QAbstractSocket::SocketError VTcp::error() const
{
    if (m_real && m_connectTimedOut)
        return QAbstractSocket::SocketTimeoutError;
    return m_real ? m_socket.error() : QAbstractSocket::SocketError(m_error);
}

QString VTcp::errorString() const
{
    if (m_real && m_connectTimedOut)
        return QStringLiteral("Socket operation timed out");
    return m_real ? m_socket.errorString() : QString();
}

void VTcp::qvEngine_StoreReturnData(const QByteArray& data)
{
    QMutexLocker lock(&m_mutex);
    m_buffer[m_fillFirst ? 0 : 1].append(data);
}

void VTcp::timerEvent(QTimerEvent* event)
{
    if (m_timerId == 0 || event->timerId() != m_timerId)
        return;
    if (!m_engine) {
        endForLostEngine();
        return;
    }
    const quint64 generation = m_generation;
    int waiting = 0;
    {
        QMutexLocker lock(&m_mutex);
        waiting = m_buffer[m_fillFirst ? 0 : 1].size();
    }
    if (waiting > 0) {
        emit readyRead();
        if (generation != m_generation)
            return;
    }
    if (m_disconnectPending && m_disconnectTicks++ >= disconnectAfterTicks) {
        m_disconnectTicks = 0;
        m_disconnectPending = false;
        emit disconnected();
        if (generation != m_generation)
            return;
        emit error(QAbstractSocket::RemoteHostClosedError);
        if (generation != m_generation)
            return;
    }
    replayInjected();
}

void VTcp::endForLostEngine()
{
    vlog(QStringLiteral("engine gone: connection closed"));
    const quint64 generation = ++m_generation;
    stopTimer();
    resetVirtual();
    m_state = QAbstractSocket::UnconnectedState;
    emit disconnected();
    if (generation == m_generation)
        emit error(QAbstractSocket::RemoteHostClosedError);
}

void VTcp::replayInjected()
{
    if (m_injected.isEmpty() || !m_engine)
        return;
    const QStringList lines = m_injected.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m_injected.clear();
    // Lines these queue in turn wait for the next tick.
    for (const QString& line : lines)
        qvEngine_main((line + QLatin1Char('\n')).toUtf8());
}

void VTcp::slot_connected()
{
    m_connectCeiling.stop();
    emit connected();
}

void VTcp::slot_readyRead()
{
    emit readyRead();
}

void VTcp::slot_disconnected()
{
    emit disconnected();
}

void VTcp::slot_error(QAbstractSocket::SocketError e)
{
    // A connect that failed by itself (a refusal) is reported once, as that.
    m_connectCeiling.stop();
    emit error(e);
}
