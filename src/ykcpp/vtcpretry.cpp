/*
 * Guards one request at a time with a tick countdown. A write arms it, a timer that runs from
 * connect to disconnect counts it down, and the caller ends the wait through clearWaiting. Halfway
 * down the kept bytes go out once more; below zero the wait ends in a timeout error.
 */
#include "vtcpretry.h"

#include "timing.h"
#include "vtcp2.h"
#include "ykcpp/bplog.h"

#include <QTimerEvent>

namespace {
const char kLogSource[] = "../ykcpp/vtcpretry";
constexpr int kTimeoutLogLine = 57;
constexpr int kRetryLogLine = 64;
constexpr int kWaitingLogEvery = 5;
} // namespace

VTcpRetry::VTcpRetry(QObject* parent)
    : QObject(parent)
    , countdownLimit(timing::guardCountdownLimit)
    , tickMs(timing::guardTickMs)
{
    connect(&socket, &VTcp::connected, this, &VTcpRetry::slot_connected);
    connect(&socket, &VTcp::readyRead, this, &VTcpRetry::slot_readyRead);
    connect(&socket, &VTcp::disconnected, this, &VTcpRetry::slot_disconnected);
    connect(&socket, QOverload<QAbstractSocket::SocketError>::of(&VTcp::error), this,
            &VTcpRetry::slot_error);
}

VTcpRetry::~VTcpRetry()
{
    // The socket is a member and outlives this body, so a signal from its teardown would reach a
    // half-destroyed object.
    disconnect(&socket, nullptr, this, nullptr);
}

qint64 VTcpRetry::write(const QByteArray& bytes)
{
    countdown = countdownLimit;
    waiting = true;
    lastSent = bytes;
    return socket.write(lastSent);
}

qint64 VTcpRetry::write(const char* text)
{
    return write(QByteArray(text));
}

void VTcpRetry::directMessage(QString msg, QString data)
{
    // An engine already destroyed takes nothing.
    if (VTcp2* engine = socket.m_engine)
        engine->directMessage(msg, data);
}

void VTcpRetry::slot_error(QAbstractSocket::SocketError e)
{
    emit error(e);
}

void VTcpRetry::slot_readyRead()
{
    emit readyRead();
}

void VTcpRetry::slot_connected()
{
    waiting = false;
    countdown = countdownLimit;
    // A reconnect without a disconnect in between must not leave two timers.
    stopTimer();
    timerId = startTimer(tickMs, Qt::CoarseTimer);
    emit connected();
}

void VTcpRetry::slot_disconnected()
{
    stopTimer();
    emit disconnected();
}

void VTcpRetry::stopTimer()
{
    if (timerId != 0) {
        killTimer(timerId);
        timerId = 0;
    }
}

void VTcpRetry::timerEvent(QTimerEvent* event)
{
    if (timerId == 0 || event->timerId() != timerId)
        return;
    // Falls on every tick, waiting or not; only a write or a connect refills it.
    const int c = --countdown;
    if (c % kWaitingLogEvery == 0 && waiting)
        BPLog::line() << kLogSource << "timerEvent" << "WAITING...";
    if (c < 0 && waiting) {
        // Cleared before the signal, so that a slot which writes again arms a wait that lasts.
        waiting = false;
        emit error(QAbstractSocket::SocketTimeoutError);
        BPLog::line() << kLogSource << "timerEvent" << kTimeoutLogLine << hostAddress.toString()
                      << "TIMEOUT";
    } else if (c == countdownLimit / 2 && waiting) {
        BPLog::line() << kLogSource << "timerEvent" << kRetryLogLine << hostAddress.toString()
                      << "RETRY...";
        write(QByteArray(lastSent));
        // write has refilled the whole countdown; back at half, the next tick is past this branch.
        // With a limit of 10 the resend comes on tick 5 and the timeout on tick 11.
        countdown = countdownLimit / 2;
        ++retryCount;
    }
}
