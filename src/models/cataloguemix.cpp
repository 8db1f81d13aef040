#include "cataloguemix.h"

#include "catalogueinput.h"

// The mix model reads nothing of its own after login: these lists are empty.
QStringList SendLevel::getInitializeStrings() const
{
    return {};
}

QStringList UsbOut::getInitializeStrings() const
{
    return getInitializeStringsBody();
}

QStringList UsbOut::getInitializeStringsBody() const
{
    return {};
}

QStringList Ducking::getInitializeStrings() const
{
    return {};
}

QStringList Anc::getInitializeStrings() const
{
    return {};
}

QStringList Mix::getInitializeStrings() const
{
    return {};
}

namespace {

QVector<SendLevel> sendGroup(const QString& source, int count)
{
    QVector<SendLevel> group(qMax(count, 0));
    for (int i = 0; i < group.size(); ++i) {
        group[i].source = source;
        group[i].index = i;
    }
    return group;
}

} // namespace

void UsbOut::initSendLevel(const QString& source1, int count1, const QString& source2, int count2,
                           const QString& source3, int count3)
{
    sendLevel1 = sendGroup(source1, count1);
    sendLevel2 = sendGroup(source2, count2);
    sendLevel3 = sendGroup(source3, count3);
}

Mix::Mix()
{
    usbOut.initSendLevel(InputAnalog::PARAM, ANLGIN_SEND_COUNT, InputUsb::PARAM, USBIN_SEND_COUNT,
                         InputDante::PARAM, DANTEIN_SEND_COUNT);
}
