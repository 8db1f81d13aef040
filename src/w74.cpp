#include "w74.h"

#include <QHash>

#include <vector>

W74::W74(QObject* parent)
    : QObject(parent)
{
}

void W74::appendUpper(QString& out, QStringView in, bool quoted)
{
    const int at = out.size();
    const int n = int(in.size());
    out.resize(at + n);
    QChar* o = out.data() + at;
    const QChar* i = in.data();
    for (int j = 0; j < n; ++j) {
        const QChar c = i[j];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        o[j] = quoted ? c : upper(c);
    }
}

QStringList W74::split(QString line)
{
    QString upper;
    std::vector<QStringView> views;
    splitViews(line, upper, views);
    QStringList items;
    items.reserve(int(views.size()));
    for (const QStringView item : views)
        items.append(item.toString());
    return items;
}

void W74::splitViews(QStringView line, QString& upper, std::vector<QStringView>& items)
{
    items.clear();
    upper.resize(0);
    appendUpper(upper, line, false);
    const QChar* chars = upper.constData();
    forEachItem(upper, 0, [&](int a, int b, bool) { items.push_back(QStringView(chars + a, b - a)); });
}

namespace {

// One item of a command line, as split() cuts it: where it and its key stand
// in the upper-cased line.
struct Span
{
    int start;
    int end;
    int keyStart;
    int keyEnd;
    bool dropped;
};

QStringView keyOf(const QString& line, const Span& s)
{
    return QStringView(line).mid(s.keyStart, s.keyEnd - s.keyStart);
}

} // namespace

void W74::asshukuSetCommand(QString& command)
{
    if (!command.startsWith(QLatin1String("SET "), Qt::CaseInsensitive))
        return;

    // The items are kept as places in one upper-cased copy of the line, so
    // a line is read without an allocation per item.
    const int n = command.size();
    QString up;
    up.reserve(n);
    appendUpper(up, command, false);
    std::vector<Span> items;
    items.reserve(64);
    // An item without ':' belongs to the key of the item before it.
    int keyStart = 0;
    int keyEnd = 0;
    forEachItem(up, 0, [&](int a, int b, bool) {
        const int colon = QStringView(up).mid(a, b - a).indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            keyStart = a;
            keyEnd = a + colon;
        }
        items.push_back({a, b, keyStart, keyEnd, false});
    });
    const int count = int(items.size());
    if (count < 4)
        return;

    // One pass from the end: the last occurrence of every key stays. The
    // keys seen are kept in an open-addressed table of item numbers.
    int size = 8;
    while (size < 2 * count)
        size *= 2;
    const uint mask = uint(size - 1);
    std::vector<int> seen(size_t(size), -1);
    bool anyDropped = false;
    for (int i = count - 1; i >= 1; --i) {
        const QStringView key = keyOf(up, items[size_t(i)]);
        uint h = qHash(key) & mask;
        for (;; h = (h + 1) & mask) {
            const int other = seen[h];
            if (other < 0) {
                seen[h] = i;
                break;
            }
            if (keyOf(up, items[size_t(other)]) == key) {
                items[size_t(i)].dropped = true;
                anyDropped = true;
                break;
            }
        }
    }
    if (!anyDropped)
        return;

    QString rebuilt;
    rebuilt.reserve(n + 1);
    for (const Span& s : items) {
        if (s.dropped)
            continue;
        rebuilt.append(up.constData() + s.start, s.end - s.start);
        rebuilt += QLatin1Char(' ');
    }
    command = rebuilt;
}

namespace {

int utf8Length(const QChar* unit, int count)
{
    if (count == 2)
        return 4;
    const ushort u = unit->unicode();
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    if (unit->isSurrogate()) // a lone half: count what the codec really writes
        return QString(*unit).toUtf8().size();
    return 3;
}

} // namespace

QString W74::shrinkByByte(QString text, int maxBytes)
{
    if (maxBytes < 0)
        maxBytes = 0;
    int bytes = text.toUtf8().size();
    int end = text.size();
    // Remove whole code points: cutting a surrogate pair would leave a broken
    // character at the end of a name.
    while (bytes > maxBytes && end > 0) {
        int units = 1;
        if (end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate())
            units = 2;
        bytes -= utf8Length(text.constData() + end - units, units);
        end -= units;
    }
    text.truncate(end);
    return text;
}
