#include "w74.h"

#include <QSet>
#include <QVector>

W74::W74(QObject* parent)
    : QObject(parent)
{
}

QStringList W74::split(QString line)
{
    QStringList items;
    const int n = line.size();
    if (n == 0)
        return items;

    QChar* chars = line.data();
    bool inQuote = false;
    int s = 0;
    int k = 0;
    while (s + k < n) {
        const QChar c = chars[s + k];
        if (c == QLatin1Char('"'))
            inQuote = !inQuote;
        if (c == QLatin1Char(' ') && !inQuote && k != 0) {
            const QStringView item = QStringView(line).mid(s, k).trimmed();
            if (!item.isEmpty())
                items.append(item.toString());
            s += k + 1;
            k = 0;
            continue;
        }
        if (!inQuote)
            chars[s + k] = c.toUpper();
        if (s + k == n - 1) {
            const QStringView item = QStringView(line).mid(s, k + 1).trimmed();
            if (!item.isEmpty())
                items.append(item.toString());
            break;
        }
        ++k;
    }
    return items;
}

void W74::asshukuSetCommand(QString& command)
{
    if (!command.startsWith(QLatin1String("SET "), Qt::CaseInsensitive))
        return;
    const QStringList items = split(command);
    const int n = items.size();
    if (n < 4)
        return;

    // An item without ':' belongs to the key of the item before it.
    // Keys are views into the items (the ':' every key ends with is left out).
    QVector<QStringView> keys(n);
    QStringView runningKey;
    for (int i = 0; i < n; ++i) {
        const int colon = items[i].indexOf(QLatin1Char(':'));
        if (colon >= 0)
            runningKey = QStringView(items[i]).left(colon);
        keys[i] = runningKey;
    }

    // One pass from the end: the last occurrence of every key stays.
    QVector<bool> dropped(n, false);
    QSet<QStringView> seen;
    seen.reserve(n);
    bool anyDropped = false;
    for (int i = n - 1; i >= 1; --i) {
        if (seen.contains(keys[i])) {
            dropped[i] = true;
            anyDropped = true;
        } else {
            seen.insert(keys[i]);
        }
    }
    if (!anyDropped)
        return;

    QString rebuilt;
    rebuilt.reserve(command.size() + 1);
    for (int i = 0; i < n; ++i) {
        if (dropped[i])
            continue;
        rebuilt += items[i];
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
