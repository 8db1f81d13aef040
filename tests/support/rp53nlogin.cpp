#include "rp53nlogin.h"

bool startRp53nDevice(FakeDevice& device, const QHostAddress& address, const QString& password)
{
    device.setPassword(password);
    device.setLoginRequired(true);
    // A fresh fake already answers the identity reads of an "RP-53N".
    return device.listen(FakeDevice::kDevicePort, address);
}
