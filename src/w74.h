#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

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
    // The items split() gives, as views into upper, which takes the line's
    // upper-cased text (its old text goes; its capacity is reused): no
    // string per item for a reader done with them before the next line.
    static void splitViews(QStringView line, QString& upper, std::vector<QStringView>& items);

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

    // Appends in to out, letters outside double quotes upper-cased; quoted
    // tells whether a quote is open before in.
    static void appendUpper(QString& out, QStringView in, bool quoted);

    // Calls f(start, end, quoteOpen) for each item of text from from on
    // (which must follow a free blank or be 0), cut as split() cuts them:
    // at blanks outside double quotes, white space trimmed, empty runs left
    // out. quoteOpen tells whether the item leaves a quote open.
    template <typename F>
    static void forEachItem(QStringView text, int from, F&& f)
    {
        const QChar* chars = text.data();
        const int n = int(text.size());
        bool inQuote = false;
        int runStart = from;
        for (int i = from; i <= n; ++i) {
            if (i < n) {
                const ushort u = chars[i].unicode();
                if (u == '"')
                    inQuote = !inQuote;
                if (u != ' ' || inQuote)
                    continue;
            }
            int a = runStart;
            int b = i;
            while (a < b && chars[a].isSpace())
                ++a;
            while (b > a && chars[b - 1].isSpace())
                --b;
            if (a < b)
                f(a, b, inQuote);
            runStart = i + 1;
        }
    }

    // Longest prefix of whole characters whose UTF-8 form fits in maxBytes.
    static QString shrinkByByte(QString text, int maxBytes);
};
