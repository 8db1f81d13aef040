#pragma once

#include "models/commcb.h"
#include "timingoverride.h"

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class Communication;
class FakeDevice;
class UdpMachineList;

// The "sim" object of screen tests: feeds the selected hub and the device
// list as the device and discovery would, and reads back what the screens
// asked for. The hub's protocol client never connects, so every request stays
// queued, unmerged, exactly as a model handed it over.
//
//   sim.become("VR-7K", 48000); sim.report("ANLGIN/1/MUTE:ON")
//   compare(sim.items(), ["ANLGIN/1/MUTE:OFF"])
class ScreenSim : public QObject, public CommCB
{
    Q_OBJECT
public:
    ScreenSim(UdpMachineList* udpyk, QObject* parent = nullptr);
    ~ScreenSim() override;

    // One reply token ("DEVICE/NAME:\"RP-53N\"") or meter token; an empty
    // meter token ends a meter frame.
    Q_INVOKABLE void report(const QString& token);
    Q_INVOKABLE void meter(const QString& token);
    // Notices and device-list messages as discovery raises them; node()
    // takes a JSON text or an object.
    Q_INVOKABLE void notice(const QString& act, const QString& data);
    // A notice of the hub's own protocol client ("YKNOTICE_CB_TCPDISCONNECTED"),
    // handed to the hub as the client hands it over.
    Q_INVOKABLE void clientNotice(const QString& act, const QString& data);
    Q_INVOKABLE void node(const QVariant& json);
    // A login as far as the models see it: they start afresh, the selected
    // device reports its name and rate and is set up for that model; its
    // initial reads are forgotten. A rate of 0: the device answers its rate
    // with an error.
    Q_INVOKABLE void become(const QString& deviceName, int rate = 48000);
    // The items the last become() read as a login does ("ANLGIN/1/NAME"),
    // for a test that answers them as the device would.
    Q_INVOKABLE QStringList loginReads() const { return m_loginReads; }
    // Selected address 127.0.0.8 (true) or none, then udpyk is told.
    Q_INVOKABLE void virtualDevice(bool on);

    // Lines queued since the last clear ("SET …", "GET …").
    Q_INVOKABLE QStringList sent() const;
    // Their items without the verb, quotes kept; the hub's own meter request
    // and heartbeat left out.
    Q_INVOKABLE QStringList items() const;
    Q_INVOKABLE void clear();
    // Nothing written to the selected device waits for its answer, and
    // nothing waits to be written.
    Q_INVOKABLE bool wireIdle() const;

    // Notices the models raised since the last clearNotices(): {msg, data}.
    Q_INVOKABLE QVariantList notices() const { return m_notices; }
    Q_INVOKABLE void clearNotices() { m_notices.clear(); }
    // Debug lines since the last clearLog(). The capture starts with the first
    // clearLog(), inside a test, when the test log's own handler is in place.
    Q_INVOKABLE QStringList log() const;
    Q_INVOKABLE void clearLog();

    // The meter settings of the engine the selected connection answers from
    // ({random, value}); {} without one.
    Q_INVOKABLE QVariantMap engineMeter() const;

    // Files under the test's fresh HOME. writeFile() makes the parent
    // folders; listDir() gives the sorted entry names, [] when none.
    Q_INVOKABLE QString documentsPath() const;
    // The local path a file URL names.
    Q_INVOKABLE QString localPath(const QUrl& url) const { return url.toLocalFile(); }
    Q_INVOKABLE bool writeFile(const QString& path, const QString& text);
    Q_INVOKABLE bool removeFile(const QString& path);
    Q_INVOKABLE QStringList listDir(const QString& path) const;

    // Discovery: an SSDP reply from that address, as the socket hands it to
    // the list; listVirtual() sends the virtual device's canned reply, so a
    // virtual row at 127.0.0.1-127.0.0.8 is listed as discovery lists it.
    Q_INVOKABLE void reply(const QString& address, const QString& text);
    Q_INVOKABLE void listVirtual(const QString& address);
    // The header name that marks a reply line as the vendor's.
    Q_INVOKABLE QString vendorHeader() const;
    // A property of a DataSettings made now, so read from what was stored.
    Q_INVOKABLE QVariant storedSetting(const QString& property) const;
    // A stage box with a password at address (added to lo by the test's
    // ADDRESSES), on the device port; fault is a FakeDevice::Fault name
    // ("AnotherUser", "RefusedLogin", ...), empty for none. False when it
    // cannot listen.
    Q_INVOKABLE bool startDevice(const QString& address, const QString& password, const QString& fault = QString());
    Q_INVOKABLE void setDeviceFault(const QString& address, const QString& fault);
    // Lines the device received (the login's CR LF is "").
    Q_INVOKABLE QStringList deviceLines(const QString& address) const;
    // Closes the device's newest connection from its side.
    Q_INVOKABLE void disconnectDevice(const QString& address);
    // Whether the client still holds a connection to the device open.
    Q_INVOKABLE bool deviceConnected(const QString& address) const;
    // The device stops listening: a connect to it is refused at once.
    Q_INVOKABLE void stopDevice(const QString& address);
    // The device falls silent (answers no line, keeps its connections) or
    // answers again.
    Q_INVOKABLE void setDeviceSilent(const QString& address, bool silent);
    // A slow box: every answer comes ms after its command.
    Q_INVOKABLE void setDeviceAnswerDelay(const QString& address, int ms);
    // The box stops reading what the client writes (nothing of a login goes
    // on), or reads what waited.
    Q_INVOKABLE void setDeviceReadingPaused(const QString& address, bool paused);
    // A value the device reports, as it sends it (a name with its quotes).
    Q_INVOKABLE void setDeviceValue(const QString& address, const QString& key, const QString& value);
    // A whole login's limit (a selection's and a test login's) for the logins opened
    // from now on, until the sim goes with its engine.
    Q_INVOKABLE void setLoginLimitMs(int ms);
    // Search cycles of the list, one after another: each ages every row by
    // one search (the harness sends no search of its own).
    Q_INVOKABLE void searchCycles(int count);

    // CommCB: recorded, then passed on to the selected entry as at login.
    void inform(QString msg, QString data) override;

    Communication& hub();

    // Items of one queued line, split at blanks outside double quotes.
    static QStringList splitItems(const QString& line);

private:
    QPointer<UdpMachineList> m_udpyk;
    static void capture(QtMsgType type, const QMessageLogContext& context, const QString& msg);

    int m_seen = 0;
    QStringList m_loginReads;
    int m_logSeen = 0;
    QVariantList m_notices;
    QHash<QString, FakeDevice*> m_devices;
    TimingOverride m_timing;
};
