/*
 * Turns properties and recorded notices into plain values that tests can compare; levelAt() needs
 * an entry that exists, since at() has no fallback.
 */
#include "modeltest.h"

#include "propertysnapshot.h"

QString repeated(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

double levelAt(const QObject& object, const char* property, int entry)
{
    return listProperty(object, property).at(entry).toDouble();
}

QStringList noticesOf(const RecordingCallback& callback)
{
    QStringList out;
    for (const RecordingCallback::Notice& n : callback.notices())
        out.append(n.msg + '=' + n.data);
    return out;
}
