#include "mixerprotocol.h"

#include "constants.h"
#include "mpcb.h"
#include "notices.h"
#include "timing.h"
#include "w74.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/bplog.h"

#include <QDebug>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextCodec>

#include <utility>

bool f_qml_loaded = false;

namespace {

const char kSource[] = "../mixerprotocol";
constexpr int kLoginLogLine = 83;
constexpr int kTypeOfService = 0xA0;

const QLatin1String kOneLineGet("CID:ONELINEGET");
const QLatin1String kNagashikomi("CID:NAGASHIKOMI");
const QLatin1String kTag("CID:");
const QLatin1String kFpgaItem("DEVICE/VER/FPGA:");
const int kFpgaPrefix = int(qstrlen("FPGA:"));
constexpr int kFpgaItemIndex = 4;
// Longest received line that goes into the log whole.
constexpr int kLogLineMax = 4096;

// Strict dotted IPv4: the host-address parser also takes forms such as
// "127.1" that no caller means.
bool parseIpv4(const QString& text, QHostAddress& address)
{
    static const QRegularExpression dotted(
        QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = dotted.match(text);
    if (!m.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (m.captured(i).toInt() > 255)
            return false;
    }
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

bool startsWithCi(const QString& text, QLatin1String head)
{
    return text.startsWith(head, Qt::CaseInsensitive);
}

// An item of an "OK SET" answer refusing its command: ANLGIN/1/MUTE:ERR1.
bool isRefusal(const QString& item)
{
    const int colon = item.indexOf(QLatin1Char(':'));
    return colon > 0 && QStringView(item).mid(colon + 1).startsWith(QLatin1String("ERR"), Qt::CaseInsensitive);
}

// An item of an "OK SET" answer refusing a preset command: PRESET/SAVE:ERR1.
bool isPresetRefusal(const QString& item)
{
    return isRefusal(item) && startsWithCi(item, QLatin1String("PRESET/"));
}

// What the operator is told of a refused store or copy; empty for any
// other item.
QString presetRefusalMessage(const QString& item)
{
    if (item.startsWith(QLatin1String("PRESET/SAVE:ERR")))
        return QStringLiteral("ERROR... PRESET/SAVE");
    static const QRegularExpression copy(QStringLiteral("^PRESET/\\d+/COPY:ERR"));
    if (copy.match(item).hasMatch())
        return QStringLiteral("ERROR... PRESET/COPY");
    return QString();
}

} // namespace

MixerProtocol::MixerProtocol(QObject* parent)
    : QObject(parent)
    , codec(QTextCodec::codecForName("UTF-8"))
{
    sendQueue.clear();
    reader.setOverlongSink([this] {
        BPLog::line() << peerAddress << "getData" << "line over" << ReplyFramer::maxLineBytes
                      << "bytes dropped";
    });
    connect(&guard, &VTcpRetry::connected, this, &MixerProtocol::loginToServer);
    connect(&guard, &VTcpRetry::readyRead, this, &MixerProtocol::getData);
    connect(&guard, &VTcpRetry::disconnected, this, &MixerProtocol::closeConnection);
    connect(&guard, QOverload<QAbstractSocket::SocketError>::of(&VTcpRetry::error), this,
            &MixerProtocol::slot_error);
    paceTimer.setSingleShot(true);
    // Never shorter than asked: a coarse timer may fire 5 % early.
    paceTimer.setTimerType(Qt::PreciseTimer);
    connect(&paceTimer, &QTimer::timeout, this, &MixerProtocol::pacedSend);
    loginLimit.setSingleShot(true);
    connect(&loginLimit, &QTimer::timeout, this, &MixerProtocol::loginTimedOut);
}

MixerProtocol::~MixerProtocol()
{
    // The socket closes while the members go; no notice may reach a hub
    // that is being torn down with us.
    disconnect(&guard, nullptr, this, nullptr);
}

// --- connection -----------------------------------------------------------

void MixerProtocol::connectToServer(const QString& address, const QString& password, bool)
{
    lastReceive.restart();
    // A connection still open is replaced, not reused half-way. Its notices
    // may already have opened the next one.
    const quint64 gen = generation;
    if (guard.socket.state() != QAbstractSocket::UnconnectedState) {
        // The old connection ends here, and nothing of it reaches the new
        // one: a socket still closing would report its disconnect only now,
        // after the caller has already begun the new login.
        BPLog::line() << kSource << "connectToServer" << "old connection dropped" << peerAddress;
        const QSignalBlocker quiet(guard);
        guard.socket.abort();
    }
    closing = false;
    endTransfer();
    if (gen != generation)
        return;
    ++generation;
    ++stops;

    const QStringList parts = address.split(QLatin1Char(':'));
    const QString ip = parts.at(0);
    const QString portText = parts.size() > 1 ? parts.at(1) : QString::number(CONTROL_PORT);
    BPLog::line() << "connectToServer" << "log-in to address:" << ip << " port:" << portText;

    dropSession();
    settle();

    // A line end in the password would put extra lines on the wire.
    QString bare = password;
    bare.remove(QLatin1Char('\r'));
    bare.remove(QLatin1Char('\n'));
    passwordLine = bare + QLatin1String("\r\n");
    peerAddress = ip;

    QHostAddress host;
    bool portOk = false;
    const uint port = portText.toUInt(&portOk, 10);
    if (parts.size() > 2 || !parseIpv4(ip, host) || !portOk || port < 1 || port > 65535) {
        fail(QAbstractSocket::UnknownSocketError, QStringLiteral("IP ADDRESS ERROR"));
        return;
    }

    guard.hostAddress = host;
    // The reply guard bounds one exchange; this bounds the whole login, so
    // a peer that keeps answering without ever completing it still ends.
    loginLimit.start(loginLimitInterval);
    // connected() may fire inside this call and start the login; nothing
    // below it may touch the guard or the flags.
    guard.socket.connectToHost(host, quint16(port), QIODevice::ReadWrite);
}

void MixerProtocol::disconnectFromServer()
{
    BPLog::line() << kSource << "disconnectFromServer" << peerAddress;
    const quint64 gen = generation;
    ++stops;
    endTransfer();
    dropSession();
    settle();
    guard.socket.close();
    if (gen != generation)
        return; // the disconnect notice already opened a new connection
    // Unsent bytes keep a real socket closing until they are out.
    closing = guard.socket.state() != QAbstractSocket::UnconnectedState;
    peerAddress.clear();
}

// What one connection queued or half read; none of it is any use to the next.
void MixerProtocol::dropSession()
{
    sendQueue.clear();
    exportRequests.clear();
    importRequests.clear();
    reader.clear();
    loggedIn = false;
    password = Password::Unasked;
    loginLimit.stop();
}

void MixerProtocol::logout()
{
}

void MixerProtocol::loginCompleted()
{
    loginLimit.stop();
}

void MixerProtocol::loginTimedOut()
{
    BPLog::line() << kSource << peerAddress << "loginTimedOut" << "login not complete after"
                  << loginLimit.interval() << "ms";
    guard.clearWaiting();
    slot_error(QAbstractSocket::SocketTimeoutError);
}

void MixerProtocol::closeConnection()
{
    closing = false;
    const quint64 gen = generation;
    loggedIn = false;
    loginLimit.stop();
    reader.clear();
    endTransfer();
    inform(YKNOTICE_CB_TCPDISCONNECTED);
    if (gen != generation)
        return;
    settle();
    BPLog::line() << "closeConnection";
}

void MixerProtocol::loginToServer()
{
    BPLog::line() << "loginToServer";
    guard.socket.setSocketOption(QAbstractSocket::TypeOfServiceOption, kTypeOfService);
    writeGuarded("\r\n");
    BPLog::line() << kSource << "loginToServer" << kLoginLogLine << guard.hostAddress.toString();
}

void MixerProtocol::slot_error(QAbstractSocket::SocketError e)
{
    fail(e, guard.socket.errorString());
}

void MixerProtocol::checkTimeout()
{
    if (guard.socket.state() == QAbstractSocket::ConnectingState)
        slot_error(QAbstractSocket::SocketTimeoutError);
}

void MixerProtocol::fail(QAbstractSocket::SocketError e, QString text)
{
    BPLog::line() << "slot_error" << "TCP error: " << text;
    BPLog::line() << "slot_error" << "TCP error: " << int(guard.socket.error());
    if (closing) {
        // This side already ended the connection; its disconnect follows.
        BPLog::line() << kSource << peerAddress << "slot_error" << "closing";
        return;
    }
    // Every notice below may make the hub open a new connection; from then
    // on this one is none of our business.
    const quint64 gen = generation;
    ++stops;
    // Whatever is left of this connection's bytes is no use to the next.
    loggedIn = false;
    loginLimit.stop();
    reader.clear();
    endTransfer();
    if (gen != generation)
        return;
    guard.socket.abort();
    if (gen != generation)
        return;
    emit errorFromTCP();
    if (gen != generation)
        return;
    if (e == QAbstractSocket::SocketTimeoutError) {
        inform(YKNOTICE_CB_TCPTIMEOUT);
        if (gen != generation)
            return;
        text = QStringLiteral("TIMEOUT");
        BPLog::line() << kSource << peerAddress << "slot_error" << "TIMEOUT";
    }
    inform(YKNOTICE_CB_TCPERROR, text);
    if (gen != generation)
        return;
    const int state = guard.socket.state();
    BPLog::line() << kSource << peerAddress << "slot_error" << "TCPERROR:" << state;
    if (state != QAbstractSocket::UnconnectedState) {
        guard.socket.close();
        BPLog::line() << kSource << peerAddress << "slot_error" << "tcpSocket.close();";
    } else {
        inform(YKNOTICE_CB_TCPDISCONNECTED);
        BPLog::line() << kSource << peerAddress << "slot_error" << "YKNOTICE_CB_TCPDISCONNECTED";
    }
    if (gen != generation)
        return;
    settle();
}

void MixerProtocol::settle()
{
    guard.clearWaiting();
    paceTimer.stop();
    answerWrite.clear();
    answerWriteTransfer = false;
}

void MixerProtocol::inform(const QString& msg, const QString& data)
{
    if (callback)
        callback->inform(msg, data);
}

void MixerProtocol::directMessage(QString msg, QString data)
{
    guard.directMessage(msg, data);
}

// --- send queue -----------------------------------------------------------

quint64 MixerProtocol::queueGetCommand(QString text, SendQueue::Tie tie)
{
    text = SendQueue::normalise(text);
    if (!f_qml_loaded)
        return 0;
    const quint64 queued = sendQueue.append(QLatin1String("GET") + text, tie);
    sendData();
    return queued;
}

quint64 MixerProtocol::queueSetCommand(QString text, SendQueue::Tie tie)
{
    text = SendQueue::normalise(text);
    if (!f_qml_loaded)
        return 0;
    const quint64 queued = sendQueue.append(QLatin1String("SET") + text, tie);
    sendData();
    return queued;
}

void MixerProtocol::queueMessage(const QString& text, SendQueue::Tie tie)
{
    if (!f_qml_loaded)
        return;
    sendQueue.appendMessage(text, tie);
    sendData();
}

void MixerProtocol::setMeterCommand(int total, int interval)
{
    sendQueue.append(QStringLiteral("SET METER/TOTAL:%1 METER/INTERVAL:%2").arg(total).arg(interval));
    sendData();
}

void MixerProtocol::sendHeartBeat()
{
    sendQueue.append(QStringLiteral("GET DEVICE/NAME"));
    sendData();
}

void MixerProtocol::clearSending()
{
    settle();
    sendData();
}

int MixerProtocol::paceDelay() const
{
    const int pacing = timing::sendPacingMs;
    const qint64 e = lastReceive.isValid() ? lastReceive.elapsed() : -1;
    return int((e >= 1 && e < pacing) ? pacing - e : pacing);
}

void MixerProtocol::sendData()
{
    // Before login only the login's own lines go out.
    if (guard.socket.state() != QAbstractSocket::ConnectedState || transfer.state() != PresetTransfer::Idle
        || sendQueue.isEmpty() || !loggedIn)
        return;
    if (isWaitingReply()) {
        qDebug() << kSource << "sendData" << "waiting for a reply," << sendQueue.size() << "queued";
        return;
    }
    // The pause before the write waits on a timer, not in a sleep, and so
    // does a pause of 0 ms: a send never starts inside a read or a notice,
    // so bytes received before a command went out are never taken for its
    // answer. The command stays at the head of the queue, and the running
    // timer holds every other back (SETs handed in meanwhile merge into a
    // SET at the head, as queued SETs do).
    paceTimer.start(paceDelay());
}

void MixerProtocol::pacedSend()
{
    if (!answerWrite.isNull()) {
        const QByteArray bytes = std::exchange(answerWrite, QByteArray());
        const bool forTransfer = std::exchange(answerWriteTransfer, false);
        if (guard.socket.state() != QAbstractSocket::ConnectedState)
            return;
        if (forTransfer) {
            // A transfer's line belongs to the transfer that asked for it.
            if (transfer.state() == PresetTransfer::Idle)
                return;
            BPLog::line() << peerAddress << "sendData" << QString::fromUtf8(PresetTransfer::lineHead(bytes));
        } else if (password == Password::Due) {
            password = Password::Sent;
        }
        writeGuarded(bytes);
        return;
    }
    // A notice raised by the queue's own run may have asked for a send that
    // a command written since has overtaken; its answer runs the queue on.
    if (guard.socket.state() != QAbstractSocket::ConnectedState || transfer.state() != PresetTransfer::Idle
        || guard.isWaiting() || !loggedIn)
        return;
    sendNext();
}

// The send itself, once the pause is over: markers run, one command is written.
void MixerProtocol::sendNext()
{
    const quint64 run = stops;
    for (;;) {
        const SendQueue::Step step = sendQueue.takeNext();
        switch (step.kind) {
        case SendQueue::Step::Idle:
            return;
        case SendQueue::Step::Write:
            if (step.tag >= 0)
                lastCid = quint32(step.tag);
            writeLine(step.command);
            return;
        case SendQueue::Step::Pseudo:
            break;
        }
        switch (step.local) {
        case SendQueue::Local::UiMessage:
            inform(YKNOTICE_CB_UIMESSAGE, step.text);
            break;
        case SendQueue::Local::ShowBusy:
            inform(YKNOTICE_CB_UISHOWBUSY, step.text);
            break;
        case SendQueue::Local::HideBusy:
            inform(YKNOTICE_CB_UIHIDEBUSY, step.text);
            break;
        case SendQueue::Local::ExportReady:
            startExport();
            break;
        case SendQueue::Local::ImportReady:
            startImport();
            break;
        case SendQueue::Local::Other:
            break;
        }
        BPLog::line() << "HAETEKURUYOU" << step.command;
        // The notice may have closed or replaced the connection; a transfer
        // that just started owns the connection until it ends.
        if (run != stops || transfer.state() != PresetTransfer::Idle)
            return;
    }
}

void MixerProtocol::writeGuarded(const QByteArray& bytes)
{
    guard.write(bytes);
}

void MixerProtocol::writeOnAnswer(const QByteArray& bytes, bool forTransfer)
{
    // The answer has just come: the full pause lies between it and the write.
    answerWrite = bytes;
    answerWriteTransfer = forTransfer;
    paceTimer.start(timing::sendPacingMs);
}

void MixerProtocol::writeLine(const QString& line)
{
    BPLog::line() << peerAddress << "sendData" << line.trimmed();
    guard.write(codec->fromUnicode(line));
}

// --- reply parser ---------------------------------------------------------

void MixerProtocol::getData()
{
    processReceived(guard.socket.readAll());
}

bool MixerProtocol::processReceived(const QByteArray& bytes)
{
    const quint64 run = stops;
    // A line answered the write outstanding when the read began.
    bool answered = false;
    // A login text or an export answer: each answers the write it belongs
    // to, which it settles itself.
    bool handled = false;
    bool lines = false;
    // Once this side has written in reply to something in this read, the
    // rest of the read cannot answer that write: it was received before.
    bool counting = true;

    reader.feed(bytes);
    ReplyReader::Frame frame;
    while (reader.next(frame, !loggedIn)) {
        switch (frame.kind) {
        case ReplyReader::Frame::Login:
            handled = true;
            answered = counting = false;
            handleLogin(frame.login);
            break;
        case ReplyReader::Frame::Export:
            handled = true;
            answered = counting = false;
            handleExport(frame.step);
            break;
        case ReplyReader::Frame::Line: {
            if (!loggedIn) {
                // Before login only login texts count: any other line is
                // logged, answers nothing and reaches nobody.
                logReceived(frame.line);
                break;
            }
            lines = true;
            // A late or repeated answer during a transfer must not disarm
            // the guard that waits for the transfer's own answer; before
            // login only a login text answers the login's writes, so a peer
            // that greets with a line of its own still meets the time-out.
            const bool counts = counting && loggedIn && transfer.state() == PresetTransfer::Idle;
            bool lineAnswered = false;
            const bool go = handleLine(std::move(frame.line), lineAnswered, frame.rest);
            answered = answered || (lineAnswered && counts);
            if (!go)
                return answered || handled;
            break;
        }
        }
        if (run != stops)
            return answered || handled;
    }

    // A read of login texts or export answers alone has no end step: they
    // do not restart the pacing, and they ran the queue themselves.
    if (!lines && (handled || transfer.exporting()))
        return handled;
    if (answered) {
        // Only an answer stops the reply guard: half a line, a notification
        // or garbage leaves it armed, so the command is resent and times out.
        guard.clearWaiting();
    }
    lastReceive.restart();
    sendData();
    return answered || handled;
}

void MixerProtocol::handleLogin(ReplyFramer::LoginText text)
{
    const quint64 run = stops;
    // A login text answers the login's last write.
    guard.clearWaiting();
    if (password == Password::Over) {
        // The login has its result; nothing the peer says changes it.
        BPLog::line() << kSource << peerAddress << "login text after the result ignored";
        return;
    }
    if (text != ReplyFramer::LoginText::Prompt) {
        // A result: a password still waiting to go out is not sent.
        password = Password::Over;
        paceTimer.stop();
        answerWrite.clear();
    }
    switch (text) {
    case ReplyFramer::LoginText::Prompt:
        switch (password) {
        case Password::Unasked:
            password = Password::Due;
            writeOnAnswer(codec->fromUnicode(passwordLine), false);
            break;
        case Password::Due:
            // Sent before the password went out: no answer to it.
            BPLog::line() << kSource << peerAddress << "prompt repeated before the password";
            break;
        case Password::Sent:
        case Password::Over:
            // Asked again after the password: the password was not taken.
            BPLog::line() << kSource << peerAddress << "prompt after the password: refused";
            password = Password::Over;
            emit passwordFailed();
            break;
        }
        break;
    case ReplyFramer::LoginText::Success: {
        loggedIn = true;
        static const char* const identity[] = {
            "DEVICE/NAME", "DEVICE/VER/SYSTEM", "DEVICE/MODELNAME", "NETWORK/MAC",
            "DEVICE/VER/SYSTEM", "DEVICE/SERIAL", "CID:INITED",
        };
        for (const char* item : identity) {
            setGetCommand(QString::fromLatin1(item));
            if (run != stops)
                return;
        }
        break;
    }
    case ReplyFramer::LoginText::AnotherUser:
        emit anotherUserAlreadyConnected();
        break;
    case ReplyFramer::LoginText::Failed:
    case ReplyFramer::LoginText::Refused:
        emit passwordFailed();
        break;
    case ReplyFramer::LoginText::None:
        break;
    }
}

void MixerProtocol::handleExport(const PresetTransfer::Step& step)
{
    guard.clearWaiting();
    switch (step.kind) {
    case PresetTransfer::Step::Write:
        // The request asked for by an earlier answer has not gone out: this
        // answer repeats one already taken and asks for nothing more.
        if (!answerWrite.isNull()) {
            BPLog::line() << kSource << peerAddress << "export answer before the request went out ignored";
            break;
        }
        writeOnAnswer(step.bytes, true);
        break;
    case PresetTransfer::Step::Done:
        export_data_end();
        break;
    case PresetTransfer::Step::Failed:
        exportFailed(step.reason);
        break;
    case PresetTransfer::Step::Ignore:
        break;
    }
}

void MixerProtocol::logReceived(const QString& line)
{
    if (line.size() <= kLogLineMax) {
        BPLog::line() << peerAddress << "getData" << line;
    } else {
        // The log is for reading; a hostile line of 64 KiB would only crowd
        // it and cost a copy per log line kept.
        BPLog::line() << peerAddress << "getData" << line.left(kLogLineMax)
                      << QStringLiteral("[%1 more characters]").arg(line.size() - kLogLineMax);
    }
}

bool MixerProtocol::handleLine(QString line, bool& answered, bool rest)
{
    const quint64 run = stops;
    auto emitItem = [&](const QString& item) {
        emit readyRead(item);
        return run == stops;
    };
    auto emitMeter = [&](const QString& item) {
        emit readyReadMeter(item);
        return run == stops;
    };

    logReceived(line);
    const bool oneLineGet = line.contains(kOneLineGet);
    const bool nagashikomi = line.contains(kNagashikomi);
    QString message;
    if (oneLineGet) {
        message = line;
        message.remove(kOneLineGet);
    }
    // Handed over, not copied: a line may be 64 KiB.
    const QStringList items = W74::split(std::move(line));

    // Import answers count only as their own item and in their own state;
    // the same words inside a quoted name are data.
    if (transfer.importing()) {
        // While the next line waits out the pacing, an answer that takes a
        // line repeats the one already taken: moving on again would skip
        // the line waiting. A refusal still ends the import.
        if (!answerWrite.isNull() && transfer.acceptsImportLine(items)) {
            BPLog::line() << kSource << peerAddress << "import answer before its line went out ignored";
            return true;
        }
        const PresetTransfer::Step step = transfer.importAnswer(items);
        if (step.kind != PresetTransfer::Step::Ignore)
            guard.clearWaiting();
        switch (step.kind) {
        case PresetTransfer::Step::Ignore:
            break;
        case PresetTransfer::Step::Write:
            writeOnAnswer(step.bytes, true);
            return run == stops;
        case PresetTransfer::Step::Done:
            import_end(true);
            return run == stops;
        case PresetTransfer::Step::Failed:
            BPLog::line() << kSource << "import" << importPresetNo << step.reason;
            import_end(false);
            return run == stops;
        }
    }

    if (oneLineGet) {
        inform(YKNOTICE_CB_UIMESSAGE, message);
        if (run != stops)
            return false;
    }
    if (nagashikomi) {
        inform(YKNOTICE_CB_UIMESSAGE, QStringLiteral("Done."));
        if (run != stops)
            return false;
    }

    // A line of blanks, or too few items for its form, is no answer and
    // yields nothing.
    if (items.isEmpty())
        return true;
    const QString& first = items.at(0);

    if (startsWithCi(first, QLatin1String("OK"))) {
        if (items.size() < 2)
            return true;
        const QString& verb = items.at(1);
        if (startsWithCi(verb, QLatin1String("GET"))) {
            answered = true;
            for (int i = 2; i < items.size(); ++i) {
                if (!emitItem(items.at(i)))
                    return false;
            }
        } else if (startsWithCi(verb, QLatin1String("SET"))) {
            answered = true;
            for (int i = 2; i < items.size(); ++i) {
                const QString& item = items.at(i);
                if (isRefusal(item))
                    sendQueue.refuseSent();
                const QString refused = presetRefusalMessage(item);
                if (!refused.isEmpty()) {
                    setGetCommand(QStringLiteral("APPINTERNAL/UIMESSAGE:") + refused);
                    if (run != stops)
                        return false;
                }
                // A refused preset command goes up, so that what was queued
                // to follow it is taken back before it is sent.
                if (isPresetRefusal(item) && !emitItem(item))
                    return false;
                if (item.startsWith(kTag) && !emitItem(item))
                    return false;
            }
        }
        return true;
    }
    if (startsWithCi(first, QLatin1String("NOTIFY"))) {
        for (int i = 1; i < items.size(); ++i) {
            if (!emitItem(items.at(i)))
                return false;
        }
        return true;
    }
    if (startsWithCi(first, QLatin1String("METER"))) {
        for (int i = 1; i < items.size(); ++i) {
            if (!emitMeter(items.at(i)))
                return false;
        }
        return emitMeter(QString());
    }
    if (startsWithCi(first, QLatin1String("NG"))) {
        answered = true;
        sendQueue.refuseSent();
        slot_error(QAbstractSocket::UnknownSocketError);
        return false;
    }
    if (startsWithCi(first, QLatin1String("I")) && items.size() >= 2
        && startsWithCi(items.at(1), QLatin1String("AM"))) {
        if (items.size() <= kFpgaItemIndex)
            return true;
        QString version = items.at(kFpgaItemIndex).mid(kFpgaPrefix);
        version.remove(QLatin1Char('.'));
        return emitItem(kFpgaItem + version);
    }
    // Of no known form right behind an export answer that came without its
    // line end: the rest of that line, which TCP cut off. It is no answer
    // to what this side wrote since.
    if (rest) {
        BPLog::line() << peerAddress << "getData" << "rest of an answer's line dropped";
        return true;
    }
    answered = true;
    for (const QString& item : items) {
        if (item.startsWith(kTag) && !emitItem(item))
            return false;
    }
    return true;
}

// --- preset transfer ------------------------------------------------------

void MixerProtocol::export_ready(int presetNo, QString fileName)
{
    if (!f_qml_loaded)
        return; // the marker would be dropped
    exportRequests.append({presetNo, fileName, QByteArray()});
    setGetCommand(QStringLiteral("APPINTERNAL/EXPORT_READY"));
}

void MixerProtocol::import_ready(int presetNo)
{
    if (!f_qml_loaded)
        return; // the marker would be dropped
    importRequests.append({presetNo, importFileName, transferBuffer});
    setGetCommand(QStringLiteral("APPINTERNAL/IMPORT_READY"));
}

void MixerProtocol::startExport()
{
    if (exportRequests.isEmpty()) {
        BPLog::line() << kSource << "startExport" << "no export waiting";
        return;
    }
    const TransferRequest request = exportRequests.takeFirst();
    exportPresetNo = request.presetNo;
    exportFileName = request.fileName;
    writeTransfer(transfer.startExport(exportPresetNo));
}

void MixerProtocol::startImport()
{
    if (importRequests.isEmpty()) {
        BPLog::line() << kSource << "startImport" << "no import waiting";
        return;
    }
    const TransferRequest request = importRequests.takeFirst();
    importPresetNo = request.presetNo;
    runningImportName = request.fileName;
    // The import sends its own copy; the hub's buffer is done with.
    const PresetTransfer::Step step = transfer.startImport(importPresetNo, request.image);
    transferBuffer.clear();
    if (step.kind == PresetTransfer::Step::Write) {
        writeTransfer(step.bytes);
        return;
    }
    BPLog::line() << kSource << "startImport" << importPresetNo << step.reason;
    // At the head of the queue already: what import_end would queue is
    // raised here, and the queue runs on.
    informImportError();
}

void MixerProtocol::informImportError()
{
    const quint64 run = stops;
    inform(YKNOTICE_CB_UIMESSAGE, QStringLiteral("IMPORT ERROR"));
    if (run == stops)
        inform(YKNOTICE_CB_UIHIDEBUSY, QStringLiteral("IMPORT"));
}

void MixerProtocol::writeTransfer(const QByteArray& bytes)
{
    BPLog::line() << peerAddress << "sendData" << QString::fromUtf8(PresetTransfer::lineHead(bytes));
    writeGuarded(bytes);
}

void MixerProtocol::export_data_end()
{
    const quint64 run = stops;
    const QByteArray image = transfer.takeExportImage();
    transfer.reset();
    settle();
    bool written = false;
    if (g_exportedFile && !image.isEmpty()) {
        g_exportedFile->setBuffer(image);
        written = g_exportedFile->writeBufferToFile(exportFileName);
    }
    BPLog::line() << kSource << "export_data_end" << exportPresetNo << exportFileName << image.size()
                  << (written ? "written" : "not written");
    // A file that was not written is no export, whatever the device sent.
    inform(written ? YKNOTICE_CB_EXPORT_RECEIVED : YKNOTICE_CB_EXPORT_ERROR, exportFileName);
    if (run == stops)
        sendData();
}

void MixerProtocol::exportFailed(const QString& reason)
{
    const quint64 run = stops;
    transfer.reset();
    settle();
    BPLog::line() << kSource << "export" << exportPresetNo << reason;
    inform(YKNOTICE_CB_EXPORT_ERROR, exportFileName);
    if (run == stops)
        sendData();
}

void MixerProtocol::import_end(bool ok)
{
    transfer.reset();
    transferBuffer.clear();
    settle();
    // The reply parser sends the next command once this answer is read.
    if (ok) {
        inform(YKNOTICE_CB_IMPORT_FINISHED,
               QStringLiteral("NO:") + QString::number(importPresetNo) + QStringLiteral(":NAME:") + runningImportName);
        return;
    }
    const quint64 run = stops;
    inform(YKNOTICE_CB_UIMESSAGE, QStringLiteral("IMPORT ERROR"));
    if (run == stops)
        setGetCommand(QStringLiteral(" APPINTERNAL/HIDEBUSY:IMPORT"));
}

void MixerProtocol::endTransfer()
{
    transferBuffer.clear();
    if (transfer.state() == PresetTransfer::Idle)
        return;
    // A transfer cut off by the connection never gets its end answer; left
    // running it would hold every later command of this client.
    const bool exporting = transfer.exporting();
    transfer.reset();
    if (answerWriteTransfer) {
        answerWrite.clear();
        answerWriteTransfer = false;
    }
    BPLog::line() << kSource << "transfer cut off" << (exporting ? exportPresetNo : importPresetNo);
    if (exporting) {
        transferCutOff = true;
        inform(YKNOTICE_CB_EXPORT_ERROR, exportFileName);
        transferCutOff = false;
        return;
    }
    // The queue is gone with the connection: the busy screen is lowered here.
    informImportError();
}
