#pragma once

#include <QString>

// What a device entry asks of the device list it belongs to.
class UdpCB
{
public:
    virtual ~UdpCB() = default;
    virtual void emitToUiNode(QString json) = 0;
    virtual void emitToUiInform(QString act, QString data) = 0;
    virtual void informToUdpMachineList(QString msg, QString data) = 0;
    virtual void lockList() = 0;
    virtual void unlockList() = 0;
    virtual void requestTestLogin() = 0;
};
