/*
 * Assembles the slash-separated key paths for the Dante module's initial reads from the protocol
 * words in the header, identity items first, then network settings.
 */
#include "cataloguedante.h"

QStringList Dante::getInitializeStrings() const
{
    // The lambda runs on the first call only; later calls share the finished list.
    static const QStringList keys = [] {
        const auto join = [](std::initializer_list<QString> parts) {
            return QStringList(parts).join(u'/');
        };
        QStringList list;
        for (const QString& item : {PARAM_MANUFACTURE, PARAM_MODELNAME, PARAM_PROVER, PARAM_SOFTVER, PARAM_FIRMVER,
                                    PARAM_DANTEMODEL, PARAM_DANTEFIRM, PARAM_HARDWARE, PARAM_ROM})
            list.append(join({PARAM_INFO, item}));
        list.append(join({PARAM_NETWORK, PARAM_SWITCH}));
        for (const QString& port : {PARAM_PRI, PARAM_SEC})
            list.append(join({PARAM_NETWORK, PARAM_DHCP, port}));
        // The nesting varies the port fastest: CURR/IP/PRI, CURR/IP/SEC, CURR/SUB/PRI and so on,
        // giving 2 x 2 x 2 = 8 keys under NETWORK.
        for (const QString& group : {PARAM_CURR, PARAM_STATIC}) {
            for (const QString& kind : {PARAM_IP, PARAM_SUB}) {
                for (const QString& port : {PARAM_PRI, PARAM_SEC})
                    list.append(join({PARAM_NETWORK, group, kind, port}));
            }
        }
        for (const QString& port : {PARAM_PRI, PARAM_SEC})
            list.append(join({PARAM_NETWORK, PARAM_MAC, port}));
        return list;
    }();
    return keys;
}
