// A box for operator runs: a fake device on its own address that answers
// discovery, the login and the initial reads of its model, refuses every
// other read with an error until that value is set, and logs every line it
// receives. Run it inside tests/isolated with that address added to lo
// (tests/support/quietbox-run.sh does).
//
// Options make it a box of a real LAN: --refuse-login (a wrong password,
// socket kept open), --drop-syn (a connect is never answered), --pieces N
// (every write cut into N-byte pieces), --delay MS (each answer MS late),
// --unread REGEX (initial reads it matches are refused like any other).
// Lines on stdin act while it runs:
//   silent          no answer to anything from now on (a power cut)
//   searches-off    search replies stop (multicast filtered on the way)
//   notify TEXT     sends "NOTIFY TEXT" unasked (another controller acts)
//   meter TEXT      sends "METER TEXT" unasked (one frame of levels)

#include "fakedevice.h"
#include "mixerprotocol.h"
#include "models/communication.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

namespace {

// A plausible value for one initial read, by what its item names.
QString answerFor(const QString& item, const QString& model)
{
    const QString last = item.section(QLatin1Char('/'), -1);
    if (item == QLatin1String("DEVICE/NAME") || item == QLatin1String("DEVICE/MODELNAME"))
        return QLatin1Char('"') + model + QLatin1Char('"');
    if (last == QLatin1String("MAC"))
        return QStringLiteral("\"AC:44:F2:00:00:09\"");
    if (item == QLatin1String("DEVICE/SAMPLE"))
        return QStringLiteral("48000");
    if (item == QLatin1String("DEVICE/REFLEVEL/DIGITAL"))
        return QStringLiteral("20");
    if (item == QLatin1String("DEVICE/REFLEVEL/ANALOG"))
        return QStringLiteral("4");
    if (item == QLatin1String("DEVICE/MIXERMODE"))
        return QStringLiteral("MIXER");
    if (item.startsWith(QLatin1String("PRIORITY/")))
        return QStringLiteral("\"\"");
    if (last.endsWith(QLatin1String("NAME")) || item.contains(QLatin1String("/VER/")) || last == QLatin1String("SERIAL")
        || last == QLatin1String("PASS") || last == QLatin1String("PASSWORD"))
        return QLatin1Char('"') + last.left(1) + last.mid(1).toLower() + QLatin1Char('"');
    if (last == QLatin1String("IP") || last == QLatin1String("SUB") || last == QLatin1String("GATE"))
        return QStringLiteral("\"198.51.100.9\"");
    if (last.startsWith(QLatin1String("PHANT")) || last == QLatin1String("PAD") || last == QLatin1String("ENABLE")
        || last == QLatin1String("PERMIT") || last == QLatin1String("STATUS"))
        return QStringLiteral("OFF");
    if (item.startsWith(QLatin1String("BATTERY/VOLT")))
        return QStringLiteral("12.0");
    return QStringLiteral("1");
}

// The items a login of that model reads, as the client's own catalogue
// lists them.
QStringList initialReads(const QString& model)
{
    f_qml_loaded = true;
    Communication hub;
    hub.bindModels();
    hub.createDevice(model);
    QStringList items;
    for (const QString& line : hub.protocol().queuedCommands()) {
        if (!line.startsWith(QLatin1String("GET ")))
            continue;
        const QStringList parts = line.mid(4).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& p : parts) {
            if (!p.contains(QLatin1Char(':')))
                items += p;
        }
    }
    return items;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("address"), QStringLiteral("Address to listen on."), QStringLiteral("a"),
                      QStringLiteral("198.51.100.9")});
    parser.addOption({QStringLiteral("model"), QStringLiteral("Model name the box reports."), QStringLiteral("m"),
                      QStringLiteral("VR-7KIN/E")});
    parser.addOption({QStringLiteral("log"), QStringLiteral("File for the received lines."), QStringLiteral("f"),
                      QStringLiteral("quietbox.log")});
    parser.addOption({QStringLiteral("refuse-login"), QStringLiteral("Refuse every password, keep the socket.")});
    parser.addOption({QStringLiteral("drop-syn"), QStringLiteral("Never answer a connect.")});
    parser.addOption({QStringLiteral("pieces"), QStringLiteral("Cut every write into pieces of n bytes."),
                      QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("delay"), QStringLiteral("Answer each command ms late."), QStringLiteral("ms"),
                      QStringLiteral("0")});
    parser.addOption({QStringLiteral("unread"), QStringLiteral("Refuse the initial reads this expression matches."),
                      QStringLiteral("regex")});
    parser.process(app);
    const QString model = parser.value(QStringLiteral("model"));

    FakeDevice device;
    device.setNotifyOnSet(false);
    if (parser.isSet(QStringLiteral("refuse-login")))
        device.setFault(FakeDevice::Fault::RefusedLogin);
    device.setPieceSize(parser.value(QStringLiteral("pieces")).toInt(), 5);
    device.setAnswerDelay(parser.value(QStringLiteral("delay")).toInt());
    const QStringList reads = initialReads(model);
    const QRegularExpression unread(parser.value(QStringLiteral("unread")));
    const bool refuseSome = parser.isSet(QStringLiteral("unread"));
    for (const QString& item : reads) {
        if (!refuseSome || !unread.match(item).hasMatch())
            device.setValue(item, answerFor(item, model));
    }
    QFile log(parser.value(QStringLiteral("log")));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream out(&log);
    QObject::connect(&device, &FakeDevice::lineReceived, [&out](const QString& line) {
        out << line << '\n';
        out.flush();
    });
    const QHostAddress address(parser.value(QStringLiteral("address")));
    const bool listening = parser.isSet(QStringLiteral("drop-syn"))
                               ? device.listenUnanswered(FakeDevice::kDevicePort, address)
                               : device.listen(FakeDevice::kDevicePort, address);
    if (!listening)
        return 2;
    device.answerSearches(FakeDevice::searchReply(model, model.section(QLatin1Char('/'), 0, 0)));
    out << "# " << model << " answers " << reads.size() << " initial reads\n";
    out.flush();

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            commands.setEnabled(false);
            return;
        }
        for (QString line : QString::fromUtf8(buffer, int(n)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            line = line.trimmed();
            out << "# box: " << line << '\n';
            out.flush();
            if (line == QLatin1String("silent"))
                device.setSilent(true);
            else if (line == QLatin1String("searches-off"))
                device.stopAnsweringSearches();
            else if (line.startsWith(QLatin1String("notify ")))
                device.sendRaw("NOTIFY " + line.mid(7).toUtf8() + "\r\n");
            else if (line.startsWith(QLatin1String("meter ")))
                device.sendRaw("METER " + line.mid(6).toUtf8() + "\r\n");
        }
    });
    return app.exec();
}
