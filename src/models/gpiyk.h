/*
 * Mirrors a mixer's GPI settings for the QML screens. The properties have no WRITE accessor, so a
 * screen cannot assign them and has to call an invokable instead. Control runs in a loop: an
 * invokable sends a text through m_link, the device's answer comes back through receivedDataGpi,
 * the value lands in m_gpi, and the matching signal makes the screen call the getter again. A
 * value that was sent but not yet reported therefore does not show up in the getters.
 * setMixerProtocol has to run before initialize, or the read is lost.
 */
#pragma once

#include "cataloguedevice.h"
#include "protocollink.h"
#include "reportedmodel.h"

#include <QList>
#include <QObject>
#include <QString>

// A forward declaration is enough because this header only passes the client as a pointer; the
// .cpp needs the full type only if it calls into it.
class MixerProtocol;

// Mirror of the GPI terminals: 8 switches, 8 LEDs and the control terminals.
// Every accepted report is stored and signalled, equal or not: the GPI
// screens re-read on each signal. The invokables only hand texts to the
// protocol client. Terminal and slot indices from the screens are 0-based;
// the device counts from 1.
class GpiYK : public ReportedModel
{
    Q_OBJECT
    Q_PROPERTY(QList<QString> gpiSwitch1Assign READ gpiSwitch1Assign NOTIFY gpiSwitch1AssignChanged)
    Q_PROPERTY(QList<QString> gpiSwitch2Assign READ gpiSwitch2Assign NOTIFY gpiSwitch2AssignChanged)
    Q_PROPERTY(QList<QString> gpiSwitch3Assign READ gpiSwitch3Assign NOTIFY gpiSwitch3AssignChanged)
    Q_PROPERTY(QList<QString> gpiSwitch4Assign READ gpiSwitch4Assign NOTIFY gpiSwitch4AssignChanged)
    Q_PROPERTY(QList<bool> gpiSwitch1MuteIn READ gpiSwitch1MuteIn NOTIFY gpiSwitch1MuteInChanged)
    Q_PROPERTY(QList<bool> gpiSwitch2MuteIn READ gpiSwitch2MuteIn NOTIFY gpiSwitch2MuteInChanged)
    Q_PROPERTY(QList<bool> gpiSwitch3MuteIn READ gpiSwitch3MuteIn NOTIFY gpiSwitch3MuteInChanged)
    Q_PROPERTY(QList<bool> gpiSwitch4MuteIn READ gpiSwitch4MuteIn NOTIFY gpiSwitch4MuteInChanged)
    Q_PROPERTY(QList<bool> gpiSwitch5MuteIn READ gpiSwitch5MuteIn NOTIFY gpiSwitch5MuteInChanged)
    Q_PROPERTY(QList<bool> gpiSwitch6MuteIn READ gpiSwitch6MuteIn NOTIFY gpiSwitch6MuteInChanged)
    Q_PROPERTY(QList<bool> gpiSwitch7MuteIn READ gpiSwitch7MuteIn NOTIFY gpiSwitch7MuteInChanged)
    Q_PROPERTY(QList<bool> gpiSwitch8MuteIn READ gpiSwitch8MuteIn NOTIFY gpiSwitch8MuteInChanged)
    Q_PROPERTY(QList<bool> gpiSwitch1MuteOut READ gpiSwitch1MuteOut NOTIFY gpiSwitch1MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiSwitch2MuteOut READ gpiSwitch2MuteOut NOTIFY gpiSwitch2MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiSwitch3MuteOut READ gpiSwitch3MuteOut NOTIFY gpiSwitch3MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiSwitch4MuteOut READ gpiSwitch4MuteOut NOTIFY gpiSwitch4MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiSwitch5MuteOut READ gpiSwitch5MuteOut NOTIFY gpiSwitch5MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiSwitch6MuteOut READ gpiSwitch6MuteOut NOTIFY gpiSwitch6MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiSwitch7MuteOut READ gpiSwitch7MuteOut NOTIFY gpiSwitch7MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiSwitch8MuteOut READ gpiSwitch8MuteOut NOTIFY gpiSwitch8MuteOutChanged)
    Q_PROPERTY(QList<QString> gpiSwitchMode READ gpiSwitchMode NOTIFY gpiSwitchModeChanged)
    Q_PROPERTY(QList<bool> gpiSwitchFunction READ gpiSwitchFunction NOTIFY gpiSwitchFunctionChanged)
    Q_PROPERTY(QList<bool> gpiLed1MuteIn READ gpiLed1MuteIn NOTIFY gpiLed1MuteInChanged)
    Q_PROPERTY(QList<bool> gpiLed2MuteIn READ gpiLed2MuteIn NOTIFY gpiLed2MuteInChanged)
    Q_PROPERTY(QList<bool> gpiLed3MuteIn READ gpiLed3MuteIn NOTIFY gpiLed3MuteInChanged)
    Q_PROPERTY(QList<bool> gpiLed4MuteIn READ gpiLed4MuteIn NOTIFY gpiLed4MuteInChanged)
    Q_PROPERTY(QList<bool> gpiLed5MuteIn READ gpiLed5MuteIn NOTIFY gpiLed5MuteInChanged)
    Q_PROPERTY(QList<bool> gpiLed6MuteIn READ gpiLed6MuteIn NOTIFY gpiLed6MuteInChanged)
    Q_PROPERTY(QList<bool> gpiLed7MuteIn READ gpiLed7MuteIn NOTIFY gpiLed7MuteInChanged)
    Q_PROPERTY(QList<bool> gpiLed8MuteIn READ gpiLed8MuteIn NOTIFY gpiLed8MuteInChanged)
    Q_PROPERTY(QList<bool> gpiLed1MuteOut READ gpiLed1MuteOut NOTIFY gpiLed1MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiLed2MuteOut READ gpiLed2MuteOut NOTIFY gpiLed2MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiLed3MuteOut READ gpiLed3MuteOut NOTIFY gpiLed3MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiLed4MuteOut READ gpiLed4MuteOut NOTIFY gpiLed4MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiLed5MuteOut READ gpiLed5MuteOut NOTIFY gpiLed5MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiLed6MuteOut READ gpiLed6MuteOut NOTIFY gpiLed6MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiLed7MuteOut READ gpiLed7MuteOut NOTIFY gpiLed7MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiLed8MuteOut READ gpiLed8MuteOut NOTIFY gpiLed8MuteOutChanged)
    Q_PROPERTY(QList<bool> gpiLedMode READ gpiLedMode NOTIFY gpiLedModeChanged)
    Q_PROPERTY(QList<bool> gpiLedStatus READ gpiLedStatus NOTIFY gpiLedStatusChanged)
    Q_PROPERTY(QList<bool> gpiLedFunction READ gpiLedFunction NOTIFY gpiLedFunctionChanged)
    Q_PROPERTY(QList<QString> gpiControl1Assign READ gpiControl1Assign NOTIFY gpiControl1AssignChanged)
    Q_PROPERTY(QList<QString> gpiControl2Assign READ gpiControl2Assign NOTIFY gpiControl2AssignChanged)
    Q_PROPERTY(QList<QString> gpiControl3Assign READ gpiControl3Assign NOTIFY gpiControl3AssignChanged)
    Q_PROPERTY(QList<QString> gpiControl4Assign READ gpiControl4Assign NOTIFY gpiControl4AssignChanged)
    Q_PROPERTY(QString gpiControlFunction READ gpiControlFunction NOTIFY gpiControlFunctionChanged)

public:
    // With a parent, Qt deletes this object together with the parent; with the default null, the
    // creator keeps ownership and has to delete it.
    explicit GpiYK(QObject* parent = nullptr);

    // Bound by the hub; until then every text is dropped with a debug line.
    void setMixerProtocol(MixerProtocol* client);

    // One reply item with "GPI/" cut off (LED/2/MUTE/OUT7:ON). Key words and
    // values are compared exactly, letter case included.
    void receivedDataGpi(QString item);

    // Assignments exist for four switches only, while the mutes below cover all eight. The number
    // in a getter's name is the device's count from 1 and a list position is a slot from 0, so
    // setGpiSwitchAssign(2, 0, s) concerns the first entry of gpiSwitch3Assign.
    QList<QString> gpiSwitch1Assign() const;
    QList<QString> gpiSwitch2Assign() const;
    QList<QString> gpiSwitch3Assign() const;
    QList<QString> gpiSwitch4Assign() const;
    // One list per switch, with one flag for each input channel the switch can mute. The lists are
    // returned by value, so a caller that edits its copy leaves the mirror as it was.
    QList<bool> gpiSwitch1MuteIn() const;
    QList<bool> gpiSwitch2MuteIn() const;
    QList<bool> gpiSwitch3MuteIn() const;
    QList<bool> gpiSwitch4MuteIn() const;
    QList<bool> gpiSwitch5MuteIn() const;
    QList<bool> gpiSwitch6MuteIn() const;
    QList<bool> gpiSwitch7MuteIn() const;
    QList<bool> gpiSwitch8MuteIn() const;
    // Output channels have their own lists, kept apart from the inputs. OUT7 of switch 2 belongs
    // in gpiSwitch2MuteOut, at position 6 when counting from 0.
    QList<bool> gpiSwitch1MuteOut() const;
    QList<bool> gpiSwitch2MuteOut() const;
    QList<bool> gpiSwitch3MuteOut() const;
    QList<bool> gpiSwitch4MuteOut() const;
    QList<bool> gpiSwitch5MuteOut() const;
    QList<bool> gpiSwitch6MuteOut() const;
    QList<bool> gpiSwitch7MuteOut() const;
    QList<bool> gpiSwitch8MuteOut() const;
    // From here the layout turns round: a single list covers all switches, and the position
    // selects the switch. The mode of a switch is a text, unlike the mode of a LED, which is a
    // flag.
    QList<QString> gpiSwitchMode() const;
    QList<bool> gpiSwitchFunction() const;
    // The LED mutes follow the switch mutes in layout, one list per LED with the channel as
    // position, so the same receiving code can fill either family.
    QList<bool> gpiLed1MuteIn() const;
    QList<bool> gpiLed2MuteIn() const;
    QList<bool> gpiLed3MuteIn() const;
    QList<bool> gpiLed4MuteIn() const;
    QList<bool> gpiLed5MuteIn() const;
    QList<bool> gpiLed6MuteIn() const;
    QList<bool> gpiLed7MuteIn() const;
    QList<bool> gpiLed8MuteIn() const;
    QList<bool> gpiLed1MuteOut() const;
    QList<bool> gpiLed2MuteOut() const;
    QList<bool> gpiLed3MuteOut() const;
    QList<bool> gpiLed4MuteOut() const;
    QList<bool> gpiLed5MuteOut() const;
    QList<bool> gpiLed6MuteOut() const;
    QList<bool> gpiLed7MuteOut() const;
    QList<bool> gpiLed8MuteOut() const;
    // Mode, status and function each hold one flag per LED in a single list. A report for one LED
    // makes the screen read all eight again.
    QList<bool> gpiLedMode() const;
    QList<bool> gpiLedStatus() const;
    QList<bool> gpiLedFunction() const;
    // The control terminals match the first four switches in shape: four lists of slot texts, one
    // per terminal.
    QList<QString> gpiControl1Assign() const;
    QList<QString> gpiControl2Assign() const;
    QList<QString> gpiControl3Assign() const;
    QList<QString> gpiControl4Assign() const;
    // A single text and not a list, because the function applies to the control terminals as a
    // whole. That is also why its setter takes no index.
    QString gpiControlFunction() const;

    // x selects the terminal and y the slot, both from 0. The terminal number is raised by one
    // when the text is built, so x = 0 addresses terminal 1. Callers must not add the one
    // themselves.
    Q_INVOKABLE void setGpiSwitchAssign(int x, int y, const QString& s);
    // Here y is a channel and not a slot. Input and output have separate invokables for the
    // switches, while the LEDs also offer setGpiLedMute, which takes the direction as a flag.
    Q_INVOKABLE void setGpiSwitchMuteIn(int x, int y, bool b);
    Q_INVOKABLE void setGpiSwitchMuteOut(int x, int y, bool b);
    // The text goes out as given, and reports are compared with letter case, so the screen has to
    // use the device's own spelling.
    Q_INVOKABLE void setGpiSwitchMode(int x, const QString& s);
    // Addresses one switch; to change all switches and LEDs together, setGpiSwitchFunctionAll does
    // it with one text instead of sixteen.
    Q_INVOKABLE void setGpiSwitchFunction(int x, bool b);
    Q_INVOKABLE void setGpiLedMuteIn(int x, int y, bool b);
    Q_INVOKABLE void setGpiLedMuteOut(int x, int y, bool b);
    // inout true: an input channel, false: an output channel.
    Q_INVOKABLE void setGpiLedMute(int x, bool inout, int y, bool b);
    // Like the two setters after it, this needs only the LED index, since each LED has a single
    // value of this sort.
    Q_INVOKABLE void setGpiLedMode(int x, bool b);
    Q_INVOKABLE void setGpiLedStatus(int x, bool b);
    Q_INVOKABLE void setGpiLedFunction(int x, bool b);
    // Uses the same x and y meaning as setGpiSwitchAssign, but for the control terminals, so x = 3
    // leads to gpiControl4Assign.
    Q_INVOKABLE void setGpiControlAssign(int x, int y, const QString& s);
    Q_INVOKABLE void setGpiControlFunction(const QString& s);
    // The function of all 8 switches and all 8 LEDs in one text.
    Q_INVOKABLE void setGpiSwitchFunctionAll(bool b);
    // The whole GPI read between the busy marker and its completion marker.
    Q_INVOKABLE void initialize();
    // Back to the start for the next device.
    void resetState();

signals:
    // Assignments and mutes have one signal per terminal, so a report for switch 1 does not make
    // the screen read the lists of the others again. receivedAssign and receivedMute pick the
    // signal from an array, whose order must match the table rows.
    void gpiSwitch1AssignChanged();
    void gpiSwitch2AssignChanged();
    void gpiSwitch3AssignChanged();
    void gpiSwitch4AssignChanged();
    void gpiSwitch1MuteInChanged();
    void gpiSwitch2MuteInChanged();
    void gpiSwitch3MuteInChanged();
    void gpiSwitch4MuteInChanged();
    void gpiSwitch5MuteInChanged();
    void gpiSwitch6MuteInChanged();
    void gpiSwitch7MuteInChanged();
    void gpiSwitch8MuteInChanged();
    void gpiSwitch1MuteOutChanged();
    void gpiSwitch2MuteOutChanged();
    void gpiSwitch3MuteOutChanged();
    void gpiSwitch4MuteOutChanged();
    void gpiSwitch5MuteOutChanged();
    void gpiSwitch6MuteOutChanged();
    void gpiSwitch7MuteOutChanged();
    void gpiSwitch8MuteOutChanged();
    // One signal for the whole list; it does not say which switch was reported.
    void gpiSwitchModeChanged();
    void gpiSwitchFunctionChanged();
    void gpiLed1MuteInChanged();
    void gpiLed2MuteInChanged();
    void gpiLed3MuteInChanged();
    void gpiLed4MuteInChanged();
    void gpiLed5MuteInChanged();
    void gpiLed6MuteInChanged();
    void gpiLed7MuteInChanged();
    void gpiLed8MuteInChanged();
    void gpiLed1MuteOutChanged();
    void gpiLed2MuteOutChanged();
    void gpiLed3MuteOutChanged();
    void gpiLed4MuteOutChanged();
    void gpiLed5MuteOutChanged();
    void gpiLed6MuteOutChanged();
    void gpiLed7MuteOutChanged();
    void gpiLed8MuteOutChanged();
    void gpiLedModeChanged();
    void gpiLedStatusChanged();
    void gpiLedFunctionChanged();
    void gpiControl1AssignChanged();
    void gpiControl2AssignChanged();
    void gpiControl3AssignChanged();
    void gpiControl4AssignChanged();
    void gpiControlFunctionChanged();
    // Emitted by the hub when the GPI read has come back.
    void gpiDataReceivedToUI();

private:
    using Signal = void (GpiYK::*)();
    using MuteTable = Gpi::Table<bool, Gpi::SWITCH_COUNT, Gpi::MUTE_TARGET_COUNT>;

    // Both senders are const because sending leaves the mirror alone: m_gpi changes through
    // reports and resetState.
    void sendSet(const QString& text) const;
    void sendGet(const QString& text) const;
    // GPI/<kind>/<x + 1>/<key>:<value>; numbers computed in 64 bits.
    void sendTerminal(const QString& kind, qint64 x, const QString& key, const QString& value) const;

    // kind: the properties' prefix, e.g. "gpiSwitch" for gpiSwitch3Assign.
    void receivedAssign(const char* kind,
                        Gpi::Table<QString, Gpi::ASSIGN_TERMINAL_COUNT, Gpi::ASSIGN_SLOT_COUNT>& table,
                        const Signal (&changed)[Gpi::ASSIGN_TERMINAL_COUNT], int n, int k, const QString& value);
    // Takes both tables and both signal arrays because the direction is only known from the
    // channel text. For LED/2/MUTE/OUT7:ON the channel is OUT7 and the value ON, which leads to
    // the output table and an output signal. The array references fix the length at SWITCH_COUNT,
    // so a list with too many signals does not compile.
    void receivedMute(const char* kind, MuteTable& in, MuteTable& out,
                      const Signal (&inChanged)[Gpi::SWITCH_COUNT], const Signal (&outChanged)[Gpi::SWITCH_COUNT],
                      int n, const QString& channel, const QString& value, const QString& item);

    // Holds the client given to setMixerProtocol; every outgoing text passes through it.
    ProtocolLink m_link;
    // Holds the reported values behind all the getters. A new setting needs a field here, a
    // getter, a signal and a branch in the receiving code.
    Gpi m_gpi;
};
