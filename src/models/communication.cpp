/*
 * Links one MixerProtocol client to the models of a device and to the entry that owns the hub.
 * Reply items go through recievedData(), which sorts out tags and error answers before identity()
 * and route() hand values on; tags end a group of reads and drive the login forward. Meter items
 * fill the models and set flags in HubSharedState, and an empty meter text turns those flags into
 * change signals. A timer renews the meter request or sends a heartbeat, and clears meters that
 * have gone silent. Notices pass through inform(), which keeps the preset ones for the preset
 * model.
 */
#include "communication.h"

#include "models/cataloguedante.h"
#include "models/cataloguedevice.h"
#include "models/catalogueinput.h"
#include "models/cataloguemix.h"
#include "models/catalogueoutput.h"
#include "models/commcb.h"
#include "models/hubsharedstate.h"
#include "notices.h"
#include "timing.h"

#include <QDebug>
#include <QTimerEvent>

#include <utility>

namespace {

constexpr int kMeterTotalValue = 10000;
constexpr int kMeterIntervalMs = 100;
// The device entry keeps eight characters; the hub hands it seven.
constexpr int kSerialLength = 7;

constexpr char kUnhandled[] = "未実装";

QString unquoted(QString s)
{
    // Removes every double quote, not just an outer pair.
    return s.remove(QLatin1Char('"'));
}

// Block keyword followed by "/", as the routing compares it.
QString block(const QString& keyword)
{
    // The slash keeps a keyword from matching a longer one that merely begins with the same
    // letters.
    return keyword + QLatin1Char('/');
}

bool startsCi(const QString& s, const QString& prefix)
{
    return s.startsWith(prefix, Qt::CaseInsensitive);
}

// Model names that select channel counts and reads, compared with case.
const QLatin1String kVR5K("VR-5K");
const QLatin1String kVR7K("VR-7K");
const QLatin1String kVQ7K("VQ-7K");
const QLatin1String kZN7K("ZN-7K");
const QLatin1String kRP53N("RP-53N");

bool isKnownModel(const QString& name)
{
    for (const QLatin1String& m : {kVR7K, kVQ7K, kVR5K, kZN7K, kRP53N}) {
        // A prefix is enough, so a name with an ending, such as "VR-7K/IN-8", still counts as
        // known.
        if (name.startsWith(m))
            return true;
    }
    return false;
}

// A value the device could not give ("ERR1" for a key it does not hold, a
// real device's error word): unquoted and starting with ERR. A quoted value
// is a name, whatever it reads.
bool isErrorAnswer(const QString& item)
{
    const int colon = item.indexOf(QLatin1Char(':'));
    return colon >= 0 && QStringView(item).mid(colon + 1).startsWith(QLatin1String("ERR"), Qt::CaseInsensitive);
}

const QString& deviceNameKey()
{
    // Built on the first call, so it does not depend on the order in which static objects are set
    // up at program start. The error check and identity() both use it and so match the same key.
    static const QString key = block(Device::PARAM) + QStringLiteral("NAME:");
    return key;
}

} // namespace

Communication::Communication(QObject* parent)
    : QObject(parent)
{
    connect(&m_mixerProtocol, &MixerProtocol::readyRead, this, &Communication::recievedData);
    connect(&m_mixerProtocol, &MixerProtocol::readyReadMeter, this, &Communication::recievedMeter);
    connect(&m_mixerProtocol, &MixerProtocol::passwordFailed, this, &Communication::passwordFailed);
    connect(&m_mixerProtocol, &MixerProtocol::errorFromTCP, this, &Communication::slot_errorFromTCP);
    connect(&m_mixerProtocol, &MixerProtocol::anotherUserAlreadyConnected, this,
            &Communication::slot_anotherUserAlreadyConnected);
}

Communication::~Communication()
{
    // Nothing raised while the members go may reach the entry or the screens.
    m_commCB = nullptr;
    // loginRequest() registers this hub as the callback. It is taken back only if it is still this
    // hub, so a callback set by someone else stays in place.
    if (m_mixerProtocol.getCallback() == this)
        m_mixerProtocol.setCallback(nullptr);
    // Members are destroyed after this body has run, so a signal raised by the client as it goes
    // would otherwise call a slot on a hub that is already partly gone.
    disconnect(&m_mixerProtocol, &MixerProtocol::readyRead, this, &Communication::recievedData);
    disconnect(&m_mixerProtocol, &MixerProtocol::readyReadMeter, this, &Communication::recievedMeter);
    disconnect(&m_mixerProtocol, &MixerProtocol::passwordFailed, this, &Communication::passwordFailed);
    disconnect(&m_mixerProtocol, &MixerProtocol::errorFromTCP, this, &Communication::slot_errorFromTCP);
    disconnect(&m_mixerProtocol, &MixerProtocol::anotherUserAlreadyConnected, this,
               &Communication::slot_anotherUserAlreadyConnected);
    if (m_timerId != 0)
        killTimer(m_timerId);
}

void Communication::bindModels()
{
    // Makes a repeated call harmless: the models are given their client once, and all of them
    // share the same one.
    if (m_modelsBound)
        return;
    m_modelsBound = true;
    MixerProtocol* client = &m_mixerProtocol;
    m_inputKH3P.setMixerProtocol(client);
    m_mixKH3P.setMixerProtocol(client);
    m_outputKH3P.setMixerProtocol(client);
    m_systemKH3P.setMixerProtocol(client);
    m_gpiYK.setMixerProtocol(client);
    m_ykPresetList.setMixerProtocol(client);
    m_extKH3P.setMixerProtocol(client);
    m_rp53nDante.setMixerProtocol(client);
}

void Communication::notify(const QString& msg, const QString& data)
{
    // Without an entry the notice is dropped, which is also how the destructor silences the hub.
    if (m_commCB)
        m_commCB->inform(msg, data);
}

void Communication::setLoginState(int state)
{
    // The values set here are 0 for a logout, 2 once the login's closing item has arrived and -1
    // for a failure; loginRequest() sets 1 itself. The signal goes out even when the value has not
    // changed.
    m_loginState = state;
    emit loginStateChanged();
}

// --- reply items ----------------------------------------------------------

void Communication::recievedData(QString str)
{
    // The order of the tests matters: a tag is no value, and an error answer has to be caught
    // before a model could take "ERR1" for a setting.
    if (startsCi(str, QStringLiteral("CID"))) {
        marker(str);
        return;
    }
    if (isErrorAnswer(str)) {
        // No value and no notice, the identity items included; only a model
        // name the hub does not know still ends the login as a time-out.
        if (startsCi(str, deviceNameKey()))
            identity(str);
        else if (startsCi(str, block(YkPresetList::PARAM))) {
            const QString item = str.mid(YkPresetList::PARAM.size() + 1);
            // The answer's tag comes next: a recall's tag then ends it failed.
            if (startsCi(item, YkPresetList::PARAM_LOAD + QLatin1Char(':')))
                m_recallRefused = true;
        }
        qDebug() << "recievedData" << "error answer, no value" << str;
        return;
    }
    // identity() only looks at the item and does not use it up, so a device or network item also
    // reaches its model through route().
    identity(str);
    if (route(str))
        return;
    // This block has no row in the routing table and is tried only after route() has found no
    // match.
    if (startsCi(str, block(Dante::PARAM))) {
        m_rp53nDante.receivedDataRP53NDante(str.mid(Dante::PARAM.size() + 1));
        return;
    }
    if (!str.isEmpty())
        qDebug() << "recievedData" << kUnhandled << str;
}

void Communication::identity(const QString& str)
{
    const QString& deviceName = deviceNameKey();
    static const QString systemVersion = block(Device::PARAM) + QStringLiteral("VER/SYSTEM:");
    static const QString fpgaVersion = block(Device::PARAM) + QStringLiteral("VER/FPGA:");
    static const QString modelName = block(Device::PARAM) + QStringLiteral("MODELNAME:");
    static const QString danteName = block(Device::PARAM) + QStringLiteral("DANTENAME:");
    static const QString dummyFinished = QStringLiteral("APPINTERNAL/DUMMY/FINISHED:");
    static const QString mac = block(Network::PARAM) + QStringLiteral("MAC:");
    static const QString serial = block(Device::PARAM) + QStringLiteral("SERIAL:");

    if (startsCi(str, deviceName)) {
        QString name = unquoted(str.mid(deviceName.size()));
        // Moves the slash so that the model part stands apart from the direction: "VR-7KIN/8"
        // becomes "VR-7K/IN-8", and "VR-5K/2" becomes "VR-5K-2".
        name.replace(QLatin1String("VR-7KIN/"), QLatin1String("VR-7K/IN-"));
        name.replace(QLatin1String("VR-5K/"), QLatin1String("VR-5K-"));
        name.replace(QLatin1String("VQ-7KOUT/"), QLatin1String("VQ-7K/OUT-"));
        // createDevice() gets this name when the INITED tag arrives, so the name item has to come
        // before that tag. An unknown name is stored as well.
        m_modelName = name;
        notify(YKNOTICE_CB_MODELNAME, name);
        // The entry gets the name first and the time-out after it, so it can still tell which
        // model was turned down.
        if (!isKnownModel(name))
            notify(YKNOTICE_CB_TCPTIMEOUT, QString());
    } else if (startsCi(str, systemVersion)) {
        notify(YKNOTICE_CB_FWVER, unquoted(str.mid(systemVersion.size())));
    } else if (startsCi(str, fpgaVersion)) {
        notify(YKNOTICE_CB_FPGAVER, str.mid(fpgaVersion.size()));
    } else if (startsCi(str, modelName)) {
        // Read, but the hub takes the model from DEVICE/NAME.
    } else if (startsCi(str, danteName)) {
        notify(YKNOTICE_CB_NICKNAME, unquoted(str.mid(danteName.size())));
    } else if (startsCi(str, dummyFinished)) {
        // State 2 is set by this item alone; the tags handled in marker() leave the login state as
        // it is.
        setLoginState(2);
    } else if (startsCi(str, mac)) {
        notify(YKNOTICE_CB_MAC, unquoted(str.mid(mac.size())));
    } else if (startsCi(str, serial)) {
        // The quotes are removed before the cut, so they do not count towards the length.
        notify(YKNOTICE_CB_SN, unquoted(str.mid(serial.size())).left(kSerialLength));
    }
}

// Rows 1 to 17 of the routing: a block keyword and the handler that gets the
// item less "<keyword>/". False when no row matched.
bool Communication::route(const QString& str)
{
    using Handler = void (*)(Communication&, const QString&);
    // The handlers capture nothing and get the hub as an argument. That lets one static table,
    // built on the first call, serve any hub.
    struct Row
    {
        QString prefix;
        Handler handler;
    };
    // PRIORITY/ID with an empty identifier: nobody holds the device.
    static const QString priorityFree = Priority::PARAM_ID + QStringLiteral(":\"\"");
    static const Row rows[] = {
        {block(InputAnalog::PARAM), [](Communication& c, const QString& s) { c.m_inputKH3P.receivedDataAnlgin(s); }},
        {block(InputDante::PARAM), [](Communication& c, const QString& s) { c.m_inputKH3P.receivedDataDantein(s); }},
        {block(InputAes::PARAM), [](Communication& c, const QString& s) { c.m_inputKH3P.receivedDataAesin(s); }},
        {block(Mix::PARAM), [](Communication& c, const QString& s) { c.m_mixKH3P.receivedDataMix(s); }},
        {block(OutputAnalog::PARAM), [](Communication& c, const QString& s) { c.m_outputKH3P.receivedDataAnlgout(s); }},
        {block(OutputDante::PARAM), [](Communication& c, const QString& s) { c.m_outputKH3P.receivedDataDanteout(s); }},
        {block(OutputAes::PARAM), [](Communication& c, const QString& s) { c.m_outputKH3P.receivedDataAesout(s); }},
        {block(Device::PARAM), [](Communication& c, const QString& s) { c.m_systemKH3P.receivedDataDevice(s); }},
        {block(Battery::PARAM), [](Communication& c, const QString& s) { c.m_systemKH3P.receivedDataBattery(s); }},
        {block(Led::PARAM), [](Communication& c, const QString& s) { c.m_systemKH3P.receivedDataLed(s); }},
        {block(Network::PARAM), [](Communication& c, const QString& s) { c.m_systemKH3P.receivedDataNetwork(s); }},
        {block(Remote::PARAM), [](Communication& c, const QString& s) { c.m_systemKH3P.receivedDataRemote(s); }},
        {block(Fan::PARAM), [](Communication& c, const QString& s) { c.m_systemKH3P.receivedDataFan(s); }},
        {block(Gpi::PARAM), [](Communication& c, const QString& s) { c.m_gpiYK.receivedDataGpi(s); }},
        {block(Priority::PARAM),
         [](Communication& c, const QString& s) {
             // The item arrives here without its block keyword, so it is compared from the
             // identifier key on. The notice goes out before the model sees the item, and the
             // model gets it in either case.
             if (startsCi(s, priorityFree))
                 c.notify(YKNOTICE_CB_PRIORITY_FREE, QString());
             c.m_systemKH3P.receivedDataPriority(s);
         }},
        {block(YkPresetList::PARAM), [](Communication& c, const QString& s) { c.m_ykPresetList.receivedDataPreset(s); }},
        {block(Area::PARAM), [](Communication& c, const QString& s) { c.m_extKH3P.receivedDataArea(s); }},
    };
    for (const Row& row : rows) {
        // The first matching row wins and ends the search. Letter case is ignored for the keyword,
        // while the rest of the item is passed on unchanged.
        if (startsCi(str, row.prefix)) {
            row.handler(*this, str.mid(row.prefix.size()));
            return true;
        }
    }
    return false;
}

void Communication::marker(const QString& str)
{
    // Only the first colon separates the name, so "CID:X:ERR1" gives "X:ERR1" and the recall
    // branch can still see the suffix. Without a colon the name is empty.
    const int colon = str.indexOf(QLatin1Char(':'));
    const QString name = colon < 0 ? QString() : unquoted(str.mid(colon + 1));
    qDebug() << "recievedData" << "cid:" << name;
    // A refusal belongs to the answer that this tag ends, whatever it is.
    const bool recallRefused = std::exchange(m_recallRefused, false);

    if (name == QLatin1String("INITED")) {
        // A real login is only halfway here: createDevice() now queues the reads of the models,
        // and the login is completed when the ALLGET tag comes back.
        if (m_realLogin) {
            createDevice(m_modelName);
        } else {
            // A test login ends with its identity reads.
            m_mixerProtocol.loginCompleted();
            notify(YKNOTICE_CB_TCPINITCOMPLETED, QString());
        }
        notify(YKNOTICE_CB_UIHIDEBUSY, name);
    } else if (name == QLatin1String("ALLGET")) {
        // createDevice() queues this tag behind all its reads, so its return marks the end of the
        // whole first read.
        m_mixerProtocol.loginCompleted();
        notify(YKNOTICE_CB_TCPINIT_ALLGET, QString());
        notify(YKNOTICE_CB_UIHIDEBUSY, name);
    } else if (name == QLatin1String("ONELINEGET") || name == QLatin1String("NAGASHIKOMI")
               || name == QLatin1String("MIXERMODECHANGE") || name == QLatin1String("PRESETLOCK")) {
        notify(YKNOTICE_CB_UIHIDEBUSY, name);
    } else if (name == QLatin1String("PRESETGET")) {
        // The preset model is called ahead of both notices, so it has done its part before the
        // entry hears that the read is over.
        m_ykPresetList.presetDataToUI();
        notify(YKNOTICE_CB_UIHIDEBUSY, name);
        notify(YKNOTICE_CB_PRESETGETCOMPLETED, QString());
    } else if (name.section(QLatin1Char(':'), 0, 0) == YkPresetList::RECALL_TAG) {
        // A refused recall comes back with a suffix on its tag (":ERR1"), or
        // with its item refused ahead of a clean tag: answered all the same,
        // but not done.
        m_ykPresetList.recallAnswered(name == YkPresetList::RECALL_TAG && !recallRefused);
    } else if (name == QLatin1String("PRESETGETFORIMPORT")) {
        notify(YKNOTICE_CB_UIHIDEBUSY, name);
        // The import goes on from here, after the busy notice of its first read has been closed.
        requestImportPreset2();
    } else if (name == QLatin1String("GPIGET")) {
        // The signal is raised once for the whole read, when its closing tag arrives, and not for
        // each item.
        emit m_gpiYK.gpiDataReceivedToUI();
        notify(YKNOTICE_CB_UIHIDEBUSY, name);
    }
}

void Communication::createDevice(const QString& model)
{
    // This is queued ahead of the model reads and the CID tag behind them, so the two frame the
    // whole batch. marker() completes the login on that tag; a read queued after it would fall
    // outside the login.
    m_mixerProtocol.setGetCommand(QStringLiteral(" APPINTERNAL/SHOWBUSY:ALLGET"));

    // The counts are set before the initialize() calls below, so they are in place when those run.
    // A model without a branch here, such as RP-53N, keeps the counts that m_systemKH3P already
    // holds.
    if (model.startsWith(kVR5K)) {
        m_systemKH3P.setInanlg(2);
        m_systemKH3P.setOutanlg(2);
    } else if (model.startsWith(kVR7K)) {
        m_systemKH3P.setInanlg(4);
        m_systemKH3P.setOutanlg(0);
    } else if (model.startsWith(kVQ7K)) {
        m_systemKH3P.setInanlg(0);
        m_systemKH3P.setOutanlg(4);
    } else if (model.startsWith(kZN7K)) {
        m_systemKH3P.setInanlg(0);
        m_systemKH3P.setOutanlg(0);
    }

    m_systemKH3P.initialize();
    m_inputKH3P.initialize();
    m_gpiYK.initialize();
    // This model gets the Dante model and the outputs but neither mix nor m_extKH3P; every other
    // model gets those two and no m_rp53nDante.
    if (model.startsWith(kRP53N)) {
        m_rp53nDante.initialize();
        m_outputKH3P.initialize();
    } else {
        m_outputKH3P.initialize();
        m_mixKH3P.initialize();
        m_extKH3P.initialize();
    }

    m_mixerProtocol.setGetCommand(QStringLiteral(" CID:ALLGET"));
}

// --- meters ---------------------------------------------------------------

void Communication::recievedMeter(QString str)
{
    // Any call counts as a sign of life, the empty one included. It also takes the watchdog out of
    // its resting value -1, so silence is measured again from here.
    m_meterWatchdog = 0;
    // An empty text closes a meter line: only now do the screens hear of the values stored since
    // the last one.
    if (str.isEmpty()) {
        endMeterFrame();
        return;
    }

    HubSharedState& shared = HubSharedState::instance();
    using Handler = void (*)(Communication&, const QString&);
    struct Row
    {
        QString prefix;
        Handler handler;
        // Points to the flag in HubSharedState that belongs to the row, so one loop can serve all
        // blocks.
        bool HubSharedState::*seen;
    };
    static const Row rows[] = {
        {block(InputAnalog::PARAM), [](Communication& c, const QString& s) { c.m_inputKH3P.receivedMeterAnlgin(s); },
         &HubSharedState::anlginMeterSeen},
        {block(InputDante::PARAM), [](Communication& c, const QString& s) { c.m_inputKH3P.receivedMeterDantein(s); },
         &HubSharedState::danteinMeterSeen},
        {block(InputAes::PARAM), [](Communication& c, const QString& s) { c.m_inputKH3P.receivedMeterAesin(s); },
         &HubSharedState::aesinMeterSeen},
        {block(Mix::PARAM), [](Communication& c, const QString& s) { c.m_mixKH3P.receivedMeterMix(s); },
         &HubSharedState::mixMeterSeen},
        {block(OutputAnalog::PARAM), [](Communication& c, const QString& s) { c.m_outputKH3P.receivedMeterAnlgout(s); },
         &HubSharedState::anlgoutMeterSeen},
        {block(OutputAes::PARAM), [](Communication& c, const QString& s) { c.m_outputKH3P.receivedMeterAesout(s); },
         &HubSharedState::aesoutMeterSeen},
    };
    for (const Row& row : rows) {
        if (startsCi(str, row.prefix)) {
            row.handler(*this, str.mid(row.prefix.size()));
            // Set after the handler has stored the value. endMeterFrame() raises signals only for
            // flagged blocks, so a block that sent nothing causes no redraw.
            shared.*row.seen = true;
            return;
        }
    }
    qDebug() << "recievedMeter" << kUnhandled << str;
}

// Each meter list is re-read by the screens at most once a meter line.
void Communication::endMeterFrame()
{
    HubSharedState& shared = HubSharedState::instance();
    if (shared.anlginMeterSeen) {
        emit m_inputKH3P.anlginPreMeterDataChanged();
        emit m_inputKH3P.anlginPostMeterDataChanged();
        emit m_inputKH3P.anlginCompGrMeterDataChanged();
        emit m_inputKH3P.anlginSendMeterDataChanged();
        emit m_inputKH3P.danteinMeterDataChanged();
        emit m_inputKH3P.aesinMeterDataChanged();
        // Cleared once the signals are out; otherwise the next meter line would announce this
        // block again without new values.
        shared.anlginMeterSeen = false;
    }
    if (shared.mixMeterSeen) {
        emit m_mixKH3P.mixMeterDataChanged();
        shared.mixMeterSeen = false;
    }
    if (shared.anlgoutMeterSeen) {
        emit m_outputKH3P.anlgoutMeterDataChanged();
        emit m_outputKH3P.anlgoutLimiterIndicatorChanged();
        shared.anlgoutMeterSeen = false;
    }
    if (shared.danteinMeterSeen) {
        emit m_inputKH3P.danteinMeterDataChanged();
        shared.danteinMeterSeen = false;
    }
    if (shared.aesinMeterSeen) {
        emit m_inputKH3P.aesinMeterDataChanged();
        shared.aesinMeterSeen = false;
    }
    if (shared.aesoutMeterSeen) {
        emit m_outputKH3P.aesoutMeterDataChanged();
        shared.aesoutMeterSeen = false;
    }
}

// --- timer ----------------------------------------------------------------

void Communication::requestMeter(bool enable)
{
    // Switching meters off does not stop a running timer: tick() goes on and sends a heartbeat in
    // place of the meter command.
    m_meterEnabled = enable;
    if (!enable)
        return;
    // The old timer has to go first, because its id is about to be overwritten and it could not be
    // stopped afterwards.
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = startTimer(timing::hubTickMs, Qt::CoarseTimer);
    // Sent at once, so the meters need not wait for the first renewal in tick().
    m_mixerProtocol.setMeterCommand(kMeterTotalValue, kMeterIntervalMs);
}

void Communication::timerEvent(QTimerEvent* event)
{
    // Ignores timers that are not the hub's own; the test for 0 covers the time before
    // requestMeter() has started one.
    if (event->timerId() != m_timerId || m_timerId == 0)
        return;
    tick();
}

void Communication::tick()
{
    HubSharedState& shared = HubSharedState::instance();
    // The counter runs from 0 to hubRenewTicks - 1 and the tick that finds the last value renews.
    // With a value of 3, ticks would find 0, 1 and 2, and every third one would send.
    if (shared.tickCounter >= timing::hubRenewTicks - 1) {
        // Without a connection nothing would be sent, and the next login
        // starts with an empty queue: nothing piles up for it.
        if (m_mixerProtocol.isLoggedIn()) {
            if (m_meterEnabled)
                m_mixerProtocol.setMeterCommand(kMeterTotalValue, kMeterIntervalMs);
            else
                m_mixerProtocol.sendHeartBeat();
        }
        // Starts over even when nothing was sent, so after a spell without a connection the next
        // renewal is tried a full round later.
        shared.tickCounter = 0;
    } else {
        ++shared.tickCounter;
    }

    // Counts the ticks since the last meter call. At the limit the meters are reset once, so the
    // screens do not keep showing old levels, and -1 then stops the counting until recievedMeter()
    // runs again.
    if (m_meterWatchdog >= timing::meterWatchdogTicks) {
        m_inputKH3P.forceResetPreMeter();
        m_inputKH3P.forceResetPostMeter();
        m_inputKH3P.forceResetCompGrMeter();
        m_mixKH3P.forceResetMeter();
        m_outputKH3P.forceResetMeter();
        m_meterWatchdog = -1;
    } else if (m_meterWatchdog != -1) {
        ++m_meterWatchdog;
    }
}

// --- notices and login state ----------------------------------------------

void Communication::inform(QString msg, QString data)
{
    // A time-out or error ends the connection: no answer comes after it.
    if (msg == YKNOTICE_CB_TCPTIMEOUT || msg == YKNOTICE_CB_TCPERROR || msg == YKNOTICE_CB_TCPDISCONNECTED) {
        // A refusal left over from the lost connection would make the next recall count as failed
        // even if its tag came back clean.
        m_recallRefused = false;
        m_ykPresetList.recallLost();
    }
    // A disconnection passes through both blocks: the open recall is ended first, then the preset
    // model is told that its data and connection are gone.
    if (msg == YKNOTICE_CB_TCPDISCONNECTED) {
        m_ykPresetList.clearPresetDataToUI();
        m_ykPresetList.connectionLost();
    }
    // The export and import notices end here and never reach the entry; the preset model deals
    // with them. Everything else is passed on below.
    if (msg == YKNOTICE_CB_EXPORT_RECEIVED) {
        m_ykPresetList.completedExportToFile();
        return;
    }
    if (msg == YKNOTICE_CB_EXPORT_ERROR) {
        m_ykPresetList.exportToFileError();
        return;
    }
    if (msg == YKNOTICE_CB_IMPORT_FINISHED) {
        m_ykPresetList.completedImportFromFile(data);
        return;
    }
    notify(msg, data);
}

void Communication::informFromUI(QString arg_msg, QString arg_data)
{
    // Notices from the screens take the same way as those from the client, with the same effects
    // on presets and recalls.
    inform(arg_msg, arg_data);
}

void Communication::passwordFailed()
{
    // The state changes before the notice goes out, so whoever reacts to the notice already finds
    // -1.
    setLoginState(-1);
    inform(YKNOTICE_CB_TCPINITLOGINFAILED, QString());
}

void Communication::slot_anotherUserAlreadyConnected()
{
    setLoginState(-1);
    inform(YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED, QString());
}

void Communication::slot_errorFromTCP()
{
    // Changes only the login state; this slot raises no notice of its own.
    setLoginState(-1);
}

void Communication::resetModels()
{
    m_systemKH3P.resetState();
    m_inputKH3P.resetState();
    m_mixKH3P.resetState();
    m_outputKH3P.resetState();
    m_gpiYK.resetState();
    m_ykPresetList.resetState();
    m_extKH3P.resetState();
    m_rp53nDante.resetState();
}

void Communication::loginRequest(QString adr, QString pass)
{
    // The screens show this hub's models: a real login starts them afresh,
    // before the first read can report anything.
    if (m_realLogin)
        resetModels();
    // Set before connecting, so that notices raised during the connection attempt already reach
    // inform().
    m_mixerProtocol.setCallback(this);
    m_recallRefused = false;
    // Set directly and not through setLoginState(), because the signal has to wait until m_nowIp
    // is filled: a listener then sees the new state together with the new address.
    m_loginState = 1;
    // Keeps the part before the first colon, so "host:port" gives "host". The client still gets
    // the full text.
    m_nowIp = adr.section(QLatin1Char(':'), 0, 0);
    emit loginStateChanged();
    // The limit has to be in place before connectToServer() starts the attempt. Test logins have a
    // limit of their own.
    m_mixerProtocol.setLoginLimitMs(m_realLogin ? timing::loginLimitMs : timing::testLoginLimitMs);
    m_mixerProtocol.connectToServer(adr, pass, false);
}

void Communication::logoutRequest()
{
    // The screens hear of state 0 before the client begins to log out.
    setLoginState(0);
    m_mixerProtocol.logout();
}

void Communication::disconnectFromServer()
{
    // Unlike logoutRequest(), this leaves the login state untouched.
    m_mixerProtocol.disconnectFromServer();
}

// --- operations for the screens -------------------------------------------

void Communication::setGetCommandFromUI(QString arg)
{
    // The text is handed on as given, with no key or tag added, so a caller that wants a closing
    // tag has to include it.
    m_mixerProtocol.setGetCommand(arg);
}

void Communication::setSetCommandFromUI(QString arg)
{
    m_mixerProtocol.setSetCommand(arg);
}

void Communication::directMessageToVTCP(QString arg_msg, QString arg_data)
{
    m_mixerProtocol.directMessage(arg_msg, arg_data);
}
