#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>
#include <QVariant>

#include <vector>

class QTimerEvent;
class VTcp2;

// The protocol client's socket. For a real device every call goes to the
// inner TCP socket, whose signals come out as this object's own. For
// 127.0.0.1-127.0.0.8 it is the in-process device: writes go to the command
// interpreter, which answers from the engine m_engine; the answers are handed
// over on the next tick of a timer (timing::virtualTickMs), never inside the
// write that caused them.
class VTcp : public QObject
{
    Q_OBJECT
public:
    explicit VTcp(QObject* parent = nullptr);
    ~VTcp() override;

    // Real device: returns at once, the connect going on in the event loop;
    // connected() or the failure follows from there. A connect that fails
    // within timing::connectWaitMs is reported once with the inner socket's
    // error (a refusal); one not made by then is dropped and reported as
    // SocketTimeoutError. Nothing waits on the calling thread.
    // Virtual device: connected() before the call returns; without an
    // engine the connect is refused (error(ConnectionRefusedError)).
    void connectToHost(const QHostAddress& address, quint16 port,
                       QIODevice::OpenMode mode = QIODevice::ReadWrite);
    qint64 write(const QByteArray& data);
    qint64 write(const char* data, int len);
    qint64 write(const char* data);
    QByteArray readAll();
    void close();
    void abort();
    void setSocketOption(QAbstractSocket::SocketOption option, const QVariant& value);
    QAbstractSocket::SocketState state() const;
    QAbstractSocket::SocketError error() const;
    QString errorString() const;

    // The whole virtual device on the wire: handles one chunk the client
    // wrote and stores every answer for the next tick.
    void qvEngine_main(const QByteArray& chunk);
    // Appends answer bytes for the next tick.
    void qvEngine_StoreReturnData(const QByteArray& data);
    void vlog(QStringView msg) const;

    bool isVirtual() const { return !m_real; }
    // 1..8 while virtual.
    int model() const { return m_model; }
    // The virtual tick's timer; 0 when none runs.
    int timerId() const { return m_timerId; }
    // A real connect is under way and its ceiling not reached.
    bool isConnectPending() const { return m_connectCeiling.isActive(); }

    // The virtual device's engine; set by the owner before a loopback
    // connect, not owned. Null once the engine is destroyed.
    QPointer<VTcp2> m_engine;

signals:
    void connected();
    void readyRead();
    void disconnected();
    void error(QAbstractSocket::SocketError);

public slots:
    void slot_connected();
    void slot_readyRead();
    void slot_disconnected();
    void slot_error(QAbstractSocket::SocketError e);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct SetLine;
    enum class SlotItem { NotSlotCommand, Next, EndList };

    void connectReal(const QHostAddress& address, quint16 port, QIODevice::OpenMode mode);
    // The ceiling of a real connect: drops the attempt, reports the time-out.
    void connectTimedOut();
    // Ends a real connect still under way without a signal.
    bool dropPendingConnect();
    bool connectVirtual(const QHostAddress& address);
    void stopTimer();
    void resetVirtual();
    void endForLostEngine();
    void replayInjected();

    // Interpreter (vtcpinterpreter.cpp), one function per branch.
    void dispatch(const QByteArray& chunk);
    bool handlePrompt(const QByteArray& chunk);
    void handlePassword(const QString& text);
    static bool isFirmwareStep(const QByteArray& chunk);
    static bool isTransferChunk(const QByteArray& chunk, const char* verb, const QByteArray& marker,
                                int maxPosition);
    void handleExport(const QByteArray& chunk);
    void startExport(int no);
    void handleImport(const QByteArray& chunk);
    bool startImport(int no, const QString& text);
    bool takeImportData(const QByteArray& chunk);
    bool endImport();
    void handleCommandLines(const QString& text);
    // The items of a line are views into the line's upper-cased copy.
    void handleGet(const std::vector<QStringView>& words);
    bool presetPiece(const QString& item, QString& reply) const;
    void handleSet(const std::vector<QStringView>& words, QStringList& lines);
    bool setItem(QStringView item, SetLine& line, QStringList& lines);
    void savePreset(const QString& value, SetLine& line);
    void loadPreset(const QString& value, QStringList& lines);
    SlotItem slotItem(const QString& key, const QString& value, SetLine& line);
    void renameSlot(int slot, const QString& file, const QString& key, const QString& value, SetLine& line);
    void setPlain(QStringView key, QStringView value, bool cid, SetLine& line);
    void store(const QString& text);
    void reloadSlots();

    QTcpSocket m_socket;
    bool m_real = false;
    int m_model = 0;
    // State and error that the virtual device reports in place of a socket.
    int m_state = QAbstractSocket::UnconnectedState;
    int m_error = QAbstractSocket::UnknownSocketError;
    QString m_host;
    // Single-shot timer of timing::connectWaitMs, running while a real
    // connect is under way.
    QTimer m_connectCeiling;
    // The last real connect ran into its ceiling: error() and errorString()
    // report the time-out until the next connect.
    bool m_connectTimedOut = false;

    // Virtual device: answers fill one buffer while the other holds what the
    // client last took.
    mutable QMutex m_mutex;
    QByteArray m_buffer[2];
    bool m_fillFirst = true;
    bool m_loggedIn = false;
    bool m_promptSent = false;
    bool m_disconnectPending = false;
    int m_disconnectTicks = 0;
    int m_timerId = 0;
    // Bumped by every connect and close: a tick stops once a signal it
    // emitted ended or replaced the connection.
    quint64 m_generation = 0;
    // Lines the engine queued while answering this socket, replayed on its
    // next tick: a shared engine never hands them to another socket.
    QString m_injected;
    // Recalls in the chunk being handled; bounds the lines one chunk makes.
    int m_recalls = 0;
    // The slots were reloaded in this chunk and no file work followed: the
    // folder cannot have changed, and a recall's lines skip the listing.
    bool m_slotsFresh = false;
    // The offline list's rows come from a listing made after this chunk's
    // last file work: the slots can be rebuilt from them as they stand.
    bool m_rowsFresh = false;

    int m_exportNo = 0;
    int m_exportOffset = -1;
    QByteArray m_exportData;
    bool m_exportFailed = false;
    int m_importNo = 0;
    int m_importOffset = -1;
    QByteArray m_importData;
};
