// Identify over a short connection of its own, and this controller's part
// in the control-priority dialogue.

#include "commandtext.h"
#include "constants.h"
#include "systemkh3p.h"

#include <QDebug>
#include <QTcpSocket>

namespace {

const QLatin1String okWord("OK");
const QLatin1String ngWord("NG");
const QLatin1String exeWord("EXE");
// The identify line needs no login and carries no correlation tag.
const QLatin1String identifyVerb("set ");
const QLatin1String lineEnd("\r\n");

QString quoted(const QString& s)
{
    return u'"' + s + u'"';
}

} // namespace

void SystemKH3P::execIdentify(const QString& adr)
{
    qDebug() << "execIdentify";
    if (m_identifySocket)
        return;
    QHostAddress host;
    if (!host.setAddress(adr) || host.protocol() != QAbstractSocket::IPv4Protocol) {
        qDebug() << "execIdentify" << "not an IPv4 address" << adr;
        return;
    }
    // A child of the model: whatever is still pending dies with it.
    auto* socket = new QTcpSocket(this);
    m_identifySocket = socket;
    connect(socket, &QTcpSocket::connected, this, &SystemKH3P::sendIdentifyCommand);
    // A closing peer raises both; the first one releases the socket.
    connect(socket, &QTcpSocket::disconnected, this, &SystemKH3P::closeConnection);
    connect(socket, &QAbstractSocket::errorOccurred, this, &SystemKH3P::closeConnection);
    socket->connectToHost(host, CONTROL_PORT, QIODevice::ReadWrite);
}

void SystemKH3P::sendIdentifyCommand()
{
    qDebug() << "sendIdentifyCommand";
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket)
        return;
    const QString line = identifyVerb + Device::PARAM + u'/' + Device::PARAM_IDENTIFY + u':' + exeWord + lineEnd;
    socket->write(line.toLatin1());
    // The written bytes still go out before the connection ends.
    socket->close();
}

void SystemKH3P::closeConnection()
{
    qDebug() << "closeConnection";
    // Acts on the socket that signalled: an old socket's late signal never
    // touches the current one.
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket)
        return;
    socket->disconnect(this);
    socket->deleteLater();
    if (socket == m_identifySocket)
        m_identifySocket = nullptr;
}

void SystemKH3P::setId(const QString& s)
{
    setLoginName(s);
    // Quotes and line breaks would break the quoted item.
    m_link.set(Priority::PARAM + u'/' + Priority::PARAM_ID + u':' + quoted(command::cleanText(s)));
}

void SystemKH3P::getControl()
{
    m_link.set(Priority::PARAM + u'/' + Priority::PARAM_ID + u':' + quoted(myId()));
}

void SystemKH3P::releaceControl()
{
    m_link.set(Priority::PARAM + u'/' + Priority::PARAM_ID + u':' + quoted(QString()));
}

void SystemKH3P::setResponse(bool b)
{
    allowDennyPriority(b);
}

void SystemKH3P::allowDennyPriority(bool b)
{
    m_link.set(Priority::PARAM + u'/' + Priority::PARAM_SWITCH + u':' + (b ? okWord : ngWord));
}
