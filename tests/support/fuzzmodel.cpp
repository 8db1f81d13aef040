/*
 * Keeps one application for the whole process, cuts an input into lines and a line into its parts,
 * and empties the process-wide log so that nothing carries over there from one input to the next.
 */
#include "fuzzmodel.h"

#include "ykcpp/bplog.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace fuzzmodel {

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

} // namespace

void start(int* argc, char*** argv)
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    // QCoreApplication keeps a reference to argc, so the int behind the pointer must outlive it.
    static QCoreApplication* app = new QCoreApplication(*argc, *argv);
    Q_UNUSED(app)
    qInstallMessageHandler(quiet);
}

void endInput()
{
    BPLog* log = BPLog::getInstance();
    while (log->count() > 0)
        log->deq();
}

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), what);
        std::abort();
    }
}

Line parse(const QString& line)
{
    Line l;
    l.meter = line.startsWith(QLatin1String("M "));
    l.token = l.meter ? line.mid(2) : line;
    const int slash = l.token.indexOf(u'/');
    // Without a slash the index is -1 and left() returns the whole token. "M mix/1/fader" gives
    // block "MIX" and rest "1/fader".
    l.block = l.token.left(slash).toUpper();
    l.rest = slash < 0 ? QString() : l.token.mid(slash + 1);
    return l;
}

void forEachLine(const uint8_t* data, size_t size, const std::function<void(const QString& line)>& handle)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    // A closing LF yields one more, empty line: "a\r\n" is handled as "a" and "".
    for (const QString& line : input.split(u'\n'))
        handle(line.endsWith(u'\r') ? line.chopped(1) : line);
}

} // namespace fuzzmodel
