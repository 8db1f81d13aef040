#pragma once

#include "fakedevice.h"

#include <QHostAddress>
#include <QString>

// A fresh fake device as a stage box a test logs in to: listens on the device
// port of address, gives the prompt, accepts password with
// "Login Successful" and answers the seven identity reads of an "RP-53N".
bool startRp53nDevice(FakeDevice& device, const QHostAddress& address = FakeDevice::defaultAddress(),
                      const QString& password = QString());
