/*
 * Connects a client to a fake device and tells when their exchange has settled. start() listens
 * before it connects, then waits for the "GET CID:INITED" line; the other waits and look-ups count
 * from the line after it.
 */
#include "wiresession.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Far above any normal time: ends only a wait whose event never comes.
constexpr int wireTimeoutMs = 60000;

const QRegularExpression& cidTag()
{
    static const QRegularExpression tag(QStringLiteral(" CID:\\d+$"));
    return tag;
}

} // namespace

bool wireIdle(const MixerProtocol& client)
{
    // Both are needed: the queue can be empty while the last command still awaits its answer.
    return !client.isWaitingReply() && client.queuedCommands().isEmpty();
}

bool WireSession::start()
{
    f_qml_loaded = true;
    if (!device.listen())
        return false;
    client.setCallback(&callback);
    client.connectToServer(device.addressText(), QString(), false);
    return QTest::qWaitFor([this] { return firstAfterInited() >= 0; }, wireTimeoutMs);
}

int WireSession::firstAfterInited() const
{
    const QStringList lines = device.lines();
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("GET CID:INITED")))
            return i + 1;
    }
    return -1;
}

bool WireSession::waitAfterInited(int count)
{
    return QTest::qWaitFor(
        [this, count] {
            const int first = firstAfterInited();
            return first >= 0 && device.lines().size() >= first + count && wireIdle(client);
        },
        wireTimeoutMs);
}

QStringList WireSession::linesAfterInited() const
{
    const int first = firstAfterInited();
    return first < 0 ? QStringList() : device.lines().mid(first);
}

QStringList getItems(const QString& line)
{
    if (!line.contains(cidTag()))
        return {};
    QString text = line;
    text.remove(cidTag());
    if (!text.startsWith(QLatin1String("GET ")))
        return {};
    // "GET A B CID:12" gives A and B. "GET CID:INITED" gives nothing, as the tag must end in
    // digits.
    return text.mid(4).split(u' ');
}
