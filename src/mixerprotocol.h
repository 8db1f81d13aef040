#pragma once

#include "presettransfer.h"
#include "replyreader.h"
#include "sendqueue.h"
#include "timing.h"
#include "ykcpp/vtcpretry.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class MPCB;
class QTextCodec;

// The command gate: until the interface has loaded, every GET and SET
// handed to a protocol client is dropped. Process-wide; opened once.
extern bool f_qml_loaded;

// Client side of the device control protocol: one TCP connection, the
// password dialogue, the identity reads, a queue that keeps exactly one
// command outstanding, and the reply parser that turns every received line
// into items on readyRead / readyReadMeter. Failures end in notices to the
// callback, never in an exception.
class MixerProtocol : public QObject
{
    Q_OBJECT
public:
    // Preset transfer states.
    enum TransferState {
        TransferIdle = PresetTransfer::Idle,
        ExportStarting = PresetTransfer::ExportStarting,
        ExportReceiving = PresetTransfer::ExportReceiving,
        ImportStarting = PresetTransfer::ImportStarting,
        ImportSending = PresetTransfer::ImportSending,
        ImportEnding = PresetTransfer::ImportEnding,
    };

    explicit MixerProtocol(QObject* parent = nullptr);
    ~MixerProtocol() override;

    // address is "a.b.c.d:port", or "a.b.c.d" for the device port.
    void connectToServer(const QString& address, const QString& password, bool unused = false);
    void disconnectFromServer();

    void setGetCommand(QString text) { queueGetCommand(std::move(text), {}); }
    void setSetCommand(QString text) { queueSetCommand(std::move(text), {}); }
    // As above, tie making the command a follow-up of an earlier one (see
    // SendQueue::Tie); each returns the command's number in the queue, 0
    // when the command gate dropped it.
    quint64 queueGetCommand(QString text, SendQueue::Tie tie);
    quint64 queueSetCommand(QString text, SendQueue::Tie tie);
    // A message shown when the queue reaches it, colons and all.
    void queueMessage(const QString& text, SendQueue::Tie tie = {});
    void setMeterCommand(int total, int interval);
    void sendHeartBeat();
    void sendData();

    // Queue an export of a preset into the exported-file folder, or an
    // import of transferBuffer into a slot; each starts when its marker
    // reaches the head of the queue.
    void export_ready(int presetNo, QString fileName);
    void import_ready(int presetNo);
    // Ends of a transfer: write the received image and report it; report
    // an import. Both leave the queue to run again.
    void export_data_end();
    void import_end(bool ok);

    // The hub's word that the login is complete: a test login's identity
    // reads, or a selection's initial reads, are in. Until then the whole
    // login is bounded by its limit, however the peer answers.
    void loginCompleted();
    // The limit for the logins opened from now on (timing::loginLimitMs or
    // timing::testLoginLimitMs).
    void setLoginLimitMs(int ms) { loginLimitInterval = ms; }
    int loginLimitMs() const { return loginLimitInterval; }
    bool isLoginLimited() const { return loginLimit.isActive(); }

    // Settings for the in-process device, handed on unchanged.
    void directMessage(QString msg, QString data);

    // One read from the socket, as getData() hands it on; also the entry
    // point for tests, the fuzzer and the benchmark. True when the read held
    // an answer to the outstanding command (or a login text).
    bool processReceived(const QByteArray& bytes);

    void setCallback(MPCB* cb) { callback = cb; }
    MPCB* getCallback() const { return callback; }
    // The commands waiting to be sent, front first.
    QStringList queuedCommands() const { return sendQueue.commands(); }
    VTcpRetry& tcpRetry() { return guard; }
    const VTcpRetry& tcpRetry() const { return guard; }
    // A command is outstanding: written and awaiting its answer, or
    // waiting out the pause before it is written.
    bool isWaitingReply() const { return guard.isWaiting() || paceTimer.isActive(); }
    // Logged in, and the connection has not ended since.
    bool isLoggedIn() const { return loggedIn; }
    int getTransferState() const { return transfer.state(); }
    // True while the export error of a transfer cut off by the connection
    // is being raised: nothing queued now would ever be sent.
    bool isTransferCutOff() const { return transferCutOff; }
    // Bytes of an unfinished received line kept for the next read.
    int pendingBytes() const { return reader.pendingSize(); }
    // Random tags are drawn from here; tests make them predictable.
    void setTagSource(SendQueue::TagSource tags) { sendQueue.setTagSource(std::move(tags)); }
    // Set by the hub before an import: the file's name and its bytes.
    void setImportFileName(const QString& name) { importFileName = name; }
    QString getImportFileName() const { return importFileName; }
    void setTransferBuffer(const QByteArray& bytes) { transferBuffer = bytes; }
    const QByteArray& getTransferBuffer() const { return transferBuffer; }

signals:
    void connectedToServer(int);
    void errorFromTCP();
    void readyRead(QString);
    void readyReadMeter(QString);
    void passwordFailed();
    void anotherUserAlreadyConnected();

public slots:
    void logout();

private slots:
    void clearSending();
    void closeConnection();
    void loginToServer();
    void getData();
    void slot_error(QAbstractSocket::SocketError e);
    void checkTimeout();

private:
    void handleLogin(ReplyFramer::LoginText text);
    // A login that is not complete in time ends as a reply time-out does.
    void loginTimedOut();
    void logReceived(const QString& line);
    void handleExport(const PresetTransfer::Step& step);
    // rest: the line may be the rest of an export answer's line.
    bool handleLine(QString line, bool& answered, bool rest);
    // Nothing is outstanding any more: no answer awaited, no send waiting.
    void settle();
    void fail(QAbstractSocket::SocketError e, QString text);
    void inform(const QString& msg, const QString& data = QString());
    // The pause before a send, in ms; it runs on paceTimer, and
    // pacedSend() goes on with the send when it ends.
    int paceDelay() const;
    void pacedSend();
    void sendNext();
    void writeLine(const QString& line);
    // A write that answers what the peer just sent (the password, the next
    // transfer chunk): it waits out the pacing like a queued command, so a
    // peer that answers at once never sets the pace.
    // forTransfer: a transfer's line, logged when written and dropped once
    // the transfer is over.
    void writeOnAnswer(const QByteArray& bytes, bool forTransfer);
    // Every write that waits for an answer.
    void writeGuarded(const QByteArray& bytes);
    void startExport();
    void startImport();
    void exportFailed(const QString& reason);
    void writeTransfer(const QByteArray& bytes);
    void endTransfer();
    void dropSession();
    // Raised in place of the queued end of an import that cannot go on.
    void informImportError();

    VTcpRetry guard;
    QString passwordLine;
    SendQueue sendQueue;
    quint32 lastCid = 0;
    QTextCodec* codec = nullptr;
    MPCB* callback = nullptr;
    QString peerAddress;
    QElapsedTimer lastReceive;
    // The running transfer's state, request line, image and offset.
    PresetTransfer transfer;
    // Frames every read: login texts, lines, export answers.
    ReplyReader reader{transfer};
    // Filled by the hub before an import; import_ready takes a copy.
    QByteArray transferBuffer;
    // The running export's preset and file, the running import's preset.
    QString exportFileName;
    int exportPresetNo = 0;
    int importPresetNo = 0;
    // Set by the hub before an import; the running import's own name.
    QString importFileName;
    QString runningImportName;
    // Transfers asked for, in the order of their markers in the queue: a
    // request made while another waits or runs changes neither.
    struct TransferRequest
    {
        int presetNo = 0;
        QString fileName;
        QByteArray image;
    };
    QList<TransferRequest> exportRequests;
    QList<TransferRequest> importRequests;

    // Bumped by every new connection: error and close handling stop when a
    // notice they raised made the hub connect again.
    quint64 generation = 0;
    // Bumped whenever this side ends or replaces the connection: a read or
    // a queue run stops when a signal or notice it raised changed it.
    quint64 stops = 0;
    // "Login Successful" arrived and the connection has not ended since:
    // login texts are no longer looked for.
    bool loggedIn = false;
    // The password goes out once per login: a prompt that answers it is a
    // refusal, and once a login result came, later login texts change
    // nothing.
    enum class Password { Unasked, Due, Sent, Over };
    Password password = Password::Unasked;
    // Runs from the connect until the hub calls loginCompleted().
    QTimer loginLimit;
    int loginLimitInterval = timing::loginLimitMs;
    bool transferCutOff = false;
    // What is outstanding is held in two places only: the guard waits for
    // the answer to the last write, and this single-shot timer runs the
    // pause before the next one (never a sleep: the event loop runs
    // meanwhile). While either runs, every command handed in queues behind.
    QTimer paceTimer;
    // Written when paceTimer ends, ahead of the queue: an answer's write.
    QByteArray answerWrite;
    bool answerWriteTransfer = false;
    // This side closed the connection and the socket is still closing (its
    // unsent bytes going out): its errors are logged, not raised, and the
    // next connection replaces it without a notice.
    bool closing = false;
};
