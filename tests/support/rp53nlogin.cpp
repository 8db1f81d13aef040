#include "rp53nlogin.h"

bool startRp53nDevice(FakeDevice& device, const QHostAddress& address, const QString& password)
{
    device.setPassword(password);
    device.setLoginRequired(true);
    device.setValue(QStringLiteral("DEVICE/NAME"), QStringLiteral("\"RP-53N\""));
    device.setValue(QStringLiteral("DEVICE/MODELNAME"), QStringLiteral("\"RP-53N\""));
    device.setValue(QStringLiteral("DEVICE/VER/SYSTEM"), QStringLiteral("\"V1.20\""));
    device.setValue(QStringLiteral("NETWORK/MAC"), QStringLiteral("\"AC:44:F2:00:00:09\""));
    device.setValue(QStringLiteral("DEVICE/SERIAL"), QStringLiteral("\"ABC12345\""));
    return device.listen(FakeDevice::kDevicePort, address);
}
