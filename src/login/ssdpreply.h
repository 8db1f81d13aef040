#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QStringList>

// The fields one SSDP reply gives a device-list row. A pure parse: bytes and
// sender in, fields or a rejection out; nothing is built per reply.
struct SsdpReply
{
    bool valid = false;
    QString ipaddr;
    QString modelname;
    QString nickname;
    QString version;
    QString uuid;
    bool manualIp = false;
    bool virtualDevice = false;

    // Rejected (valid false) without two lines, without the vendor line, for
    // a model that is not listed, or for a sender that is not IPv4.
    static SsdpReply parse(const QByteArray& datagram, const QHostAddress& sender);

    // The tokens of one reply line, as the parse reads them.
    static QStringList tokens(const QString& line);

    // Made-up replies that add the virtual stage box and a device entered by
    // address through the same road as a discovered one.
    static QByteArray cannedVirtualReply();
    static QByteArray cannedManualReply(const QString& address);
};
