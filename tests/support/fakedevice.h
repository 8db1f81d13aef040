#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// A scriptable device for protocol tests: a real TCP server on a loopback
// address from 127.0.0.9 up (127.0.0.1-127.0.0.8 belong to the built-in
// virtual device). It records every received byte and line, and answers the
// way a device does:
//
//   client                       fake
//   "\r\n"                   ->  promptText()            ("Entry Password\r\n")
//   password "\r\n"          ->  "Login Successful\r\n"  (password matches)
//                                loginFailedText()       (it does not)
//   "GET A B CID:7"          ->  "OK GET A:<a> B:<b> CID:7 \r\n"
//                                (unknown key: "X:ERR1 "; items after a CID
//                                item are not answered, as on the device)
//   "SET A:1 CID:7"          ->  "OK SET CID:7 \r\n" and, when A changed and
//                                notifyOnSet() holds, "NOTIFY A:1\r\n"
//   any other line           ->  nothing
//
// Lines end at LF (a CR before it is dropped); items are cut and upper-cased
// outside double quotes as the device does. An import data line
// ("SET CID:IMPORTDATA ... SIZE:<hex> ... BIN:<bytes>\r\n") is framed by its
// size, so its raw bytes may hold LF. Keys are matched ignoring case; values
// are sent exactly as stored, so a name is stored with its double quotes.
// The identity reads have defaults: DEVICE/NAME and DEVICE/MODELNAME
// "RP-53N", DEVICE/VER/SYSTEM "V1.20", NETWORK/MAC "AC:44:F2:00:00:09",
// DEVICE/SERIAL "ABC12345" (values stored with their double quotes).
// Preset transfer answers are not scripted: use the responder.
//
// One fault at a time changes the script (setFault); piece size, an extra
// NOTIFY and the responder hook combine with any fault. Answers go to the
// connection that sent the line; several connections may come and go
// (records span all of them).
//
// Typical use:
//   FakeDevice dev;
//   QVERIFY(dev.listen());                       // 127.0.0.9, free port
//   client.connectToServer(dev.addressText(), "", false);
//   QTRY_VERIFY(dev.lines().contains("GET CID:INITED"));
class FakeDevice : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kDevicePort = 54726;
    static QHostAddress defaultAddress() { return QHostAddress(QStringLiteral("127.0.0.9")); }

    enum class Fault {
        None,
        Silence,           // accepts and records, never answers anything
        NoPrompt,          // the login's CR LF gets no prompt
        RefusedLogin,      // any password gets loginFailedText()
        AnotherUser,       // any password gets "Another User Already Connected\r\n"
        Ng,                // after login every command gets "NG \r\n"
        Garbage,           // after login every command gets garbageSize() seeded random bytes, nothing else
        HalfLine,          // after login every command gets the first half of its answer, no line end, then nothing
        MidLineDisconnect, // after login: the first half of the first answer, then the connection is closed
        OversizedLine,     // after login every answer is preceded by oversizeBytes() of 'X' (no LF) and CR LF
        NotifyBeforeAnswer, // after login every answer is preceded, in the same write, by notifyBeforeAnswerLine()
        // Odd peers that keep a login going without ever finishing it:
        RepeatPrompt,   // every line before login, each password included, gets promptText(); never a result
        TaglessAnswers, // logs in, then every command gets a bare "OK GET\r\n" (no items, no tag)
        NotifyStream,   // logs in, then answers nothing, and sends notifyBeforeAnswerLine() every
                        // streamIntervalMs() until the connection ends
        LoneCrBanner,   // the login's CR LF gets "Welcome\rEnter Password\r" (lone CRs, no LF)
        InitedFirst,    // every line before login gets "OK GET CID:INITED \r\n"; no login text ever
    };
    Q_ENUM(Fault)

    // Per-test hook, asked first for every received line (without its line
    // end; the login's CR LF is the empty line). Return std::nullopt to let
    // the script answer, or the exact bytes to send (empty: stay silent).
    // Bytes from the hook pass through pieces but no fault.
    using Responder = std::function<std::optional<QByteArray>(const QString& line)>;

    explicit FakeDevice(QObject* parent = nullptr);
    ~FakeDevice() override;

    // Normal server; port 0 picks a free one, kDevicePort is the device's.
    bool listen(quint16 port = 0, const QHostAddress& address = defaultAddress());
    // Reserves a free port and leaves nothing listening on it: a connect is
    // refused at once.
    bool listenClosedPort(const QHostAddress& address = defaultAddress());
    // A raw listener with backlog 0 whose one pending slot is filled by the
    // fake itself, so a further connect is never answered (SYN dropped)
    // until the caller gives up.
    bool listenUnanswered(quint16 port = 0, const QHostAddress& address = defaultAddress());
    void close();

    QHostAddress address() const { return m_address; }
    quint16 port() const { return m_port; }
    // "127.0.0.9:<port>", the form the protocol client connects to.
    QString addressText() const;

    // Script.
    void setFault(Fault fault) { m_fault = fault; }
    Fault fault() const { return m_fault; }
    void setPassword(const QString& password) { m_password = password; }
    void setPromptText(const QByteArray& text) { m_promptText = text; }        // default "Entry Password\r\n"
    QByteArray promptText() const { return m_promptText; }
    void setLoginFailedText(const QByteArray& text) { m_loginFailedText = text; } // default "Login Failed.\r\n"
    QByteArray loginFailedText() const { return m_loginFailedText; }
    // false: no login dialogue, every line is a command from the start.
    void setLoginRequired(bool required) { m_loginRequired = required; }
    void setNotifyOnSet(bool on) { m_notifyOnSet = on; }                    // default true
    bool notifyOnSet() const { return m_notifyOnSet; }
    void setValue(const QString& key, const QString& value);
    QString value(const QString& key) const;                                // null when unknown
    void setResponder(Responder responder) { m_responder = std::move(responder); }
    // SET items with this key, or this key and value, are refused as a
    // device refuses a preset store: the answer names "<KEY>:ERR1" ahead of
    // the tag and the stored value stays. "PRESET/SAVE" refuses every store
    // ("OK SET PRESET/SAVE:ERR1 CID:7"), "PRESET/SAVE:2" only that of slot 2.
    // Case is ignored outside double quotes.
    void refuseSetItem(const QString& item) { m_refusedItems.insert(deviceUpper(item)); }

    // Fault parameters.
    // Same seed, same bytes: a failing run can be replayed.
    void setGarbage(quint32 seed, int size) { m_garbageRng.seed(seed); m_garbageSize = size; }
    int garbageSize() const { return m_garbageSize; }                       // default 64
    void setOversizeBytes(int bytes) { m_oversizeBytes = bytes; }           // default 70 KiB
    int oversizeBytes() const { return m_oversizeBytes; }
    void setNotifyBeforeAnswerLine(const QByteArray& line) { m_notifyLine = line; } // default "NOTIFY A:1\r\n"
    QByteArray notifyBeforeAnswerLine() const { return m_notifyLine; }
    void setStreamInterval(int ms) { m_streamIntervalMs = ms; }                // NotifyStream; default 20
    int streamIntervalMs() const { return m_streamIntervalMs; }

    // Every write is cut into pieces of n bytes, each sent gapMs after the
    // previous one; 0 (default) writes whole answers.
    void setPieceSize(int n, int gapMs = 1) { m_pieceSize = n; m_pieceGapMs = gapMs; }

    // A box that stops reading: while paused, no connection (open or new)
    // reads what the client writes, so the kernel's buffers fill, the
    // window closes and the client's own unsent bytes stay with it (its
    // close lingers until they are out). Resuming reads what waited.
    void setReadingPaused(bool paused);
    bool isReadingPaused() const { return m_readingPaused; }

    // Every answer (script or responder) is written ms after its line
    // arrived, in arrival order; 0 (default) answers at once.
    void setAnswerDelay(int ms) { m_answerDelayMs = ms; }
    // The text a right password gets; default "Login Successful\r\n". Bytes
    // behind the login text come in the same write.
    void setLoginSuccessText(const QByteArray& text) { m_loginSuccessText = text; }
    // Every answer is written in pieces, cut where cutter says (offsets into
    // the answer; others are ignored), gapMs apart, with no delay of the
    // socket's own, so each piece reaches the client in a read of its own.
    using Cutter = std::function<QList<int>(const QByteArray& answer)>;
    void setCutter(Cutter cutter, int gapMs) { m_cutter = std::move(cutter); m_cutGapMs = gapMs; }
    // The most lines a connection had waiting for their answer at once: a
    // line waits until the last piece of its answer is written (one that
    // gets no answer stops waiting when it has been read). A client that
    // waits for each answer keeps this at 1.
    int maxInFlight() const { return m_maxInFlight; }

    // Unsolicited bytes to the newest connection (NOTIFY, METER, I AM,
    // garbage...), through pieces.
    void sendRaw(const QByteArray& bytes);
    // Closes the newest connection from the device's side.
    void disconnectClient();

    // Failure modes of a device on the network. A refused login
    // (RefusedLogin, AnotherUser, a wrong password) never closes the
    // connection from this side: the peer keeps its socket, as some devices
    // do, until the client closes it.
    //
    // Falls silent, as after a power cut: from now on no line on any
    // connection is answered (the responder is not asked) and no search;
    // connections stay open, since nothing tells the client. false answers
    // again.
    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }
    // Answers every SSDP search heard on lo (239.255.255.250:1900) with
    // reply, sent from address() to the searcher; empty: searchReply().
    // False when it cannot join the group.
    bool answerSearches(const QByteArray& reply = QByteArray());
    // No more search replies (multicast filtered on the way); the control
    // port goes on answering.
    void stopAnsweringSearches();
    int searchesAnswered() const { return m_searchesAnswered; }
    // A search reply as a stage box sends it, with the vendor header line.
    static QByteArray searchReply(const QString& name = QStringLiteral("RP-53N"),
                                  const QString& model = QStringLiteral("RP-53N"), bool manualIp = false);
    // Connections neither side has closed yet.
    int openConnectionCount() const;

    // Records (all connections, in arrival order).
    QStringList lines() const { return m_lines; }       // complete lines without CR LF; login CR LF is ""
    int lineCount() const { return m_lines.size(); }    // how many lines the client wrote
    // Per line of lines(): ms from the fake's last write on that connection
    // (taken before the write) to the line being read; -1 when nothing was
    // written before. A client that keeps its pacing never goes below it,
    // however loaded the machine: it cannot write before it has received.
    QList<qint64> quietBeforeLines() const { return m_quietBefore; }
    QByteArray received() const { return m_received; } // every raw byte
    int connectionCount() const { return m_connectionCount; }
    bool isClientConnected() const;
    bool isLoggedIn() const;                             // newest connection passed the password
    void clearRecords();

signals:
    void clientConnected();
    void clientDisconnected();
    void lineReceived(const QString& line);

private:
    struct Connection;

    // An item as the device reads it: upper-cased outside double quotes.
    static QString deviceUpper(const QString& item);

    void onNewConnection();
    void onReadyRead(Connection* c);
    void handleLine(Connection* c, const QByteArray& raw);
    // unasked: what the device sends on its own right behind the answer.
    QByteArray scriptAnswer(Connection* c, const QString& line, QByteArray& unasked);
    QByteArray answerGet(const QString& line) const;
    QByteArray answerSet(const QString& line, QByteArray& unasked);
    QByteArray garbage();
    void startStream(Connection* c);
    // answerEnd: where in bytes the answer to the oldest line in flight
    // ends; -1 for none.
    void send(Connection* c, const QByteArray& bytes, int answerEnd = -1);
    void sendNextPiece(Connection* c);
    void removeConnection(Connection* c);
    Connection* newest() const;
    void countArrival(Connection* c);
    void answer(Connection* c, const QByteArray& bytes, const QByteArray& unasked = QByteArray());
    void stage(Connection* c, const QByteArray& answer, const QByteArray& unasked);
    void releaseStaged(Connection* c);

    QTcpServer* m_server = nullptr;
    QUdpSocket* m_ssdp = nullptr;
    QByteArray m_searchReply;
    int m_searchesAnswered = 0;
    bool m_silent = false;
    int m_rawFd = -1;
    int m_fillerFd = -1;
    QHostAddress m_address;
    quint16 m_port = 0;

    Fault m_fault = Fault::None;
    QString m_password;
    QByteArray m_promptText;
    QByteArray m_loginFailedText;
    bool m_loginRequired = true;
    bool m_notifyOnSet = true;
    QHash<QString, QString> m_table; // upper-cased key -> value
    Responder m_responder;
    QSet<QString> m_refusedItems; // as deviceUpper gives them
    QRandomGenerator m_garbageRng{1};
    int m_garbageSize = 64;
    int m_oversizeBytes = 70 * 1024;
    QByteArray m_notifyLine;
    int m_pieceSize = 0;
    int m_pieceGapMs = 1;
    int m_answerDelayMs = 0;
    QByteArray m_loginSuccessText;
    Cutter m_cutter;
    int m_cutGapMs = 0;
    int m_maxInFlight = 0;

    bool m_readingPaused = false;

    int m_streamIntervalMs = 20;

    QList<Connection*> m_connections;
    QStringList m_lines;
    QList<qint64> m_quietBefore;
    QElapsedTimer m_clock;
    QByteArray m_received;
    int m_connectionCount = 0;
};
