/*
 * Turns the text of a discovery reply into the fields of a device row, and builds two replies of
 * the same form for rows that no device announced. parse() checks the sender, cuts the datagram
 * into lines and reads each line through tokens() as a flat list in which a value follows its key.
 * A rejected reply may be partly filled, so valid has to be tested before another field is used.
 */
#include "ssdpreply.h"

#include "constants.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const QString kCannedUuidLine =
    QStringLiteral("USN: uuid:7812c8b6-072a-4e8e-b902-60a6683aa89e::upnp:rootdevice\r\n");

QByteArray cannedHead(const QString& host)
{
    QString text;
    text += QStringLiteral("HTTP/1.1 200 OK\r\n");
    text += QStringLiteral("CACHE-CONTROL: max-age=86400\r\n");
    text += QStringLiteral("EXT:  \r\n");
    text += QStringLiteral("LOCATION: http://%1:80/root.xml\r\n").arg(host);
    text += QStringLiteral("SERVER: VELTRA UPnP Server/1.0, UPnP/1.0, LWIP/2.0.2\r\n");
    text += QStringLiteral("ST: upnp:rootdevice\r\n");
    text += kCannedUuidLine;
    return text.toUtf8();
}

bool isListedModel(const QString& model)
{
    // Prefix match: a model with a suffix after RP-53N is listed too.
    return model.startsWith(QLatin1String("MANUAL-IP")) || model.startsWith(QLatin1String("RP-53N"));
}

} // namespace

QStringList SsdpReply::tokens(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral(":|,|="));
    QStringList result;
    // Quotes are cut first, then separators: model="RP-53N    ", version="0.70" becomes model,
    // RP-53N, version, 0.70. A piece of blanks, as between a quote and a comma, stays as an empty
    // token.
    const QStringList parts = line.split(QLatin1Char('"'), Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        const QStringList pieces = part.split(separators, Qt::SkipEmptyParts);
        for (QString piece : pieces) {
            piece.remove(QLatin1Char('"'));
            result.append(piece.trimmed());
        }
    }
    return result;
}

SsdpReply SsdpReply::parse(const QByteArray& datagram, const QHostAddress& sender)
{
    SsdpReply reply;

    // The address is later joined with the port and split at ":": IPv4 only.
    bool ipv4 = false;
    const quint32 senderValue = sender.toIPv4Address(&ipv4);
    // An IPv4-mapped IPv6 address converts as well, hence the protocol test: its text form
    // contains colons.
    if (!ipv4 || sender.protocol() != QAbstractSocket::IPv4Protocol)
        return reply;

    const int zero = datagram.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? datagram : datagram.left(zero));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() < 2)
        return reply;

    reply.ipaddr = sender.toString();
    bool vendorLine = false;
    for (const QString& line : lines) {
        const QStringList t = tokens(line);
        if (t.isEmpty())
            continue;
        for (int k = 0; k + 1 < t.size(); ++k) {
            // "USN: uuid:X::upnp:rootdevice" gives USN, uuid, X, upnp, rootdevice, so X is taken.
            if (t.at(k) == QLatin1String("uuid")) {
                reply.uuid = t.at(k + 1);
                break;
            }
        }
        if (!t.first().startsWith(SSDP_VENDOR_HEADER))
            continue;
        vendorLine = true;
        // Steps by one token, not by pairs, so a stray empty token cannot shift keys against
        // values. A repeated key keeps its last value.
        for (int k = 0; k + 1 < t.size(); ++k) {
            const QString& key = t.at(k);
            const QString& value = t.at(k + 1);
            if (key == QLatin1String("model")) {
                reply.modelname = value;
            } else if (key == QLatin1String("version")) {
                reply.version = value;
            } else if (key == QLatin1String("device name")) {
                // The name travels URL-encoded; "?" or "#" ends it.
                reply.nickname = QUrl(value, QUrl::TolerantMode).path(QUrl::FullyDecoded);
            } else if (key == QLatin1String("manual_ip")) {
                reply.manualIp = value == QLatin1String("yes");
            }
        }
    }

    reply.virtualDevice = (senderValue >> 24) == 127;
    reply.valid = vendorLine && isListedModel(reply.modelname);
    return reply;
}

QByteArray SsdpReply::cannedVirtualReply()
{
    QByteArray bytes = cannedHead(QStringLiteral("127.0.0.1"));
    bytes += QString(SSDP_VENDOR_HEADER).toUtf8();
    bytes += ": model=\"RP-53N    \", version=\"0.70\", name=\"RP-53N\" , version=\"0.70\", "
             "device name=\"RP-53N\" \r\n";
    return bytes;
}

QByteArray SsdpReply::cannedManualReply(const QString& address)
{
    QByteArray bytes = cannedHead(address);
    bytes += QString(SSDP_VENDOR_HEADER).toUtf8();
    // Without a "device name" key the nickname of such a row stays empty; parse() does not read
    // the plain name key.
    bytes += ": model=\"MANUAL-IP\", version=\"0.70\", name=\"" + address.toUtf8()
             + "\" manual_ip=\"yes\" \r\n";
    return bytes;
}
