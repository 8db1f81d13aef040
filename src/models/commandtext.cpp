/*
 * Builds and checks the pieces of command text: names are cleaned, cut and quoted, items are
 * joined from block, channel number and key, and guards tell a setter when a text must be refused.
 * Nothing is kept between calls. Cleaning and refusing share one test for control characters, so
 * what one removes is also what the other refuses.
 */
#include "commandtext.h"

#include "notices.h"
#include "protocollink.h"

#include <QDebug>

namespace command {

namespace {

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

QString cleanName(const QString& name)
{
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : name) {
        if (c != u'"' && !isControl(c))
            clean.append(c);
    }
    return clean;
}

} // namespace

QString cutUtf8(const QString& text, int maxBytes)
{
    int bytes = 0;
    int i = 0;
    while (i < text.size()) {
        const char16_t c = text.at(i).unicode();
        int units = 1;
        int size;
        if (c < 0x80) {
            size = 1;
        } else if (c < 0x800) {
            size = 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
                   && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            size = 4;
            units = 2;
        } else {
            // Other BMP characters; a lone surrogate is counted as the
            // three-byte replacement character it becomes.
            size = 3;
        }
        // The limit is tested before the character is counted. With maxBytes 4 the text "aéé"
        // takes 1 and 2 bytes, the next 2 would make 5, so i stays at 2 and "aé" is returned.
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        i += units;
    }
    return text.left(i);
}

QString quotedName(const QString& name)
{
    // Cleaning comes before the cut, so removed characters use up none of the byte limit.
    return u'"' + cutUtf8(cleanName(name), nameMaxBytes) + u'"';
}

QString quotedNameUncut(const QString& name)
{
    return u'"' + cleanName(name) + u'"';
}

bool containsNaN(QStringView text)
{
    return text.contains(QLatin1String("NAN"), Qt::CaseInsensitive);
}

bool containsErr(QStringView text)
{
    return text.contains(QLatin1String("ERR"), Qt::CaseInsensitive);
}

bool hasControlChar(QStringView text)
{
    for (const QChar c : text) {
        if (isControl(c))
            return true;
    }
    return false;
}

QString cleanText(const QString& text)
{
    return cleanName(text);
}

bool isDottedQuad(QStringView text)
{
    int groups = 0;
    int digits = 0;
    int value = 0;
    for (const QChar c : text) {
        if (c == u'.') {
            // A dot needs a digit before it and a fourth dot fails, so "1..2.3" and "1.2.3.4." are
            // both refused.
            if (digits == 0 || ++groups > 3)
                return false;
            digits = 0;
            value = 0;
        } else if (c >= u'0' && c <= u'9') {
            if (++digits > 3)
                return false;
            value = value * 10 + (c.unicode() - u'0');
            if (value > 255)
                return false;
        } else {
            return false;
        }
    }
    // No dot follows the last group, so it is checked here: "1.2.3." has its three dots but no
    // digits left.
    return groups == 3 && digits > 0;
}

QString keyItems(const QString& prefix, const QStringList& keys)
{
    QString text;
    for (const QString& key : keys)
        text += u' ' + prefix + u'/' + key;
    return text;
}

QString channelPrefix(const QString& block, qint64 index)
{
    return block + u'/' + QString::number(index + 1);
}

QString path(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

QString item(const QString& block, qint64 index, const QString& keyPath, const QString& value)
{
    return channelPrefix(block, index) + u'/' + keyPath + u':' + value;
}

bool refusedText(const char* setter, const QString& s)
{
    if (!hasControlChar(s))
        return false;
    qDebug() << setter << "control character refused" << s;
    return true;
}

bool refusedAddresses(const ProtocolLink& link, const char* setter, const QStringList& addresses)
{
    // The first bad entry ends the loop, so several bad addresses still raise one message.
    for (const QString& a : addresses) {
        if (!isDottedQuad(a)) {
            qDebug() << setter << "not an address" << a;
            link.notify(YKNOTICE_CB_UIMESSAGE, ipAddressError);
            return true;
        }
    }
    return false;
}

} // namespace command
