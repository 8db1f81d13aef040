#include "fakedevice.h"

#include "constants.h"
#include "w74.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QUrl>

#include <algorithm>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const QByteArray kLoginSuccessful("Login Successful\r\n");
const QByteArray kAnotherUser("Another User Already Connected\r\n");
const QByteArray kNg("NG \r\n");
const QByteArray kBareOkGet("OK GET\r\n");
const QByteArray kLoneCrBanner("Welcome\rEnter Password\r");
const QByteArray kInitedFirst("OK GET CID:INITED \r\n");
const QByteArray kImportDataHead("SET CID:IMPORTDATA");
constexpr int kFillerConnectWaitMs = 2000;

sockaddr_in toSockaddr(const QHostAddress& address, quint16 port)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(address.toIPv4Address());
    return sa;
}
} // namespace

// One accepted client. A QObject so that deletion can wait for the event
// loop: a test may drop the connection from inside a signal of this class.
struct FakeDevice::Connection : QObject
{
    explicit Connection(QObject* parent)
        : QObject(parent)
    {
    }
    QTcpSocket* socket = nullptr;
    QByteArray inbox;
    QByteArray outbox; // pieces still to send
    bool promptSent = false;
    bool loggedIn = false;
    bool mute = false;           // a fault has ended all answers
    bool closeAfterSend = false; // close once the outbox is empty
    bool pieceScheduled = false;
    bool closed = false;
    int inFlight = 0;            // lines read whose answer is not written whole yet
    qint64 lastWriteNs = -1;     // when the fake last wrote, taken before the write
    qint64 queuedBytes = 0;      // every byte ever put in the outbox
    qint64 writtenBytes = 0;     // every byte ever handed to the socket
    QList<qint64> answerEnds;    // queuedBytes at the end of each answer not written whole
    // Answers waiting for the answer delay, each with what follows it
    // unasked (the NOTIFY lines of a SET).
    QList<QPair<QByteArray, QByteArray>> delayed;
    QList<QByteArray> staged;    // pieces of cut answers, in order
    QList<int> stagedEnd;        // per staged piece: where in it its answer ends, or -1
    bool stagedScheduled = false;
};

FakeDevice::FakeDevice(QObject* parent)
    : QObject(parent)
    , m_promptText("Entry Password\r\n")
    , m_loginFailedText("Login Failed.\r\n")
    , m_notifyLine("NOTIFY A:1\r\n")
    , m_loginSuccessText(kLoginSuccessful)
{
    m_clock.start();
    setValue(QStringLiteral("DEVICE/NAME"), QStringLiteral("\"RP-53N\""));
    setValue(QStringLiteral("DEVICE/VER/SYSTEM"), QStringLiteral("\"V1.20\""));
    setValue(QStringLiteral("DEVICE/MODELNAME"), QStringLiteral("\"RP-53N\""));
    setValue(QStringLiteral("NETWORK/MAC"), QStringLiteral("\"AC:44:F2:00:00:09\""));
    setValue(QStringLiteral("DEVICE/SERIAL"), QStringLiteral("\"ABC12345\""));
}

FakeDevice::~FakeDevice()
{
    close();
}

bool FakeDevice::listen(quint16 port, const QHostAddress& address)
{
    close();
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &FakeDevice::onNewConnection);
    if (!m_server->listen(address, port)) {
        qWarning("FakeDevice: listen on %s:%u failed: %s", qPrintable(address.toString()), port,
                 qPrintable(m_server->errorString()));
        close();
        return false;
    }
    m_address = address;
    m_port = m_server->serverPort();
    return true;
}

bool FakeDevice::listenClosedPort(const QHostAddress& address)
{
    if (!listen(0, address))
        return false;
    const quint16 reserved = m_port;
    close();
    m_address = address;
    m_port = reserved;
    return true;
}

bool FakeDevice::listenUnanswered(quint16 port, const QHostAddress& address)
{
    close();
    m_rawFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_rawFd < 0)
        return false;
    const int one = 1;
    ::setsockopt(m_rawFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa = toSockaddr(address, port);
    // Backlog 0 leaves room for exactly one connection that nobody accepts.
    if (::bind(m_rawFd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(m_rawFd, 0) != 0) {
        close();
        return false;
    }
    socklen_t len = sizeof sa;
    ::getsockname(m_rawFd, reinterpret_cast<sockaddr*>(&sa), &len);
    m_address = address;
    m_port = ntohs(sa.sin_port);

    // Fill that one slot; later SYNs are dropped and their connects hang.
    m_fillerFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_fillerFd < 0) {
        close();
        return false;
    }
    const int rc = ::connect(m_fillerFd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    if (rc != 0 && errno != EINPROGRESS) {
        close();
        return false;
    }
    pollfd pfd{m_fillerFd, POLLOUT, 0};
    int soError = 0;
    socklen_t soLen = sizeof soError;
    if (::poll(&pfd, 1, kFillerConnectWaitMs) != 1
        || ::getsockopt(m_fillerFd, SOL_SOCKET, SO_ERROR, &soError, &soLen) != 0 || soError != 0) {
        close();
        return false;
    }
    return true;
}

void FakeDevice::close()
{
    for (Connection* c : qAsConst(m_connections)) {
        c->closed = true;
        disconnect(c->socket, nullptr, this, nullptr);
        c->socket->abort();
        c->deleteLater();
    }
    m_connections.clear();
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    delete m_ssdp;
    m_ssdp = nullptr;
    if (m_fillerFd >= 0)
        ::close(m_fillerFd);
    if (m_rawFd >= 0)
        ::close(m_rawFd);
    m_fillerFd = m_rawFd = -1;
    m_port = 0;
}

QString FakeDevice::addressText() const
{
    return m_address.toString() + QLatin1Char(':') + QString::number(m_port);
}

void FakeDevice::setValue(const QString& key, const QString& value)
{
    m_table.insert(key.toUpper(), value);
}

QString FakeDevice::value(const QString& key) const
{
    return m_table.value(key.toUpper());
}

void FakeDevice::sendRaw(const QByteArray& bytes)
{
    if (Connection* c = newest())
        send(c, bytes);
}

void FakeDevice::disconnectClient()
{
    Connection* c = newest();
    if (!c)
        return;
    if (c->outbox.isEmpty())
        c->socket->disconnectFromHost();
    else
        c->closeAfterSend = true;
}

QByteArray FakeDevice::searchReply(const QString& name, const QString& model, bool manualIp)
{
    QByteArray out = "HTTP/1.1 200 OK\r\n"
                     "CACHE-CONTROL: max-age=86400\r\n"
                     "ST: upnp:rootdevice\r\n"
                     "USN: uuid:5f0c4d2e-0000-4000-8000-000000000042::upnp:rootdevice\r\n";
    out += QByteArray(SSDP_VENDOR_HEADER.data(), SSDP_VENDOR_HEADER.size()) + ": model=\"" + model.toUtf8()
           + "\", version=\"1.20\", device name=\"" + QUrl::toPercentEncoding(name) + "\"";
    if (manualIp)
        out += " manual_ip=\"yes\"";
    return out + " \r\n";
}

bool FakeDevice::answerSearches(const QByteArray& reply)
{
    m_searchReply = reply.isEmpty() ? searchReply() : reply;
    if (m_ssdp)
        return true;
    m_ssdp = new QUdpSocket(this);
    if (!m_ssdp->bind(QHostAddress::AnyIPv4, 1900, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
        || !m_ssdp->joinMulticastGroup(QHostAddress(QStringLiteral("239.255.255.250")),
                                       QNetworkInterface::interfaceFromName(QStringLiteral("lo")))) {
        qWarning("FakeDevice: cannot hear SSDP searches: %s", qPrintable(m_ssdp->errorString()));
        delete m_ssdp;
        m_ssdp = nullptr;
        return false;
    }
    connect(m_ssdp, &QUdpSocket::readyRead, this, [this] {
        while (m_ssdp && m_ssdp->hasPendingDatagrams()) {
            const QNetworkDatagram search = m_ssdp->receiveDatagram();
            if (m_silent || !search.data().startsWith("M-SEARCH"))
                continue;
            QUdpSocket from;
            if (!from.bind(m_address, 0))
                continue;
            if (from.writeDatagram(m_searchReply, search.senderAddress(), quint16(search.senderPort()))
                == m_searchReply.size())
                ++m_searchesAnswered;
        }
    });
    return true;
}

void FakeDevice::stopAnsweringSearches()
{
    delete m_ssdp;
    m_ssdp = nullptr;
}

int FakeDevice::openConnectionCount() const
{
    int n = 0;
    for (const Connection* c : m_connections)
        n += c->socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
    return n;
}

void FakeDevice::setReadingPaused(bool paused)
{
    m_readingPaused = paused;
    // A full one-byte buffer stops the socket reading: the rest stays in the
    // kernel, whose receive buffer then closes the window.
    for (Connection* c : qAsConst(m_connections))
        c->socket->setReadBufferSize(paused ? 1 : 0);
    if (paused)
        return;
    const QList<Connection*> open = m_connections;
    for (Connection* c : open) {
        if (m_connections.contains(c))
            onReadyRead(c);
    }
}

bool FakeDevice::isClientConnected() const
{
    const Connection* c = newest();
    return c && c->socket->state() == QAbstractSocket::ConnectedState;
}

bool FakeDevice::isLoggedIn() const
{
    const Connection* c = newest();
    return c && c->loggedIn;
}

void FakeDevice::clearRecords()
{
    m_lines.clear();
    m_quietBefore.clear();
    m_received.clear();
}

void FakeDevice::onNewConnection()
{
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        auto* c = new Connection(this);
        c->socket = socket;
        socket->setParent(c);
        m_connections.append(c);
        ++m_connectionCount;
        if (m_readingPaused)
            socket->setReadBufferSize(1);
        connect(socket, &QTcpSocket::readyRead, this, [this, c] { onReadyRead(c); });
        connect(socket, &QTcpSocket::disconnected, this, [this, c] { removeConnection(c); });
        emit clientConnected();
    }
}

void FakeDevice::onReadyRead(Connection* c)
{
    if (c->closed || m_readingPaused)
        return;
    const QByteArray data = c->socket->readAll();
    m_received += data;
    c->inbox += data;
    while (!c->closed) {
        QByteArray raw;
        const int lf = c->inbox.indexOf('\n');
        const int bin = c->inbox.startsWith(kImportDataHead) ? c->inbox.indexOf(" BIN:") : -1;
        if (bin >= 0 && (lf < 0 || bin < lf)) {
            // Raw import bytes may hold LF: take exactly SIZE of them.
            const int sizeAt = c->inbox.indexOf("SIZE:");
            if (sizeAt < 0 || sizeAt > bin)
                break;
            const int sizeEnd = c->inbox.indexOf(' ', sizeAt);
            bool ok = false;
            const int size = c->inbox.mid(sizeAt + 5, sizeEnd - sizeAt - 5).toInt(&ok, 16);
            const int dataEnd = bin + 5 + (ok ? size : 0);
            const int end = c->inbox.indexOf('\n', dataEnd);
            if (end < 0)
                break;
            raw = c->inbox.left(end + 1);
            c->inbox.remove(0, end + 1);
        } else if (lf >= 0) {
            raw = c->inbox.left(lf + 1);
            c->inbox.remove(0, lf + 1);
        } else {
            break;
        }
        handleLine(c, raw);
    }
}

void FakeDevice::handleLine(Connection* c, const QByteArray& raw)
{
    QByteArray bytes = raw;
    bytes.chop(1); // LF
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    const QString line = QString::fromUtf8(bytes);
    m_lines.append(line);
    m_quietBefore.append(c->lastWriteNs < 0 ? -1 : (m_clock.nsecsElapsed() - c->lastWriteNs) / 1000000);
    countArrival(c);
    emit lineReceived(line);
    if (c->closed || m_silent)
        return;
    if (m_responder) {
        if (const std::optional<QByteArray> reply = m_responder(line)) {
            answer(c, c->closed ? QByteArray() : *reply);
            return;
        }
    }
    if (c->closed)
        return;
    QByteArray unasked;
    const QByteArray reply = scriptAnswer(c, line, unasked);
    answer(c, reply, unasked);
}

void FakeDevice::countArrival(Connection* c)
{
    m_maxInFlight = qMax(m_maxInFlight, ++c->inFlight);
}

// The answer to the line last read (empty: none), after the answer delay;
// unasked follows it in the same write.
void FakeDevice::answer(Connection* c, const QByteArray& bytes, const QByteArray& unasked)
{
    if (bytes.isEmpty()) {
        --c->inFlight;
        return;
    }
    if (m_answerDelayMs <= 0 && c->delayed.isEmpty()) {
        stage(c, bytes, unasked);
        return;
    }
    // Each timer sends the oldest answer: the order holds whatever the
    // timers do.
    c->delayed.append({bytes, unasked});
    QTimer::singleShot(qMax(m_answerDelayMs, 0), c, [this, c] {
        if (c->closed || c->delayed.isEmpty())
            return;
        const QPair<QByteArray, QByteArray> next = c->delayed.takeFirst();
        stage(c, next.first, next.second);
    });
}

// An answer's pieces, cut where the cutter says (unasked bytes included);
// the line stays in flight until the piece that ends its answer is written.
void FakeDevice::stage(Connection* c, const QByteArray& answer, const QByteArray& unasked)
{
    const QByteArray bytes = answer + unasked;
    if (!m_cutter && c->staged.isEmpty()) {
        send(c, bytes, answer.size());
        return;
    }
    QList<int> cuts = m_cutter ? m_cutter(bytes) : QList<int>();
    std::sort(cuts.begin(), cuts.end());
    cuts.append(bytes.size());
    int from = 0;
    for (const int at : qAsConst(cuts)) {
        if (at <= from || at > bytes.size())
            continue;
        c->staged.append(bytes.mid(from, at - from));
        const bool ends = from < answer.size() && answer.size() <= at;
        c->stagedEnd.append(ends ? answer.size() - from : -1);
        from = at;
    }
    // Pieces must not wait for one another in the socket.
    c->socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (!c->stagedScheduled)
        releaseStaged(c);
}

void FakeDevice::releaseStaged(Connection* c)
{
    c->stagedScheduled = false;
    if (c->closed || c->staged.isEmpty())
        return;
    const int answerEnd = c->stagedEnd.takeFirst();
    send(c, c->staged.takeFirst(), answerEnd);
    if (!c->staged.isEmpty()) {
        c->stagedScheduled = true;
        QTimer::singleShot(m_cutGapMs, c, [this, c] { releaseStaged(c); });
    }
}

QByteArray FakeDevice::scriptAnswer(Connection* c, const QString& line, QByteArray& unasked)
{
    if (m_fault == Fault::Silence || c->mute)
        return {};
    if (m_loginRequired && !c->loggedIn) {
        if (m_fault == Fault::InitedFirst)
            return kInitedFirst;
        if (m_fault == Fault::RepeatPrompt)
            return m_promptText;
        if (line.isEmpty() && !c->promptSent) {
            if (m_fault == Fault::NoPrompt)
                return {};
            c->promptSent = true;
            return m_fault == Fault::LoneCrBanner ? kLoneCrBanner : m_promptText;
        }
        if (m_fault == Fault::AnotherUser)
            return kAnotherUser;
        if (m_fault == Fault::RefusedLogin || line != m_password)
            return m_loginFailedText;
        c->loggedIn = true;
        if (m_fault == Fault::NotifyStream)
            startStream(c);
        return m_loginSuccessText;
    }
    if (m_fault == Fault::TaglessAnswers)
        return kBareOkGet;
    if (m_fault == Fault::NotifyStream)
        return {};

    const QString head = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toUpper();
    QByteArray answer;
    if (head == QLatin1String("GET"))
        answer = answerGet(line);
    else if (head == QLatin1String("SET"))
        answer = answerSet(line, unasked);

    // Only an answer given whole is followed by its NOTIFY lines.
    if (m_fault == Fault::Ng || m_fault == Fault::Garbage || m_fault == Fault::HalfLine
        || m_fault == Fault::MidLineDisconnect)
        unasked.clear();
    switch (m_fault) {
    case Fault::Ng:
        return kNg;
    case Fault::Garbage:
        return garbage();
    case Fault::HalfLine:
    case Fault::MidLineDisconnect: {
        if (answer.isEmpty())
            return {};
        const QByteArray first = answer.left(answer.indexOf('\n') + 1);
        c->mute = true;
        c->closeAfterSend = m_fault == Fault::MidLineDisconnect;
        return first.left(first.size() / 2);
    }
    case Fault::OversizedLine:
        return answer.isEmpty() ? answer : QByteArray(m_oversizeBytes, 'X') + "\r\n" + answer;
    case Fault::NotifyBeforeAnswer:
        return answer.isEmpty() ? answer : m_notifyLine + answer;
    default:
        return answer;
    }
}

QByteArray FakeDevice::answerGet(const QString& line) const
{
    QString out = QStringLiteral("OK GET ");
    const QStringList items = W74::split(line).mid(1);
    for (const QString& item : items) {
        if (item.startsWith(QLatin1String("CID"), Qt::CaseInsensitive)) {
            // The device answers nothing after a tag.
            out += item + QLatin1Char(' ');
            break;
        }
        const auto it = m_table.constFind(item.toUpper());
        out += item + QLatin1Char(':') + (it == m_table.cend() ? QStringLiteral("ERR1") : *it)
            + QLatin1Char(' ');
    }
    return out.toUtf8() + "\r\n";
}

QString FakeDevice::deviceUpper(const QString& item)
{
    QString out;
    W74::appendUpper(out, item, false);
    return out;
}

QByteArray FakeDevice::answerSet(const QString& line, QByteArray& unasked)
{
    QString cids;
    QString notifies;
    QString refusals;
    const QStringList items = W74::split(line).mid(1);
    for (const QString& item : items) {
        if (item.startsWith(QLatin1String("CID"), Qt::CaseInsensitive)) {
            cids += item;
            continue;
        }
        const int colon = item.indexOf(QLatin1Char(':'));
        const QString key = colon < 0 ? item : item.left(colon);
        const QString value = colon < 0 ? QStringLiteral("dummy") : item.mid(colon + 1);
        const QString upper = key.toUpper();
        if (m_refusedItems.contains(upper) || m_refusedItems.contains(upper + QLatin1Char(':') + value)) {
            refusals += key + QStringLiteral(":ERR1 ");
            continue;
        }
        const auto it = m_table.constFind(upper);
        if (it != m_table.cend() && *it == value)
            continue;
        m_table.insert(upper, value);
        if (m_notifyOnSet)
            notifies += QStringLiteral("NOTIFY ") + key + QLatin1Char(':') + value + QStringLiteral("\r\n");
    }
    unasked = notifies.toUtf8();
    return (QStringLiteral("OK SET ") + refusals + cids + QStringLiteral(" \r\n")).toUtf8();
}

void FakeDevice::startStream(Connection* c)
{
    auto* timer = new QTimer(c);
    connect(timer, &QTimer::timeout, c, [this, c] {
        if (!c->closed && !m_silent)
            send(c, m_notifyLine);
    });
    timer->start(m_streamIntervalMs);
}

QByteArray FakeDevice::garbage()
{
    QByteArray out(m_garbageSize, '\0');
    for (char& b : out)
        b = char(m_garbageRng.generate() & 0xff);
    return out;
}

void FakeDevice::send(Connection* c, const QByteArray& bytes, int answerEnd)
{
    if (c->closed)
        return;
    if (answerEnd >= 0)
        c->answerEnds.append(c->queuedBytes + answerEnd);
    c->outbox += bytes;
    c->queuedBytes += bytes.size();
    if (!c->pieceScheduled)
        sendNextPiece(c);
}

void FakeDevice::sendNextPiece(Connection* c)
{
    c->pieceScheduled = false;
    if (c->closed)
        return;
    const int n = m_pieceSize > 0 ? m_pieceSize : c->outbox.size();
    c->lastWriteNs = m_clock.nsecsElapsed();
    c->socket->write(c->outbox.left(n));
    c->socket->flush();
    c->outbox.remove(0, n);
    c->writtenBytes += n;
    while (!c->answerEnds.isEmpty() && c->answerEnds.first() <= c->writtenBytes) {
        c->answerEnds.removeFirst();
        --c->inFlight;
    }
    if (!c->outbox.isEmpty()) {
        c->pieceScheduled = true;
        QTimer::singleShot(m_pieceGapMs, c, [this, c] { sendNextPiece(c); });
    } else if (c->closeAfterSend) {
        c->socket->disconnectFromHost();
    }
}

void FakeDevice::removeConnection(Connection* c)
{
    if (!m_connections.removeOne(c))
        return;
    c->closed = true;
    c->deleteLater();
    emit clientDisconnected();
}

FakeDevice::Connection* FakeDevice::newest() const
{
    return m_connections.isEmpty() ? nullptr : m_connections.constLast();
}
