// A bulk settings file, as an operator may pick any file: the hub reads it
// into its queue. Nothing may crash; the batch is always framed by its busy
// marker and tag (followed by the one message on refused items), no line of
// the file becomes a local action, nothing queued holds a control character,
// and only items of the writable blocks go out as SET. Each line is then also
// handed to the hub as a reply item and as a meter item, as a device could
// send it.
#include "models/communication.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_bulktext: %s\n", what);
        std::abort();
    }
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

bool writable(const QString& item)
{
    static const char* const blocks[] = {"DEVICE", "ANLGIN", "DANTEIN", "MIX",  "DANTEOUT", "ANLGOUT",
                                         "GPI",    "PRESET", "AREA",    "AESOUT", "AESIN"};
    if (item.startsWith(QLatin1String("DEVICE/NAME"), Qt::CaseInsensitive))
        return false;
    for (const char* b : blocks) {
        if (item.startsWith(QLatin1String(b), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication* app = new QCoreApplication(*argc, *argv);
    Q_UNUSED(app)
    qInstallMessageHandler(quiet);
    f_qml_loaded = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const QString path = dir.filePath(QStringLiteral("bulk.txt"));
    {
        QFile f(path);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(input) == input.size(), "cannot write");
    }

    Communication hub;
    hub.bindModels();
    hub.setRealLogin(true);
    hub.nagashikomi(path);

    QStringList queued = hub.protocol().queuedCommands();
    if (queued.last().startsWith(QLatin1String("GET APPINTERNAL/UIMESSAGE:"))) {
        check(queued.last() == QLatin1String("GET APPINTERNAL/UIMESSAGE:Items of the settings file that hold "
                                             "control characters were not sent."),
              "another message queued");
        queued.removeLast();
    }
    check(queued.size() >= 2, "batch without its markers");
    check(queued.first() == QLatin1String("GET APPINTERNAL/SHOWBUSY:NAGASHIKOMI"), "busy marker missing");
    check(queued.last() == QLatin1String("GET CID:NAGASHIKOMI"), "closing tag missing");
    for (const QString& c : qAsConst(queued)) {
        for (const QChar ch : c)
            check(ch.unicode() >= 0x20 && ch.unicode() != 0x7f, "a control character was queued");
    }
    static const QRegularExpression localItem(QStringLiteral("(^|\\s)APPINTERNAL/"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (int i = 1; i < queued.size() - 1; ++i) {
        const QString& c = queued.at(i);
        check(!c.contains(localItem), "a local action was queued from the file");
        if (c.startsWith(QLatin1String("SET")))
            check(writable(c.mid(4)), "an item of another block was queued");
    }

    // The same lines as the device's reply and meter items.
    const int nul = input.indexOf('\0');
    const QString text = QString::fromUtf8(nul < 0 ? input : input.left(nul));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        for (const QString& item : line.split(QLatin1Char(' '))) {
            hub.recievedData(item);
            hub.recievedMeter(item);
        }
    }
    hub.recievedMeter(QString());
    hub.tick();
    return 0;
}
