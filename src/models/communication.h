#pragma once

#include "mixerprotocol.h"
#include "models/extkh3p.h"
#include "models/gpiyk.h"
#include "models/inputkh3p.h"
#include "models/mixkh3p.h"
#include "models/outputkh3p.h"
#include "models/rp53ndante.h"
#include "models/systemkh3p.h"
#include "mpcb.h"
#include "ykcpp/ykpresetlist.h"

#include <QObject>
#include <QString>

class CommCB;
class QTimerEvent;

// The connection hub of one device: owns the protocol client and the device
// models, routes every reply item to the model that owns its block, acts on
// the completion markers that end a batch of reads, ends meter frames, runs
// the heartbeat / meter timer and passes the client's notices up to the
// device entry. The models are declared after the client, so they are
// destroyed before it.
class Communication : public QObject, public MPCB
{
    Q_OBJECT
    Q_PROPERTY(int loginState READ loginState NOTIFY loginStateChanged)
    Q_PROPERTY(QString nowIp READ nowIp NOTIFY nowIpChanged)
public:
    // Bulk settings files above this size are refused.
    static constexpr qint64 MaxBulkFileBytes = 4 * 1024 * 1024;

    explicit Communication(QObject* parent = nullptr);
    ~Communication() override;

    int loginState() const { return m_loginState; }
    QString nowIp() const { return m_nowIp; }
    void setNowIp(const QString& ip) { m_nowIp = ip; }

    // Set by the device entry: a real login reads the models after the
    // identity reads, a test login does not.
    void setRealLogin(bool real) { m_realLogin = real; }
    bool isRealLogin() const { return m_realLogin; }

    // The device entry that receives this hub's notices; null drops them.
    void setCommCB(CommCB* cb) { m_commCB = cb; }
    CommCB* commCB() const { return m_commCB; }

    // Connects every model to this hub's protocol client; only the first
    // call does anything.
    void bindModels();
    bool modelsBound() const { return m_modelsBound; }

    QString modelName() const { return m_modelName; }
    bool meterEnabled() const { return m_meterEnabled; }
    int meterWatchdog() const { return m_meterWatchdog; }
    int timerId() const { return m_timerId; }

    MixerProtocol& protocol() { return m_mixerProtocol; }
    InputKH3P& inputKH3P() { return m_inputKH3P; }
    MixKH3P& mixKH3P() { return m_mixKH3P; }
    OutputKH3P& outputKH3P() { return m_outputKH3P; }
    SystemKH3P& systemKH3P() { return m_systemKH3P; }
    GpiYK& gpiYK() { return m_gpiYK; }
    YkPresetList& presetList() { return m_ykPresetList; }
    ExtKH3P& extKH3P() { return m_extKH3P; }
    Rp53nDante& rp53nDante() { return m_rp53nDante; }

    // Channel counts and the models' initial reads between the busy marker
    // and "CID:ALLGET".
    void createDevice(const QString& model);
    // Every model back to its start (what the next device has not reported
    // is not shown); a real login calls it first.
    void resetModels();

    // One step of the hub timer: heartbeat or meter renewal every 61st tick,
    // meters forced to rest after 10 silent ticks.
    void tick();

    // MPCB: notices of the protocol client (and of the screens).
    void inform(QString msg, QString data) override;

    void requestImportPreset2();
    void disconnectFromServer();

signals:
    void loginStateChanged();
    void nowIpChanged();

public slots:
    void recievedData(QString str);
    void recievedMeter(QString str);
    void passwordFailed();
    void slot_anotherUserAlreadyConnected();
    void slot_errorFromTCP();

public:
    Q_INVOKABLE void loginRequest(QString adr, QString pass);
    Q_INVOKABLE void logoutRequest();
    Q_INVOKABLE void requestMeter(bool enable);
    Q_INVOKABLE void directMessageToVTCP(QString arg_msg, QString arg_data);
    Q_INVOKABLE void requestImportPreset(QString fileName);
    Q_INVOKABLE void setGetCommandFromUI(QString arg);
    Q_INVOKABLE void setSetCommandFromUI(QString arg);
    Q_INVOKABLE void informFromUI(QString arg_msg, QString arg_data);
    Q_INVOKABLE void nagashikomi(QString arg_filename);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void notify(const QString& msg, const QString& data = QString());
    void setLoginState(int state);
    void identity(const QString& str);
    bool route(const QString& str);
    void marker(const QString& str);
    void endMeterFrame();
    void refuseBulkFile(const QString& path, const QString& reason);
    // Queues the lines' items; returns how many were refused for a control
    // character.
    int queueBulkText(const QString& text);

    int m_loginState = 0;
    bool m_realLogin = false;
    bool m_meterEnabled = false;
    int m_timerId = 0;
    int m_meterWatchdog = 0;
    QString m_nowIp;

    MixerProtocol m_mixerProtocol;
    InputKH3P m_inputKH3P;
    MixKH3P m_mixKH3P;
    OutputKH3P m_outputKH3P;
    SystemKH3P m_systemKH3P;
    GpiYK m_gpiYK;
    YkPresetList m_ykPresetList;
    ExtKH3P m_extKH3P;
    Rp53nDante m_rp53nDante;

    CommCB* m_commCB = nullptr;
    QString m_modelName;
    bool m_modelsBound = false;
    // An import whose file was loaded waits for the preset list; a stray
    // PRESETGETFORIMPORT marker starts nothing.
    bool m_importPending = false;
    // The answer being read refused a recall's item; its tag is still due.
    bool m_recallRefused = false;
};
