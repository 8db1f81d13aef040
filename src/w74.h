#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Text operations on protocol command lines. Stateless; the class is a
// QObject only so that it can live beside the other protocol types.
class W74 : public QObject
{
    Q_OBJECT
public:
    explicit W74(QObject* parent = nullptr);

    // Items of a line: blanks outside double quotes separate, text outside
    // quotes comes out upper-cased, quotes stay in their item.
    static QStringList split(QString line);

    // Drops every SET item whose key is repeated later in the line, keeping
    // the last one. A line without repeats stays exactly as it was.
    static void asshukuSetCommand(QString& command);

    // A character of text outside quotes as the device reads it: upper-cased,
    // ASCII without a table lookup.
    static QChar upper(QChar c)
    {
        const ushort u = c.unicode();
        if (u < 0x80)
            return QChar(ushort(u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u));
        return c.toUpper();
    }

    // Longest prefix of whole characters whose UTF-8 form fits in maxBytes.
    static QString shrinkByByte(QString text, int maxBytes);
};
