#include "replyitem.h"

#include <QDebug>

#include <cmath>

namespace reply {

QStringView field(QStringView item, int k)
{
    qsizetype start = 0;
    for (int i = 0; i < k; ++i) {
        const qsizetype slash = item.indexOf(u'/', start);
        if (slash < 0)
            return {};
        start = slash + 1;
    }
    const qsizetype end = item.indexOf(u'/', start);
    return item.mid(start, end < 0 ? item.size() - start : end - start);
}

QStringView rest(QStringView item)
{
    const qsizetype first = item.indexOf(u'/');
    if (first < 0)
        return {};
    const qsizetype second = item.indexOf(u'/', first + 1);
    if (second < 0)
        return {};
    return item.mid(second + 1);
}

QStringView valueText(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    return colon < 0 ? text : text.mid(colon + 1);
}

bool hasKey(QStringView text, QStringView key)
{
    return text.startsWith(key, Qt::CaseInsensitive);
}

bool switchValue(QStringView text, QStringView onWord)
{
    return text.endsWith(onWord, Qt::CaseInsensitive);
}

QString nameValue(QStringView text)
{
    QString name = valueText(text).toString();
    name.remove(u'"');
    return name;
}

qint64 unsignedChannelIndex(QStringView field0)
{
    bool ok = false;
    uint n = field0.toUInt(&ok);
    if (!ok)
        n = 0;
    return qint64(n - 1u);
}

qint64 signedChannelIndex(QStringView field0)
{
    bool ok = false;
    int n = field0.toInt(&ok);
    if (!ok)
        n = 0;
    return qint64(n) - 1;
}

int checkChannel(qint64 index, int count, const char* countName)
{
    if (index >= 0 && index < count)
        return int(index);
    if (countName)
        qDebug().noquote() << QStringLiteral("n = %1 ≧ %2 です。").arg(index).arg(QLatin1String(countName));
    return -1;
}

int intOfFloat(QStringView text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= -2147483649.0 || v >= 2147483648.0)
        return 0;
    return int(v);
}

double finiteDouble(QStringView text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString macPairs(QStringView value)
{
    constexpr int pairs = 6;
    QString text;
    text.reserve(3 * pairs - 1);
    for (int i = 0; i < pairs; ++i) {
        if (i > 0)
            text += u':';
        text += value.mid(2 * i, 2); // clamped: safe past the end
    }
    return text;
}

int eqQIndex(QStringView value)
{
    struct Prefix
    {
        QLatin1String text;
        int index;
    };
    // Tested in this order: "16" is never taken for a shorter prefix.
    static const Prefix prefixes[] = {
        {QLatin1String("0.2"), 0}, {QLatin1String("0.5"), 1}, {QLatin1String("2"), 3},
        {QLatin1String("4"), 4},   {QLatin1String("8"), 5},   {QLatin1String("16"), 6},
    };
    for (const Prefix& p : prefixes) {
        if (value.startsWith(p.text))
            return p.index;
    }
    return 2;
}

} // namespace reply
