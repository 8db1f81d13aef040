#pragma once

#include "vtcp.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QTimerEvent;

// Reply guard between the protocol client and its socket: relays the
// socket's signals, keeps the last written bytes, writes them once more
// after half the countdown without an answer, and reports
// SocketTimeoutError when the whole countdown passes. Only the client knows
// what an answer is: it calls clearWaiting().
class VTcpRetry : public QObject
{
    Q_OBJECT
public:
    explicit VTcpRetry(QObject* parent = nullptr);
    ~VTcpRetry() override;

    // Guarded writes: arm the countdown, keep a copy for the resend, write.
    qint64 write(const QByteArray& bytes);
    qint64 write(const char* text); // up to the terminating zero

    void clearWaiting() { waiting = false; }
    bool isWaiting() const { return waiting; }
    int retries() const { return retryCount; }

    // Settings for the in-process device's engine, handed to the socket's
    // engine; nothing without one.
    void directMessage(QString msg, QString data);

    VTcp socket;
    // The device's address, set by the client when it connects; for log lines.
    QHostAddress hostAddress;

signals:
    void connected();
    void readyRead();
    void disconnected();
    void error(QAbstractSocket::SocketError);

public slots:
    void slot_error(QAbstractSocket::SocketError e);
    void slot_readyRead();
    void slot_connected();
    void slot_disconnected();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void stopTimer();

    QByteArray lastSent;
    bool waiting = false;
    int retryCount = 0;
    int timerId = 0;
    int countdown = 0;
    const int countdownLimit;
    const int tickMs;
};
