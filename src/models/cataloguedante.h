#pragma once

#include <QString>
#include <QStringList>

// Protocol words of the stage box's Dante module (DANTE/...). Key grammar:
// INFO/<item>; NETWORK/SWITCH; NETWORK/DHCP/<port>;
// NETWORK/CURR|STATIC/IP|SUB/<port>; NETWORK/MAC/<port>; NETWORK/APPLY;
// <port> is PRI or SEC. The value words are the Dante model's own.
class Dante
{
public:
    static inline const QString PARAM = QStringLiteral("DANTE");
    static inline const QString PARAM_INFO = QStringLiteral("INFO");
    static inline const QString PARAM_MANUFACTURE = QStringLiteral("MANUFACTURE");
    static inline const QString PARAM_MODELNAME = QStringLiteral("MODELNAME");
    static inline const QString PARAM_PROVER = QStringLiteral("PROVER");
    static inline const QString PARAM_SOFTVER = QStringLiteral("SOFTVER");
    static inline const QString PARAM_FIRMVER = QStringLiteral("FIRMVER");
    static inline const QString PARAM_DANTEMODEL = QStringLiteral("DANTEMODEL");
    static inline const QString PARAM_DANTEFIRM = QStringLiteral("DANTEFIRM");
    static inline const QString PARAM_HARDWARE = QStringLiteral("HARDWARE");
    static inline const QString PARAM_ROM = QStringLiteral("ROM");
    static inline const QString PARAM_NETWORK = QStringLiteral("NETWORK");
    static inline const QString PARAM_APPLY = QStringLiteral("APPLY");
    static inline const QString PARAM_SWITCH = QStringLiteral("SWITCH");
    static inline const QString PARAM_DHCP = QStringLiteral("DHCP");
    static inline const QString PARAM_CURR = QStringLiteral("CURR");
    static inline const QString PARAM_STATIC = QStringLiteral("STATIC");
    static inline const QString PARAM_MAC = QStringLiteral("MAC");
    static inline const QString PARAM_PRI = QStringLiteral("PRI");
    static inline const QString PARAM_SEC = QStringLiteral("SEC");
    static inline const QString PARAM_IP = QStringLiteral("IP");
    static inline const QString PARAM_SUB = QStringLiteral("SUB");

    // The 22 keys read after login, relative to DANTE/; built once and
    // returned as a copy. NETWORK/APPLY is not among them.
    QStringList getInitializeStrings() const;
};
